#include "balance/usercommands/CHT_WeighingParamCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Type.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using PlatformCore::WP_DataParameterMngr_C;
using PlatformCore::WP_WeighingUnit_I;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kSrc = "CHT_WeighingParamCommands.cpp";
constexpr uint16_t kProfiles = 60032;
constexpr size_t kProfileSize = 288;
constexpr uint16_t kCustomUnits = 41022;
constexpr uint16_t kCustomUnitSlots = 4;
constexpr size_t kCustomUnitSize = 40;
constexpr size_t kExternalWeightText = 16;

template <typename T>
T Param(uint16_t ident, uint32_t offset = 0) {
  return WP_DataParameterMngr_C::Read<T>(ident, 0xFFFF, offset);
}

bool MaskAllows(uint32_t mask, uint8_t bit) { return bit < 32 && ((mask >> bit) & 1u) != 0; }

uint16_t AutoZeroCapability() { return Param<uint16_t>(330, 8); }

// The current application's weighing profile gets the new value; false when there is
// no application or the profile cannot be read or written.
bool UpdateCurrentProfile(uint16_t offset, uint16_t value, bool wide) {
  auto application = APP_ApplicationManager_C::Instance()->GetCurrentApplication();
  if (!application) return false;
  auto settings = std::make_unique<BALTypes>();
  application->GetGeneralSettingData(*settings);
  uint16_t index = 0;
  std::memcpy(&index, settings->bytes, sizeof index);
  const auto slot = static_cast<uint8_t>(index);
  auto record = std::make_unique<BALArrayTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  auto* access = BalanceInterface::IMP_SettingAccess_C::Instance();
  if (access->GetSettingDataByOffset(kProfiles, record.get(), slot, 1) != 1) return false;
  if (wide) {
    std::memcpy(record->bytes + offset, &value, sizeof value);
  } else {
    record->bytes[offset] = static_cast<uint8_t>(value);
  }
  static_assert(kProfileSize <= sizeof(BALArrayTypes::bytes));
  return access->UpdateArraySettingData(kProfiles, slot, record.get()) == 1;
}

// One element of the custom units as the module keeps it.
struct CustomUnit {
  uint16_t kind{0};  // 0 undefined, 1 multiplication, 2 division
  uint16_t flag{0};
  double factor{0};
  double step{0};
  char text[8]{};
};

CustomUnit ReadCustomUnit(uint16_t slot) {
  CustomUnit unit;
  unit.kind = WP_DataParameterMngr_C::Read<uint16_t>(kCustomUnits, slot, 0);
  unit.flag = WP_DataParameterMngr_C::Read<uint16_t>(kCustomUnits, slot, 2);
  unit.factor = WP_DataParameterMngr_C::Read<double>(kCustomUnits, slot, 8);
  unit.step = WP_DataParameterMngr_C::Read<double>(kCustomUnits, slot, 24);
  for (size_t i = 0; i < 8; ++i)
    unit.text[i] = static_cast<char>(WP_DataParameterMngr_C::Read<uint8_t>(kCustomUnits, slot, 32 + i));
  unit.text[7] = '\0';
  return unit;
}

// The mantissa rounded up to a whole number, a digit within the tolerance kept.
double RoundedStep(double r) {
  if (!(r > 0) || !std::isfinite(r)) return 0;
  const double e = std::floor(std::log10(r));
  const double scale = std::pow(10.0, e);
  double mantissa = r / scale;
  bool digit = false;
  for (int d = 1; d <= 9 && !digit; ++d) {
    if (Utilities::UTL_CompEQ(mantissa, d)) {
      mantissa = d;
      digit = true;
    }
  }
  if (!digit) mantissa = std::ceil(mantissa);
  double m = mantissa * scale;
  if (m < 1e-7) m = 1e-7;
  return Utilities::UTL_FORMAT_RoundToRange(true, m);
}

}  // namespace

// ---- profile-bound settings ----

int CHT_ProfileBoundCommand_C::QueryData() {
  char text[16];
  std::snprintf(text, sizeof text, " A %u", static_cast<unsigned>(Param<uint8_t>(m_ident)));
  FormatString(m_commandName);
  FormatString(text);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_ProfileBoundCommand_C::WriteData() {
  uint8_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, m_definition, &value) != 0) {
    if (LogsParseFailure()) SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "param parse fail.");
    return CMD_REPLY_L;
  }
  if (const int refusal = Check(value); refusal != 0) return refusal;
  const int stored = WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(m_ident, &value);
  if (stored != 0) {
    if (LogsStoreFailure())
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, stored == 1 ? "store fail: L." : "store fail: I.");
    return stored == 1 ? CMD_REPLY_L : CMD_REPLY_I;
  }
  // The module keeps the new value even when the profile cannot follow.
  return UpdateCurrentProfile(m_profileByte, ProfileValue(value), WideProfileField()) ? CMD_REPLY_A : CMD_REPLY_I;
}

int CHT_CmdM01_C::Check(uint8_t value) {
  if ((Param<uint16_t>(41034) & 0xFFu) != 0) return CMD_REPLY_I;
  return MaskAllows(Param<uint16_t>(348), value) ? 0 : CMD_REPLY_L;
}

int CHT_CmdM02_C::Check(uint8_t value) {
  if (MaskAllows(Param<uint32_t>(371), value)) return 0;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "XP0371 model mask fail.");
  return CMD_REPLY_L;
}

int CHT_CmdM03_C::QueryData() {
  const uint16_t capability = AutoZeroCapability();
  unsigned value = 0;
  if (capability <= 1) {
    value = capability;
  } else if (capability <= 3) {
    value = Param<uint8_t>(41003);
  } else {
    return CMD_REPLY_I;
  }
  char text[16];
  std::snprintf(text, sizeof text, "M03 A %u", value);
  FormatString(text);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdM03_C::Check(uint8_t /*value*/) {
  auto application = APP_ApplicationManager_C::Instance()->GetCurrentApplication();
  if (!application) return CMD_REPLY_I;
  const auto type = static_cast<uint32_t>(application->GetApplicationType());
  if (type == 3 || type == 7) return CMD_REPLY_I;
  const uint16_t capability = AutoZeroCapability();
  return capability == 2 || capability == 3 ? 0 : CMD_REPLY_I;
}

int CHT_CmdM23_C::Check(uint8_t /*value*/) {
  auto application = APP_ApplicationManager_C::Instance()->GetCurrentApplication();
  if (!application || application->IsProcessing() || application->IsPaused() ||
      application->getApplicationResultCounter() != 0) {
    return CMD_REPLY_I;
  }
  return SYS_BalanceProcedureMngr_C::Instance()->IsProcedureInProgress() ? CMD_REPLY_I : 0;
}

uint16_t CHT_CmdM23_C::ProfileValue(uint8_t /*value*/) { return WP_WeighingUnit_I::GetUserStepFactor(); }

int CHT_CmdM29_C::Check(uint8_t value) { return MaskAllows(Param<uint32_t>(372), value) ? 0 : CMD_REPLY_L; }

// ---- M67 ----

int CHT_CmdM67_C::QueryData() {
  char text[24];
  std::snprintf(text, sizeof text, "M67 A %u", static_cast<unsigned>(Param<uint16_t>(41067)));
  FormatString(text);
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_CmdM67_C::WriteData() {
  uint16_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n", &value) != 0) return CMD_REPLY_L;
  const int stored = WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(41067, &value);
  if (stored == 0) return CMD_REPLY_A;
  return stored == 1 ? CMD_REPLY_L : CMD_REPLY_I;
}

// ---- external weights ----

CHT_CmdM19_C::CHT_CmdM19_C() : CHT_ExternalWeightCommand_C("M19", 41019, CMD_REPLY_L) {}
CHT_CmdM20_C::CHT_CmdM20_C() : CHT_ExternalWeightCommand_C("M20", 41020, CMD_REPLY_I) {}

int CHT_ExternalWeightCommand_C::QueryData() {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  // Nothing stored yet reads as the default record.
  if (UTL_DataOwner_C::Instance()->GetUserData(m_item, *record, length) != 1 && length == 0) return CMD_REPLY_I;
  const auto* stored = reinterpret_cast<const char*>(record->bytes);
  std::string weight(stored, strnlen(stored, kExternalWeightText));
  const size_t first = weight.find_first_not_of(' ');
  weight = first == std::string::npos ? std::string() : weight.substr(first, weight.find_last_not_of(' ') - first + 1);
  uint32_t business = 0;
  std::memcpy(&business, record->bytes + kExternalWeightText, sizeof business);
  uint32_t platform = 0;
  const char* unit = ADP_WeighingParameter_I::ToPlatformUnit(business, platform)
                         ? WP_WeighingUnit_I::GetUnitText(static_cast<Utilities::WP_UNIT_tUnit>(platform))
                         : nullptr;
  FormatString(m_commandName);
  FormatString(" A ");
  FormatString(weight.c_str());
  FormatString(" ");
  FormatString(unit != nullptr ? unit : "");
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_ExternalWeightCommand_C::WriteData() {
  struct {
    double weight;
    char unit[6];
  } parsed{};
  static_assert(sizeof parsed == 16);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{d;a6 1}", &parsed) != 0) return CMD_REPLY_L;
  char unitText[sizeof parsed.unit + 1] = {};
  std::memcpy(unitText, parsed.unit, sizeof parsed.unit);
  const auto code = WP_WeighingUnit_I::ParseUnit(unitText);
  uint32_t business = 0;
  if (static_cast<uint32_t>(code) == 25 ||
      !WP_WeighingUnit_I::IsUnitValid(static_cast<Utilities::WP_UNIT_tUnitSelection>(0), code) ||
      !ADP_WeighingParameter_I::ToBusinessUnit(static_cast<uint32_t>(code), business)) {
    return m_unitRefusal;
  }
  const double factor = WP_WeighingUnit_I::GetUnitFactor(code);
  if (!(factor > 0)) return m_unitRefusal;
  const double grams = parsed.weight / factor;
  const double lower = Param<float>(324, 0);
  const double upper = Param<float>(324, 4);
  if (!Utilities::UTL_CompGE(grams, lower) || !Utilities::UTL_CompLE(grams, upper)) return CMD_REPLY_L;
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  char text[kExternalWeightText + 1] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(grams, text, code, kExternalWeightText, true);
  std::memcpy(record->bytes, text, strnlen(text, kExternalWeightText));
  std::memcpy(record->bytes + kExternalWeightText, &business, sizeof business);
  return UTL_DataOwner_C::Instance()->SetUserData(m_item, record.get()) == 1 ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- custom units ----

int CHT_CmdM22_C::StepDecimals(uint16_t kind, double factor, double baseResolution, double upperLimit) {
  if (!(factor > 0) || !(baseResolution > 0)) return 0;
  double r = 0;
  if (kind == 1) {
    r = baseResolution * factor;
  } else if (kind == 2) {
    if (!(upperLimit > 0)) return 0;
    r = baseResolution * factor / ((upperLimit + baseResolution) * upperLimit);
  } else {
    return 0;
  }
  const double m = RoundedStep(r);
  if (!(m > 0) || m >= 1) return 0;
  const double d = -std::floor(std::log10(m));
  return d > 0 ? static_cast<int>(d) : 0;
}

int CHT_CmdM22_C::QueryData() {
  CustomUnit units[kCustomUnitSlots];
  int defined = 0;
  for (uint16_t slot = 0; slot < kCustomUnitSlots; ++slot) {
    units[slot] = ReadCustomUnit(slot);
    if (units[slot].kind != 0) ++defined;
  }
  if (defined == 0) return CMD_REPLY_I;
  const double base = WP_WeighingUnit_I::GetBaseResolution();
  double upper = 0;
  if (!PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(upper, 0)) upper = 0;
  for (uint16_t slot = 0; slot < kCustomUnitSlots && defined > 0; ++slot) {
    const CustomUnit& unit = units[slot];
    if (unit.kind == 0) continue;
    --defined;
    const int decimals = StepDecimals(unit.kind, unit.factor, base, upper);
    char line[160];
    std::snprintf(line, sizeof line, "M22 %c %u %u %.4f \"%s\" %.*f", defined == 0 ? 'A' : 'B',
                  static_cast<unsigned>(slot), unit.kind == 2 ? 1u : 0u, unit.factor, unit.text, decimals, unit.step);
    FormatString(line);
    ReplyCommandEOL();
  }
  return CMD_REPLY_NONE;
}

int CHT_CmdM22_C::WriteData() {
  struct {
    uint16_t slot;
    uint16_t kind;
    double factor;
    char text[8];
    double step;
  } parsed{};
  static_assert(sizeof parsed == 32);
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{n3 0;n1;G10000000 -10000000;s8;G100000.0 0.0}", &parsed) !=
      0) {
    return CMD_REPLY_L;
  }
  char text[sizeof parsed.text + 1] = {};
  std::memcpy(text, parsed.text, sizeof parsed.text);
  if (std::strlen(text) > 6 || !WP_WeighingUnit_I::IsCustomUnitTextValid(text)) return CMD_REPLY_L;
  // A factor of 0 or below has no step; a division needs a weighing range.
  if (!(parsed.factor > 0)) return CMD_REPLY_L;
  if (parsed.kind == 1) {
    double upper = 0;
    if (!PlatformCore::WP_WeightMngr_C::GetWtRangeUpperLimit(upper, 0) || !(upper > 0)) return CMD_REPLY_L;
  }
  uint8_t elements[kCustomUnitSlots * kCustomUnitSize] = {};
  uint8_t* element = elements + parsed.slot * kCustomUnitSize;
  const uint16_t kind = static_cast<uint16_t>(parsed.kind + 1);
  const uint16_t flag = 1;
  std::memcpy(element, &kind, sizeof kind);
  std::memcpy(element + 2, &flag, sizeof flag);
  std::memcpy(element + 8, &parsed.factor, sizeof parsed.factor);
  std::memcpy(element + 24, &parsed.step, sizeof parsed.step);
  std::memcpy(element + 32, text, std::min<size_t>(std::strlen(text), 6));
  return WP_DataParameterMngr_C::Instance()->Store1DArrayParameter(kCustomUnits, element, parsed.slot) == 0
             ? CMD_REPLY_A
             : CMD_REPLY_I;
}

}  // namespace BalanceBusiness
