/*
 * Keeps the notification state shown on the screens: change-notifying properties arranged in
 * levels, and one ordered list of icon types. The list is divided by the marker values 30, 60 and
 * 120, and its order is what the other methods rely on. saveNotificationIconType edits the list
 * and then has the status light recomputed from it, while the query methods read it without
 * changing it. Level properties are reached by a name built from a level number and a middle name,
 * then handed to Qt's property system. The remaining handlers pass their calls to the call
 * recorder, and handleBlockBalance also forwards the request to the balance.
 */
#include "screens/messagescreens/SCR_NotificationDataHandler.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_DeviceUtility.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_NotificationDataHandler.cpp";
constexpr int kErrorMarker = 30;
constexpr int kInformationMarker = 60;
constexpr int kServiceMarker = 120;
constexpr int kServiceApplication = 28;
constexpr int kProductionApplication = 53;

// Markers are separators inside the icon list, not notifications, so removal and the single-icon
// search pass over them.
bool IsMarker(int type) { return type == kErrorMarker || type == kInformationMarker || type == kServiceMarker; }

// Decides whether a setter has anything to do; equal values end the setter without a signal.
template <typename T>
bool Same(const T& a, const T& b) {
  return a == b;
}

// Byte by byte, so a list of other length or any differing entry counts as a change.
template <>
bool Same(const QList<bool>& a, const QList<bool>& b) {
  // The element count serves as the byte count because a bool takes one byte here. The empty test
  // keeps memcmp from being given the data pointers of empty lists.
  return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.constData(), b.constData(), a.size()) == 0);
}

// Returns 0 when the manager or its model is absent; 0 matches neither 28 nor 53, so callers then
// take the ordinary path.
uint32_t CurrentApplication() {
  auto* models = GUI_ModelManager_C::Instance();
  auto* appSwitch = models != nullptr ? models->GetAppSwitchModel() : nullptr;
  return appSwitch != nullptr ? appSwitch->getCurrentApplication() : 0;
}

// Builds the property name for a level: "MessageLabelTextList" becomes
// "TopLevelMessageLabelTextList" on level 0, stays unchanged on level 1 and becomes
// "BottomLabelTextList" on level 2. Other levels give an empty array, which both callers test for.
QByteArray LevelName(int level, const char* middleName) {
  const QByteArray name(middleName);
  switch (level) {
    case 0:
      return "TopLevel" + name;
    case 1:
      return name;
    case 2:
      // The bottom level's label and value lists have names of their own.
      if (name == "MessageLabelTextList") return "BottomLabelTextList";
      if (name == "MessageValueTextList") return "BottomValueTextList";
      return "BottomLevel" + name;
    default:
      return {};
  }
}

}  // namespace

SCR_NotificationDataHandler_C* SCR_NotificationDataHandler_C::Instance() {
  // Created on the first call and held by a plain pointer, so the object is not destroyed at
  // program exit.
  static SCR_NotificationDataHandler_C* instance = new SCR_NotificationDataHandler_C;
  return instance;
}

SCR_NotificationDataHandler_C::SCR_NotificationDataHandler_C() = default;

// Generates one setter per entry of the property list. The member is assigned before the signal
// goes out, so a directly connected slot that reads the property sees the new value. The equality
// test also stops a binding that writes the same value back from looping.
#define SCR_NOTIFY_DEFINE_WRITE(name, type, level)                    \
  void SCR_NotificationDataHandler_C::set_##name(const type& value) { \
    if (Same<type>(m_##name, value)) return;                          \
    m_##name = value;                                                 \
    emit name##Changed();                                             \
  }
SCR_NOTIFY_SCREEN_PROPERTIES(SCR_NOTIFY_DEFINE_WRITE)
#undef SCR_NOTIFY_DEFINE_WRITE

bool SCR_NotificationDataHandler_C::setLevelProperty(int level, const char* middleName, const QVariant& value) {
  const QByteArray name = LevelName(level, middleName);
  // The lookup is needed because QObject::setProperty would attach a dynamic property to the
  // object for an undeclared name, hiding a misspelling.
  if (name.isEmpty() || metaObject()->indexOfProperty(name.constData()) < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NotifyScreenData has no property %s on level %d",
                      middleName, level);
    return false;
  }
  // False here means that Qt could not write the value, for example because it does not convert to
  // the property's type.
  return setProperty(name.constData(), value);
}

QVariant SCR_NotificationDataHandler_C::levelProperty(int level, const char* middleName) const {
  // An unknown level or name yields an invalid QVariant, without the warning that the setter logs.
  const QByteArray name = LevelName(level, middleName);
  return name.isEmpty() ? QVariant() : property(name.constData());
}

// --- notification icons ------------------------------------------------------------------

void SCR_NotificationDataHandler_C::saveNotificationIconType(int type, bool add) {
  if (add) {
    // A type is held once; a repeated add returns before the beep and the light update.
    if (m_notificationIcons.contains(type)) return;
    // Stays -1 when no place is found, and the type is then neither inserted nor announced.
    qsizetype at = -1;
    if (type < kErrorMarker) {
      at = 0;
    } else if (type < kInformationMarker) {
      // A new entry goes directly behind its marker, so the newest comes first in its group. With
      // 30, 60, 120 in the list, adding 45 finds 30 at index 0 and inserts at 1, giving 30, 45,
      // 60, 120. If the marker is absent, indexOf returns -1 and the position becomes 0, the
      // front.
      at = m_notificationIcons.indexOf(kErrorMarker) + 1;
    } else if (type < kServiceMarker) {
      at = m_notificationIcons.indexOf(kInformationMarker) + 1;
    } else {
      // Unlike the two groups above, a type of 120 or more is dropped when marker 120 is absent.
      const qsizetype marker = m_notificationIcons.indexOf(kServiceMarker);
      if (marker >= 0) at = marker + 1;
    }
    if (at >= 0) {
      m_notificationIcons.insert(at, type);
      if (type < kServiceMarker)
        GUI_DeviceUtility_C::Instance()->beepOnFeedback();
      else
        GUI_DeviceUtility_C::Instance()->beepOnKey();
    }
  } else if (!IsMarker(type)) {
    // Markers are kept even if their removal is requested, since later inserts are positioned by
    // them. Removing a type that is not in the list does nothing.
    m_notificationIcons.removeOne(type);
  }
  updateStatusLight();
}

// Derives the light from the first entry that is not 30 or 60. Because the list runs from errors
// to service, the most severe group present wins: 30, 45, 60, 120 gives kind 1, and a 5 in front
// would give 0.
void SCR_NotificationDataHandler_C::updateStatusLight() {
  auto* provider = BalanceInterface::UI_InterfaceProvider_C::Instance();
  auto* settings = provider->GetSettingAccessIface();
  const uint32_t mode = settings != nullptr ? settings->GetOperatingMode() : 0;
  // In these modes the light keeps whatever state it had; without a settings interface the mode
  // counts as 0.
  if (mode == 1 || mode == 2 || CurrentApplication() == kProductionApplication) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                      " No status info notification in service/production mode.");
    return;
  }
  // Also the result for an empty list or one holding only markers.
  int kind = 2;
  for (int type : m_notificationIcons) {
    // Marker 120 is not skipped: it ends the search with kind 2, which is also what service
    // entries behind it would give.
    if (type == kErrorMarker || type == kInformationMarker) continue;
    kind = type < kErrorMarker ? 0 : (type < kInformationMarker ? 1 : 2);
    break;
  }
  if (auto* balance = provider->GetBalanceAccessIface())
    balance->ShowSolidGlimbar(static_cast<BalanceBusiness::GlimbarType>(kind));
}

// Returns the one icon that can stand for the whole list, or 30 when there is none to single out.
int SCR_NotificationDataHandler_C::getSingleNotificationIcon() const {
  const uint32_t application = CurrentApplication();
  if (application == kServiceApplication || application == kProductionApplication) {
    // Under these two applications only types above 120 count, and the first one found is returned
    // however many there are.
    for (int type : m_notificationIcons) {
      if (type > kServiceMarker) return type;
    }
    return kErrorMarker;
  }
  // Four entries correspond to the three markers plus a single notification: 30, 45, 60, 120
  // returns 45, whereas a second notification makes five and returns 30.
  if (m_notificationIcons.size() != 4) return kErrorMarker;
  for (int type : m_notificationIcons) {
    if (!IsMarker(type)) return type;
  }
  return kErrorMarker;
}

bool SCR_NotificationDataHandler_C::hasTestDueIconInNotifyList() const {
  // Types 31 to 33 belong to the group behind marker 30; the marker itself lies outside the range.
  return std::any_of(m_notificationIcons.begin(), m_notificationIcons.end(),
                     [](int type) { return type >= 31 && type <= 33; });
}

// The replay of reminders at start-up comes with the reminder handling.
void SCR_NotificationDataHandler_C::handleBalanceStartupDone() {}

// --- notification handlers not built yet ---------------------------------------------------

void SCR_NotificationDataHandler_C::handleLevelingInCircle() {
  // Like the handlers down to handleUnBlockBalanceDone, this records its name and any arguments,
  // leaving the icon list and the light untouched.
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleLevelingInCircle");
}

void SCR_NotificationDataHandler_C::handleLevelingOutOfCircle() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleLevelingOutOfCircle");
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareOK(bool levelled) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleLevelingHardwareOK", levelled);
}

void SCR_NotificationDataHandler_C::handleWeighingProfileOK(int type) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleWeighingProfileOK", type);
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareStatusInfo() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleLevelingHardwareStatusInfo");
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareWarning() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleLevelingHardwareWarning");
}

void SCR_NotificationDataHandler_C::handleLevelingHardwareError() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleLevelingHardwareError");
}

void SCR_NotificationDataHandler_C::handleGeneralError(bool shown) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleGeneralError", shown);
}

void SCR_NotificationDataHandler_C::handlePostponedMessage() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handlePostponedMessage");
}

void SCR_NotificationDataHandler_C::saveSchedulerIconType(int type, bool add) {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::saveSchedulerIconType", type, add);
}

void SCR_NotificationDataHandler_C::clearSchedulerList() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::clearSchedulerList");
}

void SCR_NotificationDataHandler_C::handleUnBlockBalanceDone() {
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleUnBlockBalanceDone");
}

void SCR_NotificationDataHandler_C::handleBlockBalance(BalanceInterface::BalanceBlockReason_E reason) {
  // Recorded before the interface is checked, so the request is traced even when it cannot be
  // forwarded. The enum is cast to an integer for the recorder.
  BalanceBusiness::SYS_CallRecorder::Record("SCR_NotificationDataHandler_C::handleBlockBalance",
                                            static_cast<int64_t>(reason));
  auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  // Without a balance interface the request ends here with a log entry; the caller gets no result
  // in either case.
  if (balance == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                                 "handleBlockBalance");
    return;
  }
  (void)balance->BlockBalance(reason);
}

}  // namespace HMI
