// The host services snapshot through the snapshot manager: the file-share texts at the
// edge of their fields, a setter with the current value still marking the copy, the
// password in no log, and the item round-tripping on the sandbox's store.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainSettingSnapshotFixture.h"
#include "SecretScan.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"

namespace SnapshotTest {
namespace {

using HMI::SCR_VoshServiceSettingSnapshot_C;
using Snapshot = SCR_VoshServiceSettingSnapshot_C;

constexpr uint16_t kItem = 50110;
// Serves both as the length of the prepared item and as the number of bytes compared with
// CFG_VoshServices_All_ST, so it has to match the size of that struct.
constexpr size_t kSize = 620;

class SCR_VoshServiceSettingSnapshot : public MainSettingSnapshots {
 protected:
  // Tests that end in Commit open with the default top, those that end in SaveDown pass 2.
  Snapshot* OpenServices(unsigned char top = 1) { return Open<Snapshot>(HMI::SettingsType_E_VoshService, top); }
};

// One table drives the five texts; each row opens the snapshot once for the longest accepted text
// and once more for the refused one.
TEST_F(SCR_VoshServiceSettingSnapshot, TheFileShareTextsFillTheirFieldsAndOneMoreIsRefused) {
  struct Row {
    const char* what;
    std::function<void(Snapshot&, const std::string&)> set;
    std::function<std::string(const Snapshot&)> get;
    size_t kept;
    // The logged size is the text length plus one: for the server 88 characters fit, the test
    // offers 89 and the log says 90.
    const char* oversize;
  };
  const Row rows[] = {
      {"server", [](auto& s, auto& t) { s.setFileServerName(t); },
       [](auto& s) {
         // The getters fill a string passed by reference, so each is wrapped to return it.
         std::string t;
         s.getFileServerName(t);
         return t;
       },
       88, "setFileServer is oversize = 90"},
      {"share", [](auto& s, auto& t) { s.setFileShareName(t); },
       [](auto& s) {
         std::string t;
         s.getFileShareName(t);
         return t;
       },
       177, "setFileShare is oversize = 179"},
      {"domain", [](auto& s, auto& t) { s.setFileDomainName(t); },
       [](auto& s) {
         std::string t;
         s.getFileDomainName(t);
         return t;
       },
       88, "setFileDomainName is oversize = 90"},
      {"user", [](auto& s, auto& t) { s.setFileUserName(t); },
       [](auto& s) {
         std::string t;
         s.getFileUserName(t);
         return t;
       },
       88, "setFileUserName is oversize = 90"},
      {"password", [](auto& s, auto& t) { s.setFilePassword(t); },
       [](auto& s) {
         std::string t;
         s.getFilePassword(t);
         return t;
       },
       88, "setFilePassword is oversize = 90"},
  };
  Answer(kItem, Bytes(kSize, 0));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto* snapshot = OpenServices();
    ASSERT_NE(snapshot, nullptr);
    const std::string full(row.kept, 'n');
    row.set(*snapshot, full);
    EXPECT_TRUE(snapshot->isModified());
    EXPECT_EQ(row.get(*snapshot), full);
    auto* fresh = OpenServices();
    ASSERT_NE(fresh, nullptr);
    // A short value goes in first, so that a refused text can be told from one that was cut off or
    // that cleared the field.
    row.set(*fresh, "short");
    const std::string log = BusinessTest::Captured([&] { row.set(*fresh, std::string(row.kept + 1, 'o')); });
    EXPECT_NE(log.find(row.oversize), std::string::npos) << log;
    EXPECT_EQ(row.get(*fresh), "short");
  }
  // The full server name reaches the store.
  auto* snapshot = OpenServices();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setFileServerName(std::string(88, 's'));
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  BalanceBusiness::CFG_VoshServices_All_ST stored{};
  // Copies as many bytes as the struct has, so the stored item must be at least that long. The
  // comparison below also needs a zero right after the 88th character.
  std::memcpy(&stored, Item(kItem).data(), sizeof stored);
  EXPECT_EQ(std::string(stored.fileServerName), std::string(88, 's'));
}

TEST_F(SCR_VoshServiceSettingSnapshot, ASetterWithTheCurrentValueStillMarksItAndConfirmStores) {
  Bytes services(kSize, 0);
  services[0] = 1;
  // Low byte first: 0x23 * 256 + 0x29 = 8960 + 41 = 9001.
  services[2] = 0x29;  // port 9001
  services[3] = 0x23;
  Answer(kItem, services);
  auto* snapshot = OpenServices(2);
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getQZKVELPort(), 9001);
  snapshot->setQZKVELPort(9001);
  EXPECT_TRUE(snapshot->isModified());
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  // Compares the whole list, so a second write fails just as a missing one does.
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 50110 1"});
}

TEST_F(SCR_VoshServiceSettingSnapshot, ThePasswordReachesNoLog) {
  const std::string password = "Kv8#pQ2-lab-share";
  // Registered before the first use, so that the scan at the end knows which text to look for.
  TestSupport::RegisterFileSharePassword(password);
  auto* snapshot = OpenServices(2);
  ASSERT_NE(snapshot, nullptr);
  const std::string log = BusinessTest::Captured([&] {
    snapshot->setFilePassword(password);
    // 17 characters plus 80 make 97, which the log reports as 98.
    snapshot->setFilePassword(password + std::string(80, '!'));  // refused: only its size is logged
    EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  });
  // Has to come before the scan, so that the captured text is among what is searched.
  m_root->addCapturedOutput("snapshot console", log);
  EXPECT_NE(log.find("setFilePassword is oversize = 98"), std::string::npos) << log;
  std::string stored;
  auto* again = OpenServices();
  ASSERT_NE(again, nullptr);
  // Reading the value back shows that the password was taken at all, without which its absence
  // from the log would mean little, and that the longer text did not replace it.
  again->getFilePassword(stored);
  EXPECT_EQ(stored, password);
  const auto hits = m_root->scanForSecrets(true);
  EXPECT_TRUE(hits.empty()) << TestSupport::DescribeSecretHits(hits);
}

TEST_F(SCR_VoshServiceSettingSnapshot, TheItemRoundTripsOnTheStoreWithOneFieldEdited) {
  const Bytes before = Pattern(kItem, kSize);
  Store(kItem, before);
  auto* snapshot = OpenServices();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setFileUserName("operator");
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  Bytes expected = before;
  // The user name takes bytes 394 to 482, 89 in total: 88 characters and a zero. What the old
  // content left behind the 8 new letters has to be cleared.
  std::fill(expected.begin() + 394, expected.begin() + 483, 0);
  std::memcpy(expected.data() + 394, "operator", 8);
  // The whole item is compared, so a changed byte outside the user name fails too.
  EXPECT_EQ(Stored(kItem, kSize), expected);

  BalanceBusiness::CFG_VoshServices_All_ST whole{};
  auto* again = OpenServices();
  ASSERT_NE(again, nullptr);
  again->getVoshservicesData(whole);
  EXPECT_EQ(std::memcmp(&whole, expected.data(), kSize), 0);
}

}  // namespace
}  // namespace SnapshotTest
