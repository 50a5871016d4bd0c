// The weight record: conversion from the module's records, the module CRC, the seal.

#include <gtest/gtest.h>

#include <cstring>

#include "BindingsSupport.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace bindings_test {
namespace {

using Utilities::WP_WEIGHT_tWeight;

void Main(const std::array<unsigned char, 80>& bytes, unsigned char (&record)[78]) {
  std::memcpy(record, bytes.data(), 78);
}

std::array<unsigned char, 96> Image(const WP_WEIGHT_tWeight& weight) {
  std::array<unsigned char, 96> image;
  std::memcpy(image.data(), &weight, 96);
  return image;
}

template <typename T>
T At(const std::array<unsigned char, 96>& image, size_t offset) {
  T value;
  std::memcpy(&value, image.data() + offset, sizeof value);
  return value;
}

TEST(ModuleCrc, TheTestsOwnCrcHasTheCheckValueOfTheModulesCrc) {
  const char* text = "123456789";
  EXPECT_EQ(ModuleCrc32(reinterpret_cast<const unsigned char*>(text), 9), 0x340BC6D9u);
}

TEST(WeightRecord, TheMainRecordFillsTheImageAtItsOffsetsAndLeavesTheRestZero) {
  unsigned char record[78];
  Main(ModuleRecord{}.Bytes80(), record);
  const auto image = Image(Utilities::WP_WEIGHT_FromMainRecord(record));
  EXPECT_EQ(At<double>(image, 0), 1.5);
  EXPECT_EQ(At<double>(image, 8), 22.25);
  EXPECT_EQ(At<double>(image, 16), 100.125);
  EXPECT_EQ(At<std::uint16_t>(image, 24), 1);
  EXPECT_EQ(At<std::uint16_t>(image, 26), 2);
  EXPECT_EQ(At<double>(image, 32), 90.5);
  EXPECT_EQ(At<std::uint16_t>(image, 40), 3);
  EXPECT_EQ(At<std::uint16_t>(image, 42), 4);
  EXPECT_EQ(At<double>(image, 48), 9.625);
  EXPECT_EQ(At<std::uint16_t>(image, 56), 5);
  EXPECT_EQ(At<std::uint16_t>(image, 58), 6);
  EXPECT_EQ(At<std::uint32_t>(image, 60), 2u);
  EXPECT_EQ(At<double>(image, 64), 0.004);
  EXPECT_EQ(At<std::uint32_t>(image, 72), 1u);
  EXPECT_EQ(At<std::uint32_t>(image, 80), 5u);
  EXPECT_EQ(At<std::uint32_t>(image, 84), 6u);
  for (size_t zero : {28u, 44u, 76u, 88u, 92u}) EXPECT_EQ(At<std::uint32_t>(image, zero), 0u) << zero;
}

TEST(WeightRecord, TheImmediateRecordCarriesOnlyItsSevenFields) {
  unsigned char record[38] = {};
  const double gross = 12.5, net = 10.25, tare = 2.25, stability = 0.5;
  const std::uint32_t stable = 7;
  std::memcpy(record + 0, &gross, 8);
  std::memcpy(record + 8, &net, 8);
  std::memcpy(record + 16, &tare, 8);
  record[24] = 1;
  std::memcpy(record + 25, &stability, 8);
  std::memcpy(record + 33, &stable, 4);
  record[37] = 6;
  const WP_WEIGHT_tWeight weight = Utilities::WP_WEIGHT_FromImmediateRecord(record);
  WP_WEIGHT_tWeight expected{};
  expected.grossWeight = gross;
  expected.netWeight = net;
  expected.tareWeight = tare;
  expected.tareMode = 1;
  expected.stabilityValue = stability;
  expected.stable = stable;
  expected.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(6);
  EXPECT_EQ(weight, expected);
  EXPECT_FALSE(Utilities::WP_WEIGHT_VerifySeal(weight));
}

TEST(WeightRecord, TheModuleCrcIsCheckedOverTheRecordWithItsCrcFieldZero) {
  unsigned char record[78];
  Main(ModuleRecord{}.Bytes80(), record);
  EXPECT_TRUE(Utilities::WP_WEIGHT_CheckModuleCrc(record));
  record[74] ^= 0x01;
  EXPECT_FALSE(Utilities::WP_WEIGHT_CheckModuleCrc(record));
  Main(ModuleRecord{}.Bytes80(), record);
  record[20] ^= 0x80;  // a flipped bit in the gross weight
  EXPECT_FALSE(Utilities::WP_WEIGHT_CheckModuleCrc(record));
}

TEST(WeightRecord, ASealedRecordVerifiesAndAnyChangedByteBreaksTheSeal) {
  unsigned char record[78];
  Main(ModuleRecord{}.Bytes80(), record);
  WP_WEIGHT_tWeight weight = Utilities::WP_WEIGHT_FromMainRecord(record);
  Utilities::WP_WEIGHT_Seal(weight);
  ASSERT_NE(weight.checksum, 0u);
  WP_WEIGHT_tWeight unsealed = weight;
  unsealed.checksum = 0;
  const auto image = Image(unsealed);
  EXPECT_EQ(weight.checksum, ModuleCrc32(image.data(), 96));
  EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(weight));
  for (size_t offset = 0; offset < 96; ++offset) {
    if (offset >= 88 && offset < 92) continue;  // the seal itself
    WP_WEIGHT_tWeight changed = weight;
    reinterpret_cast<unsigned char*>(&changed)[offset] ^= 0x10;
    EXPECT_FALSE(Utilities::WP_WEIGHT_VerifySeal(changed)) << offset;
  }
}

TEST(WeightRecord, AnUnsealedRecordNeverVerifies) {
  EXPECT_FALSE(Utilities::WP_WEIGHT_VerifySeal(WP_WEIGHT_tWeight{}));
}

}  // namespace
}  // namespace bindings_test
