// The keyboard screen bases over the recording fake area, through the real screen
// manager and its QML root: the action bar and save button of each keyboard kind in
// its KeyBoardData properties, the alpha base's bottom reset, the number base's key
// switches, and the missing snapshot.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "SnapshotFake.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace {

using GuiTest::FakeArea;
using GuiTest::FakeSnapshot;
using GuiTest::kFakeItem;
using HMI::GUI_ScreenManager_C;
using HMI::SCR_KeyboardDataHandler_C;
using HMI::SCR_SettingBasePresenter_C;

// A keyboard screen of the fake area: an edit writes `edit` into its snapshot.
template <typename Base>
class EditKeyboard : public Base {
 public:
  // Passes on whatever arguments the base takes, so its own defaults still apply: MakeKind gives
  // page, level and settings type, while the number base test gives page and level only.
  template <typename... Args>
  explicit EditKeyboard(Args... args) : Base(args...) {}
  void saveInSnapshot() override {
    // The cast is unchecked and holds only while the fake area supplies the snapshots. Without a
    // snapshot the edit is dropped silently. The member needs this-> because the base depends on
    // the template parameter.
    if (auto* snapshot = static_cast<FakeSnapshot*>(this->m_pCurrentSnapshot.get())) snapshot->setValue(edit);
  }
  // Tests flip currentValid to drive the save button without having to build a value that is
  // really invalid.
  bool checkCurrentValueValid() override { return currentValid; }
  int edit{0};
  bool currentValid{true};
};

struct Bar {
  int top, center, color, bottom;
  bool save;
  // Compares all five fields, so a single EXPECT_EQ checks the whole bar.
  bool operator==(const Bar&) const = default;
};

// Lets gtest print a readable bar when a comparison fails. It has to stay in the namespace of Bar
// to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Bar& bar) {
  return out << "{" << bar.top << ", " << bar.center << ", " << bar.color << ", " << bar.bottom << ", " << bar.save
             << "}";
}

// One keyboard kind: how to make its screen and where its bar shows.
struct Kind {
  const char* name;
  // Returns a raw pointer from new. Open hands it to the screen manager; a caller that skips Open
  // has to delete it itself.
  std::function<SCR_SettingBasePresenter_C*(int page, unsigned char level)> make;
  // Reads the live properties at each call, so a Bar kept from an earlier call does not follow
  // later changes.
  std::function<Bar()> shown;
  std::function<void(SCR_SettingBasePresenter_C*, int edit, bool valid)> edit;
};

// The base type survives only inside the two lambdas, which lets the tests loop over kinds with
// unrelated template types through one plain struct.
template <typename Base>
Kind MakeKind(const char* name, std::function<Bar()> shown) {
  return {name,
          [](int page, unsigned char level) -> SCR_SettingBasePresenter_C* {
            return new EditKeyboard<Base>(page, level, HMI::SettingsType_E_Application);
          },
          std::move(shown),
          [](SCR_SettingBasePresenter_C* screen, int edit, bool valid) {
            // Valid only for a screen made by the same Kind. A screen of another kind would be
            // cast to the wrong class, with undefined behaviour.
            auto* keyboard = static_cast<EditKeyboard<Base>*>(screen);
            keyboard->edit = edit;
            keyboard->currentValid = valid;
          }};
}

SCR_KeyboardDataHandler_C* Data() { return SCR_KeyboardDataHandler_C::Instance(); }

// The order matters: the alpha reset test takes entry 0 as alpha and entry 1 as IP.
std::vector<Kind> Kinds() {
  // The lambdas copy this pointer. Capturing it by reference would leave them dangling once the
  // function returns.
  auto* d = Data();
  return {
      MakeKind<HMI::SCR_AlphaKeyboardBase_C>(
          "alpha",
          [d] {
            return Bar{d->AlphaKeyboardActionBarTopType(), d->AlphaKeyboardActionBarCenterType(),
                       d->AlphaKeyboardActionBarBottomColor(), d->AlphaKeyboardActionBarBottomType(),
                       d->AlphaKeyboardSaveButtonActive()};
          }),
      MakeKind<HMI::SCR_IPKeyboardBase_C>("ip",
                                          [d] {
                                            return Bar{
                                                d->IPKeyboardActionBarTopType(), d->IPKeyboardActionBarCenterType(),
                                                d->IPKeyboardActionBarBottomColor(), d->IPKeyboardActionBarBottomType(),
                                                d->IPKeyboardSaveButtonActive()};
                                          }),
      MakeKind<HMI::SCR_TimeServerNameKeyboardBase_C>(
          "time server",
          [d] {
            return Bar{d->TimeServerNameKeyboardActionBarTopType(), d->TimeServerNameKeyboardActionBarCenterType(),
                       d->TimeServerNameKeyboardActionBarBottomColor(), d->TimeServerNameKeyboardActionBarBottomType(),
                       d->TimeServerNameKeyboardSaveButtonActive()};
          }),
      MakeKind<HMI::SCR_NumberKeyboardBase_C>(
          "number",
          [d] {
            return Bar{d->NumberKeyboardActionBarTopType(), d->NumberKeyboardActionBarCenterType(),
                       d->NumberKeyboardActionBarBottomColor(), d->NumberKeyboardActionBarBottomType(),
                       d->NumberKeyboardSaveButtonActive()};
          }),
      MakeKind<HMI::SCR_LanguageKeyboardBase_C>(
          "language",
          [d] {
            return Bar{d->LanguageKeyboardActionBarTopType(), d->LanguageKeyboardActionBarCenterType(),
                       d->LanguageKeyboardActionBarBottomColor(), d->LanguageKeyboardActionBarBottomType(),
                       d->LanguageKeyboardSaveButtonActive()};
          }),
  };
}

class KeyboardScreens : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // An ASSERT that fails in the base SetUp returns only from that function, so the failure has
    // to be checked here before going on.
    if (HasFatalFailure()) return;
    doubles.Reset();
    // Must follow Reset. The edits 50 and 99 used below differ from this 7, which is what makes a
    // screen count as modified.
    doubles.settings.items[kFakeItem] = {7};
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    manager->showScreen(57, true);
    GuiTest::Flush();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    // Snapshots are dropped and pending events flushed while the engine, a member of the fixture,
    // still exists.
    snapshots->dropParameterSnapshotArray();
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // Follows the order the screens need: register with the manager, initialize the data, then mark
  // the lowest level. A screen that has not been through here has no current snapshot.
  SCR_SettingBasePresenter_C* Open(const Kind& kind, unsigned char level, bool lowest, int page = 91) {
    auto* screen = kind.make(page, level);
    manager->setCurrentScreen(page, screen);
    screen->initializeData();
    if (lowest) screen->setLowestLevel(true);
    return screen;
  }

  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  FakeArea area;
  QQmlApplicationEngine engine;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  HMI::SCR_SnapshotManager_C* snapshots = HMI::SCR_SnapshotManager_C::Instance();
};

TEST_F(KeyboardScreens, EachKindShowsItsBarAndSaveMenuInItsOwnProperties) {
  // An unmodified bar has top 2 at level 1 and top 1 at level 2; a modified one has top 3. The
  // lowest level turns the bottom to 3 with colour 0, modified or not. Otherwise the bottom is 10,
  // except for the modified level 1, which gives 5.
  const struct Row {
    int level;
    bool lowest;
    bool modified;
    Bar bar;
  } rows[] = {
      {1, false, false, {2, 0, 1, 10, true}},
      {2, false, false, {1, 0, 1, 10, true}},
      {2, true, false, {1, 0, 0, 3, true}},
      {1, false, true, {3, 0, 1, 5, true}},
      {2, false, true, {3, 0, 1, 10, true}},
      {3, true, true, {3, 0, 0, 3, true}},
      // Level 0 shows no save menu: the bar stays as it was.
      {0, false, true, {4, 1, 0, 7, true}},
  };
  // Only top is compared at the end; the other fields just fill the struct.
  const Bar listBar{HMI::SCR_RegularScreenDataHandler_C::Instance()->GetActionBarTopTypeChanged(), 0, 0, 0, false};
  for (const Kind& kind : Kinds()) {
    for (const Row& row : rows) {
      // Packs the row into one number: level 2, lowest, unmodified reads as 210.
      SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(row.level * 100 + row.lowest * 10 + row.modified));
      // Clears the levels opened for the previous row, so that each row builds its own chain from
      // level 1.
      snapshots->dropParameterSnapshotArray();
      // Opens the parent levels first: for level 3 the screens of levels 1 and 2 come before it,
      // for levels 0 and 1 none.
      for (int level = 1; level < row.level; ++level) Open(kind, static_cast<unsigned char>(level), false);
      auto* screen = Open(kind, static_cast<unsigned char>(row.level), row.lowest);
      // What the last screen left.
      auto* d = Data();
      // The presets 4, 1 and 7 occur in no row that shows a save menu, so a kind writing into
      // another kind's properties would leave them in its own bar and fail. All five kinds share
      // one setter signature, which is what allows the loop.
      for (auto set : {&SCR_KeyboardDataHandler_C::set_AlphaKeyboardActionBarTopType,
                       &SCR_KeyboardDataHandler_C::set_IPKeyboardActionBarTopType,
                       &SCR_KeyboardDataHandler_C::set_TimeServerNameKeyboardActionBarTopType,
                       &SCR_KeyboardDataHandler_C::set_NumberKeyboardActionBarTopType,
                       &SCR_KeyboardDataHandler_C::set_LanguageKeyboardActionBarTopType})
        (d->*set)(4);
      d->set_AlphaKeyboardActionBarCenterType(1);
      d->set_IPKeyboardActionBarCenterType(1);
      d->set_TimeServerNameKeyboardActionBarCenterType(1);
      d->set_NumberKeyboardActionBarCenterType(1);
      d->set_LanguageKeyboardActionBarCenterType(1);
      d->set_AlphaKeyboardActionBarBottomType(7);
      d->set_IPKeyboardActionBarBottomType(7);
      d->set_TimeServerNameKeyboardActionBarBottomType(7);
      d->set_NumberKeyboardActionBarBottomType(7);
      d->set_LanguageKeyboardActionBarBottomType(7);
      // Colour 0 makes the rows expecting 1 prove that the colour was written.
      d->set_AlphaKeyboardActionBarBottomColor(0);
      d->set_IPKeyboardActionBarBottomColor(0);
      d->set_TimeServerNameKeyboardActionBarBottomColor(0);
      d->set_NumberKeyboardActionBarBottomColor(0);
      d->set_LanguageKeyboardActionBarBottomColor(0);
      if (row.modified) {
        kind.edit(screen, 50, true);
        // At level 0 this path keeps the alpha bottom at 7, whereas calling setActionBar directly
        // clears it, as the alpha reset test shows.
        screen->valueChanged();
      } else {
        screen->setActionBar();
      }
      EXPECT_EQ(kind.shown(), row.bar);
    }
  }
  // The list screens' bar is not touched.
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->GetActionBarTopTypeChanged(), listBar.top);
}

TEST_F(KeyboardScreens, TheSaveButtonFollowsTheValidityHooks) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    snapshots->dropParameterSnapshotArray();
    auto* screen = Open(kind, 1, false);
    // Starts with false, because the button has to be seen going off before the switch back to
    // true means anything.
    kind.edit(screen, 0, false);
    screen->setActionBar();
    EXPECT_FALSE(kind.shown().save);
    kind.edit(screen, 0, true);
    screen->setActionBar();
    EXPECT_TRUE(kind.shown().save);
    kind.edit(screen, 9, false);
    // The value change has to refresh the button too, not only a direct setActionBar.
    screen->valueChanged();
    EXPECT_FALSE(kind.shown().save);
  }
}

TEST_F(KeyboardScreens, TheAlphaBaseClearsItsBottomFirst) {
  // Copies, because Kinds() returns a temporary and a reference to its element would dangle.
  const Kind alpha = Kinds()[0];
  const Kind ip = Kinds()[1];
  for (const Kind* kind : {&alpha, &ip}) {
    snapshots->dropParameterSnapshotArray();
    auto* screen = Open(*kind, 0, false);
    Data()->set_AlphaKeyboardActionBarBottomType(7);
    Data()->set_IPKeyboardActionBarBottomType(7);
    // Modified at manager level 0: no save menu, so only the reset shows.
    ASSERT_NE(screen->currentSnapshot(), nullptr);
    // Written straight into the snapshot, so valueChanged does not run and setActionBar is the
    // only call that can touch the bar.
    static_cast<FakeSnapshot*>(screen->currentSnapshot())->setValue(99);
    screen->setActionBar();
    // From the same preset of 7, alpha drops to 0 and IP keeps 7.
    EXPECT_EQ(kind->shown().bottom, kind == &alpha ? 0 : 7) << kind->name;
  }
}

TEST_F(KeyboardScreens, TheNumberBaseSwitchesItsKeysOff) {
  auto* d = Data();
  // All keys start on and the bottom starts at 10, so the values checked after opening must have
  // been written by the screen.
  d->set_numberKeyBoardWithCapture(true);
  d->set_numberKeyBoardWithPlusMinus(true);
  d->set_numberKeyBoardWithDot(true);
  d->set_NumberKeyboardActionBarBottomType(10);
  // Leaves out the settings type, so the check below covers the default of the base.
  auto* screen = new EditKeyboard<HMI::SCR_NumberKeyboardBase_C>(61, static_cast<unsigned char>(1));
  manager->setCurrentScreen(61, screen);
  screen->initializeData();
  EXPECT_FALSE(d->numberKeyBoardWithCapture());
  EXPECT_FALSE(d->numberKeyBoardWithPlusMinus());
  EXPECT_FALSE(d->numberKeyBoardWithDot());
  EXPECT_EQ(d->NumberKeyboardActionBarBottomType(), 0);
  EXPECT_EQ(screen->settingsType(), HMI::SettingsType_E_Application);
  EXPECT_EQ(screen->screenLevel(), 1);
  EXPECT_FALSE(screen->getLowestLevel());
  // Built without the manager or initializeData: level 0 and the application type come from the
  // constructor alone.
  HMI::SCR_NumberKeyboardBase_C top(62);
  EXPECT_EQ(top.screenLevel(), 0);
  EXPECT_EQ(top.settingsType(), HMI::SettingsType_E_Application);
  HMI::SCR_LanguageKeyboardBase_C language(114, 2);
  EXPECT_EQ(language.screenLevel(), 2);
}

TEST_F(KeyboardScreens, WithoutASnapshotTheBarStaysAndTheLineSaysSo) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    // The manager does not get this screen, so the test owns and deletes it.
    std::unique_ptr<SCR_SettingBasePresenter_C> screen(kind.make(91, 1));  // never opened
    // If the alpha reset ran despite the missing snapshot, this 7 would become 0 and the
    // comparison with the earlier bar would fail.
    Data()->set_AlphaKeyboardActionBarBottomType(7);
    const Bar before = kind.shown();
    // The bar is read before this call, so the log line and the unchanged bar are both results of
    // the same setActionBar.
    const std::string log = BusinessTest::Captured([&] { screen->setActionBar(); });
    EXPECT_NE(log.find("m_pCurrentSnapshot is null, function: setActionBar"), std::string::npos) << log;
    EXPECT_EQ(kind.shown(), before);
  }
}

}  // namespace
