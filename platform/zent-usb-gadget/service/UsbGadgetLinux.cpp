#include "UsbGadgetLinux.h"

#include <usbg/function/hid.h>
#include <usbg/usbg.h>

#include <cerrno>

namespace qz::zent::usb_gadget::services {
namespace {
usbg_state* state_of(StateHandle s) { return reinterpret_cast<usbg_state*>(s); }
usbg_config* config_of(ConfigHandle c) { return reinterpret_cast<usbg_config*>(c); }
usbg_function* function_of(FunctionHandle f) { return reinterpret_cast<usbg_function*>(f); }
usbg_udc* udc_of(UdcHandle u) { return reinterpret_cast<usbg_udc*>(u); }
}  // namespace

std::shared_ptr<IUsbGadget> UsbGadgetLinux::Create() { return std::make_shared<UsbGadgetLinux>(); }

int UsbGadgetLinux::Init(const std::string& configfsPath, StateHandle& state) {
  usbg_state* s = nullptr;
  const int result = usbg_init(configfsPath.c_str(), &s);
  state = reinterpret_cast<StateHandle>(result == USBG_SUCCESS ? s : nullptr);
  return result;
}

int UsbGadgetLinux::AddConfigFunction(ConfigHandle config, const std::string& name, FunctionHandle function) {
  return usbg_add_config_function(config_of(config), name.c_str(), function_of(function));
}

int UsbGadgetLinux::CreateGadget(StateHandle state, const std::string& name, const GadgetAttrs& attrs,
                                 const GadgetStrings& strings) {
  usbg_gadget_attrs a{};
  a.bcdUSB = attrs.bcdUSB;
  a.bDeviceClass = attrs.bDeviceClass;
  a.bDeviceSubClass = attrs.bDeviceSubClass;
  a.bDeviceProtocol = attrs.bDeviceProtocol;
  a.bMaxPacketSize0 = attrs.bMaxPacketSize0;
  a.idVendor = attrs.idVendor;
  a.idProduct = attrs.idProduct;
  a.bcdDevice = attrs.bcdDevice;
  // The library takes the strings as char* but only reads them.
  std::string manufacturer = strings.manufacturer;
  std::string product = strings.product;
  std::string serial = strings.serial;
  usbg_gadget_strs s{manufacturer.data(), product.data(), serial.data()};
  usbg_gadget* g = nullptr;
  const int result = usbg_create_gadget(state_of(state), name.c_str(), &a, &s, &g);
  if (result == USBG_SUCCESS) m_gadget = g;
  return result;
}

int UsbGadgetLinux::CreateConfig(int id, ConfigHandle& config) {
  usbg_config* c = nullptr;
  const int result = usbg_create_config(m_gadget, id, nullptr, nullptr, nullptr, &c);
  config = reinterpret_cast<ConfigHandle>(c);
  return result;
}

int UsbGadgetLinux::CreateFunction(FunctionType type, const std::string& instance, const HidAttrs* hid,
                                   FunctionHandle& function) {
  usbg_function* f = nullptr;
  int result;
  if (type == FunctionType::Hid) {
    if (hid == nullptr) return USBG_ERROR_INVALID_PARAM;
    std::vector<char> descriptor(hid->reportDescriptor.begin(), hid->reportDescriptor.end());
    usbg_f_hid_attrs a{};
    a.protocol = hid->protocol;
    a.subclass = hid->subclass;
    a.report_length = hid->reportLength;
    a.report_desc.desc = descriptor.data();
    a.report_desc.len = static_cast<unsigned>(descriptor.size());
    result = usbg_create_function(m_gadget, USBG_F_HID, instance.c_str(), &a, &f);
  } else {
    result = usbg_create_function(m_gadget, USBG_F_ACM, instance.c_str(), nullptr, &f);
  }
  function = reinterpret_cast<FunctionHandle>(f);
  return result;
}

int UsbGadgetLinux::DisableGadget() { return usbg_disable_gadget(m_gadget); }

int UsbGadgetLinux::EnableGadget(UdcHandle udc) { return usbg_enable_gadget(m_gadget, udc_of(udc)); }

int UsbGadgetLinux::GetGadgetAttrs(GadgetAttrs& attrs) {
  usbg_gadget_attrs a{};
  const int result = usbg_get_gadget_attrs(m_gadget, &a);
  attrs = GadgetAttrs{a.bcdUSB,          a.bDeviceClass, a.bDeviceSubClass, a.bDeviceProtocol,
                      a.bMaxPacketSize0, a.idVendor,     a.idProduct,       a.bcdDevice};
  return result;
}

std::shared_ptr<IUsbGadget> UsbGadgetLinux::GetFirstGadget(StateHandle state) {
  usbg_gadget* g = usbg_get_first_gadget(state_of(state));
  return g == nullptr ? nullptr : std::make_shared<UsbGadgetLinux>(g);
}

std::shared_ptr<IUsbGadget> UsbGadgetLinux::GetNextGadget() {
  usbg_gadget* g = m_gadget == nullptr ? nullptr : usbg_get_next_gadget(m_gadget);
  return g == nullptr ? nullptr : std::make_shared<UsbGadgetLinux>(g);
}

std::string UsbGadgetLinux::GetGadgetName() {
  const char* name = m_gadget == nullptr ? nullptr : usbg_get_gadget_name(m_gadget);
  return name == nullptr ? std::string() : std::string(name);
}

UdcHandle UsbGadgetLinux::GetGadgetUdc() { return reinterpret_cast<UdcHandle>(usbg_get_gadget_udc(m_gadget)); }

UdcHandle UsbGadgetLinux::GetFirstUdc(StateHandle state) {
  return reinterpret_cast<UdcHandle>(usbg_get_first_udc(state_of(state)));
}

UdcHandle UsbGadgetLinux::GetNextUdc(UdcHandle udc) {
  return reinterpret_cast<UdcHandle>(usbg_get_next_udc(udc_of(udc)));
}

std::string UsbGadgetLinux::GetUdcName(UdcHandle udc) {
  const char* name = usbg_get_udc_name(udc_of(udc));
  return name == nullptr ? std::string() : std::string(name);
}

int UsbGadgetLinux::RmGadget(bool recursive) {
  const int result = usbg_rm_gadget(m_gadget, recursive ? USBG_RM_RECURSE : 0);
  if (result == USBG_SUCCESS) m_gadget = nullptr;
  return result;
}

void UsbGadgetLinux::Cleanup(StateHandle state) {
  usbg_cleanup(state_of(state));
  m_gadget = nullptr;
}

}  // namespace qz::zent::usb_gadget::services
