/*
 * Decodes a routine test record, read as raw bytes at fixed offsets, into the rows of its detail
 * page. The entry point reads the type and the overall result, picks the layout for that type and
 * hands a builder to one of three functions for sensitivity, eccentricity and repeatability. These
 * append in display order: header, test weight, limits, then the measured points. Reads go through
 * a bounds-checked view of the record, and indexes, units and counts taken from it are checked
 * before use. The static tables of titles, results and icons also serve the header rows.
 */
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "balance/applications/ADP_TestPointRecords.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using BalanceBusiness::CFG_RoutineTestHistory_ST;
using D = SCR_TestDetailDecoder_C;  // the result and title texts
using Kind = SCR_DetailRow_ST::Kind;

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/historyscreens/SCR_TestDetailDecoder.cpp";
constexpr size_t kRecordSize = sizeof(CFG_RoutineTestHistory_ST);
// Positions are a start plus index times one of these sizes: catalogue slot 2 of a sensitivity
// record begins at 752 + 2 * 1360 = 3472.
constexpr size_t kPointSize = 240, kEntrySize = 1360, kCatalogueSlots = 10;
constexpr uint32_t kUnits = 32;
constexpr uint32_t kCancelled = 3, kFailed = 2;
constexpr size_t kUserNameSize = 89;
constexpr size_t kSecondPoint = 504;  // the sensitivity test's second point is present
// Between the first measurement at 352 and the catalogue copy at 5152.
constexpr unsigned kMaxMeasurements = 20;

// Where the fields of a test type sit in the record.
struct Layout {
  size_t user, levelCheck, levelStart, temperature, start, end;
  size_t limits;     // eccentricity and repeatability: the index, limits and unit (as in a point)
  size_t points;     // the first test point
  size_t catalogue;  // the catalogue copy
};
constexpr Layout kSensitivity{144, 233, 234, 240, 248, 256, 0, 264, 752};
// The limits start is lowered by 124 (kIndex) so that the offsets used within a point also fit the
// record's own group: 164 + 124 = 288 is the index byte here, and 180 + 124 = 304 for
// repeatability. Sensitivity has 0 because each of its points carries its own index and limits.
constexpr Layout kEccentricity{144, 233, 234, 240, 248, 256, 288 - 124, 336, 1536};
constexpr Layout kRepeatability{164, 253, 254, 256, 264, 272, 304 - 124, 352, 5152};
// Within a test point (the record's own limits share these offsets from Layout::limits).
constexpr size_t kPointResult = 96, kIndex = 124, kWarningSet = 125, kWarning = 126, kControl = 142, kLimitText = 16,
                 kLimitUnit = 160, kWithinLimit = 164, kDeviation = 165, kDeviationSize = 27, kZero = 192,
                 kTareUsed = 200, kTare = 208, kLevel = 217, kWeight = 224, kWeightUnit = 232;
// Within a catalogue entry.
constexpr size_t kSingleFlag = 2, kSingle = 4, kCombined = 324;
// These count from the single-weight part, which begins kSingle bytes into the entry. The nominal
// text of slot 0 in a sensitivity record is thus at 752 + 4 + 267 = 1023. The combined offsets
// below count from kCombined in the same way.
constexpr size_t kId = 89, kSetId = 178, kIdSize = 89, kNominal = 267, kNominalSize = 17, kNominalUnit = 284,
                 kClass = 288, kActual = 292, kActualSize = 16, kActualUnit = 308;
constexpr size_t kCombinedNominal = 89, kCombinedNominalSize = 19, kCombinedUnit = 108, kCombinedActual = 112,
                 kMinimumClass = 128, kMembers = 132;
// Twenty points of 240 bytes from 352 end exactly at 5152, so a count held to kMaxMeasurements
// never runs into the catalogue.
static_assert(kRepeatability.points + kMaxMeasurements * kPointSize == kRepeatability.catalogue);
// Repeatability has the catalogue that starts last, ending at 5152 + 10 * 1360 = 18752, so this
// check covers the other two layouts as well.
static_assert(kRepeatability.catalogue + kCatalogueSlots * kEntrySize <= kRecordSize);
static_assert(sizeof(BalanceBusiness::CFG_Test_Weight_ST) == kEntrySize);

// The record's bytes; a read outside gives zero or an empty text.
class Record {
 public:
  // Only a pointer is kept: the record must outlive this view and every builder that uses it.
  explicit Record(const CFG_RoutineTestHistory_ST& record) : m_bytes(reinterpret_cast<const uint8_t*>(&record)) {}
  template <class T>
  T get(size_t at) const {
    T value{};
    // Copying the bytes avoids any alignment demand on the offset, so T must be trivially
    // copyable. A value that would cross the record's end is not read in part but stays zero.
    if (at + sizeof value <= kRecordSize) std::memcpy(&value, m_bytes + at, sizeof value);
    return value;
  }
  uint8_t u8(size_t at) const { return get<uint8_t>(at); }
  uint32_t u32(size_t at) const { return get<uint32_t>(at); }
  double real(size_t at) const { return get<double>(at); }
  QString text(size_t at, size_t size) const {
    if (at >= kRecordSize) return {};
    // The size is cut to what is left of the record, so a field near the end cannot be read past
    // it.
    return SCR_FieldText(m_bytes + at, std::min(size, kRecordSize - at));
  }
  std::string stdText(size_t at, size_t size) const { return text(at, size).toStdString(); }

 private:
  const uint8_t* m_bytes;
};

// Collects the rows of one page. It holds references to the record view, the texts and the layout,
// which must all outlive it, and reads levelCheck once, since that flag decides for every point
// whether being out of level is marked red.
class Builder {
 public:
  Builder(const Record& record, SCR_DetailTexts_I& texts, const Layout& layout)
      : r(record), texts(texts), layout(layout), levelCheck(record.u8(layout.levelCheck) != 0) {}

  void add(Kind kind, QString label = {}, QString value = {}, bool red = false) {
    SCR_DetailRow_ST row = SCR_DetailRow(kind, std::move(label), std::move(value));
    row.red = red;
    rows.push_back(std::move(row));
  }
  void divider() { add(Kind::Divider); }
  QString level(bool ok) const {
    return ok ? SCR_TestDetailDecoder_C::tr("OK") : SCR_TestDetailDecoder_C::tr("Out of level");
  }

  // The opening block shared by the three tests. The result row is built by hand because add() has
  // no parameter for an icon.
  void header(uint32_t result, bool repeatability) {
    add(Kind::Top);
    SCR_DetailRow_ST first = SCR_DetailRow(Kind::Height2, D::testResult(result));
    first.icon = QString::fromLatin1(D::resultIcon(result));
    rows.push_back(std::move(first));
    divider();
    if (repeatability) {
      const QString deviation = r.text(140, 24);
      // A failed test shows the stored deviation in red, unless it is the "---" placeholder. Other
      // results show it plain and replace an empty text with "---".
      if (result == kFailed)
        add(Kind::Value2, SCR_TestDetailDecoder_C::tr("Standard deviation"), deviation,
            deviation != QStringLiteral("---"));
      else
        add(Kind::Value2, SCR_TestDetailDecoder_C::tr("Standard deviation"),
            deviation.isEmpty() ? QStringLiteral("---") : deviation);
      divider();
    }
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Level state at start"), level(r.u8(layout.levelStart) != 0));
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Cell temperature"),
        QString::number(r.real(layout.temperature), 'f', 1) + QStringLiteral(" °C"));
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Test start"),
        texts.clock(r.get<Utilities::SYS_Clock_ST>(layout.start)));
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Test end"), texts.clock(r.get<Utilities::SYS_Clock_ST>(layout.end)));
    const QString user = r.text(layout.user, kUserNameSize);
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("User name"), user.isEmpty() ? QStringLiteral("---") : user);
  }

  // Takes the record offset of a catalogue entry, not a slot index. ID and set ID rows appear only
  // when their texts are filled, and the closing divider separates this weight from what follows.
  void single(size_t entry) {
    const size_t at = entry + kSingle;
    // The whole entry is copied out because the tests for an actual weight and a next calibration
    // take the struct, while the texts are still read by offset.
    const auto weight = r.get<BalanceBusiness::CFG_Test_Weight_ST>(entry);
    const QString id = r.text(at + kId, kIdSize);
    if (!id.isEmpty()) add(Kind::Value, SCR_TestDetailDecoder_C::tr("Test weight ID"), id);
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Weight class"),
        texts.weightClass(static_cast<int32_t>(r.u32(at + kClass))));
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Nominal weight"),
        texts.nominal(r.stdText(at + kNominal, kNominalSize), r.u32(at + kNominalUnit)));
    const std::string actual = r.stdText(at + kActual, kActualSize);
    if (BalanceBusiness::CFG_TestWeightHasActual(weight))
      add(Kind::Value, SCR_TestDetailDecoder_C::tr("Actual weight"), texts.nominal(actual, r.u32(at + kActualUnit)));
    if (BalanceBusiness::CFG_TestWeightHasNextCalibration(weight))
      add(Kind::Value, SCR_TestDetailDecoder_C::tr("Next calibration date"), texts.date(weight.calibrationDate));
    const QString setId = r.text(at + kSetId, kIdSize);
    if (!setId.isEmpty()) add(Kind::Value, SCR_TestDetailDecoder_C::tr("Weight set ID"), setId);
    divider();
  }

  // The test weight the index names in the catalogue copy.
  void testWeight(uint8_t index) {
    // The index is a byte from the record and may be up to 255. Slots 0 to 9 exist, and anything
    // else gives a warning and no weight rows, while the caller carries on with the limits.
    if (index >= kCatalogueSlots) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "test weight index %u outside the catalogue, no test weight shown",
                                   static_cast<unsigned>(index));
      return;
    }
    const size_t entry = layout.catalogue + index * kEntrySize;
    if (r.u8(entry + kSingleFlag) != 0) {
      single(entry);
      return;
    }
    const size_t at = entry + kCombined;
    const uint32_t unit = r.u32(at + kCombinedUnit);
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Test weight type"), SCR_TestDetailDecoder_C::tr("Combined weight"));
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Minimum weight class"),
        texts.weightClass(static_cast<int32_t>(r.u32(at + kMinimumClass))));
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Nominal weight"),
        texts.nominal(r.stdText(at + kCombinedNominal, kCombinedNominalSize), unit));
    const std::string actual = r.stdText(at + kCombinedActual, kActualSize);
    if (BalanceBusiness::CFG_TestWeightHasCombinedActual(r.get<BalanceBusiness::CFG_Test_Weight_ST>(entry)))
      add(Kind::Value, SCR_TestDetailDecoder_C::tr("Actual weight"), texts.nominal(actual, unit));
    divider();
    // Bit i names catalogue slot i, so a value of 5 lists slots 0 and 2; bits 10 to 15 are
    // ignored. Members go to single(), not back to testWeight(), so an entry that names itself or
    // another combined weight cannot cause recursion.
    const auto members = r.get<uint16_t>(at + kMembers);
    for (size_t i = 0; i < kCatalogueSlots; ++i) {
      if ((members & (1u << i)) != 0) single(layout.catalogue + i * kEntrySize);
    }
  }

  // The limit rows at the index/limit group at; false for an invalid unit.
  bool limits(size_t at) {
    // Checked before any row is added, so a bad unit leaves no half-written limits. Units 0 to 31
    // pass. The warning limit appears only when its flag is set, the control limit in every valid
    // case.
    const uint32_t unit = r.u32(at + kLimitUnit);
    if (unit >= kUnits) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d",
                                   "limits", static_cast<int>(unit));
      return false;
    }
    if (r.u8(at + kWarningSet) != 0)
      add(Kind::Value, SCR_TestDetailDecoder_C::tr("Warning limit"),
          texts.limit(unit, r.stdText(at + kWarning, kLimitText)));
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Control limit"),
        texts.limit(unit, r.stdText(at + kControl, kLimitText)));
    return true;
  }

  void zeroOrTare(size_t point, bool cancelled) {
    // The tare flag picks the label even for a cancelled point, where the value is only "---".
    // Otherwise it also picks the field: tare at offset 208 or zero at 192, both in the point's
    // weight unit.
    const bool tare = r.u8(point + kTareUsed) != 0;
    const QString label = tare ? SCR_TestDetailDecoder_C::tr("Tare") : SCR_TestDetailDecoder_C::tr("Zero");
    if (cancelled) {
      add(Kind::Value, label, QStringLiteral("---"));
      return;
    }
    add(Kind::Value, label, texts.weight(r.real(point + (tare ? kTare : kZero)), r.u32(point + kWeightUnit)));
  }

  // The rows of a measured point: weight (when asked), deviation, state, level, zero/tare.
  void measured(size_t point, bool withWeight, bool withDeviation, bool withState, bool withZero) {
    // The flags let one function serve the three tests; the level row is the only unconditional
    // one. Red follows separate rules: the deviation needs a failed point whose within-limit byte
    // is 0, the state a failed point or a checked level that was off, and the level row only the
    // latter. A passed point that was out of level thus has a red state when levelCheck is set.
    const uint32_t result = r.u32(point + kPointResult);
    const bool outOfLevel = r.u8(point + kLevel) == 0;
    if (withWeight)
      add(Kind::Value, SCR_TestDetailDecoder_C::tr("Weight"),
          texts.weight(r.real(point + kWeight), r.u32(point + kWeightUnit)));
    if (withDeviation)
      add(Kind::Value, SCR_TestDetailDecoder_C::tr("Weight deviation"), r.text(point + kDeviation, kDeviationSize),
          result == kFailed && r.u8(point + kWithinLimit) == 0);
    if (withState)
      add(Kind::Value, SCR_TestDetailDecoder_C::tr("Test point state"), D::pointResult(result),
          (levelCheck && outOfLevel) || result == kFailed);
    add(Kind::Value, SCR_TestDetailDecoder_C::tr("Level state"), level(!outOfLevel), levelCheck && outOfLevel);
    if (withZero) zeroOrTare(point, false);
  }

  // The labels arrive as variables, which the translation extractor cannot see in tr(), so callers
  // mark each literal with QT_TRANSLATE_NOOP.
  void dashes(std::initializer_list<const char*> labels) {
    for (const char* label : labels) add(Kind::Value, SCR_TestDetailDecoder_C::tr(label), QStringLiteral("---"));
  }

  // A measured point's rows, each "---".
  void cancelledPoint(size_t point) {
    dashes({QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Weight"),
            QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Weight deviation"),
            QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Test point state"),
            QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Level state")});
    zeroOrTare(point, true);
  }

  // Eccentricity and repeatability: the test weight of the record and its limits; false
  // for an invalid unit, which ends the page.
  bool weightAndLimits(size_t group) {
    divider();
    // The group uses the offsets of a point, so the index and the limits are read with the same
    // code as for a sensitivity point.
    testWeight(r.u8(group + kIndex));
    if (!limits(group)) return false;
    add(Kind::BottomBarGe);
    return true;
  }

  void sensitivityPoint(const QString& title, size_t point, bool cancelled) {
    add(Kind::TitleLine, title);
    add(Kind::TopBarGe);
    testWeight(r.u8(point + kIndex));
    // An invalid unit ends only this point's rows; Sensitivity still goes on to the next point and
    // the closing row.
    if (!limits(point)) return;
    divider();
    // The caller can force the cancelled form for a point that was never reached; otherwise the
    // point's own result decides.
    cancelled = cancelled || r.u32(point + kPointResult) == kCancelled;
    if (cancelled) {
      cancelledPoint(point);
      return;
    }
    measured(point, true, true, true, true);
  }

  const Record& r;
  SCR_DetailTexts_I& texts;
  const Layout& layout;
  const bool levelCheck;
  SCR_DetailRows rows;
};

void Sensitivity(Builder& b, uint32_t result) {
  b.header(result, false);
  b.add(Kind::BottomBarGe);
  // The first point ends at 264 + 240 = 504, where the flag for the second one sits. The second
  // point starts at 512 and ends at 752, where the catalogue begins.
  const size_t first = kSensitivity.points, second = 512;
  if (b.r.u8(kSecondPoint) != 0) {
    b.sensitivityPoint(SCR_TestDetailDecoder_C::tr("Test point 1"), first, false);
    b.add(Kind::BottomBarGe);
    // A test cancelled in its first point never measured the second.
    b.sensitivityPoint(SCR_TestDetailDecoder_C::tr("Test point 2"), second,
                       b.r.u32(first + kPointResult) == kCancelled);
  } else {
    b.sensitivityPoint(SCR_TestDetailDecoder_C::tr("Test point"), first, false);
  }
  b.add(Kind::Bottom);
}

void Eccentricity(Builder& b, uint32_t result) {
  b.header(result, false);
  if (!b.weightAndLimits(kEccentricity.limits)) return;
  // The five positions start at 336, 576, 816, 1056 and 1296, and the last ends at 1536, the start
  // of the catalogue.
  for (size_t n = 0; n < 5; ++n) {
    const size_t point = kEccentricity.points + n * kPointSize;
    b.add(Kind::Section, SCR_TestDetailDecoder_C::tr("Position") + QLatin1Char(' ') + QString::number(n + 1));
    b.add(Kind::TopBarGe);
    // A cancelled test dashes out all five positions, even those whose own result says otherwise.
    const bool cancelled = result == kCancelled || b.r.u32(point + kPointResult) == kCancelled;
    // Only the first position has weight and zero or tare rows, in the cancelled form as in the
    // measured one below.
    if (cancelled && n == 0) {
      b.cancelledPoint(point);
    } else if (cancelled) {
      b.dashes({QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Center deviation"),
                QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Test point state"),
                QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Level state")});
    } else {
      b.measured(point, n == 0, true, true, n == 0);
    }
    b.add(n == 4 ? Kind::Bottom : Kind::BottomBarGe);
  }
}

void Repeatability(Builder& b, uint32_t result) {
  b.header(result, true);
  if (!b.weightAndLimits(kRepeatability.limits)) return;
  // The count comes from the record and is cut to what fits before the catalogue: a stored 25
  // shows 20 measurements and logs a warning.
  unsigned count = b.r.u8(344);
  if (count > kMaxMeasurements) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%u measurements, the record holds %u",
                                 count, kMaxMeasurements);
    count = kMaxMeasurements;
  }
  for (unsigned n = 0; n < count; ++n) {
    const size_t point = kRepeatability.points + n * kPointSize;
    b.add(Kind::Section, SCR_TestDetailDecoder_C::tr("Measurement") + QLatin1Char(' ') + QString::number(n + 1));
    b.add(Kind::TopBarGe);
    if (result == kCancelled || b.r.u32(point + kPointResult) == kCancelled) {
      b.dashes({QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Weight"),
                QT_TRANSLATE_NOOP("HMI::SCR_TestsHistoryDetailsPresenter_C", "Level state")});
      b.zeroOrTare(point, true);
    } else {
      b.measured(point, true, false, false, true);
    }
    // The bar goes only between measurements, since the closing row follows the last: three
    // measurements give two bars here, and a count of 0 gives none.
    if (n + 1 < count) b.add(Kind::BottomBarGe);
  }
  b.add(Kind::Bottom);
}

}  // namespace

SCR_TestDetailDecoder_C::Title SCR_TestDetailDecoder_C::title(uint32_t type) {
  static constexpr Title kTitles[] = {
      {QT_TR_NOOP("Sensitivity test"), "weight_test_external_SE_header_dark"},
      {QT_TR_NOOP("Eccentricity test"), "weight_test_external_EC_header_dark"},
      {QT_TR_NOOP("Repeatability test"), "weight_test_external_RP_header_dark"},
  };
  // A type outside the table gives a default Title, so callers must cope with one that names no
  // test.
  return type < std::size(kTitles) ? kTitles[type] : Title{};
}

QString SCR_TestDetailDecoder_C::testResult(uint32_t result) {
  static constexpr const char* kTexts[] = {QT_TR_NOOP("Passed"), QT_TR_NOOP("Passed (Warning)"), QT_TR_NOOP("Failed"),
                                           QT_TR_NOOP("Cancelled"), QT_TR_NOOP("Failed")};
  return result < std::size(kTexts) ? tr(kTexts[result]) : QString();
}

const char* SCR_TestDetailDecoder_C::resultIcon(uint32_t result) {
  // Result 4 is a failure as 2 is: the same icon.
  static constexpr const char* kIcons[] = {"message_confirmation_header_bright", "message_warning_header_bright",
                                           "message_critical_header_bright", "message_cancelled_header_bright",
                                           "message_critical_header_bright"};
  // An unknown result gives an empty string and not null, which header() turns into an empty icon
  // name.
  return result < std::size(kIcons) ? kIcons[result] : "";
}

QString SCR_TestDetailDecoder_C::pointResult(uint32_t result) {
  switch (result) {
    case 0:
      return QStringLiteral("OK");
    case 1:
      return tr("Outside warning limits");
    case 2:
    case 4:
      return tr("Failed");
    case 3:
      return tr("Cancelled");
    default:
      return {};
  }
}

SCR_DetailRows SCR_TestDetailDecoder_C::rows(const CFG_RoutineTestHistory_ST& record, SCR_DetailTexts_I& texts) {
  const Record r(record);
  const uint32_t type = r.u32(0);
  const uint32_t result = r.u32(136);
  const Layout* layouts[] = {&kSensitivity, &kEccentricity, &kRepeatability};
  // The type is tested before it indexes the layouts; an unknown one gives no rows at all, not
  // even the frame.
  if (type >= std::size(layouts)) return {};
  Builder b(r, texts, *layouts[type]);
  if (type == 0) Sensitivity(b, result);
  if (type == 1) Eccentricity(b, result);
  if (type == 2) Repeatability(b, result);
  // A member of a local object is not moved implicitly on return, so without std::move the whole
  // row list would be copied.
  return std::move(b.rows);
}

}  // namespace HMI
