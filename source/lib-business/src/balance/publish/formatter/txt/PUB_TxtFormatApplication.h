#pragma once
// The TXT export file: the lines the strip printer would print for a publication,
// appended to the file on the stick or the share.

#include <string>
#include <vector>

namespace BalanceBusiness {

class PUB_TxtFormatApplication_C {
 public:
  // Appends every line and one line feed after it; 1 when the file was opened and all
  // of it reached the file, 0 otherwise (nothing is created when the file cannot be
  // opened; the lines written before a failure stay).
  static int PublishTxtFile(const std::string& path, std::vector<std::string>& lines);
};

}  // namespace BalanceBusiness
