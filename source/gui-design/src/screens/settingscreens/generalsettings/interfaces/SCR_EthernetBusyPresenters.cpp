/*
 * Runs two network jobs away from the GUI thread, reading the adapter and sending it the stored
 * settings, while a busy page is shown. Each page starts its job once from initializeData; the
 * done event, the watchdog or a failed start then leads to end(), which acts on the first of them
 * and opens the next page. Worker and page meet only in a shared record or Apply and a give-up
 * flag, so the worker never touches the presenter. A refused apply goes through GoBack, which
 * needs the settings handed over before the commit.
 */
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetBusyPresenters.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetPresenters.h"
#include "screens/settingscreens/keyboard/SCR_HostNameCheck.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_InterfaceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/interfaces/SCR_EthernetBusyPresenters.cpp";
using namespace BalanceBusiness;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kEthernetPage = 243;
constexpr int kGeneralSettingsPage = 172;
// Keys of two user data records. Each is read whole into a zeroed BALTypes buffer, changed in part
// and written back whole, so bytes that are not meant to change must come from a fresh read.
constexpr uint16_t kInterfacesItem = 60230;
constexpr uint16_t kDevicesItem = 60025;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// The field's text: at most its width less the terminator, even when an imported record
// has none.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size - 1)); }

// "..." is the empty dotted address of the store; the network wants it empty.
std::string Address(const char* field, size_t size) {
  std::string text = FieldText(field, size);
  return text == "..." ? std::string() : text;
}

// Four parts of digits.
bool WholeDotted(const std::string& text) {
  // Empty parts are kept so that a doubled dot counts: "1.2..3.4" gives five parts and is refused,
  // where skipping the empty one would leave four and let it through.
  const QStringList parts = QString::fromStdString(text).split(u'.', Qt::KeepEmptyParts);
  if (parts.size() != 4) return false;
  for (const QString& part : parts) {
    bool ok = false;
    // toInt must run before ok is read, and the left-to-right order of || sees to that. "256"
    // fails the range test; "1a" converts to 0 and is caught by ok.
    if (part.isEmpty() || part.toInt(&ok) > 255 || !ok) return false;
  }
  return true;
}

// The data handler is one shared instance and end() leaves its stop flag true, so the flag has to
// be cleared before the next busy page shows its text.
void BusySetUp(const QString& text) {
  auto* data = Data();
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorText(text);
  data->set_busyIndicatorTimeout(0);
}

// The number of the newest apply page 250 started; GUI thread only.
uint64_t& NewestApply() {
  // Starts at 0 and is raised before use, so the first apply is number 1 and the 0 of an Apply
  // that was never started matches no running one.
  static uint64_t newest = 0;
  return newest;
}

// One slot between page 243 and page 250. A new hand-over replaces the old one, and an apply that
// finds the slot empty cannot be turned back.
std::optional<CFG_InterfaceSettings_All_ST>& StoredBeforeApply() {
  static std::optional<CFG_InterfaceSettings_All_ST> kept;
  return kept;
}

// The Ethernet settings of the record; the Bluetooth part after them is page 251's.
constexpr size_t kEthernetPart = offsetof(CFG_InterfaceSettings_All_ST, reserved92);

// Sets the action bar as well as the title bar, which is why setActionBar is empty on both busy
// pages. The values replace those the previous page left in the shared data handler.
void BusyBars() {
  Ethernet::ShowTitleBar("ethernet_header_dark");
  auto* data = Data();
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomTypeChanged(0);
  data->SetActionBarBottomColorChanged(0);
}

// On page 253's worker. A failed read leaves the record empty: the page shows no
// adapter values.
void ReadAdapter(Ethernet::AdapterRecord& record) {
  auto* interfaces = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingInterfaces();
  // A missing interface and a failed read end alike; the assignment also drops whatever the failed
  // call had already put into the record.
  if (interfaces == nullptr || !interfaces->GetIP4Configuration(record)) record = Ethernet::AdapterRecord{};
}

}  // namespace

namespace Ethernet {

// The record is filled completely before the host name is tested, so a caller can still log the
// name after a false. With Ethernet off the name is not tested at all: a bad name must not keep
// the adapter from being switched off.
bool BuildAdapterRecord(const CFG_InterfaceSettings_All_ST& stored, AdapterRecord& record) {
  record = AdapterRecord{};
  record.ethernetEnabled = stored.ethernetOn != 0;
  record.dhcpEnabled = stored.dhcpOn != 0;
  record.hostName = FieldText(stored.hostName, sizeof stored.hostName);
  record.ipAddress = Address(stored.ipAddress, sizeof stored.ipAddress);
  record.netMask = Address(stored.subnetMask, sizeof stored.subnetMask);
  record.defaultGateway = Address(stored.gateway, sizeof stored.gateway);
  const std::string dns = Address(stored.dnsServer, sizeof stored.dnsServer);
  if (stored.dnsOn != 0 && WholeDotted(dns)) record.primaryDns = dns;
  // An imported or host-set name the network would refuse: nothing goes out.
  return !record.ethernetEnabled || SCR_IsHostNameOrIPv4(QString::fromStdString(record.hostName));
}

// stored is written only on success, so after a false the caller still has its own initial values.
bool ReadStored(BalanceInterface::UI_SettingAccess_I& settings, CFG_InterfaceSettings_All_ST& stored) {
  auto item = std::make_unique<BALTypes>();
  std::memset(item->bytes, 0, sizeof item->bytes);
  if (settings.GetUserSettingData(kInterfacesItem, *item) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the interface settings could not be read", "ReadStored");
    return false;
  }
  std::memcpy(&stored, item->bytes, sizeof stored);
  return true;
}

void KeepStoredBeforeApply(const CFG_InterfaceSettings_All_ST& stored) { StoredBeforeApply() = stored; }

std::optional<CFG_InterfaceSettings_All_ST> TakeStoredBeforeApply() {
  // Reads the slot and empties it in one step, so the same old settings cannot be put back by two
  // applies.
  return std::exchange(StoredBeforeApply(), std::nullopt);
}

}  // namespace Ethernet

// ---------------------------------------------------------------- page 253

SCR_EthernetGetIpv4ConfigPresenter_C::SCR_EthernetGetIpv4ConfigPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 1, SettingsType_E_Interface, false), m_job(std::chrono::milliseconds(1000)) {
  // The page then opens without adapter values. With this as the context object, Qt drops the
  // connection when the presenter is destroyed.
  connect(&m_job, &SCR_BusyApplyJob_C::watchdogExpired, this, [this] { end(false); });
}

// A worker that is still reading holds its own reference to the record, so the memory it writes to
// outlives the page.
SCR_EthernetGetIpv4ConfigPresenter_C::~SCR_EthernetGetIpv4ConfigPresenter_C() { m_job.stop(); }

void SCR_EthernetGetIpv4ConfigPresenter_C::set_timeoutsecond(int value) {
  if (m_timeoutsecond == value) return;
  m_timeoutsecond = value;
  emit timeoutsecondChanged();
}

void SCR_EthernetGetIpv4ConfigPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  BusySetUp(tr("Getting network configuration...", "belsora"));
  // Only publishes the number as the page's property; nothing in this class counts it down. The
  // give-up comes from m_job, which got its own time in the constructor.
  set_timeoutsecond(15000);
  // A repeated call sets the busy texts again but must not start a second worker on the same
  // record.
  if (m_job.isStarted()) return;
  // The lambda copies the shared pointer and does not capture this; with this it could reach for
  // m_record after the page had gone.
  if (!m_job.start([record = m_record] { ReadAdapter(*record); })) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the worker did not start", "initializeData");
    end(false);
  }
}

// Does the same read directly in the calling thread, without the job, its done event or a change
// of page.
void SCR_EthernetGetIpv4ConfigPresenter_C::applyConfiguration() { ReadAdapter(*m_record); }

void SCR_EthernetGetIpv4ConfigPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_EthernetGetIpv4ConfigPresenter_C::setTitleBar() { BusyBars(); }

void SCR_EthernetGetIpv4ConfigPresenter_C::setContentTitle() { Data()->setContentTitleMainText(tr("Ethernet")); }

void SCR_EthernetGetIpv4ConfigPresenter_C::setActionBar() {}

void SCR_EthernetGetIpv4ConfigPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event != SCR_BusyApplyJob_C::kDoneEvent) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  // The event does not say whose job is done, so the page asks its own. An event that belongs to
  // another worker, or comes after end(), is passed over.
  if (m_ended || !m_job.isDone()) return;
  end(true);
}

void SCR_EthernetGetIpv4ConfigPresenter_C::end(bool read) {
  if (m_ended) return;
  // Set before the calls below, so that anything they set off that leads back here finds the page
  // already ended.
  m_ended = true;
  m_job.finish();
  Data()->set_busyIndicatorStop(true);
  // The worker's record is this thread's once the job is done; a given-up job's is not.
  if (auto* s = Ethernet::Snapshot(m_pCurrentSnapshot, "applyConfiguration"))
    s->setNetworkAdapterIPConfigurations(read ? *m_record : Ethernet::AdapterRecord{});
  // Comes after the record was put into the snapshot, because page 243 fills its rows from there.
  GUI_ScreenManager_C::Instance()->showScreen(kEthernetPage, true);
}

// ---------------------------------------------------------------- page 250

// The watchdog's give-up is this program's own: the pages would otherwise wait for the
// end-of-job event alone, however long a network call hangs. Once it has fired the page
// leaves at once and the worker, holding only what it shares, ends on its own.
SCR_EthernetConnectApplyPresenter_C::SCR_EthernetConnectApplyPresenter_C(int page)
    : SCR_RegularBasePresenter_C(page), m_job(std::chrono::milliseconds(3000)) {
  // The outcome passed here is not looked at once the job counts as abandoned: end() tests for
  // that first.
  connect(&m_job, &SCR_BusyApplyJob_C::watchdogExpired, this, [this] { end(Outcome::Refused); });
}

SCR_EthernetConnectApplyPresenter_C::~SCR_EthernetConnectApplyPresenter_C() { m_job.stop(); }

void SCR_EthernetConnectApplyPresenter_C::set_timeoutsecond(int value) {
  if (m_timeoutsecond == value) return;
  m_timeoutsecond = value;
  emit timeoutsecondChanged();
}

void SCR_EthernetConnectApplyPresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  BusySetUp(tr("Applying settings, please wait...", "belsora"));
  set_timeoutsecond(5000);
  if (m_job.isStarted()) return;
  // Taken only after the isStarted test. A second call would find the slot empty and wipe the
  // settings the running worker may need for GoBack.
  m_apply->storedBefore = Ethernet::TakeStoredBeforeApply();
  // Makes each earlier apply outdated: if apply 4 timed out and apply 5 starts here, a late answer
  // to 4 finds 5 as the newest and leaves the network devices alone.
  m_apply->number = ++NewestApply();
  if (!m_job.start([apply = m_apply, givenUp = m_job.givenUpFlag()] { ApplyStored(*apply, *givenUp); })) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the worker did not start", "initializeData");
    auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
    // No worker ran, so the adapter still has its old settings. Only the committed ones in the
    // store are turned back, here on the GUI thread.
    end(settings != nullptr && GoBack(*m_apply, *settings, false) ? Outcome::RefusedKept : Outcome::Refused);
  }
}

void SCR_EthernetConnectApplyPresenter_C::applyConfiguration() {
  // A flag that stays false: a direct call has no watchdog, so ApplyStored treats the answer as
  // timely.
  const std::atomic<bool> kept{false};
  ApplyStored(*m_apply, kept);
}

// On the worker: only the business layer's guarded calls and what the worker shares.
void SCR_EthernetConnectApplyPresenter_C::ApplyStored(Apply& apply, const std::atomic<bool>& givenUp) {
  auto* provider = BalanceInterface::UI_InterfaceProvider_C::Instance();
  auto* settings = provider->GetSettingAccessIface();
  // The early returns here and after a failed read leave outcome at its initial Refused, so the
  // page reports a failure without anything being set.
  if (settings == nullptr) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "file: %s, function: %s, line: %d, begin", kSrc,
                    "applyConfiguration", __LINE__);
  CFG_InterfaceSettings_All_ST stored{};
  if (!Ethernet::ReadStored(*settings, stored)) return;
  Ethernet::AdapterRecord record;
  auto* interfaces = provider->GetSettingInterfaces();
  if (!Ethernet::BuildAdapterRecord(stored, record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: host name refused, nothing sent: %s", "applyConfiguration",
                      record.hostName.c_str());
    // The adapter was not touched: only the stored settings go back.
    apply.outcome = GoBack(apply, *settings, false) ? Outcome::RefusedKept : Outcome::Refused;
    return;
  }
  const bool applied = interfaces != nullptr && interfaces->SaveIP4Configuration(record);
  // Looked at after the call that can hang, since the page may have left while the worker was
  // inside it. From here on a late worker writes neither the outcome nor the stored settings.
  if (givenUp.load()) {
    // The page has left and told the user the settings are still being applied; what
    // the user did since must not be undone by a late answer. An adapter switched off
    // still has its network devices detached, as on a timely answer.
    const bool detach = applied && !record.ethernetEnabled;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s: the adapter answered after the time-out (%s)%s",
                      "applyConfiguration", applied ? "applied" : "refused", detach ? "" : ", dropped");
    if (detach) DetachAfterTheTimeOut(apply.number);
    return;
  }
  if (applied) {
    // The devices are detached before the outcome is set and the job ends, so on a timely answer
    // the device table is finished when the page leaves.
    if (!record.ethernetEnabled) DetachNetworkDevices();
    apply.outcome = Outcome::Applied;
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the adapter was not configured", "applyConfiguration");
    // A refused configuration may have been taken in part (switched on, the host name):
    // the adapter is given the settings it had again.
    apply.outcome = GoBack(apply, *settings, interfaces != nullptr) ? Outcome::RefusedKept : Outcome::Refused;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "file: %s, function: %s, line: %d, end", kSrc, "applyConfiguration",
                    __LINE__);
}

// Puts the store back first and the adapter second. A false can therefore also mean that the old
// settings are stored again and only the adapter did not take them.
bool SCR_EthernetConnectApplyPresenter_C::GoBack(const Apply& apply, BalanceInterface::UI_SettingAccess_I& settings,
                                                 bool resend) {
  const auto& storedBefore = apply.storedBefore;
  if (!storedBefore) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: no settings from before the commit", "goBack");
    return false;
  }
  auto item = std::make_unique<BALTypes>();
  std::memset(item->bytes, 0, sizeof item->bytes);
  if (settings.GetUserSettingData(kInterfacesItem, *item) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the interface settings could not be read", "goBack");
    return false;
  }
  // Overwrites only the bytes before reserved92 in the record just read. Copying all of
  // storedBefore would also undo a Bluetooth change saved since the hand-over.
  std::memcpy(item->bytes, &*storedBefore, kEthernetPart);
  if (settings.SetUserSettingData(kInterfacesItem, item.get()) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the previous settings were not stored again", "goBack");
    return false;
  }
  if (!resend) return true;
  Ethernet::AdapterRecord previous;
  auto* interfaces = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingInterfaces();
  // The tests run in this order so that the adapter is called only with a usable host name and an
  // existing interface.
  if (!Ethernet::BuildAdapterRecord(*storedBefore, previous) || interfaces == nullptr ||
      !interfaces->SaveIP4Configuration(previous)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the adapter did not take the previous settings back",
                      "goBack");
    return false;
  }
  return true;
}

void SCR_EthernetConnectApplyPresenter_C::DetachAfterTheTimeOut(uint64_t number) {
  // The application is the context object because the page may be destroyed by now. Without an
  // application there is no event loop to post to, and nothing is detached.
  auto* application = QCoreApplication::instance();
  if (application == nullptr) return;
  // On the GUI thread, where applies start: none can start between the check and the
  // detach. A later apply decides the devices itself.
  QMetaObject::invokeMethod(
      application,
      [number] {
        if (number != NewestApply()) {
          SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                            "%s: a later apply ran, the network devices are left as they are", "applyConfiguration");
          return;
        }
        DetachNetworkDevices();
      },
      Qt::QueuedConnection);
}

void SCR_EthernetConnectApplyPresenter_C::updateDeviceSettings() { DetachNetworkDevices(); }

// Static and independent of any page, because it runs from the worker, from the queued late answer
// and from the updateDeviceSettings slot.
void SCR_EthernetConnectApplyPresenter_C::DetachNetworkDevices() {
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (settings == nullptr) return;
  auto item = std::make_unique<BALTypes>();
  std::memset(item->bytes, 0, sizeof item->bytes);
  if (settings->GetUserSettingData(kDevicesItem, *item) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the device table could not be read", "updateDeviceSettings");
    return;
  }
  CFG_DeviceSettings_All_ST table;
  std::memcpy(&table, item->bytes, sizeof table);
  for (auto& entry : table.entries) {
    // Entries that are inactive or on another interface keep all their values.
    if (entry.active == 0 || entry.interfaceType != CFG_INTERFACE_NETWORK) continue;
    entry.active = 0;
    entry.interfaceType = 0;
    std::memset(entry.ipAddress, 0, sizeof entry.ipAddress);
    // Copies the three dots without a terminator; the memset before it supplies the zero that ends
    // the text.
    std::memcpy(entry.ipAddress, "...", 3);
  }
  std::memcpy(item->bytes, &table, sizeof table);
  if (settings->SetUserSettingData(kDevicesItem, item.get()) == 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the device table was not written", "updateDeviceSettings");
}

void SCR_EthernetConnectApplyPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_EthernetConnectApplyPresenter_C::setTitleBar() { BusyBars(); }

void SCR_EthernetConnectApplyPresenter_C::setContentTitle() { Data()->setContentTitleMainText(tr("Ethernet")); }

void SCR_EthernetConnectApplyPresenter_C::setActionBar() {}

void SCR_EthernetConnectApplyPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event != SCR_BusyApplyJob_C::kDoneEvent) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  if (m_ended || !m_job.isDone()) return;
  end(m_apply->outcome.load());
}

void SCR_EthernetConnectApplyPresenter_C::end(Outcome outcome) {
  if (m_ended) return;
  m_ended = true;
  // Asked before finish(), so the answer cannot depend on what finish() does to the job's state.
  const bool givenUp = m_job.isAbandoned();
  m_job.finish();
  Data()->set_busyIndicatorStop(true);
  // Page 172 is opened before the message, so that the message screen is the last one requested
  // and this change of page does not replace it.
  GUI_ScreenManager_C::Instance()->showScreen(kGeneralSettingsPage, true);
  auto* messages = SCR_MessagePresenter_C::Instance();
  if (givenUp) {
    // The worker still runs: the settings are stored, their apply is not over.
    messages->showSettingsStillApplyingMessageScreen();
  } else if (outcome != Outcome::Applied) {
    // The argument is true only when GoBack succeeded, which lets the message tell restored
    // settings from a failure that left them uncertain. Applied shows no message.
    messages->showNetworkSettingsNotAppliedMessageScreen(outcome == Outcome::RefusedKept);
  }
}

}  // namespace HMI
