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

constexpr const char* kSrc = "./source/gui-design/src/screens/messagescreens/SCR_MessageOperations.cpp";

// The profile tabs of the weighing-profile calibration page.
constexpr unsigned char kFirstProfileTab = 21;
constexpr unsigned char kLastProfileTab = 23;

// "SCR_MessagePresenter_C::<operation> <numbers ...>", the numbers (flags as 0 or 1) of
// the arguments in their order; texts, lists and 64-bit masks are left out.
void RecordRaised(std::string_view operation, const QVariantList& arguments) {
  if (!BalanceBusiness::SYS_CallRecorder::IsSet()) return;
  std::string call = "SCR_MessagePresenter_C::" + std::string(operation);
  for (const QVariant& argument : arguments) {
    switch (argument.typeId()) {
      case QMetaType::Bool:
        call += argument.toBool() ? " 1" : " 0";
        break;
      case QMetaType::Int:
      case QMetaType::UInt:
        call += " " + argument.toString().toStdString();
        break;
      default:
        break;
    }
  }
  BalanceBusiness::SYS_CallRecorder::Record(call);
}

void WriteProperties(const MessageContent& content, MessageStage stage) {
  for (const MessageProperty& property : content.properties) {
    if (property.stage == stage)
      (void)SCR_NotificationDataHandler_C::Instance()->setLevelProperty(content.level, property.name, property.value);
  }
}

QVariant Code(BalanceBusiness::SYS_GeneralErrorCode_E code) { return static_cast<uint>(code); }

}  // namespace

void SCR_MessagePresenter_C::showCatalogueMessage(std::string_view operation, const QVariantList& arguments) {
  RecordRaised(operation, arguments);
  const MessageRow* row = FindMessageRow(operation);
  if (row == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "message %s is not in the catalogue",
                                 std::string(operation).c_str());
    return;
  }
  MessageContent content = MessageRowContent(*row);
  if (row->build != nullptr && !row->build(*this, arguments, content)) return;
  if (!IsLevel(content.level)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "message %s has no level %d",
                                 row->operation, content.level);
    return;
  }
  const MsgScreenLevel_E level = content.level;
  WriteProperties(content, MessageStage::BeforeIcon);
  setTitleTopIcon(content.icon, level);
  setContentText(content.title, content.text, content.column1, content.column2, content.bottom, level);
  setContentTextColor(content.topRed, content.centerRed, content.bottomRed, level);
  if (content.titleType != 0) setTitleType(content.titleType, level);
  WriteProperties(content, MessageStage::BeforeBar);
  setActionBarInfo(content.bar, content.info, level);
  WriteProperties(content, MessageStage::AfterBar);
  (void)SCR_NotificationDataHandler_C::Instance()->setLevelProperty(level, "MessageShowFormatType", content.showFormat);
  show(level);
}

void SCR_MessagePresenter_C::keepSystemError(BalanceBusiness::SYS_GeneralErrorCode_E code, unsigned source,
                                             unsigned event) {
  m_systemErrorCode = code;
  m_systemErrorSource = source;
  m_systemErrorEvent = event;
}

void SCR_MessagePresenter_C::setCurrentWeighingProfileIndex(unsigned char index) {
  if (index >= kFirstProfileTab && index <= kLastProfileTab) m_weighingProfileIndex = index;
}

// --- general and system errors -----------------------------------------------------------------

void SCR_MessagePresenter_C::showGeneralErrorScreen(BalanceBusiness::SYS_GeneralErrorCode_E code,
                                                    ReminderActionTopType_E type, bool critical) {
  showCatalogueMessage("showGeneralErrorScreen", {Code(code), type, critical});
}

void SCR_MessagePresenter_C::showRestartErrorScreen(BalanceBusiness::SYS_GeneralErrorCode_E code,
                                                    ReminderActionTopType_E type, bool critical) {
  showCatalogueMessage("showRestartErrorScreen", {Code(code), type, critical});
}

void SCR_MessagePresenter_C::showSystemErrorCodeDetailScreen(BalanceBusiness::SYS_GeneralErrorCode_E code) {
  showCatalogueMessage("showSystemErrorCodeDetailScreen", {Code(code)});
}

void SCR_MessagePresenter_C::showSystemErrorCommonDetailScreen(unsigned source, unsigned event) {
  showCatalogueMessage("showSystemErrorCommonDetailScreen", {source, event});
}

void SCR_MessagePresenter_C::showSystemErrorInterruptScreen(unsigned source, unsigned event,
                                                            BalanceBusiness::SYS_GeneralErrorCode_E code) {
  showCatalogueMessage("showSystemErrorInterruptScreen", {source, event, Code(code)});
}

// --- levelling and power saving ---------------------------------------------------------------

void SCR_MessagePresenter_C::showLevelNotificationInfoMessageScreen(ReminderActionTopType_E type) {
  showCatalogueMessage("showLevelNotificationInfoMessageScreen", {type});
}

void SCR_MessagePresenter_C::showLevelNotificationWarningMessageScreen(ReminderActionTopType_E type) {
  showCatalogueMessage("showLevelNotificationWarningMessageScreen", {type});
}

void SCR_MessagePresenter_C::showLevelNotificationErrorMessageScreen(ReminderActionTopType_E type) {
  showCatalogueMessage("showLevelNotificationErrorMessageScreen", {type});
}

void SCR_MessagePresenter_C::showPowerSavingModeForbideByUnsaveDataScreen() {
  showCatalogueMessage("showPowerSavingModeForbideByUnsaveDataScreen", {});
}

void SCR_MessagePresenter_C::showPowerSavingModeForbideByOngoingProcessScreen(
    BalanceInterface::OngoingProcessType_E process) {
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
  showCatalogueMessage("showWeighingProfileNotAppliedMessageScreen",
                       {QStringList(profiles), static_cast<qulonglong>(activities)});
}

void SCR_MessagePresenter_C::showDifferentialWeighingResetConfirm(
    const std::list<DifferentialWeighingSampleResetInfo_ST>& samples) {
  QVariantList records;
  for (const DifferentialWeighingSampleResetInfo_ST& sample : samples) {
    records << QVariantMap{{QStringLiteral("number"), static_cast<uint>(sample.sampleNumber)},
                           {QStringLiteral("id"), sample.sampleIdText},
                           {QStringLiteral("values"), sample.measuredValuesText}};
  }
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

void SCR_MessagePresenter_C::showBackWeighingDeleteLastValueWarning(bool withTare, const QString& tare,
                                                                    const QString& initial, const QString& final) {
  showCatalogueMessage("showBackWeighingDeleteLastValueWarning", {withTare, tare, initial, final});
}

void SCR_MessagePresenter_C::showDifferentialWeighingDeleteLastValueWarning(bool withTare, const QString& tare,
                                                                            const QString& initial,
                                                                            const QString& final,
                                                                            unsigned char finalIndex) {
  showCatalogueMessage("showDifferentialWeighingDeleteLastValueWarning",
                       {withTare, tare, initial, final, static_cast<uint>(finalIndex)});
}

void SCR_MessagePresenter_C::showDifferentialWeighingBackWeighingsCompletedScreen(unsigned char backWeightIndex) {
  showCatalogueMessage("showDifferentialWeighingBackWeighingsCompletedScreen", {static_cast<uint>(backWeightIndex)});
}

void SCR_MessagePresenter_C::showLevelingIncompleteAndExitMessageScreen() {
  showCatalogueMessage("showLevelingIncompleteAndExitMessageScreen", {});
}

void SCR_MessagePresenter_C::showSettingsNotSavedMessageScreen() {
  showCatalogueMessage("showSettingsNotSavedMessageScreen", {});
}

}  // namespace HMI
