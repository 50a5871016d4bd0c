// The frame of the PC software's result documents: the canonical basic-weighing tree,
// the value tables of the balance block and the target, the adjustment history, and
// which application a document belongs to.

#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "QtvFixture.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Base.h"
#include "system/SYS_Path.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Base = PUB_XmlFormatter_QTV_Network_Base_C;

// Each test here starts from the same stored state, made in SetUp: basic settings and an
// adjustment history. A test then changes single settings, has Build make a document for an
// application and a publish type, and compares either the canonical tree with a golden file or the
// listing of one block with a literal. The value tables call the formatter's static text functions
// directly. Settings are edited in m_settings first and handed over with CacheItem afterwards, so
// a change has to come before that call.
class QtvFrame : public QtvFixture {
 protected:
  void SetUp() override {
    QtvFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // steps below would run on a half-made fixture.
    if (HasFatalFailure()) return;
    BasicSettings();
    StoreAdjustmentAt(0, At(2025, 2, 1, 7, 0, 0));
    StoreAdjustmentAt(1, At(2025, 3, 1, 8, 30, 15));
    StoreAdjustmentAt(2, At(2025, 3, 3, 9, 0, 0));  // failed: skipped
  }
  // The running application is read at the time of the call: type 1 stores under 61104, other
  // types under 61102. A piece counting test therefore has to call Run first, or its target lands
  // in the basic weighing settings.
  void Target(const APP_TargetTolerancesData_ST& target) {
    Put(kTarget, target);
    CacheItem(m_standIns.runningType.load() == 1 ? 61104 : 61102, m_settings, sizeof m_settings);
  }
};

TEST_F(QtvFrame, ABasicWeighingSampleGivesTheCanonicalTree) {
  const Built built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord());
  ASSERT_TRUE(built.ok);
  EXPECT_EQ(built.tree, Canon(QtvGolden("basic_weighing.xml")));
}

TEST_F(QtvFrame, ScaleIntervalOfEachStep) {
  // The text is the step factor times the resolution, without trailing zeros: 10 times 0.001 gives
  // "0.01", not "0.010", and 10000 times 0.001 gives "10".
  const struct {
    uint16_t step;
    double resolution;
    int32_t decimals;
    const char* text;
  } rows[] = {
      {1, 0.001, 3, "0.001"},  {2, 0.001, 3, "0.002"},   {5, 0.001, 3, "0.005"},
      {10, 0.001, 3, "0.01"},  {100, 0.001, 3, "0.1"},   {1000, 0.001, 3, "1"},
      {10000, 0.001, 3, "10"}, {1, 0.0001, 4, "0.0001"}, {0, 0.001, 3, "0.001"},  // no step factor: one step
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    EXPECT_EQ(Base::ScaleIntervalText(row.step, row.resolution, 1.0, row.decimals), row.text);
  }
}

TEST_F(QtvFrame, TransferTypeByPublishTypeAndCaptureMode) {
  // The two sources contradict each other in every row, so reading the wrong one fails. For a
  // basic sample the capture mode decides, 0 and 1 giving Manual, 2 and 3 Auto. For the dynamic
  // and totaling types the automatic transfer byte decides.
  const struct {
    uint32_t publishType;
    uint32_t captureMode;
    uint8_t automaticTransfer;
    const char* text;
  } rows[] = {
      {PUB_TYPE_BASIC_SAMPLE, 0, 1, "Manual"},   {PUB_TYPE_BASIC_SAMPLE, 1, 1, "Manual"},
      {PUB_TYPE_BASIC_SAMPLE, 2, 0, "Auto"},     {PUB_TYPE_BASIC_SAMPLE, 3, 0, "Auto"},
      {PUB_TYPE_DYNAMIC_SAMPLE, 2, 0, "Manual"},  // the publishing settings decide
      {PUB_TYPE_DYNAMIC_SAMPLE, 0, 1, "Auto"},   {PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE, 0, 1, "Auto"},
      {PUB_TYPE_TOTALING_RESULT, 0, 1, "Auto"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.publishType) + " " + std::to_string(row.captureMode));
    Put<uint32_t>(112, row.captureMode);
    CacheItem(61102, m_settings, sizeof m_settings);
    uint8_t publishing[24] = {};
    publishing[2] = row.automaticTransfer;
    CacheItem(60240, publishing, sizeof publishing);
    // The application stays 0 in all rows, so the publish type alone selects which source is used.
    const Built built = Build(0, row.publishType, SampleRecord());
    EXPECT_STREQ(At(built, "WeighingProtocol/Header/Balance/TransferType").text().get(), row.text);
  }
}

TEST_F(QtvFrame, KorbStatusThreeWays) {
  // A false first argument gives Excluded even though the second is true. Only when the first is
  // true does the second choose between NotOK and OK.
  EXPECT_EQ(Base::KorbStatusText(false, true), "Excluded");
  EXPECT_EQ(Base::KorbStatusText(true, true), "NotOK");
  EXPECT_EQ(Base::KorbStatusText(true, false), "OK");
  uint8_t internal[212] = {};
  internal[189] = 1;  // fully automatic adjustment on, none due
  CacheItem(61116, internal, sizeof internal);
  const Built built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord());
  EXPECT_STREQ(At(built, "WeighingProtocol/Header/Balance/KORBStatus").text().get(), "OK");
}

TEST_F(QtvFrame, PieceTargetsInShortestFormWhateverTheLocale) {
  const struct {
    // Six significant digits are kept, with an exponent for very large or small values: 1234567
    // becomes "1.23457e+06".
    double value;
    const char* text;
  } rows[] = {{100, "100"}, {12.5, "12.5"}, {1234567, "1.23457e+06"}, {0.00001, "1e-05"}};
  // A null locale only queries the current one. The result is copied because a later setlocale
  // call may overwrite the returned text.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // The German locale has a decimal comma, so "12.5" shows that the text does not follow
  // LC_NUMERIC.
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, locale) == nullptr) continue;  // not installed here
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(locale) + " " + row.text);
      EXPECT_EQ(Base::ShortestText(row.value), row.text);
    }
  }
  // The locale belongs to the whole process and would otherwise leak into later tests. The checks
  // above are EXPECTs, so a failed row still reaches this line.
  std::setlocale(LC_NUMERIC, before.c_str());
}

TEST_F(QtvFrame, PieceCountingTargetWithASymmetricPercentTolerance) {
  // This comes before Target, which picks the settings item by the running type.
  Run(1, 61104);
  Put<uint32_t>(kUnit, kPieces);
  APP_TargetTolerancesData_ST target{};
  target.targetWeightOn = true;
  target.targetWeight = 100;
  // One symmetric tolerance fills both limits, so 2.5 appears as upper and as lower. The target
  // reads "100" without decimals because pieces use the shortest form.
  target.toleranceSymmetric = true;
  target.tolerance = 2.5;
  target.toleranceInPercent = true;
  Target(target);
  const Built built = Build(1, PUB_TYPE_PIECE_SAMPLE, SampleRecord());
  ASSERT_TRUE(built.ok) << built.text;
  const pugi::xml_node block = At(built, "CountingProtocol/Task/TargetAndTolerances");
  std::string listing;
  CanonInto(block, 0, listing);
  EXPECT_EQ(listing,
            "TargetAndTolerances\n"
            "  Target unit=\"pcs\" = \"100\"\n"
            "  UpperTolerance unit=\"%\" = \"2.5\"\n"
            "  LowerTolerance unit=\"%\" = \"2.5\"\n");
}

TEST_F(QtvFrame, WeightTargetWithPercentTolerancesOfOneDecimal) {
  APP_TargetTolerancesData_ST target{};
  target.targetWeightOn = true;
  target.targetWeight = 100;
  // Upper and lower limits have their own switch, value and percent flag here. Percent values get
  // one decimal, so 10 becomes "10.0", while the target keeps the three decimals of the weight.
  target.toleranceUpperOn = true;
  target.toleranceUpper = 2.5;
  target.toleranceUpperInPercent = true;
  target.toleranceLowOn = true;
  target.toleranceLow = 10;
  target.toleranceLowInPercent = true;
  Target(target);
  const Built built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord());
  std::string listing;
  CanonInto(At(built, "WeighingProtocol/Task/TargetAndTolerances"), 0, listing);
  EXPECT_EQ(listing,
            "TargetAndTolerances\n"
            "  Target unit=\"g\" = \"100.000\"\n"
            "  UpperTolerance unit=\"%\" = \"2.5\"\n"
            "  LowerTolerance unit=\"%\" = \"10.0\"\n");
}

TEST_F(QtvFrame, AStoredSwitchOfAnyNonZeroByteCountsAsOn) {
  // An imported record may hold any byte where a switch is: read as bytes, never as bool.
  APP_TargetTolerancesData_ST target{};
  target.targetWeight = 100;
  target.tolerance = 2.5;
  Put(kTarget, target);
  // These bytes are written into the buffer after Put, which would overwrite them, and CacheItem
  // is called directly because Target would Put the structure again. Values other than 0 and 1
  // cannot be assigned through a bool member, hence the offsets.
  m_settings[kTarget + offsetof(APP_TargetTolerancesData_ST, targetWeightOn)] = 2;
  m_settings[kTarget + offsetof(APP_TargetTolerancesData_ST, toleranceSymmetric)] = 0x80;
  m_settings[kTarget + offsetof(APP_TargetTolerancesData_ST, toleranceInPercent)] = 7;
  CacheItem(61102, m_settings, sizeof m_settings);
  const Built built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord());
  std::string listing;
  CanonInto(At(built, "WeighingProtocol/Task/TargetAndTolerances"), 0, listing);
  EXPECT_EQ(listing,
            "TargetAndTolerances\n"
            "  Target unit=\"g\" = \"100.000\"\n"
            "  UpperTolerance unit=\"%\" = \"2.5\"\n"
            "  LowerTolerance unit=\"%\" = \"2.5\"\n");
}

TEST_F(QtvFrame, WithoutASuccessfulAdjustmentTheDocumentIsStillMade) {
  // SetUp has stored successful adjustments, so the history is emptied before the failed one is
  // put back alone.
  ASSERT_EQ(History()->ClearHistory(CFG_HISTORY_ADJUSTMENT), 1);
  StoreAdjustmentAt(2, At(2025, 3, 3, 9, 0, 0));
  Built built;
  const std::string log = Captured([&] { built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord()); });
  ASSERT_TRUE(built.ok);
  const pugi::xml_node last = At(built, "WeighingProtocol/Header/Balance/LastAdjustment");
  // An empty pugixml node also gives "" as its text, so the element's presence has to be checked
  // before its text.
  ASSERT_TRUE(last);
  EXPECT_STREQ(last.text().get(), "");
  EXPECT_NE(log.find("The balance has no successful adjustment history.  QTV will not receive the sample record.  "
                     "Details in QTV log."),
            std::string::npos)
      << log;
}

TEST_F(QtvFrame, TheEntrysApplicationDecidesNotTheCurrentOne) {
  Run(1, 61104);  // piece counting came up after the sample was published
  // Application 0 is passed in while type 1 is running, and the tree must still equal the golden
  // basic weighing document.
  Built built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord());
  ASSERT_TRUE(built.ok);
  EXPECT_EQ(built.tree, Canon(QtvGolden("basic_weighing.xml")));
  m_standIns.runningType.store(-1);  // and none at all
  built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord());
  ASSERT_TRUE(built.ok);
  EXPECT_EQ(built.tree, Canon(QtvGolden("basic_weighing.xml")));
}

TEST_F(QtvFrame, AStaleFileOfTheGivenNameIsDeletedAndNeverWritten) {
  const std::string path = Utilities::root_path("/mnt/data/app-data/QTV_Result_Weight.xml");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The junk content makes a leftover file easy to tell from a result. The document comes back in
  // built, and the path serves only to remove what lies there.
  std::ofstream(path) << "not a document";
  ASSERT_TRUE(std::filesystem::exists(path));
  const Built built = Build(0, PUB_TYPE_BASIC_SAMPLE, SampleRecord(), path);
  EXPECT_TRUE(built.ok);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(built.tree, Canon(QtvGolden("basic_weighing.xml")));
}

TEST_F(QtvFrame, AnApplicationWithoutBuilderGivesNoDocument) {
  std::string log;
  log = Captured([&] { EXPECT_FALSE(Build(28, PUB_TYPE_BASIC_SAMPLE, SampleRecord()).ok); });
  // The text is compared as it is logged, including the spelling "unknow".
  EXPECT_NE(log.find("unknow app type: 28, function: generate_QTV_xml_file_string"), std::string::npos) << log;
}

TEST_F(QtvFrame, TextsLoseWhatXmlCannotCarry) {
  // The literal is split because "\x01B" would be read as one hex escape. Tab, line feed and
  // carriage return stay, while the control characters 0x01 and 0x1F are dropped.
  EXPECT_EQ(Base::XmlText(std::string("A\x01"
                                      "B\tC\nD\rE\x1F",
                                      10)),
            "AB\tC\nD\rE");
  // These byte groups are U+FFFE and U+FFFF, valid UTF-8 but not allowed in XML, so they vanish.
  EXPECT_EQ(Base::XmlText("x\xEF\xBF\xBEy\xEF\xBF\xBFz"), "xyz");
  // A byte that is not UTF-8 is replaced by a question mark instead of being dropped, and the
  // valid two-byte character before it stays.
  EXPECT_EQ(Base::XmlText("\xC3\xA4\xFF"), "\xC3\xA4?");
  EXPECT_EQ(Base::UnitText(26), "pcs");
  EXPECT_EQ(Base::UnitText(27), "%");
  EXPECT_EQ(Base::UnitText(3), "mg");
}

}  // namespace
}  // namespace BusinessTest
