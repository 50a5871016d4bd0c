#pragma once
// The publish record of an internal adjustment, filled apart from the application,
// which hands over the values here; the publish status of each result is already mapped.

#include <cstdint>

#include "system/SYS_Clock.h"

namespace BalanceBusiness {

struct APP_AdjustmentPublishData_ST {
  uint8_t levelOk{0};
  uint8_t creationValid{0};
  uint32_t startMode{0};  // already adapted (start modes 3 to 10 as 1 to 8)
  char userName[89]{};
  uint32_t status{0};
  Utilities::SYS_Clock_ST startTime{};
  double temperature{0};
  char deviation[31]{};
  bool limitsShown{false};  // only beside an as-found or as-left test
  uint8_t warningLimitOn{0};
  char warningLimit[16]{};
  uint8_t controlLimitOn{0};
  char controlLimit[16]{};
  uint8_t adjustmentDone{0};
  uint32_t adjustmentStatus{0};
  uint8_t asFoundDone{0};
  char asFoundDeviation[31]{};
  uint32_t asFoundStatus{0};
  uint8_t asLeftDone{0};
  char asLeftDeviation[31]{};
  uint32_t asLeftStatus{0};
  uint8_t asFoundOn{0};
  uint8_t asLeftOn{0};
  uint32_t kind{1};            // 1 internal, 2 external
  uint8_t testWeight[1360]{};  // the external adjustment's test weight entry
};

// Publishes the record with publish type 34 or 35.
void APP_PublishAdjustmentResult(uint32_t type, const APP_AdjustmentPublishData_ST& data);

}  // namespace BalanceBusiness
