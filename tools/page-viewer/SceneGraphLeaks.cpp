// Linked into the programs that draw pages; does something under the address sanitizer only. Qt Quick's
// software scene graph (Qt 6.4, offscreen) forgets the textures of the images it drew when
// its window goes, without deleting them. The leak check at exit found them in every such
// process, and matching them to their suppressions ran the symbolizer over the program:
// a fifth of a page viewer run's processor time. What a window's scene graph allocates
// while it synchronises with its items is left out of the leak check instead; no item of
// ours makes scene graph nodes, so nothing of ours is allocated there.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BELSORA_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BELSORA_LEAK_CHECK 1
#endif

#ifdef BELSORA_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

namespace {

class SceneGraphLeakFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (window == nullptr || window->property(kWatched).toBool()) return false;
    window->setProperty(kWatched, true);
    // On the thread that synchronises, which the scene graph's render loop chooses.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [] { __lsan_disable(); },
                     Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window, [] { __lsan_enable(); },
                     Qt::DirectConnection);
    return false;
  }

 private:
  static constexpr const char* kWatched = "belsoraSceneGraphLeaksWatched";
};

void WatchWindows() { QCoreApplication::instance()->installEventFilter(new SceneGraphLeakFilter(QCoreApplication::instance())); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchWindows)
#endif
