#include "TouchTargets.h"

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <QVariant>
#include <algorithm>

namespace Touch {

namespace {

// The children in the order they are drawn: by z, then as declared.
QList<QQuickItem*> PaintOrder(const QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  return children;
}

bool IsMouseArea(const QQuickItem* item) {
  for (const QMetaObject* m = item->metaObject(); m != nullptr; m = m->superClass())
    if (qstrcmp(m->className(), "QQuickMouseArea") == 0) return true;
  return false;
}

}  // namespace

// The y of the page area in the window (below the blank top bar).
qreal PageTop(const QQuickWindow* window) {
  const QVariant y = window->property("pageY");
  return y.isValid() ? y.toReal() : 0.0;
}

qreal EffectiveOpacity(const QQuickItem* item) {
  qreal opacity = 1.0;
  for (; item != nullptr; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

bool Related(const QQuickItem* a, const QQuickItem* b) {
  for (const QQuickItem* p = a; p != nullptr; p = p->parentItem())
    if (p == b) return true;
  for (const QQuickItem* p = b; p != nullptr; p = p->parentItem())
    if (p == a) return true;
  return false;
}

// The topmost item at the scene point for which pred holds, among those drawn there.
QQuickItem* TopmostAt(QQuickItem* item, QPointF scene, const std::function<bool(const QQuickItem*)>& pred) {
  if (!item->isVisible() || item->opacity() <= 0.0) return nullptr;
  const QPointF local = item->mapFromScene(scene);
  if (item->clip() && !item->contains(local)) return nullptr;
  const QList<QQuickItem*> children = PaintOrder(item);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (QQuickItem* hit = TopmostAt(*it, scene, pred)) return hit;
  }
  return item->contains(local) && pred(item) ? item : nullptr;
}

// A Flickable, ListView or GridView: a list a person drags.
bool IsList(const QQuickItem* item) {
  for (const QMetaObject* m = item->metaObject(); m != nullptr; m = m->superClass())
    if (qstrcmp(m->className(), "QQuickFlickable") == 0) return true;
  return false;
}

bool Drawn(const QQuickItem* item) { return item->flags().testFlag(QQuickItem::ItemHasContents); }

bool Enabled(const QQuickItem* item) {
  // A mouse area keeps an enabled flag of its own besides the item's.
  const QVariant own = item->property("enabled");
  return item->isEnabled() && (!own.isValid() || own.toBool());
}

// A receiver that takes presses in every state but answers them only in some (a list
// row drawn inactive) says which in its "pressable" property.
bool AnswersPresses(const QQuickItem* item) {
  const QVariant pressable = item->property("pressable");
  return !pressable.isValid() || pressable.toBool();
}

// What takes a press there, or would were it enabled.
bool TakesPresses(const QQuickItem* item) {
  return item->acceptedMouseButtons().testFlag(Qt::LeftButton) || IsMouseArea(item);
}

// The press reaches the key the item belongs to: the receiver is the item, lies inside
// it, holds it, shares one of its three nearest ancestors (a label and the mouse area of
// the same key), or covers the whole of it (the mouse area of a row over its label).
bool ReachesItsKey(const QQuickItem* receiver, const QQuickItem* item) {
  if (Related(receiver, item)) return true;
  const QRectF area = receiver->mapRectToScene(QRectF(0, 0, receiver->width(), receiver->height()));
  const QRectF label = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  if (area.contains(label) && area.width() * area.height() < 4 * label.width() * label.height() + 40000) return true;
  const QQuickItem* ancestor = item->parentItem();
  for (int level = 0; level < 3 && ancestor != nullptr; ++level, ancestor = ancestor->parentItem()) {
    for (const QQuickItem* p = receiver; p != nullptr; p = p->parentItem())
      if (p == ancestor) return true;
  }
  return false;
}

QString PlainText(const QQuickItem* item) {
  const QVariant value = item->property("text");
  if (!value.isValid() || value.typeId() != QMetaType::QString) return {};
  QString text = value.toString();
  if (text.contains(QLatin1Char('<'))) text = QTextDocumentFragment::fromHtml(text).toPlainText();
  return text.trimmed();
}

void Collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
  if (!item->isVisible() || item->opacity() <= 0.0) return;
  out.push_back(item);
  for (QQuickItem* child : PaintOrder(item)) Collect(child, out);
}

// The part of the item a person can see: inside the page area and every clipping item
// above it, in the scene.
QRectF VisibleRect(const QQuickWindow* window, const QQuickItem* item) {
  QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  rect &= QRectF(0, PageTop(window), kPageWidth, kPageHeight);
  for (const QQuickItem* p = item->parentItem(); p != nullptr && !rect.isEmpty(); p = p->parentItem()) {
    if (p->clip()) rect &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
  }
  return rect;
}

// Why the item could not be pressed by a person now; empty when it could.
QString Unpressable(QQuickWindow* window, const QQuickItem* item, QPointF* centreOut) {
  if (!item->isVisible()) return QStringLiteral("not visible");
  if (item->width() <= 0 || item->height() <= 0) return QStringLiteral("no size");
  if (EffectiveOpacity(item) <= 0.01) return QStringLiteral("transparent");
  if (!item->isEnabled()) return QStringLiteral("disabled");
  const QRectF visible = VisibleRect(window, item);
  const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  // Half of it shows at least (a tall item: 20 pixels), as a key must to be pressed.
  if (visible.width() < 1 || visible.height() < std::min<qreal>(whole.height() / 2, 20))
    return QStringLiteral("outside the page area or scrolled out of view");
  const QPointF centre = visible.center();
  const QQuickItem* drawn = TopmostAt(window->contentItem(), centre, Drawn);
  if (drawn == nullptr || !Related(drawn, item)) {
    return QStringLiteral("covered by %1 \"%2\"")
        .arg(drawn ? QString::fromLatin1(drawn->metaObject()->className()) : QStringLiteral("nothing"),
             drawn ? drawn->objectName() : QString());
  }
  const QQuickItem* receiver = TopmostAt(window->contentItem(), centre, TakesPresses);
  if (receiver == nullptr) return QStringLiteral("nothing takes a press there");
  if (!Enabled(receiver) || !receiver->acceptedMouseButtons().testFlag(Qt::LeftButton))
    return QStringLiteral("its key is disabled");
  if (!AnswersPresses(receiver)) return QStringLiteral("not pressable (drawn inactive)");
  if (!ReachesItsKey(receiver, item))
    return QStringLiteral("a press there goes to %1 \"%2\"")
        .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
  if (centreOut != nullptr) *centreOut = centre;
  return {};
}

}  // namespace Touch
