#pragma once
// The home screen of piece counting: the load as a piece count, the reference (average
// piece weight) in the title, single counts and measurement series, automatic capture
// and tare, the reference and target screens and the identifications. The work
// presenter base shows the weight; this presenter turns the application's state into
// the work-flow flags, coaching texts, title bar and action bar, and its keys into
// operations of piece counting.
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

class SCR_PieceCountingWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  // The fields of piece counting's settings record this screen reads.
  struct GeneralSetting : SCR_GeneralSettingView_ST {
    QString PieceWeight;
    uint32_t PieceWeightUnit{0};
    // No average piece weight set yet: no reference to count by.
    bool PieceWeightEmpty{true};

    static GeneralSetting FromRecord(const BalanceBusiness::BALTypes& record);
  };

  explicit SCR_PieceCountingWorkPresenter_C(int page);
  ~SCR_PieceCountingWorkPresenter_C() override;

  void initializeData() override;
  void setIgnoreApprovalBracketsFlag() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateWorkCoachText() override;
  void updateValuePanelWeightStatus(WeightStatus status, bool brevolt) override;
  void showContextualSetting() override;
  void showApplicationResult() override;

  // The title bar and the action bar.
  void updateWorkTitle() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitleRightButton() override;
  void updateWorkTitleStateAfterPublish() override;
  void updateActionBarLeftButton() override;
  void updateActionBarCenterButton() override;
  void updateActionBarRightButton() override;
  void updateActionBarRightButtonState() override;
  void updateAutoTareState() override;
  void updatePresetTareInfo() override;
  int EvalatePresetTareButtonStatus() override;

 private:
  uint32_t appState() const { return m_appState.state; }
  bool busy(bool procedure) const;
  std::optional<GeneralSetting> currentApplicationSettings(const char* function);
  void execute(uint32_t event, const char* function);

  BalanceBusiness::APP_ApplicationStateData_ST m_appState{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  GeneralSetting m_settings{};
  // Read into for every settings record; one allocation for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
};

}  // namespace HMI
