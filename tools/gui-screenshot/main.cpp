// belsora-screenshot <file.png> [page.qml]: draws the QML root of belsora offscreen,
// with the given page in its loader when one is named (no presenter: the page's
// context is null), and writes the window's picture. For reviewers: nothing of the
// business layer runs.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "system/SYS_Locale.h"

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: belsora-screenshot <file.png> [page.qml]\n");
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  Utilities::SYS_FixNumericLocale();
  QGuiApplication::setFont(
      QFont(QStringLiteral("Noto Sans, Noto Sans Display, Noto Sans SC, Noto Sans JP, Noto Sans KR")));
  HMI::GUI_RegisterTypes();
  QQmlApplicationEngine engine;
  HMI::GUI_PrepareEngine(engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) {
    std::fprintf(stderr, "belsora-screenshot: the QML root did not load\n");
    return 1;
  }
  if (argc == 3) {
    emit HMI::GUI_ScreenManager_C::Instance()->showCurrentPage(
        QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])).toString(), nullptr);
  }
  int result = 1;
  // A few frames for the page to load and draw.
  QTimer::singleShot(500, &application, [&] {
    const QImage image = window->grabWindow();
    result = image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "belsora-screenshot: could not write %s\n", argv[1]);
    QGuiApplication::quit();
  });
  QGuiApplication::exec();
  return result;
}
