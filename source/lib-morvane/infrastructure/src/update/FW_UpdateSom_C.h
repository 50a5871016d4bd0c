#pragma once
// The driver of the system-on-module's software update: the bundle to install, its
// identification, the installation through libzent-firmware-update and the A/B boot
// slots. Progress and completion reach the observers on the client's signal thread.
//
// Users of this header link zent-firmware-update themselves: the layer links it
// privately, so that the rest of the layer does not see the client's headers.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "common/UTL_ObserverManager.h"
#include "zent-firmware-update/FirmwareUpdate.h"

namespace PlatformCore::device {

class FW_UpdateObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  virtual void OnUpdateStatusChanged(int result, int percent, std::string message) = 0;
};

class FW_UpdateSom_C : public Utilities::UTL_ObserverManager_C, public qz::zent::firmware_update::UpdateEvent {
 public:
  // Makes a client object: the driver's own once, and a new one per slot or
  // bundle operation. Tests give one over a fake RaucClient.
  using ClientFactory = std::function<qz::zent::firmware_update::FirmwareUpdate()>;

  static FW_UpdateSom_C* Instance();
  // nullptr: the D-Bus client again. Set before the first use of the driver.
  static void SetClientFactory(ClientFactory factory);

  ~FW_UpdateSom_C() override;

  void Init() override;
  void Pause() override;
  void Release() override;
  void Resume() override;
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;
  void Trigger(const void* data) override;

  void SetPath(std::string& path);
  bool GetBundleFileInfo(std::string& name, std::string& version, std::string& description);
  bool Install();
  void Subscribe(FW_UpdateObserver_I* observer);
  void Unsubscribe(FW_UpdateObserver_I* observer);
  void SwitchOtherSlot();
  bool GetBootSlotStatus();
  void SetSlotBootStatus(bool good);
  void GetActiveSlotName(std::string& name);
  void DataPartitionPermission();

  void OnComplete(int32_t result) override;
  void OnProgress(int32_t percent, const std::string& message) override;

 private:
  struct UpdateStatus {
    int result{1};  // 1 until the installer completes, then its result (0 success)
    int progress{0};
    std::string message;
  };

  FW_UpdateSom_C() = default;
  // The driver's own client, made on first need; nullptr when it cannot be made.
  qz::zent::firmware_update::FirmwareUpdate* ownClient();
  void report(const UpdateStatus& status);

  // Written on the client's signal thread, read for each report: a lock of its own.
  std::mutex m_statusMutex;
  UpdateStatus m_status;
  std::mutex m_mutex;
  std::string m_path;
  std::mutex m_slotMutex;
  std::string m_slotName;
  std::unique_ptr<qz::zent::firmware_update::FirmwareUpdate> m_client;
  // Through it the client calls this object; it does not own the driver.
  std::shared_ptr<qz::zent::firmware_update::UpdateEvent> m_registration;
};

}  // namespace PlatformCore::device
