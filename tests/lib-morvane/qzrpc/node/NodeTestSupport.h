/*
 * Records what the code under test does on any thread and lets a test wait for it. EventLog,
 * RecordingSender and MemoryPort share one pattern: append under a mutex, then notify a condition
 * variable, with waits that test the whole record, so something that happened before the wait
 * still counts. MemoryPort turns each packet into bytes and back, so the two ends share no packet
 * objects. FakeTimer has no thread: its observer runs inside Fire, on the caller's thread. The
 * Make functions build the packets that tests feed in.
 */
#pragma once
// Stand-ins for the node tests: an event log to wait on, a recording sender, a timer
// fired by hand, and an in-memory port pair whose ends deliver on threads of their
// own, as real ports do.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../TestHelpers.h"
#include "qzrpc/common/Timer.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/DataObserver.h"
#include "qzrpc/data/DataSender.h"
#include "qzrpc/data/RoutablePkgExcpData.h"
#include "qzrpc/data/RoutablePkgProcData.h"
#include "qzrpc/port/Port.h"

namespace qzrpc_test {

namespace data = ovet::lib::qzrpc::data;
namespace common = ovet::lib::common;
using DataPtr = std::unique_ptr<data::DataI>;

// Generous, for slow sanitizer runs; a passing test never waits this long.
constexpr std::chrono::milliseconds kWait{5000};

// Things that happened, in order, from any thread.
class EventLog {
 public:
  // The mutex is released before the notification, so a woken waiter can take it straight away.
  void Add(std::string event) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      events_.push_back(std::move(event));
    }
    changed_.notify_all();
  }
  // Returns a copy, so the caller can go through it while other threads keep adding.
  std::vector<std::string> Events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  std::size_t Count(const std::string& event) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(std::count(events_.begin(), events_.end(), event));
  }
  // The condition runs with the log's mutex held, so it must not call back into the same log. It
  // is tested before the first sleep and after each wake-up; the answer is false if it still fails
  // when the timeout ends.
  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& done,
               std::chrono::milliseconds timeout = kWait) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return done(events_); });
  }
  // Satisfied by at least count equal events: with three "add" events logged, waiting for two
  // succeeds at once.
  bool WaitForCount(const std::string& event, std::size_t count, std::chrono::milliseconds timeout = kWait) const {
    return WaitFor(
        [&](const std::vector<std::string>& events) {
          return static_cast<std::size_t>(std::count(events.begin(), events.end(), event)) >= count;
        },
        timeout);
  }
  bool WaitForEvent(const std::string& event, std::chrono::milliseconds timeout = kWait) const {
    return WaitForCount(event, 1, timeout);
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::string> events_;
};

// Keeps what it is sent; answers as told.
class RecordingSender : public data::DataSenderI, public data::DataObserverI {
 public:
  // The packet is kept even when the answer is false, so a test can also see what was sent in
  // vain.
  bool SendData(DataPtr packet) override {
    Keep(std::move(packet));
    return answer_;
  }
  void OnDataReceive(DataPtr packet) override { Keep(std::move(packet)); }

  void SetAnswer(bool answer) { answer_ = answer; }
  std::size_t Size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return packets_.size();
  }
  // Waits for size or more packets, counted since the last Clear.
  bool WaitForSize(std::size_t size, std::chrono::milliseconds timeout = kWait) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return packets_.size() >= size; });
  }
  // The packet's type and wire bytes.
  data::DataI::TypeEnum TypeAt(std::size_t i) const {
    // An index that has not arrived yet throws std::out_of_range, so wait for the size first when
    // another thread does the sending.
    std::lock_guard<std::mutex> lock(mutex_);
    return packets_.at(i)->GetType();
  }
  Bytes WireAt(std::size_t i) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return data::DataFactory().CreateBytesFromData(*packets_.at(i));
  }
  // The reference outlives the lock. It stays valid while further packets arrive, because the
  // vector holds pointers and growing it does not move the packets, but Clear ends it.
  const data::DataI& At(std::size_t i) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return *packets_.at(i);
  }
  // The address shows whether the very same object was passed on, which equal wire bytes could not
  // tell.
  const data::DataI* Raw(std::size_t i) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return packets_.at(i).get();
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    packets_.clear();
  }

 private:
  void Keep(DataPtr packet) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      packets_.push_back(std::move(packet));
    }
    changed_.notify_all();
  }
  std::atomic<bool> answer_{true};
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<DataPtr> packets_;
};

// A timer that expires only when the test says so.
class FakeTimer : public common::TimerI {
 public:
  // Keeps a reference, so the observer must outlive any call to Fire. The timer has no id of its
  // own: SetId is ignored, and both GetId and the expiry report 0.
  explicit FakeTimer(common::TimerObserverI& observer) : observer_(observer) {}
  TypeEnum GetType() const override { return type_; }
  void SetType(TypeEnum type) override { type_ = type; }
  unsigned int GetId() const override { return 0; }
  void SetId(unsigned int) override {}
  bool Start(unsigned int milliseconds) override {
    // A second Start is refused and leaves the interval and the start count as they were.
    if (running_) return false;
    running_ = true;
    ++starts_;
    interval_ = milliseconds;
    return true;
  }
  void Stop() override {
    // Counts just the stops that ended a running timer, so a repeated Stop does not add to
    // Stops().
    if (running_) ++stops_;
    running_ = false;
  }
  bool IsRunning() const override { return running_; }

  // Reports an expiry even if the timer is stopped, which lets a test check that the observer
  // copes with a late one.
  void Fire() {
    // Cleared before the callback, so the observer can start a one-shot timer again from inside
    // it. A periodic timer stays running.
    if (type_ == kOneShot) running_ = false;
    observer_.OnTimerExpire(0);
  }
  int Starts() const { return starts_; }
  int Stops() const { return stops_; }
  unsigned Interval() const { return interval_; }

 private:
  common::TimerObserverI& observer_;
  std::atomic<TypeEnum> type_{kOneShot};
  std::atomic<bool> running_{false};
  std::atomic<int> starts_{0};
  std::atomic<int> stops_{0};
  std::atomic<unsigned> interval_{0};
};

// A routable procedure package with the given header fields and argument bytes.
inline std::unique_ptr<data::RoutablePkgProcData> MakeProc(data::DataI::MsgTypeEnum msgType, unsigned target,
                                                           unsigned source, unsigned short intfId,
                                                           unsigned char procIdx, const Bytes& args = {},
                                                           unsigned char seqNum = 0) {
  auto data = data::DataFactory().CreateDataFromTypeBytes(data::DataI::kRoutablePkgProc, msgType,
                                                          Bytes(11 + args.size()));
  // A unique_ptr does not downcast by itself, so ownership is released and taken up again as the
  // derived type. The factory must have made a procedure package for this to hold.
  auto* proc = static_cast<data::RoutablePkgProcData*>(data.release());
  std::unique_ptr<data::RoutablePkgProcData> package(proc);
  EXPECT_TRUE(package->SetValue(0, {std::byte{0x10}}));
  // Target and source are cut to one byte each: 256 would be stored as 0.
  EXPECT_TRUE(package->SetValue(2, {static_cast<std::byte>(target)}));
  EXPECT_TRUE(package->SetValue(3, {static_cast<std::byte>(source)}));
  EXPECT_TRUE(package->SetSeqNum(seqNum));
  EXPECT_TRUE(package->SetIntfId(intfId));
  EXPECT_TRUE(package->SetProcIdx(procIdx));
  // The last field to be set, because the CRC is added next and a later change to the package
  // would leave it out of date.
  EXPECT_TRUE(package->SetProcArgs(args));
  package->AddCrc();
  return package;
}

inline std::unique_ptr<data::RoutablePkgExcpData> MakeExcp(unsigned target, unsigned source, unsigned short intfId,
                                                           unsigned char procIdx, unsigned short excpId,
                                                           unsigned char seqNum = 0) {
  auto package = std::make_unique<data::RoutablePkgExcpData>(Bytes(13));
  EXPECT_TRUE(package->SetValue(0, {std::byte{0x10}}));
  // MakeProc hands the message type to the factory; this package is constructed directly, so the
  // type must be set here.
  EXPECT_TRUE(package->SetMsgType(data::DataI::kException));
  EXPECT_TRUE(package->SetValue(2, {static_cast<std::byte>(target)}));
  EXPECT_TRUE(package->SetValue(3, {static_cast<std::byte>(source)}));
  EXPECT_TRUE(package->SetSeqNum(seqNum));
  EXPECT_TRUE(package->SetIntfId(intfId));
  EXPECT_TRUE(package->SetProcIdx(procIdx));
  EXPECT_TRUE(package->SetExcpId(excpId));
  package->AddCrc();
  return package;
}

inline DataPtr MakePacket(data::DataI::TypeEnum type, const Bytes& body = {}) {
  return data::DataFactory().CreateDataFromTypeBytes(type, data::DataI::kOneWay, body);
}

inline Bytes Wire(const data::DataI& packet) { return data::DataFactory().CreateBytesFromData(packet); }

// One end of an in-memory link. What an end sends travels as wire bytes to the other
// end, whose own thread parses and delivers it, as the receive thread of a real port.
class MemoryPort : public ovet::lib::qzrpc::port::PortI {
 public:
  // Bytes waiting for one end. Its mutex guards both the queue and the closed flag.
  struct Inbox {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Bytes> queue;
    bool closed = false;
  };
  // Shared by both ends: an end reads the inbox at its own side number and writes to the other.
  // Shared ownership keeps both inboxes alive until the second end is gone, so either may be
  // destroyed first.
  struct Link {
    Inbox inbox[2];
  };

  // The thread starts in the constructor body, when all the members it uses are initialised.
  // Packets that arrive before SetDataObserver are parsed and dropped.
  MemoryPort(std::shared_ptr<Link> link, int side) : link_(std::move(link)), side_(side) {
    thread_ = std::thread([this] { Receive(); });
  }
  // Bytes still queued are discarded, but a delivery under way is finished before join returns.
  // The port must not be destroyed from its own receive thread, which cannot join itself.
  ~MemoryPort() override {
    {
      Inbox& own = link_->inbox[side_];
      std::lock_guard<std::mutex> lock(own.mutex);
      own.closed = true;
    }
    link_->inbox[side_].ready.notify_all();
    thread_.join();
  }

  // Records first and then forwards, so silent sends and packets without wire bytes are recorded
  // too. The answer is true in each case, and whether the port is open is not consulted.
  bool SendData(DataPtr packet) override {
    const Bytes bytes = data::DataFactory().CreateBytesFromData(*packet);
    {
      std::lock_guard<std::mutex> lock(sentMutex_);
      sent_.push_back(bytes);
    }
    sentChanged_.notify_all();
    // Side 0 writes to inbox 1 and side 1 to inbox 0.
    if (!silent_ && !bytes.empty()) Push(link_->inbox[1 - side_], bytes);
    return true;
  }
  bool Open() override {
    open_ = openResult_.load();
    return open_;
  }
  void Close() override {
    open_ = false;
    // Waits for a delivery under way, so the old data observer is not called after Close returns.
    // For the same reason Close must not be called from inside OnDataReceive: the mutex is not
    // recursive. The thread runs on, and a new observer can be set later.
    std::lock_guard<std::mutex> lock(deliveryMutex_);
    observer_ = nullptr;
    portObserver_ = nullptr;
  }
  bool IsOpen() override { return open_; }
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI& observer) override { portObserver_ = &observer; }
  ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override { return portObserver_; }
  void SetDataObserver(data::DataObserverI& observer) override {
    std::lock_guard<std::mutex> lock(deliveryMutex_);  // waits for a delivery under way
    observer_ = &observer;
  }
  data::DataObserverI* GetDataObserver() override {
    std::lock_guard<std::mutex> lock(deliveryMutex_);
    return observer_;
  }

  // Drops everything this end sends from now on (it is still recorded).
  void SetSilent(bool silent) { silent_ = silent; }
  void SetOpenResult(bool result) { openResult_ = result; }
  // Delivers bytes on this end as if the peer had sent them.
  void Inject(const Bytes& bytes) { Push(link_->inbox[side_], bytes); }
  void Inject(const data::DataI& packet) { Inject(Wire(packet)); }

  std::vector<Bytes> Sent() const {
    std::lock_guard<std::mutex> lock(sentMutex_);
    return sent_;
  }
  // Packets of this wire type byte sent so far.
  std::size_t SentOfType(unsigned typeByte) const {
    std::lock_guard<std::mutex> lock(sentMutex_);
    return static_cast<std::size_t>(std::count_if(sent_.begin(), sent_.end(), [typeByte](const Bytes& b) {
      return !b.empty() && std::to_integer<unsigned>(b[0]) == typeByte;
    }));
  }
  // Looks at everything sent since construction, earlier packets included. The condition runs
  // under the mutex that SendData needs, so it must not send on this port.
  bool WaitSent(const std::function<bool(const std::vector<Bytes>&)>& done,
                std::chrono::milliseconds timeout = kWait) const {
    std::unique_lock<std::mutex> lock(sentMutex_);
    return sentChanged_.wait_for(lock, timeout, [&] { return done(sent_); });
  }
  bool WaitSentOfType(unsigned typeByte, std::size_t count, std::chrono::milliseconds timeout = kWait) const {
    return WaitSent(
        [&](const std::vector<Bytes>& sent) {
          return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [typeByte](const Bytes& b) {
                   return !b.empty() && std::to_integer<unsigned>(b[0]) == typeByte;
                 })) >= count;
        },
        timeout);
  }

 private:
  static void Push(Inbox& inbox, const Bytes& bytes) {
    {
      std::lock_guard<std::mutex> lock(inbox.mutex);
      // Bytes for an end that is being destroyed are dropped silently, as on a link whose far side
      // is gone.
      if (inbox.closed) return;
      inbox.queue.push_back(bytes);
    }
    // One waiter is enough to wake, since each inbox is read by one thread.
    inbox.ready.notify_one();
  }
  void Receive() {
    Inbox& own = link_->inbox[side_];
    for (;;) {
      Bytes bytes;
      {
        std::unique_lock<std::mutex> lock(own.mutex);
        own.ready.wait(lock, [&] { return own.closed || !own.queue.empty(); });
        // Tested before the queue is read, so closing wins over bytes still waiting.
        if (own.closed) return;
        bytes = std::move(own.queue.front());
        own.queue.pop_front();
      }
      // Parsed after the inbox mutex is released, so a slow observer does not hold up the sending
      // end.
      DataPtr packet = data::DataFactory().CreateDataFromBytes(bytes);
      if (packet->GetType() == data::DataI::kNull) continue;
      // Held through the callback, which is what makes Close and SetDataObserver wait. SendData
      // uses other mutexes, so the observer may answer on this port from within OnDataReceive.
      std::lock_guard<std::mutex> lock(deliveryMutex_);
      if (observer_ != nullptr) observer_->OnDataReceive(std::move(packet));
    }
  }

  std::shared_ptr<Link> link_;
  const int side_;
  std::atomic<bool> silent_{false};
  std::atomic<bool> open_{false};
  std::atomic<bool> openResult_{true};
  std::mutex deliveryMutex_;
  data::DataObserverI* observer_ = nullptr;
  ovet::lib::qzrpc::port::PortObserverI* portObserver_ = nullptr;
  mutable std::mutex sentMutex_;
  mutable std::condition_variable sentChanged_;
  std::vector<Bytes> sent_;
  std::thread thread_;
};

// The first port is side 0 and the second side 1; both threads are running when the pair is
// returned.
inline std::pair<std::unique_ptr<MemoryPort>, std::unique_ptr<MemoryPort>> MakePortPair() {
  auto link = std::make_shared<MemoryPort::Link>();
  return {std::make_unique<MemoryPort>(link, 0), std::make_unique<MemoryPort>(link, 1)};
}

}  // namespace qzrpc_test
