/*
 * Turns one stored error log entry into the texts and rows of its detail page. The entry's
 * category, 1 to 7, decides almost everything: it indexes the title, picks the builder of the
 * explanation and decides which value rows appear. Categories 1 to 4 refine their text by error
 * number through tables and comparisons, while 5 to 7 have fixed wording. Nothing here keeps state
 * between calls, and sentences are translated when a text is built. An unknown category gives an
 * empty title, explanation and row list, whereas an unknown error number still gives some text.
 */
#include <cstddef>
#include <cstring>
#include <iterator>

#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"

namespace HMI {

namespace {

using BalanceBusiness::CFG_ErrorLog_ST;
using Kind = SCR_DetailRow_ST::Kind;

// The user name may run into the three bytes before the source number.
constexpr size_t kUserName = offsetof(CFG_ErrorLog_ST, userName);
// Measured up to the next field rather than by the size of the name array, so a name that runs on
// is still read whole: from offset 16 up to detail1 at 108 makes 92 bytes.
constexpr size_t kUserNameSize = offsetof(CFG_ErrorLog_ST, detail1) - kUserName;
// Stops the build when the record layout shifts, because userName() reads raw bytes at these
// offsets.
static_assert(kUserName == 16 && kUserNameSize == 92);

// Categories 4 to 7 separate their sentences with these markup breaks. The export, transfer and
// print texts use the plain line ends of kLines instead, so the two kinds of text need a display
// that copes with both.
const QString kBreak = QStringLiteral("<br></br>");
const QString kGap = QStringLiteral("<br></br><br></br>");
const QString kLines = QStringLiteral("\r\n\r\n");

QString ContactService() { return SCR_ErrorLogDecoder_C::tr("Please contact your service representative."); }
QString ContactIfPersists() {
  return SCR_ErrorLogDecoder_C::tr("If the problem persists, please contact your service representative.");
}
QString PublishAgain() { return SCR_ErrorLogDecoder_C::tr("Please check all connections and try to publish again."); }

// Gives three sentences with an empty line between each, closed by one line end. Reason 12, for
// example, yields the write-protection cause, the failed USB export and the advice to check
// storage and folder.
QString ExportFailed(uint32_t reason) {
  struct Sentences {
    uint32_t reason;
    const char* first;
    const char* second;
    const char* third;
  };
  // The strings are only marked for translation here and stay plain literals. The lookup happens
  // in the return below, so the text follows the language in use at the time of the call.
  static constexpr Sentences kTable[] = {
      {11,
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                         "There is not enough free memory space on the USB storage device."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Export file is not possible."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                         "Please connect another USB storage and try to publish again.")},
      {12,
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Storage device is possibly write-protected."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Export file to USB storage is not possible."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                         "Please check storage and folder and try to publish again.")},
      {13,
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                         "Storage device or export folder are possibly write-protected."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Export file to File server is not possible."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                         "Please check storage and folder and try to publish again.")},
      {14, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "A problem occurred while exporting."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Export file to USB storage is not possible."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                         "Please check all connections and try to publish again.")},
      {15, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "A problem occurred while exporting."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Export file to File server is not possible."),
       QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                         "Please check all connections and try to publish again.")},
  };
  for (const Sentences& s : kTable) {
    if (s.reason == reason)
      return SCR_ErrorLogDecoder_C::tr(s.first) + kLines + SCR_ErrorLogDecoder_C::tr(s.second) + kLines +
             SCR_ErrorLogDecoder_C::tr(s.third) + QStringLiteral("\r\n");
  }
  // An export reason outside 11 to 15 gets this bare, untranslated text without any advice.
  return QStringLiteral("Null type");
}

// Only the middle sentence depends on the reason. Unlike in ExportFailed, an unknown reason keeps
// the opening and closing sentences and just has the placeholder between them.
QString TransferFailed(uint32_t reason) {
  QString cause = QStringLiteral("Null type");
  if (reason == 16) cause = SCR_ErrorLogDecoder_C::tr("Transfer data to Drop to cursor is not possible.");
  if (reason == 17) cause = SCR_ErrorLogDecoder_C::tr("Transfer data to QZ-KVEL is not possible.");
  if (reason == 18) cause = SCR_ErrorLogDecoder_C::tr("Transfer data to Trovanelle Balance is not possible.");
  return SCR_ErrorLogDecoder_C::tr("A problem occurred while transferring data.") + kLines + cause + kLines +
         PublishAgain() + QStringLiteral("\r\n");
}

QString PrintFailed(uint32_t reason) {
  // The general sentence stands unless reason 19 or 20 names the kind of printer, so an unknown
  // reason still reads as a complete message.
  QString cause = SCR_ErrorLogDecoder_C::tr("Print is not possible.");
  if (reason == 19) cause = SCR_ErrorLogDecoder_C::tr("Print to USB printer is not possible.");
  if (reason == 20) cause = SCR_ErrorLogDecoder_C::tr("Print to network printer is not possible.");
  return SCR_ErrorLogDecoder_C::tr("A problem occurred while printing.") + kLines + cause + kLines + PublishAgain() +
         QStringLiteral("\r\n");
}

// An unexpected failure's reasons: the "Error type" value, the leading sentence (null:
// none) and whether the source and event numbers follow.
struct Failure {
  uint32_t reason;
  // Must not be null: errorType() hands it to tr() unchecked, while sentence is tested before use.
  const char* type;
  const char* sentence;
  bool numbers;
};
constexpr const char* kCritical = QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Critical error");
constexpr const char* kNonCritical =
    QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Non-critical error");
// Reasons 5 and 11 to 23 have no row, so FailureOf returns null for them. Order does not matter to
// the search, but a reason entered twice would only ever show its first row.
constexpr Failure kFailures[] = {
    {1,
     QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                       "Communication with weighing bridge not possible"),
     nullptr, false},
    {2,
     QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                       "Communication with leveling sensor not possible"),
     nullptr, false},
    {3, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Unexpected software exception"), nullptr,
     false},
    {4, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Level sensor error"),
     QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "The level of the balance cannot be determined."),
     false},
    {6, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Data memory defect."), true},
    {7, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Program memory defect."), true},
    {8, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Wrong cell data."), true},
    {9, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Clock related errors"), nullptr, false},
    {10,
     QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                       "Shield not mounted correctly in relation to the connectors"),
     nullptr, false},
    {24, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Wrong load cell brand."), false},
    {25, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Wrong type data set."), false},
    {26, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "No standard calibration."),
     false},
    {27, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Temperature sensor defect."),
     true},
    {28, kCritical,
     QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Wrong legally relevant authentication."), true},
    {29, kCritical,
     QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                       "Communication with weighing bridge is not possible."),
     true},
    {30, kNonCritical,
     QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C",
                       "Communication with draft shield is not possible."),
     false},
    {31, kNonCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Type data damaged."), true},
    {32, kCritical, QT_TRANSLATE_NOOP("HMI::SCR_ErrorLogsHistoryDetailsPresenter_C", "Cell data damaged."), true},
};

// The pointer refers to the constant table and stays valid for the whole run. Null means an
// unknown reason, and each caller has its own fallback for it.
const Failure* FailureOf(uint32_t reason) {
  for (const Failure& failure : kFailures) {
    if (failure.reason == reason) return &failure;
  }
  return nullptr;
}

// Joins up to three parts with gaps. Reason 27 gives the sensor sentence, then the source and
// event numbers, then the service contact; reason 26 has no numbers and goes straight from
// sentence to contact.
QString UnexpectedFailure(const CFG_ErrorLog_ST& entry) {
  // Built before the lookup because two paths use it: rows that ask for the numbers, and unknown
  // reasons, where the numbers are the only details there are to report.
  const QString numbers = SCR_ErrorLogDecoder_C::tr("Source %1, Event %2.").arg(entry.detail1).arg(entry.detail2);
  const Failure* failure = FailureOf(entry.errorNumber);
  if (failure == nullptr) return numbers + kGap + ContactService();
  QString text = failure->sentence != nullptr ? SCR_ErrorLogDecoder_C::tr(failure->sentence) : QString();
  // Reason 4 is the one failure with advice the user can follow, so it is handled here instead of
  // adding a column to the table.
  if (failure->reason == 4) text += kGap + SCR_ErrorLogDecoder_C::tr("Power the balance off and on again.");
  if (failure->numbers) text += kGap + numbers;
  return text + kGap + ContactService();
}

}  // namespace

// Reads a fixed-size character field that need not be terminated. The search for the zero byte is
// bounded by size, so a completely filled field is taken whole and nothing behind it is touched. A
// 92-byte field holding "Anna" and a zero gives four bytes, decoded as UTF-8 into a string of its
// own.
QString SCR_FieldText(const void* field, size_t size) {
  const auto* start = static_cast<const char*>(field);
  const void* end = std::memchr(start, '\0', size);
  return QString::fromUtf8(start,
                           end != nullptr ? static_cast<const char*>(end) - start : static_cast<qsizetype>(size));
}

// Label and value are taken by value and moved into the row, so temporaries such as tr() results
// are not copied again. The frame rows below pass the kind alone.
SCR_DetailRow_ST SCR_DetailRow(SCR_DetailRow_ST::Kind kind, QString label, QString value) {
  SCR_DetailRow_ST row;
  row.kind = kind;
  row.label = std::move(label);
  row.value = std::move(value);
  return row;
}

// Type uses the same numbering as the category in explanation(), so the order of the titles must
// match its cases: 3 picks index 2, "Print failed".
QString SCR_ErrorLogDecoder_C::title(uint32_t type) {
  static constexpr const char* kTitles[] = {QT_TR_NOOP("Export failed"),      QT_TR_NOOP("Transfer failed"),
                                            QT_TR_NOOP("Print failed"),       QT_TR_NOOP("Unexpected failure"),
                                            QT_TR_NOOP("Date and time lost"), QT_TR_NOOP("Unexpected startup problem"),
                                            QT_TR_NOOP("Wrong user data")};
  // Zero has to be rejected before the subtraction below, since type is unsigned and would wrap to
  // a huge index.
  if (type < 1 || type > std::size(kTitles)) return {};
  return tr(kTitles[type - 1]);
}

// Shares the table with UnexpectedFailure, so the "Error type" row and the explanation under it
// come from the same table row.
QString SCR_ErrorLogDecoder_C::errorType(uint32_t reason) {
  const Failure* failure = FailureOf(reason);
  return failure != nullptr ? tr(failure->type) : tr("System error");
}

QString SCR_ErrorLogDecoder_C::userName(const CFG_ErrorLog_ST& entry) {
  // Addressed from the start of the entry, not through the userName member, because the range
  // deliberately reaches past the end of that member.
  const QString name = SCR_FieldText(reinterpret_cast<const uint8_t*>(&entry) + kUserName, kUserNameSize);
  return name.isEmpty() ? QStringLiteral("---") : name;
}

QString SCR_ErrorLogDecoder_C::explanation(const CFG_ErrorLog_ST& entry) {
  // The error number matters only for categories 1 to 4, and its meaning depends on the category:
  // 12 is an export reason, but has no row among the failures of category 4.
  switch (entry.category) {
    case 1:
      return ExportFailed(entry.errorNumber);
    case 2:
      return TransferFailed(entry.errorNumber);
    case 3:
      return PrintFailed(entry.errorNumber);
    case 4:
      return UnexpectedFailure(entry);
    case 5:
      return tr("Battery backup lost.") + kGap + tr("Proceed to set date and time.") + kGap + ContactIfPersists() +
             kBreak;
    case 6:
      return tr("A problem occurred while starting the balance.") + kBreak +
             tr("Some data could not be read correctly from memory.") + kGap +
             tr("The instrument will reset and restart.") + kGap + ContactIfPersists() + kBreak;
    case 7:
      return tr("User data damaged.") + kBreak + tr("Some user setting could not be read correctly.") + kGap +
             tr("The instrument will reset and restart.") + kGap + ContactIfPersists() + kBreak;
    default:
      return {};
  }
}

// Category 2 gives five rows: top, date and time, user name, bottom and text. Category 4 has the
// error type in place of the user name, and 5 to 7 have neither and give four rows.
SCR_DetailRows SCR_ErrorLogDecoder_C::rows(const CFG_ErrorLog_ST& entry, SCR_DetailTexts_I& texts) {
  SCR_DetailRows rows;
  // Covers the same range as title() and explanation(). A category added there needs this limit
  // raised as well, or its entries show no rows.
  if (entry.category < 1 || entry.category > 7) return rows;
  rows.push_back(SCR_DetailRow(Kind::Top));
  rows.push_back(SCR_DetailRow(Kind::Value, tr("Date/Time"), texts.clock(entry.clock)));
  if (entry.category <= 3) rows.push_back(SCR_DetailRow(Kind::Value, tr("User name"), userName(entry)));
  if (entry.category == 4) rows.push_back(SCR_DetailRow(Kind::Value, tr("Error type"), errorType(entry.errorNumber)));
  rows.push_back(SCR_DetailRow(Kind::Bottom));
  rows.push_back(SCR_DetailRow(Kind::Text, explanation(entry)));
  return rows;
}

}  // namespace HMI
