#pragma once
// Wakes a page that shows the balance clock when what it shows changes: at each new
// minute, or each new second where the seconds show. One single-shot timer to the
// next change, armed again after each; no fixed tick.
// GUI thread only; owned by the page's presenter.

#include <QObject>
#include <QTimer>
#include <functional>

namespace HMI {

class SCR_ClockFollower_C : public QObject {
  Q_OBJECT

 public:
  explicit SCR_ClockFollower_C(std::function<void()> changed, QObject* parent = nullptr);

  // Calls changed at each new minute (seconds: each new second) until stop.
  void start(bool seconds = false);
  void stop();
  bool isFollowing() const { return m_timer.isActive(); }

  // The milliseconds from a clock reading of second:hundredths to just past the next
  // minute (or second).
  static int DelayToNext(int second, int hundredths, bool seconds);

 private:
  void arm();

  std::function<void()> m_changed;
  QTimer m_timer;
  bool m_seconds{false};
};

}  // namespace HMI
