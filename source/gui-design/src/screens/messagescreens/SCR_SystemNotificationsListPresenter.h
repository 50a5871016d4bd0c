#pragma once
// Page 361, the system notifications list: one row per pending notification of the
// status bar (icon, label, drill-down arrow) and the connection indicators; touching a
// row opens the message that explains it. Back and OK return to the work screen, or to
// the result page of the running activity when it stands in one.
// GUI thread; made by the page factory and owned by the screen manager.

#include <QList>
#include <QPointer>
#include <QString>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_SystemNotificationsListPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_SystemNotificationsListPresenter_C(int page) : SCR_RegularBasePresenter_C(page) {}

  void initializeData() override;
  void setupScreen() override;
  int updateSystemStateWhenVisible() override;
  void handleHomeKey() override {}
  void contentItemClicked(int tab, int itemIndex) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

  void updateIconList(QList<int>& icons);
  void updateSystemNotificationsList();
  const QList<int>& iconList() const { return m_iconList; }

  // The close key at the top, no centre keys, a green OK key at the bottom.
  static void SetCloseAndOkActionBar();
  // The result page the running activity stands in (1: its work screen); activities of
  // the table in any other state leave current as it is.
  static int TransferScreenFor(int current);
  // Back to the work screen or to the result page the running activity stands in;
  // transferPage keeps that page.
  static void LeaveToWorkScreen(int& transferPage);

 private:
  void createSystemNotificationsItems();
  void createIndicatorItem(int type);
  static QString getItemLable(int type);
  static const char* getItemLeftIcon(int type);
  static const char* getItemRightIcon(int type);

  QList<int> m_iconList;
  QPointer<QObject> m_container;
  int m_transferPage{1};
};

}  // namespace HMI
