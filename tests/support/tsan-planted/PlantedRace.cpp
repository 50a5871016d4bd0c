// Races planted on purpose, one per argument: a ThreadSanitizer run with the project's
// suppressions must report each of them. They go through the hand-over frames that the
// suppressions name for Qt's own queue, so a suppression that also hid the program's
// own races would make these runs pass silently.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

int g_counter = 0;  // shared without a lock, on purpose

// Counts its moves: the move into Qt's slot object runs inside QMetaObject::invokeMethod.
struct Tally {
  Tally() = default;
  Tally(Tally&&) noexcept { ++g_counter; }
  Tally(const Tally&) { ++g_counter; }
  Tally& operator=(const Tally&) = delete;
};

// The posting thread moves functors into queued calls while this thread counts. Many
// accesses on both sides: a single pair was reported in most runs but not all (once in
// about twenty under load), so the run could pass without its report.
int FunctorMovedIntoAQueuedCall(QCoreApplication& app) {
  std::thread poster([&app] {
    for (int i = 0; i < 200; ++i) {
      Tally tally;
      QMetaObject::invokeMethod(
          &app, [tally = std::move(tally)] {}, Qt::QueuedConnection);
    }
  });
  for (int i = 0; i < 2000; ++i) ++g_counter;
  poster.join();
  return 0;
}

// The queued functor counts on this thread while the posting thread goes on counting.
int QueuedFunctorBody(QCoreApplication& app) {
  std::thread poster([&app] {
    QMetaObject::invokeMethod(
        &app,
        [&app] {
          ++g_counter;
          app.quit();
        },
        Qt::QueuedConnection);
    for (int i = 0; i < 1000; ++i) ++g_counter;
  });
  QTimer::singleShot(10000, &app, [&app] { app.exit(2); });  // no delivery: fail, do not hang
  const int rc = app.exec();
  poster.join();
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "functor-move") == 0) return FunctorMovedIntoAQueuedCall(app);
  if (argc == 2 && std::strcmp(argv[1], "queued-body") == 0) return QueuedFunctorBody(app);
  std::fprintf(stderr, "usage: %s functor-move|queued-body\n", argv[0]);
  return 64;
}
