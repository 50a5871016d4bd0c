#pragma once
// The program entry's helpers: the start-up clock, Qt's message handler, the
// frameless option and the test probe. GUI thread, except the message handler, which
// Qt may call on any thread.

#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <cstdint>
#include <functional>

class QQmlApplicationEngine;
class QQmlEngine;

// Steady-clock reading (nanoseconds) of the start-up steps; the screen manager reads
// it once when the first work page is complete. GUI thread only.
extern int64_t g_ulAppStartTime;

// Qt's and QML's messages into the system log: consecutive duplicates once, the
// noise of qquickitem.cpp never.
void qDebugMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& message);

namespace HMI {

int64_t GUI_SteadyNow();
double GUI_SecondsSince(int64_t reading);

// The type catalogue as "QMLTypeDefinition" of "VukoGeneral" 1.0.
void GUI_RegisterTypes();
// The sixteen process-wide data objects as context properties of the root context, in
// their order; between the eighth and the ninth, betweenHook runs and the layout
// singleton "GlobalDefine" is registered from globalDefinition.
void GUI_PrepareEngine(QQmlEngine& engine, const std::function<void()>& betweenHook, const QUrl& globalDefinition);

// True when an argument, the program path included, is exactly "-frameless".
bool GUI_HasFramelessArgument(int argc, char** argv);
// Gives the QML root a window frame once it is created, and shows it.
void GUI_ConnectFramelessHandler(QQmlApplicationEngine& engine);

// In a sandbox root only: loads the QML file named by BELSORA_TEST_QML into the engine,
// so a system test can read the context properties and end the event loop.
void GUI_LoadTestProbe(QQmlApplicationEngine& engine);

// What the entry does once the event loop has returned: flush the file systems, then
// reboot for the restart codes 1 (balance) and 2 (power save). Tests record both.
struct GUI_ExitActions_ST {
  void (*sync)();
  void (*reboot)();
};
void GUI_FinishRun(int code, const GUI_ExitActions_ST& actions);
void GUI_FinishRun(int code);

}  // namespace HMI
