/*
 * Starts many runs of the viewer from one process that is already loaded. RunForkServer forks for
 * each request it reads from its standard input, and reports starts and ends as lines on its
 * standard output. ForkClient holds the other end: start() launches the server, run() sends a
 * request and keeps its callback under an id, and read() matches the answers to those ids. Answers
 * arrive through the client's event loop. Closing the server's input, as finish() and the
 * destructor do, is what lets it leave its loop.
 */
#include "ForkServer.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Viewer {

namespace {

// Linux lists one entry a thread in this folder, besides "." and "..". When it does not open, the
// -1 is refused by the caller's test against 1.
int ThreadCount() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(tasks))
    if (entry->d_name[0] != '.') ++count;
  closedir(tasks);
  return count;
}

// The font library's configuration and font caches, read once here rather than in every
// run (about 4 % of a run under the sanitizer). It starts no thread; Qt, which links it,
// finds it set up in the run and only lists the fonts.
void LoadFontConfiguration() {
  using Init = int (*)();
  // Looked up by name among the loaded libraries, so nothing happens in a process that has none
  // with this function.
  if (const auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit"))) (void)init();
}

// Given back as the server ends: the library keeps part of what it read where the leak
// check finds nothing pointing at it.
void FreeFontConfiguration() {
  using Fini = void (*)();
  if (const auto fini = reinterpret_cast<Fini>(::dlsym(RTLD_DEFAULT, "FcFini"))) fini();
}

// Writes straight to the descriptor: an answer left in a stdio buffer would be copied by a fork
// and could come out twice. A pipe may take only part of a line, hence the loop.
bool Say(const std::string& line) {
  const char* at = line.data();
  size_t left = line.size();
  while (left > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// One request taken off the front of buffer: its strings, or none while it is incomplete.
bool TakeRequest(std::string& buffer, std::vector<std::string>& fields) {
  const size_t end = buffer.find('\0');
  if (end == std::string::npos) return false;
  // The count stands before the first NUL. A count that is no number reads as 0 and gives no
  // fields, which the server refuses.
  const long count = std::strtol(buffer.c_str(), nullptr, 10);
  size_t at = end + 1;
  // Collected apart, so an incomplete request leaves buffer and fields as they were and is parsed
  // again from its start once more has arrived.
  std::vector<std::string> taken;
  for (long i = 0; i < count; ++i) {
    const size_t stop = buffer.find('\0', at);
    if (stop == std::string::npos) return false;
    taken.emplace_back(buffer, at, stop - at);
    at = stop + 1;
  }
  // Only what this request used is removed; the start of the next one may already follow it.
  buffer.erase(0, at);
  fields = std::move(taken);
  return true;
}

// dup2 makes fd a second handle on the opened file, so the first one can be closed. An existing
// file is emptied.
bool Redirect(const std::string& path, int fd) {
  const int opened = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (opened < 0) return false;
  const bool ok = ::dup2(opened, fd) == fd;
  ::close(opened);
  return ok;
}

// In the forked child: the run's files, root and arguments, then the viewer as if started
// with them; its exit runs what a process's exit runs (the leak check among it).
[[noreturn]] void BecomeRun(const std::vector<std::string>& fields, const char* program, const sigset_t& mask,
                            int (*entry)(int, char**)) {
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  // The server's input carries the requests still to come, and a run that read from it would take
  // them away.
  const int none = ::open("/dev/null", O_RDONLY);
  if (none < 0 || ::dup2(none, STDIN_FILENO) != STDIN_FILENO || !Redirect(fields[1], STDOUT_FILENO) ||
      !Redirect(fields[2], STDERR_FILENO)) {
    std::fprintf(stderr, "belsora-page-viewer: a run's files do not open: %s\n", std::strerror(errno));
    ::_exit(127);
  }
  ::close(none);
  ::setenv("BELSORA_ROOT", fields[3].c_str(), 1);
  // Static, so that the strings live as long as the process: code started by entry, a
  // QCoreApplication for one, keeps using argv.
  static std::vector<std::string> kept;
  static std::vector<char*> arguments;
  // The first four fields are the id, the two files and the root; the server has checked that they
  // are there.
  kept.assign(fields.begin() + 4, fields.end());
  arguments.push_back(const_cast<char*>(program));
  // Pointers are taken once kept is full, as its growth would move the strings. Two arguments make
  // four entries with the program and the closing null, so argc is 3.
  for (std::string& argument : kept) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  std::exit(entry(static_cast<int>(arguments.size() - 1), arguments.data()));
}

}  // namespace

int RunForkServer(const char* program, int (*entry)(int, char**)) {
  // Before the count of threads, so that a library that started one would be refused too.
  LoadFontConfiguration();
  const int threads = ThreadCount();
  if (threads != 1) {
    std::fprintf(stderr, "belsora-page-viewer: the fork server runs %d threads, and a fork carries only one\n",
                 threads);
    return 3;
  }
  sigset_t childEnded, previous;
  sigemptyset(&childEnded);
  // Blocked before the first fork, so that an ended run stays pending for the signalfd. The mask
  // from before goes to each child, which would otherwise start with SIGCHLD blocked.
  sigaddset(&childEnded, SIGCHLD);
  ::sigprocmask(SIG_BLOCK, &childEnded, &previous);
  const int reaper = ::signalfd(-1, &childEnded, SFD_CLOEXEC);
  if (reaper < 0) {
    std::perror("belsora-page-viewer: signalfd");
    return 1;
  }
  std::unordered_map<pid_t, std::string> running;
  std::string buffer;
  bool reading = true;
  // After the input has closed, the loop goes on until the last run is reported.
  while (reading || !running.empty()) {
    pollfd watched[2] = {{reaper, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    // A closed input is always ready, so it is no longer watched once read to its end; the loop
    // would spin otherwise.
    if (::poll(watched, reading ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      std::perror("belsora-page-viewer: poll");
      return 1;
    }
    if (watched[0].revents != 0) {
      signalfd_siginfo info;
      while (::read(reaper, &info, sizeof info) < 0 && errno == EINTR) {
      }
      int status = 0;
      pid_t pid;
      // Several ends can merge into one pending SIGCHLD, so every child that has ended is
      // collected here, not one a signal.
      while ((pid = ::waitpid(-1, &status, WNOHANG)) > 0) {
        const auto found = running.find(pid);
        if (found == running.end()) continue;
        // Gives for example "ended 7 exit 0" or "ended 7 signal 9".
        Say("ended " + found->second +
            (WIFSIGNALED(status) ? " signal " + std::to_string(WTERMSIG(status))
                                 : " exit " + std::to_string(WEXITSTATUS(status))) +
            "\n");
        running.erase(found);
      }
    }
    if (reading && watched[1].revents != 0) {
      char chunk[65536];
      const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        reading = false;
        continue;
      }
      buffer.append(chunk, static_cast<size_t>(got));
      std::vector<std::string> fields;
      // One chunk may hold several requests or only a part of one; the rest waits in buffer.
      while (TakeRequest(buffer, fields)) {
        // BecomeRun reads fields up to index 3 without a test of its own.
        if (fields.size() < 4) {
          std::fprintf(stderr, "belsora-page-viewer: a fork request of %zu fields\n", fields.size());
          return 1;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
          ::close(reaper);
          BecomeRun(fields, program, previous, entry);
        }
        if (pid < 0) {
          // Four words like the other ends, so the client's parser takes it and tells the run as
          // not started.
          Say("ended " + fields[0] + " failed " + std::to_string(errno) + "\n");
          continue;
        }
        running.emplace(pid, fields[0]);
        // Children are collected only further up in this same loop, so "started" comes before
        // "ended" even for a run that is over at once.
        Say("started " + fields[0] + " " + std::to_string(pid) + "\n");
      }
    }
  }
  FreeFontConfiguration();
  return 0;
}

ForkClient::ForkClient() {
  // The server's messages go to this process's standard error; its standard output carries answers
  // alone.
  m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(&m_server, &QProcess::readyReadStandardOutput, this, [this] { read(); });
  connect(&m_server, &QProcess::finished, this, [this] { serverEnded(); });
}

ForkClient::~ForkClient() { (void)finish(); }

bool ForkClient::finish() {
  if (m_server.state() == QProcess::NotRunning) return false;
  // The end is expected now, so serverEnded() must not report it. Runs still open at this point
  // get no callback.
  m_server.disconnect(this);
  m_server.closeWriteChannel();
  if (!m_server.waitForFinished(30000)) {
    m_server.kill();
    m_server.waitForFinished(30000);
    m_error = QStringLiteral("the fork server did not end");
    return false;
  }
  if (m_server.exitStatus() == QProcess::NormalExit && m_server.exitCode() == 0) return true;
  m_error = QStringLiteral("the fork server ended with %1").arg(m_server.exitCode());
  return false;
}

bool ForkClient::start() {
  m_server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fork-server")});
  if (m_server.waitForStarted(30000)) return true;
  m_error = m_server.errorString();
  return false;
}

int ForkClient::run(const QString& output, const QString& errors, const QString& root, const QStringList& arguments,
                    Done done) {
  const int id = m_next++;
  // Four fields come before the arguments: with two arguments the count is 6.
  QByteArray request = QByteArray::number(static_cast<int>(arguments.size()) + 4) + '\0';
  for (const QString& field : QStringList{QString::number(id), output, errors, root} + arguments)
    request += field.toLocal8Bit() + '\0';
  // Stored before the write, so both an answer and the failure path below find the entry.
  m_runs[id].done = std::move(done);
  if (m_server.state() != QProcess::Running || m_server.write(request) != request.size()) {
    // The server is gone: the run ends as one that did not start, once the caller is back.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
          // serverEnded() may have ended this run already; its entry is then gone, and done is not
          // called twice.
          const auto found = m_runs.find(id);
          if (found == m_runs.end()) return;
          Done done = std::move(found->second.done);
          m_runs.erase(found);
          done({true, -1});
        },
        Qt::QueuedConnection);
  }
  return id;
}

void ForkClient::kill(int id) {
  const auto found = m_runs.find(id);
  if (found == m_runs.end()) return;
  // The pid is known only after the "started" line. Until then the wish is kept, and read()
  // carries it out.
  if (found->second.pid > 0)
    ::kill(static_cast<pid_t>(found->second.pid), SIGKILL);
  else
    found->second.killAsked = true;
}

void ForkClient::read() {
  m_pending += m_server.readAllStandardOutput();
  qsizetype end;
  // Output arrives in arbitrary pieces; an unfinished line stays in m_pending for the next call.
  while ((end = m_pending.indexOf('\n')) >= 0) {
    const QList<QByteArray> words = m_pending.left(end).split(' ');
    m_pending.remove(0, end + 1);
    if (words.size() < 3) continue;
    const auto found = m_runs.find(words[1].toInt());
    if (found == m_runs.end()) continue;
    if (words[0] == "started") {
      found->second.pid = words[2].toLongLong();
      if (found->second.killAsked) ::kill(static_cast<pid_t>(found->second.pid), SIGKILL);
    } else if (words[0] == "ended" && words.size() >= 4) {
      // Moved out and erased before the call, since done may start or kill runs and so change the
      // map.
      Done done = std::move(found->second.done);
      m_runs.erase(found);
      // "signal" and "failed" both become a crash with the code -1.
      done({words[2] != "exit", words[2] == "exit" ? words[3].toInt() : -1});
    }
  }
}

void ForkClient::serverEnded() {
  m_error = QStringLiteral("the fork server ended (%1)").arg(m_server.exitCode());
  std::fprintf(stderr, "belsora-page-viewer: %s\n", m_error.toLocal8Bit().constData());
  std::unordered_map<int, Run> runs;
  // Swapped out first: a callback may call run(), and its new entry must not enter the map being
  // walked.
  runs.swap(m_runs);
  for (auto& [id, run] : runs) run.done({true, -1});
}

}  // namespace Viewer
