#pragma once
// Where a group record (112 bytes: name, rights, valid byte) keeps each right: the one
// mapping that the user management model checks and the group pages edit.

#include <cstddef>
#include <cstdint>

namespace HMI::GroupRights {

constexpr size_t kRunApplications = 89;
constexpr size_t kRunAdjustments = 90;
constexpr size_t kRunTests = 91;
constexpr size_t kQuickSettings = 92;
constexpr size_t kConfigureApplications = 93;
constexpr size_t kQualityManagement = 94;  // also the right to block the balance
constexpr size_t kGeneralSettings = 95;
constexpr size_t kUserManagement = 96;
constexpr size_t kShowActivityLog = 97;
constexpr size_t kCancelResults = 98;
constexpr size_t kFirstApplication = 99;
constexpr size_t kLastApplication = 110;
// Never a right: a group with a zero here is no group.
constexpr size_t kValid = 111;

// The run flag of an application type, 0 for types without one (interval weighing among
// them: its byte would be the valid byte).
constexpr size_t ApplicationByte(uint32_t type) {
  switch (type) {
    case 26:
      return 99;  // back weighing
    case 11:
      return 100;  // check weighing
    case 4:
      return 101;  // dynamic weighing
    case 12:
    case 13:
      return 102;  // free factor multiplication and division
    case 3:
      return 103;  // formulation
    case 2:
      return 104;  // percent weighing
    case 19:
      return 105;  // totaling
    case 1:
      return 106;  // piece counting
    case 10:
      return 107;  // pipette
    case 0:
      return 108;  // basic weighing
    case 9:
      return 109;  // differential weighing
    case 7:
      return 110;  // density
    default:
      return 0;
  }
}

}  // namespace HMI::GroupRights
