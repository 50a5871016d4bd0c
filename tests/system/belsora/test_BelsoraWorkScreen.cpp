// The program's own sequence run in this process against the weighing-module
// simulator, with the recording system services on the test bus: the work screen of
// basic weighing follows the start-up page, shows the simulator's weight, zeroes and
// tares at the simulator from the front keys with the procedure texts, and the
// screenshot of the live screen is kept for review. Under a German LANG, a sample
// published from the work screen reaches a printer and a stick with decimal points.

#include <gtest/gtest.h>

#include <QCoreApplication>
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
#include "update/FW_UpdateSom_C.h"

namespace {

using namespace std::chrono_literals;
using HMI::SCR_WorkScreenDataHandler_C;
using seriallink_test::SimProcess;

// The program runs once per process: a run of several cases gives each its own.
[[maybe_unused]] const bool kOneCaseEach = TestSupport::RunEachCaseInAProcessOfItsOwn();

SCR_WorkScreenDataHandler_C* Work() { return SCR_WorkScreenDataHandler_C::Instance(); }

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
bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 30s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (OnGui(condition)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return OnGui(condition);
}

QString Weight() { return Work()->getLastWeightValue().trimmed(); }

// The local clock that many days before now, as the histories store it.
Utilities::SYS_Clock_ST ClockDaysAgo(int daysAgo) {
  const std::time_t when = std::time(nullptr) - static_cast<std::time_t>(daysAgo) * 86400;
  std::tm local{};
  localtime_r(&when, &local);
  return Utilities::SYS_Clock_ST{
      {static_cast<uint8_t>(local.tm_mday), static_cast<uint8_t>(local.tm_mon + 1),
       static_cast<uint16_t>(local.tm_year + 1900)},
      {static_cast<uint8_t>(local.tm_hour), static_cast<uint8_t>(local.tm_min), static_cast<uint8_t>(local.tm_sec), 0}};
}

// The drawn item of that name below the item (a Repeater's items are not its QObject children).
const QQuickItem* FindItem(const QQuickItem* item, const QString& name) {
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
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string artefacts =
        std::string(BELSORA_TEST_ARTEFACTS) + "/work-screen/" + test->test_suite_name() + "." + test->name();
    options.started = [&](QQmlApplicationEngine& engine) {
      Watch();
      screen = std::make_unique<Journeys::Screen>(engine, artefacts);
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

TEST_F(WorkScreen, ShowsTheSimulatorsWeightAndZeroesAndTaresFromTheFrontKeys) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/work-screen-123.45g.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";

    // A stable 123.45 g load, as the screen shows it, and its picture.
    ASSERT_TRUE(Load(123.45));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "123.45" && Work()->getStableStatus(); })) << Weight().toStdString();
    EXPECT_EQ(OnGui([] { return Work()->getLastWeightUnit().trimmed(); }).toStdString(), "g");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {24, QStringLiteral("lastWeightValue"), QStringLiteral("123.45"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");

    // Zero on the load is out of the zero range: the module refuses and the screen says so.
    Press(engine, Qt::Key_F12);
    EXPECT_TRUE(sim.WaitFor(R"("dir": "in", "intf": 272, "proc": 4)", 20)) << "no zero at the simulator";
    EXPECT_TRUE(WaitUntil([&] { return seen.coachingTexts.contains("Weight out of zero range"); }, 30s))
        << seen.coachingTexts.join(" | ").toStdString();
    // The refusal stands as a message until its OK; the keys zero and tare again after it.
    const QQuickItem* refusal = OnGui([&]() -> const QQuickItem* {
      return FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "bottomMessageScreen");
    });
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return refusal->isVisible(); }, 20s)) << "the zero-range refusal was not shown";
    EXPECT_EQ(OnGui([&] {
                const QQuickItem* title = FindItem(refusal, "titleText");
                return title != nullptr ? title->property("text").toString() : QString();
              }).toStdString(),
              "Weight out of zero range");
    EXPECT_TRUE(OnGui([&] {
      const QQuickItem* ok = FindItem(refusal, "bottomArea");
      if (ok == nullptr || !ok->isVisible()) return false;
      const QPointF centre = ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2));
      QTest::mouseClick(HMI::GUI_ProgramWindow(engine), Qt::LeftButton, {}, centre.toPoint());
      return true;
    })) << "the refusal has no OK";
    EXPECT_TRUE(WaitUntil([&] { return !refusal->isVisible(); }, 20s)) << "OK did not close the refusal";

    // Within the range, while the weight moves: the procedure runs with its cancel offer,
    // and the screen returns to zero once the module is stable.
    ASSERT_TRUE(Load(2.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "2.00"; }));
    ASSERT_TRUE(Unstable(true));
    Press(engine, Qt::Key_F12);
    EXPECT_TRUE(WaitUntil([] { return Work()->getProcedureState() && CancelOffered(); }, 20s))
        << "zeroing shows no procedure flag and cancel offer";
    ASSERT_TRUE(Unstable(false));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "0.00" && !Work()->getProcedureState(); })) << Weight().toStdString();

    // Tare: the procedure while the weight moves (the simulator sends no progress step, so
    // no "Taring..."), then the net icon and zero net.
    ASSERT_TRUE(Load(50.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "48.00" || Weight() == "50.00"; })) << Weight().toStdString();
    ASSERT_TRUE(Unstable(true));
    Press(engine, Qt::Key_F11);
    EXPECT_TRUE(WaitUntil([] { return Work()->getProcedureState() && Work()->getShowCancel(); }, 20s))
        << "taring did not show";
    ASSERT_TRUE(Unstable(false));
    EXPECT_TRUE(WaitUntil([] {
      return Work()->getNetStatus() && Work()->getDisplayedIconList().contains(47) && Weight() == "0.00";
    })) << Weight().toStdString();
    EXPECT_TRUE(OnGui([&] {
      const QQuickItem* icon = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "statusIcon47");
      return icon != nullptr && icon->isVisible();
    })) << "the net icon is not drawn";
  });
  EXPECT_EQ(seen.pages.value(0), 20) << "the start-up page came first";
  EXPECT_TRUE(seen.pages.contains(24));
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
  EXPECT_GE(image.width(), 800);
}

// The levelling aid from the work page's shortcut, with the simulator's levelling board
// reporting the balance tilted to the north-east: the aid shows it out of level, follows
// the tilt back to level, and Back then tells the business layer that levelling is
// done (its log line, once). The picture of the aid out of level is kept.
TEST_F(WorkScreen, TheLevelingAidFollowsTheSimulatorsTiltAndBackEndsTheLeveling) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/leveling-aid-out-of-level.png");
  QFile::remove(shot);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_identification", R"("leveling": 207)")));
  using D = HMI::GUI_QMLDefinitions_C;
  const auto data = [] { return HMI::SCR_RegularScreenDataHandler_C::Instance(); };
  testing::internal::CaptureStdout();
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Tilted by (60, 60) with a limit of 20, the centre flag off.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", R"("data": "053c3c14400000")")));
    Key(D::QML_KeyEvent_E_Leveling_ShortCut);
    EXPECT_TRUE(WaitUntil([&] {
      return HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible() &&
             data()->levelingState() == D::QML_LevelingState_E_Out_Of_Level &&
             data()->bubblePosition() == D::QML_ELeveling_Position_E_NE;
    })) << "the aid did not show the balance out of level to the north-east";
    EXPECT_EQ(OnGui([&] { return data()->bubblePositionX(); }), 43);
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {24, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    // Level again: the aid follows within its polling.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", R"("data": "07000014400000")")));
    EXPECT_TRUE(WaitUntil([&] {
      return data()->levelingState() == D::QML_LevelingState_E_Leveled &&
             data()->bubblePosition() == D::QML_ELeveling_Position_E_Center;
    })) << "the aid did not follow the balance back to level";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onLevelingAidKeyPress(D::QML_LevelingAidKey_E_Back);
      return true;
    });
    EXPECT_FALSE(OnGui([] { return HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible(); }));
  });
  const std::string log = testing::internal::GetCapturedStdout();
  size_t done = 0;
  for (size_t at = log.find("SetLevelingIsDone opMode"); at != std::string::npos;
       at = log.find("SetLevelingIsDone opMode", at + 1))
    ++done;
  EXPECT_EQ(done, 1u);
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
}

// The levelling board reporting the balance out of level with the levelling warning on
// (user data 60123): the status bar gets the out-of-level icon and the out-of-level
// message covers the work page, with the sentence that weighing is held back; its
// picture is kept.
TEST_F(WorkScreen, OutOfLevelFromTheBoardShowsTheIconAndTheMessageOverTheWorkPage) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/out-of-level-message.png");
  QFile::remove(shot);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_identification", R"("leveling": 207)")));
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // The warning on, weighing held back while out of level; the work page reads it as it is set up.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto option = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(60123, *option, length);
      option->bytes[0] = 1;
      option->bytes[1] = 0;
      if (owner->SetUserData(60123, option.get()) != 1) return false;
      HMI::GUI_ScreenManager_C::Instance()->showScreen(57, false);
      return true;
    }));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 57; })) << "page 57 never came";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(24, false);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; })) << "page 24 never came back";
    // Tilted by (60, 60) with a limit of 20, the centre flag off.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_leveling", R"("data": "053c3c14400000")")));
    auto* messages = HMI::SCR_MessagePresenter_C::Instance();
    auto* notify = HMI::SCR_NotificationDataHandler_C::Instance();
    EXPECT_TRUE(WaitUntil(
        [&] {
          return notify->getNotificationIconList().contains(8) && messages->isLevelVisible(HMI::kMsgLevelTop) &&
                 messages->getMsgScreenSerialNumber() == 37;
        },
        60s))
        << "no out-of-level icon and message";
    EXPECT_EQ(OnGui([&] { return notify->TopLevelMessageContentTitleText().toStdString(); }), "Balance out of level");
    EXPECT_NE(OnGui([&] {
                return notify->TopLevelMessageTextTop().toStdString();
              }).find("you will not be able to collect and use any weight value"),
              std::string::npos);
    EXPECT_EQ(OnGui([] { return HMI::GUI_CurrentPage(); }), 24);
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {24, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
}

// Piece counting from its reference: 10 pieces of a 25 g load taken on the reference
// screen (the real settings snapshot commits the average of 2.5 g to the store, at the
// unit's decimals and two more), then 50 g on the work screen under that reference: the
// screen shows 20 pieces; its picture is kept.
TEST_F(WorkScreen, PieceCountingTakesItsReferenceFromThePan) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/piece-counting-20-pieces.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_PIECE_COUNTING);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 25; }, 60s)) << "page 25 never came";
    ASSERT_TRUE(Load(25.0));
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    press(K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 43; }, 30s)) << "the reference screen never came";
    // What the pieces editor would leave in the screen's level.
    ASSERT_TRUE(OnGui([] {
      auto* snapshot = dynamic_cast<HMI::SCR_ApplicationSettingSnapshot_C*>(
          HMI::SCR_SnapshotManager_C::Instance()->getCurrentParameterSnapshot());
      if (snapshot == nullptr) return false;
      snapshot->setPieceCountingNumber(10);
      return true;
    }));
    // Back from the editor the screen reads its level again.
    OnGui([] {
      auto* screens = HMI::GUI_ScreenManager_C::Instance();
      auto* presenter = screens->getCurrentScreenPresenter();
      presenter->initializeData();
      presenter->setupScreen();
      return true;
    });
    ASSERT_TRUE(WaitUntil([] {
      return Weight() == "25.00" && Work()->getStableStatus() &&
             Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << "OK never opened at "
        << OnGui([] {
             auto* work = Work();
             return Weight().toStdString() + " " + work->getLastWeightUnit().toStdString() + ", stable " +
                    std::to_string(work->getStableStatus()) + ", key " +
                    std::to_string(work->weighingActionButtonRKeyId()) + ", state " +
                    std::to_string(work->weighingActionButtonRState()) + ", status " +
                    std::to_string(work->getValuePanelWeightStatus()) + ", " + work->getCoachingText().toStdString();
           });
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 25; }, 60s)) << "the reference was not taken";
    ASSERT_TRUE(Load(50.0));
    EXPECT_TRUE(WaitUntil([] {
      return Weight() == "20" && Work()->getLastWeightUnit() == QStringLiteral("PCS") &&
             Work()->workTitleLeftValue() == QStringLiteral("2.5000 g");
    })) << OnGui([] {
      return Weight().toStdString() + " " + Work()->getLastWeightUnit().toStdString() + ", reference " +
             Work()->workTitleLeftValue().toStdString();
    });
    const auto stored = OnGui([] {
      BalanceBusiness::APP_PieceCountingData_ST record{};
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(61104, *value, length) == 1)
        std::memcpy(&record, value->bytes, sizeof record);
      return record.reference;
    });
    EXPECT_EQ(stored.pieces, 10);
    EXPECT_EQ(std::string(stored.pieceWeight, strnlen(stored.pieceWeight, sizeof stored.pieceWeight)),
              "2.5000");  // the unit's 2 decimals and 2 more
    EXPECT_EQ(stored.referenceMode, BalanceBusiness::APP_REFERENCE_PIECE_WEIGHT);
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {25, QStringLiteral("lastWeightValue"), QStringLiteral("20"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Piece counting's settings take a typed average weight: settings page 412, its reference
// panel to the reference screen 42 and the average weight page 415, Confirm there and on
// 412 store 2.5 g, and 25 g on the pan count 10 pieces on the work screen. From the work
// screen's reference page, the average page 416 confirmed goes home with the new average
// in the store; the same edits cancelled leave the record as it was, byte for byte.
TEST_F(WorkScreen, PieceCountingSettingsTakeATypedAverageWeight) {
  using K = HMI::GUI_QMLDefinitions_C;
  const auto page = [](int expected) {
    return WaitUntil([expected] { return HMI::GUI_CurrentPage() == expected; }, 60s);
  };
  // The average weight page shown: everything typed anew, then confirmed or cancelled.
  const auto typeAverage = [](const char* text, bool confirm) {
    return OnGui([text, confirm] {
      auto* screen = dynamic_cast<HMI::SCR_ReferenceAverageWeightSettingPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (screen == nullptr) return false;
      screen->inputBarKeyHandle(2);
      for (const char* c = text; *c != '\0'; ++c) screen->numberKeyHandle(QChar::fromLatin1(*c));
      if (confirm) {
        screen->ConfirmButtonHandler();
      } else {
        screen->CancelButtonHandler();
      }
      return true;
    });
  };
  const auto reference = [] {
    BalanceBusiness::APP_PieceCountingData_ST record{};
    const std::vector<uint8_t> bytes = Record(61104);
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record.reference;
  };
  const auto weightText = [](const BalanceBusiness::APP_CountingReferenceInfo_ST& info) {
    return std::string(info.pieceWeight, strnlen(info.pieceWeight, sizeof info.pieceWeight));
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(page(24)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_PIECE_COUNTING);
    });
    ASSERT_TRUE(page(25)) << "page 25 never came";

    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(412, true);
      return true;
    });
    ASSERT_TRUE(page(412)) << "the settings never came";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);
      return true;
    });
    ASSERT_TRUE(page(42)) << "the reference panel did not open the reference screen";
    Key(K::QML_KeyEvent_E_WorkTileBarCenterRight);
    ASSERT_TRUE(page(415)) << "the average weight page never came";
    ASSERT_TRUE(typeAverage("2.5", true));
    ASSERT_TRUE(page(412)) << "Confirm on 415 did not return to the settings";
    ASSERT_TRUE(OnGui([] {
      auto* settings = dynamic_cast<HMI::SCR_SettingBasePresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (settings != nullptr) settings->ConfirmButtonHandler();
      return settings != nullptr;
    }));
    ASSERT_TRUE(page(25)) << "Confirm on 412 did not return to the work screen";
    EXPECT_EQ(weightText(reference()), "2.5000");
    EXPECT_EQ(reference().pieces, 1);
    EXPECT_EQ(reference().referenceMode, BalanceBusiness::APP_REFERENCE_MANUAL_PIECE_WEIGHT);

    ASSERT_TRUE(Load(25.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "10" && Work()->getLastWeightUnit() == QStringLiteral("PCS"); }))
        << OnGui([] { return Weight().toStdString() + " " + Work()->getLastWeightUnit().toStdString(); });

    // From the work screen: Confirm on 416 stores the average and goes home.
    Key(K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    ASSERT_TRUE(page(43)) << "the reference screen never came";
    Key(K::QML_KeyEvent_E_WorkTileBarCenterRight);
    ASSERT_TRUE(page(416)) << "the average weight page never came";
    ASSERT_TRUE(typeAverage("5", true));
    ASSERT_TRUE(page(25)) << "Confirm on 416 did not go home";
    EXPECT_EQ(weightText(reference()), "5.0000");
    EXPECT_TRUE(WaitUntil([] { return Weight() == "5"; })) << OnGui([] { return Weight().toStdString(); });

    // The same edits cancelled: the record stays as it was.
    const std::vector<uint8_t> before = Record(61104);
    Key(K::QML_KeyEvent_E_ReferenceWeight_Shortcut);
    ASSERT_TRUE(page(43)) << "the reference screen never came";
    Key(K::QML_KeyEvent_E_WorkTileBarCenterRight);
    ASSERT_TRUE(page(416)) << "the average weight page never came";
    ASSERT_TRUE(typeAverage("7", false));
    ASSERT_TRUE(page(43)) << "Cancel on 416 did not return to the reference screen";
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(page(25)) << "Back on 43 did not return to the work screen";
    EXPECT_EQ(Record(61104), before);
  });
}

// A basic weighing series of three samples captured from the simulator: the result key
// shows them on page 99 with the simulator's weights, a tap opens the sample's details
// (104), and "Complete" on page 103 empties the series. The live pages are kept as PNG.
TEST_F(WorkScreen, ASeriesOfThreeCapturesIsReviewedAndCompleted) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const auto shotOf = [&](int page) {
    return QString::fromStdString(artefacts + "/results-live-" + std::to_string(page) + ".png");
  };
  const auto samples = [] {
    BALApplicationResult result{};
    (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->GetApplicationResult(result, APP_TYPE_WEIGHING);
    return static_cast<int>(result.sampleCount);
  };
  const auto shoot = [&](QQmlApplicationEngine& engine, int page) {
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {page, QString(), QString(), shotOf(page), 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    return written.get_future().get().toStdString();
  };
  const auto key = [](int k) {
    OnGui([k] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(k);
      return true;
    });
  };
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Series on, immediate capture, and the application started again with them.
    OnGui([] {
      auto* owner = UTL_DataOwner_C::Instance();
      auto record = std::make_unique<BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61102, *record, length);
      const uint32_t immediate = 1;
      std::memcpy(record->bytes + 112, &immediate, sizeof immediate);
      record->bytes[143] = 1;
      return owner->SetUserData(61102, record.get()) == 1;
    });
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
    auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
    bool started = false;
    for (const double grams : {10.0, 20.0, 30.0}) {
      ASSERT_TRUE(Load(grams));
      const QString shown = QString::number(grams, 'f', 2);
      ASSERT_TRUE(WaitUntil([&] { return Weight() == shown && Work()->getStableStatus(); })) << grams;
      const int before = OnGui(samples);
      // The series starts once; each capture then takes the weight at once.
      if (!started) {
        ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(13)));
      }
      started = true;
      ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(32)));
      ASSERT_TRUE(WaitUntil([&] { return samples() == before + 1; }, 20s)) << "no sample for " << grams;
    }
    key(K::QML_KeyEvent_E_WorkTitleRightButton);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 99; }, 20s)) << "the result key showed no page 99";
    const QStringList values = OnGui([&] {
      QStringList found;
      const QQuickItem* list = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "listContainer");
      if (list == nullptr) return found;
      for (const QVariant& row : list->property("createdItemList").toList()) {
        if (auto* item = row.value<QObject*>(); item != nullptr && item->property("valueText").isValid())
          found << item->property("valueText").toString();
      }
      return found;
    });
    ASSERT_EQ(values.size(), 3) << values.join(" | ").toStdString();
    EXPECT_TRUE(values[0].contains("10.00") && values[1].contains("20.00") && values[2].contains("30.00"))
        << values.join(" | ").toStdString();
    EXPECT_EQ(shoot(engine, 99), "");
    // A tap on the second sample: its details.
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(1);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 104; }, 20s)) << "a tap showed no page 104";
    EXPECT_TRUE(WaitUntil([] {
      return HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleMainText().startsWith("2");
    })) << "the details are not of the second sample";
    EXPECT_EQ(shoot(engine, 104), "");
    key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 99; }, 20s));
    key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 20s));
    // Complete: page 103, and its green button finishes the series.
    key(K::QML_KeyEvent_E_Complete);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 103; }, 20s)) << "no page 103";
    EXPECT_EQ(shoot(engine, 103), "");
    // Its green Complete, pressed as a person presses it.
    const QString complete = OnGui([] { return QCoreApplication::translate("ActionBar", "Complete"); });
    ASSERT_TRUE(screen->Press(complete)) << screen->Where("page 103's Complete");
    EXPECT_TRUE(WaitUntil([&] { return samples() == 0; }, 20s)) << "the series was not emptied";
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 20s));
  });
  for (const int page : {99, 104, 103}) EXPECT_FALSE(QImage(shotOf(page)).isNull()) << page;
}

// Basic weighing with the sample ID to be prompted: a series capture from the simulator
// opens the identification prompt (89), the typed ID goes to the application, the prompt
// closes on the application's next state and the stored sample carries the typed ID.
TEST_F(WorkScreen, ACaptureWithAPromptedSampleIdStoresTheTypedId) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  const auto stored = [] {
    BALApplicationResult result{};
    (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->GetApplicationResult(result, APP_TYPE_WEIGHING);
    if (result.sampleCount != 1 || result.samples == nullptr) return std::string();
    const auto& value = result.samples[0].ids.entries[3].value;
    return std::string(value, strnlen(value, sizeof value));
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Series on with immediate capture; the sample ID active and to be prompted.
    OnGui([] {
      auto* owner = UTL_DataOwner_C::Instance();
      auto record = std::make_unique<BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61102, *record, length);
      const uint32_t immediate = 1;
      std::memcpy(record->bytes + 112, &immediate, sizeof immediate);
      record->bytes[143] = 1;
      if (owner->SetUserData(61102, record.get()) != 1) return false;
      (void)owner->GetUserData(61300, *record, length);
      APP_AppIdentificationsData_ST ids{};
      std::memcpy(&ids, record->bytes, sizeof ids);
      auto& sample = ids.entries[3];
      std::snprintf(sample.label, sizeof sample.label, "%s", "Sample ID");
      std::snprintf(sample.value, sizeof sample.value, "%s", "S-0");
      sample.active = 1;
      sample.prompt = 1;
      sample.timeStampDefault = 0;
      std::memcpy(record->bytes, &ids, sizeof ids);
      return owner->SetUserData(61300, record.get()) == 1;
    });
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
    ASSERT_TRUE(Load(10.0));
    ASSERT_TRUE(WaitUntil([] { return Weight() == QStringLiteral("10.00") && Work()->getStableStatus(); }));
    auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
    ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(13)));
    ASSERT_TRUE(access->ExecuteProcessing(APP_TYPE_WEIGHING, static_cast<APP_OperationEvent_E>(32)));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 89; }, 20s)) << "the capture opened no prompt";
    OnGui([] {
      auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
      keys->onInputBarKeyPressed(K::QML_InputBarKey_E_FastDel);
      for (const QChar c : QStringLiteral("S-42")) keys->onKeyBoardAlphaKeyPressed(c);
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    EXPECT_TRUE(WaitUntil([&] { return stored() == "S-42"; }, 20s)) << "stored: " << stored();
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 20s)) << "the prompt stayed";
  });
}

// Check weighing at a target of 100 g with 5 % either side, seeded in the sandbox's
// store: the simulator's 100 g lies in tolerance with its icon, 110 g above, 90 g
// below; the picture of the weight in tolerance is kept.
TEST_F(WorkScreen, CheckWeighingShowsWhereEachWeightLiesAgainstItsTolerance) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/check-weighing-in-tolerance.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(StartCheckWeighing([](auto& tt) {
      tt.targetWeightOn = true;
      tt.targetWeight = 100.0;
      tt.toleranceSymmetric = false;
      tt.toleranceUpperOn = tt.toleranceLowOn = true;
      tt.toleranceUpper = tt.toleranceLow = 5.0;
      tt.toleranceUpperInPercent = tt.toleranceLowInPercent = true;
    })) << "page 26 never came";
    const auto icons = [] { return Work()->getDisplayedIconList(); };
    EXPECT_EQ(Shows(100.0, "Value in tolerance", K::StatusIconType_E_CheckWeighing_Value_In_Tolerance), "");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {26, QStringLiteral("lastWeightValue"), QStringLiteral("100.00"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    EXPECT_EQ(Shows(110.0, "Value above tolerance", K::StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance), "");
    EXPECT_EQ(Shows(90.0, "Value below tolerance", K::StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance), "");
    EXPECT_FALSE(OnGui([&] { return icons().contains(K::StatusIconType_E_CheckWeighing_Value_In_Tolerance); }));
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Differential weighing sample by sample with one back-weighing and two samples: started,
// 20 g accepted as sample 1's initial weight and 19.5 g as its final weight: the title
// shows the application's difference and the columns both weights; the picture is kept.
TEST_F(WorkScreen, DifferentialWeighingShowsBothWeightsOfASampleAndTheirDifference) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/differential-weighing-final.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (!owner->GetUserDataOrDefault(61112, *value, length)) return false;
      BalanceBusiness::APP_DifferentialWeighingData_ST record{};
      std::memcpy(&record, value->bytes, sizeof record);
      record.general.captureMode = 0;
      record.sampleNumber = 2;
      record.backWeighingNumber = 1;
      record.weighSequence = 1;
      record.tareContainer = 0;
      record.spillCorrection = 0;
      std::memcpy(value->bytes, &record, sizeof record);
      if (owner->SetUserData(61112, value.get()) != 1) return false;
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    }));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 511; }, 60s)) << "page 511 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto columns = [] {
      return Work()->backWeighingLeftValueList().join(QString()).trimmed().toStdString() + " | " +
             Work()->backWeighingRightValueList().join(QString()).trimmed().toStdString();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + Work()->getCoachingText().toStdString() + ", " + columns() + ", title " +
               Work()->workTitleRightValue().toStdString() + ", right key " +
               std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    const auto acceptable = [](const char* weight) {
      return [weight] {
        return Weight() == QLatin1String(weight) && Work()->getStableStatus() &&
               Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
               Work()->weighingActionButtonRState() == K::State_AE;
      };
    };
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable();
    })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 1 and accept"); }))
        << state();
    ASSERT_TRUE(Load(20.0));
    ASSERT_TRUE(WaitUntil(acceptable("20.00"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] {
      return Work()->getCoachingText() == QLatin1String("Place treated sample 1 and accept");
    })) << state();
    ASSERT_TRUE(Load(19.5));
    ASSERT_TRUE(WaitUntil(acceptable("19.50"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->backWeighingDiffValueCalculated(); })) << state();
    const std::string difference = OnGui([] {
      BalanceBusiness::APP_DifferentialStateData_ST record{};
      HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->getDifferentialWeighingProcessInfoData(record);
      return std::string(record.diffStr, strnlen(record.diffStr, sizeof record.diffStr));
    });
    EXPECT_NE(difference, "---");
    EXPECT_EQ(OnGui([] { return Work()->workTitleRightValue().toStdString(); }), "\u03b4  = " + difference);
    // The cells hold the values; the page writes the live weight's unit beside them.
    EXPECT_EQ(OnGui(columns), "20.00 | 19.50");
    EXPECT_EQ(OnGui([] { return Work()->getLastWeightUnit().trimmed().toStdString(); }), "g");
    EXPECT_EQ(OnGui([] { return Work()->backWeighingValuePanelBackgroundSrc().toStdString(); }),
              "qrc:///skins/value_panel_center_top_bw_lr");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {511, QStringLiteral("lastWeightValue"), QStringLiteral("19.50"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Back weighing, single, without a tare container: 20 g accepted as the initial and 18 g
// as the final weight: the title shows the application's difference and the columns both
// weights, both highlighted; the picture is kept, then Complete opens the final result.
TEST_F(WorkScreen, BackWeighingShowsBothWeightsAndItsDifferenceThenTheFinalResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/back-weighing-final.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (!owner->GetUserDataOrDefault(61111, *value, length)) return false;
      BalanceBusiness::APP_BackWeighingData_ST record{};
      std::memcpy(&record, value->bytes, sizeof record);
      record.general.captureMode = 0;
      record.general.measurementSeriesOn = 0;
      record.tareContainer = 0;
      std::memcpy(value->bytes, &record, sizeof record);
      if (owner->SetUserData(61111, value.get()) != 1) return false;
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_BACK_WEIGHING);
    }));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 31; }, 60s)) << "page 31 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto columns = [] {
      return Work()->backWeighingLeftValueList().join(QString()).trimmed().toStdString() + " | " +
             Work()->backWeighingRightValueList().join(QString()).trimmed().toStdString();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + Work()->getCoachingText().toStdString() + ", " + columns() + ", title " +
               Work()->workTitleCenterValue().toStdString() + ", right key " +
               std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    const auto acceptable = [](const char* weight) {
      return [weight] {
        return Weight() == QLatin1String(weight) && Work()->getStableStatus() &&
               Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
               Work()->weighingActionButtonRState() == K::State_AE;
      };
    };
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable();
    })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample and accept"); }))
        << state();
    ASSERT_TRUE(Load(20.0));
    ASSERT_TRUE(WaitUntil(acceptable("20.00"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place treated sample and accept"); }))
        << state();
    ASSERT_TRUE(Load(18.0));
    ASSERT_TRUE(WaitUntil(acceptable("18.00"))) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->backWeighingDiffValueCalculated(); })) << state();
    const std::string difference = OnGui([] {
      BalanceBusiness::APP_BackWeighingStateData_ST record{};
      HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->getBackWeighingProcessInfoData(record);
      return std::string(record.differenceText, strnlen(record.differenceText, sizeof record.differenceText));
    });
    EXPECT_NE(difference, "---");
    EXPECT_EQ(OnGui([] { return Work()->workTitleCenterValue().toStdString(); }), "\u03b4 = " + difference);
    EXPECT_TRUE(WaitUntil([&] { return columns() == "20.00 | 18.00"; })) << state();  // the page adds the unit
    EXPECT_EQ(OnGui([] { return Work()->backWeighingValuePanelBackgroundSrc().toStdString(); }),
              "qrc:///skins/value_panel_center_top_bw_lr");
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {31, QStringLiteral("lastWeightValue"), QStringLiteral("18.00"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << state();
    press(K::QML_KeyEvent_E_Confirm);  // the green Complete
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 449; }, 30s)) << state();
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Totaling: 10 g and 20 g added by key, the pan emptied in between: the title shows
// the running total of 30 g and the prompt asks for the third sample; the picture is kept.
TEST_F(WorkScreen, TotalingAddsTwoSamplesToItsRunningTotal) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/totaling-30g.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_TOTALING);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 28; }, 60s)) << "page 28 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto total = [] {
      auto* work = Work();
      return work->workTitleCenterType() == K::Work_Title_Center_WeightOnly_ValueRight ? work->workTitleCenterValue()
                                                                                       : work->workTitleRightValue();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + total().toStdString() + ", " + Work()->getCoachingText().toStdString() +
               ", right key " + std::to_string(Work()->weighingActionButtonRKeyId());
      });
    };
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start; })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 1 and add result"); }))
        << state();
    const auto add = [&](double grams, const char* weight, const char* sum) {
      ASSERT_TRUE(Load(grams));
      ASSERT_TRUE(WaitUntil([&] {
        return Weight() == QLatin1String(weight) && Work()->getStableStatus() &&
               Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_WorkActionBarRightAddButton &&
               Work()->weighingActionButtonRState() == K::State_AE;
      })) << state();
      press(K::QML_KeyEvent_E_WorkActionBarRightAddButton);
      ASSERT_TRUE(WaitUntil([&] { return total() == QString::fromUtf8(sum); })) << state();
      ASSERT_TRUE(EmptyPanAtRest()) << state();
    };
    add(10.0, "10.00", "\u03a3 = 10.00 g");
    add(20.0, "20.00", "\u03a3 = 30.00 g");
    EXPECT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 3 and add result"); }))
        << state();
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {28, QStringLiteral("lastWeightValue"), QStringLiteral("0.00"), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Dynamic weighing of 50 g over 3 s, started by hand with the simulator's noise on: the
// countdown runs in the title, the result view shows "End result" with the application's
// result, and Finish returns to the work screen. The result view's picture is kept.
TEST_F(WorkScreen, DynamicWeighingCountsDownAndShowsTheEndResultUntilFinished) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/dynamic-weighing-end-result.png");
  QFile::remove(shot);
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_noise", R"("sd": 0.01)")));
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    const bool started = OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (!owner->GetUserDataOrDefault(61107, *value, length)) return false;
      BalanceBusiness::APP_DynamicWeighingData_ST record{};
      std::memcpy(&record, value->bytes, sizeof record);
      record.general.measurementSeriesOn = 0;
      record.general.automaticTareOn = 0;
      record.measureDuration = 3;
      record.startMode = BalanceBusiness::APP_DYNAMIC_START_MANUAL;
      record.sampleTare = 0;
      std::memcpy(value->bytes, &record, sizeof record);
      if (owner->SetUserData(61107, value.get()) != 1) return false;
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING);
    });
    ASSERT_TRUE(started);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 30; }, 60s)) << "page 30 never came";
    // The titles shown on the way, recorded as they change.
    auto* titles = new QStringList;
    auto* watcher = OnGui([titles] {
      auto* context = new QObject;
      QObject::connect(Work(), &SCR_WorkScreenDataHandler_C::workTitleLeftValueChanged, context,
                       [titles] { titles->append(Work()->workTitleLeftValue()); });
      return context;
    });
    const auto state = [] {
      return OnGui([] {
        return std::to_string(HMI::GUI_CurrentPage()) + ": " + Weight().toStdString() + ", " +
               Work()->workTitleLeftValue().toStdString() + ", " + Work()->getCoachingText().toStdString() +
               ", right key " + std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    EXPECT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("3 seconds"); })) << state();
    ASSERT_TRUE(Load(50.0));
    ASSERT_TRUE(WaitUntil([] {
      return Weight().startsWith(QLatin1String("50.0")) &&
             Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << state();
    Key(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 32; }, 60s)) << state();
    const auto result = OnGui([] {
      BalanceBusiness::APP_DynamicStateData_ST record{};
      HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->getDynamicProcessInfoData(record);
      return std::string(record.mainText, strnlen(record.mainText, sizeof record.mainText));
    });
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("End result"); })) << state();
    // The application's text carries its unit: "50.00 g".
    const QString text = QString::fromStdString(result).trimmed();
    const std::string value = text.left(text.lastIndexOf(QLatin1Char(' '))).toStdString();
    EXPECT_EQ(value.substr(0, 4), "50.0") << result;
    EXPECT_TRUE(WaitUntil([&] { return Weight().toStdString() == value; })) << state() << " against " << result;
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine,
                             {32, QStringLiteral("lastWeightValue"), QString::fromStdString(value), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    Key(K::QML_KeyEvent_E_GreenFinish);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 30; }, 60s)) << state();
    const QStringList seen = OnGui([titles, watcher] {
      delete watcher;
      QStringList copy = *titles;
      delete titles;
      return copy;
    });
    // The countdown from the duration down, before the end result.
    const qsizetype two = seen.indexOf(QStringLiteral("2 seconds"));
    const qsizetype one = seen.indexOf(QStringLiteral("1 second"));
    EXPECT_GE(two, 0) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(one, two) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(seen.indexOf(QStringLiteral("End result")), one) << seen.join(QStringLiteral(" | ")).toStdString();
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Formulation: 10 g added by key: the title shows the net total and the prompt asks for
// the second component; the fill-up then shows its weight in the title. The picture of
// page 29 is kept.
TEST_F(WorkScreen, FormulationAddsAComponentAndFillsUp) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/formulation-10g.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_FORMULATION);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 29; }, 60s)) << "page 29 never came";
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto title = [] {
      auto* work = Work();
      return work->workTitleCenterType() == K::Work_Title_Center_WeightOnly_ValueRight
                 ? work->workTitleCenterLabel() + "|" + work->workTitleCenterValue()
                 : work->workTitleRightLabel() + "|" + work->workTitleRightValue();
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + title().toStdString() + ", " + Work()->getCoachingText().toStdString() +
               ", right key " + std::to_string(Work()->weighingActionButtonRKeyId());
      });
    };
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start; })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 1 and add result"); }))
        << state();
    ASSERT_TRUE(Load(10.0));
    ASSERT_TRUE(WaitUntil([] {
      return Weight() == QLatin1String("10.00") && Work()->getStableStatus() &&
             Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_WorkActionBarRightAddButton &&
             Work()->weighingActionButtonRState() == K::State_AE;
    })) << state();
    press(K::QML_KeyEvent_E_WorkActionBarRightAddButton);
    EXPECT_TRUE(WaitUntil([&] { return title() == QString::fromUtf8("|\u03a3 = 10.00 g"); })) << state();
    EXPECT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QLatin1String("Place sample 2 and add result"); }))
        << state();
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {29, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonC3KeyId() == K::QML_KeyEvent_E_FillUp; })) << state();
    press(K::QML_KeyEvent_E_FillUp);
    EXPECT_TRUE(WaitUntil([&] { return title().startsWith(QLatin1String("Fill up weight|")); })) << state();
    EXPECT_TRUE(WaitUntil([] { return Work()->workTitleLeftButtonIcon().endsWith(QLatin1String("fill_up_header")); }))
        << state();
  });
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// Density with distilled water at 20 degrees: the tare of the sample's holder accepted,
// 10 g in air and 8.75 g in the liquid accepted: the detailed result opens and the determination holds the
// density the application's own tests compute for these weights. The picture of page
// 27 in the second step is kept.
TEST_F(WorkScreen, DensityDeterminesTheDensityInThreeAcceptedSteps) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/density-weight-in-air.png");
  QFile::remove(shot);
  std::string density;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance != nullptr && balance->ActiveApplication(BalanceBusiness::APP_TYPE_DENSITY);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 27; }, 60s)) << "page 27 never came";
    // Distilled water at 20 degrees, single determinations, four decimals.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (owner->GetUserData(61109, *value, length) == 0 || length < 264) return false;
      const int32_t decimals = 4;
      const int32_t water = 1;
      const double temperature = 20.0;
      value->bytes[143] = 0;
      std::memcpy(value->bytes + 156, &decimals, sizeof decimals);
      std::memcpy(value->bytes + 160, &water, sizeof water);
      std::memcpy(value->bytes + 256, &temperature, sizeof temperature);
      return owner->SetUserData(61109, value.get()) == 1;
    }));
    const auto press = [](int key) {
      OnGui([key] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
        return true;
      });
    };
    const auto state = [&] {
      return OnGui([&] {
        return Weight().toStdString() + ", " + Work()->workTitleLeftValue().toStdString() + ", " +
               Work()->getCoachingText().toStdString() + ", right key " +
               std::to_string(Work()->weighingActionButtonRKeyId()) + " state " +
               std::to_string(Work()->weighingActionButtonRState());
      });
    };
    const auto okOpen = [] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Confirm &&
             Work()->weighingActionButtonRState() == K::State_AE && Work()->getStableStatus();
    };
    ASSERT_TRUE(WaitUntil([] { return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start; })) << state();
    press(K::QML_KeyEvent_E_Start);
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("1/3 - Preparation"); }))
        << state();
    // The module tares only a load: the holder of the sample, 5 g, stands on the pan.
    ASSERT_TRUE(Load(5.0));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == QLatin1String("5.00") && okOpen(); })) << state();
    press(K::QML_KeyEvent_E_Confirm);  // tare
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("2/3 - Weight in air"); }))
        << state();
    ASSERT_TRUE(Load(15.0));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == QLatin1String("10.00") && okOpen(); })) << state();
    std::promise<QString> written;
    OnGui([&] {
      HMI::GUI_StartLiveShot(engine, {27, QString(), QString(), shot, 30000},
                             [&](bool ok, const QString& reason) { written.set_value(ok ? QString() : reason); });
      return true;
    });
    EXPECT_EQ(written.get_future().get().toStdString(), "");
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return Work()->workTitleLeftValue() == QLatin1String("3/3 - Weight in liquid"); }))
        << state();
    ASSERT_TRUE(Load(13.75));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == QLatin1String("8.75") && okOpen(); })) << state();
    press(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 434; }, 30s)) << "no page 434: " << state();
    density = OnGui([] {
      BalanceBusiness::BALSingleSampleResult result{};
      if (!BalanceInterface::IMP_BalanceAccess_C::Instance()->GetSingleSampleResult(result)) return std::string();
      BalanceBusiness::ADP_DensitySamples_ST sample{};
      std::memcpy(&sample, result.bytes, sizeof sample);
      return std::string(sample.density, strnlen(sample.density, sizeof sample.density));
    });
  });
  EXPECT_EQ(density, "7.9772 g/cm3");
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// User management on, and a user of the quality manager's group, which may configure
// applications but not adjust, logged in; then the work screen as after a login.
void LogInWithoutTheAdjustmentRight() {
  using namespace BalanceBusiness;
  auto* owner = UTL_DataOwner_C::Instance();
  auto general = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)owner->GetUserData(60027, *general, length);
  general->bytes[13] = 1;
  ASSERT_EQ(owner->SetUserData(60027, general.get()), 1);
  auto* users = HMI::GUI_UserManagement_C::Instance();
  auto list = std::make_unique<CFG_UserList_ST>();
  ASSERT_TRUE(users->getUserListData(*list));
  uint8_t* user = list->users[1];
  std::memset(user, 0, 432);
  user[0] = 1;  // active, no password
  std::memcpy(user + 2, "quality", 7);
  const uint32_t group = 2;
  std::memcpy(user + 332, &group, 4);
  ASSERT_TRUE(users->setUserListData(*list));
  ASSERT_TRUE(users->setCurrentUser("quality"));
  ASSERT_FALSE(users->canRunAdjustments());
  // The login page (224), then the work screen anew, as after a login.
  HMI::GUI_ScreenManager_C::Instance()->showScreen(224, false);
  HMI::GUI_ScreenManager_C::Instance()->showScreen(24, false);
}

TEST_F(WorkScreen, AUserWithoutTheAdjustmentRightIsOfferedNoAdjustment) {
  using K = HMI::GUI_QMLDefinitions_C;
  const auto adjusts = [] {
    const QList<int> keys = CenterKeys();
    return keys.contains(K::QML_KeyEvent_E_QuickAdjustmentInternal) ||
           keys.contains(K::QML_KeyEvent_E_QuickAdjustmentExternal);
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(Load(20.0));
    ASSERT_TRUE(WaitUntil([&] { return Weight() == "20.00" && adjusts(); })) << "no adjustment offered at first";
    OnGui([] {
      LogInWithoutTheAdjustmentRight();
      return true;
    });
    ASSERT_TRUE(Load(60.0));
    EXPECT_TRUE(WaitUntil([&] { return Weight() == "60.00" && Work()->getStableStatus() && !adjusts(); }))
        << "centre keys still offer the adjustment; " << OnGui([] {
             auto* users = HMI::GUI_UserManagement_C::Instance();
             std::string name;
             const bool in = users->getCurrentUser(name);
             return std::string("management ") + (users->isActived() ? "on" : "off") + ", user " +
                    (in ? name : "none") + ", adjust " + (users->canRunAdjustments() ? "yes" : "no");
           });
  });
}

// The internal adjustment from its work page: Start runs the simulator's steps with the
// screen's coaching through to the result page, the running page's picture kept.
TEST_F(WorkScreen, StartOnTheInternalAdjustmentPageRunsToItsResult) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/internal-adjustment-running.png");
  QFile::remove(shot);
  const QString ongoing = QStringLiteral("Adjustment ongoing, please wait...");
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    ASSERT_TRUE(OpenInternalAdjustment());
    EXPECT_EQ(StartAndShoot(engine, 39, ongoing, shot).toStdString(), "");
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 156; }, 120s))
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
  });
  EXPECT_TRUE(seen.pages.contains(39));
  EXPECT_TRUE(seen.coachingTexts.contains(ongoing)) << seen.coachingTexts.join(" | ").toStdString();
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(39) + 1), 156) << "the result follows the adjustment page";
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// A failed internal adjustment that blocks on failure under user management: the module
// ends the adjustment step in error, the result page finishes onto the block page, where
// Home does nothing and Confirm blocks the balance with the reason the adjustment stored.
TEST_F(WorkScreen, AFailedInternalAdjustmentBlocksTheBalanceFromItsBlockPage) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine& engine) {
    (void)engine;
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    // No as-found or as-left test, block on failure; a user with every right logged in.
    ASSERT_TRUE(StoreInternalAdjustment({{152, 0}, {153, 0}, {188, 1}}));
    ASSERT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(true, {})); }));
    // The adjustment step ends with abort code 4: an error.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_outcome", R"("proc": 8, "mode": "abort", "code": 4, "times": 1)")));
    ASSERT_TRUE(OpenInternalAdjustment());
    ASSERT_TRUE(StartInternalAdjustmentToItsResult())
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
    // No retry after a failure that blocks: the printer alone, or nothing.
    EXPECT_TRUE(OnGui([] {
      auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
      const int center = data->GetActionBarCenterTypeChanged();
      return center == K::QML_ActionBarCenter_E_NoneIconCenter ||
             (center == K::QML_ActionBarCenter_E_OneIconCenter &&
              data->ActionBarOneCenterIconSource().endsWith(QStringLiteral("printer_action_center_1")));
    }));
    // Finish: the block page.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 459; }, 30s)) << "no block page";
    EXPECT_EQ(BalanceBusiness::SYS_System_C::GetBlockBalanceReason(), 2u) << "stored by the adjustment";
    // Home leaves nothing and blocks nothing.
    EXPECT_TRUE(OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
      QCoreApplication::processEvents();
      return HMI::GUI_CurrentPage() == 459;
    }));
    auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
    EXPECT_NE(OnGui([balance] { return balance->GetCurrentBalanceState(); }), BalanceBusiness::SYS_STATE_BLOCK);
    // Confirm blocks the balance.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    EXPECT_TRUE(WaitUntil([balance] { return balance->GetCurrentBalanceState() == BalanceBusiness::SYS_STATE_BLOCK; }))
        << "the balance is not blocked";
  });
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(156) + 1), 459) << "the block page follows the result";
}

// The sensitivity test from its work page with one catalogue test weight of 200 g: the
// page asks for the weight, tests it, asks for the empty pan and shows the result page;
// the picture of the page asking for the weight is kept.
TEST_F(WorkScreen, AOnePointSensitivityTestRunsFromItsPageToItsResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/sensitivity-test-place-weight.png");
  QFile::remove(shot);
  const QString place = QStringLiteral("Place test weight");
  const QString ongoing = QStringLiteral("Test ongoing, please wait...");
  const QString emptyPan = QStringLiteral("Empty weighing pan to show result");
  // The pan counts as empty from a signal of -1 g to a gross of 1 g.
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 370, "hex": "000080bf0000803f"}])")));
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    // The catalogue's only weight, single, of no class as the test point asks, calibrated
    // until 2200.
    auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    BalanceBusiness::CFG_Test_Weight_ST weight{};
    weight.isUsed = 1;
    weight.isSingle = 1;
    std::snprintf(weight.weightName, sizeof weight.weightName, "%s", "W200");
    std::snprintf(weight.nominal, sizeof weight.nominal, "%s", "200.0000");
    weight.calibrationDate = Utilities::SYS_Date_ST{1, 1, 2200};
    weight.calibrationDateOn = 1;
    std::memcpy(entry->bytes, &weight, sizeof weight);
    ASSERT_EQ(store->UpdateArrayUserData(60031, 0, entry.get()), 1);
    for (uint16_t index = 1; index < 10; ++index) {
      std::memset(entry->bytes, 0, sizeof entry->bytes);
      entry->bytes[0] = static_cast<uint8_t>(index);  // the entry's own place, unused
      ASSERT_EQ(store->UpdateArrayUserData(60031, index, entry.get()), 1);
    }
    auto item = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)store->GetUserData(61113, *item, length);  // the defaults when new
    BalanceBusiness::CFG_SensitivityTest_Setting_ST settings{};
    std::memcpy(&settings, item->bytes, sizeof settings);
    settings.testPoint1 = {};
    std::snprintf(settings.testPoint1.nominal, sizeof settings.testPoint1.nominal, "%s", "200.0000");
    std::snprintf(settings.testPoint1.warningLimit, sizeof settings.testPoint1.warningLimit, "%s", "0.05");
    std::snprintf(settings.testPoint1.controlLimit, sizeof settings.testPoint1.controlLimit, "%s", "0.1");
    settings.testPoint2On = 0;
    settings.tareContainerOn = 0;
    std::memcpy(item->bytes, &settings, sizeof settings);
    ASSERT_EQ(store->SetUserData(61113, item.get()), 1);
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance->ActiveApplication(BalanceBusiness::APP_TYPE_SENSITIVITY_TEST);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 35; }, 60s)) << "page 35 never came";
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable() &&
             (Work()->weighingActionButtonC1Text() == "W200" || Work()->weighingActionButtonC2Text() == "W200");
    })) << "no active Start with the weight; centre buttons "
        << OnGui([] {
             return (Work()->weighingActionButtonC1Text() + " " + Work()->weighingActionButtonC2Text()).toStdString();
           });
    EXPECT_EQ(StartAndShoot(engine, 35, place, shot).toStdString(), "");
    ASSERT_TRUE(Load(200.0));
    ASSERT_TRUE(WaitUntil([&] { return Work()->getCoachingText() == emptyPan; }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(0.0));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 116; }, 60s))
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
  });
  EXPECT_TRUE(seen.coachingTexts.contains(ongoing)) << seen.coachingTexts.join(" | ").toStdString();
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(35) + 1), 116) << "the result follows the test page";
  EXPECT_FALSE(QImage(shot).isNull()) << shot.toStdString();
}

// A sensitivity test that fails while a failed test blocks the balance under user
// management: its result page offers no retry and finishes onto the retry page 456,
// whose block key blocks the balance with the reason the test stored.
TEST_F(WorkScreen, AFailedSensitivityTestBlocksTheBalanceFromItsRetryPage) {
  using K = HMI::GUI_QMLDefinitions_C;
  const QString emptyPan = QStringLiteral("Empty weighing pan to show result");
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 370, "hex": "000080bf0000803f"}])")));
  Run([&](QQmlApplicationEngine& engine) {
    (void)engine;
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
    auto entry = std::make_unique<BalanceBusiness::BALArrayTypes>();
    BalanceBusiness::CFG_Test_Weight_ST weight{};
    weight.isUsed = 1;
    weight.isSingle = 1;
    std::snprintf(weight.weightName, sizeof weight.weightName, "%s", "W200");
    std::snprintf(weight.nominal, sizeof weight.nominal, "%s", "200.0000");
    weight.calibrationDate = Utilities::SYS_Date_ST{1, 1, 2200};
    weight.calibrationDateOn = 1;
    std::memcpy(entry->bytes, &weight, sizeof weight);
    ASSERT_EQ(store->UpdateArrayUserData(60031, 0, entry.get()), 1);
    for (uint16_t index = 1; index < 10; ++index) {
      std::memset(entry->bytes, 0, sizeof entry->bytes);
      entry->bytes[0] = static_cast<uint8_t>(index);
      ASSERT_EQ(store->UpdateArrayUserData(60031, index, entry.get()), 1);
    }
    auto item = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)store->GetUserData(61113, *item, length);
    BalanceBusiness::CFG_SensitivityTest_Setting_ST settings{};
    std::memcpy(&settings, item->bytes, sizeof settings);
    settings.testPoint1 = {};
    std::snprintf(settings.testPoint1.nominal, sizeof settings.testPoint1.nominal, "%s", "200.0000");
    std::snprintf(settings.testPoint1.warningLimit, sizeof settings.testPoint1.warningLimit, "%s", "0.05");
    std::snprintf(settings.testPoint1.controlLimit, sizeof settings.testPoint1.controlLimit, "%s", "0.1");
    settings.testPoint2On = 0;
    settings.tareContainerOn = 0;
    settings.failureHandling = {1, 0};  // block the balance, no retry
    std::memcpy(item->bytes, &settings, sizeof settings);
    ASSERT_EQ(store->SetUserData(61113, item.get()), 1);
    ASSERT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(true, {})); }));
    OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance->ActiveApplication(BalanceBusiness::APP_TYPE_SENSITIVITY_TEST);
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 35; }, 60s)) << "page 35 never came";
    ASSERT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonRKeyId() == K::QML_KeyEvent_E_Start &&
             Work()->weighingActionButtonRMouseAreaEnable();
    })) << "no active Start";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Start);
      return true;
    });
    // 201 g on a 200 g point: 1 g off, beyond the control limit of 0.1 %.
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == QStringLiteral("Place test weight"); }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(201.0));
    ASSERT_TRUE(WaitUntil([&] { return Work()->getCoachingText() == emptyPan; }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(0.0));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 116; }, 60s))
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
    EXPECT_TRUE(OnGui([] {
      auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
      const int center = data->GetActionBarCenterTypeChanged();
      return center == K::QML_ActionBarCenter_E_NoneIconCenter ||
             (center == K::QML_ActionBarCenter_E_OneIconCenter &&
              data->ActionBarOneCenterIconSource().endsWith(QStringLiteral("printer_action_center_1")));
    })) << "no retry after a failure that blocks";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 456; }, 30s)) << "no retry page";
    const uint32_t reason = BalanceBusiness::SYS_System_C::GetBlockBalanceReason();
    EXPECT_NE(reason, 0u) << "stored by the test";
    auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
    EXPECT_TRUE(OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
      QCoreApplication::processEvents();
      return HMI::GUI_CurrentPage() == 456;
    })) << "Home leaves the retry page";
    EXPECT_NE(OnGui([balance] { return balance->GetCurrentBalanceState(); }), BalanceBusiness::SYS_STATE_BLOCK);
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_ActionBarCenter1);
      return true;
    });
    EXPECT_TRUE(WaitUntil([balance] { return balance->GetCurrentBalanceState() == BalanceBusiness::SYS_STATE_BLOCK; }))
        << "the balance is not blocked";
    auto block = std::make_unique<BalanceBusiness::BALTypes>();
    (void)store->GetUserData(50224, *block, length);
    uint32_t stored = 0;
    std::memcpy(&stored, block->bytes + 4, sizeof stored);
    EXPECT_EQ(stored, reason) << "blocked with the test's reason";
  });
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(116) + 1), 456) << "the retry page follows the result";
}

// The first line of the host's reply to line, connected once the program serves the port.
std::string AskHost(kvel_test::LineClient& host, uint16_t port, bool& connected, const std::string& line) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (!connected && std::chrono::steady_clock::now() < end) {
    connected = host.Connect(port);
    if (!connected) std::this_thread::sleep_for(100ms);
  }
  const auto lines = host.Command(line);
  return lines.empty() ? std::string() : lines.front();
}

// A host on the KVEL port: the balance set up for it before the program starts.
class HostStarted : public WorkScreen {
 protected:
  void SetUp() override {
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    // A module that adjusts with its built-in weight (up to 50 g of preload) and with
    // external weights of 0.5 g to 220 g (capability bits 0 and 1).
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 344, "hex": "0300"},)"
                                                      R"( {"ident": 943, "hex": "00004842"},)"
                                                      R"( {"ident": 324, "hex": "0000003f00005c43"}])")));
    port = FreePort();
    ASSERT_NE(port, 0);
    SeedHostService(port);
  }
  std::string Ask(const std::string& line) { return AskHost(host, port, connected, line); }
  uint16_t port{0};
  bool connected{false};
  kvel_test::LineClient host;
};

// The host starts the external adjustment: its page asks for the test weight, which the
// simulator weighs; the host gets the answer and its application comes back.
TEST_F(HostStarted, AnExternalAdjustmentAsksForTheWeightOnItsPageAndAnswersTheHost) {
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    EXPECT_EQ(Ask("C0 0 1"), "C0 A");
    EXPECT_EQ(Ask("M19 200.0000 g"), "M19 A");
    host.Send("C2");
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 41; }, 60s)) << "page 41 never came";
    ASSERT_TRUE(WaitUntil([] { return Work()->getCoachingText() == "Place test weight"; }, 60s))
        << seen.coachingTexts.join(" | ").toStdString();
    ASSERT_TRUE(Load(200.0));
    // The host has its answer; the business layer goes back to the host's application
    // without a finished state, so no result page comes.
    std::string reply;
    while (reply.empty() || reply == "C2 B") {
      if (!host.Line(reply, 60s)) break;
    }
    EXPECT_EQ(reply, "C2 A");
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 60s)) << "not back on the work page";
  });
  EXPECT_EQ(seen.pages.value(seen.pages.indexOf(41) + 1), 24) << "the host's application follows";
}

// The host starts the internal adjustment while the weighing page is open: the
// overlay covers the page with the adjustment's coaching while the module adjusts. A
// host-started run ends without a result state in the business layer, so the overlay
// hides over the same work page and the host gets the answer.
TEST_F(HostStarted, AnInternalAdjustmentOverTheWorkPageShowsTheOverlayUntilTheHostIsAnswered) {
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    EXPECT_EQ(Ask("C0 0 0"), "C0 A");
    host.Send("C3");
    std::string reply;
    ASSERT_TRUE(host.Line(reply, 30s));
    EXPECT_EQ(reply, "C3 B");
    ASSERT_TRUE(host.Line(reply, 120s)) << "no answer; overlay changes "
                                        << OnGui([this] { return seen.overlay.size(); });
    EXPECT_EQ(reply, "C3 A");
    EXPECT_TRUE(WaitUntil([this] { return seen.overlay.size() == 2; }, 30s));
    EXPECT_EQ(OnGui([] { return HMI::GUI_CurrentPage(); }), 24);
  });
  EXPECT_EQ(seen.overlay, (QList<bool>{true, false})) << "shown once while the module adjusted";
  EXPECT_TRUE(seen.overlayCoachingTexts.contains("Adjustment ongoing, please wait..."))
      << seen.overlayCoachingTexts.join(" | ").toStdString();
  EXPECT_EQ(seen.pages.mid(seen.pages.indexOf(24)), QList<int>{24}) << "the work page stays below the overlay";
}

// The target and tolerance editors against the simulator with a host on the KVEL port:
// check weighing's page 436 below its settings, basic weighing's page 62 from its work
// screen's shortcut.
class TargetTolerancePages : public HostStarted {
 protected:
  // Keys, tabs and switches as the number keyboard page hands them over.
  template <typename F>
  static void Gui(F fn) {
    OnGui([&fn] {
      fn(HMI::SCR_KeyboardDataHandler_C::Instance());
      return true;
    });
  }
  static void Type(const std::string& text) {
    Gui([&text](auto* keys) {
      for (char c : text) keys->onKeyBoardNumberKeyPressed(c);
    });
  }
  static void InputBar(int key) {
    Gui([key](auto* keys) { keys->onInputBarKeyPressed(key); });
  }
  static void Tab(int tab) {
    Gui([tab](auto* keys) { keys->numberKeyboardtabItemClicked(tab); });
  }
  static void Switch(bool on) {
    Gui([on](auto*) { HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(on); });
  }
  static bool At(int page) {
    return WaitUntil([page] { return HMI::GUI_CurrentPage() == page; });
  }
  // Page 435 opened from the work screen, then 436 from its Main tab; on it the target
  // 100 g and the symmetric tolerance 5 %.
  testing::AssertionResult EditOn436() {
    using K = HMI::GUI_QMLDefinitions_C;
    Key(K::QML_KeyEvent_E_ContextualSetting);
    if (!At(435)) return testing::AssertionFailure() << "page 435 did not come";
    OnGui([] {
      auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
      data->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
      data->contentItemClicked(1);
      return true;
    });
    if (!At(436)) return testing::AssertionFailure() << "page 436 did not come";
    InputBar(2);
    Type("100");
    Tab(K::QML_KeyEvent_E_Regular_Tab2);
    Switch(true);
    InputBar(0);  // stored in weight: to percent
    Type("5");
    return testing::AssertionSuccess();
  }
};

TEST_F(TargetTolerancePages, CheckWeighingTakesTheTargetAndToleranceOfItsEditor) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<std::string> reply;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(StartCheckWeighing([](auto& tt) {
      tt.targetWeightOn = true;
      tt.targetWeight = 50.0;
      tt.toleranceSymmetric = false;
      tt.toleranceInPercent = false;
      tt.toleranceUpperOn = tt.toleranceLowOn = true;
      tt.toleranceUpper = tt.toleranceLow = 2.0;
    })) << "page 26 never came";
    ASSERT_TRUE(EditOn436());
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(At(435)) << "Confirm on 436 did not return to 435";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(At(26)) << "Confirm on 435 did not save";
    Ask("A10");  // connects
    reply = host.Command("A10");
    EXPECT_EQ(Shows(96.0, "Value in tolerance", K::StatusIconType_E_CheckWeighing_Value_In_Tolerance), "");
    EXPECT_EQ(Shows(110.0, "Value above tolerance", K::StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance), "");
  });
  ASSERT_EQ(reply.size(), 3u) << testing::PrintToString(reply);
  EXPECT_EQ(reply[0], "A10 B 0 100.00 g");
  EXPECT_EQ(reply[1], "A10 B 1 5.0 %");
  EXPECT_EQ(reply[2], "A10 A 2 5.0 %");
}

TEST_F(TargetTolerancePages, EditsCancelledOnTheCheckWeighingEditorLeaveItsRecordAsItWas) {
  std::vector<uint8_t> before;
  std::vector<uint8_t> after;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(StartCheckWeighing([](auto& tt) {
      tt.targetWeightOn = true;
      tt.targetWeight = 50.0;
      tt.toleranceSymmetric = false;
    })) << "page 26 never came";
    before = Record(61100);
    ASSERT_TRUE(EditOn436());
    // The X of each level, answered "Discard changes" where it asks.
    for (int page : {435, 26}) {
      EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
      EXPECT_TRUE(At(page)) << "the discard did not return to " << page;
    }
    after = Record(61100);
  });
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(after, before);
}

TEST_F(TargetTolerancePages, TheShortcutPageOfBasicWeighingAppliesAtOnce) {
  using K = HMI::GUI_QMLDefinitions_C;
  QString shown;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    Key(K::QML_KeyEvent_E_TargetTol_ShortCut);
    ASSERT_TRUE(At(62)) << "page 62 did not come";
    if (!OnGui([] { return HMI::SCR_RegularScreenDataHandler_C::Instance()->GetContentOnoffChanged(); })) Switch(true);
    InputBar(2);
    Type("50");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(At(24)) << "Confirm on 62 did not save";
    EXPECT_TRUE(WaitUntil([] { return Work()->targetWeightOn() && Work()->targetWeight().contains("50"); }));
    shown = OnGui([] { return Work()->targetWeight(); });
  });
  EXPECT_TRUE(shown.contains(QStringLiteral("50"))) << shown.toStdString();
}

// The settings tree's root from the balance menu on the seeded balance: the communication
// switch, read once the business layer has started, gives the four tabs; the Services
// tab shows the host services with its title, and Back returns to the menu.
TEST_F(WorkScreen, TheBalanceMenuOpensTheGeneralSettingsWithItsFourTabs) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    EXPECT_TRUE(OnGui([] { return HMI::SCR_QuickSettingsDataHandler_C::Instance()->generalCommunicationIsActive(); }));
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(171, true);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 171; }, 30s)) << "no balance menu";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_MainSetting);
      return true;
    });
    auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 30s)) << "no general settings";
    EXPECT_TRUE(WaitUntil([data] { return data->tabItemNumber() == 4; }, 30s)) << "not four tabs";
    OnGui([data] {
      data->tabItemClicked(K::QML_KeyEvent_E_Regular_Tab4);
      return true;
    });
    EXPECT_TRUE(WaitUntil([data] { return data->contentTitleMainText() == QStringLiteral("Settings - Services"); }))
        << OnGui([data] { return data->contentTitleMainText().toStdString(); });
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Back);
      return true;
    });
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 171; }, 30s)) << "Back did not return to the menu";
  });
}

// The date and time pages of the real program, with timedated played on the test bus
// behind the network-time service: a date changed on page 291 and confirmed on page 290
// is set through timedated, with one activity-log row of the old and the new clock, and
// page 172 returns. TZ is a POSIX rule, so no time-zone database is needed.
class DateTimeWorkScreen : public WorkScreen {
 protected:
  void SetUp() override {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    // After the sandbox: the service keeps its configuration below its root.
    timedated = TimeTest::startTimedated(bus);
    timeService = std::make_unique<TimeTest::InProcessTimeService>(bus);
  }
  void TearDown() override {
    timeService.reset();
    timedated.reset();
    ::unsetenv("TZ");
    ::tzset();
  }
  static std::vector<BalanceBusiness::CFG_Activitylog_ST> DateTimeRows() {
    std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
    (void)BalanceBusiness::UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list,
                                                                             BalanceBusiness::CFG_HISTORY_ACTIVITY);
    std::vector<BalanceBusiness::CFG_Activitylog_ST> rows;
    for (const auto& entry : list)
      if (entry.activity.type == 4 && entry.activity.action == 3) rows.push_back(entry.activity);
    return rows;
  }

  std::unique_ptr<TestSupport::DbusMock> timedated;
  std::unique_ptr<TimeTest::InProcessTimeService> timeService;
};

TEST_F(DateTimeWorkScreen, ADateChangedOnItsPageIsSetThroughTimedatedAndLoggedOnce) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    const size_t rowsBefore = OnGui([] { return DateTimeRows().size(); });
    OnGui([] {
      auto* screens = HMI::GUI_ScreenManager_C::Instance();
      screens->showScreen(171, true);
      screens->showScreen(172, true);
      screens->showScreen(290, true);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 290; })) << "no date, time and language list";
    auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
    OnGui([data] {
      data->contentItemClicked(0);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 291; })) << "the Date row opened no date page";
    // One year on, or back from the last year offered; the year column follows the format.
    const Utilities::SYS_Date_ST picked = OnGui([] {
      auto* page = dynamic_cast<HMI::SCR_SettingsDatePresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (page == nullptr) return Utilities::SYS_Date_ST{};
      const int format = static_cast<int>(page->picker().getDateFormat());
      const auto column = format >= 4 ? K::QML_PickerIndex_E_1 : K::QML_PickerIndex_E_3;
      const bool last = page->picker().getYearValue() >= 2037;
      page->handlePickerKeyClicked(column, last ? K::QML_PickerKey_E_Decrease : K::QML_PickerKey_E_Increase);
      return Utilities::SYS_Date_ST{page->picker().getDayValue(), page->picker().getMonthValue(),
                                    page->picker().getYearValue()};
    });
    ASSERT_NE(picked.year, 0) << "page 291 is not the date page";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 290; })) << "Confirm did not return to the list";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 60s)) << "the busy page did not end";
    EXPECT_EQ(timedated->calls("SetTime").size(), 1U);
    const auto rows = OnGui([] { return DateTimeRows(); });
    ASSERT_EQ(rows.size(), rowsBefore + 1);
    Utilities::SYS_Clock_ST before{};
    Utilities::SYS_Clock_ST after{};
    std::memcpy(&before, rows.back().oldValue, sizeof before);
    std::memcpy(&after, rows.back().newValue, sizeof after);
    EXPECT_EQ(after.date.year, picked.year);
    EXPECT_EQ(after.date.month, picked.month);
    EXPECT_EQ(after.date.day, picked.day);
    EXPECT_NE(before.date.year, after.date.year);
  });
}

// A balance whose agreement is still to be accepted: the agreement page, whose OK
// accepts it, and then the work screen.
class NewBalance : public WorkScreen {
 protected:
  void SetUp() override {
    agreementAccepted = false;
    WorkScreen::SetUp();
  }
};

// A tap at the middle of the named item of the window.
void Tap(QQmlApplicationEngine& engine, const QString& name) {
  OnGui([&] {
    QQuickWindow* window = HMI::GUI_ProgramWindow(engine);
    const QQuickItem* item = FindItem(window->contentItem(), name);
    if (item != nullptr)
      QTest::mouseClick(window, Qt::LeftButton, {},
                        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
  });
}

bool Shown(QQmlApplicationEngine& engine, const QString& name) {
  return WaitUntil([&] {
    const QQuickItem* item = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), name);
    return item != nullptr && item->isVisible();
  });
}

// The first byte of a user data item, read on the GUI thread.
int StoredByte(uint16_t id) {
  return OnGui([id] {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    if (BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *value, length) != 1) return -1;
    return static_cast<int>(value->bytes[0]);
  });
}

TEST_F(NewBalance, TheAgreementIsAcceptedWithTheItemAndOkAndTheWorkScreenFollows) {
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/eula-4-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 4; }, 120s)) << "page 4 never came";
    ASSERT_TRUE(Shown(engine, "eulaAccept"));
    EXPECT_EQ(StoredByte(60127), 0);
    // OK stays closed until the item is selected.
    EXPECT_FALSE(OnGui([] { return Work()->weighingActionButtonRMouseAreaEnable(); }));
    Tap(engine, "eulaAccept");
    ASSERT_TRUE(Shown(engine, "actionButtonR")) << "OK did not open";
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
    Tap(engine, "actionButtonR");
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; })) << "no work screen after OK";
    EXPECT_EQ(StoredByte(60127), 1);
  });
  EXPECT_TRUE(seen.pages.contains(4));
}

// The weighing module in production (1) or service mode (2) from its start.
class ModeBalance : public WorkScreen {
 protected:
  void Mode(int mode) {
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_opmode", "\"m\": " + std::to_string(mode))));
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_temperature", R"("c": 23.46)")));
  }
  // On the GUI thread.
  static QString Title(bool left) { return left ? Work()->workTitleLeftValue() : Work()->workTitleRightValue(); }
  static std::string TitleText(bool left) {
    return OnGui([left] { return Title(left); }).toStdString();
  }
};

TEST_F(ModeBalance, ProductionModeShowsTheDeadLoadAndTheCellTemperature) {
  Mode(1);
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/production-38-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 38; }, 120s)) << "page 38 never came";
    EXPECT_TRUE(WaitUntil([] { return Title(false) == QStringLiteral("23.5 °C"); })) << TitleText(false);
    EXPECT_TRUE(WaitUntil([] { return Title(true).endsWith(QStringLiteral(" g")); })) << TitleText(true);
    EXPECT_EQ(OnGui([] { return Work()->workTitleLeftLabel(); }), QStringLiteral("dead load"));
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
  });
}

TEST_F(ModeBalance, ServiceModeOffersLeavingIt) {
  Mode(2);
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/service-45-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 45; }, 120s)) << "page 45 never came";
    EXPECT_TRUE(WaitUntil([] {
      return Work()->weighingActionButtonC1Text() == QStringLiteral("Exit service mode") &&
             Work()->weighingActionButtonC1KeyId() == HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ServiceModeExit;
    }));
    EXPECT_TRUE(WaitUntil([] { return Title(false) == QStringLiteral("23.5 °C"); })) << TitleText(false);
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
  });
}

// Service self-tests that a host starts over the KVEL port in service mode, walked
// through their pages as an operator would, the host told of each step.
class HostSelfTests : public ModeBalance {
 protected:
  void SetUp() override {
    ModeBalance::SetUp();
    if (HasFatalFailure()) return;
    Mode(2);
    port = FreePort();
    ASSERT_NE(port, 0);
    SeedHostService(port);
  }
  // Connects once and sends the line; true once connected.
  bool Send(const std::string& line) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!connected && std::chrono::steady_clock::now() < end) {
      connected = host.Connect(port);
      if (!connected) std::this_thread::sleep_for(100ms);
    }
    if (connected) host.Send(line);
    return connected;
  }
  // The self-test commands opened on the host's connection with the service access
  // code, as a service tool does; the reply.
  std::string OpenTests() {
    if (!Send("XU0000 " + SecurityCore::CMD_GetServiceAccessCode(SecurityCore::CMD_GROUP_XU))) return "not connected";
    return Reply();
  }
  // Sends the test's command until the balance takes it (no reply at once): a procedure
  // of the start-up (the initial zero) refuses it for a while. Empty, or the refusal.
  std::string Request(const std::string& code) {
    std::string refusal = "not connected";
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
      if (!Send(code)) return refusal;
      std::string line;
      if (!host.Line(line, 2s)) return {};
      refusal = line;
      std::this_thread::sleep_for(1s);
    }
    return refusal;
  }
  std::string Reply(std::chrono::seconds limit = 30s) {
    std::string line;
    return host.Line(line, limit) ? line : std::string("(no reply)");
  }
  static testing::AssertionResult OnPage(int page, std::chrono::seconds limit = 30s) {
    if (WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "page " << OnGui([] { return HMI::GUI_CurrentPage(); }) << " instead of "
                                       << page;
  }
  // A row of the list page chosen, as a tap on it.
  static void Choose(int row) {
    OnGui([row] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(row);
      return true;
    });
  }
  // On the GUI thread.
  static unsigned VolumeHere() {
    unsigned volume = 99;
    auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
    return settings->GetBeepsVolume(volume) ? volume : 99u;
  }
  static unsigned Volume() {
    return OnGui([] { return VolumeHere(); });
  }
  static bool Shoot(QQmlApplicationEngine& engine, const char* name) {
    const std::string artefacts = BELSORA_TEST_ARTEFACTS;
    std::filesystem::create_directories(artefacts);
    const QString shot = QString::fromStdString(artefacts + "/" + name);
    return OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); });
  }

  uint16_t port{0};
  bool connected{false};
  kvel_test::LineClient host;
};

// The sound test: its introduction, Start told to the host, the volumes stepped by the
// test page's timer, "Report as failed" told to the host, and the volume as before.
TEST_F(HostSelfTests, TheSoundTestReportedAsFailedLeavesTheVolumeAsBefore) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::string started;
  std::string reported;
  unsigned before = 0;
  unsigned after = 0;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(OnPage(45, 120s));
    // A volume the test does not end on.
    ASSERT_TRUE(OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface()->SetBeepsVolume(1);
    }));
    before = Volume();
    ASSERT_EQ(OpenTests(), "XU0000 A");
    ASSERT_EQ(Request("XU0017"), "");
    ASSERT_TRUE(OnPage(46));
    EXPECT_TRUE(Shoot(engine, "service-test-46-sound-live.png"));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    started = Reply();
    ASSERT_TRUE(OnPage(47));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 47 || VolumeHere() >= 2; }, 10s));
    EXPECT_TRUE(Shoot(engine, "service-test-47-sound-live.png"));
    // Three volumes a second apart, then the result page.
    ASSERT_TRUE(OnPage(48, 30s));
    Choose(1);
    Key(K::QML_KeyEvent_E_GreenFinish);
    reported = Reply();
    ASSERT_TRUE(OnPage(45));
    after = Volume();
  });
  EXPECT_EQ(started, "XU0017 B");
  EXPECT_EQ(reported, "XU0017 E 2");
  EXPECT_EQ(before, 1u);
  EXPECT_EQ(after, before);
  const QList<int> walked = seen.pages.mid(seen.pages.indexOf(46) - 1);
  EXPECT_EQ(walked, (QList<int>{45, 46, 47, 48, 45})) << testing::PrintToString(seen.pages);
}

// The touch test and, reported passed, the display test after it: the touch test's pages
// (50, 51, 52), then the display test's (46, 49 with its five frames, 48).
TEST_F(HostSelfTests, TheTouchTestPassedLeadsThroughTheDisplayTestToItsResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::string started;
  std::string reported;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(OnPage(45, 120s));
    ASSERT_EQ(OpenTests(), "XU0000 A");
    ASSERT_EQ(Request("XU0015"), "");
    ASSERT_TRUE(OnPage(50));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    started = Reply();
    ASSERT_TRUE(OnPage(51));
    // The page's key after the fifth target.
    Key(K::QML_KeyEvent_E_Confirm);
    ASSERT_TRUE(OnPage(52));
    Choose(0);
    Key(K::QML_KeyEvent_E_Green_Next);
    ASSERT_TRUE(OnPage(46));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(49));
    EXPECT_TRUE(Shoot(engine, "service-test-49-display-live.png"));
    // The page ends the display test by itself after its five frames.
    ASSERT_TRUE(OnPage(48, 30s));
    EXPECT_TRUE(Shoot(engine, "service-test-48-display-live.png"));
    Choose(0);
    Key(K::QML_KeyEvent_E_GreenFinish);
    reported = Reply();
    ASSERT_TRUE(OnPage(45));
  });
  EXPECT_EQ(started, "XU0015 B");
  EXPECT_EQ(reported, "XU0015 A");
  const QList<int> walked = seen.pages.mid(seen.pages.indexOf(50) - 1);
  EXPECT_EQ(walked, (QList<int>{45, 50, 51, 52, 46, 49, 48, 45})) << testing::PrintToString(seen.pages);
}

// A printer is configured.
class Devices final : public BalanceBusiness::SYS_DevicePort_I {
 public:
  bool HasDeviceOfKind(uint32_t kind) override { return kind == 1; }
  bool findServiceSetting(uint32_t) override { return false; }
};

// The export file as ASCII text: UTF-16LE after its byte-order mark, empty before it is there.
std::string ExportText(const std::filesystem::path& path) {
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

TEST_F(GermanWorkScreen, ASamplesPrintoutLineAndCsvRowCarryPoints) {
  using namespace BalanceBusiness;
  std::string printout;
  std::string csv;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(Load(12.34));
    ASSERT_TRUE(PrinterTest::WaitFor(
        [] { return std::fabs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - 12.34) < 0.005; }, 30s))
        << "no stable 12.34 g";
    ASSERT_TRUE(WaitUntil([] { return Work()->getStableStatus(); }));
    // The publish key of the work screen, as its button sends it.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Publish);
      return true;
    });
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find(" g\r\n") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const auto files = PublishTest::CsvFiles();
          csv = files.empty() ? std::string() : ExportText(files[0]);
          return csv.find("\tg\t") != std::string::npos;  // the sample's row, through its unit
        },
        60s))
        << "no CSV row on the stick: " << testing::PrintToString(csv);
    Disconnect();
  });
  EXPECT_NE(printout.find("                 12.34 g\r\n"), std::string::npos) << testing::PrintToString(printout);
  EXPECT_EQ(printout.find(','), std::string::npos) << testing::PrintToString(printout);
  // Tab-separated: a comma anywhere is a number written the German way.
  EXPECT_NE(csv.find("\t12.34\tg\t"), std::string::npos) << testing::PrintToString(csv);
  EXPECT_EQ(csv.find(','), std::string::npos) << testing::PrintToString(csv);
}

// The publishing settings saved on their screens against the simulator, with the
// printer on a pseudo-terminal and the stick: the printout switched off on page 255 and
// the export file on on page 260, both confirmed on page 254, send the next sample only to
// the stick; the printout switched back on prints the one after.
TEST_F(GermanWorkScreen, ThePublishingSettingsSavedOnTheirScreensDecideWhereTheNextSampleGoes) {
  using namespace BalanceBusiness;
  using Definitions = HMI::GUI_QMLDefinitions_C;
  std::string csv;
  std::string connected;
  std::string beforePrint;
  std::string printout;
  std::vector<uint8_t> saved;
  const auto page = [](int expected) { return WaitUntil([expected] { return HMI::GUI_CurrentPage() == expected; }); };
  const auto item = [](int index) {
    OnGui([index] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(index);
      return true;
    });
  };
  const auto onOff = [](bool on) {
    OnGui([on] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(on);
      return true;
    });
  };
  const auto publish = [this](double grams) {
    if (!Load(grams)) return false;
    if (!PrinterTest::WaitFor(
            [grams] {
              return std::fabs(SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - grams) < 0.005;
            },
            30s))
      return false;
    if (!WaitUntil([] { return Work()->getStableStatus(); })) return false;
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(Definitions::QML_KeyEvent_E_Publish);
      return true;
    });
    return true;
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(page(24)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    // The export file off, so that the screens switch it on.
    PublishTest::EditSetting(60240, [](uint8_t* b) { b[1] = 0; });
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(254, true);
      return true;
    });
    ASSERT_TRUE(page(254));
    item(0);
    ASSERT_TRUE(page(255));
    onOff(false);
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(254));
    item(1);
    ASSERT_TRUE(page(260));
    onOff(true);
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(254));
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(24));
    saved = Record(60240);

    // The printer prints its title when it connects; nothing after that may come.
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("QUORBEL PRALDE") != std::string::npos; }, 30s));
    connected = peer->Bytes();
    ASSERT_TRUE(publish(12.34));
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const auto files = PublishTest::CsvFiles();
          csv = files.empty() ? std::string() : ExportText(files[0]);
          return csv.find("\tg\t") != std::string::npos;
        },
        60s))
        << "no CSV row on the stick: " << testing::PrintToString(csv);
    beforePrint = peer->Bytes();

    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(254, true);
      return true;
    });
    ASSERT_TRUE(page(254));
    item(0);
    ASSERT_TRUE(page(255));
    onOff(true);
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(254));
    Key(Definitions::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(page(24));
    ASSERT_TRUE(publish(23.45));
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find(" g\r\n") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    Disconnect();
  });
  ASSERT_GE(saved.size(), 2u);
  EXPECT_EQ(saved[0], 0) << "printout still on";
  EXPECT_EQ(saved[1], 1) << "export file still off";
  EXPECT_NE(csv.find("\t12.34\tg\t"), std::string::npos) << testing::PrintToString(csv);
  EXPECT_EQ(beforePrint, connected) << "the printer got the sample with the printout off";
  EXPECT_NE(printout.find("23.45 g\r\n"), std::string::npos) << testing::PrintToString(printout);
}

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

TEST_F(SettingsWorkScreen, TheSettingsOfBasicWeighingAreSavedPrintedAndDiscarded) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> before;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> afterDiscard;
  std::string printout;
  QString unit;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    before = Settings();

    ASSERT_EQ(Edit(), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; })) << "Confirm on 57 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; })) << "Confirm on 56 did not save";
    EXPECT_TRUE(WaitUntil([] { return Work()->getLastWeightUnit().trimmed() == QStringLiteral("mg"); }, 30s));
    unit = OnGui([] { return Work()->getLastWeightUnit().trimmed(); });
    saved = Settings();

    // The print icon of the unchanged settings.
    Key(K::QML_KeyEvent_E_ContextualSetting);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; }));
    Key(K::QML_KeyEvent_E_ActionBarCenter1);
    // Past the connect banner: the settings printout itself.
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("- Main unit") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    // The publishing page covers 56 until the printer is done.
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; }, 60s)) << "page " << HMI::GUI_CurrentPage();
    Key(K::QML_KeyEvent_E_Regular_Back);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }));

    // The same edits again, then dropped with the X of page 56 and its question's OK.
    const std::vector<uint8_t> kept = Settings();
    ASSERT_EQ(Edit(), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 56; }));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }));
    afterDiscard = Settings();
    EXPECT_EQ(afterDiscard, kept);
    Disconnect();
  });
  ASSERT_GT(saved.size(), 143u);
  EXPECT_EQ(before.at(143), 0) << "the series was on already";
  EXPECT_EQ(saved[143], 1) << "the series did not reach the store";
  EXPECT_EQ(unit.toStdString(), "mg");
  EXPECT_NE(printout.find("WEIGHING SETTINGS"), std::string::npos) << printout;
  EXPECT_NE(printout.find("- Main unit           mg"), std::string::npos) << printout;
}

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

TEST_F(AutomationWorkScreen, ThePresetTareKeySetsTheModulesTareAndApplyWithoutAChangeSendsItAgain) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Tare = HMI::SCR_PresetTarePresenter_C;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> afterApply;
  std::vector<uint8_t> afterRestricted;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    int mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72)) << "the preset tare key did not open page 72";
    // Each try from an empty entry, once the page is set up.
    EXPECT_TRUE(WaitUntil(SwitchedOnAtTenGrams))
        << "10 g was not taken, range "
        << OnGui([] { return Shown<Tare>() != nullptr ? Shown<Tare>()->rangeHint() : QString(); }).toStdString();
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 72 did not return to the work screen";
    EXPECT_TRUE(ProcedureSince(27, mark)) << "the module got no preset tare";
    ASSERT_TRUE(Load(50.0));
    EXPECT_TRUE(WaitUntil([] {
      return Weight() == "40.00" && Work()->getNetStatus() &&
             Work()->getDisplayedIconList().contains(K::StatusIconType_E_CalculatedValue);
    })) << Weight().toStdString();
    saved = Settings(61200);

    // Apply with nothing changed: the tare again, no setting written.
    mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Apply did not return to the work screen";
    EXPECT_TRUE(ProcedureSince(27, mark)) << "Apply sent no preset tare";
    afterApply = Settings(61200);

    // A user who may not configure applications: the page takes no edit.
    ASSERT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(true, {{93, 0}})); }));
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    ASSERT_TRUE(WaitUntil([] { return Shown<Tare>() != nullptr && !Shown<Tare>()->rangeHint().isEmpty(); }));
    EXPECT_TRUE(OnGui([] {
      auto* tare = Shown<Tare>();
      if (tare == nullptr || !tare->inhibited()) return false;
      tare->contentTitleOnOffSwitch(false);
      tare->inputBarKeyHandle(2);
      tare->numberKeyHandle(QLatin1Char('5'));
      return tare->text() == QStringLiteral("10");
    })) << "a restricted user's edit was taken";
    Key(K::QML_KeyEvent_E_Regular_Back);
    EXPECT_TRUE(OnPage(24));
    afterRestricted = Settings(61200);
    EXPECT_TRUE(OnGui([] { return static_cast<bool>(GuiTest::LogInTester(false, {})); }));
  });
  ASSERT_GT(saved.size(), 10u);
  EXPECT_EQ(saved[0], 1) << "the switch was not stored";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()) + 8, 2), "10");
  EXPECT_EQ(afterApply, saved);
  EXPECT_EQ(afterRestricted, saved);
}

// Preset tare 10 g switched on and then off on page 72: the net weight of a 100 g load
// reads 90 g, then 100 g again, and the module was told to clear its preset tare.
TEST_F(AutomationWorkScreen, ThePresetTareSwitchedOffOnItsPageIsClearedAtTheModule) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Tare = HMI::SCR_PresetTarePresenter_C;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(Load(100.0));
    int mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    ASSERT_TRUE(WaitUntil(SwitchedOnAtTenGrams));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(24));
    EXPECT_TRUE(ProcedureSince(27, mark)) << "the module got no preset tare";
    EXPECT_TRUE(WaitUntil([] { return Weight() == "90.00" && Work()->getNetStatus(); })) << Weight().toStdString();

    mark = Mark();
    Key(K::QML_KeyEvent_E_PresetTare);
    ASSERT_TRUE(OnPage(72));
    ASSERT_TRUE(WaitUntil([] {
      auto* tare = Shown<Tare>();
      if (tare == nullptr || tare->rangeHint().isEmpty()) return false;
      tare->contentTitleOnOffSwitch(false);
      return true;
    }));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(24)) << "the switch-off was not confirmed";
    // Procedure 27 with its flag false (the boolean's tag 07, value 00).
    EXPECT_TRUE(SimProcess::Ok(sim.Call("wait_for",
                                        R"("pattern": {"dir": "in", "intf": 272, "proc": 27, "args_prefix": "0700"},)"
                                        R"( "timeout": 20, "since": )" +
                                            std::to_string(mark),
                                        30000)))
        << "the module's preset tare was not cleared";
    EXPECT_TRUE(WaitUntil([] { return Weight() == "100.00"; })) << Weight().toStdString();
    const std::vector<uint8_t> saved = Settings(61200);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved[0], 0) << "the switch-off was not stored";
  });
}

TEST_F(AutomationWorkScreen, AutomaticZeroAtFiveGramsZeroesOnceAndDiscardedEditsLeaveTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Zero = HMI::SCR_AutomaticZeroPresenter_C;
  size_t zeroes = 0;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  // Page 69 from the Automation tab of page 56 with the threshold typed.
  const auto edit = [](const char* threshold) -> std::string {
    Key(K::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(24, 0, 69)) return "page 69 did not come";
    const bool typed = WaitUntil([threshold] {
      auto* zero = Shown<Zero>();
      if (zero == nullptr || zero->rangeHint().isEmpty()) return false;
      zero->contentTitleOnOffSwitch(true);
      zero->inputBarKeyHandle(2);
      for (const char* c = threshold; *c != 0; ++c) zero->numberKeyHandle(QLatin1Char(*c));
      return zero->text() == QLatin1String(threshold) && zero->checkCurrentValueValid();
    });
    return typed ? std::string() : std::string("the threshold was not taken");
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(AutomaticZeroOffered());
    ASSERT_EQ(edit("5"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56)) << "Confirm on 69 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";

    const int mark = Mark();
    ASSERT_TRUE(Load(20.0));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "20.00" && Work()->getStableStatus(); }));
    ASSERT_TRUE(Load(4.0));
    EXPECT_TRUE(ProcedureSince(6, mark)) << "no automatic zero at the simulator";
    EXPECT_TRUE(WaitUntil([] { return Weight() == "0.00" && Work()->getStableStatus(); })) << Weight().toStdString();
    zeroes = ProceduresSince(6, mark);

    // The same page's edits dropped with the X of page 56 and its question's OK.
    kept = Settings();
    ASSERT_EQ(edit("7"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Settings();
  });
  EXPECT_EQ(zeroes, 1u);
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The report header of basic weighing against the simulator, with a printer on a
// pseudo-terminal: the Report tab of page 56 opens page 77, where the title line is
// switched on and "MY LAB" typed on page 78; Confirm on 78, 77 and 56 saves record 61600,
// and the next sample printout carries the title in its header. The same edits discarded
// leave the record as it was, byte for byte.
class ReportWorkScreen : public AutomationWorkScreen {
 protected:
  static constexpr uint16_t kReportRecord = 61600;
  // Page 77 from page 56, the title switched on and typed on page 78, back on 77.
  static std::string Edit(const char* title) {
    using K = HMI::GUI_QMLDefinitions_C;
    Key(K::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(25, 0, 77)) return "page 77 did not come";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentNestCheckBoxClicked(1, true);
      return true;
    });
    bool editor = false;
    for (int i = 0; i < 20 && !editor; ++i) {
      OnGui([] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(1);
        return true;
      });
      editor = WaitUntil([] { return HMI::GUI_CurrentPage() == 78; }, 1s);
    }
    if (!editor) return "page 78 did not come";
    const bool typed = WaitUntil([title] {
      auto* entry = Shown<HMI::SCR_EditReportHeaderTitlePresenter_C>();
      if (entry == nullptr) return false;
      entry->inputBarKeyHandle(2);
      for (const char* c = title; *c != 0; ++c) entry->alphaKeyHandle(QLatin1Char(*c));
      return entry->titleText() == QLatin1String(title);
    });
    if (!typed) return "the title was not taken";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    return OnPage(77) ? std::string() : std::string("Confirm on 78 did not return to 77");
  }
};

TEST_F(ReportWorkScreen, ATitleSavedThroughTheReportPagesHeadsTheNextPrintout) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  std::string printout;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_EQ(Edit("MY LAB"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56)) << "Confirm on 77 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";
    saved = Record(kReportRecord);

    ASSERT_TRUE(Load(12.34));
    // The stable state of the empty pan may still stand: wait for the load itself.
    ASSERT_TRUE(PrinterTest::WaitFor(
        [] {
          return std::fabs(BalanceBusiness::SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - 12.34) <
                 0.005;
        },
        30s))
        << "no stable 12.34 g";
    ASSERT_TRUE(WaitUntil([] { return Work()->getStableStatus(); }, 30s));
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Publish);
      return true;
    });
    // The printer's lines arrive paced: wait for the whole sample line.
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("12.34 g\r\n") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();

    // The same edits again, then dropped with the X of page 56 and its question's OK.
    kept = Record(kReportRecord);
    ASSERT_EQ(Edit("OTHER LAB"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Record(kReportRecord);
    Disconnect();
  });
  ASSERT_GT(saved.size(), 97u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()), 7), std::string("MY LAB", 7));
  EXPECT_EQ(saved[97], 1) << "the title line is not on";
  EXPECT_NE(printout.find("MY LAB"), std::string::npos) << testing::PrintToString(printout);
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The density settings against the simulator with density running: page 424 (opened as
// the density work screen's settings key will open it), the custom liquid on 426, its
// name "Ethanol" on 430, its density 0.789 on 432 and its temperature 25.0 on 428,
// confirmed up to 424 and saved, reach record 61109; the same edits discarded leave the
// record as it was, byte for byte.
class DensitySettingsWorkScreen : public AutomationWorkScreen {
 protected:
  static constexpr uint16_t kDensityRecord = 61109;
  // 424 to 426 custom, 430 the name, back to 424, then 432 and 428 with their numbers.
  static std::string Edit(const QString& liquid, const char* density, const char* temperature) {
    using K = HMI::GUI_QMLDefinitions_C;
    OnGui([] {
      // The density work page is a stand-in still: no determination runs, as its own
      // presenter will say once it is built.
      Work()->set_isNeedInactiveContextualsetting(false);
      HMI::GUI_ScreenManager_C::Instance()->showScreen(424, true);
      return true;
    });
    if (!OnPage(424)) return "page 424 did not come";
    if (!ClickTo(21, 4, 426)) return "page 426 did not come";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentRadioClicked(1);
      return true;
    });
    if (!ClickTo(21, 1, 430)) return "page 430 did not come";
    const bool named = WaitUntil([&liquid] {
      auto* name = Shown<HMI::SCR_DensityAuxiliaryLiquidNamePresenter_C>();
      if (name == nullptr) return false;
      name->inputBarKeyHandle(2);
      for (const QChar c : liquid) name->alphaKeyHandle(c);
      return name->text() == liquid;
    });
    if (!named) return "no name page";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(426)) return "Confirm on 430 did not return to 426";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(424)) return "Confirm on 426 did not return to 424";
    const std::pair<int, const char*> numbers[] = {{6, density}, {5, temperature}};
    for (const auto& [item, text] : numbers) {
      const int page = item == 6 ? 432 : 428;
      if (!ClickTo(21, item, page)) return "page " + std::to_string(page) + " did not come";
      const bool typed = WaitUntil([text = text] {
        auto* entry = Shown<HMI::SCR_RangeNumberEntryBase_C>();
        if (entry == nullptr || entry->rangeHint().isEmpty()) return false;
        entry->inputBarKeyHandle(2);
        for (const char* c = text; *c != 0; ++c) entry->numberKeyHandle(QLatin1Char(*c));
        return entry->text() == QLatin1String(text) && entry->checkCurrentValueValid();
      });
      if (!typed) return std::string(text) + " was not taken";
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      if (!OnPage(424)) return "Confirm on " + std::to_string(page) + " did not return to 424";
    }
    return {};
  }
};

TEST_F(DensitySettingsWorkScreen, TheCustomLiquidIsSavedAndDiscarded) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  std::string printout;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
      return balance->ActiveApplication(BalanceBusiness::APP_TYPE_DENSITY);
    }));
    EXPECT_TRUE(OnPage(27)) << "the density work page did not come";
    // The sandbox's density record names no liquid yet: distilled water, as a new balance has it.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (owner->GetUserData(kDensityRecord, *value, length) == 0 || length < 164) return false;
      const int32_t water = 1;
      std::memcpy(value->bytes + 160, &water, sizeof water);
      return owner->SetUserData(kDensityRecord, value.get()) == 1;
    }));

    ASSERT_EQ(Edit(QStringLiteral("Ethanol"), "0.789", "25.0"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 424; })) << "Confirm on 424 did not save";
    saved = Settings(kDensityRecord);

    // The saved settings printed from 424: the custom liquid with its temperature and density.
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(424, true);
      return true;
    });
    ASSERT_TRUE(OnPage(424));
    Key(K::QML_KeyEvent_E_ActionBarCenter1);
    // The printer's lines arrive paced: wait for the end of the density's line.
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const std::string bytes = peer->Bytes();
          const auto at = bytes.find("Aux. liquid density");
          return at != std::string::npos && bytes.find("\r\n", at) != std::string::npos;
        },
        60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    // The publishing page covers 424 until the printer is done.
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 424; }, 60s)) << "page " << HMI::GUI_CurrentPage();
    Key(K::QML_KeyEvent_E_Regular_Back);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 424; }));
    Disconnect();

    // Other values through the same pages, then dropped with the X of page 424 and its question's OK.
    kept = Settings(kDensityRecord);
    ASSERT_EQ(Edit(QStringLiteral("Brine"), "1.2", "22.0"), "");
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 424; }));
    afterDiscard = Settings(kDensityRecord);
  });
  ASSERT_GE(saved.size(), 288u);
  EXPECT_EQ(saved[160], 2) << "the custom liquid was not stored";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()) + 164), "Ethanol");
  double temperature = 0;
  double density = 0;
  std::memcpy(&temperature, saved.data() + 272, sizeof temperature);
  std::memcpy(&density, saved.data() + 280, sizeof density);
  EXPECT_DOUBLE_EQ(temperature, 25.0);
  EXPECT_DOUBLE_EQ(density, 0.789);
  EXPECT_EQ(afterDiscard, kept);
  EXPECT_NE(printout.find("DENSITY SETTINGS"), std::string::npos) << printout;
  EXPECT_NE(printout.find("Ethanol"), std::string::npos) << printout;
  EXPECT_NE(printout.find("25.0 "), std::string::npos) << printout;
  EXPECT_NE(printout.find("0.78900 g/cm3"), std::string::npos) << printout;
}

// The editors that the dynamic and differential work screens open from their keys (441
// from key 36, 518 from key 99, 519 from key 100; opened here as those keys will), and
// the back-weighing difference unit below page 445, against the simulator: each edit
// discarded leaves its record byte for byte, each confirmed one reaches it, and the
// dynamic weighing application reports the confirmed duration to the host.
class ApplicationEditorsWorkScreen : public AutomationWorkScreen {
 protected:
  void SetUp() override {
    AutomationWorkScreen::SetUp();
    if (HasFatalFailure()) return;
    port = FreePort();
    ASSERT_NE(port, 0);
    SeedHostService(port);
  }
  static bool Start(BalanceBusiness::APP_ApplicationType_E application, int workPage) {
    OnGui([application] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ActiveApplication(
          application);
    });
    return OnPage(workPage);
  }
  static bool Open(int page) {
    OnGui([page] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(page, false);
      return true;
    });
    return OnPage(page);
  }
  // The number typed on the number page shown; whether it took it.
  static bool Type(const char* text, bool valid) {
    return WaitUntil([text, valid] {
      auto* entry = Shown<HMI::SCR_RangeNumberEntryBase_C>();
      if (entry == nullptr || entry->rangeHint().isEmpty()) return false;
      entry->inputBarKeyHandle(2);
      for (const char* c = text; *c != 0; ++c) entry->numberKeyHandle(QLatin1Char(*c));
      return entry->text() == QLatin1String(text) && entry->checkCurrentValueValid() == valid;
    });
  }
  // The item of the choice page shown tapped until its value is taken: the list is built
  // once the page's QML has loaded.
  static bool Choose(int item, int value) {
    return WaitUntil([item, value] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(item);
      auto* page = Shown<HMI::SCR_ApplicationChoicePresenter_C>();
      return page != nullptr && page->value() == value;
    });
  }
  std::string Ask(const std::string& line) { return AskHost(host, port, connected, line); }

  uint16_t port{0};
  bool connected{false};
  kvel_test::LineClient host;
};

TEST_F(ApplicationEditorsWorkScreen, TheWorkScreensEditorsApplyOnlyWhatIsConfirmed) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> dynamicKept, dynamicAfterDiscard, dynamicSaved;
  std::vector<uint8_t> differentialKept, differentialAfterDiscard, differentialSaved;
  std::vector<uint8_t> backKept, backAfterDiscard, backSaved;
  std::string duration;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";

    // Dynamic weighing: 25 s typed and left with Back, then 10 s confirmed; "2" is never
    // confirmed.
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING, 30)) << "the dynamic work page did not come";
    dynamicKept = Settings(61107);
    ASSERT_TRUE(Open(441));
    ASSERT_TRUE(Type("25", true));
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(OnPage(30)) << "Back on 441 did not return";
    dynamicAfterDiscard = Settings(61107);
    ASSERT_TRUE(Open(441));
    ASSERT_TRUE(Type("2", false));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_EQ(OnGui([] { return HMI::GUI_CurrentPage(); }), 441) << "a partial duration was confirmed";
    ASSERT_TRUE(Type("10", true));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(30)) << "Confirm on 441 did not return";
    dynamicSaved = Settings(61107);
    duration = Ask("SM4");

    // Differential weighing: 12 samples and sample by sample, discarded, then confirmed.
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, 511))
        << "the differential work page did not come";
    // The sandbox's store has no differential-weighing record yet: 5 samples of one
    // back-weighing, initial weights first.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      if (owner->GetUserData(61112, *value, length) == 1 && length >= 172) return true;
      std::memset(value->bytes, 0, sizeof value->bytes);
      value->bytes[152] = 5;
      value->bytes[153] = 1;
      return owner->SetUserData(61112, value.get()) == 1;
    }));
    differentialKept = Settings(61112);
    ASSERT_TRUE(Open(518));
    ASSERT_TRUE(Type("12", true));
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(OnPage(511));
    const int sequence = differentialKept.size() > 156 && differentialKept[156] != 0 ? 0 : 1;
    ASSERT_TRUE(Open(519));
    ASSERT_TRUE(Choose(sequence, sequence));
    Key(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(OnPage(511));
    differentialAfterDiscard = Settings(61112);
    ASSERT_TRUE(Open(518));
    ASSERT_TRUE(Type("12", true));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(511)) << "Confirm on 518 did not return";
    ASSERT_TRUE(Open(519));
    ASSERT_TRUE(Choose(sequence, sequence));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(511)) << "Confirm on 519 did not return";
    differentialSaved = Settings(61112);

    // Back weighing: "% Abs." toggled on 446 below the settings 445, discarded with the
    // settings (the X of 445 and its question's OK), then saved.
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_BACK_WEIGHING, 31)) << "the back-weighing work page did not come";
    backKept = Settings(61111);
    ASSERT_GE(backKept.size(), 164u);
    for (const bool save : {false, true}) {
      OnGui([] {
        Work()->set_isNeedInactiveContextualsetting(false);
        Work()->set_backWeighingDuringMeasurement(false);
        HMI::GUI_ScreenManager_C::Instance()->showScreen(445, true);
        return true;
      });
      ASSERT_TRUE(OnPage(445));
      ASSERT_TRUE(ClickTo(21, 1, 446)) << "page 446 did not come";
      ASSERT_TRUE(Choose(2, backKept[153] ^ 0x04));
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      ASSERT_TRUE(OnPage(445)) << "Confirm on 446 did not return";
      if (save) {
        Key(K::QML_KeyEvent_E_Regular_Confirm);
        EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 445; })) << "Confirm on 445 did not save";
        backSaved = Settings(61111);
      } else {
        EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
        EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 445; }));
        backAfterDiscard = Settings(61111);
      }
    }
  });
  ASSERT_GE(dynamicSaved.size(), 164u);
  EXPECT_EQ(dynamicAfterDiscard, dynamicKept);
  EXPECT_EQ(dynamicSaved[152] | dynamicSaved[153] << 8, 10);
  EXPECT_EQ(duration, "SM4 A 10");

  ASSERT_GE(differentialSaved.size(), 172u);
  EXPECT_EQ(differentialAfterDiscard, differentialKept);
  EXPECT_EQ(differentialSaved[152], 12);
  EXPECT_EQ(differentialSaved[156], differentialKept[156] != 0 ? 0 : 1);

  ASSERT_GE(backSaved.size(), 164u);
  EXPECT_EQ(backAfterDiscard, backKept);
  EXPECT_EQ(backSaved[153], backKept[153] ^ 0x04) << "only the % Abs. bit changes";
}

// "% Abs." chosen on 446 below the back-weighing settings and saved: the next result
// printout carries the absolute percentage.
TEST_F(ApplicationEditorsWorkScreen, TheAbsolutePercentChosenOn446IsPrintedWithTheNextResult) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::string printout;
  uint8_t units = 0;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    // Immediate capture without series and container, the difference in weight only.
    PublishTest::EditSetting(61111, [](uint8_t* b) {
      const uint32_t immediate = 1;
      std::memcpy(b + 112, &immediate, sizeof immediate);
      b[143] = 0;
      b[152] = 0;
      b[153] = 0x01;
    });
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(Start(BalanceBusiness::APP_TYPE_BACK_WEIGHING, 31)) << "the back-weighing work page did not come";
    OnGui([] {
      Work()->set_isNeedInactiveContextualsetting(false);
      Work()->set_backWeighingDuringMeasurement(false);
      HMI::GUI_ScreenManager_C::Instance()->showScreen(445, true);
      return true;
    });
    ASSERT_TRUE(OnPage(445));
    ASSERT_TRUE(ClickTo(21, 1, 446)) << "page 446 did not come";
    ASSERT_TRUE(Choose(2, 0x05));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(445)) << "Confirm on 446 did not return";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(31)) << "Confirm on 445 did not save";
    units = Settings(61111).at(153);

    // A sample of 10 g that dries to 9.5 g.
    const auto app = [] {
      return std::dynamic_pointer_cast<BalanceBusiness::APP_BackWeighingAppl_C>(
          BalanceBusiness::APP_ApplicationManager_C::Instance()->GetCurrentApplication());
    };
    const auto event = [](uint32_t e) {
      OnGui([e] {
        auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
        return balance->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(e));
      });
    };
    const auto state = [&app](BalanceBusiness::APP_BackWeighingState_E s) {
      return PrinterTest::WaitFor([&] { return app() != nullptr && app()->GetState() == s; }, 30s);
    };
    ASSERT_TRUE(Load(0.0));
    event(13);
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_PLACE_SAMPLE));
    ASSERT_TRUE(Load(10.0));
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_SAMPLE_ON));
    event(14);
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_INITIAL_TAKEN));
    ASSERT_TRUE(Load(9.5));
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_TREATED_ON));
    event(14);
    ASSERT_TRUE(state(BalanceBusiness::APP_BACKWEIGHING_BOTH_TAKEN));
    event(14);
    EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("%Abs.") != std::string::npos; }, 60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes());
    printout = peer->Bytes();
    Disconnect();
  });
  EXPECT_EQ(units, 0x05);
  // 9.5 g of 10 g, with the decimals the record holds.
  const auto line = printout.find("%Abs.");
  ASSERT_NE(line, std::string::npos) << printout;
  const std::string row = printout.substr(line, printout.find('\n', line) - line);
  EXPECT_NE(row.find(" 95"), std::string::npos) << printout;
}

// 'As found' switched off on the internal adjustment's settings page (155, from the
// contextual-setting key of its work page) and saved: the internal adjustment that
// follows asks the simulator for the adjustment step alone, without the as-found test
// step before it.
TEST_F(SettingsWorkScreen, AsFoundSwitchedOffOnPage155LeavesOnlyTheAdjustmentStep) {
  using K = HMI::GUI_QMLDefinitions_C;
  int stored = -1;
  std::string steps;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(EmptyPanAtRest()) << OnGui([] { return Weight().toStdString(); });
    // 'As found' on, 'As left' off in the store.
    ASSERT_TRUE(StoreInternalAdjustment({{152, 1}, {153, 0}}));
    ASSERT_TRUE(OpenInternalAdjustment());
    Key(K::QML_KeyEvent_E_ContextualSetting);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 155; })) << "page 155 did not come";
    Click(K::QML_KeyEvent_E_Regular_Tab1, 2);
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 39; })) << "Confirm on 155 did not return";
    stored = StoredInternalAdjustment(152);
    const std::string mark = sim.Call("mark");
    const size_t at = mark.find("\"result\": ");
    ASSERT_NE(at, std::string::npos) << mark;
    const std::string since = mark.substr(at + 10, mark.find_first_not_of("0123456789", at + 10) - at - 10);
    ASSERT_TRUE(StartInternalAdjustmentToItsResult())
        << "no result page; " << seen.coachingTexts.join(" | ").toStdString();
    steps = sim.Call("events", "\"since\": " + since + R"(, "dir": "in", "intf": 272, "proc": 8)");
  });
  EXPECT_EQ(stored, 0) << "the switch did not reach the store";
  // The module's StartInternalAdjustment calls: process 1 is the adjustment, 0 the
  // as-found test.
  EXPECT_NE(steps.find("\"name\": \"StartInternalAdjustment\""), std::string::npos) << steps;
  EXPECT_EQ(steps.find("\"process\": 0"), std::string::npos) << steps;
  EXPECT_NE(steps.find("\"process\": 1"), std::string::npos) << steps;
}

// The software-changed message of a start on another slot than the update-information
// file expects: its green confirm, through the screen manager's message key, keeps the
// booted slot under both keys, so the next start finds nothing changed. Its picture is
// kept.
class MessageAnswers : public WorkScreen {
 protected:
  void SetUp() override {
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::create_directories(std::filesystem::path(InfoFile()).parent_path());
    std::ofstream(InfoFile()) << "[General]\nisFirstStartup=true\nFirstStartupSlotName=rootfs.1\nSlotName=rootfs.1\n";
  }
  static std::string InfoFile() {
    return std::string(std::getenv("BELSORA_ROOT")) + BalanceInterface::IMP_MaintenanceUpdateSom_C::kUpdateInfoFile;
  }
  static std::string InfoText() {
    std::ifstream in(InfoFile());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The booted slot is rootfs.0.
  std::unique_ptr<TestSupport::DbusMock> rauc = RaucTest::startRauc(bus);
};

TEST_F(MessageAnswers, SoftwareChangedConfirmKeepsTheBootedSlot) {
  constexpr int kSoftwareChanged = 217;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/message-software-changed.png");
  QFile::remove(shot);
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(WaitUntil([&] { return messages->getMsgScreenSerialNumber() == kSoftwareChanged; }, 60s))
        << "the software-changed message was not shown";
    const QQuickItem* top = OnGui([&]() -> const QQuickItem* {
      return FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "topMessageScreen");
    });
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return top->isVisible(); }, 20s));
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
    EXPECT_EQ(InfoText().find("SlotName=rootfs.0"), std::string::npos) << "written before the confirm";

    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onMessageScreenKeyPress(
          HMI::GUI_QMLDefinitions_C::QML_MessageKey_E_GreenConfirm);
      return true;
    });
    EXPECT_TRUE(WaitUntil([&] { return !messages->isVisible(); }, 20s));
    // What the next start asks before it shows the message.
    EXPECT_FALSE(OnGui([] { return BalanceInterface::IMP_MaintenanceUpdateSom_C::isBootChanged(); }));
    // Later updates of the work screen raise it no more.
    EXPECT_FALSE(WaitUntil([&] { return messages->isVisible(); }, 3s));
  });
  const std::string info = InfoText();
  EXPECT_NE(info.find("FirstStartupSlotName=rootfs.0"), std::string::npos) << info;
  EXPECT_NE(info.find("\nSlotName=rootfs.0"), std::string::npos) << info;
  const QImage image(shot);
  EXPECT_FALSE(image.isNull()) << shot.toStdString();
}

// The history screens from the balance menu on the seeded balance: the activity log,
// which the program's own start-up has written to, lists its power-on entry; Back leads
// through the history top level to the menu.
TEST_F(WorkScreen, TheBalanceMenuOpensTheActivityLogWithThePowerOnEntry) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(171, true);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 171; }, 30s)) << "no balance menu";
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_History);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 389; }, 30s)) << "no history top level";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(3);
      return true;
    });
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 397; }, 30s)) << "no activity log";
    const auto entries = [] {
      auto* list = dynamic_cast<HMI::SCR_HistoryListPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      return list != nullptr ? static_cast<int>(list->recordCount()) : -1;
    };
    EXPECT_TRUE(WaitUntil([&] { return entries() >= 1; }, 30s)) << OnGui(entries);
    const bool powerOn = OnGui([] {
      const auto* records = HMI::SCR_HistoryDataHandler_C::Instance()->getHistoryDataList();
      return std::any_of(records->begin(), records->end(), [](const auto& r) { return r.activity.type == 24; });
    });
    EXPECT_TRUE(powerOn);
    for (const int page : {389, 171}) {
      OnGui([] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Back);
        return true;
      });
      EXPECT_TRUE(WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, 30s)) << page;
    }
    EXPECT_EQ(OnGui([] { return HMI::SCR_HistoryDataHandler_C::Instance()->getHistoryDataList()->capacity(); }), 0u)
        << "the records are freed with the top level";
  });
}

// Two records of each of the six histories stored through the history manager while the
// program runs: each list from the top level shows the newer first, its first row opens
// the details with the stored values, Forward steps to the older, Back returns to the list.
TEST_F(WorkScreen, EachHistoryListOpensItsNewestRecordInItsDetailsAndStepsToTheOlder) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      const auto clockOf = ClockDaysAgo;
      auto* store = UTL_HistoryMngr_C::Instance();
      auto record = std::make_unique<CFG_HistoryUnions_U>();
      bool stored = true;
      for (int older = 1; older >= 0; --older) {
        const Utilities::SYS_Clock_ST clock = clockOf(older);
        *record = CFG_HistoryUnions_U();
        record->adjustment.category = older != 0 ? 1 : 2;
        record->adjustment.clock = clock;
        stored = stored && store->StoreAdjustmentHistory(record->adjustment) == 1;
        *record = CFG_HistoryUnions_U();
        record->routineTest.testType = older != 0 ? 0 : 1;
        record->routineTest.clock = clock;
        stored = stored && store->StoreRoutineTestHistory(record->routineTest) == 1;
        *record = CFG_HistoryUnions_U();
        record->service.clock = clock;
        record->service.lastService = clock.date;
        std::snprintf(record->service.text, sizeof record->service.text, "%s", older != 0 ? "Old Tech" : "New Tech");
        stored = stored && store->StoreServiceHistory(record->service) == 1;
        *record = CFG_HistoryUnions_U();
        record->activity.type = older != 0 ? 24 : 6;
        record->activity.clock = clock;
        stored = stored && store->StoreActivityLog(record->activity, clock) == 1;
        *record = CFG_HistoryUnions_U();
        record->software.type = older != 0 ? 0 : 2;
        record->software.clock = clock;
        std::snprintf(record->software.versions[0], sizeof record->software.versions[0], "%s",
                      older != 0 ? "3.3.0" : "3.4.0");
        stored = stored && store->StoreSoftwareHistory(record->software) == 1;
        *record = CFG_HistoryUnions_U();
        record->error.category = older != 0 ? 1 : 5;
        record->error.clock = clock;
        stored = stored && store->StoreErrorLog(record->error) == 1;
      }
      return stored;
    }));
    struct Case {
      int item, list, details;
      const char* newer;
      const char* older;
    };
    const Case cases[] = {{0, 394, 400, "Internal adjustment", "External adjustment"},
                          {1, 395, 401, "Eccentricity test", "Sensitivity test"},
                          {2, 396, 403, "New Tech", "Old Tech"},
                          {3, 397, 402, "Balance reset", "Balance power-on"},
                          {4, 398, 404, "3.4.0", "3.3.0"},
                          {5, 399, 405, "Date and time lost", "Export failed"}};
    // What tells the records apart: the title, or for the service and software-update
    // details (one title for all) the shown record's technician or system version.
    // On the GUI thread (WaitUntil's conditions run there).
    const auto shownNow = [](int details) {
      auto* page = dynamic_cast<HMI::SCR_HistoryDetailsPresenterBase_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (page == nullptr) return std::string();
      const auto& record =
          (*HMI::SCR_HistoryDataHandler_C::Instance()->getHistoryDataList())[static_cast<size_t>(page->currentIndex())];
      if (details == 403) return std::string(record.service.text, strnlen(record.service.text, 24));
      if (details == 404) return std::string(record.software.versions[0], strnlen(record.software.versions[0], 20));
      return page->ContentTitleMainText().toStdString();
    };
    const auto shown = [&shownNow](int details) { return OnGui([&] { return shownNow(details); }); };
    const auto key = [](K::QML_KeyEvent_E pressed) {
      OnGui([pressed] {
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(pressed);
        return true;
      });
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.list);
      OnGui([] {
        HMI::GUI_ScreenManager_C::Instance()->showScreen(389, true);
        return true;
      });
      ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 389; }, 30s)) << "no history top level";
      OnGui([&c] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(c.item);
        return true;
      });
      ASSERT_TRUE(WaitUntil([&c] { return HMI::GUI_CurrentPage() == c.list; }, 30s)) << "no list";
      OnGui([] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);
        return true;
      });
      ASSERT_TRUE(WaitUntil([&c] { return HMI::GUI_CurrentPage() == c.details; }, 30s)) << "no details";
      EXPECT_EQ(shown(c.details), c.newer);
      EXPECT_EQ(OnGui([] { return HMI::SCR_RegularScreenDataHandler_C::Instance()->actionBarCenterTopNumber(); }), 1);
      key(K::QML_KeyEvent_E_Regular_PageForward);
      EXPECT_TRUE(WaitUntil([&] { return shownNow(c.details) == c.older; }, 30s)) << shown(c.details);
      key(K::QML_KeyEvent_E_Regular_Back);
      EXPECT_TRUE(WaitUntil([&c] { return HMI::GUI_CurrentPage() == c.list; }, 30s)) << "not back on the list";
      key(K::QML_KeyEvent_E_Regular_Back);
      EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 389; }, 30s));
    }
  });
}

// The history screens end to end with user management on and a printer on a
// pseudo-terminal: three records of each history stored through the history manager
// (a year and more ago by anna, ten days ago by bert, today by anna). Each list shows
// its records newest first; the date filter's default range, applied on its page,
// leaves out the record older than a year; where a user filter is offered, bert ticked
// on the names page leaves his record alone, and its details show it; the printer key
// leads through the publishing page to that history's printout on the pty.
class HistoryWorkScreen : public GermanWorkScreen {
 protected:
  struct Case {
    int item, list, details;
    BalanceBusiness::CFG_HistoryAndLogType_E kind;
    bool byUser;           // a user (or technician) filter is offered
    const char* printout;  // the printout's title, or none where the list does not publish
  };

  // The records of the kind in the three ages; whether all were stored.
  static bool StoreThreeOfEach() {
    using namespace BalanceBusiness;
    auto* store = UTL_HistoryMngr_C::Instance();
    auto record = std::make_unique<CFG_HistoryUnions_U>();
    const auto name = [](char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); };
    // The activity log takes the name of the user logged in: anna and bert are users and
    // are logged in for theirs.
    auto* users = HMI::GUI_UserManagement_C::Instance();
    auto list = std::make_unique<CFG_UserList_ST>();
    if (!users->getUserListData(*list)) return false;
    GuiTest::PutUser(*list, 2, true, "anna", 0);
    GuiTest::PutUser(*list, 3, true, "bert", 0);
    if (!users->setUserListData(*list)) return false;
    bool stored = true;
    const std::pair<int, const char*> ages[] = {{400, "anna"}, {10, "bert"}, {0, "anna"}};
    for (const auto& [days, who] : ages) {
      const Utilities::SYS_Clock_ST clock = ClockDaysAgo(days);
      *record = CFG_HistoryUnions_U();
      record->adjustment.category = 1;
      record->adjustment.clock = clock;
      name(record->adjustment.userName, sizeof record->adjustment.userName, who);
      stored = stored && store->StoreAdjustmentHistory(record->adjustment) == 1;
      *record = CFG_HistoryUnions_U();
      record->routineTest.testType = 1;
      record->routineTest.clock = clock;
      name(record->routineTest.userName, sizeof record->routineTest.userName, who);
      stored = stored && store->StoreRoutineTestHistory(record->routineTest) == 1;
      *record = CFG_HistoryUnions_U();
      record->service.clock = clock;
      record->service.lastService = clock.date;
      name(record->service.text, sizeof record->service.text, who);
      stored = stored && store->StoreServiceHistory(record->service) == 1;
      *record = CFG_HistoryUnions_U();
      record->activity.type = 6;
      record->activity.clock = clock;
      // The business's user, as a login leaves it.
      SYS_CurrentUser_C::SetCurrentUserName(who);
      stored = stored && store->StoreActivityLog(record->activity, clock) == 1;
      *record = CFG_HistoryUnions_U();
      record->software.type = 2;
      record->software.clock = clock;
      name(record->software.versions[0], sizeof record->software.versions[0], "3.4.0");
      name(record->software.userName, sizeof record->software.userName, who);
      stored = stored && store->StoreSoftwareHistory(record->software) == 1;
      *record = CFG_HistoryUnions_U();
      record->error.category = 1;
      record->error.clock = clock;
      name(record->error.userName, sizeof record->error.userName, who);
      stored = stored && store->StoreErrorLog(record->error) == 1;
    }
    SYS_CurrentUser_C::SetCurrentUserName("tester");
    return stored;
  }

  // The date and the user (technician) name of the n-th record of the handler's list.
  static std::pair<Utilities::SYS_Date_ST, std::string> Entry(BalanceBusiness::CFG_HistoryAndLogType_E kind, size_t n) {
    using namespace BalanceBusiness;
    const auto& r = (*HMI::SCR_HistoryDataHandler_C::Instance()->getHistoryDataList())[n];
    const auto text = [](const char* field, size_t size) { return std::string(field, strnlen(field, size)); };
    switch (kind) {
      case CFG_HISTORY_ROUTINE_TEST:
        return {r.routineTest.clock.date, text(r.routineTest.userName, sizeof r.routineTest.userName)};
      case CFG_HISTORY_ADJUSTMENT:
        return {r.adjustment.clock.date, text(r.adjustment.userName, sizeof r.adjustment.userName)};
      case CFG_HISTORY_SERVICE:
        return {r.service.clock.date, text(r.service.text, sizeof r.service.text)};
      case CFG_HISTORY_SOFTWARE:
        return {r.software.clock.date, text(r.software.userName, sizeof r.software.userName)};
      case CFG_HISTORY_ACTIVITY:
        return {r.activity.clock.date, text(r.activity.userName, sizeof r.activity.userName)};
      default:
        return {r.error.clock.date, text(r.error.userName, sizeof r.error.userName)};
    }
  }
  static long DayNumber(const Utilities::SYS_Date_ST& d) { return (d.year * 13L + d.month) * 32L + d.day; }

  // The list's records as the page counts them, newest first: the ones stored here come
  // in the reverse order of storing (the program's own entries may stand between them).
  static testing::AssertionResult ListedNewestFirst(BalanceBusiness::CFG_HistoryAndLogType_E kind,
                                                    std::vector<std::string>* names, long* oldest) {
    return OnGui([&]() -> testing::AssertionResult {
      auto* list = dynamic_cast<HMI::SCR_HistoryListPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (list == nullptr) return testing::AssertionFailure() << "no list page";
      names->clear();
      *oldest = std::numeric_limits<long>::max();
      long before = std::numeric_limits<long>::max();
      for (size_t n = 0; n < list->recordCount(); ++n) {
        const auto [date, who] = Entry(kind, n);
        const long day = DayNumber(date);
        *oldest = std::min(*oldest, day);
        if (who == "anna" || who == "bert") {
          if (day > before) return testing::AssertionFailure() << who << "'s record " << n << " comes too late";
          before = day;
          names->push_back(who);
        }
      }
      return testing::AssertionSuccess();
    });
  }
  // The list page's count, on the GUI thread (WaitUntil's conditions run there).
  static int CountNow() {
    auto* list = dynamic_cast<HMI::SCR_HistoryListPresenter_C*>(
        HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
    return list != nullptr ? static_cast<int>(list->recordCount()) : -1;
  }
  static int Count() { return OnGui(CountNow); }
  static int Page() {
    return OnGui([] { return HMI::GUI_CurrentPage(); });
  }
  static testing::AssertionResult Reaches(int page, std::chrono::seconds limit = 30s) {
    if (WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "page " << page << " did not come, page " << Page() << " did";
  }
};

TEST_F(HistoryWorkScreen, EachListIsFilteredByDateAndUserAndPrintedThroughItsPublishingPage) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(Reaches(24, 120s));
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(OnGui([] { return GuiTest::LogInTester(true, {}); }));
    ASSERT_TRUE(OnGui([] { return StoreThreeOfEach(); }));
    const long yearAgo = DayNumber(ClockDaysAgo(366).date);

    const Case cases[] = {{0, 394, 400, CFG_HISTORY_ADJUSTMENT, true, "ADJUSTMENT HISTORY"},
                          {1, 395, 401, CFG_HISTORY_ROUTINE_TEST, true, "TEST HISTORY"},
                          {2, 396, 403, CFG_HISTORY_SERVICE, true, "SERVICE HISTORY"},
                          {3, 397, 402, CFG_HISTORY_ACTIVITY, true, "ACTIVITY LOG"},
                          {4, 398, 404, CFG_HISTORY_SOFTWARE, false, "SOFTWARE HISTORY"},
                          {5, 399, 405, CFG_HISTORY_ERROR, true, nullptr}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.list);
      // The filter key sits beside the printer key, or alone where the list does not publish.
      const int filterKey =
          c.printout != nullptr ? K::QML_KeyEvent_E_ActionBarCenter22 : K::QML_KeyEvent_E_ActionBarCenter1;
      OnGui([] {
        HMI::GUI_ScreenManager_C::Instance()->showScreen(389, true);
        return true;
      });
      ASSERT_TRUE(Reaches(389));
      OnGui([&c] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(c.item);
        return true;
      });
      ASSERT_TRUE(Reaches(c.list));
      std::vector<std::string> names;
      long oldest = 0;
      ASSERT_TRUE(ListedNewestFirst(c.kind, &names, &oldest));
      const int all = Count();
      EXPECT_EQ(names, (std::vector<std::string>{"anna", "bert", "anna"}));
      EXPECT_LT(oldest, yearAgo) << "the record of 400 days ago is listed";

      // The date filter: its page with the default range (the last year), applied.
      Key(filterKey);
      if (c.byUser) {
        ASSERT_TRUE(Reaches(390));
        OnGui([] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);  // by date
          return true;
        });
        Key(K::QML_KeyEvent_E_Regular_Confirm);
      }
      ASSERT_TRUE(Reaches(391));
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      ASSERT_TRUE(Reaches(c.list));
      ASSERT_TRUE(WaitUntil([&] { return CountNow() == all - 1; })) << Count() << " of " << all;
      ASSERT_TRUE(ListedNewestFirst(c.kind, &names, &oldest));
      EXPECT_GE(oldest, yearAgo);
      EXPECT_EQ(names, (std::vector<std::string>{"anna", "bert"}));

      if (c.byUser) {
        Key(filterKey);
        ASSERT_TRUE(Reaches(390));
        OnGui([] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(1);  // by user or technician
          return true;
        });
        Key(K::QML_KeyEvent_E_Regular_Confirm);
        ASSERT_TRUE(Reaches(392));
        const int bert = OnGui([] {
          auto* users = dynamic_cast<HMI::SCR_HistoryFilterUserPresenter_C*>(
              HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
          if (users == nullptr) return -1;
          const auto& offered = users->names();
          const auto at = std::find(offered.begin(), offered.end(), "bert");
          return at == offered.end() ? -1 : static_cast<int>(at - offered.begin());
        });
        ASSERT_GE(bert, 0) << "bert is not offered";
        OnGui([bert] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(bert);
          return true;
        });
        Key(K::QML_KeyEvent_E_Regular_Confirm);
        ASSERT_TRUE(Reaches(c.list));
        ASSERT_TRUE(WaitUntil([] { return CountNow() == 1; })) << Count();
        ASSERT_TRUE(ListedNewestFirst(c.kind, &names, &oldest));
        EXPECT_EQ(names, std::vector<std::string>{"bert"});
        EXPECT_EQ(oldest, DayNumber(ClockDaysAgo(10).date));
        // Its details show that record.
        OnGui([] {
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);
          return true;
        });
        ASSERT_TRUE(Reaches(c.details));
        EXPECT_EQ(OnGui([&c] {
                    auto* page = dynamic_cast<HMI::SCR_HistoryDetailsPresenterBase_C*>(
                        HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
                    return page == nullptr ? std::string("no details page")
                                           : Entry(c.kind, static_cast<size_t>(page->currentIndex())).second;
                  }),
                  "bert");
        Key(K::QML_KeyEvent_E_Regular_Back);
        ASSERT_TRUE(Reaches(c.list));
      }

      if (c.printout == nullptr) continue;
      // The printer key, then OK on the publishing page: the printout of this history.
      const size_t from = peer->Bytes().size();
      Key(K::QML_KeyEvent_E_ActionBarCenter21);
      ASSERT_TRUE(Reaches(406));
      Key(K::QML_KeyEvent_E_Regular_Confirm);
      EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find(c.printout, from) != std::string::npos; }, 60s))
          << "the printer got: " << testing::PrintToString(peer->Bytes().substr(from));
      if (c.byUser) {
        EXPECT_TRUE(PrinterTest::WaitFor([&] { return peer->Bytes().find("- bert", from) != std::string::npos; }, 60s))
            << "no user filter in: " << testing::PrintToString(peer->Bytes().substr(from));
      }
      // The publishing pages end when the printer is done.
      EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 406 && HMI::GUI_CurrentPage() != 501; }, 60s))
          << Page();
    }
    Disconnect();
  });
}

// An adjustment the simulator runs by itself (no requester on the balance) is a service
// adjustment: printed from the adjustments list through its publishing page with the
// service user, the adjustment's date, the cell temperature and the adjusted flag.
TEST_F(HistoryWorkScreen, AServiceAdjustmentOfTheModuleIsPrintedWithItsValues) {
  using K = HMI::GUI_QMLDefinitions_C;
  using namespace BalanceBusiness;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(Reaches(24, 120s));
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    ASSERT_TRUE(OnGui([] { return GuiTest::LogInTester(true, {}); }));
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_temperature", R"("c": 23.46)")));
    ASSERT_TRUE(WaitUntil([] {
      return std::fabs(SYS_WeightMngr_C::Instance()->GetLastWeight().temperature - 23.46) < 1e-6;
    })) << "the weights do not carry the temperature";
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 824)")));  // 0x0338: method 56
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 516)")));  // 0x0204: adjusting
    // The word's data is the module's until the next word: the record is taken first.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 1025, "verification_factor": 0.9995)")));  // done
    auto newest = std::make_unique<CFG_HistoryUnions_U>();
    ASSERT_TRUE(WaitUntil([&newest] {
      std::vector<CFG_HistoryUnions_U> list;
      if (UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, 1) != 1 || list.empty()) return false;
      *newest = list.front();
      return newest->adjustment.category == 3;
    })) << "no service adjustment stored";
    ASSERT_TRUE(SimProcess::Ok(sim.Call("send_state", R"("word": 513)")));
    const Utilities::SYS_Clock_ST today = ClockDaysAgo(0);
    auto stored = std::make_unique<ADP_InternalAdjustmentResult_ST>();
    std::memcpy(stored.get(), newest->adjustment.result, sizeof *stored);
    EXPECT_EQ(stored->dateTime.date.day, today.date.day);
    EXPECT_EQ(stored->dateTime.date.year, today.date.year);

    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(389, true);
      return true;
    });
    ASSERT_TRUE(Reaches(389));
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(0);
      return true;
    });
    ASSERT_TRUE(Reaches(394));
    const size_t from = peer->Bytes().size();
    Key(K::QML_KeyEvent_E_ActionBarCenter21);
    ASSERT_TRUE(Reaches(406));
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    // The date wraps below "At" in this date format.
    const std::string at = PUB_PrinterFormatter_C::AdapterDetailClock(stored->dateTime, " - ");
    const std::string entry =
        "INT. SER. ADJUST. RESULT\r\nType             Service\r\nStatus            Passed\r\n"
        "Balance adjusted     Yes\r\nCell temp.       23.5 ";
    const std::string user = at + "\r\nUser ID          Service\r\nCorrection      -0.050 %\r\n";
    EXPECT_TRUE(PrinterTest::WaitFor(
        [&] {
          const std::string got = peer->Bytes().substr(from);
          const size_t head = got.find(entry);
          return head != std::string::npos && got.find(user, head) != std::string::npos;
        },
        60s))
        << "the printer got: " << testing::PrintToString(peer->Bytes().substr(from));
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() != 406 && HMI::GUI_CurrentPage() != 501; }, 60s))
        << Page();
    Disconnect();
  });
}

// ---------------------------------------------------------------- the login

// User management switched on with Bert, who has a password: the logout shows the login
// page, a wrong password is refused, the right one reaches the work screen's live weight.
TEST_F(WorkScreen, TheLoginPageLetsOnlyTheRightPasswordIn) {
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    const std::string hash = GuiTest::Hash("b3rt-Login!");
    ASSERT_TRUE(OnGui([&] {
      if (!GuiTest::LogInTester(true, {})) return false;
      auto* users = HMI::GUI_UserManagement_C::Instance();
      auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
      if (!users->getUserListData(*list)) return false;
      GuiTest::PutUser(*list, 2, true, "Bert", 1, hash);
      if (!users->setUserListData(*list)) return false;
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->LogOut();
    }));
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 219; }, 60s)) << "the login page never came";
    const auto login = [](const char* password) {
      OnGui([password] {
        HMI::SCR_MessagePresenter_C::Instance()->hideAll();
        auto* data = HMI::SCR_UserManagerDataHandler_C::Instance();
        data->set_userName(QStringLiteral("Bert"));
        data->set_cryptographPassWord(QString::fromLatin1(password));
        data->set_passWord(QString(static_cast<int>(std::strlen(password)), QChar(0x2022)));
        HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(
            HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_UserLoginLogin);
        return true;
      });
    };
    login("b3rt-login!");
    EXPECT_TRUE(WaitUntil(
        [] {
          return HMI::SCR_MessagePresenter_C::Instance()->isVisible() &&
                 HMI::SCR_NotificationDataHandler_C::Instance()
                         ->levelProperty(1, "MessageContentTitleText")
                         .toString() == QStringLiteral("Authentication failed");
        },
        20s))
        << "a wrong password was not refused";
    EXPECT_EQ(OnGui([] { return HMI::GUI_CurrentPage(); }), 219);
    login("b3rt-Login!");
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 60s)) << "the right password did not log in";
    ASSERT_TRUE(Load(12.34));
    EXPECT_TRUE(WaitUntil([] { return Weight() == "12.34"; })) << Weight().toStdString();
  });
}

// Continuous capture of basic weighing against the simulator: Continuous chosen on page 68
// (from the Weighing tab of page 56) with an interval of 2 s typed on page 550, confirmed
// up to 56 and saved, makes the work screen at rest offer "Start continuous capture mode
// (Every 2 seconds)" (in the program's language); the same edits discarded leave record
// 61102 as it was, byte for byte.
class CaptureModeWorkScreen : public AutomationWorkScreen {
 protected:
  // Page 68 from page 56, continuous chosen, page 550 with the interval typed, confirmed
  // back to 56; empty, or what did not come.
  static std::string Edit(const char* interval) {
    using Capture = HMI::SCR_CaptureModeSelectionPresenter_C;
    using Interval = HMI::SCR_PublishIntervalPresenter_C;
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(23, 3, 68)) return "page 68 did not come";
    if (!WaitUntil([] {
          auto* capture = Shown<Capture>();
          if (capture == nullptr) return false;
          HMI::SCR_RegularScreenDataHandler_C::Instance()->contentRadioClicked(4);
          return capture->selectedMode() == BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS;
        }))
      return "continuous was not taken";
    for (int i = 0; i < 20 && HMI::GUI_CurrentPage() != 550; ++i) {
      OnGui([] {
        HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(4);
        return true;
      });
      (void)WaitUntil([] { return HMI::GUI_CurrentPage() == 550; }, 1s);
    }
    if (!OnPage(550)) return "page 550 did not come";
    if (!WaitUntil([interval] {
          auto* keys = Shown<Interval>();
          if (keys == nullptr) return false;
          keys->inputBarKeyHandle(2);
          for (const char* c = interval; *c != 0; ++c) keys->numberKeyHandle(QLatin1Char(*c));
          return keys->text() == QLatin1String(interval) && keys->checkCurrentValueValid();
        }))
      return "the interval was not taken";
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(68)) return "Confirm on 550 did not return to 68";
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(56)) return "Confirm on 68 did not return to 56";
    return {};
  }
};

TEST_F(CaptureModeWorkScreen, ContinuousEveryTwoSecondsIsOfferedAtRestAndDiscardedEditsLeaveTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_EQ(Edit("2"), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";
    ASSERT_TRUE(EmptyPanAtRest());
    // In the program's language: "Start continuous capture mode (Every 2 seconds)" in English.
    const QString offer = OnGui([] {
      return QCoreApplication::translate("HMI::SCR_WeighingWorkPresenter_C",
                                         "Start continuous capture mode (Every %n second(s))", nullptr, 2);
    });
    EXPECT_TRUE(offer.contains(QLatin1Char('2'))) << offer.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return Work()->getCoachingText() == offer; }, 30s))
        << OnGui([] { return Work()->getCoachingText(); }).toStdString();

    // The same edits again, dropped with the front Home key and its question's OK.
    kept = Settings();
    ASSERT_EQ(Edit("5"), "");
    EXPECT_TRUE(DiscardByTouch(Discard::Home));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Settings();
  });
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The weighing profile shortcut of basic weighing against the simulator: the work screen's
// profile key opens page 66, where the second profile (stored with environment 4,
// dosing and value release 3) chosen and confirmed is applied at once, so that the
// module holds its parameters; the same page's choice discarded leaves record 61102 as it
// was, byte for byte.
TEST_F(CaptureModeWorkScreen, TheProfileKeysPageAppliesTheChosenProfileAndADiscardedChoiceLeavesTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  using Selection = HMI::SCR_WeighingProfileSelectionPresenter_C;
  using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;
  std::string environment;
  std::string weighingMode;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  // The radio of a profile on page 66 once its list is built.
  const auto choose = [](int profile) {
    return WaitUntil([profile] {
      auto* selection = Shown<Selection>();
      if (selection == nullptr) return false;
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentRadioClicked(profile);
      return selection->selectedProfile() == profile;
    });
  };
  const auto param = [this](int ident) {
    const std::string reply = sim.Call("get_param", "\"ident\": " + std::to_string(ident));
    const auto at = reply.find("\"result\": \"");
    return at == std::string::npos ? reply : reply.substr(at + 11, 2);
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      BalanceBusiness::BALArrayTypes entry{};
      uint32_t length = 0;
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      if (owner->GetUserDataByOffset(60032, &entry, length, 1, 1) != 1) return false;
      entry.bytes[0] = 1;
      entry.bytes[Profile::kActive] = 1;
      entry.bytes[Profile::kWeighingMode] = 1;
      entry.bytes[Profile::kEnvironmentMode] = 4;
      entry.bytes[Profile::kValueReleaseMode] = 3;
      std::memcpy(entry.bytes + Profile::kName, "Dosing", 7);
      return owner->UpdateArrayUserData(60032, 1, &entry) == 1;
    })) << "the second profile was not stored";

    Key(K::QML_KeyEvent_E_ProfileSelection_ShortCut);
    ASSERT_TRUE(OnPage(66)) << "the profile key did not open page 66";
    ASSERT_TRUE(choose(1)) << "the second profile was not taken";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 66 did not return to the work screen";
    EXPECT_TRUE(WaitUntil([&] { return param(41002) == "04"; }, 30s)) << param(41002);
    environment = param(41002);
    weighingMode = param(41001);

    // The first profile chosen, then dropped with the X of page 66 and its question's OK.
    kept = Settings();
    Key(K::QML_KeyEvent_E_ProfileSelection_ShortCut);
    ASSERT_TRUE(OnPage(66));
    ASSERT_TRUE(choose(0));
    EXPECT_TRUE(DiscardByTouch(Discard::Cancel));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Settings();
  });
  EXPECT_EQ(environment, "04");
  EXPECT_EQ(weighingMode, "01");
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(afterDiscard, kept);
}

// The general balance settings of the real program: user management switched on through
// pages 282 and 289 and saved reaches byte 13 of the stored record, logs "Administrator"
// in and gives the balance menu its user entries; communication blocked through page 288
// and saved switches the business layer's communication off and page 172's tabs.
TEST_F(WorkScreen, UserManagementAndCommunicationSwitchedOnPage282TakeEffectWhenSaved) {
  using K = HMI::GUI_QMLDefinitions_C;
  const auto press = [](K::QML_KeyEvent_E key) {
    OnGui([key] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(key);
      return true;
    });
  };
  const auto tap = [](int item) {
    OnGui([item] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(item);
      return true;
    });
  };
  const auto stored = [](size_t at) {
    return OnGui([at] {
      auto record = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60027, *record, length);
      return static_cast<int>(record->bytes[at]);
    });
  };
  // From the balance menu through page 172's "General" row to page 282.
  const auto openGeneral = [&] {
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(171, true);
      return true;
    });
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 171; }, 30s)) << "no balance menu";
    press(K::QML_KeyEvent_E_MainSetting);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 30s)) << "no general settings";
    tap(4);
    EXPECT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 282; }, 30s)) << "no general balance settings";
  };
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_EQ(stored(13), 0);
    openGeneral();
    tap(4);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 289; }, 30s)) << "no user-management switch";
    tap(0);
    press(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 282; }, 30s)) << "Confirm did not return to 282";
    press(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 30s)) << "the save did not show 172";
    EXPECT_EQ(stored(13), 1);
    EXPECT_EQ(OnGui([] {
                std::string name;
                (void)HMI::GUI_UserManagement_C::Instance()->getCurrentUser(name);
                return name;
              }),
              "Administrator");
    EXPECT_TRUE(OnGui([] { return HMI::GUI_UserManagement_C::Instance()->isActived(); }));
    OnGui([] {
      HMI::SCR_MessagePresenter_C::Instance()->hideAll();
      return true;
    });
    press(K::QML_KeyEvent_E_Regular_Back);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 171; }, 30s)) << "Back did not return to the menu";
    // The logout (and block) bar and a label list with the user entries.
    EXPECT_NE(OnGui([] { return HMI::SCR_UserManagerDataHandler_C::Instance()->balanceMenuWorkactionButtonState(); }),
              2);
    const int labels = OnGui([] { return HMI::SCR_UserManagerDataHandler_C::Instance()->balanceMenuLabelListType(); });
    EXPECT_TRUE(labels == 0 || labels == 2 || labels == 3 || labels == 6) << labels;

    // Communication blocked.
    ASSERT_TRUE(OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface()->IsCommunicationActive();
    }));
    press(K::QML_KeyEvent_E_MainSetting);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 30s)) << "no general settings";
    tap(4);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 282; }, 30s)) << "no general balance settings";
    tap(3);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 288; }, 30s)) << "no communication switch";
    tap(1);
    OnGui([] {
      HMI::SCR_MessagePresenter_C::Instance()->hideAll();
      return true;
    });
    press(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 282; }, 30s)) << "Confirm did not return to 282";
    press(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 30s)) << "the save did not go back to 172";
    EXPECT_EQ(stored(12), 0);
    EXPECT_FALSE(OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface()->IsCommunicationActive();
    }));
    auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
    EXPECT_TRUE(WaitUntil([data] { return data->tabItemNumber() == 0; }, 30s)) << "page 172 still shows tabs";
  });
}

// The sample identification of basic weighing edited from its settings against the
// simulator, with a printer on a pseudo-terminal: switched on on page 84 with the default
// value "LOT0042" typed on page 86 and confirmed up to page 56, it reaches record 61300
// and the samples printed next carry it, counting on; the same edits discarded leave the
// record as it was, byte for byte.
class IdentificationWorkScreen : public AutomationWorkScreen {
 protected:
  static constexpr uint16_t kIdentificationRecord = 61300;
  static constexpr size_t kSample = 3 * sizeof(BalanceBusiness::APP_AppIdentification_ST);
  static constexpr size_t kValue = kSample + 101;
  static constexpr size_t kActive = kSample + 101 + 801;

  // 56, its ID format tab's sample identification (84) switched on, the default value
  // (86) typed and confirmed back to 84; empty, or what did not come.
  static std::string EditSampleId(const QString& value) {
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ContextualSetting);
    if (!OnPage(56)) return "page 56 did not come";
    if (!ClickTo(22, 0, 84)) return "page 84 did not come";
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(true);
      return true;
    });
    if (!ClickTo(22, 1, 86)) return "page 86 did not come";
    OnGui([value] {
      auto* keys = HMI::SCR_KeyboardDataHandler_C::Instance();
      keys->onInputBarKeyPressed(2);
      for (const QChar c : value) keys->onKeyBoardAlphaKeyPressed(c);
      return true;
    });
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(84)) return "Confirm on 86 did not return to 84";
    return {};
  }
  static std::string Text(const std::vector<uint8_t>& record, size_t at) {
    if (record.size() <= at) return {};
    const char* begin = reinterpret_cast<const char*>(record.data() + at);
    return std::string(begin, strnlen(begin, record.size() - at));
  }
  // A stable load published from the work page; the printer's bytes once name appears.
  std::string Publish(double grams, const std::string& name) {
    if (!Load(grams)) return "no load";
    // The stable state of the weight before may still stand: wait for the load itself.
    if (!PrinterTest::WaitFor(
            [grams] {
              return std::fabs(BalanceBusiness::SYS_WeightMngr_C::Instance()->GetLastStableWeight().netWeight - grams) <
                     0.005;
            },
            30s))
      return "no stable load";
    if (!WaitUntil([] { return Work()->getStableStatus(); })) return "not stable";
    Key(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Publish);
    if (!PrinterTest::WaitFor([&] { return peer->Bytes().find(name) != std::string::npos; }, 60s))
      return "the printer got: " + testing::PrintToString(peer->Bytes());
    return {};
  }
};

TEST_F(IdentificationWorkScreen, TheSampleIdSavedOnItsPagesIsPrintedCountingOnAndDiscardedEditsLeaveTheRecord) {
  using K = HMI::GUI_QMLDefinitions_C;
  std::vector<uint8_t> before;
  std::vector<uint8_t> saved;
  std::vector<uint8_t> kept;
  std::vector<uint8_t> afterDiscard;
  std::string first;
  std::string second;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ConnectPrinterAndStick();
    if (HasFatalFailure()) return Disconnect();
    before = Record(kIdentificationRecord);

    ASSERT_EQ(EditSampleId(QStringLiteral("LOT0042")), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56)) << "Confirm on 84 did not return to 56";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "Confirm on 56 did not save";
    saved = Record(kIdentificationRecord);

    EXPECT_EQ(Publish(12.34, "LOT0042"), "");
    first = peer->Bytes();
    EXPECT_EQ(Publish(23.45, "LOT0043"), "");
    second = peer->Bytes().substr(first.size());

    // The same edits again, then dropped with the front Home key and its question's OK.
    kept = Record(kIdentificationRecord);
    ASSERT_EQ(EditSampleId(QStringLiteral("X9")), "");
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(56));
    EXPECT_TRUE(DiscardByTouch(Discard::Home));
    EXPECT_TRUE(OnPage(24));
    afterDiscard = Record(kIdentificationRecord);
    Disconnect();
  });
  ASSERT_GT(before.size(), kActive + 2);
  EXPECT_EQ(before[kActive], 0) << "the sample identification was on already";
  ASSERT_GT(saved.size(), kActive + 2);
  EXPECT_EQ(Text(saved, kValue), "LOT0042");
  EXPECT_EQ(saved[kActive], 1);
  EXPECT_EQ(saved[kActive + 1], 1) << "the counter of a default value is off";
  EXPECT_EQ(saved[kActive + 2], 0) << "the prompt is on beside a default value";
  EXPECT_NE(first.find("LOT0042"), std::string::npos) << testing::PrintToString(first);
  EXPECT_NE(second.find("LOT0043"), std::string::npos) << testing::PrintToString(second);
  EXPECT_EQ(afterDiscard, kept);
}

// The command service switched on from its page 198 on a free network port and confirmed
// through the apply page 199: a host on 127.0.0.1 then gets the weight for "SI"; switched off
// the same way, the port no longer takes connections.
TEST_F(WorkScreen, TheCommandServiceSwitchedOnItsPageServesTheHostPortUntilSwitchedOff) {
  using K = HMI::GUI_QMLDefinitions_C;
  const uint16_t port = FreePort();
  ASSERT_NE(port, 0);
  SeedHostService(port);
  // Seeded on, then stored off: only the page switches it on.
  ASSERT_TRUE(PlatformCore::DEV_NVMemoryStorage_I::Init());
  {
    auto service = std::make_unique<BalanceBusiness::BALTypes>();
    ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->ReadNVUserData(50110, service.get()), 1);
    service->bytes[0] = 0;
    ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->WriteNVUserData(50110, service.get(), false), 1);
  }
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  const auto switchTo = [](bool on) {
    OnGui([] {
      auto* screens = HMI::GUI_ScreenManager_C::Instance();
      screens->showScreen(172, true);
      HMI::SCR_ServicesDataHandler_C::Instance()->setServicesType(static_cast<BalanceBusiness::VoshServicesItem_E>(0));
      screens->showScreen(198, true);
      return true;
    });
    if (!WaitUntil([] { return HMI::GUI_CurrentPage() == 198; }, 30s)) return testing::AssertionFailure() << "no 198";
    OnGui([on] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentTitleOnOffSwitch(on);
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    if (!WaitUntil([] { return HMI::GUI_CurrentPage() == 172; }, 60s))
      return testing::AssertionFailure() << "page " << OnGui([] { return HMI::GUI_CurrentPage(); });
    return testing::AssertionSuccess();
  };
  std::string reply;
  bool closed = false;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(Load(100.0));
    ASSERT_TRUE(switchTo(true));
    EXPECT_TRUE(OnGui([this] { return seen.pages.contains(199); })) << "the apply page was not shown";
    kvel_test::LineClient host;
    const auto end = std::chrono::steady_clock::now() + 30s;
    bool connected = false;
    while (!(connected = host.Connect(port)) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(connected) << "nothing listens on " << port;
    const auto lines = host.Command("SI");
    reply = lines.empty() ? std::string() : lines.front();
    host.Close();
    ASSERT_TRUE(switchTo(false));
    kvel_test::LineClient late;
    closed = WaitUntil([&late, port] { return !late.Connect(port); }, 30s);
  });
  EXPECT_EQ(reply.rfind("S ", 0), 0U) << reply;
  EXPECT_NE(reply.find("100.00 g"), std::string::npos) << reply;
  EXPECT_TRUE(closed) << "the port still takes connections";
}

// The weighing options against the simulator: the first profile's weighing mode changed
// on page 311 from the profile editor (page 306), confirmed down to the weighing options
// (page 304) and saved there reaches the module as parameter 41001 (M01), since basic
// weighing has that profile selected.
class WeighingProfileWorkScreen : public AutomationWorkScreen {
 protected:
  void SetUp() override {
    AutomationWorkScreen::SetUp();
    if (HasFatalFailure()) return;
    // The module offers all three weighing modes.
    ASSERT_TRUE(SimProcess::Ok(sim.Call("set_params", R"("values": [{"ident": 348, "hex": "0700"}])")));
  }
};

TEST_F(WeighingProfileWorkScreen, TheFirstProfilesWeighingModeSavedOnTheWeighingOptionsReachesTheModule) {
  using K = HMI::GUI_QMLDefinitions_C;
  const auto param = [this](int ident) {
    const std::string reply = sim.Call("get_param", "\"ident\": " + std::to_string(ident));
    const auto at = reply.find("\"result\": \"");
    return at == std::string::npos ? reply : reply.substr(at + 11, 2);
  };
  std::string before;
  std::string after;
  int mode = 1;
  Run([&](QQmlApplicationEngine&) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    before = param(41001);
    mode = before == "01" ? 2 : 1;
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(304, true);
      return true;
    });
    ASSERT_TRUE(OnPage(304)) << "the weighing options did not come";
    ASSERT_TRUE(ClickTo(21, 0, 306)) << "the profile editor did not come";
    ASSERT_TRUE(ClickTo(21, 4, 311)) << "the weighing mode page did not come";
    ASSERT_TRUE(WaitUntil([mode] {
      auto* modes = Shown<HMI::SCR_WeighingProfileWeighingModePresenter_C>();
      if (modes == nullptr) return false;
      modes->contentItemClicked(21, mode);
      return modes->selected() == mode;
    })) << "the weighing mode was not taken";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(306)) << "Confirm on 311 did not return to 306";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    ASSERT_TRUE(OnPage(304)) << "Confirm on 306 did not return to 304";
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    EXPECT_TRUE(OnPage(24)) << "saving the weighing options did not return to the work screen";
    const std::string expected = "0" + std::to_string(mode);
    EXPECT_TRUE(WaitUntil([&] { return param(41001) == expected; }, 30s)) << param(41001);
    after = param(41001);
  });
  EXPECT_NE(after, before);
  EXPECT_EQ(after, "0" + std::to_string(mode));
}

// The software update from the stick to the restart, on the real update entry points
// with RAUC's installer on the test bus: a bundle named for this series lies in the
// stick's folder of the sandbox, the wizard lists it, the analysis passes (634), the
// installation hands it to the installer, whose completion (615) deletes the QML cache;
// the restart (at once, or from the finish page after a main-system-only update) ends
// the program with exit code 1.
class SoftwareUpdateRun : public WorkScreen {
 protected:
  static constexpr const char* kStick = "/media/dev/sda1";
  static constexpr const char* kBundle = "SN12345678_Zelvo_V1.3.0.raucb";

  void SetUp() override {
    WorkScreen::SetUp();
    if (HasFatalFailure()) return;
    qmlCache = Utilities::getQmlCachePath();
    std::filesystem::create_directories(qmlCache);
    std::ofstream(qmlCache + "/page.qmlc") << "cache";
    // The command service deletes what it is asked to only for the cache folder.
    commands.setCommandResponder([this](const std::string& line) -> int32_t {
      if (line == "rm -rf " + Utilities::shell_quote(qmlCache)) {
        std::error_code error;
        std::filesystem::remove_all(qmlCache, error);
        return error ? -1 : 0;
      }
      return 0;
    });
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(&mounts);
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(actions);
  }
  void TearDown() override {
    // The update client listens on the bus: it goes before the bus does.
    delete PlatformCore::device::FW_UpdateSom_C::Instance();
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(nullptr);
    BalanceBusiness::SYS_DeviceUSBStorage_C::SetMountPort(nullptr);
  }

  // The restart as the device does it, without the waits and the module's power.
  struct Actions final : BalanceInterface::IMP_BalanceAccess_C::SystemActions_I {
    void Wait(std::chrono::milliseconds) override {}
    bool SwitchOffWeighingModule() override { return true; }
    void ExitEventLoop(int code) override {
      exits.fetch_add(1);
      QCoreApplication::exit(code);
    }
    bool SwitchRootfsPartition() override { return true; }
    std::atomic<int> exits{0};
  };

  // The program's sequence with steps that end in the program's own exit; when they
  // return false (a step failed) the program is ended as Run does. The exit code.
  int RunToItsEnd(const std::function<bool()>& steps) {
    int argc = 1;
    char name[] = "belsora";
    char* argv[] = {name, nullptr};
    std::thread driver;
    HMI::GUI_ProgramOptions options;
    options.started = [&](QQmlApplicationEngine&) {
      Watch();
      driver = std::thread([&] {
        if (steps()) return;  // the program ends by itself; nothing more is asked of it
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
      });
    };
    const int code = HMI::GUI_RunProgram(argc, argv, options);
    if (driver.joinable()) driver.join();
    return code;
  }
  static bool OnPage(int page, std::chrono::seconds limit = 30s) {
    return WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit);
  }
  bool PlugStick() {
    const std::string folder = Utilities::root_path(kStick);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + kBundle) << "bundle";
    auto* devices = BalanceBusiness::SYS_DeviceManager_C::Instance();
    if (!devices->Connect(PlatformCore::QZ_USBDEVICE_NODE_DISK, "/dev/sda1", "vfat")) return false;
    devices->OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_NODE_DISK, PlatformCore::QZ_USBDEVICE_NODE_ADDED,
                                      "/dev/sda1", "/sys/x");
    return true;
  }

  // A bundle of this program for an upgrade.
  std::unique_ptr<TestSupport::DbusMock> rauc =
      RaucTest::startRauc(bus, R"({"Update": {"compatible": "belsora", "version": "VS:1.3.0;CS:1.1.0",
               "description": "WM:V9.9.9;LM:V9.9.9;CM:V9.9.9"}})");
  BusinessTest::StickMounts mounts;
  std::shared_ptr<Actions> actions = std::make_shared<Actions>();
  std::string qmlCache;
};

TEST_F(SoftwareUpdateRun, ABundleOnTheStickIsAnalysedInstalledAndTheProgramEndsWithTheRestartCode) {
  using K = HMI::GUI_QMLDefinitions_C;
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  const int code = RunToItsEnd([&]() -> bool {
    if (!OnPage(24, 120s)) {
      ADD_FAILURE() << "page 24 never came";
      return false;
    }
    if (!PlugStick()) {
      ADD_FAILURE() << "the stick was not connected";
      return false;
    }
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(382, true);
      return true;
    });
    if (!OnPage(382)) {
      ADD_FAILURE() << "page 382 did not come";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    // The list follows the stick's events: the bundle is listed once the stick is seen.
    const bool listed = WaitUntil([&] {
      return HMI::GUI_CurrentPage() == 386 &&
             maintenance->packagedataModel().value(1).toStringList().contains("Zelvo_V1.3.0.raucb");
    });
    if (!listed) {
      ADD_FAILURE() << "the bundle was not listed on 386";
      return false;
    }
    OnGui([] {
      auto* select = dynamic_cast<HMI::SCR_SoftwareUpdateSelectSWPresenter_C*>(
          HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter());
      if (select != nullptr) select->contentItemClicked(21, 2);
      return true;
    });
    if (!WaitUntil([&] { return maintenance->selectedInstallPackageName() == QLatin1String(kBundle); })) {
      ADD_FAILURE() << "the bundle was not chosen";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(384, 60s)) {
      ADD_FAILURE() << "the analysis did not lead to the comparison (page " << OnGui(HMI::GUI_CurrentPage) << ")";
      return false;
    }
    // The sandbox's modules report no versions: the update is the main system's only.
    const bool mainSystemOnly = OnGui([&] { return maintenance->IsSoftwareMainSystemOnly(); });
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    auto* messages = HMI::SCR_MessagePresenter_C::Instance();
    if (!WaitUntil([&] { return messages->isVisible() && messages->getMsgScreenSerialNumber() == 108; })) {
      ADD_FAILURE() << "no installation warning";
      return false;
    }
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onMessageScreenKeyPress(K::QML_MessageKey_E_Confirm);
      return true;
    });
    if (!OnPage(385)) {
      ADD_FAILURE() << "the warning's confirm did not open 385";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!rauc->waitForCalls("Install", 1, 60s)) {
      ADD_FAILURE() << "the installer got no bundle";
      return false;
    }
    RaucTest::sendProgress(*rauc, 100, "Installing done.", 1);
    RaucTest::sendCompleted(*rauc, 0);
    if (!mainSystemOnly) return true;  // 615 restarts at once
    // The completed view; Next opens the finish page, whose Finish restarts.
    if (!WaitUntil([&] { return maintenance->IsSoftwareUpdateInstallationCompeleted(); }, 60s)) {
      ADD_FAILURE() << "the installation did not complete";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    if (!OnPage(387)) {
      ADD_FAILURE() << "Next did not open 387";
      return false;
    }
    Key(K::QML_KeyEvent_E_Regular_Confirm);
    return true;
  });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(actions->exits.load(), 1);
  EXPECT_EQ(rauc->calls("Install"),
            std::vector<std::string>{"Install \"" + Utilities::root_path(kStick) + "/" + kBundle + "\""});
  EXPECT_FALSE(std::filesystem::exists(qmlCache)) << "the QML cache was left";
}

}  // namespace

// The differential weighing result overview against the simulator: a series of three
// samples, the initial weight of the first taken from the pan; page 520 (shown by number
// until the differential work screen opens it) lists them, the right icon of sample 2
// starts it on the work page and the next weight taken is sample 2's; a barcode read on
// 520 shows the found samples (544) with the sample of that number.
class DifferentialResultsWorkScreen : public AutomationWorkScreen {
 protected:
  using Sample = BalanceBusiness::ADP_DifferentialWeighingSample_ST;
  // On the GUI thread, where WaitUntil runs its condition.
  static BalanceBusiness::BALApplicationResult Result() {
    BalanceBusiness::BALApplicationResult result{};
    (void)BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->GetApplicationResult(
        result, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    return result;
  }
  static std::vector<Sample> Samples() {
    const auto result = Result();
    const auto* list = static_cast<const Sample*>(result.sampleList);
    return list == nullptr ? std::vector<Sample>{} : std::vector<Sample>(list, list + result.sampleCount);
  }
  static int CurrentSample() { return static_cast<int>(Result().currentSample); }
  static bool Event(uint32_t event) {
    return OnGui([event] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ExecuteProcessing(
          BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
    });
  }
  // Immediate capture: the sample on the pan, accepted, taken with the next weight.
  bool Take(double grams, const std::function<bool()>& taken) {
    if (!Load(grams) || !WaitUntil([grams] { return ModelShows(grams); })) return false;
    return Event(27) && WaitUntil(taken, 20s);
  }
  // The pan emptied as the application sees it.
  bool Empty() {
    return Load(0.0) && WaitUntil([] { return ModelShows(0.0); });
  }
  // The differential work page is a stand-in still: the weight is read from the model;
  // on the GUI thread.
  static bool ModelShows(double grams) {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    auto* model = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle();
    if (model == nullptr || !model->GetCurrentWeight(record)) return false;
    const auto length = static_cast<int>(strnlen(record.mainValue, sizeof record.mainValue));
    return QString::fromLatin1(record.mainValue, length).trimmed() == QString::number(grams, 'f', 2);
  }
  // The sample rows of the list shown; on the GUI thread.
  static int Rows(QQmlApplicationEngine& engine) {
    const QQuickItem* list = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "listContainer");
    int rows = 0;
    if (list == nullptr) return -1;
    for (const QVariant& row : list->property("createdItemList").toList()) {
      if (auto* item = row.value<QObject*>(); item != nullptr && item->property("rightControlIconSource").isValid())
        ++rows;
    }
    return rows;
  }
};

TEST_F(DifferentialResultsWorkScreen, TheOverviewListsTheSeriesStartsATappedSampleAndFindsAScannedOne) {
  using K = HMI::GUI_QMLDefinitions_C;
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    // Three samples of one back-weighing, initial weights first, immediate capture, no
    // tare container; the communication switch on for the barcode reader.
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61112, *value, length);
      const uint32_t immediate = 1;
      std::memcpy(value->bytes + 112, &immediate, sizeof immediate);
      value->bytes[143] = 1;
      value->bytes[152] = 3;
      value->bytes[153] = 1;
      std::memset(value->bytes + 156, 0, 4);
      value->bytes[160] = 0;
      auto general = std::make_unique<BalanceBusiness::BALTypes>();
      (void)owner->GetUserData(60027, *general, length);
      general->bytes[12] = 1;
      return owner->SetUserData(61112, value.get()) == 1 && owner->SetUserData(60027, general.get()) == 1;
    }));
    ASSERT_TRUE(EmptyPanAtRest());
    OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ActiveApplication(
          BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    });
    ASSERT_TRUE(OnPage(511)) << "the differential work page did not come";
    ASSERT_TRUE(WaitUntil([] { return Samples().size() == 3; }, 20s));
    ASSERT_TRUE(Event(13)) << "the measurement did not start";
    // A weight is taken, then tested on the next one before the pan is emptied.
    ASSERT_TRUE(Take(11.0, [] { return Samples()[0].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "no initial weight for sample 1";
    ASSERT_TRUE(Empty());
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(520, true);
      return true;
    });
    ASSERT_TRUE(OnPage(520));
    EXPECT_TRUE(WaitUntil([&] { return Rows(engine) == 3; })) << OnGui([&] { return Rows(engine); });
    // The right icon of the second sample: it becomes current and the work page shows.
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentNestIconClicked(1);
      return true;
    });
    ASSERT_TRUE(OnPage(511)) << "the right icon showed no work page";
    ASSERT_TRUE(WaitUntil([] { return CurrentSample() == 2; }));
    ASSERT_TRUE(Take(12.0, [] { return Samples()[1].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "the next weight did not go to sample 2";
    const auto after = OnGui([] { return Samples(); });
    EXPECT_NE(after[1].initial.done, 0);
    EXPECT_EQ(after[2].initial.done, 0);
    EXPECT_EQ(after[0].state, BalanceBusiness::APP_DIFF_SAMPLE_REMOVE) << "sample 1 was left as it was";
    ASSERT_TRUE(Empty());
    // A barcode read on the overview: the found samples with sample 3.
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(520, true);
      return true;
    });
    ASSERT_TRUE(OnPage(520));
    Press(engine, Qt::Key_3);
    Press(engine, Qt::Key_Return);
    ASSERT_TRUE(OnPage(544)) << "the barcode showed no found samples";
    EXPECT_TRUE(WaitUntil([&] { return Rows(engine) == 1; })) << OnGui([&] { return Rows(engine); });
    EXPECT_EQ(OnGui([] { return HMI::SCR_ContextualSettingDataHandler_C::Instance()->resultSampleSearchValue(); }),
              QStringLiteral("3"));
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->onGlobalKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      return true;
    });
    EXPECT_TRUE(OnPage(520)) << "finish showed no overview";
  });
}

// The sample navigation against the simulator: three samples, initial weights first, the
// first sample's initial weight taken from the pan; the work page's navigation key opens
// 528 with the samples not completed, a tap on the third starts it on the work page and
// the next weight taken is sample 3's. The live navigation page stays as a picture.
TEST_F(DifferentialResultsWorkScreen, TheNavigationStartsTheTappedSampleAndTheNextWeightGoesToIt) {
  using K = HMI::GUI_QMLDefinitions_C;
  const std::string artefacts = BELSORA_TEST_ARTEFACTS;
  std::filesystem::create_directories(artefacts);
  const QString shot = QString::fromStdString(artefacts + "/differential-528-live.png");
  QFile::remove(shot);
  Run([&](QQmlApplicationEngine& engine) {
    ASSERT_TRUE(WaitUntil([] { return HMI::GUI_CurrentPage() == 24; }, 120s)) << "page 24 never came";
    ASSERT_TRUE(OnGui([] {
      auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      uint32_t length = 0;
      (void)owner->GetUserData(61112, *value, length);
      const uint32_t immediate = 1;
      std::memcpy(value->bytes + 112, &immediate, sizeof immediate);
      value->bytes[143] = 1;
      value->bytes[152] = 3;
      value->bytes[153] = 1;
      std::memset(value->bytes + 156, 0, 4);  // initial weights first
      value->bytes[160] = 0;
      return owner->SetUserData(61112, value.get()) == 1;
    }));
    ASSERT_TRUE(EmptyPanAtRest());
    OnGui([] {
      return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->ActiveApplication(
          BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
    });
    ASSERT_TRUE(OnPage(511)) << "the differential work page did not come";
    ASSERT_TRUE(WaitUntil([] { return Samples().size() == 3; }, 20s));
    ASSERT_TRUE(Event(13)) << "the measurement did not start";
    ASSERT_TRUE(Take(11.0, [] { return Samples()[0].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "no initial weight for sample 1";
    ASSERT_TRUE(Empty());
    OnGui([] {
      HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter()->handleKeyEvent(
          K::QML_KeyEvent_E_Sample_Navigation);
      return true;
    });
    ASSERT_TRUE(OnPage(528)) << "the navigation key showed no navigation";
    EXPECT_TRUE(OnGui([] { return HMI::GUI_ScreenManager_C::Instance()->isCurrentStacked(); }));
    // The list is built once the page's QML has loaded: its three rows, then the tap.
    auto listed = [&] {
      const QQuickItem* list = FindItem(HMI::GUI_ProgramWindow(engine)->contentItem(), "listContainer");
      return list != nullptr && list->property("createdItemList").toList().size() >= 3;
    };
    ASSERT_TRUE(WaitUntil(listed)) << "the navigation listed no samples";
    EXPECT_TRUE(OnGui([&] { return HMI::GUI_ProgramWindow(engine)->grabWindow().save(shot); }));
    OnGui([] {
      HMI::SCR_RegularScreenDataHandler_C::Instance()->contentItemClicked(2);  // sample 3
      return true;
    });
    ASSERT_TRUE(OnPage(511)) << "the tap showed no work page";
    ASSERT_TRUE(WaitUntil([] { return CurrentSample() == 3; })) << CurrentSample();
    ASSERT_TRUE(Take(13.0, [] { return Samples()[2].state == BalanceBusiness::APP_DIFF_SAMPLE_REMOVE; }))
        << "the next weight did not go to sample 3";
    const auto after = OnGui([] { return Samples(); });
    EXPECT_NE(after[2].initial.done, 0);
    EXPECT_EQ(after[1].initial.done, 0) << "sample 2 was skipped, not weighed";
    EXPECT_EQ(after[0].state, BalanceBusiness::APP_DIFF_SAMPLE_REMOVE) << "sample 1 was left as it was";
  });
}
