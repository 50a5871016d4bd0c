// The six applications of the application-settings group without a target: density,
// formulation, dynamic weighing, back weighing, totaling and differential weighing. What
// each writes, what it stores of a file without a report layout and in which order, and
// the values a file may hold that their screens never would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationSettingsFixture.h"
#include "balance/importexport/EXP_ImportExportApplicationSettings.h"
#include "balance/importexport/EXP_ImportStage.h"
#include "xml/UTL_XmlDoc.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::APP_BackWeighingData_ST;
using BalanceBusiness::APP_DensityData_ST;
using BalanceBusiness::APP_DifferentialWeighingData_ST;
using BalanceBusiness::APP_DynamicWeighingData_ST;
using BalanceBusiness::APP_GeneralSetting_ST;
namespace R = BalanceBusiness;  // the report switches

// Exports seeded application settings to an XML file, edits that file or the stored items, imports
// it again and checks what was stored. A typical test runs Seed, ExportGroup, EditFile and Import
// in that order; RoundTrip bundles the last three and can change the stored items between export
// and import. Two views of an import are compared: the items staged for a file, in order, and the
// contents stored afterwards. Whole items are compared with a copy taken before the import where
// nothing may change. Stored state is shared by the steps of a test, so cases that need fresh
// values seed again.
class ApplicationsWithoutTarget : public ApplicationSettingsGroup {
 protected:
  // The items the group stages for the file, in their order, without storing any.
  static std::vector<uint16_t> Staged(const std::string& path) {
    // Runs the import's staging step on its own stage object and only asks that stage for its item
    // ids. Tests can therefore call this before Import and still find the stored items as they
    // were.
    Utilities::UTL_XmlDoc_C doc;
    Utilities::UTL_XmlNode_C root;
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; a failure is
    // recorded and the function runs on.
    EXPECT_TRUE(doc.loadFile(path, true));
    EXPECT_TRUE(doc.GetRootNode(root));
    BalanceBusiness::EXP_ImportStage_C stage;
    // The result 0 is expected for damaged files too: an element without its report layout, or
    // missing altogether, stages fewer items but does not fail the import.
    EXPECT_EQ(BalanceBusiness::EXP_ImportExportApplicationSettings_C::importSettings(root, stage), 0);
    return stage.GetStagedItems();
  }
  // Of the staged items those of one application.
  static std::vector<uint16_t> StagedOf(const std::string& path, const ApplicationItems& a) {
    // Filters the staged list rather than walking the application's own ids, so the result keeps
    // the staging order and would show an item staged twice. The exact vector comparisons in the
    // tests depend on both.
    const std::vector<uint16_t> own = Ids(a);
    std::vector<uint16_t> staged;
    for (uint16_t id : Staged(path))
      if (std::find(own.begin(), own.end(), id) != own.end()) staged.push_back(id);
    return staged;
  }
  // The position is a byte index into the report item, given by the tests as one of the PUB_REPORT
  // constants.
  static uint8_t ReportSwitch(const ApplicationItems& a, size_t at) {
    return Get<APP_ReportsContextualData_ST>(a.reports).bytes[at];
  }
  // Reads the first identification entry, the one that the tests' edits of IDFormat/TaskID1/Label
  // end up in.
  static std::string Label(const ApplicationItems& a) {
    return TextOf(Get<APP_AppIdentificationsData_ST>(a.identifications).entries[0].label);
  }
  // A unit the first display unit offers that is not grams.
  static std::pair<std::string, uint32_t> OfferedUnit() {
    // Returns the last unit offered as a pair: the text goes into the file as MainUnit, the number
    // is what must be stored after the import. Taking it from the offered list keeps the tests
    // free of a fixed unit name.
    std::vector<BalanceInterface::WeightUnits_ST> units;
    EXPECT_TRUE(SettingAccess()->GetSelectableWeightUnits(units, 2));
    EXPECT_FALSE(units.empty());
    return {units.back().text, units.back().unit};
  }
  // Puts the new element before its siblings, where Add is used elsewhere to add one. InfoWeight
  // stands first in the weighing configuration that dynamic weighing writes, so the stray element
  // gets the same place here.
  static void Prepend(pugi::xml_node group, const std::string& parent, const std::string& name,
                      const std::string& text) {
    (void)Node(group, parent).prepend_child(name.c_str()).text().set(text.c_str());
  }
};

// ---- density ----

TEST_F(ApplicationsWithoutTarget, DensityWritesItsNumbersInFixedNotationCutToNineCharacters) {
  // Two input numbers and the texts they must give; each number is used for both the first and the
  // second pair of elements.
  struct Row {
    double temperature;
    double density;
    std::string temperatureText;
    std::string densityText;
  };
  // Temperatures get one decimal place and densities five, then the text is cut to nine
  // characters. 21.25 lies exactly between two texts and becomes 21.2. -12345678.0 loses its ".0".
  // 1e12 has thirteen digits before the point, so the cut leaves 100000000, which reads as 1e8:
  // the cut takes no account of magnitude.
  const Row rows[] = {
      {20, 0.9982, "20.0", "0.99820"},
      {21.25, 12345.678, "21.2", "12345.678"},  // 12345.67800 cut
      {-12345678, 1e12, "-12345678", "100000000"},
      {0, -0.5, "0.0", "-0.50000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.densityText);
    Seed();
    Change<APP_DensityData_ST>(kDensity.settings, [&](auto& s) {
      s.temperature = row.temperature;
      s.auxiliaryLiquidDensity = row.density;
      s.customTemperature = row.temperature;
      s.customAuxiliaryLiquidDensity = row.density;
    });
    // Exports within the loop, after the change, so each row is checked in a file of its own.
    const std::string path = ExportGroup();
    EXPECT_EQ(Text(path, "Density/MainConfiguration/Temperature1"), row.temperatureText);
    EXPECT_EQ(Text(path, "Density/MainConfiguration/AuxiliaryLiquidDensity1"), row.densityText);
    EXPECT_EQ(Text(path, "Density/MainConfiguration/Temperature2"), row.temperatureText);
    EXPECT_EQ(Text(path, "Density/MainConfiguration/AuxiliaryLiquidDensity2"), row.densityText);
  }

  // The texts read back as the numbers they show.
  Seed();
  (void)RoundTrip(
      [](pugi::xml_node g) {
        // The two pairs hold different numbers here, unlike in the loop above, so a mix-up between
        // the elements ending in 1 and 2 would show. The spaces around 23.4 must not stop it from
        // being read.
        Set(g, "Density/MainConfiguration/Temperature1", "20.0");
        Set(g, "Density/MainConfiguration/AuxiliaryLiquidDensity1", "0.99820");
        Set(g, "Density/MainConfiguration/Temperature2", " 23.4 ");
        Set(g, "Density/MainConfiguration/AuxiliaryLiquidDensity2", "12345.678");
      },
      [] { Change<APP_DensityData_ST>(kDensity.settings, [](auto& s) { s.temperature = s.customTemperature = 5; }); });
  // Both temperatures were set to 5 between export and import, so 20.0 and 23.4 can only come from
  // the file. The comparisons are exact: reading the decimal text must give the same double as the
  // literal.
  const auto density = Get<APP_DensityData_ST>(kDensity.settings);
  EXPECT_EQ(density.temperature, 20.0);
  EXPECT_EQ(density.auxiliaryLiquidDensity, 0.9982);
  EXPECT_EQ(density.customTemperature, 23.4);
  EXPECT_EQ(density.customAuxiliaryLiquidDensity, 12345.678);
  // Pins the order of the elements as well as their names, since the vectors are compared position
  // by position.
  EXPECT_EQ(
      Names(ExportGroup(), "Density/MainConfiguration"),
      (std::vector<std::string>{"DeterminationType", "DensityResult", "MainUnit", "AuxiliaryLiquid", "Temperature1",
                                "AuxiliaryLiquidDensity1", "Temperature2", "AuxiliaryLiquidDensity2"}));
}

// A temperature that is no number is 0.0; a density or a liquid type that is none keeps
// the stored one. Each says so by the element's name, never with the text.
TEST_F(ApplicationsWithoutTarget, DensityNumbersThatAreNone) {
  Seed();
  // RoundTrip returns the log written on the way, which is searched below for the messages.
  const std::string log = RoundTrip([](pugi::xml_node g) {
    Set(g, "Density/MainConfiguration/Temperature1", "warm");
    Set(g, "Density/MainConfiguration/Temperature2", "");
    Set(g, "Density/MainConfiguration/AuxiliaryLiquidDensity1", "dense");
    // A decimal comma makes the whole text invalid. It must not be read as 1 with the rest
    // dropped, so the stored 0.78945 stays.
    Set(g, "Density/MainConfiguration/AuxiliaryLiquidDensity2", "1,5");
    // The liquid's type is the element's first attribute and its name is the element's text.
    // Spoiling only the attribute shows that the two are read independently.
    Attribute(g, "Density/MainConfiguration/AuxiliaryLiquid", 0, "two");
    Set(g, "Density/MainConfiguration/AuxiliaryLiquid", "Glycerin");
  });
  const auto density = Get<APP_DensityData_ST>(kDensity.settings);
  EXPECT_EQ(density.temperature, 0.0);
  EXPECT_EQ(density.customTemperature, 0.0);
  // 0.9982, 0.78945 and type 2 are the seeded values, kept because the file's are refused. The
  // temperatures differ: they are overwritten with 0.0.
  EXPECT_EQ(density.auxiliaryLiquidDensity, 0.9982);
  EXPECT_EQ(density.customAuxiliaryLiquidDensity, 0.78945);
  EXPECT_EQ(density.auxiliaryLiquidType, 2);
  EXPECT_EQ(TextOf(density.auxiliaryLiquidName), "Glycerin") << "the name is read without its type";
  // Each message must appear exactly once, which also rules out a second report of the same
  // element.
  for (const char* line : {"ApplicationSettings: Temperature1 is no number, 0.0 is stored",
                           "ApplicationSettings: Temperature2 is no number, 0.0 is stored",
                           "ApplicationSettings: AuxiliaryLiquidDensity1 refused, the stored value is kept",
                           "ApplicationSettings: AuxiliaryLiquidDensity2 refused, the stored value is kept",
                           "ApplicationSettings: AuxiliaryLiquidType refused, the stored value is kept"})
    EXPECT_EQ(Count(log, line), 1u) << line << "\n" << log;
  // This is a plain substring search over the whole captured log. A new message with a word such
  // as "network" would contain "two" and fail here, even if no file text had been logged.
  for (const char* text : {"warm", "dense", "1,5", "two"}) EXPECT_EQ(log.find(text), std::string::npos) << text;
}

// The name is cut in bytes at a whole character within 91, the rest of its field zeroed.
TEST_F(ApplicationsWithoutTarget, DensityLiquidNameAndType) {
  // The attributes are a list so that a row can ask for none at all, which differs from an
  // attribute with an empty value.
  struct Row {
    const char* what;
    std::vector<std::string> attributes;  // none: the element has none
    std::string text;
    int32_t type;
    std::string name;
  };
  // Ninety bytes plus a two-byte character make 92, one more than the 91 that fit. Cutting at 91
  // would leave half a character, so the name must fall back to the 90 letters. The row with 95
  // single-byte characters can use all 91.
  const std::string a90 = std::string(90, 'a');
  const Row rows[] = {
      {"an empty name with type 2", {"2"}, "", 2, ""},
      {"a name of 95 characters", {"-1"}, std::string(95, 'x'), -1, std::string(91, 'x')},
      {"a two-byte character across the end", {"3"}, a90 + "\xC3\xA9", 3, a90},
      {"no attribute keeps the type", {}, "Wasser", 2, "Wasser"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    (void)RoundTrip(
        [&](pugi::xml_node g) {
          // The exported attribute is removed first, so the element carries exactly what the row
          // lists. The type -1 is stored as given, with no range applied.
          pugi::xml_node liquid = Node(g, "Density/MainConfiguration/AuxiliaryLiquid");
          liquid.remove_attributes();
          for (const std::string& a : row.attributes) liquid.append_attribute("AuxiliaryLiquidType") = a.c_str();
          (void)liquid.text().set(row.text.c_str());
        },
        // Every byte of the field set before.
        [] {
          // Filling all 92 bytes after the export makes leftovers visible: a shorter name that did
          // not clear the rest of its field would leave a 'z' behind.
          Change<APP_DensityData_ST>(kDensity.settings, [](auto& s) { std::memset(s.auxiliaryLiquidName, 'z', 92); });
        });
    const auto density = Get<APP_DensityData_ST>(kDensity.settings);
    EXPECT_EQ(density.auxiliaryLiquidType, row.type);
    EXPECT_EQ(TextOf(density.auxiliaryLiquidName), row.name);
    // Starts at the first byte after the name. For the 91-character name that is just the closing
    // zero, for the empty name the whole field. ASSERT stops at the first wrong byte instead of
    // reporting up to 92 of them.
    for (size_t i = row.name.size(); i < sizeof density.auxiliaryLiquidName; ++i)
      ASSERT_EQ(density.auxiliaryLiquidName[i], 0) << i;
  }
}

// Without a report layout density still stores its settings and identification format.
TEST_F(ApplicationsWithoutTarget, DensityWithoutItsReportLayoutStoresTheRest) {
  Seed();
  const auto offered = OfferedUnit();
  const std::string unitName = offered.first;
  const uint32_t unit = offered.second;
  // Taken before the import so that the report item can be compared whole at the end.
  const Items before = Of(kDensity);
  const std::string path = ExportGroup();
  EditFile(path, [&](pugi::xml_node g) {
    Set(g, "Density/MainConfiguration/DeterminationType", "0");
    // DensityResult holds the number of decimal places of the result and is stored in
    // decimalPlaces, as checked below.
    Set(g, "Density/MainConfiguration/DensityResult", "3");
    Set(g, "Density/MainConfiguration/MainUnit", unitName);
    Set(g, "Density/MainConfiguration/AuxiliaryLiquid", "Ethanol");
    Set(g, "Density/MainConfiguration/Temperature1", "18.5");
    Set(g, "Density/MainConfiguration/AuxiliaryLiquidDensity2", "0.8");
    Set(g, "Density/IDFormat/TaskID1/Label", "Batch");
    Set(g, "Density/WeighingConfiguration/WeighingProfile", "0");
    // Stored as read, whatever the comment offers.
    Set(g, "Density/WeighingConfiguration/WeightCaptureMode", "7");
    Set(g, "Density/WeighingConfiguration/SeriesStatistics/MeasurementSeries", "0");
    // Not density's: not read.
    Prepend(g, "Density/WeighingConfiguration", "InfoWeight", "mg");
    // Removing this one element is what separates the applications: density and formulation still
    // store their settings, dynamic weighing and totaling do not, back and differential weighing
    // stage even the report item.
    Remove(g, "Density/ReportsConfiguration");
  });
  // Identifications come before settings, and the report item is not staged at all. The check
  // stands before Import because staging leaves the stored items alone.
  EXPECT_EQ(StagedOf(path, kDensity), (std::vector<uint16_t>{kDensity.identifications, kDensity.settings}));
  Import(path);
  const auto density = Get<APP_DensityData_ST>(kDensity.settings);
  EXPECT_EQ(density.determinationType, 0);
  EXPECT_EQ(density.decimalPlaces, 3);
  // The file names the unit by its text, the item holds its number; the import must translate one
  // into the other.
  EXPECT_EQ(density.general.mainUnit, unit);
  EXPECT_EQ(TextOf(density.auxiliaryLiquidName), "Ethanol");
  EXPECT_EQ(density.temperature, 18.5);
  EXPECT_EQ(density.customAuxiliaryLiquidDensity, 0.8);
  EXPECT_EQ(density.general.weighingProfileIndex, 0);
  EXPECT_EQ(density.general.captureMode, 7u);
  EXPECT_EQ(density.general.measurementSeriesOn, 0);
  EXPECT_EQ(density.general.secondaryUnit, 1u) << "kg as seeded";
  EXPECT_EQ(Label(kDensity), "Batch");
  // Compares the complete item, so a change to any part of the report layout would show, not just
  // to its title or switches.
  EXPECT_EQ(Item(kDensity.reports), before.at(kDensity.reports));
}

// ---- formulation ----

TEST_F(ApplicationsWithoutTarget, FormulationWithoutItsReportLayoutStoresItsSettings) {
  Seed();
  const auto offered = OfferedUnit();
  const std::string unitName = offered.first;
  const uint32_t unit = offered.second;
  const Items before = Of(kFormulation);
  const std::string path = ExportGroup();
  // The exact list shows that formulation writes no TaskInformation. A later test adds that
  // element by hand to see that it is not read either.
  EXPECT_EQ(Names(path, "Formulation/ReportsConfiguration"),
            (std::vector<std::string>{"HeaderAndFooter", "BalanceInformation", "QualityInformation",
                                      "ResultDetailInformation"}));
  EditFile(path, [&](pugi::xml_node g) {
    Set(g, "Formulation/MainConfiguration/MainUnit", unitName);
    Set(g, "Formulation/WeighingConfiguration/WeighingProfile", "2");
    // Stored as 3 though the comment lists 0 and 1.
    Set(g, "Formulation/WeighingConfiguration/WeightCaptureMode", "3");
    // The element's text is the zero value and its first attribute the switch. The value 0.25 must
    // be stored even though the switch is turned off in the same edit.
    Set(g, "Formulation/Automation/AutomaticZero", "0.25");
    Attribute(g, "Formulation/Automation/AutomaticZero", 0, "0");
    Set(g, "Formulation/IDFormat/TaskID1/Label", "Recipe");
    Remove(g, "Formulation/ReportsConfiguration");
  });
  EXPECT_EQ(StagedOf(path, kFormulation), (std::vector<uint16_t>{kFormulation.identifications, kFormulation.settings}));
  Import(path);
  // Formulation's settings item is the general settings structure itself; in the other
  // applications it is a member named general of a larger structure.
  const auto formulation = Get<APP_GeneralSetting_ST>(kFormulation.settings);
  EXPECT_EQ(formulation.mainUnit, unit);
  EXPECT_EQ(formulation.weighingProfileIndex, 2);
  EXPECT_EQ(formulation.captureMode, 3u);
  EXPECT_EQ(formulation.automaticZeroOn, 0);
  EXPECT_EQ(TextOf(formulation.automaticZeroValue), "0.25");
  EXPECT_EQ(Label(kFormulation), "Recipe");
  EXPECT_EQ(Item(kFormulation.reports), before.at(kFormulation.reports));
}

// What formulation does not write it does not read: task information, the tolerance
// state, the info weight of the results; nor a series or an automatic tare.
TEST_F(ApplicationsWithoutTarget, FormulationIgnoresWhatItDoesNotWrite) {
  Seed();
  // The switches are cleared beforehand and the file gets "1" for each of them. If the import read
  // one of these elements, its switch would become 1 and the test would fail.
  Change<APP_ReportsContextualData_ST>(kFormulation.reports, [](auto& r) {
    r.bytes[R::PUB_REPORT_TOLERANCE_STATE_ON] = 0;
    r.bytes[R::PUB_REPORT_APP_SETTINGS_ON] = 0;
    r.bytes[R::PUB_REPORT_MEASUREMENT_DETAILS_ON] = 0;
    r.bytes[R::PUB_REPORT_INFO_WEIGHT_ON] = 0;
  });
  Change<APP_GeneralSetting_ST>(kFormulation.settings, [](auto& g) {
    g.automaticTareOn = 0;
    g.measurementSeriesOn = 0;
  });
  (void)RoundTrip([](pugi::xml_node g) {
    const std::string reports = "Formulation/ReportsConfiguration";
    // The element has to be built with its children, because the export of formulation contains no
    // TaskInformation to edit.
    pugi::xml_node task = Node(g, reports).append_child("TaskInformation");
    (void)task.append_child("ApplicationSettings").text().set("1");
    (void)task.append_child("MeasurementDetails").text().set("1");
    Add(g, reports + "/QualityInformation/SampleQuality", "ToleranceState", "1");
    Add(g, reports + "/ResultDetailInformation", "InfoWeight", "1");
    Add(g, "Formulation/Automation", "AutomaticTare", "1");
    pugi::xml_node series = Node(g, "Formulation/WeighingConfiguration").append_child("SeriesStatistics");
    (void)series.append_child("MeasurementSeries").text().set("1");
    // A control edit: the changed title must arrive, which proves that the report layout was
    // imported and that the added elements in it were passed over, not that the layout was skipped
    // as a whole.
    Set(g, reports + "/HeaderAndFooter/Header/Title", "Read");
  });
  EXPECT_EQ(Title(kFormulation.reports), "Read");
  for (size_t at : {R::PUB_REPORT_TOLERANCE_STATE_ON, R::PUB_REPORT_APP_SETTINGS_ON,
                    R::PUB_REPORT_MEASUREMENT_DETAILS_ON, R::PUB_REPORT_INFO_WEIGHT_ON})
    EXPECT_EQ(ReportSwitch(kFormulation, at), 0) << at;
  const auto formulation = Get<APP_GeneralSetting_ST>(kFormulation.settings);
  EXPECT_EQ(formulation.automaticTareOn, 0);
  EXPECT_EQ(formulation.measurementSeriesOn, 0);
}

// ---- dynamic weighing ----

TEST_F(ApplicationsWithoutTarget, DynamicWeighingMainValuesAndAutomation) {
  Seed();
  const std::string path = ExportGroup();
  // The list has no WeightCaptureMode, so the edit below has to add the element before it can show
  // that it is ignored.
  EXPECT_EQ(Names(path, "DynamicWeighing/WeighingConfiguration"),
            (std::vector<std::string>{"InfoWeight", "WeighingProfile", "SeriesStatistics"}));
  EXPECT_EQ(Names(path, "DynamicWeighing/Automation"),
            (std::vector<std::string>{"SampleTare", "AutomaticZero", "AutomaticTare", "PresetTare"}));
  EditFile(path, [](pugi::xml_node g) {
    // The duration is kept in 16 bits: 70000 - 65536 = 4464. The import does not refuse or limit
    // the larger number.
    Set(g, "DynamicWeighing/MainConfiguration/MeasurementDuration", "70000");
    Set(g, "DynamicWeighing/MainConfiguration/StartMode", "0");
    // Dynamic weighing has no capture mode.
    Add(g, "DynamicWeighing/WeighingConfiguration", "WeightCaptureMode", "3");
    Set(g, "DynamicWeighing/Automation/SampleTare", "1");
    Set(g, "DynamicWeighing/Automation/AutomaticTare", "0");
    Add(g, "DynamicWeighing/Automation", "Recall", "1");
  });
  // Done after the export, so stored values and file differ. Sample tare goes from 0 to the file's
  // 1, while capture mode and automatic recall must keep 1 and 0 against the 3 and 1 added to the
  // file.
  Change<APP_DynamicWeighingData_ST>(kDynamic.settings, [](auto& s) {
    s.sampleTare = 0;
    s.general.captureMode = 1;
    s.general.recallWeightAutomatic = 0;
  });
  Import(path);
  const auto dynamic = Get<APP_DynamicWeighingData_ST>(kDynamic.settings);
  EXPECT_EQ(dynamic.measureDuration, 4464) << "the low 16 bits";
  EXPECT_EQ(dynamic.startMode, 0);
  EXPECT_EQ(dynamic.general.captureMode, 1u);
  EXPECT_EQ(dynamic.sampleTare, 1);
  EXPECT_EQ(dynamic.general.automaticTareOn, 0);
  EXPECT_EQ(dynamic.general.recallWeightAutomatic, 0);
}

// Without a report layout dynamic weighing keeps all but its identification format.
TEST_F(ApplicationsWithoutTarget, DynamicWeighingWithoutItsReportLayoutStoresOnlyTheIdentificationFormat) {
  Seed();
  const Items before = Of(kDynamic);
  const std::string path = ExportGroup();
  // One value is changed for the settings, one for the preset tare and one for the identification
  // format. Only the last may arrive, although the elements of the first two are still in the file
  // and valid.
  EditFile(path, [](pugi::xml_node g) {
    Set(g, "DynamicWeighing/MainConfiguration/MeasurementDuration", "12");
    Set(g, "DynamicWeighing/Automation/PresetTare", "4");
    Set(g, "DynamicWeighing/IDFormat/TaskID1/Label", "Animal");
    Remove(g, "DynamicWeighing/ReportsConfiguration");
  });
  EXPECT_EQ(StagedOf(path, kDynamic), (std::vector<uint16_t>{kDynamic.identifications}));
  Import(path);
  EXPECT_EQ(Label(kDynamic), "Animal");
  // The loop covers the settings, the report layout and the preset tare, so the three are kept or
  // stored together.
  for (uint16_t id : {kDynamic.settings, kDynamic.reports, kDynamic.presetTare})
    EXPECT_EQ(Item(id), before.at(id)) << id;
}

// An info-weight unit of 32 or more ends the element after an empty weighing
// configuration; such a file imports only the identification format.
TEST_F(ApplicationsWithoutTarget, DynamicWeighingWithAnInfoUnitBeyondTheTable) {
  Seed();
  // 40 lies beyond the limit of 32, which the export meets while it writes the weighing
  // configuration.
  Change<APP_DynamicWeighingData_ST>(kDynamic.settings, [](auto& s) { s.general.secondaryUnit = 40; });
  std::string path;
  const std::string log = Captured([&] { path = ExportGroup(); });
  EXPECT_NE(log.find("unit is invalid, fun: createDynamicWeighingApplicationStructure, unit: 40"), std::string::npos)
      << log;
  // Automation and ReportsConfiguration would follow but are not written. For the import this is a
  // file without a report layout, which is why it ends like the test above.
  EXPECT_EQ(Names(path, "DynamicWeighing"),
            (std::vector<std::string>{"MainConfiguration", "IDFormat", "WeighingConfiguration"}));
  EXPECT_TRUE(Names(path, "DynamicWeighing/WeighingConfiguration").empty());
  // The empty path names the children of the group itself: nine applications are present, so the
  // broken one does not end the export.
  EXPECT_EQ(Names(path, "").size(), 9u) << "the others are written";
  EditFile(path, [](pugi::xml_node g) {
    Set(g, "DynamicWeighing/MainConfiguration/MeasurementDuration", "12");
    Set(g, "DynamicWeighing/IDFormat/TaskID1/Label", "Animal");
  });
  // Taken after the unit was set to 40, so the items must still hold that value after the import.
  const Items before = Of(kDynamic);
  EXPECT_EQ(StagedOf(path, kDynamic), (std::vector<uint16_t>{kDynamic.identifications}));
  Import(path);
  EXPECT_EQ(Label(kDynamic), "Animal");
  for (uint16_t id : {kDynamic.settings, kDynamic.reports, kDynamic.presetTare})
    EXPECT_EQ(Item(id), before.at(id)) << id;
}

// ---- back weighing ----

TEST_F(ApplicationsWithoutTarget, BackWeighingDifferenceDecimalPlacesComeOnlyWithAPercentage) {
  // Units 0 and 1 write no DecimalPlaces element, 2 and 0x1e do; the line between them is unit >=
  // 2.
  for (uint8_t unit : {0, 1, 2, 0x1e}) {
    Change<APP_BackWeighingData_ST>(kBack.settings, [&](auto& s) { s.differenceUnit = unit; });
    EXPECT_EQ(Has(ExportGroup(), "BackWeighing/MainConfiguration/DecimalPlaces"), unit >= 2) << int{unit};
  }
  struct Row {
    const char* what;
    std::string unit;  // empty: no DifferenceUnit element
    int32_t decimals;
  };
  // Stored before each: the unit 0x1e with 3 decimal places.
  const Row rows[] = {
      {"unit 1 ignores them", "1", 3},
      {"unit 2 takes them", "2", 4},
      {"against the unit stored when the file has none", "", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    (void)RoundTrip([&](pugi::xml_node g) {
      // With the element removed, the import judges the decimal places by the stored unit, the
      // seeded 0x1e, and takes the 4. With unit 1 in the file the same 4 is ignored and the stored
      // 3 stays.
      if (row.unit.empty())
        Remove(g, "BackWeighing/MainConfiguration/DifferenceUnit");
      else
        Set(g, "BackWeighing/MainConfiguration/DifferenceUnit", row.unit);
      Set(g, "BackWeighing/MainConfiguration/DecimalPlaces", "4");
    });
    EXPECT_EQ(Get<APP_BackWeighingData_ST>(kBack.settings).decimalPlaces, row.decimals);
  }
  // The difference value is an integer here: 1 unsigned, any other value signed.
  Seed();
  (void)RoundTrip([](pugi::xml_node g) { Set(g, "BackWeighing/MainConfiguration/DifferenceValue", "7"); });
  // The number itself is stored. In differential weighing the same element is a switch, and a 2
  // there becomes 0.
  EXPECT_EQ(Get<APP_BackWeighingData_ST>(kBack.settings).differenceValue, 7);
}

// Without a report layout back weighing stores everything else, and the layout as it was.
TEST_F(ApplicationsWithoutTarget, BackWeighingWithoutItsReportLayoutStoresTheRest) {
  Seed();
  const Items before = Of(kBack);
  const std::string path = ExportGroup();
  EditFile(path, [](pugi::xml_node g) {
    Remove(g, "BackWeighing/MainConfiguration/TareContainer");
    // The decimal place is stored only because the unit in the same file is 2 or more, so the two
    // edits belong together.
    Set(g, "BackWeighing/MainConfiguration/DifferenceUnit", "2");
    Set(g, "BackWeighing/MainConfiguration/DecimalPlaces", "1");
    Set(g, "BackWeighing/WeighingConfiguration/WeightCaptureMode", "3");
    Set(g, "BackWeighing/Automation/PresetTare", "4");
    // Back weighing has no automatic tare.
    Add(g, "BackWeighing/Automation", "AutomaticTare", "0");
    Set(g, "BackWeighing/IDFormat/TaskID1/Label", "Crucible");
    Remove(g, "BackWeighing/ReportsConfiguration");
  });
  Change<APP_BackWeighingData_ST>(kBack.settings, [](auto& s) { s.tareContainer = 0; });
  // Unlike density and formulation, the report item is staged although the file has no layout for
  // it. The order is identifications, preset tare, settings, reports.
  EXPECT_EQ(StagedOf(path, kBack),
            (std::vector<uint16_t>{kBack.identifications, kBack.presetTare, kBack.settings, kBack.reports}));
  Import(path);
  const auto back = Get<APP_BackWeighingData_ST>(kBack.settings);
  EXPECT_EQ(back.tareContainer, 0) << "kept without its element";
  EXPECT_EQ(back.differenceUnit, 2);
  EXPECT_EQ(back.decimalPlaces, 1);
  EXPECT_EQ(back.general.captureMode, 3u);
  EXPECT_EQ(back.general.automaticTareOn, 1) << "as seeded";
  EXPECT_EQ(TextOf(Get<APP_GeneralSetting_PresetTare_ST>(kBack.presetTare).value), "4");
  EXPECT_EQ(Label(kBack), "Crucible");
  // Being staged must not alter the item: it is written back with the contents it had.
  EXPECT_EQ(Item(kBack.reports), before.at(kBack.reports));
}

// ---- totaling ----

TEST_F(ApplicationsWithoutTarget, TotalingStoresInItsOrderOnlyWithItsReportLayout) {
  Seed();
  std::string path = ExportGroup();
  // The complete exported file gives the same order as back weighing. What differs is the missing
  // layout: there the list stays the same, here it shrinks to the identifications.
  EXPECT_EQ(StagedOf(path, kTotaling), (std::vector<uint16_t>{kTotaling.identifications, kTotaling.presetTare,
                                                              kTotaling.settings, kTotaling.reports}));
  EXPECT_FALSE(Has(path, "Totaling/ReportsConfiguration/TaskInformation"));
  EXPECT_FALSE(Has(path, "Totaling/ReportsConfiguration/ResultDetailInformation/InfoWeight"));

  // An info weight of the results that the export never writes is taken; task
  // information is not.
  Change<APP_ReportsContextualData_ST>(kTotaling.reports, [](auto& r) {
    // Both switches start at 0 and the file sets both to 1, so the results 1 and 0 show which of
    // the two elements is read.
    r.bytes[R::PUB_REPORT_INFO_WEIGHT_ON] = 0;
    r.bytes[R::PUB_REPORT_APP_SETTINGS_ON] = 0;
  });
  (void)RoundTrip([](pugi::xml_node g) {
    Add(g, "Totaling/ReportsConfiguration/ResultDetailInformation", "InfoWeight", "1");
    (void)Node(g, "Totaling/ReportsConfiguration")
        .append_child("TaskInformation")
        .append_child("ApplicationSettings")
        .text()
        .set("1");
  });
  EXPECT_EQ(ReportSwitch(kTotaling, R::PUB_REPORT_INFO_WEIGHT_ON), 1);
  EXPECT_EQ(ReportSwitch(kTotaling, R::PUB_REPORT_APP_SETTINGS_ON), 0);

  // Without the layout automatic tare and preset tare stay; the identification format
  // is stored.
  Seed();
  // Taken after seeding again, because the first half of the test changed the report switches.
  const Items before = Of(kTotaling);
  path = ExportGroup();
  EditFile(path, [](pugi::xml_node g) {
    Set(g, "Totaling/Automation/AutomaticTare", "0");
    Set(g, "Totaling/Automation/PresetTare", "4");
    Set(g, "Totaling/IDFormat/TaskID1/Label", "Lot");
    Remove(g, "Totaling/ReportsConfiguration");
  });
  // The edits of automatic tare and preset tare are valid but depend on the report layout, so
  // neither item is staged.
  EXPECT_EQ(StagedOf(path, kTotaling), (std::vector<uint16_t>{kTotaling.identifications}));
  Import(path);
  EXPECT_EQ(Label(kTotaling), "Lot");
  for (uint16_t id : {kTotaling.settings, kTotaling.reports, kTotaling.presetTare})
    EXPECT_EQ(Item(id), before.at(id)) << id;
}

// ---- differential weighing ----

TEST_F(ApplicationsWithoutTarget, DifferentialWeighingMainValues) {
  // The edit is held as a function, so each row can set or remove several elements; the other
  // fields are the values expected after the import.
  struct Row {
    const char* what;
    Edit edit;
    uint8_t samples;
    uint8_t backWeighings;
    uint8_t spill;
    uint8_t differenceValue;
    int32_t decimals;
  };
  // Stored before each: 12 samples, 2 back-weighings, spill correction on, signed, the
  // unit set 6 with 2 decimal places.
  const Row rows[] = {
      {"the low 8 bits",
       [](pugi::xml_node g) {
         // Both counts are kept in 8 bits: 300 - 256 = 44 and 258 - 256 = 2.
         Set(g, "DifferentialWeighing/MainConfiguration/Samples", "300");
         Set(g, "DifferentialWeighing/MainConfiguration/Backweighings", "258");
       },
       44, 2, 1, 1, 2},
      {"spill correction and the difference value are switches",
       [](pugi::xml_node g) {
         Set(g, "DifferentialWeighing/MainConfiguration/SpillCorrection", "0");
         // A 2 is stored as 0, neither as 2 nor as "on" for any value other than zero.
         Set(g, "DifferentialWeighing/MainConfiguration/DifferenceValue", "2");
       },
       12, 2, 0, 0, 2},
      {"an absent spill correction keeps it",
       [](pugi::xml_node g) { Remove(g, "DifferentialWeighing/MainConfiguration/SpillCorrection"); }, 12, 2, 1, 1, 2},
      {"unit 1 ignores the decimal places",
       [](pugi::xml_node g) {
         // Unit 1 takes no decimal places, so the 5 is dropped and the stored 2 stays. Unit 4 in
         // the next row takes the same 5.
         Set(g, "DifferentialWeighing/MainConfiguration/DifferenceUnit", "1");
         Set(g, "DifferentialWeighing/MainConfiguration/DecimalPlaces", "5");
       },
       12, 2, 1, 1, 2},
      {"unit 4 takes them",
       [](pugi::xml_node g) {
         Set(g, "DifferentialWeighing/MainConfiguration/DifferenceUnit", "4");
         Set(g, "DifferentialWeighing/MainConfiguration/DecimalPlaces", "5");
       },
       12, 2, 1, 1, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Seed();
    (void)RoundTrip(row.edit, [] {
      // Set after the export, so the row that removes the element has a 1 to keep and the row with
      // "0" has a 1 to clear.
      Change<APP_DifferentialWeighingData_ST>(kDifferential.settings, [](auto& s) { s.spillCorrection = 1; });
    });
    const auto differential = Get<APP_DifferentialWeighingData_ST>(kDifferential.settings);
    EXPECT_EQ(differential.sampleNumber, row.samples);
    EXPECT_EQ(differential.backWeighingNumber, row.backWeighings);
    EXPECT_EQ(differential.spillCorrection, row.spill);
    EXPECT_EQ(differential.differenceValue, row.differenceValue);
    EXPECT_EQ(differential.decimalPlaces, row.decimals);
  }
  // A spill correction "1" in the file sets it.
  Seed();
  (void)RoundTrip(
      [](pugi::xml_node) {},
      [] { Change<APP_DifferentialWeighingData_ST>(kDifferential.settings, [](auto& s) { s.spillCorrection = 0; }); });
  // The file was exported with spill correction on and the stored value cleared afterwards, so the
  // 1 comes from the file even without an edit.
  EXPECT_EQ(Get<APP_DifferentialWeighingData_ST>(kDifferential.settings).spillCorrection, 1);
  // The export follows the same rule as the import: with unit 1 there are no decimal places to
  // write.
  Change<APP_DifferentialWeighingData_ST>(kDifferential.settings, [](auto& s) { s.differenceUnit = 1; });
  EXPECT_FALSE(Has(ExportGroup(), "DifferentialWeighing/MainConfiguration/DecimalPlaces"));
}

// Without a report layout differential weighing stores everything else; the info weight
// of the results is read though never written, a measurement series is not.
TEST_F(ApplicationsWithoutTarget, DifferentialWeighingReportLayout) {
  Seed();
  Change<APP_ReportsContextualData_ST>(kDifferential.reports,
                                       [](auto& r) { r.bytes[R::PUB_REPORT_INFO_WEIGHT_ON] = 0; });
  Change<APP_DifferentialWeighingData_ST>(kDifferential.settings, [](auto& s) { s.general.measurementSeriesOn = 0; });
  std::string path = ExportGroup();
  EXPECT_FALSE(Has(path, "DifferentialWeighing/ReportsConfiguration/ResultDetailInformation/InfoWeight"));
  // MeasurementSeries is absent from the export, and the import below ignores it when it is added.
  // InfoWeight is absent as well but is read, so writing and reading do not match for that one.
  EXPECT_EQ(Names(path, "DifferentialWeighing/WeighingConfiguration/SeriesStatistics"),
            (std::vector<std::string>{"StatisticalCalculations", "AcceptanceRange"}));
  EditFile(path, [](pugi::xml_node g) {
    Add(g, "DifferentialWeighing/ReportsConfiguration/ResultDetailInformation", "InfoWeight", "1");
    Add(g, "DifferentialWeighing/WeighingConfiguration/SeriesStatistics", "MeasurementSeries", "1");
  });
  Import(path);
  EXPECT_EQ(ReportSwitch(kDifferential, R::PUB_REPORT_INFO_WEIGHT_ON), 1);
  EXPECT_EQ(Get<APP_DifferentialWeighingData_ST>(kDifferential.settings).general.measurementSeriesOn, 0);

  // The second half needs the seeded values back, since the import above turned on the info weight
  // switch.
  Seed();
  const Items before = Of(kDifferential);
  path = ExportGroup();
  EditFile(path, [](pugi::xml_node g) {
    Set(g, "DifferentialWeighing/MainConfiguration/Samples", "30");
    Set(g, "DifferentialWeighing/WeighingConfiguration/WeighingProfile", "2");
    Set(g, "DifferentialWeighing/Automation/AutomaticZero", "1");
    Set(g, "DifferentialWeighing/Automation/PresetTare", "4");
    Set(g, "DifferentialWeighing/IDFormat/TaskID1/Label", "Filter");
    Remove(g, "DifferentialWeighing/ReportsConfiguration");
  });
  // As with back weighing, the item list is the same as for a complete file and the report item is
  // stored with its old contents.
  EXPECT_EQ(StagedOf(path, kDifferential),
            (std::vector<uint16_t>{kDifferential.identifications, kDifferential.presetTare, kDifferential.settings,
                                   kDifferential.reports}));
  Import(path);
  const auto differential = Get<APP_DifferentialWeighingData_ST>(kDifferential.settings);
  EXPECT_EQ(differential.sampleNumber, 30);
  EXPECT_EQ(differential.general.weighingProfileIndex, 2);
  // The zero value is kept as text, so it is compared with "1" as a string, not as a number.
  EXPECT_EQ(TextOf(differential.general.automaticZeroValue), "1");
  EXPECT_EQ(TextOf(Get<APP_GeneralSetting_PresetTare_ST>(kDifferential.presetTare).value), "4");
  EXPECT_EQ(Label(kDifferential), "Filter");
  EXPECT_EQ(Item(kDifferential.reports), before.at(kDifferential.reports));
}

// A file whose group holds only one of them changes only that one, and an element that
// is missing changes nothing.
TEST_F(ApplicationsWithoutTarget, AMissingElementChangesNothingOfItsApplication) {
  // Each pass takes out one application and leaves the rest of the group in the file. The import
  // still has other items to store, and none of that may touch the one left out.
  for (const ApplicationItems& missing : {kDensity, kFormulation, kDynamic, kBack, kTotaling, kDifferential}) {
    SCOPED_TRACE(missing.element);
    Seed();
    const Items before = Of(missing);
    const std::string path = ExportGroup();
    EditFile(path, [&](pugi::xml_node g) { Remove(g, missing.element); });
    EXPECT_TRUE(StagedOf(path, missing).empty());
    Import(path);
    // Compares the full set of the application's items at once, including identifications, which
    // the other tests see stored even without a report layout.
    EXPECT_EQ(Of(missing), before);
  }
}

}  // namespace
}  // namespace BusinessTest
