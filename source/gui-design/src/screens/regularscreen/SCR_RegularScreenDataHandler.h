#pragma once
// The data object of the list and panel screens ("RegularScreenData"). Until those
// screens are built it holds only what the QML root and the screen manager use: the
// blank bar's height, the levelling-aid source, the tab index and the current page.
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

 public:
  static SCR_RegularScreenDataHandler_C* Instance();

  int getBlankBarHeight() const { return 45; }
  QString getLevelingAdiQmlFile() const { return m_levelingAdiQmlFile; }
  // Accessor setters signal on every write, changed or not.
  void setLevelingAdiQmlFile(const QString& file);
  int getTabIndex() const { return m_tabIndex; }
  void setTabIndex(int index);
  int currentScreenID() const { return m_currentScreenID; }

 public slots:
  void set_currentScreenID(int page);

 signals:
  void levelingAdiQmlFileChanged();
  void tabIndexChanged(int index);
  void currentScreenIDChanged();

 private:
  SCR_RegularScreenDataHandler_C() = default;

  QString m_levelingAdiQmlFile;
  int m_tabIndex{QML_KeyEvent_E_Regular_Tab1};
  int m_currentScreenID{0};
};

}  // namespace HMI
