// The elements inside a result and inside ApplicationInfo: the sample with every report
// item off, piece counting's tare in the info unit, the sample identifications, the
// tolerance states of check weighing, target and tolerances, the dynamic weighing and
// density settings, and a series from the published list or the stored series.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "XmlFixture.h"
#include "balance/utils/UTL_Utilities.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using XmlRecords::PublishSample;
using XmlRecords::PublishSeries;

class XmlResultNodes : public XmlFixture {
 protected:
  std::vector<std::string> SampleNames(const std::string& path) {
    const pugi::xml_document& doc = Load(path);
    return Names(doc.document_element().child("Task").child("Results").last_child().child("Sample"));
  }
  // ApplicationInfo of a document built now for this kind, as text of its elements.
  std::string AppInfo(PUB_XmlType_E kind) {
    const std::string path = Path("info" + std::to_string(m_infos++) + ".xml");
    Utilities::UTL_XmlDoc_C doc;
    Utilities::UTL_XmlNode_C results;
    EXPECT_TRUE(Xml::createCommonNodes(path, doc, results, kind));
    std::string text;
    EXPECT_TRUE(doc.saveToContent(text, false));
    if (text.find("<ApplicationInfo />") != std::string::npos) return std::string();
    const size_t from = text.find("<ApplicationInfo>");
    const size_t to = text.find("</ApplicationInfo>");
    if (from == std::string::npos || to == std::string::npos) return text;
    std::string inner = text.substr(from + 17, to - from - 17);
    std::string flat;
    for (const char c : inner)
      if (c != '\t' && c != '\n') flat += c;
    return flat;
  }
  int m_infos{0};
};

TEST_F(XmlResultNodes, AllReportItemsOff) {
  SetReport({});
  Run(0, 61102);
  const std::string path = Path("off.xml");
  ASSERT_NE(PublishSample(App::Basic, BasicSample(), path), 0);
  EXPECT_EQ(SampleNames(path), (std::vector<std::string>{"Stability", "Pretared", "NetWeight"}));
  const pugi::xml_document& doc = Load(path);
  EXPECT_EQ(Names(At(doc, "WeighingProtocol/Task/Results/Result")), (std::vector<std::string>{"SampleID", "Sample"}));
  EXPECT_EQ(Names(At(doc, "WeighingProtocol/Task")), std::vector<std::string>{"Results"});
}

TEST_F(XmlResultNodes, EveryItemInItsOrder) {
  SetReport(AllCsvItems());
  Put<uint32_t>(kUnit, 0);
  m_settings[kTarget] = 1;  // target on, 0 g, tolerances off
  Run(11, 61100);
  XmlRecords::Sample s = BasicSample();
  s.tolerance = 5;
  const std::string path = Path("all.xml");
  ASSERT_NE(PublishSample(App::Check, s, path), 0);
  EXPECT_EQ(SampleNames(path),
            (std::vector<std::string>{"ResultState", "BrevoltState", "ToleranceState", "LevelingState",
                                      "ResultCreationTimestamp", "Stability", "Pretared", "NetWeight", "TareWeight",
                                      "GrossWeight", "InfoWeight", "WeightTolState"}));
  const pugi::xml_node sample = At(Load(path), "CheckWeighingProtocol/Task/Results/Result/Sample");
  EXPECT_STREQ(sample.child_value("WeightTolState"), "below");
  EXPECT_STREQ(sample.child_value("ToleranceState"), "Outside");
  EXPECT_STREQ(sample.child_value("BrevoltState"), "N/A");
  EXPECT_STREQ(sample.child_value("InfoWeight"), "100.00");
  EXPECT_STREQ(sample.child("InfoWeight").attribute("unit").value(), "g");
}

TEST_F(XmlResultNodes, PieceCountingResultGolden) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  Put<uint32_t>(kUnit, kPieces);
  APP_TargetTolerancesData_ST target{};
  target.targetWeightOn = true;
  target.targetWeight = 250.7;
  target.toleranceSymmetric = true;
  target.tolerance = 2.9;
  Put(kTarget, target);
  Put<uint16_t>(kReferencePieces, 10);
  std::memcpy(m_settings + kPieceWeight, "0.25", 4);
  Put<uint32_t>(kPieceWeightUnit, 0);
  Run(1, 61104);
  const uint8_t preset[8] = {1};
  CacheItem(61202, preset, sizeof preset);
  std::vector<ADP_ApplicationSamples_ST> samples(2, ZeroSample());
  samples[0].weight = Weight(20, 0, 0);
  samples[1].weight = Weight(3, 2, 2);
  samples[1].resultState = 2;
  for (size_t i = 0; i < 2; ++i) {
    SetId(samples[i].ids.entries[0], "Lot", "own", true, 0);  // the series' own: not repeated
    SetId(samples[i].ids.entries[1], "Vial", "V" + std::to_string(i + 1), true, 1);
  }
  const std::string path = Path("pieces.xml");
  ASSERT_NE(PublishSeries(App::Pieces, &samples, {{true, "Lot", "L-9"}}, path), 0);
  EXPECT_EQ(ReadFile(path), XmlGolden("piece_result.xml"));
}

TEST_F(XmlResultNodes, CheckWeighingSampleGolden) {
  SetDelimiter(3);
  SetReport({PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON});
  Put<uint32_t>(kUnit, 0);
  APP_TargetTolerancesData_ST target{};
  target.targetWeightOn = true;
  target.targetWeight = 100;
  target.toleranceSymmetric = true;
  target.tolerance = 2.5;
  target.toleranceInPercent = true;
  Put(kTarget, target);
  m_settings[kThresholdOn] = 1;
  Put<int32_t>(kThreshold, 10);
  Run(11, 61100);
  XmlRecords::Sample s = BasicSample(100.012, "C0");
  s.tolerance = 3;
  s.brevolt = 1;
  s.deviation = "+0.012";
  s.deviationUnit = "g";
  const std::string path = Path("check.xml");
  ASSERT_NE(PublishSample(App::Check, s, path), 0);
  EXPECT_EQ(ReadFile(path), XmlGolden("check_sample.xml"));
}

TEST_F(XmlResultNodes, CheckWeighingToleranceStates) {
  SetReport({});
  Run(11, 61100);
  struct Case {
    uint32_t state;
    const char* word;
    bool deviation;
  };
  const Case cases[] = {{0, "N/A", false},   {1, "in", true},     {2, "N/A", false},    {3, "in", true},
                        {4, "above", false}, {5, "below", false}, {6, "Outside", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    XmlRecords::Sample s = BasicSample();
    s.tolerance = c.state;
    s.deviation = "-0.30";
    s.deviationUnit = "mg";
    const std::string path = Path("tol" + std::to_string(c.state) + ".xml");
    ASSERT_NE(PublishSample(App::Check, s, path), 0);
    const pugi::xml_node sample = At(Load(path), "CheckWeighingProtocol/Task/Results/Result/Sample");
    EXPECT_STREQ(sample.child_value("WeightTolState"), c.word);
    EXPECT_EQ(static_cast<bool>(sample.child("Deviation")), c.deviation);
    if (c.deviation) {
      EXPECT_STREQ(sample.child_value("Deviation"), "-0.30");
      EXPECT_STREQ(sample.child("Deviation").attribute("unit").value(), "mg");
    }
  }
  // Other applications write no weight tolerance state.
  Run(0, 61102);
  XmlRecords::Sample s = BasicSample();
  s.tolerance = 3;
  ASSERT_NE(PublishSample(App::Basic, s, Path("basic.xml")), 0);
  EXPECT_EQ(SampleNames(Path("basic.xml")), (std::vector<std::string>{"Stability", "Pretared", "NetWeight"}));
}

TEST_F(XmlResultNodes, PieceCountingTareInTheInfoUnit) {
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 3), 0);  // mg
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  Put<uint32_t>(kUnit, kPieces);
  Run(1, 61104);
  XmlRecords::Sample s = BasicSample(2.5);
  s.weight = Weight(2.5, 0.5, 1);
  const std::string path = Path("tare.xml");
  ASSERT_NE(PublishSample(App::Pieces, s, path), 0);
  const pugi::xml_node sample = At(Load(path), "CountingProtocol/Task/Results/Result/Sample");
  EXPECT_STREQ(sample.child_value("NetWeight"), "10");
  EXPECT_STREQ(sample.child("NetWeight").attribute("unit").value(), "PCS");
  EXPECT_STREQ(sample.child("TareWeight").attribute("unit").value(), "mg");
  EXPECT_STREQ(sample.child_value("TareWeight"), "500");
  EXPECT_STREQ(sample.child_value("GrossWeight"), "12");
  EXPECT_STREQ(sample.child("GrossWeight").attribute("unit").value(), "PCS");
}

TEST_F(XmlResultNodes, SampleIdentifications) {
  SetReport({});
  Run(0, 61102);
  XmlRecords::Sample s = BasicSample();
  SetId(s.ids.entries[3], "Sample", "", true, 1);
  SetId(s.ids.entries[0], "Batch", "A17", true, 1);
  SetId(s.ids.entries[1], "Series", "own", true, 0);  // not the sample's
  SetId(s.ids.entries[2], "Vial", "V3", true, 1);
  const std::string path = Path("ids.xml");
  ASSERT_NE(PublishSample(App::Basic, s, path), 0);
  const pugi::xml_document& doc = Load(path);
  const pugi::xml_node result = At(doc, "WeighingProtocol/Task/Results/Result");
  EXPECT_EQ(Names(result), (std::vector<std::string>{"SampleID", "SampleDescriptions", "Sample"}));
  EXPECT_TRUE(result.child("SampleID").first_child().empty());
  const pugi::xml_node descriptions = result.child("SampleDescriptions");
  EXPECT_EQ(Names(descriptions), (std::vector<std::string>{"SampleDescription1", "SampleDescription3"}));
  EXPECT_STREQ(descriptions.child_value("SampleDescription1"), "A17");
  EXPECT_STREQ(descriptions.child("SampleDescription1").attribute("description1").value(), "Batch");
  EXPECT_STREQ(descriptions.child("SampleDescription3").attribute("description3").value(), "Vial");
  // Inactive identifications write nothing.
  XmlRecords::Sample none = BasicSample();
  none.ids.entries[3].active = 0;
  SetId(none.ids.entries[0], "Batch", "A17", false, 1);
  ASSERT_NE(PublishSample(App::Basic, none, Path("none.xml")), 0);
  EXPECT_EQ(Names(At(Load(Path("none.xml")), "WeighingProtocol/Task/Results/Result")),
            std::vector<std::string>{"Sample"});
}

TEST_F(XmlResultNodes, TargetAndTolerances) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  Put<uint32_t>(kUnit, 0);
  struct Case {
    const char* name;
    APP_TargetTolerancesData_ST target;
    const char* expected;
  };
  auto tt = [](bool on, bool sym, bool symPct, bool up, bool upPct, bool low, bool lowPct) {
    APP_TargetTolerancesData_ST t{};
    t.targetWeightOn = on;
    t.targetWeight = 50;
    t.toleranceSymmetric = sym;
    t.tolerance = 1.5;
    t.toleranceInPercent = symPct;
    t.toleranceUpperOn = up;
    t.toleranceUpper = 2;
    t.toleranceUpperInPercent = upPct;
    t.toleranceLowOn = low;
    t.toleranceLow = 0.25;
    t.toleranceLowInPercent = lowPct;
    return t;
  };
  const Case cases[] = {
      {"off", tt(false, true, false, true, false, true, false),
       "<Target>Inactive</Target><UpperTolerance>Inactive</UpperTolerance><LowerTolerance>Inactive</LowerTolerance>"},
      {"only lower in percent", tt(true, false, false, false, false, true, true),
       "<Target unit=\"g\">50.00</Target><UpperTolerance>Inactive</UpperTolerance>"
       "<LowerTolerance unit=\"%\">0.25</LowerTolerance>"},
      {"symmetric", tt(true, true, false, false, false, false, false),
       "<Target unit=\"g\">50.00</Target><UpperTolerance unit=\"g\">1.50</UpperTolerance>"
       "<LowerTolerance unit=\"g\">1.50</LowerTolerance>"},
      {"upper only", tt(true, false, false, true, false, false, false),
       "<Target unit=\"g\">50.00</Target><UpperTolerance unit=\"g\">2.00</UpperTolerance>"
       "<LowerTolerance>Inactive</LowerTolerance>"},
      {"none", tt(true, false, false, false, false, false, false),
       "<Target unit=\"g\">50.00</Target><UpperTolerance>Inactive</UpperTolerance>"
       "<LowerTolerance>Inactive</LowerTolerance>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(kTarget, c.target);
    Run(0, 61102);
    EXPECT_EQ(AppInfo(PUB_XML_WEIGHING), c.expected);
  }
  // Threshold of check weighing, on with a negative value and off.
  Put(kTarget, tt(false, false, false, false, false, false, false));
  m_settings[kThresholdOn] = 1;
  Put<int32_t>(kThreshold, -7);
  Run(11, 61100);
  EXPECT_NE(AppInfo(PUB_XML_CHECK_WEIGHING).find("<Threshold unit=\"%\">-7</Threshold>"), std::string::npos);
  m_settings[kThresholdOn] = 0;
  Run(11, 61100);
  EXPECT_NE(AppInfo(PUB_XML_CHECK_WEIGHING).find("<Threshold>Inactive</Threshold>"), std::string::npos);
  // Totaling has no settings of its own to show.
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  EXPECT_EQ(AppInfo(PUB_XML_TOTALING), "");
}

TEST_F(XmlResultNodes, DynamicAndDensitySettings) {
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  Put<uint16_t>(kMeasuringTime, 5);
  Put<uint32_t>(156, 1);
  Run(4, 61107);
  const std::string dynamic = AppInfo(PUB_XML_DYNAMIC_WEIGHING);
  EXPECT_EQ(dynamic.find("<MeasuringTime unit=\"s\">5</MeasuringTime><StartMode>Automatic</StartMode><Unit>"), 0u)
      << dynamic;
  Put<uint32_t>(156, 2);
  Run(4, 61107);
  EXPECT_NE(AppInfo(PUB_XML_DYNAMIC_WEIGHING).find("<StartMode>Manual</StartMode>"), std::string::npos);

  std::memset(m_settings, 0, sizeof m_settings);
  Put<uint32_t>(160, 1);
  Put<double>(256, 20.0);
  Run(7, 61109);
  const std::string water = "<LiquidName>Distilled water</LiquidName><LiquidDensity unit=\"g/cm3\">" +
                            [] {
                              char text[32];
                              std::snprintf(text, sizeof text, "%.5f", UTL_Utilities_C::getWaterDensityValue(20.0));
                              return std::string(text);
                            }() +
                            "</LiquidDensity><Temperature unit=\"\xC2\xB0"
                            "C\">20.0</Temperature>";
  EXPECT_EQ(AppInfo(PUB_XML_DENSITY), water);
  Put<uint32_t>(160, 2);
  std::memcpy(m_settings + 164, "Ethanol", 7);
  Put<double>(272, -1.25);
  Put<double>(280, 0.78934);
  Run(7, 61109);
  EXPECT_EQ(AppInfo(PUB_XML_DENSITY),
            "<LiquidName>Ethanol</LiquidName><LiquidDensity unit=\"g/cm3\">0.78934</LiquidDensity>"
            "<Temperature unit=\"\xC2\xB0"
            "C\">-1.2</Temperature>");
}

TEST_F(XmlResultNodes, SeriesFromTheListOrTheStore) {
  SetReport({PUB_REPORT_RESULT_STATE_ON});
  Run(0, 61102);
  std::vector<ADP_ApplicationSamples_ST> stored(3, ZeroSample());
  for (size_t i = 0; i < 3; ++i) {
    stored[i].weight = Weight(10 + static_cast<double>(i), 0, 0);
    SetId(stored[i].ids.entries[3], "Sample", "S" + std::to_string(i + 1), true, 1);
  }
  StoreSeries(51400, 51500, stored, 1);
  auto ids = [&](const std::string& path) {
    std::vector<std::string> out;
    for (const pugi::xml_node r : At(Load(path), "WeighingProtocol/Task/Results").children("Result"))
      out.emplace_back(r.child_value("SampleID"));
    return out;
  };
  ASSERT_NE(PublishSeries(App::Basic, nullptr, {{true, "Lot", "L"}}, Path("stored.xml")), 0);
  EXPECT_EQ(ids(Path("stored.xml")), (std::vector<std::string>{"S1", "S2", "S3"}));
  EXPECT_TRUE(At(Load(Path("stored.xml")), "WeighingProtocol/Task/TaskIdentifiers"));
  // The published list wins over the store; the store's series has closed meanwhile.
  StoreSeries(51400, 51500, {}, 0);
  std::vector<ADP_ApplicationSamples_ST> listed(stored.begin(), stored.begin() + 2);
  ASSERT_NE(PublishSeries(App::Basic, &listed, {{true, "Lot", "L"}}, Path("listed.xml")), 0);
  EXPECT_EQ(ids(Path("listed.xml")), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_TRUE(At(Load(Path("listed.xml")), "WeighingProtocol/Task/TaskIdentifiers"));
  // A closed series: an empty Results, a document still saved.
  ASSERT_NE(PublishSeries(App::Basic, nullptr, {{true, "Lot", "L"}}, Path("closed.xml")), 0);
  EXPECT_TRUE(ids(Path("closed.xml")).empty());
  // A sample writer after a result writer on this thread reads no stale list.
  ASSERT_NE(PublishSample(App::Basic, BasicSample(), Path("after.xml")), 0);
  EXPECT_EQ(Xml::Context().m_listed, nullptr);
}

}  // namespace
}  // namespace BusinessTest

namespace BusinessTest {
namespace {

// Kinds without stored series write no series result: no state item is nothing to
// write, a state item without its samples item is a fault.
TEST_F(XmlResultNodes, SeriesOfKindsWithoutStoredSeries) {
  SetReport({});
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C results;
  ASSERT_TRUE(Xml::createCommonNodes(Path("percent.xml"), doc, results, PUB_XML_PERCENT_WEIGHING));
  const std::string log = Captured([&] { EXPECT_TRUE(Xml::createOneSeriesResultNode(results)); });
  EXPECT_NE(log.find("m_appStateID = 0."), std::string::npos) << log;
  ASSERT_TRUE(Xml::SetContext(PUB_XML_WEIGHING));
  Xml::Context().m_appSampleDataID = 0;
  const std::string log2 = Captured([&] { EXPECT_FALSE(Xml::createOneSeriesResultNode(results)); });
  EXPECT_NE(log2.find("m_appSampleDataID = 0."), std::string::npos) << log2;
  std::string text;
  ASSERT_TRUE(doc.saveToContent(text, false));
  EXPECT_EQ(text.find("<Result>"), std::string::npos);
}

}  // namespace
}  // namespace BusinessTest
