// KeyBoardData: its 145 properties and their defaults, the change rule of every
// setter, the set-up and suggestion-bar timer signals of every keyboard page of the
// page table, and the routing of the keys to the current list-screen presenter.

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <QVariant>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "managers/GUI_ScreenManager.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace {

using HMI::GUI_ScreenManager_C;
using HMI::SCR_KeyboardDataHandler_C;
using Strings = std::vector<std::string>;

// Runs the code and returns what it printed to standard output. gtest allows one capture at a
// time, so run must not capture again.
std::string Captured(const std::function<void()>& run) {
  ::testing::internal::CaptureStdout();
  run();
  return ::testing::internal::GetCapturedStdout();
}

// A list screen that records what reaches its keyboard hooks.
class KeyboardScreen : public HMI::SCR_RegularBasePresenter_C {
 public:
  using SCR_RegularBasePresenter_C::SCR_RegularBasePresenter_C;
  void setupScreen() override {}
  void initializeData() override {}
  // The hooks append to one list, so a comparison with calls also checks the order and that no
  // other hook was reached.
  void inputBarKeyHandle(int key) override { calls.push_back("inputBar " + std::to_string(key)); }
  void numberKeyHandle(QChar key) override { calls.push_back("number " + QString(key).toStdString()); }
  void alphaKeyHandle(QChar key) override { calls.push_back("alpha " + QString(key).toStdString()); }
  void selectionKeyHandle(QString text) override { calls.push_back("selection " + text.toStdString()); }
  void handleTabItemClick(QML_KeyEvent_E tab) override { calls.push_back("tab " + std::to_string(tab)); }
  Strings calls;
};

// A screen that is no list screen.
class OtherScreen : public HMI::SCR_BasePresenter_C {
 public:
  using SCR_BasePresenter_C::SCR_BasePresenter_C;
  void initializeData() override {}
  void setupScreen() override {}
};

// The data handler and the screen manager are single instances shared by the tests. What a test
// leaves in a property is still there for the next one in the same run, which matters to the test
// of the start values.
class KeyboardData : public ::testing::Test {
 protected:
  void SetUp() override { Show(91); }
  // Takes the test's screen out of the shared manager, so later tests do not find it as the
  // current one.
  void TearDown() override { GUI_ScreenManager_C::Instance()->setCurrentScreen(0, nullptr); }
  KeyboardScreen* Show(int page) {
    auto* screen = new KeyboardScreen(page);
    GUI_ScreenManager_C::Instance()->setCurrentScreen(page, screen);
    current = screen;
    return screen;
  }
  SCR_KeyboardDataHandler_C* data{SCR_KeyboardDataHandler_C::Instance()};
  KeyboardScreen* current{nullptr};
};

// Reads page number and path from the first two columns and keeps the rows under the keyboard
// folder: "12,settingscreens/keyboard/X.qml" gives pages[12] = "X.qml". A table that cannot be
// opened gives an empty map, which the caller's count check catches.
std::map<int, std::string> KeyboardPages() {
  std::ifstream in(std::string(BELSORA_SOURCE_DIR) + "/source/gui-design/pages/GUI_PageTable.csv");
  std::map<int, std::string> pages;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::stringstream cells(line);
    std::string page;
    std::string path;
    std::getline(cells, page, ',');
    std::getline(cells, path, ',');
    const std::string folder = "settingscreens/keyboard/";
    // rfind with position 0 tests for a prefix. The number is converted for matching rows alone,
    // since std::stoi throws on text that is no number.
    if (path.rfind(folder, 0) == 0) pages[std::stoi(page)] = path.substr(folder.size());
  }
  return pages;
}

TEST_F(KeyboardData, PropertiesStartAsListedAndSignalOnlyOnAChange) {
  const QMetaObject* meta = data->metaObject();
  // Index of the first property the class itself declares; the inherited objectName of QObject
  // lies before it and is not counted.
  const int first = SCR_KeyboardDataHandler_C::staticMetaObject.propertyOffset();
  ASSERT_EQ(meta->propertyCount() - first, 145);
  const std::set<std::string> startTrue = {"alphaKeyBoardTabActive", "numberKeyBoardInputValidationStatus",
                                           "numberKeyBoardTabActive", "numberKeyBoardIsActive",
                                           "numberKeyBoardIsNumberActive"};
  for (int i = first; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    const std::string name = property.name();
    ASSERT_TRUE(property.hasNotifySignal()) << name;
    EXPECT_EQ(std::string(property.notifySignal().name().constData()), name + "Changed");
    // The setter must be a slot under its full signature, such as
    // set_alphaKeyBoardTabActive(bool), or the lookup gives -1.
    EXPECT_GE(meta->indexOfSlot(("set_" + name + "(" + property.typeName() + ")").c_str()), 0) << name;
    const QVariant start = property.read(data);
    QVariant changed;
    switch (property.typeId()) {
      case QMetaType::Bool:
        EXPECT_EQ(start.toBool(), startTrue.count(name) == 1) << name;
        changed = !start.toBool();
        break;
      case QMetaType::Int:
        EXPECT_EQ(start.toInt(), 0) << name;
        changed = 7;
        break;
      case QMetaType::QString:
        EXPECT_EQ(start.toString().toStdString(), name == "numberKeyBoardInputHeadValue" ? "0" : "") << name;
        changed = QStringLiteral("text");
        break;
      case QMetaType::QStringList:
        EXPECT_TRUE(start.toStringList().isEmpty()) << name;
        changed = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        break;
      default:
        ADD_FAILURE() << name << " has an unexpected type " << property.typeName();
        // Leaves the switch and goes on with the next property, as there is no changed value to
        // write.
        continue;
    }
    QSignalSpy spy(data, property.notifySignal());
    ASSERT_TRUE(property.write(data, changed)) << name;
    // An equal copy made anew, so the test is by content.
    ASSERT_TRUE(property.write(data, QVariant(changed.metaType(), changed.constData()))) << name;
    EXPECT_EQ(spy.count(), 1) << name;
    // Restoring the start value is itself a change, hence the count of 2, and it leaves the shared
    // handler as it was found.
    ASSERT_TRUE(property.write(data, start));
    EXPECT_EQ(spy.count(), 2) << name;
  }
}

TEST_F(KeyboardData, SetupAndSuggestionTimerSignalsOfEveryKeyboardPage) {
  const std::map<int, std::string> pages = KeyboardPages();
  ASSERT_EQ(pages.size(), 116u);
  const char* setups[] = {"alphaKeyboardSetup", "usernameAlphaKeyboardSetup", "balanceIDAlphaKeyboardSetup",
                          "specialKeyboardSetup"};
  const char* timers[] = {"alphaKeyBoardScreenTimer", "passWordAlphaKeyboardScreenTimer",
                          "specialAlphaKeyboardScreenTimer", "timeServerAlphaKeyboardScreenTimer"};
  for (const auto& [page, file] : pages) {
    Show(page);
    // Pages 460 and 461 are held apart from the other password pages: alphaKeyboardSetup and
    // alphaKeyBoardScreenTimer are expected there.
    const bool password = file == "PasswordAlphaKeyBoardScreen.qml" && page != 460 && page != 461;
    const bool special = file == "SpecialAlphaKeyBoardScreen.qml";
    const std::string setup = special       ? "specialKeyboardSetup"
                              : password    ? "usernameAlphaKeyboardSetup"
                              : page == 283 ? "balanceIDAlphaKeyboardSetup"
                                            : "alphaKeyboardSetup";
    // Setup and timer follow different rules. The special setup goes by file, the special timer by
    // page 245; another page with the special file gets specialKeyboardSetup with
    // alphaKeyBoardScreenTimer. Page 283 has a setup of its own but no timer of its own.
    const std::string timer = password                                          ? "passWordAlphaKeyboardScreenTimer"
                              : page == 245                                     ? "specialAlphaKeyboardScreenTimer"
                              : file == "TimeServerNameAlphaKeyBoardScreen.qml" ? "timeServerAlphaKeyboardScreenTimer"
                                                                                : "alphaKeyBoardScreenTimer";
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    // All eight signals are watched on each page, so an extra one fails as well as a missing one.
    // The leading "2" is what Qt's SIGNAL macro puts before a signature to mark a signal.
    for (const char* name : setups)
      spies[name] = std::make_unique<QSignalSpy>(data, ("2" + std::string(name) + "()").c_str());
    for (const char* name : timers)
      spies[name] = std::make_unique<QSignalSpy>(data, ("2" + std::string(name) + "(bool)").c_str());
    data->set_latinInputSuggestionBarVisible(true);
    data->setupScreen();
    EXPECT_FALSE(data->latinInputSuggestionBarVisible()) << page;
    data->onLatinInputSuggestionVisibleChanged(true);
    data->onLatinInputSuggestionVisibleChanged(false);
    // The bar is hidden already, so this key sends no third timer signal; it just types the
    // character on the screen.
    data->onInputSuggestionLatinKeyPressed(u'e');
    for (auto& [name, spy] : spies) {
      const bool isSetup = name.find("Setup") != std::string::npos;
      const int expected = name == setup ? 1 : name == timer ? 2 : 0;
      EXPECT_EQ(spy->count(), expected) << page << " " << file << " " << name;
      if (!isSetup && expected == 2) {
        EXPECT_TRUE(spy->at(0).at(0).toBool()) << page;
        EXPECT_FALSE(spy->at(1).at(0).toBool()) << page;
      }
    }
    EXPECT_EQ(current->calls, Strings{"alpha e"}) << page;
  }
}

TEST_F(KeyboardData, KeysReachTheListScreenAndNothingElse) {
  const std::string log = Captured([&] {
    data->onKeyBoardNumberKeyPressed('7');
    // 126 is the code of "~"; the handler takes a number and the screen receives the character.
    data->onKeyBoardNumberKeyPressed(126);
    data->onKeyBoardAlphaKeyPressed(u'x');
    data->onInputBarKeyPressed(2);
    data->onKeyBoardSelectionPress(QStringLiteral("ab"));
    // Both tab handlers end in the same hook. A tab that is already selected is ignored, so 22 and
    // 23 must not be the current indexes at this point.
    data->alphaKeyboardtabItemClicked(22);
    data->numberKeyboardtabItemClicked(23);
  });
  EXPECT_EQ(current->calls,
            (Strings{"number 7", "number ~", "alpha x", "inputBar 2", "selection ab", "tab 22", "tab 23"}));
  EXPECT_EQ(log.find("dynamic_cast result is null"), std::string::npos) << log;

  auto* other = new OtherScreen(91);
  // The page stays 91 and the class changes: the handlers go by the presenter's type and not by
  // the page number.
  GUI_ScreenManager_C::Instance()->setCurrentScreen(91, other);
  const std::string refused = Captured([&] {
    data->onKeyBoardNumberKeyPressed('7');
    data->onKeyBoardAlphaKeyPressed(u'x');
    data->onInputBarKeyPressed(1);
    data->onKeyBoardSelectionPress(QStringLiteral("ab"));
    // 21 differs from the tabs 22 and 23 clicked above, so neither click is ignored as a repeat
    // and both reach the cast.
    data->alphaKeyboardtabItemClicked(21);
    data->numberKeyboardtabItemClicked(21);
    data->onInputSuggestionLatinKeyPressed(u'e');
  });
  for (const char* function :
       {"onKeyBoardNumberKeyPressed", "onKeyBoardAlphaKeyPressed", "onInputBarKeyPressed", "onKeyBoardSelectionPress",
        "alphaKeyboardtabItemClicked", "numberKeyboardtabItemClicked", "onInputSuggestionLatinKeyPressed"}) {
    EXPECT_NE(refused.find(std::string("dynamic_cast result is null, function: ") + function), std::string::npos)
        << function;
  }
}

TEST_F(KeyboardData, TheSelectedTabAgainDoesNothing) {
  data->set_alphaKeyBoardTabIndex(22);
  data->set_numberKeyBoardTabIndex(21);
  QSignalSpy alpha(data, &SCR_KeyboardDataHandler_C::alphaKeyBoardTabIndexChanged);
  QSignalSpy number(data, &SCR_KeyboardDataHandler_C::numberKeyBoardTabIndexChanged);
  data->alphaKeyboardtabItemClicked(22);
  data->numberKeyboardtabItemClicked(21);
  EXPECT_EQ(alpha.count(), 0);
  EXPECT_EQ(number.count(), 0);
  EXPECT_TRUE(current->calls.empty());
  data->alphaKeyboardtabItemClicked(23);
  EXPECT_EQ(alpha.count(), 1);
  EXPECT_EQ(data->alphaKeyBoardTabIndex(), 23);
  EXPECT_EQ(current->calls, Strings{"tab 23"});
}

TEST_F(KeyboardData, ALongPressOnAPasswordPageShowsSuggestionsAndTypesTheChoice) {
  Show(231);
  QSignalSpy layout(data, &SCR_KeyboardDataHandler_C::latinSuggestionBarLayoutSetup);
  QSignalSpy timer(data, &SCR_KeyboardDataHandler_C::passWordAlphaKeyboardScreenTimer);
  QSignalSpy alphaTimer(data, &SCR_KeyboardDataHandler_C::alphaKeyBoardScreenTimer);
  // The long press asks for the bar's layout and types nothing: the one call at the end is the
  // chosen character.
  data->onKeyBoardAlphaKeyLongPressed(u'a');
  ASSERT_EQ(layout.count(), 1);
  EXPECT_EQ(layout.at(0).at(0).value<QChar>(), QChar(u'a'));
  data->onLatinInputSuggestionVisibleChanged(true);
  EXPECT_TRUE(data->latinInputSuggestionBarVisible());
  ASSERT_EQ(timer.count(), 1);
  EXPECT_TRUE(timer.at(0).at(0).toBool());
  // Choosing a character hides the bar and sends the timer signal with false by itself, with no
  // separate call for the hidden bar. U+00E4 reaches the list as the UTF-8 bytes C3 A4.
  data->onInputSuggestionLatinKeyPressed(QChar(0xE4));
  EXPECT_FALSE(data->latinInputSuggestionBarVisible());
  ASSERT_EQ(timer.count(), 2);
  EXPECT_FALSE(timer.at(1).at(0).toBool());
  EXPECT_EQ(alphaTimer.count(), 0);
  EXPECT_EQ(current->calls, Strings{"alpha \xc3\xa4"});
}

TEST_F(KeyboardData, BlinkingWithTheShownTextOnlyBlinks) {
  data->setNumberInputBlinking(false, QStringLiteral("0.005 - 10.000"));
  QSignalSpy sub(data, &SCR_KeyboardDataHandler_C::numberKeyBoardInputSubValueChanged);
  QSignalSpy blink(data, &SCR_KeyboardDataHandler_C::numberInputBlinking);
  QSignalSpy alphaBlink(data, &SCR_KeyboardDataHandler_C::alphaInputBlinking);
  // The text is the one shown already, so its change signal stays silent, while the blink signal
  // goes out regardless.
  data->setNumberInputBlinking(true, QStringLiteral("0.005 - 10.000"));
  EXPECT_EQ(sub.count(), 0);
  ASSERT_EQ(blink.count(), 1);
  EXPECT_TRUE(blink.at(0).at(0).toBool());
  data->setNumberInputBlinking(true, QStringLiteral("Out of range"));
  EXPECT_EQ(sub.count(), 1);
  // Blinking was on already and is signalled again: the call does not compare the flag with the
  // last one.
  EXPECT_EQ(blink.count(), 2);
  data->setAlphaInputBlinking(true);
  ASSERT_EQ(alphaBlink.count(), 1);
  EXPECT_TRUE(alphaBlink.at(0).at(0).toBool());
}

}  // namespace
