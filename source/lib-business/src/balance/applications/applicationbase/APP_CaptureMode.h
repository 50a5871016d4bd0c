#pragma once
// The weight-capture mode of the print key chosen in the user interface; the capture
// manager uses APP_CAPTURE_MODE_NONE while none is selected.

#include <cstdint>

namespace BalanceBusiness {

enum APP_CaptureMode_E : uint32_t {
  APP_CAPTURE_MODE_STABLE = 0,
  APP_CAPTURE_MODE_IMMEDIATE = 1,
  APP_CAPTURE_MODE_AUTO_STABLE = 2,
  APP_CAPTURE_MODE_AUTO_STABLE_WITH_ZERO = 3,
  APP_CAPTURE_MODE_CONTINUOUS = 4,
  APP_CAPTURE_MODE_NONE = 5,
};

}  // namespace BalanceBusiness
