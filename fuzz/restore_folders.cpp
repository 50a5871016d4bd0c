// The backup folder names of a stick or a share as the restore list takes them: whatever
// the names (any bytes, "..", slashes, control characters, thousands of lines), the list
// keeps only plain names that came in, at most 256 of them, in the file order.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "screens/settingscreens/SCR_FileNameSort.h"
#include "screens/settingscreens/maintenance/SCR_RestoreFolderList.h"
#include "system/SYS_Path.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

// One name per line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> names;
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      names.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  names.push_back(current);
  constexpr size_t kLimit = 256;
  std::vector<std::string> listed = names;
  HMI::SCR_RestoreFolderList(listed, kLimit);
  if (listed.size() > kLimit) std::abort();
  std::vector<std::string> plain;
  for (const std::string& name : names) {
    if (Utilities::is_plain_name(name)) plain.push_back(name);
  }
  HMI::SortFileNames(plain);
  if (plain.size() > kLimit) plain.resize(kLimit);
  if (listed != plain) std::abort();
  for (const std::string& name : listed) {
    if (!Utilities::is_plain_name(name)) std::abort();
  }
  return 0;
}
