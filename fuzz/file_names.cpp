// Names a maintenance screen typed or a backup folder listed: the name check, the join
// below a folder and the restore's choice of files, on arbitrary bytes.
//
// Input: lines separated by LF; the first is the folder, the others the names in
// listing order (NUL and every other byte may occur in them). Checked besides the
// sanitizers: a joined path is the folder, one "/" and the name, and lies directly
// below the folder however the folder is written; a restore takes only plain names,
// at most two, each a settings file or a history copy by its last dot.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "QuietLog.h"
#include "balanceinterface/IMP_RestorePlan.h"
#include "system/SYS_Path.h"

namespace {
namespace fs = std::filesystem;
using BalanceInterface::IMP_RestorePlan_E;
using BalanceInterface::IMP_RestoreStep_ST;

// The joined path, taken apart without the code under test: directly below the folder.
void CheckBelow(const std::string& folder, const std::string& name, const std::string& joined) {
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::string prefix = base == "/" ? base : base + "/";
  if (joined.compare(0, prefix.size(), prefix) != 0 || joined.substr(prefix.size()) != name) std::abort();
  if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) std::abort();
  const fs::path normal = fs::path(joined).lexically_normal();
  const fs::path parent = fs::path(base).lexically_normal();
  const fs::path relative = normal.lexically_relative(parent);
  if (relative.empty() || std::distance(relative.begin(), relative.end()) != 1) std::abort();
  if (*relative.begin() == "." || *relative.begin() == "..") std::abort();
}
}  // namespace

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
  const std::string folder = lines.front();
  const std::vector<std::string> names(lines.begin() + 1, lines.end());

  for (const std::string& name : names) {
    const bool plain = Utilities::is_plain_name(name);
    std::string joined = "unchanged";
    const bool took = Utilities::join_name(folder, name, joined);
    if (took != (plain && !folder.empty())) std::abort();
    if (!took && joined != "unchanged") std::abort();
    if (took) CheckBelow(folder, name, joined);
  }

  std::vector<IMP_RestoreStep_ST> steps{{IMP_RestoreStep_ST::kHistoryCopy, "left over"}};
  const IMP_RestorePlan_E plan = BalanceInterface::IMP_PlanRestore(names, steps);
  if (plan != IMP_RestorePlan_E::kPlanned) {
    if (!steps.empty()) std::abort();
    return 0;
  }
  if (names.empty() || names.size() > 2 || steps.empty() || steps.size() > names.size()) std::abort();
  for (const IMP_RestoreStep_ST& step : steps) {
    if (std::find(names.begin(), names.end(), step.name) == names.end()) std::abort();
    if (!Utilities::is_plain_name(step.name)) std::abort();
    const size_t dot = step.name.rfind('.');
    if (dot == std::string::npos) std::abort();
    const std::string extension = step.name.substr(dot + 1);
    if (extension != (step.kind == IMP_RestoreStep_ST::kSettingsFile ? "vke" : "db")) std::abort();
    std::string joined;
    if (!folder.empty()) {
      if (!Utilities::join_name(folder, step.name, joined)) std::abort();
      CheckBelow(folder, step.name, joined);
    }
  }
  for (const std::string& name : names) {  // nothing refused is ever planned
    if (!Utilities::is_plain_name(name) || Utilities::getExtName(name).empty()) std::abort();
  }
  return 0;
}
