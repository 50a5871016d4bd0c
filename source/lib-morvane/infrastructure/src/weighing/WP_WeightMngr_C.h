#pragma once
// The weight manager: the one weight observer, the host weight replies, and the
// conversion of weight records into units and texts (pure, on the caller's thread).

#include <cstdint>

#include "weighing/WP_WeighingTypes.h"

namespace PlatformCore {

class WP_WeightMngr_C {
 public:
  static unsigned WeightToString(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size,
                                 bool keepPoint, bool blankDigits);
  static unsigned GetWeightStr(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size,
                               bool blankDigits);
  static unsigned GetKvelStr(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size);
  static unsigned GetKvelStrSIUM(const Utilities::WP_WEIGHT_tRoundedWeight* rounded, char* text, unsigned size);
  static char* PrependZeros_NIST_HB44(double resolution, char* text);
  static bool GetWtRangeLowerLimit(double& limit, unsigned short range);
  static bool GetWtRangeUpperLimit(double& limit, unsigned short range);

 private:
  static bool RangeLimit(double& limit, unsigned short range, bool upper);
};

}  // namespace PlatformCore
