// The two file channels write protocol documents at the same time, each of its own
// application: every result takes its own writer's settings, never the other's.

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "XmlFixture.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using XmlRecords::PublishSample;

// Two asynchronous writers, one per application, publish numbered samples to their own files in
// parallel, then the test thread loads both files and checks root name, sample order, unit and net
// weight.
class XmlThreads : public XmlFixture {};

constexpr int kRounds = 25;

TEST_F(XmlThreads, EachChannelKeepsItsOwnContext) {
  SetReport({PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_APP_SETTINGS_ON});
  Put<uint32_t>(kUnit, 0);
  Run(0, 61102);
  // kUnit is overwritten after the first run, so weighing.xml can show g only if its application
  // keeps what it had before this.
  Put<uint32_t>(kUnit, kPieces);
  Put<uint16_t>(kReferencePieces, 10);
  Run(1, 61104);
  std::promise<void> start;
  std::shared_future<void> go = start.get_future().share();
  auto writer = [&](App app, const std::string& path) {
    // The path is copied because the caller's string is a temporary, gone before the task reads
    // it.
    return std::async(std::launch::async, [app, path, go] {
      go.wait();
      // Yields the first failing round, 0 to 24, or -1 when all succeed.
      for (int round = 0; round < kRounds; ++round)
        if (PublishSample(app, BasicSample(20, std::to_string(round)), path) == 0) return round;
      return -1;
    });
  };
  auto weighing = writer(App::Basic, Path("weighing.xml"));
  auto counting = writer(App::Pieces, Path("counting.xml"));
  // Released only once both tasks are launched, so neither finishes its rounds before the other
  // exists.
  start.set_value();
  EXPECT_EQ(weighing.get(), -1) << "a publication failed";
  EXPECT_EQ(counting.get(), -1) << "a publication failed";
  struct Expected {
    std::string path;
    const char* root;
    const char* unit;
    const char* net;
  };
  for (const Expected& e : {Expected{Path("weighing.xml"), "WeighingProtocol", "g", "20.00"},
                            Expected{Path("counting.xml"), "CountingProtocol", "PCS", "80"}}) {
    SCOPED_TRACE(e.path);
    const pugi::xml_document& doc = Load(e.path);
    EXPECT_STREQ(doc.document_element().name(), e.root);
    int n = 0;
    for (const pugi::xml_node result : doc.document_element().child("Task").child("Results").children("Result")) {
      EXPECT_STREQ(result.child_value("SampleID"), std::to_string(n++).c_str());
      EXPECT_STREQ(result.child("Sample").child("NetWeight").attribute("unit").value(), e.unit);
      EXPECT_STREQ(result.child("Sample").child_value("NetWeight"), e.net);
    }
    // Without this count, a file with no results would skip the loop and pass.
    EXPECT_EQ(n, kRounds);
  }
}

}  // namespace
}  // namespace BusinessTest
