#pragma once
// The weight manager: the platform's store of the current weights, the one weight
// observer, the host weight replies, and the conversion of weight records into units
// and texts (pure computations on the caller's thread).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"
#include "weighing/WP_WeighingTypes.h"

namespace PlatformCore {

class WP_WeightObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~WP_WeightObserver_I() override = default;
  virtual void On_AnyWeightUpdate(Utilities::WP_WEIGHT_tWeight&) {}
};

// The host side of each new weight: answers the repeated weight requests of the host
// connections. The host command manager installs itself; until then nothing is sent.
class WP_HostWeightRequest_I {
 public:
  virtual ~WP_HostWeightRequest_I() = default;
  virtual void HandleWeightRequest(const Utilities::WP_WEIGHT_tWeight& weight) = 0;
};

class WP_WeightMngr_C : public Utilities::UTL_ObserverManager_C {
 public:
  static WP_WeightMngr_C* Instance();
  static void Destroy();
  ~WP_WeightMngr_C() override;
  void Init() override;
  void Release() override {}
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;

  // Both return only after a delivery in progress on another thread has ended, so the
  // observer replaced or removed may be destroyed afterwards.
  void Subscribe(WP_WeightObserver_I* observer);
  void Unsubscribe(WP_WeightObserver_I* observer);
  static void SetHostWeightRequest(WP_HostWeightRequest_I* host);

  void SetRawWeight(Utilities::WP_WEIGHT_tWeight& weight);
  // The stored records; a reader on another thread takes a consistent copy with the
  // Copy operations.
  const Utilities::WP_WEIGHT_tWeight* GetRawWeight() const { return &m_raw; }
  Utilities::WP_WEIGHT_tWeight CopyRawWeight();
  void SetImmediateWeight(Utilities::WP_WEIGHT_tWeight& weight);
  const Utilities::WP_WEIGHT_tWeight* GetImmediateWeight() const { return &m_immediate; }
  Utilities::WP_WEIGHT_tWeight CopyImmediateWeight();
  void SetLevelingData(const unsigned char* data);
  void GetLevelingData(unsigned char* data);
  // Called on the setter's thread when the first byte of the levelling data (the
  // module's status byte with the centre flag) changes; one listener, null for none.
  using LevelingListener = void (*)();
  static void SetLevelingListener(LevelingListener listener);
  void SetAutoTareStatus(bool waiting) { m_autoTare.store(waiting); }
  bool GetAutoTareStatus() const { return m_autoTare.load(); }
  // Value 1 hands on the stored raw weight.
  void WeightStateHandler(uint16_t value);
  // Hands one record to the observer, the host replies and the temperature check
  // (manager thread).
  void DeliverWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  static bool IsWgtSigStable(const Utilities::WP_WEIGHT_tWeight* weight);
  static bool IsAvailable(Utilities::WP_WEIGHT_tWgtStatus status) { return status == 5 || status == 6; }
  bool IsRecalculateGrossWeightSet();
  double GetStabilityThreshold() const { return m_stabilityThreshold; }

  static unsigned WeightToString(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size,
                                 bool keepPoint, bool blankDigits);
  static unsigned GetWeightStr(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size,
                               bool blankDigits);
  static unsigned GetKvelStr(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size);
  static unsigned GetKvelStrSIUM(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size);
  void ConvertToUnit(const Utilities::WP_WEIGHT_tWeight* record, Utilities::WP_WEIGHT_tRoundedWeight* out,
                     Utilities::WP_UNIT_tUnit unit, Utilities::WP_WEIGHT_tValSelection selection);
  void ConvertToActualUnit(const Utilities::WP_WEIGHT_tWeight* record, Utilities::WP_WEIGHT_tRoundedWeight* out,
                           Utilities::WP_UNIT_tUnitSelection selection, Utilities::WP_WEIGHT_tValSelection value);
  void ConvertGrossNetTare(const Utilities::WP_WEIGHT_tWeight* record, Utilities::WP_WEIGHT_tRoundedWeight* gross,
                           Utilities::WP_WEIGHT_tRoundedWeight* net, Utilities::WP_WEIGHT_tRoundedWeight* tare,
                           Utilities::WP_UNIT_tUnit unit);
  static void WeightInGramToWeightStructure(double grams, unsigned short range, Utilities::WP_WEIGHT_tWeight& weight);
  static void WeightInGramToWeightStructure(double grams, Utilities::WP_WEIGHT_tWeight& weight);
  static unsigned ConvertWeightToString(double grams, char* text, Utilities::WP_UNIT_tUnit unit, unsigned size,
                                        bool blankDigits);
  static unsigned ConvertWeightToStringWithRange(double grams, char* text, Utilities::WP_UNIT_tUnit unit, unsigned size,
                                                 unsigned short range);
  static double ConvertGramWeightToUnitValue(double grams, Utilities::WP_UNIT_tUnit unit);
  static double ConvertGramWeightFromUnitValue(double value, Utilities::WP_UNIT_tUnit unit);
  static char* PrependZeros_NIST_HB44(double resolution, char* text);
  static bool GetWtRangeLowerLimit(double& limit, unsigned short range);
  static bool GetWtRangeUpperLimit(double& limit, unsigned short range);

 private:
  WP_WeightMngr_C() = default;
  static bool RangeLimit(double& limit, unsigned short range, bool upper);

  std::mutex m_rawMutex;  // held only while a record is copied in or out
  Utilities::WP_WEIGHT_tWeight m_raw{};
  std::mutex m_immediateMutex;
  Utilities::WP_WEIGHT_tWeight m_immediate{};
  double m_stabilityThreshold{0};
  std::atomic<bool> m_recalculateGross{false};
  std::mutex m_levelingMutex;
  unsigned char m_leveling[7]{};
  std::atomic<bool> m_autoTare{false};
  bool m_temperatureCheckArmed{true};  // manager thread only
  std::atomic<WP_WeightObserver_I*> m_observer{nullptr};
  // Deliveries in progress. No lock is held while the observer runs; Subscribe and
  // Unsubscribe wait on this count so that a removed observer is no longer in use.
  std::atomic<int> m_deliveries{0};
  void WaitForDelivery();
  std::atomic<std::thread::id> m_deliveringThread{};
};

}  // namespace PlatformCore
