// The version rules of the software update pages: which stick names are listed, their
// order, the same-version and upgrade tests against build 1.2.1, the direction of a
// component's version.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/settingscreens/maintenance/SCR_SoftwareUpdateVersions.h"

namespace {

using HMI::SCR_VersionDirection_E;

// The tables below pass 1.2.1 as a literal, so a new build version fails here but leaves their
// expectations as they are.
TEST(SoftwareUpdateVersions, BuildVersionIsTheProgramsOwn) { EXPECT_EQ(HMI::SCR_BuildVersion(), "1.2.1"); }

TEST(SoftwareUpdateVersions, NamesAreListedComparedAndJudgedAgainstTheBuild) {
  struct Row {
    const char* name;
    bool listed;
    bool same;
    bool upgrade;
  };
  // Versions compare number by number, not as text: 1.2.10 is above 1.2.1 because 10 is greater
  // than 1. A name that is not listed must answer false to the other two questions as well, even
  // with 1.3.0 in it.
  const Row rows[] = {
      {"SN12345678_Zelvo_V1.2.1.raucb", true, true, false},
      {"SN12345678_Zelvo_V1.2.10.raucb", true, false, true},
      // Holds "1.2.1" followed by ".": a text search took it for the build version.
      {"SN12345678_Zelvo_V11.2.1.raucb", true, false, true},
      {"SN12345678_Zelvo_V1.1.9.raucb", true, false, false},
      {"SN12345678AB_Zelvo_V1.3.0.raucb", true, false, true},
      {"SN12345678_Zelvo_V1..3.raucb", true, false, false},  // 1.0.3
      {"SN12345678ab_Zelvo_V1.3.0.raucb", false, false, false},
      {"SN1234567_Zelvo_V1.3.0.raucb", false, false, false},
      {"SN12345678_Other_V1.3.0.raucb", false, false, false},
      {"SN12345678_Zelvo_V1.3.0.raucbx", false, false, false},
      {"xSN12345678_Zelvo_V1.3.0.raucb", false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The name goes through the list alone, so a non-empty result means that this very name was
    // kept.
    const auto listed = HMI::SCR_ListBundles({row.name});
    EXPECT_EQ(!listed.empty(), row.listed);
    EXPECT_EQ(HMI::SCR_IsSameVersionBundle(row.name, "1.2.1"), row.same);
    EXPECT_EQ(HMI::SCR_IsUpgradeBundle(row.name, "1.2.1"), row.upgrade);
  }
}

TEST(SoftwareUpdateVersions, HigherSerialFirstThenHigherVersion) {
  // The stick is deliberately out of order. Serial 20000000 comes first in spite of its lower
  // 1.0.0; within 10000000 follow 2.0.0, 1.10.0, 1.9.9 and 1..5, read as 1.0.5.
  const std::vector<std::string> stick = {
      "SN10000000_Zelvo_V2.0.0.raucb",  "SN20000000_Zelvo_V1.0.0.raucb", "SN10000000_Zelvo_V1.9.9.raucb", "notes.txt",
      "SN10000000_Zelvo_V1.10.0.raucb", "SN10000000_Zelvo_V1..5.raucb",
  };
  const std::vector<std::string> expected = {
      "SN20000000_Zelvo_V1.0.0.raucb", "SN10000000_Zelvo_V2.0.0.raucb", "SN10000000_Zelvo_V1.10.0.raucb",
      "SN10000000_Zelvo_V1.9.9.raucb", "SN10000000_Zelvo_V1..5.raucb",
  };
  // Comparing whole vectors checks the order and also that notes.txt is dropped.
  EXPECT_EQ(HMI::SCR_ListBundles(stick), expected);
}

TEST(SoftwareUpdateVersions, DirectionOfAComponent) {
  struct Row {
    const char* installed;
    const char* offered;
    SCR_VersionDirection_E direction;
  };
  const Row rows[] = {
      {"1.2.1", "1.2.2", SCR_VersionDirection_E::kUp},     {"1.2.1", "1.2.1", SCR_VersionDirection_E::kNone},
      {"2.0.0", "1.9.9", SCR_VersionDirection_E::kDown},   {"1.2.10", "1.2.9", SCR_VersionDirection_E::kDown},
      {"1..3", "1.0.4", SCR_VersionDirection_E::kUp},      {"---", "1.0.0", SCR_VersionDirection_E::kNone},
      {"1.0.0", "", SCR_VersionDirection_E::kNone},        {"1.0", "1.0.1", SCR_VersionDirection_E::kNone},
      {"1.0.0.1", "1.0.1", SCR_VersionDirection_E::kNone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.installed) + " -> " + row.offered);
    EXPECT_EQ(HMI::SCR_CompareVersions(row.installed, row.offered), row.direction);
  }
}

}  // namespace
