#include "zent-firmware-update/FirmwareUpdate.h"

namespace qz::zent::firmware_update {

RaucClient::~RaucClient() = default;

void RaucClient::RegisterEventHandler(const std::shared_ptr<UpdateEvent>& handler) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_handlers.insert(handler);
}

void RaucClient::UnregisterEventHandler(const std::shared_ptr<UpdateEvent>& handler) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_handlers.erase(handler);
}

size_t RaucClient::GetEventHandlerCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_handlers.size();
}

std::set<std::shared_ptr<UpdateEvent>> RaucClient::copyHandlers() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_handlers;
}

void RaucClient::NotifyProgressChanged(int32_t percentage, const std::string& message) {
  // Handlers are foreign code: none runs under the lock, so none can deadlock on it.
  for (const auto& handler : copyHandlers()) handler->OnProgress(percentage, message);
}

void RaucClient::NotifyComplete(int32_t result) {
  for (const auto& handler : copyHandlers()) handler->OnComplete(result);
}

}  // namespace qz::zent::firmware_update
