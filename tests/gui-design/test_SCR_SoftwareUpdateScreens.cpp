// The software update wizard (pages 382 to 387) through the screen manager and its QML
// root, against update doubles of the balance and setting access that record the
// wizard's business calls, and a scripted maintenance port.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "UserScreensFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_SoftwareUpdatePresenters.h"

namespace {

using Key = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using BalanceBusiness::SYS_CallRecorder;

constexpr Key kNext = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kHome = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home;
constexpr Key kBlueX = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;
constexpr Key kBack = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageBackward;

// These three objects are process-wide, so whatever one test leaves in them is still there for the
// next. That is why the fixture resets the wizard's state both before and after each test.
HMI::SCR_MaintenanceDataHandler* Maintenance() { return HMI::SCR_MaintenanceDataHandler::Instance(); }
HMI::SCR_MessagePresenter_C* Messages() { return HMI::SCR_MessagePresenter_C::Instance(); }
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
// An index past the end gives an empty list rather than an assertion, so a missing row shows up as
// a failed comparison against the expected texts.
QStringList List(const QVariantList& lists, int row) { return lists.value(row).toStringList(); }

// Pumps events until the condition holds, at most 30 s.
template <typename Condition>
bool PumpUntil(Condition condition) {
  // The 30 s are only an upper bound. A condition that becomes true early ends the wait after the
  // current round of events.
  QDeadlineTimer deadline(30000);
  while (!condition() && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
  // Evaluated once more after the loop, so a condition that came true in the very last round still
  // counts as met.
  return condition();
}

// Records and answers in one expression, so an override can script its result and leave its trace
// in a single return statement.
bool Note(const std::string& call, bool answer = true) {
  SYS_CallRecorder::Record(call);
  return answer;
}

// The wizard's business calls, recorded; the stick's names and the bundle's versions scripted.
class UpdateBalance final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  // No value means the listing itself fails, as without a stick. An empty list is a different
  // case: the listing succeeds and finds no names.
  std::optional<Strings> files;
  // Newer than the 1.2.1 that the pages show as installed, so by default the bundle is an upgrade.
  // Setting it empty makes getVersionAPPFromBundle fail.
  std::string bundleVersion{"1.3.0"};
  std::string weighing, leveling, cooling;
  bool resetResult{true};
  bool clearResult{true};

  // On failure the caller's vector is left untouched, so nothing in it may be taken for a result.
  bool getUpdateFileNameList(std::vector<std::string>& names) override {
    if (!files) return false;
    names = *files;
    return true;
  }
  // The file name is part of the recorded text, so a test that compares the whole entry also
  // checks that the selected bundle was handed over and not just that the call was made.
  bool startAnalyzeBundleProcess(std::string& name) override { return Note("startAnalyzeBundleProcess " + name); }
  bool startUpgradeDowngradeProcess(std::string& name) override { return Note("startUpgradeDowngradeProcess " + name); }
  bool getVersionAPPFromBundle(std::string& version) override {
    version = bundleVersion;
    return !version.empty();
  }
  // Succeeds even when the texts are empty, so a bundle without submodule versions reaches the
  // caller as empty strings and not as a failed call.
  bool getVersionSubFromBundle(std::string& w, std::string& l, std::string& c) override {
    w = weighing;
    l = leveling;
    c = cooling;
    return true;
  }
  // The flag becomes a suffix, 1 for the long delay and 0 otherwise. A search for the prefix
  // "restartBalance" finds both forms, while a full comparison tells them apart.
  bool restartBalance(bool longDelay) override { return Note(longDelay ? "restartBalance 1" : "restartBalance 0"); }
  bool ResetBalance() override { return Note("ResetBalance", resetResult); }
  // The kind is recorded as its number, which is why the expected entries read "ClearHistory 4".
  bool ClearHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind) override {
    return Note("ClearHistory " + std::to_string(kind), clearResult);
  }
  bool EULAReset() override { return Note("EULAReset"); }
  bool EnableLeaveSoftwareAndBackUp() override { return Note("EnableLeaveSoftwareAndBackUp"); }
  bool DisableEnterSoftwareAndBackUp() override { return Note("DisableEnterSoftwareAndBackUp"); }
};

// Scripts the stick, two module versions and one setting item. Every other setting id goes on to
// the base class, so the pages still read their remaining settings in the usual way.
class UpdateSettings final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool stick{true};
  std::string loadCell, levelingModule;
  // Holds 1 after an upgrade was chosen and 0 after a downgrade. While unset it reads as 1, so a
  // finish page opened without a selection takes the upgrade path.
  std::optional<uint8_t> direction;  // item 60126

  bool isExistUSBStorage() override { return stick; }
  bool GetLoadCellVersion(char* buffer, size_t size) override { return Copy(loadCell, buffer, size); }
  bool GetLevelingVersion(char* buffer, size_t size) override { return Copy(levelingModule, buffer, size); }
  int GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) override {
    if (id != 60126) return IMP_SettingAccess_C::GetUserSettingData(id, value);
    // The whole value is zeroed first because only its first byte is scripted. Without this the
    // caller would see leftovers in the other bytes.
    std::memset(value.bytes, 0, sizeof value.bytes);
    value.bytes[0] = direction.value_or(1);
    return 1;
  }
  int SetUserSettingData(unsigned short id, BalanceBusiness::BALTypes* value) override {
    // A null value is passed to the base class as well, since the lines below dereference it.
    if (id != 60126 || value == nullptr) return IMP_SettingAccess_C::SetUserSettingData(id, value);
    direction = value->bytes[0];
    SYS_CallRecorder::Record("SetUserSettingData 60126 " + std::to_string(value->bytes[0]));
    return 1;
  }

 private:
  // Refuses an empty text, which is how a module without a version is scripted, and a text that
  // leaves no room for the terminator. "2.19.0" has six characters and needs a buffer of at least
  // seven. On refusal the buffer stays unchanged.
  static bool Copy(const std::string& text, char* buffer, size_t size) {
    if (text.empty() || text.size() >= size) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
  }
};

// Stands in for the platform side of the update: the operating mode, the need for a data migration
// and the versions read from files. Tests set the public fields before they send the event whose
// outcome depends on them.
class ScriptedPort final : public HMI::SCR_SoftwareUpdatePort_I {
 public:
  // The phase table below uses 0 and 1. In mode 1 some events restart the balance that merely
  // complete the page in mode 0.
  uint32_t mode{0};
  bool migration{false};
  // The trailing underscore is needed because a data member and a method of one class cannot share
  // a name.
  bool fiveDecimals_{false};
  std::string coolingInstalled;

  uint32_t operatingMode() override { return mode; }
  bool needDataMigration() override { return migration; }
  bool fiveDecimals() override { return fiveDecimals_; }
  bool coolingVersion(std::string& version) override {
    version = coolingInstalled;
    return !version.empty();
  }
  // A fixed version that occurs in no other double, so the finish page's "2.19.1" can only have
  // come from this call.
  bool loadCellVersionFromFile(std::string& version) override {
    version = "2.19.1";
    return true;
  }
  // Fails and clears the text, which the finish page shows as "Not available".
  bool levelingVersionFromFile(std::string& version) override {
    version.clear();
    return false;
  }
  // Recorded as "deleteQmlCachePath", which differs from the method's name. Searches in the
  // recorder must use the recorded text.
  void deleteQmlCache() override { SYS_CallRecorder::Record("deleteQmlCachePath"); }
};

// Brings the wizard into a known state with its own doubles in place. GoogleTest builds a new
// fixture for each test, so the doubles start from their defaults every time, while the data
// handlers do not and need the resets in SetUp.
class SoftwareUpdate : public GuiTest::UserScreens {
 protected:
  using Provider = BalanceInterface::UI_InterfaceProvider_C;

  void SetUp() override {
    UserScreens::SetUp();
    // A fatal assertion in the base only returns from the base's own SetUp, so the failure has to
    // be asked for here before going on.
    if (HasFatalFailure()) return;
    Provider::SetBalanceAccessForTest(&balance);
    Provider::SetSettingAccessForTest(&settings);
    HMI::SCR_SetSoftwareUpdatePortForTest(&port);
    auto* m = Maintenance();
    // 255 stands for no selection. Real indices count from 0, so 0 would mean the first bundle.
    m->set_selectedInstallPackageIndex(255);
    m->set_selectedInstallPackageName(QString());
    m->set_systemUpdateState(0);
    m->set_subSysUpdateState(0);
    m->set_migrationDataState(0);
    m->set_IsSoftwareMainSystemOnly(true);
    m->set_IsSoftwareMainSystemCompeleted(false);
    m->set_IsSoftwareUpdateInstallationCompeleted(false);
    m->set_softwareUpdateFinishClicked(false);
  }
  // The order matters. The page is left while this test's doubles are still installed, because
  // leaving a wizard page can itself make business calls. Only then are the pointers withdrawn,
  // since the doubles die with the fixture, and the base that owns the standard doubles goes last.
  void TearDown() override {
    Messages()->hideAll();
    // Back to the system state, so the page keys are taken again.
    Maintenance()->set_systemUpdateState(0);
    Maintenance()->set_subSysUpdateState(0);
    Maintenance()->set_migrationDataState(0);
    manager->showScreen(24, true);
    GuiTest::Flush();
    // Zero withdraws an injected time-out. The value is set through a static function and would
    // otherwise shorten the waits of later tests.
    HMI::SCR_SoftwareUpdateCheckingPresenter_C::SetTimeoutMsForTest(0);
    HMI::SCR_SoftwareUpdateInstallationPresenter_C::SetTimeoutMsForTest(0);
    HMI::SCR_SetSoftwareUpdatePortForTest(nullptr);
    Provider::SetBalanceAccessForTest(&doubles.balance);
    Provider::SetSettingAccessForTest(&doubles.settings);
    UserScreens::TearDown();
  }

  // Returns null, with a failed expectation that names the page reached, when another presenter is
  // on screen. Callers assert on the result before they use it.
  template <typename Presenter>
  Presenter* Open(int page) {
    if (manager->getCurrentScreenID() == page) {  // a fresh presenter, as a new visit makes
      manager->showScreen(24, true);
      // Events are processed in between so that the old page is really gone before the same page
      // is asked for again.
      GuiTest::Flush();
    }
    manager->showScreen(page, true);
    GuiTest::Flush();
    auto* presenter = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(presenter, nullptr) << "page " << manager->getCurrentScreenID();
    return presenter;
  }
  // Goes straight to whichever presenter is current at that moment. The event may replace that
  // presenter, so pointers from Open should not be used after an event that changes the page.
  void Event(uint32_t event) {
    manager->getCurrentScreenPresenter()->handleBalanceEvent(event);
    GuiTest::Flush();
  }
  // 0 means no message. The number is read only while a message is visible, so one left from a
  // hidden message is not mistaken for a current one.
  int Serial() { return Messages()->isVisible() ? static_cast<int>(Messages()->getMsgScreenSerialNumber()) : 0; }
  int Restarts() { return static_cast<int>(calls.Starting("restartBalance").size()); }

  UpdateBalance balance;
  UpdateSettings settings;
  ScriptedPort port;
};

// ---------------------------------------------------------------- 382, 386

TEST_F(SoftwareUpdate, InformationListsTheInstalledVersions) {
  // Only the load cell gets a version. The leveling module stays empty, its read fails, and its
  // row shows "Not available". The lists run in parallel: list 0 holds the names and list 1 the
  // versions at the same positions.
  settings.loadCell = "2.19.0";
  auto* info = Open<HMI::SCR_SoftwareUpdateInfoPresenter_C>(382);
  ASSERT_NE(info, nullptr);
  const QVariantList lists = Maintenance()->currentSwInfo();
  EXPECT_EQ(List(lists, 0), (QStringList{"System", "Digital load cell", "Leveling module"}));
  EXPECT_EQ(List(lists, 1), (QStringList{"1.2.1", "2.19.0", "Not available"}));
  EXPECT_EQ(calls.Starting("DisableEnterSoftwareAndBackUp").size(), 1U);
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 386);
}

TEST_F(SoftwareUpdate, SelectionListsBundlesInOrderAndMarksTheBuildVersion) {
  // Five of the seven names are usable: "readme.raucb" lacks the pattern and "SN12345678ab" has
  // letters after the digits. The serial number ranks before the version, so SN22345678 comes
  // first although its 1.0.0 is the lowest. Within one serial number the higher version comes
  // first.
  balance.files =
      Strings{"SN12345678_Zelvo_V1.2.1.raucb",   "SN12345678_Zelvo_V1.1.9.raucb",  "readme.raucb",
              "SN12345678ab_Zelvo_V1.3.0.raucb", "SN12345678_Zelvo_V11.2.1.raucb", "SN22345678_Zelvo_V1.0.0.raucb",
              "SN12345678_Zelvo_V1.2.10.raucb"};
  auto* select = Open<HMI::SCR_SoftwareUpdateSelectSWPresenter_C>(386);
  ASSERT_NE(select, nullptr);
  const QVariantList model = Maintenance()->packagedataModel();
  EXPECT_EQ(List(model, 1), (QStringList{"Zelvo_V1.0.0.raucb", "Zelvo_V11.2.1.raucb", "Zelvo_V1.2.10.raucb",
                                         "Zelvo_V1.2.1.raucb", "Zelvo_V1.1.9.raucb"}));
  EXPECT_EQ(List(model, 0).value(0), "SN22345678");
  // Compared with the installed 1.2.1, only the fourth row is the same, and the other rows differ
  // by being either older or newer.
  EXPECT_EQ(List(model, 4), (QStringList{"Diff", "Diff", "Diff", "Same", "Diff"}));
  EXPECT_EQ(List(model, 2), (QStringList{"downgrade_header", "upgrade_header", "upgrade_header",
                                         "qrc:///icons/upgrade_header", "downgrade_header"}));
  EXPECT_FALSE(Data()->saveButtonActive());
  // The same-version row cannot be chosen; another row can.
  select->contentItemClicked(21, 5);
  // Clicked numbers run two ahead of the list index, so 5 is index 3, the row with V1.2.1. The
  // refused click leaves the index at 255.
  EXPECT_EQ(select->selectedIndex(), 255);
  select->contentItemClicked(21, 3);
  GuiTest::Flush();
  // Click 3 is index 1, V11.2.1. The stored name is the full file name with the serial number,
  // although the list shows it without, because the later calls need the real file.
  EXPECT_EQ(Maintenance()->selectedInstallPackageIndex(), 1);
  EXPECT_EQ(Maintenance()->selectedInstallPackageName(), "SN12345678_Zelvo_V11.2.1.raucb");
  EXPECT_TRUE(Data()->saveButtonActive());
  Press(kNext);
  // 11.2.1 is above 1.2.1, so direction 1 is stored and the wizard goes on to the check without
  // asking.
  EXPECT_EQ(calls.Starting("SetUserSettingData 60126"), Strings{"SetUserSettingData 60126 1"});
  EXPECT_EQ(manager->getCurrentScreenID(), 383);
}

TEST_F(SoftwareUpdate, AnOlderBundleAsksAboutTheDowngradeAndWritesZero) {
  balance.files = Strings{"SN12345678_Zelvo_V1.1.9.raucb"};
  auto* select = Open<HMI::SCR_SoftwareUpdateSelectSWPresenter_C>(386);
  ASSERT_NE(select, nullptr);
  select->contentItemClicked(21, 2);
  Press(kNext);
  EXPECT_EQ(Serial(), 115);
  // 1.1.9 is below 1.2.1. The 0 is already written while the question is still showing, and the
  // page stays until it is answered.
  EXPECT_EQ(calls.Starting("SetUserSettingData 60126"), Strings{"SetUserSettingData 60126 0"});
  EXPECT_EQ(manager->getCurrentScreenID(), 386);
}

TEST_F(SoftwareUpdate, OnlyTheBuildVersionOrNoStickLeavesNextInactive) {
  for (const auto& files :
       {std::optional<Strings>(Strings{"SN12345678_Zelvo_V1.2.1.raucb"}), std::optional<Strings>()}) {
    balance.files = files;
    auto* select = Open<HMI::SCR_SoftwareUpdateSelectSWPresenter_C>(386);
    ASSERT_NE(select, nullptr);
    // Click 2 is the first row. In the first round that is the installed version, in the second
    // the listing failed and there is no row at all. Neither may produce a selection.
    select->contentItemClicked(21, 2);
    EXPECT_FALSE(Data()->saveButtonActive());
    Press(kNext);
    EXPECT_EQ(manager->getCurrentScreenID(), 386);
    EXPECT_TRUE(calls.Starting("SetUserSettingData").empty());
  }
}

TEST_F(SoftwareUpdate, RemovingTheStickWarnsOnTheSteps) {
  balance.files = Strings{};
  for (int page : {382, 386, 384}) {
    SCOPED_TRACE(page);
    manager->showScreen(page, true);
    GuiTest::Flush();
    // The previous round ended with the stick removed, so it is put back first. Event 69 alone
    // must not warn: the page asks whether storage is present and shows 165 only when it is not.
    settings.stick = true;
    Event(69);
    EXPECT_EQ(Serial(), 0);
    settings.stick = false;
    Event(69);
    EXPECT_EQ(Serial(), 165);
    // A stick put in while the warning shows returns to the menu.
    Event(89);
    EXPECT_EQ(manager->getCurrentScreenID(), 362);
    // The message would otherwise stay into the next round, where no message is expected at first.
    Messages()->hideAll();
  }
}

// ---------------------------------------------------------------- 383, 384

TEST_F(SoftwareUpdate, AnalysisResultsLeadOnOrBack) {
  // Set directly in place of a visit to the selection page. The check page takes the file name
  // from here when it opens.
  Maintenance()->set_selectedInstallPackageName("SN12345678_Zelvo_V1.3.0.raucb");
  struct Row {
    uint32_t event;
    bool stick;
    int page;
    int serial;
  };
  // Event 634 leads on to 384, while 635 and 636 keep the page and show their own messages. The
  // last row repeats the good result with the stick gone: the missing stick wins and 165 appears
  // instead of the next page.
  const Row rows[] = {{634, true, 384, 0}, {635, true, 383, 109}, {636, true, 383, 110}, {634, false, 383, 165}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.event);
    settings.stick = row.stick;
    // The recorder is emptied in each round so that the single expected analysis call is the one
    // made by this opening.
    calls.Clear();
    ASSERT_NE(Open<HMI::SCR_SoftwareUpdateCheckingPresenter_C>(383), nullptr);
    EXPECT_EQ(calls.Starting("startAnalyzeBundleProcess"),
              Strings{"startAnalyzeBundleProcess SN12345678_Zelvo_V1.3.0.raucb"});
    // Home is ignored while the analysis runs, so its result still finds the page.
    Press(kHome);
    EXPECT_EQ(manager->getCurrentScreenID(), 383);
    Event(row.event);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(Serial(), row.serial);
    Messages()->hideAll();
  }
}

// The injected time-out ends the wait: the message says the check did not finish, not
// that the file is unsuited, and its confirm goes back to the selection.
TEST_F(SoftwareUpdate, AnAnalysisWithoutResultEndsOnItsTimeOut) {
  HMI::SCR_SoftwareUpdateCheckingPresenter_C::SetTimeoutMsForTest(200);
  ASSERT_NE(Open<HMI::SCR_SoftwareUpdateCheckingPresenter_C>(383), nullptr);
  // The injected 200 ms lie far below the 30 s limit of the wait, so running into that limit means
  // that no message came.
  ASSERT_TRUE(PumpUntil([] { return Messages()->isVisible(); }));
  auto* notify = HMI::SCR_NotificationDataHandler_C::Instance();
  EXPECT_EQ(notify->BottomLevelMessageContentTitleText(), QStringLiteral("Software update problem"));
  const QString text = notify->BottomLevelMessageTextBottom();
  EXPECT_TRUE(text.startsWith(QStringLiteral("The check of the software update file did not finish.")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("not compatible"))) << text.toStdString();
  // 109 belongs to the negative result of event 635, and no result has arrived here.
  EXPECT_NE(Serial(), 109);
  EXPECT_TRUE(Data()->busyIndicatorStop());
  // A late result no longer moves the page.
  Event(634);
  EXPECT_EQ(manager->getCurrentScreenID(), 383);
  // Sent to the message presenter and not to the page, because the confirm belongs to the
  // message's own action bar.
  Messages()->actionBarKeyEvent(HMI::GUI_QMLDefinitions_C::QML_MsgActionBarBottom_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 386);
}

TEST_F(SoftwareUpdate, ComparisonShowsDirectionsAndDecidesMainSystemOnly) {
  struct Row {
    std::string installedLoadCell;
    std::string bundleLoadCell;
    QString loadCellIcon;
    bool mainSystemOnly;
  };
  // An icon appears only when both versions are known and differ. In the last row 18 against 19
  // decides, although the final part rises from 0 to 9, so the parts are compared from the left.
  const Row rows[] = {
      {"", "2.20.0", "", true},  // installed "---": no icon, main system only
      {"2.19.0", "2.19.0", "", true},
      {"2.19.0", "2.20.0", "qrc:///icons/upgrade_modifier_header_bright", false},
      {"2.19.0", "2.18.9", "qrc:///icons/downgrade_modifier_header_bright", false},
  };
  // Below the installed 1.2.1, so the system row shows the downgrade icon in every round and only
  // the load cell varies.
  balance.bundleVersion = "1.1.0";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.installedLoadCell + " -> " + row.bundleLoadCell);
    // Each round starts from true, so the false expected in the last two rows has to be written by
    // the page itself.
    Maintenance()->set_IsSoftwareMainSystemOnly(true);
    settings.loadCell = row.installedLoadCell;
    balance.weighing = row.bundleLoadCell;
    ASSERT_NE(Open<HMI::SCR_SoftwareUpdateCheckPresenter_C>(384), nullptr);
    const QVariantList lists = Maintenance()->canInstallSoftwareInfo();
    EXPECT_EQ(List(lists, 0), (QStringList{"System", "Digital load cell", "Leveling module"}));
    EXPECT_EQ(List(lists, 1).value(0), "1.1.0");
    EXPECT_EQ(List(lists, 1).value(1), QString::fromStdString(row.bundleLoadCell));
    EXPECT_EQ(List(lists, 2).value(0), "qrc:///icons/downgrade_modifier_header_bright");
    EXPECT_EQ(List(lists, 2).value(1), row.loadCellIcon);
    EXPECT_EQ(Maintenance()->IsSoftwareMainSystemOnly(), row.mainSystemOnly);
  }
}

TEST_F(SoftwareUpdate, NextOnTheComparisonResetsThePhasesAndWarns) {
  // These are leftovers of an earlier installation. Next must clear them, or the installation page
  // would open in a phase that has already ended.
  Maintenance()->set_systemUpdateState(2);
  Maintenance()->set_IsSoftwareUpdateInstallationCompeleted(true);
  ASSERT_NE(Open<HMI::SCR_SoftwareUpdateCheckPresenter_C>(384), nullptr);
  Press(kNext);
  EXPECT_EQ(Maintenance()->systemUpdateState(), 0);
  EXPECT_FALSE(Maintenance()->IsSoftwareUpdateInstallationCompeleted());
  EXPECT_EQ(Serial(), 108);
}

// ---------------------------------------------------------------- 385

class Installation : public SoftwareUpdate {
 protected:
  // Enters page 385 as the wizard does after the comparison, with nothing installed yet. The
  // installation itself starts only when Next is pressed.
  HMI::SCR_SoftwareUpdateInstallationPresenter_C* OpenFresh(bool mainSystemOnly) {
    Maintenance()->set_selectedInstallPackageName("SN12345678_Zelvo_V1.3.0.raucb");
    Maintenance()->set_IsSoftwareMainSystemOnly(mainSystemOnly);
    return Open<HMI::SCR_SoftwareUpdateInstallationPresenter_C>(385);
  }
  // As the start-up screen does on the first submodule start event (617) or on 630.
  HMI::SCR_SoftwareUpdateInstallationPresenter_C* OpenAfterRestart(bool migration) {
    auto* m = Maintenance();
    // In the phase states 0 is not started, 1 is running and 2 has ended. With migration the
    // subsystems are at 2 and the migration at 1. Without it the subsystems are at 1 and the
    // migration at 0.
    m->set_systemUpdateState(2);
    m->set_subSysUpdateState(migration ? 2 : 1);
    m->set_migrationDataState(migration ? 1 : 0);
    m->set_IsSoftwareUpdateInstallationCompeleted(false);
    m->set_IsSoftwareMainSystemOnly(false);
    return Open<HMI::SCR_SoftwareUpdateInstallationPresenter_C>(385);
  }
};

TEST_F(Installation, MainSystemOnlyCompletesAndNextOpensTheFinish) {
  auto* page = OpenFresh(true);
  ASSERT_NE(page, nullptr);
  Press(kNext);
  EXPECT_EQ(calls.Starting("startUpgradeDowngradeProcess"),
            Strings{"startUpgradeDowngradeProcess SN12345678_Zelvo_V1.3.0.raucb"});
  EXPECT_EQ(Maintenance()->systemUpdateState(), 1);
  EXPECT_TRUE(page->timerRunning());
  EXPECT_FALSE(Data()->saveButtonActive());
  // No key leaves the page while the main system installs.
  for (Key key : {kHome, kBlueX, kBack, kNext}) Press(key);
  EXPECT_EQ(manager->getCurrentScreenID(), 385);
  // The Next among those keys must not start a second installation on top of the running one.
  EXPECT_EQ(calls.Starting("startUpgradeDowngradeProcess").size(), 1U);
  Event(615);
  EXPECT_EQ(calls.Starting("deleteQmlCachePath").size(), 1U);
  EXPECT_TRUE(Maintenance()->IsSoftwareMainSystemCompeleted());
  EXPECT_TRUE(Maintenance()->IsSoftwareUpdateInstallationCompeleted());
  EXPECT_FALSE(page->timerRunning());
  // In mode 0 a main-system-only update does not restart by itself. The restart is left to the
  // finish page, which Next opens below.
  EXPECT_EQ(Restarts(), 0);
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 387);
}

TEST_F(Installation, EventsRestartAtOnceWhereThePhaseTableSays) {
  struct Row {
    const char* name;
    uint32_t mode;
    bool mainSystemOnly;
    int phase;  // 0 fresh (Update pressed), 1 subsystems, 2 migration
    bool migration;
    uint32_t event;
    int restarts;
  };
  // The phase picks how the page is entered, and the migration column only scripts what the port
  // answers. So "629 with migration restarts" runs in phase 1: the subsystems have just ended and
  // the restart leads into the migration.
  const Row rows[] = {
      {"with submodules 615 restarts", 0, false, 0, false, 615, 1},
      {"mode 1 main system only 615 restarts", 1, true, 0, false, 615, 1},
      {"mode 1 629 restarts", 1, false, 1, false, 629, 1},
      {"629 with migration restarts", 0, false, 1, true, 629, 1},
      {"629 without migration completes", 0, false, 1, false, 629, 0},
      {"mode 1 631 restarts", 1, false, 2, false, 631, 1},
      {"631 completes", 0, false, 2, false, 631, 0},
      {"617 on the page changes nothing", 0, false, 1, false, 617, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    port.mode = row.mode;
    port.migration = row.migration;
    calls.Clear();
    auto* page = row.phase == 0 ? OpenFresh(row.mainSystemOnly) : OpenAfterRestart(row.phase == 2);
    ASSERT_NE(page, nullptr);
    if (row.phase == 0) Press(kNext);
    // Taken after the optional key press, which moves the system state to 1, so that event 617 is
    // measured against the state just before it.
    const int system = Maintenance()->systemUpdateState();
    const int sub = Maintenance()->subSysUpdateState();
    Event(row.event);
    EXPECT_EQ(Restarts(), row.restarts);
    // A main-system-only update shows its completed view even as mode 1 restarts.
    const bool completes = row.restarts == 0 ? row.event == 629 || row.event == 631 : row.mainSystemOnly;
    // The mode 1 row for 615 expects both a restart and the completed view. 615 with submodules
    // expects only the restart, since the subsystem phase is still to come, and 617 expects
    // neither.
    EXPECT_EQ(Maintenance()->IsSoftwareUpdateInstallationCompeleted(), completes);
    if (row.event == 617) {
      EXPECT_EQ(Maintenance()->systemUpdateState(), system);
      EXPECT_EQ(Maintenance()->subSysUpdateState(), sub);
    }
    if (completes && row.restarts == 0) {
      EXPECT_EQ(Maintenance()->subSysUpdateState(), 2);
      EXPECT_TRUE(Data()->saveButtonActive());
    }
    // The page is left before its state is reset, and the reset is needed because the data handler
    // outlives each row. A completed flag from one row would otherwise be read as the result of
    // the next.
    manager->showScreen(24, true);
    GuiTest::Flush();
    Maintenance()->set_systemUpdateState(0);
    Maintenance()->set_subSysUpdateState(0);
    Maintenance()->set_migrationDataState(0);
    Maintenance()->set_IsSoftwareUpdateInstallationCompeleted(false);
    Maintenance()->set_IsSoftwareMainSystemCompeleted(false);
  }
}

TEST_F(Installation, ReopenedAfterTheRestartShowsTheSubsystemPhase) {
  ASSERT_NE(OpenAfterRestart(false), nullptr);
  EXPECT_EQ(Maintenance()->systemUpdateState(), 2);
  EXPECT_EQ(Maintenance()->subSysUpdateState(), 1);
  // Next stays inactive because the subsystems are still running.
  EXPECT_FALSE(Data()->saveButtonActive());
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), 0);
}

// The main system's outcome after the failure the page told: after 616 the business
// layer has spoken and a later event is not its answer; after the injected time-out a
// 615 or 616 that comes while page 385 is still shown is told as the page tells it in
// time, and the failure message goes when the bundle was installed after all.
TEST_F(Installation, FailureAndTimeOutShowMessage111AndALateResultIsTold) {
  struct Row {
    const char* name;
    bool timeOut;
    bool mainSystemOnly;
    uint32_t late;
    int serial;  // the message shown afterwards, 0 none
    bool completed;
    int restarts;
  };
  const Row rows[] = {
      {"616, then 615 is not this installation's", false, true, 615, 111, false, 0},
      {"time-out, then 615 of a main-system-only bundle completes", true, true, 615, 0, true, 0},
      {"time-out, then 615 with submodules restarts into it", true, false, 615, 0, false, 1},
      {"time-out, then 616 keeps the failure", true, true, 616, 111, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The 0 also withdraws the 200 ms of an earlier row, so in a 616 row the failure comes from
    // the event alone.
    HMI::SCR_SoftwareUpdateInstallationPresenter_C::SetTimeoutMsForTest(row.timeOut ? 200 : 0);
    calls.Clear();
    auto* page = OpenFresh(row.mainSystemOnly);
    ASSERT_NE(page, nullptr);
    Press(kNext);
    if (row.timeOut)
      ASSERT_TRUE(PumpUntil([this] { return Serial() != 0; }));
    else
      Event(616);
    EXPECT_EQ(Serial(), 111);
    // Both kinds of failure end the main system phase. The state 2 therefore says that the phase
    // is over, not that it succeeded.
    EXPECT_EQ(Maintenance()->systemUpdateState(), 2);
    EXPECT_FALSE(page->timerRunning());
    Event(row.late);
    EXPECT_EQ(manager->getCurrentScreenID(), 385);
    EXPECT_EQ(Serial(), row.serial);
    // The cache is deleted only when a late 615 is accepted, which is in the second and third
    // rows. In the first row 616 had already answered, so the 615 after it must change nothing.
    EXPECT_EQ(calls.Starting("deleteQmlCachePath").size(), row.late == 615 && row.timeOut ? 1U : 0U);
    EXPECT_EQ(Maintenance()->IsSoftwareMainSystemCompeleted(), row.completed);
    EXPECT_EQ(Maintenance()->IsSoftwareUpdateInstallationCompeleted(), row.completed);
    // With submodules the late 615 restarts the balance and sets no completed flag, because their
    // installation follows after the restart.
    EXPECT_EQ(Restarts(), row.restarts);
    if (row.completed) {
      EXPECT_TRUE(Data()->saveButtonActive());
      Press(kNext);
      EXPECT_EQ(manager->getCurrentScreenID(), 387);
    }
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
    Maintenance()->set_systemUpdateState(0);
    Maintenance()->set_IsSoftwareMainSystemCompeleted(false);
    Maintenance()->set_IsSoftwareUpdateInstallationCompeleted(false);
  }
}

TEST_F(Installation, LeavingThePageSwitchesTheAutomaticsOnAgain) {
  ASSERT_NE(OpenFresh(true), nullptr);
  // Drops the calls made while the page opened, so the one awaited below must come from leaving
  // it.
  calls.Clear();
  // Nothing is being installed yet, so the key is accepted here, unlike during a running
  // installation.
  Press(kBlueX);
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  // Waited for rather than checked at once, because the call may come only after the page change
  // has been processed.
  EXPECT_TRUE(PumpUntil([this] { return !calls.Starting("EnableLeaveSoftwareAndBackUp").empty(); }));
}

// ---------------------------------------------------------------- 387

TEST_F(SoftwareUpdate, FinishListsTheBundleVersionAfterAMainSystemOnlyUpdate) {
  // With this flag set the page lists the system alone and takes the version from the bundle,
  // 1.3.0. Without it the list has three rows, with the system at the installed 1.2.1 and the load
  // cell version read from the file.
  Maintenance()->set_IsSoftwareMainSystemCompeleted(true);
  ASSERT_NE(Open<HMI::SCR_SoftwareUpdateFinishPresenter_C>(387), nullptr);
  EXPECT_EQ(List(Maintenance()->canInstallSoftwareInfo(), 0), QStringList{"System"});
  EXPECT_EQ(List(Maintenance()->canInstallSoftwareInfo(), 1), QStringList{"1.3.0"});
  Maintenance()->set_IsSoftwareMainSystemCompeleted(false);
  ASSERT_NE(Open<HMI::SCR_SoftwareUpdateFinishPresenter_C>(387), nullptr);
  EXPECT_EQ(List(Maintenance()->canInstallSoftwareInfo(), 1), (QStringList{"1.2.1", "2.19.1", "Not available"}));
}

TEST_F(SoftwareUpdate, FinishTwiceRestartsOnce) {
  // Direction 1 takes the upgrade path, which ends with a restart and does not reset the balance.
  settings.direction = 1;
  ASSERT_NE(Open<HMI::SCR_SoftwareUpdateFinishPresenter_C>(387), nullptr);
  Press(kNext);
  Press(kNext);
  EXPECT_EQ(Restarts(), 1);
  EXPECT_EQ(calls.Starting("EULAReset").size(), 2U);
  EXPECT_TRUE(calls.Starting("ResetBalance").empty());
  // The restart comes last in the first press, after the cache, the automatics and the licence
  // state have been dealt with. The second press repeats those three steps but not the restart.
  EXPECT_EQ(calls.StartingWithAny({"deleteQmlCachePath", "EnableLeave", "EULAReset", "restartBalance"}),
            (Strings{"deleteQmlCachePath", "EnableLeaveSoftwareAndBackUp", "EULAReset", "restartBalance 0",
                     "deleteQmlCachePath", "EnableLeaveSoftwareAndBackUp", "EULAReset"}));
}

TEST_F(SoftwareUpdate, AFailedResetLetsFinishRepeatTheDowngrade) {
  settings.direction = 0;
  balance.resetResult = false;
  balance.clearResult = false;  // logged only; the reset is still made
  ASSERT_NE(Open<HMI::SCR_SoftwareUpdateFinishPresenter_C>(387), nullptr);
  Press(kNext);
  // A failed reset must leave this flag clear. Once it is set, a further press no longer resets or
  // restarts.
  EXPECT_FALSE(Maintenance()->softwareUpdateFinishClicked());
  balance.resetResult = true;
  Press(kNext);
  Press(kNext);
  // The first press clears the history and fails to reset, the second does both with success, and
  // the third only clears the history again. ClearHistory reports failure each time without
  // stopping the reset.
  EXPECT_EQ(calls.StartingWithAny({"ClearHistory", "ResetBalance"}),
            (Strings{"ClearHistory 4", "ResetBalance", "ClearHistory 4", "ResetBalance", "ClearHistory 4"}));
  // On the downgrade path ResetBalance takes the place of the separate restart call.
  EXPECT_EQ(Restarts(), 0);
}

}  // namespace
