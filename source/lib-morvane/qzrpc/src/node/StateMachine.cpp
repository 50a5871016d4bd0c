#include "qzrpc/StateMachine.h"

namespace ovet::lib::qzrpc {

StateMachineObserverI& RegistrarState::Observer() const { return machine_->GetStateMachineObserver(); }

void InitState::OnEnter() { Observer().OnStateInitEnter(); }
void InitState::OnExit() { Observer().OnStateInitExit(); }
void InitState::OnEventStart() { GetStateMachine().TransitionTo(std::make_unique<IdleState>()); }

void IdleState::OnEnter() { Observer().OnStateIdleEnter(); }
void IdleState::OnExit() { Observer().OnStateIdleExit(); }
void IdleState::OnEventStop() { GetStateMachine().TransitionTo(std::make_unique<StoppedState>()); }
void IdleState::OnEventRegister() { GetStateMachine().TransitionTo(std::make_unique<AwaitingRegistrationState>()); }

void AwaitingRegistrationState::OnEnter() { Observer().OnStateAwaitingRegistrationEnter(); }
void AwaitingRegistrationState::OnExit() { Observer().OnStateAwaitingRegistrationExit(); }
void AwaitingRegistrationState::OnEventStop() { GetStateMachine().TransitionTo(std::make_unique<StoppedState>()); }
void AwaitingRegistrationState::OnEventRegisterTimeout() {
  GetStateMachine().TransitionTo(std::make_unique<IdleState>());
}
void AwaitingRegistrationState::OnEventRegisterReplyMessage() {
  GetStateMachine().TransitionTo(std::make_unique<RegisteredState>());
}
void AwaitingRegistrationState::OnEventReplyMessage(std::unique_ptr<data::DataI> data) {
  Observer().OnEventReplyMessage(std::move(data));
}

void RegisteredState::OnEnter() { Observer().OnStateRegisteredEnter(); }
void RegisteredState::OnExit() { Observer().OnStateRegisteredExit(); }
void RegisteredState::OnEventStop() { GetStateMachine().TransitionTo(std::make_unique<StoppedState>()); }
void RegisteredState::OnEventHeartbeatTimeout() { GetStateMachine().TransitionTo(std::make_unique<IdleState>()); }
void RegisteredState::OnEventRequestMessage(std::unique_ptr<data::DataI> data) {
  Observer().OnEventRequestMessage(std::move(data));
}
void RegisteredState::OnEventReplyMessage(std::unique_ptr<data::DataI> data) {
  Observer().OnEventReplyMessage(std::move(data));
}

void StoppedState::OnEnter() { Observer().OnStateStoppedEnter(); }
void StoppedState::OnExit() { Observer().OnStateStoppedExit(); }
void StoppedState::OnEventStart() { GetStateMachine().TransitionTo(std::make_unique<IdleState>()); }

struct StateMachine::Impl {
  explicit Impl(StateMachineObserverI& o) : observer(o) {}
  StateMachineObserverI& observer;
  std::unique_ptr<RegistrarState> current;
  // The state just left, kept until its event handler has returned.
  std::unique_ptr<RegistrarState> retired;
};

StateMachine::StateMachine(std::unique_ptr<RegistrarState>&& initial, StateMachineObserverI& observer)
    : impl_(std::make_unique<Impl>(observer)) {
  impl_->current = std::move(initial);
  impl_->current->SetStateMachine(*this);
  impl_->current->OnEnter();
}

StateMachine::~StateMachine() = default;

void StateMachine::TransitionTo(std::unique_ptr<RegistrarState> next) {
  impl_->current->OnExit();
  impl_->retired = std::move(impl_->current);
  impl_->current = std::move(next);
  impl_->current->SetStateMachine(*this);
  impl_->current->OnEnter();
}

RegistrarState::StateIdent StateMachine::GetStateIdent() const { return impl_->current->GetStateIdent(); }
StateMachineObserverI& StateMachine::GetStateMachineObserver() const { return impl_->observer; }

void StateMachine::StartEvent() {
  impl_->current->OnEventStart();
  impl_->retired.reset();
}
void StateMachine::StopEvent() {
  impl_->current->OnEventStop();
  impl_->retired.reset();
}
void StateMachine::RegisterEvent() {
  impl_->current->OnEventRegister();
  impl_->retired.reset();
}
void StateMachine::HeartbeatTimeoutEvent() {
  impl_->current->OnEventHeartbeatTimeout();
  impl_->retired.reset();
}
void StateMachine::RegisterTimeoutEvent() {
  impl_->current->OnEventRegisterTimeout();
  impl_->retired.reset();
}
void StateMachine::RegisterReplyMessageEvent() {
  impl_->current->OnEventRegisterReplyMessage();
  impl_->retired.reset();
}
void StateMachine::RequestMessageEvent(std::unique_ptr<data::DataI> data) {
  impl_->current->OnEventRequestMessage(std::move(data));
  impl_->retired.reset();
}
void StateMachine::ReplyMessageEvent(std::unique_ptr<data::DataI> data) {
  impl_->current->OnEventReplyMessage(std::move(data));
  impl_->retired.reset();
}

}  // namespace ovet::lib::qzrpc
