#pragma once
// The weight lines of the host command channel: the balance's own weight reply, the
// continuous output formats one and two and the two Dazudorez data-output records.
// Static and without state; the channel's worker and the timer thread both call it.
//
// A line's number is the weight's display text with the digits beyond the display
// resolution blanked, as the S and SI replies give it, so a published line and an
// "S" asked at the same moment agree.

#include <string>

#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

class PUB_QZKVELForamtter_C {
 public:
  // Replace text. valid false: the state reply whatever the weight; marker: the
  // dynamic-weighing sample's "SM *".
  static void ConvertSingleWeightToQZString(const Utilities::WP_WEIGHT_tWeight& weight, bool valid, std::string& text,
                                            bool marker);
  static void ConvertWeightToQZKVELString(const Utilities::WP_WEIGHT_tWeight& weight, bool valid, std::string& text,
                                          bool marker);
  static void ConvertWeightToFormatOneString(const Utilities::WP_WEIGHT_tWeight& weight, bool valid, std::string& text);
  static void ConvertWeightToFormatTwoString(const Utilities::WP_WEIGHT_tWeight& weight, bool valid, std::string& text);
  // Append one record of exactly 16 or 22 bytes, its own "\r\n" included.
  static void ConvertWeightToSART16String(const Utilities::WP_WEIGHT_tWeight& weight, std::string& text);
  static void ConvertWeightToSART22String(const Utilities::WP_WEIGHT_tWeight& weight, std::string& text);

  PUB_QZKVELForamtter_C() = delete;
};

}  // namespace BalanceBusiness
