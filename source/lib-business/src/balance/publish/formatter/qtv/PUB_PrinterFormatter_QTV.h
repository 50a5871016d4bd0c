#pragma once
// The printout lines of a sample for PC software on a serial connection: a report
// header (application, the sample's time, the balance and the sample's
// identifications), the weight lines of the strip printer and a signature footer, laid
// out with the strip printer's line toolkit for 24 characters per line.
//
// Every operation reads the sample it is given: a sample's own time and
// identifications are printed, whichever sample was formatted before.

#include <string>
#include <vector>

#include "balance/publish/PUB_FormatUnion.h"

namespace BalanceBusiness {

class PUB_PrinterFormatter_QTV_C {
 public:
  using Lines = std::vector<std::string>;

  static void FormatQTVReportHeader_QTV(Lines& lines, const PUB_SingleSample_ST& sample);
  static void FormatQTVAppliactionTitle_QTV(Lines& lines);
  static void FormatQTVBalanceType_QTV(Lines& lines);
  static void FormatQTVBalanceID_QTV(Lines& lines);
  static void FormatQTVSNR_QTV(Lines& lines);
  // The balance's date format, " - ", its time format with seconds.
  static std::string formatClockString(const Utilities::SYS_Clock_ST& clock);
  static void FormatQTVReportFooter_QTV(Lines& lines);

  PUB_PrinterFormatter_QTV_C() = delete;
};

}  // namespace BalanceBusiness
