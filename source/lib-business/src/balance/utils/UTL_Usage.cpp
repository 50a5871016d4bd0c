#include "balance/utils/UTL_Usage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr uint16_t kApplicationUsage = 40121;
constexpr uint16_t kLastService = 40122;
constexpr uint16_t kUsedUnits = 40124;
constexpr uint16_t kLoggedUsers = 40126;
constexpr size_t kApplicationSize = 256;
constexpr size_t kDatesAt = 128;
constexpr size_t kUserSlot = 432;
constexpr size_t kNameLength = 89;
constexpr size_t kLoggedSize = 4 + UTL_Usage_C::kMaxUsers * kUserSlot;
static_assert(kLoggedSize == 43204);

SYS_MemStorageMngr_C* Storage() { return SYS_MemStorageMngr_C::Instance(); }

bool Read(uint16_t id, void* buffer, size_t size) {
  return Storage()->ReadNVSystemData(id, buffer, static_cast<uint32_t>(size), nullptr) == 0;
}
// The module's counters through the module link, which waits for its answer.
bool ModuleValue(uint16_t parameter, double& value) {
  auto* module = PlatformCore::WP_BalanceMngr_C::Instance();
  if (parameter == 0) {
    value = static_cast<double>(PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit());
    return true;
  }
  if (parameter == 11019) return module->GetSolvaneParamFloatValue(parameter, value);
  uint32_t count = 0;
  if (!module->GetSolvaneParamValue(parameter, count)) return false;
  value = static_cast<double>(count);
  return true;
}

int Write(uint16_t id, const void* buffer, size_t size) {
  return Storage()->WriteNVSystemData(id, buffer, static_cast<uint32_t>(size), nullptr) == 0 ? 1 : 0;
}
}  // namespace

UTL_Usage_C* UTL_Usage_C::Instance() {
  static UTL_Usage_C* const instance = new UTL_Usage_C();
  return instance;
}

void UTL_Usage_C::Init() { Storage()->Subscribe(this); }
void UTL_Usage_C::Release() { Storage()->Unsubscribe(this); }

void UTL_Usage_C::SetModuleReader(ModuleReader reader) {
  std::lock_guard<std::mutex> lock(m_readerMutex);
  m_reader = std::move(reader);
}

void UTL_Usage_C::CollectApplicationUsage(uint32_t type) {
  if (type > kLastApplication) return;
  Utilities::SYS_Clock_ST clock{};
  (void)SYS_ClockSource_C::GetActualClock(clock);
  std::lock_guard<std::mutex> lock(m_mutex);
  uint8_t record[kApplicationSize]{};
  uint32_t counter = 0;
  Utilities::SYS_Date_ST stored{};
  if (!Read(kApplicationUsage, record, sizeof record)) {
    std::memset(record, 0, sizeof record);
    counter = 1;
  } else {
    std::memcpy(&counter, record + type * 4, 4);
    std::memcpy(&stored, record + kDatesAt + type * 4, 4);
    if (stored.day != clock.date.day || stored.month != clock.date.month || stored.year != clock.date.year) ++counter;
  }
  std::memcpy(record + type * 4, &counter, 4);
  std::memcpy(record + kDatesAt + type * 4, &clock.date, 4);
  (void)Write(kApplicationUsage, record, sizeof record);
}

uint32_t UTL_Usage_C::GetApplicationUsageCounter(uint32_t type) {
  if (type > kLastApplication) return 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  uint8_t record[kApplicationSize]{};
  if (!Read(kApplicationUsage, record, sizeof record)) return 0;
  uint32_t counter = 0;
  std::memcpy(&counter, record + type * 4, 4);
  return counter;
}

int UTL_Usage_C::ResetApplicationUsage(int32_t type) {
  if (type < -1 || type > static_cast<int32_t>(kLastApplication)) return 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  uint8_t record[kApplicationSize]{};
  if (type >= 0) {
    if (!Read(kApplicationUsage, record, sizeof record)) return 0;
    std::memset(record + type * 4, 0, 4);
    std::memset(record + kDatesAt + type * 4, 0, 4);
  }
  return Write(kApplicationUsage, record, sizeof record);
}

void UTL_Usage_C::MarkUnitLocked(uint32_t unit) {
  if (unit >= 32) return;
  CFG_UnitUsage_ST usage{};
  if (!Read(kUsedUnits, &usage, sizeof usage)) initUsedUnit(usage);
  usage.mask |= 1u << unit;
  (void)Write(kUsedUnits, &usage, sizeof usage);
}

void UTL_Usage_C::CollectUsedUnit(uint32_t application, uint32_t unit) {
  if (unit == kNoUnit || application == kNoApplication) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  MarkUnitLocked(unit);
}

uint32_t UTL_Usage_C::GetUsedUnit() {
  std::lock_guard<std::mutex> lock(m_mutex);
  CFG_UnitUsage_ST usage{};
  return Read(kUsedUnits, &usage, sizeof usage) ? usage.mask : 0;
}

int UTL_Usage_C::ResetUsedUnit() {
  std::lock_guard<std::mutex> lock(m_mutex);
  CFG_UnitUsage_ST usage{};
  initUsedUnit(usage);
  return Write(kUsedUnits, &usage, sizeof usage);
}

void UTL_Usage_C::initUsedUnit(CFG_UnitUsage_ST& usage) { usage = CFG_UnitUsage_ST{}; }

void UTL_Usage_C::CollectLoggedUser(const std::string& name) {
  if (name.empty()) return;  // nobody logged in is no user
  char key[kNameLength]{};
  std::memcpy(key, name.data(), std::min(name.size(), kNameLength - 1));
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<uint8_t> record(kLoggedSize, 0);
  uint32_t count = 0;
  if (Read(kLoggedUsers, record.data(), record.size())) {
    std::memcpy(&count, record.data(), 4);
    count = std::min(count, kMaxUsers);  // stored bytes: never trusted past the slots
    bool done = false;
    for (uint32_t slot = 0; slot < kMaxUsers && !done; ++slot) {
      uint8_t* entry = record.data() + 4 + slot * kUserSlot;
      if (entry[0] == 0) {
        std::memcpy(entry, key, kNameLength);
        ++count;
        done = true;
      } else if (std::memcmp(entry, key, kNameLength) == 0) {
        done = true;
      }
    }
    if (!done) return;  // a hundred different names are stored already
    count = std::min(count, kMaxUsers);
  } else {
    std::fill(record.begin(), record.end(), 0);
    count = 1;
    std::memcpy(record.data() + 4, key, kNameLength);
  }
  std::memcpy(record.data(), &count, 4);
  (void)Write(kLoggedUsers, record.data(), record.size());
}

uint32_t UTL_Usage_C::GetLoggedUserNumber() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<uint8_t> record(kLoggedSize, 0);
  if (!Read(kLoggedUsers, record.data(), record.size())) return 0;
  uint32_t count = 0;
  std::memcpy(&count, record.data(), 4);
  return std::min(count, kMaxUsers);
}

int UTL_Usage_C::ResetLoggedUser() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<uint8_t> record(kLoggedSize, 0);
  return Write(kLoggedUsers, record.data(), record.size());
}

int UTL_Usage_C::CollectLastServiceUsage() {
  CFG_LastServiceUsage_ST usage{};
  uint32_t value = 0;
  if (Storage()->ReadNVSystemData(11016, &value, 0, "m99999999") == 0) usage.keyPresses = value;
  value = 0;
  if (Read(11021, &value, sizeof value)) usage.backlightTime = value;
  {
    std::lock_guard<std::mutex> lock(m_readerMutex);
    const ModuleReader& read = m_reader ? m_reader : ModuleReader(ModuleValue);
    double number = 0;
    if (read(11017, number)) usage.param11017 = static_cast<uint32_t>(number);
    if (read(11018, number)) usage.param11018 = static_cast<uint32_t>(number);
    if (read(11019, number)) usage.param11019 = number;
    if (read(11020, number)) usage.param11020 = static_cast<uint32_t>(number);
    if (read(0, number)) usage.definitionUnit = static_cast<uint16_t>(number);
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  return Write(kLastService, &usage, sizeof usage);
}

int UTL_Usage_C::GetLastServiceUsage(CFG_LastServiceUsage_ST& usage) {
  std::lock_guard<std::mutex> lock(m_mutex);
  usage = CFG_LastServiceUsage_ST{};
  if (Read(kLastService, &usage, sizeof usage)) return 1;
  usage = CFG_LastServiceUsage_ST{};
  return 0;
}

int UTL_Usage_C::ResetLastServiceUsage(const CFG_LastServiceUsage_ST& usage) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return Write(kLastService, &usage, sizeof usage);
}

void UTL_Usage_C::On_NVDataChange(uint16_t id) {
  static constexpr uint16_t kSettings[] = {61100, 61102, 61103, 61104, 61107, 61108, 61109, 61111, 61112};
  if (std::find(std::begin(kSettings), std::end(kSettings), id) == std::end(kSettings)) return;
  auto value = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, len);
  if (id == 61112 || SYS_MemStorageMngr_C::GetNVUserDataSize(id) < 105) return;
  uint32_t first = 0;
  uint32_t second = 0;
  std::memcpy(&first, value->bytes + 96, 4);
  std::memcpy(&second, value->bytes + 100, 4);
  std::lock_guard<std::mutex> lock(m_mutex);
  if (first != kNoUnit) MarkUnitLocked(first);
  if (value->bytes[104] != 0 && second != kNoUnit) MarkUnitLocked(second);
}

}  // namespace BalanceBusiness
