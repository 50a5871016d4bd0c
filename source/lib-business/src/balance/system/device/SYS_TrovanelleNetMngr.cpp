/*
 * Connects business events to the PC RPC server and keeps track of whether a PC node wants
 * results. StartServer and StopServer clear the registration, and UpdateRegisterToSendResult sets
 * or clears it; the sending and notifying methods check it before they reach the server. Changes
 * in stored settings arrive through On_NVDataChange once Init has subscribed, and are passed on as
 * notifications. The flags and the server pointer are atomics, so no lock is held while a result
 * goes out chunk by chunk.
 */
#include "balance/system/device/SYS_TrovanelleNetMngr.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_TrovanelleNetMngr";
constexpr uint16_t kServices = 50110;
constexpr uint16_t kUserSettings = 60027;
constexpr uint16_t kAdjustmentHistory = 60362;
constexpr uint16_t kDataTransfer = 60241;

std::atomic<SYS_PcRpcServer_I*> g_server{nullptr};
// Read again after each chunk, so a changed pause also applies to a result that is already being
// sent.
std::atomic<int64_t> g_pauseMs{SYS_TrovanelleNetMngr_C::kChunkPauseMs};

void Event(uint32_t event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

// The item's bytes; false when it cannot be read.
bool Read(uint16_t id, BALTypes& value) {
  // Cleared first so that bytes the item does not fill read as zero, which the callers' flag tests
  // take as off.
  std::memset(value.bytes, 0, sizeof value.bytes);
  uint32_t len = 0;
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, value, len);
}

uint32_t Word(const BALTypes& value, size_t at) {
  uint32_t word = 0;
  // Copied and not cast, because the offset need not be aligned for a uint32_t; the bytes are
  // taken in the machine's own order.
  std::memcpy(&word, value.bytes + at, sizeof word);
  return word;
}
}  // namespace

SYS_TrovanelleNetMngr_C* SYS_TrovanelleNetMngr_C::Instance() {
  static SYS_TrovanelleNetMngr_C instance;
  return &instance;
}

void SYS_TrovanelleNetMngr_C::SetServer(SYS_PcRpcServer_I* server) { g_server.store(server); }
void SYS_TrovanelleNetMngr_C::SetChunkPause(std::chrono::milliseconds pause) { g_pauseMs.store(pause.count()); }
SYS_PcRpcServer_I* SYS_TrovanelleNetMngr_C::Server() { return g_server.load(); }

bool SYS_TrovanelleNetMngr_C::Running() {
  SYS_PcRpcServer_I* server = Server();
  return server != nullptr && server->IsRunning();
}

void SYS_TrovanelleNetMngr_C::Init() {
  // The exchange lets only the first of several Init calls subscribe; Uninit mirrors it, so the
  // pair can be repeated.
  if (!m_subscribed.exchange(true)) SYS_MemStorageMngr_C::Instance()->Subscribe(this);
}

void SYS_TrovanelleNetMngr_C::Uninit() {
  if (m_subscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
}

bool SYS_TrovanelleNetMngr_C::StartServer(uint16_t port, int32_t connection) {
  // A registration belongs to one server run: the PC software has to register again after each
  // start, even if the start then fails.
  m_registered.store(false);
  m_nodeConnected.store(false);
  Event(140);
  SYS_PcRpcServer_I* server = Server();
  if (server == nullptr || !server->Start(connection)) return false;
  // Failed discovery is only logged. The server itself is running by then, so the start still
  // counts as successful.
  if (!server->DiscoverStart(port))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s", "PC discovery not started");
  return true;
}

void SYS_TrovanelleNetMngr_C::StopServer() {
  if (SYS_PcRpcServer_I* server = Server()) {
    // Discovery ends first, so the server is not still being announced while it shuts down.
    server->DiscoverStop();
    server->Stop();
  }
  m_registered.store(false);
  m_nodeConnected.store(false);
  auto services = std::make_unique<BALTypes>();
  // Event 140 needs a readable item with byte 572 non-zero and the word at byte 576 equal to 2.
  // Anything else, including a failed read, gives 141.
  const bool configured = Read(kServices, *services) && services->bytes[572] != 0 && Word(*services, 576) == 2;
  Event(configured ? 140 : 141);
}

// The stored flag alone is not enough: a registration counts only while the server is running.
bool SYS_TrovanelleNetMngr_C::IsRegisterToSendResult() { return Running() && m_registered.load(); }

bool SYS_TrovanelleNetMngr_C::IsNodeConnected() {
  SYS_PcRpcServer_I* server = Server();
  return server != nullptr && server->IsRunning() && server->IsRPCNodeRegisted() && m_registered.load() &&
         m_nodeConnected.load();
}

bool SYS_TrovanelleNetMngr_C::SendXMLResultData(uint32_t type, const std::string& text) {
  // Without a registered PC node every block would go nowhere and the result still
  // count as sent.
  SYS_PcRpcServer_I* registered = Server();
  if (!IsRegisterToSendResult() || registered == nullptr || !registered->IsRPCNodeRegisted()) return false;
  // Trailing line ends are dropped before the chunks are counted. A text of nothing but line ends
  // becomes empty and is refused.
  std::string body = text;
  while (!body.empty() && (body.back() == '\r' || body.back() == '\n')) body.pop_back();
  if (body.empty()) return false;
  if ((body.size() + kChunk - 1) / kChunk > 0xFFFF) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s", "result too long for the PC link");
    return false;
  }
  // Rounds up to whole chunks: 361 bytes give (361 + 179) / 180 = 3 chunks, of 180, 180 and 1
  // bytes.
  const auto count = static_cast<uint16_t>((body.size() + kChunk - 1) / kChunk);
  for (uint16_t index = 1; index <= count; ++index) {
    // Fetched anew for each chunk, because the pause leaves time for the server to be replaced or
    // removed. If it is gone the result counts as not sent, though earlier chunks have already
    // left.
    SYS_PcRpcServer_I* server = Server();
    if (server == nullptr) return false;
    // The index starts at 1, so chunk 3 begins at byte 360; substr shortens the last chunk to what
    // is left.
    server->SendApplicationResultData(type, body.substr((index - 1) * kChunk, kChunk), index, count);
    // The PC software takes one chunk per 100 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(g_pauseMs.load()));
  }
  return true;
}

bool SYS_TrovanelleNetMngr_C::ChangeApplication(uint32_t type) {
  if (!IsNodeConnected()) return false;
  Server()->ChangeCurrentApplication(type);
  return true;
}

void SYS_TrovanelleNetMngr_C::NotifyAdjustmentState() {
  if (IsNodeConnected()) Server()->ChangeLastAdjustemntStatus();
}

void SYS_TrovanelleNetMngr_C::NotifyServiceState() {
  if (IsNodeConnected()) Server()->ChangeServiceStatus();
}

void SYS_TrovanelleNetMngr_C::HandleUserInformationChanged(bool userManagement, const std::string& name) {
  // An empty name goes out as "---", so the PC software never receives an empty user name from
  // here.
  if (IsNodeConnected()) Server()->ChangeBalanceUser(userManagement, name.empty() ? std::string("---") : name);
}

void SYS_TrovanelleNetMngr_C::updateUserInformation() {
  auto settings = std::make_unique<BALTypes>();
  (void)Read(kUserSettings, *settings);
  HandleUserInformationChanged(settings->bytes[13] != 0, SYS_PendingCalls::LoggedInUser());
}

void SYS_TrovanelleNetMngr_C::On_NVDataChange(uint16_t id) {
  if (id == kUserSettings) updateUserInformation();
  if (id == kAdjustmentHistory) NotifyAdjustmentState();
}

void SYS_TrovanelleNetMngr_C::UpdateRegisterToSendResult(bool on) {
  // Stored before the node flag and the notifications, since IsNodeConnected requires both flags.
  m_registered.store(on);
  if (!on) {
    m_nodeConnected.store(false);
    Event(140);
    return;
  }
  // Must be set before updateUserInformation, which would otherwise find no connected node and
  // send nothing.
  m_nodeConnected.store(true);
  updateUserInformation();
  Event(139);
  auto transfer = std::make_unique<BALTypes>();
  // Event 142 follows 139 only if byte 0 of the item is non-zero and the word at byte 8 equals 2.
  if (Read(kDataTransfer, *transfer) && transfer->bytes[0] != 0 && Word(*transfer, 8) == 2) Event(142);
}

void SYS_TrovanelleNetMngr_C::ResetServer() {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "Reset network QTV server!");
  // Called on the PC RPC service's own thread, whose server the restart stops: the
  // business message thread does it.
  if (!SYS_BalanceExecute_C::Instance()->PushMessgeQueue(SYS_BalanceExecute_C::kRestartTrovanelleService, 2))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s",
                                 "Reset network QTV server not queued");
}

}  // namespace BalanceBusiness
