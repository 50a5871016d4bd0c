#pragma once
// The cooling module (Peltier element and weighing-chamber light) on "/dev/ttymxc5":
// short ASCII commands, one reply each. Every exchange on that port, also those of
// the submodule handler that queries the module's version, holds the one port lock
// (DEV_CoolingPortMutex), so a command and its reply are never interleaved.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace PlatformCore {
class DEV_UARTDevice_C;
}

namespace PlatformCore::device {

// Held around every exchange on the cooling module's port, by any user of it.
std::mutex& DEV_CoolingPortMutex();

class DEV_CoolingDriver_C {
 public:
  static DEV_CoolingDriver_C* Instance();
  virtual ~DEV_CoolingDriver_C();
  DEV_CoolingDriver_C(const DEV_CoolingDriver_C&) = delete;
  DEV_CoolingDriver_C& operator=(const DEV_CoolingDriver_C&) = delete;

  // Opens the port and identifies the module ("I2", then the version "I3").
  bool open();
  bool close();
  bool isConnected() const { return m_connected.load(); }
  bool getPeltierController(unsigned& value);
  bool getWeighingChamberLight(unsigned& value);
  // Values 0 to 100; a larger one is refused (false) and nothing is sent.
  bool setPeltierController(unsigned value);
  bool setPeltierControllerFactory(const unsigned& value);
  bool setWeighingChamberLight(unsigned value);
  bool start(unsigned peltier, unsigned light);
  bool formatPartition();
  std::string getVersion();

 protected:
  DEV_CoolingDriver_C();

 private:
  enum class Setting { kPeltier, kPeltierFactory, kLight };
  bool Set(Setting which, unsigned value);
  // Reads up to 64 bytes into text; false when nothing came.
  bool ReadReply(std::string& text);

  std::atomic<uint32_t> m_peltier{101};
  std::atomic<uint32_t> m_light{101};
  std::atomic<bool> m_connected{false};
  std::shared_ptr<DEV_UARTDevice_C> m_serial;
  std::string m_version;
  std::mutex& m_mutex;  // the port lock
  const std::string m_identify{"I2\r\n"};
  const std::string m_queryVersion{"I3\r\n"};
  const std::string m_lightCommand{"M121"};
  const std::string m_peltierCommand{"XM1065"};
  const std::string m_factoryCommand{"XM1112"};
  const std::string m_formatCommand{"XP0700"};
};

}  // namespace PlatformCore::device
