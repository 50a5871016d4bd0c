#include "balance/usercommands/CHT_HostUnits.h"

#include "morvanewrapper/ADP_WeighingParameter.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {
using PlatformCore::WP_WeighingUnit_I;
}  // namespace

bool CHT_HostUnits_C::Parse(const char* word, uint32_t& business) {
  if (word == nullptr) return false;
  const uint32_t platform = WP_WeighingUnit_I::ParseUnit(word);
  // The platform answers an unknown word with its definition-unit code.
  if (platform == Utilities::WP_UNIT_DEFINITION || platform >= Utilities::WP_UNIT_LIMIT) return false;
  return ToBusiness(platform, business);
}

bool CHT_HostUnits_C::ToPlatform(uint32_t business, uint32_t& platform) {
  return ADP_WeighingParameter_I::ToPlatformUnit(business, platform);
}

bool CHT_HostUnits_C::ToBusiness(uint32_t platform, uint32_t& business) {
  return ADP_WeighingParameter_I::ToBusinessUnit(platform, business);
}

bool CHT_HostUnits_C::IsValid(Utilities::WP_UNIT_tUnitSelection selection, uint32_t business) {
  uint32_t platform = 0;
  return ToPlatform(business, platform) && WP_WeighingUnit_I::IsUnitValid(selection, platform);
}

bool CHT_HostUnits_C::Activate(Utilities::WP_UNIT_tUnitSelection selection, uint32_t business) {
  uint32_t platform = 0;
  return ToPlatform(business, platform) && WP_WeighingUnit_I::SetActivateUnit(selection, platform) == 0;
}

uint32_t CHT_HostUnits_C::Active(Utilities::WP_UNIT_tUnitSelection selection) {
  uint32_t business = kNone;
  return ToBusiness(WP_WeighingUnit_I::GetActiveUnit(selection), business) ? business : kNone;
}

std::string CHT_HostUnits_C::Text(uint32_t business) {
  uint32_t platform = 0;
  if (!ToPlatform(business, platform)) return {};
  const char* text = WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? std::string(text) : std::string();
}

double CHT_HostUnits_C::Factor(uint32_t business) {
  uint32_t platform = 0;
  return ToPlatform(business, platform) ? WP_WeighingUnit_I::GetUnitFactor(platform) : 0.0;
}

}  // namespace BalanceBusiness
