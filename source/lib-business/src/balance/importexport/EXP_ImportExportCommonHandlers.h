#pragma once
// The value forms every settings-file group shares: booleans, integers, texts, weekday
// sets and unit names; the rounding of imported weights to the balance's decimal places
// and their checks against its weighing range; the text splitter; the file-share
// password field of the file. Static; also used by the PC-software documents and the
// host commands (the splitter).
//
// One process-wide value, the decimal places of the settings file read last, and one
// setting, the export key of the password field. Nothing here throws: a text that is no
// number counts as 0.0 (as a missing element for integers). Neither the key nor a
// password is ever logged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "weighing/WP_WeighingTypes.h"

namespace Utilities {
class UTL_XmlNode_C;
}

namespace BalanceBusiness {

struct BALTypes;
struct APP_TargetTolerancesData_ST;
struct CFG_Test_Weight_ST;

class EXP_ImportExportCommonHandlers_C {
 public:
  static constexpr size_t kExportKeySize = 16;
  using ExportKey = std::array<uint8_t, kExportKeySize>;
  // The file-share password field of the settings (zero-padded, at most 88 bytes).
  static constexpr size_t kPasswordFieldSize = 89;
  // Its text in the file: 24 characters for up to 16 bytes, up to 128 for 88, and a zero.
  static constexpr size_t kEncryptedCodeSize = 129;
  static constexpr size_t kTestWeightCount = 10;
  // The comment before every language number of the file: the user languages and the
  // balance's own.
  static constexpr const char* kLanguageComment =
      "Language 0:English;1:German;2:French;3:Spanish Spanisch;4:Italian Italienisch;5:Russian Russisch;6:Japanese;"
      "7:English(United States);8:Polish Polnisch;10:Czech Tschechisch;11:Hungarian Ungarisch;12:Slovak Slowakisch;"
      "13:Slovene Slowenisch;14:Dutch Niederländisch;15:Portuguese Portugiesisch;16:Chinese Chinesisch;"
      "17:Japanese (Nihongo) Japanisch (Nihongo);18:Korean Koreanisch;19:Portuguese (Brazil) Portugiesisch (Brasilien);"
      "20:Danish Dänisch;21:Turkish Türkisch";

  // true only for the exact text "1".
  static bool stringValueToBool(const std::string& text);
  static std::string boolValueToString(bool value);
  // 0.0 for an empty text or one that is no number; not rounded.
  static double stringValueToDouble(const std::string& text);
  // The one integer reading of every group: an optionally signed decimal in 32 bits,
  // white space around it allowed, nothing else. false leaves value unchanged.
  [[nodiscard]] static bool stringValueToInt(const std::string& text, int32_t& value);
  // The child element's text as an integer; false (value unchanged) when the element is
  // missing or holds no such integer, which the groups treat alike.
  [[nodiscard]] static bool readIntNode(const Utilities::UTL_XmlNode_C& parent, const std::string& name,
                                        int32_t& value);
  // Copies text into a fixed field of size bytes: cut at a whole UTF-8 character so that
  // a terminating zero fits, the rest of the field zeroed.
  static void copyText(void* field, size_t size, const std::string& text);
  // A fixed field's text, up to its first zero or its end.
  static std::string fieldText(const void* field, size_t size);

  // Seven day elements, Monday (bit 0) to Sunday (bit 6).
  static bool decomposeWeekDayList(uint8_t mask, Utilities::UTL_XmlNode_C& parent);
  static uint8_t getWeekDayList(const Utilities::UTL_XmlNode_C& node);
  // "pieces" 26, "percent" 27, "custom_1" 28, "custom_2" 29, "currency_1" 30,
  // "currency_2" 31; any other text as the weighing units read it (25 unknown).
  static Utilities::WP_UNIT_tUnit stringUnitToEnum(const char* text);

  // The decimal places of the settings file being read; the inspection and the import
  // of a file set them.
  static void SetDecimalPlaces(int32_t places);
  static int32_t GetDecimalPlaces();
  // The balance shows fewer decimal places than the file was written with.
  static bool DecimalPlacesNeedRound();
  static double RoundStringWeightToDouble(const std::string& text);
  // Converted from unit into grams first; 0.0 for a unit without a factor.
  static double RoundStringWeightToDouble(const std::string& text, Utilities::WP_UNIT_tUnit unit);
  static std::string RoundStringWeightToString(const std::string& text, Utilities::WP_UNIT_tUnit unit);
  // The weight in unit lies in weighing range 0 (an empty text does).
  static bool ComparativeWeightEffectiveness(const std::string& text, Utilities::WP_UNIT_tUnit unit);
  // Target (grams) and tolerances of basic or check weighing within the weighing range.
  static bool ComparativeBasicWeighingTargetEffectiveness(const APP_TargetTolerancesData_ST& targets);
  // The piece-counting settings record (user data 61104): reference and target.
  static bool ComparativePieceCountingWeightEffectiveness(const BALTypes& settings);
  // The simple test weights in use within the range; when rounding is needed their
  // texts are rounded in place. false also when no simple weight is in use.
  static bool ComparativeTestWeightEffectiveness(CFG_Test_Weight_ST (&weights)[kTestWeightCount]);

  // The non-empty pieces of text between separators, in order: leading, trailing and
  // repeated separators give no empty pieces, an empty text no piece at all.
  static std::vector<std::string> splitstr(const std::string& text, char separator);

  // The first 16 bytes of the password field as Base64 (24 characters) of one AES-128
  // block under the export key; a longer password is carried cut. false when a buffer
  // is missing or output holds fewer than kEncryptedCodeSize bytes.
  [[nodiscard]] static bool generateEncryptedCode(const uint8_t* field, char* output, size_t outputSize);
  // Reads the field back, also from the files of earlier builds that carried every
  // block of the password (1 to 6 blocks). A text that is no such form leaves the field
  // empty and gives false.
  [[nodiscard]] static bool generateDecryptedCode(const char* text, uint8_t* field);

  // The export key: a setting of the program, the same on every balance that exchanges
  // settings files; the built-in default until set.
  static void SetExportKey(const ExportKey& key);
  static void ResetExportKey();

  EXP_ImportExportCommonHandlers_C() = delete;
};

}  // namespace BalanceBusiness
