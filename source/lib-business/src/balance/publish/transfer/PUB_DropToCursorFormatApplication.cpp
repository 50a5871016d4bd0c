#include "balance/publish/transfer/PUB_DropToCursorFormatApplication.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kContext = "PUB_DropToCursorFormatApplication_C";
constexpr size_t kSampleId = 3;

std::string Tr(const char* source) { return QCoreApplication::translate(kContext, source).toStdString(); }

// An empty text is no key stroke at all.
void Append(PUB_DropToCursorFormatApplication_C::Lines& lines, const std::string& text) {
  if (!text.empty()) lines.push_back(text);
}

template <size_t N>
std::string Field(const char (&value)[N]) {
  return PUB_DropToCursorFormatApplication_C::PrintableText(value, N);
}

}  // namespace

std::string PUB_DropToCursorFormatApplication_C::PrintableText(const char* text, size_t size) {
  std::string out;
  for (size_t i = 0; i < size && text[i] != '\0'; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) continue;
    out.push_back(static_cast<char>(c));
  }
  return out;
}

std::string PUB_DropToCursorFormatApplication_C::getPublishDecimalDelimiter(int32_t type) {
  return type == BAL_DECIMAL_COMMA ? "," : ".";
}

std::string PUB_DropToCursorFormatApplication_C::getPublishFieldDelimiter(int32_t type) {
  switch (type) {
    case BAL_FIELD_TAB:
      return "\t";
    case BAL_FIELD_COMMA:
      return ",";
    case BAL_FIELD_SEMICOLON:
      return ";";
    case BAL_FIELD_SPACE:
      return " ";
    default:
      return "";
  }
}

std::string PUB_DropToCursorFormatApplication_C::getPublishEndOfCharacter(int32_t type) {
  switch (type) {
    case BAL_END_CRLF:
      return "\r\n";
    case BAL_END_CR:
      return "\r";
    case BAL_END_LF:
    case BAL_END_ENTER:
      return "\n";
    case BAL_END_TAB:
      return "\t";
    default:
      return "";
  }
}

std::string PUB_DropToCursorFormatApplication_C::ParseSubstitutionCharacter(const std::string& text,
                                                                            const std::string& decimalDelimiter) {
  std::string out = text;
  const size_t at = out.find('.');
  if (at != std::string::npos) out.replace(at, 1, decimalDelimiter);
  return out;
}

void PUB_DropToCursorFormatApplication_C::ConvertWeightToString_DropToCursor(const Utilities::WP_WEIGHT_tWeight& weight,
                                                                             const std::string& prefix,
                                                                             const std::string& fieldDelimiter,
                                                                             int32_t decimalDelimiter, bool unit,
                                                                             Lines& lines) {
  Utilities::WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToActualUnit(&weight, &rounded, 1, 1);
  rounded.status = weight.status;
  if (!PlatformCore::WP_WeightMngr_C::IsAvailable(rounded.status)) return;
  char number[26] = {};
  (void)PlatformCore::WP_WeightMngr_C::GetWeightStr(&rounded, number, 25, true);
  number[sizeof number - 1] = '\0';
  // Only the number's point: a translated prefix keeps its own characters.
  Append(lines, prefix + ParseSubstitutionCharacter(number, getPublishDecimalDelimiter(decimalDelimiter)));
  if (!unit) return;
  Append(lines, fieldDelimiter);
  const char* text =
      rounded.unit < Utilities::WP_UNIT_LIMIT ? PlatformCore::WP_WeighingUnit_I::GetUnitText(rounded.unit) : nullptr;
  if (text != nullptr) Append(lines, text);
}

void PUB_DropToCursorFormatApplication_C::PrintingNormalWeight(const PUB_SingleSample_ST& sample,
                                                               const PUB_TransferSettings_ST& settings, Lines& lines) {
  const std::string d = getPublishFieldDelimiter(settings.fieldDelimiter);
  const auto& ids = sample.identifications.entries;
  if (settings.sampleId) {
    Append(lines, ids[kSampleId].enabled != 0 ? Field(ids[kSampleId].value) : std::string());
    Append(lines, d);
  }
  for (size_t n = 0; n < 3; ++n) {
    if (!settings.descriptionId[n]) continue;
    std::string value;
    if (ids[n].enabled != 0 && ids[n].type != 0) {
      value = Field(ids[n].value);
    } else if (ids[n].enabled != 0 && sample.series.entries[n].present != 0) {
      value = Field(sample.series.entries[n].value);
    }
    Append(lines, value);
    Append(lines, d);
  }
  if (settings.date) {
    std::string date;
    PUB_DateTimeFormat_C::FormatDateString(date, &sample.timeStamp.date, "%Y-%B-%D");
    Append(lines, date);
    Append(lines, d);
  }
  if (settings.time) {
    std::string time;
    PUB_DateTimeFormat_C::FormatTimeString(time, &sample.timeStamp.time, "%H:%M:%S");
    Append(lines, time);
    Append(lines, d);
  }
  if (settings.netIndicator) {
    const bool tared = sample.weight.tareMode == 1 || sample.weight.tareMode == 2;
    Append(lines, tared ? Tr("N") : std::string());
    Append(lines, d);
  }
  std::string prefix;
  if (settings.weightStatus) prefix = ADP_WeighingParameter_I::IsWeightStable(sample.weight) ? Tr("S ") : Tr("D ");
  if (settings.signAlways && !UTL_CompLT(sample.weight.netWeight, 0.0)) prefix += "+";
  ConvertWeightToString_DropToCursor(sample.weight, prefix, d, settings.decimalDelimiter, settings.unit, lines);
  Append(lines, getPublishEndOfCharacter(settings.endOfLine));
}

}  // namespace BalanceBusiness
