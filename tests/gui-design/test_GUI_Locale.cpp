// Under a German locale the application object takes the number rules of the
// environment; the start-up function gives the process the "C" rules back, so
// fixed-format number texts keep their decimal point. Runs with LANG=de_DE.UTF-8.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "system/SYS_Locale.h"

namespace {

std::string Printed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

TEST(NumberLocale, FixedFormatsKeepThePointUnderGerman) {
  ASSERT_STREQ(std::getenv("LANG"), "de_DE.UTF-8");
  // What the application object did to the process: the environment's categories.
  const std::string category = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(category.find("de_DE"), std::string::npos) << "the application object left LC_CTYPE at " << category;
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_EQ(Printed(1234.5), "1234.50");
  EXPECT_DOUBLE_EQ(std::strtod("0.25", nullptr), 0.25);
  EXPECT_DOUBLE_EQ(std::stod("12.75"), 12.75);
  std::ostringstream stream;
  stream << 2.5;
  EXPECT_EQ(stream.str(), "2.5");
}

TEST(NumberLocale, WithoutTheFixTheCommaWouldAppear) {
  // Shows that the test machine really has the German rules: the fix is what keeps
  // the point, not a missing locale.
  ASSERT_NE(std::setlocale(LC_NUMERIC, ""), nullptr) << "de_DE.UTF-8 is not generated: run scripts/install-deps";
  EXPECT_EQ(Printed(1234.5), "1234,50");
  EXPECT_DOUBLE_EQ(std::strtod("0.25", nullptr), 0.0);  // stops at the point
  Utilities::SYS_FixNumericLocale();
  EXPECT_EQ(Printed(1234.5), "1234.50");
  EXPECT_DOUBLE_EQ(std::strtod("0.25", nullptr), 0.25);
}

}  // namespace
