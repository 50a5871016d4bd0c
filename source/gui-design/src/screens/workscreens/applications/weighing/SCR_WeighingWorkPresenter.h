#pragma once
// The home screen of basic weighing: single samples, measurement series, automatic and
// continuous capture, and the sample and task identifications in the title. The work
// presenter base shows the weight; this presenter turns the application's state into
// the work-flow flags, coaching texts, title bar and action bar, and its keys into
// operations of the application.
// GUI thread only; created by the page factory with its screen.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_WeighingWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  // The fields of an application's settings record this screen reads.
  struct GeneralSetting : SCR_GeneralSettingView_ST {
    uint16_t PublishInterval{0};

    static GeneralSetting FromRecord(const BalanceBusiness::BALTypes& record);
  };

  // application: the type whose operations the keys pass on (basic weighing's own
  // unless a screen built on this one names its application).
  explicit SCR_WeighingWorkPresenter_C(int page, uint32_t application = 0);
  ~SCR_WeighingWorkPresenter_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void handleHomeKey() override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateAppState() override;
  void updateWorkCoachText() override;
  void showContextualSetting() override;
  void showApplicationResult() override;

  // The title bar and the action bar.
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updateActionBarRightButtonState() override;
  void updateAutoTareState() override;
  void updatePresetTareInfo() override;
  int EvalatePresetTareButtonStatus() override;

 protected:
  void updateWorkTitleWithInfoUnit();
  void updateWorkTitleWithoutInfoUnit();
  void updateCenterButtonInContinuousMode();

  uint32_t appState() const { return m_appState.state; }
  // The state in the numbering the applications share: 13 is a ready state and 14 a
  // running capture of basic weighing's own.
  uint32_t sharedState() const;
  // The state the title buttons' rule takes.
  virtual uint32_t titleButtonState() const { return sharedState(); }
  // Whether a balance procedure runs; empty (and logged) without the load-cell state.
  std::optional<bool> balanceProcedureRunning(const char* function) const;
  // The current application's settings; empty (and logged) when they cannot be read.
  std::optional<GeneralSetting> currentApplicationSettings(const char* function);
  static bool autoTarePending();
  bool publishingBlocked() const { return m_isPublishIconHidden; }
  // The keys every series application of this family maps alike (start, publish, cancel
  // capture, stop, add, continue, pause, complete); false for any other key.
  bool handleApplicationKey(QML_KeyEvent_E key);
  // Passes an operation event to the screen's application; logged without the access.
  void execute(uint32_t event, const char* function);
  // The bars' rows for a state (a screen whose states differ passes the one it stands for).
  void showActionBarLeftButton(uint32_t state);
  void showActionBarRightButton(uint32_t state);
  // The series centre of a state (pause and complete, the preset-tare button); false for
  // a state without series row, which the caller fills.
  bool showSeriesCenterButtons(uint32_t state);
  // The title's right button: the series' result page, else the identification overview
  // while an identification is active, else nothing.
  void showResultOrIdentifications(int seriesPage);
  // The title items shown, in the order sample, task 1, task 2, task 3.
  int shownItems(SCR_WorkTitleCenterInfo_ST* items, int capacity, bool busy) const;

  BalanceBusiness::APP_ApplicationStateData_ST m_appState{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  GeneralSetting m_settings{};
  uint32_t m_application{0};
  // Read into for every settings record; one allocation for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
};

}  // namespace HMI
