#pragma once
// RAUC's installer played on the test bus by a dbusmock template of our own.

#include <memory>
#include <string>

#include "DbusMock.h"
#include "DbusTestBus.h"

namespace RaucTest {

// parameters: JSON, see mocks/rauc.py.
inline std::unique_ptr<TestSupport::DbusMock> startRauc(TestSupport::DbusTestBus& bus,
                                                        const std::string& parameters = "{}") {
  return std::make_unique<TestSupport::DbusMock>(
      bus, TestSupport::DbusMockSpec::fromTemplate(
               "de.pengutronix.rauc", "/",
               std::string(BELSORA_SOURCE_DIR) + "/tests/platform/zent-firmware-update/mocks/rauc.py", parameters));
}

// PropertiesChanged of "Progress", emitted directly: dbusmock's UpdateProperties
// cannot wrap a structure.
inline void sendProgress(TestSupport::DbusMock& rauc, int32_t percent, const std::string& message, int32_t depth) {
  const std::map<std::string, sdbus::Variant> changed{
      {"Progress", sdbus::Variant(sdbus::Struct<int32_t, std::string, int32_t>(percent, message, depth))}};
  rauc.emitSignal("org.freedesktop.DBus.Properties", "PropertiesChanged", "sa{sv}as",
                  {sdbus::Variant(std::string("de.pengutronix.rauc.Installer")), sdbus::Variant(changed),
                   sdbus::Variant(std::vector<std::string>{})});
}

inline void sendCompleted(TestSupport::DbusMock& rauc, int32_t result) {
  rauc.emitSignal("de.pengutronix.rauc.Installer", "Completed", "i", {sdbus::Variant(result)});
}

}  // namespace RaucTest
