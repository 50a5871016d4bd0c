#include "balance/utils/UTL_SampleResult.h"

#include <cmath>

#include "balance/system/time/SYS_ClockSource.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
constexpr double kSmallest = 1e-14;
}

UTL_SampleResult_C::UTL_SampleResult_C() { RemoveAllSamples(); }

bool UTL_SampleResult_C::AddSample(const APP_AppStatisticWeight_ST& sample, double lastWeight) {
  if (m_state.count >= kMaxSamples) return false;
  m_undo = m_state;
  const double w = sample.weight;
  if (m_state.count == 0) {
    m_state.discarded = 0;
    m_state.sum = w;
    m_state.shift = w;
    m_state.shiftedSum = 0;
    m_state.shiftedSquares = 0;
    m_state.maximum = sample;
    m_state.minimum = sample;
    m_state.decimals = PlatformCore::WP_WeighingUnit_I::GetUnitDPWithUserStep(0);
    m_state.unit = ADP_WeighingParameter_I::GetActiveUnit();
  } else {
    const double d = w - m_state.shift;
    m_state.sum += w;
    m_state.shiftedSum += d;
    m_state.shiftedSquares += d * d;
    if (w > m_state.maximum.weight) m_state.maximum = sample;
    if (w < m_state.minimum.weight) m_state.minimum = sample;
  }
  (void)SYS_ClockSource_C::GetActualClock(m_state.stamp);
  m_state.lastWeight = lastWeight;
  m_removable = true;
  ++m_state.count;
  return true;
}

void UTL_SampleResult_C::RemoveLastSample() {
  if (!m_removable) return;
  m_state = m_undo;
  m_removable = false;
}

void UTL_SampleResult_C::RemoveGivingSample(double weight) {
  if (m_state.count == 0) return;
  const double d = weight - m_state.shift;
  --m_state.count;
  m_state.sum -= weight;
  m_state.shiftedSum -= d;
  m_state.shiftedSquares -= d * d;
}

void UTL_SampleResult_C::RemoveAllSamples() {
  const bool cancelled = m_state.taskIdCancelled;
  m_state = State{};
  m_state.taskIdCancelled = cancelled;
  (void)SYS_ClockSource_C::GetActualClock(m_state.stamp);
  m_removable = false;
  m_undo = m_state;
}

bool UTL_SampleResult_C::GetAverage(double& value) const {
  value = 0;
  if (m_state.count == 0) return false;
  value = m_state.sum / m_state.count;
  return true;
}

bool UTL_SampleResult_C::GetAbsoluteSTDEV(double& value) const {
  value = 0;
  if (m_state.count < 2) return false;
  const double n = m_state.count;
  const double variance = (m_state.shiftedSquares - m_state.shiftedSum * m_state.shiftedSum / n) / (n - 1);
  // What is left of the cancellation of equal samples counts as no spread.
  if (variance < kSmallest || variance <= kSmallest * (m_state.shiftedSquares / n)) return true;
  value = std::sqrt(variance);
  return true;
}

bool UTL_SampleResult_C::GetRelativeSTDEV(double& value) const {
  value = 0;
  double deviation = 0;
  double mean = 0;
  if (!GetAbsoluteSTDEV(deviation) || !GetAverage(mean) || mean == 0.0) return false;
  value = deviation * 100.0 / mean;
  return true;
}

bool UTL_SampleResult_C::GetMaxMinDiff(double& value) const {
  value = m_state.maximum.weight - m_state.minimum.weight;
  return m_state.count != 0;
}

bool UTL_SampleResult_C::GetMaximum(APP_AppStatisticWeight_ST& value) const {
  value = m_state.maximum;
  return m_state.count != 0;
}

bool UTL_SampleResult_C::GetMinimum(APP_AppStatisticWeight_ST& value) const {
  value = m_state.minimum;
  return m_state.count != 0;
}

bool UTL_SampleResult_C::GetSum(double& value) const {
  value = m_state.sum;
  return true;
}

bool UTL_SampleResult_C::GetTimeStamp(Utilities::SYS_Clock_ST& value) const {
  value = m_state.stamp;
  return true;
}

bool UTL_SampleResult_C::GetActiveUnit(uint32_t& unit) const {
  unit = m_state.unit;
  return m_state.count != 0;
}

}  // namespace BalanceBusiness
