/*
 * Builds one test record and its retry state by kind, then answers the result and retry queries
 * with copies of them. The test points refer to the weight catalogue by index, and that catalogue
 * is made up on each query instead of being stored. A point's index and the catalogue's entries
 * therefore have to be kept in step.
 */
#include "SampleRoutineTest.h"

#include <cstring>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace Viewer {

namespace {

using namespace BalanceBusiness;

// Zeroing first leaves no old bytes behind the text, and a text longer than N - 1 characters is
// cut so that it stays terminated.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// State 2 is the one that clears noLimitExceeded; state 1 leaves it set. The state is taken as
// given and not worked out from the deviation, so callers must pass a pair that fits the limits
// set below.
ADP_TestPoint_Result_ST Point(int32_t state, const char* deviation, double weight, uint8_t index = 0) {
  ADP_TestPoint_Result_ST p{};
  p.pointState = state;
  p.noLimitExceeded = state == 2 ? 0 : 1;
  p.levelStateOk = 1;
  Put(p.deviation, deviation);
  p.measuredWeight = weight;
  p.param.testWeightIndex = index;
  p.param.warningLimitOn = 1;
  Put(p.param.warningLimit, "0.0003");
  Put(p.param.controlLimit, "0.0005");
  return p;
}

// The catalogue: 0 a single 200 g weight with all its data, 1 a single 100 g weight, 2 a
// combination of both.
CFG_Test_Weight_ST Weight(unsigned char index) {
  CFG_Test_Weight_ST w{};
  w.index = index;
  w.isUsed = 1;
  w.isSingle = index < 2 ? 1 : 0;
  if (index == 0) {
    Put(w.weightName, "W200 reference");
    Put(w.weightId, "TW-200-01");
    Put(w.setNumber, "SET-7");
    Put(w.nominal, "200.0000");
    Put(w.actual, "200.0004");
    w.weightClass = 2;
    w.calibrationDate = {1, 6, 2027};
    w.calibrationDateOn = 1;
  } else if (index == 1) {
    Put(w.weightName, "W100");
    Put(w.nominal, "100.0000");
    w.weightClass = 3;
  } else {
    Put(w.combinedName, "Set 300");
    Put(w.combinedNominal, "300.0000");
    Put(w.combinedActual, "300.0007");
    w.combinedWeightClass = 3;
    // Bits 0 and 1 name entries 0 and 1 as members: 200 g and 100 g make the nominal 300 g.
    w.memberMask = 0x0003;
  }
  return w;
}

// A template, since the test records are separate types that share these field names.
template <typename Record>
void Common(Record& r, int32_t result) {
  r.result = result;
  Put(r.userName, "Anna Lindqvist");
  r.levelOk = 1;
  r.temperature = 22.34;
  r.start = {{14, 3, 2026}, {9, 41, 7, 0}};
  r.end = {{14, 3, 2026}, {9, 44, 52, 0}};
}

}  // namespace

SampleRoutineTest* SampleRoutineTest::Make(const std::string& kind) {
  auto* made = new SampleRoutineTest;
  if (kind == "sensitivity" || kind == "combined" || kind == "retry2" || kind == "retry0") {
    ADP_SensitivityTestResult_ST r{};
    Common(r, 2);
    r.testPoint1 = Point(0, "0.0002 g", 200.0002, kind == "combined" ? 2 : 0);
    if (kind == "sensitivity") {
      r.testPoint2InUse = 1;
      // The weight of 99.9991 is 0.0009 below entry 1's nominal 100 g, beyond the control limit of
      // 0.0005, hence state 2.
      r.testPoint2 = Point(2, "- 0.0009 g", 99.9991, 1);
      r.testPoint2.tareUsed = 1;
      r.testPoint2.tareValue = 12.5;
    }
    if (kind == "combined") r.result = 0;
    made->m_record.Set(r);
    // By kind this gives {1, 2, 0, 1} for sensitivity, {1, 2, 1, 1} for combined and retry2, and
    // {1, 0, 1, 1} for retry0. The casts are there because braces refuse to narrow an int known
    // only at run time.
    made->m_retry = {1, static_cast<uint8_t>(kind == "retry0" ? 0 : 2),
                     static_cast<uint8_t>(kind == "sensitivity" ? 0 : 1), 1};
    return made;
  }
  if (kind == "repeatability") {
    ADP_RepeatabilityTestResult_ST r{};
    Common(r, 2);
    Put(r.standardDeviation, "0.0012 g");
    // The point is built just for its parameters: the limits and weight index 0 apply to the whole
    // test.
    r.param = Point(0, "", 0).param;
    r.measurementCount = 10;
    // The weights cycle through 200.0001, 200.0002 and 200.0003, so the tenth is 200.0001 again.
    // The standard deviation above is a fixed text, not computed from them.
    for (uint8_t n = 0; n < r.measurementCount; ++n) r.measurements[n] = Point(0, "", 200.0001 + 0.0001 * (n % 3));
    made->m_record.Set(r);
    made->m_retry = {1, 1, 0, 0};
    return made;
  }
  if (kind == "eccentricity") {
    ADP_EccentricityTestResult_ST r{};
    Common(r, 1);
    r.param = Point(0, "", 0, 1).param;
    r.positionCount = 5;
    const char* deviations[] = {"0.0001 g", "0.0002 g", "- 0.0001 g", "0.0004 g", "0.0000 g"};
    // Position 3 deviates by 0.0004 g, over the warning limit of 0.0003 but under the control
    // limit of 0.0005, so it gets state 1. The list of deviations needs as many entries as
    // positionCount.
    for (uint8_t n = 0; n < r.positionCount; ++n) r.positions[n] = Point(n == 3 ? 1 : 0, deviations[n], 100.0001, 1);
    made->m_record.Set(r);
    return made;
  }
  delete made;
  return nullptr;
}

bool SampleRoutineTest::GetTestResult(BalanceBusiness::BALRoutineTestResult& result) {
  result = m_record;
  return true;
}

bool SampleRoutineTest::getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E /*type*/,
                                         BalanceBusiness::CFG_TestRetry_ST& info) {
  info = m_retry;
  return true;
}

// Returns 1 for indices 0 to 2; for others 0, with the entry left untouched.
int SampleRoutineTest::getTestWeightInfo(unsigned char index, BalanceBusiness::BALArrayTypes& entry) {
  if (index > 2) return 0;
  const CFG_Test_Weight_ST weight = Weight(index);
  std::memset(entry.bytes, 0, sizeof entry.bytes);
  // The entry is a plain byte buffer, so the weight goes in as its raw bytes and the reader must
  // copy it out as the same struct.
  std::memcpy(entry.bytes, &weight, sizeof weight);
  return 1;
}

}  // namespace Viewer
