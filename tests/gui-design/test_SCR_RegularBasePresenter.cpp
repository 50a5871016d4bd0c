// The regular presenter base and RegularScreenData: tabs, recorded containers and saved
// scroll positions, the action-bar keys through the real screen manager and its QML
// root, the routing of the list events from QML to the current presenter, and the
// property rules of RegularScreenData and PreloadScreenData.

#include <gtest/gtest.h>

#include <QColor>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QVariant>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_PreloadDataHandler.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"

namespace {

using BalanceBusiness::SYS_CallRecorder;
using HMI::GUI_QMLDefinitions_C;
using HMI::GUI_ScreenManager_C;
using HMI::SCR_RegularScreenDataHandler_C;
using Strings = std::vector<std::string>;
using Key = GUI_QMLDefinitions_C::QML_KeyEvent_E;
// The call recorder writes a tab as its number: kTab1, kTab2 and kTab3 show up as 21, 22 and 23 in
// the expected texts below, as in "handleTabItemClick 22".
constexpr Key kTab1 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;
constexpr Key kTab2 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab2;
constexpr Key kTab3 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab3;
constexpr Key kTab4 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab4;
constexpr Key kTab5 = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab5;

// Counts occurrences that do not overlap, since the search resumes behind each hit: "aa" is found
// once in "aaa". The part must not be empty, or the search would stay on the same spot for ever.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A list container as the presenter sees one: it remembers the scroll position it is
// given and reports it back.
class FakeContainer : public QObject {
  Q_OBJECT

 public:
  // The object name leads the record, so a test with several containers can tell which one was
  // written: a container named "first" that is given 0.2 yields "first set 0.2".
  Q_INVOKABLE void setScrollbarItemPosition(const QVariant& position) {
    SYS_CallRecorder::Record(objectName().toStdString() + " set " + position.toString().toStdString());
    m_position = position.toDouble();
  }
  // Leaves no record, so saving a scroll position does not show in the lists that the tests
  // compare with calls.All().
  Q_INVOKABLE QVariant getScrollbarItemPosition() const { return m_position; }
  // The state arrives as its number, so State_IN on a container named "list" is recorded as "list
  // status 3".
  Q_INVOKABLE void updateAllItemStatus(const QVariant& state) {
    SYS_CallRecorder::Record(objectName().toStdString() + " status " + state.toString().toStdString());
  }
  // Public so that a test can move the list as an operator's scrolling would, without adding a
  // "set" record.
  double m_position{0.0};
};

// A screen that keeps every default and records what reaches its hooks.
class ListPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  using SCR_RegularBasePresenter_C::SCR_RegularBasePresenter_C;
  void setupScreen() override {}
  void createGenericContentItems(QObject* container) override {
    SYS_CallRecorder::Record("createGenericContentItems " + container->objectName().toStdString());
  }
  void contentItemClicked(int tab, int itemIndex) override {
    SYS_CallRecorder::Record("contentItemClicked", tab, itemIndex);
  }
  void contentRadioClicked(int itemIndex) override { SYS_CallRecorder::Record("contentRadioClicked", itemIndex); }
  // Records first and then runs the base class handling. The forward must stay: the tests check
  // the tab state after a click, not just that the hook was reached.
  void handleTabItemClick(QML_KeyEvent_E tab) override {
    SYS_CallRecorder::Record("handleTabItemClick", tab);
    SCR_RegularBasePresenter_C::handleTabItemClick(tab);
  }
  // Does not call the base class, so the title stays as it is and the record is the sole trace.
  void setContentTitle() override { SYS_CallRecorder::Record("setContentTitle"); }
  void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key) override {
    SYS_CallRecorder::Record("handlePickerKeyClicked", picker, key);
  }
};

// The test keeps ownership through the unique_ptr and can delete the container in mid-test. The
// position is written straight to the member, so the call list stays empty.
std::unique_ptr<FakeContainer> Container(const char* name, double position = 0.0) {
  auto container = std::make_unique<FakeContainer>();
  container->setObjectName(QString::fromLatin1(name));
  container->m_position = position;
  return container;
}

// The screen manager and the screen data are singletons that outlive each test, while presenters,
// containers and the engine are made anew. SetUp therefore puts the shared state back to a known
// start, and TearDown takes away the messages and flags a test may leave behind.
class RegularScreens : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so the failure has to be
    // checked here before going on.
    if (HasFatalFailure()) return;
    doubles.Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // The page and both tab numbers may still hold what an earlier test left. tabIndex and
    // tableIndex are separate values, and which one counts depends on the page, so both go back to
    // tab 1.
    data->set_currentScreenID(0);
    data->setTabIndex(kTab1);
    data->set_tableIndex(kTab1);
    // Comes last so that the calls made while starting up do not appear in a test's list.
    calls.Clear();
  }
  void TearDown() override {
    // Also covers a test that stopped at a failed ASSERT with its message still showing; an open
    // message would change how the next test's clicks are routed.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // TabClicks sets this flag and leaves it set. Without the reset, later tab clicks could be cut
    // short as coming from a message.
    HMI::SCR_MaintenanceDataHandler::Instance()->set_isFromMessageScreenEnter(false);
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // A list presenter made the current screen on the page; the manager owns it.
  ListPresenter* Current(int page) {
    auto* presenter = new ListPresenter(page);
    // Puts the presenter in place directly, without showScreen, so the page on the screen before
    // it remains the one that Back returns to.
    manager->setCurrentScreen(page, presenter);
    return presenter;
  }

  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  // GoogleTest builds a new fixture for each test, so each test has its own engine, whereas the
  // manager and the data below are shared by all of them.
  QQmlApplicationEngine engine;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  SCR_RegularScreenDataHandler_C* data = SCR_RegularScreenDataHandler_C::Instance();
};

TEST_F(RegularScreens, ANewPresenterShowsItsFirstTab) {
  // Built on the stack and not handed to the manager: the state checked here comes from the
  // constructor alone.
  ListPresenter presenter(84);
  EXPECT_EQ(presenter.getCurrentTabIndex(), kTab1);
  EXPECT_EQ(presenter.getTabState(kTab1), GUI_QMLDefinitions_C::State_HI);
  for (const Key tab : {kTab2, kTab3, kTab4, kTab5})
    EXPECT_EQ(presenter.getTabState(tab), GUI_QMLDefinitions_C::State_AE);
  presenter.initializeData();
  EXPECT_EQ(calls.Starting("releaseCapture"), Strings{"releaseCapture"});
}

TEST_F(RegularScreens, EachTabKeepsItsContainerAndOnlyTheCurrentOneIsRestored) {
  auto* presenter = Current(84);
  auto first = Container("first");
  auto third = Container("third");
  calls.Clear();
  // Goes through the screen data to the current presenter, which fills the container and then
  // restores the scroll position saved for its current tab, 0 as long as nothing was saved.
  data->createContentItems(first.get(), kTab1);
  EXPECT_EQ(calls.All(), (Strings{"createGenericContentItems first", "first set 0"}));
  calls.Clear();
  // Another tab's container while tab 1 is current: recorded and filled, not restored.
  data->createContentItems(third.get(), kTab3);
  // The restore follows the presenter's current tab and not the tab just filled, which is why the
  // first container is written again and the third is left alone.
  EXPECT_EQ(calls.All(), (Strings{"createGenericContentItems third", "first set 0"}));
  EXPECT_EQ(presenter->tabContainer(kTab3), third.get());
  calls.Clear();
  first->m_position = 0.2;
  third->m_position = 0.6;
  // Saving reads the container of the tab it is given, so tab 3 can be saved while tab 1 is
  // current.
  presenter->saveScrollBar(kTab3);
  presenter->saveScrollBar(kTab1);
  EXPECT_DOUBLE_EQ(presenter->savedScrollPosition(kTab3), 0.6);
  EXPECT_DOUBLE_EQ(presenter->savedScrollPosition(kTab1), 0.2);
  presenter->setScrollBar();
  EXPECT_EQ(calls.All(), Strings{"first set 0.2"});

  // Tab 5 has neither a container nor a position.
  calls.Clear();
  const std::string log = BusinessTest::Captured([&] {
    // Tab 5 is turned away here although a real container is passed: its items are not created and
    // the container is not recorded. The calls after it then find nothing to work on.
    presenter->createContentItems(third.get(), kTab5);
    presenter->saveScrollBar(kTab5);
    presenter->setCurrentTabIndex(kTab5);
    presenter->setScrollBar();
    presenter->updateAllListItemStatus(GUI_QMLDefinitions_C::State_IN);
  });
  EXPECT_EQ(calls.All(), Strings{});
  EXPECT_EQ(presenter->tabContainer(kTab5), nullptr);
  // A tab without a container by design is passed over quietly. The next test shows the contrast:
  // on tab 1 a missing container is logged with "fail!!!".
  EXPECT_EQ(log.find("fail!!!"), std::string::npos) << log;
}

TEST_F(RegularScreens, AContainerGoneWithItsPageIsNoLongerUsed) {
  auto* presenter = Current(84);
  // The 0.5 does not last: createContentItems restores the saved position of the current tab,
  // which is still 0, and so overwrites it.
  auto container = Container("list", 0.5);
  data->createContentItems(container.get(), kTab1);
  presenter->updateAllListItemStatus(GUI_QMLDefinitions_C::State_IN);
  EXPECT_EQ(calls.Starting("list status"), Strings{"list status 3"});
  // Deletes the object while the presenter still has it recorded, as happens when QML destroys a
  // page. The presenter has to notice this; a plain pointer would dangle in the four calls below.
  container.reset();
  calls.Clear();
  const std::string log = BusinessTest::Captured([&] {
    presenter->updateAllListItemStatus(GUI_QMLDefinitions_C::State_AE);
    presenter->updateOneListItemStatus(0, GUI_QMLDefinitions_C::State_HI);
    presenter->saveScrollBar(kTab1);
    presenter->setScrollBar();
  });
  EXPECT_EQ(presenter->tabContainer(kTab1), nullptr);
  EXPECT_NE(log.find("updateAllListItemStatus fail!!!"), std::string::npos) << log;
  EXPECT_NE(log.find("updateOneListItemStatus fail!!!"), std::string::npos) << log;
  // Saving without a container leaves the stored position as it was.
  EXPECT_DOUBLE_EQ(presenter->savedScrollPosition(kTab1), 0.0);
  EXPECT_EQ(calls.All(), Strings{});
}

TEST_F(RegularScreens, ThePageSteppersSaveTheCurrentTabsPositionTwiceForOneKey) {
  auto* presenter = Current(84);
  auto container = Container("list", 0.35);
  data->createContentItems(container.get(), kTab1);
  for (const auto& [key, text] :
       {std::pair{GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward, "Forward Stepper button is pressed."},
        std::pair{GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageBackward, "Backward Stepper button is pressed."}}) {
    // Set again before each key, because createContentItems has already put the container back to
    // 0. Two different values show that the second key stores its own position and does not just
    // keep the first.
    container->m_position = key == GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_PageForward ? 0.35 : 0.7;
    // The copy key = key is needed because C++17 does not let a lambda capture a structured
    // binding by its name.
    const std::string log = BusinessTest::Captured([&, key = key] { presenter->handleQMLKeyPress(key); });
    // One key press has to write its text two times, so handling the key a single time fails here
    // just as handling it three times does.
    EXPECT_EQ(Count(log, text), 2) << log;
    EXPECT_DOUBLE_EQ(presenter->savedScrollPosition(kTab1), container->m_position);
  }
  // The stepper acts on the current screen's presenter, which must be a list screen.
  manager->setCurrentScreen(57, nullptr);
  ListPresenter detached(84);
  // Although called on a presenter that exists, the stepper looks up the manager's current one. It
  // finds none, logs that and returns.
  const std::string log = BusinessTest::Captured([&] { detached.ForwardStepperClicked(); });
  EXPECT_NE(log.find("dynamic_cast result is null, function: ForwardStepperClicked"), std::string::npos) << log;
}

TEST_F(RegularScreens, BackGoesBackThroughTheScreenManagerCancelAndConfirmOnlyLog) {
  // Page 57 is shown for real first, to give Back somewhere to go; page 84 is then laid over it.
  manager->showScreen(57, true);
  GuiTest::Flush();
  Current(84);
  const std::string log = BusinessTest::Captured([&] {
    manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Cancel);
    manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Confirm);
  });
  EXPECT_NE(log.find("Cancel button is pressed."), std::string::npos) << log;
  EXPECT_NE(log.find("Confirm button is pressed."), std::string::npos) << log;
  // Checked before Back is pressed, as otherwise a page change caused by Cancel or Confirm could
  // pass for the work of Back.
  EXPECT_EQ(manager->getCurrentScreenID(), 84);
  manager->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 57);
}

TEST_F(RegularScreens, OtherKeysGetTheRootsHandling) {
  auto* presenter = Current(84);
  calls.Clear();
  const std::string log =
      BusinessTest::Captured([&] { presenter->handleQMLKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Home); });
  // Home is none of the action-bar keys, so it falls through to the root presenter's handling,
  // which activates application 0 and logs the key as number 10.
  EXPECT_EQ(calls.Starting("ActiveApplication"), Strings{"ActiveApplication 0"});
  EXPECT_NE(log.find("func: handleKeyEvent, key: 10"), std::string::npos) << log;
}

TEST_F(RegularScreens, AnItemClickGoesToTheCurrentTabOrOnTwoPagesToTheirOwnTabNumber) {
  auto container = Container("list", 0.4);
  const struct {
    int page;
    Key expectedTab;
  } cases[] = {{84, kTab2}, {172, kTab4}, {218, kTab4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    auto* presenter = Current(c.page);
    // The two numbers differ on purpose, so that the tab in the recorded call tells which was
    // used: page 84 takes tabIndex and reports tab 2, pages 172 and 218 take tableIndex and report
    // tab 4.
    data->setTabIndex(kTab2);
    data->set_tableIndex(kTab4);
    // The container is recorded under the tab the click should use. The new presenter's own
    // current tab is still tab 1, which has no container, so nothing is restored and the 0.4
    // stays.
    presenter->createContentItems(container.get(), c.expectedTab);
    calls.Clear();
    data->contentItemClicked(5);
    EXPECT_EQ(calls.Starting("contentItemClicked"),
              Strings{"contentItemClicked " + std::to_string(c.expectedTab) + " 5"});
    // An item click also saves the scroll position, under the same tab number that is passed to
    // the hook.
    EXPECT_DOUBLE_EQ(presenter->savedScrollPosition(c.expectedTab), 0.4);
  }
}

TEST_F(RegularScreens, TheListsOfTwoMessagesTakeTheirItemClicks) {
  Current(84);
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  // Messages 153 and 217 have lists of their own and take the click. Message 99 is the
  // counter-example: it is shown at the same level, yet the click passes through to the page as
  // tab 21, item 1.
  for (const int serial : {153, 217, 99}) {
    SCOPED_TRACE(serial);
    HMI::MsgScreenActionBarInfo_ST bar{};
    HMI::MsgScreenActionInfo_ST info{};
    info.msgScreenSerialNumber = serial;
    messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
    messages->show(HMI::kMsgLevelMiddle);
    calls.Clear();
    data->contentItemClicked(1);
    // The messages' rows never reach the page; row 1 of the system error opens its details.
    EXPECT_EQ(calls.Starting("contentItemClicked"), serial == 99 ? Strings{"contentItemClicked 21 1"} : Strings{});
    // The details open as a second message on the top level, above the one shown at the middle
    // level; of the three, this happens for 153 alone.
    EXPECT_EQ(messages->isLevelVisible(HMI::kMsgLevelTop), serial == 153);
    // Without this the top message opened by 153 would still be visible when 217 is checked.
    messages->hideAll();
  }
}

TEST_F(RegularScreens, TabClicks) {
  auto container = Container("list");
  auto* presenter = Current(84);
  data->createContentItems(container.get(), kTab1);
  // Has to follow createContentItems, whose restore would set the position back to 0.
  container->m_position = 0.3;
  QSignalSpy tabChanges(data, &SCR_RegularScreenDataHandler_C::tabIndexChanged);

  // The selected tab: nothing at all.
  calls.Clear();
  std::string log = BusinessTest::Captured([&] { data->tabItemClicked(kTab1); });
  EXPECT_EQ(calls.All(), Strings{});
  EXPECT_EQ(tabChanges.count(), 0);
  EXPECT_EQ(log, "");

  // Another tab: the old tab's position saved, the tab taken, the new tab's restored.
  data->tabItemClicked(kTab2);
  // No "set" record follows the title, because tab 2 has no container to restore. The last step of
  // this test, where tab 1 has one, shows the complete sequence.
  EXPECT_EQ(calls.All(), (Strings{"handleTabItemClick 22", "setContentTitle"}));
  EXPECT_EQ(data->getTabIndex(), kTab2);
  EXPECT_EQ(tabChanges.count(), 1);
  EXPECT_EQ(presenter->getCurrentTabIndex(), kTab2);
  EXPECT_DOUBLE_EQ(presenter->savedScrollPosition(kTab1), 0.3);

  // While a message shows, or after a maintenance flow came from one of three messages,
  // only the tab changes.
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  HMI::MsgScreenActionBarInfo_ST bar{};
  HMI::MsgScreenActionInfo_ST info{};
  info.msgScreenSerialNumber = 40;
  messages->setActionBarInfo(bar, info, HMI::kMsgLevelBottom);
  // Shown at the bottom level, which is already enough to hold back the tab handling.
  messages->show(HMI::kMsgLevelBottom);
  calls.Clear();
  data->tabItemClicked(kTab3);
  EXPECT_EQ(calls.All(), Strings{});
  EXPECT_EQ(data->getTabIndex(), kTab3);
  EXPECT_EQ(tabChanges.count(), 2);
  // The screen data and the presenter now disagree: the data is on tab 3 while the presenter stays
  // on tab 2, since its hook was not called.
  EXPECT_EQ(presenter->getCurrentTabIndex(), kTab2);
  messages->hideAll();
  auto* maintenance = HMI::SCR_MaintenanceDataHandler::Instance();
  maintenance->set_isFromMessageScreenEnter(true);
  for (const int serial : {134, 153, 217}) {
    maintenance->set_messageScreenSerialNumber(serial);
    // Switches between tabs 3 and 4, as a click on the selected tab does nothing and would prove
    // nothing. From tab 3 the three clicks go to 4, 3 and 4.
    data->tabItemClicked(data->getTabIndex() == kTab3 ? kTab4 : kTab3);
  }
  EXPECT_EQ(calls.All(), Strings{});
  // The flag is still set, but 30 is not one of the three serial numbers, so the click is handled
  // in full again.
  maintenance->set_messageScreenSerialNumber(30);
  data->tabItemClicked(kTab1);
  // Brings back the 0.3 saved when tab 1 was left near the start, which shows that the shortened
  // clicks in between did not overwrite it.
  EXPECT_EQ(calls.All(), (Strings{"handleTabItemClick 21", "setContentTitle", "list set 0.3"}));
}

TEST_F(RegularScreens, OnTheGeneralSettingsTopLevelItsPresenterTakesTheTabItself) {
  auto container = Container("list", 0.45);
  auto* presenter = Current(172);
  // On page 172 the tab being left is taken from tableIndex, so tab 2 is the one whose position
  // must be saved. tabIndex stays at tab 1 from SetUp.
  data->set_tableIndex(kTab2);
  presenter->createContentItems(container.get(), kTab2);
  calls.Clear();
  // The general settings page numbers its tabs itself.
  data->tabItemClicked(kTab3);
  // Neither number moves: the click is passed to the presenter as tab 23, and changing the tab is
  // left to it.
  EXPECT_EQ(data->tableIndex(), kTab2);
  EXPECT_EQ(data->getTabIndex(), kTab1);
  EXPECT_EQ(calls.Starting("handleTabItemClick"), Strings{"handleTabItemClick 23"});
  EXPECT_DOUBLE_EQ(presenter->savedScrollPosition(kTab2), 0.45);
}

TEST_F(RegularScreens, WithoutAListScreenTheEventsAreLogged) {
  manager->setCurrentScreen(57, nullptr);
  auto container = Container("list");
  const std::string log = BusinessTest::Captured([&] {
    data->contentItemClicked(1);
    data->contentRadioClicked(1);
    data->contentNestCheckBoxClicked(1, true);
    data->contentNestIconClicked(1);
    data->contentTitleOnOffSwitch(true);
    data->tabItemClicked(kTab2);
    data->createContentItems(container.get(), kTab1);
    // A null container has its own log text, apart from the one for a missing list screen.
    data->createContentItems(nullptr, kTab1);
    data->pickerKeyClicked(0, 0);
    data->selectAllClicked(0, 1);
  });
  for (const char* function :
       {"contentItemClicked", "contentRadioClicked", "contentNestCheckBoxClicked", "contentNestIconClicked",
        "contentTitleOnOffSwitch", "tabItemClicked", "createContentItems", "pickerKeyClicked", "selectAllClicked"}) {
    // Each entry point logs its own name, so the loop finds any one that returns without a word or
    // reports under another's name.
    EXPECT_NE(log.find(std::string("dynamic_cast result is null, function: ") + function), std::string::npos)
        << function;
  }
  EXPECT_NE(log.find("container is null, function: createContentItems"), std::string::npos) << log;
}

TEST_F(RegularScreens, RadioAndPickerEventsReachTheCurrentPresenter) {
  Current(84);
  QSignalSpy radio(data, &SCR_RegularScreenDataHandler_C::selectedRadioIndexChanged);
  // One event has two effects: the presenter's hook is called and the screen data emits the index
  // to QML.
  data->contentRadioClicked(4);
  data->pickerKeyClicked(2, 1);
  EXPECT_EQ(calls.StartingWithAny({"contentRadioClicked", "handlePickerKeyClicked"}),
            (Strings{"contentRadioClicked 4", "handlePickerKeyClicked 2 1"}));
  ASSERT_EQ(radio.count(), 1);
  EXPECT_EQ(radio.at(0).at(0).toInt(), 4);
}

// ---------------------------------------------------------------- property rules

// Writes each property of the object with the value it holds; the properties whose
// change signal that fires.
template <typename Object>
std::vector<std::string> SignalledOnEqualWrite(Object* object, int& properties) {
  // Names are added in the order the class declares its properties, so an expected list has to
  // keep that order too.
  std::vector<std::string> signalled;
  const QMetaObject* meta = object->metaObject();
  properties = 0;
  // Starting at propertyOffset leaves out inherited properties such as QObject's objectName.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    // Counted before the check for writing, so read-only properties are part of the total.
    ++properties;
    if (!property.isWritable()) continue;
    QSignalSpy spy(object, property.notifySignal());
    EXPECT_TRUE(spy.isValid()) << property.name();
    // Writes back the value just read, which leaves the shared object's contents as they were. A
    // signal that fires can thus come only from a setter that does not compare first.
    EXPECT_TRUE(property.write(object, property.read(object))) << property.name();
    if (spy.count() > 0) signalled.emplace_back(property.name());
  }
  return signalled;
}

TEST(RegularScreenData, EveryAccessorSignalsAnEqualWriteAndNoSetterDoes) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  int properties = 0;
  const auto signalled = SignalledOnEqualWrite(data, properties);
  // Adding or removing a property changes this total, so the number has to be updated together
  // with the class.
  EXPECT_EQ(properties, 115);
  EXPECT_EQ(signalled,
            (Strings{"levelingAdiQmlFile", "contentTitleType", "contentTitleMainText", "contentTitleSubText",
                     "contentTitleControl1Type", "contentTitleControl2Type", "contentTitleIcon", "actionTopType",
                     "actionCenterType", "actionBarCenterTopNumber", "actionBarCenterTopTotalNum", "actionBottomType",
                     "actionBottomColorType", "contentOnOff", "tabIndex"}));
  // A set_ slot for each of the others, whose signal is the property's name and Changed.
  const QMetaObject* meta = data->metaObject();
  int setters = 0;
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QByteArray name = meta->method(i).name();
    if (meta->method(i).methodType() != QMetaMethod::Slot || !name.startsWith("set_")) continue;
    ++setters;
    // Cutting the four characters of "set_" gives the property name: set_tableIndex leads to
    // tableIndex, whose signal must be tableIndexChanged. An unknown name gives index -1 and an
    // invalid property, which the ASSERT below stops at.
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.mid(4).constData()));
    ASSERT_TRUE(property.isValid()) << name.constData();
    EXPECT_EQ(QByteArray(property.notifySignal().name()), name.mid(4) + "Changed") << name.constData();
  }
  EXPECT_EQ(setters, 99);
}

// The screen data is one object for the whole program and the screen tests move it on
// (the current page, the tabs): what it starts with is read before the first test.
class StartingScreenData : public testing::Environment {
 public:
  // GoogleTest runs the environment's SetUp ahead of all tests. The values are copied into the
  // map, so later changes to the screen data do not reach them.
  void SetUp() override {
    const QMetaObject* meta = SCR_RegularScreenDataHandler_C::Instance()->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
      Values()[meta->property(i).name()] = meta->property(i).read(SCR_RegularScreenDataHandler_C::Instance());
  }
  static std::map<std::string, QVariant>& Values() {
    // A static inside the function is built on first use, so it does not depend on the order in
    // which the globals of different files are set up.
    static std::map<std::string, QVariant> values;
    return values;
  }
};

// The initialiser registers the environment before main starts, as it must be known before the
// tests are run. GoogleTest takes ownership, so the pointer must not be deleted; it is kept merely
// to have something to initialise.
[[maybe_unused]] testing::Environment* const g_startingScreenData =
    testing::AddGlobalTestEnvironment(new StartingScreenData);

TEST(RegularScreenData, StartsWithTheListedValues) {
  const auto& start = StartingScreenData::Values();
  // A name that is missing gives an invalid QVariant, so the comparison fails and prints the name,
  // where a bare map lookup would throw and end the test.
  const auto at = [&](const char* name) { return start.count(name) == 1 ? start.at(name) : QVariant(); };
  const struct {
    const char* name;
    QVariant value;
  } cases[] = {
      {"blankBarHeight", 45},
      {"tabIndex", 21},
      {"tableIndex", 21},
      {"contentTitleControl2Type", 1},
      {"contentTitleControl1Type", 0},
      {"isKmodeEnable", true},
      {"titleBarActive", true},
      {"saveButtonActive", false},
      {"ActionBarOneCenterIconTimerInterval", 1000},
      {"currentScreenID", 0},
      {"pickerVisible", false},
      {"contentOnOffInactive", 0},
      {"busyIndicatorText", QString()},
      {"BalanceInfoNetwork", QVariantList{QStringList{"MAC address"}, QStringList{QString()}}},
      {"BalanceInfoSoftwareOIML", QVariantList{QStringList{"ss"}, QStringList{"vv"}}},
      {"BalanceInfoHardware", QVariantList{}},
      {"BalanceInfoServiceSupportContact", QStringList{}},
  };
  for (const auto& c : cases) EXPECT_EQ(at(c.name), c.value) << c.name;
  // Read out as a QColor and checked apart from the table, so that colours are compared as
  // colours; the alpha check states that the black is opaque.
  EXPECT_EQ(at("glimbarColor").value<QColor>(), QColor(Qt::black));
  EXPECT_EQ(at("glimbarColor").value<QColor>().alpha(), 255);
}

TEST(RegularScreenData, SettersCompareTextsListsAndColoursByValue) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  // From known values: the object outlives this test.
  data->set_busyIndicatorText(QString());
  data->set_BalanceInfoNetwork(QVariantList{QStringList{"MAC address"}, QStringList{QString()}});
  data->set_glimbarColor(QColor(Qt::black));
  QSignalSpy busy(data, &SCR_RegularScreenDataHandler_C::busyIndicatorTextChanged);
  data->set_busyIndicatorText(QStringLiteral("Saving"));
  data->set_busyIndicatorText(QStringLiteral("Saving"));
  data->set_busyIndicatorText(QStringLiteral("saving"));
  // The first write and the one in lower case signal, the repeat between them does not: texts are
  // compared with regard to case.
  EXPECT_EQ(busy.count(), 2);
  QSignalSpy title(data, &SCR_RegularScreenDataHandler_C::contentTitleMainTextChanged);
  data->setContentTitleMainText(QStringLiteral("Units"));
  data->setContentTitleMainText(QStringLiteral("Units"));
  // The title goes through one of the accessors that do not compare, so the same text written
  // twice signals twice.
  EXPECT_EQ(title.count(), 2);
  QSignalSpy network(data, &SCR_RegularScreenDataHandler_C::BalanceInfoNetworkChanged);
  data->set_BalanceInfoNetwork(QVariantList{QStringList{"MAC address"}, QStringList{QString()}});
  // The list was built anew but holds equal contents, so it is the contents that are compared,
  // down to the nested lists.
  EXPECT_EQ(network.count(), 0);
  data->set_BalanceInfoNetwork(QVariantList{QStringList{"MAC address"}, QStringList{"00:11"}});
  EXPECT_EQ(network.count(), 1);
  QSignalSpy colour(data, &SCR_RegularScreenDataHandler_C::glimbarColorChanged);
  data->set_glimbarColor(QColor(QStringLiteral("#000000")));
  data->set_glimbarColor(QColor(0, 200, 0));
  // The text "#000000" gives the same colour as Qt::black and is no change; only the green one
  // signals.
  EXPECT_EQ(colour.count(), 1);
  QSignalSpy chinese(data, &SCR_RegularScreenDataHandler_C::isPickerChineseUnitChanged);
  data->Initialize();
  // The value is already false, so Initialize has nothing to change. After it is set to true
  // below, Initialize puts it back, which makes two signals: one for true, one for the reset.
  EXPECT_EQ(chinese.count(), 0);
  data->set_isPickerChineseUnit(true);
  data->Initialize();
  EXPECT_FALSE(data->isPickerChineseUnit());
  EXPECT_EQ(chinese.count(), 2);
}

TEST(RegularScreenData, AProfileDetailUnitAbove31IsRefused) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setUnitForProfileDetail(31);
  const std::string log = BusinessTest::Captured([&] { data->setUnitForProfileDetail(32); });
  // 31 is the highest value taken. The refused 32 leaves the earlier value in place and is not cut
  // down to the limit; writing 31 first does not tell these apart, but it does rule out a reset to
  // 0.
  EXPECT_EQ(data->getUnitForProfileDetail(), 31u);
  EXPECT_NE(log.find("unit is invalid, fun: setUnitForProfileDetail, unit: 32"), std::string::npos) << log;
  // Zero is a valid value as well, and writing it keeps the 31 from staying on in the shared
  // object.
  data->setUnitForProfileDetail(0);
  EXPECT_EQ(data->getUnitForProfileDetail(), 0u);
}

TEST(RegularScreenData, AnIconExistsWhenItsResourceDoes) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  // The paths come from the manager's own helpers, so this also fails if a helper stops pointing
  // to where the resources lie.
  EXPECT_TRUE(data->isImageExist(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("dot_input_bar"))));
  EXPECT_TRUE(data->isImageExist(GUI_ScreenManager_C::getVisualImagePath(QStringLiteral("sample_visual"))));
  EXPECT_FALSE(data->isImageExist(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("no_such_icon"))));
  EXPECT_FALSE(data->isImageExist(QString()));
}

TEST(PreloadScreenData, TwentyTwoPropertiesThatSignalOnlyAChange) {
  auto* data = HMI::SCR_PreloadDataHandler_C::Instance();
  EXPECT_TRUE(data->titleBarActive());
  EXPECT_FALSE(data->preloadScreenUpdateEnabled());
  int properties = 0;
  // The same probe that lists fifteen properties for the regular screen data must list none here.
  EXPECT_EQ(SignalledOnEqualWrite(data, properties), Strings{});
  EXPECT_EQ(properties, 22);
  QSignalSpy toggles(data, &HMI::SCR_PreloadDataHandler_C::preloadScreenUpdateEnabledChanged);
  // What two settings top levels do on being made.
  for (int i = 0; i < 2; ++i) data->set_preloadScreenUpdateEnabled(!data->preloadScreenUpdateEnabled());
  // The value goes from false to true and back. Both steps signal although the end value equals
  // the start, so a listener in QML is woken even when two screens toggle in a row.
  EXPECT_EQ(toggles.count(), 2);
  EXPECT_FALSE(data->preloadScreenUpdateEnabled());
  // The name is emptied first so that "Standard" is a real change even if an earlier test had left
  // that very text.
  data->set_basicProfileStrName(QString());
  QSignalSpy name(data, &HMI::SCR_PreloadDataHandler_C::basicProfileStrNameChanged);
  data->set_basicProfileStrName(QStringLiteral("Standard"));
  data->set_basicProfileStrName(QStringLiteral("Standard"));
  EXPECT_EQ(name.count(), 1);
}

}  // namespace

#include "test_SCR_RegularBasePresenter.moc"
