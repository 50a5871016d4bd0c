#pragma once
// Puts a balance configuration into the weighing parameter block, as the module would
// after a synchronisation, and initialises the units from it.

#include <cstring>

#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace TestSupport {

struct Balance {
  uint8_t definitionUnit = 0;
  int32_t definitionDP = 2;
  uint16_t definitionStep = 1;
  uint16_t range1Step = 0;
  uint16_t range2Step = 0;
  uint32_t displayMask = 0x3FFFFF;
  uint32_t hostMask = 0x3FFFFF;
  uint32_t textFormat = 0;
  float lower0 = -0.5f, upper0 = 220.f;
  float limit1 = 0, limit2 = 0;
};

inline void PutSimple(uint16_t ident, uint32_t offset, const void* data, uint32_t size) {
  void* place = nullptr;
  uint32_t width = 0;
  ASSERT_TRUE(PlatformCore::WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, width));
  ASSERT_LE(offset + size, width);
  std::memcpy(static_cast<uint8_t*>(place) + offset, data, size);
}

inline void PutElement(uint16_t ident, uint16_t index, uint32_t offset, const void* data, uint32_t size) {
  void* place = nullptr;
  uint32_t width = 0;
  ASSERT_TRUE(PlatformCore::WP_DataParameterMngr_C::Get1DArrayParamInfo(ident, index, &place, width));
  ASSERT_LE(offset + size, width);
  std::memcpy(static_cast<uint8_t*>(place) + offset, data, size);
}

inline void LoadBalance(const Balance& b) {
  using M = PlatformCore::WP_DataParameterMngr_C;
  M::Instance();
  M::ResetToDefaults();
  PutSimple(317, 0, &b.definitionUnit, 1);
  PutSimple(339, 0, &b.definitionDP, 4);
  PutSimple(339, 4, &b.lower0, 4);
  PutSimple(339, 8, &b.upper0, 4);
  PutSimple(339, 12, &b.definitionStep, 2);
  PutElement(338, 0, 0, &b.limit1, 4);
  PutElement(338, 0, 4, &b.range1Step, 2);
  PutElement(338, 1, 0, &b.limit2, 4);
  PutElement(338, 1, 4, &b.range2Step, 2);
  PutSimple(320, 0, &b.displayMask, 4);
  PutSimple(321, 0, &b.hostMask, 4);
  PutSimple(903, 0, &b.textFormat, 4);
  for (uint16_t ident : {317, 338, 339, 320, 321, 903}) M::SetParameterValid(ident, true);
  PlatformCore::WP_WeighingUnit_I::Init();
}

}  // namespace TestSupport
