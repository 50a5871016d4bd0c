#pragma once
// The clock of a sandbox root: the machine's clock plus the offset kept below the root in
// run/clock/offset-us (microseconds, decimal). The program reads it through its real-time
// clock; the sandbox's time service writes it when the clock is set, and tests and tools
// write it to start the clock at a moment of their choosing.

#include <ctime>
#include <string>

namespace Utilities {

inline constexpr const char* kSandboxClockOffsetFile = "/run/clock/offset-us";
// A moment the clock is to start at, kept until the clock is first read (local time as
// ParseLocalClock reads it, in the time zone of the process that reads it first).
inline constexpr const char* kSandboxClockStartFile = "/run/clock/start-at";

// "YYYY-MM-DDTHH:MM:SS" as local time (the process's time zone), or with the UTC offset
// that local time has then ("2027-10-31T02:30:00+02:00", the first of the two 02:30 an
// autumn change shows in Europe/Berlin). False, with the reason in error, for anything
// else: a time local time skips (a spring change), a time it shows twice given without
// its offset, an offset the zone does not have at that time.
bool ParseLocalClock(const std::string& text, std::time_t& out, std::string* error = nullptr);

// Makes the sandbox clock read `target` now; it runs on from there. False without a
// sandbox root, or when the file cannot be written.
bool SetSandboxClockTo(std::time_t target);

// Makes the sandbox clock read the local time `localTime` at its first reading after this
// (no offset until then); it runs on from there. False without a sandbox root, or when the
// file cannot be written.
bool SetSandboxClockStart(const std::string& localTime);

// Called by a reader of the sandbox clock that finds no offset: a start that waits becomes
// the offset, once for every process of the root (the first reader's). True when it did
// or another process did; false when no start waits or it is no local time here.
bool StartSandboxClock();

// BELSORA_TEST_CLOCK (a local time as ParseLocalClock reads it) applied to the current
// sandbox root: its clock starts there at its first reading, so that a case run at an
// edge crosses it while it runs. True when it is unset; false with a message in error
// when it is set but not valid or not written.
bool ApplyTestClock(std::string* error = nullptr);

}  // namespace Utilities
