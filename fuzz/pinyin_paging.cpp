// The language keyboard's pinyin lookup and paging over any dictionary: at most 100
// candidates, every page non-empty with at most nine entries and nine places, no empty
// candidate offered, every non-empty candidate on exactly one page, in order.
//
// Input: texts separated by NUL bytes, read as UTF-8: first the typed pinyin, then
// (pinyin, characters) pairs; each pair goes under the first character of its pinyin, or
// under the typed pinyin's first letter when the next byte is odd.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "QuietLog.h"
#include "screens/settingscreens/keyboard/SCR_PinyinPaging.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<QString> texts;
  std::vector<bool> flags;
  size_t start = 0;
  for (size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == 0) {
      texts.push_back(
          QString::fromUtf8(reinterpret_cast<const char*>(data + start), static_cast<qsizetype>(i - start)));
      flags.push_back(i + 1 < size && (data[i + 1] & 1) != 0);
      start = i + 1;
    }
  }
  const QString typed = texts.front();
  HMI::SCR_PinyinDictionary dictionary;
  for (size_t i = 1; i + 1 < texts.size(); i += 2) {
    const QString key = flags[i] ? typed.left(1) : texts[i].left(1);
    dictionary[key].push_back({texts[i], texts[i + 1]});
  }
  const QStringList candidates = HMI::SCR_PinyinCandidates(dictionary, typed);
  if (candidates.size() > HMI::kPinyinMostCandidates) std::abort();
  const auto pages = HMI::SCR_PinyinPages(candidates);
  QStringList offered;
  int expected = 0;
  for (const auto& [number, entries] : pages) {
    if (number != expected++ || entries.isEmpty() || entries.size() > HMI::kPinyinPageWidth) std::abort();
    int width = 0;
    for (const QString& entry : entries) {
      if (entry.isEmpty()) std::abort();
      width += HMI::SCR_PinyinWidth(entry);
      offered.append(entry);
    }
    if (width > HMI::kPinyinPageWidth) std::abort();
  }
  QStringList kept;
  for (const QString& candidate : candidates) {
    if (!candidate.isEmpty()) kept.append(candidate);
  }
  if (offered != kept) std::abort();
  return 0;
}
