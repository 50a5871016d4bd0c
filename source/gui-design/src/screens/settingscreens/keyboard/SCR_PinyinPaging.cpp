/*
 * Finds candidates by spelling prefix, then fills pages greedily in the order found; the candidate
 * list is all that passes between the two steps.
 */
#include "screens/settingscreens/keyboard/SCR_PinyinPaging.h"

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace HMI {

QStringList SCR_PinyinCandidates(const SCR_PinyinDictionary& dictionary, const QString& pinyin) {
  QStringList candidates;
  if (pinyin.isEmpty()) return candidates;
  const auto letter = dictionary.find(pinyin.left(1));
  if (letter == dictionary.end()) return candidates;
  for (const auto& [spelling, characters] : letter->second) {
    // Tested before each append, so the list stops at exactly 100.
    if (candidates.size() >= kPinyinMostCandidates) break;
    if (spelling.startsWith(pinyin)) candidates.append(characters);
  }
  return candidates;
}

int SCR_PinyinWidth(const QString& candidate) { return SCR_AlphaKeyboard_C::Characters(candidate) > 2 ? 2 : 1; }

std::map<int, QStringList> SCR_PinyinPages(const QStringList& candidates) {
  std::map<int, QStringList> pages;
  int page = 0;
  int width = 0;
  for (const QString& candidate : candidates) {
    // An empty candidate would offer a blank button.
    if (candidate.isEmpty()) continue;
    const int w = SCR_PinyinWidth(candidate);
    const auto current = pages.find(page);
    // With eight places used, a candidate of width 2 would make 10, above 9, and opens the next
    // page. The first candidate finds no page yet and skips this test.
    if (current != pages.end() && (width + w > kPinyinPageWidth || current->second.size() >= kPinyinPageWidth)) {
      ++page;
      width = 0;
    }
    pages[page].append(candidate);
    width += w;
  }
  return pages;
}

}  // namespace HMI
