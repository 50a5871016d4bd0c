/*
 * Turns weighing results, identifications, tolerances and adjustment or test history into matching
 * title and value cells for a CSV export. UpdateApplicationConfigData has to run first on the
 * thread that builds the rows: it fills that thread's State with the report layout, the
 * application settings and the delimiter, which the Format methods then read. Report flags decide
 * which columns exist, while the data decides only what a cell says, so a missing value still gets
 * its cell and later columns do not shift. Cells pass through AppendCell, and ToUcs2Bytes converts
 * a finished UTF-8 row. isIncludeTitle looks at a file on disk and uses none of this state.
 */
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "common/UTL_Format.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/csv/PUB_CsvFormatter";
constexpr const char* kContext = "PUB_CsvFormatter_C";
// Stands for a history entry that was not found. It differs from an empty cell, which the last
// test columns use for a record whose code is not known here.
constexpr const char* kMissing = "---";
constexpr uint16_t kPublishSettings = 60240;
constexpr size_t kDelimiterAt = 20;
// Compared with m_curApp, so it must stay equal to the type number of the dynamic weighing row in
// kRows and of the case in GetAppliactionTitle.
constexpr uint32_t kDynamicWeighing = 4;
constexpr int32_t kProfileCount = 3;
constexpr size_t kIdentLength = 128;  // a 129-byte buffer with its terminator

// Offsets in the application settings record.
constexpr size_t kMainUnit = 96;
constexpr size_t kInfoUnitOn = 105;
constexpr size_t kSeriesOn = 143;

using Weight = Utilities::WP_WEIGHT_tWeight;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;

// Copies the value out with memcpy because the records are plain byte arrays and an offset need
// not suit the alignment of T. There is no bounds check: the caller must make sure that sizeof(T)
// bytes follow the pointer. T must be trivially copyable, and the bytes are taken in the machine's
// own order.
template <typename T>
T Read(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

std::string Field(const void* field, size_t size) { return PUB_PrinterFormatter_C::FieldText(field, size); }

// Takes the size from the array type, so it follows the field when its declaration changes. A
// plain pointer does not match this template and has to go through Field with an explicit size.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return Field(field, N);
}

// Points into the calling thread's copy. The pointer stays valid as long as the thread's state
// lives, but the bytes behind it change with the next UpdateApplicationConfigData.
const uint8_t* Settings() { return PUB_CsvFormatter_C::State().m_appSettingData.bytes; }
std::string Tr(const char* source) { return PUB_CsvFormatter_C::Tr(source); }

void Cell(std::string& title, std::string& value, const std::string& t, const std::string& v) {
  PUB_CsvFormatter_C::AppendCell(title, value, t, v);
}

// Numbers are shown from 1, so callers pass their loop index plus one: n = 2 with "label" gives
// "Description 2 label" when no translation applies. The two words are translated separately.
std::string IdTitle(int n, const char* word) { return Tr("Description") + " " + std::to_string(n) + " " + Tr(word); }

// Only the active flag counts here, unlike the three numbered identifications, which also look at
// the type. An inactive entry gets "N/A" in both cells so that the columns stay in place.
void SampleIdColumns(std::string& title, std::string& value, const APP_AppIdentification_ST& id) {
  const bool on = id.active != 0;
  Cell(title, value, Tr("Sample ID label"), on ? Text(id.label) : Tr("N/A"));
  Cell(title, value, Tr("Sample ID value"), on ? Text(id.value) : Tr("N/A"));
}

// Shared by the published and the stored samples, so both kinds produce the same columns in the
// same order. Each column depends on its report flag alone; a state value outside the known ones
// changes the word and never removes the cell.
void QualityColumns(std::string& title, std::string& value, int32_t result, int32_t level, int32_t brevolt,
                    int32_t tolerance) {
  using F = PUB_CsvFormatter_C;
  if (F::ReportFlag(PUB_REPORT_RESULT_STATE_ON))
    Cell(title, value, Tr("Result state"), result == 0 ? Tr("OK") : Tr("NOK"));
  // No ZRT state is passed in, so this column reads "N/A" for every sample.
  if (F::ReportFlag(PUB_REPORT_ZRT_STATE_ON)) Cell(title, value, Tr("ZRT Approved"), Tr("N/A"));
  if (F::ReportFlag(PUB_REPORT_BREVOLT_STATE_ON))
    Cell(title, value, Tr("Brevolt state"), brevolt == 1 ? Tr("OK") : brevolt == 2 ? Tr("NOK") : Tr("N/A"));
  if (F::ReportFlag(PUB_REPORT_TOLERANCE_STATE_ON)) {
    std::string word = Tr("N/A");
    // States 1 and 3 read "OK" and anything from 4 upwards "Outside". 0, 2 and negative values
    // keep the "N/A" set above.
    if (tolerance == 1 || tolerance == 3)
      word = Tr("OK");
    else if (tolerance > 3)
      word = Tr("Outside");
    Cell(title, value, Tr("Tolerance state"), word);
  }
  if (F::ReportFlag(PUB_REPORT_LEVEL_STATE_ON))
    Cell(title, value, Tr("Leveling state"), level == 2 ? Tr("OK") : Tr("Out of Level"));
}

// Appends one code unit per character; see ToUcs2Bytes.
void PutUnit(std::string& out, uint32_t unit) {
  // Low byte first: 0x20AC is written as AC 20. Only 16 bits are kept, so the caller must have
  // ruled out larger codes.
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

uint32_t PUB_CsvFormatter_C::MainUnit() { return Read<uint32_t>(Settings() + kMainUnit); }

// Business units and platform units are numbered separately, so the unit must be mapped before the
// platform is asked for its text. A unit without a mapping and a null text both end as an empty
// string, which keeps std::string from being built on a null pointer.
std::string PUB_CsvFormatter_C::UnitText(uint32_t unit) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? std::string(text) : std::string();
}

// The argument is a unit selection, not a business unit, so it goes to the platform without
// ToPlatformUnit.
std::string PUB_CsvFormatter_C::ActiveUnitText(Utilities::WP_UNIT_tUnitSelection selection) {
  const char* text = PlatformCore::WP_WeighingUnit_I::GetActiveUnitText(selection);
  return text != nullptr ? std::string(text) : std::string();
}

std::string PUB_CsvFormatter_C::WeightText(double grams, uint32_t unit) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  // Zero-filled because the status of the conversion is ignored: if nothing is written, Field
  // still reads defined bytes.
  char buffer[25] = {};
  (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToString(grams, buffer, platform, sizeof buffer, true);
  return Field(buffer, sizeof buffer);
}

std::string PUB_CsvFormatter_C::RoundedText(const Utilities::WP_WEIGHT_tRoundedWeight& rounded) {
  char buffer[15] = {};  // at most 14 characters
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, buffer, sizeof buffer, true);
  return Field(buffer, sizeof buffer);
}

std::string PUB_CsvFormatter_C::Percent(double value) {
  char buffer[25] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, 1, sizeof buffer, value);
  return Field(buffer, sizeof buffer);
}

PUB_CsvFormatState_ST& PUB_CsvFormatter_C::State() {
  // Allocated on a thread's first export only: the copies are 27 kB.
  thread_local std::unique_ptr<PUB_CsvFormatState_ST> state;
  if (!state) {
    state = std::make_unique<PUB_CsvFormatState_ST>();
    // Points into the same heap object, which is never moved, so the pointer holds for the life of
    // the thread. A copy of the struct would still point into the original.
    state->m_generalSetting = state->m_appSettingData.bytes;
  }
  return *state;
}

// The argument is a byte offset into the report record, not a bit number, and any non-zero byte
// means on. An offset past the end counts as off instead of reading beyond the record.
bool PUB_CsvFormatter_C::ReportFlag(size_t field) {
  return field < sizeof(APP_ReportsContextualData_ST) && State().m_reportData.bytes[field] != 0;
}

// Looked up again on every call, so a change of language shows from the next cell on. Qt finds a
// translation only if kContext and the source text both match the translation file exactly;
// otherwise it returns the source text, and the English word appears in the cell.
std::string PUB_CsvFormatter_C::Tr(const char* source) {
  return QCoreApplication::translate(kContext, source).toUtf8().toStdString();
}

// Adds to both rows in one call, which is what keeps them at the same number of cells. With ";" as
// delimiter, "Net unit" and "g" extend the rows by "Net unit;" and "g;". Before the thread's first
// refresh the delimiter is empty and cells would run together.
void PUB_CsvFormatter_C::AppendCell(std::string& title, std::string& value, const std::string& titleText,
                                    const std::string& valueText) {
  const std::string& delimiter = State().m_delimiterStr;
  title += titleText;
  title += delimiter;
  value += valueText;
  value += delimiter;
}

std::string PUB_CsvFormatter_C::DelimiterOf(int32_t type) {
  switch (type) {
    case 2:
      return ",";
    case 3:
      return ";";
    case 4:
      return " ";
    // Type 1, an unknown type and the 0 of an unread settings record all give a tab.
    default:
      return "\t";
  }
}

std::string PUB_CsvFormatter_C::ToUcs2Bytes(const std::string& row) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(row.data());
  const size_t size = row.size();
  std::string out;
  // Upper bound: each two-byte unit written uses up at least one input byte.
  out.reserve(size * 2);
  size_t i = 0;
  while (i < size) {
    const unsigned lead = bytes[i];
    // Plain ASCII, which includes the delimiters and line ends, passes straight through. NUL is
    // excluded here and ends up as "?" below.
    if (lead != 0 && lead < 0x80) {
      PutUnit(out, lead);
      ++i;
      continue;
    }
    size_t length = 0;
    uint32_t code = 0;
    // The smallest code that really needs a sequence of this length. A smaller result means an
    // overlong form: C0 AF decodes to 0x2F, below 0x80, and is rejected.
    uint32_t least = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xFD) {
      // These lengths are worked out only so that the whole sequence is consumed and yields one
      // "?". F0 9F 98 80 therefore gives one mark rather than four. The payload bits of the lead
      // byte are not needed, since any length above 3 is rejected.
      length = lead >= 0xFC ? 6 : lead >= 0xF8 ? 5 : 4, least = 0x10000;
    } else {
      PutUnit(out, '?');  // NUL, a continuation byte or 0xFE/0xFF
      ++i;
      continue;
    }
    size_t k = 1;
    // Stops in front of the first byte that is not a continuation byte, so that byte is read again
    // as a new character. In E2 82 3B the first two bytes become "?" and the 3B survives as the
    // delimiter ";".
    while (k < length && i + k < size && (bytes[i + k] & 0xC0) == 0x80) {
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
      // sign.
      code = (code << 6) | (bytes[i + k] & 0x3F);
      ++k;
    }
    i += k;
    // Must come after the position has moved on, or a rejected sequence would be read again for
    // ever. What passes is at most three bytes long, so the code is at most 0xFFFF and fits one
    // unit.
    if (k < length || length > 3 || code < least || (code >= 0xD800 && code <= 0xDFFF)) {
      PutUnit(out, '?');
      continue;
    }
    PutUnit(out, code);
  }
  return out;
}

// Refreshes the calling thread's copies and must run on the same thread that builds the rows. When
// no application is running it returns early, and every copy, the delimiter included, keeps its
// former content.
void PUB_CsvFormatter_C::UpdateApplicationConfigData() {
  uint32_t type = 0;
  if (!SYS_BusinessPorts::RunningApplication(type)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "###No current application!!! ");
    return;
  }
  struct Row {
    uint32_t type;
    uint16_t settings;
    uint16_t preset;  // 0: not loaded
  };
  // Application type, settings record, preset tare record. The types listed are the ones
  // GetAppliactionTitle has a title for, so a new application needs an entry in both places.
  static constexpr Row kRows[] = {{0, 61102, 61200},  {1, 61104, 61202},  {3, 61108, 61203},
                                  {4, 61107, 61204},  {7, 61109, 0},      {9, 61112, 61207},
                                  {11, 61100, 61201}, {19, 61103, 61206}, {26, 61111, 61205}};
  PUB_CsvFormatState_ST& s = State();
  // Set before the table lookup. A type without a row still updates m_curApp and the delimiter,
  // while the settings, preset tare and report copies are not reloaded.
  s.m_curApp = type;
  const Row* row = nullptr;
  for (const Row& r : kRows)
    if (r.type == type) row = &r;
  if (row != nullptr) {
    UTL_DataOwner_C* store = UTL_DataOwner_C::Instance();
    uint32_t len = 0;
    // The store clears the buffer first: a refused read leaves zeros, never the
    // previous application's settings.
    (void)store->GetUserData(row->settings, s.m_appSettingData, len);
    s.m_generalSetting = s.m_appSettingData.bytes;
    // With a 0 in the table nothing is read, and m_presetTareData keeps what it held.
    if (row->preset != 0) (void)store->GetUserData(row->preset, s.m_presetTareData, len);
    s.m_reportData = store->GetCurrentPrintParam();
  }
  // Through the owner's cache: a delimiter just changed may not have reached the store.
  auto publishing = std::make_unique<BALTypes>();
  uint32_t len = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(kPublishSettings, *publishing, len);  // unread: zeros, TAB
  s.m_delimiterStr = DelimiterOf(Read<int32_t>(publishing->bytes + kDelimiterAt));
}

bool PUB_CsvFormatter_C::isIncludeTitle(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char head[4];
  size_t got = 0;
  // read may deliver fewer bytes than asked for, so it is repeated until four have arrived. End of
  // file and a read error both end the loop and are told apart only by the count.
  while (got < sizeof head) {
    const ssize_t n = ::read(fd, head + got, sizeof head - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  // The first line is the bytes up to the first 0x0A: four of them before it make a title.
  if (got < sizeof head) return false;
  return std::find(head, head + sizeof head, 0x0A) == head + sizeof head;
}

void PUB_CsvFormatter_C::FormatHeader(std::string& title, std::string& value, uint32_t applicationType) {
  if (ReportFlag(PUB_REPORT_HEADER_TITLE_ON))
    Cell(title, value, Tr("Application"), GetAppliactionTitle(applicationType));
  // The user column needs the report flag and active user management. With either missing, the
  // title and the value cell are both left out.
  if (ReportFlag(PUB_REPORT_HEADER_USER_ON) && PUB_PrinterFormatter_C::UserManagementActive()) {
    const std::string name = SYS_CurrentUser_C::GetCurrentUserName();
    Cell(title, value, Tr("User"), Field(name.data(), name.size()));
  }
  if (ReportFlag(PUB_REPORT_HEADER_DATE_TIME_ON))
    Cell(title, value, Tr("Timestamp of export"), FormatTimeAndDateStamp());
  auto ident = [&](size_t flag, const char* name, bool (*get)(std::string&)) {
    if (!ReportFlag(flag)) return;
    std::string text;
    // A failed getter may have left part of a text behind. Clearing it leaves an empty cell and
    // keeps the column.
    if (!get(text)) text.clear();
    // The smaller of the two sizes cuts long texts at kIdentLength bytes and keeps a short text
    // from being read past its end.
    Cell(title, value, Tr(name), Field(text.data(), std::min(text.size(), kIdentLength)));
  };
  ident(PUB_REPORT_BALANCE_TYPE_ON, "Balance", ADP_BalanceInfo_I::GetBalanceType);
  ident(PUB_REPORT_BALANCE_ID_ON, "Identification", ADP_BalanceInfo_I::GetBalanceId);
  ident(PUB_REPORT_BALANCE_SNR_ON, "Serial number", ADP_BalanceInfo_I::GetSerialNumber);
  ident(PUB_REPORT_SOFTWARE_VERSION_ON, "Software version", ADP_BalanceInfo_I::GetSwVersion);
}

// A title entered in the report layout wins over the application's name and is used as stored,
// without translation. It comes from the thread's copy, so it is only as recent as the last
// refresh.
std::string PUB_CsvFormatter_C::GetAppliactionTitle(uint32_t applicationType) {
  const std::string own = Field(State().m_reportData.bytes + PUB_REPORT_HEADER_TITLE, PUB_REPORT_HEADER_TITLE_LENGTH);
  if (!own.empty()) return own;
  switch (applicationType) {
    case 0:
      return Tr("Weighing");
    case 1:
      return Tr("Counting");
    case 3:
      return Tr("Formulation");
    case 4:
      return Tr("Dynamic weighing");
    case 7:
      return Tr("Density solid");
    case 9:
      return Tr("Differential Weighing");
    case 11:
      return Tr("Check weighing");
    case 19:
      return Tr("Totaling");
    case 26:
      return Tr("Back Weighing");
    default:
      return std::string();
  }
}

// Common form of the timestamps in these columns: date, " - ", time. The order and the separator
// are fixed here; how each half looks is up to PUB_DateTimeFormat_C.
std::string PUB_CsvFormatter_C::AdapterClockStr(const Utilities::SYS_Clock_ST& clock) {
  std::string date;
  std::string time;
  PUB_DateTimeFormat_C::FormatDateToString(date, clock.date);
  PUB_DateTimeFormat_C::FormatTimeToString(time, clock.time, true);
  return date + " - " + time;
}

std::string PUB_CsvFormatter_C::FormatTimeAndDateStamp(const Utilities::SYS_Clock_ST& clock) {
  return AdapterClockStr(clock);
}

std::string PUB_CsvFormatter_C::FormatTimeAndDateStamp() {
  Utilities::SYS_Clock_ST clock{};
  (void)SYS_ClockSource_C::GetActualClock(clock);  // an unreadable clock stays zero
  return AdapterClockStr(clock);
}

// Writes eight cells per row whatever the data holds: label and value for the three numbered
// entries, then for the sample ID in entries[3].
void PUB_CsvFormatter_C::FormatSampleIdentification(std::string& title, std::string& value,
                                                    APP_AppIdentificationsData_ST ids) {
  const bool seriesOn = Settings()[kSeriesOn] != 0;
  for (int n = 0; n < 3; ++n) {
    const APP_AppIdentification_ST& id = ids.entries[n];
    // An active entry of type 0 also needs the series switch from the settings; other types need
    // only to be active. With the switch off, an active type 0 entry reads "N/A" and an active
    // type 1 entry shows its texts.
    const bool shown = id.active != 0 && (id.type != 0 || seriesOn);
    Cell(title, value, IdTitle(n + 1, "label"), shown ? Text(id.label) : Tr("N/A"));
    Cell(title, value, IdTitle(n + 1, "value"), shown ? Text(id.value) : Tr("N/A"));
  }
  SampleIdColumns(title, value, ids.entries[3]);
}

// Gives the same eight columns as FormatSampleIdentification, but takes the value of a type 0
// entry from the series instead of the record. A null series is allowed.
void PUB_CsvFormatter_C::FormatSeriesSampleIdentification(std::string& title, std::string& value,
                                                          APP_AppIdentificationsData_ST ids,
                                                          const PUB_SeriesIdentifications_ST* series) {
  for (int n = 0; n < 3; ++n) {
    const APP_AppIdentification_ST& id = ids.entries[n];
    std::string label = Tr("N/A");
    std::string text = Tr("N/A");
    if (id.active != 0 && id.type != 0) {
      label = Text(id.label);
      // Type 0 entry: the label still comes from the identification record, and only the value
      // comes from the series entry with the same index. If that entry is not present, both cells
      // stay "N/A".
      text = Text(id.value);
    } else if (id.active != 0 && series != nullptr && series->entries[n].present != 0) {
      label = Text(id.label);
      text = Text(series->entries[n].value);
    }
    Cell(title, value, IdTitle(n + 1, "label"), label);
    Cell(title, value, IdTitle(n + 1, "value"), text);
  }
  SampleIdColumns(title, value, ids.entries[3]);
}

void PUB_CsvFormatter_C::FormatWeighingProfile(std::string& title, std::string& value) {
  if (!ReportFlag(PUB_REPORT_WEIGHING_PROFILE_ON)) return;
  // 32-bit signed here, 16-bit in older records: -1 and any index past the three
  // profiles name no profile.
  const auto index = Read<int32_t>(Settings());
  std::string name;
  // Must stand before the cast to uint16_t below, which would turn -1 into 65535.
  if (index >= 0 && index < kProfileCount) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t len = 0;
    if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kProfiles, entry.get(), len,
                                                         static_cast<uint16_t>(index), 1) == 1)
      name = Field(entry->bytes + 28, 88);
  }
  // Written even when no profile was found, with an empty value, so the column depends on the
  // report flag alone.
  Cell(title, value, Tr("Weighing profile"), name);
}

void PUB_CsvFormatter_C::FormatTargetTolerance(std::string& title, std::string& value,
                                               APP_TargetTolerancesData_ST record) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return;
  const std::string inactive = Tr("Inactive");
  const char* const titles[6] = {"Target value",         "Target unit",           "Lower tolerance value",
                                 "Lower tolerance unit", "Upper tolerance value", "Upper tolerance unit"};
  std::string cells[6];
  // Every cell starts as "Inactive", and the code below overwrites only what is switched on. With
  // the target weight off, the tolerances stay inactive too, whatever their own flags say.
  for (std::string& c : cells) c = inactive;
  if (record.targetWeightOn) {
    const uint32_t unit = MainUnit();
    const std::string unitText = UnitText(unit);
    cells[0] = WeightText(record.targetWeight, unit);
    cells[1] = unitText;
    // Fills two neighbouring cells, amount and unit. A percentage is paired with "%", a weight
    // with the main unit's text, so a tolerance can differ in unit from the target.
    auto tolerance = [&](std::string* pair, bool on, double amount, bool inPercent) {
      if (!on) return;
      pair[0] = inPercent ? Percent(amount) : WeightText(amount, unit);
      pair[1] = inPercent ? std::string("%") : unitText;
    };
    // A symmetric tolerance is written twice, and the separate lower and upper fields are ignored:
    // 5 percent gives "5.0" and "%" in both pairs. The offsets 2 and 4 must match the order in
    // titles.
    if (record.toleranceSymmetric) {
      tolerance(cells + 2, true, record.tolerance, record.toleranceInPercent);
      tolerance(cells + 4, true, record.tolerance, record.toleranceInPercent);
    } else {
      tolerance(cells + 2, record.toleranceLowOn, record.toleranceLow, record.toleranceLowInPercent);
      tolerance(cells + 4, record.toleranceUpperOn, record.toleranceUpper, record.toleranceUpperInPercent);
    }
  }
  for (int i = 0; i < 6; ++i) Cell(title, value, Tr(titles[i]), cells[i]);
}

void PUB_CsvFormatter_C::FormatSampleResultInformation(std::string& title, std::string& value,
                                                       const Utilities::WP_WEIGHT_tWeight& weight,
                                                       Utilities::SYS_Clock_ST clock) {
  // Marks the net and gross titles with "* ", so the title row itself differs between dynamic
  // weighing and the other applications.
  const bool dynamic = State().m_curApp == kDynamicWeighing;
  const uint32_t unit = MainUnit();
  const std::string unitText = UnitText(unit);
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON))
    Cell(title, value, Tr("Result creation timestamp"), "\"" + AdapterClockStr(clock) + " \"");
  Rounded net{};
  (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, net, unit, 1);
  Cell(title, value, dynamic ? Tr("* Net value") : Tr("Net value"), RoundedText(net));
  Cell(title, value, Tr("Net unit"), unitText);
  if (ReportFlag(PUB_REPORT_INFO_WEIGHT_ON)) {
    std::string info = Tr("N/A");
    std::string infoUnit = Tr("N/A");
    // The report flag decides whether the info columns exist, and this setting decides whether
    // they hold a weight or "N/A".
    if (Settings()[kInfoUnitOn] != 0) {
      Rounded rounded{};
      (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, 3, 1);
      // The weight was converted for selection 3, so the unit text must be fetched for 3 as well,
      // or value and unit would not belong together.
      info = RoundedText(rounded);
      infoUnit = ActiveUnitText(3);
    }
    Cell(title, value, Tr("Info unit value"), info);
    Cell(title, value, Tr("Info unit unit"), infoUnit);
  }
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
    Rounded tare{};
    (void)ADP_WeighingParameter_I::ConvertWeightToUnit(weight, tare, unit, 0);
    Cell(title, value, Tr("Tare value"), RoundedText(tare));
    Cell(title, value, Tr("Tare unit"), unitText);
    Rounded gross = net;  // the net's readability
    // Adds two values already rounded in the same unit, so the row adds up as printed: net 10.123
    // and tare 5.002 give gross 15.125. Converting the raw gross separately could differ in the
    // last digit.
    gross.value += tare.value;
    Cell(title, value, dynamic ? Tr("* Gross value") : Tr("Gross value"), RoundedText(gross));
    Cell(title, value, Tr("Gross unit"), unitText);
  }
  Cell(title, value, Tr("Stable"), ADP_WeighingParameter_I::IsWeightStable(weight) ? Tr("TRUE") : Tr("FALSE"));
  Cell(title, value, Tr("Pretared"), weight.tareMode == 2 ? Tr("TRUE") : Tr("FALSE"));
}

void PUB_CsvFormatter_C::FormatSampleQualityInformation(std::string& title, std::string& value,
                                                        const PUB_QualityInfo_ST& quality) {
  // All four states are passed as int32_t, so the compiler does not notice a swap. The order is
  // result, level, Brevolt, tolerance, which is not the order of the columns.
  QualityColumns(title, value, quality.resultState, quality.levelState, quality.brevoltState, quality.toleranceState);
}

void PUB_CsvFormatter_C::FormatResultQualityInformation(std::string& title, std::string& value,
                                                        const ADP_ApplicationSamples_ST& sample) {
  QualityColumns(title, value, sample.resultState, sample.levelState, sample.brevoltState, sample.toleranceState);
}

void PUB_CsvFormatter_C::FormatLastAdjustment(std::string& title, std::string& value) {
  if (!ReportFlag(PUB_REPORT_ADJUST_DATE_TIME_ON)) return;
  // Newest first, one record at a time: the newest completed adjustment is usually
  // the first, and the whole history is 500 records of 18 kB.
  UTL_HistoryMngr_C* history = UTL_HistoryMngr_C::Instance();
  CFG_HistoryNumberData_ST info{};
  std::string text = kMissing;
  if (history->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, info) == 1) {
    auto record = std::make_unique<CFG_HistoryUnions_U>();
    // Record numbers start at 1, the newest. A failed read ends the search and leaves "---".
    for (uint32_t n = 1; n <= info.count; ++n) {
      if (history->GetOneHistoryForSampleResult(*record, CFG_HISTORY_ADJUSTMENT, static_cast<uint16_t>(n)) != 1) break;
      const auto result = Read<uint32_t>(record->bytes + 120);
      // Only results 0 and 1 count as a completed adjustment; others are passed over. With results
      // 3, 2, 0 from the newest on, the date of the third record is shown.
      if (result == 0 || result == 1) {
        text = AdapterClockStr(Read<Utilities::SYS_Clock_ST>(record->bytes + 232));
        break;
      }
    }
  }
  Cell(title, value, Tr("Last adjustment"), text);
}

void PUB_CsvFormatter_C::FormatLastTest(std::string& title, std::string& value) {
  if (!ReportFlag(PUB_REPORT_ROUTINE_TEST_INFO_ON)) return;
  std::vector<CFG_HistoryUnions_U> list;
  std::string name = kMissing;
  std::string result = kMissing;
  std::string date = kMissing;
  // The status and the list are both checked, because front() on an empty list is undefined. If
  // either check fails, all three cells stay "---".
  if (UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, CFG_HISTORY_ROUTINE_TEST) == 1 && !list.empty()) {
    const CFG_HistoryUnions_U& record = list.front();
    static const char* const kNames[] = {"SE", "EC", "RP"};
    const auto kind = Read<uint32_t>(record.bytes);
    // The check against 3 guards the array. A record of another kind leaves the name empty, while
    // its result and date are still shown.
    name = kind < 3 ? Tr(kNames[kind]) : std::string();
    // Results 0 and 1 both read as passed. An unknown code clears the cell, so that "---" keeps
    // meaning that no test was found.
    switch (Read<uint32_t>(record.bytes + 136)) {
      case 0:
      case 1:
        result = Tr("Passed");
        break;
      case 2:
      case 4:  // the routine tests store 4 for a failed test
        result = Tr("Failed");
        break;
      case 3:
        result = Tr("Cancelled");
        break;
      default:
        result.clear();
        break;
    }
    date = AdapterClockStr(Read<Utilities::SYS_Clock_ST>(record.bytes + 4));
  }
  Cell(title, value, Tr("Last routine test name"), name);
  Cell(title, value, Tr("Last routine test result"), result);
  Cell(title, value, Tr("Last routine test date"), date);
}

}  // namespace BalanceBusiness
