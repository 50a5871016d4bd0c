#pragma once
// Output lines of one GPIO chip. This build has no GPIO hardware: the chip is a node
// "/dev/<chip>" in the sandbox root (a name with a slash is taken as the node's path)
// and every level set is appended as "<line> <0|1>" to "/run/gpio/<chip>.log", so
// that a test can follow a module's supply.

#include <cstdint>
#include <mutex>
#include <string>

namespace PlatformCore::device {

class DEV_GPIODriver_I {
 public:
  explicit DEV_GPIODriver_I(const std::string& chip);
  virtual ~DEV_GPIODriver_I();
  DEV_GPIODriver_I(const DEV_GPIODriver_I&) = delete;
  DEV_GPIODriver_I& operator=(const DEV_GPIODriver_I&) = delete;

  // True when the chip is open, also when it was open already.
  bool Open();
  // Lines 0 to 31; the first use requests the line as an output at that level.
  bool SetLevel(unsigned line, bool level);

 private:
  static constexpr unsigned kLines = 32;

  std::string NodePath() const;
  std::string RecordPath() const;

  const std::string m_chip;
  std::mutex m_mutex;
  bool m_open{false};
  uint32_t m_requested{0};
  uint32_t m_levels{0};
};

}  // namespace PlatformCore::device
