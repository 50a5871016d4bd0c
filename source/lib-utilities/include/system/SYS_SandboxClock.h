#pragma once
// The clock of a sandbox root: the machine's clock plus the offset kept below the root in
// run/clock/offset-us (microseconds, decimal). The program reads it through its real-time
// clock; the sandbox's time service writes it when the clock is set, and tests and tools
// write it to start the clock at a moment of their choosing.

#include <ctime>
#include <string>

namespace Utilities {

inline constexpr const char* kSandboxClockOffsetFile = "/run/clock/offset-us";

// "YYYY-MM-DDTHH:MM:SS" as local time (the process's time zone), or with the UTC offset
// that local time has then ("2027-10-31T02:30:00+02:00", the first of the two 02:30 an
// autumn change shows in Europe/Berlin). False, with the reason in error, for anything
// else: a time local time skips (a spring change), a time it shows twice given without
// its offset, an offset the zone does not have at that time.
bool ParseLocalClock(const std::string& text, std::time_t& out, std::string* error = nullptr);

// Makes the sandbox clock read `target` now; it runs on from there. False without a
// sandbox root, or when the file cannot be written.
bool SetSandboxClockTo(std::time_t target);

// BELSORA_TEST_CLOCK (a local time as ParseLocalClock reads it) applied to the current
// sandbox root, so that a whole test run can be started at one moment. True when it is unset; false with a
// message in error when it is set but not valid or not written.
bool ApplyTestClock(std::string* error = nullptr);

}  // namespace Utilities
