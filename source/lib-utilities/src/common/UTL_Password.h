#pragma once
// Storage form of user passwords: bcrypt (version 2a, cost 12) through Botan.
// Neither function logs the password or the hash.
//
// Both functions are slow on purpose (a quarter of a second or more on the board
// for cost 12): never call them on a thread that must stay responsive (the GUI
// thread, a timer callback, the RPC worker); hand the work to a worker thread.

#include <cstdint>
#include <string>

extern "C" {
// Writes the 60-character bcrypt text (salt and hash) of password into hash and
// returns 1. Returns 0 and leaves hash unchanged when hashing fails.
[[nodiscard]] int UTL_ConvertToHashedPassword(const char* password, std::string& hash);
// True when password matches the stored bcrypt text; false for a malformed hash.
[[nodiscard]] bool UTL_Check_PasswordWithHash(const std::string& password, const std::string& hash);
}

namespace Utilities {
using ::UTL_Check_PasswordWithHash;
using ::UTL_ConvertToHashedPassword;
}  // namespace Utilities

namespace Utilities::detail {
// UTL_ConvertToHashedPassword with another cost (4 to 18), so that tests stay quick.
[[nodiscard]] int hashPasswordWithCost(const char* password, std::string& hash, uint16_t cost);
}  // namespace Utilities::detail
