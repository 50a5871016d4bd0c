/*
 * Lays out the report header and the signature footer that surround a sample's weight lines,
 * appending each line to the caller's list. The header runs from the application title and time
 * through the balance data to the sample's identifications, with dash lines between the blocks.
 * Balance data and the running application are queried on every call, while time and
 * identifications come from the sample passed in. Nothing is kept between calls, so the caller
 * alone decides the order of header and footer.
 */
#include "balance/publish/formatter/qtv/PUB_PrinterFormatter_QTV.h"

#include <string>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/transfer/PUB_DropToCursorFormatApplication.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using F = PUB_PrinterFormatter_C;
using Lines = PUB_PrinterFormatter_QTV_C::Lines;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/qtv/PUB_PrinterFormatter_QTV";
constexpr size_t kBalanceTextSize = 128;  // a 129-byte buffer with its terminator
constexpr unsigned kLineChars = PUB_PrinterFormatter_C::kLineChars;

// A label line padded to the line, as the printouts' headings are.
void Label(Lines& lines, const std::string& label) { F::FormatAlignedText(lines, label, "", 0, 0); }

// The balance text, or the given stand-in when there is none.
std::string BalanceText(bool (*get)(std::string&), const char* missing) {
  // A failed query may have left part of a text behind, so it is cleared and counts as missing.
  // Longer texts are cut to 128 bytes before FieldText sees them, and the emptiness test comes
  // last so that it also covers a text FieldText reduces to nothing.
  std::string text;
  if (!get(text)) text.clear();
  text = F::FieldText(text.data(), std::min(text.size(), kBalanceTextSize));
  return text.empty() ? std::string(missing) : text;
}

// An identification's value laid out as it is sent: a typed or host-set line end must
// neither split the line nor shift its alignment.
std::string IdentificationText(const char* field, size_t size) {
  // PrintableText has to run first: FieldText then works on the characters that are really sent,
  // with the length they have after the conversion.
  const std::string text = PUB_DropToCursorFormatApplication_C::PrintableText(field, size);
  return F::FieldText(text.data(), text.size());
}

Utilities::SYS_Clock_ST Now() {
  Utilities::SYS_Clock_ST clock{};
  (void)SYS_ClockSource_C::GetActualClock(clock);  // an unreadable clock stays zero
  return clock;
}

// The sample's time; the current one when the sample carries none.
Utilities::SYS_Clock_ST SampleTime(const PUB_SingleSample_ST& sample) {
  // A year of 0 marks a sample without a time of its own. The other fields of the time stamp are
  // not looked at.
  return sample.timeStamp.date.year != 0 ? sample.timeStamp : Now();
}

}  // namespace

// The title is optional: with no running application, or a type without a case here, no line is
// added and the header goes straight on to the time.
void PUB_PrinterFormatter_QTV_C::FormatQTVAppliactionTitle_QTV(Lines& lines) {
  uint32_t type = 0;
  if (!SYS_BusinessPorts::RunningApplication(type)) return;
  switch (type) {
    case 0:
      return Label(lines, "WEIGHING");
    case 1:
      return Label(lines, "PIECE COUNTING");
    case 2:
      return Label(lines, "PERCENT WEIGHING");
    case 11:
      return Label(lines, "CHECK WEIGHING");
    default:
      return;
  }
}

void PUB_PrinterFormatter_QTV_C::FormatQTVBalanceType_QTV(Lines& lines) {
  F::FormatAlignedText(lines, "Type", BalanceText(ADP_BalanceInfo_I::GetBalanceType, "NOT AVAILABLE"), 0, 0);
}

void PUB_PrinterFormatter_QTV_C::FormatQTVBalanceID_QTV(Lines& lines) {
  F::FormatAlignedText(lines, "Ident.", BalanceText(ADP_BalanceInfo_I::GetBalanceId, "---"), 0, 0);
}

void PUB_PrinterFormatter_QTV_C::FormatQTVSNR_QTV(Lines& lines) {
  F::FormatAlignedText(lines, "SNR", BalanceText(ADP_BalanceInfo_I::GetSerialNumber, "NOT AVAILABLE"), 0, 0);
}

std::string PUB_PrinterFormatter_QTV_C::formatClockString(const Utilities::SYS_Clock_ST& clock) {
  std::string date;
  std::string time;
  PUB_DateTimeFormat_C::FormatDateToString(date, clock.date);
  PUB_DateTimeFormat_C::FormatTimeToString(time, clock.time, true);
  return date + " - " + time;
}

void PUB_PrinterFormatter_QTV_C::FormatQTVReportHeader_QTV(Lines& lines, const PUB_SingleSample_ST& sample) {
  lines.push_back(F::FormatDashLine());
  FormatQTVAppliactionTitle_QTV(lines);
  F::FormatTimeAndDateStamp(lines, SampleTime(sample));
  lines.push_back(F::FormatDashLine());
  Label(lines, "BALANCE");
  lines.push_back(F::FormatDashLine());
  FormatQTVBalanceType_QTV(lines);
  FormatQTVBalanceID_QTV(lines);
  FormatQTVSNR_QTV(lines);
  lines.push_back(F::FormatDashLine());
  uint32_t type = 0;
  // The balance block is already complete and closed by a dash line at this point, so stopping
  // here leaves a well-formed header without identifications.
  if (!SYS_BusinessPorts::RunningApplication(type)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "###No current application!!! ");
    return;
  }
  // Remembers the line count so that the closing dash line is added only if an identification was
  // printed. Otherwise two dash lines would follow each other.
  const size_t before = lines.size();
  static const char* const kLabels[] = {"ID1", "ID2", "ID3"};
  // The label belongs to the slot, not to the count of printed lines: with only the first and
  // third in use, the lines read ID1 and ID3.
  for (int i = 0; i < 3; ++i) {
    const PUB_Identification_ST& id = sample.identifications.entries[i];
    if (id.enabled == 0 || id.type == 0) continue;  // not in use, or the series'
    // A nonzero id.timeStamp acts as a switch only: the line then shows the sample's time and the
    // stored value is ignored.
    const std::string value =
        id.timeStamp != 0 ? formatClockString(SampleTime(sample)) : IdentificationText(id.value, sizeof id.value);
    F::FormatAlignedText(lines, kLabels[i], value, 0, 0);
  }
  const PUB_Identification_ST& sampleId = sample.identifications.entries[3];
  // The fourth entry depends on its enabled flag alone; unlike the first three, its type and
  // timeStamp are not consulted.
  if (sampleId.enabled != 0)
    F::FormatAlignedText(lines, "ID4", IdentificationText(sampleId.value, sizeof sampleId.value), 0, 0);
  if (lines.size() != before) lines.push_back(F::FormatDashLine());
}

// Needs no sample, and ends with a blank row and a closing row of '=' below the word SIGNATURE.
void PUB_PrinterFormatter_QTV_C::FormatQTVReportFooter_QTV(Lines& lines) {
  lines.push_back(F::FormatDashLine());
  F::FormatFreeText(lines, "SIGNATURE");
  // Always the Latin line of 24: a serial peer is no wide printer.
  lines.push_back(std::string(kLineChars, ' '));
  lines.push_back(std::string(kLineChars, '='));
}

}  // namespace BalanceBusiness
