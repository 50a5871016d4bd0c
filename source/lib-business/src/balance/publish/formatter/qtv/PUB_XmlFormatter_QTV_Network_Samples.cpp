/*
 * Writes the Results of four applications that publish one sample each: basic weighing, piece
 * counting, check weighing and dynamic weighing. Each createResultsNode fills a Layout through
 * Common, changes the fields in which it differs, and hands it to the shared Results function,
 * which writes the elements in one fixed order. Basic weighing also adds a Brevolt element to the
 * balance node, and dynamic weighing builds its own Task to insert the measuring time. The Layout
 * only points to the sample, so it is meant to live no longer than the call that builds it.
 */
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Samples.h"

#include <cstring>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "morvanewrapper/ADP_WeighingParameter.h"

namespace BalanceBusiness {
namespace {

using Base = PUB_XmlFormatter_QTV_Network_Base_C;
using Utilities::UTL_Attribute_ST;
using Utilities::UTL_XmlNode_C;

constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Samples";
// The selections handed to WeightText: they decide which part of the stored weight is formatted.
constexpr uint32_t kTare = 0, kNet = 1, kGross = 2;
constexpr uint32_t kBelowMinimumWeight = 6;
// Offsets in the contextual settings.
constexpr size_t kInformationUnit = 100;
constexpr size_t kMeasuringTime = 152;
constexpr size_t kReferencePieces = 228;
constexpr size_t kReferenceMode = 232;
// The text's 19 bytes from 237 end at 256, exactly where its unit begins. Changing one of these
// three values means checking the others.
constexpr size_t kPieceWeight = 237;
constexpr size_t kPieceWeightSize = 19;
constexpr size_t kPieceWeightUnit = 256;
constexpr uint32_t kManualReference = 1;
// Offsets in a weighing profile.
constexpr size_t kMinimumWeight = 4;
// Same pattern as the piece weight: 20 bytes from offset 4 reach up to the unit at 24.
constexpr size_t kMinimumWeightSize = 20;
constexpr size_t kMinimumWeightUnit = 24;

// None leaves the brevoltStatus attribute out; Attribute writes it in any case, with an empty text
// while brevoltOn is false.
enum class Brevolt { None, Attribute };
// WhenReported also needs reportRange to be set; Always ignores that switch.
enum class Range { None, WhenReported, Always };

// What the four Results differ in.
struct Layout {
  // Not owned, and Results dereferences it without a test, so a Layout has to be built through
  // Common.
  const PUB_SingleSample_ST* sample{nullptr};
  bool identificationOn{false};
  bool identificationAlways{false};  // basic weighing: the element also when off
  bool contextual{false};
  bool pieces{false};  // ReferencePieceWeight and Quantity instead of the weights
  bool reportRange{false};
  uint32_t unit{25};
  uint32_t informationUnit{25};
  unsigned netWidth{25};
  bool netTrimmed{false};
  // Switched off by piece counting, whose result has neither TareWeight nor GrossWeight.
  bool tareGross{true};
  bool tareGrossTrimmed{false};
  Brevolt brevolt{Brevolt::None};
  bool brevoltOn{false};
  Range range{Range::None};
  // Piece counting's reference.
  std::string pieceWeight;
  // This and the other reference fields are read only when pieces is set.
  uint32_t pieceWeightUnit{25};
  uint32_t referenceMode{0};
  uint16_t referencePieces{0};
};

// What all four share: the sample, its identification switch and the two units.
Layout Common(const PUB_SingleSample_ST& sample, bool identificationOn, bool contextual, uint32_t unit,
              uint32_t informationUnit) {
  // What is not set here keeps its default: no range, no brevoltStatus, a net width of 25 without
  // trimming, and tare and gross written. Dynamic weighing uses exactly these defaults.
  Layout layout;
  layout.sample = &sample;
  layout.identificationOn = identificationOn;
  layout.contextual = contextual;
  layout.unit = unit;
  layout.informationUnit = informationUnit;
  return layout;
}

// Formats from the stored weight at each call, so one sample can be given in the display unit and
// again in the information unit.
std::string Weight(const Layout& layout, uint32_t unit, uint32_t selection, unsigned width, bool trimmed) {
  std::string text = Base::WeightText(layout.sample->weight, unit, selection, width);
  return trimmed ? Base::Trimmed(text) : text;
}

// Only states 1, 3, 4 and 5 add attributes; with another state, such as 0 or 2, the element simply
// has no rangeStatus.
void RangeAttributes(const PUB_SingleSample_ST& sample, std::vector<UTL_Attribute_ST>& attributes) {
  const char* status = nullptr;
  switch (sample.toleranceState) {
    case 1:
      status = "in range(exact nominal)";
      break;
    case 3:
      status = "in range";
      break;
    case 4:
      status = "above range";
      break;
    case 5:
      status = "below range";
      break;
    default:
      return;
  }
  attributes.push_back({"rangeStatus", status});
  // Only state 3 goes on to the deviation. An exact nominal, above range and below range give the
  // status alone.
  if (sample.toleranceState != 3) return;
  attributes.push_back({"deviation", Base::FieldText(sample.deviation, sizeof sample.deviation)});
  attributes.push_back({"deviationUnit", Base::FieldText(sample.deviationUnit, sizeof sample.deviationUnit)});
}

bool Results(UTL_XmlNode_C& task, const Layout& layout) {
  const PUB_SingleSample_ST& sample = *layout.sample;
  UTL_XmlNode_C results;
  if (!Base::Element(task, results, "Results")) return Base::CreateFailed(kSrc, "Results", __func__, __LINE__);
  UTL_XmlNode_C item;
  // The level is the one stored with the sample, not the level at the time the document is built,
  // as in the formulation and totaling documents.
  if (!results.BuildEmptyNodeWithSimpleAttribute(item, "ResultItem", "levelStatus",
                                                 Base::LevelText(sample.levelState == 2)))
    return Base::CreateFailed(kSrc, "ResultItem", __func__, __LINE__);
  UTL_XmlNode_C weighing;
  if (!Base::Element(item, weighing, "Weighing")) return Base::CreateFailed(kSrc, "Weighing", __func__, __LINE__);

  // With identification off, basic weighing still writes the element with an empty value and an
  // empty description; the other three leave it out.
  if (layout.identificationOn || layout.identificationAlways) {
    const PUB_Identification_ST& id = sample.identifications.entries[3];
    const bool on = layout.identificationOn;
    if (!Base::TextWithAttribute(weighing, "ResultIdentifier",
                                 on ? Base::Trimmed(Base::FieldText(id.value, sizeof id.value)) : std::string(),
                                 "description", on ? "Sample ID" : ""))
      return Base::CreateFailed(kSrc, "ResultIdentifier", __func__, __LINE__);
  }
  if (layout.pieces) {
    // The manual mode is tested first, so a manual reference of 1 piece is "manual" and not
    // "single". Otherwise 1 piece gives "single" and 10 pieces give "average".
    const char* type = layout.referenceMode == kManualReference ? "manual"
                       : layout.referencePieces == 1            ? "single"
                                                                : "average";
    if (!Base::TextWithAttributes(weighing, "ReferencePieceWeight", Base::Trimmed(layout.pieceWeight),
                                  {{"unit", Base::UnitText(layout.pieceWeightUnit)},
                                   {"referenceType", type},
                                   {"NoOfReferencePieces", std::to_string(layout.referencePieces)}}))
      return Base::CreateFailed(kSrc, "ReferencePieceWeight", __func__, __LINE__);
  }
  // AdditionalUnit is written even without contextual data, then with empty value and unit. Only
  // basic weighing can get here in that state, since the other three return earlier.
  const std::string additional =
      layout.contextual ? Weight(layout, layout.informationUnit, kNet, 25, true) : std::string();
  const std::string additionalUnit = layout.contextual ? Base::UnitText(layout.informationUnit) : std::string();
  if (!Base::TextWithAttributes(
          weighing, "AdditionalUnit", additional,
          {{"unit", additionalUnit}, {"resultType", sample.weight.tareMode == 0 ? "gross" : "net"}}))
    return Base::CreateFailed(kSrc, "AdditionalUnit", __func__, __LINE__);

  const std::string unit = Base::UnitText(layout.unit);
  // The list starts with the unit and grows in a fixed order: brevoltStatus next, then the range
  // attributes.
  std::vector<UTL_Attribute_ST> attributes{{"unit", unit}};
  if (layout.brevolt == Brevolt::Attribute) {
    std::string status;
    // With the check off the status stays empty, so the attribute is there but claims neither "OK"
    // nor "below minimum weight".
    if (layout.brevoltOn) status = sample.weight.status == kBelowMinimumWeight ? "below minimum weight" : "OK";
    attributes.push_back({"brevoltStatus", status});
  }
  if (layout.range == Range::Always || (layout.range == Range::WhenReported && layout.reportRange))
    RangeAttributes(sample, attributes);
  // Both names carry the net selection in the layout's unit; for piece counting that value is the
  // quantity.
  const char* net = layout.pieces ? "Quantity" : "NetWeight";
  if (!Base::TextWithAttributes(weighing, net, Weight(layout, layout.unit, kNet, layout.netWidth, layout.netTrimmed),
                                attributes))
    return Base::CreateFailed(kSrc, net, __func__, __LINE__);
  // Tare and gross have a fixed width of 15, whatever netWidth says, and a trim switch separate
  // from that of the net weight.
  if (layout.tareGross) {
    if (!Base::TextWithAttribute(weighing, "TareWeight",
                                 Weight(layout, layout.unit, kTare, 15, layout.tareGrossTrimmed), "unit", unit))
      return Base::CreateFailed(kSrc, "TareWeight", __func__, __LINE__);
    if (!Base::TextWithAttribute(weighing, "GrossWeight",
                                 Weight(layout, layout.unit, kGross, 15, layout.tareGrossTrimmed), "unit", unit))
      return Base::CreateFailed(kSrc, "GrossWeight", __func__, __LINE__);
  }
  if (!Base::Text(weighing, "Stable", Base::TrueFalse(ADP_WeighingParameter_I::IsWeightStable(sample.weight))))
    return Base::CreateFailed(kSrc, "Stable", __func__, __LINE__);
  if (!Base::Text(weighing, "Pretared", Base::TrueFalse(sample.weight.tareMode == 2)))
    return Base::CreateFailed(kSrc, "Pretared", __func__, __LINE__);
  return true;
}

}  // namespace

// ---- basic weighing

PUB_XmlFormatter_QTV_Network_BasicWeighing_C::PUB_XmlFormatter_QTV_Network_BasicWeighing_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_WEIGHING) {}

// The base call has to come first because Brevolt is added as a child of the balance node it
// fills. Its result is dropped, so a failure there does not keep the minimum weight out of the
// document.
bool PUB_XmlFormatter_QTV_Network_BasicWeighing_C::createBalanceNode(UTL_XmlNode_C& header, UTL_XmlNode_C& balance) {
  (void)PUB_XmlFormatter_QTV_Network_Base_C::createBalanceNode(header, balance);  // its failure is logged; go on
  if (!BrevoltOn()) return true;
  UTL_XmlNode_C brevolt;
  if (!Element(balance, brevolt, "Brevolt")) return CreateFailed(kSrc, "Brevolt", __func__, __LINE__);
  if (!Text(brevolt, "BrevoltMethod", "Customized")) return CreateFailed(kSrc, "BrevoltMethod", __func__, __LINE__);
  // Copied bytewise because the unit sits at an offset inside a raw byte profile, where a direct
  // 32-bit access could be misaligned.
  uint32_t unit = 25;
  std::memcpy(&unit, BrevoltEntry() + kMinimumWeightUnit, sizeof unit);
  if (!TextWithAttribute(brevolt, "MinimumWeight",
                         FieldText(reinterpret_cast<const char*>(BrevoltEntry() + kMinimumWeight), kMinimumWeightSize),
                         "unit", UnitText(unit)))
    return CreateFailed(kSrc, "MinimumWeight", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormatter_QTV_Network_BasicWeighing_C::createResultsNode(UTL_XmlNode_C& task) {
  // The only one of the four that goes on without contextual data: the contextual flag is passed
  // on instead, and the additional unit then stays empty.
  Layout layout =
      Common(Sample(), SampleIdentificationOn(), m_pContextualData != nullptr, m_unit, SettingsWord(kInformationUnit));
  layout.identificationAlways = true;
  // Net, tare and gross thus share one form here, width 15 with the padding trimmed, while check
  // and dynamic weighing keep the text untrimmed.
  layout.netWidth = 15;
  layout.netTrimmed = true;
  layout.tareGrossTrimmed = true;
  layout.brevolt = Brevolt::Attribute;
  layout.brevoltOn = BrevoltOn();
  layout.range = Range::WhenReported;
  layout.reportRange = ReportToleranceState();
  return Results(task, layout);
}

// ---- piece counting

PUB_XmlFormatter_QTV_Network_PieceCounting_C::PUB_XmlFormatter_QTV_Network_PieceCounting_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_PIECE_COUNTING) {}

bool PUB_XmlFormatter_QTV_Network_PieceCounting_C::createResultsNode(UTL_XmlNode_C& task) {
  // Checked before the settings are read, since the reference data below is taken from them by
  // offset.
  if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
  Layout layout = Common(Sample(), SampleIdentificationOn(), true, m_unit, SettingsWord(kInformationUnit));
  layout.pieces = true;
  layout.tareGross = false;
  layout.range = Range::WhenReported;
  layout.reportRange = ReportToleranceState();
  // Passed with its field size, so the text cannot run into the unit that follows it.
  layout.pieceWeight = FieldText(reinterpret_cast<const char*>(Settings() + kPieceWeight), kPieceWeightSize);
  layout.pieceWeightUnit = SettingsWord(kPieceWeightUnit);
  layout.referenceMode = SettingsWord(kReferenceMode);
  layout.referencePieces = SettingsHalf(kReferencePieces);
  return Results(task, layout);
}

// ---- check weighing

PUB_XmlFormatter_QTV_Network_CheckWeighing_C::PUB_XmlFormatter_QTV_Network_CheckWeighing_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_CHECK_WEIGHING) {}

bool PUB_XmlFormatter_QTV_Network_CheckWeighing_C::createResultsNode(UTL_XmlNode_C& task) {
  if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
  Layout layout = Common(Sample(), SampleIdentificationOn(), true, m_unit, SettingsWord(kInformationUnit));
  // The tolerance status is reported without asking ReportToleranceState(), unlike in basic
  // weighing and piece counting.
  layout.range = Range::Always;
  return Results(task, layout);
}

// ---- dynamic weighing

PUB_XmlFormatter_QTV_Network_Dynamic_C::PUB_XmlFormatter_QTV_Network_Dynamic_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_DYNAMIC_WEIGHING) {}

// Replaces the whole Task sequence so that MeasuringTime stands between the identifiers and the
// results. No level status is written at Task level; it appears on the ResultItem only.
bool PUB_XmlFormatter_QTV_Network_Dynamic_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& task) {
  if (!TaskElement(root, task, "Dynamic weighing")) return false;
  (void)createTaskIdentifiersNode(task);  // logged; the measuring time follows regardless
  if (!TextWithAttribute(task, "MeasuringTime", std::to_string(SettingsHalf(kMeasuringTime)), "unit", "s"))
    return CreateFailed(kSrc, "MeasuringTime", __func__, __LINE__);
  return createResultsNode(task);
}

bool PUB_XmlFormatter_QTV_Network_Dynamic_C::createResultsNode(UTL_XmlNode_C& task) {
  if (m_pContextualData == nullptr) return Failed(kSrc, "m_pContextualData is null.", __func__, __LINE__);
  // Nothing is changed after Common, so NetWeight has the unit as its only attribute.
  Layout layout = Common(Sample(), SampleIdentificationOn(), true, m_unit, SettingsWord(kInformationUnit));
  return Results(task, layout);
}

}  // namespace BalanceBusiness
