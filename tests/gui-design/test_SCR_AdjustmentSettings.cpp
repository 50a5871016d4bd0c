// The adjustment settings: the internal and external top levels (pages 155 and 169),
// the automatic adjustment's start events and schedule (163) and its start times (165
// to 167), the control and warning limits (168), the error management (164), the
// choices after a failed 'As found' test (161, 162) and the external adjustment's
// nominal weight and unit (145 to 148), over the real adjustment snapshot on the sandbox's records answered by the
// access doubles, through the real screen manager, their lists as a recording
// container receives them; and the "AdjustmentTestSettingData" object.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ContextualSnapshotFixture.h"
#include "ListItemRecordingContainer.h"
#include "RecordingRows.h"
#include "TesterLogin.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_AdjustmentTestSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/adjustments/SCR_AutomaticAdjustmentEventsScheduleSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/adjustments/SCR_AutomaticAdjustmentTimeSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/adjustments/externaladjustment/SCR_ExternalAdjustmentNominalPresenters.h"
#include "screens/settingscreens/contextualsettings/adjustments/externaladjustment/SCR_ExternalAdjustmentTestSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_AdjustmentControlWarningLimitsSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_AdjustmentErrorManagementSettingPresenter.h"
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_AsFoundTestFailedOptionsPresenter.h"
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_InternalAdjustmentTestSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/adjustments/SCR_AdjustmentConfigurationPresenter.h"

namespace {

using namespace SnapshotTest;
using GuiTest::Lines;
using GuiTest::RecordingContainer;
using GuiTest::Rows;
using HMI::SCR_AdjustmentTestSettingSnapshot_C;
using HMI::SCR_AdjustmentTestSettingTopLevelPresenter_C;
using HMI::SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C;
using HMI::SCR_AutomaticAdjustmentTimeSettingPresenter_C;
using HMI::SCR_ExternalAdjustmentTestSettingPresenter_C;
using HMI::SCR_InternalAdjustmentTestSettingPresenter_C;
using K = HMI::GUI_QMLDefinitions_C;
using Korb = GuiTest::ScriptedSettingAccess::Korb;

// The fixture opens this page before each test, and several loops come back to it between cases,
// so a case opens its own page from the same starting point and not from the page the previous
// case ended on.
constexpr int kNeutralPage = 434;
// Restrict() passes this pair to the tester login: the index of the right and the value that
// withholds it. A test that needs a user without this right must log that user in before the
// action it wants to see refused.
constexpr size_t kConfigureQualityRight = 94;
constexpr size_t kConfigureQualityRightOff = 0;

// The fields of user data 61116.
enum Field : size_t {
  // Each value is a byte offset into the record and is used directly as an index, as in
  // r[kAsFound]. The switches take one byte each, holding 1 for on and 0 for off, so a test can
  // change a single field without touching its neighbours.
  kAsFound = 152,
  kAsLeft = 153,
  kControlOn = 154,
  kWarningOn = 155,
  // The two limit texts are 16 byte fields that follow each other: 156 + 16 = 172 is the control
  // text, and 172 + 16 = 188 is the error management switch. A longer text would run into the next
  // field.
  kWarningText = 156,
  kControlText = 172,
  kErrorManagement = 188,
  kAutomatic = 189,
  kTemperature = 190,
  kLeveling = 191,
  kPowerOn = 192,
  kScheduled = 193,
  kSlot0 = 194,  // on, hour, minute, second, hundredths; five bytes per slot
  // Three slots of five bytes end here: 194 + 3 * 5 = 209. The byte is a bit mask with Monday in
  // bit 0, so 0x1F selects Monday to Friday and 0x7F the whole week.
  kWeekdays = 209,
};

HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }
HMI::SCR_AdjustmentTestSettingDataHandler_C* Adjustment() {
  return HMI::SCR_AdjustmentTestSettingDataHandler_C::Instance();
}

// A time as the balance's time format shows it.
std::string Time(uint8_t hour, uint8_t minute) {
  // The expected text goes through the same formatting routine as the screens, so an expectation
  // built with it does not depend on the time format in force. Seconds and hundredths are passed
  // as 0.
  return HMI::GUI_ScreenUtility_C::formatTimeString(Utilities::SYS_Time_ST{hour, minute, 0, 0}).toStdString();
}
// The last line beginning with prefix.
std::string Last(const Strings& lines, const std::string& prefix) {
  // The search runs from the end because an action may record the same kind of line several times
  // and the tests want the state after the last one. If nothing matches, the empty string makes
  // the comparison in the test fail and not crash.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->rfind(prefix, 0) == 0) return *it;
  }
  return {};
}

bool Contains(const Strings& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}
size_t Count(const std::string& log, const std::string& part) {
  size_t n = 0;
  // The search resumes one character after the start of the last match. Tests use the count to
  // show that a refusal is logged exactly once, which a plain find would not tell apart from a
  // repeated line.
  for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
  return n;
}

// The base of every fixture below. It starts the real screen manager, fills the records with known
// values and offers helpers that open a page, press its keys and read back the rows it drew.
// Level(1) is the snapshot of a settings page, Level(2) that of a page opened from it and Level(3)
// that of the page below; Confirm hands edits one level down and the last Confirm writes the
// record.
class AdjustmentSettings : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // checked here before going on with a half built sandbox.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    // A page must be current before a test opens the first one, as Back and Confirm leave the page
    // under test for whatever lies below it on the stack.
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
    // The answers of the doubles are put back to a known state for each test. Active communication
    // gives the top levels their report tab, and the hidden publish icon keeps the print key out
    // of the action bar until a test asks for it.
    doubles.settings.communicationActive = true;
    doubles.settings.publishIconShown = false;
    doubles.settings.testAdjustmentPublish = true;
    doubles.settings.korb = Korb{};
    Record(41);
    Record(40);
    // A plain record: profile 0, both tests on, limits 0.1 and 0.2 on, error management
    // on, the automatic adjustment on with every event, the schedule with time 1 at
    // 07:45 on Monday to Friday.
    Bytes& r = Item(61116);
    // Both records are zeroed before the fields are set, so a byte that a test does not mention is
    // 0. The commit test compares these same 212 bytes one by one and relies on this known
    // content.
    std::fill(r.begin(), r.begin() + 212, 0);
    Bytes& e = Item(61117);
    std::fill(e.begin(), e.begin() + 176, 0);
    for (size_t f : {kAsFound, kAsLeft, kControlOn, kWarningOn, kErrorManagement, kAutomatic, kTemperature, kLeveling,
                     kPowerOn, kScheduled})
      r[f] = 1;
    // The texts are copied without a terminator; the zero fill above leaves the rest of each field
    // 0 and so ends them. The stored "0.1" appears on the page as "0.100".
    std::memcpy(&r[kControlText], "0.1", 3);
    std::memcpy(&r[kWarningText], "0.25", 4);
    Slot(0, true, 7, 45);
    Slot(1, false, 12, 0);
    Slot(2, false, 18, 30);
    // Bits 0 to 4 are set: 1 + 2 + 4 + 8 + 16 = 31 = 0x1F, which is Monday to Friday.
    r[kWeekdays] = 0x1F;
    // The tab index is kept in a handler shared by all tests, so the tab chosen by an earlier test
    // would otherwise still be the current one.
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // User management is switched off again only if the test touched it. A test that logs a user
    // in must therefore set loggedIn, or its user and rights would carry over into the next test.
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // Fills the first three bytes of a slot; the seconds and hundredths stay as they were, 0 after
  // SetUp. Slot 2 starts at 194 + 5 * 2 = 204, so its hour is at 205 and its minute at 206. Valid
  // slots are 0 to 2, as slot 3 would start on the weekday byte.
  void Slot(int slot, bool on, uint8_t hour, uint8_t minute) {
    Bytes& r = Item(61116);
    const size_t at = kSlot0 + 5 * static_cast<size_t>(slot);
    r[at] = on ? 1 : 0;
    r[at + 1] = hour;
    r[at + 2] = minute;
  }
  // The profile list: entry 0 with the given name, no tag, no smallest net weight.
  void Profile(const std::string& name) {
    using P = BalanceBusiness::CFG_Tolerance_Profile_ST;
    std::vector<uint8_t> profile(P::kSize, 0);
    profile[P::kActive] = 1;
    // The name is copied in full, without a check against the name field, because one test passes
    // a longer name on purpose. It must still fit between kName and the end of the profile.
    std::copy(name.begin(), name.end(), profile.begin() + P::kName);
    doubles.settings.arrays[60032] = {profile, profile, profile};
  }

  // A top level as the work screen opens it: shown through the screen manager, kept on
  // the stack, its list the recording container.
  template <typename Presenter>
  Presenter* Open(int page, uint32_t application) {
    // The current application is set before the page is shown, because the top levels take their
    // titles and tabs from it. Opening a page under another application would leave its title
    // unset.
    Running(application);
    manager->showScreen(page, true);
    GuiTest::Flush();
    auto* screen = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    // The cast gives nullptr if the manager shows a page of another class, so callers that use the
    // result have to check it first.
    if (screen == nullptr) return nullptr;
    screen->setupScreen();
    // The recording container is handed over in place of the list on the screen, so the rows the
    // presenter creates can be read as text. The calls are added to those already recorded; a test
    // that wants only the new ones clears the list first.
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
  SCR_InternalAdjustmentTestSettingPresenter_C* Internal() {
    // Page and application belong together: the internal page 155 runs with application 41 and the
    // external page 169 with 40.
    return Open<SCR_InternalAdjustmentTestSettingPresenter_C>(155, 41);
  }
  SCR_ExternalAdjustmentTestSettingPresenter_C* External() {
    return Open<SCR_ExternalAdjustmentTestSettingPresenter_C>(169, 40);
  }
  // A sub-page the current one opened, set up on the recording container.
  template <typename Presenter>
  Presenter* Current(K::QML_KeyEvent_E tab = K::QML_KeyEvent_E_Regular_Tab1) {
    GuiTest::Flush();
    auto* screen = dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
    if (screen == nullptr) return nullptr;
    // Unlike Open(), this drops the recorded calls first, since the list still holds the rows of
    // the page below. Call it right after the click that opens the sub-page, because it takes
    // whatever page is current.
    list.calls.clear();
    screen->setupScreen();
    screen->createContentItems(&list, tab);
    return screen;
  }
  SCR_AdjustmentTestSettingSnapshot_C* Level(unsigned char level) {
    return At<SCR_AdjustmentTestSettingSnapshot_C>(level);
  }
  // The numbers 21, 22 and 23 select the first, second and third tab. The rows returned are those
  // recorded in the list after the change of tab. If the page has no tabs, the click changes
  // nothing and the rows are the old ones.
  Strings Tab(int tab) {
    Data()->tabItemClicked(tab);
    GuiTest::Flush();
    return Rows(list);
  }
  // The items are the ids the rows are created with, not their position on the screen. Like Tab()
  // and Press() this flushes at the end, so a test can assert right after the call.
  void Click(int item) {
    Data()->contentItemClicked(item);
    GuiTest::Flush();
  }
  void Press(int key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  // ASSERT_TRUE needs a void function and ends only this helper, not the calling test. The flag is
  // set after a successful login, which makes TearDown() log the user out.
  void Restrict() {
    ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureQualityRight, kConfigureQualityRightOff}}));
    loggedIn = true;
  }
  int Shown() const { return manager->getCurrentScreenID(); }
  static Strings Keys(const SCR_AdjustmentTestSettingTopLevelPresenter_C& screen) {
    Strings keys;
    // The first string of a tab entry is its key. QList::value gives an empty string for an entry
    // without content, so a malformed tab shows up as a wrong key and not as an out of range
    // access.
    for (const auto& entry : screen.get_tabListModel()) keys.push_back(entry.value(0).toStdString());
    return keys;
  }
  // Returns the first row that begins with the prefix. On the Management tab the prefix
  // "createLabel" finds the error management row in either of its two forms, since it is created
  // before the planning row, whose name begins the same way.
  static std::string Row(const Strings& rows, const std::string& prefix) {
    for (const auto& r : rows) {
      if (r.rfind(prefix, 0) == 0) return r;
    }
    return {};
  }

  // Constructed with the fixture, so the page is in place before SetUp() asks the screen manager
  // to show it.
  const GuiTest::StubPage neutralPage{kNeutralPage};  // a stand-in whatever its class
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  RecordingContainer list;
  bool loggedIn{false};
};

// ---------------------------------------------------------------- the data object

TEST(AdjustmentTestSettingData, EverySetterStoresAndSignalsOnlyOnAChange) {
  // The object is checked in two ways: through its meta object, which is how QML finds properties,
  // signals and slots by name, and through signal spies, which show that a setter stays quiet when
  // the value does not change.
  auto* data = Adjustment();
  const QMetaObject* meta = data->metaObject();
  // The used ones and the declared ones, each with its signal and slot.
  for (const char* name : {"errorManagementText", "adjustmentEventsIcon", "adjustmengScheduleOnOff", "weighProfileName",
                           "weighingProfileTagColor", "externalReportModel", "internalReportModel"}) {
    SCOPED_TRACE(name);
    const int index = meta->indexOfProperty(name);
    // The loop stops here on a missing name, because the lines below would otherwise work on an
    // invalid property.
    ASSERT_GE(index, 0);
    EXPECT_TRUE(meta->property(index).hasNotifySignal());
    // indexOfSlot needs the full signature, so it is put together from the name and the type of
    // the property. For the text property this gives "set_errorManagementText(QString)". A missing
    // slot, or one with another argument type, yields -1.
    EXPECT_GE(meta->indexOfSlot((std::string("set_") + name + "(" + meta->property(index).typeName() + ")").c_str()),
              0);
  }
  EXPECT_EQ(data, HMI::SCR_AdjustmentTestSettingDataHandler_C::Instance());
  QSignalSpy icon(data, &HMI::SCR_AdjustmentTestSettingDataHandler_C::adjustmentSheduleIconChanged);
  QSignalSpy onOff(data, &HMI::SCR_AdjustmentTestSettingDataHandler_C::adjustmengScheduleOnOffChanged);
  const QString before = data->adjustmentSheduleIcon();
  data->set_adjustmentSheduleIcon(before);
  EXPECT_EQ(icon.count(), 0);
  // The first call changes the value and signals, the second repeats it and does not, so two calls
  // give a count of 1. Appending to the old value ensures a change whatever an earlier test left
  // there.
  data->set_adjustmentSheduleIcon(before + QStringLiteral("x"));
  data->set_adjustmentSheduleIcon(before + QStringLiteral("x"));
  EXPECT_EQ(icon.count(), 1);
  data->set_adjustmengScheduleOnOff(!data->adjustmengScheduleOnOff());
  // Writing back the value just read must not signal, which leaves the count at the one change
  // made by the line above.
  data->set_adjustmengScheduleOnOff(data->adjustmengScheduleOnOff());
  EXPECT_EQ(onOff.count(), 1);
  // The object is shared by the whole test program, so the icon is put back for the tests that
  // follow.
  data->set_adjustmentSheduleIcon(before);
}

// ---------------------------------------------------------------- the top levels

TEST_F(AdjustmentSettings, TheTabsFollowThePageAndTheCommunicationSwitch) {
  struct Case {
    int page;
    bool communication;
    Strings keys;
  };
  // The management tab, key2, belongs to the internal page alone, and the report tab, key3, needs
  // communication. The external page without communication would be left with one tab, and the
  // model is then empty rather than holding a single entry.
  const Case cases[] = {
      {155, false, {"key1", "key2"}},
      {155, true, {"key1", "key2", "key3"}},
      {169, false, {}},
      {169, true, {"key1", "key3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " communication " << c.communication);
    doubles.settings.communicationActive = c.communication;
    // The cast gives both branches the common base type; the two presenter pointers have no
    // conversion to each other, so the conditional would not compile without it.
    SCR_AdjustmentTestSettingTopLevelPresenter_C* screen =
        c.page == 155 ? static_cast<SCR_AdjustmentTestSettingTopLevelPresenter_C*>(Internal()) : External();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Keys(*screen), c.keys);
    if (c.page == 155)
      EXPECT_EQ(screen->get_tabListModel()[1],
                (QList<QString>{"key2", "Manage-\nment", "qrc:///icons/management_tab"}));
    // Without tabs the list still shows the profile of Specification.
    EXPECT_TRUE(Contains(Rows(list), "|0|Weighing profile|")) << testing::PrintToString(Rows(list));
    // Leaves the page before the next case, which then builds its tabs anew with the other
    // communication state.
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(AdjustmentSettings, TheTitlesNameTheCurrentAdjustmentAndAnotherApplicationIsLogged) {
  Internal();
  EXPECT_EQ(Data()->titleBarTopIcon(), QStringLiteral("qrc:///icons/weight_adjustment_internal_header_dark"));
  EXPECT_EQ(Data()->titleBarTopBottomIcon(), QStringLiteral("qrc:///icons/settings_modifier_header_dark"));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Adjustment internal - Specification"));
  Tab(22);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Adjustment internal - Management"));
  Tab(23);
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Adjustment internal - Report configuration"));
  Press(K::QML_KeyEvent_E_Regular_Back);

  External();
  EXPECT_EQ(Data()->titleBarTopIcon(), QStringLiteral("qrc:///icons/weight_adjustment_external_header_dark"));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Adjustment external - Specification"));

  // With an application that is neither 40 nor 41 the presenter has no title to choose. It is used
  // directly here, without the screen manager, so that nothing but the two calls below can write
  // to the log.
  Running(0);
  SCR_ExternalAdjustmentTestSettingPresenter_C loose;
  const std::string log = BusinessTest::Captured([&] {
    loose.setTitleBar();
    loose.setContentTitle();
  });
  // The two searches differ in their first letter and the search is case sensitive, so they prove
  // two separate log lines, one for each of the calls above.
  EXPECT_NE(log.find("Unkown application id 0"), std::string::npos) << log;
  EXPECT_NE(log.find("unkown application id 0"), std::string::npos) << log;
  EXPECT_TRUE(loose.get_tabListModel().empty());
  // The title is still the one of the external page opened before: the unknown application leaves
  // it as it was and does not blank it.
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Adjustment external - Specification"));
}

TEST_F(AdjustmentSettings, AsFoundAndAsLeftBothOffRemoveTheLimitsAndEitherOnRestoresThem) {
  // With the warning limit off the row must show "Inactive" for it while the control limit keeps
  // its value. The record has to be changed before the page is opened, as the page then works on
  // its snapshot.
  Item(61116)[kWarningOn] = 0;
  Internal();
  auto* snapshot = Level(1);
  ASSERT_NE(snapshot, nullptr);
  const std::string limits =
      "createContentPanelTopBarTwoCentersItem|4|Control limit|± 0.100 %|Warning limit|Inactive|0";
  EXPECT_TRUE(Contains(Rows(list), limits)) << testing::PrintToString(Rows(list));
  EXPECT_TRUE(Contains(Rows(list), "createLabelValueCheckboxIconItemNew|2|'As found' test|Active|true|0"));
  // The two tests are items 2 and 3, the limits item 4. Switching one test off keeps the limits,
  // since the other one still needs them; only with both off does item 4 disappear.
  Click(2);
  EXPECT_FALSE(snapshot->getAsFoundOnOff());
  EXPECT_TRUE(Contains(Rows(list), "createLabelValueCheckboxIconItemNew|2|'As found' test|Inactive|false|0"));
  EXPECT_TRUE(Contains(Rows(list), limits));
  Click(3);
  EXPECT_FALSE(snapshot->getAsLeftOnOff());
  EXPECT_FALSE(Contains(Rows(list), "|4|"));
  Click(4);  // gone: nothing opens
  EXPECT_EQ(Shown(), 155);
  // One of the two tests is enough to bring the limits back, and with the values they had before,
  // because the row is compared with the same text as at the start.
  Click(3);
  EXPECT_TRUE(Contains(Rows(list), limits));
  EXPECT_TRUE(snapshot->isModified());
  // With an unsaved change the action bar offers the green confirm and the blue cancel instead of
  // its plain keys.
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenConfirm);
  EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
}

TEST_F(AdjustmentSettings, ErrorManagementFollowsUserManagementAndTheStoredSwitch) {
  struct Case {
    bool users;
    bool stored;
    std::string row;
  };
  // Error management depends on user management. Without it the row says "Not available" whatever
  // the stored switch holds, so the last two cases expect the same text. With it the stored switch
  // decides between "Active" with "Block balance" and "Inactive".
  const Case cases[] = {
      {true, true, "createLabelAndMainlineSublineItem|5|Error management|Active|Block balance|0"},
      {true, false, "createLabelValueNewItem|5|Error management|Inactive|0"},
      {false, true, "createLabelAndMainlineSublineItem|5|Error management|Inactive|Not available|0"},
      {false, false, "createLabelAndMainlineSublineItem|5|Error management|Inactive|Not available|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Login and record have to be in place before Internal(), as the row is built from both when
    // the Management tab is drawn.
    ASSERT_TRUE(GuiTest::LogInTester(c.users, {}));
    loggedIn = true;
    Item(61116)[kErrorManagement] = c.stored ? 1 : 0;
    Internal();
    EXPECT_EQ(Row(Tab(22), "createLabel"), c.row);
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(AdjustmentSettings, ThePlanningItemAndItsSummary) {
  // Opens the page, reads its Management tab and leaves again, so each call shows the answers of
  // the doubles and the record as they are at that moment.
  const auto management = [&] {
    Internal();
    Strings rows = Tab(22);
    Press(K::QML_KeyEvent_E_Regular_Back);
    return rows;
  };
  // Not permissible: no item 6 at all.
  doubles.settings.korb = Korb{false, true, true, true, true};
  EXPECT_FALSE(Contains(management(), "|6|"));
  doubles.settings.korb = Korb{};

  Item(61116)[kAutomatic] = 0;
  Strings rows = management();
  // The row still opens the planning page when the automatic adjustment is off, but there is
  // nothing to summarise, so no panel rows follow it.
  EXPECT_TRUE(Contains(rows, "createLabelValueRightIconNewItem|6|Planning|Inactive|qrc:///icons/drill_down_header|0"));
  EXPECT_FALSE(Contains(rows, "createPanelItemCenter"));

  // Only time 3 on, the temperature event not offered by the module: its row counts 1.
  Item(61116)[kAutomatic] = 1;
  Item(61116)[kTemperature] = 1;
  // The stored 18:30 is in the third slot, yet the summary calls it "Start time 1": the times are
  // numbered by those switched on, not by their slot. The test would miss this if the first slot
  // were left on.
  Slot(0, false, 7, 45);
  Slot(2, true, 18, 30);
  Item(61116)[kWeekdays] = 0x7F;
  doubles.settings.korb = Korb{true, true, true, true, false};
  rows = management();
  EXPECT_TRUE(Contains(rows, "createLabelValueRightIconNewItem|6|Planning|Active|"));
  Strings panel;
  // Only the panel rows are kept, so the exact comparison below covers the summary and not the
  // other items of the tab.
  for (const auto& r : rows) {
    if (r.find("Panel") != std::string::npos) panel.push_back(r);
  }
  // The heading "Start events" stands in the first event row only, and the second has an empty
  // one. Temperature is missing although its switch is stored as on, and the ids run on without a
  // gap from 1000 to 1003.
  EXPECT_EQ(
      panel,
      (Strings{"createPanelItemTopBarGe|1", "createPanelItemCenter|1000|Start events|Leveling|false|1",
               "createPanelItemCenter|1001||Power-on|false|1", "createPanelItemDividerTop|1",
               "createPanelItemDividerBottom|1", "createPanelItemCenter|1002|Start time 1|" + Time(18, 30) + "|false|1",
               "createPanelItemCenter|1003|Preferred days|Monday-Sunday (7)|false|1", "createPanelItemBottomBarGe|1"}));
}

TEST_F(AdjustmentSettings, TheProfileNameIsReadWithinItsField) {
  using P = BalanceBusiness::CFG_Tolerance_Profile_ST;
  // The name fills its whole field without a terminator and goes on after it. A reader that looked
  // for a terminator would pick up "XYZ", so the expected row holds exactly kNameField letters.
  Profile(std::string(P::kNameField, 'N') + "XYZ");  // runs past the field
  Internal();
  EXPECT_TRUE(
      Contains(Rows(list), "createLabelValueNewItem|0|Weighing profile|" + std::string(P::kNameField, 'N') + "|0"));
  // Without its profile the internal Specification tab stays empty.
  Press(K::QML_KeyEvent_E_Regular_Back);
  // Byte 0 of the record is the index of the profile. The list is then cut to two entries, 0 and
  // 1, so that index 2 has no profile behind it.
  Item(61116)[0] = 2;
  doubles.settings.arrays[60032] = {{0}, {1}};
  Internal();
  EXPECT_TRUE(Rows(list).empty()) << testing::PrintToString(Rows(list));
}

TEST_F(AdjustmentSettings, ThePrintAndCatalogueKeysOfBothPages) {
  doubles.settings.publishIconShown = true;
  Internal();
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_PureOneIconCenter);
  // The calls made while the page was opened are dropped, so the comparison sees just the print
  // caused by the key.
  calls.Clear();
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{"PrintContextualSetting 41"});
  // Unsaved changes grey the icon: no print.
  Click(2);
  EXPECT_EQ(Data()->ActionBarOneCenterIconState(), K::State_IN);
  calls.Clear();
  // The key is sent straight to the screen manager although its icon is grey, which shows that the
  // page itself refuses to print and does not rely on the icon alone.
  Press(K::QML_KeyEvent_E_ActionBarCenter1);
  EXPECT_TRUE(calls.Starting("PrintContextualSetting").empty());
  Press(K::QML_KeyEvent_E_Regular_Back);

  External();
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_PureTwoIconCenter);
  calls.Clear();
  // The external page has two keys in the centre. The first prints; the loop below shows that the
  // second opens page 340, and that the key code of the single icon layout does so too.
  Press(K::QML_KeyEvent_E_ActionBarCenter21);
  EXPECT_EQ(calls.Starting("PrintContextualSetting"), Strings{"PrintContextualSetting 40"});
  for (int key : {K::QML_KeyEvent_E_ActionBarCenter1, K::QML_KeyEvent_E_ActionBarCenter22}) {
    SCOPED_TRACE(key);
    // The stored return page is cleared for each key, so the 169 found afterwards must come from
    // this key press and not from the previous round.
    manager->setTestWeightTopShortcutRollbackScreenId(0);
    if (Shown() != 169) External();
    Press(key);
    EXPECT_EQ(Shown(), 340);
    EXPECT_EQ(manager->getTestWeightTopShortcutRollbackScreenId(), 169);
  }
}

TEST_F(AdjustmentSettings, BalanceEventsRedrawTheActionBarOrShowThePublishingPage) {
  auto* screen = Internal();
  doubles.settings.publishIconShown = true;
  // The answer of the double changes between the two calls, and the bar follows each time. This
  // shows that the handler asks for the icon again on this event and does not reuse what it
  // learned when the page was opened.
  screen->handleBalanceEvent(69);
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_PureOneIconCenter);
  doubles.settings.publishIconShown = false;
  screen->handleBalanceEvent(69);
  EXPECT_EQ(Data()->GetActionBarCenterTypeChanged(), K::QML_ActionBarCenter_E_NoneIconCenter);
  screen->handleBalanceEvent(132);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 501);
}

TEST_F(AdjustmentSettings, WithoutTheRightNoSubPageOpensAndEachRefusalIsOneLine) {
  // The user is restricted before the page opens, so this covers a page that is drawn without the
  // right. Losing the right while the page is shown is the subject of a separate test further
  // down.
  Restrict();
  // The print icon has to be present, or the key press below would have no print to refuse.
  doubles.settings.publishIconShown = true;
  Internal();
  EXPECT_EQ(Row(Tab(22), "createLabel"),
            "createLabelAndMainlineSublineItem|5|Error management|Active|Block balance|1");  // shown State_AN
  for (int item : {5, 6}) {
    SCOPED_TRACE(item);
    const std::string log = BusinessTest::Captured([&] { Click(item); });
    // Exactly one line per click: the count would be 2 if both the item handling and the opening
    // of the page reported the same refusal.
    EXPECT_EQ(Count(log, "refused: the user lacks the right"), 1u) << log;
    EXPECT_EQ(Shown(), 155);
  }
  Tab(21);
  // Both actions share one capture, so two lines are expected, one for the weighing profile and
  // one for the print key.
  const std::string log = BusinessTest::Captured([&] {
    Click(0);
    Press(K::QML_KeyEvent_E_ActionBarCenter1);
  });
  EXPECT_EQ(Count(log, "refused: the user lacks the right"), 2u) << log;
  EXPECT_EQ(Shown(), 155);
  EXPECT_TRUE(calls.Starting("PrintContextualSetting").empty());
}

// ---------------------------------------------------------------- committing

TEST_F(AdjustmentSettings, ConfirmWritesTheRecordOnceWithOnlyTheEditedFields) {
  // The copy is taken before the first edit. Further down, the few bytes the test edits are
  // changed in it, and all others must come back from the commit as they were.
  const Bytes before(Item(61116).begin(), Item(61116).begin() + 212);
  Internal();
  Click(2);  // 'As found' off
  Tab(22);
  Click(6);
  auto* events = Current<SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C>();
  // The edits are spread over three levels: the page itself, the planning page 163 and the time
  // page 166. Each Confirm hands its level to the page below, and the record is written by the
  // third one alone.
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(Shown(), 163);
  Click(2);  // power-on off
  Tab(22);
  ASSERT_EQ(events->getCurrentTabIndex(), K::QML_KeyEvent_E_Regular_Tab2);
  // The check box inside the row switches the time, index 1 being start time 2, while a click on
  // the row opens its time page. The two have to stay separate actions.
  Data()->contentNestCheckBoxClicked(1, true);  // start time 2 on
  GuiTest::Flush();
  Click(1);
  auto* time = Current<SCR_AutomaticAdjustmentTimeSettingPresenter_C>();
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(Shown(), 166);
  Data()->pickerKeyClicked(K::QML_PickerIndex_E_1, K::QML_PickerKey_E_Increase);
  Data()->pickerKeyClicked(K::QML_PickerIndex_E_2, K::QML_PickerKey_E_Decrease);
  GuiTest::Flush();
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 163);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 155);
  // Cleared just before the last Confirm, so a write made earlier by one of the sub-pages cannot
  // be mistaken for the commit.
  calls.Clear();
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  // The record once, beside the profile assignment the snapshot always stores.
  EXPECT_EQ(calls.Starting("SetUserSettingData 61116"), Strings{"SetUserSettingData 61116 0"});
  Bytes expected = before;
  // The edited bytes are the switch at 152, power-on at 192, and slot 1 from 194 + 5 = 199: its
  // switch at 199, its hour at 200 and its minute at 201. The hour ends at 12 as before and is set
  // for clarity.
  expected[kAsFound] = 0;
  expected[kPowerOn] = 0;
  expected[kSlot0 + 5] = 1;  // time 2 on
  // 12:00 one hour up, then one minute down, which carries into the hour.
  expected[kSlot0 + 5 + 1] = 12;
  expected[kSlot0 + 5 + 2] = 59;
  const Bytes after(Item(61116).begin(), Item(61116).begin() + 212);
  // Comparing byte by byte names the offset that differs, which can be looked up in the Field list
  // above.
  for (size_t i = 0; i < 212; ++i) EXPECT_EQ(after[i], expected[i]) << "byte " << i;
}

TEST_F(AdjustmentSettings, BackAndAConfirmedCancelWriteNothing) {
  for (bool back : {true, false}) {
    SCOPED_TRACE(back);
    Internal();
    // The page needs an unsaved edit here, since a cancel without one would have nothing to ask
    // about and no message to answer.
    Click(2);
    calls.Clear();
    if (back) {
      Press(K::QML_KeyEvent_E_Regular_Back);
    } else {
      Press(K::QML_KeyEvent_E_Regular_Cancel);
      ASSERT_TRUE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
      manager->onMessageScreenKeyPress(2);  // the discard answer
      GuiTest::Flush();
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_NE(Shown(), 155);
    // Read from the stored record and not from the snapshot: the edit switched the test off, and
    // the store must still say on.
    EXPECT_EQ(Item(61116)[kAsFound], 1);
  }
}

TEST_F(AdjustmentSettings, AUserWithoutTheRightLoggedInMeanwhileCannotCommit) {
  Internal();
  Click(2);
  // The right was there when the page opened and when the edit was made. Confirm has to check it
  // again, otherwise the new user could commit what the previous one entered.
  Restrict();  // another user while the page is shown
  calls.Clear();
  const std::string log = BusinessTest::Captured([&] { Press(K::QML_KeyEvent_E_Regular_Confirm); });
  EXPECT_EQ(Count(log, "refused: the user lacks the right"), 1u) << log;
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(Shown(), 155);
  // The refusal keeps the page and its edit, so nothing the user entered is lost.
  EXPECT_TRUE(Level(1)->isModified());
}

// ---------------------------------------------------------------- start events and schedule

class EventsSchedule : public AdjustmentSettings {
 protected:
  // Page 163 over a fresh level 1, as the internal settings page opens it.
  SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C* Open163() {
    Running(41);
    // Old snapshots are dropped first, then the type is set and only then the level is raised, as
    // the new level is made for the type in force. Without the drop the page would start from the
    // edits of an earlier case.
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(HMI::SettingsType_E_AdjustmentTest);
    // This provides the level of the settings page. The page under test edits the one above it,
    // which is why the tests read Level(2).
    Manager()->increaseSnapshotLevel();
    auto* screen = new SCR_AutomaticAdjustmentEventsScheduleSettingPresenter_C(163, 2);
    // The screen manager is given the new presenter directly, without showScreen(), so the steps a
    // normal opening would take follow here by hand, the data first and the screen after it. The
    // fixture itself does not delete the presenter.
    manager->setCurrentScreen(163, screen);
    screen->initializeData();
    screen->setupScreen();
    list.calls.clear();
    screen->createContentItems(&list, K::QML_KeyEvent_E_Regular_Tab1);
    return screen;
  }
};

TEST_F(EventsSchedule, TheScheduleIsValidOnlyWithATimeAndADay) {
  struct Case {
    bool schedule;
    bool time;
    unsigned char days;
    int result;
    bool warning;
  };
  // Result 0 means valid and 2 means the schedule is incomplete. A schedule that is off is valid
  // with nothing set; one that is on needs at least one active time and one day, and 0x01, a
  // single day, is enough.
  const Case cases[] = {{false, false, 0, 0, false},
                        {true, false, 0x1F, 2, true},
                        {true, true, 0, 2, true},
                        {true, true, 0x01, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.schedule << c.time << int(c.days));
    Item(61116)[kScheduled] = c.schedule ? 1 : 0;
    Item(61116)[kWeekdays] = c.days;
    Slot(0, c.time, 7, 45);
    auto* screen = Open163();
    EXPECT_EQ(screen->checkAllValuesValid(), c.result);
    EXPECT_EQ(screen->checkCurrentValueValid(), c.result == 0);
    // The second tab is visited and left again before its icon is read, so the check is made from
    // the first tab, where the marker tells the user that the other one needs attention.
    Tab(22);
    Tab(21);
    EXPECT_EQ(Data()->tabItem2BottomIcon(),
              c.warning ? QStringLiteral("qrc:///icons/warning_modifier_tab") : QString());
  }
}

TEST_F(EventsSchedule, WithTheAutomaticAdjustmentOffEverythingShowsOff) {
  // Only the main switch is cleared. The events and the schedule stay stored as on, so the rows
  // and icons prove that the main switch outranks them and do not merely repeat the record.
  Item(61116)[kAutomatic] = 0;
  Open163();
  EXPECT_EQ(Rows(list), (Strings{"createValueCheckboxIconItemNew|0|Start after temperature change|false|0",
                                 "createValueCheckboxIconItemNew|1|Start after leveling|false|0",
                                 "createValueCheckboxIconItemNew|2|Start after power-on|false|0"}));
  EXPECT_EQ(Adjustment()->adjustmentEventsIcon(), QStringLiteral("qrc:///icons/start_events_OFF_tab"));
  EXPECT_EQ(Adjustment()->adjustmentSheduleIcon(), QStringLiteral("qrc:///icons/time_OFF_tab"));
  Tab(22);
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  EXPECT_TRUE(Contains(Lines(list), "updateAllItemStatus|3"));
  EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Planning - Schedule"));
}

TEST_F(EventsSchedule, TheModulesQueriesHideAndGreyTheEvents) {
  struct Case {
    Korb korb;
    Strings rows;
    int tabs;
  };
  // In the first case two events are greyed, shown by the final 1 in their rows, but keep their
  // stored state. In the second they are not created at all and the schedule is gone too, which
  // leaves one page and therefore no tabs.
  const Case cases[] = {
      {Korb{true, false, true, true, true},
       {"createValueCheckboxIconItemNew|0|Start after temperature change|true|1",
        "createValueCheckboxIconItemNew|1|Start after leveling|true|0",
        "createValueCheckboxIconItemNew|2|Start after power-on|true|1"},
       2},
      {Korb{true, true, false, false, false}, {"createValueCheckboxIconItemNew|1|Start after leveling|true|0"}, 0},
  };
  for (const Case& c : cases) {
    doubles.settings.korb = c.korb;
    auto* screen = Open163();
    EXPECT_EQ(Rows(list), c.rows);
    EXPECT_EQ(Data()->tabItemNumber(), c.tabs);
    // A greyed or hidden event takes no click.
    Click(0);
    Click(2);
    EXPECT_FALSE(Manager()->getCurrentParameterSnapshot()->isModified());
    if (c.tabs == 0) {
      // Without tabs a tab click must be ignored, or the page would switch to a schedule the
      // module does not offer.
      Tab(22);
      EXPECT_EQ(screen->getCurrentTabIndex(), K::QML_KeyEvent_E_Regular_Tab1);
    }
  }
}

TEST_F(EventsSchedule, EverythingOffSwitchesTheAutomaticAdjustmentOff) {
  Open163();
  auto* snapshot = Level(2);
  // Switching off all three events is not enough, because the schedule alone can still start an
  // adjustment. The main switch falls only when the last of the two sources is off.
  for (int item : {0, 1, 2}) Click(item);
  EXPECT_TRUE(snapshot->getAutomaticAdjustOnOff());  // the schedule is still on
  EXPECT_EQ(Adjustment()->adjustmentEventsIcon(), QStringLiteral("qrc:///icons/start_events_OFF_tab"));
  Tab(22);
  Data()->contentTitleOnOffSwitch(false);
  GuiTest::Flush();
  EXPECT_FALSE(snapshot->getAdjustmentSheduleOnOff(1));
  EXPECT_FALSE(snapshot->getAutomaticAdjustOnOff());
  EXPECT_FALSE(Adjustment()->adjustmengScheduleOnOff());
  EXPECT_EQ(Adjustment()->adjustmentSheduleIcon(), QStringLiteral("qrc:///icons/time_OFF_tab"));
  // Off, the schedule's items take no click.
  Click(4);
  EXPECT_EQ(snapshot->getTestScheduleWeekdaySelectedList(1), 0x1F);
}

TEST_F(EventsSchedule, TheDaysAndSelectAll) {
  Item(61116)[kWeekdays] = 0;
  auto* screen = Open163();
  Tab(22);
  EXPECT_TRUE(Contains(Rows(list), "createSectionWithSelectItem|3|Preferred days (0)|0|0"));
  // The days are items 4 to 10, with item 4 for bit 0. The five clicks give 1 + 2 + 4 + 8 + 16 =
  // 31 = 0x1F, and items 9 and 10 add 32 and 64 for the full 127. The section state goes from 0
  // for none over 1 for some to 2 for all.
  for (int item = 4; item <= 8; ++item) Click(item);
  EXPECT_EQ(Level(2)->getTestScheduleWeekdaySelectedList(1), 0x1F);
  EXPECT_EQ(Last(Lines(list), "updateContentTitleSectionText"), "updateContentTitleSectionText|3|Preferred days (5)");
  EXPECT_EQ(Last(Lines(list), "updateContentTitleSectionSelectState"), "updateContentTitleSectionSelectState|3|1");
  Click(9);
  Click(10);
  EXPECT_EQ(Last(Lines(list), "updateContentTitleSectionSelectState"), "updateContentTitleSectionSelectState|3|2");
  EXPECT_EQ(Level(2)->getTestScheduleWeekdaySelectedList(1), 127);
  // Taking all days away leaves the schedule on with a time but no day, which is invalid, so the
  // save button goes inactive until days are chosen again.
  screen->handleSelectAllClicked(3, K::QML_SelectAllState_E_None);
  EXPECT_EQ(Level(2)->getTestScheduleWeekdaySelectedList(1), 0);
  EXPECT_EQ(screen->checkAllValuesValid(), 2);
  EXPECT_FALSE(Data()->saveButtonActive());
  screen->handleSelectAllClicked(3, K::QML_SelectAllState_E_All);
  EXPECT_EQ(Level(2)->getTestScheduleWeekdaySelectedList(1), 127);
  EXPECT_TRUE(Data()->saveButtonActive());
}

// ---------------------------------------------------------------- start times

class StartTimes : public AdjustmentSettings {
 protected:
  SCR_AutomaticAdjustmentTimeSettingPresenter_C* OpenTime(int page) {
    Running(41);
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(HMI::SettingsType_E_AdjustmentTest);
    // Two levels are raised here, for the settings page and the planning page, as the time page
    // sits above both. Its own edits are found in Level(3), and a Confirm brings them to Level(2).
    Manager()->increaseSnapshotLevel();
    Manager()->increaseSnapshotLevel();
    auto* screen = new SCR_AutomaticAdjustmentTimeSettingPresenter_C(page);
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    screen->setupScreen();
    GuiTest::Flush();
    return screen;
  }
};

TEST_F(StartTimes, Page166EditsTheSecondTimeIn24HourFormWhateverTheFormat) {
  doubles.settings.items[60023] = {0, 0, 0, 0, 1, 0};  // "12:MM"
  // 13:05 is displayed as "01" with "PM" in this format. One step up must store 14, not 2, so the
  // value is kept in 24 hour form and converted for display only.
  Slot(1, false, 13, 5);
  auto* screen = OpenTime(166);
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Start time 2"));
  EXPECT_EQ(screen->TitleBarTopIcon(), QStringLiteral("qrc:///icons/time_header_dark"));
  EXPECT_TRUE(Data()->pickerVisible());
  EXPECT_EQ(Data()->pickerItem1Value(), QStringLiteral("01"));
  EXPECT_EQ(Data()->pickerBarAMPMText(), QStringLiteral("PM"));
  Data()->pickerKeyClicked(K::QML_PickerIndex_E_1, K::QML_PickerKey_E_Increase);
  GuiTest::Flush();
  auto* snapshot = Level(3);
  EXPECT_EQ(snapshot->getTime(1).hour, 14);
  EXPECT_EQ(snapshot->getTime(1).minute, 5);
  EXPECT_FALSE(snapshot->getTimeOnOff(1, 1));  // the switch is page 163's
  // The other start times share the snapshot, and the edit of the second one must leave them
  // alone.
  EXPECT_EQ(snapshot->getTime(0).hour, 7);
  EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_BlueConfirm);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Level(2)->getTime(1).hour, 14);
}

TEST_F(StartTimes, ConfirmWithoutAStepDiscardsTheLevel) {
  OpenTime(167);
  // No picker key was pressed, so Confirm has nothing to hand over. The planning page must not
  // become modified by this, or it would ask to save a change that was never made. Page 167 edits
  // the third time, index 2.
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_FALSE(Level(2)->isModified());
  EXPECT_EQ(Level(2)->getTime(2).hour, 18);
}

}  // namespace

// ---------------------------------------------------------------- control and warning limits

using HMI::SCR_AdjustmentControlWarningLimitsSettingPresenter_C;

HMI::SCR_KeyboardDataHandler_C* KeyData() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }

// Opens page 168 over chosen limits and types on its number keyboard. The page has its own tabs in
// the keyboard handler, the control limit on 21 and the warning limit on 22, so NumberTab() is
// needed here and Tab() is not. Another fixture below reuses its typing helpers.
class Limits : public AdjustmentSettings {
 protected:
  using Screen = SCR_AdjustmentControlWarningLimitsSettingPresenter_C;

  // Page 168 as item 4 of page 155 opens it, over the stored limits.
  Screen* Open168(const char* control, bool warningOn, const char* warning) {
    Bytes& r = Item(61116);
    // Clears both text fields, bytes 156 to 187, so that a shorter text does not keep the last
    // digits of a longer one stored before.
    std::fill(r.begin() + kWarningText, r.begin() + kControlText + 16, 0);
    std::memcpy(&r[kControlText], control, std::strlen(control));
    std::memcpy(&r[kWarningText], warning, std::strlen(warning));
    r[kWarningOn] = warningOn ? 1 : 0;
    // The settings page reads the record when it opens, so the limits have to be written before
    // this call.
    if (Internal() == nullptr) return nullptr;
    Click(4);
    auto* screen = dynamic_cast<Screen*>(manager->getCurrentScreenPresenter());
    if (screen != nullptr) screen->setupScreen();
    return screen;
  }
  template <typename Entry>
  static void Type(Entry* screen, const std::string& text) {
    // The characters go in one at a time, as key presses would. Each may be refused on its own, so
    // the input can end up shorter than the text passed in; tests compare Head() to see what was
    // accepted.
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  void NumberTab(int tab) {
    KeyData()->numberKeyboardtabItemClicked(tab);
    GuiTest::Flush();
  }
  static std::string Head() { return KeyData()->numberKeyBoardInputHeadValue().toStdString(); }
  static std::string Sub() { return KeyData()->numberKeyBoardInputSubValue().toStdString(); }
  static QString Marker() { return HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("warning_modifier_tab")); }
};

TEST_F(Limits, TheWarningLimitMayBeAtMostTheControlLimitLessOneThousandth) {
  auto* screen = Open168("0.500", true, "0.250");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Shown(), 168);
  EXPECT_EQ(Head(), "0.500");
  EXPECT_EQ(KeyData()->NumberKeyboardContentTitleMainText(), QStringLiteral("± Control limit in %"));
  NumberTab(22);
  // The upper bound is the control limit less one thousandth: 0.500 - 0.001 = 0.499. The bound
  // itself is accepted, as the entry below shows.
  EXPECT_EQ(screen->rangeText(), QStringLiteral("0.001...0.499"));
  EXPECT_EQ(Head(), "0.250");
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  Type(screen, "0.499");
  EXPECT_EQ(Head(), "0.499");
  EXPECT_TRUE(KeyData()->NumberKeyboardSaveButtonActive());
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  // The spy is created after the accepted entry, so it counts nothing but the refusal that
  // follows.
  QSignalSpy blink(KeyData(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  // "0" and "." are accepted, but the 5 would make 0.5, which is above 0.499. It is dropped, the
  // input stays at "0." and blinks once, and the hint shows the allowed range.
  Type(screen, "0.5");
  EXPECT_EQ(Head(), "0.");
  ASSERT_EQ(blink.count(), 1);
  EXPECT_TRUE(blink.at(0).at(0).toBool());
  EXPECT_EQ(Sub(), "0.001...0.499");
  // The value-warning control raises the range message.
  Press(K::QML_KeyEvent_E_WarningMessage);
  EXPECT_TRUE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
  EXPECT_EQ(HMI::SCR_MessagePresenter_C::Instance()->getMsgScreenSerialNumber(), 77);
}

TEST_F(Limits, ConfirmLeavesOnlyWithBothLimitsValid) {
  struct Case {
    const char* name;
    const char* control;
    bool warningOn;
    const char* warning;
    std::function<void(Screen*)> edit;
    bool leaves;
    QString tab2Marker;  // Tab 2's bottom icon after Confirm on Tab 1
  };
  // Lowering the control limit to 0.300 allows a warning of at most 0.299, so a stored 0.400
  // blocks Confirm and marks the other tab. With the warning switched off the same value does not
  // matter. An emptied control limit blocks without a marker, as the fault is on the tab being
  // shown. The value 100.000 is the upper bound and still valid.
  const Case cases[] = {
      {"control lowered below the warning", "0.500", true, "0.400",
       [&](Screen* s) {
         s->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
         Type(s, "0.300");
       },
       false, Marker()},
      {"warning switch off", "0.500", false, "0.400",
       [&](Screen* s) {
         s->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
         Type(s, "0.300");
       },
       true, QString()},
      {"control emptied", "0.500", true, "0.100",
       [&](Screen* s) { s->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel); }, false, QString()},
      {"control 100.000", "0.500", true, "0.100",
       [&](Screen* s) {
         s->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
         Type(s, "100.000");
       },
       true, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* screen = Open168(c.control, c.warningOn, c.warning);
    ASSERT_NE(screen, nullptr);
    c.edit(screen);
    Press(K::QML_KeyEvent_E_Regular_Confirm);
    if (c.leaves) {
      EXPECT_EQ(Shown(), 155);
    } else {
      ASSERT_EQ(Shown(), 168);
      EXPECT_FALSE(KeyData()->NumberKeyboardSaveButtonActive());
      EXPECT_EQ(KeyData()->numberKeyBoardTabItem2BottomIcon(), c.tab2Marker);
      // A case that stays on page 168 needs one Back more than a case that left it; the second
      // Back below leaves page 155 for both.
      Press(K::QML_KeyEvent_E_Regular_Back);
    }
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(Limits, AControlLimitLoweredBelowTheWarningMarksTheWarningTab) {
  auto* screen = Open168("0.500", true, "0.400");
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  EXPECT_EQ(Sub(), "0.001...100.000");  // the empty control limit's hint
  EXPECT_FALSE(KeyData()->numberKeyBoardInputValidationStatus());
  Type(screen, "0.300");
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 168);
  // The bound follows the newly typed control limit, 0.300 - 0.001 = 0.299, and not the stored
  // 0.500. The stored warning of 0.400 is now too high although nobody touched it.
  EXPECT_EQ(screen->warningUpperBound(), QStringLiteral("0.299"));
  EXPECT_EQ(KeyData()->numberKeyBoardTabItem2BottomIcon(), Marker());
  NumberTab(22);
  EXPECT_EQ(KeyData()->NumberKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithTwoControls);
  EXPECT_EQ(Data()->contentTitleControl2Type(), K::QML_ContentTitleControlType_E_ValueWarning);
  EXPECT_EQ(Sub(), "0.001...0.299");
  EXPECT_TRUE(KeyData()->numberKeyBoardTabItem2BottomIcon().isEmpty());  // not on the current tab
  EXPECT_EQ(KeyData()->numberKeyBoardTabItem1BottomIcon(), QString());   // the control limit is valid
  // Deleting all of the warning limit with its switch on keeps Confirm refused.
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 168);
  // The two valid values may be typed with fewer decimals. They are handed down filled up to
  // three, which is why "0.2" is read back as "0.200" further below.
  Type(screen, "0.2");
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 155);
  auto* level1 = Level(1);
  ASSERT_NE(level1, nullptr);
  std::string control;
  std::string warning;
  level1->getControlLimit(1, control);
  level1->getWarningLimit(1, warning);
  EXPECT_EQ(control, "0.300");
  EXPECT_EQ(warning, "0.200");
  EXPECT_TRUE(level1->getControlLimitOnOff(1));
}

TEST_F(Limits, TypingTheLowerBoundSwitchesTheWarningLimitOff) {
  auto* screen = Open168("0.500", true, "0.100");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(KeyData()->numberKeyBoardTabActive());
  EXPECT_EQ(KeyData()->numberKeyBoardTabItem2Icon(),
            HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("limit_warning_tab")));
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  // A control limit of 0.001 leaves no room for a warning limit: 0.001 - 0.001 = 0 is below the
  // smallest allowed value of 0.001. The page therefore switches the warning off by itself, in the
  // tab, in its icon and in the snapshot, and Confirm is free to leave.
  Type(screen, "0.001");
  EXPECT_FALSE(KeyData()->numberKeyBoardTabActive());
  EXPECT_EQ(KeyData()->numberKeyBoardTabItem2Icon(),
            HMI::GUI_ScreenManager_C::getIconImagePath(QStringLiteral("limit_warning_OFF_tab")));
  auto* level2 = Level(2);
  ASSERT_NE(level2, nullptr);
  EXPECT_FALSE(level2->getWarningLimitOnOff(1));
  EXPECT_FALSE(screen->warningOn());
  // A fourth decimal is refused, so "0.0010" cannot stand for the lower bound.
  Type(screen, "0");
  EXPECT_EQ(Head(), "0.001");
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 155);
  EXPECT_FALSE(Level(1)->getWarningLimitOnOff(1));
}

TEST_F(Limits, TheSwitchOnlyWorksOnTheWarningTabAndBackDropsTheEdits) {
  auto* screen = Open168("0.500", false, "0.100");
  ASSERT_NE(screen, nullptr);
  // The page starts on the control limit tab, which has no switch of its own. A switch signal
  // arriving there is logged and must not change the warning limit behind the user's back.
  const std::string log = BusinessTest::Captured([&] { Data()->contentTitleOnOffSwitch(true); });
  EXPECT_NE(log.find("###Only support warning limit on/off, others not"), std::string::npos) << log;
  EXPECT_FALSE(screen->warningOn());
  NumberTab(22);
  // With the warning off the number keys are inactive; the switch brings them back.
  EXPECT_FALSE(KeyData()->numberKeyBoardIsNumberActive());
  Data()->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(KeyData()->numberKeyBoardIsNumberActive());
  EXPECT_TRUE(Level(2)->getWarningLimitOnOff(1));
  Type(screen, "5");  // 0.1005: a fourth decimal, refused
  EXPECT_EQ(Head(), "0.100");
  // Level 2 holds the switch as on at this point. Back throws that level away, so level 1 still
  // has the stored off.
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(Shown(), 155);
  EXPECT_FALSE(Level(1)->getWarningLimitOnOff(1));
}

TEST_F(Limits, AboveTheUpperBoundTheInputBlinks) {
  auto* screen = Open168("0.500", true, "0.100");
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_FastDel);
  Type(screen, "100.00");
  QSignalSpy blink(KeyData(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
  // The next digit would make 100.001, just above the allowed 100.000, so the input keeps "100.00"
  // and blinks once.
  Type(screen, "1");
  EXPECT_EQ(Head(), "100.00");
  EXPECT_EQ(blink.count(), 1);
  EXPECT_EQ(Sub(), "0.001...100.000");
}

// ---------------------------------------------------------------- error management

using HMI::SCR_AdjustmentErrorManagementSettingPresenter;

class ErrorManagement : public AdjustmentSettings {
 protected:
  // Page 164 as item 5 of page 155's Management tab opens it.
  SCR_AdjustmentErrorManagementSettingPresenter* Open164(bool users) {
    // EXPECT is used because ASSERT is not allowed in a function that returns a value. The login
    // comes before the page is opened, since the page decides by user management whether its
    // switch works.
    EXPECT_TRUE(GuiTest::LogInTester(users, {}));
    loggedIn = true;
    // Stored as off, so switching it on in a test is a real change and a later 1 in the record can
    // only come from the commit.
    Item(61116)[kErrorManagement] = 0;
    if (Internal() == nullptr) return nullptr;
    Tab(22);
    Click(5);
    auto* screen = dynamic_cast<SCR_AdjustmentErrorManagementSettingPresenter*>(manager->getCurrentScreenPresenter());
    if (screen != nullptr) screen->setupScreen();
    return screen;
  }
  static QString Text() { return Adjustment()->errorManagementText(); }
};

TEST_F(ErrorManagement, WithoutUserManagementTheSwitchIsInertAndExplained) {
  auto* screen = Open164(false);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Shown(), 164);
  EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Error management"));
  EXPECT_EQ(Data()->contentOnOffInactive(), K::State_IN);
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  EXPECT_EQ(Text().split(QStringLiteral("<br></br><br></br>")).size(), 3) << Text().toStdString();
  EXPECT_TRUE(Text().startsWith(QStringLiteral("The function is not available.")));
  // The switch signal is sent although the control is inactive. The snapshot must stay unmodified,
  // and the switch on the screen must stay off too, or it would show a state that is not stored.
  Data()->contentTitleOnOffSwitch(true);
  EXPECT_FALSE(Level(2)->getErrorManagementOnOff());
  EXPECT_FALSE(Level(2)->isModified());
  EXPECT_FALSE(Data()->GetContentOnoffChanged());
  calls.Clear();
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 155);
  // The next page's switch is not drawn inactive.
  EXPECT_EQ(Data()->contentOnOffInactive(), 0);
  // A second Confirm, now on the settings page, shows that the stored switch is still 0 after the
  // whole way out.
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Item(61116)[kErrorManagement], 0);
}

TEST_F(ErrorManagement, SwitchedOnAndConfirmedTwiceItIsStoredAndShownOnTheSettingsPage) {
  auto* screen = Open164(true);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Data()->contentOnOffInactive(), 0);
  EXPECT_EQ(Text(),
            QStringLiteral("The function blocks the balance automatically when the adjustment fails.<br></br>"));
  Data()->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(Level(2)->getErrorManagementOnOff());
  EXPECT_TRUE(Adjustment()->failureHandlingOnOff());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 155);
  // The settings page is set up again on its Management tab, so the row is drawn from the level
  // that has just taken over the change. At this point the record is not yet written; that is done
  // by the Confirm below.
  ASSERT_NE(Current<SCR_InternalAdjustmentTestSettingPresenter_C>(K::QML_KeyEvent_E_Regular_Tab2), nullptr);
  EXPECT_EQ(Row(Rows(list), "createLabel"),
            "createLabelAndMainlineSublineItem|5|Error management|Active|Block balance|0");
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Item(61116)[kErrorManagement], 1);
}

TEST_F(ErrorManagement, BackDropsTheChange) {
  ASSERT_NE(Open164(true), nullptr);
  Data()->contentTitleOnOffSwitch(true);
  Press(K::QML_KeyEvent_E_Regular_Back);
  ASSERT_EQ(Shown(), 155);
  // The change lived in level 2 and went with it: level 1 has neither the new value nor a modified
  // flag, so leaving the settings page asks nothing.
  EXPECT_FALSE(Level(1)->getErrorManagementOnOff());
  EXPECT_FALSE(Level(1)->isModified());
}

// ---------------------------------------------------------------- 'As found' failure options

using HMI::SCR_AsFoundTestFailedOptionsPresenter;

class FinishOptions : public AdjustmentSettings {
 protected:
  // The page as the failure result page opens it, not kept on the stack.
  SCR_AsFoundTestFailedOptionsPresenter* OpenOptions(int page) {
    // Since the page is not kept on the stack, Back from it leads to the page that was shown
    // before. The tests on Back and on the work page depend on this.
    manager->showScreen(page, false);
    return Current<SCR_AsFoundTestFailedOptionsPresenter>();
  }
  void Users(bool on, const GuiTest::RightBytes& rights = {}) {
    ASSERT_TRUE(GuiTest::LogInTester(on, rights));
    loggedIn = true;
  }
  Strings Starts() { return calls.Starting("EnforceExecuteApplication"); }
};

TEST_F(FinishOptions, RetryAndForceStartTheAdjustmentAgain) {
  Users(true);
  for (int item : {0, 1}) {
    SCOPED_TRACE(item);
    auto* screen = OpenOptions(161);
    ASSERT_NE(screen, nullptr);
    const Strings rows = Rows(list);
    ASSERT_EQ(rows.size(), 3u) << testing::PrintToString(rows);
    EXPECT_EQ(screen->ContentTitleMainText(), QStringLiteral("Internal adjustment - Finish options"));
    // Option 2, finish without adjusting, is preselected, so a Confirm without any choice does not
    // start another adjustment.
    EXPECT_EQ(screen->selectedOption(), 2);
    calls.Clear();
    Click(item);
    Press(K::QML_KeyEvent_E_Regular_Confirm);
    // Both options start application 41 again and differ in the last argument, 3 for the first
    // option and 5 for the second.
    EXPECT_EQ(Starts(), Strings{item == 0 ? "EnforceExecuteApplication 41 3" : "EnforceExecuteApplication 41 5"});
  }
}

TEST_F(FinishOptions, WithoutTheRunRightOnlyFinishShowsAndAnInjectedRetryStartsNothing) {
  Users(true, {{90, 0}});
  auto* screen = OpenOptions(161);
  ASSERT_NE(screen, nullptr);
  const Strings rows = Rows(list);
  ASSERT_EQ(rows.size(), 1u) << testing::PrintToString(rows);
  EXPECT_NE(rows[0].find("|2|"), std::string::npos) << rows[0];
  EXPECT_NE(rows[0].find("Finish without adjusting"), std::string::npos) << rows[0];
  // With error management off and a last application given, an accepted finish would restore that
  // application. The checks at the end can therefore tell a refused retry from one that was turned
  // into a finish.
  Item(61116)[kErrorManagement] = 0;
  doubles.balance.script.lastActiveApplication = BalanceBusiness::APP_TYPE_WEIGHING;
  // Item 0 is not in the list, yet its click is sent. It lies outside the capture below, so the
  // single refusal line comes from Confirm, which checks the right again before it starts
  // anything.
  Click(0);
  calls.Clear();
  const std::string log = BusinessTest::Captured([&] { Press(K::QML_KeyEvent_E_Regular_Confirm); });
  EXPECT_TRUE(Starts().empty());
  EXPECT_EQ(Count(log, "Running adjustments is not permitted"), 1u) << log;
  // After the refusal the selection is back on the one option that is shown, and the page stays
  // open for the user to confirm it.
  EXPECT_EQ(screen->selectedOption(), 2);
  EXPECT_EQ(Shown(), 161);
  EXPECT_TRUE(calls.Starting("RestoreLastApplicationAfterQuickAdjustment").empty());
}

TEST_F(FinishOptions, FinishWithoutAdjustingGoesWhereThePageAndTheSettingsSay) {
  enum Outcome { Block, Restore, Finish, WorkPage, Nothing };
  struct Case {
    int page;
    bool users;
    bool errorManagement;
    uint32_t lastApplication;
    uint32_t current;
    Outcome outcome;
    int shown;
    bool unreadable{false};  // the record of 61116 cannot be read
  };
  // Blocking needs user management and error management together, and then leads to page 459 from
  // both pages. Otherwise page 161 finishes or restores depending on the last application, while
  // page 162 goes to the work page of the current application, for example 26 for 11 and 511 for
  // 9. Application 21 has none here, so nothing happens.
  const Case cases[] = {
      {161, true, true, 0, 41, Block, 459},
      {162, true, true, 0, 41, Block, 459},
      {161, false, true, 0, 41, Restore, 161},
      {161, true, false, 0, 41, Restore, 161},
      // The work screen: the running adjustment's work page at the stack's bottom.
      {161, false, false, 55, 41, Finish, 39},
      {162, false, true, 0, 11, WorkPage, 26},
      {162, true, false, 55, 9, WorkPage, 511},
      {162, false, false, 0, 41, WorkPage, 39},
      {162, false, false, 0, 21, Nothing, 162},
      // An unreadable record may hold error management on: the finish blocks.
      {161, true, false, 0, 41, Block, 459, true},
      {162, true, false, 0, 11, Block, 459, true},
      {162, false, false, 0, 11, WorkPage, 26, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " users " << c.users << " error management " << c.errorManagement
                                    << " last " << c.lastApplication << " current " << c.current << " unreadable "
                                    << c.unreadable);
    Users(c.users);
    Item(61116)[kErrorManagement] = c.errorManagement ? 1 : 0;
    // The refusal is set or taken back for each case, because it would otherwise stay in force for
    // all cases that follow. With users off, an unreadable record does not block, since error
    // management has no effect then.
    if (c.unreadable)
      doubles.settings.refusedReads.insert(61116);
    else
      doubles.settings.refusedReads.erase(61116);
    doubles.balance.script.lastActiveApplication =
        static_cast<BalanceBusiness::APP_ApplicationType_E>(c.lastApplication);
    Running(c.current);
    ASSERT_NE(OpenOptions(c.page), nullptr);
    calls.Clear();
    Press(K::QML_KeyEvent_E_Regular_Confirm);  // Finish is selected when the list is built
    EXPECT_EQ(Shown(), c.shown);
    // Each outcome is checked both by what it calls and by what it does not: a restore must come
    // without the processing call, a finish without the restore, and a block or a work page
    // without either.
    EXPECT_EQ(calls.Starting("RestoreLastApplicationAfterQuickAdjustment").size(), c.outcome == Restore ? 1u : 0u);
    EXPECT_EQ(calls.Starting("ExecuteProcessing"), c.outcome == Finish ? Strings{"ExecuteProcessing 7"} : Strings{});
    EXPECT_TRUE(Starts().empty());
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
  }
}

TEST_F(FinishOptions, HomeIsIgnoredAndBackGoesBack) {
  // This page goes on the stack first to give Back a known target; the options page shown next is
  // not kept there.
  manager->showScreen(160, true);
  GuiTest::Flush();
  ASSERT_NE(OpenOptions(162), nullptr);
  calls.Clear();
  Press(K::QML_KeyEvent_E_Home);
  EXPECT_EQ(Shown(), 162);
  // Home must neither change the page nor activate an application or start processing, as the
  // failed test still waits for a decision.
  EXPECT_TRUE(calls.Starting("Active").empty());
  EXPECT_TRUE(calls.Starting("ExecuteProcessing").empty());
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(Shown(), 160);
}

// ---------------------------------------------------------------- nominal weight and unit

using HMI::SCR_ExternalAdjustmentNominalUnitSettingPresenter_C;
using HMI::SCR_ExternalAdjustmentNominalWeightSettingPresenter_C;

class Nominal : public Limits {
 protected:
  using Weight = SCR_ExternalAdjustmentNominalWeightSettingPresenter_C;
  using UnitList = SCR_ExternalAdjustmentNominalUnitSettingPresenter_C;
  // The weight is a text in bytes 153 to 168. The unit is a four byte number at 172, so it ends at
  // 176, the length that the base SetUp clears.
  static constexpr size_t kNominalWeight = 153;  // 16 bytes of 61117
  static constexpr size_t kNominalUnit = 172;

  void SetUp() override {
    // The base goes first, because it resets the doubles and the records that the lines below add
    // to.
    Limits::SetUp();
    // A header, the module's unit, then the choices: carat is not one of them.
    doubles.settings.selectableUnits[2] = {{25, "-"}, {0, "g"}, {0, "g"}, {1, "kg"}, {2, "ct"}, {3, "mg"}, {4, "µg"}};
    doubles.balance.script.externalAdjustmentRange = std::make_pair(50.0f, 220.0f);
  }
  void Stored(const char* weight, uint32_t unit) {
    Bytes& e = Item(61117);
    // The whole field is cleared before the copy, so an empty weight really means none and a
    // shorter one is not followed by old digits.
    std::fill(e.begin() + kNominalWeight, e.begin() + kNominalWeight + 16, 0);
    std::memcpy(&e[kNominalWeight], weight, std::strlen(weight));
    std::memcpy(&e[kNominalUnit], &unit, sizeof unit);
  }
  Weight* Open145() {
    if (External() == nullptr) return nullptr;
    Click(7);
    return Shown145();
  }
  Weight* Shown145() {
    // Fetches the current presenter afresh. A test calls it again after the unit page closes and
    // does not go on with the pointer it had before.
    auto* screen = dynamic_cast<Weight*>(manager->getCurrentScreenPresenter());
    if (screen != nullptr) screen->setupScreen();
    return screen;
  }
  // The range's bounds as numbers.
  static std::pair<double, double> Bounds(const QString& range) {
    const QStringList parts = range.split(QStringLiteral("..."));
    // A text that is not a range gives {0, 0}, which fails the check that the upper bound is above
    // the lower one, so a wrong format does not slip through as a valid range.
    if (parts.size() != 2) return {0, 0};
    return {parts[0].toDouble(), parts[1].toDouble()};
  }
};

TEST_F(Nominal, ItemSevenShowsTheNominalWeightOrNotDefinedAndOpensTheEntry) {
  Stored("", 0);
  External();
  EXPECT_TRUE(Contains(Rows(list), "|7|Nominal weight|Not defined|")) << testing::PrintToString(Rows(list));
  Press(K::QML_KeyEvent_E_Regular_Back);
  Stored("200", 0);
  // Open() adds to the recorded calls, so the rows of the first visit, with "Not defined" among
  // them, have to go before the second one is checked.
  list.calls.clear();
  auto* screen = Open145();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Contains(Rows(list), "Not defined"));
  EXPECT_EQ(Shown(), 145);
  EXPECT_EQ(Head(), "200");
  EXPECT_EQ(KeyData()->NumberKeyboardContentTitleMainText(), QStringLiteral("Nominal weight in g"));
  EXPECT_EQ(KeyData()->numberKeyBoardInputButtonValue(), QStringLiteral("g"));
}

TEST_F(Nominal, ANewUnitEmptiesTheWeightAndTheHintFollowsIt) {
  Stored("200", 0);
  auto* screen = Open145();
  ASSERT_NE(screen, nullptr);
  const auto grams = Bounds(screen->rangeText());
  ASSERT_GT(grams.second, grams.first) << screen->rangeText().toStdString();
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_Toggle);
  ASSERT_EQ(Shown(), 146);
  auto* units = Current<UnitList>();
  ASSERT_NE(units, nullptr);
  // Six entries follow from the module's unit on, but four rows appear: the unit in use is not
  // listed twice and carat is left out. The ids are 0, 1, 3 and 4, so they keep a gap where carat
  // was and do not count the rows.
  EXPECT_EQ(Rows(list),
            (Strings{"createValueRightRadioNewItem|0|g|true|0", "createValueRightRadioNewItem|1|kg|false|0",
                     "createValueRightRadioNewItem|3|mg|false|0", "createValueRightRadioNewItem|4|µg|false|0"}));
  Click(0);  // the same unit keeps the weight
  EXPECT_EQ(Level(3)->getExternalNominalWeight(), "200");
  // A weight is tied to its unit: 200 g must not turn into 200 kg. The new unit therefore empties
  // the weight instead of converting it, and the user has to enter it again.
  Click(1);
  EXPECT_EQ(Level(3)->getExternalNominalWeight(), "");
  EXPECT_EQ(Level(3)->getExternalNominalUnit(), 1u);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 145);
  screen = Shown145();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Head(), "");
  const auto kilograms = Bounds(screen->rangeText());
  // The limits describe the same masses in the new unit, so both bounds shrink by 1000. A lower
  // bound of 50 in grams, for example, becomes 0.05 in kilograms.
  EXPECT_NEAR(kilograms.first, grams.first / 1000, 1e-6);
  EXPECT_NEAR(kilograms.second, grams.second / 1000, 1e-6);
  EXPECT_EQ(Sub(), screen->rangeText().toStdString());
  EXPECT_EQ(KeyData()->NumberKeyboardContentTitleMainText(), QStringLiteral("Nominal weight in kg"));
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(Shown(), 145);  // refused while empty
  // The upper bound is typed exactly as the hint shows it, which proves that the bound is accepted
  // and that its text can be entered on the keyboard.
  Type(screen, screen->rangeText().split(QStringLiteral("...")).at(1).toStdString());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  ASSERT_EQ(Shown(), 169);
  EXPECT_EQ(Level(1)->getExternalNominalUnit(), 1u);
  EXPECT_FALSE(Level(1)->getExternalNominalWeight().empty());
}

TEST_F(Nominal, ATrailingPointIsNotStored) {
  Stored("", 0);
  auto* screen = Open145();
  ASSERT_NE(screen, nullptr);
  const auto grams = Bounds(screen->rangeText());
  // The smallest whole number within the range, so the entry is valid whatever the range works out
  // to. For a lower bound of 50 the test types "50." and expects "50" in the snapshot while the
  // input still shows the point.
  const int whole = static_cast<int>(std::ceil(grams.first));
  ASSERT_LE(whole, grams.second);
  Type(screen, std::to_string(whole) + ".");
  EXPECT_EQ(Head(), std::to_string(whole) + ".");
  EXPECT_EQ(Level(2)->getExternalNominalWeight(), std::to_string(whole));
}

TEST_F(Nominal, AnEmptyUnitListShowsNoItems) {
  // The list has neither the header nor the module's unit, which are normally skipped. The page
  // must cope with having fewer entries than it skips.
  doubles.settings.selectableUnits[2] = {};
  Stored("200", 0);
  auto* screen = Open145();
  ASSERT_NE(screen, nullptr);
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_Toggle);
  ASSERT_EQ(Shown(), 146);
  ASSERT_NE(Current<UnitList>(), nullptr);
  EXPECT_TRUE(Rows(list).empty()) << testing::PrintToString(Rows(list));
}

TEST_F(Nominal, TheFirstLevelEntryOpensItsOwnUnitPage) {
  Stored("200", 0);
  Running(40);
  // Page 148 is opened directly and not from the settings page, so it works on the first level. It
  // has its own unit page, 147, where the entry opened from the settings page uses 146.
  manager->showScreen(148, true);
  GuiTest::Flush();
  auto* screen = Shown145();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Head(), "200");
  screen->inputBarKeyHandle(K::QML_InputBarKey_E_Toggle);
  GuiTest::Flush();
  EXPECT_EQ(Shown(), 147);
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_EQ(Shown(), 148);
}

// ---------------------------------------------------------------- adjustment strategy (page 44)

class Strategy : public AdjustmentSettings {
 protected:
  using Page = HMI::SCR_AdjustmentConfigurationPresenter_C;
  static constexpr uint16_t kStrategyRecord = 61156;
  // Page 44 over a record with the strategy stored and a marker byte after it, for the
  // adjustments selectable, while application runs.
  Page* OpenStrategy(std::vector<int> selectable, uint8_t stored, uint32_t application = 1) {
    // Strategy 0 means none, 1 the internal and 2 the external adjustment. The list of selectable
    // adjustments holds application numbers, 40 for external and 41 for internal, so the two kinds
    // of number must not be mixed.
    std::vector<BalanceBusiness::APP_ApplicationType_E> types;
    for (int type : selectable) types.push_back(static_cast<BalanceBusiness::APP_ApplicationType_E>(type));
    doubles.settings.selectableAdjustments = types;
    Bytes& record = Item(kStrategyRecord);
    record.assign(16, 0);
    record[0] = stored;
    // The marker lets a test see that Confirm writes back the whole record and does not reset the
    // bytes it does not know.
    record[1] = 0x5A;
    doubles.settings.recordedWrites.insert(kStrategyRecord);
    // The loops open the page many times and Open() adds to the recorded calls, so Radios() would
    // return the rows of earlier cases as well.
    list.calls.clear();
    return Open<Page>(44, application);
  }
  // "text:checked" of each radio row.
  Strings Radios() {
    Strings radios;
    for (const auto& call : list.calls) {
      if (call.function != QLatin1String("createLeftIconLableRightRadioNewItem")) continue;
      // The arguments after the id are icon, text and checked state. Only the last part of the
      // icon's path is kept; without a slash lastIndexOf gives -1 and the whole name remains.
      const QString icon = call.arguments.value(1).toString();
      radios.push_back(call.arguments.value(2).toString().toStdString() + ":" +
                       (call.arguments.value(3).toBool() ? "on" : "off") + ":" +
                       icon.mid(icon.lastIndexOf(QLatin1Char('/')) + 1).toStdString());
    }
    return radios;
  }
  bool BackInTheActivityArea() {
    // Both are needed: the activity area shows its selection, and the tab was clicked exactly
    // once. The clicks are counted from the recorded calls, so a test that leaves the page several
    // times has to clear them in between.
    return HMI::SCR_ActivityAreaDataHandler_C::Instance()->showAppSelectionScreen() &&
           calls.Starting("SCR_ActivityAreaDataHandler_C::tabItemClicked 22").size() == 1;
  }
};

TEST_F(Strategy, RowsFollowTheSelectableAdjustmentsAndTheStoredStrategy) {
  struct Case {
    std::vector<int> selectable;
    uint8_t stored;
    Strings radios;
  };
  // With a single selectable adjustment there is one row beside "No adjustment", and it is checked
  // for any strategy other than none. An empty selection shows both adjustments, like a full one.
  const Case cases[] = {
      // Only the internal one, external stored: row 1 stands for the one adjustment there is.
      {{41},
       2,
       {"No adjustment:off:weight_adjustment_external_OFF_header",
        "Internal adjustment:on:weight_adjustment_internal_header"}},
      {{40},
       2,
       {"No adjustment:off:weight_adjustment_external_OFF_header",
        "External adjustment:on:weight_adjustment_external_header"}},
      {{40, 41},
       0,
       {"No adjustment:on:weight_adjustment_external_OFF_header",
        "Internal adjustment:off:weight_adjustment_internal_header",
        "External adjustment:off:weight_adjustment_external_header"}},
      {{},
       1,
       {"No adjustment:off:weight_adjustment_external_OFF_header",
        "Internal adjustment:on:weight_adjustment_internal_header",
        "External adjustment:off:weight_adjustment_external_header"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << int{c.stored} << ", selectable " << c.selectable.size());
    ASSERT_NE(OpenStrategy(c.selectable, c.stored), nullptr);
    EXPECT_EQ(Radios(), c.radios);
    EXPECT_EQ(Data()->contentTitleMainText(), QStringLiteral("Adjustment strategy"));
    EXPECT_TRUE(Data()->titleBarTopIcon().contains(QStringLiteral("weight_adjustment_external_header_dark")));
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
  }

  // An unreadable record: the page is drawn from what it holds, strategy none.
  doubles.settings.refusedReads.insert(kStrategyRecord);
  ASSERT_NE(OpenStrategy({40, 41}, 2), nullptr);
  EXPECT_EQ(Radios().at(0), "No adjustment:on:weight_adjustment_external_OFF_header");
  doubles.settings.refusedReads.clear();
}

TEST_F(Strategy, ARowPressChangesTheStrategyOnlyAsItsRowMeans) {
  struct Case {
    std::vector<int> selectable;
    uint8_t stored;
    int row;
    int strategy;  // after the press; the save menu shows only on a change
  };
  // The row number is not the strategy: with the external adjustment alone, row 1 means strategy
  // 2, and row 2 does not exist. A press on a missing row or on the checked one leaves the
  // strategy as it is.
  const Case cases[] = {
      {{40}, 0, 1, 2},      // external only: row 1 is the external adjustment
      {{40}, 2, 1, 2},      // again: nothing changes
      {{40}, 2, 0, 0},      //
      {{40}, 0, 2, 0},      // no such row
      {{41}, 0, 1, 1},      // internal only
      {{41}, 1, 1, 1},      // the checked row
      {{40, 41}, 0, 2, 2},  // both
      {{40, 41}, 2, 1, 1},  //
      {{40, 41}, 0, 7, 0},  // outside the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << int{c.stored} << ", row " << c.row << ", selectable "
                                    << c.selectable.size());
    auto* page = OpenStrategy(c.selectable, c.stored);
    ASSERT_NE(page, nullptr);
    // The action bar is read before the press, so a press without effect can be checked against
    // the state the page opened with.
    const int top = Data()->GetActionBarTopTypeChanged();
    const int bottom = Data()->GetActionBarBottomTypeChanged();
    Data()->contentItemClicked(c.row);
    GuiTest::Flush();
    EXPECT_EQ(page->strategy(), c.strategy);
    if (c.strategy != c.stored) {
      EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
      EXPECT_EQ(Data()->GetActionBarBottomColorChanged(), K::QML_ActionBarBottomColor_E_GreenButton);
      EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenConfirm);
    } else {
      EXPECT_EQ(Data()->GetActionBarTopTypeChanged(), top);
      EXPECT_EQ(Data()->GetActionBarBottomTypeChanged(), bottom);
    }
    // The message is evaluated only when the check fails, and there is then at least one write for
    // front() to return.
    EXPECT_TRUE(Writes().empty()) << "a press wrote " << Writes().front();
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
  }
}

TEST_F(Strategy, OnlyConfirmWritesTheRecordAndEveryWayOutReturnsToTheAdjustmentsTab) {
  // Cancel after a change: nothing written.
  ASSERT_NE(OpenStrategy({40, 41}, 0), nullptr);
  // Row 2 selects the external adjustment, a real change, so there is something that Cancel could
  // write by mistake.
  Data()->contentItemClicked(2);
  Press(K::QML_KeyEvent_E_Regular_Cancel);
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(Item(kStrategyRecord)[0], 0);
  EXPECT_TRUE(BackInTheActivityArea());

  // Back: nothing written either.
  calls.Clear();
  ASSERT_NE(OpenStrategy({40, 41}, 0), nullptr);
  Data()->contentItemClicked(1);
  Press(K::QML_KeyEvent_E_Regular_Back);
  EXPECT_TRUE(Writes().empty());
  EXPECT_TRUE(BackInTheActivityArea());

  // Confirm writes the strategy and the rest of the record as it was read.
  calls.Clear();
  ASSERT_NE(OpenStrategy({40, 41}, 0), nullptr);
  Data()->contentItemClicked(2);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  // Exactly one write is expected, with the chosen strategy 2. The marker byte checked below shows
  // that the rest of the record went along unchanged.
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 61156 2"});
  EXPECT_EQ(Item(kStrategyRecord)[0], 2);
  EXPECT_EQ(Item(kStrategyRecord)[1], 0x5A);
  EXPECT_TRUE(BackInTheActivityArea());
}

TEST_F(Strategy, ConfirmLeavesARunningAdjustmentThatIsNoLongerOffered) {
  auto* model = HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  struct Case {
    uint32_t running;
    int row;
    uint32_t after;
  };
  const Case cases[] = {
      {41, 0, 55},             // internal running, none chosen
      {40, 1, 55},             // external running, internal chosen
      {41, 1, 41},             // internal stays offered
      {40, 2, 40}, {1, 0, 1},  // an application is not touched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "running " << c.running << ", row " << c.row);
    // The stored strategy is chosen to differ from the row pressed: internal for row 0, none for
    // the others. Each Confirm therefore has a change to save.
    ASSERT_NE(OpenStrategy({40, 41}, c.row == 0 ? 1 : 0, c.running), nullptr);
    Data()->contentItemClicked(c.row);
    Press(K::QML_KeyEvent_E_Regular_Confirm);
    // The running adjustment is left for 55 when the new strategy no longer offers it. It goes on
    // if it is still offered, and an application that is not an adjustment is left alone even when
    // none is chosen.
    EXPECT_EQ(model->getCurrentApplication(), c.after);
    manager->showScreen(kNeutralPage, true);
    GuiTest::Flush();
  }
}

TEST_F(Strategy, ARefusedWriteOrAMissingRightKeepsThePageWithItsEdit) {
  // The write refused: said so, the page stays with the edited strategy.
  doubles.settings.refusedWrites.insert(kStrategyRecord);
  calls.Clear();
  auto* page = OpenStrategy({40, 41}, 0);
  ASSERT_NE(page, nullptr);
  Data()->contentItemClicked(2);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  // The write was attempted and recorded, but the store still holds 0. The page may not leave
  // here, or the user would take the edit for saved.
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 61156 2"});
  EXPECT_EQ(Item(kStrategyRecord)[0], 0);
  EXPECT_EQ(Shown(), 44);
  EXPECT_EQ(page->strategy(), 2);
  EXPECT_EQ(HMI::SCR_NotificationDataHandler_C::Instance()->BottomLevelMessageTextTop(),
            QStringLiteral("The settings could not be saved."));
  EXPECT_EQ(calls.Starting("SCR_ActivityAreaDataHandler_C::tabItemClicked 22"), Strings{});
  // The message from the first half is taken away and writing is allowed again, so in the second
  // half the missing right is the only reason for a refusal.
  HMI::SCR_MessagePresenter_C::Instance()->hideAll();
  doubles.settings.refusedWrites.clear();

  // Without the right to configure quality management Confirm writes nothing.
  calls.Clear();
  // The login is done here and not through Restrict(), so a failure ends the test itself.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureQualityRight, kConfigureQualityRightOff}}));
  loggedIn = true;
  page = OpenStrategy({40, 41}, 0);
  ASSERT_NE(page, nullptr);
  Data()->contentItemClicked(2);
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  // No write is even attempted without the right, unlike the refused write above, which was
  // recorded. In both cases the page keeps strategy 2 for another try.
  EXPECT_TRUE(Writes().empty());
  EXPECT_EQ(Shown(), 44);
  EXPECT_EQ(page->strategy(), 2);
}
