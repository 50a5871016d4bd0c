#pragma once
// The data of the work screens ("WorkScreenData"): what every work-screen presenter
// tells the QML work pages, and the little logic of its own the pages rely on: the
// layered coaching text, the ordered list of value-panel status icons, the weight text
// split into display cells, the range texts and a few values computed when read.
// The properties come from the one list in SCR_WorkScreenProperties.h.
// GUI thread only; a process-wide singleton, never destroyed. The values carry over
// from one work screen to the next; the work presenter rewrites them on entry.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "common/GUI_QMLDefinitions.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenProperties.h"

namespace BalanceBusiness {
struct APP_TargetTolerancesInfo_ST;
}

// Property, accessor, slot, signal and member of one row of the list.
#define SCR_WORK_PROPERTY(kind, type, name, def, notify, read) SCR_WORK_PROPERTY_##kind(type, name, notify, read)
#define SCR_WORK_PROPERTY_SET(type, name, notify, read) Q_PROPERTY(type name READ read WRITE set_##name NOTIFY notify)
#define SCR_WORK_PROPERTY_OWN(type, name, notify, read) Q_PROPERTY(type name READ read NOTIFY notify)
#define SCR_WORK_READ(kind, type, name, def, notify, read) SCR_WORK_READ_##kind(type, name, read)
#define SCR_WORK_READ_SET(type, name, read) \
  type read() const { return m_##name; }
#define SCR_WORK_READ_OWN(type, name, read)
#define SCR_WORK_WRITE(kind, type, name, def, notify, read) SCR_WORK_WRITE_##kind(type, name)
#define SCR_WORK_WRITE_SET(type, name) void set_##name(const type& value);
#define SCR_WORK_WRITE_OWN(type, name)
#define SCR_WORK_SIGNAL(kind, type, name, def, notify, read) SCR_WORK_SIGNAL_##kind(notify)
#define SCR_WORK_SIGNAL_SET(notify) void notify();
#define SCR_WORK_SIGNAL_OWN(notify)
#define SCR_WORK_MEMBER(kind, type, name, def, notify, read) type m_##name = def;

namespace HMI {

// The six coaching-text layers; the highest non-empty one shows.
enum CoachingTextLayer_E : int {
  CoachingTextLayer_E_Base = 0,         // check weighing, external adjustment
  CoachingTextLayer_E_Application = 1,  // the application's own texts
  CoachingTextLayer_E_AutoTare = 2,
  CoachingTextLayer_E_Hint = 3,       // weighing, check weighing and piece counting hints
  CoachingTextLayer_E_Procedure = 4,  // balance procedures, capture, range warnings
  CoachingTextLayer_E_Leveling = 5,
};

// Where a weight lies against a range.
enum OutOfRangeInfo_E : int {
  OutOfRangeInfo_E_Above = 0,
  OutOfRangeInfo_E_Within = 1,
  OutOfRangeInfo_E_Below = 2,
};

class SCR_WorkScreenDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT
  SCR_WORK_SCREEN_PROPERTIES(SCR_WORK_PROPERTY)

 public:
  enum ActionCenterButton_E {
    ActionCenterButton_None = 0,
    AdjustButton = 1,
    PublishButton = 2,
    CancelButton = 3,
    BackButton = 4,
    StartButton = 5,
    SimpleWeightButton = 6,
    CombineWeightButton = 7,
  };
  Q_ENUM(ActionCenterButton_E)

  static SCR_WorkScreenDataHandler_C* Instance();
  // A fresh object apart from the singleton, for checks of the defaults.
  SCR_WorkScreenDataHandler_C();

  // Builds the range texts the first time (after clearInitStatus, the next time).
  void Initialize();
  void clearInitStatus() { m_initialised = false; }

  SCR_WORK_SCREEN_PROPERTIES(SCR_WORK_READ)

  // The accessors of the properties set through named setters or computed.
  QString getLastWeightValue() const { return m_lastWeightValue; }
  QString getLastWeightUnit() const { return m_lastWeightUnit; }
  int getValuePanelWeightStatus() const { return m_weightValueStatus; }
  bool getStableStatus() const { return m_stableStatus; }
  bool getNetStatus() const { return m_netStatus; }
  bool getInfoUnitOn() const { return m_infoUnitOn; }
  bool getProcedureState() const { return m_procedureStart; }
  bool getCaptureTargetMode() const { return m_captureTargetMode; }
  // Computed on every read; 0 or false until the business layer is up (the first
  // work screen's Initialize), so an early binding never reaches it.
  int getNotApprovalDigit() const;
  bool getIsApprovalBalance() const;
  int getBalanceDecimalPoint() const;
  QString getCoachingText() const;
  QString getAppAndUserNameText() const { return m_appAndUserNameText; }
  QString getSystemDateTimeText() const { return m_systemDateTimeText; }
  bool getLevelingState() const { return m_levelingState; }
  int getActionCenterLevel() const { return m_actionCenterLevel; }
  bool getShowCancel() const { return m_showCancel; }
  bool getIsWorkflowStart() const { return m_isWorkflowStart; }
  bool getWeightRequestStatus() const { return m_weightRequest; }
  // The out-of-range text, the value of the out-of-range icon in the status details.
  QString getWeightRange() const { return m_outOfRangeText; }
  // The displayed status icons, markers 30 and 45 included.
  QList<int> getDisplayedIconList() const { return m_iconList; }
  QString coachingLayer(int layer) const;

  // Named setters that assign and notify on a change.
  void setLastWeightUnit(const QString& unit);
  void setAppAndUserNameText(const QString& text);
  void setLevelingState(bool level);
  void setSystemDateTimeText(const QString& text);
  void setValuePanelWeightStatus(int status);
  void setInfoUnitOn(bool on);
  void setCaptureTargetMode(bool on);
  void setActionCenterLevel(int level);
  void setShowCancel(bool show);
  void setIsWorkflowStart(bool started);

  // Setters with further effects.
  void setCoachingText(const QString& text, int layer);
  void saveCurrentDisplayIconType(int type, bool show);
  void setStableStatus(bool stable);
  void setNetStatus(bool net);
  void setCalculationIconStatus(bool on);
  void setTotalIconStatus(bool on);
  void setBrevoltIconStatus(bool on);
  void setBrevoltIconStatus_backweighing(bool on);
  void setBrevoltIconStatus_fillUp(bool on);
  void setOutOfInitZeroRangeStatus(int info);
  void setOutOfZeroRangeStatus(int info);
  void setOutOfTareRangeStatus(int info);
  void setOutOfPresetTareRangeStatus(int info, const QString& text);
  void setOutOfPieceCountingRangeStatus(int info, const QString& text);
  int outOfInitZeroRangeStatus() const { return m_rangeInfo[kInitZero]; }
  int outOfZeroRangeStatus() const { return m_rangeInfo[kZero]; }
  int outOfTareRangeStatus() const { return m_rangeInfo[kTare]; }
  int outOfPresetTareRangeStatus() const { return m_rangeInfo[kPresetTare]; }
  int outOfPieceCountingRangeStatus() const { return m_rangeInfo[kPieceCounting]; }
  void initOutofCheckWeighingRangeStatus();
  void setOutofCheckWeighingRangeStatus(int result);
  void setCheckWeighing_In_Below_Above_ToleranceIconStatus(bool on);
  void setLastWeightValue(const QString& text);
  void setLastWeightToUserText(const QString& text);
  void setBackWeighingLeftValue(const QString& text);
  void setBackWeighingRightValue(const QString& text);
  void setRangeInfo();
  void setDigitAndMaxInfo();
  void updateRangeIndex(unsigned short index);
  void setProcedureState(bool running);
  void setTrackInformation(double capacityRatio, double aidRatio, int aidResult, int aidLocation, int fifth);
  void sendWeightRequestChanged(const QString& weight, bool inRange);
  void sendShowWarning(bool warning) { emit showWarning(warning); }
  void setIconPosition(int type, int position, bool visible) { emit iconPositionChanged(type, position, visible); }
  void setFillupWeightInTitleBar(bool shown) { emit isFillupWeightInTitleBarChanged(shown); }
  void setActionCenterButton(int index, const QString& icon, const QString& upperIcon, const QString& bottomIcon,
                             const QString& text, int keyId);
  void setWeighAidTargetToleranceConfig(const BalanceBusiness::APP_TargetTolerancesInfo_ST& record);
  bool updateUserManagementAccess();
  void synchronizeStatus();
  QString getCheckWeighing_ValueInTolerance_DifferenceValue(int type, unsigned short rangeIndex);

  // The pressed look of the action-bar buttons (the key goes through the screen manager).
  Q_INVOKABLE void weighingActionLeftButtonPressed();
  Q_INVOKABLE void weighingActionLeftButtonReleased();
  Q_INVOKABLE void weighingActionRightButtonPressed();
  Q_INVOKABLE void weighingActionRightButtonReleased();
  Q_INVOKABLE void weighingActionCen1ButtonPressed();
  Q_INVOKABLE void weighingActionCen1ButtonReleased();
  Q_INVOKABLE void weighingActionCen2ButtonPressed();
  Q_INVOKABLE void weighingActionCen2ButtonReleased();
  Q_INVOKABLE void weighingActionCen3ButtonPressed();
  Q_INVOKABLE void weighingActionCen3ButtonReleased();
  Q_INVOKABLE void weighingActionCen4ButtonPressed();
  Q_INVOKABLE void weighingActionCen4ButtonReleased();

 public slots:
  SCR_WORK_SCREEN_PROPERTIES(SCR_WORK_WRITE)

 signals:
  SCR_WORK_SCREEN_PROPERTIES(SCR_WORK_SIGNAL)
  // The signals of the properties written by hand.
  void lastWeightChanged();
  void lastWeightUnitChanged();
  void valuePanelWeightStatusChanged(int status);
  void stableStateChanged();
  void netStateChanged();
  void infoUnitChanged();
  void procedureStateChanged();
  void captureTargetModeChanged();
  void notApprovalDigitChanged();
  void isApprovalBalanceChanged();
  void balanceDPChanged();
  void coachingTextChanged();
  void appAndUserNameTextChanged();
  void systemDateTimeTextChanged();
  void levelingStateChanged();
  void actionCenterLevelChanged(int level);
  void showCancel(bool show);
  void isWorkflowStartChanged();
  // Signals that carry more than a change notice.
  void weightTrackChanged(double capacityRatio, double aidRatio, int aidResult, int aidLocation);
  void iconPositionChanged(int iconType, int position, bool visible);
  void statusIconNumberChanged(unsigned count);
  void weightRequestChanged(QString weight, bool inRange);
  void showWarning(bool warning);
  void restrictedByOutLevelChanged(bool restricted);
  void keyControlChanged(bool enabled);
  void publishSampleStatusChanged(bool publishing);
  void isFillupWeightInTitleBarChanged(bool shown);
  void isScreenChangedForFlyIn();
  void weighAidTargetToleranceChanged(bool targetOn);
  void synchronizeStatusDone();
  // For QML; nothing emits them.
  void captureSampleStatusChanged(bool capturing);
  void workActionBarBilateralChanged(int left, int center, int right);
  void workActionBarRightStateChanged(int state);

 private:
  enum Range : int { kPresetTare = 0, kInitZero, kZero, kTare, kPieceCounting, kRanges };

  // (10 - length) blank cells, then one cell per character; false for a text of more
  // than ten characters.
  static bool Cells(const QString& text, QStringList& cells);
  static QStringList ColumnCells(const QString& text);
  void showIcon(int type, int position, bool visible);
  void showBrevoltIcon(bool on, bool inexact);
  void setRangeState(Range range, int info, int aboveIcon, int belowIcon);
  int outOfRangePosition() const { return m_targetWeightOn ? 7 : 10; }
  void setPressedState(int& state, int value, void (SCR_WorkScreenDataHandler_C::*notify)(), const char* name);

  SCR_WORK_SCREEN_PROPERTIES(SCR_WORK_MEMBER)

  std::array<QString, 6> m_coaching;
  QList<int> m_iconList{StatusIconType_E_TopLevel, StatusIconType_E_Middle};
  int m_brevoltIcon{StatusIconType_E_BrevoltValid};
  bool m_brevoltShown{false};
  std::array<int, kRanges> m_rangeInfo{1, 1, 1, 1, 1};
  QString m_outOfRangeText;
  bool m_calculationIcon{false};
  bool m_totalIcon{false};
  bool m_weightRequest{false};
  bool m_pendingTrack{false};
  unsigned short m_rangeIndex{1};
  bool m_initialised{false};
  // Set by the first Initialize: the business layer is up from then on.
  bool m_businessUp{false};
};

}  // namespace HMI
