/*
 * Fills the publishing pages from a publishing snapshot and puts the user's choices back into it.
 * The top level reads its rows straight from the snapshot and writes the bracket flag there at
 * once, while the printout and result option pages load a member in initializeData, edit it, and
 * hand it back in saveInSnapshot. Clicks on the other rows open further pages by number through
 * the screen manager. Device and service events refresh the affected rows only, which needs the
 * container remembered by an earlier createGenericContentItems. Confirm on the top level checks
 * the user's right before the base handler runs.
 */
#include "screens/settingscreens/generalsettings/publishing/SCR_PublishingPresenters.h"

#include <vector>

#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_PublishingSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/publishing/SCR_PublishingPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Snapshot = SCR_PublishingSettingSnapshot_C;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Snapshot levels handed to the base constructor: page 254 works on level 1, and the pages it
// opens from this file work on level 2.
constexpr unsigned char kTopLevel = 1;
constexpr unsigned char kOptionLevel = 2;
// Compared with the event after a cast to uint32_t. 69 refreshes the printout and export rows, 86
// the export and transfer rows.
constexpr uint32_t kDevicesChanged = 69;
constexpr uint32_t kServicesChanged = 86;
// The row indexes link three places: createGenericContentItems assigns them, contentItemClicked
// switches on them, and the update methods address rows by them. Two clickable rows with the same
// number could not be told apart.
constexpr int kPrintoutItem = 0;
constexpr int kExportItem = 1;
constexpr int kTransferItem = 2;
constexpr int kOptionsItem = 3;  // the section title and "Single results" share it
constexpr int kWorkflowItem = 4;
constexpr int kAdjustmentItem = 5;
constexpr int kTestItem = 6;
constexpr int kBracketsTitle = 7;
constexpr int kBracketsItem = 8;
// The deviceType that printerTypeName looks for; devices of another type are skipped.
constexpr int kPrinterDevice = 1;

// Narrows the base's snapshot pointer to the publishing type. The result is null both for a
// missing snapshot and for one of another type, and each case is logged with the caller's name, so
// callers need a single null test. The pointer refers to the same object, so setters called
// through it change the page's snapshot.
Snapshot* Cast(SCR_BasicSnapshot_C* snapshot, const char* function) {
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* publishing = dynamic_cast<Snapshot*>(snapshot);
  if (publishing == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return publishing;
}

BalanceInterface::UI_SettingAccess_I* Settings() { return GUI_ScreenUtility_C::getSettingAccessInstance(); }

// A free function has no tr of its own, so the texts are looked up in the translation context of
// SCR_PublishingPresenter_C.
QString AutomaticText(bool automatic) {
  return automatic ? SCR_PublishingPresenter_C::tr("Automatic") : SCR_PublishingPresenter_C::tr("Manual");
}

}  // namespace

// ================================================================ the top level (254)

SCR_PublishingPresenter_C::SCR_PublishingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kTopLevel, SettingsType_E_Publishing) {}

void SCR_PublishingPresenter_C::setTitleBar() { showTitleBar("settings_publishing_header_dark"); }

void SCR_PublishingPresenter_C::setContentTitle() { showContentTitle(tr("Publishing")); }

void SCR_PublishingPresenter_C::setActionBar() { showTopLevelActionBar(); }

// The switch in the snapshot decides first, and the device is looked up only when it is on. Off
// gives "Inactive" even with a printer present, on without a printer gives "No printer", and an
// unusable snapshot gives an empty string.
QString SCR_PublishingPresenter_C::printoutText() const {
  auto* snapshot = Cast(m_pCurrentSnapshot, "printoutText");
  if (snapshot == nullptr) return {};
  bool on = false;
  snapshot->getPrintoutOnOff(on);
  if (!on) return tr("Inactive");
  auto* settings = Settings();
  // Missing setting access counts as no printer. The && binds tighter than the ?:, so the whole
  // test picks between the two texts.
  return settings != nullptr && settings->isPublishPrinterExist() ? tr("Strip printer") : tr("No printer");
}

// The snapshot names only the chosen storage; the setting access says whether it exists at the
// moment. With the switch on and USB chosen, the row shows "USB storage" while the storage exists
// and "Not available" otherwise. An existing storage other than USB is shown as "File server".
QString SCR_PublishingPresenter_C::exportText() const {
  auto* snapshot = Cast(m_pCurrentSnapshot, "exportText");
  if (snapshot == nullptr) return {};
  bool on = false;
  snapshot->getIsExportFile(on);
  if (!on) return tr("Inactive");
  // The braces start the enum at zero, so the existence test below has a defined value whatever
  // the getter does.
  BalanceBusiness::BAL_PublishExportStorage_E storage{};
  snapshot->getExportStorage(storage);
  auto* settings = Settings();
  if (settings == nullptr || !settings->isPublishStorageExist(storage)) return tr("Not available");
  return storage == BalanceBusiness::BAL_EXPORT_STORAGE_USB ? tr("USB storage") : tr("File server");
}

// Tests in the same order as exportText: switch, existence, name. The name is therefore fetched
// only for a service that the setting access reports as existing.
QString SCR_PublishingPresenter_C::transferText() const {
  auto* snapshot = Cast(m_pCurrentSnapshot, "transferText");
  if (snapshot == nullptr) return {};
  bool on = false;
  snapshot->getIsTransferData(on);
  if (!on) return tr("Inactive");
  BalanceBusiness::BAL_PublishTransferServiceType_E service{};
  snapshot->getTransferType(service);
  auto* settings = Settings();
  if (settings == nullptr || !settings->isPublishServiceExist(service)) return tr("Not available");
  return GUI_ScreenUtility_C::getPublishTransferServiceName(service);
}

// Builds the rows from the snapshot as it stands now. The class caches none of these values, so a
// rebuild shows whatever the snapshot holds by then.
void SCR_PublishingPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  auto* snapshot = Cast(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  // Remembered only after both checks have passed, because the update methods and the bracket
  // toggle take a non-null m_container as the sign that they may address rows.
  m_container = container;
  // These start values stand if a getter leaves its argument alone: the outputs then read as off
  // and the result options as "Manual".
  bool printout = false;
  bool exportFile = false;
  bool transfer = false;
  bool workflow = false;
  bool adjustment = false;
  bool tests = false;
  snapshot->getPrintoutOnOff(printout);
  snapshot->getIsExportFile(exportFile);
  snapshot->getIsTransferData(transfer);
  snapshot->getWorkflowResults(workflow);
  snapshot->getAdjustmentResults(adjustment);
  snapshot->getTestsResults(tests);

  // The icon follows the switch alone while the text also depends on the device. With the switch
  // on and no printer, the row shows "printout_header" beside "No printer".
  createLeftIconLabelValueRightIconNewItem(container, kPrintoutItem,
                                           printout ? "printout_header" : "printout_OFF_header", tr("Printout"),
                                           printoutText(), "drill_down_header", State_AE);
  createLeftIconLabelValueRightIconNewItem(container, kExportItem, exportFile ? "save_header" : "save_OFF_header",
                                           tr("Export file"), exportText(), "drill_down_header", State_AE);
  createLeftIconLabelValueRightIconNewItem(container, kTransferItem,
                                           transfer ? "transfer_header" : "transfer_OFF_header", tr("Transfer data"),
                                           transferText(), "drill_down_header", State_AE);
  // The section title takes index 3 first, so an update by index reaches the title,
  // which is never updated; "Single results" is never updated either.
  createContentTitleSectionItem(container, kOptionsItem, tr("Publishing options"), QString(), "", State_AN);
  // The value is a fixed text and comes from no record; the row only leads to page 256.
  createLabelValueNewItem(container, kOptionsItem, tr("Single results"), tr("Application specific"), State_AE);
  createLabelValueNewItem(container, kWorkflowItem, tr("Workflow results"), AutomaticText(workflow), State_AE);
  createLabelValueNewItem(container, kAdjustmentItem, tr("Adjustment results"), AutomaticText(adjustment), State_AE);
  createLabelValueNewItem(container, kTestItem, tr("Test results"), AutomaticText(tests), State_AE);
  // The bracket rows 7 and 8 exist only on an approved balance. Missing balance access counts as
  // not approved, so the rows are left out then too.
  auto* balance = GUI_ScreenUtility_C::getBalanceAccessInstance();
  if (balance != nullptr && balance->isApprovedBalance()) {
    bool brackets = false;
    snapshot->getShowInPrintoutFile(brackets);
    createContentTitleSectionItem(container, kBracketsTitle, tr("Approval brackets"), QString(), "", State_AN);
    createLabelValueCheckboxIconNewItem(container, kBracketsItem, tr("Show in printout/file"),
                                        brackets ? tr("Active") : tr("Inactive"), brackets, State_AE);
  }
}

// Rows 0 to 6 open a page and row 8 is toggled in place. Index 7, the bracket title, ends in the
// default branch and does nothing.
void SCR_PublishingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  switch (item) {
    case kPrintoutItem:
      Screens()->showScreen(255, false);
      return;
    case kExportItem:
      Screens()->showScreen(260, true);
      return;
    case kTransferItem:
      Screens()->showScreen(264, true);
      return;
    case kOptionsItem:
      Screens()->showScreen(256, false);
      return;
    case kWorkflowItem:
      Screens()->showScreen(257, false);
      return;
    case kAdjustmentItem:
      Screens()->showScreen(258, false);
      return;
    case kTestItem:
      Screens()->showScreen(259, false);
      return;
    // This setting has no page of its own, so the flag is read, inverted and written back here.
    // With the flag on, a click stores false and the row text becomes "Inactive".
    case kBracketsItem: {
      auto* snapshot = Cast(m_pCurrentSnapshot, "contentItemClicked");
      if (snapshot == nullptr || m_container == nullptr) return;
      bool on = false;
      snapshot->getShowInPrintoutFile(on);
      on = !on;
      // The snapshot holds the new flag before valueChanged reports the edit.
      snapshot->setShowInPrintoutFile(on);
      updateListItemValueText(m_container, kBracketsItem, on ? tr("Active") : tr("Inactive"));
      valueChanged();
      return;
    }
    default:
      return;
  }
}

// Takes over the Back key alone; the other keys go to the base unchanged. A null snapshot counts
// as unmodified, so Back simply leaves the page then.
void SCR_PublishingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key != QML_KeyEvent_E_Regular_Back) {
    SCR_OwnTitlePresenter_C::handleKeyEvent(key);
    return;
  }
  // Back skips the base's discard of level 1, which only an unmodified snapshot allows;
  // a Back key that arrives with changes (front key, keyboard) asks as Cancel does.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) {
    CancelButtonHandler();
    return;
  }
  Screens()->goToPreviousScreen();
}

// The export row is refreshed on both events because its target can be USB storage or a file
// server, so either change can alter its text. The two events handled here are not passed on to
// the base.
void SCR_PublishingPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  switch (static_cast<uint32_t>(event)) {
    case kDevicesChanged:
      updatePrinterItem();
      updateExportItem();
      return;
    case kServicesChanged:
      updateExportItem();
      updateTransferItem();
      return;
    default:
      SCR_BasePresenter_C::handleBalanceEvent(event);
      return;
  }
}

// Does nothing before the rows are built. The snapshot is tested here although printoutText tests
// it again, because that method answers a missing snapshot with an empty string, which would blank
// the row.
void SCR_PublishingPresenter_C::updatePrinterItem() {
  if (m_container == nullptr || Cast(m_pCurrentSnapshot, "updatePrinterItem") == nullptr) return;
  updateListItemValueText(m_container, kPrintoutItem, printoutText());
}

// Guarded like updatePrinterItem. Only the text is replaced: the left icon depends on the export
// switch, which a device or service event does not change.
void SCR_PublishingPresenter_C::updateExportItem() {
  if (m_container == nullptr || Cast(m_pCurrentSnapshot, "updateExportItem") == nullptr) return;
  updateListItemValueText(m_container, kExportItem, exportText());
}

// Refreshes the icon as well as the text of the transfer row. Switch on and service present gives
// the normal icon and the service name; switch on with the service missing gives the OFF icon and
// "No service"; switch off gives the OFF icon and "Inactive", whatever service is stored.
void SCR_PublishingPresenter_C::updateTransferItem() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "updateTransferItem");
  if (snapshot == nullptr || m_container == nullptr) return;
  auto* settings = Settings();
  if (settings == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setting access is null, function: %s", "updateTransferItem");
    return;
  }
  bool on = false;
  snapshot->getIsTransferData(on);
  BalanceBusiness::BAL_PublishTransferServiceType_E service{};
  snapshot->getTransferType(service);
  // With the switch off the && stops early and the service is not looked up.
  const bool exists = on && settings->isPublishServiceExist(service);
  updateListItemLeftIcon(m_container, kTransferItem, exists ? "transfer_header" : "transfer_OFF_header");
  // The name stays only if both tests below pass. The switch is tested first, so "Inactive" wins
  // over a missing service.
  QString text = GUI_ScreenUtility_C::getPublishTransferServiceName(service);
  if (!on)
    text = tr("Inactive");
  else if (!exists)
    text = tr("No service");
  updateListItemValueText(m_container, kTransferItem, text);
}

// The right is asked for only when there is something to commit, so an unmodified page can be
// confirmed without it. On a refusal the method returns before the base handler, so nothing is
// committed and the snapshot keeps the changes.
void SCR_PublishingPresenter_C::ConfirmButtonHandler() {
  // The level-1 commit reaches the business layer: the right may have gone meanwhile.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified() &&
      !GUI_UserManagement_C::Instance()->canGeneralSettings()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "publishing not saved: no general settings right");
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    return;
  }
  SCR_OwnTitlePresenter_C::ConfirmButtonHandler();
}

// ================================================================ the printout (255)

SCR_PrintoutPresenter_C::SCR_PrintoutPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kOptionLevel, SettingsType_E_Publishing) {}

// Loads the switch into m_contentOn, the working copy that the title, the rows and saveInSnapshot
// all use. Without a publishing snapshot the member keeps the value it had.
void SCR_PrintoutPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  bool on = false;
  snapshot->getPrintoutOnOff(on);
  m_contentOn = on;
}

void SCR_PrintoutPresenter_C::setTitleBar() { showTitleBar("printout_header_dark"); }

// Type and text are set on this presenter first and then copied from it to the data handler, so
// the two agree. The switch is drawn from m_contentOn, so initializeData has to come first for the
// stored state to appear.
void SCR_PrintoutPresenter_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  set_ContentTitleMainText(tr("Printout"));
  auto* data = Data();
  data->setContentTitleType(ContentTitleType());
  data->setContentTitleMainText(ContentTitleMainText());
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

// Takes the first printer in the device list and names it by its interface; further printers are
// ignored. With the devices {type 3, interface 0} and {type 1, interface 2} the result is "Network
// printer". An interface number outside 0 to 3 still gives the plain "Printer".
QString SCR_PrintoutPresenter_C::printerTypeName() {
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> devices;
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
  // A failure is logged and the loop still runs. Without device access the list is empty, so the
  // result is "No printer".
  if (access == nullptr || !access->getDeviceSettingsList(devices))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "###Get device type error!");
  for (const auto& device : devices) {
    if (device.deviceType != kPrinterDevice) continue;
    switch (device.interfaceType) {
      case 0:
        return tr("USB printer");
      case 1:
        return tr("USB-RS232 converter printer");
      case 2:
        return tr("Network printer");
      case 3:
        return tr("Bluetooth printer");
      default:
        return tr("Printer");
    }
  }
  return tr("No printer");
}

// Both rows are for information only, as this class handles no item clicks.
void SCR_PrintoutPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (Cast(m_pCurrentSnapshot, "createGenericContentItems") == nullptr) return;
  m_container = container;
  createLabelValueRightIconNewItem(container, 0, tr("Print to"), printerTypeName(), "printer_header", State_AN);
  createLabelValueNewItem(container, 1, tr("Printout type"), tr("Strip printout"), State_AN);
  // The rows were just created as State_AN whatever the switch says, so this call is needed to
  // turn them to State_IN when the printout is off.
  showOnOffState();
}

// Carries m_contentOn to the title switch, the title bar and both rows. The title parts come
// before the container test because they need no rows; the rows are skipped until they exist.
void SCR_PrintoutPresenter_C::showOnOffState() {
  auto* data = Data();
  data->SetContentOnoffChanged(m_contentOn);
  if (data->titleBarActive() != m_contentOn) data->set_titleBarActive(m_contentOn);
  if (m_container == nullptr) return;
  updateSelectedItemStatus(0, m_contentOn ? State_AN : State_IN);
  updateSelectedItemStatus(1, m_contentOn ? State_AN : State_IN);
}

// The member has to change first, since showOnOffState draws from it. The snapshot receives the
// new state later, in saveInSnapshot.
void SCR_PrintoutPresenter_C::contentTitleOnOffSwitch(bool on) {
  m_contentOn = on;
  showOnOffState();
  valueChanged();
}

// The printer name is refreshed even with the switch off, because printerTypeName does not depend
// on the switch.
void SCR_PrintoutPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (static_cast<uint32_t>(event) != kDevicesChanged) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  if (m_container != nullptr) updateListItemValueText(m_container, 0, printerTypeName());
}

void SCR_PrintoutPresenter_C::saveInSnapshot() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  snapshot->setPrintoutOnOff(m_contentOn);
}

// ================================================================ single results (256)

SCR_SingleResultsPresenter_C::SCR_SingleResultsPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kOptionLevel, SettingsType_E_Publishing) {
  setLowestLevel(true);
}

void SCR_SingleResultsPresenter_C::setTitleBar() { showTitleBar("settings_publishing_header_dark"); }

void SCR_SingleResultsPresenter_C::setContentTitle() { showContentTitle(tr("Single results")); }

// Overrides createContentItems where the other pages here override createGenericContentItems,
// because this page shows one text and no rows. The container is only tested for null; the text
// itself goes to the data handler.
void SCR_SingleResultsPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###container is not available for createContentItems!!! ");
    return;
  }
  // Accepts four tab codes, Tab1 to Tab1 + 3, which relies on the tab enumerators being
  // consecutive.
  if (tab < QML_KeyEvent_E_Regular_Tab1 || tab > QML_KeyEvent_E_Regular_Tab1 + 3) return;
  Data()->set_pureText(
      tr("The behavior is application-specific. It corresponds to the currently defined \"Weight capture mode\" in "
         "the application settings area."));
}

// ================================================================ result options (257-259)

SCR_WorkflowAdjTesPresenter_C::SCR_WorkflowAdjTesPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, kOptionLevel, SettingsType_E_Publishing) {
  setLowestLevel(true);
}

// The screen id selects which of the three result options is loaded. m_valid records whether the
// snapshot knew the id; if not, saveInSnapshot writes nothing, so the default "Automatic" cannot
// replace a stored value.
void SCR_WorkflowAdjTesPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* snapshot = Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_valid = snapshot->getResultsByScreenId(getScreenId(), m_automatic);
  if (!m_valid) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "get publish results failed.");
}

void SCR_WorkflowAdjTesPresenter_C::setTitleBar() { showTitleBar("settings_publishing_header_dark"); }

// One class serves three pages, told apart by their screen id. With another id only the plain
// title type is set and no text.
void SCR_WorkflowAdjTesPresenter_C::setContentTitle() {
  switch (getScreenId()) {
    case Snapshot::kWorkflowResultsPage:
      showContentTitle(tr("Workflow results"));
      return;
    case Snapshot::kAdjustmentResultsPage:
      showContentTitle(tr("Adjustment results"));
      return;
    case Snapshot::kTestResultsPage:
      showContentTitle(tr("Test results"));
      return;
    default:
      set_ContentTitleType(QML_ContentTitleType_E_Normal);
      Data()->setContentTitleType(ContentTitleType());
      return;
  }
}

void SCR_WorkflowAdjTesPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (Cast(m_pCurrentSnapshot, "createGenericContentItems") == nullptr) return;
  // The two rows show one flag and its opposite, so exactly one of them is marked.
  createValueRightRadioNewItem(container, 0, tr("Automatic"), m_automatic, State_AE);
  createValueRightRadioNewItem(container, 1, tr("Manual"), !m_automatic, State_AE);
}

// Row 0 means automatic and any other row manual. A click on the row already marked returns before
// valueChanged, so it does not count as an edit.
void SCR_WorkflowAdjTesPresenter_C::contentItemClicked(int /*tab*/, int item) {
  if (Cast(m_pCurrentSnapshot, "contentItemClicked") == nullptr) return;
  const bool automatic = item == 0;
  if (automatic == m_automatic) return;
  m_automatic = automatic;
  valueChanged();
}

void SCR_WorkflowAdjTesPresenter_C::saveInSnapshot() {
  auto* snapshot = Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr || !m_valid) return;
  (void)snapshot->setResultsByScreenId(getScreenId(), m_automatic);  // the page was checked on loading
}

}  // namespace HMI
