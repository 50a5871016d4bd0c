#include <gtest/gtest.h>

#include <string>

#include "common/UTL_WeightString.h"

// Unit indices 0 to 4 map to the scale codes 2, 3, 4, 1, 0; code 4 (index 2) is
// no decimal multiple. A higher code is the unit 1000 times larger.
TEST(UtlConvertWeightString, MovesTheDecimalPointThreePlacesPerStep) {
  struct Row {
    uint32_t from;
    const char* value;
    uint32_t to;
    const char* result;
  } rows[] = {
      {0, "1234", 1, "1.234"},
      {1, "1.234", 0, "1234"},
      {4, "5", 0, "0.000005"},
      {0, "1500.5", 1, "1.5005"},
      {0, "500", 1, "0.500"},
      {0, "5", 1, "0.005"},
      {0, "12.5", 1, "0.0125"},
      {1, "1.5", 0, "1500"},
      {1, "12", 0, "12000"},
      {1, "1.2345", 0, "1234.5"},
      {1, "0.5", 0, "500"},
      {1, "0.0005", 0, "0.5"},
      {3, "2", 4, "2000"},
      {0, "0.000005", 4, "5"},
      {0, "1", 3, "1000"},
      {3, "1000", 0, "1.000"},
      {1, "15.", 0, "15000"},
      {1, "0", 0, "0"},
      // Net and tare weights can be negative.
      {0, "-1500", 1, "-1.500"},
      {1, "-0.5", 0, "-500"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " " + row.value + " " + std::to_string(row.to));
    std::string result = "stale";
    EXPECT_EQ(UTL_ConvertWeightString(row.from, row.value, row.to, result), 1);
    EXPECT_EQ(result, row.result);
  }
}

TEST(UtlConvertWeightString, RefusesUnitsThatAreNoDecimalMultiple) {
  struct Row {
    uint32_t from;
    const char* value;
    uint32_t to;
  } rows[] = {{0, "1", 2}, {2, "1", 0}, {5, "1", 0}, {0, "1", 5}, {0, "", 1}, {0, "-", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " " + row.value + " " + std::to_string(row.to));
    std::string result = "stale";
    EXPECT_EQ(UTL_ConvertWeightString(row.from, row.value, row.to, result), 0);
    EXPECT_EQ(result, "stale");
  }
  // The same scale copies the value but reports 0.
  std::string result;
  EXPECT_EQ(UTL_ConvertWeightString(0, "12.5", 0, result), 0);
  EXPECT_EQ(result, "12.5");
}
