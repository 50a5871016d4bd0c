#pragma once
// System parameters, approval, readability and capabilities of the balance.
// Class-wide operations only; no state. A failed read gives the stated fall-back.

#include <cstdint>
#include <string>

#include "balance/system/core/SYS_ClockTypes.h"
#include "morvanewrapper/ADP_Records.h"

namespace BalanceBusiness {

class ADP_SystemParameter_I {
 public:
  // The legal-for-trade mode is one of 1, 2, 5, 8, 11, 14, 17.
  static bool IsApproved();
  static bool IsApprovedMode(int32_t mode);
  static int32_t GetLFTMode();
  static bool IsExternalAdjustmentSelectable();
  static bool IsInternalAdjustmentSelectable();
  // Parameter 11022 cannot be read or is 0.
  static bool CanSwitchServiceReminder();
  // Parameter 322; unreadable: mask 1, value 0 and false.
  static bool GetAllSelectableApplication(XP0322& data);
  // Parameter 384; unreadable: mask 1, value 0 and false.
  static bool GetDateFormatData(XP0384& data);
  // Parameter 385; unreadable: mask 4, value 2 and false.
  static bool GetTimeFormatData(XP0385& data);
  static bool IsDateFormatEnabled(uint16_t format);
  static bool IsTimeFormatEnabled(uint16_t format);

  // Mode 5 -> 1, 8 -> 2, 11 -> 3, 14 -> 4, 17 -> 5, any other 0.
  static uint16_t GetApprovedDigit(int32_t mode);
  // The verification scale interval; 0 and false for a mode without one.
  static bool GetE(double& value);
  // The readability of range 0 to 2 of unit 0; above 2 that of the current weight's range.
  static double GetD(uint16_t range);
  static int32_t GetBalanceDecimalPlaces();
  static uint16_t GetBalanceRangeNumber() { return 0; }
  // Parameter 381; unreadable or a word 0: (1, 600), false when unreadable.
  static bool GetBacklightTimeoutData(ADP_TimeoutData_ST& data);
  // Parameter 382; unreadable: (0, 600) and false.
  static bool GetShutoffTimeoutData(ADP_TimeoutData_ST& data);
  // Parameter 383, each mask limited to the selectable applications of 322.
  static bool GetApplicationSelectableData(XP0383 (&data)[3]);
  static bool IsRecallEnabled();
  static bool GetIsAutoSleepOn();
  static bool IsMenuBacklightEnabled();
  static bool IsMenuShutoffEnabled();
  static bool IsZeroRngEnabled();
  static bool IsElectronicLevelingAvailable();
  static bool IsEthernetModuleAvailable();
  static uint32_t GetDefaultRS232DeviceType() { return 3; }
  static uint32_t GetDefaultUSBDeviceType();
  static bool IsKorbSelectable() { return true; }
  static bool IsCFASelectable();
  // The active unit's decimal places less the decimals of the step factor.
  static int32_t GetCurrentDecimalPlaces(bool useUserStep, bool clampAtZero);
  static bool IsDualRangeBalance();
  static bool IsDeltaRangeBalance();
  static bool IsKorbPermissible() { return CapabilityBit(2); }
  static bool IsKorbTemperatureOnOff() { return CapabilityBit(3); }
  static bool IsKorbStatus() { return CapabilityBit(4); }
  static bool IsKorbPowerOnActive() { return CapabilityBit(6); }
  static bool IsKorbTimeAdjustable() { return CapabilityBit(7); }
  static bool GetTDNR(std::string& text);
  static bool GetSWSerialNum(std::string& text);
  static bool IsInitialAdjustActive();
  static uint32_t GetUSBStackFactorySetting();
  static bool GetServiceCounterData() { return true; }
  // Parameters 386, 957 and 387; (0, 0) when unreadable.
  static bool GetKeyBeepData(ADP_MaskValue_ST& data);
  static bool GetWorkFlowBeepData(ADP_MaskValue_ST& data);
  static bool GetStabilityBeepData(ADP_MaskValue_ST& data);
  static bool IsKeyBeepValueSelectable(uint16_t level);
  static bool IsWorkFlowBeepValueSelectable(uint16_t level);
  static bool IsStabilityBeepValueSelectable(uint16_t level);
  // Parameters 11001 / 11002: day, month, 16-bit year.
  static bool GetLastServiceDate(Utilities::SYS_Date_ST& date);
  static bool GetNextServiceDueDate(Utilities::SYS_Date_ST& date);
  // Parameter 12100, or 12101 when 12100 cannot be read.
  static bool GetToleranceRevisionNumber(std::string& text);
  static uint16_t GetWeightRecordingTimeoutData();
  // The service interval: no weighing parameter or system data carries it, so it is
  // never available (0 and false). Parameter 348 is the weighing-mode mask.
  static bool GetServiceInterval(uint16_t& value);
  // The module's operating-time counter (its parameter 11018) as the last-service
  // snapshot (system data 40122) took it when the last service was recorded; 0 and
  // false when no snapshot is stored. GetTotalOperatingHours minus this is the
  // operating time since the last service.
  static bool GetOperatingHoursSinceLastService(uint32_t& value);
  // The module's operating-time counter now; false when the module did not answer.
  static bool GetTotalOperatingHours(uint32_t& value);
  // Sends the clock to the module's own clock.
  static void setActualClockToRTC(const Utilities::SYS_Clock_ST& clock);
  // Parameter 371's environment mask and the module's environment setting (41002).
  static bool GetEnvironmentData(ADP_MaskValue_ST& data);
  static bool IsEnvironmentEnabled(uint16_t environment);
  // Weighing parameter 361 when valid, else empty.
  static bool GetCellID(std::string& text);
  // Weighing parameter 240 when valid, else empty.
  static bool GetCellType(std::string& text);
  static bool IsMenuUnit1Selectable();
  static bool IsMenuUnit2Selectable();
  static bool IsUnit1Selectable() { return true; }
  static bool IsUnit2Selectable() { return true; }
  static bool IsUnit1SelectableFromXP() { return true; }
  static bool IsUnit2SelectableFromXP() { return true; }

 private:
  static bool CapabilityBit(unsigned bit);
};

}  // namespace BalanceBusiness
