// The entry of belsora: the application object, the QML engine with the process-wide
// data objects, the user-interface managers and the business layer in a fixed order
// with a timing line per step, then the event loop; exit codes 1 and 2 reboot.

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <cstdlib>
#include <string>

#include "balance/system/core/SYS_System.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "common/GUI_QtApplication.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"
#include "system/SYS_Locale.h"
#include "system/SYS_Path.h"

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

int main(int argc, char* argv[]) {
  using namespace Utilities;
  g_ulAppStartTime = HMI::GUI_SteadyNow();
  const bool frameless = HMI::GUI_HasFramelessArgument(argc, argv);
  PrepareEnvironment();

  HMI::GUI_QtApplication_C application(argc, argv);
  SYS_FixNumericLocale();
  SYS_DEBUG_Init();
  qInstallMessageHandler(qDebugMessageOutput);
  qputenv("QML_DISK_CACHE_PATH", QByteArray::fromStdString(SYS_Qml_Cache_Init()));
  (void)SYS_Certificate_Init();  // failures are logged where they happen; start-up goes on
  (void)SYS_CoreDump_Init();
  QGuiApplication::setFont(
      QFont(QStringLiteral("Noto Sans, Noto Sans Display, Noto Sans SC, Noto Sans JP, Noto Sans KR")));
  HMI::GUI_RegisterTypes();

  auto* engine = new QQmlApplicationEngine;
  HMI::GUI_PrepareEngine(
      *engine,
      [&] {
        if (frameless) HMI::GUI_ConnectFramelessHandler(*engine);
      },
      QUrl(QStringLiteral("qrc:resource/definitions/globalDefinition.qml")));

  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    "================================== app start up, build date: %s, time: %s.\nshow startup screen "
                    "before business layer initial",
                    __DATE__, __TIME__);
  HMI::GUI_ModelManager_C::Instance()->Initialize();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat, "HMI::GUI_ModelManager_C::Instance()->Initialize()",
                    HMI::GUI_SecondsSince(g_ulAppStartTime));
  HMI::GUI_ScreenManager_C::Instance()->Initialize(engine);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat, "HMI::GUI_ScreenManager_C::Instance()->Initialize",
                    HMI::GUI_SecondsSince(g_ulAppStartTime));
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "start balance business before other ui initial");
  BalanceBusiness::SYS_System_C::Instance()->Initialize();
  // Restart, reset and restore act on the device only in the program; tests record them.
  BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSystemActions(
      BalanceInterface::IMP_BalanceAccess_C::DeviceActions());
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat,
                    "BalanceBusiness::SYS_System_C::Instance()->Initialize()", HMI::GUI_SecondsSince(g_ulAppStartTime));
  g_ulAppStartTime = HMI::GUI_SteadyNow();
  HMI::GUI_GuiManager_C::Instance()->Initialize(application, engine);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kCostFormat, "HMI::GUI_GuiManager_C::Instance()->Initialize",
                    HMI::GUI_SecondsSince(g_ulAppStartTime));
  g_ulAppStartTime = HMI::GUI_SteadyNow();
  HMI::GUI_LoadTestProbe(*engine);

  const int code = QGuiApplication::exec();
  // The platform's threads may still be handling the module's packets; they end here,
  // not while the statics they use are being destroyed.
  BalanceBusiness::SYS_System_C::Instance()->Uninitialize();
  // 1: balance restart, 2: power-save restart; 0 ends without reboot.
  HMI::GUI_FinishRun(code);
  delete engine;
  return code;
}
