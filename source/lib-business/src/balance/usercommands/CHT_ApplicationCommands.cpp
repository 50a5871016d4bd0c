/*
 * Answers the host commands M21 to M30, P121, PW, SM0 to SM4, Z, T and TST2 to TST4 for the
 * application that is current on the balance. A handler checks the state of the balance and the
 * parameters first, then either returns a reply code or sends its own lines and returns
 * CMD_REPLY_NONE. Settings live in stored records that are handled as raw bytes: Record() reads a
 * copy, At() and Put() reach a field by its offset, and nothing is kept until Store().Write()
 * takes the copy back. The store behind this can be exchanged for the whole process through
 * CHT_ApplicationStore_I::Use.
 */
#include "balance/usercommands/CHT_ApplicationCommands.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/usercommands/CHT_HostUnits.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Type.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using PlatformCore::WP_WeightMngr_C;
using Utilities::SYS_DEBUG_Message;
using Units = CHT_HostUnits_C;

constexpr const char* kSrc = "CHT_ApplicationCommands.cpp";
// The size_t constants are byte offsets inside a record, the uint16_t ones are record ids. The two
// unit offsets are used for each record that CHT_ApplicationRecord names, so those records must
// agree on them.
constexpr size_t kApplicationUnit = 96;
constexpr size_t kInfoUnit = 100;
constexpr size_t kTargetTolerance = 152;
constexpr uint16_t kLastRealApplication = 61000;
constexpr uint16_t kLevelling = 60123;
constexpr uint16_t kCheckWeighing = 61100;
constexpr uint16_t kPieceCounting = 61104;
constexpr uint16_t kDynamicWeighing = 61107;
constexpr uint16_t kDynamicSeries = 51405;
constexpr size_t kDynamicSeriesGuard = 143;
constexpr size_t kDynamicStartMode = 156;
constexpr size_t kPieceWeightShown = 224;
constexpr size_t kPieceWeightEntered = 236;
constexpr size_t kPieceWeightText = 237;
constexpr size_t kPieceWeightTextSize = 16;
constexpr size_t kPieceWeightUnit = 256;
constexpr uint32_t kTypes = 27;
constexpr APP_OperationEvent_E kStartEvent = static_cast<APP_OperationEvent_E>(13);

// At() and Put() do no bounds check, so the reach of the largest accesses is proved here instead.
// The piece weight unit is the highest offset of its record: 256 plus 4 bytes covers the text at
// 237 to 252 as well.
static_assert(kTargetTolerance + sizeof(APP_TargetTolerancesData_ST) <= sizeof(BALTypes::bytes));
static_assert(kPieceWeightUnit + 4 <= sizeof(BALTypes::bytes));

// The store in use as long as no other one was set; it passes reads and writes on to the user data
// of UTL_DataOwner_C.
class UserDataStore final : public CHT_ApplicationStore_I {
 public:
  bool Read(uint16_t id, BALTypes& record) override {
    uint32_t length = 0;
    // An item never stored answers its defaults (0 with its length), which are good.
    return UTL_DataOwner_C::Instance()->GetUserData(id, record, length) == 1 || length > 0;
  }
  // Only the result 1 counts as stored; the commands turn anything else into a refusal.
  bool Write(uint16_t id, const BALTypes& record) override {
    return UTL_DataOwner_C::Instance()->SetUserData(id, &record) == 1;
  }
};

// Null means the user data store. The pointer is atomic because it may be exchanged while another
// thread handles a command; the object behind it is not owned here.
std::atomic<CHT_ApplicationStore_I*> g_store{nullptr};

CHT_ApplicationStore_I& Store() { return CHT_ApplicationStore_I::Current(); }

// The pointer returned is never null, but its content counts only when read is true. The bytes are
// zeroed first, so looking at them after a failed read is still defined. Id 0, the answer of
// CHT_ApplicationRecord for a type without a record, fails without asking the store.
std::unique_ptr<BALTypes> Record(uint16_t id, bool& read) {
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  read = id != 0 && Store().Read(id, *record);
  return record;
}

// Copies the bytes instead of casting the pointer, which keeps clear of alignment and aliasing
// trouble in the byte array. T must be trivially copyable, and the caller answers for the offset.
template <typename T>
T At(const BALTypes& record, size_t offset) {
  T value{};
  std::memcpy(&value, record.bytes + offset, sizeof value);
  return value;
}
// Changes the copy in memory only; the caller still has to write the record.
template <typename T>
void Put(BALTypes& record, size_t offset, const T& value) {
  std::memcpy(record.bytes + offset, &value, sizeof value);
}

std::shared_ptr<APP_UserApplBase_C> Current() { return APP_ApplicationManager_C::Instance()->CurrentApplication(); }

// The missing application of the commands that log it.
int NoApplication(const char* what, const char* function) {
  // The line number logged is that of this helper, whichever command calls it, so the function
  // name in the text is what points to the caller.
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s, function: %s", what, function);
  return CMD_REPLY_I;
}

// Accepts a null application and answers false, so callers may pass the result of Current()
// unchecked.
bool IsType(const std::shared_ptr<APP_UserApplBase_C>& application, uint32_t type) {
  return application && static_cast<uint32_t>(application->GetApplicationType()) == type;
}

bool ProcedureRuns() { return SYS_BalanceProcedureMngr_C::Instance()->IsProcedureInProgress(); }

// Forced levelling without its override while the balance is off level.
bool LevellingBlocks() {
  // A record that cannot be read does not block. The levelling status is asked only when byte 0 is
  // set and byte 1 is not, and status 0 is the one that blocks.
  bool read = false;
  const auto record = Record(kLevelling, read);
  if (!read || record->bytes[0] == 0 || record->bytes[1] != 0) return false;
  return SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() == 0;
}

// Both limits are in grams and must be available; when the lower one fails, upper is left as the
// caller set it. Callers must not use either value after false.
bool WeighingRange(double& lower, double& upper) {
  return WP_WeightMngr_C::GetWtRangeLowerLimit(lower, 0) && WP_WeightMngr_C::GetWtRangeUpperLimit(upper, 0);
}

// A value in a business unit as grams; false without a platform unit.
bool Grams(double value, uint32_t unit, double& grams) {
  // The check for a finite result keeps NaN and infinity out of the range comparisons and the
  // stored record. In that case grams has already been overwritten, so it must not be used after
  // false.
  uint32_t platform = 0;
  if (!Units::ToPlatform(unit, platform)) return false;
  grams = WP_WeightMngr_C::ConvertGramWeightFromUnitValue(value, platform);
  return std::isfinite(grams);
}

// Made for fixed fields that may lack a terminator: strnlen stops at the size of the field. Only
// blanks are cut, so "  12.5 " gives "12.5" and a field of blanks gives an empty string.
std::string Trimmed(const char* text, size_t size) {
  std::string value(text, strnlen(text, size));
  const size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

// Splits at white space and treats null as empty. The commands use it for what the parsed values
// no longer show: how many parameters came and how many decimals were typed.
std::vector<std::string> Fields(const char* text) {
  std::istringstream in(text != nullptr ? text : "");
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

void SetTarget(APP_TargetTolerancesData_ST& tt, double grams) {
  tt.targetWeightOn = true;
  tt.targetCompanion = 1;
  tt.targetWeight = grams;
}
// Switching the side off keeps the old value in the record, and the value passed is ignored. The
// percent flag is cleared either way, so a value set here is in grams.
void SetUpper(APP_TargetTolerancesData_ST& tt, bool on, double value) {
  tt.toleranceUpperOn = on;
  tt.toleranceUpperCompanion = on ? 1 : 0;
  tt.toleranceUpper = on ? value : tt.toleranceUpper;
  tt.toleranceUpperInPercent = false;
}
// The mirror of SetUpper; SetLower(tt, false, 0) therefore switches the lower side off without
// setting its stored value to 0.
void SetLower(APP_TargetTolerancesData_ST& tt, bool on, double value) {
  tt.toleranceLowOn = on;
  tt.toleranceLowCompanion = on ? 1 : 0;
  tt.toleranceLow = on ? value : tt.toleranceLow;
  tt.toleranceLowInPercent = false;
}

// The room a tolerance has beside a target on a balance of maximum u.
double Room(double target, double u) {
  // The distance to zero or to the maximum, whichever is nearer. With u = 200, a target of 50 has
  // a room of 50, a target of 150 also 50, and a target of 100 has 100. The sign of the target
  // does not matter.
  const double a = std::fabs(target);
  return a > u / 2 ? u - a : a;
}

}  // namespace

// The default store is created at the first call and lives until the program ends, so the
// reference stays valid. A store set through Use is looked up anew at each call.
CHT_ApplicationStore_I& CHT_ApplicationStore_I::Current() {
  static UserDataStore userData;
  CHT_ApplicationStore_I* store = g_store.load();
  return store != nullptr ? *store : userData;
}

// Takes no ownership: the object must outlive its use by the commands. Null goes back to the user
// data.
void CHT_ApplicationStore_I::Use(CHT_ApplicationStore_I* store) { g_store.store(store); }

// Maps an application type to the id of its settings record, with 0 for a type that has none. Type
// 5 is missing because both kinds of dynamic weighing share record 61107 and differ only in its
// start mode byte.
uint16_t CHT_ApplicationRecord(uint32_t type) {
  switch (type) {
    case 0:
      return 61102;
    case 1:
      return 61104;
    case 3:
      return 61108;
    case 4:
      return 61107;
    case 7:
      return 61109;
    case 9:
      return 61112;
    case 11:
      return 61100;
    case 19:
      return 61103;
    case 26:
      return 61111;
    default:
      return 0;
  }
}

// ---- M21 ----

CHT_CmdM21_C::CHT_CmdM21_C() {
  // The units are read once, here, and the queries for index 1 and 2 answer from these members. A
  // type without a record, such as the 55 used when there is no application, leaves them at their
  // initial values.
  m_commandName = "M21";
  m_firstIndex = 0;
  m_lastIndex = 2;
  auto application = Current();
  uint32_t type = application ? static_cast<uint32_t>(application->GetApplicationType()) : 55u;
  // In the service tool's user mode the last real application stands in for the current one. Its
  // stored type is taken only if the record was read, the number is below 27 and the manager knows
  // it as a real application; otherwise 55 is used.
  if (type == APP_TYPE_SERVICE_TOOL_USER_MODE) {
    bool read = false;
    const auto last = Record(kLastRealApplication, read);
    const uint32_t stored = last->bytes[0];
    type = read && stored < kTypes && APP_ApplicationManager_C::IsRealApplication(stored) ? stored : 55u;
  }
  m_type = type;
  bool read = false;
  const auto record = Record(CHT_ApplicationRecord(type), read);
  if (read) {
    m_applicationUnit = At<uint32_t>(*record, kApplicationUnit);
    m_infoUnit = At<uint32_t>(*record, kInfoUnit);
  }
}

int CHT_CmdM21_C::Query_SubCommand_Data(unsigned int index, bool isLast) {
  // Index 0 is asked live from the active unit, while 1 and 2 come from the members. In the reply
  // 'B' announces further lines and 'A' marks the last one.
  const uint32_t unit = index == 0 ? Units::Active(0) : index == 1 ? m_applicationUnit : m_infoUnit;
  char line[32];
  std::snprintf(line, sizeof line, "M21 %c %u %u", isLast ? 'A' : 'B', index, static_cast<unsigned>(unit));
  FormatString(line);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdM21_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  uint8_t unit = 0;
  if (index > 2 || Utilities::UTL_TYPE_ParseDefinition(value, "k31", &unit) != 0) return CMD_REPLY_L;
  auto application = Current();
  // A paused application blocks the change as well, unlike in M26, where a pause allows the
  // switch.
  if (!application || application->IsProcessing() || application->IsPaused() || ProcedureRuns()) return CMD_REPLY_I;
  const uint32_t type = static_cast<uint32_t>(application->GetApplicationType());
  // Index 0 switches the active unit itself and ends here; no record is read or written. Pieces
  // are accepted only while piece counting is the current application.
  if (index == 0) {
    if (!Units::IsValid(0, unit) || (unit == Units::kPieces && type != APP_TYPE_PIECE_COUNTING)) return CMD_REPLY_L;
    return Units::Activate(0, unit) ? CMD_REPLY_A : CMD_REPLY_I;
  }
  // The new choice is kept in locals until the record is stored, so a refusal leaves the members,
  // and with them the next query, unchanged.
  uint32_t applicationUnit = m_applicationUnit;
  uint32_t infoUnit = m_infoUnit;
  if (index == 1) {
    if (unit == Units::kNone || !Units::IsValid(2, unit)) return CMD_REPLY_L;
    applicationUnit = unit;
  } else {
    // "none" is always a choice for the info unit.
    if (unit != Units::kNone && !Units::IsValid(3, unit)) return CMD_REPLY_L;
    infoUnit = unit;
  }
  // For these types the unit is checked and acknowledged, but nothing is stored. This has to come
  // before the record lookup, which would answer 0 and refuse them.
  if (type == 2 || type == 10 || type == 12 || type == 13) return CMD_REPLY_A;
  const uint16_t id = CHT_ApplicationRecord(type);
  if (id == 0) return CMD_REPLY_L;
  bool read = false;
  auto record = Record(id, read);
  if (!read) return CMD_REPLY_L;
  if (type == APP_TYPE_PIECE_COUNTING) {
    // In piece counting the application unit cannot be changed: index 1 can only confirm pieces
    // when they are already stored. Index 2 passes the same test with the unit held in the member,
    // and then only the info unit is written.
    if (applicationUnit != Units::kPieces || applicationUnit != At<uint32_t>(*record, kApplicationUnit)) {
      return CMD_REPLY_L;
    }
  } else {
    // Outside piece counting neither unit may be pieces. This tests the pair, so the unit that was
    // not sent can also cause the refusal.
    if (applicationUnit == Units::kPieces || infoUnit == Units::kPieces) return CMD_REPLY_L;
    Put(*record, kApplicationUnit, applicationUnit);
  }
  Put(*record, kInfoUnit, infoUnit);
  if (!Store().Write(id, *record)) return CMD_REPLY_L;
  // Taken over only after a successful write, so that the queries agree with the record.
  m_applicationUnit = applicationUnit;
  m_infoUnit = infoUnit;
  return CMD_REPLY_A;
}

// ---- M25 ----

const char* CHT_CmdM25_C::Name(uint32_t type) {
  // The index is the application type, so the order is fixed and unused numbers need their empty
  // entry. The texts go to the host as they stand in the M25 lines.
  static constexpr const char* kNames[kTypes] = {"Weighing",
                                                 "Piece counting",
                                                 "Percent weighing",
                                                 "Formula weighing",
                                                 "Dynamic weighing A",
                                                 "Dynamic weighing M",
                                                 "",
                                                 "Density",
                                                 "Minimum weight",
                                                 "Differential weighing",
                                                 "Pipette check",
                                                 "Check weighing",
                                                 "Free factor f*w",
                                                 "Free factor f/w",
                                                 "",
                                                 "",
                                                 "Weight recall",
                                                 "Routine test",
                                                 "Statistic weighing",
                                                 "Totaling",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "Back weighing"};
  return type < kTypes ? kNames[type] : "";
}

// Sends one line per selectable type. If the parameter cannot be read, plain weighing is reported
// as the only one.
int CHT_CmdM25_C::QueryData() {
  XP0322 selectable{};
  if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable)) {
    FormatString("M25 A 0 \"Weighing\"");
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  const uint32_t mask = selectable.mask;
  if (mask == 0) return CMD_REPLY_L;
  // A bit at 27 or above has no entry in the name table; the whole query is then refused rather
  // than sending a list with a type left out.
  if ((mask >> kTypes) != 0) return CMD_REPLY_I;
  // The last line must carry 'A', so the highest set bit has to be known before the first line
  // goes out. A mask with bits 0, 1 and 11 gives "M25 B 0", "M25 B 1" and "M25 A 11", each
  // followed by its name.
  uint32_t highest = 0;
  for (uint32_t type = 0; type < kTypes; ++type) {
    if ((mask >> type) & 1u) highest = type;
  }
  for (uint32_t type = 0; type <= highest; ++type) {
    if (((mask >> type) & 1u) == 0) continue;
    char line[64];
    std::snprintf(line, sizeof line, "M25 %c %u \"%s\"", type == highest ? 'A' : 'B', static_cast<unsigned>(type),
                  Name(type));
    FormatString(line);
    ReplyCommandEOL();
  }
  return CMD_REPLY_NONE;
}

// Despite its name this changes nothing: M25 with a type returns the name of that one type if its
// bit is set in the mask, and is refused otherwise.
int CHT_CmdM25_C::WriteData() {
  int32_t type = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "l26 0", &type) != 0) return CMD_REPLY_L;
  XP0322 selectable{};
  if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable) || ((selectable.mask >> type) & 1u) == 0) {
    return CMD_REPLY_L;
  }
  char line[64];
  std::snprintf(line, sizeof line, "M25 A %d \"%s\"", type, Name(static_cast<uint32_t>(type)));
  FormatString(line);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

// ---- M26 ----

namespace {
int OperatingMode() {
  return static_cast<int>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
}

// Dynamic weighing reports as type 5 when its start mode is not the first one.
uint32_t ReportedType(uint32_t type) {
  if (type != APP_TYPE_DYNAMIC_WEIGHING) return type;
  bool read = false;
  const auto record = Record(kDynamicWeighing, read);
  return read && record->bytes[kDynamicStartMode] != 1 ? 5u : type;
}
}  // namespace

int CHT_CmdM26_C::QueryData() {
  // In modes 1 and 2 the answer is type 0 without a look at the current application. Any other
  // mode except 0 is refused.
  const int mode = OperatingMode();
  if (mode == 1 || mode == 2) {
    FormatString("M26 A 0");
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  if (mode != 0) return CMD_REPLY_L;
  auto application = Current();
  if (!application) return CMD_REPLY_I;
  const uint32_t type = ReportedType(static_cast<uint32_t>(application->GetApplicationType()));
  // Checked after the mapping to type 5, so that the number sent is the one tested. Type 12 and
  // numbers from 27 on are not reported.
  if (type >= kTypes || type == 12) return CMD_REPLY_I;
  char line[24];
  std::snprintf(line, sizeof line, "M26 A %u", static_cast<unsigned>(type));
  FormatString(line);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdM26_C::WriteData() {
  const int mode = OperatingMode();
  uint16_t type = 0;
  // In modes 1 and 2 a parameter that fits the definition is acknowledged, but no application is
  // activated.
  if (mode == 1 || mode == 2) {
    return Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n0 0", &type) == 0 ? CMD_REPLY_A : CMD_REPLY_I;
  }
  if (mode != 0) return CMD_REPLY_L;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n27 0", &type) != 0) return CMD_REPLY_L;
  XP0322 selectable{};
  // The test for 32 stands before the shift because shifting a 32-bit mask by its width or more is
  // undefined.
  if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable) || type >= 32 ||
      ((selectable.mask >> type) & 1u) == 0) {
    return CMD_REPLY_I;
  }
  auto application = Current();
  // Only an application that is processing and not paused holds up the switch.
  if (!application || (application->IsProcessing() && !application->IsPaused())) return CMD_REPLY_I;
  // Gives up this command's share in the old application before the manager replaces it, so that
  // the old object is not kept alive from here.
  application.reset();
  // Refused even when their bits are set in the mask of selectable types.
  if (type == 12 || type == 13) return CMD_REPLY_I;
  auto* manager = APP_ApplicationManager_C::Instance();
  // Types 4 and 5 are one application with two start modes. The mode is therefore stored first and
  // the application activated afterwards, and a failed write prevents the activation.
  if (type == 4 || type == 5) {
    const uint8_t startMode = type == 4 ? 1 : 2;
    bool read = false;
    auto record = Record(kDynamicWeighing, read);
    if (!read) return CMD_REPLY_I;
    bool seriesRead = false;
    const auto series = Record(kDynamicSeries, seriesRead);
    // The series counts as on only if its record was read, byte 0 is set and the 16-bit value at
    // offset 2 is not zero.
    const bool seriesOn = seriesRead && series->bytes[0] != 0 && At<uint16_t>(*series, 2) != 0;
    // Refuses only a real change of mode. With the guard byte set, the series on and mode 1
    // stored, type 5 is refused while type 4 still goes through.
    if (record->bytes[kDynamicSeriesGuard] != 0 && seriesOn && record->bytes[kDynamicStartMode] != startMode) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                        "M26 failed to switch dynamic app because can not change the start mode if series on.");
      return CMD_REPLY_I;
    }
    record->bytes[kDynamicStartMode] = startMode;
    if (!Store().Write(kDynamicWeighing, *record)) return CMD_REPLY_I;
    manager->ActivateApplication(APP_TYPE_DYNAMIC_WEIGHING, APP_START_HOST_COMMAND);
    return CMD_REPLY_A;
  }
  manager->ActivateApplication(static_cast<APP_ApplicationType_E>(type), APP_START_HOST_COMMAND);
  return CMD_REPLY_A;
}

// ---- M27 ----

namespace {
constexpr uint32_t kExternal = 1;
constexpr uint32_t kService = 3;
// Offsets into the raw bytes of a history entry. The weight text fills its 16 bytes right up to
// the unit at 1648, so it may end without a terminator and has to be read with its size.
constexpr size_t kWeightText = 1632;
constexpr size_t kWeightTextSize = 16;
constexpr size_t kWeightUnit = 1648;

// Builds one complete reply line without sending it. An external record ends in 1 and its weight,
// for example 1 "200.0 g"; the others end in 0 and an empty pair of quotes.
std::string HistoryLine(const CFG_HistoryUnions_U& entry, unsigned number, char status) {
  const CFG_AdjustmentHistory_ST& record = entry.adjustment;
  // Adjustment and service records carry their procedure's start as the second time.
  const Utilities::SYS_Clock_ST& clock = record.category >= 1 && record.category <= 3 ? record.switchOn : record.clock;
  std::string date, time;
  PUB_DateTimeFormat_C::FormatDateString(date, &clock.date, "%D %B %Y");
  PUB_DateTimeFormat_C::FormatTimeString(time, &clock.time, "%H %M");
  std::string line = std::string("M27 ") + status + " " + std::to_string(number) + " " + date + " " + time;
  if (record.category == kExternal) {
    uint32_t unit = 0;
    std::memcpy(&unit, entry.bytes + kWeightUnit, sizeof unit);
    // The unit comes from stored bytes, so it is checked against the limit before the lookup. An
    // unknown unit or a null text leaves the unit part empty.
    const char* unitText = unit < Utilities::WP_UNIT_LIMIT ? PlatformCore::WP_WeighingUnit_I::GetUnitText(unit) : "";
    line += " 1 \"" + Trimmed(reinterpret_cast<const char*>(entry.bytes + kWeightText), kWeightTextSize) + " " +
            (unitText != nullptr ? unitText : "") + "\"";
  } else {
    line += " 0 \"\"";
  }
  return line;
}
}  // namespace

// Entry 0 stands for the whole list; single entries are numbered from 1.
int CHT_CmdM27_C::QueryData() { return Reply(0); }

int CHT_CmdM27_C::WriteData() {
  double number = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "d65535 1", &number) != 0) return CMD_REPLY_L;
  // The number is parsed as a double, and the cast drops any fraction.
  return Reply(static_cast<unsigned>(number));
}

int CHT_CmdM27_C::Reply(unsigned entry) {
  std::vector<CFG_HistoryUnions_U> list;
  // A failed load and an empty history look the same to the host: a bare "M27 A".
  if (UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list, CFG_HISTORY_ADJUSTMENT) != 1 || list.empty()) {
    FormatString("M27 A");
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  // Service records are dropped before the numbering, so the numbers have no gaps: external,
  // service, internal become entries 1 and 2. The pointers refer into list, which must not change
  // while they are in use.
  std::vector<const CFG_HistoryUnions_U*> kept;
  for (const auto& record : list) {
    if (record.adjustment.category != kService) kept.push_back(&record);
  }
  // A history with nothing but service records is refused, in contrast to an empty one.
  if (kept.empty()) return CMD_REPLY_I;
  if (entry > kept.size()) {
    FormatString("M27 A");
    ReplyCommandEOL();
    return CMD_REPLY_NONE;
  }
  const unsigned first = entry == 0 ? 1 : entry;
  const unsigned last = entry == 0 ? static_cast<unsigned>(kept.size()) : entry;
  for (unsigned n = first; n <= last; ++n) {
    ReplyCommandStringEOL(HistoryLine(*kept[n - 1], n, n == last ? 'A' : 'B').c_str());
  }
  return CMD_REPLY_NONE;
}

// ---- M30 ----

int CHT_CmdM30_C::QueryData() {
  auto application = Current();
  if (!application) return NoApplication("pointer is null", "QueryData");
  if (!IsType(application, APP_TYPE_CHECK_WEIGHING)) return CMD_REPLY_I;
  bool read = false;
  const auto record = Record(kCheckWeighing, read);
  if (!read) return CMD_REPLY_I;
  const auto tt = At<APP_TargetTolerancesData_ST>(*record, kTargetTolerance);
  const uint32_t unit = At<uint32_t>(*record, kApplicationUnit);
  uint32_t platform = 0;
  if (!Units::ToPlatform(unit, platform)) return CMD_REPLY_I;
  char target[21] = {};
  (void)WP_WeightMngr_C::ConvertWeightToString(tt.targetWeight, target, platform, 20, false);
  // Turns a tolerance in grams into percent of the target: 5 g at a target of 200 g gives 2.5. A
  // target of zero would mean a division by zero, so 10.0 is reported instead.
  auto percent = [&](double value, bool inPercent) {
    if (inPercent) return value;
    return Utilities::UTL_CompEQ(tt.targetWeight, 0.0) ? 10.0 : value * 100.0 / tt.targetWeight;
  };
  double tolerance = 0;
  if (tt.toleranceSymmetric) {
    tolerance = percent(tt.tolerance, tt.toleranceInPercent);
  } else {
    // The reply has room for one tolerance only, so the smaller side is sent: 4 % above and 2 %
    // below give 2. A side that is off counts as 0, which makes the reply 0 when only one side is
    // on.
    const double upper = tt.toleranceUpperOn ? percent(tt.toleranceUpper, tt.toleranceUpperInPercent) : 0.0;
    const double lower = tt.toleranceLowOn ? percent(tt.toleranceLow, tt.toleranceLowInPercent) : 0.0;
    tolerance = std::min(upper, lower);
  }
  char value[32] = {};
  (void)UTL_FORMAT_Double(value, 1, sizeof value, tolerance);
  const std::string line =
      "M30 A  " + Trimmed(target, sizeof target) + " " + Units::Text(unit) + " " + Trimmed(value, sizeof value);
  FormatString(line.c_str());
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdM30_C::WriteData() {
  // The parser fills this struct by the definition string, so the members must keep its order and
  // types. The size check pins the layout: 8 bytes, 6 characters with 2 of padding, then 8 bytes.
  struct {
    double target;
    char unit[6];
    double tolerance;
  } parsed{};
  static_assert(sizeof parsed == 24);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{d;a6 1;d100 0.01}", &parsed) != 0) return CMD_REPLY_L;
  auto application = Current();
  if (!application) return NoApplication("pointer is null", "WriteData");
  if (!IsType(application, APP_TYPE_CHECK_WEIGHING)) return CMD_REPLY_I;
  // The parsed double no longer shows how many decimals were typed, so the original text is
  // examined. "2.55" passes, while "2.555" and also "2.500" are refused.
  const auto fields = Fields(m_parameters);
  if (fields.size() >= 3) {
    const size_t point = fields[2].find('.');
    if (point != std::string::npos && fields[2].size() - point - 1 > 2) return CMD_REPLY_I;
  }
  // A unit of six characters fills its field without a terminator; the seventh byte here supplies
  // it.
  char unitText[sizeof parsed.unit + 1] = {};
  std::memcpy(unitText, parsed.unit, sizeof parsed.unit);
  uint32_t unit = 0;
  if (!Units::Parse(unitText, unit) || !Units::IsValid(2, unit)) return CMD_REPLY_L;
  double grams = 0, lower = 0, upper = 0;
  // The target is compared in grams with the weighing range, after conversion from the unit that
  // was sent.
  if (!Grams(parsed.target, unit, grams) || !WeighingRange(lower, upper) || !Utilities::UTL_CompGE(grams, lower) ||
      !Utilities::UTL_CompLE(grams, upper)) {
    return CMD_REPLY_I;
  }
  bool read = false;
  auto record = Record(kCheckWeighing, read);
  if (!read) return CMD_REPLY_I;
  // Starts from the stored structure, so fields not set below keep their values. The tolerance is
  // stored as symmetric and in percent. The unit sent serves only the conversion; the application
  // unit stays.
  auto tt = At<APP_TargetTolerancesData_ST>(*record, kTargetTolerance);
  SetTarget(tt, grams);
  tt.toleranceSymmetric = true;
  tt.tolerance = parsed.tolerance;
  tt.toleranceInPercent = true;
  SetLower(tt, false, 0);
  Put(*record, kTargetTolerance, tt);
  return Store().Write(kCheckWeighing, *record) ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- P121 ----

namespace {
// The text goes through "%s", so a percent sign in it cannot act as a format.
void Info(const char* text) { SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", text); }

// One value with its unit as the parser lays it out. The size of 16 matters because up to three of
// these are filled as one array.
struct Pair {
  double value;
  char unit[6];
};
static_assert(sizeof(Pair) == 16);

// The unit of a pair: 0 parsed and valid for weighing, 1 not parsed, 2 not valid.
int PairUnit(const Pair& pair, uint32_t& unit) {
  // The extra byte ends a unit that uses all six characters. The two failures are kept apart
  // because the tolerances log them with different texts.
  char text[sizeof pair.unit + 1] = {};
  std::memcpy(text, pair.unit, sizeof pair.unit);
  if (!Units::Parse(text, unit)) return 1;
  return Units::IsValid(0, unit) ? 0 : 2;
}
}  // namespace

int CHT_CmdP121_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdP121_C::WriteData() {
  // The target and tolerances can be set only from the work screen, in plain weighing or check
  // weighing, and not while the application is processing.
  if (!UTL_DataOwner_C::Instance()->IsInWorkScreen()) return CMD_REPLY_I;
  auto application = Current();
  if (!application) return CMD_REPLY_I;
  const uint32_t type = static_cast<uint32_t>(application->GetApplicationType());
  if ((type != APP_TYPE_WEIGHING && type != APP_TYPE_CHECK_WEIGHING) || application->IsProcessing()) {
    return CMD_REPLY_I;
  }
  application.reset();
  const uint16_t id = CHT_ApplicationRecord(type);
  bool read = false;
  auto record = Record(id, read);
  if (!read) return CMD_REPLY_L;
  // This counts single parameters, not pairs: 2 for a target, 4 with one tolerance, 6 with an
  // upper and a lower one.
  const size_t pairs = Fields(m_parameters).size();
  Pair parsed[3]{};
  static constexpr const char* kDefinitions[] = {"S{d;a6}", "S{d;a6;d;a6}", "S{d;a6;d;a6;d;a6}"};
  // The count is tested first, so the table is only indexed with 0 to 2: 4 parameters give 4 / 2 -
  // 1 = 1, the definition with two pairs.
  if ((pairs != 2 && pairs != 4 && pairs != 6) ||
      Utilities::UTL_TYPE_ParseDefinition(m_parameters, kDefinitions[pairs / 2 - 1], parsed) != 0) {
    return CMD_REPLY_L;
  }
  double lower = 0, upper = 0;
  if (!WeighingRange(lower, upper)) return CMD_REPLY_L;
  uint32_t unit = 0;
  const int targetUnit = PairUnit(parsed[0], unit);
  double target = 0;
  if (targetUnit != 0 || !Grams(parsed[0].value, unit, target)) {
    Info("P121 failed as target unit parse fail.");
    // A bad target unit gets a different reply code when all three pairs were sent.
    return pairs == 6 ? CMD_REPLY_I : CMD_REPLY_L;
  }
  if (!Utilities::UTL_CompGE(target, lower) || !Utilities::UTL_CompLE(target, upper)) {
    Info("P121 failed as target weight is out of range.");
    return CMD_REPLY_L;
  }
  // A tolerance in grams; 0 when good, else the refusal (logged).
  auto tolerance = [&](const Pair& pair, const char* name, double& grams) -> int {
    // Each tolerance has its own unit, which may differ from that of the target; from here on only
    // grams are compared. Grams() runs only for a valid unit, so the test for a negative value
    // sees a converted number.
    uint32_t own = 0;
    const int check = PairUnit(pair, own);
    const std::string prefix = std::string("P121 failed as ") + name;
    if (check == 1 || (check == 0 && !Grams(pair.value, own, grams))) {
      Info((prefix + " unit parse fail.").c_str());
      return CMD_REPLY_L;
    }
    if (check == 2) {
      Info((prefix + " unit invalid.").c_str());
      return CMD_REPLY_L;
    }
    if (grams < 0) {
      Info((prefix + " < 0.").c_str());
      return CMD_REPLY_L;
    }
    return 0;
  };
  // Works on a copy: each refusal further down returns before the write and leaves the stored
  // record as it was.
  auto tt = At<APP_TargetTolerancesData_ST>(*record, kTargetTolerance);
  SetTarget(tt, target);
  // A target alone gets a symmetric tolerance of 2.5 percent.
  if (pairs == 2) {
    tt.toleranceSymmetric = true;
    tt.tolerance = 2.5;
    tt.toleranceInPercent = true;
  } else if (pairs == 4) {
    double grams = 0;
    if (const int refusal = tolerance(parsed[1], "tolerance", grams); refusal != 0) return refusal;
    // The tolerance must fit on both sides of the target. At an upper limit of 200 and a target of
    // 50 the room is 50, so a tolerance of 60 is refused although 110 would still be below the
    // limit. The other two tests hold the resulting band inside the weighing range.
    if (Utilities::UTL_CompGT(grams, Room(target, upper)) || Utilities::UTL_CompGT(target + grams, upper) ||
        Utilities::UTL_CompLT(target - grams, lower)) {
      Info("P121 failed as tolerance is out of range.");
      return CMD_REPLY_L;
    }
    tt.toleranceSymmetric = true;
    tt.tolerance = grams;
    tt.toleranceInPercent = false;
    SetLower(tt, false, 0);
  } else {
    double above = 0, below = 0;
    if (const int refusal = tolerance(parsed[1], "upper tolerance", above); refusal != 0) return refusal;
    if (const int refusal = tolerance(parsed[2], "lower tolerance", below); refusal != 0) return refusal;
    // The side away from zero is limited by the room, the side towards zero by the size of the
    // target. At a limit of 200 and a target of 150 the upper tolerance may reach 50 and the lower
    // one 150; at a target of -150 the two change places.
    const double room = Room(target, upper);
    const double magnitude = std::fabs(target);
    const bool upperFits = target >= 0 ? !Utilities::UTL_CompGT(above, room) : !Utilities::UTL_CompGT(above, magnitude);
    const bool lowerFits = target >= 0 ? !Utilities::UTL_CompGT(below, magnitude) : !Utilities::UTL_CompGT(below, room);
    if (!upperFits) {
      Info("P121 failed as upper tolerance is out of range.");
      return CMD_REPLY_L;
    }
    if (!lowerFits) {
      Info("P121 failed as lower tolerance is out of range.");
      return CMD_REPLY_L;
    }
    tt.toleranceSymmetric = false;
    SetUpper(tt, true, above);
    SetLower(tt, true, below);
  }
  Put(*record, kTargetTolerance, tt);
  // The unit of the target becomes the application unit, which is also the one M30 uses to show
  // the target. The units of the tolerances are not kept.
  Put(*record, kApplicationUnit, unit);
  return Store().Write(id, *record) ? CMD_REPLY_A : CMD_REPLY_L;
}

// ---- PW ----

int CHT_CmdPW_C::QueryData() {
  auto application = Current();
  if (!application) return NoApplication("pointer is null", "QueryData");
  if (!IsType(application, APP_TYPE_PIECE_COUNTING)) return CMD_REPLY_I;
  bool read = false;
  const auto record = Record(kPieceCounting, read);
  // A set entered byte blocks the answer as long as the shown byte is zero. The write below clears
  // the entered byte, so a weight set by the host can be read back.
  if (!read || (record->bytes[kPieceWeightShown] == 0 && record->bytes[kPieceWeightEntered] != 0)) {
    return CMD_REPLY_I;
  }
  const std::string text =
      Trimmed(reinterpret_cast<const char*>(record->bytes + kPieceWeightText), kPieceWeightTextSize);
  const std::string line = "PW A  " + text + " " + Units::Text(At<uint32_t>(*record, kPieceWeightUnit));
  FormatString(line.c_str());
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdPW_C::WriteData() {
  auto application = Current();
  if (!application) return NoApplication("pointer is null", "WriteData");
  // Besides a running or paused application, results already counted also block a new piece
  // weight.
  if (!IsType(application, APP_TYPE_PIECE_COUNTING) || application->IsProcessing() || application->IsPaused() ||
      application->getApplicationResultCounter() != 0 || ProcedureRuns()) {
    return CMD_REPLY_I;
  }
  application.reset();
  // On an approved balance a stored non-zero lock value refuses the change. The lock takes effect
  // only when the read succeeds.
  if (ADP_SystemParameter_I::IsApproved()) {
    uint16_t locked = 0;
    if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(378, &locked, sizeof locked, nullptr) == 0 &&
        locked != 0) {
      return CMD_REPLY_I;
    }
  }
  struct {
    double weight;
    char unit[6];
  } parsed{};
  static_assert(sizeof parsed == 16);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{d;a6 1}", &parsed) != 0) return CMD_REPLY_L;
  bool read = false;
  auto record = Record(kPieceCounting, read);
  if (!read) return CMD_REPLY_I;
  char unitText[sizeof parsed.unit + 1] = {};
  std::memcpy(unitText, parsed.unit, sizeof parsed.unit);
  uint32_t unit = 0;
  const uint32_t stored = At<uint32_t>(*record, kPieceWeightUnit);
  // The host cannot change the unit of the piece weight: the one sent must equal the stored one,
  // which is why only the text is rewritten below.
  if (!Units::Parse(unitText, unit) || unit != stored) return CMD_REPLY_L;
  const double factor = Units::Factor(unit);
  // Written as a negation so that NaN is refused along with zero and negative factors, before the
  // division.
  if (!(factor > 0)) return CMD_REPLY_L;
  // The factor is units per gram: at 1000, a weight of 2500 becomes 2.5 g. Grams serve only the
  // range check; the text keeps the weight in the unit sent.
  const double grams = parsed.weight / factor;
  const double resolution = PlatformCore::WP_WeighingUnit_I::GetBaseResolution();
  double lower = 0, upper = 0;
  if (!WeighingRange(lower, upper)) return CMD_REPLY_L;
  // The weight may be positive or negative but must amount to at least one base resolution, which
  // rules out zero.
  const bool positive = Utilities::UTL_CompGE(grams, resolution) && Utilities::UTL_CompLE(grams, upper);
  const bool negative = Utilities::UTL_CompLE(grams, -resolution) && Utilities::UTL_CompGE(grams, lower);
  if (!positive && !negative) return CMD_REPLY_L;
  uint32_t platform = 0;
  (void)Units::ToPlatform(unit, platform);
  char text[kPieceWeightTextSize + 1] = {};
  // Two decimals more than the unit normally has, since the weight of a single piece may be small.
  // A weight that cannot be formatted is refused before the record copy is touched.
  if (UTL_FORMAT_Double(text, PlatformCore::WP_WeighingUnit_I::GetUnitDP(platform) + 2, sizeof text - 1,
                        parsed.weight) == 0) {
    return CMD_REPLY_L;
  }
  // The text is copied without a terminator, so the field has to be cleared first. Otherwise
  // "12.5" written over "120.375" would read back as "12.5375".
  std::memset(record->bytes + kPieceWeightText, 0, kPieceWeightTextSize);
  std::memcpy(record->bytes + kPieceWeightText, text, strnlen(text, kPieceWeightTextSize));
  // Lets the query answer again, whatever the shown byte holds.
  record->bytes[kPieceWeightEntered] = 0;
  return Store().Write(kPieceCounting, *record) ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- SM0 to SM4 ----

int CHT_CmdSM0_C::QueryData() {
  auto application = Current();
  if (!application) return NoApplication("pointer is null", "QueryData");
  uint32_t state = 0;
  // The state is filled by the application and is sent only if the call succeeds.
  if (!IsType(application, APP_TYPE_DYNAMIC_WEIGHING) || !application->DoCommandSM0(state)) return CMD_REPLY_I;
  char line[24];
  std::snprintf(line, sizeof line, "SM0 A %u", static_cast<unsigned>(state));
  FormatString(line);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

// Acknowledged without any effect, provided there is an application at all; its type does not
// matter.
int CHT_CmdSM0_C::WriteData() {
  if (!Current()) return NoApplication("pointer is null", "WriteData");
  return CMD_REPLY_A;
}

// Serves SM1, SM2 and SM3, which differ only in the call that m_mode selects. The connection is
// passed along to the application, and the reply confirms the start, not a result.
int CHT_HostModeCommand_C::QueryData() {
  auto application = Current();
  if (!application) return NoApplication(m_mode == 1 ? "pointer is null" : "app is null", "QueryData");
  if (!IsType(application, APP_TYPE_DYNAMIC_WEIGHING)) return CMD_REPLY_I;
  const int connection = m_connection.load();
  const bool started = m_mode == 1   ? application->DoCommandSM1(connection)
                       : m_mode == 2 ? application->DoCommandSM2(connection)
                                     : application->DoCommandSM3(connection);
  if (!started) return CMD_REPLY_I;
  FormatString(m_commandName);
  FormatString(" A ");
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_HostModeCommand_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdSM4_C::QueryData() {
  auto application = Current();
  if (!application) return NoApplication("app is null", "QueryData");
  uint16_t value = 0;
  if (!IsType(application, APP_TYPE_DYNAMIC_WEIGHING) || !application->DoCommandSM4_Get(value)) return CMD_REPLY_I;
  char line[24];
  std::snprintf(line, sizeof line, "SM4 A %u", static_cast<unsigned>(value));
  FormatString(line);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdSM4_C::WriteData() {
  uint16_t value = 0;
  // The parameter is checked before the application, so a bad value is reported as such even when
  // no dynamic weighing is current.
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n120 3", &value) != 0) return CMD_REPLY_L;
  auto application = Current();
  if (!application) return NoApplication("app is null", "WriteData");
  if (!IsType(application, APP_TYPE_DYNAMIC_WEIGHING)) return CMD_REPLY_I;
  return application->DoCommandSM4_Set(value) ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- Z and T ----

int CHT_ZeroTareCommand_C::QueryData() {
  auto* owner = UTL_DataOwner_C::Instance();
  if (!owner->IsInWorkScreen() || (m_zero && owner->IsPopupScreenShow())) return CMD_REPLY_I;
  if (LevellingBlocks()) return CMD_REPLY_I;
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  // The connection has to be set before the procedure starts, so that it is already known when the
  // procedure runs. After a successful start nothing is sent from here.
  procedures->setConnectionId(m_connection.load());
  const bool started = m_zero ? procedures->DoZero() : procedures->DoTare();
  return started ? CMD_REPLY_NONE : CMD_REPLY_I;
}

int CHT_ZeroTareCommand_C::WriteData() { return CMD_REPLY_L; }

// ---- TST2 to TST4 ----

int CHT_ModuleTestCommand_C::QueryData() {
  // Neither test is sent on unless the balance shows its work screen without a popup.
  auto* owner = UTL_DataOwner_C::Instance();
  if (!owner->IsInWorkScreen() || owner->IsPopupScreenShow()) return CMD_REPLY_I;
  // The module answers the host; a command that never reached it is refused here.
  return PlatformCore::DEV_LoadCellDevice_C::Instance()->SendCommand(m_connection.load(), m_commandName, m_commandName)
             ? CMD_REPLY_NONE
             : CMD_REPLY_I;
}

int CHT_ModuleTestCommand_C::WriteData() { return CMD_REPLY_L; }

int CHT_CmdTST4_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdTST4_C::WriteData() {
  uint8_t repetitions = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k20 4", &repetitions) != 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "param parse fail.");
    return CMD_REPLY_L;
  }
  // Without a selectable internal adjustment the test is refused for good, whereas the passing
  // obstacles below give a different code, CMD_REPLY_E.
  if (!ADP_SystemParameter_I::IsInternalAdjustmentSelectable()) return CMD_REPLY_I;
  auto* owner = UTL_DataOwner_C::Instance();
  auto application = Current();
  if (!owner->IsInWorkScreen() || owner->IsPopupScreenShow() || (application && application->IsProcessing()) ||
      ProcedureRuns() || LevellingBlocks()) {
    return CMD_REPLY_E;
  }
  // The command text is rebuilt with the parsed number and handed to the test together with the
  // connection.
  const std::string text = "TST4 " + std::to_string(repetitions);
  const int connection = m_connection.load();
  // If the repeatability test is already current, it is initialised anew instead of being
  // activated a second time.
  if (IsType(application, APP_TYPE_REPEATABILITY_TEST)) {
    application->setCommandId(connection, text);
    application->Init(APP_START_HOST_COMMAND);
  } else {
    application.reset();
    APP_ApplicationManager_C::Instance()->ActivateApplication(APP_TYPE_REPEATABILITY_TEST, APP_START_HOST_COMMAND);
    // The application has to be fetched again, because the pointer held before the activation
    // belonged to the old one.
    application = Current();
    // Without a repeatability test nothing would ever answer.
    if (!IsType(application, APP_TYPE_REPEATABILITY_TEST)) return CMD_REPLY_I;
    application->setCommandId(connection, text);
  }
  // Comes last on both paths: the test must know the connection and the command text before it
  // starts.
  application->ExecuteProcessingEvent(kStartEvent);
  return CMD_REPLY_NONE;
}

}  // namespace BalanceBusiness
