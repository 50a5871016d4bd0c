#pragma once
// Whether the balance is due for service, as the PC software reads it. 16 bits on the
// wire.

#include <cstdint>

namespace PlatformCore {

enum ServiceStatus : std::uint16_t {
  ServiceStatus_NoDueDate = 0,  // no due date of the next service is stored
  ServiceStatus_Due = 1,        // today is on or after the due date
  ServiceStatus_NotDue = 2,
};

}  // namespace PlatformCore
