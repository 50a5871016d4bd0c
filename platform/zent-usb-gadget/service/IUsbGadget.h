#pragma once
// The gadget library as the composer uses it: one object per gadget handle, one
// operation per library function. UsbGadgetLinux calls libusbgx on configfs; tests put
// an in-memory model of configfs behind the same interface.
//
// The handles are opaque: each implementation hands out and takes back its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qz::zent::usb_gadget::services {

struct StateTag;
struct ConfigTag;
struct FunctionTag;
struct UdcTag;
using StateHandle = StateTag*;
using ConfigHandle = ConfigTag*;
using FunctionHandle = FunctionTag*;
using UdcHandle = UdcTag*;

struct GadgetAttrs {
  uint16_t bcdUSB{0};
  uint8_t bDeviceClass{0};
  uint8_t bDeviceSubClass{0};
  uint8_t bDeviceProtocol{0};
  uint8_t bMaxPacketSize0{0};
  uint16_t idVendor{0};
  uint16_t idProduct{0};
  uint16_t bcdDevice{0};
};

struct GadgetStrings {
  std::string manufacturer;
  std::string product;
  std::string serial;
};

enum class FunctionType { Acm, Hid };

struct HidAttrs {
  unsigned protocol{0};
  unsigned subclass{0};
  unsigned reportLength{0};
  std::vector<uint8_t> reportDescriptor;
};

// Results are the library's: 0 for success, a negative error code otherwise.
class IUsbGadget {
 public:
  virtual ~IUsbGadget() = default;

  virtual int Init(const std::string& configfsPath, StateHandle& state) = 0;
  virtual int AddConfigFunction(ConfigHandle config, const std::string& name, FunctionHandle function) = 0;
  virtual int CreateGadget(StateHandle state, const std::string& name, const GadgetAttrs& attrs,
                           const GadgetStrings& strings) = 0;
  virtual int CreateConfig(int id, ConfigHandle& config) = 0;
  // hid is read for FunctionType::Hid only.
  virtual int CreateFunction(FunctionType type, const std::string& instance, const HidAttrs* hid,
                             FunctionHandle& function) = 0;
  virtual int DisableGadget() = 0;
  virtual int EnableGadget(UdcHandle udc) = 0;
  virtual int GetGadgetAttrs(GadgetAttrs& attrs) = 0;
  virtual std::shared_ptr<IUsbGadget> GetFirstGadget(StateHandle state) = 0;
  virtual std::shared_ptr<IUsbGadget> GetNextGadget() = 0;
  virtual std::string GetGadgetName() = 0;
  virtual UdcHandle GetGadgetUdc() = 0;
  virtual UdcHandle GetFirstUdc(StateHandle state) = 0;
  virtual UdcHandle GetNextUdc(UdcHandle udc) = 0;
  virtual std::string GetUdcName(UdcHandle udc) = 0;
  // recursive: remove configurations and functions with it.
  virtual int RmGadget(bool recursive) = 0;
  virtual void Cleanup(StateHandle state) = 0;
  virtual bool HasGadget() const = 0;
};

// Makes the fresh library object each call of the service starts with.
using UsbGadgetFactory = std::function<std::shared_ptr<IUsbGadget>()>;

}  // namespace qz::zent::usb_gadget::services
