#pragma once
// The line records the report builders fill and the document's line and block
// operations draw. Plain values; an empty text is not drawn. Lists of them are
// std::list, drawn in list order.

#include <cstdint>
#include <string>

namespace BalanceBusiness {

struct LabelValueLine_ST {
  std::string label;
  std::string value;
};

// Quality information: the value in the colour PDF_Element_I::FontColor[fontColorIndex]
// (0 black, 1 red, 2 green, 3 blue, 4 yellow); 1 marks a fault.
struct LabelValueRichLine_ST {
  std::string label;
  std::string value;
  int32_t fontColorIndex{0};
};

// The differences of differential weighing.
struct LabelThreeValueLine_ST {
  std::string label;
  std::string value1;
  std::string value2;
  std::string value3;
};

// A result line.
struct WeightInfo_ST {
  std::string name;
  std::string dateTime;
  std::string value;
};

struct CheckWeighingToleranceInfo_ST {
  std::string text;
  int32_t fontColorIndex{0};
  bool isBold{false};
};

}  // namespace BalanceBusiness
