#pragma once
// Text helpers shared by the settings import, the PC-software documents and the host
// commands. Stateless.

#include <string>
#include <vector>

namespace BalanceBusiness {

class EXP_ImportExportCommonHandlers_C {
 public:
  // The non-empty pieces of text between separators, in order: leading, trailing and
  // repeated separators give no empty pieces, an empty text no piece at all.
  static std::vector<std::string> splitstr(const std::string& text, char separator);
};

}  // namespace BalanceBusiness
