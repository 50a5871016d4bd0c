// The maintenance screens through the screen manager and its QML root, against the
// access doubles and the real user management on the sandbox's store: the menu (page
// 362), the backup (365, 366), the restore (468, 503, 368, 369, 370), the approved mode
// (371), the touch-screen update (388), the test screen (480), the settings export and
// import (372 to 380, 502), the support file (363, 364, 546) and the maintenance data
// handler's plain members; the backup's free-space check, the export, the import and the
// support file also against the real setting access on a sandbox stick.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "MaintenanceFakes.h"
#include "RecordingRows.h"
#include "UserScreensFixture.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_BackupPresenters.h"
#include "screens/settingscreens/maintenance/SCR_ImportExportPresenters.h"
#include "screens/settingscreens/maintenance/SCR_ImportPresenters.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenancePresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceServicePages.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
#include "screens/settingscreens/maintenance/SCR_RestoreFolderList.h"
#include "screens/settingscreens/maintenance/SCR_RestorePresenters.h"
#include "screens/settingscreens/maintenance/SCR_SupportFilePresenters.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Path.h"

namespace {

using namespace std::chrono_literals;
using HMI::SCR_BackupOngoingPresenter_C;
using HMI::SCR_BackupRepairDataSelectStoragePresenter_C;
using HMI::SCR_MaintenancePresenter_C;
using Key = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Keys = std::vector<int>;
using Strings = std::vector<std::string>;
using Storage = BalanceBusiness::CFG_ImportExportStorageType_E;

constexpr Key kConfirm = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kCancel = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;
constexpr Key kTab1 = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;

// These accessors return instances shared by the whole test program. What a test writes there,
// such as a file index, a chosen storage or an open message, is still there in the next test
// unless the test or its fixture puts it back. That is why so much of the set-up and tear-down
// below is resetting.
HMI::SCR_MaintenanceDataHandler* Maintenance() { return HMI::SCR_MaintenanceDataHandler::Instance(); }
HMI::SCR_MessagePresenter_C* Messages() { return HMI::SCR_MessagePresenter_C::Instance(); }
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
// Sends an event through the notifier. Scripted business calls use it from inside the job, so it
// runs on the job's thread there, and the page on the GUI thread sees the event only when its own
// events are pumped.
void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// A call of a job held until the test lets it go: the job's thread waits in Pass().
class Gate {
 public:
  // On the job's thread: noted as reached, then waits (at most 30 s).
  void Pass() {
    // The wait gives the mutex up while it sleeps, so Held(), WaitReached() and Open() can run
    // meanwhile. The count is raised before the wait, which makes a job visible as soon as it is
    // about to block.
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_reached;
    m_changed.notify_all();
    (void)m_changed.wait_for(lock, 30s, [this] { return m_open; });
    // Counted after an opening and after the 30 s limit alike, so Held() turns false in both cases
    // and a timed-out wait cannot pass for a job still held.
    ++m_left;
  }
  // A job reached it and none has gone on yet: whatever ended a page meanwhile was not
  // its job.
  bool Held() {
    // Both counters are read under one lock. With one job that has arrived and is still waiting
    // they are 1 and 0, which gives true. Before any arrival, or once a job has gone on, the
    // result is false.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reached > 0 && m_left == 0;
  }
  // A gate opens once and stays open: a later Pass() goes straight through, and a second Open()
  // changes nothing. Loops that hold one job per row therefore need a new gate for each row, and
  // the scripted call must be made to wait on that new one.
  void Open() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_open = true;
    }
    // Sent after the inner block has released the mutex, so the woken job can take it at once.
    m_changed.notify_all();
  }
  // Pumps the GUI thread's events meanwhile: whether the job got there within 30 s.
  bool WaitReached(int count = 1) {
    // Polls instead of sleeping on the condition variable, because the caller is the GUI thread:
    // blocking it would stop the pages and timers that may be needed to start the job at all. The
    // lock covers only the comparison and is gone before events are pumped, so Pass() is not kept
    // waiting by the pump.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_reached >= count) return true;
      }
      GuiTest::AwaitEvents(20);
    }
    return false;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_reached{0};
  int m_left{0};
  bool m_open{false};
};

// Pumps events until the condition holds, at most 30 s.
template <typename Condition>
bool PumpUntil(Condition condition) {
  // The condition is evaluated on the calling thread at least twice, once in the loop and once for
  // the result, so it must have no side effects. The last evaluation comes after the deadline, so
  // a condition that becomes true during the final pump still counts.
  QDeadlineTimer deadline(30000);
  while (!condition() && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
  return condition();
}

// The balance's type and serial number in the store, as the weighing module's
// synchronisation leaves them, for the business checks to compare a file with; the
// sandbox's store has none. Gone again with the object.
class BalanceIdentity {
 public:
  BalanceIdentity(const char* type, const char* serial) {
    Store(301, "s18", type);
    Store(304, "s12", serial);
  }
  // Writes empty texts instead of removing the entries. It also runs when an ASSERT leaves the
  // test early, so a later test does not compare its files with this balance.
  ~BalanceIdentity() {
    Store(301, "s18", "");
    Store(304, "s12", "");
  }
  // A copy would clear both stored texts when it went, while the first object was still in use.
  BalanceIdentity(const BalanceIdentity&) = delete;
  BalanceIdentity& operator=(const BalanceIdentity&) = delete;
  // Another balance's serial number, or this one's again.
  void Serial(const char* serial) { Store(304, "s12", serial); }

 private:
  static void Store(uint16_t id, const char* type, const char* text) {
    // The buffer starts as zeros and strncpy gets one byte less than its size, so at most 31
    // characters are copied and a terminating zero is left whatever the length of the text.
    char field[32] = {};
    std::strncpy(field, text, sizeof field - 1);
    // A non-fatal check, as a constructor and a destructor reach it. The id in the message tells
    // which of the two entries could not be written.
    EXPECT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(id, field, 0, type), 0) << id;
  }
};

// Turns the Qt list into a plain vector, so that EXPECT_EQ can compare it with the braced lists of
// the test tables and print both on a failure.
Keys KeysOf(const QList<int>& list) { return Keys(list.begin(), list.end()); }
// One row of a list model. In the menu's models, row 0 holds the icons, row 1 the texts and row 2
// the states, with one entry per item in the order of the key ids. A row the model does not have
// comes back empty, so a caller that takes last() needs a menu that has been built.
QStringList Row(const QVariantList& model, int row) {
  return model.size() > row ? model[row].toStringList() : QStringList{};
}

// The base of the page fixtures below. It starts from a balance with communication on, no stick,
// no service tool and approved mode off; derived fixtures and single tests change only what they
// need. Open() brings up the real menu presenter, so the tests go through the same click and key
// handling as the screens do.
class MaintenanceMenu : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    // A fatal failure in the base's SetUp only returns from that function and would let this one
    // run on with half-made doubles. Derived fixtures repeat the check after calling their own
    // base.
    if (HasFatalFailure()) return;
    doubles.settings.communicationActive = true;
    doubles.settings.usbStorage = false;
    doubles.balance.script.approved = false;
    doubles.balance.script.recordMaintenance = true;
    doubles.balance.script.recordAnswers = true;
    // Snapshots keep a page's choices, for example the storage row that was clicked, and they
    // outlive the pages. One left by an earlier test would preselect rows here, so they are
    // dropped before and after each test.
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
  }
  // The order matters: the message goes first, then the snapshots, and then page 24 replaces the
  // page under test. The flush lets the old page be destroyed while the doubles it works with
  // still exist; only after that does the base take them down.
  void TearDown() override {
    Messages()->hideAll();
    HMI::SCR_SnapshotManager_C::Instance()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
    UserScreens::TearDown();
  }

  // Shows page 362 and returns its presenter. If another page is up, the failure is noted without
  // ending the test and the result is null, so callers test the pointer before using it. The
  // pointer is good only until another page is shown and the events are flushed.
  SCR_MaintenancePresenter_C* Open() {
    manager->showScreen(362, true);
    GuiTest::Flush();
    auto* menu = dynamic_cast<SCR_MaintenancePresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(menu, nullptr) << "page " << manager->getCurrentScreenID();
    return menu;
  }
  // Replaces the whole capture, so its other fields go back to their defaults. While approved mode
  // is off, 0 brackets leaves the approved-mode item greyed out, and 1 or 2 makes it active, as
  // the menu tests show.
  void Brackets(uint16_t brackets) {
    doubles.balance.script.capture = GuiTest::RecordingBalanceAccess::Script::Capture{.brackets = brackets};
  }
  // The file-share switch of the host services.
  void FileShare(bool on) {
    // Only the last of the 37 bytes matters here: 1 turns the share on and 0 turns it off. The
    // record is stored as item 50110 of the setting double, so a page reading that item later sees
    // the new value, even a page that is already open.
    std::vector<uint8_t> record(37, 0);
    record[36] = on ? 1 : 0;
    doubles.settings.items[50110] = record;
  }
};

// Mode, service tool and rights decide the two lists; the three edge cases of the menu
// are rows 2 to 4.
TEST_F(MaintenanceMenu, ListsFollowModeServiceToolRightsAndCommunication) {
  // One menu per case: the inputs are the first six fields after the name, and the rest is what
  // the two lists must then show.
  struct Case {
    const char* name;
    uint32_t mode;
    bool pive;
    bool communication;
    GuiTest::RightBytes rights;  // with user management on; empty: every right
    bool approved;
    uint16_t brackets;
    Keys main;
    Keys service;
    // The states run parallel to the service key ids: 0 is an item that can be clicked and 3 one
    // that is greyed out.
    std::vector<int> serviceStates;
    bool showService;
  };
  // Takes away the rights 93 to 96 and leaves the others. Of the six items of the first case only
  // key 8 is then left in the main list.
  const GuiTest::RightBytes kAdjustOnly{{93, 0}, {94, 0}, {95, 0}, {96, 0}};
  // Reading the second case: service mode without the tool moves key 8 from the main list to the
  // service list and adds key 7, greyed out because approved mode is off and there are 0 brackets,
  // hence the states 0 and 3. With the tool, keys 5 and 6 appear as well. With communication off,
  // keys 0, 1 and 4 are not in the main list.
  const std::vector<Case> cases = {
      {"user mode, every right", 0, false, true, {}, false, 0, {0, 1, 2, 4, 8, 11}, {}, {}, false},
      {"service mode without the tool", 2, false, true, {}, false, 0, {0, 1, 2}, {8, 7}, {0, 3}, true},
      {"user mode with the tool", 0, true, true, {}, false, 1, {0, 1, 2}, {5, 6, 7}, {0, 0, 0}, true},
      {"service mode with the tool, approved", 2, true, true, {}, true, 0, {0, 1, 2}, {8, 5, 6, 7}, {0, 0, 0, 0}, true},
      {"communication off", 0, false, false, {}, false, 0, {2, 8, 11}, {}, {}, false},
      {"only the adjustment right", 0, false, true, kAdjustOnly, false, 0, {8}, {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doubles.settings.operatingMode = c.mode;
    doubles.balance.script.pive3 = c.pive;
    doubles.settings.communicationActive = c.communication;
    doubles.balance.script.approved = c.approved;
    Brackets(c.brackets);
    // Undoes the log-in of the case before. Without it the reduced rights of one case would still
    // be in force when the next one builds its menu.
    users->InitCurrentUser();
    if (!c.rights.empty()) LogIn(true, c.rights);
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(KeysOf(Maintenance()->keyId()), c.main);
    EXPECT_EQ(KeysOf(Maintenance()->serviceKeyId()), c.service);
    EXPECT_EQ(Maintenance()->showServiceItems(), c.showService);
    std::vector<int> states;
    // The model carries the states as texts; they are turned into numbers to be compared with the
    // table.
    for (const QString& state : Row(Maintenance()->serviceDataModel(), 2)) states.push_back(state.toInt());
    EXPECT_EQ(states, c.serviceStates);
    // The icons must be as many as the key ids, since an item is found in both lists by its
    // position.
    EXPECT_EQ(Row(Maintenance()->dataModel(), 0).size(), static_cast<qsizetype>(c.main.size()));
    // Leaving for page 24 ends this menu, so that the next case opens a new presenter and does not
    // look at lists built for the old conditions.
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(MaintenanceMenu, ApprovedModeIconFollowsTheMode) {
  doubles.balance.script.pive3 = true;
  doubles.balance.script.approved = true;
  ASSERT_NE(Open(), nullptr);
  // The approved-mode item is the last one in the service list with the tool present, so the last
  // icon is its own.
  EXPECT_EQ(Row(Maintenance()->serviceDataModel(), 0).last(), "qrc:///icons/approved_mode_header");
  manager->showScreen(24, true);
  GuiTest::Flush();
  doubles.balance.script.approved = false;
  // With approved mode off, some brackets are needed for the item to stay active; otherwise its
  // state would be 3 instead of the 0 expected below.
  Brackets(2);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Row(Maintenance()->serviceDataModel(), 0).last(), "qrc:///icons/approved_mode_OFF_header");
  EXPECT_EQ(Row(Maintenance()->serviceDataModel(), 2).last(), "0");
}

TEST_F(MaintenanceMenu, ServiceToolChannelToggleSwitchesAndChangesTheText) {
  auto* menu = Open();
  ASSERT_NE(menu, nullptr);
  // Both lambdas read the model anew at each call. The toggle changes the entry while the menu
  // stays open, so a value taken once would show the old text.
  const auto text = [] { return Row(Maintenance()->dataModel(), 1).last(); };
  const auto icon = [] { return Row(Maintenance()->dataModel(), 0).last(); };
  EXPECT_EQ(text(), "Service tool connection");
  EXPECT_EQ(icon(), "qrc:///icons/service_OFF_header");
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kServiceTool);
  EXPECT_EQ(text(), "Service tool connection (Active)");
  EXPECT_EQ(icon(), "qrc:///icons/service_header");
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kServiceTool);
  EXPECT_EQ(text(), "Service tool connection");
  // Two clicks make exactly one switch-on and one switch-off, and page 362 stays up throughout:
  // this item acts in place and opens no page.
  EXPECT_EQ(calls.Starting("EnablePiveConnectionChannel").size(), 1u);
  EXPECT_EQ(calls.Starting("DisablePiveConnectionChannel").size(), 1u);
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
}

TEST_F(MaintenanceMenu, RebuildingUnchangedListsSignalsNothing) {
  auto* menu = Open();
  ASSERT_NE(menu, nullptr);
  // The spies are made after the menu has been built, so they count only what the second build
  // signals. Unchanged lists must not signal, because each signal would make the QML side take the
  // lists over again.
  QSignalSpy model(Maintenance(), &HMI::SCR_MaintenanceDataHandler::dataModelChanged);
  QSignalSpy keys(Maintenance(), &HMI::SCR_MaintenanceDataHandler::keyIdChanged);
  QSignalSpy service(Maintenance(), &HMI::SCR_MaintenanceDataHandler::showServiceItemsChanged);
  menu->setMaintenanceContentItems();
  EXPECT_EQ(model.count(), 0);
  EXPECT_EQ(keys.count(), 0);
  EXPECT_EQ(service.count(), 0);
}

// Only a key id the lists offer active acts; 12 opens nothing although page 480 exists,
// and an inactive approved mode refuses the click.
TEST_F(MaintenanceMenu, KeyIdsNotOfferedActiveDoNothing) {
  // With a stick present, no key can be stopped by the no-storage message, so a refusal in the
  // loop is due to the key id alone.
  doubles.settings.usbStorage = true;
  auto* menu = Open();
  ASSERT_NE(menu, nullptr);
  // Keys 5, 6 and 7 do exist in other cases of the menu, but not in user mode without the service
  // tool. The other numbers, -1 included, are in neither list of any case above.
  for (const int key : {3, 5, 6, 7, 9, 10, 12, 99, -1}) {
    SCOPED_TRACE(key);
    menu->contentItemClicked(0, key);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), 362);
    EXPECT_FALSE(Messages()->isVisible());
  }
  manager->showScreen(24, true);
  GuiTest::Flush();
  doubles.settings.operatingMode = 2;  // approved mode offered, but greyed out
  menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kApprovedMode);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  // The menu is not opened again after this change, yet the same click now opens page 371. So the
  // click judges the item by the conditions of the moment and not by the state with which the list
  // was drawn.
  Brackets(1);  // no longer greyed out: the click now acts
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kApprovedMode);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 371);
}

// The rights of the moment of the click count, not those the menu was built with.
TEST_F(MaintenanceMenu, ARightWithdrawnAfterBuildingRefusesTheItem) {
  doubles.settings.usbStorage = true;
  // User management is on here with every right granted, so the item is offered. The second log-in
  // below takes the rights 93 to 96 away while the menu is still showing its old lists.
  LogIn(true, {});
  auto* menu = Open();
  ASSERT_NE(menu, nullptr);
  // Key 0 at the front shows that the item was in the list before the rights went, so the refusal
  // further down is not simply an item that was never offered.
  ASSERT_EQ(KeysOf(Maintenance()->keyId()).front(), 0);
  LogIn(true, {{93, 0}, {94, 0}, {95, 0}, {96, 0}});
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kImportExport);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
}

TEST_F(MaintenanceMenu, StorageJobsWithoutStickOrShareShowTheNoStorageMessage) {
  // Backup and restore are offered only with the service tool; without it the clicks would do
  // nothing and no message would come up. The stick is already absent from the set-up, so
  // switching the share off leaves no storage at all.
  doubles.balance.script.pive3 = true;
  FileShare(false);
  for (const int key : {SCR_MaintenancePresenter_C::kBackup, SCR_MaintenancePresenter_C::kRestore,
                        SCR_MaintenancePresenter_C::kImportExport}) {
    SCOPED_TRACE(key);
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    menu->contentItemClicked(0, key);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), 362);
    // Message 81 is the no-storage message, shown over the menu, which stays the current page. It
    // must be hidden before the next key is tried, or the check would be met by the message of the
    // previous one.
    EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 81);
    Messages()->hideAll();
  }
  // The share alone is storage enough for the backup.
  FileShare(true);
  auto* menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kBackup);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 365);
}

TEST_F(MaintenanceMenu, SoftwareUpdateWithOnlyTheShareShowsTheUsbWarning) {
  // Unlike the backup, the software update does not accept the share as storage: with the share on
  // and no stick it stops at message 165 on the menu.
  FileShare(true);
  auto* menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kSoftwareUpdate);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 165);
}

TEST_F(MaintenanceMenu, BackAndOkLeaveTheMenu) {
  for (const auto key : {HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back,
                         HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm}) {
    SCOPED_TRACE(static_cast<int>(key));
    // The menu is opened afresh for the second key because the first one has already left it for
    // page 24.
    ASSERT_NE(Open(), nullptr);
    Press(key);
    EXPECT_EQ(manager->getCurrentScreenID(), 24);
  }
}

// ---------------------------------------------------------------- backup

// The clock of the names: 7 March 2026, 09:15:02.
BalanceInterface::SystemDateTime_ST Moment() {
  BalanceInterface::SystemDateTime_ST now{};
  // The date is given as day, month, year, which the names turn round to 2026-03-07.
  now.clock.date = {7, 3, 2026};
  now.clock.time.hour = 9;
  now.clock.time.minute = 15;
  now.clock.time.second = 2;
  return now;
}

TEST_F(MaintenanceMenu, BackupNamesLeaveOutEmptyPartsAndKeepLettersAndDigits) {
  struct Row {
    const char* serial;
    const char* type;
    const char* folder;
    const char* file;
  };
  // The folder is serial number, type and moment joined by underscores; the file is serial number
  // and moment only, so the type does not appear in it. "B 123-45" is cleaned to B12345 and
  // "XS-205/DU" to XS205DU. A part that is empty after cleaning takes its underscore with it, so
  // the last two rows leave the bare moment.
  const Row rows[] = {
      {"B 123-45", "XS-205/DU", "B12345_XS205DU_2026-03-07T091502", "B12345_2026-03-07T091502.vke"},
      {"B 123-45", "", "B12345_2026-03-07T091502", "B12345_2026-03-07T091502.vke"},
      {"", "XS-205/DU", "XS205DU_2026-03-07T091502", "2026-03-07T091502.vke"},
      {"", "", "2026-03-07T091502", "2026-03-07T091502.vke"},
      // Nothing left of it after the cleaning: as if empty.
      {"-/ ", "", "2026-03-07T091502", "2026-03-07T091502.vke"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.serial) + "|" + row.type);
    const HMI::SCR_BackupNames_ST names = HMI::SCR_MakeBackupNames(doubles.settings, row.serial, row.type, Moment());
    EXPECT_EQ(names.folder, row.folder);
    EXPECT_EQ(names.file, row.file);
  }
}

// The setting access whose time texts cannot be made: the names come out empty.
class NoTimeText final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  // Leaves a piece of text behind and reports failure. Code that looked only at the text would
  // build a name from "09"; the result must be taken from the return value, and the name stays
  // empty.
  bool FormatFullTimeString(std::string& out, const Utilities::SYS_Time_ST&) override {
    out = "09";
    return false;
  }
  // The storage check has to succeed, otherwise the menu would stop at the no-storage message and
  // the page under test would not open.
  bool isExistUSBStorage() override { return true; }
};

// Base of the fixtures that run jobs. It gives the menu the service tool and a stick, so backup
// and restore are offered. The list records the rows a page builds, and the gate holds a job
// inside its business call while the test looks at the busy page.
class BackupPages : public MaintenanceMenu {
 protected:
  void SetUp() override {
    MaintenanceMenu::SetUp();
    if (HasFatalFailure()) return;
    doubles.balance.script.pive3 = true;
    doubles.settings.usbStorage = true;
    // The script is optional, so it must be given a value before anything sets its members through
    // the arrow. A fresh one also has none of the scripted calls yet.
    doubles.settings.maintenance = GuiTest::ScriptedSettingAccess::Maintenance{};
    FileShare(false);
  }
  void TearDown() override {
    // Must come before the base leaves the page. A busy page waits for its job when it goes, and a
    // job still held at the gate would block the GUI thread until the gate's own 30 s limit.
    gate->Open();
    MaintenanceMenu::TearDown();
  }
  // Page 365 from the menu, its rows built into the recording container.
  SCR_BackupRepairDataSelectStoragePresenter_C* Open365() {
    // Goes through the menu's click instead of showing page 365 directly, so the checks for
    // service tool, rights and storage are part of the way. A stick or share must therefore be
    // there when this is called.
    auto* menu = Open();
    if (menu == nullptr) return nullptr;
    menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kBackup);
    GuiTest::Flush();
    auto* page = dynamic_cast<SCR_BackupRepairDataSelectStoragePresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    Build();
    return page;
  }
  // Makes the current page build its rows again into an emptied recording and returns the radio
  // rows. It works for whichever regular page is up; with another kind of presenter the recording
  // simply stays empty.
  Strings Build() {
    list.calls.clear();
    if (auto* page = dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter()))
      page->createContentItems(&list, kTab1);
    return Radios();
  }
  // The storage rows: "index selected".
  Strings Radios() const {
    // Plays the recorded calls through in order. A call that clears the list drops the rows
    // collected so far, so a page that rebuilds itself yields its latest rows and not the old and
    // new ones together. Argument 0 is the row's index and argument 3 whether it is selected.
    Strings radios;
    for (const auto& call : list.calls) {
      if (call.function == QLatin1String("destroyItems") || call.function == QLatin1String("removeAllItems"))
        radios.clear();
      if (call.function != QLatin1String("createLeftIconValueRightRadioNewItem")) continue;
      radios.push_back(call.arguments[0].toString().toStdString() + " " +
                       (call.arguments[3].toBool() ? "selected" : "-"));
    }
    return radios;
  }
  // Page 366 from 365 on the storage, its job held in the backup call.
  SCR_BackupOngoingPresenter_C* Open366(Storage storage) {
    // The call takes its own share of the gate by value. A test may put a new gate into the member
    // while this job is still running, and the job must go on waiting at the gate it was started
    // with. The call raises no event, so the test decides which one the page gets.
    doubles.settings.maintenance->backup = [held = gate](Storage, const std::string&, const std::string&) {
      held->Pass();
      return 0;
    };
    if (storage == BalanceBusiness::CFG_STORAGE_FILE_SHARE) FileShare(true);
    auto* page = Open365();
    if (page == nullptr) return nullptr;
    // A row is clicked only if the page did not select that storage by itself. With a stick
    // present the stick is preselected, so only the share needs the click.
    if (storage != page->selection()) Data()->contentItemClicked(storage);
    Press(kConfirm);
    auto* busy = dynamic_cast<SCR_BackupOngoingPresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(busy, nullptr) << "page " << manager->getCurrentScreenID();
    // Once the job is inside the call it can neither finish nor raise anything until the gate
    // opens. Events the test hands to the page from here on are then the only ones it sees.
    EXPECT_TRUE(gate->WaitReached());
    return busy;
  }

  GuiTest::RecordingContainer list;
  // Shared with the scripted calls, so the old gate lives on in a job that still holds it when a
  // test replaces this one for the next row.
  std::shared_ptr<Gate> gate = std::make_shared<Gate>();
};

TEST_F(BackupPages, StorageRowsFollowStickShareAndTheSnapshot) {
  struct Row {
    const char* name;
    bool stick;
    bool share;
    int chosen;  // clicked before the rows are made again; -1 none
    Strings radios;
  };
  // With both storages the stick comes first and is preselected. In the last row neither is there,
  // and the page still shows the share's row, selected, so the list is not empty.
  const Row rows[] = {
      {"stick and share", true, true, -1, {"0 selected", "1 -"}},
      {"stick and share, the share chosen", true, true, 1, {"0 -", "1 selected"}},
      {"stick, share off", true, false, -1, {"0 selected"}},
      {"no stick, share off", false, false, -1, {"1 selected"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The menu refuses the backup without any storage, so the page is opened with a stick and the
    // row's own condition is set afterwards. The rows are then built again to see what the page
    // makes of it.
    doubles.settings.usbStorage = true;  // the menu opens the page
    FileShare(row.share);
    auto* page = Open365();
    ASSERT_NE(page, nullptr);
    doubles.settings.usbStorage = row.stick;
    Build();
    if (row.chosen >= 0) {
      // The click stores the choice in the snapshot. Showing page 365 again must bring that choice
      // back; otherwise a user returning from a message would find the stick selected once more.
      Data()->contentItemClicked(row.chosen);
      // Back from a message: the snapshot's choice is shown again.
      manager->showScreen(365, false);
      GuiTest::Flush();
      Build();
    }
    EXPECT_EQ(Radios(), row.radios);
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(BackupPages, ThePanelShowsTheFolderAndItsLocation) {
  ASSERT_NE(Open365(), nullptr);
  // The panel must name the very folder the data handler holds, since that is the name handed on
  // to the job. The check below looks for it followed by a line break and the path.
  const std::string folder = Maintenance()->getBackupRestoreFolderName();
  EXPECT_FALSE(folder.empty());
  bool shown = false;
  for (const auto& line : GuiTest::Rows(list)) {
    // A find that must succeed at position 0 is a test for the beginning of the text. The flag is
    // set anew by each panel call, so the last one recorded decides.
    if (line.rfind("createPanelCenterSecondaryText", 0) == 0)
      shown = line.find(folder + "\r\n\\QUORBEL PRALDE\\Backup") != std::string::npos;
  }
  EXPECT_TRUE(shown) << testing::PrintToString(GuiTest::Rows(list));
  EXPECT_TRUE(Data()->saveButtonActive());
}

// A name that cannot be made disables the Backup button, and the key refuses it too.
TEST_F(BackupPages, AnEmptyFolderNameRefusesTheBackup) {
  NoTimeText noTime;
  // The failing access is in place only while the page opens and makes its name. The usual double
  // is back right after, so the refusal checked below comes from the empty name the page keeps and
  // not from a clock that fails a second time.
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&noTime);
  auto* page = Open365();
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&doubles.settings);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->folderName().empty());
  EXPECT_FALSE(Data()->saveButtonActive());
  bool asked = false;
  for (const auto& line : GuiTest::Rows(list))
    asked = asked || line.find("Clear the files in this path and try again!") != std::string::npos;
  EXPECT_TRUE(asked);
  // The greyed button alone does not stop a key that arrives by another way, so the key handling
  // has to test the name itself.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 365);
  manager->showScreen(24, true);  // before noTime goes
  GuiTest::Flush();
}

TEST_F(BackupPages, BackupKeyRechecksTheStickAndTheServiceTool) {
  // The page is opened once and the key pressed three times under different conditions. Without
  // the stick the no-storage message appears, without the service tool the key is refused
  // silently, and with both back page 366 opens. This shows that the conditions are read at each
  // press and not kept from the opening.
  ASSERT_NE(Open365(), nullptr);
  doubles.settings.usbStorage = false;  // pulled after the rows were made
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 365);
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 81);
  Messages()->hideAll();
  doubles.settings.usbStorage = true;
  doubles.balance.script.pive3 = false;  // the tool went away
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 365);
  EXPECT_FALSE(Messages()->isVisible());
  doubles.balance.script.pive3 = true;
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 366);
}

TEST_F(BackupPages, PluggingAStickRebuildsTheRowsOnlyWithTheShareOn) {
  FileShare(true);
  ASSERT_NE(Open365(), nullptr);
  ASSERT_EQ(Radios(), (Strings{"0 selected", "1 -"}));
  doubles.settings.usbStorage = false;
  manager->getCurrentScreenPresenter()->handleBalanceEvent(658);
  // The selected stick has gone, so the share's row is left and becomes the selected one. The
  // rebuild may come some time after the event, which is why the rows are awaited.
  EXPECT_TRUE(PumpUntil([&] { return Radios() == Strings{"1 selected"}; }));
  manager->showScreen(24, true);
  GuiTest::Flush();
  FileShare(false);
  doubles.settings.usbStorage = true;
  ASSERT_NE(Open365(), nullptr);
  // With the share off there is nothing to choose between, and the same event must not touch the
  // rows. The number of recorded calls is compared because a rebuild with the same result would
  // not show in the rows themselves.
  const size_t before = list.calls.size();
  doubles.settings.usbStorage = false;
  manager->getCurrentScreenPresenter()->handleBalanceEvent(658);
  // Keeps pumping for 400 ms to give a delayed rebuild the time to appear; a check straight after
  // the event would pass even if one were on its way.
  QDeadlineTimer wait(400);
  while (!wait.hasExpired()) GuiTest::AwaitEvents(20);
  EXPECT_EQ(list.calls.size(), before);
}

// The job's checks, in order, by storage, on the record the page copied.
TEST_F(BackupPages, TheJobChecksTheStorageBeforeTheBackup) {
  struct Row {
    const char* name;
    Storage storage;
    bool writeProtected;
    bool enough;
    bool share;
    Strings calls;
  };
  // The expected calls show where each job stops. The full stick gets the write-protection check
  // and the question for 400 free, and then nothing is written. The share has one check of its own
  // instead of these two. A storage that is neither stick nor share makes no call at all.
  const Row rows[] = {
      {"stick",
       BalanceBusiness::CFG_STORAGE_USB,
       false,
       true,
       true,
       {"USBStorageWriteProtected", "haveEnoughFreeMemory 400", "backupRepairDataToFile 0 F F.vke"}},
      {"write-protected stick", BalanceBusiness::CFG_STORAGE_USB, true, true, true, {"USBStorageWriteProtected"}},
      {"full stick",
       BalanceBusiness::CFG_STORAGE_USB,
       false,
       false,
       true,
       {"USBStorageWriteProtected", "haveEnoughFreeMemory 400"}},
      {"share",
       BalanceBusiness::CFG_STORAGE_FILE_SHARE,
       false,
       true,
       true,
       {"verifyFileServerIsAvailable 1 1 1", "backupRepairDataToFile 1 F F.vke"}},
      {"share not there",
       BalanceBusiness::CFG_STORAGE_FILE_SHARE,
       false,
       true,
       false,
       {"verifyFileServerIsAvailable 1 1 1"}},
      {"unknown storage", static_cast<Storage>(3), false, true, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    calls.Clear();
    auto& script = *doubles.settings.maintenance;
    script.writeProtected = row.writeProtected;
    // The scripted answers refer to the current row, so each turn of the loop must set them again
    // before the job runs.
    script.enoughFree = [&row](unsigned long long) { return row.enough; };
    script.verifyShare = [&row](bool, bool, bool) { return row.share; };
    // Called directly on the test's thread, without a page, so the job has finished when the call
    // returns and the record is complete. The names are handed over as plain values, which is how
    // the page passes them to its worker.
    SCR_BackupOngoingPresenter_C::backupSettings(doubles.settings, {row.storage, "F", "F.vke"});
    // Picks the calls by the beginning of their names and keeps their order, so a check made after
    // the backup instead of before it would fail too.
    EXPECT_EQ(calls.StartingWithAny({"USBStorage", "haveEnough", "verifyFile", "backupRepair"}), row.calls);
  }
}

TEST_F(BackupPages, BusyPageFollowsTheJobsEvents) {
  struct Row {
    const char* name;
    uint32_t event;
    Storage storage;
    bool confirmedCancel;
    int page;
    const char* message;  // the message operation with its arguments; "" none
    // Compared only in rows that stay on page 366, since a page that has left can no longer be
    // asked.
    bool done;
  };
  constexpr Storage kUsb = BalanceBusiness::CFG_STORAGE_USB;
  constexpr Storage kShare = BalanceBusiness::CFG_STORAGE_FILE_SHARE;
  // Event 90 is progress and ends nothing. The failure events end the job but keep the page, with
  // a message over it. Events 93 and 658 lead back to the menu. In the generic message the
  // argument is the storage: 1 for the share here, and 0 for the stick in the test of a job
  // without a final event.
  const Row rows[] = {
      {"writing", 90, kUsb, false, 366, "", false},
      {"finished", 93, kUsb, false, 362, "", true},
      {"write-protected", 101, kUsb, false, 366, "showBackupWriteProtectedMessageScreen 0", true},
      {"failed on the share", 102, kShare, false, 366, "showBackupGenericProblemMessegeScreen 1", true},
      {"stick full", 104, kUsb, false, 366, "showBackupNotEnoughFreeMemoryMessageScreen", true},
      {"share lost", 106, kShare, false, 366, "showFileServerVerifyProblemMessageScreen 4", true},
      {"share lost after a confirmed cancel", 107, kShare, true, 362, "", true},
      {"stick pulled", 658, kUsb, false, 362, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* busy = Open366(row.storage);
    ASSERT_NE(busy, nullptr);
    ASSERT_EQ(busy->job().storage, row.storage);
    // Only made so that the page is watched from before the event; the state itself is read from
    // the page further down.
    QSignalSpy done(busy, &SCR_BackupOngoingPresenter_C::BackupIndicateDoneChanged);
    // Puts the page where a confirmed cancel question would have left it. A failing share
    // verification is then the expected result of the stop, so the page goes back to the menu and
    // shows no problem message.
    Maintenance()->setConfirmToDiscardChanges(row.confirmedCancel);
    // Opening the page has recorded calls of its own; after this only what the event causes is
    // left to compare.
    calls.Clear();
    busy->handleBalanceEvent(row.event);
    // A page that leaves waits for its job, held in the call until now.
    if (row.page != 366) gate->Open();
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (std::string(row.message).empty()) {
      EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
      EXPECT_EQ(messages, Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    }
    if (row.page == 366) {
      EXPECT_EQ(busy->BackupIndicateDone(), row.done);
      if (row.event == 90) EXPECT_EQ(busy->BackupIndicateText(), "Exporting backup data, please wait...");
    }
    // A confirmed cancel must also stop the verification itself. Otherwise the worker could go on
    // waiting for a share while the page waits for the worker.
    if (row.confirmedCancel) EXPECT_FALSE(calls.Starting("stopVerifyFileServer").empty());
    Messages()->hideAll();
    // Opened before the page is left, since leaving waits for the job. In rows that opened it
    // above, the second opening has no effect.
    gate->Open();
    manager->showScreen(24, true);
    GuiTest::Flush();
    // The old gate is open for good, so the next row's job would run straight through it.
    gate = std::make_shared<Gate>();
  }
}

TEST_F(BackupPages, StickAddedHidesTheNoStorageMessageAndStays) {
  auto* busy = Open366(BalanceBusiness::CFG_STORAGE_USB);
  ASSERT_NE(busy, nullptr);
  // The message is put up by hand, standing for a stick that was missing a moment before. The
  // event for the new stick must take this message away, but must neither end the page nor mark
  // its job as done.
  Messages()->showNoStorageSeviceFoundMessageScreen(1);
  ASSERT_EQ(Messages()->getMsgScreenSerialNumber(), 81);
  busy->handleBalanceEvent(89);
  GuiTest::Flush();
  EXPECT_FALSE(Messages()->isVisible());
  EXPECT_EQ(manager->getCurrentScreenID(), 366);
  EXPECT_FALSE(busy->BackupIndicateDone());
}

// A job that ends without 93 or a failure event is not done: the problem message.
TEST_F(BackupPages, AJobEndingWithoutItsFinalEventShowsTheProblem) {
  doubles.settings.maintenance->backup = [](Storage, const std::string&, const std::string&) { return 1; };
  auto* page = Open365();
  ASSERT_NE(page, nullptr);
  Press(kConfirm);
  auto* busy = dynamic_cast<SCR_BackupOngoingPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(busy, nullptr);
  // The scripted call returns at once and raises nothing, so the page can learn of the end only
  // from the job itself. Without that check it would keep turning.
  EXPECT_TRUE(PumpUntil([&] { return busy->BackupIndicateDone(); }));
  EXPECT_EQ(manager->getCurrentScreenID(), 366);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showBackupGenericProblemMessegeScreen"),
            Strings{"SCR_MessagePresenter_C::showBackupGenericProblemMessegeScreen 0"});
}

TEST_F(BackupPages, CancelDuringTheShareVerificationShowsTheMenuAndStopsIt) {
  // Written on the job's thread and read on the GUI thread, hence atomic.
  std::atomic<bool> verifyReturned{false};
  auto& script = *doubles.settings.maintenance;
  // The verification blocks at the gate, and only the scripted stop below opens it. If the cancel
  // failed to call the stop, the job would be held for the gate's full 30 s.
  script.verifyShare = [&](bool, bool, bool) {
    gate->Pass();  // until stopped
    verifyReturned = true;
    return false;
  };
  script.stopVerify = [&] { gate->Open(); };
  FileShare(true);
  auto* page = Open365();
  ASSERT_NE(page, nullptr);
  Data()->contentItemClicked(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 366);
  ASSERT_TRUE(gate->WaitReached());
  Press(kCancel);
  // Cancel does not stop anything by itself; it asks first with message 137, and the confirm key
  // of the message does the rest.
  ASSERT_EQ(Messages()->getMsgScreenSerialNumber(), 137);
  manager->onMessageScreenKeyPress(HMI::GUI_QMLDefinitions_C::QML_MessageKey_E_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_TRUE(verifyReturned.load());  // the page waited for its worker
  EXPECT_FALSE(calls.Starting("stopVerifyFileServer").empty());
  EXPECT_TRUE(calls.Starting("backupRepairDataToFile").empty());
  // The flag must be cleared with the page. Left set, it would make the next busy page treat a
  // real loss of the share as the user's own cancel.
  EXPECT_FALSE(Maintenance()->confirmToDiscardChanges());
}

// Leaving page 366 while the business call blocks waits for it; the event it raises on
// its way out reaches the next backup page before that page's job starts, and is not
// taken for that job's end.
TEST_F(BackupPages, LeavingWaitsForTheBlockedCallAndItsLateEventIsNotTheNextJobs) {
  std::atomic<bool> returned{false};
  doubles.settings.maintenance->backup = [&](Storage, const std::string&, const std::string&) {
    gate->Pass();
    // Raised when the gate has been opened, while the GUI thread is already waiting in the page's
    // end. The event can thus be delivered only after that page has gone.
    Raise(93);
    returned = true;
    return 0;
  };
  ASSERT_NE(Open365(), nullptr);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 366);
  ASSERT_TRUE(gate->WaitReached());
  // The opening needs a thread of its own, because the flush below blocks the GUI thread until the
  // job has ended. Opening the gate before the flush would not show any waiting. The 200 ms let
  // the page reach its wait first.
  std::thread opener([held = gate] {
    std::this_thread::sleep_for(200ms);
    held->Open();
  });
  manager->showScreen(362, true);
  GuiTest::Flush();  // the page goes: it waits for the call
  // True only if the flush came back after the business call had finished. The call uses this
  // test's locals, so a page that did not wait would leave it working on variables that are gone.
  EXPECT_TRUE(returned.load());
  opener.join();

  // A second gate that the first job knows nothing of. It lives in the test body, so it must be
  // opened and the page left before the body ends, as done at the bottom.
  Gate second;
  doubles.settings.maintenance->backup = [&](Storage, const std::string&, const std::string&) {
    second.Pass();
    return 0;
  };
  auto* menu = dynamic_cast<SCR_MaintenancePresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(menu, nullptr);
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kBackup);
  GuiTest::Flush();
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 366);
  auto* busy = dynamic_cast<SCR_BackupOngoingPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_TRUE(second.WaitReached());  // the late 93 has been delivered by now
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 366);
  // An event 93 counted for this job would have marked it done and led to the menu, although its
  // backup is still held in the call.
  EXPECT_FALSE(busy->BackupIndicateDone());
  second.Open();
  manager->showScreen(24, true);
  GuiTest::Flush();
}

// The free-space check of the real setting access on a scripted stick: exactly 400 MiB
// free refuses the backup, one byte more lets it run.
TEST_F(BackupPages, FourHundredMiBFreeRefusesOneByteMoreAllows) {
  // Only the writing is replaced, by a counter. The write-protection and free-space checks stay
  // those of the real access and work on the scripted device values.
  class Probe final : public BalanceInterface::IMP_SettingAccess_C {
   public:
    int backupRepairDataToFile(Storage, const std::string&, const std::string&) override {
      ++backups;
      return 0;
    }
    int backups{0};
  };
  constexpr unsigned long long kMiB = 1ULL << 20;
  // 400 MiB are 419430400 bytes. With exactly that number the backup must not run; with 419430401
  // it must. The limit itself therefore counts as too little.
  for (const unsigned long long free : {400 * kMiB, 400 * kMiB + 1}) {
    SCOPED_TRACE(free);
    MaintenanceTest::CallLog log;
    MaintenanceTest::FakeDevices devices(log);
    devices.totalBytes = 8ULL << 30;
    devices.availableBytes = free;
    Probe access;
    access.SetStorageDevices(&devices);
    SCR_BackupOngoingPresenter_C::backupSettings(access, {BalanceBusiness::CFG_STORAGE_USB, "F", "F.vke"});
    EXPECT_EQ(access.backups, free > 400 * kMiB ? 1 : 0);
    // The access holds a plain pointer to the devices, so it is taken back before they leave the
    // scope.
    access.SetStorageDevices(nullptr);
  }
}

// ---------------------------------------------------------------- restore

using HMI::SCR_RestoreFileSelectionPresenter_C;
using HMI::SCR_RestoreOngoingPresenter_C;

class RestorePages : public BackupPages {
 protected:
  void SetUp() override {
    BackupPages::SetUp();
    if (HasFatalFailure()) return;
    // The chosen row is kept in the shared data handler and would otherwise preselect a folder by
    // the position used in an earlier test.
    Maintenance()->setFileIndex(0);
  }
  void TearDown() override {
    // The time-out is a static setting that the time-out test lowers to 300 ms. It is put back
    // here and not in the test, so that it is done after a failed ASSERT as well.
    HMI::SCR_RestoreOngoingPresenter_C::SetTimeoutMsForTest(0);
    BackupPages::TearDown();
  }
  // The pages ask the storage again when it matters, so changing this list while a page is open
  // stands for a stick whose content has changed.
  void Folders(Strings folders) { doubles.settings.maintenance->folders = std::move(folders); }
  // Page 468 from the menu.
  bool Open468() {
    // Returns whether the way through the menu really ended on page 468. The rows are built as
    // well, because a test then clicks them by their index.
    auto* menu = Open();
    if (menu == nullptr) return false;
    menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kRestore);
    GuiTest::Flush();
    Build();
    return manager->getCurrentScreenID() == 468;
  }
  // Page 368 through 468's Next on the stick, its rows built.
  SCR_RestoreFileSelectionPresenter_C* Open368() {
    // Relies on the stick being present and preselected on page 468, so Next goes straight to the
    // folders. With the share chosen, page 503 would come in between.
    if (!Open468()) return nullptr;
    Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next);
    auto* page = dynamic_cast<SCR_RestoreFileSelectionPresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    Build();
    return page;
  }
  // The folder rows: "name" or "name selected".
  Strings FolderRows() const {
    // Works like the storage rows above, but takes argument 2, the text of the row, since the
    // folder name is what matters here.
    Strings rows;
    for (const auto& call : list.calls) {
      if (call.function == QLatin1String("removeAllItems")) rows.clear();
      if (call.function != QLatin1String("createLeftIconValueRightRadioNewItem")) continue;
      rows.push_back(call.arguments[2].toString().toStdString() + (call.arguments[3].toBool() ? " selected" : ""));
    }
    return rows;
  }
};

TEST_F(RestorePages, TwoBackupsOfOneBalanceListTheLaterFirstWhateverTheCase) {
  // The order goes by the names without regard to case. By plain character codes the lower-case b
  // would rank above B and put the oldest backup, 09:15 on 7 March, at the top. Here it comes
  // last, after 10:15 of the same day and 1 November.
  Folders({"b12345_XS_2026-03-07T091502", "B12345_XS_2026-11-01T080000", "B12345_XS_2026-03-07T101502"});
  auto* page = Open368();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(FolderRows(), (Strings{"B12345_XS_2026-11-01T080000 selected", "B12345_XS_2026-03-07T101502",
                                   "b12345_XS_2026-03-07T091502"}));
  EXPECT_TRUE(Data()->saveButtonActive());
}

TEST_F(RestorePages, AStorageWithoutBackupsShowsTheThreeLinesAndNoRestore) {
  Folders({});
  auto* page = Open368();
  ASSERT_NE(page, nullptr);
  const Strings rows = GuiTest::Rows(list);
  // The first of the four rows is not compared. The two multi-line rows are compared by their
  // beginning only, since further arguments may follow the text.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "createPureHeadlineTextItem|No restore folders available.");
  EXPECT_EQ(rows[2].rfind("createMultiLinePureTextItem|Check storage and folder location.", 0), 0u);
  EXPECT_EQ(rows[3].rfind("createMultiLinePureTextItem|(\\QUORBEL PRALDE\\Backup)", 0), 0u);
  EXPECT_FALSE(Data()->saveButtonActive());
  calls.Clear();
  // Without a folder the key must do nothing at all: no question to the storage about a nameless
  // folder, and no message either.
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 368);
  EXPECT_TRUE(calls.Starting("getRestoreFileInfo").empty());
  EXPECT_FALSE(Messages()->isVisible());
}

// Folder names from the stick are outside input: only one printable path component is
// listed, and at most 256 of them.
TEST_F(RestorePages, OnlyPlainFolderNamesAreListedAndAtMost256) {
  // The first four are a parent folder, a name with a separator, one with a control character and
  // an empty one. Each would lead out of the backup folder or could not be shown, so only the last
  // name is listed.
  Folders({"..", "a/b", std::string("x\x01y"), "", "ok_2026-01-01T000000"});
  ASSERT_NE(Open368(), nullptr);
  EXPECT_EQ(FolderRows(), Strings{"ok_2026-01-01T000000 selected"});
  manager->showScreen(24, true);
  GuiTest::Flush();
  Strings many;
  // 300 names from F1000 to F1299. Sorted newest first and cut to 256, the list runs from F1299
  // down to F1044, as 1299 - 255 = 1044. Cutting before the sorting could drop the newest ones.
  for (int i = 0; i < 300; ++i) many.push_back("F" + std::to_string(1000 + i));
  Folders(many);
  auto* page = Open368();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(FolderRows().size(), 256u);
  EXPECT_EQ(FolderRows().front(), "F1299 selected");  // the newest 256
  EXPECT_EQ(FolderRows().back(), "F1044");
  // The last row is chosen and passes the check.
  Data()->contentItemClicked(255);
  Press(kConfirm);
  // Row 255 must lead to the name shown in that row, F1044, in the check and afterwards in the
  // restore itself.
  EXPECT_EQ(calls.Starting("getRestoreFileInfo"), Strings{"getRestoreFileInfo 0 F1044"});
  EXPECT_TRUE(WaitForPage(370));
  EXPECT_EQ(calls.Starting("restoreRepairDataFromFile"), Strings{"restoreRepairDataFromFile 0 F1044"});
}

TEST_F(RestorePages, ARememberedIndexEqualToTheListSizeSelectsTheFirst) {
  Folders({"A1", "A2"});
  // Two folders make the indices 0 and 1 valid. An index of 2, equal to the count, falls back to
  // the first row, while 3 selects nothing. The list is shown in both cases; only the restore then
  // differs.
  Maintenance()->setFileIndex(2);
  ASSERT_NE(Open368(), nullptr);
  EXPECT_EQ(FolderRows(), (Strings{"A2 selected", "A1"}));
  manager->showScreen(24, true);
  GuiTest::Flush();
  Maintenance()->setFileIndex(3);  // beyond: nothing selected, and Restore finds no folder
  ASSERT_NE(Open368(), nullptr);
  EXPECT_EQ(FolderRows(), (Strings{"A2", "A1"}));
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showRestoreGenericProblemMessageScreen").size(), 1u);
}

TEST_F(RestorePages, AFolderRemovedBeforeRestoreGivesTheGenericProblem) {
  Folders({"A1", "A2"});
  // A2 sorts before A1 and is selected by index 0. Taking it away afterwards tests that the key
  // looks for the folder again and does not trust the list it drew.
  ASSERT_NE(Open368(), nullptr);
  Folders({"A1"});  // A2, the selected one, is gone
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 368);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showRestoreGenericProblemMessageScreen").size(), 1u);
  EXPECT_TRUE(calls.Starting("getRestoreFileInfo").empty());
}

TEST_F(RestorePages, TheFolderCheckFlagsChooseTheMessageOrTheRestore) {
  using Info = BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST;
  struct Row {
    const char* name;
    // A pointer to one of the information's flags, so that each row can name the single flag it
    // turns off.
    bool Info::*cleared;  // null: none
    const char* message;  // "" for page 369
  };
  const Row rows[] = {
      {"unreadable (7)", &Info::isReadable, "showRestoreFileCannotReadMessageScreen"},
      {"not suited (6)", &Info::isSuited, "showRestoreFileNotSuitedMessageScreen"},
      {"another balance (0)", &Info::isSameBalance, "showRestoreFileNotSuitedMessageScreen"},
      {"another software version (1)", &Info::isSameSoftwareVersion, "showRestoreFilePartiallySuitedMessageScreen 2"},
      {"no quality settings (5)", &Info::hasQualitySettings, ""},
      {"all true", nullptr, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Folders({"A1"});
    // All eight flags start as true, which is a folder that fits completely. The row then clears
    // at most one, so its message can come from that flag only. Missing quality settings alone do
    // not hinder a restore.
    Info info{true, true, true, true, true, true, true, true};
    if (row.cleared != nullptr) info.*row.cleared = false;
    doubles.settings.maintenance->info = info;
    // Keeps the restore from finishing, so page 369 is still up when it is checked. Rows that stop
    // at a message do not reach the call.
    doubles.settings.maintenance->restore = [held = gate](Storage, const std::string&) {
      held->Pass();
      return 0;
    };
    ASSERT_NE(Open368(), nullptr);
    calls.Clear();
    Press(kConfirm);
    EXPECT_EQ(calls.Starting("getRestoreFileInfo"), Strings{"getRestoreFileInfo 0 A1"});
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (std::string(row.message).empty()) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(manager->getCurrentScreenID(), 369);
    } else {
      EXPECT_EQ(messages, Strings{std::string("SCR_MessagePresenter_C::") + row.message});
      EXPECT_EQ(manager->getCurrentScreenID(), 368);
    }
    Messages()->hideAll();
    gate->Open();
    manager->showScreen(24, true);
    GuiTest::Flush();
    gate = std::make_shared<Gate>();
  }
}

TEST_F(RestorePages, StoragePageNextGoesByTheChosenStorage) {
  FileShare(true);
  ASSERT_TRUE(Open468());
  calls.Clear();
  Press(kCancel);
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  // The X of page 468 leaves the software and backup state once; it is counted after clearing the
  // record, so only this key press can have caused it.
  EXPECT_EQ(calls.Starting("EnableLeaveSoftwareAndBackUp").size(), 1u);
  ASSERT_TRUE(Open468());
  doubles.balance.script.pive3 = false;  // the menu's condition no longer holds
  // The service tool is tested before the storage: without it Next does nothing, not even a
  // message, and page 468 stays.
  Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next);
  EXPECT_EQ(manager->getCurrentScreenID(), 468);
  doubles.balance.script.pive3 = true;
  doubles.settings.usbStorage = false;  // the stick pulled after the rows were made
  Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next);
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 81);
  Messages()->hideAll();
  Data()->contentItemClicked(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  // A verification that fails without raising an event gives page 503 neither a way on nor a
  // reason to go back, so the page is still there when it is checked.
  doubles.settings.maintenance->verifyShare = [](bool, bool, bool) { return false; };  // until cancelled
  Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next);
  EXPECT_EQ(manager->getCurrentScreenID(), 503);
  // The folder pages read the storage from the data handler, so Next has to store it before the
  // share is verified.
  EXPECT_EQ(Maintenance()->getStorageType(), BalanceBusiness::CFG_STORAGE_FILE_SHARE);
}

// Page 503 verifies only from its fourth pass, goes to 368 when the share is there, and
// Cancel stops the verification and returns to 468.
TEST_F(RestorePages, ShareVerificationWaitsThreePassesThenOpensTheFolders) {
  FileShare(true);
  Folders({"A1"});
  std::atomic<int> verifications{0};
  // Page 503 must ask for the quick check without a write test, in contrast to the backup, which
  // asks for both. The expectations run on the worker's thread.
  doubles.settings.maintenance->verifyShare = [&](bool writeTest, bool, bool quick) {
    EXPECT_FALSE(writeTest);
    EXPECT_TRUE(quick);
    ++verifications;
    return true;
  };
  ASSERT_TRUE(Open468());
  Data()->contentItemClicked(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  const auto started = std::chrono::steady_clock::now();
  Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next);
  ASSERT_EQ(manager->getCurrentScreenID(), 503);
  // Checked right after the key: the page shows first and the verification follows later, so that
  // a quick Cancel can still prevent it.
  EXPECT_EQ(verifications.load(), 0);
  ASSERT_TRUE(WaitForPage(368));
  // One successful verification is enough; a second one would mean that the passes went on after
  // the page had its answer.
  EXPECT_EQ(verifications.load(), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - started, 600ms);  // three passes of 200 ms first
}

TEST_F(RestorePages, CancelOnTheShareVerificationStopsItAndReturnsTo468) {
  FileShare(true);
  doubles.settings.maintenance->verifyShare = [held = gate](bool, bool, bool) {
    held->Pass();  // until stopped
    return false;
  };
  // Opening the gate from the stop call is the only way out of the scripted verification short of
  // its time limit, so reaching page 468 in time shows that Cancel really stopped it.
  doubles.settings.maintenance->stopVerify = [held = gate] { held->Open(); };
  ASSERT_TRUE(Open468());
  Data()->contentItemClicked(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next);
  ASSERT_EQ(manager->getCurrentScreenID(), 503);
  // Makes sure that the cancel comes in the middle of a running verification and not in the passes
  // before it, which the import tests cover separately.
  ASSERT_TRUE(gate->WaitReached());
  Press(kCancel);
  EXPECT_TRUE(WaitForPage(468));
  EXPECT_FALSE(calls.Starting("stopVerifyFileServer").empty());
}

class RestoreJob : public RestorePages {
 protected:
  // Page 369 on folder A1 of the stick, its job held in the restore call.
  SCR_RestoreOngoingPresenter_C* Open369(std::function<int()> restore = {}) {
    Folders({"A1"});
    doubles.settings.maintenance->restore = [held = gate, restore](Storage, const std::string&) {
      held->Pass();
      return restore ? restore() : 0;
    };
    if (Open368() == nullptr) return nullptr;
    Press(kConfirm);
    auto* page = dynamic_cast<SCR_RestoreOngoingPresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    EXPECT_TRUE(gate->WaitReached());
    return page;
  }
};

TEST_F(RestoreJob, BusyPageFollowsTheJobsEvents) {
  struct Row {
    const char* name;
    uint32_t event;
    int page;
    const char* message;
    bool done;
  };
  // Event 91 is progress, 95 is the success and leads to page 370, and the other two are failures
  // with a message over page 369. As above, the last column is compared only in rows that stay on
  // the busy page.
  const Row rows[] = {
      {"restoring", 91, 369, "", false},
      {"restored", 95, 370, "", true},
      {"failed", 102, 369, "showRestoreGenericProblemMessageScreen", true},
      {"share not there", 105, 369, "showFileServerVerifyProblemMessageScreen 5", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* page = Open369();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->job().folder, "A1");
    calls.Clear();
    page->handleBalanceEvent(row.event);
    // Event 95 makes the page leave, and the flush below would then wait for a job still held at
    // the gate.
    if (row.page != 369) gate->Open();
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (std::string(row.message).empty())
      EXPECT_TRUE(messages.empty());
    else
      EXPECT_EQ(messages, Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    if (row.page == 369) {
      EXPECT_EQ(page->indicateRestoreDone(), row.done);
      if (row.event == 91) EXPECT_EQ(page->indicateRestoreText(), "Restoring repair data, please wait...");
      // A restore must not be left half-way, so Home has no effect, whether the job is still
      // running or has failed.
      Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);  // no way out
      EXPECT_EQ(manager->getCurrentScreenID(), 369);
    }
    Messages()->hideAll();
    gate->Open();
    manager->showScreen(24, true);
    GuiTest::Flush();
    gate = std::make_shared<Gate>();
  }
}

TEST_F(RestoreJob, TheJobRaisesTheOutcomeOfTheRestore) {
  for (const int status : {0, 1}) {
    SCOPED_TRACE(status);
    // Here the test hands no event to the page; it only lets the job go. Status 0 must lead to
    // page 370 and status 1 to the problem message, both caused by the job itself.
    auto* page = Open369([status] { return status; });
    ASSERT_NE(page, nullptr);
    gate->Open();
    if (status == 0) {
      EXPECT_TRUE(WaitForPage(370));
    } else {
      EXPECT_TRUE(PumpUntil([&] { return page->indicateRestoreDone(); }));
      EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showRestoreGenericProblemMessageScreen").size(), 1u);
    }
    EXPECT_EQ(calls.Starting("restoreRepairDataFromFile"), Strings{"restoreRepairDataFromFile 0 A1"});
    // Cleared at the end of the turn, since the record is not cleared at its beginning and the
    // counts of the next status would otherwise include these.
    calls.Clear();
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
    gate = std::make_shared<Gate>();
  }
}

// The page cannot be cancelled: a job that never ends ends the page after its own time-out.
TEST_F(RestoreJob, AJobThatNeverEndsEndsThePageAfterItsTimeOut) {
  HMI::SCR_RestoreOngoingPresenter_C::SetTimeoutMsForTest(300);
  auto* page = Open369();
  ASSERT_NE(page, nullptr);
  // The job stays at the gate the whole time, so only the page's own time-out can make it done.
  // The check of the gate that follows makes sure of this: a job that had been let go would have
  // ended the page in another way.
  EXPECT_TRUE(PumpUntil([&] { return page->indicateRestoreDone(); }));
  EXPECT_TRUE(gate->Held()) << "the page ended with its job, not at its time-out";
  EXPECT_EQ(manager->getCurrentScreenID(), 369);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showRestoreGenericProblemMessageScreen").size(), 1u);
}

TEST_F(RestoreJob, AJobEndingWithoutItsFinalEventIsNotDone) {
  // A share that fails its verification raises 105 to 107 itself; a stand-in that
  // raises nothing leaves the job without a final event.
  FileShare(true);
  Folders({"A1"});
  doubles.settings.maintenance->verifyShare = [](bool, bool, bool) { return false; };
  doubles.settings.fileServerConnected = true;
  ASSERT_TRUE(Open468());
  Data()->contentItemClicked(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  // Straight to the folders, as after a verified share.
  manager->showScreen(368, false);
  GuiTest::Flush();
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 369);
  auto* page = dynamic_cast<SCR_RestoreOngoingPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return page->indicateRestoreDone(); }));
  EXPECT_EQ(manager->getCurrentScreenID(), 369);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showRestoreGenericProblemMessageScreen").size(), 1u);
  EXPECT_TRUE(calls.Starting("restoreRepairDataFromFile").empty());
}

TEST_F(RestoreJob, ConfirmOnTheDonePageRestartsTheBalance) {
  auto* page = Open369();
  ASSERT_NE(page, nullptr);
  // The event is handed in by hand while the job is held, then the gate is opened so that page 369
  // can go and page 370 can come up.
  page->handleBalanceEvent(95);
  gate->Open();
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 370);
  Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
  EXPECT_EQ(manager->getCurrentScreenID(), 370);
  // Home must neither leave the page nor restart; only Confirm does. The balance double records
  // the restart with its argument and does not carry it out, because the fixture asked for
  // recorded answers.
  EXPECT_TRUE(calls.Starting("restartBalance").empty());
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("restartBalance"), Strings{"restartBalance 0"});
}

// The pages on the real setting access and the business backup and restore, the stick a
// folder of the sandbox: the backup writes its folder and file; the business check
// refuses that folder on another balance, and on this one its restore raises 95, and
// Confirm on page 370 restarts the balance (recorded, not done).
TEST_F(RestorePages, ABackupOnTheStickIsRefusedOnAnotherBalanceRestoresWith95AndTheDonePageRestarts) {
  namespace fs = std::filesystem;
  // The real backup and restore run here, so the history manager is set up for this test, without
  // a record writer, and released again by the guard below.
  auto* history = BalanceBusiness::UTL_HistoryMngr_C::Instance();
  history->SetRecordWriter({});
  history->Init();
  MaintenanceTest::CallLog log;
  MaintenanceTest::FakeDevices devices(log);
  // The fake devices work with this folder as the stick, so it has to exist before the first page
  // asks for the storage.
  fs::create_directories(Utilities::root_path("/stick"));
  MaintenanceTest::FakeServices services(log);
  BalanceIdentity identity("Zelvo XS205/M", "B123456789");
  MaintenanceTest::TestAccess real;
  real.SetStorageDevices(&devices);
  real.SetFileJobServices(&services);
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&real);
  // Puts everything back when the test ends, also after a failed ASSERT. It is declared after the
  // devices, the services and the access, so it is destroyed before them. Inside, the page is left
  // first, because it may still be working with the real access; only then are the access and its
  // helpers taken away.
  struct Back {
    GuiTest::AccessDoubles& doubles;
    MaintenanceTest::TestAccess& real;
    ~Back() {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(24, true);
      GuiTest::Flush();
      BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&doubles.settings);
      real.SetStorageDevices(nullptr);
      real.SetFileJobServices(nullptr);
      BalanceBusiness::UTL_HistoryMngr_C::Instance()->Release();
    }
  } back{doubles, real};

  auto* page = Open365();
  ASSERT_NE(page, nullptr);
  // Both names are copied while page 365 still exists; after the key its presenter is on its way
  // out.
  const std::string folder = page->folderName();
  const std::string file = page->fileName();
  ASSERT_FALSE(folder.empty());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 366);
  ASSERT_TRUE(WaitForPage(362));  // event 93
  // The page's name must be the one found on the stick, a folder with the file of the second name
  // in it. This ties the text shown to what the business code wrote.
  const fs::path saved = Utilities::root_path("/stick/QUORBEL PRALDE/Backup/" + folder);
  EXPECT_TRUE(fs::is_directory(saved));
  EXPECT_TRUE(fs::is_regular_file(saved / file));
  EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::show").empty());

  // On another balance the folder named by this one's serial number is refused.
  identity.Serial("B987654321");
  ASSERT_NE(Open368(), nullptr);
  ASSERT_EQ(FolderRows(), Strings{folder + " selected"});
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 368);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showRestoreFileNotSuitedMessageScreen"});
  // The refusal has to come before anything is restored, so the services must not have seen a
  // restore call.
  EXPECT_TRUE(log.Calls({"restoreRepairData"}).empty());
  Messages()->hideAll();
  manager->showScreen(24, true);
  GuiTest::Flush();

  identity.Serial("B123456789");
  // The same folder on the same stick is opened again with the first serial number. Only the
  // identity differs from the refused attempt, so it alone decides.
  ASSERT_NE(Open368(), nullptr);
  ASSERT_EQ(FolderRows(), Strings{folder + " selected"});
  calls.Clear();
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 369)
      << testing::PrintToString(calls.Starting("SCR_MessagePresenter_C::show"));
  ASSERT_TRUE(WaitForPage(370));  // event 95
  EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::show").empty());
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("restartBalance"), Strings{"restartBalance 0"});
}

// ---------------------------------------------------------------- approved mode

using ApprovedMode = MaintenanceMenu;

TEST_F(ApprovedMode, OkWithoutAChangePassesTheCurrentMode) {
  doubles.settings.operatingMode = 2;
  for (const bool approved : {true, false}) {
    SCOPED_TRACE(approved);
    doubles.balance.script.approved = approved;
    // One bracket keeps the item clickable when approved mode is off; with none it would be greyed
    // out and page 371 would not open.
    Brackets(1);
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kApprovedMode);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 371);
    calls.Clear();
    Press(kConfirm);
    // The page starts on the mode the balance is in, so OK without a click must pass that mode and
    // not a fixed first row.
    EXPECT_EQ(calls.Starting("setApprovedMode"), Strings{approved ? "setApprovedMode 1" : "setApprovedMode 0"});
    EXPECT_EQ(manager->getCurrentScreenID(), 362);
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(ApprovedMode, ClickingTheOtherModeTurnsBackIntoTheXAndOkPassesIt) {
  doubles.settings.operatingMode = 2;
  // Page 371 is shown over the menu by its number, because the item would be greyed out here
  // without brackets. The mode set above is still service mode, which OK needs in order to act.
  manager->showScreen(362, true);
  GuiTest::Flush();
  manager->showScreen(371, false);
  GuiTest::Flush();
  auto* page = dynamic_cast<HMI::SCR_ApprovedModeSelectionPresenter_C*>(manager->getCurrentScreenPresenter());
  ASSERT_NE(page, nullptr);
  GuiTest::RecordingContainer list;
  // Row 0 is approved and row 1 not approved. Clicking the selected row 1 is no change, so the
  // back button stays. Clicking row 0 is one: the button turns into the X, and Cancel asks before
  // dropping the change.
  page->createContentItems(&list, kTab1);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), HMI::GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  Data()->contentItemClicked(1);  // already selected: not approved
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), HMI::GUI_QMLDefinitions_C::QML_ActionBarTop_E_BackButton);
  Data()->contentItemClicked(0);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), HMI::GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  Press(kCancel);
  EXPECT_EQ(Messages()->getMsgScreenSerialNumber(), 2);  // discard the change?
  Messages()->hideAll();
  calls.Clear();
  Press(kConfirm);
  // Hiding the question kept the change, so OK now passes 1, the mode of the clicked row.
  EXPECT_EQ(calls.Starting("setApprovedMode"), Strings{"setApprovedMode 1"});
}

// Outside service mode, without the service tool, OK changes nothing.
TEST_F(ApprovedMode, OutsideServiceModeWithoutTheToolOkChangesNothing) {
  manager->showScreen(362, true);
  GuiTest::Flush();
  manager->showScreen(371, false);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 371);
  Data()->contentItemClicked(0);
  calls.Clear();
  Press(kConfirm);
  EXPECT_TRUE(calls.Starting("setApprovedMode").empty());
  // The refused key keeps page 371 up, although a change had been made on it.
  EXPECT_EQ(manager->getCurrentScreenID(), 371);
}

// ---------------------------------------------------------------- touch-screen update

class TouchscreenUpdate : public MaintenanceMenu {
 protected:
  void SetUp() override {
    MaintenanceMenu::SetUp();
    // The page stays for a settling time after the update call. The tests shorten it to 300 ms,
    // long enough to be measured and short enough not to slow the run; the tear-down sets the
    // static value back to 0.
    HMI::SCR_TouchscreenUpdateBusyPagePresenter_C::SetSettleTimeForTest(300ms);
  }
  void TearDown() override {
    HMI::SCR_TouchscreenUpdateBusyPagePresenter_C::SetSettleTimeForTest(0ms);
    MaintenanceMenu::TearDown();
  }
};

// Each opening starts a worker of its own; Home does nothing; the menu comes back once
// the update call has returned and the wait is over, also when no firmware file was
// found (the real driver on the sandbox, which has none).
TEST_F(TouchscreenUpdate, ReturnsToTheMenuAfterTheWaitAlsoWithoutAFirmwareFile) {
  for (const bool scripted : {true, false}) {
    SCOPED_TRACE(scripted);
    // The moment is stored as a plain number of clock ticks because it passes from the worker's
    // thread through an atomic. It is turned back into a time point below, and 0 means that the
    // update call did not happen.
    std::atomic<std::chrono::steady_clock::rep> returnedAt{0};
    if (scripted) {
      doubles.settings.maintenance = GuiTest::ScriptedSettingAccess::Maintenance{};
      doubles.settings.maintenance->touchUpdate = [&] {
        returnedAt = std::chrono::steady_clock::now().time_since_epoch().count();
        return true;
      };
    } else {
      // Without a script the setting double passes the update on to the real driver.
      doubles.settings.maintenance.reset();
    }
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Used for the unscripted turn only, where the end of the update call cannot be observed. The
    // time from the opening is then a lower bound: it includes the call as well as the 300 ms.
    const auto opened = std::chrono::steady_clock::now();
    menu->busyForTouchscreenUpdate();
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), 388);
    EXPECT_EQ(Data()->busyIndicatorText(), "Touch screen updating, please wait...");
    Press(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home);
    EXPECT_EQ(manager->getCurrentScreenID(), 388);
    ASSERT_TRUE(WaitForPage(362));
    const auto back = std::chrono::steady_clock::now();
    if (scripted) {
      ASSERT_NE(returnedAt.load(), 0);
      const std::chrono::steady_clock::time_point returned{std::chrono::steady_clock::duration(returnedAt.load())};
      // Measured from the return of the call and not from the opening, since the settling time
      // must follow the update. A wait that ran beside it could be over before the screen is
      // ready.
      EXPECT_GE(back - returned, 300ms);
    } else {
      EXPECT_GE(back - opened, 300ms);
    }
    EXPECT_TRUE(Data()->busyIndicatorStop());
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

// ---------------------------------------------------------------- test screen

class TestScreen : public MaintenanceMenu {
 protected:
  HMI::SCR_TestScreenPresenter_C* Open480() {
    manager->showScreen(480, true);
    GuiTest::Flush();
    auto* page = dynamic_cast<HMI::SCR_TestScreenPresenter_C*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr);
    return page;
  }
  // The bar as "L<key>/<state> R<key>/<state>/<enable> C<level>:<texts> busy".
  static std::string Bar() {
    // Puts the whole action bar into one text, so a single comparison covers the keys, states and
    // texts. The centre texts are added only as far as the level shows them: level 0 gives "C0:",
    // level 1 one text, and level 3 two texts with the second one's state.
    auto* w = HMI::SCR_WorkScreenDataHandler_C::Instance();
    std::string bar =
        "L" + std::to_string(w->weighingActionButtonLKeyId()) + "/" + std::to_string(w->weighingActionButtonLState()) +
        " R" + std::to_string(w->weighingActionButtonRKeyId()) + "/" + std::to_string(w->weighingActionButtonRState()) +
        "/" + (w->weighingActionButtonRMouseAreaEnable() ? "on" : "off") + " C" +
        std::to_string(w->weighingActionButtonCenterLevel()) + ":";
    if (w->weighingActionButtonCenterLevel() >= 1) bar += w->weighingActionButtonC1Text().toStdString();
    if (w->weighingActionButtonCenterLevel() >= 3)
      bar +=
          "," + w->weighingActionButtonC2Text().toStdString() + "/" + std::to_string(w->weighingActionButtonC2State());
    return bar + (w->isBusying() ? " busy" : "");
  }
};

TEST_F(TestScreen, StartPauseContinueStopReturnsToMenuAdjustStart) {
  auto* page = Open480();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Bar(), "L43/0 R1/0/on C0:");
  struct Step {
    int key;
    const char* bar;
  };
  // The steps run on one page, each from the bar the one before left, so their order matters.
  // Start shows Pause and Complete, Stop brings Adjust, and Add turns the bar off with state 3 and
  // marks it busy. Complete and Adjust must leave the bar as it is.
  const Step steps[] = {
      {1, "L69/0 R70/0/on C3:Pause,Complete/0"},         // Start
      {79, "L69/0 R71/0/on C3:Pause,Complete/0"},        // Pause
      {71, "L69/0 R70/0/on C3:Pause,Complete/0"},        // Continue
      {80, "L69/0 R70/0/on C3:Pause,Complete/0"},        // Complete: nothing
      {69, "L43/0 R1/0/on C1:Adjust"},                   // Stop
      {2, "L43/0 R1/0/on C1:Adjust"},                    // Adjust: nothing
      {70, "L69/3 R86/0/off C3:Pause,Complete/3 busy"},  // Add: busy, all off
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    page->handleKeyEvent(static_cast<Key>(step.key));
    EXPECT_EQ(Bar(), step.bar);
  }
  EXPECT_EQ(HMI::SCR_WorkScreenDataHandler_C::Instance()->weighingActionButtonRIconSrc(),
            "qrc:///icons/busy_indicator_32_01_workaction_green");
  // The event ends the busy state of the last step by returning to the menu, which no key of the
  // table did.
  page->handleBalanceEvent(84);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
}

TEST_F(TestScreen, WritingTheSameButtonTwiceSignalsOnce) {
  auto* page = Open480();
  ASSERT_NE(page, nullptr);
  // Made after the opening, which writes the button itself. The first call changes the text and
  // signals; the second writes the same text and must stay silent.
  QSignalSpy text(HMI::SCR_WorkScreenDataHandler_C::Instance(),
                  &HMI::SCR_WorkScreenDataHandler_C::weighingActionButtonLTextChanged);
  page->updateWeighingActionBarLeftButton(69, true);
  page->updateWeighingActionBarLeftButton(69, true);
  EXPECT_EQ(text.count(), 1);
}

TEST(MaintenanceDataHandler, BackupAndImportExportFileNamesAreOneMember) {
  auto* data = Maintenance();
  // Both pairs of functions work on one stored name, so whichever was written last is read by
  // both. Code that needs the name of an export must take its copy before a backup page is opened.
  data->setImportExportFileName("export.vke");
  data->setBackupRestoreFileName("backup.vke");
  EXPECT_EQ(data->getImportExportFileName(), "backup.vke");
  data->setImportExportFileName("export.vke");
  EXPECT_EQ(data->getBackupRestoreFileName(), "export.vke");
}

}  // namespace

// ---------------------------------------------------------------- import and export

using HMI::SCR_ExportDataSelectStoragePresenter_C;
using HMI::SCR_ExportDataSettingTypePresenter_C;
using HMI::SCR_ExportingDataSettingPresenter_C;
using HMI::SCR_ImportExportTopLevelPresenter_C;
constexpr Key kBackIcon = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1;
constexpr Key kHome = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Home;

// Adds the import and export menu and the way through its pages to the backup fixture. Besides the
// pages, it watches the software and backup state that the path enters and leaves, through the two
// calls recorded by the balance double.
class ExportPages : public BackupPages {
 protected:
  void SetUp() override {
    BackupPages::SetUp();
    if (HasFatalFailure()) return;
    // Holds the export as the backup is held: the call has its own share of the gate and raises no
    // event, so a test decides when and how the export ends.
    doubles.settings.maintenance->exportSettings = [held = gate](Storage, bool, bool, bool, bool, const std::string&) {
      held->Pass();
      return 0;
    };
  }
  void TearDown() override {
    gate->Open();
    BackupPages::TearDown();
    // A test that ends on a page of the path leaves no state to the next.
    HMI::SCR_SoftwareAndBackupLeft();
  }
  // Returns the current presenter as the wanted type. Another page gives a noted failure with its
  // number and a null pointer, so a chain of openings stops at the first page that did not come
  // up.
  template <typename Page>
  Page* Current() {
    auto* page = dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    return page;
  }
  SCR_ImportExportTopLevelPresenter_C* Open372() {
    auto* menu = Open();
    if (menu == nullptr) return nullptr;
    menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kImportExport);
    GuiTest::Flush();
    Build();
    return Current<SCR_ImportExportTopLevelPresenter_C>();
  }
  SCR_ExportDataSettingTypePresenter_C* Open373() {
    auto* top = Open372();
    if (top == nullptr) return nullptr;
    // The page remembers its last choice, so on a second visit export may already be selected.
    // Choice 0 is import and 1 is export.
    if (top->choice() != 1) Data()->contentItemClicked(1);
    Press(kConfirm);
    Build();
    return Current<SCR_ExportDataSettingTypePresenter_C>();
  }
  // Walks 373, 374 and 375 with everything left as preselected: all permitted groups, and the
  // stick. It returns with the job inside the export call.
  SCR_ExportingDataSettingPresenter_C* Open375() {
    if (Open373() == nullptr) return nullptr;
    Press(kConfirm);
    Build();
    if (Current<SCR_ExportDataSelectStoragePresenter_C>() == nullptr) return nullptr;
    Press(kConfirm);
    auto* busy = Current<SCR_ExportingDataSettingPresenter_C>();
    EXPECT_TRUE(gate->WaitReached());
    return busy;
  }
  // The rows a build made: "function index" of the radio and check-box rows.
  Strings Rows() const {
    // Collects radio and check-box rows alike as index, caption and "on" or "off". The index is
    // kept because hidden rows leave gaps: the tests click by this index and not by the position
    // on the screen.
    Strings rows;
    for (const auto& call : list.calls) {
      if (call.function == QLatin1String("removeAllItems")) rows.clear();
      if (!call.function.contains(QLatin1String("Radio")) && !call.function.contains(QLatin1String("Checkbox")))
        continue;
      rows.push_back(call.arguments[0].toString().toStdString() + " " + call.arguments[2].toString().toStdString() +
                     " " + (call.arguments[3].toBool() ? "on" : "off"));
    }
    return rows;
  }
  // The entering and leaving calls in the order made. A list with one of each is a path entered
  // once and left once; a doubled or forgotten leave shows as a different list.
  Strings States() { return calls.StartingWithAny({"DisableEnterSoftwareAndBackUp", "EnableLeaveSoftwareAndBackUp"}); }
  // Next on 373, Export on 374: the export call the job made; the file name 374 showed
  // in shownFile.
  Strings ExportFrom373() {
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 374);
    auto* storage = Current<SCR_ExportDataSelectStoragePresenter_C>();
    // Taken before Confirm, because page 374 goes with the key. The tests compare this shown name
    // with the one in the export call, so a name made anew for the job would be noticed.
    shownFile = storage != nullptr ? storage->fileName() : std::string();
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 375);
    EXPECT_TRUE(gate->WaitReached());
    return calls.Starting("exportSettingsToFile");
  }
  const Strings kEnteredAndLeft{"DisableEnterSoftwareAndBackUp", "EnableLeaveSoftwareAndBackUp"};
  std::string shownFile;
};

TEST_F(ExportPages, TheMenuStartsOnImportAndShowsExportAgainAfterTheWayBack) {
  ASSERT_NE(Open372(), nullptr);
  EXPECT_EQ(Rows(), (Strings{"0 Import data and settings on", "1 Export data and settings off"}));
  Data()->contentItemClicked(1);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 373);
  Press(kBackIcon);
  ASSERT_EQ(manager->getCurrentScreenID(), 372);
  // Page 372 is a new presenter after the way back, so its rows are built again. Export is still
  // selected because the choice was kept outside the page.
  Build();
  EXPECT_EQ(Rows(), (Strings{"0 Import data and settings off", "1 Export data and settings on"}));
  // There and back is one path: entered once, left once by the X.
  Press(kCancel);
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(States(), kEnteredAndLeft);
}

TEST_F(ExportPages, ImportWithoutStickOrShareShowsTheNoStorageMessageExportGoesOn) {
  ASSERT_NE(Open372(), nullptr);
  // Import needs a storage to read from and is stopped at once. Export goes on without one, as its
  // storage is chosen only on page 374.
  doubles.settings.usbStorage = false;  // pulled on the page; the share is off
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 372);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showNoStorageSeviceFoundMessageScreen 2"});
  Messages()->hideAll();
  Data()->contentItemClicked(1);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 373);
}

// Every way off the path leaves the state exactly once, whatever page it starts from.
TEST_F(ExportPages, EachWayOffThePathLeavesTheStateOnce) {
  struct Row {
    const char* name;
    int page;  // 372, 373 or 374
    Key key;
  };
  const Row rows[] = {
      {"X on 372", 372, kCancel},  {"Home on 372", 372, kHome}, {"X on 373", 373, kCancel},
      {"Home on 373", 373, kHome}, {"X on 374", 374, kCancel},  {"Home on 374", 374, kHome},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared before the opening, so that the entering call of this row is in the record too and
    // the pair can be compared as a whole.
    calls.Clear();
    if (row.page == 372) ASSERT_NE(Open372(), nullptr);
    if (row.page >= 373) ASSERT_NE(Open373(), nullptr);
    if (row.page == 374) Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), row.page);
    Press(row.key);
    GuiTest::Flush();
    // Only says that the page was left. The keys do not all lead to the same page, and the state
    // is what matters here.
    EXPECT_NE(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(States(), kEnteredAndLeft);
    // Going on to page 24 must not leave the state a second time; the record has to be the same
    // pair as before.
    manager->showScreen(24, true);
    GuiTest::Flush();
    EXPECT_EQ(States(), kEnteredAndLeft);
  }
}

// A page of the path replaced by one off it (a logout, a forced page) leaves the state too.
TEST_F(ExportPages, APageOffThePathLeavesTheState) {
  ASSERT_NE(Open373(), nullptr);
  // Drops the entering call made on the way to page 373, which is why a single leaving call is
  // expected and not the pair.
  calls.Clear();
  manager->showScreen(24, true);
  GuiTest::Flush();
  EXPECT_EQ(States(), Strings{"EnableLeaveSoftwareAndBackUp"});
}

// The file is the one page 374 named, whatever second the clock reads later: every reading
// of this clock falls in another second.
TEST_F(ExportPages, GroupsFollowTheRightsAndNextFollowsTheTicks) {
  GuiTest::TickingClock clock(1798790400);
  users->InitCurrentUser();
  LogIn(true, {{93, 0}});  // no right to configure applications
  ASSERT_NE(Open373(), nullptr);
  // Without right 93 the row for the applications is not there, but the others keep their indices,
  // so quality settings is still row 3.
  EXPECT_EQ(Rows(), (Strings{"0 Balance settings on", "1 User management on", "3 Quality settings on"}));
  EXPECT_TRUE(Data()->saveButtonActive());
  // With each shown group unticked there is nothing to export, and the button goes off.
  for (int row : {0, 1, 3}) Data()->contentItemClicked(row);
  EXPECT_FALSE(Data()->saveButtonActive());
  // A hidden row cannot be ticked by its index.
  Data()->contentItemClicked(2);
  EXPECT_FALSE(Data()->saveButtonActive());
  Data()->contentItemClicked(3);
  EXPECT_TRUE(Data()->saveButtonActive());
  const Strings exported = ExportFrom373();
  ASSERT_FALSE(shownFile.empty());
  // The four digits are balance, user management, application and quality settings in the order of
  // the rows. Only row 3 was ticked again, hence 0001. The leading 0 is the stick.
  EXPECT_EQ(exported, Strings{"exportSettingsToFile 0 0001 " + shownFile});
}

// The file carries users and their password hashes: a right withdrawn while the list is
// open keeps its group out of the export, ticked as it still is.
TEST_F(ExportPages, NextRechecksTheRightsAsTheyAreNow) {
  GuiTest::TickingClock clock(1798790400);
  users->InitCurrentUser();
  LogIn(true, {});
  ASSERT_NE(Open373(), nullptr);
  ASSERT_EQ(Rows().size(), 4u);
  // The rows are not built again, so the user-management group is still ticked on the screen when
  // Next is pressed. Its digit must nevertheless be 0 in the export call, which gives 1011.
  LogIn(true, {{96, 0}});  // the user-management right taken away on the page
  const Strings exported = ExportFrom373();
  ASSERT_FALSE(shownFile.empty());
  EXPECT_EQ(exported, Strings{"exportSettingsToFile 0 1011 " + shownFile});
}

TEST_F(ExportPages, UserManagementOffOffersAllFourGroups) {
  ASSERT_NE(Open373(), nullptr);
  EXPECT_EQ(Rows(), (Strings{"0 Balance settings on", "1 User management on", "2 Application settings on",
                             "3 Quality settings on"}));
}

TEST_F(ExportPages, TheFileNameKeepsTheSerialsLettersAndDigitsAndTheMoment) {
  struct Row {
    const char* serial;
    const char* name;
  };
  const Row rows[] = {{"B 123-45", "B12345_2024-03-05T090702.vke"}, {"", "2024-03-05T090702.vke"}};
  // Day, month, year again: 5 March 2024, 09:07:02. The serial number is cleaned as for a backup,
  // and without one the name starts with the date, with no underscore in front.
  Utilities::SYS_Clock_ST clock{};
  clock.date = {5, 3, 2024};
  clock.time.hour = 9;
  clock.time.minute = 7;
  clock.time.second = 2;
  doubles.settings.clock = clock;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.serial);
    doubles.settings.serialNumber = row.serial;
    ASSERT_NE(Open373(), nullptr);
    Press(kConfirm);
    auto* page = Current<SCR_ExportDataSelectStoragePresenter_C>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->fileName(), row.name);
    // The data handler must hold the same name, since the export page takes it from there.
    EXPECT_EQ(Maintenance()->getImportExportFileName(), row.name);
    Press(kCancel);
  }
}

TEST_F(ExportPages, NoClockTextsRefuseTheExport) {
  NoTimeText noTime;
  ASSERT_NE(Open373(), nullptr);
  // Swapped in only after page 373 is open, so just page 374 meets the failing clock. It goes out
  // again once the page has made its name and its rows.
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&noTime);
  Press(kConfirm);
  Build();
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&doubles.settings);
  auto* page = Current<SCR_ExportDataSelectStoragePresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->fileName().empty());
  EXPECT_FALSE(Data()->saveButtonActive());
  bool asked = false;
  for (const auto& line : GuiTest::Rows(list))
    asked = asked || line.find("Please clear the files in this path and try again!") != std::string::npos;
  EXPECT_TRUE(asked);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 374);
  manager->showScreen(24, true);  // before noTime goes
  GuiTest::Flush();
}

TEST_F(ExportPages, TheJobChecksTheStorageBeforeTheExport) {
  struct Row {
    const char* name;
    Storage storage;
    bool writeProtected;
    bool enough;
    bool share;
    Strings calls;
  };
  // Write protection comes first and free space second, so a protected stick is not asked for its
  // space. The share gets one check with all three flags set, including the write test, because
  // the export has to write there. Storage 2 is neither and makes no call.
  const Row rows[] = {
      {"stick",
       BalanceBusiness::CFG_STORAGE_USB,
       false,
       true,
       true,
       {"USBStorageWriteProtected", "haveEnoughFreeMemory 400", "exportSettingsToFile 0 1011 F.vke"}},
      {"write-protected stick", BalanceBusiness::CFG_STORAGE_USB, true, true, true, {"USBStorageWriteProtected"}},
      {"full stick",
       BalanceBusiness::CFG_STORAGE_USB,
       false,
       false,
       true,
       {"USBStorageWriteProtected", "haveEnoughFreeMemory 400"}},
      {"share",
       BalanceBusiness::CFG_STORAGE_FILE_SHARE,
       false,
       true,
       true,
       {"verifyFileServerIsAvailable 1 1 1", "exportSettingsToFile 1 1011 F.vke"}},
      {"share not there",
       BalanceBusiness::CFG_STORAGE_FILE_SHARE,
       false,
       true,
       false,
       {"verifyFileServerIsAvailable 1 1 1"}},
      {"network storage", static_cast<Storage>(2), false, true, true, {}},
  };
  // The fixture's scripted export would wait at the gate. The job runs on the test's own thread
  // here, so nobody could open it, and each export would last until the gate's 30 s limit.
  doubles.settings.maintenance->exportSettings = nullptr;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    calls.Clear();
    auto& script = *doubles.settings.maintenance;
    script.writeProtected = row.writeProtected;
    script.enoughFree = [&row](unsigned long long) { return row.enough; };
    script.verifyShare = [&row](bool, bool, bool) { return row.share; };
    // The groups true, false, true, true appear as 1011 in the recorded call.
    SCR_ExportingDataSettingPresenter_C::exportSettings(doubles.settings,
                                                        {row.storage, {true, false, true, true}, "F.vke"});
    EXPECT_EQ(calls.StartingWithAny({"USBStorage", "haveEnough", "verifyFile", "exportSettings"}), row.calls);
  }
}

TEST_F(ExportPages, BusyPageFollowsTheJobsEvents) {
  struct Row {
    const char* name;
    uint32_t event;
    bool confirmedCancel;
    int page;
    const char* message;  // the message operation with its arguments; "" none
    bool done;
  };
  // The failures keep page 375 and mark it done, each with its own message; the return page 374 is
  // an argument of the write-protection message. A finished export, a confirmed cancel and a
  // pulled stick go back to the menu instead.
  const Row rows[] = {
      {"exporting", 90, false, 375, "", false},
      {"finished", 93, false, 362, "", true},
      {"cable out", 99, false, 375, "showEthernetSpecificProblemMessageScreen 2 3", true},
      {"ethernet problem", 100, false, 375, "showEthernetSpecificProblemMessageScreen 2 4", true},
      {"write-protected", 101, false, 375, "showStorageOrFolderWriteProtectedMessageScreen 1 0 374", true},
      {"failed", 102, false, 375, "showExportSaveGenericProblemMessageScreen 1 0", true},
      {"stick full", 104, false, 375, "showNotEnoughFreeMemoryMessageScreen 1", true},
      {"share lost", 106, false, 375, "showFileServerVerifyProblemMessageScreen 1", true},
      {"share lost after a confirmed cancel", 107, true, 362, "", true},
      {"stick pulled", 658, false, 362, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    calls.Clear();
    auto* busy = Open375();
    ASSERT_NE(busy, nullptr);
    // The first text stands until the job reports progress; event 90 then changes it to the
    // exporting text.
    EXPECT_EQ(busy->indicateText(), "Preparing data, please wait...");
    Maintenance()->setConfirmToDiscardChanges(row.confirmedCancel);
    busy->handleBalanceEvent(row.event);
    if (row.page != 375) gate->Open();
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (std::string(row.message).empty()) {
      EXPECT_TRUE(messages.empty()) << messages.front();
    } else {
      EXPECT_EQ(messages, Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    }
    if (row.page == 375) {
      EXPECT_EQ(busy->indicateExportDone(), row.done);
      if (row.event == 90) EXPECT_EQ(busy->indicateText(), "Exporting data, please wait...");
    }
    Messages()->hideAll();
    gate->Open();
    manager->showScreen(24, true);
    GuiTest::Flush();
    // However the row ended, the path must have been left exactly once, also when a failed export
    // was still showing its page until page 24 replaced it.
    EXPECT_EQ(States(), kEnteredAndLeft);
    gate = std::make_shared<Gate>();
    // The scripted call still holds the gate of this row, which is open now. It has to be made
    // anew with the new gate, or the next export would not be held.
    doubles.settings.maintenance->exportSettings = [held = gate](Storage, bool, bool, bool, bool, const std::string&) {
      held->Pass();
      return 0;
    };
  }
}

// Declining the cancel question keeps the export and the state; its end still returns
// to the menu, and the state is left once, by the page's end.
TEST_F(ExportPages, CancelDeclinedKeepsTheExportAndTheState) {
  auto* busy = Open375();
  ASSERT_NE(busy, nullptr);
  Press(kCancel);
  ASSERT_EQ(Messages()->getMsgScreenSerialNumber(), 82);
  manager->onMessageScreenKeyPress(HMI::GUI_QMLDefinitions_C::QML_MessageKey_E_Cancel);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 375);
  // Only the entering call so far: asking the question and declining it must not count as leaving
  // the path.
  EXPECT_EQ(States(), Strings{"DisableEnterSoftwareAndBackUp"});
  gate->Open();
  busy->handleBalanceEvent(93);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(States(), kEnteredAndLeft);
}

TEST_F(ExportPages, CancelConfirmedReturnsToTheMenuAndLeavesTheStateOnce) {
  ASSERT_NE(Open375(), nullptr);
  Press(kCancel);
  ASSERT_EQ(Messages()->getMsgScreenSerialNumber(), 82);
  // Opened before the confirmation, because confirming leaves the page and the page waits for its
  // job on this very thread.
  gate->Open();
  manager->onMessageScreenKeyPress(HMI::GUI_QMLDefinitions_C::QML_MessageKey_E_Confirm);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(States(), kEnteredAndLeft);
  EXPECT_FALSE(Maintenance()->confirmToDiscardChanges());
}

TEST_F(ExportPages, AJobEndingWithoutItsFinalEventShowsTheProblem) {
  doubles.settings.maintenance->exportSettings = [](Storage, bool, bool, bool, bool, const std::string&) { return 1; };
  ASSERT_NE(Open373(), nullptr);
  Press(kConfirm);
  // The first Confirm leaves page 373 and the second one starts the export. Its call returns 1 at
  // once without an event, so nobody has to open a gate.
  Press(kConfirm);
  auto* busy = Current<SCR_ExportingDataSettingPresenter_C>();
  ASSERT_NE(busy, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return busy->indicateExportDone(); }));
  EXPECT_EQ(manager->getCurrentScreenID(), 375);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showExportSaveGenericProblemMessageScreen"),
            Strings{"SCR_MessagePresenter_C::showExportSaveGenericProblemMessageScreen 1 0"});
}

// The job works on what the page took when it started: a later edit of the snapshot or
// of the file name does not reach it.
TEST_F(ExportPages, TheJobKeepsWhatThePageTookAtItsStart) {
  auto* busy = Open375();
  ASSERT_NE(busy, nullptr);
  // Copied before the shared name is overwritten below. The job is expected to use this name and
  // all four groups, 1111, although the snapshot has one group less by the time the call is
  // compared.
  const std::string name = busy->job().file;
  ASSERT_FALSE(name.empty());
  Maintenance()->setImportExportFileName("other.vke");
  if (auto* snapshot = dynamic_cast<HMI::SCR_MaintenanceSnapshot_C*>(busy->currentSnapshot()))
    snapshot->setImportExBlcDataSelected(false);
  gate->Open();
  // The record is awaited and not read at once, as the call is made on the job's thread.
  EXPECT_TRUE(PumpUntil([&] { return !calls.Starting("exportSettingsToFile").empty(); }));
  EXPECT_EQ(calls.Starting("exportSettingsToFile"), Strings{"exportSettingsToFile 0 1111 " + name});
}

// The real setting access on a sandbox stick: the export writes its file into the
// export folder and the page returns to the menu on 93.
TEST_F(ExportPages, AnExportOnTheStickWritesItsFileIntoTheExportFolder) {
  namespace fs = std::filesystem;
  MaintenanceTest::CallLog log;
  MaintenanceTest::FakeDevices devices(log);
  fs::create_directories(Utilities::root_path("/stick"));
  MaintenanceTest::FakeServices services(log);
  MaintenanceTest::TestAccess real;
  real.SetStorageDevices(&devices);
  real.SetFileJobServices(&services);
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&real);
  // The same kind of guard as in the backup and restore test: declared last, so it goes first,
  // leaves the page while the real access still exists and then puts the double back.
  struct Back {
    GuiTest::AccessDoubles& doubles;
    MaintenanceTest::TestAccess& real;
    ~Back() {
      HMI::GUI_ScreenManager_C::Instance()->showScreen(24, true);
      GuiTest::Flush();
      BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&doubles.settings);
      real.SetStorageDevices(nullptr);
      real.SetFileJobServices(nullptr);
    }
  } back{doubles, real};

  ASSERT_NE(Open373(), nullptr);
  Press(kConfirm);
  auto* page = Current<SCR_ExportDataSelectStoragePresenter_C>();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->fileName().empty());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 375);
  // The name as the page handed it to the job (a page set up again in a later second
  // names its file anew).
  const std::string file = HMI::SCR_MaintenanceDataHandler::Instance()->getImportExportFileName();
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(WaitForPage(362)) << testing::PrintToString(calls.Starting("SCR_MessagePresenter_C::show"));
  EXPECT_TRUE(fs::is_regular_file(Utilities::root_path("/stick/QUORBEL PRALDE/Export/" + file)));
  EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::show").empty());
  // Leaving the maintenance paths is posted once the menu shows: wait for it.
  (void)PumpUntil([&] { return States() == kEnteredAndLeft; });
  EXPECT_EQ(States(), kEnteredAndLeft);
}

// Settings file names come from a stick or a share: only plain names ending in exactly
// ".vke" are listed, newest first.
TEST(ImportFileList, KeepsPlainNamesEndingInVkeNewestFirst) {
  // Three names pass. ".VKE" in capitals, ".vke" with nothing before it, a longer ending, a
  // control character and names with a separator are dropped. The order ignores case: by character
  // codes a.vke would stand before the names with a capital B, but as b comes after a, it is last.
  std::vector<std::string> names = {"a.vke",
                                    "b.VKE",
                                    "c.txt",
                                    "../x.vke",
                                    "a b\n.vke",
                                    ".vke",
                                    "x/y.vke",
                                    "a.vke.bak",
                                    "B12345_2024-03-05T090702.vke",
                                    "B12345_2024-03-06T101500.vke"};
  HMI::SCR_ImportFileList(names, 256);
  EXPECT_EQ(names, (Strings{"B12345_2024-03-06T101500.vke", "B12345_2024-03-05T090702.vke", "a.vke"}));
  std::vector<std::string> many;
  // The limit is applied after the filter, and 256 of the 300 plain names are left.
  for (int i = 0; i < 300; ++i) many.push_back("f" + std::to_string(i) + ".vke");
  HMI::SCR_ImportFileList(many, 256);
  EXPECT_EQ(many.size(), 256u);
}

// ---------------------------------------------------------------- import

class ImportPages : public ExportPages {
 protected:
  // Counts on page 372 starting with import selected, so Confirm goes to the import's storage page
  // without a click.
  HMI::SCR_ImportDataSelectStoragePresenter_C* Open376() {
    auto* top = Open372();
    if (top == nullptr) return nullptr;
    Press(kConfirm);
    Build();
    return Current<HMI::SCR_ImportDataSelectStoragePresenter_C>();
  }
};

TEST_F(ImportPages, StorageNextGoesByTheStorageAndTheStick) {
  struct Row {
    const char* name;
    bool share;
    Storage storage;
    bool stickOnNext;
    int page;
    const char* message;
  };
  const Row rows[] = {
      {"stick", false, BalanceBusiness::CFG_STORAGE_USB, true, 377, ""},
      {"stick pulled", false, BalanceBusiness::CFG_STORAGE_USB, false, 376, "showNoStorageSeviceFoundMessageScreen 1"},
      {"share", true, BalanceBusiness::CFG_STORAGE_FILE_SHARE, true, 502, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FileShare(row.share);
    doubles.settings.usbStorage = true;
    ASSERT_NE(Open376(), nullptr);
    if (row.storage != BalanceBusiness::CFG_STORAGE_USB) Data()->contentItemClicked(row.storage);
    // Changed after the page and its rows are there. In the second row this is a stick pulled
    // between the choice and Next: the page stays and the message comes up.
    doubles.settings.usbStorage = row.stickOnNext;
    calls.Clear();
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    // Holds in the refused row too, so a stick put back in can be used without choosing the
    // storage again.
    EXPECT_EQ(Maintenance()->getStorageType(), row.storage);
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (std::string(row.message).empty())
      EXPECT_TRUE(messages.empty());
    else
      EXPECT_EQ(messages, Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(ImportPages, BackGoesTo372AndTheXLeavesTheStateOnce) {
  ASSERT_NE(Open376(), nullptr);
  Press(kBackIcon);
  ASSERT_EQ(manager->getCurrentScreenID(), 372);
  // Import is still selected on page 372 after the way back, so Confirm leads to the storage page
  // again. The whole walk is one path, entered once and left once by the X.
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 376);
  Press(kCancel);
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(States(), kEnteredAndLeft);
}

// A cancel in the first three passes (about 600 ms) makes no verification.
TEST_F(ImportPages, CancelOnTheShareVerificationBeforeItStartsVerifiesNothing) {
  FileShare(true);
  ASSERT_NE(Open376(), nullptr);
  Data()->contentItemClicked(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
  calls.Clear();
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 502);
  // Pressed right after page 502 came up, while the first passes are still running. Compare the
  // restore test, which cancels a verification that has already started.
  Press(kCancel);
  ASSERT_TRUE(WaitForPage(376));
  EXPECT_TRUE(calls.Starting("verifyFileServerIsAvailable").empty());
  // The cancel stops it; the page's end, where it comes before this check, stops its
  // thread and the verification once more (a stop returns at once).
  const size_t stops = calls.Starting("stopVerifyFileServer").size();
  EXPECT_GE(stops, 1u);
  EXPECT_LE(stops, 2u);
}

TEST_F(ImportPages, TheShareVerificationOpensTheFilesOrShowsTheProblem) {
  struct Row {
    const char* name;
    bool verified;
    int page;
    Strings messages;
  };
  // A failed verification returns to page 376 with the message over it, so another storage can be
  // chosen at once.
  const Row rows[] = {
      {"verified", true, 377, {}},
      {"not accessible", false, 376, {"SCR_MessagePresenter_C::showFileServerVerifyProblemMessageScreen 2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.settings.maintenance->verifyShare = [&row](bool, bool, bool) {
      // The business code reports a failed share by an event, not only by its return value. The
      // scripted call runs on the worker's thread and raises it there, which is how the page
      // learns what to show.
      if (!row.verified) Raise(106);
      return row.verified;
    };
    FileShare(true);
    ASSERT_NE(Open376(), nullptr);
    Data()->contentItemClicked(BalanceBusiness::CFG_STORAGE_FILE_SHARE);
    calls.Clear();
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 502);
    EXPECT_TRUE(WaitForPage(row.page));
    // The first flag, the write test, is 0: an import only reads from the share. Backup and export
    // ask with 1 in this place.
    EXPECT_EQ(calls.Starting("verifyFileServerIsAvailable"), Strings{"verifyFileServerIsAvailable 0 1 1"});
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"), row.messages);
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

class ImportFiles : public ImportPages {
 protected:
  // The files and the index are set before the pages are opened, because the file page reads both
  // when it builds its list. The index is passed as one byte.
  HMI::SCR_ImportFileSelectionPresenter_C* Open377(const Strings& files, uint8_t index = 0) {
    doubles.settings.maintenance->importFiles = files;
    Maintenance()->setFileIndex(index);
    if (Open376() == nullptr) return nullptr;
    Press(kConfirm);
    Build();
    return Current<HMI::SCR_ImportFileSelectionPresenter_C>();
  }
};

TEST_F(ImportFiles, OnlyPlainVkeNamesAreListedAndTheIndexIsChecked) {
  struct Row {
    const char* name;
    Strings files;
    uint8_t index;
    Strings listed;
    std::string chosen;
  };
  // The index is checked against the filtered list. With two files, 2 falls back to the first one,
  // b.vke, and 3 chooses nothing, as with the restore folders.
  const Row rows[] = {
      {"endings", {"a.vke", "b.VKE", "c.txt"}, 0, {"a.vke"}, "a.vke"},
      {"paths", {"../x.vke", "a b\n.vke", "y.vke"}, 0, {"y.vke"}, "y.vke"},
      {"index at the count", {"a.vke", "b.vke"}, 2, {"b.vke", "a.vke"}, "b.vke"},
      {"index beyond", {"a.vke", "b.vke"}, 3, {"b.vke", "a.vke"}, ""},
      {"nothing", {}, 0, {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* page = Open377(row.files, row.index);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->files(), row.listed);
    EXPECT_EQ(page->selectedName(), row.chosen);
    // The button follows the list and not the choice: with an index beyond the end there are files
    // but no chosen name, and the button is on all the same.
    EXPECT_EQ(Data()->saveButtonActive(), !row.listed.empty());
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(ImportFiles, TheFileInformationChoosesTheMessageOrTheGroups) {
  using Info = BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST;
  struct Row {
    const char* name;
    Info info;
    int page;
    Strings messages;
  };
  // The flags are given by position: the first is the same balance, the second the same software
  // version, the last but one whether the file is suited and the last whether it could be read. A
  // file that fits only in part leads to a question, the last two flags to a plain refusal, and
  // each of them keeps page 377.
  const Row rows[] = {
      {"this balance, this version", {true, true, true, true, true, true, true, true}, 378, {}},
      {"another balance, same version",
       {false, true, true, true, true, true, true, true},
       377,
       {"SCR_MessagePresenter_C::showImportFilePartiallySuitedMessageScreen 1 3"}},
      {"this balance, version in part",
       {true, false, true, true, false, false, true, true},
       377,
       {"SCR_MessagePresenter_C::showImportFilePartiallySuitedMessageScreen 2 0"}},
      {"not suited",
       {true, true, true, true, true, true, false, true},
       377,
       {"SCR_MessagePresenter_C::showImportFileNotSuitedMessageScreen"}},
      {"unreadable",
       {true, true, true, true, true, true, true, false},
       377,
       {"SCR_MessagePresenter_C::showImportFileCannotReadMessageScreen"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.settings.maintenance->info = row.info;
    ASSERT_NE(Open377({"a.vke"}), nullptr);
    calls.Clear();
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"), row.messages);
    if (row.page == 377) EXPECT_EQ(calls.Starting("getImportFileInfo"), Strings{"getImportFileInfo 0 a.vke"});
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

// A file gone or renamed between the list and Next: the generic import problem.
TEST_F(ImportFiles, AFileGoneBeforeNextGivesTheGenericProblem) {
  ASSERT_NE(Open377({"a.vke"}), nullptr);
  doubles.settings.maintenance->importFiles = Strings{"b.vke"};
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 377);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showImportGenericProblemMessageScreen"});
  // The name is looked for before the file is opened, so a file that has gone is not even asked
  // for its information.
  EXPECT_TRUE(calls.Starting("getImportFileInfo").empty());
}

// ---------------------------------------------------------------- import groups, job, end

using HMI::SCR_ImportDataSettingTypePresenter_C;
using HMI::SCR_ImportingDataSettingPresenter_C;
using DataInfo = BalanceBusiness::CFG_ImportExportDataSettingsType_ST;
constexpr auto kMessageConfirm = HMI::GUI_QMLDefinitions_C::QML_MessageKey_E_Confirm;

// The Next button sends its own key, which goes on as the confirm key does.
TEST_F(ImportFiles, TheNextButtonsKeyGoesOnLikeConfirm) {
  constexpr Key kNext = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Green_Next;
  ASSERT_NE(Open372(), nullptr);
  Press(kNext);
  ASSERT_EQ(manager->getCurrentScreenID(), 376);
  // The file page reads the list as it opens, so this must be set before the second Next.
  doubles.settings.maintenance->importFiles = Strings{"a.vke"};
  Press(kNext);
  ASSERT_EQ(manager->getCurrentScreenID(), 377);
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 378);
  // The same key on the export side. Opening 373 starts again from the menu and chooses export on
  // page 372.
  ASSERT_NE(Open373(), nullptr);
  Press(kNext);
  EXPECT_EQ(manager->getCurrentScreenID(), 374);
}

class ImportGroups : public ImportFiles {
 protected:
  // The argument says which groups the file contains, in the order balance, user management,
  // application and quality settings; by default it has all four. The rows offered are those
  // groups for which the user also has the right.
  SCR_ImportDataSettingTypePresenter_C* Open378(const DataInfo& held = {true, true, true, true}) {
    doubles.settings.maintenance->dataInfo = held;
    if (Open377({"a.vke"}) == nullptr) return nullptr;
    Press(kConfirm);
    Build();
    return Current<SCR_ImportDataSettingTypePresenter_C>();
  }
  // Looks for the text anywhere in the rows recorded by the last build, so the page must have been
  // built before.
  bool Shows(const std::string& text) const {
    for (const auto& line : GuiTest::Rows(list))
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ImportGroups, OnlyGroupsInTheFileAndWithTheRightAreOffered) {
  struct Row {
    const char* name;
    bool userManagement;
    GuiTest::RightBytes rights;
    DataInfo held;
    Strings rows;
    bool active;
  };
  // The groups are rows 2 to 5 on this page and 0 to 3 on the export page. In the second case the
  // file has no user management and the right for applications is taken away, so rows 2 and 5
  // remain. In the third the file holds quality settings only and that right is gone, which leaves
  // nothing to import.
  const Row rows[] = {
      {"all held, no user management",
       false,
       {},
       {true, true, true, true},
       {"2 Balance settings on", "3 User management on", "4 Application settings on", "5 Quality settings on"},
       true},
      {"no right to configure applications",
       true,
       {{93, 0}},
       {true, false, true, true},
       {"2 Balance settings on", "5 Quality settings on"},
       true},
      {"only a group without the right", true, {{94, 0}}, {false, false, false, true}, {}, false},
      {"nothing held", false, {}, {false, false, false, false}, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    users->InitCurrentUser();
    LogIn(row.userManagement, row.rights);
    ASSERT_NE(Open378(row.held), nullptr);
    EXPECT_EQ(Rows(), row.rows);
    EXPECT_EQ(Data()->saveButtonActive(), row.active);
    EXPECT_EQ(Shows("No import selection available."), !row.active);
    EXPECT_TRUE(Shows("a.vke"));
    calls.Clear();
    Press(kConfirm);  // refused without a group
    if (!row.active) EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::show").empty());
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(ImportGroups, TicksFollowTheRowsAndImportAsksTheRightQuestion) {
  ASSERT_NE(Open378(), nullptr);
  // Unticking all four turns the button off, and a single tick turns it on again. The question
  // then depends on the user-management row alone: not ticked and ticked have a message each.
  for (int row : {2, 3, 4, 5}) Data()->contentItemClicked(row);
  EXPECT_FALSE(Data()->saveButtonActive());
  Data()->contentItemClicked(2);
  EXPECT_TRUE(Data()->saveButtonActive());
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showNoUserManagementSelectedMessageScreen"});
  Messages()->hideAll();
  Data()->contentItemClicked(3);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showUserManagementSelectedMessageScreen"});
  Messages()->hideAll();
  // The file gone from the storage since the list: the generic problem.
  doubles.settings.maintenance->importFiles = Strings{"b.vke"};
  calls.Clear();
  // The file is looked for again before any question is asked, so the generic problem comes
  // instead of the question about the users.
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showImportGenericProblemMessageScreen"});
  EXPECT_EQ(manager->getCurrentScreenID(), 378);
}

// An import can replace users and password hashes: a right withdrawn after the list was
// made keeps its group out of the import.
TEST_F(ImportGroups, ImportRechecksTheRightsAsTheyAreNow) {
  users->InitCurrentUser();
  LogIn(true, {});
  ASSERT_NE(Open378(), nullptr);
  ASSERT_EQ(Rows().size(), 4u);
  LogIn(true, {{96, 0}});  // the user-management right taken away on the page
  calls.Clear();
  Press(kConfirm);
  // The message for an import without user management shows that the withdrawn right was applied
  // before the question was chosen, although the row was still ticked on the screen.
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showNoUserManagementSelectedMessageScreen"});
  auto* page = Current<SCR_ImportDataSettingTypePresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->selections(), (HMI::SCR_SettingGroups_T{true, false, true, true}));
  // The page's own selections are not enough: the next page takes its groups from the snapshot, so
  // the withdrawn group must be off there as well.
  auto* snapshot = dynamic_cast<HMI::SCR_MaintenanceSnapshot_C*>(page->currentSnapshot());
  ASSERT_NE(snapshot, nullptr);
  EXPECT_FALSE(snapshot->getImportExUsrDataSelected());
}

TEST_F(ImportGroups, BackGoesToTheFilesWhileAStorageIsThereElseToTheMenu) {
  ASSERT_NE(Open378(), nullptr);
  Press(kBackIcon);
  EXPECT_EQ(manager->getCurrentScreenID(), 377);
  ASSERT_NE(Open378(), nullptr);
  // With neither stick nor share there are no files to go back to, so the back icon leads to the
  // menu. That is a way off the path, and the state must be left there too.
  doubles.settings.usbStorage = false;  // pulled, and the share is off
  Press(kBackIcon);
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  GuiTest::Flush();
  EXPECT_FALSE(HMI::SCR_InSoftwareAndBackup());
}

// Every way off the import path leaves the state exactly once.
TEST_F(ImportGroups, EachWayOffTheImportPathLeavesTheStateOnce) {
  struct Row {
    const char* name;
    int page;
    Key key;
  };
  const Row rows[] = {
      {"X on 376", 376, kCancel},
      {"Home on 376", 376, kHome},
      {"X on 377", 377, kCancel},
      {"Home on 377", 377, kHome},
      {"X on 378", 378, kCancel},
      {"Home on 378", 378, kHome},
      {"back on 378 without a storage", 378, kBackIcon},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.settings.usbStorage = true;
    calls.Clear();
    if (row.page == 376) ASSERT_NE(Open376(), nullptr);
    if (row.page == 377) ASSERT_NE(Open377({"a.vke"}), nullptr);
    if (row.page == 378) ASSERT_NE(Open378(), nullptr);
    // Pulled only after page 378 is open, since the pages before it need the stick. The next turn
    // puts it back at its beginning.
    if (row.key == kBackIcon) doubles.settings.usbStorage = false;
    Press(row.key);
    GuiTest::Flush();
    EXPECT_NE(manager->getCurrentScreenID(), row.page);
    manager->showScreen(24, true);
    GuiTest::Flush();
    EXPECT_EQ(States(), kEnteredAndLeft);
  }
}

// Adds the import job to the pages: the call is held at the gate, and Open379 goes through the
// groups and the question before it.
class ImportJob : public ImportGroups {
 protected:
  void SetUp() override {
    ImportGroups::SetUp();
    if (HasFatalFailure()) return;
    Hold(gate);
  }
  void TearDown() override {
    // Static like the restore's time-out, so it is put back for the tests that follow.
    HMI::SCR_ImportingDataSettingPresenter_C::SetTimeoutMsForTest(0);
    ImportGroups::TearDown();
  }
  // Takes the gate by value, so the scripted call owns a share of it. It has to be called again
  // whenever the member gets a new gate.
  void Hold(std::shared_ptr<Gate> held) {
    doubles.settings.maintenance->importSettings = [held](Storage, bool, bool, bool, bool, const std::string&) {
      held->Pass();
      return 0;
    };
  }
  // Page 379 through 378 and its question, its job held in the import call.
  SCR_ImportingDataSettingPresenter_C* Open379(Gate& held) {
    if (Open378() == nullptr) return nullptr;
    Press(kConfirm);
    manager->onMessageScreenKeyPress(kMessageConfirm);
    GuiTest::Flush();
    auto* busy = Current<SCR_ImportingDataSettingPresenter_C>();
    EXPECT_TRUE(held.WaitReached());
    return busy;
  }
  SCR_ImportingDataSettingPresenter_C* Open379() { return Open379(*gate); }
};

TEST_F(ImportJob, BusyPageFollowsTheJobsEvents) {
  struct Row {
    const char* name;
    uint32_t event;
    int page;
    const char* message;
    bool done;
    const char* text;
  };
  // Events 91 and 92 change the text and end nothing. A lost share, event 106, shows its message
  // but does not mark the import as done. An empty text in the last column means that the text is
  // not compared.
  const Row rows[] = {
      {"importing", 91, 379, "", false, "Importing data, please wait..."},
      {"updating", 92, 379, "", false, "Updating data, please wait..."},
      {"imported", 94, 380, "", true, ""},
      {"failed", 102, 379, "showImportGenericProblemMessageScreen", true, ""},
      {"unreadable", 103, 379, "showImportFileCannotReadMessageScreen", true, ""},
      {"share lost", 106, 379, "showFileServerVerifyProblemMessageScreen 2", false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* busy = Open379();
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->indicateImportText(), "Preparing data, please wait...");
    calls.Clear();
    busy->handleBalanceEvent(row.event);
    if (row.page != 379) gate->Open();  // the page goes and waits for its job
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (std::string(row.message).empty())
      EXPECT_TRUE(messages.empty());
    else
      EXPECT_EQ(messages, Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    if (row.page == 379) {
      EXPECT_EQ(busy->indicateImportDone(), row.done);
      if (*row.text != '\0') EXPECT_EQ(busy->indicateImportText(), row.text);
      // Neither Home nor Cancel may leave while settings are being written, and they do not do so
      // after a failure either.
      for (Key key : {kHome, kCancel}) Press(key);  // no way out
      EXPECT_EQ(manager->getCurrentScreenID(), 379);
    }
    Messages()->hideAll();
    gate->Open();
    manager->showScreen(24, true);
    GuiTest::Flush();
    gate = std::make_shared<Gate>();
    Hold(gate);
  }
}

TEST_F(ImportJob, TheJobImportsTheChosenGroupsOfTheChosenFile) {
  struct Row {
    const char* name;
    Storage storage;
    bool share;
    const char* file;
    Strings calls;
  };
  // The share is verified once more by the job, without a write test, and an import from a share
  // that is not there does not start. An empty file name stops the job before any call, even on
  // the stick.
  const Row rows[] = {
      {"stick", BalanceBusiness::CFG_STORAGE_USB, true, "F.vke", {"importSettingsFromFile 0 1011 F.vke"}},
      {"share",
       BalanceBusiness::CFG_STORAGE_FILE_SHARE,
       true,
       "F.vke",
       {"verifyFileServerIsAvailable 0 1 1", "importSettingsFromFile 1 1011 F.vke"}},
      {"share not there",
       BalanceBusiness::CFG_STORAGE_FILE_SHARE,
       false,
       "F.vke",
       {"verifyFileServerIsAvailable 0 1 1"}},
      {"network storage", static_cast<Storage>(2), true, "F.vke", {}},
      {"no file chosen", BalanceBusiness::CFG_STORAGE_USB, true, "", {}},
  };
  // The job runs on the test's own thread here, where a call held at the gate would wait for
  // nobody.
  doubles.settings.maintenance->importSettings = nullptr;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    calls.Clear();
    doubles.settings.maintenance->verifyShare = [&row](bool, bool, bool) { return row.share; };
    SCR_ImportingDataSettingPresenter_C::importSettings(doubles.settings,
                                                        {row.storage, {true, false, true, true}, row.file});
    EXPECT_EQ(calls.StartingWithAny({"verifyFile", "importSettings"}), row.calls);
  }
}

// The page takes the groups ticked on 378 and the file chosen on 377 when it starts.
TEST_F(ImportJob, ThePageHandsTheTickedGroupsAndTheFileToTheJob) {
  ASSERT_NE(Open378(), nullptr);
  // Row 5 is the last of the four groups, so the digits in the import call are 1110. The name
  // a.vke comes from page 377, which has already gone by then.
  Data()->contentItemClicked(5);  // quality unticked
  Press(kConfirm);
  manager->onMessageScreenKeyPress(kMessageConfirm);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 379);
  ASSERT_TRUE(gate->WaitReached());
  EXPECT_EQ(calls.Starting("importSettingsFromFile"), Strings{"importSettingsFromFile 0 1110 a.vke"});
}

// No cancel: an import that never ends ends the page at its time-out with the problem.
TEST_F(ImportJob, WithoutAFinalEventThePageEndsAtItsTimeOut) {
  HMI::SCR_ImportingDataSettingPresenter_C::SetTimeoutMsForTest(300);
  auto* busy = Open379();
  ASSERT_NE(busy, nullptr);
  // The import stays in its call, so neither its end nor an event can finish the page. What is
  // left is the time-out, lowered to 300 ms.
  EXPECT_TRUE(PumpUntil([&] { return busy->indicateImportDone(); }));
  EXPECT_TRUE(gate->Held()) << "the page ended with its job, not at its time-out";
  EXPECT_EQ(manager->getCurrentScreenID(), 379);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showImportGenericProblemMessageScreen").size(), 1u);
}

// A job that returns without a final event does not leave the page turning.
TEST_F(ImportJob, AJobEndingWithoutItsFinalEventShowsTheProblem) {
  // Replaces the held call with one that returns 1 at once and raises nothing.
  doubles.settings.maintenance->importSettings = [](Storage, bool, bool, bool, bool, const std::string&) { return 1; };
  ASSERT_NE(Open378(), nullptr);
  Press(kConfirm);
  manager->onMessageScreenKeyPress(kMessageConfirm);
  GuiTest::Flush();
  auto* busy = Current<SCR_ImportingDataSettingPresenter_C>();
  ASSERT_NE(busy, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return busy->indicateImportDone(); }));
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showImportGenericProblemMessageScreen").size(), 1u);
}

// The page owns its worker: leaving it waits for the import under way, whose late final
// event is not taken for the next import's.
TEST_F(ImportJob, AnEarlierImportsLateEventDoesNotEndTheNextOne) {
  std::atomic<bool> returned{false};
  doubles.settings.maintenance->importSettings = [&](Storage, bool, bool, bool, bool, const std::string&) {
    gate->Pass();
    Raise(94);
    returned = true;
    return 0;
  };
  ASSERT_NE(Open379(), nullptr);
  // The gate has to be opened from another thread, because the flush below keeps this one waiting
  // for the job.
  std::thread opener([held = gate] {
    std::this_thread::sleep_for(200ms);
    held->Open();
  });
  manager->showScreen(362, true);
  GuiTest::Flush();  // the page goes: it waits for the call
  EXPECT_TRUE(returned.load());
  opener.join();

  Gate second;
  doubles.settings.maintenance->importSettings = [&](Storage, bool, bool, bool, bool, const std::string&) {
    second.Pass();
    return 0;
  };
  // The new call waits at the second gate, so that gate is the one to watch. When it has been
  // reached, the late event of the first import has had its chance to be delivered.
  auto* busy = Open379(second);
  ASSERT_NE(busy, nullptr);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 379);
  EXPECT_FALSE(busy->indicateImportDone());
  second.Open();
  manager->showScreen(24, true);
  GuiTest::Flush();
}

TEST_F(ImportJob, ConfirmOnTheDonePageLeavesTheStateAndRestarts) {
  auto* busy = Open379();
  ASSERT_NE(busy, nullptr);
  busy->handleBalanceEvent(94);
  gate->Open();
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 380);
  // The restart page still belongs to the import path: the state is entered but not yet left, and
  // Home does not change that. Only Confirm leaves it, together with the restart.
  EXPECT_EQ(States(), Strings{"DisableEnterSoftwareAndBackUp"});
  Press(kHome);
  EXPECT_EQ(manager->getCurrentScreenID(), 380);
  EXPECT_TRUE(calls.Starting("restartBalance").empty());
  Press(kConfirm);
  EXPECT_EQ(calls.Starting("restartBalance"), Strings{"restartBalance 0"});
  EXPECT_EQ(States(), kEnteredAndLeft);
}

// ---------------------------------------------------------------- support file

using HMI::SCR_SaveSupportFilePresenter_C;
using HMI::SCR_SavingSupportFilePresenter_C;

// The support file can be reached from the menu by page 363 and from the system-error message by
// page 546. Which of the two it was is kept in the shared data handler, so both marks are cleared
// before and after each test.
class SupportFile : public ExportPages {
 protected:
  void SetUp() override {
    ExportPages::SetUp();
    if (HasFatalFailure()) return;
    doubles.balance.script.pive3 = false;  // the menu offers the support file without the service tool
    Maintenance()->set_isFromMessageScreenEnter(false);
    Maintenance()->set_messageScreenSerialNumber(0);
    // Comes after the base's set-up, which creates the script that this writes to.
    Hold(gate);
  }
  void TearDown() override {
    SCR_SavingSupportFilePresenter_C::SetTimeoutMsForTest(0);
    Messages()->setSystemErrorVisible(false);  // hiding the message leaves it; it holds back the events
    ExportPages::TearDown();
    Maintenance()->set_isFromMessageScreenEnter(false);
    Maintenance()->set_messageScreenSerialNumber(0);
  }
  void Hold(std::shared_ptr<Gate> held) {
    doubles.settings.maintenance->saveSupport = [held](Storage, const std::string&, const std::string&) {
      held->Pass();
      return true;
    };
  }
  SCR_SaveSupportFilePresenter_C* Open363() {
    auto* menu = Open();
    if (menu == nullptr) return nullptr;
    menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kSupportFile);
    GuiTest::Flush();
    Build();
    return Current<SCR_SaveSupportFilePresenter_C>();
  }
  // Page 546 from the system-error message's first row.
  SCR_SaveSupportFilePresenter_C* Open546(unsigned source, unsigned event, unsigned code) {
    Messages()->showSystemErrorInterruptScreen(source, event,
                                               static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(code));
    GuiTest::Flush();
    Messages()->contentItemClicked(0);
    GuiTest::Flush();
    Build();
    return Current<SCR_SaveSupportFilePresenter_C>();
  }
  // The page is only tested for null; the key goes to the page that is up, so it must be the one
  // just opened. It returns with the job held in the save call.
  SCR_SavingSupportFilePresenter_C* Open364(SCR_SaveSupportFilePresenter_C* page) {
    if (page == nullptr) return nullptr;
    Press(kConfirm);
    auto* busy = Current<SCR_SavingSupportFilePresenter_C>();
    EXPECT_TRUE(gate->WaitReached());
    return busy;
  }
};

TEST_F(SupportFile, StorageRowsFollowThePageTheStickAndTheShare) {
  struct Row {
    const char* name;
    int page;
    bool stick;
    Strings radios;
  };
  // From the system error only the stick is offered, even with the share on. From the menu both
  // are, and the share is selected when it is the only one.
  const Row rows[] = {
      {"363, stick and share", 363, true, {"0 selected", "1 -"}},
      {"363, share only", 363, false, {"1 selected"}},
      {"546, stick, the share being on", 546, true, {"0 selected"}},
  };
  FileShare(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    doubles.settings.usbStorage = row.stick;
    auto* page = row.page == 363 ? Open363() : Open546(7, 9, 250);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(Radios(), row.radios);
    // The storage type must already be right when the rows are there, without a click, since
    // Confirm may be the first key pressed.
    EXPECT_EQ(Maintenance()->getStorageType(),
              row.stick ? BalanceBusiness::CFG_STORAGE_USB : BalanceBusiness::CFG_STORAGE_FILE_SHARE);
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

// The X of page 546 opens the system-error message again; source and event go with code 250 only.
TEST_F(SupportFile, TheXOf546ReopensTheSystemErrorMessage) {
  struct Row {
    unsigned code;
    const char* shown;
  };
  // With code 250 the numbers 7 and 9 come back as they were given. With code 12 they come back as
  // 0, although the message was opened with the same 7 and 9.
  const Row rows[] = {{250, "SCR_MessagePresenter_C::showSystemErrorInterruptScreen 7 9 250"},
                      {12, "SCR_MessagePresenter_C::showSystemErrorInterruptScreen 0 0 12"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    ASSERT_NE(Open546(7, 9, row.code), nullptr);
    calls.Clear();
    Press(kCancel);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showSystemErrorInterruptScreen"), Strings{row.shown});
    EXPECT_EQ(States(), Strings{"EnableLeaveSoftwareAndBackUp"});
    Messages()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

// The names shown may be older: the save takes the moment of Confirm.
TEST_F(SupportFile, TheNamesTakeTheConfirmsTime) {
  Utilities::SYS_Clock_ST clock{};
  clock.date = {5, 3, 2024};
  clock.time.hour = 9;
  clock.time.minute = 7;
  clock.time.second = 2;
  doubles.settings.clock = clock;
  doubles.settings.serialNumber = "B 123-45";
  auto* page = Open363();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->supportFileName(), "B12345_2024-03-05T090702.vks");
  // The clock moves on by one second while the page is open. The page has shown 090702, but both
  // saved names must carry 090703, and the same moment for the .xml as for the .vks.
  doubles.settings.clock->time.second = 3;
  ASSERT_NE(Open364(page), nullptr);
  EXPECT_EQ(Maintenance()->getSaveSupportXMLFileName(), "B12345_2024-03-05T090703.xml");
  EXPECT_EQ(calls.Starting("saveSupportFileToFile"),
            Strings{"saveSupportFileToFile 0 B12345_2024-03-05T090703.xml B12345_2024-03-05T090703.vks"});
}

TEST_F(SupportFile, AnEmptyNameIsRefused) {
  NoTimeText noTime;
  auto* menu = Open();
  ASSERT_NE(menu, nullptr);
  // The failing access goes in after the menu is up and stays until the page has gone. Confirm
  // therefore finds no name either, whether it uses the shown one or tries to make a new one.
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&noTime);
  menu->contentItemClicked(0, SCR_MaintenancePresenter_C::kSupportFile);
  GuiTest::Flush();
  Build();
  auto* page = Current<SCR_SaveSupportFilePresenter_C>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->supportFileName().empty());
  EXPECT_TRUE(page->xmlFileName().empty());
  EXPECT_FALSE(Data()->saveButtonActive());
  bool asked = false;
  for (const auto& line : GuiTest::Rows(list))
    asked = asked || line.find("Please clear the files in this path and try again!") != std::string::npos;
  EXPECT_TRUE(asked);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 363);
  manager->showScreen(24, true);  // before noTime goes
  GuiTest::Flush();
  BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&doubles.settings);
}

TEST_F(SupportFile, TheJobChecksTheStorageBeforeSaving) {
  struct Row {
    const char* name;
    Storage storage;
    bool writeProtected;
    bool share;
    Strings calls;
  };
  const Row rows[] = {
      {"stick",
       BalanceBusiness::CFG_STORAGE_USB,
       false,
       true,
       {"USBStorageWriteProtected", "haveEnoughFreeMemory 400", "saveSupportFileToFile 0 a.xml a.vks"}},
      {"write-protected stick", BalanceBusiness::CFG_STORAGE_USB, true, true, {"USBStorageWriteProtected"}},
      {"share",
       BalanceBusiness::CFG_STORAGE_FILE_SHARE,
       false,
       true,
       {"verifyFileServerIsAvailable 1 1 1", "saveSupportFileToFile 1 a.xml a.vks"}},
      {"share not there", BalanceBusiness::CFG_STORAGE_FILE_SHARE, false, false, {"verifyFileServerIsAvailable 1 1 1"}},
  };
  // Runs the job on the test's thread, so the held call is taken out as in the export test.
  doubles.settings.maintenance->saveSupport = nullptr;
  calls.Clear();
  // Empty names end the job before the first storage check. The last argument, the call made when
  // saving begins, may be empty here because the job does not get that far.
  SCR_SavingSupportFilePresenter_C::saveSupportFile(doubles.settings, {BalanceBusiness::CFG_STORAGE_USB, "", ""}, {});
  EXPECT_TRUE(calls.StartingWithAny({"USBStorage", "haveEnough", "verifyFile", "saveSupport"}).empty())
      << "a page shown without names saves nothing";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    calls.Clear();
    doubles.settings.maintenance->writeProtected = row.writeProtected;
    doubles.settings.maintenance->verifyShare = [&row](bool, bool, bool) { return row.share; };
    bool saving = false;
    SCR_SavingSupportFilePresenter_C::saveSupportFile(doubles.settings, {row.storage, "a.xml", "a.vks"},
                                                      [&] { saving = true; });
    // The call comes in each row, also where the storage is then refused: it marks the start of
    // the job's work and not a successful check.
    EXPECT_TRUE(saving);
    EXPECT_EQ(calls.StartingWithAny({"USBStorage", "haveEnough", "verifyFile", "saveSupport"}), row.calls);
  }
}

TEST_F(SupportFile, SavingPageFollowsTheJobsEvents) {
  struct Row {
    const char* name;
    bool fromSystemError;
    uint32_t event;
    bool confirmedCancel;
    int page;
    const char* message;  // "" none
  };
  // From the menu, the end of the save leads back to page 362. From the system error the same
  // event 87 shows the error message again, and a pulled stick leaves page 364 up without marking
  // it done.
  const Row rows[] = {
      {"saved", false, 87, false, 362, ""},
      {"copied", false, 97, false, 362, ""},
      {"copy timed out", false, 98, false, 364, "showExportSaveGenericProblemMessageScreen 3 0"},
      {"write-protected", false, 101, false, 364, "showStorageOrFolderWriteProtectedMessageScreen 2 0 363"},
      {"failed", false, 102, false, 364, "showExportSaveGenericProblemMessageScreen 3 0"},
      {"stick full", false, 104, false, 364, "showNotEnoughFreeMemoryMessageScreen 3"},
      {"share lost", false, 106, false, 364, "showFileServerVerifyProblemMessageScreen 3"},
      {"share lost after a confirmed cancel", false, 107, true, 362, ""},
      {"stick pulled", false, 658, false, 362, ""},
      {"saved, from the system error", true, 87, false, 364, "showSystemErrorInterruptScreen 7 9 250"},
      {"stick pulled, from the system error", true, 658, false, 364, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* busy = Open364(row.fromSystemError ? Open546(7, 9, 250) : Open363());
    ASSERT_NE(busy, nullptr);
    // The text is set from the job, on its own thread, when saving begins. It is awaited before
    // the events are handed in.
    EXPECT_TRUE(PumpUntil([&] { return busy->indicateSaveFileText() == "Saving file, please wait..."; }));
    // A save from the system error cannot be cancelled, so its bottom bar has no Cancel button.
    EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(),
              row.fromSystemError ? 0 : HMI::GUI_QMLDefinitions_C::QML_ActionBarBottom_E_BlueCancel);
    Maintenance()->setConfirmToDiscardChanges(row.confirmedCancel);
    EXPECT_EQ(States(), Strings{"DisableEnterSoftwareAndBackUp"});
    calls.Clear();
    busy->handleBalanceEvent(row.event);
    if (row.page != 364) gate->Open();  // the page goes and waits for its job
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), row.page);
    const Strings messages = calls.Starting("SCR_MessagePresenter_C::show");
    if (std::string(row.message).empty())
      EXPECT_TRUE(messages.empty()) << messages.front();
    else
      EXPECT_EQ(messages, Strings{std::string("SCR_MessagePresenter_C::") + row.message});
    // Rows that stay on the page have ended the save, apart from the pulled stick, event 658,
    // which does not count as the job's end.
    if (row.page == 364) EXPECT_EQ(busy->indicateSaveFileDone(), row.event != 658);
    Messages()->hideAll();
    gate->Open();
    manager->showScreen(24, true);
    GuiTest::Flush();
    EXPECT_EQ(States(), Strings{"EnableLeaveSoftwareAndBackUp"});  // once, whichever way the page ended
    calls.Clear();
    gate = std::make_shared<Gate>();
    Hold(gate);
  }
}

// A support file from the maintenance menu after one from a system error is the menu's
// own: the error's serial is gone, so page 364 offers Cancel and ends on the menu, not on
// the old error message.
TEST_F(SupportFile, AFileFromTheMenuAfterOneFromASystemErrorIsTheMenus) {
  auto* busy = Open364(Open546(7, 9, 250));
  ASSERT_NE(busy, nullptr);
  calls.Clear();
  busy->handleBalanceEvent(87);
  gate->Open();
  GuiTest::Flush();
  ASSERT_EQ(calls.Starting("SCR_MessagePresenter_C::showSystemErrorInterruptScreen"),
            Strings{"SCR_MessagePresenter_C::showSystemErrorInterruptScreen 7 9 250"});
  Messages()->hideAll();
  // The error message would hold back the balance events of the second save, so it is switched off
  // as well as hidden.
  Messages()->setSystemErrorVisible(false);
  gate = std::make_shared<Gate>();
  Hold(gate);

  ASSERT_NE(Open363(), nullptr);
  // Opening the save page from the menu must clear both marks by itself; the test does not reset
  // them between the two saves.
  EXPECT_FALSE(Maintenance()->isFromMessageScreenEnter());
  EXPECT_EQ(Maintenance()->messageScreenSerialNumber(), 0);
  busy = Open364(Current<SCR_SaveSupportFilePresenter_C>());
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), HMI::GUI_QMLDefinitions_C::QML_ActionBarBottom_E_BlueCancel);
  calls.Clear();
  busy->handleBalanceEvent(87);
  gate->Open();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"), Strings{});
}

// A save that never ends is no saved file: the time-out shows the save problem.
TEST_F(SupportFile, TheTimeOutEndsWithTheSaveProblem) {
  SCR_SavingSupportFilePresenter_C::SetTimeoutMsForTest(300);
  auto* busy = Open364(Open363());
  ASSERT_NE(busy, nullptr);
  // The save is held for longer than the 300 ms, so the page must end on its own. It then reports
  // a problem and not success, because nobody knows whether the file is complete.
  EXPECT_TRUE(PumpUntil([&] { return busy->indicateSaveFileDone(); }));
  EXPECT_TRUE(gate->Held()) << "the page ended with its job, not at its time-out";
  EXPECT_EQ(manager->getCurrentScreenID(), 364);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showExportSaveGenericProblemMessageScreen 3 0"});
}

TEST_F(SupportFile, CancelAsksFirstAndDeclinedKeepsTheSave) {
  auto* busy = Open364(Open363());
  ASSERT_NE(busy, nullptr);
  // Home does nothing on this page. Cancel asks first with message 166, and declining leaves the
  // job, the page and the state untouched; the later event 87 then ends the save in the usual way.
  Press(kHome);
  EXPECT_EQ(manager->getCurrentScreenID(), 364);
  Press(kCancel);
  ASSERT_EQ(Messages()->getMsgScreenSerialNumber(), 166);
  manager->onMessageScreenKeyPress(HMI::GUI_QMLDefinitions_C::QML_MessageKey_E_Cancel);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 364);
  EXPECT_EQ(States(), Strings{"DisableEnterSoftwareAndBackUp"});
  gate->Open();
  busy->handleBalanceEvent(87);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 362);
  EXPECT_EQ(States(), kEnteredAndLeft);
}

// ---------------------------------------------------------------- on the real setting access

// The restart's system actions: what the program's event loop would end with.
class RecordingActions final : public BalanceInterface::IMP_BalanceAccess_C::SystemActions_I {
 public:
  // Returns at once, so a test of the restart does not have to sit through its waits.
  void Wait(std::chrono::milliseconds) override {}
  bool SwitchOffWeighingModule() override { return true; }
  // Keeps the exit code instead of ending the event loop, which would take the test program with
  // it.
  void ExitEventLoop(int code) override { exitCodes.push_back(code); }
  bool SwitchRootfsPartition() override { return false; }
  std::vector<int> exitCodes;
};

// The balance events raised, in order, from whichever thread.
class EventLog final : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  // Subscribes for as long as the object lives, so a test creates it just before the part it wants
  // to observe and earlier events are not in the list.
  EventLog() { (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(this); }
  ~EventLog() override {
    (void)BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(this);
  }
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    // Events can arrive from a job's thread while the test reads the list, so both sides take the
    // mutex, and Events() hands out a copy.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(static_cast<int>(event));
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E) override {}
  std::vector<int> Events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }

 private:
  std::mutex m_mutex;
  std::vector<int> m_events;
};

// The real setting access and business import, export and support file on a sandbox
// stick folder.
class OnTheStick : public SupportFile {
 protected:
  void SetUp() override {
    SupportFile::SetUp();
    if (HasFatalFailure()) return;
    std::filesystem::create_directories(Utilities::root_path("/stick"));
    real.SetStorageDevices(&devices);
    real.SetFileJobServices(&services);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&real);
  }
  void TearDown() override {
    // The page has to be gone before the access is exchanged and its helpers are taken away, since
    // a job may still be using them.
    manager->showScreen(24, true);
    GuiTest::Flush();
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&doubles.settings);
    real.SetStorageDevices(nullptr);
    real.SetFileJobServices(nullptr);
    doubles.balance.SetSystemActions(nullptr);
    SupportFile::TearDown();
  }
  // The devices and services write to this log, so it is declared before them and destroyed after
  // them.
  MaintenanceTest::CallLog log;
  MaintenanceTest::FakeDevices devices{log};
  MaintenanceTest::FakeServices services{log};
  MaintenanceTest::TestAccess real;
};

// The file exported here is taken as another balance's on a balance of another serial
// number, and as this balance's on this one.
TEST_F(OnTheStick, AnExportedFileIsListedSuitedImportedAndTheRestartEndsWithCode1) {
  namespace fs = std::filesystem;
  BalanceIdentity identity("Zelvo XS205/M", "B123456789");
  ASSERT_NE(Open373(), nullptr);
  Press(kConfirm);
  auto* storage = Current<SCR_ExportDataSelectStoragePresenter_C>();
  ASSERT_NE(storage, nullptr);
  const std::string file = storage->fileName();
  ASSERT_FALSE(file.empty());
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(362)) << testing::PrintToString(calls.Starting("SCR_MessagePresenter_C::show"));
  ASSERT_TRUE(fs::is_regular_file(Utilities::root_path("/stick/QUORBEL PRALDE/Export/" + file)));

  auto* top = Open372();
  ASSERT_NE(top, nullptr);
  // The first half has left export selected on page 372, so import must be clicked here.
  if (top->choice() != 0) Data()->contentItemClicked(0);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 376);
  // The file index may stem from an earlier use of the data handler; 0 chooses the file just
  // exported, the only one on the stick.
  Maintenance()->setFileIndex(0);
  Press(kConfirm);
  auto* files = Current<HMI::SCR_ImportFileSelectionPresenter_C>();
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->files(), Strings{file});
  // Another balance's serial number: the question whether to import it all the same.
  identity.Serial("B987654321");
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 377);
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"),
            Strings{"SCR_MessagePresenter_C::showImportFilePartiallySuitedMessageScreen 1 3"});
  Messages()->hideAll();
  identity.Serial("B123456789");
  calls.Clear();
  Press(kConfirm);
  // Suited, from this balance with this software: no question.
  ASSERT_EQ(manager->getCurrentScreenID(), 378)
      << testing::PrintToString(calls.Starting("SCR_MessagePresenter_C::show"));
  Build();
  EXPECT_EQ(Rows(), (Strings{"2 Balance settings on", "3 User management on", "4 Application settings on",
                             "5 Quality settings on"}));
  Press(kConfirm);
  ASSERT_EQ(Messages()->getMsgScreenSerialNumber(), 99);  // all users may be replaced
  calls.Clear();
  // Created after the export and the question, so it holds the events of the import alone:
  // importing, updating and imported, each once and in this order.
  EventLog events;
  manager->onMessageScreenKeyPress(kMessageConfirm);
  GuiTest::Flush();
  ASSERT_NE(Current<SCR_ImportingDataSettingPresenter_C>(), nullptr);
  ASSERT_TRUE(WaitForPage(380)) << testing::PrintToString(calls.Starting("SCR_MessagePresenter_C::show"));
  EXPECT_EQ(events.Events(), (std::vector<int>{91, 92, 94}));
  EXPECT_EQ(log.Calls({"importSettings"}),
            Strings{"importSettings 0 BUAQ " + Utilities::root_path("/stick/QUORBEL PRALDE/Export/" + file)});
  EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::show").empty());

  // Shared, so the test can still read the exit codes while the balance access holds the actions.
  // They are in place before the recorded answers are switched off, so the restart that then
  // really runs ends in this recorder.
  auto actions = std::make_shared<RecordingActions>();
  doubles.balance.SetSystemActions(actions);
  doubles.balance.script.recordAnswers = false;  // the real restart
  Press(kConfirm);
  EXPECT_EQ(actions->exitCodes, std::vector<int>{1});
  EXPECT_FALSE(HMI::SCR_InSoftwareAndBackup());
}

TEST_F(OnTheStick, ASupportFileIsWrittenIntoTheExportFolder) {
  namespace fs = std::filesystem;
  doubles.settings.maintenance->saveSupport = nullptr;
  fs::create_directories(Utilities::root_path("/mnt/data/app-data/logs"));  // the archive packs the log folder
  auto* page = Open363();
  ASSERT_NE(page, nullptr);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 364);
  // Read after Confirm, because the names are made anew at that moment and the one page 363 showed
  // may be a second older.
  const std::string file = Maintenance()->getSaveSupportFileName();
  ASSERT_TRUE(WaitForPage(362)) << testing::PrintToString(calls.Starting("SCR_MessagePresenter_C::show"));  // 87
  EXPECT_TRUE(fs::is_regular_file(Utilities::root_path("/stick/QUORBEL PRALDE/Export/" + file))) << file;
  // The name is built from at least the moment and this ending, so it is long enough for taking
  // the last four characters.
  EXPECT_EQ(file.substr(file.size() - 4), ".vks");
  EXPECT_TRUE(calls.Starting("SCR_MessagePresenter_C::show").empty());
}
