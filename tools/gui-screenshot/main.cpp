// belsora-screenshot <file.png> [page.qml]: draws the QML root of belsora offscreen,
// with the given page in its loader when one is named (no presenter: the page's
// context is null), and writes the window's picture. Nothing of the business layer
// runs.
//
// belsora-screenshot --live <page> <file.png> [--until <property>=<text>] [--timeout <s>]:
// runs the whole program, as belsora does, in the sandbox root named by BELSORA_ROOT
// against the weighing module (the simulator, with the private bus of the run
// command), waits until the page is current and WorkScreenData's property shows the
// text, and writes the window: the picture is what the program shows.

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "main/GUI_Program.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "system/SYS_Locale.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: belsora-screenshot <file.png> [page.qml]\n"
               "       belsora-screenshot --live <page> <file.png> [--until <property>=<text>] [--timeout <s>]\n");
  return 2;
}

int Live(int argc, char** argv) {
  HMI::GUI_LiveShot_ST shot;
  char* end = nullptr;
  shot.page = static_cast<int>(std::strtol(argv[2], &end, 10));
  if (end == nullptr || *end != '\0') return Usage();
  shot.path = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--until" && i + 1 < argc) {
      const QString condition = QString::fromLocal8Bit(argv[++i]);
      const auto at = condition.indexOf(QLatin1Char('='));
      if (at <= 0) return Usage();
      shot.property = condition.left(at);
      shot.text = condition.mid(at + 1).trimmed();
    } else if (option == "--timeout" && i + 1 < argc) {
      shot.timeoutMs = static_cast<int>(std::strtod(argv[++i], &end) * 1000);
      if (end == nullptr || *end != '\0' || shot.timeoutMs <= 0) return Usage();
    } else {
      return Usage();
    }
  }
  const char* root = std::getenv("BELSORA_ROOT");
  if (root == nullptr || *root == '\0' || std::string(root) == "/") {
    std::fprintf(stderr, "belsora-screenshot: --live runs only in a sandbox root (BELSORA_ROOT)\n");
    return 2;
  }
  int programArgc = 1;
  HMI::GUI_ProgramOptions options;
  int result = 1;
  options.started = [&](QQmlApplicationEngine& engine) {
    HMI::GUI_StartLiveShot(engine, shot, [&](bool ok, const QString& reason) {
      result = ok ? 0 : 1;
      if (ok) {
        std::printf("belsora-screenshot: wrote %s\n", qPrintable(shot.path));
      } else {
        std::fprintf(stderr, "belsora-screenshot: %s\n", qPrintable(reason));
      }
      QCoreApplication::exit(result);
    });
  };
  (void)HMI::GUI_RunProgram(programArgc, argv, options);
  return result;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc >= 4 && std::strcmp(argv[1], "--live") == 0) return Live(argc, argv);
  if (argc < 2 || argc > 3 || argv[1][0] == '-') return Usage();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  Utilities::SYS_FixNumericLocale();
  QGuiApplication::setFont(
      QFont(QStringLiteral("Noto Sans, Noto Sans Display, Noto Sans SC, Noto Sans JP, Noto Sans KR")));
  HMI::GUI_RegisterTypes();
  QQmlApplicationEngine engine;
  HMI::GUI_PrepareEngine(engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
  QQuickWindow* window = HMI::GUI_ProgramWindow(engine);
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
    result = HMI::GUI_WriteWindowPng(*window, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "belsora-screenshot: could not write %s\n", argv[1]);
    QGuiApplication::quit();
  });
  QGuiApplication::exec();
  return result;
}
