// The notifications to the PC over the real server with the PC in memory: a result
// cut into blocks by the PC-connection manager, the block size limit, the application
// numbers, the user at logout, the adjustment and service state, and nothing sent
// (yet success) without a registered PC.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PcServerFixture.h"
#include "balance/qz-rpc-server/RPC_ServiceLink.h"
#include "balance/qz-rpc-server/implemented/balanceinformationprovider_server.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"

namespace PcRpcTest {
namespace {

using namespace BalanceBusiness;
using namespace std::chrono_literals;
using bindings_test::Hx;

// Each test triggers a notification through the PC-connection manager or the server and examines
// the packages that reached the in-memory PC, picked out by interface id and procedure index. On
// 224, index 0 carries the current application and index 1 a result block; on 192, indexes 0, 1
// and 2 carry the user, the adjustment and the service state. Most tests begin with Subscribed(),
// which registers the PC and empties the package list, so whatever arrives later belongs to the
// step under test. Expected arguments are written as hex of the encoded bytes.
constexpr unsigned kApplicationCallback = 224;
constexpr unsigned kInformationCallback = 192;

class PcNotifications : public PcServerFixture {
 protected:
  void SetUp() override {
    PcServerFixture::SetUp();
    RPC_ServiceLink::Install();
    // Without a pause between blocks a result of several blocks does not slow the test down.
    SYS_TrovanelleNetMngr_C::SetChunkPause(0ms);
  }
  // The result registration and the pause belong to the manager, not to the fixture, and would
  // carry over into the next test; both are put back before the link and the server go down.
  void TearDown() override {
    manager()->UpdateRegisterToSendResult(false);
    SYS_TrovanelleNetMngr_C::SetChunkPause(std::chrono::milliseconds(SYS_TrovanelleNetMngr_C::kChunkPauseMs));
    RPC_ServiceLink::Shutdown();
    PcServerFixture::TearDown();
  }
  static SYS_TrovanelleNetMngr_C* manager() { return SYS_TrovanelleNetMngr_C::Instance(); }
  // The PC registered with the node and for results; what that sent is forgotten.
  void Subscribed() {
    // A failed ASSERT returns from its own function and no further, so each level wraps the call
    // to stop the test body as well.
    ASSERT_NO_FATAL_FAILURE(Registered());
    manager()->UpdateRegisterToSendResult(true);
    // The user package must have arrived before the list is cleared; a late one would be taken for
    // the first package of the logout test.
    ASSERT_TRUE(link->WaitPackages(kInformationCallback, 0, 1)) << "registering sends the user";
    link->ClearPackages();
  }
  template <typename Record>
  static std::string Encoded(const Record& record) {
    Bytes bytes;
    qz::ProcArgsSerializer writer(bytes);
    record.Serialize(writer);
    return Hx(bytes);
  }
};

TEST_F(PcNotifications, AResultOf400BytesGoesOutAsThreeNumberedBlocks) {
  ASSERT_NO_FATAL_FAILURE(Subscribed());
  std::string xml;
  // The alphabet does not divide 180 evenly: the blocks start at 'a', 'y' (180 % 26 = 24) and 'w'
  // (360 % 26 = 22), so swapped or shifted blocks show up.
  for (int i = 0; i < 400; ++i) xml += static_cast<char>('a' + i % 26);
  // The line end is not part of what goes out: 402 bytes are handed over and 180 + 180 + 40 = 400
  // arrive.
  ASSERT_TRUE(manager()->SendXMLResultData(APP_TYPE_CHECK_WEIGHING, xml + "\r\n"));
  ASSERT_TRUE(link->WaitPackages(kApplicationCallback, 1, 3));
  const auto blocks = link->PackagesOf(kApplicationCallback, 1);
  ASSERT_EQ(blocks.size(), 3u);
  const size_t sizes[] = {180, 180, 40};
  size_t at = 0;
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    qz::ProcArgsDeserializer reader(blocks[k].args);
    std::array<unsigned char, 180> text{};
    PlatformCore::Applications application{};
    unsigned short number = 0, count = 0;
    // Every read moves the position on, so these four must follow the order in which the arguments
    // were written.
    reader.Read(text);
    reader.Read(application);
    reader.Read(number);
    reader.Read(count);
    EXPECT_EQ(std::to_integer<unsigned>(blocks[k].args.at(1)), sizes[k]) << "the count byte";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.data()), sizes[k]), xml.substr(at, sizes[k]));
    EXPECT_TRUE(
        std::all_of(text.begin() + static_cast<long>(sizes[k]), text.end(), [](unsigned char c) { return c == 0; }));
    EXPECT_EQ(application, PlatformCore::Applications_CheckWeighing);
    EXPECT_EQ(number, k + 1);
    EXPECT_EQ(count, 3);
    at += sizes[k];
  }
}

TEST_F(PcNotifications, ABlockOf180BytesIsSentAndOneOf181IsRefused) {
  ASSERT_NO_FATAL_FAILURE(Subscribed());
  // The refused block goes first; had it been sent after all, the list below would hold two
  // packages instead of one.
  EXPECT_FALSE(server()->SendApplicationResultData(APP_TYPE_WEIGHING, std::string(181, 'x'), 1, 1));
  EXPECT_TRUE(server()->SendApplicationResultData(APP_TYPE_WEIGHING, std::string(180, 'y'), 1, 1));
  ASSERT_TRUE(link->WaitPackages(kApplicationCallback, 1, 1));
  const auto blocks = link->PackagesOf(kApplicationCallback, 1);
  ASSERT_EQ(blocks.size(), 1u);
  // 89 is the array tag, b4 the count 180 and 79 the first 'y'.
  EXPECT_EQ(Hx({blocks[0].args.at(0), blocks[0].args.at(1), blocks[0].args.at(2)}), "89b479");
}

TEST_F(PcNotifications, ApplicationTypesGoOutAsThePcsNumbers) {
  ASSERT_NO_FATAL_FAILURE(Subscribed());
  // Several types share one number: 33, 40 and 41 go out as 11 (0b00, low byte first), 27 and 53
  // as 0, and 7 as 10.
  const struct {
    uint32_t type;
    const char* args;
  } rows[] = {{33, "060b00"}, {40, "060b00"}, {41, "060b00"}, {27, "060000"}, {53, "060000"}, {7, "060a00"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    link->ClearPackages();
    EXPECT_TRUE(manager()->ChangeApplication(row.type));
    ASSERT_TRUE(link->WaitPackages(kApplicationCallback, 0, 1));
    EXPECT_EQ(Hx(link->PackagesOf(kApplicationCallback, 0).at(0).args), row.args);
  }
}

TEST_F(PcNotifications, ALogoutSendsUserManagementOnAndThreeDashes) {
  ASSERT_NO_FATAL_FAILURE(Subscribed());
  manager()->HandleUserInformationChanged(true, "");
  ASSERT_TRUE(link->WaitPackages(kInformationCallback, 0, 1));
  // 0000 opens the record, 0701 is true, and 030300 announces a string of three bytes: the empty
  // name has become three dashes.
  EXPECT_EQ(Hx(link->PackagesOf(kInformationCallback, 0).at(0).args),
            "00000701030300"
            "2d2d2d");
}

TEST_F(PcNotifications, TheAdjustmentAndServiceStateAreTheServedRecords) {
  ASSERT_NO_FATAL_FAILURE(Subscribed());
  manager()->NotifyAdjustmentState();
  manager()->NotifyServiceState();
  ASSERT_TRUE(link->WaitPackages(kInformationCallback, 1, 1));
  ASSERT_TRUE(link->WaitPackages(kInformationCallback, 2, 1));
  EXPECT_EQ(Hx(link->PackagesOf(kInformationCallback, 1).at(0).args),
            Encoded(balanceinformationprovider::LastAdjustmentInformation()));
  EXPECT_EQ(Hx(link->PackagesOf(kInformationCallback, 2).at(0).args), "060000") << "no due date stored";
}

TEST_F(PcNotifications, WithoutARegisteredPcNothingIsSentAndAllSucceed) {
  ASSERT_TRUE(server()->Start(kConnection));
  EXPECT_TRUE(server()->SendApplicationResultData(APP_TYPE_WEIGHING, "<r/>", 1, 1));
  EXPECT_TRUE(server()->ChangeCurrentApplication(APP_TYPE_DENSITY));
  EXPECT_TRUE(server()->ChangeBalanceUser(true, "---"));
  EXPECT_TRUE(server()->ChangeLastAdjustemntStatus());
  EXPECT_TRUE(server()->ChangeServiceStatus());
  // The PC registered for results but no node is there: the result is not reported
  // as sent.
  manager()->UpdateRegisterToSendResult(true);
  // The same call without a node succeeds or fails by the registration for results: the server
  // calls above returned true with nobody there, this one must not.
  EXPECT_FALSE(manager()->SendXMLResultData(APP_TYPE_WEIGHING, "<r/>"));
  link->Connect();
  ASSERT_TRUE(link->WaitRegistered());
  // The server may note the node later than the link does, and the next send needs the server's
  // view.
  ASSERT_TRUE(BusinessTest::Eventually([] { return server()->IsRPCNodeRegisted(); }));
  EXPECT_EQ(link->Packages().size(), 0u) << "nothing was kept for the PC";
  EXPECT_TRUE(manager()->SendXMLResultData(APP_TYPE_WEIGHING, "<r/>"));
  EXPECT_TRUE(link->WaitPackages(kApplicationCallback, 1, 1));
}

}  // namespace
}  // namespace PcRpcTest
