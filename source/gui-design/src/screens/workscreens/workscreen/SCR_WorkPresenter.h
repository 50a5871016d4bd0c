#pragma once
// The base of every work-screen presenter: one behaviour for what the work screens
// share (the screen's life cycle and rebuild order, the numbered events, keys and
// balance events every work screen handles alike, the levelling state with the level
// restriction, the date and time, the user message in the weight field, the weigh aid,
// the profile tag and the automatic-tare text), the live weight, the action bar, the
// status-information bar and the display of running balance procedures, and the hooks
// the application presenters fill in.
// The presenter writes what QML shows into WorkScreenData and keeps zero-filled copies
// of the records it reads, never a pointer into the business layer between calls.
// GUI thread only; created by the page factory, deleted by the screen manager.

#include <QList>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>

#include "screens/basescreen/SCR_BasePresenter.h"

namespace BalanceBusiness {
struct APP_AppIdentificationsData_ST;
struct BALTypes;
struct APP_WeighingInfo_ST;
struct SYS_LoadCellState_ST;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_WorkScreenDataHandler_C;

class SCR_WorkPresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  using WeightStatus = uint32_t;  // Utilities::WP_WEIGHT_tWgtStatus

  explicit SCR_WorkPresenter_C(int page);
  ~SCR_WorkPresenter_C() override;

  // The page-level hooks of the presenter root.
  void initializeData() override;
  void setupScreen() override;
  // The page is hidden under another or released: its clock stops until it shows again.
  void destoryContainerObject() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // The work presenter's own hooks, in their order.
  virtual void setIgnoreApprovalBracketsFlag();
  virtual void updateBalanceState(bool operatingState);
  virtual void updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  virtual void updateInitZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  virtual void updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  virtual void updateWaitingForStabilityState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  virtual void updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state);
  virtual void getAppStateData() {}
  virtual void updateWorkFlowStatus();
  virtual void updateAppState();
  virtual void updateStatusNotification() {}
  virtual void updateWorkTitleLeftButton() {}
  virtual void updateWorkTitleRightButton();
  virtual void updateWorkTitle() {}
  virtual void updateWorkValuePanel();
  virtual void updateWeightValue();
  virtual void updateValuePanelWeightStatus(WeightStatus status, bool brevolt);
  virtual void updateAutoTareState();
  virtual void updateWeigtAidConfigData();
  virtual void updateProfileTagData();
  virtual void updateWorkCoachText() {}
  virtual void updateWorkActionBar();
  virtual void updateActionBarLeftButton();
  virtual void updateActionBarCenterButton() {}
  virtual void updateWorkActionBarCenterButton();
  virtual void updateActionBarRightButton();
  virtual void updatePresetTareInfo() {}
  virtual void updateActionBarRightButtonState();
  virtual void updateLevelingState(bool levelled);
  virtual void updateRestritedByOutLevel(bool restricted);
  virtual void updateLevelCoachText(bool levelled);
  virtual void showContextualSetting() {}
  virtual void showApplicationResult() {}
  virtual bool showRecallViewOrProfileSelection();
  virtual void updateWorkTitleStateAfterPublish() {}
  virtual void initCoachTextInfo();
  virtual void updateActionBarCenterButtonForWeightStatus();
  virtual void updateActionBarCenterButtonForLevelStatus() {}
  virtual void updateWorkTitleStateForWeightStatus() {}
  virtual void updateWeighingActionBarCenterButtons(int level, QList<QString> texts, QList<int> keyIds,
                                                    QList<QString> bottomIcons);
  virtual void updateWeighingActionBarCenterButtonsState(int level, QList<int> states, QList<bool> clickables);
  virtual void updateWeighingActionBarLeftButton(int keyId);
  virtual void updateWeighingActionBarLeftButtonState(int state, bool clickable);
  virtual void updateWeighingActionBarRightButton(int keyId);
  virtual void updateWeighingActionBarRightButtonState(int state, bool clickable);
  virtual QString getWeighingActionBarCenterIconSrc(int keyId);
  virtual void disableWeighingActionBarCenterButtons();
  virtual void clearWeighingActionBarCenterButtons();
  virtual int EvalatePresetTareButtonStatus() { return State_AE; }
  virtual void showBalanceMenuScreen();
  virtual void synchronizeStatus();

  // Shared operations of the work screens.
  void updateUserMessage();
  void clearUserMessage();
  // 2 level; otherwise 1 with the restriction off or not enforced, 0 enforced.
  int GetLevelingStatus();
  // 0 the levelling hardware answers; 1 restriction off, 2 on, 3 enforced.
  int GetLevelingHardwareErrorState();
  static int toLocalTestType(uint32_t application);
  void updateValuePanelLeftIconStatus();
  void showMainUnitSetting();
  void showSecondaryUnitSetting();
  void showTargetToleranceSetting();
  void showRecallView();
  void showProfileSelectionSetting();
  bool handleHomeKeyForOngoingProcess();
  bool isInternalWeightRequsted(const BalanceBusiness::SYS_LoadCellState_ST* state);
  void updateWeightValueExecution();
  bool VerifyWeightInformationChecksum(const BalanceBusiness::APP_WeighingInfo_ST& record);
  void updateSystemNotification();
  void updateOutLevelNotifcationList();
  int toLocalStatusInfoBarIcon();
  void updateStatusInfoBar(BalanceInterface::BalanceEvent_E event);
  void handleStatusInfoBarNotifcation();
  void showStatusNotificationsDetailsScreen();
  void handleTestDue();
  bool isCancelKeyInCenterButtons() const;
  // The level restriction is on, enforced, and the balance is not level.
  bool isLevelRestrictionActive() const;
  // A weight capture runs on this screen: from its start to its end (balance events 130
  // and 131), while the application's state shows one, and from an add or publish this
  // screen passed on until the application answers it.
  bool captureRunning() const;
  // How long an add or publish counts as a capture before the application's answer,
  // once the business thread has taken the ask: every refusal answers at once, so this
  // is the last resort for an answer that never came.
  static constexpr int kCaptureAnswerMs = 3000;

 public slots:
  void updateSystemDateTime();
  void showPostponedSystemNotifications();
  void oneSecondRotationNotification() {}
  void showWorkActionButtonCenterCancelCapture();
  void updateIconList(std::list<int>& list);

 protected:
  // The application type the application-switch model holds (55 without the model).
  static uint32_t currentApplication();
  SCR_WorkScreenDataHandler_C* data() const { return m_workScreen; }
  // Opens a finished run's result page once per entry into the finished state: at once
  // when the screen's own custom event brought the state, else 30 ms later, after the
  // refresh that found it (the single-shot dies with the presenter). A state that is not
  // finished arms it again.
  void handOverResult(bool finished, bool atOnce, const std::function<void()>& show);
  // The tag of a weighing-profile record (its bytes): false, and no tag, unless the
  // profile is in use and shows its tag; else its colour and name, shown or not.
  bool writeProfileTag(const uint8_t* profile, bool shown);
  // The centre lists of an application screen: replaced, the preset-tare button
  // appended while it is on (its state from EvalatePresetTareButtonStatus), and shown at
  // the level their length gives.
  void setCenterButtons(const QList<QString>& texts, const QList<int>& keys, const QList<int>& states,
                        const QList<bool>& clickables);
  void appendPresetTareButton();
  void showCenterButtons();
  // The work-flow flags of an application screen from its state in the numbering the
  // applications share (one with more states passes the shared state it stands for):
  // the busy and capture flags, the fly-in and contextual-settings locks, the delayed
  // cancel of a capture, the out-of-range question (8) and the identification prompt
  // (10). application reads the result the question needs.
  void applyWorkFlowState(uint32_t state, bool capturing, uint32_t application, bool seriesOn);
  // The title buttons in a state of the shared numbering: the left one with the
  // application's icon and the settings modifier for whoever may configure
  // applications; the right one with the results while a series runs, else the
  // identifications while one is active or shown, else none.
  void showTitleLeftButton(const QString& icon, uint32_t state);
  void showTitleRightButton(bool seriesOn, const BalanceBusiness::APP_AppIdentificationsData_ST& ids, uint32_t state);
  // An application screen's automatic tare: while it is pending the prompt on its
  // coaching layer and the right button (add or publish) closed, else the prompt
  // cleared and the button's own rule.
  void showApplicationAutoTareState(const QString& prompt);
  // While a zero or tare started from the idle screen runs: the centre buttons disabled,
  // the menu and the Start button inactive.
  void showKeyProcedureActionBar();
  // The right button's greying rule of the screens whose publish button opens while a
  // device is configured: add closed while automatic tare is pending or the series is
  // full (16), publish closed while publishing is off or automatic tare pending, else
  // open with a device; then closed without a weight or out of level, else open unless
  // the state is one of keptIn (the button keeps its look there).
  void applyRightButtonDeviceRule(uint32_t state, std::initializer_list<uint32_t> keptIn);
  // The preset-tare record of an application's settings item, read into buffer: on or
  // off, and its text. Unreadable: off.
  void readPresetTare(uint16_t item, BalanceBusiness::BALTypes& buffer);
  // The screen's parts rebuilt from the state last read, in the order the parts need:
  // the work-flow flags first, the title buttons last.
  void refreshScreen();
  // An add or publish that starts a capture went to the application (called after the
  // call that passed it on): until the application answers, the screen counts as
  // capturing; kCaptureAnswerMs after the business thread has taken the ask without an
  // answer, it is given up.
  void captureAsked();
  void answerCaptureAsk();
  void captureAskTimedOut();
  // The application's work-flow state arrived: one that shows a capture, or any other
  // than the state the ask went out in, answers the ask.
  void captureAnswered(uint32_t state, bool capturing);
  // The four identification values the result and overview pages show.
  static void copyIdentificationValues(const BalanceBusiness::APP_AppIdentificationsData_ST& ids);
  // The centre buttons the level restriction reaches, by their place in a layout of
  // level: a quick adjustment and the preset tare, closed while restricted, else open
  // (the preset tare in presetTareState). The state lists are as long as the keys.
  void rateCenterButtonsForLevel(int level, bool restricted, int presetTareState);
  // The balance's procedure record, of its operating or its load-cell state; false, and
  // a log line, when the model has none.
  bool readBalanceState(bool operatingState, BalanceBusiness::SYS_LoadCellState_ST& state);
  // The procedure's display taken off the screen: the live weight back, every range
  // within, the procedure's coaching line empty.
  void clearProcedureDisplay();
  // Hands a record to the display of its procedure; the idle record shows nothing.
  void showProcedure(const BalanceBusiness::SYS_LoadCellState_ST& state);

  QTimer* m_dateTimeTimer{nullptr};
  bool m_bHaveBeenDestructed{false};
  // Set when the page was synchronised before the first weight: the first weight
  // synchronises it again, since nothing else would build its title and keys.
  bool m_synchronizeOnFirstWeight{false};
  bool m_captureStarted{false};
  bool m_captureAsked{false};
  bool m_captureShown{false};
  uint32_t m_captureAskedIn{0};
  // The business thread's mark of the ask: until it is past it, the ask waits.
  uint64_t m_captureAskMark{0};
  uint32_t m_lastWorkFlowState{0};
  bool m_isDateTimeShown{false};
  WeightStatus m_weightStatus{0};
  std::list<int> m_notificationIcons;
  bool m_isLevelRestrictionOn{false};
  bool m_isLevelRestrictionEnforced{false};
  bool m_isLevelingHardwareOk{true};
  bool m_levelingStatus{true};
  bool m_isPublishIconHidden{false};
  bool m_isSinglePublishEnabled{true};
  int m_rightIconType{ActionBarBilateral_None};
  bool m_isCaptureRunning{false};
  bool m_isCancelCaptureOffered{false};
  bool m_oneSecondReached{true};
  bool m_isPresetTareOn{false};
  QString m_presetTareText;
  QList<QString> m_centerButtonTexts;
  QList<int> m_centerButtonStates;
  QList<bool> m_centerButtonClickables;
  QList<int> m_centerButtonKeyIds;
  int m_tareMode{0};
  QTimer m_cancelCaptureTimer;
  // Ends an ask the application took and left unanswered.
  QTimer m_captureAskTimer;
  int m_lastTareMode{0};
  uint32_t m_lastWeightStatus{0};
  // Fires once, 1000 ms after the set-up, in operating mode 0.
  QTimer m_postponedNotificationTimer;
  bool m_resultHandedOver{false};

 private:
  void initWorkTitleLeftAndRightButton();
  void levelRefresh();
  void copyIdentification(int key);
  void selectActivityTab();

  SCR_WorkScreenDataHandler_C* m_workScreen;
};

}  // namespace HMI
