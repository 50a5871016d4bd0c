/*
 * Builds one fixed adjustment record when the object is made and answers both adjustment queries
 * with a copy of it. The record starts as the passed adjustment, and the other kinds overwrite
 * just the fields in which they differ, so a change to the common part shows in all of them.
 */
#include "SampleAdjustment.h"

#include <cstring>

namespace Viewer {

namespace {

// The array's size comes from its type, so a pointer does not compile here. A longer text is cut
// to N - 1 characters, which leaves the last byte as the terminator.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

}  // namespace

// The caller owns the object returned.
SampleAdjustment* SampleAdjustment::Make(const std::string& kind) {
  auto* made = new SampleAdjustment;
  auto& r = made->m_record;
  // The result is not set here: it keeps the 0 of the zeroed record unless a kind below sets it.
  r.balanceAdjusted = true;
  r.startMode = 3;
  Put(r.userName, "Anna Lindqvist");
  r.levelSensorPresent = true;
  r.levelOk = true;
  r.cellTemperature = 22.34;
  r.adjustmentStart = {{14, 3, 2026}, {9, 41, 7, 0}};
  Put(r.correction, "0.0015 %");
  r.warningLimitOn = true;
  Put(r.warningLimit, "0.01");
  r.controlLimitOn = true;
  Put(r.controlLimit, "0.02");
  r.asFoundPerformed = true;
  Put(r.asFoundDeviation, "0.0042 %");
  r.asLeftPerformed = true;
  Put(r.asLeftDeviation, "0.0003 %");
  if (kind == "passed") return made;
  if (kind == "error") {
    r.result = 2;
    r.balanceAdjusted = false;
    r.levelOk = false;
    Put(r.correction, "---");
    r.asLeftPerformed = false;
    return made;
  }
  if (kind == "asfound") {
    r.result = 2;
    r.startMode = 6;
    r.balanceAdjusted = false;
    Put(r.correction, "---");
    Put(r.asFoundDeviation, "0.0310 %");
    r.asFoundResult = 2;
    r.asLeftPerformed = false;
    return made;
  }
  // The texts not filled here, such as the weight's id and actual value, stay empty from the
  // zeroed record.
  if (kind == "nominal") {
    // A catalogue weight of a new balance: its nominal value alone.
    r.singleTestWeight = true;
    Put(r.nominalWeight, "50");
    r.weightClass = 0;
    return made;
  }
  if (kind == "single" || kind == "combined") {
    // Both kinds carry the single weight's data and the combined data; this flag alone tells them
    // apart.
    r.singleTestWeight = kind == "single";
    Put(r.testWeightId, "TW-200-01");
    Put(r.weightSetId, "SET-7");
    Put(r.nominalWeight, "200.0000");
    Put(r.actualWeight, "200.0004");
    r.weightClass = 2;
    r.nextCalibration = {1, 6, 2027};
    r.nextCalibrationOn = true;
    Put(r.combinedNominalWeight, "300.0000");
    Put(r.combinedActualWeight, "300.0007");
    r.combinedMinimumWeightClass = 3;
    r.combinedWeightMask = 0x0005;
    return made;
  }
  // An unknown kind is noticed after the record was filled, so the object is freed before null is
  // returned.
  delete made;
  return nullptr;
}

bool SampleAdjustment::GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) {
  result = m_record;
  return true;
}

bool SampleAdjustment::GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) {
  result = m_record;
  return true;
}

}  // namespace Viewer
