#pragma once
// The presenter of the levelling-adjustment pages 408 to 410. Stands in until those
// screens are built: it keeps its page like the other stand-ins and chooses the page
// of the balance's mechanical variant.

#include "common/GUI_StubPresenter.h"

namespace HMI {

class SCR_LevelingAdjustmentPresenter_C : public SCR_StubPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_LevelingAdjustmentPresenter_C(int page) : SCR_StubPresenter_C(page) {}

  // 409 for the clamp (variant 1), 410 for four feet (4 and 5), 408 otherwise or when
  // the variant cannot be read.
  static int getLevelingAdjustmentScreenId();
  // The adjustment's steps asked for by the message answers; recorded until the
  // screens are built.
  static void startLevelingAdjustment();
  static void giveupLevelingAdjustmentStep();
};

}  // namespace HMI
