#pragma once
// The six history lists (pages 394 to 399): the records of one history that the filter
// lets through, fifty to a page, one row each, read in place from the data handler's
// list; navigation rows turn the page, a row opens its details, the filter key the
// filter pages and the printer key the publishing page. One presenter design, the
// members differing only by their row of the member table.
// GUI thread; owned by the screen manager. Indexes into the records are checked
// against the list: a restored history is outside input.

#include <QPointer>
#include <cstdint>
#include <optional>

#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryPresenterBase.h"

namespace HMI {

struct SCR_HistoryListMember_ST {
  enum class FilterPage { ChoiceWithUsers, Choice, Date };
  BalanceBusiness::CFG_HistoryAndLogType_E kind;
  int detailsPage;
  const char* titleIcon;
  const char* title;      // context "HMI::SCR_HistoryListPresenter_C"
  const char* nameLabel;  // of the user filter's subline
  FilterPage filter;
  bool publish;
  // The activity log offers its printer by the test and adjustment result switch.
  bool publishByResultSwitch;
  const char* invalidText;
  void (SCR_HistoryDataHandler_C::*setIndex)(int);
};

class SCR_HistoryListPresenter_C : public SCR_HistoryPresenterBase_C {
  Q_OBJECT

 public:
  enum Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };
  static constexpr uint16_t kRowsPerPage = 50;

  SCR_HistoryListPresenter_C(int page, const SCR_HistoryListMember_ST& member);

  void initializeData() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int item) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void ConfirmButtonHandler() override;
  // The position the page was built with, else the tab's stored one.
  void setScrollBar() override;
  void updateCurrentPageContent(QObject* container, Page_Action_E action);

  uint16_t recordCount() const { return m_count; }
  uint16_t pageCount() const { return m_pageCount; }
  uint16_t currentPage() const { return m_currentPage; }
  const SCR_HistoryListMember_ST& member() const { return m_member; }

 private:
  bool publishOffered() const;
  bool printerEnabled() const;
  // The row of record index at item n.
  void addRow(QObject* container, int n, const BalanceBusiness::CFG_HistoryUnions_U& record);
  void openRecord(int record);

  const SCR_HistoryListMember_ST& m_member;
  uint16_t m_count{0};
  uint16_t m_pageCount{0};
  uint16_t m_currentPage{0};
  uint16_t m_returnRecord{0};
  uint16_t m_lastOpenedRecord{0};
  double m_savedScrollSize{0.0};
  std::optional<double> m_builtPosition;
  QPointer<QObject> m_container;
};

// The members: their row of the member table, and a meta-object of their own name.
class SCR_AdjustmentsHistoryListPresenter_C : public SCR_HistoryListPresenter_C {
  Q_OBJECT

 public:
  static const SCR_HistoryListMember_ST kMember;
  explicit SCR_AdjustmentsHistoryListPresenter_C(int page = 394) : SCR_HistoryListPresenter_C(page, kMember) {}
};

class SCR_TestsHistoryListPresenter_C : public SCR_HistoryListPresenter_C {
  Q_OBJECT

 public:
  static const SCR_HistoryListMember_ST kMember;
  explicit SCR_TestsHistoryListPresenter_C(int page = 395) : SCR_HistoryListPresenter_C(page, kMember) {}
};

class SCR_ServicesHistoryListPresenter_C : public SCR_HistoryListPresenter_C {
  Q_OBJECT

 public:
  static const SCR_HistoryListMember_ST kMember;
  explicit SCR_ServicesHistoryListPresenter_C(int page = 396) : SCR_HistoryListPresenter_C(page, kMember) {}
};

class SCR_ActivityLogListPresenter_C : public SCR_HistoryListPresenter_C {
  Q_OBJECT

 public:
  static const SCR_HistoryListMember_ST kMember;
  explicit SCR_ActivityLogListPresenter_C(int page = 397) : SCR_HistoryListPresenter_C(page, kMember) {}
};

class SCR_SoftwareUpdateHistoryListPresenter_C : public SCR_HistoryListPresenter_C {
  Q_OBJECT

 public:
  static const SCR_HistoryListMember_ST kMember;
  explicit SCR_SoftwareUpdateHistoryListPresenter_C(int page = 398) : SCR_HistoryListPresenter_C(page, kMember) {}
};

class SCR_ErrorLogsHistoryListPresenter_C : public SCR_HistoryListPresenter_C {
  Q_OBJECT

 public:
  static const SCR_HistoryListMember_ST kMember;
  explicit SCR_ErrorLogsHistoryListPresenter_C(int page = 399) : SCR_HistoryListPresenter_C(page, kMember) {}
};

}  // namespace HMI
