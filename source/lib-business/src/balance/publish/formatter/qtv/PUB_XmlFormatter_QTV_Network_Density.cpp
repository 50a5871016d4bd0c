/*
 * Builds the Task part of a density document from two sources. The queued record supplies the
 * identifiers, both weighings and the calculated texts, while the density settings supply the
 * method and the auxiliary liquid. createTaskNode drives the other methods in document order, and
 * each one appends its elements to the task it is given. The method setting is used twice: it
 * decides whether a liquid is described and, later, whether a volume is reported.
 */
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Density.h"

#include <string>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/formatter/PUB_RecordViews.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using Base = PUB_XmlFormatter_QTV_Network_Base_C;
using Utilities::UTL_XmlNode_C;

constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network_Density";
// Offsets in the density settings.
constexpr size_t kMethod = 152;  // 0 solid, 1 liquid
constexpr size_t kLiquidType = 160;
// The name takes bytes 164 to 255 (164 + 92 = 256), right up to the water temperature. Resizing it
// would shift the values behind it.
constexpr size_t kLiquidName = 164;
constexpr size_t kLiquidNameSize = 92;
constexpr size_t kWaterTemperature = 256;
constexpr size_t kWaterDensity = 264;
constexpr size_t kLiquidTemperature = 272;
constexpr size_t kLiquidDensity = 280;
constexpr uint32_t kSolid = 0, kLiquid = 1;
constexpr uint32_t kWater = 1, kOtherLiquid = 2;

// Has static storage because Density() returns a reference to it.
const PUB_DensityResultData_ST kNoRecord{};

}  // namespace

PUB_XmlFormatter_QTV_Network_Density_C::PUB_XmlFormatter_QTV_Network_Density_C()
    : PUB_XmlFormatter_QTV_Network_Base_C(APP_TYPE_DENSITY) {}

// Callers need no null check, since a builder without an entry gets the constant record. The
// publish type is not examined here, so the entry must be one that carries a density result.
const PUB_DensityResultData_ST& PUB_XmlFormatter_QTV_Network_Density_C::Density() const {
  return Record() != nullptr ? Record()->densityResult : kNoRecord;
}

bool PUB_XmlFormatter_QTV_Network_Density_C::createTaskNode(UTL_XmlNode_C& root, UTL_XmlNode_C& task) {
  if (!TaskElement(root, task, "Density")) return false;
  // Failures inside these are logged; the document goes on.
  (void)createTaskIdentifiersNode(task);
  (void)createDensityParametersNode(task);
  // Held until Results is built, so a failed LevelStatus does not cost the document its weighings.
  const bool level = LiveLevelStatus(task, kSrc);
  (void)createResultsNode(task);
  // True covers only Task and LevelStatus; failures in the other parts show up in the log alone.
  return level;
}

bool PUB_XmlFormatter_QTV_Network_Density_C::createTaskIdentifiersNode(UTL_XmlNode_C& task) {
  return BlockTaskIdentifiers(task, Density().identifications);
}

bool PUB_XmlFormatter_QTV_Network_Density_C::createDensityParametersNode(UTL_XmlNode_C& task) {
  UTL_XmlNode_C parameters;
  if (!Element(task, parameters, "DensityParameters"))
    return CreateFailed(kSrc, "DensityParameters", __func__, __LINE__);
  const uint32_t method = SettingsWord(kMethod);
  // Must come before Method is written, because the choice below would turn any value other than
  // solid into "Liquid".
  if (method != kSolid && method != kLiquid)
    return Failed(kSrc, "The type of method is incorrected.", __func__, __LINE__);
  if (!Text(parameters, "Method", method == kSolid ? "Solid" : "Liquid"))
    return CreateFailed(kSrc, "Method", __func__, __LINE__);
  // Only a solid is weighed in an auxiliary liquid, so for a liquid sample Method is the whole
  // content and this is a success.
  if (method != kSolid) return true;
  const uint32_t liquid = SettingsWord(kLiquidType);
  if (liquid != kWater && liquid != kOtherLiquid)
    return Failed(kSrc, "Auxiliary liquid type is incorrected.", __func__, __LINE__);
  const bool water = liquid == kWater;
  const std::string name = water ? std::string("Distilled water")
                                 : FieldText(reinterpret_cast<const char*>(Settings() + kLiquidName), kLiquidNameSize);
  const double temperature = SettingsDouble(water ? kWaterTemperature : kLiquidTemperature);
  const double density = SettingsDouble(water ? kWaterDensity : kLiquidDensity);
  // A density of 1 is written as "1.00000" and a temperature of 20 as "20.0". The degree sign is
  // given as UTF-8 bytes in a literal of its own: joined to the next one, the C would be read as
  // another hex digit of the escape.
  if (!TextWithAttributes(parameters, "Liquid", name,
                          {{"temperature", FixedText(temperature, 1)},
                           {"tUnit",
                            "\xC2\xB0"
                            "C"},
                           {"density", FixedText(density, 5)},
                           {"dUnit", "g/cm3"}}))
    return CreateFailed(kSrc, "Liquid", __func__, __LINE__);
  return true;
}

bool PUB_XmlFormatter_QTV_Network_Density_C::createResultsNode(UTL_XmlNode_C& task) {
  const PUB_DensityResultData_ST& record = Density();
  UTL_XmlNode_C results;
  if (!Element(task, results, "Results")) return CreateFailed(kSrc, "Results", __func__, __LINE__);
  const bool on = SampleIdentificationOn();
  // Entries 0 to 2 go into the task identifiers; the fourth is the sample ID and appears only
  // here.
  const PUB_Identification_ST& id = record.identifications.entries[3];
  if (!TextWithAttribute(results, "ResultIdentifier",
                         on ? Trimmed(FieldText(id.value, sizeof id.value)) : std::string(), "description",
                         on ? "Sample ID" : ""))
    return CreateFailed(kSrc, "ResultIdentifier", __func__, __LINE__);
  struct Step {
    const char* name;
    ADP_DensityStep_ST step;
  };
  // The array order is the order of the ResultItem elements.
  const Step steps[] = {{"Weight in air", PUB_RecordPart<ADP_DensityStep_ST>(record.inAir)},
                        {"Weight in liquid", PUB_RecordPart<ADP_DensityStep_ST>(record.inLiquid)}};
  for (const Step& s : steps) {
    UTL_XmlNode_C item;
    if (!Element(results, item, "ResultItem")) return CreateFailed(kSrc, "ResultItem", __func__, __LINE__);
    UTL_XmlNode_C weighing;
    if (!item.BuildEmptyNodeWithSimpleAttribute(weighing, "Weighing", "processStep", s.name))
      return CreateFailed(kSrc, "Weighing", __func__, __LINE__);
    // Takes the last two pieces, so "D 12.345 g" gives 12.345 and g; PairOf would reject its three
    // pieces.
    const ValueAndUnit weight = LastValueAndUnit(FieldText(s.step.text, sizeof s.step.text));
    // A weighing without a value ends Results here, before Calculations, unlike a missing volume
    // or density, which is just left out.
    if (!weight.present) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                   "function: %s, %s: Cannot get net weight str value.", "createResultsNode", s.name);
      return false;
    }
    if (!TextWithAttribute(weighing, "Weight", weight.value, "unit", weight.unit))
      return CreateFailed(kSrc, "Weight", __func__, __LINE__);
    if (!Text(weighing, "Stable", TrueFalse(ADP_WeighingParameter_I::IsWeightStable(s.step.weight))))
      return CreateFailed(kSrc, "Stable", __func__, __LINE__);
    if (!Text(weighing, "Pretared", TrueFalse(s.step.weight.tareMode == 2)))
      return CreateFailed(kSrc, "Pretared", __func__, __LINE__);
  }
  UTL_XmlNode_C calculations;
  if (!Element(results, calculations, "Calculations")) return CreateFailed(kSrc, "Calculations", __func__, __LINE__);
  const uint32_t method = SettingsWord(kMethod);
  if (method == kSolid) {
    const ValueAndUnit volume = PairOf(FieldText(record.volume, sizeof record.volume));
    if (volume.present && !TextWithAttribute(calculations, "VolumeOfSolid", volume.value, "unit", volume.unit))
      return CreateFailed(kSrc, "VolumeOfSolid", __func__, __LINE__);
  }
  if (method != kSolid && method != kLiquid)
    return Failed(kSrc, "Wrong determination type for density.", __func__, __LINE__);
  // Needs exactly two pieces: "7.85 g/cm3" is written, while an empty text adds no element and
  // still counts as success.
  const ValueAndUnit density = PairOf(FieldText(record.density, sizeof record.density));
  if (density.present && !TextWithAttribute(calculations, "Density", density.value, "unit", density.unit))
    return CreateFailed(kSrc, "Density", __func__, __LINE__);
  return true;
}

}  // namespace BalanceBusiness
