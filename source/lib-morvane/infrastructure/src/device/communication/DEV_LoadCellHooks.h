#pragma once
// What the weighing-module link needs from the layers above it: the RPC set-up
// installs it with DEV_LoadCellDevice_C::SetNodeControl (not owned; it must outlive
// its installation, uninstall with nullptr).

#include <cstdint>

namespace PlatformCore {

// The module's RPC node and its weight stream. Init, Start and Stop may wait for
// the node (up to seconds). The link calls them only from a thread that holds none
// of its locks: its control thread for a module restart, a returning connection and
// the pass-through mode, the caller's thread for StartQZRPC and StopQZRPC.
class DEV_LoadCellNodeControl_I {
 public:
  virtual ~DEV_LoadCellNodeControl_I() = default;
  // Builds and starts the node once; later calls return at once.
  virtual bool Init() = 0;
  virtual bool Start() = 0;
  virtual bool Stop() = 0;
  // One-way calls of the module proxy.
  virtual void StopMainWeightStream() = 0;
  virtual void StartMainWeightStream(uint16_t rate) = 0;
  // The balance-state manager's operating mode (1: production).
  [[nodiscard]] virtual int GetOperatingMode() = 0;
};

}  // namespace PlatformCore
