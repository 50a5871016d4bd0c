#include "screens/settingscreens/maintenance/SCR_SoftwareUpdateVersions.h"

#include <algorithm>
#include <charconv>

#include "balance/usercommands/CHT_BuildConstants.h"

namespace HMI {

namespace {

using BalanceBusiness::CHT_Version_T;

constexpr size_t kSerialPrefix = 10;  // "SN" and the eight digits

unsigned long Group(std::string_view digits) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

bool Digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string_view SCR_BuildVersion() { return BalanceBusiness::kCHT_ApplicationVersion; }

std::optional<CHT_Version_T> SCR_ParseVersionText(std::string_view text) {
  const size_t first = text.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = text.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view parts[3] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                     text.substr(second + 1)};
  CHT_Version_T version{};
  for (size_t i = 0; i < 3; ++i) {
    if (!Digits(parts[i])) return std::nullopt;
    version[i] = Group(parts[i]);
  }
  return version;
}

bool SCR_IsSameVersionBundle(std::string_view name, std::string_view build) {
  // By the three numbers: a text search would take V11.2.1 for 1.2.1.
  const auto bundle = BalanceBusiness::CHT_ProductionBundleVersion(name);
  const auto program = SCR_ParseVersionText(build);
  return bundle && program && *bundle == *program;
}

bool SCR_IsUpgradeBundle(std::string_view name, std::string_view build) {
  const auto bundle = BalanceBusiness::CHT_ProductionBundleVersion(name);
  const auto program = SCR_ParseVersionText(build);
  return bundle && program && *program < *bundle;
}

std::vector<std::string> SCR_ListBundles(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (const auto& name : names) {
    if (BalanceBusiness::CHT_ProductionBundleVersion(name)) kept.push_back(name);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
    const std::string_view pa = std::string_view(a).substr(0, kSerialPrefix);
    const std::string_view pb = std::string_view(b).substr(0, kSerialPrefix);
    if (pa != pb) return pa > pb;
    return *BalanceBusiness::CHT_ProductionBundleVersion(a) > *BalanceBusiness::CHT_ProductionBundleVersion(b);
  });
  return kept;
}

SCR_VersionDirection_E SCR_CompareVersions(std::string_view installed, std::string_view offered) {
  const auto from = SCR_ParseVersionText(installed);
  const auto to = SCR_ParseVersionText(offered);
  if (!from || !to || *from == *to) return SCR_VersionDirection_E::kNone;
  return *from < *to ? SCR_VersionDirection_E::kUp : SCR_VersionDirection_E::kDown;
}

}  // namespace HMI
