#include "screens/settingscreens/generalsettings/voshservices/SCR_ServiceParameterPresenters.h"

#include <algorithm>

#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/publishing/SCR_ServicesDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/"
    "SCR_ServiceParameterPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace VS = VoshServices;
using Snapshot = SCR_VoshServiceSettingSnapshot_C;

constexpr const char* kCommandIcon = "remote_command_header_dark";
constexpr const char* kTrovanelleIcon = "remote_client_connection_header_dark";
constexpr const char* kDropToCursorIcon = "remote_client_header_dark";
constexpr const char* kVoshIcon = "vosh_header_dark";

constexpr unsigned kLowestPort = 1024;
constexpr unsigned kHighestPort = 65535;
// The range hint of the port entry; not translated.
const QString kPortHint = QStringLiteral("1024...65535");

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
int ServicesType() { return static_cast<int>(SCR_ServicesDataHandler_C::Instance()->getServicesType()); }

template <typename E>
E As(int value) {
  return static_cast<E>(value);
}

// A field of the command service (0) or Trovanelle (2), through its getter and setter.
template <typename E, E (Snapshot::*kvelGet)() const, void (Snapshot::*kvelSet)(E), E (Snapshot::*qtvGet)() const,
          void (Snapshot::*qtvSet)(E)>
struct SerialField {
  static bool Read(const Snapshot& snapshot, int type, int& value) {
    if (type == VS::kCommandService) {
      value = static_cast<int>((snapshot.*kvelGet)());
    } else if (type == VS::kTrovanelle) {
      value = static_cast<int>((snapshot.*qtvGet)());
    } else {
      return false;
    }
    return true;
  }
  static bool Write(Snapshot& snapshot, int type, int value) {
    if (type == VS::kCommandService) {
      (snapshot.*kvelSet)(As<E>(value));
    } else if (type == VS::kTrovanelle) {
      (snapshot.*qtvSet)(As<E>(value));
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

// ================================================================ the radio lists

SCR_ServiceParameterListBase_C::SCR_ServiceParameterListBase_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_VoshService) {
  setLowestLevel(true);
}

void SCR_ServiceParameterListBase_C::setupScreen() {
  m_servicesType = ServicesType();
  SCR_SettingBasePresenter_C::setupScreen();
}

void SCR_ServiceParameterListBase_C::setContentTitle() { showContentTitle(title()); }

const char* SCR_ServiceParameterListBase_C::iconOf(int servicesType) const {
  if (servicesType == VS::kCommandService) return kCommandIcon;
  if (servicesType == VS::kTrovanelle) return kTrovanelleIcon;
  return nullptr;
}

void SCR_ServiceParameterListBase_C::setTitleBar() {
  const char* icon = iconOf(m_servicesType);
  if (icon == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_serviceType error %d", m_servicesType);
    icon = "";
  }
  showTitleBar(icon);
}

void SCR_ServiceParameterListBase_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
  updateSaveButton();
}

void SCR_ServiceParameterListBase_C::showSaveMenu() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_ServiceParameterListBase_C::createGenericContentItems(QObject* container) {
  auto* snapshot = dynamic_cast<Snapshot*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  if (!read(*snapshot, m_current)) m_current = -1;
  for (const auto& [value, text] : choices())
    createValueRightRadioNewItem(container, value, text, value == m_current, State_AE);
}

bool SCR_ServiceParameterListBase_C::offered(int value) const {
  const auto all = choices();
  return std::any_of(all.begin(), all.end(), [value](const Choice& choice) { return choice.first == value; });
}

void SCR_ServiceParameterListBase_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Only a value the page lists, and only for a service that has the field.
  if (item == m_current || m_current < 0 || !offered(item)) return;
  choose(item);
}

void SCR_ServiceParameterListBase_C::choose(int value) {
  m_current = value;
  valueChanged();
}

void SCR_ServiceParameterListBase_C::saveInSnapshot() {
  auto* snapshot = dynamic_cast<Snapshot*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr || m_current < 0) return;
  (void)write(*snapshot, m_current);  // a service without the field was refused at the click
}

// ---------------------------------------------------------------- 205, the interface

SCR_ServiceInterfacePresenter_C::SCR_ServiceInterfacePresenter_C(int page) : SCR_ServiceParameterListBase_C(page) {}

void SCR_ServiceInterfacePresenter_C::initializeData() {
  SCR_ServiceParameterListBase_C::initializeData();
  auto* devices = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
  const auto network = As<BalanceBusiness::CFG_DeviceInterfaceType_E>(VS::kNetwork);
  m_networkAvailable = devices != nullptr && devices->isInterfaceAvailable(network);
}

QString SCR_ServiceInterfacePresenter_C::title() const { return tr("Interface"); }

const char* SCR_ServiceInterfacePresenter_C::iconOf(int servicesType) const {
  if (servicesType == VS::kDropToCursor) return kDropToCursorIcon;
  return SCR_ServiceParameterListBase_C::iconOf(servicesType);
}

std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceInterfacePresenter_C::choices() const {
  const auto name = [](int interface) {
    return GUI_ScreenUtility_C::getDeviceInterfaceNameServices(As<VS::Interface>(interface));
  };
  std::vector<int> interfaces;
  switch (m_servicesType) {
    case VS::kCommandService:
      interfaces = {VS::kUsbC, VS::kConverter, VS::kNetwork};
      break;
    case VS::kTrovanelle:
      interfaces = {VS::kUsbC, VS::kNetwork};
      break;
    case VS::kDropToCursor:
      interfaces = {VS::kUsbC};
      break;
    default:
      break;
  }
  std::vector<Choice> all;
  for (int interface : interfaces) {
    // A network that is down is offered only while it is the stored choice.
    if (interface == VS::kNetwork && !m_networkAvailable && m_current != VS::kNetwork) continue;
    all.emplace_back(interface, name(interface));
  }
  return all;
}

bool SCR_ServiceInterfacePresenter_C::read(const Snapshot& snapshot, int& value) const {
  switch (m_servicesType) {
    case VS::kCommandService:
      value = static_cast<int>(snapshot.getQZKVELInterfaceType());
      return true;
    case VS::kTrovanelle:
      value = static_cast<int>(snapshot.getQTVInterfaceType());
      return true;
    case VS::kDropToCursor:
      value = static_cast<int>(snapshot.getDropToCursorInterfaceType());
      return true;
    default:
      return false;
  }
}

bool SCR_ServiceInterfacePresenter_C::write(Snapshot& snapshot, int value) const {
  const auto interface = As<VS::Interface>(value);
  switch (m_servicesType) {
    case VS::kCommandService:
      snapshot.setQZKVELInterfaceType(interface);
      return true;
    case VS::kTrovanelle:
      snapshot.setQTVInterfaceType(interface);
      return true;
    case VS::kDropToCursor:
      snapshot.setDropToCursorInterfaceType(interface);
      return true;
    default:
      return false;
  }
}

void SCR_ServiceInterfacePresenter_C::choose(int value) {
  m_current = value;
  m_held = false;
  if (value != VS::kNetwork && m_settingAccess != nullptr) {
    VS::Holder holder{};
    m_held = !m_settingAccess->deviceOrServiceInterfaceIsAvailable(VS::AskerOf(m_servicesType),
                                                                   As<VS::Interface>(value), holder);
    if (m_held) {
      const QString name = GUI_ScreenUtility_C::getDeviceAndServiceTypeName(holder);
      const bool service = static_cast<int>(holder) > VS::kLastDevice;
      auto* messages = SCR_MessagePresenter_C::Instance();
      if (value == VS::kConverter) {
        messages->showRS232ServiceInterfaceInUseMessageScreen(service ? 2 : 1, name, VS::kConverter);
      } else if (service || value == VS::kUsbC) {
        // The USB message names the interface; the converter's would call it Bluetooth. A
        // device on the USB-C port is named as a device.
        messages->showUSBServiceInterfaceInUseMessageScreen(name, !service);
      } else {
        messages->showRS232ServiceInterfaceInUseMessageScreen(1, name, VS::kBluetooth);
      }
    }
  }
  // The refused choice reaches the copy too; the inactive save button and Confirm keep it
  // from level 1.
  valueChanged();
  if (m_held) Data()->set_saveButtonActive(false);
}

void SCR_ServiceInterfacePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    // Back without discarding: the service page's set-up lowers the level again.
    Data()->set_saveButtonActive(true);
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  SCR_ServiceParameterListBase_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- 206 to 212

SCR_ServiceCommandSetPresenter_C::SCR_ServiceCommandSetPresenter_C(int page) : SCR_ServiceParameterListBase_C(page) {}

QString SCR_ServiceCommandSetPresenter_C::title() const { return tr("Command set"); }

const char* SCR_ServiceCommandSetPresenter_C::iconOf(int servicesType) const {
  if (servicesType == VS::kVosh) return kVoshIcon;
  return SCR_ServiceParameterListBase_C::iconOf(servicesType);
}

std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceCommandSetPresenter_C::choices() const {
  return {{0, QStringLiteral("QZ-KVEL")}, {1, tr("Dazudorez commands 22")}, {2, tr("Dazudorez commands 16")}};
}

bool SCR_ServiceCommandSetPresenter_C::read(const Snapshot& snapshot, int& value) const {
  if (m_servicesType == VS::kCommandService) {
    value = static_cast<int>(snapshot.getQZKVELCommandSetType());
  } else if (m_servicesType == VS::kVosh) {
    value = static_cast<int>(snapshot.getVoshCommandSetType());
  } else {
    return false;
  }
  return true;
}

bool SCR_ServiceCommandSetPresenter_C::write(Snapshot& snapshot, int value) const {
  const auto set = As<Snapshot::CommandSet>(value);
  if (m_servicesType == VS::kCommandService) {
    snapshot.setQZKVELCommandSetType(set);
  } else if (m_servicesType == VS::kVosh) {
    snapshot.setVoshCommandSetType(set);
  } else {
    return false;
  }
  return true;
}

using BaudrateField = SerialField<Snapshot::Baudrate, &Snapshot::getQZKVELBaudrate, &Snapshot::setQZKVELBaudrate,
                                  &Snapshot::getQTVBaudrate, &Snapshot::setQTVBaudrate>;
using BitsParityField =
    SerialField<Snapshot::BitsParity, &Snapshot::getQZKVELBitsParity, &Snapshot::setQZKVELBitsParity,
                &Snapshot::getQTVBitsParity, &Snapshot::setQTVBitsParity>;
using DataflowField = SerialField<Snapshot::Dataflow, &Snapshot::getQZKVELDataflow, &Snapshot::setQZKVELDataflow,
                                  &Snapshot::getQTVDataflow, &Snapshot::setQTVDataflow>;
using StopBitField = SerialField<Snapshot::StopBit, &Snapshot::getQZKVELStopBit, &Snapshot::setQZKVELStopBit,
                                 &Snapshot::getQTVStopBit, &Snapshot::setQTVStopBit>;
using LineEndField = SerialField<Snapshot::LineEnd, &Snapshot::getQZKVELLineEnd, &Snapshot::setQZKVELLineEnd,
                                 &Snapshot::getQTVLineEnd, &Snapshot::setQTVLineEnd>;
using CharacterSetField =
    SerialField<Snapshot::CharacterSet, &Snapshot::getQZKVELCharacterSet, &Snapshot::setQZKVELCharacterSet,
                &Snapshot::getQTVCharacterSet, &Snapshot::setQTVCharacterSet>;

SCR_ServiceBaudratePresenter_C::SCR_ServiceBaudratePresenter_C(int page) : SCR_ServiceParameterListBase_C(page) {}
QString SCR_ServiceBaudratePresenter_C::title() const { return tr("Baudrate"); }
std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceBaudratePresenter_C::choices() const {
  return {{2, tr("600 bps")},   {3, tr("1200 bps")},  {4, tr("2400 bps")},  {5, tr("4800 bps")},   {6, tr("9600 bps")},
          {7, tr("19200 bps")}, {8, tr("38400 bps")}, {9, tr("57600 bps")}, {10, tr("115200 bps")}};
}
bool SCR_ServiceBaudratePresenter_C::read(const Snapshot& snapshot, int& value) const {
  return BaudrateField::Read(snapshot, m_servicesType, value);
}
bool SCR_ServiceBaudratePresenter_C::write(Snapshot& snapshot, int value) const {
  return BaudrateField::Write(snapshot, m_servicesType, value);
}

SCR_ServiceBitParityPresenter_C::SCR_ServiceBitParityPresenter_C(int page) : SCR_ServiceParameterListBase_C(page) {}
QString SCR_ServiceBitParityPresenter_C::title() const { return tr("Bits and parity"); }
std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceBitParityPresenter_C::choices() const {
  return {{3, tr("8/No")}, {2, tr("7/No")}, {0, tr("7/Even")}, {1, tr("7/Odd")}};
}
bool SCR_ServiceBitParityPresenter_C::read(const Snapshot& snapshot, int& value) const {
  return BitsParityField::Read(snapshot, m_servicesType, value);
}
bool SCR_ServiceBitParityPresenter_C::write(Snapshot& snapshot, int value) const {
  return BitsParityField::Write(snapshot, m_servicesType, value);
}

SCR_ServiceDataflowPresenter_C::SCR_ServiceDataflowPresenter_C(int page) : SCR_ServiceParameterListBase_C(page) {}
QString SCR_ServiceDataflowPresenter_C::title() const { return tr("Data flow"); }
std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceDataflowPresenter_C::choices() const {
  return {{1, tr("Xon/Xoff")}, {2, tr("RTS/CTS")}, {0, tr("None")}};
}
bool SCR_ServiceDataflowPresenter_C::read(const Snapshot& snapshot, int& value) const {
  return DataflowField::Read(snapshot, m_servicesType, value);
}
bool SCR_ServiceDataflowPresenter_C::write(Snapshot& snapshot, int value) const {
  return DataflowField::Write(snapshot, m_servicesType, value);
}

SCR_ServiceStopbitPresenter_C::SCR_ServiceStopbitPresenter_C(int page) : SCR_ServiceParameterListBase_C(page) {}
QString SCR_ServiceStopbitPresenter_C::title() const { return tr("Stop bit"); }
std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceStopbitPresenter_C::choices() const {
  return {{0, tr("1 bit")}, {1, tr("2 bit")}};
}
bool SCR_ServiceStopbitPresenter_C::read(const Snapshot& snapshot, int& value) const {
  return StopBitField::Read(snapshot, m_servicesType, value);
}
bool SCR_ServiceStopbitPresenter_C::write(Snapshot& snapshot, int value) const {
  return StopBitField::Write(snapshot, m_servicesType, value);
}

SCR_ServiceLineEndPresenter_C::SCR_ServiceLineEndPresenter_C(int page) : SCR_ServiceParameterListBase_C(page) {}
QString SCR_ServiceLineEndPresenter_C::title() const { return tr("Line end"); }
std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceLineEndPresenter_C::choices() const {
  std::vector<Choice> all{{0, QStringLiteral("<CR><LF>")}, {1, QStringLiteral("<CR>")}, {2, QStringLiteral("<LF>")}};
  if (m_servicesType != VS::kTrovanelle) all.emplace_back(3, QStringLiteral("<TAB>"));
  return all;
}
bool SCR_ServiceLineEndPresenter_C::read(const Snapshot& snapshot, int& value) const {
  return LineEndField::Read(snapshot, m_servicesType, value);
}
bool SCR_ServiceLineEndPresenter_C::write(Snapshot& snapshot, int value) const {
  return LineEndField::Write(snapshot, m_servicesType, value);
}

SCR_ServiceCharacterSetPresenter_C::SCR_ServiceCharacterSetPresenter_C(int page)
    : SCR_ServiceParameterListBase_C(page) {}
QString SCR_ServiceCharacterSetPresenter_C::title() const { return tr("Character set"); }
std::vector<SCR_ServiceParameterListBase_C::Choice> SCR_ServiceCharacterSetPresenter_C::choices() const {
  return {{0, QStringLiteral("UTF-8")}, {1, QStringLiteral("ANSI/WIN")}};
}
bool SCR_ServiceCharacterSetPresenter_C::read(const Snapshot& snapshot, int& value) const {
  return CharacterSetField::Read(snapshot, m_servicesType, value);
}
bool SCR_ServiceCharacterSetPresenter_C::write(Snapshot& snapshot, int value) const {
  return CharacterSetField::Write(snapshot, m_servicesType, value);
}

// ================================================================ 213, the port

SCR_ServicePortPresenter_C::SCR_ServicePortPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page, 2, SettingsType_E_VoshService), m_text(tr("default")) {
  setLowestLevel(false);
}

SCR_ServicePortPresenter_C::~SCR_ServicePortPresenter_C() = default;

void SCR_ServicePortPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  Keys()->set_NumberKeyboardActionBarBottomType(0);
}

void SCR_ServicePortPresenter_C::setupScreen() {
  auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  m_servicesType = ServicesType();
  if (m_servicesType == VS::kCommandService) {
    m_port = snapshot->getQZKVELPort();
  } else if (m_servicesType == VS::kTrovanelle) {
    m_port = snapshot->getQTVPort();
  } else if (m_servicesType == VS::kVosh) {
    m_port = snapshot->getVoshPort();
  }
  m_text = QString::number(m_port);
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  keys->set_numberKeyBoardInputValidationStatus(!m_text.isEmpty());
  keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? kPortHint : QString());
  if (!m_validator)
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(QStringLiteral("1024"), QStringLiteral("65535"), m_text, 0,
                                                         NumKeyBoardRangeType_E_Asymmetric);
  SCR_SettingBasePresenter_C::setupScreen();
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardInputButtonValue(QString());
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid());
  keys->setupScreen();
}

void SCR_ServicePortPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Port"));
}

void SCR_ServicePortPresenter_C::setTitleBar() {
  const char* icon = "";
  if (m_servicesType == VS::kCommandService) {
    icon = kCommandIcon;
  } else if (m_servicesType == VS::kTrovanelle) {
    icon = kTrovanelleIcon;
  } else if (m_servicesType == VS::kVosh) {
    icon = kVoshIcon;
  } else if (m_servicesType != VS::kDropToCursor) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_serviceType error %d", m_servicesType);
  }
  const QString top = GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(icon));
  const QString bottom = GUI_ScreenManager_C::getIconImagePath(QString());
  auto* data = Data();
  data->set_titleBarTopIcon(top);
  data->set_titleBarTopBottomIcon(bottom);
  Keys()->set_NumberKeyboardTitleBarTopIcon(top);
  Keys()->set_NumberKeyboardTitleBarTopBottomIcon(bottom);
}

void SCR_ServicePortPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BackButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  keys->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
  keys->set_NumberKeyboardSaveButtonActive(true);
}

void SCR_ServicePortPresenter_C::showSaveMenu() {
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_BlueButton);
  keys->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_BlueConfirm);
}

void SCR_ServicePortPresenter_C::portTextChanged() {
  Keys()->set_numberKeyBoardInputHeadValue(m_text);
  if (m_text.isEmpty()) return;
  bool parsed = false;
  const unsigned value = m_text.toUInt(&parsed, 10);
  if (parsed && value <= kHighestPort) {
    m_port = static_cast<unsigned short>(value);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Invalid repetitions times value.");
  }
}

void SCR_ServicePortPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) return;
  QString shown;
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, kPortHint);
    return;
  }
  m_text = shown;
  portTextChanged();
  Keys()->set_numberKeyBoardInputSubValue(QString());
  Keys()->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_ServicePortPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  auto* keys = Keys();
  if (key == QML_InputBarKey_E_Del) {
    QString shown;
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_text = m_validator->getCurrentValue();
    portTextChanged();
    keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? kPortHint : QString());
    valueChanged();
  } else if (key == QML_InputBarKey_E_FastDel) {
    m_validator->DelAllCharacters();
    m_text.clear();
    portTextChanged();
    valueChanged();
    keys->set_numberKeyBoardInputSubValue(kPortHint);
  }
}

bool SCR_ServicePortPresenter_C::checkCurrentValueValid() {
  if (m_text.isEmpty()) return false;
  bool parsed = false;
  const unsigned value = m_text.toUInt(&parsed, 10);
  // The text, not the last port parsed: "80" left after a delete is not 8080.
  return parsed && Utilities::UTL_CompGE(static_cast<double>(value), static_cast<double>(kLowestPort)) &&
         Utilities::UTL_CompLE(static_cast<double>(value), static_cast<double>(kHighestPort));
}

void SCR_ServicePortPresenter_C::saveInSnapshot() {
  auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  bool parsed = false;
  const unsigned value = m_text.toUInt(&parsed, 10);
  const auto port = static_cast<unsigned short>(parsed && value <= kHighestPort ? value : 0);
  if (m_servicesType == VS::kCommandService) {
    snapshot->setQZKVELPort(port);
  } else if (m_servicesType == VS::kTrovanelle) {
    snapshot->setQTVPort(port);
  } else if (m_servicesType == VS::kVosh) {
    snapshot->setVoshPort(port);
  }
}

void SCR_ServicePortPresenter_C::confirm() {
  // The save button alone keeps a bad port out only on the screen.
  if (!checkCurrentValueValid()) {
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    Keys()->setNumberInputBlinking(true, kPortHint);
    return;
  }
  const auto port = static_cast<unsigned short>(m_text.toUInt());
  if (m_settingAccess == nullptr || !m_settingAccess->servicePortIsAvailable(As<VS::Item>(m_servicesType), port)) {
    SCR_MessagePresenter_C::Instance()->showPortInUseMessageScreen(m_text);
    return;
  }
  (void)SCR_SnapshotManager_C::Instance()->saveCurrentParameterData();  // level 2 into 1 cannot fail
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_ServicePortPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    confirm();
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

}  // namespace HMI
