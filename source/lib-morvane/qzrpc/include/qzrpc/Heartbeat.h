#pragma once
// The heartbeat that keeps a client node's registration with its master alive.

namespace ovet::lib::qzrpc {

class HeartbeatObserverI {
 public:
  virtual ~HeartbeatObserverI() = default;
  // The master left the heartbeat requests unanswered.
  virtual void OnHeartbeatTimeout() = 0;
};

class HeartbeatI {
 public:
  virtual ~HeartbeatI() = default;
  virtual void SetHeartbeatObserver(HeartbeatObserverI& observer) = 0;
  [[nodiscard]] virtual unsigned int GetHeartbeatInterval() const = 0;
  virtual void SetHeartbeatInterval(unsigned int milliseconds) = 0;
  [[nodiscard]] virtual unsigned int GetHeartbeatRetries() const = 0;
  virtual void SetHeartbeatRetries(unsigned int retries) = 0;
  virtual void StartHeartbeat() = 0;
  virtual void StopHeartbeat() = 0;
  // remote: switch the peer's heartbeat instead of the local one.
  virtual void ActivateHeartbeat(bool activate, bool remote) = 0;
  [[nodiscard]] virtual bool IsHeartbeatTimeout() const = 0;
};

class NullHeartbeatObserver : public HeartbeatObserverI {
 public:
  void OnHeartbeatTimeout() override {}
};

class NullHeartbeat : public HeartbeatI {
 public:
  void SetHeartbeatObserver(HeartbeatObserverI&) override {}
  [[nodiscard]] unsigned int GetHeartbeatInterval() const override { return 0; }
  void SetHeartbeatInterval(unsigned int) override {}
  [[nodiscard]] unsigned int GetHeartbeatRetries() const override { return 0; }
  void SetHeartbeatRetries(unsigned int) override {}
  void StartHeartbeat() override {}
  void StopHeartbeat() override {}
  void ActivateHeartbeat(bool, bool) override {}
  [[nodiscard]] bool IsHeartbeatTimeout() const override { return true; }
};

}  // namespace ovet::lib::qzrpc
