/*
 * Builds the content of the operator messages from a table of rows keyed by operation name.
 * FindMessageRow looks a row up, MessageRowContent turns its fixed part (title, texts, key bar,
 * answer, layout) into a MessageContent, and the row's build function, where it has one, adds what
 * depends on the arguments, the balance, the settings and the user's rights. Builders rely on that
 * order, because several prepend or append to the text the row has put in. A builder that returns
 * false yields no message of its own. Texts stay untranslated sources until a message is built.
 */
#include "screens/messagescreens/SCR_MessageCatalogue.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/usercommands/CHT_BuildConstants.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_DeviceUtility.h"
#include "common/GUI_QMLDefinitions.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_WeighingProfileRows.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using Utilities::SYS_DEBUG_Message;
using Q = GUI_QMLDefinitions_C;
// Passed to the debug log as the place of the entry. It is a literal and not __FILE__, so it does
// not depend on how the build names the file, and it has to be changed by hand when the file
// moves.
constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_MessageCatalogue.cpp";

// Short names for the three levels a message can stand on, used to keep the table rows readable.
// Besides being a row's own level, kMiddle is also given as an explicit target by AccessRefused
// and BuildMiddleLayoutToo, whose messages stand on the bottom level but set a property on the
// middle one as well.
constexpr int kTop = kMsgLevelTop;
constexpr int kMiddle = kMsgLevelMiddle;
constexpr int kBottom = kMsgLevelBottom;

// Title icons.
constexpr int kIconWarning = 2;
// The rows give a starting icon, and some builders replace it. BuildSchedulerGroupList starts from
// this one and raises it to a warning or to critical by what its list contains.
constexpr int kIconInformation = 3;
// GeneralError sets this at run time together with a top bar without a key, so for those two
// messages the critical icon also tells the operator that the message cannot be dismissed from the
// top.
constexpr int kIconCritical = 4;

// The application number that stands for none. The activity loops read bits 0 to 54 of their mask,
// so 55 can never collide with an application named there. ApplicationOfProcess returns it for a
// process that is no test or adjustment.
constexpr int kNoApplication = 55;
// The base name of an image, not a path. MessageRowContent hands it to Image when the content is
// made, so a row can hold it as a plain constant.
constexpr const char* kSupportImage = "information_support_action_center_1";

// Sentences several messages end with; their wording is ours.
constexpr const char* kSupport =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please contact your service representative.");
// Ends the detail messages and the levelling texts, while GeneralError ends with kSupport instead.
// They are two separate translation sources, so changing one sentence leaves the other messages as
// they are.
constexpr const char* kSupportPersisting =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "If the error persists, please contact your service representative.");

// Asked for anew at each use, so no pointer is kept between messages. The result may be null, and
// each caller here tests it first and goes on with zeroed values, an empty text or no message when
// there is no interface.
BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}

// Same pattern as Balance for the settings side. Without an interface ReadItem returns zeros,
// CommunicationActive answers false and GeneralError treats the error as not critical.
BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

// Turns an image's base name into the path the screen manager resolves. The names are plain ASCII,
// so Latin-1 is enough. It runs while a message is built, which lets the table stay free of any
// call into the screen manager.
QString Image(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

// Joins a row's pieces into one text. Sentences go through the translator one by one, so messages
// can share a sentence, while layout pieces are passed through as they are. With translate set to
// false each piece is taken literally as UTF-8, which the fixed rows need for their Chinese
// wording.
QString Pieces(const MessagePieces& pieces, bool translate = true) {
  QString text;
  // The pieces sit in a container whose unused places are null, so the first null marks the end. A
  // gap in the middle of a row's list would drop the pieces behind it.
  for (const char* piece : pieces) {
    if (piece == nullptr) break;
    // Layout pieces are recognised in the branches below by address and not by their characters. A
    // row must therefore name the kMsg constant; the same markup typed as a new literal would be
    // looked up as a sentence to translate.
    if (!translate)
      text += QString::fromUtf8(piece);
    else if (piece == kMsgParagraph || piece == kMsgParagraphShort || piece == kMsgLine || piece == kMsgBlank ||
             piece == kMsgParagraphBlank || piece == kMsgLineOpen)
      text += QString::fromLatin1(piece);
    else
      text += MessageTr(piece);
  }
  return text;
}

// Outside text in double quotes, safe inside the message's rich text.
QString Quoted(const QString& text) {
  // The text is made plain before the quotes are put around it, so the quotes themselves are not
  // touched by plainText. Used for profile and application names that come from outside the
  // catalogue.
  return QLatin1Char('"') + SCR_MessagePresenter_C::plainText(text) + QLatin1Char('"');
}

// Reads one argument as a number. An index past the end yields an empty variant, and that converts
// to 0, so a missing argument and an explicit 0 look the same to the builders. Builders for which
// 0 has a meaning, such as the top key types, take that meaning when the argument is left out.
qint64 Number(const MessageArguments& arguments, int at) { return arguments.value(at).toLongLong(); }

// The top-right key of a notice by where it was opened from.
int TopKeyFrom(ReminderActionTopType_E type) {
  // Types 0 and 4 both lead to Cancel. Some builders still tell them apart: BuildSchedulerDue
  // gives type 4 a cancel page of its own.
  if (type == 0 || type == 4) return Q::QML_MsgActionBarTop_E_Cancel;
  if (type == 1) return Q::QML_MsgActionBarTop_E_Back;
  // Also reached by type 2, the scheduler's group list. Messages that can be opened from that list
  // call TopKeyWithGroupList, which catches type 2 before coming here.
  return Q::QML_MsgActionBarTop_E_Close;
}

// Builder for rows whose wording is complete in the table and which just need the top key set from
// the opener type in argument 0. The three levelling status rows use it, and it never refuses a
// message.
bool TopFromFirstArgument(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.bar.topType = TopKeyFrom(static_cast<ReminderActionTopType_E>(Number(arguments, 0)));
  return true;
}

// --- general errors --------------------------------------------------------------------------

constexpr const char* kSourceEventLine =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Source %1, Event %2<br></br><br></br>");
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the English source in
// the constant. MessageTr looks it up when a message is built, so a change of language shows in
// the next message without touching the tables.
constexpr const char* kCriticalError = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Critical error");
constexpr const char* kNonCriticalError = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Non-critical error");
// The title for codes 101 and 103 in both error tables. Both report the lost battery backup; they
// differ in the block that follows, which is the waiting instructions for 101 and the request to
// check date and time for 103.
constexpr const char* kDateTimeLost = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Date and time lost");
constexpr const char* kBatteryLost = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Battery backup lost.");
constexpr const char* kTypeDataDamaged = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Type data damaged.");
// Used by the ResetRestart block, which codes 106 and 202 select in the general table and code 202
// in the detail table.
constexpr const char* kWillReset =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The instrument will reset and restart.");
constexpr const char* kCheckDateTime = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Check date and time settings.");
// Serves twice: as the title of the detail table's last row, which answers for unlisted codes, and
// as the fixed title of the common detail message.
constexpr const char* kErrorDetail = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Error detail");
// Used as a text line in the two detail messages and as the title of the interrupt message, so a
// change of this wording shows in all three.
constexpr const char* kSystemError = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "System error");

// The block after an error line.
enum class Block { SourceEvent, Empty, Paragraph, Battery, CheckDateTime, ResetRestart };

// One row of the two error tables. GeneralError and BuildCodeDetail put it together as the title,
// then the line, a paragraph break, the text BlockText gives for the block, and a closing support
// sentence.
struct ErrorText {
  // Compared by ErrorRow in all rows except the last. The last row is returned without a
  // comparison, so the 0 written there is only a filler.
  uint32_t code;
  const char* title;
  // A list of pieces and not one sentence, because code 202 in the detail table needs two
  // sentences with a line break between them. The detail table borrows several of these lists from
  // kGeneralErrors by index, for example row 11 for code 104. A row inserted in the general table
  // before index 12 would shift those borrowed texts.
  MessagePieces line;
  // Selects the trailing text by kind instead of storing it, because one kind, SourceEvent, holds
  // numbers that are known only when the message is built.
  Block block;
};

// The general and restart error messages; the last row stands for every other code.
constexpr ErrorText kGeneralErrors[] = {
    {4, kCriticalError, {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Data memory defect.")}, Block::SourceEvent},
    {5, kCriticalError, {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wrong cell data.")}, Block::SourceEvent},
    {6, kCriticalError, {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "No standard adjustment.")}, Block::Paragraph},
    {7, kCriticalError, {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Program memory defect.")}, Block::SourceEvent},
    {9,
     kCriticalError,
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Temperature sensor defect.")},
     Block::SourceEvent},
    {16, kCriticalError, {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wrong load cell brand.")}, Block::Paragraph},
    {17, kCriticalError, {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wrong type data set.")}, Block::Paragraph},
    {100, kCriticalError, {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Memory full.")}, Block::SourceEvent},
    {101, kDateTimeLost, {kBatteryLost}, Block::Battery},
    {102, kNonCriticalError, {kTypeDataDamaged}, Block::SourceEvent},
    {103, kDateTimeLost, {kBatteryLost}, Block::CheckDateTime},
    {104,
     kCriticalError,
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wrong legally relevant authentication.")},
     Block::SourceEvent},
    {105,
     kCriticalError,
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Communication with weighing bridge is not possible.")},
     Block::SourceEvent},
    {106,
     QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unexpected startup problem"),
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                        "A problem occurred while starting the balance. Some data could not be read correctly from "
                        "memory.")},
     Block::ResetRestart},
    {201,
     kNonCriticalError,
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Communication with draft shield is not possible.")},
     Block::SourceEvent},
    {202,
     kCriticalError,
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User data damaged. Some user setting could not be read correctly.")},
     Block::ResetRestart},
    {203, kNonCriticalError, {kTypeDataDamaged}, Block::SourceEvent},
    {204, kNonCriticalError, {kTypeDataDamaged}, Block::SourceEvent},
    {0,
     QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unknown error"),
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unknown")},
     Block::SourceEvent},
};

// The code detail message, without a source and event line; the last row stands for
// every other code, 106 included.
constexpr ErrorText kDetailErrors[] = {
    {4, kCriticalError, kGeneralErrors[0].line, Block::Empty},
    {5, kCriticalError, kGeneralErrors[1].line, Block::Empty},
    {6, kCriticalError, kGeneralErrors[2].line, Block::Paragraph},
    {7, kCriticalError, kGeneralErrors[3].line, Block::Empty},
    {9, kCriticalError, kGeneralErrors[4].line, Block::Empty},
    {16, kCriticalError, kGeneralErrors[5].line, Block::Paragraph},
    {17, kCriticalError, kGeneralErrors[6].line, Block::Paragraph},
    {100, kCriticalError, kGeneralErrors[7].line, Block::Empty},
    {101, kDateTimeLost, {kBatteryLost}, Block::Battery},
    {102, kNonCriticalError, {kTypeDataDamaged}, Block::Empty},
    {103, kDateTimeLost, {kBatteryLost}, Block::CheckDateTime},
    {104, kCriticalError, kGeneralErrors[11].line, Block::Empty},
    {105, kCriticalError, kGeneralErrors[12].line, Block::Empty},
    {201,
     QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Draft shield"),
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Draft shield Error.")},
     Block::Empty},
    {202,
     QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wrong user data"),
     {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User data damaged."), kMsgLine,
      QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Some user data could not be read correctly from database.")},
     Block::ResetRestart},
    {203, kNonCriticalError, {kTypeDataDamaged}, Block::Empty},
    {204, kNonCriticalError, {kTypeDataDamaged}, Block::Empty},
    {0, kErrorDetail, {kSystemError}, Block::Empty},
};

// Finds the row of an error code by a linear search and falls back to the table's last row. Code
// 105 returns its own row in either table. Code 106 has a row in the general table, but in the
// detail table it runs through to the last one and shows Error detail with System error. New rows
// must go above the last row of a table.
template <size_t N>
const ErrorText& ErrorRow(const ErrorText (&table)[N], uint32_t code) {
  // The bound i + 1 < N leaves the last row out of the search. With the 19 general rows the loop
  // compares indexes 0 to 17 and index 18 stays the fallback.
  for (size_t i = 0; i + 1 < N; ++i) {
    if (table[i].code == code) return table[i];
  }
  return table[N - 1];
}

// Gives the text between an error's line and the closing support sentence. The source and event
// line is passed in ready made, since only GeneralError knows the numbers; BuildCodeDetail passes
// an empty string, which is fine because no row of its table selects SourceEvent. Each text that
// is not empty ends with a paragraph break, so the support sentence starts in a paragraph of its
// own.
QString BlockText(Block block, const QString& sourceEventLine) {
  const QString paragraph = QString::fromLatin1(kMsgParagraph);
  switch (block) {
    case Block::SourceEvent:
      return sourceEventLine;
    case Block::Empty:
      // Nothing is needed here, because the callers have already put a paragraph break after the
      // error line.
      return {};
    case Block::Paragraph:
      // Adds a second break to the one the callers put after the line. The gap stays open where
      // other errors show their source and event.
      return paragraph;
    case Block::Battery:
      // The order of the sentences is the order of the work: keep the power on, wait, restart,
      // then check the clock. The first two share a paragraph through the line break, and the step
      // after the restart gets a paragraph of its own.
      return MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do not power off the balance.")) +
             QString::fromLatin1(kMsgLine) +
             MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wait for 10 minutes, then restart the balance.")) +
             paragraph +
             MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "After restart, check date and time settings.")) +
             paragraph;
    case Block::CheckDateTime:
      return MessageTr(kCheckDateTime) + paragraph;
    case Block::ResetRestart:
      return MessageTr(kWillReset) + paragraph;
  }
  // Reached only for a value outside the enumeration. The switch names each block and has no
  // default, so a block added to the enumeration needs a case here to get a text.
  return {};
}

// The general error message and, with restart, the restart error message.
bool GeneralError(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content,
                  bool restart) {
  // The arguments are the error code, the type of the place the message was opened from, and
  // whether the caller reports the error as critical. Both rows that lead here, the general and
  // the restart error, use the same order.
  const auto code = static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(Number(arguments, 0));
  const auto type = static_cast<ReminderActionTopType_E>(Number(arguments, 1));
  const bool critical = arguments.value(2).toBool();
  // Source and event start at 0, so without a balance interface the line still reads Source 0,
  // Event 0 instead of showing undefined numbers.
  unsigned source = 0;
  unsigned event = 0;
  if (auto* balance = Balance()) (void)balance->GetSpecifiedErrorSourceEvent(code, source, event);
  // Both numbers are inserted by one call with two texts, which replaces %1 and %2 in a single
  // pass. The result is built for each error, though BlockText uses it only for SourceEvent rows.
  const QString sourceEvent = MessageTr(kSourceEventLine).arg(QString::number(source), QString::number(event));
  // A critical error stops the balance only in normal operation.
  auto* settings = Settings();
  // Both conditions must hold: the caller says critical and the operating mode is 0. Without a
  // settings interface the mode is unknown and the error is shown as a warning, which leaves the
  // operator a top key. The restart and general messages follow the same rule.
  const bool shownCritical = critical && settings != nullptr && settings->GetOperatingMode() == 0;

  // An unlisted code still gives a full message: title Unknown error, line Unknown, then source
  // and event, which are then the only clue to what happened.
  const ErrorText& row = ErrorRow(kGeneralErrors, code);
  QString block = BlockText(row.block, sourceEvent);
  // Code 7 gets extra advice only in the restart message. It is appended after the source and
  // event line and ends with its own paragraph break, so the support sentence below keeps its
  // place.
  if (restart && code == 7)
    block += MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                         "Restart the balance.<br></br>After restarting, the software subsystem will "
                                         "be reloaded automatically.")) +
             QString::fromLatin1(kMsgParagraph);
  content.title = MessageTr(row.title);
  // Traced for code 6: the sentence No standard adjustment, one paragraph break from here, a
  // second one from the Paragraph block, then the support sentence. For code 4 the source and
  // event line stands in place of the second break.
  content.text = Pieces(row.line) + QString::fromLatin1(kMsgParagraph) + block + MessageTr(kSupport);
  if (shownCritical) {
    content.icon = kIconCritical;
    // Tells the presenter on which level a critical error now stands. The level was put into
    // content from the row before the builder ran, which is why no level is passed as an argument.
    presenter.setCriticalErrorMessageShown(content.level);
  } else {
    content.icon = kIconWarning;
  }
  // A critical error gets no top key, so it cannot be closed from there. Otherwise the key follows
  // the opener type in argument 1.
  content.bar.topType = shownCritical ? Q::QML_MsgActionBarTop_E_NoAction : TopKeyFrom(type);
  return true;
}

// The builders in the table share one signature without room for the restart flag, so two thin
// builders fix it. This one leaves out the additional advice for code 7.
bool BuildGeneralError(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content) {
  return GeneralError(presenter, arguments, content, false);
}

// The restart variant. Its row also differs in the bar, with a support key in the centre and
// Restart at the bottom.
bool BuildRestartError(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content) {
  return GeneralError(presenter, arguments, content, true);
}

// Explains a single error code, given as argument 0. It takes title and line from the detail
// table, whose titles differ from the general ones for codes such as 201 and 202, and leaves
// source and event out. Icon and keys come from the row.
bool BuildCodeDetail(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const ErrorText& row = ErrorRow(kDetailErrors, static_cast<uint32_t>(Number(arguments, 0)));
  content.title = MessageTr(row.title);
  // Ends with the sentence that asks for service only if the error persists, unlike the general
  // error message, which asks for it at once.
  content.text = Pieces(row.line) + QString::fromLatin1(kMsgParagraph) + BlockText(row.block, QString()) +
                 MessageTr(kSupportPersisting);
  return true;
}

// Shows an error known only by its source (argument 0) and event (argument 1). The sentence with
// the numbers is a source text of its own: it ends with a period and carries no breaks, so it
// cannot be replaced by kSourceEventLine without losing its translation.
bool BuildCommonDetail(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const QString paragraph = QString::fromLatin1(kMsgParagraph);
  content.text = MessageTr(kSystemError) + paragraph +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Source %1, Event %2."))
                     .arg(QString::number(Number(arguments, 0)), QString::number(Number(arguments, 1))) +
                 paragraph + MessageTr(kSupportPersisting);
  return true;
}

// Takes over the screen for a system error. The wording, the two centre keys and the layout with
// two touchable rows stand in the table; the builder adds the rows and hands the error to the
// presenter for the details that can be opened later.
bool BuildSystemErrorInterrupt(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments,
                               MessageContent& content) {
  // The flag is set before the other messages are hidden, so it already stands while hideAll runs.
  // The values of the new error are stored after that.
  presenter.setSystemErrorVisible(true);
  presenter.hideAll();
  // The order changes here. The caller gives source, event and code as arguments 0, 1 and 2, while
  // keepSystemError takes the code first. Source and event are both plain numbers, so a mix-up
  // would not be noticed by the type check.
  presenter.keepSystemError(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(Number(arguments, 2)),
                            static_cast<unsigned>(Number(arguments, 0)), static_cast<unsigned>(Number(arguments, 1)));
  // The two rows the operator can touch: save a support file, see the details.
  content.properties.push_back({MessageStage::BeforeIcon, "MessageLabelTextList",
                                QStringList{Image("save_header"), Image("message_information_header")}});
  // The label list holds the icon paths and this value list holds the words, so the two belong
  // together entry by entry: save_header with Save support file, message_information_header with
  // Error details. An entry added to one list needs its partner in the other.
  content.properties.push_back({MessageStage::BeforeIcon, "MessageValueTextList",
                                QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Save support file")),
                                            MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Error details"))}});
  return true;
}

// --- power saving ----------------------------------------------------------------------------

bool BuildPowerSavingOngoing(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 is the kind of the process that prevents power saving, as a number of the ongoing
  // process type.
  const auto process = static_cast<BalanceInterface::OngoingProcessType_E>(Number(arguments, 0));
  // Puts the reason in front of the row's own sentence, so it must run after the row's text has
  // been filled in. With process 10 the message reads Ongoing Zeroing, a paragraph break, then
  // Starting power-saving mode is not possible. A kind without a name is shown with the fallback
  // text of getOnGoingProcessName.
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing %1."))
                     .arg(SCR_MessagePresenter_C::getOnGoingProcessName(process)) +
                 QString::fromLatin1(kMsgParagraph) + content.text;
  return true;
}

// --- weighing profiles and measurements ------------------------------------------------------

// Application types the activity mask can name; bits above stand for nothing.
constexpr int kActivityBits = 55;

// Tells which profiles are in use and by which activities. Argument 0 is a list of profile names
// and argument 1 a 64-bit mask with one bit for each application type. The row's text starts in
// the middle of a sentence, with the words is currently used, because the quoted names are placed
// before it.
bool BuildProfileNotApplied(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  QString names;
  // Each name is followed by a blank, so two profiles A and B give "A" "B" and then the row's text
  // without further spacing. With an empty list the text starts directly with the row's words.
  for (const QString& profile : arguments.value(0).toStringList()) names += Quoted(profile) + QLatin1Char(' ');
  content.text = names + content.text;
  const quint64 activities = arguments.value(1).toULongLong();
  for (int bit = 0; bit < kActivityBits; ++bit) {
    // The shift binds tighter than the bitwise and, so this tests the single bit. A mask of 5 has
    // bits 0 and 2 set and gives two rows, for application types 0 and 2.
    if ((activities >> bit & 1U) == 0) continue;
    content.column1 << Quoted(
        GUI_ScreenUtility_C::getApplicationName(static_cast<BalanceBusiness::APP_ApplicationType_E>(bit)));
    // An empty entry goes into the second column for each name, so both columns keep the same
    // number of rows.
    content.column2 << QString();
  }
  return true;
}

// Lists the samples whose values are to be reset, in three columns: number, id and values.
// Argument 0 is a list of maps with the keys number, id and values. The sample numbers are also
// handed to the presenter, so that the answer to the message has them.
bool BuildSampleReset(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content) {
  QVariantList samples = arguments.value(0).toList();
  // Works on the copy made above, so the caller's list keeps its order. The sort is stable, so
  // samples that carry the same number stay in the order they came in.
  std::stable_sort(samples.begin(), samples.end(), [](const QVariant& a, const QVariant& b) {
    return a.toMap().value(QStringLiteral("number")).toUInt() < b.toMap().value(QStringLiteral("number")).toUInt();
  });
  std::list<uint16_t> numbers;
  QStringList values;
  for (const QVariant& sample : samples) {
    const QVariantMap record = sample.toMap();
    // From here on a sample number is carried in 16 bits, both in the column and in the list the
    // presenter keeps.
    const auto number = static_cast<uint16_t>(record.value(QStringLiteral("number")).toUInt());
    numbers.push_back(number);
    content.column1 << QString::number(number);
    // The id and the values come from outside the catalogue and are therefore made plain before
    // they go into the rich text.
    content.column2 << SCR_MessagePresenter_C::plainText(record.value(QStringLiteral("id")).toString());
    values << SCR_MessagePresenter_C::plainText(record.value(QStringLiteral("values")).toString());
  }
  // The list is moved out, so it must not be read after this line. The numbers are in ascending
  // order, like the rows on the screen.
  presenter.keepResetSampleNumbers(std::move(numbers));
  // MessageContent has just two columns of its own, so the third one travels as a named property.
  // The name is matched as a string, which is why its spelling must stay as it is even though it
  // looks shortened.
  content.properties.push_back({MessageStage::AfterBar, "MessageTextCenterColum3", values});
  return true;
}

// The running series' samples and total, as the stop warnings show them.
bool SeriesStop(MessageContent& content, BalanceBusiness::APP_ApplicationType_E type) {
  // Starts zeroed. Without a balance interface the warning still appears, with 0 samples and an
  // empty total.
  BalanceBusiness::BALApplicationResult result{};
  if (auto* balance = Balance()) (void)balance->GetApplicationResult(result, type);
  // Differential weighing counts completed samples and has no total to show here. The two other
  // series that call this, formulation and totaling, show the sum.
  if (type == BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING) {
    // Uses the plural form of MessageTr: the count picks the grammatical form and also replaces
    // %n, so languages with more than two plural forms can be served.
    content.column1 << MessageTr(QT_TRANSLATE_N_NOOP("SCR_MessagePresenter_C", "%n sample(s)"), result.sampleCount);
    // Finished samples come first: 2 finished out of 5 gives 2/5 completed.
    content.column2 << MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "%1/%2 completed"))
                           .arg(QString::number(result.finishedCount), QString::number(result.sampleCount));
  } else {
    // The number is put in front of a translated word here, so there are two forms only. The
    // singular is used for exactly 1, and an empty series reads 0 samples.
    content.column1 << QString::number(result.sampleCount) + QLatin1Char(' ') +
                           (result.sampleCount == 1
                                ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "sample"))
                                : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "samples")));
    // The sum is a fixed character array that may be filled to its last byte. strnlen stops at the
    // first zero byte or at the end of the array, whichever comes first, so the read stays inside
    // it.
    const QString total =
        QString::fromUtf8(result.sum, static_cast<qsizetype>(::strnlen(result.sum, sizeof result.sum)));
    // The escape is the Greek capital sigma, the usual sign for a sum. The total is made plain
    // first, as it comes from the balance as text.
    content.column2 << QStringLiteral("\u03a3 = ") + SCR_MessagePresenter_C::plainText(total);
  }
  // The icon in front of the first column is a property outside the two columns. It is set after
  // the bar, together with the layout that has room for an icon.
  content.properties.push_back({MessageStage::AfterBar, "MessageColumn1IconSource", Image("results_header_bright_an")});
  return true;
}

// One of three thin builders that fix the application type for SeriesStop, since the shared
// builder signature has no place for it. The question to the operator stands in the row's bottom
// text.
bool BuildFormulationStop(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return SeriesStop(content, BalanceBusiness::APP_TYPE_FORMULATION);
}

bool BuildTotalingStop(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return SeriesStop(content, BalanceBusiness::APP_TYPE_TOTALING);
}

// The only one of the three that takes the differential branch of SeriesStop, with completed
// samples instead of a sum.
bool BuildDifferentialStop(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return SeriesStop(content, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
}

// The rows of the sample whose last value is deleted; the value the deletion removes is red.
bool DeleteLastValue(const MessageArguments& arguments, MessageContent& content, const QString& finalLabel) {
  // The arguments are whether a tare weight belongs to the sample, then the tare, initial and
  // final weight as ready formatted texts. The values are shown in the order they are measured,
  // and the last measured one is marked red.
  const bool withTare = arguments.value(0).toBool();
  const QString tare = arguments.value(1).toString();
  const QString initial = arguments.value(2).toString();
  const QString final = arguments.value(3).toString();
  // The caller's mark for a value not measured yet. It is compared as text, so it must match what
  // the caller sends character by character.
  const QString notMeasured = QStringLiteral("---");
  const bool initialMeasured = initial != notMeasured;
  const bool finalMeasured = final != notMeasured;
  // Holds one flag for each row, in the order the rows are added below: tare if there is one,
  // initial, final. A change of the row order has to be made here as well.
  QList<bool> red;
  if (withTare) {
    content.column1 << MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Tare weight"));
    content.column2 << SCR_MessagePresenter_C::plainText(tare);
    // The tare is the value at stake only when neither weight has been measured. It counts as
    // present whenever the first argument says there is a tare.
    const bool tareRed = !initialMeasured && !finalMeasured;
    const bool initialRed = initialMeasured && !finalMeasured;
    // Exactly one flag is true with a tare. Initial and final both unmeasured gives tare red;
    // initial measured alone gives initial red; a measured final makes the last flag true.
    red = {tareRed, initialRed, !tareRed && !initialRed};
  } else {
    // Without a tare there are two flags. A measured final weight turns the second one on,
    // otherwise a measured initial weight the first. With neither measured no row is red.
    red = {initialMeasured && !finalMeasured, finalMeasured};
  }
  content.column1 << MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Initial weight")) << finalLabel;
  content.column2 << SCR_MessagePresenter_C::plainText(initial) << SCR_MessagePresenter_C::plainText(final);
  // A list of bool is no built-in variant type, so it is wrapped with fromValue. It is set before
  // the bar.
  content.properties.push_back({MessageStage::BeforeBar, "MessageTextCenterLineColorIsRed", QVariant::fromValue(red)});
  return true;
}

// Shared by back weighing and by differential weighing when no number is given, so both use one
// translation.
constexpr const char* kFinalWeight = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Final weight");

// Back weighing has a single final weight, so its label carries no number. The arguments are those
// of DeleteLastValue.
bool BuildBackWeighingDelete(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  return DeleteLastValue(arguments, content, MessageTr(kFinalWeight));
}

// Differential weighing can have several final weights for a sample. Argument 4, behind the four
// that DeleteLastValue reads, gives the number to show.
bool BuildDifferentialDelete(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 finalIndex = Number(arguments, 4);
  // An index of 0 stands for a final weight without a number and gives the plain label. Index 2
  // gives Final weight 2.
  return DeleteLastValue(
      arguments, content,
      finalIndex != 0
          ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Final weight %1")).arg(QString::number(finalIndex))
          : MessageTr(kFinalWeight));
}

// Announces that a round of back-weighings is done and names the next one. Argument 0 is the
// number of the round. A value of 0 or above 2 is logged and gives no message, because there is no
// matching next step to announce.
bool BuildBackWeighingsCompleted(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 index = Number(arguments, 0);
  if (index == 0) {
    // The log formats with %d, which expects an int, so the 64-bit index is converted before it is
    // passed on.
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "backWeightIndex: %d should be above 0.",
                      static_cast<int>(index));
    return false;
  }
  // The upper bound agrees with kMostBackWeighingsToAdd further down: after round 2 the message
  // can still announce round 3, but nothing beyond that.
  if (index > 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "backWeightIndex: %d is above max.",
                      static_cast<int>(index));
    return false;
  }
  // For index 1 the title reads Back-weighings 1 completed, the text names final weights 1, and
  // the bottom line leads on to final weighings 2.
  content.title =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Back-weighings %1 completed")).arg(QString::number(index));
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "All final weights values %1 have been collected."))
          .arg(QString::number(index));
  // The next round is always one above the completed one, which is why the bottom line is built
  // here and not in the row.
  content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Proceed with the final weighings %1."))
                       .arg(QString::number(index + 1));
  return true;
}

// Gives both columns a single empty entry. The two rows that use it have their complete wording in
// the table and differ in the cancel page of their answer.
bool BuildLevelingIncomplete(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  content.column1 = QStringList{QString()};
  content.column2 = QStringList{QString()};
  return true;
}

// --- test weights, tests, adjustments, blocking and reminders ---------------------------------

constexpr int kIconValueWarning = 0;
// Balance states as GetCurrentBalanceState reports them, kept as plain numbers so that lists of
// them can be passed to IsOneOf. BalanceState answers 0 without an interface, which equals none of
// them, so keys that need a known state are then disabled.
constexpr int kStateWorking = 2;
constexpr int kStateStandby = 3;
// A blocked balance is treated in its own way in several builders: notices opened there do not
// lead to another page, and BuildTestFailHandlingOff offers no retry, whatever the user's right.
constexpr int kStateBlocked = 6;
constexpr int kStateLoggedOut = 7;
constexpr int kStateAgreement = 8;
// Has two uses. A failure notice opened on this page gets a Back key, and a confirmed reminder may
// lead to it.
constexpr int kNotificationsListPage = 361;
// Where the Profile key of a calibration reminder leads. The presenter is also told which tab
// belongs to the reminded profile.
constexpr int kProfileSettingsPage = 319;
constexpr int kTestWeightCalibrationPage = 338;
// Confirming a message that announces the blocking leads here, after a test without further
// retries, an expired test weight or an expired certificate.
constexpr int kLoginPage = 219;
// Used as the page of keys that just close the message. It is not the same as 0: RetryOrClose
// pairs 0 with action 0 for Retry and this value with action 3 for closing.
constexpr int kNoPage = 1;
// The tab of weighing profile 0 on the profile settings page.
constexpr unsigned char kFirstProfileTab = 21;

// The block record, user data 50224: the blocking user's name and the clock.
constexpr uint16_t kBlockRecord = 50224;
// The name field covers bytes 8 to 96 of the block record. FieldText reads it up to the first zero
// byte, so a name that fills the whole field is read correctly too.
constexpr size_t kBlockUser = 8;
constexpr size_t kBlockUserSize = 89;
// The clock starts at byte 98, not directly behind the name, whose field ends at 96. FieldAt
// copies it out, so the offset needs no particular alignment.
constexpr size_t kBlockClock = 98;
// The internal adjustment settings, user data 61116: start times 1 to 3, five bytes
// each (on flag, hour, minute, second, hundredths).
constexpr uint16_t kInternalAdjustmentSettings = 61116;
// Start times 1, 2 and 3 lie at offsets 194, 199 and 204. Inside an entry byte 0 is the on flag
// and bytes 1 to 4 are the time, which is why BuildAdjustmentDue begins at entry[1].
constexpr size_t kFirstStartTime = 194;
constexpr size_t kStartTimeSize = 5;
// The weighing profiles (user data 60032) and their availability flags (40063, two bytes
// a profile, the flag second).
constexpr uint16_t kProfiles = 60032;
// Offsets inside one profile record. The name takes bytes 28 to 116, the certificate 125 to 253,
// and the date starts at 258. ProfileRows asks for a single record, so they count from the
// beginning of that record.
constexpr size_t kProfileName = 28;
constexpr size_t kProfileNameSize = 89;
constexpr size_t kProfileCertificate = 125;
constexpr size_t kProfileCertificateSize = 129;
constexpr size_t kProfileNextCalibration = 258;
// A table apart from the profiles themselves. ProfileQualityRights reads byte 2 * profile + 1 in
// it, for example byte 5 for profile 2.
constexpr uint16_t kProfileAvailability = 40063;
// A range text of "no suitable test weight".
constexpr size_t kRangeSize = 30;

// The four short helpers here keep the long text expressions below readable. Paragraph and Line
// hand out the layout pieces as strings to be joined directly, which bypasses the translator just
// as Pieces does for them.
QString Paragraph() { return QString::fromLatin1(kMsgParagraph); }
QString Line() { return QString::fromLatin1(kMsgLine); }
// Required for outside text such as names, ids and values, because the message texts are rich text
// and markup in a name would otherwise be interpreted.
QString Plain(const QString& text) { return SCR_MessagePresenter_C::plainText(text); }
// A missing argument gives an empty text. The text is still raw, so callers put it through Plain,
// except where the target is drawn as plain text or the caller's markup is wanted.
QString TextArgument(const MessageArguments& arguments, int at) { return arguments.value(at).toString(); }
// A missing argument counts as false, so the false branch of a builder is also its answer when the
// caller leaves the flag out.
bool FlagArgument(const MessageArguments& arguments, int at) { return arguments.value(at).toBool(); }

// A date as three arguments from at: year, month, day.
Utilities::SYS_Date_ST DateArgument(const MessageArguments& arguments, int at) {
  // The arguments run year, month, day, but the struct is filled day first, hence the descending
  // indexes. The narrowing casts fit the struct's field widths; no check is made that the date
  // exists.
  return Utilities::SYS_Date_ST{static_cast<uint8_t>(Number(arguments, at + 2)),
                                static_cast<uint8_t>(Number(arguments, at + 1)),
                                static_cast<uint16_t>(Number(arguments, at))};
}

// A clock as seven arguments from at: the date's three, hour, minute, second, hundredths.
Utilities::SYS_Clock_ST ClockArgument(const MessageArguments& arguments, int at) {
  // Uses seven arguments in a row. BuildTestBlocked passes 1 for at, so the clock takes arguments
  // 1 to 7 and the flag behind it is argument 8. Inserting an argument before the clock moves
  // both.
  return Utilities::SYS_Clock_ST{DateArgument(arguments, at),
                                 Utilities::SYS_Time_ST{static_cast<uint8_t>(Number(arguments, at + 3)),
                                                        static_cast<uint8_t>(Number(arguments, at + 4)),
                                                        static_cast<uint8_t>(Number(arguments, at + 5)),
                                                        static_cast<uint8_t>(Number(arguments, at + 6))}};
}

// A text field of a record: up to its first zero byte, never past the field.
QString FieldText(const uint8_t* bytes, size_t size) {
  // Record bytes are unsigned, while the string functions expect char, so the pointer is converted
  // before it is measured and decoded.
  const auto* text = reinterpret_cast<const char*>(bytes);
  // The text is decoded as UTF-8. A field of 89 bytes without any zero byte yields all 89 bytes,
  // and a field that starts with a zero byte gives an empty text.
  return QString::fromUtf8(text, static_cast<qsizetype>(::strnlen(text, size)));
}

// Copies a value out of a record's raw bytes. memcpy is used instead of a pointer cast because the
// offset need not suit the type's alignment. T must be a plain struct or number, and the caller
// has to make sure that offset plus size lies inside the record.
template <typename T>
T FieldAt(const uint8_t* bytes, size_t offset) {
  T value{};
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// A user data item; zeros when it cannot be read.
std::unique_ptr<BalanceBusiness::BALTypes> ReadItem(uint16_t id, bool* read = nullptr) {
  // The record is allocated on the heap and owned by the caller. It is never null, so callers can
  // read from it at once whether the item was found or not.
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  // Cleared before the read, so that an item that is not delivered turns into empty texts and zero
  // numbers instead of undefined bytes.
  std::memset(record->bytes, 0, sizeof record->bytes);
  auto* settings = Settings();
  // A nonzero return counts as read. Callers that must tell a missing item from one full of zeros
  // pass the read pointer, as ProfileQualityRights and BuildBalanceOutLevel do; the others are
  // content with the zeros.
  const bool done = settings != nullptr && settings->GetUserSettingData(id, *record) != 0;
  if (read != nullptr) *read = done;
  return record;
}

// A snapshot of what the balance is doing, taken once by a builder so that its texts and its keys
// rest on the same answer.
struct Process {
  bool ongoing{false};
  uint32_t type{0};
};

// Without a balance interface nothing counts as ongoing and the type is 0. The builders look at
// ongoing first and use the type only when it is true.
Process OngoingProcess() {
  Process process;
  if (auto* balance = Balance()) {
    BalanceInterface::OngoingProcessType_E type{};
    process.ongoing = balance->GetOngoingProcessInfo(type);
    // The type is copied whatever the call answers, so on its own it does not prove that something
    // is running.
    process.type = type;
  }
  return process;
}

// Returns a number and not the enumeration, so that it can be compared with the kState constants.
// The 0 given without an interface makes ReminderState false, which disables the start keys.
uint32_t BalanceState() {
  auto* balance = Balance();
  return balance != nullptr ? static_cast<uint32_t>(balance->GetCurrentBalanceState()) : 0;
}

// Used for balance states, application types and event numbers alike. The constants in the calls
// are constexpr ints, which may be narrowed into the unsigned list because their values fit; a
// variable of type int would not be accepted there.
bool IsOneOf(uint32_t value, std::initializer_list<uint32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Working, standby or logged out: the states in which a reminder's work may start.
bool ReminderState(uint32_t state) { return IsOneOf(state, {kStateWorking, kStateStandby, kStateLoggedOut}); }

// The rights asked through this decide which bottom key a message gets: one that starts or opens
// something for a user with the right, or one that merely closes the message.
GUI_UserManagement_C* Users() { return GUI_UserManagement_C::Instance(); }

// The top-right key of a reminder: Back from the notifications list, else Close.
int TopFromList(bool fromList) { return fromList ? Q::QML_MsgActionBarTop_E_Back : Q::QML_MsgActionBarTop_E_Close; }

// The top-right key of a failure notice by the page it was opened on.
int TopFromPage(int page) {
  // Takes the page number itself, where TopFromList takes a ready flag. Any page other than the
  // notifications list gives Close, page 0 included.
  return page == kNotificationsListPage ? Q::QML_MsgActionBarTop_E_Back : Q::QML_MsgActionBarTop_E_Close;
}

// As TopKeyFrom, with the scheduler group list's own key.
int TopKeyWithGroupList(ReminderActionTopType_E type) {
  // Type 2 must be caught before TopKeyFrom is asked, because that function would answer Close and
  // the operator would not get back to the group list.
  return type == 2 ? Q::QML_MsgActionBarTop_E_BackToGroupList : TopKeyFrom(type);
}

// Assigns instead of appending, so rows set earlier would be lost. Builders with real rows must
// not call it afterwards.
void OneEmptyRow(MessageContent& content) {
  content.column1 = QStringList{QString()};
  content.column2 = QStringList{QString()};
}

constexpr const char* kLogInAuthorized = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Log in with an authorized user.");
// Shared by the messages about a blocked balance. BuildTestWeightExpBlock has a similar sentence
// written out with different spacing, which is a translation source of its own.
constexpr const char* kUnblockSentence = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C",
    "User with access right \"Quality management\" can log in and unblock the balance. All other user cannot access "
    "the balance.");
// Announces the blocking before it happens. Three builders use it: the failed test without
// retries, the expired test weight and the expired calibration certificate.
constexpr const char* kWillBeBlocked =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You will be logged out and the balance will be blocked.");
constexpr const char* kHasFailedQuoted = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The \"%1\" has failed.");
// Holds a placeholder for the whole clock. BuildCalibrationBlocked shows only the date and uses a
// different source text without a placeholder, so the two cannot be exchanged.
constexpr const char* kBlockingDate = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Blocking date: %1");
// Tells why the key for starting the adjustment is disabled. It is shown when a process is
// running, in BuildAdjustmentDue only if the user could start the adjustment at all.
constexpr const char* kCannotStartOngoing = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C",
    "The adjustment cannot be started. Complete, pause or quit the ongoing process before proceeding.");
// Shown only in states in which someone can work with the balance. The failure messages leave it
// out when the balance is blocked or nobody is logged in.
constexpr const char* kResultsInvalid = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C",
    "You can still work with the balance but any result collected/published will be marked as \"invalid\".");

// --- test weights and routine tests

constexpr const char* kPlaceCorrectTestWeight =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please place the correct test weight:");
// The title for three running adjustments in BuildTestOngoing and for the message shown while an
// automatic adjustment is running.
constexpr const char* kOngoingAdjustment = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing adjustment");

// Explains why a test or adjustment cannot begin and, for a user who may manage test weights,
// offers a way to add one. Argument 0 is true for a test and false for an adjustment; only the
// adjustment shows the permitted weight range.
bool BuildNoSuitableTestWeight(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const bool forTest = FlagArgument(arguments, 0);
  auto* screens = GUI_ScreenManager_C::Instance();
  // Remembers the screen the operator is on as the place to return to from the test weight
  // settings. It has to be taken now, before the weights key of this message leads away from it.
  screens->setTestWeightTopShortcutRollbackScreenId(screens->getCurrentScreenID());
  const bool quality = Users()->canConfigureQualityManagement();
  // This sentence is common to both cases. The test or adjustment sentence follows on the next
  // line, and the advice for the authorized user, if any, in a paragraph below.
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "There is no suitable test weight available.")) + Line();
  if (forTest) {
    content.text += MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test cannot be started.")) + Paragraph();
  } else {
    content.text +=
        MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The adjustment cannot be started.")) + Paragraph();
    // Each limit up to its first zero byte or all of its bytes.
    char low[kRangeSize]{};
    // Both buffers start as zeros, so a limit the balance does not write is shown as an empty
    // text. The size matches kRangeSize, which the lambda below uses as its reading bound.
    char high[kRangeSize]{};
    if (auto* balance = Balance()) (void)balance->GetAdjustmentTestWeightRange(low, high);  // none: both empty
    const auto limit = [](const char* text) {
      return QString::fromLatin1(text, static_cast<qsizetype>(::strnlen(text, kRangeSize)));
    };
    // Goes into the bottom text and stands apart from the advice above it. The character 0x2026 is
    // the ellipsis between the two limits. A test leaves the bottom text empty.
    content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Note: Nominal weight range: ")) +
                     limit(low) + QChar(0x2026) + limit(high) + Line() +
                     MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The actual weight must be defined."));
  }
  // Without the right the text ends after the sentence that nothing can be started, so nobody is
  // sent to a settings area they cannot use.
  if (quality) {
    content.text += forTest ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                          "Go to the settings area \"Test weights\" and add a test "
                                                          "weight fullfilling the current test configuration."))
                            : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                          "Go to the settings area \"Test weights\" and add a test "
                                                          "weight fullfilling the current adjustment configuration."));
    // The row reserves one centre icon without naming a key or an image. Event, image and active
    // state are filled in here together, since any one of them alone would give an incomplete key.
    content.bar.centerFirstButtonEvent = Q::QML_MessageKey_E_Weights;
    content.bar.centerIcon1Source = Image("weights_generic_action_center_1");
    content.bar.centerIcon1State = Q::State_AE;
  } else {
    // The centre place remains in the bar because of the row's bar type, but it has no image and
    // no event, so it is set to the inactive state.
    content.bar.centerIcon1State = Q::State_IN;
  }
  return true;
}

// Asks for the right weight during a test. The arguments are the nominal weight and the name, both
// as text, and the application type. The type overwrites the row's value, so the answer is given
// for the application that raised the message.
bool BuildWrongTestWeight(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text = MessageTr(kPlaceCorrectTestWeight) + Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Nominal weight:")) + QLatin1Char(' ') +
                 Plain(TextArgument(arguments, 0)) + Line() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test weight name:")) + QLatin1Char(' ') +
                 Plain(TextArgument(arguments, 1)) + Line();
  content.info.applicationType = static_cast<uint32_t>(Number(arguments, 2));
  return true;
}

// Argument 1 tells the kind: true gives A test weight with this name exists already, false gives a
// combined weight. Argument 0 is not read, and the rejected name is not shown.
bool BuildExistingName(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // The kind of weight stays English in every language.
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A %1 weight with this name exists already."))
                     .arg(FlagArgument(arguments, 1) ? QStringLiteral("test") : QStringLiteral("combined"));
  return true;
}

// Names the process that has to be finished first. Argument 0 is the process type, with the same
// numbers that getOnGoingProcessName knows, plus 17 for the level center adjustment. The row has
// neither title nor text, so both come from the table below.
bool BuildTestOngoing(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  constexpr const char* kOngoingTest = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing test");
  // Holds untranslated sources like the main table. Each row has a full sentence of its own,
  // because the wording differs between the processes and could not be composed from a name.
  static constexpr struct {
    uint32_t process;
    const char* title;
    const char* text;
  } kProcesses[] = {
      {1, kOngoingAdjustment,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Please complete or quit the \"External adjustment\" before proceeding.")},
      {2, kOngoingAdjustment,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Please complete or quit the \"Internal adjustment\" before proceeding.")},
      {9, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing capture weight"),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Please complete or quit the \"Capture weight\" before proceeding.")},
      {10, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing zeroing"),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please complete or quit the \"Zeroing\" before proceeding.")},
      {11, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing init zeroing"),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please complete or quit the \"Init Zeroing\" before proceeding.")},
      {12, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing taring"),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please complete or quit the \"Taring\" before proceeding.")},
      {13, kOngoingTest,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please complete or quit the sensitivity test before proceeding.")},
      {14, kOngoingTest,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Please complete or quit the repeatability test before proceeding.")},
      {15, kOngoingTest,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please complete or quit the eccentricity test before proceeding.")},
      {16, kOngoingAdjustment,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please complete or quit the \"Adjustment\" before proceeding.")},
      {17, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing level center adjustment"),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Please complete or quit the \"Level center adjustment\" before proceeding.")},
  };
  const auto process = static_cast<uint32_t>(Number(arguments, 0));
  // The types in the table are distinct, so at most one row matches. A type that is not listed
  // leaves title and text as the row gave them.
  for (const auto& row : kProcesses) {
    if (row.process != process) continue;
    content.title = MessageTr(row.title);
    content.text = MessageTr(row.text);
  }
  return true;
}

// Reports that a step failed because the weight did not settle. Argument 0 is the event, argument
// 1 the application type, and argument 2 tells whether confirming should go on to the failure page
// of a test.
bool BuildStabilityTimeout(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  constexpr const char* kCapturing = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Capturing weight");
  const auto event = static_cast<uint32_t>(Number(arguments, 0));
  // Events 3, 8 and 14 have a name each, and 16, 17, 22 and 25 share Capturing weight. Event 8,
  // for example, reads Taring has failed. For other events the name stays empty.
  QString action;
  if (event == 3)
    action = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Initial zeroing"));
  else if (event == 8)
    action = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Taring"));
  else if (event == 14)
    action = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Zeroing"));
  else if (IsOneOf(event, {16, 17, 22, 25}))
    action = MessageTr(kCapturing);
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "%1 has failed.")).arg(action) + Line();
  content.info.applicationType = static_cast<uint32_t>(Number(arguments, 1));
  // Replaces the values from kStay, where action 3 with page 1 just closes the message, by action
  // 0, page 0 and parameter 1. Without the flag the closing answer stays.
  if (FlagArgument(arguments, 2)) {
    // Confirm opens the failure and retry page of the test.
    content.info.confirmAction = 0;
    content.info.confirmPage = 0;
    content.info.confirmParam = 1;
  }
  return true;
}

// --- login, blocking and access rights

bool BuildLoginFailed(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  // One text for a wrong name and a wrong password, so the message does not tell which of the two
  // was wrong. The sentence to try again stands in a paragraph of its own.
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User name or password are not valid.")) +
                 Paragraph() + QLatin1Char(' ') +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please try again."));
  return true;
}

bool BuildResetPasswordRefused(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // The flags are checked in order: the user does not exist (argument 0), the user has no password
  // (argument 1), otherwise the user lacks the permission. If both are set the missing user is
  // reported. The texts are translation keys, so their spelling cannot be changed without the
  // translations.
  if (FlagArgument(arguments, 0))
    content.text =
        MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The user specified by this name does not exist."));
  else if (FlagArgument(arguments, 1))
    content.text =
        MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The user specified by this name has no password."));
  else
    content.text =
        MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                    "The user specified by this name has no permission to mantain user "
                                    "management.")) +
        Paragraph() +
        MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "An authorized user must log in to perform this."));
  return true;
}

// The refusals for a user without the right: the right's name and the row's closing sentence.
bool AccessRefused(MessageContent& content, const char* closing) {
  // Puts the sentence together from three translated parts and the quotes between them. The
  // closing part begins in lower case because it continues User with access right "General". It
  // must be a marked source text, since it is translated here.
  content.text = MessageTr(kLogInAuthorized) + Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User with access right")) +
                 QStringLiteral(" \"") + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "General")) +
                 QStringLiteral("\" ") + MessageTr(closing);
  // The middle level's layout is reset too, whatever it shows.
  content.properties.push_back(
      {MessageStage::AfterBar, "MessageShowFormatType", Q::MsgScreenShow_Top_CenterWithoutBorder_Bottom, kMiddle});
  return true;
}

// Supplies only the end of the sentence; the start, the named right and the layout property come
// from AccessRefused, so both refusals stay alike.
bool BuildServiceModeRefused(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return AccessRefused(content, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                  "can activate service mode. All other users cannot perform this "
                                                  "action."));
}

bool BuildPiveRefused(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return AccessRefused(content, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                  "can connect to PIVE. All other users cannot perform this action."));
}

// --- adjustments

bool BuildAdjustmentCanceled(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.title = TextArgument(arguments, 0);  // drawn as plain text
  return true;
}

// Argument 0 tells an adjustment that was triggered from one the operator started. The bottom key
// differs accordingly, so the answer cancels the right kind. With false the key equals the one the
// row already has.
bool BuildConfirmCancelAdjustment(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.bar.bottomType = FlagArgument(arguments, 0) ? Q::QML_MsgActionBarBottom_TriggerConfirmCancel
                                                      : Q::QML_MsgActionBarBottom_ConfirmCancelTest;
  return true;
}

// The same two facts as in BuildWrongTestWeight, but in the bottom text, because the request to
// place the correct weight already stands in the row's text. No application type is passed, so the
// row's value remains.
bool BuildExternalWrongTestWeight(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Nominal weight:")) +
                   Plain(TextArgument(arguments, 0)) + Line() +
                   MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test weight name:")) +
                   Plain(TextArgument(arguments, 1));
  return true;
}

// --- due and failed adjustments

bool BuildAdjustmentDue(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Tells that an internal adjustment is due and what made it due. Argument 0 is the opener type.
  // The key at the bottom, whether it is active and the hints in the text all depend on the right,
  // the running process and the state, so these are fetched first.
  const bool rights = Users()->canRunAdjustments();
  const Process process = OngoingProcess();
  auto* balance = Balance();
  // Trigger 0 stands for no answer from the balance. None of the branches below matches it, so in
  // that case no message appears.
  const uint32_t trigger = balance != nullptr ? balance->getInteradjustmentTriggerType() : 0;
  QString condition;
  if (trigger == 2) {
    condition = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Temperature change"));
  } else if (trigger == 1) {
    // The three triggers known here are 1 for start-up, 2 for a temperature change and 4 for a
    // start time. The first two need no further data.
    condition = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Start-up"));
  } else if (trigger == 4) {
    static constexpr const char* kStartTimes[] = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Start time 1:"),
                                                  QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Start time 2:"),
                                                  QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Start time 3:")};
    // Only reached with trigger 4, which cannot come from the null case above, so balance is known
    // to be valid here and is used without another test.
    Utilities::SYS_Time_ST triggered = BalanceInterface::UnpackTriggerTime(balance->getInteradjustmentTriggerTimer());
    // The trigger time is brought into the form shown to the operator and then compared as text.
    // Parts of the time that the display format leaves out therefore do not prevent a match.
    const QByteArray time = GUI_ScreenUtility_C::formatTimeString(triggered).toUtf8();
    const auto settings = ReadItem(kInternalAdjustmentSettings);
    for (size_t i = 0; i < std::size(kStartTimes); ++i) {
      // Steps through the settings in blocks of five bytes: i = 1 gives offset 199. If the
      // settings cannot be read the bytes are zeros, and each entry is then a start time of zero.
      const uint8_t* entry = settings->bytes + kFirstStartTime + i * kStartTimeSize;
      Utilities::SYS_Time_ST start{entry[1], entry[2], entry[3], entry[4]};
      // The texts as shown decide; the last equal start time counts.
      if (GUI_ScreenUtility_C::formatTimeString(start).toUtf8() == time)
        condition = MessageTr(kStartTimes[i]) + QLatin1Char(' ') + QString::fromUtf8(time);
    }
  } else {
    // An unknown trigger gives no message at all, because the text would have no condition to
    // name.
    return false;
  }
  // The condition has already been translated, and MessageTr below looks it up once more. A text
  // it has no entry for comes back unchanged, which is the case for a composed start time. The
  // byte array is kept in a variable so that the pointer from constData stays valid during the
  // call.
  const QByteArray source = condition.toUtf8();
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The Internal adjustment is due.")) +
                 Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Start condition:")) + Line() +
                 MessageTr(source.constData());
  // A user without the right gets a key that only closes the message, so the hint about a running
  // process would be of no use to them.
  if (rights && process.ongoing) content.text += Paragraph() + MessageTr(kCannotStartOngoing);
  OneEmptyRow(content);
  const uint32_t state = BalanceState();
  // Uses the variant with the group list, since this reminder can be opened from the scheduler's
  // list as well.
  content.bar.topType = TopKeyWithGroupList(static_cast<ReminderActionTopType_E>(Number(arguments, 0)));
  content.bar.bottomType = rights ? Q::QML_MsgActionBarBottom_Start : Q::QML_MsgActionBarBottom_GreenConfirm;
  // The logical and binds before the conditional operator, so the whole condition decides between
  // inactive and active. With the right and a blocked balance, Start is inactive; without the
  // right, the closing key is active in any state.
  content.bar.bottomIconState = rights && (process.ongoing || !ReminderState(state)) ? Q::State_IN : Q::State_AE;
  // While the balance is blocked, logged out or waiting for the agreement, confirming only closes
  // the message. In other states it leads to the notifications list, which is also what the row
  // holds.
  content.info.confirmPage =
      IsOneOf(state, {kStateBlocked, kStateLoggedOut, kStateAgreement}) ? kNoPage : kNotificationsListPage;
  return true;
}

bool BuildTimeSynchronizationFailed(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                    MessageContent& content) {
  // Argument 0 equal to 1 means the notice was opened from the notifications list. Top key and
  // confirm page then both lead back there; otherwise the message is simply closed.
  const bool fromList = Number(arguments, 0) == 1;
  content.bar.topType = TopFromList(fromList);
  content.info.confirmPage = fromList ? kNotificationsListPage : kNoPage;
  OneEmptyRow(content);
  return true;
}

// The bottom key of a failure notice: Retry with the right (no navigation), else
// GreenConfirm, which only closes.
void RetryOrClose(MessageContent& content, bool rights, bool enabled) {
  // Three of the four values below depend on the right alone. The fourth, enabled, applies to
  // whichever key was chosen, so a caller can also make the closing key inactive.
  content.bar.bottomType = rights ? Q::QML_MsgActionBarBottom_Retry : Q::QML_MsgActionBarBottom_GreenConfirm;
  content.bar.bottomIconState = enabled ? Q::State_AE : Q::State_IN;
  // Retry gets action 0 with page 0, and the closing key action 3 with kNoPage. The two fields
  // belong together and must be changed as a pair.
  content.info.confirmAction = rights ? 0 : 3;
  content.info.confirmPage = rights ? 0 : kNoPage;
}

// The common part of the two failed adjustment messages. It combines the failure sentence, for the
// internal adjustment the result of the tests around it, and a closing sentence on what can be
// done now. The keys are then set by RetryOrClose.
bool AdjustmentFailed(const MessageArguments& arguments, MessageContent& content, bool internal) {
  const Process process = OngoingProcess();
  const bool rights = Users()->canRunAdjustments();
  // Process types 1 and 2 are the external and the internal adjustment. Either of them running
  // means that a new attempt is already under way, which the text says instead of asking the
  // operator to end the process.
  const bool adjusting = process.ongoing && (process.type == 1 || process.type == 2);
  const QString alreadyStarted =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The adjustment has already started."));
  // For the external adjustment this single break separates the two sentences. For the internal
  // one it is replaced in the block below.
  QString prefix = Paragraph();
  if (internal) {
    // Starts zeroed, so without an answer neither test is reported as failed and the shorter line
    // break is used.
    BalanceBusiness::CFG_AdjustmentRetry_ST retry{};
    if (auto* balance = Balance()) (void)balance->getAdjustmentRetryInfo(retry);  // unread: no test failed
    // If both flags are set, the 'As found' test is the one named, since it is checked first. Flag
    // 3 stands for the 'As left' test.
    if (retry.flags[2] != 0)
      prefix = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "'As found' test failed.")) + Paragraph();
    else if (retry.flags[3] != 0)
      prefix = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "'As left' test failed.")) + Paragraph();
    else
      prefix = Line();
  }
  const uint32_t state = BalanceState();
  // The internal sentence brings its own line break because the test result follows directly below
  // it. The external one has none, as the prefix already supplies a paragraph.
  const QString failed =
      internal ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The Internal adjustment has failed.")) + Line()
               : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The External adjustment has failed."));
  if (process.ongoing) {
    // Traced for a failed internal adjustment: with process 2 running the text says that it has
    // already failed and that the adjustment has started again; with process 10, zeroing, it says
    // that it has failed and that the running process must be ended first.
    if (internal && adjusting)
      content.text =
          MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The Internal adjustment has already failed.")) +
          Line() + prefix + alreadyStarted;
    else
      content.text = failed + prefix + (adjusting ? alreadyStarted : MessageTr(kCannotStartOngoing));
    // Without the right an internal failure can still be closed from its key.
    RetryOrClose(content, rights, internal && !rights);
  } else {
    // In these two states nobody is working with the balance, so the remark on invalid results is
    // left out.
    const bool blockedOrOut = IsOneOf(state, {kStateBlocked, kStateLoggedOut});
    content.text = failed + prefix + (blockedOrOut ? QString() : MessageTr(kResultsInvalid));
    // Active in the working, blocked and logged out states. Standby is not in the list, so the key
    // is inactive there.
    RetryOrClose(content, rights, IsOneOf(state, {kStateWorking, kStateBlocked, kStateLoggedOut}));
  }
  // Argument 0 is the page the notice was opened on, not an opener type as in the reminders.
  content.bar.topType = TopFromPage(static_cast<int>(Number(arguments, 0)));
  OneEmptyRow(content);
  return true;
}

// Fixes the internal variant, which also reports a failed test before or after the adjustment. The
// application type for a retry stands in the row's answer.
bool BuildInternalAdjustmentFailed(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                   MessageContent& content) {
  return AdjustmentFailed(arguments, content, true);
}

bool BuildExternalAdjustmentFailed(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                   MessageContent& content) {
  return AdjustmentFailed(arguments, content, false);
}

// --- failed routine tests

bool BuildTestFail(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent&) {
  // A switch and not a message. Argument 1 selects the variant and the others are sorted for it:
  // kind 0 shows the message with failure handling and passes argument 2 as the retries left, kind
  // 1 shows the one without it and passes argument 3 as the page. Argument 0, the application,
  // goes to both. For another kind nothing is shown.
  const qint64 kind = Number(arguments, 1);
  if (kind == 0)
    presenter.showCatalogueMessage("showTestFailiurHandlingOnMessageScreen", {arguments.value(0), arguments.value(2)});
  else if (kind == 1)
    presenter.showCatalogueMessage("showTestFailiurHandlingOffMessageScreen", {arguments.value(0), arguments.value(3)});
  return false;  // the chosen message is shown by its own row
}

// Quotes the translated name in one common sentence. The names come from getTestAndAdjustmentName,
// which has a fallback text for types it does not know, so the sentence is never left without a
// name.
QString TestHasFailed(uint32_t application) {
  return MessageTr(kHasFailedQuoted)
      .arg(SCR_MessagePresenter_C::getTestAndAdjustmentName(
          static_cast<BalanceBusiness::APP_ApplicationType_E>(application)));
}

// The application of an ongoing process, 55 for a process that is none of the tests and
// adjustments.
uint32_t ApplicationOfProcess(uint32_t type) {
  // Process types and application types are two separate numberings: the running sensitivity test
  // is process 13 but application 29. This bridge lets a builder find out whether the running
  // process is the very test it reports on.
  switch (type) {
    case 1:
      return 40;
    case 2:
      return 41;
    case 13:
      return 29;
    case 14:
      return 30;
    case 15:
      return 31;
    default:
      return kNoApplication;
  }
}

// The failed test in a balance that is not going to be blocked for it. Argument 0 is the
// application and argument 1 the page it was opened on. The closing sentence and the key follow
// from the running process first and from the balance state after that.
bool BuildTestFailHandlingOff(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const auto application = static_cast<uint32_t>(Number(arguments, 0));
  const Process process = OngoingProcess();
  const uint32_t state = BalanceState();
  const bool rights = Users()->canRunRountineAndOtherTests();
  // Stays empty for a blocked or logged out balance; the text then ends after the failure sentence
  // and its paragraph break.
  QString closing;
  if (process.ongoing) {
    // With application 30 and process 14 running, the repeatability test itself has started again.
    // Any other process, one without an application included, gives the request to end it first.
    closing = ApplicationOfProcess(process.type) == application
                  ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test has already started."))
                  : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                "The test cannot be started. Complete, pause or quit the ongoing "
                                                "process before proceeding."));
    // While a process is running the key is inactive, whether it is Retry or the closing one.
    RetryOrClose(content, rights, false);
  } else if (state == kStateBlocked) {
    // False is passed for the right on purpose here: a blocked balance offers no retry even to a
    // user who has it, but the message can still be closed.
    RetryOrClose(content, false, true);
  } else if (state == kStateLoggedOut) {
    // Logged out, the key stays active, and a user management that reports the right still offers
    // Retry. No closing sentence is shown.
    RetryOrClose(content, rights, true);
  } else {
    closing = MessageTr(kResultsInvalid);
    // The remaining states, standby among them, show the remark on invalid results. Only in the
    // working state is the key active.
    RetryOrClose(content, rights, state == kStateWorking);
  }
  content.text = TestHasFailed(application) + Paragraph() + closing;
  content.bar.topType = TopFromPage(static_cast<int>(Number(arguments, 1)));
  // The row holds 0 for the application, so this line is what tells the answer which test to
  // retry.
  content.info.applicationType = application;
  OneEmptyRow(content);
  return true;
}

// The failed test in a balance that blocks after too many failures. Argument 0 is the application,
// argument 1 the number of retries left. While there are some, the operator may retry or block at
// once; with none left, confirming leads to the login page.
bool BuildTestFailHandlingOn(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const auto application = static_cast<uint32_t>(Number(arguments, 0));
  // Only the lowest byte is used, so the count ranges from 0 to 255.
  const auto retries = static_cast<unsigned>(Number(arguments, 1)) & 0xFFu;
  content.info.applicationType = application;
  if (retries > 0) {
    // Replaces the row's title, which announces the blocking and is kept for the case without
    // retries.
    content.title = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test failed - Possible retries: %1"))
                        .arg(QString::number(retries));
    // The two line feeds are part of the source text. They belong to the translation key, so they
    // must not be replaced by the markup used in other messages.
    content.text = TestHasFailed(application) + Paragraph() +
                   MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                               "When all retries have failed you will be logged out\n\nand the "
                                               "balance will be blocked."));
    content.bar.barType = Q::QML_MsgActionBarType_E_OneIconCenter;
    // Event, image and active state of the centre key are set together with the bar type above,
    // because the row itself has no centre key.
    content.bar.centerFirstButtonEvent = Q::QML_MessageKey_E_Block;
    content.bar.centerIcon1Source = Image("block_action_center_1");
    content.bar.centerIcon1State = Q::State_AE;
    // Always active here. Without the right the operator gets the closing key, which leaves the
    // test failed with its retries untouched by this message.
    RetryOrClose(content, Users()->canRunRountineAndOtherTests(), true);
  } else {
    // Says in one text that the test failed, that the blocking follows, and who can lift it,
    // because this is the last message before the login page.
    content.text = TestHasFailed(application) + Paragraph() + MessageTr(kWillBeBlocked) + Paragraph() +
                   MessageTr(kUnblockSentence);
    content.bar.barType = Q::QML_MsgActionBarType_E_NoneIconCenter;
    // Overrides the Retry key of the row. Action 3 with the login page takes the place of the
    // zeros the row holds.
    content.bar.bottomType = Q::QML_MsgActionBarBottom_Confirm;
    content.info.confirmAction = 3;
    content.info.confirmPage = kLoginPage;
  }
  OneEmptyRow(content);
  return true;
}

// --- the balance blocked

bool BuildBlockedManually(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  // Takes no arguments: who blocked the balance and when is read from the stored record, so the
  // message can also be built later on. If the record cannot be read, the name is empty and the
  // clock all zero.
  const auto record = ReadItem(kBlockRecord);
  const QString user = FieldText(record->bytes + kBlockUser, kBlockUserSize);
  // Copies the clock out of the same record as the name, so both values belong to one reading.
  const auto clock = FieldAt<Utilities::SYS_Clock_ST>(record->bytes, kBlockClock);
  // The user name is made plain, as it was typed by a user. The formatted clock contains no
  // outside text and goes in as it is.
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The balance has been blocked manually.")) +
                 Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User name: %1")).arg(Plain(user)) + Line() +
                 MessageTr(kBlockingDate).arg(GUI_ScreenUtility_C::formatClockString(clock)) + Paragraph() +
                 MessageTr(kUnblockSentence);
  OneEmptyRow(content);
  return true;
}

bool BuildTestBlocked(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // The arguments are the application, seven values for the clock and, as argument 8, whether the
  // message is closed or goes back. Unlike the manual blocking, the time comes from the caller and
  // not from the record.
  const auto application = static_cast<uint32_t>(Number(arguments, 0));
  const Utilities::SYS_Clock_ST blocked = ClockArgument(arguments, 1);
  // The row's title speaks of a test, so an internal adjustment gets its own. The spelling is part
  // of the translation key.
  if (application == BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT)
    content.title = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ajustment failed - Balance blocked"));
  content.text = TestHasFailed(application) + Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The balance has been blocked.")) + Line() +
                 MessageTr(kBlockingDate).arg(GUI_ScreenUtility_C::formatClockString(blocked)) + Paragraph() +
                 MessageTr(kUnblockSentence);
  // True gives Close and false, or no argument, gives Back.
  content.bar.topType = FlagArgument(arguments, 8) ? Q::QML_MsgActionBarTop_E_Close : Q::QML_MsgActionBarTop_E_Back;
  OneEmptyRow(content);
  return true;
}

bool BuildBlockedNotification(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Told to the operator at the moment the last retry has failed. Argument 0 is the application
  // and argument 1 the number of failures. The centre key for a retry and the page behind Confirm
  // come from the row.
  const auto application = static_cast<uint32_t>(Number(arguments, 0));
  QString name;
  // The three routine tests are named directly here; for other application types the name stays
  // empty. The names are the same source texts as in the name tables at the end.
  if (application == 29)
    name = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Sensitivity test"));
  else if (application == 30)
    name = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Repeatability test"));
  else if (application == 31)
    name = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Eccentricity test"));
  // The count is taken from the lowest byte, as with the retries in BuildTestFailHandlingOn.
  const auto count = static_cast<unsigned>(Number(arguments, 1)) & 0xFFu;
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "%1 has failed %2 times."))
                     .arg(name, QString::number(count)) +
                 Line() +
                 MessageTr(QT_TRANSLATE_NOOP(
                     "SCR_MessagePresenter_C",
                     "No retries possible anymore. You have been logged out and the balance is blocked.")) +
                 Line() + MessageTr(kUnblockSentence);
  content.info.applicationType = application;
  OneEmptyRow(content);
  return true;
}

// --- expired test weights and the test-weight and weighing-profile notes

constexpr const char* kMustBeCalibrated =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test weight must be calibrated and should not longer be used.");
// Chosen by a flag from the caller in two messages on an expired test weight, when the weight was
// to be used in a test that will now fail. Without the flag the test or adjustment is canceled
// instead.
constexpr const char* kCannotProceed =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test cannot proceed and will fail.");
constexpr const char* kUsedByThisTest =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test weight used by this test has expired.");

// The first sentence, the name line and the expiry date (the day after the given date).
QString ExpiredHead(const char* first, const QString& name, Utilities::SYS_Date_ST date) {
  // The date is a copy, so the caller's value is not changed. The stored date is the last day the
  // weight may be used, and the shown one is the first day it has expired; a step over the end of
  // a month is left to the calendar function.
  GUI_ScreenUtility_C::IncreaseSeveralDays(date, 1);
  // The text ends with a paragraph break, so the callers can append their next sentence directly.
  // The name is made plain here and must be passed raw.
  return MessageTr(first) + Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test weight name:")) +
         QLatin1Char(' ') + Plain(name) + Line() +
         MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Expiry date:")) + QLatin1Char(' ') +
         GUI_ScreenUtility_C::formatDateString(date) + Paragraph();
}

// Argument 0 is the weight's name, arguments 1 to 3 its date. Several sentences have no blank
// after the period inside the source text; they are translation keys and have to stay in that
// form. Confirming leads to the login page by the row's answer.
bool BuildTestWeightExpBlock(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text = ExpiredHead(kUsedByThisTest, TextArgument(arguments, 0), DateArgument(arguments, 1)) +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                             "The test weight must be calibrated and should not longer be used.The "
                                             "test cannot be retried.")) +
                 Paragraph() + MessageTr(kWillBeBlocked) + Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                             "User with access right \"Quality management\" can log in and unblock "
                                             "the balance.All other user cannot access the balance.")) +
                 Paragraph();
  OneEmptyRow(content);
  return true;
}

// Argument 0 is the name, 1 to 3 the date, and argument 4 tells whether a test is affected, which
// makes the last sentence say that the test will fail. Otherwise the adjustment is canceled. The
// first sentence is passed as a source text and translated in ExpiredHead.
bool BuildExternalTestWeightExpired(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                    MessageContent& content) {
  content.text = ExpiredHead(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                               "The test weight used by this external adjustment has expired."),
                             TextArgument(arguments, 0), DateArgument(arguments, 1)) +
                 MessageTr(kMustBeCalibrated) + QLatin1Char(' ') +
                 (FlagArgument(arguments, 4)
                      ? MessageTr(kCannotProceed)
                      : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The adjustment will be canceled.")));
  OneEmptyRow(content);
  return true;
}

// Has the application type in front, so name, date and flag move up by one against
// BuildExternalTestWeightExpired: name 1, date 2 to 4, flag 5. The type is stored for the answer
// in place of the row's 0.
bool BuildTestWeightExpired(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text = ExpiredHead(kUsedByThisTest, TextArgument(arguments, 1), DateArgument(arguments, 2)) +
                 MessageTr(kMustBeCalibrated) + QLatin1Char(' ') +
                 (FlagArgument(arguments, 5)
                      ? MessageTr(kCannotProceed)
                      : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test will be canceled.")));
  content.info.applicationType = static_cast<uint32_t>(Number(arguments, 0));
  OneEmptyRow(content);
  return true;
}

// The rows of a list of test weights: names and nominal weights.
void TestWeightRows(const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 is a list of maps with the keys name and nominal. A key that is missing gives an
  // empty cell, not a missing one, so the two columns stay in step.
  for (const QVariant& weight : arguments.value(0).toList()) {
    const QVariantMap record = weight.toMap();
    content.column1 << Plain(record.value(QStringLiteral("name")).toString());
    content.column2 << Plain(record.value(QStringLiteral("nominal")).toString());
  }
}

// Only fills in the list. It says that the weights cannot be deleted, so there is nothing to
// decide, and the row offers Confirm alone.
bool BuildTestWeightInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  TestWeightRows(arguments, content);
  return true;
}

// Shows the same list as a question. The page to go to after confirming depends on which list the
// deletion was started from; the row marks it as a page to keep.
bool BuildDeleteTestWeights(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  constexpr int kSimpleWeightsList = 320;
  constexpr int kTestWeightsList = 340;
  TestWeightRows(arguments, content);
  // Argument 1 is true for the list of simple weights (320) and false for the general list (340).
  // The row holds 0 here, so the builder has to set it.
  content.info.confirmPage = FlagArgument(arguments, 1) ? kSimpleWeightsList : kTestWeightsList;
  return true;
}

// Argument 0 maps the name of each combined weight to its weight text, argument 1 tells whether
// the change was made on the page of a combined weight. Confirming returns to that page, 341 or
// 321.
bool BuildNominalInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  constexpr int kCombinedWeight = 341;
  constexpr int kSimpleWeight = 321;
  // A map's keys in ascending order.
  const QVariantMap combined = arguments.value(0).toMap();
  for (auto it = combined.cbegin(); it != combined.cend(); ++it) {
    content.column1 << Plain(it.key());
    content.column2 << Plain(it.value().toString());
  }
  content.info.confirmPage = FlagArgument(arguments, 1) ? kCombinedWeight : kSimpleWeight;
  return true;
}

// Argument 0 maps the name of a combined weight to two texts, its class and the minimum class it
// requires. Each entry takes three rows: name and class, the label with the minimum class, and an
// empty row that separates it from the next one.
bool BuildClassInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const QString minimum = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Minimum weight class"));
  const QVariantMap classes = arguments.value(0).toMap();
  for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
    const QStringList pair = it.value().toStringList();
    content.column1 << Plain(it.key()) << minimum << QString();
    // A pair that is too short gives empty texts, because value does not fail on a missing index.
    // Both columns grow by three entries for each weight and so remain aligned.
    content.column2 << Plain(pair.value(0)) << Plain(pair.value(1)) << QString();
  }
  return true;
}

// Like BuildProfileNotApplied, but for one profile, whose name is argument 0 as a text and not as
// a list. The name goes before the row's text, which continues the sentence, and the mask in
// argument 1 lists the activities.
bool BuildProfileInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text = Quoted(TextArgument(arguments, 0)) + QLatin1Char(' ') + content.text;
  const quint64 activities = arguments.value(1).toULongLong();
  for (int bit = 0; bit < kActivityBits; ++bit) {
    // Bits above 54 are not looked at, since the loop ends before kActivityBits.
    if ((activities >> bit & 1U) == 0) continue;
    content.column1 << Quoted(
        GUI_ScreenUtility_C::getApplicationName(static_cast<BalanceBusiness::APP_ApplicationType_E>(bit)));
    content.column2 << QString();
  }
  return true;
}

// --- calibration, test-weight and service reminders

// The three rows of a weighing profile: name, certificate and next calibration date.
void ProfileRows(unsigned char profile, MessageContent& content, Utilities::SYS_Date_ST* next = nullptr) {
  // Allocated and cleared first, so a profile that cannot be read gives empty texts and a zero
  // date instead of leftovers. The array type has room for the answer of the read by offset.
  auto record = std::make_unique<BalanceBusiness::BALArrayTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  // Asks for one record at the index of the profile, and the offsets used below are therefore the
  // same for each profile. The answer of the call is not looked at, because the zeros stand in for
  // a failed read.
  if (auto* settings = Settings()) (void)settings->GetSettingDataByOffset(kProfiles, record.get(), profile, 1);
  const auto date = FieldAt<Utilities::SYS_Date_ST>(record->bytes, kProfileNextCalibration);
  if (next != nullptr) *next = date;
  // Both columns are assigned and not extended, so labels and values match by position: name,
  // certificate and date.
  content.column1 = QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weighing profile name")),
                                MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Calibration certificate ID")),
                                MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Next calibration date"))};
  // Name and certificate are texts entered by users and are made plain; the name also passes
  // through ShownName together with the profile's index. The date needs no such treatment.
  content.column2 = QStringList{
      Plain(HMI::ProfileRows::ShownName(profile, FieldText(record->bytes + kProfileName, kProfileNameSize))),
      Plain(FieldText(record->bytes + kProfileCertificate, kProfileCertificateSize)),
      GUI_ScreenUtility_C::formatDateString(date)};
}

// The quality-management right, which a profile whose availability flag is set takes away.
bool ProfileQualityRights(unsigned char profile) {
  // Asked first, so that the flags are read only for users who have the right at all.
  if (!Users()->canConfigureQualityManagement()) return false;
  bool read = false;
  const auto flags = ReadItem(kProfileAvailability, &read);
  // Two bytes belong to each profile, and the second one decides: profile 0 looks at byte 1,
  // profile 2 at byte 5. If the item cannot be read, the user keeps the right.
  return !(read && flags->bytes[2 * size_t{profile} + 1] != 0);
}

constexpr const char* kUpdateCalibrationDates =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                      "When done go to the weighing profile settings area and update/verify the calibration dates.");
constexpr const char* kCertificateExpired = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C", "The calibration certificate has expired. The balance must be calibrated.");

// The bottom key of a calibration reminder: Profile with the right, else GreenConfirm.
void ProfileKey(MessageContent& content, bool quality, bool disabled) {
  // The right decides the key and the page, while disabled matters only for the Profile key. A
  // user without the right can close the reminder in any state.
  content.bar.bottomType = quality ? Q::QML_MsgActionBarBottom_Profile : Q::QML_MsgActionBarBottom_GreenConfirm;
  // With the right and disabled both true the key is inactive; in the three other combinations it
  // is active.
  content.bar.bottomIconState = quality && disabled ? Q::State_IN : Q::State_AE;
  content.info.confirmPage = quality ? kProfileSettingsPage : kNoPage;
}

// Warns that a certificate expires soon. Argument 0 is the profile, argument 1 tells whether the
// notice was opened from the notifications list. The three rows come from the stored profile, the
// advice and the key from the user's right.
bool BuildCalibrationReminder(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments,
                              MessageContent& content) {
  const auto profile = static_cast<unsigned char>(Number(arguments, 0));
  const bool quality = ProfileQualityRights(profile);
  // Settings changed but not saved count as busy here, because the Profile key would leave the
  // page on which they are being edited.
  const bool busy = OngoingProcess().ongoing || SCR_SnapshotManager_C::Instance()->isSnapshotDataModified();
  ProfileRows(profile, content);
  content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                               "The calibration certificate will expire soon. The balance must be "
                                               "calibrated."));
  // Tells the user to update the dates afterwards, which needs the right to change them.
  if (quality) content.bottom += Paragraph() + MessageTr(kUpdateCalibrationDates);
  content.bar.topType = TopFromList(FlagArgument(arguments, 1));
  ProfileKey(content, quality, busy || !ReminderState(BalanceState()));
  // Chooses the tab the profile settings page opens on. The tabs of the profiles follow one
  // another from 21, so profile 2 gives tab 23. It is set whether or not the key can be used.
  presenter.setCurrentWeighingProfileIndex(static_cast<unsigned char>(kFirstProfileTab + profile));
  return true;
}

// The certificate has expired. It differs from the reminder before it in three points: argument 1
// is an opener type, a running process adds a sentence to the text, and unsaved settings do not
// disable the key.
bool BuildCalibrationExpired(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments,
                             MessageContent& content) {
  const auto profile = static_cast<unsigned char>(Number(arguments, 0));
  const auto from = static_cast<ReminderActionTopType_E>(Number(arguments, 1));
  const bool quality = ProfileQualityRights(profile);
  // Kept in a variable, since it is used twice: for the additional sentence and for the state of
  // the key. Both then agree with each other.
  const bool ongoing = OngoingProcess().ongoing;
  ProfileRows(profile, content);
  content.bottom = MessageTr(kCertificateExpired);
  if (quality) content.bottom += Paragraph() + MessageTr(kUpdateCalibrationDates);
  if (ongoing)
    content.bottom += Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                                "Complete, pause or quit the ongoing process before "
                                                                "proceeding."));
  // For types 0 and 4 a user with the right may cancel, while others get no top key and close the
  // message with the one at the bottom. The remaining types follow the usual rule with the group
  // list.
  if (from == 0 || from == 4)
    content.bar.topType = quality ? Q::QML_MsgActionBarTop_E_Cancel : Q::QML_MsgActionBarTop_E_NoAction;
  else
    content.bar.topType = TopKeyWithGroupList(from);
  ProfileKey(content, quality, ongoing || !ReminderState(BalanceState()));
  presenter.setCurrentWeighingProfileIndex(static_cast<unsigned char>(kFirstProfileTab + profile));
  return true;
}

// Announces the blocking because of an expired certificate. It has no choice to offer, so the
// builder needs the profile only; confirming leads to the login page according to the row.
bool BuildCalibrationWillBlock(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  ProfileRows(static_cast<unsigned char>(Number(arguments, 0)), content);
  content.bottom = MessageTr(kCertificateExpired) + Paragraph() + MessageTr(kWillBeBlocked) + Paragraph() +
                   MessageTr(kUnblockSentence);
  return true;
}

// The state after the blocking. The profile's rows are joined by the date from the block record.
// Argument 1 decides where the top key leads.
bool BuildCalibrationBlocked(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  ProfileRows(static_cast<unsigned char>(Number(arguments, 0)), content);
  const auto record = ReadItem(kBlockRecord);
  // From the stored clock only the date is shown in this message. With an unreadable record it is
  // a zero date.
  const auto blocked = FieldAt<Utilities::SYS_Clock_ST>(record->bytes, kBlockClock);
  content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                               "The calibration certificate has expired. The balance must be "
                                               "calibrated and has been blocked.")) +
                   Line() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Blocking date:")) +
                   QLatin1Char(' ') + GUI_ScreenUtility_C::formatDateString(blocked.date) + QLatin1Char('.') +
                   Paragraph() + MessageTr(kUnblockSentence);
  const auto from = static_cast<ReminderActionTopType_E>(Number(arguments, 1));
  // Only type 3 closes and only type 2 goes to the group list. Types 0, 1 and 4 all give Back, so
  // neither TopKeyFrom nor its variant fits here.
  content.bar.topType = from == 3   ? Q::QML_MsgActionBarTop_E_Close
                        : from == 2 ? Q::QML_MsgActionBarTop_E_BackToGroupList
                                    : Q::QML_MsgActionBarTop_E_Back;
  return true;
}

// --- the scheduler's notices and the balance out of level

constexpr int kSchedulerMarker = 30;
// The two numbers, 30 and 60, occur in the scheduler's icon list without standing for a notice.
// BuildSchedulerGroupList passes over them.
constexpr int kSchedulerHeader = 60;
// Where confirming a due test may lead: the overview of notices uses it if a test is due, and
// BuildSchedulerDue for users who cannot start the test themselves.
constexpr int kTestsTabPage = 2;
// Has to equal the serial of the showSoftwareChangedScreen row, because BuildBalanceOutLevel
// recognises that message by it. Changing one without the other would let the level notice cover
// it.
constexpr int kSoftwareChangedSerial = 217;
constexpr uint16_t kLevelRecord = 60123;

// A routine test by its due (31 to 33) or due-soon (63 to 65) icon.
struct RoutineTest {
  // The same test in three forms: the type for asking the scheduler, the application number for
  // the answer, and the name for the text. Keeping them in one struct prevents a message from
  // mixing two tests.
  BalanceBusiness::CFG_RoutineTestType_E type;
  uint32_t application;
  // An untranslated source text, so it has to go through MessageTr before it is inserted into a
  // sentence.
  const char* name;
};

// The icons for due and due soon lie 32 apart: 32 and 64 are both the repeatability test.
// Everything that is not listed, 31 and 63 among it, is taken as the sensitivity test, so callers
// that need a strict check must do it before.
RoutineTest TestOfIcon(int icon) {
  if (icon == 32 || icon == 64)
    return {BalanceBusiness::CFG_REPEATABILITY_TEST, 30,
            QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Repeatability test")};
  if (icon == 33 || icon == 65)
    return {BalanceBusiness::CFG_ECCENTRICITY_TEST, 31,
            QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Eccentricity test")};
  return {BalanceBusiness::CFG_SENSITIVITY_TEST, 29, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Sensitivity test")};
}

// Gives APP_TYPE_NONE when the model does not exist. It is compared with the test's application
// number to find out whether the running process is that very test.
uint32_t CurrentApplication() {
  auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return appSwitch != nullptr ? appSwitch->getCurrentApplication() : BalanceBusiness::APP_TYPE_NONE;
}

constexpr const char* kTestCannotStartOngoing =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                      "The test cannot be started. Complete, pause or quit the ongoing process before proceeding.");

// Shows the scheduler's pending notices as a list of rows that can be touched. It takes no
// arguments; the notices are read from the notification data handler. From them it builds three
// parallel lists and derives the icon of the message and the page behind Confirm.
bool BuildSchedulerGroupList(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  struct Item {
    // First and last icon of a range. Calibration notices have three icons for one label, 34 to 36
    // and 37 to 39; the other entries cover a single icon.
    int first;
    int last;
    const char* image;
    const char* label;
    int flag;  // 0 none, 1 test due, 2 calibration will block, 3 calibration expired
  };
  // The ranges do not overlap, so the order of the entries has no effect on which one is found.
  // The order of the rows on the screen is that of the scheduler's list, not that of this table.
  static constexpr Item kItems[] = {
      {31, 31, "message_warning_header", QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due - Sensitivity"), 1},
      {32, 32, "message_warning_header", QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due - Repeatability"), 1},
      {33, 33, "message_warning_header", QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due - Eccentricity"), 1},
      {34, 36, "message_warning_header", QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance calibration due"), 2},
      {37, 39, "message_warning_header", QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance calibration due"), 3},
      {40, 40, "message_warning_header", QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Adjustment due - Internal"), 0},
      {63, 63, "message_information_header", QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due soon - Sensitivity"),
       0},
      {64, 64, "message_information_header",
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due soon - Repeatability"), 0},
      {65, 65, "message_information_header",
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due soon - Eccentricity"), 0},
  };
  QVariantList keys;
  QStringList images;
  QStringList labels;
  bool testDue = false;
  bool willBlock = false;
  bool expired = false;
  // A notice type that no entry covers adds nothing to the three lists, just like the two markers
  // skipped below.
  for (const int type : SCR_NotificationDataHandler_C::Instance()->getSchedulerIconList()) {
    if (type == kSchedulerMarker || type == kSchedulerHeader) continue;
    for (const Item& item : kItems) {
      if (type < item.first || type > item.last) continue;
      // A key only with its row, so a touched row opens its own message.
      keys << type;
      images << Image(item.image);
      labels << MessageTr(item.label);
      // The flags collect what occurs anywhere in the list, so the icon chosen at the end reflects
      // the most serious notice and not the last one.
      testDue = testDue || item.flag == 1;
      willBlock = willBlock || item.flag == 2;
      expired = expired || item.flag == 3;
      break;
    }
  }
  // The most serious notice wins: a blocking by calibration makes the icon critical, an expired
  // calibration or a due test makes it a warning, and the rest leave it at information. A list
  // with nothing but the due adjustment (icon 40, flag 0) therefore has the information icon above
  // a row with a warning image.
  content.icon = willBlock ? kIconCritical : (expired || testDue ? kIconWarning : kIconInformation);
  OneEmptyRow(content);
  // The three properties are read by index: image, label and key with the same position make up
  // one row. They are filled in one place in the loop so that their lengths cannot differ.
  content.properties.push_back({MessageStage::BeforeBar, "MessageScheduleIconList", images});
  content.properties.push_back({MessageStage::BeforeBar, "MessageScheduleLabelList", labels});
  content.properties.push_back({MessageStage::BeforeBar, "MessageScheduleKeyIdlList", keys});
  // If a test is due, confirming leads to the tests; otherwise it just closes the list.
  content.info.confirmPage = testDue ? kTestsTabPage : kNoPage;
  return true;
}

// Reminds of a routine test that is due soon. Argument 0 is the icon and argument 1 the opener
// type. The text says when the test is due and how often the reminder returns, or that it is
// already running; unsaved settings and running work are named as obstacles and also disable
// Start.
bool BuildSchedulerReminder(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  (void)GUI_DeviceUtility_C::Instance()->beepOnKey();  // a silent buzzer changes nothing
  const Process process = OngoingProcess();
  // Starting the test would leave the settings being edited, so unsaved changes count as an
  // obstacle next to a running process.
  const bool modified = SCR_SnapshotManager_C::Instance()->isSnapshotDataModified();
  const RoutineTest test = TestOfIcon(static_cast<int>(Number(arguments, 0)));
  const auto from = static_cast<ReminderActionTopType_E>(Number(arguments, 1));
  Utilities::SYS_Clock_ST due{};
  // Stays 0 if there is no balance interface, as does the clock. The due time is then left out
  // below, while the sentence about the repeated reminder shows the number as it is.
  unsigned short hours = 0;
  auto* balance = Balance();
  const bool dueKnown = balance != nullptr && balance->GetNextDueInfo(test.type, due, hours);
  const bool rights = Users()->canRunRountineAndOtherTests();
  // Without the scheduler's answer there is no due time to show, rather than a zero date.
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The %1 is due soon.")).arg(MessageTr(test.name)) +
      (dueKnown ? Line() + GUI_ScreenUtility_C::formatDateTimeString(due, false) : QString()) + Paragraph();
  const QString unsaved = MessageTr(QT_TRANSLATE_NOOP(
      "SCR_MessagePresenter_C",
      "There are unsaved data. The test cannot be started. Please save the changes before proceeding."));
  // The test is taken as running if its application is the current one and some process is going
  // on. The time of the next reminder is then of no interest and is not shown.
  if (CurrentApplication() == test.application && process.ongoing) {
    content.text += modified ? unsaved + Paragraph()
                             : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test is already ongoing."));
  } else {
    content.text += MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You will be reminded every %1 hours."))
                        .arg(QString::number(hours)) +
                    Paragraph();
    // Unsaved changes are named first, even if a process is running too; the operator sees one
    // obstacle at a time.
    if (modified)
      content.text += unsaved + Paragraph();
    else if (process.ongoing)
      content.text += MessageTr(kTestCannotStartOngoing);
  }
  OneEmptyRow(content);
  // From the automatic display (type 0) a user without the right gets no top key and has to use
  // the one at the bottom. Type 4 is not treated like 0 here, it ends in Close.
  if (from == 0)
    content.bar.topType = rights ? Q::QML_MsgActionBarTop_E_Cancel : Q::QML_MsgActionBarTop_E_NoAction;
  else if (from == 1)
    content.bar.topType = Q::QML_MsgActionBarTop_E_Back;
  else if (from == 2)
    content.bar.topType = Q::QML_MsgActionBarTop_E_BackToGroupList;
  else
    content.bar.topType = Q::QML_MsgActionBarTop_E_Close;
  // Without the right the key just confirms the notice, and the state below leaves it active.
  content.bar.bottomType = rights ? Q::QML_MsgActionBarBottom_Start : Q::QML_MsgActionBarBottom_GreenConfirm;
  // All three must hold: no process, no unsaved changes, and a state in which a reminder's work
  // may start, which is working, standby or logged out.
  const bool startable = !process.ongoing && !modified && ReminderState(BalanceState());
  // Only the Start key can become inactive. The closing key stays active, so the reminder can
  // always be left by a user without the right.
  content.bar.bottomIconState = rights && !startable ? Q::State_IN : Q::State_AE;
  content.info.applicationType = test.application;
  return true;
}

// Reports a routine test that is due now and keeps the weighing applications locked until it is
// done. The arguments are the same as for the reminder, but the set of valid icons is smaller, and
// where Confirm leads depends on state and right.
bool BuildSchedulerDue(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const int icon = static_cast<int>(Number(arguments, 0));
  // Checked here because TestOfIcon would take an unknown icon as the sensitivity test. The icons
  // for due soon, 63 to 65, are refused as well.
  if (icon < 31 || icon > 33) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unkonw icon: %d, function: %s", icon,
                      "showSchedulerDueMessageScreen");
    return false;
  }
  const auto from = static_cast<ReminderActionTopType_E>(Number(arguments, 1));
  const Process process = OngoingProcess();
  const bool modified = SCR_SnapshotManager_C::Instance()->isSnapshotDataModified();
  // One value for both obstacles, needed several times below when key and page are decided. The
  // texts still tell the two apart.
  const bool busy = process.ongoing || modified;
  const RoutineTest test = TestOfIcon(icon);
  const bool rights = Users()->canRunRountineAndOtherTests();
  // A shorter sentence than the one in the reminder and a translation source of its own.
  const QString saveFirst = MessageTr(QT_TRANSLATE_NOOP(
      "SCR_MessagePresenter_C", "The test cannot be started. Please save your changes before proceeding."));
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The %1 is due.")).arg(MessageTr(test.name)) + Paragraph();
  // Even if the test is already running, unsaved changes are mentioned first, since they have to
  // be dealt with by the operator.
  if (CurrentApplication() == test.application && process.ongoing) {
    content.text +=
        modified ? saveFirst : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test has already started."));
  } else {
    content.text += MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                "As long as the test is not executed you will not be able to work "
                                                "with any weighing application.")) +
                    Paragraph();
    if (modified)
      content.text += saveFirst;
    else if (process.ongoing)
      content.text += MessageTr(kTestCannotStartOngoing);
  }
  OneEmptyRow(content);
  // Type 4 is handled like the automatic display here. Both give a user without the right no top
  // key.
  if (from == 0 || from == 4)
    content.bar.topType = rights ? Q::QML_MsgActionBarTop_E_Cancel : Q::QML_MsgActionBarTop_E_NoAction;
  else if (from == 1)
    content.bar.topType = Q::QML_MsgActionBarTop_E_Back;
  else if (from == 2)
    content.bar.topType = Q::QML_MsgActionBarTop_E_BackToGroupList;
  else
    content.bar.topType = Q::QML_MsgActionBarTop_E_Close;
  content.bar.bottomType = rights ? Q::QML_MsgActionBarBottom_Start : Q::QML_MsgActionBarBottom_GreenConfirm;
  // The key's state and where GreenConfirm leads, by the state and the test right.
  const uint32_t state = BalanceState();
  // Starts from an active key that only closes. The branches below change either the state or the
  // page, never both, because an inactive key needs no page.
  bool disabled = false;
  int page = kNoPage;
  // Nothing stands in the way and the state allows a start. A user without the right who is logged
  // in is led to the tests page, in the other cases the page is none.
  if (!busy && ReminderState(state)) {
    page = state == kStateLoggedOut || rights ? kNoPage : kTestsTabPage;
  } else if ((busy && state == kStateLoggedOut) || rights) {
    disabled = true;
  } else {
    // What is left are users without the right. Example: working, a process running, no right: the
    // closing key is active and leads to the tests page. With a blocked balance it only closes.
    page = IsOneOf(state, {kStateBlocked, kStateLoggedOut, kStateAgreement}) ? kNoPage : kTestsTabPage;
  }
  content.bar.bottomIconState = disabled ? Q::State_IN : Q::State_AE;
  // Opener type 4 returns to the tests page on Cancel, the other types just close. This is where
  // types 0 and 4, which have the same top key, differ.
  content.info.cancelPage = from == 4 ? kTestsTabPage : kNoPage;
  content.info.confirmPage = page;
  content.info.applicationType = test.application;
  return true;
}

// Warns that the balance is not level. It is held back in three cases: the levelling aid is on the
// screen, the software-changed message is showing, or the level settings cannot be read. Argument
// 0 is the opener type.
bool BuildBalanceOutLevel(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments,
                          MessageContent& content) {
  // The levelling aid shows the state itself; the software-changed notice stays alone.
  if (SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible()) return false;
  // Compares the serial of the message now on the screen. The serials therefore have a meaning
  // beyond the table, and reusing 217 for another row would suppress this warning there too.
  if (presenter.getMsgScreenSerialNumber() == kSoftwareChangedSerial) return false;
  bool read = false;
  const auto record = ReadItem(kLevelRecord, &read);
  // Zeros would look like a valid setting here, since byte 1 equal to 0 has a meaning below. The
  // read flag is therefore needed to tell a failed read apart, and nothing is shown then.
  if (!read) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "SCR_MessagePresenter_C::showBalanceOutLevelNotificationMessageScreen get setting data error");
    return false;
  }
  // With this byte at 0 the text also says that weight values cannot be used until the balance is
  // level. The sentence is appended without a break, because the row's text already ends with a
  // paragraph.
  if (record->bytes[1] == 0)
    content.text += MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                "As long as the balance is out of level you will not be able to "
                                                "collect and use any weight value for work."));
  content.bar.topType = TopKeyFrom(static_cast<ReminderActionTopType_E>(Number(arguments, 0)));
  return true;
}

// Warns that a test weight must be calibrated. Argument 0 is the index of the weight, argument 1
// tells whether the notice was opened from the notifications list. The weight's data are read from
// the balance, and the index is left with the snapshot manager for the page that may follow.
bool BuildTestWeightReminder(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const auto index = static_cast<unsigned char>(Number(arguments, 0));
  const bool quality = Users()->canConfigureQualityManagement();
  // The Weight key leads to a settings page, so unsaved changes are an obstacle here as well as a
  // running process.
  const bool busy = OngoingProcess().ongoing || SCR_SnapshotManager_C::Instance()->isSnapshotDataModified();
  auto record = std::make_unique<BalanceBusiness::BALArrayTypes>();
  // Cleared first, so an unread weight gives empty texts. The set ID then appears as three dashes,
  // like that of a weight without a set.
  std::memset(record->bytes, 0, sizeof record->bytes);
  if (auto* balance = Balance()) (void)balance->getTestWeightInfo(index, *record);  // unread: an empty weight
  BalanceBusiness::CFG_Test_Weight_ST weight{};
  // Guards the copy in the next statement: if the struct ever grew larger than the record's bytes,
  // the build would stop here instead of the copy reading past the end.
  static_assert(sizeof weight <= sizeof record->bytes);
  // The cast to void pointer says that a bytewise copy is intended. It fills the struct from the
  // start of the record, so the record's layout has to be that of the struct.
  std::memcpy(static_cast<void*>(&weight), record->bytes, sizeof weight);
  // The texts inside the struct are fixed arrays, and their size is taken from the array itself,
  // so a change of the field width needs no change here.
  const QString set = FieldText(reinterpret_cast<const uint8_t*>(weight.setNumber), sizeof weight.setNumber);
  content.column1 = QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight name")),
                                MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight set ID")),
                                MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Next calibration date"))};
  // An empty set ID is replaced by dashes, so the operator sees that the weight has none and not
  // an empty row. Weight name and set ID are user texts and made plain.
  content.column2 =
      QStringList{Plain(FieldText(reinterpret_cast<const uint8_t*>(weight.weightName), sizeof weight.weightName)),
                  set.isEmpty() ? QStringLiteral("---") : Plain(set),
                  GUI_ScreenUtility_C::formatDateString(weight.calibrationDate)};
  content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                               "The test weight need to be calibrated. Test weights cannot be used "
                                               "after the defined next calibration date."));
  if (quality)
    content.bottom += Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                                "When done go to the test weight settings area and "
                                                                "update the next calibration date."));
  content.bar.topType = TopFromList(FlagArgument(arguments, 1));
  // The right decides between the way to the calibration page and a key that closes. The confirm
  // page below follows the same condition.
  content.bar.bottomType = quality ? Q::QML_MsgActionBarBottom_Weight : Q::QML_MsgActionBarBottom_GreenConfirm;
  // Applies to either key, unlike ProfileKey, where a user without the right keeps an active one.
  content.bar.bottomIconState = busy || !ReminderState(BalanceState()) ? Q::State_IN : Q::State_AE;
  content.info.confirmPage = quality ? kTestWeightCalibrationPage : kNoPage;
  // The calibration-date page opens on this weight.
  SCR_SnapshotManager_C::Instance()->setCurrentTestWeightIndex(index);
  return true;
}

// Shared by the two service notices, each of which uses one field: the next date or the hours
// since the last service. With an unread answer they are zero.
BalanceInterface::ServiceDueInfo_ST ServiceDue() {
  BalanceInterface::ServiceDueInfo_ST info{};
  if (auto* balance = Balance()) (void)balance->GetServiceDueInfo(info);  // unread: zeros
  return info;
}

// Shows the date in a single column; the second column stays empty because label and value are one
// sentence with a placeholder. Argument 0 tells whether the notice came from the notifications
// list.
bool BuildNextServiceDue(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.column1 = QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Next service date: %1"))
                                    .arg(GUI_ScreenUtility_C::formatDateString(ServiceDue().nextDue))};
  content.bar.topType = TopFromList(FlagArgument(arguments, 0));
  return true;
}

// The counterpart by operating hours. Its row has the same title, bottom text and key as the one
// for the date, so both look alike apart from the line built here.
bool BuildServiceIntervalReached(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.column1 = QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Hours since last service: %1"))
                                    .arg(QString::number(ServiceDue().hours))};
  content.bar.topType = TopFromList(FlagArgument(arguments, 0));
  return true;
}

// --- export, import, restore, backup and reset --------------------------------------------------

constexpr const char* kImportProblem = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Import problem");
constexpr const char* kRestoreProblem = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Restore problem");
// The problem titles are shared by rows and builders. Those for export and save are picked by a
// builder when one row serves both operations, and the backup title always comes from a table.
constexpr const char* kExportProblem = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Export problem");
constexpr const char* kSaveProblem = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Save problem");
constexpr const char* kBackupProblem = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Backup problem");
constexpr const char* kExportDataAndSettings = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Export data and settings");
constexpr const char* kSaveSupportFile = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Save support file");
constexpr const char* kExportVerb = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "export");
// Takes a function's name as placeholder. BuildNotEnoughMemory uses complete sentences with the
// names written in, which are separate translation sources although they read alike.
constexpr const char* kIsNotPossibleQuoted = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"%1\" is not possible.");
constexpr const char* kNotEnoughMemory =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "There is not enough free memory space on the USB storage device.");
constexpr const char* kWriteProtected =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The storage device is possibly write-protected.");
constexpr const char* kProblemWhileExporting =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while exporting.");
// The tip for a message that stays up while the export is being repeated. It is given with the
// busy layout, by the row or by BuildExportGenericProblem for the USB storage.
constexpr const char* kRetryingExport = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Retrying export, please wait...");
// The usual way back after an export, import, backup or update problem. Rows and builders both use
// it as a confirm page.
constexpr int kMaintenancePage = 362;
constexpr int kSupportFilePage = 363;
constexpr int kExportStoragePage = 374;
// Storage kinds as the callers pass them. They are compared with the raw argument, so a missing
// one counts as USB storage, because it reads as 0.
constexpr int kStorageUsb = 0;
constexpr int kStorageFileServer = 1;

// What differs between the balance a file comes from and this one.
QString DifferenceText(qint64 difference) {
  // The values combine like two bits: 1 is the serial number, 2 the software version and 3 both.
  // The last has its own source text, so that a language can join the two its own way. Anything
  // else gives an empty text.
  if (difference == 1) return MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "serial number"));
  if (difference == 2) return MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "software version"));
  if (difference == 3)
    return MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "serial number and software version"));
  return {};
}

bool BuildImportPartiallySuited(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 tells what differs between the two balances, argument 1 which settings cannot be
  // taken over: 1 application settings, 2 quality settings, 3 both. The message is a question, so
  // it ends with one and the row offers Cancel and Confirm.
  const qint64 difference = Number(arguments, 0);
  const qint64 settings = Number(arguments, 1);
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The import file is from a balance with a different %1."))
          .arg(DifferenceText(difference));
  // Only a serial-number difference keeps settings from being imported.
  if ((difference == 1 || difference == 3) && settings != 0) {
    // Stays empty for a settings value above 3. Example for the usual case: difference 3 with
    // settings 2 tells that serial number and software version differ and that quality settings
    // cannot be imported.
    QString kind;
    if (settings == 1)
      kind = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "applications settings"));
    else if (settings == 2)
      kind = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "quality settings"));
    else if (settings == 3)
      kind = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "application settings and quality settings"));
    content.text +=
        Paragraph() +
        MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "One or more %1 cannot be imported.")).arg(kind);
  }
  content.text += Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you still want to import?"));
  return true;
}

// The restore variant. It has one argument, the difference, and always carries the general remark
// that data may be reset instead of naming the kinds of settings.
bool BuildRestorePartiallySuited(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The restore file is from a balance with a different %1."))
          .arg(DifferenceText(Number(arguments, 0))) +
      Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Some data and settings may be reset to default.")) +
      Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you still want to restore?"));
  return true;
}

bool BuildEthernetProblem(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 is the operation, argument 1 the state of the Ethernet connection. One row serves
  // import, export and the support file, so the title is set here too.
  const qint64 operation = Number(arguments, 0);
  const qint64 status = Number(arguments, 1);
  // The support file is the default, and the two branches below replace it for import (1) and
  // export (2). An operation the caller adds would therefore be shown as a save problem.
  const char* title = kSaveProblem;
  const char* name = kSaveSupportFile;
  // The support file too is "exported" in the last sentence.
  const char* verb = kExportVerb;
  if (operation == 1) {
    title = kImportProblem;
    name = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Import data and settings");
    verb = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "import");
  } else if (operation == 2) {
    title = kExportProblem;
    name = kExportDataAndSettings;
  }
  // State 3 is the disconnected cable and 4 a connection problem. For another state the word stays
  // empty and the sentence just says that the connection has been lost.
  QString state;
  if (status == 3)
    state = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "cable disconnected"));
  else if (status == 4)
    state = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "connection problem"));
  // Each word inserted below is translated on its own before it goes into the translated sentence.
  // The verb is needed in the form that fits after try to.
  content.title = MessageTr(title);
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ethernet %1. The connection to Ethernet has been lost."))
          .arg(state) +
      Paragraph() + MessageTr(kIsNotPossibleQuoted).arg(MessageTr(name)) + Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please check all connections and try to %1 again."))
          .arg(MessageTr(verb));
  return true;
}

bool BuildExportSaveProblem(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Operation 1 is the export, 3 the support file, and other values mean saving a file. They
  // choose title, activity and quoted function. The closing sentence asks to export again in all
  // three cases.
  const qint64 operation = Number(arguments, 0);
  const char* saving = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "saving");
  content.title = MessageTr(operation == 1 ? kExportProblem : kSaveProblem);
  const char* activity = operation == 1 ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "exporting") : saving;
  // The nested choice has to agree with the title above: for everything but 1 the title is the
  // save problem.
  const char* name = operation == 1   ? kExportDataAndSettings
                     : operation == 3 ? kSaveSupportFile
                                      : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Save file");
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while %1.")).arg(MessageTr(activity)) +
      Paragraph() + MessageTr(kIsNotPossibleQuoted).arg(MessageTr(name)) + Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please check all connections and try to export again."));
  return true;
}

bool BuildNotEnoughMemory(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Operation 1 is the export of data and settings, 3 the support file. The sentences are chosen
  // as sources first and translated together at the end.
  const qint64 operation = Number(arguments, 0);
  const char* exportAgain =
      QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please connect another USB storage and try to export again.");
  // The starting values, for an operation that is neither 1 nor 3. The two branches then replace
  // what differs for them.
  const char* middle = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Save");
  const char* last = exportAgain;
  content.title = MessageTr(operation == 1 ? kExportProblem : kSaveProblem);
  if (operation == 1) {
    middle = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"Export data and settings\" is not possible.");
  } else if (operation == 3) {
    middle = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"Save support file\" is not possible.");
    last = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please connect another USB storage and try to save again.");
    // Replaces the export storage page of the row, so the operator returns to the support file
    // page and can connect another storage there. The cancel page is left as it is.
    content.info.confirmPage = kSupportFilePage;
  }
  content.text = MessageTr(kNotEnoughMemory) + Paragraph() + MessageTr(middle) + Paragraph() + MessageTr(last);
  return true;
}

// --- software updates ----------------------------------------------------------------------------

constexpr const char* kUpdateFailed = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The software update has failed.");
// Used by the failed subsystem update and by the row on the failed data migration, both of which
// offer the key that restores the previous software.
constexpr const char* kMustRestore =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The balance must be restored to the previous software version.");

// Argument 0 tells whether the installation may still be canceled. Confirming leads on to the
// installation by the row's answer in both cases.
bool BuildInstallWarning(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Without Cancel the stored cancel page is never used.
  content.bar.topType =
      FlagArgument(arguments, 0) ? Q::QML_MsgActionBarTop_E_Cancel : Q::QML_MsgActionBarTop_E_NoAction;
  return true;
}

// The first failure of a subsystem update; the row offers to restore the previous version. Events
// 619, 623 and 627 are the known ones, others are reported as unknown. Argument 0 is the event.
bool BuildSubSystemFail(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const auto event = static_cast<uint32_t>(Number(arguments, 0));
  // Spelled as the translations know it.
  content.bottom = (IsOneOf(event, {619, 623, 627})
                        ? MessageTr(kUpdateFailed)
                        : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unknow event was reported!"))) +
                   Paragraph() + MessageTr(kMustRestore);
  return true;
}

// The repeated failure. Its known events are each one above those of the first failure: 620, 624
// and 628. There is no way back to the previous version any more, so the row has the service key
// in place of the restore key.
bool BuildSubSystemFailAgain(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const auto event = static_cast<uint32_t>(Number(arguments, 0));
  // A key of its own, with the final period.
  content.bottom = (IsOneOf(event, {620, 624, 628})
                        ? MessageTr(kUpdateFailed)
                        : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unknow event was reported!."))) +
                   Paragraph() +
                   MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                               "The balance can not be restored to the previous software version."));
  return true;
}

// --- publishing problems -------------------------------------------------------------------------

constexpr const char* kTryToPublishAgain =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please check all connections and try to publish again.");

bool BuildTransferProblem(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 is the service, where 3 and 4 have names of their own and the rest counts as drop
  // to cursor. These numbers are not those used by BuildServiceInUse. Argument 1 is the logical
  // type of the publishing channel.
  const qint64 service = Number(arguments, 0);
  const char* name = service == 3   ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "QZ-KVEL service")
                     : service == 4 ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Trovanelle Balance")
                                    : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Drop to cursor");
  // Three paragraphs: what happened, which service is affected, and what to do. The row adds a tip
  // that the transfer is being retried, and the busy layout.
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while transferring data.")) +
                 Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Data transfer to \"%1\" is not possible."))
                     .arg(MessageTr(name)) +
                 Paragraph() + MessageTr(kTryToPublishAgain);
  // CancelProcess cancels this very channel.
  content.info.publishLogicalType = static_cast<int32_t>(Number(arguments, 1));
  return true;
}

// Asks before publishing is canceled. Argument 0 names the results and is made plain. Argument 1
// is the channel, which replaces the row's 0 so that the answer concerns the channel that was
// asked about.
bool BuildConfirmCancelPublishing(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Are you sure you want to cancel publishing %1 results?"))
          .arg(Plain(TextArgument(arguments, 0)));
  content.info.publishLogicalType = static_cast<int32_t>(Number(arguments, 1));
  return true;
}

// --- software, maintenance and file-server messages ----------------------------------------------

bool BuildPublishWriteProtected(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 is the storage and argument 1 the page to go to after confirming. A storage that is
  // neither USB nor file server still gets a message, with a general sentence, while the builders
  // that call KnownStorage refuse it.
  const qint64 storage = Number(arguments, 0);
  const char* line =
      storage == kStorageUsb
          ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "File export to USB storage device is not possible.")
      : storage == kStorageFileServer
          ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "File export to file server is not possible.")
          : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "File export to storage device is not possible.");
  content.text = MessageTr(kWriteProtected) + Paragraph() + MessageTr(line) + Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                             "Please check storage and folder and try to publish again."));
  // The row holds 0 here, so the page comes from the caller, who knows where the publishing was
  // started.
  content.info.confirmPage = static_cast<int>(Number(arguments, 1));
  return true;
}

// The shorter form without a channel: argument 0 says what is being published. The answer is the
// closing one of kStay.
bool BuildConfirmCancelPublish(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Are you sure you want to cancel publishing %1?"))
          .arg(Plain(TextArgument(arguments, 0)));
  return true;
}

// One message for each operation that can fail on the file server. Argument 0 is an index into the
// table below, which holds title, sentences and both pages. Rows may be added only at the end,
// because the callers pass the position as a number.
bool BuildFileServerVerifyProblem(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  constexpr const char* kExportToFileServer =
      QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Export file to file server is not possible.");
  constexpr const char* kTryToPublish = QT_TRANSLATE_NOOP(
      "SCR_MessagePresenter_C", "Check the defined credentials, all connections and try to publish again.");
  // The indexes are 0 publishing, 1 export, 2 import, 3 save, 4 backup, 5 restore and 6 the
  // publishing of the balance. 0 and 6 share all texts and differ only in the confirm page, which
  // is the maintenance page for 0 and none for 6.
  static constexpr struct {
    const char* title;
    const char* problem;
    const char* impossible;
    const char* retry;
    int cancelPage;
    int confirmPage;
  } kKinds[] = {
      {kExportProblem, kProblemWhileExporting, kExportToFileServer, kTryToPublish, kNoPage, kMaintenancePage},
      {kExportProblem, kProblemWhileExporting, kExportToFileServer,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Check the defined credentials, all connections and try to export again."),
       kExportStoragePage, kMaintenancePage},
      {kImportProblem, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while importing."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Import file from file server is not possible."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Check the defined credentials, all connections and try to import again."),
       376, kMaintenancePage},
      {kSaveProblem, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while saving."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Save file to file server is not possible."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Check the defined credentials, all connections and try to save again."),
       kSupportFilePage, kMaintenancePage},
      {kBackupProblem, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while backing up."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Backup to file server is not possible."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Check the defined credentials, all connections and try to backup again."),
       365, kMaintenancePage},
      {kRestoreProblem, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while restoring."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Restore from file server is not possible."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "Check the defined credentials, all connections and try to restore again."),
       468, kMaintenancePage},
      // The publishing problems of the balance.
      {kExportProblem, kProblemWhileExporting, kExportToFileServer, kTryToPublish, kNoPage, kNoPage},
  };
  const qint64 kind = Number(arguments, 0);
  // Checked before the table is indexed. A negative index or one from 7 upwards gives no message.
  // The comparison is made in signed 64 bits, so no value wraps into the valid range.
  if (kind < 0 || kind >= static_cast<qint64>(std::size(kKinds))) return false;
  const auto& row = kKinds[kind];
  content.title = MessageTr(row.title);
  content.text = MessageTr(row.problem) + Paragraph() + MessageTr(row.impossible);
  // The advice goes into the bottom text, apart from the problem and its effect above.
  content.bottom = MessageTr(row.retry);
  content.info.cancelPage = row.cancelPage;
  content.info.confirmPage = row.confirmPage;
  return true;
}

bool BuildProductionUpdateWarningText(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                      MessageContent& content) {
  // Confirming leads here if argument 1 is 1; otherwise the message just closes. It is the same
  // number that the row asking for the production update uses as its confirm page.
  constexpr int kProductionWorkPage = 38;
  // The caller's own text, shown as it comes.
  content.text = TextArgument(arguments, 0);
  content.info.confirmPage = Number(arguments, 1) == 1 ? kProductionWorkPage : kNoPage;
  return true;
}

// The update runs without anything to press: the row's bar has no keys and an inactive bottom, and
// here the centre icon is made inactive too, which a row cannot state.
bool BuildProductionUpdateProcessing(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  content.bar.centerIcon1State = Q::State_IN;
  return true;
}

// Our wording of what the operator may do after the downgrade.
constexpr const char* kDowngradeChoices =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                      "You can keep the downgraded software, update the software to a different version or contact "
                      "your service representative.");

// Explains after a restart that the software was set back. The version named is the one compiled
// into the running program, which after the downgrade is the previous version. No argument is
// needed.
bool BuildSoftwareChanged(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "An unexpected software problem has occured.")) +
      QStringLiteral("<br/>") +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The software has been downgraded to previous version(%1)"))
          .arg(QString::fromLatin1(BalanceBusiness::kCHT_ApplicationVersion)) +
      QString::fromLatin1(kMsgParagraphShort) + MessageTr(kDowngradeChoices);
  return true;
}

// --- user, connection and storage messages -------------------------------------------------------

bool BuildDeleteUser(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // The name to be deleted stands in a labelled row, which the row marks red, and not inside the
  // question. That keeps the question a fixed text.
  content.column1 = QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User name"))};
  content.column2 = QStringList{Plain(TextArgument(arguments, 0))};
  return true;
}

// Argument 0 is the name and argument 1 tells whether it belongs to a user or a group. Unlike
// BuildExistingName, the rejected name is shown.
bool BuildExistingUserOrGroupName(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text = FlagArgument(arguments, 1)
                     ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A user with this name exists already."))
                     : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A group with this name exists already."));
  // The quotes are part of a source text of their own, so a language can use its own quotation
  // marks. The name is inserted after the translation.
  content.column1 = QStringList{
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"%1\"")).arg(Plain(TextArgument(arguments, 0)))};
  return true;
}

// For rows with complete wording that just need the single empty row, here the two messages on a
// changed password reset.
bool BuildOneEmptyRow(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  OneEmptyRow(content);
  return true;
}

// Argument 0 tells whether the user is still being added, which decides the page to return to.
// Argument 1 tells whether a password was changed or set for the first time, which decides the
// title. The text is the same for both and stands in the row.
bool BuildPasswordChanged(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  constexpr int kUserBeingAdded = 236;
  constexpr int kUserScreen = 226;
  content.title = FlagArgument(arguments, 1)
                      ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Password changed"))
                      : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Password defined"));
  // Overrides the page from kToUserBeingAdded, which holds the one for a new user; it only changes
  // something if an existing user is edited.
  content.info.confirmPage = FlagArgument(arguments, 0) ? kUserBeingAdded : kUserScreen;
  OneEmptyRow(content);
  return true;
}

bool BuildBluetoothRequest(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Type 3 gives Close and the others Back. TopKeyFrom is not used, because it would give Cancel
  // for types 0 and 4.
  content.bar.topType = Number(arguments, 0) == 3 ? Q::QML_MsgActionBarTop_E_Close : Q::QML_MsgActionBarTop_E_Back;
  content.column1 = QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Device identification")),
                                MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Pairing code"))};
  // Placeholders as they stand: nothing raises the request with a device yet.
  content.column2 =
      QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "[Device BT ID]")), QStringLiteral("[nnnnnn]")};
  return true;
}

// Argument 0 is the kind of request: 1 and 3 need a USB storage, for 2 the file server would do as
// well, and others are logged and not shown. Kind 3 is the page for the support file, which keeps
// its screen after confirming.
bool BuildNoStorageDevice(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 type = Number(arguments, 0);
  if (type == 1 || type == 3) {
    content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Connect an USB storage device."));
  } else if (type == 2) {
    content.text = MessageTr(QT_TRANSLATE_NOOP(
        "SCR_MessagePresenter_C", "Connect an USB storage device or activate the service \"File server\"."));
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "SCR_MessagePresenter_C::showNoStorageSeviceFoundMessageScreen, unknow type: %d",
                      static_cast<int>(type));
    return false;
  }
  // From the save-support-file page the screen stays as it is.
  if (type == 3) content.info.confirmPage = 0;
  return true;
}

// Type 1 is a server that cannot be found, type 2 one that refuses the credentials. Other types
// are logged as a warning and give no message, since there would be nothing to tell beyond the
// fixed bottom text.
bool BuildFileServerProblem(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 type = Number(arguments, 0);
  if (type == 1) {
    content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The file server can not be detected."));
  } else if (type == 2) {
    content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                               "The file server can not be accessed with the defined credentials."));
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "SCR_MessagePresenter_C::showFileServerProblemMessageScreen, unknow type: %d",
                      static_cast<int>(type));
    return false;
  }
  return true;
}

// A storage other than the stick and the file server: logged, no message.
bool KnownStorage(qint64 storage) {
  // Called before a builder changes anything in the content. It logs the unknown kind itself, so
  // the callers only have to give up.
  if (storage == kStorageUsb || storage == kStorageFileServer) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unknow storageType: %d", static_cast<int>(storage));
  return false;
}

// Argument 0 is the operation (1 for export, otherwise the support file), argument 1 the storage
// and argument 2 the page after confirming. Title, function name, verb and storage sentence are
// chosen separately and then put together.
bool BuildStorageWriteProtected(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const bool exporting = Number(arguments, 0) == 1;
  const qint64 storage = Number(arguments, 1);
  if (!KnownStorage(storage)) return false;
  content.title = MessageTr(exporting ? kExportProblem : kSaveProblem);
  const QString name = MessageTr(exporting ? kExportDataAndSettings : kSaveSupportFile);
  const QString verb = MessageTr(exporting ? kExportVerb : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "save"));
  // Only two kinds are possible here because of the check above, so everything that is not USB is
  // the file server.
  const char* sentence =
      storage == kStorageUsb
          ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"%1\" to USB storage device is not possible.")
          : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"%1\" to file server is not possible.");
  content.text =
      MessageTr(kWriteProtected) + Paragraph() + MessageTr(sentence).arg(name) + Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please check the storage device and try to %1 again."))
          .arg(verb);
  // The row holds 0 as the page; the caller decides where the operator continues.
  content.info.confirmPage = static_cast<int>(Number(arguments, 2));
  return true;
}

// A problem while publishing a file. Argument 0 is the storage and argument 1 the channel. The
// storage also decides the kind of message: with USB the export goes on being retried and can be
// stopped, with the file server the operator just confirms.
bool BuildExportGenericProblem(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 storage = Number(arguments, 0);
  if (!KnownStorage(storage)) return false;
  const bool usb = storage == kStorageUsb;
  content.text =
      MessageTr(kProblemWhileExporting) + Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Export file to %1 is not possible."))
          .arg(usb ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "USB storage"))
                   : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "file server"))) +
      Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Check the defined credentials, all connections and try to publish again."));
  // The stick is retried while the message stands; the file server is not.
  if (usb) {
    // Tip, key and layout belong together: the tip says that the export is being retried, the key
    // cancels it, and the layout has the busy sign.
    content.retryTip = MessageTr(kRetryingExport);
    content.bar.bottomType = Q::QML_MsgActionBarBottom_CancelProcess;
    content.showFormat = Q::MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon;
  } else {
    content.bar.bottomType = Q::QML_MsgActionBarBottom_Confirm;
    content.showFormat = Q::MsgScreenShow_Top_CenterWithoutBorder_Bottom;
  }
  // Set for both kinds of storage, since CancelProcess needs to know the channel it is meant to
  // stop.
  content.info.publishLogicalType = static_cast<int32_t>(Number(arguments, 1));
  return true;
}

// --- passwords, user names and time synchronisation ----------------------------------------------

constexpr int kUserEditPasswordPage = 231;
// The counterpart to the page for editing. The two pages have different numbers, so a message
// raised from both has to be told which one it came from.
constexpr int kUserAddPasswordPage = 238;

// Argument 0 is true if the passwords were entered while adding a user. Confirming then returns to
// that page, otherwise to the page for editing a user.
bool BuildPasswordsMismatch(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.info.confirmPage = FlagArgument(arguments, 0) ? kUserAddPasswordPage : kUserEditPasswordPage;
  return true;
}

// --- results, series and identifications ----------------------------------------------------------

// The application last reported as current; none before the models run.
uint32_t CurrentApplicationType() {
  // Differs from CurrentApplication in its fallback: here it is kNoApplication. It is only used to
  // choose between the wordings for results and weights, where the fallback leads to weight.
  auto* apps = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return apps != nullptr ? apps->getCurrentApplication() : static_cast<uint32_t>(kNoApplication);
}

// A limit text of a 30-byte buffer: up to its first zero byte, or all of it, as Latin-1.
QString LimitText(const char* buffer) {
  // Does for the two statistic limits what the lambda in BuildNoSuitableTestWeight does for the
  // weight range. The buffer must have kRangeSize bytes, since no size is passed in.
  return QString::fromLatin1(buffer, static_cast<qsizetype>(::strnlen(buffer, kRangeSize)));
}

bool BuildOutOfAcceptanceRange(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 tells whether the value was zero. Together with the kind of application this gives
  // four sentences, each written out in full, because the parts cannot be combined freely in other
  // languages.
  const bool zero = FlagArgument(arguments, 0);
  // Piece counting, dynamic weighing, density, differential and back weighing have results,
  // the others weights.
  const bool result = IsOneOf(CurrentApplicationType(), {1, 4, 7, 9, 26});
  const char* text = nullptr;
  // Example: differential weighing is application 9 and gets the sentence about the result value;
  // plain weighing is 0 and gets the one about the weight value.
  if (result)
    text = zero ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                    "The result value \"zero\" is out of acceptance range. The result was excluded "
                                    "from statistics.")
                : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                    "The result value is out of the defined acceptance range. The result was "
                                    "excluded from statistics.");
  else
    text = zero ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                    "The weight value \"zero\" is out of acceptance range. The result was excluded "
                                    "from statistics.")
                : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                    "The weight value is out of the defined acceptance range. The result was "
                                    "excluded from statistics.");
  content.text = MessageTr(text);
  // Both buffers start at zero, so without an answer from the balance the range is shown with
  // empty limits around the ellipsis.
  char low[kRangeSize]{};
  char high[kRangeSize]{};
  if (auto* balance = Balance()) (void)balance->getStatisticMinMaxValue(low, high);
  // The limits carry the unit, which may be a custom unit's name.
  content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Acceptance range:")) + QLatin1Char(' ') +
                   Plain(LimitText(low)) + QChar(0x2026) + Plain(LimitText(high));
  return true;
}

// Argument 0 tells results from tares. The number 999 is written into the source texts, so a
// change of the limit needs new texts and translations.
bool BuildStorageLimitReached(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const bool results = FlagArgument(arguments, 0);
  content.text = results ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You have just added result 999."))
                         : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You have just added tare 999."));
  content.bottom =
      results ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The results storage limit has been reached."))
              : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The tare storage limit has been reached."));
  return true;
}

bool BuildExistingValue(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // The value stands in its own paragraph, a blank before it and before the period; the
  // paragraph is a source text of its own, so a translation may quote it its way.
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A \"Sample ID\" with this value exists already.")) +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "<br></br><br></br> \"%1\" ."))
          .arg(Plain(TextArgument(arguments, 0))) +
      Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please enter a different value."));
  return true;
}

// --- the level centre adjustment --------------------------------------------------------------

bool BuildLevelingCannotStart(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  // The kind counts whatever the call answers: none is "Unkown process".
  BalanceInterface::OngoingProcessType_E process{};
  // The answer of the call is ignored on purpose. If it finds nothing, the kind stays 0 and gets
  // the fallback name.
  if (auto* balance = Balance()) (void)balance->GetOngoingProcessInfo(process);
  // Names the process that keeps the automatic adjustment from starting after the balance has been
  // levelled. The name comes from the same table as in the power saving message.
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The %1 is ongoing."))
          .arg(SCR_MessagePresenter_C::getOnGoingProcessName(process)) +
      Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The automatic adjustment after leveling cannot start."));
  return true;
}

// Argument 0 tells whether the information was opened from the maintenance page. Confirming
// returns there or otherwise just closes.
bool BuildLevelingPreliminary(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.info.confirmPage = FlagArgument(arguments, 0) ? kMaintenancePage : kNoPage;
  return true;
}

bool BuildLevelingConfirmCancel(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // The position in the sequence of the adjustment. In some steps a mechanical part has been moved
  // and has to be put back before canceling, and only then is a sentence added.
  const qint64 position = Number(arguments, 0);
  // Position 1 concerns the clamps, 4 and 5 the foot. In other positions the row's text is enough.
  if (position == 1)
    content.text += Paragraph() + MessageTr(QT_TRANSLATE_NOOP(
                                      "SCR_MessagePresenter_C",
                                      "Please turn the clamps back to the initial position as indicated before "
                                      "confirming cancel."));
  else if (position == 4 || position == 5)
    content.text +=
        Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                  "Please turn the foot to the bottom position before confirming "
                                                  "cancel."));
  return true;
}

// --- weighing applications ----------------------------------------------------------------------

constexpr int kOverloadEvent = 655;
// The two events are neighbours but not treated as a range: anything else is refused, because the
// title can only say overload or underload.
constexpr int kUnderloadEvent = 656;

// Argument 0 is the event, argument 1 the application type. The title is composed of two
// translated words, Weight and the direction, while the sentence on the canceled measurement
// stands in the row.
bool BuildDynamicOverloadUnderload(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                   MessageContent& content) {
  const qint64 event = Number(arguments, 0);
  if (event != kOverloadEvent && event != kUnderloadEvent) return false;
  content.title = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight")) + QLatin1Char(' ') +
                  (event == kOverloadEvent ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "overload"))
                                           : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "underload")));
  content.info.applicationType = static_cast<uint32_t>(Number(arguments, 1));
  return true;
}

// The running differential weighing's samples and completed samples; zero without one.
std::pair<int, int> DifferentialSamples() {
  // Zeroed first, so without a balance interface both counts are 0 and the messages show 0/0.
  BalanceBusiness::BALApplicationResult result{};
  if (auto* balance = Balance())
    (void)balance->GetApplicationResult(result, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
  // The total comes first and the completed ones second. The callers unpack the pair by position,
  // and as both are ints a swap would go unnoticed.
  return {result.sampleCount, result.finishedCount};
}

// The figures are shown as completed out of all, for example (5/5 samples).
bool BuildSamplesCompleted(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  const auto [samples, completed] = DifferentialSamples();
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "All differences have been calculated.")) +
                 Line() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "(%1/%2 samples)."))
                     .arg(QString::number(completed), QString::number(samples));
  return true;
}

// Asks before a series with open samples is completed. It shows the open ones, not the finished:
// with 5 samples and 3 completed the text reads (2/5 samples not completed).
bool BuildCompleteDifferential(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  const auto [samples, completed] = DifferentialSamples();
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Not all differences have been calculated yet.")) + Line() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "(%1/%2 samples not completed)."))
          .arg(QString::number(samples - completed), QString::number(samples));
  return true;
}

// Up to this count of back-weighings a sample may take another one.
constexpr qint64 kMostBackWeighingsToAdd = 2;

bool BuildSampleCompleted(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments,
                          MessageContent& content) {
  // The number of back-weighings done for the sample, given as argument 0. It appears in the text
  // and decides whether another one is offered.
  const qint64 count = Number(arguments, 0);
  // The key for another back-weighing carries just an event, so the presenter has to remember
  // which sample it is for. The number is argument 1 and is kept even if the key is not shown.
  presenter.keepBackWeighingSample(static_cast<uint16_t>(Number(arguments, 1)));
  // The placeholder %1 occurs twice in the text and one argument fills both, so a count of 2 gives
  // (2/2).
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "All differences have been calculated (%1/%1)."))
                     .arg(QString::number(count));
  // With 1 or 2 back-weighings there is still room for another one, and the text explains the key.
  // From 3 on the centre of the bar stays empty.
  if (count <= kMostBackWeighingsToAdd) {
    content.bottom = MessageTr(
        QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                          "When the sample needs further processing, tap \"+\" to add an additional back-weighing."));
    content.bar.barType = Q::QML_MsgActionBarType_E_OneIconCenter;
    content.bar.centerFirstButtonEvent = Q::QML_MessageKey_E_AddBackweighings;
    content.bar.centerIcon1Source = Image("plus_action_center_1");
    content.bar.centerIcon1State = Q::State_AE;
  } else {
    // States the bar type explicitly, although the row's bar has the same one, so both branches
    // determine the centre on their own.
    content.bar.barType = Q::QML_MsgActionBarType_E_NoneIconCenter;
  }
  return true;
}

// --- discard and settings changes ---------------------------------------------------------------

bool BuildConfirmDiscard(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 is the page to go to after discarding, and argument 1 whether the page is kept.
  // Both replace the values of kStay, so one row serves each place from which changes can be
  // discarded.
  content.info.confirmPage = static_cast<int>(Number(arguments, 0));
  content.info.confirmPageKeep = FlagArgument(arguments, 1);
  return true;
}

bool BuildNetworkSettingsNotApplied(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                    MessageContent& content) {
  // Argument 0 tells whether the previous settings are in force again. If not, the message says
  // only that the network refused the new ones and does not promise more.
  if (FlagArgument(arguments, 0))
    content.text +=
        Paragraph() + MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The previous settings are kept."));
  return true;
}

// --- connections, access and editing ----------------------------------------------------------

// The refusals because of ongoing work set the middle level's layout as well as their own.
bool BuildMiddleLayoutToo(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  // The fourth value directs the property at the middle level, although the message itself stands
  // on the bottom one. The cast makes the enumerator a plain int for the variant.
  content.properties.push_back({MessageStage::AfterBar, "MessageShowFormatType",
                                static_cast<int>(Q::MsgScreenShow_Top_CenterWithoutBorder_Bottom), kMiddle});
  return true;
}

// --- devices, interfaces and services -----------------------------------------------------------

constexpr int kDeviceUsbStorage = 2;

QString DeviceName(qint64 device) {
  // The argument comes in as a number and is converted to the device type here in one place. The
  // result is a display name that callers still make plain.
  return GUI_ScreenUtility_C::getDeviceTypeName(static_cast<BalanceBusiness::CFG_DeviceType_E>(device));
}

// Asks before a device is deleted. Argument 0 is the device type and argument 1 whether it is used
// for publishing. If so, a second part explains which function is lost with it.
bool BuildDeleteDevice(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 device = Number(arguments, 0);
  const bool inUse = FlagArgument(arguments, 1);
  // Only the USB storage keeps its capitals.
  QString name = DeviceName(device);
  // The name stands in the middle of a sentence. Lower case is made after the translation, so it
  // applies to the translated name.
  if (device != kDeviceUsbStorage) name = name.toLower();
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Are you sure you want to delete the %1?"))
                     .arg(Plain(name));
  if (inUse) {
    QString use;
    QString function;
    // Only printer and USB storage have a function that depends on them: printout and file export.
    // For other types the two words stay empty.
    if (device == 1) {
      use = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "printout"));
      function = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Printout"));
    } else if (device == kDeviceUsbStorage) {
      use = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "exporting files"));
      function = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Export file"));
    }
    content.text += Paragraph() +
                    MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                "The device is currently used for %1 on publishing time."))
                        .arg(use) +
                    Paragraph() +
                    MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                                "If you remove the device the function \"%1\" will not be available."))
                        .arg(function);
  }
  // The details page of the device whose delete handling the confirmation calls.
  static constexpr std::pair<qint64, int> kDevicePages[] = {{1, 10}, {2, 11}, {3, 12}, {4, 14}, {5, 13}};
  // Sets the parameter for the answer from the device type. The pages are not in the order of the
  // types: type 4 leads to 14 and type 5 to 13, so they cannot be computed. An unlisted type
  // leaves the 0 of the row.
  for (const auto& [type, page] : kDevicePages) {
    if (type == device) content.info.confirmParam = page;
  }
  return true;
}

// Where Cancel leads in BuildInterfaceInUse, depending on the interface that was to be turned off.
constexpr int kEthernetTopLevelPage = 243;
constexpr int kBluetoothTopLevelPage = 251;

bool BuildInterfaceInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Kept as the caller sent it, because it is compared with a fixed name further down. The version
  // shown to the operator is made plain separately.
  const QString interface = TextArgument(arguments, 0);
  content.text = Plain(interface) + QLatin1Char(' ') + content.text;
  // Devices and services that use the interface go into the first column, and the second one stays
  // empty.
  for (const QString& user : arguments.value(1).toStringList()) content.column1 << Plain(user);
  // Compared with the untranslated name, so the caller has to send it that way. Everything that is
  // not Ethernet returns to the Bluetooth page.
  content.info.cancelPage = interface == QStringLiteral("Ethernet") ? kEthernetTopLevelPage : kBluetoothTopLevelPage;
  return true;
}

// Argument 0 is the service to be turned off. The table gives its name, its page and the two
// sentences: what it is used for now, and which function will be turned off with it.
bool BuildServiceInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  constexpr const char* kTransferring =
      QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"%1\" is currently used for transferring data on publishing time.");
  constexpr const char* kTransferOff =
      QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                        "If you turn the service OFF and save the changes, the function \"Transfer data\" will be "
                        "turned OFF automatically.");
  // The service numbers start at 0 here and differ from those in BuildTransferProblem. Three rows
  // share the sentences on transferring data, and the file server has its own on exporting files.
  static constexpr struct {
    qint64 service;
    const char* name;
    int page;
    const char* first;
    const char* second;
  } kServices[] = {
      {0, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "QZ-KVEL service"), 198, kTransferring, kTransferOff},
      {1, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "File server"), 200,
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"%1\" is currently used for exporting files on publishing time."),
       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                         "If you turn the service OFF and save the changes, the function \"Export file\" will be "
                         "turned OFF automatically.")},
      {2, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Trovanelle Balance"), 201, kTransferring, kTransferOff},
      {3, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Drop to cursor"), 203, kTransferring, kTransferOff},
  };
  // Another service: an empty message whose Confirm only closes.
  const qint64 service = Number(arguments, 0);
  // Numbers occur once, so one row at most applies. The name is translated, then made plain and
  // inserted into the translated sentence.
  for (const auto& row : kServices) {
    if (row.service != service) continue;
    content.text = MessageTr(row.first).arg(Plain(MessageTr(row.name))) + Paragraph() + MessageTr(row.second);
    content.info.confirmPage = row.page;
  }
  return true;
}

// Argument 0 is the port as text, as the operator typed it, and is therefore made plain before it
// is quoted.
bool BuildPortInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                             "The port \"%1\" is currently used by another service and cannot be "
                                             "accepted."))
                     .arg(Plain(TextArgument(arguments, 0))) +
                 Paragraph() +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please enter a different number."));
  return true;
}

constexpr const char* kRs232 = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "RS232");
// Also used untranslated in BuildRs232ServiceInterfaceInUse, so a change of this wording shows
// there in each language.
constexpr const char* kUsbRs232Converter = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "USB-RS232 converter");
constexpr const char* kBluetooth = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Bluetooth");

// The already-configured sentence and the reconfigure sentence of the RS232 questions; the
// words and names are inserted in one pass, so no placeholder in them is filled again.
bool InterfaceHeld(const MessageArguments& arguments, MessageContent& content, const QString& interface,
                   const char* reconfigure) {
  // Argument 0 is 1 for a device and otherwise means a service. The holder and the action are
  // chosen together, because a device is deleted and a service deactivated.
  const bool device = Number(arguments, 0) == 1;
  const QString holder = device ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "device"))
                                : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "service"));
  const QString action = device ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "delete"))
                                : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "deactivate"));
  // Argument 1 names what holds the interface now. In the second sentence %1 is the interface, %2
  // device or service and %3 what can be done with it, so each text passed as reconfigure needs
  // these three placeholders in that meaning.
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "%1 is already configured for the %2 interface."))
          .arg(Plain(TextArgument(arguments, 1)), Plain(interface)) +
      Paragraph() + MessageTr(reconfigure).arg(Plain(interface), holder, action);
  return true;
}

bool BuildRs232DeviceInterfaceInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                    MessageContent& content) {
  // Argument 2 is the interface: 1 is RS232, 2 the converter and the rest Bluetooth. In the
  // variant for services the numbers 1 and 2 are the other way round, so the codes must not be
  // shared between them.
  const qint64 code = Number(arguments, 2);
  const QString interface = MessageTr(code == 1 ? kRs232 : (code == 2 ? kUsbRs232Converter : kBluetooth));
  return InterfaceHeld(arguments, content, interface,
                       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                         "If you want to use the new device with the %1 interface please reconfigure "
                                         "the existing %2 for another interface or %3 it."));
}

bool BuildRs232ServiceInterfaceInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                     MessageContent& content) {
  // Here 1 is the converter and 2 RS232. Apart from that and the sentence that speaks of a
  // service, it works like the variant for devices.
  const qint64 code = Number(arguments, 2);
  // The converter's name stays English here in every language.
  const QString interface =
      code == 1 ? QString::fromLatin1(kUsbRs232Converter) : MessageTr(code == 2 ? kRs232 : kBluetooth);
  return InterfaceHeld(arguments, content, interface,
                       QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                         "If you want to use the new service with the %1 interface please reconfigure "
                                         "the existing %2 for another interface or %3 it."));
}

// Argument 0 is the name of the present holder and argument 1 tells whether it is a device. The
// order is the reverse of InterfaceHeld, and the interface is always USB, so the sentences are
// written out in full.
bool BuildUsbServiceInterfaceInUse(SCR_MessagePresenter_C&, const MessageArguments& arguments,
                                   MessageContent& content) {
  // A device that holds the interface is reconfigured or deleted, as the RS232 texts say.
  const char* reconfigure =
      FlagArgument(arguments, 1)
          ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                              "If you want to use the new service with the USB interface please reconfigure the "
                              "existing device for another interface or delete it.")
          : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                              "If you want to use the new service with the USB interface please reconfigure the "
                              "existing service for another interface or deactivate it.");
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "%1 is already configured for the USB interface."))
          .arg(Plain(TextArgument(arguments, 0))) +
      Paragraph() + MessageTr(reconfigure);
  return true;
}

// --- values, zero and tare ranges -------------------------------------------------------------

constexpr const char* kZeroingNotPossible = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Zeroing is not possible.");
// The advice for a weight above a limit, and the next constant for one below. RangeSentences
// chooses between them for zeroing and taring alike.
constexpr const char* kReduceWeight =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Reduce the weight on the weighing pan.");
constexpr const char* kIncreaseWeight =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Increase the weight on the weighing pan.");

bool BuildValueOutOfRange(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 is the valid range as text. It is appended directly, since the row's text ends with
  // Valid range and a blank.
  content.text += Plain(TextArgument(arguments, 0));
  return true;
}

// Each sentence on its own, so the messages share them in the translations.
void RangeSentences(MessageContent& content, const char* limit, const char* refusal, bool above) {
  // Three paragraphs: which limit was passed, what is therefore impossible, and what to do. The
  // flag above has to agree with the chosen limit sentence, otherwise the advice would point the
  // wrong way.
  content.text = MessageTr(limit) + Paragraph() + MessageTr(refusal) + Paragraph() +
                 MessageTr(above ? kReduceWeight : kIncreaseWeight);
}

// Argument 0 tells whether the weight is above or below the range. The title is fixed in the row,
// as this message is only about the initial zero.
bool BuildOutOfInitialZero(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const bool above = FlagArgument(arguments, 0);
  RangeSentences(content,
                 above ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight is above the initial zero range limit.")
                       : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight is below the initial zero range limit."),
                 kZeroingNotPossible, above);
  return true;
}

bool BuildOutOfZeroOrTare(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Argument 0 chooses zero or tare and argument 1 above or below. The title depends on the first,
  // so it is set here and not in the row.
  const bool zero = FlagArgument(arguments, 0);
  const bool above = FlagArgument(arguments, 1);
  content.title = zero ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight out of zero range"))
                       : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight out of tare range"));
  // Set in either branch below, so it is never null when it reaches RangeSentences. The four
  // combinations have a source text each.
  const char* limit = nullptr;
  if (zero)
    limit = above ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight is above the zero range limit.")
                  : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight is below the zero range limit.");
  else
    limit = above ? QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight is above the tare range limit.")
                  : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight is below the tare range limit.");
  RangeSentences(content, limit,
                 zero ? kZeroingNotPossible : QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Taring is not possible."),
                 above);
  return true;
}

// --- devices and the password-reset request ---------------------------------------------------

constexpr const char* kTypeLabel = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Type");

// The device-exists messages stand only while the device communication is active.
bool CommunicationActive() {
  // Without a settings interface the answer is no, and the two messages that ask for it are not
  // shown.
  auto* settings = Settings();
  return settings != nullptr && settings->IsCommunicationActive();
}

// A device of the same type already exists in the configuration. Argument 0 is the interface of
// the new device and argument 1 its type. The row asks whether to go on, and the page behind
// Confirm depends on the interface.
bool BuildAlreadyDevice(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  if (!CommunicationActive()) return false;
  content.column1 = QStringList{MessageTr(kTypeLabel)};
  content.column2 = QStringList{Plain(DeviceName(Number(arguments, 1)))};
  // Where the configuration goes on: the IP address, the Bluetooth authentication, else the
  // overview of the devices to add.
  const qint64 interface = Number(arguments, 0);
  // Interface 2 leads to page 190, 3 to 194 and the rest to 181. The row marks the page as one to
  // keep and holds 0 as its number until this line.
  content.info.confirmPage = interface == 2 ? 190 : (interface == 3 ? 194 : 181);
  return true;
}

// The variant for a device that has just been plugged in. There is nothing to configure, so it
// only explains what to do and offers Confirm. Argument 0 is the device type.
bool BuildPlugAlreadyDevice(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  if (!CommunicationActive()) return false;
  // Made plain once and used twice, in the column and in the advice below.
  const QString name = Plain(DeviceName(Number(arguments, 0)));
  content.column1 = QStringList{MessageTr(kTypeLabel)};
  content.column2 = QStringList{name};
  content.bottom =
      MessageTr(
          QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A device of same type is already connected and ready to use.")) +
      Paragraph() +
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "If you want to use the new %1 please disconnect both devices and reconnect the new "
                                  "one."))
          .arg(name);
  return true;
}

// The device could not be identified, so the type column says Unknown. It does not ask whether
// communication is active, in contrast to the two messages before it.
bool BuildDeviceNotRecognized(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  content.column1 = QStringList{MessageTr(kTypeLabel)};
  content.column2 = QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unknown"))};
  return true;
}

// The user and the request code as the user-management screens left them; the code is
// neither computed, kept nor logged here.
bool BuildPasswordResetRequest(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  // Read when the message is built, so the user management has to have stored name and code before
  // the message is requested.
  const auto* users = SCR_UserManagerDataHandler_C::Instance();
  content.properties.push_back({MessageStage::BeforeBar, "MessageLabelTextList",
                                QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User name")),
                                            MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Service code"))}});
  // Belongs to the list of labels above by position: the name first, then the code. Both are made
  // plain.
  content.properties.push_back({MessageStage::BeforeBar, "MessageValueTextList",
                                QStringList{Plain(users->userName()), Plain(users->passwordServiceCode())}});
  // Argument 0 is the page Cancel returns to, since the request can be started from different
  // places.
  content.info.cancelPage = static_cast<int>(Number(arguments, 0));
  return true;
}

// --- the table -------------------------------------------------------------------------------

constexpr MessageBarRow kSupportBar{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                    .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
                                    .firstEvent = Q::QML_MessageKey_E_Service,
                                    .firstImage = kSupportImage,
                                    .bottom = Q::QML_MsgActionBarBottom_GreenConfirm};
// The answer of messages that just close. The values are, in order, cancel page, whether it is
// kept, confirm action, confirm page, confirm parameter, whether the confirm page is kept,
// application type and publishing channel. All the short answer lists in the table are to be read
// in this order.
constexpr MessageAnswerRow kStay{1, false, 3, 1, 0, false, kNoApplication, 0};

// The same text for the three levelling messages, which differ in icon, keys and serial. It ends
// with a paragraph break, so a line could be added behind it without further markup.
constexpr MessagePieces kLevellingContent{
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The level of the balance cannot be determined."),
    kMsgParagraph,
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please power the balance off and on again."),
    kMsgParagraph,
    kSupportPersisting,
    kMsgParagraph};
constexpr const char* kLevellingTitle = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Leveling status unknow");
constexpr const char* kStartPowerSaving = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Start power-saving mode");
constexpr const char* kDeleteLastValue = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Delete last value");
// Both messages on deleting the last value ask this question; which value is meant is shown by the
// red row that DeleteLastValue determines.
constexpr MessagePieces kDeleteLastValueText{
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Are you sure you want to delete the last measured value?")};
// For questions whose confirmation removes or stops something: Cancel at the top, a red confirm
// key at the bottom. Where the confirmation does no such harm the rows use kCancelGreenConfirm or
// kCancelConfirm.
constexpr MessageBarRow kCancelRedConfirm{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                          .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                          .bottom = Q::QML_MsgActionBarBottom_RedConfirm};

// For messages that only inform. The top has no key, so Confirm is the way out, and a builder that
// needs a different top key has to set it.
constexpr MessageBarRow kConfirmOnly{.top = Q::QML_MsgActionBarTop_E_NoAction,
                                     .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                     .bottom = Q::QML_MsgActionBarBottom_Confirm};
// Its bottom key cancels a running test or adjustment, while Cancel at the top leaves it running.
// BuildConfirmCancelAdjustment replaces the bottom key for a triggered adjustment.
constexpr MessageBarRow kCancelConfirmCancelTest{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                                 .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                                 .bottom = Q::QML_MsgActionBarBottom_ConfirmCancelTest};
// The support key in the centre; the top and bottom keys are the builder's.
constexpr MessageBarRow kSupportCentre{.bar = Q::QML_MsgActionBarType_E_OneIconCenter,
                                       .firstEvent = Q::QML_MessageKey_E_Service,
                                       .firstImage = kSupportImage};
constexpr const char* kWrongTestWeight = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wrong test weight");
constexpr const char* kNotEnoughTestWeights = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Not enough test weights");
// Used in two rows: when there are too few test weights, and when a fourth is to be selected
// although three are already chosen.
constexpr const char* kCombinedWeightsCount = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C", "Combined weights requires a minimum of two and a maximum of three test weights.");
constexpr const char* kCancelTest = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel test");
constexpr const char* kReallyCancelTest =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you really want to cancel the test?");
constexpr const char* kCancelAdjustment = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel adjustment");
// Three rows ask this question. They differ in the keys, because an automatically triggered
// adjustment returns to the running one and is canceled by a key of its own.
constexpr const char* kReallyCancelAdjustment =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you really want to cancel the adjustment?");
constexpr const char* kAdjustmentFailed = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Adjustment failed");
constexpr const char* kBalanceBlocked = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance blocked");
constexpr const char* kTestWeightExpired = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test weight expired");
constexpr const char* kTestWeightInUse = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test weight in use");
// The title of the row on a profile that cannot be turned off. The row on changes not yet applied
// has the same wording typed out, which leads to the same translation.
constexpr const char* kWeighingProfileInUse = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weighing profile in use");
constexpr const char* kServiceDue = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Service due");
constexpr const char* kContactServiceRepresentative =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please contact your QUORBEL PRALDE service representative.");

// The maintenance, update, publishing and user messages.
constexpr int kIconConfirmation = 7;
// Start and target of a backup. It is the same number that the backup entry of
// BuildFileServerVerifyProblem has as its cancel page.
constexpr int kBackupStoragePage = 365;
constexpr int kImportingPage = 379;
// Most update problems lead back here, so that another file can be selected.
constexpr int kSoftwareSelectionPage = 386;
// Cancel or go on, for steps that have consequences but are what the operator wants, such as an
// import, a restore or completing a measurement.
constexpr MessageBarRow kCancelGreenConfirm{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                            .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                            .bottom = Q::QML_MsgActionBarBottom_GreenConfirm};
// For publishing problems that are being retried while the message stands. The one key stops the
// channel given in the row's answer or set by the builder, so such a row needs a channel.
constexpr MessageBarRow kCancelProcess{.top = Q::QML_MsgActionBarTop_E_NoAction,
                                       .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                       .bottom = Q::QML_MsgActionBarBottom_CancelProcess};
// Support in the centre and restoring the previous software at the bottom. It has no top key,
// because the balance cannot go on with a half-finished update.
constexpr MessageBarRow kSupportRestore{.top = Q::QML_MsgActionBarTop_E_NoAction,
                                        .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
                                        .firstEvent = Q::QML_MessageKey_E_Service,
                                        .firstImage = kSupportImage,
                                        .bottom = Q::QML_MsgActionBarBottom_SwUpdateRestore};
// Confirm restarts the balance (confirm parameter 6).
constexpr MessageAnswerRow kRestartAfterConfirm{1, false, 0, 1, 6, false, kNoApplication, 0};
// Shared by the failed updates: Cancel would lead to the software selection and Confirm to the
// maintenance page, with the flag for keeping the page set.
constexpr MessageAnswerRow kBackToMaintenanceKept{kSoftwareSelectionPage, false, 3, kMaintenancePage, 0, true,
                                                  kNoApplication,         0};
// Page 236 is the user being added. The rows on password reset use it as it is, while
// BuildPasswordChanged replaces the page if an existing user is edited.
constexpr MessageAnswerRow kToUserBeingAdded{1, false, 3, 236, 0, true, kNoApplication, 0};
constexpr const char* kBackupNotPossible =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"Backup repair data\" is not possible.");
// Announces what confirming does. It belongs to rows with kRestartAfterConfirm and would be wrong
// in a row with another answer.
constexpr const char* kBalanceWillRestart = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The balance will restart.");
constexpr const char* kImportDataAndSettings = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Import data and settings");
// Shown before each import, whether or not users are part of it; the row that includes user
// management puts its own warning in front.
constexpr const char* kRestartAfterImport = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C", "Note: After import the balance will restart, which may take some time.");
constexpr const char* kCancelSave = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel save");
constexpr const char* kCancelPublish = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel publish");
constexpr const char* kDoNotRemoveStick =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do not remove the USB storage device.");
constexpr const char* kDoNotDisconnectPower =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do not disconnect the power.");
constexpr const char* kRestartsDuringUpdate =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The balance restarts automatically during the update.");
constexpr const char* kSoftwareUpdateProblem = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Software update problem");
constexpr const char* kSoftwareUpdateFailed = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Software update failed");
// Used after a failed restore and after a check that did not finish, two cases in which a new
// attempt makes sense.
constexpr const char* kTryUpdateAgain =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You can try to run a software update again.");
constexpr const char* kProblemWhileUpdating =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while updating.");
constexpr const char* kNoStorageDeviceFound = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "No storage device found");
// One advice for two messages, the failed export test and the failed verification of the settings.
constexpr const char* kCheckFileServerAndRetry = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C", "Check configuration and connection state of the file server and try again.");
constexpr const char* kPasswordResetChanged = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Password reset changed");
// Tells that the new password is not in force yet: it takes effect when the user settings are
// saved, not when this message is confirmed.
constexpr const char* kActiveAfterSaving =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "New password will be active after saving.");

// The password, result, levelling, application, connection, settings, device and range
// messages.
constexpr int kIconQuality = 1;
// The icons from here on mark the subject of a message instead of its severity. The rows with a
// bright blue title are among those that use them.
constexpr int kIconReset = 5;
constexpr int kIconManagement = 6;
// Used by the information before the level center adjustment, while the question whether to cancel
// it has the warning icon.
constexpr int kIconLevelling = 8;
constexpr int kIconLanguageTime = 9;
// A neutral question: the Confirm key is not coloured as a warning. Used for settings that turn
// something else off and for device changes.
constexpr MessageBarRow kCancelConfirm{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                       .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                       .bottom = Q::QML_MsgActionBarBottom_Confirm};
// For explanations reached from a settings page, why a function is not available. Back returns,
// and Confirm has the same effect through the closing answer.
constexpr MessageBarRow kBackConfirm{.top = Q::QML_MsgActionBarTop_E_Back,
                                     .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                     .bottom = Q::QML_MsgActionBarBottom_Confirm};
// The bottom key is a separate one for discarding, so the answer can drop the changes before it
// leaves the page.
constexpr MessageBarRow kCancelConfirmDiscard{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                              .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                              .bottom = Q::QML_MsgActionBarBottom_ConfirmDiscard};
constexpr const char* kPasswordsDontMatch = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Passwords don't match");
constexpr const char* kPasswordsDontMatchText =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "New password and confirmed password don't match.");
// The first sentence of three rows, followed by a second one that says what has to be turned on,
// Ethernet or the user management.
constexpr const char* kFunctionNotAvailable =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The function is not available.");
constexpr const char* kTurnUserManagementOn = QT_TRANSLATE_NOOP(
    "SCR_MessagePresenter_C", "Please turn User management ON if you want to work with the function.");
// Turning off user management and blocking communication take effect only when the general
// settings are saved. Both rows say so in their bottom text.
constexpr const char* kAppliedAfterSavingGeneral =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The changes will be applied after saving the general settings area.");
constexpr const char* kCancelMeasurement = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel measurement");
// Used by the two refusals because of running work, for the external connection and for the
// service mode.
constexpr const char* kCompleteOngoingWork =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Complete or quit the ongoing work before proceeding.");
constexpr const char* kDiscardChanges = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Discard changes");
constexpr const char* kDiscardYourChanges =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you want to discard your changes?");
// Stands in red at the bottom of the questions on discarding. The row on power saving has the same
// sentence typed out, so both lead to one translation.
constexpr const char* kChangesLost = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "All your changes will be lost.");
constexpr const char* kInterfaceInUse = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Interface in use");
constexpr const char* kDeviceAlreadyConfigured =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Device already configured");
// The code itself is not part of the sentence. BuildPasswordResetRequest shows it in the list
// above this text.
constexpr const char* kGiveCodeToService =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please give this code to the QUORBEL PRALDE service representative.");

// The catalogue itself, holding constants and function pointers only, so nothing is translated or
// looked up before a message is requested. Fields a row leaves out keep their defaults from
// MessageRow. The operation is the key and must be unique, since the index keeps the first row of
// a name. Where a builder sets a field, the value in the row is a starting point, often 0. Serials
// can be shared, as 153 is by three system error rows, but some have a meaning elsewhere, so a new
// one should be chosen with care.
const MessageRow kRows[] = {
    // General and system errors.
    {.operation = "showGeneralErrorScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .build = BuildGeneralError,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Service},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 133},
    {.operation = "showRestartErrorScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .build = BuildRestartError,
     .bar = {.bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_Restart},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 0},
    {.operation = "showSystemErrorCodeDetailScreen",
     .level = kTop,
     .icon = kIconInformation,
     .build = BuildCodeDetail,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Back,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 153},
    {.operation = "showSystemErrorCommonDetailScreen",
     .level = kTop,
     .icon = kIconInformation,
     .title = kErrorDetail,
     .build = BuildCommonDetail,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Back,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 153},
    {.operation = "showSystemErrorInterruptScreen",
     .level = kTop,
     .icon = kIconCritical,
     .titleType = Q::MessageScreenTitleType_DarkBlue,
     .title = kSystemError,
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A system error has occured."), kMsgParagraphShort,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Restart or reset the balance."), kMsgParagraphShort,
                kSupportPersisting},
     .build = BuildSystemErrorInterrupt,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_TwoIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .secondEvent = Q::QML_MessageKey_E_BalanceReset,
             .secondImage = "reset_red_action_center_22",
             .bottom = Q::QML_MsgActionBarBottom_Restart},
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_TwoClickRowAndContext,
     .serial = 153},

    // Levelling and power saving.
    {.operation = "showLevelNotificationInfoMessageScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = kLevellingTitle,
     .text = kLevellingContent,
     .build = TopFromFirstArgument,
     .bar = kSupportBar,
     .answer = kStay,
     .serial = 140},
    {.operation = "showLevelNotificationWarningMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = kLevellingTitle,
     .text = kLevellingContent,
     .build = TopFromFirstArgument,
     .bar = kSupportBar,
     .answer = kStay,
     .serial = 141},
    {.operation = "showLevelNotificationErrorMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = kLevellingTitle,
     .text = kLevellingContent,
     .build = TopFromFirstArgument,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Service},
     .answer = kStay,
     .serial = 142},
    {.operation = "showPowerSavingModeForbideByUnsaveDataScreen",
     .level = kTop,
     .icon = kIconWarning,
     .title = kStartPowerSaving,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "There are unsaved changes. Starting power-saving mode is not possible."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Do you want to discard your changes and start power-saving mode?")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "All your changes will be lost.")},
     .red = kRedBottom,
     .bar = kCancelRedConfirm,
     .answer = kStay,
     .serial = 145},
    {.operation = "showPowerSavingModeForbideByOngoingProcessScreen",
     .level = kTop,
     .icon = kIconWarning,
     .title = kStartPowerSaving,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Starting power-saving mode is not possible.")},
     .build = BuildPowerSavingOngoing,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = kStay,
     .serial = 146},
    {.operation = "showCheckStartPowerSavingModeScreen",
     .level = kTop,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Power-saving mode"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Starting power-saving mode, please wait...")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoAction,
             .bottom = Q::QML_MsgActionBarBottom_None},
     .answer = {0, false, 0, 1, 0, false, kNoApplication, 0},
     .showFormat = Q::MsgScreenShow_CanncelBusyIndicatorScreen,
     .serial = 163},
    {.operation = "showCheckStartPowerSavingModeFailedConfirmScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Failed power-saving mode"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Failed to enable power-saving mode\nplease check whether the USB flash drive is in "
                                "use.")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {0, false, 0, 1, 0, false, kNoApplication, 0},
     .serial = 164},

    // Weighing profiles and measurements.
    {.operation = "showWeighingProfileNotAppliedMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weighing profile in use"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "is currently used by the following activities (ongoing measurements):")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "The saved changes will be applied as soon as all measurements have been "
                                  "completed.")},
     .build = BuildProfileNotApplied,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 162},
    {.operation = "showDifferentialWeighingResetConfirm",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Reset all measured weight values"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Are you sure you want to reset all measured weight values of the selected samples?"),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "After reset, the samples can be measured again.")},
     .red = kRedCenter,
     .build = BuildSampleReset,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 0, false, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, 0},
     .showFormat = Q::MsgScreenShow_ThreeColumnsWithoutBorder,
     .serial = 226},
    {.operation = "showFormulationSeriesStopWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Stop formulation"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Do you really want to stop the current formulation?<br></br><br></br>Notice: Your "
                                  "added results will be lost.")},
     .build = BuildFormulationStop,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 18, false, 0, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorderAndIcon_Bottom,
     .serial = 154},
    {.operation = "showTotalingSeriesStopWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Stop totaling"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Do you really want to stop the current totaling?<br></br><br></br>Notice: Your "
                                  "added results will be lost.")},
     .build = BuildTotalingStop,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 18, false, 0, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorderAndIcon_Bottom,
     .serial = 159},
    {.operation = "showDifferentialWeighingStopMeasurementWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Stop differential weighing"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Do you really want to stop the current differential weighing "
                                  "measurement?<br></br><br></br>Notice: Your collected values will be lost.")},
     .build = BuildDifferentialStop,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 18, false, 0, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorderAndIcon_Bottom,
     .serial = 214},
    {.operation = "showBackWeighingDeleteLastValueWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kDeleteLastValue,
     .text = kDeleteLastValueText,
     .build = BuildBackWeighingDelete,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 21, false, BalanceBusiness::APP_TYPE_BACK_WEIGHING, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithColor,
     .serial = 158},
    {.operation = "showDifferentialWeighingDeleteLastValueWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kDeleteLastValue,
     .text = kDeleteLastValueText,
     .build = BuildDifferentialDelete,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 0, false, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithColor,
     .serial = 216},
    {.operation = "showDifferentialWeighingBackWeighingsCompletedScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .build = BuildBackWeighingsCompleted,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 3, 1, 0, false, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING, 0},
     .serial = 225},
    // The scheduler's notices, the levelling left incomplete and the balance out of level.
    {.operation = "showSchedulerGroupList",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Notifications"),
     .build = BuildSchedulerGroupList,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = {1, false, 3, 1, 0, false, kNoApplication, 0},
     .showFormat = Q::MsgScreenShow_ScheduleList,
     .serial = 42},
    {.operation = "showSchedulerReminderMessageScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due soon"),
     .build = BuildSchedulerReminder,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter},
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 211},
    // Its serial is ours: one that no answer treats specially.
    {.operation = "showSchedulerDueMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test due"),
     .build = BuildSchedulerDue,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter},
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 190},
    {.operation = "showLevelingIncompleteMessageScreen",
     .level = kTop,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Leveling process incomplete"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Some leveling steps have not been perfomed completely."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Please level the balance as indicated and/or proceed with the finishing "
                                "instructions.")},
     .build = BuildLevelingIncomplete,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 1, 1, 0, false, kNoApplication, 0},
     .serial = 26},
    {.operation = "showBalanceOutLevelNotificationMessageScreen",
     .level = kTop,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance out of level"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The balance is out of level."), kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please level the balance before proceeding with work."),
              kMsgParagraph},
     .build = BuildBalanceOutLevel,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_OutLevel},
     .answer = {1, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 37},
    {.operation = "showLevelingIncompleteAndExitMessageScreen",
     .level = kTop,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Leveling process incomplete"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Some leveling steps have not been perfomed completely."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Please level the balance as indicated and/or proceed with the finishing "
                                "instructions.")},
     .build = BuildLevelingIncomplete,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {0, false, 1, 1, 0, false, kNoApplication, 0},
     .serial = 203},

    // The settings the business layer refused to save.
    {.operation = "showSettingsNotSavedMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Saving failed"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The settings could not be saved.")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = kStay,
     .serial = 189},
    // Saved settings the business layer did not finish applying within the busy page's bound.
    {.operation = "showSettingsStillApplyingMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Settings saved"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The settings are saved and are still being applied.")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = kStay,
     .serial = 0},

    // Ethernet settings the network refused, and whether the previous ones are back.
    {.operation = "showNetworkSettingsNotAppliedMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Settings not applied"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The network did not accept the Ethernet settings.")},
     .build = BuildNetworkSettingsNotApplied,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = kStay,
     .serial = 0},

    // Test weights and routine tests.
    {.operation = "showTotalWeightTooLargeMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Total weight too large"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The total weight of tare container and nominal weight is too large, the maximal load "
                                "will be exceeded."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Please use a lighter tare container or adapt the nominal weight.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, BalanceBusiness::APP_TYPE_SENSITIVITY_TEST, 0},
     .serial = 3},
    {.operation = "showNoSuitableTestWeightMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "No suitable test weight"),
     .build = BuildNoSuitableTestWeight,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = kStay,
     .serial = 8},
    {.operation = "showWrongTestWeightMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kWrongTestWeight,
     .build = BuildWrongTestWeight,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 9},
    {.operation = "showNoEnoughTestWeightMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kNotEnoughTestWeights,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "There are not enough test weights available."),
              kMsgParagraph, kCombinedWeightsCount},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 11},
    {.operation = "showSelectinTestWeightNotPossibleMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Selecting test weight not possible"),
     .text = {kCombinedWeightsCount, kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Three test weights are already selected.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 12},
    {.operation = "showNoEnoughTestWeightForClassMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kNotEnoughTestWeights,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "There are not enough test weights available for the defined minimum weight class."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Please define at least 2 \"Simple weights\" with the same or better weight class or "
                                "select a different minimum weight class.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 13},
    {.operation = "showTestWeightExistingNameMessageScreen",
     .level = kBottom,
     .icon = kIconValueWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Existing name"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please enter a different name.")},
     .build = BuildExistingName,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 24},
    {.operation = "showTestOngoingMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .build = BuildTestOngoing,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 25},
    {.operation = "setStabilityTimeoutNotificationMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unstable weight"),
     .build = BuildStabilityTimeout,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 35},
    {.operation = "showConfirmCancelTestMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelTest,
     .text = {kReallyCancelTest},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test will fail.")},
     .red = kRedBottom,
     .bar = kCancelConfirmCancelTest,
     .answer = kStay,
     .serial = 38},
    {.operation = "showConfirmCancelTestNoResultMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelTest,
     .text = {kReallyCancelTest},
     .bar = kCancelConfirmCancelTest,
     .answer = kStay,
     .serial = 39},

    // Login, blocking and access rights.
    {.operation = "showUsernamePasswordCheckFailScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Authentication failed"),
     .build = BuildLoginFailed,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 43},
    {.operation = "showBlockBalanceWarningScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Block balance"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you want to block the balance?"), kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "To unblock the balance an authorized user must then log in."),
              kMsgParagraph, kUnblockSentence},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Block},
     .answer = kStay,
     .serial = 44},
    {.operation = "showBalanceIsBlockedWarningScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The balance is blocked"),
     .text = {kLogInAuthorized, kMsgParagraph, kUnblockSentence},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 45},
    {.operation = "showUnblockBalanceWarningScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unblock balance"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you want to unblock the balance?")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Unblock},
     .answer = kStay,
     .serial = 46},
    {.operation = "showResetPasswordWarningScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unauthorized user"),
     .build = BuildResetPasswordRefused,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 47},
    {.operation = "showEnterServiceModeFailedByNoAccessRightMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Activation not possible"),
     .build = BuildServiceModeRefused,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 63},
    {.operation = "showConfirmDisconnectPiveMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Disconnect PIVE"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you want to disconnect PIVE?")},
     .red = kRedBottom,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 0, 1, 4, false, kNoApplication, 0},
     .serial = 71},
    {.operation = "showPiveConnectionFailByNoAccessRightMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "PIVE connection not possible"),
     .build = BuildPiveRefused,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 78},

    // Adjustments.
    {.operation = "showAdjustmentCanceledMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The adjustment has been canceled.")},
     .build = BuildAdjustmentCanceled,
     .bar = kConfirmOnly,
     .answer = {1, false, 0, 1, 0, false, kNoApplication, 0},
     .serial = 52},
    {.operation = "showConfirmCancelAdjustmentMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelAdjustment,
     .text = {kReallyCancelAdjustment},
     .red = kRedBottom,
     .build = BuildConfirmCancelAdjustment,
     .bar = kCancelConfirmCancelTest,
     .answer = kStay,
     .serial = 53},
    {.operation = "showConfirmCancelTriggerAdjustmentMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelAdjustment,
     .text = {kReallyCancelAdjustment},
     .red = kRedBottom,
     .bar = {.top = Q::QML_MsgActionBarTop_E_BackToOngoing,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_TriggerConfirmCancel},
     .answer = kStay,
     .serial = 54},
    {.operation = "showExternalAdjustmentWrongTestWeightDetectedNotification",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kWrongTestWeight,
     .text = {kPlaceCorrectTestWeight},
     .build = BuildExternalWrongTestWeight,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 59},
    {.operation = "showExternalAdjustmentConfirmCancelAdjustment",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelAdjustment,
     .text = {kReallyCancelAdjustment},
     .red = kRedBottom,
     .bar = kCancelConfirmCancelTest,
     .answer = kStay,
     .serial = 60},
    {.operation = "showAutomaticInternalCalIsProcessing",
     .level = kTop,
     .icon = kIconInformation,
     .title = kOngoingAdjustment,
     .text = {QT_TRANSLATE_NOOP(
         "SCR_MessagePresenter_C",
         "Please do not touch the balance.<br></br>Please wait until the adjustment has finished "
         "or cancel it.")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_CancelProcess},
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_CanncelBusyIndicatorScreen,
     .serial = 61},

    // Due and failed adjustments.
    {.operation = "showAdjustmentDueNoticeMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Adjustment due"),
     .build = BuildAdjustmentDue,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Start},
     .answer = {1, false, 3, kNotificationsListPage, 0, false, BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT, 0},
     .serial = 58},
    {.operation = "showTimeSynchronizationFail_DueNoticeMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Time synchronization failed"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The time could not be synchronized with the time server."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Check network connection state and time server configuration.")},
     .build = BuildTimeSynchronizationFailed,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = kStay,
     .serial = 57},
    {.operation = "showInternalAdjustmentFailMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = kAdjustmentFailed,
     .build = BuildInternalAdjustmentFailed,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Retry},
     .answer = {0, false, 0, 0, 0, false, BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT, 0},
     .serial = 56},
    {.operation = "showExternalAdjustmentFailMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = kAdjustmentFailed,
     .build = BuildExternalAdjustmentFailed,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Retry},
     .answer = {0, false, 0, 0, 0, false, BalanceBusiness::APP_TYPE_EXTERNAL_ADJUSTMENT, 0},
     .serial = 55},

    // Failed routine tests: the entry picks one of the two failure-handling messages.
    {.operation = "showTestFailMessageScreen", .level = kMiddle, .icon = kIconCritical, .build = BuildTestFail},
    {.operation = "showTestFailiurHandlingOffMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test failed"),
     .build = BuildTestFailHandlingOff,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Retry},
     .answer = {0, false, 0, 0, 0, false, 0, 0},
     .serial = 19},
    {.operation = "showTestFailiurHandlingOnMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test failed - Balance will be blocked"),
     .build = BuildTestFailHandlingOn,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Retry},
     .answer = {0, false, 0, 0, 0, false, 0, 0},
     .serial = 18},

    // The balance blocked.
    {.operation = "showBalanceBlockedManually",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = kBalanceBlocked,
     .build = BuildBlockedManually,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Back,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 17},
    {.operation = "showTestBlockedMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test failed - Balance blocked"),
     .build = BuildTestBlocked,
     .bar = {.bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 16},
    {.operation = "setBalanceBlockedNotificationMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = kBalanceBlocked,
     .build = BuildBlockedNotification,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Retry,
             .firstImage = "retry_action_center_1",
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 3, 57, 0, false, 0, 0},
     .serial = 36},

    // Expired test weights; the test-weight and weighing-profile notes of the settings.
    {.operation = "showTestWeightExpBlockMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test weight expired - Balance will be blocked"),
     .build = BuildTestWeightExpBlock,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, kLoginPage, 0, false, 0, 0},
     .serial = 7},
    {.operation = "showExternalTestWeightExpiredMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = kTestWeightExpired,
     .build = BuildExternalTestWeightExpired,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 3, false, BalanceBusiness::APP_TYPE_EXTERNAL_ADJUSTMENT, 0},
     .serial = 6},
    {.operation = "showTestWeightExpiredMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = kTestWeightExpired,
     .build = BuildTestWeightExpired,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 3, false, 0, 0},
     .serial = 5},
    {.operation = "showTestWeightInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kTestWeightInUse,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The following test weight(s) are used by one or more combined weight(s) and cannot "
                                "be deleted.")},
     .build = BuildTestWeightInUse,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 21},
    {.operation = "showDeleteTestWeightConfirmMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Delete test weights"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Do you really want to delete the selected test weights from the list?")},
     .red = kRedCenter,
     .build = BuildDeleteTestWeights,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 0, 0, true, 0, 0},
     .serial = 20},
    {.operation = "showTestWeightNominalInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kTestWeightInUse,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "This test weight is used by one or more combined weights. If you change the nominal "
                                "weight, the weight of the combined test weights will be updated.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "The changes will be applied immediately and saved on leaving the test weight "
                                  "area.")},
     .build = BuildNominalInUse,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 3, 0, 0, true, kNoApplication, 0},
     .serial = 22},
    {.operation = "showTestWeightClassInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kTestWeightInUse,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "This test weight is used by one or more combined weight. The selected test class is "
                                "lower than the minimum weight class required and cannot be selected.")},
     .build = BuildClassInUse,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 23},
    {.operation = "showWeighingProfileInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kWeighingProfileInUse,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "is currently used by the following activities and cannot be turned OFF:")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "If you still want to turn this weighing profile OFF please go to the contextual "
                                  "settings of the mentioned activities and select a different one.")},
     .build = BuildProfileInUse,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 50},

    // Calibration, test-weight and service reminders.
    {.operation = "showCalibrationReminderMessageScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance calibration due soon"),
     .build = BuildCalibrationReminder,
     .bar = kSupportCentre,
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorder_Bottom,
     .serial = 31},
    {.operation = "showCalibrationExpiredMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance calibration due"),
     .build = BuildCalibrationExpired,
     .bar = kSupportCentre,
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorder_Bottom,
     .serial = 32},
    {.operation = "showCalibrationDueWillBlockMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance calibration due - Balance will be blocked"),
     .build = BuildCalibrationWillBlock,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 3, kLoginPage, 0, false, kNoApplication, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorder_Bottom,
     .serial = 33},
    {.operation = "showCalibrationDueBlockedMessageScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Balance calibration due - Balance blocked"),
     .build = BuildCalibrationBlocked,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Service},
     .answer = {1, false, 0, 0, 0, false, 0, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorder_Bottom,
     .serial = 34},
    {.operation = "showTestWeightReminderMessageScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Test weight need to be calibrated"),
     .build = BuildTestWeightReminder,
     .bar = kSupportCentre,
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_TwoColumnsWithBorder_Bottom,
     .serial = 27},
    {.operation = "showNextServiceDueMessageScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = kServiceDue,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The next service is due.")},
     .bottom = {kContactServiceRepresentative},
     .build = BuildNextServiceDue,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Service},
     .answer = kStay,
     .serial = 41},
    {.operation = "showServiceIntervalReachedMessageScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = kServiceDue,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The service interval is reached.")},
     .bottom = {kContactServiceRepresentative},
     .build = BuildServiceIntervalReached,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Service},
     .answer = kStay,
     .serial = 40},
    // Export, import, restore, backup and reset.
    {.operation = "showCancelExportMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel export"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Are you sure you want to cancel exporting data and settings?")},
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, kMaintenancePage, 0, true, kNoApplication, 0},
     .serial = 82},
    {.operation = "showImportFileNotSuitedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kImportProblem,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The import file is not compatible with this balance and cannot be imported."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please select a suitable file and try to import again.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 377, 0, false, kNoApplication, 0},
     .serial = 83},
    {.operation = "showRestoreFileNotSuitedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kRestoreProblem,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The restore file is not compatible with this balance and cannot be imported."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please select a suitable file and try to restore again.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 84},
    {.operation = "showImportFilePartiallySuitedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kImportProblem,
     .build = BuildImportPartiallySuited,
     .bar = kCancelGreenConfirm,
     .answer = {1, false, 3, 378, 0, false, kNoApplication, 0},
     .serial = 85},
    {.operation = "showRestoreFilePartiallySuitedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kRestoreProblem,
     .build = BuildRestorePartiallySuited,
     .bar = kCancelGreenConfirm,
     .answer = {1, false, 3, 369, 0, false, kNoApplication, 0},
     .serial = 86},
    {.operation = "showEthernetSpecificProblemMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .build = BuildEthernetProblem,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 87},
    {.operation = "showBackupWriteProtectedMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kBackupProblem,
     .text = {kWriteProtected, kMsgParagraph, kBackupNotPossible, kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Check the storage device and try to backup again.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, kBackupStoragePage, 0, false, kNoApplication, 0},
     .serial = 89},
    {.operation = "showExportSaveGenericProblemMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .build = BuildExportSaveProblem,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, kMaintenancePage, 0, false, kNoApplication, 0},
     .serial = 90},
    {.operation = "showBackupGenericProblemMessegeScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kBackupProblem,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred during backup."), kMsgParagraph,
              kBackupNotPossible, kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Check all connections and try to backup again.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, kMaintenancePage, 0, false, kNoApplication, 0},
     .serial = 91},
    {.operation = "showImportFileCannotReadMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kImportProblem,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The import file is possibly corrupt and cannot be read."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please check the file and try to import again.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 92},
    {.operation = "showRestoreFileCannotReadMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kRestoreProblem,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The restore file is possibly corrupt and cannot be read."),
              kMsgParagraph, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Check the file and try to restore again.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 93},
    {.operation = "showImportGenericProblemMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kImportProblem,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while importing."), kMsgParagraph,
              kBalanceWillRestart},
     .bar = kConfirmOnly,
     .answer = kRestartAfterConfirm,
     .serial = 94},
    {.operation = "showRestoreGenericProblemMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kRestoreProblem,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while restoring."), kMsgParagraph,
              kBalanceWillRestart},
     .bar = kConfirmOnly,
     .answer = kRestartAfterConfirm,
     .serial = 95},
    {.operation = "showNotEnoughFreeMemoryMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .build = BuildNotEnoughMemory,
     .bar = kConfirmOnly,
     .answer = {kMaintenancePage, false, 3, kExportStoragePage, 0, false, kNoApplication, 0},
     .serial = 96},
    {.operation = "showBackupNotEnoughFreeMemoryMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kBackupProblem,
     .text = {kNotEnoughMemory, kMsgParagraph, kBackupNotPossible, kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Connect another USB storage device and try to backup again.")},
     .bar = kConfirmOnly,
     .answer = {kBackupStoragePage, false, 3, kBackupStoragePage, 0, false, kNoApplication, 0},
     .serial = 97},
    {.operation = "showNoUserManagementSelectedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kImportDataAndSettings,
     .text = {kRestartAfterImport},
     .bar = kCancelGreenConfirm,
     .answer = {1, false, 3, kImportingPage, 0, false, kNoApplication, 0},
     .serial = 98},
    {.operation = "showUserManagementSelectedMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kImportDataAndSettings,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "All users - including the current active user - could be replaced or removed."),
              kMsgParagraph, kRestartAfterImport},
     .bar = kCancelGreenConfirm,
     .answer = {1, false, 3, kImportingPage, 0, false, kNoApplication, 0},
     .serial = 99},
    {.operation = "showConfirmResetBalanceMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Reset balance"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Are you sure you want to reset the balance, delete all user data and set the "
                                "configuration back to factory settings?")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_BalanceReset},
     .answer = {kMaintenancePage, false, 3, 1, 9, false, kNoApplication, 0},
     .serial = 100},
    {.operation = "showConfirmCancelSaveMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelSave,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Are you sure you want to cancel saving support file?")},
     .red = kRedBottom,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 0, 1, 5, false, kNoApplication, 0},
     .serial = 166},

    // Software updates.
    {.operation = "showSoftwareUpdateInstallWarningMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Installation warning"),
     .text = {kDoNotRemoveStick},
     .bottom = {kDoNotDisconnectPower, kMsgParagraph, kRestartsDuringUpdate},
     .build = BuildInstallWarning,
     .bar = kConfirmOnly,
     .answer = {384, false, 3, 385, 0, false, kNoApplication, 0},
     .serial = 108},
    {.operation = "showSoftwareUpdateFileNotSuitedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kSoftwareUpdateProblem,
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "The software update file is not compatible with this balance and cannot be "
                                  "copied."),
                kMsgParagraph,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please select a suitable file and try to update again.")},
     .bar = kConfirmOnly,
     .answer = {kSoftwareSelectionPage, false, 3, kSoftwareSelectionPage, 0, false, kNoApplication, 0},
     .serial = 109},
    // An analysis that gave no result within the checking page's bound: the check did
    // not finish, which says nothing about the file; back to the selection.
    {.operation = "showSoftwareUpdateCheckNotFinishedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kSoftwareUpdateProblem,
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The check of the software update file did not finish."),
                kMsgParagraph, kTryUpdateAgain},
     .bar = kConfirmOnly,
     .answer = {kSoftwareSelectionPage, false, 3, kSoftwareSelectionPage, 0, false, kNoApplication, 0},
     .serial = 0},
    {.operation = "showSoftwareUpdateFileNotAllowedMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = kSoftwareUpdateProblem,
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "The selected software update is not allowed for this balance and cannot be "
                                  "installed."),
                kMsgParagraph,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Select another file and try to update the software again.")},
     .bar = kConfirmOnly,
     .answer = {kSoftwareSelectionPage, false, 3, kSoftwareSelectionPage, 0, false, kNoApplication, 0},
     .serial = 110},
    {.operation = "showSoftwAreUpdateMainSystemFail",
     .level = kBottom,
     .icon = kIconCritical,
     .title = kSoftwareUpdateFailed,
     .text = {kProblemWhileUpdating},
     .bottom = {kUpdateFailed},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = kBackToMaintenanceKept,
     .serial = 111},
    {.operation = "showSoftwareUpdateSubSystemFail",
     .level = kBottom,
     .icon = kIconCritical,
     .title = kSoftwareUpdateFailed,
     .text = {kProblemWhileUpdating},
     .build = BuildSubSystemFail,
     .bar = kSupportRestore,
     .answer = kBackToMaintenanceKept,
     .serial = 112},
    {.operation = "showSoftwareUpdateSubSystemFailAgain",
     .level = kBottom,
     .icon = kIconCritical,
     .title = kSoftwareUpdateFailed,
     .text = {kProblemWhileUpdating},
     .build = BuildSubSystemFailAgain,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Service},
     .answer = kBackToMaintenanceKept,
     .serial = 113},
    {.operation = "showSoftwareUpdateRestoreFail",
     .level = kBottom,
     .icon = kIconCritical,
     .title = kSoftwareUpdateFailed,
     // Spelled as the translations know it.
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Something went wrong, gahhh!")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The software restore has failed."), kMsgParagraph,
                kTryUpdateAgain},
     .bar = kSupportBar,
     .answer = {kMaintenancePage, false, 3, kMaintenancePage, 0, true, kNoApplication, 0},
     .serial = 114},
    {.operation = "showSoftwareDowngradeWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Software downgrade warning"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You have choosen to downgrade the software.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "All the settings and data are lost."), kMsgParagraph,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you still want to downgrade?")},
     .bar = kCancelGreenConfirm,
     .answer = {kSoftwareSelectionPage, false, 3, 383, 0, false, kNoApplication, 0},
     .serial = 115},
    {.operation = "showSoftwareUpdateNoStorageDeviceWaning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kNoStorageDeviceFound,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please connect an USB storage device.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, kMaintenancePage, 0, true, kNoApplication, 0},
     .serial = 165},
    {.operation = "showTipForProductModeSoftwareUpdating",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Software updating"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Software updating......")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_None},
     .answer = {0, false, 0, 0, 0, false, kNoApplication, 0},
     .serial = 130},

    // Publishing problems, in the busy layout while the channel retries.
    {.operation = "showPublishProblemExportSpecificNotEnoughFreeMemory",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kExportProblem,
     .text = {kNotEnoughMemory, kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Export file to USB storage is not possible."), kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Please connect another USB storage and try to publish again.")},
     .retryTip = kRetryingExport,
     .bar = kCancelProcess,
     .answer = {0, false, 0, 1, 0, false, kNoApplication, PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE},
     .showFormat = Q::MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon,
     .serial = 125},
    {.operation = "showPublishProblemPrintSpecificGenericProblem",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Print problem"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while printing."), kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Print is not possible."), kMsgParagraph, kTryToPublishAgain},
     .retryTip = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Retrying print, please wait..."),
     .bar = kCancelProcess,
     .answer = {0, false, 0, 1, 0, false, kNoApplication, PlatformCore::QZ_DEVICE_LOGICAL_PRINTER},
     .showFormat = Q::MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon,
     .serial = 127},
    {.operation = "showPublishProblemTransferSpecificGenericProblem",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Transfer problem"),
     .retryTip = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Retrying transfer, please wait..."),
     .build = BuildTransferProblem,
     .bar = kCancelProcess,
     .answer = {0, false, 0, 1, 0, false, kNoApplication, 0},
     .showFormat = Q::MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon,
     .serial = 128},
    {.operation = "showPublishProblemConfirmCancelPublishing",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = kCancelPublish,
     .build = BuildConfirmCancelPublishing,
     .bar = kCancelRedConfirm,
     .answer = {0, false, 0, 0, 0, false, kNoApplication, 0},
     .serial = 129},

    // Software, maintenance and file-server messages.
    {.operation = "showCancelBackupMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel backup"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Are you sure you want to cancel backup repair data?")},
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, kMaintenancePage, 0, true, kNoApplication, 0},
     .serial = 137},
    {.operation = "showPublishExportProblemWriteProtected",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kExportProblem,
     .retryTip = kRetryingExport,
     .build = BuildPublishWriteProtected,
     .bar = kCancelProcess,
     .answer = {1, false, 3, 0, 0, false, kNoApplication, PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE},
     .showFormat = Q::MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon,
     .serial = 139},
    {.operation = "showCancelSaveProcessing",
     .level = kTop,
     .icon = kIconWarning,
     .title = kCancelSave,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Canceling, please wait...")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_None,
             .bottomState = Q::State_IN},
     .answer = {1, false, 3, kSupportFilePage, 0, false, kNoApplication, 0},
     .showFormat = Q::MsgScreenShow_CanncelBusyIndicatorScreen,
     .serial = 168},
    {.operation = "showTouchscreenUpdateWarningScreen",
     .level = kBottom,
     .icon = kIconWarning,
     // Spelled as the translations know it.
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Touch screen udpate"),
     .text = {kDoNotRemoveStick, kMsgParagraph, kDoNotDisconnectPower},
     .bottom = {kRestartsDuringUpdate},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     // The cancel key has its own answer; the cancel page is not used.
     .answer = {289, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 167},
    {.operation = "showFileServerExportTestFailedScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Export test failed"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Files cannot be exported.")},
     .bottom = {kCheckFileServerAndRetry},
     .bar = kConfirmOnly,
     .answer = {0, false, 0, 0, 0, false, 0, 0},
     .serial = 207},
    {.operation = "showFileServerVerifyProblemMessageScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .build = BuildFileServerVerifyProblem,
     .bar = kConfirmOnly,
     .answer = {0, false, 3, 0, 0, false, 0, PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE},
     .serial = 220},
    {.operation = "showFileServer_Verification_Problem_MessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Verification problem"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The file server settings cannot be verified.")},
     .bottom = {kCheckFileServerAndRetry},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 206},
    {.operation = "showFileServerNetworkInactive",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Network inactive"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Turn Ethernet ON if you want to save the file server settings and work with the "
                                "service.")},
     .red = kRedBottom,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 221},
    {.operation = "showConfirmCancelPublishMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelPublish,
     .red = kRedBottom,
     .build = BuildConfirmCancelPublish,
     .bar = kCancelRedConfirm,
     .answer = kStay,
     .serial = 210},
    // The production mode's texts stand in two languages, untranslated.
    {.operation = "showProductionSoftwareUpdateWaning",
     .level = kMiddle,
     .icon = kIconWarning,
     .fixed = true,
     .title = "Software upgrade",
     .text = {"是否进行软件升级。\nWhether to perform software upgrade."},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = {1, false, 3, 38, 0, false, kNoApplication, 0},
     .serial = 147},
    {.operation = "showProductionSoftwareUpdateProcessing",
     .level = kMiddle,
     .icon = kIconWarning,
     .fixed = true,
     .title = "Software update",
     .text = {"正在升级中 。。。\n Upgrading..."},
     .build = BuildProductionUpdateProcessing,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_None,
             .bottomState = Q::State_IN},
     .answer = {0, false, 0, 0, 0, false, kNoApplication, 0},
     .showFormat = Q::MsgScreenShow_CanncelBusyIndicatorScreen,
     .serial = 148},
    {.operation = "showProductionSoftwareUpdateWaning#text",
     .level = kMiddle,
     .icon = kIconWarning,
     .fixed = true,
     .title = "Update warning",
     .build = BuildProductionUpdateWarningText,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 149},
    {.operation = "showSoftwareChangedScreen",
     .level = kTop,
     .icon = kIconCritical,
     .titleType = Q::MessageScreenTitleType_DarkBlue,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Software downgrade"),
     .build = BuildSoftwareChanged,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
             .firstEvent = Q::QML_MessageKey_E_Service,
             .firstImage = kSupportImage,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 217},
    {.operation = "showSoftwAreUpdateDataMigrationFail",
     .level = kBottom,
     .icon = kIconCritical,
     .title = kSoftwareUpdateFailed,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A problem occurred while migrating data.")},
     .bottom = {kUpdateFailed, kMsgParagraph, kMustRestore},
     .bar = kSupportRestore,
     .answer = kBackToMaintenanceKept,
     .serial = 230},
    // Our wording; it names the service representative in general terms.
    {.operation = "showSoftwareVersionWarningdScreen",
     .level = kTop,
     .icon = kIconCritical,
     .titleType = Q::MessageScreenTitleType_DarkBlue,
     .fixed = true,
     .title = "软件版本提示",
     .text = {"当前软件版本需要更新，请尽快将软件升级到可用的版本，或联系您的服务代表。<br/>"},
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = {0, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 231},

    // Users, connections and storage.
    {.operation = "showConfirmDeleteUserScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Delete user"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you really want to delete the user?")},
     .red = kRedCenter,
     .build = BuildDeleteUser,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 218, 0, false, kNoApplication, 0},
     .serial = 105},
    {.operation = "showExistingNameMessageScreen",
     .level = kBottom,
     .icon = kIconValueWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Existing name"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please enter a different name.")},
     .build = BuildExistingUserOrGroupName,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 106},
    {.operation = "showUserResetPasswordConfirmMessage",
     .level = kMiddle,
     .icon = kIconConfirmation,
     .title = kPasswordResetChanged,
     .text = {kActiveAfterSaving},
     .build = BuildOneEmptyRow,
     .bar = kConfirmOnly,
     .answer = kToUserBeingAdded,
     .serial = 200},
    {.operation = "showUserResetPasswordOffConfirmMessage",
     .level = kMiddle,
     .icon = kIconConfirmation,
     .title = kPasswordResetChanged,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Password will be inactive after saving.")},
     .build = BuildOneEmptyRow,
     .bar = kConfirmOnly,
     .answer = kToUserBeingAdded,
     .serial = 201},
    {.operation = "showUserPasswordChangedScreen",
     .level = kMiddle,
     .icon = kIconConfirmation,
     .text = {kActiveAfterSaving},
     .build = BuildPasswordChanged,
     .bar = kConfirmOnly,
     .answer = kToUserBeingAdded,
     .serial = 104},
    {.operation = "showBluetoothConnectionRequestScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Bluetooth connection request"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "A device would like to connect with the balance."),
                kMsgParagraph,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Please check the pairing code and start the connection process.")},
     .build = BuildBluetoothRequest,
     .bar = {.bar = Q::QML_MsgActionBarType_E_NoneIconCenter, .bottom = Q::QML_MsgActionBarBottom_Connect},
     .answer = {1, false, 0, 0, 0, false, 0, 0},
     .showFormat = Q::MsgScreenShow_ContentPanelStyle,
     .serial = 150},
    {.operation = "showNoStorageSeviceFoundMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kNoStorageDeviceFound,
     .build = BuildNoStorageDevice,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, kMaintenancePage, 0, true, kNoApplication, 0},
     .serial = 81},
    {.operation = "showPublishExportFileServerProblemMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kExportProblem,
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Check configuration and connection state of the file server.")},
     .build = BuildFileServerProblem,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 215},
    {.operation = "showStorageOrFolderWriteProtectedMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .build = BuildStorageWriteProtected,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 0, 0, false, kNoApplication, 0},
     .serial = 88},
    // The builder picks the key and the layout by the storage.
    {.operation = "showPublishProblemExportSpecificGenericProblem",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kExportProblem,
     .build = BuildExportGenericProblem,
     .bar = {.top = Q::QML_MsgActionBarTop_E_NoAction, .bar = Q::QML_MsgActionBarType_E_NoneIconCenter},
     .answer = {0, false, 0, 0, 0, false, kNoApplication, 0},
     .serial = 126},

    // Passwords, user names and time synchronisation.
    {.operation = "showWrongUserPasswordScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Wrong password"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please enter a correct password.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 232, 0, false, kNoApplication, 0},
     .serial = 102},
    {.operation = "showUserPasswordsMismatchScreen",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = kPasswordsDontMatch,
     .text = {kPasswordsDontMatchText},
     .build = BuildPasswordsMismatch,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 103},
    // The rejected name is not shown.
    {.operation = "showUserNotAllowedNameMessageScreen",
     .level = kBottom,
     .icon = kIconValueWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Not allowed name"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "\"Service\" and \"System\" are not allowed as user name.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please enter a different name.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 107},
    {.operation = "showTimeSynchronizationMessageScreen",
     .level = kBottom,
     .icon = kIconLanguageTime,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Time synchronization"),
     .text = {kFunctionNotAvailable, kMsgParagraphBlank,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Turn Ethernet ON if you want to work with the function.")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Back,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_GreenConfirm},
     .answer = kStay,
     .serial = 132},

    // Results, series and identifications.
    {.operation = "showDeleteResultItemButtonWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Delete last result"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Are you sure you want to delete the last added result from the list?")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_ConfirmDeleteResult},
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 118},
    {.operation = "showWeighingWithIDstopButtonWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Stop series"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you really want to stop the current series?")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Notice: Your added results will be lost.")},
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 18, false, 0, 0},
     .serial = 119},
    {.operation = "showIDoverviewResetbuttonConfirm",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Reset counter"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Do you really want to reset the identification counter to default?"),
              kMsgLineOpen,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The counter value as defined in the application settings will be applied.")},
     .bar = kCancelRedConfirm,
     .answer = {90, false, 3, 1, 0, false, 0, 0},
     .serial = 120},
    {.operation = "showWeighingWithIDOutOfRangeConfirm",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Value out of acceptance range"),
     .build = BuildOutOfAcceptanceRange,
     .bar = kConfirmOnly,
     .answer = {1, false, 0, 1, 15, false, 0, 0},
     .serial = 121},
    {.operation = "showWeighingStoragelimitreachedWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Storage limit reached"),
     .build = BuildStorageLimitReached,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 122},
    {.operation = "showIDvalueAlreadyExistWarningScreen",
     .level = kBottom,
     .icon = kIconValueWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Existing value"),
     .build = BuildExistingValue,
     .bar = kConfirmOnly,
     .answer = {0, false, 0, 89, 17, false, 0, 0},
     .serial = 131},

    // The level centre adjustment.
    {.operation = "showLevelingAdjustmentCannotStartWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Adjustment cannot start"),
     .build = BuildLevelingCannotStart,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 117},
    // Nothing raises it at present.
    {.operation = "showLevelingAdjustmentProliminaryInformation",
     .level = kBottom,
     .icon = kIconLevelling,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Level center adjustment"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The level indicator center adjustment sets the exact center position of the level "
                                "bubble and corrects any possible shifts."),
              kMsgParagraph, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Follow the instructions carefully."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Note: Run the adjustment only when the leveling aid does not function correctly.")},
     .build = BuildLevelingPreliminary,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Back,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Start},
     .answer = {kMaintenancePage, false, 2, 0, 16, false, 54, 0},
     .serial = 123},
    {.operation = "showLevelingAdjustmentConfirmCancelAdjustment",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Cancel level center adjustment"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Are you sure you want to cancel the level center adjustment?"),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The leveling sensor will be reset to its previous state.")},
     .build = BuildLevelingConfirmCancel,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_ConfirmDiscard},
     .answer = {1, false, 2, 0, 16, false, 54, 0},
     .serial = 124},

    // Weighing applications. The cancel confirmations set the bottom text red, though they
    // have none.
    {.operation = "showConfirmCancelDensityMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelMeasurement,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you really want to cancel the density measurement?")},
     .red = kRedBottom,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_ConfirmCancelDensity},
     .answer = kStay,
     .serial = 138},
    {.operation = "showConfirmCancelFillUpMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelMeasurement,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Do you really want to cancel the fill up measurement?")},
     .red = kRedBottom,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_ConfirmCancelFillUp},
     .answer = {1, false, 3, 1, 0, false, 3, 0},
     .serial = 143},
    {.operation = "showConfirmCancelDynamicMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kCancelMeasurement,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Do you really want to cancel the dynamic weighing measurement?")},
     .red = kRedBottom,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_ConfirmCancelDynamic},
     .answer = kStay,
     .serial = 151},
    {.operation = "showCancelDynamicMessageScreen_By_Overload_Underload",
     .level = kBottom,
     .icon = kIconCritical,
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The dynamic weighing measurement has been canceled.")},
     .build = BuildDynamicOverloadUnderload,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 152},
    {.operation = "showApprovedBalanceWeighUnderZeroScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Negative weight"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Negative weight values cannot be published or added to the results."),
              kMsgLine},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 144},
    {.operation = "showBackWeighingStopMeasurementWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Stop measurement"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "Do you really want to stop the current back-weighing measurement?")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Notice: Your collected values will be lost.")},
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 1, 18, false, 26, 0},
     .serial = 155},
    {.operation = "showBackWeighingCompleteMeasurementWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Complete measurement"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The difference has not been calculated yet.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Do you really want to complete the current back-weighing measurement?")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_GreenComplete},
     .answer = {1, false, 3, 1, 19, false, 26, 0},
     .serial = 156},
    {.operation = "showDifferentialWeighingSamplesCompletedScreen",
     .level = kBottom,
     .icon = kIconConfirmation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Samples completed"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Check the results and complete differential weighing.<br></br><br></br>If needed, "
                                  "add additional samples or back-weighings to selected samples and proceed with the "
                                  "weighing sequence.")},
     .build = BuildSamplesCompleted,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 9, 0},
     .serial = 218},
    {.operation = "showDifferentialWeighingCompleteMeasurementWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Complete differential weighing"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Do you really want to complete the current differential weighing "
                                  "measurement?<br></br><br></br>Before completing:<br></br>Check the results. If "
                                  "needed, add additional samples or back-weighings to selected samples and proceed "
                                  "with the weighing sequence.")},
     .build = BuildCompleteDifferential,
     .bar = kCancelGreenConfirm,
     .answer = {1, false, 3, 1, 19, false, 9, 0},
     .serial = 219},
    {.operation = "showDifferentialWeighingSpillFailedScreen",
     .level = kBottom,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Spill correction failed"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unstable weight.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The initial weight could not be corrected.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 9, 0},
     .serial = 222},
    // The builder chooses the centre button by the count.
    {.operation = "showDifferentialWeighingSampleCompletedScreen",
     .level = kBottom,
     .icon = kIconConfirmation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Sample completed"),
     .build = BuildSampleCompleted,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 9, 0},
     .serial = 224},
    {.operation = "showAutomaticZeroActiveMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Automatic zero active"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The function \"Automatic zero\" is currently active.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "If you want to use the function \"Spill correction\" and proceed, the function "
                                  "\"Automatic zero\" will be deactivated automatically.")},
     .bar = kCancelGreenConfirm,
     .answer = kStay,
     .serial = 212},
    {.operation = "showSpillCorrectionActiveMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Spill correction active"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The function \"Spill correction\" is currently active.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "If you want to use the function \"Automatic zero\" and proceed, the function "
                                  "\"Spill correction\" will be deactivated automatically.")},
     .bar = kCancelGreenConfirm,
     .answer = kStay,
     .serial = 213},
    {.operation = "showDeactiveMeasurementSeriesWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Measurement series active"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The function \"Measurement series\" is currently active."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "If you want to use the capture mode \"Continuous\" and proceed, the function "
                                "\"Measurement series\" will be deactivated.")},
     .bar = kCancelConfirm,
     .answer = {1, false, 3, 0, 0, true, kNoApplication, 0},
     .serial = 227},
    {.operation = "showDeactiveIntervalPublishWarning",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Continuous mode selected"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The weight capture mode \"Continuous\" is currently selected."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "If you want to use the function \"Measurement series\" and proceed, the weight "
                                "capture mode will be set to \"Stable\".")},
     .bar = kCancelConfirm,
     .answer = {1, false, 3, 0, 0, true, kNoApplication, 0},
     .serial = 228},

    // Connections, access and editing.
    // Every word but the serial stays 0: only the serial's own answer acts.
    {.operation = "showBluetoothConnectionFailedScreen",
     .level = kMiddle,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Connection failed"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Pairing / connecting with the device is not possible.")},
     .bar = kConfirmOnly,
     .answer = {0, false, 0, 0, 0, false, 0, 0},
     .serial = 157},
    {.operation = "showSluvorTestMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Sluvor test"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The sluvor test is ongoing ..."), kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please restart balance when sluvor test finish !!!")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 160},
    {.operation = "showEulaReminderMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "License agreement (EULA)"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "You have to accept the Quorbel-Pralde End User License Agreement (EULA) for software "
                                "to use the balance.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 161},
    // The two refusals set the middle level's layout too.
    {.operation = "showPiveConnectionFailByOngoingWorkMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "PIVE connection not possible"),
     .text = {kCompleteOngoingWork},
     .build = BuildMiddleLayoutToo,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 169},
    {.operation = "showEnterServiceModeFailedByOngoingWorkMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Activation not possible"),
     .text = {kCompleteOngoingWork},
     .build = BuildMiddleLayoutToo,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 170},
    {.operation = "showUserResetPasswordMismatchConfirmPassword",
     .level = kMiddle,
     .icon = kIconWarning,
     .title = kPasswordsDontMatch,
     .text = {kPasswordsDontMatchText},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 460, 0, false, kNoApplication, 0},
     .serial = 202},
    {.operation = "showConfirmDiscardIDPromptMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kDiscardChanges,
     .text = {kDiscardYourChanges},
     .bottom = {kChangesLost},
     .red = kRedBottom,
     .bar = kCancelConfirmDiscard,
     .answer = kStay,
     .serial = 204},
    {.operation = "showConfirmDiscardToHomeMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kDiscardChanges,
     .text = {kDiscardYourChanges},
     .bottom = {kChangesLost},
     .red = kRedBottom,
     .bar = kCancelConfirmDiscard,
     .answer = kStay,
     .serial = 205},
    {.operation = "showAssignedGroupModificationInfo",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Assigned group modification"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "You're currently logged in and have modified your assigned group."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "After saving the user settings, you will be logged out automatically."),
              kMsgParagraph, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The changes will be applied after login.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 0, 0, true, kNoApplication, 0},
     .serial = 229},

    // Discard and settings changes.
    {.operation = "showConfirmDiscardMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kDiscardChanges,
     .text = {kDiscardYourChanges},
     .bottom = {kChangesLost},
     .red = kRedBottom,
     .build = BuildConfirmDiscard,
     .bar = kCancelConfirmDiscard,
     .answer = kStay,
     .serial = 2},
    {.operation = "showFailureHandlingMgmtOffMessageScreen",
     .level = kBottom,
     .icon = kIconManagement,
     .titleType = Q::MessageScreenTitleType_BrightBlue,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Error management"),
     .text = {kFunctionNotAvailable, kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The function enables user with the access right \"Configure tests\" to define a "
                                "number of allowed test failures before the balance is blocked automatically."),
              kMsgParagraph, kTurnUserManagementOn},
     .bar = kBackConfirm,
     .answer = {1, false, 3, 1, 0, false, 29, 0},
     .serial = 4},
    // Only the top Back key answers.
    {.operation = "showNotImplementedFeatureMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Not Implemented feature"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "This feature has not implemented yet! It will be implemented later.")},
     .bar = {.top = Q::QML_MsgActionBarTop_E_Back,
             .bar = Q::QML_MsgActionBarType_E_NoAction,
             .bottom = Q::QML_MsgActionBarBottom_Confirm},
     .answer = kStay,
     .serial = 10},
    {.operation = "showUserManagementInactiveSettingMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Deactivate user management"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You will be logged out automatically."), kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The \"block balance\" function will not be available anymore.")},
     .bottom = {kAppliedAfterSavingGeneral},
     .bar = kCancelConfirm,
     .answer = {289, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 28},
    // One source text, with the markup as it stands in it.
    {.operation = "showCommunicationBlockedSettingMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Block communication"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "All interfaces will be blocked and any connected device, service or external system "
                                "will not be available for usage anymore.<br></ br><br></ br>All settings and "
                                "functions related to balance communications will be hidden.")},
     .bottom = {kAppliedAfterSavingGeneral},
     .bar = kCancelConfirm,
     .answer = {288, false, 3, 1, 0, false, kNoApplication, 0},
     .serial = 29},
    {.operation = "showUserManagementActiveSettingMessageScreen",
     .level = kBottom,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "User management active"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "You are now logged in as user \"Administrator\" and have access to all systems "
                                "area.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "The user management settings are available in the menu area. It is recommended to "
                                  "define a password for the \"Administrator\" user.")},
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, true, kNoApplication, 0},
     .serial = 30},
    {.operation = "showCalibrationExpiredNotAvailiableScreen",
     .level = kBottom,
     .icon = kIconQuality,
     .titleType = Q::MessageScreenTitleType_BrightBlue,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Calibration expired"),
     .text = {kFunctionNotAvailable, kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "The function will block the balance as soon as the balance calibration certificate "
                                "is expired.")},
     .bottom = {kTurnUserManagementOn},
     .bar = kBackConfirm,
     .answer = kStay,
     .serial = 49},

    // Devices, interfaces and services.
    {.operation = "showDeleteDeviceMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Delete device"),
     .build = BuildDeleteDevice,
     .bar = kCancelRedConfirm,
     .answer = {1, false, 3, 172, 0, true, kNoApplication, 0},
     .serial = 64},
    {.operation = "showPossibleDeviceDamageMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Possible device damage"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                "If you select \"Second display\", first make sure that no other device is connected "
                                "to the RS232 interface."),
              kMsgParagraph,
              QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Other devices could be damaged because of the voltage.")},
     .bar = kCancelConfirm,
     .answer = {1, false, 3, 181, 0, false, kNoApplication, 0},
     .serial = 68},
    {.operation = "showPrintoutFailedMessageScreen",
     .level = kBottom,
     .icon = kIconCritical,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Printout test failed"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The test page cannot be printed."), kMsgParagraph,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "Please check configuration and connection state of the printer and try again.")},
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 69},
    {.operation = "showInterfaceInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kInterfaceInUse,
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "is currently used by the following devices/services.")},
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "If you turn the interface OFF and save the changes the devices will be removed from "
                                  "the list and the services will be deactivated automatically.")},
     .build = BuildInterfaceInUse,
     .bar = kCancelConfirm,
     .answer = {0, false, 3, 172, 0, false, kNoApplication, 0},
     .serial = 70},
    {.operation = "showServiceInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Service in use"),
     .build = BuildServiceInUse,
     .bar = kCancelConfirm,
     .answer = {1, false, 3, 0, 0, false, kNoApplication, 0},
     .serial = 72},
    {.operation = "showPortInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Port in use"),
     .build = BuildPortInUse,
     .bar = kCancelConfirm,
     .answer = kStay,
     .serial = 73},
    {.operation = "showRS232DeviceInterfaceInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kInterfaceInUse,
     .build = BuildRs232DeviceInterfaceInUse,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 74},
    {.operation = "showRS232ServiceInterfaceInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kInterfaceInUse,
     .build = BuildRs232ServiceInterfaceInUse,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 75},
    {.operation = "showUSBServiceInterfaceInUseMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kInterfaceInUse,
     .build = BuildUsbServiceInterfaceInUse,
     .bar = kConfirmOnly,
     .answer = kStay,
     .serial = 76},

    // Values, zero and tare ranges.
    {.operation = "showValueOutOfRangeMessageScreen",
     .level = kBottom,
     .icon = kIconValueWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Value out of range"),
     .text = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The value is out of range and cannot be accepted."),
              kMsgParagraph, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Valid range:"), kMsgBlank},
     .build = BuildValueOutOfRange,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 77},
    {.operation = "showWeightOutOfInitZeroMessageScreen",
     .level = kBottom,
     .icon = kIconValueWarning,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weight out of initial zero range"),
     .build = BuildOutOfInitialZero,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 79},
    {.operation = "showWeightOutOfZeroTareMessageScreen",
     .level = kBottom,
     .icon = kIconValueWarning,
     .build = BuildOutOfZeroOrTare,
     .bar = kConfirmOnly,
     .answer = {1, false, 3, 1, 0, false, 0, 0},
     .serial = 80},

    // Devices and the password-reset request.
    {.operation = "showAlreadyDeviceMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kDeviceAlreadyConfigured,
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "A device of same type is already configured and ready to use."),
                kMsgParagraph,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "If you want to use the new device please proceed with the configuration."),
                kMsgParagraph,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "The new device will be ready to use after saving. The existing device will be "
                                  "replaced automatically.")},
     .build = BuildAlreadyDevice,
     .bar = kCancelConfirm,
     .answer = {1, false, 3, 0, 0, true, kNoApplication, 0},
     .showFormat = Q::MsgScreenShow_TwoColumnsWithoutTopLine_Bottom,
     .serial = 65},
    {.operation = "showPlugAlreadyDeviceMessageScreen",
     .level = kBottom,
     .icon = kIconWarning,
     .title = kDeviceAlreadyConfigured,
     .build = BuildPlugAlreadyDevice,
     .bar = kConfirmOnly,
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_TwoColumnsWithoutTopLine_Bottom,
     .serial = 66},
    {.operation = "showDeviceNotRecognizedMessageScreen",
     .level = kMiddle,
     .icon = kIconInformation,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Device not recognized"),
     .bottom = {QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                  "The format of the connected device is not supported. The device cannot be used.")},
     .build = BuildDeviceNotRecognized,
     .bar = kConfirmOnly,
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_TwoColumnsWithoutTopLine_Bottom,
     .serial = 67},
    {.operation = "showResetPasswordServiceCodeMessageScreen",
     .level = kBottom,
     .icon = kIconReset,
     .titleType = Q::MessageScreenTitleType_BrightBlue,
     .title = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Request reset password"),
     .bottom = {kGiveCodeToService, kMsgParagraphShort,
                QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "You will receive a temporary password."),
                kMsgParagraphShort},
     .build = BuildPasswordResetRequest,
     .bar = {.top = Q::QML_MsgActionBarTop_E_Cancel,
             .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
             .bottom = Q::QML_MsgActionBarBottom_Service},
     .answer = kStay,
     .showFormat = Q::MsgScreenShow_LabelValueList,
     .serial = 48},
};

}  // namespace

// The one way from a source text to the shown text. If there is no translation, Qt returns the
// source itself, so a missing entry appears in English and is not an error. The context has to be
// the one given in the QT_TRANSLATE_NOOP macros, otherwise the lookup does not find the entries
// collected there.
QString MessageTr(const char* source) { return QCoreApplication::translate(kMessageContext, source); }

// The form for texts with %n. The count selects the plural form and is put in place of %n. The
// null pointer is the disambiguation, which these texts do not use; it has to be there because the
// count comes after it.
QString MessageTr(const char* source, int count) {
  return QCoreApplication::translate(kMessageContext, source, nullptr, count);
}

// A view of the whole table, for callers that go through all rows. The table lives as long as the
// program, so the view may be kept.
std::span<const MessageRow> MessageCatalogue() { return kRows; }

// Finds the row of an operation by its exact name, with case and suffixes such as #text included.
// An unknown name gives null, which the caller has to check. The pointer leads into the static
// table and stays valid.
const MessageRow* FindMessageRow(std::string_view operation) {
  // The index is built once, at the first call, and C++ guarantees that this happens only once
  // even with several threads. It is never deleted on purpose, so it can still be used while other
  // static objects are being destroyed at the end of the program.
  static const auto* const index = [] {
    auto* made = new std::unordered_map<std::string_view, const MessageRow*>;
    // The keys are views of the names in the table and copy nothing. emplace does not overwrite,
    // so of two rows with the same operation only the first could be found.
    for (const MessageRow& row : kRows) made->emplace(row.operation, &row);
    return made;
  }();
  const auto found = index->find(operation);
  return found != index->end() ? found->second : nullptr;
}

// Makes the fixed part of a message and does not call the builder; that is the next step for the
// caller, with this content. Texts are translated now, so the language in force at this moment
// counts.
MessageContent MessageRowContent(const MessageRow& row) {
  MessageContent content;
  content.level = row.level;
  content.icon = row.icon;
  content.titleType = row.titleType;
  // Rows without a title leave it empty for the builder. Fixed rows are taken as UTF-8 without a
  // lookup, because they carry their wording in the languages they are meant for.
  if (row.title != nullptr) content.title = row.fixed ? QString::fromUtf8(row.title) : MessageTr(row.title);
  content.text = Pieces(row.text, !row.fixed);
  content.bottom = Pieces(row.bottom, !row.fixed);
  // The tip is always translated, even in a fixed row. Rows without one leave it empty, and
  // BuildExportGenericProblem sets it later if the export is being retried.
  if (row.retryTip != nullptr) content.retryTip = MessageTr(row.retryTip);
  // The three marks are bits of one value, so a row can colour several parts. They only set the
  // starting colours.
  content.topRed = (row.red & kRedTop) != 0;
  content.centerRed = (row.red & kRedCenter) != 0;
  content.bottomRed = (row.red & kRedBottom) != 0;
  // A row that leaves the top key out gets it from its builder, which overwrites this default. The
  // states of the centre icons have no counterpart here and are set by the builders that need
  // them.
  content.bar.topType = row.bar.top;
  content.bar.barType = row.bar.bar;
  content.bar.centerFirstButtonEvent = row.bar.firstEvent;
  content.bar.centerSecondButtonEvent = row.bar.secondEvent;
  content.bar.bottomType = row.bar.bottom;
  content.bar.bottomIconState = row.bar.bottomState;
  // Image is only asked for names that exist, since a row without a centre key has a null pointer
  // here. The path of such a key stays empty.
  if (row.bar.firstImage != nullptr) content.bar.centerIcon1Source = Image(row.bar.firstImage);
  if (row.bar.secondImage != nullptr) content.bar.centerIcon2Source = Image(row.bar.secondImage);
  // Filled by position, so the order must follow the struct. The serial does not belong to the
  // row's answer but is added as the last value, because the presenter identifies the message by
  // it when a key is pressed.
  content.info =
      MsgScreenActionInfo_ST{row.answer.cancelPage,      row.answer.cancelPageKeep,     row.answer.confirmAction,
                             row.answer.confirmPage,     row.answer.confirmParam,       row.answer.confirmPageKeep,
                             row.answer.applicationType, row.answer.publishLogicalType, row.serial};
  // The layout has to fit what the builder supplies: rows with columns and borders, lists of
  // labels or the busy sign each name their own. A builder may still replace it.
  content.showFormat = row.showFormat;
  return content;
}

// --- the name tables -----------------------------------------------------------------------------

namespace {

// One entry of the small tables below, a number and an untranslated name. The numbers are compared
// as plain values, so one type serves applications and processes.
struct Name {
  uint32_t value;
  const char* name;
};

// Searches from the start and translates the first match. The last parameter decides what an
// unknown number gives: a fallback text, which is translated too, or with a null pointer an empty
// string that the caller can recognise.
QString NameOf(std::span<const Name> table, uint32_t value, const char* other) {
  for (const Name& row : table) {
    if (row.value == value) return MessageTr(row.name);
  }
  return other != nullptr ? MessageTr(other) : QString();
}

}  // namespace

// Knows the three routine tests and the internal adjustment; any other type gets the fallback
// text. The result is inserted into sentences such as the one on a failed test, so it must never
// be empty.
QString SCR_MessagePresenter_C::getTestAndAdjustmentName(BalanceBusiness::APP_ApplicationType_E type) {
  static constexpr Name kNames[] = {
      {29, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Sensitivity test")},
      {30, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Repeatability test")},
      {31, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Eccentricity test")},
      {41, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Internal adjustment")},
  };
  // Spelled as the translations know it.
  return NameOf(kNames, type, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "unkown test or adjustment"));
}

// Here an unknown type gives an empty string instead of a fallback, because no other name is
// passed to NameOf. The names are the same source texts as in the table above where both list a
// type, so they are translated alike.
QString SCR_MessagePresenter_C::getApplicationName(BalanceBusiness::APP_ApplicationType_E type) {
  static constexpr Name kNames[] = {
      {0, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Weighing")},
      {1, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Counting")},
      {3, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Formulation")},
      {4, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Dynamic")},
      {7, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Density")},
      {9, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Differential weighing")},
      {11, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Check weighing")},
      {19, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Totaling")},
      {26, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Back weighing")},
      {29, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Sensitivity test")},
      {30, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Repeatability test")},
      {31, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Eccentricity test")},
      {40, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "External adjustment")},
      {41, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Internal adjustment")},
  };
  return NameOf(kNames, type, nullptr);
}

// Used in the middle of sentences about a running process, in the message on power saving and in
// the one on the adjustment after levelling. The numbers are process types, not application types:
// 13 is the sensitivity test here, while its application number is 29.
QString SCR_MessagePresenter_C::getOnGoingProcessName(BalanceInterface::OngoingProcessType_E process) {
  // Capitals as in the process names' own translations ("Internal Adjustment").
  static constexpr Name kNames[] = {
      {1, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "External Adjustment")},
      {2, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Internal Adjustment")},
      {9, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Capture weight")},
      {10, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Zeroing")},
      {11, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Initial zero")},
      {12, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Taring")},
      {13, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Sensitivity test")},
      {14, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Repeatability test")},
      {15, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Eccentricity test")},
      {16, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Service Adjustment")},
  };
  // Spelled as the translations know it; no process (0) and kinds without a name too.
  return NameOf(kNames, process, QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Unkown process"));
}

}  // namespace HMI
