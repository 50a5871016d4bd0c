#pragma once
// What the levelling aid and the level-centre adjustment share: the tilt record read
// and turned for the board's mounting, the compass direction of a point and the
// mechanical variant that chooses their screens. GUI thread.

#include <cstdint>

namespace BalanceInterface {
class UI_BalanceAccess_I;
class UI_SettingAccess_I;
}  // namespace BalanceInterface

namespace HMI::Leveling {

// The tilt in sensor units (x, y after the board's rotation) and the tolerance limit.
struct Tilt {
  double x{0};
  double y{0};
  double limit{0};
};

// Bytes 1 and 2 of the tilt record (signed X and Y) and byte 3 (the limit); with the
// board mounted at 270 degrees the new X is the old Y and the new Y the negated old X.
// False when the record cannot be read.
[[nodiscard]] bool ReadTilt(BalanceInterface::UI_SettingAccess_I& settings, short boardAngle, Tilt& tilt);

// The QML_ELeveling_Position_E of the point (cx, cy); the centre itself is Center.
int CompassPosition(double cx, double cy);

enum class Variant { Standard, Clamp, FourFeet };
// The balance's mechanical variant, and its id in id (0 when it cannot be read).
Variant CurrentVariant(BalanceInterface::UI_BalanceAccess_I* balance, short& id);

constexpr short kRotatedBoardAngle = 270;

}  // namespace HMI::Leveling
