// The documents of a density sample and of a back-weighing sample: the density Task
// with its parameters, weighings and calculations, and back weighing under its own
// root with the weighings and the differences.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QtvFixture.h"
#include "balance/publish/formatter/PUB_RecordViews.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// Density documents are built from two sources: the settings in item 61109, which give the method
// and the liquid, and a record whose weights and results are ready-made texts. SetUp stores one
// adjustment and the settings for a solid in water. A test calls Settings again or passes other
// texts to Record, then checks listings of the blocks under Task.
class QtvDensity : public QtvFixture {
 protected:
  void SetUp() override {
    QtvFixture::SetUp();
    if (HasFatalFailure()) return;
    StoreAdjustmentAt(0, At(2025, 3, 1, 8, 30, 15));
    Settings(0, 1, 20.0, 0.9982);
  }
  // Method 0 solid, 1 liquid; liquid 1 water, 2 another.
  void Settings(uint32_t method, uint32_t liquid, double temperature, double density, const std::string& name = "") {
    Put<uint32_t>(kUnit, 0);
    Put<uint32_t>(152, method);
    Put<uint32_t>(160, liquid);
    // The name field has 92 bytes and ends where the temperature of water begins, 164 + 92 = 256.
    // It is cleared first so that a shorter name leaves no tail of an earlier one, and a name must
    // fit in it.
    std::memset(m_settings + 164, 0, 92);
    std::memcpy(m_settings + 164, name.data(), name.size());
    // Water and another liquid have separate pairs of temperature and density. After a call for
    // liquid 2 the water pair still holds 20.0 and 0.9982 from SetUp, so reading the wrong pair
    // shows up in the document.
    Put<double>(liquid == 1 ? 256 : 272, temperature);
    Put<double>(liquid == 1 ? 264 : 280, density);
    CacheItem(61109, m_settings, sizeof m_settings);
  }
  // Defaults describe a complete record. A test spoils one text at a time by leaving out its unit,
  // while the numeric weights stay the same.
  static PUB_FormatUnion Record(const std::string& air = "12.3456 g", const std::string& liquid = "D 10.1234 g",
                                const std::string& volume = "2.2222 cm3", const std::string& density = "5.5555 g/cm3") {
    PUB_FormatUnion record;
    PUB_DensityResultData_ST& r = record.densityResult;
    ADP_DensityStep_ST step{};
    step.weight = Weight(12.3456, 0, 0);
    FillText(step.text, air);
    PUB_PutRecordPart(r.inAir, step);
    // The same step object is used for both parts, so weight and text are both replaced before the
    // second is stored. This one differs by the 2 in its weight and the leading "D" in its text.
    // The document must report it as pretared and give the number without the letter.
    step.weight = Weight(10.1234, 0, 2);
    FillText(step.text, liquid);
    PUB_PutRecordPart(r.inLiquid, step);
    FillText(r.volume, volume);
    FillText(r.density, density);
    // Entry 3 is the sample identification, the same index that the switch uses. The blanks around
    // the value are there to be trimmed.
    SetId(r.identifications.entries[3], "Sample", " D-1 ", true, 1);
    return record;
  }
  static Built Density(const PUB_FormatUnion& record) { return Build(7, PUB_TYPE_DENSITY_SAMPLE, record); }
};

TEST_F(QtvDensity, SolidInDistilledWater) {
  const Built built = Density(Record());
  ASSERT_TRUE(built.ok) << built.text;
  EXPECT_EQ(Attributes(At(built, "DensityProtocol/Task")), "ApplicationName=Density");
  std::string names;
  // Names are gathered in document order, so a missing, additional or moved child changes the
  // string.
  for (pugi::xml_node c = At(built, "DensityProtocol/Task").first_child(); c; c = c.next_sibling())
    names += std::string(c.name()) + " ";
  EXPECT_EQ(names, "TaskIdentifiers DensityParameters LevelStatus Results ");
  // The temperature has one decimal and the density five, so 0.9982 becomes "0.99820". The degree
  // sign is given as UTF-8 bytes, and the literal is split after it because the following C would
  // count as a hex digit.
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/DensityParameters")),
            "DensityParameters\n"
            "  Method = \"Solid\"\n"
            "  Liquid temperature=\"20.0\" tUnit=\"\xC2\xB0"
            "C\" density=\"0.99820\" dUnit=\"g/cm3\" = \"Distilled water\"\n");
  // The record carries the ID D-1, but its switch is not set here, so the identifier element is
  // written with an empty description and no text.
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/Results")),
            "Results\n"
            "  ResultIdentifier description=\"\"\n"
            "  ResultItem\n"
            "    Weighing processStep=\"Weight in air\"\n"
            "      Weight unit=\"g\" = \"12.3456\"\n"
            "      Stable = \"true\"\n"
            "      Pretared = \"false\"\n"
            "  ResultItem\n"
            "    Weighing processStep=\"Weight in liquid\"\n"
            "      Weight unit=\"g\" = \"10.1234\"\n"
            "      Stable = \"true\"\n"
            "      Pretared = \"true\"\n"
            "  Calculations\n"
            "    VolumeOfSolid unit=\"cm3\" = \"2.2222\"\n"
            "    Density unit=\"g/cm3\" = \"5.5555\"\n");
}

TEST_F(QtvDensity, AnotherLiquidGivesItsNameTemperatureAndDensity) {
  Settings(0, 2, 21.5, 0.78945, "Ethanol");
  const Built built = Density(Record());
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/DensityParameters/Liquid")),
            "Liquid temperature=\"21.5\" tUnit=\"\xC2\xB0"
            "C\" density=\"0.78945\" dUnit=\"g/cm3\" = \"Ethanol\"\n");
}

TEST_F(QtvDensity, ALiquidDeterminationHasOnlyMethodAndDensity) {
  // Water, its temperature and a volume are all still supplied, so their absence from the document
  // follows from method 1 and not from missing input.
  Settings(1, 1, 20.0, 0.9982);
  const Built built = Density(Record());
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/DensityParameters")),
            "DensityParameters\n"
            "  Method = \"Liquid\"\n");
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/Results/Calculations")),
            "Calculations\n"
            "  Density unit=\"g/cm3\" = \"5.5555\"\n");
}

TEST_F(QtvDensity, AStepTextWithoutUnitStopsTheResultsButTheDocumentIsSent) {
  Built built;
  // Without a unit the step text cannot be split into value and unit. The Results end right after
  // the opened Weighing element: the second step and the calculations are missing as well, yet the
  // build reports success.
  const std::string log = Captured([&] { built = Density(Record("12.3456")); });
  ASSERT_TRUE(built.ok) << "the document goes out with its Results cut short";
  EXPECT_NE(log.find("function: createResultsNode, Weight in air: Cannot get net weight str value."), std::string::npos)
      << log;
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/Results")),
            "Results\n"
            "  ResultIdentifier description=\"\"\n"
            "  ResultItem\n"
            "    Weighing processStep=\"Weight in air\"\n");
}

TEST_F(QtvDensity, AVolumeWithoutUnitIsLeftOut) {
  // Unlike a bad step text, a volume that cannot be split costs only its own element, and the
  // density after it is still written.
  const Built built = Density(Record("12.3456 g", "D 10.1234 g", "2.2222"));
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/Results/Calculations")),
            "Calculations\n"
            "  Density unit=\"g/cm3\" = \"5.5555\"\n");
}

TEST_F(QtvDensity, WithIdentificationOnTheSampleIdIsUnderResults) {
  APP_AppIdentificationsData_ST ids{};
  // With the switch on, the identifier gets its description and the trimmed value, "D-1" from "
  // D-1 ".
  ids.entries[3].active = 1;
  CacheItem(61303, &ids, sizeof ids);
  const Built built = Density(Record());
  EXPECT_EQ(Listing(At(built, "DensityProtocol/Task/Results/ResultIdentifier")),
            "ResultIdentifier description=\"Sample ID\" = \"D-1\"\n");
}

// ---- back weighing

class QtvBackWeighing : public QtvFixture {
 protected:
  void SetUp() override {
    QtvFixture::SetUp();
    if (HasFatalFailure()) return;
    StoreAdjustmentAt(0, At(2025, 3, 1, 8, 30, 15));
    Switches(0);
    // Application 26 is the one passed to Build below. It is also made the running one, which the
    // root name expected in the tests goes with.
    m_standIns.runningType.store(26);
  }
  void Switches(uint8_t bits) {
    Put<uint32_t>(kUnit, 0);
    // One byte holds the switches for the optional results. 0 leaves just the difference, while
    // 0x1E sets bits 1 to 4 and brings in the four percentages.
    m_settings[153] = bits;
    CacheItem(61111, m_settings, sizeof m_settings);
  }
  static PUB_FormatUnion Record(const std::string& difference = "-1.250 g") {
    PUB_FormatUnion record;
    PUB_BackWeighingResultData_ST& r = record.backWeighingResult;
    ADP_BackWeighingStep_ST step{};
    // The flag stays set when the object is reused for the final step, where only the weight
    // changes.
    step.done = 1;
    step.weight = Weight(12.345, 0, 0);
    PUB_PutRecordPart(r.initialStep, step);
    step.weight = Weight(11.095, 0, 0);
    PUB_PutRecordPart(r.finalStep, step);
    // All optional values are present and valid in every record, so when one is missing from a
    // document, its switch is the reason. The numbers fit together: 11.095 - 12.345 = -1.250,
    // which is -10.13 % of the initial weight, and 11.095 is 89.87 % of it.
    r.differencePresent = 1;
    FillText(r.difference, difference);
    r.differencePercentValid = 1;
    FillText(r.differencePercent, "-10.13 %");
    r.absolutePercentValid = 1;
    FillText(r.absolutePercent, "89.87 %");
    r.atroAMValid = 1;
    FillText(r.atroAM, "11.27 %");
    r.atroADValid = 1;
    FillText(r.atroAD, "111.27 %");
    SetId(r.identifications.entries[3], "Sample", "B-2", true, 1);
    return record;
  }
  static Built BackWeighing(const PUB_FormatUnion& record) { return Build(26, PUB_TYPE_BACK_WEIGHING_SAMPLE, record); }
};

TEST_F(QtvBackWeighing, TheDocumentOfASample) {
  Switches(0x1E);
  const Built built = BackWeighing(Record());
  ASSERT_TRUE(built.ok) << built.text;
  ASSERT_TRUE(At(built, "DifferentialWeighingProtocol")) << "not BackWeighingProtocol, while back weighing runs";
  EXPECT_EQ(Attributes(At(built, "DifferentialWeighingProtocol/Task")), "ApplicationName=Back-weighing");
  std::string names;
  for (pugi::xml_node c = At(built, "DifferentialWeighingProtocol/Task").first_child(); c; c = c.next_sibling())
    names += std::string(c.name()) + " ";
  EXPECT_EQ(names, "TaskIdentifiers LevelStatus Results ");
  // Differences stands inside the second ResultItem, beside the final Weighing. Each text of the
  // record is split at its blank, so "-10.13 %" becomes the value "-10.13" and the unit "%".
  EXPECT_EQ(Listing(At(built, "DifferentialWeighingProtocol/Task/Results")),
            "Results\n"
            "  Sample\n"
            "    SampleNumber = \"1\"\n"
            "    ResultItem\n"
            "      Weighing processStep=\"Initial weight\"\n"
            "        NetWeight unit=\"g\" = \"12.345\"\n"
            "        TareWeight unit=\"g\" = \"0.000\"\n"
            "        GrossWeight unit=\"g\" = \"12.345\"\n"
            "        Stable = \"true\"\n"
            "        Pretared = \"false\"\n"
            "    ResultItem\n"
            "      Weighing processStep=\"Final weight\"\n"
            "        NetWeight unit=\"g\" = \"11.095\"\n"
            "        TareWeight unit=\"g\" = \"0.000\"\n"
            "        GrossWeight unit=\"g\" = \"11.095\"\n"
            "        Stable = \"true\"\n"
            "        Pretared = \"false\"\n"
            "      Differences\n"
            "        Difference unit=\"g\" = \"-1.250\"\n"
            "        Percentage unit=\"%\" = \"-10.13\"\n"
            "        AbsPercentage unit=\"%\" = \"89.87\"\n"
            "        AtroAM unit=\"%\" = \"11.27\"\n"
            "        AtroAD unit=\"%\" = \"111.27\"\n");
}

TEST_F(QtvBackWeighing, SwitchesOffLeaveOnlyTheDifference) {
  const Built built = BackWeighing(Record());
  // The final weighing is found as the last child of Sample, so an element added after it would
  // make this lookup miss.
  const pugi::xml_node differences =
      At(built, "DifferentialWeighingProtocol/Task/Results/Sample").last_child().child("Differences");
  EXPECT_EQ(Listing(differences),
            "Differences\n"
            "  Difference unit=\"g\" = \"-1.250\"\n");
}

TEST_F(QtvBackWeighing, ADifferenceOfOnePieceLeavesDifferencesEmpty) {
  // The text has no unit and cannot be split. The Differences element remains but has no children,
  // and the document is still made.
  const Built built = BackWeighing(Record("-1.250"));
  ASSERT_TRUE(built.ok);
  const pugi::xml_node differences =
      At(built, "DifferentialWeighingProtocol/Task/Results/Sample").last_child().child("Differences");
  EXPECT_EQ(Listing(differences), "Differences\n");
}

TEST_F(QtvBackWeighing, TheSampleIdentifierOnlyWithItsSwitch) {
  Built built = BackWeighing(Record());
  // With the switch off the element is left out altogether, whereas a density document keeps an
  // empty one.
  EXPECT_FALSE(At(built, "DifferentialWeighingProtocol/Task/Results/Sample/ResultIdentifier"));
  APP_AppIdentificationsData_ST ids{};
  ids.entries[3].active = 1;
  CacheItem(61306, &ids, sizeof ids);
  built = BackWeighing(Record());
  EXPECT_EQ(Listing(At(built, "DifferentialWeighingProtocol/Task/Results/Sample/ResultIdentifier")),
            "ResultIdentifier description=\"Sample ID\" = \"B-2\"\n");
  // The sample number does not depend on the switch and stays 1 beside the identifier.
  EXPECT_STREQ(At(built, "DifferentialWeighingProtocol/Task/Results/Sample/SampleNumber").text().get(), "1");
}

}  // namespace
}  // namespace BusinessTest
