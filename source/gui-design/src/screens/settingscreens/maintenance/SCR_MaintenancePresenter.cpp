/*
 * Builds the maintenance menu from the present rights, settings and balance state, publishes it,
 * and turns a click into a page, a message or a switch of the service tool channel. buildItems()
 * alone decides what is offered: setMaintenanceContentItems() publishes its result and
 * contentItemClicked() calls it again to check the click, so a rule changed there governs both.
 * The operating mode is the exception, as it is read once in initializeData() and kept. Jobs that
 * need storage look for it only at the click and show a message when there is none.
 */
#include "screens/settingscreens/maintenance/SCR_MaintenancePresenter.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_MaintenancePresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kServiceMode = 2;
constexpr int kSupportFileBusyPage = 364;
constexpr int kTouchscreenUpdatePage = 388;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page) { GUI_ScreenManager_C::Instance()->showScreen(page, false); }

// Returns three parallel string lists (icons, texts, states) and fills keys in the same order, so
// index i is the same row in all four. A row skipped in one of them would shift the later rows
// against their key ids.
QVariantList Rows(const std::vector<SCR_MaintenanceItem_ST>& items, QList<int>& keys) {
  QStringList icons, texts, states;
  keys.clear();
  for (const auto& item : items) {
    icons << GUI_ScreenManager_C::getIconImagePath(item.icon);
    texts << item.text;
    states << QString::number(item.state);
    keys << item.keyId;
  }
  return {QVariant(icons), QVariant(texts), QVariant(states)};
}

}  // namespace

SCR_MaintenancePresenter_C::SCR_MaintenancePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Maintenance) {}

void SCR_MaintenancePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // Must precede the build below, which compares it with kServiceMode; without setting access it
  // is 0, which is not service mode.
  m_operatingMode = m_settingAccess != nullptr ? static_cast<int>(m_settingAccess->GetOperatingMode()) : 0;
  setMaintenanceContentItems();
  if (GUI_ScreenManager_C::Instance()->getLastScreenID() == kSupportFileBusyPage)
    Messages()->hideAutomaticInternalCalIsProcessing();
}

void SCR_MaintenancePresenter_C::setContentTitle() { showContentTitle(tr("Maintenance")); }

void SCR_MaintenancePresenter_C::setTitleBar() { showTitleBar("maintenance_header_dark"); }

void SCR_MaintenancePresenter_C::setActionBar() {
  set_ActionBarTopType(QML_ActionBarTop_E_BackButton);
  set_ActionBarCenterType(0);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarBottomType(QML_ActionBarBottom_E_GreenOk);
  set_SaveButtonActive(true);
  auto* data = Data();
  data->SetActionBarTopTypeChanged(m_ActionBarTopType);
  data->SetActionBarCenterTypeChanged(m_ActionBarCenterType);
  data->SetActionBarBottomColorChanged(m_ActionBarBottomColor);
  data->SetActionBarBottomTypeChanged(m_ActionBarBottomType);
  data->set_saveButtonActive(m_SaveButtonActive);
}

// The order of the add() calls is the order of the rows. For a user with general and adjustment
// rights, communication active and mode 0, the main list gets keys 0, 1, 2, 4, 8 and 11 and the
// service list stays empty. Connecting the service tool then drops 4, 8 and 11 and fills the
// service list with 5, 6 and 7.
SCR_MaintenanceItems_ST SCR_MaintenancePresenter_C::buildItems() {
  SCR_MaintenanceItems_ST items;
  auto* users = GUI_UserManagement_C::Instance();
  const bool general = users->canGeneralSettings();
  const bool communication = m_settingAccess != nullptr && m_settingAccess->IsCommunicationActive();
  const bool pive = m_balanceAccess != nullptr && m_balanceAccess->getPive3Connection();
  const bool serviceMode = m_operatingMode == kServiceMode;
  auto add = [](std::vector<SCR_MaintenanceItem_ST>& list, int key, const char* icon, const QString& text,
                int state = State_AE) {
    list.push_back({key, QString::fromUtf8(icon), text, state});
  };
  // Approved gives the ON icon and an active row. Not approved gives the OFF icon, and the row is
  // active only while the brackets setting is not 0; otherwise, or without balance access,
  // Offered() refuses its click.
  auto approved = [&] {
    int state = State_AE;
    const char* icon = "approved_mode_header";
    if (m_balanceAccess == nullptr || !m_balanceAccess->isApprovedBalance()) {
      icon = "approved_mode_OFF_header";
      const bool brackets = m_balanceAccess != nullptr && m_balanceAccess->getApprovalBracketsSettings() != 0;
      state = brackets ? State_AE : State_IN;
    }
    add(items.service, kApprovedMode, icon, tr("Approved mode"), state);
  };

  if (communication && (users->canConfigureApplications() || users->canUserManagement() ||
                        users->canConfigureQualityManagement() || general))
    add(items.main, kImportExport, "import_export_header", tr("Import / Export"));
  if (communication && general) add(items.main, kSoftwareUpdate, "software_update_header", tr("Software update"));
  if (general) add(items.main, kReset, "reset_header", tr("Reset"));
  if (communication && general && !pive && !serviceMode)
    add(items.main, kSupportFile, "save_header", tr("Save support file"));
  // Service mode is tested before the tool connection, so with both the level center row joins
  // backup and restore in the service section; the branch for the tool alone has no such row.
  if (serviceMode) {
    items.showService = true;
    if (users->canRunAdjustments())
      add(items.service, kLevelCenter, "leveling_adjustment_header", tr("Level center adjustment"));
    if (pive) {
      add(items.service, kBackup, "backup_header", tr("Backup repair data"));
      add(items.service, kRestore, "restore_header", tr("Restore repair data"));
    }
    approved();
  } else if (pive) {
    add(items.service, kBackup, "backup_header", tr("Backup repair data"));
    add(items.service, kRestore, "restore_header", tr("Restore repair data"));
    items.showService = true;
    approved();
  } else {
    if (users->canRunAdjustments())
      add(items.main, kLevelCenter, "leveling_adjustment_header", tr("Level center adjustment"));
    if (general) {
      const bool channel = m_balanceAccess != nullptr && m_balanceAccess->getPive3ConnectionChannelStatus();
      if (channel)
        add(items.main, kServiceTool, "service_header", tr("Service tool connection (Active)"));
      else
        add(items.main, kServiceTool, "service_OFF_header", tr("Service tool connection"));
    }
    items.showService = false;
  }
  return items;
}

void SCR_MaintenancePresenter_C::setMaintenanceContentItems() {
  const SCR_MaintenanceItems_ST items = buildItems();
  auto* maintenance = Maintenance();
  QList<int> keys;
  QList<int> serviceKeys;
  const QVariantList main = Rows(items.main, keys);
  // An empty section is published as an empty list, not as the three empty lists Rows() would
  // return.
  const QVariantList service = items.service.empty() ? QVariantList{} : Rows(items.service, serviceKeys);
  maintenance->set_dataModel(main);
  maintenance->set_keyId(keys);
  maintenance->set_serviceDataModel(service);
  maintenance->set_serviceKeyId(serviceKeys);
  maintenance->set_showServiceItems(items.showService);
}

// Stops at the first match, so a key id must stand in one list only. Unknown and inactive ids both
// give null. The pointer reaches into items and is valid only as long as they are.
const SCR_MaintenanceItem_ST* SCR_MaintenancePresenter_C::Offered(const SCR_MaintenanceItems_ST& items, int keyId) {
  for (const auto* list : {&items.main, &items.service}) {
    for (const auto& item : *list) {
      if (item.keyId == keyId) return item.state == State_AE ? &item : nullptr;
    }
  }
  return nullptr;
}

// Either medium is enough; the file share is looked at only when there is no stick.
bool SCR_MaintenancePresenter_C::storageAvailable() {
  if (m_settingAccess == nullptr) return false;
  return m_settingAccess->isExistUSBStorage() || SCR_FileShareEnabled(*m_settingAccess);
}

// The key id, not the row's position, chooses the action, so rows can move between the lists;
// tabIndex is only logged.
void SCR_MaintenancePresenter_C::contentItemClicked(int tabIndex, int keyId) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, keyId);
  // The rights of this moment, not those the lists were built with.
  if (Offered(buildItems(), keyId) == nullptr) {
    // Reached when something changed since the lists were drawn, for example a click on key 5
    // after the service tool was disconnected: the fresh lists no longer hold 5.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, key id %d is not offered, refused",
                      "contentItemClicked", keyId);
    return;
  }
  switch (keyId) {
    case kImportExport:
      if (storageAvailable())
        Show(372);
      else
        Messages()->showNoStorageSeviceFoundMessageScreen(2);
      return;
    case kSoftwareUpdate:
      // Needs the stick itself; an enabled file share, enough for the other storage jobs, does not
      // open this page.
      if (m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage()) {
        // By name: the software-update pages declare the property; 255 is "none chosen".
        Maintenance()->setProperty("selectedInstallPackageIndex", 255);
        Show(382);
      } else {
        Messages()->showSoftwareUpdateNoStorageDeviceWaning();
      }
      return;
    case kReset:
      Messages()->showConfirmResetBalanceMessageScreen();
      return;
    case kSupportFile:
      if (storageAvailable()) {
        // The menu's own file: a serial kept from a system error's file would give
        // page 364 no Cancel and send it back to that old error.
        Maintenance()->set_isFromMessageScreenEnter(false);
        Maintenance()->set_messageScreenSerialNumber(0);
        Show(363);
      } else {
        Messages()->showNoStorageSeviceFoundMessageScreen(2);
      }
      return;
    case kBackup:
    case kRestore:
      if (storageAvailable())
        Show(keyId == kBackup ? 365 : 468);
      else
        Messages()->showNoStorageSeviceFoundMessageScreen(2);
      return;
    case kApprovedMode:
      Show(371);
      return;
    case kLevelCenter:
      Show(407);
      return;
    case kServiceTool:
      if (m_balanceAccess != nullptr) {
        // Reads the channel's present state instead of relying on the row's text, so the click
        // reverses what holds now.
        if (m_balanceAccess->getPive3ConnectionChannelStatus())
          (void)m_balanceAccess->DisablePiveConnectionChannel();  // the rebuilt text tells
        else
          (void)m_balanceAccess->EnablePiveConnectionChannel();
      }
      // The results of the switch are dropped, so the row is rebuilt from the state read back from
      // the balance, not from the one asked for.
      setMaintenanceContentItems();
      return;
    default:
      return;
  }
}

void SCR_MaintenancePresenter_C::BackButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

// Each choice acts at its click and nothing waits to be confirmed, so OK leaves just as Back does.
void SCR_MaintenancePresenter_C::ConfirmButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

void SCR_MaintenancePresenter_C::busyForTouchscreenUpdate() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--touch screen update, busy for touch screen update.");
  Show(kTouchscreenUpdatePage);
}

}  // namespace HMI
