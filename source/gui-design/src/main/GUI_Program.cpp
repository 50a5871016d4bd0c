#include "main/GUI_Program.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <cstdlib>
#include <memory>
#include <string>

#include "balance/system/core/SYS_System.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_MaintenanceUpdateSom.h"
#include "common/GUI_QtApplication.h"
#include "common/GUI_SandboxReader.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Locale.h"
#include "system/SYS_Path.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/main.cpp";
constexpr const char* kCostFormat = ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>%s cost time: %0.3fs";

bool InSandbox() {
  const char* root = std::getenv("BELSORA_ROOT");
  return root != nullptr && *root != '\0' && std::string(root) != "/";
}

// Without a display the window is drawn offscreen; in a sandbox root the machine's
// own system bus is never used unless a bus is named.
void PrepareEnvironment() {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("QT_QPA_PLATFORM") == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (InSandbox() && std::getenv("DBUS_SYSTEM_BUS_ADDRESS") == nullptr) {
    const std::string bus = "unix:path=" + std::string(std::getenv("BELSORA_ROOT")) + "/run/dbus/no-bus";
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.c_str(), 1);
  }
}

}  // namespace

int GUI_RunProgram(int& argc, char** argv, const GUI_ProgramOptions& options) {
  using namespace Utilities;
  g_ulAppStartTime = GUI_SteadyNow();
  const bool frameless = GUI_HasFramelessArgument(argc, argv);
  PrepareEnvironment();

  GUI_QtApplication_C application(argc, argv);
  SYS_FixNumericLocale();
  SYS_DEBUG_Init();
  qInstallMessageHandler(qDebugMessageOutput);
  qputenv("QML_DISK_CACHE_PATH", QByteArray::fromStdString(SYS_Qml_Cache_Init()));
  (void)SYS_Certificate_Init();  // failures are logged where they happen; start-up goes on
  (void)SYS_CoreDump_Init();
  QGuiApplication::setFont(
      QFont(QStringLiteral("Noto Sans, Noto Sans Display, Noto Sans SC, Noto Sans JP, Noto Sans KR")));
  GUI_RegisterTypes();

  auto* engine = new QQmlApplicationEngine;
  GUI_PrepareEngine(
      *engine,
      [&] {
        if (frameless) GUI_ConnectFramelessHandler(*engine);
      },
      QUrl(QStringLiteral("qrc:resource/definitions/globalDefinition.qml")));

  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    "================================== app start up, build date: %s, time: %s.\nshow startup screen "
                    "before business layer initial",
                    __DATE__, __TIME__);
  GUI_ModelManager_C::Instance()->Initialize();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat, "HMI::GUI_ModelManager_C::Instance()->Initialize()",
                    GUI_SecondsSince(g_ulAppStartTime));
  GUI_ScreenManager_C::Instance()->Initialize(engine);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat, "HMI::GUI_ScreenManager_C::Instance()->Initialize",
                    GUI_SecondsSince(g_ulAppStartTime));
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "start balance business before other ui initial");
  BalanceBusiness::SYS_System_C::Instance()->Initialize();
  // Restart, reset and restore act on the device only in the program; tests record them.
  if (options.deviceActions) {
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(
        BalanceInterface::IMP_BalanceAccess_C::DeviceActions());
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat,
                    "BalanceBusiness::SYS_System_C::Instance()->Initialize()", GUI_SecondsSince(g_ulAppStartTime));
  // Below a sandbox root a barcode reader played to it types through the program's window.
  std::unique_ptr<GUI_SandboxReader_C> reader = GUI_SandboxReader_C::Start();
  SCR_QuickSettingsDataHandler_C::Instance()->refreshGeneralCommunication();
  g_ulAppStartTime = GUI_SteadyNow();
  GUI_GuiManager_C::Instance()->Initialize(application, engine);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat, "HMI::GUI_GuiManager_C::Instance()->Initialize",
                    GUI_SecondsSince(g_ulAppStartTime));
  g_ulAppStartTime = GUI_SteadyNow();
  GUI_LoadTestProbe(*engine);
  if (options.started) options.started(*engine);

  const int code = QGuiApplication::exec();
  // The software update's worker reads and writes the stores that end below.
  BalanceInterface::IMP_MaintenanceUpdateSom_C::Instance()->Release();
  reader.reset();  // before the USB monitor it listens to goes
  // The platform's threads may still be handling the module's packets; they end here,
  // not while the statics they use are being destroyed.
  BalanceBusiness::SYS_System_C::Instance()->Uninitialize();
  // 1: balance restart, 2: power-save restart; 0 ends without reboot. Only the program
  // on the device reboots; an in-process run (tests, tools) syncs and returns.
  if (options.deviceActions) {
    GUI_FinishRun(code);
  } else {
    GUI_FinishRun(code, {Utilities::sync, [] {}});
  }
  delete engine;
  return code;
}

QQuickWindow* GUI_ProgramWindow(QQmlApplicationEngine& engine) {
  for (QObject* object : engine.rootObjects()) {
    if (auto* window = qobject_cast<QQuickWindow*>(object)) return window;
  }
  return nullptr;
}

int GUI_CurrentPage() {
  const SCR_BasePresenter_C* presenter = GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter();
  return presenter != nullptr ? presenter->getScreenId() : -1;
}

bool GUI_WriteWindowPng(QQuickWindow& window, const QString& path) {
  const QImage image = window.grabWindow();
  return !image.isNull() && image.save(path, "PNG");
}

namespace {

bool Shows(const GUI_LiveShot_ST& shot) {
  if (GUI_CurrentPage() != shot.page) return false;
  if (shot.property.isEmpty()) return true;
  const QVariant value = SCR_WorkScreenDataHandler_C::Instance()->property(shot.property.toUtf8().constData());
  return value.isValid() && value.toString().trimmed() == shot.text;
}

}  // namespace

void GUI_StartLiveShot(QQmlApplicationEngine& engine, const GUI_LiveShot_ST& shot,
                       const std::function<void(bool, const QString&)>& done) {
  // A development aid: a look every 100 ms is plenty, and the deadline is one timer.
  auto* poll = new QTimer(&engine);
  auto* deadline = new QTimer(&engine);
  auto finish = std::make_shared<std::function<void(bool, const QString&)>>(
      [poll, deadline, done, finished = false](bool ok, const QString& reason) mutable {
        if (finished) return;
        finished = true;
        poll->stop();
        deadline->stop();
        poll->deleteLater();
        deadline->deleteLater();
        done(ok, reason);
      });
  QObject::connect(poll, &QTimer::timeout, &engine, [&engine, shot, poll, finish] {
    if (!Shows(shot)) return;
    poll->stop();
    // One more frame, so the bindings of the last change are drawn.
    QTimer::singleShot(200, &engine, [&engine, shot, finish] {
      QQuickWindow* window = GUI_ProgramWindow(engine);
      if (window == nullptr) {
        (*finish)(false, QStringLiteral("the window is not there"));
      } else if (!GUI_WriteWindowPng(*window, shot.path)) {
        (*finish)(false, QStringLiteral("could not write ") + shot.path);
      } else {
        (*finish)(true, QString());
      }
    });
  });
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, &engine, [shot, finish] {
    (*finish)(false, QStringLiteral("page %1 did not show %2 = \"%3\" in time; current page %4")
                         .arg(shot.page)
                         .arg(shot.property.isEmpty() ? QStringLiteral("itself") : shot.property, shot.text)
                         .arg(GUI_CurrentPage()));
  });
  poll->start(100);
  deadline->start(shot.timeoutMs);
}

}  // namespace HMI
