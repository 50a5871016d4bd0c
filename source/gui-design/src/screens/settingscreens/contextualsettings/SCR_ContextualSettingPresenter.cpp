/*
 * Common ground for the contextual setting pages: it picks the settings type from the running
 * application, checks the user's right to configure, and builds the list rows of a tolerance
 * profile. The profile arrives as a raw byte record, so FieldText and FieldValue read its fields
 * by offset before createProfileRows turns them into items. The guards mayConfigure and
 * snapshotPresent log their refusal and return false, which leaves the caller to give up its
 * action.
 */
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

#include <QByteArray>
#include <cstring>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.cpp";

// Indexed by the numeric colour value, so the order must follow the colour enumeration; entry 0
// also serves values outside the table.
const char* const kTagIcons[] = {
    "profile_tag_white_header", "profile_tag_yellow_header", "profile_tag_red_header",
    "profile_tag_green_header", "profile_tag_blue_header",   "profile_tag_black_header",
};

using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;
constexpr int kProfileNameLength = 99;
constexpr int kTagNameLength = 12;

// A text field of a record, which need not be terminated.
QString FieldText(const uint8_t* record, size_t at, size_t width) {
  // strnlen stops at the first zero byte or at the field width, so a completely filled field does
  // not run on into the next one.
  const char* field = reinterpret_cast<const char*>(record + at);
  return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, width)));
}

template <typename T>
T FieldValue(const uint8_t* record, size_t at) {
  // Copied bytewise because the offset in the record need not be aligned for T. T must be
  // trivially copyable, and the value is taken in the machine's own byte order.
  T value{};
  std::memcpy(&value, record + at, sizeof value);
  return value;
}

}  // namespace

SCR_ContextualSettingPresenter_C::SCR_ContextualSettingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 0, SettingsType_E_Application, false) {}

SCR_ContextualSettingPresenter_C::SCR_ContextualSettingPresenter_C(int page, unsigned char level)
    : SCR_OwnTitlePresenter_C(page, level, SettingsType_E_Application, false) {}

SCR_ContextualSettingPresenter_C::SCR_ContextualSettingPresenter_C(int page, unsigned char level, SettingsType_E type)
    : SCR_OwnTitlePresenter_C(page, level, type, false) {}

void SCR_ContextualSettingPresenter_C::initializeData() {
  // The base class goes first; the access pointer is tested after it, and without one
  // showReportTab keeps its previous value.
  SCR_OwnTitlePresenter_C::initializeData();
  if (m_settingAccess == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                                 "initializeData");
    return;
  }
  SCR_ContextualSettingDataHandler_C::Instance()->set_showReportTab(m_settingAccess->IsPublishIconShowInScreen());
}

void SCR_ContextualSettingPresenter_C::initSnapshotTypeWithApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // Without a model the application counts as 0, which ends in the default branch, the plain
  // application type.
  const uint32_t application = model != nullptr ? model->getCurrentApplication() : 0;
  switch (application) {
    case 29:
    case 30:
    case 31:
      setSettingsType(SettingsType_E_RoutineTest);
      break;
    case 40:
    case 41:
      setSettingsType(SettingsType_E_AdjustmentTest);
      break;
    default:
      setSettingsType(SettingsType_E_Application);
      break;
  }
}

bool SCR_ContextualSettingPresenter_C::mayConfigure(const char* function) const {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  const uint32_t application = model != nullptr ? model->getCurrentApplication() : 0;
  // Either the settings type or the running application is enough to require the quality right:
  // with application 30 running, a page of type Application still needs
  // canConfigureQualityManagement. The numbers are those of initSnapshotTypeWithApplication and
  // must be kept in step with them.
  const bool quality = m_settingsType == SettingsType_E_RoutineTest ||
                       m_settingsType == SettingsType_E_AdjustmentTest || (application >= 29 && application <= 31) ||
                       application == 40 || application == 41;
  auto* users = GUI_UserManagement_C::Instance();
  if (quality ? users->canConfigureQualityManagement() : users->canConfigureApplications()) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s refused: the user lacks the right",
                               function);
  return false;
}

bool SCR_ContextualSettingPresenter_C::snapshotPresent(const char* function) const {
  if (m_pCurrentSnapshot != nullptr) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                               function);
  return false;
}

void SCR_ContextualSettingPresenter_C::logSnapshotOfOtherClass(const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                               function);
}

QString SCR_ContextualSettingPresenter_C::getTagIconOnlyName(BalanceBusiness::BAL_Tolerance_Profile_Color_E colour) {
  const int index = static_cast<int>(colour);
  // The colour may come straight from a stored record, so a negative or too large value is caught
  // here and gets the first icon instead of reading past the table.
  const bool known = index >= 0 && index < static_cast<int>(std::size(kTagIcons));
  return QString::fromLatin1(kTagIcons[known ? index : 0]);
}

QString SCR_ContextualSettingPresenter_C::getTagIcon(BalanceBusiness::BAL_Tolerance_Profile_Color_E colour) {
  return GUI_ScreenManager_C::getIconImagePath(getTagIconOnlyName(colour));
}

bool SCR_ContextualSettingPresenter_C::tabInModel(const std::vector<QList<QString>>& model, QML_KeyEvent_E tab) {
  // Slots count from 1: Regular_Tab1 itself gives "key1", and a key value two higher gives "key3".
  // This relies on the tab keys having consecutive values.
  const int slot = static_cast<int>(tab) - static_cast<int>(QML_KeyEvent_E_Regular_Tab1) + 1;
  const QString key = QStringLiteral("key") + QString::number(slot);
  for (const auto& entry : model) {
    // The first text of an entry is its key. The test for an empty entry must come first, because
    // entry[0] needs an element.
    if (!entry.isEmpty() && entry[0] == key) return true;
  }
  return false;
}

bool SCR_ContextualSettingPresenter_C::profileHasSmallestNetWeight(const Profile& profile) {
  return profile.bytes[Profile::kSmallestNetWeightOn] != 0;
}

// Creates one or two items in the container: the name row, with a tag icon and text if the profile
// has its tag on, and the smallest net weight row if that is switched on. The caller provides both
// item numbers, but smallestItem stays unused when the second row is left out.
void SCR_ContextualSettingPresenter_C::createProfileRows(const Profile& profile, QObject* container, int nameItem,
                                                         int smallestItem, QML_ControlState_E state,
                                                         const QString& profileLabel, const QString& smallestLabel) {
  const uint8_t* bytes = profile.bytes;
  // Read within the fields, then cut to what the item shows.
  const QString name = ProfileRows::ShownName(
      ProfileRows::Number(profile), FieldText(bytes, Profile::kName, Profile::kNameField).left(kProfileNameLength));
  if (bytes[Profile::kTagOn] != 0) {
    const int32_t colour = FieldValue<int32_t>(bytes, Profile::kTagColor);
    // Held in a named variable so that the pointer from constData stays valid during the call that
    // creates the item.
    const QByteArray icon =
        getTagIconOnlyName(static_cast<BalanceBusiness::BAL_Tolerance_Profile_Color_E>(colour)).toLatin1();
    const QString tag = FieldText(bytes, Profile::kTagName, Profile::kTagNameField).left(kTagNameLength);
    createLabelValueRightIconWithTextNewItem(container, nameItem, profileLabel, name, icon.constData(), tag, state);
    // Comes after the creation because it addresses the item by its number. It gets the colour as
    // stored, not the fallback that the icon lookup may have used.
    updateListItemIconTextType(container, nameItem, colour);
  } else {
    createLabelValueNewItem(container, nameItem, profileLabel, name, state);
  }
  if (!profileHasSmallestNetWeight(profile)) return;
  const auto unit = FieldValue<uint32_t>(bytes, Profile::kSmallestNetWeightUnit);
  // The weight is stored as text and shown as it stands; only the unit is translated from its
  // number, so a stored "20" is followed by a space and the unit's text.
  const QString value = FieldText(bytes, Profile::kSmallestNetWeight, Profile::kSmallestNetWeightField) +
                        QStringLiteral(" ") + GUI_ScreenUtility_C::getWeightUnitString(unit);
  // This row gets the fixed state State_AN; the state parameter applies to the name row only.
  createLabelValueRightIconNewItem(container, smallestItem, smallestLabel, value, "brevolt_header", State_AN);
}

}  // namespace HMI
