#pragma once
// The work screens of the three routine tests (sensitivity, repeatability, eccentricity):
// one behaviour that mirrors the running test's state record into the title, coaching
// text and action bar, starts, confirms and cancels the test, and opens its settings,
// test-weight selection, result and retry pages. What the three screens do differently
// is data: one Profile per screen. Test-weight names are user data.
// GUI thread only; created by the page factory with its screen.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_RoutineTestWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  enum class Kind { Sensitivity, Repeatability, Eccentricity };
  // What differs between the three screens.
  struct Profile {
    Kind kind;
    const char* context;  // the translation context: the screen's class name
    uint32_t application;
    uint32_t routineTestType;  // CFG_RoutineTestType_E
    int customEvent;
    uint16_t settingsItem;
    int settingsPage;
    int resultPage;
    int selectionPages[2];
    int secondEntryPage;  // key 37: point 2's nominal weight, the repetitions, or none (0)
    bool secondEntryPushed;
    int retryPage;
    int ongoingProcess;
    const char* titleIcon;
  };
  // A source text with its disambiguation (QT_TRANSLATE_NOOP3).
  struct Marked {
    const char* source;
    const char* comment;
  };

  SCR_RoutineTestWorkPresenter_C(int page, const Profile& profile);
  ~SCR_RoutineTestWorkPresenter_C() override;

  void initializeData() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void updateBalanceState(bool operatingState) override;
  void updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state) override;
  void getAppStateData() override;
  void updateWorkFlowStatus() override;
  void updateAppState() override;
  void updateStatusNotification() override;
  void updateWorkTitleLeftButton() override;
  void updateWorkTitle() override;
  void updateWorkValuePanel() override;
  void updateAutoTareState() override {}
  void updateWeigtAidConfigData() override;
  void updateWorkCoachText() override;
  void updateWorkActionBar() override;
  void updateActionBarRightButtonState() override;
  void showContextualSetting() override;

  void getTestWeightsInfo();
  // The refresh of the screen's own custom event.
  void updateAppStateDuringProcess();
  void setWorkActionBarStatus();
  void setWorkActionBarCenterInfo();
  void handleCancelKey();
  void showWorkflowAbortNotification();

 public slots:
  void showResult();

 protected:
  // The idle centre buttons; the sensitivity screen's own name for them.
  void setBelsoraWorkActionBarCenterInfo();

 private:
  int32_t state() const { return static_cast<int32_t>(m_record.state); }
  bool sensitivity() const { return m_profile.kind == Kind::Sensitivity; }
  bool twoPoints() const { return sensitivity() && m_record.twoPoints != 0; }
  // The point whose weight the test asks for now: 1 only on the sensitivity screen's
  // second point.
  int currentSlot() const { return twoPoints() && m_record.point != 1 ? 1 : 0; }
  bool weightSingle(int slot) const { return m_single[slot]; }
  QString text(const char* source) const;
  QString text(Marked marked) const;
  void refresh(bool duringProcess);
  QString nominal(int slot) const;
  QString runningTitle() const;
  QString placeText() const;
  QString emptyPanText(bool single) const;
  bool levelRestricted() const;
  void readTestWeights(int slot, const char* nominal, uint32_t unit, int32_t weightClass);
  void showEmptyCenter();
  // The taring flag, and whether the base shows the zero or tare that starts.
  bool showsProcedure(bool taring);
  void openSelection(int slot);
  // A settings key (4, 35, 36, 37) needs the quality-management right.
  bool mayConfigure(const char* function) const;

  const Profile& m_profile;
  BalanceBusiness::APP_RoutineTestStateData_ST m_record{};
  std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST> m_weights[2];
  QString m_name[2];
  QString m_value[2];
  bool m_single[2]{false, false};
  bool m_taring{false};
  // Read into for the settings items; one allocation for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_settings;
};

}  // namespace HMI
