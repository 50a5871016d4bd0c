#pragma once
// What the differential weighing lists share (the result overview, the found samples
// and the reset list): one row per sample (tag bar, number with its letter, the name and
// difference line, the step line, the highlight and the right icon), composed from the
// sample and the series around it; the state the right icons are drawn in; and the
// identification rules of the next sample. Plain helpers on the GUI thread; texts are
// translated in the calling presenter's context.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "balance/applications/APP_ApplicationRecords.h"

namespace BalanceInterface {
class UI_SettingAccess_I;
}

namespace HMI::DifferentialRows {

using Sample = BalanceBusiness::ADP_DifferentialWeighingSample_ST;

constexpr int32_t kSampleCompleted = 30;
constexpr int kControlActive = 0;
constexpr int kControlInactive = 3;

// The series a row is shown in.
struct Series {
  uint32_t processState{0};
  uint16_t currentSampleNumber{0};
  bool sampleTypeIdActive{false};  // the next sample has an identification of type sample
  bool tareContainer{false};       // user data 61112
  bool highlightCurrent{true};     // false where no sample is highlighted
};

struct Row {
  const char* tagBar{""};  // a visual name
  QString number;
  QString letter;
  QStringList main;  // name, difference
  QStringList sub;   // step label, latest value
  bool isCurrent{false};
  const char* icon{""};
};

// position: the sample's zero-based place in the series (for the highlight).
Row Compose(const char* context, const Sample& sample, int position, const Series& series);
// The difference line ("δ = …", "δ 2 = …") of the main line.
QString DifferenceLine(const Sample& sample, uint32_t processState);
// The label of a final weighing step (progress 2 to 4); empty for any other step.
QString FinalStepLabel(const char* context, const Sample& sample);
// The right icon of a sample that has left state 0.
const char* RunningIcon(const Sample& sample, uint32_t processState);

// The right icons' state: inactive without a weight record, for a weight status 1 to 4,
// and while the balance is not level with the levelling warning on (first flag of user
// data 60123) and capturing out of level not allowed (second flag).
int ControlState(bool haveWeight, uint32_t weightStatus, bool level, uint8_t warningOn, uint8_t allowedOutOfLevel);
// The same, read from the weighing model, the levelling state and user data 60123.
int CurrentControlState(BalanceInterface::UI_SettingAccess_I& settings, bool& haveWeight);

// An identification of type sample: the sample ID active, or a task ID active and of type
// sample.
bool HasSampleTypeId(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);
// Any of the four identifications active.
bool IdsInUse(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);

// The search pages (sample ID, sample number): the text handed on to the found samples
// of the list the search was opened from, or no search and back to that list.
void OpenSearchResult(const QString& text);
void LeaveSearch();

}  // namespace HMI::DifferentialRows
