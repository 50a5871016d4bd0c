#pragma once
// The sweep's runs started by forking a viewer that has only loaded: each run is still a
// process of its own on a fresh page, but the start (loading and relocating the libraries,
// their static objects, the sanitizer's set-up) is done once, not for every key: under the
// sanitizer that was a quarter of each run.
//
// The server runs before anything of Qt, with no thread but its own; it reads requests on
// its standard input and answers on its standard output, one line each:
//   request: "<n>\0" then n strings each ending in '\0': the run's id, the files for its
//            standard output and error, its BELSORA_ROOT, then its arguments
//   answers: "started <id> <pid>", "ended <id> exit <code>", "ended <id> signal <number>",
//            "ended <id> failed <errno>"
// It ends once its input is closed and its runs have ended.

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <unordered_map>

namespace Viewer {

// belsora-page-viewer --fork-server: serves runs of entry (the viewer's main), each started
// as program. Refuses (exit 3) when the process already runs another thread, which a fork
// would not carry.
int RunForkServer(const char* program, int (*entry)(int, char**));

// The sweep's side: starts the server and hands it runs.
class ForkClient : public QObject {
 public:
  struct Ended {
    bool crashed = false;  // a signal ended it, or it did not start
    int code = 0;          // its exit code
  };
  using Done = std::function<void(const Ended&)>;

  ForkClient();
  ~ForkClient() override;
  // Starts the server; false, with the reason in error(), when it did not start.
  bool start();
  QString error() const { return m_error; }
  // A run; done is called once it ended. Returns the run's id for kill().
  int run(const QString& output, const QString& errors, const QString& root, const QStringList& arguments, Done done);
  // Ends a run that has started (a time-out); its done follows.
  void kill(int id);
  // Closes the server's input once its runs are over and waits for it: true when it ended
  // with 0 (under the sanitizer its own leak check is part of that).
  bool finish();

 private:
  void read();
  void serverEnded();

  struct Run {
    Done done;
    qint64 pid = 0;
    bool killAsked = false;
  };
  QProcess m_server;
  QByteArray m_pending;
  std::unordered_map<int, Run> m_runs;
  int m_next = 1;
  QString m_error;
};

}  // namespace Viewer
