// The publishing top level, the printout page, the single-results note and the result
// options through the real screen manager, the snapshot manager and the publishing
// snapshot on the sandbox's store: the rows and their refreshes on balance events, the
// shared row indices, the Back key with changes, the commit order, the refused and the
// failed commit, and the printer's name.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"
#include "MainSettingSnapshotFixture.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_PublishingPresenters.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_PublishingSettingSnapshot.h"

namespace SnapshotTest {
namespace {

using HMI::GUI_QMLDefinitions_C;
using HMI::GUI_ScreenManager_C;
using Snapshot = HMI::SCR_PublishingSettingSnapshot_C;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
constexpr Key kConfirm = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm;
constexpr Key kBack = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back;
constexpr size_t kGeneralSettings = 95;
// The two records behind these pages. AnswerRecords() supplies their contents, and the recorded
// writes name them by number, as in "SetUserSettingData 60240".
constexpr uint16_t kPrint = 60240;
constexpr uint16_t kTransfer = 60241;
// The tests compare these states as text. They stand last in a built row and in a status call, so
// "0|3" means that row 0 became inactive.
constexpr int kAE = 0;  // State_AE
constexpr int kAN = 1;  // State_AN
constexpr int kIN = 3;  // State_IN
constexpr auto kDevicesChanged = static_cast<BalanceInterface::BalanceEvent_E>(69);
constexpr auto kServicesChanged = static_cast<BalanceInterface::BalanceEvent_E>(86);

// In these tests type 1 is a printer and other types are passed over. The interface decides the
// printer's name: 0 is USB, 1 the converter, 2 the network and 3 Bluetooth. The remaining fields
// stay zero.
BalanceBusiness::CFG_DeviceInfo_ST Device(int type, int interface) {
  BalanceBusiness::CFG_DeviceInfo_ST device{};
  device.active = 1;
  device.deviceType = type;
  device.interfaceType = interface;
  return device;
}

// A test usually prepares the doubles and records, opens a page with Go(), builds its rows with
// Rows() and then clicks or presses. Updates the screen makes afterwards land in the same
// recording container. Calls() and Created() read that container, so Rows() has to run first:
// until then the pointer is null. Another Rows() replaces the container and forgets the earlier
// calls.
class PublishingPages : public MainSettingSnapshots {
 protected:
  void SetUp() override {
    MainSettingSnapshots::SetUp();
    // A failed ASSERT in the base fixture only returns from its own SetUp(). Without this check
    // the code below would run on a half-prepared fixture.
    if (HasFatalFailure()) return;
    doubles.settings.printerExists = false;
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // This page is kept because Confirm and Back from page 254 are expected to lead here, and
    // TearDown() returns to it.
    home = manager->getMainScreenId();
    manager->showScreen(home, true);
    GuiTest::Flush();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
    manager->showScreen(home, false);
    // The managers are singletons and outlive the test. Snapshot levels left over from a test that
    // ended in the middle of an edit would otherwise be met by the next one.
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    // Both overrides are taken back before the base fixture is torn down, so that the next test
    // starts without an approval setting or a device list of its own.
    doubles.balance.script.approved.reset();
    doubles.devices.links.reset();
    MainSettingSnapshots::TearDown();
  }
  // Records answered from the doubles (their writes recorded): the given first bytes.
  void AnswerRecords(Bytes print = Bytes(24, 0), Bytes transfer = Bytes(40, 0)) {
    // Tests pass only the leading bytes they care about and the rest is filled with zeros. For
    // example {1} becomes a record of 24 bytes with the first one set, and {} becomes 24 zeros.
    print.resize(24);
    transfer.resize(40);
    Answer(kPrint, std::move(print));
    Answer(kTransfer, std::move(transfer));
  }

  void Go(int page, bool push = true) {
    manager->showScreen(page, push);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), page);
  }
  // The result is null when the current page is not a list screen. Click() turns that into a
  // failure and Rows() into a text that no expected list contains.
  HMI::SCR_RegularBasePresenter_C* Screen() {
    return dynamic_cast<HMI::SCR_RegularBasePresenter_C*>(manager->getCurrentScreenPresenter());
  }
  void Click(int item) {
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The item is the index the row was created with, not its place in the list. On page 254,
    // Click(3) reaches "Single results", which stands fifth.
    screen->contentItemClicked(static_cast<int>(screen->getCurrentTabIndex()), item);
    GuiTest::Flush();
  }
  void Press(Key key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  void Event(BalanceInterface::BalanceEvent_E event) {
    // Only the presenter on show is called here. Key presses, by contrast, go through the screen
    // manager.
    manager->getCurrentScreenPresenter()->handleBalanceEvent(event);
    GuiTest::Flush();
  }
  // The rows the current screen builds: each "index|label|value|...|state".
  Strings Rows() {
    auto* screen = Screen();
    if (screen == nullptr) return {"no list screen"};
    // A new container is made for each build, so the rows and the later updates counted by a test
    // belong to the latest build alone.
    list = std::make_unique<GuiTest::RecordingContainer>();
    screen->createContentItems(list.get(), screen->getCurrentTabIndex());
    Strings rows;
    for (const auto& call : list->calls) {
      if (!call.function.startsWith(QLatin1String("create"))) continue;
      QStringList parts;
      for (const QVariant& argument : call.arguments) {
        const QString text = argument.toString();
        // Icon paths are left out, which keeps the expected rows readable. Empty texts do stay: a
        // title comes out as "3|Publishing options|||1", with two empty parts before its state.
        if (!text.startsWith(QLatin1String("qrc:")) && !text.startsWith(QLatin1String("file:"))) parts << text;
      }
      rows.push_back(parts.join(QLatin1Char('|')).toStdString());
    }
    return rows;
  }
  // The calls of one container function since the rows were built, "arg|arg|...".
  Strings Calls(const char* function) {
    Strings found;
    for (const auto& call : list->calls) {
      if (call.function != QLatin1String(function)) continue;
      QStringList parts;
      // Paths are kept here, unlike in Rows(), because the icon updates are checked by the name of
      // the picture.
      for (const QVariant& argument : call.arguments) parts << argument.toString();
      found.push_back(parts.join(QLatin1Char('|')).toStdString());
    }
    return found;
  }
  // An unchanged count after an event shows that the rows were updated in place. A rebuild into
  // the same container would raise it.
  size_t Created() const {
    return static_cast<size_t>(std::count_if(list->calls.begin(), list->calls.end(), [](const auto& call) {
      return call.function.startsWith(QLatin1String("create"));
    }));
  }
  // The snapshot is looked up afresh at each use, because opening a choice page or confirming it
  // changes the current level. The result is null when the current snapshot is not a publishing
  // one.
  static Snapshot* Level() { return dynamic_cast<Snapshot*>(Manager()->getCurrentParameterSnapshot()); }
  Strings Messages() { return calls.Starting("SCR_MessagePresenter_C::"); }
  // The value text of a row ("index|label|value|...").
  static std::string Value(const std::string& row) {
    QStringList parts = QString::fromStdString(row).split(QLatin1Char('|'));
    // Rows with fewer than three parts give an empty text, so a row without a value cannot lead to
    // reading past the end.
    return parts.size() > 2 ? parts[2].toStdString() : std::string();
  }

  QQmlApplicationEngine engine;
  std::unique_ptr<GuiTest::RecordingContainer> list;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  HMI::SCR_RegularScreenDataHandler_C* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  HMI::SCR_NotificationDataHandler_C* notify = HMI::SCR_NotificationDataHandler_C::Instance();
  int home{0};
};

// ---- The top level (254) ----

TEST_F(PublishingPages, FactoryDefaultsShowTheOutputsAndOptionsAndTheListEndsByApproval) {
  struct Row {
    bool approved;
    bool printer;
    const char* printout;
    const char* last;
  };
  const Row rows[] = {
      {false, false, "No printer", "6|Test results|Manual|0"},
      {false, true, "Strip printer", "6|Test results|Manual|0"},
      {true, true, "Strip printer", "8|Show in printout/file|Inactive|false|0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.printout + std::string(row.approved ? " approved" : ""));
    doubles.balance.script.approved = row.approved;
    doubles.settings.printerExists = row.printer;
    Go(254);
    const Strings shown = Rows();
    // The checks below read up to position 6, so a shorter list has to stop the test here.
    ASSERT_GE(shown.size(), 7u);
    EXPECT_EQ(Value(shown[0]), row.printout);
    EXPECT_EQ(Value(shown[1]), "Inactive");
    EXPECT_EQ(Value(shown[2]), "Inactive");
    // From here on the position is one higher than the row's index, because the options title
    // takes a place of its own but shares index 3. Position 5 is therefore row 4, the workflow
    // results.
    EXPECT_EQ(Value(shown[5]), "Automatic");
    EXPECT_EQ(Value(shown[6]), "Manual");
    EXPECT_EQ(shown.back(), row.last);
    // Approval adds two entries at the end: this title with index 7 and the switch row with index
    // 8.
    if (row.approved) EXPECT_EQ(shown[shown.size() - 2], "7|Approval brackets|||1");
    manager->showScreen(home, false);
    // The snapshot levels are dropped so that the next case reads the settings anew and does not
    // continue with this one's.
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
  }
}

TEST_F(PublishingPages, TheOptionsTitleAndSingleResultsShareIndexThreeAndAClickOnItOpensTheNote) {
  AnswerRecords();
  Go(254);
  const Strings shown = Rows();
  ASSERT_GE(shown.size(), 5u);
  // The title comes first, so an update by index 3 would reach the title, not the row.
  EXPECT_EQ(shown[3], "3|Publishing options|||1");
  EXPECT_EQ(shown[4], "3|Single results|Application specific|0");
  Click(3);
  EXPECT_EQ(manager->getCurrentScreenID(), 256);
  (void)Rows();
  // The note keeps its text in the data handler, not in rows, so it is read from there once Rows()
  // has built the page.
  EXPECT_NE(data->pureText().indexOf(QStringLiteral("\"Weight capture mode\"")), -1);
  Press(kBack);
  EXPECT_EQ(manager->getCurrentScreenID(), 254);
  // Reading the note must not count as a change, or Back from page 254 would ask whether to
  // discard something.
  EXPECT_FALSE(Level()->isModified());
}

TEST_F(PublishingPages, AddingAPrinterChangesThePrintoutValueInPlaceAndThePrintToOfPage255) {
  AnswerRecords({1});
  // The device list is present but empty. Page 254 goes by the printerExists setting and page 255
  // by this list, so the two can be changed one after the other.
  doubles.devices.links = GuiTest::DeviceLinks{};
  Go(254);
  ASSERT_EQ(Value(Rows()[0]), "No printer");
  const size_t built = Created();
  doubles.settings.printerExists = true;
  Event(kDevicesChanged);
  EXPECT_EQ(Created(), built) << "the list was rebuilt";
  EXPECT_EQ(Calls("updateValueText").front(), "0|Strip printer");

  Click(0);
  ASSERT_EQ(manager->getCurrentScreenID(), 255);
  // The setting already says that a printer exists, and page 254 showed "Strip printer". Page 255
  // still finds none, because the device list stays empty until the next step.
  EXPECT_EQ(Value(Rows()[0]), "No printer");
  doubles.devices.links->devices = {Device(1, 2)};
  Event(kDevicesChanged);
  // Rows() has just made a new container, so the single update expected here is that of page 255
  // alone.
  EXPECT_EQ(Calls("updateValueText"), Strings{"0|Network printer"});
}

TEST_F(PublishingPages, TransferToAnUnconfiguredServiceIsNotAvailableThenNoServiceWithTheOffIcon) {
  Bytes transfer(40, 0);
  transfer[0] = 1;  // on, drop to cursor
  AnswerRecords({}, transfer);
  doubles.settings.serviceExists[0] = false;
  Go(254);
  EXPECT_EQ(Value(Rows()[2]), "Not available");
  // The same missing service is worded in two ways. A freshly built row says "Not available"; the
  // update after the event says "No service" and also changes the icon.
  Event(kServicesChanged);
  EXPECT_EQ(Calls("updateValueText").back(), "2|No service");
  ASSERT_FALSE(Calls("updateLeftIcon").empty());
  EXPECT_NE(Calls("updateLeftIcon").back().find("transfer_OFF_header"), std::string::npos);
}

TEST_F(PublishingPages, ExportFileOnAFileShareThatIsNotConfiguredIsNotAvailable) {
  Bytes print(24, 0);
  print[0] = 1;
  print[1] = 1;  // export on
  print[8] = 1;  // file share
  AnswerRecords(print);
  // The index matches the storage chosen in the record: 1 is the file share in both.
  doubles.settings.storageExists[1] = false;
  Go(254);
  EXPECT_EQ(Value(Rows()[1]), "Not available");
  doubles.settings.storageExists[1] = true;
  // No event is sent here. The availability is looked up again whenever the rows are built, so a
  // second Rows() already shows the server.
  EXPECT_EQ(Value(Rows()[1]), "File server");
}

TEST_F(PublishingPages, ShowInPrintoutFileToggledTwiceKeepsTheSaveMenu) {
  AnswerRecords();
  doubles.balance.script.approved = true;
  Go(254);
  (void)Rows();
  Click(8);
  Click(8);
  // The second click restores the stored value, yet the snapshot still counts as modified. The
  // mark records that an edit took place and is not a comparison with what is stored, so the save
  // menu stays.
  EXPECT_EQ(Calls("updateValueText"), (Strings{"8|Active", "8|Inactive"}));
  EXPECT_TRUE(Level()->isModified());
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(PublishingPages, ConfirmWritesThePublishingRecordThenTheTransferRecordAndNothingWhenUnmodified) {
  AnswerRecords();
  doubles.balance.script.approved = true;
  Go(254);
  (void)Rows();
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), home);
  // Confirm without an edit leaves the page as usual but stores nothing.
  EXPECT_EQ(Writes(), Strings{});

  Go(254);
  (void)Rows();
  Click(8);
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), home);
  const Strings writes = Writes();
  // A single changed option writes both records, the publishing record first. The number is
  // asserted because both entries are read below.
  ASSERT_EQ(writes.size(), 2u);
  // A search from the end that may match only at position 0 is a test for the beginning of the
  // text, so the record's contents do not matter here.
  EXPECT_EQ(writes[0].rfind("SetUserSettingData 60240", 0), 0u) << writes[0];
  EXPECT_EQ(writes[1].rfind("SetUserSettingData 60241", 0), 0u) << writes[1];
}

TEST_F(PublishingPages, ConfirmNeedsTheGeneralSettingsRightAgain) {
  AnswerRecords();
  doubles.balance.script.approved = true;
  Go(254);
  (void)Rows();
  Click(8);
  // The right is taken away while the page is open and already holds an edit. Confirm has to check
  // it again; a check made only on opening the page would let this edit through.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kGeneralSettings, 0}}));
  calls.Clear();
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 254);
  EXPECT_EQ(Writes(), Strings{});
  // A refusal must not cost the user the edit: the page, the change and the save menu all stay,
  // next to the message.
  EXPECT_TRUE(Level()->isModified());
  EXPECT_EQ(notify->BottomLevelMessageTextTop(), QStringLiteral("The settings could not be saved."));
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(PublishingPages, AFailedCommitSaysSoAndKeepsTheEdits) {
  AnswerRecords();
  doubles.balance.script.approved = true;
  // The store refuses the first of the two records, which is enough to make the whole commit fail.
  doubles.settings.refusedWrites.insert(kPrint);
  Go(254);
  (void)Rows();
  Click(8);
  Press(kConfirm);
  EXPECT_EQ(manager->getCurrentScreenID(), 254);
  EXPECT_EQ(notify->BottomLevelMessageTextTop(), QStringLiteral("The settings could not be saved."));
  // Level 1 is the snapshot of page 254. It is dropped only after a successful commit, so the edit
  // can be confirmed again.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  // It starts as false, so the true expected below can only come from the snapshot.
  bool brackets = false;
  Level()->getShowInPrintoutFile(brackets);
  EXPECT_TRUE(brackets);
}

TEST_F(PublishingPages, BackWithChangesAsksTheDiscardQuestionAsCancelDoes) {
  AnswerRecords();
  doubles.balance.script.approved = true;
  Go(254);
  (void)Rows();
  Click(8);
  calls.Clear();
  Press(kBack);
  // Back with changes neither leaves the page nor drops the edit; it merely raises the question.
  EXPECT_EQ(manager->getCurrentScreenID(), 254);
  EXPECT_EQ(Messages(), Strings{"SCR_MessagePresenter_C::showConfirmDiscardMessageScreen 1 0"});
  EXPECT_TRUE(Level()->isModified());
}

TEST_F(PublishingPages, BackWithoutChangesLeavesWritingNothing) {
  AnswerRecords();
  Go(254);
  (void)Rows();
  calls.Clear();
  Press(kBack);
  EXPECT_EQ(manager->getCurrentScreenID(), home);
  EXPECT_EQ(Writes(), Strings{});
  EXPECT_EQ(Messages(), Strings{});
}

// ---- The printout (255) ----

TEST_F(PublishingPages, ThePrinterNameFollowsTheFirstPrintersInterface) {
  struct Row {
    const char* what;
    std::vector<BalanceBusiness::CFG_DeviceInfo_ST> devices;
    bool fails;
    const char* name;
  };
  // The first printer in the list decides. In the "usb" case Device(3, 2) is passed over because
  // it is no printer, although its interface would mean the network, and Device(1, 0) gives "USB
  // printer". In the "network" case the USB printer in second place is ignored.
  const Row rows[] = {
      {"usb", {Device(3, 2), Device(1, 0)}, false, "USB printer"},
      {"converter", {Device(1, 1)}, false, "USB-RS232 converter printer"},
      {"network", {Device(1, 2), Device(1, 0)}, false, "Network printer"},
      {"bluetooth", {Device(1, 3)}, false, "Bluetooth printer"},
      {"other interface", {Device(1, 7)}, false, "Printer"},
      {"no printer", {Device(2, 0)}, false, "No printer"},
      {"failing read", {}, true, "No printer"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GuiTest::DeviceLinks links;
    links.devices = row.devices;
    links.listFails = row.fails;
    doubles.devices.links = links;
    QString name;
    const std::string log = BusinessTest::Captured([&] { name = HMI::SCR_PrintoutPresenter_C::printerTypeName(); });
    EXPECT_EQ(name.toStdString(), row.name);
    // A failing read and a list without a printer give the same name. The log line is what tells
    // them apart, so it has to appear in the failing case and in no other.
    EXPECT_EQ(log.find("###Get device type error!") != std::string::npos, row.fails) << log;
  }
}

TEST_F(PublishingPages, SwitchingThePrintoutOffGreysBothRowsAndReachesTheStoreOnlyThroughBothConfirms) {
  AnswerRecords({1});
  doubles.devices.links = GuiTest::DeviceLinks{};
  Go(254);
  Go(255, false);
  EXPECT_EQ(Rows(), (Strings{"0|Print to|No printer|1", "1|Printout type|Strip printout|1"}));
  EXPECT_EQ(data->GetContentOnoffChanged(), true);
  Screen()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  // The last two calls are looked at, since building the page may already have set states. Both
  // rows have to turn inactive, row 0 before row 1.
  EXPECT_EQ(Calls("updateSelectedItemStatus").back(), "1|" + std::to_string(kIN));
  EXPECT_EQ(Calls("updateSelectedItemStatus").end()[-2], "0|" + std::to_string(kIN));

  // Back drops the change.
  Press(kBack);
  ASSERT_EQ(manager->getCurrentScreenID(), 254);
  // "Inactive" here would mean that the change had slipped through Back into the snapshot of the
  // top level.
  EXPECT_EQ(Value(Rows()[0]), "No printer");

  Go(255, false);
  (void)Rows();
  Screen()->contentTitleOnOffSwitch(false);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 254);
  // The first Confirm only hands the change to the snapshot of page 254, whose row now shows it.
  // The second Confirm, on page 254, writes it to the store.
  EXPECT_EQ(Value(Rows()[0]), "Inactive");
  calls.Clear();
  Press(kConfirm);
  ASSERT_FALSE(Writes().empty());
  EXPECT_EQ(Writes().front(), "SetUserSettingData 60240 0");
  (void)kAN;
}

// ---- The result options (257 to 259) ----

TEST_F(PublishingPages, AResultOptionChangeReachesTheTopLevelAndAClickOnTheSelectedOneChangesNothing) {
  struct Row {
    int page;
    int row;  // of page 254
    const char* title;
    const char* before;
    const char* after;
  };
  // The workflow results start as automatic and the other two as manual, so the change is tried in
  // both directions.
  const Row rows[] = {
      {257, 4, "Workflow results", "Automatic", "Manual"},
      {258, 5, "Adjustment results", "Manual", "Automatic"},
      {259, 6, "Test results", "Manual", "Automatic"},
  };
  Bytes print(24, 0);
  print[0] = 1;
  print[2] = 1;  // workflow automatic
  AnswerRecords(print);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    Go(254);
    // One is added because the options title stands before these rows: row 4 is at position 5.
    ASSERT_EQ(Value(Rows()[static_cast<size_t>(row.row + 1)]), row.before);
    Click(row.row);
    ASSERT_EQ(manager->getCurrentScreenID(), row.page);
    EXPECT_EQ(data->contentTitleMainText().toStdString(), row.title);
    const bool automatic = std::string(row.before) == "Automatic";
    // Item 0 is "Automatic" and item 1 "Manual". On page 257 the stored value is automatic, so
    // Click(0) must change nothing and the Click(1) further down makes the edit.
    Click(automatic ? 0 : 1);  // the one already selected
    EXPECT_FALSE(Level()->isModified());
    Click(automatic ? 1 : 0);
    EXPECT_TRUE(Level()->isModified());
    Press(kConfirm);
    ASSERT_EQ(manager->getCurrentScreenID(), 254);
    EXPECT_EQ(Value(Rows()[static_cast<size_t>(row.row + 1)]), row.after);
    // Confirm on a choice page moves the edit one level up, where it still waits to be stored.
    EXPECT_TRUE(Level()->isModified());
    Manager()->dropParameterSnapshotArray();
    manager->showScreen(home, false);
    GuiTest::Flush();
  }
}

TEST_F(PublishingPages, AResultOptionPresenterForAnotherPageLogsAndSavesNothing) {
  AnswerRecords();
  Go(254);
  // A level is added as a choice page would have one, so that a stray save would land there and
  // show as a modification.
  Manager()->increaseSnapshotLevel();
  // Page 260 is none of the three result option pages, so this presenter has no option to load. It
  // is made directly, past the screen manager, and its click and its save have to remain without
  // effect.
  HMI::SCR_WorkflowAdjTesPresenter_C stray(260);
  const std::string log = BusinessTest::Captured([&] { stray.initializeData(); });
  EXPECT_NE(log.find("get publish results failed."), std::string::npos) << log;
  stray.contentItemClicked(21, 1);
  stray.saveInSnapshot();
  EXPECT_FALSE(Level()->isModified());
}

// ---- The export file (260 to 263) ----

class ExportFilePages : public PublishingPages {
 protected:
  void SetUp() override {
    PublishingPages::SetUp();
    if (HasFatalFailure()) return;
    // USB counts as both present and ready, while the file share only has to be present. The tests
    // switch off one of these to get the matching "Not available".
    doubles.settings.channelAvailable[kUsbChannel] = true;
    doubles.settings.channelExists[kUsbChannel] = true;
    doubles.settings.channelExists[kShareChannel] = true;
  }
  // Page 260 from the top level, its rows built.
  Strings OpenExportFile() {
    Go(254);
    (void)Rows();
    Click(1);
    EXPECT_EQ(manager->getCurrentScreenID(), 260);
    return Rows();
  }
  // A choice of page 260's row, then Confirm back on page 260; its rows.
  Strings Choose(int row, int item) {
    Click(row);
    (void)Rows();
    // The item is the index used by the choice page, which need not be the place in its list: on
    // page 262 xml stands first but has index 1. Rows() runs before the click, so the choice page
    // has been built.
    Click(item);
    Press(kConfirm);
    EXPECT_EQ(manager->getCurrentScreenID(), 260);
    return Rows();
  }
  static constexpr int kUsbChannel = 2;
  static constexpr int kShareChannel = 5;
};

TEST_F(ExportFilePages, DefaultsShowUsbCsvAndTabWithEveryRowGreyedUntilTheSwitchIsOn) {
  AnswerRecords({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1});
  const Strings rows = OpenExportFile();
  // The entries that consist of "1" alone are rows without index or text. They still take a place
  // in the list, so it has seven entries.
  EXPECT_EQ(rows, (Strings{"0|Export to|USB storage|0", "1|File type|csv|0", "2|Field delimiter|TAB|0", "1",
                           "4|File location|1", "5|\\QUORBEL PRALDE\\Results|1", "1"}));
  EXPECT_FALSE(data->GetContentOnoffChanged());
  Strings greyed;
  // This update counts by position, so the rows without text are included and the last one is 6.
  // Building the page alone already has to grey them.
  for (int position = 0; position <= 6; ++position)
    greyed.push_back(std::to_string(position) + "|" + std::to_string(kIN));
  EXPECT_EQ(Calls("updateOneItemStatus"), greyed);
  EXPECT_EQ(data->contentTitleType(), GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
}

// Switched on, the rows that open a choice page can be pressed, the delimiter's among them,
// and the file location only shows; switched off, all are greyed again.
TEST_F(ExportFilePages, SwitchedOnTheChoiceRowsThePressableDelimiterIncludedOpenTheirPages) {
  struct Row {
    const char* type;
    uint8_t stored;
    Strings on;
  };
  const std::string ae = std::to_string(kAE);
  const std::string an = std::to_string(kAN);
  // With csv the delimiter row stands at position 2 and can be pressed. With xml that row is
  // missing, so the list is one shorter and position 2 already belongs to the part that only
  // shows.
  const Row rows[] = {
      {"csv", 2, {"0|" + ae, "1|" + ae, "2|" + ae, "3|" + an, "4|" + an, "5|" + an, "6|" + an}},
      {"xml", 1, {"0|" + ae, "1|" + ae, "2|" + an, "3|" + an, "4|" + an, "5|" + an}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    AnswerRecords({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, row.stored, 0, 0, 0, 0, 0, 0, 0, 1});
    (void)OpenExportFile();
    // Building the page has already recorded states. Their number is kept so that they can be cut
    // off and just the calls of the switch are compared.
    const size_t built = Calls("updateOneItemStatus").size();
    data->contentTitleOnOffSwitch(true);
    GuiTest::Flush();
    Strings after = Calls("updateOneItemStatus");
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(built));
    EXPECT_EQ(after, row.on);
    data->contentTitleOnOffSwitch(false);
    GuiTest::Flush();
    after = Calls("updateOneItemStatus");
    // Both earlier groups are skipped. For csv that is 7 from building and 7 from switching on,
    // which leaves the 7 calls of switching off.
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(built + row.on.size()));
    for (const std::string& state : after) EXPECT_EQ(state.substr(state.find('|') + 1), std::to_string(kIN));
    EXPECT_EQ(after.size(), row.on.size());
    if (row.stored == 2) {
      Click(2);
      EXPECT_EQ(manager->getCurrentScreenID(), 263);
    }
    Manager()->dropParameterSnapshotArray();
    manager->showScreen(home, false);
    GuiTest::Flush();
  }
}

TEST_F(ExportFilePages, TheFileServerTakesXmlAndDropsTheDelimiterAndUsbStorageGoesBackToCsvEvenAfterPdf) {
  AnswerRecords({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1});
  OpenExportFile();
  // Row 0 is the storage and item 1 the file server. The stored csv does not stay: the type
  // becomes xml, and the list shrinks from seven rows to six because the delimiter row goes.
  Strings rows = Choose(0, 1);
  EXPECT_EQ(Value(rows[0]), "File server");
  EXPECT_EQ(Value(rows[1]), "xml");
  EXPECT_EQ(rows.size(), 6u) << "the delimiter row stays";
  Click(1);
  ASSERT_EQ(manager->getCurrentScreenID(), 262);
  EXPECT_EQ(Rows(), (Strings{"1|xml|true|0", "0|pdf|false|0"}));
  Click(0);
  Press(kConfirm);
  ASSERT_EQ(Value(Rows()[1]), "pdf");
  // USB storage would accept pdf too, as its list of types at the end shows. Going back to it
  // still selects csv and brings the delimiter row back.
  rows = Choose(0, 0);
  EXPECT_EQ(Value(rows[0]), "USB storage");
  EXPECT_EQ(Value(rows[1]), "csv");
  EXPECT_EQ(rows[2], "2|Field delimiter|TAB|0");
  Click(1);
  EXPECT_EQ(Rows(), (Strings{"2|csv|true|0", "3|txt|false|0", "1|xml|false|0", "0|pdf|false|0"}));
}

TEST_F(ExportFilePages, WithoutAReadyStickUsbIsNotAvailableOnlyOnTheExportFilePage) {
  AnswerRecords({1, 1});
  // The USB channel still exists and is merely not ready, whereas the file share does not exist at
  // all. The two pages treat these conditions differently.
  doubles.settings.channelAvailable[kUsbChannel] = false;
  doubles.settings.channelExists[kShareChannel] = false;
  EXPECT_EQ(Value(OpenExportFile()[0]), "Not available");
  Click(0);
  ASSERT_EQ(manager->getCurrentScreenID(), 261);
  const Strings rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The choice page leaves the mark of USB storage empty although page 260 has just called it "Not
  // available". Only the file server is marked here.
  EXPECT_EQ(rows[0], "0|USB storage||true|0");
  EXPECT_EQ(rows[1], "1|File server|Not available|false|0");
  // A device change rebuilds the marks.
  doubles.settings.channelExists[kShareChannel] = true;
  Event(kDevicesChanged);
  EXPECT_EQ(Calls("destroyItems").size(), 1u);
  // The same container records both builds: two rows when the page was first built and two more
  // after the event.
  EXPECT_EQ(Created(), 4u);
}

TEST_F(ExportFilePages, AStoredStorageOrFileTypeOutOfRangeLogsAndBuildsAPartialList) {
  struct Row {
    const char* what;
    int at;
    uint8_t value;
    const char* line;
    size_t rows;
  };
  // The list stops at the value that cannot be read. A wrong storage fails before the first row,
  // so no row is made; a wrong file type fails after the storage row, so one remains.
  const Row rows[] = {
      {"storage 2", 8, 2, "Get publish export storage error.", 0},
      {"file type 4", 12, 4, "Get publish exportfile type error.", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Bytes print(24, 0);
    print[0] = 1;
    print[static_cast<size_t>(row.at)] = row.value;
    AnswerRecords(print);
    Strings shown;
    const std::string log = BusinessTest::Captured([&] { shown = OpenExportFile(); });
    EXPECT_NE(log.find(row.line), std::string::npos) << log;
    EXPECT_EQ(shown.size(), row.rows);
    Manager()->dropParameterSnapshotArray();
    manager->showScreen(home, false);
    GuiTest::Flush();
  }
}

TEST_F(ExportFilePages, ASemicolonChosenForCsvShowsOnTheExportFilePageAndTheSelectedOneChangesNothing) {
  AnswerRecords({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1});
  OpenExportFile();
  Click(2);
  ASSERT_EQ(manager->getCurrentScreenID(), 263);
  EXPECT_EQ(Rows(), (Strings{"1|TAB|true|0", "2|,|false|0", "3|;|false|0", "4|SPACE|false|0"}));
  // Indexes on this page begin at 1, so this is the TAB already selected and not the comma in
  // second place. The semicolon is item 3.
  Click(1);
  EXPECT_FALSE(Level()->isModified());
  Click(3);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 260);
  EXPECT_EQ(Rows()[2], "2|Field delimiter|;|0");
}

// ---- The data transfer (264 to 272) ----

class TransferPages : public PublishingPages {
 protected:
  void SetUp() override {
    PublishingPages::SetUp();
    if (HasFatalFailure()) return;
    // Services and channels are all present at first, so a test takes away just the one whose loss
    // it wants to see.
    for (int service : {0, 1, 2}) doubles.settings.serviceExists[service] = true;
    doubles.settings.channelExists[kDropToCursorChannel] = true;
    doubles.settings.channelExists[kHostCommandChannel] = true;
  }
  // The transfer record as the factory leaves it (the snapshot's defaults), with changes.
  static Bytes Transfer() {
    // The first byte stays 0, so the pages open with the transfer switched off and their rows
    // greyed.
    Bytes transfer(40, 0);
    // This is the update rate. It shows as "Updates/sec.|5" once a service in continuous mode is
    // chosen.
    transfer[2] = 5;
    transfer[23] = 1;  // unit sent
    transfer[24] = 1;  // "."
    transfer[28] = 1;  // TAB
    transfer[32] = 4;  // Enter
    return transfer;
  }
  Strings OpenTransfer() {
    Go(254);
    (void)Rows();
    Click(2);
    EXPECT_EQ(manager->getCurrentScreenID(), 264);
    return Rows();
  }
  static constexpr int kDropToCursorChannel = 3;
  static constexpr int kHostCommandChannel = 4;
};

TEST_F(TransferPages, DefaultsShowTheDropToCursorRowsGreyedWithTheSwitchOff) {
  AnswerRecords({1}, Transfer());
  const std::string in = std::to_string(kIN);
  // The numbers at the front are indexes for clicks and updates, not places in the list: they jump
  // from 1 to 4, and the second title repeats 6.
  EXPECT_EQ(
      OpenTransfer(),
      (Strings{"0|Transfer to|Drop to cursor|" + in, "1|Type of data|||1", "4|Sample ID|Inactive|false|" + in,
               "5|Description ID 1|Inactive|false|" + in, "6|Description ID 2|Inactive|false|" + in,
               "7|Description ID 3|Inactive|false|" + in, "8|Date|Inactive|false|" + in, "9|Time|Inactive|false|" + in,
               // The title comes after "Description ID 2": updates by 6 reach that row.
               "6|Field configuration|||1", "10|Weight status|Inactive|false|" + in,
               "11|Sign|Only negative values|" + in, "12|Decimal delimiter|.|" + in,
               "13|Net indicator|Inactive|false|" + in, "14|Unit|Active|true|" + in, "15|Field delimiter|TAB|" + in,
               "16|End of line character|Enter|" + in}));
  EXPECT_FALSE(data->GetContentOnoffChanged());
  doubles.settings.serviceExists[0] = false;
  EXPECT_EQ(Value(Rows()[0]), "Not available");
}

TEST_F(TransferPages, TheKvelServiceInContinuousModeAddsTheRateAndTheFormat) {
  AnswerRecords({1}, Transfer());
  OpenTransfer();
  Click(0);
  ASSERT_EQ(manager->getCurrentScreenID(), 265);
  Click(1);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 264);
  // Changing the target replaces the whole list. The data fields of drop to cursor are gone, and
  // with single weights just the output mode remains below the target.
  EXPECT_EQ(Rows(), (Strings{"0|Transfer to|QZ-KVEL service|3", "1|Output mode|Single weights|3"}));
  Click(1);
  ASSERT_EQ(manager->getCurrentScreenID(), 270);
  Click(1);
  Press(kConfirm);
  ASSERT_EQ(manager->getCurrentScreenID(), 264);
  // The rate comes from the record prepared at the start. It was there all along and only becomes
  // visible in continuous mode.
  EXPECT_EQ(Rows(), (Strings{"0|Transfer to|QZ-KVEL service|3", "1|Output mode|Continuous|3", "2|Updates/sec.|5|3",
                             "3|Format|QZ-KVEL|3"}));
  // Trovanelle leaves only the first row.
  Click(0);
  Click(2);
  Press(kConfirm);
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(TransferPages, ALostDropToCursorChannelReturnsToTheTopLevelWithoutTheUnconfirmedLevels) {
  AnswerRecords({1}, Transfer());
  OpenTransfer();
  Click(4);  // Sample ID on, level 2
  Click(12);
  // Three snapshot levels are open now: page 254 holds the first, the transfer page the second
  // with Sample ID switched on, and this page the third.
  ASSERT_EQ(manager->getCurrentScreenID(), 267);
  (void)Rows();
  Click(0);  // "," on level 3
  // The channel still exists at this moment, so the event must not throw the user out of the page.
  Event(kServicesChanged);
  EXPECT_EQ(manager->getCurrentScreenID(), 267) << "event 86 alone returns";
  doubles.settings.channelExists[kDropToCursorChannel] = false;
  Event(kDevicesChanged);
  ASSERT_EQ(manager->getCurrentScreenID(), 254);
  // Both levels above the first are dropped together with their edits.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  // It starts as true, the value of the dropped edit, so the false expected below has to come from
  // the snapshot of the top level.
  bool sample = true;
  Level()->getIsEnableSampleID(sample);
  EXPECT_FALSE(sample);
  BalanceBusiness::BAL_PublishDecimalDelimiterType_E decimal{};
  Level()->getDecimalDelimiterType(decimal);
  // This is the "." from the record; the comma chosen on level 3 has not come through.
  EXPECT_EQ(static_cast<int>(decimal), 1);
  EXPECT_FALSE(Level()->isModified());
}

TEST_F(TransferPages, AStoredRateOutsideTheOffersSelectsNoRadioWhileTheTransferPageShowsIt) {
  Bytes transfer = Transfer();
  transfer[1] = 1;
  // The choice page offers 1, 2 and 5. A stored 3 is shown as it is on the transfer page, but no
  // radio button is selected for it and it is not corrected.
  transfer[2] = 3;
  transfer[8] = 1;   // KVEL
  transfer[36] = 1;  // continuous
  AnswerRecords({1}, transfer);
  EXPECT_EQ(Value(OpenTransfer()[2]), "3");
  Click(2);
  ASSERT_EQ(manager->getCurrentScreenID(), 271);
  EXPECT_EQ(Rows(), (Strings{"0|1|false|0", "1|2|false|0", "2|5|false|0"}));
  Click(7);  // nothing there
  // Neither opening the page with an unknown rate nor clicking an index without a row may count as
  // an edit.
  EXPECT_FALSE(Level()->isModified());
}

TEST_F(TransferPages, SampleIdTickedTwiceStaysModifiedAndTheSwitchGreysEveryRowAtOnce) {
  AnswerRecords({1}, Transfer());
  OpenTransfer();
  Click(4);
  Click(4);
  EXPECT_EQ(Calls("updateValueText"), (Strings{"4|Active", "4|Inactive"}));
  // As with the printout switch on page 254, returning to the old value does not take the modified
  // mark back.
  EXPECT_TRUE(Level()->isModified());
  EXPECT_EQ(data->GetActionBarTopTypeChanged(), GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  Screen()->contentTitleOnOffSwitch(true);
  GuiTest::Flush();
  // A single call sets the whole list to 0, the active state, when the transfer is switched on.
  // The export file page makes one call per row instead.
  EXPECT_EQ(Calls("updateAllItemStatus"), Strings{"0"});
  // It starts as false, so the true below shows that the switch reached the snapshot. Nothing has
  // been confirmed at this point.
  bool on = false;
  Level()->getIsTransferData(on);
  EXPECT_TRUE(on);
}

}  // namespace
}  // namespace SnapshotTest
