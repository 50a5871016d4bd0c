#pragma once
// Automatic stable modes: a load is captured once when it becomes stable after the
// weight has moved from the last captured value by the automatic tolerance; mode 2
// leaves out a zero weight, mode 3 captures it too. A weight outside the weighing
// range is captured once per excursion.
//
// The armed and out-of-range flags and the reference change under the state mutex;
// the reports, events and the capture follow after it.

#include "balance/publish/capture/PUB_SampleCaptureManualAll.h"

namespace BalanceBusiness {

class PUB_SampleCaptureAutoStable_C : public PUB_SampleCaptureManualAll_C {
 public:
  explicit PUB_SampleCaptureAutoStable_C(bool zeroIncluded)
      : PUB_SampleCaptureManualAll_C(zeroIncluded ? APP_CAPTURE_MODE_AUTO_STABLE_WITH_ZERO
                                                  : APP_CAPTURE_MODE_AUTO_STABLE),
        m_zeroIncluded(zeroIncluded) {}
  ~PUB_SampleCaptureAutoStable_C() override;

  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_Printing() override;
  void On_AddSampling() override {}
  void CancelPrinting() override;
  void Init() override;

  bool IsArmed() const { return m_armed.load(); }
  bool IsOutOfRangeCaptured() const { return m_outOfRange.load(); }
  double GetReference();

 private:
  // The weight's net value in the first unit, rounded.
  static double Converted(const Utilities::WP_WEIGHT_tWeight& weight);
  static bool IsZero(double converted);

  const bool m_zeroIncluded;
  std::atomic<bool> m_armed{false};
  std::atomic<bool> m_outOfRange{false};
  double m_reference{0};  // m_stateMutex
};

}  // namespace BalanceBusiness
