#pragma once
// The version rules of the software update pages: which bundle names on the stick are
// listed and in what order, whether a bundle is this program's version or an upgrade,
// and which way a component's version moves. Bundle names come from the stick: they are
// only matched and compared here (the host commands' bundle-name rule), never used as
// a path or a command line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/usercommands/CHT_BundleName.h"

namespace HMI {

// The running program's version, as GetSwVersion reports it.
[[nodiscard]] std::string_view SCR_BuildVersion();

// The three numbers of a version text "1.2.1": three groups of digits joined by dots,
// an empty or out-of-range group counting 0; empty for any other text.
[[nodiscard]] std::optional<BalanceBusiness::CHT_Version_T> SCR_ParseVersionText(std::string_view text);

// The bundle carries the build version (all three numbers equal).
[[nodiscard]] bool SCR_IsSameVersionBundle(std::string_view name, std::string_view build);
// The bundle's version is greater than the build version; a same or older one is not.
[[nodiscard]] bool SCR_IsUpgradeBundle(std::string_view name, std::string_view build);

// The names that are this product's bundles, highest serial field first, then highest
// version first.
[[nodiscard]] std::vector<std::string> SCR_ListBundles(const std::vector<std::string>& names);

enum class SCR_VersionDirection_E { kNone, kUp, kDown };
// Which way installing the offered version moves the installed one; kNone when they
// are equal or either text is not a version.
[[nodiscard]] SCR_VersionDirection_E SCR_CompareVersions(std::string_view installed, std::string_view offered);

}  // namespace HMI
