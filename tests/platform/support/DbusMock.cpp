/*
 * Starts a python-dbusmock process on a test bus, shapes the service it plays, and reads back
 * which calls that service received. The constructor checks the spec, adds a bus policy, starts
 * the process and then opens the connection over which objects are later changed and signals sent.
 * The received calls are not asked for over D-Bus: they are parsed from the process's output text.
 * Reading, filtering and waiting build on one another and share one offset into that text, which
 * clearing moves forward.
 */
#include "DbusMock.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <stdexcept>

#include "DbusTestBus.h"

namespace TestSupport {
namespace {

constexpr const char* kMockInterface = "org.freedesktop.DBus.Mock";

// The name is pasted unescaped into the policy XML, so a quote or an angle bracket must be
// refused. Empty needs its own test because all_of is true for an empty range.
bool isBusName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

// "1734430000.123 SetTime 1 False False" -> "SetTime 1 False False"
std::vector<std::string> logLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t space = line.find(' ');
    // A line without a space is dropped, since there is no timestamp to cut off.
    if (space != std::string::npos) lines.push_back(line.substr(space + 1));
  }
  return lines;
}

// "Mark \"a\" \"b\"" is a call of Mark; "Mark raised: ..." is the log of its error.
bool isCallOf(const std::string& line, std::string_view method) {
  if (line.size() < method.size() || line.compare(0, method.size(), method) != 0) return false;
  if (line.size() == method.size()) return true;
  // The space keeps a search for SetTime from matching "SetTimezone 1"; the 9 is the length of "
  // raised: ".
  return line[method.size()] == ' ' && line.compare(method.size(), 9, " raised: ") != 0;
}

}  // namespace

DbusMock::DbusMock(DbusTestBus& bus, DbusMockSpec spec, std::chrono::milliseconds timeout) : m_spec(std::move(spec)) {
  // Before anything is written or started: never a mock on the machine's own bus.
  bus.requireCurrent();
  if (!isBusName(m_spec.busName)) throw std::runtime_error("dbusmock: bad bus name " + m_spec.busName);
  if (m_spec.objectPath.empty()) throw std::runtime_error("dbusmock: no object path for " + m_spec.busName);

  // As the system services' own policies do: anyone may call the service.
  bus.addPolicy("mock-" + m_spec.busName,
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig>\n"
                "  <policy context=\"default\">\n"
                "    <allow send_destination=\"" +
                    m_spec.busName +
                    "\"/>\n"
                    "  </policy>\n"
                    "</busconfig>\n");

  std::vector<std::string> arguments{"-m", "dbusmock", "--system"};
  if (!m_spec.templateName.empty()) {
    arguments.insert(arguments.end(), {"--template", m_spec.templateName});
    if (!m_spec.parametersJson.empty()) arguments.insert(arguments.end(), {"--parameters", m_spec.parametersJson});
  } else {
    if (m_spec.interface.empty()) throw std::runtime_error("dbusmock: no template and no interface");
    arguments.insert(arguments.end(), {m_spec.busName, m_spec.objectPath, m_spec.interface});
  }
  // The process object is the bus's, held here by pointer, and the destructor still calls stop on
  // it, so the bus must outlive this mock.
  m_process = &bus.startService(kPython, arguments, m_spec.busName, timeout);
  m_connection = sdbus::createSystemBusConnection();
}

DbusMock::~DbusMock() {
  // The bus ends the process; the connection goes first so no call is left waiting.
  m_connection.reset();
  if (m_process) m_process->stop();
}

std::vector<std::string> DbusMock::callLog() const {
  const std::string text = m_process->outputText();
  // substr throws when the start lies beyond the end, hence the comparison. With an offset of 120
  // and 120 characters of output the result is empty.
  return logLines(m_logStart < text.size() ? text.substr(m_logStart) : std::string());
}

std::vector<std::string> DbusMock::calls(std::string_view method) const {
  std::vector<std::string> lines = callLog();
  lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const std::string& l) { return !isCallOf(l, method); }),
              lines.end());
  return lines;
}

bool DbusMock::waitForCalls(std::string_view method, size_t count, std::chrono::milliseconds timeout) const {
  // Woken by every write to the log file rather than polling it.
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch < 0) throw std::runtime_error("dbusmock: inotify_init1 failed");
  // The watch is set before the first count, so a line written between counting and polling leaves
  // an event queued and poll returns at once.
  if (::inotify_add_watch(watch, m_process->outputPath().c_str(), IN_MODIFY) < 0) {
    ::close(watch);
    throw std::runtime_error("dbusmock: cannot watch " + m_process->outputPath());
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool found = false;
  for (;;) {
    found = calls(method).size() >= count;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    // Tested after counting, so the log is read at least once even with a zero timeout, and once
    // more after the last wait runs out.
    if (found || left <= 0) break;
    pollfd p{watch, POLLIN, 0};
    const int rc = ::poll(&p, 1, static_cast<int>(left));
    if (rc < 0 && errno != EINTR) break;
    char events[4096];
    // Emptying the queue keeps poll from returning at once for old events; the non-blocking read
    // ends the loop when nothing is left. Writes that came before this are seen by the next count.
    while (::read(watch, events, sizeof events) > 0) {
    }
  }
  ::close(watch);
  return found;
}

void DbusMock::clearCalls() {
  // Earlier output stays in the log and is merely skipped from here on.
  m_logStart = m_process->outputText().size();
  mockObject({})->callMethod("ClearCalls").onInterface(kMockInterface);
}

std::unique_ptr<sdbus::IProxy> DbusMock::mockObject(const std::string& objectPath) {
  // Each proxy lives for one statement and shares the connection; an empty path means the spec's
  // main object.
  return sdbus::createProxy(*m_connection, m_spec.busName, objectPath.empty() ? m_spec.objectPath : objectPath);
}

// The code is a Python body run for each call, which answers by setting ret: with out signature
// "b", for instance, "ret = True".
void DbusMock::addMethod(const std::string& interface, const std::string& name, const std::string& inSignature,
                         const std::string& outSignature, const std::string& code, const std::string& objectPath) {
  mockObject(objectPath)
      ->callMethod("AddMethod")
      .onInterface(kMockInterface)
      .withArguments(interface, name, inSignature, outSignature, code);
}

void DbusMock::addProperty(const std::string& interface, const std::string& name, const sdbus::Variant& value,
                           const std::string& objectPath) {
  mockObject(objectPath)->callMethod("AddProperty").onInterface(kMockInterface).withArguments(interface, name, value);
}

// Meant for properties that already exist; the mock also emits PropertiesChanged for them.
void DbusMock::updateProperties(const std::string& interface, const std::map<std::string, sdbus::Variant>& properties,
                                const std::string& objectPath) {
  mockObject(objectPath)
      ->callMethod("UpdateProperties")
      .onInterface(kMockInterface)
      .withArguments(interface, properties);
}

// The signature covers all arguments in order, such as "sb" for a string followed by a boolean.
void DbusMock::emitSignal(const std::string& interface, const std::string& name, const std::string& signature,
                          const std::vector<sdbus::Variant>& arguments, const std::string& objectPath) {
  mockObject(objectPath)
      ->callMethod("EmitSignal")
      .onInterface(kMockInterface)
      .withArguments(interface, name, signature, arguments);
}

}  // namespace TestSupport
