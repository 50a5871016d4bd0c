#pragma once
// An in-memory model of the kernel's USB gadget configfs for tests: gadgets with their
// attributes and strings, functions, configurations with their links, the UDCs and
// the bindings, with a failure switch per library operation. ModelUsbGadget puts it
// behind the service's IUsbGadget, as UsbGadgetLinux puts libusbgx.
//
// The service may call it from its event-loop thread while the test reads it: one
// mutex guards everything.

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "IUsbGadget.h"

namespace TestSupport {

namespace ug = qz::zent::usb_gadget::services;

class ConfigfsModel : public std::enable_shared_from_this<ConfigfsModel> {
 public:
  enum class Op {
    Init,
    AddConfigFunction,
    CreateGadget,
    CreateConfig,
    CreateFunction,
    DisableGadget,
    EnableGadget,
    RmGadget,
  };

  struct Function {
    ug::FunctionType type{ug::FunctionType::Acm};
    std::string instance;
    ug::HidAttrs hid;
  };
  struct Config {
    int id{0};
    // link name -> "acm.usb0" / "hid.usb1"
    std::map<std::string, std::string> links;
  };
  struct Gadget {
    std::string name;
    ug::GadgetAttrs attrs;
    ug::GadgetStrings strings;
    std::map<std::string, Function> functions;  // keyed "acm.usb0", "hid.usb1"
    std::map<int, Config> configs;
    std::string udc;  // empty: unbound
  };

  // A copy of what configfs holds, for the test to look at.
  struct Snapshot {
    std::vector<Gadget> gadgets;
    const Gadget* find(const std::string& name) const;
  };

  explicit ConfigfsModel(std::vector<std::string> udcs = {"ci_hdrc.0"});

  std::shared_ptr<ug::IUsbGadget> makeLibrary();
  ug::UsbGadgetFactory factory();

  void setMounted(bool mounted);
  void fail(Op op, bool failing = true);
  Snapshot snapshot() const;
  // Every library operation called so far, in order (its name).
  std::vector<std::string> calls() const;
  std::string lastInitPath() const;

  // Called with the gadget after a binding and before an unbinding or removal of a bound gadget.
  std::function<void(const Gadget&)> onBind;
  std::function<void(const Gadget&)> onUnbind;

 private:
  friend class ModelUsbGadget;

  bool failing(Op op) const { return m_failing.count(op) != 0; }
  void record(const char* name) { m_calls.emplace_back(name); }

  mutable std::recursive_mutex m_mutex;
  bool m_mounted{true};
  std::set<Op> m_failing;
  std::list<std::string> m_udcs;
  std::list<std::unique_ptr<Gadget>> m_gadgets;
  std::vector<std::string> m_calls;
  std::string m_lastInitPath;
};

}  // namespace TestSupport
