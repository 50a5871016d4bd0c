// Factory defaults of the user-data items.

#include "balance/system/core/SYS_UserDataDefaults.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/core/SYS_MemStorageMngr";
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// Defaults that the application Parts add, one slot per settings item 61100 to 61117.
constexpr uint16_t kFirstSettings = 61100;
constexpr uint16_t kLastSettings = 61117;
// 18 slots, found by id - 61100, so 61105 uses slot 5. A null slot means that no default was
// added. The slots are atomic, so adding a filler and reading it may happen on different threads.
std::array<std::atomic<SYS_UserDataDefaultFiller>, kLastSettings - kFirstSettings + 1> g_settingsDefaults{};

// The Put helpers write at a byte offset without a bounds check. The wider ones use memcpy because
// an offset need not be aligned for the type, and they store the machine's own byte order.
void PutU8(uint8_t* b, size_t at, uint8_t v) { b[at] = v; }
void PutU16(uint8_t* b, size_t at, uint16_t v) { std::memcpy(b + at, &v, 2); }
void PutU32(uint8_t* b, size_t at, uint32_t v) { std::memcpy(b + at, &v, 4); }
void PutF64(uint8_t* b, size_t at, double v) { std::memcpy(b + at, &v, 8); }
// Copies at most room - 1 characters and always ends the text.
void PutText(uint8_t* b, size_t at, size_t room, const std::string& text) {
  // The room must be at least 1, as room - 1 would otherwise wrap to a huge size.
  const size_t n = std::min(text.size(), room - 1);
  std::memcpy(b + at, text.data(), n);
  b[at + n] = 0;
}

bool WeightText(uint16_t ident, uint8_t* b) {
  // The record: 16 characters of weight text, then the unit.
  const double grams = PlatformCore::WP_DataParameterMngr_C::Read<double>(ident);
  // The text is made in the definition unit. The same unit is then translated into the business
  // layer's numbering for byte 16, so number and text describe one unit.
  const auto unit = PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit();
  char text[16] = {};
  PlatformCore::WP_WeightMngr_C::ConvertWeightToString(grams, text, unit, sizeof text, false);
  PutText(b, 0, 16, text);
  uint32_t business = 0;
  (void)ADP_WeighingParameter_I::ToBusinessUnit(unit, business);
  PutU32(b, 16, business);
  return true;
}

bool Peltier(uint8_t* b) {
  uint8_t value = 0;
  if (Storage::ReadNVSystemData(11112, &value, 1, nullptr) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "Default peltier controller XM1112 is not set.");
    // The fallback equals the factory default that item 11112 gets in GetDefaultNVUserData; change
    // both together.
    value = 30;
  }
  b[0] = value;
  return true;
}

bool HostInterface(uint8_t* b) {
  // The interface is the first byte of parameter 319 that is set.
  uint8_t interface = 0;
  for (uint16_t i = 0; i < 3; ++i) {
    uint8_t byte = 0;
    if (Storage::PARAM_GetBufferByOffset(319, &byte, i, 1, 1) != 0 || byte == 0) break;
    if (interface == 0) interface = byte;
  }
  PutU8(b, 0, interface);
  // The interface is kept twice, as one byte at 0 and as a 32-bit value at 4.
  PutU32(b, 4, interface);
  PutU16(b, 2, 9001);
  PutU16(b, 606, 9001);
  PutU16(b, 574, 9010);
  // The values 6, 3 and 1 go to 12, 16 and 20 and again 568 bytes further on, to 580, 584 and 588.
  PutU32(b, 12, 6);
  PutU32(b, 580, 6);
  PutU32(b, 16, 3);
  PutU32(b, 584, 3);
  PutU32(b, 20, 1);
  PutU32(b, 588, 1);
  return true;
}

bool DateTimeLanguage(uint8_t* b) {
  // Both start zeroed because the results of the getters are ignored: where a getter writes
  // nothing, the record gets 0.
  XP0384 date{};
  XP0385 time{};
  (void)ADP_SystemParameter_I::GetDateFormatData(date);
  (void)ADP_SystemParameter_I::GetTimeFormatData(time);
  PutU16(b, 0, date.value);
  PutU16(b, 2, static_cast<uint16_t>(date.mask));
  PutU16(b, 4, time.value);
  PutU16(b, 6, static_cast<uint16_t>(time.mask));
  PutU8(b, 8, 1);
  uint16_t language = 0;
  if (Storage::ReadNVSystemData(31000, &language, 2, nullptr) != 0) language = 0;
  // The listed language numbers fall back to 0, the others are kept: a stored 7 becomes 0, a
  // stored 8 stays 8.
  switch (language) {
    case 6:
    case 7:
    case 9:
    case 12:
    case 13:
    case 15:
    case 20:
      language = 0;
      break;
    default:
      break;
  }
  PutU16(b, 12, language);
  static const char* const kServers[4] = {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org", "3.pool.ntp.org"};
  // Four slots of 33 bytes start at 21, 54, 87 and 120, each with up to 32 characters and the end
  // mark.
  for (size_t i = 0; i < 4; ++i) PutText(b, 21 + 33 * i, 33, kServers[i]);
  return true;
}

bool Interfaces(uint8_t* b) {
  PutU8(b, 1, 1);
  // Each address field has 16 bytes, enough for the 15 characters of the longest dotted IPv4 text
  // and its end. Bytes 34 to 49 stay zero.
  PutText(b, 2, 16, "192.168.2.150");
  PutText(b, 18, 16, "255.255.255.0");
  PutText(b, 50, 16, "192.168.2.1");
  std::string type;
  std::string serial;
  (void)ADP_BalanceInfo_I::GetBalanceType(type);
  (void)ADP_BalanceInfo_I::GetSerialNumber(serial);
  PutText(b, 66, 25, type + "-" + serial);  // 24 characters, byte 90 ends it
  std::string id;
  (void)ADP_BalanceInfo_I::GetBalanceId(id);
  PutText(b, 94, 25, id);
  return true;
}

bool LevelControl(uint8_t* b) {
  uint16_t setting = 0;
  (void)ADP_WeighingParameter_I::GetDefaultLevelControlSettings(setting);
  // Two flags hold three settings: 0 gives 0/1, 1 gives 1/1 and 2 gives 1/0. Another setting
  // leaves both at 0, as the caller has cleared the record.
  switch (setting) {
    case 0:
      b[0] = 0, b[1] = 1;
      break;
    case 1:
      b[0] = 1, b[1] = 1;
      break;
    case 2:
      b[0] = 1, b[1] = 0;
      break;
    default:
      break;
  }
  return true;
}

bool PresetTare(uint8_t* b) {
  const auto unit = PlatformCore::WP_WeighingUnit_I::GetActiveUnit(0);
  // The record holds a business unit; the text is made by the platform in its own.
  PutU32(b, 4, ADP_WeighingParameter_I::GetActiveUnit());
  char text[16] = {};
  // The default tare is zero, written as text in the active unit so that it agrees with the unit
  // number at byte 4.
  PlatformCore::WP_WeightMngr_C::ConvertWeightToString(0.0, text, unit, sizeof text, false);
  PutText(b, 8, 16, text);
  return true;
}

bool Identifications(uint8_t* b) {
  static const char* const kNames[4] = {"Description 1", "Description 2", "Description 3", "Sample ID"};
  for (size_t i = 0; i < 4; ++i) {
    PutText(b, 906 * i, 906, kNames[i]);
    // The last byte of each 906-byte slot is a flag. It lies inside the room given to PutText, so
    // a text that filled the slot would share it; the names here are far shorter.
    b[906 * i + 905] = 1;
  }
  return true;
}

// Turns the module's step index into a readability number; a locked resolution gives 1 whatever
// the index is.
uint16_t ProfileReadability() {
  const bool locked = ADP_Record::Read<uint8_t>(ADP_Record::kResolutionLocked) != 0;
  return SYS_MemStorageMngr_C::GetWeighingProfileReadability(locked,
                                                             ADP_Record::Read<uint8_t>(ADP_Record::kUserStepIndex));
}

// Fills bytes 118 to 121 from the current weighing records. The single service item and the
// profile entries share this layout, so an offset changed here changes both.
void ModuleSettings(uint8_t* entry) {
  entry[118] = ADP_Record::Read<uint8_t>(ADP_Record::kWeighingMode);
  entry[119] = ADP_Record::Read<uint8_t>(ADP_Record::kEnvironment);
  const uint8_t zero = ADP_Record::Read<uint8_t>(ADP_Record::kAutoZero);
  // Four or more stored values shrink to a flag: 1 and 3 count as on, while 0 and 2, for example,
  // count as off.
  entry[120] = (zero == 1 || zero == 3) ? 1 : 0;
  entry[121] = ADP_Record::Read<uint8_t>(ADP_Record::kValueRelease);
}

bool ServiceProfileItem(uint8_t* b) {
  PutText(b, 28, 89, "Profile");
  PutU16(b, 122, ProfileReadability());
  ModuleSettings(b);
  return true;
}

// Expects a zeroed entry. The fields common to all profiles are set first, so that a case below
// can replace them.
void ProfileEntry(uint16_t index, uint8_t* e) {
  e[0] = static_cast<uint8_t>(index);
  PutU16(e, 122, ProfileReadability());
  ModuleSettings(e);
  switch (index) {
    case 0:
      PutText(e, 28, 89, SYS_UserDataDefaults::ProfileName(0));
      PutText(e, 272, 4, "Gen");
      e[1] = 1;
      e[117] = 1;
      break;
    case 1: {
      std::vector<uint16_t> list;
      (void)ADP_WeighingParameter_I::GetSelectableWeightResolutions(list);
      // The second profile becomes "10d" only if the module offers resolution 10; otherwise it is
      // a plain profile that keeps the current readability.
      if (std::find(list.begin(), list.end(), 10) != list.end()) {
        PutText(e, 28, 89, "10d");
        PutText(e, 272, 4, "10d");
        e[1] = 1;
        // Replaces the readability written before the switch.
        PutU16(e, 122, 10);
        PutU32(e, 268, 1);
      } else {
        PutText(e, 28, 89, SYS_UserDataDefaults::ProfileName(1));
        PutText(e, 272, 4, "Pro");
      }
      break;
    }
    case 2:
      PutText(e, 28, 89, SYS_UserDataDefaults::ProfileName(2));
      PutText(e, 272, 4, "Pro");
      break;
    default:
      // An index above 2 keeps its number, readability and weighing settings but gets no name and
      // is not marked as used.
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "###Index error for weighing profile default value");
      break;
  }
}

// A profile entry from the module's copies when 40063 marks it as taken from the
// module; false when the plain default is to be used.
bool ModuleProfileEntry(uint16_t index, uint8_t* e) {
  uint8_t flags[6] = {};
  if (index > 2 || Storage::ReadNVSystemData(40063, flags, sizeof flags, nullptr) != 0) return false;
  // Each profile has two neighbouring flags, bytes 4 and 5 for index 2, and both must be set. The
  // check for index > 2 above keeps this access inside the six bytes.
  if (flags[2 * index] == 0 || flags[2 * index + 1] == 0) return false;
  CFG_ModuleProfileTag_ST tag{};
  CFG_ModuleProfileSettings_ST settings{};
  const uint16_t tagStatus = Storage::ReadNVUserData(11111, &tag, index, 1, sizeof tag);
  if (tagStatus != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "index = %u read XM1111 error %d !",
                                 static_cast<unsigned>(index), static_cast<int>(tagStatus));
    return false;
  }
  // Both records are read before the entry is touched, so a failure of either leaves the plain
  // default whole.
  const uint16_t settingsStatus = Storage::ReadNVUserData(11110, &settings, index, 1, sizeof settings);
  if (settingsStatus != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "index = %u read XM1110 error %d !",
                                 static_cast<unsigned>(index), static_cast<int>(settingsStatus));
    return false;
  }
  // From here the module's values replace those that ProfileEntry has written, among them the
  // weighing settings and the readability.
  e[3] = tag.smallestWeightSet;
  std::memcpy(e + 4, tag.smallestWeight, sizeof tag.smallestWeight);
  std::memcpy(e + 125, tag.tag, sizeof tag.tag);
  std::memcpy(e + 254, tag.dates, sizeof tag.dates);
  e[118] = settings.weighingMode;
  e[119] = settings.environment;
  e[120] = settings.autoZero;
  e[121] = settings.valueRelease;
  PutU16(e, 122, settings.readability);
  // Module data dated 1 January 1970 (or not dated) is not valid.
  uint16_t year = 0;
  std::memcpy(&year, e + 256, 2);
  // Bytes 254 and 255 and the year at 256 form the date: 1, 1, 1970 and 0, 0, 0 both clear the
  // flag at 287, while 1, 1, 2021 sets it.
  const bool undated = (e[254] == 1 && e[255] == 1 && year == 1970) || (e[254] == 0 && e[255] == 0 && year == 0);
  e[287] = undated ? 0 : 1;
  // The stored text may fill its 20 bytes without an end mark; the zeroed 21st byte ends it for
  // the parser.
  char text[21] = {};
  std::memcpy(text, e + 4, 20);
  double smallest = 0;
  // A text that can't be parsed is only logged, and the entry still counts as taken from the
  // module.
  if (Utilities::UTL_TYPE_ParseDefinition(text, "d", &smallest) != 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "XM1110's smallest weight is error %s !",
                                 text);
  } else if (smallest == 0.0) {
    // A smallest weight of exactly zero is treated as not set, whatever the module's flag said.
    e[3] = 0;
  }
  return true;
}

void TestWeightEntry(uint16_t index, uint8_t* e) {
  using Weight = CFG_Test_Weight_ST;
  e[offsetof(Weight, index)] = static_cast<uint8_t>(index);
  // Only the first three test weights get a default; later entries carry just their index and stay
  // unused.
  if (index > 2) return;
  double capacity = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeUpperLimit(capacity, 0);
  // The nominal weights are a twentieth, a third and the whole of the capacity, rounded down to
  // the weight series. A capacity of 220 gives 11, 73.3 and 220, and so 10, 50 and 200.
  static const double kDivisor[3] = {20.0, 3.0, 1.0};
  e[offsetof(Weight, isUsed)] = 1;
  e[offsetof(Weight, isSingle)] = 1;
  PutText(e, offsetof(Weight, weightName), sizeof Weight::weightName, "Weight " + std::to_string(index + 1));
  PutText(e, offsetof(Weight, nominal), sizeof Weight::nominal,
          std::to_string(SYS_UserDataDefaults::SeriesValue(capacity / kDivisor[index])));
}

// Used when 60036 is read as an array. Its values are fixed, whereas ServiceProfileItem, for the
// single item, copies the current weighing records.
void ServiceProfileEntry(uint16_t index, uint8_t* e) {
  e[0] = static_cast<uint8_t>(index);
  e[1] = 1;
  PutU16(e, 122, 1);
  e[119] = 2;
  e[121] = 2;
}

const char* ReportTitle(uint16_t id) {
  switch (id) {
    case 61600:
      return "WEIGHING";
    case 61601:
      return "CHECK WEIGHING";
    case 61602:
      return "TOTALING";
    case 61603:
      return "PIECE COUNTING";
    case 61604:
      return "PERCENT WEIGHING";
    case 61606:
      return "DYNAMIC WEIGHING";
    case 61607:
      return "FORMULATION";
    case 61608:
      return "DENSITY SOLID";
    case 61609:
      return "BACK WEIGHING";
    case 61610:
      return "DIFFERENTIAL WEIGHING";
    case 61616:
      return "FACTOR WEIGHING";
    default:
      // An empty text rather than null, because callers build a std::string from the result.
      return "";
  }
}

}  // namespace

// Ids outside 61100 to 61117 are ignored. A second call for an id replaces the filler, and a null
// filler removes it.
void SYS_UserDataDefaults::SetSettingsDefault(uint16_t id, SYS_UserDataDefaultFiller filler) {
  if (id < kFirstSettings || id > kLastSettings) return;
  g_settingsDefaults[id - kFirstSettings].store(filler);
}

bool SYS_UserDataDefaults::HasSettingsDefault(uint16_t id) {
  return id >= kFirstSettings && id <= kLastSettings && g_settingsDefaults[id - kFirstSettings].load() != nullptr;
}

// Null for an index above 2, so test the result before making a std::string from it.
const char* SYS_UserDataDefaults::ProfileName(uint16_t index) {
  static constexpr const char* kNames[] = {"General", "Profile 2", "Profile 3"};
  return index < std::size(kNames) ? kNames[index] : nullptr;
}

// Gives the largest series member that is not above the limit: 73.3 gives 50. A limit below 1
// still gives 1, and one above 50000 gives 50000.
int SYS_UserDataDefaults::SeriesValue(double limit) {
  static constexpr int kSeries[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
  int value = 1;
  // Tolerant: 15 g / 3 must give 5, not the 2 that 4.999... would.
  for (int member : kSeries)
    if (member <= limit * (1.0 + 1e-9)) value = member;
  return value;
}

uint16_t SYS_MemStorageMngr_C::GetWeighingProfileReadability(bool flag, uint16_t index) {
  // The table follows the step index, not the size: index 1 gives 10, index 4 gives 2 and index 9
  // gives 500. Index 0 or 10 gives 1.
  static constexpr uint16_t kTable[9] = {10, 100, 1000, 2, 5, 20, 50, 200, 500};
  if (flag || index < 1 || index > 9) return 1;
  return kTable[index - 1];
}

std::string SYS_MemStorageMngr_C::GetDefaultReportTitle(uint16_t id) { return ReportTitle(id); }

int SYS_MemStorageMngr_C::ResetUserManagementGroupList(CFG_UserGroupList_ST& list) {
  std::memset(&list, 0, sizeof list);
  static const char* const kNames[4] = {"Administrator", "Lab manager", "Quality manager", "Operator"};
  for (size_t g = 0; g < 4; ++g) {
    std::snprintf(list.groups[g].name, sizeof list.groups[g].name, "%s", kNames[g]);
    // All rights are granted first and then withdrawn by group, so a new right is on for all four
    // groups unless it is listed below.
    std::memset(list.groups[g].rights, 1, sizeof list.groups[g].rights);
    list.groups[g].valid = 1;
  }
  // Flag 6 is the general-settings right that isNotGeneralSettingAccess tests. It is withdrawn
  // here and in the next loop, so by default only the first two groups hold it.
  for (size_t f : {1, 2, 3, 6, 7, 8}) list.groups[2].rights[f] = 0;
  for (size_t f = 4; f <= 8; ++f) list.groups[3].rights[f] = 0;
  list.check = kUserListCheck;
  return 1;
}

int SYS_MemStorageMngr_C::ResetUserManagementUserList(CFG_UserList_ST& list) {
  std::memset(&list, 0, sizeof list);
  // Byte 0 marks the slot as used. The group number stays 0 from the clearing, which puts this
  // user into the first group, Administrator.
  list.users[0][0] = 1;
  PutText(list.users[0], 2, 89, "Administrator");
  list.check = kUserListCheck;
  return 1;
}

// Returns 1 when the buffer holds a default and 0 when there is none. Most cases write only the
// bytes that differ from zero and rely on the clearing below.
int SYS_MemStorageMngr_C::GetDefaultNVUserData(uint16_t id, BALTypes* value) {
  const uint32_t size = GetNVUserDataSize(id);
  if (value == nullptr || size == 0) return 0;
  uint8_t* b = value->bytes;
  // The entries of some history arrays are larger than a value buffer.
  std::memset(b, 0, std::min<uint32_t>(size, BALTypes::kSize));
  // For this range and the next, the cleared buffer is itself the default.
  if (id >= 51400 && id <= 51408) return 1;
  if (id >= 60362 && id <= 60366) return 1;
  if (id >= 61200 && id <= 61207) return PresetTare(b);
  if (id >= 61300 && id <= 61308) return Identifications(b);
  if (id >= kFirstSettings && id <= kLastSettings) {
    SYS_UserDataDefaultFiller filler = g_settingsDefaults[id - kFirstSettings].load();
    // A filler that returns false falls through to the switch, which has no case for these ids, so
    // the call ends with the warning and 0.
    if (filler != nullptr && filler(id, value)) return 1;
  }
  switch (id) {
    case 11112:
      b[0] = 30;
      return 1;
    case 40063:
    case 41015:
    case 50029:
    case 50224:
    case 50361:
    case 60223:
    case 60106:
    case 60124:
    case 60125:
    case 60127:
      // These items also have a default, namely all zero; without their cases they would be
      // reported as having none.
      return 1;
    case 41019:
    case 41020:
      return WeightText(id, b);
    case 50026:
      PutU32(b, 4, 1);
      return 1;
    case 50028:
      return Peltier(b);
    case 50110:
      return HostInterface(b);
    case 50111:
      std::memset(b + 8, 1, 4);
      return 1;
    case 51700:
    case 51702:
    case 51704:
      PutU8(b, 2, 1);
      PutU8(b, 3, 1);
      PutU16(b, 4, 2021);
      return 1;
    case 51701:
    case 51703:
    case 51705:
      b[1] = 1;
      return 1;
    case 51706:
      b[0] = 5;
      return 1;
    case 60023:
      return DateTimeLanguage(b);
    case 60024:
      b[0] = 5, b[1] = 60, b[2] = 1;
      PutU32(b, 4, 2);
      std::memset(b + 8, 1, 4);
      b[16] = 3;
      return 1;
    case 60025:
      PutU32(b, 0, 1);
      b[4] = 1;
      return 1;
    case 60027: {
      // The last byte, index 13, is the user management flag: 0 leaves it off, so
      // isNotGeneralSettingAccess refuses nobody at first.
      static constexpr uint8_t kGeneral[14] = {1, 10, 0, 6, 0, 0, 0, 18, 0, 0, 0, 31, 1, 0};
      std::memcpy(b, kGeneral, sizeof kGeneral);
      return 1;
    }
    case 60035: {
      XP0322 selectable{};
      (void)ADP_SystemParameter_I::GetAllSelectableApplication(selectable);
      // The three top bits are set whatever the module reports: a mask of 5 becomes 0xE0000005.
      PutU32(b, 0, selectable.mask | 0xE0000000u);
      PutU32(b, 4, 768);
      return 1;
    }
    case 60036:
      return ServiceProfileItem(b);
    case 60120:
      b[0] = ADP_SystemParameter_I::CanSwitchServiceReminder() ? 1 : 0;
      return 1;
    case 60122:
    case 60126:
      b[0] = 1;
      return 1;
    case 60123:
      return LevelControl(b);
    case 60220:
      b[1] = 10;
      return 1;
    case 60221:
      // The list is built in place, so the value buffer must be at least as large as the list
      // structure.
      return ResetUserManagementGroupList(*reinterpret_cast<CFG_UserGroupList_ST*>(b));
    case 60222:
      return ResetUserManagementUserList(*reinterpret_cast<CFG_UserList_ST*>(b));
    case 60230:
      return Interfaces(b);
    case 60240:
      b[0] = 1;
      b[2] = 1;
      PutU32(b, 12, 2);
      PutU32(b, 20, 1);
      return 1;
    case 60241:
      b[2] = 5;
      b[23] = 1;
      PutU32(b, 24, 1);
      PutU32(b, 28, 1);
      PutU32(b, 32, 4);
      return 1;
    case 61156:
      b[0] = (ADP_SystemParameter_I::IsApproved() || ADP_SystemParameter_I::IsInternalAdjustmentSelectable()) ? 1 : 2;
      return 1;
    case 61157:
      PutF64(b, 0, 100.0);
      return 1;
    case 61600:
    case 61601:
    case 61602:
    case 61603:
    case 61606:
    case 61607:
    case 61608:
    case 61609:
    case 61610:
      PutText(b, 0, 98, ReportTitle(id));
      b[106] = 1;
      return 1;
    case 61611:
    case 61612:
    // These reports get the flag at 106 but no title.
    case 61615:
    case 61617:
    case 61618:
      b[106] = 1;
      return 1;
    default:
      break;
  }
  // By now the buffer has been cleared, so a caller can't keep its earlier content after a result
  // of 0.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "PARAM ID (%u): No default data!",
                               static_cast<unsigned>(id));
  return 0;
}

// The buffer must hold count entries of the item's size, as all of them are cleared. A count of 0
// writes nothing and still returns 1.
int SYS_MemStorageMngr_C::GetDefaultNVUserDataArray(uint16_t id, void* buffer, uint16_t index, uint16_t count) {
  const uint32_t size = GetNVUserDataSize(id);
  if (buffer == nullptr || size == 0) return 0;
  auto* b = static_cast<uint8_t*>(buffer);
  std::memset(b, 0, static_cast<size_t>(size) * count);
  // Each requested position gets the default of its own entry.
  for (uint16_t k = 0; k < count; ++k) {
    uint8_t* entry = b + static_cast<size_t>(size) * k;
    // The entry number is counted from the start of the stored array, not of the buffer: index 1
    // with count 2 puts entries 1 and 2 at positions 0 and 1.
    const auto at = static_cast<uint16_t>(index + k);
    switch (id) {
      case 60031:
        TestWeightEntry(at, entry);
        break;
      case 60032:
        // The plain default must come first: the module's copy then replaces parts of it, or
        // leaves it as it is when it returns false.
        ProfileEntry(at, entry);
        (void)ModuleProfileEntry(at, entry);
        break;
      case 60036:
        ServiceProfileEntry(at, entry);
        break;
      default:
        // Other arrays default to zeroed entries and report success, unlike the single-item call,
        // which returns 0 for an id it doesn't know.
        break;
    }
  }
  return 1;
}

}  // namespace BalanceBusiness
