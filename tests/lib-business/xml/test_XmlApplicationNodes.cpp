// The results of formulation, density, differential weighing, back weighing and
// totaling: their element order, the text pairs, the failures that keep the file as it
// was, and whole documents against golden files written by hand.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XmlFixture.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/publish/formatter/xml/PUB_XmlFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Writer = PUB_XmlFormatApplication_C;
using Names_t = std::vector<std::string>;

template <size_t N>
void PutText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

class XmlApplicationNodes : public XmlFixture {
 protected:
  static constexpr size_t kDifferenceUnits = 162;

  void Setting(uint32_t application, uint16_t item, const std::vector<size_t>& report) {
    SetReport(report);
    Put<uint32_t>(kUnit, 0);
    Run(application, item);
  }
  static pugi::xml_node Results(const pugi::xml_document& doc) {
    return doc.document_element().child("Task").child("Results");
  }
  static std::vector<pugi::xml_node> ResultNodes(const pugi::xml_document& doc) {
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node r = Results(doc).child("Result"); r; r = r.next_sibling("Result")) nodes.push_back(r);
    return nodes;
  }
  static std::string UnitOf(const pugi::xml_node& node) { return node.attribute("unit").value(); }
  static void StoreState(uint16_t state, uint16_t count, uint8_t flag) {
    uint8_t bytes[3940] = {};
    bytes[0] = flag;
    std::memcpy(bytes + 2, &count, 2);
    CacheItem(state, bytes, sizeof bytes);
  }

  // ---- formulation ----
  static ADP_FormulationSamples_ST Component(int32_t kind, uint16_t number, double value, const std::string& id) {
    ADP_FormulationSamples_ST s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.weight = Weight(kind == 3 ? 0 : value, kind == 3 ? value : 0, kind == 3 ? 1 : 0);
    s.kind = kind;
    s.number = number;
    (kind == 3 ? s.tare : kind == 1 ? s.gross : s.net) = value;
    s.netValid = kind == 0 ? 1 : 0;
    s.grossValid = kind == 1 ? 1 : 0;
    s.tareValid = kind == 3 ? 1 : 0;
    SetId(s.ids.entries[3], "Sample", id, true, 1);
    s.levelState = 2;
    s.clock = ClockOf(2026, 12, 17, 9, number);
    return s;
  }
  static void StoreFormulation(const std::vector<ADP_FormulationSamples_ST>& samples) {
    auto entry = std::make_unique<uint8_t[]>(CsvApp::kStoredFormulationSize);
    for (size_t i = 0; i < samples.size(); ++i) {
      CsvApp::EncodeStoredFormulationSample(samples[i], entry.get());
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51504, entry.get(), static_cast<uint16_t>(i), 1,
                                                                  CsvApp::kStoredFormulationSize, false),
                1);
    }
    StoreState(51404, static_cast<uint16_t>(samples.size()), 1);
  }
  static std::unique_ptr<PUB_FormulationResultData_ST> FormulationResult(uint16_t components) {
    auto r = std::make_unique<PUB_FormulationResultData_ST>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    r->componentCount = components;
    // As the application writes them: the value, a blank and the unit.
    PutText(r->netTotal, "35.00 g");
    PutText(r->tareTotal, "0.50 g");
    PutText(r->grossTotal, "35.50 g");
    return r;
  }

  // ---- density ----
  static ADP_DensityStep_ST DensityStep(double grams, uint8_t minute) {
    ADP_DensityStep_ST step;
    std::memset(static_cast<void*>(&step), 0, sizeof step);
    step.weight = Weight(grams, 0, 0);
    step.grams = grams;
    step.clock = ClockOf(2026, 12, 17, 10, minute);
    step.levelState = 2;
    step.brevoltState = 1;
    return step;
  }
  static std::unique_ptr<PUB_DensityResultData_ST> DensitySample(const std::string& density,
                                                                 const std::string& volume = "1.15207 cm3",
                                                                 const std::string& id = "D1") {
    auto r = std::make_unique<PUB_DensityResultData_ST>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    SetId(r->identifications.entries[3], "Sample", id, true, 1);
    PUB_PutRecordPart(r->inAir, DensityStep(10.25, 1));
    PUB_PutRecordPart(r->inLiquid, DensityStep(9.1, 2));
    PutText(r->density, density);
    PutText(r->volume, volume);
    return r;
  }
  static void StoreDensity(const std::vector<std::string>& densities) {
    auto entry = std::make_unique<uint8_t[]>(CsvApp::kStoredDensitySize);
    auto s = std::make_unique<ADP_DensitySamples_ST>();
    for (size_t i = 0; i < densities.size(); ++i) {
      std::memset(static_cast<void*>(s.get()), 0, sizeof *s);
      SetId(s->ids.entries[3], "Sample", "P" + std::to_string(i + 1), true, 1);
      s->inAir = DensityStep(10 + static_cast<double>(i), 3);
      s->inLiquid = DensityStep(8 + static_cast<double>(i), 4);
      PutText(s->density, densities[i]);
      PutText(s->volume, "2.00 cm3");
      CsvApp::EncodeStoredDensitySample(*s, entry.get());
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51503, entry.get(), static_cast<uint16_t>(i), 1,
                                                                  CsvApp::kStoredDensitySize, false),
                1);
    }
    StoreState(51403, static_cast<uint16_t>(densities.size()), 1);
  }
  static std::unique_ptr<PUB_ApplicationResultData_ST> SeriesResult(const void* samples = nullptr, uint16_t count = 0) {
    auto r = std::make_unique<PUB_ApplicationResultData_ST>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    r->samples = samples;
    r->resultNumber = count;
    return r;
  }

  // ---- differential weighing ----
  static ADP_BackWeighingStep_ST Made(double grams, uint8_t minute) {
    ADP_BackWeighingStep_ST step{};
    step.done = 1;
    step.weight = Weight(grams, 0, 0);
    step.clock = ClockOf(2026, 12, 17, 11, minute);
    step.levelState = 2;
    return step;
  }
  static ADP_DifferentialWeighingSample_ST DiffSample(uint16_t number, uint8_t finals) {
    ADP_DifferentialWeighingSample_ST s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.number = number;
    s.finalCount = finals;
    SetId(s.ids.entries[3], "Sample", "W" + std::to_string(number), true, 1);
    s.initial = Made(10, 0);
    for (uint8_t i = 0; i < 3; ++i) {
      ADP_DifferentialFinal_ST& f = s.finals[i];
      f.step = Made(9.5 - i, static_cast<uint8_t>(i + 1));
      PutText(f.difference, "-" + std::to_string(i) + ".50 g");
      PutText(f.differencePercent, "-5.00 %");
      PutText(f.absolutePercent, "95.00 %");
      PutText(f.atroMoisture, "5.26 AM");  // the element carries "%" whatever the text says
      PutText(f.atroDry, "95.00 %");
    }
    return s;
  }
  void DiffSetting(uint8_t units, bool details) {
    m_settings[kDifferenceUnits] = units;
    std::vector<size_t> report{PUB_REPORT_RESULT_STATE_ON};
    if (details) report.push_back(PUB_REPORT_MEASUREMENT_DETAILS_ON);
    Setting(9, 61112, report);
  }

  // ---- back weighing ----
  static std::unique_ptr<PUB_BackWeighingResultData_ST> BackSample(bool finalMade, bool difference,
                                                                   const std::string& text = "-1.25 g") {
    auto r = std::make_unique<PUB_BackWeighingResultData_ST>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    SetId(r->identifications.entries[3], "Sample", "B1", true, 1);
    ADP_BackWeighingStep_ST initial = Made(20, 5);
    initial.weight = Weight(20, 1.5, 1);  // a tare taken on the pan
    PUB_PutRecordPart(r->initialStep, initial);
    ADP_BackWeighingStep_ST final{};
    if (finalMade) final = Made(18.75, 6);
    PUB_PutRecordPart(r->finalStep, final);
    r->differencePresent = difference ? 1 : 0;
    if (difference) PutText(r->difference, text);
    return r;
  }
  void BackSetting(bool presetTare = false) {
    uint8_t preset[8] = {};
    preset[0] = presetTare ? 1 : 0;
    CacheItem(61205, preset, sizeof preset);
    Setting(26, 61111,
            {PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
             PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON});
  }

  // A stored back-weighing sample, both weighings made, or the initial one only.
  static ADP_BackWeighingSamples_ST BackStored(const std::string& id, bool finalMade) {
    auto s = std::make_unique<ADP_BackWeighingSamples_ST>();
    std::memset(static_cast<void*>(s.get()), 0, sizeof *s);
    SetId(s->ids.entries[3], "Sample", id, true, 1);
    s->initialWeight = Made(20, 5);
    if (finalMade) {
      s->finalWeight = Made(18.75, 6);
      s->differenceValid = 1;
      PutText(s->differenceValueText, "-1.25 g");
      s->percent.valid = 1;
      PutText(s->percent.text, "-6.25 %");
    }
    return *s;
  }
  static void StoreBack(const std::vector<ADP_BackWeighingSamples_ST>& samples, uint8_t flag = 1) {
    for (size_t i = 0; i < samples.size(); ++i)
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51506, &samples[i], static_cast<uint16_t>(i), 1,
                                                                  sizeof samples[i], false),
                1);
    StoreState(51406, static_cast<uint16_t>(samples.size()), flag);
  }

  // ---- totaling ----
  static ADP_ApplicationSamples_ST Contribution(double grams, const std::string& id) {
    ADP_ApplicationSamples_ST s = ZeroSample();
    s.weight = Weight(grams, 0, 0);
    s.weight.grossRange = 1;
    Utilities::WP_WEIGHT_Seal(s.weight);
    SetId(s.ids.entries[3], "Sample", id, true, 1);
    s.levelState = 2;
    s.netValue = grams;
    return s;
  }
  static std::unique_ptr<PUB_TotalingResultData_ST> TotalingResult(
      const std::vector<ADP_ApplicationSamples_ST>* listed) {
    auto r = std::make_unique<PUB_TotalingResultData_ST>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    if (listed != nullptr) {
      r->samples = listed->data();
      r->sampleCount = static_cast<uint16_t>(listed->size());
    }
    r->total = 999;  // recounted from the samples
    return r;
  }
};

// ---- formulation ----

TEST_F(XmlApplicationNodes, FormulationComponentsThenTotals) {
  const std::vector<ADP_FormulationSamples_ST> series{Component(3, 0, 0.5, "T"), Component(0, 1, 10, "C1"),
                                                      Component(0, 2, 5, "C2"), Component(1, 3, 20, "C3")};
  struct Case {
    bool tareGross;
    Names_t tail;
  } const cases[] = {{false, {"Count", "NetTotal"}}, {true, {"Count", "NetTotal", "TareTotal", "GrossTotal"}}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tareGross);
    std::vector<size_t> report{PUB_REPORT_RESULT_STATE_ON};
    if (c.tareGross) report.push_back(PUB_REPORT_TARE_GROSS_WEIGHT_ON);
    Setting(3, 61108, report);
    StoreFormulation(series);
    const std::string path = Path("formulation" + std::to_string(n++) + ".xml");
    ASSERT_NE(Writer::PublishFormulationResult(*FormulationResult(3), path), 0);
    const pugi::xml_document& doc = Load(path);
    Names_t expected{"Result", "Result", "Result"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Names(Results(doc)), expected);
    const std::vector<pugi::xml_node> results = ResultNodes(doc);
    ASSERT_EQ(results.size(), 3u);
    const char* nets[] = {"10.00", "5.00", "20.00"};  // the gross component's net is its gross
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Names(results[i]), (Names_t{"Index", "SampleID", "Sample"}));
      EXPECT_EQ(results[i].child_value("Index"), std::to_string(i + 1));
      EXPECT_STREQ(results[i].child("Sample").child_value("NetWeight"), nets[i]);
    }
    EXPECT_STREQ(Results(doc).child_value("Count"), "3");
    EXPECT_STREQ(Results(doc).child_value("NetTotal"), "35.00");
    EXPECT_EQ(UnitOf(Results(doc).child("NetTotal")), "g");
    if (c.tareGross) {
      EXPECT_STREQ(Results(doc).child_value("GrossTotal"), "35.50");
    }
  }
}

TEST_F(XmlApplicationNodes, FormulationOfTaresOnlyOrNoComponents) {
  Setting(3, 61108, {});
  StoreFormulation({Component(3, 0, 0.5, "T1"), Component(3, 0, 0.25, "T2")});
  const std::string tares = Path("tares.xml");
  ASSERT_NE(Writer::PublishFormulationResult(*FormulationResult(2), tares), 0);
  EXPECT_EQ(Names(Results(Load(tares))), (Names_t{"Count", "NetTotal"}));
  // No components: the frame alone, with an empty Results.
  const std::string none = Path("none.xml");
  ASSERT_NE(Writer::PublishFormulationResult(*FormulationResult(0), none), 0);
  const pugi::xml_document& doc = Load(none);
  ASSERT_TRUE(Results(doc));
  EXPECT_TRUE(Names(Results(doc)).empty());
}

// ---- density ----

TEST_F(XmlApplicationNodes, DensityTextPairs) {
  Setting(7, 61109, {PUB_REPORT_MEASUREMENT_DETAILS_ON});
  struct Case {
    const char* density;
    const char* value;  // null: no Density element
    const char* unit;
    const char* volume;
    bool sampleVol;
  } const cases[] = {
      {"1.2345 g/cm3", "1.2345", "g/cm3", "1.15207 cm3", true},
      {"1.2345", nullptr, "", "1.15207", false},
      {"  1.2345   g/cm3 ", "1.2345", "g/cm3", "", false},  // blanks around the pieces do not count
      {"1.2 g / cm3", nullptr, "", "1 2 3", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.density);
    const std::string path = Path("density" + std::to_string(n++) + ".xml");
    ASSERT_NE(Writer::PublishDensityWeight(*DensitySample(c.density, c.volume), path), 0);
    const pugi::xml_node result = Results(Load(path)).child("Result");
    if (c.value != nullptr) {
      EXPECT_STREQ(result.child_value("Density"), c.value);
      EXPECT_EQ(UnitOf(result.child("Density")), c.unit);
    } else {
      EXPECT_FALSE(result.child("Density"));
    }
    EXPECT_EQ(static_cast<bool>(result.child("MeasurementInfo").child("SampleVol")), c.sampleVol);
  }
}

TEST_F(XmlApplicationNodes, DensityElementsWithAndWithoutDetails) {
  struct Case {
    bool details;
    Names_t result;
  } const cases[] = {
      {true, {"Density", "MeasurementInfo", "SampleID", "Weighing", "Weighing"}},
      {false, {"Density", "SampleID", "Weighing", "Weighing"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.details);
    std::vector<size_t> report{PUB_REPORT_LEVEL_STATE_ON};
    if (c.details) report.push_back(PUB_REPORT_MEASUREMENT_DETAILS_ON);
    Setting(7, 61109, report);
    const std::string path = Path("details" + std::to_string(n++) + ".xml");
    ASSERT_NE(Writer::PublishDensityWeight(*DensitySample("1.2345 g/cm3"), path), 0);
    const pugi::xml_node result = Results(Load(path)).child("Result");
    EXPECT_EQ(Names(result), c.result);
    const pugi::xml_node air = result.child("Weighing");
    const pugi::xml_node liquid = air.next_sibling("Weighing");
    EXPECT_STREQ(air.attribute("processStep").value(), "WeightInAir");
    EXPECT_STREQ(liquid.attribute("processStep").value(), "WeightInLiquid");
    // The sample elements without a Sample element, and no Pretared for density.
    EXPECT_EQ(Names(liquid), (Names_t{"LevelingState", "Stability", "NetWeight"}));
    EXPECT_STREQ(liquid.child_value("NetWeight"), "9.10");
    if (c.details) {
      const pugi::xml_node info = result.child("MeasurementInfo");
      EXPECT_EQ(Names(info), (Names_t{"WeightInAir", "WeightInLiquid", "SampleVol"}));
      EXPECT_STREQ(info.child_value("WeightInAir"), "10.25");
      EXPECT_EQ(UnitOf(info.child("WeightInLiquid")), "g");
      EXPECT_STREQ(info.child_value("SampleVol"), "1.15207");
      EXPECT_EQ(UnitOf(info.child("SampleVol")), "cm3");
    }
  }
}

TEST_F(XmlApplicationNodes, DensitySeriesFromTheStore) {
  Setting(7, 61109, {});
  StoreDensity({"8.8970 g/cm3", "bad"});
  const std::string path = Path("dseries.xml");
  ASSERT_NE(Writer::PublishDensityResult(*SeriesResult(), path), 0);
  const std::vector<pugi::xml_node> results = ResultNodes(Load(path));
  ASSERT_EQ(results.size(), 2u);
  EXPECT_STREQ(results[0].child_value("Density"), "8.8970");
  EXPECT_STREQ(results[0].child_value("SampleID"), "P1");
  EXPECT_EQ(Names(results[1]), (Names_t{"SampleID", "Weighing", "Weighing"}));
  // A closed series writes nothing and succeeds.
  StoreState(51403, 2, 0);
  const std::string closed = Path("dclosed.xml");
  ASSERT_NE(Writer::PublishDensityResult(*SeriesResult(), closed), 0);
  EXPECT_TRUE(ResultNodes(Load(closed)).empty());
}

// ---- differential weighing ----

TEST_F(XmlApplicationNodes, DifferentialWeighingStepNames) {
  DiffSetting(0x02, true);
  const std::vector<ADP_DifferentialWeighingSample_ST> samples{DiffSample(1, 1), DiffSample(2, 2), DiffSample(3, 3)};
  const std::string path = Path("names.xml");
  ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(samples.data(), 3), path), 0);
  const std::vector<pugi::xml_node> results = ResultNodes(Load(path));
  ASSERT_EQ(results.size(), 3u);
  const Names_t steps[] = {
      {"Initial", "Final"}, {"Initial", "Final 1", "Final 2"}, {"Initial", "Final 1", "Final 2", "Final 3"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Names_t names;
    for (pugi::xml_node item = results[i].child("ResultItem"); item; item = item.next_sibling("ResultItem"))
      names.emplace_back(item.attribute("processStep").value());
    EXPECT_EQ(names, steps[i]);
    EXPECT_EQ(results[i].child_value("SampleNumber"), std::to_string(i + 1));
  }
  const pugi::xml_node initial = results[0].child("ResultItem");
  EXPECT_EQ(Names(initial), Names_t{"Weighing"});
  const pugi::xml_node final = initial.next_sibling("ResultItem");
  EXPECT_EQ(Names(final), (Names_t{"Weighing", "Difference"}));
  EXPECT_STREQ(final.child("Weighing").child_value("NetWeight"), "9.50");
  const pugi::xml_node difference = final.child("Difference");
  EXPECT_EQ(Names(difference), (Names_t{"Difference", "Percentage"}));
  EXPECT_STREQ(difference.child_value("Difference"), "-0.50");
  EXPECT_EQ(UnitOf(difference.child("Difference")), "g");
  EXPECT_EQ(UnitOf(difference.child("Percentage")), "%");
}

TEST_F(XmlApplicationNodes, DifferentialWeighingDetailsAndUnitSelection) {
  struct Case {
    uint8_t units;
    bool details;
    Names_t item;        // children of the final ResultItem
    Names_t difference;  // children of its Difference
  } const cases[] = {
      {0x08, false, {"Difference"}, {"Difference", "AtroAM"}},
      {0x1E, true, {"Weighing", "Difference"}, {"Difference", "Percentage", "AbsPercentage", "AtroAM", "AtroAD"}},
      {0x00, false, {"Difference"}, {"Difference"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    DiffSetting(c.units, c.details);
    const std::vector<ADP_DifferentialWeighingSample_ST> samples{DiffSample(1, 1)};
    const std::string path = Path("units" + std::to_string(n++) + ".xml");
    ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(samples.data(), 1), path), 0);
    const pugi::xml_node result = Results(Load(path)).child("Result");
    const pugi::xml_node item = result.child("ResultItem");
    EXPECT_STREQ(item.attribute("processStep").value(), c.details ? "Initial" : "Final");
    const pugi::xml_node final = c.details ? item.next_sibling("ResultItem") : item;
    EXPECT_EQ(Names(final), c.item);
    EXPECT_EQ(Names(final.child("Difference")), c.difference);
    for (pugi::xml_node e = final.child("Difference").first_child().next_sibling(); e; e = e.next_sibling())
      EXPECT_EQ(UnitOf(e), "%") << e.name();
  }
}

TEST_F(XmlApplicationNodes, DifferentialWeighingUnusableTextsAndUnmadeWeighings) {
  DiffSetting(0x02, true);
  std::vector<ADP_DifferentialWeighingSample_ST> samples{DiffSample(1, 2)};
  PutText(samples[0].finals[0].difference, "---");
  PutText(samples[0].finals[0].differencePercent, "--- %");
  samples[0].finals[1].step.done = 0;
  const std::string path = Path("unusable.xml");
  ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(samples.data(), 1), path), 0);
  const pugi::xml_node first = Results(Load(path)).child("Result").child("ResultItem").next_sibling("ResultItem");
  EXPECT_EQ(Names(first.child("Difference")), Names_t{"Percentage"});  // "---" alone is no pair
  EXPECT_STREQ(first.child("Difference").child_value("Percentage"), "---");
  const pugi::xml_node second = first.next_sibling("ResultItem");
  EXPECT_TRUE(Names(second.child("Weighing")).empty());  // not made: an empty Weighing
}

TEST_F(XmlApplicationNodes, DifferentialWeighingFourFinalsFailWithoutSaving) {
  DiffSetting(0, false);
  std::vector<ADP_DifferentialWeighingSample_ST> samples{DiffSample(1, 1)};
  const std::string path = Path("four.xml");
  ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(samples.data(), 1), path), 0);
  const std::string before = ReadFile(path);
  samples[0].finalCount = 4;
  int written = -1;
  const std::string log =
      Captured([&] { written = Writer::PublishDiffWeighResult(*SeriesResult(samples.data(), 1), path); });
  EXPECT_EQ(written, 0);
  EXPECT_NE(log.find("Wrong index for initial or finial weight."), std::string::npos) << log;
  EXPECT_EQ(ReadFile(path), before);
}

// A result published just before the application closed its series is still written.
TEST_F(XmlApplicationNodes, DifferentialWeighingListDecidesNotTheState) {
  DiffSetting(0, false);
  StoreState(51408, 0, 0);
  const std::vector<ADP_DifferentialWeighingSample_ST> samples{DiffSample(1, 1), DiffSample(2, 1)};
  const std::string path = Path("closed.xml");
  ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(samples.data(), 2), path), 0);
  EXPECT_EQ(ResultNodes(Load(path)).size(), 2u);
  const std::string empty = Path("empty.xml");
  ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(), empty), 0);
  EXPECT_TRUE(ResultNodes(Load(empty)).empty());
}

// ---- back weighing ----

TEST_F(XmlApplicationNodes, BackWeighingFinalNotMadeIsNotAvailable) {
  BackSetting();
  const std::string path = Path("back.xml");
  ASSERT_NE(Writer::PublishBackweighingWeight(*BackSample(false, false), path), 0);
  const pugi::xml_node result = Results(Load(path)).child("Result");
  EXPECT_EQ(Names(result), (Names_t{"SampleID", "Initial", "Final", "Difference"}));
  const Names_t steps{"SampleType", "ResultState", "BrevoltState", "LevelingState", "ResultCreationTimestamp",
                      "Stability",  "Pretared",    "NetWeight",    "TareWeight",    "GrossWeight"};
  const pugi::xml_node initial = result.child("Initial");
  EXPECT_EQ(Names(initial), steps);
  EXPECT_STREQ(initial.child_value("SampleType"), "Initial");
  EXPECT_STREQ(initial.child_value("Stability"), "TRUE");
  EXPECT_STREQ(initial.child_value("Pretared"), "false");  // the preset tare is off
  EXPECT_STREQ(initial.child_value("TareWeight"), "1.50");
  EXPECT_STREQ(initial.child_value("NetWeight"), "20.00");
  const pugi::xml_node final = result.child("Final");
  EXPECT_EQ(Names(final), steps);
  EXPECT_STREQ(final.child_value("SampleType"), "Final");
  for (pugi::xml_node e = final.child("ResultState"); e; e = e.next_sibling())
    EXPECT_STREQ(e.child_value(), "N/A") << e.name();
  EXPECT_EQ(UnitOf(final.child("NetWeight")), "g");
  const pugi::xml_node difference = result.child("Difference");
  EXPECT_EQ(Names(difference), (Names_t{"DifferenceWeight", "DifferencePercent", "AbsPercent", "AM", "AD"}));
  for (pugi::xml_node e = difference.first_child(); e; e = e.next_sibling()) {
    EXPECT_STREQ(e.child_value(), "N/A") << e.name();
    EXPECT_EQ(UnitOf(e), "N/A") << e.name();
  }
}

TEST_F(XmlApplicationNodes, BackWeighingPretaredAndTareMode) {
  BackSetting(true);
  auto record = BackSample(true, true);
  auto final = PUB_RecordPart<ADP_BackWeighingStep_ST>(record->finalStep);
  final.weight = Weight(18.75, 2, 2, false);  // a preset tare, unstable
  PUB_PutRecordPart(record->finalStep, final);
  const std::string path = Path("preset.xml");
  ASSERT_NE(Writer::PublishBackweighingWeight(*record, path), 0);
  const pugi::xml_node result = Results(Load(path)).child("Result");
  EXPECT_STREQ(result.child("Initial").child_value("Pretared"), "FALSE");
  EXPECT_STREQ(result.child("Final").child_value("Pretared"), "TRUE");
  EXPECT_STREQ(result.child("Final").child_value("Stability"), "FALSE");
  EXPECT_STREQ(result.child("Final").child_value("TareWeight"), "N/A");  // only a tare on the pan has one
  EXPECT_STREQ(result.child("Difference").child_value("DifferenceWeight"), "-1.25");
  EXPECT_EQ(UnitOf(result.child("Difference").child("DifferenceWeight")), "g");
}

TEST_F(XmlApplicationNodes, BackWeighingFlaggedTextOfOnePieceFails) {
  BackSetting();
  const std::string path = Path("fail.xml");
  ASSERT_NE(Writer::PublishBackweighingWeight(*BackSample(true, true), path), 0);
  const std::string before = ReadFile(path);
  struct Case {
    const char* message;
    std::function<void(PUB_BackWeighingResultData_ST&)> spoil;
  } const cases[] = {
      {"Cannot get difference value.", [](PUB_BackWeighingResultData_ST& r) { PutText(r.difference, "-1.25"); }},
      {"Cannot get AM value.", [](PUB_BackWeighingResultData_ST& r) { PutText(r.atroAM, "5.0 % AM"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto record = BackSample(true, true);
    c.spoil(*record);
    int written = -1;
    const std::string log = Captured([&] { written = Writer::PublishBackweighingWeight(*record, path); });
    EXPECT_EQ(written, 0);
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_EQ(ReadFile(path), before);
  }
}

// A series: each stored sample, or each of the list published with the result, in the
// form of a published sample.
TEST_F(XmlApplicationNodes, BackWeighingSeriesFromTheListOrTheStore) {
  BackSetting();
  const std::vector<ADP_BackWeighingSamples_ST> series{BackStored("B1", true), BackStored("B2", false)};
  struct Case {
    const char* name;
    bool fromList;
  } const cases[] = {{"stored", false}, {"listed, the series closed since", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreBack(c.fromList ? std::vector<ADP_BackWeighingSamples_ST>{} : series, c.fromList ? 0 : 1);
    const std::string path = Path(std::string(c.fromList ? "listed" : "stored") + ".xml");
    const auto result = c.fromList ? SeriesResult(series.data(), 2) : SeriesResult();
    ASSERT_NE(Writer::PublishBackweighingResult(*result, path), 0);
    const std::vector<pugi::xml_node> results = ResultNodes(Load(path));
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) EXPECT_EQ(Names(r), (Names_t{"SampleID", "Initial", "Final", "Difference"}));
    EXPECT_STREQ(results[0].child_value("SampleID"), "B1");
    EXPECT_STREQ(results[0].child("Difference").child_value("DifferenceWeight"), "-1.25");
    EXPECT_STREQ(results[0].child("Difference").child_value("DifferencePercent"), "-6.25");
    EXPECT_STREQ(results[0].child("Difference").child_value("AbsPercent"), "N/A");
    EXPECT_STREQ(results[1].child("Final").child_value("NetWeight"), "N/A");
    EXPECT_STREQ(results[1].child("Difference").child_value("DifferenceWeight"), "N/A");
  }
  // A closed series and no list: no Result, the document still saved.
  StoreBack({}, 0);
  const std::string empty = Path("empty.xml");
  ASSERT_NE(Writer::PublishBackweighingResult(*SeriesResult(), empty), 0);
  EXPECT_TRUE(ResultNodes(Load(empty)).empty());
}

// Formulation and density take the list published with the result before the store.
TEST_F(XmlApplicationNodes, FormulationAndDensityTakeThePublishedListFirst) {
  {
    SCOPED_TRACE("formulation");
    Setting(3, 61108, {});
    StoreFormulation({});
    const std::vector<ADP_FormulationSamples_ST> listed{Component(3, 0, 0.5, "T"), Component(0, 1, 10, "C1"),
                                                        Component(0, 2, 5, "C2")};
    auto record = FormulationResult(3);
    record->components = listed.data();
    const std::string path = Path("formulation.xml");
    ASSERT_NE(Writer::PublishFormulationResult(*record, path), 0);
    const std::vector<pugi::xml_node> results = ResultNodes(Load(path));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_STREQ(results[0].child_value("SampleID"), "C1");
    EXPECT_STREQ(results[1].child_value("Index"), "2");
  }
  {
    SCOPED_TRACE("density");
    Setting(7, 61109, {});
    StoreState(51403, 0, 0);
    std::vector<ADP_DensitySamples_ST> listed(2);
    for (size_t i = 0; i < listed.size(); ++i) {
      std::memset(static_cast<void*>(&listed[i]), 0, sizeof listed[i]);
      SetId(listed[i].ids.entries[3], "Sample", "L" + std::to_string(i + 1), true, 1);
      listed[i].inAir = DensityStep(10, 3);
      listed[i].inLiquid = DensityStep(8, 4);
      PutText(listed[i].density, i == 0 ? "5.0000 g/cm3" : "4.0000 g/cm3");
    }
    const std::string path = Path("density.xml");
    ASSERT_NE(Writer::PublishDensityResult(*SeriesResult(listed.data(), 2), path), 0);
    const std::vector<pugi::xml_node> results = ResultNodes(Load(path));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_STREQ(results[0].child_value("SampleID"), "L1");
    EXPECT_STREQ(results[1].child_value("Density"), "4.0000");
  }
}

// ---- totaling ----

TEST_F(XmlApplicationNodes, TotalingRunningCountAndTotal) {
  Setting(19, 61103, {});
  const std::vector<ADP_ApplicationSamples_ST> listed{Contribution(10, "A"), Contribution(20, "B"),
                                                      Contribution(5, "C")};
  struct Case {
    const char* name;
    bool fromList;
  } const cases[] = {{"listed", true}, {"stored", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.fromList) StoreSeries(51407, 51507, listed, 1);
    const std::string path = Path(std::string(c.name) + ".xml");
    ASSERT_NE(Writer::PublishTotalingResult(*TotalingResult(c.fromList ? &listed : nullptr), path), 0);
    const std::vector<pugi::xml_node> results = ResultNodes(Load(path));
    ASSERT_EQ(results.size(), 3u);
    const char* totals[] = {"10.00", "30.00", "35.00"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Names(results[i]), (Names_t{"SampleID", "Sample", "Count", "Total"}));
      EXPECT_EQ(results[i].child_value("Count"), std::to_string(i + 1));
      EXPECT_STREQ(results[i].child_value("Total"), totals[i]);
      EXPECT_EQ(UnitOf(results[i].child("Total")), "g");
    }
  }
}

TEST_F(XmlApplicationNodes, TotalingEmptySeries) {
  Setting(19, 61103, {});
  StoreState(51407, 0, 1);
  const std::string path = Path("empty.xml");
  int written = -1;
  const std::string log = Captured([&] { written = Writer::PublishTotalingResult(*TotalingResult(nullptr), path); });
  EXPECT_NE(written, 0);
  EXPECT_NE(log.find("count is zero or not started."), std::string::npos) << log;
  EXPECT_TRUE(ResultNodes(Load(path)).empty());
}

// ---- whole documents ----

TEST_F(XmlApplicationNodes, GoldenDocuments) {
  const std::vector<size_t> report{PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
                                   PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON};
  {
    SCOPED_TRACE("formulation");
    Setting(3, 61108, report);
    StoreFormulation({Component(3, 0, 0.5, "T"), Component(0, 1, 10, "C1")});
    const std::string path = Path("formulation.xml");
    ASSERT_NE(Writer::PublishFormulationResult(*FormulationResult(1), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("formulation_result_first.xml"));
    StoreFormulation({Component(1, 1, 20, "C9")});
    ASSERT_NE(Writer::PublishFormulationResult(*FormulationResult(1), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("formulation_result.xml"));
  }
  {
    SCOPED_TRACE("density sample");
    Setting(7, 61109, report);
    const std::string path = Path("density.xml");
    ASSERT_NE(Writer::PublishDensityWeight(*DensitySample("1.2345 g/cm3"), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("density_sample_first.xml"));
    ASSERT_NE(Writer::PublishDensityWeight(*DensitySample("0.9982", "", "D2"), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("density_sample.xml"));
  }
  {
    SCOPED_TRACE("density result");
    Setting(7, 61109, report);
    StoreDensity({"8.8970 g/cm3"});
    const std::string path = Path("dresult.xml");
    ASSERT_NE(Writer::PublishDensityResult(*SeriesResult(), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("density_result_first.xml"));
    ASSERT_NE(Writer::PublishDensityResult(*SeriesResult(), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("density_result.xml"));
  }
  {
    SCOPED_TRACE("differential weighing");
    DiffSetting(0x02, true);
    const std::vector<ADP_DifferentialWeighingSample_ST> first{DiffSample(1, 1)};
    const std::vector<ADP_DifferentialWeighingSample_ST> second{DiffSample(2, 2)};
    const std::string path = Path("diff.xml");
    ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(first.data(), 1), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("diffweigh_result_first.xml"));
    DiffSetting(0x02, false);
    ASSERT_NE(Writer::PublishDiffWeighResult(*SeriesResult(second.data(), 1), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("diffweigh_result.xml"));
  }
  {
    SCOPED_TRACE("back weighing");
    BackSetting();
    const std::string path = Path("back.xml");
    ASSERT_NE(Writer::PublishBackweighingWeight(*BackSample(true, true), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("backweigh_sample_first.xml"));
    ASSERT_NE(Writer::PublishBackweighingWeight(*BackSample(false, false), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("backweigh_sample.xml"));
  }
  {
    SCOPED_TRACE("back weighing result");
    BackSetting();
    StoreBack({BackStored("S1", true), BackStored("S2", false)});
    const std::string path = Path("bresult.xml");
    ASSERT_NE(Writer::PublishBackweighingResult(*SeriesResult(), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("backweigh_result_first.xml"));
    const std::vector<ADP_BackWeighingSamples_ST> listed{BackStored("S3", true)};
    ASSERT_NE(Writer::PublishBackweighingResult(*SeriesResult(listed.data(), 1), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("backweigh_result.xml"));
  }
  {
    SCOPED_TRACE("totaling");
    Setting(19, 61103, {PUB_REPORT_RESULT_STATE_ON});
    const std::vector<ADP_ApplicationSamples_ST> first{Contribution(10, "A"), Contribution(20, "B")};
    const std::vector<ADP_ApplicationSamples_ST> second{Contribution(5, "C")};
    const std::string path = Path("totaling.xml");
    ASSERT_NE(Writer::PublishTotalingResult(*TotalingResult(&first), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("totaling_result_first.xml"));
    ASSERT_NE(Writer::PublishTotalingResult(*TotalingResult(&second), path), 0);
    EXPECT_EQ(ReadFile(path), XmlGolden("totaling_result.xml"));
  }
}

}  // namespace
}  // namespace BusinessTest
