/*
 * Turns the stored settings record into calls on the port: the zone first, then synchronisation on
 * or off, then the server list, raising events about the outcome. A change notice for either
 * settings item, or a direct call with an edited record, ends in Apply, which works on the plain
 * bytes. The periodic check reads the same settings afresh, compares the service's packet count
 * with the one kept from the check before, and may write the module clock. Init has to run first,
 * since the check does nothing until m_started is set.
 */
#include "balance/system/time/SYS_NetworkTime.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/time/SYS_NetworkTime";
constexpr uint32_t kEventNotSynchronised = 648;
constexpr uint32_t kEventSynchronised = 649;
// Byte offsets into the 208-byte settings record. From the server names on, the parts join without
// gaps: four names of 33 bytes fill 21 to 152 and the zone name fills 153 to 207.
constexpr size_t kZoneOn = 16;
constexpr size_t kSyncOn = 17;
constexpr size_t kSelected = 18;  // servers 1 to 3
constexpr size_t kServers = 21;
constexpr size_t kServerWidth = 33;
constexpr size_t kZone = 153;
constexpr size_t kZoneWidth = 55;

std::mutex g_instanceMutex;
SYS_NetworkTime_C* g_instance = nullptr;
SYS_NetworkTimePort_I g_defaultPort;
// Never null: it starts at the default port, and SetPort puts that back when given nullptr, so
// Port() can dereference it unchecked.
std::atomic<SYS_NetworkTimePort_I*> g_port{&g_defaultPort};

SYS_NetworkTimePort_I& Port() { return *g_port.load(); }

void Raise(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// Looks at no more than width - 1 characters, so a field without a terminator still ends inside
// its own bytes: a 33-byte server field yields at most 32 characters.
std::string Field(const uint8_t* record, size_t at, size_t width) {
  const char* text = reinterpret_cast<const char*>(record + at);
  return std::string(text, strnlen(text, width - 1));
}

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

std::atomic<uint64_t> SYS_NetworkTime_C::s_previousCount{0};

void SYS_NetworkTimePort_I::writeModuleClock(const Utilities::SYS_Clock_ST& gmt) {
  ADP_SystemParameter_I::setActualClockToRTC(gmt);
}

SYS_NetworkTime_C* SYS_NetworkTime_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = new SYS_NetworkTime_C();
  return g_instance;
}

// Never deleted: the user interface's dispatch thread may be in its check while the
// business layer goes down. Uninit leaves the instance as a new one.
void SYS_NetworkTime_C::Uninit() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) return;
  // Cleared before the check mutex is taken: a check that starts later returns early, so only one
  // already running has to be waited for.
  g_instance->m_started.store(false);
  // A check under way ends first: the store it reads is closed next.
  { std::lock_guard<std::mutex> check(g_instance->m_checkMutex); }
  g_instance->Release();
  g_instance->m_clockWritten.store(false);
}

void SYS_NetworkTime_C::SetPort(SYS_NetworkTimePort_I* port) { g_port.store(port ? port : &g_defaultPort); }

SYS_NetworkTime_C::~SYS_NetworkTime_C() { Release(); }

void SYS_NetworkTime_C::Init() {
  (void)Port().init();
  // With the flag clear, the first check that finds synchronisation working writes the module
  // clock even when the packet count is already past 1.
  m_clockWritten.store(false);
  updateDateTimeSettings();
  // The exchange lets a repeated Init keep its one subscription; Release flips the same flag back,
  // so it unsubscribes once at most.
  if (!m_subscribed.exchange(true)) SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  // Set last, so that on a start no check gets through before the stored settings have been
  // applied.
  m_started.store(true);
}

void SYS_NetworkTime_C::Release() {
  if (m_subscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
}

void SYS_NetworkTime_C::On_NVDataChange(uint16_t id) {
  if (id == kDateTimeSettings || id == kInterfaceSettings) updateDateTimeSettings();
}

// False only when the date and time item cannot be read; record is then left as it was. A failed
// read of the interface item just counts as Ethernet off, and the result is still true.
bool SYS_NetworkTime_C::ReadSettings(uint8_t* record, bool& ethernet) {
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  std::memset(value->bytes, 0, sizeof value->bytes);
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kDateTimeSettings, *value, len)) return false;
  std::memcpy(record, value->bytes, kRecordSize);
  // The buffer serves both reads, so the bytes of the first item are wiped before the second.
  std::memset(value->bytes, 0, sizeof value->bytes);
  ethernet = UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kInterfaceSettings, *value, len) && value->bytes[0] != 0;
  return true;
}

bool SYS_NetworkTime_C::SyncWanted(const uint8_t* record, bool ethernet) {
  return record[kZoneOn] != 0 && record[kSyncOn] != 0 && ethernet;
}

void SYS_NetworkTime_C::updateDateTimeSettings() {
  uint8_t record[kRecordSize] = {};
  bool ethernet = false;
  if (!ReadSettings(record, ethernet)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to read date and time settings");
    return;
  }
  Apply(record, ethernet);
}

// The stored record is read only to learn the Ethernet flag; its own bytes give way to the
// caller's. If that read fails, ethernet stays false and Apply switches synchronisation off.
void SYS_NetworkTime_C::updateDateTimeSettings(const uint8_t* record) {
  if (!record) return;
  uint8_t stored[kRecordSize] = {};
  bool ethernet = false;
  (void)ReadSettings(stored, ethernet);
  Apply(record, ethernet);
}

void SYS_NetworkTime_C::Apply(const uint8_t* record, bool ethernet) {
  std::string zone = Field(record, kZone, kZoneWidth);
  // With the zone switch off, a name still standing in the record is ignored.
  if (record[kZoneOn] == 0 || zone.empty()) zone = "UTC";
  if (IsValidZoneName(zone)) {
    (void)Port().setTimeZones(zone);
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Time zone name refused");
    Raise(kEventNotSynchronised);
  }

  if (!SyncWanted(record, ethernet)) {
    const bool done = Port().disableNTPSynchronization();
    // Forgets the clock write, so that switching synchronisation on again later leads to a new
    // one.
    m_clockWritten.store(false);
    // In this branch 649 reports that switching off worked, and 648 that it did not.
    Raise(done ? kEventSynchronised : kEventNotSynchronised);
    return;
  }
  const bool done = Port().enableNTPSynchronization();
  Raise(done ? kEventSynchronised : kEventNotSynchronised);
  std::vector<std::string> servers;
  for (size_t n = 0; n < 4; ++n) {
    // Server 0 has no switch and is taken whenever its name is filled in; servers 1 to 3 need
    // theirs. For n = 2 the switch is byte 19 and the name starts at 21 + 2 * 33 = 87.
    if (n > 0 && record[kSelected + n - 1] == 0) continue;
    const std::string name = Field(record, kServers + n * kServerWidth, kServerWidth);
    if (name.empty()) continue;
    if (!IsValidServerName(name)) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Time server name %u refused",
                                   static_cast<unsigned>(n));
      Raise(kEventNotSynchronised);
      continue;
    }
    servers.push_back(name);
  }
  // With no usable name the call is left out rather than made with an empty list.
  if (!servers.empty()) (void)Port().setTimeServer(servers);
}

// The early returns leave interval untouched, also when the settings cannot be read or
// synchronisation is not wanted. The mutex is held to the end, which is what Uninit waits on.
void SYS_NetworkTime_C::On_NTPStatusTriger(uint64_t& interval) {
  std::lock_guard<std::mutex> check(m_checkMutex);
  // The dispatch thread checks from the program's start: before the business layer has
  // started this (and after it went down) the store is not there to read, and a read
  // would keep the items' defaults in the user-data cache.
  if (!m_started.load()) return;
  uint8_t record[kRecordSize] = {};
  bool ethernet = false;
  if (!ReadSettings(record, ethernet) || !SyncWanted(record, ethernet)) return;

  PlatformCore::NetworkTimeSyncStatus status;
  const bool answered = Port().getNTPSyncStatus(status);
  // A failed query says nothing about the count: not synchronised, previous count kept.
  if (!answered || (status.packetCount == 0 && status.pollInterval == 0 && status.serverName.empty() &&
                    status.serverAddress.empty())) {
    Raise(kEventNotSynchronised);
    interval = kRetryMs;
    return;
  }
  const uint64_t count = status.packetCount;
  const uint64_t previous = s_previousCount.load();
  // From a previous count of 0 only 1 passes: a 5 is not yet synchronised, but it is stored, so a
  // 6 at the next check is. After 5, another 5 or a 7 fails, while a 2 passes as a counter that
  // began again.
  const bool synchronised = previous == 0 ? count == 1 : (count == previous + 1 || count < previous);
  if (synchronised) {
    // A count of 1 is the first packet of a counter, so the clock is written then even if an
    // earlier write is on record.
    if (count == 1 || !m_clockWritten.load()) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "NTP update date and time to RTC");
      Utilities::SYS_Clock_ST local{};
      Utilities::SYS_Clock_ST gmt{};
      (void)SYS_ClockSource_C::GetActualClock(local);
      PlatformCore::SYS_TimeManager_C::Instance()->ConvertSYSToGTMClock(local, gmt);
      Port().writeModuleClock(gmt);
      m_clockWritten.store(true);
    }
    Raise(kEventSynchronised);
    // The result is in milliseconds, so 64000000 becomes 64000. Below 1000 the division would give
    // 0, a next check without any wait, and the retry time is used instead.
    interval = status.pollInterval < 1000 ? kRetryMs : status.pollInterval / 1000;
  } else {
    Raise(kEventNotSynchronised);
    interval = kRetryMs;
  }
  // Stored after a failed comparison too, so that the next check measures from the latest count.
  s_previousCount.store(count);
}

// The limit of 32 is the 33-byte field less its terminator. The characters let through cover host
// names and numeric addresses, while spaces, quotes and line breaks are refused.
bool SYS_NetworkTime_C::IsValidServerName(std::string_view name) {
  if (name.empty() || name.size() > kMaxServerName) return false;
  for (char c : name)
    if (!IsAlnum(c) && c != '.' && c != '-' && c != ':') return false;
  return true;
}

bool SYS_NetworkTime_C::IsValidZoneName(std::string_view name) {
  if (name.empty() || name.size() > kZoneWidth - 1 || name.front() == '/') return false;
  for (char c : name)
    if (!IsAlnum(c) && c != '/' && c != '_' && c != '-' && c != '+') return false;
  size_t start = 0;
  // The <= lets a trailing slash show up as an empty last part: in "Europe/" start becomes 7,
  // equal to the size, and the name is refused. "Europe/Berlin" gives two parts, then start is 14
  // and the loop ends.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace BalanceBusiness
