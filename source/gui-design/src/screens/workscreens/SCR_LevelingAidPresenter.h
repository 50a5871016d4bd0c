#pragma once
// The levelling-aid overlay. Stands in until the work screens are built: it chooses no
// QML file yet (the overlay's loader stays empty), and opening and closing it, its keys
// (the Home key too) and the levelling process state are recorded. It counts as
// visible from showScreen to hideScreen. GUI thread; never destroyed.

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
  void hideScreen();
  bool getLevelingScreenIsVisible() const { return m_visible; }
  void levelingAidKeyEvent(int key);
  void updateProcessingState(bool processing);
  void handleHomeKey();

 private:
  SCR_LevelingAidPresenter_C() = default;

  bool m_visible{false};
};

}  // namespace HMI
