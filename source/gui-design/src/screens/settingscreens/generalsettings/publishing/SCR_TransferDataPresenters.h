#pragma once
// The data transfer settings: the transfer page (264, snapshot level 2) with its switch,
// the service and its drop-to-cursor or KVEL rows, and the eight choice pages (265 to
// 272, level 3). A choice page whose channel is no longer configured returns to the
// publishing top level, dropping the unconfirmed levels. GUI thread only.

#include <QString>
#include <utility>
#include <vector>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_PublishingSettingSnapshot_C;

class SCR_TransferDataPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_TransferDataPresenter_C(int page);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool on) override;
  void createGenericContentItems(QObject* container) override;

  void updateTransferToItem();

 private:
  QString serviceText() const;
  void flip(SCR_PublishingSettingSnapshot_C& snapshot, int item);

  QObject* m_container{nullptr};
  int m_service{0};
};

// One choice page: radio rows (item index, text, value), the held value read and written
// through the snapshot, and the channel whose loss on event 69 returns to page 254.
class SCR_TransferChoiceBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  struct Choice {
    int item;
    QString text;
    int value;
  };
  SCR_TransferChoiceBase_C(int page, int held, int channel);

  void initializeData() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void contentItemClicked(int tab, int item) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;
  int held() const { return m_held; }

 protected:
  virtual QString title() const = 0;
  virtual std::vector<Choice> choices() const = 0;
  // The value of a clicked item; nothing for an item that does nothing.
  virtual std::pair<bool, int> valueOf(int item) const;
  virtual int read(const SCR_PublishingSettingSnapshot_C& snapshot) const = 0;
  virtual void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const = 0;

  QObject* m_container{nullptr};
  int m_held;
  int m_channel;  // 0: none
};

class SCR_TransferServiceTypePresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_TransferServiceTypePresenter_C(int page);
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void createGenericContentItems(QObject* container) override;

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_DropToCursorSignPresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_DropToCursorSignPresenter_C(int page);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  std::pair<bool, int> valueOf(int item) const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_DropToCursorDecimalPresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_DropToCursorDecimalPresenter_C(int page);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_DropToCursorFieldPresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_DropToCursorFieldPresenter_C(int page);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_DropToCursorEndPresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_DropToCursorEndPresenter_C(int page);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_TransferOutputModePresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_TransferOutputModePresenter_C(int page);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  std::pair<bool, int> valueOf(int item) const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_TransferUpdateSecPresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_TransferUpdateSecPresenter_C(int page);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

class SCR_TransferOutputFormatPresenter_C : public SCR_TransferChoiceBase_C {
  Q_OBJECT
 public:
  explicit SCR_TransferOutputFormatPresenter_C(int page);

 protected:
  QString title() const override;
  std::vector<Choice> choices() const override;
  int read(const SCR_PublishingSettingSnapshot_C& snapshot) const override;
  void write(SCR_PublishingSettingSnapshot_C& snapshot, int value) const override;
};

}  // namespace HMI
