/*
 * Turns the new entry's Bluetooth data into two rows and routes the keys to the neighbouring
 * pages. initializeData copies name, address and code out of the snapshot into display strings,
 * and createGenericContentItems draws from those copies, so it has to run after it. Nothing here
 * changes the entry: the name and address come from the pick on page 193, and an edit of the code
 * is left to page 197.
 */
#include "screens/settingscreens/generalsettings/devices/SCR_BluetoothAuthenticationPresenter.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/generalsettings/devices/SCR_DeviceFlowCommon.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/devices/SCR_BluetoothAuthenticationPresenter.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kGeneralSettingsPage = 172;
constexpr int kSelectionPage = 193;
constexpr int kPairingPage = 195;
constexpr int kPairingCodePage = 197;

// The length is passed along, so the conversion does not stop at a zero byte; bytes that are not
// valid UTF-8 come out as replacement characters.
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Level 1 is also what pages 193 and 195 pass, so all three work on the same device copy.
SCR_BluetoothAuthenticationPresenter_C::SCR_BluetoothAuthenticationPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Device, false) {}

void SCR_BluetoothAuthenticationPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* s = DeviceFlow::Snapshot(m_pCurrentSnapshot, "initializeData");
  // Without a snapshot the fields keep what they had, on a fresh page index 0 and empty strings.
  if (s == nullptr) return;
  m_index = s->getCurrentIndex();
  m_connection = static_cast<int>(s->getPhysicalConnectionType(m_index));
  std::string name, address, code;
  s->getBluetoothDeviceIdentification(m_index, name);
  s->getBluetoothDeviceAddress(m_index, address);
  s->getBluetoothDevicePairingCode(m_index, code);
  m_name = Text(name);
  m_address = Text(address);
  m_code = Text(code);
}

void SCR_BluetoothAuthenticationPresenter_C::setContentTitle() { showContentTitle(tr("Bluetooth device")); }

void SCR_BluetoothAuthenticationPresenter_C::setTitleBar() { showTitleBar("plus_header_dark"); }

void SCR_BluetoothAuthenticationPresenter_C::setActionBar() {
  DeviceFlow::SetActionBar(QML_ActionBarBottom_E_GreenNext, "back_action_center_1", State_AE, true);
}

void SCR_BluetoothAuthenticationPresenter_C::createGenericContentItems(QObject* container) {
  createPanelItemTopBarGe(container, State_AN);
  createPanelItemLabelValueCenterHeight2(container, 0, tr("Device identification"), identification(), State_AN, false);
  createPanelItemDividerTop(container, State_AN);
  // The item number 1 is the one contentItemClicked tests; the two have to change together. Row 0
  // has no action.
  createLabelValueNewItem(container, 1, tr("Pairing code"), m_code, State_AE);
  createPureTitleTextItem(container, tr("Please proceed to accept the pairing code."));
}

void SCR_BluetoothAuthenticationPresenter_C::contentItemClicked(int tab, int itemIndex) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    itemIndex);
  if (itemIndex == 1) GUI_ScreenManager_C::Instance()->showScreen(kPairingCodePage, true);
}

void SCR_BluetoothAuthenticationPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (key) {
    // Only the question is raised here; the entry is not touched by this handler.
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(kGeneralSettingsPage, true);
      return;
    // The page's green Next key, and Confirm as the base takes it.
    case QML_KeyEvent_E_Green_Next:
    case QML_KeyEvent_E_Regular_Confirm:
      screens->showScreen(kPairingPage, false);
      return;
    // Going back means picking again: page 193 clears its pick in initializeData, though the entry
    // still holds the earlier device.
    case QML_KeyEvent_E_ActionBarCenter1:
      screens->showScreen(kSelectionPage, false);
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
  }
}

}  // namespace HMI
