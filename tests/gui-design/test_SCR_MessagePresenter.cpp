// The message presenter's levels against the real balance access (its pop-up flag and
// second-display flag) and the screen manager's visibility signal, and the
// notification data object's compare-assign-notify writes and icon list.

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <set>
#include <string>

#include "GuiTestSupport.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"

namespace {

using HMI::MsgScreenActionBarInfo_ST;
using HMI::MsgScreenActionInfo_ST;
using HMI::SCR_MessagePresenter_C;
using HMI::SCR_NotificationDataHandler_C;
using Visibility = QList<std::pair<bool, int>>;

// The case that raises a pop-up behind the presenter's back needs some screen type to pass. The
// number 0 is cast because the tests read back only whether a pop-up is shown, not which one.
const auto kPopUp = static_cast<BalanceBusiness::CFG_PopUpScreenType_E>(0);

// Both flags are read from the business side, not from the presenter. A presenter that changed its
// own levels but did not pass the change on would therefore fail here.
bool PopUpShown() { return BalanceBusiness::UTL_DataOwner_C::Instance()->IsPopupScreenShow(); }
bool SecondDisplayNoData() { return BalanceInterface::IMP_BalanceAccess_C::Instance()->GetSecondDisplayNoData(); }
SCR_NotificationDataHandler_C* Data() { return SCR_NotificationDataHandler_C::Instance(); }

// The presenter, its data object and the balance access are singletons, so what one test leaves
// open is still there for the next. Hiding the levels both before and after each test keeps the
// order of the tests from mattering.
class MessagePresenter : public testing::Test {
 public:
  void SetUp() override {
    // Hiding comes before clearing, since hideAll signals each level it closes and the spy has
    // been listening since the fixture was constructed. In the other order those signals would be
    // counted as the test's own.
    Presenter().hideAll();
    spy.clear();
  }
  void TearDown() override { Presenter().hideAll(); }

  static SCR_MessagePresenter_C& Presenter() { return *SCR_MessagePresenter_C::Instance(); }

  // A message of the given serial on level, as a catalogue operation raises it.
  static void Raise(int level, int serial, int bottomType = 0, int publishType = 0) {
    // Both records are value-initialised, so whatever the caller does not set is zero or empty.
    // The record is stored on the level before show, so the level already has its serial when it
    // becomes visible.
    MsgScreenActionBarInfo_ST bar{};
    MsgScreenActionInfo_ST info{};
    bar.bottomType = bottomType;
    info.msgScreenSerialNumber = serial;
    info.publishLogicalType = publishType;
    Presenter().setActionBarInfo(bar, info, level);
    Presenter().show(level);
  }

  // Returns the signals since the last call as pairs of visible flag and level, in order, and
  // empties the spy. Raise(2, 40) then Raise(0, 41) gives {true, 2}, {true, 0}; a second call
  // straight after gives an empty list.
  Visibility Seen() {
    Visibility seen;
    for (const auto& args : spy) seen.append({args.at(0).toBool(), args.at(1).toInt()});
    spy.clear();
    return seen;
  }

  QSignalSpy spy{HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged};
};

TEST_F(MessagePresenter, EdgeCasesOfShowingAndHiding) {
  const struct {
    const char* name;
    std::function<void(MessagePresenter&)> run;
  } cases[] = {
      {"hide with nothing visible resets the bottom level and hides the pop-up",
       [](MessagePresenter& t) {
         // Values 0 and 2 differ from the resting values 25 and 1 expected below. Without them the
         // checks would also pass if hide() wrote nothing.
         Data()->set_BottomLevelMessageScreenActionBarBottomType(0);
         Data()->set_BottomLevelMessageScreenTitleType(2);
         // The two flags are set directly, with no level shown, so that clearing them can only
         // come from hide() reacting although it has no visible level to close.
         BalanceInterface::IMP_BalanceAccess_C::Instance()->ShowPopUpScreen(kPopUp);
         BalanceInterface::IMP_BalanceAccess_C::Instance()->SetSecondDisplayNoData(true);
         Presenter().hide();
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarBottomType(), 25);
         EXPECT_EQ(Data()->BottomLevelMessageScreenTitleType(), 1);
         EXPECT_EQ(t.Seen(), (Visibility{{false, 2}}));
         EXPECT_FALSE(PopUpShown());
         EXPECT_FALSE(SecondDisplayNoData());
       }},
      {"with top and bottom up the first hide keeps the pop-up, the second hides it",
       [](MessagePresenter& t) {
         // Level 0 is the top and level 2 the bottom. hide() closes the visible level with the
         // lowest number, so the second message goes first although it was raised last.
         Raise(2, 40);
         Raise(0, 41);
         EXPECT_EQ(t.Seen(), (Visibility{{true, 2}, {true, 0}}));
         EXPECT_TRUE(PopUpShown());
         EXPECT_TRUE(SecondDisplayNoData());
         Presenter().hide();
         EXPECT_EQ(t.Seen(), (Visibility{{false, 0}}));
         EXPECT_TRUE(Presenter().isLevelVisible(2));
         // Pop-up and second-display flag belong to the presenter as a whole. They must survive
         // while one level is still visible and fall with the last one.
         EXPECT_TRUE(PopUpShown());
         EXPECT_TRUE(SecondDisplayNoData());
         EXPECT_EQ(Data()->TopLevelMessageScreenActionBarBottomType(), 25);
         Presenter().hide();
         EXPECT_EQ(t.Seen(), (Visibility{{false, 2}}));
         EXPECT_FALSE(Presenter().isVisible());
         EXPECT_FALSE(PopUpShown());
         EXPECT_FALSE(SecondDisplayNoData());
       }},
      {"icon 10 gives empty images and no content-title icon",
       [](MessagePresenter&) {
         // Icon 6 fills both pictures first, so the empty strings after icon 10 are a real change
         // and not the initial state.
         Presenter().setTitleTopIcon(6, 1);
         EXPECT_EQ(Data()->MessageScreenTitleBarTopIcon(), "qrc:///icons/management_header_dark");
         EXPECT_EQ(Data()->MessageScreenTitleBarTopBottomIcon(), "qrc:///icons/settings_modifier_header_dark");
         EXPECT_TRUE(Data()->MessageScreenContentTitleDisplayIcon());
         Presenter().setTitleTopIcon(10, 1);
         EXPECT_EQ(Data()->MessageScreenTitleBarTopIcon(), "");
         EXPECT_EQ(Data()->MessageScreenTitleBarTopBottomIcon(), "");
         EXPECT_FALSE(Data()->MessageScreenContentTitleDisplayIcon());
         // A negative icon number is accepted too and gives an empty source, here on the top
         // level.
         Presenter().setTitleTopIcon(-1, 0);
         EXPECT_EQ(Data()->TopLevelMessageScreenTitleBarTopIcon(), "");
       }},
      {"bar type 1 keeps the previous centre properties",
       [](MessagePresenter&) {
         MsgScreenActionBarInfo_ST two{};
         MsgScreenActionInfo_ST info{};
         two.barType = 3;
         two.centerIcon1Source = "upper";
         two.centerIcon1State = 1;
         two.centerIcon2Source = "lower";
         two.centerIcon2State = 3;
         two.centerFirstButtonEvent = 29;
         two.centerSecondButtonEvent = 30;
         // The first record fills the two-icon centre. The second one, of type 1, carries other
         // centre values that must not get through, while its bar type 1 and bottom type 7 must.
         // Anything still showing "upper", 29 or 30 afterwards was therefore kept on purpose.
         Presenter().setActionBarInfo(two, info, 2);
         MsgScreenActionBarInfo_ST none{};
         none.barType = 1;
         none.centerIcon1Source = "other";
         none.centerFirstButtonEvent = 5;
         none.bottomType = 7;
         Presenter().setActionBarInfo(none, info, 2);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarType(), 1);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarBottomType(), 7);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarTwoCenter21IconSource(), "upper");
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarTwoCenter21IconState(), 1);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarTwoCenter22IconSource(), "lower");
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarTwoCenter22IconState(), 3);
         EXPECT_EQ(Data()->BottomLevelMsgScreenActionBarCenterFirstButtonEvent(), 29);
         EXPECT_EQ(Data()->BottomLevelMsgScreenActionBarCenterSecondButtonEvent(), 30);
         EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarOneCenterIconSource(), "");
       }},
      {"the serial is the top level's while the middle shows another",
       [](MessagePresenter&) {
         // With no level visible the serial is 0, so callers can use it as "no message".
         EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), 0);
         // The two records differ in serial (100 and 37) and publish type (4 and 6), so each
         // answer shows which level it was taken from. After the top is hidden the answers fall
         // back to the middle level's 100 and 4.
         Raise(1, 100, 0, 4);
         Raise(0, 37, 0, 6);
         EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), 37);
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 6);
         EXPECT_TRUE(Presenter().isOutOfLevelingMessageShow());
         Presenter().hide();
         EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), 100);
         EXPECT_EQ(Presenter().getMsgScreenPublishLogicalType(), 4);
         EXPECT_FALSE(Presenter().isOutOfLevelingMessageShow());
         EXPECT_EQ(Presenter().actionInfo(0).msgScreenSerialNumber, 0);  // cleared on hide
       }},
      {"the Home key leaves every message open",
       [](MessagePresenter& t) {
         Raise(2, 10);
         Raise(1, 11);
         Raise(0, 12);
         // The result is thrown away on purpose: the call drains the three signals from raising,
         // so the empty list below speaks for the Home key alone.
         t.Seen();
         Presenter().handleHomeKey();
         EXPECT_TRUE(Presenter().isLevelVisible(0));
         EXPECT_TRUE(Presenter().isLevelVisible(1));
         EXPECT_TRUE(Presenter().isLevelVisible(2));
         EXPECT_EQ(t.Seen(), Visibility{});
         EXPECT_TRUE(PopUpShown());
       }},
  };
  // SetUp runs once for the whole table, so each case repeats its clean start here. A case that
  // leaves levels open, as the last one does, cannot disturb another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Presenter().hideAll();
    spy.clear();
    c.run(*this);
  }
}

TEST_F(MessagePresenter, HideAllClosesEveryLevelAndReleasesTheSecondDisplay) {
  // Each level gets its own serial (52, 51, 50) and non-resting values 7 and 2, so a level that
  // hideAll forgot would show in the loop below. The signals are expected from the top down,
  // whatever the order of raising.
  for (int level : {2, 1, 0}) {
    Raise(level, 50 + level, 7);
    Presenter().setTitleType(2, level);
  }
  spy.clear();
  Presenter().hideAll();
  EXPECT_EQ(Seen(), (Visibility{{false, 0}, {false, 1}, {false, 2}}));
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    EXPECT_FALSE(Presenter().isLevelVisible(level));
    EXPECT_EQ(Presenter().actionInfo(level).msgScreenSerialNumber, 0);
    // levelProperty takes the name without the level's prefix, which lets one loop check three
    // levels whose properties are named differently.
    EXPECT_EQ(Data()->levelProperty(level, "MessageScreenActionBarBottomType").toInt(), 25);
    EXPECT_EQ(Data()->levelProperty(level, "MessageScreenTitleType").toInt(), 1);
  }
  EXPECT_EQ(Presenter().getMsgScreenSerialNumber(), 0);
  EXPECT_FALSE(PopUpShown());
  EXPECT_FALSE(SecondDisplayNoData());
}

TEST_F(MessagePresenter, TheCriticalFlagGoesWithTheLevelThatShowedIt) {
  Raise(2, 120);
  Presenter().setCriticalErrorMessageShown(2);
  Raise(1, 121);
  Raise(0, 122);
  Presenter().hide();  // top
  Presenter().hide();  // middle
  EXPECT_TRUE(Presenter().isCritrcalErrorMessageShow());
  Presenter().hide();  // bottom
  EXPECT_FALSE(Presenter().isCritrcalErrorMessageShow());

  // The second way to lose the flag: hideAll must clear it as well, without going through one hide
  // per level.
  Raise(2, 120);
  Presenter().setCriticalErrorMessageShown(2);
  Presenter().hideAll();
  EXPECT_FALSE(Presenter().isCritrcalErrorMessageShow());
}

// A record that asks for nothing: Confirm closes only the highest level.
TEST_F(MessagePresenter, ConfirmOnAPlainRecordClosesOnlyTheHighestLevel) {
  Raise(2, 60);
  Raise(1, 61);
  spy.clear();
  Presenter().actionBarKeyEvent(0);
  EXPECT_EQ(Seen(), (Visibility{{false, 1}}));
  EXPECT_TRUE(Presenter().isLevelVisible(2));
  // The second press closes the bottom, the third finds nothing. Unlike a direct hide(), which
  // signals level 2 even when nothing is visible, the key must stay silent then.
  Presenter().actionBarKeyEvent(0);
  Presenter().actionBarKeyEvent(0);  // nothing left: no further signal
  EXPECT_EQ(Seen(), (Visibility{{false, 2}}));
}

// Every title icon the catalogue names has its picture in the icon set, and so has the
// settings modifier drawn beside the management icon.
TEST_F(MessagePresenter, EveryTitleIconHasItsPicture) {
  const auto picture = [](const QString& source) {
    return QFile::exists(QString(source).replace(QStringLiteral("qrc:///"), QStringLiteral(":/")));
  };
  for (int icon = 0; icon <= 9; ++icon) {
    SCOPED_TRACE(icon);
    Presenter().setTitleTopIcon(icon, 2);
    const QString source = Data()->BottomLevelMessageScreenTitleBarTopIcon();
    ASSERT_FALSE(source.isEmpty());
    EXPECT_TRUE(picture(source)) << source.toStdString();
    const QString second = Data()->BottomLevelMessageScreenTitleBarTopBottomIcon();
    // An empty second picture is allowed, because not each icon has one; a named one must exist.
    if (!second.isEmpty()) EXPECT_TRUE(picture(second)) << second.toStdString();
  }
}

TEST_F(MessagePresenter, ADueMessageForAnIconOfNoTestLogsAndShowsNothing) {
  for (const int icon : {63, 30, 34, 0}) {
    SCOPED_TRACE(icon);
    // Output is captured per icon, and the capture is ended before the checks, so each log is
    // matched with its own number. The misspelt word in the expected text has to match the
    // presenter's log literally.
    testing::internal::CaptureStdout();
    Presenter().showSchedulerDueMessageScreen(icon, 4);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("unkonw icon: " + std::to_string(icon) + ", function: showSchedulerDueMessageScreen"),
              std::string::npos)
        << log;
    EXPECT_FALSE(Presenter().isVisible());
  }
  EXPECT_EQ(Seen(), Visibility{});
  EXPECT_FALSE(PopUpShown());
}

TEST_F(MessagePresenter, ContentSettersWriteTheirLevel) {
  // The text goes to level 0 and the colours to level 2, so a setter that ignored its level
  // argument would write where the checks do not expect it. The pattern true, false, true also
  // tells the centre flag from its neighbours.
  Presenter().setContentText("Title", "top", {"a", "b"}, {"1", "2"}, "bottom", 0);
  Presenter().setContentTextColor(true, false, true, 2);
  EXPECT_EQ(Data()->TopLevelMessageContentTitleText(), "Title");
  EXPECT_EQ(Data()->TopLevelMessageTextTop(), "top");
  EXPECT_EQ(Data()->TopLevelMessageTextCenterColum1(), (QStringList{"a", "b"}));
  EXPECT_EQ(Data()->TopLevelMessageTextCenterColum2(), (QStringList{"1", "2"}));
  EXPECT_EQ(Data()->TopLevelMessageTextBottom(), "bottom");
  EXPECT_TRUE(Data()->BottomLevelMessageTopColorIsRed());
  EXPECT_FALSE(Data()->BottomLevelMessageCenterColorIsRed());
  EXPECT_TRUE(Data()->BottomLevelMessageBottomColorIsRed());
  EXPECT_FALSE(Data()->MessageTopColorIsRed());  // the middle level untouched
}

TEST(MessageText, OutsideTextIsEscapedBeforeItIsEmbedded) {
  // The name is escaped first and wrapped afterwards, so the font tags stay markup while the
  // name's own tags become text. The second, empty font element is there because only one string
  // was passed.
  EXPECT_EQ(SCR_MessagePresenter_C::setStringColorFormat("<b>Ann</b> & co"),
            "<font color='#ffE6223A'>&lt;b&gt;Ann&lt;/b&gt; &amp; co</font><font color='#ff001366'></font>");
  // joinParagraphs does not escape its parts, so outside text has to pass through plainText before
  // it is joined. Separators stand between parts, two breaks for paragraphs and one for lines,
  // with none at the end.
  EXPECT_EQ(
      SCR_MessagePresenter_C::joinParagraphs({"Stick " + SCR_MessagePresenter_C::plainText("<i>x</i>"), "second"}),
      "Stick &lt;i&gt;x&lt;/i&gt;<br></br><br></br>second");
  EXPECT_EQ(SCR_MessagePresenter_C::joinLines({"a", "b"}), "a<br></br>b");
}

TEST(MessageRoutineTest, TypeByApplication) {
  // Applications 30 and 31 map to types 2 and 1; 29 stands for a number that is neither and gives
  // 0.
  EXPECT_EQ(SCR_MessagePresenter_C::getRoutineTestType(30), 2);
  EXPECT_EQ(SCR_MessagePresenter_C::getRoutineTestType(31), 1);
  EXPECT_EQ(SCR_MessagePresenter_C::getRoutineTestType(29), 0);
}

// --- the data object ---------------------------------------------------------------------------

TEST(NotifyScreenData, WritesNotifyOnlyOnAChange) {
  // A separate object instead of the singleton, so the defaults are those of construction and not
  // what earlier tests wrote.
  SCR_NotificationDataHandler_C data;
  EXPECT_EQ(data.MessageScreenActionBarBottomType(), 0);
  EXPECT_EQ(data.MessageContentTitleText(), "");

  QSignalSpy text(&data, &SCR_NotificationDataHandler_C::MessageTextTopChanged);
  data.set_MessageTextTop("Hello");
  // The equal text is put together at run time, so the two strings do not share their storage. The
  // write has to be recognised as equal by its content.
  data.set_MessageTextTop(QString("Hel") + "lo");
  EXPECT_EQ(text.count(), 1);

  // A QSignalSpy cannot be copied, so each one is built in place in the table and the loop below
  // goes by reference. The spies are connected before the first write.
  const struct {
    const char* name;
    std::function<void()> first;
    std::function<void()> lastDiffers;
    QSignalSpy spy;
  } lists[] = {
      {"text list",
       [&] {
         data.set_MessageTextCenterColum1({"a", "b", "c"});
       },
       [&] {
         // Same length and same beginning, only the last element differs: a comparison that
         // stopped at the size or at the first elements would miss this change.
         data.set_MessageTextCenterColum1({"a", "b", "d"});
       },
       QSignalSpy(&data, &SCR_NotificationDataHandler_C::MessageTextCenterColum1Changed)},
      {"bool list",
       [&] {
         data.set_MessageTextCenterLineColorIsRed({true, false, false});
       },
       [&] {
         data.set_MessageTextCenterLineColorIsRed({true, false, true});
       },
       QSignalSpy(&data, &SCR_NotificationDataHandler_C::MessageTextCenterLineColorIsRedChanged)},
      {"variant list",
       [&] {
         data.set_MessageScheduleKeyIdlList({31, 32, 33});
       },
       [&] {
         data.set_MessageScheduleKeyIdlList({31, 32, 63});
       },
       QSignalSpy(&data, &SCR_NotificationDataHandler_C::MessageScheduleKeyIdlListChanged)},
  };
  for (const auto& c : lists) {
    SCOPED_TRACE(c.name);
    c.first();
    c.first();
    EXPECT_EQ(c.spy.count(), 1);
    c.lastDiffers();
    EXPECT_EQ(c.spy.count(), 2);
  }
}

// A value other than the default of the property's type.
QVariant Different(const QMetaProperty& property) {
  // Each value must differ from the type's default, or the first write below would be no change
  // and send no signal. A type not handled here gives an invalid QVariant, which the caller's
  // assertion reports with the type name.
  switch (property.metaType().id()) {
    case QMetaType::QString:
      return QString("x");
    case QMetaType::Bool:
      return true;
    case QMetaType::Int:
      return 7;
    case QMetaType::QStringList:
      return QStringList{"x"};
    case QMetaType::QVariantList:
      return QVariantList{31};
    default:
      if (property.metaType() == QMetaType::fromType<QList<bool>>()) return QVariant::fromValue(QList<bool>{true});
      return {};
  }
}

TEST(NotifyScreenData, EveryPropertyNotifiesOnceForTwoEqualWrites) {
  SCR_NotificationDataHandler_C data;
  const QMetaObject* meta = data.metaObject();
  std::set<std::string> names;
  // Starting at propertyOffset leaves out the properties inherited from QObject, so the count
  // below covers this class alone.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    SCOPED_TRACE(property.name());
    names.insert(property.name());
    ASSERT_TRUE(property.hasNotifySignal());
    EXPECT_EQ(QByteArray(property.notifySignal().name()), QByteArray(property.name()) + "Changed");
    // The slot is looked up by its full signature, for instance set_X(QString); indexOfSlot gives
    // -1 when the name or the parameter type does not fit.
    EXPECT_GE(meta->indexOfSlot(QByteArray("set_") + property.name() + "(" + property.typeName() + ")"), 0);
    const QVariant value = Different(property);
    ASSERT_TRUE(value.isValid()) << property.typeName();
    QSignalSpy spy(&data, property.notifySignal());
    EXPECT_TRUE(property.write(&data, value));
    // The second write still returns true: the setter ran, it merely had nothing to notify.
    EXPECT_TRUE(property.write(&data, value));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(property.read(&data), value);
  }
  // The set removes duplicates, so this is the number of distinct names. Adding or removing a
  // property means changing the number here.
  EXPECT_EQ(names.size(), 103u);
  for (const char* name :
       {"MessageRetryTextTip", "TopLevelMessageLabelTextList", "BottomLabelTextList", "BottomValueTextList",
        "MessageScheduleKeyIdlList", "dateTime", "notifyListFromWorkScreen", "resetButtonClicked"})
    EXPECT_EQ(names.count(name), 1u) << name;
  EXPECT_EQ(names.count("TopLevelMessageRetryTextTip"), 0u);
  EXPECT_EQ(names.count("BottomLevelMessageLabelTextList"), 0u);
}

TEST(NotifyScreenData, IconListKeepsRangesAndMarkers) {
  SCR_NotificationDataHandler_C data;
  // A new list already holds the markers 30, 60 and 120. They only divide the list, and with no
  // icon in it the single icon is answered as 30.
  EXPECT_EQ(data.getNotificationIconList(), (QList<int>{30, 60, 120}));
  EXPECT_EQ(data.getSingleNotificationIcon(), 30);
  data.saveNotificationIconType(32, true);
  EXPECT_EQ(data.getSingleNotificationIcon(), 32);
  EXPECT_TRUE(data.hasTestDueIconInNotifyList());
  // A new icon goes directly behind its range's marker, or to the front for numbers below 30: 31
  // lands before the earlier 32, and 64 before 63. The repeated 2 is neither added again nor
  // moved.
  for (int type : {63, 2, 121, 31, 5, 64, 2}) data.saveNotificationIconType(type, true);
  EXPECT_EQ(data.getNotificationIconList(), (QList<int>{5, 2, 30, 31, 32, 60, 64, 63, 120, 121}));
  EXPECT_EQ(data.getSingleNotificationIcon(), 30);  // several icons
  // Removing 30, 60 or 120 must have no effect, since later insertions need the markers, and 99
  // was never there. With 31 and 32 gone no test is due, although 63 and 64 remain.
  for (int type : {30, 60, 120, 31, 32, 99}) data.saveNotificationIconType(type, false);
  EXPECT_EQ(data.getNotificationIconList(), (QList<int>{5, 2, 30, 60, 64, 63, 120, 121}));
  EXPECT_FALSE(data.hasTestDueIconInNotifyList());
}

}  // namespace
