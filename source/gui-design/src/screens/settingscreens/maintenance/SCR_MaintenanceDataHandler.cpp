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

}  // namespace HMI
