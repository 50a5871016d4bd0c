#pragma once
// Every entry point calls this once from LLVMFuzzerInitialize: refused inputs are
// logged, and a console line per input slows a run down many times over.
#include <cstddef>

#if __has_include("system/SYS_Debug.h")
#include "system/SYS_Debug.h"
#define BELSORA_FUZZ_HAS_UTILITIES_LOG 1
#endif
#if __has_include("RLB_LogSink.h")
#include "RLB_LogSink.h"
#define BELSORA_FUZZ_HAS_RELIABILITY_LOG 1
#endif

namespace FuzzSupport {

inline void quietLog() {
#ifdef BELSORA_FUZZ_HAS_UTILITIES_LOG
  Utilities::SYS_DEBUG_SetSilent(true);
#endif
#ifdef BELSORA_FUZZ_HAS_RELIABILITY_LOG
  // The reliability library logs through its own copy, which only a writer reaches.
  RLB_InstallLogSink([](int, const char*, size_t, bool) {});
#endif
}

}  // namespace FuzzSupport
