// The text splitter of the import and export.

#include <gtest/gtest.h>

#include "balance/importexport/EXP_ImportExportCommonHandlers.h"

using BalanceBusiness::EXP_ImportExportCommonHandlers_C;

TEST(Splitstr, NonEmptyPiecesInOrder) {
  using V = std::vector<std::string>;
  struct {
    const char* text;
    char separator;
    V pieces;
  } cases[] = {
      {"", ' ', {}},
      {"   ", ' ', {}},
      {"200.01 g", ' ', {"200.01", "g"}},
      {"  a   b  c ", ' ', {"a", "b", "c"}},
      {"word", ' ', {"word"}},
      {";x;;y;", ';', {"x", "y"}},
      {"a b", ';', {"a b"}},
      // The settings file's version texts are split at the dot.
      {"..a..b", '.', {"a", "b"}},
      {"1..2.", '.', {"1", "2"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EXP_ImportExportCommonHandlers_C::splitstr(c.text, c.separator), c.pieces) << c.text;
}
