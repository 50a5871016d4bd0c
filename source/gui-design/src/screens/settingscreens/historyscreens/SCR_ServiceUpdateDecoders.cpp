/*
 * Turns a stored service record and a stored software update record into the row lists of their
 * detail pages. Dates and clocks are formatted by the texts interface passed in, while names and
 * versions are read from the record's fixed-size fields through SCR_FieldText.
 */
#include <cstddef>

#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"

namespace HMI {

namespace {

using Kind = SCR_DetailRow_ST::Kind;

}  // namespace

QString SCR_ServiceDetailDecoder_C::title() { return tr("Service"); }

SCR_DetailRows SCR_ServiceDetailDecoder_C::rows(const BalanceBusiness::CFG_ServiceHistory_ST& entry,
                                                SCR_DetailTexts_I& texts) {
  return {SCR_DetailRow(Kind::Top), SCR_DetailRow(Kind::Value, tr("Service done on"), texts.date(entry.lastService)),
          SCR_DetailRow(Kind::Value, tr("Next service"), texts.date(entry.nextService)),
          // The technician's name ends with the record: an empty name stays empty.
          SCR_DetailRow(Kind::Value, tr("Service technician name"), SCR_FieldText(entry.text, sizeof entry.text)),
          SCR_DetailRow(Kind::Bottom)};
}

QString SCR_SoftwareUpdateDecoder_C::title() { return tr("Software update"); }

SCR_DetailRows SCR_SoftwareUpdateDecoder_C::rows(const BalanceBusiness::CFG_SoftwareHistory_ST& entry, bool fiveDigits,
                                                 SCR_DetailTexts_I& texts) {
  // The index is not range-checked; the calls below use 0 to 3, each bounded by the size of its
  // own field.
  const auto version = [&entry](size_t n) { return SCR_FieldText(entry.versions[n], sizeof entry.versions[n]); };
  SCR_DetailRows rows{
      SCR_DetailRow(Kind::Top),
      SCR_DetailRow(Kind::Value, tr("SW update on"), texts.clock(entry.clock)),
      SCR_DetailRow(Kind::Value, tr("SW update type"), entry.type != 0 ? tr("Downgrade") : tr("Upgrade")),
      SCR_DetailRow(Kind::Divider),
      SCR_DetailRow(Kind::Height2, tr("Installed software")),
      SCR_DetailRow(Kind::Value, tr("System"), version(0)),
      SCR_DetailRow(Kind::Value, tr("Digital load cell"), version(1)),
      SCR_DetailRow(Kind::Value, tr("Levelling module"), version(2))};
  const QString cooling = version(3);
  // The cooling module row needs both a stored version and fiveDigits. With either one missing the
  // row is left out, not shown empty, and the list goes straight to the bottom row.
  if (!cooling.isEmpty() && fiveDigits) rows.push_back(SCR_DetailRow(Kind::Value, tr("Cooling module"), cooling));
  rows.push_back(SCR_DetailRow(Kind::Bottom));
  return rows;
}

}  // namespace HMI
