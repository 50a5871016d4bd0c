#pragma once
// The program entry's helpers: the start-up clock, Qt's message handler, the
// frameless option and the test probe. GUI thread, except the message handler, which
// Qt may call on any thread.

#include <QString>
#include <QtGlobal>
#include <cstdint>

class QQmlApplicationEngine;

// Steady-clock reading (nanoseconds) of the start-up steps; the screen manager reads
// it once when the first work page is complete. GUI thread only.
extern int64_t g_ulAppStartTime;

// Qt's and QML's messages into the system log: consecutive duplicates once, the
// noise of qquickitem.cpp never.
void qDebugMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& message);

namespace HMI {

int64_t GUI_SteadyNow();
double GUI_SecondsSince(int64_t reading);

// True when an argument, the program path included, is exactly "-frameless".
bool GUI_HasFramelessArgument(int argc, char** argv);
// Gives the QML root a window frame once it is created, and shows it.
void GUI_ConnectFramelessHandler(QQmlApplicationEngine& engine);

// In a sandbox root only: loads the QML file named by BELSORA_TEST_QML into the engine,
// so a system test can read the context properties and end the event loop.
void GUI_LoadTestProbe(QQmlApplicationEngine& engine);

}  // namespace HMI
