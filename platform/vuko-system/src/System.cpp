#include "vuko-system/System.h"

#include <utility>

#include "SdbusSystemServiceProxy.h"

namespace qz::vuko::system {
namespace {

// The one place where sdbus::Error becomes the library's exception.
template <typename Call>
int32_t callService(Call&& call) {
  try {
    detail::SdbusSystemServiceProxy proxy;
    return std::forward<Call>(call)(proxy);
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
}

}  // namespace

void System::QuitPlymouth() {
  if (callService([](detail::SdbusSystemServiceProxy& proxy) { return proxy.QuitPlymouth(); }) != 0) {
    // The same text as a refused restart, as the callers expect.
    throw OperationFailedException("Restart could not be executed");
  }
}

void System::CmdProcess(std::string command) {
  if (callService([&](detail::SdbusSystemServiceProxy& proxy) { return proxy.CmdProcess(command); }) != 0) {
    // Spelling as the callers log it.
    throw OperationFailedException("Failed to excute command");
  }
}

}  // namespace qz::vuko::system
