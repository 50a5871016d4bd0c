#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"

#include <QStringList>

namespace HMI {

SCR_MaintenanceDataHandler* SCR_MaintenanceDataHandler::Instance() {
  static SCR_MaintenanceDataHandler* instance = new SCR_MaintenanceDataHandler;
  return instance;
}

SCR_MaintenanceDataHandler::SCR_MaintenanceDataHandler()
    : m_dataModel{QVariant(QStringList{QString()}), QVariant(QStringList{QStringLiteral("label")})} {}

void SCR_MaintenanceDataHandler::set_dataModel(const QVariantList& model) {
  if (m_dataModel == model) return;
  m_dataModel = model;
  emit dataModelChanged();
}

void SCR_MaintenanceDataHandler::set_serviceDataModel(const QVariantList& model) {
  if (m_serviceDataModel == model) return;
  m_serviceDataModel = model;
  emit serviceDataModelChanged();
}

void SCR_MaintenanceDataHandler::set_keyId(const QList<int>& ids) {
  if (m_keyId == ids) return;
  m_keyId = ids;
  emit keyIdChanged();
}

void SCR_MaintenanceDataHandler::set_serviceKeyId(const QList<int>& ids) {
  if (m_serviceKeyId == ids) return;
  m_serviceKeyId = ids;
  emit serviceKeyIdChanged();
}

void SCR_MaintenanceDataHandler::set_showServiceItems(bool show) {
  if (m_showServiceItems == show) return;
  m_showServiceItems = show;
  emit showServiceItemsChanged();
}

void SCR_MaintenanceDataHandler::set_systemUpdateState(int state) {
  if (m_systemUpdateState == state) return;
  m_systemUpdateState = state;
  emit systemUpdateStateChanged();
}

void SCR_MaintenanceDataHandler::set_subSysUpdateState(int state) {
  if (m_subSysUpdateState == state) return;
  m_subSysUpdateState = state;
  emit subSysUpdateStateChanged();
}

void SCR_MaintenanceDataHandler::set_isFromMessageScreenEnter(bool entered) {
  if (m_isFromMessageScreenEnter == entered) return;
  m_isFromMessageScreenEnter = entered;
  emit isFromMessageScreenEnterChanged();
}

void SCR_MaintenanceDataHandler::set_messageScreenSerialNumber(int serial) {
  if (m_messageScreenSerialNumber == serial) return;
  m_messageScreenSerialNumber = serial;
  emit messageScreenSerialNumberChanged();
}

void SCR_MaintenanceDataHandler::set_migrationDataState(int state) {
  if (m_migrationDataState == state) return;
  m_migrationDataState = state;
  emit migrationDataStateChanged();
}

void SCR_MaintenanceDataHandler::set_IsSoftwareMainSystemOnly(bool only) {
  if (m_IsSoftwareMainSystemOnly == only) return;
  m_IsSoftwareMainSystemOnly = only;
  emit IsSoftwareMainSystemOnlyChanged();
}

void SCR_MaintenanceDataHandler::set_IsSoftwareUpdateInstallationCompeleted(bool completed) {
  if (m_IsSoftwareUpdateInstallationCompeleted == completed) return;
  m_IsSoftwareUpdateInstallationCompeleted = completed;
  emit IsSoftwareUpdateInstallationCompeletedChanged();
}

void SCR_MaintenanceDataHandler::set_levelCenterAdjustmentInfo(const QString& info) {
  if (m_levelCenterAdjustmentInfo == info) return;
  m_levelCenterAdjustmentInfo = info;
  emit levelCenterAdjustmentInfoChanged();
}

void SCR_MaintenanceDataHandler::set_selectedInstallPackageIndex(int value) {
  if (m_selectedInstallPackageIndex == value) return;
  m_selectedInstallPackageIndex = value;
  emit selectedInstallPackageIndexChanged();
}

void SCR_MaintenanceDataHandler::set_selectedInstallPackageName(const QString& value) {
  if (m_selectedInstallPackageName == value) return;
  m_selectedInstallPackageName = value;
  emit selectedInstallPackageNameChanged();
}

void SCR_MaintenanceDataHandler::set_packagedataModel(const QVariantList& value) {
  if (m_packagedataModel == value) return;
  m_packagedataModel = value;
  emit packagedataModelChanged();
}

void SCR_MaintenanceDataHandler::set_currentSwInfo(const QVariantList& value) {
  if (m_currentSwInfo == value) return;
  m_currentSwInfo = value;
  emit currentSwInfoChanged();
}

void SCR_MaintenanceDataHandler::set_canInstallSoftwareInfo(const QVariantList& value) {
  if (m_canInstallSoftwareInfo == value) return;
  m_canInstallSoftwareInfo = value;
  emit canInstallSoftwareInfoChanged();
}

void SCR_MaintenanceDataHandler::set_IsSoftwareMainSystemCompeleted(bool value) {
  if (m_IsSoftwareMainSystemCompeleted == value) return;
  m_IsSoftwareMainSystemCompeleted = value;
  emit IsSoftwareMainSystemCompeletedChanged();
}

void SCR_MaintenanceDataHandler::set_softwareUpdateInstallationWarningItem(const QString& value) {
  if (m_softwareUpdateInstallationWarningItem == value) return;
  m_softwareUpdateInstallationWarningItem = value;
  emit softwareUpdateInstallationWarningItemChanged();
}

void SCR_MaintenanceDataHandler::set_softwareUpdateFinishClicked(bool value) {
  if (m_softwareUpdateFinishClicked == value) return;
  m_softwareUpdateFinishClicked = value;
  emit softwareUpdateFinishClickedChanged();
}

}  // namespace HMI
