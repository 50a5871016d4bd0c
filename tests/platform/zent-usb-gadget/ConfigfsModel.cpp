/*
 * Carries out the gadget operations on in-memory structures that all library handles share. Each
 * operation locks the model, records its name, looks at the failure switch where it has one, and
 * then changes or reads the data, with 0 or a negative errno as the usual result. The opaque
 * handles given to callers are plain addresses of elements in the model's lists and maps, which
 * stay put while other elements are added. A gadget is created, filled with functions and
 * configurations and bound to a UDC, and it must be unbound again before it can be removed.
 */
#include "ConfigfsModel.h"

#include <algorithm>
#include <cerrno>

namespace TestSupport {
namespace {
// Shared by switched-on failures and by calls on a handle without a gadget. Conflicts such as
// duplicates have their own codes.
constexpr int kError = -EINVAL;

// Builds both the key of the function map and the target of a link, so the two can be compared:
// Acm with "usb0" gives "acm.usb0". Any type other than Hid gets the "acm." prefix.
std::string functionKey(ug::FunctionType type, const std::string& instance) {
  return (type == ug::FunctionType::Hid ? "hid." : "acm.") + instance;
}
}  // namespace

// One gadget handle over the shared model.
class ModelUsbGadget final : public ug::IUsbGadget {
 public:
  ModelUsbGadget(std::shared_ptr<ConfigfsModel> model, ConfigfsModel::Gadget* gadget)
      : m_model(std::move(model)), m_gadget(gadget) {}

  int Init(const std::string& path, ug::StateHandle& state) override {
    auto lock = guard("Init");
    // Stored before the checks, so the path of a failed attempt can be seen too.
    m_model->m_lastInitPath = path;
    if (!m_model->m_mounted || m_model->failing(ConfigfsModel::Op::Init)) return kError;
    state = reinterpret_cast<ug::StateHandle>(m_model.get());
    return 0;
  }
  // Both handles must come from CreateConfig and CreateFunction, as they are cast back without a
  // check. The link stores the function's key and not its address, so it still reads correctly in
  // a snapshot.
  int AddConfigFunction(ug::ConfigHandle config, const std::string& name, ug::FunctionHandle function) override {
    auto lock = guard("AddConfigFunction");
    if (m_model->failing(ConfigfsModel::Op::AddConfigFunction) || m_gadget == nullptr) return kError;
    auto* c = reinterpret_cast<ConfigfsModel::Config*>(config);
    auto* f = reinterpret_cast<ConfigfsModel::Function*>(function);
    if (c->links.count(name) != 0) return -EEXIST;
    c->links[name] = functionKey(f->type, f->instance);
    return 0;
  }
  int CreateGadget(ug::StateHandle, const std::string& name, const ug::GadgetAttrs& attrs,
                   const ug::GadgetStrings& strings) override {
    auto lock = guard("CreateGadget");
    if (m_model->failing(ConfigfsModel::Op::CreateGadget)) return kError;
    for (const auto& g : m_model->m_gadgets) {
      if (g->name == name) return -EEXIST;
    }
    auto gadget = std::make_unique<ConfigfsModel::Gadget>();
    gadget->name = name;
    gadget->attrs = attrs;
    gadget->strings = strings;
    // The address stays valid after the move below, because moving a unique_ptr does not move the
    // gadget. From here on this handle refers to the new gadget.
    m_gadget = gadget.get();
    m_model->m_gadgets.push_back(std::move(gadget));
    return 0;
  }
  int CreateConfig(int id, ug::ConfigHandle& config) override {
    auto lock = guard("CreateConfig");
    if (m_model->failing(ConfigfsModel::Op::CreateConfig) || m_gadget == nullptr) return kError;
    if (m_gadget->configs.count(id) != 0) return -EEXIST;
    // Indexing creates the entry, which is why the duplicate check comes first.
    auto& c = m_gadget->configs[id];
    c.id = id;
    config = reinterpret_cast<ug::ConfigHandle>(&c);
    return 0;
  }
  int CreateFunction(ug::FunctionType type, const std::string& instance, const ug::HidAttrs* hid,
                     ug::FunctionHandle& function) override {
    auto lock = guard("CreateFunction");
    if (m_model->failing(ConfigfsModel::Op::CreateFunction) || m_gadget == nullptr) return kError;
    const std::string key = functionKey(type, instance);
    if (m_gadget->functions.count(key) != 0) return -EEXIST;
    auto& f = m_gadget->functions[key];
    f.type = type;
    f.instance = instance;
    if (hid != nullptr) f.hid = *hid;
    function = reinterpret_cast<ug::FunctionHandle>(&f);
    return 0;
  }
  int DisableGadget() override {
    auto lock = guard("DisableGadget");
    if (m_model->failing(ConfigfsModel::Op::DisableGadget) || m_gadget == nullptr) return kError;
    // Runs before the name is cleared, so the callback still sees which UDC was bound. A gadget
    // that is not bound gives no callback and still returns 0.
    if (!m_gadget->udc.empty() && m_model->onUnbind) m_model->onUnbind(*m_gadget);
    m_gadget->udc.clear();
    return 0;
  }
  int EnableGadget(ug::UdcHandle udc) override {
    auto lock = guard("EnableGadget");
    if (m_model->failing(ConfigfsModel::Op::EnableGadget) || m_gadget == nullptr) return kError;
    const std::string name = *reinterpret_cast<std::string*>(udc);
    // A UDC serves one gadget at a time. The search includes this handle's own gadget, so enabling
    // it twice on the same UDC gives -EBUSY too.
    for (const auto& g : m_model->m_gadgets) {
      if (g->udc == name) return -EBUSY;
    }
    m_gadget->udc = name;
    if (m_model->onBind) m_model->onBind(*m_gadget);
    return 0;
  }
  int GetGadgetAttrs(ug::GadgetAttrs& attrs) override {
    auto lock = guard("GetGadgetAttrs");
    if (m_gadget == nullptr) return kError;
    attrs = m_gadget->attrs;
    return 0;
  }
  std::shared_ptr<ug::IUsbGadget> GetFirstGadget(ug::StateHandle) override {
    auto lock = guard("GetFirstGadget");
    if (m_model->m_gadgets.empty()) return nullptr;
    return std::make_shared<ModelUsbGadget>(m_model, m_model->m_gadgets.front().get());
  }
  std::shared_ptr<ug::IUsbGadget> GetNextGadget() override {
    auto lock = guard("GetNextGadget");
    auto& list = m_model->m_gadgets;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& g) { return g.get() == m_gadget; });
    // Null after the last gadget, and also when this handle has no gadget or its gadget is no
    // longer in the list.
    if (it == list.end() || ++it == list.end()) return nullptr;
    return std::make_shared<ModelUsbGadget>(m_model, it->get());
  }
  std::string GetGadgetName() override {
    auto lock = guard("GetGadgetName");
    return m_gadget == nullptr ? std::string() : m_gadget->name;
  }
  ug::UdcHandle GetGadgetUdc() override {
    auto lock = guard("GetGadgetUdc");
    if (m_gadget == nullptr || m_gadget->udc.empty()) return nullptr;
    // Returns the address of the list entry and not of the gadget's own copy of the name, so the
    // handle equals the one from GetFirstUdc and works with GetNextUdc.
    for (auto& u : m_model->m_udcs) {
      if (u == m_gadget->udc) return reinterpret_cast<ug::UdcHandle>(&u);
    }
    return nullptr;
  }
  ug::UdcHandle GetFirstUdc(ug::StateHandle) override {
    auto lock = guard("GetFirstUdc");
    return m_model->m_udcs.empty() ? nullptr : reinterpret_cast<ug::UdcHandle>(&m_model->m_udcs.front());
  }
  ug::UdcHandle GetNextUdc(ug::UdcHandle udc) override {
    auto lock = guard("GetNextUdc");
    auto& list = m_model->m_udcs;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::string& u) { return &u == reinterpret_cast<std::string*>(udc); });
    if (it == list.end() || ++it == list.end()) return nullptr;
    return reinterpret_cast<ug::UdcHandle>(&*it);
  }
  std::string GetUdcName(ug::UdcHandle udc) override {
    auto lock = guard("GetUdcName");
    return *reinterpret_cast<std::string*>(udc);
  }
  int RmGadget(bool recursive) override {
    auto lock = guard("RmGadget");
    if (m_model->failing(ConfigfsModel::Op::RmGadget) || m_gadget == nullptr) return kError;
    // A filled gadget needs the recursive form. A bound one is refused even then, so DisableGadget
    // has to come first.
    if (!recursive && (!m_gadget->functions.empty() || !m_gadget->configs.empty())) return -ENOTEMPTY;
    if (!m_gadget->udc.empty()) return -EBUSY;
    m_model->m_gadgets.remove_if([&](const auto& g) { return g.get() == m_gadget; });
    m_gadget = nullptr;
    return 0;
  }
  // Drops just this handle's pointer. The gadgets stay in the model, and a later handle finds them
  // through GetFirstGadget.
  void Cleanup(ug::StateHandle) override {
    auto lock = guard("Cleanup");
    m_gadget = nullptr;
  }
  // Takes no lock and records nothing, so it does not show up in calls().
  bool HasGadget() const override { return m_gadget != nullptr; }

 private:
  // Recording under the lock keeps calls() in the order the operations ran, including those that
  // then fail. The caller keeps the returned lock until it leaves its scope.
  std::unique_lock<std::recursive_mutex> guard(const char* name) {
    std::unique_lock<std::recursive_mutex> lock(m_model->m_mutex);
    m_model->record(name);
    return lock;
  }

  // Shared ownership keeps the model alive as long as a handle exists, while the gadget pointer
  // below owns nothing.
  std::shared_ptr<ConfigfsModel> m_model;
  ConfigfsModel::Gadget* m_gadget;
};

// The result points into this snapshot and must not outlive it.
const ConfigfsModel::Gadget* ConfigfsModel::Snapshot::find(const std::string& name) const {
  for (const auto& g : gadgets) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

// Copied into a list because the addresses of its entries serve as UDC handles.
ConfigfsModel::ConfigfsModel(std::vector<std::string> udcs) : m_udcs(udcs.begin(), udcs.end()) {}

// The model must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<ug::IUsbGadget> ConfigfsModel::makeLibrary() {
  return std::make_shared<ModelUsbGadget>(shared_from_this(), nullptr);
}

// The weak pointer lets a service store the factory without keeping the model alive. The model
// must still exist whenever the factory is called.
ug::UsbGadgetFactory ConfigfsModel::factory() {
  std::weak_ptr<ConfigfsModel> weak = weak_from_this();
  return [weak]() -> std::shared_ptr<ug::IUsbGadget> { return weak.lock()->makeLibrary(); };
}

void ConfigfsModel::setMounted(bool mounted) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_mounted = mounted;
}

// A switch stays on until it is turned off and applies to all handles, not just to the next call.
void ConfigfsModel::fail(Op op, bool on) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (on) {
    m_failing.insert(op);
  } else {
    m_failing.erase(op);
  }
}

// Copies the gadgets by value, so later operations do not alter what a test is looking at.
ConfigfsModel::Snapshot ConfigfsModel::snapshot() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  Snapshot s;
  for (const auto& g : m_gadgets) s.gadgets.push_back(*g);
  return s;
}

std::vector<std::string> ConfigfsModel::calls() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_calls;
}

std::string ConfigfsModel::lastInitPath() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_lastInitPath;
}

}  // namespace TestSupport
