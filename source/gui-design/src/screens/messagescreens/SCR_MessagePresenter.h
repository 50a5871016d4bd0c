#pragma once
// The presenter of the message screens: writes the content of a message into one of
// the three levels of "NotifyScreenData", shows and hides the levels, and tells the
// screen manager and the business layer when a level comes or goes. Not a QML object.
// GUI thread only; requests from other threads arrive as queued calls. Never destroyed.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_Observers.h"
#include "balanceinterface/UI_SettingAccess.h"

namespace BalanceBusiness {
// The outcome of an import, export or backup job; 3 cable disconnected, 4 connection
// problem.
enum CFG_ImportExportStatus_E : int32_t;
}  // namespace BalanceBusiness

namespace HMI {

// 0 top, 1 middle, 2 bottom: a higher level covers a lower one.
using MsgScreenLevel_E = int;
// The title icon, 0 to 9 (value warning ... language and time).
using MessageTitleTopTop_E = int;
// The serial number of a message, 2 to 231.
using MessageScreenSerialNumber_E = int;
// Where a reminder or notice was opened from; picks its top-right key: 0 and 4 the
// notification handling (Cancel), 1 the notifications list (Back), 2 the scheduler group
// list, 3 a work page's status bar (Close).
using ReminderActionTopType_E = int;
// Why a Bluetooth pairing or connection failed; the message is the same for every reason.
using BluetoothFailType_E = int;

inline constexpr MsgScreenLevel_E kMsgLevelTop = 0;
inline constexpr MsgScreenLevel_E kMsgLevelMiddle = 1;
inline constexpr MsgScreenLevel_E kMsgLevelBottom = 2;

// The action bar of one message.
struct MsgScreenActionBarInfo_ST {
  int topType;
  int barType;
  int centerFirstButtonEvent;
  int centerSecondButtonEvent;
  int bottomType;
  int bottomIconState;
  QString centerIcon1Source;
  int centerIcon1State;
  QString centerIcon2Source;
  int centerIcon2State;
};

// What the answer keys of a message do.
struct MsgScreenActionInfo_ST {
  int cancelPage;
  bool cancelPageKeep;
  int confirmAction;
  int confirmPage;
  int confirmParam;
  bool confirmPageKeep;
  uint32_t applicationType;
  int32_t publishLogicalType;
  MessageScreenSerialNumber_E msgScreenSerialNumber;
};

// One test weight of a message's list: its name and its nominal weight with unit.
struct TestWeight_ST {
  QString name;
  QString nominal;
};

// One sample chosen for the reset of its measured values.
struct DifferentialWeighingSampleResetInfo_ST {
  uint16_t sampleNumber{0};
  QString sampleIdText;
  QString measuredValuesText;
};

class SCR_MessagePresenter_C : public QObject {
  Q_OBJECT

 public:
  static SCR_MessagePresenter_C* Instance();

  // Building blocks of every message.
  void setTitleTopIcon(MessageTitleTopTop_E icon, MsgScreenLevel_E level);
  void setContentText(const QString& title, const QString& text, const QStringList& column1, const QStringList& column2,
                      const QString& bottomText, MsgScreenLevel_E level);
  void setContentTextColor(bool topRed, bool centerRed, bool bottomRed, MsgScreenLevel_E level);
  void setTitleType(int type, MsgScreenLevel_E level);
  void setRetryPublishTip(const QString& text);
  // The red rich-text form of text; text is escaped, so only this markup counts.
  static QString setStringColorFormat(const QString& text);
  // Outside text (names, host texts) made safe to embed in a message's rich text.
  static QString plainText(const QString& text);
  // Paragraphs and lines of a message's rich text.
  static QString joinParagraphs(const QStringList& paragraphs);
  static QString joinLines(const QStringList& lines);
  void setActionBarInfo(MsgScreenActionBarInfo_ST& bar, MsgScreenActionInfo_ST& info, MsgScreenLevel_E level);

  void show(MsgScreenLevel_E level);
  void hide();
  void hideAll();

  bool isVisible() const;
  bool isLevelVisible(MsgScreenLevel_E level) const;
  bool isSystemErrorVisible() const { return m_systemErrorVisible; }
  // What showing and closing the system-error message will set.
  void setSystemErrorVisible(bool visible) { m_systemErrorVisible = visible; }
  bool isOutOfLevelingMessageShow() const;
  bool isCritrcalErrorMessageShow() const { return m_criticalErrorLevel >= 0; }
  // Set by the critical error messages for the level they stand on; cleared when that
  // level closes.
  void setCriticalErrorMessageShown(MsgScreenLevel_E level);
  MessageScreenSerialNumber_E getMsgScreenSerialNumber() const;
  int32_t getMsgScreenPublishLogicalType() const;
  static int getRoutineTestType(uint32_t application);

  // The system error the system-error message last showed, for its answers.
  void keepSystemError(BalanceBusiness::SYS_GeneralErrorCode_E code, unsigned source, unsigned event);
  BalanceBusiness::SYS_GeneralErrorCode_E getSystemErrorCode() const { return m_systemErrorCode; }
  unsigned getSystemErrorSource() const { return m_systemErrorSource; }
  unsigned getSystemErrorEvent() const { return m_systemErrorEvent; }
  // The sample numbers the last sample-reset question lists, for its confirmation.
  void keepResetSampleNumbers(std::list<uint16_t> numbers) { m_resetSampleNumbers = std::move(numbers); }
  const std::list<uint16_t>& getResetSampleNumbers() const { return m_resetSampleNumbers; }

  // The tab of the weighing profile the last calibration reminder named: 21 to 23 for
  // profiles 0 to 2; other values are ignored.
  void setCurrentWeighingProfileIndex(unsigned char index);
  uint8_t getCurrentWeighingProfileIndex() const { return m_weighingProfileIndex; }
  // The names the messages put into their texts, translated when asked.
  static QString getTestAndAdjustmentName(BalanceBusiness::APP_ApplicationType_E type);
  static QString getApplicationName(BalanceBusiness::APP_ApplicationType_E type);
  static QString getOnGoingProcessName(BalanceInterface::OngoingProcessType_E process);

  // Raises the catalogue's message of that operation with its arguments (numbers, texts,
  // text lists, lists of records as maps), as the operation's own member does; an
  // operation the catalogue does not know is logged and shows nothing.
  void showCatalogueMessage(std::string_view operation, const QVariantList& arguments);
  // The answer record of a level as setActionBarInfo left it.
  const MsgScreenActionInfo_ST& actionInfo(MsgScreenLevel_E level) const;

  void hideAutomaticInternalCalIsProcessing();
  void closeCancelSaveProcessingMessage();
  void handleHomeKey();

  // The answers (SCR_MessageAnswers.cpp): a key of the highest visible level, chosen by
  // its answer record and serial; a key while no level is visible is ignored.
  void actionBarKeyEvent(int key);
  // A touched row of the system-error message.
  void contentItemClicked(int itemIndex);
  void HandleConfirmKey();
  void HandleGreenConfirmKey();
  void HandleConfirmDiscardKey();
  void HandleConfirmDeleteResult();
  void HandleCancelKey();
  void HandleBackKey();
  void HandleStartKey();
  void HandleRetryKey();
  void handleAdjRetry(BalanceBusiness::APP_ApplicationType_E application);
  void HandleCancelProcessKey();
  void HandleResetBalanceKey();
  void HandleRestartBalanceKey();
  void HandleSoftwareUpdateRestore();
  void HandleConfirmCancelTest();
  void HandleTriggerConfirmCancel();
  void HandleConfirmCancelDensity();
  void HandleConfirmCancelDynamic();
  void HandleConfirmCancelFillUp();
  void HandleBackToOngoingKey();
  void HandleWeightKey();
  void HandleWeightsKey();
  void HandleProfilesKey();
  void HandleServiceKey();
  void HandleOutLevelKey();
  void HandleBlockKey();
  void HandleManualBlockKey();
  void HandleUnblockKey();
  void HandleAddSamplesKey();
  void HandleAddBackWeighingsKey();
  void HandleConfirmForServiceInUse(int page);
  void HandleConfirmForDeleteDevice(int page);
  // The publishing-problem confirmation; handler names the key in the log.
  void HandlePublishProblemConfirm(const MsgScreenActionInfo_ST& info, const char* handler);
  // The production software update from the bundle on the stick (middle serial 147).
  void HandleProductionSoftwareUpdate();
  // Whether the production bundle's three version numbers are the program's.
  bool checkVersionSameOrNot(std::string fileName);

  // The levelling left incomplete, on the top level.
  void showLevelingIncompleteMessageScreen();
  // The scheduler's notices and the balance out of level; a due message for an icon
  // other than 31 to 33 is logged and shows nothing.
  void showSchedulerDueMessageScreen(int notification, int action);
  void showSchedulerReminderMessageScreen(int notification, int action);
  void showBalanceOutLevelNotificationMessageScreen(int type);
  void showSchedulerGroupList();

  // The catalogue's messages: each hands its arguments to its row (SCR_MessageCatalogue.cpp).
  // General and system errors.
  void showGeneralErrorScreen(BalanceBusiness::SYS_GeneralErrorCode_E code, ReminderActionTopType_E type,
                              bool critical);
  void showRestartErrorScreen(BalanceBusiness::SYS_GeneralErrorCode_E code, ReminderActionTopType_E type,
                              bool critical);
  void showSystemErrorCodeDetailScreen(BalanceBusiness::SYS_GeneralErrorCode_E code);
  void showSystemErrorCommonDetailScreen(unsigned source, unsigned event);
  void showSystemErrorInterruptScreen(unsigned source, unsigned event, BalanceBusiness::SYS_GeneralErrorCode_E code);
  // Levelling and power saving.
  void showLevelNotificationInfoMessageScreen(ReminderActionTopType_E type);
  void showLevelNotificationWarningMessageScreen(ReminderActionTopType_E type);
  void showLevelNotificationErrorMessageScreen(ReminderActionTopType_E type);
  void showPowerSavingModeForbideByUnsaveDataScreen();
  void showPowerSavingModeForbideByOngoingProcessScreen(BalanceInterface::OngoingProcessType_E process);
  void showCheckStartPowerSavingModeScreen();
  void showCheckStartPowerSavingModeFailedConfirmScreen();
  // Weighing profiles and measurements.
  void showWeighingProfileNotAppliedMessageScreen(const QList<QString>& profiles, quint64 activities);
  void showDifferentialWeighingResetConfirm(const std::list<DifferentialWeighingSampleResetInfo_ST>& samples);
  void showFormulationSeriesStopWarning();
  void showTotalingSeriesStopWarning();
  void showDifferentialWeighingStopMeasurementWarning();
  void showBackWeighingDeleteLastValueWarning(bool withTare, const QString& tare, const QString& initial,
                                              const QString& final);
  void showDifferentialWeighingDeleteLastValueWarning(bool withTare, const QString& tare, const QString& initial,
                                                      const QString& final, unsigned char finalIndex);
  void showDifferentialWeighingBackWeighingsCompletedScreen(unsigned char backWeightIndex);
  void showLevelingIncompleteAndExitMessageScreen();
  // Test weights and routine tests.
  void showTotalWeightTooLargeMessageScreen();
  // forTest: a test (else an adjustment) cannot start.
  void showNoSuitableTestWeightMessageScreen(bool forTest);
  void showWrongTestWeightMessageScreen(const QString& nominal, const QString& name, uint32_t application);
  void showNoEnoughTestWeightMessageScreen();
  void showSelectinTestWeightNotPossibleMessageScreen();
  void showNoEnoughTestWeightForClassMessageScreen();
  // single: a test weight, else a combined weight; the name is not shown.
  void showTestWeightExistingNameMessageScreen(const QString& name, bool single);
  void showTestOngoingMessageScreen(BalanceInterface::OngoingProcessType_E process);
  void setStabilityTimeoutNotificationMessageScreen(BalanceInterface::BalanceEvent_E event, uint32_t application,
                                                    bool retry);
  void showConfirmCancelTestMessageScreen();
  void showConfirmCancelTestNoResultMessageScreen();
  // Login, blocking and access rights.
  void showUsernamePasswordCheckFailScreen();
  void showBlockBalanceWarningScreen();
  void showBalanceIsBlockedWarningScreen();
  void showUnblockBalanceWarningScreen();
  void showResetPasswordWarningScreen(bool noSuchUser, bool noPassword);
  void showEnterServiceModeFailedByNoAccessRightMessageScreen();
  void showConfirmDisconnectPiveMessageScreen();
  void showPiveConnectionFailByNoAccessRightMessageScreen();
  // Adjustments.
  // title: shown as given (the caller translates it).
  void showAdjustmentCanceledMessageScreen(const QString& title);
  // triggered: the automatically triggered internal adjustment.
  void showConfirmCancelAdjustmentMessageScreen(bool triggered);
  void showConfirmCancelTriggerAdjustmentMessageScreen();
  void showExternalAdjustmentWrongTestWeightDetectedNotification(const QString& nominal, const QString& name);
  void showExternalAdjustmentConfirmCancelAdjustment();
  void showAutomaticInternalCalIsProcessing();
  // Due and failed adjustments; page 361 (the notifications list) gives Back, else Close.
  void showAdjustmentDueNoticeMessageScreen(ReminderActionTopType_E from);
  void showTimeSynchronizationFail_DueNoticeMessageScreen(ReminderActionTopType_E from);
  void showInternalAdjustmentFailMessageScreen(int page);
  void showExternalAdjustmentFailMessageScreen(int page);
  // Failed routine tests: kind 0 the failure handling on, 1 off, any other nothing.
  void showTestFailMessageScreen(uint32_t application, int kind, unsigned char retries, int page);
  void showTestFailiurHandlingOffMessageScreen(uint32_t application, int page);
  void showTestFailiurHandlingOnMessageScreen(uint32_t application, unsigned char retries);
  // The balance blocked; close: Close, else Back.
  void showBalanceBlockedManually();
  void showTestBlockedMessageScreen(uint32_t application, const Utilities::SYS_Clock_ST& blockTime, bool close);
  void setBalanceBlockedNotificationMessageScreen(uint32_t application, unsigned char count);
  // Expired test weights (date: the next calibration date) and the test-weight and
  // weighing-profile notes of the settings.
  void showTestWeightExpBlockMessageScreen(const QString& name, const Utilities::SYS_Date_ST& date);
  void showExternalTestWeightExpiredMessageScreen(const QString& name, const Utilities::SYS_Date_ST& date,
                                                  bool willFail);
  void showTestWeightExpiredMessageScreen(uint32_t application, const QString& name, const Utilities::SYS_Date_ST& date,
                                          bool willFail);
  void showTestWeightInUseMessageScreen(const QList<TestWeight_ST>& weights);
  void showDeleteTestWeightConfirmMessageScreen(const QList<TestWeight_ST>& weights, bool flag);
  void showTestWeightNominalInUseMessageScreen(const QMap<QString, QString>& combined, bool flag);
  void showTestWeightClassInUseMessageScreen(const QMap<QString, std::pair<QString, QString>>& classes);
  void showWeighingProfileInUseMessageScreen(const QString& profile, quint64 activities);
  // Calibration, test-weight and service reminders; fromList: opened from the
  // notifications list (Back), else from the status bar (Close).
  void showCalibrationReminderMessageScreen(unsigned char profile, bool fromList);
  void showCalibrationExpiredMessageScreen(unsigned char profile, ReminderActionTopType_E from);
  void showCalibrationDueWillBlockMessageScreen(unsigned char profile);
  void showCalibrationDueBlockedMessageScreen(unsigned char profile, ReminderActionTopType_E from);
  void showTestWeightReminderMessageScreen(unsigned char weight, bool fromList);
  void showNextServiceDueMessageScreen(bool fromList);
  void showServiceIntervalReachedMessageScreen(bool fromList);
  // A setting commit the business layer refused; Confirm closes it.
  void showSettingsNotSavedMessageScreen();
  // Settings that are saved while the business layer still applies them; Confirm closes it.
  void showSettingsStillApplyingMessageScreen();
  // Ethernet settings the network refused; previousKept: the stored and active settings
  // are back to those before the change. Confirm closes it.
  void showNetworkSettingsNotAppliedMessageScreen(bool previousKept);
  // Export, import, restore, backup and reset. operation: 1 import, 2 export, else the
  // support file (Ethernet); 1 export, 3 the support file, else a file (generic, memory).
  // The storage arguments change nothing.
  void showCancelExportMessageScreen();
  void showImportFileNotSuitedMessageScreen();
  void showRestoreFileNotSuitedMessageScreen();
  // difference: 1 serial number, 2 software version, 3 both; settings: 1 application,
  // 2 quality, 3 both.
  void showImportFilePartiallySuitedMessageScreen(int difference, int settings);
  void showRestoreFilePartiallySuitedMessageScreen(int difference);
  void showEthernetSpecificProblemMessageScreen(int operation, BalanceBusiness::CFG_ImportExportStatus_E status);
  void showBackupWriteProtectedMessageScreen(BalanceBusiness::CFG_ImportExportStorageType_E storage);
  void showExportSaveGenericProblemMessageScreen(int operation, BalanceBusiness::CFG_ImportExportStorageType_E storage);
  void showBackupGenericProblemMessegeScreen(BalanceBusiness::CFG_ImportExportStorageType_E storage);
  void showImportFileCannotReadMessageScreen();
  void showRestoreFileCannotReadMessageScreen();
  void showImportGenericProblemMessageScreen();
  void showRestoreGenericProblemMessageScreen();
  void showNotEnoughFreeMemoryMessageScreen(int operation);
  void showBackupNotEnoughFreeMemoryMessageScreen();
  void showNoUserManagementSelectedMessageScreen();
  void showUserManagementSelectedMessageScreen();
  void showConfirmResetBalanceMessageScreen();
  void showConfirmCancelSaveMessageScreen();
  // Software updates; event: the balance event the update job reported.
  void showSoftwareUpdateInstallWarningMessageScreen(bool withCancel);
  void showSoftwareUpdateFileNotSuitedMessageScreen();
  // The analysis of the chosen file gave no result in time.
  void showSoftwareUpdateCheckNotFinishedMessageScreen();
  void showSoftwareUpdateFileNotAllowedMessageScreen();
  void showSoftwAreUpdateMainSystemFail();
  void showSoftwareUpdateSubSystemFail(BalanceInterface::BalanceEvent_E event);
  void showSoftwareUpdateSubSystemFailAgain(BalanceInterface::BalanceEvent_E event);
  void showSoftwareUpdateRestoreFail();
  void showSoftwareDowngradeWarning();
  void showSoftwareUpdateNoStorageDeviceWaning();
  void showTipForProductModeSoftwareUpdating();
  // Publishing problems: the channel they name is the one CancelProcess cancels.
  // service: 3 the host command service, 4 the PC software, else drop to cursor.
  void showPublishProblemExportSpecificNotEnoughFreeMemory();
  void showPublishProblemPrintSpecificGenericProblem();
  void showPublishProblemTransferSpecificGenericProblem(BalanceBusiness::CFG_ImportExportStorageType_E service,
                                                        PlatformCore::QZ_DEVICE_LogicalType_E channel);
  // count: shown as plain text.
  void showPublishProblemConfirmCancelPublishing(const QString& count, PlatformCore::QZ_DEVICE_LogicalType_E channel);
  // Software, maintenance and file-server messages. kind: the maintenance job 0 to 6;
  // another kind shows nothing.
  void showCancelBackupMessageScreen();
  void showPublishExportProblemWriteProtected(BalanceBusiness::CFG_ImportExportStorageType_E storage, int returnPage);
  void showCancelSaveProcessing();
  void showTouchscreenUpdateWarningScreen();
  void showFileServerExportTestFailedScreen();
  void showFileServerVerifyProblemMessageScreen(int kind);
  void showFileServer_Verification_Problem_MessageScreen();
  void showFileServerNetworkInactive();
  // what: shown as plain text.
  void showConfirmCancelPublishMessageScreen(const QString& what);
  void showProductionSoftwareUpdateWaning();
  void showProductionSoftwareUpdateProcessing();
  // text: shown as given; kind 1 returns to the production work page on confirm.
  void showProductionSoftwareUpdateWaning(const QString& text, int kind);
  void showSoftwareChangedScreen();
  void showSoftwAreUpdateDataMigrationFail();
  // Requested every 30 minutes by the business message dispatch thread, which hands
  // the call to the GUI thread.
  void showSoftwareVersionWarningdScreen();
  // Users, connections and storage. A storage other than 0 (the stick) and 1 (the file
  // server) and an unknown type are logged and show nothing; names show as plain text.
  void showConfirmDeleteUserScreen(const QString& userName);
  void showExistingNameMessageScreen(const QString& name, bool isUser);
  void showUserResetPasswordConfirmMessage();
  void showUserResetPasswordOffConfirmMessage();
  void showUserPasswordChangedScreen(bool addingUser, bool passwordChanged);
  void showBluetoothConnectionRequestScreen(ReminderActionTopType_E type);
  // type: 1 and 3 the stick (3 from the save-support-file page), 2 stick or file server.
  void showNoStorageSeviceFoundMessageScreen(int type);
  void showPublishExportFileServerProblemMessageScreen(int type);
  // kind 1 export, else the support file.
  void showStorageOrFolderWriteProtectedMessageScreen(int kind, BalanceBusiness::CFG_ImportExportStorageType_E storage,
                                                      int page);
  void showPublishProblemExportSpecificGenericProblem(BalanceBusiness::CFG_ImportExportStorageType_E storage,
                                                      PlatformCore::QZ_DEVICE_LogicalType_E channel);
  // Passwords, user names and time synchronisation. adding: a user being added (else a
  // password changed); name: the rejected name, which the message does not show.
  void showWrongUserPasswordScreen();
  void showUserPasswordsMismatchScreen(bool adding);
  void showUserNotAllowedNameMessageScreen(const QString& name);
  void showTimeSynchronizationMessageScreen();
  // Results, series and identifications. zero: the value out of the acceptance range is
  // zero; results: the result storage is full, else the tare storage; value: shown as
  // plain text.
  void showDeleteResultItemButtonWarning();
  void showWeighingWithIDstopButtonWarning();
  void showIDoverviewResetbuttonConfirm();
  void showWeighingWithIDOutOfRangeConfirm(bool zero);
  void showWeighingStoragelimitreachedWarning(bool results);
  void showIDvalueAlreadyExistWarningScreen(const QString& value);
  // The level centre adjustment. positionId: where the levelling sensor stands (1 the
  // clamps, 4 and 5 a foot, others need no note).
  void showLevelingAdjustmentCannotStartWarning();
  void showLevelingAdjustmentProliminaryInformation(bool backToMaintenance);
  void showLevelingAdjustmentConfirmCancelAdjustment(int positionId);
  // Weighing applications. event: 655 overload, 656 underload, any other shows nothing.
  // sample: kept for the add-back-weighings key.
  void showConfirmCancelDensityMessageScreen();
  void showConfirmCancelFillUpMessageScreen();
  void showConfirmCancelDynamicMessageScreen();
  void showCancelDynamicMessageScreen_By_Overload_Underload(BalanceInterface::BalanceEvent_E event,
                                                            uint32_t application);
  void showApprovedBalanceWeighUnderZeroScreen();
  void showBackWeighingStopMeasurementWarning();
  void showBackWeighingCompleteMeasurementWarning();
  void showDifferentialWeighingSamplesCompletedScreen();
  void showDifferentialWeighingCompleteMeasurementWarning();
  void showDifferentialWeighingSpillFailedScreen();
  void showDifferentialWeighingSampleCompletedScreen(unsigned short count, unsigned short sample);
  void showAutomaticZeroActiveMessageScreen();
  void showSpillCorrectionActiveMessageScreen();
  void showDeactiveMeasurementSeriesWarning();
  void showDeactiveIntervalPublishWarning();
  // Connections, access and editing; the reason and fromList change nothing.
  void showBluetoothConnectionFailedScreen(BluetoothFailType_E reason);
  void showSluvorTestMessageScreen();
  void showEulaReminderMessageScreen(bool fromList);
  void showPiveConnectionFailByOngoingWorkMessageScreen();
  void showEnterServiceModeFailedByOngoingWorkMessageScreen();
  void showUserResetPasswordMismatchConfirmPassword();
  void showConfirmDiscardIDPromptMessageScreen();
  void showConfirmDiscardToHomeMessageScreen();
  void showAssignedGroupModificationInfo();
  // Discard and settings-change questions and notes. page: shown after discarding, with
  // push as its keep flag; 1 returns to the previous screen.
  void showConfirmDiscardMessageScreen(int page, bool push);
  void showFailureHandlingMgmtOffMessageScreen();
  void showNotImplementedFeatureMessageScreen();
  void showUserManagementInactiveSettingMessageScreen();
  void showCommunicationBlockedSettingMessageScreen();
  void showUserManagementActiveSettingMessageScreen();
  void showCalibrationExpiredNotAvailiableScreen();
  // Devices, interfaces and services; names, users and ports show as plain text. kind 1:
  // a device holds the interface, else a service; interfaceCode: the interface, numbered
  // differently by the device and the service question.
  void showDeleteDeviceMessageScreen(BalanceBusiness::CFG_DeviceType_E device, bool inUse);
  void showPossibleDeviceDamageMessageScreen();
  void showPrintoutFailedMessageScreen();
  void showInterfaceInUseMessageScreen(const QString& interfaceName, const QList<QString>& users);
  void showServiceInUseMessageScreen(BalanceBusiness::VoshServicesItem_E service);
  void showPortInUseMessageScreen(const QString& port);
  void showRS232DeviceInterfaceInUseMessageScreen(int kind, const QString& existing, int interfaceCode);
  void showRS232ServiceInterfaceInUseMessageScreen(int kind, const QString& existing, int interfaceCode);
  // device: the holder of the USB interface is a device, not a service.
  void showUSBServiceInterfaceInUseMessageScreen(const QString& existing, bool device = false);
  // Values, zero and tare ranges. range: the caller's text of the valid range, shown as
  // plain text; zero: the zero range, else the tare range; above: above the limit.
  void showValueOutOfRangeMessageScreen(const QString& range);
  void showWeightOutOfInitZeroMessageScreen(bool above);
  void showWeightOutOfZeroTareMessageScreen(bool zero, bool above);
  // Devices and the password-reset request. The two device-exists messages show only while
  // the device communication is active; the request shows the user name and the request
  // code that the user-management data object holds, and never logs the code. page: the
  // page Cancel returns to.
  void showAlreadyDeviceMessageScreen(BalanceBusiness::CFG_DeviceInterfaceType_E interfaceType,
                                      BalanceBusiness::CFG_DeviceType_E deviceType);
  void showPlugAlreadyDeviceMessageScreen(BalanceBusiness::CFG_DeviceType_E deviceType);
  void showDeviceNotRecognizedMessageScreen();
  void showResetPasswordServiceCodeMessageScreen(int page);

  // The sample the last sample-completed message named, for its add-back-weighings key.
  void keepBackWeighingSample(uint16_t sample) { m_backWeighingSample = sample; }
  uint16_t getBackWeighingSample() const { return m_backWeighingSample; }

 private:
  SCR_MessagePresenter_C() = default;

  static bool IsLevel(MsgScreenLevel_E level) { return level >= kMsgLevelTop && level <= kMsgLevelBottom; }
  // The highest visible level, or -1.
  int highestVisible() const;
  void closeLevel(MsgScreenLevel_E level);
  void writeInt(MsgScreenLevel_E level, const char* name, int value);
  // Start, Retry and the block keys: run only with the right and an enabled button;
  // else logged.
  bool keyAllowed(const char* key, bool right) const;
  static bool mayRun(uint32_t application);

  std::array<bool, 3> m_visible{};
  std::array<MsgScreenActionInfo_ST, 3> m_actionInfo{};
  bool m_systemErrorVisible{false};
  BalanceBusiness::SYS_GeneralErrorCode_E m_systemErrorCode{};
  unsigned m_systemErrorSource{0};
  unsigned m_systemErrorEvent{0};
  int m_criticalErrorLevel{-1};
  uint8_t m_weighingProfileIndex{0};
  std::list<uint16_t> m_resetSampleNumbers;
  uint16_t m_backWeighingSample{0};
};

}  // namespace HMI
