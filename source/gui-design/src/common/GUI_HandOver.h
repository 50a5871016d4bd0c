#pragma once
// Work and events handed from another thread to the GUI thread through Qt's event
// queue. The queue is guarded by Qt's own lock, which ThreadSanitizer cannot see (Qt is
// not built with it): every hand-over the program makes is announced to it here, so the
// checker sees the order Qt gives and still reports what the program shares itself.
// Outside a ThreadSanitizer build the announcements compile to nothing.

#include <QEvent>
#include <functional>

class QObject;

namespace HMI {

// The sending side of an event, before it is posted: everything written until now is
// seen by the thread that takes the event.
void GUI_HandOverRelease(const void* object);
// The receiving side, before anything of the event is read.
void GUI_HandOverAcquire(const void* object);

// Posts the event to the receiver (QCoreApplication::postEvent takes it over).
void GUI_PostEvent(QObject* receiver, QEvent* event);

// Runs the task on the GUI thread, after the events already queued there. Without an
// application the task is dropped.
void GUI_RunOnGuiThread(std::function<void()> task);

}  // namespace HMI
