#include "Sweep.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>

#include "DrawnTexts.h"
#include "ForkServer.h"
#include "Gallery.h"
#include "RecordingCalls.h"
#include "TouchTargets.h"
#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"

namespace Viewer {

namespace {

const QString kStaleTab = QStringLiteral("another page's tab");
const QString kStaleIcon = QStringLiteral("qrc:///icons/another_pages_title_icon");
const QString kStaleTitle = QStringLiteral("another page's title");

// How long a page may take to answer a key: a shown page, a message, a save.
constexpr int kSettleMs = 200;
constexpr int kAnswerMs = 800;
constexpr int kLookMs = 100;
constexpr int kRunTimeoutMs = 90000;

// The data objects the screens bind, by their names in the QML context.
const char* const kDataObjects[] = {
    "ActivityAreaData", "AdjustmentTestSettingData", "QuickSettingsData",  "RegularScreenData",
    "User_DataHandler", "MaintenanceData",           "ContextSettingData", "WorkScreenData",
    "NotifyScreenData", "ContextSettingReportData",  "TestSettingData",    "KeyBoardData",
    "PreloadScreenData"};

// ---------------------------------------------------------------- the run on one page

bool IsBar(const QQuickItem* item) {
  const QString name = item->objectName().toLower();
  return name.contains(QLatin1String("actionbar")) || name.contains(QLatin1String("titlebar"));
}

struct Key {
  QQuickItem* item;
  QPointF centre;
  QString bar;
  QString name;
};

// The bar name a row of the page's list takes in the report.
const QString kRowBar = QStringLiteral("content");

// The key's named items from the bar down, what it shows, and whether it is the tab
// already selected.
QString Describe(QQuickItem* key, const QQuickItem* bar) {
  QStringList names;
  bool selected = false;
  for (QQuickItem* p = key; p != nullptr && p != bar; p = p->parentItem()) {
    if (!p->objectName().isEmpty()) names.prepend(p->objectName());
    if (p->property("selected").toBool()) selected = true;
  }
  QStringList texts;
  if (QQuickItem* button = key->parentItem()) {
    std::vector<QQuickItem*> inside;
    Touch::Collect(button, inside);
    for (QQuickItem* item : inside) {
      const QString text = Touch::PlainText(item);
      if (!text.isEmpty() && !texts.contains(text)) texts << text;
    }
  }
  QString name = names.join(QLatin1Char('/'));
  if (!texts.isEmpty()) name += QStringLiteral(" \"%1\"").arg(texts.join(QLatin1Char(' ')));
  if (selected) name += QStringLiteral(" (selected)");
  return name.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// What takes a key's press: texts take presses only for their links.
bool TakesKeyPresses(const QQuickItem* item) {
  return Touch::TakesPresses(item) && !item->inherits("QQuickText") && !item->inherits("QQuickTextEdit");
}

// A key's mouse area: enabled, at least half of it in view, the one a press there
// reaches, and what is drawn there is its button's.
bool Pressable(QQuickWindow& window, QQuickItem* area, QPointF* centre) {
  if (!area->isVisible() || !Touch::Enabled(area) || area->width() <= 0 || area->height() <= 0) return false;
  if (Touch::EffectiveOpacity(area) <= 0.01) return false;
  const QRectF visible = Touch::VisibleRect(&window, area);
  if (visible.width() < 1 || visible.height() < std::min<qreal>(area->height() / 2, 20)) return false;
  *centre = visible.center();
  if (Touch::TopmostAt(window.contentItem(), *centre, TakesKeyPresses) != area) return false;
  const QQuickItem* drawn = Touch::TopmostAt(window.contentItem(), *centre, Touch::Drawn);
  const QQuickItem* button = area->parentItem() != nullptr ? area->parentItem() : area;
  return drawn != nullptr && Touch::Related(drawn, button);
}

// Keys in reading order.
std::vector<Key> SortedByPlace(std::vector<Key> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return qRound(a.centre.y()) != qRound(b.centre.y()) ? a.centre.y() < b.centre.y() : a.centre.x() < b.centre.x();
  });
  return keys;
}

// The nearest ancestor of the item for which pred holds, or nullptr.
QQuickItem* Within(const QQuickItem* item, bool (*pred)(const QQuickItem*)) {
  for (QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem())
    if (pred(p)) return p;
  return nullptr;
}

bool IsKeyboard(const QQuickItem* item) {
  return item->objectName().contains(QLatin1String("keyboard"), Qt::CaseInsensitive);
}

// A row of a list (the frame every row kind is drawn in), by the properties it has.
bool IsRow(const QQuickItem* item) {
  return item->property("itemIndex").isValid() && item->property("lookState").isValid() &&
         item->property("reportsItem").isValid() && item->property("shownRightIcons").isValid();
}

// A row draws itself as pressable when it takes presses (its state and the key-control
// mode let it) or draws a drill-down mark, which promises that it opens something.
bool OffersAPress(QQuickItem* row) {
  QVariant takes;
  const bool asked = QMetaObject::invokeMethod(row, "takesClicks", Q_RETURN_ARG(QVariant, takes),
                                               Q_ARG(QVariant, row->property("lookState")));
  if (asked && takes.toBool() && row->property("reportsItem").toBool()) return true;
  const QVariantList icons = row->property("shownRightIcons").toList();
  return std::any_of(icons.begin(), icons.end(),
                     [](const QVariant& icon) { return icon.toString().contains(QLatin1String("drill_down")); });
}

// The row's index and what it shows.
QString DescribeRow(QQuickItem* row) {
  QStringList texts;
  std::vector<QQuickItem*> inside;
  Touch::Collect(row, inside);
  for (QQuickItem* item : inside) {
    const QString text = Touch::PlainText(item);
    if (!text.isEmpty() && !texts.contains(text)) texts << text;
  }
  QString name = QStringLiteral("row %1").arg(row->property("itemIndex").toInt());
  if (!texts.isEmpty()) name += QStringLiteral(" \"%1\"").arg(texts.join(QLatin1Char(' ')));
  return name.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Every key a person can see and press in the bars of the shown page, and with rows the
// rows of its lists drawn as pressable, in reading order.
std::vector<Key> Keys(QQuickWindow& window, bool rows) {
  std::vector<QQuickItem*> all;
  Touch::Collect(window.contentItem(), all);
  std::vector<Key> keys;
  for (QQuickItem* bar : all) {
    if (!IsBar(bar)) continue;
    std::vector<QQuickItem*> inside;
    Touch::Collect(bar, inside);
    for (QQuickItem* item : inside) {
      if (item == bar || !TakesKeyPresses(item)) continue;
      if (std::any_of(keys.begin(), keys.end(), [item](const Key& k) { return k.item == item; })) continue;
      QPointF centre;
      if (!Pressable(window, item, &centre)) continue;
      keys.push_back({item, centre, bar->objectName(), Describe(item, bar)});
    }
  }
  if (!rows) return SortedByPlace(keys);
  for (QQuickItem* item : all) {
    // A keyboard's keys type, they are no page's keys; a list is dragged.
    if (Touch::IsList(item) || !TakesKeyPresses(item) || Within(item, IsBar) || Within(item, IsKeyboard)) continue;
    if (std::any_of(keys.begin(), keys.end(), [item](const Key& k) { return k.item == item; })) continue;
    QPointF centre;
    if (QQuickItem* row = Within(item, IsRow)) {
      // A row counts once, by its body, and only when drawn as pressable.
      if (item->objectName() != QStringLiteral("bodyArea") || item->parentItem() != row || !OffersAPress(row) ||
          !Pressable(window, item, &centre))
        continue;
      keys.push_back({item, centre, kRowBar, DescribeRow(row)});
    } else if (Pressable(window, item, &centre)) {
      keys.push_back({item, centre, kRowBar, Describe(item, nullptr)});
    }
  }
  return SortedByPlace(keys);
}

// A tab of a title bar drawn with neither a text nor an icon: one the page did not set,
// counted by the page before.
bool UnlabelledTab(QQuickWindow& window, QQuickItem* item) {
  static const QRegularExpression tab(QStringLiteral("^tab[0-9]+$"));
  if (!tab.match(item->objectName()).hasMatch()) return false;
  std::vector<QQuickItem*> inside;
  Touch::Collect(item, inside);
  return std::none_of(inside.begin(), inside.end(), [&](QQuickItem* part) {
    if (Touch::VisibleRect(&window, part).isEmpty() || Touch::EffectiveOpacity(part) <= 0.01) return false;
    return !Touch::PlainText(part).isEmpty() || !part->property("source").toString().isEmpty();
  });
}

// What the title bars show of another page's: its tabs, its icons or its count of tabs.
QString TitleBarFaults(QQuickWindow& window) {
  std::vector<QQuickItem*> all;
  Touch::Collect(window.contentItem(), all);
  QStringList faults;
  const auto fault = [&](const QString& what) {
    if (!faults.contains(what)) faults << what;
  };
  for (QQuickItem* bar : all) {
    if (!bar->objectName().toLower().contains(QLatin1String("titlebar"))) continue;
    std::vector<QQuickItem*> inside;
    Touch::Collect(bar, inside);
    for (QQuickItem* item : inside) {
      if (Touch::VisibleRect(&window, item).isEmpty()) continue;
      if (Touch::PlainText(item) == kStaleTab) fault(QStringLiteral("another page's tabs"));
      if (item->property("source").toString() == kStaleIcon) fault(QStringLiteral("another page's icon"));
      if (UnlabelledTab(window, item)) fault(QStringLiteral("another page's count of tabs"));
    }
  }
  return faults.join(QStringLiteral(", "));
}

QString Text(const QVariant& value) {
  QString text;
  QDebug(&text).nospace() << value;
  return text;
}

void ReadProperties(const QString& prefix, const QObject* object, QHash<QString, QString>& out) {
  if (object == nullptr) return;
  const QMetaObject* meta = object->metaObject();
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (!property.isReadable()) continue;
    out.insert(prefix + QLatin1Char('.') + QString::fromLatin1(property.name()), Text(property.read(object)));
  }
}

// Size and time of every file below the root but the logs: a save shows there.
void ReadFiles(QHash<QString, QString>& out) {
  const QString root = qEnvironmentVariable("BELSORA_ROOT");
  if (root.isEmpty() || root == QStringLiteral("/")) return;
  QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QFileInfo file(files.next());
    if (file.suffix() == QStringLiteral("log") || file.path().endsWith(QStringLiteral("/logs"))) continue;
    out.insert(file.filePath().mid(root.size()),
               QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()));
  }
}

// The texts the page shows outside its bars, in view. A tab whose page's handler did
// nothing shows no text it did not show before, even where the tab's own selection hides
// the rows of the tab before it.
QSet<QString> ShownContent(QQuickWindow& window) {
  QSet<QString> shown;
  for (const DrawnText& text : DrawnTexts(window)) {
    const QString path = text.item.toLower();
    if (!text.inView || path.contains(QLatin1String("titlebar")) || path.contains(QLatin1String("actionbar"))) continue;
    shown.insert(text.text);
  }
  return shown;
}

struct State {
  int page = 0;
  const void* presenter = nullptr;
  QHash<QString, QString> properties;
  QSet<QString> content;
  QHash<QString, QString> files;
};

class Press : public QObject {
 public:
  Press(QQmlApplicationEngine& engine, QQuickWindow& window, int key, bool rows, QString report, QString png)
      : m_engine(engine),
        m_window(&window),
        m_key(key),
        m_rows(rows),
        m_report(std::move(report)),
        m_png(std::move(png)) {
    auto* screens = HMI::GUI_ScreenManager_C::Instance();
    const auto count = [this] { ++m_events; };
    connect(screens, &HMI::GUI_ScreenManager_C::showCurrentPage, this, count);
    connect(screens, &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged, this, count);
    connect(screens, &HMI::GUI_ScreenManager_C::sleepModeScreenVisibleChanged, this, count);
    connect(screens, &HMI::GUI_ScreenManager_C::levelingAidScreenVisibleChanged, this, count);
    connect(screens, &HMI::GUI_ScreenManager_C::serviceContactScreenVisibleChanged, this, count);
    connect(screens, &HMI::GUI_ScreenManager_C::autoTriggerScreenVisibleChanged, this, count);
  }

  void start() {
    m_keys = Keys(*m_window, m_rows);
    m_lines << QStringLiteral("title\t%1").arg(TitleBarFaults(*m_window));
    m_lines << QStringLiteral("keys\t%1").arg(m_keys.size());
    for (size_t k = 0; k < m_keys.size(); ++k)
      m_lines << QStringLiteral("key\t%1\t%2\t%3").arg(k).arg(m_keys[k].bar, m_keys[k].name);
    if (m_key < 0 || m_key >= static_cast<int>(m_keys.size())) {
      finish();
      return;
    }
    m_before = read();
    QTimer::singleShot(kSettleMs, this, [this] { press(); });
  }

 private:
  State read() const {
    State state;
    auto* screens = HMI::GUI_ScreenManager_C::Instance();
    state.page = screens->getCurrentScreenID();
    state.presenter = screens->getCurrentScreenPresenter();
    for (const char* name : kDataObjects)
      ReadProperties(QString::fromLatin1(name),
                     qvariant_cast<QObject*>(m_engine.rootContext()->contextProperty(QString::fromLatin1(name))),
                     state.properties);
    ReadProperties(QStringLiteral("presenter"), screens->getCurrentScreenPresenter(), state.properties);
    ReadFiles(state.files);
    if (m_window) state.content = ShownContent(*m_window);
    return state;
  }

  void press() {
    m_settled = read();
    m_eventsBefore = m_events;
    ListenForBusinessCalls();
    const Key& key = m_keys[static_cast<size_t>(m_key)];
    // The log between these lines says which key the press sent and where it ended.
    std::printf("belsora-page-viewer: sweep presses key %d\n", m_key);
    std::fflush(stdout);
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, key.centre.toPoint());
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, key.centre.toPoint());
    m_pressed.start();
    QTimer::singleShot(kLookMs, this, [this] { look(); });
  }

  // A new page or a message answers the key at once; anything else has until the end.
  void look() {
    auto* screens = HMI::GUI_ScreenManager_C::Instance();
    const bool shown = m_events != m_eventsBefore || screens->getCurrentScreenID() != m_settled.page ||
                       screens->getCurrentScreenPresenter() != m_settled.presenter;
    if (shown || m_pressed.elapsed() >= kAnswerMs) {
      answer();
      return;
    }
    QTimer::singleShot(kLookMs, this, [this] { look(); });
  }

  void answer() {
    std::printf("belsora-page-viewer: sweep pressed key %d\n", m_key);
    std::fflush(stdout);
    const State after = read();
    QStringList evidence;
    if (after.page != m_settled.page)
      evidence << QStringLiteral("page %1").arg(after.page);
    else if (after.presenter != m_settled.presenter)
      evidence << QStringLiteral("page %1 anew").arg(after.page);
    if (m_events != m_eventsBefore) evidence << QStringLiteral("a page or message shown");
    QStringList files;
    for (auto it = after.files.cbegin(); it != after.files.cend(); ++it)
      if (m_settled.files.value(it.key()) != it.value()) files << it.key();
    for (auto it = m_settled.files.cbegin(); it != m_settled.files.cend(); ++it)
      if (!after.files.contains(it.key())) files << it.key();
    if (!files.isEmpty()) evidence << QStringLiteral("stored ") + files.mid(0, 2).join(QLatin1Char(' '));
    // Only a property that held still while the page settled can speak for the key, and
    // only when it is the value the key is meant to change (the driver's list says).
    QStringList properties;
    if (after.presenter == m_settled.presenter) {
      for (auto it = after.properties.cbegin(); it != after.properties.cend(); ++it) {
        const auto settled = m_settled.properties.constFind(it.key());
        if (settled == m_settled.properties.cend() || settled.value() == it.value()) continue;
        if (m_before.properties.value(it.key()) != settled.value()) continue;
        properties << it.key();
      }
    }
    // "page.content": the page shows a text it did not show before, and held still while
    // it settled.
    if (after.presenter == m_settled.presenter && m_before.content == m_settled.content &&
        !(after.content - m_settled.content).isEmpty())
      properties << QStringLiteral("page.content");
    properties.sort();
    // A question asked is no answer; an order given to the business layer is.
    static const QRegularExpression question(
        QStringLiteral(
            "^(get|is|check|has|build|format|weighttostring|convert|compute|read|query|find|calculate|search|"
            "deviceorserviceinterfaceisavailable)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList orders;
    for (const QString& call : BusinessCallsHeard())
      if (!question.match(call).hasMatch() && !orders.contains(call)) orders << call;
    if (!orders.isEmpty()) evidence << QStringLiteral("asked ") + orders.mid(0, 3).join(QLatin1Char(' '));
    // A new picture alone is no evidence: a key that only repaints does nothing. Drawn only
    // for a key that did nothing (drawing the page is most of what a look at it costs).
    if (evidence.isEmpty() && m_window) (void)m_window->grabWindow().save(m_png, "PNG");
    m_lines << QStringLiteral("pressed\t%1\t%2\t%3")
                   .arg(m_key)
                   .arg(evidence.join(QStringLiteral("; ")), properties.join(QLatin1Char(' ')));
    finish();
  }

  void finish() {
    QFile file(m_report);
    bool written = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
      QTextStream out(&file);
      for (const QString& line : m_lines) out << line << '\n';
      out.flush();
      written = out.status() == QTextStream::Ok;
    }
    // The sweep's own test plants a leak here, after the report: the exit's leak check
    // must still fail the key.
    if (qEnvironmentVariableIsSet("BELSORA_SWEEP_PLANTED_LEAK")) {
      [[maybe_unused]] static char* volatile planted;
      planted = new char[64];
      planted = nullptr;
    }
    QGuiApplication::exit(written ? 0 : 1);
  }

  QQmlApplicationEngine& m_engine;
  QPointer<QQuickWindow> m_window;
  int m_key;
  bool m_rows;
  QString m_report;
  QString m_png;
  std::vector<Key> m_keys;
  QStringList m_lines;
  State m_before;
  State m_settled;
  int m_events = 0;
  int m_eventsBefore = 0;
  QElapsedTimer m_pressed;
};

// ---------------------------------------------------------------- the driver

struct SweptKey {
  QString bar;
  QString name;
  QString sent;     // the key numbers the press handed the screen manager
  QString ended;    // where the key ended when a default handler took it
  QString outcome;  // handled, dropped, or why the run gave no answer
  QString evidence;
  QString changed;  // the screens' properties the press changed, a space between
};

struct SweptPage {
  int number = 0;
  int tab = -1;  // a tab the crawl reached, shown with --tab
  QString path;
  QString presenter;
  QStringList seed;
  QString title;    // what the title bar showed of another page's
  QString failure;  // why the page could not be swept
  std::vector<SweptKey> keys;
};

struct Job {
  SweptPage* page;
  int key;
};

// The picture of the page after a dropped key; a tab the crawl reached has its own.
QString Picture(const QString& folder, const SweptPage& page, size_t key) {
  const QString tab = page.tab >= 0 ? QStringLiteral("-tab-%1").arg(page.tab) : QString();
  return folder + QStringLiteral("/page-%1%2-key-%3.png").arg(page.number, 3, 10, QLatin1Char('0')).arg(tab).arg(key);
}

bool ReadRows(const QString& table, std::deque<SweptPage>& pages) {
  QFile f(table);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  (void)f.readLine();
  while (!f.atEnd()) {
    const QStringList cells = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
    if (cells.size() < 3 || cells[1].isEmpty()) continue;
    bool ok = false;
    SweptPage page;
    page.number = cells[0].toInt(&ok);
    page.path = cells[1];
    page.presenter = cells[2];
    if (ok) pages.push_back(page);
  }
  return true;
}

// The key numbers handed to the screen manager between the press markers, and where the
// key ended when a default handler took it.
void ReadLog(const QString& log, int key, SweptKey& out) {
  QFile f(log);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  const QString start = QStringLiteral("sweep presses key %1").arg(key);
  const QString end = QStringLiteral("sweep pressed key %1").arg(key);
  static const QRegularExpression sent(QStringLiteral("onGlobalKeyPress, key: (-?\\d+)"));
  static const QRegularExpression root(QStringLiteral("pressed key is (-?\\d+)"));
  bool inside = false;
  QStringList keys;
  QStringList ends;
  while (!f.atEnd()) {
    const QString line = QString::fromUtf8(f.readLine());
    if (line.contains(start)) inside = true;
    if (line.contains(end)) break;
    if (!inside) continue;
    if (const auto m = sent.match(line); m.hasMatch()) keys << m.captured(1);
    if (const auto m = root.match(line); m.hasMatch()) ends << QStringLiteral("no handler for key ") + m.captured(1);
    if (line.contains(QLatin1String("Confirm button is pressed."))) ends << QStringLiteral("the default Confirm");
    if (line.contains(QLatin1String("Cancel button is pressed."))) ends << QStringLiteral("the default Cancel");
  }
  out.sent = keys.join(QLatin1Char(','));
  out.ended = ends.join(QStringLiteral(", "));
}

// The run's report: the first run of a page lists its keys; every run its press.
bool ReadReport(const QString& report, SweptPage& page, int key) {
  QFile f(report);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  std::vector<SweptKey> listed;
  QString title;
  bool pressed = false;
  QString evidence;
  QString changed;
  while (!f.atEnd()) {
    const QStringList cells = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n')).split(QLatin1Char('\t'));
    if (cells[0] == QStringLiteral("title") && cells.size() > 1) title = cells[1];
    if (cells[0] == QStringLiteral("key") && cells.size() > 3)
      listed.push_back({cells[2], cells[3], {}, {}, {}, {}, {}});
    if (cells[0] == QStringLiteral("pressed") && cells.size() > 3 && cells[1].toInt() == key) {
      pressed = true;
      evidence = cells[2];
      changed = cells[3];
    }
  }
  if (key == 0) {
    page.title = title;
    page.keys = listed;
  }
  if (key >= static_cast<int>(page.keys.size())) return true;
  SweptKey& swept = page.keys[static_cast<size_t>(key)];
  if (key >= static_cast<int>(listed.size()) || listed[static_cast<size_t>(key)].name != swept.name) {
    swept.outcome = QStringLiteral("the page showed other keys");
    return true;
  }
  if (!pressed) return false;
  // The driver counts a changed property once it knows the key's name and what it sent.
  swept.outcome = evidence.isEmpty() ? QStringLiteral("dropped") : QStringLiteral("handled");
  swept.evidence = evidence;
  swept.changed = changed;
  return true;
}

// "page<TAB>key<TAB>property<TAB>why", '#' lines and blank lines aside: the value a key
// is meant to change, page "*" for every page.
struct KeyValue {
  QString page;
  QString key;
  QString property;
};

bool ReadValues(const QString& file, std::vector<KeyValue>& values) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  while (!f.atEnd()) {
    const QString line = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList cells = line.split(QLatin1Char('\t'));
    if (cells.size() != 4 || cells[2].isEmpty()) return false;
    values.push_back({cells[0], cells[1], cells[2]});
  }
  return true;
}

// The names a list may give a key by: its name, its items without what it shows, the key
// numbers it sent and, for the tab already selected, "selected tab".
QStringList KeyNames(const SweptKey& key) {
  QStringList names{key.name, key.name.section(QStringLiteral(" \""), 0, 0).section(QStringLiteral(" ("), 0, 0)};
  if (key.name.endsWith(QStringLiteral("(selected)"))) names << QStringLiteral("selected tab");
  names += key.sent.split(QLatin1Char(','), Qt::SkipEmptyParts);
  return names;
}

// A dropped key that changed the value it is meant to change did what it is there for.
void CountValues(std::deque<SweptPage>& pages, const std::vector<KeyValue>& values, const QString& folder) {
  for (SweptPage& page : pages) {
    for (size_t k = 0; k < page.keys.size(); ++k) {
      SweptKey& key = page.keys[k];
      if (key.outcome != QStringLiteral("dropped")) continue;
      const QStringList names = KeyNames(key);
      const QStringList changed = key.changed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      for (const KeyValue& value : values) {
        if ((value.page != QStringLiteral("*") && value.page != QString::number(page.number)) ||
            !names.contains(value.key) || !changed.contains(value.property))
          continue;
        key.outcome = QStringLiteral("handled");
        key.evidence = QStringLiteral("changed ") + value.property;
        QFile::remove(Picture(folder, page, k));
        break;
      }
    }
  }
}

// A tab counts by what its page then shows: its content changed, or another page or a
// message came. A tab whose page's handler only selected it (and repainted, or asked the
// business layer something on the way) is dropped, whatever else the press set off.
void CountTabsByContent(std::deque<SweptPage>& pages) {
  for (SweptPage& page : pages) {
    for (SweptKey& key : page.keys) {
      if (!key.name.contains(QStringLiteral("tabs/tab")) || key.name.endsWith(QStringLiteral("(selected)"))) continue;
      if (key.outcome != QStringLiteral("handled")) continue;
      const bool shown = key.evidence.startsWith(QStringLiteral("page ")) ||
                         key.evidence.contains(QStringLiteral("a page or message shown"));
      if (shown || key.changed.split(QLatin1Char(' ')).contains(QStringLiteral("page.content"))) continue;
      key.outcome = QStringLiteral("dropped");
      key.evidence = QStringLiteral("the page shows what it showed (%1)").arg(key.evidence);
    }
  }
}

// A row answers a press by what its page then shows or keeps: a page or message, the
// store, the business layer, or any value of the screens it changed (its mark, a value,
// the action bar's save menu). A row the press left as it was did nothing.
void CountRowsByChange(std::deque<SweptPage>& pages, const QString& folder) {
  for (SweptPage& page : pages) {
    for (size_t k = 0; k < page.keys.size(); ++k) {
      SweptKey& key = page.keys[k];
      if (key.bar != kRowBar || key.outcome != QStringLiteral("dropped") || key.changed.isEmpty()) continue;
      key.outcome = QStringLiteral("handled");
      key.evidence = QStringLiteral("changed ") + key.changed;
      QFile::remove(Picture(folder, page, k));
    }
  }
}

// How a sweep goes over the pages: all of them, or the pages reached from the start pages
// (each page a handled key or row opened, each tab a handled tab showed), each set up as
// the gallery sets it up with the user's options after; with rows the lists' rows too.
struct SweepPlan {
  QList<int> crawl;  // the start pages; empty: every page chosen
  QStringList user;  // options after every page's own (a user logged in)
  bool rows = false;
};

// The sanitizer's own line of a viewer that failed ("SUMMARY: AddressSanitizer:
// heap-use-after-free … in <function>", or UndefinedBehaviorSanitizer's runtime error), so
// that the sweep's fault says what the sanitizer found; empty for another failure.
QString SanitizerSummary(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString runtimeError;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QStringLiteral("SUMMARY: "))) return line.left(400);
    if (runtimeError.isEmpty() && line.contains(QStringLiteral(": runtime error: "))) runtimeError = line.left(400);
  }
  return runtimeError;
}

class Sweeper {
 public:
  // Sweeps pages, or with a crawl the start pages found among them and what they reach,
  // which it adds to pages.
  Sweeper(std::deque<SweptPage>& pages, const SweepPlan& plan, const QString& folder, int jobs, ForkClient& server)
      : m_pages(pages), m_plan(plan), m_folder(folder), m_jobs(jobs), m_server(server) {
    if (m_plan.crawl.isEmpty()) {
      for (SweptPage& page : m_pages) m_queue.push_back({&page, 0});
      return;
    }
    for (const SweptPage& page : m_pages) m_table.insert(page.number, page);
    m_pages.clear();
    for (int number : m_plan.crawl) Reach(number, -1);
  }

  void start() {
    for (int k = 0; k < m_jobs; ++k) next();
    if (m_running == 0) QCoreApplication::quit();
  }

 private:
  void next() {
    if (m_queue.empty()) return;
    const Job job = m_queue.front();
    m_queue.pop_front();
    auto scratch = std::make_shared<QTemporaryDir>();
    const QString report = scratch->filePath(QStringLiteral("report.tsv"));
    const QString log = scratch->filePath(QStringLiteral("log.txt"));
    const QString png = Picture(m_folder, *job.page, static_cast<size_t>(job.key));
    QFile::remove(png);
    const QString root = scratch->filePath(QStringLiteral("root"));
    (void)QDir().mkpath(root);
    const QString errors = scratch->filePath(QStringLiteral("errors.txt"));
    QStringList arguments{QString::number(job.page->number), png,
                          QStringLiteral("--sweep-press"),   QString::number(job.key),
                          QStringLiteral("--sweep-report"),  report};
    if (m_plan.rows) arguments << QStringLiteral("--sweep-rows");
    if (job.page->presenter.isEmpty()) arguments << QStringLiteral("--stub");
    arguments << job.page->seed;
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    ++m_running;
    const int id = m_server.run(log, errors, root, arguments,
                                [this, scratch, timer, job, report, log, errors](const ForkClient::Ended& ended) {
                                  const bool timedOut = !timer->isActive();
                                  timer->stop();
                                  Finish(job, report, log, errors, timedOut, ended);
                                });
    QObject::connect(timer.get(), &QTimer::timeout, &m_server, [this, id] { m_server.kill(id); });
    timer->start(kRunTimeoutMs);
  }

  // What a run left: its key's outcome or its page's failure; then the page's other keys
  // queued after its first run, what the press reached followed, and the next runs started.
  void Finish(const Job& job, const QString& report, const QString& log, const QString& errors, bool timedOut,
              const ForkClient::Ended& ended) {
    SweptPage& page = *job.page;
    const bool read = ReadReport(report, page, job.key);
    QString failure;
    if (timedOut)
      failure = QStringLiteral("no answer within %1 s").arg(kRunTimeoutMs / 1000);
    else if (ended.crashed)
      failure = QStringLiteral("the viewer crashed");
    else if (ended.code != 0 || !read)
      failure = QStringLiteral("the viewer ended with %1").arg(ended.code);
    if (!failure.isEmpty()) {
      const QString why = SanitizerSummary(errors);
      if (!why.isEmpty()) failure += QStringLiteral(": ") + why;
    }
    if (job.key < static_cast<int>(page.keys.size())) {
      SweptKey& key = page.keys[static_cast<size_t>(job.key)];
      ReadLog(log, job.key, key);
      // A run that failed after its press (a sanitizer's report at the exit, a hang) fails
      // its key, whatever the press showed first.
      if (!failure.isEmpty()) key.outcome = failure;
    } else if (!failure.isEmpty()) {
      page.failure = failure;
    }
    if (job.key == 0)
      for (int k = 1; k < static_cast<int>(page.keys.size()); ++k) m_queue.push_back({&page, k});
    if (!m_plan.crawl.isEmpty() && job.key < static_cast<int>(page.keys.size()))
      Follow(page, page.keys[static_cast<size_t>(job.key)]);
    --m_running;
    while (m_running < m_jobs && !m_queue.empty()) next();
    if (m_running == 0 && m_queue.empty()) QCoreApplication::quit();
  }

  // A page of the table, or one of its tabs, swept once the crawl reaches it.
  void Reach(int number, int tab) {
    const auto row = m_table.constFind(number);
    if (row == m_table.cend() || m_reached.contains({number, tab})) return;
    m_reached.insert({number, tab});
    SweptPage page = row.value();
    page.tab = tab;
    if (tab >= 0) page.seed << QStringLiteral("--tab") << QString::number(tab);
    page.seed += m_plan.user;
    m_pages.push_back(page);
    m_queue.push_back({&m_pages.back(), 0});
  }

  // What a handled press reached: the page it opened, the tab it showed.
  void Follow(const SweptPage& page, const SweptKey& key) {
    // A tab that shows new content, or a row that changed anything, counts once the sweep
    // is over; it is followed now.
    const bool changed =
        !key.changed.isEmpty() && (key.bar == kRowBar || key.changed.contains(QLatin1String("page.content")));
    if (key.outcome != QStringLiteral("handled") && !changed) return;
    static const QRegularExpression opened(QStringLiteral("^page (\\d+)"));
    static const QRegularExpression tab(QStringLiteral("tabs/tab(\\d)"));
    if (const auto m = opened.match(key.evidence); m.hasMatch()) Reach(m.captured(1).toInt(), -1);
    // Each tab once, from the page as it opens.
    if (const auto m = tab.match(key.name);
        page.tab < 0 && m.hasMatch() && !key.name.endsWith(QStringLiteral("(selected)")))
      Reach(page.number, 20 + m.captured(1).toInt());
  }

  std::deque<SweptPage>& m_pages;
  const SweepPlan& m_plan;
  QHash<int, SweptPage> m_table;
  QSet<QPair<int, int>> m_reached;
  QString m_folder;
  int m_jobs = 1;
  std::deque<Job> m_queue;
  int m_running = 0;
  ForkClient& m_server;
};

QString Cell(QString text) {
  return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

bool WriteSweep(const QString& folder, const std::deque<SweptPage>& pages) {
  QFile f(folder + QStringLiteral("/sweep.tsv"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&f);
  out << "page\tkey\tbar\tname\tsent\tended\toutcome\tevidence\tchanged\tpresenter\tseed\n";
  for (const SweptPage& page : pages) {
    const QString tail =
        QLatin1Char('\t') + page.presenter + QLatin1Char('\t') + Cell(page.seed.join(QLatin1Char(' ')));
    out << page.number << "\ttitle\t\t\t\t\t" << (page.title.isEmpty() ? QStringLiteral("own") : Cell(page.title))
        << '\t' << Cell(page.failure) << '\t' << tail << '\n';
    for (size_t k = 0; k < page.keys.size(); ++k) {
      const SweptKey& key = page.keys[k];
      out << page.number << '\t' << k << '\t' << Cell(key.bar) << '\t' << Cell(key.name) << '\t' << key.sent << '\t'
          << Cell(key.ended) << '\t' << Cell(key.outcome.isEmpty() ? QStringLiteral("no answer") : key.outcome) << '\t'
          << Cell(key.evidence) << '\t' << key.changed << tail << '\n';
    }
  }
  return out.status() == QTextStream::Ok && f.flush();
}

}  // namespace

void ShowPageBelow(int page) {
  constexpr int kBalanceMenu = 171;
  constexpr int kGeneralSettings = 172;
  // The models are there in the program before any page: a key may ask them.
  auto* models = HMI::GUI_ModelManager_C::Instance();
  if (models->GetAppSwitchModel() == nullptr) models->Initialize();
  // An application runs, basic weighing unless the seeds chose one: its work page lies
  // at the bottom of the stack.
  if (models->GetAppSwitchModel()->getCurrentApplication() == BalanceBusiness::APP_TYPE_NONE) {
    models->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_WEIGHING);
    QCoreApplication::processEvents();
  }
  HMI::GUI_ScreenManager_C::Instance()->showScreen(page == kBalanceMenu ? kGeneralSettings : kBalanceMenu, true);
  QCoreApplication::processEvents();
}

void LeaveAnotherPagesTitleBar() {
  auto* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
  data->set_tabItemNumber(4);
  data->set_tabItem1Text(kStaleTab);
  data->set_tabItem2Text(kStaleTab);
  data->set_tabItem3Text(kStaleTab);
  data->set_tabItem4Text(kStaleTab);
  data->set_titleBarTopIcon(kStaleIcon);
  data->set_titleBarTopBottomIcon(kStaleIcon);
  data->setContentTitleMainText(kStaleTitle);
  // The keyboards' titles and tabs, which their pages set from the field they edit.
  auto* keyboard = HMI::SCR_KeyboardDataHandler_C::Instance();
  for (const char* title :
       {"ContentTitleMainText", "AlphaKeyboardContentTitleMainText", "NumberKeyboardContentTitleMainText",
        "LanguageKeyboardContentTitleMainText", "TimeServerNameKeyboardContentTitleMainText",
        "SpecialKeyboardContentTitleMainText", "IPKeyboardContentTitleMainText"})
    (void)keyboard->setProperty(title, kStaleTitle);
  for (int tab = 1; tab <= 4; ++tab) {
    (void)keyboard->setProperty(QByteArray("alphaKeyBoardTab%1Text").replace("%1", QByteArray::number(tab)), kStaleTab);
    (void)keyboard->setProperty(QByteArray("numberKeyBoardTabItem%1Text").replace("%1", QByteArray::number(tab)),
                                kStaleTab);
  }
}

void SweepPress(QQmlApplicationEngine& engine, QQuickWindow& window, int key, bool rows, const QString& report,
                const QString& png) {
  auto* press = new Press(engine, window, key, rows, report, png);
  press->setParent(&engine);
  press->start();
}

// The options of a sweep as a user (--as <file>: one line of viewer options, a tab
// between each, '#' lines aside), of a crawl (--crawl <page,page,...>) and of the rows
// (--rows), taken out of the arguments; false for bad ones.
bool TakeSweepPlan(int& argc, char* argv[], SweepPlan& plan) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rows") == 0) {
      plan.rows = true;
    } else if (std::strcmp(argv[i], "--crawl") == 0 && i + 1 < argc) {
      for (const QByteArray& part : QByteArray(argv[++i]).split(',')) {
        bool ok = false;
        plan.crawl << part.toInt(&ok);
        if (!ok) return false;
      }
    } else if (std::strcmp(argv[i], "--as") == 0 && i + 1 < argc) {
      QFile f(QString::fromLocal8Bit(argv[++i]));
      if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
      while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        plan.user += line.split(QLatin1Char('\t'));
      }
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return true;
}

int RunSweep(int argc, char* argv[]) {
  SweepPlan plan;
  if (!TakeSweepPlan(argc, argv, plan)) return 2;
  BatchArguments arguments;
  if (!ParseBatchArguments(argc, argv, false, arguments)) return 2;
  std::vector<KeyValue> values;
  for (const QString& file : arguments.valueFiles) {
    if (!ReadValues(file, values)) {
      std::fprintf(stderr, "belsora-page-viewer: the values file %s does not read\n", file.toLocal8Bit().constData());
      return 1;
    }
  }
  const QString& folder = arguments.folder;
  const int jobs = arguments.jobs;
  const QSet<int>& only = arguments.only;
  QCoreApplication application(argc, argv);
  std::deque<SweptPage> pages;
  if (!ReadRows((QString::fromUtf8(BELSORA_PAGES_DIR) + QStringLiteral("/GUI_PageTable.csv")), pages)) {
    std::fprintf(stderr, "belsora-page-viewer: the page table does not read\n");
    return 1;
  }
  QHash<int, QStringList> seeds;
  if (!ReadSeedFiles(arguments.seedFiles, seeds)) return 1;
  std::deque<SweptPage> chosen;
  for (SweptPage& page : pages) {
    page.seed = seeds.value(page.number);
    if (!plan.crawl.isEmpty() || only.isEmpty() || only.contains(page.number)) {
      if (plan.crawl.isEmpty()) page.seed += plan.user;
      chosen.push_back(page);
    }
  }
  if (chosen.empty()) {
    std::fprintf(stderr, "belsora-page-viewer: no such page in the table\n");
    return 1;
  }
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "belsora-page-viewer: cannot make %s\n", argv[2]);
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  ForkClient server;
  if (!server.start()) {
    std::fprintf(stderr, "belsora-page-viewer: the fork server did not start: %s\n",
                 server.error().toLocal8Bit().constData());
    return 1;
  }
  Sweeper sweeper(chosen, plan, folder, jobs, server);
  QTimer::singleShot(0, &application, [&sweeper] { sweeper.start(); });
  QCoreApplication::exec();
  const bool serverEnded = server.finish();
  if (!serverEnded)
    std::fprintf(stderr, "belsora-page-viewer: %s\n", server.error().toLocal8Bit().constData());
  CountValues(chosen, values, folder);
  CountTabsByContent(chosen);
  CountRowsByChange(chosen, folder);
  if (!WriteSweep(folder, chosen)) {
    std::fprintf(stderr, "belsora-page-viewer: cannot write the sweep\n");
    return 1;
  }
  size_t keys = 0;
  bool failed = false;
  for (const SweptPage& page : chosen) {
    keys += page.keys.size();
    failed = failed || !page.failure.isEmpty();
    for (const SweptKey& key : page.keys)
      failed = failed || (key.outcome != QStringLiteral("handled") && key.outcome != QStringLiteral("dropped"));
  }
  std::fprintf(stderr, "belsora-page-viewer: swept %lld pages, %zu keys in %lld s\n",
               static_cast<long long>(chosen.size()), keys, static_cast<long long>(clock.elapsed() / 1000));
  return failed || !serverEnded ? 1 : 0;
}

}  // namespace Viewer
