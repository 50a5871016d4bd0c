#include "balance/applications/tests/APP_RepeatabilityTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "balance/applications/applicationbase/APP_TestWeight.h"
#include "balance/applications/tests/APP_RoutineTestRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_SampleResult.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/applications/tests/APP_RepeatabilityTest";
constexpr char kNotMeasured[] = "---";
constexpr int kReplyA = 1;
constexpr int kReplyB = 2;
constexpr int kReplyE = 4;
constexpr uint32_t kKilogram = 1;
constexpr uint32_t kMilligram = 3;
constexpr uint32_t kMicrogram = 4;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, auto... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, args...);
}
}  // namespace

APP_RepeatabilityTest_C::APP_RepeatabilityTest_C() : APP_RoutineTestBase_C(APP_TYPE_REPEATABILITY_TEST) {
  m_common = FieldsOf(R());
}

APP_RepeatabilityTest_C::~APP_RepeatabilityTest_C() = default;

ADP_RepeatabilityTestResult_ST& APP_RepeatabilityTest_C::R() { return Result().repeatability; }

ADP_RepeatabilityTestResult_ST APP_RepeatabilityTest_C::GetResult() {
  Entry entry(*this);
  return R();
}

uint8_t APP_RepeatabilityTest_C::GetRepetitions() {
  Entry entry(*this);
  return m_repetitions;
}

uint8_t APP_RepeatabilityTest_C::Stored() const { return std::min(m_repetitions, kMaxRepetitions); }

ADP_TestPoint_Result_ST& APP_RepeatabilityTest_C::ResultOf(uint8_t point) {
  const uint8_t index = point == 0 ? 0 : std::min(point, kMaxRepetitions) - 1;
  return R().measurements[index];
}

// --- host start ---------------------------------------------------------------------------

void APP_RepeatabilityTest_C::setCommandId(int connection, const std::string& command) {
  Entry entry(*this);
  m_connection = connection;
  const size_t blank = command.find(' ');
  m_prefix = command.substr(0, blank);
  if (blank != std::string::npos && blank + 1 < command.size()) {
    const char* text = command.c_str() + blank + 1;
    char* end = nullptr;
    const long count = std::strtol(text, &end, 10);
    m_hostCount = end != text && count >= 0 && count <= 255 ? static_cast<int>(count) : 0;
  }
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "cmd:%s, repeat:%d", m_prefix.c_str(), m_hostCount);
}

void APP_RepeatabilityTest_C::InitForMode(APP_StartMode_E mode) {
  if (!m_testWeightResult) m_testWeightResult = std::make_unique<UTL_SampleResult_C>();
  m_testWeightResult->RemoveAllSamples();
  if (mode != APP_START_HOST_COMMAND) {
    APP_RoutineTestBase_C::InitForMode(mode);
    return;
  }
  const CFG_TestPoint_Param_ST& param = m_options.points[0];
  if (param.testWeightIndex < APP_TestWeightView::kNone) return;
  char nominal[sizeof param.nominal + 1] = {};
  std::memcpy(nominal, param.nominal, sizeof param.nominal);
  std::vector<APP_TestSupportTestWeightData_ST> list;
  (void)getSupportTestWeights(nominal, param.nominalUnit, static_cast<uint32_t>(param.weightClass), list, 1);
}

void APP_RepeatabilityTest_C::StartEvent() {
  if (StartMode() != APP_START_HOST_COMMAND) {
    (void)On_Start();
    return;
  }
  // The host's count may have come after Init: the test is loaded again with it.
  AppContextualDataUpdated();
  if (On_Start()) return;
  // A host that waits for the end would wait for ever.
  sendReply(kReplyE, "", 0);
  SetStartMode(APP_START_NORMAL);
  AppContextualDataUpdated();
}

void APP_RepeatabilityTest_C::Started() {
  if (StartMode() != APP_START_HOST_COMMAND) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "reply command!");
  sendReply(kReplyB, "", 0);
}

void APP_RepeatabilityTest_C::sendReply(int status, const std::string& text, int number) {
  std::string line = m_prefix;
  if (status == kReplyB) {
    line += " B " + std::to_string(number);
  } else if (status == kReplyA) {
    line += " A " + text;
  } else {
    line += " E";
  }
  if (m_connection < 0 || !PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(m_connection, line))
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "reply not sent on connection %d", m_connection);
}

void APP_RepeatabilityTest_C::sendEndReply() {
  // Only a test that measured its last repetition answers with a result.
  if (!m_normalEnd) {
    sendReply(kReplyE, "", 0);
    return;
  }
  auto* times = PlatformCore::SYS_TimeManager_C::Instance();
  const unsigned start = times->ClockToSeconds(&R().start);
  const unsigned end = times->ClockToSeconds(&R().end);
  const unsigned duration = end > start ? end - start : 0;
  char text[96] = {};
  char deviation[sizeof R().standardDeviation + 1] = {};
  std::memcpy(deviation, R().standardDeviation, sizeof R().standardDeviation);
  const double t = R().temperature;
  (void)std::snprintf(text, sizeof text, "\"%s\" %.1f %.1f %.1f %02u %02u %02u", deviation, t, t, t, duration / 3600,
                      duration / 60 % 60, duration % 60);
  sendReply(kReplyA, text, 0);
}

// --- loading and start --------------------------------------------------------------------

void APP_RepeatabilityTest_C::LoadTest() {
  m_repetitions = StartMode() == APP_START_HOST_COMMAND ? static_cast<uint8_t>(m_hostCount) : m_options.repetitions;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "repeatNum = %d", static_cast<int>(m_repetitions));
  R().measurementCount = m_repetitions;
  R().param = m_options.points[0];
  for (uint8_t i = 0; i < Stored(); ++i) R().measurements[i].tareUsed = m_options.tareContainer ? 1 : 0;
  m_stateData.tareContainer = m_options.tareContainer ? 1 : 0;
}

void APP_RepeatabilityTest_C::ClearRun() {
  for (auto& measurement : R().measurements) ClearPoint(measurement);
  std::memset(R().standardDeviation, 0, sizeof R().standardDeviation);
  m_normalEnd = false;
  // A retry judges its own readings only.
  if (m_testWeightResult) m_testWeightResult->RemoveAllSamples();
}

bool APP_RepeatabilityTest_C::SetTestActualNominalWeight() {
  if (m_repetitions < kMinRepetitions || m_repetitions > kMaxRepetitions) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "repeatNum = %d is outside %d to %d, the test does not start",
        static_cast<int>(m_repetitions), static_cast<int>(kMinRepetitions), static_cast<int>(kMaxRepetitions));
    return false;
  }
  return APP_RoutineTestBase_C::SetTestActualNominalWeight();
}

// --- the repetitions ----------------------------------------------------------------------

void APP_RepeatabilityTest_C::Measure() {
  const Utilities::WP_WEIGHT_tWeight last = SYS_WeightMngr_C::Instance()->GetLastStableWeight();
  const double w = NetGrams(last);
  if (OutOfRange(w)) return;
  ADP_TestPoint_Result_ST& repetition = Current();
  repetition.weight = last;
  repetition.measuredWeight = w;
  repetition.pointState = APP_RoutineTestResult_E_Passed;
  repetition.unit = CurrentParam().nominalUnit;
  if (!m_testWeightResult) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "m_testWeightResult is null, function: %s", "On_BalanceProcedureFinish");
    return;
  }
  (void)m_testWeightResult->AddSample(APP_AppStatisticWeight_ST{w, m_point}, w);
  repetition.levelStateOk = m_levelNormal ? 1 : 0;
  ShowZero();
  SetState(APP_RoutineTestState_E_PointMeasured);
}

void APP_RepeatabilityTest_C::ZeroFailed() {
  if (m_point == 1) {
    SetState(APP_RoutineTestState_E_Ready);
    return;
  }
  // The repetition starts over once the previous one counts as taken off again.
  --m_point;
  ShowPoint();
  SetState(APP_RoutineTestState_E_PointMeasured);
}

void APP_RepeatabilityTest_C::PointDone(bool confirmed, double gross) {
  if (m_point >= m_repetitions) {
    FinishTestProcess(APP_RoutineTestFinishReason_E_Normal);
    return;
  }
  const uint8_t done = m_point;
  ++m_point;
  m_levelNormal = true;
  ShowPoint();
  if (!confirmed) ActiveWeighingOption();
  if (m_options.tareContainer) {
    m_countdown = confirmed ? 2 : 0;
    SetState(APP_RoutineTestState_E_WaitContainer);
  } else {
    Current().zeroValue = gross;
    StartZero();
    // A zero the procedures refused is tried again from the pan check.
    if (m_state != APP_RoutineTestState_E_Zeroing) SetState(APP_RoutineTestState_E_CheckPan);
  }
  if (!confirmed && StartMode() == APP_START_HOST_COMMAND) sendReply(kReplyB, "", done);
}

int32_t APP_RepeatabilityTest_C::Decimals(uint32_t unit) const {
  const int32_t c = ADP_SystemParameter_I::GetBalanceDecimalPlaces();
  switch (unit) {
    case kMilligram:
      return std::max(c - 2, 0);
    case kMicrogram:
      return 0;
    case kKilogram:
      return c + 4;
    default:
      return c + 1;
  }
}

void APP_RepeatabilityTest_C::SetCurrentTestResult(APP_RoutineTestFinishReason_E reason) {
  (void)SYS_ClockSource_C::GetActualClock(R().end);
  for (uint8_t i = 0; i < Stored(); ++i) R().measurements[i].zeroValue = 0;
  std::memset(R().standardDeviation, 0, sizeof R().standardDeviation);
  if (reason != APP_RoutineTestFinishReason_E_Normal) {
    m_normalEnd = false;
    R().result = APP_RoutineTestResult_E_Failed;
    const uint8_t from = m_state == APP_RoutineTestState_E_PointMeasured ? m_point : m_point - 1;
    for (uint8_t i = from; i < Stored(); ++i) R().measurements[i].pointState = APP_RoutineTestResult_E_Cancelled;
    std::memcpy(R().standardDeviation, kNotMeasured, sizeof kNotMeasured);
    return;
  }
  m_normalEnd = true;
  double s = 0;
  if (m_testWeightResult) {
    (void)m_testWeightResult->GetAbsoluteSTDEV(s);
  } else {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "m_testWeightResult is null, function: %s", "SetCurrentTestResult");
  }
  const uint32_t unit = CurrentParam().nominalUnit;
  double perGram = 1;
  if (!APP_PlatformUnitFactor(unit, perGram) || !std::isfinite(perGram) || !(perGram > 0)) perGram = 1;
  const int32_t dp = Decimals(unit);
  char number[40] = {};
  (void)Utilities::UTL_FORMAT_Double(number, dp, sizeof number, s * perGram);
  uint32_t platform = 0;
  const char* unitText = ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)
                             ? PlatformCore::WP_WeighingUnit_I::GetUnitText(platform)
                             : nullptr;
  char text[64] = {};
  const int length = std::snprintf(text, sizeof text, "%s %s", number, unitText != nullptr ? unitText : "");
  if (length < 0 || length > 19) {
    Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "fun: %s, line: %d, string is too long, iLen: %d", "SetCurrentTestResult",
        __LINE__, length);
  } else {
    std::memcpy(R().standardDeviation, text, static_cast<size_t>(length));
  }
  // Judged as shown: the deviation and the limits in the point's unit, rounded alike.
  const APP_RoutineTestWeight_ST& weight = CurrentWeight();
  const double deviation = Utilities::UTL_RoundDouble(dp, std::fabs(s) * perGram);
  R().result = APP_RoutineTestResult_E_Passed;
  if (Utilities::UTL_CompGT(deviation, Utilities::UTL_RoundDouble(dp, weight.control * perGram))) {
    R().result = APP_RoutineTestResult_E_Failed;
  } else if (weight.warningOn &&
             Utilities::UTL_CompGT(deviation, Utilities::UTL_RoundDouble(dp, weight.warning * perGram))) {
    R().result = APP_RoutineTestResult_E_Warning;
  }
  if (R().levelRestriction == 0 || R().result == APP_RoutineTestResult_E_Failed) return;
  for (uint8_t i = 0; i < Stored(); ++i) {
    if (R().measurements[i].levelStateOk != 0) continue;
    R().result = APP_RoutineTestResult_E_FailedNotLevel;
    return;
  }
}

bool APP_RepeatabilityTest_C::CancelEndsTest() const {
  return m_point > 1 || m_state == APP_RoutineTestState_E_PointMeasured;
}

bool APP_RepeatabilityTest_C::SlotMeasured(uint8_t /*slot*/) const {
  return m_point >= m_repetitions && m_state == APP_RoutineTestState_E_PointMeasured;
}

void APP_RepeatabilityTest_C::AfterCommonCancel() {
  if (StartMode() != APP_START_HOST_COMMAND) return;
  sendEndReply();
  SetStartMode(APP_START_NORMAL);
  AppContextualDataUpdated();
}

void APP_RepeatabilityTest_C::AfterFinish() {
  if (StartMode() != APP_START_HOST_COMMAND) return;
  Log(__LINE__, Utilities::SYS_DEBUG_INFO, "%s", "Finish Test Process!");
  sendReply(kReplyB, "", m_point);
  sendEndReply();
  SetStartMode(APP_START_NORMAL);
}

void APP_RepeatabilityTest_C::FillPublished(PUB_RoutineTestResultData_ST& record) {
  record.kind = m_options.tareContainer ? 3 : 2;
  std::memcpy(record.standardDeviation, R().standardDeviation, sizeof record.standardDeviation);
  PUB_PutRecordPart(record.weighings.parameters, R().param);
  record.weighings.count = Stored();
  for (uint8_t i = 0; i < kMaxRepetitions; ++i) PUB_PutRecordPart(record.weighings.entries[i], R().measurements[i]);
}

}  // namespace BalanceBusiness
