#pragma once
// The sandbox root as a balance leaves the factory, written before the program's first
// start; the run command, the touch journeys and the whole-program tests all seed with it,
// so what a newcomer sees and what the tests try cannot drift apart. BELSORA_ROOT must name
// the sandbox; the program must not run meanwhile.
//
// A factory-fresh balance holds: the type-data-set name of this firmware; the board's
// identification (balance type, serial number, every application selectable, every date
// and time format); the service dates of a balance just serviced at the factory; its
// factory adjustment, passed, in the adjustment history; the end-user agreement accepted;
// Ethernet on, by DHCP (the board's adapter is there; or off, as the balance's own
// factory state has it); the KVEL service on the network interface; the licence texts
// where the program looks for them.

#include <cstdint>
#include <string>

namespace DevTools {

enum class SeedResult { Seeded, AlreadySeeded, Failed };

struct SeedOptions {
  // The KVEL port on the network interface; 0: the host settings stay as they are, so
  // tests running side by side share no port.
  uint16_t kvelPort{0};
  // false leaves the agreement for the user to accept.
  bool agreementAccepted{true};
  // false leaves Ethernet off, as a new balance has it; the run command's balance has
  // it on, since its host port is a network port.
  bool ethernetOn{true};
  // The compressed licence texts to place below the root; empty: the build's own.
  std::string licenceArchive;
};

// The factory identification, for tests that compare with it. The type begins with the
// product series designation, as a settings file's type must for an import, and holds no
// blank: the default host name of the network is made from it.
inline constexpr const char* kFactoryBalanceType = "Zelvo220-1";
inline constexpr const char* kFactorySerialNumber = "0123456789";
// Bit n for application type n: basic weighing 0, piece counting 1, formulation 3,
// dynamic weighing 4, density 7, differential weighing 9, check weighing 11, totaling 19
// and back weighing 26.
inline constexpr uint32_t kFactoryApplicationMask =
    (1u << 0) | (1u << 1) | (1u << 3) | (1u << 4) | (1u << 7) | (1u << 9) | (1u << 11) | (1u << 19) | (1u << 26);

// Seeds unless the type-data-set name is already there; failed says what failed.
SeedResult SeedSandbox(const SeedOptions& options, std::string* failed = nullptr);
SeedResult SeedSandbox(uint16_t kvelPort, std::string* failed = nullptr, bool agreementAccepted = true);

}  // namespace DevTools
