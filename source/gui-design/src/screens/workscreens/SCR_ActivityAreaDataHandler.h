#pragma once
// The data of the activity selection area ("ActivityAreaData"). Stands in until the
// work screens are built: Initialize and UpdateAllApps are recorded, and the flag that
// tells whether the area is open is kept. GUI thread; never destroyed.

#include <QObject>

namespace HMI {

class SCR_ActivityAreaDataHandler_C : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool showAppSelectionScreen READ showAppSelectionScreen WRITE set_showAppSelectionScreen NOTIFY
                 showAppSelectionScreenChanged)

 public:
  static SCR_ActivityAreaDataHandler_C* Instance();

  void Initialize();
  void UpdateAllApps();
  bool showAppSelectionScreen() const { return m_showAppSelectionScreen; }

 public slots:
  void set_showAppSelectionScreen(bool shown);

 signals:
  void showAppSelectionScreenChanged();

 private:
  SCR_ActivityAreaDataHandler_C() = default;

  bool m_showAppSelectionScreen{false};
};

}  // namespace HMI
