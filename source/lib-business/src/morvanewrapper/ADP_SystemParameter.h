#pragma once
// System parameters, approval, readability and capabilities of the balance.
// Class-wide operations only; no state. A failed read gives the stated fall-back.

#include <cstdint>

#include "morvanewrapper/ADP_Records.h"

namespace BalanceBusiness {

class ADP_SystemParameter_I {
 public:
  // The legal-for-trade mode is one of 1, 2, 5, 8, 11, 14, 17.
  static bool IsApproved();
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
};

}  // namespace BalanceBusiness
