/*
 * Fills the information page that precedes the level-centre adjustment and routes its two buttons.
 * The frame around the page (title, icons, action bar) goes into the shared
 * SCR_RegularScreenDataHandler_C, the body text into SCR_MaintenanceDataHandler, so the presenter
 * itself keeps no state. Keys arrive in handleKeyEvent, which either leaves for another page or
 * hands the key to the base class.
 */
#include "screens/specialscreens/SCR_LevelingAdjustmentProlnfoPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/specialscreens/SCR_LevelingAdjustmentProlnfoPresenter.cpp";
constexpr int kMaintenancePage = 362;
// Not translated: the page lays the sentences out with it.
constexpr const char* kParagraph = "<br></br><br></br>";
}  // namespace

void SCR_LevelingAdjustmentProlnfoPresenter_C::setupScreen() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("leveling_adjustment_header_dark")));
  // The data handler is a singleton that other pages write too, so the unused lower icon is
  // cleared explicitly; otherwise an icon set earlier would stay.
  data->set_titleBarTopBottomIcon(QString());
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(tr("Level center adjustment"));
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenStart);
  data->set_saveButtonActive(true);
}

void SCR_LevelingAdjustmentProlnfoPresenter_C::initializeData() {
  // Each sentence is a separate tr() entry, so rewording one leaves the translations of the other
  // two valid.
  const QString paragraph = QString::fromLatin1(kParagraph);
  SCR_MaintenanceDataHandler::Instance()->set_levelCenterAdjustmentInfo(
      tr("The level indicator center adjustment sets the exact center position of the level bubble and corrects any "
         "possible shifts.") +
      paragraph + tr("Follow the instructions carefully.") + paragraph +
      tr("Note: Run the adjustment only when the leveling aid does not function correctly."));
}

void SCR_LevelingAdjustmentProlnfoPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                               static_cast<int>(key));
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (key) {
    case QML_KeyEvent_E_Regular_Back:
      screens->showScreen(kMaintenancePage, true);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
      // The page is requested first, then the adjustment starts. The start function is static, so
      // no pointer to the other presenter is needed here.
      screens->showLevelingAdjustmentScreen();
      SCR_LevelingAdjustmentPresenter_C::startLevelingAdjustment();
      return;
    default:
      // Back and Confirm return above, so the base class sees only the remaining keys.
      SCR_BasePresenter_C::handleKeyEvent(key);
      return;
  }
}

}  // namespace HMI
