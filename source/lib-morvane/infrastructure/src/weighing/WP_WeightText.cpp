// Weight texts of the weight manager: the display text and the KVEL weight field.
#include <cstdio>
#include <cstring>

#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {
namespace {

// Formats into a scratch buffer and reports whether the text fits into size bytes;
// the formatter itself complains about small buffers on every call.
uint32_t FormatFixed(char* scratch, uint32_t scratchSize, int32_t places, double value) {
  return Utilities::UTL_FORMAT_Double(scratch, places, scratchSize, value);
}

// Cuts the text to size - 1 characters so that the terminator fits; size 0 writes nothing.
void PutText(char* text, unsigned size, const char* from, unsigned length) {
  if (size == 0) return;
  if (length >= size) length = size - 1;
  std::memcpy(text, from, length);
  text[length] = '\0';
}

unsigned PutStars(char* text, unsigned size) {
  PutText(text, size, "***", 3);
  // Returns what PutText really wrote: 3 with room for all stars, 2 for a size of 3, and 0 for a
  // size of 0.
  return size > 3 ? 3 : (size ? size - 1 : 0);
}

bool NistZeros() { return WP_DataParameterMngr_C::Read<uint32_t>(903) == 4; }

// Acts only on a text that is exactly "0" and writes one zero per integer digit of the resolution:
// 100 gives "000".
void ApplyNistZeros(double resolution, char* text, unsigned size) {
  if (std::strcmp(text, "0") != 0) return;
  auto r = static_cast<long long>(resolution);
  if (r < 0) r = -r;
  unsigned digits = 0;
  for (long long v = r; v > 0; v /= 10) ++digits;
  if (size && digits >= size) digits = size - 1;
  std::memset(text, '0', digits);
  text[digits] = '\0';
}
}  // namespace

char* WP_WeightMngr_C::PrependZeros_NIST_HB44(double resolution, char* text) {
  if (text == nullptr) return text;
  // A text "0" can grow to the digits of the resolution's integer part (at most 20).
  ApplyNistZeros(resolution, text, 21);
  return text;
}

// Writes the value with d decimals, of which the last k may be blanked, and gives up decimals
// before it resorts to exponent form or stars. A null record or a status other than 5 or 6 gives
// an empty text.
unsigned WP_WeightMngr_C::WeightToString(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size,
                                         bool keepPoint, bool blankDigits) {
  if (text == nullptr) return 0;
  if (size == 0) return 0;
  if (rounded == nullptr || (rounded->status != 5 && rounded->status != 6)) {
    text[0] = '\0';
    return 0;
  }
  int32_t d = rounded->decimalPlaces > 0 ? rounded->decimalPlaces : 0;
  // Capping at d keeps the blanking within the decimals.
  int32_t k = rounded->decade < d ? rounded->decade : d;
  char scratch[64];
  unsigned length = 0;

  // The value is in ounces, 16 to the pound, and is shown as pounds:ounces. With one decimal, 37.5
  // gives 2 pounds and 5.5 ounces, written " 2:05.5".
  if (rounded->unit == Utilities::WP_UNIT_LB_OZ) {
    double magnitude = rounded->value < 0 ? -rounded->value : rounded->value;
    // Not a number or beyond any pound field: stars, as for a text too long to show.
    const double poundValue = magnitude / 16.0;
    // The negated test also catches NaN, which fails every comparison. It must precede the cast,
    // since converting an out-of-range double to an integer is undefined.
    const bool unshowable = !(poundValue < 2147483647.0);
    auto pounds = unshowable ? 0 : static_cast<int32_t>(poundValue);
    char head[16];
    head[0] = rounded->value < 0 ? '-' : ' ';
    uint32_t n = Utilities::UTL_FORMAT_Long(head + 1, pounds, sizeof head - 1);
    if (unshowable || n + 1 + 1 > size) {
      length = PutStars(text, size);
      // The colon, two ounce digits and the terminator need 4 bytes; with less room only the
      // pounds are written.
      k = 0;
    } else if (static_cast<int64_t>(n) + 1 > static_cast<int64_t>(size) - 4) {
      PutText(text, size, head, n + 1);
      length = n + 1;
    } else {
      // Sign, colon, two ounce digits, point and terminator take 6 bytes besides n and d. With
      // size 10, n = 2 and d = 3, one decimal goes and the text fits exactly. k drops too, as the
      // lost digit was a blankable one.
      while (static_cast<int64_t>(n) + d + 5 >= size && d > 0) {
        --d;
        if (k > 0) --k;
      }
      // Adding 100 forces two ounce digits: 5.5 becomes "105.5", and the leading 1 is then
      // overwritten by the colon.
      uint32_t m = FormatFixed(scratch, sizeof scratch, d, magnitude - 16.0 * pounds + 100.0);
      if (m == 0) {
        length = PutStars(text, size);
        k = 0;
      } else {
        scratch[0] = ':';
        std::memcpy(text, head, n + 1);
        unsigned room = size - 1 - (n + 1);
        if (m > room) m = room;
        std::memcpy(text + n + 1, scratch, m);
        length = n + 1 + m;
        text[length] = '\0';
      }
    }
  } else {
    uint32_t m = FormatFixed(scratch, sizeof scratch, d, rounded->value);
    // Drops one decimal at a time until the text and its terminator fit.
    while ((m == 0 || m + 1 > size) && d > 0) {
      --d;
      if (k > 0) --k;
      m = FormatFixed(scratch, sizeof scratch, d, rounded->value);
    }
    if (m != 0 && m + 1 <= size) {
      PutText(text, size, scratch, m);
      length = m;
    } else if (static_cast<int64_t>(size) - 4 <= 0) {
      length = PutStars(text, size);
      k = 0;
    } else {
      length = 0;
      // The exponent form goes into the scratch buffer: never past the smaller of the two.
      const unsigned room = size < sizeof scratch ? size : static_cast<unsigned>(sizeof scratch);
      // Tries the most decimals first and stops at the first form the formatter can fit.
      for (int64_t places = static_cast<int64_t>(room) - 5; places >= 0 && length == 0; --places) {
        length = Utilities::UTL_FORMAT_DoubleToEFormat(scratch, static_cast<int32_t>(places), room, rounded->value);
      }
      if (length == 0) {
        length = PutStars(text, size);
      } else {
        PutText(text, size, scratch, length);
      }
      // Blanking from the end would erase the exponent.
      k = 0;
    }
  }

  // Digits become spaces and the length stays the same, so columns keep their alignment. "12.30"
  // with k = 2 becomes "12." and two spaces if the point is kept, else "12" and three spaces.
  if (blankDigits && k > 0) {
    if (static_cast<unsigned>(k) >= length) {
      std::memset(text, ' ', length);
    } else {
      std::memset(text + length - k, ' ', k);
      if (!keepPoint && text[length - k - 1] == '.') text[length - k - 1] = ' ';
    }
  }
  text[length] = '\0';
  // Runs after the length is fixed, so the returned length does not count zeros added here.
  if (NistZeros()) ApplyNistZeros(rounded->resolution, text, size);
  return length;
}

unsigned WP_WeightMngr_C::GetWeightStr(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size,
                                       bool blankDigits) {
  return WeightToString(rounded, text, size, false, blankDigits);
}

namespace {
// Lays out three status characters, a space, the value right-aligned in positions 4 to 13, a
// space, and the unit from position 15. Weights that are not available end after the status
// characters.
unsigned KvelField(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size, bool sium) {
  if (size == 0 || text == nullptr) return 0;
  if (size < 4) {
    text[0] = '\0';
    return 0;
  }
  std::memcpy(text, "S I", 4);
  // Tare kinds 7 and 8 are refused with length 0, although the buffer already holds "S I".
  if (rounded == nullptr || rounded->weightKind < 1 || rounded->weightKind > 6) return 0;
  switch (rounded->status) {
    case 1:
    case 2:
      text[2] = '-';
      return 3;
    case 3:
    case 4:
      text[2] = '+';
      return 3;
    case 5:
    case 6:
      break;
    default:
      return 3;
  }
  // The fixed part takes 15 bytes, so 20 leaves four characters for the unit and one for the
  // terminator.
  if (size < 20) return 3;
  // M and N mark a status 6 weight only in the SIUM form; the plain form uses S and D for both
  // statuses.
  if (sium && rounded->status == 6) {
    text[2] = rounded->stable ? 'M' : 'N';
  } else {
    text[2] = rounded->stable ? 'S' : 'D';
  }
  text[3] = ' ';
  char value[11];
  unsigned n = WP_WeightMngr_C::WeightToString(rounded, value, sizeof value, true, true);
  // Measured again because the NIST zeros may have changed the text after its length was computed.
  n = static_cast<unsigned>(std::strlen(value));
  const char* tail = n > 10 ? value + (n - 10) : value;
  if (n > 10) n = 10;
  // Pads on the left: "12.34" gets five spaces and starts at position 9.
  std::memset(text + 4, ' ', 10 - n);
  std::memcpy(text + 4 + (10 - n), tail, n);
  text[14] = ' ';
  // The unit text gets what is left of the field, its terminator included.
  const char* unitText = WP_WeighingUnit_I::GetUnitText(rounded->unit);
  unsigned room = size - 15 - 1;
  unsigned u = static_cast<unsigned>(std::strlen(unitText));
  if (u > room) u = room;
  std::memcpy(text + 15, unitText, u);
  text[15 + u] = '\0';
  return 15 + u;
}
}  // namespace

unsigned WP_WeightMngr_C::GetKvelStr(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size) {
  return KvelField(rounded, text, size, false);
}

unsigned WP_WeightMngr_C::GetKvelStrSIUM(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text,
                                         unsigned size) {
  return KvelField(rounded, text, size, true);
}

bool WP_WeightMngr_C::GetWtRangeLowerLimit(double& limit, unsigned short range) {
  return RangeLimit(limit, range, false);
}

bool WP_WeightMngr_C::GetWtRangeUpperLimit(double& limit, unsigned short range) {
  return RangeLimit(limit, range, true);
}

// Gives a limit in grams, read in the definition unit and multiplied by the reciprocal of its
// factor. Without the parameter the limits are 220 and -220.
bool WP_WeightMngr_C::RangeLimit(double& limit, unsigned short range, bool upper) {
  double f = 1.0 / WP_WeighingUnit_I::GetUnitFactor(WP_WeighingUnit_I::GetDefinitionUnit());
  // The cast cuts toward zero, so -7.9 becomes -7.
  auto whole = [](double v) { return static_cast<double>(static_cast<long long>(v)); };
  if (range == 0) {
    if (!WP_DataParameterMngr_C::IsParameterValid(339)) {
      limit = upper ? 220 : -220;
      return true;
    }
    double c = WP_DataParameterMngr_C::Read<float>(339, 0xFFFF, upper ? 8 : 4);
    // Limits beyond 1 in size are cut to whole tens before conversion: 225 with f = 1 gives 220.
    // Smaller ones only lose their fraction.
    limit = (c > 1 || c < -1) ? whole(whole(c / 10) * 10 * f) : whole(c);
    return true;
  }
  if (!WP_DataParameterMngr_C::IsParameterValid(338)) {
    limit = upper ? 220 : -220;
    return true;
  }
  if (range == 1) {
    double c = WP_DataParameterMngr_C::Read<float>(338, 0, 0);
    double top = 0;
    // The function calls itself for range 0, a branch that returns earlier, so the recursion is
    // one level deep.
    RangeLimit(top, 0, true);
    if (Utilities::UTL_CompEQ(c, top) && (c > 1 || c < -1)) c = whole(c / 10) * 10;
    limit = whole((upper ? c : -c) * f);
    return true;
  }
  // Ranges from 2 upward share the second entry of parameter 338, and their lower limit mirrors
  // the upper one.
  double c = WP_DataParameterMngr_C::Read<float>(338, 1, 0);
  limit = whole((upper ? c : -c) * f);
  return true;
}

}  // namespace PlatformCore
