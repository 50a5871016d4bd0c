#pragma once
// The sandbox root as a balance leaves the factory, written before the program's first
// start: the type-data-set name of this firmware, the end-user agreement accepted and
// the KVEL service on the network interface at the given port (0: the host settings
// stay as they are, so tests running side by side share no port). BELSORA_ROOT must name
// the sandbox; the program must not run meanwhile.

#include <cstdint>
#include <string>

namespace DevTools {

enum class SeedResult { Seeded, AlreadySeeded, Failed };

// Seeds unless the type-data-set name is already there; failed says what failed. With
// agreementAccepted false the agreement is left for the user to accept.
SeedResult SeedSandbox(uint16_t kvelPort, std::string* failed = nullptr, bool agreementAccepted = true);

}  // namespace DevTools
