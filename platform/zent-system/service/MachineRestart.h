#pragma once

namespace qz::zent::system::services {

// The system work of zent-system-service: the restart itself. Tests hand the service
// a fake; the real one is KernelRestart.
class MachineRestart {
 public:
  virtual ~MachineRestart() = default;

  // Flushes all file-system buffers.
  virtual void SyncFileSystems() = 0;
  // Asks the kernel to restart at once. Returns only when that failed, with the error
  // number, or 0 when the call returned without one.
  [[nodiscard]] virtual int RestartNow() = 0;
};

// sync(2) and reboot(2) with RB_AUTOBOOT. Under a sandbox root (BELSORA_ROOT set to a
// folder) the restart is refused with EPERM: a development machine is never restarted.
class KernelRestart final : public MachineRestart {
 public:
  void SyncFileSystems() override;
  [[nodiscard]] int RestartNow() override;
};

}  // namespace qz::zent::system::services
