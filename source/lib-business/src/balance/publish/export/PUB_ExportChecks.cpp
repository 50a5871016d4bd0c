#include "balance/publish/export/PUB_ExportChecks.h"

#include "balanceinterface/UI_InterfaceProvider.h"

namespace BalanceBusiness {
namespace {
BalanceInterface::UI_SettingAccess_I* Access() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}
}  // namespace

PUB_ExportChecks_ST PUB_ExportChecks_ST::FromSettingAccess() {
  PUB_ExportChecks_ST checks;
  checks.writeProtected = [] {
    auto* access = Access();
    return access != nullptr && access->USBStorageWriteProtected();
  };
  checks.enoughFreeSpace = [](unsigned long long mebibytes) {
    auto* access = Access();
    return access != nullptr && access->haveEnoughFreeMemoryForPublish(mebibytes);
  };
  // No answer while there is no setting access: the share check then fails without
  // dropping anything.
  checks.fileServerConnected = []() -> std::optional<bool> {
    auto* access = Access();
    if (access == nullptr) return std::nullopt;
    return access->checkFileServerStateIsConnected(true, true, true);
  };
  return checks;
}

}  // namespace BalanceBusiness
