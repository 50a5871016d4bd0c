#pragma once
// Where the adapters find the fields of the weighing-parameter record that they read
// by meaning. Kept in one place so that a field is moved by changing one line.

#include <cstdint>

#include "weighing/WP_DataParameterMngr_C.h"

namespace BalanceBusiness::ADP_Record {

struct Field {
  uint16_t ident;
  uint32_t offset;
};

inline constexpr Field kUnit1Mask{320, 0};             // 32-bit mask of the first unit selection
inline constexpr Field kUnit2Mask{321, 0};             // 32-bit mask of the second unit selection
inline constexpr Field kServiceCounter{323, 0};        // 16-bit
inline constexpr Field kAutoZeroCapability{330, 8};    // 16-bit: 0 off, 1 on, 2 or 3 selectable
inline constexpr Field kRangeFlag{373, 0};             // 16-bit range kind
inline constexpr Field kAdjustmentCapability{344, 0};  // 16-bit capability word
inline constexpr Field kInternalAdjustment{943, 0};    // 32-bit float, upper limit of the built-in weight
inline constexpr Field kResolutionFlags{931, 0};       // 16-bit flags of the selectable readabilities
inline constexpr Field kResolutionLocked{933, 0};      // 8-bit: non-zero = readability cannot be switched
inline constexpr Field kUserStepIndex{41023, 0};       // 8-bit readability index 0 to 9
inline constexpr Field kWeighingMode{41001, 0};
inline constexpr Field kEnvironment{41002, 0};
inline constexpr Field kAutoZero{41003, 0};
inline constexpr Field kValueRelease{41029, 0};
inline constexpr Field kOperatingMode{11008, 0};   // 16-bit: 0 user, 1 production, 2 service
inline constexpr Field kMaxLoad{339, 8};           // 32-bit float: the capacity, the upper limit of range 0
inline constexpr Field kUnit1Default{320, 4};      // signed 16-bit platform unit of the first selection
inline constexpr Field kUnit2Default{321, 4};      // signed 16-bit platform unit of the second selection
inline constexpr Field kWeighingModeMask{348, 0};  // 16-bit mask of the allowed weighing modes
inline constexpr Field kEnvironmentMask{371, 0};   // 32-bit mask of the allowed environments
inline constexpr Field kValueReleaseMask{372, 0};  // 32-bit mask of the allowed value releases
inline constexpr Field kPresetTareLow{902, 0};     // 32-bit float
inline constexpr Field kPresetTareHigh{902, 4};    // 32-bit float
inline constexpr Field kKorbSeriesCount{947, 0};   // 16-bit: adjustments after switch-on
inline constexpr Field kKorbSeriesHours{947, 2};   // 16-bit: hours they are spread over
inline constexpr Field kKorbTemperature{948, 0};   // 32-bit float: temperature change that triggers
// 32-bit floats, one element per weighing range 0 to 2.
inline constexpr uint16_t kMinLoads = 329;
inline constexpr uint16_t kRanges = 3;

template <typename T>
T Read(const Field& field) {
  return PlatformCore::WP_DataParameterMngr_C::Read<T>(field.ident, 0xFFFF, field.offset);
}

inline bool IsValid(const Field& field) { return PlatformCore::WP_DataParameterMngr_C::IsParameterValid(field.ident); }

}  // namespace BalanceBusiness::ADP_Record
