// The file-share pages through the screen manager and its QML root: page 200 on the real
// host-services snapshot with the stored record in the sandbox's store (user data 50110),
// the export-file record 60240 on the access doubles with its writes recorded, the
// network on the device access double; the export test and the verification page on
// scripted business calls, with a short busy limit and an injected pause; the five
// input pages on level 2 of the same snapshot.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "SecretScan.h"
#include "TesterLogin.h"
#include "UserScreensFixture.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/utils/UTL_DataOwner.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceInputPresenters.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSaveBusyPresenter.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"

namespace {

using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_VoshServiceSettingSnapshot_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
using Strings = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using Services = BalanceBusiness::CFG_VoshServices_All_ST;
using Page200 = HMI::SCR_FileServiceSettingPresenter_C;
using Page467 = HMI::SCR_FileService_SaveBusy_Presenter_C;

constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
constexpr Key kCancel = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel;
constexpr Key kHome = GUI_QMLDefinitions_C::QML_KeyEvent_E_Home;
constexpr Key kTest = GUI_QMLDefinitions_C::QML_KeyEvent_E_ActionBarCenter1;
constexpr Key kMore = GUI_QMLDefinitions_C::QML_KeyEvent_E_InputControlMore;
constexpr uint16_t kServicesItem = 50110;
constexpr uint16_t kExportItem = 60240;
// Control numbers for onInputBarKeyPressed: 1 deletes one character, 2 empties the field, and 0
// switches a password between bullets and clear text.
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kToggle = 0;
// Six bullets whatever the length of the stored password, so the placeholder does not reveal it:
// the 20-character password used below shows six as well.
const QString kPlaceholder = QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022");

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_SnapshotManager_C* Snapshots() { return HMI::SCR_SnapshotManager_C::Instance(); }

// The defaults describe a complete share without credentials. Tests list the fields in order up to
// the last one they change, so {false, "", "results"} is a switched-off service with an empty
// server name.
struct Share {
  bool on{true};
  const char* server{"nas01"};
  const char* share{"results"};
  bool credentials{false};
  const char* domain{""};
  const char* user{""};
  const char* password{""};
};

// Builds the stored form of a Share. The struct starts zeroed and each copy stops one byte before
// the end of its field, so every text stays terminated even when the input is too long.
Bytes ServicesRecord(const Share& f) {
  Services s{};
  s.fileShareOn = f.on ? 1 : 0;
  std::strncpy(s.fileServerName, f.server, sizeof s.fileServerName - 1);
  std::strncpy(s.fileShareName, f.share, sizeof s.fileShareName - 1);
  s.credentialsOn = f.credentials ? 1 : 0;
  std::strncpy(s.domainName, f.domain, sizeof s.domainName - 1);
  std::strncpy(s.userName, f.user, sizeof s.userName - 1);
  std::strncpy(s.password, f.password, sizeof s.password - 1);
  Bytes bytes(sizeof s);
  std::memcpy(bytes.data(), &s, sizeof s);
  return bytes;
}

// The export-file record: export file on (byte 1) and its storage (word at byte 8).
Bytes Export(bool on, int32_t storage) {
  // Storage 1 is the share and 0 the USB storage. Export(true, 1) therefore sets byte 1 to 1 and
  // the word at byte 8 to 1, which is the state the export-file guard reacts to.
  Bytes bytes(64, 0);
  bytes[1] = on ? 1 : 0;
  std::memcpy(bytes.data() + 8, &storage, sizeof storage);
  return bytes;
}

// A gate that holds a scripted business call until it opens (at most 10 s).
class Gate {
 public:
  // Reports its arrival before it blocks, so a test can tell that the call has got this far. The
  // predicate covers a gate opened beforehand and wake-ups without cause.
  void wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_waiting;
    m_changed.notify_all();
    m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
  }
  // Opening is final: later calls of wait return at once. A gate shared by several pauses
  // therefore holds the first one and lets the rest through.
  void open() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_open = true;
    }
    m_changed.notify_all();
  }
  // The count does not go down again, so this stays true after the gate has opened. It tells that
  // a call has reached the gate, not that one is still held.
  bool waiting() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting > 0;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_waiting{0};
  bool m_open{false};
};

// The verification page's pauses: counted with their lengths, held while closed.
struct Pauses {
  // Guards both fields below, because the pause runs on the page's worker while the test reads the
  // lengths and sets the gate.
  std::mutex mutex;
  std::vector<long> lengths;
  // Not owned. It points at a gate on a test's stack, so the test sets it back to null once the
  // page has finished.
  Gate* gate{nullptr};
};
Pauses g_pauses;
void CountedPause(std::chrono::milliseconds length) {
  Gate* gate = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_pauses.mutex);
    g_pauses.lengths.push_back(static_cast<long>(length.count()));
    gate = g_pauses.gate;
  }
  // Waits after the mutex is released; holding it here would block the test as soon as it touched
  // the lengths or the gate.
  if (gate != nullptr) gate->wait();
}

// Fixture for pages 200, 462 to 467 and the way back to 172. Open stores a record and shows page
// 200, whose edits live in snapshot level 1; an input page edits level 2 and hands it down on
// Confirm. Committed values are read back with Stored, while calls to the doubles and the shown
// messages are read from the call record.
class FileServicePages : public GuiTest::UserScreens {
 protected:
  void SetUp() override {
    UserScreens::SetUp();
    if (HasFatalFailure()) return;
    Snapshots()->dropParameterSnapshotArray();
    doubles.devices.links = GuiTest::DeviceLinks{};
    // Makes writes of 60240 appear in the call record as "SetUserSettingData 60240" followed by
    // the export switch. The services record 50110 goes to the real store instead.
    doubles.settings.recordedWrites.insert(kExportItem);
    // Export is off by default, so the export-file guard has nothing to do unless a test turns it
    // on.
    doubles.settings.items[kExportItem] = Export(false, 0);
    {
      std::lock_guard<std::mutex> lock(g_pauses.mutex);
      g_pauses.lengths.clear();
      g_pauses.gate = nullptr;
    }
    // The pause returns at once unless a gate is set, so the one-second waits of page 467 cost no
    // time.
    Page467::SetPauseForTest(&CountedPause);
    Store(kServicesItem, ServicesRecord({}));
    LogIn(false);
  }
  // The page is left and its snapshots are dropped while the counted pause is still installed; the
  // hook is removed after that, before the base fixture is taken down.
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    manager->showScreen(24, true);
    GuiTest::Flush();
    Snapshots()->dropParameterSnapshotArray();
    Page467::SetPauseForTest(nullptr);
    UserScreens::TearDown();
  }

  // The value buffer is larger than the record, so it is cleared first and the bytes after the
  // record are a known zero.
  static void Store(uint16_t id, const Bytes& bytes) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes.data(), bytes.size());
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1) << id;
  }
  // Reads what was committed to the store. Edits that are still in a snapshot do not show up here.
  static Services Stored() {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    EXPECT_TRUE(BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kServicesItem, *value, length));
    Services s{};
    std::memcpy(&s, value->bytes, sizeof s);
    return s;
  }
  // Page 200 as the Services tab opens it, above page 172.
  Page200* Open(const Share& share, bool network = true) {
    // The record must be stored before page 200 is shown, since the page takes its snapshot from
    // the store.
    Store(kServicesItem, ServicesRecord(share));
    doubles.devices.links->networkAvailable = network;
    // Page 172 is shown first so that it lies below page 200; Back and a finished save both end
    // there.
    manager->showScreen(172, true);
    GuiTest::Flush();
    HMI::SCR_ServicesDataHandler_C::Instance()->setServicesType(static_cast<BalanceBusiness::VoshServicesItem_E>(1));
    manager->showScreen(200, true);
    GuiTest::Flush();
    return List();
  }
  // Builds the rows of the current page again into an emptied container, so rows holds this one
  // build. Fails the test and returns null when another page is showing.
  Page200* List() {
    auto* page = dynamic_cast<Page200*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    if (page == nullptr) return nullptr;
    rows.calls.clear();
    page->createContentItems(&rows, kTab1);
    return page;
  }
  template <typename Page>
  Page* Current() {
    auto* page = dynamic_cast<Page*>(manager->getCurrentScreenPresenter());
    EXPECT_NE(page, nullptr) << "page " << manager->getCurrentScreenID();
    return page;
  }
  // Level 1 holds the edits of page 200 and level 2 those of an input page. The result is null
  // when that level holds some other kind of snapshot.
  SCR_VoshServiceSettingSnapshot_C* Level(unsigned char level) {
    return dynamic_cast<SCR_VoshServiceSettingSnapshot_C*>(Snapshots()->snapshotAt(level));
  }
  // The getter is passed as a member pointer so that one helper serves all text fields. A missing
  // snapshot reads as an empty text instead of crashing the test.
  static std::string Text(const SCR_VoshServiceSettingSnapshot_C* s,
                          void (SCR_VoshServiceSettingSnapshot_C::*get)(std::string&) const) {
    std::string text;
    if (s != nullptr) (s->*get)(text);
    return text;
  }
  void Switch(bool on) {
    Data()->contentTitleOnOffSwitch(on);
    GuiTest::Flush();
  }
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::show"); }
  // Pumps events until the condition holds (at most 20 s).
  template <typename Condition>
  bool Until(Condition condition) {
    QDeadlineTimer deadline(20000);
    while (!condition() && !deadline.hasExpired()) GuiTest::AwaitEvents(20);
    // Handles what the change itself has queued, then asks once more, so the condition must still
    // hold after those events.
    GuiTest::Flush();
    return condition();
  }
  // Sends one key press per character, as the on-screen keyboard would, so the limits and the
  // replacing of a password act on every key.
  void Type(const QString& text) {
    for (QChar c : text) Keys()->onKeyBoardAlphaKeyPressed(c);
    GuiTest::Flush();
  }
  // Puts the export test on scripted answers, with a share write that succeeds. Tests replace
  // single answers afterwards, so this call has to come first.
  void Scripted() {
    doubles.settings.maintenance = GuiTest::ScriptedSettingAccess::Maintenance{};
    doubles.devices.shareTestWrite = [](bool) { return true; };
  }

  RecordingContainer rows;
};

// ---------------------------------------------------------------- page 200

TEST_F(FileServicePages, TheListShowsTheStoredValuesAndNeverThePassword) {
  auto* page = Open({true, "nas01", "results", true, "", "anna", "Xy7!secret-long-password"});
  ASSERT_NE(page, nullptr);
  // The password row says "Active" instead of the text. An empty domain reads "Not defined"
  // because it may stay empty, while an empty required field asks to "Enter" a value. Index 3 is
  // the credentials header, so the rows below it start at 4.
  EXPECT_EQ(Rows(rows), (Strings{"createLabelValueNewItem|0|Interface|Network|1",
                                 "createLabelBicolourableValueNewItem|1|Server name|nas01|true|0",
                                 "createLabelBicolourableValueNewItem|2|Share name|results|true|0",
                                 "createSectionWithOnOff_LeftIconItem|3|qrc:///icons/key_header|"
                                 "qrc:///icons/key_OFF_header|Credentials|0|true",
                                 "createLabelBicolourableValueNewItem|4|Domain name|Not defined|false|0",
                                 "createLabelBicolourableValueNewItem|5|User name|anna|true|0",
                                 "createLabelBicolourableValueNewItem|6|Password|Active|true|0"}));
  EXPECT_EQ(Data()->contentTitleType(), 6);
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_EQ(page->TitleBarTopIcon().toStdString(), "qrc:///icons/remote_storage_header_dark");
  // The test button is open because the service is on and nothing has been edited.
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), static_cast<int>(GUI_QMLDefinitions_C::State_AE));
  Press(kBack);
  // Off, an empty server and no password; the network down shows the warning control.
  ASSERT_NE(Open({false, "", "results", false}, false), nullptr);
  const Strings off = Rows(rows);
  ASSERT_EQ(off.size(), 7U);
  // With the network down the interface row gets a warning icon as a right-hand control, and the
  // last field is 3 instead of 0, here because the service is off.
  EXPECT_EQ(off[0], "createLabelValueRightControlNewItem|0|Interface|Network|qrc:///icons/message_warning_header|3|3");
  EXPECT_EQ(off[1], "createLabelBicolourableValueNewItem|1|Server name|Enter|false|3");
  EXPECT_EQ(off[6], "createLabelBicolourableValueNewItem|6|Password|Enter|false|3");
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), static_cast<int>(GUI_QMLDefinitions_C::State_IN));
  calls.Clear();
  // The argument is the row index, so 0 presses the warning of the interface row.
  Data()->contentNestIconClicked(0);
  GuiTest::Flush();
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showFileServerNetworkInactive"});
}

TEST_F(FileServicePages, TheSaveButtonFollowsTheNetworkAndTheRequiredNames) {
  // The stored switch is the opposite of switchTo in each row, so Switch makes a real change. User
  // and password count only with credentials on, and the domain is not required at all. With the
  // network down just switching off can be saved, even with empty names; with the network up the
  // names are required for switching off as well.
  const struct {
    const char* name;
    Share share;
    bool network;
    bool switchTo;
    bool save;
  } cases[] = {
      {"complete, no credentials", {false, "nas01", "results"}, true, true, true},
      {"empty server", {false, "", "results"}, true, true, false},
      {"empty share", {false, "nas01", ""}, true, true, false},
      {"credentials, empty user", {false, "nas01", "results", true, "", "", "pw"}, true, true, false},
      {"credentials, empty password", {false, "nas01", "results", true, "", "anna", ""}, true, true, false},
      {"credentials complete, empty domain", {false, "nas01", "results", true, "", "anna", "pw"}, true, true, true},
      {"no credentials, empty user and password", {false, "nas01", "results", false}, true, true, true},
      {"network down, complete", {false, "nas01", "results"}, false, true, false},
      {"network down, switched off with empty names", {true, "", ""}, false, false, true},
      {"network up, switched off with empty names", {true, "", ""}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Open(c.share, c.network), nullptr);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Switch(c.switchTo);
    EXPECT_TRUE(Level(1)->isModified());
    EXPECT_EQ(Data()->saveButtonActive(), c.save);
    // Any change locks the test button until the settings are saved.
    EXPECT_EQ(Data()->ActionBarOneCenterIconState(), static_cast<int>(GUI_QMLDefinitions_C::State_IN));
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Back leaves the page without saving, so the next row starts from its own stored record.
    Press(kBack);
  }
}

TEST_F(FileServicePages, SwitchingOffWithTheNetworkDownCommitsWithoutVerification) {
  ASSERT_NE(Open({true, "", ""}, false), nullptr);
  Switch(false);
  EXPECT_TRUE(Data()->saveButtonActive());
  // The names are empty and the network is down, yet the save goes through: a service that is off
  // has no share to verify.
  Press(kConfirm);
  EXPECT_TRUE(WaitForPage(172));
  EXPECT_EQ(Stored().fileShareOn, 0);
}

TEST_F(FileServicePages, TheExportFileGuardClearsExportToTheShareOnEveryConfirm) {
  // Only storage 1 is the share. Export to the USB storage does not depend on the service, so it
  // must be left on and no write may be made.
  const struct {
    const char* name;
    int32_t storage;
    Strings writes;
    uint8_t exportOn;
  } cases[] = {
      {"export to the share", 1, {"SetUserSettingData 60240 0"}, 0},
      {"export to the USB storage", 0, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two rounds, because the guard has to act at each confirm and not just the first time the
    // page is used.
    for (int round = 0; round < 2; ++round) {
      // Restored each round: every Confirm meets the condition again.
      doubles.settings.items[kExportItem] = Export(true, c.storage);
      // The service is already stored as off and nothing is edited, so the guard must work without
      // any change on the page.
      ASSERT_NE(Open({false}), nullptr);
      calls.Clear();
      Press(kConfirm);
      EXPECT_EQ(calls.Starting("SetUserSettingData 60240"), c.writes);
      EXPECT_EQ(doubles.settings.items[kExportItem][1], c.exportOn);
      EXPECT_TRUE(WaitForPage(172));
    }
  }
}

TEST_F(FileServicePages, SwitchingOffTheShareThatExportUsesAsksAndChangesNothingUntilConfirmed) {
  doubles.settings.items[kExportItem] = Export(true, 1);
  auto* page = Open({true});
  ASSERT_NE(page, nullptr);
  calls.Clear();
  Switch(false);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showServiceInUseMessageScreen 1"});
  // The refused switch has to spring back: the page and the title bar still show on, and level 1
  // holds no change while the question is open.
  EXPECT_TRUE(page->switchOn());
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
  EXPECT_FALSE(Level(1)->isModified());
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  // Stands for the user's yes to the question; 200 is the page that asked. This is what puts the
  // switch-off into level 1, and nothing is stored yet.
  HMI::SCR_MessagePresenter_C::Instance()->HandleConfirmForServiceInUse(200);
  GuiTest::Flush();
  EXPECT_FALSE(page->switchOn());
  EXPECT_FALSE(Level(1)->getFileServerEnable());
  calls.Clear();
  Press(kConfirm);
  // Confirm now does both steps: export to the share is cleared in 60240, and the service is
  // stored as off.
  EXPECT_EQ(calls.Starting("SetUserSettingData 60240"), Strings{"SetUserSettingData 60240 0"});
  EXPECT_TRUE(WaitForPage(172));
  EXPECT_EQ(Stored().fileShareOn, 0);
}

TEST_F(FileServicePages, ARefusedSaveKeepsThePageAndTheEditsAndSaysSo) {
  const struct {
    // One item is refused per row. In the first row the save stops at the guard's write; in the
    // second the guard's write passes and the commit of 50110 is refused.
    const char* name;
    uint16_t refused;
  } cases[] = {{"the export-file guard", kExportItem}, {"the host-services commit", kServicesItem}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doubles.settings.items[kExportItem] = Export(true, 1);
    doubles.settings.recordedWrites.insert(c.refused);
    doubles.settings.refusedWrites.insert(c.refused);
    auto* page = Open({true});
    ASSERT_NE(page, nullptr);
    // Called directly, because a normal switch-off would first raise the service-in-use question:
    // export uses the share here.
    page->handleContentTitleSwitchOff();
    GuiTest::Flush();
    calls.Clear();
    Press(kConfirm);
    EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen"});
    EXPECT_EQ(manager->getCurrentScreenID(), 200);
    // The store still says on while level 1 still says off, so the user's edit is kept for another
    // try.
    EXPECT_EQ(Stored().fileShareOn, 1);
    ASSERT_NE(Level(1), nullptr);
    EXPECT_TRUE(Level(1)->isModified());
    EXPECT_FALSE(Level(1)->getFileServerEnable());
    doubles.settings.refusedWrites.erase(c.refused);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // The refused edits are still in level 1, and the next row must not start with them.
    Snapshots()->dropParameterSnapshotArray();
    manager->showScreen(24, true);
    GuiTest::Flush();
  }
}

TEST_F(FileServicePages, ConfirmWithoutTheRightChangesNothing) {
  ASSERT_NE(Open({false}), nullptr);
  // The change is made while the user still has the right, so there is something to save when the
  // right is gone.
  Switch(true);
  LogIn(true, {{95, 0}});
  // Output is captured around the key press alone, so the text found must come from this confirm.
  testing::internal::CaptureStdout();
  Press(kConfirm);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("refused without the general settings right"), std::string::npos) << log;
  EXPECT_EQ(manager->getCurrentScreenID(), 200);
  EXPECT_TRUE(Level(1)->isModified());
  EXPECT_EQ(Stored().fileShareOn, 0);
}

// ---------------------------------------------------------------- the export test

TEST_F(FileServicePages, APassedExportTestEndsWithoutAMessageAndUnlocksThePage) {
  Scripted();
  auto* page = Open({true});
  ASSERT_NE(page, nullptr);
  // Five seconds leave the scripted calls ample time, so the busy limit plays no part in this
  // test.
  Data()->set_ActionBarOneCenterIconTimerInterval(5000);
  calls.Clear();
  Press(kTest);
  // The start is awaited before the end. Waiting for "not started" alone could succeed before the
  // test had begun.
  ASSERT_TRUE(Until([&] { return Data()->isPublishStatusStarted(); }));
  // 3 locks the service switch while the test runs; 0 below releases it.
  EXPECT_EQ(Data()->contentOnOffInactive(), 3);
  ASSERT_TRUE(Until([&] { return !Data()->isPublishStatusStarted(); }));
  EXPECT_EQ(Data()->contentOnOffInactive(), 0);
  // The share is checked first, then the file is written, and the stop comes last even though the
  // test passed.
  EXPECT_EQ(calls.StartingWithAny({"verifyFileServerIsAvailable", "fileServerTest", "stopVerifyFileServer"}),
            (Strings{"verifyFileServerIsAvailable 1 1 0", "fileServerTest 0", "stopVerifyFileServer"}));
  EXPECT_EQ(Messages(), Strings{});
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), static_cast<int>(GUI_QMLDefinitions_C::State_AE));
  // A failed second write reports.
  doubles.devices.shareTestWrite = [](bool) { return false; };
  calls.Clear();
  Press(kTest);
  // The test number goes up with each started test. Asking for 2 keeps the idle state left by the
  // first run from ending this wait too early.
  ASSERT_TRUE(Until([&] { return page->testNumber() == 2 && !Data()->isPublishStatusStarted(); }));
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showFileServerExportTestFailedScreen"});
}

TEST_F(FileServicePages, ATestPastTheBusyLimitFailsOnceAndItsLateEventChangesNothing) {
  Scripted();
  Gate gate;
  // Holds the worker inside the share check far beyond the 300 ms busy limit set below. The answer
  // is true, so the failure message can come from the limit alone.
  doubles.settings.maintenance->verifyShare = [&gate](bool, bool, bool) {
    gate.wait();
    return true;
  };
  auto* page = Open({true});
  ASSERT_NE(page, nullptr);
  Data()->set_ActionBarOneCenterIconTimerInterval(300);
  calls.Clear();
  Press(kTest);
  ASSERT_TRUE(Until([&] { return gate.waiting(); }));
  ASSERT_TRUE(Until([&] { return !Messages().empty(); }));
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showFileServerExportTestFailedScreen"});
  EXPECT_EQ(Data()->contentOnOffInactive(), 0);
  EXPECT_FALSE(Data()->isPublishStatusStarted());
  // The page is released at the limit although the worker is still inside the call. These are two
  // separate states, and the test button follows both.
  EXPECT_TRUE(page->testRunning());
  // While the worker still runs, the button is inactive and a press starts nothing.
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), static_cast<int>(GUI_QMLDefinitions_C::State_IN));
  Press(kTest);
  // Gives a wrongly started second test time to show itself before the counts are read.
  QTest::qWait(300);
  EXPECT_EQ(calls.Starting("verifyFileServerIsAvailable").size(), 1U);
  EXPECT_EQ(page->testNumber(), 1);
  // The late worker passes; its event 85 changes nothing on the page.
  gate.open();
  ASSERT_TRUE(Until([&] { return !page->testRunning(); }));
  // The worker's event may arrive some time after the worker has ended, so events are pumped a
  // while longer before the page is checked.
  QTest::qWait(700);
  GuiTest::Flush();
  // The calls were not cleared since the first press, so this one message covers the whole run:
  // the late result adds neither a second failure nor a success.
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showFileServerExportTestFailedScreen"});
  EXPECT_FALSE(Data()->isPublishStatusStarted());
  EXPECT_EQ(calls.Starting("stopVerifyFileServer").size(), 1U);
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), static_cast<int>(GUI_QMLDefinitions_C::State_AE));
}

TEST_F(FileServicePages, LeavingMidTestStopsTheVerificationAndWaitsForTheWorker) {
  Scripted();
  Gate gate;
  std::atomic<bool> returned{false};
  doubles.settings.maintenance->verifyShare = [&](bool, bool, bool) {
    gate.wait();
    returned = true;
    return false;
  };
  // The page's own stop request is what releases the worker, so leaving the page must ask for the
  // stop before it waits.
  doubles.settings.maintenance->stopVerify = [&gate] { gate.open(); };
  ASSERT_NE(Open({true}), nullptr);
  Press(kTest);
  ASSERT_TRUE(Until([&] { return gate.waiting(); }));
  calls.Clear();
  Press(kBack);
  // The presenter is gone only after the worker returned.
  EXPECT_TRUE(returned.load());
  EXPECT_EQ(calls.Starting("stopVerifyFileServer"), Strings{"stopVerifyFileServer"});
  EXPECT_EQ(manager->getCurrentScreenID(), 172);
  QTest::qWait(200);
  GuiTest::Flush();
  // The worker returned false, but its page is gone, so no failure message may appear over page
  // 172.
  EXPECT_EQ(Messages(), Strings{});
}

// ---------------------------------------------------------------- page 467

TEST_F(FileServicePages, AnUnreachableShareGetsFourChecksThenTheProblemAndPage172) {
  // The first pause is held while the busy page is read: under load the checks could
  // otherwise all be done before it is.
  Gate gate;
  {
    // Set before page 467 is shown, since its worker may reach the first pause at once.
    std::lock_guard<std::mutex> lock(g_pauses.mutex);
    g_pauses.gate = &gate;
  }
  doubles.settings.fileServerConnected = false;
  // The setting counts as applied, so the page stops after its fourth check. While it is still
  // being applied the page would go on waiting, as the cancel test below uses.
  doubles.settings.deviceSettingFinished = [] { return true; };
  doubles.devices.shareStatus = BalanceBusiness::CFG_SERVICE_STATUS_ERROR;
  manager->showScreen(172, true);
  GuiTest::Flush();
  calls.Clear();
  manager->showScreen(467, false);
  GuiTest::Flush();
  ASSERT_TRUE(Until([&] { return gate.waiting(); }));
  GuiTest::Flush();
  EXPECT_EQ(Data()->busyIndicatorText().toStdString(), "Verifying settings, please wait...");
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(),
            static_cast<int>(GUI_QMLDefinitions_C::QML_ActionBarBottom_E_BlueCancel));
  // The first pause ends here. The gate stays open, so the other three pauses pass without being
  // held.
  gate.open();
  ASSERT_TRUE(WaitForPage(172));
  {
    std::lock_guard<std::mutex> lock(g_pauses.mutex);
    // The gate is a local of this test, so the pointer to it is taken back under the lock before
    // it goes out of scope.
    g_pauses.gate = nullptr;
  }
  GuiTest::Flush();
  EXPECT_EQ(doubles.settings.fileServerChecks.load(), 4);
  {
    std::lock_guard<std::mutex> lock(g_pauses.mutex);
    // Four checks with a pause of 1000 ms asked for before each, which would be four seconds of
    // waiting without the counted pause.
    EXPECT_EQ(g_pauses.lengths, (std::vector<long>{1000, 1000, 1000, 1000}));
  }
  // The service status is asked once, after the checks have failed, and the error it returns leads
  // to the problem message.
  EXPECT_EQ(calls.Starting("getServiceStatus"), Strings{"getServiceStatus 3"});
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showFileServer_Verification_Problem_MessageScreen"});
  EXPECT_TRUE(Data()->busyIndicatorStop());
}

TEST_F(FileServicePages, CancelDuringThePauseEndsWithoutAMessageAndHomeIsIgnored) {
  Gate gate;
  {
    std::lock_guard<std::mutex> lock(g_pauses.mutex);
    g_pauses.gate = &gate;
  }
  doubles.settings.fileServerConnected = false;
  // Still applying: without Cancel the page would wait on.
  doubles.settings.deviceSettingFinished = [] { return false; };
  doubles.devices.shareStatus = BalanceBusiness::CFG_SERVICE_STATUS_ERROR;
  manager->showScreen(172, true);
  GuiTest::Flush();
  manager->showScreen(467, false);
  GuiTest::Flush();
  ASSERT_TRUE(Until([&] { return gate.waiting(); }));
  Press(kHome);
  EXPECT_EQ(manager->getCurrentScreenID(), 467);
  calls.Clear();
  Press(kCancel);
  // Cancel does not leave at once: the worker is still in its pause, and the page stays until that
  // has returned.
  EXPECT_EQ(manager->getCurrentScreenID(), 467);
  gate.open();
  ASSERT_TRUE(WaitForPage(172));
  GuiTest::Flush();
  // The share is unreachable and its status is an error, so the missing message shows that Cancel
  // ends the page without judging the share.
  EXPECT_EQ(Messages(), Strings{});
  {
    std::lock_guard<std::mutex> lock(g_pauses.mutex);
    g_pauses.gate = nullptr;
  }
}

TEST_F(FileServicePages, SavingWithTheServiceOnCommitsAndAConnectedShareEndsQuietly) {
  doubles.settings.fileServerConnected = true;
  doubles.settings.deviceSettingFinished = [] { return true; };
  doubles.devices.shareStatus = BalanceBusiness::CFG_SERVICE_STATUS_CONNECTED;
  ASSERT_NE(Open({false}), nullptr);
  Switch(true);
  calls.Clear();
  Press(kConfirm);
  // The record is already stored when the key press returns; the verification on page 467 comes
  // after the save.
  EXPECT_EQ(Stored().fileShareOn, 1);
  ASSERT_TRUE(WaitForPage(172));
  GuiTest::Flush();
  // The first check finds the share connected, so no further check is made and page 172 follows
  // without a message.
  EXPECT_EQ(doubles.settings.fileServerChecks.load(), 1);
  EXPECT_EQ(Messages(), Strings{});
}

// ---------------------------------------------------------------- the input pages

TEST_F(FileServicePages, EachInputPageRefusesTheKeyPastItsMaximumWithTheHint) {
  // The row is the index clicked in the list of page 200. Index 3 is missing because it is the
  // credentials header, and row 6, the password, has its own tests below.
  const struct {
    int row;
    int page;
    int maximum;
    const char* hint;
  } cases[] = {
      {1, 462, 63, "1...63 characters"},
      {2, 463, 140, "1...140 characters"},
      {4, 464, 15, "0...15 characters"},
      {5, 465, 22, "1...22 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // All text fields start empty, so exactly the maximum number of characters can be typed.
    ASSERT_NE(Open({true, "", "", true}), nullptr);
    Data()->contentItemClicked(c.row);
    GuiTest::Flush();
    ASSERT_EQ(manager->getCurrentScreenID(), c.page);
    auto* page = Current<HMI::SCR_FileServiceInputBase_C>();
    ASSERT_NE(page, nullptr);
    const QString full(c.maximum, QLatin1Char('a'));
    Type(full);
    // The maximum itself is still valid and shows no hint: 63 characters are accepted for the
    // server name, and the 64th is refused.
    EXPECT_EQ(page->text(), full);
    EXPECT_TRUE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QString());
    // Created after the field is full, so it counts just the blink of the refused key.
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
    Type(QStringLiteral("b"));
    EXPECT_EQ(page->text(), full);
    EXPECT_EQ(blink.count(), 1);
    // The text is unchanged and within its range; the status turns invalid to show the refusal
    // together with the hint.
    EXPECT_FALSE(Keys()->alphaKeyBoardInputValidationStatus());
    EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue().toStdString(), c.hint);
    // Every accepted key is in level 2 already; Confirm hands it to level 1.
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 200);
    // Level 2 is gone again and page 200 is back on its own level. If it were left behind, the
    // next input page would start on the wrong one.
    EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 1);
    Press(kBack);
  }
}

TEST_F(FileServicePages, AnEmptyDomainIsValidAndAnEmptyNameIsNot) {
  ASSERT_NE(Open({true, "nas01", "results", true, "corp", "anna", "pw"}), nullptr);
  Data()->contentItemClicked(4);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 464);
  // Empties "corp" in one press. The domain has a minimum of 0 characters, so there is no hint and
  // the save button stays active.
  Keys()->onInputBarKeyPressed(kFastDel);
  GuiTest::Flush();
  EXPECT_TRUE(Keys()->alphaKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue(), QString());
  EXPECT_TRUE(Keys()->AlphaKeyboardSaveButtonActive());
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 200);
  // The rows are built again, because the container still holds the list from before the edit.
  auto* page = List();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Rows(rows)[4], "createLabelBicolourableValueNewItem|4|Domain name|Not defined|false|0");
  // The user name: deleting the last character shows the hint, blinks and stays.
  Data()->contentItemClicked(5);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 465);
  QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::alphaInputBlinking);
  // "anna" has four characters, so the fourth press meets the minimum of 1.
  for (int i = 0; i < 4; ++i) Keys()->onInputBarKeyPressed(kDel);
  GuiTest::Flush();
  EXPECT_GE(blink.count(), 1);
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue().toStdString(), "1...22 characters");
  EXPECT_FALSE(Keys()->SaveButtonActive());
  // The save button is inactive, and the confirm key must respect that: the page stays and level 1
  // keeps "anna".
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 465);
  EXPECT_EQ(Text(Level(1), &SCR_VoshServiceSettingSnapshot_C::getFileUserName), "anna");
  // Cancel after typing leaves level 1 as it was.
  Type(QStringLiteral("bob"));
  Press(kCancel);
  ASSERT_EQ(manager->getCurrentScreenID(), 200);
  EXPECT_EQ(Text(Level(1), &SCR_VoshServiceSettingSnapshot_C::getFileUserName), "anna");
  EXPECT_EQ(Snapshots()->getCurrentSnapshotLevel(), 1);
}

TEST_F(FileServicePages, AStoredPasswordIsNeverShownAndTheFirstKeyReplacesIt) {
  const std::string stored = "Stored-Share-Pass-42";
  // Registered before first use, so that the secret scan covers the whole time in which the
  // password could reach a log.
  TestSupport::RegisterFileSharePassword(stored);
  ASSERT_NE(Open({true, "nas01", "results", true, "", "anna", stored.c_str()}), nullptr);
  Data()->contentItemClicked(6);
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 466);
  auto* page = Current<HMI::SCR_FileService_Password_Presenter_C>();
  ASSERT_NE(page, nullptr);
  // The head value is the placeholder and not one bullet per character, so the length of the
  // stored password stays hidden too.
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), kPlaceholder);
  // The whole text counts as selected, which is why the first key replaces it instead of adding to
  // it.
  EXPECT_TRUE(Keys()->inputBarTextIsSelected());
  // The view button keeps the placeholder of an unedited password.
  Keys()->onInputBarKeyPressed(kToggle);
  GuiTest::Flush();
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), kPlaceholder);
  // Pressed a second time to get back to the masked state, from which the reveal further down
  // starts.
  Keys()->onInputBarKeyPressed(kToggle);
  GuiTest::Flush();
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), kPlaceholder);
  // The page with the full text must not become a way around the mask, so it shows the placeholder
  // as well.
  Press(kMore);
  EXPECT_EQ(Keys()->inputControlMoreString(), kPlaceholder);
  EXPECT_EQ(Keys()->inputControlMoreScreenCenterTitleStr().toStdString(), "Password");
  manager->goToPreviousScreen();
  GuiTest::Flush();
  // Page 466 was left and entered again, so its presenter is fetched anew and the earlier pointer
  // is not used any more.
  page = Current<HMI::SCR_FileService_Password_Presenter_C>();
  ASSERT_NE(page, nullptr);
  // The first key replaces the whole password.
  const std::string typed = "Typed-Pass-Qz9";
  TestSupport::RegisterFileSharePassword(typed);
  Type(QString::fromStdString(typed));
  EXPECT_EQ(page->text().toStdString(), typed);
  // Once the user has typed, the bullets follow the length: 14 characters give 14 bullets in place
  // of the fixed six.
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString(static_cast<int>(typed.size()), QChar(0x2022)));
  // Revealed, then masked again one bullet per character.
  Keys()->onInputBarKeyPressed(kToggle);
  GuiTest::Flush();
  EXPECT_EQ(Keys()->cryptrographInputHeadValue().toStdString(), typed);
  Press(kMore);
  EXPECT_EQ(Keys()->inputControlMoreString().toStdString(), typed);
  manager->goToPreviousScreen();
  GuiTest::Flush();
  page = Current<HMI::SCR_FileService_Password_Presenter_C>();
  ASSERT_NE(page, nullptr);
  // The clear view survived the visit to the full-text page, so a single press is enough to mask
  // again.
  Keys()->onInputBarKeyPressed(kToggle);
  GuiTest::Flush();
  EXPECT_TRUE(page->masking());
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString(static_cast<int>(typed.size()), QChar(0x2022)));
  // Delete-all empties it and greys the save button.
  Keys()->onInputBarKeyPressed(kFastDel);
  GuiTest::Flush();
  // Unlike the domain, the password has a minimum of 1 character, so an emptied field cannot be
  // saved.
  EXPECT_FALSE(Keys()->SaveButtonActive());
  EXPECT_EQ(Keys()->alphaKeyBoardInputSubValue().toStdString(), "1...22 characters");
  Type(QString::fromStdString(typed));
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 200);
  EXPECT_EQ(Text(Level(1), &SCR_VoshServiceSettingSnapshot_C::getFilePassword), typed);
  // Saved through the real commit; neither password reaches a log (the secret scan).
  doubles.settings.fileServerConnected = true;
  doubles.settings.deviceSettingFinished = [] { return true; };
  doubles.devices.shareStatus = BalanceBusiness::CFG_SERVICE_STATUS_CONNECTED;
  // The earlier Confirm only handed the password from level 2 to level 1. This one, on page 200,
  // commits it to the store.
  Press(kConfirm);
  ASSERT_TRUE(WaitForPage(172));
  EXPECT_EQ(std::string(Stored().password), typed);
}

TEST_F(FileServicePages, DeletingOnAStoredPasswordClearsItWhole) {
  ASSERT_NE(Open({true, "nas01", "results", true, "", "anna", "abcdefgh"}), nullptr);
  Data()->contentItemClicked(6);
  GuiTest::Flush();
  auto* page = Current<HMI::SCR_FileService_Password_Presenter_C>();
  ASSERT_NE(page, nullptr);
  // One press removes all eight characters. Removing just the last one would leave seven of a
  // password that the user cannot see.
  Keys()->onInputBarKeyPressed(kDel);
  GuiTest::Flush();
  EXPECT_EQ(page->text(), QString());
  // The field is really empty now, so the placeholder must be gone too; six bullets would suggest
  // that a password is still set.
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString());
  EXPECT_FALSE(Keys()->SaveButtonActive());
  // Revealing now shows nothing of the old one.
  Keys()->onInputBarKeyPressed(kToggle);
  GuiTest::Flush();
  EXPECT_EQ(Keys()->cryptrographInputHeadValue(), QString());
}

}  // namespace
