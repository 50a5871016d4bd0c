#pragma once
// The editors of one identification of the next sample (pages 91 to 98): the sample ID
// from a result screen (91) or from the work screen's shortcut (95), a task ID from a
// result screen (92 to 94) or from its shortcut (96 to 98). One editor in code; the
// members differ only by the row of their kind (the edited entry, the top button, what
// Back, Cancel, Confirm and Home do, and whether the sample ID must be unique). The
// value is kept as text in ContextSettingData while it is edited and committed with
// setSampleIdShortCut; a commit no application takes keeps the page and the text.
// GUI thread; owned by the screen manager.

#include <QString>
#include <QStringList>
#include <memory>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdentifications.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

// How one member of the family differs from the others.
struct SCR_ResultIdEditorKind_ST {
  int entry;          // ResultIds::kSample or kTask1 to kTask3
  int unchangedTop;   // the top button before anything is typed
  bool backDiscards;  // Back drops the current parameter data first
  bool shortcut;      // opened from the work screen: Cancel and Home ask to discard to home,
                      // Confirm writes the text whatever it is
  bool unique;        // the sample ID may not repeat one of the running series
};

class SCR_ResultIdEditorPresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  SCR_ResultIdEditorPresenter_C(int page, const SCR_ResultIdEditorKind_ST& kind);
  ~SCR_ResultIdEditorPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  bool checkCurrentValueValid() override { return true; }

  // true: the edited sample ID is already used in the running series; false for the
  // task IDs.
  bool isSampleIDAlreadyExists();

  const SCR_ResultIdEditorKind_ST& kind() const { return m_kind; }
  QString currentText() const { return m_text; }
  bool changed() const { return m_changed; }
  bool duplicate() const { return m_duplicate; }

 private:
  QString temporaryValue() const;
  void setTemporaryValue(const QString& value) const;
  QString label() const;
  void afterKey();

  const SCR_ResultIdEditorKind_ST m_kind;
  BalanceBusiness::APP_AppIdentificationsData_ST m_ids{};
  QString m_text;
  QString m_initial;
  QString m_edited;
  std::unique_ptr<ResultIds::SCR_IdentificationKeyboard_C> m_validator;
  bool m_changed{false};
  bool m_duplicate{false};
  QString m_duplicateText;
};

// Pages 91 (from a result screen) and 95 (the work screen's shortcut).
class SCR_ResultSampleIDSettingPresenter_C : public SCR_ResultIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultSampleIDSettingPresenter_C(int page = 91);

  QStringList getAlreadyUsedSampleIDvalue();
  QStringList getFormulationAlreadyUsedSampleIDvalue();
  QStringList getDensityAlreadyUsedSampleIDvalue();
  QStringList getBackWeighingAlreadyUsedSampleIDvalue();
  QStringList getDifferentialWeighingAlreadyUsedSampleIDvalue();
};

class SCR_ResultTaskID1SettingPresenter_C : public SCR_ResultIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultTaskID1SettingPresenter_C(int page = 92);
};

class SCR_ResultTaskID2SettingPresenter_C : public SCR_ResultIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultTaskID2SettingPresenter_C(int page = 93);
};

class SCR_ResultTaskID3SettingPresenter_C : public SCR_ResultIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultTaskID3SettingPresenter_C(int page = 94);
};

class SCR_ResultTaskID1SettingShortcutPresenter_C : public SCR_ResultIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultTaskID1SettingShortcutPresenter_C(int page = 96);
};

class SCR_ResultTaskID2SettingShortcutPresenter_C : public SCR_ResultIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultTaskID2SettingShortcutPresenter_C(int page = 97);
};

class SCR_ResultTaskID3SettingShortcutPresenter_C : public SCR_ResultIdEditorPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ResultTaskID3SettingShortcutPresenter_C(int page = 98);
};

}  // namespace HMI
