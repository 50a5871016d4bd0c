#pragma once
// The units of a printout as its reader checks them: every decimal value followed by its
// unit, written once; no unit twice ("45.00 g g"); no unit without its number ("Actual
// g"), except where the value itself is a unit (a "Unit" line of the settings). Units are
// the module's unit names, the pieces, the percent, the density's and volume's, and the
// printer's degree token.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace PrintoutUnits {

inline const std::set<std::string>& Units() {
  static const std::set<std::string> units{"g",
                                           "kg",
                                           "t",
                                           "mg",
                                           "\xce\xbcg",
                                           "ct",
                                           "N",
                                           "lb",
                                           "oz",
                                           "ozt",
                                           "GN",
                                           "dwt",
                                           "mom",
                                           "msg",
                                           "tlh",
                                           "tls",
                                           "tlt",
                                           "tcl",
                                           "tola",
                                           "baht",
                                           "lb:oz",
                                           "ton",
                                           "PCS",
                                           "%",
                                           "g/cm3",
                                           "cm3",
                                           "\x1D"
                                           "C",
                                           "\xC2\xB0"
                                           "C"};
  return units;
}

inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// What is wrong with each line, "line: what"; empty when every value has its unit once.
inline std::vector<std::string> Faults(const std::vector<std::string>& lines) {
  static const std::regex number(R"(^(\+/-|\xC2\xB1|[+\-])?\d+([.,]\d+)?$)");
  static const std::regex decimal(R"(^(\+/-|\xC2\xB1|[+\-])?\d+[.,]\d+$)");
  const auto unit = [](const std::string& w) { return Units().count(w) != 0; };
  std::vector<std::string> faults;
  for (const std::string& line : lines) {
    const std::vector<std::string> w = Words(line);
    const auto fault = [&](const char* what) { faults.push_back("\"" + line + "\": " + what); };
    for (size_t i = 0; i < w.size(); ++i) {
      if (std::regex_match(w[i], decimal) && (i + 1 == w.size() || !unit(w[i + 1]))) fault("a value without its unit");
      if (i >= 2 && unit(w[i]) && unit(w[i - 1]) && std::regex_match(w[i - 2], number)) fault("a unit written twice");
    }
    if (w.size() < 2 || !unit(w.back())) continue;
    const std::string& before = w[w.size() - 2];
    if (unit(before) && !std::regex_match(w.size() >= 3 ? w[w.size() - 3] : std::string(), number)) {
      fault("a unit written twice");
    } else if (!unit(before) && !std::regex_match(before, number) && before != "Unit" && before != "unit") {
      fault("a unit without its number");
    }
  }
  return faults;
}

// For EXPECT_TRUE: the lines of a printout that break the rule, named.
inline testing::AssertionResult EachValueWithItsUnitOnce(const std::vector<std::string>& lines) {
  const std::vector<std::string> faults = Faults(lines);
  if (faults.empty()) return testing::AssertionSuccess();
  testing::AssertionResult result = testing::AssertionFailure();
  for (const std::string& f : faults) result << f << "\n";
  return result;
}

}  // namespace PrintoutUnits
