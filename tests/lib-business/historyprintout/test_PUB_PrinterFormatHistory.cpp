// The history printouts against the real history store on a balance of 0.001 g
// readability: header and filter, the adjustment and routine-test histories against
// texts written by hand (and a service adjustment as the balance procedure stores it),
// the service and software-update histories and the value texts.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "WeighingFixture.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_ResolutionText.h"
#include "system/timer/SYS_TimerScheduler.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using H = PUB_PrinterFormatHistory_C;
using Weight = Utilities::WP_WEIGHT_tWeight;
using Names = std::vector<std::string>;

// Padding for the expected lines. The count is unsigned, so a negative difference computed by a
// caller would arrive here as a huge number rather than as zero.
std::string Spaces(size_t n) { return std::string(n, ' '); }
// Builds one expected line of 24 characters with the label at the left and the value at the right.
// "User name" and "Anna" take 9 and 4 characters, so 11 spaces go between them. Label and value
// together must not exceed 24 bytes, because the subtraction is unsigned.
std::string Pair(const std::string& label, const std::string& value) {
  return label + Spaces(24 - label.size() - value.size()) + value;
}
// Trailing spaces belong to the expected line, so a heading compares equal only when it is padded
// to the full width. "INT. SER. ADJUST. RESULT" has exactly 24 characters and gets none; a longer
// text must not be passed.
std::string Heading(const std::string& label) { return label + Spaces(24 - label.size()); }
// A time stamp such as "2026-05-06 - 10:00:00" has 21 characters, so three spaces precede it.
std::string Right(const std::string& value) { return Spaces(24 - value.size()) + value; }

// Fills a fixed text field and cuts a text that is too long. At most N - 1 bytes are written and
// the last byte is left as it was, so the field must have been zeroed before for the text to be
// terminated. A shorter text clears the rest of the field up to that last byte.
template <size_t N>
void Copy(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
}

// A moment in May 2026, the month shared by the entries stored here. The second is set separately
// because the software entries lie just one second apart.
Utilities::SYS_Clock_ST At(uint8_t day, uint8_t hour, uint8_t minute, uint8_t second = 0) {
  Utilities::SYS_Clock_ST clock = ClockOf(2026, 5, day, hour, minute);
  clock.time.second = second;
  return clock;
}

// A consistent weight sample: gross is the sum of net and tare, and the tare mode follows from the
// tare. Sample(100.001, 1.5) gives a gross of 101.501 and tare mode 1; without a tare the gross
// equals the net and the mode is 0. The values are filled in before the sample is sealed.
Weight Sample(double net, double tare = 0) {
  Weight weight{};
  weight.netWeight = net;
  weight.tareWeight = tare;
  weight.grossWeight = net + tare;
  weight.tareMode = tare != 0 ? 1 : 0;
  weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  Utilities::WP_WEIGHT_Seal(weight);
  return weight;
}

// A used, single test weight. Fields without a parameter, the set number among them, stay zero; a
// caller that needs a set number copies it in afterwards.
CFG_Test_Weight_ST SingleWeight(const char* name, const char* id, int32_t weightClass, const char* nominal,
                                uint32_t unit) {
  CFG_Test_Weight_ST weight;
  // Zeroing the whole structure, padding included, gives the text fields the terminator that Copy
  // doesn't write and makes the stored bytes repeatable.
  std::memset(static_cast<void*>(&weight), 0, sizeof weight);
  weight.isUsed = 1;
  weight.isSingle = 1;
  Copy(weight.weightName, name);
  Copy(weight.weightId, id);
  weight.weightClass = weightClass;
  Copy(weight.nominal, nominal);
  weight.nominalUnit = unit;
  return weight;
}

// Type 0 selects without a filter, 1 by time and 2 by user names. The filter keeps a pointer to
// the names, not a copy, so the vector must outlive it. Without a list the pointer is null and the
// count 0; the time range stays zero until the caller sets it.
PUB_HistoryFilterData_ST Filter(uint32_t type, const Names* names = nullptr) {
  PUB_HistoryFilterData_ST filter{};
  filter.filterType = type;
  filter.userNames = names;
  filter.userNameCount = names != nullptr ? static_cast<uint32_t>(names->size()) : 0;
  return filter;
}

// Ends each line with a newline, the last one too, and keeps the padding. A golden text must
// therefore carry the same trailing spaces and a final newline.
std::string Joined(const PUB_PrinterFormatter_C::Lines& lines) {
  std::ostringstream built;
  for (const std::string& line : lines) built << line << '\n';
  return built.str();
}

// Reads the expected text in binary mode, so that line ends are compared byte for byte on any
// platform. A file that can't be opened records a failure with its name but doesn't stop the test;
// the empty text returned then fails the comparison as well.
std::string Golden(const std::string& name) {
  std::ifstream file(std::string(HISTORY_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Fixture for printing from the real store. A test fills result structures, stores them through
// the static helpers, and compares the lines the formatter builds from what was stored. The store
// helpers use fatal assertions, which leave the helper but not the calling test, so a failed store
// is followed by failed comparisons.
class HistoryPrintout : public PrintoutFixture {
 protected:
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    // Three decimals matter beyond the readability texts: the cooling version is printed at five
    // decimals, so the software entries expected on this balance have five lines and not six.
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    // With user management off the header shows "---" as the user, which is the default that
    // HeaderBody expects.
    SetUserManagement(false);
    // The current list differs from every copy the entries keep.
    for (uint16_t i = 0; i < 10; ++i) {
      // A printout that took its weights from the current list instead of the entry would show NOW
      // and CHANGED, and the comparison would fail.
      const CFG_Test_Weight_ST now = SingleWeight("NOW", "CHANGED", 7, "1", 0);
      UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kTestWeights, &now, sizeof now, i, 1);
    }
    // The array has no initializer of its own. Slots 2 to 9 stay zero, that is unused, unless a
    // test fills them.
    std::memset(static_cast<void*>(m_weights), 0, sizeof m_weights);
    // The two weights differ in class, ID, nominal and set number, so a test point that took the
    // wrong index would print visibly different lines.
    m_weights[0] = SingleWeight("TW200", "A-17", 3, "200.0000", 0);
    m_weights[1] = SingleWeight("TW100", "B-2", 1, "100", 0);
    Copy(m_weights[1].setNumber, "S5");
  }

  // Puts raw bytes into the data owner's cache under the given item id. The bytes are laid over a
  // zeroed value, so what lies beyond the size is zero. The size must not exceed the value's byte
  // array, since the copy doesn't check it.
  static void CacheItem(uint16_t id, const void* bytes, size_t size) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes, size);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  // The switch is the last of the item's 14 bytes. The other 13 are written as zero, so a call
  // replaces the whole item and not just the switch.
  static void SetUserManagement(bool on) {
    uint8_t general[14] = {};
    general[13] = on ? 1 : 0;
    CacheItem(60027, general, sizeof general);
  }
  // Starts from a report with everything off and turns on the positions listed. An empty list
  // therefore switches the whole report off; earlier settings of the item are not kept.
  static void SetTestReport(uint16_t id, const std::vector<size_t>& switches) {
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    CacheItem(id, report.bytes, sizeof report.bytes);
  }

  // Stores one adjustment entry: category 1 is used for external, 2 for internal and 3 for service
  // results. The method and the result structure are written at their byte offsets in the entry,
  // so the result must fit into the space behind its offset. The user of the entry is separate
  // from a user name inside the result.
  static void StoreAdjustment(uint32_t kind, uint32_t method, const void* stored, size_t size, const char* user = "") {
    auto record = std::make_unique<CFG_HistoryUnions_U>();
    record->adjustment.category = kind;
    Copy(record->adjustment.userName, user);
    // Written by memcpy because the target is a byte offset, which needn't be aligned for a 32-bit
    // value.
    std::memcpy(record->bytes + kAdjustmentHistoryMethod, &method, sizeof method);
    std::memcpy(record->bytes + kAdjustmentHistoryResult, stored, size);
    ASSERT_EQ(History()->StoreAdjustmentHistory(record->adjustment), 1);
  }
  // Stores one routine-test entry: kind 0 is used for sensitivity, 1 for eccentricity and 2 for
  // repeatability. The entry has its own clock and user, apart from the start, end and user name
  // inside the result, so a test that needs them to agree has to set both.
  static void StoreRoutineTest(uint32_t kind, const void* stored, size_t size, const char* user = "",
                               Utilities::SYS_Clock_ST clock = At(6, 10, 15)) {
    auto record = std::make_unique<CFG_HistoryUnions_U>();
    record->routineTest.testType = kind;
    record->routineTest.clock = clock;
    Copy(record->routineTest.userName, user);
    std::memcpy(record->bytes + kRoutineTestHistoryResult, stored, size);
    ASSERT_EQ(History()->StoreRoutineTestHistory(record->routineTest), 1);
  }
  // Type 0 prints as an upgrade and type 2 as a downgrade. The four versions are system, load
  // cell, leveling and cooling, in that order; the last three are constant, so the system version
  // tells the entries apart.
  static void StoreSoftware(uint32_t type, Utilities::SYS_Clock_ST clock, const char* system, const char* user = "") {
    CFG_SoftwareHistory_ST record{};
    record.type = type;
    record.clock = clock;
    Copy(record.versions[0], system);
    Copy(record.versions[1], "LC 2.0");
    Copy(record.versions[2], "LV 3.1");
    Copy(record.versions[3], "CO 4.2");
    Copy(record.userName, user);
    ASSERT_EQ(History()->StoreSoftwareHistory(record), 1);
  }
  // The last service is in May 2026 and the next one on the same day of the given month, so that
  // day has to exist in both. The technician's name goes into the text field, and it is this name
  // that a filter by user names is matched against.
  static void StoreService(uint8_t day, uint8_t nextMonth, const char* technician) {
    CFG_ServiceHistory_ST record{};
    record.lastService = {day, 5, 2026};
    record.nextService = {day, nextMonth, 2026};
    Copy(record.text, technician);
    ASSERT_EQ(History()->StoreServiceHistory(record), 1);
  }

  // A result with level in order, 22 degrees and user Anna. The adjusted flag, the limits and the
  // as-found and as-left fields stay zero, so a test sets just the parts it wants printed.
  static ADP_InternalAdjustmentResult_ST Internal(int32_t result, uint32_t startMode, Utilities::SYS_Clock_ST clock) {
    ADP_InternalAdjustmentResult_ST stored;
    std::memset(static_cast<void*>(&stored), 0, sizeof stored);
    stored.result = result;
    stored.startMode = startMode;
    stored.levelOk = 1;
    stored.cellTemperature = 22.0;
    stored.dateTime = clock;
    Copy(stored.userName, "Anna");
    return stored;
  }
  // One measured point of a routine test. The weight index refers to the list of test weights
  // stored with the same result, not to the current list. The tare flag stays 0 even when the
  // sample carries a tare; a tared point must set it afterwards.
  static ADP_TestPoint_Result_ST Point(const Weight& weight, int32_t state, const char* deviation, uint8_t weightIndex,
                                       const char* control, uint32_t limitUnit) {
    ADP_TestPoint_Result_ST point{};
    point.weight = weight;
    point.pointState = state;
    Copy(point.deviation, deviation);
    point.levelStateOk = 1;
    point.param.testWeightIndex = weightIndex;
    Copy(point.param.controlLimit, control);
    point.param.limitUnit = limitUnit;
    return point;
  }

  // Three software entries a second apart, by three users (one without a name).
  void StoreThreeSoftwareEntries() {
    // The last figure of the version equals the second of the entry, which lets the header test
    // derive an entry's time stamp from its version.
    StoreSoftware(0, At(6, 10, 0, 0), "1.0.0", "Anna");
    StoreSoftware(0, At(6, 10, 0, 1), "1.0.1", "Bob");
    StoreSoftware(0, At(6, 10, 0, 2), "1.0.2", "");
  }

  // The header lines after the title on this fixture: time stamp, user, identification.
  static PUB_PrinterFormatter_C::Lines HeaderBody(const std::string& user = "---") {
    // Six lines; with the title in front the header takes seven, so without a filter the first
    // entry starts at index 7. The software test counts on this.
    return {Right("2026-12-17 - 12:00:00"), Pair("User name", user), Pair("Type", "---"),
            Pair("Balance ID", "---"),      Pair("SNR", "---"),      Pair("SW", "1.2.1")};
  }

  // Weights to be copied into a result before it is stored. Entries keep that copy, so changing
  // this array after the store call has no effect on them.
  CFG_Test_Weight_ST m_weights[10];
};

// ---- Header and filter ----

TEST_F(HistoryPrintout, HeaderAndFilterAgainstTheStore) {
  StoreThreeSoftwareEntries();
  // The name "---" selects the entry stored with an empty user name, here 1.0.2.
  const Names byName = {"Anna", "---"};
  // Start and end are the same second and still select the entry of that second, so both ends of
  // the range are inclusive. The filter lines print the dates alone, although the selection goes
  // down to the second.
  PUB_HistoryFilterData_ST byTime = Filter(1);
  byTime.rangeStart = At(6, 10, 0, 1);  // to the second, in the middle of a day
  byTime.rangeEnd = At(6, 10, 0, 1);
  // Takes the second from the last figure of the version: "1.0.2" has '2' at index 4 and gives
  // 10:00:02. This works for versions of the form x.y.z with single figures.
  const auto software = [](const char* version) {
    return PUB_PrinterFormatter_C::Lines{
        Heading("SOFTWARE UPGRADE"), Right("2026-05-06 - 10:00:0" + std::string(1, version[4])),
        Pair("System", version), Pair("Load cell", "LC 2.0"), Pair("Leveling", "LV 3.1")};
  };
  // Expected parts that vary with the filter; title and header are the same for the four rows and
  // are added in the loop.
  struct Row {
    const char* name;
    PUB_HistoryFilterData_ST filter;
    PUB_PrinterFormatter_C::Lines filterLines;
    std::vector<const char*> versions;  // newest first
  };
  // An unknown filter type prints the filter heading without details and selects nothing away:
  // type 7 still lists the three entries.
  const Row rows[] = {
      {"no filter", Filter(0), {}, {"1.0.2", "1.0.1", "1.0.0"}},
      {"by time", byTime, {Heading("FILTER"), Pair("From", "2026-05-06"), Pair("To", "2026-05-06")}, {"1.0.1"}},
      {"by names",
       Filter(2, &byName),
       {Heading("FILTER"), Heading("Users"), Heading("- Anna"), Heading("- ---")},
       {"1.0.2", "1.0.0"}},
      {"unknown type", Filter(7), {Heading("FILTER")}, {"1.0.2", "1.0.1", "1.0.0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Built in the order of the printout: title, header, filter lines, then the selected entries.
    PUB_PrinterFormatter_C::Lines expected = {Heading("SOFTWARE HISTORY")};
    for (const std::string& line : HeaderBody()) expected.push_back(line);
    for (const std::string& line : row.filterLines) expected.push_back(line);
    for (const char* version : row.versions)
      for (const std::string& line : software(version)) expected.push_back(line);
    PUB_PrinterFormatter_C::Lines lines;
    H::FormatSoftwareHistory(row.filter, lines);
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(HistoryPrintout, HeaderTitleAndUser) {
  // The header refreshes the report configuration from the current print parameters.
  APP_ReportsContextualData_ST current{};
  // A single switch makes the current parameters differ from an empty report, so a configuration
  // that was merely cleared would not match.
  current.bytes[PUB_REPORT_LEVEL_STATE_ON] = 1;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, current);
  // Filled with a pattern first, so the comparison below can only succeed if formatting the header
  // replaced the bytes.
  std::memset(PUB_PrinterFormatter_C::State().m_reportData.bytes, 0xA5,
              sizeof PUB_PrinterFormatter_C::State().m_reportData.bytes);
  PUB_PrinterFormatter_C::Lines lines;
  // Type 48 lies just before the titled types 49 to 53 and gives the header without a title line.
  H::FormatHistoryHeader(static_cast<PUB_PublishType_E>(48), Filter(0), lines);
  EXPECT_EQ(lines, HeaderBody());
  const APP_ReportsContextualData_ST expected = UTL_DataOwner_C::Instance()->GetCurrentPrintParam();
  EXPECT_EQ(std::memcmp(PUB_PrinterFormatter_C::State().m_reportData.bytes, expected.bytes, sizeof expected.bytes), 0);
  const std::pair<uint32_t, const char*> titles[] = {{49, "TEST HISTORY"},
                                                     {50, "ADJUSTMENT HISTORY"},
                                                     {51, "ACTIVITY LOG"},
                                                     {52, "SERVICE HISTORY"},
                                                     {53, "SOFTWARE HISTORY"}};
  for (const auto& [type, title] : titles) {
    // Emptied before each call, so the comparison sees the lines of that call alone.
    lines.clear();
    H::FormatHistoryTitle(static_cast<PUB_PublishType_E>(type), lines);
    EXPECT_EQ(lines, PUB_PrinterFormatter_C::Lines{Heading(title)}) << type;
  }
  // A current user alone doesn't reach the printout: with user management off the line still says
  // "---". Once it is switched on below, the same user is printed.
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  lines.clear();
  H::FormatHistoryUserName(lines);
  EXPECT_EQ(lines, PUB_PrinterFormatter_C::Lines{Pair("User name", "---")});
  SetUserManagement(true);
  lines.clear();
  H::FormatHistoryUserName(lines);
  EXPECT_EQ(lines, PUB_PrinterFormatter_C::Lines{Pair("User name", "Anna")});
}

TEST_F(HistoryPrintout, FilterNamesAndTheirCount) {
  StoreThreeSoftwareEntries();
  // A name filter without a list prints an empty one.
  PUB_HistoryFilterData_ST missing = Filter(2);
  // A count of 3 with a null list: the count must not lead to reading names that aren't there. The
  // filter prints its two headings and selects no entry.
  missing.userNameCount = 3;
  PUB_PrinterFormatter_C::Lines lines;
  H::FormatHistoryFilterSetting(missing, lines);
  EXPECT_EQ(lines, (PUB_PrinterFormatter_C::Lines{Heading("FILTER"), Heading("Users")}));
  // Reused by the calls below. The last one returns 3 although the call before it left one record
  // here, so the returned count doesn't include earlier results.
  std::vector<CFG_HistoryUnions_U> records;
  EXPECT_EQ(H::getHistoryList(CFG_HISTORY_SOFTWARE, missing, records), 0);

  // The list is printed whatever the count says, but only a counted list selects.
  const Names names = {"Bob"};
  PUB_HistoryFilterData_ST uncounted = Filter(2, &names);
  // The list is present but counted as empty, the reverse of the case above.
  uncounted.userNameCount = 0;
  lines.clear();
  H::FormatHistoryFilterSetting(uncounted, lines);
  EXPECT_EQ(lines, (PUB_PrinterFormatter_C::Lines{Heading("FILTER"), Heading("Users"), Heading("- Bob")}));
  EXPECT_EQ(H::getHistoryList(CFG_HISTORY_SOFTWARE, uncounted, records), 0);
  // Fatal on failure, because the next line reads the first record.
  ASSERT_EQ(H::getHistoryList(CFG_HISTORY_SOFTWARE, Filter(2, &names), records), 1);
  EXPECT_STREQ(records[0].software.versions[0], "1.0.1");
  EXPECT_EQ(H::getHistoryList(CFG_HISTORY_SOFTWARE, Filter(0), records), 3);
}

// ---- Adjustment history ----

TEST_F(HistoryPrintout, GoldenAdjustmentHistory) {
  // Oldest first. An internal adjustment started on a temperature change, with its
  // as-found test and limits.
  ADP_InternalAdjustmentResult_ST temperature = Internal(1, 6, At(2, 7, 45));
  temperature.cellTemperature = 23.0;
  // As-found and as-left tests are both switched on, but just the as-found test is marked as done.
  // That is enough for the limits set below to go with the result.
  temperature.asFoundOn = 1;
  temperature.asLeftOn = 1;
  temperature.asFoundDone = 1;
  Copy(temperature.asFoundDeviation, "0.0004");
  temperature.asFoundResult = 1;
  temperature.warningLimitOn = 1;
  Copy(temperature.warningLimit, "0.01");
  temperature.controlLimitOn = 1;
  Copy(temperature.controlLimit, "0.02");
  Copy(temperature.correction, "1.00002");
  // Result 1 converts to state 3 and start mode 6 to trigger 4, as the conversion test lists them.
  StoreAdjustment(2, 44, &temperature, sizeof temperature, "Anna");
  // A service adjustment of a method without a title, stored with result 9.
  ADP_InternalAdjustmentResult_ST error = Internal(9, 0, At(3, 8, 0));
  // Result 9 has no state of its own and converts to 5, the same as results 2 and 6. Method 99
  // yields an empty service title.
  error.cellTemperature = 20.0;
  StoreAdjustment(3, 99, &error, sizeof error);
  // An entry of no known kind.
  ADP_InternalAdjustmentResult_ST unknown = Internal(0, 0, At(3, 9, 0));
  StoreAdjustment(5, 44, &unknown, sizeof unknown);
  ADP_InternalAdjustmentResult_ST service = Internal(0, 0, At(4, 8, 0));
  // Adjusted but out of level: the two flags are independent. Method 56 has a title, in contrast
  // to the service entry with method 99.
  service.balanceAdjusted = 1;
  service.levelOk = 0;
  service.cellTemperature = 20.0;
  StoreAdjustment(3, 56, &service, sizeof service);
  // An external adjustment with a combined weight: its members come from the entry's copy.
  auto external = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
  // Clears the padding too, so the bytes stored are the same in each run, and gives the text
  // fields their terminators.
  std::memset(static_cast<void*>(external.get()), 0, sizeof *external);
  external->balanceAdjusted = 1;
  external->levelOk = 1;
  external->cellTemperature = 21.5;
  external->dateTime = At(5, 9, 30);
  Copy(external->correction, "0.99980");
  external->testWeight.isUsed = 1;
  external->testWeight.combinedWeightClass = 3;
  Copy(external->testWeight.combinedNominal, "300");
  // Bits 0 and 2 are set, so the members are the list's entries 0 and 2, whose 200 and 100 make up
  // the nominal of 300. Slot 1 is left empty: a reader that took the first two entries instead of
  // the marked ones would miss K2.
  external->testWeight.memberMask = 0x5;
  external->testWeights[0] = SingleWeight("K1", "K-1", 1, "200", 0);
  external->testWeights[2] = SingleWeight("K2", "K-2", 1, "100", 0);
  StoreAdjustment(1, 2, external.get(), sizeof *external);
  // The newest: started by hand (start mode 2), no as-found or as-left test, limits stored.
  ADP_InternalAdjustmentResult_ST manual = Internal(0, 2, At(6, 10, 15));
  manual.balanceAdjusted = 1;
  // The limits are stored with their flags on, but since neither an as-found nor an as-left test
  // is done, the conversion leaves them out of the printed data.
  manual.warningLimitOn = 1;
  Copy(manual.warningLimit, "0.01");
  manual.controlLimitOn = 1;
  Copy(manual.controlLimit, "0.02");
  Copy(manual.correction, "1.00012");
  StoreAdjustment(2, 44, &manual, sizeof manual);

  // The English catalogue prints the same text.
  for (const bool catalogue : {false, true}) {
    // Both passes read the same stored entries and compare with the same golden text, so a
    // translation that differs from the built-in text by a single character fails the second pass.
    UseCatalogue(catalogue);
    PUB_PrinterFormatter_C::Lines lines;
    H::FormatAdjustmentHistory(Filter(0), lines);
    EXPECT_EQ(Joined(lines), Golden("adjustment_history.txt")) << catalogue;
  }
}

// A service adjustment (one the module ran without a requester) as the balance
// procedure stores it: the printout reads back what the writer wrote.
TEST_F(HistoryPrintout, AServiceAdjustmentAsTheProcedureStoredIt) {
  // On purpose with users managed: the entry must still name "Service", because nobody requested
  // this adjustment.
  SetUserManagement(true);
  // The scheduler is started before the two managers and released after them. A failure stops the
  // test here, before the managers are initialized.
  ASSERT_TRUE(PlatformCore::SYS_TimerScheduler_C::Instance()->Init());
  auto* weights = SYS_WeightMngr_C::Instance();
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  weights->Init();
  procedures->Init();
  auto* platform = PlatformCore::WP_BalanceMngr_C::Instance();
  // The temperature of the last delivered weight is the one the stored entry reports, so 23.5
  // appears below as the cell temperature.
  Weight last = Sample(0);
  last.temperature = 23.5;
  PlatformCore::WP_WeightMngr_C::Instance()->DeliverWeight(last);
  // The printed correction is the factor's distance from 1 in percent: (0.9995 - 1) x 100 = -0.050
  // %. The factor has to be set before the state words, as the entry is built while they are
  // handled.
  platform->SetVerificationFactor(0.9995);
  platform->SetBalanceInternalWeight(200.0);
  // Packs the kind into the high byte and the value into the low byte: kind 3 with value 56 gives
  // 824, or 0x0338. The value must stay below 256, or it would change the kind.
  auto word = [platform](int kind, int value) {
    platform->BalanceStateHandler(static_cast<uint16_t>((kind << 8) | value));
  };
  word(3, 56);  // internal service sensitivity adjustment
  word(2, 4);   // the module adjusts
  word(4, 1);   // and is done
  // The state of kind 2 goes from 4 back to 1 after the done word; the sequence is finished before
  // the managers are released.
  word(2, 1);
  // Released in the reverse order of Init. The printout below therefore depends on what was stored
  // and not on the running managers.
  procedures->Release();
  weights->Release();
  PlatformCore::SYS_TimerScheduler_C::Release();

  PUB_PrinterFormatter_C::Lines lines;
  H::FormatAdjustmentHistory(Filter(0), lines);
  // Searching for the heading skips the title and header, whose user line differs here from
  // HeaderBody's default because user management is on.
  const auto heading = std::find(lines.begin(), lines.end(), Heading("INT. SER. ADJUST. RESULT"));
  // Must be fatal: without a heading the range below would be empty. The message shows the whole
  // printout instead.
  ASSERT_NE(heading, lines.end()) << Joined(lines);
  // Compares up to the last line, so a second entry after this one would fail too. The temperature
  // literal is split because C is a hexadecimal digit and would otherwise be read as part of the
  // escape \x1D.
  EXPECT_EQ(PUB_PrinterFormatter_C::Lines(heading, lines.end()),
            (PUB_PrinterFormatter_C::Lines{Heading("INT. SER. ADJUST. RESULT"), Pair("Type", "Service"),
                                           Pair("Status", "Passed"), Pair("Balance adjusted", "Yes"),
                                           Pair("Cell temp.",
                                                "23.5 \x1D"
                                                "C"),
                                           Pair("Level State", "Out of level"), Pair("At", "2026-12-17 - 12:00:00"),
                                           Pair("User ID", "Service"), Pair("Correction", "-0.050 %")}));
}

TEST_F(HistoryPrintout, AdjustmentConversions) {
  // Several stored results share a state: 2 and 6 give 5, and 5 and 7 give 4. Values outside the
  // known ones, here 9 and -1, give 5 as well.
  const std::pair<int32_t, int32_t> states[] = {{0, 0}, {1, 3}, {2, 5}, {3, 1}, {4, 2},
                                                {5, 4}, {6, 5}, {7, 4}, {9, 5}, {-1, 5}};
  for (const auto& [stored, state] : states)
    EXPECT_EQ(H::AdapterAdjustmentState(static_cast<APP_AdjustmentResult_E>(stored)), state) << stored;
  // From 3 to 10 the trigger in these rows is the mode less 2, so mode 6 gives 4. Modes 0 and 2
  // below that range and 11 above it give 0.
  const std::pair<uint32_t, uint32_t> modes[] = {{0, 0}, {2, 0}, {3, 1}, {6, 4}, {9, 7}, {10, 8}, {11, 0}};
  for (const auto& [mode, trigger] : modes) EXPECT_EQ(H::AdapterAdjustmentStartMode(mode), trigger) << mode;
  // The title depends on the method alone. Method 2, used by the external adjustments here, and
  // the unknown 99 have no service title and give an empty text.
  const std::pair<uint32_t, const char*> titles[] = {{44, "INT. SER. ADJUST. RESULT"},
                                                     {46, "INT. SER. ADJUST. RESULT"},
                                                     {47, "INT. SER. ADJUST. RESULT"},
                                                     {56, "INT. SER. ADJUST. RESULT"},
                                                     {58, "INT. SER. ADJUST. RESULT"},
                                                     {30, "EXT. SER. ADJUST. RESULT"},
                                                     {34, "EXT. SER. ADJUST. RESULT"},
                                                     {35, "EXT. SER. ADJUST. RESULT"},
                                                     {60, "SER. ADJUST. RESULT"},
                                                     {2, ""},
                                                     {99, ""}};
  for (const auto& [method, title] : titles) EXPECT_EQ(H::adapterAdjustmentServiceTitle(method), title) << method;

  // Limits travel only with an as-found or as-left test; the service form keeps no trigger.
  ADP_InternalAdjustmentResult_ST stored = Internal(0, 7, At(6, 10, 0));
  // A limit is stored, but no as-found or as-left test is done yet, so the first conversion must
  // report it as absent and leave its text empty.
  stored.warningLimitOn = 1;
  Copy(stored.warningLimit, "0.01");
  auto record = std::make_unique<PUB_AdjustmentResultData_ST>();
  H::adapterInternalAdjustmentResult(stored, *record);
  // Start mode 7 less 2.
  EXPECT_EQ(record->trigger, 5u);
  EXPECT_EQ(record->kind, 1u);
  EXPECT_EQ(record->warningLimitPresent, 0);
  EXPECT_STREQ(record->warningLimit, "");
  // This flag alone makes the same limit appear in the converted record.
  stored.asLeftDone = 1;
  H::adapterInternalAdjustmentResult(stored, *record);
  EXPECT_EQ(record->warningLimitPresent, 1);
  EXPECT_STREQ(record->warningLimit, "0.01");
  // Goes into the record that still holds trigger 5 and the limit from the conversion before, so
  // the zeros expected below show that the service form resets them and doesn't just skip them.
  H::adapterServiceAdjustmentResult(stored, *record);
  EXPECT_EQ(record->trigger, 0u);
  EXPECT_EQ(record->kind, 4u);
  EXPECT_EQ(record->warningLimitPresent, 0);
  EXPECT_STREQ(record->user, "Anna");
}

// ---- Routine-test history ----

TEST_F(HistoryPrintout, GoldenRoutineTestHistory) {
  // Level state is switched on for the sensitivity test's item and off for the other two. The last
  // check of this test needs that difference.
  SetTestReport(61617, {PUB_REPORT_LEVEL_STATE_ON});
  SetTestReport(61618, {});
  SetTestReport(61615, {});
  // Oldest first: a two-point sensitivity test passed with a warning.
  auto sensitivity = std::make_unique<ADP_SensitivityTestResult_ST>();
  std::memset(static_cast<void*>(sensitivity.get()), 0, sizeof *sensitivity);
  // Stored result 1 converts to 3; here it stands for passed with a warning.
  sensitivity->result = 1;
  Copy(sensitivity->userName, "Anna");
  sensitivity->levelOk = 1;
  sensitivity->temperature = 21.46;
  sensitivity->start = At(6, 10, 0);
  sensitivity->end = At(6, 10, 15);
  // The points refer to slots 0 and 1 of the weights copied in below, TW200 and TW100.
  sensitivity->testPoint1 = Point(Sample(200.0), 0, "0.0003 g", 0, "0.2", 27);
  sensitivity->testPoint1.param.warningLimitOn = 1;
  Copy(sensitivity->testPoint1.param.warningLimit, "0.1");
  sensitivity->testPoint2InUse = 1;
  sensitivity->testPoint2 = Point(Sample(100.001, 1.5), 1, "0.0010 g", 1, "5", 3);
  // Set by hand, since Point leaves it 0 although the sample has a tare of 1.5.
  sensitivity->testPoint2.tareUsed = 1;
  // The indexes of the points are resolved in this copy, so it must be complete before the result
  // is stored.
  std::copy(std::begin(m_weights), std::end(m_weights), sensitivity->testWeights);
  StoreRoutineTest(0, sensitivity.get(), sizeof *sensitivity, "Anna");
  // A record of no known kind between two tests.
  StoreRoutineTest(7, sensitivity.get(), sizeof *sensitivity, "Anna");
  // A canceled repeatability test.
  auto repeatability = std::make_unique<ADP_RepeatabilityTestResult_ST>();
  std::memset(static_cast<void*>(repeatability.get()), 0, sizeof *repeatability);
  // Stored result 3 converts to 4. Two measurements are counted although their contents are zero.
  repeatability->result = 3;
  Copy(repeatability->standardDeviation, "0.0002 g");
  repeatability->measurementCount = 2;
  StoreRoutineTest(2, repeatability.get(), sizeof *repeatability);
  // The newest: an eccentricity test without user.
  auto eccentricity = std::make_unique<ADP_EccentricityTestResult_ST>();
  std::memset(static_cast<void*>(eccentricity.get()), 0, sizeof *eccentricity);
  eccentricity->levelOk = 1;
  eccentricity->temperature = 21.46;
  eccentricity->start = At(6, 10, 0);
  eccentricity->end = At(6, 10, 15);
  eccentricity->param.testWeightIndex = 0;
  Copy(eccentricity->param.controlLimit, "0.5");
  eccentricity->param.limitUnit = 27;
  eccentricity->positionCount = 5;
  eccentricity->positions[0] = Point(Sample(200.0), 0, "0.0001 g", 0, "", 0);
  const char* deviations[] = {"0.0002 g", "0.0003 g", "0.0001 g", "0.0004 g"};
  // Position 0 is set above with its own deviation, so position i takes text i - 1: position 1
  // gets "0.0002 g" and position 4 gets "0.0004 g".
  for (int i = 1; i < 5; ++i) eccentricity->positions[i] = Point(Sample(200.0), 0, deviations[i - 1], 0, "", 0);
  std::copy(std::begin(m_weights), std::end(m_weights), eccentricity->testWeights);
  StoreRoutineTest(1, eccentricity.get(), sizeof *eccentricity);

  for (const bool catalogue : {false, true}) {
    UseCatalogue(catalogue);
    PUB_PrinterFormatter_C::Lines lines;
    H::FormatRoutineTestHistory(Filter(0), lines);
    EXPECT_EQ(Joined(lines), Golden("routine_test_history.txt")) << catalogue;
  }
  // The last entry's report settings stay in the building thread's configuration.
  APP_ReportsContextualData_ST last{};
  // Entries are printed newest first, so the sensitivity test, stored first, is handled last, and
  // its report with level state on is the one left behind.
  last.bytes[PUB_REPORT_LEVEL_STATE_ON] = 1;
  EXPECT_EQ(std::memcmp(PUB_PrinterFormatter_C::State().m_reportData.bytes, last.bytes, sizeof last.bytes), 0);
}

// The routine-test history prints each test point's weight from the copy its entry
// keeps, every line a value of that weight: nominal, actual in its own unit, class, ID,
// set number and next calibration; and the external adjustment's weight likewise.
TEST_F(HistoryPrintout, EachTestWeightLineIsAValueOfTheWeightItCameFrom) {
  // With the report switches off, the optional lines don't get in the way of the weight blocks.
  SetTestReport(61617, {});
  SetTestReport(61600, {});
  // Must live until the checks are done, because they take pointers to its elements.
  const std::vector<PrintedTestWeight> weights = TestWeightsOfEveryValue();
  // Slots 3 and 4 are used so that slots 0 and 1 keep other weights; an index that was ignored or
  // shifted would print one of those or nothing.
  m_weights[3] = weights[0].weight;
  m_weights[4] = weights[1].weight;
  auto sensitivity = std::make_unique<ADP_SensitivityTestResult_ST>();
  std::memset(static_cast<void*>(sensitivity.get()), 0, sizeof *sensitivity);
  sensitivity->start = At(6, 10, 0);
  sensitivity->end = At(6, 10, 15);
  sensitivity->testPoint1 = Point(Sample(200.0), 0, "0.0003 g", 3, "0.2", 27);
  sensitivity->testPoint2InUse = 1;
  sensitivity->testPoint2 = Point(Sample(100.001), 0, "0.0010 g", 4, "5", 3);
  std::copy(std::begin(m_weights), std::end(m_weights), sensitivity->testWeights);
  StoreRoutineTest(0, sensitivity.get(), sizeof *sensitivity);
  PUB_PrinterFormatter_C::Lines routine;
  H::FormatRoutineTestHistory(Filter(0), routine);
  // The blocks are expected in the order of the test points: index 3 holds weights[0] and index 4
  // holds weights[1].
  EXPECT_TRUE(PrintsTheBlocksOf(routine, {&weights[0], &weights[1]})) << "the routine-test history";

  auto external = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
  std::memset(static_cast<void*>(external.get()), 0, sizeof *external);
  external->dateTime = At(6, 11, 0);
  // The external result holds the weight used directly, next to the list copied below; the
  // expected block is the one of this weight.
  external->testWeight = weights[1].weight;
  std::copy(std::begin(m_weights), std::end(m_weights), external->testWeights);
  StoreAdjustment(1, 2, external.get(), sizeof *external);
  PUB_PrinterFormatter_C::Lines adjustments;
  H::FormatAdjustmentHistory(Filter(0), adjustments);
  EXPECT_TRUE(PrintsTheBlocksOf(adjustments, {&weights[1]})) << "the adjustment history";
}

TEST_F(HistoryPrintout, StoredCountsAndIndexesAreBounded) {
  SetTestReport(61615, {});
  SetTestReport(61618, {});
  // Twenty-five measurements claimed of twenty, an index past the ten weights.
  auto repeatability = std::make_unique<ADP_RepeatabilityTestResult_ST>();
  std::memset(static_cast<void*>(repeatability.get()), 0, sizeof *repeatability);
  // The stored count is larger than the array, so the printout has to stop at 20 measurements.
  repeatability->measurementCount = 25;
  // Valid indexes run from 0 to 9. With 12 no weight may be printed, and the test must not read
  // behind the list.
  repeatability->param.testWeightIndex = 12;
  Copy(repeatability->param.controlLimit, "0.5");
  repeatability->param.limitUnit = 27;
  for (auto& m : repeatability->measurements) m = Point(Sample(10.0), 0, "", 12, "", 0);
  // The ten entries are filled, so an index that was limited to the last slot, or wrapped round to
  // another, would print a test weight line and fail the check.
  for (auto& weight : repeatability->testWeights) weight = SingleWeight("ANY", "", 1, "1", 0);
  StoreRoutineTest(2, repeatability.get(), sizeof *repeatability);
  auto eccentricity = std::make_unique<ADP_EccentricityTestResult_ST>();
  std::memset(static_cast<void*>(eccentricity.get()), 0, sizeof *eccentricity);
  // Claims 200 positions; five are expected in the printout.
  eccentricity->positionCount = 200;
  for (auto& p : eccentricity->positions) p = Point(Sample(10.0), 0, "d", 0, "", 0);
  StoreRoutineTest(1, eccentricity.get(), sizeof *eccentricity);

  PUB_PrinterFormatter_C::Lines lines;
  H::FormatRoutineTestHistory(Filter(0), lines);
  size_t positions = 0;
  size_t weights = 0;
  bool testWeightLine = false;
  for (const std::string& line : lines) {
    // A search from the end limited to position 0 tests whether the line starts with the text.
    positions += line.rfind("POSITION ", 0) == 0 ? 1 : 0;
    // The digit after the prefix separates numbered measurement lines from other lines that start
    // with the word. The character is cast because isdigit is undefined for negative values.
    weights += line.rfind("Weight ", 0) == 0 && std::isdigit(static_cast<unsigned char>(line[7])) ? 1 : 0;
    testWeightLine = testWeightLine || line.rfind("Test weight", 0) == 0;
  }
  EXPECT_EQ(positions, 5u);
  EXPECT_EQ(weights, 20u);
  // The eccentricity test's weight is entry 0 of its copy (empty); the repeatability
  // test names none.
  EXPECT_FALSE(testWeightLine);
  // The control limit is still printed, with unit 27 as percent: an invalid weight index drops the
  // weight lines but not the limit.
  EXPECT_NE(std::find(lines.begin(), lines.end(), Pair("Control", "+/-0.5 %")), lines.end());
}

TEST_F(HistoryPrintout, RoutineTestConversions) {
  auto sensitivity = std::make_unique<ADP_SensitivityTestResult_ST>();
  std::memset(static_cast<void*>(sensitivity.get()), 0, sizeof *sensitivity);
  auto record = std::make_unique<PUB_RoutineTestResultData_ST>();
  // Results 2 and 4 both become 1. Values outside 0 to 4, here 5 and -2, become 0.
  const std::pair<int32_t, uint32_t> results[] = {{0, 2}, {1, 3}, {2, 1}, {3, 4}, {4, 1}, {5, 0}, {-2, 0}};
  for (const auto& [stored, result] : results) {
    sensitivity->result = stored;
    H::adapterSensitivityResult(*sensitivity, *record);
    EXPECT_EQ(record->result, result) << stored;
  }
  // The kind works out as 4, plus 1 if the first point is tared, plus 2 if there is a second
  // point: tared with two points gives 4 + 1 + 2 = 7.
  const std::tuple<uint8_t, uint8_t, uint32_t> types[] = {{0, 0, 4}, {1, 0, 5}, {0, 1, 6}, {1, 1, 7}};
  for (const auto& [tared, second, type] : types) {
    sensitivity->testPoint1.tareUsed = tared;
    sensitivity->testPoint2InUse = second;
    H::adapterSensitivityResult(*sensitivity, *record);
    EXPECT_EQ(record->kind, type);
  }
  auto repeatability = std::make_unique<ADP_RepeatabilityTestResult_ST>();
  std::memset(static_cast<void*>(repeatability.get()), 0, sizeof *repeatability);
  // Fills the field to its last byte, without a terminator, to check that its 20 bytes arrive
  // unchanged.
  std::memset(repeatability->standardDeviation, 'x', sizeof repeatability->standardDeviation);
  // A tared first measurement doesn't change the kind, unlike in the sensitivity test: it stays 3.
  repeatability->measurements[0].tareUsed = 1;
  H::adapterRepeatabilityResult(*repeatability, *record);
  EXPECT_EQ(record->kind, 3u);
  // Compared by length, because the text has no terminator and a string comparison would read past
  // the field.
  EXPECT_EQ(std::string(record->standardDeviation, sizeof record->standardDeviation), std::string(20, 'x'));
}

// ---- Service and software-update histories ----

TEST_F(HistoryPrintout, ServiceHistory) {
  StoreService(4, 11, "Kim");
  StoreService(6, 12, "Lee");
  PUB_PrinterFormatter_C::Lines expected = {Heading("SERVICE HISTORY")};
  for (const std::string& line : HeaderBody()) expected.push_back(line);
  // Newest first, so Lee's three lines come before Kim's although Kim's entry was stored first.
  const PUB_PrinterFormatter_C::Lines entries = {Pair("Service date", "2026-05-06"), Pair("Next service", "2026-12-06"),
                                                 Pair("Technician", "Lee"),          Pair("Service date", "2026-05-04"),
                                                 Pair("Next service", "2026-11-04"), Pair("Technician", "Kim")};
  PUB_PrinterFormatter_C::Lines lines;
  H::FormatServiceHistory(Filter(0), lines);
  PUB_PrinterFormatter_C::Lines all = expected;
  all.insert(all.end(), entries.begin(), entries.end());
  EXPECT_EQ(lines, all);

  // By technician.
  const Names kim = {"Kim"};
  lines.clear();
  H::FormatServiceHistory(Filter(2, &kim), lines);
  PUB_PrinterFormatter_C::Lines filtered = expected;
  for (const char* line : {"FILTER", "Users", "- Kim"}) filtered.push_back(Heading(line));
  // An entry has three lines, so skipping three leaves Kim's alone.
  filtered.insert(filtered.end(), entries.begin() + 3, entries.end());
  EXPECT_EQ(lines, filtered);

  // Nothing stored: the header alone.
  ASSERT_EQ(History()->ClearHistory(CFG_HISTORY_SERVICE), 1);
  lines.clear();
  H::FormatServiceHistory(Filter(0), lines);
  // An empty history isn't an error: title and header are printed and no entry follows. The filter
  // test above left no trace in the header either.
  EXPECT_EQ(lines, expected);
}

TEST_F(HistoryPrintout, SoftwareHistoryAndTheCoolingLine) {
  StoreSoftware(2, At(6, 10, 0), "1.2.0");
  StoreSoftware(0, At(6, 11, 0), "1.3.0");
  // The entry stored first and therefore printed last. It has five lines, without cooling.
  const PUB_PrinterFormatter_C::Lines downgrade = {Heading("SOFTWARE DOWNGRADE"), Right("2026-05-06 - 10:00:00"),
                                                   Pair("System", "1.2.0"), Pair("Load cell", "LC 2.0"),
                                                   Pair("Leveling", "LV 3.1")};
  // Four definition decimals: no cooling line, and the warning once per entry.
  TestSupport::Balance four;
  four.definitionDP = 4;
  TestSupport::LoadBalance(four);
  // The warning goes to standard output, so the capture encloses just the formatting call whose
  // warnings are counted.
  testing::internal::CaptureStdout();
  PUB_PrinterFormatter_C::Lines lines;
  H::FormatSoftwareHistory(Filter(0), lines);
  const std::string log = testing::internal::GetCapturedStdout();
  size_t warnings = 0;
  // Counts the occurrences by searching on from one character behind the last find; the loop ends
  // when the text isn't found again.
  for (size_t at = log.find("The balance is not digits 5 bit!"); at != std::string::npos;
       at = log.find("The balance is not digits 5 bit!", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 2u);
  // Seven header lines and two entries of five lines.
  ASSERT_EQ(lines.size(), 7u + 10u);
  EXPECT_EQ(lines[7], Heading("SOFTWARE UPGRADE"));
  // The first entry takes indexes 7 to 11, so the second starts at 12.
  EXPECT_EQ(PUB_PrinterFormatter_C::Lines(lines.begin() + 12, lines.end()), downgrade);

  TestSupport::Balance five;
  five.definitionDP = 5;
  TestSupport::LoadBalance(five);
  lines.clear();
  H::FormatSoftwareHistory(Filter(0), lines);
  // With the cooling line an entry has six lines, which makes 7 + 2 x 6 = 19.
  ASSERT_EQ(lines.size(), 7u + 12u);
  EXPECT_EQ(lines.back(), Pair("Cooling", "CO 4.2"));
  // The sixth line of the first entry, at 7 + 5; the check before it covers the second entry.
  EXPECT_EQ(lines[12], Pair("Cooling", "CO 4.2"));
}

// ---- Value texts ----

TEST_F(HistoryPrintout, ValueTexts) {
  // The two numbers choose the date and the time form separately. Unknown ones, here 9 and 9, fall
  // back to year-month-day with a 24-hour time. The literal with the Chinese signs is split before
  // "DD" because D would be read as part of the hexadecimal escape.
  const std::tuple<unsigned short, unsigned short, const char*> formats[] = {{2, 1, "DD.MM.YYYY - 12:MM"},
                                                                             {9, 9, "YYYY-MM-DD - 24:MM"},
                                                                             {6, 4,
                                                                              "YYYY\xE5\xB9\xB4MM\xE6\x9C\x88"
                                                                              "DD\xE6\x97\xA5 - 24 MM SS"},
                                                                             {0, 3, "D.MMM.YYYY - 12.MM"}};
  for (const auto& [date, time, text] : formats) EXPECT_EQ(H::adapterDateTimeFormatString(date, time), text);

  // Names are UTF-8 in the language itself. Numbers 6 and 99 have no name and give an empty text,
  // not a fallback to English.
  const std::pair<int32_t, const char*> languages[] = {{0, "English"},
                                                       {5, "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB9"},
                                                       {6, ""},
                                                       {16, "\xE4\xB8\xAD\xE6\x96\x87"},
                                                       {21,
                                                        "T\xC3\xBCrk\xC3\xA7"
                                                        "e"},
                                                       {99, ""}};
  for (const auto& [language, name] : languages)
    EXPECT_EQ(H::adapterLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(language)), name) << language;

  // Bit 0 is Monday and bit 6 Sunday, so 0x41 names these two. Bit 7 belongs to no day: 0x80 gives
  // an empty text.
  EXPECT_EQ(H::adapterTestScheduleWeekdaysList(0x41), QStringLiteral("Monday, Sunday"));
  EXPECT_EQ(H::adapterTestScheduleWeekdaysList(0x80), QString());
  EXPECT_EQ(H::adapterTestScheduleWeekdaysList(0x7F),
            QStringLiteral("Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday"));

  // Both day fields are filled, so the result shows which of them a frequency uses: 1 and 2 take
  // the weekday bits, 3 and 4 the preferred day, where 3 is Wednesday. For 0, 5 and 7 the text is
  // "---", and for the unknown 9 it is empty.
  CFG_Schedule_Frequence_Setting_ST schedule{};
  schedule.preferredDay = 3;
  schedule.weekdays = 0x41;
  const std::pair<uint32_t, QString> days[] = {{0, "---"},       {1, "Monday, Sunday"}, {2, "Monday, Sunday"},
                                               {3, "Wednesday"}, {4, "Wednesday"},      {5, "---"},
                                               {7, "---"},       {9, QString()}};
  for (const auto& [frequency, text] : days) {
    schedule.frequency = frequency;
    EXPECT_EQ(H::getPreferredDayString(schedule), text) << frequency;
  }

  // The factor times the balance's 0.001 g, without trailing zeros: 10 gives 0.01 and 1000 gives
  // 1.
  EXPECT_EQ(H::adapterReadabilityString(1), "1d - 0.001 g");
  EXPECT_EQ(H::adapterReadabilityString(10), "10d - 0.01 g");
  EXPECT_EQ(H::adapterReadabilityString(1000), "1000d - 1 g");
  EXPECT_EQ(H::AdapterActiveInactive(true), "Active");
  EXPECT_EQ(H::AdapterActiveInactive(false), "Inactive");
  // Value 5 still has a text, while 6 gives an empty one.
  EXPECT_EQ(H::adapterEnviromentString(5), "Automatic / Adaptive");
  EXPECT_EQ(H::adapterEnviromentString(6), "");

  char text[20];
  // The return value is checked as well as the text, since a result of 0 would mean that the
  // buffer's content can't be relied on. A resolution of zero still gives a text, "0".
  EXPECT_GT(BalanceInterface::IMP_BuildResolutionString(0, 29, text, sizeof text), 0u);
  EXPECT_STREQ(text, "0");
  // 100 steps of 0.001 make 0.1; the unit isn't part of the text.
  EXPECT_GT(BalanceInterface::IMP_BuildResolutionString(100, 0, text, sizeof text), 0u);
  EXPECT_STREQ(text, "0.1");
}

TEST_F(HistoryPrintout, ActivityTitles) {
  // A null title stands for a combination that prints nothing. Whether action 0 has a title
  // depends on the kind: kinds 23 and 27 have one, kinds 1 and 2 don't.
  const std::tuple<uint32_t, uint32_t, const char*> titles[] = {{0, 9, "WEIGHING PROFILE CHANGED"},
                                                                {1, 0, nullptr},
                                                                {1, 4, "TEST WEIGHT DELETED"},
                                                                {12, 1, "USER MANAGEMENT DEACTIVATED"},
                                                                {13, 2, "USER CREATED"},
                                                                {21, 8, "BALANCE BLOCKED BY USER"},
                                                                {21, 9, nullptr},
                                                                {23, 0, "ADJUSTMENT CHANGED"},
                                                                {27, 0, "DATE AND TIME FORMAT CHANGED"},
                                                                {2, 0, nullptr},
                                                                {28, 0, nullptr}};
  for (const auto& [kind, action, title] : titles) {
    PUB_PrinterFormatter_C::Lines lines;
    H::FormatActivityTitle(static_cast<CFG_ActivityLogType_E>(kind), static_cast<CFG_LogActionType_E>(action), lines);
    // Titles longer than a line wrap as any heading does.
    PUB_PrinterFormatter_C::Lines expected;
    // Heading can't be used for the expectation, because some titles exceed 24 characters: "USER
    // MANAGEMENT DEACTIVATED" has 27. The base formatter wraps them instead, and for a null title
    // the expected list stays empty.
    if (title != nullptr) PUB_PrinterFormatter_C::FormatAlignedText(expected, title, "", 0, 0);
    EXPECT_EQ(lines, expected) << kind << " " << action;
  }
}

}  // namespace
}  // namespace BusinessTest
