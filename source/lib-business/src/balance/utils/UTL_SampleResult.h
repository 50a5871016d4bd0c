#pragma once
// Running statistics of one series of samples (at most 999), with an undo of the last
// sample. The spread is computed from sums shifted by the series' first sample, so
// large, nearly equal weights keep their digits.

#include <cstdint>

#include "balance/system/core/SYS_ClockTypes.h"

namespace BalanceBusiness {

struct APP_AppStatisticWeight_ST {
  double weight{0};
  uint16_t number{0};
};

class UTL_SampleResult_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  UTL_SampleResult_C();
  virtual ~UTL_SampleResult_C() = default;

  void Init() {}
  // false when the series is full.
  bool AddSample(const APP_AppStatisticWeight_ST& sample, double lastWeight);
  void RemoveLastSample();
  void RemoveGivingSample(double weight);
  void RemoveAllSamples();

  bool GetAverage(double& value) const;
  bool GetAbsoluteSTDEV(double& value) const;
  // Standard deviation in percent of the mean; false and 0 with a mean of 0.
  bool GetRelativeSTDEV(double& value) const;
  bool GetMaxMinDiff(double& value) const;
  bool GetMaximum(APP_AppStatisticWeight_ST& value) const;
  bool GetMinimum(APP_AppStatisticWeight_ST& value) const;
  bool GetSum(double& value) const;
  // After a removal took the extreme away: the new one searched by the caller.
  void SetMaximum(const APP_AppStatisticWeight_ST& value) { m_state.maximum = value; }
  void SetMinimum(const APP_AppStatisticWeight_ST& value) { m_state.minimum = value; }
  bool GetTimeStamp(Utilities::SYS_Clock_ST& value) const;
  bool GetActiveUnit(uint32_t& unit) const;
  uint16_t GetSamplesCount() const { return m_state.count; }
  uint16_t GetDiscardedSamplesCount() const { return m_state.discarded; }
  int32_t GetSamplesDecimalPoint() const { return m_state.decimals; }
  uint32_t GetSamplesUnit() const { return m_state.unit; }
  double GetLastSampleWeight() const { return m_state.lastWeight; }
  bool IsMemoryFull() const { return m_state.count >= kMaxSamples; }
  bool IsSampleRemovable() const { return m_removable; }
  void AddTaskID(bool cancelled) { m_state.taskIdCancelled = cancelled; }
  bool IsTaskIDCanceled() const { return m_state.taskIdCancelled; }

 private:
  struct State {
    bool taskIdCancelled{false};
    uint16_t count{0};
    uint16_t discarded{0};
    double sum{0};
    double shift{0};           // the first sample's weight
    double shiftedSum{0};      // of (w - shift)
    double shiftedSquares{0};  // of (w - shift)^2
    APP_AppStatisticWeight_ST maximum{};
    APP_AppStatisticWeight_ST minimum{};
    Utilities::SYS_Clock_ST stamp{};
    double lastWeight{0};
    int32_t decimals{0};
    uint32_t unit{0};
  };

  State m_state;
  State m_undo;
  bool m_removable{false};
};

}  // namespace BalanceBusiness
