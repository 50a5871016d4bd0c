#pragma once
// Formulation: the components of a mixture weighed one after another into the same
// vessel without taring in between. Each component is the rise of the gross weight over
// everything weighed before (G - S - Ta); container tares taken meanwhile add to the
// tare total. A last component may be filled up while the display shows the running
// total.
//
// Threads: events and settings changes on the business message thread, weights on the
// weight thread, procedure ends on the procedure's thread, a due reminder on the
// reminders' scheduler thread. Every entry point takes the application's lock (the
// base's Entry), so the sums a weight is shown against never mix old and new values.
// A formulation survives a power cut: each entry is written (array 51504) before the
// formulation record (51404) that counts it and holds S, Ta and C.

#include <cstdint>
#include <memory>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace BalanceBusiness {

enum APP_FormulationState_E : uint32_t {
  APP_FormulationState_E_Idle = 0,
  APP_FormulationState_E_Ready = 1,
  APP_FormulationState_E_Capturing = 2,
  APP_FormulationState_E_FillUpEmpty = 3,
  APP_FormulationState_E_FillUpLoaded = 4,
  APP_FormulationState_E_FillUpCapturing = 5,
  APP_FormulationState_E_Prompt = 6,
  APP_FormulationState_E_Paused = 7,
  APP_FormulationState_E_Procedure = 8,
  APP_FormulationState_E_Full = 9,
};

enum APP_FormulationSampleType_E : int32_t {
  APP_FormulationSampleType_E_Net = 0,    // weighed after a container tare
  APP_FormulationSampleType_E_Gross = 1,  // without container tare
  APP_FormulationSampleType_E_FillUp = 2,
  APP_FormulationSampleType_E_Tare = 3,
};

// One entry as element (components + tares - 1) of user data 51504; values in the
// active unit.
struct ADP_FormulationStoredSample_ST {
  Utilities::WP_WEIGHT_tWeight weight;
  int32_t kind;
  uint16_t number;
  APP_AppIdentificationsData_ST ids;
  char sampleId[801];
  char displayText[31];
  int32_t resultState;
  Utilities::SYS_Clock_ST clock;
  uint8_t containerTare;
  double net;
  char netText[31];
  uint8_t tarePresent;
  double tare;
  char tareText[31];
  uint8_t grossPresent;
  double gross;
  char grossText[31];
  int32_t levelState;
  uint8_t levelHardwareState;
  int32_t smallestNetState;  // 0 check off, 1 above, 2 below
};

// User data 51404.
struct ADP_FormulationRecord_ST {
  uint8_t stored;
  uint16_t entries;
  APP_AppIdentificationsData_ST ids;
  Utilities::SYS_Clock_ST clocks[3];  // start, end, application clock
  double sampleSum;                   // S
  double tareSum;                     // Ta
  CFG_Tolerance_Profile_ST profile;
  double containerTare;  // C
  char containerTareText[31];
};

class APP_FormulationAppl_C : public APP_UserApplBase_C {
 public:
  static constexpr uint16_t kMaxComponents = 999;
  static constexpr uint16_t kMaxTares = 999;

  APP_FormulationAppl_C();
  ~APP_FormulationAppl_C() override;

  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  bool IsProcessing() override;
  bool IsPaused() override;
  void HandleScheduleDue() override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_FORMULATION; }
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  // The component count and the net total text (in the sum field).
  bool getApplicationResult(BALApplicationResult& result) override;
  uint32_t getApplicationResultCounter() override;
  void PrintResults() override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  void UpdateWeightInfo(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void DeleteLastSample() override;

  struct Sums {
    double sampleSum{0};      // S
    double tareSum{0};        // Ta
    double containerTare{0};  // C
    double netTotal{0};       // N
    double tareTotal{0};      // T
    uint16_t components{0};
    uint16_t tares{0};
  };
  APP_FormulationState_E GetState();
  Sums GetSums();
  APP_FormulationStateData_ST GetStateData();
  // The entries as they stand (copies).
  std::vector<ADP_FormulationSamples_ST> GetEntries();
  // Net, tare and gross totals as texts in the application unit.
  void GetTotalTexts(char (&net)[31], char (&tare)[31], char (&gross)[31]);

 private:
  void SetState(APP_FormulationState_E state);
  void NotifierAppStateChanged();
  static void Event(uint32_t event);
  bool On_Start();
  void On_AddSample();
  void On_FillUp();
  void On_ConfirmFillUp();
  void Capture(APP_FormulationState_E waitState);
  void onSamplingCollect(const Utilities::WP_WEIGHT_tWeight& weight);
  void saveSampleResult(const Utilities::WP_WEIGHT_tWeight& weight, APP_FormulationSampleType_E kind);
  void oneSampleFinish();
  void FinishComponent();
  void PublishComponent();
  void OnTareDone();
  void ClearSinceZero();
  void On_Pause();
  bool On_ResumeSample();
  void On_FinishSeries();
  void WriteRecord(bool stored);
  void RefreshFillUp(const Utilities::WP_WEIGHT_tWeight& weight);
  void HandleWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  void WeightPath(const Utilities::WP_WEIGHT_tWeight& weight);
  // G - S - Ta of a weight, in the active unit; factor is the active unit per gram.
  double FillUpValue(const Utilities::WP_WEIGHT_tWeight& weight, double& factor) const;
  bool IsZeroValue(double value, double factor) const;
  // 0 check off, 1 above, 2 below; a text that does not parse counts as 0 (logged when
  // logWrong: not on the weight path, which would log it for every weight).
  uint32_t SmallestNetState(double value, double factor, bool logWrong = true) const;
  void FormatTotal(double value, char (&text)[31]) const;
  static ADP_FormulationSamples_ST View(const ADP_FormulationStoredSample_ST& entry);

  APP_FormulationState_E m_state{APP_FormulationState_E_Idle};
  APP_FormulationState_E m_savedState{APP_FormulationState_E_Idle};
  Sums m_sums{};
  bool m_lastWasTare{false};
  double m_reference{0};  // net in the main unit at the last component
  char m_containerTareText[31]{};
  char m_fillUpText[31]{};
  uint32_t m_fillUpSmallestNet{0};
  Utilities::SYS_Clock_ST m_clocks[3]{};
  std::unique_ptr<ADP_FormulationStoredSample_ST> m_current;
  std::vector<ADP_FormulationSamples_ST> m_entries;
};

}  // namespace BalanceBusiness
