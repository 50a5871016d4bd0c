#pragma once
// Pages 359 (entered from a work screen) and 360 (from elsewhere), the weighing value
// status details: one row per status icon the work screen shows, or only the first
// zero or tare range row when there is one, which opens the message explaining the
// range. Close and OK leave the page; Home is ignored.
// GUI thread; made by the page factory and owned by the screen manager.

#include <QList>
#include <QString>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_StatusNotificationsDetailsPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_StatusNotificationsDetailsPresenter_C(int page) : SCR_RegularBasePresenter_C(page) {}

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

  const QList<int>& iconList() const { return m_iconList; }
  static QML_ControlState_E getItemStates(int type);

 private:
  void createOneListItem(QObject* container, int type);
  static QString getItemLabel(int type);
  static QString getItemValue(int type);
  static const char* getItemIcon(int type);
  static const char* getItemRightIcon(int type);

  QList<int> m_iconList;
  QList<int> m_rows;  // the types of the rows created
  int m_transferPage{1};
};

}  // namespace HMI
