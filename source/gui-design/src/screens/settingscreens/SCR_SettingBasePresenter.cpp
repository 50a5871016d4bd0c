#include "screens/settingscreens/SCR_SettingBasePresenter.h"

#include <QPointer>
#include <QString>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/SCR_SettingBasePresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_SettingBasePresenter_C::SCR_SettingBasePresenter_C(int page, unsigned char level, SettingsType_E type,
                                                       bool lowestLevel)
    : SCR_RegularBasePresenter_C(page), m_screenLevel(level), m_settingsType(type), m_lowestLevel(lowestLevel) {
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

SCR_SettingBasePresenter_C::~SCR_SettingBasePresenter_C() { m_pCurrentSnapshot = nullptr; }

// ---------------------------------------------------------------- opening

void SCR_SettingBasePresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  openSettings(m_settingsType);
}

void SCR_SettingBasePresenter_C::openSettings(SettingsType_E type) {
  m_settingsType = type;
  if (type != SettingsType_E_None) Manager()->setParameterSnapshotType(type);
  initScreenSnapshot();
}

void SCR_SettingBasePresenter_C::initScreenSnapshot() {
  auto* manager = Manager();
  if (m_settingsType == SettingsType_E_None) {
    // Area 0 has no snapshot: loading one would only log its absence on every page that
    // shows results. The level still shapes the save menu of the editors among them.
    manager->selectNoArea(m_screenLevel);
    m_pCurrentSnapshot = nullptr;
    return;
  }
  if (m_screenLevel == 0 && manager->getCurrentSnapshotLevel() == 0) {
    manager->loadCurrentParameterData();
  } else if (manager->getCurrentSnapshotLevel() > m_screenLevel) {
    while (manager->getCurrentSnapshotLevel() > m_screenLevel) manager->decreaseSnapshotLevel();
  } else {
    // Stops at the top level even for a screen that claims a deeper one.
    while (manager->getCurrentSnapshotLevel() < m_screenLevel) {
      const unsigned char before = manager->getCurrentSnapshotLevel();
      manager->increaseSnapshotLevel();
      if (manager->getCurrentSnapshotLevel() == before) break;
    }
  }
  m_pCurrentSnapshot = manager->getCurrentParameterSnapshot();
}

void SCR_SettingBasePresenter_C::setupScreen() {
  setTabIndex();
  setContentTitle();
  setTitleBar();
  setActionBar();
}

// ---------------------------------------------------------------- action bar

void SCR_SettingBasePresenter_C::setActionBarTypes(int top, int bottomColor, int bottom) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(bottomColor);
  data->SetActionBarBottomTypeChanged(bottom);
}

void SCR_SettingBasePresenter_C::updateSaveButton() {
  Data()->set_saveButtonActive(checkCurrentValueValid() ? m_othersValueValid : false);
}

void SCR_SettingBasePresenter_C::setActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    const int top = m_screenLevel == 1 ? QML_ActionBarTop_E_CloseBackButton : QML_ActionBarTop_E_BackButton;
    if (getLowestLevel()) {
      setActionBarTypes(top, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueConfirm);
    } else {
      setActionBarTypes(top, QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
    }
  }
  updateSaveButton();
}

bool SCR_SettingBasePresenter_C::showTopLevelActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return false;
  }
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    setActionBarTypes(QML_ActionBarTop_E_BackButton, QML_ActionBarBottomColor_E_GreenButton,
                      QML_ActionBarBottom_E_GreenOk);
  }
  return true;
}

void SCR_SettingBasePresenter_C::showSaveMenu() {
  const unsigned char level = Manager()->getCurrentSnapshotLevel();
  if (level == 0) return;
  if (level == 1) {
    setActionBarTypes(QML_ActionBarTop_E_BlueXButton, QML_ActionBarBottomColor_E_GreenButton,
                      QML_ActionBarBottom_E_GreenConfirm);
  } else if (m_lowestLevel) {
    setActionBarTypes(QML_ActionBarTop_E_BlueXButton, QML_ActionBarBottomColor_E_BlueButton,
                      QML_ActionBarBottom_E_BlueConfirm);
  } else {
    setActionBarTypes(QML_ActionBarTop_E_BlueXButton, QML_ActionBarBottomColor_E_GreenButton,
                      QML_ActionBarBottom_E_GreenOk);
  }
}

void SCR_SettingBasePresenter_C::valueChanged() {
  saveInSnapshot();
  showSaveMenu();
  updateSaveButton();
}

// ---------------------------------------------------------------- leaving

void SCR_SettingBasePresenter_C::BackButtonHandler() {
  Manager()->discardCurrentParameterData();
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_SettingBasePresenter_C::CancelButtonHandler() {
  if (getLowestLevel()) {
    Manager()->discardCurrentParameterData();
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(1, false);
}

void SCR_SettingBasePresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    Manager()->discardCurrentParameterData();
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  commitAndLeave();
}

void SCR_SettingBasePresenter_C::commitAndLeave() {
  auto* manager = Manager();
  if (manager->getCurrentSnapshotLevel() == 1) {
    QPointer<SCR_SettingBasePresenter_C> self(this);
    manager->setCommitObserver([self](int result) {
      if (self) self->commitFinished(result);
    });
  }
  const int result = manager->saveCurrentParameterData();
  if (result != SaveResult_E_Pending) {
    manager->setCommitObserver({});
    commitFinished(result);
  }
}

void SCR_SettingBasePresenter_C::commitFinished(int result) {
  if (result == SaveResult_E_Saved) {
    m_pCurrentSnapshot = nullptr;
    leaveAfterSave();
    return;
  }
  stayAfterFailedCommit();
  SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
}

void SCR_SettingBasePresenter_C::stayAfterFailedCommit() {
  // Level 1 keeps its copy: the screen stays with its save menu, Confirm tries again.
  m_pCurrentSnapshot = Manager()->getCurrentParameterSnapshot();
  showSaveMenu();
  updateSaveButton();
}

void SCR_SettingBasePresenter_C::leaveAfterSave() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

void SCR_SettingBasePresenter_C::handleHomeKey() {
  auto* manager = Manager();
  if (manager->isSnapshotDataModified()) {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardToHomeMessageScreen();
    return;
  }
  m_pCurrentSnapshot = nullptr;
  manager->dropParameterSnapshotArray();
  GUI_ScreenManager_C::Instance()->goToHomeScreen();
}

// ---------------------------------------------------------------- flags and state

bool SCR_SettingBasePresenter_C::getLowestLevel() const {
  return m_lowestLevel && Manager()->getCurrentSnapshotLevel() > 1;
}

void SCR_SettingBasePresenter_C::setLowestLevel(bool flag) {
  if (flag && m_screenLevel <= 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "###the m_screenLevel is %d, and should be top level not lowest level", m_screenLevel);
    return;
  }
  m_lowestLevel = flag;
}

void SCR_SettingBasePresenter_C::notifyToChangeState() {
  auto* data = Data();
  data->SetContentOnoffChanged(m_contentOn);
  data->set_titleBarActive(m_contentOn);
  if (hasContentList()) updateAllListItemStatus(m_contentOn ? State_AE : State_IN);
}

void SCR_SettingBasePresenter_C::getSortedFileName(std::vector<std::string>& names) { SortFileNames(names); }

// ---------------------------------------------------------------- presenter properties

#define SCR_SETTING_BASE_SETTER(type, name)                 \
  void SCR_SettingBasePresenter_C::set_##name(type value) { \
    if (m_##name == value) return;                          \
    m_##name = value;                                       \
    emit name##Changed();                                   \
  }
SCR_SETTING_BASE_SETTER(int, ActionBarCenterType)
SCR_SETTING_BASE_SETTER(int, ActionBarBottomColor)
SCR_SETTING_BASE_SETTER(int, ActionBarTopType)
SCR_SETTING_BASE_SETTER(int, ActionBarBottomType)
SCR_SETTING_BASE_SETTER(bool, SaveButtonActive)
#undef SCR_SETTING_BASE_SETTER

}  // namespace HMI
