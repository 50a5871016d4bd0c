/*
 * Decodes one stored adjustment history entry into display texts and then into the list of rows
 * for a detail view. load() picks a reader by the entry's category; the reader copies the raw
 * result block into a typed record and fills the label-to-text map, a few flags and, for combined
 * weights, ready-made member rows. rows() is const and builds its list from that state, so a
 * successful load() has to come first. Values are translated while loading and labels while
 * building rows, so a language change needs a fresh load() to reach the values.
 */
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

#include "balance/applications/ADP_StoredResults.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"

namespace HMI {

namespace {

using D = SCR_AdjustmentDetailDecoder_C;
using BalanceBusiness::ADP_ExternalAdjustmentResult_ST;
using BalanceBusiness::ADP_InternalAdjustmentResult_ST;
using BalanceBusiness::CFG_AdjustmentHistory_ST;
using BalanceBusiness::CFG_Test_Weight_ST;

// The macro marks the text for translation and yields the literal unchanged. The untranslated
// label can therefore serve as the key into m_values, and tr() is applied when a row is built.
constexpr const char* kBalanceAdjusted =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Balance adjusted");
constexpr const char* kCellTemperature =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Cell temperature");
constexpr const char* kLevelState = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Level state");
constexpr const char* kStart = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Adjustment start");
constexpr const char* kUserName = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "User name");
constexpr const char* kCorrection = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Correction");
constexpr const char* kTestWeightId =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Test weight ID");
constexpr const char* kWeightClass = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Weight class");
constexpr const char* kNominal = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Nominal weight");
constexpr const char* kActual = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Actual weight");
constexpr const char* kNextCalibration =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Next calibration date");
constexpr const char* kWeightSetId =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Weight set ID");
constexpr const char* kWeightType =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Test weight type");
constexpr const char* kMinimumClass =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Minimum weight class");
constexpr const char* kTrigger = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Trigger");
constexpr const char* kWarningLimit =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Warning limit");
constexpr const char* kControlLimit =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Control limit");
constexpr const char* kAsFoundDeviation =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "'As found' test deviation");
constexpr const char* kAsFoundResult =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "'As found' test result");
constexpr const char* kAsLeftDeviation =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "'As left' test deviation");
constexpr const char* kAsLeftResult =
    QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "'As left' test result");
constexpr const char* kMethod = QT_TRANSLATE_NOOP("HMI::SCR_AdjustmentsHistoryDetailsPresenter_C", "Method");

// reset() walks this list, so a label that gets a value in one of the readers has to be listed
// here too. A label left out would keep its text from the previously loaded entry.
constexpr const char* kLabels[] = {
    kBalanceAdjusted, kCellTemperature, kLevelState,   kStart,        kUserName,        kCorrection,
    kTestWeightId,    kWeightClass,     kNominal,      kActual,       kNextCalibration, kWeightSetId,
    kWeightType,      kMinimumClass,    kTrigger,      kWarningLimit, kControlLimit,    kAsFoundDeviation,
    kAsFoundResult,   kAsLeftDeviation, kAsLeftResult, kMethod};

// The readers work on the bytes of this member, because the category decides which record layout
// they hold.
constexpr size_t kBlock = offsetof(CFG_AdjustmentHistory_ST, result);
constexpr size_t kBlockSize = sizeof(CFG_AdjustmentHistory_ST::result);
// Both records are filled by a memcpy of their full size from the result member. If either outgrew
// it, the copy would read past the member. The bound also covers the start mode word that
// readExternal() fetches at an offset of the internal record.
static_assert(sizeof(ADP_InternalAdjustmentResult_ST) <= kBlockSize &&
              sizeof(ADP_ExternalAdjustmentResult_ST) <= kBlockSize);

// The start mode of an external entry: the word the internal record holds its start mode
// in (reserved in the external record, so 0 unless written).
constexpr size_t kExternalStartMode = offsetof(ADP_InternalAdjustmentResult_ST, startMode);
// The level-check flag of both records: the byte after the user name.
constexpr size_t kLevelCheck = 101;
// A member may sit in any of the entry's ten stored test weights.
constexpr unsigned kComponents = BalanceBusiness::kStoredTestWeights;

template <size_t N>
QString Text(const char (&field)[N]) {
  // A text that fills its field has no terminator, so the search is bounded by N and the whole
  // field is used when none is found. In a field of 4 bytes, 'a' 'b' 0 'x' gives "ab", while 'a'
  // 'b' 'c' 'd' gives all four characters.
  const void* end = std::memchr(field, '\0', N);
  return QString::fromUtf8(field, end != nullptr ? static_cast<const char*>(end) - field : N);
}

template <size_t N>
std::string StdText(const char (&field)[N]) {
  // Same bounded search as in Text(), but the bytes stay undecoded, as the limit and nominal
  // formatters take a std::string.
  const void* end = std::memchr(field, '\0', N);
  return std::string(field, end != nullptr ? static_cast<const char*>(end) - field : N);
}

SCR_DetailRow_ST Row(SCR_DetailRow_ST::Kind kind, QString label = {}, QString value = {}, bool red = false) {
  SCR_DetailRow_ST row;
  row.kind = kind;
  row.label = std::move(label);
  row.value = std::move(value);
  row.red = red;
  return row;
}

void Divider(SCR_DetailRows& rows) { rows.push_back(Row(SCR_DetailRow_ST::Kind::Divider)); }

// Decides in internalRows() whether a missing test reads "Canceled" or "Not performed", and
// whether tests that were switched on but not done get rows. It takes the overall result code, not
// an as-found or as-left code.
bool Cancelled(int32_t result) { return result >= 3 && result <= 7; }
// Takes an as-found or as-left code: 1 (outside warning limits) and 2 (failed) are drawn red,
// while 0 (passed) and 3 (shown as "---") are not.
bool RedResult(int32_t result) { return result == 1 || result == 2; }

}  // namespace

// Resets the texts alone. The flags keep their old state, which works because each row builder
// reads just the flags that its own reader sets; a flag newly used by a builder must be set in the
// matching reader.
void SCR_AdjustmentDetailDecoder_C::reset() {
  for (const char* label : kLabels) m_values[label] = QStringLiteral("---");
}

// A label without an entry gives an empty string rather than "---", and the lookup does not add it
// to the map. Callers treat empty as "leave this row out" or replace it with "---".
QString SCR_AdjustmentDetailDecoder_C::value(const char* label) const {
  const auto found = m_values.find(label);
  return found != m_values.end() ? found->second : QString();
}

bool SCR_AdjustmentDetailDecoder_C::load(const CFG_AdjustmentHistory_ST& entry, SCR_DetailTexts_I& texts,
                                         StoredWeight& weight) {
  static constexpr const char* kKindTexts[] = {QT_TR_NOOP("External adjustment"), QT_TR_NOOP("Internal adjustment"),
                                               QT_TR_NOOP("Service adjustment")};
  static constexpr const char* kKindIcons[] = {"weight_adjustment_external_header_dark",
                                               "weight_adjustment_internal_header_dark", "service_header_dark"};
  // Checked before anything is changed, so a rejected entry leaves the previously loaded one
  // intact. It also guards the table lookups below, which use the category minus 1 as index:
  // category 2 takes element 1, "Internal adjustment".
  if (entry.category < 1 || entry.category > 3) return false;
  // Each entry starts from "---": a value this entry does not set must not show the last one's.
  reset();
  // Only the combined-weight branch of readExternal() appends here, so without the clear the
  // members of an earlier entry would pile up in front of the new ones.
  m_components.clear();
  m_kind = entry.category;
  m_kindText = kKindTexts[m_kind - 1];
  m_kindIcon = kKindIcons[m_kind - 1];
  const uint8_t* block = reinterpret_cast<const uint8_t*>(&entry) + kBlock;
  if (m_kind == 2) readInternal(block, texts);
  if (m_kind == 1) readExternal(block, texts, weight);
  if (m_kind == 3) readService(block, entry, texts);
  return true;
}

void SCR_AdjustmentDetailDecoder_C::result(int32_t result) {
  // Indexed by the result code, in step with kIcons: code 4 gives "Canceled (Invalid preload)" and
  // the cancelled icon. A new code needs an entry in both tables, because the range check below
  // looks at the size of this one alone.
  static constexpr const char* kTexts[] = {QT_TR_NOOP("Passed"),
                                           QT_TR_NOOP("Passed (Warning)"),
                                           QT_TR_NOOP("Error"),
                                           QT_TR_NOOP("Canceled (By user)"),
                                           QT_TR_NOOP("Canceled (Invalid preload)"),
                                           QT_TR_NOOP("Canceled (Too large drift)"),
                                           QT_TR_NOOP("Error"),
                                           QT_TR_NOOP("Canceled (Unstable weight)")};
  static constexpr const char* kIcons[] = {"message_confirmation_header_bright", "message_warning_header_bright",
                                           "message_critical_header_bright",     "message_cancelled_header_bright",
                                           "message_cancelled_header_bright",    "message_cancelled_header_bright",
                                           "message_critical_header_bright",     "message_cancelled_header_bright"};
  m_result = result;
  // The code comes from stored data, so negative or too large values are possible. With 8 texts, 7
  // is the last known code; 8 or -1 leaves text and icon empty, while m_result still keeps the raw
  // number.
  const bool known = result >= 0 && result < static_cast<int32_t>(std::size(kTexts));
  m_resultText = known ? tr(kTexts[result]) : QString();
  m_resultIcon = known ? QString::fromLatin1(kIcons[result]) : QString();
}

void SCR_AdjustmentDetailDecoder_C::common(bool adjusted, double temperature, bool levelOk, bool levelCheck,
                                           const Utilities::SYS_Clock_ST& start, SCR_DetailTexts_I& texts) {
  m_values[kBalanceAdjusted] = adjusted ? tr("Yes") : tr("No");
  // Fixed notation with one decimal, so 21.26 is shown as "21.3 °C".
  m_values[kCellTemperature] = QString::number(temperature, 'f', 1) + QStringLiteral(" °C");
  m_values[kLevelState] = levelOk ? tr("OK") : tr("Out of level");
  // The text says "Out of level" whether or not the check flag is set; the flag just decides about
  // the red colour. With levelOk false and levelCheck false the row stays uncoloured.
  m_levelRed = !levelOk && levelCheck;
  m_values[kStart] = texts.clock(start);
}

void SCR_AdjustmentDetailDecoder_C::readInternal(const uint8_t* block, SCR_DetailTexts_I& texts) {
  // A typed copy is used instead of casting the byte pointer, which avoids alignment and aliasing
  // trouble. The texts are converted into strings of their own, so nothing refers to the copy once
  // the reader returns.
  auto stored = std::make_unique<ADP_InternalAdjustmentResult_ST>();
  std::memcpy(stored.get(), block, sizeof *stored);
  result(stored->result);
  // The level-check flag is read from the raw block by its byte offset, not through a member of
  // the record, so a change to the record layout has to be matched in kLevelCheck.
  common(stored->balanceAdjusted != 0, stored->cellTemperature, stored->levelOk != 0, block[kLevelCheck] != 0,
         stored->dateTime, texts);
  const QString user = Text(stored->userName);
  m_values[kUserName] = user.isEmpty() ? QStringLiteral("---") : user;
  // Done and on are separate states: on means the test was switched on for this adjustment, done
  // that it has a result. internalRows() needs both to tell a test that is missing from one that
  // was never wanted.
  m_asFoundDone = stored->asFoundDone != 0;
  m_asLeftDone = stored->asLeftDone != 0;
  m_asFoundOn = stored->asFoundOn != 0;
  m_asLeftOn = stored->asLeftOn != 0;
  m_warningOn = stored->warningLimitOn != 0;
  m_controlOn = stored->controlLimitOn != 0;
  // The raw codes are kept next to the translated texts stored below, because the red marking is
  // decided from the code.
  m_asFoundResult = stored->asFoundResult;
  m_asLeftResult = stored->asLeftResult;
  m_startMode = stored->startMode;
  m_values[kTrigger] = startMode(stored->startMode);
  m_values[kWarningLimit] = m_warningOn ? texts.limit(27, StdText(stored->warningLimit)) : tr("Inactive");
  m_values[kControlLimit] = texts.limit(27, StdText(stored->controlLimit));
  m_values[kCorrection] = Text(stored->correction);
  m_values[kAsFoundDeviation] = Text(stored->asFoundDeviation);
  m_values[kAsLeftDeviation] = Text(stored->asLeftDeviation);
  m_values[kAsFoundResult] = asFoundLeftResult(stored->asFoundResult);
  m_values[kAsLeftResult] = asFoundLeftResult(stored->asLeftResult);
}

void SCR_AdjustmentDetailDecoder_C::readExternal(const uint8_t* block, SCR_DetailTexts_I& texts, StoredWeight& weight) {
  auto stored = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
  std::memcpy(stored.get(), block, sizeof *stored);
  result(stored->result);
  common(stored->balanceAdjusted != 0, stored->cellTemperature, stored->levelOk != 0, block[kLevelCheck] != 0,
         stored->dateTime, texts);
  const QString user = Text(stored->userName);
  m_values[kUserName] = user.isEmpty() ? QStringLiteral("---") : user;
  m_values[kCorrection] = Text(stored->correction);
  // Fetched from the raw block at the internal record's offset, and copied with memcpy because a
  // byte pointer carries no promise of alignment. It has to be read before the weight data, as
  // mode 10 changes where the weight comes from.
  std::memcpy(&m_startMode, block + kExternalStartMode, sizeof m_startMode);
  const CFG_Test_Weight_ST& used = stored->testWeight;
  m_single = used.isSingle != 0;
  if (m_startMode == 10) {
    // The stored adjustment weight of the host commands; the entry holds none.
    std::string text;
    uint32_t unit = 0;
    // If the read fails, the "---" put there by reset() stays and the nominal row is still shown.
    if (weight.read(text, unit)) m_values[kNominal] = texts.nominal(text, unit);
    m_values[kWeightClass] = m_values[kActual] = m_values[kNextCalibration] = QStringLiteral("---");
    return;
  }
  if (m_single) {
    m_values[kTestWeightId] = Text(used.weightId);
    m_values[kWeightSetId] = Text(used.setNumber);
    m_values[kWeightClass] = weightClass(used.weightClass);
    // An empty string has to replace the "---" from reset(), because externalRows() drops a row on
    // an empty value and would show "---" as a normal one.
    m_values[kNominal] = texts.nominal(StdText(used.nominal), used.nominalUnit);
    // A weight known by its nominal value alone has neither: their rows are left out.
    m_values[kActual] = BalanceBusiness::CFG_TestWeightHasActual(used)
                            ? texts.nominal(StdText(used.actual), used.actualUnit)
                            : QString();
    m_values[kNextCalibration] =
        BalanceBusiness::CFG_TestWeightHasNextCalibration(used) ? texts.date(used.calibrationDate) : QString();
    return;
  }
  m_values[kWeightType] = tr("Combined weight");
  m_values[kMinimumClass] = weightClass(used.combinedWeightClass);
  m_values[kNominal] = texts.nominal(StdText(used.combinedNominal), used.combinedNominalUnit);
  m_values[kActual] = BalanceBusiness::CFG_TestWeightHasCombinedActual(used)
                          ? texts.nominal(StdText(used.combinedActual), used.combinedNominalUnit)
                          : QString();
  // Bit i of the mask selects slot i of the stored weights. A mask of 5 (binary 101) lists slots 0
  // and 2 in that order; bits from kComponents upwards are never looked at.
  for (unsigned i = 0; i < kComponents; ++i) {
    if ((used.memberMask & (1u << i)) == 0) continue;
    const CFG_Test_Weight_ST& member = stored->testWeights[i];
    // The divider goes in front of each member, so the finished list can be appended directly
    // behind the summary rows and ends without a divider of its own.
    Divider(m_components);
    // Empty values produce no row, which covers a blank ID as well as a class code that
    // weightClass() does not know.
    auto add = [this](const char* label, const QString& value) {
      if (!value.isEmpty()) m_components.push_back(Row(SCR_DetailRow_ST::Kind::Value, tr(label), value));
    };
    add(kTestWeightId, Text(member.weightId));
    add(kWeightClass, weightClass(member.weightClass));
    // Added directly instead of through add(), so every member has a nominal weight row even when
    // the formatter returns an empty text.
    m_components.push_back(
        Row(SCR_DetailRow_ST::Kind::Value, tr(kNominal), texts.nominal(StdText(member.nominal), member.nominalUnit)));
    if (BalanceBusiness::CFG_TestWeightHasActual(member))
      add(kActual, texts.nominal(StdText(member.actual), member.actualUnit));
    if (BalanceBusiness::CFG_TestWeightHasNextCalibration(member))
      add(kNextCalibration, texts.date(member.calibrationDate));
    add(kWeightSetId, Text(member.setNumber));
  }
}

void SCR_AdjustmentDetailDecoder_C::readService(const uint8_t* block, const CFG_AdjustmentHistory_ST& entry,
                                                SCR_DetailTexts_I& texts) {
  // The internal adjustment's layout; the method stands in the record's head.
  auto stored = std::make_unique<ADP_InternalAdjustmentResult_ST>();
  std::memcpy(stored.get(), block, sizeof *stored);
  result(stored->result);
  common(stored->balanceAdjusted != 0, stored->cellTemperature, stored->levelOk != 0, block[kLevelCheck] != 0,
         stored->dateTime, texts);
  // The method is taken from the entry itself, not from the copied result block. User name and
  // trigger are not read here; serviceRows() supplies a fixed user text and shows no trigger.
  m_values[kMethod] = method(static_cast<int32_t>(entry.kind));
  m_values[kCorrection] = Text(stored->correction);
}

// The raw label is the lookup key and its translation is what gets shown. Passing an already
// translated label would miss the stored value in other languages.
void SCR_AdjustmentDetailDecoder_C::row(SCR_DetailRows& rows, const char* label, bool red) const {
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Value, tr(label), value(label), red));
}

// Opens the list with the Top row, which each caller must close with a Bottom row. It ends with a
// divider, so callers continue directly with value rows.
void SCR_AdjustmentDetailDecoder_C::head(SCR_DetailRows& rows) const {
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Top));
  SCR_DetailRow_ST first = Row(SCR_DetailRow_ST::Kind::Height2, m_resultText);
  first.icon = m_resultIcon;
  rows.push_back(std::move(first));
  Divider(rows);
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Value2, tr(kBalanceAdjusted), value(kBalanceAdjusted)));
  Divider(rows);
}

void SCR_AdjustmentDetailDecoder_C::correction(SCR_DetailRows& rows) const {
  // The readers overwrite the "---" from reset() with the stored text, which may be empty, so the
  // placeholder is applied again here.
  const QString text = value(kCorrection);
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Value2, tr(kCorrection), text.isEmpty() ? QStringLiteral("---") : text));
}

// The row builder has to match the reader that load() ran, since each builder relies on the flags
// of its own reader. A kind outside 1 to 3 gives an empty list.
SCR_DetailRows SCR_AdjustmentDetailDecoder_C::rows() const {
  SCR_DetailRows rows;
  if (m_kind == 1) externalRows(rows);
  if (m_kind == 2) internalRows(rows);
  if (m_kind == 3) serviceRows(rows);
  return rows;
}

void SCR_AdjustmentDetailDecoder_C::serviceRows(SCR_DetailRows& rows) const {
  head(rows);
  row(rows, kMethod);
  row(rows, kCellTemperature);
  row(rows, kLevelState, m_levelRed);
  row(rows, kStart);
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Value, tr(kUserName), tr("Service")));
  Divider(rows);
  correction(rows);
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Bottom));
}

void SCR_AdjustmentDetailDecoder_C::externalRows(SCR_DetailRows& rows) const {
  head(rows);
  row(rows, kCellTemperature);
  row(rows, kLevelState, m_levelRed);
  row(rows, kStart);
  row(rows, kUserName);
  Divider(rows);
  correction(rows);
  Divider(rows);
  // Empty means the entry has no such value. The "---" placeholder is not empty, so a row holding
  // it is kept.
  auto unlessEmpty = [this, &rows](const char* label) {
    if (!value(label).isEmpty()) row(rows, label);
  };
  // Tested before m_single, because readExternal() returns early for this mode and fills neither
  // the single nor the combined values. All four rows appear, with "---" where nothing is known.
  if (m_startMode == 10) {
    for (const char* label : {kWeightClass, kNominal, kActual, kNextCalibration}) row(rows, label);
  } else if (m_single) {
    unlessEmpty(kTestWeightId);
    row(rows, kWeightClass);
    row(rows, kNominal);
    unlessEmpty(kActual);
    unlessEmpty(kNextCalibration);
    unlessEmpty(kWeightSetId);
  } else {
    for (const char* label : {kWeightType, kMinimumClass, kNominal}) row(rows, label);
    unlessEmpty(kActual);
    // The member rows were finished during load() and are copied, so rows() can be called
    // repeatedly with the same outcome.
    rows.insert(rows.end(), m_components.begin(), m_components.end());
  }
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Bottom));
}

void SCR_AdjustmentDetailDecoder_C::internalRows(SCR_DetailRows& rows) const {
  head(rows);
  // These are the modes for which startMode() returns "Manual", and both places must agree. Other
  // modes take two rows: mode 7 gives "Automatic" and below it, without a label, "Time
  // (scheduled)".
  if (m_startMode <= 5 || m_startMode == 10) {
    row(rows, kTrigger);
  } else {
    rows.push_back(Row(SCR_DetailRow_ST::Kind::Value, tr(kTrigger), tr("Automatic")));
    rows.push_back(Row(SCR_DetailRow_ST::Kind::Value, QString(), value(kTrigger)));
  }
  row(rows, kCellTemperature);
  row(rows, kLevelState, m_levelRed);
  row(rows, kStart);
  row(rows, kUserName);
  // The limits matter only in relation to a test result, so they need at least one finished test.
  // They also hang on the control limit: with just the warning limit on, no limits are listed.
  if (m_controlOn && (m_asFoundDone || m_asLeftDone)) {
    Divider(rows);
    SCR_DetailRow_ST limits = Row(SCR_DetailRow_ST::Kind::List);
    // Labels and values are matched by position within the one List row, so both lists must be
    // extended together.
    if (m_warningOn) {
      limits.labels << tr(kWarningLimit);
      limits.values << value(kWarningLimit);
    }
    limits.labels << tr(kControlLimit);
    limits.values << value(kControlLimit);
    rows.push_back(std::move(limits));
  }
  Divider(rows);
  correction(rows);

  // Stands in for the result of a test that has no usable one. An overall result of 5 gives
  // "Canceled", a result of 2 gives "Not performed".
  const QString pending = Cancelled(m_result) ? tr("Canceled") : tr("Not performed");
  auto notAvailable = [&](const char* deviation, const char* result) {
    rows.push_back(Row(SCR_DetailRow_ST::Kind::Value, tr(deviation), tr("Not available")));
    rows.push_back(Row(SCR_DetailRow_ST::Kind::Value, tr(result), pending));
  };
  auto performed = [&](const char* deviation, const char* result, int32_t code) {
    row(rows, deviation);
    row(rows, result, RedResult(code));
  };
  // Chooses the test rows from the done and on flags. Example: as-found done, as-left on but not
  // done, overall result 2 and a start mode other than 5 show the as-found values, then "Not
  // available" and "Not performed" for as-left.
  if (m_asFoundDone) {
    Divider(rows);
    // With start mode 5 the as-found values are not shown even though the test is flagged as done;
    // its two rows read "Not available" plus the pending text.
    if (m_startMode == 5) {
      notAvailable(kAsFoundDeviation, kAsFoundResult);
    } else {
      performed(kAsFoundDeviation, kAsFoundResult, m_asFoundResult);
    }
    if (m_asLeftDone) {
      performed(kAsLeftDeviation, kAsLeftResult, m_asLeftResult);
    } else if (m_asLeftOn) {
      notAvailable(kAsLeftDeviation, kAsLeftResult);
    }
  } else if (m_asLeftDone) {
    Divider(rows);
    // Reached when as-found was not done; that test then gets no rows, even if it was switched on.
    performed(kAsLeftDeviation, kAsLeftResult, m_asLeftResult);
  } else if (Cancelled(m_result) && (m_asFoundOn || m_asLeftOn)) {
    // Neither test was done. Rows appear only after a cancellation and only for tests that were
    // switched on, so the pending text is "Canceled" here. For any other overall result the test
    // section is left out.
    Divider(rows);
    if (m_asFoundOn) notAvailable(kAsFoundDeviation, kAsFoundResult);
    if (m_asLeftOn) notAvailable(kAsLeftDeviation, kAsLeftResult);
  }
  rows.push_back(Row(SCR_DetailRow_ST::Kind::Bottom));
}

// An unknown mode gives an empty text. internalRows() still shows it as automatic, with the second
// row blank.
QString SCR_AdjustmentDetailDecoder_C::startMode(uint32_t mode) {
  switch (mode) {
    case 6:
      return tr("Temperature change");
    case 7:
      return tr("Time (scheduled)");
    case 8:
      return tr("Startup");
    case 9:
      return tr("Leveling");
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 10:
      return tr("Manual");
    default:
      return {};
  }
}

// An unknown method number gives an empty text; serviceRows() keeps the method row and shows it
// without a value.
QString SCR_AdjustmentDetailDecoder_C::method(int32_t method) {
  switch (method) {
    case 30:
      return tr("External service sensitivity adjustment");
    case 34:
      return tr("3 point external service linearity adjustment");
    case 35:
      return tr("5 point external service linearity adjustment");
    case 44:
      return tr("Internal user sensitivity adjustment");
    case 46:
    case 47:
      return tr("3 point internal user adjustment");
    case 56:
      return tr("Internal service sensitivity adjustment");
    case 58:
      return tr("3 point internal service linearity adjustment");
    case 60:
      return tr("Service standard adjustment");
    default:
      return {};
  }
}

QString SCR_AdjustmentDetailDecoder_C::weightClass(int32_t weightClass) {
  static constexpr const char* kClasses[] = {"E1",    "E2",      "F1",     "F2",    "M1",    "M2",
                                             "M3",    "ASTM000", "ASTM00", "ASTM0", "ASTM1", "ASTM2",
                                             "ASTM3", "ASTM4",   "ASTM5",  "ASTM6", "ASTM7"};
  // Code 0 lies outside the table and is the one translated name; the others are fixed class
  // designations. The table therefore starts at code 1: 1 is "E1", 8 is "ASTM000" and 17 is
  // "ASTM7", while 18 or a negative code gives an empty text.
  if (weightClass == 0) return tr("Own");
  if (weightClass < 1 || weightClass > static_cast<int32_t>(std::size(kClasses))) return {};
  return QString::fromLatin1(kClasses[weightClass - 1]);
}

// These codes have their own meaning, separate from the overall result codes in result(): 2 is
// "Failed" here and "Error" there. RedResult() has to be kept in step with codes 1 and 2.
QString SCR_AdjustmentDetailDecoder_C::asFoundLeftResult(int32_t result) {
  switch (result) {
    case 0:
      return tr("Passed");
    case 1:
      return tr("Outside warning limits");
    case 2:
      return tr("Failed");
    case 3:
      return QStringLiteral("---");
    default:
      return {};
  }
}

}  // namespace HMI
