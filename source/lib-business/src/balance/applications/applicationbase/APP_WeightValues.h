#pragma once
// Small readings the applications take of a weight record, the clock and user data:
// the last and the last stable weight, one value of a record in grams or in the active
// display unit, its number and unit texts, now, and one byte of a user-data item; a text
// put into a fixed field, and the texts of a stored record ended inside their fields.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Clock.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness::APP_WeightValues {

inline Utilities::WP_WEIGHT_tWeight LastWeight() { return SYS_WeightMngr_C::Instance()->GetLastWeight(); }
inline Utilities::WP_WEIGHT_tWeight LastStable() { return SYS_WeightMngr_C::Instance()->GetLastStableWeight(); }

// Selections of a record's value: 0 tare, 1 net, 2 gross.
inline double Grams(const Utilities::WP_WEIGHT_tWeight& weight, Utilities::WP_WEIGHT_tValSelection selection) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToUnit(&weight, &rounded, 0, selection);
  return rounded.value;
}
inline double NetGrams(const Utilities::WP_WEIGHT_tWeight& weight) { return Grams(weight, 1); }
inline double GrossGrams(const Utilities::WP_WEIGHT_tWeight& weight) { return Grams(weight, 2); }

// The value in the active display unit (unit selection 1), rounded to its increment.
inline Utilities::WP_WEIGHT_tRoundedWeight Active(const Utilities::WP_WEIGHT_tWeight& weight,
                                                  Utilities::WP_WEIGHT_tValSelection selection) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToActualUnit(&weight, &rounded, 1, selection);
  return rounded;
}

inline std::string ValueText(const Utilities::WP_WEIGHT_tRoundedWeight& rounded) {
  char text[40] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, text, sizeof text, false);
  return text;
}

inline std::string UnitText(const Utilities::WP_WEIGHT_tRoundedWeight& rounded) {
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(rounded.unit);
  return text != nullptr ? text : "";
}

inline Utilities::SYS_Clock_ST Now() {
  Utilities::SYS_Clock_ST clock{};
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(clock);
  return clock;
}

// 0 when the item cannot be read.
inline uint8_t UserByte(uint16_t id, size_t offset) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *value, length) || offset >= sizeof value->bytes) return 0;
  return value->bytes[offset];
}

// The text cut to the field, the rest of the field zero.
template <size_t N>
void PutText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// A text read back from storage ends inside its field.
template <size_t N>
void Terminate(char (&text)[N]) {
  text[N - 1] = '\0';
}

inline void TerminateIds(APP_AppIdentificationsData_ST& ids) {
  for (auto& e : ids.entries) {
    Terminate(e.label);
    Terminate(e.value);
  }
}

}  // namespace BalanceBusiness::APP_WeightValues
