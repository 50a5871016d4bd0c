// The service information: the address rules on whole and unterminated contact lines,
// the contact list, the getters' fallbacks, the service-request code decoded by an
// independent decoder (zbarimg), its private picture file, and the licence texts
// inflated from a gzip fixture and paged forward and back.

#include <gtest/gtest.h>
#include <qrencode.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "command/CMD_ParameterCommands.h"
#include "common/GUI_QrCodePicture.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/balanceinfoscreens/SCR_LicensingInformationPresenter.h"
#include "screens/balanceinfoscreens/SCR_ServiceContact.h"
#include "screens/balanceinfoscreens/SCR_ServiceInformationPresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Path.h"

namespace {

using HMI::SCR_LicensingInformationPresenter_C;
using HMI::SCR_ServiceInformationPresenter_C;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// --- the address rules, without a store ----------------------------------------------

struct AddressCase {
  const char* line;
  bool mail;
  bool web;
};

TEST(SCR_ServiceContactRules, MailAndWebAddresses) {
  const AddressCase cases[] = {
      {"a@b.c", true, false},          {"@b.cd", false, false},
      {"ab@.c", false, false},         {"ab@c.", false, false},
      {"a@b", false, false},           {"a.b@c", false, false},
      {"HTTPS://x.y.z", false, true},  {"http://a.b", false, true},
      {"http://ab", false, false},     {"https://x", false, false},
      {"ftp://x.y.zz", false, false},  {"www.example.com", false, false},
      {"see http://x.y", false, true}, {"", false, false},
  };
  for (const AddressCase& c : cases) {
    EXPECT_EQ(HMI::SCR_IsMailAddress(c.line), c.mail) << c.line;
    EXPECT_EQ(HMI::SCR_IsWebAddress(c.line), c.web) << c.line;
  }
  // Nine characters: too short for a web address even with a scheme and a dot.
  EXPECT_FALSE(HMI::SCR_IsWebAddress("http://.a"));
}

// Contact lines are fixed-width fields that may fill their whole width, so the rules must stop at
// kContactLineSize and not at a terminating zero.
TEST(SCR_ServiceContactRules, AnUnterminatedLineIsReadNoFurtherThanItsBytes) {
  // Exactly one line on the heap: AddressSanitizer reports any byte read past it.
  auto line = std::make_unique<char[]>(HMI::kContactLineSize);
  std::memset(line.get(), 'a', HMI::kContactLineSize);
  // Copies the 13 characters without their zero, so the filler 'a's follow directly and the line
  // has no end mark anywhere.
  std::memcpy(line.get(), "https://x@y.z", 13);
  EXPECT_TRUE(HMI::SCR_IsMailAddress(line.get()));  // "@" at 9, the last "." in the line at 11
  EXPECT_TRUE(HMI::SCR_IsWebAddress(line.get()));
  HMI::SCR_ContactLines_T lines;
  // Fills all lines without a zero between them. A reader that looked for one would run from one
  // line into the next and finally past the array.
  std::memset(lines, 'b', sizeof lines);
  const auto list = HMI::SCR_SupportContactList(lines);
  ASSERT_EQ(list.size(), HMI::kContactLines);
  // A size of exactly one line width shows that the entry ended at its own field and took nothing
  // from a neighbour.
  EXPECT_EQ(list[7].size(), HMI::kContactLineSize);
  (void)HMI::SCR_FirstMailAddress(lines);
  (void)HMI::SCR_FirstWebAddress(lines);
}

// The request text has a size limit, and percent-encoding turns one byte into three. A cut in the
// middle of "%20" would leave a broken escape in the link.
TEST(SCR_ServiceContactRules, TheRequestTextIsCutBeforeAnEscape) {
  HMI::SCR_ServiceRequestValues_ST values;
  values.mailAddress = "a@b.cd";
  values.balanceType = std::string(1000, ' ');  // 3000 bytes encoded
  const std::string text = HMI::SCR_ServiceRequestText(values);
  ASSERT_LE(text.size(), HMI::kServiceRequestTextSize - 1);
  // Dropping a started escape costs at most two bytes. From the limit of size - 1 the text can
  // shrink to size - 3, which is still above size - 4; anything shorter was cut too early.
  EXPECT_GT(text.size(), HMI::kServiceRequestTextSize - 4);
  // Whole escapes only.
  const size_t last = text.rfind('%');
  ASSERT_NE(last, std::string::npos);
  // The last escape has to be a complete "%20" at the very end. A cut inside it would leave a
  // distance of 1 or 2 here.
  EXPECT_EQ(text.size() - last, 3u) << text.substr(text.size() - 8);
}

// --- the presenter on the sandbox's store ---------------------------------------------

void StoreContact(std::initializer_list<std::pair<int, const char*>> lines) {
  // The record starts zeroed, so lines not named in the call become empty. Each call therefore
  // replaces the whole contact list and does not add to the one stored before.
  SecurityCore::CMD_XM1015_ST record{};
  for (const auto& [index, text] : lines) std::strncpy(record.lines[index], text, sizeof record.lines[index]);
  // ASSERT returns from this helper alone; the calling test goes on after a failed write, with the
  // failure recorded.
  ASSERT_EQ(Storage::WriteNVSystemData(11015, &record, sizeof record, nullptr), 0);
}

// The store copies the field's whole width.
void StoreText(uint16_t id, const char* type, const std::string& text) {
  // Because the width decides how much is read, and not the zero, the text goes through a zeroed
  // buffer. Passing a short string directly would let the store read beyond it. At most 31
  // characters are copied, so a zero remains.
  char field[32] = {};
  std::strncpy(field, text.c_str(), sizeof field - 1);
  ASSERT_EQ(Storage::WriteNVSystemData(id, field, 0, type), 0);
}

// lstat looks at the link itself, where stat would follow it and describe the target. A missing
// path counts as no link.
bool IsLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// A file that cannot be opened reads as an empty string, so callers compare with text that is not
// empty.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the real presenter against the store, with doubles in place of the balance and settings
// access. Results are read from the data handler, which is where the presenter puts what the page
// shows.
class SCR_ServiceInformation : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    // An ASSERT that fails inside the base set-up returns from that function alone, so the failure
    // has to be asked for here before anything builds on it.
    if (HasFatalFailure()) return;
    GuiTest::Doubles().Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // Made after the doubles are in front, since it keeps the access pointers.
    service = SCR_ServiceInformationPresenter_C::Instance();
  }
  void TearDown() override {
    // The doubles are shared between tests, so the flag that one test sets is cleared here, where
    // it also happens after a failed assertion.
    GuiTest::Doubles().settings.balanceIdUnreadable = false;
    // Delivers events still queued while the store and the engine exist.
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // This has to be the very path the presenter writes, since tests also place a link here and look
  // for the removed file. The decoding test compares the two.
  std::string CodePath() const { return Utilities::root_path("/run/belsora/pictures/service_qrcode.png"); }

  // The decoder's text of the picture with a quiet zone of four modules, each module
  // four pixels.
  std::string Decode(const QImage& code) {
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // Problems come back as text in angle brackets. The comparison in the test then fails and
    // prints the reason, where an empty result would say nothing.
    if (zbar.isEmpty()) return "<zbarimg missing: scripts/install-deps installs zbar-tools>";
    // A symbol 21 modules wide gives (21 + 8) * 4 = 116 pixels: four modules of white on either
    // side, at four pixels each.
    QImage framed((code.width() + 8) * 4, (code.height() + 8) * 4, QImage::Format_RGB32);
    framed.fill(Qt::white);
    {
      // The painter lives in its own block because it must have finished with the image before the
      // image is saved.
      QPainter painter(&framed);
      // The offset of 16 is the quiet zone of 4 modules times 4 pixels. A whole-number scale keeps
      // module edges sharp for the decoder.
      painter.drawImage(QRect(16, 16, code.width() * 4, code.height() * 4), code);
    }
    const QString file = QString::fromStdString(Utilities::root_path("/framed.png"));
    if (!framed.save(file, "PNG")) return "<cannot save>";
    QProcess process;
    // The options ask for the bare content, without the symbology prefix, status messages or
    // character conversion, so the bytes can be compared directly.
    process.start(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), file});
    // False here covers a decoder that did not start as well as one still running after 60
    // seconds.
    if (!process.waitForFinished(60000)) return "<zbarimg hangs>";
    QByteArray out = process.readAllStandardOutput();
    // Removes just the one line feed the tool adds; a further one would belong to the text and
    // should show up in the comparison.
    if (out.endsWith('\n')) out.chop(1);
    return out.toStdString();
  }

  QQmlApplicationEngine engine;
  SCR_ServiceInformationPresenter_C* service{nullptr};
  HMI::SCR_RegularScreenDataHandler_C* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
};

// Both calls fill the same list object. The second result has no "---" in it, so the getter
// replaces earlier content and does not append.
TEST_F(SCR_ServiceInformation, ContactListKeepsEmptyLinesBetweenAndShowsDashesWhenAllAreEmpty) {
  QList<QString> list;
  service->getServiceSupportContact(list);
  EXPECT_EQ(list, QList<QString>{QStringLiteral("---")});
  StoreContact({{0, "Zelvo Service"}, {2, "+41 00 000 00 00"}});
  service->getServiceSupportContact(list);
  EXPECT_EQ(list, (QList<QString>{QStringLiteral("Zelvo Service"), QString(), QStringLiteral("+41 00 000 00 00")}));
}

TEST_F(SCR_ServiceInformation, BalanceIdFallsBackToTheDefaultOnlyWithSerialAndType) {
  // Makes the stored balance id unreadable, which is the condition for the default built from type
  // and serial number.
  GuiTest::Doubles().settings.balanceIdUnreadable = true;
  EXPECT_EQ(service->getSerialNumber(), QStringLiteral("---"));
  EXPECT_EQ(service->getBalanceId(), QStringLiteral("---"));
  StoreText(301, "s18", "XPR205/M");
  EXPECT_EQ(service->getBalanceId(), QStringLiteral("---"));  // a type alone is not enough
  StoreText(304, "s12", "B123456789");
  // The type is used up to its slash, so "XPR205/M" becomes "XPR205", joined by a hyphen to the
  // serial number.
  EXPECT_EQ(service->getBalanceId(), QStringLiteral("XPR205-B123456789"));
}

// Nothing is scripted for these values. The versions fall back to words, the total load to the
// dashes used elsewhere on the page.
TEST_F(SCR_ServiceInformation, VersionsThatCannotBeReadAreNotAvailable) {
  EXPECT_EQ(service->getLoadCellSWVersion(), QStringLiteral("Not available"));
  EXPECT_EQ(service->getLevelingSWVersion(), QStringLiteral("Not available"));
  EXPECT_EQ(service->getCoolingModuleSWVersion(), QStringLiteral("Not available"));
  EXPECT_EQ(service->getTotalLoad(), QStringLiteral("---"));
}

TEST_F(SCR_ServiceInformation, TheCodeDecodesToTheMailtoTextWithEncodedValues) {
  StoreText(301, "s18", "XPR 205/M");
  // A bare "&" would start a new field of the mailto link and cut the body short, so this serial
  // number shows whether values are encoded.
  StoreText(304, "s12", "B&1=2");
  // The web line comes before the mail line, yet the expected text is a mailto: a mail address
  // wins over a web address whatever their order.
  StoreContact({{0, "Zelvo Service"}, {1, "https://www.zelvo.example/x"}, {3, "service@zelvo.example"}});
  BalanceInterface::ServiceDueInfo_ST due{};
  due.hours = 7;
  GuiTest::Doubles().balance.script.serviceDue = due;
  service->initialBalanceInfoContent();
  // The scripted value sits in a shared double and is taken out as soon as the content is built.
  GuiTest::Doubles().balance.script.serviceDue.reset();

  ASSERT_EQ(data->BalanceInfoQRCode().toStdString(), CodePath());
  ASSERT_EQ(data->BalanceInfoQRCodeDesInfo().size(), 2);
  EXPECT_EQ(data->BalanceInfoQRCodeDesInfo()[0], QStringLiteral("Service request"));
  const QImage code(data->BalanceInfoQRCode());
  ASSERT_FALSE(code.isNull());

  // Labels stand unencoded, with plain spaces and colons, while values and line breaks are
  // escaped: "B&1=2" becomes "B%261%3D2" and a line break "%0A". Number, versions and service date
  // come from the presenter's own getters, so for them the test proves place and encoding, not the
  // value.
  const std::string expected =
      "mailto:service@zelvo.example?subject=Service request&body=Balance type : XPR%20205%2FM%0ASerial number : "
      "B%261%3D2%0ATDNR : " +
      HMI::SCR_PercentEncode(service->getTDNR().toStdString()) +
      "%0ASoftware version : " + HMI::SCR_PercentEncode(service->getSwVersion().toStdString()) +
      "%0ALast service date : " + HMI::SCR_PercentEncode(service->getLastServiceDate().toStdString()) +
      "%0AOperating hours : 7%20hour%28s%29%0ATotal load : ---%0A";  // untranslated: no catalogue loaded
  EXPECT_EQ(Decode(code), expected);
  // One pixel per module: the picture is as wide as the symbol of that text.
  QRcode* symbol = QRcode_encodeString(expected.c_str(), 1, QR_ECLEVEL_H, QR_MODE_8, 1);
  ASSERT_NE(symbol, nullptr);
  // Version 1 in the call above is a lower bound that the library raises until the text fits.
  // Equal widths therefore mean that the presenter's symbol has the same version as one at error
  // correction level H.
  EXPECT_EQ(code.width(), symbol->width);
  EXPECT_EQ(code.height(), symbol->width);
  QRcode_free(symbol);
}

TEST_F(SCR_ServiceInformation, AWebLineAloneIsEncodedUnchanged) {
  StoreContact({{2, "HTTPS://Service.Zelvo.example/Form"}});
  service->initialBalanceInfoContent();
  const QImage code(data->BalanceInfoQRCode());
  ASSERT_FALSE(code.isNull());
  EXPECT_EQ(Decode(code), "HTTPS://Service.Zelvo.example/Form");
}

TEST_F(SCR_ServiceInformation, NoMailOrWebLineLeavesNoCodeAndNoFile) {
  // Draws a code first, so that the later checks see one being removed and not merely absent.
  StoreContact({{0, "a@b.c"}});
  service->initialBalanceInfoContent();
  ASSERT_TRUE(std::filesystem::exists(CodePath()));
  // Neither line passes the address rules, since "ab@c." has nothing after its dot. Both must
  // still appear in the contact list.
  StoreContact({{0, "Call us"}, {1, "ab@c."}});
  service->initialBalanceInfoContent();
  EXPECT_TRUE(data->BalanceInfoQRCode().isEmpty());
  EXPECT_TRUE(data->BalanceInfoQRCodeDesInfo().isEmpty());
  // A picture left behind would still lead to the previous contact.
  EXPECT_FALSE(std::filesystem::exists(CodePath()));
  EXPECT_EQ(data->BalanceInfoServiceSupportContact(), (QStringList{"Call us", "ab@c."}));
}

TEST_F(SCR_ServiceInformation, ATextBeyondTheCapacityGivesNoImageAndRemovesTheOldOne) {
  StoreContact({{0, "a@b.c"}});
  service->initialBalanceInfoContent();
  ASSERT_TRUE(std::filesystem::exists(CodePath()));
  // The largest QR symbol takes 1273 bytes at level H, so 2047 cannot fit. The failed drawing must
  // also remove the earlier file.
  EXPECT_TRUE(service->drawServiceRequestCode(QByteArray(2047, 'x')).isEmpty());
  EXPECT_FALSE(std::filesystem::exists(CodePath()));
  // Through the request text: a support address too long for any code empties both.
  service->initialBalanceInfoContent();
  ASSERT_FALSE(data->BalanceInfoQRCode().isEmpty());
  StoreContact({{0, "no address"}});
  service->setSupportAddress(QString(1500, QLatin1Char('y')));
  service->generateServiceRequestQrCode();
  // The presenter is a single shared instance that keeps the address, so the default is put back
  // for the tests that follow.
  service->setSupportAddress(SCR_ServiceInformationPresenter_C::defaultSupportAddress());
  EXPECT_TRUE(data->BalanceInfoQRCode().isEmpty());
  EXPECT_TRUE(data->BalanceInfoQRCodeDesInfo().isEmpty());
  EXPECT_FALSE(std::filesystem::exists(CodePath()));
}

TEST_F(SCR_ServiceInformation, ALinkAtThePicturePathIsReplacedNotWrittenThrough) {
  const QString folder = HMI::GUI_PictureFolder();
  // The link below can only be created in an existing folder.
  ASSERT_FALSE(folder.isEmpty());
  const std::string target = Utilities::root_path("/elsewhere.txt");
  { std::ofstream(target) << "keep"; }
  (void)::unlink(CodePath().c_str());
  // symlink fails when the name is taken, hence the unlink before it.
  ASSERT_EQ(::symlink(target.c_str(), CodePath().c_str()), 0);
  StoreContact({{0, "a@b.c"}});
  service->initialBalanceInfoContent();
  // Loading the picture would also work through the link, so the link is checked first. A writer
  // that simply opened the path would have overwritten the target, whose "keep" must survive.
  EXPECT_FALSE(IsLink(CodePath()));
  EXPECT_FALSE(QImage(QString::fromStdString(CodePath())).isNull());
  EXPECT_EQ(ReadAll(target), "keep");
}

// --- page 55 through the screen manager ----------------------------------------------

// Waits for what the GUI thread delivers, up to a generous limit.
bool WaitUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(30000);
  // The condition is tested before the deadline, so one that already holds returns at once and
  // needs no event.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    GuiTest::AwaitEvents(50);
  }
  return true;
}

TEST_F(SCR_ServiceInformation, PageFiftyFiveOpensOnTheBalanceTabAndOnlyItemZeroOpensTheLicences) {
  auto* manager = HMI::GUI_ScreenManager_C::Instance();
  StoreContact({{0, "a@b.c"}});
  // Starts on another tab, so that finding 21 afterwards proves the page selected it.
  data->setTabIndex(22);
  manager->showScreen(55, true);
  ASSERT_EQ(manager->getCurrentScreenID(), 55);
  ASSERT_TRUE(WaitUntil([&] { return data->getTabIndex() == 21; }));
  // Its content is the service information's, built as it is shown.
  EXPECT_EQ(data->BalanceInfoServiceSupportContact(), QStringList{"a@b.c"});
  EXPECT_FALSE(data->BalanceInfoQRCode().isEmpty());
  data->contentItemClicked(3);
  // Delivers any queued screen change first; without it, a wrongly opened screen could go
  // unnoticed.
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 55);
  data->contentItemClicked(0);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 551);
  // Back from the licences returns to the kept page.
  manager->goToPreviousScreen();
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 55);
}

// --- the licence texts ---------------------------------------------------------------

void WriteArchive(const std::string& text, bool truncate = false) {
  const std::string path = Utilities::root_path(SCR_LicensingInformationPresenter_C::kArchive);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  gzFile gz = gzopen(path.c_str(), "wb");
  ASSERT_NE(gz, nullptr);
  // gzwrite returns the number of uncompressed bytes taken and 0 on error, so the text passed in
  // should not be empty.
  ASSERT_EQ(gzwrite(gz, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
  // Closing writes the remaining data and the trailer; the archive is complete only from here on.
  ASSERT_EQ(gzclose(gz), Z_OK);
  // Half the file lacks the end of the compressed stream and its checksum, so inflating must fail.
  if (truncate) std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

std::string TextFile() { return Utilities::root_path(SCR_LicensingInformationPresenter_C::kTextFile); }

class SCR_LicensingInformation : public SCR_ServiceInformation {
 protected:
  QString Shown() const { return data->LicensingInfo(); }
};

TEST_F(SCR_LicensingInformation, PagesOfTwentyThousandCharactersCountedFromTheBytes) {
  std::string text;
  // Stops just above 45000 bytes, which gives 45000 / 20000 + 1 = 3 pages. The text is plain
  // ASCII, so substr on bytes matches pages of characters.
  for (int i = 0; text.size() < 45000; ++i) text += "line " + std::to_string(i) + "\n";
  WriteArchive(text);
  SCR_LicensingInformationPresenter_C licence(551);
  licence.initializeData();
  EXPECT_EQ(licence.pageCount(), static_cast<int>(text.size() / 20000 + 1));
  EXPECT_EQ(licence.currentPage(), 1);
  EXPECT_EQ(Shown().toStdString(), text.substr(0, 20000));
  EXPECT_EQ(data->actionBarCenterTopTotalNum(), licence.pageCount());
  licence.ForwardStepperClicked();
  EXPECT_EQ(licence.currentPage(), 2);
  EXPECT_EQ(Shown().toStdString(), text.substr(20000, 20000));
  licence.BackwardStepperClicked();
  EXPECT_EQ(licence.currentPage(), 1);
  EXPECT_EQ(Shown().toStdString(), text.substr(0, 20000));
  licence.BackwardStepperClicked();  // nothing before page 1
  EXPECT_EQ(licence.currentPage(), 1);
}

// The page count is bytes / 20000 + 1, so 20000 / 20000 + 1 = 2. A length that is an exact
// multiple ends with an empty page, and the stepper must stop there.
TEST_F(SCR_LicensingInformation, ExactlyTwentyThousandBytesAreTwoPagesTheSecondEmpty) {
  WriteArchive(std::string(20000, 'x'));
  SCR_LicensingInformationPresenter_C licence(551);
  licence.initializeData();
  EXPECT_EQ(licence.pageCount(), 2);
  licence.ForwardStepperClicked();
  EXPECT_EQ(licence.currentPage(), 2);
  EXPECT_TRUE(Shown().isEmpty());
  licence.ForwardStepperClicked();  // the last page
  EXPECT_EQ(licence.currentPage(), 2);
}

TEST_F(SCR_LicensingInformation, AMultiByteTextShowsTheSamePageForwardAndBack) {
  std::string text;
  // Three characters take 2 + 3 + 1 = 6 bytes, so 30000 characters are 60000 bytes. The count says
  // 60000 / 20000 + 1 = 4 pages while the characters fill one and a half, so the pages after the
  // second are empty.
  for (int i = 0; i < 30000; ++i) text += i % 3 == 0 ? "\xc3\xa4" : (i % 3 == 1 ? "\xe2\x82\xac" : "b");
  WriteArchive(text);
  SCR_LicensingInformationPresenter_C licence(551);
  licence.initializeData();
  ASSERT_GE(licence.pageCount(), 3);
  licence.ForwardStepperClicked();
  const QString second = Shown();
  ASSERT_EQ(second.size(), 10000);  // 30000 characters: the second page holds the rest
  // mid counts UTF-16 units. Each character used here is a single unit, so position 20000 is where
  // the second page starts.
  EXPECT_EQ(second, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).mid(20000));
  licence.ForwardStepperClicked();
  EXPECT_TRUE(Shown().isEmpty());
  // Stepping back from an empty page is the delicate case: a position worked out from bytes would
  // land in a different part of the text.
  licence.BackwardStepperClicked();
  EXPECT_EQ(Shown(), second);
}

TEST_F(SCR_LicensingInformation, ATruncatedArchiveLeavesNoTextFileAndNoPages) {
  std::string text;
  // Changing digits compress less well than a repeated text, so the remaining half can still yield
  // output before it breaks off. The largest product, 19999 * 7919, fits an int.
  for (int i = 0; i < 20000; ++i) text += std::to_string(i * 7919) + " ";
  WriteArchive(text, true);
  SCR_LicensingInformationPresenter_C licence(551);
  licence.initializeData();
  EXPECT_FALSE(std::filesystem::exists(TextFile()));
  // Page 0 of 0 marks that there is no text, in the presenter and on the action bar alike.
  EXPECT_EQ(licence.currentPage(), 0);
  EXPECT_EQ(licence.pageCount(), 0);
  EXPECT_EQ(data->actionBarCenterTopNumber(), 0);
  EXPECT_EQ(data->actionBarCenterTopTotalNum(), 0);
  // Nothing half-written stays beside it.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TextFile()).parent_path()))
    ADD_FAILURE() << entry.path();
}

TEST_F(SCR_LicensingInformation, ASecondShowingInflatesNothing) {
  WriteArchive("first text");
  {
    // The first presenter is gone at the end of the block, so what the second one shows cannot
    // come from its memory.
    SCR_LicensingInformationPresenter_C licence(551);
    licence.initializeData();
    EXPECT_EQ(Shown(), QStringLiteral("first text"));
  }
  WriteArchive("second text");
  SCR_LicensingInformationPresenter_C licence(551);
  licence.initializeData();
  // The inflated file from the first showing is used again. A changed archive goes unnoticed for
  // as long as that file exists.
  EXPECT_EQ(Shown(), QStringLiteral("first text"));
  EXPECT_EQ(licence.currentPage(), 1);
}

}  // namespace
