#pragma once
// The base of every list and panel screen ("regular screen"): up to four tabs, each with
// the list container its QML page handed over and the scroll position saved before the
// user left the list; the default handlers of the list events, which RegularScreenData
// passes on from QML, and of the action-bar keys; and the list-item factory through
// which presenters create and change the rows of a container.
// GUI thread; owned by the screen manager. The containers belong to their QML page and
// are held as QPointers: once the page is gone, calls on them do nothing.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

#include "screens/basescreen/SCR_BasePresenter.h"

namespace HMI {

class SCR_RegularBasePresenter_C : public SCR_BasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RegularBasePresenter_C(int page);
  ~SCR_RegularBasePresenter_C() override;

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  virtual void createContentItems(QObject* container, QML_KeyEvent_E tab);
  virtual void contentItemClicked(int tab, int itemIndex);
  virtual void contentRadioClicked(int itemIndex);
  virtual void contentNestCheckBoxClicked(int itemIndex, bool checked);
  virtual void contentNestIconClicked(int itemIndex);
  virtual void handleSelectAllClicked(int index, QML_SelectAllState_E state);
  virtual void handleTabItemClick(QML_KeyEvent_E tab);
  virtual void handlePickerKeyClicked(QML_PickerIndex_E picker, QML_PickerKey_E key);
  virtual void setTabIndex();
  virtual void setContentTitle() {}
  virtual void setActionBar() {}
  virtual void setTitleBar() {}
  virtual void setScrollBar();
  virtual void contentTitleOnOffSwitch(bool isOn);
  // The keys of the on-screen keyboards (KeyBoardData).
  virtual void inputBarKeyHandle(int key);
  virtual void numberKeyHandle(QChar key);
  virtual void alphaKeyHandle(QChar key);
  virtual void selectionKeyHandle(QString text);
  virtual void CancelButtonHandler();
  virtual void BackButtonHandler();
  virtual void ConfirmButtonHandler();
  virtual void ForwardStepperClicked();
  virtual void BackwardStepperClicked();
  virtual void createGenericContentItems(QObject* container);

  void setCurrentTabIndex(QML_KeyEvent_E tab) { m_currentTabIndex = tab; }
  QML_KeyEvent_E getCurrentTabIndex() const { return m_currentTabIndex; }
  QML_ControlState_E getTabState(QML_KeyEvent_E tab) const;
  void saveScrollBar(QML_KeyEvent_E tab);
  bool isDestroying() const { return m_isDestroying; }
  // The container recorded for a tab; null for other tabs and once the page is gone.
  QObject* tabContainer(QML_KeyEvent_E tab) const;
  double savedScrollPosition(QML_KeyEvent_E tab) const;

  // The list-item factory: one operation per container function. Those with a
  // container as first argument do nothing for a null one; the others work on the
  // current tab's container and log when it has none.
#include "SCR_ListItemFactory.h"

  // One PanelItemCenter row per label, indexes from index on; a label without a value
  // gets the empty text.
  void createPanelItemCenterList(QObject* container, int index, const QStringList& labelTexts,
                                 const QStringList& valueTexts, bool valueTextColorIsRed, QML_ControlState_E state);

  void setScrollbarItemPosition(QObject* container, double position);
  void setScrollbarItemSize(QObject* container, double size);
  // 0.0 for a null container, off the GUI thread and when the container answers nothing.
  double getScrollbarItemPosition(QObject* container);
  double getScrollbarItemSize(QObject* container);

 private:
  static constexpr int kTabs = 4;
  // The slot of a tab 21 to 24; -1 for any other.
  static int tabSlot(QML_KeyEvent_E tab);
  // The current tab's container; null (and the text logged at FAIL when the tab has no
  // container) when there is none.
  QObject* currentTabContainer(const char* failText) const;
  // Saves the current screen's position; the stepper default.
  void stepperDefault(const char* text, const char* function);

  QML_KeyEvent_E m_currentTabIndex{QML_KeyEvent_E_Regular_Tab1};
  std::array<QPointer<QObject>, kTabs> m_tabContainers{};
  std::array<double, kTabs> m_tabScrollPositions{};
  bool m_isDestroying{false};
};

}  // namespace HMI
