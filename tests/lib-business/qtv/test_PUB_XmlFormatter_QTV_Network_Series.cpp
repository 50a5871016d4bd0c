// The documents of series results: formulation and totaling over the saved series,
// differential weighing over the list published with its result, and the snapshot
// they read in place of the store.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "QtvFixture.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// The value is stored as given, blanks included, so a test can see what a document does with them:
// " R-9 " comes out trimmed in the formulation document, while " A 1 " keeps its blanks in the
// differential one. The caller picks the slot, and the documents list slots by position.
void SeriesId(PUB_SeriesIdentification_ST& entry, const std::string& description, const std::string& value) {
  entry.present = 1;
  FillText(entry.description, description);
  FillText(entry.value, value);
}

// Shared ground for the series documents. A test writes the application state and, for formulation
// and totaling, the saved samples, then builds a document from a separate publish record. State
// and record are often made to disagree on purpose, so that the expected text shows which of the
// two an element was taken from.
class QtvSeries : public QtvFixture {
 protected:
  void SetUp() override {
    QtvFixture::SetUp();
    // An ASSERT in the base SetUp only leaves that function, so the failure has to be checked here
    // before more is written to a store that may not be up.
    if (HasFatalFailure()) return;
    StoreAdjustmentAt(0, At(2025, 3, 1, 8, 30, 15));
    Put<uint32_t>(kUnit, 0);
    for (uint16_t id : {61108, 61103, 61112}) CacheItem(id, m_settings, sizeof m_settings);
  }
  // An application state: series flag and count.
  static void State(uint16_t id, bool open, uint16_t count) {
    // The buffer has the size of the larger state, 4000 bytes for 51404; the other states pass
    // only its first 3952 bytes. Everything but the flag and the count stays zero.
    uint8_t bytes[4000] = {};
    bytes[0] = open ? 1 : 0;
    // The count sits at byte 2 as 16 bits, and byte 1 stays zero. memcpy writes it without
    // assuming that the byte buffer is aligned for a uint16_t.
    std::memcpy(bytes + 2, &count, sizeof count);
    CacheItem(id, bytes, id == 51404 ? 4000 : 3952);
  }
  // The tare text is filled even when tare is false, so only tarePresent tells the two cases
  // apart, and a document that ignored the flag would print 0.500 where 0.000 is expected. The
  // gross text is the same for each component and isn't meant to add up with the net.
  static ADP_FormulationStoredSample_ST Component(int32_t kind, uint16_t number, bool tare, const std::string& net) {
    ADP_FormulationStoredSample_ST s;
    // The struct has no initializer, so all of its bytes are cleared before the chosen fields are
    // set; otherwise stack contents would be written to the store. The cast to void* keeps
    // compilers from warning about memset on a class type.
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.weight = Weight(1.5, 0, 0);
    s.kind = kind;
    s.number = number;
    s.containerTare = 1;
    FillText(s.netText, net);
    s.tarePresent = tare ? 1 : 0;
    FillText(s.tareText, "0.500 g");
    s.grossPresent = 1;
    FillText(s.grossText, "2.000 g");
    return s;
  }
  // Each entry goes to its own index of array 51504, and the state is written last with the number
  // of entries. Tare steps count as entries, so a formulation of five components with two tare
  // steps is saved with a count of 7. A failed write leaves the helper before the state is set,
  // and the test then goes on without an open series.
  static void StoreFormulation(const std::vector<ADP_FormulationStoredSample_ST>& entries) {
    for (size_t i = 0; i < entries.size(); ++i)
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51504, &entries[i], static_cast<uint16_t>(i), 1,
                                                                  sizeof entries[i], false),
                1);
    State(51404, true, static_cast<uint16_t>(entries.size()));
  }
  // The totals are ready-made texts that don't match the saved components: the nets used below add
  // up to 15.000 g, the record says 7.500 g. A document that summed the components itself would
  // therefore be noticed.
  static PUB_FormatUnion FormulationRecord() {
    PUB_FormatUnion record;
    PUB_FormulationResultData_ST& r = record.formulationResult;
    r.componentCount = 5;
    SeriesId(r.series.entries[0], "Recipe", " R-9 ");
    FillText(r.netTotal, "7.500 g");
    FillText(r.tareTotal, "1.000 g");
    FillText(r.grossTotal, "8.500 g");
    return record;
  }
  // A tareKind other than 0 also gives the weight a tare of 1; with 0 both the tare and its kind
  // are 0.
  static ADP_ApplicationSamples_ST Totaled(double net, uint32_t tareKind) {
    ADP_ApplicationSamples_ST s = ZeroSample();
    s.weight = Weight(net, tareKind != 0 ? 1 : 0, tareKind);
    return s;
  }
  // The sample count is free of what is saved, and the identification goes into the second slot,
  // so a document that closed up empty slots would list it in the wrong place.
  static PUB_FormatUnion TotalingRecord(uint16_t samples, const std::string& total) {
    PUB_FormatUnion record;
    record.totalingResult.sampleCount = samples;
    FillText(record.totalingResult.totalText, total);
    SeriesId(record.totalingResult.series.entries[1], "Lot", "L-4");
    return record;
  }
  // Reads one child of each Weighing in document order. pugixml answers a missing node with an
  // empty text, so an item without the element adds "" and the column keeps one value for each
  // ResultItem.
  static std::vector<std::string> Column(const Built& built, const char* path, const char* child) {
    std::vector<std::string> values;
    for (pugi::xml_node item = At(built, path).child("ResultItem"); item; item = item.next_sibling("ResultItem"))
      values.push_back(item.child("Weighing").child(child).text().get());
    return values;
  }
};

// ---- formulation

TEST_F(QtvSeries, FormulationTareNumbersAcrossTareStepsAndResets) {
  // Seven entries for five components: the two of kind 3 are tare steps between the first and
  // second component. After them come a component with tare, one without, one of kind 1 whose net
  // text starts with "D", and a last one with tare.
  StoreFormulation({Component(0, 1, true, "1.000 g"), Component(3, 0, true, ""), Component(3, 0, true, ""),
                    Component(0, 2, true, "2.000 g"), Component(0, 3, false, "3.000 g"),
                    Component(1, 4, true, "D 4.000 g"), Component(0, 5, true, "5.000 g")});
  const Built built = Build(3, PUB_TYPE_FORMULATION_RESULT, FormulationRecord());
  ASSERT_TRUE(built.ok) << built.text;
  std::vector<std::string> tares;
  // The whole TareWeight element is listed and not just its text, because the TareNumber attribute
  // and its absence are what this test is about.
  for (pugi::xml_node item = At(built, "FormulationProtocol/Task/Results").child("ResultItem"); item;
       item = item.next_sibling("ResultItem"))
    tares.push_back(Listing(item.child("Weighing").child("TareWeight")));
  // The two tare steps show up as TareNumber 2 on the component that follows them. The next
  // component has no tare and gets number 0 with a weight of 0.000. The first component and the
  // last two carry no TareNumber.
  EXPECT_EQ(tares, (std::vector<std::string>{
                       "TareWeight unit=\"g\" = \"0.500\"\n",
                       "TareWeight unit=\"g\" TareNumber=\"2\" = \"0.500\"\n",
                       "TareWeight unit=\"g\" TareNumber=\"0\" = \"0.000\"\n",
                       "TareWeight unit=\"g\" = \"0.500\"\n",
                       "TareWeight unit=\"g\" = \"0.500\"\n",
                   }))
      << "five components, no element for the two tare steps";
  // The numbers run on without a gap although entries two and three of the saved list are tare
  // steps with number 0.
  EXPECT_EQ(Column(built, "FormulationProtocol/Task/Results", "SampleNumber"),
            (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // The "D" in front of the fourth net text doesn't reach the document: "D 4.000 g" becomes 4.000.
  EXPECT_EQ(Column(built, "FormulationProtocol/Task/Results", "NetWeight"),
            (std::vector<std::string>{"1.000", "2.000", "3.000", "4.000", "5.000"}));
  // Each value is a text of the record split at its unit, "7.500 g" giving unit g and 7.500.
  EXPECT_EQ(Listing(At(built, "FormulationProtocol/Task/Results/Total")),
            "Total\n"
            "  NumberOfComponents = \"5\"\n"
            "  NetWeightTotal unit=\"g\" = \"7.500\"\n"
            "  TareWeightTotal unit=\"g\" = \"1.000\"\n"
            "  GrossWeightTotal unit=\"g\" = \"8.500\"\n");
  // All three slots of the record are written, the unused ones with an empty description, and the
  // blanks around " R-9 " are gone.
  EXPECT_EQ(Listing(At(built, "FormulationProtocol/Task/TaskIdentifiers")),
            "TaskIdentifiers\n"
            "  TaskIdentifier description=\"Recipe\" = \"R-9\"\n"
            "  TaskIdentifier description=\"\"\n"
            "  TaskIdentifier description=\"\"\n");
  EXPECT_EQ(Attributes(At(built, "FormulationProtocol/Task")), "ApplicationName=Formulation");
}

// Two ways of having no series: a closed one whose count is still 3, and an open one with a count
// of 0. In both the document is built successfully, but the filled record adds neither its
// identifiers nor its totals.
TEST_F(QtvSeries, WithoutASeriesTheIdentifiersAndResultsAreEmpty) {
  // The flag decides here. The count of 3 is left standing to show that it isn't enough by itself.
  State(51404, false, 3);
  Built built = Build(3, PUB_TYPE_FORMULATION_RESULT, FormulationRecord());
  ASSERT_TRUE(built.ok);
  EXPECT_EQ(Listing(At(built, "FormulationProtocol/Task/TaskIdentifiers")), "TaskIdentifiers\n");
  EXPECT_EQ(Listing(At(built, "FormulationProtocol/Task/Results")), "Results\n");
  // The opposite case for totaling: the flag is set but there is nothing to list.
  State(51407, true, 0);
  built = Build(19, PUB_TYPE_TOTALING_RESULT, TotalingRecord(0, "0.000 g"));
  ASSERT_TRUE(built.ok);
  EXPECT_EQ(Listing(At(built, "TotalingProtocol/Task/TaskIdentifiers")), "TaskIdentifiers\n");
  EXPECT_EQ(Listing(At(built, "TotalingProtocol/Task/Results")), "Results\n");
}

// ---- totaling

TEST_F(QtvSeries, TotalingNumbersItsSamplesAndTakesTheCountOfTheRecord) {
  // The second sample is the one looked at closely: it has a tare, so its weight is expected as
  // net, and its tare kind 1 is expected to give Pretared false.
  std::vector<ADP_ApplicationSamples_ST> saved{Totaled(10, 0), Totaled(20, 1), Totaled(5, 0)};
  saved[0].ids.entries[0].active = 1;  // the first sample used the identifier
  // The blanks around T-2 are trimmed in the totaling document, and the description "Sample" is
  // expected there as "Sample ID".
  SetId(saved[1].ids.entries[3], "Sample", " T-2 ", true, 1);
  StoreSeries(51407, 51507, saved, 1);
  // The record claims five samples while three are saved, which separates the two sources: the
  // items come from the store, NumberOfSamples from the record.
  const Built built = Build(19, PUB_TYPE_TOTALING_RESULT, TotalingRecord(5, "35.000 g"));
  ASSERT_TRUE(built.ok) << built.text;
  EXPECT_EQ(Column(built, "TotalingProtocol/Task/Results", "SampleNumber"), (std::vector<std::string>{"1", "2", "3"}));
  // A lookup by path stops at the first match, so the second item is reached through its sibling.
  EXPECT_EQ(Listing(At(built, "TotalingProtocol/Task/Results").child("ResultItem").next_sibling("ResultItem")),
            "ResultItem\n"
            "  Weighing\n"
            "    ResultIdentifier description=\"Sample ID\" = \"T-2\"\n"
            "    SampleNumber = \"2\"\n"
            "    SampleWeight unit=\"g\" resultType=\"net\" = \"20.000\"\n"
            "    Stable = \"true\"\n"
            "    Pretared = \"false\"\n");
  // Five samples and 35.000 g are the record's figures; the nets 10, 20 and 5 happen to give the
  // same sum, but the count shows where the block comes from.
  EXPECT_EQ(Listing(At(built, "TotalingProtocol/Task/Results/Total")),
            "Total\n"
            "  NumberOfSamples = \"5\"\n"
            "  TotalWeight unit=\"g\" = \"35.000\"\n");
  // "Lot" keeps the second place it has in the record. It is written at all because the first
  // saved sample has its first identification active.
  EXPECT_EQ(Listing(At(built, "TotalingProtocol/Task/TaskIdentifiers")),
            "TaskIdentifiers\n"
            "  TaskIdentifier description=\"\"\n"
            "  TaskIdentifier description=\"Lot\" = \"L-4\"\n"
            "  TaskIdentifier description=\"\"\n");
}

// The record carries the same "Lot" as in the test before, but the saved sample has no active
// first identification. The three elements are still written, with neither description nor value.
TEST_F(QtvSeries, TotalingIdentifiersNeedTheFirstSamplesFirstIdentification) {
  StoreSeries(51407, 51507, {Totaled(10, 0)}, 1);
  const Built built = Build(19, PUB_TYPE_TOTALING_RESULT, TotalingRecord(1, "10.000 g"));
  EXPECT_EQ(Listing(At(built, "TotalingProtocol/Task/TaskIdentifiers")),
            "TaskIdentifiers\n"
            "  TaskIdentifier description=\"\"\n"
            "  TaskIdentifier description=\"\"\n"
            "  TaskIdentifier description=\"\"\n");
}

// A weight element needs a text made of value and unit. "10.000" has no unit to split off, so the
// TotalWeight node can't be created and the build as a whole reports failure.
TEST_F(QtvSeries, ATotalWithoutUnitFailsTheDocument) {
  StoreSeries(51407, 51507, {Totaled(10, 0)}, 1);
  std::string log;
  // The build runs inside the capture so that its log lines end up in the string; the expectation
  // on the result has to sit in the same lambda.
  log = Captured([&] { EXPECT_FALSE(Build(19, PUB_TYPE_TOTALING_RESULT, TotalingRecord(1, "10.000")).ok); });
  EXPECT_NE(log.find("Create <TotalWeight> node failed."), std::string::npos) << log;
}

// ---- differential weighing

class QtvDifferential : public QtvSeries {
 protected:
  // All three final weighings are filled whatever finals says, so the number of steps in a
  // document can only come from finalCount. Their weights fall by one, 9.5, 8.5 and 7.5, while the
  // difference texts stay at the first one's values: 9.5 - 10 = -0.500 g, which is -5.00 % of 10.
  static ADP_DifferentialWeighingSample_ST Sample(uint16_t number, uint8_t finals) {
    ADP_DifferentialWeighingSample_ST s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.number = number;
    s.finalCount = finals;
    s.initial.done = 1;
    s.initial.weight = Weight(10, 0, 0);
    for (int k = 0; k < 3; ++k) {
      s.finals[k].step.done = 1;
      s.finals[k].step.weight = Weight(9.5 - k, 0, 0);
      FillText(s.finals[k].difference, "-0.500 g");
      FillText(s.finals[k].differencePercent, "-5.00 %");
    }
    return s;
  }
  // The record keeps a pointer into the list and no copy, so the list must live until Build
  // returns. A braced list in the call does, as it lasts to the end of the full expression. With
  // open false the state is closed but the record still offers its samples.
  Built Document(const std::vector<ADP_DifferentialWeighingSample_ST>& list, bool open = true) {
    State(51408, open, static_cast<uint16_t>(list.size()));
    PUB_FormatUnion record;
    record.applicationResult.samples = list.data();
    record.applicationResult.sampleCount = static_cast<uint16_t>(list.size());
    SeriesId(record.applicationResult.series.entries[0], "Series", " A 1 ");
    return Build(9, PUB_TYPE_DIFFERENTIAL_RESULT, record);
  }
  // Only the direct ResultItem children are visited, so identifiers and the sample number beside
  // them don't disturb the order of the steps.
  static std::vector<std::string> Steps(const pugi::xml_node& sample) {
    std::vector<std::string> steps;
    for (pugi::xml_node item = sample.child("ResultItem"); item; item = item.next_sibling("ResultItem"))
      steps.push_back(item.child("Weighing").attribute("processStep").value());
    return steps;
  }
};

TEST_F(QtvDifferential, StepNamesByTheNumberOfFinalWeighings) {
  // One sample with a single final weighing and one with three: a lone final is called "Final",
  // several are numbered from 1.
  const Built built = Document({Sample(1, 1), Sample(2, 3)});
  ASSERT_TRUE(built.ok) << built.text;
  const pugi::xml_node first = At(built, "DifferentialWeighingProtocol/Task/Results/Sample");
  EXPECT_EQ(Steps(first), (std::vector<std::string>{"Initial", "Final"}));
  EXPECT_EQ(Steps(first.next_sibling("Sample")),
            (std::vector<std::string>{"Initial", "Final 1", "Final 2", "Final 3"}));
  EXPECT_STREQ(At(built, "DifferentialWeighingProtocol/Task/NumberOfSamples").text().get(), "2");
  EXPECT_EQ(Attributes(At(built, "DifferentialWeighingProtocol/Task")), "ApplicationName=Differential weighing");
  // The second item is the final weighing. Its Difference is the stored text, and the percentage,
  // though filled in, doesn't appear in this item.
  EXPECT_EQ(Listing(first.child("ResultItem").next_sibling("ResultItem")),
            "ResultItem\n"
            "  Weighing processStep=\"Final\"\n"
            "    NetWeight unit=\"g\" = \"9.500\"\n"
            "    TareWeight unit=\"g\" = \"0.000\"\n"
            "    GrossWeight unit=\"g\" = \"9.500\"\n"
            "    Stable = \"true\"\n"
            "    Pretared = \"false\"\n"
            "  Differences\n"
            "    Difference unit=\"g\" = \"-0.500\"\n");
}

// finalCount 2 announces a second final weighing, but its step isn't done. The item is still
// written under its name so the place stays visible, with no weights and no Differences, although
// the sample holds values for both.
TEST_F(QtvDifferential, AFinalWeighingNotMadeHasAnEmptyWeighing) {
  std::vector<ADP_DifferentialWeighingSample_ST> list{Sample(1, 2)};
  list[0].finals[1].step.done = 0;
  const Built built = Document(list);
  const pugi::xml_node last = At(built, "DifferentialWeighingProtocol/Task/Results/Sample").last_child();
  EXPECT_EQ(Listing(last),
            "ResultItem\n"
            "  Weighing processStep=\"Final 2\"\n");
}

// The record hands over one sample, yet the closed state wins: the number is 0 and both lists are
// empty.
TEST_F(QtvDifferential, WithoutASeriesNumberOfSamplesIsZero) {
  const Built built = Document({Sample(1, 1)}, false);
  ASSERT_TRUE(built.ok);
  EXPECT_STREQ(At(built, "DifferentialWeighingProtocol/Task/NumberOfSamples").text().get(), "0");
  EXPECT_EQ(Listing(At(built, "DifferentialWeighingProtocol/Task/TaskIdentifiers")), "TaskIdentifiers\n");
  EXPECT_EQ(Listing(At(built, "DifferentialWeighingProtocol/Task/Results")), "Results\n");
}

// Unlike formulation and totaling, this document writes the identifiers of the series and of the
// sample untrimmed. Trimming them would change its output.
TEST_F(QtvDifferential, IdentifiersKeepTheirWhiteSpace) {
  std::vector<ADP_DifferentialWeighingSample_ST> list{Sample(1, 1)};
  list[0].ids.entries[0].active = 1;
  SetId(list[0].ids.entries[3], "Sample", " S 1 ", true, 1);
  const Built built = Document(list);
  const pugi::xml_node identifier = At(built, "DifferentialWeighingProtocol/Task/TaskIdentifiers/TaskIdentifier");
  EXPECT_STREQ(identifier.text().get(), " A 1 ");
  EXPECT_EQ(Attributes(identifier), "description=Series");
  EXPECT_STREQ(At(built, "DifferentialWeighingProtocol/Task/Results/Sample/ResultIdentifier").text().get(), " S 1 ");
}

// A sample has room for three final weighings. A finalCount of 4 must end the build with an error
// instead of leading to a step that doesn't exist. The searched text has to match the logged
// spelling letter by letter.
TEST_F(QtvDifferential, AStepIndexAboveThreeFailsTheDocument) {
  std::string log;
  log = Captured([&] { EXPECT_FALSE(Document({Sample(1, 4)}).ok); });
  EXPECT_NE(log.find("Wrong index for initial or finial weight."), std::string::npos) << log;
}

// The snapshot is taken while the series is open and used after it was closed. If the document
// still asked the store, NumberOfSamples would be 0.
TEST_F(QtvDifferential, TheStateComesFromTheReaderItIsGiven) {
  const std::vector<ADP_DifferentialWeighingSample_ST> list{Sample(7, 1)};
  State(51408, true, 1);
  const auto snapshot = PUB_QtvSeriesSnapshot_C::Take(PUB_TYPE_DIFFERENTIAL_RESULT, PUB_QtvStoreReader_C::Instance());
  ASSERT_TRUE(snapshot);
  State(51408, false, 0);  // the application closed its series since
  auto entry = std::make_unique<PUB_PUBLISHQUEUE_ST>();
  entry->type = PUB_TYPE_DIFFERENTIAL_RESULT;
  entry->record.applicationResult.samples = list.data();
  entry->record.applicationResult.sampleCount = 1;
  Utilities::UTL_XmlDoc_C doc;
  // Build isn't used because the snapshot has to be passed in by hand; the remaining arguments are
  // those of a differential record.
  ASSERT_TRUE(
      Network::generate_QTV_xml_file_string("", doc, entry->record.singleSample, 9, entry.get(), snapshot.get()));
  std::string text;
  (void)doc.saveToContent(text, false);
  // The finished document is written to text and parsed again, so the checks work on what a
  // receiver would read.
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string(text.c_str()));
  EXPECT_STREQ(parsed.first_element_by_path("DifferentialWeighingProtocol/Task/NumberOfSamples").text().get(), "1");
  // The sample is numbered 7 in a list of one, so the number written is the sample's own and not
  // its position.
  EXPECT_STREQ(
      parsed.first_element_by_path("DifferentialWeighingProtocol/Task/Results/Sample/SampleNumber").text().get(), "7");
}

}  // namespace
}  // namespace BusinessTest
