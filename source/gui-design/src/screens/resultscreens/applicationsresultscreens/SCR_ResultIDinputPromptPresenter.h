#pragma once
// The identification prompt (page 89): asks, one step at a time on the alpha keyboard,
// for every identification the running application wants typed in before its next
// sample, refuses a sample ID the running series already carries, and hands all four
// values to the application in one call. A blocking page: Home does nothing, Back
// cancels the prompt, and the page closes on the application's state events only.
// A prompt raised without any identification to ask hands the values over at once.
// GUI thread; owned by the screen manager.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdentifications.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ResultIDinputPromptPresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_ResultIDinputPromptPresenter_C(int page = 89);
  ~SCR_ResultIDinputPromptPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleCustomEvent(int type) override;
  void handleHomeKey() override {}
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void BackwardStepperClicked() override;
  bool checkCurrentValueValid() override { return true; }

  // true: the typed sample ID is already used in the running series.
  bool isSampleIDAlreadyExists();
  QStringList getAlreadyUsedSampleIDvalue();
  QStringList getFormulationAlreadyUsedSampleIDvalue();
  QStringList getDensityAlreadyUsedSampleIDvalue();
  QStringList getBackWeighingAlreadyUsedSampleIDvalue();
  QStringList getDifferentialWeighingAlreadyUsedSampleIDvalue();

  int currentStep() const { return m_currentStep; }
  int stepCount() const { return m_stepCount; }
  // The entries asked, in step order.
  std::vector<int> stepEntries() const;
  QString currentText() const { return m_text; }
  bool duplicate() const { return m_duplicate; }

 private:
  struct Step {
    QString label;
    QString start;
    int entry;
  };

  bool isSampleStep() const { return m_samplePosition > 0 && m_currentStep == m_samplePosition; }
  const Step* current() const;
  void showStep();
  // The four typed values into the record, then to the application; false (the page
  // stays, saying so) when no application takes them.
  bool handOver();
  void markDuplicate();

  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  BalanceBusiness::APP_AppSampleIdNeedPrompt_ST m_prompt{};
  std::vector<Step> m_steps;
  int m_currentStep{1};
  int m_stepCount{1};
  int m_samplePosition{-1};
  bool m_duplicate{false};
  QString m_duplicateText;
  QString m_text;
  std::unique_ptr<ResultIds::SCR_IdentificationKeyboard_C> m_validator;
  // By entry: task IDs 1 to 3, then the sample ID.
  std::array<QString, 4> m_start;
  std::array<QString, 4> m_edit;
  bool m_fromFullText{false};
};

}  // namespace HMI
