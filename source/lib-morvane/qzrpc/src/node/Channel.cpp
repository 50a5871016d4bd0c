#include "qzrpc/Channel.h"

#include <atomic>
#include <utility>

#include "qzrpc/data/DataFactory.h"
#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc {
namespace {

using Utilities::SYS_DEBUG_Format;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

}  // namespace

struct Channel::Impl {
  void SwitchLocal(bool activate);
  void Start();

  NullHeartbeatObserver nullHeartbeatObserver;
  data::NullDataObserver nullDataObserver;
  data::NullDataSender nullDataSender;
  std::unique_ptr<common::TimerI> heartbeatTimer;  // used under the mutex only
  HeartbeatObserverI* heartbeatObserver = &nullHeartbeatObserver;
  data::DataObserverI* dataObserver = &nullDataObserver;
  data::DataSenderI* dataSender = &nullDataSender;
  unsigned int heartbeatRetries = kDefaultHeartbeatRetries;
  std::atomic<unsigned int> heartbeatInterval{kDefaultHeartbeatInterval};
  unsigned int remainingRetries = kDefaultHeartbeatRetries;
  bool activated = true;
  // Until the node sets its own, so that a channel on its own is safe as well.
  std::unique_ptr<common::MutexI> mutex = std::make_unique<common::Mutex>();
  data::DataFactory factory;
};

// Callers hold the mutex.
void Channel::Impl::Start() {
  if (!activated) return;
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "Resetting retry count ({})", remainingRetries);
  remainingRetries = heartbeatRetries;
  // A timer that runs already keeps its period.
  if (heartbeatTimer) (void)heartbeatTimer->Start(heartbeatInterval);
}

void Channel::Impl::SwitchLocal(bool activate) {
  common::Guard guard(*mutex);
  activated = activate;
  if (activated) {
    SYS_DEBUG_Format(SYS_DEBUG_INFO, "Resetting retry count ({})", remainingRetries);
    remainingRetries = heartbeatRetries;
    Start();
  } else if (heartbeatTimer) {
    heartbeatTimer->Stop();
  }
}

Channel::Channel() : impl_(std::make_unique<Impl>()) {}

Channel::~Channel() { SetHeartbeatTimer(nullptr); }

void Channel::SetHeartbeatObserver(HeartbeatObserverI& observer) { impl_->heartbeatObserver = &observer; }
HeartbeatObserverI& Channel::GetHeartbeatObserver() const { return *impl_->heartbeatObserver; }
void Channel::SetDataObserver(data::DataObserverI& observer) { impl_->dataObserver = &observer; }
data::DataObserverI& Channel::GetDataObserver() const { return *impl_->dataObserver; }
void Channel::SetDataSender(data::DataSenderI& sender) { impl_->dataSender = &sender; }
data::DataSenderI& Channel::GetDataSender() const { return *impl_->dataSender; }

void Channel::SetHeartbeatTimer(std::unique_ptr<common::TimerI> timer) {
  std::unique_ptr<common::TimerI> previous;
  {
    common::Guard guard(*impl_->mutex);
    if (impl_->heartbeatTimer) impl_->heartbeatTimer->Stop();
    previous = std::exchange(impl_->heartbeatTimer, std::move(timer));
  }
  // Destroyed outside the mutex: it waits for an expiry under way, which takes the mutex.
  previous.reset();
}

common::TimerI* Channel::GetHeartbeatTimer() const { return impl_->heartbeatTimer.get(); }

void Channel::SetMutex(std::unique_ptr<common::MutexI> mutex) {
  if (mutex) impl_->mutex = std::move(mutex);
}

common::MutexI* Channel::GetMutex() const { return impl_->mutex.get(); }

unsigned int Channel::GetHeartbeatInterval() const { return impl_->heartbeatInterval; }
void Channel::SetHeartbeatInterval(unsigned int milliseconds) { impl_->heartbeatInterval = milliseconds; }

unsigned int Channel::GetHeartbeatRetries() const {
  common::Guard guard(*impl_->mutex);
  return impl_->heartbeatRetries;
}

void Channel::SetHeartbeatRetries(unsigned int retries) {
  common::Guard guard(*impl_->mutex);
  impl_->heartbeatRetries = retries;
  impl_->remainingRetries = retries;
}

void Channel::StartHeartbeat() {
  common::Guard guard(*impl_->mutex);
  impl_->Start();
}

void Channel::StopHeartbeat() {
  common::Guard guard(*impl_->mutex);
  if (impl_->heartbeatTimer) impl_->heartbeatTimer->Stop();
}

void Channel::ActivateHeartbeat(bool activate, bool remote) {
  if (!remote) {
    impl_->SwitchLocal(activate);
    return;
  }
  auto packet = impl_->factory.CreateDataFromTypeBytes(data::DataI::kHbtSet, data::DataI::kOneWay, {});
  (void)packet->SetValue(0, {std::byte{activate ? std::uint8_t{1} : std::uint8_t{0}}});
  (void)impl_->dataSender->SendData(std::move(packet));
}

bool Channel::IsHeartbeatTimeout() const {
  common::Guard guard(*impl_->mutex);
  return impl_->activated && impl_->remainingRetries == 0;
}

void Channel::OnDataReceive(std::unique_ptr<data::DataI> data) {
  switch (data->GetType()) {
    case data::DataI::kHbtReq: {
      auto reply = impl_->factory.CreateDataFromTypeBytes(data::DataI::kHbtRep, data::DataI::kOneWay, {});
      (void)impl_->dataSender->SendData(std::move(reply));
      return;
    }
    case data::DataI::kHbtRep: {
      common::Guard guard(*impl_->mutex);
      SYS_DEBUG_Format(SYS_DEBUG_INFO, "Resetting retry count ({})", impl_->remainingRetries);
      impl_->remainingRetries = impl_->heartbeatRetries;
      return;
    }
    case data::DataI::kHbtSet: {
      const data::Bytes value = data->GetValue(0);
      if (value.empty()) return;
      const unsigned setting = std::to_integer<unsigned>(value[0]);
      SYS_DEBUG_Format(SYS_DEBUG_INFO, "Setting heartbeat: {}", setting);
      if (setting > 1) {
        SYS_DEBUG_Format(SYS_DEBUG_WARN, "Invalid heartbeat set value: {}", setting);
        return;
      }
      impl_->SwitchLocal(setting == 1);
      return;
    }
    case data::DataI::kErr: {
      const data::Bytes code = data->GetValue(0);
      if (code.empty())
        SYS_DEBUG_Format(SYS_DEBUG_WARN, "Received error");
      else
        SYS_DEBUG_Format(SYS_DEBUG_WARN, "Error: {}", std::to_integer<unsigned>(code[0]));
      return;
    }
    default:
      impl_->dataObserver->OnDataReceive(std::move(data));
  }
}

bool Channel::SendData(std::unique_ptr<data::DataI> data) { return impl_->dataSender->SendData(std::move(data)); }

void Channel::OnTimerExpire(unsigned int) {
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "Heartbeat timer expiry");
  bool timeout = false;
  {
    common::Guard guard(*impl_->mutex);
    if (!impl_->activated) return;
    SYS_DEBUG_Format(SYS_DEBUG_INFO, "Heartbeat Retries: {} / {}", impl_->remainingRetries, impl_->heartbeatRetries);
    if (impl_->remainingRetries == 0) {
      timeout = true;
      if (impl_->heartbeatTimer) impl_->heartbeatTimer->Stop();
    } else {
      // Counted before the request goes out, so that a reply overtaking the count
      // still restores all retries.
      --impl_->remainingRetries;
    }
  }
  if (timeout) {
    SYS_DEBUG_Format(SYS_DEBUG_INFO, "Heartbeat timeout");
    impl_->heartbeatObserver->OnHeartbeatTimeout();
    return;
  }
  SYS_DEBUG_Format(SYS_DEBUG_INFO, "Sending heartbeat request");
  auto request = impl_->factory.CreateDataFromTypeBytes(data::DataI::kHbtReq, data::DataI::kOneWay, {});
  (void)impl_->dataSender->SendData(std::move(request));  // missing replies end in the time-out
}

}  // namespace ovet::lib::qzrpc
