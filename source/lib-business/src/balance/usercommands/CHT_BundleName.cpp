/*
 * Cuts update bundle names into identifier and version, and picks the first name in a list that
 * carries a given identifier. Both version readers convert their groups with Number, which takes
 * an empty group as 0; CHT_ParseVersion refuses empty groups before calling it, while
 * CHT_ProductionBundleVersion lets them through. No call depends on an earlier one.
 */
#include "balance/usercommands/CHT_BundleName.h"

#include <charconv>
#include <regex>

namespace BalanceBusiness {

CHT_BundleName_ST CHT_ParseBundleName(std::string_view name) {
  CHT_BundleName_ST parsed;
  parsed.hasSeriesWord = name.find(kCHT_SeriesWord) != std::string_view::npos;
  parsed.qualifies = parsed.hasSeriesWord && name.substr(0, 2) == "SN";
  parsed.identifier = std::string(name.substr(0, name.find('_')));
  const size_t v = name.find('V');
  const size_t dot = name.rfind('.');
  // In "SN7_Zelvo_V1.2.3.raucb" the V is at 10 and the last dot at 16, so the 5 characters from 11
  // on give "1.2.3".
  if (v != std::string_view::npos && dot != std::string_view::npos && v < dot) {
    parsed.version = std::string(name.substr(v + 1, dot - v - 1));
  }
  return parsed;
}

namespace {

// Digits only; empty is 0. False on anything else or an overflow.
bool Number(std::string_view digits, unsigned long& value) {
  value = 0;
  if (digits.empty()) return true;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first non-digit without an error, so "12a" is refused only by the
  // check of the end.
  return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

std::optional<CHT_Version_T> CHT_ParseVersion(std::string_view text) {
  CHT_Version_T version{};
  for (size_t group = 0; group < version.size(); ++group) {
    const bool last = group + 1 == version.size();
    const size_t end = last ? text.size() : text.find('.');
    if (end == std::string_view::npos || end == 0 || !Number(text.substr(0, end), version[group])) return std::nullopt;
    if (last) break;
    text.remove_prefix(end + 1);
  }
  return version;
}

std::optional<CHT_Version_T> CHT_ProductionBundleVersion(std::string_view name) {
  static const std::regex kPattern(R"(^SN\d{8}[A-Z]{0,2}_Zelvo_V(\d*)[.](\d*)[.](\d*).raucb)", std::regex::ECMAScript);
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(name.begin(), name.end(), match, kPattern)) return std::nullopt;
  CHT_Version_T version{};
  for (size_t group = 0; group < version.size(); ++group) {
    const auto& part = match[group + 1];
    const auto at = static_cast<size_t>(part.first - name.begin());
    if (!Number(name.substr(at, static_cast<size_t>(part.length())), version[group])) return std::nullopt;
  }
  return version;
}

CHT_BundleChoice_ST CHT_ChooseBundle(const std::vector<std::string>& names, std::string_view identifier) {
  for (size_t i = 0; i < names.size(); ++i) {
    const CHT_BundleName_ST parsed = CHT_ParseBundleName(names[i]);
    if (!parsed.hasSeriesWord) {
      // kLastSkipped needs the last name to lack the series word; an empty list, or a last name
      // with another identifier, ends in kNoMatch.
      if (i + 1 == names.size()) return {CHT_BundleMatch_E::kLastSkipped, i};
      continue;
    }
    if (parsed.identifier == identifier) return {CHT_BundleMatch_E::kFound, i};
  }
  return {CHT_BundleMatch_E::kNoMatch, 0};
}

}  // namespace BalanceBusiness
