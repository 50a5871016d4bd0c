#pragma once
// The report layout sequence below a settings top level: the header and footer page 77
// and the information blocks 80 to 83, walked with the action bar's steppers. One
// engine drives them all from a table per page (its switches with their snapshot
// accessors, when each is shown, the stepper number and total, where the steppers
// lead). The sequence shares snapshot level 2, so edits on several pages reach level 1
// with one Confirm; Back and Cancel return to the calling top level without them.
// Every edit, stepper and Confirm asks the configure right again. GUI thread only.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

struct SCR_ReportRow_ST {
  enum Kind_E { Heading, Switch, TitleSwitch, EmptyLinesSwitch };
  // When the row is built.
  enum Shown_E {
    Always,
    RealApplication,
    TargetTolerance,
    Workflow,
    TriplePrinting,
    InfoWeightApplication,
    UserManagement
  };

  int item;
  Kind_E kind;
  const char* text;  // in the translation context of the page's class
  bool (SCR_ContextualSettingSnapshot_C::*get)() const;
  void (SCR_ContextualSettingSnapshot_C::*set)(bool);
  Shown_E shown;
  // A hidden switch is written back with the value it was read with, unless false.
  bool savedWhenHidden;
};

// What the steppers of the sequence depend on.
struct SCR_ReportFacts_ST {
  bool realApplication;
  bool taskInformation;
};

struct SCR_ReportStep_ST {
  int page;  // 0: the stepper does nothing
  bool stack;
};

struct SCR_ReportPage_ST {
  int page;
  const char* context;
  const char* contentTitle;
  std::span<const SCR_ReportRow_ST> rows;
  int (*number)(const SCR_ReportFacts_ST&);
  int (*total)(const SCR_ReportFacts_ST&);
  SCR_ReportStep_ST (*forward)(const SCR_ReportFacts_ST&);
  SCR_ReportStep_ST (*backward)(const SCR_ReportFacts_ST&);
};

class SCR_ReportSequencePresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ReportSequencePresenter_C(const SCR_ReportPage_ST& table);

  void initializeData() override;
  void contentItemClicked(int tab, int item) override;
  void contentNestCheckBoxClicked(int item, bool checked) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void ForwardStepperClicked() override;
  void BackwardStepperClicked() override;
  void createGenericContentItems(QObject* container) override;
  void showSaveMenu() override;
  void saveInSnapshot() override;

  // The switch of an item as last read or toggled; false for an item without one.
  bool flag(int item) const;
  bool shown(const SCR_ReportRow_ST& row) const;
  const SCR_ReportPage_ST& table() const { return m_table; }
  SCR_ReportFacts_ST facts() const { return {m_realApplication, m_taskInformation}; }
  std::string title() const { return m_title; }
  unsigned short emptyLines() const { return m_emptyLines; }

  // The pages that open the sequence and get it back.
  static bool isSettingsTopLevel(int page);

 private:
  SCR_ContextualSettingSnapshot_C* reportSnapshot(const char* function) const;
  const SCR_ReportRow_ST* switchRow(int item) const;
  QString text(const char* source) const;
  void toggle(const SCR_ReportRow_ST& row);
  void showStep(SCR_ReportStep_ST step, const char* function);
  // The calling top level; the previous screen, with a log line, for a page number
  // that is none.
  void showTopLevel(const char* function);

  const SCR_ReportPage_ST& m_table;
  std::vector<bool> m_flags;
  std::string m_title;
  unsigned short m_emptyLines{0};
  bool m_realApplication{true};
  bool m_taskInformation{true};
  bool m_targetTolerance{false};
  bool m_workflow{false};
  bool m_triplePrinting{false};
  bool m_infoWeightApplication{false};
  bool m_userManagement{false};
  QObject* m_container{nullptr};
};

// Page 77: the header and the footer, stepper 1.
class SCR_ReportHeaderFooterTopLevelPresenter_C : public SCR_ReportSequencePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ReportHeaderFooterTopLevelPresenter_C(int page = 77);
};

// Page 80: balance type, ID, serial number and software version, stepper 2.
class SCR_ReportBalanceInformationPresenter_C : public SCR_ReportSequencePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ReportBalanceInformationPresenter_C(int page = 80);
};

// Page 81: the balance and sample quality states, stepper 3; only the level state for
// the routine tests and adjustments.
class SCR_ReportQualityInformationPresenter_C : public SCR_ReportSequencePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ReportQualityInformationPresenter_C(int page = 81);
};

// Page 82: the application settings and measurement details, stepper 4; skipped by the
// applications without task information.
class SCR_ReportTaskInformationPresenter_C : public SCR_ReportSequencePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ReportTaskInformationPresenter_C(int page = 82);
};

// Page 83: the extra weights and the date and time of a result, the last step.
class SCR_ReportResultInformationPresenter_C : public SCR_ReportSequencePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ReportResultInformationPresenter_C(int page = 83);
};

}  // namespace HMI
