#pragma once
// Touch journeys: the real program, in this process, on a balance as it leaves the
// factory (tools/factory-balance: the run command's own bus, services, mocks, simulator
// and seed), driven only through what a person sees and presses.
//
//   TEST_F(Journey, ChangesTheDateFormat) {
//     Run([&](Screen& screen) {
//       ASSERT_TRUE(screen.WaitForPage(24));
//       ASSERT_TRUE(screen.Press("Menu"));
//       ...
//     });
//   }
//
// The steps run on a thread of their own; every Screen call does its work on the GUI
// thread and waits for it. A press goes only to an item that is visible, enabled, not
// fully transparent, inside the page area and the topmost drawn item at its centre, and
// it is a press and release of the mouse there, as a finger gives it. A step that fails
// keeps the window's picture and the texts it showed (test-artefacts/journeys/), and its
// message says where the journey stood.
//
// A journey that restarts the program runs its next phase in a new process of this test
// program on the same root and the same balance: RunNextPhase() in the first phase,
// Phase() tells which one runs.

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "SimHarness.h"

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

namespace Journeys {

using namespace std::chrono_literals;

// Runs fn on the GUI thread and waits for it; on the GUI thread itself it just runs.
template <typename F>
auto OnGui(F fn) -> decltype(fn());
void PostToGui(std::function<void()> fn);

class Screen {
 public:
  Screen(QQmlApplicationEngine& engine, std::string artefacts);

  // The page number of the current presenter; -1 without one.
  int Page() const;
  bool WaitForPage(int page, std::chrono::milliseconds limit = 60s);
  // The texts drawn inside the page area, top to bottom, left to right.
  QStringList Texts() const;
  bool Sees(const QString& text) const;
  bool WaitForText(const QString& text, std::chrono::milliseconds limit = 30s);
  bool WaitUntilGone(const QString& text, std::chrono::milliseconds limit = 30s);
  // Whether an item of that text or object name could be pressed now, and if not, why.
  bool CanPress(const QString& textOrName, QString* why = nullptr) const;
  // Waits until it can be pressed, then presses and releases at its centre.
  bool Press(const QString& textOrName, std::chrono::milliseconds limit = 30s);
  // The nth (0 first, in reading order) of the pressable items of that text or name.
  bool PressNth(const QString& textOrName, int nth, std::chrono::milliseconds limit = 30s);
  // A property of the item of that object name (the first one drawn); invalid without one.
  QVariant Property(const QString& objectName, const char* property) const;
  // A property of the item of that object name that is drawn with a shown text, in the
  // same row or key as the text (a row's radio mark, a key's state); invalid without one.
  QVariant PropertyBeside(const QString& text, const QString& objectName, const char* property) const;
  // A drag through the window from one point to another in page coordinates.
  bool Drag(QPointF from, QPointF to);
  // Drags the list that holds the item of that text or name until the item shows in
  // it; false when no list holds one. Press does it by itself.
  bool ScrollTo(const QString& textOrName);
  // A front key (Home, F10 power, F11 tare, F12 zero) or a key of a USB keyboard.
  void Key(int qtKey);
  // Types text as a keyboard would.
  void Type(const QString& text);
  // The window's picture, kept under the artefacts folder; its path.
  QString Shot(const QString& name) const;
  // Where the journey stands: the page, the texts and a picture. Every failed step of
  // this class adds it to its failure message.
  std::string Where(const QString& step) const;

  QQuickWindow* Window() const;

 private:
  QQmlApplicationEngine& m_engine;
  std::string m_artefacts;
  mutable int m_shots{0};
};

// A wait on the driver thread: asks the GUI thread every 50 ms until the condition holds.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s);

// How often the program's log files below the root hold the line; read once the program
// has ended, as its log is written behind it.
int LoggedTimes(const std::string& root, const std::string& line);

class Journey : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The simulator paces its output like the real line, as under the run command; off,
  // the start-up and every exchange are quicker.
  virtual bool Paced() const { return false; }

  // Runs the program until the steps are done; its exit code is checked against exitCode.
  // Steps that end in a restart of the balance (exit code 1) press last what restarts
  // it, and the program then ends by itself.
  void Run(const std::function<void(Screen&)>& steps, int exitCode = 0);
  // 1 in the process ctest started, 2 and more in the processes RunNextPhase started.
  int Phase() const { return m_phase; }
  // Runs this test once more in a new process on the same root and balance, as a
  // restart of the program; whether that phase passed.
  testing::AssertionResult RunNextPhase();

  // The simulator of this balance.
  seriallink_test::SimClient& Sim() { return *m_sim; }
  bool Load(double grams, int settleMs = 0);
  // The root of the balance and a device path below it.
  const std::string& Root() const { return m_root; }
  std::string Path(const std::string& devicePath) const { return m_root + devicePath; }
  uint16_t KvelPort() const { return m_kvelPort; }
  // One KVEL command on the host port; the reply lines.
  QStringList Kvel(const std::string& command, std::chrono::milliseconds limit = 30s);

  // A USB device plugged into the balance (tools/factory-balance/devices.py), as a
  // person plugs it: "stick" (arg: the folder that holds its files, default stick/ in
  // the root), "printer" (arg: its model, "RX-10", "RX-20", "RX-30", "RX-31"),
  // "display", "reader", "footswitch". Its node ("/dev/sda1"); empty when refused.
  std::string Plug(const std::string& kind, const std::string& arg = "");
  bool Unplug(const std::string& kind);
  bool PressFootSwitch();
  // The folder of the plugged stick, or of the one plugged last.
  const std::string& StickFolder() const { return m_stickFolder; }
  // What the printer, display or foot switch on that node was sent so far.
  std::string Received(const std::string& node) const;

 private:
  void StartBalance();

  int m_phase{1};
  std::string m_root;
  std::string m_ready;  // the balance's ready line, handed to later phases
  uint16_t m_kvelPort{0};
  pid_t m_balancePid{-1};
  int m_balanceInput{-1};
  std::unique_ptr<seriallink_test::SimClient> m_sim;
  std::unique_ptr<seriallink_test::SimClient> m_devices;
  std::string m_stickFolder;
};

bool OnGuiThread();

template <typename F>
auto OnGui(F fn) -> decltype(fn()) {
  // Nested calls (a condition that asks the screen) run where they are.
  if (OnGuiThread()) return fn();
  using R = decltype(fn());
  auto task = std::make_shared<std::packaged_task<R()>>(fn);
  auto result = task->get_future();
  PostToGui([task] { (*task)(); });
  return result.get();
}

}  // namespace Journeys
