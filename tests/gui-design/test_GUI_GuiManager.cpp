// The GUI manager: numbered events reach the screen showing when they are delivered,
// or nobody; the application object's key signals reach the business layer; the
// screen manager loads the QML root.

#include <gtest/gtest.h>

#include <QEvent>
#include <QQmlApplicationEngine>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "common/GUI_QtApplication.h"
#include "common/GUI_StubPresenter.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/adjustments/SCR_InternalAdjustmentTestWorkPresenter_AutoTrigger.h"

namespace {

using HMI::GUI_GuiManager_C;
using HMI::GUI_ScreenManager_C;
using Strings = std::vector<std::string>;
// What the EULA switch leaves behind while no page table is loaded: its status-bar icon.
const std::string kEula = "EULA icon 80";

// The screen manager, the message presenter and the overlay are process-wide singletons, so state
// left by one test would reach the next; Reset therefore runs on both sides of a test.
class GuiManager : public testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Puts the shared objects back to no screen, no system error, no overlay and no stored text.
  // Flush comes last so that what these calls queued is delivered here and not inside the next
  // case.
  static void Reset() {
    GUI_ScreenManager_C::Instance()->setCurrentScreen(0, nullptr);
    HMI::SCR_MessagePresenter_C::Instance()->setSystemErrorVisible(false);
    HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance()->hide();
    BalanceInterface::IMP_BalanceAccess_C::Instance()->StoreDazudorezInput("");
    GuiTest::Flush();
  }
  // Installs a recording presenter directly, without showScreen. The raw pointer is handed over:
  // the presenter of a replaced screen is deleted later through the event loop, so callers must
  // not delete it.
  static void Show(int page) {
    GUI_ScreenManager_C::Instance()->setCurrentScreen(page, new HMI::SCR_StubPresenter_C(page));
  }
  // postEvent takes ownership of the event and returns at once; the manager sees it when Flush
  // runs the queue. The code travels as the event type itself, and Qt keeps the types below 1000
  // (QEvent::User) for its own use.
  static void Post(int code) {
    QCoreApplication::postEvent(GUI_GuiManager_C::Instance(), new QEvent(static_cast<QEvent::Type>(code)));
  }
  // What the event changed, recorded by the stand-ins.
  Strings Deliver(int code) {
    calls.Clear();
    auto* notify = HMI::SCR_NotificationDataHandler_C::Instance();
    // With icon 80 removed first, finding it after the flush shows that this event put it there.
    notify->saveNotificationIconType(80, false);
    Post(code);
    GuiTest::Flush();
    // The icon is not a recorded call, so it is appended after the filtered calls: kEula stands
    // last in an expected list whatever the real order was.
    Strings handled = Handled();
    if (notify->getNotificationIconList().contains(80)) handled.push_back(kEula);
    return handled;
  }
  // The calls without the deferred deletion of a replaced screen's presenter.
  Strings Handled() {
    Strings handled;
    for (const auto& call : calls.All()) {
      // rfind with position 0 is a prefix test; it matches at the start of the call or not at all.
      if (call.rfind("presenter deleted ", 0) != 0) handled.push_back(call);
    }
    return handled;
  }
  GuiTest::Calls calls;
};

TEST_F(GuiManager, HandsEventsByTheStateAtDelivery) {
  const struct {
    const char* name;
    int page;  // 0: no screen
    bool systemError;
    bool overlay;
    int code;
    Strings expected;
  } cases[] = {
      {"a code reaches the current presenter",
       24,
       false,
       false,
       1101,
       {"SCR_StubPresenter_C::handleCustomEvent 24 1101"}},
      {"no screen: dropped", 0, false, false, 1101, {}},
      {"below 1000: not a code", 24, false, false, 999, {}},
      {"1128 without a screen", 0, false, false, 1128, {kEula}},
      {"1128 under a system error", 24, true, false, 1128, {kEula}},
      // The agreement's page hides the overlay, which rebuilds the work page below.
      {"1128 is not handed to the overlay", 24, false, true, 1128, {"setupScreen 24", kEula}},
      {"system error drops codes", 24, true, false, 1101, {}},
      {"the support file keeps its codes", 364, true, false, 1101, {"SCR_StubPresenter_C::handleCustomEvent 364 1101"}},
      // The overlay's own handling has tests of its own.
      {"the overlay takes the codes", 24, false, true, 1101, {}},
      {"the overlay under a system error gets nothing", 24, true, true, 1101, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so a row starts with its own Reset. The state is built
    // before Deliver, which clears the record, so calls made while building it do not count.
    Reset();
    if (c.page != 0) Show(c.page);
    HMI::SCR_MessagePresenter_C::Instance()->setSystemErrorVisible(c.systemError);
    if (c.overlay) HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance()->show();
    EXPECT_EQ(Deliver(c.code), c.expected);
  }
}

TEST_F(GuiManager, QtsOwnEventsStillReachTheObject) {
  Show(24);
  bool ran = false;
  calls.Clear();
  Post(999);
  // A queued call reaches the manager as one of Qt's own events, with a type below 1000. If the
  // manager swallowed such types, ran would stay false. The lambda holds ran by reference, so the
  // flush has to come while it is in scope.
  QMetaObject::invokeMethod(
      GUI_GuiManager_C::Instance(), [&] { ran = true; }, Qt::QueuedConnection);
  GuiTest::Flush();
  EXPECT_TRUE(ran);
  EXPECT_EQ(calls.All(), Strings{});
}

TEST_F(GuiManager, AnEventIsHandledByTheScreenShowingWhenItArrives) {
  Show(24);
  // Queued while page 24 shows, delivered after page 25 has replaced it. A presenter looked up on
  // posting would put 24 into the record.
  Post(1101);
  Show(25);  // before delivery
  calls.Clear();
  GuiTest::Flush();
  EXPECT_EQ(Handled(), Strings{"SCR_StubPresenter_C::handleCustomEvent 25 1101"});
}

TEST_F(GuiManager, TypesTheDazudorezTextOnTextEntryPages) {
  // The event carries its code and no text, so the text is stored beforehand. On page 91 delivery
  // reports it whole and then types it by character: abc gives one selectionKeyHandle and three
  // alphaKeyHandle calls. The later deliveries find it still stored.
  BalanceInterface::IMP_BalanceAccess_C::Instance()->StoreDazudorezInput("abc");
  const Strings selection{"SCR_StubPresenter_C::selectionKeyHandle abc"};
  Show(91);
  EXPECT_EQ(Deliver(3669), (Strings{selection[0], "SCR_StubPresenter_C::alphaKeyHandle a",
                                    "SCR_StubPresenter_C::alphaKeyHandle b", "SCR_StubPresenter_C::alphaKeyHandle c"}));
  Show(95);  // a keyboard page that types nothing from here
  EXPECT_EQ(Deliver(3669), selection);
  Show(24);
  HMI::SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger::Instance()->show();
  EXPECT_EQ(Deliver(3669), selection);  // never to the overlay or the presenter
}

TEST_F(GuiManager, TypesOnlyOnItsTextEntryPages) {
  const struct {
    int page;
    bool typed;
  } cases[] = {{78, true},   {91, true},  {94, true},   {95, false},  {96, true},  {98, true},  {99, false},
               {223, true},  {358, true}, {430, false}, {431, false}, {462, true}, {465, true}, {466, false},
               {525, false}, {538, true}, {541, true},  {542, false}, {24, false}, {0, false}};
  for (const auto& c : cases) {
    Reset();
    if (c.page != 0) Show(c.page);
    calls.Clear();
    // Called directly, without an event. Result and record must agree: true goes with exactly one
    // recorded call, false with none; page 0 covers the case without a presenter.
    EXPECT_EQ(GUI_GuiManager_C::Instance()->HandleExternalKeyboardEvent(QChar('x')), c.typed) << c.page;
    EXPECT_EQ(calls.All().size(), c.typed ? 1u : 0u) << c.page;
  }
}

TEST_F(GuiManager, KeySignalsOfTheApplicationReachTheBusinessLayer) {
  // The unchecked cast relies on the test program creating its application object as a
  // GUI_QtApplication_C.
  auto* application = static_cast<HMI::GUI_QtApplication_C*>(QCoreApplication::instance());
  calls.Clear();
  emit application->qtApplicationKeyPressed();
  // No flush comes before this check, so the handlers have to run inside the emit.
  EXPECT_EQ(calls.All(), (Strings{"SetInteractionDone", "restartPive3IdleTimer", "restartServiceIdleTimer"}));
  calls.Clear();
  testing::internal::CaptureStdout();
  application->emit_TerminalBarKeyPressed(HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Tare);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("func: onGlobalKeyPress, key: 11"), std::string::npos) << log;
  // A terminal-bar key restarts both idle timers but, unlike the signal above, records no
  // SetInteractionDone.
  EXPECT_EQ(calls.All(), (Strings{"restartPive3IdleTimer", "restartServiceIdleTimer"}));
}

TEST_F(GuiManager, InitializeStartsUserManagementActivityAreaAndTranslator) {
  auto* application = static_cast<HMI::GUI_QtApplication_C*>(QCoreApplication::instance());
  calls.Clear();
  // A null engine is accepted and leaves no recorded call; the activity area starts with the
  // second call, which has an engine.
  GUI_GuiManager_C::Instance()->Initialize(*application, nullptr);
  EXPECT_EQ(calls.All(), Strings{});
  QQmlApplicationEngine engine;
  testing::internal::CaptureStdout();
  GUI_GuiManager_C::Instance()->Initialize(*application, &engine);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(calls.All(), (Strings{"SCR_ActivityAreaDataHandler_C::Initialize"}));
  // The translator applied the language; this program carries no translation files.
  EXPECT_NE(log.find("Load language file :/belsora_en.qm error"), std::string::npos) << log;
}

TEST(ScreenManager, LoadsTheRootAndShowsTheStartUpScreen) {
  const GuiTest::StubPage startup{20};  // a recording stand-in tells when the page is driven
  GuiTest::Calls calls;
  GUI_ScreenManager_C::Instance()->Initialize(nullptr);
  EXPECT_EQ(calls.All(), Strings{});
  // Type registration and engine preparation come before Initialize, because the root document
  // resolves its types while it loads.
  HMI::GUI_RegisterTypes();
  QQmlApplicationEngine engine;
  HMI::GUI_PrepareEngine(engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  GUI_ScreenManager_C::Instance()->Initialize(&engine);
  // A root that fails to load leaves this list empty; the assertion then ends the test before the
  // checks that depend on it.
  ASSERT_EQ(engine.rootObjects().size(), 1);
  EXPECT_EQ(GUI_ScreenManager_C::Instance()->getCurrentScreenID(), 20);
  EXPECT_EQ(calls.Starting("GUI_ScreenManager_C::createPreloadScreens"),
            Strings{"GUI_ScreenManager_C::createPreloadScreens 1"});
  // The start-up page was made, loaded and set up, and the levelling-aid file chosen.
  Strings steps;
  // Keeping just these two calls lets others come between them while their relative order is still
  // checked.
  for (const auto& call : calls.All()) {
    if (call == "initializeData 20" || call == "setupScreen 20") steps.push_back(call);
  }
  EXPECT_EQ(steps, (Strings{"initializeData 20", "setupScreen 20"}));
  EXPECT_TRUE(HMI::SCR_RegularScreenDataHandler_C::Instance()->getLevelingAdiQmlFile().startsWith(
      QStringLiteral("specialscreens/LevelingAid")));
  GUI_ScreenManager_C::Instance()->wait();
}

}  // namespace
