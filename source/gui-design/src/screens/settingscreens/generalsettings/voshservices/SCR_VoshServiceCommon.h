#pragma once
// What the host-service pages share: the host-services snapshot of the current level
// with the log line of a missing or foreign one, the services' and holders' numbers,
// the publishing transfer record and the right that opens the general settings.
// GUI thread only.

#include <cstdint>

#include "balance/system/device/SYS_DeviceTypes.h"
#include "balanceinterface/UI_SettingAccess.h"

namespace HMI {

class SCR_BasicSnapshot_C;
class SCR_VoshServiceSettingSnapshot_C;

namespace VoshServices {

using Interface = BalanceBusiness::CFG_DeviceInterfaceType_E;
using Holder = BalanceBusiness::CFG_DeviceAndServiceType_E;
using Item = BalanceBusiness::VoshServicesItem_E;

// The services as the data handler holds them.
constexpr int kCommandService = 0;
constexpr int kFileShare = 1;
constexpr int kTrovanelle = 2;
constexpr int kDropToCursor = 3;
constexpr int kVosh = 4;

constexpr int kUsbC = 0;
constexpr int kConverter = 1;
constexpr int kNetwork = 2;
constexpr int kBluetooth = 3;

// Holders above this are services; at or below it, devices (1 to 5).
constexpr int kLastDevice = 5;

constexpr int kGeneralSettingsPage = 172;
constexpr uint16_t kTransferItem = 60241;
constexpr uint16_t kServicesItem = 50110;

// The snapshot as the host-services one; null, with the FAIL line naming function, when
// there is none or it is of another area.
SCR_VoshServiceSettingSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function);

// "Transfer data" (byte 0) and the transfer service (word at byte 8) of user data 60241.
bool TransferOn(const BalanceBusiness::BALTypes& record);
int32_t TransferService(const BalanceBusiness::BALTypes& record);

// The asking device-or-service number of a services type: {0 → 7, 1 → 8, 2 → 9, 3 → 6,
// 4 → 10}, 0 for any other.
Holder AskerOf(int servicesType);

// The right that opens the host-service pages, checked again before a write; a refusal
// logs one line naming function.
bool MayChangeServices(const char* function);

}  // namespace VoshServices
}  // namespace HMI
