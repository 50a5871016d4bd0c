#include "common/GUI_HandOver.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <utility>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GUI_HANDOVER_TSAN 1
#endif
#endif

#ifdef GUI_HANDOVER_TSAN
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace HMI {
namespace {

// A task in an event of its own: the program allocates it, so the announcements cover
// all of it, from the task's captures to the event Qt deletes after delivery.
class TaskEvent final : public QEvent {
 public:
  static QEvent::Type Kind() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
  }
  explicit TaskEvent(std::function<void()> task) : QEvent(Kind()), m_task(std::move(task)) {}
  void Run() {
    if (m_task) m_task();
  }

 private:
  std::function<void()> m_task;
};

class TaskRunner final : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != TaskEvent::Kind()) return QObject::event(event);
    GUI_HandOverAcquire(event);
    static_cast<TaskEvent*>(event)->Run();
    return true;
  }
};

// Made by the first caller, on whatever thread, and given to the application's thread.
// It lives as long as the process: tasks may come while the application ends.
TaskRunner* Runner() {
  static TaskRunner* runner = [] {
    auto* made = new TaskRunner;
    made->moveToThread(QCoreApplication::instance()->thread());
    return made;
  }();
  return runner;
}

}  // namespace

void GUI_HandOverRelease([[maybe_unused]] const void* object) {
#ifdef GUI_HANDOVER_TSAN
  __tsan_release(const_cast<void*>(object));
#endif
}

void GUI_HandOverAcquire([[maybe_unused]] const void* object) {
#ifdef GUI_HANDOVER_TSAN
  __tsan_acquire(const_cast<void*>(object));
#endif
}

void GUI_PostEvent(QObject* receiver, QEvent* event) {
  GUI_HandOverRelease(event);
  QCoreApplication::postEvent(receiver, event);
}

void GUI_RunOnGuiThread(std::function<void()> task) {
  if (QCoreApplication::instance() == nullptr) return;
  GUI_PostEvent(Runner(), new TaskEvent(std::move(task)));
}

}  // namespace HMI
