#include "RLB_LogSink.h"

#include "system/SYS_Debug.h"

extern "C" void RLB_InstallLogSink(RLB_LogSink_t sink) { Utilities::detail::setLineSink(sink); }
