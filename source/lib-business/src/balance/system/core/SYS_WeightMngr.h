#pragma once
// The business weight manager: the platform weight manager's one observer. Every
// weight it hands on (platform weight thread) goes to the business observers in
// subscription order, sorted into stable or moving, with the automatic-tare wait and
// each observer's range check. It keeps the last and the last stable weight; readers
// on other threads get whole copies. No allocation per weight and no lock held while
// an observer runs.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"
#include "weighing/WP_WeighingTypes.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {

class SYS_WeightObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~SYS_WeightObserver_I() override = default;
  virtual void On_StableWeight(const Utilities::WP_WEIGHT_tWeight&) {}
  virtual void On_WeightOutsideOfRange() {}
  virtual void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight&) {}
  virtual void On_AnyWeightUpdate(const Utilities::WP_WEIGHT_tWeight&) {}
  virtual void On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight&, bool /*waiting*/) {}
};

// The range one observer asked for, in grams on the selected value (0 tare, 1 net, 2 gross).
class SYS_WeightObserverProps_C : public Utilities::UTL_ObserverPropsBase_C {
 public:
  SYS_WeightObserverProps_C() = default;
  SYS_WeightObserverProps_C(Utilities::WP_WEIGHT_tValSelection selection, double min, double max)
      : m_selection(selection), m_min(min), m_max(max) {}
  Utilities::WP_WEIGHT_tValSelection GetSelection() const { return m_selection; }
  double GetMinWeight() const { return m_min; }
  double GetMaxWeight() const { return m_max; }

 private:
  Utilities::WP_WEIGHT_tValSelection m_selection{0};
  double m_min{0};
  double m_max{0};
};

class SYS_WeightMngr_C : public Utilities::UTL_ObserverManager_C, public PlatformCore::WP_WeightObserver_I {
 public:
  static SYS_WeightMngr_C* Instance();

  // Sets the two copies and subscribes to the platform; a second call does nothing.
  void Init() override;
  // Leaves the platform (program end and tests); Init may follow again.
  void Release() override;
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;

  void Subscribe(SYS_WeightObserver_I* observer);
  // Returns once no delivery to the observer runs on another thread; drops its range.
  void Unsubscribe(SYS_WeightObserver_I* observer);
  // Only with min below max and the observer subscribed; replaces its range.
  [[nodiscard]] bool StartRangeChecking(SYS_WeightObserver_I* observer, Utilities::WP_WEIGHT_tValSelection selection,
                                        double min, double max);
  [[nodiscard]] bool StartRangeCheckingByDelta(SYS_WeightObserver_I* observer,
                                               Utilities::WP_WEIGHT_tValSelection selection, double centre,
                                               double delta);
  // false when the observer is not subscribed.
  bool StopRangeChecking(SYS_WeightObserver_I* observer);

  bool IsInitialised() const { return m_initialised.load(); }
  // Whole copies; before Init a zero record (logged).
  Utilities::WP_WEIGHT_tWeight GetLastWeight();
  Utilities::WP_WEIGHT_tWeight GetLastStableWeight();

  void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override;

 private:
  SYS_WeightMngr_C() = default;
  // Frees replaced or dropped properties now, or after the delivery in progress.
  void Retire(Utilities::UTL_ObserverPropsBase_C* properties);
  static bool OutsideOfRange(const Utilities::WP_WEIGHT_tWeight& weight, const SYS_WeightObserverProps_C& range);

  std::mutex m_lifeMutex;
  std::atomic<bool> m_initialised{false};
  std::mutex m_copyMutex;  // held only while a 96-byte record is copied
  Utilities::WP_WEIGHT_tWeight m_lastWeight{};
  Utilities::WP_WEIGHT_tWeight m_lastStableWeight{};
  // The record of the delivery in progress (weight thread only).
  Utilities::WP_WEIGHT_tWeight m_delivered{};
  bool m_autoTareWaiting{false};
  bool m_deliveredStable{false};

  std::mutex m_propsMutex;  // the range changes against the delivery; taken before the list lock
  bool m_delivering{false};
  std::vector<Utilities::UTL_ObserverPropsBase_C*> m_retired;
};

}  // namespace BalanceBusiness
