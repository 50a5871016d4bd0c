/*
 * Turns the raw levelling record into a tilt in the display's axes, maps a point to one of eight
 * compass directions or the centre, and derives the mechanical variant from the balance's id. The
 * functions keep no state and report through return values and reference parameters.
 */
#include "screens/specialscreens/SCR_LevelingCommon.h"

#include <cmath>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_QMLDefinitions.h"

namespace HMI::Leveling {

namespace {
// cos(22.5 degrees): the half-width of a compass sector.
constexpr double kSector = 0.9239;
constexpr size_t kRecordSize = 7;
}  // namespace

bool ReadTilt(BalanceInterface::UI_SettingAccess_I& settings, short boardAngle, Tilt& tilt) {
  unsigned char record[kRecordSize]{};
  // On a failed read tilt keeps what the caller had in it, so the result must be checked before
  // use.
  if (!settings.GetLevelingData(record)) return false;
  // The casts decide the sign: byte 0xFF is -1 as a tilt but 255 as the limit.
  const double x = static_cast<int8_t>(record[1]);
  const double y = static_cast<int8_t>(record[2]);
  tilt.limit = static_cast<uint8_t>(record[3]);
  if (boardAngle == kRotatedBoardAngle) {
    // A quarter turn of the axes: a record with x = 3, y = 5 gives tilt (5, -3).
    tilt.x = y;
    tilt.y = -x;
  } else {
    tilt.x = x;
    tilt.y = y;
  }
  return true;
}

int CompassPosition(double cx, double cy) {
  using D = GUI_QMLDefinitions_C;
  const double m = std::sqrt(cx * cx + cy * cy);
  // A bubble exactly in the middle has no direction; the sectors below would divide by 0.
  if (m == 0.0) return D::QML_ELeveling_Position_E_Center;
  // u and v are the cosines of the angles to north and east. Point (3, 4) has length 5, so u = 0.8
  // and v = 0.6; neither passes 0.9239 and the signs give NE.
  const double u = cy / m;
  const double v = cx / m;
  if (u > kSector) return D::QML_ELeveling_Position_E_N;
  if (u < -kSector) return D::QML_ELeveling_Position_E_S;
  if (v > kSector) return D::QML_ELeveling_Position_E_E;
  if (v < -kSector) return D::QML_ELeveling_Position_E_W;
  // Neither u nor v can be 0 here, because then the other would be 1 or -1 and a sector above
  // would have matched.
  if (v > 0) return u > 0 ? D::QML_ELeveling_Position_E_NE : D::QML_ELeveling_Position_E_SE;
  return u > 0 ? D::QML_ELeveling_Position_E_NW : D::QML_ELeveling_Position_E_SW;
}

Variant CurrentVariant(BalanceInterface::UI_BalanceAccess_I* balance, short& id) {
  id = 0;
  if (balance == nullptr || !balance->GetIdForPositionAndFeet(id)) {
    // Reset again, since the failed call may have written to id.
    id = 0;
    return Variant::Standard;
  }
  if (id == 1) return Variant::Clamp;
  if (id == 4 || id == 5) return Variant::FourFeet;
  return Variant::Standard;
}

}  // namespace HMI::Leveling
