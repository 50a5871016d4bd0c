// Every screen's default reaction to the balance events, row by row of its table:
// the notification list's handlers, the catalogue messages, the icons, the access
// interfaces' calls and the pages shown, against the recording doubles; then the
// publishing problems by error code, power saving, the USB device removed, the key
// mode and the reactions delayed on the presenter.

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "NotificationFixture.h"
#include "SnapshotFake.h"
#include "balance/publish/PUB_BaseProxy.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessageCatalogue.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"

namespace {

using GuiTest::Strings;
using HMI::SCR_NotificationDataHandler_C;
using Icons = QList<int>;
using Event = BalanceInterface::BalanceEvent_E;

// A screen that keeps the default and tells when it is asked to update itself.
class Screen : public HMI::SCR_BasePresenter_C {
 public:
  using SCR_BasePresenter_C::SCR_BasePresenter_C;
  void initializeData() override {}
  void setupScreen() override {}
  // Recording the call here lets the table expect kUpdate, for example after events 30 and 640,
  // although this screen has nothing to update.
  int updateSystemStateWhenVisible() override {
    BalanceBusiness::SYS_CallRecorder::Record("updateSystemStateWhenVisible");
    return 0;
  }
};

SCR_NotificationDataHandler_C* List() { return SCR_NotificationDataHandler_C::Instance(); }

// The shared lists back to their markers and these icons.
void SetIcons(const Icons& icons) {
  // The lists belong to a singleton and outlive a row, so icons are first removed one by one and
  // then the wanted ones added. A newly saved icon goes ahead of the earlier ones: after {0, 1, 2}
  // are saved here and event 41 has removed 0, the row expects {2, 1}.
  List()->clearSchedulerList();
  for (const int icon : List()->getNotificationIconList()) List()->saveNotificationIconType(icon, false);
  for (const int icon : icons) List()->saveNotificationIconType(icon, true);
}

// The icons besides the markers, in list order.
Icons Shown() {
  // The filter goes by value, so an expectation can't contain 30, 60 or 120. The 30 in
  // "handleSchedulerOK 30" is a call argument and not an icon.
  Icons shown;
  for (const int icon : List()->getNotificationIconList())
    if (icon != 30 && icon != 60 && icon != 120) shown << icon;
  return shown;
}

// A publishing channel that holds an error until cleared.
class FailingChannel : public BalanceBusiness::PUB_BaseProxy_C {
 public:
  // The type is fixed for the channel's life, and the factories in the tests below compare against
  // it to decide which request gets this channel. The channel counts as valid but refuses to
  // publish, so its error code is what a reaction can find in it.
  explicit FailingChannel(PlatformCore::QZ_DEVICE_LogicalType_E type) : m_type(type) {}
  void On_NVDataChange(uint16_t) override {}
  PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override { return m_type; }
  void EmptyQueue() override {}
  void On_ProxyCreated(int, PlatformCore::QZ_DEVICE_Type_E) override {}
  void On_ProxyConnected() override {}
  void On_ProxyDestroyed() override {}
  bool CanPublish() override { return false; }
  bool IsPublishing() override { return false; }
  bool IsValidProxy() override { return true; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override { return error.load(); }
  // Resets the stored error and reports success. A test that wants the error back has to store it
  // again.
  bool CleanErrorCode() override {
    error.store(PlatformCore::QZ_PUBLISH_ERROR_NONE);
    return true;
  }
  bool PublishData(BalanceBusiness::PUB_PublishType_E, const BalanceBusiness::PUB_FormatUnion&,
                   BalanceBusiness::PUB_RecordOwner) override {
    return false;
  }
  void UpdateBehavior() override {}
  // Public so that a test can set the code directly between events, without publishing anything.
  std::atomic<PlatformCore::QZ_Publish_ErrorCode_E> error{PlatformCore::QZ_PUBLISH_ERROR_NONE};

 private:
  PlatformCore::QZ_DEVICE_LogicalType_E m_type;
};

// Collects balance events in the order of their arrival. It is subscribed by reference, so it has
// to be unsubscribed before it goes out of scope.
class EventLog : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    // The lock covers the vector against a callback that arrives on another thread while the test
    // reads it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E) override {}
  // Returns a copy made under the lock, so the caller can walk through it while further events
  // come in. Two calls give two separate vectors, and their iterators must not be mixed.
  std::vector<uint32_t> Events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_events;
};

class BalanceEvents : public GuiTest::NotificationFixture {
 public:
  // The base fixture comes first because the icons, settings and call log used here belong to it.
  // A fatal assertion in the base returns only from the base's SetUp, so it is checked again
  // before going on. The log is cleared last, since SetIcons may have left calls in it.
  void SetUp() override {
    NotificationFixture::SetUp();
    if (HasFatalFailure()) return;
    doubles.settings.recordContinuousMode = true;
    SetIcons({});
    calls.Clear();
  }
  // The notification list and the maintenance handler are singletons, so icons and update states
  // set by one test would still be there for the next. They are put back before the base fixture
  // is taken down.
  void TearDown() override {
    SetIcons({});
    HMI::SCR_MaintenanceDataHandler::Instance()->set_systemUpdateState(0);
    HMI::SCR_MaintenanceDataHandler::Instance()->set_subSysUpdateState(0);
    NotificationFixture::TearDown();
  }
  // A message of that serial and publishing channel on the middle level.
  void ShowMessage(int serial, int32_t logicalType = 0) {
    HMI::MsgScreenActionBarInfo_ST bar{};
    HMI::MsgScreenActionInfo_ST info{};
    info.msgScreenSerialNumber = serial;
    info.publishLogicalType = logicalType;
    messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
    messages->show(HMI::kMsgLevelMiddle);
  }
  // What the reactions did, without the light and the beeps of icon changes.
  Strings Reactions() {
    // Matching is by the start of the recorded text, which is why RetryTriggerPublishProblemEvent
    // is listed beside TriggerPublishProblemEvent. A call that fits none of these prefixes is
    // dropped without notice, so a new kind of reaction needs its prefix here before a row can
    // expect it.
    Strings found = calls.StartingWithAny(
        {"SCR_NotificationDataHandler_C::", "SCR_MessagePresenter_C::", "updateSystemStateWhenVisible",
         "resetPowerSaveMode", "enterPowerSaveMode", "EnableAuto", "EnableTiming", "SetTriggerPause",
         "setContinusModeStart", "RetryTriggerPublishProblemEvent", "TriggerPublishProblemEvent", "initializeData",
         "SCR_ActivityAreaDataHandler_C::UpdateAllApps", "SCR_SleepModePresenter_C::"});
    // Reading also empties the log, so a second call in a row returns nothing from before the
    // first.
    calls.Clear();
    return found;
  }
};

// Calls are recorded as class, method and then the arguments after spaces.
// Notified("handleTestWeightOK 500") therefore stands for
// "SCR_NotificationDataHandler_C::handleTestWeightOK 500", and a changed argument fails the
// comparison like a changed method.
constexpr const char* N = "SCR_NotificationDataHandler_C::";
constexpr const char* M = "SCR_MessagePresenter_C::";
std::string Notified(const std::string& call) { return N + call; }
std::string Raised(const std::string& call) { return M + call; }
const std::string kUpdate = "updateSystemStateWhenVisible";

TEST_F(BalanceEvents, EveryRowOfTheTable) {
  struct Row {
    const char* name;
    Event event;
    // The complete list in call order. An empty list demands that no listed call was made; it
    // doesn't skip the check.
    Strings reactions;
    Icons before{};
    // Unset and empty differ. {} leaves it unset and means that the icons stay as in before, while
    // Icons{} means that none may be left. An unchanged row with several icons has to spell out
    // the result, because the list returns them newest first and a comparison with before would
    // fail.
    std::optional<Icons> after{};
    // Used twice: as the page shown by the screen manager and as the page the presenter under test
    // is built with.
    int page{57};
    // Before the event; and a check after it, with its reactions taken.
    std::function<void(BalanceEvents&)> setup{};
    std::function<void(BalanceEvents&)> check{};
  };
  // Builds a setup step that writes the two-byte item 60123. Its first byte decides about event
  // 31: with 1 the row expects handleLevelingOutOfCircle and icon 8, with 0 just the update of the
  // screen.
  auto levelRecord = [](uint8_t first) {
    return [first](BalanceEvents& t) { t.doubles.settings.items[60123] = {first, 0}; };
  };
  // Builds a setup step that brings up a message before the event. The channel stays 0 where a row
  // doesn't depend on it.
  auto message = [](int serial, int32_t type = 0) {
    return [serial, type](BalanceEvents& t) { t.ShowMessage(serial, type); };
  };
  // The two checks below tell whether the reaction closed the message that the setup put up. They
  // run before the loop hides all messages itself.
  auto hidden = [](BalanceEvents& t) { EXPECT_FALSE(t.messages->isVisible()); };
  auto stays = [](BalanceEvents& t) { EXPECT_TRUE(t.messages->isVisible()); };
  // Fields are given by position and the ones left out at the end take their defaults, so a row
  // that needs another page or a setup fills the icons before it with {}. Where the same event
  // stands in several rows, they differ in one condition such as page, message serial or channel,
  // and that condition decides the result.
  const Row rows[] = {
      {"30 level", 30, {Notified("handleLevelingInCircle"), kUpdate}},
      {"31 out of level with the warning on",
       31,
       {Notified("handleLevelingOutOfCircle"), kUpdate},
       {},
       Icons{8},
       57,
       levelRecord(1)},
      {"31 out of level with the warning off", 31, {kUpdate}, {}, {}, 57, levelRecord(0)},
      {"31 out of level, the record unreadable",
       31,
       {kUpdate},
       {},
       {},
       57,
       [](BalanceEvents& t) {
         // The stored value would switch the warning on. Since the read is refused, the expected
         // result without warning and icon can come only from the failed read and not from the
         // value.
         t.doubles.settings.items[60123] = {1, 0};
         t.doubles.settings.refusedReads.insert(60123);
       }},
      {"34 service reminder", 34, {}, {}, Icons{61}},
      {"35 service reminder", 35, {}, {}, Icons{62}},
      {"36 service reminder cleared", 36, {}, {61, 62}, Icons{62}},
      {"37 service reminder cleared", 37, {}, {61, 62}, Icons{61}},
      {"38 sensitivity failed", 38, {}, {}, Icons{0}},
      {"39 eccentricity failed", 39, {}, {}, Icons{2}},
      {"40 repeatability failed", 40, {}, {}, Icons{1}},
      {"41 sensitivity passed", 41, {}, {0, 1, 2}, Icons{2, 1}},
      {"42 eccentricity passed", 42, {}, {0, 1, 2}, Icons{1, 0}},
      {"43 repeatability passed", 43, {}, {0, 1, 2}, Icons{2, 0}},
      {"44", 44, {Notified("handleSchedulerReminder 63")}, {}, Icons{63}},
      {"45", 45, {Notified("handleSchedulerDue 31")}, {}, Icons{31}},
      {"46", 46, {Notified("handleSchedulerOK 29")}, {31, 63}, Icons{}},
      {"47", 47, {Notified("handleSchedulerReminder 64")}, {}, Icons{64}},
      {"48", 48, {Notified("handleSchedulerDue 32")}, {}, Icons{32}},
      {"49", 49, {Notified("handleSchedulerOK 30")}, {32}, Icons{}},
      {"50", 50, {Notified("handleSchedulerReminder 65")}, {}, Icons{65}},
      {"51", 51, {Notified("handleSchedulerDue 33")}, {}, Icons{33}},
      {"52", 52, {Notified("handleSchedulerOK 31")}, {33, 65}, Icons{}},
      {"53", 53, {Notified("handleWeighingProfileReminder 66")}, {}, Icons{66}},
      {"54", 54, {Notified("handleWeighingProfileDue 37")}, {}, Icons{37}},
      {"55", 55, {Notified("handleWeighingProfileOK 66")}, {66, 37}, Icons{}},
      {"56", 56, {Notified("handleWeighingProfileReminder 67")}, {}, Icons{67}},
      {"57", 57, {Notified("handleWeighingProfileDue 38")}, {}, Icons{38}},
      {"58", 58, {Notified("handleWeighingProfileOK 67")}, {67}, Icons{}},
      {"59", 59, {Notified("handleWeighingProfileReminder 68")}, {}, Icons{68}},
      {"60", 60, {Notified("handleWeighingProfileDue 39")}, {}, Icons{39}},
      {"61", 61, {Notified("handleWeighingProfileOK 68")}, {68}, Icons{}},
      {"68", 68, {Notified("handleLevelingReminderOff")}, {8}, Icons{}},
      {"70", 70, {Raised("showPlugAlreadyDeviceMessageScreen 1")}},
      {"71", 71, {Raised("showPlugAlreadyDeviceMessageScreen 2")}},
      {"72", 72, {Raised("showPlugAlreadyDeviceMessageScreen 3")}},
      {"73", 73, {Raised("showPlugAlreadyDeviceMessageScreen 5")}},
      {"74", 74, {Raised("showDeviceNotRecognizedMessageScreen")}},
      {"77 on a work page over the printer problem",
       77,
       {"TriggerPublishProblemEvent"},
       {},
       {},
       24,
       message(127),
       hidden},
      {"78 on the publish indicator over the printer problem",
       78,
       {"TriggerPublishProblemEvent"},
       {},
       {},
       500,
       message(127),
       hidden},
      {"77 on a setting page over the printer problem", 77, {}, {}, {}, 57, message(127), hidden},
      {"77 over another message", 77, {}, {}, {}, 24, message(128), stays},
      {"77 without a message", 77, {}},
      {"79", 79, {Raised("showPublishProblemPrintSpecificGenericProblem")}},
      {"81 on a work page without a message", 81, {"setContinusModeStart 1"}, {}, {}, 24},
      {"88 over the retry message",
       88,
       {"setContinusModeStart 0", "RetryTriggerPublishProblemEvent 5", "TriggerPublishProblemEvent"},
       {},
       {},
       57,
       message(128, 5),
       hidden},
      {"142 over the file-server retry",
       142,
       {"setContinusModeStart 0", "RetryTriggerPublishProblemEvent 6", "TriggerPublishProblemEvent"},
       {},
       {},
       57,
       message(220, 6),
       hidden},
      {"142 over the file-server retry on a maintenance page",
       142,
       {"setContinusModeStart 0"},
       {},
       {},
       370,
       message(220, 6),
       stays},
      {"81 over the printer problem",
       81,
       {"setContinusModeStart 0", "TriggerPublishProblemEvent"},
       {},
       {},
       57,
       message(127),
       hidden},
      {"81 over another message", 81, {"setContinusModeStart 0"}, {}, {}, 57, message(99), stays},
      {"83 with the Bluetooth printer over the printer problem",
       83,
       {"TriggerPublishProblemEvent"},
       {},
       {},
       24,
       [](BalanceEvents& t) {
         // Fresh links have their defaults, and the Bluetooth printer is then the one difference
         // from the next row, where the same message stays up.
         t.doubles.devices.links = GuiTest::DeviceLinks{};
         t.doubles.devices.links->bluetoothPrinter = true;
         t.ShowMessage(127);
       },
       hidden},
      {"83 without it",
       83,
       {},
       {},
       {},
       24,
       [](BalanceEvents& t) {
         t.doubles.devices.links = GuiTest::DeviceLinks{};
         t.ShowMessage(127);
       },
       stays},
      {"89 over the stick message with a stick",
       89,
       {"RetryTriggerPublishProblemEvent 2", "TriggerPublishProblemEvent"},
       {},
       {},
       57,
       [](BalanceEvents& t) {
         // With the stick present, message 139 is closed and its channel 2 is retried.
         t.doubles.balance.script.memoryStick = true;
         t.ShowMessage(139, 2);
       },
       hidden},
      {"89 over the USB problem of the stick",
       89,
       {"RetryTriggerPublishProblemEvent 2", "TriggerPublishProblemEvent"},
       {},
       {},
       57,
       [](BalanceEvents& t) {
         // Message 126 isn't tied to the stick by its serial, so here the channel decides: with 2
         // it is closed and retried, with 5 in the next row it stays and nothing is triggered.
         t.doubles.balance.script.memoryStick = true;
         t.ShowMessage(126, 2);
       },
       hidden},
      {"89 over the USB problem of another channel",
       89,
       {},
       {},
       {},
       57,
       [](BalanceEvents& t) {
         t.doubles.balance.script.memoryStick = true;
         t.ShowMessage(126, 5);
       },
       stays},
      {"89 over the stick message without a stick", 89, {}, {}, {}, 57, message(125, 2), stays},
      {"89 over the insert-stick request", 89, {}, {}, {}, 57, message(165), hidden},
      {"89 without a message", 89, {}},
      {"101", 101, {Raised("showPublishExportProblemWriteProtected 0 57")}},
      {"104", 104, {Raised("showPublishProblemExportSpecificNotEnoughFreeMemory")}},
      {"104 on a maintenance page", 104, {}, {}, {}, 370},
      {"105", 105, {Raised("showFileServerVerifyProblemMessageScreen 6")}},
      {"106", 106, {Raised("showFileServerVerifyProblemMessageScreen 6")}},
      {"107", 107, {Raised("showFileServerVerifyProblemMessageScreen 6")}},
      {"111", 111, {}, {14}, Icons{13}},
      {"112", 112, {}, {13, 14, 15, 16}, Icons{16}},
      {"113", 113, {Notified("handleAutomaticAdjustmentDue 40")}, {}, Icons{40}},
      {"114 on a setting page", 114, {Raised("showAutomaticInternalCalIsProcessing")}},
      {"115", 115, {}, {40, 13}, Icons{13}},
      {"116", 116, {}, {40, 13, 14, 15}, Icons{15}},
      {"117", 117, {}, {40}, Icons{40}},
      {"118", 118, {}, {16, 13}, Icons{15}},
      {"119", 119, {}, {13}, Icons{14}},
      {"120", 120, {}, {13, 14, 15}, Icons{}},
      {"121", 121, {Raised("showLevelingAdjustmentCannotStartWarning")}},
      {"126 to Portuguese",
       126,
       {"SCR_ActivityAreaDataHandler_C::UpdateAllApps"},
       {},
       {},
       57,
       [](BalanceEvents& t) {
         // The record has sixteen bytes, of which number 12 holds the language. The flag starts as
         // false, so the true expected afterwards has to come from handling the event.
         std::vector<uint8_t> settings(16, 0);
         settings[12] = 19;
         t.doubles.settings.items[60023] = settings;
         HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isPortugalBrazilIcon(false);
       },
       [](BalanceEvents&) { EXPECT_TRUE(HMI::SCR_WorkScreenDataHandler_C::Instance()->isPortugalBrazilIcon()); }},
      {"126 with the balance settings unreadable keeps the language",
       126,
       {},
       {},
       {},
       57,
       [](BalanceEvents& t) {
         // The same record as in the row before, but its read is refused. The flag has to stay
         // false and the apps must not be updated, which shows that a failed read doesn't count as
         // a change of language.
         std::vector<uint8_t> settings(16, 0);
         settings[12] = 19;
         t.doubles.settings.items[60023] = settings;
         t.doubles.settings.refusedReads.insert(60023);
         HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isPortugalBrazilIcon(false);
       },
       [](BalanceEvents&) { EXPECT_FALSE(HMI::SCR_WorkScreenDataHandler_C::Instance()->isPortugalBrazilIcon()); }},
      {"127 the clock",
       127,
       {},
       {},
       {},
       57,
       [](BalanceEvents&) { List()->set_dateTime(QString()); },
       [](BalanceEvents&) { EXPECT_FALSE(List()->dateTime().isEmpty()); }},
      {"134 without a publishing error", 134, {}},
      {"135", 135, {}, {122}, Icons{121}},
      {"136", 136, {}, {121}, Icons{}},
      {"137", 137, {}, {124}, Icons{123}},
      {"138", 138, {}, {123}, Icons{124}},
      {"139", 139, {}, {126}, Icons{125}},
      {"140", 140, {}, {125}, Icons{126}},
      {"141", 141, {}, {125, 126}, Icons{}},
      {"500", 500, {Notified("handleTestWeightOK 500")}, {69}, Icons{}},
      {"509", 509, {Notified("handleTestWeightOK 509")}, {78}, Icons{}},
      {"510", 510, {}},
      {"599", 599, {}},
      {"600", 600, {Notified("handleTestWeightReminder 600")}, {}, Icons{69}},
      {"609", 609, {Notified("handleTestWeightReminder 609")}, {}, Icons{78}},
      {"614 blocked manually",
       614,
       {},
       {},
       Icons{16},
       57,
       [](BalanceEvents& t) {
         // A 1 in byte 4 of item 50224 is enough for event 614 to add icon 16; the other seven
         // bytes stay 0.
         std::vector<uint8_t> block(8, 0);
         block[4] = 1;
         t.doubles.settings.items[50224] = block;
       }},
      {"638", 638, {Notified("handleUserLogin")}},
      {"639", 639, {Notified("handleUserLogout")}},
      {"640", 640, {Notified("handleGeneralError 0"), kUpdate}},
      {"641", 641, {Notified("handleGeneralError 1"), kUpdate}},
      {"644", 644, {Notified("handleLevelingHardwareOK 0"), kUpdate}, {79}, Icons{8}},
      {"645", 645, {Notified("handleLevelingHardwareStatusInfo"), kUpdate}, {8}, Icons{79}},
      {"646", 646, {Notified("handleLevelingHardwareWarning"), kUpdate}, {7}, Icons{6}},
      {"647", 647, {Notified("handleLevelingHardwareError"), kUpdate}, {6}, Icons{7}},
      {"648", 648, {}, {}, Icons{41}},
      {"649", 649, {}, {41}, Icons{}},
      {"657", 657, {Raised("showProductionSoftwareUpdateProcessing")}},
      {"662", 662, {Raised("showCheckStartPowerSavingModeScreen")}},
      {"663 closes the question first",
       663,
       {Raised("showCheckStartPowerSavingModeFailedConfirmScreen")},
       {},
       {},
       57,
       [](BalanceEvents& t) { t.ShowMessage(99); },
       [](BalanceEvents& t) {
         // Message 99 was up before, so finding the serial of the new message shows that it took
         // the other's place. The serial is looked up by name in the catalogue and follows it if
         // the number changes there.
         EXPECT_EQ(t.messages->getMsgScreenSerialNumber(),
                   HMI::FindMessageRow("showCheckStartPowerSavingModeFailedConfirmScreen")->serial);
       }},
      {"33 is no reaction's", 33, {}, {61}, Icons{61}},
      {"999 is no reaction's", 999, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Settings, device links and refused reads of the row before are dropped. The two recording
    // switches are set after this, so that the reset can't undo them; without them the expected
    // calls could be absent from the log.
    doubles.Reset();
    doubles.balance.script.recordNotifications = true;
    doubles.settings.recordContinuousMode = true;
    // The page comes before the icons and the setup, so that a message from the setup lies over
    // the page of the row and is not affected by the change of page.
    Show(row.page);
    SetIcons(row.before);
    if (row.setup) row.setup(*this);
    Screen screen(row.page);
    // Showing the page, setting icons, the setup and building the screen may all record calls.
    // Clearing right before the event leaves just what the event caused.
    calls.Clear();
    screen.handleBalanceEvent(row.event);
    EXPECT_EQ(Reactions(), row.reactions);
    // For event 31 with the warning off, after is unset and the empty before is compared; for
    // event 120 the set but empty Icons{} is compared although three icons were there.
    EXPECT_EQ(Shown(), row.after.value_or(row.before));
    if (row.check) row.check(*this);
    // Hiding the messages and flushing what is still pending keeps one row's leftovers out of the
    // next.
    messages->hideAll();
    GuiTest::Flush();
  }
}

TEST_F(BalanceEvents, ProductionAndServiceModesChangeNothing) {
  for (const uint32_t mode : {1u, 2u}) {
    // Several of these events do react in the table above: 45 adds icon 31, 74 raises a message
    // and 641 calls handleGeneralError. Their silence here is therefore the effect of the mode.
    for (const Event event : {34u, 45u, 74u, 126u, 614u, 641u, 654u, 658u}) {
      SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(event));
      doubles.settings.operatingMode = mode;
      // One icon is present from the start, so the check notices an icon taken away as well as one
      // added.
      SetIcons({61});
      // Page 370 is one that event 658 leaves for 362 when the stick is the storage, so the page
      // doesn't by itself explain why nothing happens.
      Screen screen(370);
      calls.Clear();
      screen.handleBalanceEvent(event);
      EXPECT_EQ(Reactions(), Strings{});
      EXPECT_EQ(Shown(), Icons{61});
    }
  }
}

TEST_F(BalanceEvents, APublishingProblemByItsErrorCode) {
  using BalanceBusiness::PUB_PublishManage_C;
  auto channel = std::make_shared<FailingChannel>(PlatformCore::QZ_DEVICE_LogicalType_E(2));
  // Requests for other types get a null pointer, so the error comes from one channel alone. The
  // lambda holds a shared pointer and keeps the channel alive until the factory is replaced at the
  // end of the test. It is installed before Init, so that Init already finds it.
  PUB_PublishManage_C::SetProxyFactory([channel](PlatformCore::QZ_DEVICE_LogicalType_E type) {
    return type == channel->GetLogicType() ? PUB_PublishManage_C::ProxyPtr(channel) : nullptr;
  });
  PUB_PublishManage_C::Instance()->Init();
  // The page matters for two codes. For 3 it is passed on as the last argument, giving "0 24" here
  // where event 101 gives "0 57" in the table. Code 5 raises its message on page 57 but nothing on
  // the maintenance page 370.
  const struct {
    int code;
    int page;
    Strings raised;
  } cases[] = {
      {1, 57, {Raised("showPublishProblemPrintSpecificGenericProblem")}},
      {2, 57, {Raised("showPublishProblemExportSpecificGenericProblem 0 2")}},
      {3, 24, {Raised("showPublishExportProblemWriteProtected 0 24")}},
      {4, 57, {}},
      {5, 57, {Raised("showPublishProblemExportSpecificNotEnoughFreeMemory")}},
      {5, 370, {}},
      {6, 57, {Raised("showPublishProblemTransferSpecificGenericProblem 5 3")}},
      {7, 57, {Raised("showPublishProblemTransferSpecificGenericProblem 3 4")}},
      {8, 57, {Raised("showPublishProblemExportSpecificGenericProblem 1 5")}},
      {9, 57, {Raised("showPublishProblemTransferSpecificGenericProblem 4 6")}},
      {10, 57, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The one channel serves all cases, so its code is overwritten before each event.
    channel->error.store(static_cast<PlatformCore::QZ_Publish_ErrorCode_E>(c.code));
    Screen screen(c.page);
    calls.Clear();
    screen.handleBalanceEvent(134);
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::show"), c.raised);
    messages->hideAll();
  }
  // The manager is shared with other tests: it is released first, and then the empty factory takes
  // the place of the one that holds the channel.
  PUB_PublishManage_C::Instance()->Release();
  PUB_PublishManage_C::SetProxyFactory({});
}

TEST_F(BalanceEvents, TheStickStillCheckedAsksAgainAMomentLaterOnlyOverTheDynamicResult) {
  using BalanceBusiness::PUB_PublishManage_C;
  auto channel = std::make_shared<FailingChannel>(PlatformCore::QZ_DEVICE_LogicalType_E(2));
  // The error stays set for the whole test. The difference between the pages therefore comes from
  // the page and not from a changed code.
  channel->error.store(PlatformCore::QZ_PUBLISH_ERROR_USB_CHECKING);
  PUB_PublishManage_C::SetProxyFactory([channel](PlatformCore::QZ_DEVICE_LogicalType_E type) {
    return type == channel->GetLogicType() ? PUB_PublishManage_C::ProxyPtr(channel) : nullptr;
  });
  PUB_PublishManage_C::Instance()->Init();
  EventLog events;
  auto* subscriptions = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSubscriptionsIface();
  ASSERT_TRUE(subscriptions->SubscribeForBalanceEvent(events));
  for (const int page : {57, 32}) {
    SCOPED_TRACE(page);
    Show(page);
    Screen screen(page);
    // The log goes on growing over both pages, so each pass compares against its own starting
    // count.
    const size_t before = events.Events().size();
    screen.handleBalanceEvent(134);
    EXPECT_EQ(events.Events().size(), before);  // not at once
    // On page 32 the wait ends with the first new event, or fails after five seconds. On page 57
    // there is nothing to wait for, so a fixed time passes in which a wrong repeat could show up.
    // Both waits keep the event loop running, which delayed reactions need.
    if (page == 32)
      EXPECT_TRUE(QTest::qWaitFor([&] { return events.Events().size() > before; }, 5000));
    else
      QTest::qWait(400);
    // One copy is taken because the range below needs both its iterators from the same vector.
    const std::vector<uint32_t> all = events.Events();
    // Cuts off what earlier passes logged: with 3 events before and 4 now, just the last one is
    // compared. Comparing the whole rest also catches a second repeat or a different event.
    const std::vector<uint32_t> raised(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(raised, page == 32 ? std::vector<uint32_t>{134} : std::vector<uint32_t>{});
  }
  // The log is a local object, so the subscription has to end before the test returns.
  EXPECT_TRUE(subscriptions->UnsubscribeForBalanceEvent(events));
  PUB_PublishManage_C::Instance()->Release();
  PUB_PublishManage_C::SetProxyFactory({});
}

TEST_F(BalanceEvents, PublishingIndicatorsFollowAMomentLaterAndNeverAfterTheirScreenIsGone) {
  auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // A known starting value; if the indicator were already on, the wait after 132 would succeed at
  // once and prove nothing.
  data->setPublishStatus(false);
  // Held by pointer so that the test can delete the screen while a reaction is still pending.
  auto screen = std::make_unique<Screen>(24);
  screen->handleBalanceEvent(132);
  EXPECT_FALSE(data->isPublishStatusStarted());  // not at once
  EXPECT_TRUE(QTest::qWaitFor([&] { return data->isPublishStatusStarted(); }, 5000));
  screen->handleBalanceEvent(133);
  // Switching off is delayed like switching on, so directly after 133 the old value still holds.
  EXPECT_TRUE(data->isPublishStatusStarted());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !data->isPublishStatusStarted(); }, 5000));
  // The screen deleted before the moment has passed: nothing follows.
  QSignalSpy changes(data, &HMI::SCR_RegularScreenDataHandler_C::publishStatusChanged);
  // The spy was created when the indicator was already off again, so it counts from zero for this
  // part.
  screen->handleBalanceEvent(132);
  screen.reset();
  QTest::qWait(600);
  // Counting signals catches an indicator that goes on and off again within the wait, which the
  // final value alone would not show.
  EXPECT_EQ(changes.count(), 0);
  EXPECT_FALSE(data->isPublishStatusStarted());
}

TEST_F(BalanceEvents, ThePowerSavingTimerStartsPowerSavingOnlyWhenNothingHoldsItBack) {
  // Each case changes one or two conditions against "working". There are three kinds of outcome:
  // power saving starts, the timer is reset, or a message explains the refusal. Under message 61
  // none of these happens, hence its empty list. A serial of 0 means that no message is put up.
  const struct {
    const char* name;
    int page;
    int updateState;
    int state;
    int serial;
    bool modified;
    bool ongoing;
    Strings reactions;
  } cases[] = {
      {"working", 57, 0, 2, 0, false, false, {"enterPowerSaveMode"}},
      {"installing an update", 385, 1, 2, 0, false, false, {"resetPowerSaveMode"}},
      {"the update page after the installation", 385, 2, 2, 0, false, false, {"enterPowerSaveMode"}},
      {"another page during an update", 57, 1, 2, 0, false, false, {"enterPowerSaveMode"}},
      {"state 0", 57, 0, 0, 0, false, false, {"resetPowerSaveMode"}},
      {"state 1", 57, 0, 1, 0, false, false, {"resetPowerSaveMode"}},
      {"state 5", 385, 0, 5, 0, false, false, {"resetPowerSaveMode"}},
      {"under the message that keeps it off", 57, 0, 2, 61, false, false, {}},
      {"with unsaved settings", 57, 0, 2, 0, true, false, {Raised("showPowerSavingModeForbideByUnsaveDataScreen")}},
      {"with a process ongoing",
       57,
       0,
       2,
       0,
       false,
       true,
       {Raised("showPowerSavingModeForbideByOngoingProcessScreen 3")}},
  };
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  // Lives for the whole loop, so a snapshot opened in one case still has its area when the next
  // case drops it.
  GuiTest::FakeArea area;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    maintenance->set_systemUpdateState(0);
    // The state belongs to the subsystem update, while the system update stays at 0. On page 385
    // the value 1 resets the timer and 2 lets power saving start; on page 57 the value 1 doesn't
    // hold it back.
    maintenance->set_subSysUpdateState(c.updateState);
    doubles.balance.script.state = static_cast<BalanceBusiness::SYS_SystemState_E>(c.state);
    doubles.balance.script.ongoing = c.ongoing;
    // Set in all cases, but it shows just in the one with ongoing true, as the 3 at the end of its
    // message call.
    doubles.balance.script.process = static_cast<BalanceInterface::OngoingProcessType_E>(3);
    if (c.serial != 0) ShowMessage(c.serial);
    // Removes the snapshot of the case before. Otherwise the unsaved settings would still be there
    // in the following case and could bring up their message in place of the one about the
    // process.
    GuiTest::FakeArea::Manager()->dropParameterSnapshotArray();
    if (c.modified) area.OpenLevelOne(true);
    // The page isn't shown in this test; the reaction learns it from the presenter's constructor,
    // which is what separates page 385 from 57.
    Screen screen(c.page);
    calls.Clear();
    screen.handleBalanceEvent(654);
    EXPECT_EQ(Reactions(), c.reactions);
    messages->hideAll();
  }
}

TEST_F(BalanceEvents, AUsbDeviceRemovedLeavesTheStickPagesAndAsksForTheStickDuringTheProductionUpdate) {
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  const auto stick = static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(0);
  const auto share = static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(1);
  // The order is part of the expectation: page 362 is initialised first, then the automatic
  // functions are enabled and the trigger pause is lifted.
  const Strings leave{"initializeData 362", "EnableAutoLogout", "EnableAutoSleep", "EnableTimingPowerSaveMode",
                      "SetTriggerPause 0"};
  const struct {
    const char* name;
    int page;
    BalanceBusiness::CFG_ImportExportStorageType_E storage;
    int serial;
    Strings reactions;
    int pageAfter;
  } cases[] = {
      {"an export to the stick", 370, stick, 0, leave, 362},
      {"the support file to the stick", 468, stick, 0, leave, 362},
      {"the first stick page", 363, stick, 0, leave, 362},
      {"an export to the file share", 370, share, 0, {}, 370},
      {"another maintenance page", 381, stick, 0, {}, 381},
      {"the production update", 57, stick, 148, {Raised("showProductionSoftwareUpdateWaning 2")}, 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stubs for the starting page and for 362, the page the reaction may lead to. They last for
    // one case and are gone before the next one sets up its own.
    GuiTest::StubPage stubs{c.page, 362};
    Show(c.page);
    // The storage decides on page 370: with the stick the reaction leaves for 362, with the file
    // share it stays and does nothing.
    maintenance->setStorageType(c.storage);
    if (c.serial != 0) ShowMessage(c.serial);
    Screen screen(c.page);
    calls.Clear();
    screen.handleBalanceEvent(658);
    // Runs what the reaction left pending, so that the calls and the current page are read after
    // the change of page.
    GuiTest::Flush();
    // The screen manager's own calls on the way to page 362 are not the reaction's.
    EXPECT_EQ(calls.StartingWithAny(
                  {"initializeData", "EnableAuto", "EnableTiming", "SetTriggerPause", "SCR_MessagePresenter_C::show"}),
              c.reactions);
    EXPECT_EQ(manager->getCurrentScreenID(), c.pageAfter);
    if (c.serial == 148) {
      EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->MessageTextTop(),
                QString::fromUtf8("请连接USB存储设备。\nPlease connect a USB storage device."));
      // Pins the literal itself, so that a source file read in a wrong encoding is noticed. The
      // first line has eight Chinese characters of three bytes each, counting the full stop, and
      // "USB" with three, which makes 27; the line break adds 1 and the English sentence 36,
      // together 64.
      EXPECT_EQ(QString::fromUtf8("请连接USB存储设备。\nPlease connect a USB storage device.").toUtf8().size(), 64);
    }
    messages->hideAll();
  }
  // The handler outlives the test, so the storage is put back whatever the last case left in it.
  maintenance->setStorageType(stick);
}

TEST_F(BalanceEvents, TheKeyModeSignalsOnlyAChange) {
  auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // Starts enabled so that the first 612 is a real change. The spy is created after this and
  // doesn't count the setting itself.
  data->set_isKmodeEnable(true);
  QSignalSpy changes(data, &HMI::SCR_RegularScreenDataHandler_C::isKmodeEnableChanged);
  Screen screen(24);
  screen.handleBalanceEvent(612);
  EXPECT_FALSE(data->isKmodeEnable());
  // The mode is already off, so this second 612 must add no signal and the count stays at 1. The
  // 611 after it is a change again and brings it to 2.
  screen.handleBalanceEvent(612);
  EXPECT_EQ(changes.count(), 1);
  screen.handleBalanceEvent(611);
  EXPECT_TRUE(data->isKmodeEnable());
  EXPECT_EQ(changes.count(), 2);
}

}  // namespace
