/*
 * Starts a private dbus-daemon in a fresh temporary folder, runs programs on it and tears
 * everything down again. Construction keeps a fixed order: configuration files, daemon,
 * environment variable, then the name watcher, which finds the bus through that variable. Programs
 * and daemon share one fork-and-exec helper, and a ServiceProcess holds each of these children
 * through a pidfd. Waiting for a bus name polls that pidfd together with the watcher's eventfd, so
 * either a name change or the program's end wakes it. stopAll() undoes the construction in reverse
 * and also cleans up after a constructor that failed half way.
 */
#include "DbusTestBus.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <poll.h>
#include <sdbus-c++/sdbus-c++.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "SandboxRoot.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace TestSupport {
namespace {

// Before any bus exists nothing may reach the machine's own system bus.
const bool kNoSystemBusAtStart = [] {
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", kNoSystemBusAddress, 1);
  return true;
}();

constexpr const char* kAddressVariable = "DBUS_SYSTEM_BUS_ADDRESS";

// An unset variable and an empty one both give "", which isCurrent() and stopAll() take to mean
// that no bus is named.
std::string currentAddress() {
  const char* value = std::getenv(kAddressVariable);
  return value ? value : "";
}

// A file that cannot be opened reads as empty text instead of throwing, so error messages can
// quote a program's output without a check of their own.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("test bus: cannot write " + path);
}

// The search goes on behind the inserted text, so a replacement that contains the pattern cannot
// loop. from must not be empty, since an empty pattern matches at every position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

// A name with a slash is returned unchecked; if it cannot be run, the child reports that with exit
// code 127. Other names give the first executable match on PATH.
std::string findOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = dir + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  throw std::runtime_error("test bus: " + program + " not found");
}

// Never negative, because poll takes a negative timeout as "wait for ever". Parts of a millisecond
// are cut off, so 0.9 ms left gives 0.
int remainingMs(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

struct Spawn {
  std::string program;
  std::vector<std::string> arguments;
  std::string address;  // DBUS_SYSTEM_BUS_ADDRESS of the child
  std::string outputPath;
  std::string errorPath;
  int fd3{-1};  // handed to the child as descriptor 3
  // Empty keeps the uid of the test process.
  std::optional<uid_t> asUser;
};

// In a forked child: takes the uid and gid of user and no groups; with searchAnyFolder
// keeps CAP_DAC_READ_SEARCH, raised into the ambient set so that it outlasts execve.
// Raw system calls only (async-signal-safe).
bool becomeUser(uid_t user, bool searchAnyFolder) {
  // Leaving uid 0 normally clears the permitted capabilities; this flag keeps them until capset
  // below picks the one to retain.
  if (searchAnyFolder && ::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) != 0) return false;
  // The uid goes last: once it is given up, the process may no longer change its groups or gid.
  if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) return false;
  if (!searchAnyFolder) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of the interface takes two 32-bit halves for each set. CAP_DAC_READ_SEARCH lies in
  // the first; everything left at zero is dropped.
  __user_cap_data_struct data[2]{};
  // The ambient set accepts only a capability that is both permitted and inheritable, so all three
  // sets are filled before the raise.
  data[0].effective = data[0].permitted = data[0].inheritable = 1u << CAP_DAC_READ_SEARCH;
  if (::syscall(SYS_capset, &header, data) != 0) return false;
  return ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_DAC_READ_SEARCH, 0, 0) == 0;
}

// Whether user may execute path, asked in a child that becomes that user.
bool userCanRun(uid_t user, const char* path, bool searchAnyFolder) {
  const pid_t check = ::fork();
  if (check == 0) {
    if (!becomeUser(user, searchAnyFolder)) ::_exit(2);
    // The effective rights, so that the kept capability counts.
    ::_exit(::faccessat(AT_FDCWD, path, X_OK, AT_EACCESS) == 0 ? 0 : 1);
  }
  int status = 0;
  // A failed fork, a failed change of user and a refused access all count as "cannot run".
  return check > 0 && ::waitpid(check, &status, 0) == check && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// fork and exec; between the two only async-signal-safe calls, since the test
// process has threads.
pid_t spawn(const Spawn& s) {
  // Everything that allocates memory happens before the fork: another thread may hold the
  // allocator's lock at that moment, and in the child nobody would ever release it.
  const std::string path = findOnPath(s.program);
  std::vector<std::string> argStore{path};
  argStore.insert(argStore.end(), s.arguments.begin(), s.arguments.end());
  std::vector<char*> argv;
  // The pointers are taken only once argStore is complete, since growing it could move the
  // strings. envStore below follows the same rule.
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  const std::string prefix = std::string(kAddressVariable) + "=";
  for (char** e = environ; *e != nullptr; ++e) {
    // The inherited address is left out so that the child sees exactly one entry, the one added
    // below. The prefix includes the "=", so variables whose names merely begin alike are kept.
    if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) envStore.emplace_back(*e);
  }
  envStore.push_back(prefix + s.address);
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Close-on-exec keeps these descriptors out of other programs forked meanwhile; the copies that
  // dup2 puts on 1 and 2 do not carry the flag.
  const int out = ::open(s.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int err = ::open(s.errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0 || err < 0) {
    if (out >= 0) ::close(out);
    if (err >= 0) ::close(err);
    throw std::runtime_error("test bus: cannot open output files in " + s.outputPath);
  }
  const bool changeUser = s.asUser.has_value();
  const uid_t user = changeUser ? *s.asUser : 0;
  bool searchAnyFolder = false;
  if (changeUser) {
    // A build folder below a home folder (a clone in /root) is often closed to other
    // users: the program then runs as that user with the one capability to search and
    // read folders, nothing more, so the policy tests still see the stranger's uid.
    if (!userCanRun(user, argv[0], false)) {
      searchAnyFolder = true;
      if (!userCanRun(user, argv[0], true)) {
        ::close(out);
        ::close(err);
        throw std::runtime_error("test bus: uid " + std::to_string(user) + " cannot run " + argv[0] +
                                 ": it is not executable, or not for that user");
      }
    }
  }

  // Taken before the fork, so that the child can tell whether it has been handed to another parent
  // since.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    // Each failing step has its own exit code, readable in the wait status: 126 for descriptors,
    // 125 for the change of user, 124 for the parent check, 127 for execve.
    if (::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    if (s.fd3 >= 0 && ::dup2(s.fd3, 3) < 0) ::_exit(126);
    if (changeUser && !becomeUser(user, searchAnyFolder)) ::_exit(125);
    // A test process that dies without its destructors (a sanitizer's halt, an abort, a
    // time-out's kill) takes the bus, its mocks and services with it. Set after the user
    // change, which clears it; a parent already gone is seen by the pid check.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(124);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out);
  ::close(err);
  if (pid < 0) throw std::runtime_error(std::string("test bus: fork failed: ") + std::strerror(errno));
  return pid;
}

}  // namespace

// Watches NameOwnerChanged on the test bus: every change wakes a waiter through an
// eventfd, so waiting for a name blocks instead of polling the bus.
class DbusTestBus::NameWatcher {
 public:
  // The connection reads DBUS_SYSTEM_BUS_ADDRESS, so the variable must already name the test bus
  // when a watcher is made.
  NameWatcher()
      : m_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
        m_proxy(
            sdbus::createProxy(sdbus::createSystemBusConnection(), "org.freedesktop.DBus", "/org/freedesktop/DBus")) {
    if (m_event < 0) throw std::runtime_error("test bus: eventfd failed");
    // The handler runs on the connection's event loop thread. It touches nothing but the eventfd,
    // so no state is shared with the test's thread.
    m_proxy->uponSignal("NameOwnerChanged")
        .onInterface("org.freedesktop.DBus")
        .call([this](const std::string&, const std::string&, const std::string&) {
          const uint64_t one = 1;
          (void)!::write(m_event, &one, sizeof one);  // a full counter still wakes the waiter
        });
    m_proxy->finishRegistration();
  }
  ~NameWatcher() {
    // The proxy goes first, because its thread may still be writing to m_event; after a close,
    // that number could belong to another file.
    m_proxy.reset();
    ::close(m_event);
  }

  bool hasOwner(const std::string& name) {
    bool owned = false;
    m_proxy->callMethod("NameHasOwner").onInterface("org.freedesktop.DBus").withArguments(name).storeResultsTo(owned);
    return owned;
  }
  // With no results to store, the call is made when the temporary ends. It still waits for the
  // daemon's empty reply, which addPolicy() relies on.
  void reloadConfig() { m_proxy->callMethod("ReloadConfig").onInterface("org.freedesktop.DBus"); }
  int eventFd() const { return m_event; }
  void drain() {
    uint64_t count;
    // One read resets the counter to zero; the next fails because the descriptor is non-blocking,
    // and that ends the loop.
    while (::read(m_event, &count, sizeof count) > 0) {
    }
  }

 private:
  int m_event;
  std::unique_ptr<sdbus::IProxy> m_proxy;
};

// Takes over a child that has not been reaped, so its pid cannot have passed to another process.
// The pidfd becomes readable when the child ends, which lets poll wait for it with a timeout.
ServiceProcess::ServiceProcess(pid_t pid, std::string outputPath, std::string errorPath)
    : m_pid(pid), m_outputPath(std::move(outputPath)), m_errorPath(std::move(errorPath)) {
  // glibc 2.36 declares pidfd_open without C linkage for C++: call the kernel directly.
  m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  // No destructor runs for a constructor that throws, so the child is ended and reaped here.
  if (m_pidfd < 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    throw std::runtime_error(std::string("test bus: pidfd_open failed: ") + std::strerror(errno));
  }
}

ServiceProcess::~ServiceProcess() {
  (void)stop();
  ::close(m_pidfd);
}

std::string ServiceProcess::outputText() const { return readFile(m_outputPath); }
std::string ServiceProcess::errorText() const { return readFile(m_errorPath); }

// This also reaps a program that has ended and stores its status.
bool ServiceProcess::running() { return !waitForExit(0ms).has_value(); }

// The first call that sees the end reaps the child and keeps the status; later calls answer from
// m_status, as a child can be reaped only once. The value is the raw wait status: exit code 3
// comes back as 768, death by SIGKILL as 9.
std::optional<int> ServiceProcess::waitForExit(std::chrono::milliseconds timeout) {
  if (m_status) return m_status;
  pollfd p{m_pidfd, POLLIN, 0};
  int rc;
  do {
    rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
  } while (rc < 0 && errno == EINTR);  // a signal ended the wait early: wait again
  if (rc <= 0) return std::nullopt;
  int status = 0;
  if (::waitpid(m_pid, &status, 0) == m_pid) m_status = status;
  return m_status;
}

int ServiceProcess::stop() {
  // After reaping, the pid may belong to a stranger, so no signal is sent once a status is stored.
  if (!m_status) {
    ::kill(m_pid, SIGTERM);
    if (!waitForExit(5s)) {
      ::kill(m_pid, SIGKILL);
      (void)waitForExit(std::chrono::hours(1));
    }
  }
  return m_status.value_or(-1);
}

DbusTestBus::DbusTestBus(DbusTestBusOptions options) : m_previousAddress(currentAddress()) {
  fs::path base = fs::temp_directory_path();
  // The socket path must stay well inside the 108 bytes of a Unix socket address.
  if (base.string().size() > 60) base = "/tmp";
  // At the limit of 60 characters, 19 for this folder and 18 for "/system_bus_socket" make 97.
  // mkdtemp replaces the X's in place, so the string must be writable.
  std::string folder = (base / "belsora-bus-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("test bus: mkdtemp failed");
  m_folder = folder;
  // Programs run under another uid must reach the socket.
  ::chmod(m_folder.c_str(), 0755);
  try {
    writeConfiguration(options);
    startDaemon();
    ::setenv(kAddressVariable, m_address.c_str(), 1);
    m_watcher = std::make_unique<NameWatcher>();
  } catch (...) {
    // The destructor does not run for a bus whose constructor throws. stopAll() therefore has to
    // cope with members that are not set yet.
    stopAll();
    throw;
  }
}

DbusTestBus::~DbusTestBus() { stopAll(); }

void DbusTestBus::stopAll() {
  // What each program wrote is searched for the registered secrets once it has ended.
  const auto scanned = [](std::unique_ptr<ServiceProcess> process) {
    if (!process) return;
    (void)process->stop();
    if (!process->m_ours) return;
    ScanCapturedOutput(process->outputPath(), process->outputText());
    ScanCapturedOutput(process->errorPath(), process->errorText());
  };
  // The newest program ends first and the daemon last, so services can still reach the bus while
  // they shut down.
  while (!m_processes.empty()) {
    std::unique_ptr<ServiceProcess> process = std::move(m_processes.back());
    m_processes.pop_back();
    scanned(std::move(process));
  }
  m_watcher.reset();
  scanned(std::move(m_daemon));
  // Never unset: back to the dead address (or an outer bus) of before.
  ::setenv(kAddressVariable, m_previousAddress.empty() ? kNoSystemBusAddress : m_previousAddress.c_str(), 1);
  // The variable only has to exist: even an empty value keeps the folder.
  if (!m_folder.empty() && !std::getenv("BELSORA_KEEP_SANDBOX")) {
    std::error_code ec;
    fs::remove_all(m_folder, ec);
  }
}

void DbusTestBus::writeConfiguration(const DbusTestBusOptions& options) const {
  const std::string policyFolder = m_folder + "/system.d";
  fs::create_directories(policyFolder);
  // Policy files accept a number as the user: for uid 1000, user="ovet" becomes user="1000".
  const std::string programUser = std::to_string(options.programUser.value_or(::getuid()));
  const fs::path platform = fs::path(BELSORA_SOURCE_DIR) / "platform";
  std::error_code ec;
  // With the error code, a platform folder that cannot be opened gives an empty loop, and the bus
  // runs without project policies.
  for (const auto& service : fs::directory_iterator(platform, ec)) {
    const fs::path dbus = service.path() / "dbus";
    if (!fs::is_directory(dbus, ec)) continue;
    for (const auto& file : fs::directory_iterator(dbus, ec)) {
      if (file.path().extension() != ".conf") continue;
      // All files land in one folder, so a file name used by two services would leave only the one
      // copied last.
      writeFile(policyFolder + "/" + file.path().filename().string(),
                replaceAll(readFile(file.path().string()), "user=\"ovet\"", "user=\"" + programUser + "\""));
    }
  }

  std::ostringstream conf;
  // In D-Bus policies the last matching rule wins, so the general denials stand before the
  // exceptions, and UpdateActivationEnvironment is denied after its interface is allowed. The
  // extra texts are inserted unescaped and must be well-formed XML.
  conf << R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=)"
       << m_folder << R"(/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <deny own="*"/>
    <deny send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
    <allow receive_type="signal"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Introspectable"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus.Properties"/>
    <deny send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"
          send_member="UpdateActivationEnvironment"/>
  </policy>
  <!-- The test user owns the service names, as root does on the device. -->
  <policy user=")"
       << ::getuid() << R"(">
    <allow own="*"/>
    )" << options.extraPolicy
       << R"(
  </policy>
  )" << options.extraConfig
       << R"(
  <includedir>)"
       << policyFolder << R"(</includedir>
</busconfig>
)";
  writeFile(m_folder + "/bus.conf", conf.str());
}

void DbusTestBus::startDaemon() {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("test bus: pipe failed");
  Spawn s;
  s.program = "dbus-daemon";
  // --nofork keeps the daemon in the process that spawn() returns, so the pidfd and the signals of
  // stop() concern the daemon itself. It prints its address to descriptor 3, the pipe.
  s.arguments = {"--config-file=" + m_folder + "/bus.conf", "--nofork", "--nopidfile", "--print-address=3"};
  s.address = kNoSystemBusAddress;
  s.outputPath = m_folder + "/dbus-daemon.out";
  s.errorPath = m_folder + "/dbus-daemon.err";
  s.fd3 = pipeFds[1];
  pid_t pid;
  try {
    pid = spawn(s);
  } catch (...) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    throw;
  }
  ::close(pipeFds[1]);
  // Stored before the address is read, so that stopAll() ends the daemon if the rest throws. As
  // the parent's write end is closed by now, a daemon that dies gives end of file at once instead
  // of using up the deadline.
  m_daemon.reset(new ServiceProcess(pid, s.outputPath, s.errorPath));

  const auto deadline = std::chrono::steady_clock::now() + 10s;
  std::string line;
  char buffer[256];
  // The address may arrive in pieces; only the newline shows that it is complete.
  while (line.find('\n') == std::string::npos) {
    pollfd p{pipeFds[0], POLLIN, 0};
    const int rc = ::poll(&p, 1, remainingMs(deadline));
    if (rc < 0 && errno == EINTR) continue;
    // A timeout gives 0 just as end of file does, so both take the error path below.
    const ssize_t n = rc > 0 ? ::read(pipeFds[0], buffer, sizeof buffer) : 0;
    if (n <= 0) {
      ::close(pipeFds[0]);
      throw std::runtime_error("test bus: dbus-daemon gave no address: " + m_daemon->errorText());
    }
    line.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipeFds[0]);
  m_address = line.substr(0, line.find('\n'));
}

// The check for empty matters before the daemon has given its address: an unset variable would
// otherwise equal it.
bool DbusTestBus::isCurrent() const { return !m_address.empty() && currentAddress() == m_address; }

void DbusTestBus::requireCurrent() const {
  if (!isCurrent())
    throw std::runtime_error("test bus: DBUS_SYSTEM_BUS_ADDRESS (" + currentAddress() +
                             ") is not the private test bus; refusing");
}

ServiceProcess& DbusTestBus::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                          std::optional<uid_t> asUser) {
  requireCurrent();
  // The index keeps the files of repeated programs apart: python3 started first and second gives
  // python3-0.out and python3-1.out. Processes leave the list only in stopAll(), so no index comes
  // twice.
  const std::string stem =
      m_folder + "/" + fs::path(program).filename().string() + "-" + std::to_string(m_processes.size());
  Spawn s;
  s.program = program;
  s.arguments = arguments;
  s.address = m_address;
  s.outputPath = stem + ".out";
  s.errorPath = stem + ".err";
  s.asUser = asUser;
  const pid_t pid = spawn(s);
  m_processes.emplace_back(new ServiceProcess(pid, s.outputPath, s.errorPath));
  // Built by the project, not a stand-in of the machine's own services.
  m_processes.back()->m_ours = program.rfind(BELSORA_BINARY_DIR, 0) == 0;
  // The reference stays valid as more programs start, because the vector holds pointers.
  return *m_processes.back();
}

ServiceProcess& DbusTestBus::startService(const std::string& program, const std::string& busName,
                                          std::chrono::milliseconds timeout, std::optional<uid_t> asUser) {
  return startService(program, {}, busName, timeout, asUser);
}

ServiceProcess& DbusTestBus::startService(const std::string& program, const std::vector<std::string>& arguments,
                                          const std::string& busName, std::chrono::milliseconds timeout,
                                          std::optional<uid_t> asUser) {
  ServiceProcess& process = startProgram(program, arguments, asUser);
  // The wait asks whether the name has an owner, not which one, so the name must be free
  // beforehand. After a failure the process stays in the list and ends with the bus.
  if (!waitForNameOrExit(busName, true, timeout, &process)) {
    const bool ended = !process.running();
    throw std::runtime_error("test bus: " + program + (ended ? " ended" : " did not take") + " the name " + busName +
                             "; its standard error: " + process.errorText());
  }
  return process;
}

void DbusTestBus::addPolicy(const std::string& name, const std::string& busconfig) {
  requireCurrent();
  // The name becomes a file name in system.d, so a slash could lead out of that folder. A name
  // used before replaces the earlier file.
  if (name.empty() || name.find('/') != std::string::npos)
    throw std::runtime_error("test bus: bad policy name " + name);
  writeFile(m_folder + "/system.d/" + name + ".conf", busconfig);
  // The daemon reads the new file before it answers.
  m_watcher->reloadConfig();
}

bool DbusTestBus::nameHasOwner(const std::string& busName) { return m_watcher->hasOwner(busName); }

bool DbusTestBus::waitForName(const std::string& busName, bool owned, std::chrono::milliseconds timeout) {
  return waitForNameOrExit(busName, owned, timeout, nullptr);
}

bool DbusTestBus::waitForNameOrExit(const std::string& busName, bool owned, std::chrono::milliseconds timeout,
                                    ServiceProcess* process) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Drain first, then ask, then wait: a change that comes after the question leaves the eventfd
    // readable, and poll returns at once. Draining after the question could swallow that change
    // and sleep until the deadline.
    m_watcher->drain();
    if (m_watcher->hasOwner(busName) == owned) return true;
    // poll skips a negative descriptor, so without a process only the name is watched.
    pollfd p[2] = {{m_watcher->eventFd(), POLLIN, 0}, {process ? process->m_pidfd : -1, POLLIN, 0}};
    const int rc = ::poll(p, 2, remainingMs(deadline));
    if (rc < 0 && errno == EINTR) continue;
    if (rc <= 0) return m_watcher->hasOwner(busName) == owned;
    // The pidfd stays readable after the program's end, so another round would spin. One last
    // question settles the result, as the program's end may itself have released the name.
    if (p[1].revents != 0) return m_watcher->hasOwner(busName) == owned;
  }
}

size_t ProcessThreadCount() {
  size_t count = 0;
  // The kernel lists one entry here for each thread, the main thread included.
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

}  // namespace TestSupport
