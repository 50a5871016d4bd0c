#pragma once
// The guided level-centre adjustment (pages 408 to 410, one per mechanical variant):
// it leads the operator through the steps (bubble to the left, to the right, to the
// centre; the clamp and four-feet variants with a preparation before and a finish
// after), sends the level-adjust command of each step change, reads the sensor every
// 200 ms and judges the bubble against the step's target; it ends on the result page
// 411. An adjustment counts as ongoing exactly while this presenter exists.
// GUI thread; owned by the screen manager. A page leaving the stack while a command
// runs gives the adjustment up, so the module and the business flag leave level-centre
// mode.

#include <QDateTime>
#include <functional>

#include "screens/basescreen/SCR_BasePresenter.h"

class QTimer;

namespace HMI {

class SCR_LevelingAdjustmentPresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  struct ELevelingAdjustmentData_ST {
    int position{0};
    double x{0};
    double y{0};
    double radius{0};
    int state{0};
    double scaleX{0};
    double scaleY{0};
  };
  enum ELevelAdjustmentCommand_E : unsigned short {
    ELevelAdjustmentCommand_E_Start = 71,
    ELevelAdjustmentCommand_E_StartRotated = 72,
    ELevelAdjustmentCommand_E_GiveUp = 76,
    ELevelAdjustmentCommand_E_LeftDone = 77,
    ELevelAdjustmentCommand_E_RightDone = 78,
    ELevelAdjustmentCommand_E_CenterDone = 79,
  };

  explicit SCR_LevelingAdjustmentPresenter_C(int page);
  ~SCR_LevelingAdjustmentPresenter_C() override;

  // 409 for the clamp (variant 1), 410 for four feet (4 and 5), 408 otherwise or when
  // the variant cannot be read.
  static int getLevelingAdjustmentScreenId();
  static bool isOngoing() { return m_pInstance != nullptr; }
  // Starts the adjustment on the page just shown; nothing without one.
  static void startLevelingAdjustment();
  // Sends 76 and stops the polling while a command runs; else nothing.
  static void giveupLevelingAdjustmentStep();

  void initializeData() override;
  // The QML shows each step's contents from levelingAdjustmentStep.
  void setupScreen() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  // The logout (639) gives the adjustment up before the base reacts.
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // The clock of the key debounce; empty for the real one.
  static void SetClockForTest(std::function<QDateTime()> clock);

 private slots:
  void updateLevelingData();

 private:
  void onStepUpdate(bool forward);
  void setELevelingCommand(const ELevelAdjustmentCommand_E& command);
  void startUpdateLevelingData();
  void stopUpdateLevelingData();
  // False when the tilt record cannot be read.
  bool getELevelingData(ELevelingAdjustmentData_ST& data);
  void publishStep();
  static QDateTime Now();

  static SCR_LevelingAdjustmentPresenter_C* m_pInstance;

  QTimer* m_timer{nullptr};  // a child, made on the first start
  ELevelingAdjustmentData_ST m_data;
  short m_boardAngle{0};
  unsigned char m_step{QML_LevelingAdjustmentStep_E_Step0_Preparation};
  bool m_commandRunning{false};
  // The adjustment starts once: the page shown again (back from a page over it) goes on
  // where it was.
  bool m_started{false};
  QDateTime m_lastStep;
};

}  // namespace HMI
