/*
 * Supplies the two sides of a byte-wise comparison: seeded records for the items, and lists of
 * byte ranges that say what a file takes from one store to another. An ApplicationItems entry ties
 * the store ids of one application to a Shape, and the Shape's flags switch ranges on in
 * GeneralBytes and ReportBytes. Further ranges depend on the data itself, such as a unit number or
 * an empty label. CopyCarried then applies the collected ranges to an item. The ranges follow the
 * memory layout of the records, so a changed record needs its ranges and its seed changed with it.
 */
#pragma once
// The items of the nine applications as the store keeps them: a seeded balance that sets
// every field the settings file carries to a value of its own (in the form an import
// writes it back), and which bytes of each item an export and an import carry.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/utils/UTL_DataOwner.h"

namespace BusinessTest {

using Bytes = std::vector<uint8_t>;

// What an application's element carries of the structures the applications share.
struct Shape {
  // Covers the switch of the secondary unit and, for unit numbers up to 21, the unit itself.
  bool infoWeight = false;
  // Without this flag the stored capture mode is expected to survive an import.
  bool captureMode = false;
  bool measurementSeries = false;
  bool statistics = false;  // statistical calculations and acceptance range
  // Stands for the switch, the empty flag, the value and the unit together, and counts only while
  // the balance is not approved.
  bool automaticZero = false;
  bool automaticTare = false;
  // Stands for two switches, the recall itself and its automatic form.
  bool recall = false;
  // The report switches beyond those every application carries.
  bool toleranceState = false;
  // Adds one byte in ReportBytes, like the other report flags here.
  bool applicationSettings = false;
  bool measurementDetails = false;
  // Separate from infoWeight: back weighing has the report switch without carrying the secondary
  // unit in its settings.
  bool resultInfoWeight = false;
};
// Everything but the measurement details. The three applications with a target share it, and no
// other shape here has recall or the tolerance state. Designated initializers must keep the order
// in which Shape declares its members.
constexpr Shape kTargetShape{.infoWeight = true,
                             .captureMode = true,
                             .measurementSeries = true,
                             .statistics = true,
                             .automaticZero = true,
                             .automaticTare = true,
                             .recall = true,
                             .toleranceState = true,
                             .applicationSettings = true,
                             .resultInfoWeight = true};

// The settings id also serves as the identity of the application: Expected compares it and
// OwnBytes switches on it, so it must be unique.
struct ApplicationItems {
  const char* element;
  uint16_t settings;
  uint16_t reports;
  uint16_t identifications;
  uint16_t presetTare;  // 0: none
  uint16_t pause;       // the stored series state, its first byte the pause flag
  Shape shape;
};
// The numbers are positional: settings, reports, identifications, preset tare, pause. They do not
// run in parallel between the applications (piece counting has settings 61104 but reports 61603),
// so no id can be derived from another.
constexpr ApplicationItems kBasic{"Weighing", 61102, 61600, 61300, 61200, 51400, kTargetShape};
constexpr ApplicationItems kCounting{"PieceCounting", 61104, 61603, 61302, 61202, 51402, kTargetShape};
constexpr ApplicationItems kCheck{"CheckWeighing", 61100, 61601, 61301, 61201, 51401, kTargetShape};
// The 0 stands for the missing preset tare. The shape has neither automatic zero nor automatic
// tare, so those seeded fields stay out of the file.
constexpr ApplicationItems kDensity{"Density",
                                    61109,
                                    61608,
                                    61303,
                                    0,
                                    51403,
                                    Shape{.captureMode = true,
                                          .measurementSeries = true,
                                          .statistics = true,
                                          .applicationSettings = true,
                                          .measurementDetails = true}};
// Has no preset tare and no report switches beyond the common ones.
constexpr ApplicationItems kFormulation{
    "Formulation", 61108, 61607, 61304, 0, 51404, Shape{.captureMode = true, .automaticZero = true}};
// The only shape without a capture mode.
constexpr ApplicationItems kDynamic{"DynamicWeighing",
                                    61107,
                                    61606,
                                    61305,
                                    61204,
                                    51405,
                                    Shape{.infoWeight = true,
                                          .measurementSeries = true,
                                          .statistics = true,
                                          .automaticZero = true,
                                          .automaticTare = true,
                                          .applicationSettings = true,
                                          .resultInfoWeight = true}};
// Carries the report's info weight switch, but not the secondary unit of its settings.
constexpr ApplicationItems kBack{"BackWeighing",
                                 61111,
                                 61609,
                                 61306,
                                 61205,
                                 51406,
                                 Shape{.captureMode = true,
                                       .measurementSeries = true,
                                       .statistics = true,
                                       .automaticZero = true,
                                       .applicationSettings = true,
                                       .measurementDetails = true,
                                       .resultInfoWeight = true}};
// Has a preset tare and an automatic tare, but neither a measurement series nor statistics.
constexpr ApplicationItems kTotaling{"Totaling",
                                     61103,
                                     61602,
                                     61307,
                                     61206,
                                     51407,
                                     Shape{.captureMode = true, .automaticZero = true, .automaticTare = true}};
// The only shape with statistics but no measurement series.
constexpr ApplicationItems kDifferential{"DifferentialWeighing",
                                         61112,
                                         61610,
                                         61308,
                                         61207,
                                         51408,
                                         Shape{.captureMode = true,
                                               .statistics = true,
                                               .automaticZero = true,
                                               .applicationSettings = true,
                                               .measurementDetails = true}};
// The applications with a target, whose readers check it; all nine in the group's order.
constexpr ApplicationItems kTargetApplications[] = {kBasic, kCounting, kCheck};
// AllIds and Expected walk this list, so an application takes part in scrambling and comparing
// only when it stands here. A new one also needs its items in SeededApplicationItems and, if it
// has own fields, a case in OwnBytes.
constexpr ApplicationItems kAllApplications[] = {kBasic,   kCounting, kDensity,  kCheck,       kFormulation,
                                                 kDynamic, kBack,     kTotaling, kDifferential};

// Copies the record as it lies in memory, padding included, so T has to be trivially copyable. The
// seeding functions start from {} to give the fields they do not set a defined value.
template <typename T>
Bytes AsBytes(const T& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return Bytes(bytes, bytes + sizeof record);
}
// Sizes may differ. A shorter item leaves the end of the record zero, and a longer one is cut,
// which is how the general settings are read from the front of any settings item.
template <typename T>
T FromBytes(const Bytes& bytes) {
  T record{};
  std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
  return record;
}
// The field is cleared first because items are compared byte by byte, also behind the end of the
// text. At most N - 1 bytes are copied, so a zero remains at the end: "12345" in a field of 4
// becomes "123". The cut counts bytes and can split a UTF-8 character.
template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}
// Stops at the field's end when there is no terminating zero, as can happen with scrambled bytes.
template <size_t N>
std::string TextOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Fills the fields for every application alike, also those its shape does not carry. Profile and
// capture mode are parameters, because they differ between the applications.
inline void SeedGeneral(BalanceBusiness::APP_GeneralSetting_ST& g, int32_t profile, uint32_t captureMode) {
  g.weighingProfileIndex = profile;
  g.mainUnit = 0;
  // Both units here are within the limit of 21 that GeneralBytes sets, so they take part in the
  // transfer.
  g.secondaryUnit = 1;  // kg
  g.secondaryUnitOn = 1;
  g.captureMode = captureMode;
  g.automaticZeroOn = 1;
  g.automaticZeroEmpty = 0;
  // Already in the form Canonical gives, so the text comes back unchanged; "0.50" would not.
  SetText(g.automaticZeroValue, "0.5");
  g.automaticZeroUnit = 0;
  g.automaticTareOn = 1;
  g.recallWeightOn = 1;
  g.recallWeightAutomatic = 1;
  g.measurementSeriesOn = 1;
  g.statisticsOn = 1;
  g.statisticsAcceptanceRange = 25;
  g.statisticsRangeOn = 1;
}

// A target of 100 with tolerances that fit a 220 g balance.
inline BalanceBusiness::APP_TargetTolerancesData_ST SeedTargets(double target) {
  // With 220 as the maximum, a target of 100 lies below half, so its room is the target itself:
  // 100, or 100 %. The tolerances of 2.5, 10 % and 3 stay well within that. The upper one is in
  // percent and the other two are absolute, so both kinds occur in one record.
  BalanceBusiness::APP_TargetTolerancesData_ST t{};
  t.targetWeightOn = true;
  t.targetCompanion = 0;
  t.targetWeight = target;
  t.toleranceSymmetric = true;
  t.toleranceSymmetricCompanion = 1;
  t.tolerance = 2.5;
  t.toleranceInPercent = false;
  t.toleranceUpperOn = false;
  t.toleranceUpperCompanion = 0;
  t.toleranceUpper = 10;
  t.toleranceUpperInPercent = true;
  t.toleranceLowOn = true;
  t.toleranceLowCompanion = 0;
  t.toleranceLow = 3;
  t.toleranceLowInPercent = false;
  return t;
}

inline BalanceBusiness::APP_ReportsContextualData_ST SeedReports(const std::string& title, uint8_t lines) {
  BalanceBusiness::APP_ReportsContextualData_ST r{};
  // The title field has 97 bytes; copying at most 96 into the zeroed record keeps the terminating
  // zero that Title and the range in ReportBytes count on.
  std::memcpy(r.bytes, title.data(), std::min<size_t>(title.size(), 96));
  // Every switch the file carries on but the header user and the result state.
  for (size_t at = BalanceBusiness::PUB_REPORT_HEADER_TITLE_ON; at <= BalanceBusiness::PUB_REPORT_RESULT_DATE_TIME_ON;
       ++at)
    r.bytes[at] = 1;
  // Cleared after the loop has set them, so the record holds switches that are off as well as on.
  // The header user is carried only with user management.
  r.bytes[BalanceBusiness::PUB_REPORT_HEADER_USER_ON] = 0;
  r.bytes[BalanceBusiness::PUB_REPORT_RESULT_STATE_ON] = 0;
  // The count takes two bytes, low byte first: 3 is stored as 3, 0. It is written after the loop
  // so that no switch value can remain in it.
  r.bytes[BalanceBusiness::PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER] = lines;
  r.bytes[BalanceBusiness::PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER + 1] = 0;
  // The switches the file does not carry.
  r.bytes[BalanceBusiness::PUB_REPORT_HEADER_SIGNATURE_ON] = 1;
  r.bytes[BalanceBusiness::PUB_REPORT_ZRT_STATE_ON] = 1;
  return r;
}

inline BalanceBusiness::APP_AppIdentificationsData_ST SeedIdentifications(const std::string& prefix) {
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  // Entry 0 is active with type 1, entry 1 has the time stamp default, entry 2 is active with the
  // prompt, and entry 3 has all four at 0. Each gets a label and a value, for example "Basic label
  // 1", though the label of entry 3 is not carried.
  for (int n = 0; n < 4; ++n) {
    auto& e = ids.entries[n];
    SetText(e.label, prefix + " label " + std::to_string(n + 1));
    SetText(e.value, prefix + " value " + std::to_string(n + 1));
    e.active = n % 2 == 0 ? 1 : 0;
    e.timeStampDefault = n == 1 ? 1 : 0;
    e.prompt = n == 2 ? 1 : 0;
    e.type = n == 0 ? 1 : 0;
  }
  return ids;
}

// The value should be in the short form of %g, such as "2.25" or "10", because the import rewrites
// it that way; "10.0" would come back as "10".
inline BalanceBusiness::APP_GeneralSetting_PresetTare_ST SeedPresetTare(const std::string& value) {
  BalanceBusiness::APP_GeneralSetting_PresetTare_ST p{};
  p.presetTareOn = 1;
  p.presetTareEmpty = 0;
  p.unit = 0;
  SetText(p.value, value);
  return p;
}

inline BalanceBusiness::APP_BasicWeighingData_ST SeedBasic() {
  BalanceBusiness::APP_BasicWeighingData_ST s{};
  // Capture mode 4 is what makes OwnBytes carry the publish interval set below.
  SeedGeneral(s.general, 1, 4);
  s.targetTolerance = SeedTargets(100);
  s.publishInterval = 10;
  return s;
}

inline BalanceBusiness::APP_CheckWeighingData_ST SeedCheck() {
  BalanceBusiness::APP_CheckWeighingData_ST s{};
  SeedGeneral(s.general, 2, 2);
  s.targetTolerance = SeedTargets(50);
  s.thresholdOn = 1;
  s.thresholdEmpty = 0;
  // A negative threshold, so the sign has to survive the file as well.
  s.threshold = -5;
  return s;
}

inline BalanceBusiness::APP_PieceCountingData_ST SeedCounting() {
  BalanceBusiness::APP_PieceCountingData_ST s{};
  SeedGeneral(s.general, 0, 3);
  s.targetTolerance = SeedTargets(150);  // pieces
  s.reference.pieces = 10;
  s.reference.referenceMode = 2;
  // Must not be empty: Expected treats piece counting without a piece weight as refused and leaves
  // all its items as they were.
  SetText(s.reference.pieceWeight, "0.5");
  s.reference.unit = 0;
  return s;
}

// Densities of five decimals and temperatures of one, as the file writes them.
inline BalanceBusiness::APP_DensityData_ST SeedDensity() {
  BalanceBusiness::APP_DensityData_ST s{};
  SeedGeneral(s.general, 2, 1);
  s.determinationType = 1;
  s.decimalPlaces = 4;
  s.auxiliaryLiquidType = 2;
  // The two escaped bytes are the UTF-8 form of a capital A with diaeresis, so the name takes a
  // non-ASCII character through the file.
  SetText(s.auxiliaryLiquidName, "\xC3\x84thanol 96 %");
  s.temperature = 20;
  s.auxiliaryLiquidDensity = 0.9982;
  s.customTemperature = 21.5;
  s.customAuxiliaryLiquidDensity = 0.78945;
  return s;
}

// The item consists of the general settings alone, so OwnBytes has no range for it.
inline BalanceBusiness::APP_GeneralSetting_ST SeedFormulation() {
  BalanceBusiness::APP_GeneralSetting_ST g{};
  SeedGeneral(g, 1, 1);
  return g;
}

inline BalanceBusiness::APP_DynamicWeighingData_ST SeedDynamic() {
  BalanceBusiness::APP_DynamicWeighingData_ST s{};
  // The capture mode of 0 stays in the store only, as the shape of dynamic weighing does not carry
  // it.
  SeedGeneral(s.general, 0, 0);
  s.measureDuration = 30;
  s.startMode = 1;
  s.sampleTare = 1;
  return s;
}

inline BalanceBusiness::APP_BackWeighingData_ST SeedBack() {
  BalanceBusiness::APP_BackWeighingData_ST s{};
  SeedGeneral(s.general, 1, 2);
  s.tareContainer = 1;
  // 0x1e is 30 and so above 1, the condition under which OwnBytes carries the difference unit.
  s.differenceUnit = 0x1e;
  s.decimalPlaces = 3;
  s.differenceValue = 1;
  return s;
}

inline BalanceBusiness::APP_GeneralSetting_ST SeedTotaling() {
  BalanceBusiness::APP_GeneralSetting_ST g{};
  SeedGeneral(g, 2, 2);
  return g;
}

inline BalanceBusiness::APP_DifferentialWeighingData_ST SeedDifferential() {
  BalanceBusiness::APP_DifferentialWeighingData_ST s{};
  SeedGeneral(s.general, 0, 1);
  s.sampleNumber = 12;
  s.backWeighingNumber = 2;
  s.weighSequence = 0;
  s.tareContainer = 1;
  s.spillCorrection = 1;
  // Above 1 like the unit in SeedBack, but a different number, so that the two items cannot be
  // mistaken for each other.
  s.differenceUnit = 0x06;
  s.decimalPlaces = 2;
  s.differenceValue = 1;
  return s;
}

// Every item of the nine applications seeded, in the form an import writes it back.
inline std::vector<std::pair<uint16_t, Bytes>> SeededApplicationItems() {
  // Titles, footer line counts (3 to 11), label prefixes and preset tares differ from application
  // to application, so an item that lands in the wrong place shows up. The back weighing title is
  // split into two literals because a hex escape takes every hex digit that follows, and the "c"
  // after \xBC is one.
  return {
      {kBasic.settings, AsBytes(SeedBasic())},
      {kCounting.settings, AsBytes(SeedCounting())},
      {kCheck.settings, AsBytes(SeedCheck())},
      {kDensity.settings, AsBytes(SeedDensity())},
      {kFormulation.settings, AsBytes(SeedFormulation())},
      {kDynamic.settings, AsBytes(SeedDynamic())},
      {kBack.settings, AsBytes(SeedBack())},
      {kTotaling.settings, AsBytes(SeedTotaling())},
      {kDifferential.settings, AsBytes(SeedDifferential())},
      {kBasic.reports, AsBytes(SeedReports("W\xC3\xA4geprotokoll", 3))},
      {kCounting.reports, AsBytes(SeedReports("Counting report", 4))},
      {kCheck.reports, AsBytes(SeedReports("Check report", 5))},
      {kDensity.reports, AsBytes(SeedReports("Dichtebestimmung", 6))},
      {kFormulation.reports, AsBytes(SeedReports("Formulation report", 7))},
      {kDynamic.reports, AsBytes(SeedReports("Dynamic report", 8))},
      {kBack.reports, AsBytes(SeedReports("R\xC3\xBC"
                                          "ckw\xC3\xA4gung",
                                          9))},
      {kTotaling.reports, AsBytes(SeedReports("Totaling report", 10))},
      {kDifferential.reports, AsBytes(SeedReports("Differential report", 11))},
      {kBasic.identifications, AsBytes(SeedIdentifications("Basic"))},
      {kCounting.identifications, AsBytes(SeedIdentifications("Counting"))},
      {kCheck.identifications, AsBytes(SeedIdentifications("Check"))},
      {kDensity.identifications, AsBytes(SeedIdentifications("Density"))},
      {kFormulation.identifications, AsBytes(SeedIdentifications("Formulation"))},
      {kDynamic.identifications, AsBytes(SeedIdentifications("Dynamic"))},
      {kBack.identifications, AsBytes(SeedIdentifications("Back"))},
      {kTotaling.identifications, AsBytes(SeedIdentifications("Totaling"))},
      {kDifferential.identifications, AsBytes(SeedIdentifications("Differential"))},
      {kBasic.presetTare, AsBytes(SeedPresetTare("1.5"))},
      {kCounting.presetTare, AsBytes(SeedPresetTare("2.25"))},
      {kCheck.presetTare, AsBytes(SeedPresetTare("0.75"))},
      {kDynamic.presetTare, AsBytes(SeedPresetTare("3.5"))},
      {kBack.presetTare, AsBytes(SeedPresetTare("0.25"))},
      {kTotaling.presetTare, AsBytes(SeedPresetTare("10"))},
      {kDifferential.presetTare, AsBytes(SeedPresetTare("0.12"))},
  };
}

// A range of bytes in an item, counted from the item's start.
struct Carried {
  size_t at;
  size_t size;
};

// The general settings the file carries of an application of this shape; without the
// automatic zero on an approved balance. Units come back only as standard units, the
// main unit only when it is offered as first display unit.
inline std::vector<Carried> GeneralBytes(const BalanceBusiness::APP_GeneralSetting_ST& g, bool approved,
                                         bool mainUnitOffered, const Shape& shape) {
  using G = BalanceBusiness::APP_GeneralSetting_ST;
  // The profile index is the one field that depends on neither the shape nor a condition.
  std::vector<Carried> c = {{offsetof(G, weighingProfileIndex), 4}};
  if (shape.captureMode) c.push_back({offsetof(G, captureMode), 4});
  if (shape.automaticTare) c.push_back({offsetof(G, automaticTareOn), 1});
  if (shape.recall) c.insert(c.end(), {{offsetof(G, recallWeightOn), 1}, {offsetof(G, recallWeightAutomatic), 1}});
  if (shape.measurementSeries) c.push_back({offsetof(G, measurementSeriesOn), 1});
  if (shape.statistics)
    c.insert(c.end(), {{offsetof(G, statisticsOn), 1},
                       {offsetof(G, statisticsAcceptanceRange), 2},
                       {offsetof(G, statisticsRangeOn), 1}});
  // The caller decides this, as the units on offer are a matter of the running balance and not of
  // the record.
  if (mainUnitOffered) c.push_back({offsetof(G, mainUnit), 4});
  if (shape.infoWeight) c.push_back({offsetof(G, secondaryUnitOn), 1});
  // The switch above is carried whatever the unit is. With unit 22 the switch would come over
  // while the receiving balance keeps its own secondary unit.
  if (shape.infoWeight && g.secondaryUnit <= 21) c.push_back({offsetof(G, secondaryUnit), 4});
  if (shape.automaticZero && !approved) {
    c.insert(c.end(), {{offsetof(G, automaticZeroOn), 1},
                       {offsetof(G, automaticZeroEmpty), 1},
                       {offsetof(G, automaticZeroValue), sizeof g.automaticZeroValue}});
    // Unit 0 is carried; a number above 21 leaves the old unit beside the new value.
    if (g.automaticZeroUnit <= 21) c.push_back({offsetof(G, automaticZeroUnit), 4});
  }
  return c;
}

// The target and tolerances of a record that has them at 152.
inline std::vector<Carried> TargetBytes() {
  using T = BalanceBusiness::APP_TargetTolerancesData_ST;
  // The target part follows the general settings here. In records without a target the
  // application's own fields begin at this same offset.
  const size_t b = 152;
  // Ranges of 2 and 3 bytes take the flags that lie side by side, such as the target's switch and
  // its companion. The gaps before the 8-byte values are left out and keep what the receiving item
  // holds.
  return {{b + offsetof(T, targetWeightOn), 2},          {b + offsetof(T, targetWeight), 8},
          {b + offsetof(T, toleranceSymmetric), 2},      {b + offsetof(T, tolerance), 8},
          {b + offsetof(T, toleranceInPercent), 3},      {b + offsetof(T, toleranceUpper), 8},
          {b + offsetof(T, toleranceUpperInPercent), 3}, {b + offsetof(T, toleranceLow), 8},
          {b + offsetof(T, toleranceLowInPercent), 1}};
}

inline std::vector<Carried> ReportBytes(const BalanceBusiness::APP_ReportsContextualData_ST& r, bool userManagement,
                                        const Shape& shape) {
  using namespace BalanceBusiness;
  // Ranges longer than one byte rely on neighbouring index constants: moving or inserting a switch
  // among them changes what is copied.
  std::vector<Carried> c = {{PUB_REPORT_HEADER_TITLE_ON, 2},          {PUB_REPORT_FOOTER_DATE_TIME_ON, 3},
                            {PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, 2}, {PUB_REPORT_BALANCE_TYPE_ON, 8},
                            {PUB_REPORT_LEVEL_STATE_ON, 2},           {PUB_REPORT_TARE_GROSS_WEIGHT_ON, 1},
                            {PUB_REPORT_RESULT_DATE_TIME_ON, 1}};
  if (shape.toleranceState) c.push_back({PUB_REPORT_TOLERANCE_STATE_ON, 1});
  if (shape.applicationSettings) c.push_back({PUB_REPORT_APP_SETTINGS_ON, 1});
  if (shape.measurementDetails) c.push_back({PUB_REPORT_MEASUREMENT_DETAILS_ON, 1});
  if (shape.resultInfoWeight) c.push_back({PUB_REPORT_INFO_WEIGHT_ON, 1});
  // An empty title leaves the old one standing. Otherwise all 97 bytes are copied, so no tail of a
  // longer old title remains.
  if (r.bytes[0] != 0) c.push_back({PUB_REPORT_HEADER_TITLE, 97});
  if (userManagement) c.push_back({PUB_REPORT_HEADER_USER_ON, 1});
  return c;
}

// The identifications: labels only of task IDs and only when not empty, the default
// value of a task ID only when it has a label.
inline std::vector<Carried> IdentificationBytes(const BalanceBusiness::APP_AppIdentificationsData_ST& ids,
                                                const BalanceBusiness::APP_AppIdentificationsData_ST& before) {
  using E = BalanceBusiness::APP_AppIdentification_ST;
  std::vector<Carried> c;
  for (size_t n = 0; n < 4; ++n) {
    // The entries lie back to back from the start of the record, so entry 2 begins at 2 *
    // sizeof(E).
    const size_t b = n * sizeof(E);
    c.insert(c.end(),
             {{b + offsetof(E, active), 1}, {b + offsetof(E, timeStampDefault), 1}, {b + offsetof(E, prompt), 1}});
    // The last entry is the sample. Its type and label are never carried, while its value always
    // is.
    const bool sample = n == 3;
    const bool labelled = ids.entries[n].label[0] != 0;
    if (!sample) c.push_back({b + offsetof(E, type), 1});
    if (!sample && labelled) c.push_back({b + offsetof(E, label), sizeof ids.entries[n].label});
    // A label on the receiving side is enough as well. If the source has no label but the old
    // entry has one, the value is replaced and the old label stays; without a label on either side
    // the old value stays too.
    if (sample || labelled || before.entries[n].label[0] != 0)
      c.push_back({b + offsetof(E, value), sizeof ids.entries[n].value});
  }
  return c;
}

// The application's own part of its settings item, by what the source holds.
inline std::vector<Carried> OwnBytes(const ApplicationItems& a, const Bytes& source) {
  using namespace BalanceBusiness;
  // The offsets are plain numbers in the settings record and stop short of bytes that are not
  // carried, so they have to move with the fields. An empty list means that only the general and
  // target ranges apply.
  switch (a.settings) {
    case kBasic.settings:
      // The interval only with the continuous mode.
      if (FromBytes<APP_BasicWeighingData_ST>(source).general.captureMode == 4) return {{224, 2}};
      return {};
    case kCheck.settings:
      // Bytes 226 and 227 between the two ranges stay as they are.
      return {{224, 2}, {228, 4}};
    case kCounting.settings:
      // Byte 236 is left out; from 237 on the ranges join up to 259.
      return {{228, 2}, {232, 4}, {237, 19}, {256, 4}};
    case kDensity.settings:
      // The three ranges adjoin, 152 + 12 = 164 and 164 + 92 = 256, and so cover everything from
      // 152 to 287.
      return {{152, 12}, {164, 92}, {256, 32}};
    case kDynamic.settings:
      return {{152, 2}, {156, 5}};
    case kBack.settings: {
      std::vector<Carried> c = {{152, 2}, {160, 4}};
      // Units 0 and 1 are not copied, and the old difference unit stays. The seeded 30 adds the
      // four bytes at 156, which fill the place between the ranges at 152 and 160.
      if (FromBytes<APP_BackWeighingData_ST>(source).differenceUnit > 1) c.push_back({156, 4});
      return c;
    }
    case kDifferential.settings: {
      std::vector<Carried> c = {{152, 2}, {156, 7}, {168, 1}};
      // The same rule as for back weighing, with the unit at 164: the seeded 6 is carried, a 0 or
      // 1 is not.
      if (FromBytes<APP_DifferentialWeighingData_ST>(source).differenceUnit > 1) c.push_back({164, 4});
      return c;
    }
    // Formulation and totaling end up here, having no fields beyond the general settings.
    default:
      return {};
  }
}

inline std::vector<Carried> PresetTareBytes() {
  using P = BalanceBusiness::APP_GeneralSetting_PresetTare_ST;
  // The first range covers the switch and the empty flag behind it. The value is copied as text,
  // and Expected then brings it into its short form.
  return {{offsetof(P, presetTareOn), 2}, {offsetof(P, unit), 4}, {offsetof(P, value), 16}};
}

inline void CopyCarried(Bytes& into, const Bytes& from, const std::vector<Carried>& carried) {
  // Source and destination use the same offset, and nothing checks the bounds: both items must
  // reach at least c.at + c.size.
  for (const Carried& c : carried) std::memcpy(into.data() + c.at, from.data() + c.at, c.size);
}

}  // namespace BusinessTest
