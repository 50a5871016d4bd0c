#pragma once
// The rules every application work screen shares: which identifications the title
// may show, "Not defined" for an empty value, the foot switch, and views over the
// business layer's own settings records (no second definition of their layouts).
// GUI thread only; free functions, no state.

#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"

namespace HMI {

class SCR_WorkScreenDataHandler_C;

// One identification item of the title centre.
struct SCR_WorkTitleCenterInfo_ST {
  QString label;
  QString value;
  int keyEvent{-1};
  int currentState{0};
  bool valueNotDefined{false};
  int entry{-1};        // 0 to 2 tasks 1 to 3, 3 the sample identification
  bool counter{false};  // the sample identification counts by itself
};

// A record of the business layer read out of a settings value, as the layer lays it out.
template <typename Record>
Record SCR_RecordView(const BalanceBusiness::BALTypes& value) {
  static_assert(sizeof(Record) <= sizeof value.bytes);
  Record record;
  std::memcpy(&record, value.bytes, sizeof record);
  return record;
}

// The general settings that begin every application's settings record, as the work
// screens read them.
struct SCR_GeneralSettingView_ST {
  uint32_t SecondaryUnit{0};
  bool SecondaryUnitOnOff{false};
  uint32_t CaptureMode{0};
  bool AutomaticTareOnOff{false};
  bool RecallWeightOn{false};
  bool MeasurementSeriesOn{false};

  static SCR_GeneralSettingView_ST FromRecord(const BalanceBusiness::BALTypes& record);
  bool automaticCapture() const { return CaptureMode == 2 || CaptureMode == 3; }
  bool continuousCapture() const { return CaptureMode == 4; }
};

// A text field of a record, up to its first zero byte.
QString SCR_BoundedText(const char* text, size_t size);

// The identifications the title may show, in the order sample, task 1, task 2, task 3:
// the sample identification when active and counted or fixed (not asked for), a task
// when active, one of each sample, and neither counted nor asked for. Fills label,
// value (an empty value that is not counted as notDefined, the screen's translation of
// "Not defined", with valueNotDefined), entry, counter and the shortcut key; the states
// are the screen's. Returns how many it filled, at most capacity.
int SCR_WorkTitleItems(const BalanceBusiness::APP_AppIdentificationsData_ST& ids, const QString& notDefined,
                       SCR_WorkTitleCenterInfo_ST* items, int capacity);

// The foot switch: 659 the tare key, 660 the zero key, 661 the given operation event for
// the running application, only while no message shows and the right action-bar button
// is active. False for any other event. src names the caller's file for its FAIL line.
bool SCR_HandleFootSwitch(uint32_t event, BalanceInterface::UI_BalanceAccess_I* balance,
                          const SCR_WorkScreenDataHandler_C& work, uint32_t proceedEvent, const char* src);

// The value-panel state (WeightStates_E) of a weight record's status.
int SCR_ValuePanelStatus(uint32_t status);

// The centre level for so many centre buttons (none: level 0).
int SCR_WorkCenterLevel(qsizetype buttons);

// The application-state model reports automatic tare pending (state 1 or 2).
bool SCR_AutoTarePending();

// Whether a balance procedure runs (operating state above 1); empty, with the FAIL line
// "state is null, function: %s" under src, without the load-cell state.
std::optional<bool> SCR_BalanceProcedureRunning(const char* src, const char* function);

// Any of the four identifications (sample, tasks 1 to 3) is active.
bool SCR_AnyIdentificationActive(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);
// The title offers the identifications: the sample's is active, or a task's is active
// and has a type.
bool SCR_TitleIdentified(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);

// The log lines of the application screens, under the calling file's src and line: the
// balance access missing in function, and a key refused for the user's rights.
void SCR_LogNoBalanceAccess(const char* src, int line, const char* function);
void SCR_LogRefusedKey(const char* src, int line, int key);

// For a screen whose title buttons are blocked in every state outside the shared rows
// (ready, running, capturing): the state to pass for them, 1 (blocked) for such a state.
uint32_t SCR_TitleButtonStateOthersBlocked(uint32_t state);

// The device access lists at least one device a result can be published to.
bool SCR_PublishDeviceConfigured();

// A preset-tare record: empty when off, else its value, one blank and its unit's name.
QString SCR_PresetTareText(const BalanceBusiness::APP_GeneralSetting_PresetTare_ST& record);

}  // namespace HMI
