#pragma once
// What a person sees and presses on the program's window: for the touch journeys and the
// benchmarks that press through the window as a user does.
//
// The steps run on a thread of their own; every Screen call does its work on the GUI
// thread and waits for it. A press goes only to an item that is visible, enabled, not
// fully transparent, inside the page area and the topmost drawn item at its centre, and
// it is a press and release of the mouse there, as a finger gives it. A step that fails
// keeps the window's picture and the texts it showed (under the artefacts folder), and
// its message says where the journey stood.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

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
  // failed gets the message of each failed step; name starts the file name of its
  // picture (the test's name, say).
  struct Reports {
    std::function<void(const std::string&)> failed;
    std::function<QString()> name;
  };
  Screen(QQmlApplicationEngine& engine, std::string artefacts, Reports reports = {});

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
  // Waits until the item of that object name in the row or key of a shown text can be
  // pressed (a row's own radio button or icon), then presses and releases at its centre.
  bool PressBeside(const QString& text, const QString& objectName, std::chrono::milliseconds limit = 30s);
  // The other text drawn in the row of a shown label (a row's value); empty without one.
  QString TextBeside(const QString& label) const;
  // Whether that item beside the text is drawn where a person sees it: shown, not
  // transparent, inside the page and every list that clips it.
  bool DrawnBeside(const QString& text, const QString& objectName) const;
  // Where the item of that text or name is drawn (the middle of what shows of it, in the
  // window's coordinates), pressable or not; nothing when none is shown.
  std::optional<QPointF> PlaceOf(const QString& textOrName) const;
  // A tap at a point of the window (from PlaceOf), whatever is drawn there now: a key a
  // person saw there a moment ago and taps again while it rests, say.
  void TapAt(QPointF at);
  // A drag through the window from one point to another in page coordinates, the finger
  // held still before it lifts: a list stops where it was dragged to.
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
  void Failed(const std::string& message) const;
  // Taps where `find` (on the GUI thread) points, scrolling to `scrollTarget` between
  // tries until the limit; `find` returns false with the reason while nothing is there.
  bool TapWhenFound(const std::function<bool(QQuickWindow*, QPointF*, QString*)>& find, const QString& scrollTarget,
                    const QString& step, std::chrono::milliseconds limit);

  QQmlApplicationEngine& m_engine;
  std::string m_artefacts;
  Reports m_reports;
  mutable int m_shots{0};
};

// A wait on the driver thread: asks the GUI thread every 50 ms until the condition holds.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s);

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
