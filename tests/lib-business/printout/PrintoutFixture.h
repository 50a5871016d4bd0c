#pragma once
// The history fixture with a printer type, a language and fixed glyph widths for the
// pixel layout that each test sets; a Qt GUI application (offscreen) for the program.

#include <gtest/gtest.h>

#include <QTranslator>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HistoryFixture.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/publish/formatter/printer/PUB_PrintTextMeasure.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"

namespace BusinessTest {

// Narrow glyphs 6 pixels, wide ones 12, "!" 5 (to reach odd sums).
class FixedMeasure : public BalanceBusiness::PUB_PrintTextMeasure_I {
 public:
  int PixelWidth(const std::string& text) override;
};

// A single test weight whose every value is its own (the actual value apart from the
// nominal one), and the lines its test-weight block prints, in order.
struct PrintedTestWeight {
  BalanceBusiness::CFG_Test_Weight_ST weight;
  std::vector<std::string> lines;
};
// Two of them, the second's actual value in another unit than its nominal one.
std::vector<PrintedTestWeight> TestWeightsOfEveryValue();
// The printout holds each weight's block, in this order.
testing::AssertionResult PrintsTheBlocksOf(const std::vector<std::string>& printout,
                                           const std::vector<const PrintedTestWeight*>& weights);

std::u16string Utf16(const std::string& text);
std::string Utf8(const std::u16string& text);
std::string Repeat(const std::string& piece, size_t count);

class PrintoutFixture : public HistoryFixture {
 protected:
  using Lines = BalanceBusiness::PUB_PrinterFormatter_C::Lines;
  using Formatter = BalanceBusiness::PUB_PrinterFormatter_C;

  void SetUp() override;
  void TearDown() override;

  static void SetPrinter(uint32_t type);
  // The balance language (60023) and, with user management on, the user's language.
  static void SetLanguage(int32_t balance, bool userManagement = false, int32_t user = 0);
  static void SetDateTimeFormats(uint16_t date, uint16_t time);
  // Loads or removes the English catalogue.
  void UseCatalogue(bool on);

  FixedMeasure m_measure;
  std::unique_ptr<QTranslator> m_translator;
};

}  // namespace BusinessTest
