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

// The pipe below a sandbox root through which the balance around the program takes a
// restart.
inline constexpr const char* kSandboxRestartPipe = "/run/sandbox/restart";

// sync(2) and reboot(2) with RB_AUTOBOOT. Under a sandbox root (BELSORA_ROOT set to a
// folder) a development machine is never restarted: the restart goes as a line
// "restart" to the pipe kSandboxRestartPipe below the root when something reads it, and
// is refused with EPERM otherwise.
class KernelRestart final : public MachineRestart {
 public:
  void SyncFileSystems() override;
  [[nodiscard]] int RestartNow() override;
};

}  // namespace qz::zent::system::services
