// The XML protocol document as a whole: a new file against golden bytes, a second
// publication appending one result and nothing else, the header and quality items,
// the task identifiers, files that are replaced or extended, and saves that fail.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "XmlFixture.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using XmlRecords::PublishSample;
using XmlRecords::PublishSeries;

// Gives the cases a full basic weighing set-up, a report layout that uses it, and two samples that
// differ in their values. The tolerance, level and result states are put into the samples by hand
// and are not worked out from the target set here.
class XmlDocument : public XmlFixture {
 protected:
  // Basic weighing: profile 0 "Standard", target 100 g with 2.5 % either side, a
  // balance type, one passed adjustment and one passed sensitivity test.
  void BasicSetting() {
    SetProfile(0, "Standard");
    Put<int32_t>(0, 0);
    Put<uint32_t>(kUnit, 0);
    APP_TargetTolerancesData_ST target{};
    target.targetWeightOn = true;
    target.targetWeight = 100;
    target.toleranceSymmetric = true;
    target.tolerance = 2.5;
    target.toleranceInPercent = true;
    Put(kTarget, target);
    Run(0, 61102);
    // The array has room for 18 characters and the terminating zero; the bytes after the text are
    // zero as well.
    char type[19] = "MS205DU/01";
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18"), 0);
    StoreAdjustment(0, ClockOf(2026, 12, 1, 8, 30));
    StoreRoutineTest(0, 0, ClockOf(2026, 12, 10, 9, 15));
  }
  // The default title contains a micro sign, two bytes in UTF-8, so the golden files also cover
  // text outside ASCII.
  static void BasicReport(const std::string& title = "Lab \xC2\xB5-7") {
    SetReport({PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_BALANCE_TYPE_ON, PUB_REPORT_WEIGHING_PROFILE_ON,
               PUB_REPORT_ADJUST_DATE_TIME_ON, PUB_REPORT_ROUTINE_TEST_INFO_ON, PUB_REPORT_APP_SETTINGS_ON,
               PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_TOLERANCE_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
               PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON},
              title);
  }
  static XmlRecords::Sample First() {
    XmlRecords::Sample s = BasicSample();
    s.tolerance = 3;
    return s;
  }
  // Differs from First in weight, states, id and time, so a value taken over from the first result
  // would show up in the golden comparison.
  static XmlRecords::Sample Second() {
    XmlRecords::Sample s = BasicSample(99.5, "S2");
    s.weight = Weight(99.5, 20, 1, false);
    s.result = 1;
    s.level = 0;
    s.tolerance = 5;
    s.clock = ClockOf(2026, 12, 17, 12, 0);
    s.clock.time.second = 5;
    return s;
  }
  static void OpenSeries(uint16_t state, uint16_t array, size_t samples) {
    // The last argument marks the series as open. With no samples it is 0, which gives a closed
    // series.
    StoreSeries(state, array, std::vector<ADP_ApplicationSamples_ST>(samples, ZeroSample()), samples != 0 ? 1 : 0);
  }
};

TEST_F(XmlDocument, ANewFileAndASecondPublication) {
  BasicSetting();
  BasicReport();
  const std::string path = Path("basic.xml");
  ASSERT_NE(PublishSample(App::Basic, First(), path), 0);
  // Compares bytes and not nodes, so indentation, attribute order and line ends are fixed too.
  EXPECT_EQ(ReadFile(path), XmlGolden("basic_sample.xml"));
  // The next publication sees other settings and layout: root, header and task stay.
  SetReport({PUB_REPORT_HEADER_USER_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_TOLERANCE_STATE_ON,
             PUB_REPORT_LEVEL_STATE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON},
            "Other");
  // The profile was "Standard" when the file was made. If the second publication rebuilt the task,
  // the new name would appear in the file.
  SetProfile(0, "Changed");
  ASSERT_NE(PublishSample(App::Basic, Second(), path), 0);
  EXPECT_EQ(ReadFile(path), XmlGolden("basic_two_samples.xml"));
  // Saving goes through a second file beside the target, which must be gone after a successful
  // save.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(XmlDocument, HeaderItems) {
  BasicSetting();
  struct Case {
    std::vector<size_t> items;
    std::string title;
    std::vector<std::string> header;   // children of Header; empty: no Header
    std::vector<std::string> balance;  // children of Header/Balance
  };
  // Any of these header items also brings the Balance node, even if no balance item is on: with
  // the title alone, Balance is there but empty. Without items there is no Header at all. The
  // nodes come in document order, not in the order of the items, as the serial number row shows
  // with the export time.
  const Case cases[] = {
      {{}, "", {}, {}},
      {{PUB_REPORT_BALANCE_TYPE_ON}, "", {"Balance"}, {"BalanceType"}},
      {{PUB_REPORT_HEADER_TITLE_ON}, "", {"Title", "Balance"}, {}},
      {{PUB_REPORT_FOOTER_DATE_TIME_ON, PUB_REPORT_BALANCE_SNR_ON, PUB_REPORT_SOFTWARE_VERSION_ON},
       "",
       {"TimestampOfExport", "Balance"},
       {"SerialNumber", "SoftwareVersion"}},
      {{PUB_REPORT_HEADER_USER_ON, PUB_REPORT_BALANCE_ID_ON}, "", {"User", "Balance"}, {"BalanceIdentification"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    SetReport(c.items, c.title);
    // Each row needs a file of its own, because publishing to an existing one appends a result and
    // keeps the old header.
    const std::string path = Path("header" + std::to_string(n++) + ".xml");
    ASSERT_NE(PublishSample(App::Basic, First(), path), 0);
    const pugi::xml_document& doc = Load(path);
    const pugi::xml_node root = doc.document_element();
    EXPECT_EQ(Names(root),
              (c.header.empty() ? std::vector<std::string>{"Task"} : std::vector<std::string>{"Header", "Task"}));
    EXPECT_EQ(Names(root.child("Header")), c.header);
    EXPECT_EQ(Names(root.child("Header").child("Balance")), c.balance);
    if (!c.header.empty() && c.header[0] == "Title") {
      // A title that is switched on but empty still gets its node, without a text child, and is
      // written in the short form.
      EXPECT_TRUE(root.child("Header").child("Title").first_child().empty());
      EXPECT_NE(ReadFile(path).find("\t\t<Title />\n"), std::string::npos);
    }
    if (!c.header.empty() && c.header[0] == "TimestampOfExport") {
      // The sample was taken at 11:59:30, so this time is that of the export and not that of the
      // result.
      EXPECT_STREQ(root.child("Header").child_value("TimestampOfExport"), "2026-12-17 - 12:00:00");
    }
  }
}

TEST_F(XmlDocument, TaskIdentifiersOnlyForAnOpenSeriesWithActiveOnes) {
  BasicSetting();
  SetReport({});
  // The inactive entry sits between two active ones, so the expected list shows that it is skipped
  // and that the others keep their order.
  const std::vector<XmlRecords::SeriesId> ids = {{true, "Lot", "L-5"}, {false, "Off", "x"}, {true, "Run", "R2"}};
  struct Case {
    const char* name;
    size_t stored;  // samples of the stored series; 0 closed
    bool result;    // a result writer, else a sample writer
    std::vector<XmlRecords::SeriesId> ids;
    std::vector<std::string> expected;  // TaskIdentifier descriptions; empty: no TaskIdentifiers
  };
  // Identifiers need all three conditions: a result writer, an open series and at least one active
  // entry. Each of the other rows takes away one of them.
  const Case cases[] = {
      {"sample", 2, false, ids, {}},
      {"open", 2, true, ids, {"Lot", "Run"}},
      {"closed", 0, true, ids, {}},
      {"none active", 2, true, {{false, "Lot", "L-5"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenSeries(51400, 51500, c.stored);
    const std::string path = Path(std::string(c.name) + ".xml");
    // The series is published without its samples, since only the task node matters here.
    ASSERT_NE(c.result ? PublishSeries(App::Basic, nullptr, c.ids, path) : PublishSample(App::Basic, First(), path), 0);
    const pugi::xml_document& doc = Load(path);
    const pugi::xml_node identifiers = At(doc, "WeighingProtocol/Task/TaskIdentifiers");
    if (c.expected.empty()) {
      EXPECT_FALSE(identifiers);
      continue;
    }
    std::vector<std::string> descriptions;
    for (const pugi::xml_node id : identifiers.children("TaskIdentifier"))
      descriptions.emplace_back(id.attribute("description").value());
    EXPECT_EQ(descriptions, c.expected);
    // child_value reads the first matching child, so this is the value of "Lot".
    EXPECT_STREQ(identifiers.child_value("TaskIdentifier"), "L-5");
    // The order counts here: the identifiers must stand before the results.
    EXPECT_EQ(Names(At(doc, "WeighingProtocol/Task")), (std::vector<std::string>{"TaskIdentifiers", "Results"}));
  }
}

TEST_F(XmlDocument, AFormulationResultWithoutComponents) {
  SetReport({});
  Run(3, 61108);
  OpenSeries(51404, 51504, 2);
  const std::string path = Path("formulation.xml");
  // The series is open and has an active identifier, so only the component count of 0 can be what
  // keeps TaskIdentifiers out.
  ASSERT_NE(XmlRecords::SaveFormulationFrame(0, {{true, "Lot", "F1"}}, path), 0);
  const pugi::xml_document& doc = Load(path);
  EXPECT_EQ(Names(At(doc, "FormulationProtocol/Task")), std::vector<std::string>{"Results"});
  // The frame has no series builders, so Results stays without children.
  EXPECT_TRUE(Names(At(doc, "FormulationProtocol/Task/Results")).empty());
}

TEST_F(XmlDocument, LastRoutineTest) {
  BasicSetting();
  SetReport({PUB_REPORT_ROUTINE_TEST_INFO_ON});
  struct Case {
    uint32_t type;
    uint32_t result;
    const char* name;
    const char* word;
  };
  // Types 0, 1 and 2 have names, and type 7 gives an empty one. Result 1 is the only passed one
  // and 3 is cancelled, while 0, 2 and 4 all read as failed. The unknown result 9 leaves the word
  // empty. The three nodes are there in each case, so a reader finds the same structure even for
  // unknown values.
  const Case cases[] = {{1, 3, "EC", "Cancelled"}, {7, 0, "", "Failed"},   {0, 4, "SE", "Failed"},
                        {2, 1, "RP", "Passed"},    {0, 2, "SE", "Failed"}, {2, 9, "RP", ""}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    // Stored again in each pass, so the test reported must be the one stored last and not one from
    // an earlier row.
    StoreRoutineTest(c.type, c.result, ClockOf(2026, 12, 11, 7, 5));
    const std::string path = Path("test" + std::to_string(n++) + ".xml");
    ASSERT_NE(PublishSample(App::Basic, First(), path), 0);
    const pugi::xml_document& doc = Load(path);
    const pugi::xml_node test = At(doc, "WeighingProtocol/Task/QualityInfo/LastRoutineTest");
    EXPECT_EQ(Names(test), (std::vector<std::string>{"TestName", "TestResult", "RunTimestamp"}));
    EXPECT_STREQ(test.child_value("TestName"), c.name);
    EXPECT_STREQ(test.child_value("TestResult"), c.word);
    EXPECT_STREQ(test.child_value("RunTimestamp"), "2026-12-11 - 07:05:00");
  }
}

TEST_F(XmlDocument, NoPassedAdjustmentNoRoutineTest) {
  SetReport({PUB_REPORT_ADJUST_DATE_TIME_ON, PUB_REPORT_ROUTINE_TEST_INFO_ON});
  Run(0, 61102);
  StoreAdjustment(2, ClockOf(2026, 12, 1, 8, 30));  // failed
  const std::string path = Path("adjustment.xml");
  ASSERT_NE(PublishSample(App::Basic, First(), path), 0);
  const pugi::xml_document& doc = Load(path);
  const pugi::xml_node quality = At(doc, "WeighingProtocol/Task/QualityInfo");
  // Both nodes are written because their items are on. They stay empty because there is no passed
  // adjustment and no routine test to report.
  EXPECT_EQ(Names(quality), (std::vector<std::string>{"LastAdjustment", "LastRoutineTest"}));
  EXPECT_TRUE(Names(quality.child("LastAdjustment")).empty());
  EXPECT_TRUE(Names(quality.child("LastRoutineTest")).empty());
  // The newest passed one counts, a failed one after it does not.
  StoreAdjustment(1, ClockOf(2026, 12, 2, 9, 0));
  // The history now runs failed, passed, failed. The passed entry of 2 December must be found
  // behind the newer failure of 3 December.
  StoreAdjustment(2, ClockOf(2026, 12, 3, 9, 0));
  // A new path is needed here: in the existing file the quality node would stay as first written.
  const std::string again = Path("adjustment2.xml");
  ASSERT_NE(PublishSample(App::Basic, First(), again), 0);
  EXPECT_STREQ(
      At(Load(again), "WeighingProtocol/Task/QualityInfo/LastAdjustment").child_value("LastAdjustmentTimestamp"),
      "2026-12-02 - 09:00:00");
}

TEST_F(XmlDocument, WeighingProfileIndex) {
  SetReport({PUB_REPORT_WEIGHING_PROFILE_ON});
  SetProfile(1, "Second");
  SetProfile(2, "Third");
  // Valid indexes are 0 to 2. The value 65537 is 1 in its low 16 bits, so a check made after
  // cutting it to 16 bits would wrongly name "Second".
  for (const int32_t index : {1, -1, 3, 5, 65537}) {
    SCOPED_TRACE(index);
    Put<int32_t>(0, index);
    Run(0, 61102);
    const std::string path = Path("profile" + std::to_string(index) + ".xml");
    ASSERT_NE(PublishSample(App::Basic, First(), path), 0);
    // The node may be used after this line because Load keeps its document until the test ends.
    const pugi::xml_node quality = At(Load(path), "WeighingProtocol/Task/QualityInfo");
    EXPECT_TRUE(quality);
    if (index == 1)
      EXPECT_STREQ(quality.child_value("WeighingProfileName"), "Second");
    else
      EXPECT_FALSE(quality.child("WeighingProfileName")) << "an index outside the three profiles names none";
  }
}

TEST_F(XmlDocument, FilesThatAreReplaced) {
  SetReport({});
  Run(0, 61102);
  // Covers text that does not parse, an empty file, a foreign root without Results, Results
  // directly under the root instead of in Task, and a declaration with no root element. None of
  // them can take another result, so the writer has to start a new document.
  const char* const contents[] = {"not xml at all", "", "<Other><Task/></Other>", "<A><Results/></A>",
                                  "\xEF\xBB\xBF<?xml version=\"1.0\"?>"};
  int n = 0;
  for (const char* content : contents) {
    SCOPED_TRACE(content);
    const std::string path = Path("replaced" + std::to_string(n++) + ".xml");
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before the publication reads it.
    std::ofstream(path, std::ios::binary) << content;
    ASSERT_NE(PublishSample(App::Basic, First(), path), 0);
    const pugi::xml_document& doc = Load(path);
    EXPECT_STREQ(doc.document_element().name(), "WeighingProtocol");
    // Exactly one result shows that nothing of the old content was taken over or counted.
    EXPECT_EQ(Names(At(doc, "WeighingProtocol/Task/Results")).size(), 1u);
  }
  EXPECT_FALSE(Xml::isFileExist(Path("replaced0.xml.none")));
  EXPECT_FALSE(Xml::isFileExist(Path("nothing.xml")));
  std::ofstream(Path("text.xml")) << "text";
  // The file is there but holds no XML document, so existing on disk is not enough for
  // isFileExist.
  EXPECT_FALSE(Xml::isFileExist(Path("text.xml")));
  EXPECT_TRUE(Xml::isFileExist(Path("replaced0.xml")));
}

// The result takes the identity of its writer, whatever root was built last on this
// thread and whatever kind the file is of.
TEST_F(XmlDocument, AnotherKindsFileIsExtendedWithTheWritersIdentity) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  Put<uint32_t>(kUnit, 0);
  Run(0, 61102);
  Put<uint32_t>(kUnit, kPieces);
  Run(1, 61104);
  const std::string path = Path("counting.xml");
  ASSERT_NE(PublishSample(App::Pieces, First(), path), 0);
  const std::string before = ReadFile(path);
  // The PC-software formatter frames a counting document meanwhile.
  Utilities::UTL_XmlDoc_C other;
  Utilities::UTL_XmlNode_C root;
  // This leaves counting as the kind built last, although its document is not saved. The basic
  // writer that follows must set its own kind, or the new weight would be labelled as pieces.
  ASSERT_TRUE(Xml::BuildGeneralRoot(other, root, PUB_XML_COUNTING, "1.0"));
  ASSERT_NE(PublishSample(App::Basic, BasicSample(20), path), 0);
  const pugi::xml_document& doc = Load(path);
  EXPECT_STREQ(doc.document_element().name(), "CountingProtocol");
  const pugi::xml_node results = At(doc, "CountingProtocol/Task/Results");
  ASSERT_EQ(Names(results).size(), 2u);
  const pugi::xml_node first = results.first_child().child("Sample");
  const pugi::xml_node last = results.last_child().child("Sample");
  // The first result keeps its own unit, so pieces and grams stand side by side in one document.
  EXPECT_STREQ(first.child("NetWeight").attribute("unit").value(), "PCS");
  EXPECT_STREQ(last.child("NetWeight").attribute("unit").value(), "g");
  EXPECT_STREQ(last.child_value("NetWeight"), "20.00");
  EXPECT_STREQ(last.child("TareWeight").attribute("unit").value(), "g");
  // Everything before the new result is as it was.
  const std::string after = ReadFile(path);
  // The last closing Results tag is where the new result goes in. The bytes before it must be the
  // same in both files, which a comparison of nodes would not prove.
  const size_t cut = before.rfind("\t\t</Results>");
  ASSERT_NE(cut, std::string::npos);
  EXPECT_EQ(after.substr(0, cut), before.substr(0, cut));
}

TEST_F(XmlDocument, KindsAndTheirRoots) {
  const std::pair<PUB_XmlType_E, const char*> kinds[] = {
      {PUB_XML_WEIGHING, "WeighingProtocol"},
      {PUB_XML_FORMULATION, "FormulationProtocol"},
      {PUB_XML_DIFFERENTIAL_WEIGHING, "DifferentialWeighingProtocol"},
      {PUB_XML_CHECK_WEIGHING, "CheckWeighingProtocol"},
      {PUB_XML_ECCENTRICITY_TEST, "EccentricityTestProtocol"}};
  for (const auto& [kind, name] : kinds) {
    Utilities::UTL_XmlDoc_C doc;
    Utilities::UTL_XmlNode_C root;
    ASSERT_TRUE(Xml::BuildGeneralRoot(doc, root, kind, "1.0"));
    EXPECT_EQ(root.getName(), name);
  }
  // Puts a known kind into the context first, so the loop can tell that a refused kind has not
  // changed it.
  ASSERT_TRUE(Xml::SetContext(PUB_XML_CHECK_WEIGHING));
  for (const uint32_t missing : {7u, 10u, 18u, 1000u}) {
    Utilities::UTL_XmlDoc_C doc;
    Utilities::UTL_XmlNode_C root;
    EXPECT_FALSE(Xml::BuildGeneralRoot(doc, root, static_cast<PUB_XmlType_E>(missing), "1.0"));
    EXPECT_EQ(Xml::Context().m_appID, 61100) << "the context stays as it was";
    Utilities::UTL_XmlNode_C results;
    // The refusal must also reach callers that build the whole frame and not only the root.
    EXPECT_FALSE(Xml::createCommonNodes(Path("k.xml"), doc, results, static_cast<PUB_XmlType_E>(missing)));
  }
  // A kind whose settings item cannot give a task: none that the table has, so the
  // check is on the context itself.
  Xml::Context().m_appID = 0;
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  Utilities::UTL_XmlNode_C results;
  // The root is made directly and not for a kind, so the 0 in the context remains the only thing
  // that can make createTaskNode fail.
  ASSERT_TRUE(doc.setRootNode("R", "1.0", root));
  EXPECT_FALSE(Xml::createTaskNode(root, results));
}

TEST_F(XmlDocument, SavesThatFailLeaveTheFileAsItWas) {
  SetReport({});
  Run(0, 61102);
  const std::string missing = Path("no-such-folder/result.xml");
  // The folder is not created on the way: the save fails and leaves nothing behind.
  EXPECT_EQ(PublishSample(App::Basic, First(), missing), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("no-such-folder")));
  const std::string path = Path("kept.xml");
  ASSERT_NE(PublishSample(App::Basic, First(), path), 0);
  const std::string before = ReadFile(path);
  // The new file beside it cannot be written.
  std::filesystem::create_directory(path + ".tmp");
  // The file inside makes the directory non-empty, so it can be neither opened as the temporary
  // file nor cleared away by a plain remove.
  std::ofstream(path + ".tmp/blocker") << "x";
  EXPECT_EQ(PublishSample(App::Basic, Second(), path), 0);
  // Second was not appended either, so a failed save does not leave a half-written document.
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(XmlDocument, TextsThatAreNotUtf8LoadAgain) {
  // 0xFF can never occur in UTF-8, and 0xC3 needs a continuation byte where "(" stands. Each of
  // the two becomes one question mark and the bracket is kept.
  SetReport({PUB_REPORT_HEADER_TITLE_ON}, "T\xFF\xC3(");
  Run(0, 61102);
  XmlRecords::Sample s = First();
  // The euro sign is a valid three-byte character and stays. C0 AF is an overlong form and ED A0
  // 80 encodes a surrogate, so these five bytes become five question marks. The markup characters
  // at the end must come back unchanged after escaping.
  SetId(s.ids.entries[3], "Sample", "A\xE2\x82\xAC\xC0\xAF\xED\xA0\x80Z<&>\"", true, 1);
  SetId(s.ids.entries[0], "L\xF0\x9F\x98\x80", "v\x80", true, 1);
  const std::string path = Path("utf8.xml");
  ASSERT_NE(PublishSample(App::Basic, s, path), 0);
  // The second publication has to load what the first one wrote, so an invalid byte left in the
  // file would show here.
  ASSERT_NE(PublishSample(App::Basic, s, path), 0);
  const pugi::xml_document& doc = Load(path);
  EXPECT_STREQ(At(doc, "WeighingProtocol/Header").child_value("Title"),
               "T?"
               "?(");
  const pugi::xml_node result = At(doc, "WeighingProtocol/Task/Results").last_child();
  EXPECT_STREQ(result.child_value("SampleID"),
               "A\xE2\x82\xAC?"
               "?"
               "?"
               "?"
               "?Z<&>\"");
  // The value is the text of the node and the label its attribute. The lone continuation byte in
  // the value is replaced, while the valid four-byte character in the label stays.
  const pugi::xml_node description = result.child("SampleDescriptions").child("SampleDescription1");
  EXPECT_STREQ(description.child_value(), "v?");
  EXPECT_STREQ(description.attribute("description1").value(), "L\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace BusinessTest
