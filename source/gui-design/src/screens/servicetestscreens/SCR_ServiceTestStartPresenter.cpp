/*
 * Explains the requested self-test and either starts it or calls it off. The test's code is copied
 * into m_code by initializeData, and the icon, title, text and the page opened by Start are all
 * picked from that copy, so it has to be read before the screen is built. Start and Cancel follow
 * one pattern: check the balance access, queue an event for the running application, then change
 * the page.
 */
#include "screens/servicetestscreens/SCR_ServiceTestStartPresenter.h"

#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/servicetestscreens/SCR_ServiceTestStartPresenter.cpp";
constexpr int kProcessPage = 47;
constexpr int kDisplayTestPage = 49;
// This and the next are operation events for ExecuteProcessing, while the two above are pages for
// showScreen; all four are plain ints, so the compiler will not notice a mix-up.
constexpr int kStartTest = 13;
constexpr int kCancelTest = 1;
// The host command starts the touch-and-display test under this name.
const QString kDisplayTest = QStringLiteral("XU0015");

// Falls back to application 55 when there is no application switch model, so the events always
// have an addressee.
BalanceBusiness::APP_ApplicationType_E CurrentApplication() {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return static_cast<BalanceBusiness::APP_ApplicationType_E>(appSwitch != nullptr ? appSwitch->getCurrentApplication()
                                                                                  : 55);
}

}  // namespace

SCR_ServiceTestStartPresenter_C::SCR_ServiceTestStartPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_None) {}

void SCR_ServiceTestStartPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // Value-initialised, so the name is read from defined bytes even when no state model fills it.
  BalanceBusiness::ServiceTest_ST test{};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel()) states->getServiceTestStateData(test);
  // The name fills its 8 bytes without a terminator when it is that long.
  m_code = QString::fromLatin1(test.command, static_cast<int>(strnlen(test.command, sizeof test.command)));
}

void SCR_ServiceTestStartPresenter_C::setTitleBar() {
  if (m_code == kDisplayTest) {
    showTitleBar("display_test_color_header_dark");
  } else if (m_code == QLatin1String("XU0017")) {
    showTitleBar("sound_medium_header_dark");
  } else {
    // Shared by the status light, backlight and chamber light tests, and the default for any other
    // code.
    showTitleBar("brightness_medium_header_dark");
  }
}

void SCR_ServiceTestStartPresenter_C::setContentTitle() {
  // The codes differ, so at most one of the lines below matches; for an unknown code the title
  // stays empty.
  QString title;
  if (m_code == QLatin1String("XU0016")) title = tr("Backlight test introduction");
  if (m_code == kDisplayTest) title = tr("Display test introduction");
  if (m_code == QLatin1String("XU0017")) title = tr("Sound test introduction");
  if (m_code == QLatin1String("XU0014")) title = tr("Status light test introduction");
  if (m_code == QLatin1String("XU0020")) title = tr("Weighing chamber light test introduction");
  showContentTitle(title);
}

void SCR_ServiceTestStartPresenter_C::createGenericContentItems(QObject* container) {
  QString text;
  // Backlight and chamber light share one text, although their titles differ.
  if (m_code == QLatin1String("XU0016") || m_code == QLatin1String("XU0020")) {
    text = tr("The subsequent test will display a white center area with different backlight brightness levels in a "
              "sequence.") +
           QLatin1Char('\n') + tr("Touch the button to proceed to the next step.");
  } else if (m_code == kDisplayTest) {
    text = tr("The subsequent test will display several full screen frames.") + QLatin1Char('\n') +
           tr("Tap the screen to proceed to the next step.");
  } else if (m_code == QLatin1String("XU0017")) {
    text = tr("Please test the different sound volumes and report the test result.");
  } else if (m_code == QLatin1String("XU0014")) {
    text = tr("Please test the different status light colors and report the test result.");
  } else {
    // An unknown code gets no text item at all, in line with its empty title.
    return;
  }
  // The item shows plain text, wrapped by words.
  constexpr int kWordWrap = 1;
  createMultiLinePureTextItem(container, text, kWordWrap);
}

void SCR_ServiceTestStartPresenter_C::setActionBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenStart);
  // There is nothing to choose on this page, so Start is open from the beginning.
  data->set_saveButtonActive(true);
}

void SCR_ServiceTestStartPresenter_C::ConfirmButtonHandler() {
  // Without balance access the page stays as it is: opening the test page alone would leave the
  // application unaware that the test began.
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  (void)m_balanceAccess->ExecuteProcessing(CurrentApplication(),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(kStartTest));  // queued
  // The only split by test: XU0015 opens page 49, while XU0017, for example, opens 47. The start
  // event is the same for both.
  GUI_ScreenManager_C::Instance()->showScreen(m_code == kDisplayTest ? kDisplayTestPage : kProcessPage, false);
}

void SCR_ServiceTestStartPresenter_C::CancelButtonHandler() {
  // The application has to hear of the cancel, so without access the page is not left either.
  if (!balanceAccessReady("CancelButtonHandler")) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "service test %s cancelled at its start",
                               m_code.toLatin1().constData());
  (void)m_balanceAccess->ExecuteProcessing(CurrentApplication(),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(kCancelTest));  // queued
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
