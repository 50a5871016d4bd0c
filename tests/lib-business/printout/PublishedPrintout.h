#pragma once
// The printout of a record as an application published it, every block of the report on,
// held to the printout-unit rule (PrintoutUnits.h): what the application really writes
// into its record, not a record a test built.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "PrintoutUnits.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"
#include "balance/utils/UTL_DataOwner.h"

namespace PrintoutUnits {

inline testing::AssertionResult PublishedWithEachValueItsUnitOnce(BalanceBusiness::PUB_PublishType_E type,
                                                                  const BalanceBusiness::PUB_FormatUnion& record) {
  using namespace BalanceBusiness;
  APP_ReportsContextualData_ST report{};
  for (const size_t at : {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON,
                          PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_RESULT_STATE_ON,
                          PUB_REPORT_TOLERANCE_STATE_ON, PUB_REPORT_FOOTER_SIGNATURE_ON})
    report.bytes[at] = 1;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  std::vector<std::string> lines;
  PUB_PrinterPrintout(type, record.bytes, sizeof record.bytes, lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // A printout without a single value with its unit checks nothing.
  static const std::regex valued(R"(\d[.,]\d+ \S)");
  bool anyValue = false;
  for (const std::string& line : lines) anyValue = anyValue || std::regex_search(line, valued);
  if (!anyValue) return testing::AssertionFailure() << "no value printed:\n" << text;
  testing::AssertionResult units = EachValueWithItsUnitOnce(lines);
  if (!units) units << text;
  return units;
}

}  // namespace PrintoutUnits
