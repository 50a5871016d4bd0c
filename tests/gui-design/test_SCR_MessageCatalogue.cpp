// The message catalogue against its golden fixtures (catalogue/*.json, written by
// catalogue/make_fixture.py from the catalogue document): every case raises one
// operation with its arguments against the access doubles, and every property of
// "NotifyScreenData" the message wrote, the levels shown and hidden, the business calls,
// the level's answer record and the presenter's kept values must be the fixture's. A
// property counts as written when its value after the message is the same whatever the
// data object held before: each case runs twice, over two different fillings. The user
// rights of a case are those of a logged-in user in the business fixture's store.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "LogMessages.h"
#include "SecretScan.h"
#include "SnapshotFake.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/usercommands/CHT_BuildConstants.h"
#include "balance/utils/UTL_DataOwner.h"
#include "common/GUI_QMLDefinitions.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessageCatalogue.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace {

using HMI::SCR_MessagePresenter_C;
using HMI::SCR_NotificationDataHandler_C;

// Dereferences Instance() afresh on each use, so the operation table below needs no captured
// object. There is no null check: Instance() has to return a live presenter whenever an operation,
// a set-up step or TearDown() runs.
SCR_MessagePresenter_C& Presenter() { return *SCR_MessagePresenter_C::Instance(); }
// Returns the pointer and not a reference because its main users want one: QMetaProperty::read()
// and write() take a QObject pointer, and so does QSignalSpy. The data object is a singleton, so
// what one message writes stays in it until something else overwrites it.
SCR_NotificationDataHandler_C* Data() { return SCR_NotificationDataHandler_C::Instance(); }

// toInteger() reads 64 bits before the cast, and a missing or non-numeric argument becomes 0.
// Nothing checks that the number has an enumerator, so a fixture may raise a code the enum does
// not name.
BalanceBusiness::SYS_GeneralErrorCode_E Code(const QJsonValue& value) {
  return static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(value.toInteger());
}

QString Text(const QJsonValue& value) { return value.toString(); }

// The order of the array is kept. An argument that is no array converts to an empty one and so
// gives an empty list, which is how a case without entries arrives at the operation.
QStringList Texts(const QJsonValue& value) {
  QStringList texts;
  for (const QJsonValue& text : value.toArray()) texts << text.toString();
  return texts;
}

// Goes through the 64-bit toInteger() because toInt() returns its default 0 for a number outside
// the int range: 4000000000 arrives here as 4000000000, with toInt() it would arrive as 0.
uint32_t U32(const QJsonValue& value) { return static_cast<uint32_t>(value.toInteger()); }
// Keeps the low eight bits, so 255 stays 255 and 256 becomes 0. Fixture values for byte arguments
// have to lie in 0 to 255 to reach the operation as written.
unsigned char U8(const QJsonValue& value) { return static_cast<unsigned char>(value.toInteger()); }

// A date of three arguments from at: year, month, day.
Utilities::SYS_Date_ST Date(const QJsonArray& a, int at) {
  // The fixture lists year, month, day while SYS_Date_ST is initialised day first, hence the
  // reversed indices. With at = 1 and arguments ["W", 2024, 2, 29] this builds {29, 2, 2024}. The
  // date takes up three positions, so the next argument of the operation is at index at + 3.
  return Utilities::SYS_Date_ST{U8(a[at + 2]), U8(a[at + 1]), static_cast<uint16_t>(a[at].toInteger())};
}

// The number is cast without a range check, here and in Channel() and Device() below. That is
// wanted: a case can pass a value the message refuses or has no name for, and the outcome then
// shows how the message treats it.
BalanceBusiness::CFG_ImportExportStorageType_E Storage(const QJsonValue& value) {
  return static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(value.toInt());
}

PlatformCore::QZ_DEVICE_LogicalType_E Channel(const QJsonValue& value) {
  return static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(value.toInt());
}

BalanceBusiness::CFG_DeviceType_E Device(const QJsonValue& value) {
  return static_cast<BalanceBusiness::CFG_DeviceType_E>(value.toInt());
}

// Takes a list of objects with a "name" and a "nominal" text and keeps its order. Both stay texts,
// so the nominal value reaches the message as the fixture spells it, with no number formatting in
// between.
QList<HMI::TestWeight_ST> TestWeights(const QJsonValue& value) {
  QList<HMI::TestWeight_ST> weights;
  for (const QJsonValue& weight : value.toArray())
    weights.append({weight["name"].toString(), weight["nominal"].toString()});
  return weights;
}

// --- the operations, by their fixture name -------------------------------------------------------

using Raise = std::function<void(const QJsonArray&)>;

// Maps a fixture's "operation" to a call that unpacks the JSON arguments by position. The key is
// normally the method name; an overload needs a suffix, as "#text" does for the second
// showProductionSoftwareUpdateWaning(). An argument missing from the array reads as 0, false or an
// empty text. A new catalogue row needs an entry here, or EveryRowHasItsCasesAndEveryCaseItsRow
// fails.
const std::map<std::string, Raise>& Operations() {
  static const std::map<std::string, Raise> operations{
      // General and system errors.
      {"showGeneralErrorScreen",
       [](const QJsonArray& a) { Presenter().showGeneralErrorScreen(Code(a[0]), a[1].toInt(), a[2].toBool()); }},
      {"showRestartErrorScreen",
       [](const QJsonArray& a) { Presenter().showRestartErrorScreen(Code(a[0]), a[1].toInt(), a[2].toBool()); }},
      {"showSystemErrorCodeDetailScreen",
       [](const QJsonArray& a) { Presenter().showSystemErrorCodeDetailScreen(Code(a[0])); }},
      {"showSystemErrorCommonDetailScreen",
       [](const QJsonArray& a) {
         // Read as 64 bits and then narrowed to unsigned, so numbers from 2147483648 up to
         // 4294967295 keep their value; toInt() would turn them into 0.
         Presenter().showSystemErrorCommonDetailScreen(static_cast<unsigned>(a[0].toInteger()),
                                                       static_cast<unsigned>(a[1].toInteger()));
       }},
      {"showSystemErrorInterruptScreen",
       [](const QJsonArray& a) {
         Presenter().showSystemErrorInterruptScreen(static_cast<unsigned>(a[0].toInteger()),
                                                    static_cast<unsigned>(a[1].toInteger()), Code(a[2]));
       }},
      // Levelling and power saving.
      {"showLevelNotificationInfoMessageScreen",
       [](const QJsonArray& a) { Presenter().showLevelNotificationInfoMessageScreen(a[0].toInt()); }},
      {"showLevelNotificationWarningMessageScreen",
       [](const QJsonArray& a) { Presenter().showLevelNotificationWarningMessageScreen(a[0].toInt()); }},
      {"showLevelNotificationErrorMessageScreen",
       [](const QJsonArray& a) { Presenter().showLevelNotificationErrorMessageScreen(a[0].toInt()); }},
      {"showPowerSavingModeForbideByUnsaveDataScreen",
       [](const QJsonArray&) { Presenter().showPowerSavingModeForbideByUnsaveDataScreen(); }},
      {"showPowerSavingModeForbideByOngoingProcessScreen",
       [](const QJsonArray& a) {
         Presenter().showPowerSavingModeForbideByOngoingProcessScreen(
             static_cast<BalanceInterface::OngoingProcessType_E>(a[0].toInt()));
       }},
      {"showCheckStartPowerSavingModeScreen",
       [](const QJsonArray&) { Presenter().showCheckStartPowerSavingModeScreen(); }},
      {"showCheckStartPowerSavingModeFailedConfirmScreen",
       [](const QJsonArray&) { Presenter().showCheckStartPowerSavingModeFailedConfirmScreen(); }},
      // Weighing profiles and measurements.
      {"showWeighingProfileNotAppliedMessageScreen",
       [](const QJsonArray& a) {
         // The second argument is a 64-bit mask written as a hexadecimal text. A mask with bit 63
         // set, "8000000000000000", does not fit the signed 64-bit integer a JSON number is read
         // as. Text that is no hexadecimal number gives 0.
         Presenter().showWeighingProfileNotAppliedMessageScreen(Texts(a[0]), a[1].toString().toULongLong(nullptr, 16));
       }},
      {"showDifferentialWeighingResetConfirm",
       [](const QJsonArray& a) {
         // Rebuilds the sample records in fixture order. The braces below fill the struct by
         // position as number, id, values, so a change in the order of its members would put the
         // texts into the wrong fields without a compile error.
         std::list<HMI::DifferentialWeighingSampleResetInfo_ST> samples;
         for (const QJsonValue& sample : a[0].toArray()) {
           const QJsonObject record = sample.toObject();
           samples.push_back(
               {static_cast<uint16_t>(record["number"].toInt()), record["id"].toString(), record["values"].toString()});
         }
         Presenter().showDifferentialWeighingResetConfirm(samples);
       }},
      {"showFormulationSeriesStopWarning", [](const QJsonArray&) { Presenter().showFormulationSeriesStopWarning(); }},
      {"showTotalingSeriesStopWarning", [](const QJsonArray&) { Presenter().showTotalingSeriesStopWarning(); }},
      {"showDifferentialWeighingStopMeasurementWarning",
       [](const QJsonArray&) { Presenter().showDifferentialWeighingStopMeasurementWarning(); }},
      {"showBackWeighingDeleteLastValueWarning",
       [](const QJsonArray& a) {
         Presenter().showBackWeighingDeleteLastValueWarning(a[0].toBool(), Text(a[1]), Text(a[2]), Text(a[3]));
       }},
      {"showDifferentialWeighingDeleteLastValueWarning",
       [](const QJsonArray& a) {
         Presenter().showDifferentialWeighingDeleteLastValueWarning(a[0].toBool(), Text(a[1]), Text(a[2]), Text(a[3]),
                                                                    static_cast<unsigned char>(a[4].toInt()));
       }},
      {"showDifferentialWeighingBackWeighingsCompletedScreen",
       [](const QJsonArray& a) {
         Presenter().showDifferentialWeighingBackWeighingsCompletedScreen(static_cast<unsigned char>(a[0].toInt()));
       }},
      {"showLevelingIncompleteAndExitMessageScreen",
       [](const QJsonArray&) { Presenter().showLevelingIncompleteAndExitMessageScreen(); }},
      {"showSettingsNotSavedMessageScreen", [](const QJsonArray&) { Presenter().showSettingsNotSavedMessageScreen(); }},
      {"showSettingsStillApplyingMessageScreen",
       [](const QJsonArray&) { Presenter().showSettingsStillApplyingMessageScreen(); }},
      {"showNetworkSettingsNotAppliedMessageScreen",
       [](const QJsonArray& a) { Presenter().showNetworkSettingsNotAppliedMessageScreen(a[0].toBool()); }},
      // Test weights and routine tests.
      {"showTotalWeightTooLargeMessageScreen",
       [](const QJsonArray&) { Presenter().showTotalWeightTooLargeMessageScreen(); }},
      {"showNoSuitableTestWeightMessageScreen",
       [](const QJsonArray& a) { Presenter().showNoSuitableTestWeightMessageScreen(a[0].toBool()); }},
      {"showWrongTestWeightMessageScreen",
       [](const QJsonArray& a) { Presenter().showWrongTestWeightMessageScreen(Text(a[0]), Text(a[1]), U32(a[2])); }},
      {"showNoEnoughTestWeightMessageScreen",
       [](const QJsonArray&) { Presenter().showNoEnoughTestWeightMessageScreen(); }},
      {"showSelectinTestWeightNotPossibleMessageScreen",
       [](const QJsonArray&) { Presenter().showSelectinTestWeightNotPossibleMessageScreen(); }},
      {"showNoEnoughTestWeightForClassMessageScreen",
       [](const QJsonArray&) { Presenter().showNoEnoughTestWeightForClassMessageScreen(); }},
      {"showTestWeightExistingNameMessageScreen",
       [](const QJsonArray& a) { Presenter().showTestWeightExistingNameMessageScreen(Text(a[0]), a[1].toBool()); }},
      {"showTestOngoingMessageScreen",
       [](const QJsonArray& a) {
         // The number is read as 32 unsigned bits before it becomes the process type, so a case
         // can also name a process with a high number. ONGOING_PROCESS_NONE is a valid argument
         // too: it leaves title and text empty, as the edge tests check.
         Presenter().showTestOngoingMessageScreen(static_cast<BalanceInterface::OngoingProcessType_E>(U32(a[0])));
       }},
      {"setStabilityTimeoutNotificationMessageScreen",
       [](const QJsonArray& a) {
         Presenter().setStabilityTimeoutNotificationMessageScreen(U32(a[0]), U32(a[1]), a[2].toBool());
       }},
      {"showConfirmCancelTestMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmCancelTestMessageScreen(); }},
      {"showConfirmCancelTestNoResultMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmCancelTestNoResultMessageScreen(); }},
      // Login, blocking and access rights.
      {"showUsernamePasswordCheckFailScreen",
       [](const QJsonArray&) { Presenter().showUsernamePasswordCheckFailScreen(); }},
      {"showBlockBalanceWarningScreen", [](const QJsonArray&) { Presenter().showBlockBalanceWarningScreen(); }},
      {"showBalanceIsBlockedWarningScreen", [](const QJsonArray&) { Presenter().showBalanceIsBlockedWarningScreen(); }},
      {"showUnblockBalanceWarningScreen", [](const QJsonArray&) { Presenter().showUnblockBalanceWarningScreen(); }},
      {"showResetPasswordWarningScreen",
       [](const QJsonArray& a) { Presenter().showResetPasswordWarningScreen(a[0].toBool(), a[1].toBool()); }},
      {"showEnterServiceModeFailedByNoAccessRightMessageScreen",
       [](const QJsonArray&) { Presenter().showEnterServiceModeFailedByNoAccessRightMessageScreen(); }},
      {"showConfirmDisconnectPiveMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmDisconnectPiveMessageScreen(); }},
      {"showPiveConnectionFailByNoAccessRightMessageScreen",
       [](const QJsonArray&) { Presenter().showPiveConnectionFailByNoAccessRightMessageScreen(); }},
      // Adjustments.
      {"showAdjustmentCanceledMessageScreen",
       [](const QJsonArray& a) { Presenter().showAdjustmentCanceledMessageScreen(Text(a[0])); }},
      {"showConfirmCancelAdjustmentMessageScreen",
       [](const QJsonArray& a) { Presenter().showConfirmCancelAdjustmentMessageScreen(a[0].toBool()); }},
      {"showConfirmCancelTriggerAdjustmentMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmCancelTriggerAdjustmentMessageScreen(); }},
      {"showExternalAdjustmentWrongTestWeightDetectedNotification",
       [](const QJsonArray& a) {
         Presenter().showExternalAdjustmentWrongTestWeightDetectedNotification(Text(a[0]), Text(a[1]));
       }},
      {"showExternalAdjustmentConfirmCancelAdjustment",
       [](const QJsonArray&) { Presenter().showExternalAdjustmentConfirmCancelAdjustment(); }},
      {"showAutomaticInternalCalIsProcessing",
       [](const QJsonArray&) { Presenter().showAutomaticInternalCalIsProcessing(); }},
      // Due and failed adjustments, failed tests.
      {"showAdjustmentDueNoticeMessageScreen",
       [](const QJsonArray& a) { Presenter().showAdjustmentDueNoticeMessageScreen(a[0].toInt()); }},
      {"showTimeSynchronizationFail_DueNoticeMessageScreen",
       [](const QJsonArray& a) { Presenter().showTimeSynchronizationFail_DueNoticeMessageScreen(a[0].toInt()); }},
      {"showInternalAdjustmentFailMessageScreen",
       [](const QJsonArray& a) { Presenter().showInternalAdjustmentFailMessageScreen(a[0].toInt()); }},
      {"showExternalAdjustmentFailMessageScreen",
       [](const QJsonArray& a) { Presenter().showExternalAdjustmentFailMessageScreen(a[0].toInt()); }},
      {"showTestFailMessageScreen",
       [](const QJsonArray& a) {
         // The third argument is the number of retries left: (29, 0, 2, 1) titles the message
         // "Test failed - Possible retries: 2", and with 0 the Confirm button leads to page 219.
         // It is passed as a byte.
         Presenter().showTestFailMessageScreen(U32(a[0]), a[1].toInt(), U8(a[2]), a[3].toInt());
       }},
      {"showTestFailiurHandlingOffMessageScreen",
       [](const QJsonArray& a) { Presenter().showTestFailiurHandlingOffMessageScreen(U32(a[0]), a[1].toInt()); }},
      {"showTestFailiurHandlingOnMessageScreen",
       [](const QJsonArray& a) { Presenter().showTestFailiurHandlingOnMessageScreen(U32(a[0]), U8(a[1])); }},
      // The balance blocked.
      {"showBalanceBlockedManually", [](const QJsonArray&) { Presenter().showBalanceBlockedManually(); }},
      {"showTestBlockedMessageScreen",
       [](const QJsonArray& a) {
         // Nine arguments in a fixed layout: a[0] is the application, a[1] to a[3] the date as
         // year, month, day, a[4] to a[7] the four bytes of the time, a[8] the flag. Date(a, 1)
         // reads the first three of the clock and the inner braces take the time bytes in order.
         const Utilities::SYS_Clock_ST clock{Date(a, 1), {U8(a[4]), U8(a[5]), U8(a[6]), U8(a[7])}};
         Presenter().showTestBlockedMessageScreen(U32(a[0]), clock, a[8].toBool());
       }},
      {"setBalanceBlockedNotificationMessageScreen",
       [](const QJsonArray& a) { Presenter().setBalanceBlockedNotificationMessageScreen(U32(a[0]), U8(a[1])); }},
      // Expired test weights, test-weight and weighing-profile notes.
      {"showTestWeightExpBlockMessageScreen",
       [](const QJsonArray& a) { Presenter().showTestWeightExpBlockMessageScreen(Text(a[0]), Date(a, 1)); }},
      {"showExternalTestWeightExpiredMessageScreen",
       [](const QJsonArray& a) {
         // The date starts at index 1 and fills 1 to 3, so the flag is at 4. In
         // showTestWeightExpiredMessageScreen below an event comes first, which moves the date to
         // 2 to 4 and the flag to 5.
         Presenter().showExternalTestWeightExpiredMessageScreen(Text(a[0]), Date(a, 1), a[4].toBool());
       }},
      {"showTestWeightExpiredMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showTestWeightExpiredMessageScreen(U32(a[0]), Text(a[1]), Date(a, 2), a[5].toBool());
       }},
      {"showTestWeightInUseMessageScreen",
       [](const QJsonArray& a) { Presenter().showTestWeightInUseMessageScreen(TestWeights(a[0])); }},
      {"showDeleteTestWeightConfirmMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showDeleteTestWeightConfirmMessageScreen(TestWeights(a[0]), a[1].toBool());
       }},
      {"showTestWeightNominalInUseMessageScreen",
       [](const QJsonArray& a) {
         // The fixture's object becomes a QMap, which iterates by key. The message therefore sees
         // the entries sorted by name whatever order the fixture file lists them in.
         QMap<QString, QString> combined;
         const QJsonObject object = a[0].toObject();
         for (auto it = object.begin(); it != object.end(); ++it) combined.insert(it.key(), it.value().toString());
         Presenter().showTestWeightNominalInUseMessageScreen(combined, a[1].toBool());
       }},
      {"showTestWeightClassInUseMessageScreen",
       [](const QJsonArray& a) {
         // The value under each name is an array of two texts, the first and second of the pair.
         // With {"A": ["M1", "F2"]} the message gets A with M1 as its first class and F2 as its
         // second; a shorter array leaves an empty text.
         QMap<QString, std::pair<QString, QString>> classes;
         const QJsonObject object = a[0].toObject();
         for (auto it = object.begin(); it != object.end(); ++it)
           classes.insert(it.key(), {it.value()[0].toString(), it.value()[1].toString()});
         Presenter().showTestWeightClassInUseMessageScreen(classes);
       }},
      {"showWeighingProfileInUseMessageScreen",
       [](const QJsonArray& a) {
         // Again a 64-bit mask in hexadecimal text, for the same reason as in
         // showWeighingProfileNotAppliedMessageScreen: a JSON number cannot carry bit 63.
         Presenter().showWeighingProfileInUseMessageScreen(Text(a[0]), a[1].toString().toULongLong(nullptr, 16));
       }},
      // Calibration, test-weight and service reminders.
      {"showCalibrationReminderMessageScreen",
       [](const QJsonArray& a) { Presenter().showCalibrationReminderMessageScreen(U8(a[0]), a[1].toBool()); }},
      {"showCalibrationExpiredMessageScreen",
       [](const QJsonArray& a) { Presenter().showCalibrationExpiredMessageScreen(U8(a[0]), a[1].toInt()); }},
      // The scheduler's notices and the levelling messages.
      {"showSchedulerGroupList", [](const QJsonArray&) { Presenter().showSchedulerGroupList(); }},
      {"showSchedulerReminderMessageScreen",
       [](const QJsonArray& a) { Presenter().showSchedulerReminderMessageScreen(a[0].toInt(), a[1].toInt()); }},
      {"showSchedulerDueMessageScreen",
       [](const QJsonArray& a) { Presenter().showSchedulerDueMessageScreen(a[0].toInt(), a[1].toInt()); }},
      {"showLevelingIncompleteMessageScreen",
       [](const QJsonArray&) { Presenter().showLevelingIncompleteMessageScreen(); }},
      {"showBalanceOutLevelNotificationMessageScreen",
       [](const QJsonArray& a) { Presenter().showBalanceOutLevelNotificationMessageScreen(a[0].toInt()); }},
      {"showCalibrationDueWillBlockMessageScreen",
       [](const QJsonArray& a) { Presenter().showCalibrationDueWillBlockMessageScreen(U8(a[0])); }},
      {"showCalibrationDueBlockedMessageScreen",
       [](const QJsonArray& a) { Presenter().showCalibrationDueBlockedMessageScreen(U8(a[0]), a[1].toInt()); }},
      {"showTestWeightReminderMessageScreen",
       [](const QJsonArray& a) { Presenter().showTestWeightReminderMessageScreen(U8(a[0]), a[1].toBool()); }},
      {"showNextServiceDueMessageScreen",
       [](const QJsonArray& a) { Presenter().showNextServiceDueMessageScreen(a[0].toBool()); }},
      {"showServiceIntervalReachedMessageScreen",
       [](const QJsonArray& a) { Presenter().showServiceIntervalReachedMessageScreen(a[0].toBool()); }},
      // Export, import, restore, backup and reset.
      {"showCancelExportMessageScreen", [](const QJsonArray&) { Presenter().showCancelExportMessageScreen(); }},
      {"showImportFileNotSuitedMessageScreen",
       [](const QJsonArray&) { Presenter().showImportFileNotSuitedMessageScreen(); }},
      {"showRestoreFileNotSuitedMessageScreen",
       [](const QJsonArray&) { Presenter().showRestoreFileNotSuitedMessageScreen(); }},
      {"showImportFilePartiallySuitedMessageScreen",
       [](const QJsonArray& a) { Presenter().showImportFilePartiallySuitedMessageScreen(a[0].toInt(), a[1].toInt()); }},
      {"showRestoreFilePartiallySuitedMessageScreen",
       [](const QJsonArray& a) { Presenter().showRestoreFilePartiallySuitedMessageScreen(a[0].toInt()); }},
      {"showEthernetSpecificProblemMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showEthernetSpecificProblemMessageScreen(
             a[0].toInt(), static_cast<BalanceBusiness::CFG_ImportExportStatus_E>(a[1].toInt()));
       }},
      {"showBackupWriteProtectedMessageScreen",
       [](const QJsonArray& a) { Presenter().showBackupWriteProtectedMessageScreen(Storage(a[0])); }},
      {"showExportSaveGenericProblemMessageScreen",
       [](const QJsonArray& a) { Presenter().showExportSaveGenericProblemMessageScreen(a[0].toInt(), Storage(a[1])); }},
      {"showBackupGenericProblemMessegeScreen",
       [](const QJsonArray& a) { Presenter().showBackupGenericProblemMessegeScreen(Storage(a[0])); }},
      {"showImportFileCannotReadMessageScreen",
       [](const QJsonArray&) { Presenter().showImportFileCannotReadMessageScreen(); }},
      {"showRestoreFileCannotReadMessageScreen",
       [](const QJsonArray&) { Presenter().showRestoreFileCannotReadMessageScreen(); }},
      {"showImportGenericProblemMessageScreen",
       [](const QJsonArray&) { Presenter().showImportGenericProblemMessageScreen(); }},
      {"showRestoreGenericProblemMessageScreen",
       [](const QJsonArray&) { Presenter().showRestoreGenericProblemMessageScreen(); }},
      {"showNotEnoughFreeMemoryMessageScreen",
       [](const QJsonArray& a) { Presenter().showNotEnoughFreeMemoryMessageScreen(a[0].toInt()); }},
      {"showBackupNotEnoughFreeMemoryMessageScreen",
       [](const QJsonArray&) { Presenter().showBackupNotEnoughFreeMemoryMessageScreen(); }},
      {"showNoUserManagementSelectedMessageScreen",
       [](const QJsonArray&) { Presenter().showNoUserManagementSelectedMessageScreen(); }},
      {"showUserManagementSelectedMessageScreen",
       [](const QJsonArray&) { Presenter().showUserManagementSelectedMessageScreen(); }},
      {"showConfirmResetBalanceMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmResetBalanceMessageScreen(); }},
      {"showConfirmCancelSaveMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmCancelSaveMessageScreen(); }},
      // Software updates.
      {"showSoftwareUpdateInstallWarningMessageScreen",
       [](const QJsonArray& a) { Presenter().showSoftwareUpdateInstallWarningMessageScreen(a[0].toBool()); }},
      {"showSoftwareUpdateFileNotSuitedMessageScreen",
       [](const QJsonArray&) { Presenter().showSoftwareUpdateFileNotSuitedMessageScreen(); }},
      {"showSoftwareUpdateCheckNotFinishedMessageScreen",
       [](const QJsonArray&) { Presenter().showSoftwareUpdateCheckNotFinishedMessageScreen(); }},
      {"showSoftwareUpdateFileNotAllowedMessageScreen",
       [](const QJsonArray&) { Presenter().showSoftwareUpdateFileNotAllowedMessageScreen(); }},
      {"showSoftwAreUpdateMainSystemFail", [](const QJsonArray&) { Presenter().showSoftwAreUpdateMainSystemFail(); }},
      {"showSoftwareUpdateSubSystemFail",
       [](const QJsonArray& a) { Presenter().showSoftwareUpdateSubSystemFail(U32(a[0])); }},
      {"showSoftwareUpdateSubSystemFailAgain",
       [](const QJsonArray& a) { Presenter().showSoftwareUpdateSubSystemFailAgain(U32(a[0])); }},
      {"showSoftwareUpdateRestoreFail", [](const QJsonArray&) { Presenter().showSoftwareUpdateRestoreFail(); }},
      {"showSoftwareDowngradeWarning", [](const QJsonArray&) { Presenter().showSoftwareDowngradeWarning(); }},
      {"showSoftwareUpdateNoStorageDeviceWaning",
       [](const QJsonArray&) { Presenter().showSoftwareUpdateNoStorageDeviceWaning(); }},
      {"showTipForProductModeSoftwareUpdating",
       [](const QJsonArray&) { Presenter().showTipForProductModeSoftwareUpdating(); }},
      // Publishing problems.
      {"showPublishProblemExportSpecificNotEnoughFreeMemory",
       [](const QJsonArray&) { Presenter().showPublishProblemExportSpecificNotEnoughFreeMemory(); }},
      {"showPublishProblemPrintSpecificGenericProblem",
       [](const QJsonArray&) { Presenter().showPublishProblemPrintSpecificGenericProblem(); }},
      {"showPublishProblemTransferSpecificGenericProblem",
       [](const QJsonArray& a) {
         Presenter().showPublishProblemTransferSpecificGenericProblem(Storage(a[0]), Channel(a[1]));
       }},
      {"showPublishProblemConfirmCancelPublishing",
       [](const QJsonArray& a) { Presenter().showPublishProblemConfirmCancelPublishing(Text(a[0]), Channel(a[1])); }},
      // Software, maintenance and file-server messages.
      {"showCancelBackupMessageScreen", [](const QJsonArray&) { Presenter().showCancelBackupMessageScreen(); }},
      {"showPublishExportProblemWriteProtected",
       [](const QJsonArray& a) { Presenter().showPublishExportProblemWriteProtected(Storage(a[0]), a[1].toInt()); }},
      {"showCancelSaveProcessing", [](const QJsonArray&) { Presenter().showCancelSaveProcessing(); }},
      {"showTouchscreenUpdateWarningScreen",
       [](const QJsonArray&) { Presenter().showTouchscreenUpdateWarningScreen(); }},
      {"showFileServerExportTestFailedScreen",
       [](const QJsonArray&) { Presenter().showFileServerExportTestFailedScreen(); }},
      {"showFileServerVerifyProblemMessageScreen",
       [](const QJsonArray& a) { Presenter().showFileServerVerifyProblemMessageScreen(a[0].toInt()); }},
      {"showFileServer_Verification_Problem_MessageScreen",
       [](const QJsonArray&) { Presenter().showFileServer_Verification_Problem_MessageScreen(); }},
      {"showFileServerNetworkInactive", [](const QJsonArray&) { Presenter().showFileServerNetworkInactive(); }},
      {"showConfirmCancelPublishMessageScreen",
       [](const QJsonArray& a) { Presenter().showConfirmCancelPublishMessageScreen(Text(a[0])); }},
      {"showProductionSoftwareUpdateWaning",
       [](const QJsonArray&) { Presenter().showProductionSoftwareUpdateWaning(); }},
      {"showProductionSoftwareUpdateProcessing",
       [](const QJsonArray&) { Presenter().showProductionSoftwareUpdateProcessing(); }},
      {"showProductionSoftwareUpdateWaning#text",
       [](const QJsonArray& a) { Presenter().showProductionSoftwareUpdateWaning(Text(a[0]), a[1].toInt()); }},
      {"showSoftwareChangedScreen", [](const QJsonArray&) { Presenter().showSoftwareChangedScreen(); }},
      {"showSoftwAreUpdateDataMigrationFail",
       [](const QJsonArray&) { Presenter().showSoftwAreUpdateDataMigrationFail(); }},
      {"showSoftwareVersionWarningdScreen", [](const QJsonArray&) { Presenter().showSoftwareVersionWarningdScreen(); }},
      // Users, connections and storage.
      {"showConfirmDeleteUserScreen", [](const QJsonArray& a) { Presenter().showConfirmDeleteUserScreen(Text(a[0])); }},
      {"showExistingNameMessageScreen",
       [](const QJsonArray& a) { Presenter().showExistingNameMessageScreen(Text(a[0]), a[1].toBool()); }},
      {"showUserResetPasswordConfirmMessage",
       [](const QJsonArray&) { Presenter().showUserResetPasswordConfirmMessage(); }},
      {"showUserResetPasswordOffConfirmMessage",
       [](const QJsonArray&) { Presenter().showUserResetPasswordOffConfirmMessage(); }},
      {"showUserPasswordChangedScreen",
       [](const QJsonArray& a) { Presenter().showUserPasswordChangedScreen(a[0].toBool(), a[1].toBool()); }},
      {"showBluetoothConnectionRequestScreen",
       [](const QJsonArray& a) { Presenter().showBluetoothConnectionRequestScreen(a[0].toInt()); }},
      {"showNoStorageSeviceFoundMessageScreen",
       [](const QJsonArray& a) { Presenter().showNoStorageSeviceFoundMessageScreen(a[0].toInt()); }},
      {"showPublishExportFileServerProblemMessageScreen",
       [](const QJsonArray& a) { Presenter().showPublishExportFileServerProblemMessageScreen(a[0].toInt()); }},
      {"showStorageOrFolderWriteProtectedMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showStorageOrFolderWriteProtectedMessageScreen(a[0].toInt(), Storage(a[1]), a[2].toInt());
       }},
      {"showPublishProblemExportSpecificGenericProblem",
       [](const QJsonArray& a) {
         Presenter().showPublishProblemExportSpecificGenericProblem(Storage(a[0]), Channel(a[1]));
       }},
      // Passwords, user names and time synchronisation.
      {"showWrongUserPasswordScreen", [](const QJsonArray&) { Presenter().showWrongUserPasswordScreen(); }},
      {"showUserPasswordsMismatchScreen",
       [](const QJsonArray& a) { Presenter().showUserPasswordsMismatchScreen(a[0].toBool()); }},
      {"showUserNotAllowedNameMessageScreen",
       [](const QJsonArray& a) { Presenter().showUserNotAllowedNameMessageScreen(Text(a[0])); }},
      {"showTimeSynchronizationMessageScreen",
       [](const QJsonArray&) { Presenter().showTimeSynchronizationMessageScreen(); }},
      // Results, series and identifications.
      {"showDeleteResultItemButtonWarning", [](const QJsonArray&) { Presenter().showDeleteResultItemButtonWarning(); }},
      {"showWeighingWithIDstopButtonWarning",
       [](const QJsonArray&) { Presenter().showWeighingWithIDstopButtonWarning(); }},
      {"showIDoverviewResetbuttonConfirm", [](const QJsonArray&) { Presenter().showIDoverviewResetbuttonConfirm(); }},
      {"showWeighingWithIDOutOfRangeConfirm",
       [](const QJsonArray& a) { Presenter().showWeighingWithIDOutOfRangeConfirm(a[0].toBool()); }},
      {"showWeighingStoragelimitreachedWarning",
       [](const QJsonArray& a) { Presenter().showWeighingStoragelimitreachedWarning(a[0].toBool()); }},
      {"showIDvalueAlreadyExistWarningScreen",
       [](const QJsonArray& a) { Presenter().showIDvalueAlreadyExistWarningScreen(Text(a[0])); }},
      // The level centre adjustment.
      {"showLevelingAdjustmentCannotStartWarning",
       [](const QJsonArray&) { Presenter().showLevelingAdjustmentCannotStartWarning(); }},
      {"showLevelingAdjustmentProliminaryInformation",
       [](const QJsonArray& a) { Presenter().showLevelingAdjustmentProliminaryInformation(a[0].toBool()); }},
      {"showLevelingAdjustmentConfirmCancelAdjustment",
       [](const QJsonArray& a) { Presenter().showLevelingAdjustmentConfirmCancelAdjustment(a[0].toInt()); }},
      // Weighing applications.
      {"showConfirmCancelDensityMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmCancelDensityMessageScreen(); }},
      {"showConfirmCancelFillUpMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmCancelFillUpMessageScreen(); }},
      {"showConfirmCancelDynamicMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmCancelDynamicMessageScreen(); }},
      {"showCancelDynamicMessageScreen_By_Overload_Underload",
       [](const QJsonArray& a) {
         // The first argument is the event and the second the application type. 655 and 656 are
         // the two events that show a message, 656 being the underload; 654 and 657 are refused
         // and change nothing.
         Presenter().showCancelDynamicMessageScreen_By_Overload_Underload(U32(a[0]), U32(a[1]));
       }},
      {"showApprovedBalanceWeighUnderZeroScreen",
       [](const QJsonArray&) { Presenter().showApprovedBalanceWeighUnderZeroScreen(); }},
      {"showBackWeighingStopMeasurementWarning",
       [](const QJsonArray&) { Presenter().showBackWeighingStopMeasurementWarning(); }},
      {"showBackWeighingCompleteMeasurementWarning",
       [](const QJsonArray&) { Presenter().showBackWeighingCompleteMeasurementWarning(); }},
      {"showDifferentialWeighingSamplesCompletedScreen",
       [](const QJsonArray&) { Presenter().showDifferentialWeighingSamplesCompletedScreen(); }},
      {"showDifferentialWeighingCompleteMeasurementWarning",
       [](const QJsonArray&) { Presenter().showDifferentialWeighingCompleteMeasurementWarning(); }},
      {"showDifferentialWeighingSpillFailedScreen",
       [](const QJsonArray&) { Presenter().showDifferentialWeighingSpillFailedScreen(); }},
      {"showDifferentialWeighingSampleCompletedScreen",
       [](const QJsonArray& a) {
         // The first number is the count of back-weighings done, the second the sample, which the
         // presenter keeps for getBackWeighingSample(). Both are narrowed to 16 bits.
         Presenter().showDifferentialWeighingSampleCompletedScreen(static_cast<unsigned short>(a[0].toInt()),
                                                                   static_cast<unsigned short>(a[1].toInt()));
       }},
      {"showAutomaticZeroActiveMessageScreen",
       [](const QJsonArray&) { Presenter().showAutomaticZeroActiveMessageScreen(); }},
      {"showSpillCorrectionActiveMessageScreen",
       [](const QJsonArray&) { Presenter().showSpillCorrectionActiveMessageScreen(); }},
      {"showDeactiveMeasurementSeriesWarning",
       [](const QJsonArray&) { Presenter().showDeactiveMeasurementSeriesWarning(); }},
      {"showDeactiveIntervalPublishWarning",
       [](const QJsonArray&) { Presenter().showDeactiveIntervalPublishWarning(); }},
      // Connections, access and editing.
      {"showBluetoothConnectionFailedScreen",
       [](const QJsonArray& a) { Presenter().showBluetoothConnectionFailedScreen(a[0].toInt()); }},
      {"showSluvorTestMessageScreen", [](const QJsonArray&) { Presenter().showSluvorTestMessageScreen(); }},
      {"showEulaReminderMessageScreen",
       [](const QJsonArray& a) { Presenter().showEulaReminderMessageScreen(a[0].toBool()); }},
      {"showPiveConnectionFailByOngoingWorkMessageScreen",
       [](const QJsonArray&) { Presenter().showPiveConnectionFailByOngoingWorkMessageScreen(); }},
      {"showEnterServiceModeFailedByOngoingWorkMessageScreen",
       [](const QJsonArray&) { Presenter().showEnterServiceModeFailedByOngoingWorkMessageScreen(); }},
      {"showUserResetPasswordMismatchConfirmPassword",
       [](const QJsonArray&) { Presenter().showUserResetPasswordMismatchConfirmPassword(); }},
      {"showConfirmDiscardIDPromptMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmDiscardIDPromptMessageScreen(); }},
      {"showConfirmDiscardToHomeMessageScreen",
       [](const QJsonArray&) { Presenter().showConfirmDiscardToHomeMessageScreen(); }},
      {"showAssignedGroupModificationInfo", [](const QJsonArray&) { Presenter().showAssignedGroupModificationInfo(); }},
      // Discard and settings changes.
      {"showConfirmDiscardMessageScreen",
       [](const QJsonArray& a) { Presenter().showConfirmDiscardMessageScreen(a[0].toInt(), a[1].toBool()); }},
      {"showFailureHandlingMgmtOffMessageScreen",
       [](const QJsonArray&) { Presenter().showFailureHandlingMgmtOffMessageScreen(); }},
      {"showNotImplementedFeatureMessageScreen",
       [](const QJsonArray&) { Presenter().showNotImplementedFeatureMessageScreen(); }},
      {"showUserManagementInactiveSettingMessageScreen",
       [](const QJsonArray&) { Presenter().showUserManagementInactiveSettingMessageScreen(); }},
      {"showCommunicationBlockedSettingMessageScreen",
       [](const QJsonArray&) { Presenter().showCommunicationBlockedSettingMessageScreen(); }},
      {"showUserManagementActiveSettingMessageScreen",
       [](const QJsonArray&) { Presenter().showUserManagementActiveSettingMessageScreen(); }},
      {"showCalibrationExpiredNotAvailiableScreen",
       [](const QJsonArray&) { Presenter().showCalibrationExpiredNotAvailiableScreen(); }},
      // Devices, interfaces and services.
      {"showDeleteDeviceMessageScreen",
       [](const QJsonArray& a) { Presenter().showDeleteDeviceMessageScreen(Device(a[0]), a[1].toBool()); }},
      {"showPossibleDeviceDamageMessageScreen",
       [](const QJsonArray&) { Presenter().showPossibleDeviceDamageMessageScreen(); }},
      {"showPrintoutFailedMessageScreen", [](const QJsonArray&) { Presenter().showPrintoutFailedMessageScreen(); }},
      {"showInterfaceInUseMessageScreen",
       [](const QJsonArray& a) { Presenter().showInterfaceInUseMessageScreen(Text(a[0]), Texts(a[1])); }},
      {"showServiceInUseMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showServiceInUseMessageScreen(static_cast<BalanceBusiness::VoshServicesItem_E>(a[0].toInt()));
       }},
      {"showPortInUseMessageScreen", [](const QJsonArray& a) { Presenter().showPortInUseMessageScreen(Text(a[0])); }},
      {"showRS232DeviceInterfaceInUseMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showRS232DeviceInterfaceInUseMessageScreen(a[0].toInt(), Text(a[1]), a[2].toInt());
       }},
      {"showRS232ServiceInterfaceInUseMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showRS232ServiceInterfaceInUseMessageScreen(a[0].toInt(), Text(a[1]), a[2].toInt());
       }},
      {"showUSBServiceInterfaceInUseMessageScreen",
       [](const QJsonArray& a) {
         // The second argument may be left out. A case with one argument raises the operation with
         // false, as does a case that gives false explicitly.
         Presenter().showUSBServiceInterfaceInUseMessageScreen(Text(a[0]), a.size() > 1 && a[1].toBool());
       }},
      // Values, zero and tare ranges.
      {"showValueOutOfRangeMessageScreen",
       [](const QJsonArray& a) { Presenter().showValueOutOfRangeMessageScreen(Text(a[0])); }},
      {"showWeightOutOfInitZeroMessageScreen",
       [](const QJsonArray& a) { Presenter().showWeightOutOfInitZeroMessageScreen(a[0].toBool()); }},
      {"showWeightOutOfZeroTareMessageScreen",
       [](const QJsonArray& a) { Presenter().showWeightOutOfZeroTareMessageScreen(a[0].toBool(), a[1].toBool()); }},
      // Devices and the password-reset request.
      {"showAlreadyDeviceMessageScreen",
       [](const QJsonArray& a) {
         // Needs the device communication to be active, which a case sets with "communication" in
         // its doubles. Without it the message is refused and the outcome has no level.
         Presenter().showAlreadyDeviceMessageScreen(
             static_cast<BalanceBusiness::CFG_DeviceInterfaceType_E>(a[0].toInt()), Device(a[1]));
       }},
      {"showPlugAlreadyDeviceMessageScreen",
       [](const QJsonArray& a) { Presenter().showPlugAlreadyDeviceMessageScreen(Device(a[0])); }},
      {"showDeviceNotRecognizedMessageScreen",
       [](const QJsonArray&) { Presenter().showDeviceNotRecognizedMessageScreen(); }},
      {"showResetPasswordServiceCodeMessageScreen",
       [](const QJsonArray& a) { Presenter().showResetPasswordServiceCodeMessageScreen(a[0].toInt()); }},
  };
  // A reference to the static map is returned, so the table is built once, on the first call, and
  // stays valid for the whole run. The lambdas hold no state, which makes it usable from any test.
  return operations;
}

using Lookup = std::function<QString(const QJsonArray&)>;

// The catalogue's functions that return a name instead of showing a message. They are static,
// touch no level and need no script, so a case for them holds just arguments and an expected
// "result". EveryCaseWritesWhatTheFixtureSays looks here before it looks in Operations(), and a
// name found here is never raised through RunOnce().
const std::map<std::string, Lookup>& Lookups() {
  static const std::map<std::string, Lookup> lookups{
      {"getTestAndAdjustmentName",
       [](const QJsonArray& a) {
         return SCR_MessagePresenter_C::getTestAndAdjustmentName(
             static_cast<BalanceBusiness::APP_ApplicationType_E>(a[0].toInt()));
       }},
      {"getApplicationName",
       [](const QJsonArray& a) {
         return SCR_MessagePresenter_C::getApplicationName(
             static_cast<BalanceBusiness::APP_ApplicationType_E>(a[0].toInt()));
       }},
      {"getOnGoingProcessName",
       [](const QJsonArray& a) {
         return SCR_MessagePresenter_C::getOnGoingProcessName(
             static_cast<BalanceInterface::OngoingProcessType_E>(a[0].toInt()));
       }},
  };
  return lookups;
}

// --- the fixtures ---------------------------------------------------------------------------------

struct Case {
  // File name without its folder. Together with the index it leads from a failure report back to
  // the entry in the fixture.
  std::string file;
  // Position in the file's array, counted from 0.
  int index;
  // The whole entry: "operation", "arguments", the "doubles" script that RunOnce() applies and the
  // "expect" object that Differences() compares with. Parts that are absent read as empty objects
  // or arrays.
  QJsonObject json;
  // Used as the trace of a failing case. It joins file, index, operation and compact arguments,
  // for example: x.json #3 showInterfaceInUseMessageScreen ["ethernet",[]]. The arguments are
  // included because many cases raise the same operation.
  std::string Name() const {
    return file + " #" + std::to_string(index) + " " + json["operation"].toString().toStdString() + " " +
           QJsonDocument(json["arguments"].toArray()).toJson(QJsonDocument::Compact).toStdString();
  }
};

// Reads the fixture folder once, on the first call, and hands the same list to the tests that ask
// later. The references and iterators the tests take into it stay valid because the vector is
// constant after that.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    std::vector<Case> found;
    const QDir folder(QString::fromUtf8(BELSORA_CATALOGUE_FIXTURES));
    // Sorting by name fixes the order of the cases. This matters because some state is carried
    // from case to case, such as the rights in the store and the running models, and because one
    // test picks the first case that has a certain property.
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(name));
      // A file that cannot be opened adds no cases. EveryCaseWritesWhatTheFixtureSays stops if the
      // list is empty as a whole, and a catalogue row left without a case is reported by
      // EveryRowHasItsCasesAndEveryCaseItsRow.
      if (!file.open(QIODevice::ReadOnly)) continue;
      QJsonParseError error{};
      const QJsonArray all = QJsonDocument::fromJson(file.readAll(), &error).array();
      // A file that does not parse yields an empty array and so no cases; this expectation turns
      // that into a failure with the file name and the parser's message. Since the list is built
      // once, the failure is booked on whichever test calls Cases() first.
      EXPECT_EQ(error.error, QJsonParseError::NoError)
          << name.toStdString() << ": " << error.errorString().toStdString();
      int index = 0;
      // The index counts within one file and starts again at 0 for the next. Names built from file
      // and index are therefore unique over the whole list.
      for (const QJsonValue& value : all) found.push_back({name.toStdString(), index++, value.toObject()});
    }
    return found;
  }();
  return cases;
}

// --- one run of a case ------------------------------------------------------------------------------

QJsonValue ToJson(const QVariant& value) {
  // QJsonValue::fromVariant() knows no QList<bool>. Without this branch the flags would be lost in
  // the conversion, two different lists would compare equal, and Observed() would take an
  // untouched property for a written one.
  if (value.metaType() == QMetaType::fromType<QList<bool>>()) {
    QJsonArray array;
    for (bool flag : value.value<QList<bool>>()) array.append(flag);
    return array;
  }
  return QJsonValue::fromVariant(value);
}

// Two fillings of the data object that differ in every property.
QVariant Filling(const QMetaProperty& property, int which) {
  // The two texts are single characters unlike anything a message is expected to produce. If a
  // message did write exactly one of them the result would still be right, since both runs would
  // then end with that same text.
  const QString text = which == 0 ? QStringLiteral("\u2460") : QStringLiteral("\u2461");
  switch (property.metaType().id()) {
    case QMetaType::QString:
      return text;
    case QMetaType::Bool:
      // False in run 0 and true in run 1. A message that writes false changes nothing visible in
      // run 0, but run 1 ends with false too, so the values agree and the write is seen. One run
      // alone could not tell a written false from an untouched one.
      return which == 1;
    case QMetaType::Int:
      // -100 in run 0 and -101 in run 1. An Int property the message leaves alone ends with
      // different values and drops out; one it sets to 3 reads 3 both times and counts as written.
      return -100 - which;
    case QMetaType::QStringList:
      return QStringList{text};
    case QMetaType::QVariantList:
      return QVariantList{-100 - which};
    default:
      // Any type not named above is taken to be QList<bool>. A data-object property of another
      // type needs its own case here: a value that cannot be converted is not written, both runs
      // would then start from the same content, and the property would look written by every
      // message.
      return QVariant::fromValue(QList<bool>{which == 1});
  }
}

// A value patched into the bytes of a record: [[offset, text or bytes], ...].
std::vector<uint8_t> Bytes(const QJsonValue& patches) {
  // Builds a record from patches so that a fixture names only the bytes that matter. [[0, [1]],
  // [4, "W"]] gives five bytes: 1, 0, 0, 0, 'W'. Gaps are filled with zeros by resize(), and a
  // later patch overwrites an earlier one where they overlap. Without patches the record is empty.
  std::vector<uint8_t> bytes;
  for (const QJsonValue& patch : patches.toArray()) {
    const auto offset = static_cast<size_t>(patch[0].toInteger());
    QByteArray value;
    if (patch[1].isString()) {
      // A text goes in as UTF-8, so a letter outside ASCII takes more than one byte, and no zero
      // byte is appended. A record that needs a terminator gets it from a zero gap or from an
      // explicit patch.
      value = patch[1].toString().toUtf8();
    } else {
      for (const QJsonValue& byte : patch[1].toArray()) value.append(static_cast<char>(byte.toInt()));
    }
    // Grows the record only when the patch reaches beyond its end. A patch in the middle must not
    // shorten it, or bytes set by an earlier patch at a higher offset would be lost.
    if (bytes.size() < offset + static_cast<size_t>(value.size())) bytes.resize(offset + value.size());
    std::copy(value.begin(), value.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  return bytes;
}

// Bytes given as a list of numbers, or a text as Latin-1.
std::string Raw(const QJsonValue& value) {
  // Latin-1 gives one byte per character, unlike the UTF-8 of Bytes(), so a text of thirty
  // characters fills thirty bytes. The list form is for contents a text cannot express well, such
  // as a zero byte in the middle; the string keeps its full length across it.
  if (value.isString()) return value.toString().toLatin1().toStdString();
  std::string raw;
  for (const QJsonValue& byte : value.toArray()) raw.push_back(static_cast<char>(byte.toInt()));
  return raw;
}

// The rights the store holds now, as the case that set them wrote them; cleared when a
// test starts with a fresh store.
std::string g_rights;

// Without rights, user management is off (every right); with them "tester" is logged in,
// of a group with the rights given (adjustments, tests, quality management).
void ApplyRights(const QJsonValue& rights) {
  // The compact JSON of the rights serves as the key of what the store holds. Object members are
  // kept sorted by name, so the same rights listed in another order give the same key. Anything
  // that is no object, including an absent entry, means "off".
  const std::string key = rights.isObject()
                              ? QJsonDocument(rights.toObject()).toJson(QJsonDocument::Compact).toStdString()
                              : std::string("off");
  // Rewriting the store is skipped while the wanted rights are in it already, which covers both
  // runs of a case and neighbouring cases with equal rights. After SetUp() the key is empty and
  // matches neither "off" nor any object, so the first call of a test does write.
  if (key == g_rights) return;
  g_rights = key;
  auto* users = HMI::GUI_UserManagement_C::Instance();
  // Starts the user management on the store as it is now, before its settings and lists are
  // changed. The function returns void because the ASSERT macros below leave it by a plain return;
  // a failed one ends this function, not the test that called it.
  users->Init();
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  auto general = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t length = 0;
  (void)store->GetUserData(60027, *general, length);
  // Byte 13 is changed next, so the record has to be at least 14 bytes long. A shorter one would
  // mean that the switch lies outside what the store returned.
  ASSERT_GT(length, 13u);
  // The general settings are read, changed in this one byte and written back, so the rest of
  // record 60027 keeps the values of the fresh store.
  general->bytes[13] = rights.isObject() ? 1 : 0;  // the user-management switch
  ASSERT_EQ(store->SetUserData(60027, general.get()), 1);
  // With user management off there is nobody to log in, and the user and group lists are left as
  // they are.
  if (!rights.isObject()) return;
  auto list = std::make_unique<BalanceBusiness::CFG_UserList_ST>();
  ASSERT_TRUE(users->getUserListData(*list));
  // The test user takes the entry at index 1; the entry at index 0 and those after it stay as
  // read. The record is cleared over its 432 bytes first, so nothing of a previous user remains in
  // it.
  uint8_t* record = list->users[1];
  std::memset(record, 0, 432);
  record[0] = 1;
  // The name starts at byte 2 and is copied without a terminator. The zeroed bytes behind it end
  // it.
  std::memcpy(record + 2, "tester", 6);
  ASSERT_TRUE(users->setUserListData(*list));
  auto groups = std::make_unique<BalanceBusiness::CFG_UserGroupList_ST>();
  // Fills the list with the default groups before three bytes are changed. The other rights of the
  // group thus have their default values and not leftovers from an earlier call with different
  // rights.
  ASSERT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::ResetUserManagementGroupList(*groups), 1);
  auto* group = reinterpret_cast<uint8_t*>(&groups->groups[0]);
  // Offsets 90, 91 and 94 of group 0 hold the adjustment, test and quality-management rights. A
  // right missing from the object counts as not granted, so {"tests": true} takes the other two
  // away.
  group[90] = rights["adjustments"].toBool() ? 1 : 0;
  group[91] = rights["tests"].toBool() ? 1 : 0;
  group[94] = rights["quality"].toBool() ? 1 : 0;
  ASSERT_TRUE(users->setGroupListData(*groups));
  // The login comes last, after both lists are stored, because it has to find the user and the
  // group with the rights just written. The name must be the one copied into the record above.
  users->InitCurrentUser();
  ASSERT_TRUE(users->setCurrentUser("tester"));
}

// The application the app-switch model reports as current; the models run from the first
// case that names one.
void SwitchApplication(uint32_t application) {
  // The switch outlasts a case: once the models run they keep reporting the last application. That
  // is why RunOnce() calls this for every case, with APP_TYPE_NONE where the script names none.
  auto* models = HMI::GUI_ModelManager_C::Instance();
  if (models->GetAppSwitchModel() == nullptr) {
    // As long as the models have never been started there is no application to take back, so a
    // case without one does not start them. After the first start this branch is not reached any
    // more and NONE is reported like any other application.
    if (application == BalanceBusiness::APP_TYPE_NONE) return;
    models->Initialize();
  }
  // Reports the switch directly to the model instead of running the application manager. Events
  // the switch posts to the GUI manager are dropped right afterwards; otherwise they would be
  // delivered later, in the middle of another case.
  models->GetAppSwitchModel()->On_ApplicationSwitched(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
  // What the switch announced is for no screen here.
  QCoreApplication::removePostedEvents(HMI::GUI_GuiManager_C::Instance());
}

// The date and time formats of every case: year-month-day and 24 hours with colons.
constexpr uint16_t kDateTimeSettings = 60023;
// The contents of settings item 60023. RunOnce() and the first edge test store it again after each
// Reset() of the doubles, so the dates in the expected texts have one fixed form, such as
// 2024-03-01 and 08:30.
const std::vector<uint8_t> kDateTimeFormats{4, 0, 0, 0, 0, 0};

// Kept values of the presenter, the snapshot manager and the screen manager are set to
// these before a case runs.
constexpr uint8_t kProfileIndexBefore = 22;
constexpr int kTestWeightIndexBefore = -1;
constexpr int kRollbackPageBefore = -1;

struct Outcome {
  // One text per visibility signal in the order sent, a sign and the level: "+2" for level 2
  // shown, "-1" for level 1 hidden. A level replaced by another therefore shows up as a sequence,
  // not merely as a final state.
  QJsonArray shown;
  // What the recorder noted while the operation ran, in order. The operation's own call is part of
  // it.
  QJsonArray calls;
  QJsonObject properties;  // every property's value afterwards
  // The uppermost visible level after the message, or null when none shows.
  QJsonValue level;
  // Nine values of that level's action record in a fixed order, null when no level shows.
  QJsonValue answer;
  // Values the presenter, the snapshot manager and the screen manager keep beyond the message
  // itself, for example the system error and the weighing-profile index.
  QJsonObject state;
};

// Runs a case once in four stages: script the doubles and the managers, bring the presenter to a
// known state, fill the data object and raise the operation, then collect the outcome. Observed()
// calls it with filling 0 and 1. All else has to be equal in the two runs, so anything a message
// may change is set again here.
Outcome RunOnce(const Case& c, int filling, GuiTest::Calls& calls) {
  auto& doubles = GuiTest::Doubles();
  doubles.Reset();
  // A case without "doubles" gives an empty script. Entries read without a contains() test then
  // fall back to 0 or to an empty list, while the guarded ones leave the double at its reset
  // value.
  const QJsonObject script = c.json["doubles"].toObject();
  doubles.settings.operatingMode = static_cast<uint32_t>(script["mode"].toInt());
  // Keys are error codes as decimal texts, since JSON keys are texts, and each value is an array
  // of two numbers. {"4": [1, 2]} makes the double answer 1 and 2 for code 4.
  const QJsonObject errors = script["errors"].toObject();
  for (auto it = errors.begin(); it != errors.end(); ++it) {
    const QJsonArray detail = it.value().toArray();
    doubles.balance.script.errorDetails[it.key().toUInt()] = {static_cast<unsigned>(detail[0].toInteger()),
                                                              static_cast<unsigned>(detail[1].toInteger())};
  }
  // Guarded by contains() so that a case without a result keeps the double's reset state. Messages
  // that ask for a result then get none and print counts of zero, such as "(0/0 samples)."
  if (script.contains("result")) {
    const QJsonObject result = script["result"].toObject();
    doubles.balance.script.resultSamples = static_cast<uint16_t>(result["samples"].toInt());
    doubles.balance.script.resultFinished = static_cast<uint16_t>(result["completed"].toInt());
    doubles.balance.script.resultSum = result["sum"].toString().toStdString();
  }
  doubles.settings.items[kDateTimeSettings] = kDateTimeFormats;
  if (script.contains("state"))
    doubles.balance.script.state = static_cast<BalanceBusiness::SYS_SystemState_E>(script["state"].toInt());
  // Naming a process implies that one is running.
  if (script.contains("process")) {
    doubles.balance.script.ongoing = true;
    doubles.balance.script.process = static_cast<BalanceInterface::OngoingProcessType_E>(script["process"].toInt());
  }
  // Comes after "process" on purpose, so that an explicit flag has the last word: {"process": 3,
  // "ongoing": false} keeps the type 3 but reports nothing as running. Swapping the two blocks
  // would lose that combination.
  if (script.contains("ongoing")) doubles.balance.script.ongoing = script["ongoing"].toBool();
  // The trigger type and its time are set together. The time is a list of four bytes in the order
  // of SYS_Time_ST; entries missing at the end of the list become 0.
  if (script.contains("trigger")) {
    const QJsonObject trigger = script["trigger"].toObject();
    doubles.balance.script.triggerType = U32(trigger["type"]);
    const QJsonArray time = trigger["time"].toArray();
    doubles.balance.script.triggerTime = Utilities::SYS_Time_ST{U8(time[0]), U8(time[1]), U8(time[2]), U8(time[3])};
  }
  const QJsonArray retry = script["retry"].toArray();
  // At most six flags are taken because the double has six. A shorter list leaves the remaining
  // flags as Reset() set them, and a longer one is cut.
  for (qsizetype i = 0; i < retry.size() && i < 6; ++i)
    doubles.balance.script.adjustmentRetry.flags[i] = static_cast<uint8_t>(retry[i].toInt());
  if (script.contains("service")) {
    // "next" is a date as year, month, day, read from index 0, and "hours" is the number stored
    // beside it. Both go in as one record, so a case that scripts a service has to give both to
    // avoid zeros.
    const QJsonObject service = script["service"].toObject();
    const QJsonArray next = service["next"].toArray();
    doubles.balance.script.serviceDue = BalanceInterface::ServiceDueInfo_ST{U32(service["hours"]), Date(next, 0)};
  }
  // Test weights are records by index, written as byte patches. The index is narrowed to a byte,
  // so keys have to stay below 256.
  const QJsonObject weights = script["testWeights"].toObject();
  for (auto it = weights.begin(); it != weights.end(); ++it)
    doubles.balance.script.testWeights[static_cast<uint8_t>(it.key().toUInt())] = Bytes(it.value());
  if (script.contains("range")) {
    // The two limits are raw buffers and not plain texts, which lets a case fill one to its last
    // byte or put a zero byte inside. The statistics range below works in the same way.
    const QJsonArray range = script["range"].toArray();
    doubles.balance.script.testWeightRange = std::make_pair(Raw(range[0]), Raw(range[1]));
  }
  if (script.contains("statistics")) {
    const QJsonArray range = script["statistics"].toArray();
    doubles.balance.script.statisticRange = std::make_pair(Raw(range[0]), Raw(range[1]));
  }
  if (script.contains("communication")) doubles.settings.communicationActive = script["communication"].toBool();
  if (script.contains("due")) {
    // "clock" holds six numbers: year, month, day, hour, minute, second. The fourth byte of the
    // time is always 0 here. "hours" goes in as the second half of the pair.
    const QJsonObject due = script["due"].toObject();
    const QJsonArray clock = due["clock"].toArray();
    doubles.balance.script.nextDue = std::make_pair(
        Utilities::SYS_Clock_ST{Date(clock, 0), Utilities::SYS_Time_ST{U8(clock[3]), U8(clock[4]), U8(clock[5]), 0}},
        static_cast<unsigned short>(due["hours"].toInt()));
  }
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  // The list belongs to the notification singleton, not to the doubles, so Reset() does not reach
  // it. Without clearing it, the scheduler entries of the previous case would be offered in this
  // one.
  notifications->clearSchedulerList();
  for (const QJsonValue& type : script["scheduler"].toArray()) notifications->saveSchedulerIconType(type.toInt(), true);
  SwitchApplication(script.contains("application") ? U32(script["application"]) : BalanceBusiness::APP_TYPE_NONE);
  // Name and code are written in any case, empty when the script has no "user". The data object
  // behind them is a singleton too and would otherwise still hold those of an earlier case.
  const QJsonObject user = script["user"].toObject();
  HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(user["name"].toString());
  HMI::SCR_UserManagerDataHandler_C::Instance()->set_passwordServiceCode(user["code"].toString());
  // Applied after the date and time formats, so a case can replace item 60023 by its own bytes.
  // Each item is built from patches with zeros in the gaps.
  const QJsonObject items = script["items"].toObject();
  for (auto it = items.begin(); it != items.end(); ++it)
    doubles.settings.items[static_cast<uint16_t>(it.key().toUInt())] = Bytes(it.value());
  const QJsonObject arrays = script["arrays"].toObject();
  for (auto it = arrays.begin(); it != arrays.end(); ++it) {
    // Array items are given by index and may leave some out. With {"60032": {"2": [...]}} the
    // vector grows to three entries, of which 0 and 1 are empty records and 2 has the patched
    // bytes.
    std::vector<std::vector<uint8_t>>& entries = doubles.settings.arrays[static_cast<uint16_t>(it.key().toUInt())];
    const QJsonObject byIndex = it.value().toObject();
    for (auto entry = byIndex.begin(); entry != byIndex.end(); ++entry) {
      const size_t index = entry.key().toUInt();
      if (entries.size() <= index) entries.resize(index + 1);
      entries[index] = Bytes(entry.value());
    }
  }
  for (const QJsonValue& id : script["refused"].toArray())
    doubles.settings.refusedReads.insert(static_cast<uint16_t>(id.toInt()));
  // The rights go into the business store, which the reset of the doubles does not touch, so they
  // have to be stated for every case, also when the case wants none.
  ApplyRights(script["rights"]);
  // Settings being edited with unsaved changes.
  std::optional<GuiTest::FakeArea> edit;
  // The edit area is held in an optional declared outside this block, so it lives until RunOnce()
  // returns. Created inside the block, it would be gone before the operation asks for unsaved
  // changes.
  if (script["modified"].toBool()) {
    edit.emplace();
    edit->OpenLevelOne(true);
  }
  // The start value has to be one the presenter accepts. It keeps 21, 22 and 23 and ignores
  // numbers such as 20 and 24, so with one of those the index of the previous case would remain.
  Presenter().setCurrentWeighingProfileIndex(kProfileIndexBefore);
  HMI::SCR_SnapshotManager_C::Instance()->setCurrentTestWeightIndex(kTestWeightIndexBefore);
  HMI::GUI_ScreenManager_C::Instance()->setTestWeightTopShortcutRollbackScreenId(kRollbackPageBefore);

  // Hides what an earlier case or test left showing and puts back the values the presenter keeps.
  // They are part of the compared "state", so a leftover system error or sample list would be
  // charged to this case.
  Presenter().hideAll();
  Presenter().setSystemErrorVisible(false);
  Presenter().keepSystemError({}, 0, 0);
  Presenter().keepResetSampleNumbers({});
  // A message already showing on the top level, by its serial.
  if (script.contains("topSerial")) {
    // Builds a message by hand on the top level. Only its serial differs from an empty record,
    // enough for a case to check how an operation behaves while that message is up. The record is
    // set before show(), so the level never appears with an old one.
    HMI::MsgScreenActionBarInfo_ST bar{};
    HMI::MsgScreenActionInfo_ST info{};
    info.msgScreenSerialNumber = script["topSerial"].toInt();
    Presenter().setActionBarInfo(bar, info, HMI::kMsgLevelTop);
    Presenter().show(HMI::kMsgLevelTop);
  }
  // propertyOffset() skips the properties inherited from QObject, such as objectName, which are no
  // part of the message data.
  const QMetaObject* meta = Data()->metaObject();
  // The filling comes after the preparations, since showing the top message may itself write to
  // the data object. From here to the raised operation nothing else may write to it, or that value
  // would be credited to the message.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
    (void)meta->property(i).write(Data(), Filling(meta->property(i), filling));

  // Attached after the preparations, so the hiding and showing done above is not in the record.
  // The recorder of the calls is emptied next for the same reason.
  QSignalSpy visible(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged);
  calls.Clear();
  // at() throws for an operation the table does not have. The main test therefore asserts that the
  // name exists before it comes here.
  Operations().at(c.json["operation"].toString().toStdString())(c.json["arguments"].toArray());

  Outcome outcome;
  // The first argument of the signal says shown or hidden, the second is the level: (true, 2)
  // becomes "+2".
  for (const auto& signal : visible)
    outcome.shown.append(QString(signal.at(0).toBool() ? "+" : "-") + QString::number(signal.at(1).toInt()));
  for (const std::string& call : calls.All()) outcome.calls.append(QString::fromStdString(call));
  // Reads the properties of the data object back, the untouched ones with their filling. Which of
  // them the message wrote is not decidable from one run; Observed() finds that out by comparing
  // two.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
    outcome.properties[meta->property(i).name()] = ToJson(meta->property(i).read(Data()));
  // Searches from the top level down and stops at the first one visible. When a case puts a
  // message on the top level beforehand and that still shows, its record is reported, even if the
  // operation showed another below it. The loop relies on the top level having the lowest number.
  for (int level = HMI::kMsgLevelTop; level <= HMI::kMsgLevelBottom; ++level) {
    if (!Presenter().isLevelVisible(level)) continue;
    outcome.level = level;
    const HMI::MsgScreenActionInfo_ST& info = Presenter().actionInfo(level);
    // The order of the nine values is that of the fixture files, so a field must not be moved or
    // inserted here without writing the fixtures anew. The unsigned application type is widened to
    // qint64 because QJsonValue has no constructor for unsigned numbers.
    outcome.answer = QJsonArray{info.cancelPage,
                                info.cancelPageKeep,
                                info.confirmAction,
                                info.confirmPage,
                                info.confirmParam,
                                info.confirmPageKeep,
                                static_cast<qint64>(info.applicationType),
                                info.publishLogicalType,
                                info.msgScreenSerialNumber};
    break;
  }
  // The sample numbers are copied one by one, as a list of 16-bit numbers has no direct conversion
  // to a JSON array. An empty list stays an empty array and not null.
  QJsonArray samples;
  for (uint16_t number : Presenter().getResetSampleNumbers()) samples.append(number);
  // The names of these members are those in the fixtures. The whole object is compared at once, so
  // a difference in one value prints the complete expected and observed states.
  outcome.state = QJsonObject{
      {"critical", Presenter().isCritrcalErrorMessageShow()},
      {"systemErrorVisible", Presenter().isSystemErrorVisible()},
      {"systemError", QJsonArray{static_cast<qint64>(Presenter().getSystemErrorCode()),
                                 static_cast<qint64>(Presenter().getSystemErrorSource()),
                                 static_cast<qint64>(Presenter().getSystemErrorEvent())}},
      {"resetSamples", samples},
      {"profileIndex", Presenter().getCurrentWeighingProfileIndex()},
      {"testWeightIndex", HMI::SCR_SnapshotManager_C::Instance()->getCurrentTestWeightIndex()},
      {"rollbackPage", HMI::GUI_ScreenManager_C::Instance()->getTestWeightTopShortcutRollbackScreenId()},
  };
  // Done after the outcome is collected; the signals it causes reach the spy too late to be
  // counted. The next run starts with no level showing.
  Presenter().hideAll();
  return outcome;
}

// What the case did: the properties whose value did not depend on the filling.
QJsonObject Observed(const Case& c, GuiTest::Calls& calls) {
  // Two runs that differ in nothing but the filling of the data object. They also run the
  // operation twice in a row, so an operation whose result depends on having been raised before
  // would show differing property values.
  const Outcome first = RunOnce(c, 0, calls);
  const Outcome second = RunOnce(c, 1, calls);
  QJsonObject written;
  for (auto it = first.properties.begin(); it != first.properties.end(); ++it) {
    // Equal values mean the message wrote the property. For example a title of "Import problem"
    // after both runs counts, while an Int property ending at -100 and -101 was left alone and is
    // dropped.
    if (second.properties[it.key()] == it.value()) written[it.key()] = it.value();
  }
  // Apart from the properties, everything is taken from the first run. The member names are those
  // Differences() looks up.
  return QJsonObject{{"shown", first.shown},   {"calls", first.calls}, {"level", first.level},
                     {"answer", first.answer}, {"state", first.state}, {"properties", written}};
}

// QJsonDocument can hold an object or an array and nothing else, so a single value is wrapped in
// an array for printing. Level 2 appears as [2] in a failure and a missing one as [null].
std::string Json(const QJsonValue& value) {
  if (value.isObject()) return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
  if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
  return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// Every way what a case did departs from what its fixture expects, one line each.
std::vector<std::string> Differences(const QJsonObject& expect, const QJsonObject& observed) {
  // Returns an empty list when the case matches. It reports through its return value and not
  // through gtest, which is what lets a test check the comparison itself with a deliberately
  // changed fixture.
  std::vector<std::string> found;
  for (const char* key : {"shown", "calls", "level", "answer", "state"}) {
    // An entry the fixture leaves out is undefined, which does not equal null. It is turned into
    // null, so a fixture for a refused message may omit "level" and "answer". "shown" and "calls"
    // are always arrays on the observed side and have to be given, if need be as [].
    const QJsonValue want = expect[key].isUndefined() ? QJsonValue() : expect[key];
    if (want != observed[key])
      found.push_back(std::string(key) + ": expected " + Json(want) + ", got " + Json(observed[key]));
  }
  const QJsonObject want = expect["properties"].toObject();
  const QJsonObject got = observed["properties"].toObject();
  // The union of both sides, so that a property written too much is found as well as one written
  // too little. The set puts the names in order and mentions a property once even if both sides
  // have it.
  std::set<QString> names;
  for (auto it = want.begin(); it != want.end(); ++it) names.insert(it.key());
  for (auto it = got.begin(); it != got.end(); ++it) names.insert(it.key());
  for (const QString& name : names) {
    // Three cases: written although the fixture has nothing, not written although it should be, or
    // written with another value. The test for presence comes first because reading an absent
    // member would give a value that looks like a wrong one.
    if (!want.contains(name))
      found.push_back(name.toStdString() + ": written as " + Json(got[name]) + ", the fixture writes nothing");
    else if (!got.contains(name))
      found.push_back(name.toStdString() + ": not written, the fixture writes " + Json(want[name]));
    else if (want[name] != got[name])
      found.push_back(name.toStdString() + ": expected " + Json(want[name]) + ", got " + Json(got[name]));
  }
  return found;
}

class MessageCatalogue : public BusinessTest::BusinessFixture {
 public:
  void SetUp() override {
    // The base class goes first, since it provides the store that ApplyRights() writes to.
    BusinessFixture::SetUp();
    // The new store holds no rights of an earlier test. If the key were kept, ApplyRights() could
    // take them for present and skip the write.
    g_rights.clear();
    (void)GuiTest::Doubles();
  }
  void TearDown() override {
    // The presenter and the doubles outlive a test, so levels are hidden and scripts dropped while
    // the business side still exists.
    Presenter().hideAll();
    GuiTest::Doubles().Reset();
    // Ends the login of "tester", so that the next test does not begin with a user from a store
    // that is gone. It has to come before the base class tears the store down.
    HMI::GUI_UserManagement_C::Instance()->InitCurrentUser();
    BusinessFixture::TearDown();
  }

  // Records the business and presenter calls. It belongs to the fixture object, so a test starts
  // with its own recorder; RunOnce() also empties it before each operation.
  GuiTest::Calls calls;
};

// The main comparison. A case either looks up a name and compares the returned text, or raises a
// message twice through Observed() and has the result compared with the fixture.
TEST_F(MessageCatalogue, EveryCaseWritesWhatTheFixtureSays) {
  // Without this an empty or wrong fixture folder would let the loop run zero times and the test
  // pass.
  ASSERT_FALSE(Cases().empty()) << "no fixture in " << BELSORA_CATALOGUE_FIXTURES;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.Name());
    const std::string operation = c.json["operation"].toString().toStdString();
    const QJsonObject expect = c.json["expect"].toObject();
    // Name lookups have no outcome of levels and properties, so they are checked on the returned
    // text and left before the message comparison.
    if (const auto lookup = Lookups().find(operation); lookup != Lookups().end()) {
      EXPECT_EQ(lookup->second(c.json["arguments"].toArray()), expect["result"].toString());
      continue;
    }
    // An assertion and not an expectation: going on would make at() in RunOnce() throw. It ends
    // the test at this case, and the cases after it are not run.
    ASSERT_TRUE(Operations().count(operation)) << "the test cannot raise " << operation;
    // Each difference becomes a failure of its own, so one run lists everything a case does
    // differently, under the trace with the case's name.
    for (const std::string& difference : Differences(expect, Observed(c, calls))) ADD_FAILURE() << difference;
  }
}

// Checks the checker: a comparison that never complained would let the main test pass for any
// behaviour. One text of a real case is altered, and exactly that has to be reported.
TEST_F(MessageCatalogue, AChangedTextInTheFixtureIsReported) {
  const QString title = QStringLiteral("BottomLevelMessageContentTitleText");
  // Any case that writes the bottom level's title will do, and the first in file order is taken.
  // Nothing here depends on which operation it is.
  const auto first = std::find_if(Cases().begin(), Cases().end(), [&](const Case& c) {
    return c.json["expect"].toObject()["properties"].toObject().contains(title);
  });
  ASSERT_NE(first, Cases().end());
  const QJsonObject observed = Observed(*first, calls);
  QJsonObject expect = first->json["expect"].toObject();
  // The unchanged fixture has to match first, otherwise a difference found later could stem from
  // the case itself and not from the altered text.
  EXPECT_TRUE(Differences(expect, observed).empty());

  QJsonObject properties = expect["properties"].toObject();
  // Appends one character to the title on the expected side. The observed side is reused, so the
  // operation is not raised again and the alteration is the sole source of a difference.
  properties[title] = properties[title].toString() + QStringLiteral("!");
  expect["properties"] = properties;
  const auto differences = Differences(expect, observed);
  ASSERT_EQ(differences.size(), 1u);
  // rfind() with position 0 can match at the start alone, so this checks that the line begins with
  // the property's name followed by ": expected", the form for a differing value and not for one
  // missing or written too much.
  EXPECT_EQ(differences[0].rfind(title.toStdString() + ": expected", 0), 0u) << differences[0];
}

// Compares three lists of names: the catalogue's rows, the operations in the fixtures and the
// entries of Operations(). It keeps the main test from passing just because a new message has no
// case.
TEST_F(MessageCatalogue, EveryRowHasItsCasesAndEveryCaseItsRow) {
  std::set<std::string> raised;
  for (const Case& c : Cases()) raised.insert(c.json["operation"].toString().toStdString());
  for (const HMI::MessageRow& row : HMI::MessageCatalogue()) {
    EXPECT_TRUE(raised.count(row.operation)) << row.operation << " has no case in the fixtures";
    EXPECT_TRUE(Operations().count(row.operation)) << row.operation << " cannot be raised by the test";
  }
  for (const std::string& operation : raised) {
    // A fixture name must be a catalogue row or a lookup. A name with a suffix, such as the
    // "#text" overload, has to be a row under that full name too.
    EXPECT_TRUE(HMI::FindMessageRow(operation) != nullptr || Lookups().count(operation))
        << operation << " is in the fixtures but not in the catalogue";
  }
}

TEST_F(MessageCatalogue, SerialsAreUniqueBut153And18) {
  // Groups the operations by serial in the order of the catalogue, so the lists compared below
  // depend on the row order too.
  std::map<int, std::vector<std::string>> bySerial;
  for (const HMI::MessageRow& row : HMI::MessageCatalogue()) {
    // 0: a message without a serial of its own (the restart error).
    if (row.serial != 0) bySerial[row.serial].push_back(row.operation);
  }
  for (const auto& [serial, operations] : bySerial) {
    if (serial == 153 || serial == 18) continue;
    EXPECT_EQ(operations.size(), 1u) << "serial " << serial << " is shared by " << operations.front() << " and "
                                     << operations.back();
  }
  // The three system-error details share one serial by intent. operator[] yields an empty list if
  // no row has 153, and the comparison then fails as it should.
  EXPECT_EQ(bySerial[153],
            (std::vector<std::string>{"showSystemErrorCodeDetailScreen", "showSystemErrorCommonDetailScreen",
                                      "showSystemErrorInterruptScreen"}));
  // Serial 18 may belong to one row or to two, hence an upper limit and not an exact list.
  EXPECT_LE(bySerial[18].size(), 2u);
  EXPECT_EQ(bySerial[189], (std::vector<std::string>{"showSettingsNotSavedMessageScreen"}));
  for (const HMI::MessageRow& row : HMI::MessageCatalogue()) {
    EXPECT_GE(row.serial, 0) << row.operation;
    // The limits are those of the present catalogue: 0 stands for no serial and 231 is the highest
    // in use. A new message with a higher number needs this line raised.
    EXPECT_LE(row.serial, 231) << row.operation;
    // Compares addresses, not contents. FindMessageRow() returns a single row for a name, so a
    // second row with the same name would have another address and fail here. This works because
    // the loop variable refers to the catalogue's own element.
    EXPECT_EQ(HMI::FindMessageRow(row.operation), &row) << row.operation << " has two rows";
  }
}

// The generic entry point takes any name, so an unknown one has to be harmless: it writes a log
// line, sends no visibility signal and shows no level.
TEST_F(MessageCatalogue, AnOperationOutsideTheCatalogueShowsNothing) {
  QSignalSpy visible(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged);
  testing::internal::CaptureStdout();
  Presenter().showCatalogueMessage("showNoSuchMessage", {1, 2});
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("message showNoSuchMessage is not in the catalogue"), std::string::npos) << log;
  EXPECT_EQ(visible.count(), 0);
  EXPECT_FALSE(Presenter().isVisible());
  // The call is recorded under the name asked for, with its arguments, even though no such message
  // exists. It also shows that nothing else was called.
  EXPECT_EQ(calls.All(), std::vector<std::string>{"SCR_MessagePresenter_C::showNoSuchMessage 1 2"});
}

// --- what the fixtures cannot show: state across messages ----------------------------------------

TEST_F(MessageCatalogue, OnlyTheProfileTabsAreKeptAsTheProfileIndex) {
  // The steps build on one another and must not be reordered: 20 and 24 are ignored, so 22 from
  // the first step remains; 21 and 23 are taken; 0 and 255 then leave 23. The accepted range is
  // thus 21 to 23.
  const struct {
    unsigned char index;
    uint8_t kept;
  } steps[] = {{22, 22}, {20, 22}, {24, 22}, {21, 21}, {23, 23}, {0, 23}, {255, 23}};
  for (const auto& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.index));
    Presenter().setCurrentWeighingProfileIndex(step.index);
    EXPECT_EQ(Presenter().getCurrentWeighingProfileIndex(), step.kept);
  }
}

// Follows the critical flag over several messages, which a single fixture case cannot do.
TEST_F(MessageCatalogue, ACriticalErrorFlagGoesWithItsLevelAndAModeOtherThan0LeavesIt) {
  auto& doubles = GuiTest::Doubles();
  // In operating mode 0 a general error raised with true as its third argument sets the flag.
  doubles.settings.operatingMode = 0;
  Presenter().showGeneralErrorScreen(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(4), 4, true);
  EXPECT_TRUE(Presenter().isCritrcalErrorMessageShow());
  // The detail goes to the top level, above the error on the bottom level, so two messages are now
  // up. hide() removes the uppermost: the first call takes the detail away and leaves the flag,
  // the second takes the error itself and clears it.
  Presenter().showSystemErrorCodeDetailScreen(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(4));
  Presenter().hide();  // the detail on the top level
  EXPECT_TRUE(Presenter().isCritrcalErrorMessageShow());
  Presenter().hide();  // the error on the bottom level
  EXPECT_FALSE(Presenter().isCritrcalErrorMessageShow());

  // In a mode other than 0 the same third argument does not set the flag. The message still shows
  // on the bottom level and has a Cancel button in its top action.
  doubles.settings.operatingMode = 1;
  Presenter().showRestartErrorScreen(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(7), 4, true);
  EXPECT_TRUE(Presenter().isLevelVisible(HMI::kMsgLevelBottom));
  EXPECT_FALSE(Presenter().isCritrcalErrorMessageShow());
  EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarTopType(),
            HMI::GUI_QMLDefinitions_C::QML_MsgActionBarTop_E_Cancel);
}

TEST_F(MessageCatalogue, BackWeighingsOutsideOneAndTwoAreLoggedAndShowNothing) {
  // The values just outside the accepted 1 and 2, with the log line each produces. They are told
  // apart because the two limits have different texts.
  const struct {
    unsigned char index;
    const char* line;
  } cases[] = {{0, "backWeightIndex: 0 should be above 0."}, {3, "backWeightIndex: 3 is above max."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    testing::internal::CaptureStdout();
    Presenter().showDifferentialWeighingBackWeighingsCompletedScreen(c.index);
    const std::string log = testing::internal::GetCapturedStdout();
    // The log line is expected to carry the severity FAIL and the name of the source file, in
    // addition to the message text checked next. Nothing hides a level between the two rounds,
    // since neither may show one.
    EXPECT_NE(log.find(std::string("FAIL SCR_MessageCatalogue.cpp")), std::string::npos) << log;
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    EXPECT_FALSE(Presenter().isVisible());
  }
}

// The edges the test, adjustment, blocking and reminder messages are known by, with the
// values written out here rather than taken from the catalogue document.
TEST_F(MessageCatalogue, TheEdgesOfTheTestAdjustmentBlockingAndReminderMessages) {
  using K = HMI::GUI_QMLDefinitions_C;
  auto& doubles = GuiTest::Doubles();
  auto& script = doubles.balance.script;
  // States all three rights by position, in the order adjustments, tests, quality, so an edge that
  // takes one away shows at once which. It acts through ApplyRights(), with the same user as the
  // fixture cases.
  const auto rights = [](bool adjustments, bool tests, bool quality) {
    ApplyRights(QJsonObject{{"adjustments", adjustments}, {"tests", tests}, {"quality", quality}});
  };
  // Reads by name. An unknown name gives an invalid QVariant, which turns into an empty text, 0 or
  // an empty list, so a misspelt property would satisfy a check that expects one of those.
  const auto property = [](const char* name) { return Data()->property(name); };
  // Gives settings array 60032 three blank entries of 300 bytes, for the calibration messages
  // raised below with profile indices 0 and 1.
  const auto profiles = [&] {
    doubles.settings.arrays[60032] = {std::vector<uint8_t>(300, 0), std::vector<uint8_t>(300, 0),
                                      std::vector<uint8_t>(300, 0)};
  };
  // The closing sentence of the manual-block message, kept apart because the check below appends
  // it to a text with its own line breaks.
  const QString unblock = QStringLiteral(
      "User with access right \"Quality management\" can log in and unblock the balance. All other user cannot access "
      "the balance.");
  // An edge consists of a set-up, the message and its checks. The lambdas refer to locals of the
  // test, so the table cannot be moved out of it without giving them another way to the doubles
  // and helpers.
  const struct {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> raise;
    std::function<void()> check;
  } edges[] = {
      {"no application leaves both range buffers zero", [] {},
       [] { Presenter().showNoSuitableTestWeightMessageScreen(false); },
       [&] {
         // With no application both limits are empty, and what remains of the range is the
         // ellipsis between them.
         EXPECT_EQ(property("BottomLevelMessageTextBottom").toString(),
                   QStringLiteral("Note: Nominal weight range: \u2026<br></br>The actual weight must be defined."));
       }},
      {"a range of thirty characters is taken whole",
       [&] { script.testWeightRange = std::make_pair(std::string(30, 'a'), std::string(30, 'b')); },
       [] { Presenter().showNoSuitableTestWeightMessageScreen(false); },
       [&] {
         // Thirty characters leave no room for a terminating zero byte. The text has to hold all
         // thirty of each limit and nothing beyond them, with the ellipsis directly in between.
         EXPECT_TRUE(property("BottomLevelMessageTextBottom")
                         .toString()
                         .startsWith(QStringLiteral("Note: Nominal weight range: ") + QString(30, 'a') + QChar(0x2026) +
                                     QString(30, 'b') + QStringLiteral("<br></br>")));
       }},
      {"without the quality right the centre button is inactive and has no image", [&] { rights(true, true, false); },
       [] { Presenter().showNoSuitableTestWeightMessageScreen(true); },
       [&] {
         // Lacking the right takes away three things together: the button's active state, its
         // image and the sentence that sends the user to the settings. Checking the state alone
         // would miss a leftover image.
         EXPECT_EQ(property("BottomLevelMessageScreenActionBarOneCenterIconState").toInt(), K::State_IN);
         EXPECT_EQ(property("BottomLevelMessageScreenActionBarOneCenterIconSource").toString(), QString());
         EXPECT_FALSE(property("BottomLevelMessageTextTop").toString().contains("Go to the settings area"));
       }},
      {"no process gives empty texts", [] {},
       [] { Presenter().showTestOngoingMessageScreen(BalanceInterface::ONGOING_PROCESS_NONE); },
       [&] {
         // The title and the text are checked, but not the visibility: a message without a process
         // has no wording, yet the operation is not expected to be refused.
         EXPECT_EQ(property("BottomLevelMessageContentTitleText").toString(), QString());
         EXPECT_EQ(property("BottomLevelMessageTextTop").toString(), QString());
       }},
      {"an unknown event names no action", [] {},
       [] { Presenter().setStabilityTimeoutNotificationMessageScreen(99, 55, false); },
       [&] { EXPECT_EQ(property("BottomLevelMessageTextTop").toString(), QStringLiteral(" has failed.<br></br>")); }},
      {"a retry of application 40 opens no test page", [] {},
       [] { Presenter().setStabilityTimeoutNotificationMessageScreen(14, 40, true); },
       [&] {
         // With (14, 40, true) the record has action 0 and parameter 1, and keeps 40 as the
         // application. So the retry closes the message without opening a page, although it is a
         // retry.
         const HMI::MsgScreenActionInfo_ST& info = Presenter().actionInfo(HMI::kMsgLevelBottom);
         EXPECT_EQ(info.confirmAction, 0);
         EXPECT_EQ(info.confirmParam, 1);
         EXPECT_EQ(info.applicationType, 40u);
       }},
      {"no such user", [] {}, [] { Presenter().showResetPasswordWarningScreen(true, true); },
       [&] {
         // The first flag decides alone: with true the user does not exist and the second flag is
         // not looked at. The next two edges have it false, where true as the second means "no
         // password" and false means "no permission".
         EXPECT_EQ(property("MessageTextTop").toString(),
                   QStringLiteral("The user specified by this name does not exist."));
       }},
      {"no password", [] {}, [] { Presenter().showResetPasswordWarningScreen(false, true); },
       [&] {
         EXPECT_EQ(property("MessageTextTop").toString(),
                   QStringLiteral("The user specified by this name has no password."));
       }},
      {"no permission", [] {}, [] { Presenter().showResetPasswordWarningScreen(false, false); },
       [&] {
         EXPECT_EQ(property("MessageTextTop").toString(),
                   QStringLiteral("The user specified by this name has no permission to mantain user "
                                  "management.<br></br><br></br>An authorized user must log in to perform this."));
       }},
      {"the failed login keeps its blank", [] {}, [] { Presenter().showUsernamePasswordCheckFailScreen(); },
       [&] {
         // The expected text has a blank after the second line break. It is part of the wording to
         // be kept, so it must not be tidied away here.
         EXPECT_EQ(property("MessageTextTop").toString(),
                   QStringLiteral("User name or password are not valid.<br></br><br></br> Please try again."));
       }},
      {"trigger type 3 shows nothing", [&] { script.triggerType = 3; },
       [] { Presenter().showAdjustmentDueNoticeMessageScreen(3); }, [] { EXPECT_FALSE(Presenter().isVisible()); }},
      {"start times 1 and 3 equal: the last counts",
       [&] {
         // Trigger type 4 refers to a start time, which the message finds by comparing the
         // trigger's 08:30 with the times stored in settings item 61116.
         script.triggerType = 4;
         script.triggerTime = Utilities::SYS_Time_ST{8, 30, 0, 0};
         std::vector<uint8_t> settings(212, 0);
         // Start times lie five bytes apart, as a flag, the hour and the minute: the first at 194,
         // the third at 204, and the second at 199 stays off. Both that are on read 08:30, and the
         // expected text names number 3, so the later match wins.
         for (size_t at : {194u, 204u}) {
           settings[at] = 1;
           settings[at + 1] = 8;
           settings[at + 2] = 30;
         }
         doubles.settings.items[61116] = settings;
       },
       [] { Presenter().showAdjustmentDueNoticeMessageScreen(3); },
       [&] { EXPECT_TRUE(property("MessageTextTop").toString().endsWith(QStringLiteral("Start time 3: 08:30"))); }},
      {"without the right GreenConfirm stays enabled while a process runs",
       [&] {
         // Three conditions at once: no adjustment right, trigger type 1 and a running sensitivity
         // test. The right decides first: the button becomes GreenConfirm and stays enabled, while
         // the running process would matter for a user who may start the adjustment.
         rights(false, true, true);
         script.triggerType = 1;
         script.ongoing = true;
         script.process = BalanceInterface::ONGOING_PROCESS_SENSITIVITY_TEST;
       },
       [] { Presenter().showAdjustmentDueNoticeMessageScreen(3); },
       [&] {
         EXPECT_EQ(property("MessageScreenActionBarBottomType").toInt(), K::QML_MsgActionBarBottom_GreenConfirm);
         EXPECT_EQ(property("MessageScreenActionBarBottomIconState").toInt(), K::State_AE);
       }},
      {"an external adjustment running disables Retry",
       [&] {
         script.ongoing = true;
         script.process = BalanceInterface::ONGOING_PROCESS_EXTERNAL_ADJUSTMENT;
       },
       [] { Presenter().showInternalAdjustmentFailMessageScreen(1); },
       [&] {
         // The text tells the user that an adjustment runs already, and the Retry button is there
         // but inactive. The button is kept visible instead of being replaced, so both type and
         // state are checked.
         EXPECT_EQ(property("MessageTextTop").toString(),
                   QStringLiteral("The Internal adjustment has already failed.<br></br><br></br>The adjustment has "
                                  "already started."));
         EXPECT_EQ(property("MessageScreenActionBarBottomType").toInt(), K::QML_MsgActionBarBottom_Retry);
         EXPECT_EQ(property("MessageScreenActionBarBottomIconState").toInt(), K::State_IN);
       }},
      {"the error state disables the button", [&] { script.state = BalanceBusiness::SYS_SystemState_E{5}; },
       [] { Presenter().showExternalAdjustmentFailMessageScreen(1); },
       [&] { EXPECT_EQ(property("MessageScreenActionBarBottomIconState").toInt(), K::State_IN); }},
      {"the agreement state disables the button", [&] { script.state = BalanceBusiness::SYS_SystemState_E{8}; },
       [] { Presenter().showInternalAdjustmentFailMessageScreen(361); },
       [&] {
         // System state 8 disables the bottom button. The argument 361 stands for the page the
         // message was reached from, and the top action becomes Back.
         EXPECT_EQ(property("MessageScreenActionBarBottomIconState").toInt(), K::State_IN);
         EXPECT_EQ(property("MessageScreenActionBarTopType").toInt(), K::QML_MsgActionBarTop_E_Back);
       }},
      {"two retries left: the number and the Block key", [] {},
       [] { Presenter().showTestFailMessageScreen(29, 0, 2, 1); },
       [&] {
         // Second argument 0 gives serial 18 and the number of retries in the title; the centre
         // button blocks the balance. The edge with 1 as second argument expects serial 19.
         EXPECT_EQ(property("MessageContentTitleText").toString(), QStringLiteral("Test failed - Possible retries: 2"));
         EXPECT_EQ(property("MsgScreenActionBarCenterFirstButtonEvent").toInt(), K::QML_MessageKey_E_Block);
         EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), 18);
       }},
      {"no retry left: Confirm blocks", [] {}, [] { Presenter().showTestFailMessageScreen(30, 0, 0, 1); },
       [&] {
         EXPECT_EQ(property("MessageScreenActionBarBottomType").toInt(), K::QML_MsgActionBarBottom_Confirm);
         // With no retries left there is nothing to choose: Confirm is the button and leads on to
         // page 219. The message is on the middle level, so the record is read from there.
         EXPECT_EQ(Presenter().actionInfo(HMI::kMsgLevelMiddle).confirmPage, 219);
       }},
      {"blocked, with the test right: GreenConfirm", [&] { script.state = BalanceBusiness::SYS_SystemState_E{6}; },
       [] { Presenter().showTestFailMessageScreen(29, 1, 3, 1); },
       [&] {
         // In system state 6 the user is offered GreenConfirm even with the test right and three
         // retries left. The state thus outweighs both, and the button stays enabled.
         EXPECT_EQ(property("MessageScreenActionBarBottomType").toInt(), K::QML_MsgActionBarBottom_GreenConfirm);
         EXPECT_EQ(property("MessageScreenActionBarBottomIconState").toInt(), K::State_AE);
         EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), 19);
       }},
      {"logged out, without the test right: GreenConfirm enabled",
       [&] {
         // State 7 together with a missing test right. The message is reduced to the statement
         // that the test failed, ending in two line breaks with nothing after them, and can still
         // be confirmed.
         rights(true, false, true);
         script.state = BalanceBusiness::SYS_SystemState_E{7};
       },
       [] { Presenter().showTestFailMessageScreen(31, 1, 3, 1); },
       [&] {
         EXPECT_EQ(property("MessageScreenActionBarBottomType").toInt(), K::QML_MsgActionBarBottom_GreenConfirm);
         EXPECT_EQ(property("MessageScreenActionBarBottomIconState").toInt(), K::State_AE);
         EXPECT_EQ(property("MessageTextTop").toString(),
                   QStringLiteral("The \"Eccentricity test\" has failed.<br></br><br></br>"));
       }},
      {"the internal adjustment's own title", [] {},
       [] { Presenter().showTestBlockedMessageScreen(41, Utilities::SYS_Clock_ST{}, true); },
       [&] {
         // Application 41 has a title of its own instead of the one for failed tests. The text is
         // compared letter by letter as the message writes it.
         EXPECT_EQ(property("MessageContentTitleText").toString(),
                   QStringLiteral("Ajustment failed - Balance blocked"));
       }},
      {"an empty block record", [&] { doubles.settings.items[50224] = {}; },
       [] { Presenter().showBalanceBlockedManually(); },
       [&] {
         // An empty record 50224 reads as zeros: no user name, and a date in which the year is
         // printed without padding and month and day with two digits, 0-00-00. The message is
         // shown nevertheless.
         EXPECT_EQ(
             property("MessageTextTop").toString(),
             QStringLiteral("The balance has been blocked manually.<br></br><br></br>User name: <br></br>Blocking "
                            "date: 0-00-00 - 00:00:00<br></br><br></br>") +
                 unblock);
       }},
      {"the last day of a month expires on the first of the next", [] {},
       [] {
         // The message names the day after the last valid one. 29 February 2024 plus one day is 1
         // March, so the step has to carry into the next month and know the leap year; adding 1 to
         // the day alone would print 2024-02-30.
         Presenter().showTestWeightExpBlockMessageScreen(QStringLiteral("W"), Utilities::SYS_Date_ST{29, 2, 2024});
       },
       [&] { EXPECT_TRUE(property("MessageTextTop").toString().contains(QStringLiteral("Expiry date: 2024-03-01"))); }},
      {"two classes give six rows", [] {},
       [] {
         // Three rows per class: the name with its first class, the label with the second, and an
         // empty row as a gap. Two entries give six rows, and the two columns have to stay equally
         // long for the rows to line up.
         Presenter().showTestWeightClassInUseMessageScreen(
             {{QStringLiteral("A"), {QStringLiteral("M1"), QStringLiteral("F2")}},
              {QStringLiteral("B"), {QStringLiteral("F1"), QStringLiteral("E2")}}});
       },
       [&] {
         EXPECT_EQ(property("BottomLevelMessageTextCenterColum1").toStringList(),
                   (QStringList{"A", "Minimum weight class", "", "B", "Minimum weight class", ""}));
         EXPECT_EQ(property("BottomLevelMessageTextCenterColum2").toStringList(),
                   (QStringList{"M1", "F2", "", "F1", "E2", ""}));
       }},
      {"bits above 54 stand for no activity", [] {},
       [] { Presenter().showWeighingProfileInUseMessageScreen(QStringLiteral("P"), 1ULL << 55 | 1ULL << 63); },
       [&] { EXPECT_EQ(property("BottomLevelMessageTextCenterColum1").toStringList(), QStringList{}); }},
      {"deleting with the flag goes to page 320", [] {},
       [] { Presenter().showDeleteTestWeightConfirmMessageScreen({}, true); },
       [&] { EXPECT_EQ(Presenter().actionInfo(HMI::kMsgLevelBottom).confirmPage, 320); }},
      {"deleting without the flag goes to page 340", [] {},
       [] { Presenter().showDeleteTestWeightConfirmMessageScreen({}, false); },
       [&] { EXPECT_EQ(Presenter().actionInfo(HMI::kMsgLevelBottom).confirmPage, 340); }},
      {"the profile's availability flag takes the quality right away",
       [&] {
         // User management is off, so the user has every right, and byte 3 of item 40063 alone is
         // what takes the quality right away. The result is the reduced message with GreenConfirm
         // and a text that asks for no action.
         profiles();
         doubles.settings.items[40063] = {0, 0, 0, 1};
       },
       [] { Presenter().showCalibrationReminderMessageScreen(1, false); },
       [&] {
         EXPECT_EQ(property("MessageScreenActionBarBottomType").toInt(), K::QML_MsgActionBarBottom_GreenConfirm);
         EXPECT_EQ(property("MessageTextBottom").toString(),
                   QStringLiteral("The calibration certificate will expire soon. The balance must be calibrated."));
       }},
      {"from the scheduler group list", profiles, [] { Presenter().showCalibrationExpiredMessageScreen(0, 2); },
       [&] { EXPECT_EQ(property("MessageScreenActionBarTopType").toInt(), K::QML_MsgActionBarTop_E_BackToGroupList); }},
      {"from the notification handling without the quality right",
       [&] {
         // No quality right, and 0 as the second argument. In that combination the top action is
         // missing altogether, while the edge above, with 2, has the way back to the group list.
         profiles();
         rights(true, true, false);
       },
       [] { Presenter().showCalibrationExpiredMessageScreen(0, 0); },
       [&] { EXPECT_EQ(property("MessageScreenActionBarTopType").toInt(), K::QML_MsgActionBarTop_E_NoAction); }},
      {"an empty weight set",
       [&] {
         // Five bytes in which the name starts at offset 4 and is "W". Nothing follows it, so the
         // nominal value shows as "---" and the date as zeros.
         script.testWeights[0] = {0, 1, 1, 0, 'W'};
       },
       [] { Presenter().showTestWeightReminderMessageScreen(0, true); },
       [&] {
         EXPECT_EQ(property("MessageTextCenterColum2").toStringList(), (QStringList{"W", "---", "0-00-00"}));
       }},
      {"modified settings disable the reminder without the right", [&] { rights(true, true, false); },
       [] {
         // The edit area exists only while the message is raised and is closed before the checks.
         // That is enough, since the button's state was written to the data object at that moment
         // and does not follow later changes.
         GuiTest::FakeArea edit;
         edit.OpenLevelOne(true);
         Presenter().showTestWeightReminderMessageScreen(0, false);
       },
       [&] {
         EXPECT_EQ(property("MessageScreenActionBarBottomType").toInt(), K::QML_MsgActionBarBottom_GreenConfirm);
         EXPECT_EQ(property("MessageScreenActionBarBottomIconState").toInt(), K::State_IN);
       }},
  };
  // The order of the reset matters: levels, doubles, formats and rights are put back first, then
  // the edge arranges its own conditions over them. ApplyRights() with no object means every
  // right, so an edge that says nothing about rights has them all.
  for (const auto& edge : edges) {
    SCOPED_TRACE(edge.name);
    Presenter().hideAll();
    doubles.Reset();
    doubles.settings.items[kDateTimeSettings] = kDateTimeFormats;
    ApplyRights(QJsonValue());
    edge.arrange();
    edge.raise();
    edge.check();
  }
}

// The edges the maintenance, update, publishing and storage messages are known by, with
// the values written out here rather than taken from the catalogue document.
TEST_F(MessageCatalogue, TheEdgesOfTheMaintenanceUpdatePublishingAndStorageMessages) {
  using K = HMI::GUI_QMLDefinitions_C;
  // Like the property helper above, these read by name and give an empty text or 0 for an unknown
  // one.
  const auto text = [](const char* name) { return Data()->property(name).toString(); };
  const auto number = [](const char* name) { return Data()->property(name).toInt(); };
  // Returns a copy of the action record, since a lambda with a deduced return type drops the
  // reference. Each call reads the level anew, so it must come after the message is raised.
  const auto bottom = [] { return Presenter().actionInfo(HMI::kMsgLevelBottom); };
  // Storage and channel are given as plain numbers to cover values the messages have no name for.
  // The cast does no checking.
  const auto storage = [](int value) { return static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(value); };
  const auto channel = [](int value) { return static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(value); };
  const struct {
    const char* name;
    std::function<void()> raise;
    std::function<void()> check;
  } edges[] = {
      {"a software-version difference keeps the settings paragraph out",
       [] { Presenter().showImportFilePartiallySuitedMessageScreen(2, 3); },
       [&] {
         // First argument 2 says the file comes from another software version. The kind of
         // settings in the second argument is then irrelevant: the sentence about what cannot be
         // imported does not appear.
         EXPECT_EQ(
             text("BottomLevelMessageTextTop"),
             QStringLiteral("The import file is from a balance with a different software version.<br></br><br></br>"
                            "Do you still want to import?"));
       }},
      {"an unknown settings kind leaves its placeholder empty",
       [] { Presenter().showImportFilePartiallySuitedMessageScreen(1, 4); },
       [&] {
         // Here the first argument is 1, a different serial number, and the sentence about the
         // settings does appear. Kind 4 has no name, so its place is empty and two blanks meet
         // after "more".
         EXPECT_EQ(text("BottomLevelMessageTextTop"),
                   QStringLiteral("The import file is from a balance with a different serial number.<br></br><br></br>"
                                  "One or more  cannot be imported.<br></br><br></br>Do you still want to import?"));
       }},
      {"status 0 names no Ethernet state",
       [] {
         Presenter().showEthernetSpecificProblemMessageScreen(
             1, static_cast<BalanceBusiness::CFG_ImportExportStatus_E>(0));
       },
       [&] {
         // Status 0 has no wording for the state of the connection, which leaves a blank before
         // the full stop. The first argument selects the job: 1 is an import here, and 3 in the
         // next edge is saving the support file.
         EXPECT_TRUE(text("BottomLevelMessageTextTop")
                         .startsWith(QStringLiteral("Ethernet . The connection to Ethernet has been lost.")));
         EXPECT_EQ(text("BottomLevelMessageContentTitleText"), QStringLiteral("Import problem"));
       }},
      {"the support file is exported again",
       [] {
         Presenter().showEthernetSpecificProblemMessageScreen(
             3, static_cast<BalanceBusiness::CFG_ImportExportStatus_E>(3));
       },
       [&] {
         // For the support file the last sentence asks to export again, though the title speaks of
         // saving. Compared as a whole because the job changes the middle sentence, the last one
         // and the title.
         EXPECT_EQ(
             text("BottomLevelMessageTextTop"),
             QStringLiteral("Ethernet cable disconnected. The connection to Ethernet has been lost.<br></br><br></br>"
                            "\"Save support file\" is not possible.<br></br><br></br>Please check all connections "
                            "and try to export again."));
         EXPECT_EQ(text("BottomLevelMessageContentTitleText"), QStringLiteral("Save problem"));
       }},
      {"the support file's memory message confirms to page 363 and has no cancel key",
       [] { Presenter().showNotEnoughFreeMemoryMessageScreen(3); },
       [&] {
         // The job with number 3 has pages of its own, 363 to confirm and 362 to cancel. The
         // cancel page is set even though the message offers no cancel button.
         EXPECT_EQ(bottom().confirmPage, 363);
         EXPECT_EQ(bottom().cancelPage, 362);
         EXPECT_EQ(number("BottomLevelMessageScreenActionBarTopType"), K::QML_MsgActionBarTop_E_NoAction);
       }},
      {"any other job's memory message confirms to page 374",
       [] { Presenter().showNotEnoughFreeMemoryMessageScreen(0); }, [&] { EXPECT_EQ(bottom().confirmPage, 374); }},
      {"the sub-system failure falls back without a period", [] { Presenter().showSoftwareUpdateSubSystemFail(616); },
       [&] {
         // An event without a text of its own falls back to a general sentence. The repeated
         // failure below adds a full stop after the exclamation mark, so the two messages need
         // separate expectations.
         EXPECT_TRUE(text("BottomLevelMessageTextBottom")
                         .startsWith(QStringLiteral("Unknow event was reported!<br></br><br></br>")));
         EXPECT_EQ(number("BottomLevelMessageScreenActionBarBottomType"), K::QML_MsgActionBarBottom_SwUpdateRestore);
       }},
      {"the repeated failure falls back with one", [] { Presenter().showSoftwareUpdateSubSystemFailAgain(619); },
       [&] {
         EXPECT_TRUE(text("BottomLevelMessageTextBottom")
                         .startsWith(QStringLiteral("Unknow event was reported!.<br></br><br></br>")));
       }},
      {"the installation warning without Cancel keeps its cancel page",
       [] { Presenter().showSoftwareUpdateInstallWarningMessageScreen(false); },
       [&] {
         // The flag decides about the button alone. Both pages stay in the record, so they are
         // checked together with the missing button.
         EXPECT_EQ(number("BottomLevelMessageScreenActionBarTopType"), K::QML_MsgActionBarTop_E_NoAction);
         EXPECT_EQ(bottom().cancelPage, 384);
         EXPECT_EQ(bottom().confirmPage, 385);
       }},
      {"the transfer problem keeps its channel",
       [&] { Presenter().showPublishProblemTransferSpecificGenericProblem(storage(5), channel(3)); },
       [&] {
         // The channel is kept with the message because the answer to a publishing problem has to
         // act on the same channel. Storage and channel are independent: the storage chooses the
         // wording, here "Drop to cursor", and the channel is merely stored.
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 3);
         EXPECT_TRUE(text("BottomLevelMessageTextTop").contains(QStringLiteral("Data transfer to \"Drop to cursor\"")));
       }},
      {"the PC software's transfer problem",
       [&] { Presenter().showPublishProblemTransferSpecificGenericProblem(storage(4), channel(6)); },
       [&] {
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 6);
         EXPECT_TRUE(
             text("BottomLevelMessageTextTop").contains(QStringLiteral("Data transfer to \"Trovanelle Balance\"")));
       }},
      {"the print and memory problems keep their own channels",
       [] { Presenter().showPublishProblemPrintSpecificGenericProblem(); },
       [&] {
         // These two operations take no channel and set a fixed one, 1 for printing and 2 for the
         // export. The second message is raised inside the check, after hideAll(), so that its
         // value is not read from a level the first one left.
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 1);
         Presenter().hideAll();
         Presenter().showPublishProblemExportSpecificNotEnoughFreeMemory();
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 2);
       }},
      {"a count from the caller shows literally",
       [&] { Presenter().showPublishProblemConfirmCancelPublishing(QStringLiteral("<b>2</b>"), channel(1)); },
       [&] {
         // The count comes from outside and the text is shown as markup, so it has to be escaped.
         // Without that, "<b>2</b>" would appear as a bold 2.
         EXPECT_EQ(text("MessageTextTop"),
                   QStringLiteral("Are you sure you want to cancel publishing &lt;b&gt;2&lt;/b&gt; results?"));
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 1);
       }},
      {"the write-protected export of another storage takes the generic line",
       [&] { Presenter().showPublishExportProblemWriteProtected(storage(2), 24); },
       [&] {
         // Storage 2 has no sentence of its own and takes the general one. The page to go back to
         // is the caller's second argument, 24, and the tip for a running retry is set along with
         // it.
         EXPECT_EQ(
             text("BottomLevelMessageTextTop"),
             QStringLiteral("The storage device is possibly write-protected.<br></br><br></br>File export to "
                            "storage device is not possible.<br></br><br></br>Please check storage and folder and "
                            "try to publish again."));
         EXPECT_EQ(bottom().confirmPage, 24);
         EXPECT_EQ(text("MessageRetryTextTip"), QStringLiteral("Retrying export, please wait..."));
       }},
      {"the touch-screen warning carries cancel page 289", [] { Presenter().showTouchscreenUpdateWarningScreen(); },
       [&] {
         // Confirming goes to page 1, while cancelling leads to 289 and has its button. Both are
         // checked because the two pages are easily confused in a table row.
         EXPECT_EQ(bottom().cancelPage, 289);
         EXPECT_EQ(bottom().confirmPage, 1);
         EXPECT_EQ(number("BottomLevelMessageScreenActionBarTopType"), K::QML_MsgActionBarTop_E_Cancel);
       }},
      {"the production warning of another kind stays", [] { Presenter().showProductionSoftwareUpdateWaning("t", 5); },
       [&] { EXPECT_EQ(Presenter().actionInfo(HMI::kMsgLevelMiddle).confirmPage, 1); }},
      {"the software-changed message names the program's version", [] { Presenter().showSoftwareChangedScreen(); },
       [&] {
         // The expected text is built from the program's version constant, so a new version needs
         // no change here.
         EXPECT_TRUE(text("TopLevelMessageTextTop")
                         .contains(QStringLiteral("The software has been downgraded to previous version(") +
                                   QString::fromLatin1(BalanceBusiness::kCHT_ApplicationVersion) + ')'));
         EXPECT_EQ(number("TopLevelMessageScreenTitleType"), K::MessageScreenTitleType_DarkBlue);
       }},
      {"a user name shows literally", [] { Presenter().showConfirmDeleteUserScreen(QStringLiteral("<b>x</b>")); },
       [&] {
         // The name is escaped for the same reason as the count above: it is typed by a user. It
         // also has to be one list entry and shown in red.
         EXPECT_EQ(Data()->BottomLevelMessageTextCenterColum2(), QStringList{QStringLiteral("&lt;b&gt;x&lt;/b&gt;")});
         EXPECT_TRUE(Data()->BottomLevelMessageCenterColorIsRed());
       }},
      {"an existing group name in double quotes",
       [] { Presenter().showExistingNameMessageScreen(QStringLiteral("A&B"), false); },
       [&] {
         // Only the name is escaped, not the quotation marks the message puts around it: A&B
         // becomes "A&amp;B" with plain quotes. The flag false selects the wording for a group.
         EXPECT_EQ(Data()->BottomLevelMessageTextCenterColum1(), QStringList{QStringLiteral("\"A&amp;B\"")});
         EXPECT_EQ(text("BottomLevelMessageTextTop"), QStringLiteral("A group with this name exists already."));
       }},
      {"a password defined for a user being added confirms to page 236",
       [] { Presenter().showUserPasswordChangedScreen(true, false); },
       [&] {
         // The first flag says that the user is just being added. It changes both the title and
         // the page that follows, 236 instead of 226 in the next edge.
         EXPECT_EQ(text("MessageContentTitleText"), QStringLiteral("Password defined"));
         EXPECT_EQ(Presenter().actionInfo(HMI::kMsgLevelMiddle).confirmPage, 236);
       }},
      {"a password changed of a user confirms to page 226",
       [] { Presenter().showUserPasswordChangedScreen(false, true); },
       [&] {
         EXPECT_EQ(text("MessageContentTitleText"), QStringLiteral("Password changed"));
         EXPECT_EQ(Presenter().actionInfo(HMI::kMsgLevelMiddle).confirmPage, 226);
         EXPECT_TRUE(Presenter().actionInfo(HMI::kMsgLevelMiddle).confirmPageKeep);
       }},
      {"the save-support-file page's storage message only closes",
       [] { Presenter().showNoStorageSeviceFoundMessageScreen(3); },
       [&] {
         // Page 0 means that confirming closes the message and opens nothing, since the page that
         // raised it is still there below.
         EXPECT_EQ(bottom().confirmPage, 0);
         EXPECT_EQ(text("BottomLevelMessageTextTop"), QStringLiteral("Connect an USB storage device."));
       }},
      {"the file server's export problem has no retry tip and the plain layout",
       [&] {
         // The tip is set to a marker first. For the file server the message must not touch it,
         // and the marker still being there proves that no tip was written, not even an empty one.
         Presenter().setRetryPublishTip(QStringLiteral("before"));
         Presenter().showPublishProblemExportSpecificGenericProblem(storage(1), channel(5));
       },
       [&] {
         EXPECT_EQ(text("MessageRetryTextTip"), QStringLiteral("before"));
         EXPECT_EQ(number("BottomLevelMessageShowFormatType"), K::MsgScreenShow_Top_CenterWithoutBorder_Bottom);
         EXPECT_EQ(number("BottomLevelMessageScreenActionBarBottomType"), K::QML_MsgActionBarBottom_Confirm);
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 5);
       }},
      {"the stick's export problem retries in the busy layout",
       [&] { Presenter().showPublishProblemExportSpecificGenericProblem(storage(0), channel(2)); },
       [&] {
         // The USB stick differs from the file server in three things: a tip for the retry, the
         // layout with the busy icon and a button that cancels the process. Those are what the
         // retry needs.
         EXPECT_EQ(text("MessageRetryTextTip"), QStringLiteral("Retrying export, please wait..."));
         EXPECT_EQ(number("BottomLevelMessageShowFormatType"),
                   K::MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon);
         EXPECT_EQ(number("BottomLevelMessageScreenActionBarBottomType"), K::QML_MsgActionBarBottom_CancelProcess);
       }},
  };
  for (const auto& edge : edges) {
    SCOPED_TRACE(edge.name);
    Presenter().hideAll();
    GuiTest::Doubles().Reset();
    edge.raise();
    // Checked before the texts, because these properties keep their values: with a refused message
    // the checks would read what an earlier one had written.
    EXPECT_TRUE(Presenter().isVisible());
    edge.check();
  }
}

// What the Parts refuse shows nothing and changes no level; the refusals with a line of
// their own log it.
TEST_F(MessageCatalogue, RefusedKindsTypesAndStoragesShowNothing) {
  const auto storage = [](int value) { return static_cast<BalanceBusiness::CFG_ImportExportStorageType_E>(value); };
  const auto channel = [](int value) { return static_cast<PlatformCore::QZ_DEVICE_LogicalType_E>(value); };
  const struct {
    // The name, the call to be refused and the log text expected for it. The values are neighbours
    // or gaps of the accepted ones, such as 0 and 4 for the storage page.
    const char* name;
    std::function<void()> raise;
    const char* line;  // null: nothing logged
  } refusals[] = {
      {"verification kind 7", [] { Presenter().showFileServerVerifyProblemMessageScreen(7); }, nullptr},
      {"verification kind -1", [] { Presenter().showFileServerVerifyProblemMessageScreen(-1); }, nullptr},
      {"no storage type 0", [] { Presenter().showNoStorageSeviceFoundMessageScreen(0); },
       "SCR_MessagePresenter_C::showNoStorageSeviceFoundMessageScreen, unknow type: 0"},
      {"no storage type 4", [] { Presenter().showNoStorageSeviceFoundMessageScreen(4); },
       "SCR_MessagePresenter_C::showNoStorageSeviceFoundMessageScreen, unknow type: 4"},
      {"file-server type 3", [] { Presenter().showPublishExportFileServerProblemMessageScreen(3); },
       "SCR_MessagePresenter_C::showFileServerProblemMessageScreen, unknow type: 3"},
      {"write-protected storage 2",
       [&] { Presenter().showStorageOrFolderWriteProtectedMessageScreen(1, storage(2), 374); },
       "unknow storageType: 2"},
      {"export problem storage 2",
       [&] { Presenter().showPublishProblemExportSpecificGenericProblem(storage(2), channel(2)); },
       "unknow storageType: 2"},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    Presenter().hideAll();
    // Markers in the properties a message would write first. Finding them unchanged afterwards
    // shows that the refusal came before any writing, not after half of it.
    Presenter().setRetryPublishTip(QStringLiteral("kept"));
    Data()->set_BottomLevelMessageContentTitleText(QStringLiteral("kept"));
    Data()->set_MessageContentTitleText(QStringLiteral("kept"));
    // Created after hideAll() so that its signals are not counted.
    QSignalSpy visible(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged);
    testing::internal::CaptureStdout();
    refusal.raise();
    const std::string log = testing::internal::GetCapturedStdout();
    if (refusal.line != nullptr) {
      EXPECT_NE(log.find(std::string("WARN SCR_MessageCatalogue.cpp")), std::string::npos) << log;
      // The text is searched word for word and may name a function other than the one raised, as
      // for file-server type 3. Two refusals share the same text and are told apart by the trace.
      EXPECT_NE(log.find(refusal.line), std::string::npos) << log;
    } else {
      // A silent refusal must not mention the catalogue's source file at all. Other lines, for
      // example from the presenter, are allowed.
      EXPECT_EQ(log.find("SCR_MessageCatalogue.cpp"), std::string::npos) << log;
    }
    EXPECT_EQ(visible.count(), 0);
    EXPECT_FALSE(Presenter().isVisible());
    EXPECT_EQ(Data()->MessageRetryTextTip(), QStringLiteral("kept"));
    EXPECT_EQ(Data()->BottomLevelMessageContentTitleText(), QStringLiteral("kept"));
    EXPECT_EQ(Data()->MessageContentTitleText(), QStringLiteral("kept"));
  }
}

// A publishing problem switches a bottom message shown in another layout to the busy one
// with one change signal; the same problem again writes neither layout nor tip.
TEST_F(MessageCatalogue, ThePublishingProblemsSwitchTheBottomLayoutOnce) {
  // Puts a bottom message with layout 0 on the screen first. Otherwise the layout could already be
  // the busy one from an earlier test, and no change would be seen.
  Presenter().showCancelExportMessageScreen();
  ASSERT_EQ(Data()->BottomLevelMessageShowFormatType(), 0);
  // Change signals, not values, are counted here: they show a needless rewrite that a comparison
  // of values would miss.
  QSignalSpy layout(Data(), &SCR_NotificationDataHandler_C::BottomLevelMessageShowFormatTypeChanged);
  QSignalSpy tip(Data(), &SCR_NotificationDataHandler_C::MessageRetryTextTipChanged);
  Presenter().showPublishProblemPrintSpecificGenericProblem();
  EXPECT_EQ(layout.count(), 1);
  EXPECT_EQ(Data()->BottomLevelMessageShowFormatType(),
            HMI::GUI_QMLDefinitions_C::MsgScreenShow_Top_CenterWithoutBorder_BottomWithBusyIcon);
  EXPECT_EQ(Data()->MessageRetryTextTip(), QStringLiteral("Retrying print, please wait..."));
  // The tip may already hold this very text from an earlier test, and then no signal comes. So 0
  // and 1 are both right, and the number is remembered for the comparison after the second
  // message.
  const int tipSignals = tip.count();
  EXPECT_LE(tipSignals, 1);
  // Raising the same problem again must leave both counters where they are: layout and tip have
  // their values already.
  Presenter().showPublishProblemPrintSpecificGenericProblem();
  EXPECT_EQ(layout.count(), 1);
  EXPECT_EQ(tip.count(), tipSignals);
  // The USB storage problem writes its own tip into the same property; the layout stays.
  Presenter().showPublishProblemExportSpecificNotEnoughFreeMemory();
  EXPECT_EQ(layout.count(), 1);
  EXPECT_EQ(Data()->MessageRetryTextTip(), QStringLiteral("Retrying export, please wait..."));
}

// The edges the password, result, levelling, application, connection, settings, device and
// range messages are known by, with the values written out here rather than taken from the
// catalogue document.
TEST_F(MessageCatalogue, TheEdgesOfTheResultSettingDeviceAndRangeMessages) {
  using K = HMI::GUI_QMLDefinitions_C;
  auto& doubles = GuiTest::Doubles();
  const auto text = [](const char* name) { return Data()->property(name).toString(); };
  // Returns a copy, as does the helper for the bottom level below. One edge depends on that: it
  // keeps the record of a first message while a second overwrites the level's own.
  const auto middle = [] { return Presenter().actionInfo(HMI::kMsgLevelMiddle); };
  const auto bottom = [] { return Presenter().actionInfo(HMI::kMsgLevelBottom); };
  const QString weightOut = QStringLiteral(
      "The weight value is out of the defined acceptance range. The result was excluded from statistics.");
  const QString resultOut = QStringLiteral(
      "The result value is out of the defined acceptance range. The result was excluded from statistics.");
  // The part common to all positions of the adjustment. The position adds a note at the end or
  // nothing.
  const QString sensor = QStringLiteral(
      "Are you sure you want to cancel the level center adjustment?<br></br><br></br>The leveling sensor will be "
      "reset to its previous state.");
  // Makes the raise function for one application and its expected wording. Both parameters are
  // captured by value because the returned function runs in the loop at the end, long after this
  // call and its parameters are gone.
  const auto outOfRange = [&](uint32_t application, const QString& expected) {
    return [&, application, expected] {
      SwitchApplication(application);
      Presenter().showWeighingWithIDOutOfRangeConfirm(false);
      EXPECT_EQ(text("BottomLevelMessageTextTop"), expected) << application;
    };
  };
  // Built like the helper above. Position 1 adds the note about the clamps, 4 and 5 the one about
  // the foot, and 2, 3 and 6 add nothing, so an exact comparison also catches a note that should
  // not be there.
  const auto cancelAdjustment = [&](int position, const QString& note) {
    return [&, position, note] {
      Presenter().showLevelingAdjustmentConfirmCancelAdjustment(position);
      EXPECT_EQ(text("BottomLevelMessageTextTop"), sensor + note) << position;
    };
  };
  const QString clamps = QStringLiteral(
      "<br></br><br></br>Please turn the clamps back to the initial position as indicated before confirming cancel.");
  const QString foot =
      QStringLiteral("<br></br><br></br>Please turn the foot to the bottom position before confirming cancel.");
  // Unlike in the other two edge tests the checks are part of the raise function, as several edges
  // raise a second message after checking the first.
  const struct {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> raise;
  } edges[] = {
      // Passwords, user names and time synchronisation.
      {"the mismatch while adding returns to page 238 without keep", [] {},
       [&] {
         // While a user is being added the way back is page 238, while a password is being changed
         // it is 231. Neither is to be kept, so the flag is checked to be false in both edges.
         Presenter().showUserPasswordsMismatchScreen(true);
         EXPECT_EQ(middle().confirmPage, 238);
         EXPECT_FALSE(middle().confirmPageKeep);
         EXPECT_EQ(middle().confirmAction, 3);
       }},
      {"the mismatch while changing returns to page 231 without keep", [] {},
       [&] {
         Presenter().showUserPasswordsMismatchScreen(false);
         EXPECT_EQ(middle().confirmPage, 231);
         EXPECT_FALSE(middle().confirmPageKeep);
       }},
      {"a not-allowed name is not shown", [] {},
       [&] {
         // The refused name contains markup and a recognisable word. The message speaks of the
         // reserved names alone, so the word must not turn up in the lower text either.
         Presenter().showUserNotAllowedNameMessageScreen(QStringLiteral("Zed<b>"));
         EXPECT_EQ(text("BottomLevelMessageTextTop"),
                   QStringLiteral("\"Service\" and \"System\" are not allowed as user name."));
         EXPECT_FALSE(text("BottomLevelMessageTextBottom").contains(QStringLiteral("Zed")));
       }},
      {"Back of the time synchronisation only closes", [] {},
       [&] {
         // The Back button is there and the action is 3 with page 1. The blank before "Turn
         // Ethernet" belongs to the wording.
         Presenter().showTimeSynchronizationMessageScreen();
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarTopType(), K::QML_MsgActionBarTop_E_Back);
         EXPECT_EQ(bottom().confirmAction, 3);
         EXPECT_EQ(bottom().confirmPage, 1);
         EXPECT_TRUE(text("BottomLevelMessageTextTop").contains(QStringLiteral("<br></br><br></br> Turn Ethernet")));
       }},
      // Results, series and identifications.
      {"weighing speaks of the weight value", [] {}, outOfRange(0, weightOut)},
      {"check weighing speaks of the weight value", [] {}, outOfRange(11, weightOut)},
      {"totaling speaks of the weight value", [] {}, outOfRange(19, weightOut)},
      {"density speaks of the result value", [] {}, outOfRange(7, resultOut)},
      {"a limit of thirty bytes without a zero byte is taken whole",
       [&] {
         // The first limit fills its thirty bytes without a terminator and has to be taken whole.
         // The second is built with an explicit length of 11 so that the zero byte and the text
         // after it get into the string; the message has to stop at the zero and show "9 g".
         doubles.balance.script.statisticRange = std::make_pair(std::string(30, '1'), std::string("9 g\0ignored", 11));
       },
       [&] {
         Presenter().showWeighingWithIDOutOfRangeConfirm(true);
         EXPECT_EQ(text("BottomLevelMessageTextBottom"),
                   QStringLiteral("Acceptance range: ") + QString(30, '1') + QChar(0x2026) + QStringLiteral("9 g"));
       }},
      {"the counter text keeps its short break", [] {},
       [&] {
         Presenter().showIDoverviewResetbuttonConfirm();
         EXPECT_EQ(text("BottomLevelMessageTextTop"),
                   QStringLiteral("Do you really want to reset the identification counter to default?<br></br><br>The "
                                  "counter value as defined in the application settings will be applied."));
         EXPECT_EQ(bottom().cancelPage, 90);
       }},
      {"the existing value stands between its blanks, as plain text", [] {},
       [&] {
         // The value is escaped and stands in quotation marks with a blank on either side, also
         // before the full stop. The comparison is exact so that these blanks are kept.
         Presenter().showIDvalueAlreadyExistWarningScreen(QStringLiteral("<i>x</i>"));
         EXPECT_EQ(text("BottomLevelMessageTextTop"),
                   QStringLiteral("A \"Sample ID\" with this value exists already.<br></br><br></br> "
                                  "\"&lt;i&gt;x&lt;/i&gt;\" .<br></br><br></br>Please enter a different value."));
       }},
      // The level centre adjustment.
      {"position 1 adds the clamps", [] {}, cancelAdjustment(1, clamps)},
      {"position 2 adds nothing", [] {}, cancelAdjustment(2, QString())},
      {"position 3 adds nothing", [] {}, cancelAdjustment(3, QString())},
      {"position 4 adds the foot", [] {}, cancelAdjustment(4, foot)},
      {"position 5 adds the foot", [] {}, cancelAdjustment(5, foot)},
      {"position 6 adds nothing", [] {}, cancelAdjustment(6, QString())},
      {"no process is the unknown process", [] {},
       [&] {
         // Raised right after the reset of the doubles, when no process is running. The message is
         // shown all the same and uses the name for an unknown process, spelled as the code has
         // it.
         Presenter().showLevelingAdjustmentCannotStartWarning();
         EXPECT_TRUE(text("BottomLevelMessageTextTop").startsWith(QStringLiteral("The Unkown process is ongoing.")));
       }},
      {"the preliminary information without maintenance only closes on Back", [] {},
       [&] {
         Presenter().showLevelingAdjustmentProliminaryInformation(false);
         EXPECT_EQ(bottom().confirmAction, 2);
         EXPECT_EQ(bottom().confirmPage, 1);
         EXPECT_EQ(bottom().confirmParam, 16);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarBottomType(), K::QML_MsgActionBarBottom_Start);
       }},
      // Weighing applications.
      {"two back-weighings keep the + button and the hint", [] {},
       [&] {
         // Fewer than three back-weighings: the centre button offers another one and the lower
         // text explains it. The second argument, 17, is the sample the button would act on and is
         // kept by the presenter.
         Presenter().showDifferentialWeighingSampleCompletedScreen(2, 17);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarType(), K::QML_MsgActionBarType_E_OneIconCenter);
         EXPECT_EQ(Data()->BottomLevelMsgScreenActionBarCenterFirstButtonEvent(), K::QML_MessageKey_E_AddBackweighings);
         EXPECT_TRUE(Data()->BottomLevelMessageScreenActionBarOneCenterIconSource().endsWith("plus_action_center_1"));
         EXPECT_TRUE(text("BottomLevelMessageTextBottom").contains(QStringLiteral("tap \"+\"")));
         EXPECT_EQ(Presenter().getBackWeighingSample(), 17);
       }},
      {"three have neither", [] {},
       [&] {
         // At three the maximum is reached, so the button and the hint have to disappear, and the
         // count reads (3/3). The sample is kept even so.
         Presenter().showDifferentialWeighingSampleCompletedScreen(3, 18);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarType(), K::QML_MsgActionBarType_E_NoneIconCenter);
         EXPECT_EQ(text("BottomLevelMessageTextBottom"), QString());
         EXPECT_EQ(text("BottomLevelMessageTextTop"), QStringLiteral("All differences have been calculated (3/3)."));
         EXPECT_EQ(Presenter().getBackWeighingSample(), 18);
       }},
      {"without a differential weighing the result is zero", [] {},
       [&] {
         // After the reset the double has no result to give. Both messages then print zeros for
         // the counts and are shown, instead of being refused.
         Presenter().showDifferentialWeighingSamplesCompletedScreen();
         EXPECT_TRUE(text("BottomLevelMessageTextTop").endsWith(QStringLiteral("(0/0 samples).")));
         Presenter().showDifferentialWeighingCompleteMeasurementWarning();
         EXPECT_TRUE(text("BottomLevelMessageTextTop").endsWith(QStringLiteral("(0/0 samples not completed).")));
       }},
      {"the underload names the application", [] {},
       [&] {
         // Event 656 is the underload. The application type is stored with the message, so that
         // the answer reaches the application that was interrupted.
         Presenter().showCancelDynamicMessageScreen_By_Overload_Underload(656, 4);
         EXPECT_EQ(text("BottomLevelMessageContentTitleText"), QStringLiteral("Weight underload"));
         EXPECT_EQ(bottom().applicationType, 4u);
         EXPECT_TRUE(
             Data()->BottomLevelMessageScreenTitleBarTopIcon().endsWith("message_critical_header_dark_message"));
       }},
      // Connections, access and editing.
      {"the two discard questions differ only in their serial", [] {},
       [&] {
         Presenter().showConfirmDiscardIDPromptMessageScreen();
         // A real copy, taken before the second question is raised. Both questions use the bottom
         // level, so a reference would show the second message's record, and the comparison of the
         // serials 204 and 205 would fail.
         const HMI::MsgScreenActionInfo_ST prompt = bottom();
         const QString top = text("BottomLevelMessageTextTop");
         Presenter().showConfirmDiscardToHomeMessageScreen();
         EXPECT_EQ(prompt.msgScreenSerialNumber, 204);
         EXPECT_EQ(bottom().msgScreenSerialNumber, 205);
         EXPECT_EQ(top, text("BottomLevelMessageTextTop"));
         EXPECT_EQ(prompt.confirmPage, bottom().confirmPage);
         EXPECT_EQ(prompt.applicationType, bottom().applicationType);
         EXPECT_TRUE(Data()->BottomLevelMessageBottomColorIsRed());
       }},
      {"the Bluetooth failure leaves every word but its serial at 0", [] {},
       [&] {
         // The record of this message is blank except for the serial. Adding the six numbers up is
         // a short way to check that none of them was set; the two flags follow separately.
         Presenter().showBluetoothConnectionFailedScreen(3);
         const HMI::MsgScreenActionInfo_ST info = middle();
         EXPECT_EQ(info.cancelPage + info.confirmAction + info.confirmPage + info.confirmParam +
                       static_cast<int>(info.applicationType) + info.publishLogicalType,
                   0);
         EXPECT_FALSE(info.cancelPageKeep || info.confirmPageKeep);
         EXPECT_EQ(info.msgScreenSerialNumber, 157);
       }},
      {"the refusals because of ongoing work set the middle layout too",
       [] { Data()->set_MessageShowFormatType(K::MsgScreenShow_LabelValueList); },
       [&] {
         // The middle layout was set to another value beforehand and has to be 0 afterwards,
         // although the message does not show on the middle level. So the operation writes to a
         // level it leaves hidden.
         Presenter().showEnterServiceModeFailedByOngoingWorkMessageScreen();
         EXPECT_EQ(Data()->MessageShowFormatType(), 0);
         EXPECT_FALSE(Presenter().isLevelVisible(HMI::kMsgLevelMiddle));
       }},
      // Discard and settings changes.
      {"the discard question with page 1 keeps no page", [] {},
       [&] {
         // Page 1 is the case without a page to return to. The next edge passes 172 with true and
         // expects both in the record.
         Presenter().showConfirmDiscardMessageScreen(1, false);
         EXPECT_EQ(bottom().confirmPage, 1);
         EXPECT_FALSE(bottom().confirmPageKeep);
         EXPECT_EQ(bottom().msgScreenSerialNumber, 2);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarBottomType(), K::QML_MsgActionBarBottom_ConfirmDiscard);
       }},
      {"the discard question with another page keeps it with its flag", [] {},
       [&] {
         Presenter().showConfirmDiscardMessageScreen(172, true);
         EXPECT_EQ(bottom().confirmPage, 172);
         EXPECT_TRUE(bottom().confirmPageKeep);
       }},
      {"the communication note keeps its markup", [] {},
       [&] {
         // The blank inside the break tag is part of the stored text. The check looks for this
         // exact form.
         Presenter().showCommunicationBlockedSettingMessageScreen();
         EXPECT_TRUE(text("BottomLevelMessageTextTop").contains(QStringLiteral("<br></ br><br></ br>")));
         EXPECT_EQ(bottom().cancelPage, 288);
       }},
      // Devices, interfaces and services.
      {"ethernet in lower case cancels to the Bluetooth page", [] {},
       [&] {
         // The comparison with "Ethernet" is case-sensitive. In lower case the name is not
         // recognised and the message takes page 251, with the capital it takes 243. The first
         // call also shows that an empty list of devices gives no rows.
         Presenter().showInterfaceInUseMessageScreen(QStringLiteral("ethernet"), {});
         EXPECT_EQ(bottom().cancelPage, 251);
         EXPECT_EQ(Data()->BottomLevelMessageTextCenterColum1(), QStringList{});
         Presenter().showInterfaceInUseMessageScreen(QStringLiteral("Ethernet"), {QStringLiteral("<b>P</b>")});
         EXPECT_EQ(bottom().cancelPage, 243);
         EXPECT_EQ(Data()->BottomLevelMessageTextCenterColum1(), QStringList{QStringLiteral("&lt;b&gt;P&lt;/b&gt;")});
       }},
      {"device type 7 has no name and no page", [] {},
       [&] {
         // A type without an entry leaves the name empty, so the question mark follows the blank
         // directly, and the parameter stays 0. The message is shown, not refused.
         Presenter().showDeleteDeviceMessageScreen(static_cast<BalanceBusiness::CFG_DeviceType_E>(7), false);
         EXPECT_EQ(text("BottomLevelMessageTextTop"), QStringLiteral("Are you sure you want to delete the ?"));
         EXPECT_EQ(bottom().confirmParam, 0);
       }},
      {"the USB storage keeps its capitals", [] {},
       [&] {
         // The name appears inside a sentence, where other device names may be written in small
         // letters. "USB" has to keep its capitals.
         Presenter().showDeleteDeviceMessageScreen(static_cast<BalanceBusiness::CFG_DeviceType_E>(2), false);
         EXPECT_EQ(text("BottomLevelMessageTextTop"),
                   QStringLiteral("Are you sure you want to delete the USB storage?"));
         EXPECT_EQ(bottom().confirmParam, 11);
       }},
      {"service 4 has an empty content and no page", [] {},
       [&] {
         Presenter().showServiceInUseMessageScreen(static_cast<BalanceBusiness::VoshServicesItem_E>(4));
         EXPECT_EQ(text("BottomLevelMessageTextTop"), QString());
         EXPECT_EQ(bottom().confirmPage, 0);
       }},
      {"the service question names the converter in English", [] {},
       [&] {
         // The service's name is given as "%3", which looks like a placeholder. It must come out
         // unchanged: if the texts were filled in one after another, a later one could be put in
         // its place.
         Presenter().showRS232ServiceInterfaceInUseMessageScreen(2, QStringLiteral("%3"), 1);
         EXPECT_EQ(text("BottomLevelMessageTextTop"),
                   QStringLiteral("%3 is already configured for the USB-RS232 converter interface.<br></br><br></br>If "
                                  "you want to use the new service with the USB-RS232 converter interface please "
                                  "reconfigure the existing service for another interface or deactivate it."));
       }},
      // Values, zero and tare ranges.
      {"an empty range ends after the blank", [] {},
       [&] {
         Presenter().showValueOutOfRangeMessageScreen(QString());
         EXPECT_EQ(text("BottomLevelMessageTextTop"),
                   QStringLiteral("The value is out of range and cannot be accepted.<br></br><br></br>Valid range: "));
       }},
      {"the six sentence combinations", [] {},
       [&] {
         // Two operations share these sentences, so the six combinations are checked as a table.
         // "above" selects both the description and the advice: above goes with Reduce, below with
         // Increase.
         const struct {
           int zero;  // -1: the initial zero range
           bool above;
           const char* title;
           const char* text;
         } combinations[] = {
             {-1, true, "Weight out of initial zero range",
              "Weight is above the initial zero range limit.<br></br><br></br>Zeroing is not "
              "possible.<br></br><br></br>"
              "Reduce the weight on the weighing pan."},
             {-1, false, "Weight out of initial zero range",
              "Weight is below the initial zero range limit.<br></br><br></br>Zeroing is not "
              "possible.<br></br><br></br>"
              "Increase the weight on the weighing pan."},
             {1, true, "Weight out of zero range",
              "Weight is above the zero range limit.<br></br><br></br>Zeroing is not possible.<br></br><br></br>Reduce "
              "the weight on the weighing pan."},
             {1, false, "Weight out of zero range",
              "Weight is below the zero range limit.<br></br><br></br>Zeroing is not possible.<br></br><br></br>"
              "Increase the weight on the weighing pan."},
             {0, true, "Weight out of tare range",
              "Weight is above the tare range limit.<br></br><br></br>Taring is not possible.<br></br><br></br>Reduce "
              "the weight on the weighing pan."},
             {0, false, "Weight out of tare range",
              "Weight is below the tare range limit.<br></br><br></br>Taring is not possible.<br></br><br></br>"
              "Increase the weight on the weighing pan."},
         };
         for (const auto& c : combinations) {
           // A negative value stands for the operation on the initial zero range. The other
           // operation takes the flag for zeroing or taring, so 1 becomes true and 0 false. The
           // serials are 79 and 80 accordingly.
           if (c.zero < 0)
             Presenter().showWeightOutOfInitZeroMessageScreen(c.above);
           else
             Presenter().showWeightOutOfZeroTareMessageScreen(c.zero == 1, c.above);
           EXPECT_EQ(text("BottomLevelMessageContentTitleText"), QString::fromUtf8(c.title));
           EXPECT_EQ(text("BottomLevelMessageTextTop"), QString::fromUtf8(c.text));
           EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), c.zero < 0 ? 79 : 80);
         }
       }},
      // Devices and the password-reset request.
      {"interface type 5 confirms to the overview", [&] { doubles.settings.communicationActive = true; },
       [&] {
         // The communication has to be switched on by the edge, since without it the message is
         // refused. Interface type 5 leads to the overview, page 181, which is kept.
         Presenter().showAlreadyDeviceMessageScreen(static_cast<BalanceBusiness::CFG_DeviceInterfaceType_E>(5),
                                                    static_cast<BalanceBusiness::CFG_DeviceType_E>(1));
         EXPECT_EQ(bottom().confirmPage, 181);
         EXPECT_TRUE(bottom().confirmPageKeep);
         EXPECT_EQ(Data()->BottomLevelMessageTextCenterColum2(), QStringList{QStringLiteral("Printer")});
       }},
      {"an empty type name keeps both blanks", [&] { doubles.settings.communicationActive = true; },
       [&] {
         // Device type 0 has no name, and the blanks around its place remain, so two of them meet.
         // The expected text depends on that.
         Presenter().showPlugAlreadyDeviceMessageScreen(static_cast<BalanceBusiness::CFG_DeviceType_E>(0));
         EXPECT_TRUE(text("BottomLevelMessageTextBottom")
                         .endsWith(QStringLiteral(
                             "If you want to use the new  please disconnect both devices and reconnect the new one.")));
       }},
      {"an empty request code shows as it is",
       [] {
         HMI::SCR_UserManagerDataHandler_C::Instance()->set_userName(QStringLiteral("Anna"));
         HMI::SCR_UserManagerDataHandler_C::Instance()->set_passwordServiceCode(QString());
       },
       [&] {
         Presenter().showResetPasswordServiceCodeMessageScreen(220);
         // The empty code stays in the list as an empty entry. Were it dropped, the labels and the
         // values would no longer have the same number of rows.
         EXPECT_EQ(Data()->BottomValueTextList(), (QStringList{QStringLiteral("Anna"), QString()}));
         EXPECT_EQ(Data()->BottomLabelTextList(),
                   (QStringList{QStringLiteral("User name"), QStringLiteral("Service code")}));
         EXPECT_EQ(Data()->BottomLevelMessageScreenTitleType(), K::MessageScreenTitleType_BrightBlue);
         EXPECT_EQ(bottom().cancelPage, 220);
       }},
  };
  // Name and code set by an edge stay in their data object, but the application is put back each
  // time, since the model would keep reporting the last one switched to.
  for (const auto& edge : edges) {
    SCOPED_TRACE(edge.name);
    Presenter().hideAll();
    doubles.Reset();
    SwitchApplication(BalanceBusiness::APP_TYPE_NONE);
    edge.arrange();
    edge.raise();
    EXPECT_TRUE(Presenter().isVisible());
  }
}

// Without the device communication neither device-exists message shows, and nothing of
// the levels changes; an overload event other than 655 and 656 shows nothing either.
TEST_F(MessageCatalogue, RefusedDeviceAndOverloadMessagesChangeNothing) {
  auto& doubles = GuiTest::Doubles();
  // In the first two rows the missing communication is the reason for the refusal. In the last two
  // it is on, so that the event number is the sole reason.
  const struct {
    const char* name;
    bool communication;
    std::function<void()> raise;
  } refusals[] = {
      {"device configured", false,
       [] {
         Presenter().showAlreadyDeviceMessageScreen(static_cast<BalanceBusiness::CFG_DeviceInterfaceType_E>(2),
                                                    static_cast<BalanceBusiness::CFG_DeviceType_E>(1));
       }},
      {"device plugged", false,
       [] { Presenter().showPlugAlreadyDeviceMessageScreen(static_cast<BalanceBusiness::CFG_DeviceType_E>(1)); }},
      {"event 654", true, [] { Presenter().showCancelDynamicMessageScreen_By_Overload_Underload(654, 4); }},
      {"event 657", true, [] { Presenter().showCancelDynamicMessageScreen_By_Overload_Underload(657, 4); }},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    Presenter().hideAll();
    doubles.Reset();
    doubles.settings.communicationActive = refusal.communication;
    // A message on the middle level stays as it is.
    Presenter().showWrongUserPasswordScreen();
    // Markers in the bottom level's properties; -1 is no layout a message would write. They are
    // set after the middle message is shown, in case that writes to them.
    Data()->set_BottomLevelMessageContentTitleText(QStringLiteral("kept"));
    Data()->set_BottomLevelMessageShowFormatType(-1);
    // Spy and recorder start after the preparations, so the middle message shown on purpose is not
    // counted as something the refused operation did.
    QSignalSpy visible(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged);
    calls.Clear();
    refusal.raise();
    EXPECT_EQ(visible.count(), 0);
    EXPECT_TRUE(Presenter().isLevelVisible(HMI::kMsgLevelMiddle));
    EXPECT_FALSE(Presenter().isLevelVisible(HMI::kMsgLevelBottom));
    // 102 is the serial of the message on the middle level. A refused operation that had already
    // filled its record would have changed what the presenter reports here.
    EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), 102);
    EXPECT_EQ(Data()->BottomLevelMessageContentTitleText(), QStringLiteral("kept"));
    EXPECT_EQ(Data()->BottomLevelMessageShowFormatType(), -1);
    // Only the operation's own call is recorded: no pop-up was asked for.
    EXPECT_EQ(calls.All().size(), 1u);
  }
}

// The request code is shown as the user-management data object holds it, and no line of
// the log and no recorded call carries it; a second request keeps the layout without a
// second change signal.
TEST_F(MessageCatalogue, TheRequestCodeIsShownButNeverLogged) {
  const QString code = QStringLiteral("Q7X-4402-KZ91");
  // The scan of every log and capture looks for it too, also in Base64 and hex.
  TestSupport::RegisterSecret("password-reset request code", code.toStdString());
  auto* users = HMI::SCR_UserManagerDataHandler_C::Instance();
  // Markup in the name shows that it is escaped in the same list in which the code has to stay as
  // it is.
  users->set_userName(QStringLiteral("<b>Anna</b>"));
  users->set_passwordServiceCode(code);
  // Brings the layout to a known value before the spy is attached. If it already were the list
  // layout from an earlier test, the first request would send no signal and the count of 1 below
  // would fail.
  Data()->set_BottomLevelMessageShowFormatType(0);
  QSignalSpy layout(Data(), &SCR_NotificationDataHandler_C::BottomLevelMessageShowFormatTypeChanged);
  testing::internal::CaptureStdout();
  // Raised twice within one capture. The second request must write neither a new layout nor a line
  // with the code, and the checks below cover both calls together.
  Presenter().showResetPasswordServiceCodeMessageScreen(220);
  Presenter().showResetPasswordServiceCodeMessageScreen(220);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Data()->BottomValueTextList(), (QStringList{QStringLiteral("&lt;b&gt;Anna&lt;/b&gt;"), code}));
  EXPECT_EQ(Data()->BottomLevelMessageShowFormatType(), HMI::GUI_QMLDefinitions_C::MsgScreenShow_LabelValueList);
  EXPECT_EQ(layout.count(), 1);
  // Proves that the capture did get the presenter's log. Without it, the searches for the code
  // would also succeed on an empty text.
  EXPECT_NE(log.find("message screen 48 is showing!"), std::string::npos) << log;
  const std::string messages = TestSupport::LogMessages(log);
  EXPECT_EQ(messages.find(code.toStdString()), std::string::npos) << log;
  // A part of the code is searched for as well, so a log line with the code shortened or broken up
  // is found too. The recorded calls are searched for the same part.
  EXPECT_EQ(messages.find("4402"), std::string::npos) << log;
  for (const std::string& call : calls.All()) EXPECT_EQ(call.find("4402"), std::string::npos) << call;
  // Nor does the log folder's file.
  QDir folder(QString::fromStdString(Utilities::getLogFilePath()));
  // The log is also written to a file. Every file in the folder is read in full, and one that
  // cannot be opened fails the test instead of being passed over.
  for (const QString& name : folder.entryList(QDir::Files)) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_FALSE(file.readAll().contains(code.toUtf8())) << name.toStdString();
  }
  // The user-management data object is a singleton and would carry the name and the code into
  // later tests.
  users->set_userName(QString());
  users->set_passwordServiceCode(QString());
}

}  // namespace
