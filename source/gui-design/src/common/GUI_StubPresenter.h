#pragma once
// What a presenter class of the page table is until its screen is built: it keeps its
// page and constructor arguments, and records the hooks the screen manager calls, so
// navigation runs through every page. Keys and numbered events are recorded and then
// get the presenter root's defaults, as a built screen that does not handle them; the
// keys of the on-screen keyboards are recorded. Almost every such class is a list or
// setting screen, so the stand-in is a list screen too. The generated classes of
// GUI_StubPresenters.h derive from it, one per class name. GUI thread; owned by the screen manager.

#include <initializer_list>
#include <vector>

#include "screens/regularscreen/SCR_RegularBasePresenter.h"

namespace HMI {

class SCR_StubPresenter_C : public SCR_RegularBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_StubPresenter_C(int page, std::initializer_list<int> arguments = {});
  ~SCR_StubPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void destoryContainerObject() override;
  void handleCustomEvent(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void alphaKeyHandle(QChar key) override;
  void selectionKeyHandle(QString text) override;

  // The constructor arguments after the page (snapshot level, settings type, flag, value).
  const std::vector<int>& arguments() const { return m_arguments; }

 protected:
  // The operations other screens call on a stand-in (GUI_StubCallbacks.txt): recorded as
  // "name page args".
  void recordCallback(const char* name, std::initializer_list<int> arguments);

 private:
  std::vector<int> m_arguments;
};

}  // namespace HMI
