// belsora-page-viewer <page> <file.png> [--stub]: starts the QML root through the
// screen manager (which shows the start-up page), then shows the page with the
// presenter the page table makes for it, or with a bare stand-in presenter (--stub),
// and writes the window's picture. Offscreen unless QT_QPA_PLATFORM says otherwise.
// Nothing of the business layer is started; the system bus and the device paths point
// nowhere unless the caller sets DBUS_SYSTEM_BUS_ADDRESS and BELSORA_ROOT.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/GUI_StubPresenter.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "system/SYS_Locale.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: belsora-page-viewer <page> <file.png> [--stub]\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3 || argc > 4) return Usage();
  const bool stub = argc == 4 && std::strcmp(argv[3], "--stub") == 0;
  if (argc == 4 && !stub) return Usage();
  char* end = nullptr;
  const long page = std::strtol(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0' || page < 0 || page > 100000) return Usage();

  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The splash quit and other system calls must not reach this machine's services.
  if (std::getenv("DBUS_SYSTEM_BUS_ADDRESS") == nullptr)
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/belsora-page-viewer");
  QTemporaryDir root;
  if (std::getenv("BELSORA_ROOT") == nullptr) qputenv("BELSORA_ROOT", root.path().toLocal8Bit());

  QGuiApplication application(argc, argv);
  Utilities::SYS_FixNumericLocale();
  QGuiApplication::setFont(
      QFont(QStringLiteral("Noto Sans, Noto Sans Display, Noto Sans SC, Noto Sans JP, Noto Sans KR")));
  HMI::GUI_RegisterTypes();
  QQmlApplicationEngine engine;
  HMI::GUI_PrepareEngine(engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  auto* manager = HMI::GUI_ScreenManager_C::Instance();
  manager->Initialize(&engine);
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) {
    std::fprintf(stderr, "belsora-page-viewer: the QML root did not load\n");
    return 1;
  }
  // The keyboard pages are preloaded before any page is shown, as in the program.
  manager->wait();
  QCoreApplication::processEvents();

  if (stub) {
    auto* presenter = new HMI::SCR_StubPresenter_C(static_cast<int>(page));
    manager->setCurrentScreen(static_cast<int>(page), presenter);
    manager->showScreenByPointer(static_cast<int>(page), presenter);
  } else if (page != manager->getCurrentScreenID()) {
    manager->showScreen(static_cast<int>(page), true);
  }
  if (manager->getCurrentScreenID() != page) {
    std::fprintf(stderr, "belsora-page-viewer: page %ld cannot be shown\n", page);
    return 1;
  }

  int result = 1;
  // A few frames for the page to load and draw.
  QTimer::singleShot(500, &application, [&] {
    const QImage image = window->grabWindow();
    result = image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "belsora-page-viewer: could not write %s\n", argv[2]);
    QGuiApplication::quit();
  });
  QGuiApplication::exec();
  return result;
}
