#pragma once
// Client of RAUC's installer ("de.pengutronix.rauc" on the system bus): installs and
// inspects bundles, reads and marks the boot slots, and passes an installation's
// progress and end to registered handlers. Calls block the caller's thread; the
// handlers run on the thread of the client's own bus connection.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "zent-firmware-update/Exception.h"

namespace qz::zent::firmware_update {

class UpdateEvent {
 public:
  virtual ~UpdateEvent() = default;
  virtual void OnComplete(int32_t result) = 0;
  virtual void OnProgress(int32_t percentage, const std::string& message) = 0;
};

class RaucClient {
 public:
  static constexpr const char* kInspectBundleCompatible = "compatible";
  static constexpr const char* kInspectBundleVersion = "version";
  static constexpr const char* kInspectBundleDescription = "description";

  virtual ~RaucClient();
  // (boot status, slot name); ("bad", "") when there is no such slot.
  virtual std::pair<std::string, std::string> GetActiveSlotStatus() = 0;
  virtual std::string GetCompatible() = 0;
  virtual std::pair<std::string, std::string> GetOtherSlotStatus() = 0;
  virtual std::map<std::string, std::string> InspectBundle(const std::string& path) = 0;
  virtual void Install(const std::string& path) = 0;
  // (slot name, message)
  virtual std::pair<std::string, std::string> Mark(const std::string& state, const std::string& slot) = 0;

  // One entry per handler object.
  void RegisterEventHandler(const std::shared_ptr<UpdateEvent>& handler);
  void UnregisterEventHandler(const std::shared_ptr<UpdateEvent>& handler);
  size_t GetEventHandlerCount();
  // Both call the handlers outside the lock, so a handler may register or unregister.
  void NotifyProgressChanged(int32_t percentage, const std::string& message);
  void NotifyComplete(int32_t result);

 private:
  std::set<std::shared_ptr<UpdateEvent>> copyHandlers();

  std::mutex m_mutex;
  std::set<std::shared_ptr<UpdateEvent>> m_handlers;
};

// RaucClient over D-Bus, on a system-bus connection of its own.
class RaucClientSdBus final : public RaucClient {
 public:
  RaucClientSdBus();
  ~RaucClientSdBus() override;

  std::pair<std::string, std::string> GetActiveSlotStatus() override;
  std::string GetCompatible() override;
  std::pair<std::string, std::string> GetOtherSlotStatus() override;
  std::map<std::string, std::string> InspectBundle(const std::string& path) override;
  void Install(const std::string& path) override;
  std::pair<std::string, std::string> Mark(const std::string& state, const std::string& slot) override;

  class Implementation;

 private:
  std::unique_ptr<Implementation> m_implementation;
};

struct BundleInfo {
  std::string compatible;
  std::string version;
  std::string description;
};

class FirmwareUpdate {
 public:
  // Over D-Bus; FirmwareUpdateException when the client cannot be made.
  FirmwareUpdate();
  explicit FirmwareUpdate(std::shared_ptr<RaucClient> client);
  FirmwareUpdate(FirmwareUpdate&&) noexcept;
  FirmwareUpdate& operator=(FirmwareUpdate&&) noexcept;
  FirmwareUpdate(const FirmwareUpdate&) = delete;
  FirmwareUpdate& operator=(const FirmwareUpdate&) = delete;
  virtual ~FirmwareUpdate();

  void RegisterEventHandler(const std::shared_ptr<UpdateEvent>& handler);
  void UnregisterEventHandler(const std::shared_ptr<UpdateEvent>& handler);
  std::string GetCompatible();
  std::string GetActiveSlotName();
  bool GetBootSlotStatus();
  bool DidUnexpectedSwitchHappen();
  void MarkWithLockedFilesystem(const std::string& state, const std::string& slot);
  void SwitchPrimarySlot();
  void SetSlotBootStatus(bool good);
  // The path is made absolute and must exist (InvalidArgumentException otherwise).
  void Install(const std::string& path);
  BundleInfo GetBundleInfo(const std::string& path);

 private:
  std::shared_ptr<RaucClient> m_client;
};

}  // namespace qz::zent::firmware_update
