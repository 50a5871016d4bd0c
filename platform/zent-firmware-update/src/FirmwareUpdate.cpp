#include "zent-firmware-update/FirmwareUpdate.h"

#include <sdbus-c++/sdbus-c++.h>

#include <filesystem>

namespace qz::zent::firmware_update {
namespace {

std::shared_ptr<RaucClient> makeSdBusClient() {
  try {
    return std::make_shared<RaucClientSdBus>();
  } catch (const sdbus::Error& error) {
    throw FirmwareUpdateException(error.what());
  }
}

// The absolute path of an existing file (of any kind).
std::string checkedBundlePath(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = path.empty() ? fs::path() : fs::absolute(path, ec);
  if (path.empty() || ec) throw InvalidArgumentException("illegal path: " + path);
  const fs::file_status status = fs::status(absolute, ec);
  if (status.type() == fs::file_type::not_found) throw InvalidArgumentException("bundle not found" + absolute.string());
  // A check that fails for another reason (a folder that cannot be searched) is a path problem too.
  if (ec) throw InvalidArgumentException("bundle cannot be checked: " + absolute.string() + ": " + ec.message());
  return absolute.string();
}

std::string valueOr(const std::map<std::string, std::string>& map, const char* key) {
  const auto found = map.find(key);
  return found == map.end() ? std::string() : found->second;
}

}  // namespace

FirmwareUpdate::FirmwareUpdate() : m_client(makeSdBusClient()) {}
FirmwareUpdate::FirmwareUpdate(std::shared_ptr<RaucClient> client) : m_client(std::move(client)) {}
FirmwareUpdate::FirmwareUpdate(FirmwareUpdate&&) noexcept = default;
FirmwareUpdate& FirmwareUpdate::operator=(FirmwareUpdate&&) noexcept = default;
FirmwareUpdate::~FirmwareUpdate() = default;

void FirmwareUpdate::RegisterEventHandler(const std::shared_ptr<UpdateEvent>& handler) {
  m_client->RegisterEventHandler(handler);
}

void FirmwareUpdate::UnregisterEventHandler(const std::shared_ptr<UpdateEvent>& handler) {
  m_client->UnregisterEventHandler(handler);
}

std::string FirmwareUpdate::GetCompatible() { return m_client->GetCompatible(); }

std::string FirmwareUpdate::GetActiveSlotName() { return m_client->GetActiveSlotStatus().second; }

bool FirmwareUpdate::GetBootSlotStatus() { return m_client->GetActiveSlotStatus().first == "good"; }

bool FirmwareUpdate::DidUnexpectedSwitchHappen() { return m_client->GetOtherSlotStatus().first == "bad"; }

void FirmwareUpdate::MarkWithLockedFilesystem(const std::string& state, const std::string& slot) {
  (void)m_client->Mark(state, slot);
}

void FirmwareUpdate::SwitchPrimarySlot() { MarkWithLockedFilesystem("active", "other"); }

void FirmwareUpdate::SetSlotBootStatus(bool good) {
  const std::string slot = m_client->GetActiveSlotStatus().second;
  MarkWithLockedFilesystem(good ? "good" : "bad", slot);
}

void FirmwareUpdate::Install(const std::string& path) { m_client->Install(checkedBundlePath(path)); }

BundleInfo FirmwareUpdate::GetBundleInfo(const std::string& path) {
  const auto info = m_client->InspectBundle(checkedBundlePath(path));
  return BundleInfo{valueOr(info, RaucClient::kInspectBundleCompatible),
                    valueOr(info, RaucClient::kInspectBundleVersion),
                    valueOr(info, RaucClient::kInspectBundleDescription)};
}

}  // namespace qz::zent::firmware_update
