#include "device/peripheral/linux/DEV_CoolingDriver.h"

#include "device/communication/DEV_UARTDevice.h"
#include "system/SYS_Debug.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/peripheral/linux/DEV_CoolingDriver_C";
constexpr const char* kDevice = "/dev/ttymxc5";
constexpr const char* kIdentification = "I2 A \"Cooling_LPC1115_A\"\r\n";
constexpr unsigned kReplyMax = 64;
constexpr unsigned kValueMax = 100;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

struct Creatable : DEV_CoolingDriver_C {};
}  // namespace

std::mutex& DEV_CoolingPortMutex() {
  static std::mutex mutex;
  return mutex;
}

DEV_CoolingDriver_C* DEV_CoolingDriver_C::Instance() {
  // Never destroyed: callers on any thread may still hold the pointer at exit.
  static DEV_CoolingDriver_C* instance = new Creatable();
  return instance;
}

DEV_CoolingDriver_C::DEV_CoolingDriver_C() : m_mutex(DEV_CoolingPortMutex()) {}

DEV_CoolingDriver_C::~DEV_CoolingDriver_C() = default;

bool DEV_CoolingDriver_C::ReadReply(std::string& text) {
  char buffer[kReplyMax + 1] = {};
  unsigned received = 0;
  (void)m_serial->ReadData(buffer, kReplyMax, received);
  text.assign(buffer, received);
  // The reply is compared as the zero-terminated text it is.
  text.resize(std::char_traits<char>::length(text.c_str()));
  return !text.empty();
}

bool DEV_CoolingDriver_C::open() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_serial = std::make_shared<DEV_UARTDevice_C>(kDevice);
  (void)m_serial->Init();
  if (!m_serial->OpenDevice()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Open UART errort");
    return false;
  }
  const DEV_UART_tTransmissionParam settings{DEV_UART_BAUD_115200, DEV_UART_DATABIT_8, DEV_UART_PARITY_NONE,
                                             DEV_UART_STOPBIT_1, DEV_UART_HANDSHAKE_XONXOFF};
  if (!m_serial->SetDeviceParam(&settings)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Set device parameters error");
    return false;
  }
  if (!m_serial->setTimeouts(10, 1, 10, 1)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Set time out error");
    return false;
  }
  std::string reply;
  m_serial->WriteData(m_identify.c_str());
  if (!ReadReply(reply)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "read empty");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "I2 reply=%s", reply);
  if (reply != kIdentification) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Not a cooling device");
    return false;
  }
  m_connected.store(true);
  m_serial->WriteData(m_queryVersion.c_str());
  if (!ReadReply(reply)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "read empty");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "I3 reply=%s", reply);
  m_version = reply;
  return true;
}

bool DEV_CoolingDriver_C::close() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_serial) return false;
  (void)m_serial->CloseDevice();
  m_serial.reset();
  m_version.clear();
  return true;
}

std::string DEV_CoolingDriver_C::getVersion() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_version;
}

bool DEV_CoolingDriver_C::getPeltierController(unsigned& value) {
  if (!m_connected.load()) return false;
  value = m_peltier.load();
  return true;
}

bool DEV_CoolingDriver_C::getWeighingChamberLight(unsigned& value) {
  if (!m_connected.load()) return false;
  value = m_light.load();
  return true;
}

bool DEV_CoolingDriver_C::setPeltierController(unsigned value) { return Set(Setting::kPeltier, value); }

bool DEV_CoolingDriver_C::setPeltierControllerFactory(const unsigned& value) {
  return Set(Setting::kPeltierFactory, value);
}

bool DEV_CoolingDriver_C::setWeighingChamberLight(unsigned value) { return Set(Setting::kLight, value); }

bool DEV_CoolingDriver_C::Set(Setting which, unsigned value) {
  if (value > kValueMax) {
    // Refused: reported as the failure it is.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Error value=%u", value);
    return false;
  }
  std::atomic<uint32_t>& stored = which == Setting::kLight ? m_light : m_peltier;
  if (stored.load() == value) {
    if (which == Setting::kLight) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "same value=%u", value);
    return true;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_serial) return false;
  const std::string& word = which == Setting::kLight     ? m_lightCommand
                            : which == Setting::kPeltier ? m_peltierCommand
                                                         : m_factoryCommand;
  const std::string command = word + " " + std::to_string(value) + (which == Setting::kLight ? "\n" : "\r\n");
  if (which == Setting::kPeltier)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Set peltier controller =%u", value);
  if (which == Setting::kPeltierFactory)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Set peltier controller factory =%u", value);
  (void)m_serial->FlushAllBuffer();
  m_serial->WriteData(command.c_str());
  std::string reply;
  bool ok = false;
  if (!ReadReply(reply)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "read empty");
  } else if (reply != word + " A\r\n") {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Set error=%s", reply);
  } else {
    stored.store(value);
    ok = true;
    if (which == Setting::kPeltier)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Set peltier controller ok =%u", value);
    else if (which == Setting::kPeltierFactory)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Set peltier controller factory ok =%u", value);
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Set weighing chamber light ok=%u", value);
  }
  m_connected.store(ok);
  return ok;
}

bool DEV_CoolingDriver_C::start(unsigned peltier, unsigned light) {
  if (!m_connected.load()) return false;
  (void)setPeltierController(peltier);
  (void)setWeighingChamberLight(light);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Init peltier controller=%u, weighing chamber light=%u", peltier,
                    light);
  return true;
}

bool DEV_CoolingDriver_C::formatPartition() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_serial) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Format peltier partition");
  (void)m_serial->FlushAllBuffer();
  m_serial->WriteData((m_formatCommand + " 1\r\n").c_str());
  std::string ignored;
  (void)ReadReply(ignored);
  return true;
}

}  // namespace PlatformCore::device
