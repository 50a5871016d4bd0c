// The settings file names of a stick or a share as the import list takes them: whatever
// the names (any bytes, "..", slashes, control characters, other endings), the list
// keeps only plain names ending in exactly ".vke" after a base name, at most 256 of
// them, in the file order.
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
  HMI::SCR_ImportFileList(listed, kLimit);
  std::vector<std::string> expected;
  for (const std::string& name : names) {
    if (Utilities::is_plain_name(name) && name.size() > 4 && name.compare(name.size() - 4, 4, ".vke") == 0)
      expected.push_back(name);
  }
  HMI::SortFileNames(expected);
  if (expected.size() > kLimit) expected.resize(kLimit);
  if (listed != expected) std::abort();
  return 0;
}
