/*
 * Offers the interface languages as radio items whose index is the language code itself, so a
 * click becomes the selection without a lookup. After the base initialisation the stored code is
 * read from the snapshot into m_selected, and the list is then filled in two groups that mark that
 * code. Clicks move m_selected and report the change; Confirm writes it to the snapshot and then
 * hands over to the base handler.
 */
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsLanguagePresenter.h"

#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsLanguagePresenter.cpp";
using Language = BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kRussian = 5;
// Inclusive bound: codes 0 to 14 are tried and 5 is left out, so the first group has at most 14
// entries.
constexpr int kFirstGroupEnd = 14;
// After the first group: Portuguese and Turkish, then Chinese, Japanese and Korean.
constexpr int kLaterGroups[] = {19, 21, 16, 17, 18};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// A code whose name comes back empty is left out of the list, so no blank row appears.
bool HasName(int language) { return !GUI_ScreenUtility_C::getLanguageName(static_cast<Language>(language)).isEmpty(); }

}  // namespace

SCR_SettingsLanguagePresenter_C::SCR_SettingsLanguagePresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 2, SettingsType_E_DateTimeLanguage, false) {}

void SCR_SettingsLanguagePresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  // The cast gives null for a missing snapshot as well as for one of another type; m_selected then
  // keeps its value, 0 at the start.
  if (auto* snapshot = dynamic_cast<SCR_DateTimeLanguageSnapshot_C*>(m_pCurrentSnapshot.get()))
    m_selected = static_cast<int>(snapshot->getLanguageMode());
  setLowestLevel(true);
}

void SCR_SettingsLanguagePresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("System language"));
}

void SCR_SettingsLanguagePresenter_C::setTitleBar() { SetDateTimeLanguageTitleBar(); }

void SCR_SettingsLanguagePresenter_C::addLanguage(QObject* container, int language) {
  createValueRightRadioNewItem(container, language,
                               GUI_ScreenUtility_C::getLanguageName(static_cast<Language>(language)),
                               language == m_selected, State_AE);
}

std::vector<int> SCR_ListedLanguages(bool later) {
  std::vector<int> listed;
  if (later) {
    // The array order is the display order: 19 and 21 come before 16.
    for (int language : kLaterGroups)
      if (HasName(language)) listed.push_back(language);
    return listed;
  }
  for (int language = 0; language <= kFirstGroupEnd; ++language)
    if (language != kRussian && HasName(language)) listed.push_back(language);
  return listed;
}

void SCR_SettingsLanguagePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  for (int language : SCR_ListedLanguages(false)) addLanguage(container, language);
  LanguageIndexConvert(container);
}

void SCR_SettingsLanguagePresenter_C::LanguageIndexConvert(QObject* container) {
  for (int language : SCR_ListedLanguages(true)) addLanguage(container, language);
}

void SCR_SettingsLanguagePresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click on the language already chosen ends here and does not count as a change.
  if (item == m_selected) return;
  m_selected = item;
  valueChanged();
}

void SCR_SettingsLanguagePresenter_C::ConfirmButtonHandler() {
  auto* snapshot = DateTimeLanguageSnapshot(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  const auto language = static_cast<Language>(m_selected);
  snapshot->setLanguageMode(language);
  if (!GUI_UserManagement_C::Instance()->isActived()) {
    // The translator is switched before the apps are updated, so that the update runs under the
    // new language.
    GUI_TranslatorManager_C::Instance()->updateLanguage(language);
    SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
  }
  // Runs last, when the snapshot already holds the choice; without a snapshot the early return
  // skips it too.
  SCR_SettingBasePresenter_C::ConfirmButtonHandler();
}

}  // namespace HMI
