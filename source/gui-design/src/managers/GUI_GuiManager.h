#pragma once
// The GUI thread's receiver of what other threads want the screens to know. Models
// post numbered events (codes from 1000 up) to it; it hands each to the screen showing
// when the event is delivered, or drops it. It also takes the application object's two
// key signals and starts the user management, the activity area and the translator.
// GUI thread only (other threads only post to it); a singleton, never destroyed.

#include <QChar>
#include <QObject>

class QQmlApplicationEngine;

namespace HMI {

class GUI_QtApplication_C;

class GUI_GuiManager_C : public QObject {
  Q_OBJECT

 public:
  static GUI_GuiManager_C* Instance();

  void Initialize(GUI_QtApplication_C& application, QQmlApplicationEngine* engine);

  bool event(QEvent* event) override;

 public slots:
  void handleTerminalBarKeyPressed(int key);
  void handleQtApplicationKeyPressed();
  bool HandleExternalKeyboardEvent(QChar character);

 private:
  GUI_GuiManager_C() = default;
};

}  // namespace HMI
