// The external adjustment on the application test bench: the host's replies for each
// command word and outcome (the weight request line when the module asks for the
// weight), the host's test weight checked before anything reaches the module, a
// catalogue run with its retry record and events, a combined weight stopped by one of
// its members falling due, the procedure-state registration of a replaced object, and
// the catalogue of adjustment test weights with the quick and automatic starts it
// allows. The calibration start is answered by the test.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "IntAdjBench.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/adjustments/APP_ExternalAdjustment.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"

namespace AppTest {
namespace {
using namespace std::chrono_literals;
using namespace BalanceBusiness;

// Stands in for the external adjustment: each calibration request is noted as a line of text and
// answered from the refuse flag, so a run can go through its states without a module carrying out
// the calibration. The test plays the module's part afterwards through EndCalibration.
class BenchExternal : public APP_ExternalAdjustment_C {
 public:
  // Returns a copy taken under the lock, so a comparison in the test stays stable even if another
  // thread adds a request meanwhile.
  std::vector<std::string> Calibrations() {
    std::lock_guard<std::mutex> lock(mutex);
    return calibrations;
  }
  std::atomic<bool> refuse{false};

 protected:
  // Notes the request before answering it, so a refused one is in the list too. Four decimals keep
  // a nominal and an actual value apart: 50.0001 g gives "calibrate 50.0001", not "calibrate
  // 50.0000".
  bool ExecuteCalibration(double grams) override {
    char line[48];
    std::snprintf(line, sizeof line, "calibrate %.4f", grams);
    std::lock_guard<std::mutex> lock(mutex);
    calibrations.emplace_back(line);
    return !refuse.load();
  }
  // Fixed to false whatever the publish byte says, which the base fixture switches on in its own
  // SetUp.
  bool PublishOffered() override { return false; }

 private:
  std::mutex mutex;
  std::vector<std::string> calibrations;
};

class External : public IntAdj {
 protected:
  void SetUp() override {
    IntAdj::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the setup would go on with a bench that is half built.
    if (HasFatalFailure()) return;
    // The tests cast the manager's current application to BenchExternal. Without this factory the
    // cast would give null and there would be no list of calibrations to look at.
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_EXTERNAL_ADJUSTMENT,
                                                      [] { return std::make_shared<BenchExternal>(); }));
    // The range up to 220 g: a preload above 219.5 g waits for the unload.
    SetFloatParameter(339, 0.0f);
    float upper = 220.0f;
    // SetFloatParameter writes at offset 0 and marks the parameter valid; the upper limit needs a
    // write of its own. It lies at byte 8 for 339 but at byte 4 for 324, so the two offsets must
    // not be made alike.
    TestSupport::PutSimple(339, 8, &upper, sizeof upper);
    SetFloatParameter(324, 0.5f);  // the external-weight range, 0.5 g to 220 g
    TestSupport::PutSimple(324, 4, &upper, sizeof upper);
    // Each test lays out its own catalogue: the factory's three weights go.
    for (uint16_t i = 0; i < 3; ++i) ASSERT_EQ(UTL_DataOwner_C::Instance()->DelArrayUserData(60031, i), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  void TearDown() override {
    // The host connection is closed while the application bench it was opened on still stands; the
    // base TearDown comes after it.
    m_host.Close();
    IntAdj::TearDown();
  }
  // Lays out the weight a host command refers to: the text in bytes 0 to 15, the unit as a 32-bit
  // number from byte 16. It is flushed before returning, so the following HostStart finds it
  // stored.
  static void HostWeight(uint16_t item, const char* text, uint32_t unit = 0) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    // The cut at 16 bytes keeps a long text out of the unit field. A shorter text is ended by the
    // zeros set above; one of 16 characters or more has no terminator.
    std::memcpy(value->bytes, text, std::min<size_t>(std::strlen(text), 16));
    std::memcpy(value->bytes + 16, &unit, sizeof unit);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(item, value.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  }
  // The command's way: activated for the host, told the connection, started.
  std::shared_ptr<BenchExternal> HostStart(const std::string& word) {
    manager()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_HOST_COMMAND);
    auto app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
    if (!app) return app;
    // Word and connection must be known before event 13, because the start itself can already
    // answer the host: with an unusable weight "C1 I" arrives before another weight is fed.
    app->setCommandId(connection, word);
    app->setCmdLastApplication(APP_TYPE_EXTERNAL_ADJUSTMENT);
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    return app;
  }
  // The module asks for the weight (kind 8 with 2 / 2).
  static void ModuleAsksForTheWeight() {
    SYS_LoadCellState_ST state{};
    state.procedureType = 4;
    state.progressStep = 8;
    state.weighingRequestState = 2;
    state.weightState = 2;
    // Goes through the notifier and not to an application object, so it reaches whoever is
    // registered for procedure states at that moment. The test of the replaced adjustment depends
    // on this.
    BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_BalanceProcedureStateChanged(state);
  }
  static void EndCalibration(APP_ExternalAdjustment_C& app, SYS_BalanceProcedureState_E status, double factor,
                             int32_t request = 0) {
    // Factor and weighing request are set on the platform before the finish is reported, so they
    // are in place when the handler runs. With 200 g a factor of 1.00001 means 200.0020 g, a
    // deviation of 0.0020 g or 0.0010 %.
    Platform()->SetVerificationFactor(factor);
    Platform()->BalanceWeighingRequestChanged(request, 0);
    app.On_BalanceProcedureFinish(4, status);
  }
  // Writes a catalogue entry by byte offsets. A members mask of 0 makes a single weight with its
  // name at byte 4 and a calibration date; another mask makes a combined one with its name at byte
  // 324. The due argument has no effect on a combined weight, which gets no date here: it falls
  // due through its members.
  static void StoreWeight(uint8_t index, const char* text, uint16_t members = 0, bool due = false) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint8_t* b = entry->bytes;
    b[0] = index;
    b[1] = 1;
    b[2] = members == 0 ? 1 : 0;
    const uint32_t unit = 0;
    // The years 2000 and 2200 lie far from any real test day, so due and not due do not depend on
    // when the test runs.
    const Utilities::SYS_Date_ST date{1, 1, static_cast<uint16_t>(due ? 2000 : 2200)};
    if (members == 0) {
      std::snprintf(reinterpret_cast<char*>(b + 4), 89, "W%u", static_cast<unsigned>(index));
      std::memcpy(b + 288, &unit, sizeof unit);
      std::snprintf(reinterpret_cast<char*>(b + 296), 16, "%s", text);
      std::memcpy(b + 316, &date, sizeof date);
      b[320] = 1;
    } else {
      std::snprintf(reinterpret_cast<char*>(b + 324), 89, "Set%u", static_cast<unsigned>(index));
      std::memcpy(b + 432, &unit, sizeof unit);
      std::snprintf(reinterpret_cast<char*>(b + 436), 16, "%s", text);
      std::memcpy(b + 456, &members, sizeof members);
    }
    ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, index, entry.get()), 1);
    ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());  // written before the next weight
  }
  void OpenHost() {
    // Tests with host replies call this before HostStart, which passes the connection on; until
    // then it holds -1. A failed assertion here leaves this helper but not the calling test body.
    connection = m_host.Open(m_root->path("/"));
    ASSERT_GT(connection, 0);
  }
  int connection{-1};
};

// A catalogue entry (user data 60031) through its record.
struct Catalogued {
  uint8_t index;
  const char* name;
  const char* nominal;
  // The rows below show the numbering: 0 is grams, 1 kilograms and 3 milligrams, so "0.05" with
  // unit 1 is 50 g and "100000" with unit 3 is 100 g.
  uint32_t unit{0};
  const char* actual{nullptr};  // the nominal value when not given
  bool used{true};
  bool due{false};
  uint16_t members{0};  // a combined weight of these entries
};

// Fills either the single or the combined fields, chosen by the members mask, and leaves the other
// set zeroed. The weight class differs, 3 for single and 4 for combined, so a test can tell which
// set a list element was filled from.
CFG_Test_Weight_ST Record(const Catalogued& w) {
  CFG_Test_Weight_ST r{};
  r.index = w.index;
  r.isUsed = w.used ? 1 : 0;
  r.isSingle = w.members == 0 ? 1 : 0;
  // A null pointer and an empty text mean different things: null copies the nominal value, while
  // "" stores an entry that has no actual value.
  const char* actual = w.actual != nullptr ? w.actual : w.nominal;
  if (w.members == 0) {
    std::snprintf(r.weightName, sizeof r.weightName, "%s", w.name);
    std::snprintf(r.weightId, sizeof r.weightId, "ID-%s", w.name);
    std::snprintf(r.nominal, sizeof r.nominal, "%s", w.nominal);
    r.nominalUnit = w.unit;
    std::snprintf(r.actual, sizeof r.actual, "%s", actual);
    r.actualUnit = w.unit;
    r.weightClass = 3;
    r.calibrationDate = {1, 1, static_cast<uint16_t>(w.due ? 2000 : 2200)};
    r.calibrationDateOn = 1;
  } else {
    std::snprintf(r.combinedName, sizeof r.combinedName, "%s", w.name);
    std::snprintf(r.combinedNominal, sizeof r.combinedNominal, "%s", w.nominal);
    r.combinedNominalUnit = w.unit;
    std::snprintf(r.combinedActual, sizeof r.combinedActual, "%s", actual);
    r.combinedWeightClass = 4;
    // Bit i stands for entry i: 0b11 names entries 0 and 1, 0b10001 names entries 0 and 4.
    r.memberMask = w.members;
  }
  return r;
}

// Unlike StoreWeight this does not flush, so a test can lay out several entries and flush once
// after the last.
void Catalogue(const Catalogued& w) {
  auto entry = std::make_unique<BALArrayTypes>();
  const CFG_Test_Weight_ST r = Record(w);
  std::memcpy(entry->bytes, &r, sizeof r);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(60031, w.index, entry.get()), 1);
}

uint8_t StoredSelection() {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(61117, *value, length);
  // Byte 152 holds the catalogue index of the selected weight. Index 0 is a real weight, so a 0
  // here does not mean that nothing is selected.
  return value->bytes[152];
}

// "index name*" per offered weight, * on the one marked.
std::string Offered(const std::vector<APP_TestSupportTestWeightData_ST>& list) {
  std::string out;
  for (const auto& w : list) {
    if (!out.empty()) out += ", ";
    // The text keeps the order of the list, so comparing it checks the sorting as well as the
    // choice and the mark.
    out += std::to_string(w.index) + " " + w.name + (w.selected != 0 ? "*" : "");
  }
  return out;
}

// Custom units 28 and 29 (the module's custom units 3 and 4): factor 0 and 2 per gram.
void CustomUnits() {
  const double zero = 0;
  const double two = 2;
  const uint16_t multiplying = 1;
  // Elements 2 and 3 of 41022 belong to units 28 and 29, with the kind at byte 0 and the factor as
  // a double at byte 8. A factor of 2 per gram turns 200 units into 100 g; a factor of 0 allows no
  // conversion, so such a weight must be refused.
  TestSupport::PutElement(41022, 2, 0, &multiplying, sizeof multiplying);
  TestSupport::PutElement(41022, 2, 8, &zero, sizeof zero);
  TestSupport::PutElement(41022, 3, 0, &multiplying, sizeof multiplying);
  TestSupport::PutElement(41022, 3, 8, &two, sizeof two);
}

TEST_F(External, ACatalogueEntryServesAnAdjustmentOnlyInRangeInUseAndWithKnownUnits) {
  CustomUnits();
  struct Row {
    const char* what;
    Catalogued weight;
    bool usable;
    double grams;
  } rows[] = {
      {"grams", {0, "W", "200", 0, "200.0001"}, true, 200},
      {"kilograms", {0, "W", "0.05", 1}, true, 50},
      {"milligrams", {0, "W", "100000", 3}, true, 100},
      {"at the lower limit", {0, "W", "0.5"}, true, 0.5},
      {"at the upper limit", {0, "W", "220"}, true, 220},
      {"combined", {0, "Set", "150", 0, nullptr, true, false, 0b11}, true, 150},
      {"custom unit, 2 per gram", {0, "W", "200", 29}, true, 100},
      {"above the range", {0, "W", "220.01"}, false, 0},
      {"below the range", {0, "W", "0.4"}, false, 0},
      {"not in use", {0, "W", "100", 0, nullptr, false}, false, 0},
      {"custom unit of factor 0", {0, "W", "100", 28}, false, 0},
      {"no such unit", {0, "W", "100", 40}, false, 0},
      {"pieces", {0, "W", "100", 26}, false, 0},
      // The offer goes by the nominal value alone.
      {"no actual weight", {0, "W", "100", 0, ""}, true, 100},
      {"an actual weight that is no number", {0, "W", "100", 0, "abc"}, true, 100},
      {"a nominal weight that is no number", {0, "W", "1x0", 0, "100"}, false, 0},
      {"a negative nominal weight", {0, "W", "-100", 0, "100"}, false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Starts at -1 because a refused weight must come back as 0 g: the call has to write the
    // output in both cases. Both limits belong to the range, so 0.5 g and 220 g pass while 0.4 g
    // and 220.01 g do not.
    double grams = -1;
    EXPECT_EQ(APP_UserApplBase_C::IsAdjustmentTestWeight(Record(row.weight), 0.5, 220, grams), row.usable);
    EXPECT_NEAR(grams, row.grams, 1e-9);
  }
}

TEST_F(External, TheCatalogueOffersTheUsableWeightsAndMarksTheStoredOrTheLightest) {
  CustomUnits();
  const Catalogued weights[] = {
      {0, "W0", "200", 0, "200.0001"},
      {1, "W1", "0.05", 1},                      // 50 g
      {2, "W2", "500", 0},                       // above the range
      {3, "W3", "100", 0, nullptr, false},       // not in use
      {4, "W4", "100", 0, nullptr, true, true},  // due
      {5, "W5", "100", 28},                      // its unit has factor 0
      {6, "W6", "100000", 3},                    // 100 g
      {7, "Set7", "150", 0, nullptr, true, false, 0b11},
      {8, "A8", "50"},                                       // 50 g as W1: first by name
      {9, "Set9", "100", 0, nullptr, true, false, 0b10001},  // a due member
  };
  // Five entries stay usable. Set7 counts because its members 0 and 1 are not due; Set9 falls out
  // because bit 4 of its mask names W4, which is.
  for (const auto& w : weights) Catalogue(w);
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  auto app = manager()->CurrentApplication();
  ASSERT_TRUE(app);
  struct Row {
    uint8_t stored;  // byte 152 of 61117 before
    const char* offered;
    uint8_t after;
  } rows[] = {
      {10, "8 A8*, 1 W1, 6 W6, 7 Set7, 0 W0", 8}, {7, "0 W0, 1 W1, 6 W6, 7 Set7*, 8 A8", 7},
      {0, "0 W0*, 1 W1, 6 W6, 7 Set7, 8 A8", 0},  {2, "8 A8*, 1 W1, 6 W6, 7 Set7, 0 W0", 8},  // stored, but not offered
      {4, "8 A8*, 1 W1, 6 W6, 7 Set7, 0 W0", 8},
  };
  // If the stored weight is offered, the list stays in index order and the mark goes to it.
  // Otherwise the list is sorted by grams, then by name, and the first entry is marked and stored.
  // For 10, which is no entry, A8 and W1 both weigh 50 g, so A8 comes first and 8 is stored.
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.stored));
    WriteBytes(61117, {{152, row.stored}});
    std::vector<APP_TestSupportTestWeightData_ST> list;
    ASSERT_TRUE(app->getAdjustmentTestWeights(list));
    EXPECT_EQ(Offered(list), row.offered);
    EXPECT_EQ(StoredSelection(), row.after);
  }
  // What a list element carries.
  std::vector<APP_TestSupportTestWeightData_ST> list;
  ASSERT_TRUE(app->getAdjustmentTestWeights(list));
  ASSERT_EQ(list.size(), 5u);
  // W6 and Set7 stand at positions 2 and 3 in both orders, so these checks do not depend on which
  // selection the loop left stored.
  const auto& w6 = list[2];
  EXPECT_STREQ(w6.name, "W6");
  EXPECT_STREQ(w6.text, "ID-W6");
  EXPECT_STREQ(w6.nominal, "100000");
  EXPECT_EQ(w6.unit, 3u);
  EXPECT_EQ(w6.single, 1);
  EXPECT_EQ(w6.weightClass, 3u);
  EXPECT_EQ(list[3].single, 0);
  EXPECT_EQ(list[3].weightClass, 4u);
  // None usable: false, an empty list, and the stored selection left alone.
  for (const uint8_t i : {0, 1, 6, 7, 8, 9}) Catalogue({i, "X", "100", 0, nullptr, false});
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  WriteBytes(61117, {{152, 7}});
  // Three leftover elements are put in on purpose: the list can only be empty afterwards if the
  // failing call clears what the caller passed.
  list.resize(3);
  EXPECT_FALSE(app->getAdjustmentTestWeights(list));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(StoredSelection(), 7);
  // Without the module's range nothing is offered.
  Catalogue({0, "W0", "200"});
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(324, false);
  EXPECT_FALSE(app->getAdjustmentTestWeights(list));
  EXPECT_TRUE(list.empty());
}

TEST_F(External, EventTwelveStartsTheAdjustmentWithTheMarkedWeight) {
  Catalogue({2, "W2", "100", 0, "100.0002"});
  Catalogue({5, "W5", "50", 0, "50.0001"});
  Catalogue({6, "W6", "500"});
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  WriteBytes(61117, {{152, 6}});  // out of range: the lightest is taken
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  auto weighing = manager()->CurrentApplication();
  ASSERT_TRUE(weighing);
  Feed(0);
  m_notices.Clear();
  weighing->ExecuteProcessingEvent(APP_OperationEvent_E_StartExternalAdjustment);
  // Drops the test's own reference, so the weighing application is not kept alive beyond its
  // replacement.
  weighing.reset();
  EXPECT_EQ(m_notices.Count("OnBalanceEvent 610"), 0u);
  ASSERT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_EXTERNAL_ADJUSTMENT);
  auto app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  // The test has sent no event 13, so Ready can only come from the quick start. The calibration
  // itself waits for the next weight, which is fed below.
  EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Ready) << "started by the quick start";
  EXPECT_EQ(StoredSelection(), 5);
  Feed(0);
  // The choice goes by the nominal value, 50 g before 100 g, but the calibration is asked for with
  // the actual one.
  EXPECT_EQ(app->Calibrations(), std::vector<std::string>{"calibrate 50.0001"}) << "the actual value of W5";
  EndCalibration(*app, SYS_PROCEDURE_STATE_DONE, 1.00001);
  EXPECT_EQ(app->GetResult().result, 0);
  const auto history = LatestHistory();
  EXPECT_EQ(history.category, 1u);
  EXPECT_EQ(history.kind, 2u);
}

// A weight known by its nominal value only (the catalogue lets the actual value stay
// empty) is offered and adjusts with its nominal value; the result's printout names the
// value used: the nominal one, and an actual one only when that was used.
TEST_F(External, AWeightWithoutAnActualValueAdjustsWithItsNominalValue) {
  Catalogue({0, "W0", "200", 0, ""});
  Catalogue({1, "W1", "100", 0, "100.0003"});
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  const auto printedValues = [](const CFG_Test_Weight_ST& weight) {
    PUB_PrinterFormatter_C::Lines lines;
    PUB_PrinterFormatter_C::FormatTestWeights(weight, lines);
    std::string values;
    for (const std::string& line : lines) {
      // Keeps just the first word of the matching lines, so the result tells which values were
      // printed, not their numbers: "Nominal;Actual;" when both are there.
      if (line.rfind("Nominal", 0) == 0 || line.rfind("Actual", 0) == 0) values += line.substr(0, line.find(' ')) + ";";
    }
    return values;
  };
  for (const auto& [selected, calibration, printed] :
       {std::tuple{0, "calibrate 200.0000", "Nominal;"}, std::tuple{1, "calibrate 100.0003", "Nominal;Actual;"}}) {
    SCOPED_TRACE(selected);
    WriteBytes(61117, {{152, static_cast<uint8_t>(selected)}});
    Feed(0);
    manager()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_AUTOMATIC);
    auto app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr);
    Feed(0);
    EXPECT_EQ(app->Calibrations(), std::vector<std::string>{calibration});
    EndCalibration(*app, SYS_PROCEDURE_STATE_DONE, 1.00001);
    EXPECT_EQ(app->GetResult().result, 0);
    EXPECT_EQ(printedValues(app->GetResult().testWeight), printed);
    app.reset();
    // Leaving the application between the rows makes the next activation build a new object, whose
    // list of calibrations starts empty.
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

TEST_F(External, AnAutomaticStartTakesTheWeightTheCatalogueStoredAndNoneWithoutOne) {
  Catalogue({1, "W1", "100", 0, "100.0003"});
  Catalogue({4, "W4", "500"});
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  WriteBytes(61117, {{152, 4}});
  Feed(0);
  manager()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_AUTOMATIC);
  auto app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Ready);
  Feed(0);
  EXPECT_EQ(app->Calibrations(), std::vector<std::string>{"calibrate 100.0003"}) << "not the stored 500 g of W4";
  app.reset();
  manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  // Nothing usable: the automatic start does not begin.
  Catalogue({1, "W1", "100", 0, "100.0003", false});
  // W1 is now out of use and W4 still weighs 500 g, above the 220 g limit, so no entry is left.
  // The application is still activated but stays idle when a weight arrives.
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  manager()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_AUTOMATIC);
  app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  Feed(0);
  EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Idle);
  EXPECT_TRUE(app->Calibrations().empty());
}

TEST_F(External, TheBalanceAccessHandsOutTheRangeAndTheCatalogueOfTheRunningApplication) {
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  char low[APP_UserApplBase_C::kRangeTextSize];
  char high[APP_UserApplBase_C::kRangeTextSize];
  // The filler shows whether a call wrote to the buffers: without an application the 'x' must
  // still be there, while a missing range has to replace it with an empty text.
  std::memset(low, 'x', sizeof low);
  std::memset(high, 'x', sizeof high);
  manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  EXPECT_FALSE(access->GetAdjustmentTestWeightRange(low, high));
  EXPECT_EQ(low[0], 'x') << "left alone without an application";
  Catalogue({3, "W3", "100"});
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->Flush());
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  ASSERT_TRUE(access->GetAdjustmentTestWeightRange(low, high));
  EXPECT_STREQ(low, "0.5000 g");
  EXPECT_STREQ(high, "220.0000 g");
  std::vector<APP_TestSupportTestWeightData_ST> list;
  ASSERT_TRUE(access->GetAdjustmentTestWeights(list));
  EXPECT_EQ(Offered(list), "3 W3*");
  EXPECT_EQ(StoredSelection(), 3) << "stored in the settings never saved before";
  PlatformCore::WP_DataParameterMngr_C::SetParameterValid(324, false);
  // True means that an application answered, not that there is a range: with parameter 324 invalid
  // the call still succeeds and both texts are empty.
  EXPECT_TRUE(access->GetAdjustmentTestWeightRange(low, high));
  EXPECT_STREQ(low, "") << "no range to tell";
  EXPECT_STREQ(high, "");
}

TEST_F(External, TheHostHearsTheStartTheWeightRequestAndTheOutcome) {
  OpenHost();
  HostWeight(41019, "200.0000");
  HostWeight(41020, "200.0000");
  // Each row is one complete host run: the word, how the module ends it, and the replies in the
  // order they must arrive. For XD7 the request is raised too, yet no weight line is expected. A
  // null deviation, as for TST2, skips the look at the stored correction.
  struct Row {
    const char* word;
    SYS_BalanceProcedureState_E status;
    int32_t request;
    bool asked;  // the module asks for the weight
    std::vector<std::string> replies;
    const char* deviation;
  } rows[] = {
      {"C1", SYS_PROCEDURE_STATE_DONE, 0, true, {"C1 B", R"(C1 "200.0000 g")", "C1 A"}, "0.0010 %"},
      {"XD7",
       SYS_PROCEDURE_STATE_DONE,
       0,
       true,
       {"XD7 B 1", R"(XD7 A "200.0000 g" "200.0020 g" "0.0020 g")"},
       "0.0010 %"},
      {"TST2", SYS_PROCEDURE_STATE_DONE, 0, true, {"TST2 B", R"(TST2 "200.0000 g")", R"(TST2 A "0.0020 g")"}, nullptr},
      {"XD7", SYS_PROCEDURE_STATE_NOT_COMPLETED, 2, false, {"XD7 B 1", "XD7 E 0"}, "---"},
      {"C1", SYS_PROCEDURE_STATE_NOT_COMPLETED, 2, false, {"C1 B", "C1 I"}, "---"},
      {"C1", SYS_PROCEDURE_STATE_ERROR, 0, false, {"C1 B", "C1 I"}, "---"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.word) + " " + std::to_string(row.status));
    Feed(0);
    auto app = HostStart(row.word);
    ASSERT_NE(app, nullptr);
    Feed(0);
    ASSERT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Calibrating);
    EXPECT_EQ(app->Calibrations(), std::vector<std::string>{"calibrate 200.0000"});
    if (row.asked) ModuleAsksForTheWeight();
    EndCalibration(*app, row.status, 1.00001, row.request);
    for (const auto& reply : row.replies) EXPECT_EQ(m_host.Next(), reply);
    // The wait of 200 ms makes sure that nothing follows the last expected reply, such as a second
    // outcome.
    EXPECT_EQ(m_host.Next(200ms), "<none>");
    if (row.deviation != nullptr) {
      // The host run prepares the next one at once: the record kept is the history's.
      auto stored = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
      std::memcpy(stored.get(), LatestHistory().result, sizeof *stored);
      EXPECT_STREQ(stored->correction, row.deviation);
    }
    // A host run falls back to idle by itself, while a run from the catalogue stays in the
    // finished state.
    EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Idle);
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
  // Only TST2, C1 and C2 hear the weight request.
  auto app = HostStart("XD7");
  Feed(0);
  (void)m_host.Next();
  // The start reply was read just above, so a line arriving now could only come from the weight
  // request.
  ModuleAsksForTheWeight();
  EXPECT_EQ(m_host.Next(200ms), "<none>");
}

TEST_F(External, ALatestWeightThatIsNotValidIsNotStarted) {
  OpenHost();
  HostWeight(41019, "200.0000");
  Feed(0, true, 3);
  auto app = HostStart("C1");
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(m_host.Next(), "C1 I");
  // A valid weight after the refusal must not bring the run back: the start was turned down for
  // good, not put off.
  Feed(0);
  EXPECT_TRUE(app->Calibrations().empty());
  EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Idle);
}

TEST_F(External, AHostTestWeightThatIsNotUsableNeverReachesTheModule) {
  OpenHost();
  // The reasons differ: no number, zero or negative, outside 0.5 g to 220 g, an unknown unit, and
  // text behind the number as in "200 g". Each must end in a single "C1 I" without a "C1 B" before
  // it.
  struct Row {
    const char* text;
    uint32_t unit;
  } rows[] = {{"abc", 0}, {"0", 0}, {"-5", 0}, {"500", 0}, {"0.1", 0}, {"200", 40}, {"200 g", 0}, {"", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " unit " + std::to_string(row.unit));
    HostWeight(41019, row.text, row.unit);
    Feed(0);
    auto app = HostStart("C1");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(m_host.Next(), "C1 I");
    EXPECT_EQ(m_host.Next(200ms), "<none>");
    Feed(0);
    EXPECT_TRUE(app->Calibrations().empty());
    EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Idle);
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
  // The record as the fuzzer feeds it.
  uint8_t record[APP_ExternalAdjustment_C::kHostWeightSize] = {};
  // Same layout as HostWeight writes, text first and the unit at byte 16: 5000 with unit 3,
  // milligrams, gives 5 g.
  std::memcpy(record, "5000", 4);
  const uint32_t milligrams = 3;
  std::memcpy(record + 16, &milligrams, sizeof milligrams);
  double grams = 0;
  ASSERT_TRUE(APP_ExternalAdjustment_C::HostTestWeight(record, grams));
  EXPECT_DOUBLE_EQ(grams, 5.0);
}

TEST_F(External, ACatalogueRunKeepsItsRetryRecordAndNeverReportsToTheTrigger) {
  StoreWeight(0, "200.0000");
  WriteBytes(61117, {{152, 0}});
  // The factor decides the outcome. 1.00001 is 0.001 % off and passes; 1.006 is 0.6 % off, more
  // than the 0.5 % the base fixture sets as creation limit (956 holds 5 tenths of a percent).
  struct Row {
    double factor;
    int32_t result;
    uint8_t failedFlag;
    const char* event;
  } rows[] = {{1.00001, 0, 0, "OnBalanceEvent 120"}, {1.006, 2, 1, "OnBalanceEvent 119"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.factor);
    manager()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_NORMAL);
    auto app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
    ASSERT_NE(app, nullptr);
    // Cleared after the activation, so the event found at the end belongs to this run and not to
    // the row before.
    m_notices.Clear();
    Feed(0);
    app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
    Feed(0);
    ASSERT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Calibrating);
    EXPECT_EQ(app->Calibrations(), std::vector<std::string>{"calibrate 200.0000"}) << "method 2 and 200 g";
    EndCalibration(*app, SYS_PROCEDURE_STATE_DONE, row.factor);
    EXPECT_EQ(app->GetResult().result, row.result);
    EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Finished);
    const auto retry = Retry();
    EXPECT_EQ(retry.word, 1u);
    EXPECT_EQ(retry.flags[0], 5);
    EXPECT_EQ(retry.flags[1], row.failedFlag);
    EXPECT_TRUE(Recorded(row.event));
    EXPECT_TRUE(m_notices.Calls("autoTriggerDone").empty());
    const auto history = LatestHistory();
    EXPECT_EQ(history.category, 1u);
    EXPECT_EQ(history.kind, 2u);
    manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  }
}

TEST_F(External, ACalibrationTheProcedureManagerRefusesEndsACatalogueRun) {
  StoreWeight(0, "200.0000");
  WriteBytes(61117, {{152, 0}});
  manager()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_NORMAL);
  auto app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  // Set before the weight is fed, because the request goes out with that weight and not with the
  // start key.
  app->refuse = true;
  Feed(0);
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  Feed(0);
  EXPECT_EQ(app->Calibrations(), std::vector<std::string>{"calibrate 200.0000"});
  EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Idle) << "the run is cancelled, not left calibrating";
  Feed(0);
  EXPECT_EQ(app->Calibrations().size(), 1u) << "an ended run asks no more";
  manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
}

TEST_F(External, ACombinedWeightStopsWhenAMemberFallsDueAndNotForAnotherWeight) {
  StoreWeight(1, "100.0000");
  StoreWeight(2, "100.0000");
  StoreWeight(5, "50.0000");
  // The mask 0b110 names entries 1 and 2. Entry 5 is in the catalogue but not in this set, so its
  // falling due must leave the run alone.
  StoreWeight(3, "200.0000", 0b110);
  WriteBytes(61117, {{152, 3}});
  manager()->ActivateApplication(APP_TYPE_EXTERNAL_ADJUSTMENT, APP_START_NORMAL);
  auto app = std::dynamic_pointer_cast<BenchExternal>(manager()->CurrentApplication());
  ASSERT_NE(app, nullptr);
  Feed(0);
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  Feed(0);
  ASSERT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Calibrating);
  m_notices.Clear();
  app->On_TestWeightsDue(5);
  EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Calibrating) << "not a member";
  EXPECT_FALSE(Recorded("OnBalanceEvent 110"));
  app->On_TestWeightsDue(2);
  EXPECT_EQ(app->GetState(), APP_ExternalAdjustmentState_E_Idle);
  EXPECT_EQ(app->GetResult().result, 3);
  EXPECT_EQ(app->GetFinishReason(), 1u);
  EXPECT_TRUE(Recorded("OnBalanceEvent 110"));
  // A member whose calibration date has passed is found at the next weight.
  StoreWeight(1, "100.0000", 0, true);
  app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));
  // Cleared after the start key, so event 110 can only come from the weight fed next: that is
  // where the members' dates are checked.
  m_notices.Clear();
  Feed(0);
  EXPECT_TRUE(Recorded("OnBalanceEvent 110"));
  EXPECT_EQ(app->Calibrations().size(), 1u) << "the due weight is not used";
}

TEST_F(External, AReplacedAdjustmentHearsNoFurtherProcedureStates) {
  OpenHost();
  HostWeight(41019, "200.0000");
  Feed(0);
  auto app = HostStart("C1");
  ASSERT_NE(app, nullptr);
  // With the test's reference gone, the manager can destroy the adjustment when weighing replaces
  // it. A registration left behind would then lead to a destroyed object.
  app.reset();
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  (void)m_host.Next();
  // A procedure of basic weighing: its state changes reach no destroyed object.
  ModuleAsksForTheWeight();
  // C1 is one of the words that hear the weight request, so silence here shows that the replaced
  // run no longer listens.
  EXPECT_EQ(m_host.Next(200ms), "<none>");
  EXPECT_EQ(manager()->GetActiveApplicationType(), APP_TYPE_WEIGHING);
}

}  // namespace
}  // namespace AppTest
