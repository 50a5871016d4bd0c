#pragma once
// The library carries its own copy of the logging code, which writes to the console
// but cannot reach the host program's log file. The host installs its own line
// writer here once at start-up; from then on every finished line of the library goes
// to it, with toFile telling whether the line belongs in the log file as well.

#include <cstddef>

#include "RLB_Export.h"

extern "C" {

typedef void (*RLB_LogSink_t)(int level, const char* line, size_t length, bool toFile);

// nullptr returns the library to the console alone. The writer may be called from
// any thread that uses the library, at the same time.
RELIABILITY_EXPORT void RLB_InstallLogSink(RLB_LogSink_t sink);

}  // extern "C"
