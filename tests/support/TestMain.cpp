// Every test program runs in a sandbox root of its own, so nothing a test does
// reaches the machine's /mnt/data, /dev or /etc.
#include <gtest/gtest.h>

#include <csignal>

#include "SandboxRoot.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::signal(SIGPIPE, SIG_IGN);
  TestSupport::SandboxRoot root;
  return RUN_ALL_TESTS();
}
