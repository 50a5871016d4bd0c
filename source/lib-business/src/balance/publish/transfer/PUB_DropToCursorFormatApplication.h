#pragma once
// The texts that the keyboard output types for one sample, in order: the switched-on
// fields, each followed by the field delimiter, the weight, the unit and the end of
// line. Each text is typed by its own send. Static and without state.
//
// Field values come from outside (identifications can be set over a host line), so
// control characters are dropped from them: only the configured delimiter and end of
// line may become Tab or Enter keys in the PC's window.

#include <string>
#include <vector>

#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/transfer/PUB_TransferSettings.h"

namespace BalanceBusiness {

class PUB_DropToCursorFormatApplication_C {
 public:
  using Lines = std::vector<std::string>;

  static void PrintingNormalWeight(const PUB_SingleSample_ST& sample, const PUB_TransferSettings_ST& settings,
                                   Lines& lines);
  static void ConvertWeightToString_DropToCursor(const Utilities::WP_WEIGHT_tWeight& weight, const std::string& prefix,
                                                 const std::string& fieldDelimiter, int32_t decimalDelimiter, bool unit,
                                                 Lines& lines);
  static std::string ParseSubstitutionCharacter(const std::string& text, const std::string& decimalDelimiter);
  static std::string getPublishDecimalDelimiter(int32_t type);
  static std::string getPublishFieldDelimiter(int32_t type);
  static std::string getPublishEndOfCharacter(int32_t type);
  // The text with C0 controls and DEL removed.
  static std::string PrintableText(const char* text, size_t size);

  PUB_DropToCursorFormatApplication_C() = delete;
};

}  // namespace BalanceBusiness
