#pragma once
// The root of the business layer. Stands in until the business start-up is built:
// Initialize hands the business layer to the platform process, whose call-backs
// initialise and release the business command manager and the capture manager; the
// other managers, the start-up chain and the first system state come with the real
// class. A process-wide singleton, never destroyed.

#include <cstdint>
#include <string>

#include "utilities/PLX_BusinessLayerInit.h"

namespace BalanceBusiness {

class SYS_System_C final : public PlatformCore::PLX_BusinessLayerInit_I {
 public:
  static SYS_System_C* Instance();

  // Once, by the program entry on the GUI thread.
  void Initialize();
  // Once, when the event loop has returned: the link to the module is stopped first, then
  // the platform's threads end, before the program's static objects are destroyed.
  void Uninitialize();

  void On_BusinessLayer_Init() override;
  void On_BusinessLayer_Uninit() override;
  void On_BusinessLayer_Startup() override;

  // The logged-in user (at most 88 characters).
  static std::string GetCurrentUserName();
  // Byte 13 of the general settings (60027).
  static bool isUserManagementActived();
  // A pending block reason in the block record (50224): not blocked, the reason, the
  // current user and time; 0 withdraws it.
  static bool SaveBlockBalanceReason(uint32_t reason);
  // The reason the block record holds; 0 when none or unreadable.
  static uint32_t GetBlockBalanceReason();

 private:
  SYS_System_C() = default;
};

}  // namespace BalanceBusiness
