#pragma once
// The utilities build's comparison, from a source file built the host program's way.

namespace HostHelpers {
bool compareEqual(double a, double b);
}  // namespace HostHelpers
