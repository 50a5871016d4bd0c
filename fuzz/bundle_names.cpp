// Update bundle names as a USB stick lists them: the parser, the production bundle's
// whole-name match with its version, and the choice of the bundle for an identifier,
// on arbitrary name lists.
//
// Input: lines separated by LF; the first is the identifier asked for, the others the
// names in list order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "QuietLog.h"
#include "balance/usercommands/CHT_BundleName.h"

using namespace BalanceBusiness;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t start = 0;
  // The test includes start == size, so even empty input yields one empty line and front() below
  // is valid. "a\n" yields "a" and an empty name.
  while (start <= input.size()) {
    // Without a further LF, find gives npos; the minimum turns that into the end of the input, and
    // the next start ends the loop.
    const size_t end = std::min(input.find('\n', start), input.size());
    lines.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  const std::string identifier = lines.front();
  const std::vector<std::string> names(lines.begin() + 1, lines.end());

  for (const auto& name : names) {
    const CHT_BundleName_ST parsed = CHT_ParseBundleName(name);
    // rfind with position 0 tests for a prefix without searching the rest of the name.
    if (parsed.qualifies && (name.rfind("SN", 0) != 0 || !parsed.hasSeriesWord)) std::abort();
    if (parsed.hasSeriesWord != (name.find(kCHT_SeriesWord) != std::string::npos)) std::abort();
    if (name.rfind(parsed.identifier, 0) != 0 || parsed.identifier.find('_') != std::string::npos) std::abort();
    // The version must stand in the name between a "V" and a dot: 1.2.3 needs "V1.2.3." there.
    if (!parsed.version.empty() && name.find("V" + parsed.version + ".") == std::string::npos) std::abort();
    if (CHT_ProductionBundleVersion(name) && (name.rfind("SN", 0) != 0 || !parsed.qualifies)) std::abort();
    // The three numbers are printed and parsed again. Comparing numbers rather than texts allows a
    // name to spell them differently.
    if (const auto version = CHT_ParseVersion(name)) {
      const std::string text =
          std::to_string((*version)[0]) + "." + std::to_string((*version)[1]) + "." + std::to_string((*version)[2]);
      if (CHT_ParseVersion(text) != version) std::abort();
    }
  }
  const CHT_BundleChoice_ST choice = CHT_ChooseBundle(names, identifier);
  switch (choice.result) {
    case CHT_BundleMatch_E::kFound: {
      // The index is checked before it is used on the list.
      if (choice.index >= names.size()) std::abort();
      const CHT_BundleName_ST chosen = CHT_ParseBundleName(names[choice.index]);
      if (!chosen.hasSeriesWord || chosen.identifier != identifier) std::abort();
      // Of several names that fit, the first in list order has to win.
      for (size_t i = 0; i < choice.index; ++i) {
        const CHT_BundleName_ST before = CHT_ParseBundleName(names[i]);
        if (before.hasSeriesWord && before.identifier == identifier) std::abort();  // not the first
      }
      break;
    }
    case CHT_BundleMatch_E::kLastSkipped:
      // Adding 1 to the index avoids size() - 1, which would wrap for an empty list; the emptiness
      // test also comes before back().
      if (names.empty() || choice.index + 1 != names.size() || CHT_ParseBundleName(names.back()).hasSeriesWord)
        std::abort();
      break;
    // Searches the whole list again, so an overlooked match is found wherever it stands.
    case CHT_BundleMatch_E::kNoMatch:
      for (const auto& name : names) {
        const CHT_BundleName_ST parsed = CHT_ParseBundleName(name);
        if (parsed.hasSeriesWord && parsed.identifier == identifier) std::abort();
      }
      break;
  }
  return 0;
}
