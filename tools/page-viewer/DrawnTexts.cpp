/*
 * Records what text a Qt Quick window shows and answers questions about the record. One walk over
 * the visual tree turns the visible, non-empty text items into plain values: text, place, fit and
 * title role. The reports and the checks for expected, unwanted, pattern and title texts read that
 * vector alone and touch no item. The walk therefore has to come first, while the window is drawn;
 * the others may follow in whatever order.
 */
#include "DrawnTexts.h"

#include <QFile>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

#include "TouchTargets.h"

namespace Viewer {

namespace {

// opacity() is an item's own value, while a parent's opacity also fades what is drawn below it.
// The chain is walked to its root, so a label at 1 inside a group at 0 counts as hidden.
bool Shown(const QQuickItem* item) {
  for (; item != nullptr; item = item->parentItem())
    if (!item->isVisible() || item->opacity() <= 0) return false;
  return true;
}

// The text as the item draws it: markup read as its format says (a plain-text item shows
// its tags).
QString ShownText(const QQuickItem* item) {
  const QVariant value = item->property("text");
  // An item without a string "text" gives an empty text, which DrawnTexts skips.
  if (value.typeId() != QMetaType::QString) return {};
  const QString text = value.toString();
  const QVariant format = item->property("textFormat");
  // The values of Qt::PlainText and Qt::AutoText, read here as the property's plain number.
  constexpr int kPlain = 0;
  constexpr int kAuto = 2;
  // An item with no textFormat property, such as a text input, is taken as plain. Automatic text
  // is markup only when it looks like it: "a < b" stays as it is, "<b>On</b>" becomes "On".
  const bool markup =
      format.isValid() && format.toInt() != kPlain && (format.toInt() != kAuto || Qt::mightBeRichText(text));
  return markup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// A title item: the main text of a content title (a keyboard's content title is a text
// itself), or a text of a title bar (the login page's bar among them) but its keys' and
// the tabs' not selected.
bool IsTitle(const QQuickItem* item) {
  const QString own = item->objectName();
  if (own == QLatin1String("contentTitle")) return true;
  // Unnamed items in between are skipped, so wrapping a text in a nameless layout does not change
  // its role.
  const QQuickItem* holder = item->parentItem();
  while (holder != nullptr && holder->objectName().isEmpty()) holder = holder->parentItem();
  if (own == QLatin1String("mainText") && holder != nullptr &&
      QStringList{QStringLiteral("contentTitle"), QStringLiteral("controlTitle"), QStringLiteral("switchTitle")}
          .contains(holder->objectName()))
    return true;
  for (const QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
    const QString name = p->objectName();
    // Tested on the way up, before the bar itself is reached: a text below a "...Button" inside a
    // title bar is refused here.
    if (name.endsWith(QLatin1String("Button"))) return false;
    // An item without a "selected" property has no say; only one that has it and is false refuses
    // the text.
    if (const QVariant selected = p->property("selected"); selected.isValid() && !selected.toBool()) return false;
    // A title bar left unnamed is still one by its type.
    if (name.contains(QLatin1String("titlebar"), Qt::CaseInsensitive) || name == QLatin1String("infoBar") ||
        QLatin1String(p->metaObject()->className()).startsWith(QLatin1String("TitleBar_QMLTYPE")))
      return true;
  }
  return false;
}

// Names are gathered upwards and prepended, so the path reads from the root down. Unnamed items
// leave no trace in it.
QString ItemPath(const QQuickItem* item) {
  QStringList names;
  for (; item != nullptr; item = item->parentItem())
    if (!item->objectName().isEmpty()) names.prepend(item->objectName());
  return names.join(QLatin1Char('/'));
}

// Why a text item does not fit its room; nullptr when it does.
const char* Misfit(const QQuickItem* item, QPointF at) {
  const qreal needs = item->property("contentWidth").toReal();
  // A wrapMode of 0 is no wrapping.
  const bool wraps = item->property("wrapMode").toInt() != 0;
  // The first fault found is the one told, so an elided text is "cut" whatever its sizes.
  if (item->property("truncated").toBool()) return "cut";
  // A wrapped text is as wide as its widest line: wider than its item, a word ran past it.
  if (needs > item->width() + 1) return "wider";
  // An item of no height is not measured against its text.
  if (item->height() > 0 && item->property("contentHeight").toReal() > item->height() + 2) return "taller";
  if (item->parentItem() == nullptr || wraps) return nullptr;
  // Drawn past the item that holds it: a label centred on a button wider than the button.
  const qreal w = item->width();
  const int align = item->property("horizontalAlignment").toInt();
  // Where the text starts inside its item. What is wider by more than 1 has returned above, so the
  // shift stays small: 100.6 centred in 100 starts at -0.3.
  const qreal left = needs <= w                  ? 0
                     : align == Qt::AlignRight   ? w - needs
                     : align == Qt::AlignHCenter ? (w - needs) / 2
                                                 : 0;
  const QRectF drawn(at.x() + left, at.y(), std::max(needs, w), item->height());
  const QQuickItem* holder = item->parentItem();
  // Both rectangles are in scene coordinates. A label 120 wide centred on a button 100 wide begins
  // 10 left of it, past the 2 allowed, and is "outside". Only the left and right sides are
  // compared.
  const QRectF room(holder->mapToScene(QPointF(0, 0)), QSizeF(holder->width(), holder->height()));
  if (holder->width() > 0 && (drawn.left() < room.left() - 2 || drawn.right() > room.right() + 2)) return "outside";
  return nullptr;
}

// Gives for example "12,40 100x20 needs 118".
QString Place(const DrawnText& text) {
  return QStringLiteral("%1,%2 %3x%4 needs %5")
      .arg(text.at.x())
      .arg(text.at.y())
      .arg(text.at.width())
      .arg(text.at.height())
      .arg(text.needs);
}

// A tab inside a value would shift the columns that follow it in the row.
QString Cell(QString text) { return text.replace(QLatin1Char('\t'), QLatin1Char(' ')); }

}  // namespace

std::vector<DrawnText> DrawnTexts(QQuickWindow& window) {
  std::vector<DrawnText> texts;
  // The visual tree: a page's items are children of the window, not of its content item.
  QList<QQuickItem*> items{window.contentItem()};
  // The list grows while the index runs over it, which visits parents before their children. An
  // index is used because appending may move the storage and would leave iterators dangling.
  for (qsizetype k = 0; k < items.size(); ++k) items += items[k]->childItems();
  for (QQuickItem* item : items) {
    // Compared by class name, as these item classes are not part of Qt's public headers.
    const bool label = item->inherits("QQuickText");
    if (!label && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit")) continue;
    if (!Shown(item) || item->width() <= 0) continue;
    DrawnText text;
    const QString plain = ShownText(item);
    text.text = plain.simplified();
    if (text.text.isEmpty()) continue;
    // Split before folding, since simplified() turns a line end into a blank: "Door\nopen" gives
    // the text "Door open" and the lines "Door" and "open".
    for (const QString& line : plain.split(QLatin1Char('\n')))
      if (!line.trimmed().isEmpty()) text.lines << line.simplified();
    const QPointF at = item->mapToScene(QPointF(0, 0));
    text.at = QRect(qRound(at.x()), qRound(at.y()), qRound(item->width()), qRound(item->height()));
    text.needs = qRound(item->property("contentWidth").toReal());
    text.inView = !Touch::VisibleRect(&window, item).isEmpty();
    text.item = ItemPath(item);
    text.title = IsTitle(item);
    // Input and edit items are not measured; their empty fault makes them count as fitting in the
    // checks below.
    if (label) {
      const char* fault = Misfit(item, at);
      if (fault != nullptr) text.fault = QLatin1String(fault);
    }
    texts.push_back(text);
  }
  return texts;
}

void ReportOverflow(const std::vector<DrawnText>& texts, long page) {
  const QByteArray file = qgetenv("BELSORA_VIEWER_OVERFLOW");
  if (file.isEmpty()) return;
  QFile out(QString::fromLocal8Bit(file));
  // Opened for appending, so lines of other pages in the same file stay.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  QByteArray lines;
  for (const DrawnText& text : texts) {
    if (text.fault.isEmpty()) continue;
    // The three strings go in with one arg() call: in a chain of calls, a "%4" inside a shown text
    // would be taken for a place to fill.
    lines += QStringLiteral("%1\t%2\t%3\t%4\n").arg(page).arg(text.fault, Place(text), text.text.left(80)).toUtf8();
  }
  // One write, so the pages the gallery draws at once do not mix their lines.
  (void)out.write(lines);
}

bool WriteTexts(const QString& file, const std::vector<DrawnText>& texts, long page) {
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QByteArray lines;
  for (const DrawnText& text : texts) {
    lines += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                 .arg(page)
                 .arg(text.fault.isEmpty() ? QStringLiteral("fits") : text.fault)
                 .arg(text.inView ? 1 : 0)
                 .arg(Place(text), Cell(text.item), Cell(text.text))
                 .toUtf8();
  }
  // write() may only fill the buffer, so flush() is what brings out a full disk. With no texts the
  // file is left empty and this is still true.
  return out.write(lines) == lines.size() && out.flush();
}

namespace {

bool InView(const std::vector<DrawnText>& texts, const QString& wanted, bool whole) {
  // Folded the same way as the recorded texts. The match is then exact: "Open" is not found in
  // "Open door".
  const QString want = wanted.simplified();
  return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& text) {
    // MissingTexts asks for a whole text, so one with a fault does not count. ShownTexts does not,
    // as an unwanted text is on the picture even when cut.
    return text.inView && (!whole || text.fault.isEmpty()) && (text.text == want || text.lines.contains(want));
  });
}

}  // namespace

QStringList MissingTexts(const std::vector<DrawnText>& texts, const QStringList& expected) {
  QStringList missing;
  for (const QString& wanted : expected)
    if (!InView(texts, wanted, true)) missing << wanted;
  return missing;
}

bool ShowsTitle(const std::vector<DrawnText>& texts, const QString& title) {
  const QString want = title.simplified();
  return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& text) {
    return text.title && text.inView && text.fault.isEmpty() && (text.text == want || text.lines.contains(want));
  });
}

// The fit is not asked for, so a title that ShowsTitle refuses for being cut still appears here.
// Equal titles are listed once.
QStringList ShownTitles(const std::vector<DrawnText>& texts) {
  QStringList shown;
  for (const DrawnText& text : texts)
    if (text.title && text.inView && !shown.contains(text.text)) shown << text.text;
  return shown;
}

QStringList UnmatchedPatterns(const std::vector<DrawnText>& texts, const QStringList& patterns) {
  QStringList unmatched;
  for (const QString& pattern : patterns) {
    const QRegularExpression expression(pattern);
    // A pattern that does not compile counts as unmatched. A match anywhere in the folded text is
    // enough unless the pattern anchors itself.
    const bool matched = expression.isValid() && std::any_of(texts.begin(), texts.end(), [&](const DrawnText& text) {
                           return text.inView && text.fault.isEmpty() && expression.match(text.text).hasMatch();
                         });
    if (!matched) unmatched << pattern;
  }
  return unmatched;
}

QStringList ShownTexts(const std::vector<DrawnText>& texts, const QStringList& unwanted) {
  QStringList shown;
  for (const QString& text : unwanted)
    if (InView(texts, text, false)) shown << text;
  return shown;
}

}  // namespace Viewer
