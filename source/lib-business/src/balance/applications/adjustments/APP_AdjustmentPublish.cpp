/*
 * Copies the values of one ended adjustment into a zeroed publish record and hands that record to
 * the publish manager under the type the caller gives. The record is one member of a large union,
 * so it lives on the heap for the length of the call. The assertions on offsets and sizes stop the
 * build when the record's layout moves.
 */
#include "balance/applications/adjustments/APP_AdjustmentPublish.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "balance/publish/PUB_PublishManage.h"

namespace BalanceBusiness {
namespace {
// The field order of the adjustment publish record.
static_assert(offsetof(PUB_AdjustmentResultData_ST, trigger) == 4 && offsetof(PUB_AdjustmentResultData_ST, user) == 8 &&
              offsetof(PUB_AdjustmentResultData_ST, state) == 100 &&
              offsetof(PUB_AdjustmentResultData_ST, kind) == 104 &&
              offsetof(PUB_AdjustmentResultData_ST, time) == 108 &&
              offsetof(PUB_AdjustmentResultData_ST, cellTemperature) == 120 &&
              offsetof(PUB_AdjustmentResultData_ST, correction) == 128 &&
              offsetof(PUB_AdjustmentResultData_ST, warningLimitPresent) == 159 &&
              offsetof(PUB_AdjustmentResultData_ST, controlLimitPresent) == 176 &&
              offsetof(PUB_AdjustmentResultData_ST, furtherFlag) == 193 &&
              offsetof(PUB_AdjustmentResultData_ST, furtherState) == 196 &&
              offsetof(PUB_AdjustmentResultData_ST, asFoundPresent) == 200 &&
              offsetof(PUB_AdjustmentResultData_ST, asLeftPresent) == 236);

// Copies a whole fixed-width text field, not just up to its terminator. The target must be at
// least as wide as the source; with equal widths the last byte gives way to the terminator, so a
// full 31-byte source arrives as 30 characters.
template <size_t N, size_t M>
void Copy(char (&to)[N], const char (&from)[M]) {
  static_assert(N >= M);
  std::memcpy(to, from, M);
  to[N - 1] = '\0';
}
}  // namespace

void APP_PublishAdjustmentResult(uint32_t type, const APP_AdjustmentPublishData_ST& data) {
  // Whatever is not assigned below goes out as zero.
  auto record = std::make_unique<PUB_FormatUnion>();  // zero bytes, 7000 of them
  PUB_AdjustmentResultData_ST& r = record->adjustmentResult;
  r.level = data.levelOk;
  r.adjusted = data.creationValid;
  r.trigger = data.startMode;
  Copy(r.user, data.userName);
  r.state = data.status;
  r.kind = data.kind;
  r.time = data.startTime;
  r.cellTemperature = data.temperature;
  Copy(r.correction, data.deviation);
  // Without shown limits the four limit fields keep their zeros, whatever the caller left in data.
  if (data.limitsShown) {
    r.warningLimitPresent = data.warningLimitOn;
    Copy(r.warningLimit, data.warningLimit);
    r.controlLimitPresent = data.controlLimitOn;
    Copy(r.controlLimit, data.controlLimit);
  }
  r.furtherFlag = data.adjustmentDone;
  r.furtherState = data.adjustmentStatus;
  r.asFoundPresent = data.asFoundDone;
  Copy(r.asFound, data.asFoundDeviation);
  r.asFoundResult = data.asFoundStatus;
  r.asLeftPresent = data.asLeftDone;
  Copy(r.asLeft, data.asLeftDeviation);
  r.asLeftResult = data.asLeftStatus;
  r.asFoundOn = data.asFoundOn;
  r.asLeftOn = data.asLeftOn;
  // The test weight entry travels as raw bytes, so both sides must have one size.
  static_assert(sizeof r.testWeights == sizeof data.testWeight);
  std::memcpy(r.testWeights, data.testWeight, sizeof r.testWeights);
  PUB_PublishManage_C::Instance()->PublishFormatResultData(static_cast<PUB_PublishType_E>(type), *record);
}

}  // namespace BalanceBusiness
