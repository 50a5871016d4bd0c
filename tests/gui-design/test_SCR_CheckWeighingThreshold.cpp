// The check threshold page (438) as the check-weighing settings open it: the keys its
// checker takes, the switch, the empty value and Confirm through the screen manager,
// on the sandbox's check-weighing record.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <string>

#include "ContextualSnapshotFixture.h"
#include "TesterLogin.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/applications/checkweighing/SCR_CheckWeighingThresholdSettingPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using namespace SnapshotTest;
using HMI::SCR_ContextualSettingSnapshot_C;
using K = HMI::GUI_QMLDefinitions_C;
using Threshold = HMI::SCR_CheckWeighingThresholdSettingPresenter_C;

constexpr uint32_t kCheckWeighing = 11;
constexpr int kTopLevel = 435;
constexpr int kPage = 438;
// Codes passed to inputBarKeyHandle: 1 drops the last digit, so 40 becomes 4, and 2 empties the
// whole value at once.
constexpr int kDelete = 1;
constexpr int kDeleteAll = 2;
constexpr size_t kConfigureApplicationsRight = 93;
// The text expected under the input when a key is refused, and when the threshold is on but empty.
// It goes away once a valid value stands there.
const QString kRange = QStringLiteral("1...100");

HMI::SCR_KeyboardDataHandler_C* Keys() { return HMI::SCR_KeyboardDataHandler_C::Instance(); }
HMI::SCR_RegularScreenDataHandler_C* Data() { return HMI::SCR_RegularScreenDataHandler_C::Instance(); }

// Two levels of the settings record matter here: At(1) belongs to the top level and At(2) to the
// page. Typing, deleting and switching change At(2) at once, and At(1) takes the result only when
// Confirm is accepted.
class ThresholdPage : public ContextualSnapshots {
 protected:
  void SetUp() override {
    ContextualSnapshots::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before the screen manager is started on a half-built fixture.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    HMI::GUI_UserManagement_C::Instance()->Init();
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isNeedInactiveContextualsetting(false);
    Running(kCheckWeighing);
    manager->showScreen(434, true);  // a stand-in page to start from
    GuiTest::Flush();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Only a test that logged in undoes it, before the base fixture is torn down, so that its
    // restricted rights do not reach the next test.
    if (loggedIn) EXPECT_TRUE(GuiTest::LogInTester(false, {}));
    Manager()->dropParameterSnapshotArray();
    GuiTest::Flush();
    ContextualSnapshots::TearDown();
  }

  // The top level shown, the stored state set on its level, then its third item.
  Threshold* Open(bool on, bool empty, int value) {
    manager->showScreen(kTopLevel, true);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), kTopLevel);
    auto* top = At(1);
    EXPECT_NE(top, nullptr);
    // ASSERT_NE cannot be used in a function that returns a value, so the null case is reported
    // above and left by hand.
    if (top == nullptr) return nullptr;
    // The stored state has to be set before the item is clicked, because the page takes its first
    // display from it: Open(true, false, 40) comes up showing 40.
    top->set_CheckWeighingThresholdOn(on);
    top->set_CheckWeighingThresholdEmpty(empty);
    top->set_CheckWeighingThresholdValue(value);
    Data()->setTabIndex(K::QML_KeyEvent_E_Regular_Tab1);
    Data()->contentItemClicked(2);
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), kPage);
    // The cast gives null when another presenter is current, which is why each test asserts the
    // result before using it.
    return dynamic_cast<Threshold*>(manager->getCurrentScreenPresenter());
  }
  // Keys go straight to the presenter one at a time, so the checker judges each intermediate text
  // and not just the final one.
  static void Type(Threshold* screen, const std::string& text) {
    for (char c : text) screen->numberKeyHandle(QChar::fromLatin1(c));
  }
  void Press(K::QML_KeyEvent_E key) {
    manager->onGlobalKeyPress(key);
    GuiTest::Flush();
  }
  static SCR_ContextualSettingSnapshot_C* Edited() { return At(2); }

  // Members are built before SetUp runs, so the stub for page 434 is in place when SetUp shows
  // that page.
  const GuiTest::StubPage startPage{434};  // a stand-in whatever its class
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  bool loggedIn{false};
};

TEST_F(ThresholdPage, TheCheckerTakesOneToOneHundredAndRefusesTheRest) {
  struct Case {
    const char* keys;
    const char* shown;  // the text kept
    bool refusedLast;   // the last key blinked the range
  };
  // A refused key leaves the earlier text standing: for "101" the keys 1 and 0 give 10, the last 1
  // would make 101, above 100, and 10 stays. "1000" stops at 100 in the same way.
  const Case cases[] = {
      {"0", "", true},     {"1", "1", false},     {"10", "10", false}, {"100", "100", false},
      {"101", "10", true}, {"1000", "100", true}, {"5.", "5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Opened as empty, the page ignores the stored 50, so each case types from a blank input.
    auto* screen = Open(true, true, 50);
    ASSERT_NE(screen, nullptr);
    const std::string keys = c.keys;
    Type(screen, keys.substr(0, keys.size() - 1));
    // The spy is attached after the leading keys, so it counts the blink of the last key alone.
    QSignalSpy blink(Keys(), &HMI::SCR_KeyboardDataHandler_C::numberInputBlinking);
    Type(screen, keys.substr(keys.size() - 1));
    EXPECT_EQ(screen->valueText().toStdString(), c.shown);
    EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue().toStdString(), c.shown);
    EXPECT_EQ(blink.count(), c.refusedLast ? 1 : 0);
    if (c.refusedLast) EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), kRange);
    const bool anyTaken = std::string(c.shown) != "";
    EXPECT_EQ(Edited()->get_CheckWeighingThresholdEmpty(), !anyTaken);
    // With nothing taken only the empty flag counts, and std::stoi would throw on the empty text.
    if (anyTaken) EXPECT_EQ(Edited()->get_CheckWeighingThresholdValue(), std::stoi(c.shown));
    EXPECT_EQ(Edited()->isModified(), anyTaken);
    Press(K::QML_KeyEvent_E_Regular_Back);
  }
}

TEST_F(ThresholdPage, AnEmptiedThresholdThatIsOnIsRefusedUntilSwitchedOffThenStoredAsEmpty) {
  auto* screen = Open(true, false, 40);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("40"));
  EXPECT_TRUE(Keys()->numberKeyBoardInputSubValue().isEmpty());

  screen->inputBarKeyHandle(kDelete);
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("4"));
  EXPECT_TRUE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Edited()->get_CheckWeighingThresholdValue(), 4);
  screen->inputBarKeyHandle(kDelete);
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), kRange);
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_TRUE(Edited()->get_CheckWeighingThresholdEmpty());

  // Confirm while on and empty: refused in C++, nothing handed down.
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  // The top level still holds the state set by Open, which shows that the refused Confirm copied
  // nothing.
  EXPECT_FALSE(At(1)->get_CheckWeighingThresholdEmpty());
  EXPECT_FALSE(Keys()->NumberKeyboardSaveButtonActive());

  // An empty value is an error only while the threshold is on, so switching off makes the input
  // valid and Confirm available again.
  Data()->contentTitleOnOffSwitch(false);
  EXPECT_TRUE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_TRUE(Keys()->NumberKeyboardSaveButtonActive());
  EXPECT_FALSE(Keys()->numberKeyBoardIsActive());
  EXPECT_FALSE(Edited()->get_CheckWeighingThresholdOn());

  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), kTopLevel);
  EXPECT_FALSE(At(1)->get_CheckWeighingThresholdOn());
  // Empty is a flag of its own beside the number: the second delete set the flag and left the 4
  // that the first delete had written.
  EXPECT_TRUE(At(1)->get_CheckWeighingThresholdEmpty());
  EXPECT_EQ(At(1)->get_CheckWeighingThresholdValue(), 4);  // the last value kept
}

TEST_F(ThresholdPage, AStoredEmptyThresholdOpensWithTheRangeAndATypedValueClearsTheFlag) {
  auto* screen = Open(true, true, 30);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Keys()->numberKeyBoardInputHeadValue().isEmpty());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), kRange);
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleMainText(), QStringLiteral("Check threshold"));
  EXPECT_EQ(Data()->contentTitleSubText(), QStringLiteral("In % of target value"));
  EXPECT_EQ(Keys()->NumberKeyboardContentTitleType(), K::QML_ContentTitleType_E_WithSublineOneControl);
  // Both steps, 7 and then 75, lie within the range, so each is accepted and the range text
  // disappears.
  Type(screen, "75");
  EXPECT_TRUE(Keys()->numberKeyBoardInputSubValue().isEmpty());
  Press(K::QML_KeyEvent_E_Regular_Confirm);
  EXPECT_EQ(manager->getCurrentScreenID(), kTopLevel);
  EXPECT_FALSE(At(1)->get_CheckWeighingThresholdEmpty());
  EXPECT_EQ(At(1)->get_CheckWeighingThresholdValue(), 75);
}

TEST_F(ThresholdPage, TheLongDeleteEmptiesAndTheSwitchBackOnAsksForAValue) {
  auto* screen = Open(false, false, 20);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Keys()->numberKeyBoardIsNumberActive());
  Data()->contentTitleOnOffSwitch(true);
  EXPECT_TRUE(Keys()->numberKeyBoardIsNumberActive());
  // The stored 20 is still there, so switching on alone raises no complaint; only emptying it
  // does.
  EXPECT_TRUE(Keys()->numberKeyBoardInputValidationStatus());
  screen->inputBarKeyHandle(kDeleteAll);
  EXPECT_TRUE(screen->valueText().isEmpty());
  EXPECT_FALSE(Keys()->numberKeyBoardInputValidationStatus());
  EXPECT_EQ(Keys()->numberKeyBoardInputSubValue(), kRange);
  EXPECT_TRUE(Edited()->get_CheckWeighingThresholdOn());
  EXPECT_TRUE(Edited()->get_CheckWeighingThresholdEmpty());
  // The result is 0 when the page can be confirmed; on and empty gives 1, until the 9 fills the
  // value.
  EXPECT_EQ(screen->checkAllValuesValid(), 1);
  Type(screen, "9");
  EXPECT_EQ(screen->checkAllValuesValid(), 0);
}

TEST_F(ThresholdPage, ARestrictedUserChangesNothing) {
  auto* screen = Open(true, false, 20);
  ASSERT_NE(screen, nullptr);
  // The right is taken away after the page is open, so the refusal has to come from the key and
  // switch handling, not from opening the page.
  ASSERT_TRUE(GuiTest::LogInTester(true, {{kConfigureApplicationsRight, 0}}));
  // Set only after the login succeeded, as TearDown relies on it to log out.
  loggedIn = true;
  Type(screen, "5");
  screen->inputBarKeyHandle(kDeleteAll);
  Data()->contentTitleOnOffSwitch(false);
  EXPECT_FALSE(Edited()->isModified());
  EXPECT_EQ(Keys()->numberKeyBoardInputHeadValue(), QStringLiteral("20"));
  EXPECT_TRUE(Data()->GetContentOnoffChanged());
}

}  // namespace
