#pragma once
// The served side of the interface application: the applications the balance offers,
// the one that runs, the PC's registration for results and the ISO log block (which
// the balance does not keep). Runs on the thread that hands the PC's request to the
// server node, under the node dispatcher's lock; keeps no state and never waits for
// the user interface.

#include <array>
#include <tuple>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/qz-rpc-server/bindings/ApplicationInterface.h"

namespace BalanceBusiness::application {

// The PC software's number of an application type; 0 for every type it has none for.
// Always true.
bool AppID_BL2QTV(APP_ApplicationType_E type, PlatformCore::Applications& out);

class Server final : public PlatformCore::application::ServerI {
 public:
  static constexpr unsigned short kNoApplication = 255;

  // The selectable application types 0 to 27 in ascending order as PC numbers, the
  // unused entries 255 (all 15 when the selection cannot be read).
  std::array<unsigned short, 15> GetApplications() override;
  PlatformCore::Applications GetCurrentApplication() override;
  // Switches the sending of results to the PC; always true.
  bool RegisterSendResult(const bool& on) override;
  std::tuple<std::array<unsigned char, 180>, unsigned short, unsigned short> GetISOLogs() override;
};

}  // namespace BalanceBusiness::application
