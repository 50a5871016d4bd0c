#pragma once
// The body of a thread: run returns 0 to be called again after the loop interval,
// anything else to end the thread.

#include <string>

namespace PlatformCore {

class runnable {
 public:
  explicit runnable(std::string name = std::string()) : m_name(std::move(name)) {}
  virtual ~runnable() = default;
  const std::string& GetName() const { return m_name; }
  void SetFlag(bool flag) { m_flag = flag; }
  bool GetFlag() const { return m_flag; }
  virtual int run(void* argument) = 0;

 protected:
  std::string m_name;
  bool m_flag{false};
};

}  // namespace PlatformCore
