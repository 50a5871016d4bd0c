#include "device/communication/DEV_CommDeviceMngr.h"

#include "rtos/linux/COR_Thread.h"

namespace PlatformCore {

std::atomic<DEV_CommDeviceMngr_C*> DEV_CommDeviceMngr_C::m_pInstance{nullptr};
std::mutex DEV_CommDeviceMngr_C::m_mutex_Singleton;

DEV_CommDeviceMngr_C* DEV_CommDeviceMngr_C::Instance() {
  DEV_CommDeviceMngr_C* instance = m_pInstance.load(std::memory_order_acquire);
  if (instance != nullptr) return instance;
  std::lock_guard<std::mutex> lock(m_mutex_Singleton);
  instance = m_pInstance.load(std::memory_order_relaxed);
  if (instance == nullptr) {
    instance = new DEV_CommDeviceMngr_C();
    m_pInstance.store(instance, std::memory_order_release);
  }
  return instance;
}

DEV_CommDeviceMngr_C::DEV_CommDeviceMngr_C() : runnable("CommDeviceMngr") { m_deviceList.reserve(12); }

DEV_CommDeviceMngr_C::~DEV_CommDeviceMngr_C() {
  DEV_CommDeviceMngr_C* self = this;
  (void)m_pInstance.compare_exchange_strong(self, nullptr);
}

void DEV_CommDeviceMngr_C::Init() {}
void DEV_CommDeviceMngr_C::setBreakStatus(bool status) { m_breakStatus.store(status); }
int DEV_CommDeviceMngr_C::run(void*) { return 0; }
int DEV_CommDeviceMngr_C::AddDevice(QZ_DEVICE_Type_E, const std::string&, const std::shared_ptr<DEV_DeviceBase_C>&) {
  return -1;
}
int DEV_CommDeviceMngr_C::AddDevice(QZ_DEVICE_Type_E, const std::string&, const std::shared_ptr<DEV_DeviceBase_C>&,
                                    QZ_DEVICE_EOL_E, SecurityCore::CMD_CommandSet_E) {
  return -1;
}
bool DEV_CommDeviceMngr_C::openDevice(int, QZ_DEVICE_EOL_E, SecurityCore::CMD_CommandSet_E) { return false; }
bool DEV_CommDeviceMngr_C::openDevice(int) { return false; }
bool DEV_CommDeviceMngr_C::closeDevice(int) { return false; }
bool DEV_CommDeviceMngr_C::DisableDevice(int) { return false; }
std::shared_ptr<DEV_DeviceBase_C> DEV_CommDeviceMngr_C::GetDevicePointer(int) { return {}; }
bool DEV_CommDeviceMngr_C::IsValidConnection(int id) { return static_cast<unsigned>(id) < 12u; }
bool DEV_CommDeviceMngr_C::SetDeviceParam(int, const void*) { return false; }
bool DEV_CommDeviceMngr_C::findDevice(QZ_DEVICE_Type_E, const std::string&) { return false; }
int DEV_CommDeviceMngr_C::findNextDeviceId() { return -1; }
void DEV_CommDeviceMngr_C::printAllDevices() {}
bool DEV_CommDeviceMngr_C::SendRawData(int, const char*, int) { return false; }
bool DEV_CommDeviceMngr_C::SendData(int, const std::string&) { return false; }
bool DEV_CommDeviceMngr_C::SendEndOfLine(int) { return false; }
bool DEV_CommDeviceMngr_C::SendDataAndEOL(int, const std::string&) { return false; }
void DEV_CommDeviceMngr_C::FlushAllBuffer(int) {}
void DEV_CommDeviceMngr_C::FlushWriteBuffer(int) {}
void DEV_CommDeviceMngr_C::FlushReadBuffer(int) {}
void DEV_CommDeviceMngr_C::SendRemoteCommand(int, const std::string&, const std::string&) {}
void DEV_CommDeviceMngr_C::SendCommandData(int, const std::string&) {}
void DEV_CommDeviceMngr_C::SendCommandDataAndEOL(int, const std::string&) {}
int DEV_CommDeviceMngr_C::TrimString(char*, const char*, int) { return 0; }
bool DEV_CommDeviceMngr_C::TrimCommand(char*) { return true; }

}  // namespace PlatformCore
