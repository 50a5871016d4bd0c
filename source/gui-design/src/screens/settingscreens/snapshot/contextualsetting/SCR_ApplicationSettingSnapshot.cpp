/*
 * Gives typed access to the application settings held in the snapshot's main record, by two
 * routes. Target and tolerance accessors go through m_target with the Get and Put helpers, which
 * allow for the view being absent, and flag a change only if Put reports a store. The other
 * accessors cast the main record to the layout of one application and use it directly, so the
 * matching application must be loaded before they are called. Setters write into the record itself
 * and then call markMain; related fields are not adjusted along with the one being set.
 */
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

#include "balance/applications/backweighing/APP_BackWeighingResults.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_SnapshotFields.h"
#include "system/SYS_Debug.h"

namespace HMI {

using namespace BalanceBusiness;
using SnapshotFields::Get;
using SnapshotFields::Put;
using TT = APP_TargetTolerancesData_ST;

namespace {
// Needed only by the two log messages of the dynamic weighing duration.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.cpp";
// The piece weight is kept as text, not as a number, and this bounds it: a text of 18 bytes keeps
// its first 15.
constexpr size_t kPieceWeightKept = 15;
}  // namespace

// ---- Target and tolerances ----

bool SCR_ApplicationSettingSnapshot_C::isTargetAndTolerancesOn() const {
  return SnapshotFields::GetSwitch(m_target, &TT::targetWeightOn);
}
// Put's result guards markMain here and in the tolerance setters below: without a target view
// nothing is stored, so nothing may be flagged as changed. Switching off keeps the target weight
// and tolerances, which are there again when it is switched on.
void SCR_ApplicationSettingSnapshot_C::setTargetAndTolerancesOnOff(bool on) {
  if (Put(m_target, &TT::targetWeightOn, on)) markMain();
}
double SCR_ApplicationSettingSnapshot_C::getTargetWeight() const { return Get(m_target, &TT::targetWeight); }
// Leaves the empty flag alone. A caller that enters a weight after the field was empty must also
// call setTargetWeightEmptyOnOff(false), or the record holds both a weight and the empty mark.
void SCR_ApplicationSettingSnapshot_C::setTargetWeight(double weight) {
  if (Put(m_target, &TT::targetWeight, weight)) markMain();
}
// The companion field beside a value records that the value is empty. This keeps an empty entry
// apart from an entered 0, which the number alone could not do.
bool SCR_ApplicationSettingSnapshot_C::isTargetWeightEmpty() const { return Get(m_target, &TT::targetCompanion) != 0; }
void SCR_ApplicationSettingSnapshot_C::setTargetWeightEmptyOnOff(bool empty) {
  if (Put(m_target, &TT::targetCompanion, empty)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isUpperLowerToleranceOn() const {
  return SnapshotFields::GetSwitch(m_target, &TT::toleranceSymmetric);
}
// The argument is the new state, whatever the name suggests: true switches the symmetric tolerance
// on, false switches it off. The separate upper and lower switches are not changed, so a caller
// that wants one kind to exclude the other must set them all.
void SCR_ApplicationSettingSnapshot_C::setUpperLowerToleranceOff(bool on) {
  if (Put(m_target, &TT::toleranceSymmetric, on)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isUpperLowerToleranceEmpty() const {
  return Get(m_target, &TT::toleranceSymmetricCompanion) != 0;
}
// Marks the entry only; the stored tolerance number stays and getUpperLowerToleranceValue still
// returns it.
void SCR_ApplicationSettingSnapshot_C::setUpperLowerToleranceEmptyOnOff(bool empty) {
  if (Put(m_target, &TT::toleranceSymmetricCompanion, empty)) markMain();
}
double SCR_ApplicationSettingSnapshot_C::getUpperLowerToleranceValue() const { return Get(m_target, &TT::tolerance); }
// The number has no unit of its own here. Whether 5 means 5 percent or an absolute 5 depends on
// toleranceInPercent, so read the two together.
void SCR_ApplicationSettingSnapshot_C::setUpperLowerToleranceValue(double value) {
  if (Put(m_target, &TT::tolerance, value)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isUpperLowerToleranceByPercent() const {
  return SnapshotFields::GetSwitch(m_target, &TT::toleranceInPercent);
}
// Changes how the stored number is read without converting it: a tolerance of 5 stays 5 when this
// goes from false to true. The caller supplies a new value if the meaning should be kept.
void SCR_ApplicationSettingSnapshot_C::setUpperLowerToleranceByPercent(bool percent) {
  if (Put(m_target, &TT::toleranceInPercent, percent)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isUpperToleranceOn() const {
  return SnapshotFields::GetSwitch(m_target, &TT::toleranceUpperOn);
}
// Upper and lower tolerance each have their own switch, empty mark, value and percent flag, so one
// side can be on, or in percent, while the other is not.
void SCR_ApplicationSettingSnapshot_C::setUpperToleranceOnOff(bool on) {
  if (Put(m_target, &TT::toleranceUpperOn, on)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isUpperToleranceEmpty() const {
  return Get(m_target, &TT::toleranceUpperCompanion) != 0;
}
void SCR_ApplicationSettingSnapshot_C::setUpperToleranceEmptyOnOff(bool empty) {
  if (Put(m_target, &TT::toleranceUpperCompanion, empty)) markMain();
}
double SCR_ApplicationSettingSnapshot_C::getUpperToleranceValue() const { return Get(m_target, &TT::toleranceUpper); }
// Stored as given, with no comparison against the lower tolerance or the target weight.
void SCR_ApplicationSettingSnapshot_C::setUpperToleranceValue(double value) {
  if (Put(m_target, &TT::toleranceUpper, value)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isUpperToleranceByPercent() const {
  return SnapshotFields::GetSwitch(m_target, &TT::toleranceUpperInPercent);
}
void SCR_ApplicationSettingSnapshot_C::setUpperToleranceByPercent(bool percent) {
  if (Put(m_target, &TT::toleranceUpperInPercent, percent)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isLowerToleranceOn() const {
  return SnapshotFields::GetSwitch(m_target, &TT::toleranceLowOn);
}
void SCR_ApplicationSettingSnapshot_C::setLowerToleranceOnOff(bool on) {
  if (Put(m_target, &TT::toleranceLowOn, on)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isLowerToleranceEmpty() const {
  return Get(m_target, &TT::toleranceLowCompanion) != 0;
}
void SCR_ApplicationSettingSnapshot_C::setLowerToleranceEmptyOnOff(bool empty) {
  if (Put(m_target, &TT::toleranceLowCompanion, empty)) markMain();
}
double SCR_ApplicationSettingSnapshot_C::getLowerToleranceValue() const { return Get(m_target, &TT::toleranceLow); }
// No sign is imposed or removed: the getter returns the number exactly as the caller passed it.
void SCR_ApplicationSettingSnapshot_C::setLowerToleranceValue(double value) {
  if (Put(m_target, &TT::toleranceLow, value)) markMain();
}
bool SCR_ApplicationSettingSnapshot_C::isLowerToleranceByPercent() const {
  return SnapshotFields::GetSwitch(m_target, &TT::toleranceLowInPercent);
}
void SCR_ApplicationSettingSnapshot_C::setLowerToleranceByPercent(bool percent) {
  if (Put(m_target, &TT::toleranceLowInPercent, percent)) markMain();
}

// ---- The applications' own parts of the settings record ----

APP_PieceCountingData_ST* SCR_ApplicationSettingSnapshot_C::pieceCounting() {
  // This cast and the three like it all yield the address of the same main record and do not check
  // the application type. Only the layout differs, so a write through the wrong one would land on
  // another application's fields.
  return reinterpret_cast<APP_PieceCountingData_ST*>(mainRecord());
}
// The const overloads let the const getters read the record without gaining write access to it.
const APP_PieceCountingData_ST* SCR_ApplicationSettingSnapshot_C::pieceCounting() const {
  return reinterpret_cast<const APP_PieceCountingData_ST*>(mainRecord());
}
APP_DynamicWeighingData_ST* SCR_ApplicationSettingSnapshot_C::dynamicWeighing() {
  return reinterpret_cast<APP_DynamicWeighingData_ST*>(mainRecord());
}
const APP_DynamicWeighingData_ST* SCR_ApplicationSettingSnapshot_C::dynamicWeighing() const {
  return reinterpret_cast<const APP_DynamicWeighingData_ST*>(mainRecord());
}
APP_BackWeighingData_ST* SCR_ApplicationSettingSnapshot_C::backWeighing() {
  return reinterpret_cast<APP_BackWeighingData_ST*>(mainRecord());
}
const APP_BackWeighingData_ST* SCR_ApplicationSettingSnapshot_C::backWeighing() const {
  return reinterpret_cast<const APP_BackWeighingData_ST*>(mainRecord());
}
APP_DifferentialWeighingData_ST* SCR_ApplicationSettingSnapshot_C::differentialWeighing() {
  return reinterpret_cast<APP_DifferentialWeighingData_ST*>(mainRecord());
}
const APP_DifferentialWeighingData_ST* SCR_ApplicationSettingSnapshot_C::differentialWeighing() const {
  return reinterpret_cast<const APP_DifferentialWeighingData_ST*>(mainRecord());
}

unsigned short SCR_ApplicationSettingSnapshot_C::getPieceCountingNumber() const {
  return pieceCounting()->reference.pieces;
}
// Unlike the target setters, this one has no Put result to test, so it flags on each call, even if
// the number is unchanged. The piece weight is not recalculated from the new count.
void SCR_ApplicationSettingSnapshot_C::setPieceCountingNumber(unsigned short pieces) {
  pieceCounting()->reference.pieces = pieces;
  markMain();
}
std::string SCR_ApplicationSettingSnapshot_C::getPieceWeight() const {
  return SnapshotFields::Text(pieceCounting()->reference.pieceWeight);
}
// Changes the text only. The unit and the empty mark are separate fields, so entering a weight
// takes up to three calls: this one, setPieceWeightUnit and setPieceWeightEmpty.
void SCR_ApplicationSettingSnapshot_C::setPieceWeight(std::string weight) {
  SnapshotFields::SetText(pieceCounting()->reference.pieceWeight, weight, kPieceWeightKept);
  markMain();
}
bool SCR_ApplicationSettingSnapshot_C::getPieceWeightEmpty() const {
  return pieceCounting()->reference.pieceWeightEmpty != 0;
}
// Stored as exactly 1 or 0, while the getter accepts any nonzero value as true. The other boolean
// settings written directly below work the same way.
void SCR_ApplicationSettingSnapshot_C::setPieceWeightEmpty(bool empty) {
  pieceCounting()->reference.pieceWeightEmpty = empty ? 1 : 0;
  markMain();
}
// The record holds a plain field, and the cast does not check that its number is one of the enum's
// values.
APP_ReferenceGetWay_E SCR_ApplicationSettingSnapshot_C::getPieceWeightModeType() const {
  return static_cast<APP_ReferenceGetWay_E>(pieceCounting()->reference.referenceMode);
}
void SCR_ApplicationSettingSnapshot_C::setPieceWeightModeType(APP_ReferenceGetWay_E mode) {
  pieceCounting()->reference.referenceMode = mode;
  markMain();
}
SCR_ApplicationSettingSnapshot_C::Unit SCR_ApplicationSettingSnapshot_C::getPieceWeightUnit() const {
  return pieceCounting()->reference.unit;
}
// Gives the unit as text through unitText; getPieceWeightUnit returns the value to store or
// compare.
QString SCR_ApplicationSettingSnapshot_C::getPieceWeightUnitString() const {
  return unitText(pieceCounting()->reference.unit);
}
void SCR_ApplicationSettingSnapshot_C::setPieceWeightUnit(Unit unit) {
  // The one setter here that can refuse its argument: an invalid unit leaves the record and the
  // flags as they were. The name passed along tells the check which setter asked.
  if (!isValidUnit(unit, "setPieceWeightUnit")) return;
  pieceCounting()->reference.unit = unit;
  markMain();
}

APP_DynamicWeighingStartMode_E SCR_ApplicationSettingSnapshot_C::getDynamicWeighingStartMode() const {
  return static_cast<APP_DynamicWeighingStartMode_E>(dynamicWeighing()->startMode);
}
// Sets the mode alone; the sample tare switch and the duration keep their values.
void SCR_ApplicationSettingSnapshot_C::setDynamicWeighingStartMode(APP_DynamicWeighingStartMode_E mode) {
  dynamicWeighing()->startMode = mode;
  markMain();
}
bool SCR_ApplicationSettingSnapshot_C::getDynamicWeighingSampleTare() const {
  return dynamicWeighing()->sampleTare != 0;
}
void SCR_ApplicationSettingSnapshot_C::setDynamicWeighingSampleTare(bool on) {
  dynamicWeighing()->sampleTare = on ? 1 : 0;
  markMain();
}
unsigned short SCR_ApplicationSettingSnapshot_C::getDynamicWeighingMeasureDuration() const {
  // Read once into a local, so the logged number and the returned one are the same.
  const uint16_t duration = dynamicWeighing()->measureDuration;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "fun: %s, line: %d, measureDuration: %d",
                               "getDynamicWeighingMeasureDuration", __LINE__, static_cast<int>(duration));
  return duration;
}
// Takes the range of an unsigned short, 0 to 65535, with no narrower limit applied. The value is
// logged before it is stored, so the message shows what was asked for.
void SCR_ApplicationSettingSnapshot_C::setDynamicWeighingMeasureDuration(unsigned short seconds) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "fun: %s, line: %d, duration: %d",
                               "setDynamicWeighingMeasureDuration", __LINE__, static_cast<int>(seconds));
  dynamicWeighing()->measureDuration = seconds;
  markMain();
}

bool SCR_ApplicationSettingSnapshot_C::getBackWeighingTareContainer() const {
  return backWeighing()->tareContainer != 0;
}
void SCR_ApplicationSettingSnapshot_C::setBackWeighingTareContainer(bool on) {
  backWeighing()->tareContainer = on ? 1 : 0;
  markMain();
}
unsigned char SCR_ApplicationSettingSnapshot_C::getBackWeighingDifferenceUnit() const {
  return backWeighing()->differenceUnit;
}
// Stored as a raw byte: unlike setPieceWeightUnit, no validity check is made.
void SCR_ApplicationSettingSnapshot_C::setBackWeighingDifferenceUnit(unsigned char units) {
  backWeighing()->differenceUnit = units;
  markMain();
}
APP_ApplDecimalPlaces_E SCR_ApplicationSettingSnapshot_C::getBackWeighingDecimalPlaces() const {
  return static_cast<APP_ApplDecimalPlaces_E>(backWeighing()->decimalPlaces);
}
// Affects only the stored setting; no value in the record is rounded to the new number of places.
void SCR_ApplicationSettingSnapshot_C::setBackWeighingDecimalPlaces(APP_ApplDecimalPlaces_E places) {
  backWeighing()->decimalPlaces = places;
  markMain();
}
APP_BackWeighingDiffValue_E SCR_ApplicationSettingSnapshot_C::getBackWeighingDifferenceValue() const {
  return static_cast<APP_BackWeighingDiffValue_E>(backWeighing()->differenceValue);
}
void SCR_ApplicationSettingSnapshot_C::setBackWeighingDifferenceValue(APP_BackWeighingDiffValue_E value) {
  // The enum is declared over uint32_t, so the cast makes the move to a signed number explicit.
  // Small values survive the round trip: 1 is stored as 1 and the getter casts it back to the same
  // enumerator.
  backWeighing()->differenceValue = static_cast<int32_t>(value);
  markMain();
}

bool SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingTareContainer() const {
  return differentialWeighing()->tareContainer != 0;
}
// Has its own field in the differential weighing layout. The back weighing setting of the same
// name is a different member of a different record type, so setting one is no substitute for the
// other.
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingTareContainer(bool on) {
  differentialWeighing()->tareContainer = on ? 1 : 0;
  markMain();
}
unsigned char SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingDifferenceUnit() const {
  return differentialWeighing()->differenceUnit;
}
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingDifferenceUnit(unsigned char units) {
  differentialWeighing()->differenceUnit = units;
  markMain();
}
APP_ApplDecimalPlaces_E SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingDecimalPlaces() const {
  return static_cast<APP_ApplDecimalPlaces_E>(differentialWeighing()->decimalPlaces);
}
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingDecimalPlaces(APP_ApplDecimalPlaces_E places) {
  differentialWeighing()->decimalPlaces = places;
  markMain();
}
// A plain yes or no in this layout, whereas back weighing keeps an enum under the same field name;
// the two must not be exchanged.
bool SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingDifferenceValue() const {
  return differentialWeighing()->differenceValue != 0;
}
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingDifferenceValue(bool sign) {
  differentialWeighing()->differenceValue = sign ? 1 : 0;
  markMain();
}
unsigned char SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingSampleNumber() const {
  return differentialWeighing()->sampleNumber;
}
// Accepts the whole byte, 0 to 255; a caller that needs at least one sample must see to that
// itself. The number of back weighings is not matched to it.
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingSampleNumber(unsigned char samples) {
  differentialWeighing()->sampleNumber = samples;
  markMain();
}
unsigned char SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingBackWeighingNumber() const {
  return differentialWeighing()->backWeighingNumber;
}
// Independent of the sample number: changing either leaves the other and the weigh sequence as
// they are.
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingBackWeighingNumber(unsigned char backWeighings) {
  differentialWeighing()->backWeighingNumber = backWeighings;
  markMain();
}
APP_DifferentialWeighingSequence_E SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingWeighSequence() const {
  return static_cast<APP_DifferentialWeighingSequence_E>(differentialWeighing()->weighSequence);
}
// Only the choice of sequence is stored; sample and back weighing numbers are not rearranged to
// suit it.
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingWeighSequence(
    APP_DifferentialWeighingSequence_E sequence) {
  differentialWeighing()->weighSequence = sequence;
  markMain();
}
bool SCR_ApplicationSettingSnapshot_C::getDifferentialWeighingSpillCorrection() const {
  return differentialWeighing()->spillCorrection != 0;
}
// As with the other direct setters, the store comes first and markMain second, so the record
// already holds the new value when it is flagged.
void SCR_ApplicationSettingSnapshot_C::setDifferentialWeighingSpillCorrection(bool on) {
  differentialWeighing()->spillCorrection = on ? 1 : 0;
  markMain();
}

}  // namespace HMI
