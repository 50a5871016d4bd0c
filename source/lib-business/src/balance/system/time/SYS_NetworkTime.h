#pragma once
// Applies the date and time settings (60023, Ethernet from 60230) to the platform's
// network-time service and answers the user interface's periodic sync check: whether
// synchronisation works, the one clock write into the weighing module after it starts
// working, and the wait before the next check.
//
// Threads: the check runs on the user interface's dispatch thread, the apply on the
// settings writer's; the clock-written flag and the previous packet count are atomics.
// Uninit waits for a check under way (it may wait for the time service's answer).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "time/DEV_NetworkTime_C.h"

namespace BalanceBusiness {

// The calls into the network-time driver and the module clock; tests replace them.
class SYS_NetworkTimePort_I {
 public:
  virtual ~SYS_NetworkTimePort_I() = default;
  virtual bool init() { return PlatformCore::DEV_NetworkTime_C::init(); }
  virtual bool setTimeZones(const std::string& zone) { return PlatformCore::DEV_NetworkTime_C::setTimeZones(zone); }
  virtual bool enableNTPSynchronization() { return PlatformCore::DEV_NetworkTime_C::enableNTPSynchronization(); }
  virtual bool disableNTPSynchronization() { return PlatformCore::DEV_NetworkTime_C::disableNTPSynchronization(); }
  virtual bool setTimeServer(const std::vector<std::string>& servers) {
    return PlatformCore::DEV_NetworkTime_C::setTimeServer(servers);
  }
  virtual bool getNTPSyncStatus(PlatformCore::NetworkTimeSyncStatus& status) {
    return PlatformCore::DEV_NetworkTime_C::getNTPSyncStatus(status);
  }
  // The local clock as GMT into the weighing module's real-time clock.
  virtual void writeModuleClock(const Utilities::SYS_Clock_ST& gmt);
};

class SYS_NetworkTime_C : public SYS_NVDataObserver_I {
 public:
  static constexpr uint16_t kDateTimeSettings = 60023;
  static constexpr uint16_t kInterfaceSettings = 60230;
  static constexpr uint64_t kRetryMs = 10000;
  static constexpr size_t kMaxServerName = 32;
  static constexpr size_t kRecordSize = 208;

  static SYS_NetworkTime_C* Instance();
  // Program end and tests: unsubscribes and forgets the clock write; the instance
  // stays, since the dispatch thread may still be checking.
  static void Uninit();
  // nullptr goes back to the platform driver. Set before Init.
  static void SetPort(SYS_NetworkTimePort_I* port);

  void Init();
  void Release();
  void On_NVDataChange(uint16_t id) override;
  void updateDateTimeSettings();
  // record: an edited 60023 (kRecordSize bytes are read).
  void updateDateTimeSettings(const uint8_t* record);
  // interval in milliseconds, in and out; left as it is between Uninit and Init.
  void On_NTPStatusTriger(uint64_t& interval);

  // Names that may reach the time daemon's configuration and timedated.
  static bool IsValidServerName(std::string_view name);
  static bool IsValidZoneName(std::string_view name);

  bool IsClockWritten() const { return m_clockWritten.load(); }
  static uint64_t PreviousPacketCount() { return s_previousCount.load(); }
  // Tests only: a fresh run.
  static void ResetPreviousPacketCount() { s_previousCount.store(0); }

 private:
  SYS_NetworkTime_C() = default;
  ~SYS_NetworkTime_C() override;
  void Apply(const uint8_t* record, bool ethernet);
  static bool ReadSettings(uint8_t* record, bool& ethernet);
  static bool SyncWanted(const uint8_t* record, bool ethernet);

  std::atomic<bool> m_clockWritten{false};
  std::atomic<bool> m_subscribed{false};
  std::atomic<bool> m_started{false};  // Init ran, Uninit not since
  std::mutex m_checkMutex;             // a status check under way
  static std::atomic<uint64_t> s_previousCount;
};

}  // namespace BalanceBusiness
