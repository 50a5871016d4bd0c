#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "weighing/WP_DataParameterMngr_C.h"

using PlatformCore::WP_DataParameterMngr_C;

namespace {

class Params : public ::testing::Test {
 protected:
  void SetUp() override {
    WP_DataParameterMngr_C::Instance();
    WP_DataParameterMngr_C::ResetToDefaults();
  }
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

// Every parameter the module sends has its own place, the last ones of the block too.
TEST_F(Params, EveryParameterOfTheBlockHasAPlaceOfItsOwn) {
  struct Row {
    uint16_t ident;
    int count;  // 0: simple
    uint32_t width;
  } rows[] = {{315, 0, 8},   {921, 0, 4},    {922, 3, 4},    {949, 10, 32}, {11004, 5, 40},
              {11007, 0, 4}, {12107, 0, 12}, {41017, 3, 4},  {41110, 0, 1}, {40035, 0, 16},
              {11031, 0, 4}, {308, 0, 8},    {50499, 0, 21}, {50498, 0, 8}, {50502, 0, 1}};
  std::vector<std::pair<uint8_t*, uint32_t>> places;
  for (const auto& row : rows) {
    void* place = nullptr;
    uint32_t size = 0;
    const int count = row.count == 0 ? 1 : row.count;
    for (int i = 0; i < count; ++i) {
      const bool found = row.count == 0 ? WP_DataParameterMngr_C::GetSimpleParamInfo(row.ident, &place, size)
                                        : WP_DataParameterMngr_C::Get1DArrayParamInfo(
                                              row.ident, static_cast<uint16_t>(i), &place, size);
      ASSERT_TRUE(found) << row.ident << "[" << i << "]";
      EXPECT_EQ(size, row.width) << row.ident;
      places.emplace_back(static_cast<uint8_t*>(place), size);
    }
    if (row.count != 0) {
      EXPECT_FALSE(WP_DataParameterMngr_C::Get1DArrayParamInfo(row.ident, row.count, &place, size));
    }
  }
  std::sort(places.begin(), places.end());
  for (size_t i = 1; i < places.size(); ++i) {
    EXPECT_LE(places[i - 1].first + places[i - 1].second, places[i].first) << "two parameters share bytes";
  }
  const uint8_t* block = WP_DataParameterMngr_C::GetWPData().bytes;
  EXPECT_LE(places.back().first + places.back().second, block + sizeof WP_DataParameterMngr_C::GetWPData().bytes);
  const uint8_t value[21] = {7, 6, 5};
  EXPECT_EQ(WP_DataParameterMngr_C::SynchronizeSimpleParameter(50499, value, 21), 0);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint8_t>(50499, 0xFFFF, 1), 6);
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
}

TEST_F(Params, ValidityMap) {
  EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(950));
  WP_DataParameterMngr_C::SetParameterValid(950, true);
  EXPECT_TRUE(WP_DataParameterMngr_C::IsParameterValid(950));
  WP_DataParameterMngr_C::SetParameterValid(12345, true);
  EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(12345));
}

// The module's notices come through the bindings' target: 100 value bytes each.
// The callback server hands every value on and then the module's validity flag: a value
// refused for its size must stay invalid however the module flags it, until one fits.
TEST_F(Params, SizeRefusalWinsOverTheModulesFlagUntilAFittingValueArrives) {
  PlatformCore::RPC_DataParameterTarget_I& target = WP_DataParameterMngr_C::Instance()->GetRPCTarget();
  uint8_t value[100] = {};
  value[0] = 7;
  struct Row {
    const char* name;
    uint16_t ident;
    unsigned char width;
    std::function<void(unsigned char)> sync;
  };
  const Row rows[] = {
      {"simple 41067", 41067, 2,
       [&](unsigned char length) { target.SynchronizeSimpleParameter(41067, value, length); }},
      {"array 338", 338, 8, [&](unsigned char length) { target.Synchronize1DArrayParameter(338, value, length, 0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.sync(4);
    target.SetParameterValid(row.ident, true);
    EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(row.ident));
    target.SetParameterValid(row.ident, true);
    EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(row.ident)) << "a second flag changes nothing";
    row.sync(row.width);
    target.SetParameterValid(row.ident, true);
    EXPECT_TRUE(WP_DataParameterMngr_C::IsParameterValid(row.ident));
    target.SetParameterValid(row.ident, false);
    EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(row.ident));
  }
}

TEST_F(Params, NoticesThroughTheLinkTargetReachTheBlockAndTheFlags) {
  PlatformCore::RPC_DataParameterTarget_I& target = WP_DataParameterMngr_C::Instance()->GetRPCTarget();
  uint8_t value[100] = {};
  value[0] = 0x34;
  value[1] = 0x12;
  value[2] = 0x99;  // beyond every width used here

  target.SynchronizeSimpleParameter(41067, value);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(41067), 0x1234);
  value[0] = 0x35;
  target.SynchronizeSimpleParameter(41067, value, 4);  // wrong width: refused
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(41067), 0x1234);
  target.SynchronizeSimpleParameter(41067, value, 2);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(41067), 0x1235);

  target.Synchronize1DArrayParameter(340, value, 1);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(340, 1), 0x1235);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(340, 0), 0);
  value[0] = 0x36;
  target.Synchronize1DArrayParameter(340, value, 2, 0);
  EXPECT_EQ(WP_DataParameterMngr_C::Read<uint16_t>(340, 0), 0x1236);

  void* place = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(WP_DataParameterMngr_C::Get2DArrayParamInfo(11006, 4, 3, &place, size));
  target.Synchronize2DArrayParameter(11006, value, 4, 3);
  EXPECT_EQ(std::memcmp(place, value, 2), 0);
  value[0] = 0x37;
  target.Synchronize2DArrayParameter(11006, value, 1, 4, 3);  // wrong width: refused
  EXPECT_EQ(static_cast<uint8_t*>(place)[0], 0x36);
  target.Synchronize2DArrayParameter(11006, value, 2, 4, 3);
  EXPECT_EQ(static_cast<uint8_t*>(place)[0], 0x37);

  target.SetParameterValid(340, true);
  EXPECT_TRUE(WP_DataParameterMngr_C::IsParameterValid(340));
  target.SetParameterValid(340, false);
  EXPECT_FALSE(WP_DataParameterMngr_C::IsParameterValid(340));
}

}  // namespace
