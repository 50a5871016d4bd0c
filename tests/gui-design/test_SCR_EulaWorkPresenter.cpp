// The end-user agreement page (4) as the page table makes it, on the real screen manager
// with its QML root, against the recording balance access: the green OK opens only
// while the acceptance item is selected, and only then does a confirm accept.

#include <gtest/gtest.h>

#include "WorkPresenterFixture.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/workscreens/eula/SCR_EulaWorkPresenter.h"

namespace {

using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

constexpr int kPage = 4;
constexpr int kAgreementIcon = 80;

// Fixture that opens page 4 afresh for each test with the item unselected and icon 80 in the
// notification list. The selection and the icon are held outside the presenter, so SetUp and
// TearDown both reset them; otherwise a test that selects the item would change the start of the
// next one.
class Agreement : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would use members that were not set up.
    if (HasFatalFailure()) return;
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});
    doubles.balance.script.recordAnswers = true;
    doubles.balance.script.state = BalanceBusiness::SYS_STATE_EULA;
    // Cleared before Open, because a newly built page takes over whatever selection it finds.
    work->set_isEULASelected(false);
    Notifications()->saveNotificationIconType(kAgreementIcon, true);
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    work->set_isEULASelected(false);
    Notifications()->saveNotificationIconType(kAgreementIcon, false);
    WorkPresenter::TearDown();
  }
  bool Open() {
    presenter = ShowKept<HMI::SCR_EulaWorkPresenter_C>(kPage);
    return presenter != nullptr;
  }
  static HMI::SCR_NotificationDataHandler_C* Notifications() { return HMI::SCR_NotificationDataHandler_C::Instance(); }
  // The green look and the touch area must both be on, so a button that looks enabled but takes no
  // touch counts as closed.
  bool OkOpen() const {
    return work->weighingActionButtonRState() == K::State_AE && work->weighingActionButtonRMouseAreaEnable();
  }
  // Narrows the recorded calls to the backup blocks, the acceptance and the notification handler.
  // An empty result means that none of these was called, whatever else was recorded.
  Strings Effects() {
    return calls.StartingWithAny({"EnableLeaveSoftwareAndBackUp", "DisableEnterSoftwareAndBackUp", "EULAAccepted",
                                  "SCR_NotificationDataHandler_C::"});
  }

  // Set by Open, and null when the page did not come up. Opening again replaces it, so tests must
  // use the pointer from the latest Open.
  HMI::SCR_EulaWorkPresenter_C* presenter = nullptr;
};

TEST_F(Agreement, OkOpensOnlyWhileTheItemIsSelected) {
  EXPECT_FALSE(OkOpen());
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_EQ(work->weighingActionButtonRKeyId(), K::QML_KeyEvent_E_Confirm) << "the green OK sends the confirm key";
  EXPECT_EQ(work->weighingActionButtonLState(), K::State_IN);
  EXPECT_FALSE(work->weighingActionButtonLMouseAreaEnable());
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_0);
  presenter->acceptItemClicked();
  EXPECT_TRUE(OkOpen());
  EXPECT_TRUE(work->isEULASelected());
  // The same click toggles: the first selects, the second deselects and closes OK again.
  presenter->acceptItemClicked();
  EXPECT_FALSE(OkOpen());
  EXPECT_FALSE(work->isEULASelected());
}

TEST_F(Agreement, AConfirmWithoutTheSelectionAcceptsNothing) {
  // Opening the page in SetUp has already recorded DisableEnterSoftwareAndBackUp; without this
  // clear the empty comparison below would fail.
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Confirm);
  EXPECT_EQ(Effects(), Strings{});
  EXPECT_TRUE(Notifications()->getNotificationIconList().contains(kAgreementIcon));
  // Selected and deselected again: still nothing.
  presenter->acceptItemClicked();
  presenter->acceptItemClicked();
  Key(presenter, K::QML_KeyEvent_E_Confirm);
  EXPECT_EQ(Effects(), Strings{});
}

TEST_F(Agreement, OkWithTheSelectionClearsTheIconLiftsTheBlocksAndAcceptsOnce) {
  presenter->acceptItemClicked();
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Confirm);
  // The whole list is compared, so this fixes the order as well as the count: the block is lifted
  // first, then the agreement is accepted, each once.
  EXPECT_EQ(Effects(), (Strings{"EnableLeaveSoftwareAndBackUp", "EULAAccepted"}));
  EXPECT_FALSE(Notifications()->getNotificationIconList().contains(kAgreementIcon));
}

TEST_F(Agreement, TheBlocksComeWithThePageAndARebuiltPageKeepsTheSelection) {
  calls.Clear();
  // SetUp has opened the page once already. The second opening, after the clear, shows which calls
  // come from building the page alone.
  ASSERT_TRUE(Open());
  EXPECT_EQ(Effects(), Strings{"DisableEnterSoftwareAndBackUp"});
  presenter->acceptItemClicked();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(OkOpen()) << "the selection lives in WorkScreenData";
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Confirm);
  // No click was made on the rebuilt page, so the inherited selection must be enough for the
  // confirm to accept.
  EXPECT_EQ(calls.Starting("EULAAccepted").size(), 1u);
}

TEST_F(Agreement, HomeStaysOnThePage) {
  Key(presenter, K::QML_KeyEvent_E_Home);
  EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  // Home can also arrive through the manager instead of the presenter, and that route must not
  // leave the page either.
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), kPage);
}

TEST_F(Agreement, LevellingEventsRaiseTheirNotificationsAndOthersGetNoWeighingReaction) {
  // Here restriction is the stored setting, event the offset from the balance event base, and
  // level the levelling state expected afterwards.
  const struct {
    const char* name;
    bool restriction;
    int event;
    Strings effects;
    bool level;
  } cases[] = {
      {"level", false, 30, {"SCR_NotificationDataHandler_C::handleLevelingInCircle"}, true},
      {"out of level, restriction off", false, 31, {}, false},
      {"out of level, restriction on", true, 31, {"SCR_NotificationDataHandler_C::handleLevelingOutOfCircle"}, false},
      {"hardware information", false, 645, {"SCR_NotificationDataHandler_C::handleLevelingHardwareWarning"}, true},
      {"hardware warning", false, 646, {"SCR_NotificationDataHandler_C::handleLevelingHardwareWarning"}, true},
      {"hardware error", false, 647, {"SCR_NotificationDataHandler_C::handleLevelingHardwareWarning"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Byte 0 of item 60123 carries the restriction. It is in place before the page is opened for
    // the row.
    doubles.settings.items[60123] = {static_cast<uint8_t>(c.restriction ? 1 : 0), 0};
    ASSERT_TRUE(Open());
    // Each row starts from true, so the false expected for event 31 must come from the event. With
    // the restriction off, event 31 still changes the state but raises no notification.
    work->setLevelingState(true);
    // Drops the call that reopening the page has just recorded, so that only the reaction to the
    // event is compared.
    calls.Clear();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + c.event);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(work->getLevelingState(), c.level);
  }
  // The work presenter would open the recall view and warn of the storage limit.
  for (const int event : {613, 123}) {
    SCOPED_TRACE(event);
    calls.Clear();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + event);
    GuiTest::Flush();
    EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::").size(), 0u);
    EXPECT_EQ(manager->getCurrentScreenID(), kPage);
  }
}

// For review: the agreement with the item selected.
TEST_F(Agreement, ThePageShowsTheNoticeAndTheSelectedItem) {
  presenter->acceptItemClicked();
  Picture("eula-4-selected");
}

}  // namespace
