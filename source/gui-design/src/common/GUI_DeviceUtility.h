#pragma once
// The buzzer for QML ("DeviceUtility") and the application object: each slot forwards
// to the peripheral manager, which sounds only what the settings enable (the test
// sound always). GUI thread; a process-wide singleton that is never destroyed.

#include <QObject>

namespace HMI {

class GUI_DeviceUtility_C : public QObject {
  Q_OBJECT

 public:
  static GUI_DeviceUtility_C* Instance();

 public slots:
  bool beepOnKey();
  bool beepOnStability();
  bool beepOnFeedback();
  bool beepOnTest();

 private:
  GUI_DeviceUtility_C() = default;
};

}  // namespace HMI
