/*
 * Converts between the texts of a settings file and the values the balance stores, and judges
 * imported weights against what this balance can weigh and show. Weight texts go through
 * stringValueToDouble, are divided by the unit's factor where a unit applies, are rounded when the
 * file has more decimals than the balance, and are then compared with weighing range 0. That
 * rounding decision rests on a shared number, so SetDecimalPlaces must run before the checks of a
 * file. The password methods turn a fixed field into Base64 text and back, taking the key from a
 * second shared value that is guarded by a mutex. Failures are reported by return values.
 */
#include "balance/importexport/EXP_ImportExportCommonHandlers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <type_traits>

#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/piececounting/APP_PieceReference.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Base64.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "util/crypto/AES.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "xml/UTL_XmlNode.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/importexport/EXP_ImportExportCommonHandlers";

using Handlers = EXP_ImportExportCommonHandlers_C;
using Utilities::UTL_CompEQ;
using Utilities::UTL_CompGE;
using Utilities::UTL_CompGT;
using Utilities::UTL_CompLE;
using Utilities::UTL_CompLT;

// The settings-file format's own key; chosen once for this product and the same on
// every balance, or files would not move between them.
constexpr Handlers::ExportKey kDefaultExportKey{0x10, 0x93, 0x9A, 0x38, 0xD0, 0x7E, 0x92, 0x23,
                                                0x96, 0x2E, 0xD8, 0x51, 0x8F, 0x76, 0x6B, 0x5B};
constexpr size_t kMaxBlocks = 6;  // 96 bytes cover the 89 of the field
constexpr size_t kWorkSize = kMaxBlocks * AES_BLOCKLEN;
// Ties the three sizes together at compile time: 6 blocks of 16 bytes give 96, enough for the
// 89-byte field, and 96 / 3 * 4 + 1 = 129 is its Base64 text with the final zero. Changing one
// size alone stops the build here.
static_assert(kWorkSize >= Handlers::kPasswordFieldSize && (kWorkSize / 3) * 4 + 1 == Handlers::kEncryptedCodeSize);

std::mutex g_keyMutex;
// Read and written only while g_keyMutex is held.
Handlers::ExportKey g_exportKey = kDefaultExportKey;

// Shared by all files and threads of the process; atomic, so a reader gets either the old or the
// new number of places. It stays at 0 until SetDecimalPlaces is called, and with 0 no rounding is
// asked for.
std::atomic<int32_t> g_fileDecimalPlaces{0};

// Piece counting settings (user data 61104): target and tolerances, the reference.
constexpr size_t kTargetTolerance = offsetof(APP_PieceCountingData_ST, targetTolerance);
// Byte offsets into the raw settings item. The piece-counting check copies its two parts from
// there, so it follows the record's layout without a cast of the bytes.
constexpr size_t kCountingReference = offsetof(APP_PieceCountingData_ST, reference);

constexpr size_t kRoundedTestWeightLength = 15;

// Wipes what it holds when it goes out of scope.
template <typename T>
struct Wiped {
  // Overwriting the raw bytes is only valid for a type without owned resources or a destructor of
  // its own.
  static_assert(std::is_trivially_copyable_v<T>);
  T value{};
  Wiped() = default;
  // Copies are forbidden so that the wiped object stays the only holder of the bytes.
  Wiped(const Wiped&) = delete;
  Wiped& operator=(const Wiped&) = delete;
  // explicit_bzero is used because a plain memset on an object about to die may be optimised away.
  ~Wiped() { explicit_bzero(&value, sizeof value); }
};

// Copies the key under the lock and expands it after the lock is released, so the mutex is held
// only briefly. A conversion already under way keeps the key it started with when SetExportKey
// runs meanwhile.
void ExportKeyContext(AES_ctx& context) {
  Wiped<Handlers::ExportKey> key;
  {
    std::lock_guard<std::mutex> lock(g_keyMutex);
    key.value = g_exportKey;
  }
  AES_init_ctx(&context, key.value.data());
}

// The four white-space characters of XML, tested directly and so independent of the locale.
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The size must be at least 1, since one byte is kept for the final zero; copyText turns a size of
// 0 away before. Example with a 3-byte field and the bytes 61 C3 A4: 2 bytes would fit, but the
// byte at index 2 is a continuation byte, so the length drops to 1 and only the first letter is
// kept.
void CopyBytes(uint8_t* field, size_t size, const char* text, size_t textLength) {
  size_t length = std::min(textLength, size - 1);
  // Never half a character: back up to the first byte of the one that would be cut.
  if (length < textLength) {
    while (length > 0 && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(field, text, length);
  std::memset(field + length, 0, size - length);
}

int32_t BalanceDecimalPlaces() {
  return static_cast<int32_t>(
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface()->GetBalanceDecimalPlaces());
}

// Grams per unit of the business unit; 0 for a unit without a usable factor.
double UnitFactor(Utilities::WP_UNIT_tUnit unit) {
  // Callers divide a weight by this factor to reach grams: with a factor of 1000, the text "5000"
  // becomes 5. Zero, negative and non-finite factors all come back as 0.0, which callers test for
  // before they divide.
  const double factor =
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->GetUnitFactor(unit);
  return std::isfinite(factor) && factor > 0 ? factor : 0.0;
}

// Fetches both ends of weighing range 0. False when either is unknown or not finite; the checks
// then refuse the weight instead of comparing it with the zeros set here.
bool Range(double& lower, double& upper) {
  lower = 0;
  upper = 0;
  const bool known = ADP_WeighingParameter_I::GetWtRangeLowerLimit(lower, 0) &&
                     ADP_WeighingParameter_I::GetWtRangeUpperLimit(upper, 0);
  return known && std::isfinite(lower) && std::isfinite(upper);
}

// One tolerance against its bound; in percent against the percent bound.
bool ToleranceFits(double tolerance, bool inPercent, double percentBound, double weightBound) {
  // Comparisons with NaN do not order, so non-finite values are turned away first. Zero is a valid
  // tolerance.
  if (!std::isfinite(tolerance) || !UTL_CompGE(tolerance, 0.0)) return false;
  return UTL_CompLE(tolerance, inPercent ? percentBound : weightBound);
}

// The three tolerances in the order symmetric, upper, lower (the table of the target
// checks): a positive target limits the lower tolerance by the target itself, a
// target at or below zero the upper one.
bool TolerancesFit(const APP_TargetTolerancesData_ST& t, bool positiveTarget, double percent, double weight,
                   double whole) {
  if (!ToleranceFits(t.tolerance, t.toleranceInPercent, percent, weight)) return false;
  // The side pointing towards zero may use up the whole target, 100 percent or the target's own
  // size; the other side is held to the tighter bounds. For a target at or below zero the two
  // sides swap.
  if (positiveTarget) {
    if (!ToleranceFits(t.toleranceUpper, t.toleranceUpperInPercent, percent, weight)) return false;
    return ToleranceFits(t.toleranceLow, t.toleranceLowInPercent, 100.0, whole);
  }
  if (!ToleranceFits(t.toleranceUpper, t.toleranceUpperInPercent, 100.0, whole)) return false;
  return ToleranceFits(t.toleranceLow, t.toleranceLowInPercent, percent, weight);
}

// The field is read into a string of its own before it is overwritten. An empty text stays empty,
// and a rounded text is cut to 15 characters.
void RoundTextInPlace(char* field, size_t size) {
  std::string rounded = Handlers::RoundStringWeightToString(Handlers::fieldText(field, size), 0);
  if (rounded.size() > kRoundedTestWeightLength) rounded.resize(kRoundedTestWeightLength);
  Handlers::copyText(field, size, rounded);
}
}  // namespace

// Texts such as "true", "01" or " 1" therefore count as false.
bool EXP_ImportExportCommonHandlers_C::stringValueToBool(const std::string& text) { return text == "1"; }

std::string EXP_ImportExportCommonHandlers_C::boolValueToString(bool value) { return value ? "1" : "0"; }

// White space before the number is skipped. A number too large for a finite double counts as 0.0,
// just like a text without a number, so callers cannot tell these from a real zero.
double EXP_ImportExportCommonHandlers_C::stringValueToDouble(const std::string& text) {
  const char* cursor = text.c_str();
  while (IsXmlSpace(*cursor)) ++cursor;
  double value = 0.0;
  if (*cursor == '\0' || Utilities::UTL_PARSE_Double(&cursor, &value) != 1 || !std::isfinite(value)) return 0.0;
  return value;
}

// Example: " +12 " gives 12, while "+-3", "12a", "1.5", an empty text and "3000000000" are
// refused.
bool EXP_ImportExportCommonHandlers_C::stringValueToInt(const std::string& text, int32_t& value) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsXmlSpace(text[first])) ++first;
  while (last > first && IsXmlSpace(text[last - 1])) --last;
  // from_chars takes a "-" but no "+".
  const bool plus = first < last && text[first] == '+';
  if (plus) ++first;
  // The digit test after a plus stops "+-3", which from_chars would otherwise read as -3 once the
  // plus is skipped.
  if (first == last || (plus && (text[first] < '0' || text[first] > '9'))) return false;
  int32_t parsed = 0;
  const char* end = text.data() + last;
  const auto [stop, error] = std::from_chars(text.data() + first, end, parsed, 10);
  // The whole text must be used up, and a number outside 32 bits sets the error. The result goes
  // to value only after both tests.
  if (error != std::errc{} || stop != end) return false;
  value = parsed;
  return true;
}

bool EXP_ImportExportCommonHandlers_C::readIntNode(const Utilities::UTL_XmlNode_C& parent, const std::string& name,
                                                   int32_t& value) {
  std::string text;
  return parent.GetValueByName(name, text) && stringValueToInt(text, value);
}

void EXP_ImportExportCommonHandlers_C::copyText(void* field, size_t size, const std::string& text) {
  if (field == nullptr || size == 0) return;
  CopyBytes(static_cast<uint8_t*>(field), size, text.data(), text.size());
}

// The length is bounded by size, so a field filled to its last byte without a final zero is still
// read correctly.
std::string EXP_ImportExportCommonHandlers_C::fieldText(const void* field, size_t size) {
  if (field == nullptr) return {};
  const char* text = static_cast<const char*>(field);
  return std::string(text, strnlen(text, size));
}

bool EXP_ImportExportCommonHandlers_C::decomposeWeekDayList(uint8_t mask, Utilities::UTL_XmlNode_C& parent) {
  static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  bool ok = true;
  // The build call stands before "&& ok", so the remaining days are still written after one has
  // failed. A mask of 0x21 sets Monday and Saturday.
  for (unsigned day = 0; day < 7; ++day) ok = parent.BuildBoolNode(kDays[day], ((mask >> day) & 1u) != 0) && ok;
  return ok;
}

// Starts from an empty set: a day whose element is missing or holds anything but "1" is off. "1"
// for Monday and Sunday gives 0x41.
uint8_t EXP_ImportExportCommonHandlers_C::getWeekDayList(const Utilities::UTL_XmlNode_C& node) {
  static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  uint8_t mask = 0;
  for (unsigned day = 0; day < 7; ++day) {
    std::string text;
    if (node.GetValueByName(kDays[day], text) && stringValueToBool(text)) mask |= static_cast<uint8_t>(1u << day);
  }
  return mask;
}

Utilities::WP_UNIT_tUnit EXP_ImportExportCommonHandlers_C::stringUnitToEnum(const char* text) {
  static const struct {
    const char* name;
    Utilities::WP_UNIT_tUnit unit;
  } kFixed[] = {{"pieces", 26},   {"percent", 27},    {"custom_1", 28},
                {"custom_2", 29}, {"currency_1", 30}, {"currency_2", 31}};
  if (text == nullptr) return Utilities::WP_UNIT_DEFINITION;
  // The fixed names are matched exactly, including case, before the text goes to the general unit
  // parser.
  for (const auto& fixed : kFixed)
    if (std::strcmp(text, fixed.name) == 0) return fixed.unit;
  return PlatformCore::WP_WeighingUnit_I::ParseUnit(text);
}

void EXP_ImportExportCommonHandlers_C::SetDecimalPlaces(int32_t places) { g_fileDecimalPlaces.store(places); }

int32_t EXP_ImportExportCommonHandlers_C::GetDecimalPlaces() { return g_fileDecimalPlaces.load(); }

// Example: a file with 4 places on a balance with 3 needs rounding; with equal or fewer places in
// the file the texts are taken as they are.
bool EXP_ImportExportCommonHandlers_C::DecimalPlacesNeedRound() {
  return BalanceDecimalPlaces() < g_fileDecimalPlaces.load();
}

double EXP_ImportExportCommonHandlers_C::RoundStringWeightToDouble(const std::string& text) {
  if (text.empty()) return 0.0;
  return Utilities::UTL_RoundDouble(BalanceDecimalPlaces(), stringValueToDouble(text));
}

double EXP_ImportExportCommonHandlers_C::RoundStringWeightToDouble(const std::string& text,
                                                                   Utilities::WP_UNIT_tUnit unit) {
  if (text.empty()) return 0.0;
  const double factor = UnitFactor(unit);
  // Without a usable factor the result is 0.0 and no division takes place.
  if (factor == 0.0) return 0.0;
  return Utilities::UTL_RoundDouble(BalanceDecimalPlaces(), stringValueToDouble(text) / factor);
}

std::string EXP_ImportExportCommonHandlers_C::RoundStringWeightToString(const std::string& text,
                                                                        Utilities::WP_UNIT_tUnit unit) {
  if (text.empty()) return {};
  // The number is rounded as it stands, without a conversion; the unit is only handed on to the
  // formatter.
  const double value = Utilities::UTL_RoundDouble(BalanceDecimalPlaces(), stringValueToDouble(text));
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface()->WeightToString(value, unit,
                                                                                                       false);
}

bool EXP_ImportExportCommonHandlers_C::ComparativeWeightEffectiveness(const std::string& text,
                                                                      Utilities::WP_UNIT_tUnit unit) {
  if (text.empty()) return true;
  const double factor = UnitFactor(unit);
  double lower = 0;
  double upper = 0;
  // The range is only fetched for a unit with a factor. An unknown range counts as not fitting.
  bool fits = factor != 0.0 && Range(lower, upper);
  if (fits) {
    double value = stringValueToDouble(text) / factor;
    // Rounded before the comparison, so the value judged is the one the balance can hold. With 3
    // places, 220.0004 becomes 220 and fits a range that ends at 220.
    if (DecimalPlacesNeedRound()) value = Utilities::UTL_RoundDouble(BalanceDecimalPlaces(), value);
    fits = std::isfinite(value) && UTL_CompGE(value, lower) && UTL_CompLE(value, upper);
  }
  if (!fits) Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "return false");
  return fits;
}

bool EXP_ImportExportCommonHandlers_C::ComparativeBasicWeighingTargetEffectiveness(
    const APP_TargetTolerancesData_ST& targets) {
  double lower = 0;
  double upper = 0;
  const double target = targets.targetWeight;
  if (!Range(lower, upper) || !std::isfinite(target)) return false;
  if (UTL_CompGT(target, upper) || UTL_CompLT(target, lower)) return false;
  const double a = std::fabs(target);
  // Beyond half the range, the room left above the target is smaller than the target and becomes
  // the bound. Example with an upper limit of 200: a target of 150 leaves c = 50 and p = trunc(50
  // * 1000 / 150) / 10 = 33.3 percent; a target of 80 gives c = 80 and p = 100.
  const bool upperHalf = UTL_CompGT(a, upper - a);
  const double c = upperHalf ? upper - a : a;
  // One decimal, cut towards zero; in the upper half a is above half the range.
  const double p = upperHalf && a > 0 ? std::trunc(c * 1000.0 / a) / 10.0 : 100.0;
  return TolerancesFit(targets, target > 0, p, c, a);
}

bool EXP_ImportExportCommonHandlers_C::ComparativePieceCountingWeightEffectiveness(const BALTypes& settings) {
  APP_TargetTolerancesData_ST targets{};
  APP_CountingReferenceInfo_ST reference{};
  // Copied out of the byte array, which need not be aligned for these records.
  std::memcpy(&targets, settings.bytes + kTargetTolerance, sizeof targets);
  std::memcpy(&reference, settings.bytes + kCountingReference, sizeof reference);
  double lower = 0;
  double upper = 0;
  const double factor = UnitFactor(reference.unit);
  if (!Range(lower, upper) || factor == 0.0) return false;
  const double w = stringValueToDouble(fieldText(reference.pieceWeight, sizeof reference.pieceWeight)) / factor;
  // A piece weight of zero or below counts nothing, and |upper| / w would be no count.
  if (!std::isfinite(w) || !(w > 0)) return false;
  const double rounded = DecimalPlacesNeedRound() ? Utilities::UTL_RoundDouble(BalanceDecimalPlaces(), w) : w;
  // The weight of all reference pieces together must lie in the weighing range, calculated with
  // the piece weight as the balance would round it.
  const double referenceWeight = reference.pieces * rounded;
  if (UTL_CompLT(referenceWeight, lower) || UTL_CompGT(referenceWeight, upper)) return false;
  // Kept as doubles: a count beyond every integer type still compares.
  const double m = std::floor(std::fabs(upper) / w + 0.5);
  if (!std::isfinite(targets.targetWeight)) return false;
  // The target is a piece count here, so fractions are dropped. Example with an upper limit of 220
  // and a piece of 0.5: m = 440. A target of 300 leaves r = 140 pieces and q = 140 / 300 * 100,
  // about 46.7 percent; a target of 500 is refused.
  const double n = std::trunc(std::fabs(targets.targetWeight));
  if (n > m) return false;
  const bool upperHalf = n > m - n;
  const double r = upperHalf ? m - n : n;
  const double q = upperHalf && n > 0 ? r / n * 100.0 : 100.0;
  return TolerancesFit(targets, targets.targetWeight > 0, q, r, n);
}

bool EXP_ImportExportCommonHandlers_C::ComparativeTestWeightEffectiveness(
    CFG_Test_Weight_ST (&weights)[kTestWeightCount]) {
  bool anySimple = false;
  // First pass: only checks, and returns at the first weight that does not fit. The texts are
  // rounded in a second pass, so a refused list comes back unchanged.
  for (const CFG_Test_Weight_ST& weight : weights) {
    if (weight.isUsed == 0 || weight.isSingle == 0) continue;
    anySimple = true;
    if (!ComparativeWeightEffectiveness(fieldText(weight.nominal, sizeof weight.nominal), weight.nominalUnit) ||
        !ComparativeWeightEffectiveness(fieldText(weight.actual, sizeof weight.actual), weight.actualUnit)) {
      return false;
    }
  }
  if (!anySimple) return false;
  if (DecimalPlacesNeedRound()) {
    for (CFG_Test_Weight_ST& weight : weights) {
      if (weight.isUsed == 0) continue;
      if (weight.isSingle != 0) {
        RoundTextInPlace(weight.nominal, sizeof weight.nominal);
        RoundTextInPlace(weight.actual, sizeof weight.actual);
      } else {
        RoundTextInPlace(weight.combinedNominal, sizeof weight.combinedNominal);
      }
    }
  }
  return true;
}

std::vector<std::string> EXP_ImportExportCommonHandlers_C::splitstr(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // Example: ";a;;b;" split at ";" gives "a" and "b". After the last piece, start lies beyond the
  // end and the loop stops.
  while (start < text.size()) {
    const size_t end = text.find(separator, start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (stop > start) pieces.emplace_back(text, start, stop - start);
    start = stop + 1;
  }
  return pieces;
}

bool EXP_ImportExportCommonHandlers_C::generateEncryptedCode(const uint8_t* field, char* output, size_t outputSize) {
  if (field == nullptr || output == nullptr || outputSize < kEncryptedCodeSize) return false;
  // Exactly the first block, 24 characters: the file carries at most 16 bytes of the
  // password. The bytes after its end go as zeros, whatever the field holds there.
  Wiped<std::array<uint8_t, AES_BLOCKLEN>> work;
  work.value.fill(0);
  std::memcpy(work.value.data(), field, strnlen(reinterpret_cast<const char*>(field), AES_BLOCKLEN));
  Wiped<AES_ctx> context;
  ExportKeyContext(context.value);
  AES_ECB_encrypt(&context.value, work.value.data());
  uint32_t written = 0;
  return Utilities::UTL_BASE64_Encode(output, work.value.data(), static_cast<uint32_t>(outputSize), AES_BLOCKLEN,
                                      &written) == 1;
}

bool EXP_ImportExportCommonHandlers_C::generateDecryptedCode(const char* text, uint8_t* field) {
  if (field == nullptr) return false;
  // Cleared before anything is checked, so every later failure leaves an empty field and not the
  // previous password.
  std::memset(field, 0, kPasswordFieldSize);
  if (text == nullptr) return false;
  // A length of 129 means that no final zero was found within the longest valid text. 24
  // characters decode to 16 bytes or one block, 128 to 96 bytes or six; a result that is empty or
  // no multiple of 16 is refused.
  const size_t length = strnlen(text, kEncryptedCodeSize);
  Wiped<std::array<uint8_t, kWorkSize>> work;
  uint32_t decoded = 0;
  if (length == kEncryptedCodeSize ||
      Utilities::UTL_BASE64_Decode(work.value.data(), text, static_cast<uint32_t>(work.value.size()),
                                   static_cast<uint32_t>(length), &decoded) != 1 ||
      decoded == 0 || decoded % AES_BLOCKLEN != 0) {
    return false;
  }
  Wiped<AES_ctx> context;
  ExportKeyContext(context.value);
  for (size_t at = 0; at < decoded; at += AES_BLOCKLEN) AES_ECB_decrypt(&context.value, work.value.data() + at);
  const char* plain = reinterpret_cast<const char*>(work.value.data());
  // The plain text may fill its blocks without a final zero, so the search for its end is bounded
  // by the decoded size. CopyBytes keeps at most 88 bytes and zeroes the rest.
  CopyBytes(field, kPasswordFieldSize, plain, strnlen(plain, decoded));
  return true;
}

// Takes effect with the next conversion. The same key must be set when a file is written and when
// its password is read back.
void EXP_ImportExportCommonHandlers_C::SetExportKey(const ExportKey& key) {
  std::lock_guard<std::mutex> lock(g_keyMutex);
  g_exportKey = key;
}

void EXP_ImportExportCommonHandlers_C::ResetExportKey() {
  std::lock_guard<std::mutex> lock(g_keyMutex);
  g_exportKey = kDefaultExportKey;
}

}  // namespace BalanceBusiness
