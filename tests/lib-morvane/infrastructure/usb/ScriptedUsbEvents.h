/*
 * Feeds hand-made USB events to the hot-plug monitor through a pipe, so that a monitor waiting on
 * the descriptor wakes up. Pushing queues an event and writes one byte; Receive on a source takes
 * one byte and then one event from the shared feed. The pipe carries the wake-up, the deque
 * carries the data, and one mutex guards the deque and the lists. Sources share ownership of the
 * feed, so it stays valid while one of them exists.
 */
#pragma once
// Scripted device events in place of udev for the USB hot-plug monitor: the test pushes
// events into a feed, and every source the monitor creates reads from it.

#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "device/usb/DEV_USBEventSource.h"

namespace UsbTest {

using PlatformCore::device::DEV_USBEvent_ST;
using PlatformCore::device::DEV_USBEventSource_I;

// The events a test scripts; every source the monitor creates reads from it.
class ScriptedFeed {
 public:
  ScriptedFeed() { (void)::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK); }
  ~ScriptedFeed() {
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
  }
  void push(DEV_USBEvent_ST event) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_events.push_back(std::move(event));
    }
    // Written after the event is queued. The other way round, take() could use up the byte, find
    // the queue empty and return false, leaving the event without a wake-up.
    const char byte = 1;
    (void)!::write(m_pipe[1], &byte, 1);
  }
  void present(DEV_USBEvent_ST device) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_present.push_back(std::move(device));
  }
  bool take(DEV_USBEvent_ST& event) {
    char byte;
    // The pipe is non-blocking: with no byte waiting this returns false at once, so a reader can
    // drain the feed until then.
    if (::read(m_pipe[0], &byte, 1) != 1) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_events.empty()) return false;
    event = std::move(m_events.front());
    m_events.pop_front();
    return true;
  }
  std::vector<DEV_USBEvent_ST> presentDevices() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_present;
  }
  int descriptor() const { return m_pipe[0]; }
  std::vector<std::string> subsystems() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_subsystems;
  }
  void opened(const std::vector<std::string>& subsystems) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_subsystems = subsystems;
  }

 private:
  int m_pipe[2]{-1, -1};
  std::mutex m_mutex;
  std::deque<DEV_USBEvent_ST> m_events;
  std::vector<DEV_USBEvent_ST> m_present;
  std::vector<std::string> m_subsystems;
};

class ScriptedSource final : public DEV_USBEventSource_I {
 public:
  explicit ScriptedSource(std::shared_ptr<ScriptedFeed> feed) : m_feed(std::move(feed)) {}
  bool Open(const std::vector<std::string>& subsystems) override {
    m_feed->opened(subsystems);
    return true;
  }
  int GetDescriptor() const override { return m_feed->descriptor(); }
  bool Receive(DEV_USBEvent_ST& event) override { return m_feed->take(event); }
  std::vector<DEV_USBEvent_ST> Enumerate(const std::vector<std::string>&) override { return m_feed->presentDevices(); }

 private:
  std::shared_ptr<ScriptedFeed> m_feed;
};

}  // namespace UsbTest
