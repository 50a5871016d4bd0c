/*
 * Reads input event nodes below the sandbox root and turns their records into Qt key events. The
 * USB monitor reports on its own thread, so a report is only wrapped in a NodeEvent and posted;
 * event() then opens or closes the node on the GUI thread, which keeps m_readers free of locks.
 * Each open node has a notifier that calls read() when data waits.
 */
#include "common/GUI_SandboxReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <utility>

#include "common/GUI_HandOver.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/common/GUI_SandboxReader.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// A device came or went, for the GUI thread.
class NodeEvent final : public QEvent {
 public:
  // registerEventType gives a new number on each call, so the first one is kept for sender and
  // receiver to agree on.
  static QEvent::Type Kind() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
  }
  NodeEvent(std::string node, bool added) : QEvent(Kind()), node(std::move(node)), added(added) {}
  // The event owns a copy, because it is handled after the monitor's call has returned.
  const std::string node;
  const bool added;
};

// An event device's node as the monitor names it, and nothing that leaves the root.
bool IsEventNode(const std::string& node) {
  return node.rfind("/dev/input/event", 0) == 0 && node.find("..") == std::string::npos;
}

// The window the keys go to: the one that has the focus, else the program's own.
QWindow* KeysWindow() {
  if (QWindow* focused = QGuiApplication::focusWindow()) return focused;
  const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
  for (QWindow* window : windows)
    if (window->isVisible()) return window;
  return windows.isEmpty() ? nullptr : windows.front();
}

}  // namespace

std::unique_ptr<GUI_SandboxReader_C> GUI_SandboxReader_C::Start() {
  if (Utilities::root_folder().empty()) return nullptr;
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<GUI_SandboxReader_C> reader(new GUI_SandboxReader_C);
  PlatformCore::device::DEV_USBMonitor_C::Instance()->Subscribe(reader.get());
  reader->m_subscribed = true;
  return reader;
}

// Unsubscribing comes first, so no report arrives while the nodes are being closed. Each close
// erases its entry, which ends the loop.
GUI_SandboxReader_C::~GUI_SandboxReader_C() {
  // Returns once no report to this object is under way.
  if (m_subscribed) PlatformCore::device::DEV_USBMonitor_C::Instance()->Unsubscribe(this);
  while (!m_readers.empty()) close(m_readers.begin()->first);
}

void GUI_SandboxReader_C::OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_Node_Type_E type,
                                                   PlatformCore::QZ_USBDEVICE_Node_Status_E status,
                                                   const std::string& nodeName, const std::string&) {
  if (type != PlatformCore::QZ_USBDEVICE_NODE_INPUT) return;
  // Any status other than added is treated as a removal.
  GUI_PostEvent(this, new NodeEvent(nodeName, status == PlatformCore::QZ_USBDEVICE_NODE_ADDED));
}

bool GUI_SandboxReader_C::event(QEvent* event) {
  if (event->type() != NodeEvent::Kind()) return QObject::event(event);
  GUI_HandOverAcquire(event);
  const auto* node = static_cast<const NodeEvent*>(event);
  if (node->added) {
    open(node->node);
  } else {
    close(node->node);
  }
  return true;
}

void GUI_SandboxReader_C::open(const std::string& node) {
  if (!IsEventNode(node)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "not an input event node, not read: %s", node);
    return;
  }
  // A node reported twice is opened afresh: the old descriptor is released instead of lost, and
  // half-received records are dropped with it.
  close(node);
  const std::string path = Utilities::root_path(node);
  // Without O_NONBLOCK, a wake-up with no data would freeze the GUI thread in read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "cannot read the input device %s: %s", path,
                      std::strerror(errno));
    return;
  }
  Reader& reader = m_readers[node];
  reader.fd = fd;
  reader.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  // The slot holds the node's name, not its Reader, and read() looks it up again, so a closed node
  // is simply not found.
  QObject::connect(reader.notifier, &QSocketNotifier::activated, this, [this, node] { read(node); });
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "reading the keys of the input device %s", path);
}

void GUI_SandboxReader_C::close(const std::string& node) {
  const auto found = m_readers.find(node);
  if (found == m_readers.end()) return;
  // The notifier goes before the descriptor, so it never watches a closed or reused number.
  delete found->second.notifier;
  ::close(found->second.fd);
  m_readers.erase(found);
}

void GUI_SandboxReader_C::read(const std::string& node) {
  const auto found = m_readers.find(node);
  if (found == m_readers.end()) return;
  Reader& reader = found->second;
  char buffer[24 * 32];
  // Whatever does not fit into the buffer stays in the device and wakes the notifier again.
  const ssize_t got = ::read(reader.fd, buffer, sizeof buffer);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (got <= 0) {
    // Gone: read no further rather than be woken again and again.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "the input device %s has ended", node);
    close(node);
    return;
  }
  QWindow* window = KeysWindow();
  // The bytes are fed even when there is no window, so the decoder keeps in step with the device;
  // only the resulting keys are dropped.
  for (const GUI_Key_ST& key : reader.records.feed(buffer, static_cast<size_t>(got))) {
    if (window == nullptr) break;
    // postEvent takes ownership of the event. On delivery it passes the application's event filter
    // like any other key.
    QCoreApplication::postEvent(
        window, new QKeyEvent(key.press ? QEvent::KeyPress : QEvent::KeyRelease, key.key,
                              key.shift ? Qt::ShiftModifier : Qt::NoModifier, key.text, key.autoRepeat));
  }
}

}  // namespace HMI
