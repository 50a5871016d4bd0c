// belsora-seed-sandbox [--port <n>] [--ethernet-off]: seeds the sandbox root named by
// BELSORA_ROOT as a balance leaves the factory (Ethernet on, KVEL on the network at port n,
// 9001 by default; 0 leaves the host services as they are), unless it is seeded already.
// --ethernet-off leaves Ethernet off, as the balance's own factory state has it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SandboxSeed.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: belsora-seed-sandbox [--port <n>] [--ethernet-off]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  DevTools::SeedOptions options;
  unsigned long port = 9001;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--ethernet-off") {
      options.ethernetOn = false;
    } else if (option == "--port" && i + 1 < argc) {
      const char* text = argv[++i];
      char* end = nullptr;
      port = std::strtoul(text, &end, 10);
      if (end == nullptr || end == text || *end != '\0' || port > 65535) {
        std::fprintf(stderr, "belsora-seed-sandbox: --port takes a number from 0 to 65535\n");
        return 2;
      }
    } else {
      return Usage();
    }
  }
  options.kvelPort = static_cast<uint16_t>(port);
  const char* root = std::getenv("BELSORA_ROOT");
  if (root == nullptr || *root == '\0' || std::string(root) == "/") {
    std::fprintf(stderr, "belsora-seed-sandbox: set BELSORA_ROOT to a sandbox folder\n");
    return 2;
  }
  std::string failed;
  switch (DevTools::SeedSandbox(options, &failed)) {
    case DevTools::SeedResult::Seeded:
      std::printf(
          "sandbox seeded as a balance leaves the factory: identification, service dates, factory "
          "adjustment, agreement accepted, licence texts, Ethernet %s, KVEL on the network at %lu\n",
          options.ethernetOn ? "on" : "off", port);
      return 0;
    case DevTools::SeedResult::AlreadySeeded:
      std::printf("sandbox already seeded\n");
      return 0;
    case DevTools::SeedResult::Failed:
      break;
  }
  std::fprintf(stderr, "belsora-seed-sandbox: could not write %s\n", failed.c_str());
  return 1;
}
