#include "balance/usercommands/CHT_IdentificationCommands.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/usercommands/CHT_HostUnits.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Type.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using PlatformCore::WP_WeightMngr_C;
using Units = CHT_HostUnits_C;
using Utilities::UTL_CompGT;
using Utilities::UTL_CompLT;

constexpr const char* kSrc = "CHT_IdentificationCommands.cpp";
constexpr size_t kApplicationUnit = 96;
constexpr size_t kTargetTolerance = 152;
constexpr uint32_t kUnitLimit = 32;  // unit numbers from here on are not units
constexpr double kTiny = 1e-7;
constexpr const char* kOff = " \"\" \"\"";
static_assert(kTargetTolerance + sizeof(APP_TargetTolerancesData_ST) <= BALTypes::kSize);
static_assert(sizeof(APP_AppIdentificationsData_ST) <= BALTypes::kSize);

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, auto... values) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, values...);
}

std::shared_ptr<APP_UserApplBase_C> Current() { return APP_ApplicationManager_C::Instance()->CurrentApplication(); }

uint32_t TypeOf(const std::shared_ptr<APP_UserApplBase_C>& application) {
  return static_cast<uint32_t>(application->GetApplicationType());
}

std::string Trimmed(const char* text, size_t size) {
  std::string value(text, strnlen(text, size));
  const size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

// A text field of a parsed record, which need not be terminated.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Copies text into a fixed field, cut so that its terminator always fits.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  const size_t n = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, N - n);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

template <size_t N>
std::string Text(const char (&field)[N]) {
  return Field(field, N);
}

}  // namespace

// ---- fit rule ----

CHT_ToleranceRoom_ST CHT_ToleranceRoom(double target, double maximum) {
  const double t = std::fabs(target);
  const double rest = maximum - t;
  const bool beyondHalf = !UTL_CompLT(t, kTiny) && UTL_CompGT(t, rest);
  CHT_ToleranceRoom_ST room{};
  room.absolute = UTL_CompLT(t, kTiny) ? 0.0 : (UTL_CompGT(t, rest) ? rest : t);
  room.percent = beyondHalf ? rest * 1000.0 / t / 10.0 : 100.0;
  return room;
}

bool CHT_UpperFits(double target, double maximum, double tolerance, bool inPercent) {
  const CHT_ToleranceRoom_ST room = CHT_ToleranceRoom(target, maximum);
  if (!inPercent) return !UTL_CompGT(tolerance, room.absolute);
  return !UTL_CompGT(tolerance, UTL_CompGT(target, 0.0) ? room.percent : 100.0);
}

bool CHT_LowerFits(double target, double maximum, double tolerance, bool inPercent) {
  if (UTL_CompGT(target, 0.0)) return !UTL_CompGT(tolerance, inPercent ? 100.0 : std::fabs(target));
  const CHT_ToleranceRoom_ST room = CHT_ToleranceRoom(target, maximum);
  return !UTL_CompGT(tolerance, inPercent ? room.percent : room.absolute);
}

// ---- A10 ----

bool CHT_CmdA10_C::UnitNumberUsable(const char* function, uint32_t unit) {
  if (unit < kUnitLimit) return true;
  Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", function, static_cast<int>(unit));
  return false;
}

bool CHT_CmdA10_C::Load() {
  auto application = Current();
  if (!application) return false;
  m_type = TypeOf(application);
  if (m_type != APP_TYPE_WEIGHING && m_type != APP_TYPE_PIECE_COUNTING && m_type != APP_TYPE_CHECK_WEIGHING) {
    return false;
  }
  application.reset();
  m_item = CHT_ApplicationRecord(m_type);
  std::memset(m_record.bytes, 0, sizeof m_record.bytes);
  if (m_item == 0 || !CHT_ApplicationStore_I::Current().Read(m_item, m_record)) return false;
  std::memcpy(&m_data, m_record.bytes + kTargetTolerance, sizeof m_data);
  // Piece counting keeps its target and tolerances in pieces.
  if (m_type == APP_TYPE_PIECE_COUNTING) {
    m_unit = Units::kPieces;
  } else {
    std::memcpy(&m_unit, m_record.bytes + kApplicationUnit, sizeof m_unit);
  }
  if (!BalanceInterface::IMP_BalanceAccess_C::Instance()->GetBalanceWeightRange(m_minimum, m_maximum)) {
    m_minimum = m_maximum = 0;
  }
  if (m_type == APP_TYPE_PIECE_COUNTING) {
    uint32_t platform = 0;
    if (Units::ToPlatform(m_unit, platform)) {
      m_minimum = WP_WeightMngr_C::ConvertGramWeightToUnitValue(m_minimum, platform);
      m_maximum = WP_WeightMngr_C::ConvertGramWeightToUnitValue(m_maximum, platform);
    }
  }
  return true;
}

bool CHT_CmdA10_C::Store() {
  std::memcpy(m_record.bytes + kTargetTolerance, &m_data, sizeof m_data);
  return CHT_ApplicationStore_I::Current().Write(m_item, m_record);
}

std::string CHT_CmdA10_C::Weight(double value) const {
  if (m_type == APP_TYPE_PIECE_COUNTING) {
    return std::to_string(std::llround(value)) + " " + Units::Text(m_unit);
  }
  uint32_t platform = 0;
  char text[21] = {};
  if (Units::ToPlatform(m_unit, platform)) {
    (void)WP_WeightMngr_C::ConvertWeightToString(value, text, platform, 20, false);
  }
  return Trimmed(text, sizeof text) + " " + Units::Text(m_unit);
}

std::string CHT_CmdA10_C::Tolerance(double value, bool inPercent) const {
  if (!inPercent) return Weight(value);
  char text[40] = {};
  (void)Utilities::UTL_FORMAT_Double(text, 1, sizeof text, value);
  return Trimmed(text, sizeof text) + " %";
}

std::string CHT_CmdA10_C::Line(char status, int element) const {
  std::string line = std::string("A10 ") + status + " " + std::to_string(element);
  const APP_TargetTolerancesData_ST& d = m_data;
  if (element == 0) {
    return line + (d.targetWeightOn ? " " + Weight(d.targetWeight) : kOff);
  }
  if (d.toleranceSymmetric) return line + " " + Tolerance(d.tolerance, d.toleranceInPercent);
  if (element == 1 && d.toleranceUpperOn) return line + " " + Tolerance(d.toleranceUpper, d.toleranceUpperInPercent);
  if (element == 2 && d.toleranceLowOn) return line + " " + Tolerance(d.toleranceLow, d.toleranceLowInPercent);
  return line + kOff;
}

int CHT_CmdA10_C::QueryData() {
  if (!Load()) return CMD_REPLY_I;
  for (int element = 0; element < 3; ++element) {
    ReplyCommandStringEOL(Line(element == 2 ? 'A' : 'B', element).c_str());
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdA10_C::WriteUnit(const char* word, uint32_t& unit) const {
  if (std::strcmp(word, "%") == 0) {
    unit = Units::kPercent;
    return 0;
  }
  // Every other word goes through the platform and the explicit mapping, so a custom
  // unit can never be read as pieces or percent.
  if (!Units::Parse(word, unit)) return CMD_REPLY_L;
  if (m_type == APP_TYPE_PIECE_COUNTING) return unit == Units::kPieces ? 0 : CMD_REPLY_L;
  if (unit == Units::kPieces || !Units::IsValid(2, unit)) return CMD_REPLY_L;
  return 0;
}

int CHT_CmdA10_C::WriteTarget(double value, uint32_t unit) {
  if (unit == Units::kPercent) return CMD_REPLY_L;
  double target = value;
  if (m_type != APP_TYPE_PIECE_COUNTING) {
    if (!UnitNumberUsable("writeTargetToleranceWeight", unit)) return CMD_REPLY_L;
    uint32_t platform = 0;
    if (!Units::ToPlatform(unit, platform)) return CMD_REPLY_L;
    target = WP_WeightMngr_C::ConvertGramWeightFromUnitValue(value, platform);
    if (!std::isfinite(target)) return CMD_REPLY_L;
  }
  const APP_TargetTolerancesData_ST& d = m_data;
  const double m = m_maximum;
  bool fits = true;
  if (d.toleranceSymmetric) {
    fits = CHT_UpperFits(target, m, d.tolerance, d.toleranceInPercent) &&
           CHT_LowerFits(target, m, d.tolerance, d.toleranceInPercent);
  }
  if (d.toleranceUpperOn) fits = fits && CHT_UpperFits(target, m, d.toleranceUpper, d.toleranceUpperInPercent);
  if (d.toleranceLowOn) fits = fits && CHT_LowerFits(target, m, d.toleranceLow, d.toleranceLowInPercent);
  if (!fits || UTL_CompLT(target, m_minimum) || UTL_CompGT(target, m_maximum)) return CMD_REPLY_I;
  m_data.targetWeightOn = true;
  m_data.targetCompanion = 1;
  m_data.targetWeight = target;
  return Store() ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdA10_C::WriteTolerance(int element, double value, uint32_t unit) {
  if (!m_data.targetWeightOn) return CMD_REPLY_I;
  const bool percent = unit == Units::kPercent;
  double tolerance = value;
  if (!percent && m_type != APP_TYPE_PIECE_COUNTING) {
    if (!UnitNumberUsable(element == 1 ? "writeTargetToleranceUpper" : "writeTargetToleranceLower", unit)) {
      return CMD_REPLY_I;
    }
    const double factor = Units::Factor(unit);
    if (!(factor > 0)) return CMD_REPLY_L;
    tolerance = value / factor;
  }
  if (UTL_CompLT(tolerance, 0.0) || !std::isfinite(tolerance)) return CMD_REPLY_I;
  const double target = m_data.targetWeight;
  const bool fits = element == 1 ? CHT_UpperFits(target, m_maximum, tolerance, percent)
                                 : CHT_LowerFits(target, m_maximum, tolerance, percent);
  if (!fits) return CMD_REPLY_I;
  if (element == 1) {
    m_data.toleranceUpperOn = true;
    m_data.toleranceUpperCompanion = 1;
    m_data.toleranceUpper = tolerance;
    m_data.toleranceUpperInPercent = percent;
  } else {
    m_data.toleranceLowOn = true;
    m_data.toleranceLowCompanion = 1;
    m_data.toleranceLow = tolerance;
    m_data.toleranceLowInPercent = percent;
  }
  m_data.toleranceSymmetric = false;
  return Store() ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdA10_C::SwitchOff(int element) {
  if (element == 0) {
    if (m_type == APP_TYPE_CHECK_WEIGHING) return CMD_REPLY_I;
    m_data.targetWeightOn = false;
  } else if (element == 1) {
    m_data.toleranceUpperOn = false;
    m_data.toleranceSymmetric = false;
  } else {
    m_data.toleranceLowOn = false;
    m_data.toleranceSymmetric = false;
  }
  return Store() ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdA10_C::WriteData() {
  if (!Load()) return CMD_REPLY_I;
  int32_t element = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "l2 0", &element) == 0) {
    ReplyCommandStringEOL(Line('A', element).c_str());
    return CMD_REPLY_NONE;
  }
  struct {
    int32_t element;
    double value;
    char unit[6];
  } set{};
  static_assert(sizeof set == 24);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{l2 0;d;a6 1}", &set) == 0) {
    char word[sizeof set.unit + 1] = {};
    std::memcpy(word, set.unit, sizeof set.unit);
    uint32_t unit = 0;
    if (const int refusal = WriteUnit(word, unit); refusal != 0) return refusal;
    return set.element == 0 ? WriteTarget(set.value, unit) : WriteTolerance(set.element, set.value, unit);
  }
  struct {
    int32_t element;
    const char* rest;
  } off{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{l2 0;*}", &off) == 0 && off.rest != nullptr &&
      std::strcmp(off.rest, kOff) == 0) {
    return SwitchOff(off.element);
  }
  return CMD_REPLY_L;
}

// ---- A35 ----

namespace {

constexpr uint32_t kIdApplications[] = {0, 1, 3, 4, 7, 9, 11, 19, 26};
constexpr int kSampleEntry = 3;
constexpr const char* kSampleLabel = "Sample ID";
constexpr size_t kLabelMax = 25;
constexpr size_t kValueMax = 200;
constexpr size_t kSampleValueMax = 194;

// A35 and A36 number the sample ID 1 and the task IDs 2 to 4.
APP_AppIdentification_ST& Entry(APP_AppIdentificationsData_ST& ids, int id) {
  return ids.entries[id == 1 ? kSampleEntry : id - 2];
}

bool Supported(uint32_t application) {
  for (const uint32_t known : kIdApplications)
    if (known == application) return true;
  Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "not support appID: %d", static_cast<int>(application));
  return false;
}

struct A35Set {
  uint8_t application;
  uint8_t id;
  char label[26];
  char value[201];
  uint8_t first;
  uint8_t second;
};
static_assert(sizeof(A35Set) == 231);

}  // namespace

uint16_t CHT_CmdA35_C::Item(uint32_t application) {
  for (const uint32_t known : kIdApplications) {
    if (known == application) return APP_UserApplBase_C::IdentificationItem(static_cast<APP_ApplicationType_E>(known));
  }
  return 0;
}

CHT_CmdA35_C::CHT_CmdA35_C() : CMD_CommandBase_C("A35"), m_access(BalanceInterface::IMP_BalanceAccess_C::Instance()) {}

CHT_CmdA35_C::~CHT_CmdA35_C() { (void)m_access->releaseCapture(); }

bool CHT_CmdA35_C::ReadRecord(uint32_t application) {
  const uint16_t item = Item(application);
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  if (item == 0 || !CHT_ApplicationStore_I::Current().Read(item, *record)) return false;
  std::memcpy(&m_record, record->bytes, sizeof m_record);
  for (auto& entry : m_record.entries) {
    entry.label[sizeof entry.label - 1] = '\0';
    entry.value[sizeof entry.value - 1] = '\0';
  }
  return true;
}

int CHT_CmdA35_C::Lines(uint32_t application, int id, bool lastIsA) {
  if (!ReadRecord(application)) return CMD_REPLY_I;
  const int first = id == 0 ? 1 : id;
  const int last = id == 0 ? 4 : id;
  for (int n = first; n <= last; ++n) {
    const APP_AppIdentification_ST& e = Entry(m_record, n);
    const std::string value = Text(e.value);
    std::string field;
    if (n == 1) {
      field = value.empty() ? "  \"\"" : " " + Quoted(value);
    } else {
      field = " " + Quoted(e.type != 0 || e.timeStampDefault == 0 ? value : std::string());
    }
    const char status = n == last && lastIsA ? 'A' : 'B';
    const std::string line = std::string("A35 ") + status + " " + std::to_string(application) + " " +
                             std::to_string(n) + " " + Quoted(Text(e.label)) + field + " " +
                             (e.timeStampDefault != 0 ? "1" : "0") + " " + (e.prompt != 0 ? "1" : "0");
    ReplyCommandStringEOL(line.c_str());
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdA35_C::QueryData() {
  // Every item is read before the first line goes out, so that a failure is one reply.
  for (const uint32_t application : kIdApplications) {
    if (!ReadRecord(application)) return CMD_REPLY_I;
  }
  for (const uint32_t application : kIdApplications) {
    (void)Lines(application, 0, application == kIdApplications[std::size(kIdApplications) - 1]);
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdA35_C::WriteData() {
  uint8_t application = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k27 0", &application) == 0) {
    if (!Supported(application)) return CMD_REPLY_L;
    return Lines(application, 0, true);
  }
  struct {
    uint8_t application;
    uint8_t id;
  } one{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k27 0;k4 1}", &one) == 0) {
    if (!Supported(one.application)) return CMD_REPLY_L;
    return Lines(one.application, one.id, true);
  }
  A35Set set{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k27 0;k4 1;s26;s201;k1 0;k1 0}", &set) != 0) {
    return CMD_REPLY_L;
  }
  if (!Supported(set.application)) return CMD_REPLY_L;
  m_application = set.application;
  m_id = set.id;
  m_label = Field(set.label, sizeof set.label);
  m_value = Field(set.value, sizeof set.value);
  m_first = set.first != 0;
  m_second = set.second != 0;
  if (!ReadRecord(m_application)) return CMD_REPLY_I;
  if (m_first && m_second) return CMD_REPLY_L;
  APP_AppIdentification_ST& e = Entry(m_record, m_id);
  if (m_id == 1) {
    if (m_label != kSampleLabel) return CMD_REPLY_L;
    if (!m_value.empty() && (!m_first || m_value.size() > kSampleValueMax)) return CMD_REPLY_L;
  } else {
    if (m_first && (!m_value.empty() || e.type != 0)) return CMD_REPLY_L;
    if (m_label.size() > kLabelMax || m_value.size() > kValueMax) return CMD_REPLY_L;
  }
  if (e.active == 0) return CMD_REPLY_I;
  Put(e.label, m_label);
  Put(e.value, m_value);
  e.timeStampDefault = m_first ? 1 : 0;
  e.prompt = m_second ? 1 : 0;
  // The running application must allow the edit; it takes it into its next sample
  // only once the settings item is stored, so that a refused store changes nothing.
  auto current = Current();
  const uint32_t running = current ? TypeOf(current) : static_cast<uint32_t>(APP_TYPE_NONE);
  auto* manager = APP_ApplicationManager_C::Instance();
  const uint32_t active = current && APP_ApplicationManager_C::IsRealApplication(running)
                              ? running
                              : static_cast<uint32_t>(manager->GetLastRealApplication());
  const bool isActive = active == m_application;
  if (isActive) {
    if (!current || running != m_application) {
      Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "%s", "nullptr == app");
      return CMD_REPLY_I;
    }
    const bool editable =
        m_id == 1 ? current->canEditSampleIDInContextualSetting() : current->canEditTaskIDInContextualSetting();
    if (!editable) return CMD_REPLY_I;
  }
  current.reset();
  auto record = std::make_unique<BALTypes>();
  const uint16_t item = Item(m_application);
  if (!CHT_ApplicationStore_I::Current().Read(item, *record)) return CMD_REPLY_I;
  std::memcpy(record->bytes, &m_record, sizeof m_record);
  // A refused store is reported, not answered as done.
  if (!CHT_ApplicationStore_I::Current().Write(item, *record)) return CMD_REPLY_I;
  if (isActive) {
    APP_AppIdentificationsData_ST next{};
    if (!m_access->getNextSampleIdInfo(next)) return CMD_REPLY_I;
    Entry(next, m_id) = e;
    if (!m_access->setSampleIdShortCut(next)) return CMD_REPLY_I;
  }
  return CMD_REPLY_A;
}

// ---- A36 and A37 ----

namespace {

constexpr const char* kTooLong =
    " ID is 1..4, Label Maximum text length is 1..25 characters, Value Maximum text length is 1..200 characters ";
constexpr const char* kSampleTooLong = " Value Maximum text length is 1..194 characters ";
constexpr const char* kNotUpdated = "Id cannot be updated!";
constexpr const char* kNotUpdate = "Id cannot be update!";
constexpr const char* kNoPermission = "Insufficient user permissions.";
constexpr const char* kLabelLength = " ID Label length is wrong. Allowed is 1..25 chars ";
constexpr const char* kLabelLengthShort = "ID Label length is wrong. Allowed is 1..25 chars";

struct IdSet {
  uint16_t id;
  char label[26];
  char value[201];
};
static_assert(sizeof(IdSet) == 230);

BalanceInterface::IMP_BalanceAccess_C* Access() { return BalanceInterface::IMP_BalanceAccess_C::Instance(); }

bool AssignedToSample(const APP_AppIdentification_ST& e) { return e.type != 0; }

std::string IdLine(const char* word, char status, int id, const APP_AppIdentification_ST& e, bool twoBlanks) {
  const std::string value = Text(e.value);
  return std::string(word) + " " + status + " " + std::to_string(id) + " " + Quoted(Text(e.label)) +
         (twoBlanks ? "  " : " ") + Quoted(value);
}

}  // namespace

int CHT_CmdA36_C::Error(const char* text) {
  ReplyCommandStringEOL((std::string("A36 E  ") + Quoted(text)).c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdA36_C::QueryData() {
  APP_AppIdentificationsData_ST ids{};
  if (!Access()->getNextSampleIdInfo(ids)) return CMD_REPLY_I;
  std::vector<std::string> lines;
  const APP_AppIdentification_ST& sample = ids.entries[kSampleEntry];
  bool sampleEmpty = false;
  if (sample.active != 0) {
    sampleEmpty = Text(sample.value).empty();
    lines.push_back(IdLine("A36", 'B', 1, sample, false));
  }
  for (int i = 0; i < 3; ++i) {
    const APP_AppIdentification_ST& task = ids.entries[i];
    if (task.active != 0 && AssignedToSample(task)) lines.push_back(IdLine("A36", 'B', i + 2, task, false));
  }
  if (lines.empty()) return CMD_REPLY_A;
  // An empty sample value keeps a wider gap unless its line stands alone.
  if (sampleEmpty && lines.size() > 1) lines.front() = IdLine("A36", 'B', 1, sample, true);
  lines.back()[4] = 'A';
  for (const std::string& line : lines) ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdA36_C::WriteData() {
  uint16_t id = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n4 1", &id) == 0) {
    APP_AppIdentificationsData_ST ids{};
    if (!Access()->getNextSampleIdInfo(ids)) return CMD_REPLY_I;
    APP_AppIdentification_ST e = Entry(ids, id);
    if (id == 1) {
      const bool inUse = e.active != 0;
      if (!inUse) e.value[0] = '\0';
      ReplyCommandStringEOL(IdLine("A36", 'A', 1, e, inUse && Text(e.value).empty()).c_str());
      return CMD_REPLY_NONE;
    }
    if (e.active == 0 || !AssignedToSample(e)) return CMD_REPLY_A;
    ReplyCommandStringEOL(IdLine("A36", 'A', id, e, false).c_str());
    return CMD_REPLY_NONE;
  }
  IdSet set{};
  const bool parsed = Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{n4 1;s26;s201}", &set) == 0;
  const std::string label = parsed ? Field(set.label, sizeof set.label) : std::string();
  const std::string value = parsed ? Field(set.value, sizeof set.value) : std::string();
  if (parsed && set.id == 1 && value.size() > kSampleValueMax) return Error(kSampleTooLong);
  if (!parsed || label.size() > kLabelMax || value.size() > kValueMax) return Error(kTooLong);
  if (label.empty()) return Error(kNotUpdated);
  APP_AppIdentificationsData_ST ids{};
  if (!Access()->getNextSampleIdInfo(ids)) return CMD_REPLY_I;
  APP_AppIdentification_ST& e = Entry(ids, set.id);
  if (set.id == 1) {
    if (label != kSampleLabel) return Error(kNotUpdate);
    auto current = Current();
    if (current && current->IsProcessing()) return Error(kNoPermission);
  } else if (!AssignedToSample(e)) {
    return Error(kNotUpdate);
  }
  Put(e.value, value);
  return Access()->setSampleIdShortCut(ids) ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdA37_C::Error(const char* text) {
  ReplyCommandStringEOL((std::string("A37 E  ") + Quoted(text)).c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdA37_C::QueryData() {
  APP_AppIdentificationsData_ST ids{};
  if (!Access()->getNextSampleIdInfo(ids)) return CMD_REPLY_I;
  std::vector<std::string> lines;
  for (int i = 0; i < 3; ++i) {
    const APP_AppIdentification_ST& task = ids.entries[i];
    if (task.active != 0 && !AssignedToSample(task)) lines.push_back(IdLine("A37", 'B', i + 1, task, false));
  }
  if (lines.empty()) return CMD_REPLY_A;
  lines.back()[4] = 'A';
  for (const std::string& line : lines) ReplyCommandStringEOL(line.c_str());
  return CMD_REPLY_NONE;
}

int CHT_CmdA37_C::WriteData() {
  uint16_t id = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n3 1", &id) == 0) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "id = %d", static_cast<int>(id));
    APP_AppIdentificationsData_ST ids{};
    if (!Access()->getNextSampleIdInfo(ids)) return CMD_REPLY_I;
    const APP_AppIdentification_ST& e = ids.entries[id - 1];
    if (AssignedToSample(e)) return CMD_REPLY_I;
    ReplyCommandStringEOL(IdLine("A37", 'A', id, e, false).c_str());
    return CMD_REPLY_NONE;
  }
  IdSet set{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{n3 1;s26;s201}", &set) != 0) return Error(kLabelLength);
  const std::string label = Field(set.label, sizeof set.label);
  const std::string value = Field(set.value, sizeof set.value);
  APP_AppIdentificationsData_ST ids{};
  if (!Access()->getNextSampleIdInfo(ids)) return CMD_REPLY_I;
  APP_AppIdentification_ST& e = ids.entries[set.id - 1];
  const bool assigned = AssignedToSample(e);
  if (!assigned && (e.active == 0 || e.timeStampDefault != 0)) return Error(kNotUpdated);
  if (label.size() > kLabelMax || value.size() > kValueMax) return Error(kTooLong);
  if (!label.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "isAssignToSample: %d", assigned ? 1 : 0);
    if (assigned) return Error(kNotUpdated);
    Put(e.value, value);
    return Access()->setSampleIdShortCut(ids) ? CMD_REPLY_A : CMD_REPLY_I;
  }
  return Error(value.empty() ? kNotUpdated : kLabelLengthShort);
}

}  // namespace BalanceBusiness
