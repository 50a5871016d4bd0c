#pragma once
// Update bundle file names as a stick holds them ("SN7_Zelvo_V1.2.3.raucb"): whether a
// name is one of this product's bundles, its identifier and its version, and the
// choice of the bundle for a serial number. The names come from outside: they are
// only compared and cut here, never handed to a command line.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BalanceBusiness {

inline constexpr std::string_view kCHT_SeriesWord = "Zelvo";

struct CHT_BundleName_ST {
  bool hasSeriesWord{false};  // contains "Zelvo"
  bool qualifies{false};      // contains "Zelvo" and begins with "SN"
  std::string identifier;     // before the first "_", the whole name without one
  std::string version;        // after the first "V" up to the last "."; empty without
};

[[nodiscard]] CHT_BundleName_ST CHT_ParseBundleName(std::string_view name);

// The walk of the update commands over a name list for one identifier: names without
// the series word are skipped, the first name whose identifier equals is chosen.
enum class CHT_BundleMatch_E { kFound, kNoMatch, kLastSkipped };
struct CHT_BundleChoice_ST {
  CHT_BundleMatch_E result{CHT_BundleMatch_E::kNoMatch};
  size_t index{0};  // of the chosen name
};
// The three numbers of a version text "1.2.1"; empty unless it is three groups of
// digits joined by dots.
using CHT_Version_T = std::array<unsigned long, 3>;
[[nodiscard]] std::optional<CHT_Version_T> CHT_ParseVersion(std::string_view text);
// The version of a production update bundle, whose whole name must match
// "^SN\d{8}[A-Z]{0,2}_Zelvo_V(\d*)[.](\d*)[.](\d*).raucb" (an empty group is 0);
// empty for any other name.
[[nodiscard]] std::optional<CHT_Version_T> CHT_ProductionBundleVersion(std::string_view name);

[[nodiscard]] CHT_BundleChoice_ST CHT_ChooseBundle(const std::vector<std::string>& names, std::string_view identifier);

}  // namespace BalanceBusiness
