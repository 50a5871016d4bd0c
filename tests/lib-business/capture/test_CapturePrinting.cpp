// A capture object's way to the publish manager: the continuous-weight record with the
// levelling state and the weight, offered to the channels like any result.

#include <gtest/gtest.h>

#include <mutex>

#include "PublishFixture.h"
#include "balance/publish/capture/PUB_SampleCaptureManualAll.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"

namespace PublishTest {
namespace {
using namespace BalanceBusiness;

class CapturePrinting : public PublishFixture {};

TEST_F(CapturePrinting, PrintingWeightPublishesTheContinuousWeightRecord) {
  std::mutex mutex;
  PUB_FormatUnion seen;
  // Stays 0 if the channel is never offered a record, which the type check then shows.
  uint32_t seenType = 0;
  auto& printer = Proxy(PlatformCore::QZ_DEVICE_LOGICAL_PRINTER);
  printer.accepts.store(true);
  // The record arrives by reference, so it is copied for the checks after the call. The mutex
  // covers the case of the callback running on another thread.
  printer.onAccept = [&](PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner) {
    std::lock_guard<std::mutex> lock(mutex);
    seenType = type;
    seen = record;
  };
  Utilities::WP_WEIGHT_tWeight weight{};
  weight.netWeight = weight.grossWeight = 12.34;
  weight.stable = 1;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  PUB_SampleCaptureManualAll_C capture;
  capture.PrintingWeight(weight);
  // Nothing waits between PrintingWeight and these checks, so the record must have reached the
  // channel by the time the call returns.
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(seenType, static_cast<uint32_t>(PUB_TYPE_CONTINUOUS_WEIGHT));
  EXPECT_EQ(seen.normalWeight.weight, weight);
  // The record carries a plain 0 or 1: any non-zero levelling status counts as 1.
  EXPECT_EQ(seen.normalWeight.level, SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() != 0 ? 1 : 0);
  // The order matters too: the key report comes before event 132.
  EXPECT_EQ(sequence.Take(), (Lines{"report 0", "event 132"}));
  EXPECT_EQ(capture.GetCaptureCount(), 0u) << "printing is not capturing";
  Manager()->pulishIsDone(PlatformCore::QZ_DEVICE_LOGICAL_PRINTER);
}

}  // namespace
}  // namespace PublishTest
