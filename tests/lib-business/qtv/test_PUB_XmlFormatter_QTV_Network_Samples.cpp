// The Results of the four single-sample documents: the sample identifier, the minimum
// weight, the range attributes, piece counting's reference, dynamic weighing's
// measuring time and which weight texts are trimmed.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QtvFixture.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// One row holds what a test needs to run the same check on another application: the type and
// publish type for Build, the cache items of its settings and identifications, and the root
// element of its document. The fixture's helpers take such a row, so the loops over applications
// contain no numbers of their own.
struct App {
  uint32_t type;
  uint32_t publishType;
  uint16_t settings;
  uint16_t identifications;
  const char* root;
};
// The identifier test recognises basic weighing by the address of this object, so loops have to
// use pointers to these constants and not copies.
constexpr App kBasicApp{0, PUB_TYPE_BASIC_SAMPLE, 61102, 61300, "WeighingProtocol"};
constexpr App kPiecesApp{1, PUB_TYPE_PIECE_SAMPLE, 61104, 61302, "CountingProtocol"};
constexpr App kCheckApp{11, PUB_TYPE_CHECK_SAMPLE, 61100, 61301, "CheckWeighingProtocol"};
constexpr App kDynamicApp{4, PUB_TYPE_DYNAMIC_SAMPLE, 61107, 61305, "DynamicWeighingProtocol"};

// SetUp only fills m_settings and stores an adjustment. Nothing is cached for an application until
// Document does so under the item of the given row, right before building. A test can therefore
// Put values freely and have them count from its next Document call.
class QtvSamples : public QtvFixture {
 protected:
  void SetUp() override {
    QtvFixture::SetUp();
    if (HasFatalFailure()) return;
    StoreAdjustmentAt(0, At(2025, 3, 1, 8, 30, 15));
    Put<uint32_t>(kUnit, 0);
    Put<uint32_t>(100, 3);
  }
  void Settings(const App& app) { CacheItem(app.settings, m_settings, sizeof m_settings); }
  void SampleIdentification(const App& app, bool on) {
    // The structure starts zeroed, so every identification except the sample's is off in both
    // cases.
    APP_AppIdentificationsData_ST ids{};
    ids.entries[3].active = on ? 1 : 0;
    CacheItem(app.identifications, &ids, sizeof ids);
  }
  // The children of Weighing as a listing.
  Built Document(const App& app, const PUB_FormatUnion& record) {
    // The buffer is the same for the four applications, and only the item number tells whose
    // settings it becomes.
    Settings(app);
    return Build(app.type, app.publishType, record);
  }
  static std::string Weighing(const Built& built, const App& app) {
    std::string listing;
    CanonInto(At(built, (std::string(app.root) + "/Task/Results/ResultItem/Weighing").c_str()), 0, listing);
    return listing;
  }
  // The record is taken by value, so the caller's own record keeps its identification.
  static PUB_FormatUnion WithSampleId(PUB_FormatUnion record, const std::string& value) {
    SetId(record.singleSample.identifications.entries[3], "Sample", value, true, 1);
    return record;
  }
  static void SetReportToleranceState(bool on) {
    APP_ReportsContextualData_ST report{};
    report.bytes[PUB_REPORT_TOLERANCE_STATE_ON] = on ? 1 : 0;
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  }
};

TEST_F(QtvSamples, ResultIdentifierByApplicationAndSwitch) {
  const PUB_FormatUnion record = WithSampleId(SampleRecord(), "  S-17 ");
  for (const App* app : {&kBasicApp, &kPiecesApp, &kCheckApp, &kDynamicApp}) {
    SCOPED_TRACE(app->root);
    SampleIdentification(*app, false);
    Built built = Document(*app, record);
    ASSERT_TRUE(built.ok) << built.text;
    const std::string path = std::string(app->root) + "/Task/Results/ResultItem/Weighing/ResultIdentifier";
    const pugi::xml_node off = At(built, path.c_str());
    // With the switch off, basic weighing still writes the element, with an empty description and
    // no text. The other three leave it out.
    if (app == &kBasicApp) {
      ASSERT_TRUE(off);
      EXPECT_EQ(Attributes(off), "description=");
      EXPECT_STREQ(off.text().get(), "");
    } else {
      EXPECT_FALSE(off);
    }
    SampleIdentification(*app, true);
    // An xml_node does not own what it points to, so everything about the first document is
    // checked before built is replaced here.
    built = Document(*app, record);
    const pugi::xml_node on = At(built, path.c_str());
    ASSERT_TRUE(on);
    EXPECT_EQ(Attributes(on), "description=Sample ID");
    EXPECT_STREQ(on.text().get(), "S-17");
  }
}

TEST_F(QtvSamples, MinimumWeightOffAndOn) {
  Built built = Document(kBasicApp, SampleRecord());
  // Without a minimum weight the status attribute is still written, with an empty value, but the
  // Brevolt block is missing from the header.
  EXPECT_EQ(Attributes(At(built, "WeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight")),
            "unit=g brevoltStatus=");
  EXPECT_FALSE(At(built, "WeighingProtocol/Header/Balance/Brevolt"));

  Profile(true, "0.5", 0);
  // The net weight of 0.2 g lies under the minimum of 0.5 g, and the status is set by hand on the
  // next line to go with it.
  PUB_FormatUnion below = SampleRecord(0.2);
  below.singleSample.weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(6);
  built = Document(kBasicApp, below);
  ASSERT_TRUE(built.ok);
  EXPECT_EQ(Attributes(At(built, "WeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight")),
            "unit=g brevoltStatus=below minimum weight");
  std::string brevolt;
  CanonInto(At(built, "WeighingProtocol/Header/Balance/Brevolt"), 0, brevolt);
  EXPECT_EQ(brevolt,
            "Brevolt\n"
            "  BrevoltMethod = \"Customized\"\n"
            "  MinimumWeight unit=\"g\" = \"0.5\"\n");
  EXPECT_STREQ(At(built, "WeighingProtocol/Header/Balance").last_child().name(), "Brevolt");

  // The profile is still on. The standard sample of 12.345 g is above 0.5 g, so the status becomes
  // OK.
  built = Document(kBasicApp, SampleRecord());
  EXPECT_EQ(Attributes(At(built, "WeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight")),
            "unit=g brevoltStatus=OK");
}

TEST_F(QtvSamples, RangeAttributesByStatus) {
  // Each non-empty text begins with a blank so that it can be appended to the attributes before
  // it. Status 0 and 2 add nothing, and only status 3 carries the deviation.
  const struct {
    uint32_t status;
    const char* range;
  } rows[] = {
      {0, ""},
      {2, ""},
      {1, " rangeStatus=in range(exact nominal)"},
      {3, " rangeStatus=in range deviation=+0.005 deviationUnit=g"},
      {4, " rangeStatus=above range"},
      {5, " rangeStatus=below range"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.status);
    PUB_FormatUnion record = SampleRecord();
    record.singleSample.toleranceState = row.status;
    // Deviation and unit are filled in for every row, so their absence for the other states comes
    // from the status.
    std::strcpy(record.singleSample.deviation, "+0.005");
    std::strcpy(record.singleSample.deviationUnit, "g");
    // The previous row left the report switch on, so it is turned off again before the first two
    // documents.
    SetReportToleranceState(false);
    Built built = Document(kCheckApp, record);
    EXPECT_EQ(Attributes(At(built, "CheckWeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight")),
              std::string("unit=g") + row.range)
        << "check weighing always writes the range";
    built = Document(kBasicApp, record);
    EXPECT_EQ(Attributes(At(built, "WeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight")),
              "unit=g brevoltStatus=")
        << "basic weighing only when the report asks for it";
    SetReportToleranceState(true);
    built = Document(kBasicApp, record);
    EXPECT_EQ(Attributes(At(built, "WeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight")),
              std::string("unit=g brevoltStatus=") + row.range);
  }
}

TEST_F(QtvSamples, PieceCountingReference) {
  Put<uint32_t>(kUnit, kPieces);
  char weight[19] = " 0.250 ";
  // The text field takes the 19 bytes from 237 to 255, directly before the value at 256. Its
  // blanks are trimmed in the document, " 0.250 " giving "0.250".
  std::memcpy(m_settings + 237, weight, sizeof weight);
  Put<uint32_t>(256, 0);
  // With mode 0 the number of pieces decides, 1 giving single and 10 average. Mode 1 gives manual
  // for the same 10 pieces.
  const struct {
    uint16_t pieces;
    uint32_t mode;
    const char* attributes;
  } rows[] = {
      {1, 0, "unit=g referenceType=single NoOfReferencePieces=1"},
      {10, 0, "unit=g referenceType=average NoOfReferencePieces=10"},
      {10, 1, "unit=g referenceType=manual NoOfReferencePieces=10"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.attributes);
    Put<uint16_t>(228, row.pieces);
    Put<uint32_t>(232, row.mode);
    const Built built = Document(kPiecesApp, SampleRecord(2.5));
    ASSERT_TRUE(built.ok) << built.text;
    const pugi::xml_node reference =
        At(built, "CountingProtocol/Task/Results/ResultItem/Weighing/ReferencePieceWeight");
    EXPECT_EQ(Attributes(reference), row.attributes);
    EXPECT_STREQ(reference.text().get(), "0.250");
  }
  // The settings are still those of the last row, hence manual and 10 pieces in the listing. The
  // values agree with each other: 2.5 g is 2500 mg, and at 0.250 g a piece it makes 10 pieces.
  const Built built = Document(kPiecesApp, SampleRecord(2.5));
  EXPECT_EQ(Weighing(built, kPiecesApp),
            "Weighing\n"
            "  ReferencePieceWeight unit=\"g\" referenceType=\"manual\" NoOfReferencePieces=\"10\" = \"0.250\"\n"
            "  AdditionalUnit unit=\"mg\" resultType=\"gross\" = \"2500\"\n"
            "  Quantity unit=\"pcs\" = \"10\"\n"
            "  Stable = \"true\"\n"
            "  Pretared = \"false\"\n");
}

TEST_F(QtvSamples, DynamicWeighingHasAMeasuringTimeAndNoTarget) {
  Put<uint16_t>(152, 5);
  // Net 12.345 and tare 2 add up to the gross weight of 14.345 in the listing.
  const Built built = Document(kDynamicApp, SampleRecord(12.345, 2, 1));
  ASSERT_TRUE(built.ok) << built.text;
  const pugi::xml_node task = At(built, "DynamicWeighingProtocol/Task");
  EXPECT_EQ(Attributes(task), "ApplicationName=Dynamic weighing");
  std::string names;
  for (pugi::xml_node c = task.first_child(); c; c = c.next_sibling()) names += std::string(c.name()) + " ";
  // The full list of children shows that there is no TargetAndTolerances block, and that the
  // measuring time stands before the results.
  EXPECT_EQ(names, "TaskIdentifiers MeasuringTime Results ");
  EXPECT_EQ(Attributes(task.child("MeasuringTime")), "unit=s");
  EXPECT_STREQ(task.child("MeasuringTime").text().get(), "5");
  EXPECT_EQ(Weighing(built, kDynamicApp),
            "Weighing\n"
            "  AdditionalUnit unit=\"mg\" resultType=\"net\" = \"12345\"\n"
            "  NetWeight unit=\"g\" = \"12.345\"\n"
            "  TareWeight unit=\"g\" = \"2.000\"\n"
            "  GrossWeight unit=\"g\" = \"14.345\"\n"
            "  Stable = \"true\"\n"
            "  Pretared = \"false\"\n");
}

TEST_F(QtvSamples, CheckWeighingKeepsTheUntrimmedNetTextBasicWeighingTrimsIt) {
  // Readability 10 d: the last digit is hidden, a blank in its place.
  const uint8_t tenDigits = 1;
  TestSupport::PutSimple(41023, 0, &tenDigits, 1);
  // This confirms that the readability has taken effect. Without the factor 10 the texts expected
  // below would not apply.
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::GetUserStepFactor(), 10);
  Built built = Document(kCheckApp, SampleRecord());
  // The text is copied into a string because built, which the pointer from get() belongs to, is
  // replaced on the next line.
  const std::string check = At(built, "CheckWeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight").text().get();
  built = Document(kBasicApp, SampleRecord());
  const std::string basic = At(built, "WeighingProtocol/Task/Results/ResultItem/Weighing/NetWeight").text().get();
  EXPECT_EQ(check, "12.35 ");  // 12.345 rounded to the 0.01 step
  EXPECT_EQ(basic, "12.35");
  EXPECT_STREQ(At(built, "WeighingProtocol/Header/Balance/Readability").text().get(), "10d");
}

}  // namespace
}  // namespace BusinessTest
