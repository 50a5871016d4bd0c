/*
 * Turns each connection event into one line of text and keeps the lines in order of arrival. The
 * three callbacks only format their arguments; Note does the storing under the mutex, so events
 * may arrive on another thread than the one that reads them. The recorder does not subscribe
 * itself, so its owner registers it and keeps it alive as long as events can come.
 */
#pragma once
// A subscriber of the connection manager that notes every event as a text
// ("created 3 4 7", "connected 3 7", "destroyed 3 4 7": id, logical type, device type).

#include <mutex>
#include <string>
#include <vector>

#include "balance/system/device/SYS_ConnectionMngr.h"

namespace BusinessTest {

class ConnectionRecorder : public BalanceBusiness::SYS_DeviceConnectionObserver_I {
 public:
  void On_ConnectionCreated(int id, PlatformCore::QZ_DEVICE_LogicalType_E logical,
                            PlatformCore::QZ_DEVICE_Type_E type) override {
    Note("created " + std::to_string(id) + " " + std::to_string(logical) + " " + std::to_string(type));
  }
  void On_ConnectionConnected(int id, PlatformCore::QZ_DEVICE_Type_E type) override {
    Note("connected " + std::to_string(id) + " " + std::to_string(type));
  }
  void On_ConnectionDestroyed(int id, PlatformCore::QZ_DEVICE_LogicalType_E logical,
                              PlatformCore::QZ_DEVICE_Type_E type) override {
    Note("destroyed " + std::to_string(id) + " " + std::to_string(logical) + " " + std::to_string(type));
  }
  // Returns a copy made under the lock, so a test can walk the list while further events are being
  // added.
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
  }

 private:
  void Note(std::string event) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(std::move(event));
  }
  std::mutex m_mutex;
  std::vector<std::string> m_events;
};

}  // namespace BusinessTest
