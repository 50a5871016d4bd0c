/*
 * Answers the PC's questions about applications by translating the balance's own type numbers into
 * the PC's. GetApplications and GetCurrentApplication both go through AppID_BL2QTV, so the list
 * and the running application use the same numbering. Registration for results is passed on to the
 * network manager, and the log block is answered with zeros.
 */
#include "balance/qz-rpc-server/implemented/application_server.h"

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness::application {
namespace {

using PlatformCore::Applications;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_RECD;

constexpr const char* kSrc = "source/lib-business/src/balance/qz-rpc-server/implemented/application_server";
// Types above are service, routine tests and adjustments: never offered to the PC.
constexpr uint32_t kLastListedType = 27;

}  // namespace

bool AppID_BL2QTV(APP_ApplicationType_E type, Applications& out) {
  // The case labels are the raw values of the balance's type enumeration; if that enumeration is
  // renumbered, these labels must follow, as nothing here ties them to its names.
  switch (static_cast<uint32_t>(type)) {
    case 1:
      out = PlatformCore::Applications_PieceCounting;
      break;
    case 2:
      out = PlatformCore::Applications_PercentWeighing;
      break;
    case 3:
      out = PlatformCore::Applications_Formulation;
      break;
    case 4:
      out = PlatformCore::Applications_DynamicWeighing;
      break;
    case 7:
      out = PlatformCore::Applications_Density;
      break;
    case 9:
      out = PlatformCore::Applications_DifferentialWeighing;
      break;
    case 11:
      out = PlatformCore::Applications_CheckWeighing;
      break;
    case 12:
      out = PlatformCore::Applications_FreeFactor;
      break;
    case 17:  // the type under which routine-test results are sent
      out = PlatformCore::Applications_RoutineTest;
      break;
    case 19:
      out = PlatformCore::Applications_Totaling;
      break;
    case 26:
      out = PlatformCore::Applications_BackWeighing;
      break;
    case 33:  // the triggered internal adjustment
    case 40:  // external, internal and the further adjustments
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
      out = PlatformCore::Applications_Adjustment;
      break;
    // Type 0 also lands here, as do types such as 5 or 18, so a Weighing answer does not prove
    // that type 0 was meant.
    default:
      out = PlatformCore::Applications_Weighing;
      break;
  }
  return true;
}

std::array<unsigned short, 15> Server::GetApplications() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetApplications()");
  std::array<unsigned short, 15> list;
  // Filled before the read, so both the failure return and the unused tail carry 255 and cannot be
  // confused with 0, the number of weighing.
  list.fill(kNoApplication);
  XP0322 selectable{};
  if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable)) return list;
  size_t next = 0;
  // Bit n of the mask stands for type n. A mask of 11 has bits 0, 1 and 3 set and gives Weighing,
  // PieceCounting, Formulation and then twelve entries of 255. The size check drops further types
  // once 15 are listed.
  for (uint32_t type = 0; type <= kLastListedType && next < list.size(); ++type) {
    if (((selectable.mask >> type) & 1u) == 0) continue;
    Applications number{};
    (void)AppID_BL2QTV(static_cast<APP_ApplicationType_E>(type), number);
    list[next++] = number;
  }
  return list;
}

Applications Server::GetCurrentApplication() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetCurrentApplication()");
  Applications number{};
  (void)AppID_BL2QTV(APP_ApplicationManager_C::Instance()->GetActiveApplicationType(), number);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "[RPC server] GetCurrentApplication:%d", static_cast<int>(number));
  return number;
}

bool Server::RegisterSendResult(const bool& on) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "[RPC server] RegisterSendResult: %d", on ? 1 : 0);
  SYS_TrovanelleNetMngr_C::Instance()->UpdateRegisterToSendResult(on);
  return true;
}

std::tuple<std::array<unsigned char, 180>, unsigned short, unsigned short> Server::GetISOLogs() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "[RPC server] GetISOLogs()");
  return {};
}

}  // namespace BalanceBusiness::application
