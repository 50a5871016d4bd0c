/*
 * Fills the message screens by writing named properties per level into the notification data
 * handler, while the visible flags and answer records stay in the presenter. A message is prepared
 * first with the title, text and action bar setters, then raised with show(), which reads the
 * answer record for its log line. Closing runs through closeLevel(), which resets a level's state
 * before the screen manager is signalled and the balance's pop-up is updated. Queries without a
 * level argument look at the highest visible level. The scheduler and levelling notices at the end
 * only forward an operation name and its arguments to the message catalogue.
 */
#include "screens/messagescreens/SCR_MessagePresenter.h"

#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using Utilities::SYS_DEBUG_Message;
constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_MessagePresenter.cpp";

constexpr int kBottomTypeNone = 25;
constexpr int kTitleTypeDarkBlue = 1;
constexpr int kBarTypeOneIconCenter = 2;
constexpr int kBarTypeTwoIconCenter = 3;
constexpr int kManagementIcon = 6;
constexpr int kOutOfLevelSerial = 37;
constexpr int kCancelSaveProcessingSerial = 168;
constexpr int kMaintenancePage = 362;
const auto kPopUpMessage = static_cast<BalanceBusiness::CFG_PopUpScreenType_E>(0);

// Indexed directly by the title icon number, so the order matters: kManagementIcon (6) must stay
// the position of management_header_dark. A new icon belongs at the end.
const char* const kTitleIcons[] = {
    "value_warning_header_dark_message",
    "settings_quality_header_dark",
    "message_warning_header_dark_message",
    "message_information_header_dark_message",
    "message_critical_header_dark_message",
    "reset_header_dark",
    "management_header_dark",
    "message_confirmation_header_dark_message",
    "leveling_adjustment_header_dark",
    "language_time_header_dark",
};

SCR_NotificationDataHandler_C* Data() { return SCR_NotificationDataHandler_C::Instance(); }

BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}

// Sets the pop-up and the second display together for hide() and hideAll(). Without a balance
// interface both are skipped.
void ShowPopUp(bool shown) {
  if (auto* balance = Balance()) {
    if (shown)
      balance->ShowPopUpScreen(kPopUpMessage);
    else
      balance->HidePopUpScreen(kPopUpMessage);
    balance->SetSecondDisplayNoData(shown);
  }
}

}  // namespace

SCR_MessagePresenter_C* SCR_MessagePresenter_C::Instance() {
  // Allocated on first use and held by a plain pointer, so no destructor runs at program exit.
  static SCR_MessagePresenter_C* instance = new SCR_MessagePresenter_C;
  return instance;
}

void SCR_MessagePresenter_C::writeInt(MsgScreenLevel_E level, const char* name, int value) {
  Data()->setLevelProperty(level, name, value);
}

// --- content -------------------------------------------------------------------------------

void SCR_MessagePresenter_C::setTitleTopIcon(MessageTitleTopTop_E icon, MsgScreenLevel_E level) {
  // Guards the array access below: with ten entries, 9 is the last valid icon, while 10 or -1
  // yields an empty image path.
  const bool known = icon >= 0 && icon < static_cast<int>(std::size(kTitleIcons));
  const QString image =
      known ? GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(kTitleIcons[icon])) : QString();
  // Every other icon writes an empty path here, which clears the second icon a management message
  // may have left on this level.
  const QString second = icon == kManagementIcon
                             ? GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark"))
                             : QString();
  Data()->setLevelProperty(level, "MessageScreenTitleBarTopIcon", image);
  Data()->setLevelProperty(level, "MessageScreenTitleBarTopBottomIcon", second);
  Data()->setLevelProperty(level, "MessageScreenContentTitleDisplayIcon", icon == kManagementIcon);
}

// All five properties are written on each call, so an empty argument replaces the previous
// message's text. Nothing is escaped here; outside text has to pass through plainText() before it
// arrives.
void SCR_MessagePresenter_C::setContentText(const QString& title, const QString& text, const QStringList& column1,
                                            const QStringList& column2, const QString& bottomText,
                                            MsgScreenLevel_E level) {
  Data()->setLevelProperty(level, "MessageContentTitleText", title);
  Data()->setLevelProperty(level, "MessageTextTop", text);
  Data()->setLevelProperty(level, "MessageTextCenterColum1", column1);
  Data()->setLevelProperty(level, "MessageTextCenterColum2", column2);
  Data()->setLevelProperty(level, "MessageTextBottom", bottomText);
}

void SCR_MessagePresenter_C::setContentTextColor(bool topRed, bool centerRed, bool bottomRed, MsgScreenLevel_E level) {
  Data()->setLevelProperty(level, "MessageTopColorIsRed", topRed);
  Data()->setLevelProperty(level, "MessageCenterColorIsRed", centerRed);
  Data()->setLevelProperty(level, "MessageBottomColorIsRed", bottomRed);
}

void SCR_MessagePresenter_C::setTitleType(int type, MsgScreenLevel_E level) {
  writeInt(level, "MessageScreenTitleType", type);
}

// Takes no level: the tip is a single value shared by the three levels.
void SCR_MessagePresenter_C::setRetryPublishTip(const QString& text) { Data()->set_MessageRetryTextTip(text); }

QString SCR_MessagePresenter_C::plainText(const QString& text) { return text.toHtmlEscaped(); }

// Escaping comes before the font markup is added, otherwise the markup itself would be shown as
// text. Pass raw text: input already run through plainText() would be escaped twice, and an
// ampersand would show as its entity.
QString SCR_MessagePresenter_C::setStringColorFormat(const QString& text) {
  return QStringLiteral("<font color='#ffE6223A'>") + plainText(text) +
         QStringLiteral("</font><font color='#ff001366'></font>");
}

// The items are joined as they are, so they may carry markup such as the red form, and outside
// text must already be escaped. A single item comes back unchanged, an empty list as an empty
// string.
QString SCR_MessagePresenter_C::joinParagraphs(const QStringList& paragraphs) {
  return paragraphs.join(QStringLiteral("<br></br><br></br>"));
}

QString SCR_MessagePresenter_C::joinLines(const QStringList& lines) { return lines.join(QStringLiteral("<br></br>")); }

void SCR_MessagePresenter_C::setActionBarInfo(MsgScreenActionBarInfo_ST& bar, MsgScreenActionInfo_ST& info,
                                              MsgScreenLevel_E level) {
  if (!IsLevel(level)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "message screen level %d does not exist", level);
    return;
  }
  // The record is copied, so the caller may reuse its own afterwards. Call this before show(),
  // because the serial number and the answers of the level are read from this copy.
  m_actionInfo[level] = info;
  writeInt(level, "MessageScreenActionBarTopType", bar.topType);
  writeInt(level, "MessageScreenActionBarType", bar.barType);
  writeInt(level, "MessageScreenActionBarBottomIconState", bar.bottomIconState);
  writeInt(level, "MessageScreenActionBarBottomType", bar.bottomType);
  // The bar type decides which property names receive the centre icons: type 2 writes icon 1 to
  // the OneCenter names, type 3 writes icons 1 and 2 to the TwoCenter21 and TwoCenter22 names. The
  // first button event uses the same property in both cases. Other types leave the centre
  // properties untouched.
  if (bar.barType == kBarTypeOneIconCenter) {
    Data()->setLevelProperty(level, "MessageScreenActionBarOneCenterIconSource", bar.centerIcon1Source);
    writeInt(level, "MessageScreenActionBarOneCenterIconState", bar.centerIcon1State);
    writeInt(level, "MsgScreenActionBarCenterFirstButtonEvent", bar.centerFirstButtonEvent);
  } else if (bar.barType == kBarTypeTwoIconCenter) {
    Data()->setLevelProperty(level, "MessageScreenActionBarTwoCenter21IconSource", bar.centerIcon1Source);
    writeInt(level, "MessageScreenActionBarTwoCenter21IconState", bar.centerIcon1State);
    Data()->setLevelProperty(level, "MessageScreenActionBarTwoCenter22IconSource", bar.centerIcon2Source);
    writeInt(level, "MessageScreenActionBarTwoCenter22IconState", bar.centerIcon2State);
    writeInt(level, "MsgScreenActionBarCenterFirstButtonEvent", bar.centerFirstButtonEvent);
    writeInt(level, "MsgScreenActionBarCenterSecondButtonEvent", bar.centerSecondButtonEvent);
  }
}

// --- showing and hiding ----------------------------------------------------------------------

void SCR_MessagePresenter_C::show(MsgScreenLevel_E level) {
  // The level indexes three-element arrays below, so anything outside 0 to 2 must be turned away
  // here.
  if (!IsLevel(level)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "message screen level %d does not exist", level);
    return;
  }
  if (auto* balance = Balance()) balance->ShowPopUpScreen(kPopUpMessage);
  // Set before the signal, so that a directly connected slot asking isVisible() already gets true.
  m_visible[level] = true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "message screen %d is showing!",
                    m_actionInfo[level].msgScreenSerialNumber);
  emit GUI_ScreenManager_C::Instance()->messageScreenVisibleChanged(true, level);
  if (auto* balance = Balance()) balance->SetSecondDisplayNoData(true);
}

// Resets one level without signalling; hide() and hideAll() do that afterwards. The level is not
// checked, so callers must pass 0 to 2.
void SCR_MessagePresenter_C::closeLevel(MsgScreenLevel_E level) {
  m_visible[level] = false;
  // Only the serial is cleared. The other answer fields keep their values until the next
  // setActionBarInfo() for this level.
  m_actionInfo[level].msgScreenSerialNumber = 0;
  writeInt(level, "MessageScreenActionBarBottomType", kBottomTypeNone);
  setTitleType(kTitleTypeDarkBlue, level);
  // The critical mark belongs to one level, so closing a different level must leave it standing.
  if (m_criticalErrorLevel == level) m_criticalErrorLevel = -1;
}

// Closes one level per call, the highest visible one.
void SCR_MessagePresenter_C::hide() {
  // With nothing visible the bottom level is "closed" again, so its state is reset.
  const int highest = highestVisible();
  const MsgScreenLevel_E level = highest >= 0 ? highest : kMsgLevelBottom;
  closeLevel(level);
  emit GUI_ScreenManager_C::Instance()->messageScreenVisibleChanged(false, level);
  // Evaluated after closing, so it reflects what remains. With levels 0 and 2 visible, the first
  // call closes 0 and keeps the pop-up for level 2; the second closes 2 and hides the pop-up.
  ShowPopUp(isVisible());
}

void SCR_MessagePresenter_C::hideAll() {
  for (MsgScreenLevel_E level = kMsgLevelTop; level <= kMsgLevelBottom; ++level) closeLevel(level);
  // A separate loop, so that a slot reacting to the first signal already finds all three levels
  // closed. The signal is sent for each level, including those that were not visible.
  for (MsgScreenLevel_E level = kMsgLevelTop; level <= kMsgLevelBottom; ++level)
    emit GUI_ScreenManager_C::Instance()->messageScreenVisibleChanged(false, level);
  ShowPopUp(false);
}

// --- queries ---------------------------------------------------------------------------------

int SCR_MessagePresenter_C::highestVisible() const {
  // The top level has the smallest index, so the first hit of an ascending search is the highest:
  // with 1 and 2 visible the result is 1.
  for (MsgScreenLevel_E level = kMsgLevelTop; level <= kMsgLevelBottom; ++level) {
    if (m_visible[level]) return level;
  }
  return -1;
}

bool SCR_MessagePresenter_C::isVisible() const { return highestVisible() >= 0; }

bool SCR_MessagePresenter_C::isLevelVisible(MsgScreenLevel_E level) const { return IsLevel(level) && m_visible[level]; }

// Looks at the top level alone; while another message covers nothing there, or the serial differs,
// the answer is false.
bool SCR_MessagePresenter_C::isOutOfLevelingMessageShow() const {
  return m_visible[kMsgLevelTop] && m_actionInfo[kMsgLevelTop].msgScreenSerialNumber == kOutOfLevelSerial;
}

// Only one level is remembered, so a later call replaces the earlier one. An invalid level changes
// nothing.
void SCR_MessagePresenter_C::setCriticalErrorMessageShown(MsgScreenLevel_E level) {
  if (IsLevel(level)) m_criticalErrorLevel = level;
}

// Returns 0 when no level is visible, a value below the range of message serials.
MessageScreenSerialNumber_E SCR_MessagePresenter_C::getMsgScreenSerialNumber() const {
  const int level = highestVisible();
  return level >= 0 ? m_actionInfo[level].msgScreenSerialNumber : 0;
}

int32_t SCR_MessagePresenter_C::getMsgScreenPublishLogicalType() const {
  const int level = highestVisible();
  return level >= 0 ? m_actionInfo[level].publishLogicalType : 0;
}

int SCR_MessagePresenter_C::getRoutineTestType(uint32_t application) {
  if (application == 30) return 2;
  if (application == 31) return 1;
  return 0;
}

// An invalid level falls back to the bottom record instead of reading outside the array. The
// reference points into live state: closing the level sets its serial to 0, so copy what is needed
// before calling hide().
const MsgScreenActionInfo_ST& SCR_MessagePresenter_C::actionInfo(MsgScreenLevel_E level) const {
  return m_actionInfo[IsLevel(level) ? level : kMsgLevelBottom];
}

// --- special closes --------------------------------------------------------------------------

void SCR_MessagePresenter_C::hideAutomaticInternalCalIsProcessing() {
  // hide() closes whichever level is highest, so without this check it could close a middle or
  // bottom message.
  if (m_visible[kMsgLevelTop]) hide();
}

void SCR_MessagePresenter_C::closeCancelSaveProcessingMessage() {
  // Compares the highest visible message, so the page change below is skipped when a different
  // message is in front or none is visible.
  if (getMsgScreenSerialNumber() != kCancelSaveProcessingSerial) return;
  GUI_ScreenManager_C::Instance()->showScreen(kMaintenancePage, false);
  if (m_visible[kMsgLevelTop]) hide();
}

void SCR_MessagePresenter_C::handleHomeKey() {
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "message screen will not handle home key!");
}

// --- the scheduler's notices and the levelling messages --------------------------------------

void SCR_MessagePresenter_C::showLevelingIncompleteMessageScreen() {
  showCatalogueMessage("showLevelingIncompleteMessageScreen", {});
}

// The operation string is the catalogue's lookup key and must match its entry; the arguments are
// passed by position, notification first and action second.
void SCR_MessagePresenter_C::showSchedulerDueMessageScreen(int notification, int action) {
  showCatalogueMessage("showSchedulerDueMessageScreen", {notification, action});
}

void SCR_MessagePresenter_C::showSchedulerReminderMessageScreen(int notification, int action) {
  showCatalogueMessage("showSchedulerReminderMessageScreen", {notification, action});
}

void SCR_MessagePresenter_C::showSchedulerGroupList() { showCatalogueMessage("showSchedulerGroupList", {}); }

void SCR_MessagePresenter_C::showBalanceOutLevelNotificationMessageScreen(int type) {
  showCatalogueMessage("showBalanceOutLevelNotificationMessageScreen", {type});
}

}  // namespace HMI
