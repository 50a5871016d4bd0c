#include "screens/messagescreens/SCR_MessageCatalogue.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_QMLDefinitions.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using Utilities::SYS_DEBUG_Message;
using Q = GUI_QMLDefinitions_C;
constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_MessageCatalogue.cpp";

constexpr int kTop = kMsgLevelTop;
constexpr int kMiddle = kMsgLevelMiddle;
constexpr int kBottom = kMsgLevelBottom;

// Title icons.
constexpr int kIconWarning = 2;
constexpr int kIconInformation = 3;
constexpr int kIconCritical = 4;

constexpr int kNoApplication = 55;
constexpr const char* kSupportImage = "information_support_action_center_1";

// Sentences several messages end with; their wording is ours.
constexpr const char* kSupport =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Please contact your service representative.");
constexpr const char* kSupportPersisting =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "If the error persists, please contact your service representative.");

BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}

BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

QString Image(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

QString Pieces(const MessagePieces& pieces) {
  QString text;
  for (const char* piece : pieces) {
    if (piece == nullptr) break;
    if (piece == kMsgParagraph || piece == kMsgParagraphShort || piece == kMsgLine)
      text += QString::fromLatin1(piece);
    else
      text += MessageTr(piece);
  }
  return text;
}

// Outside text in double quotes, safe inside the message's rich text.
QString Quoted(const QString& text) {
  return QLatin1Char('"') + SCR_MessagePresenter_C::plainText(text) + QLatin1Char('"');
}

qint64 Number(const MessageArguments& arguments, int at) { return arguments.value(at).toLongLong(); }

// The top-right key of a notice by where it was opened from.
int TopKeyFrom(ReminderActionTopType_E type) {
  if (type == 0 || type == 4) return Q::QML_MsgActionBarTop_E_Cancel;
  if (type == 1) return Q::QML_MsgActionBarTop_E_Back;
  return Q::QML_MsgActionBarTop_E_Close;
}

bool TopFromFirstArgument(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  content.bar.topType = TopKeyFrom(static_cast<ReminderActionTopType_E>(Number(arguments, 0)));
  return true;
}

// --- general errors --------------------------------------------------------------------------

constexpr const char* kSourceEventLine =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Source %1, Event %2<br></br><br></br>");
constexpr const char* kCriticalError = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Critical error");
constexpr const char* kNonCriticalError = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Non-critical error");
constexpr const char* kDateTimeLost = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Date and time lost");
constexpr const char* kBatteryLost = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Battery backup lost.");
constexpr const char* kTypeDataDamaged = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Type data damaged.");
constexpr const char* kWillReset =
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "The instrument will reset and restart.");
constexpr const char* kCheckDateTime = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Check date and time settings.");
constexpr const char* kErrorDetail = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Error detail");
constexpr const char* kSystemError = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "System error");

// The block after an error line.
enum class Block { SourceEvent, Empty, Paragraph, Battery, CheckDateTime, ResetRestart };

struct ErrorText {
  uint32_t code;
  const char* title;
  MessagePieces line;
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

template <size_t N>
const ErrorText& ErrorRow(const ErrorText (&table)[N], uint32_t code) {
  for (size_t i = 0; i + 1 < N; ++i) {
    if (table[i].code == code) return table[i];
  }
  return table[N - 1];
}

QString BlockText(Block block, const QString& sourceEventLine) {
  const QString paragraph = QString::fromLatin1(kMsgParagraph);
  switch (block) {
    case Block::SourceEvent:
      return sourceEventLine;
    case Block::Empty:
      return {};
    case Block::Paragraph:
      return paragraph;
    case Block::Battery:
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
  return {};
}

// The general error message and, with restart, the restart error message.
bool GeneralError(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content,
                  bool restart) {
  const auto code = static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(Number(arguments, 0));
  const auto type = static_cast<ReminderActionTopType_E>(Number(arguments, 1));
  const bool critical = arguments.value(2).toBool();
  unsigned source = 0;
  unsigned event = 0;
  if (auto* balance = Balance()) (void)balance->GetSpecifiedErrorSourceEvent(code, source, event);
  const QString sourceEvent = MessageTr(kSourceEventLine).arg(QString::number(source), QString::number(event));
  // A critical error stops the balance only in normal operation.
  auto* settings = Settings();
  const bool shownCritical = critical && settings != nullptr && settings->GetOperatingMode() == 0;

  const ErrorText& row = ErrorRow(kGeneralErrors, code);
  QString block = BlockText(row.block, sourceEvent);
  if (restart && code == 7)
    block += MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C",
                                         "Restart the balance.<br></br>After restarting, the software subsystem will "
                                         "be reloaded automatically.")) +
             QString::fromLatin1(kMsgParagraph);
  content.title = MessageTr(row.title);
  content.text = Pieces(row.line) + QString::fromLatin1(kMsgParagraph) + block + MessageTr(kSupport);
  if (shownCritical) {
    content.icon = kIconCritical;
    presenter.setCriticalErrorMessageShown(content.level);
  } else {
    content.icon = kIconWarning;
  }
  content.bar.topType = shownCritical ? Q::QML_MsgActionBarTop_E_NoAction : TopKeyFrom(type);
  return true;
}

bool BuildGeneralError(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content) {
  return GeneralError(presenter, arguments, content, false);
}

bool BuildRestartError(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content) {
  return GeneralError(presenter, arguments, content, true);
}

bool BuildCodeDetail(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const ErrorText& row = ErrorRow(kDetailErrors, static_cast<uint32_t>(Number(arguments, 0)));
  content.title = MessageTr(row.title);
  content.text = Pieces(row.line) + QString::fromLatin1(kMsgParagraph) + BlockText(row.block, QString()) +
                 MessageTr(kSupportPersisting);
  return true;
}

bool BuildCommonDetail(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const QString paragraph = QString::fromLatin1(kMsgParagraph);
  content.text = MessageTr(kSystemError) + paragraph +
                 MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Source %1, Event %2."))
                     .arg(QString::number(Number(arguments, 0)), QString::number(Number(arguments, 1))) +
                 paragraph + MessageTr(kSupportPersisting);
  return true;
}

bool BuildSystemErrorInterrupt(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments,
                               MessageContent& content) {
  presenter.setSystemErrorVisible(true);
  presenter.hideAll();
  presenter.keepSystemError(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(Number(arguments, 2)),
                            static_cast<unsigned>(Number(arguments, 0)), static_cast<unsigned>(Number(arguments, 1)));
  // The two rows the operator can touch: save a support file, see the details.
  content.properties.push_back({MessageStage::BeforeIcon, "MessageLabelTextList",
                                QStringList{Image("save_header"), Image("message_information_header")}});
  content.properties.push_back({MessageStage::BeforeIcon, "MessageValueTextList",
                                QStringList{MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Save support file")),
                                            MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Error details"))}});
  return true;
}

// --- power saving ----------------------------------------------------------------------------

bool BuildPowerSavingOngoing(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const auto process = static_cast<BalanceInterface::OngoingProcessType_E>(Number(arguments, 0));
  content.text = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Ongoing %1."))
                     .arg(SCR_MessagePresenter_C::getOnGoingProcessName(process)) +
                 QString::fromLatin1(kMsgParagraph) + content.text;
  return true;
}

// --- weighing profiles and measurements ------------------------------------------------------

// Application types the activity mask can name; bits above stand for nothing.
constexpr int kActivityBits = 55;

bool BuildProfileNotApplied(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  QString names;
  for (const QString& profile : arguments.value(0).toStringList()) names += Quoted(profile) + QLatin1Char(' ');
  content.text = names + content.text;
  const quint64 activities = arguments.value(1).toULongLong();
  for (int bit = 0; bit < kActivityBits; ++bit) {
    if ((activities >> bit & 1U) == 0) continue;
    content.column1 << Quoted(
        GUI_ScreenUtility_C::getApplicationName(static_cast<BalanceBusiness::APP_ApplicationType_E>(bit)));
    content.column2 << QString();
  }
  return true;
}

bool BuildSampleReset(SCR_MessagePresenter_C& presenter, const MessageArguments& arguments, MessageContent& content) {
  QVariantList samples = arguments.value(0).toList();
  std::stable_sort(samples.begin(), samples.end(), [](const QVariant& a, const QVariant& b) {
    return a.toMap().value(QStringLiteral("number")).toUInt() < b.toMap().value(QStringLiteral("number")).toUInt();
  });
  std::list<uint16_t> numbers;
  QStringList values;
  for (const QVariant& sample : samples) {
    const QVariantMap record = sample.toMap();
    const auto number = static_cast<uint16_t>(record.value(QStringLiteral("number")).toUInt());
    numbers.push_back(number);
    content.column1 << QString::number(number);
    content.column2 << SCR_MessagePresenter_C::plainText(record.value(QStringLiteral("id")).toString());
    values << SCR_MessagePresenter_C::plainText(record.value(QStringLiteral("values")).toString());
  }
  presenter.keepResetSampleNumbers(std::move(numbers));
  content.properties.push_back({MessageStage::AfterBar, "MessageTextCenterColum3", values});
  return true;
}

// The running series' samples and total, as the stop warnings show them.
bool SeriesStop(MessageContent& content, BalanceBusiness::APP_ApplicationType_E type) {
  BalanceBusiness::BALApplicationResult result{};
  if (auto* balance = Balance()) (void)balance->GetApplicationResult(result, type);
  if (type == BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING) {
    content.column1 << MessageTr(QT_TRANSLATE_N_NOOP("SCR_MessagePresenter_C", "%n sample(s)"), result.sampleCount);
    content.column2 << MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "%1/%2 completed"))
                           .arg(QString::number(result.finishedCount), QString::number(result.sampleCount));
  } else {
    content.column1 << QString::number(result.sampleCount) + QLatin1Char(' ') +
                           (result.sampleCount == 1
                                ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "sample"))
                                : MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "samples")));
    const QString total =
        QString::fromUtf8(result.sum, static_cast<qsizetype>(::strnlen(result.sum, sizeof result.sum)));
    content.column2 << QStringLiteral("\u03a3 = ") + SCR_MessagePresenter_C::plainText(total);
  }
  content.properties.push_back({MessageStage::AfterBar, "MessageColumn1IconSource", Image("results_header_bright_an")});
  return true;
}

bool BuildFormulationStop(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return SeriesStop(content, BalanceBusiness::APP_TYPE_FORMULATION);
}

bool BuildTotalingStop(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return SeriesStop(content, BalanceBusiness::APP_TYPE_TOTALING);
}

bool BuildDifferentialStop(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  return SeriesStop(content, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);
}

// The rows of the sample whose last value is deleted; the value the deletion removes is red.
bool DeleteLastValue(const MessageArguments& arguments, MessageContent& content, const QString& finalLabel) {
  const bool withTare = arguments.value(0).toBool();
  const QString tare = arguments.value(1).toString();
  const QString initial = arguments.value(2).toString();
  const QString final = arguments.value(3).toString();
  const QString notMeasured = QStringLiteral("---");
  const bool initialMeasured = initial != notMeasured;
  const bool finalMeasured = final != notMeasured;
  QList<bool> red;
  if (withTare) {
    content.column1 << MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Tare weight"));
    content.column2 << SCR_MessagePresenter_C::plainText(tare);
    const bool tareRed = !initialMeasured && !finalMeasured;
    const bool initialRed = initialMeasured && !finalMeasured;
    red = {tareRed, initialRed, !tareRed && !initialRed};
  } else {
    red = {initialMeasured && !finalMeasured, finalMeasured};
  }
  content.column1 << MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Initial weight")) << finalLabel;
  content.column2 << SCR_MessagePresenter_C::plainText(initial) << SCR_MessagePresenter_C::plainText(final);
  content.properties.push_back({MessageStage::BeforeBar, "MessageTextCenterLineColorIsRed", QVariant::fromValue(red)});
  return true;
}

constexpr const char* kFinalWeight = QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Final weight");

bool BuildBackWeighingDelete(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  return DeleteLastValue(arguments, content, MessageTr(kFinalWeight));
}

bool BuildDifferentialDelete(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 finalIndex = Number(arguments, 4);
  return DeleteLastValue(
      arguments, content,
      finalIndex != 0
          ? MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Final weight %1")).arg(QString::number(finalIndex))
          : MessageTr(kFinalWeight));
}

bool BuildBackWeighingsCompleted(SCR_MessagePresenter_C&, const MessageArguments& arguments, MessageContent& content) {
  const qint64 index = Number(arguments, 0);
  if (index == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "backWeightIndex: %d should be above 0.",
                      static_cast<int>(index));
    return false;
  }
  if (index > 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "backWeightIndex: %d is above max.",
                      static_cast<int>(index));
    return false;
  }
  content.title =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Back-weighings %1 completed")).arg(QString::number(index));
  content.text =
      MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "All final weights values %1 have been collected."))
          .arg(QString::number(index));
  content.bottom = MessageTr(QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Proceed with the final weighings %1."))
                       .arg(QString::number(index + 1));
  return true;
}

bool BuildLevelingIncomplete(SCR_MessagePresenter_C&, const MessageArguments&, MessageContent& content) {
  content.column1 = QStringList{QString()};
  content.column2 = QStringList{QString()};
  return true;
}

// --- the table -------------------------------------------------------------------------------

constexpr MessageBarRow kSupportBar{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                    .bar = Q::QML_MsgActionBarType_E_OneIconCenter,
                                    .firstEvent = Q::QML_MessageKey_E_Service,
                                    .firstImage = kSupportImage,
                                    .bottom = Q::QML_MsgActionBarBottom_GreenConfirm};
constexpr MessageAnswerRow kStay{1, false, 3, 1, 0, false, kNoApplication, 0};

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
constexpr MessagePieces kDeleteLastValueText{
    QT_TRANSLATE_NOOP("SCR_MessagePresenter_C", "Are you sure you want to delete the last measured value?")};
constexpr MessageBarRow kCancelRedConfirm{.top = Q::QML_MsgActionBarTop_E_Cancel,
                                          .bar = Q::QML_MsgActionBarType_E_NoneIconCenter,
                                          .bottom = Q::QML_MsgActionBarBottom_RedConfirm};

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
};

}  // namespace

QString MessageTr(const char* source) { return QCoreApplication::translate(kMessageContext, source); }

QString MessageTr(const char* source, int count) {
  return QCoreApplication::translate(kMessageContext, source, nullptr, count);
}

std::span<const MessageRow> MessageCatalogue() { return kRows; }

const MessageRow* FindMessageRow(std::string_view operation) {
  static const auto* const index = [] {
    auto* made = new std::unordered_map<std::string_view, const MessageRow*>;
    for (const MessageRow& row : kRows) made->emplace(row.operation, &row);
    return made;
  }();
  const auto found = index->find(operation);
  return found != index->end() ? found->second : nullptr;
}

MessageContent MessageRowContent(const MessageRow& row) {
  MessageContent content;
  content.level = row.level;
  content.icon = row.icon;
  content.titleType = row.titleType;
  if (row.title != nullptr) content.title = MessageTr(row.title);
  content.text = Pieces(row.text);
  content.bottom = Pieces(row.bottom);
  content.topRed = (row.red & kRedTop) != 0;
  content.centerRed = (row.red & kRedCenter) != 0;
  content.bottomRed = (row.red & kRedBottom) != 0;
  content.bar.topType = row.bar.top;
  content.bar.barType = row.bar.bar;
  content.bar.centerFirstButtonEvent = row.bar.firstEvent;
  content.bar.centerSecondButtonEvent = row.bar.secondEvent;
  content.bar.bottomType = row.bar.bottom;
  content.bar.bottomIconState = row.bar.bottomState;
  if (row.bar.firstImage != nullptr) content.bar.centerIcon1Source = Image(row.bar.firstImage);
  if (row.bar.secondImage != nullptr) content.bar.centerIcon2Source = Image(row.bar.secondImage);
  content.info =
      MsgScreenActionInfo_ST{row.answer.cancelPage,      row.answer.cancelPageKeep,     row.answer.confirmAction,
                             row.answer.confirmPage,     row.answer.confirmParam,       row.answer.confirmPageKeep,
                             row.answer.applicationType, row.answer.publishLogicalType, row.serial};
  content.showFormat = row.showFormat;
  return content;
}

// --- the name tables -----------------------------------------------------------------------------

namespace {

struct Name {
  uint32_t value;
  const char* name;
};

QString NameOf(std::span<const Name> table, uint32_t value, const char* other) {
  for (const Name& row : table) {
    if (row.value == value) return MessageTr(row.name);
  }
  return other != nullptr ? MessageTr(other) : QString();
}

}  // namespace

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
