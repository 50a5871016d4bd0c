#include "screens/settingscreens/SCR_FileNameSort.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace HMI {

namespace {

std::string SortKey(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toUtf8().toStdString();
}

// strverscmp reads C strings; a key with an embedded NUL compares by its part before it.
bool SortsAfter(const std::string& a, const std::string& b) { return strverscmp(a.c_str(), b.c_str()) > 0; }

}  // namespace

bool sortFunction(std::string& a, std::string& b) { return SortsAfter(SortKey(a), SortKey(b)); }

void SortFileNames(std::vector<std::string>& names) {
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const auto& name : names) keys.push_back(SortKey(name));
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // The comparison answers the same for the same pair every time, which keeps the sort
  // in bounds even where strverscmp is not a strict order.
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return SortsAfter(keys[a], keys[b]); });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const size_t index : order) sorted.push_back(std::move(names[index]));
  names = std::move(sorted);
}

}  // namespace HMI
