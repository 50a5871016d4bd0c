// belsora-seed-sandbox [--port <n>]: seeds the sandbox root named by BELSORA_ROOT as a
// balance leaves the factory (Ethernet on, KVEL on the network at port n, 9001 by default; 0
// leaves the host services as they are), unless it is seeded already.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SandboxSeed.h"

int main(int argc, char** argv) {
  unsigned long port = 9001;
  if (argc == 3 && std::string(argv[1]) == "--port") {
    char* end = nullptr;
    port = std::strtoul(argv[2], &end, 10);
    if (end == nullptr || end == argv[2] || *end != '\0' || port > 65535) {
      std::fprintf(stderr, "belsora-seed-sandbox: --port takes a number from 0 to 65535\n");
      return 2;
    }
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: belsora-seed-sandbox [--port <n>]\n");
    return 2;
  }
  const char* root = std::getenv("BELSORA_ROOT");
  if (root == nullptr || *root == '\0' || std::string(root) == "/") {
    std::fprintf(stderr, "belsora-seed-sandbox: set BELSORA_ROOT to a sandbox folder\n");
    return 2;
  }
  std::string failed;
  switch (DevTools::SeedSandbox(static_cast<uint16_t>(port), &failed)) {
    case DevTools::SeedResult::Seeded:
      std::printf(
          "sandbox seeded as a balance leaves the factory: identification, service dates, factory "
          "adjustment, agreement accepted, licence texts, Ethernet on, KVEL on the network at %lu\n",
          port);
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
