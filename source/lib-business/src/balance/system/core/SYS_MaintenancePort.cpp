/*
 * Chooses who answers maintenance requests: the installed port, or else the maintenance service
 * instance, so Get has an object to refer to without installation.
 */
#include "balance/system/core/SYS_MaintenancePort.h"

#include <atomic>

#include "balanceinterface/IMP_MaintenanceUpdate.h"

namespace BalanceBusiness {
namespace {
std::atomic<SYS_MaintenancePort_I*> g_port{nullptr};
}

void SYS_MaintenancePort::Set(SYS_MaintenancePort_I* port) { g_port.store(port); }

SYS_MaintenancePort_I& SYS_MaintenancePort::Get() {
  if (auto* port = g_port.load()) return *port;
  return *BalanceInterface::IMP_MaintenanceUpdate_C::Instance();
}

}  // namespace BalanceBusiness
