#pragma once
// The data of the maintenance screens ("MaintenanceData").
// Stands in for the data object until its screens are built: QML finds it by its
// context property name, and it keeps the two software-update states the key routing
// reads (1 while that update runs) and whether a maintenance flow was entered from a
// message screen, with that message's serial, which the list screens' tab clicks read;
// the maintenance messages' answers set whether the screen's changes are discarded and
// read the storage of the running job.
// A process-wide singleton, never destroyed.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"

namespace HMI {

// A system-error message put aside while the service-information overlay covers it.
struct SCR_SavedSystemErrorMessage_ST {
  bool saved{false};
  int messageNumber{0};  // 153 interrupt, 134 detail, 217 software changed
  unsigned errorValue1{0};
  unsigned errorValue2{0};
  uint32_t errorCode{0};
};

class SCR_MaintenanceDataHandler : public QObject {
  Q_OBJECT
  // The maintenance menu: rows 0 icons, 1 texts, 2 states as decimal text; the key ids
  // parallel to them; the service section and whether it shows.
  Q_PROPERTY(QVariantList dataModel READ dataModel WRITE set_dataModel NOTIFY dataModelChanged)
  Q_PROPERTY(
      QVariantList serviceDataModel READ serviceDataModel WRITE set_serviceDataModel NOTIFY serviceDataModelChanged)
  Q_PROPERTY(QList<int> keyId READ keyId WRITE set_keyId NOTIFY keyIdChanged)
  Q_PROPERTY(QList<int> serviceKeyId READ serviceKeyId WRITE set_serviceKeyId NOTIFY serviceKeyIdChanged)
  Q_PROPERTY(bool showServiceItems READ showServiceItems WRITE set_showServiceItems NOTIFY showServiceItemsChanged)

  Q_PROPERTY(int systemUpdateState READ systemUpdateState WRITE set_systemUpdateState NOTIFY systemUpdateStateChanged)
  Q_PROPERTY(int subSysUpdateState READ subSysUpdateState WRITE set_subSysUpdateState NOTIFY subSysUpdateStateChanged)
  Q_PROPERTY(bool isFromMessageScreenEnter READ isFromMessageScreenEnter WRITE set_isFromMessageScreenEnter NOTIFY
                 isFromMessageScreenEnterChanged)
  Q_PROPERTY(int messageScreenSerialNumber READ messageScreenSerialNumber WRITE set_messageScreenSerialNumber NOTIFY
                 messageScreenSerialNumberChanged)
  // The software update's installation: a data migration under way (1), and whether
  // only the main system is installed and whether the installation has completed.
  Q_PROPERTY(
      int migrationDataState READ migrationDataState WRITE set_migrationDataState NOTIFY migrationDataStateChanged)
  Q_PROPERTY(bool IsSoftwareMainSystemOnly READ IsSoftwareMainSystemOnly WRITE set_IsSoftwareMainSystemOnly NOTIFY
                 IsSoftwareMainSystemOnlyChanged)
  Q_PROPERTY(bool IsSoftwareUpdateInstallationCompeleted READ IsSoftwareUpdateInstallationCompeleted WRITE
                 set_IsSoftwareUpdateInstallationCompeleted NOTIFY IsSoftwareUpdateInstallationCompeletedChanged)
  // What the level-centre adjustment does, shown before it starts (page 407).
  Q_PROPERTY(QString levelCenterAdjustmentInfo READ levelCenterAdjustmentInfo WRITE set_levelCenterAdjustmentInfo NOTIFY
                 levelCenterAdjustmentInfoChanged)
  // The software update wizard: the chosen bundle (index 255: none) and the lists its
  // pages show, the main system of a main-system-only update installed, the warning
  // line of the installation page and whether Finish has started the final restart.
  Q_PROPERTY(int selectedInstallPackageIndex READ selectedInstallPackageIndex WRITE set_selectedInstallPackageIndex
                 NOTIFY selectedInstallPackageIndexChanged)
  Q_PROPERTY(QString selectedInstallPackageName READ selectedInstallPackageName WRITE set_selectedInstallPackageName
                 NOTIFY selectedInstallPackageNameChanged)
  Q_PROPERTY(
      QVariantList packagedataModel READ packagedataModel WRITE set_packagedataModel NOTIFY packagedataModelChanged)
  Q_PROPERTY(QVariantList currentSwInfo READ currentSwInfo WRITE set_currentSwInfo NOTIFY currentSwInfoChanged)
  Q_PROPERTY(QVariantList canInstallSoftwareInfo READ canInstallSoftwareInfo WRITE set_canInstallSoftwareInfo NOTIFY
                 canInstallSoftwareInfoChanged)
  Q_PROPERTY(bool IsSoftwareMainSystemCompeleted READ IsSoftwareMainSystemCompeleted WRITE
                 set_IsSoftwareMainSystemCompeleted NOTIFY IsSoftwareMainSystemCompeletedChanged)
  Q_PROPERTY(QString softwareUpdateInstallationWarningItem READ softwareUpdateInstallationWarningItem WRITE
                 set_softwareUpdateInstallationWarningItem NOTIFY softwareUpdateInstallationWarningItemChanged)
  Q_PROPERTY(bool softwareUpdateFinishClicked READ softwareUpdateFinishClicked WRITE set_softwareUpdateFinishClicked
                 NOTIFY softwareUpdateFinishClickedChanged)

 public:
  static SCR_MaintenanceDataHandler* Instance();
  // Nothing to prepare; kept for the program's start-up order.
  void Initialize() {}

  QVariantList dataModel() const { return m_dataModel; }
  QVariantList serviceDataModel() const { return m_serviceDataModel; }
  QList<int> keyId() const { return m_keyId; }
  QList<int> serviceKeyId() const { return m_serviceKeyId; }
  bool showServiceItems() const { return m_showServiceItems; }
  // The file of the running job: the export, import and backup pairs share one member.
  void setImportExportFileName(const std::string& name) { m_selectedFileName = name; }
  std::string getImportExportFileName() const { return m_selectedFileName; }
  void setBackupRestoreFileName(const std::string& name) { m_selectedFileName = name; }
  std::string getBackupRestoreFileName() const { return m_selectedFileName; }
  void setBackupRestoreFolderName(const std::string& name) { m_backupRestoreFolderName = name; }
  std::string getBackupRestoreFolderName() const { return m_backupRestoreFolderName; }
  // The two names of the support file being saved: its XML document and the file itself.
  void setSaveSupportXMLFileName(const std::string& name) { m_saveSupportXMLFileName = name; }
  std::string getSaveSupportXMLFileName() const { return m_saveSupportXMLFileName; }
  void setSaveSupportFileName(const std::string& name) { m_saveSupportFileName = name; }
  std::string getSaveSupportFileName() const { return m_saveSupportFileName; }
  // The row chosen last on the import file list or the restore folder list.
  void setFileIndex(uint8_t index) { m_fileIndex = index; }
  uint8_t getFileIndex() const { return m_fileIndex; }

  int systemUpdateState() const { return m_systemUpdateState; }
  int subSysUpdateState() const { return m_subSysUpdateState; }
  bool isFromMessageScreenEnter() const { return m_isFromMessageScreenEnter; }
  int messageScreenSerialNumber() const { return m_messageScreenSerialNumber; }
  int migrationDataState() const { return m_migrationDataState; }
  bool IsSoftwareMainSystemOnly() const { return m_IsSoftwareMainSystemOnly; }
  bool IsSoftwareUpdateInstallationCompeleted() const { return m_IsSoftwareUpdateInstallationCompeleted; }
  QString levelCenterAdjustmentInfo() const { return m_levelCenterAdjustmentInfo; }
  int selectedInstallPackageIndex() const { return m_selectedInstallPackageIndex; }
  QString selectedInstallPackageName() const { return m_selectedInstallPackageName; }
  QVariantList packagedataModel() const { return m_packagedataModel; }
  QVariantList currentSwInfo() const { return m_currentSwInfo; }
  QVariantList canInstallSoftwareInfo() const { return m_canInstallSoftwareInfo; }
  bool IsSoftwareMainSystemCompeleted() const { return m_IsSoftwareMainSystemCompeleted; }
  QString softwareUpdateInstallationWarningItem() const { return m_softwareUpdateInstallationWarningItem; }
  bool softwareUpdateFinishClicked() const { return m_softwareUpdateFinishClicked; }
  // The message shown again when the service-information overlay closes.
  const SCR_SavedSystemErrorMessage_ST& savedSystemErrorMessage() const { return m_savedSystemErrorMessage; }
  void setSavedSystemErrorMessage(const SCR_SavedSystemErrorMessage_ST& message) {
    m_savedSystemErrorMessage = message;
  }
  // Set when the operator confirmed leaving a maintenance job: its changes are dropped.
  bool confirmToDiscardChanges() const { return m_confirmToDiscardChanges; }
  void setConfirmToDiscardChanges(const bool& discard) { m_confirmToDiscardChanges = discard; }
  // The storage of the export, import or backup under way: the stick or the file share.
  BalanceBusiness::CFG_ImportExportStorageType_E getStorageType() const { return m_storageType; }
  void setStorageType(BalanceBusiness::CFG_ImportExportStorageType_E storage) { m_storageType = storage; }

 public slots:
  void set_dataModel(const QVariantList& model);
  void set_serviceDataModel(const QVariantList& model);
  void set_keyId(const QList<int>& ids);
  void set_serviceKeyId(const QList<int>& ids);
  void set_showServiceItems(bool show);

  void set_systemUpdateState(int state);
  void set_subSysUpdateState(int state);
  void set_isFromMessageScreenEnter(bool entered);
  void set_messageScreenSerialNumber(int serial);
  void set_migrationDataState(int state);
  void set_IsSoftwareMainSystemOnly(bool only);
  void set_IsSoftwareUpdateInstallationCompeleted(bool completed);
  void set_levelCenterAdjustmentInfo(const QString& info);
  void set_selectedInstallPackageIndex(int index);
  void set_selectedInstallPackageName(const QString& name);
  void set_packagedataModel(const QVariantList& model);
  void set_currentSwInfo(const QVariantList& info);
  void set_canInstallSoftwareInfo(const QVariantList& info);
  void set_IsSoftwareMainSystemCompeleted(bool completed);
  void set_softwareUpdateInstallationWarningItem(const QString& text);
  void set_softwareUpdateFinishClicked(bool clicked);

 signals:
  void dataModelChanged();
  void serviceDataModelChanged();
  void keyIdChanged();
  void serviceKeyIdChanged();
  void showServiceItemsChanged();

  void systemUpdateStateChanged();
  void subSysUpdateStateChanged();
  void isFromMessageScreenEnterChanged();
  void messageScreenSerialNumberChanged();
  void migrationDataStateChanged();
  void IsSoftwareMainSystemOnlyChanged();
  void IsSoftwareUpdateInstallationCompeletedChanged();
  void levelCenterAdjustmentInfoChanged();
  void selectedInstallPackageIndexChanged();
  void selectedInstallPackageNameChanged();
  void packagedataModelChanged();
  void currentSwInfoChanged();
  void canInstallSoftwareInfoChanged();
  void IsSoftwareMainSystemCompeletedChanged();
  void softwareUpdateInstallationWarningItemChanged();
  void softwareUpdateFinishClickedChanged();

 private:
  SCR_MaintenanceDataHandler();

  QVariantList m_dataModel;
  QVariantList m_serviceDataModel;
  QList<int> m_keyId;
  QList<int> m_serviceKeyId;
  bool m_showServiceItems{false};
  std::string m_selectedFileName;
  std::string m_backupRestoreFolderName;
  std::string m_saveSupportXMLFileName;
  std::string m_saveSupportFileName;
  uint8_t m_fileIndex{0};

  int m_systemUpdateState{0};
  int m_subSysUpdateState{0};
  bool m_isFromMessageScreenEnter{false};
  int m_messageScreenSerialNumber{0};
  int m_migrationDataState{0};
  bool m_IsSoftwareMainSystemOnly{false};
  bool m_IsSoftwareUpdateInstallationCompeleted{false};
  QString m_levelCenterAdjustmentInfo;
  int m_selectedInstallPackageIndex{255};
  QString m_selectedInstallPackageName;
  QVariantList m_packagedataModel;
  QVariantList m_currentSwInfo;
  QVariantList m_canInstallSoftwareInfo;
  bool m_IsSoftwareMainSystemCompeleted{false};
  QString m_softwareUpdateInstallationWarningItem;
  bool m_softwareUpdateFinishClicked{false};
  SCR_SavedSystemErrorMessage_ST m_savedSystemErrorMessage;
  bool m_confirmToDiscardChanges{false};
  BalanceBusiness::CFG_ImportExportStorageType_E m_storageType{BalanceBusiness::CFG_STORAGE_USB};
};

}  // namespace HMI
