#pragma once
// The data of the activity selection area ("ActivityAreaData"). Stands in until the
// work screens are built: Initialize, UpdateAllApps and tabItemClicked are recorded, and the flag that
// tells whether the area is open is kept. GUI thread; never destroyed.

#include <QObject>

namespace HMI {

class SCR_ActivityAreaDataHandler_C : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool showAppSelectionScreen READ showAppSelectionScreen WRITE set_showAppSelectionScreen NOTIFY
                 showAppSelectionScreenChanged)
  Q_PROPERTY(int currentApplicationId READ currentApplicationId WRITE set_currentApplicationId NOTIFY
                 currentApplicationIdChanged)

 public:
  static SCR_ActivityAreaDataHandler_C* Instance();

  void Initialize();
  void UpdateAllApps();
  // Opens the tab of the key (21 applications, 22 adjustments, 23 tests); recorded.
  void tabItemClicked(int key);
  bool showAppSelectionScreen() const { return m_showAppSelectionScreen; }
  int currentApplicationId() const { return m_currentApplicationId; }

 public slots:
  void set_showAppSelectionScreen(bool shown);
  void set_currentApplicationId(int id);

 signals:
  void showAppSelectionScreenChanged();
  void currentApplicationIdChanged();

 private:
  SCR_ActivityAreaDataHandler_C() = default;

  bool m_showAppSelectionScreen{false};
  int m_currentApplicationId{55};
};

}  // namespace HMI
