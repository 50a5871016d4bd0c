#pragma once
// What is published, the state of a channel proxy, the error codes the channels report
// and what the user interface shows while publishing.

#include <cstdint>

#include "balance/system/device/SYS_DeviceTypes.h"

namespace PlatformCore {

// Logical type 8 is the debug channel; it has no proxy.
inline constexpr QZ_DEVICE_LogicalType_E QZ_DEVICE_LOGICAL_DEBUG = static_cast<QZ_DEVICE_LogicalType_E>(8);

enum QZ_Publish_ErrorCode_E : int32_t {
  QZ_PUBLISH_ERROR_NONE = 0,
  QZ_PUBLISH_ERROR_PRINTER = 1,
  QZ_PUBLISH_ERROR_USB_NOT_CONNECTED = 2,
  QZ_PUBLISH_ERROR_USB_WRITE_PROTECTED = 3,
  QZ_PUBLISH_ERROR_USB_CHECKING = 4,
  QZ_PUBLISH_ERROR_USB_FULL = 5,
  QZ_PUBLISH_ERROR_DROP_TO_CURSOR = 6,
  QZ_PUBLISH_ERROR_HOST_CHANNEL = 7,
  QZ_PUBLISH_ERROR_FILE_SHARE = 8,
  QZ_PUBLISH_ERROR_PC_SOFTWARE = 9,
};

}  // namespace PlatformCore

namespace BalanceBusiness {

enum PUB_PublishType_E : uint32_t {
  PUB_TYPE_SYSTEM_SETTINGS = 1,
  PUB_TYPE_CONTINUOUS_WEIGHT = 21,
  PUB_TYPE_BASIC_SAMPLE = 22,
  PUB_TYPE_PIECE_SAMPLE = 23,
  PUB_TYPE_CHECK_SAMPLE = 24,
  PUB_TYPE_DENSITY_SAMPLE = 25,
  PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE = 26,
  PUB_TYPE_DYNAMIC_SAMPLE = 27,
  PUB_TYPE_FORMULATION_COMPONENT = 28,
  PUB_TYPE_BACK_WEIGHING_SAMPLE = 29,
  PUB_TYPE_TRANSFER_SAMPLE = 30,
  PUB_TYPE_ROUTINE_TEST_RESULT = 33,
  PUB_TYPE_ADJUSTMENT_RESULT = 34,
  PUB_TYPE_TRIGGERED_ADJUSTMENT_RESULT = 35,
  PUB_TYPE_BASIC_RESULT = 36,
  PUB_TYPE_PIECE_RESULT = 37,
  PUB_TYPE_CHECK_RESULT = 38,
  PUB_TYPE_DYNAMIC_RESULT = 39,
  PUB_TYPE_BACK_WEIGHING_RESULT = 40,
  PUB_TYPE_DENSITY_RESULT = 41,
  PUB_TYPE_FORMULATION_RESULT = 42,
  PUB_TYPE_TOTALING_RESULT = 43,
  PUB_TYPE_DIFFERENTIAL_RESULT = 44,
  PUB_TYPE_ROUTINE_TEST_HISTORY = 49,
  PUB_TYPE_ADJUSTMENT_HISTORY = 50,
  PUB_TYPE_ACTIVITY_LOG = 51,
  PUB_TYPE_SERVICE_HISTORY = 52,
  PUB_TYPE_SOFTWARE_HISTORY = 53,
  PUB_TYPE_USER_MANAGEMENT = 54,
};

inline constexpr uint32_t kPublishTypeFirst = 1;
inline constexpr uint32_t kPublishTypeLast = 54;
inline bool PUB_IsValidPublishType(uint32_t type) { return type >= kPublishTypeFirst && type <= kPublishTypeLast; }

enum PUB_ProxyState_E : int32_t {
  PUB_ProxyState_E_Constructed = 0,
  PUB_ProxyState_E_Initialised = 1,
  PUB_ProxyState_E_Created = 2,
  PUB_ProxyState_E_Connected = 3,
  PUB_ProxyState_E_WriteProtected = 6,
  PUB_ProxyState_E_CheckingSpace = 7,
  PUB_ProxyState_E_NoSpace = 8,
};

}  // namespace BalanceBusiness

namespace BalanceInterface {

struct PublishInfo_ST {
  uint16_t number{0};
  uint32_t publishType{0};
  uint32_t applicationType{0};  // of a routine-test or adjustment result, else 0
  bool operator==(const PublishInfo_ST&) const = default;
};

}  // namespace BalanceInterface
