#pragma once
// The sequence of belsora as one function: the application object, the QML engine with
// the process-wide data objects, the user-interface managers and the business layer in
// a fixed order with a timing line per step, the event loop, then the orderly end. The
// program, the whole-program tests and the live screenshot run the same sequence.
// GUI thread (the calling thread becomes it); once per process.

#include <QString>
#include <functional>

class QQmlApplicationEngine;
class QQuickWindow;

namespace HMI {

struct GUI_ProgramOptions {
  // Runs once every manager is up, just before the event loop.
  std::function<void(QQmlApplicationEngine&)> started;
  // The program itself: restart, reset and restore act on the device, and exit codes 1
  // and 2 reboot it. In-process tests leave them recorded.
  bool deviceActions{false};
};

// Runs the program until its event loop ends; the loop's exit code.
int GUI_RunProgram(int& argc, char** argv, const GUI_ProgramOptions& options = {});

// The program's window (the QML root), or null before it is loaded.
QQuickWindow* GUI_ProgramWindow(QQmlApplicationEngine& engine);
// The page of the current presenter; -1 without one.
int GUI_CurrentPage();
// Draws the window as it is now into a PNG file; false when it could not be written.
bool GUI_WriteWindowPng(QQuickWindow& window, const QString& path);

}  // namespace HMI

namespace HMI {

// A picture of the running program once a page shows a condition: the page is the
// current one and WorkScreenData's property, as trimmed text, equals the text (no
// property: the page alone). Checked on the GUI thread as the program runs.
struct GUI_LiveShot_ST {
  int page{24};
  QString property;
  QString text;
  QString path;
  int timeoutMs{120000};
};

// Starts watching; done(true, "") once the PNG is written, done(false, reason) when it
// could not be or the time ran out. done runs on the GUI thread.
void GUI_StartLiveShot(QQmlApplicationEngine& engine, const GUI_LiveShot_ST& shot,
                       const std::function<void(bool, const QString&)>& done);

}  // namespace HMI
