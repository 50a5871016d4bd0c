/*
 * Serves host commands that list, read, change and clear records in non-volatile storage.
 * Parameter text is parsed by a type string into a plain struct, checked, merged into the byte
 * image of the stored record, and the whole record is written back; queries take the opposite
 * path. XM1071, XM1072, XM1110 and XM1111 share one array of profiles, stored from index 0 but
 * numbered from 1 for the host, so each has to preserve the bytes it does not own. Certificates
 * and minimum weights are stored at their own number. Byte 1 of a record marks it as in use.
 */
#include "balance/usercommands/CHT_ProfileRecordCommands.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Math.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using Utilities::SYS_Date_ST;
using Utilities::SYS_DEBUG_Message;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

constexpr const char* kSrc = "CHT_ProfileRecordCommands.cpp";
constexpr uint16_t kProfiles = 60032;
constexpr uint16_t kCertificates = 60033;
constexpr uint16_t kMinimumWeights = 60034;
constexpr uint16_t kServiceProfile = 60036;
// A single item for all profiles, with two flag bytes per profile; XM1111 sets them.
constexpr uint16_t kProfileFlags = 40063;
constexpr uint16_t kModuleSettings = 11110;
constexpr uint16_t kModuleTags = 11111;
constexpr uint16_t kProfileCount = 3;
constexpr uint16_t kCertificateCount = 5;
constexpr uint16_t kMinimumWeightCount = 3;
// The size has to match the stored image: the last byte used below is 287, the marker for set
// dates.
constexpr size_t kProfileSize = 288;
constexpr size_t kCertificateSize = 296;
constexpr size_t kMinimumWeightSize = 196;

constexpr const char* kReachLimit = "reach limit,can't create new entry anymore.";
constexpr const char* kBadParameters = "Invalid number or range of parameters.";
constexpr const char* kNameTooLong = "Invalid parameter value: name of tolerance profile is too long.";
constexpr const char* kInternalError = "Operation failed. An internal error has occurred";

// The readability indexes, their step factors and the module's allowed-readability bits.
struct Readability {
  uint16_t factor;
  int bit;
};
// The position in this table is the index the host sends and receives, so rows must not be
// reordered. Index 4, for example, stands for factor 2 and is permitted by bit 4.
constexpr std::array<Readability, 10> kReadabilities{
    {{1, 0}, {10, 1}, {100, 2}, {1000, 3}, {2, 4}, {5, 5}, {20, 6}, {50, 7}, {200, 8}, {500, 9}}};

// The parse records, in the native layout of their type strings.
constexpr const char* kProfileDefinition = "S{k3;s89;k5 1;k1;m;k6;k5;k4;k1;k5}";
// The parser writes through a raw pointer, so members must keep the order and types of the type
// string above; LayoutsAgree compares the two. The same holds for the other parse records below.
struct ProfileFields {
  uint8_t number;
  char name[89];
  uint8_t flag;
  uint8_t unused;
  // Falls at offset 92 without padding: 1 + 89 + 1 + 1 bytes come before it.
  uint32_t value;
  uint8_t mode;
  uint8_t environment;
  uint8_t valueRelease;
  uint8_t autoZero;
  uint8_t step;
};
constexpr const char* kCertificateDefinition = "S{k5;k3 1;s129;s129;a11;a11;g;g;k2;k6;k5;k4;k1;k5}";
struct CertificateFields {
  uint8_t number;
  uint8_t kind;
  char name[129];
  char description[129];
  char date[11];
  char next[11];
  // The members before it take 1 + 1 + 129 + 129 + 11 + 11 = 282 bytes, and float alignment moves
  // this one to 284.
  float first;
  float second;
  // The last six entries of the type string as one array. In the stored record they are not
  // contiguous, so they are mapped through a position table.
  uint8_t settings[6];
};
constexpr const char* kMinimumWeightDefinition = "S{k3;k3;n3;s129;f100;f10;f5;f;k;f;k}";
// The numbers in the member names are byte positions in the stored record, not offsets in this
// struct, although the two coincide from f136 on. The record number is the second parameter here,
// not the first.
struct MinimumWeightFields {
  uint8_t value131;
  uint8_t number;
  uint16_t value132;
  char text[129];
  float f136;
  float f140;
  float f144;
  float f148;
  uint8_t b152;
  float f156;
  uint8_t b160;
};
constexpr const char* kServiceDefinition = "S{k6;k5;k4;k1;k9}";
struct ServiceFields {
  uint8_t mode;
  uint8_t environment;
  uint8_t valueRelease;
  uint8_t autoZero;
  uint8_t index;
};
constexpr const char* kSettingsDefinition = "S{k3;s89;k1;k6;k5;k4;k1;n9 0}";
struct SettingsFields {
  uint8_t number;
  char name[89];
  uint8_t inUse;
  uint8_t mode;
  uint8_t environment;
  uint8_t valueRelease;
  uint8_t autoZero;
  // Two-byte alignment leaves one padding byte after autoZero, which puts this at offset 96.
  uint16_t index;
};
constexpr const char* kTagDefinition = "S{k200;s129;a11;a11;a20;k}";
struct TagFields {
  uint8_t number;
  char tag[129];
  char date[11];
  char next[11];
  char smallest[20];
  uint8_t check;
};
constexpr const char* kDateDefinition = "S{n2037 2000;k12 1;k31 1}";
struct DateFields {
  uint16_t year;
  uint8_t month;
  uint8_t day;
};

// A record of a user-data array item, by its byte positions.
template <size_t Size>
struct Record {
  // Starts all zero, so a default-constructed record has byte 1 clear and serves as the image of a
  // free slot.
  alignas(8) uint8_t bytes[Size]{};
  uint8_t U8(size_t at) const { return bytes[at]; }
  template <typename T>
  T Get(size_t at) const {
    // Copying bytes avoids reading through a pointer of another type, whatever the alignment of
    // the position.
    T value{};
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  }
  template <typename T>
  void Put(size_t at, T value) {
    std::memcpy(bytes + at, &value, sizeof value);
  }
  std::string Text(size_t at, size_t room) const {
    const auto* start = reinterpret_cast<const char*>(bytes + at);
    // The search for the terminator stops at room, so a completely filled field does not run into
    // the next one.
    return std::string(start, strnlen(start, room));
  }
  // A stored date takes four bytes: day, month, then the year as two bytes in native order.
  // PutDate must mirror this.
  SYS_Date_ST Date(size_t at) const { return SYS_Date_ST{bytes[at], bytes[at + 1], Get<uint16_t>(at + 2)}; }
  void PutDate(size_t at, const SYS_Date_ST& date) {
    bytes[at] = date.day;
    bytes[at + 1] = date.month;
    Put<uint16_t>(at + 2, date.year);
  }
};
using Profile = Record<kProfileSize>;
using Certificate = Record<kCertificateSize>;
using MinimumWeight = Record<kMinimumWeightSize>;

// A field of at most room bytes, without a terminating zero when it is full.
std::string FieldText(const char* field, size_t room) { return std::string(field, strnlen(field, room)); }

// Clears the field first, so short text is followed by zeros. Text of N bytes or more fills the
// field without a terminator, which is why such fields are read back with FieldText.
template <size_t N>
void PutField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N));
}

// The data owner fills a larger common type, and the first 288 bytes of it are the profile. On
// failure the caller's profile is left as it was, so a fresh one stays all zero and looks unused.
bool ReadProfile(uint16_t index, Profile& profile) {
  auto entry = std::make_unique<BALArrayTypes>();
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(kProfiles, entry.get(), length, index, 1) != 1) return false;
  std::memcpy(profile.bytes, entry->bytes, kProfileSize);
  return true;
}

// Writes through the storage manager, whereas UpdateProfile hands the same image to the data
// owner. The index counts from 0 in both.
bool WriteProfile(uint16_t index, const Profile& profile) {
  return SYS_MemStorageMngr_C::Instance()->WriteNVUserData(kProfiles, profile.bytes, index, 1, kProfileCount, false) ==
         1;
}

// The profile through the data owner, as the work screen's settings change it.
bool UpdateProfile(uint16_t index, const Profile& profile) {
  auto entry = std::make_unique<BALArrayTypes>();
  // The entry type is larger than a profile, so the bytes behind it are handed over as zeros.
  std::memset(entry->bytes, 0, sizeof entry->bytes);
  std::memcpy(entry->bytes, profile.bytes, kProfileSize);
  return UTL_DataOwner_C::Instance()->UpdateArrayUserData(kProfiles, index, entry.get()) == 1;
}

template <size_t Size>
bool ReadEntry(uint16_t id, uint16_t index, Record<Size>& record) {
  // A default result counts as read too: the caller then works on the default content, and can
  // take such a slot as free if its byte 1 is zero.
  const auto result = SYS_MemStorageMngr_C::Instance()->ReadEntries(id, record.bytes, index, 1);
  return result == SYS_MemStorageMngr_C::Result::kDone || result == SYS_MemStorageMngr_C::Result::kDefault;
}

template <size_t Size>
bool WriteEntry(uint16_t id, uint16_t index, const Record<Size>& record) {
  // Here nothing but kDone is success, unlike in ReadEntry.
  return SYS_MemStorageMngr_C::Instance()->WriteEntries(id, record.bytes, index, 1, false) ==
         SYS_MemStorageMngr_C::Result::kDone;
}

std::string Formatted(const char* definition, const void* fields) {
  char text[1024] = {};
  // A non-zero result means the struct could not be turned into text; the caller then gets an
  // empty string instead of a partial one.
  if (Utilities::UTL_TYPE_DefinitionToString(text, definition, fields) != 0) return {};
  return text;
}

std::string CertificateDateText(const SYS_Date_ST& date) {
  std::string text;
  PUB_DateTimeFormat_C::FormatDateString(text, &date, "%Y-%B-%D");
  // Ten characters are all that fit the 11-byte date fields of the parse record with a terminator.
  if (text.size() > 10) text.resize(10);
  return text;
}

std::string ProfileDateText(const SYS_Date_ST& date) {
  std::string text;
  PUB_DateTimeFormat_C::FormatDateToString(text, date, BAL_DATE_YYYY_MM_DD);
  return text;
}

// Removes blanks at both ends, no other white space. Text of blanks alone becomes empty, which
// XM1111 treats as no tag.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A number of one to four digits; false otherwise.
bool DatePart(const std::string& text, uint16_t& value) {
  // Four digits at most keep the value at 9999 or below, so the uint16_t arithmetic cannot
  // overflow.
  if (text.empty() || text.size() > 4) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = static_cast<uint16_t>(value * 10 + (c - '0'));
  }
  return true;
}

// A profile date split at "-": 0 parsed, 1 malformed, 2 year out of range.
int ProfileDate(const std::string& text, SYS_Date_ST& date) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Every dash ends a part, and the rest after the last dash is a part too. "2024-5-7" gives three
  // parts and parses, while "2024--7" gives an empty middle part that DatePart rejects.
  for (;;) {
    const size_t dash = text.find('-', start);
    parts.push_back(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  uint16_t year = 0, month = 0, day = 0;
  if (parts.size() != 3 || !DatePart(parts[0], year) || !DatePart(parts[1], month) || !DatePart(parts[2], day))
    return 1;
  // The year is judged before month and day, so "1969-13-01" returns 2, not 1. The caller gives
  // the two results different error texts.
  if (year < 1970 || year > 2037) return 2;
  if (month < 1 || month > 12 || day < 1 || day > 31) return 1;
  // The date is assigned on success alone; for results 1 and 2 the caller's value is unchanged.
  date = SYS_Date_ST{static_cast<uint8_t>(day), static_cast<uint8_t>(month), year};
  return 0;
}

// Refuses the service profile when an application is current, the operating mode is not service
// and the application type is not 53. Without a current application there is nothing to judge and
// the result is false.
bool ServiceProfileRefused() {
  auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  if (!application) return false;
  const auto mode = PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
  return mode != Utilities::WP_OPERATING_SERVICE && static_cast<uint32_t>(application->GetApplicationType()) != 53;
}

}  // namespace

// ---- shared helpers ----

namespace CHT_ProfileRecords {

// Copies text into a fixed field of a record, always terminated, and returns false when it had to
// be cut. Callers either refuse the command on false or ignore it and store the shortened text.
bool CopyText(uint8_t* field, size_t room, std::string_view text) {
  if (field == nullptr || room == 0) return text.empty();
  // Clears the whole field, so no rest of a longer earlier text stays behind the new one in
  // storage.
  std::memset(field, 0, room);
  // One byte is kept for the terminator. With room 129 and a text of 129 bytes ending in a
  // two-byte character, the length starts at 128, finds a continuation byte there and steps back
  // to 127, dropping the whole character.
  size_t length = std::min(text.size(), room - 1);
  // Never end inside a character: step back over continuation bytes.
  if (length < text.size()) {
    while (length > 0 && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(field, text.data(), length);
  return length == text.size();
}

// Counts the bytes that start a character, so "Zürich" counts 6 although it takes 7 bytes. Limits
// on characters use this, while limits on fields go by bytes.
size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++count;
  return count;
}

bool ParseCertificateDate(std::string_view text, SYS_Date_ST& date) {
  // The separators become blanks; a text too short for them is malformed.
  if (text.size() < 8) return false;
  // Positions 4 and 7 are overwritten whatever they hold: "2025-03-09" becomes "2025 03 09", three
  // blank-separated numbers as the type string expects. The length check above makes position 7
  // valid.
  std::string copy(text);
  copy[4] = ' ';
  copy[7] = ' ';
  DateFields fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(copy.c_str(), kDateDefinition, &fields) != 0) return false;
  // Reached after a successful parse, so a failed one leaves the caller's date alone.
  date = SYS_Date_ST{fields.day, fields.month, fields.year};
  return true;
}

// An index beyond the table gives factor 1 rather than an error; callers that must restrict the
// choice check the resulting factor afterwards.
uint16_t FactorOfIndex(uint16_t index) { return index < kReadabilities.size() ? kReadabilities[index].factor : 1; }

uint16_t IndexOfFactor(uint16_t factor) {
  // The reverse lookup of FactorOfIndex: factor 20 is found at position 6.
  for (size_t i = 0; i < kReadabilities.size(); ++i)
    if (kReadabilities[i].factor == factor) return static_cast<uint16_t>(i);
  return 1;
}

// Gives the bit to test in the module's resolution flags, for example bit 8 for factor 200. A
// factor outside the table gives -1, which the caller has to rule out before shifting by it.
int AllowedBitOfFactor(uint16_t factor) {
  for (const auto& row : kReadabilities)
    if (row.factor == factor) return row.bit;
  return -1;
}

bool LayoutsAgree() {
  using Utilities::UTL_TYPE_SizeOfUnpacked;
  // Compares the size the parser assumes for each type string with the size of the struct. The
  // offsets are checked as well where alignment matters, because equal totals alone would not show
  // a shifted member. On a mismatch, parsed values would land in the wrong members.
  return UTL_TYPE_SizeOfUnpacked(kProfileDefinition) == static_cast<int32_t>(sizeof(ProfileFields)) &&
         offsetof(ProfileFields, value) == 92 &&
         UTL_TYPE_SizeOfUnpacked(kCertificateDefinition) == static_cast<int32_t>(sizeof(CertificateFields)) &&
         offsetof(CertificateFields, first) == 284 &&
         UTL_TYPE_SizeOfUnpacked(kMinimumWeightDefinition) == static_cast<int32_t>(sizeof(MinimumWeightFields)) &&
         offsetof(MinimumWeightFields, f156) == 156 &&
         UTL_TYPE_SizeOfUnpacked(kServiceDefinition) == static_cast<int32_t>(sizeof(ServiceFields)) &&
         UTL_TYPE_SizeOfUnpacked(kSettingsDefinition) == static_cast<int32_t>(sizeof(SettingsFields)) &&
         offsetof(SettingsFields, index) == 96 &&
         UTL_TYPE_SizeOfUnpacked(kTagDefinition) == static_cast<int32_t>(sizeof(TagFields)) &&
         UTL_TYPE_SizeOfUnpacked(kDateDefinition) == static_cast<int32_t>(sizeof(DateFields));
}

}  // namespace CHT_ProfileRecords

using namespace CHT_ProfileRecords;

// Sends a complete error line, such as XM1111 E 2 followed by the quoted text. Callers therefore
// return CMD_REPLY_NONE afterwards, so that no second reply is asked for.
void CHT_RecordCommand_C::ReplyError(int number, const char* text) {
  char head[24];
  std::snprintf(head, sizeof head, " E %d ", number);
  FormatString(m_commandName);
  FormatString(head);
  FormatQuotedString(text);
  ReplyCommandEOL();
}

// ---- weighing profiles ----

namespace {

// Maps stored byte positions to the order of the host line. Note that the release value is at 121
// and auto zero at 120, the reverse of their order in the line.
std::string ProfileLine(const Profile& profile) {
  ProfileFields fields{};
  // Byte 0 holds the index counted from 0; the host sees numbers from 1.
  fields.number = static_cast<uint8_t>(profile.U8(0) + 1);
  PutField(fields.name, profile.Text(28, 89));
  fields.flag = profile.U8(117);
  fields.unused = 0;
  fields.value = profile.Get<uint32_t>(264);
  fields.mode = profile.U8(118);
  fields.environment = profile.U8(119);
  fields.valueRelease = profile.U8(121);
  fields.autoZero = profile.U8(120);
  fields.step = static_cast<uint8_t>(profile.Get<uint16_t>(122) & 0xFFu);
  return Formatted(kProfileDefinition, &fields);
}

}  // namespace

int CHT_CmdXM1071_C::QueryData() {
  // All profiles are read before the first line goes out, because the last one in use has to be
  // known: its line carries A, the earlier ones B. With profiles 1 and 3 in use, 1 is sent with B
  // and 3 with A.
  Profile profiles[kProfileCount];
  int last = -1;
  for (uint16_t i = 0; i < kProfileCount; ++i) {
    if (ReadProfile(i, profiles[i]) && profiles[i].U8(1) != 0) last = i;
  }
  // With no profile in use the reply is the bare acknowledgement without data.
  if (last < 0) return CMD_REPLY_A;
  for (int i = 0; i <= last; ++i) {
    if (profiles[i].U8(1) == 0) continue;
    FormatString(i == last ? "XM1071 A" : "XM1071 B");
    FormatString(ProfileLine(profiles[i]).c_str());
    ReplyCommandEOL();
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1071_C::WriteData() {
  uint8_t number = 0;
  // A lone number asks for that one profile. This form is tried first, and a full parameter list
  // has to fail it to reach the write below. The definition keeps the number at 1 or more, on
  // which number - 1 relies.
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k3 1", &number) == 0) {
    Profile profile;
    if (!ReadProfile(static_cast<uint16_t>(number - 1), profile) || profile.U8(1) == 0) return CMD_REPLY_A;
    FormatString("XM1071 A");
    FormatString(ProfileLine(profile).c_str());
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  ProfileFields fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, kProfileDefinition, &fields) != 0) {
    ReplyError(1, kBadParameters);
    return CMD_REPLY_NONE;
  }
  const std::string name = FieldText(fields.name, sizeof fields.name);
  const size_t characters = Utf8Length(name);
  // The limit is in characters: 22 of at most four UTF-8 bytes are 88 bytes, which just fits the
  // 89-byte field with its terminator.
  if (characters > 22) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "name of tolerance profile is too large! max is 22 characters, but current size is %d "
                      "characters.",
                      static_cast<int>(characters));
    ReplyError(2, kNameTooLong);
    return CMD_REPLY_NONE;
  }
  Profile profile;
  uint16_t index = 0;
  // Number 0 asks for a new profile, which goes into the first slot that can be read and is not in
  // use. Its existing content is the starting point for the new record.
  if (fields.number == 0) {
    bool found = false;
    for (uint16_t i = 0; i < kProfileCount && !found; ++i) {
      Profile candidate;
      if (ReadProfile(i, candidate) && candidate.U8(1) == 0) {
        index = i;
        profile = candidate;
        found = true;
      }
    }
    // Every slot is taken or unreadable, so there is nowhere to create the profile.
    if (!found) {
      ReplyError(0, kReachLimit);
      return CMD_REPLY_NONE;
    }
  } else {
    index = static_cast<uint16_t>(fields.number - 1);
    // The record is read first because the write replaces all 288 bytes: tag, dates and smallest
    // weight are not among these parameters and would otherwise be lost.
    if (!ReadProfile(index, profile)) {
      ReplyError(4, kInternalError);
      return CMD_REPLY_NONE;
    }
  }
  // The index is stored again and the slot marked as used; without the mark, listings would skip
  // it and the next creation would take it.
  profile.bytes[0] = static_cast<uint8_t>(index);
  profile.bytes[1] = 1;
  (void)CopyText(profile.bytes + 28, 89, name);
  // Any value but 1 is stored as 0.
  profile.bytes[117] = fields.flag == 1 ? 1 : 0;
  profile.bytes[118] = fields.mode;
  profile.bytes[119] = fields.environment;
  profile.bytes[121] = fields.valueRelease;
  profile.bytes[120] = fields.autoZero;
  profile.Put<uint32_t>(264, fields.value);
  profile.Put<uint16_t>(122, fields.step);
  if (!WriteProfile(index, profile)) {
    ReplyError(4, kInternalError);
    return CMD_REPLY_NONE;
  }
  return CMD_REPLY_A;
}

int CHT_CmdXM1072_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdXM1072_C::WriteData() {
  uint8_t number = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k3 1", &number) != 0) return CMD_REPLY_L;
  // Deleting means writing an all-zero record. That clears the in-use byte and also the tag, dates
  // and smallest weight stored in the same profile.
  const Profile cleared;
  // The definition starts at 1, so number 3 clears index 2.
  return WriteProfile(static_cast<uint16_t>(number - 1), cleared) ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- calibration certificates (record n at index n) ----

namespace {

// Builds the line from the record; the number in byte 0 is sent as stored, since certificates are
// not shifted by one.
std::string CertificateLine(const Certificate& record) {
  CertificateFields fields{};
  fields.number = record.U8(0);
  fields.kind = record.U8(4);
  PutField(fields.name, record.Text(8, 129));
  PutField(fields.description, record.Text(137, 129));
  PutField(fields.date, CertificateDateText(record.Date(266)));
  PutField(fields.next, CertificateDateText(record.Date(270)));
  fields.first = record.Get<float>(276);
  fields.second = record.Get<float>(280);
  // Positions of the six settings in the record. Bytes 285 to 287 lie between the first and the
  // second, so a block copy would not do. WriteData uses the same list in the same order.
  const size_t settings[6] = {284, 288, 289, 290, 291, 292};
  for (size_t i = 0; i < 6; ++i) fields.settings[i] = record.U8(settings[i]);
  return Formatted(kCertificateDefinition, &fields);
}

}  // namespace

int CHT_CmdXM1073_C::QueryData() {
  // One element more than there are certificates, so that records[n] is certificate n; element 0
  // is not used.
  Certificate records[kCertificateCount + 1];
  int last = 0;
  for (uint16_t n = 1; n <= kCertificateCount; ++n)
    if (ReadEntry(kCertificates, n, records[n]) && records[n].U8(1) != 0) last = n;
  if (last == 0) return CMD_REPLY_A;
  // Unused records between used ones are skipped, and the last used one closes the listing with A.
  for (int n = 1; n <= last; ++n) {
    if (records[n].U8(1) == 0) continue;
    FormatString(n == last ? "XM1073 A" : "XM1073 B");
    FormatString(CertificateLine(records[n]).c_str());
    ReplyCommandEOL();
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1073_C::WriteData() {
  uint8_t number = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k5 1", &number) == 0) {
    Certificate record;
    // An unused or unreadable certificate is answered by the acknowledgement alone, not by an
    // error.
    if (!ReadEntry(kCertificates, number, record) || record.U8(1) == 0) return CMD_REPLY_A;
    FormatString("XM1073 A");
    FormatString(CertificateLine(record).c_str());
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  CertificateFields fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, kCertificateDefinition, &fields) != 0) {
    ReplyError(1, kBadParameters);
    return CMD_REPLY_NONE;
  }
  Certificate record;
  uint16_t n = fields.number;
  if (n == 0) {
    // Searches for the first free slot and stops as soon as n is set. If n is still 0 afterwards,
    // none was found.
    for (uint16_t k = 1; k <= kCertificateCount && n == 0; ++k) {
      Certificate candidate;
      if (ReadEntry(kCertificates, k, candidate) && candidate.U8(1) == 0) {
        n = k;
        record = candidate;
      }
    }
    if (n == 0) {
      ReplyError(0, kReachLimit);
      return CMD_REPLY_NONE;
    }
  } else if (!ReadEntry(kCertificates, n, record)) {
    ReplyError(4, kInternalError);
    return CMD_REPLY_NONE;
  }
  const std::string name = FieldText(fields.name, sizeof fields.name);
  const std::string description = FieldText(fields.description, sizeof fields.description);
  // A text of more than 128 bytes is refused, not shortened. The cut text is then just in the
  // local record, and nothing has been written yet.
  if (!CopyText(record.bytes + 8, 129, name)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "name of cal-cert name is too large! max is 32 characters, but current size is %d characters.",
                      static_cast<int>(Utf8Length(name)));
    ReplyError(2, "Invalid parameter value: cert is too long.");
    return CMD_REPLY_NONE;
  }
  if (!CopyText(record.bytes + 137, 129, description)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "description of cal-cert is too large! max is 32 characters, but current size is %d characters.",
                      static_cast<int>(Utf8Length(description)));
    ReplyError(2, "Invalid parameter value: description is too long.");
    return CMD_REPLY_NONE;
  }
  SYS_Date_ST date{};
  SYS_Date_ST next{};
  // Both dates have to parse before the record is completed, so a bad date leaves the stored
  // certificate as it was.
  if (!ParseCertificateDate(FieldText(fields.date, sizeof fields.date), date)) {
    ReplyError(2, "Invalid parameter value: calibration Date");
    return CMD_REPLY_NONE;
  }
  if (!ParseCertificateDate(FieldText(fields.next, sizeof fields.next), next)) {
    ReplyError(2, "Invalid parameter value: next calibration Date");
    return CMD_REPLY_NONE;
  }
  // Number and in-use mark are set for new and existing records alike, so writing to an unused
  // number also creates that certificate.
  record.bytes[0] = static_cast<uint8_t>(n);
  record.bytes[1] = 1;
  record.bytes[4] = fields.kind;
  record.PutDate(266, date);
  record.PutDate(270, next);
  record.Put<float>(276, fields.first);
  record.Put<float>(280, fields.second);
  const size_t settings[6] = {284, 288, 289, 290, 291, 292};
  for (size_t i = 0; i < 6; ++i) record.bytes[settings[i]] = fields.settings[i];
  // The whole record is written at index n, including the bytes that were read and not changed
  // here.
  if (!WriteEntry(kCertificates, n, record)) {
    ReplyError(4, kInternalError);
    return CMD_REPLY_NONE;
  }
  return CMD_REPLY_A;
}

int CHT_CmdXM1074_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdXM1074_C::WriteData() {
  uint8_t number = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k5 1", &number) != 0) return CMD_REPLY_L;
  const Certificate cleared;
  // The number is the storage index itself; no 1 is subtracted as for profiles.
  return WriteEntry(kCertificates, number, cleared) ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- certified minimum weights (record n at index n) ----

namespace {

// Collects the values by their record positions. The line starts with byte 131, and the record
// number from byte 0 comes second.
std::string MinimumWeightLine(const MinimumWeight& record) {
  MinimumWeightFields fields{};
  fields.value131 = record.U8(131);
  fields.number = record.U8(0);
  fields.value132 = record.Get<uint16_t>(132);
  PutField(fields.text, record.Text(2, 129));
  fields.f136 = record.Get<float>(136);
  fields.f140 = record.Get<float>(140);
  fields.f144 = record.Get<float>(144);
  fields.f148 = record.Get<float>(148);
  fields.b152 = record.U8(152);
  fields.f156 = record.Get<float>(156);
  fields.b160 = record.U8(160);
  return Formatted(kMinimumWeightDefinition, &fields);
}

}  // namespace

int CHT_CmdXM1075_C::QueryData() {
  // Indexed by record number like the certificates, with element 0 left unused.
  MinimumWeight records[kMinimumWeightCount + 1];
  int last = 0;
  for (uint16_t n = 1; n <= kMinimumWeightCount; ++n)
    if (ReadEntry(kMinimumWeights, n, records[n]) && records[n].U8(1) != 0) last = n;
  if (last == 0) return CMD_REPLY_A;
  // The B and A marking is as for certificates: if record 2 alone is in use, a single line with A
  // is sent.
  for (int n = 1; n <= last; ++n) {
    if (records[n].U8(1) == 0) continue;
    FormatString(n == last ? "XM1075 A" : "XM1075 B");
    FormatString(MinimumWeightLine(records[n]).c_str());
    ReplyCommandEOL();
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1075_C::WriteData() {
  uint8_t number = 0;
  // The same two forms as for certificates: a lone number reads one record, the full list writes
  // one.
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k3 1", &number) == 0) {
    MinimumWeight record;
    if (!ReadEntry(kMinimumWeights, number, record) || record.U8(1) == 0) return CMD_REPLY_A;
    FormatString("XM1075 A");
    FormatString(MinimumWeightLine(record).c_str());
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  MinimumWeightFields fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, kMinimumWeightDefinition, &fields) != 0) return CMD_REPLY_L;
  MinimumWeight record;
  uint16_t n = fields.number;
  if (n == 0) {
    for (uint16_t k = 1; k <= kMinimumWeightCount && n == 0; ++k) {
      MinimumWeight candidate;
      // The candidate's bytes are taken over with the slot, so record content that has no
      // parameter survives the write.
      if (ReadEntry(kMinimumWeights, k, candidate) && candidate.U8(1) == 0) {
        n = k;
        record = candidate;
      }
    }
    if (n == 0) return CMD_REPLY_I;
  } else if (!ReadEntry(kMinimumWeights, n, record)) {
    return CMD_REPLY_I;
  }
  (void)CopyText(record.bytes + 2, 129, FieldText(fields.text, sizeof fields.text));
  // For a new record, n is the slot just found and not the 0 the host sent, so byte 0 always
  // matches the storage index.
  record.bytes[0] = static_cast<uint8_t>(n);
  record.bytes[1] = 1;
  record.bytes[131] = fields.value131;
  record.Put<uint16_t>(132, fields.value132);
  record.Put<float>(136, fields.f136);
  record.Put<float>(140, fields.f140);
  record.Put<float>(144, fields.f144);
  record.Put<float>(148, fields.f148);
  record.bytes[152] = fields.b152;
  record.Put<float>(156, fields.f156);
  record.bytes[160] = fields.b160;
  return WriteEntry(kMinimumWeights, n, record) ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdXM1076_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdXM1076_C::WriteData() {
  uint8_t fields[2] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k3;k3}", fields) != 0) return CMD_REPLY_L;
  if (fields[0] == 0) return CMD_REPLY_I;  // records are numbered from 1
  const MinimumWeight cleared;
  return WriteEntry(kMinimumWeights, fields[0], cleared) ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- service profile ----

int CHT_CmdXM1084_C::QueryData() {
  if (ServiceProfileRefused()) return CMD_REPLY_I;
  Profile profile;
  if (!ReadEntry(kServiceProfile, 0, profile)) return CMD_REPLY_I;
  char line[64];
  // The order is that of the write parameters: mode, environment, release value, auto zero,
  // readability index. The record holds the factor, so a stored 10 is sent as index 1.
  std::snprintf(line, sizeof line, "XM1084 A  %u %u %u %u %u", profile.U8(118), profile.U8(119), profile.U8(121),
                profile.U8(120) != 0 ? 1u : 0u, static_cast<unsigned>(IndexOfFactor(profile.Get<uint16_t>(122))));
  FormatString(line);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1084_C::WriteData() {
  if (ServiceProfileRefused()) return CMD_REPLY_I;
  ServiceFields fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, kServiceDefinition, &fields) != 0) return CMD_REPLY_L;
  uint16_t factor = 1;
  // On an approved balance index 0 is the sole choice and the factor stays 1. Otherwise the index
  // selects the factor.
  if (ADP_SystemParameter_I::IsApproved()) {
    if (fields.index != 0) return CMD_REPLY_L;
  } else {
    factor = FactorOfIndex(fields.index);
  }
  const auto allowed = ADP_Record::Read<uint16_t>(ADP_Record::kResolutionFlags);
  const int bit = AllowedBitOfFactor(factor);
  // The module has to permit the factor: index 5 gives factor 5 and bit 5, so the flags need the
  // value 32 set. The test for a negative bit comes first because shifting by a negative count is
  // undefined. Factor 1 on an approved balance goes through this test as well.
  if (bit < 0 || ((allowed >> bit) & 1u) == 0) return CMD_REPLY_L;
  Profile profile;
  // Reads the stored record before changing it, so everything apart from the bytes set below is
  // kept.
  if (!ReadEntry(kServiceProfile, 0, profile)) return CMD_REPLY_I;
  profile.bytes[118] = fields.mode;
  profile.bytes[119] = fields.environment;
  profile.bytes[120] = fields.autoZero;
  profile.bytes[121] = fields.valueRelease;
  profile.Put<uint16_t>(122, factor);
  profile.bytes[1] = 1;
  return WriteEntry(kServiceProfile, 0, profile) ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- profile settings with readability ----

namespace {

// The number is passed in by the caller and not taken from byte 0, which may be zero in a cleared
// profile.
std::string SettingsLine(uint16_t n, const Profile& profile) {
  std::string line = " " + std::to_string(n) + " \"" + profile.Text(28, 89) + "\"";
  char rest[64];
  std::snprintf(rest, sizeof rest, " %u %u %u %u %u %u", profile.U8(1) != 0 ? 1u : 0u, profile.U8(118), profile.U8(119),
                profile.U8(121), profile.U8(120) != 0 ? 1u : 0u,
                static_cast<unsigned>(IndexOfFactor(profile.Get<uint16_t>(122))));
  return line + rest;
}

}  // namespace

int CHT_CmdXM1110_C::QueryData() {
  // Lists every profile, in use or not; the in-use state is a field of the line. The last line is
  // therefore known in advance, and no pass to find it is needed as in XM1071.
  for (uint16_t n = 1; n <= kProfileCount; ++n) {
    Profile profile;
    if (!ReadProfile(static_cast<uint16_t>(n - 1), profile)) return CMD_REPLY_I;
    FormatString(n == kProfileCount ? "XM1110 A" : "XM1110 B");
    FormatString(SettingsLine(n, profile).c_str());
    ReplyCommandEOL();
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1110_C::WriteData() {
  uint8_t number = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k3", &number) == 0) {
    Profile profile;
    // This definition has no lower bound, so 0 is caught here. Otherwise number - 1 would wrap to
    // index 65535.
    if (number == 0 || !ReadProfile(static_cast<uint16_t>(number - 1), profile)) return CMD_REPLY_L;
    FormatString("XM1110 A");
    FormatString(SettingsLine(number, profile).c_str());
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  SettingsFields fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, kSettingsDefinition, &fields) != 0) return CMD_REPLY_L;
  const std::string name = FieldText(fields.name, sizeof fields.name);
  // Profile 1 stays in use.
  if (fields.number == 0 || (fields.number == 1 && fields.inUse == 0) || name.empty()) return CMD_REPLY_L;
  const auto index = static_cast<uint16_t>(fields.number - 1);
  Profile profile;
  // Settings are changed on a local copy of the stored profile, which keeps tag, dates and
  // smallest weight.
  if (!ReadProfile(index, profile)) return CMD_REPLY_I;
  (void)CopyText(profile.bytes + 28, 89, name);
  profile.bytes[1] = fields.inUse != 0 ? 1 : 0;
  profile.bytes[118] = fields.mode;
  profile.bytes[119] = fields.environment;
  profile.bytes[120] = fields.autoZero;
  profile.bytes[121] = fields.valueRelease;
  // An index beyond the table becomes factor 1, which then still has to be among the selectable
  // resolutions.
  const uint16_t factor = FactorOfIndex(fields.index);
  std::vector<uint16_t> selectable;
  (void)ADP_WeighingParameter_I::GetSelectableWeightResolutions(selectable);
  bool allowed = false;
  // The factor itself is compared, not the index: index 3 passes if 1000 is in the list. An empty
  // list refuses every factor.
  for (uint16_t value : selectable) allowed = allowed || value == factor;
  if (!allowed) return CMD_REPLY_L;
  profile.Put<uint16_t>(122, factor);

  // A second copy of the settings goes into an item of its own, at the same index as the profile.
  // It is filled from the updated profile, so the name is the terminated and possibly shortened
  // one.
  CFG_ModuleProfileSettings_ST copy{};
  std::memcpy(copy.name, profile.bytes + 28, sizeof copy.name);
  copy.inUse = profile.U8(1);
  copy.weighingMode = profile.U8(118);
  copy.environment = profile.U8(119);
  copy.valueRelease = profile.U8(121);
  copy.autoZero = profile.U8(120);
  copy.readability = factor;
  // Written ahead of the profile: if this fails, the command ends and the profile keeps its old
  // settings.
  const auto status = Storage::WriteNVUserData(kModuleSettings, &copy, index, 1, sizeof copy, kProfileCount);
  if (status != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteNVUserData error %d", static_cast<int>(status));
    return CMD_REPLY_I;
  }
  // The profile goes through the data owner here, not directly to storage as in XM1071.
  if (!UpdateProfile(index, profile)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "WriteNVUserData error ");
    return CMD_REPLY_I;
  }
  return CMD_REPLY_A;
}

// ---- profile tag, dates and smallest net weight ----

namespace {

std::string TagLine(uint16_t n, const Profile& profile) {
  SYS_Date_ST date = profile.Date(254);
  SYS_Date_ST next = profile.Date(258);
  // Byte 287 tells whether dates were set. Without it both are sent as 1970-01-01, which is also
  // the value that clears the mark when written.
  if (profile.U8(287) == 0) date = next = SYS_Date_ST{1, 1, 1970};
  // The stored text is sent if the mark in byte 3 is set or the text is not empty; "0.0" stands
  // for no smallest weight.
  const std::string smallest = profile.U8(3) != 0 || profile.U8(4) != 0 ? profile.Text(4, 20) : "0.0";
  return " " + std::to_string(n) + " \"" + profile.Text(125, 129) + "\" " + ProfileDateText(date) + " " +
         ProfileDateText(next) + " " + smallest + " " + std::to_string(profile.Get<int32_t>(24));
}

}  // namespace

int CHT_CmdXM1111_C::QueryData() {
  // As in XM1110, all profiles are listed and the last number carries A.
  for (uint16_t n = 1; n <= kProfileCount; ++n) {
    Profile profile;
    if (!ReadProfile(static_cast<uint16_t>(n - 1), profile)) return CMD_REPLY_I;
    FormatString(n == kProfileCount ? "XM1111 A" : "XM1111 B");
    FormatString(TagLine(n, profile).c_str());
    ReplyCommandEOL();
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdXM1111_C::WriteData() {
  uint8_t number = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k3", &number) == 0) {
    Profile profile;
    // Zero is refused before the subtraction, for the same reason as in XM1110.
    if (number == 0 || !ReadProfile(static_cast<uint16_t>(number - 1), profile)) return CMD_REPLY_L;
    FormatString("XM1111 A");
    FormatString(TagLine(number, profile).c_str());
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  TagFields fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, kTagDefinition, &fields) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "parameter error");
    ReplyError(1, "Invalid number of parameter.");
    return CMD_REPLY_NONE;
  }
  // The definition lets larger numbers through, so an unknown profile gets its own error text
  // here. The check also protects the index into the flags array below.
  if (fields.number < 1 || fields.number > kProfileCount) {
    ReplyError(0, "ID is not known.");
    return CMD_REPLY_NONE;
  }
  const std::string tag = Trimmed(FieldText(fields.tag, sizeof fields.tag));
  SYS_Date_ST date{};
  SYS_Date_ST next{};
  // Both states are kept and judged later, because the tag, check and weight errors take
  // precedence over date errors.
  const int dateState = ProfileDate(FieldText(fields.date, sizeof fields.date), date);
  const int nextState = ProfileDate(FieldText(fields.next, sizeof fields.next), next);
  // An empty tag is refused together with a real calibration date. With 1970-01-01, the value for
  // unset dates, it is accepted and clears the tag.
  if (tag.empty() && dateState == 0 && date.year >= 1971 && date.year <= 2036) {
    ReplyError(2, "Invalid parameter value.");
    return CMD_REPLY_NONE;
  }
  uint8_t check = 0;
  PlatformCore::WP_DataParameterMngr_C::CopyOut(&PlatformCore::WP_DataParameterMngr_C::GetWPData().bytes[12], &check,
                                                sizeof check);
  // The host has to send back the value now held in the weighing data, otherwise the weight and
  // dates are not accepted.
  if (fields.check != check) {
    ReplyError(2, "Invalid parameter value.");
    return CMD_REPLY_NONE;
  }
  const std::string smallest = FieldText(fields.smallest, sizeof fields.smallest);
  const int32_t decimalsAllowed = PlatformCore::WP_WeighingUnit_I::GetDefinitionDP();
  const double resolution = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  const size_t point = smallest.find('.');
  // Counts the characters after the point, trailing zeros included. "0.0025" has 6 - 1 - 1 = 4
  // decimals and is refused if the unit's definition permits 3. Text without a point skips this
  // test.
  if (point != std::string::npos && static_cast<int32_t>(smallest.size() - point - 1) > decimalsAllowed) {
    char text[160];
    std::snprintf(text, sizeof text, "Invalid 'SNW' parameter value specified. Invalid value Maximum precision: %.*f.",
                  static_cast<int>(std::max<int32_t>(decimalsAllowed, 0)), resolution);
    ReplyError(2, text);
    return CMD_REPLY_NONE;
  }
  double value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(smallest.c_str(), "d", &value) != 0) {
    ReplyError(2, "Invalid paramter, SNW must be float.");
    return CMD_REPLY_NONE;
  }
  // Zero means no smallest weight and needs no range. Any other value must lie between the base
  // resolution and the upper limit of the range. The limit is fetched first in the condition,
  // since it is meaningful for the comparison just when that call succeeds.
  if (value != 0) {
    double upper = 0;
    if (!PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(upper, 0) || !Utilities::UTL_CompGE(value, resolution) ||
        !Utilities::UTL_CompLE(value, upper)) {
      ReplyError(2, "Invalid parameter, SNW not in range.");
      return CMD_REPLY_NONE;
    }
  }
  // A year out of range in either date is reported ahead of a malformed date, with its own text.
  if (dateState == 2 || nextState == 2) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "input year error");
    ReplyError(2, "Invalid parameter, year not in range.");
    return CMD_REPLY_NONE;
  }
  if (dateState != 0 || nextState != 0) {
    ReplyError(2, "Invalid parameter value.");
    return CMD_REPLY_NONE;
  }

  const auto index = static_cast<uint16_t>(fields.number - 1);
  Profile profile;
  // All parameters have been accepted by now; the settings in the profile are kept by reading it
  // first.
  if (!ReadProfile(index, profile)) return CMD_REPLY_I;
  (void)CopyText(profile.bytes + 125, 129, tag);
  (void)CopyText(profile.bytes + 4, 20, value != 0 ? smallest : std::string());
  // Mark and text change together: a weight of zero clears both, whatever digits the host sent,
  // and TagLine then reports "0.0".
  profile.bytes[3] = value != 0 ? 1 : 0;
  profile.Put<int32_t>(24, fields.check);
  profile.PutDate(254, date);
  profile.PutDate(258, next);
  // The first date alone decides the mark. With 1970-01-01 there, TagLine reports both dates as
  // unset, even if the second one holds another value.
  profile.bytes[287] = date.day == 1 && date.month == 1 && date.year == 1970 ? 0 : 1;

  // The module's own copy of these values, taken from the updated profile so that both hold the
  // same bytes.
  CFG_ModuleProfileTag_ST copy{};
  copy.smallestWeightSet = profile.U8(3);
  std::memcpy(copy.smallestWeight, profile.bytes + 4, sizeof copy.smallestWeight);
  std::memcpy(copy.tag, profile.bytes + 125, sizeof copy.tag);
  std::memcpy(copy.dates, profile.bytes + 254, sizeof copy.dates);
  // Written before the flags and the profile; on failure neither of them is touched.
  if (Storage::WriteNVUserData(kModuleTags, &copy, index, 1, sizeof copy, kProfileCount) != 0) return CMD_REPLY_I;

  // Read, change and write back, so the flags of the other profiles survive. Profile 3 has index 2
  // and owns bytes 4 and 5.
  std::array<uint8_t, 6> flags{};
  (void)SYS_MemStorageMngr_C::Instance()->ReadItemAs(kProfileFlags, flags);  // absent: all clear
  flags[2 * index] = 1;
  // The first byte of the pair is set by any successful write, the second tells whether a tag is
  // present.
  flags[2 * index + 1] = tag.empty() ? 0 : 1;
  if (!SYS_MemStorageMngr_C::Instance()->WriteItemAs(kProfileFlags, flags)) return CMD_REPLY_I;
  // The profile is updated last, after the module copy and the flags are stored, so A means that
  // all three writes succeeded.
  return UpdateProfile(index, profile) ? CMD_REPLY_A : CMD_REPLY_I;
}

}  // namespace BalanceBusiness
