// The sleep screen with ticks injected by calling its slot: the QR pictures (size,
// colours, where they are written and what a planted link or a shared folder does),
// the rotation over the ticks, hiding and showing again, and the overlay of the QML
// root following show and hide.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include <string>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/messagescreens/SCR_SleepModePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Path.h"

namespace {

using HMI::SCR_SleepModePresenter_C;

// 14 bytes: the largest text of a version 2 code (25 modules) at level H.
const std::string kShortLink = "https://z.ex/a";

// The presenter and the data handler are singletons whose state outlives a test, so SetUp puts
// known links and pictures in place and TearDown takes them back. HasFatalFailure is asked because
// a failed ASSERT in the base SetUp merely returns from that function.
class SCR_SleepModePresenter : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    GuiTest::Doubles().Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // The links come first because initializeData draws the pictures from whatever links are set
    // at that moment.
    sleep->setLinks({kShortLink, "https://z.ex/middle", "https://z.ex/right"});
    sleep->initializeData();
  }
  // Hides first so that the one-second timer is stopped before the events are flushed, and puts
  // the default links back for the next user of the shared presenter.
  void TearDown() override {
    sleep->hide();
    sleep->setLinks(SCR_SleepModePresenter_C::defaultLinks());
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // Which picture is active: "l", "m", "r", combined, or "" for none.
  std::string Active() const {
    // The letters are joined rather than chosen, so two pictures active at once would read "lm"
    // and fail a comparison with "l".
    return std::string(data->isLeftQRCodeActive() ? "l" : "") + (data->isMiddleQRCodeActive() ? "m" : "") +
           (data->isRightQRCodeActive() ? "r" : "");
  }
  // Calls the timer's slot directly, so a minute of rotation needs no waiting.
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) sleep->updateSystemDateTime();
  }
  std::string PictureFolder() const { return Utilities::root_path("/run/belsora/pictures"); }

  // A member of the fixture, so the engine is still alive while TearDown hides the screen and
  // flushes events.
  QQmlApplicationEngine engine;
  SCR_SleepModePresenter_C* sleep = SCR_SleepModePresenter_C::Instance();
  HMI::SCR_RegularScreenDataHandler_C* data = HMI::SCR_RegularScreenDataHandler_C::Instance();
};

TEST_F(SCR_SleepModePresenter, A25ModuleCodeIsA50By50PictureInTheTwoColours) {
  const QImage image(data->sleepModeLeftQRCode());
  ASSERT_FALSE(image.isNull()) << data->sleepModeLeftQRCode().toStdString();
  // 25 modules at 2 pixels each make 50, which leaves no room for a light border around the code.
  ASSERT_EQ(image.size(), QSize(50, 50));
  const QRgb white = qRgb(255, 255, 255);
  const QRgb blue = qRgb(0, 68, 148);
  int dark = 0;
  // Steps over the upper left pixel of each module; the other three pixels of the square are
  // compared with it below.
  for (int y = 0; y < 50; y += 2) {
    for (int x = 0; x < 50; x += 2) {
      const QRgb module = image.pixel(x, y);
      ASSERT_TRUE(module == white || module == blue) << x << "," << y;
      // Each module is a whole 2 x 2 square.
      EXPECT_EQ(image.pixel(x + 1, y), module);
      EXPECT_EQ(image.pixel(x, y + 1), module);
      EXPECT_EQ(image.pixel(x + 1, y + 1), module);
      dark += module == blue;
    }
  }
  // The finder pattern's corner is dark, the separator beside it light.
  EXPECT_EQ(image.pixel(0, 0), blue);
  // The finder pattern is 7 modules wide and covers pixels 0 to 13, so x = 14 is the first pixel
  // of module 7, the separator.
  EXPECT_EQ(image.pixel(14, 0), white);
  // A loose lower bound out of 625 modules; it catches a picture that is nearly blank.
  EXPECT_GT(dark, 100);
}

TEST_F(SCR_SleepModePresenter, ThePicturesArePrivateFilesOfTheSandboxNotOfTmp) {
  for (const QString& path :
       {data->sleepModeLeftQRCode(), data->sleepModeMiddleQRCode(), data->sleepModeRightQRCode()}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_TRUE(path.startsWith(QString::fromStdString(PictureFolder() + "/")));
    struct stat info {};
    // lstat describes the path itself, so a symbolic link would show up as a link and not as the
    // regular file it points to.
    ASSERT_EQ(::lstat(path.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  EXPECT_TRUE(data->sleepModeLeftQRCode().endsWith(QStringLiteral("/marketing_qrcode_left.png")));
  struct stat folder {};
  ASSERT_EQ(::lstat(PictureFolder().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(SCR_SleepModePresenter, APlantedLinkIsReplacedNotFollowed) {
  const std::string victim = Utilities::root_path("/victim.txt");
  // printf adds no newline, so the file holds exactly 4 bytes, the size checked at the end.
  ASSERT_EQ(std::system(("printf keep > '" + victim + "'").c_str()), 0);
  const std::string picture = PictureFolder() + "/marketing_qrcode_middle.png";
  (void)::unlink(picture.c_str());
  // symlink fails when the name exists, and SetUp has already written a picture there, hence the
  // unlink before it.
  ASSERT_EQ(::symlink(victim.c_str(), picture.c_str()), 0);
  sleep->initializeData();
  struct stat info {};
  ASSERT_EQ(::lstat(picture.c_str(), &info), 0);
  // Writing through the link would have left the link in place and changed the victim's size.
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(QFileInfo(QString::fromStdString(victim)).size(), 4);
}

TEST_F(SCR_SleepModePresenter, AFolderOthersCanWriteGetsNoPictures) {
  // SetUp already stored picture paths, so the empty strings below show that a refused folder also
  // clears the old paths.
  ASSERT_EQ(::chmod(PictureFolder().c_str(), 0777), 0);
  sleep->initializeData();
  EXPECT_TRUE(data->sleepModeLeftQRCode().isEmpty());
  EXPECT_TRUE(data->sleepModeRightQRCode().isEmpty());
  ASSERT_EQ(::chmod(PictureFolder().c_str(), 0700), 0);
  // The refusal does not stick: once the folder is private again, the next call writes the
  // pictures.
  sleep->initializeData();
  EXPECT_FALSE(data->sleepModeLeftQRCode().isEmpty());
}

TEST_F(SCR_SleepModePresenter, ALinkTooLongForACodeGivesNoPicture) {
  // The good link stands between two bad ones, so its picture shows that one failure does not stop
  // the next code.
  sleep->setLinks({std::string(SCR_SleepModePresenter_C::kMaxLinkBytes, 'a'), kShortLink, std::string(5000, 'b')});
  sleep->initializeData();
  EXPECT_TRUE(data->sleepModeLeftQRCode().isEmpty());
  EXPECT_FALSE(data->sleepModeMiddleQRCode().isEmpty());
  EXPECT_TRUE(data->sleepModeRightQRCode().isEmpty());
  // Valid indexes are 0 to 2; the one past the end gives an empty path.
  EXPECT_TRUE(sleep->generateMarketingInfoQrCode(3).isEmpty());
  sleep->show();
  // The left code is active although it has no picture, so showing does not skip an empty one.
  EXPECT_EQ(Active(), "l");
}

// Counted from show: ticks 1 to 60 keep left, tick 61 gives middle, tick 121 right and tick 181
// left again.
TEST_F(SCR_SleepModePresenter, TheCodesRotateAfter61ThenEvery60Ticks) {
  sleep->show();
  EXPECT_EQ(Active(), "l");
  Ticks(60);
  EXPECT_EQ(Active(), "l");
  Ticks(1);
  EXPECT_EQ(Active(), "m");
  Ticks(59);
  EXPECT_EQ(Active(), "m");
  Ticks(1);
  EXPECT_EQ(Active(), "r");
  Ticks(60);
  EXPECT_EQ(Active(), "l");
  EXPECT_FALSE(HMI::SCR_NotificationDataHandler_C::Instance()->dateTime().isEmpty());
}

TEST_F(SCR_SleepModePresenter, HidingAndShowingKeepThePicture) {
  const QString text = data->leftQRCodeDescription();
  ASSERT_FALSE(text.isEmpty());
  sleep->show();
  Ticks(61);
  ASSERT_EQ(Active(), "m");
  Ticks(10);
  sleep->hide();
  EXPECT_EQ(Active(), "m");
  // Hiding empties the descriptions but keeps the active flag and the picture paths, which is what
  // lets show continue with the same code.
  EXPECT_TRUE(data->leftQRCodeDescription().isEmpty());
  EXPECT_FALSE(data->sleepModeActive());
  EXPECT_FALSE(data->sleepModeMiddleQRCode().isEmpty());
  sleep->show();
  EXPECT_EQ(Active(), "m");
  // The text was read from the left code before the first show; the middle one gets the same text.
  EXPECT_EQ(data->middleQRCodeDescription(), text);
  EXPECT_TRUE(data->sleepModeActive());

  // A counter at 60 when shown: the tick of show rotates once.
  Ticks(60);
  sleep->hide();
  sleep->show();
  EXPECT_EQ(Active(), "r");
}

TEST_F(SCR_SleepModePresenter, NothingActiveStaysSo) {
  // Rotation moves on from the active picture, so with none active there is nothing to move on
  // from.
  data->set_isLeftQRCodeActive(false);
  sleep->updateMarketingInfoQRCode();
  EXPECT_EQ(Active(), "");
  sleep->show();
  // 200 ticks pass the points 61, 121 and 181 where a rotation would happen.
  Ticks(200);
  EXPECT_EQ(Active(), "");
}

TEST_F(SCR_SleepModePresenter, AClockChangeIsATickShownOrHidden) {
  auto* notify = HMI::SCR_NotificationDataHandler_C::Instance();
  auto* page = HMI::GUI_ScreenManager_C::Instance()->getCurrentScreenPresenter();
  ASSERT_NE(page, nullptr);
  sleep->show();
  // Hiding stops the timer, so a tick seen after this can come from the page event alone.
  sleep->hide();
  notify->set_dateTime(QString());
  const int before = sleep->tickCounter();
  page->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 127);
  EXPECT_FALSE(notify->dateTime().isEmpty());
  EXPECT_EQ(sleep->tickCounter(), before + 1);
  // The neighbouring event number must leave the counter alone.
  page->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 128);
  EXPECT_EQ(sleep->tickCounter(), before + 1);
}

TEST_F(SCR_SleepModePresenter, TheTimerIsTheChildOfThePresenterAndTheOverlayFollows) {
  QSignalSpy visible(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::sleepModeScreenVisibleChanged);
  sleep->show();
  // findChild searches the presenter's QObject children, so a timer without that parent would not
  // be found; as a child it is also deleted with the presenter.
  auto* timer = sleep->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_EQ(timer->thread(), QThread::currentThread());
  auto* overlay = engine.rootObjects().first()->findChild<QQuickItem*>(QStringLiteral("sleepScreen"));
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->isVisible());
  sleep->hide();
  EXPECT_FALSE(timer->isActive());
  EXPECT_FALSE(overlay->isVisible());
  // Exactly one signal for each change, true for show and then false for hide.
  ASSERT_EQ(visible.count(), 2);
  EXPECT_TRUE(visible.at(0).at(0).toBool());
  EXPECT_FALSE(visible.at(1).at(0).toBool());
}

}  // namespace
