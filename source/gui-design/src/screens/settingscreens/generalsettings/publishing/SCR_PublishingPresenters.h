#pragma once
// The publishing settings: the top level (page 254, snapshot level 1), which shows the
// three outputs and the result options and applies both records on Confirm, the
// printout page (255), the single-results note (256) and the result options (257 to
// 259), each one level down. The top level's commit asks for the general-settings right
// once more. GUI thread only.

#include <QString>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_PublishingPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_PublishingPresenter_C(int page);

  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void ConfirmButtonHandler() override;

  void updatePrinterItem();
  void updateExportItem();
  void updateTransferItem();

 private:
  QString printoutText() const;
  QString exportText() const;
  QString transferText() const;

  QObject* m_container{nullptr};
};

class SCR_PrintoutPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_PrintoutPresenter_C(int page);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  // The configured printer's kind, from the business layer's device list.
  static QString printerTypeName();

 private:
  void showOnOffState();
  QObject* m_container{nullptr};
};

class SCR_SingleResultsPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SingleResultsPresenter_C(int page);

  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setTitleBar() override;
};

class SCR_WorkflowAdjTesPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_WorkflowAdjTesPresenter_C(int page);

  void initializeData() override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

 private:
  bool m_automatic{true};
  bool m_valid{false};
};

}  // namespace HMI
