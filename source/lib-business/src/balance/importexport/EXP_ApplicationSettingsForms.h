#pragma once
// The value forms of the application and quality settings groups, shared by their
// sources and nothing else: attributes taken by position, flags, integers that the
// file may spell wrongly, texts cut to their fields, unit names and the general
// notation of automatic zero and preset tare.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "xml/UTL_XmlNode.h"

namespace BalanceBusiness::ApplicationForms {

using Attributes = std::vector<Utilities::UTL_Attribute_ST>;
using Handlers = EXP_ImportExportCommonHandlers_C;

// The user-data items of an application.
struct Items {
  uint16_t settings;
  uint16_t reports;
  uint16_t identifications;
  uint16_t presetTare;  // 0: none
};
inline constexpr Items kBasicWeighing{61102, 61600, 61300, 61200};
inline constexpr Items kCheckWeighing{61100, 61601, 61301, 61201};
inline constexpr Items kPieceCounting{61104, 61603, 61302, 61202};
inline constexpr Items kDensity{61109, 61608, 61303, 0};
inline constexpr Items kFormulation{61108, 61607, 61304, 0};
inline constexpr Items kDynamicWeighing{61107, 61606, 61305, 61204};
inline constexpr Items kBackWeighing{61111, 61609, 61306, 61205};
inline constexpr Items kTotaling{61103, 61602, 61307, 61206};
inline constexpr Items kDifferentialWeighing{61112, 61610, 61308, 61207};

// The store's value, or its default when none is stored; false when it cannot answer.
template <typename T>
bool Current(uint16_t id, T& record) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
  if (length != sizeof record) return false;
  std::memcpy(&record, value->bytes, sizeof record);
  return true;
}

// What the file carries of each text at most, in bytes of UTF-8.
inline constexpr size_t kLabelBytes = 100;
inline constexpr size_t kDefaultValueBytes = 800;
inline constexpr size_t kTitleBytes = 96;
inline constexpr size_t kValueBytes = 14;  // automatic zero and preset tare
inline constexpr size_t kPieceWeightBytes = 15;
inline constexpr size_t kLiquidNameBytes = 91;
// The temperatures and densities of density, as formatted texts.
inline constexpr size_t kDensityNumberChars = 9;

// The attribute at a position (from 0), whatever its name; null when there is none.
inline const std::string* At(const Attributes& attributes, size_t position) {
  return position < attributes.size() ? &attributes[position].value : nullptr;
}

// A switch from the attribute at a position; left as it was without one.
template <typename Flag>
void ReadFlag(const Attributes& attributes, size_t position, Flag& flag) {
  if (const std::string* value = At(attributes, position)) flag = Handlers::stringValueToBool(*value) ? 1 : 0;
}

// A boolean element; left as it was when the element is missing.
template <typename Flag>
void ReadBool(const Utilities::UTL_XmlNode_C& node, const char* name, Flag& flag) {
  std::string text;
  if (node.GetValueByName(name, text)) flag = Handlers::stringValueToBool(text) ? 1 : 0;
}

inline std::string Flag(uint8_t value) { return Handlers::boolValueToString(value != 0); }
// A switch written as its digit; a byte beyond 9 in decimal, never as a character past
// "9" that the file could not hold.
inline std::string Digit(uint8_t value) { return std::to_string(value); }

// An integer element or text: true with the value when it is a decimal 32-bit integer.
// Present but no such integer counts as missing and says so with the element's name
// (never the text).
[[nodiscard]] bool ReadInt(const Utilities::UTL_XmlNode_C& node, const char* name, int32_t& value);
[[nodiscard]] bool ReadIntText(const std::string& text, const char* name, int32_t& value);
// The decimal integer at the start of a text, blanks before it skipped, whatever
// follows it (a fraction) ignored; false, with the same line, for a text without one or
// beyond 32 bits.
[[nodiscard]] bool ReadLeadingInt(const std::string& text, const char* name, int32_t& value);
// A text that is a finite decimal number and nothing else (white space around it
// allowed), correctly rounded; false, value unchanged, for any other.
[[nodiscard]] bool ParseDecimal(const std::string& text, double& value);
// The same, saying a refused text with the element's name (never the text).
[[nodiscard]] bool ReadDoubleText(const std::string& text, const char* name, double& value);

// Copies at most maxBytes of text into a field of size bytes, cut at a whole UTF-8
// character, and zeroes the rest of the field.
void PutText(char* field, size_t size, size_t maxBytes, const std::string& text);
template <size_t N>
void PutText(char (&field)[N], size_t maxBytes, const std::string& text) {
  PutText(field, N, maxBytes, text);
}
template <size_t N>
std::string Text(const char (&field)[N]) {
  return Handlers::fieldText(field, N);
}

// The name of a unit code for the file; false, logged with the writer's name, for a code
// of 32 or more.
[[nodiscard]] bool UnitName(uint32_t unit, const char* function, std::string& name);

// Six significant digits, fixed or exponent form as the shorter, without trailing zeros
// (12.5, 0.001, 1.23457e+06), whatever the locale; at most 14 characters.
std::string GeneralNotation(double value);
// Fixed notation with so many decimals, whatever the locale, cut to its first
// kDensityNumberChars characters ("12345.67800" gives "12345.678").
std::string FixedNotation(double value, int decimals);

}  // namespace BalanceBusiness::ApplicationForms
