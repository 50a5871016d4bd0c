#pragma once
// The presenter of the message screens. Stands in until the message screens are
// built: it tells whether the system-error message shows; showing the software-version
// warning is recorded. GUI thread; never destroyed.

#include <QObject>

namespace HMI {

class SCR_MessagePresenter_C : public QObject {
  Q_OBJECT

 public:
  static SCR_MessagePresenter_C* Instance();

  bool isSystemErrorVisible() const { return m_systemErrorVisible; }
  // What showing and closing the system-error message will set.
  void setSystemErrorVisible(bool visible) { m_systemErrorVisible = visible; }
  void showSoftwareVersionWarningdScreen();
  void actionBarKeyEvent(int key);

 private:
  SCR_MessagePresenter_C() = default;

  bool m_systemErrorVisible{false};
};

}  // namespace HMI
