// The interface settings as a restore, an import or a host command may leave them (any
// bytes, texts without terminators) through the record the apply page sends the
// network: no read outside a field, no address longer than its field, "..." never sent,
// a DNS server only with its switch on and as four numbers, and no host name sent that
// the name check refuses.
//
// Input: the stored record (119 bytes), zero-filled.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "QuietLog.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "screens/settingscreens/generalsettings/interfaces/SCR_EthernetBusyPresenters.h"
#include "screens/settingscreens/keyboard/SCR_HostNameCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  BalanceBusiness::CFG_InterfaceSettings_All_ST stored{};
  std::memcpy(&stored, input, std::min(size, sizeof stored));
  HMI::Ethernet::AdapterRecord record;
  const bool send = HMI::Ethernet::BuildAdapterRecord(stored, record);
  for (const std::string* address : {&record.ipAddress, &record.netMask, &record.defaultGateway, &record.primaryDns}) {
    if (address->size() > 15 || *address == "..." || address->find('\0') != std::string::npos) __builtin_trap();
  }
  if (record.hostName.size() > 24) __builtin_trap();
  if (!record.primaryDns.empty()) {
    if (stored.dnsOn == 0) __builtin_trap();
    if (QString::fromStdString(record.primaryDns).split(u'.').size() != 4) __builtin_trap();
  }
  if (send && record.ethernetEnabled && !HMI::SCR_IsHostNameOrIPv4(QString::fromStdString(record.hostName)))
    __builtin_trap();
  return 0;
}
