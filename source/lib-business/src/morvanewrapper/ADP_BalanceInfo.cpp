/*
 * Answers questions about the balance's identity and modules from stored system data, weighing
 * parameters, build constants or the live balance manager. Versions and production texts are
 * looked up in storage first; when nothing usable is kept, or the caller forces it, the module is
 * asked and its answer stored for later calls. Other answers are derived: the default id is built
 * from type and serial number, and the stored decimal places decide whether cooling information is
 * asked for at all.
 */
#include "morvanewrapper/ADP_BalanceInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "balance/usercommands/CHT_BuildConstants.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace BalanceBusiness {
namespace {
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// A text parameter read by its type text ("s18": up to 18 characters).
bool ReadText(uint16_t id, const char* type, size_t maxLength, std::string& text) {
  // The extra byte leaves room for a terminator when the text fills the field: "s18" gets 19
  // bytes.
  std::string buffer(maxLength + 1, '\0');
  // The length is passed as 0 because the type text describes the field. A failed read clears text
  // so that no earlier value survives, but an empty stored text still gives true, which is why
  // callers also test for empty.
  if (Storage::ReadNVSystemData(id, buffer.data(), 0, type) != 0) {
    text.clear();
    return false;
  }
  text.assign(buffer.c_str(), strnlen(buffer.c_str(), maxLength));
  return true;
}
}  // namespace

// An id that reads correctly but is empty counts as none and falls back to the default. The buffer
// has one byte more than is read, so a full 24-character id still ends in a zero.
bool ADP_BalanceInfo_I::GetBalanceId(std::string& text) {
  char buffer[kBalanceIdLength + 1] = {};
  if (Storage::ReadNVSystemData(40001, buffer, kBalanceIdLength, nullptr) == 0 && buffer[0] != '\0') {
    text.assign(buffer, strnlen(buffer, kBalanceIdLength));
  } else {
    (void)GetDefaultBalancetId(text);
  }
  return !text.empty();
}

bool ADP_BalanceInfo_I::SetBalanceId(const std::string& text) {
  // Exactly 24 bytes without a terminator, zero-filled so that a shorter id leaves nothing of a
  // longer earlier one: "ABC" is written as 3 characters and 21 zeros. Longer ids are cut, and an
  // empty one makes GetBalanceId return the default again.
  char buffer[kBalanceIdLength] = {};
  std::memcpy(buffer, text.data(), std::min(text.size(), kBalanceIdLength));
  return Storage::WriteNVSystemData(40001, buffer, kBalanceIdLength, nullptr) == 0;
}

bool ADP_BalanceInfo_I::GetDefaultBalancetId(std::string& text) {
  std::string type;
  std::string serial;
  (void)GetBalanceType(type);
  // Without a "/" find gives npos and the whole type is kept. Type "AB12/X" with serial number
  // "345" becomes "AB12-345".
  text = type.substr(0, type.find('/'));
  if (GetSerialNumber(serial) && !serial.empty()) text += "-" + serial;
  // At the longest 18 + 1 + 12 = 31 characters are cut to 24, losing the end of the serial number.
  if (text.size() > kBalanceIdLength) text.resize(kBalanceIdLength);
  return !text.empty();
}

bool ADP_BalanceInfo_I::GetBalanceType(std::string& text) { return ReadText(301, "s18", 18, text); }

bool ADP_BalanceInfo_I::GetSerialNumber(std::string& text) { return ReadText(304, "s12", 12, text); }

bool ADP_BalanceInfo_I::GetBrandDesignation(std::string& text) { return ReadText(332, "s18", 18, text); }

bool ADP_BalanceInfo_I::GetSwVersion(std::string& text) {
  text = kCHT_ApplicationVersion;
  return true;
}

bool ADP_BalanceInfo_I::GetSwIndexNum(std::string& text) {
  text = "12100117A";  // release constant: 8 digits and a letter
  return true;
}

uint32_t ADP_BalanceInfo_I::GetHWNumber() { return 77000117; }

void ADP_BalanceInfo_I::CompatibleSoftwareVersion(std::vector<std::string>& list) {
  list = {"1.1.0", "1.1.1", "1.1.2", "1.2.0"};
}

bool ADP_BalanceInfo_I::GetDbVersion(std::string& text) {
  char buffer[21] = {};
  if (Storage::ReadNVSystemData(50491, buffer, 20, nullptr) == 0) {
    text.assign(buffer, strnlen(buffer, 20));
    return true;
  }
  // A read error must not look like another version to the data migration.
  char version[20] = "1.1";
  text = version;
  // All 20 bytes of the array are written, the rest after "1.1" being zeros. text is already set,
  // so a failed write returns false but still leaves "1.1" with the caller.
  return Storage::WriteNVSystemData(50491, version, 20, nullptr) == 0;
}

std::string ADP_BalanceInfo_I::GetI4ResponseInfo() {
  std::string serial;
  std::string text = "I4";
  if (GetSerialNumber(serial) && !serial.empty()) text += " " + serial;
  return text;
}

bool ADP_BalanceInfo_I::GetIdForPositionAndFeet(int16_t& value) {
  return Storage::ReadNVSystemData(375, &value, 0, "i6") == 0;
}

bool ADP_BalanceInfo_I::GetLevelingBoardInstallAngle(int16_t& value) {
  return Storage::ReadNVSystemData(11080, &value, 0, "i360 -360") == 0;
}

bool ADP_BalanceInfo_I::GetLoadCellSWVersion(std::string& text, bool force) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  char stored[22] = {};
  // A stored version that is empty names no version: the module is asked as when none is
  // stored, and an empty answer is not stored over it again.
  const bool valid = Parameters::IsParameterValid(50499);
  if (!force && valid) {
    void* place = nullptr;
    uint32_t size = 0;
    // At most 21 of the 22 zeroed bytes are filled, so the last one stays a terminator.
    if (Parameters::GetSimpleParamInfo(50499, &place, size))
      Parameters::CopyOut(place, stored, std::min<uint32_t>(size, 21));
    text.assign(stored, strnlen(stored, 21));
    if (!text.empty()) return true;
  }
  text = PlatformCore::WP_BalanceMngr_C::Instance()->GetLoadCellSWVersion();
  if (text.size() > 21) text.resize(21);
  std::memcpy(stored, text.data(), text.size());
  // A forced call stores even an empty answer, which replaces the version kept before.
  if (!valid || force || !text.empty()) (void)Parameters::Instance()->StoreSimpleParameter(50499, stored);
  return !text.empty();
}

bool ADP_BalanceInfo_I::GetLevelingSWVersion(std::string& text, bool force) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  unsigned value = 0;
  const bool valid = Parameters::IsParameterValid(50500);
  // When forced, value stays 0 and so takes the path that asks the module.
  if (!force && valid) value = Parameters::Read<uint8_t>(50500);
  // Version 0 is none: the module is asked as when none is stored, and a 0 answer is not
  // stored over it again.
  if (value == 0) {
    const uint8_t answer = PlatformCore::WP_BalanceMngr_C::Instance()->GetLevelingSWVersion();
    if (!valid || force || answer != 0) (void)Parameters::Instance()->StoreSimpleParameter(50500, &answer);
    value = answer;
  }
  if (value == 0) {
    text.clear();
    return false;
  }
  char buffer[16];
  // The decimal digits become the three parts: 123 gives "1.2.3", 7 gives "0.0.7", and the largest
  // uint8_t, 255, gives "2.5.5".
  std::snprintf(buffer, sizeof buffer, "%u.%u.%u", value / 100, value / 10 % 10, value % 10);
  text = buffer;
  return true;
}

// Asks the module itself, whereas HasCoolingModule judges by the stored definition record; the two
// can differ, for example when a module does not answer.
bool ADP_BalanceInfo_I::IsCoolingConnected() {
  std::string version;
  return PlatformCore::WP_BalanceMngr_C::Instance()->GetCoolingSWVersion(version) && !version.empty();
}

bool ADP_BalanceInfo_I::GetDefinitionPlaces(int32_t& places) {
  // "S{l;g;g;n65535 1;n3}" unpacked field by field: the decimal places first.
  struct {
    // The read fills the whole record, so all five fields must stay, in this order, although only
    // places is used.
    int32_t places;
    float lower;
    float upper;
    uint16_t step;
    uint16_t kind;
  } record{};
  if (Storage::ReadNVSystemData(339, &record, 0, "S{l;g;g;n65535 1;n3}") != 0) return false;
  places = record.places;
  return true;
}

bool ADP_BalanceInfo_I::HasCoolingModule() {
  int32_t places = 0;
  // 4 places give false and 5 give true; an unreadable record also counts as no cooling module.
  return GetDefinitionPlaces(places) && places >= 5;
}

namespace {
// A module text kept as a system parameter: the kept one unless forced or none is
// kept, else the module's answer, which is then kept.
template <typename Ask>
bool CachedModuleText(uint16_t id, std::string& text, size_t length, bool force, Ask ask) {
  constexpr const char* kType = "s250";
  constexpr size_t kMax = 250;
  // Reads with the full 250 characters whatever length the caller wants, and shortens only the
  // returned copy. The kept text was itself cut to the length of the call that stored it, so
  // getting a longer one takes force.
  if (!force && ReadText(id, kType, kMax, text) && !text.empty()) {
    if (text.size() > length) text.resize(length);
    return true;
  }
  std::string answer;
  // A failed request may have left part of a text behind; clearing it keeps that from being
  // stored.
  if (!ask(answer)) answer.clear();
  if (answer.size() > std::min(length, kMax)) answer.resize(std::min(length, kMax));
  text = answer;
  // Returns before the write, so an empty answer never replaces the kept text, even when forced.
  if (text.empty()) return false;
  std::string stored(kMax + 1, '\0');
  std::memcpy(stored.data(), text.data(), text.size());
  (void)Storage::WriteNVSystemData(id, stored.data(), 0, kType);
  return true;
}
}  // namespace

bool ADP_BalanceInfo_I::GetLevelingProductionInfo(std::string& text, size_t length, bool force) {
  return CachedModuleText(40065, text, length, force, [](std::string& answer) {
    return PlatformCore::WP_BalanceMngr_C::Instance()->GetLevelingProductionInfo(answer);
  });
}

bool ADP_BalanceInfo_I::GetCoolingProcudtionInformation(std::string& text, size_t length, bool force) {
  // Checked before the cache, so without a cooling module neither a kept text nor force gives a
  // result.
  if (!HasCoolingModule()) {
    text.clear();
    return false;
  }
  return CachedModuleText(40066, text, length, force, [](std::string& answer) {
    return PlatformCore::WP_BalanceMngr_C::Instance()->GetCoolingProcudtionInformation(answer);
  });
}

bool ADP_BalanceInfo_I::GetCalLoads(XP0324& loads) {
  using Parameters = PlatformCore::WP_DataParameterMngr_C;
  if (!Parameters::IsParameterValid(212)) return false;
  void* place = nullptr;
  uint32_t size = 0;
  // A record smaller than the structure is refused, since copying it would read past its end; on
  // every false return loads is left untouched.
  if (!Parameters::GetSimpleParamInfo(324, &place, size) || size < sizeof loads) return false;
  Parameters::CopyOut(place, &loads, sizeof loads);
  return true;
}

// Passed straight to the balance manager: nothing is kept, so each call asks again.
bool ADP_BalanceInfo_I::GetSignalProcessingInputValues(uint16_t id, std::vector<double>& values) {
  return PlatformCore::WP_BalanceMngr_C::Instance()->GetSignalProcessingInputValues(id, values);
}

bool ADP_BalanceInfo_I::GetWeighingModuleCommandValue(uint16_t id, uint16_t& value) {
  return PlatformCore::WP_BalanceMngr_C::Instance()->GetWeighingModuleCommandValue(id, value);
}

}  // namespace BalanceBusiness
