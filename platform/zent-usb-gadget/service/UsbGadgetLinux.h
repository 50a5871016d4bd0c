#pragma once

#include "IUsbGadget.h"

struct usbg_gadget;

namespace qz::zent::usb_gadget::services {

// IUsbGadget over libusbgx. Holds one gadget handle, empty until a gadget is created
// or looked up; the handle belongs to the library state it came from.
class UsbGadgetLinux final : public IUsbGadget {
 public:
  UsbGadgetLinux() = default;
  explicit UsbGadgetLinux(usbg_gadget* gadget) : m_gadget(gadget) {}

  int Init(const std::string& configfsPath, StateHandle& state) override;
  int AddConfigFunction(ConfigHandle config, const std::string& name, FunctionHandle function) override;
  int CreateGadget(StateHandle state, const std::string& name, const GadgetAttrs& attrs,
                   const GadgetStrings& strings) override;
  int CreateConfig(int id, ConfigHandle& config) override;
  int CreateFunction(FunctionType type, const std::string& instance, const HidAttrs* hid,
                     FunctionHandle& function) override;
  int DisableGadget() override;
  int EnableGadget(UdcHandle udc) override;
  int GetGadgetAttrs(GadgetAttrs& attrs) override;
  std::shared_ptr<IUsbGadget> GetFirstGadget(StateHandle state) override;
  std::shared_ptr<IUsbGadget> GetNextGadget() override;
  std::string GetGadgetName() override;
  UdcHandle GetGadgetUdc() override;
  UdcHandle GetFirstUdc(StateHandle state) override;
  UdcHandle GetNextUdc(UdcHandle udc) override;
  std::string GetUdcName(UdcHandle udc) override;
  int RmGadget(bool recursive) override;
  void Cleanup(StateHandle state) override;
  bool HasGadget() const override { return m_gadget != nullptr; }

  static std::shared_ptr<IUsbGadget> Create();

 private:
  usbg_gadget* m_gadget{nullptr};
};

}  // namespace qz::zent::usb_gadget::services
