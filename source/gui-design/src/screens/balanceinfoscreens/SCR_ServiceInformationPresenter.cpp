#include "screens/balanceinfoscreens/SCR_ServiceInformationPresenter.h"

#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QVariantList>
#include <cstring>
#include <string>

#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "command/CMD_ParameterCommands.h"
#include "common/GUI_QrCodePicture.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "screens/balanceinfoscreens/SCR_ServiceContact.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/balanceinfoscreens/SCR_ServiceInformationPresenter.cpp";
constexpr const char* kMissing = "---";
constexpr int kServiceMode = 2;

QVariantList Table(const QStringList& labels, const QStringList& values) { return {labels, values}; }

QString Text(const char* buffer) { return QString::fromUtf8(buffer, static_cast<qsizetype>(std::strlen(buffer))); }

bool Present(const QString& value) { return !value.isEmpty() && value != QLatin1String(kMissing); }

}  // namespace

SCR_ServiceInformationPresenter_C* SCR_ServiceInformationPresenter_C::Instance() {
  static SCR_ServiceInformationPresenter_C* const instance = new SCR_ServiceInformationPresenter_C;
  return instance;
}

SCR_ServiceInformationPresenter_C::SCR_ServiceInformationPresenter_C() : SCR_RegularBasePresenter_C(0) {}

QString SCR_ServiceInformationPresenter_C::defaultLicenceLink() {
  return QStringLiteral("https://www.zelvo.example/eula");
}

QString SCR_ServiceInformationPresenter_C::defaultSupportAddress() {
  return QStringLiteral("https://www.zelvo.example/service");
}

bool SCR_ServiceInformationPresenter_C::isMailAddress(const char* line) { return SCR_IsMailAddress(line); }

bool SCR_ServiceInformationPresenter_C::isWebAddress(const char* line) { return SCR_IsWebAddress(line); }

bool SCR_ServiceInformationPresenter_C::readContact(char (&lines)[8][161]) {
  std::memset(lines, 0, sizeof(lines));
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", __func__);
    return false;
  }
  SecurityCore::CMD_XM1015_ST record{};
  (void)m_balanceAccess->GetServiceSupportContact(record);  // a failed read leaves the record empty
  static_assert(sizeof(record.lines) == sizeof(lines));
  std::memcpy(lines, record.lines, sizeof(lines));
  return true;
}

void SCR_ServiceInformationPresenter_C::getServiceSupportContact(QList<QString>& list) {
  list.clear();
  char lines[8][161];
  (void)readContact(lines);  // an unreadable contact is all empty
  for (const std::string& line : SCR_SupportContactList(lines)) list.append(QString::fromStdString(line));
}

QString SCR_ServiceInformationPresenter_C::getMailAddress() {
  char lines[8][161];
  if (!readContact(lines)) return {};
  return QString::fromStdString(SCR_FirstMailAddress(lines));
}

QString SCR_ServiceInformationPresenter_C::getWebAddress() {
  char lines[8][161];
  if (!readContact(lines)) return {};
  return QString::fromStdString(SCR_FirstWebAddress(lines));
}

#define SCR_NEED_SETTINGS(fallback)                                                                                  \
  if (m_settingAccess == nullptr) {                                                                                  \
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", __func__); \
    return fallback;                                                                                                 \
  }
#define SCR_NEED_BALANCE(fallback)                                                                                   \
  if (m_balanceAccess == nullptr) {                                                                                  \
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", __func__); \
    return fallback;                                                                                                 \
  }

QString SCR_ServiceInformationPresenter_C::getBalanceType() {
  SCR_NEED_SETTINGS(kMissing)
  char buffer[64] = {};
  return m_settingAccess->GetBalanceType(buffer, sizeof(buffer)) ? Text(buffer) : QString(kMissing);
}

QString SCR_ServiceInformationPresenter_C::getSerialNumber() {
  SCR_NEED_SETTINGS(kMissing)
  char buffer[64] = {};
  return m_settingAccess->GetSerialNumber(buffer, sizeof(buffer)) ? Text(buffer) : QString(kMissing);
}

QString SCR_ServiceInformationPresenter_C::getTDNR() {
  SCR_NEED_SETTINGS(kMissing)
  char buffer[64] = {};
  return m_settingAccess->GetTDNR(buffer, sizeof(buffer)) ? Text(buffer) : QString(kMissing);
}

QString SCR_ServiceInformationPresenter_C::getCellId() {
  SCR_NEED_SETTINGS(kMissing)
  char buffer[64] = {};
  if (!m_settingAccess->GetCellId(buffer, sizeof(buffer)) || buffer[0] == '\0') return kMissing;
  return Text(buffer);
}

QString SCR_ServiceInformationPresenter_C::getBalanceId() {
  SCR_NEED_SETTINGS(kMissing)
  char buffer[25] = {};
  (void)m_settingAccess->GetBalanceId(buffer, 24);  // an unreadable ID is an empty one
  buffer[24] = '\0';
  QString id = Text(buffer);
  if (!id.isEmpty()) return id;
  if (Present(getSerialNumber()) && Present(getBalanceType())) {
    std::string fallback;
    if (BalanceBusiness::ADP_BalanceInfo_I::GetDefaultBalancetId(fallback) && !fallback.empty()) {
      if (fallback.size() > 24) fallback.resize(24);
      return QString::fromStdString(fallback);
    }
  }
  return kMissing;
}

QString SCR_ServiceInformationPresenter_C::getSwVersion() {
  SCR_NEED_SETTINGS(tr("Not available"))
  char buffer[21] = {};
  if (!m_settingAccess->GetSwVersion(buffer, 20)) return tr("Not available");
  buffer[20] = '\0';
  return Text(buffer);
}

QString SCR_ServiceInformationPresenter_C::getReliabilityVersion() {
  SCR_NEED_SETTINGS(tr("Not available"))
  std::string version;
  return m_settingAccess->GetReliablityPartitionVersion(version) ? QString::fromStdString(version)
                                                                 : tr("Not available");
}

QString SCR_ServiceInformationPresenter_C::getLoadCellSWVersion() {
  SCR_NEED_SETTINGS(tr("Not available"))
  char buffer[21] = {};
  if (!m_settingAccess->GetLoadCellVersion(buffer, sizeof(buffer)) || buffer[0] == '\0') return tr("Not available");
  return Text(buffer);
}

QString SCR_ServiceInformationPresenter_C::getLevelingSWVersion() {
  SCR_NEED_SETTINGS(tr("Not available"))
  char buffer[21] = {};
  if (!m_settingAccess->GetLevelingVersion(buffer, sizeof(buffer)) || buffer[0] == '\0') return tr("Not available");
  return Text(buffer);
}

QString SCR_ServiceInformationPresenter_C::getCoolingModuleSWVersion() {
  std::string version;
  if (!BalanceInterface::IMP_MaintenanceUpdate_C::Instance()->GetCoolingModuleSWVersion(version)) {
    return tr("Not available");
  }
  return QString::fromStdString(version);
}

QString SCR_ServiceInformationPresenter_C::getTouchControlVersion() {
  SCR_NEED_SETTINGS(QString())
  std::string version;
  (void)m_settingAccess->GetTouchControlVersion(version);  // shown as returned, failed or not
  return QString::fromStdString(version);
}

QString SCR_ServiceInformationPresenter_C::getNetworkMacAddr() {
  SCR_NEED_SETTINGS(kMissing)
  std::string mac;
  if (!m_settingAccess->getNetworkMacAddr(mac) || mac.empty()) return kMissing;  // no interface up
  return QString::fromStdString(mac);
}

QString SCR_ServiceInformationPresenter_C::getLastServiceDate() {
  SCR_NEED_BALANCE(kMissing)
  Utilities::SYS_Date_ST date{};
  return m_balanceAccess->GetLastServiceDate(date) ? GUI_ScreenUtility_C::formatDateString(date) : QString(kMissing);
}

QString SCR_ServiceInformationPresenter_C::getNextServiceDue() {
  SCR_NEED_BALANCE(kMissing)
  BalanceInterface::ServiceDueInfo_ST info{};
  (void)m_balanceAccess->GetServiceDueInfo(info);  // the date is set either way
  return GUI_ScreenUtility_C::formatDateString(info.nextDue);
}

QString SCR_ServiceInformationPresenter_C::getOperatingHours() {
  SCR_NEED_BALANCE(tr("Not available"))
  BalanceInterface::ServiceDueInfo_ST info{};
  // The record carries whole hours already.
  if (!m_balanceAccess->GetServiceDueInfo(info)) return tr("Not available");
  return tr("%n hour(s)", nullptr, static_cast<int>(info.hours));
}

QString SCR_ServiceInformationPresenter_C::getTotalLoad() const {
  // No source of the load the balance carried in its life: not made up.
  return kMissing;
}

QString SCR_ServiceInformationPresenter_C::getLiceseVersion() const { return QStringLiteral("3.2"); }

QByteArray SCR_ServiceInformationPresenter_C::serviceRequestText() {
  SCR_ServiceRequestValues_ST values;
  values.mailAddress = getMailAddress().toStdString();
  values.webAddress = getWebAddress().toStdString();
  values.defaultWebAddress = m_supportAddress.toStdString();
  values.balanceType = getBalanceType().toStdString();
  values.serialNumber = getSerialNumber().toStdString();
  values.tdnr = getTDNR().toStdString();
  values.softwareVersion = getSwVersion().toStdString();
  values.lastServiceDate = getLastServiceDate().toStdString();
  values.operatingHours = getOperatingHours().toStdString();
  values.totalLoad = getTotalLoad().toStdString();
  return QByteArray::fromStdString(SCR_ServiceRequestText(values));
}

QString SCR_ServiceInformationPresenter_C::drawServiceRequestCode(const QByteArray& text) {
  const QImage image = GUI_QrCodeImage(text, 1, Qt::black);
  QString path;
  if (!image.isNull()) path = GUI_SavePicture(image, QString::fromLatin1(kCodePictureName));
  if (path.isEmpty()) removeServiceRequestCode();
  return path;
}

void SCR_ServiceInformationPresenter_C::removeServiceRequestCode() {
  // No stale code of other data stays behind.
  const QString folder = GUI_PictureFolder();
  if (folder.isEmpty()) return;
  const std::string old = (folder + QLatin1Char('/') + QLatin1String(kCodePictureName)).toStdString();
  (void)::unlink(old.c_str());  // none there is as good
}

void SCR_ServiceInformationPresenter_C::generateServiceRequestQrCode() {
  const QString path = drawServiceRequestCode(serviceRequestText());
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  if (path.isEmpty()) data->set_BalanceInfoQRCodeDesInfo({});  // the picture helper logged why
  data->set_BalanceInfoQRCode(path);
}

void SCR_ServiceInformationPresenter_C::showScreen() {
  generateServiceRequestQrCode();
  emit GUI_ScreenManager_C::Instance()->serviceContactScreenVisibleChanged(true);
}

void SCR_ServiceInformationPresenter_C::initialBalanceInfoContent() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->set_BalanceInfoIdentification(
      Table({tr("Balance type"), tr("Balance ID")}, {getBalanceType(), getBalanceId()}));

  auto* users = GUI_UserManagement_C::Instance();
  const bool userManagement = users->isActived();
  data->set_isUserManagementOn(userManagement);
  if (userManagement) {
    std::string name;
    std::string group;
    const QString user = users->getCurrentUser(name) ? QString::fromStdString(name) : QString(kMissing);
    const QString groupName = users->getCurrentUserGroupName(group) ? QString::fromStdString(group) : QString(kMissing);
    data->set_BalanceInfoCurrentUserInfo(Table({tr("User name"), tr("Group")}, {user, groupName}));
  }

  const bool approved = m_balanceAccess != nullptr && m_balanceAccess->isApprovedBalance();
  data->set_isOIMLBalance(approved);
  const bool fiveDigits = BalanceInterface::IMP_MaintenanceUpdate_C::Instance()->IsDigits5bitBalance();
  if (approved) {
    const QStringList labels{tr("Reliability"), tr("Digital load cell"), tr("Leveling module")};
    data->set_BalanceInfoSoftwareOIML(
        Table(labels, {getReliabilityVersion(), getLoadCellSWVersion(), getLevelingSWVersion()}));
    data->set_BalanceInfoSoftwareOIMLLength(static_cast<int>(labels.size()));
    QStringList otherLabels{tr("System")};
    QStringList otherValues{getSwVersion()};
    if (fiveDigits) {
      otherLabels << tr("Cooling Module");
      otherValues << getCoolingModuleSWVersion();
    }
    data->set_BalanceInfoSoftwareOther(Table(otherLabels, otherValues));
    data->set_BalanceInfoSoftwareOtherLength(static_cast<int>(otherLabels.size()));
  } else {
    QStringList labels{tr("System"), tr("Digital load cell"), tr("Leveling module")};
    QStringList values{getSwVersion(), getLoadCellSWVersion(), getLevelingSWVersion()};
    if (fiveDigits) {
      labels << tr("Cooling module");
      values << getCoolingModuleSWVersion();
    }
    if (m_settingAccess != nullptr && m_settingAccess->GetOperatingMode() == kServiceMode) {
      labels << tr("Touch");
      values << getTouchControlVersion();
    }
    data->set_BalanceInfoSoftware(Table(labels, values));
    data->set_BalanceInfoSoftwareLength(static_cast<int>(labels.size()));
  }

  data->set_BalanceInfoHardware(
      Table({tr("Serial number"), tr("TDNR"), tr("Cell ID")}, {getSerialNumber(), getTDNR(), getCellId()}));
  data->set_BalanceInfoNetwork(Table({tr("MAC address")}, {getNetworkMacAddr()}));
  data->set_BalanceInfoLicesense(Table({tr("Link"), tr("Version")}, {getLink(), getLiceseVersion()}));
  data->set_BalanceInfoServiceInfo(
      Table({tr("Next service due"), tr("Last service done")}, {getNextServiceDue(), getLastServiceDate()}));

  QList<QString> contact;
  getServiceSupportContact(contact);
  data->set_BalanceInfoServiceSupportContact(QStringList(contact));

  if (!getMailAddress().isEmpty() || !getWebAddress().isEmpty()) {
    data->set_BalanceInfoQRCodeDesInfo(
        {tr("Service request"),
         tr("Scan the QR code with your mobile device. An e-mail to your QZ-Support representative with all relevant "
            "balance information will be generated automatically or a link to the service request form will be "
            "opened.")});
    generateServiceRequestQrCode();
  } else {
    removeServiceRequestCode();
    data->set_BalanceInfoQRCodeDesInfo({});
    data->set_BalanceInfoQRCode(QString());
  }
}

}  // namespace HMI
