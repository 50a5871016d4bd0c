// The application-settings group: the nine applications in the file, what an import
// makes of a file that says otherwise, the sub-structures they share, and the
// applications a paused series or a failed check keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ApplicationSettingsFixture.h"
#include "balance/importexport/EXP_ImportExportApplicationSettings.h"
#include "balance/importexport/EXP_ImportStage.h"

namespace BusinessTest {
namespace {

// The export is compared byte for byte with the stored file, so order, indentation and number
// format all count. User management is switched on first because the header's User element is
// written only then, and the golden file must cover it.
TEST_F(ApplicationSettingsGroup, GoldenFileOfTheApplicationSettingsGroup) {
  Seed();
  SetUserManagement(true);
  const std::string path = ExportGroup();
  const std::string golden = TestSupport::readWholeFile(std::string(SETTINGS_GOLDEN_DIR) + "/application_settings.vke");
  // Without this check an unreadable or empty golden file could match an export that is empty as
  // well.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(TestSupport::readWholeFile(path), golden);
  std::vector<std::string> names;
  // The application elements must stand in the file in the order of kAllApplications; a reordered
  // table or a reordered export fails here with readable names rather than as a byte difference.
  for (const ApplicationItems& a : kAllApplications) names.emplace_back(a.element);
  EXPECT_EQ(Names(path, ""), names);
}

// Export, every byte of the store changed, import: the items of the nine applications
// hold the source's values in every field the file carries and the changed ones in the
// others; the piece counting of a default store, without a piece weight, fails its check
// and keeps every byte.
TEST_F(ApplicationSettingsGroup, ARoundTripGivesBackEveryFieldTheFileCarries) {
  // The approved and userManagement switches decide which fields the file carries, so they go into
  // Expected as well: an approved balance leaves out the automatic zero, and without user
  // management the header user is missing.
  struct Row {
    const char* what;
    bool seeded;
    bool approved;
    bool userManagement;
  };
  // The default store has to come first. Only the seeded rows set the store up again, so in a
  // later position this row would run on what the previous one had imported.
  const Row rows[] = {
      {"default store", false, false, false},
      {"seeded", true, false, true},
      {"seeded, approved", true, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetApproved(row.approved);
    SetUserManagement(row.userManagement);
    if (row.seeded) Seed();
    // Three states are needed: the source as exported, the store after scrambling, and the
    // expected mix of both. A field the file does not carry must come out scrambled, which shows
    // that the import did not touch it.
    const Items source = All();
    const std::string path = ExportGroup();
    const Items scrambled = Scramble();
    const std::string log = Captured([&] { Import(path); });
    const Items expected = Expected(source, scrambled, row.approved, row.userManagement);
    const Items imported = All();
    for (uint16_t id : AllIds())
      EXPECT_EQ(imported.at(id), expected.at(id)) << id << DifferentBytes(imported.at(id), expected.at(id));
    // Two applications share this message and each logs its own passed check, hence two lines.
    // Piece counting has a message of its own, checked next, whose result depends on whether a
    // piece weight was seeded.
    EXPECT_EQ(Count(log, std::string(kInRangeBasic) + " 1"), 2u) << log;
    EXPECT_EQ(Count(log, std::string(kInRangeCounting) + (row.seeded ? " 1" : " 0")), 1u) << log;
    EXPECT_EQ(Count(log, "refused"), 0u) << log;
  }
}

// Each application stages its items in its own order; one with a target all four or
// none, the others the identification format first.
TEST_F(ApplicationSettingsGroup, EachApplicationStagesItsItemsInItsOrder) {
  Seed();
  const std::string path = ExportGroup();
  // A target of -221 fails the range check of check weighing, so none of its four items may be
  // staged. That is why the list below has eight groups for nine applications.
  EditFile(path, [](pugi::xml_node g) { Set(g, "CheckWeighing/MainConfiguration/TargetTolerances/Target", "-221"); });
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  ASSERT_TRUE(doc.loadFile(path, true));
  ASSERT_TRUE(doc.GetRootNode(root));
  BalanceBusiness::EXP_ImportStage_C stage;
  // The result is 0 although check weighing failed its check: a refused application does not make
  // the group fail. Only a root without the group gives 1, as the last lines of the test show.
  EXPECT_EQ(BalanceBusiness::EXP_ImportExportApplicationSettings_C::importSettings(root, stage), 0);
  // The order within a group matters, not just its content. Basic weighing and piece counting
  // stage settings, reports, identifications and preset tare only after their check; density and
  // formulation have three items because they have no preset tare.
  EXPECT_EQ(stage.GetStagedItems(), (std::vector<uint16_t>{61300, 61600, 61102, 61200,     // basic weighing
                                                           61302, 61202, 61603, 61104,     // piece counting
                                                           61303, 61109, 61608,            // density
                                                           61304, 61108, 61607,            // formulation
                                                           61305, 61204, 61107, 61606,     // dynamic weighing
                                                           61306, 61205, 61111, 61609,     // back weighing
                                                           61307, 61206, 61103, 61602,     // totaling
                                                           61308, 61207, 61112, 61610}));  // differential weighing
  // The document gets a new, bare root element, so the group cannot be found under it.
  Utilities::UTL_XmlNode_C none;
  ASSERT_TRUE(doc.setRootNode("Export", "1.0", none));
  EXPECT_EQ(BalanceBusiness::EXP_ImportExportApplicationSettings_C::importSettings(none, stage), 1);
}

// Export, import, export: the same group, and the same under a locale with a decimal
// comma.
TEST_F(ApplicationSettingsGroup, ExportImportExportGivesTheSameGroupInAnyLocale) {
  Seed();
  const std::string path = ExportGroup();
  const std::string english = TestSupport::readWholeFile(path);
  const Items before = All();
  Import(path);
  // The store still holds the seeded values here, so the import has to write back exactly what the
  // export read; a value that loses digits on its way through the text shows up as a changed item.
  EXPECT_EQ(All(), before);
  EXPECT_EQ(TestSupport::readWholeFile(ExportGroup()), english);

  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is not generated";
  // This proves that the C library really formats with a comma now. If it did not, the comparisons
  // below would pass without testing anything.
  char decimal[8];
  std::snprintf(decimal, sizeof decimal, "%.1f", 0.5);
  ASSERT_STREQ(decimal, "0,5") << "the locale takes its decimal comma";
  // This file was written with decimal points before the switch. A reader that followed the locale
  // would stop at the point and take "0.5" as 0, and the store would differ from before.
  Import(path);
  EXPECT_EQ(All(), before);
  // The opposite direction: a writer that followed the locale would put "0,5" into the file, and
  // the text would no longer equal the one exported earlier.
  const std::string german = ExportGroup();
  EXPECT_EQ(TestSupport::readWholeFile(german), english);
}

// The interval is taken only when the file itself names capture mode 4. The mode already stored
// does not count, which the row with the interval alone shows: 4 is stored, yet the interval stays
// at 10.
TEST_F(ApplicationSettingsGroup, BasicWeighingIntervalTargetAndRounding) {
  struct Row {
    const char* what;
    Edit edit;
    uint32_t mode;
    uint16_t interval;
  };
  // Stored before each: the seeded mode and an interval of 10.
  const Row rows[] = {
      {"mode 4 with 10 stores both",
       [](pugi::xml_node g) {
         Set(g, "Weighing/WeighingConfiguration/WeightCaptureMode", "4");
         Set(g, "Weighing/WeighingConfiguration/IntervalSeconds", "25");
       },
       4, 25},
      {"mode 2 ignores it",
       [](pugi::xml_node g) {
         Set(g, "Weighing/WeighingConfiguration/WeightCaptureMode", "2");
         Set(g, "Weighing/WeighingConfiguration/IntervalSeconds", "25");
       },
       2, 10},
      {"the interval alone keeps it",
       [](pugi::xml_node g) {
         Remove(g, "Weighing/WeighingConfiguration/WeightCaptureMode");
         Set(g, "Weighing/WeighingConfiguration/IntervalSeconds", "25");
       },
       4, 10},
      {"the low 16 bits", [](pugi::xml_node g) { Set(g, "Weighing/WeighingConfiguration/IntervalSeconds", "65561"); },
       4, 25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Seeding again per row brings back mode 4 and interval 10; without it the 25 stored by the
    // first row would hide whether a later row had ignored its interval.
    Seed();
    (void)RoundTrip(row.edit);
    const auto settings = Get<APP_BasicWeighingData_ST>(kBasic.settings);
    EXPECT_EQ(settings.general.captureMode, row.mode);
    EXPECT_EQ(settings.publishInterval, row.interval);
  }

  // Only the continuous mode writes its interval.
  for (uint32_t mode = 0; mode <= 4; ++mode) {
    Change<APP_BasicWeighingData_ST>(kBasic.settings, [&](auto& s) { s.general.captureMode = mode; });
    EXPECT_EQ(Has(ExportGroup(), "Weighing/WeighingConfiguration/IntervalSeconds"), mode == 4) << mode;
  }

  // A target above the range: none of the four items changes.
  Seed();
  // The edits that follow touch each of the four items once: the target lies in the settings, the
  // label in the identifications, the title in the reports, and the preset tare has its own item.
  // Only the target is out of range, but the application is taken as a whole or not at all.
  Items before = All();
  std::string log = RoundTrip([](pugi::xml_node g) {
    Set(g, "Weighing/MainConfiguration/TargetTolerances/Target", "220.01");
    Set(g, "Weighing/IDFormat/TaskID1/Label", "Changed");
    Set(g, "Weighing/ReportsConfiguration/HeaderAndFooter/Header/Title", "Changed");
    Set(g, "Weighing/Automation/PresetTare", "7");
    // A valid change in another application shows that the refusal ends with basic weighing and
    // does not stop the import.
    Set(g, "PieceCounting/ReportsConfiguration/HeaderAndFooter/Header/Title", "Counted");
  });
  EXPECT_NE(log.find(std::string(kInRangeBasic) + " 0"), std::string::npos) << log;
  for (uint16_t id : {kBasic.settings, kBasic.reports, kBasic.identifications, kBasic.presetTare})
    EXPECT_EQ(Item(id), before.at(id)) << id;
  EXPECT_EQ(Title(kCounting.reports), "Counted") << "the applications after it are read";

  // A file with more decimal places than the balance: rounded to 2.
  Seed();
  const std::string path = ExportGroup();
  // The file now claims 4 decimal places while the balance has 2, so its values are finer than the
  // balance can show: 100.12345 must arrive as 100.12 and 1.23456 as 1.23.
  Rewrite(path,
          [](std::string& t) { Replace(t, "<DecimalPlaces>2</DecimalPlaces>", "<DecimalPlaces>4</DecimalPlaces>"); });
  EditFile(path, [](pugi::xml_node g) {
    Set(g, "Weighing/MainConfiguration/TargetTolerances/Target", "100.12345");
    Set(g, "Weighing/MainConfiguration/TargetTolerances/SymmetryTolerance", "1.23456");
  });
  Import(path);
  auto settings = Get<APP_BasicWeighingData_ST>(kBasic.settings);
  EXPECT_DOUBLE_EQ(settings.targetTolerance.targetWeight, 100.12);
  EXPECT_DOUBLE_EQ(settings.targetTolerance.tolerance, 1.23);

  // An empty target keeps target, switch and empty flag, whatever its attributes say.
  Seed();
  (void)RoundTrip([](pugi::xml_node g) {
    Set(g, "Weighing/MainConfiguration/TargetTolerances/Target", "");
    Attribute(g, "Weighing/MainConfiguration/TargetTolerances/Target", 0, "0");
    Attribute(g, "Weighing/MainConfiguration/TargetTolerances/Target", 1, "1");
  });
  // These are the seeded values: 100, switched on, not marked empty. An empty text therefore does
  // not mean a target of 0.
  settings = Get<APP_BasicWeighingData_ST>(kBasic.settings);
  EXPECT_DOUBLE_EQ(settings.targetTolerance.targetWeight, 100);
  EXPECT_TRUE(settings.targetTolerance.targetWeightOn);
  EXPECT_EQ(settings.targetTolerance.targetCompanion, 0);
}

// The missing layout has to be noticed before the range check, since the application must not even
// log a check result. Afterwards none of its four items may differ from the seeded ones.
TEST_F(ApplicationSettingsGroup, WithoutItsReportLayoutAnApplicationWithATargetChangesNothingAndSaysNothing) {
  for (const ApplicationItems& a : kTargetApplications) {
    SCOPED_TRACE(a.element);
    Seed();
    const Items before = All();
    const std::string log = RoundTrip([&](pugi::xml_node g) {
      // The edit goes to each application with a target. Where the layout is missing it must be
      // dropped, and in the others it must arrive.
      for (const ApplicationItems& each : kTargetApplications) {
        Set(g, std::string(each.element) + "/WeighingConfiguration/WeighingProfile", "2");
      }
      Remove(g, std::string(a.element) + "/ReportsConfiguration");
    });
    for (uint16_t id : {a.settings, a.reports, a.identifications, a.presetTare})
      EXPECT_EQ(Item(id), before.at(id)) << id;
    // Each application with a target logs one check result; the one that lost its layout logs
    // none, which leaves two.
    EXPECT_EQ(Count(log, "inRange"), 2u) << log;
    for (const ApplicationItems& other : kTargetApplications)
      if (other.settings != a.settings)
        EXPECT_EQ(Get<BalanceBusiness::APP_GeneralSetting_ST>(other.settings).weighingProfileIndex, 2) << other.element;
  }
}

TEST_F(ApplicationSettingsGroup, PieceCountingReferenceAndTarget) {
  // With stored set to false the check must fail, and the item is compared as a whole. The target,
  // pieces and piece weight of such a row are then not looked at.
  struct Row {
    const char* what;
    Edit edit;
    bool stored;
    double target;
    uint16_t pieces;
    std::string pieceWeight;
  };
  // The text is longer than its field, which keeps the first 15 characters: "0.5" followed by
  // twelve zeros. That is still 0.5 as a number, so the range check passes.
  const std::string weight20 = "0.500000000000000001";
  ASSERT_EQ(weight20.size(), 20u);
  // At the seeded piece weight of 0.5, the refused 441 pieces come to 220.5 and the refused 500
  // reference pieces to 250, while the accepted 150 come to 75. The target is read as a whole
  // number after leading blanks, so " 12.9" gives 12; "many" has no digits, keeps the stored 150
  // and still passes.
  const Row rows[] = {
      {"150.000 is 150 pieces",
       [](pugi::xml_node g) { Set(g, "PieceCounting/MainConfiguration/TargetTolerances/Target", "150.000"); }, true,
       150, 10, "0.5"},
      {"12.9 is 12",
       [](pugi::xml_node g) { Set(g, "PieceCounting/MainConfiguration/TargetTolerances/Target", " 12.9"); }, true, 12,
       10, "0.5"},
      {"10 times 0.5 g",
       [](pugi::xml_node g) {
         Set(g, "PieceCounting/MainConfiguration/Reference/ReferencePCS", "10");
         Set(g, "PieceCounting/MainConfiguration/Reference/ReferenceAverageWeight", "0.5");
         Set(g, "PieceCounting/MainConfiguration/Reference/ReferenceUnit", "g");
       },
       true, 150, 10, "0.5"},
      {"20 characters keep 15",
       [&](pugi::xml_node g) { Set(g, "PieceCounting/MainConfiguration/Reference/ReferenceAverageWeight", weight20); },
       true, 150, 10, weight20.substr(0, 15)},
      {"a reference beyond the range",
       [](pugi::xml_node g) { Set(g, "PieceCounting/MainConfiguration/Reference/ReferencePCS", "500"); }, false, 150,
       10, "0.5"},
      {"a target above the largest count",
       [](pugi::xml_node g) { Set(g, "PieceCounting/MainConfiguration/TargetTolerances/Target", "441"); }, false, 150,
       10, "0.5"},
      {"no integer in the target keeps it",
       [](pugi::xml_node g) { Set(g, "PieceCounting/MainConfiguration/TargetTolerances/Target", "many"); }, true, 150,
       10, "0.5"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    const Items before = All();
    const std::string log = RoundTrip(row.edit);
    const auto settings = Get<APP_PieceCountingData_ST>(kCounting.settings);
    EXPECT_NE(log.find(std::string(kInRangeCounting) + (row.stored ? " 1" : " 0")), std::string::npos) << log;
    // A failed check must leave the settings item identical in its bytes, which is stricter than
    // comparing single fields and makes the expectations below needless for this row.
    if (!row.stored) {
      EXPECT_EQ(Item(kCounting.settings), before.at(kCounting.settings));
      continue;
    }
    EXPECT_DOUBLE_EQ(settings.targetTolerance.targetWeight, row.target);
    EXPECT_EQ(settings.reference.pieces, row.pieces);
    EXPECT_EQ(TextOf(settings.reference.pieceWeight), row.pieceWeight);
  }

  // Tolerances unrounded, whatever the decimal places of the file.
  Seed();
  const std::string path = ExportGroup();
  Rewrite(path,
          [](std::string& t) { Replace(t, "<DecimalPlaces>2</DecimalPlaces>", "<DecimalPlaces>4</DecimalPlaces>"); });
  // The same 1.23456 that basic weighing rounds to 1.23 has to arrive with all its digits here.
  EditFile(path, [](pugi::xml_node g) {
    Set(g, "PieceCounting/MainConfiguration/TargetTolerances/SymmetryTolerance", "1.23456");
  });
  Import(path);
  EXPECT_DOUBLE_EQ(Get<APP_PieceCountingData_ST>(kCounting.settings).targetTolerance.tolerance, 1.23456);
}

// The unit is looked up while the reference is being written, so the export of piece counting
// stops at that point: the element stays in the file with what was written before, and nothing
// after it follows.
TEST_F(ApplicationSettingsGroup, APieceCountingReferenceUnitBeyondTheTableEndsTheExport) {
  Seed();
  Change<APP_PieceCountingData_ST>(kCounting.settings, [](auto& s) { s.reference.unit = 40; });
  std::string path;
  const std::string log = Captured([&] { path = ExportGroup(); });
  EXPECT_NE(log.find("FAIL EXP_ImportExportApplicationSettings:"), std::string::npos) << log;
  EXPECT_NE(log.find("unit is invalid, fun: createPieceCountingApplicationStructure, unit: 40"), std::string::npos)
      << log;
  EXPECT_EQ(Names(path, "PieceCounting"), (std::vector<std::string>{"MainConfiguration"}));
  EXPECT_EQ(Names(path, "PieceCounting/MainConfiguration/Reference"),
            (std::vector<std::string>{"Reference", "ReferencePCS", "ReferenceAverageWeight"}));
  // The unfinished element counts too: eight complete applications and the broken-off piece
  // counting make nine.
  EXPECT_EQ(Names(path, "").size(), 9u) << "the others are written";

  // The store is valid again, but the file still holds the unfinished element. It has no report
  // layout, so piece counting is left as it was and logs no check result.
  Seed();
  const Items before = All();
  const std::string imported = Captured([&] { Import(path); });
  for (uint16_t id : {kCounting.settings, kCounting.reports, kCounting.identifications, kCounting.presetTare})
    EXPECT_EQ(Item(id), before.at(id)) << id;
  EXPECT_EQ(imported.find(kInRangeCounting), std::string::npos) << imported;
}

TEST_F(ApplicationSettingsGroup, CheckWeighingThreshold) {
  Seed();  // -5, switch on, empty flag off
  std::string path = ExportGroup();
  EXPECT_EQ(Text(path, "CheckWeighing/MainConfiguration/CheckThreshold"), "-5");
  // The order matters because the import reads these attributes by position. Here the empty flag
  // comes first and the switch second, the other way round than at the automatic zero.
  EXPECT_EQ(Attributes(path, "CheckWeighing/MainConfiguration/CheckThreshold"),
            (std::vector<std::string>{"IsEmpty=0", "IsEnabled=1"}));
  EXPECT_FALSE(Has(path, "CheckWeighing/WeighingConfiguration/IntervalSeconds"));
  // The three fields are set to something other than the file holds, so that the values found
  // after the import can only come from the file.
  Change<APP_CheckWeighingData_ST>(kCheck.settings, [](auto& s) {
    s.threshold = 0;
    s.thresholdOn = 0;
    s.thresholdEmpty = 1;
  });
  Import(path);
  auto settings = Get<APP_CheckWeighingData_ST>(kCheck.settings);
  EXPECT_EQ(settings.threshold, -5);
  EXPECT_EQ(settings.thresholdOn, 1);
  EXPECT_EQ(settings.thresholdEmpty, 0);

  // By position, not by name; and never checked against anything.
  (void)RoundTrip([](pugi::xml_node g) {
    pugi::xml_node threshold = Node(g, "CheckWeighing/MainConfiguration/CheckThreshold");
    // The attributes are put back in swapped order. The first one, IsEnabled=1, is therefore taken
    // as the empty flag, and the second, IsEmpty=0, as the switch: thresholdEmpty becomes 1 and
    // thresholdOn 0.
    threshold.remove_attributes();
    threshold.append_attribute("IsEnabled") = "1";
    threshold.append_attribute("IsEmpty") = "0";
    (void)threshold.text().set("987654321");
    Add(g, "CheckWeighing/WeighingConfiguration", "IntervalSeconds", "30");
  });
  settings = Get<APP_CheckWeighingData_ST>(kCheck.settings);
  EXPECT_EQ(settings.thresholdEmpty, 1);
  EXPECT_EQ(settings.thresholdOn, 0);
  EXPECT_EQ(settings.threshold, 987654321);

  // A text that is no integer keeps the threshold and says so without the text.
  const std::string log = RoundTrip(
      [](pugi::xml_node g) { Set(g, "CheckWeighing/MainConfiguration/CheckThreshold", "12 and a \"half\""); });
  // The store was not seeded again, so the value from the step before must still be there. The
  // leading 12 is not taken: the threshold needs a text that is an integer as a whole, unlike the
  // piece counting target.
  EXPECT_EQ(Get<APP_CheckWeighingData_ST>(kCheck.settings).threshold, 987654321);
  EXPECT_NE(log.find("ApplicationSettings: CheckThreshold refused, the stored value is kept"), std::string::npos)
      << log;
  // Text from the file must not reach the log, where its quotes and length would be beyond
  // control.
  EXPECT_EQ(log.find("half"), std::string::npos) << log;
}

TEST_F(ApplicationSettingsGroup, AcceptanceRangeAndIntegersThatAreNone) {
  Seed();
  std::string log = RoundTrip([](pugi::xml_node g) {
    // The field has 16 bits, so 70000 - 65536 = 4464 is stored; the value is neither limited nor
    // refused.
    Set(g, "Weighing/WeighingConfiguration/SeriesStatistics/AcceptanceRange", "70000");
    Attribute(g, "Weighing/WeighingConfiguration/SeriesStatistics/AcceptanceRange", 0, "1");
    Set(g, "CheckWeighing/WeighingConfiguration/WeighingProfile", "two");
    // Text and attribute are handled separately: the empty text keeps the stored 25, while the
    // attribute still switches the range off.
    Set(g, "CheckWeighing/WeighingConfiguration/SeriesStatistics/AcceptanceRange", "");
    Attribute(g, "CheckWeighing/WeighingConfiguration/SeriesStatistics/AcceptanceRange", 0, "0");
    // Stored as they come: their users bound them.
    Set(g, "PieceCounting/WeighingConfiguration/WeighingProfile", "7");
    Set(g, "PieceCounting/WeighingConfiguration/WeightCaptureMode", "99");
  });
  const auto basic = Get<APP_BasicWeighingData_ST>(kBasic.settings).general;
  EXPECT_EQ(basic.statisticsRangeOn, 1);
  EXPECT_EQ(basic.statisticsAcceptanceRange, 4464);
  const auto check = Get<APP_CheckWeighingData_ST>(kCheck.settings).general;
  EXPECT_EQ(check.weighingProfileIndex, 2);
  EXPECT_EQ(check.statisticsRangeOn, 0);
  EXPECT_EQ(check.statisticsAcceptanceRange, 25);
  const auto counting = Get<APP_PieceCountingData_ST>(kCounting.settings).general;
  EXPECT_EQ(counting.weighingProfileIndex, 7);
  EXPECT_EQ(counting.captureMode, 99u);
  // Only the profile "two" is reported. An empty text keeps the stored value silently, and the
  // oversized numbers are accepted.
  EXPECT_EQ(Count(log, "refused"), 1u) << log;
  EXPECT_NE(log.find("ApplicationSettings: WeighingProfile refused, the stored value is kept"), std::string::npos)
      << log;
}

TEST_F(ApplicationSettingsGroup, AutomaticZeroAndPresetTare) {
  // Each row is applied to both elements in one import, but the expectations are separate because
  // the two treat a value above the range differently.
  struct Row {
    const char* what;
    std::vector<std::string> attributes;  // replaced in order; fewer keep the rest
    std::string text;
    bool zeroTaken;  // the attributes of the automatic zero
    std::string zeroValue;
    bool presetTaken;
    std::string presetValue;
  };
  // Stored before each: switch on, empty flag off, grams, "0.5" and "1.5".
  const Row rows[] = {
      {"kilograms", {"1", "0", "kg"}, "0.5", true, "500", true, "500"},
      {"above the range", {"0", "1", "kg"}, "220.5", false, "", false, "1.5"},
      {"empty", {"0", "1", "mg"}, "", true, "0", true, "0"},
      {"six digits", {"1", "0", "g"}, "0.000123456", true, "0", true, "0"},
      {"not a number", {"1", "0", "g"}, "abc", true, "0", true, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    (void)RoundTrip([&](pugi::xml_node g) {
      for (const char* element : {"Weighing/Automation/AutomaticZero", "Weighing/Automation/PresetTare"}) {
        Set(g, element, row.text);
        // Attributes are replaced by index: the switch, the empty flag, then the unit.
        for (size_t i = 0; i < row.attributes.size(); ++i) Attribute(g, element, i, row.attributes[i]);
      }
    });
    const auto general = Get<APP_BasicWeighingData_ST>(kBasic.settings).general;
    EXPECT_EQ(TextOf(general.automaticZeroValue), row.zeroValue);
    const bool kg = row.attributes[2] == "kg";
    // The unit is stored as a number beside the value: grams 0, kilograms 1, milligrams 3. It
    // keeps the file's choice although the value itself is converted, so "500" goes together with
    // unit 1.
    const uint32_t unit = row.attributes[2] == "mg" ? 3 : kg ? 1 : 0;
    // When the attributes are not taken, the expected numbers here and in the next two lines are
    // the seeded ones: on, not empty, grams.
    EXPECT_EQ(general.automaticZeroOn, row.zeroTaken ? (row.attributes[0] == "1" ? 1 : 0) : 1);
    EXPECT_EQ(general.automaticZeroEmpty, row.zeroTaken ? (row.attributes[1] == "1" ? 1 : 0) : 0);
    EXPECT_EQ(general.automaticZeroUnit, row.zeroTaken ? unit : 0u);
    const auto preset = Get<APP_GeneralSetting_PresetTare_ST>(kBasic.presetTare);
    EXPECT_EQ(TextOf(preset.value), row.presetValue);
    EXPECT_EQ(preset.unit, row.presetTaken ? unit : 0u);
    EXPECT_EQ(preset.presetTareEmpty, row.presetTaken ? (row.attributes[1] == "1" ? 1 : 0) : 0);
  }

  // Without attributes the text is grams, and the flags stay.
  Seed();
  (void)RoundTrip([](pugi::xml_node g) {
    pugi::xml_node zero = Node(g, "Weighing/Automation/AutomaticZero");
    zero.remove_attributes();
    (void)zero.text().set("12.5");
  });
  const auto general = Get<APP_BasicWeighingData_ST>(kBasic.settings).general;
  EXPECT_EQ(TextOf(general.automaticZeroValue), "12.5");
  EXPECT_EQ(general.automaticZeroOn, 1);

  // An approved balance neither writes nor reads the automatic zero; the preset tare it
  // writes and reads.
  SetApproved(true);
  const std::string path = ExportGroup();
  // An application whose preset tare identifier is 0 has no such item, so its Automation must not
  // contain the element either.
  for (const ApplicationItems& a : kAllApplications) {
    if (a.settings == kDensity.settings) continue;  // no automation at all
    EXPECT_FALSE(Has(path, std::string(a.element) + "/Automation/AutomaticZero")) << a.element;
    EXPECT_EQ(Has(path, std::string(a.element) + "/Automation/PresetTare"), a.presetTare != 0) << a.element;
  }
  EXPECT_EQ(Names(path, "Formulation/Automation"), std::vector<std::string>{}) << "empty, but there";
  EditFile(path, [](pugi::xml_node g) {
    pugi::xml_node automation = Node(g, "Weighing/Automation");
    // An approved balance does not write this element, so it is added by hand, in the first place
    // where the export otherwise puts it. Its 0 and 3 differ from the stored 1 and "12.5", so
    // reading either of them would show.
    pugi::xml_node zero = automation.prepend_child("AutomaticZero");
    zero.append_attribute("IsEnabled") = "0";
    (void)zero.text().set("3");
    // The preset tare changes in the same import, which proves that the Automation element was
    // read and only the automatic zero passed over.
    Set(g, "Weighing/Automation/PresetTare", "4");
  });
  Import(path);
  const auto approved = Get<APP_BasicWeighingData_ST>(kBasic.settings).general;
  EXPECT_EQ(TextOf(approved.automaticZeroValue), "12.5");
  EXPECT_EQ(approved.automaticZeroOn, 1);
  EXPECT_EQ(TextOf(Get<APP_GeneralSetting_PresetTare_ST>(kBasic.presetTare).value), "4");
}

TEST_F(ApplicationSettingsGroup, IdentificationFormat) {
  Seed();
  const std::string path = ExportGroup();
  // The sample ID comes first in the file but is the last entry in the store: TaskID1 belongs to
  // entries[0], TaskID2 to entries[1] and SampleID to entries[3].
  EXPECT_EQ(Names(path, "Weighing/IDFormat"), (std::vector<std::string>{"SampleID", "TaskID1", "TaskID2", "TaskID3"}));
  EXPECT_EQ(Names(path, "Weighing/IDFormat/SampleID"),
            (std::vector<std::string>{"DefaultValue", "AutomaticValue", "InputPrompt"}));
  EXPECT_EQ(Names(path, "Weighing/IDFormat/TaskID2"),
            (std::vector<std::string>{"Type", "Label", "DefaultValue", "AutomaticValue", "InputPrompt"}));

  // The before function changes the store after the export, so file and store differ on purpose.
  // What is found afterwards shows which of the two the import followed.
  struct Row {
    const char* what;
    Edit edit;
    std::function<void(APP_AppIdentificationsData_ST&)> before;  // the store before the import
    uint8_t active;
    uint8_t type;
    std::string label;
    std::string value;
  };
  const Row rows[] = {
      {"switch and type set",
       [](pugi::xml_node g) {
         Attribute(g, "Weighing/IDFormat/TaskID2", 0, "1");
         Set(g, "Weighing/IDFormat/TaskID2/Type", "1");
       },
       [](auto& ids) { ids.entries[1].active = 0; }, 1, 1, "Basic label 2", "Basic value 2"},
      {"true is no switch",
       [](pugi::xml_node g) {
         // Switch and type are stored as 1 beforehand, so the 0 found afterwards means that "true"
         // and "yes" were read as off and not merely skipped.
         Attribute(g, "Weighing/IDFormat/TaskID2", 0, "true");
         Set(g, "Weighing/IDFormat/TaskID2/Type", "yes");
       },
       [](auto& ids) { ids.entries[1].active = 1, ids.entries[1].type = 1; }, 0, 0, "Basic label 2", "Basic value 2"},
      {"an empty label keeps the stored one, which takes the value",
       [](pugi::xml_node g) {
         // The label is settled first, and the value is taken only if a label then exists. Here
         // the stored label remains, so the new value goes in.
         Set(g, "Weighing/IDFormat/TaskID2/Label", "");
         Set(g, "Weighing/IDFormat/TaskID2/DefaultValue", "New value");
       },
       [](auto&) {}, 0, 0, "Basic label 2", "New value"},
      {"no label at all takes no value",
       [](pugi::xml_node g) {
         // Neither the file nor the store has a label now, so the value is not taken and "Old"
         // stays.
         Set(g, "Weighing/IDFormat/TaskID2/Label", "");
         Set(g, "Weighing/IDFormat/TaskID2/DefaultValue", "New value");
       },
       [](auto& ids) { SetText(ids.entries[1].label, ""), SetText(ids.entries[1].value, "Old"); }, 0, 0, "", "Old"},
      {"the file's label takes the value",
       [](pugi::xml_node g) {
         // The label "Lot" is in place before the value is looked at, so the empty value counts
         // and clears "Old". An empty label, by contrast, never clears the stored one.
         Set(g, "Weighing/IDFormat/TaskID2/Label", "Lot");
         Set(g, "Weighing/IDFormat/TaskID2/DefaultValue", "");
       },
       [](auto& ids) { SetText(ids.entries[1].label, ""), SetText(ids.entries[1].value, "Old"); }, 0, 0, "Lot", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    (void)RoundTrip(row.edit, [&] { Change<APP_AppIdentificationsData_ST>(kBasic.identifications, row.before); });
    const auto ids = Get<APP_AppIdentificationsData_ST>(kBasic.identifications);
    EXPECT_EQ(ids.entries[1].active, row.active);
    EXPECT_EQ(ids.entries[1].type, row.type);
    EXPECT_EQ(TextOf(ids.entries[1].label), row.label);
    EXPECT_EQ(TextOf(ids.entries[1].value), row.value);
  }

  // The sample ID: its label and type are not in the file; an empty value clears it.
  Seed();
  (void)RoundTrip([](pugi::xml_node g) { Set(g, "Weighing/IDFormat/SampleID/DefaultValue", ""); });
  const auto ids = Get<APP_AppIdentificationsData_ST>(kBasic.identifications);
  EXPECT_EQ(TextOf(ids.entries[3].value), "");
  EXPECT_EQ(TextOf(ids.entries[3].label), "Basic label 4");

  // A switch byte beyond 9 is written as its number, which the file can hold.
  Change<APP_AppIdentificationsData_ST>(kBasic.identifications, [](auto& i) { i.entries[0].active = 200; });
  const std::string high = ExportGroup();
  EXPECT_EQ(Attributes(high, "Weighing/IDFormat/TaskID1"), (std::vector<std::string>{"IsEnabled=200"}));
  // Reading the file back shows that it is still well formed. Written as the single character '0'
  // + 200, the switch would be byte 248, which cannot occur in UTF-8.
  BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST info;
  EXPECT_EQ(IE::getImportFileInfo(high, info), 0);
}

// Counted in bytes of UTF-8 and cut at a whole character: "é" is two bytes.
TEST_F(ApplicationSettingsGroup, TextsAreCutToTheirFieldsAtAWholeCharacter) {
  struct Row {
    const char* what;
    std::string path;  // below Weighing
    std::string text;
    std::string stored;
  };
  // Each text ends just short of its limit, so that the character added to it crosses the limit.
  // For the title, 95 + 2 = 97 bytes exceed the 96 that fit; half of "é" would fit, but the whole
  // character is dropped and 95 bytes remain.
  const std::string a95 = std::string(95, 'a');
  const std::string b99 = std::string(99, 'b');
  const std::string c799 = std::string(799, 'c');
  // The literal with "fung" is split because a hexadecimal escape takes in each hexadecimal digit
  // that follows, and "f" is one. The euro sign in the last row has three bytes, so two of them
  // could be left behind by a careless cut.
  const Row rows[] = {
      {"title of 97 characters", "ReportsConfiguration/HeaderAndFooter/Header/Title", std::string(97, 't'),
       std::string(96, 't')},
      {"title ending in a two-byte character", "ReportsConfiguration/HeaderAndFooter/Header/Title", a95 + "\xC3\xA9",
       a95},
      {"title that fits", "ReportsConfiguration/HeaderAndFooter/Header/Title",
       "Pr\xC3\xBC"
       "fung",
       "Pr\xC3\xBC"
       "fung"},
      {"empty title keeps the stored one", "ReportsConfiguration/HeaderAndFooter/Header/Title", "",
       "W\xC3\xA4geprotokoll"},
      {"label", "IDFormat/TaskID1/Label", b99 + "\xC3\xA9", b99},
      {"default value", "IDFormat/TaskID1/DefaultValue", c799 + "\xE2\x82\xAC", c799},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    (void)RoundTrip([&](pugi::xml_node g) { Set(g, "Weighing/" + row.path, row.text); });
    const auto reports = Get<APP_ReportsContextualData_ST>(kBasic.reports);
    const auto ids = Get<APP_AppIdentificationsData_ST>(kBasic.identifications);
    std::string stored;
    if (row.path.find("Title") != std::string::npos) {
      stored = Title(kBasic.reports);
      // A title of the full 96 bytes occupies bytes 0 to 95, so the byte after it must stay zero
      // for the text to end there.
      EXPECT_EQ(reports.bytes[96], 0) << "the field keeps its terminating zero";
    } else if (row.path.find("Label") != std::string::npos) {
      stored = TextOf(ids.entries[0].label);
    } else {
      stored = TextOf(ids.entries[0].value);
    }
    EXPECT_EQ(stored, row.stored);
  }
}

TEST_F(ApplicationSettingsGroup, TheHeaderUserComesOnlyWithTheUserManagement) {
  Seed();
  SetUserManagement(false);
  std::string path = ExportGroup();
  EXPECT_EQ(Names(path, "Weighing/ReportsConfiguration/HeaderAndFooter/Header"),
            (std::vector<std::string>{"Title", "DateTime"}));
  // The element is added by hand with the value 1 because the export left it out; the import has
  // to ignore it while user management is off.
  EditFile(path, [](pugi::xml_node g) { Add(g, "Weighing/ReportsConfiguration/HeaderAndFooter/Header", "User", "1"); });
  Import(path);
  EXPECT_EQ(Get<APP_ReportsContextualData_ST>(kBasic.reports).bytes[BalanceBusiness::PUB_REPORT_HEADER_USER_ON], 0);

  SetUserManagement(true);
  path = ExportGroup();
  EXPECT_EQ(Names(path, "Weighing/ReportsConfiguration/HeaderAndFooter/Header"),
            (std::vector<std::string>{"Title", "DateTime", "User"}));
  EditFile(path, [](pugi::xml_node g) { Set(g, "Weighing/ReportsConfiguration/HeaderAndFooter/Header/User", "1"); });
  Import(path);
  EXPECT_EQ(Get<APP_ReportsContextualData_ST>(kBasic.reports).bytes[BalanceBusiness::PUB_REPORT_HEADER_USER_ON], 1);

  // The user management of the same file decides: off there, the user is not read.
  Change<APP_ReportsContextualData_ST>(kBasic.reports,
                                       [](auto& r) { r.bytes[BalanceBusiness::PUB_REPORT_HEADER_USER_ON] = 0; });
  const std::string both = Export("both.vke", false, true, true, false);
  // The balance was switched on above and its own export says 1, so the 0 has to be put into the
  // text. The element name must be spelled exactly as it stands in the file, or nothing is
  // replaced.
  Rewrite(both,
          [](std::string& t) { Replace(t, "<UserMangement>1</UserMangement>", "<UserMangement>0</UserMangement>"); });
  EditFile(both, [](pugi::xml_node g) { Set(g, "Weighing/ReportsConfiguration/HeaderAndFooter/Header/User", "1"); });
  Import(both, true);
  EXPECT_EQ(Get<APP_ReportsContextualData_ST>(kBasic.reports).bytes[BalanceBusiness::PUB_REPORT_HEADER_USER_ON], 0);
}

TEST_F(ApplicationSettingsGroup, TheMainUnitComesOnlyAsOneTheFirstDisplayUnitOffers) {
  std::vector<BalanceInterface::WeightUnits_ST> units;
  ASSERT_TRUE(SettingAccess()->GetSelectableWeightUnits(units, 2));
  ASSERT_GE(units.size(), 2u) << "the first display unit is selectable";
  // The first entry of the list has an empty text and the number 25. An empty MainUnit in the file
  // is therefore a valid choice and gives 25, not a missing value.
  ASSERT_EQ(units[0].unit, 25u);
  ASSERT_EQ(units[0].text, "");
  // A standard unit of the balance that the first display unit does not offer.
  std::string notOffered;
  // The name is searched for rather than fixed, because the units offered depend on the first
  // display unit. The loop ends at the first name that is not in the list.
  for (uint32_t unit = 1; unit <= 21 && notOffered.empty(); ++unit) {
    const std::string name = BalanceBusiness::UTL_StaticTables::UnitName(unit);
    if (std::none_of(units.begin(), units.end(), [&](const auto& u) { return u.text == name; })) notOffered = name;
  }
  ASSERT_FALSE(notOffered.empty());
  struct Row {
    std::string text;
    uint32_t unit;
  };
  // Stored before each: grams.
  const Row rows[] = {
      {"", 25}, {notOffered, 0}, {" " + units.back().text, 0}, {"none", 0}, {units.back().text, units.back().unit}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Seed();
    (void)RoundTrip([&](pugi::xml_node g) { Set(g, "CheckWeighing/MainConfiguration/MainUnit", row.text); });
    EXPECT_EQ(Get<APP_CheckWeighingData_ST>(kCheck.settings).general.mainUnit, row.unit);
  }
}

TEST_F(ApplicationSettingsGroup, UnitsBeyondTheTableAreNeverWritten) {
  // An invalid unit costs a different amount in each case. The main unit, the automatic zero and
  // the preset tare lose only their own element, whereas the info weight ends the export of the
  // application, so Automation and ReportsConfiguration are missing too.
  struct Row {
    const char* what;
    std::function<void()> change;
    std::string function;
    std::vector<std::string> weighing;  // the children of Weighing
    std::vector<std::string> automation;
  };
  const std::vector<std::string> whole = {"MainConfiguration", "IDFormat", "WeighingConfiguration", "Automation",
                                          "ReportsConfiguration"};
  const std::vector<std::string> automation = {"AutomaticZero", "AutomaticTare", "PresetTare", "Recall"};
  const Row rows[] = {
      {"main unit", [] { Change<APP_BasicWeighingData_ST>(kBasic.settings, [](auto& s) { s.general.mainUnit = 32; }); },
       "createMainUnitStructure", whole, automation},
      {"info weight",
       [] { Change<APP_BasicWeighingData_ST>(kBasic.settings, [](auto& s) { s.general.secondaryUnit = 77; }); },
       "createBasicWeighingApplicationStructure",
       {"MainConfiguration", "IDFormat", "WeighingConfiguration"},
       {}},
      {"automatic zero",
       [] { Change<APP_BasicWeighingData_ST>(kBasic.settings, [](auto& s) { s.general.automaticZeroUnit = 32; }); },
       "createAutomaticZeroStructure",
       whole,
       {"AutomaticTare", "PresetTare", "Recall"}},
      {"preset tare",
       [] { Change<APP_GeneralSetting_PresetTare_ST>(kBasic.presetTare, [](auto& p) { p.unit = 1000; }); },
       "createPresetTareStructure",
       whole,
       {"AutomaticZero", "AutomaticTare", "Recall"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    row.change();
    std::string path;
    const std::string log = Captured([&] { path = ExportGroup(); });
    // One line per invalid unit, naming the function that found it, so that the place can be told
    // from the log.
    EXPECT_EQ(Count(log, "unit is invalid, fun: " + row.function), 1u) << log;
    EXPECT_EQ(Names(path, "Weighing"), row.weighing);
    EXPECT_EQ(Names(path, "Weighing/Automation"), row.automation);
    EXPECT_EQ(Names(path, "").size(), 9u);
  }
  Seed();
  Change<APP_BasicWeighingData_ST>(kBasic.settings, [](auto& s) { s.general.mainUnit = 32; });
  EXPECT_EQ(Names(ExportGroup(), "Weighing/MainConfiguration"), (std::vector<std::string>{"TargetTolerances"}));
  // The main unit is still invalid from the step before, but that does not end the application.
  // The info weight does, before WeighingConfiguration has any child, so the element is there but
  // empty.
  Change<APP_BasicWeighingData_ST>(kBasic.settings, [](auto& s) { s.general.secondaryUnit = 77; });
  EXPECT_TRUE(Names(ExportGroup(), "Weighing/WeighingConfiguration").empty());
}

TEST_F(ApplicationSettingsGroup, APausedApplicationKeepsItsSettings) {
  // One application with a range check and one without are paused, so both ways through the import
  // are covered.
  for (const ApplicationItems& paused : {kCounting, kDifferential}) {
    SCOPED_TRACE(paused.element);
    Seed();
    SetPaused(paused, true);
    const Items before = All();
    const std::string log = RoundTrip([](pugi::xml_node g) {
      for (const ApplicationItems& a : kAllApplications)
        Set(g, std::string(a.element) + "/ReportsConfiguration/HeaderAndFooter/Header/Title", "Imported");
    });
    for (uint16_t id : Ids(paused)) EXPECT_EQ(Item(id), before.at(id)) << id;
    // The two comparisons must agree: the check result of piece counting is missing exactly when
    // piece counting is the paused one. With differential weighing paused, the line must be there.
    EXPECT_EQ(log.find(kInRangeCounting) == std::string::npos, paused.settings == kCounting.settings) << log;
    for (const ApplicationItems& a : kAllApplications)
      if (a.settings != paused.settings) EXPECT_EQ(Title(a.reports), "Imported") << a.element;
    // The pause must be lifted before the next round, which expects the new title in each
    // application except its own paused one.
    SetPaused(paused, false);
  }
}

TEST_F(ApplicationSettingsGroup, AFileWithoutTheGroupChangesNoApplication) {
  Seed();
  const std::string path = Export("users.vke", false, true, false, false);
  const Items before = All();
  const std::string log = Captured([&] { Import(path); });
  EXPECT_EQ(All(), before);
  EXPECT_NE(log.find("import balance settings error"), std::string::npos) << log;

  // Missing elements leave their fields; a missing application leaves the application.
  (void)RoundTrip(
      [](pugi::xml_node g) {
        Remove(g, "Weighing/WeighingConfiguration");
        Remove(g, "Weighing/Automation");
        Remove(g, "CheckWeighing");
        // This value is still in the file and must arrive, which shows that an application is
        // imported even when some of its other elements are missing.
        Set(g, "Weighing/MainConfiguration/TargetTolerances/Target", "80");
      },
      [] {
        // These changes are made after the export, so mode 1 and threshold 3 exist only in the
        // store, against the seeded 4 and -5. Finding them afterwards means the import left them
        // alone and did not fall back to a default.
        Change<APP_BasicWeighingData_ST>(kBasic.settings, [](auto& s) { s.general.captureMode = 1; });
        Change<APP_CheckWeighingData_ST>(kCheck.settings, [](auto& s) { s.threshold = 3; });
      });
  const auto basic = Get<APP_BasicWeighingData_ST>(kBasic.settings);
  EXPECT_EQ(basic.general.captureMode, 1u);
  EXPECT_DOUBLE_EQ(basic.targetTolerance.targetWeight, 80);
  EXPECT_EQ(Get<APP_CheckWeighingData_ST>(kCheck.settings).threshold, 3);
}

}  // namespace
}  // namespace BusinessTest
