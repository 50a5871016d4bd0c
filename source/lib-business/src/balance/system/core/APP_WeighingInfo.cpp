#include "balance/system/core/APP_WeighingInfo.h"

#include <cstring>

#include "util/UTL_Olgorithm.h"

namespace BalanceBusiness {

void APP_WeighingInfo_Seal(APP_WeighingInfo_ST& info) {
  info.checksum = 0;
  unsigned char image[sizeof info];
  std::memcpy(image, &info, sizeof info);
  info.checksum = SecurityCore::UTL_Olgorithm_I::CalculateDataChecksum(image, sizeof image);
}

bool APP_WeighingInfo_Verify(const APP_WeighingInfo_ST& info) {
  if (info.checksum == 0) return false;
  APP_WeighingInfo_ST copy = info;
  copy.checksum = 0;
  unsigned char image[sizeof copy];
  std::memcpy(image, &copy, sizeof copy);
  return SecurityCore::UTL_Olgorithm_I::VerifyDataChecksum(image, sizeof image, info.checksum);
}

}  // namespace BalanceBusiness
