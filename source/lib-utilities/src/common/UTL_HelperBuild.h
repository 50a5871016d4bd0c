#pragma once
// The helper families are compiled twice from these same sources: once for the
// utilities library (names with the UTL_ prefix) and once for the reliability
// library, which exports them without the prefix, compares with a finer tolerance
// and formats doubles without logging. BELSORA_RELIABILITY_BUILD selects the second.

#ifdef BELSORA_RELIABILITY_BUILD
#define UTL_NAME(name) name
// Internal C++ symbols get a namespace per build, so the two copies never meet.
#define UTL_DETAIL_NS reliability_helpers_detail
#define UTL_COMPARE_TOLERANCE 1e-9
#define UTL_FORMAT_QUIET 1
// The library is compiled with hidden visibility; the helper families are part of its
// interface, so their declarations are made visible between these two marks.
#define UTL_EXPORTS_BEGIN _Pragma("GCC visibility push(default)")
#define UTL_EXPORTS_END _Pragma("GCC visibility pop")
#else
#define UTL_NAME(name) UTL_##name
#define UTL_DETAIL_NS utilities_helpers_detail
#define UTL_COMPARE_TOLERANCE 1e-8
#define UTL_FORMAT_QUIET 0
#define UTL_EXPORTS_BEGIN
#define UTL_EXPORTS_END
#endif
