#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileTagPresenters.h"

#include <iterator>
#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/weighingprofile/SCR_WeighingProfileScreens.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/weighingprofile/"
    "SCR_WeighingProfileTagPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace WP = WeighingProfileScreens;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

constexpr unsigned char kTagLevel = 3;
constexpr int kColourPage = 308;
constexpr int kTextPage = 309;
constexpr int kColours = 6;
constexpr int kTextLength = 3;
constexpr uint8_t kTextBytes = 12;

}  // namespace

// ================================================================ the colour (308)

SCR_WeighingProfileTagColorPresenter_C::SCR_WeighingProfileTagColorPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, kTagLevel, SettingsType_E_WeighingOptions, false) {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
}

void SCR_WeighingProfileTagColorPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  m_profile = WP::ProfileOfUpperTab();
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_colour = static_cast<int32_t>(snapshot->getTagColor(m_profile));
  m_on = snapshot->isTagOn(m_profile);
  m_contentOn = m_on;
  std::string text;
  snapshot->getTagName(m_profile, text);
  m_text = WP::Text(text);
}

void SCR_WeighingProfileTagColorPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleMainText(tr("Indicator color"));
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_on);
}

void SCR_WeighingProfileTagColorPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_titleBarTopIcon(WP::Icon("settings_weighing_profile_header_dark"));
  data->set_titleBarTopBottomIcon(WP::Icon(""));
  data->set_tabItemNumber(2);
  data->set_tabItem1Icon(WP::Icon(WP::TagTabIcon(m_colour)));
  data->set_tabItem1Text(tr("Color"));
  data->set_tabItem2Icon(WP::Icon("profile_tag_outline_tab"));
  data->set_tabItem2Text(tr("Text"));
  data->set_tabItem2TextOnIcon(m_text);
  data->set_titleBarActive(m_on);
  data->set_tabItem2BottomIcon(textMissing() ? WP::Icon("warning_modifier_tab") : QString());
}

void SCR_WeighingProfileTagColorPresenter_C::setActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "setActionBar");
    return;
  }
  auto* data = Data();
  const bool modified = m_pCurrentSnapshot->isModified();
  data->SetActionBarTopTypeChanged(modified ? QML_ActionBarTop_E_BlueXButton : QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  data->set_saveButtonActive(!(modified && textMissing()));
}

void SCR_WeighingProfileTagColorPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  static const char* const kTexts[] = {QT_TR_NOOP("White"), QT_TR_NOOP("Yellow"), QT_TR_NOOP("Red"),
                                       QT_TR_NOOP("Green"), QT_TR_NOOP("Blue"),   QT_TR_NOOP("Black")};
  for (int i = 0; i < kColours; ++i)
    createLeftIconValueRightRadioNewItem(container, i, WP::TagListIcon(i), tr(kTexts[i]), i == m_colour, State_AE);
  updateAllListItemStatus(m_on ? State_AE : State_IN);
}

void SCR_WeighingProfileTagColorPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  if (item < 0 || item >= kColours) return;
  Data()->set_tabItem1Icon(WP::Icon(WP::TagTabIcon(item)));
  m_colour = item;
  valueChanged();
}

void SCR_WeighingProfileTagColorPresenter_C::contentTitleOnOffSwitch(bool on) {
  m_on = on;
  m_contentOn = on;
  notifyToChangeState();
  valueChanged();
  auto* data = Data();
  if (!textMissing()) {
    data->set_tabItem2BottomIcon(QString());
    data->set_saveButtonActive(true);
  } else {
    data->set_tabItem2BottomIcon(WP::Icon("warning_modifier_tab"));
    data->set_saveButtonActive(false);
  }
}

void SCR_WeighingProfileTagColorPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab == QML_KeyEvent_E_Regular_Tab2) Screens()->showScreen(kTextPage, false);
}

void SCR_WeighingProfileTagColorPresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setTagColor(m_profile, static_cast<SCR_WeighingOptionsSettingSnapshot_C::TagColor>(m_colour));
  snapshot->setTagOnOffState(m_profile, m_on);
}

int SCR_WeighingProfileTagColorPresenter_C::checkAllValuesValid() { return textMissing() ? 1 : 0; }

// ================================================================ the text (309)

SCR_WeighingProfileTagNamePresenter_C::SCR_WeighingProfileTagNamePresenter_C(int page)
    : SCR_AlphaKeyboardBase_C(page, kTagLevel, SettingsType_E_WeighingOptions), m_entry(1, kTextLength, kTextBytes) {
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab2);
}

SCR_WeighingProfileTagNamePresenter_C::~SCR_WeighingProfileTagNamePresenter_C() {
  auto* keys = Keys();
  keys->set_alphaKeyBoardTabNumber(0);
  keys->set_alphaKeyBoardTab1Text(QString());
  keys->set_alphaKeyBoardTab2Text(QString());
  keys->set_alphaKeyBoardTab2TextOnIcon(QString());
  keys->set_alphaKeyboardInputHeadValue(QString());
  keys->set_alphaKeyBoardInputSubValue(QString());
}

void SCR_WeighingProfileTagNamePresenter_C::setupScreen() {
  m_profile = WP::ProfileOfUpperTab();
  std::string text;
  if (auto* snapshot = WP::Cast(m_pCurrentSnapshot, "setupScreen"); snapshot != nullptr) {
    m_colour = static_cast<int32_t>(snapshot->getTagColor(m_profile));
    snapshot->getTagName(m_profile, text);
  }
  m_entry.setText(WP::Text(text));  // the save button of the base set-up asks for it
  SCR_AlphaKeyboardBase_C::setupScreen();
  const QString hint = tr("1...3 characters");
  m_entry.start(WP::Text(text), m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified(), hint);
  auto* keys = Keys();
  keys->set_AlphaKeyboardTitleBarTopIcon(WP::Icon("settings_weighing_profile_header_dark"));
  keys->set_AlphaKeyboardTitleBarTopBottomIcon(WP::Icon(""));
  keys->set_alphaKeyBoardTabNumber(2);
  keys->set_alphaKeyBoardTab1Icon(WP::Icon(WP::TagTabIcon(m_colour)));
  keys->set_alphaKeyBoardTab1Text(tr("Color"));
  keys->set_alphaKeyBoardTab2Icon(WP::Icon("profile_tag_outline_tab"));
  keys->set_alphaKeyBoardTab2Text(tr("Text"));
  keys->set_alphaKeyBoardTab2TextOnIcon(m_entry.text());
  keys->set_alphaKeyBoardTabActive(true);
  if (m_entry.text().isEmpty()) {
    keys->set_alphaKeyBoardInputSubValue(hint);
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->setAlphaInputBlinking(true);
  }
}

void SCR_WeighingProfileTagNamePresenter_C::setTabIndex() {
  Keys()->set_alphaKeyBoardTabIndex(QML_KeyEvent_E_Regular_Tab2);
}

void SCR_WeighingProfileTagNamePresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Indicator text"));
}

void SCR_WeighingProfileTagNamePresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  Keys()->set_alphaKeyBoardTabIndex(static_cast<int>(tab));
  if (tab == QML_KeyEvent_E_Regular_Tab1) Screens()->showScreen(kColourPage, false);
}

void SCR_WeighingProfileTagNamePresenter_C::alphaKeyHandle(QChar key) {
  if (!m_entry.ready("alphaKeyHandle")) return;
  if (!m_entry.add(key)) return;
  Keys()->set_alphaKeyBoardTab2TextOnIcon(m_entry.text());
  valueChanged();
}

void SCR_WeighingProfileTagNamePresenter_C::inputBarKeyHandle(int key) {
  if (!m_entry.ready("inputBarKeyHandle")) return;
  if (SCR_TextEntry_C::isEraseKey(key)) m_entry.erase(key);
  Keys()->set_alphaKeyBoardTab2TextOnIcon(m_entry.text());
  valueChanged();
}

void SCR_WeighingProfileTagNamePresenter_C::saveInSnapshot() {
  auto* snapshot = WP::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setTagName(m_profile, WP::Utf8(m_entry.text()));
}

bool SCR_WeighingProfileTagNamePresenter_C::checkCurrentValueValid() { return m_entry.valid(); }

}  // namespace HMI
