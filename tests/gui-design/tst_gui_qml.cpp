// Qt Quick Test of the QML root: the program's types, layout singleton and context
// properties, the QML files at their resource paths.

#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>

#include "main/GUI_Startup.h"
#include "system/SYS_Locale.h"

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() {
    Utilities::SYS_FixNumericLocale();
    HMI::GUI_RegisterTypes();
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    HMI::GUI_PrepareEngine(*engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  }
};

QUICK_TEST_MAIN_WITH_SETUP(gui_qml, Setup)

#include "tst_gui_qml.moc"
