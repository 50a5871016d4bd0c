#pragma once
// What the internal and external adjustment screens and the overlay of the automatic
// adjustment share on top of the work presenter base: the adjustment's state record,
// the internal adjustment settings' 'As found' and 'As left' switches, the display of a
// running adjustment procedure, the start with its retry rule, and the rules of the
// Start button, the title's left button and the home key. Each screen keeps its own
// texts (translated in its own context) and log lines.
// GUI thread only.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_AdjustmentWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AdjustmentWorkPresenter_C(int page);
  ~SCR_AdjustmentWorkPresenter_C() override;

  // Brevolt off, stable, gross: the adjustment screens show no net or calculated value.
  void updateStatusNotification() override;

 protected:
  // A running procedure's title and coaching in the screen's own words.
  struct ProcedureTexts {
    QString stepWord;  // "Step ", before the number
    QString asFound;
    QString asLeft;
    QString adjusting;
    QString testing;
  };
  using TextSetter = std::function<void(const QString&)>;

  uint32_t state() const { return m_state.state; }
  // The switches of user data 61116 into m_asFoundOn and m_asLeftOn (0 unread); false
  // without the setting access.
  bool readInternalSettings();
  // The weighing-profile index that heads user data 61116 (0 unread).
  uint16_t internalSettingsProfile();
  // The operating-state (current) or load-cell state record; logged when missing.
  bool readProcedureRecord(bool current, BalanceBusiness::SYS_LoadCellState_ST& record);
  // A running procedure (2 taring, 3 zeroing, 4 adjusting, 5 initial zeroing, 6 waiting
  // for stability) to its handler, the capture flag cleared first for 2 to 5 when asked.
  void dispatchProcedure(const BalanceBusiness::SYS_LoadCellState_ST& record, bool clearCapture);
  // The step number from the progress step and the title and coaching of the
  // switches and the state; logs as the internal adjustment's display does.
  void showProcedure(const BalanceBusiness::SYS_LoadCellState_ST& record, const ProcedureTexts& texts,
                     const TextSetter& title, const TextSetter& coaching);
  // Start, or the enforced start without the 'As found' test when a blocking retry is
  // pending; the business layer's answer.
  bool startAdjustment(BalanceBusiness::APP_ApplicationType_E application, bool& enforced);
  // The Start button by the weight status and the level restriction; never in state 8.
  void applyStartButtonRule();
  void updateAdjustmentTitleLeftButton(const QString& icon);
  // While the work flow runs the ongoing-test message, else home unless a procedure
  // takes the key.
  void handleAdjustmentHomeKey(int process);

  BalanceBusiness::APP_AdjustmentStateData_ST m_state{};
  QString m_stepText{QStringLiteral("1")};
  uint8_t m_asFoundOn{0};
  uint8_t m_asLeftOn{0};
  bool m_confirmCancel{false};
  uint8_t m_retryBlock{0};

 private:
  // Read into for the settings item; one allocation for the screen's life.
  std::unique_ptr<BalanceBusiness::BALTypes> m_settings;
};

}  // namespace HMI
