#pragma once
// The detail pages of two history lists, both stepping through the list their list page
// loaded into the history data handler: page 402, one activity-log entry (opened at
// activityLogIndex), and page 400, one adjustment-history entry (at
// adjustmentHistoryIndex). Leaving writes the entry shown to historyDetailedIndex, so
// the list opens at it. An index outside the list is clamped to it; an empty list shows
// no rows and goes back. The rows come from the decoders of SCR_HistoryDetailRows.h.
// GUI thread; owned by the screen manager. Shown without being pushed.

#include <QPointer>
#include <memory>

#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDetailRows.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryPresenterBase.h"

namespace BalanceInterface {
class UI_BalanceAccess_I;
}

namespace HMI {

// The history pages' texts after the balance's settings and resolution.
class SCR_ScreenDetailTexts_C : public SCR_DetailTexts_I {
 public:
  explicit SCR_ScreenDetailTexts_C(BalanceInterface::UI_BalanceAccess_I* balance) : m_balance(balance) {}
  QString clock(const Utilities::SYS_Clock_ST& clock) override;
  QString date(const Utilities::SYS_Date_ST& date) override;
  QString time(const Utilities::SYS_Time_ST& time) override;
  QString dateFormat(int32_t format) override;
  QString timeFormat(int32_t format) override;
  QString language(int32_t language) override;
  QString unit(uint32_t unit) override;
  QString weightClass(int32_t weightClass) override;
  QString limit(uint32_t unit, const std::string& text) override;
  QString nominal(const std::string& text, uint32_t unit) override;
  QString leadTime(int hours) override;
  QString stability(int32_t status) override;
  QString resolution(uint16_t digits) override;
  QString weight(double value, uint32_t unit) override;

 private:
  BalanceInterface::UI_BalanceAccess_I* m_balance;  // not owned, may be null
};

// The part both pages share: the list, the index and stepping, leaving.
class SCR_HistoryDetailsPresenterBase_C : public SCR_HistoryPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_HistoryDetailsPresenterBase_C(int page) : SCR_HistoryPresenterBase_C(page) {}

  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void ForwardStepperClicked() override;
  void BackwardStepperClicked() override;

  int currentIndex() const { return m_index; }
  uint16_t entryCount() const { return m_count; }

 protected:
  // The list and count from the handler, the index clamped to the list.
  void takeList(int index);
  const BalanceBusiness::CFG_HistoryUnions_U* currentEntry() const;
  // Reads the current entry (title, icon); then its rows.
  virtual void readEntry() = 0;
  virtual SCR_DetailRows entryRows() = 0;
  void loadCurrent();
  void updateScreen();

  QString m_title;
  QString m_icon;
  SCR_ScreenDetailTexts_C m_texts{nullptr};

 private:
  void leave();

  const SCR_HistoryDataHandler_C::Records* m_list{nullptr};
  uint16_t m_count{0};
  int m_index{0};
  QPointer<QObject> m_container;
};

// Page 402.
class SCR_ActivityLogDetailsPresenter_C : public SCR_HistoryDetailsPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_ActivityLogDetailsPresenter_C(int page = 402) : SCR_HistoryDetailsPresenterBase_C(page) {}
  void initializeData() override;

 private:
  void readEntry() override;
  SCR_DetailRows entryRows() override;

  std::unique_ptr<BalanceBusiness::CFG_Activitylog_ST> m_entry{std::make_unique<BalanceBusiness::CFG_Activitylog_ST>()};
};

// Page 400.
class SCR_AdjustmentsHistoryDetailsPresenter_C : public SCR_HistoryDetailsPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_AdjustmentsHistoryDetailsPresenter_C(int page = 400) : SCR_HistoryDetailsPresenterBase_C(page) {}
  void initializeData() override;
  const SCR_AdjustmentDetailDecoder_C& decoder() const { return m_decoder; }

 private:
  void readEntry() override;
  SCR_DetailRows entryRows() override;

  SCR_AdjustmentDetailDecoder_C m_decoder;
};

// Page 401: one routine-test record (at testHistoryIndex), read in place.
class SCR_TestsHistoryDetailsPresenter_C : public SCR_HistoryDetailsPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_TestsHistoryDetailsPresenter_C(int page = 401) : SCR_HistoryDetailsPresenterBase_C(page) {}
  void initializeData() override;

 private:
  void readEntry() override;
  SCR_DetailRows entryRows() override;
};

// Page 405: one error-log entry (opened at errorLogHistoryIndex), read in place.
class SCR_ErrorLogsHistoryDetailsPresenter_C : public SCR_HistoryDetailsPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_ErrorLogsHistoryDetailsPresenter_C(int page = 405) : SCR_HistoryDetailsPresenterBase_C(page) {}
  void initializeData() override;

 private:
  void readEntry() override;
  SCR_DetailRows entryRows() override;
};

// Page 403: one service-history entry (at serviceHistoryIndex), read in place.
class SCR_ServicesHistoryDetailsPresenter_C : public SCR_HistoryDetailsPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_ServicesHistoryDetailsPresenter_C(int page = 403) : SCR_HistoryDetailsPresenterBase_C(page) {}
  void initializeData() override;

 private:
  void readEntry() override {}
  SCR_DetailRows entryRows() override;
};

// Page 404: one software-update entry (at softwareUpdateHistoryIndex), read in place.
class SCR_SoftwareUpdateHistoryDetailsPresenter_C : public SCR_HistoryDetailsPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_SoftwareUpdateHistoryDetailsPresenter_C(int page = 404) : SCR_HistoryDetailsPresenterBase_C(page) {}
  void initializeData() override;

 private:
  void readEntry() override {}
  SCR_DetailRows entryRows() override;

  bool m_fiveDigits{false};  // asked once per showing
};

}  // namespace HMI
