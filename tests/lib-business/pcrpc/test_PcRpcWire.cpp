// The PC RPC server on the wire, with a PC in memory registered as node 20: what its
// host connection takes in and drops, as the server port, master channel and
// dispatcher of the PC service have it. Each line goes in as the device manager hands
// it over; a request answered after it shows that the line before it was handled.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PcServerFixture.h"

namespace PcRpcTest {
namespace {

using namespace std::chrono_literals;
using bindings_test::ConsoleWatch;
using qzrpc_test::MakeProc;

constexpr unsigned kApplication = 208;
constexpr unsigned kApplicationCallback = 224;
constexpr unsigned char kGetCurrentApplication = 1;
constexpr unsigned char kRegisterSendResult = 2;

class PcWire : public PcServerFixture {
 protected:
  void SetUp() override {
    PcServerFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(Registered());
  }
  // A request for the current application from the node, with the sequence number.
  static Bytes Request(unsigned source, unsigned char seq, const Bytes& extra = {}) {
    return qz::data::DataFactory().CreateBytesFromData(
        *MakeProc(qz::data::DataI::kTwoWay, 1, source, kApplication, kGetCurrentApplication, extra, seq));
  }
  // The balance's replies to GetCurrentApplication, by sequence number.
  std::vector<unsigned> Answered() {
    std::vector<unsigned> seqs;
    for (const auto& p : link->PackagesOf(kApplication, kGetCurrentApplication))
      if (p.msgType == qz::data::DataI::kResponse) seqs.push_back(p.seq);
    return seqs;
  }
  // Sends a request with the sequence number and waits for its reply: every line
  // before it has been handled by then.
  bool AnsweredAfter(unsigned char seq) {
    link->Send(Request(20, seq));
    return BusinessTest::Eventually([&] {
      const auto seqs = Answered();
      return std::find(seqs.begin(), seqs.end(), seq) != seqs.end();
    });
  }
  static bool Holds(ConsoleWatch& console, const std::string& text) {
    return BusinessTest::Eventually([&] { return console.Text().find(text) != std::string::npos; });
  }
};

// The port removes the zero bytes at the end of what it decoded: a package whose CRC
// ends in zero no longer parses and is dropped, unanswered.
TEST_F(PcWire, ARequestWhoseCrcEndsInZeroIsDropped) {
  Bytes zeroEnded;
  unsigned char seq = 0;
  // An extra argument byte the handler never reads moves the CRC until it ends in 00.
  for (unsigned value = 0; value < 0x1000 && zeroEnded.empty(); ++value) {
    const Bytes wire = Request(20, static_cast<unsigned char>(value & 0x0F), {static_cast<std::byte>(value >> 4)});
    if (wire.back() == std::byte{0}) {
      zeroEnded = wire;
      seq = static_cast<unsigned char>(value & 0x0F);
    }
  }
  ASSERT_FALSE(zeroEnded.empty());
  ConsoleWatch console;
  link->Send(zeroEnded);
  ASSERT_TRUE(AnsweredAfter(static_cast<unsigned char>((seq + 1) & 0x0F)));
  const auto seqs = Answered();
  EXPECT_EQ(std::count(seqs.begin(), seqs.end(), seq), 0) << "the request ending in 00 was answered";
  EXPECT_TRUE(console.WaitFor("WARN", "QZ_RPC SRV: CreateDataFromBytes failed !!!"));
}

// The application callback proxy has one-way procedures only: a reply to its interface
// finds no interface table, and the log names the interface.
TEST_F(PcWire, AReplyForTheCallbackInterfaceNamesItsInterface) {
  ConsoleWatch console;
  link->Send(*MakeProc(qz::data::DataI::kResponse, 1, 20, kApplicationCallback, 0, {}, 3));
  EXPECT_TRUE(console.WaitFor("WARN", "Interface id of reply not found in callback list: 224"));
  ASSERT_TRUE(AnsweredAfter(4));
  EXPECT_EQ(console.Text().find("Procedure index of reply not found"), std::string::npos);
}

// The registration admits the connection: a request naming another source node reaches
// the dispatcher and is answered to that node, with no error packet.
TEST_F(PcWire, ARequestFromAnotherSourceNodeOnTheConnectionIsAnswered) {
  link->Send(Request(21, 6));
  ASSERT_TRUE(BusinessTest::Eventually([&] {
    const auto seqs = Answered();
    return std::find(seqs.begin(), seqs.end(), 6u) != seqs.end();
  })) << "not answered";
  EXPECT_EQ(link->Events().Count("error 3"), 0u);
}

// A request cut short throws in its handler; the port logs it as the weighing-module
// line does, drops it, and the connection goes on.
TEST_F(PcWire, ATruncatedRequestIsLoggedAsAnOutOfBoundsException) {
  ConsoleWatch console;
  link->Send(*MakeProc(qz::data::DataI::kTwoWay, 1, 20, kApplication, kRegisterSendResult, {}, 7));
  EXPECT_TRUE(Holds(console, "QZ-RPC OutOfBoundsException : Deserialization out of bounds"));
  ASSERT_TRUE(AnsweredAfter(8)) << "the connection stopped serving";
  EXPECT_TRUE(link->PackagesOf(kApplication, kRegisterSendResult).empty()) << "the cut request was answered";
  EXPECT_EQ(console.Text().find("Dispatcher:"), std::string::npos);
}

}  // namespace
}  // namespace PcRpcTest
