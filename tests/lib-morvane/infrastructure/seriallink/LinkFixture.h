#pragma once
// Stand-ins of what the weighing-module link talks to: the host connections, the RPC
// node control, the Sluvor observer and an RPC data observer. Each records what it
// was handed and lets a test wait for it.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/communication/DEV_HostChannelPath.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "device/communication/DEV_SluvorObserver.h"
#include "qzrpc/data/DataObserver.h"

namespace seriallink_test {

using namespace std::chrono_literals;

// Waits on a condition of a recorder, with a generous bound.
template <typename Recorder, typename Predicate>
bool WaitUntil(Recorder& r, Predicate predicate, std::chrono::milliseconds bound = 10s) {
  std::unique_lock<std::mutex> lock(r.mutex);
  return r.changed.wait_for(lock, bound, [&] { return predicate(); });
}

struct HostSend {
  int connection;
  std::string text;
  bool raw;
};

class HostPathRecorder : public PlatformCore::DEV_HostChannelPath_I {
 public:
  bool SendDataAndEOL(int connection, const std::string& text) override { return Add({connection, text, false}); }
  bool SendRawData(int connection, const char* data, int length) override {
    return Add({connection, std::string(data, static_cast<size_t>(length)), true});
  }
  std::vector<HostSend> Sends() {
    std::lock_guard<std::mutex> lock(mutex);
    return sends;
  }
  bool WaitFor(int connection, const std::string& text, bool raw = false, std::chrono::milliseconds bound = 10s) {
    return WaitUntil(
        *this,
        [&] {
          for (const auto& s : sends)
            if (s.connection == connection && s.text == text && s.raw == raw) return true;
          return false;
        },
        bound);
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<HostSend> sends;

 private:
  bool Add(HostSend send) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      sends.push_back(std::move(send));
    }
    changed.notify_all();
    return true;
  }
};

// Records every call with whether the link's locks were free at that moment: another
// thread must be able to take the command and the link mutex while the hook runs.
class NodeControlRecorder : public PlatformCore::DEV_LoadCellNodeControl_I {
 public:
  struct Call {
    std::string name;
    std::thread::id thread;
    bool locksFree;
  };

  bool Init() override { return Record("Init"); }
  bool Start() override {
    Record("Start");
    return onStart ? onStart() : true;
  }
  bool Stop() override {
    Record("Stop");
    return onStop ? onStop() : true;
  }
  void StopMainWeightStream() override { Record("StopMainWeightStream"); }
  void StartMainWeightStream(uint16_t rate) override { Record("StartMainWeightStream " + std::to_string(rate)); }
  int GetOperatingMode() override { return operatingMode; }

  std::vector<Call> Calls() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& c : Calls()) names.push_back(c.name);
    return names;
  }
  bool WaitForCount(size_t count, std::chrono::milliseconds bound = 10s) {
    return WaitUntil(
        *this, [&] { return calls.size() >= count; }, bound);
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Call> calls;
  int operatingMode{0};
  std::function<bool()> onStart;
  std::function<bool()> onStop;

 private:
  bool Record(const std::string& name) {
    auto probe = std::async(std::launch::async, [] {
      auto* link = PlatformCore::DEV_LoadCellDevice_C::Instance();
      (void)link->GetCommandListSize();  // the command mutex
      (void)link->SendData("");          // the link mutex
    });
    const bool free = probe.wait_for(5s) == std::future_status::ready;
    {
      std::lock_guard<std::mutex> lock(mutex);
      calls.push_back({name, std::this_thread::get_id(), free});
    }
    changed.notify_all();
    if (!free) probe.wait();  // the lock holder is waiting for us: let it fail visibly
    return true;
  }
};

class SluvorObserverRecorder : public PlatformCore::DEV_SluvorObserver_I {
 public:
  void OnConnectStatusChanged(bool connected) override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      states.push_back(connected);
    }
    changed.notify_all();
  }
  std::vector<bool> States() {
    std::lock_guard<std::mutex> lock(mutex);
    return states;
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<bool> states;
};

class DataObserverRecorder : public ovet::lib::qzrpc::data::DataObserverI {
 public:
  void OnDataReceive(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) override {
    if (throwOnReceive) throwOnReceive();
    {
      std::lock_guard<std::mutex> lock(mutex);
      types.push_back(data->GetType());
      packets.push_back(std::move(data));
    }
    changed.notify_all();
  }
  bool WaitForType(ovet::lib::qzrpc::data::DataI::TypeEnum type, std::chrono::milliseconds bound = 10s) {
    return WaitUntil(
        *this,
        [&] {
          for (auto t : types)
            if (t == type) return true;
          return false;
        },
        bound);
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(mutex);
    return types.size();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<ovet::lib::qzrpc::data::DataI::TypeEnum> types;
  std::vector<std::unique_ptr<ovet::lib::qzrpc::data::DataI>> packets;
  std::function<void()> throwOnReceive;
};

// A pty that the test plays as the module: the link opens the slave under the
// sandbox's "/dev/ttymxc2", the test reads and writes the master.
class ModulePty {
 public:
  ModulePty() {
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
    const std::string root = std::getenv("BELSORA_ROOT");
    std::filesystem::create_directories(root + "/dev");
    m_link = root + "/dev/ttymxc2";
    std::filesystem::create_symlink(name, m_link);
  }
  ~ModulePty() {
    // The pty number is free again once closed: no link may keep naming it.
    std::error_code ignored;
    std::filesystem::remove(m_link, ignored);
    ::close(m_master);
    ::close(m_slave);
  }
  void Write(const std::string& bytes) {
    ASSERT_EQ(::write(m_master, bytes.data(), bytes.size()), (ssize_t)bytes.size());
  }
  // What the link has written so far (waits up to bound for the first byte).
  std::string Read(std::chrono::milliseconds bound = 200ms) {
    std::string out;
    pollfd p{m_master, POLLIN, 0};
    int wait = static_cast<int>(bound.count());
    while (::poll(&p, 1, wait) > 0) {
      char chunk[1024];
      const ssize_t n = ::read(m_master, chunk, sizeof chunk);
      if (n <= 0) break;
      out.append(chunk, static_cast<size_t>(n));
      wait = 20;
    }
    return out;
  }

 private:
  int m_master{-1};
  int m_slave{-1};
  std::string m_link;
};

}  // namespace seriallink_test
