#pragma once
// The mounting service for tests whose sticks are folders of the sandbox root that the
// test makes itself: every mount succeeds, every stick is writable.

#include <string>

#include "balance/system/device/SYS_DeviceObjects.h"

namespace BusinessTest {

class StickMounts final : public BalanceBusiness::SYS_MountPort_I {
 public:
  bool mount(const std::string&, const std::string&, const std::string&, bool, bool, bool,
             const std::string&) override {
    return true;
  }
  bool umount(const std::string&) override { return true; }
  bool remount(const std::string&, bool, bool) override { return true; }
  bool isReadOnly(const std::string&, bool& readOnly) override {
    readOnly = false;
    return true;
  }
};

}  // namespace BusinessTest
