#include "zent-bluetooth/Profile.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace qz::zent::bluetooth {

IProfile::~IProfile() = default;

SppProfile::SppProfile(std::string address) : m_link(std::move(address)) {}
SppProfile::~SppProfile() = default;

std::string SppProfile::GetUuid() const { return kUuid; }
void SppProfile::Connect() { m_link.Connect(); }
void SppProfile::Disconnect() { m_link.Disconnect(); }
bool SppProfile::IsConnected() { return m_link.IsConnected(); }
std::string SppProfile::GetSystemName() { return m_link.GetSerialPortName(); }

bool ProfileFactory::IsSerialPortUuid(const std::string& uuid) {
  std::string upper = uuid;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper == SppProfile::kUuid;
}

std::shared_ptr<IProfile> ProfileFactory::CreateProfile(const std::string& uuid, std::string address) {
  if (IsSerialPortUuid(uuid)) return std::make_shared<SppProfile>(std::move(address));
  return {};
}

}  // namespace qz::zent::bluetooth
