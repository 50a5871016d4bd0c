#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <stdexcept>

#include "rauc-installer-proxy.h"
#include "zent-firmware-update/FirmwareUpdate.h"

namespace qz::zent::firmware_update {
namespace {

constexpr const char* kInstaller = "de.pengutronix.rauc.Installer";
// An installation may take minutes before RAUC answers.
constexpr std::chrono::seconds kInstallTimeout{420};

using SlotList = std::vector<sdbus::Struct<std::string, std::map<std::string, sdbus::Variant>>>;

// The text under key; a missing key is "map::at", as std::map::at reports it.
std::string textAt(const std::map<std::string, sdbus::Variant>& map, const std::string& key) {
  const auto found = map.find(key);
  if (found == map.end()) throw FirmwareUpdateException("map::at");
  return found->second.get<std::string>();
}

template <class Call>
auto onDbus(Call&& call) -> decltype(call()) {
  try {
    return call();
  } catch (const sdbus::Error& error) {
    throw FirmwareUpdateException(error.what());
  }
}

}  // namespace

class RaucClientSdBus::Implementation final
    : public sdbus::ProxyInterfaces<de::pengutronix::rauc::Installer_proxy, sdbus::Properties_proxy> {
 public:
  explicit Implementation(RaucClientSdBus& owner) : ProxyInterfaces("de.pengutronix.rauc", "/"), m_owner(owner) {
    registerProxy();
  }
  ~Implementation() { unregisterProxy(); }

  void installWithTimeout(const std::string& path) {
    getProxy().callMethod("Install").onInterface(kInstaller).withTimeout(kInstallTimeout).withArguments(path);
  }

 private:
  void onCompleted(const int32_t& result) override { m_owner.NotifyComplete(result); }
  void onPropertiesChanged(const std::string&, const std::map<std::string, sdbus::Variant>& changed,
                           const std::vector<std::string>&) override {
    const auto progress = changed.find("Progress");
    if (progress == changed.end()) return;
    try {
      const auto value = progress->second.get<sdbus::Struct<int32_t, std::string, int32_t>>();
      m_owner.NotifyProgressChanged(std::get<0>(value), std::get<1>(value));
    } catch (const sdbus::Error&) {
      // A Progress of another shape carries nothing to report.
    }
  }

  RaucClientSdBus& m_owner;
};

RaucClientSdBus::RaucClientSdBus() : m_implementation(std::make_unique<Implementation>(*this)) {}

// The proxy goes first, so no signal arrives while the handler set is released.
RaucClientSdBus::~RaucClientSdBus() { m_implementation.reset(); }

std::pair<std::string, std::string> RaucClientSdBus::GetActiveSlotStatus() {
  const SlotList slots = onDbus([&] { return m_implementation->GetSlotStatus(); });
  return onDbus([&]() -> std::pair<std::string, std::string> {
    for (const auto& slot : slots) {
      const auto& map = std::get<1>(slot);
      if (textAt(map, "state") == "booted") return {textAt(map, "boot-status"), std::get<0>(slot)};
    }
    return {"bad", ""};
  });
}

std::pair<std::string, std::string> RaucClientSdBus::GetOtherSlotStatus() {
  const SlotList slots = onDbus([&] { return m_implementation->GetSlotStatus(); });
  return onDbus([&]() -> std::pair<std::string, std::string> {
    for (const auto& slot : slots) {
      const auto& map = std::get<1>(slot);
      if (map.count("parent") != 0) continue;
      if (textAt(map, "state") == "inactive") return {textAt(map, "boot-status"), std::get<0>(slot)};
    }
    return {"bad", ""};
  });
}

std::string RaucClientSdBus::GetCompatible() {
  return onDbus([&] { return m_implementation->Get(kInstaller, "Compatible").get<std::string>(); });
}

std::map<std::string, std::string> RaucClientSdBus::InspectBundle(const std::string& path) {
  return onDbus([&] {
    const auto reply = m_implementation->InspectBundle(path, {});
    const auto update = reply.find("update");
    if (update == reply.end()) throw FirmwareUpdateException("InspectBundle fails due to invalid result");
    const auto fields = update->second.get<sdbus::Variant>().get<std::map<std::string, sdbus::Variant>>();
    std::map<std::string, std::string> info;
    for (const auto& [key, value] : fields)
      info[key] = value.containsValueOfType<std::string>() ? value.get<std::string>() : std::string();
    return info;
  });
}

void RaucClientSdBus::Install(const std::string& path) {
  onDbus([&] { m_implementation->installWithTimeout(path); });
}

std::pair<std::string, std::string> RaucClientSdBus::Mark(const std::string& state, const std::string& slot) {
  const auto reply = onDbus([&] { return m_implementation->Mark(state, slot); });
  return {std::get<0>(reply), std::get<1>(reply)};
}

}  // namespace qz::zent::firmware_update
