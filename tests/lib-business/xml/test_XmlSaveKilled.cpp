// A process that saves a growing protocol document in a loop, killed with SIGKILL at
// random moments: the file on disk always loads and holds every result of the last
// save that completed.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <thread>

#include "balance/publish/formatter/xml/PUB_XmlFormat.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::PUB_XmlFormat_C;

[[noreturn]] void SaveForever(const std::string& path, int report) {
  Utilities::UTL_XmlDoc_C doc;
  Utilities::UTL_XmlNode_C root;
  Utilities::UTL_XmlNode_C task;
  Utilities::UTL_XmlNode_C results;
  if (!doc.setRootNode("WeighingProtocol", "1.0", root) || !root.BuildEmptyNode(task, "Task") ||
      !task.BuildEmptyNode(results, "Results"))
    _exit(2);
  for (uint32_t n = 1;; ++n) {
    Utilities::UTL_XmlNode_C result;
    if (!results.BuildEmptyNode(result, "Result") || !result.BuildStringNode("SampleID", std::to_string(n)) ||
        !result.BuildStringNode("Padding", std::string(2000, 'x')))
      _exit(3);
    if (PUB_XmlFormat_C::SaveDocument(doc, path) != 1) _exit(4);
    if (write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
  }
}

// The results of the file, 0 when it does not load or breaks the count 1, 2, 3, ...
int ResultsOf(const std::string& path) {
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return 0;
  int n = 0;
  for (const pugi::xml_node r : doc.first_element_by_path("WeighingProtocol/Task/Results").children("Result")) {
    ++n;
    if (std::to_string(n) != r.child_value("SampleID")) return -n;
  }
  return n;
}

TEST(XmlSaveKilled, TheFileAlwaysHoldsTheLastCompletedSave) {
  const std::string folder = testing::TempDir() + "/xml-killed-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/protocol.xml";
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    std::filesystem::remove(path);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForever(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Wait for a few completed saves (generously), then kill at a random moment.
    const int wanted = 1 + static_cast<int>(random() % 8);
    uint32_t last = 0;
    while (last < static_cast<uint32_t>(wanted)) {
      pollfd p{pipeEnds[0], POLLIN, 0};
      ASSERT_GT(poll(&p, 1, 60000), 0) << "the saving process stopped reporting";
      uint32_t n = 0;
      ASSERT_EQ(read(pipeEnds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
      last = n;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;
    uint32_t n = 0;
    while (read(pipeEnds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    close(pipeEnds[0]);
    const int held = ResultsOf(path);
    // The save after the last report may have completed too, but none is half there.
    EXPECT_GE(held, static_cast<int>(last));
    EXPECT_LE(held, static_cast<int>(last) + 1);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace BusinessTest
