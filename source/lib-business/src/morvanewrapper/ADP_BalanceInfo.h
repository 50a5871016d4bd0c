#pragma once
// The balance's identity, versions and module information, read from the system
// parameters and the balance manager. Class-wide operations only; no state.

#include <cstdint>
#include <string>
#include <vector>

#include "morvanewrapper/ADP_Records.h"

namespace BalanceBusiness {

class ADP_BalanceInfo_I {
 public:
  static constexpr size_t kBalanceIdLength = 24;

  // System parameter 40001, else the default id; true when the result is not empty.
  static bool GetBalanceId(std::string& text);
  static bool SetBalanceId(const std::string& text);
  // The balance type up to its first "/", then "-" and the serial number; at most 24.
  static bool GetDefaultBalancetId(std::string& text);
  static bool GetBalanceType(std::string& text);
  static bool GetSerialNumber(std::string& text);
  static bool GetBrandDesignation(std::string& text);
  static bool GetSwVersion(std::string& text);
  static bool GetSwIndexNum(std::string& text);
  static uint32_t GetHWNumber();
  static void CompatibleSoftwareVersion(std::vector<std::string>& list);
  // System parameter 50491; an unreadable one is written and given as "1.1".
  static bool GetDbVersion(std::string& text);
  static std::string GetI4ResponseInfo();
  // Parameter 375; parameter 11080.
  static bool GetIdForPositionAndFeet(int16_t& value);
  static bool GetLevelingBoardInstallAngle(int16_t& value);
  // Weighing parameter 50499 unless forced or not valid; else the balance manager's
  // answer, stored as 50499. false when empty.
  static bool GetLoadCellSWVersion(std::string& text, bool force);
  // The same with 50500, shown as "%u.%u.%u".
  static bool GetLevelingSWVersion(std::string& text, bool force);
  static bool IsCoolingConnected();
  // false when parameter 339's first field (decimal places) is below 5.
  static bool HasCoolingModule();
  // The decimal places of the stored definition record (system data 339).
  static bool GetDefinitionPlaces(int32_t& places);
  // Unless forced, the text kept as system parameter 40065; otherwise (or when none
  // is kept) the balance manager's answer, cut to length characters and kept.
  static bool GetLevelingProductionInfo(std::string& text, size_t length, bool force);
  // The same with 40066 and the cooling module; false without a cooling module.
  static bool GetCoolingProcudtionInformation(std::string& text, size_t length, bool force);
  // The three external calibration loads (weighing parameter 324) when weighing
  // parameter 212 is valid.
  static bool GetCalLoads(XP0324& loads);
  static bool GetSignalProcessingInputValues(uint16_t id, std::vector<double>& values);
  static bool GetWeighingModuleCommandValue(uint16_t id, uint16_t& value);
};

}  // namespace BalanceBusiness
