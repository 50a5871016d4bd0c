// The fixtures and helpers the three parts of the work-screen system test share: the
// program run in this process against the weighing-module simulator.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "CasePerProcess.h"
#include "DbusTestBus.h"
#include "HostService.h"
#include "JourneyHarness.h"
#include "KvelSystem.h"
#include "PrinterFixture.h"
#include "RaucMock.h"
#include "RecordingSystemServices.h"
#include "SandboxSeed.h"
#include "SettingsSteps.h"
#include "SimHarness.h"
#include "StickMounts.h"
#include "TesterLogin.h"
#include "TimeMocks.h"
#include "UserRecords.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/backweighing/APP_BackWeighingAppl.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/publish/PUB_PrinterSend.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/export/PUB_USBStorageProxy.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/printer/PUB_PrinterProxy.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/device/SYS_ConnectionMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/device/SYS_DeviceObjects.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_Utilities.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "command/CMD_ServiceAccessCode.h"
#include "common/GUI_ScreenUtility.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "main/GUI_Program.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "publish/PublishChannels.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_AppResultOverviewPresenter.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationChoicePresenter.h"
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityAuxiliaryLiquidNamePresenter.h"
#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityNumberPresenters.h"
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_ReferenceSettingPresenters.h"
#include "screens/settingscreens/contextualsettings/reportconfiguration/SCR_ReportEditorPresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_AutomaticZeroPresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_CaptureModeSelectionPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_MainUnitSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_PresetTarePresenters.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_PublishIntervalPresenter.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfilePresenters.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileTopLevelPresenter.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileValuePresenters.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDetailsPresenters.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryFilterPresenters.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryListPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_SoftwareUpdatePresenters.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Command.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Path.h"
#include "time/SYS_RealTimeClock_I.h"
#include "update/FW_UpdateSom_C.h"

namespace work_screen_test {

using namespace std::chrono_literals;
using HMI::SCR_WorkScreenDataHandler_C;
using seriallink_test::SimProcess;

inline SCR_WorkScreenDataHandler_C* Work() { return SCR_WorkScreenDataHandler_C::Instance(); }

// Runs fn on the GUI thread and waits for it.
template <typename F>
auto OnGui(F fn) -> decltype(fn()) {
  using R = decltype(fn());
  std::packaged_task<R()> task(fn);
  auto result = task.get_future();
  QMetaObject::invokeMethod(
      qApp, [&task] { task(); }, Qt::QueuedConnection);
  return result.get();
}

// Asks the GUI thread every 50 ms until the condition holds there.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 30s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (OnGui(condition)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return OnGui(condition);
}

inline QString Weight() { return Work()->getLastWeightValue().trimmed(); }

// The balance's clock (the one the program stamps and filters by, not the machine's) that
// many calendar days back, at the same time of day, as the histories store it.
inline Utilities::SYS_Clock_ST ClockDaysAgo(int daysAgo) {
  Utilities::SYS_Clock_ST now{};
  PlatformCore::SYS_RealTimeClock_I::GetClock(now);
  const QDate day = QDate(now.date.year, now.date.month, now.date.day).addDays(-daysAgo);
  now.date = {static_cast<uint8_t>(day.day()), static_cast<uint8_t>(day.month()), static_cast<uint16_t>(day.year())};
  return now;
}

// The drawn item of that name below the item (a Repeater's items are not its QObject children).
inline const QQuickItem* FindItem(const QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (const QQuickItem* child : item->childItems()) {
    if (const QQuickItem* found = FindItem(child, name)) return found;
  }
  return nullptr;
}

// What the screen showed on the way, recorded on the GUI thread as it changed.
struct Seen {
  QList<int> pages;
  QStringList coachingTexts;
  QList<bool> overlay;  // the automatic adjustment's overlay shown or hidden
  QStringList overlayCoachingTexts;
};

class WorkScreen : public testing::Test {
 protected:
  void SetUp() override {
    std::string failed;
    ASSERT_NE(DevTools::SeedSandbox(0, &failed, agreementAccepted), DevTools::SeedResult::Failed) << failed;
    // A level balance: out of level the front keys' zero and tare are refused.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", R"("data": "07000020400000")")));
  }

  // The program's sequence with the steps on a thread of their own; the program ends
  // when they are done, or at the latest when a wait runs out.
  void Run(const std::function<void(QQmlApplicationEngine&)>& steps) {
    int argc = 1;
    char name[] = "belsora";
    char* argv[] = {name, nullptr};
    std::thread driver;
    HMI::GUI_ProgramOptions options;
    options.started = [&](QQmlApplicationEngine& engine) {
      Watch();
      StartScreen(engine);
      driver = std::thread([&] {
        steps(engine);
        // The last page is noted before the end: the poll may not have run since it came.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
              if (notePage) notePage();
              QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
      });
    };
    EXPECT_EQ(HMI::GUI_RunProgram(argc, argv, options), 0);
    if (driver.joinable()) driver.join();
    screen.reset();
  }

  // What the steps see and press of the program's window; a step that fails says where
  // the screen stood, with its picture under the test's artefacts.
  void StartScreen(QQmlApplicationEngine& engine) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string artefacts =
        std::string(BELSORA_TEST_ARTEFACTS) + "/work-screen/" + test->test_suite_name() + "." + test->name();
    Journeys::Screen::Reports reports{
        [](const std::string& message) { ADD_FAILURE() << message; },
        [test] { return QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name()); }};
    screen = std::make_unique<Journeys::Screen>(engine, artefacts, std::move(reports));
  }

  // How a person drops the edits of a settings page: its X at the top, or the front
  // Home key.
  enum class Discard { Cancel, Home };
  // Drops them so, through the window, and answers the "Discard changes" question with
  // its OK when the page asks it (a lowest-level page below another leaves at once);
  // whether the page was left with no edit kept for its next opening (a level left
  // modified is taken up again when the page opens, and saved with the next OK).
  testing::AssertionResult DiscardByTouch(Discard how) {
    if (!screen) return testing::AssertionFailure() << "the program is not running";
    const int page = screen->Page();
    if (how == Discard::Cancel) {
      if (!screen->Press(QStringLiteral("\u2715"))) return testing::AssertionFailure() << "no X on page " << page;
    } else {
      screen->Key(Qt::Key_Home);
    }
    // In the program's language.
    const QString question =
        Journeys::OnGui([] { return QCoreApplication::translate("SCR_MessagePresenter_C", "Discard changes"); });
    const QString ok = Journeys::OnGui([] { return QCoreApplication::translate("MessageLevelScreen", "OK"); });
    if (!Journeys::WaitUntil([&] { return HMI::GUI_CurrentPage() != page || screen->Sees(question); }))
      return testing::AssertionFailure() << screen->Where(QStringLiteral("leaving the edits of page %1").arg(page));
    if (HMI::GUI_CurrentPage() == page) {
      if (!screen->Press(ok)) return testing::AssertionFailure() << "no OK on the question";
      if (!Journeys::WaitUntil([&] { return HMI::GUI_CurrentPage() != page && !screen->Sees(question); }))
        return testing::AssertionFailure() << screen->Where(QStringLiteral("the discard's end on page %1").arg(page));
    }
    if (Journeys::OnGui([] { return HMI::SCR_SnapshotManager_C::Instance()->isSnapshotDataModified(); }))
      return testing::AssertionFailure() << "page " << page << " was left with its edits kept";
    return testing::AssertionSuccess();
  }

  void Watch() {
    auto* work = Work();
    notePage = [this] {
      const int current = HMI::GUI_CurrentPage();
      if (seen.pages.isEmpty() || seen.pages.last() != current) seen.pages.append(current);
    };
    notePage();
    auto* poll = new QTimer(work);
    QObject::connect(poll, &QTimer::timeout, work, notePage);
    poll->start(20);
    // A page shown for less than a poll (the agreement page, which OK leaves at once) is
    // noted as it is shown.
    QObject::connect(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::showCurrentPage, work,
                     [this](const QString&, QObject* shown) {
                       const auto* presenter = dynamic_cast<const HMI::SCR_BasePresenter_C*>(shown);
                       if (presenter == nullptr) return;
                       const int page = presenter->getScreenId();
                       if (seen.pages.isEmpty() || seen.pages.last() != page) seen.pages.append(page);
                     });
    QObject::connect(work, &SCR_WorkScreenDataHandler_C::coachingTextChanged, work,
                     [this, work] { seen.coachingTexts.append(work->getCoachingText()); });
    auto* screens = HMI::GUI_ScreenManager_C::Instance();
    QObject::connect(screens, &HMI::GUI_ScreenManager_C::autoTriggerScreenVisibleChanged, work,
                     [this](bool visible) { seen.overlay.append(visible); });
    QObject::connect(work, &SCR_WorkScreenDataHandler_C::coachingText_AutoTriggerChanged, work,
                     [this, work] { seen.overlayCoachingTexts.append(work->coachingText_AutoTrigger()); });
  }

  static void Press(QQmlApplicationEngine& engine, Qt::Key key) {
    OnGui([&engine, key] {
      QTest::keyClick(HMI::GUI_ProgramWindow(engine), key);
      return true;
    });
  }
  // The load with a point whatever this process's locale (std::to_string follows it).
  bool Load(double grams) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, grams).ptr;
    return SimProcess::Ok(sim.Call("set_load", "\"grams\": " + std::string(text, end) + ", \"settle_ms\": 0"));
  }
  // The pan empty, the weight stable and no procedure running: the module adjusts only then.
  bool EmptyPanAtRest() {
    return Load(0.0) &&
           WaitUntil([] { return Weight() == "0.00" && Work()->getStableStatus() && !Work()->getProcedureState(); });
  }
  bool Unstable(bool on) { return SimProcess::Ok(sim.Call("set_unstable", on ? "\"on\": true" : "\"on\": false")); }
  // The key ids of the centre buttons shown.
  static QList<int> CenterKeys() {
    auto* work = Work();
    QList<int> keys;
    const int level = work->weighingActionButtonCenterLevel();
    const int count = level == 1 || level == 2 ? 1 : level >= 3 && level <= 5 ? level - 1 : 0;
    const int ids[] = {work->weighingActionButtonC1KeyId(), work->weighingActionButtonC2KeyId(),
                       work->weighingActionButtonC3KeyId(), work->weighingActionButtonC4KeyId()};
    for (int i = 0; i < count; ++i) keys.append(ids[i]);
    return keys;
  }
  // Presses Start on the internal adjustment's page until the adjustment runs to its
  // result page (156): on a loaded machine a weight that settles late can end an attempt
  // at the empty-pan check, and the operator would press again. Whether 156 came.
  static bool StartInternalAdjustmentToItsResult() {
    using K = HMI::GUI_QMLDefinitions_C;
    const QString start = QStringLiteral("Please start");
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (!WaitUntil(
              [] {
                return HMI::GUI_CurrentPage() == 156 ||
                       (Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
                        Work()->weighingActionButtonRMouseAreaEnable());
              },
              60s))
        return false;
      if (HMI::GUI_CurrentPage() == 156) return true;
      OnGui([] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Start);
        return true;
      });
      // Started: the coaching leaves "Please start"; then the result page, or back at the start.
      (void)WaitUntil([&] { return Work()->getCoachingText() != start; }, 10s);
      if (WaitUntil([&] { return HMI::GUI_CurrentPage() == 156 || Work()->getCoachingText() == start; }, 120s) &&
          HMI::GUI_CurrentPage() == 156)
        return true;
    }
    return HMI::GUI_CurrentPage() == 156;
  }
  // Presses Start and writes the page's picture once it shows the coaching text; empty,
  // or why no picture was written.
  static QString StartAndShoot(QQmlApplicationEngine& engine, int page, const QString& coaching, const QString& shot) {
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {page, QStringLiteral("coachingText"), coaching, shot, 60000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Start);
      return true;
    });
    return written.get_future().get();
  }
  // Bytes of the internal adjustment's settings (user data 61116) changed in the store,
  // on the GUI thread; whether stored.
  static bool StoreInternalAdjustment(std::vector<std::pair<size_t, uint8_t>> bytes) {
    return OnGui([bytes] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto settings = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61116, *settings, length);
      for (const auto& [at, value] : bytes) settings->bytes[at] = value;
      return owner->SetUserData(61116, settings.get()) == 1;
    });
  }
  // The byte of user data 61116 at an offset, as stored.
  static int StoredInternalAdjustment(size_t at) {
    return OnGui([at] {
      auto settings = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(61116, *settings, length);
      return static_cast<int>(settings->bytes[at]);
    });
  }
  // The internal adjustment's work page, with Start active.
  static testing::AssertionResult OpenInternalAdjustment() {
    using K = HMI::GUI_QMLDefinitions_C;
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance->ActiveApplication(BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT);
    });
    if (!WaitUntil([] { return HMI::GUI_CurrentPage() == 39; }, 60s))
      return testing::AssertionFailure() << "page 39 never came";
    if (!WaitUntil([] {
          return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
                 Work()->weighingActionButtonRMouseAreaEnable() && !Work()->getProcedureState();
        }))
      return testing::AssertionFailure() << "no active Start";
    return testing::AssertionSuccess();
  }
  // The stored bytes of a settings record.
  static std::vector<uint8_t> Record(uint16_t id) {
    return OnGui([id] {
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
      return std::vector<uint8_t>(value->bytes, value->bytes + length);
    });
  }
  // A key as the screen manager takes it from the pages.
  static void Key(int key) {
    OnGui([key] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
      return true;
    });
  }
  // Check weighing started on its record without series and threshold, its target and
  // tolerances as edit leaves them; true once its work page shows.
  static bool StartCheckWeighing(const std::function<void(BalanceBusiness::APP_TargetTolerancesData_ST&)>& edit) {
    const bool started = OnGui([&edit] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (!owner->GetUserDataOrDefault(61100, *value, length)) return false;
      BalanceBusiness::APP_CheckWeighingData_ST record{};
      std::memcpy(&record, value->bytes, sizeof record);
      record.general.measurementSeriesOn = 0;
      record.thresholdOn = 0;
      edit(record.targetTolerance);
      std::memcpy(value->bytes, &record, sizeof record);
      if (owner->SetUserData(61100, value.get()) != 1) return false;
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_CHECK_WEIGHING);
    });
    return started && WaitUntil([] { return HMI::GUI_CurrentPage() == 26; }, 60s);
  }
  // The load weighed until the check-weighing page shows the text and status icon;
  // empty, or what it showed instead.
  std::string Shows(double grams, const char* text, int icon) {
    if (!Load(grams)) return "the simulator refused the load";
    if (WaitUntil([&] {
          return Work()->getStableStatus() && Work()->getCoachingText() == QLatin1String(text) &&
                 Work()->getDisplayedIconList().contains(icon);
        }))
      return {};
    return OnGui([] {
      return Weight().toStdString() + ": " + Work()->getCoachingText().toStdString() + ", threshold " +
             std::to_string(Work()->isReachThreshold()) + ", status " +
             std::to_string(Work()->checkWeighingRangeStatus());
    });
  }
  static bool CancelOffered() {
    auto* work = Work();
    return work->weighingActionButtonC1KeyId() == HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Cancel &&
           !work->weighingActionButtonC1Text().isEmpty() && work->weighingActionButtonC1MouseAreaEnable();
  }

  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService commands{bus};
  TestSupport::RecordingZentSystemService system{bus};
  SimProcess sim{std::getenv("BELSORA_ROOT")};
  Seen seen;
  std::function<void()> notePage;            // on the GUI thread
  std::unique_ptr<Journeys::Screen> screen;  // while the program runs
  bool agreementAccepted{true};
};

// The first line of the host's reply to line, connected once the program serves the port.
inline std::string AskHost(kvel_test::LineClient& host, uint16_t port, bool& connected, const std::string& line) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (!connected && std::chrono::steady_clock::now() < end) {
    connected = host.Connect(port);
    if (!connected) std::this_thread::sleep_for(100ms);
  }
  const auto lines = host.Command(line);
  return lines.empty() ? std::string() : lines.front();
}

// A printer is configured.
class Devices final : public BalanceBusiness::SYS_DevicePort_I {
 public:
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

// The export file as ASCII text: UTF-16LE after its byte-order mark, empty before it is there.
inline std::string ExportText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0) return {};
  std::string text;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) text += bytes[i + 1] == 0 ? bytes[i] : '?';
  return text;
}

// The machine's language is German: LANG set, LC_ALL and LC_NUMERIC unset, as a
// desktop session or a terminal image leaves them; the program starts under it.
class GermanWorkScreen : public WorkScreen {
 protected:
  void SetUp() override {
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_NUMERIC");
    WorkScreen::SetUp();
  }
  void TearDown() override {
    using namespace BalanceBusiness;
    PUB_PrinterSend_C::SetClock(nullptr);
    PUB_PrinterSend_C::SetPublishShown({});
    SYS_BusinessPorts::SetDevice(nullptr);
    peer.reset();
    ::unsetenv("LANG");
  }

  // The balance set up to print and export, the printer on a pseudo-terminal and the stick.
  void ConnectPrinterAndStick() {
    using namespace BalanceBusiness;
    PublishTest::SetUpPrintoutAndExport();
    SYS_BusinessPorts::SetDevice(&devices);
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
    checks.writeProtected = [] { return false; };
    checks.enoughFreeSpace = [](unsigned long long) { return true; };
    PUB_PrinterSend_C::SetClock(&pauses);
    PUB_PrinterSend_C::SetPublishShown([] { return true; });
    auto* manager = PUB_PublishManage_C::Instance();
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER) return std::make_shared<PUB_PrinterProxy_C>();
          if (type == PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE)
            return std::make_shared<PUB_USBStorageProxy_C>(checks);
          return nullptr;
        });
    // The stick's checks answer for the sandbox's folder, not for a mounted device.
    manager->Init();

    PublishTest::ConnectPtyPrinter("/dev/ttyUSB0", peer, printerId);
    if (HasFatalFailure()) return;
    PublishTest::InsertStick(stickId);
  }
  void Disconnect() {
    if (printerId >= 0) BalanceBusiness::SYS_ConnectionMngr_C::Instance()->destroyConnection(printerId);
    if (stickId >= 0) (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(stickId);
    printerId = stickId = -1;
  }

  Devices devices;
  PublishTest::NoPauses pauses;
  BalanceBusiness::PUB_ExportChecks_ST checks;
  std::unique_ptr<PrinterTest::Peer> peer;
  int printerId{-1};
  int stickId{-1};
};

// The settings of basic weighing edited from its work screen against the simulator, in
// the program's own language, with a printer on a pseudo-terminal: the settings key
// opens page 56, the series switched on there and the main unit mg chosen on page 57
// (from the simulator's units) reach the store and the work screen after Confirm on
// each page; the print icon prints the settings; the same edits discarded leave the
// settings record as it was, byte for byte.
class SettingsWorkScreen : public GermanWorkScreen {
 protected:
  void SetUp() override {
    WorkScreen::SetUp();
    // The module's first unit menu offers mg beside g and kg (platform units 0, 1 and 3).
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 320, "hex": "0b00000000000000"}])")));
  }

  static std::vector<uint8_t> Settings(uint16_t id = 61102) { return Record(id); }
  // A tab and an item of the page shown, as its tab bar and list send them.
  static void Click(int tab, int item) {
    OnGui([tab, item] {
      auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
      data->tabItemClicked(tab);
      data->contentItemClicked(item);
      return true;
    });
  }
  // The series on page 56 and mg on page 57; empty, or what did not come.
  std::string Edit() {
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ContextualSetting);
    if (!WaitUntil([] { return HMI::GUI_CurrentPage() == 56; }))
      return "page 56 did not come, page " + std::to_string(OnGui([] { return HMI::GUI_CurrentPage(); }));
    Click(23, 4);
    Click(21, 0);
    if (!WaitUntil([] { return HMI::GUI_CurrentPage() == 57; }))
      return "page 57 did not come, page " + std::to_string(OnGui([] { return HMI::GUI_CurrentPage(); }));
    std::string units;
    const int mg = OnGui([&units] {
      auto* unit = dynamic_cast<HMI::SCR_MainUnitSettingPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (unit == nullptr) return -1;
      for (const auto& entry : unit->units()) {
        units += entry.text + " ";
        if (entry.text == "mg") return static_cast<int>(entry.unit);
      }
      return -1;
    });
    if (mg < 0) return "no mg among " + units;
    OnGui([mg] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(mg);
      return true;
    });
    return {};
  }
};

// The automation editors of basic weighing against the simulator, whose module reports a
// preset-tare range of 0 to 220 g and lets automatic zero be switched: the work screen's
// preset tare key opens page 72, where 10 g switched on and confirmed reach the module
// and the work screen shows the net weight with the preset-tare icon; Apply with no change
// sends the tare again and writes no setting; a user without the configure right changes
// nothing there. Automatic zero at 5 g, saved through pages 56 and 69, zeroes the module
// once when 20 g and then 4 g lie on the pan; the same page's edits discarded leave the
// settings record as it was, byte for byte.
class AutomationWorkScreen : public SettingsWorkScreen {
 protected:
  void SetUp() override {
    SettingsWorkScreen::SetUp();
    ASSERT_TRUE(SimProcess::Ok(sim.Call(
        "set_params",
        R"("values": [{"ident": 902, "hex": "0000000000005c43"}, {"ident": 330, "hex": "000000000000000002000000"}])")));
  }
  template <typename Presenter>
  static Presenter* Shown() {
    return dynamic_cast<Presenter*>(HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
  }
  static bool OnPage(int page) {
    return WaitUntil([page] { return HMI::GUI_CurrentPage() == page; });
  }
  // The item of the tab clicked until its page comes: the list is built once the page's
  // QML has loaded, after the page is current.
  static bool ClickTo(int tab, int item, int page) {
    for (int i = 0; i < 20; ++i) {
      Click(tab, item);
      if (WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, 1s)) return true;
    }
    return false;
  }
  // Automatic zero offered on the Automation tab (function mask bit 2, read at start).
  static bool AutomaticZeroOffered() {
    return OnGui([] {
      const uint8_t mask = 7;
      if (BalanceBusiness::SYS_MemStorageMngr_C::Instance()->WriteNVSystemData(21009, &mask, 0, "k1") != 0)
        return false;
      (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
      return true;
    });
  }
  // The number of the simulator's last event.
  int Mark() {
    const std::string reply = sim.Call("mark");
    const auto at = reply.find("\"result\": ");
    return at == std::string::npos ? -1 : std::atoi(reply.c_str() + at + 10);
  }
  // The module procedure proc arrived after the mark, within the time.
  bool ProcedureSince(int proc, int mark, double seconds = 20) {
    return SimProcess::Ok(sim.Call("wait_for",
                                   R"("pattern": {"dir": "in", "intf": 272, "proc": )" + std::to_string(proc) +
                                       "}, \"timeout\": " + std::to_string(seconds) +
                                       ", \"since\": " + std::to_string(mark),
                                   static_cast<int>(seconds * 1000) + 10000));
  }
  // How many times the module procedure proc arrived after the mark.
  size_t ProceduresSince(int proc, int mark) {
    const std::string reply = sim.Call("events", "\"since\": " + std::to_string(mark) +
                                                     R"(, "dir": "in", "intf": 272, "proc": )" + std::to_string(proc));
    size_t n = 0;
    for (size_t at = reply.find("\"proc\": "); at != std::string::npos; at = reply.find("\"proc\": ", at + 1)) ++n;
    return n;
  }
  // Page 72 once set up, switched on with 10 g entered from an empty entry: whether it took them.
  static bool SwitchedOnAtTenGrams() {
    auto* tare = Shown<HMI::SCR_PresetTarePresenter_C>();
    if (tare == nullptr || tare->rangeHint().isEmpty()) return false;
    tare->contentTitleOnOffSwitch(true);
    tare->inputBarKeyHandle(2);
    tare->numberKeyHandle(QLatin1Char('1'));
    tare->numberKeyHandle(QLatin1Char('0'));
    return tare->text() == QStringLiteral("10") && tare->checkCurrentValueValid();
  }
};

}  // namespace work_screen_test
