#include "balance/usercommands/CHT_BundleName.h"

namespace BalanceBusiness {

CHT_BundleName_ST CHT_ParseBundleName(std::string_view name) {
  CHT_BundleName_ST parsed;
  parsed.hasSeriesWord = name.find(kCHT_SeriesWord) != std::string_view::npos;
  parsed.qualifies = parsed.hasSeriesWord && name.substr(0, 2) == "SN";
  parsed.identifier = std::string(name.substr(0, name.find('_')));
  const size_t v = name.find('V');
  const size_t dot = name.rfind('.');
  if (v != std::string_view::npos && dot != std::string_view::npos && v < dot) {
    parsed.version = std::string(name.substr(v + 1, dot - v - 1));
  }
  return parsed;
}

CHT_BundleChoice_ST CHT_ChooseBundle(const std::vector<std::string>& names, std::string_view identifier) {
  for (size_t i = 0; i < names.size(); ++i) {
    const CHT_BundleName_ST parsed = CHT_ParseBundleName(names[i]);
    if (!parsed.hasSeriesWord) {
      if (i + 1 == names.size()) return {CHT_BundleMatch_E::kLastSkipped, i};
      continue;
    }
    if (parsed.identifier == identifier) return {CHT_BundleMatch_E::kFound, i};
  }
  return {CHT_BundleMatch_E::kNoMatch, 0};
}

}  // namespace BalanceBusiness
