#pragma once
// The export file settings: the export file page (260, snapshot level 2) with its
// switch, and its storage, file type and CSV field delimiter choices (261 to 263, level
// 3). Only the publishing top level writes the records. GUI thread only.

#include <QString>

#include "balance/publish/PUB_PublishSettingsRecords.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_ExportFilePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_ExportFilePresenter_C(int page);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

 private:
  QString storageText() const;
  void showOnOffState();

  QObject* m_container{nullptr};
  bool m_hasDelimiterRow{false};
  bool m_built{false};
};

// The three choice pages share their shape: radio rows whose item index is the value.
class SCR_ExportChoiceBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  SCR_ExportChoiceBase_C(int page, int held);

  void contentItemClicked(int tab, int item) override;
  void setTitleBar() override;
  int held() const { return m_held; }

 protected:
  virtual void heldChanged() {}
  int m_held;
};

class SCR_ExportToPresenter_C : public SCR_ExportChoiceBase_C {
  Q_OBJECT

 public:
  explicit SCR_ExportToPresenter_C(int page);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

 protected:
  void heldChanged() override;

 private:
  QObject* m_container{nullptr};
};

class SCR_FileTypePresenter_C : public SCR_ExportChoiceBase_C {
  Q_OBJECT

 public:
  explicit SCR_FileTypePresenter_C(int page);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

class SCR_CSVFieldPresenter_C : public SCR_ExportChoiceBase_C {
  Q_OBJECT

 public:
  explicit SCR_CSVFieldPresenter_C(int page);

  void initializeData() override;
  void setContentTitle() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
};

}  // namespace HMI
