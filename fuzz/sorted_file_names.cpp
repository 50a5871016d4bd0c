// The file names of a stick in the order the setting screens list them: whatever the
// names (any bytes, invalid UTF-8, long digit runs, embedded zero bytes), the sort
// stays in bounds and gives back the same names, each as often as it came.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "screens/settingscreens/SCR_FileNameSort.h"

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
  std::vector<std::string> sorted = names;
  HMI::SortFileNames(sorted);
  if (sorted.size() != names.size()) std::abort();
  std::sort(names.begin(), names.end());
  std::vector<std::string> again = sorted;
  std::sort(again.begin(), again.end());
  if (again != names) std::abort();
  return 0;
}
