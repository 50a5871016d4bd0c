#pragma once
// What the internal adjustment's screen and the overlay of the automatic adjustment
// share: the step number a load-cell progress step stands for, and which title and
// coaching text a running procedure shows for the 'As found' and 'As left' switches.
// Each screen translates the texts in its own context.

#include <QString>
#include <cstdint>

namespace HMI::AdjustmentSteps {

enum class Title { Unchanged, Step, AsFound, AsLeft };
enum class Coaching { Unchanged, Adjusting, Testing };

struct Display {
  Title title{Title::Unchanged};
  Coaching coaching{Coaching::Unchanged};
};

// The step of the title ("1" to "3") for a progress step; other steps keep the current.
inline QString StepText(int progressStep, const QString& current) {
  switch (progressStep) {
    case 0:
    case 4:
    case 5:
    case 7:
      return QStringLiteral("1");
    case 11:
      return QStringLiteral("2");
    case 8:
      return QStringLiteral("3");
    default:
      return current;
  }
}

// The display of a running adjustment procedure by the switches and the adjustment state.
inline Display ForProcedure(bool asFound, bool asLeft, uint32_t state) {
  const bool asFoundTest = state == 2 || state == 3;
  const bool adjusting = state == 4 || state == 5;
  const bool asLeftTest = state == 6 || state == 7;
  if (asFound && asLeft) {
    if (asFoundTest) return {Title::AsFound, Coaching::Adjusting};
    if (adjusting) return {Title::Step, Coaching::Adjusting};
    if (asLeftTest) return {Title::AsLeft, Coaching::Testing};
    return {};
  }
  if (asFound) {
    if (asFoundTest) return {Title::AsFound, Coaching::Unchanged};
    if (state == 5) return {Title::Step, Coaching::Unchanged};
    return {};
  }
  if (asLeft) {
    if (asLeftTest) return {Title::AsLeft, Coaching::Testing};
    return {Title::Step, Coaching::Adjusting};
  }
  if (adjusting) return {Title::Step, Coaching::Unchanged};
  return {};
}

}  // namespace HMI::AdjustmentSteps
