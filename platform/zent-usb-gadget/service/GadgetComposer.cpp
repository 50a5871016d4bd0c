#include "GadgetComposer.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "system/SYS_Path.h"
#include "zent-usb-gadget/Exception.h"

namespace qz::zent::usb_gadget::services {
namespace {

// Keyboard: modifier byte, reserved byte, five LED bits, six key codes 0 to 101.
const std::vector<uint8_t> kKeyboardReportDescriptor = {
    0x05, 0x01, 0x09, 0x06, 0xa1, 0x01, 0x05, 0x07, 0x19, 0xe0, 0x29, 0xe7, 0x15, 0x00, 0x25, 0x01,
    0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x03, 0x95, 0x05, 0x75, 0x01,
    0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03, 0x91, 0x03, 0x95, 0x06,
    0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xc0};

constexpr int kSuccess = 0;

}  // namespace

GadgetComposer::GadgetComposer(std::string gadgetName, std::shared_ptr<IUsbGadget> usbGadget)
    : m_gadgetName(std::move(gadgetName)), m_usbGadget(std::move(usbGadget)) {}

GadgetComposer::~GadgetComposer() {
  if (m_usbGadget->HasGadget() && !m_activated) {
    // No half-built gadget stays behind.
    try {
      Remove();
    } catch (const Exception&) {
    }
  }
  if (m_state) m_usbGadget->Cleanup(*m_state);
}

StateHandle GadgetComposer::State() {
  if (!m_state) {
    StateHandle state = nullptr;
    if (m_usbGadget->Init(Utilities::root_path(kConfigfsPath), state) != kSuccess || state == nullptr) {
      throw OperationFailedException(
          "Unable to initialize gadget. To verify kernel configuration, see Zent documentation.");
    }
    m_state = state;
  }
  return *m_state;
}

void GadgetComposer::CreateGadget(const Settings& settings) {
  StateHandle state = State();
  std::printf("CreateGadget\nname: %s\nsettings: \nmanufacturer: %s\nproduct-name: %s\nserial number: %s\n",
              m_gadgetName.c_str(), settings.vendorName.c_str(), settings.productName.c_str(),
              settings.serialNumber.c_str());
  std::fflush(stdout);
  GadgetAttrs attrs;
  attrs.bcdUSB = 0x0200;
  attrs.bMaxPacketSize0 = 64;
  attrs.idVendor = settings.vendorId;
  attrs.idProduct = settings.productId;
  attrs.bcdDevice = 0x0001;
  const GadgetStrings strings{settings.vendorName, settings.productName, settings.serialNumber};
  if (m_usbGadget->CreateGadget(state, m_gadgetName, attrs, strings) != kSuccess) {
    throw OperationFailedException("Unable to create gadget");
  }
}

void GadgetComposer::AddCdc() {
  if (m_acm != nullptr) throw OperationFailedException("CDC component is already set");
  FunctionHandle function = nullptr;
  if (m_usbGadget->CreateFunction(FunctionType::Acm, "usb0", nullptr, function) != kSuccess) {
    throw OperationFailedException("Unable to create ACM function");
  }
  m_acm = function;
}

void GadgetComposer::AddHid() {
  if (m_hid != nullptr) throw OperationFailedException("HID component is already set");
  HidAttrs hid;
  hid.protocol = 1;
  hid.subclass = 0;
  hid.reportLength = 8;
  hid.reportDescriptor = kKeyboardReportDescriptor;
  FunctionHandle function = nullptr;
  if (m_usbGadget->CreateFunction(FunctionType::Hid, "usb1", &hid, function) != kSuccess) {
    throw OperationFailedException("Unable to create HID function");
  }
  m_hid = function;
}

void GadgetComposer::Activate() {
  if (m_activated) throw OperationFailedException("Configuration already activated");
  ConfigHandle config = nullptr;
  if (m_usbGadget->CreateConfig(1, config) != kSuccess)
    throw OperationFailedException("Unable to create configuration");
  if (m_acm != nullptr && m_usbGadget->AddConfigFunction(config, "acm.GS0", m_acm) != kSuccess) {
    throw OperationFailedException("Unable to add ACM configuration");
  }
  if (m_hid != nullptr && m_usbGadget->AddConfigFunction(config, "hid.hid0", m_hid) != kSuccess) {
    throw OperationFailedException("Unable to add HID configuration");
  }
  bool bound = false;
  for (UdcHandle udc = m_usbGadget->GetFirstUdc(State()); udc != nullptr; udc = m_usbGadget->GetNextUdc(udc)) {
    if (m_usbGadget->GetUdcName(udc) == m_gadgetName && m_usbGadget->EnableGadget(udc) == kSuccess) bound = true;
  }
  if (!bound) throw OperationFailedException("Unable to activate configuration");
  m_activated = true;
}

void GadgetComposer::Remove() {
  std::shared_ptr<IUsbGadget> gadget = m_usbGadget->GetFirstGadget(State());
  if (!gadget) throw NoGadgetFoundException();
  for (; gadget; gadget = gadget->GetNextGadget()) {
    if (gadget->GetGadgetName() != m_gadgetName) continue;
    if (gadget->GetGadgetUdc() != nullptr && gadget->DisableGadget() != kSuccess) {
      throw OperationFailedException("Unable to disable gadget");
    }
    if (gadget->RmGadget(true) != kSuccess) throw OperationFailedException("Unable to remove gadget");
    m_acm = nullptr;
    m_hid = nullptr;
    m_activated = false;
    return;
  }
  throw NoGadgetFoundException();
}

}  // namespace qz::zent::usb_gadget::services
