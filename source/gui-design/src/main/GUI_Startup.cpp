/*
 * Supports program start-up and shutdown: a message handler forwards Qt's output to the system
 * log, a steady clock measures elapsed time, and further helpers prepare the QML engine and end
 * the run. The message handler shares one mutex-guarded key between threads, so a repeat is
 * recognised even when another thread logged the first copy. Types and context properties have to
 * be in place before QML that uses them is loaded, and the frameless handler must be connected
 * before the load whose root it adjusts. After the event loop, the exit code decides whether a
 * reboot follows the file system flush.
 */
#include "main/GUI_Startup.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>
#include <QVariant>
#include <QWindow>
#include <QtQml>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>

#include "common/GUI_DeviceUtility.h"
#include "common/GUI_QMLDefinitions.h"
#include "managers/GUI_ScreenManager.h"
#include "managers/GUI_TranslatorManager.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_PreloadDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_AdjustmentTestSettingDataHandler.h"
#include "screens/settingscreens/SCR_QuickSettingsDataHandler.h"
#include "screens/settingscreens/SCR_TestSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingReportDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

// Zero until a start-up step stores a reading; a duration computed from zero would be the steady
// clock's whole value, not a start time.
int64_t g_ulAppStartTime = 0;

namespace {

constexpr const char* kMainSrc = "./source/gui-design/src/main.cpp";

// The key of the last accepted message. Never destroyed: a thread may still log while
// the process exits.
std::mutex& KeyMutex() {
  // Initialisation of a function-local static is thread-safe, so the first two threads to log
  // cannot create two mutexes.
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}
std::string& LastKey() {
  static std::string* key = new std::string;
  return *key;
}

// Cuts a path down to its last component so that log lines stay short and the file filters match:
// "a/b/main.qml" gives "main.qml". A backslash is looked for when the path has no slash, and a
// name without either is returned whole. Qt may pass a null file name, which gives an empty
// string.
std::string FileNameOf(const char* path) {
  if (path == nullptr) return {};
  const std::string text(path);
  size_t at = text.rfind('/');
  if (at == std::string::npos) at = text.rfind('\\');
  return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace

// Filters, then formats by severity. Debug, info and warning messages go out at the INFO level,
// critical, fatal and unknown types at FAIL. The duplicate test compares with the last accepted
// message only, so the sequence A, A, B, A is logged as A, B, A.
void qDebugMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  using namespace Utilities;
  const std::string file = FileNameOf(context.file);
  if (file.find("qquickitem.cpp") != std::string::npos) return;
  std::string function = context.function != nullptr ? context.function : "";
  const std::string text = message.toStdString();
  const bool costTime = text.find("cost_time") != std::string::npos;
  if (!costTime) {
    // The search resumes at the position just erased because the remaining text has moved down
    // into it. The count 7 is the length of "__cdecl" and must change with it.
    for (size_t at = function.find("__cdecl"); at != std::string::npos; at = function.find("__cdecl", at)) {
      function.erase(at, 7);
    }
  }
  // File and line belong to the key, so the same text from two places is logged twice; for example
  // "main.qml:12:ready" and "main.qml:30:ready" differ.
  const std::string key = file + ":" + std::to_string(context.line) + ":" + text;
  {
    // The lock covers only the comparison and the update. It is released before the system log is
    // called, so a slow log write does not hold up other threads at this mutex.
    std::lock_guard<std::mutex> lock(KeyMutex());
    if (key == LastKey()) return;
    LastKey() = key;
  }
  const unsigned line = static_cast<unsigned>(context.line);
  switch (type) {
    case QtDebugMsg:
      // Timing messages and messages from C++ sources are logged as bare text. Others, such as
      // those from a .qml file or without a file name, carry file, line and function.
      if (costTime || file.find(".cpp") != std::string::npos) {
        SYS_DEBUG_Message(kMainSrc, __LINE__, SYS_DEBUG_INFO, "Debug: %s", text);
      } else {
        SYS_DEBUG_Message(kMainSrc, __LINE__, SYS_DEBUG_INFO, "Debug: %s, File: %s, Line: %u, Func: %s", text, file,
                          line, function);
      }
      break;
    case QtInfoMsg:
      SYS_DEBUG_Message(kMainSrc, __LINE__, SYS_DEBUG_INFO, "Info: %s, File: %s, Line: %u, Func: %s", text, file, line,
                        function);
      break;
    case QtWarningMsg:
      SYS_DEBUG_Message(kMainSrc, __LINE__, SYS_DEBUG_INFO, "Warning: %s, File: %s, Line: %u, Func: %s", text, file,
                        line, function);
      break;
    case QtCriticalMsg:
      SYS_DEBUG_Message(kMainSrc, __LINE__, SYS_DEBUG_FAIL, "Critical: %s, File: %s, Line: %u, Func: %s", text, file,
                        line, function);
      break;
    case QtFatalMsg:
      SYS_DEBUG_Message(kMainSrc, __LINE__, SYS_DEBUG_FAIL, "Fatal: %s, File: %s, Line: %u, Func: %s)", text, file,
                        line, function);
      break;
    default:
      SYS_DEBUG_Message(kMainSrc, __LINE__, SYS_DEBUG_FAIL, "default: %s, File: %s, Line: %u, Func: %s)", text, file,
                        line, function);
      break;
  }
}

namespace HMI {

// The steady clock does not follow changes of the wall time, so differences stay valid when the
// date is set. A reading by itself is not a time of day.
int64_t GUI_SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Converts nanoseconds to seconds: a reading of 2,000,000,000 taken when the clock now shows
// 3,500,000,000 gives 1.5.
double GUI_SecondsSince(int64_t reading) { return static_cast<double>(GUI_SteadyNow() - reading) / 1e9; }

void GUI_RegisterTypes() {
  // Uncreatable means that QML can use the type's enums but cannot instantiate it; the text is the
  // error QML reports on an attempt.
  qmlRegisterUncreatableType<GUI_QMLDefinitions_C>("VukoGeneral", 1, 0, "QMLTypeDefinition",
                                                   QStringLiteral("Type definition for gui"));
}

// The context stores plain pointers and does not take ownership, so the objects must outlive the
// engine's use of them. The property names are the identifiers QML looks up, so renaming one here
// breaks the bindings that use it.
void GUI_PrepareEngine(QQmlEngine& engine, const std::function<void()>& betweenHook, const QUrl& globalDefinition) {
  QQmlContext* context = engine.rootContext();
  context->setContextProperty("ActivityAreaData", SCR_ActivityAreaDataHandler_C::Instance());
  context->setContextProperty("AdjustmentTestSettingData", SCR_AdjustmentTestSettingDataHandler_C::Instance());
  context->setContextProperty("QuickSettingsData", SCR_QuickSettingsDataHandler_C::Instance());
  context->setContextProperty("RegularScreenData", SCR_RegularScreenDataHandler_C::Instance());
  context->setContextProperty("User_DataHandler", SCR_UserManagerDataHandler_C::Instance());
  context->setContextProperty("MaintenanceData", SCR_MaintenanceDataHandler::Instance());
  context->setContextProperty("ContextSettingData", SCR_ContextualSettingDataHandler_C::Instance());
  context->setContextProperty("ScreenManager", GUI_ScreenManager_C::Instance());
  // An empty std::function tests false and is skipped, so a caller without a hook may pass one.
  if (betweenHook) betweenHook();
  qmlRegisterSingletonType(globalDefinition, "globalDefinition", 1, 0, "GlobalDefine");
  context->setContextProperty("WorkScreenData", SCR_WorkScreenDataHandler_C::Instance());
  context->setContextProperty("NotifyScreenData", SCR_NotificationDataHandler_C::Instance());
  context->setContextProperty("ContextSettingReportData", SCR_ContextualSettingReportDataHandler_C::Instance());
  context->setContextProperty("TestSettingData", SCR_TestSettingDataHandler_C::Instance());
  context->setContextProperty("KeyBoardData", SCR_KeyboardDataHandler_C::Instance());
  context->setContextProperty("PreloadScreenData", SCR_PreloadDataHandler_C::Instance());
  context->setContextProperty("DeviceUtility", GUI_DeviceUtility_C::Instance());
  context->setContextProperty("TR", GUI_TranslatorManager_C::Instance());
}

bool GUI_HasFramelessArgument(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) {
    // The match is exact: "--frameless" or "-frameless=1" does not count.
    if (argv[i] != nullptr && std::string(argv[i]) == "-frameless") return true;
  }
  return false;
}

void GUI_ConnectFramelessHandler(QQmlApplicationEngine& engine) {
  // Despite its name the option gives the window its frame: the root is frameless by
  // default, and "-frameless" clears the hint for a window on a desktop.
  QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* object, const QUrl& url) {
    // The object is null when loading failed. The path test keeps other loaded files, such as a
    // test probe, untouched: "qrc:/main.qml" has the path "/main.qml".
    if (object == nullptr || url.path() != QStringLiteral("/main.qml")) return;
    const QVariant flags = object->property("flags");
    if (!flags.isValid()) return;
    // The property may arrive as the flags type or as a plain integer, and both are brought to one
    // type. Clearing a single bit afterwards keeps the window's other flags.
    auto windowFlags = flags.metaType() == QMetaType::fromType<Qt::WindowFlags>() ? flags.value<Qt::WindowFlags>()
                                                                                  : Qt::WindowFlags(flags.toInt());
    windowFlags &= ~Qt::WindowFlags(Qt::FramelessWindowHint);
    if (auto* window = qobject_cast<QWindow*>(object)) {
      window->setFlags(windowFlags);
      window->show();
    }
  });
}

void GUI_LoadTestProbe(QQmlApplicationEngine& engine) {
  const char* root = std::getenv("BELSORA_ROOT");
  const char* probe = std::getenv("BELSORA_TEST_QML");
  // Both variables must be set and not empty, and a root of "/" is refused, so a normal run on the
  // device's own file system loads no probe.
  if (root == nullptr || *root == '\0' || std::string(root) == "/" || probe == nullptr || *probe == '\0') return;
  engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(probe)));
}

// The flush comes first because a reboot would lose data still held in memory. Code 0 flushes
// only; codes 1 and 2 also reboot. Both pointers are called without a null test, so the caller
// must fill them in.
void GUI_FinishRun(int code, const GUI_ExitActions_ST& actions) {
  actions.sync();
  if (code == 1 || code == 2) actions.reboot();
}

void GUI_FinishRun(int code) { GUI_FinishRun(code, {Utilities::sync, Utilities::Reboot}); }

}  // namespace HMI
