#pragma once
// The lookup and paging of the language keyboard's pinyin candidates, on Qt Core alone:
// the characters whose pinyin starts with the typed letters (at most 100, in dictionary
// order) and their pages, nine places each, where a candidate of more than two
// characters takes two places. An empty candidate is left out, so paging ends for any
// dictionary.

#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace HMI {

// First letter of a pinyin, then its (pinyin, characters) entries in lookup order.
using SCR_PinyinDictionary = std::map<QString, std::vector<std::pair<QString, QString>>>;

inline constexpr int kPinyinMostCandidates = 100;
inline constexpr int kPinyinPageWidth = 9;

// The candidates of the typed pinyin; none for an empty pinyin or an unknown first letter.
QStringList SCR_PinyinCandidates(const SCR_PinyinDictionary& dictionary, const QString& pinyin);
// The places a candidate takes on a page: 2 above two characters (a surrogate pair one), else 1.
int SCR_PinyinWidth(const QString& candidate);
// The pages, numbered from 0.
std::map<int, QStringList> SCR_PinyinPages(const QStringList& candidates);

}  // namespace HMI
