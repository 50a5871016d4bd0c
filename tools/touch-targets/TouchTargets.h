#pragma once
// What a person can see and press on the program's window: the items drawn inside the
// 800 x 480 page area, their texts, and whether one could be pressed at its centre (visible,
// enabled, answering presses, not transparent, at least half of it in view and the topmost
// drawn item there).
// The touch journeys press through it and the page viewer's key sweep finds its keys with
// it. GUI thread.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace Touch {

inline constexpr int kPageWidth = 800;
inline constexpr int kPageHeight = 480;

// The y of the page area in the window (below the blank top bar).
qreal PageTop(const QQuickWindow* window);
qreal EffectiveOpacity(const QQuickItem* item);
// One of the two is an ancestor of the other (or they are the same).
bool Related(const QQuickItem* a, const QQuickItem* b);
// The topmost item at the scene point for which pred holds, among those drawn there.
QQuickItem* TopmostAt(QQuickItem* item, QPointF scene, const std::function<bool(const QQuickItem*)>& pred);
// A Flickable, ListView or GridView: a list a person drags.
bool IsList(const QQuickItem* item);
bool Drawn(const QQuickItem* item);
// What takes a press there, or would were it enabled.
bool TakesPresses(const QQuickItem* item);
// A receiver that takes presses in every state but answers them only in some (a list
// row drawn inactive) says which in its "pressable" property; true without one.
bool AnswersPresses(const QQuickItem* item);
// Enabled as an item and, for a mouse area, as one: its own "enabled" hides the item's.
bool Enabled(const QQuickItem* item);
// The press reaches the key the item belongs to: the receiver is the item, lies inside
// it, holds it, or shares one of its three nearest ancestors (a label and the mouse area
// of the same key).
bool ReachesItsKey(const QQuickItem* receiver, const QQuickItem* item);
// The item's text as shown, rich text as plain; empty for an item without one.
QString PlainText(const QQuickItem* item);
// The visible items under item, in the order they are drawn.
void Collect(QQuickItem* item, std::vector<QQuickItem*>& out);
// The part of the item a person can see: inside the page area and every clipping item
// above it, in the scene.
QRectF VisibleRect(const QQuickWindow* window, const QQuickItem* item);
// Why the item could not be pressed by a person now; empty when it could, with the
// point to press in the scene.
QString Unpressable(QQuickWindow* window, const QQuickItem* item, QPointF* centreOut);

}  // namespace Touch
