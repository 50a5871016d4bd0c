#pragma once
// The levelling-aid overlay. Stands in until the work screens are built: it chooses no
// QML file yet (the overlay's loader stays empty), and opening it, its keys and the
// levelling process state are recorded. GUI thread; never destroyed.

#include <QObject>
#include <QString>

namespace HMI {

class SCR_LevelingAidPresenter_C : public QObject {
  Q_OBJECT

 public:
  static SCR_LevelingAidPresenter_C* Instance();

  // The overlay's QML file that fits the balance.
  QString getSpecificLevelingAidScreen();
  void showScreen();
  void levelingAidKeyEvent(int key);
  void updateProcessingState(bool processing);

 private:
  SCR_LevelingAidPresenter_C() = default;
};

}  // namespace HMI
