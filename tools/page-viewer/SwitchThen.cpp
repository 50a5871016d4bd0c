#include "SwitchThen.h"

#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "TouchTargets.h"
#include "managers/GUI_ScreenManager.h"

namespace Viewer {

namespace {

// How long a page may take to answer a press, to show, to draw.
constexpr int kAnswerMs = 400;
constexpr int kShowMs = 700;
// A switch that has not read on and then off after this many presses never turns.
constexpr int kPresses = 4;
// The page shown over the switched one and left again: the balance menu, which every
// page but the work pages lies below or beside.
constexpr int kOverPage = 171;
constexpr int kTabs = 4;

void Say(int page, const QString& text) {
  std::fprintf(stderr, "belsora-page-viewer: page %d: %s\n", page, text.toUtf8().constData());
}

// The content switch a person can press on the shown page and the point to press it at.
struct Switch {
  QQuickItem* item = nullptr;
  QPointF centre;
};

std::optional<Switch> FindSwitch(QQuickWindow& window) {
  std::vector<QQuickItem*> all;
  Touch::Collect(window.contentItem(), all);
  for (QQuickItem* item : all) {
    const QString name = item->objectName();
    if (name != QStringLiteral("titleSwitch") && name != QStringLiteral("passwordSwitch")) continue;
    for (QQuickItem* child : item->childItems()) {
      QPointF centre;
      if (Touch::TakesPresses(child) && Touch::Unpressable(&window, child, &centre).isEmpty())
        return Switch{item, centre};
    }
  }
  return std::nullopt;
}

// The point to press a tab of the shown title bar at (tab 1 the first); none when a person
// cannot press it.
std::optional<QPointF> TabAt(QQuickWindow& window, int tab) {
  std::vector<QQuickItem*> all;
  Touch::Collect(window.contentItem(), all);
  for (QQuickItem* item : all) {
    if (item->objectName() != QStringLiteral("tab%1").arg(tab)) continue;
    // A tab's mouse area lies under its drawing: the press there has to reach it.
    std::vector<QQuickItem*> inside;
    Touch::Collect(item, inside);
    for (QQuickItem* child : inside) {
      if (child == item || !Touch::TakesPresses(child) || !Touch::Enabled(child)) continue;
      const QPointF centre = Touch::VisibleRect(&window, child).center();
      if (Touch::TopmostAt(window.contentItem(), centre, Touch::TakesPresses) == child) return centre;
    }
  }
  return std::nullopt;
}

// Whether the shown title bars let their tabs be pressed; empty without a title bar of tabs.
std::optional<bool> TabsActive(QQuickWindow& window) {
  std::vector<QQuickItem*> all;
  Touch::Collect(window.contentItem(), all);
  std::optional<bool> active;
  for (QQuickItem* item : all) {
    const QVariant tabs = item->property("tabCount");
    const QVariant itsActive = item->property("active");
    if (!tabs.isValid() || !itsActive.isValid() || tabs.toInt() < 2) continue;
    if (Touch::VisibleRect(&window, item).isEmpty()) continue;
    active = active.value_or(true) && itsActive.toBool();
  }
  return active;
}

QString Shown(const std::optional<bool>& active) {
  if (!active) return QStringLiteral("no tabs");
  return *active ? QStringLiteral("tabs active") : QStringLiteral("tabs inactive");
}

class Run : public QObject {
 public:
  Run(QQuickWindow& window, int page, int next, QString png, std::function<void()> beforeNext)
      : m_window(&window), m_page(page), m_next(next), m_png(std::move(png)), m_beforeNext(std::move(beforeNext)) {}

  void start() { press(0); }

 private:
  void after(int ms, std::function<void()> step) { QTimer::singleShot(ms, this, std::move(step)); }
  static HMI::GUI_ScreenManager_C* Screens() { return HMI::GUI_ScreenManager_C::Instance(); }

  void press(int presses) {
    const std::optional<Switch> found = FindSwitch(*m_window);
    if (!found && presses == 0 && m_tab < kTabs) {
      // The switch may be on another tab of the page: a person looks there.
      ++m_tab;
      if (const std::optional<QPointF> tab = TabAt(*m_window, m_tab)) {
        Tap(tab->toPoint());
        after(kAnswerMs, [this] { press(0); });
      } else {
        press(0);
      }
      return;
    }
    if (!found) {
      finish(kNoSwitch, presses == 0 ? QStringLiteral("no content switch a person can press")
                                     : QStringLiteral("the switch went after a press"));
      return;
    }
    // A switch off from the start is turned on first: the page's own answer to the
    // switch is what is checked, not the state it opens in.
    const bool on = found->item->property("isOn").toBool();
    m_wasOn = m_wasOn || on;
    if (!on && m_wasOn) {
      switchedOff();
      return;
    }
    if (presses == kPresses) {
      finish(kNoSwitch,
             on ? QStringLiteral("the switch does not turn off") : QStringLiteral("the switch does not turn on"));
      return;
    }
    Tap(found->centre.toPoint());
    after(kAnswerMs, [this, presses] { press(presses + 1); });
  }

  void Tap(QPoint at) {
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, at);
  }

  void switchedOff() {
    // A tab of the page may have replaced it with its sibling: the page switched is the one shown.
    m_switched = Screens()->getCurrentScreenID();
    m_own = TabsActive(*m_window);
    Screens()->showScreen(kOverPage, true);
    after(kShowMs, [this] {
      Screens()->goToPreviousScreen();
      after(kShowMs, [this] { onBack(); });
    });
  }

  void onBack() {
    // A page that stays on no stack is not shown again: a person opens it anew.
    const std::optional<bool> back = TabsActive(*m_window);
    if (Screens()->getCurrentScreenID() == m_switched && back != m_own)
      m_faults << QStringLiteral("shown again it has %1, switched off it had %2").arg(Shown(back), Shown(m_own));
    if (m_beforeNext) m_beforeNext();
    Screens()->showScreen(m_next, true);
    after(kShowMs, [this] { onNext(); });
  }

  void onNext() {
    if (Screens()->getCurrentScreenID() != m_next) {
      finish(kSwitchFault, QStringLiteral("page %1 did not show").arg(m_next));
      return;
    }
    const std::optional<bool> next = TabsActive(*m_window);
    if (m_window) (void)m_window->grabWindow().save(m_png, "PNG");
    if (!next) {
      finish(kSwitchFault, QStringLiteral("page %1 shows no tabs to check").arg(m_next));
      return;
    }
    if (!*next) m_faults << QStringLiteral("switched off, it leaves page %1's tabs inactive").arg(m_next);
    if (!m_faults.isEmpty()) {
      finish(kSwitchFault, m_faults.join(QStringLiteral("; ")));
      return;
    }
    const QString where = m_switched == m_page ? QString() : QStringLiteral(" on page %1, a tab away,").arg(m_switched);
    finish(kSwitchPassed, QStringLiteral("switched off%1 with %2; page %3 after it with its tabs active")
                              .arg(where, Shown(m_own))
                              .arg(m_next));
  }

  void finish(int code, const QString& text) {
    Say(m_page, text);
    QGuiApplication::exit(code);
  }

  QPointer<QQuickWindow> m_window;
  int m_page;
  int m_next;
  QString m_png;
  std::function<void()> m_beforeNext;
  int m_switched = 0;
  int m_tab = 0;  // the last tab looked at for a switch; 0 for none
  bool m_wasOn = false;
  std::optional<bool> m_own;
  QStringList m_faults;
};

}  // namespace

void SwitchOffThen(QQuickWindow& window, int page, int next, const QString& png, std::function<void()> beforeNext) {
  auto* run = new Run(window, page, next, png, std::move(beforeNext));
  run->setParent(&window);
  run->start();
}

}  // namespace Viewer
