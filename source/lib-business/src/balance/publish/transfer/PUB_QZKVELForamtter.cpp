#include "balance/publish/transfer/PUB_QZKVELForamtter.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "morvanewrapper/ADP_SystemParameter.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace BalanceBusiness {
namespace {

using Utilities::WP_WEIGHT_tRoundedWeight;
using Utilities::WP_WEIGHT_tWeight;

enum class Layout { kKvel, kFormatOne, kFormatTwo };

// The net value in the active unit, rounded, with the record's status and stability.
WP_WEIGHT_tRoundedWeight Rounded(const WP_WEIGHT_tWeight& weight) {
  WP_WEIGHT_tRoundedWeight rounded{};
  PlatformCore::WP_WeightMngr_C::Instance()->ConvertToActualUnit(&weight, &rounded, 1, 1);
  rounded.status = weight.status;
  rounded.stable = PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight) ? 1 : 0;
  return rounded;
}

// The display text of the number, hidden digits blanked; empty for no valid weight.
std::string Number(const WP_WEIGHT_tRoundedWeight& rounded) {
  char text[26] = {};
  (void)PlatformCore::WP_WeightMngr_C::WeightToString(&rounded, text, 25, true, true);
  text[sizeof text - 1] = '\0';
  return text;
}

std::string UnitText(const WP_WEIGHT_tRoundedWeight& rounded) {
  if (rounded.unit >= Utilities::WP_UNIT_LIMIT) return {};
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(rounded.unit);
  return text != nullptr ? text : "";
}

void Replace(std::string& text, const char* pattern, const std::string& number, const std::string& unit) {
  // 25 characters of number and a unit text of the unit table: well within the buffer.
  char line[96] = {};
  const int n = std::snprintf(line, sizeof line, pattern, number.c_str(), unit.c_str());
  text.assign(line, n < 0 ? 0 : (static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1));
}

void Kvel(const WP_WEIGHT_tWeight& weight, bool valid, std::string& text, bool marker, Layout layout) {
  const bool kvel = layout == Layout::kKvel;
  const char* state = kvel ? "S I" : "SI";
  const WP_WEIGHT_tRoundedWeight rounded = Rounded(weight);
  if (!valid || rounded.weightKind < 1 || rounded.weightKind > 6) {
    text = state;
    return;
  }
  switch (static_cast<uint32_t>(rounded.status)) {
    case 1:
    case 2:
      text = kvel ? "S -" : "SI-";
      return;
    case 3:
    case 4:
      text = kvel ? "S +" : "SI+";
      return;
    case 5:
    case 6:
      break;
    default:
      text = state;
      return;
  }
  const bool stable = rounded.stable != 0;
  const char* pattern = nullptr;
  switch (layout) {
    case Layout::kKvel:
      pattern = marker ? "SM * %10s %s" : (stable ? "S S %10s %s" : "S D %10s %s");
      break;
    case Layout::kFormatOne:
      pattern = stable ? "S_ %10s %s" : "SD%10s %s";
      break;
    case Layout::kFormatTwo:
      pattern = stable ? "S_ %10s %s" : "SD %10s %s";
      break;
  }
  Replace(text, pattern, Number(rounded), UnitText(rounded));
}

// One Dazudorez record: 16 bytes (short) or 22.
void Dazudorez(const WP_WEIGHT_tWeight& weight, std::string& text, bool shortRecord) {
  const uint32_t status = weight.status;
  if (status == 3 || status == 4) {
    text += shortRecord ? "     High     \r\n" : "Stat        H       \r\n";
    return;
  }
  if (status == 1 || status == 2) {
    text += shortRecord ? "      Low     \r\n" : "Stat        L       \r\n";
    return;
  }
  const char* error = shortRecord ? "   Err 100    \r\n" : "Stat     Err 100    \r\n";
  WP_WEIGHT_tRoundedWeight rounded = Rounded(weight);
  const double half = rounded.resolution > 0 ? rounded.resolution / 2 : 0;
  std::string line;
  if (rounded.value < 0 && -rounded.value > half) {
    line = shortRecord ? "-" : "N     -";
    rounded.value = -rounded.value;
  } else if (rounded.value > half) {
    line = shortRecord ? "+" : "N     +";
  } else {
    line = shortRecord ? " " : "N      ";
  }
  std::string number = Number(rounded);
  size_t brackets = 0;
  if (ADP_SystemParameter_I::IsApproved()) {
    switch (ADP_SystemParameter_I::GetLFTMode()) {
      case 5:
        brackets = 1;
        break;
      case 8:
        brackets = 2;
        break;
      case 11:
        brackets = 3;
        break;
      case 14:
        brackets = 4;
        break;
      default:
        break;
    }
  }
  const size_t width = brackets > 0 ? 8 : 9;
  // A number wider than its field would shift the fixed columns the host reads.
  if (number.size() > width) {
    text += error;
    return;
  }
  number.insert(0, width - number.size(), ' ');
  if (brackets > 0) {
    number.insert(width - brackets, "[");
    number += "]";
  } else {
    number += " ";
  }
  line += number;
  if (!PlatformCore::WP_WeightMngr_C::IsWgtSigStable(&weight)) {
    line += "   \r\n";
  } else {
    const std::string unit = UnitText(rounded);
    // The unit table's texts are UTF-8; a longer one ("lb:oz", "µg" counts its bytes)
    // does not fit the three unit columns.
    if (unit.size() > 3) {
      text += error;
      return;
    }
    line += unit;
    line.append(3 - unit.size(), ' ');
    line += "\r\n";
  }
  text += line;
}

}  // namespace

void PUB_QZKVELForamtter_C::ConvertSingleWeightToQZString(const WP_WEIGHT_tWeight& weight, bool valid,
                                                          std::string& text, bool marker) {
  Kvel(weight, valid, text, marker, Layout::kKvel);
}

void PUB_QZKVELForamtter_C::ConvertWeightToQZKVELString(const WP_WEIGHT_tWeight& weight, bool valid, std::string& text,
                                                        bool marker) {
  Kvel(weight, valid, text, marker, Layout::kKvel);
}

void PUB_QZKVELForamtter_C::ConvertWeightToFormatOneString(const WP_WEIGHT_tWeight& weight, bool valid,
                                                           std::string& text) {
  Kvel(weight, valid, text, false, Layout::kFormatOne);
}

void PUB_QZKVELForamtter_C::ConvertWeightToFormatTwoString(const WP_WEIGHT_tWeight& weight, bool valid,
                                                           std::string& text) {
  Kvel(weight, valid, text, false, Layout::kFormatTwo);
}

void PUB_QZKVELForamtter_C::ConvertWeightToSART16String(const WP_WEIGHT_tWeight& weight, std::string& text) {
  Dazudorez(weight, text, true);
}

void PUB_QZKVELForamtter_C::ConvertWeightToSART22String(const WP_WEIGHT_tWeight& weight, std::string& text) {
  Dazudorez(weight, text, false);
}

}  // namespace BalanceBusiness
