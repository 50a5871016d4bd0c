// Host command dispatch over TCP against the weighing-module simulator: the command
// list the core holds after start-up, the list commands, the platform information
// commands and the access checks of the rights word.

#include <gtest/gtest.h>

#include <cstdio>

#include "KvelSystem.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandList.h"
#include "command/CMD_CommandMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using kvel_test::Golden;
using kvel_test::KvelSystem;
using Lines = std::vector<std::string>;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

bool Contains(const Lines& lines, const std::string& word) {
  for (const auto& line : lines) {
    if (line.find("\"" + word + "\"") != std::string::npos) return true;
  }
  return false;
}

class KvelDispatch : public KvelSystem {};

TEST_F(KvelDispatch, TheCoreHoldsTheSecureEntriesAndTheWholeListInOrder) {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  const Lines golden = Golden("command-list.txt");
  ASSERT_EQ(golden.size(), 5 + PlatformCore::CMD_COMMAND_LIST_SIZE);
  struct Row {
    unsigned level, group;
    std::string word;
  };
  std::vector<Row> rows;
  for (const auto& line : golden) {
    unsigned level = 0, group = 0, kind = 0, access = 0;
    char word[17] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "%u %u %u %u %16s", &level, &group, &kind, &access, word), 5) << line;
    const auto* entry = core->FindCommandEntryByName(word);
    ASSERT_NE(entry, nullptr) << word;
    EXPECT_EQ(static_cast<uint8_t>(entry->level), level) << word;
    EXPECT_EQ(static_cast<unsigned>(entry->group), group) << word;
    EXPECT_EQ(static_cast<unsigned>(entry->kind), kind) << word;
    EXPECT_EQ(entry->right, access) << word;
    rows.push_back({level, group, word});
  }
  // The order: with every right and the secure groups open, the list command of each
  // group shows its entries that are not level 4 in the order of the list.
  SecurityCore::CMD_SetPiveConnected(true);
  SecurityCore::CMD_SetPiveChannel(connection);
  SecurityCore::CMD_EnableAccessRight(0x3FF);
  const char* listWords[] = {"I0", "XD0", "XA0000", "XM0000", "XP0000", "XU0000", "ZZ00"};
  for (unsigned group = 0; group < 7; ++group) {
    std::vector<const Row*> listed;
    for (const auto& row : rows) {
      if (row.group == group && row.level != 4) listed.push_back(&row);
    }
    Lines expected;
    for (size_t i = 0; i < listed.size(); ++i) {
      const std::string level = listed[i]->level == 255 ? "" : std::to_string(listed[i]->level) + " ";
      expected.push_back(std::string(listWords[group]) + (i + 1 == listed.size() ? " A " : " B ") + level + "\"" +
                         listed[i]->word + "\"");
    }
    EXPECT_EQ(client.Command(listWords[group]), expected) << listWords[group];
  }
  SecurityCore::CMD_SetPiveConnected(false);
  SecurityCore::CMD_SetPiveChannel(-1);
}

TEST_F(KvelDispatch, I0ListsTheBasicGroupForTheWorkingRights) {
  const Lines lines = client.Command("I0");
  EXPECT_EQ(lines, Golden("I0-0x341.txt"));
  EXPECT_EQ(lines.size(), 96u);
  for (const char* closed : {"ZI", "TAC", "TI", "C0", "LED", "XD0"}) EXPECT_FALSE(Contains(lines, closed)) << closed;
  EXPECT_EQ(client.Command("I0 x"), Lines{"I0 I"});
}

class KvelDispatchNotApproved : public KvelSystem {
 protected:
  uint16_t Rights() const override { return kvel_test::kWorkingRightsNotApproved; }
};

TEST_F(KvelDispatchNotApproved, I0ListsTheFurtherWordsWhenNotApproved) {
  const Lines lines = client.Command("I0");
  EXPECT_EQ(lines, Golden("I0-0x3C1.txt"));
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front(), "I0 B 0 \"C\"");
  EXPECT_EQ(lines.back(), "I0 A 3 \"SM4\"");
  EXPECT_FALSE(Contains(lines, "LED"));
}

TEST_F(KvelDispatch, XDCommands) {
  const Lines lines = client.Command("XD0");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "XD0 B \"XD0\"");
  EXPECT_EQ(lines.back(), "XD0 A \"XD12\"");
  EXPECT_EQ(client.Command("XD1"), Lines{"XD1 A \"3.08\""});
}

TEST_F(KvelDispatch, PlatformInformationCommands) {
  EXPECT_EQ(client.Command("I11"), Lines{"I11 A \"\""});
  const char type[19] = "XPR226DR";
  ASSERT_EQ(Storage::WriteNVSystemData(301, type, 0, "s18"), 0);
  EXPECT_EQ(client.Command("I11"), Lines{"I11 A \"XPR226DR\""});

  EXPECT_EQ(client.Command("I68"), Lines{"I68 A  0 0"});
  const uint32_t seconds = 90061;  // one day, one hour and one second
  ASSERT_EQ(Storage::WriteNVSystemData(11021, &seconds, 0, "m99999999"), 0);
  EXPECT_EQ(client.Command("I68"), Lines{"I68 A  1 1"});

  EXPECT_EQ(client.Command("I26"), Lines{"I26 A 0"});
  const Lines i5 = client.Command("I5");
  ASSERT_EQ(i5.size(), 1u);
  EXPECT_EQ(i5[0], "I5 A \"30791524A\"");
  const Lines i46 = client.Command("I46");
  ASSERT_EQ(i46.size(), 1u);
  EXPECT_EQ(i46[0].rfind("I46 A ", 0), 0u) << i46[0];

  // Parameters where none are taken.
  for (const char* word : {"I5", "I11", "I26", "I46", "I68"}) {
    EXPECT_EQ(client.Command(std::string(word) + " 1"), Lines{std::string(word) + " L"}) << word;
  }
}

TEST_F(KvelDispatch, I70ServiceContactTexts) {
  // Nothing stored: eight lines with empty texts.
  Lines expected;
  for (int i = 0; i < 7; ++i) expected.push_back("I70 B " + std::to_string(i) + " \"\"");
  expected.emplace_back("I70 A 7 \"\"");
  EXPECT_EQ(client.Command("I70"), expected);

  char contact[8 * 161] = {};
  for (int i = 0; i < 8; ++i) std::snprintf(contact + i * 161, 161, "contact %d", i);
  std::memset(contact + 5 * 161, 'x', 160);  // a text that fills its field
  ASSERT_EQ(Storage::WriteNVSystemData(11015, contact, sizeof contact, nullptr), 0);
  const Lines lines = client.Command("I70");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "I70 B 0 \"contact 0\"");
  EXPECT_EQ(lines[5], "I70 B 5 \"" + std::string(160, 'x') + "\"");
  EXPECT_EQ(lines[7], "I70 A 7 \"contact 7\"");
  EXPECT_EQ(client.Command("I70 3"), Lines{"I70 A 3 \"contact 3\""});
  EXPECT_EQ(client.Command("I70 8"), Lines{"I70 L"});
  EXPECT_EQ(client.Command("I70 x"), Lines{"I70 L"});
}

TEST_F(KvelDispatch, UnknownAndClosedWords) {
  EXPECT_EQ(client.Command("XU0004"), Lines{"ES"});  // closed group
  EXPECT_EQ(client.Command("NOPE"), Lines{"ES"});
  EXPECT_EQ(client.Command("XM0021"), Lines{"ES"});
}

class KvelDispatchStandby : public KvelSystem {
 protected:
  uint16_t Rights() const override { return 0x040; }
};

TEST_F(KvelDispatchStandby, InStandbyAWeightWordIsELAndTheCancelPasses) {
  SecurityCore::CMD_DisableAccessright(0x341 & ~0x040);
  PlatformCore::PLX_BalanceStateMngr_C::Instance()->SetPowerState(PlatformCore::ADP_POWER_STANDBY);
  EXPECT_EQ(client.Command("S"), Lines{"EL"});
  EXPECT_EQ(client.Command("I0"), Lines{"EL"});
  // "@" is open in every state; its class comes with the cancel commands.
  const Lines cancel = client.Command("@");
  ASSERT_EQ(cancel.size(), 1u);
  EXPECT_NE(cancel[0], "EL");
}

}  // namespace
