#include <gtest/gtest.h>

#include <vector>

#include "weighing/WP_DataParameterMngr_C.h"

using PlatformCore::WP_DataParameterMngr_C;

namespace {

struct Sent {
  uint16_t ident;
  uint32_t width;
  int i0, i1;
  std::vector<uint8_t> buffer;
};

class Recorder : public PlatformCore::WP_ParamSender_I {
 public:
  std::vector<Sent> sent;
  int starts = 0;
  void SetSimpleWeighingParamEx(uint16_t ident, const uint8_t* b, uint32_t width) override {
    sent.push_back({ident, width, -1, -1, {b, b + 100}});
  }
  void SetOneDArrayWeighingParamEx(uint16_t ident, const uint8_t* b, uint32_t width, uint16_t index) override {
    sent.push_back({ident, width, index, -1, {b, b + 100}});
  }
  void SetTwoDArrayWeighingParamEx(uint16_t ident, const uint8_t* b, uint32_t width, uint16_t i0,
                                   uint16_t i1) override {
    sent.push_back({ident, width, i0, i1, {b, b + 100}});
  }
  void StartSynchronizeWeighingParams() override { ++starts; }
};

class Params : public ::testing::Test {
 protected:
  Recorder recorder;
  void SetUp() override {
    WP_DataParameterMngr_C::Instance();
    WP_DataParameterMngr_C::ResetToDefaults();
    WP_DataParameterMngr_C::SetSender(&recorder);
  }
  void TearDown() override { WP_DataParameterMngr_C::SetSender(nullptr); }
};

TEST_F(Params, DefaultsAndPlaces) {
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(41067), 40);
  void* place = nullptr;
  uint32_t size = 0;
  EXPECT_TRUE(WP_DataParameterMngr_C::GetSimpleParamInfo(339, &place, size));
  EXPECT_EQ(size, 16u);
  EXPECT_FALSE(WP_DataParameterMngr_C::GetSimpleParamInfo(338, &place, size));
  EXPECT_TRUE(WP_DataParameterMngr_C::GetSimpleParamInfo(41022, &place, size));
  EXPECT_EQ(size, 40u);
  void* last = nullptr;
  EXPECT_TRUE(WP_DataParameterMngr_C::Get2DArrayParamInfo(11006, 4, 3, &last, size));
  EXPECT_EQ(size, 2u);
  EXPECT_FALSE(WP_DataParameterMngr_C::Get2DArrayParamInfo(11006, 5, 0, &place, size));
  EXPECT_FALSE(WP_DataParameterMngr_C::Get1DArrayParamInfo(41021, 4, &place, size));
}

TEST_F(Params, WrongSizeKeepsOldValueAndMarksInvalid) {
  WP_DataParameterMngr_C::SetParameterValid(41067, true);
  uint32_t value = 7;
  EXPECT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(41067, &value, 4), 2);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(41067), 40);
  EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(41067));

  WP_DataParameterMngr_C::SetParameterValid(338, true);
  EXPECT_EQ(WP_DataParameterMngr_C::Synchronize1DArrayParameter(338, &value, 4, 0), 2);
  EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(338));

  EXPECT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(41067, &value, 2), 0);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(41067), 7);
  EXPECT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(12345, &value), 1);
  EXPECT_TRUE(recorder.sent.empty()) << "the module's own values are not sent back";
}

TEST_F(Params, ValidityMap) {
  EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(950));
  WP_DataParameterMngr_C::SetParameterValid(950, true);
  EXPECT_TRUE(WP_DataParameterMngr_C::IsParameterValid(950));
  WP_DataParameterMngr_C::SetParameterValid(12345, true);
  EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(12345));
}

TEST_F(Params, StoresWriteAndSend) {
  uint8_t unit = 3;
  EXPECT_EQ(WP_DataParameterMngr_C::Instance()->Store1DArrayParameter(41021, &unit, 2), 0);
  ASSERT_EQ(recorder.sent.size(), 1u);
  EXPECT_EQ(recorder.sent[0].ident, 41021);
  EXPECT_EQ(recorder.sent[0].width, 1u);
  EXPECT_EQ(recorder.sent[0].i0, 2);
  EXPECT_EQ(recorder.sent[0].buffer[0], 3);
  EXPECT_EQ(recorder.sent[0].buffer[1], 0);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint8_t>(41021, 2), 3);
  EXPECT_EQ(WP_DataParameterMngr_C::Instance()->Store1DArrayParameter(41021, &unit, 4), 1);
  EXPECT_EQ(WP_DataParameterMngr_C::Instance()->StoreSimpleParameter(12345, &unit), 1);
  uint16_t v = 9;
  EXPECT_EQ(WP_DataParameterMngr_C::Instance()->Store2DArrayParameter(11006, &v, 4, 3), 0);
  EXPECT_EQ(recorder.sent.size(), 2u);
  WP_DataParameterMngr_C::Instance()->Init();
  EXPECT_EQ(recorder.starts, 1);
}

}  // namespace
