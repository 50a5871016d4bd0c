#pragma once
// The settings area a setting screen edits; it chooses the snapshot class. The areas
// get their names with the snapshot framework.

#include <cstdint>

namespace HMI {

enum SettingsType_E : int32_t {
  SettingsType_E_None = 0,
};

}  // namespace HMI
