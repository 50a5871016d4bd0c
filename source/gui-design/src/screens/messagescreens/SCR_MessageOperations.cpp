// The catalogue operations of the message presenter: each hands its arguments to the
// row of its name (SCR_MessageCatalogue.cpp), which the runner here writes into its level
// of "NotifyScreenData" in the steps every message follows, and shows.

#include <QMetaType>
#include <QVariantMap>
#include <string>

#include "balance/system/core/SYS_CallRecorder.h"
#include "screens/messagescreens/SCR_MessageCatalogue.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

// Raises operator messages by packing typed arguments into a QVariantList and passing it, with a
// name string, to showCatalogueMessage. That runner records the call, looks the name up, lets the
// row's build function work with a MessageContent, writes the result into one message level and
// calls show. The compiler checks neither the name nor the argument positions, so an operation,
// its string and whatever reads its list have to change together. Helpers in the unnamed
// namespaces reduce enums, dates, clocks and weight lists to types that a QVariant carries. Two
// setters beside the operations store state in the presenter and show nothing.
constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_MessageOperations.cpp";

// The profile tabs of the weighing-profile calibration page.
constexpr unsigned char kFirstProfileTab = 21;
// Both bounds belong to the range, so setCurrentWeighingProfileIndex accepts exactly 21, 22 and
// 23.
constexpr unsigned char kLastProfileTab = 23;

// "SCR_MessagePresenter_C::<operation> <numbers ...>", the numbers (flags as 0 or 1) of
// the arguments in their order; texts, lists and 64-bit masks are left out.
void RecordRaised(std::string_view operation, const QVariantList& arguments) {
  // Leaving here when no recorder is set spares the string building below; the message itself is
  // not affected, because the caller goes on either way.
  if (!BalanceBusiness::SYS_CallRecorder::IsSet()) return;
  // A second row of an overloaded operation carries "#" and a tag after its name.
  std::string call = "SCR_MessagePresenter_C::" + std::string(operation.substr(0, operation.find('#')));
  // Without a "#" in the name, find returns npos and substr keeps the whole name. The loop then
  // appends in list order, so the recorded numbers follow the argument positions with the skipped
  // types simply missing and no placeholder left for them.
  for (const QVariant& argument : arguments) {
    // The stored type decides what is recorded, not the value. An argument that is to appear in
    // the record has to enter the list as bool, int or uint, which is what the casts in the
    // operations below arrange.
    switch (argument.typeId()) {
      case QMetaType::Bool:
        // Booleans need their own case because QVariant turns them into the words "true" and
        // "false" rather than digits.
        call += argument.toBool() ? " 1" : " 0";
        break;
      case QMetaType::Int:
      case QMetaType::UInt:
        // Signed values keep their sign, so an int argument of -1 is recorded as " -1".
        call += " " + argument.toString().toStdString();
        break;
      default:
        break;
    }
  }
  // An operation with no recordable argument is recorded as its bare name, for example one whose
  // single argument is a text.
  BalanceBusiness::SYS_CallRecorder::Record(call);
}

// Writes the properties of one stage into the notification data. showCatalogueMessage calls it
// three times with the same content and a different stage, which places a property before, between
// or after the fixed setters.
void WriteProperties(const MessageContent& content, MessageStage stage) {
  // Entries of one stage are written in the order they have in content.properties, so of two
  // entries for the same level and name the later one is written last.
  for (const MessageProperty& property : content.properties) {
    // A property level of 0 or above addresses that level directly, while a negative one stands
    // for the level of the message itself. A row can therefore touch a second level while its own
    // message goes to content.level.
    if (property.stage == stage)
      (void)SCR_NotificationDataHandler_C::Instance()->setLevelProperty(
          property.level >= 0 ? property.level : content.level, property.name, property.value);
  }
}

// Casting to uint before the QVariant is made gives the element the type UInt, so the error code
// is recorded as a plain number and can be read back with toUInt.
QVariant Code(BalanceBusiness::SYS_GeneralErrorCode_E code) { return static_cast<uint>(code); }

}  // namespace

// Runs one message from name and arguments to the visible screen. It has three early exits, for an
// unknown name, a build function that returns false and a level outside the valid range, and they
// come before the first property write in this function. A message that is turned down there
// leaves the level's title, texts and action bar as this function found them.
void SCR_MessagePresenter_C::showCatalogueMessage(std::string_view operation, const QVariantList& arguments) {
  // Recording comes before the lookup, so the record tells which operations were called, not which
  // were shown. A call that ends in one of the early returns below is still in it.
  RecordRaised(operation, arguments);
  // The lookup gets the full name including a "#" tag, whereas the record drops the tag. That is
  // how two overloads reach different rows and still share one recorded name.
  const MessageRow* row = FindMessageRow(operation);
  if (row == nullptr) {
    // A name without a row ends here with a debug message and nothing on screen. A mistyped string
    // in an operation compiles and shows up only in this way, at run time.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "message %s is not in the catalogue",
                                 std::string(operation).c_str());
    // Returning is required, since the row is dereferenced in the next step.
    return;
  }
  // The row's content is the starting point held in a local object. A row without a build function
  // is shown with exactly this content.
  MessageContent content = MessageRowContent(*row);
  // The null test comes first, so a row without a build function skips the call. A build function
  // that returns false drops the message without a debug line. It also receives the presenter
  // itself, so it can call the presenter's public methods while it works.
  if (row->build != nullptr && !row->build(*this, arguments, content)) return;
  // The level is tested after build has run, so the value tested is the one the setters below are
  // going to use. Every setter that takes a level relies on this test.
  if (!IsLevel(content.level)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "message %s has no level %d",
                                 row->operation, content.level);
    // Leaving before the first setter means that no half-written level is left behind by an
    // invalid level number.
    return;
  }
  // Fixed once here, so the setters, the last property and show all address the same level.
  const MsgScreenLevel_E level = content.level;
  // The order from here to show matters: where two steps write the same property of a level, the
  // later one has the last word. Properties of this stage can thus be overridden by every setter
  // that follows.
  WriteProperties(content, MessageStage::BeforeIcon);
  setTitleTopIcon(content.icon, level);
  // The title, the centre text with its two columns and the bottom text go in together in one
  // call, and the colours for top, centre and bottom follow separately below.
  setContentText(content.title, content.text, content.column1, content.column2, content.bottom, level);
  // The tip is optional. Without a value the setter is not called at all, so nothing is reset
  // here. It is also the one setter in this sequence that gets no level.
  if (content.retryTip) setRetryPublishTip(*content.retryTip);
  setContentTextColor(content.topRed, content.centerRed, content.bottomRed, level);
  // A title type of 0 means that the row makes no choice, and setTitleType is skipped. Passing 0
  // on purpose is therefore not possible through a row.
  if (content.titleType != 0) setTitleType(content.titleType, level);
  // This stage lies after the texts, colours and title type but before the action bar, for
  // properties that have to be in place when setActionBarInfo runs.
  WriteProperties(content, MessageStage::BeforeBar);
  setActionBarInfo(content.bar, content.info, level);
  // Properties of this stage follow setActionBarInfo, so they can replace something that call has
  // written. The format type is written after them, which means content.showFormat also comes
  // after an entry named "MessageShowFormatType" for this level.
  WriteProperties(content, MessageStage::AfterBar);
  (void)SCR_NotificationDataHandler_C::Instance()->setLevelProperty(level, "MessageShowFormatType", content.showFormat);
  // The level becomes visible as the last step, after its data is complete. Moving show further up
  // would let the screen appear with contents of an earlier message.
  show(level);
}

// Stores the three numbers of one system error together, replacing the previous ones, so that
// code, source and event belong to the same error. Nothing is shown or recorded here. The code
// comes first in this parameter list but last in showSystemErrorInterruptScreen.
void SCR_MessagePresenter_C::keepSystemError(BalanceBusiness::SYS_GeneralErrorCode_E code, unsigned source,
                                             unsigned event) {
  m_systemErrorCode = code;
  m_systemErrorSource = source;
  m_systemErrorEvent = event;
}

// Remembers the profile tab as its raw number, not as an offset from the first tab.
void SCR_MessagePresenter_C::setCurrentWeighingProfileIndex(unsigned char index) {
  // A number outside the range is ignored without a message and the previous index stays. After
  // 22, a call with 24 or 0 leaves 22 in place.
  if (index >= kFirstProfileTab && index <= kLastProfileTab) m_weighingProfileIndex = index;
}

// --- general and system errors -----------------------------------------------------------------

void SCR_MessagePresenter_C::showGeneralErrorScreen(BalanceBusiness::SYS_GeneralErrorCode_E code,
                                                    ReminderActionTopType_E type, bool critical) {
  // The enum type goes in without a cast and reaches the list through its implicit conversion to
  // an integer, so it is recorded as a number. The list holds the code at position 0, the type at
  // 1 and the critical flag at 2.
  showCatalogueMessage("showGeneralErrorScreen", {Code(code), type, critical});
}

// Takes the same three arguments in the same order as showGeneralErrorScreen; the name string
// alone separates the two messages. A changed argument order in one of them would not be noticed
// by the compiler.
void SCR_MessagePresenter_C::showRestartErrorScreen(BalanceBusiness::SYS_GeneralErrorCode_E code,
                                                    ReminderActionTopType_E type, bool critical) {
  showCatalogueMessage("showRestartErrorScreen", {Code(code), type, critical});
}

void SCR_MessagePresenter_C::showSystemErrorCodeDetailScreen(BalanceBusiness::SYS_GeneralErrorCode_E code) {
  showCatalogueMessage("showSystemErrorCodeDetailScreen", {Code(code)});
}

void SCR_MessagePresenter_C::showSystemErrorCommonDetailScreen(unsigned source, unsigned event) {
  // Two numbers in braces become two elements here, not a count and a fill value, because
  // QVariantList prefers its initializer-list constructor. Source 3 and event 7 give a list of two
  // and the recorded ending " 3 7".
  showCatalogueMessage("showSystemErrorCommonDetailScreen", {source, event});
}

void SCR_MessagePresenter_C::showSystemErrorInterruptScreen(unsigned source, unsigned event,
                                                            BalanceBusiness::SYS_GeneralErrorCode_E code) {
  // Source and event keep the positions 0 and 1 that they have in
  // showSystemErrorCommonDetailScreen, and the code is added at position 2.
  showCatalogueMessage("showSystemErrorInterruptScreen", {source, event, Code(code)});
}

// --- levelling and power saving ---------------------------------------------------------------

void SCR_MessagePresenter_C::showLevelNotificationInfoMessageScreen(ReminderActionTopType_E type) {
  // The info, warning and error variants of the levelling message have the same signature and pass
  // the same single argument. The severity is carried by the row name, not by an argument.
  showCatalogueMessage("showLevelNotificationInfoMessageScreen", {type});
}

void SCR_MessagePresenter_C::showLevelNotificationWarningMessageScreen(ReminderActionTopType_E type) {
  showCatalogueMessage("showLevelNotificationWarningMessageScreen", {type});
}

void SCR_MessagePresenter_C::showLevelNotificationErrorMessageScreen(ReminderActionTopType_E type) {
  showCatalogueMessage("showLevelNotificationErrorMessageScreen", {type});
}

void SCR_MessagePresenter_C::showPowerSavingModeForbideByUnsaveDataScreen() {
  // An empty pair of braces gives an empty argument list. A build function for such a row has
  // nothing to read from it, and the record shows the bare name.
  showCatalogueMessage("showPowerSavingModeForbideByUnsaveDataScreen", {});
}

void SCR_MessagePresenter_C::showPowerSavingModeForbideByOngoingProcessScreen(
    BalanceInterface::OngoingProcessType_E process) {
  // The explicit cast makes the process a UInt element. showTestOngoingMessageScreen passes the
  // same enum in the same form, so both rows can read position 0 alike.
  showCatalogueMessage("showPowerSavingModeForbideByOngoingProcessScreen", {static_cast<uint>(process)});
}

void SCR_MessagePresenter_C::showCheckStartPowerSavingModeScreen() {
  showCatalogueMessage("showCheckStartPowerSavingModeScreen", {});
}

void SCR_MessagePresenter_C::showCheckStartPowerSavingModeFailedConfirmScreen() {
  showCatalogueMessage("showCheckStartPowerSavingModeFailedConfirmScreen", {});
}

// --- weighing profiles and measurements --------------------------------------------------------

void SCR_MessagePresenter_C::showWeighingProfileNotAppliedMessageScreen(const QList<QString>& profiles,
                                                                        quint64 activities) {
  // The profile names stay together as one string-list element at position 0, and the activities
  // follow at position 1 however many profiles there are. Neither type is recorded, so the record
  // holds the bare name.
  showCatalogueMessage("showWeighingProfileNotAppliedMessageScreen",
                       {QStringList(profiles), static_cast<qulonglong>(activities)});
}

// Flattens the samples into variant maps so that the catalogue can read them without knowing the
// struct. The keys "number", "id" and "values" are the contract with the reader: renaming one here
// without the other yields an invalid QVariant there, not a compile error.
void SCR_MessagePresenter_C::showDifferentialWeighingResetConfirm(
    const std::list<DifferentialWeighingSampleResetInfo_ST>& samples) {
  QVariantList records;
  // The order of the samples is kept and duplicates are not merged. An empty list of samples gives
  // an empty list of records, and the message is still raised.
  for (const DifferentialWeighingSampleResetInfo_ST& sample : samples) {
    records << QVariantMap{{QStringLiteral("number"), static_cast<uint>(sample.sampleNumber)},
                           {QStringLiteral("id"), sample.sampleIdText},
                           {QStringLiteral("values"), sample.measuredValuesText}};
  }
  // The inner QVariant makes the records one argument. With three samples the argument list has
  // one element, which itself holds three maps; without the nesting the samples would occupy
  // positions 0 to 2.
  showCatalogueMessage("showDifferentialWeighingResetConfirm", QVariantList{QVariant(records)});
}

void SCR_MessagePresenter_C::showFormulationSeriesStopWarning() {
  showCatalogueMessage("showFormulationSeriesStopWarning", {});
}

void SCR_MessagePresenter_C::showTotalingSeriesStopWarning() {
  showCatalogueMessage("showTotalingSeriesStopWarning", {});
}

void SCR_MessagePresenter_C::showDifferentialWeighingStopMeasurementWarning() {
  showCatalogueMessage("showDifferentialWeighingStopMeasurementWarning", {});
}

// The tare text is passed even when withTare is false, so the positions of the initial and final
// texts do not depend on the flag. The three texts have the same type, and swapping two of them
// would compile.
void SCR_MessagePresenter_C::showBackWeighingDeleteLastValueWarning(bool withTare, const QString& tare,
                                                                    const QString& initial, const QString& final) {
  showCatalogueMessage("showBackWeighingDeleteLastValueWarning", {withTare, tare, initial, final});
}

// Uses the layout of showBackWeighingDeleteLastValueWarning for positions 0 to 3 and adds the
// index at 4. With a tare and index 3 the record ends in " 1 3", since the three texts are left
// out.
void SCR_MessagePresenter_C::showDifferentialWeighingDeleteLastValueWarning(bool withTare, const QString& tare,
                                                                            const QString& initial,
                                                                            const QString& final,
                                                                            unsigned char finalIndex) {
  showCatalogueMessage("showDifferentialWeighingDeleteLastValueWarning",
                       {withTare, tare, initial, final, static_cast<uint>(finalIndex)});
}

void SCR_MessagePresenter_C::showDifferentialWeighingBackWeighingsCompletedScreen(unsigned char backWeightIndex) {
  // Widening the unsigned char to uint settles the element type as UInt, so an index of 5 is
  // handled as the number 5 and not as a character.
  showCatalogueMessage("showDifferentialWeighingBackWeighingsCompletedScreen", {static_cast<uint>(backWeightIndex)});
}

void SCR_MessagePresenter_C::showLevelingIncompleteAndExitMessageScreen() {
  showCatalogueMessage("showLevelingIncompleteAndExitMessageScreen", {});
}

void SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen() {
  showCatalogueMessage("showSettingsNotSavedMessageScreen", {});
}

void SCR_MessagePresenter_C::showSettingsStillApplyingMessageScreen() {
  showCatalogueMessage("showSettingsStillApplyingMessageScreen", {});
}

void SCR_MessagePresenter_C::showNetworkSettingsNotAppliedMessageScreen(bool previousKept) {
  showCatalogueMessage("showNetworkSettingsNotAppliedMessageScreen", {previousKept});
}

// --- test weights and routine tests ----------------------------------------------------------

namespace {

// Gives 32-bit numbers the one element type UInt. Calls that pass a BalanceEvent_E rely on that
// enum's implicit conversion to uint32_t.
uint Unsigned(uint32_t value) { return static_cast<uint>(value); }

// A date as the catalogue takes it: year, month, day.
QVariantList Date(const Utilities::SYS_Date_ST& date) {
  // The result has three elements, which callers splice into their own lists with +. Adding a
  // field here would shift the position of whatever follows the date in those lists.
  return {static_cast<uint>(date.year), static_cast<uint>(date.month), static_cast<uint>(date.day)};
}

// A clock: the date's three numbers, then hour, minute, second and hundredths.
QVariantList Clock(const Utilities::SYS_Clock_ST& clock) {
  // The result has seven elements, the date at 0 to 2 and the time at 3 to 6. The + joins the two
  // lists into one flat list instead of nesting the second in the first.
  return Date(clock.date) + QVariantList{static_cast<uint>(clock.time.hour), static_cast<uint>(clock.time.minute),
                                         static_cast<uint>(clock.time.second),
                                         static_cast<uint>(clock.time.hundredths)};
}

// Turns each weight into a map with the keys "name" and "nominal", in the given order. The result
// is a list, so callers wrap it in a QVariant to pass it as a single argument.
QVariantList TestWeights(const QList<TestWeight_ST>& weights) {
  QVariantList records;
  for (const TestWeight_ST& weight : weights)
    records << QVariantMap{{QStringLiteral("name"), weight.name}, {QStringLiteral("nominal"), weight.nominal}};
  // With no weights this is an empty list, which still takes up its one position in the caller's
  // arguments.
  return records;
}

}  // namespace

void SCR_MessagePresenter_C::showTotalWeightTooLargeMessageScreen() {
  showCatalogueMessage("showTotalWeightTooLargeMessageScreen", {});
}

void SCR_MessagePresenter_C::showNoSuitableTestWeightMessageScreen(bool forTest) {
  showCatalogueMessage("showNoSuitableTestWeightMessageScreen", {forTest});
}

// Nominal value and name are both texts, with the nominal first.
// showExternalAdjustmentWrongTestWeightDetectedNotification uses the same order without the
// application at the end.
void SCR_MessagePresenter_C::showWrongTestWeightMessageScreen(const QString& nominal, const QString& name,
                                                              uint32_t application) {
  showCatalogueMessage("showWrongTestWeightMessageScreen", {nominal, name, Unsigned(application)});
}

void SCR_MessagePresenter_C::showNoEnoughTestWeightMessageScreen() {
  showCatalogueMessage("showNoEnoughTestWeightMessageScreen", {});
}

void SCR_MessagePresenter_C::showSelectinTestWeightNotPossibleMessageScreen() {
  showCatalogueMessage("showSelectinTestWeightNotPossibleMessageScreen", {});
}

void SCR_MessagePresenter_C::showNoEnoughTestWeightForClassMessageScreen() {
  showCatalogueMessage("showNoEnoughTestWeightForClassMessageScreen", {});
}

void SCR_MessagePresenter_C::showTestWeightExistingNameMessageScreen(const QString& name, bool single) {
  // The name is skipped in the record, so a call with single set ends in " 1" whatever the weight
  // is called.
  showCatalogueMessage("showTestWeightExistingNameMessageScreen", {name, single});
}

void SCR_MessagePresenter_C::showTestOngoingMessageScreen(BalanceInterface::OngoingProcessType_E process) {
  showCatalogueMessage("showTestOngoingMessageScreen", {static_cast<uint>(process)});
}

// Despite its "set" prefix this runs through the same path as the others and ends in show unless
// the runner leaves early.
void SCR_MessagePresenter_C::setStabilityTimeoutNotificationMessageScreen(BalanceInterface::BalanceEvent_E event,
                                                                          uint32_t application, bool retry) {
  // Event and application are both unsigned numbers at positions 0 and 1, so exchanging them would
  // not be caught by the compiler. Event 12, application 4 and a retry are recorded as " 12 4 1".
  showCatalogueMessage("setStabilityTimeoutNotificationMessageScreen", {Unsigned(event), Unsigned(application), retry});
}

void SCR_MessagePresenter_C::showConfirmCancelTestMessageScreen() {
  showCatalogueMessage("showConfirmCancelTestMessageScreen", {});
}

void SCR_MessagePresenter_C::showConfirmCancelTestNoResultMessageScreen() {
  showCatalogueMessage("showConfirmCancelTestNoResultMessageScreen", {});
}

// --- login, blocking and access rights ------------------------------------------------------

void SCR_MessagePresenter_C::showUsernamePasswordCheckFailScreen() {
  showCatalogueMessage("showUsernamePasswordCheckFailScreen", {});
}

void SCR_MessagePresenter_C::showBlockBalanceWarningScreen() {
  showCatalogueMessage("showBlockBalanceWarningScreen", {});
}

void SCR_MessagePresenter_C::showBalanceIsBlockedWarningScreen() {
  showCatalogueMessage("showBalanceIsBlockedWarningScreen", {});
}

void SCR_MessagePresenter_C::showUnblockBalanceWarningScreen() {
  showCatalogueMessage("showUnblockBalanceWarningScreen", {});
}

void SCR_MessagePresenter_C::showResetPasswordWarningScreen(bool noSuchUser, bool noPassword) {
  // Both flags are passed on unchanged, including the case that both are set or neither is. Which
  // of them decides the text is not settled in this method.
  showCatalogueMessage("showResetPasswordWarningScreen", {noSuchUser, noPassword});
}

void SCR_MessagePresenter_C::showEnterServiceModeFailedByNoAccessRightMessageScreen() {
  showCatalogueMessage("showEnterServiceModeFailedByNoAccessRightMessageScreen", {});
}

void SCR_MessagePresenter_C::showConfirmDisconnectPiveMessageScreen() {
  showCatalogueMessage("showConfirmDisconnectPiveMessageScreen", {});
}

void SCR_MessagePresenter_C::showPiveConnectionFailByNoAccessRightMessageScreen() {
  showCatalogueMessage("showPiveConnectionFailByNoAccessRightMessageScreen", {});
}

// --- adjustments ---------------------------------------------------------------------------

void SCR_MessagePresenter_C::showAdjustmentCanceledMessageScreen(const QString& title) {
  // The title is the caller's own text and becomes the single element of the list. It does not
  // appear in the record.
  showCatalogueMessage("showAdjustmentCanceledMessageScreen", {title});
}

void SCR_MessagePresenter_C::showConfirmCancelAdjustmentMessageScreen(bool triggered) {
  // The triggered flag selects a variant within one row, whereas
  // showConfirmCancelTriggerAdjustmentMessageScreen goes to a row of its own. The two names differ
  // by one word, so the string needs care when either is edited.
  showCatalogueMessage("showConfirmCancelAdjustmentMessageScreen", {triggered});
}

void SCR_MessagePresenter_C::showConfirmCancelTriggerAdjustmentMessageScreen() {
  showCatalogueMessage("showConfirmCancelTriggerAdjustmentMessageScreen", {});
}

void SCR_MessagePresenter_C::showExternalAdjustmentWrongTestWeightDetectedNotification(const QString& nominal,
                                                                                       const QString& name) {
  showCatalogueMessage("showExternalAdjustmentWrongTestWeightDetectedNotification", {nominal, name});
}

void SCR_MessagePresenter_C::showExternalAdjustmentConfirmCancelAdjustment() {
  showCatalogueMessage("showExternalAdjustmentConfirmCancelAdjustment", {});
}

void SCR_MessagePresenter_C::showAutomaticInternalCalIsProcessing() {
  showCatalogueMessage("showAutomaticInternalCalIsProcessing", {});
}

// --- due and failed adjustments, failed tests -------------------------------------------------

void SCR_MessagePresenter_C::showAdjustmentDueNoticeMessageScreen(ReminderActionTopType_E from) {
  // The origin of the call is passed as a number at position 0, in the same way as for the time
  // synchronization notice below.
  showCatalogueMessage("showAdjustmentDueNoticeMessageScreen", {from});
}

void SCR_MessagePresenter_C::showTimeSynchronizationFail_DueNoticeMessageScreen(ReminderActionTopType_E from) {
  showCatalogueMessage("showTimeSynchronizationFail_DueNoticeMessageScreen", {from});
}

void SCR_MessagePresenter_C::showInternalAdjustmentFailMessageScreen(int page) {
  // A single int in braces makes a list with that int as its one element, not a list of that
  // length. Page 8 therefore gives one argument with the value 8.
  showCatalogueMessage("showInternalAdjustmentFailMessageScreen", {page});
}

void SCR_MessagePresenter_C::showExternalAdjustmentFailMessageScreen(int page) {
  showCatalogueMessage("showExternalAdjustmentFailMessageScreen", {page});
}

void SCR_MessagePresenter_C::showTestFailMessageScreen(uint32_t application, int kind, unsigned char retries,
                                                       int page) {
  // The page is last and stays signed, while application and retries are unsigned. Application 2,
  // kind 1, three retries and page -1 are recorded as " 2 1 3 -1".
  showCatalogueMessage("showTestFailMessageScreen", {Unsigned(application), kind, static_cast<uint>(retries), page});
}

void SCR_MessagePresenter_C::showTestFailiurHandlingOffMessageScreen(uint32_t application, int page) {
  // Application and page sit at positions 0 and 1 here, unlike showTestFailMessageScreen, where
  // the page is at 3. Code that reads both rows cannot share the page position.
  showCatalogueMessage("showTestFailiurHandlingOffMessageScreen", {Unsigned(application), page});
}

void SCR_MessagePresenter_C::showTestFailiurHandlingOnMessageScreen(uint32_t application, unsigned char retries) {
  // Position 1 holds the retries here and the page in the variant for handling switched off. Both
  // are plain numbers, so reading the wrong meaning would raise no error.
  showCatalogueMessage("showTestFailiurHandlingOnMessageScreen", {Unsigned(application), static_cast<uint>(retries)});
}

// --- the balance blocked -----------------------------------------------------------------------

void SCR_MessagePresenter_C::showBalanceBlockedManually() { showCatalogueMessage("showBalanceBlockedManually", {}); }

// Builds one flat list of nine elements: the application at 0, the seven clock numbers at 1 to 7
// and the close flag at 8. A change in the length of Clock would move the flag.
void SCR_MessagePresenter_C::showTestBlockedMessageScreen(uint32_t application,
                                                          const Utilities::SYS_Clock_ST& blockTime, bool close) {
  showCatalogueMessage("showTestBlockedMessageScreen",
                       QVariantList{Unsigned(application)} + Clock(blockTime) + QVariantList{close});
}

void SCR_MessagePresenter_C::setBalanceBlockedNotificationMessageScreen(uint32_t application, unsigned char count) {
  // Another "set" name that shows its message like the rest. The count is widened to uint, so two
  // numbers follow the name in the record.
  showCatalogueMessage("setBalanceBlockedNotificationMessageScreen", {Unsigned(application), static_cast<uint>(count)});
}

// --- expired test weights, test-weight and weighing-profile notes -------------------------------

void SCR_MessagePresenter_C::showTestWeightExpBlockMessageScreen(const QString& name,
                                                                 const Utilities::SYS_Date_ST& date) {
  // The name is at position 0 and year, month and day are at 1 to 3. The record holds just the
  // three date numbers.
  showCatalogueMessage("showTestWeightExpBlockMessageScreen", QVariantList{name} + Date(date));
}

// Extends the layout of showTestWeightExpBlockMessageScreen by the flag at position 4, after the
// date.
void SCR_MessagePresenter_C::showExternalTestWeightExpiredMessageScreen(const QString& name,
                                                                        const Utilities::SYS_Date_ST& date,
                                                                        bool willFail) {
  showCatalogueMessage("showExternalTestWeightExpiredMessageScreen",
                       QVariantList{name} + Date(date) + QVariantList{willFail});
}

// The leading application pushes the rest back by one compared with
// showExternalTestWeightExpiredMessageScreen: name at 1, date at 2 to 4 and willFail at 5.
void SCR_MessagePresenter_C::showTestWeightExpiredMessageScreen(uint32_t application, const QString& name,
                                                                const Utilities::SYS_Date_ST& date, bool willFail) {
  showCatalogueMessage("showTestWeightExpiredMessageScreen",
                       QVariantList{Unsigned(application), name} + Date(date) + QVariantList{willFail});
}

void SCR_MessagePresenter_C::showTestWeightInUseMessageScreen(const QList<TestWeight_ST>& weights) {
  // The weights travel as one nested list, so the argument count is 1 for no weight, one weight or
  // many.
  showCatalogueMessage("showTestWeightInUseMessageScreen", QVariantList{QVariant(TestWeights(weights))});
}

void SCR_MessagePresenter_C::showDeleteTestWeightConfirmMessageScreen(const QList<TestWeight_ST>& weights, bool flag) {
  // The weights are nested here too, which keeps the flag at position 1 regardless of how many
  // weights are listed.
  showCatalogueMessage("showDeleteTestWeightConfirmMessageScreen", {QVariant(TestWeights(weights)), flag});
}

void SCR_MessagePresenter_C::showTestWeightNominalInUseMessageScreen(const QMap<QString, QString>& combined,
                                                                     bool flag) {
  QVariantMap map;
  // QMap iterates in key order and a QVariantMap sorts by key as well, so the entries reach the
  // row sorted by key and not in the order they were added. Keys are unique in the source, so no
  // insert replaces an earlier one.
  for (auto it = combined.cbegin(); it != combined.cend(); ++it) map.insert(it.key(), it.value());
  showCatalogueMessage("showTestWeightNominalInUseMessageScreen", {QVariant(map), flag});
}

// Converts the pairs because a variant map needs values that a QVariant carries without further
// registration. The pair's first text becomes index 0 of the string list and the second becomes
// index 1.
void SCR_MessagePresenter_C::showTestWeightClassInUseMessageScreen(
    const QMap<QString, std::pair<QString, QString>>& classes) {
  QVariantMap map;
  // An empty map skips the loop and the message is raised with an empty map as its one argument.
  for (auto it = classes.cbegin(); it != classes.cend(); ++it)
    map.insert(it.key(), QStringList{it.value().first, it.value().second});
  showCatalogueMessage("showTestWeightClassInUseMessageScreen", QVariantList{QVariant(map)});
}

void SCR_MessagePresenter_C::showWeighingProfileInUseMessageScreen(const QString& profile, quint64 activities) {
  // Neither the profile text nor the 64-bit activities are recorded, so calls for different
  // profiles look the same in the record.
  showCatalogueMessage("showWeighingProfileInUseMessageScreen", {profile, static_cast<qulonglong>(activities)});
}

// --- calibration, test-weight and service reminders --------------------------------------------

void SCR_MessagePresenter_C::showCalibrationReminderMessageScreen(unsigned char profile, bool fromList) {
  // Position 1 is a flag here but an enum number in showCalibrationExpiredMessageScreen and
  // showCalibrationDueBlockedMessageScreen. Both are recorded as digits, so the record alone does
  // not tell them apart.
  showCatalogueMessage("showCalibrationReminderMessageScreen", {static_cast<uint>(profile), fromList});
}

void SCR_MessagePresenter_C::showCalibrationExpiredMessageScreen(unsigned char profile, ReminderActionTopType_E from) {
  showCatalogueMessage("showCalibrationExpiredMessageScreen", {static_cast<uint>(profile), from});
}

void SCR_MessagePresenter_C::showCalibrationDueWillBlockMessageScreen(unsigned char profile) {
  // The variant that announces a coming block takes the profile alone; the one for a block in
  // force also takes the origin at position 1.
  showCatalogueMessage("showCalibrationDueWillBlockMessageScreen", {static_cast<uint>(profile)});
}

void SCR_MessagePresenter_C::showCalibrationDueBlockedMessageScreen(unsigned char profile,
                                                                    ReminderActionTopType_E from) {
  showCatalogueMessage("showCalibrationDueBlockedMessageScreen", {static_cast<uint>(profile), from});
}

void SCR_MessagePresenter_C::showTestWeightReminderMessageScreen(unsigned char weight, bool fromList) {
  // Has the same shape as the calibration reminder, but the number at position 0 is a weight index
  // instead of a profile.
  showCatalogueMessage("showTestWeightReminderMessageScreen", {static_cast<uint>(weight), fromList});
}

void SCR_MessagePresenter_C::showNextServiceDueMessageScreen(bool fromList) {
  showCatalogueMessage("showNextServiceDueMessageScreen", {fromList});
}

void SCR_MessagePresenter_C::showServiceIntervalReachedMessageScreen(bool fromList) {
  showCatalogueMessage("showServiceIntervalReachedMessageScreen", {fromList});
}

// --- export, import, restore, backup and reset -------------------------------------------------

namespace {

// Storage types go in as signed int, unlike the error codes and processes, which are unsigned. The
// messages about storage share this helper, so its element type is the same for them.
int Storage(BalanceBusiness::CFG_ImportExportStorageType_E storage) { return static_cast<int>(storage); }
// Device channels get their element type here, in the same way as storage types.
int Channel(PlatformCore::QZ_DEVICE_LogicalType_E channel) { return static_cast<int>(channel); }

}  // namespace

void SCR_MessagePresenter_C::showCancelExportMessageScreen() {
  showCatalogueMessage("showCancelExportMessageScreen", {});
}

void SCR_MessagePresenter_C::showImportFileNotSuitedMessageScreen() {
  showCatalogueMessage("showImportFileNotSuitedMessageScreen", {});
}

void SCR_MessagePresenter_C::showRestoreFileNotSuitedMessageScreen() {
  showCatalogueMessage("showRestoreFileNotSuitedMessageScreen", {});
}

void SCR_MessagePresenter_C::showImportFilePartiallySuitedMessageScreen(int difference, int settings) {
  // The two ints are told apart by position alone, difference first. The restore variant passes
  // just the difference, so there is no position 1 to read in its list.
  showCatalogueMessage("showImportFilePartiallySuitedMessageScreen", {difference, settings});
}

void SCR_MessagePresenter_C::showRestoreFilePartiallySuitedMessageScreen(int difference) {
  showCatalogueMessage("showRestoreFilePartiallySuitedMessageScreen", {difference});
}

void SCR_MessagePresenter_C::showEthernetSpecificProblemMessageScreen(
    int operation, BalanceBusiness::CFG_ImportExportStatus_E status) {
  // The status is cast on the spot, which puts an int at position 1. Operation 2 with a status
  // whose value is 5 is recorded as " 2 5".
  showCatalogueMessage("showEthernetSpecificProblemMessageScreen", {operation, static_cast<int>(status)});
}

void SCR_MessagePresenter_C::showBackupWriteProtectedMessageScreen(
    BalanceBusiness::CFG_ImportExportStorageType_E storage) {
  showCatalogueMessage("showBackupWriteProtectedMessageScreen", {Storage(storage)});
}

void SCR_MessagePresenter_C::showExportSaveGenericProblemMessageScreen(
    int operation, BalanceBusiness::CFG_ImportExportStorageType_E storage) {
  // The operation precedes the storage. showBackupGenericProblemMessegeScreen has no operation, so
  // the storage moves up to position 0 there.
  showCatalogueMessage("showExportSaveGenericProblemMessageScreen", {operation, Storage(storage)});
}

void SCR_MessagePresenter_C::showBackupGenericProblemMessegeScreen(
    BalanceBusiness::CFG_ImportExportStorageType_E storage) {
  // The spelling inside the string is the lookup key. Changing it here alone would send the call
  // to the branch for names that are not in the catalogue.
  showCatalogueMessage("showBackupGenericProblemMessegeScreen", {Storage(storage)});
}

void SCR_MessagePresenter_C::showImportFileCannotReadMessageScreen() {
  showCatalogueMessage("showImportFileCannotReadMessageScreen", {});
}

void SCR_MessagePresenter_C::showRestoreFileCannotReadMessageScreen() {
  showCatalogueMessage("showRestoreFileCannotReadMessageScreen", {});
}

void SCR_MessagePresenter_C::showImportGenericProblemMessageScreen() {
  showCatalogueMessage("showImportGenericProblemMessageScreen", {});
}

void SCR_MessagePresenter_C::showRestoreGenericProblemMessageScreen() {
  showCatalogueMessage("showRestoreGenericProblemMessageScreen", {});
}

void SCR_MessagePresenter_C::showNotEnoughFreeMemoryMessageScreen(int operation) {
  // The operation is a plain int without a range check here, so whatever number the caller passes
  // reaches the row. The backup variant below has its own row and takes no argument.
  showCatalogueMessage("showNotEnoughFreeMemoryMessageScreen", {operation});
}

void SCR_MessagePresenter_C::showBackupNotEnoughFreeMemoryMessageScreen() {
  showCatalogueMessage("showBackupNotEnoughFreeMemoryMessageScreen", {});
}

void SCR_MessagePresenter_C::showNoUserManagementSelectedMessageScreen() {
  showCatalogueMessage("showNoUserManagementSelectedMessageScreen", {});
}

void SCR_MessagePresenter_C::showUserManagementSelectedMessageScreen() {
  showCatalogueMessage("showUserManagementSelectedMessageScreen", {});
}

void SCR_MessagePresenter_C::showConfirmResetBalanceMessageScreen() {
  showCatalogueMessage("showConfirmResetBalanceMessageScreen", {});
}

void SCR_MessagePresenter_C::showConfirmCancelSaveMessageScreen() {
  showCatalogueMessage("showConfirmCancelSaveMessageScreen", {});
}

// --- software updates ------------------------------------------------------------------------

void SCR_MessagePresenter_C::showSoftwareUpdateInstallWarningMessageScreen(bool withCancel) {
  showCatalogueMessage("showSoftwareUpdateInstallWarningMessageScreen", {withCancel});
}

void SCR_MessagePresenter_C::showSoftwareUpdateFileNotSuitedMessageScreen() {
  showCatalogueMessage("showSoftwareUpdateFileNotSuitedMessageScreen", {});
}

void SCR_MessagePresenter_C::showSoftwareUpdateCheckNotFinishedMessageScreen() {
  showCatalogueMessage("showSoftwareUpdateCheckNotFinishedMessageScreen", {});
}

void SCR_MessagePresenter_C::showSoftwareUpdateFileNotAllowedMessageScreen() {
  showCatalogueMessage("showSoftwareUpdateFileNotAllowedMessageScreen", {});
}

void SCR_MessagePresenter_C::showSoftwAreUpdateMainSystemFail() {
  // The capital letter inside the name is part of the key, as names are passed on exactly as
  // written.
  showCatalogueMessage("showSoftwAreUpdateMainSystemFail", {});
}

void SCR_MessagePresenter_C::showSoftwareUpdateSubSystemFail(BalanceInterface::BalanceEvent_E event) {
  // The first failure and the repeated one take the same event and differ just in their row names,
  // so the caller decides which of the two applies by choosing the method.
  showCatalogueMessage("showSoftwareUpdateSubSystemFail", {Unsigned(event)});
}

void SCR_MessagePresenter_C::showSoftwareUpdateSubSystemFailAgain(BalanceInterface::BalanceEvent_E event) {
  showCatalogueMessage("showSoftwareUpdateSubSystemFailAgain", {Unsigned(event)});
}

void SCR_MessagePresenter_C::showSoftwareUpdateRestoreFail() {
  showCatalogueMessage("showSoftwareUpdateRestoreFail", {});
}

void SCR_MessagePresenter_C::showSoftwareDowngradeWarning() {
  showCatalogueMessage("showSoftwareDowngradeWarning", {});
}

void SCR_MessagePresenter_C::showSoftwareUpdateNoStorageDeviceWaning() {
  showCatalogueMessage("showSoftwareUpdateNoStorageDeviceWaning", {});
}

void SCR_MessagePresenter_C::showTipForProductModeSoftwareUpdating() {
  showCatalogueMessage("showTipForProductModeSoftwareUpdating", {});
}

// --- publishing problems -------------------------------------------------------------------------

void SCR_MessagePresenter_C::showPublishProblemExportSpecificNotEnoughFreeMemory() {
  showCatalogueMessage("showPublishProblemExportSpecificNotEnoughFreeMemory", {});
}

void SCR_MessagePresenter_C::showPublishProblemPrintSpecificGenericProblem() {
  showCatalogueMessage("showPublishProblemPrintSpecificGenericProblem", {});
}

void SCR_MessagePresenter_C::showPublishProblemTransferSpecificGenericProblem(
    BalanceBusiness::CFG_ImportExportStorageType_E service, PlatformCore::QZ_DEVICE_LogicalType_E channel) {
  // Position 0 holds the service, although its type is the storage enum.
  // showPublishProblemExportSpecificGenericProblem uses the same layout of storage and channel.
  showCatalogueMessage("showPublishProblemTransferSpecificGenericProblem", {Storage(service), Channel(channel)});
}

void SCR_MessagePresenter_C::showPublishProblemConfirmCancelPublishing(const QString& count,
                                                                       PlatformCore::QZ_DEVICE_LogicalType_E channel) {
  // The count is a text and is therefore left out of the record, which shows the channel number
  // alone.
  showCatalogueMessage("showPublishProblemConfirmCancelPublishing", {count, Channel(channel)});
}

// --- software, maintenance and file-server messages ----------------------------------------------

void SCR_MessagePresenter_C::showCancelBackupMessageScreen() {
  showCatalogueMessage("showCancelBackupMessageScreen", {});
}

void SCR_MessagePresenter_C::showPublishExportProblemWriteProtected(
    BalanceBusiness::CFG_ImportExportStorageType_E storage, int returnPage) {
  // Both elements are ints, storage at 0 and page at 1. In
  // showStorageOrFolderWriteProtectedMessageScreen a kind comes first and moves them to 1 and 2.
  showCatalogueMessage("showPublishExportProblemWriteProtected", {Storage(storage), returnPage});
}

void SCR_MessagePresenter_C::showCancelSaveProcessing() { showCatalogueMessage("showCancelSaveProcessing", {}); }

void SCR_MessagePresenter_C::showTouchscreenUpdateWarningScreen() {
  showCatalogueMessage("showTouchscreenUpdateWarningScreen", {});
}

void SCR_MessagePresenter_C::showFileServerExportTestFailedScreen() {
  showCatalogueMessage("showFileServerExportTestFailedScreen", {});
}

void SCR_MessagePresenter_C::showFileServerVerifyProblemMessageScreen(int kind) {
  showCatalogueMessage("showFileServerVerifyProblemMessageScreen", {kind});
}

void SCR_MessagePresenter_C::showFileServer_Verification_Problem_MessageScreen() {
  // The underscores keep this key distinct from showFileServerVerifyProblemMessageScreen, which
  // has a row of its own and takes a kind.
  showCatalogueMessage("showFileServer_Verification_Problem_MessageScreen", {});
}

void SCR_MessagePresenter_C::showFileServerNetworkInactive() {
  showCatalogueMessage("showFileServerNetworkInactive", {});
}

void SCR_MessagePresenter_C::showConfirmCancelPublishMessageScreen(const QString& what) {
  showCatalogueMessage("showConfirmCancelPublishMessageScreen", {what});
}

void SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning() {
  showCatalogueMessage("showProductionSoftwareUpdateWaning", {});
}

void SCR_MessagePresenter_C::showProductionSoftwareUpdateProcessing() {
  showCatalogueMessage("showProductionSoftwareUpdateProcessing", {});
}

// The overload with a text needs its own row, because the lookup goes by name and does not see the
// parameter types. The tag "#text" provides that second key. In the record the tag is cut off and
// the text skipped, so kind 2 gives "SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning
// 2", while the overload without arguments gives the same name with no number.
void SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning(const QString& text, int kind) {
  showCatalogueMessage("showProductionSoftwareUpdateWaning#text", {text, kind});
}

void SCR_MessagePresenter_C::showSoftwareChangedScreen() { showCatalogueMessage("showSoftwareChangedScreen", {}); }

void SCR_MessagePresenter_C::showSoftwAreUpdateDataMigrationFail() {
  showCatalogueMessage("showSoftwAreUpdateDataMigrationFail", {});
}

void SCR_MessagePresenter_C::showSoftwareVersionWarningdScreen() {
  showCatalogueMessage("showSoftwareVersionWarningdScreen", {});
}

// --- users, connections and storage ------------------------------------------------------------

void SCR_MessagePresenter_C::showConfirmDeleteUserScreen(const QString& userName) {
  showCatalogueMessage("showConfirmDeleteUserScreen", {userName});
}

void SCR_MessagePresenter_C::showExistingNameMessageScreen(const QString& name, bool isUser) {
  // One row serves users and other named items, and the flag at position 1 tells them apart. Test
  // weights have a separate operation with a similar list.
  showCatalogueMessage("showExistingNameMessageScreen", {name, isUser});
}

void SCR_MessagePresenter_C::showUserResetPasswordConfirmMessage() {
  showCatalogueMessage("showUserResetPasswordConfirmMessage", {});
}

void SCR_MessagePresenter_C::showUserResetPasswordOffConfirmMessage() {
  showCatalogueMessage("showUserResetPasswordOffConfirmMessage", {});
}

void SCR_MessagePresenter_C::showUserPasswordChangedScreen(bool addingUser, bool passwordChanged) {
  // The two flags are adjacent and of the same type, so a caller that swaps them gets a different
  // message and no compile error. Adding a user without a password change is recorded as " 1 0".
  showCatalogueMessage("showUserPasswordChangedScreen", {addingUser, passwordChanged});
}

void SCR_MessagePresenter_C::showBluetoothConnectionRequestScreen(ReminderActionTopType_E type) {
  showCatalogueMessage("showBluetoothConnectionRequestScreen", {type});
}

void SCR_MessagePresenter_C::showNoStorageSeviceFoundMessageScreen(int type) {
  showCatalogueMessage("showNoStorageSeviceFoundMessageScreen", {type});
}

void SCR_MessagePresenter_C::showPublishExportFileServerProblemMessageScreen(int type) {
  showCatalogueMessage("showPublishExportFileServerProblemMessageScreen", {type});
}

void SCR_MessagePresenter_C::showStorageOrFolderWriteProtectedMessageScreen(
    int kind, BalanceBusiness::CFG_ImportExportStorageType_E storage, int page) {
  // The storage sits between two plain ints. The helper gives it the same element type as its
  // neighbours, so position is the one thing that separates the three.
  showCatalogueMessage("showStorageOrFolderWriteProtectedMessageScreen", {kind, Storage(storage), page});
}

void SCR_MessagePresenter_C::showPublishProblemExportSpecificGenericProblem(
    BalanceBusiness::CFG_ImportExportStorageType_E storage, PlatformCore::QZ_DEVICE_LogicalType_E channel) {
  showCatalogueMessage("showPublishProblemExportSpecificGenericProblem", {Storage(storage), Channel(channel)});
}

// --- passwords, user names and time synchronisation -------------------------------------------

void SCR_MessagePresenter_C::showWrongUserPasswordScreen() { showCatalogueMessage("showWrongUserPasswordScreen", {}); }

void SCR_MessagePresenter_C::showUserPasswordsMismatchScreen(bool adding) {
  // The adding flag lets one row serve both the new user and the existing one.
  showCatalogueMessage("showUserPasswordsMismatchScreen", {adding});
}

void SCR_MessagePresenter_C::showUserNotAllowedNameMessageScreen(const QString& name) {
  showCatalogueMessage("showUserNotAllowedNameMessageScreen", {name});
}

void SCR_MessagePresenter_C::showTimeSynchronizationMessageScreen() {
  showCatalogueMessage("showTimeSynchronizationMessageScreen", {});
}

// --- results, series and identifications -------------------------------------------------------

void SCR_MessagePresenter_C::showDeleteResultItemButtonWarning() {
  showCatalogueMessage("showDeleteResultItemButtonWarning", {});
}

void SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning() {
  showCatalogueMessage("showWeighingWithIDstopButtonWarning", {});
}

void SCR_MessagePresenter_C::showIDoverviewResetbuttonConfirm() {
  showCatalogueMessage("showIDoverviewResetbuttonConfirm", {});
}

void SCR_MessagePresenter_C::showWeighingWithIDOutOfRangeConfirm(bool zero) {
  // The flag goes to position 0 as a bool, so it is recorded as 0 or 1, and a row can read it with
  // toBool.
  showCatalogueMessage("showWeighingWithIDOutOfRangeConfirm", {zero});
}

void SCR_MessagePresenter_C::showWeighingStoragelimitreachedWarning(bool results) {
  showCatalogueMessage("showWeighingStoragelimitreachedWarning", {results});
}

void SCR_MessagePresenter_C::showIDvalueAlreadyExistWarningScreen(const QString& value) {
  showCatalogueMessage("showIDvalueAlreadyExistWarningScreen", {value});
}

// --- the level centre adjustment ---------------------------------------------------------------

void SCR_MessagePresenter_C::showLevelingAdjustmentCannotStartWarning() {
  showCatalogueMessage("showLevelingAdjustmentCannotStartWarning", {});
}

void SCR_MessagePresenter_C::showLevelingAdjustmentProliminaryInformation(bool backToMaintenance) {
  showCatalogueMessage("showLevelingAdjustmentProliminaryInformation", {backToMaintenance});
}

void SCR_MessagePresenter_C::showLevelingAdjustmentConfirmCancelAdjustment(int positionId) {
  // The position id is passed on as given, without a range check here.
  showCatalogueMessage("showLevelingAdjustmentConfirmCancelAdjustment", {positionId});
}

// --- weighing applications ---------------------------------------------------------------------

void SCR_MessagePresenter_C::showConfirmCancelDensityMessageScreen() {
  showCatalogueMessage("showConfirmCancelDensityMessageScreen", {});
}

void SCR_MessagePresenter_C::showConfirmCancelFillUpMessageScreen() {
  showCatalogueMessage("showConfirmCancelFillUpMessageScreen", {});
}

void SCR_MessagePresenter_C::showConfirmCancelDynamicMessageScreen() {
  showCatalogueMessage("showConfirmCancelDynamicMessageScreen", {});
}

void SCR_MessagePresenter_C::showCancelDynamicMessageScreen_By_Overload_Underload(
    BalanceInterface::BalanceEvent_E event, uint32_t application) {
  // Event and application have the same positions as in
  // setStabilityTimeoutNotificationMessageScreen, but no retry flag follows.
  showCatalogueMessage("showCancelDynamicMessageScreen_By_Overload_Underload",
                       {Unsigned(event), Unsigned(application)});
}

void SCR_MessagePresenter_C::showApprovedBalanceWeighUnderZeroScreen() {
  showCatalogueMessage("showApprovedBalanceWeighUnderZeroScreen", {});
}

void SCR_MessagePresenter_C::showBackWeighingStopMeasurementWarning() {
  showCatalogueMessage("showBackWeighingStopMeasurementWarning", {});
}

void SCR_MessagePresenter_C::showBackWeighingCompleteMeasurementWarning() {
  showCatalogueMessage("showBackWeighingCompleteMeasurementWarning", {});
}

void SCR_MessagePresenter_C::showDifferentialWeighingSamplesCompletedScreen() {
  showCatalogueMessage("showDifferentialWeighingSamplesCompletedScreen", {});
}

void SCR_MessagePresenter_C::showDifferentialWeighingCompleteMeasurementWarning() {
  showCatalogueMessage("showDifferentialWeighingCompleteMeasurementWarning", {});
}

void SCR_MessagePresenter_C::showDifferentialWeighingSpillFailedScreen() {
  showCatalogueMessage("showDifferentialWeighingSpillFailedScreen", {});
}

// The count comes before the sample number. Both are widened from unsigned short to uint, so count
// 10 and sample 3 are recorded as " 10 3".
void SCR_MessagePresenter_C::showDifferentialWeighingSampleCompletedScreen(unsigned short count,
                                                                           unsigned short sample) {
  showCatalogueMessage("showDifferentialWeighingSampleCompletedScreen",
                       {static_cast<uint>(count), static_cast<uint>(sample)});
}

void SCR_MessagePresenter_C::showAutomaticZeroActiveMessageScreen() {
  showCatalogueMessage("showAutomaticZeroActiveMessageScreen", {});
}

void SCR_MessagePresenter_C::showSpillCorrectionActiveMessageScreen() {
  showCatalogueMessage("showSpillCorrectionActiveMessageScreen", {});
}

void SCR_MessagePresenter_C::showDeactiveMeasurementSeriesWarning() {
  showCatalogueMessage("showDeactiveMeasurementSeriesWarning", {});
}

void SCR_MessagePresenter_C::showDeactiveIntervalPublishWarning() {
  showCatalogueMessage("showDeactiveIntervalPublishWarning", {});
}

// --- connections, access and editing -----------------------------------------------------------

void SCR_MessagePresenter_C::showBluetoothConnectionFailedScreen(BluetoothFailType_E reason) {
  // The reason reaches the list through the enum's implicit conversion to an integer, which is why
  // no cast is needed.
  showCatalogueMessage("showBluetoothConnectionFailedScreen", {reason});
}

void SCR_MessagePresenter_C::showSluvorTestMessageScreen() { showCatalogueMessage("showSluvorTestMessageScreen", {}); }

void SCR_MessagePresenter_C::showEulaReminderMessageScreen(bool fromList) {
  showCatalogueMessage("showEulaReminderMessageScreen", {fromList});
}

void SCR_MessagePresenter_C::showPiveConnectionFailByOngoingWorkMessageScreen() {
  showCatalogueMessage("showPiveConnectionFailByOngoingWorkMessageScreen", {});
}

void SCR_MessagePresenter_C::showEnterServiceModeFailedByOngoingWorkMessageScreen() {
  showCatalogueMessage("showEnterServiceModeFailedByOngoingWorkMessageScreen", {});
}

void SCR_MessagePresenter_C::showUserResetPasswordMismatchConfirmPassword() {
  showCatalogueMessage("showUserResetPasswordMismatchConfirmPassword", {});
}

void SCR_MessagePresenter_C::showConfirmDiscardIDPromptMessageScreen() {
  showCatalogueMessage("showConfirmDiscardIDPromptMessageScreen", {});
}

void SCR_MessagePresenter_C::showConfirmDiscardToHomeMessageScreen() {
  showCatalogueMessage("showConfirmDiscardToHomeMessageScreen", {});
}

void SCR_MessagePresenter_C::showAssignedGroupModificationInfo() {
  showCatalogueMessage("showAssignedGroupModificationInfo", {});
}

// --- discard and settings changes ----------------------------------------------------------------

void SCR_MessagePresenter_C::showConfirmDiscardMessageScreen(int page, bool push) {
  // The page is a number and push a flag, in this order. Page 12 with push set is recorded as " 12
  // 1".
  showCatalogueMessage("showConfirmDiscardMessageScreen", {page, push});
}

void SCR_MessagePresenter_C::showFailureHandlingMgmtOffMessageScreen() {
  showCatalogueMessage("showFailureHandlingMgmtOffMessageScreen", {});
}

void SCR_MessagePresenter_C::showNotImplementedFeatureMessageScreen() {
  showCatalogueMessage("showNotImplementedFeatureMessageScreen", {});
}

void SCR_MessagePresenter_C::showUserManagementInactiveSettingMessageScreen() {
  showCatalogueMessage("showUserManagementInactiveSettingMessageScreen", {});
}

void SCR_MessagePresenter_C::showCommunicationBlockedSettingMessageScreen() {
  showCatalogueMessage("showCommunicationBlockedSettingMessageScreen", {});
}

void SCR_MessagePresenter_C::showUserManagementActiveSettingMessageScreen() {
  showCatalogueMessage("showUserManagementActiveSettingMessageScreen", {});
}

void SCR_MessagePresenter_C::showCalibrationExpiredNotAvailiableScreen() {
  showCatalogueMessage("showCalibrationExpiredNotAvailiableScreen", {});
}

// --- devices, interfaces and services ----------------------------------------------------------

void SCR_MessagePresenter_C::showDeleteDeviceMessageScreen(BalanceBusiness::CFG_DeviceType_E device, bool inUse) {
  // The cast puts the device type in as an int, the same form showPlugAlreadyDeviceMessageScreen
  // uses at position 0.
  showCatalogueMessage("showDeleteDeviceMessageScreen", {static_cast<int>(device), inUse});
}

void SCR_MessagePresenter_C::showPossibleDeviceDamageMessageScreen() {
  showCatalogueMessage("showPossibleDeviceDamageMessageScreen", {});
}

void SCR_MessagePresenter_C::showPrintoutFailedMessageScreen() {
  showCatalogueMessage("showPrintoutFailedMessageScreen", {});
}

void SCR_MessagePresenter_C::showInterfaceInUseMessageScreen(const QString& interfaceName,
                                                             const QList<QString>& users) {
  // The users form one string-list element at position 1 and are not spread over the arguments, so
  // an empty list still leaves two arguments.
  showCatalogueMessage("showInterfaceInUseMessageScreen", {interfaceName, QStringList(users)});
}

void SCR_MessagePresenter_C::showServiceInUseMessageScreen(BalanceBusiness::VoshServicesItem_E service) {
  showCatalogueMessage("showServiceInUseMessageScreen", {static_cast<int>(service)});
}

void SCR_MessagePresenter_C::showPortInUseMessageScreen(const QString& port) {
  showCatalogueMessage("showPortInUseMessageScreen", {port});
}

// The kind is first and the interface code last, with the existing holder's text between them.
// Kind 1 and code 4 are recorded as " 1 4". The service variant below has the same list and
// differs in its row name.
void SCR_MessagePresenter_C::showRS232DeviceInterfaceInUseMessageScreen(int kind, const QString& existing,
                                                                        int interfaceCode) {
  showCatalogueMessage("showRS232DeviceInterfaceInUseMessageScreen", {kind, existing, interfaceCode});
}

void SCR_MessagePresenter_C::showRS232ServiceInterfaceInUseMessageScreen(int kind, const QString& existing,
                                                                         int interfaceCode) {
  showCatalogueMessage("showRS232ServiceInterfaceInUseMessageScreen", {kind, existing, interfaceCode});
}

// The length of the list varies: one element without the flag, two with it. Whoever reads position
// 1 has to check the size first, and a missing element means false. The record shows no number in
// the first case and " 1" in the second.
void SCR_MessagePresenter_C::showUSBServiceInterfaceInUseMessageScreen(const QString& existing, bool device) {
  // The service holder's call stays as it was: the flag only when set.
  showCatalogueMessage("showUSBServiceInterfaceInUseMessageScreen",
                       device ? QVariantList{existing, true} : QVariantList{existing});
}

// --- values, zero and tare ranges --------------------------------------------------------------

void SCR_MessagePresenter_C::showValueOutOfRangeMessageScreen(const QString& range) {
  // The range arrives as finished text, so neither its limits nor its unit can be taken from the
  // record.
  showCatalogueMessage("showValueOutOfRangeMessageScreen", {range});
}

void SCR_MessagePresenter_C::showWeightOutOfInitZeroMessageScreen(bool above) {
  showCatalogueMessage("showWeightOutOfInitZeroMessageScreen", {above});
}

void SCR_MessagePresenter_C::showWeightOutOfZeroTareMessageScreen(bool zero, bool above) {
  // The zero flag comes first and above second. showWeightOutOfInitZeroMessageScreen passes above
  // alone, at position 0.
  showCatalogueMessage("showWeightOutOfZeroTareMessageScreen", {zero, above});
}

// --- devices and the password-reset request ----------------------------------------------------

void SCR_MessagePresenter_C::showAlreadyDeviceMessageScreen(BalanceBusiness::CFG_DeviceInterfaceType_E interfaceType,
                                                            BalanceBusiness::CFG_DeviceType_E deviceType) {
  // Interface type and device type are separate enums in the signature, so a caller cannot swap
  // them by accident. Once cast they are two ints, and inside the list just their order tells them
  // apart.
  showCatalogueMessage("showAlreadyDeviceMessageScreen",
                       {static_cast<int>(interfaceType), static_cast<int>(deviceType)});
}

void SCR_MessagePresenter_C::showPlugAlreadyDeviceMessageScreen(BalanceBusiness::CFG_DeviceType_E deviceType) {
  showCatalogueMessage("showPlugAlreadyDeviceMessageScreen", {static_cast<int>(deviceType)});
}

void SCR_MessagePresenter_C::showDeviceNotRecognizedMessageScreen() {
  showCatalogueMessage("showDeviceNotRecognizedMessageScreen", {});
}

void SCR_MessagePresenter_C::showResetPasswordServiceCodeMessageScreen(int page) {
  // The page is the single argument and stays a signed int, like the pages in the adjustment and
  // test messages.
  showCatalogueMessage("showResetPasswordServiceCodeMessageScreen", {page});
}

}  // namespace HMI
