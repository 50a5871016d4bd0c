// The text fields of the general, device, interface and user-management records as
// the settings snapshots read and write them, over any stored bytes (an import or a host command may have written
// them): a read never goes past its field, a write changes nothing outside the field,
// clears the rest of it and keeps a prefix of at most the kept width that ends on a
// character boundary of the text.
//
// Input: one byte choosing the field, one byte of length of the text, the text, then
// the stored record (up to the user list's 9076 bytes; missing bytes are zero).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_SettingsRecords.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"

using namespace BalanceBusiness;
namespace F = HMI::ItemFields;

namespace {

struct Field {
  size_t at;
  size_t width;
  size_t keep;
};
using DateTime = CFG_DateTimeLanguage_ST;
using Services = CFG_VoshServices_All_ST;
using Devices = CFG_DeviceSettings_All_ST;
using Device = CFG_DeviceInfo_ST;
using Interfaces = CFG_InterfaceSettings_All_ST;
using User = CFG_UserManagement_User_ST;
const Field kFields[] = {
    {offsetof(DateTime, serverName), DateTime::kServerField, DateTime::kServerField - 1},
    {offsetof(DateTime, serverName) + 3 * DateTime::kServerField, DateTime::kServerField, DateTime::kServerField - 1},
    {offsetof(DateTime, timeZone), DateTime::kZoneField, DateTime::kZoneField - 1},
    {offsetof(CFG_MaintenanceSettings_ST, selectedPackageName), CFG_MaintenanceSettings_ST::kPackageField,
     CFG_MaintenanceSettings_ST::kPackageField - 1},
    {offsetof(Services, fileServerName), Services::kTextField, Services::kTextField - 1},
    {offsetof(Services, fileShareName), Services::kShareField, Services::kShareField - 1},
    {offsetof(Services, domainName), Services::kTextField, Services::kTextField - 1},
    {offsetof(Services, userName), Services::kTextField, Services::kTextField - 1},
    {offsetof(Services, password), Services::kTextField, Services::kTextField - 1},
    // Device entries 0 and 3.
    {offsetof(Devices, entries) + offsetof(Device, ipAddress), sizeof(Device::ipAddress), 15},
    {offsetof(Devices, entries) + offsetof(Device, bluetoothId), sizeof(Device::bluetoothId), 31},
    {offsetof(Devices, entries) + 3 * sizeof(Device) + offsetof(Device, bluetoothAddress),
     sizeof(Device::bluetoothAddress), 17},
    {offsetof(Devices, entries) + 3 * sizeof(Device) + offsetof(Device, bluetoothPairingCode),
     sizeof(Device::bluetoothPairingCode), 15},
    {offsetof(Interfaces, dnsServer), Interfaces::kAddressField, Interfaces::kAddressField - 1},
    {offsetof(Interfaces, hostName), Interfaces::kNameField, Interfaces::kNameField - 1},
    {offsetof(Interfaces, bluetoothName), Interfaces::kNameField, Interfaces::kNameField - 1},
    // Users 0 and 20, group 3.
    {offsetof(User, userName), User::kTextField, User::kTextField - 1},
    {20 * sizeof(User) + offsetof(User, lastName), User::kTextField, User::kTextField - 1},
    {20 * sizeof(User) + offsetof(User, passwordHash), User::kHashField, User::kHashField - 1},
    {3 * sizeof(CFG_UserManagement_Group_ST) + offsetof(CFG_UserManagement_Group_ST, name),
     sizeof(CFG_UserManagement_Group_ST::name), sizeof(CFG_UserManagement_Group_ST::name) - 1},
};
constexpr size_t kRecord = sizeof(CFG_UserManagement_UserList_ST);

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const Field& field = kFields[data[0] % (sizeof kFields / sizeof kFields[0])];
  const size_t length = std::min<size_t>(data[1], size - 2);
  const std::string text(reinterpret_cast<const char*>(data + 2), length);
  auto item = std::make_unique<BALTypes>();
  std::memset(item->bytes, 0, sizeof item->bytes);
  std::memcpy(item->bytes, data + 2 + length, std::min(size - 2 - length, kRecord));

  const std::string stored = F::Text(*item, field.at, field.width);
  if (stored.size() > field.width || stored.find('\0') != std::string::npos) std::abort();
  if (std::memcmp(stored.data(), item->bytes + field.at, stored.size()) != 0) std::abort();

  auto before = std::make_unique<BALTypes>(*item);
  F::PutText(*item, field.at, field.width, text, field.keep);
  for (size_t i = 0; i < kRecord; ++i) {
    if ((i < field.at || i >= field.at + field.width) && item->bytes[i] != before->bytes[i]) std::abort();
  }
  const char* kept = reinterpret_cast<const char*>(item->bytes + field.at);
  size_t written = 0;
  while (written < field.width && kept[written] != '\0') ++written;
  // What was kept is a prefix of the text (up to a zero byte of its own), never
  // beyond the kept width, and the field is terminated.
  if (written > field.keep || std::memcmp(kept, text.data(), written) != 0) std::abort();
  const size_t cut = HMI::SnapshotFields::FitUtf8(text, field.keep);
  // Only a text that starts inside a character keeps nothing at all.
  if (cut > field.keep || (cut > 0 && cut < text.size() && Continuation(text[cut]))) std::abort();
  for (size_t i = cut; i < field.width; ++i) {
    if (kept[i] != '\0') std::abort();
  }
  return 0;
}
