#include "screens/settingscreens/maintenance/SCR_RestoreFolderList.h"

#include <algorithm>
#include <string_view>

#include "screens/settingscreens/SCR_FileNameSort.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_RestoreFolderList.cpp";
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
}  // namespace

void SCR_KeepListableNames(std::vector<std::string>& names, const char* function) {
  const auto refused = std::remove_if(names.begin(), names.end(),
                                      [](const std::string& name) { return !Utilities::is_plain_name(name); });
  const auto left = static_cast<int>(names.end() - refused);
  if (left > 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, %d refused names left out", function, left);
  names.erase(refused, names.end());
}

void SCR_RestoreFolderList(std::vector<std::string>& names, size_t limit) {
  SCR_KeepListableNames(names, "SCR_RestoreFolderList");
  SortFileNames(names);
  if (names.size() <= limit) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%d folders beyond the first %d left out",
                    static_cast<int>(names.size() - limit), static_cast<int>(limit));
  names.resize(limit);
}

void SCR_ImportFileList(std::vector<std::string>& names, size_t limit) {
  SCR_KeepListableNames(names, "SCR_ImportFileList");
  constexpr std::string_view kExtension = ".vke";
  const auto other = std::remove_if(names.begin(), names.end(), [&](const std::string& name) {
    return name.size() <= kExtension.size() ||
           std::string_view(name).substr(name.size() - kExtension.size()) != kExtension;
  });
  names.erase(other, names.end());
  SortFileNames(names);
  if (names.size() <= limit) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%d files beyond the first %d left out",
                    static_cast<int>(names.size() - limit), static_cast<int>(limit));
  names.resize(limit);
}

}  // namespace HMI
