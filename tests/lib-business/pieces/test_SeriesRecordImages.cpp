// The stored images of a scripted basic-weighing series: the series record (51400) and
// every backed-up sample (51500) must keep their bytes, so that a series paused by an
// older firmware comes back under a newer one. The clock fields are masked; every other
// byte is compared through a hash taken from the images this firmware wrote first.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BasicWeighBench.h"
#include "PublishCapture.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BasicWeighTest {
namespace {
using namespace BalanceBusiness;

uint64_t Hash(const uint8_t* bytes, size_t size) {
  uint64_t h = 1469598103934665603ULL;
  for (size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ULL;
  }
  return h;
}

// Bytes after a text's terminator are not part of what is stored.
void ClearTails(APP_AppIdentificationsData_ST& ids) {
  for (auto& e : ids.entries) {
    const size_t label = strnlen(e.label, sizeof e.label);
    std::memset(e.label + label, 0, sizeof e.label - label);
    const size_t value = strnlen(e.value, sizeof e.value);
    std::memset(e.value + value, 0, sizeof e.value - value);
  }
}

class SeriesImages : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    StartPublishing();
  }
  void TearDown() override {
    app.reset();
    AppBench::TearDown();
  }
  void Event(uint32_t event) { app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event)); }
  void Sample(double net, double tare = 0) {
    Feed(net, true, 5, tare);
    Event(32);
  }
  std::shared_ptr<APP_WeighingAppl_C> app;
};

TEST_F(SeriesImages, ScriptedSeriesKeepsItsStoredBytes) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 0, "Task", "Lot 7", true, false, false, 0);
  SetEntry(ids, 3, "Sample ID", "S1", true, true, false, 1);
  StoreIdentifications(ids);
  EditItem(61102, [](uint8_t* b) {
    PutAt(b, 112, uint32_t{1});  // immediate capture
    b[143] = 1;
    b[144] = 1;
    PutAt(b, 146, uint16_t{10});
    b[148] = 1;
    b[140] = 0;
  });
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  app = std::dynamic_pointer_cast<APP_WeighingAppl_C>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  Event(13);
  Sample(100);
  Sample(100.5, 20);
  Sample(130);  // outside the range: kept excluded
  ASSERT_EQ(app->GetState(), APP_ApplicationState_E_OutOfRange);
  Event(27);
  Sample(104);
  Event(5);  // the last one removed again
  Sample(96.25);
  Event(35);
  ASSERT_EQ(app->getApplicationResultCounter(), 4U);

  auto record = std::make_unique<BALTypes>();
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51400, record.get()), 1);
  std::memset(record->bytes + 3628, 0, 24);  // the series start stamps
  APP_AppIdentificationsData_ST next{};
  std::memcpy(&next, record->bytes + 4, sizeof next);
  ClearTails(next);
  std::memcpy(record->bytes + 4, &next, sizeof next);
  std::vector<uint64_t> hashes{Hash(record->bytes, 3940)};
  auto sample = std::make_unique<ADP_ApplicationSamples_ST>();
  for (uint16_t i = 0; i < 4; ++i) {
    std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->ReadNVUserData(51500, sample.get(), i, 1), 1);
    sample->clock = Utilities::SYS_Clock_ST{};
    ClearTails(sample->ids);
    const size_t designation = strnlen(sample->designation, sizeof sample->designation);
    std::memset(sample->designation + designation, 0, sizeof sample->designation - designation);
    hashes.push_back(Hash(reinterpret_cast<const uint8_t*>(sample.get()), sizeof *sample));
  }
  const std::vector<uint64_t> expected{
      0x77aa3550462c0ca4ULL, 0x2cf799e16f29b274ULL, 0x09dd23ea1031d267ULL, 0xdb3cd58f84b5b869ULL, 0x81ea1351ffa612a7ULL,
  };
  for (size_t i = 0; i < hashes.size(); ++i) {
    EXPECT_EQ(hashes[i], expected[i]) << (i == 0 ? "series record" : "sample ") << i << std::hex << ": 0x" << hashes[i];
  }
}

}  // namespace
}  // namespace BasicWeighTest
