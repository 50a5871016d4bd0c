// XM0006, XM0063 and XM0064 on histories seeded through the history manager.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "AdjustmentRecord.h"
#include "CommandFixture.h"
#include "balance/system/ErrorHandling/SYS_ErrorHandler.h"
#include "balance/usercommands/CHT_HistoryCommands.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;
using namespace HistoryTest;

namespace {

// Fixture whose helpers store one record each, with just the fields that the commands under test
// show or filter by.
class HistoryCommands : public CommandFixture {
 protected:
  void StoreSoftware(const std::string& bundle, const std::string& version, int day = 4, int minute = 5) {
    Record r;
    // The seconds are stored as 9 but do not appear in the reply, which ends with hours and
    // minutes.
    r.date(4, day, 3, 2025).time(8, 14, minute, 9).text(12, version).text(181, bundle);
    ASSERT_EQ(History()->StoreSoftwareHistory(r.get().software), 1);
  }
  void StoreTest(uint32_t kind, uint32_t result) {
    Record r;
    r.u32(0, kind).u32(136, result);
    ASSERT_EQ(History()->StoreRoutineTestHistory(r.get().routineTest), 1);
  }
  // source and event matter where a code has no text of its own; the line then names these two
  // numbers.
  void StoreError(uint32_t kind, uint32_t code, uint32_t source = 0, uint32_t event = 0) {
    Record r;
    r.u32(0, kind).u32(12, code).u32(108, source).u32(112, event);
    ASSERT_EQ(History()->StoreErrorLog(r.get().error), 1);
  }
};

TEST_F(HistoryCommands, XM0006SendsTheSoftwareHistoryNewestFirst) {
  // An empty history closes with a bare A, a filled one with A and an empty text, even when a
  // count of 0 sends no record.
  EXPECT_EQ(Send("XM0006"), Lines{"XM0006 A"});
  StoreSoftware("SN1234_Zelvo_V1.2.3.raucb", "1.2.3");
  // The bundle name is split at its last two "_". The middle part comes first, then the first part
  // without its two leading letters: SN1234 becomes 1234. The version is the stored field, not the
  // one in the bundle name.
  EXPECT_EQ(Send("XM0006"), (Lines{"XM0006 B \"Zelvo 1234 1.2.3 04.03.2025 14:05\"", "XM0006 A \"\""}));
  // Without two "_" both names are empty; the first group keeps all up to the
  // second-to-last "_".
  StoreSoftware("update.raucb", "1.2.4", 5, 7);
  // The first part is AB_x_y, which leaves _x_y without its two letters.
  StoreSoftware("AB_x_y_Kerno_2.0.raucb", "2.0", 6, 0);
  EXPECT_EQ(Send("XM0006"),
            (Lines{"XM0006 B \"Kerno _x_y 2.0 06.03.2025 14:00\"", "XM0006 B \"  1.2.4 05.03.2025 14:07\"",
                   "XM0006 B \"Zelvo 1234 1.2.3 04.03.2025 14:05\"", "XM0006 A \"\""}));
  EXPECT_EQ(Send("XM0006 1"), (Lines{"XM0006 B \"Kerno _x_y 2.0 06.03.2025 14:00\"", "XM0006 A \"\""}));
  EXPECT_EQ(Send("XM0006 0"), Lines{"XM0006 A \"\""});
  EXPECT_EQ(Send("XM0006 4"), Lines{"XM0006 L"});  // more than stored
  EXPECT_EQ(Send("XM0006 501"), Lines{"XM0006 L"});
  EXPECT_EQ(Send("XM0006 x"), Lines{"XM0006 L"});
}

TEST_F(HistoryCommands, XM0006TextsStopAtTheirFieldsEnd) {
  Record r;
  // Of the 20 characters written for the version 19 come out. The bundle name has no "_", so both
  // names are empty and the text starts with their two separating spaces.
  r.date(4, 4, 3, 2025).time(8, 14, 5, 9).text(12, std::string(20, 'v')).text(181, std::string(128, 'n'));
  r.text(92, std::string(89, 'u'));  // the user name behind the versions
  const std::string text = CHT_CmdXM0006_C::SoftwareHistoryText(r.get());
  EXPECT_EQ(text, "  " + std::string(19, 'v') + " 04.03.2025 14:05");
}

TEST_F(HistoryCommands, XM0063ListsTheContents) {
  StoreTest(0, 0);
  EXPECT_EQ(Send("XM0063"),
            (Lines{"XM0063 B 0 \"Routine test history\" 1 \"TXT\"", "XM0063 B 17 \"Error Log Fails\" 0 \"TXT\"",
                   "XM0063 A 18 \"Error Log HW errors\" 0 \"TXT\""}));
  // Kind 3 counts for content 17 and leaves 18 at 0; kind 4 further down counts for 18.
  StoreError(3, 19);
  EXPECT_EQ(Send("XM0063 17"), Lines{"XM0063 A 17 \"Error Log Fails\" 1 \"TXT\""});
  EXPECT_EQ(Send("XM0063 18"), Lines{"XM0063 A 18 \"Error Log HW errors\" 0 \"TXT\""});
  StoreError(4, 1);
  EXPECT_EQ(Send("XM0063 18"), Lines{"XM0063 A 18 \"Error Log HW errors\" 1 \"TXT\""});
  // A number inside the range but without a content gives ES, one above the range L. XM0064
  // answers L to both.
  EXPECT_EQ(Send("XM0063 5"), Lines{"ES"});
  EXPECT_EQ(Send("XM0063 19"), Lines{"XM0063 L"});
  EXPECT_EQ(Send("XM0063 17 x"), Lines{"ES"});
}

TEST_F(HistoryCommands, XM0064SendsAContentInTheLineFraming) {
  StoreTest(0, 0);
  // F announces the length of the encoded text: 27 bytes in groups of three give 9 x 4 = 36
  // characters. G carries the text and H the digest.
  EXPECT_EQ(Send("XM0064 0"), (Lines{"XM0064 F 36", "XM0064 G 0 \"U2Vuc2l0aXZpdHkgdGVzdCDigJMgUGFzc2Vk\"",
                                     "XM0064 H c8f36c1cd13fd3a336fb9baeab3d8c48"}));
  // An empty content still sends its three lines, with length 0, an empty text and no digest.
  EXPECT_EQ(Send("XM0064 18"), (Lines{"XM0064 F 0", "XM0064 G 18 \"\"", "XM0064 H "}));
  EXPECT_EQ(Send("XM0064 1"), Lines{"XM0064 L"});
  EXPECT_EQ(Send("XM0064 19"), Lines{"XM0064 L"});
  EXPECT_EQ(Send("XM0064"), Lines{"XM0064 L"});
  EXPECT_EQ(Send("XM0064 x"), Lines{"XM0064 L"});
}

TEST(XM0064Content, LinesOfTheRecordsNewestFirst) {
  auto test = [](uint32_t kind, uint32_t result) {
    Record r;
    r.u32(0, kind).u32(136, result);
    return r.get();
  };
  // Source 7 and event 9 are the same in each record, so they show up just where the fallback text
  // is used.
  auto error = [](uint32_t kind, uint32_t code) {
    Record r;
    r.u32(0, kind).u32(12, code).u32(108, 7).u32(112, 9);
    return r.get();
  };
  const std::string dash = " \xE2\x80\x93 ";
  // The records are passed in output order. Kind 3 and result 5 have no text, so the last two
  // records give no line.
  EXPECT_EQ(CHT_CmdXM0064_C::ContentLines(
                0, {test(0, 0), test(1, 1), test(2, 2), test(2, 4), test(1, 3), test(3, 0), test(0, 5)}),
            (Lines{"Sensitivity test" + dash + "Passed", "Eccentricity test" + dash + "Passed (Warning)",
                   "Repeatability test" + dash + "Failed", "Repeatability test" + dash + "Failed",
                   "Eccentricity test" + dash + "Cancelled"}));
  // Kinds 1 to 3 belong to this content; 4 and 5 are left out. Kind 2 with code 5 has no text and
  // no prefix, so source and event stand alone. Dash and hyphen differ between the texts and are
  // compared byte for byte.
  EXPECT_EQ(CHT_CmdXM0064_C::ContentLines(17, {error(1, 11), error(2, 5), error(3, 20), error(4, 1), error(5, 11)}),
            (Lines{"Export failed \xE2\x80\x93 Not enough free memory", "Source 7, Event 9",
                   "Print failed - Print to network printer failed"}));
  // The mirror case: kind 4 is listed and kind 2 skipped. Here the fallback for an unknown code
  // does carry the prefix.
  EXPECT_EQ(CHT_CmdXM0064_C::ContentLines(18, {error(4, 5), error(2, 1), error(4, 30)}),
            (Lines{"Unexpected failed - Source 7, Event 9",
                   "Unexpected failed - Communication with draft shield is not possible"}));
}

TEST_F(HistoryCommands, XM0064TotalsAndDigestsEveryEncodedLine) {
  StoreError(2, 5, 1, 2);  // "Source 1, Event 2" -> "U291cmNlIDEsIEV2ZW50IDI="
  StoreError(1, 14);       // newest: "Export failed - Generic problem: Export to USB failed"
  const Lines lines = Send("XM0064 17");
  ASSERT_EQ(lines.size(), 4u);
  // 53 bytes encode to 72 characters and 17 bytes to 24, padding included. Quotes and line heads
  // are not counted.
  EXPECT_EQ(lines[0], "XM0064 F 96");  // 72 + 24
  EXPECT_EQ(lines[1], "XM0064 G 17 \"RXhwb3J0IGZhaWxlZCAtIEdlbmVyaWMgcHJvYmxlbTogRXhwb3J0IHRvIFVTQiBmYWlsZWQ=\"");
  EXPECT_EQ(lines[2], "XM0064 G 17 \"U291cmNlIDEsIEV2ZW50IDI=\"");
  // One digest closes the transfer, however many G lines came before it.
  EXPECT_EQ(lines[3], "XM0064 H 044e15017b2ad9e1ec9aa54b7f86a939");
}

// A failing weighing-module link reported by the platform (exception 121, 1): the
// error handler's record is what the host reads out as a hardware error.
TEST_F(HistoryCommands, TheErrorHandlersRecordOfALinkFailureIsReadOut) {
  // The destructor stops the error handler even when a failed ASSERT leaves the test early. The
  // handler has to be running and resumed before the exception is posted.
  struct Handler {
    Handler() {
      SYS_ErrorHandler_C::Instance()->Init();
      SYS_ErrorHandler_C::Instance()->Startup();
      SYS_ErrorHandler_C::Instance()->ResumeExceptionProcessing();
    }
    ~Handler() { SYS_ErrorHandler_C::Uninit(); }
  } handler;
  ASSERT_EQ(PlatformCore::SYS_Exception_C::Instance()->PostException(121, 1), 0u);
  // Stored on the handler's thread.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The record is written on another thread, so the count is polled for up to 10 s. The check
  // behind the loop fails if it never came.
  while (Info(CFG_HISTORY_ERROR).count == 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(Info(CFG_HISTORY_ERROR).count, 1u);
  EXPECT_EQ(Send("XM0063 18"), Lines{"XM0063 A 18 \"Error Log HW errors\" 1 \"TXT\""});
  const Lines lines = Send("XM0064 18");
  // One record gives one G line between F and H, so the text is in the second line.
  ASSERT_EQ(lines.size(), 3u);
  // "Unexpected failed - Communication with weighing bridge is not possible"
  EXPECT_EQ(lines[1],
            "XM0064 G 18 "
            "\"VW5leHBlY3RlZCBmYWlsZWQgLSBDb21tdW5pY2F0aW9uIHdpdGggd2VpZ2hpbmcgYnJpZGdlIGlzIG5vdCBwb3NzaWJsZQ==\"");
}

}  // namespace
