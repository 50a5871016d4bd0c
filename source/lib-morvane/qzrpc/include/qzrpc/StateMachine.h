#pragma once
// The five-state registration state machine of a client node. Events reach the
// current state at once; the registrar queues them through its worker so that all of
// them run one after another on one thread.

#include <memory>

#include "qzrpc/data/DataI.h"

namespace ovet::lib::qzrpc {

class RegistrarEventConsumerI {
 public:
  virtual ~RegistrarEventConsumerI() = default;
  virtual void StartEvent() = 0;
  virtual void StopEvent() = 0;
  virtual void RegisterEvent() = 0;
  virtual void HeartbeatTimeoutEvent() = 0;
  virtual void RegisterTimeoutEvent() = 0;
  virtual void RegisterReplyMessageEvent() = 0;
  virtual void RequestMessageEvent(std::unique_ptr<data::DataI> data) = 0;
  virtual void ReplyMessageEvent(std::unique_ptr<data::DataI> data) = 0;
};

// The actions of the states: entry and exit work and the handling of packages.
class StateMachineObserverI {
 public:
  virtual void OnStateInitEnter() = 0;
  virtual void OnStateInitExit() = 0;
  virtual void OnStateIdleEnter() = 0;
  virtual void OnStateIdleExit() = 0;
  virtual void OnStateAwaitingRegistrationEnter() = 0;
  virtual void OnStateAwaitingRegistrationExit() = 0;
  virtual void OnStateRegisteredEnter() = 0;
  virtual void OnStateRegisteredExit() = 0;
  virtual void OnStateStoppedEnter() = 0;
  virtual void OnStateStoppedExit() = 0;
  virtual void OnEventRequestMessage(std::unique_ptr<data::DataI> data) = 0;
  virtual void OnEventReplyMessage(std::unique_ptr<data::DataI> data) = 0;
  virtual ~StateMachineObserverI() = default;
};

class StateMachine;

// A state ignores every event it has no transition for; data it carries is dropped.
class RegistrarState {
 public:
  enum StateIdent : int { kInit = 0, kIdle = 1, kAwaitingRegistration = 2, kRegistered = 3, kStopped = 4 };

  virtual ~RegistrarState() = default;
  virtual void OnEnter() {}
  virtual void OnExit() {}
  [[nodiscard]] virtual StateIdent GetStateIdent() const = 0;
  virtual void OnEventStart() {}
  virtual void OnEventStop() {}
  virtual void OnEventRegister() {}
  virtual void OnEventHeartbeatTimeout() {}
  virtual void OnEventRegisterTimeout() {}
  virtual void OnEventRegisterReplyMessage() {}
  virtual void OnEventRequestMessage(std::unique_ptr<data::DataI>) {}
  virtual void OnEventReplyMessage(std::unique_ptr<data::DataI>) {}

  void SetStateMachine(StateMachine& machine) { machine_ = &machine; }
  [[nodiscard]] StateMachine& GetStateMachine() const { return *machine_; }

 protected:
  [[nodiscard]] StateMachineObserverI& Observer() const;

 private:
  StateMachine* machine_ = nullptr;
};

class InitState : public RegistrarState {
 public:
  void OnEnter() override;
  void OnExit() override;
  [[nodiscard]] StateIdent GetStateIdent() const override { return kInit; }
  void OnEventStart() override;
};

class IdleState : public RegistrarState {
 public:
  void OnEnter() override;
  void OnExit() override;
  [[nodiscard]] StateIdent GetStateIdent() const override { return kIdle; }
  void OnEventStop() override;
  void OnEventRegister() override;
};

class AwaitingRegistrationState : public RegistrarState {
 public:
  void OnEnter() override;
  void OnExit() override;
  [[nodiscard]] StateIdent GetStateIdent() const override { return kAwaitingRegistration; }
  void OnEventStop() override;
  void OnEventRegisterTimeout() override;
  void OnEventRegisterReplyMessage() override;
  void OnEventReplyMessage(std::unique_ptr<data::DataI> data) override;
};

class RegisteredState : public RegistrarState {
 public:
  void OnEnter() override;
  void OnExit() override;
  [[nodiscard]] StateIdent GetStateIdent() const override { return kRegistered; }
  void OnEventStop() override;
  void OnEventHeartbeatTimeout() override;
  void OnEventRequestMessage(std::unique_ptr<data::DataI> data) override;
  void OnEventReplyMessage(std::unique_ptr<data::DataI> data) override;
};

class StoppedState : public RegistrarState {
 public:
  void OnEnter() override;
  void OnExit() override;
  [[nodiscard]] StateIdent GetStateIdent() const override { return kStopped; }
  void OnEventStart() override;
};

// Not thread-safe: one thread hands it all events (the registrar's worker).
class StateMachine : public RegistrarEventConsumerI {
 public:
  // Enters the initial state at once.
  StateMachine(std::unique_ptr<RegistrarState>&& initial, StateMachineObserverI& observer);
  ~StateMachine() override;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  void StartEvent() override;
  void StopEvent() override;
  void RegisterEvent() override;
  void HeartbeatTimeoutEvent() override;
  void RegisterTimeoutEvent() override;
  void RegisterReplyMessageEvent() override;
  void RequestMessageEvent(std::unique_ptr<data::DataI> data) override;
  void ReplyMessageEvent(std::unique_ptr<data::DataI> data) override;

  // Exit of the current state, then entry of next. Called by the states from their
  // event handlers; the state left behind is destroyed once its handler has returned.
  void TransitionTo(std::unique_ptr<RegistrarState> next);
  [[nodiscard]] RegistrarState::StateIdent GetStateIdent() const;
  [[nodiscard]] StateMachineObserverI& GetStateMachineObserver() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc
