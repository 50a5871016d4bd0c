#pragma once
// The data object of the list and panel screens ("RegularScreenData"). Until those
// screens are built it holds only what the QML root, the screen manager and the
// presenter root use: the blank bar's height, the levelling-aid source, the tab index,
// the current page, whether the fly-in handle and the sleep screen show, and the
// publish status.
// GUI thread; a process-wide singleton, never destroyed.

#include <QString>

#include "common/GUI_QMLDefinitions.h"

namespace HMI {

class SCR_RegularScreenDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT
  Q_PROPERTY(int blankBarHeight READ getBlankBarHeight CONSTANT)
  Q_PROPERTY(QString levelingAdiQmlFile READ getLevelingAdiQmlFile WRITE setLevelingAdiQmlFile NOTIFY
                 levelingAdiQmlFileChanged)
  Q_PROPERTY(int tabIndex READ getTabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
  Q_PROPERTY(int currentScreenID READ currentScreenID WRITE set_currentScreenID NOTIFY currentScreenIDChanged)
  Q_PROPERTY(bool IsShowFlyin READ IsShowFlyin WRITE set_IsShowFlyin NOTIFY IsShowFlyinChanged)
  Q_PROPERTY(bool sleepModeActive READ sleepModeActive WRITE set_sleepModeActive NOTIFY sleepModeActiveChanged)

 public:
  static SCR_RegularScreenDataHandler_C* Instance();

  int getBlankBarHeight() const { return 45; }
  QString getLevelingAdiQmlFile() const { return m_levelingAdiQmlFile; }
  // Accessor setters signal on every write, changed or not.
  void setLevelingAdiQmlFile(const QString& file);
  int getTabIndex() const { return m_tabIndex; }
  void setTabIndex(int index);
  int currentScreenID() const { return m_currentScreenID; }
  bool IsShowFlyin() const { return m_isShowFlyin; }
  bool sleepModeActive() const { return m_sleepModeActive; }
  // A publishing started (true) or ended; signals on every call.
  void setPublishStatus(bool started);
  bool isPublishStatusStarted() const { return m_publishStatus; }
  // Creates the items of a tab in a list screen's container (recorded until the list
  // screens are built).
  void createContentItems(QObject* container, int tab);

 public slots:
  void set_currentScreenID(int page);
  void set_IsShowFlyin(bool shown);
  void set_sleepModeActive(bool active);

 signals:
  void levelingAdiQmlFileChanged();
  void tabIndexChanged(int index);
  void currentScreenIDChanged();
  void IsShowFlyinChanged();
  void sleepModeActiveChanged();
  void publishStatusChanged(bool publishStarted);

 private:
  SCR_RegularScreenDataHandler_C() = default;

  QString m_levelingAdiQmlFile;
  int m_tabIndex{QML_KeyEvent_E_Regular_Tab1};
  int m_currentScreenID{0};
  bool m_isShowFlyin{false};
  bool m_sleepModeActive{false};
  bool m_publishStatus{false};
};

}  // namespace HMI
