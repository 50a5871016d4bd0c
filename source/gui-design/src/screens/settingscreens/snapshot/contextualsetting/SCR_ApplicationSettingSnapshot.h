#pragma once
// The snapshot of the application settings (settings area 1): the contextual snapshot
// with the accessors of the target and tolerances (weighing, piece counting and check
// weighing only) and of the settings of piece counting, dynamic weighing, back weighing
// and differential weighing. These share positions in the settings record, each
// application's record having its own layout, so an accessor means something only
// while its application is the one loaded. Every setter sets the main and root flags.
// GUI thread only.

#include <QString>
#include <cstdint>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"

namespace BalanceBusiness {
enum APP_BackWeighingDiffValue_E : uint32_t;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_ApplicationSettingSnapshot_C : public SCR_ContextualSettingSnapshot_C {
 public:
  // Target and tolerances (the target view; without it getters answer 0 or false and
  // setters do nothing). "UpperLower" is the symmetric tolerance.
  bool isTargetAndTolerancesOn() const;
  void setTargetAndTolerancesOnOff(bool on);
  double getTargetWeight() const;
  void setTargetWeight(double weight);
  bool isTargetWeightEmpty() const;
  void setTargetWeightEmptyOnOff(bool empty);
  bool isUpperLowerToleranceOn() const;
  void setUpperLowerToleranceOff(bool on);
  bool isUpperLowerToleranceEmpty() const;
  void setUpperLowerToleranceEmptyOnOff(bool empty);
  double getUpperLowerToleranceValue() const;
  void setUpperLowerToleranceValue(double value);
  bool isUpperLowerToleranceByPercent() const;
  void setUpperLowerToleranceByPercent(bool percent);
  bool isUpperToleranceOn() const;
  void setUpperToleranceOnOff(bool on);
  bool isUpperToleranceEmpty() const;
  void setUpperToleranceEmptyOnOff(bool empty);
  double getUpperToleranceValue() const;
  void setUpperToleranceValue(double value);
  bool isUpperToleranceByPercent() const;
  void setUpperToleranceByPercent(bool percent);
  bool isLowerToleranceOn() const;
  void setLowerToleranceOnOff(bool on);
  bool isLowerToleranceEmpty() const;
  void setLowerToleranceEmptyOnOff(bool empty);
  double getLowerToleranceValue() const;
  void setLowerToleranceValue(double value);
  bool isLowerToleranceByPercent() const;
  void setLowerToleranceByPercent(bool percent);

  // Piece counting.
  unsigned short getPieceCountingNumber() const;
  void setPieceCountingNumber(unsigned short pieces);
  std::string getPieceWeight() const;
  void setPieceWeight(std::string weight);
  bool getPieceWeightEmpty() const;
  void setPieceWeightEmpty(bool empty);
  BalanceBusiness::APP_ReferenceGetWay_E getPieceWeightModeType() const;
  void setPieceWeightModeType(BalanceBusiness::APP_ReferenceGetWay_E mode);
  Unit getPieceWeightUnit() const;
  QString getPieceWeightUnitString() const;
  void setPieceWeightUnit(Unit unit);

  // Dynamic weighing.
  BalanceBusiness::APP_DynamicWeighingStartMode_E getDynamicWeighingStartMode() const;
  void setDynamicWeighingStartMode(BalanceBusiness::APP_DynamicWeighingStartMode_E mode);
  bool getDynamicWeighingSampleTare() const;
  void setDynamicWeighingSampleTare(bool on);
  unsigned short getDynamicWeighingMeasureDuration() const;
  void setDynamicWeighingMeasureDuration(unsigned short seconds);

  // Back weighing.
  bool getBackWeighingTareContainer() const;
  void setBackWeighingTareContainer(bool on);
  unsigned char getBackWeighingDifferenceUnit() const;
  void setBackWeighingDifferenceUnit(unsigned char units);
  BalanceBusiness::APP_ApplDecimalPlaces_E getBackWeighingDecimalPlaces() const;
  void setBackWeighingDecimalPlaces(BalanceBusiness::APP_ApplDecimalPlaces_E places);
  BalanceBusiness::APP_BackWeighingDiffValue_E getBackWeighingDifferenceValue() const;
  void setBackWeighingDifferenceValue(BalanceBusiness::APP_BackWeighingDiffValue_E value);

  // Differential weighing.
  bool getDifferentialWeighingTareContainer() const;
  void setDifferentialWeighingTareContainer(bool on);
  unsigned char getDifferentialWeighingDifferenceUnit() const;
  void setDifferentialWeighingDifferenceUnit(unsigned char units);
  BalanceBusiness::APP_ApplDecimalPlaces_E getDifferentialWeighingDecimalPlaces() const;
  void setDifferentialWeighingDecimalPlaces(BalanceBusiness::APP_ApplDecimalPlaces_E places);
  bool getDifferentialWeighingDifferenceValue() const;
  void setDifferentialWeighingDifferenceValue(bool sign);
  unsigned char getDifferentialWeighingSampleNumber() const;
  void setDifferentialWeighingSampleNumber(unsigned char samples);
  unsigned char getDifferentialWeighingBackWeighingNumber() const;
  void setDifferentialWeighingBackWeighingNumber(unsigned char backWeighings);
  BalanceBusiness::APP_DifferentialWeighingSequence_E getDifferentialWeighingWeighSequence() const;
  void setDifferentialWeighingWeighSequence(BalanceBusiness::APP_DifferentialWeighingSequence_E sequence);
  bool getDifferentialWeighingSpillCorrection() const;
  void setDifferentialWeighingSpillCorrection(bool on);

 private:
  BalanceBusiness::APP_PieceCountingData_ST* pieceCounting();
  const BalanceBusiness::APP_PieceCountingData_ST* pieceCounting() const;
  BalanceBusiness::APP_DynamicWeighingData_ST* dynamicWeighing();
  const BalanceBusiness::APP_DynamicWeighingData_ST* dynamicWeighing() const;
  BalanceBusiness::APP_BackWeighingData_ST* backWeighing();
  const BalanceBusiness::APP_BackWeighingData_ST* backWeighing() const;
  BalanceBusiness::APP_DifferentialWeighingData_ST* differentialWeighing();
  const BalanceBusiness::APP_DifferentialWeighingData_ST* differentialWeighing() const;
};

}  // namespace HMI
