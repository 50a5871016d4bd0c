// Built the host program's way (UTL_ names, tolerance 1e-8), next to the library's
// build in the same process.
#include "HostComparison.h"
#include "common/UTL_Math.h"

namespace HostHelpers {
bool compareEqual(double a, double b) { return UTL_CompEQ(a, b); }
}  // namespace HostHelpers
