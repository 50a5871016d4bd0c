#pragma once
// The levelling-aid overlay over any screen: while shown it reads the level sensor every
// 200 ms and publishes the bubble and the verdict (levelled, sufficiently levelled, out
// of level) to RegularScreenData; closed with Back or Confirm after the balance had been
// out of level and is level again, it tells the business layer that levelling is done.
// A process-wide singleton of the GUI thread, never destroyed while the program runs.
// The access interfaces are looked up at each call; a missing one is logged and the
// operation does nothing.

#include <QString>

#include "common/GUI_QMLDefinitions.h"

class QTimer;

namespace HMI {

class SCR_LevelingAidPresenter_C : public GUI_QMLDefinitions_C {
  Q_OBJECT

 public:
  struct ELevelingData_ST {
    int position{QML_ELeveling_Position_E_Unknown};
    double x{0};
    double y{0};
    double radius{0};
  };

  static SCR_LevelingAidPresenter_C* Instance();

  // Stores the board angle and returns the overlay's QML file for the balance's variant.
  QString getSpecificLevelingAidScreen();
  void showScreen();
  void hideScreen();
  bool getLevelingScreenIsVisible() const { return m_visible; }
  // Whether the operator is in the middle of levelling, as the QML screen reports it.
  void updateProcessingState(bool processing) { m_processing = processing; }
  // A QML_LevelingAidKey_E; other values are ignored.
  void levelingAidKeyEvent(int key);
  void handleHomeKey();

 private slots:
  void updateLevelingData();
  void initialLevelingData();
  void triggerInternalAdjustment();

 private:
  SCR_LevelingAidPresenter_C();
  ~SCR_LevelingAidPresenter_C() override;

  // False when the tilt record cannot be read; data and m_levelingState keep their values.
  bool getELevelingData(ELevelingData_ST& data);

  QTimer* m_timer{nullptr};
  ELevelingData_ST m_data;
  int m_levelingState{QML_LevelingState_E_Leveled};
  bool m_wasOutOfLevel{false};
  bool m_visible{false};
  short m_boardAngle{0};
  bool m_processing{false};
};

}  // namespace HMI
