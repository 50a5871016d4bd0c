#include "balance/importexport/EXP_ImportExportCommonHandlers.h"

namespace BalanceBusiness {

std::vector<std::string> EXP_ImportExportCommonHandlers_C::splitstr(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find(separator, start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (stop > start) pieces.emplace_back(text, start, stop - start);
    start = stop + 1;
  }
  return pieces;
}

}  // namespace BalanceBusiness
