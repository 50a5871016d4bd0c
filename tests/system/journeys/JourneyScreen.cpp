/*
 * Finds, presses and reads the items of the program's window on behalf of steps that run in
 * another thread. Looks at items and events sent to them go through OnGui, while the pauses
 * between tries are slept on the calling thread so that the program can go on. The presses by text
 * or name meet in TapWhenFound, which looks again, and scrolls a list, until its time is up. A
 * wait or press that fails passes through Where, which saves a picture and describes the screen,
 * and on to the reports given to the constructor. Item pointers stay within the OnGui call that
 * found them, as the program may delete the items afterwards.
 */
#include "JourneyScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <thread>
#include <vector>

#include "TouchTargets.h"
#include "main/GUI_Program.h"

namespace Journeys {

using namespace Touch;

namespace {

struct Candidate {
  QQuickItem* item;
  QPointF centre;  // in the scene
};

// An item matches by object name or by its whole text. Matches that cannot be pressed leave their
// reason in reasons, when given, so that a failed press can say what was in the way.
std::vector<Candidate> Matching(QQuickWindow* window, const QString& key, QStringList* reasons) {
  std::vector<QQuickItem*> all;
  Collect(window->contentItem(), all);
  std::vector<Candidate> found;
  for (QQuickItem* item : all) {
    if (item->objectName() != key && PlainText(item) != key) continue;
    QPointF centre;
    const QString why = Unpressable(window, item, &centre);
    if (why.isEmpty()) {
      found.push_back({item, centre});
    } else if (reasons != nullptr) {
      reasons->append(why);
    }
  }
  // Top to bottom, then left to right, which is the order PressNth counts in: centres (400,100),
  // (50,100) and (10,200) get the numbers 1, 0 and 2.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    return a.centre.y() != b.centre.y() ? a.centre.y() < b.centre.y() : a.centre.x() < b.centre.x();
  });
  return found;
}

QString Dump(const QStringList& texts) {
  QStringList quoted;
  for (const QString& text : texts) quoted << QLatin1Char('"') + text + QLatin1Char('"');
  return quoted.join(QStringLiteral(", "));
}

}  // namespace

// False as well while no application object exists.
bool OnGuiThread() { return qApp != nullptr && QThread::currentThread() == qApp->thread(); }

// Queued, so it returns at once even on the GUI thread; the function runs when the event loop next
// comes to it.
void PostToGui(std::function<void()> fn) { QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection); }

// The condition runs on the GUI thread and may touch items. It is asked once more after the limit,
// so a limit of 0 still looks once and a change during the last sleep is not missed.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (OnGui(condition)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return OnGui(condition);
}

// ---- Screen ----

Screen::Screen(QQmlApplicationEngine& engine, std::string artefacts, Reports reports)
    : m_engine(engine), m_artefacts(std::move(artefacts)), m_reports(std::move(reports)) {}

void Screen::Failed(const std::string& message) const {
  if (m_reports.failed) m_reports.failed(message);
}

QQuickWindow* Screen::Window() const { return HMI::GUI_ProgramWindow(m_engine); }

int Screen::Page() const {
  return OnGui([] { return HMI::GUI_CurrentPage(); });
}

bool Screen::WaitForPage(int page, std::chrono::milliseconds limit) {
  if (WaitUntil([page] { return HMI::GUI_CurrentPage() == page; }, limit)) return true;
  // Where runs after the limit, so the message tells the page and texts the program stopped at.
  Failed(Where(QStringLiteral("waiting for page %1").arg(page)));
  return false;
}

// The texts a person could read, in reading order. Without a window the list is empty.
QStringList Screen::Texts() const {
  return OnGui([this] {
    QQuickWindow* window = Window();
    QStringList texts;
    if (window == nullptr) return texts;
    std::vector<QQuickItem*> all;
    Collect(window->contentItem(), all);
    struct Seen {
      QPointF at;
      QString text;
    };
    std::vector<Seen> seen;
    for (QQuickItem* item : all) {
      const QString text = PlainText(item);
      if (text.isEmpty() || EffectiveOpacity(item) <= 0.01) continue;
      const QRectF visible = VisibleRect(window, item);
      if (visible.isEmpty()) continue;
      const QPointF centre = visible.center();
      // Whatever is drawn on top at the middle of the visible part must belong to the text's item;
      // a text covered there, as by a popup, is left out.
      const QQuickItem* drawn = TopmostAt(window->contentItem(), centre, Drawn);
      if (drawn == nullptr || !Related(drawn, item)) continue;
      seen.push_back({centre, text});
    }
    // Heights are compared rounded, so that texts of one row with slightly different centres keep
    // their left-to-right order: 100.2 and 100.4 are one row.
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
      return qRound(a.at.y()) != qRound(b.at.y()) ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    for (const Seen& s : seen) texts << s.text;
    return texts;
  });
}

// The text must be a whole shown text or a whole line of one: "Menu" is seen in "Menu\nHelp" but
// not in "Menu 2".
bool Screen::Sees(const QString& text) const {
  const QStringList texts = Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const QString& shown) {
    return shown == text || shown.split(QLatin1Char('\n')).contains(text);
  });
}

bool Screen::WaitForText(const QString& text, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (Sees(text)) return true;
    std::this_thread::sleep_for(50ms);
  }
  if (Sees(text)) return true;
  Failed(Where(QStringLiteral("waiting for the text \"%1\"").arg(text)));
  return false;
}

// The text also counts as gone while there is no window, since Texts is empty then.
bool Screen::WaitUntilGone(const QString& text, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (!Sees(text)) return true;
    std::this_thread::sleep_for(50ms);
  }
  if (!Sees(text)) return true;
  Failed(Where(QStringLiteral("waiting for the text \"%1\" to go").arg(text)));
  return false;
}

// A question, not a step: it neither scrolls nor reports a failure. When there is no window, why
// stays as it was.
bool Screen::CanPress(const QString& textOrName, QString* why) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return false;
    QStringList reasons;
    const bool can = !Matching(window, textOrName, &reasons).empty();
    if (!can && why != nullptr)
      *why = reasons.isEmpty() ? QStringLiteral("nothing of that text or name") : reasons.join(QStringLiteral("; "));
    return can;
  });
}

bool Screen::Press(const QString& textOrName, std::chrono::milliseconds limit) {
  return PressNth(textOrName, 0, limit);
}

// nth counts from 0 among the matches that can be pressed now, so a covered or disabled one does
// not take up a number.
bool Screen::PressNth(const QString& textOrName, int nth, std::chrono::milliseconds limit) {
  return TapWhenFound(
      [&](QQuickWindow* window, QPointF* at, QString* why) {
        QStringList reasons;
        const std::vector<Candidate> found = Matching(window, textOrName, &reasons);
        if (static_cast<int>(found.size()) <= nth) {
          *why =
              reasons.isEmpty() ? QStringLiteral("nothing of that text or name") : reasons.join(QStringLiteral("; "));
          return false;
        }
        *at = found[static_cast<size_t>(nth)].centre;
        return true;
      },
      textOrName, QStringLiteral("pressing \"%1\"").arg(textOrName), limit);
}

// The search and the press happen in one call on the GUI thread, so the item cannot move away
// between them. A first try is made whatever the limit, and the time is checked between tries, so
// a scroll under way may run past it.
bool Screen::TapWhenFound(const std::function<bool(QQuickWindow*, QPointF*, QString*)>& find,
                          const QString& scrollTarget, const QString& step, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  QString why;
  for (;;) {
    const bool pressed = OnGui([&] {
      QQuickWindow* window = Window();
      if (window == nullptr) return false;
      QPointF centre;
      if (!find(window, &centre, &why)) return false;
      const QPoint at = centre.toPoint();
      QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
      return true;
    });
    if (pressed) return true;
    if (std::chrono::steady_clock::now() >= end) break;
    // A person scrolls a list to what it holds beyond its edge.
    if (!ScrollTo(scrollTarget)) std::this_thread::sleep_for(50ms);
  }
  Failed(Where(QStringLiteral("%1 (%2)").arg(step, why)));
  return false;
}

// Takes the first item of that name; an invalid QVariant stands for no window, no such item or no
// such property.
QVariant Screen::Property(const QString& objectName, const char* property) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return QVariant();
    std::vector<QQuickItem*> all;
    Collect(window->contentItem(), all);
    for (QQuickItem* item : all) {
      if (item->objectName() == objectName) return item->property(property);
    }
    return QVariant();
  });
}

namespace {

// The items under item, hidden ones too.
void CollectAll(QQuickItem* item, std::vector<QQuickItem*>& out) {
  // Parent before children, so the item itself comes first in the list.
  out.push_back(item);
  for (QQuickItem* child : item->childItems()) CollectAll(child, out);
}

// The first item that the nearest enclosing item of the shown text holds and that is
// wanted: in the text's own row or key. Null without one. Among the shown items only, or
// hidden ones too (a row's own hidden item is its, not a shown one of the next row).
QQuickItem* Beside(QQuickWindow* window, const QString& text, const std::function<bool(QQuickItem*)>& wanted,
                   bool hiddenToo) {
  std::vector<QQuickItem*> all;
  Collect(window->contentItem(), all);
  for (QQuickItem* item : all) {
    if (PlainText(item) != text || VisibleRect(window, item).isEmpty()) continue;
    // Climbs one parent at a time and searches all of it, so an item in the label's own row is
    // found before one elsewhere. When a row holds none, the climb goes on to the list and the
    // page, and may end at another row's item.
    for (QQuickItem* around = item->parentItem(); around != nullptr; around = around->parentItem()) {
      std::vector<QQuickItem*> inside;
      if (hiddenToo) {
        CollectAll(around, inside);
      } else {
        Collect(around, inside);
      }
      for (QQuickItem* beside : inside)
        if (beside != item && wanted(beside)) return beside;
    }
  }
  return nullptr;
}

// The name is copied into the function, which may therefore outlive the argument.
std::function<bool(QQuickItem*)> Named(const QString& objectName) {
  return [objectName](QQuickItem* item) { return item->objectName() == objectName; };
}

}  // namespace

QVariant Screen::PropertyBeside(const QString& text, const QString& objectName, const char* property) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    QQuickItem* beside = window != nullptr ? Beside(window, text, Named(objectName), false) : nullptr;
    return beside != nullptr ? beside->property(property) : QVariant();
  });
}

// The scroll target is the label, not the item: object names repeat from row to row, while the
// text picks out the row.
bool Screen::PressBeside(const QString& text, const QString& objectName, std::chrono::milliseconds limit) {
  return TapWhenFound(
      [&](QQuickWindow* window, QPointF* at, QString* why) {
        QQuickItem* beside = Beside(window, text, Named(objectName), false);
        if (beside == nullptr) {
          *why = QStringLiteral("no such item beside the text");
          return false;
        }
        *why = Unpressable(window, beside, at);
        return why->isEmpty();
      },
      text, QStringLiteral("pressing \"%1\" beside \"%2\"").arg(objectName, text), limit);
}

// Hidden items are searched too, and their visibility is judged afterwards. With shown items
// alone, a row whose mark is hidden would be passed over and the shown mark of another row taken
// for its own.
bool Screen::DrawnBeside(const QString& text, const QString& objectName) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    QQuickItem* beside = window != nullptr ? Beside(window, text, Named(objectName), true) : nullptr;
    return beside != nullptr && beside->isVisible() && EffectiveOpacity(beside) > 0.01 &&
           !VisibleRect(window, beside).isEmpty();
  });
}

// An empty result means that there is no window, that the label is not shown, or that no other
// text is.
QString Screen::TextBeside(const QString& label) const {
  return OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return QString();
    // The nearest enclosing item that draws another text: the label's row.
    QQuickItem* beside = Beside(
        window, label,
        [window](QQuickItem* item) {
          return !PlainText(item).isEmpty() && EffectiveOpacity(item) > 0.01 && !VisibleRect(window, item).isEmpty();
        },
        false);
    return beside != nullptr ? PlainText(beside) : QString();
  });
}

// The middle of the visible part, so for an item half scrolled out the point still lies on what is
// seen. It does not check whether something covers the item.
std::optional<QPointF> Screen::PlaceOf(const QString& textOrName) const {
  return OnGui([&]() -> std::optional<QPointF> {
    QQuickWindow* window = Window();
    if (window == nullptr) return std::nullopt;
    std::vector<QQuickItem*> all;
    Collect(window->contentItem(), all);
    for (QQuickItem* item : all) {
      if (item->objectName() != textOrName && PlainText(item) != textOrName) continue;
      if (!item->isVisible() || EffectiveOpacity(item) <= 0.01) continue;
      const QRectF shown = VisibleRect(window, item);
      if (!shown.isEmpty()) return shown.center();
    }
    return std::nullopt;
  });
}

// Presses whatever lies at the point, taken as it is; Drag, in contrast, adds the page's top to
// its points.
void Screen::TapAt(QPointF at) {
  OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
  });
}

// The points count from the top of the page, which is added here. False means that there was no
// window at the start.
bool Screen::Drag(QPointF from, QPointF to) {
  // Step by step from this thread, as a finger moves, so that the list sees a drag.
  const qreal top = OnGui([this] {
    QQuickWindow* window = Window();
    return window != nullptr ? PageTop(window) : -1.0;
  });
  if (top < 0) return false;
  const QPoint start(qRound(from.x()), qRound(from.y() + top));
  const QPoint stop(qRound(to.x()), qRound(to.y() + top));
  auto mouse = [this](int what, QPoint at) {
    OnGui([&] {
      QQuickWindow* window = Window();
      if (window == nullptr) return false;
      if (what == 0) QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
      if (what == 1) QTest::mouseMove(window, at);
      // Lifted after the finger was held still: the list takes the event's time, not the
      // clock's, and a release within 100 ms of the last move would flick it on, as far as
      // the drag's pace says and past the rows it was dragged to.
      if (what == 2) QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at, 150);
      return true;
    });
  };
  mouse(0, start);
  constexpr int kSteps = 12;
  // Twelve moves 16 ms apart, about 0.2 s in all: a drag of 120 pixels goes 10 at a time, and the
  // twelfth move lands exactly on stop. The GUI thread is free between the moves to handle them.
  for (int i = 1; i <= kSteps; ++i) {
    std::this_thread::sleep_for(16ms);
    mouse(1, start + (stop - start) * i / kSteps);
  }
  mouse(2, stop);
  return true;
}

// Drags the list that holds the item until the item lies inside it, at most 30 times. False when
// no match lies in a list or the drags did not suffice.
bool Screen::ScrollTo(const QString& textOrName) {
  for (int attempt = 0; attempt < 30; ++attempt) {
    // Carries the findings out of the GUI thread, so that the drag itself can run from this one.
    struct Plan {
      bool found{false};
      bool shown{false};
      QPointF from;
      QPointF to;
      qreal contentY{0};
    };
    const Plan plan = OnGui([&] {
      Plan p;
      QQuickWindow* window = Window();
      if (window == nullptr) return p;
      std::vector<QQuickItem*> all;
      Collect(window->contentItem(), all);
      for (QQuickItem* item : all) {
        if (item->objectName() != textOrName && PlainText(item) != textOrName) continue;
        QQuickItem* list = item->parentItem();
        while (list != nullptr && !IsList(list)) list = list->parentItem();
        if (list == nullptr) continue;
        p.found = true;
        const QPointF centre = item->mapToItem(list, QPointF(item->width() / 2, item->height() / 2));
        // The whole item and 4 pixels more must fit: an item 60 high in a list of 400 needs its
        // centre between 34 and 366. Half the list's height caps the margin, so that a taller item
        // still has a centre that counts as shown.
        const qreal margin = std::min<qreal>(item->height() / 2 + 4, list->height() / 2);
        if (centre.y() >= margin && centre.y() <= list->height() - margin) {
          p.shown = true;
          return p;
        }
        // Half a list at a time, towards the item.
        const qreal step = std::clamp(centre.y() - list->height() / 2, -list->height() * 0.45, list->height() * 0.45);
        const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        const qreal top = PageTop(window);
        // The page's top is taken off because Drag adds it again.
        p.from = QPointF(middle.x(), middle.y() - top + step / 2);
        p.to = QPointF(middle.x(), middle.y() - top - step / 2);
        p.contentY = list->property("contentY").toReal();
        return p;
      }
      return p;
    });
    if (!plan.found) return false;
    if (plan.shown) return true;
    (void)Drag(plan.from, plan.to);
    // Until the list has come to rest.
    (void)WaitUntil(
        [&] {
          // A position measured while a list still moves would be out of date at the next drag.
          // Without a window there is nothing to wait for.
          QQuickWindow* window = Window();
          if (window == nullptr) return true;
          std::vector<QQuickItem*> all;
          Collect(window->contentItem(), all);
          return std::none_of(all.begin(), all.end(),
                              [](QQuickItem* item) { return IsList(item) && item->property("moving").toBool(); });
        },
        5s);
  }
  return false;
}

void Screen::Key(int qtKey) {
  OnGui([&] {
    if (QQuickWindow* window = Window()) QTest::keyClick(window, static_cast<Qt::Key>(qtKey));
    return true;
  });
}

// ASCII characters go as key clicks. Others are sent as presses of an unknown key that carry the
// character as their text, and sendEvent delivers them at once, so the order of the text is kept.
void Screen::Type(const QString& text) {
  OnGui([&] {
    QQuickWindow* window = Window();
    if (window == nullptr) return true;
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(window, static_cast<char>(c.unicode()));
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(window, &press);
      QCoreApplication::sendEvent(window, &release);
    }
    return true;
  });
}

// Creates the folder when needed. The path comes back only if the picture was written; otherwise
// the result is empty.
QString Screen::Shot(const QString& name) const {
  const QString folder = QString::fromStdString(m_artefacts);
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  const bool written = OnGui([&] {
    QQuickWindow* window = Window();
    return window != nullptr && HMI::GUI_WriteWindowPng(*window, path);
  });
  return written ? path : QString();
}

std::string Screen::Where(const QString& step) const {
  // The running number gives each failure of this Screen its own picture, so a second one does not
  // overwrite the first.
  const QString name =
      QStringLiteral("%1-%2").arg(m_reports.name ? m_reports.name() : QStringLiteral("journey")).arg(++m_shots);
  const QString shot = Shot(name);
  return QStringLiteral("%1 failed on page %2; the screen shows: %3; picture: %4")
      .arg(step)
      .arg(Page())
      .arg(Dump(Texts()), shot.isEmpty() ? QStringLiteral("(none)") : shot)
      .toStdString();
}

}  // namespace Journeys
