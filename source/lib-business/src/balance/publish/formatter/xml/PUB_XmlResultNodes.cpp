// The elements inside a result and inside ApplicationInfo that several applications share.
#include <charconv>
#include <cstring>
#include <memory>

#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/formatter/xml/PUB_XmlFormat.h"
#include "balance/utils/UTL_Utilities.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using Utilities::UTL_XmlNode_C;
using F = PUB_XmlFormat_C;
using Csv = PUB_CsvFormatter_C;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/xml/PUB_XmlResultNodes";
// These ids are compared with m_appID and decide which elements a result and ApplicationInfo
// receive.
constexpr uint16_t kCheckWeighing = 61100;
constexpr uint16_t kBasicWeighing = 61102;
constexpr uint16_t kPieceCounting = 61104;
constexpr uint16_t kDynamicWeighing = 61107;
constexpr uint16_t kFormulation = 61108;
constexpr uint16_t kDensity = 61109;
constexpr uint16_t kBackWeighing = 61111;
constexpr uint16_t kDifferentialWeighing = 61112;
// A converted value and its unit text must use the same selection, or the number would be labelled
// with another unit.
constexpr uint32_t kInfoSelection = 3;
constexpr uint32_t kDisplaySelection = 1;
// Tells the weight converters which of the three weights to take from a weight record.
constexpr uint32_t kTare = 0, kNet = 1, kGross = 2;

// Offsets in the application settings record.
constexpr size_t kMainUnit = 96;
// The offsets overlap because each application lays out this part of the record in its own way:
// byte 152 starts the tolerances for check weighing but the measuring time for dynamic weighing.
// Read an offset only under its own application id.
constexpr size_t kTargetTolerance = 152;
constexpr size_t kThresholdOn = 224;
constexpr size_t kThreshold = 228;
constexpr size_t kReferencePieces = 228;
// The average piece weight is text that ends where its unit begins: 256 - 237 = 19 bytes.
constexpr size_t kAveragePieceWeight = 237;
constexpr size_t kAverageUnit = 256;
constexpr size_t kMeasuringTime = 152;
constexpr size_t kStartMode = 156;
constexpr size_t kLiquid = 160;
constexpr size_t kLiquidName = 164;
// End of the name field, 256 - 164 = 92 bytes; the water temperature follows directly.
constexpr size_t kLiquidNameEnd = 256;
constexpr size_t kWaterTemperature = 256;
constexpr size_t kLiquidTemperature = 272;
constexpr size_t kLiquidDensity = 280;
constexpr size_t kBackDifferenceMode = 160;
constexpr size_t kDiffDifferenceMode = 168;

template <typename T>
T Read(const uint8_t* bytes) {
  // Copying avoids the alignment and aliasing trouble of casting a byte pointer to T. There is no
  // bounds check, so the caller must guarantee sizeof(T) bytes at the address.
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

bool Text(UTL_XmlNode_C& node, const char* name, const std::string& text) {
  return node.BuildStringNode(name, F::Utf8(text));
}
bool WithUnit(UTL_XmlNode_C& node, const char* name, const std::string& text, const std::string& unit) {
  return node.BuildStringNodeWithSimpleAttribute(name, F::Utf8(text), "unit", F::Utf8(unit));
}
// Returns false so that a caller can log and leave in one statement. The function name and line
// are parameters because __func__ and __LINE__ used in here would name this helper.
bool Failed(const char* message, const char* function, int line) {
  F::Fail(message, function, line);
  return false;
}

// A failed conversion gives an empty string and not an error, so the element is still written,
// with no value.
std::string RoundedOf(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t unit, uint32_t selection) {
  Rounded rounded{};
  if (!ADP_WeighingParameter_I::ConvertWeightToUnit(weight, rounded, unit, selection)) return std::string();
  return Csv::RoundedText(rounded);
}
// Takes no unit, since the active unit of the info selection applies. Callers get the matching
// unit text from Csv::ActiveUnitText(kInfoSelection).
std::string InfoOf(const Utilities::WP_WEIGHT_tWeight& weight, uint32_t selection) {
  Rounded rounded{};
  if (!ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, kInfoSelection, selection))
    return std::string();
  return Csv::RoundedText(rounded);
}

// "." whatever the locale of the process.
std::string Number(double value, std::chars_format format, int precision) {
  // to_chars adds no terminator and reports an error when the text does not fit. A value like 1e70
  // in fixed form needs 71 digits, exceeds the 64 characters and yields an empty string.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}
std::string Fixed(double value, int decimals) { return Number(value, std::chars_format::fixed, decimals); }

const uint8_t* SettingsBytes() { return F::Context().m_appSettingData.bytes; }

}  // namespace

// Writes one measured result, live or stored, stopping at the first element that fails. Elements
// added before that stay in the tree, so the caller must then abandon the document.
bool PUB_XmlFormat_C::createOneResultNode(const APP_AppIdentificationsData_ST& ids, UTL_XmlNode_C& parent,
                                          const ADP_ApplicationSamples_ST& record,
                                          const Utilities::WP_WEIGHT_tWeight& weight, Utilities::SYS_Clock_ST clock,
                                          bool withSample, uint32_t /*sampleType: no element depends on it*/) {
  UTL_XmlNode_C sample;
  // With withSample, the identification goes into parent and the values into a new Sample child.
  // Without it, the values go straight into parent and no identification is written.
  UTL_XmlNode_C* target = &parent;
  if (withSample) {
    if (!CreateSampleIDInfo(ids, parent)) return false;
    if (!parent.BuildEmptyNode(sample, "Sample")) return Failed("Create <Sample> node failed.", __func__, __LINE__);
    target = &sample;
  }
  UTL_XmlNode_C& node = *target;
  // The flag is tested first, so a switched-off element is skipped without counting as a failure.
  // The flagged elements below follow the same pattern.
  if (ReportFlag(PUB_REPORT_RESULT_STATE_ON) && !Text(node, "ResultState", record.resultState == 0 ? "OK" : "NOK"))
    return Failed("Create <ResultState> node failed.", __func__, __LINE__);
  // Three outcomes: 1 is "OK", 2 is "NOK", and everything else, such as the 0 of a cleared record,
  // is "N/A".
  if (ReportFlag(PUB_REPORT_BREVOLT_STATE_ON) && !Text(node, "BrevoltState",
                                                       record.brevoltState == 1   ? "OK"
                                                       : record.brevoltState == 2 ? "NOK"
                                                                                  : "N/A"))
    return Failed("Create <BrevoltState> node failed.", __func__, __LINE__);
  if (!CreateToleranceStateInfo(record, node)) return false;
  if (ReportFlag(PUB_REPORT_LEVEL_STATE_ON) &&
      !Text(node, "LevelingState", record.levelState == 2 ? "OK" : "Out of Level"))
    return Failed("Create <LevelingState> node failed.", __func__, __LINE__);
  if (ReportFlag(PUB_REPORT_RESULT_DATE_TIME_ON) &&
      !Text(node, "ResultCreationTimestamp", Csv::FormatTimeAndDateStamp(clock)))
    return Failed("Create <ResultCreationTimestamp> node failed.", __func__, __LINE__);
  // No report flag governs this element, and the answer comes from the weight itself, not from a
  // state in the record.
  if (!Text(node, "Stability", ADP_WeighingParameter_I::IsWeightStable(weight) ? "true" : "false"))
    return Failed("Create <Stability> node failed.", __func__, __LINE__);

  const PUB_XmlContext_ST& c = Context();
  // The unit comes from the loaded settings, not from the sample, so a stored sample is converted
  // to the main unit those settings hold.
  const auto unit = Read<uint32_t>(SettingsBytes() + kMainUnit);
  if (c.m_appID != kFormulation && c.m_appID != kDensity) {
    // The preset tare item is loaded only for the applications that have one.
    const bool preset = c.m_presetTareData.bytes[0] != 0 && weight.tareMode == 2;
    // "true" needs both a loaded preset item and tare mode 2; tare mode 2 with a zero first byte
    // in the item still gives "false".
    if (!Text(node, "Pretared", preset ? "true" : "false"))
      return Failed("Create <Pretared> node failed.", __func__, __LINE__);
  }
  const std::string unitText = Csv::UnitText(unit);
  const std::string net = RoundedOf(weight, unit, kNet);
  if (!WithUnit(node, "NetWeight", net, unitText)) return Failed("Create <NetWeight> node failed.", __func__, __LINE__);
  if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
    // Piece counting writes its tare in the info unit, while net and gross keep the main unit.
    // Value and unit text have to switch together.
    const bool pieces = c.m_appID == kPieceCounting;
    const std::string tare = pieces ? InfoOf(weight, kTare) : RoundedOf(weight, unit, kTare);
    const std::string tareUnit = pieces ? Csv::ActiveUnitText(kInfoSelection) : unitText;
    if (!WithUnit(node, "TareWeight", tare, tareUnit))
      return Failed("Create <TareWeight> node failed.", __func__, __LINE__);
    if (!WithUnit(node, "GrossWeight", RoundedOf(weight, unit, kGross), unitText))
      return Failed("Create <GrossWeight> node failed.", __func__, __LINE__);
  }
  // The info weight is the net weight again, expressed in the info unit.
  if (ReportFlag(PUB_REPORT_INFO_WEIGHT_ON) &&
      !WithUnit(node, "InfoWeight", InfoOf(weight, kNet), Csv::ActiveUnitText(kInfoSelection)))
    return Failed("Create <InfoWeight> node failed.", __func__, __LINE__);
  return CreateWeightTolStateInfo(record, node);
}

// Adds one Result per sample of the series. The records come from the list in the context if there
// is one, otherwise one by one from storage.
bool PUB_XmlFormat_C::createOneSeriesResultNode(UTL_XmlNode_C& results) {
  const PUB_XmlContext_ST& c = Context();
  // The two missing ids end differently: without a state id the method succeeds and the document
  // is saved with no results, while without a sample data id it fails and nothing is saved.
  if (c.m_appStateID == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_appStateID = 0.");
    return true;
  }
  if (c.m_appSampleDataID == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_appSampleDataID = 0.");
    return false;
  }
  uint16_t count = 0;
  // No count available is treated as a series without results, not as a failure.
  if (!SeriesCount(count)) return true;
  // One buffer serves all stored samples. record points into it, so its contents hold only until
  // the next read.
  auto stored = std::make_unique<ADP_ApplicationSamples_ST>();
  for (uint16_t i = 0; i < count; ++i) {
    const ADP_ApplicationSamples_ST* record = nullptr;
    if (c.m_listed != nullptr) {
      // List entries are read as full stored-sample records; a list with another entry type must
      // not reach this builder.
      record = &c.Listed<ADP_ApplicationSamples_ST>()[i];
    } else if (PUB_CsvFormatApplication_C::ReadStoredSample(c.m_appSampleDataID, i, *stored)) {
      record = stored.get();
    } else {
      // Samples are stored before their count: a missing one ends the series there.
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                   "stored sample %d of the series not readable", static_cast<int>(i));
      // What was built so far is kept. With a count of 5 and index 3 unreadable, three Result
      // elements remain and the method still succeeds.
      break;
    }
    UTL_XmlNode_C result;
    if (!results.BuildEmptyNode(result, "Result")) return Failed("Create <Result> node failed.", __func__, __LINE__);
    if (!createOneResultNode(record->ids, result, *record, record->weight, record->clock, true, 1)) return false;
  }
  return true;
}

// Entry 3 holds the sample id, entries 0 to 2 the descriptions. Nothing active means nothing
// written, and that is a success.
bool PUB_XmlFormat_C::CreateSampleIDInfo(const APP_AppIdentificationsData_ST& ids, UTL_XmlNode_C& node) {
  const APP_AppIdentification_ST& sampleId = ids.entries[3];
  if (sampleId.active != 0 && !Text(node, "SampleID", Field(sampleId.value, sizeof sampleId.value)))
    return Failed("Create <SampleID> node failed.", __func__, __LINE__);
  // A description needs a non-zero type as well as the active flag, whereas the sample id above
  // needs only the flag.
  auto ofSample = [&](int i) { return ids.entries[i].active != 0 && ids.entries[i].type != 0; };
  // Checked before the parent is created, so that no empty SampleDescriptions element appears.
  if (!ofSample(0) && !ofSample(1) && !ofSample(2)) return true;
  UTL_XmlNode_C descriptions;
  if (!node.BuildEmptyNode(descriptions, "SampleDescriptions"))
    return Failed("Create <SampleDescriptions> node failed.", __func__, __LINE__);
  for (int i = 0; i < 3; ++i) {
    if (!ofSample(i)) continue;
    const APP_AppIdentification_ST& id = ids.entries[i];
    // The number comes from the position of the entry, not from a running count: if only entry 2
    // is in use, the element is SampleDescription3 with the attribute description3.
    const std::string digit = std::to_string(i + 1);
    if (!descriptions.BuildStringNodeWithSimpleAttribute("SampleDescription" + digit, Field(id.value, sizeof id.value),
                                                         "description" + digit, Field(id.label, sizeof id.label)))
      return Failed("Create <SampleDescription> node failed.", __func__, __LINE__);
  }
  return true;
}

bool PUB_XmlFormat_C::CreateToleranceStateInfo(const ADP_ApplicationSamples_ST& record, UTL_XmlNode_C& node) {
  const uint16_t app = Context().m_appID;
  // For other applications, or with the flag off, skipping counts as success, so the caller
  // carries on with its next element.
  if ((app != kCheckWeighing && app != kBasicWeighing && app != kPieceCounting) ||
      !ReportFlag(PUB_REPORT_TOLERANCE_STATE_ON))
    return true;
  const int32_t s = record.toleranceState;
  // States 1 and 3 are within tolerance and those above 3 outside; the rest, such as 0 and 2, mean
  // no verdict.
  const char* word = s == 1 || s == 3 ? "OK" : s > 3 ? "Outside" : "N/A";
  if (!Text(node, "ToleranceState", word)) return Failed("Create <ToleranceState> node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::CreateWeightTolStateInfo(const ADP_ApplicationSamples_ST& record, UTL_XmlNode_C& node) {
  if (Context().m_appID != kCheckWeighing) return true;
  const int32_t s = record.toleranceState;
  // Stays in place for states without a word of their own below, such as 6.
  const char* word = "Outside";
  if (s == 0 || s == 2)
    word = "N/A";
  else if (s == 1 || s == 3)
    word = "in";
  else if (s == 4)
    word = "above";
  else if (s == 5)
    word = "below";
  if (!Text(node, "WeightTolState", word)) return Failed("Create <WeightTolState> node failed.", __func__, __LINE__);
  // Only a weight within tolerance gets a Deviation; state 4 writes "above" and stops there. The
  // text is taken from the record as stored, with no new calculation.
  if ((s == 1 || s == 3) &&
      !WithUnit(node, "Deviation", Field(record.differenceToTarget, sizeof record.differenceToTarget),
                Field(record.differenceUnit, sizeof record.differenceUnit)))
    return Failed("Create <Deviation> node failed.", __func__, __LINE__);
  return true;
}

// Chooses the setting elements by application id. settings must be the record of the application
// in the context, because its bytes are interpreted by that id.
bool PUB_XmlFormat_C::CreateAppInfoNode(const BALTypes& settings, UTL_XmlNode_C& node) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return true;
  APP_TargetTolerancesData_ST target{};
  // Copied before the application is known to use it. For dynamic weighing or density these bytes
  // mean something else, so target may be used only in the three cases that pass it on.
  std::memcpy(static_cast<void*>(&target), settings.bytes + kTargetTolerance, sizeof target);
  // Stored flags are bytes: anything but 0 is on.
  for (bool* flag :
       {&target.targetWeightOn, &target.toleranceSymmetric, &target.toleranceInPercent, &target.toleranceUpperOn,
        &target.toleranceUpperInPercent, &target.toleranceLowOn, &target.toleranceLowInPercent}) {
    // Reading a bool whose byte is, say, 2 is undefined in C++. The byte is fetched by memcpy and
    // replaced by a true bool before any flag is tested.
    uint8_t byte = 0;
    std::memcpy(&byte, flag, 1);
    *flag = byte != 0;
  }
  const auto unit = Read<uint32_t>(settings.bytes + kMainUnit);
  switch (Context().m_appID) {
    case kCheckWeighing:
      // The order of the calls sets the order of the elements: target and tolerances first, then
      // the application's own settings.
      return CreateTargetTolAppInfo(target, node, unit) && CreateCheckWeighingAppInfo(settings, node);
    case kBasicWeighing:
      return CreateTargetTolAppInfo(target, node, unit);
    case kPieceCounting:
      return CreateTargetTolAppInfo(target, node, unit) && CreatePieceCountingAppInfo(settings, node);
    case kDynamicWeighing:
      return CreateDynamicAppInfo(settings, node);
    case kDensity:
      return CreateDensityAppInfo(settings, node);
    case kBackWeighing:
      return CreateBackweighingAppInfo(settings, node);
    case kDifferentialWeighing:
      return CreateDiffweighingAppInfo(settings, node);
    // Applications without a case, such as formulation, add no settings, and that is not an error.
    default:
      return true;
  }
}

// Every successful path writes Target, UpperTolerance and LowerTolerance once each, in that order,
// with "Inactive" for whatever is switched off.
bool PUB_XmlFormat_C::CreateTargetTolAppInfo(const APP_TargetTolerancesData_ST& target, UTL_XmlNode_C& node,
                                             uint32_t unit) {
  const bool pieces = Context().m_appID == kPieceCounting;
  // Shared by reference between the two lambdas below, and value may change it. Call value before
  // unitOf for the same element, so that both see the same unit.
  uint32_t u = unit;
  // A percentage is written as a weight in unit 0, and unit 0 stays for the rest.
  auto value = [&](double amount, bool inPercent) -> std::string {
    if (inPercent) u = 0;
    if (pieces) {
      // Piece counts have no weight format: up to six significant digits without trailing zeros,
      // so 100.0 becomes "100" and 12.5 stays "12.5".
      return Number(amount, std::chars_format::general, 6);
    }
    return Csv::WeightText(amount, u);
  };
  auto unitOf = [&](bool inPercent) { return inPercent ? std::string("%") : Csv::UnitText(u); };
  // With no target weight, the tolerances are shown as inactive too, whatever their own flags say.
  if (!target.targetWeightOn) {
    if (!Text(node, "Target", "Inactive") || !Text(node, "UpperTolerance", "Inactive") ||
        !Text(node, "LowerTolerance", "Inactive"))
      return Failed("Create <Target>/<UpperTolerance>/<LowerTolerance> node failed.", __func__, __LINE__);
    return true;
  }
  const std::string targetText = value(target.targetWeight, false);
  // The target is never a percentage, so u still holds the main unit here.
  if (!WithUnit(node, "Target", targetText, Csv::UnitText(u)))
    return Failed("Create <Target> node failed.", __func__, __LINE__);
  // A symmetric tolerance has one stored amount, written under both names; the separate upper and
  // lower fields are ignored.
  if (target.toleranceSymmetric) {
    const std::string text = value(target.tolerance, target.toleranceInPercent);
    const std::string unitText = unitOf(target.toleranceInPercent);
    if (!WithUnit(node, "UpperTolerance", text, unitText) || !WithUnit(node, "LowerTolerance", text, unitText))
      return Failed("Create <UpperTolerance>/<LowerTolerance> node failed.", __func__, __LINE__);
    return true;
  }
  if (target.toleranceUpperOn) {
    const std::string text = value(target.toleranceUpper, target.toleranceUpperInPercent);
    if (!WithUnit(node, "UpperTolerance", text, unitOf(target.toleranceUpperInPercent)))
      return Failed("Create <UpperTolerance> node failed.", __func__, __LINE__);
  } else if (target.toleranceLowOn) {
    // Only the lower limit is on. The upper is marked inactive here and control goes on to the
    // lower one below.
    if (!Text(node, "UpperTolerance", "Inactive"))
      return Failed("Create <UpperTolerance> node failed.", __func__, __LINE__);
  } else {
    // Neither limit is on: both are closed here, and the return keeps LowerTolerance from being
    // written a second time.
    if (!Text(node, "UpperTolerance", "Inactive") || !Text(node, "LowerTolerance", "Inactive"))
      return Failed("Create <UpperTolerance>/<LowerTolerance> node failed.", __func__, __LINE__);
    return true;
  }
  bool ok = true;
  if (target.toleranceLowOn) {
    const std::string text = value(target.toleranceLow, target.toleranceLowInPercent);
    ok = WithUnit(node, "LowerTolerance", text, unitOf(target.toleranceLowInPercent));
  } else {
    ok = Text(node, "LowerTolerance", "Inactive");
  }
  if (!ok) return Failed("Create <LowerTolerance> node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::CreateCheckWeighingAppInfo(const BALTypes& settings, UTL_XmlNode_C& node) {
  bool ok = true;
  // The switch is a single byte, the threshold itself a 32-bit whole number of percent.
  if (settings.bytes[kThresholdOn] != 0)
    ok = WithUnit(node, "Threshold", std::to_string(Read<int32_t>(settings.bytes + kThreshold)), "%");
  else
    ok = Text(node, "Threshold", "Inactive");
  if (!ok) return Failed("Create <Threshold> node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::CreatePieceCountingAppInfo(const BALTypes& settings, UTL_XmlNode_C& node) {
  if (!Text(node, "ReferencePCS", std::to_string(Read<uint16_t>(settings.bytes + kReferencePieces))))
    return Failed("Create <ReferencePCS> node failed.", __func__, __LINE__);
  // The average is already text in the settings and is written without conversion. Its unit is
  // stored beside it and may differ from the main unit.
  const std::string average =
      Field(reinterpret_cast<const char*>(settings.bytes + kAveragePieceWeight), kAverageUnit - kAveragePieceWeight);
  if (!WithUnit(node, "ReferenceAVG", average, Csv::UnitText(Read<uint32_t>(settings.bytes + kAverageUnit))))
    return Failed("Create piece counting app info node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::CreateDynamicAppInfo(const BALTypes& settings, UTL_XmlNode_C& node) {
  if (!WithUnit(node, "MeasuringTime", std::to_string(Read<uint16_t>(settings.bytes + kMeasuringTime)), "s"))
    return Failed("Create <MeasuringTime> node failed.", __func__, __LINE__);
  // Only 1 means automatic; any other stored value is reported as "Manual".
  if (!Text(node, "StartMode", Read<uint32_t>(settings.bytes + kStartMode) == 1 ? "Automatic" : "Manual"))
    return Failed("Create <StartMode> node failed.", __func__, __LINE__);
  // The unit shown on the display, which need not be the main unit from the settings.
  if (!Text(node, "Unit", Csv::ActiveUnitText(kDisplaySelection)))
    return Failed("Create <Unit> node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::CreateDensityAppInfo(const BALTypes& settings, UTL_XmlNode_C& node) {
  // One choice drives name, temperature and density together. Water has a fixed name, its own
  // temperature field and a density worked out from that temperature; any other liquid uses the
  // three values stored for it.
  const bool water = Read<uint32_t>(settings.bytes + kLiquid) == 1;
  const double temperature = Read<double>(settings.bytes + (water ? kWaterTemperature : kLiquidTemperature));
  const std::string name =
      water ? std::string("Distilled water")
            : Field(reinterpret_cast<const char*>(settings.bytes + kLiquidName), kLiquidNameEnd - kLiquidName);
  const double density =
      water ? UTL_Utilities_C::getWaterDensityValue(temperature) : Read<double>(settings.bytes + kLiquidDensity);
  if (!Text(node, "LiquidName", name)) return Failed("Create <LiquidName> node failed.", __func__, __LINE__);
  // Five decimals are always written, so 0.789 appears as "0.78900".
  if (!WithUnit(node, "LiquidDensity", Fixed(density, 5), "g/cm3"))
    return Failed("Create <LiquidDensity> node failed.", __func__, __LINE__);
  // The bytes C2 B0 are the degree sign in UTF-8. The literal is split because C is also a hex
  // digit and would otherwise be read as part of the escape.
  if (!WithUnit(node, "Temperature", Fixed(temperature, 1),
                "\xC2\xB0"
                "C"))
    return Failed("Create <Temperature> node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::CreateBackweighingAppInfo(const BALTypes& settings, UTL_XmlNode_C& node) {
  // Here the mode is a 32-bit number, and 1 stands for "Unsigned".
  if (!Text(node, "DifferenceValue", Read<uint32_t>(settings.bytes + kBackDifferenceMode) == 1 ? "Unsigned" : "Signed"))
    return Failed("Create <DifferenceValue> node failed.", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormat_C::CreateDiffweighingAppInfo(const BALTypes& settings, UTL_XmlNode_C& node) {
  // The sense is the reverse of back weighing: this is a single byte, and non-zero stands for
  // "Signed". The two readings cannot be shared.
  if (!Text(node, "DifferenceValue", settings.bytes[kDiffDifferenceMode] != 0 ? "Signed" : "Unsigned"))
    return Failed("Create <DifferenceValue> node failed.", __func__, __LINE__);
  return true;
}

}  // namespace BalanceBusiness
