// The software update pages' rules on names from a USB stick: which are listed and in
// what order, the same-version and upgrade tests, and the direction between version
// texts, on arbitrary name lists.
//
// Input: lines separated by LF; the first is the installed version text, the others the
// stick's names in list order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "QuietLog.h"
#include "screens/settingscreens/maintenance/SCR_SoftwareUpdateVersions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= input.size()) {
    const size_t end = std::min(input.find('\n', start), input.size());
    lines.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  const std::string installed = lines.front();
  const std::vector<std::string> names(lines.begin() + 1, lines.end());

  const std::vector<std::string> listed = HMI::SCR_ListBundles(names);
  if (listed.size() > names.size()) std::abort();
  for (size_t i = 0; i < listed.size(); ++i) {
    const std::string& name = listed[i];
    if (std::find(names.begin(), names.end(), name) == names.end()) std::abort();
    if (!BalanceBusiness::CHT_ProductionBundleVersion(name)) std::abort();
    // Never both the build version and newer than it.
    if (HMI::SCR_IsSameVersionBundle(name, installed) && HMI::SCR_IsUpgradeBundle(name, installed)) std::abort();
    if (i > 0 && listed[i - 1].substr(0, 10) < name.substr(0, 10)) std::abort();  // highest serial first
  }
  for (const auto& name : names) {
    const auto up = HMI::SCR_CompareVersions(installed, name);
    const auto down = HMI::SCR_CompareVersions(name, installed);
    const bool mirrored = (up == HMI::SCR_VersionDirection_E::kNone && down == HMI::SCR_VersionDirection_E::kNone) ||
                          (up == HMI::SCR_VersionDirection_E::kUp && down == HMI::SCR_VersionDirection_E::kDown) ||
                          (up == HMI::SCR_VersionDirection_E::kDown && down == HMI::SCR_VersionDirection_E::kUp);
    if (!mirrored) std::abort();
  }
  return 0;
}
