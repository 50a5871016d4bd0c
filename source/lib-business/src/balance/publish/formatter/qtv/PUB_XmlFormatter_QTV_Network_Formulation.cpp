/*
 * Writes the Task of two applications, formulation and totaling, whose weighings are saved as a
 * series: a state item gives the count and the entries are then read by index, one at a time. Both
 * classes run the same sequence of identifiers, level status and results, and share the helpers in
 * the unnamed namespace. A failure in the identifiers is passed over, while one in the level
 * status or the results makes the Task fail. Each node opens the series again for itself, so no
 * count is carried from one method to the next. Weighings come from the series and totals from the
 * published record, so the two are not derived from each other.
 */
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Formulation.h"

#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/applications/formulation/APP_FormulationAppl.h"
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlNode_C;

constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Formulation";
// Each application has two ids that belong together: the state, which holds the count, and the
// entries, which are read by index below that count.
constexpr uint16_t kFormulationState = 51404;
constexpr uint16_t kFormulationEntries = 51504;
constexpr uint16_t kTotalingState = 51407;
constexpr uint16_t kTotalingEntries = 51507;
constexpr size_t kFormulationEntrySize = 4712;
constexpr size_t kTotalingEntrySize = 4864;
// The two entry kinds that drive the tare numbering in the formulation results; other kinds leave
// the running number as it is.
constexpr int32_t kTareStep = 3;
constexpr int32_t kResetsTareCount = 1;

// Entries are read as raw bytes straight into these structures, so a change of their size must
// stop the build. Only the size is checked: swapping members of equal size would still compile and
// read wrong values.
static_assert(sizeof(ADP_FormulationStoredSample_ST) == kFormulationEntrySize);
static_assert(sizeof(ADP_ApplicationSamples_ST) == kTotalingEntrySize);

const PUB_FormulationResultData_ST kNoFormulation{};
const PUB_TotalingResultData_ST kNoTotaling{};

// Clears the whole object bytewise, padding and default member values included, so it suits plain
// data structures only. The results are used as read buffers for series entries.
template <typename T>
std::unique_ptr<T> Cleared() {
  auto value = std::make_unique<T>();
  std::memset(static_cast<void*>(value.get()), 0, sizeof(T));
  return value;
}

// The state item of a series: open with a count, or not.
bool OpenSeries(const PUB_QtvSeriesReader_I& reader, uint16_t id, uint16_t& count) {
  auto state = std::make_unique<BALTypes>();
  // Set before the read, so that a failed read leaves 0 in the caller's count. A failed read and a
  // closed series both return false and look the same to the caller.
  count = 0;
  return reader.ReadState(id, *state) && PUB_QtvSeriesReader_I::SeriesOpen(*state, count);
}

// The series' identifiers of a result: three, or none when there is no open series.
bool SeriesIdentifiers(UTL_XmlNode_C& task, bool open, const PUB_SeriesIdentifications_ST& series, bool allowed) {
  using Base = PUB_XmlFormatter_QTV_Network_Base_C;
  UTL_XmlNode_C identifiers;
  if (!Base::Element(task, identifiers, "TaskIdentifiers"))
    return Base::CreateFailed(kSrc, "TaskIdentifiers", __func__, __LINE__);
  // A closed series is no error: the empty TaskIdentifiers element stays in the document.
  if (!open) return true;
  // Absent entries go through TaskIdentifier as well, with present false, instead of being skipped
  // here. The value is trimmed, unlike in the differential-weighing document, which passes it on
  // as stored.
  for (const PUB_SeriesIdentification_ST& entry : series.entries) {
    const bool present = allowed && entry.present != 0;
    if (!Base::TaskIdentifier(identifiers, present, Base::Trimmed(Base::FieldText(entry.value, sizeof entry.value)),
                              Base::FieldText(entry.description, sizeof entry.description)))
      return false;
  }
  return true;
}

// An inactive identification writes nothing and still returns true; false means only that the
// element could not be created.
bool SampleIdentifier(UTL_XmlNode_C& weighing, const APP_AppIdentification_ST& id) {
  using Base = PUB_XmlFormatter_QTV_Network_Base_C;
  if (id.active == 0) return true;
  if (Base::TextWithAttribute(weighing, "ResultIdentifier", Base::Trimmed(Base::FieldText(id.value, sizeof id.value)),
                              "description", "Sample ID"))
    return true;
  return Base::CreateFailed(kSrc, "ResultIdentifier", __func__, __LINE__);
}

// Pretared is true for tare mode 2 alone. Mode 0, which the totaling results report as gross,
// gives false like the remaining modes.
bool StableAndPretared(UTL_XmlNode_C& weighing, const Utilities::WP_WEIGHT_tWeight& weight) {
  using Base = PUB_XmlFormatter_QTV_Network_Base_C;
  if (!Base::Text(weighing, "Stable", Base::TrueFalse(ADP_WeighingParameter_I::IsWeightStable(weight))))
    return Base::CreateFailed(kSrc, "Stable", __func__, __LINE__);
  if (!Base::Text(weighing, "Pretared", Base::TrueFalse(weight.tareMode == 2)))
    return Base::CreateFailed(kSrc, "Pretared", __func__, __LINE__);
  return true;
}

}  // namespace

// ---- formulation

PUB_XmlFormatter_QTV_Network_Formulation_C::PUB_XmlFormatter_QTV_Network_Formulation_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_FORMULATION) {}

// Falls back to an empty record with static lifetime, so the returned reference stays valid
// without a published record.
const PUB_FormulationResultData_ST& PUB_XmlFormatter_QTV_Network_Formulation_C::Formulation() const {
  return Record() != nullptr ? Record()->formulationResult : kNoFormulation;
}

bool PUB_XmlFormatter_QTV_Network_Formulation_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& task) {
  if (!TaskElement(root, task, "Formulation")) return false;
  (void)createTaskIdentifiersNode(task);  // logged; the document goes on
  if (!LiveLevelStatus(task, kSrc)) return false;
  return createResultsNode(task);
}

bool PUB_XmlFormatter_QTV_Network_Formulation_C::createTaskIdentifiersNode(UTL_XmlNode_C& task) {
  uint16_t count = 0;
  // Passes true for allowed, so the present flags of the record alone decide. Totaling adds a
  // condition on its first saved sample.
  return SeriesIdentifiers(task, OpenSeries(Reader(), kFormulationState, count), Formulation().series, true);
}

bool PUB_XmlFormatter_QTV_Network_Formulation_C::createResultsNode(UTL_XmlNode_C& task) {
  if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
  const PUB_FormulationResultData_ST& record = Formulation();
  UTL_XmlNode_C results;
  if (!Element(task, results, "Results")) return CreateFailed(kSrc, "Results", __func__, __LINE__);
  uint16_t count = 0;
  // Without an open series Results stays empty: neither a ResultItem nor the Total is written.
  if (!OpenSeries(Reader(), kFormulationState, count)) return true;
  const std::string unit = UnitText(m_unit);
  // One buffer serves the whole loop and each read overwrites it. Anything needed in a later pass
  // has to be copied out, as is done with the kind in previous.
  auto entry = Cleared<ADP_FormulationStoredSample_ST>();
  uint32_t tares = 0;
  // Starting with a kind other than a tare step makes a leading tare step count as number 1.
  int32_t previous = kResetsTareCount;
  for (uint16_t i = 0; i < count; ++i) {
    // An entry that cannot be read ends the list but not the document; the weighings so far stay
    // and the Total follows.
    if (!Reader().ReadEntry(kFormulationEntries, i, reinterpret_cast<uint8_t*>(entry.get()), sizeof *entry)) break;
    const ADP_FormulationStoredSample_ST& s = *entry;
    // Tare steps get no ResultItem of their own; they only set the TareNumber of the weighings
    // after them. Kinds 1, 3, 3, 2 give tares 0, 1, 2, 2, so the last weighing carries TareNumber
    // 2. A later tare step after that weighing starts again at 1, because previous is then 2.
    if (s.kind == kTareStep) {
      tares = previous == kTareStep ? tares + 1 : 1;
      previous = s.kind;
      continue;
    }
    if (s.kind == kResetsTareCount) tares = 0;
    previous = s.kind;
    UTL_XmlNode_C item;
    if (!Element(results, item, "ResultItem")) return CreateFailed(kSrc, "ResultItem", __func__, __LINE__);
    UTL_XmlNode_C weighing;
    if (!Element(item, weighing, "Weighing")) return CreateFailed(kSrc, "Weighing", __func__, __LINE__);
    if (!SampleIdentifier(weighing, s.ids.entries[3])) return false;
    // Uses the stored number, not the loop index, which also counts the tare steps that are
    // skipped.
    if (!Text(weighing, "SampleNumber", std::to_string(s.number)))
      return CreateFailed(kSrc, "SampleNumber", __func__, __LINE__);
    // The net block's flag is the byte in front of its value.
    const ValueAndUnit net = s.containerTare != 0 ? LastValueAndUnit(FieldText(s.netText, sizeof s.netText))
                                                  : LastValueAndUnit(FieldText(s.grossText, sizeof s.grossText));
    // When the flag was 0 the net value came from the gross text, so NetWeight then repeats the
    // gross weight. A text that yields no value and unit is left out without failing.
    if (net.present && !TextWithAttribute(weighing, "NetWeight", net.value, "unit", net.unit))
      return CreateFailed(kSrc, "NetWeight", __func__, __LINE__);
    if (s.tarePresent != 0) {
      const ValueAndUnit tare = PairOf(FieldText(s.tareText, sizeof s.tareText));
      if (tare.present) {
        std::vector<Utilities::UTL_Attribute_ST> attributes{{"unit", tare.unit}};
        // TareNumber is left out while no tare step has been counted, in contrast to the branch
        // below, which states "0".
        if (tares != 0) attributes.push_back({"TareNumber", std::to_string(tares)});
        if (!TextWithAttributes(weighing, "TareWeight", tare.value, attributes))
          return CreateFailed(kSrc, "TareWeight", __func__, __LINE__);
      }
    } else {
      // Without a tare a zero is formatted in the weighing's own range, so that it looks like a
      // weight of this balance. The buffer starts cleared and has one byte more than the 25 passed
      // on. If the unit has no platform counterpart the text stays empty, but TareWeight is still
      // written.
      uint32_t platform = 0;
      char zero[26] = {};
      if (ADP_WeighingParameter_I::ToPlatformUnit(m_unit, platform))
        (void)PlatformCore::WP_WeightMngr_C::ConvertWeightToStringWithRange(0, zero, platform, 25, s.weight.grossRange);
      if (!TextWithAttributes(weighing, "TareWeight", FieldText(zero, sizeof zero),
                              {{"unit", unit}, {"TareNumber", "0"}}))
        return CreateFailed(kSrc, "TareWeight", __func__, __LINE__);
    }
    if (s.grossPresent != 0) {
      const ValueAndUnit gross = LastValueAndUnit(FieldText(s.grossText, sizeof s.grossText));
      if (gross.present && !TextWithAttribute(weighing, "GrossWeight", gross.value, "unit", gross.unit))
        return CreateFailed(kSrc, "GrossWeight", __func__, __LINE__);
    }
    if (!StableAndPretared(weighing, s.weight)) return false;
  }
  // Reached also after the loop has stopped early. NumberOfComponents and the three totals are
  // those of the record, so they need not match the items listed above.
  UTL_XmlNode_C total;
  if (!Element(results, total, "Total")) return CreateFailed(kSrc, "Total", __func__, __LINE__);
  if (!Text(total, "NumberOfComponents", std::to_string(record.componentCount)))
    return CreateFailed(kSrc, "NumberOfComponents", __func__, __LINE__);
  // Each total is value and unit: its value piece goes with the formatter's unit, never
  // "12.3 g" with a unit of its own.
  const struct {
    const char* name;
    std::string text;
  } totals[] = {{"NetWeightTotal", FieldText(record.netTotal, sizeof record.netTotal)},
                {"TareWeightTotal", FieldText(record.tareTotal, sizeof record.tareTotal)},
                {"GrossWeightTotal", FieldText(record.grossTotal, sizeof record.grossTotal)}};
  // The unit attribute is the same for the three totals, while the net, tare and gross weights
  // taken from stored texts above carry the unit found in the text.
  for (const auto& t : totals)
    if (!TextWithAttribute(total, t.name, ValuePiece(t.text), "unit", unit))
      return CreateFailed(kSrc, t.name, __func__, __LINE__);
  return true;
}

// ---- totaling

PUB_XmlFormatter_QTV_Network_Totaling_C::PUB_XmlFormatter_QTV_Network_Totaling_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_TOTALING) {}

const PUB_TotalingResultData_ST& PUB_XmlFormatter_QTV_Network_Totaling_C::Totaling() const {
  return Record() != nullptr ? Record()->totalingResult : kNoTotaling;
}

bool PUB_XmlFormatter_QTV_Network_Totaling_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& task) {
  if (!TaskElement(root, task, "Totaling")) return false;
  (void)createTaskIdentifiersNode(task);  // logged; the document goes on
  if (!LiveLevelStatus(task, kSrc)) return false;
  return createResultsNode(task);
}

bool PUB_XmlFormatter_QTV_Network_Totaling_C::createTaskIdentifiersNode(UTL_XmlNode_C& task) {
  uint16_t count = 0;
  const bool open = OpenSeries(Reader(), kTotalingState, count);
  // The identifiers count only when the first saved sample used its first identification.
  auto first = Cleared<ADP_ApplicationSamples_ST>();
  // The order of the tests matters: the entry is read only from an open series, and its
  // identification is looked at only after a successful read. If the read fails, the identifiers
  // are passed on as not present.
  const bool allowed =
      open && Reader().ReadEntry(kTotalingEntries, 0, reinterpret_cast<uint8_t*>(first.get()), sizeof *first) &&
      first->ids.entries[0].active != 0;
  return SeriesIdentifiers(task, open, Totaling().series, allowed);
}

// Unlike formulation, each saved entry becomes a ResultItem, as there are no tare steps to fold
// into the next weighing.
bool PUB_XmlFormatter_QTV_Network_Totaling_C::createResultsNode(UTL_XmlNode_C& task) {
  if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
  const PUB_TotalingResultData_ST& record = Totaling();
  UTL_XmlNode_C results;
  if (!Element(task, results, "Results")) return CreateFailed(kSrc, "Results", __func__, __LINE__);
  uint16_t count = 0;
  if (!OpenSeries(Reader(), kTotalingState, count)) return true;
  const std::string unit = UnitText(m_unit);
  auto entry = Cleared<ADP_ApplicationSamples_ST>();
  for (uint16_t i = 0; i < count; ++i) {
    if (!Reader().ReadEntry(kTotalingEntries, i, reinterpret_cast<uint8_t*>(entry.get()), sizeof *entry)) break;
    const ADP_ApplicationSamples_ST& s = *entry;
    UTL_XmlNode_C item;
    if (!Element(results, item, "ResultItem")) return CreateFailed(kSrc, "ResultItem", __func__, __LINE__);
    UTL_XmlNode_C weighing;
    if (!Element(item, weighing, "Weighing")) return CreateFailed(kSrc, "Weighing", __func__, __LINE__);
    if (!SampleIdentifier(weighing, s.ids.entries[3])) return false;
    // Entries count from 0 and samples from 1, so entry 0 is written as sample 1.
    if (!Text(weighing, "SampleNumber", std::to_string(i + 1)))
      return CreateFailed(kSrc, "SampleNumber", __func__, __LINE__);
    // The weight is formatted in the formatter's unit, so the unit attribute has to come from the
    // same m_unit. The selection 1 asks for the net value; with tare mode 0 the result is labelled
    // gross instead.
    if (!TextWithAttributes(weighing, "SampleWeight", WeightText(s.weight, m_unit, 1, 25),
                            {{"unit", unit}, {"resultType", s.weight.tareMode == 0 ? "gross" : "net"}}))
      return CreateFailed(kSrc, "SampleWeight", __func__, __LINE__);
    if (!StableAndPretared(weighing, s.weight)) return false;
  }
  UTL_XmlNode_C total;
  if (!Element(results, total, "Total")) return CreateFailed(kSrc, "Total", __func__, __LINE__);
  // The count of the record, not of the loop, which may have ended at an unreadable entry.
  if (!Text(total, "NumberOfSamples", std::to_string(record.sampleCount)))
    return CreateFailed(kSrc, "NumberOfSamples", __func__, __LINE__);
  // The total is mandatory here: a text without a value and unit makes the Task fail, where a
  // formulation weighing would just leave its element out. The unit comes from the text itself,
  // not from m_unit.
  const ValueAndUnit weight = LastValueAndUnit(FieldText(record.totalText, sizeof record.totalText));
  if (!weight.present || !TextWithAttribute(total, "TotalWeight", weight.value, "unit", weight.unit))
    return CreateFailed(kSrc, "TotalWeight", __func__, __LINE__);
  return true;
}

}  // namespace BalanceBusiness
