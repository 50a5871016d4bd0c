// The work-screen data object: its 195 properties with their notify signals, the
// set_ slots, the values after construction, and the algorithms of the coaching text,
// the status-icon list, the weight cells, the range texts and the procedure's track.

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "common/GUI_QMLDefinitions.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using HMI::SCR_WorkScreenDataHandler_C;
using Data = SCR_WorkScreenDataHandler_C;

// The properties written through named setters or computed: no set_ slot.
const std::set<std::string> kOwnProperties = {
    "lastWeightValue",    "lastWeightUnit",    "coachingText",      "appAndUserNameText", "levelingState",
    "systemDateTimeText", "stableStatus",      "netStatus",         "weightValueStatus",  "procedureStart",
    "infoUnitOn",         "captureTargetMode", "actionCenterLevel", "showCancel",         "isWorkflowStart",
    "notApprovalDigit",   "isApprovalBalance", "balanceDP"};

// Notify signals whose name is not the property's with "Changed" behind it.
const std::map<std::string, std::string> kOtherNotifiers = {
    {"lastWeightValue", "lastWeightChanged"},
    {"weightValueStatus", "valuePanelWeightStatusChanged"},
    {"stableStatus", "stableStateChanged"},
    {"netStatus", "netStateChanged"},
    {"infoUnitOn", "infoUnitChanged"},
    {"procedureStart", "procedureStateChanged"},
    {"actionCenterLevel", "actionCenterLevelChanged"},
    {"showCancel", "showCancel"},
};

// The value every property has after construction.
QVariant Default(const std::string& name, int type) {
  // The exact names are looked up before the patterns and types further down, so an entry here
  // wins. isMainUnitEditable needs one: it begins with "is" but does not end in "AccessOn", so it
  // would fall through to the plain bool and come out false.
  static const std::map<std::string, QVariant> kNamed = {
      {"lastWeightValue", QStringLiteral("---------")},
      {"lastWeightUnit", QStringLiteral(" ")},
      {"appAndUserNameText", QStringLiteral("Weighing 1")},
      {"levelingState", true},
      {"stableStatus", true},
      {"weightValueStatus", 4},
      {"isMainUnitEditable", true},
      {"weighingActionButtonCenterLevel", 255},
  };
  if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
  // The length is tested before compare because size() - 8 is unsigned. For a shorter name it
  // would wrap round to a huge position, and compare would throw std::out_of_range.
  const bool right = name.rfind("is", 0) == 0 && name.size() > 8 && name.compare(name.size() - 8, 8, "AccessOn") == 0;
  if (right) return true;  // every right but isUserMgmtActive
  const auto endsWith = [&](const char* tail) {
    const size_t n = std::strlen(tail);
    return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
  };
  // The match is case-sensitive and needs both ends of the name. actionCenterButtonKeyID1 has
  // neither, so it falls through to the switch and is expected to be 0.
  if (name.rfind("weighingActionButton", 0) == 0 && endsWith("KeyId")) return 255;
  if (endsWith("MouseAreaEnable")) return true;
  switch (type) {
    case QMetaType::QString:
      return QString();
    case QMetaType::QStringList:
      return QStringList();
    case QMetaType::Bool:
      return false;
    case QMetaType::Double:
      return 0.0;
    default:
      return 0;
  }
}

// A value other than the default.
QVariant Other(const QVariant& value, int type) {
  // The result must hold the same C++ type as the property, because the caller hands its raw data
  // pointer to the slot. The default branch yields an int, for example 0 becomes 7 and 255 becomes
  // 262.
  switch (type) {
    case QMetaType::QString:
      return QStringLiteral("x");
    case QMetaType::QStringList:
      return QStringList{QStringLiteral("a"), QStringLiteral("b")};
    case QMetaType::Bool:
      return !value.toBool();
    case QMetaType::Double:
      return value.toDouble() + 1.5;
    default:
      return value.toInt() + 7;
  }
}

// One object serves the whole loop, and its properties are changed on the way. A slot that also
// altered a property further down the list would therefore show up as a wrong default there.
TEST(WorkScreenDataObject, HasTheNinetyFivePropertiesWithTheirSignalsSlotsAndDefaults) {
  Data data;
  const QMetaObject* meta = data.metaObject();
  // The meta object counts inherited properties too. Starting behind those of QObject leaves out
  // objectName, which has no place in the tables above.
  const int first = QObject::staticMetaObject.propertyCount();
  // The total is the 18 names in kOwnProperties plus the 177 properties with a slot that are
  // counted at the end. A new property changes this number and one of the other two.
  EXPECT_EQ(meta->propertyCount() - first, 195);
  int withSlots = 0;
  for (int i = first; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    const std::string name = property.name();
    SCOPED_TRACE(name);
    ASSERT_TRUE(property.hasNotifySignal());
    const auto other = kOtherNotifiers.find(name);
    // Without an entry in kOtherNotifiers the name is built by rule, so targetWeight needs
    // targetWeightChanged. With one, the entry replaces the rule: stableStatus needs
    // stableStateChanged.
    EXPECT_EQ(std::string(property.notifySignal().name().constData()),
              other != kOtherNotifiers.end() ? other->second : name + "Changed");
    const int type = property.metaType().id();
    // This read has to come before the slot is called below. The computed properties also answer
    // their defaults here, as Initialize() has not run on this object.
    EXPECT_EQ(property.read(&data), Default(name, type));
    const bool own = kOwnProperties.count(name) != 0;
    const QByteArray slot = "set_" + QByteArray(property.name());
    bool hasSlot = false;
    // The method type is compared as well as the name, so a signal or a plain invokable method
    // called set_... does not count as the slot.
    for (int m = 0; m < meta->methodCount(); ++m) {
      if (meta->method(m).name() == slot && meta->method(m).methodType() == QMetaMethod::Slot) hasSlot = true;
    }
    EXPECT_EQ(hasSlot, !own);
    EXPECT_EQ(property.isWritable(), !own);
    if (own) continue;
    ++withSlots;
    QSignalSpy spy(&data, property.notifySignal());
    // The variant stays in a local because QGenericArgument keeps only a pointer to its data,
    // which must live until both calls have returned.
    const QVariant value = Other(property.read(&data), type);
    // invokeMethod finds the slot by its name and the property's type name. It returns false if
    // the slot's parameter has another type, so the assertion also checks the signature.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&data, slot.constData(), QGenericArgument(property.typeName(), value.data())));
    // The same value is given a second time on purpose: the count of 1 below holds only if the
    // setter compares before it signals.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&data, slot.constData(), QGenericArgument(property.typeName(), value.data())));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(property.read(&data), value);
  }
  EXPECT_EQ(withSlots, 177);
}

TEST(WorkScreenDataObject, ComputedValuesAnswerNothingUntilTheBusinessLayerIsUp) {
  // The doubles are shared by the tests, so the script is reset before use and again at the end;
  // otherwise these values would leak into the next test.
  auto& doubles = GuiTest::Doubles();
  doubles.Reset();
  doubles.balance.script.approved = true;
  doubles.balance.script.lftMode = 8;
  doubles.balance.script.rangeTexts = GuiTest::RecordingBalanceAccess::Script::RangeTexts{};
  Data data;
  // The script already says approved with mode 8, yet the getters answer 0 and false. They depend
  // on Initialize() having run, not just on what the balance would report.
  EXPECT_EQ(data.getNotApprovalDigit(), 0);
  EXPECT_FALSE(data.getIsApprovalBalance());
  QSignalSpy digits(&data, &Data::notApprovalDigitChanged);
  data.Initialize();
  EXPECT_EQ(digits.count(), 1);
  EXPECT_EQ(data.getNotApprovalDigit(), 2);
  EXPECT_TRUE(data.getIsApprovalBalance());
  // With operating mode 0 the lftMode values 5, 8, 11, 14 and 17 give 1 to 5 digits, one more for
  // each step of three. A value off these steps, such as 6, gives 0, and so do operating modes 1
  // and 2 even with an lftMode that otherwise counts.
  const struct {
    uint32_t mode;
    uint32_t lft;
    int digits;
  } cases[] = {{0, 5, 1}, {0, 8, 2}, {0, 11, 3}, {0, 14, 4}, {0, 17, 5}, {0, 6, 0}, {2, 8, 0}, {1, 17, 0}};
  for (const auto& c : cases) {
    // Initialize() is not called again between the cases: the getter has to work out its answer
    // from the current settings and balance values at each call.
    doubles.settings.operatingMode = c.mode;
    doubles.balance.script.lftMode = c.lft;
    EXPECT_EQ(data.getNotApprovalDigit(), c.digits) << c.mode << " " << c.lft;
  }
  doubles.Reset();
}

TEST(WorkScreenDataCoaching, TheHighestNonEmptyLayerShows) {
  Data data;
  QSignalSpy changes(&data, &Data::coachingTextChanged);
  data.setCoachingText(QStringLiteral("zero"), HMI::CoachingTextLayer_E_Base);
  data.setCoachingText(QStringLiteral("three"), HMI::CoachingTextLayer_E_Hint);
  EXPECT_EQ(data.getCoachingText(), QStringLiteral("three"));
  data.setCoachingText(QStringLiteral("three"), HMI::CoachingTextLayer_E_Hint);
  // One signal came from "zero" and one from "three". Giving the Hint layer the text it already
  // holds adds none.
  EXPECT_EQ(changes.count(), 2);
  // An empty text clears its layer, and the text kept in the Base layer comes back without being
  // set again.
  data.setCoachingText(QString(), HMI::CoachingTextLayer_E_Hint);
  EXPECT_EQ(data.getCoachingText(), QStringLiteral("zero"));
  data.setCoachingText(QStringLiteral("level"), HMI::CoachingTextLayer_E_Leveling);
  data.setCoachingText(QStringLiteral("procedure"), HMI::CoachingTextLayer_E_Procedure);
  // Procedure was set later but Leveling still shows: the rank of the layer decides, not the order
  // of the calls.
  EXPECT_EQ(data.getCoachingText(), QStringLiteral("level"));
  // An index beyond the layers must leave the shown text as it is.
  data.setCoachingText(QStringLiteral("ignored"), 6);
  EXPECT_EQ(data.getCoachingText(), QStringLiteral("level"));
}

TEST(WorkScreenDataIcons, TheListKeepsItsGroupsAndCountsWithoutTheMarkers) {
  Data data;
  QSignalSpy counts(&data, &Data::statusIconNumberChanged);
  data.saveCurrentDisplayIconType(46, true);
  data.saveCurrentDisplayIconType(46, true);
  // 30 and 45 are the markers that split the list into three groups: icons below 30, those between
  // 30 and 45, and those above 45. Adding 46 twice leaves one entry and sends one count.
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{30, 45, 46}));
  ASSERT_EQ(counts.count(), 1);
  data.saveCurrentDisplayIconType(2, true);
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{2, 30, 45, 46}));
  // The list has four entries, and the markers 30 and 45 are not counted, which leaves 2.
  EXPECT_EQ(counts.last().at(0).toUInt(), 2u);
  data.saveCurrentDisplayIconType(31, true);
  data.saveCurrentDisplayIconType(5, true);
  data.saveCurrentDisplayIconType(30, true);  // a marker is never added twice
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{2, 5, 30, 31, 45, 46}));
  data.saveCurrentDisplayIconType(2, false);
  data.saveCurrentDisplayIconType(7, false);  // absent: still counted
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{5, 30, 31, 45, 46}));
  EXPECT_EQ(counts.last().at(0).toUInt(), 3u);
}

TEST(WorkScreenDataIcons, TheBrevoltIconFollowsTheValuePanelStatus) {
  Data data;
  QSignalSpy positions(&data, &Data::iconPositionChanged);
  // The status after construction is 4, so it is set to 5 first to get icon 32. With status 4 the
  // same call shows icon 31.
  data.setValuePanelWeightStatus(5);
  data.setBrevoltIconStatus(true);
  EXPECT_TRUE(data.getDisplayedIconList().contains(32));
  EXPECT_TRUE(data.isBrevoltOn());
  ASSERT_EQ(positions.count(), 1);
  EXPECT_EQ(positions.last(), (QVariantList{32, 6, true}));
  data.setBrevoltIconStatus(true);  // nothing new
  EXPECT_EQ(positions.count(), 1);
  data.setValuePanelWeightStatus(4);
  // The on state is the same as before, but the panel status has changed in between, so this call
  // is not skipped: 32 is taken out and 31 takes its place at position 6.
  data.setBrevoltIconStatus(true);
  EXPECT_FALSE(data.getDisplayedIconList().contains(32));
  EXPECT_TRUE(data.getDisplayedIconList().contains(31));
  EXPECT_EQ(positions.last(), (QVariantList{31, 6, true}));
  data.setBrevoltIconStatus(false);
  EXPECT_FALSE(data.getDisplayedIconList().contains(31));
  EXPECT_FALSE(data.isBrevoltOn());
}

TEST(WorkScreenDataIcons, TheGeneralRangeIconShowsWhileARangeStateIsOutside) {
  Data data;
  QSignalSpy positions(&data, &Data::iconPositionChanged);
  // Each range state has its own icon in the list: 5 for zero, 6 for tare and 2 for initial zero.
  // The position signal carries the general icon 0 instead.
  data.setOutOfZeroRangeStatus(HMI::OutOfRangeInfo_E_Below);
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{5, 30, 45}));
  ASSERT_EQ(positions.count(), 1);
  EXPECT_EQ(positions.last(), (QVariantList{0, 10, true}));
  data.setOutOfZeroRangeStatus(HMI::OutOfRangeInfo_E_Below);  // unchanged
  EXPECT_EQ(positions.count(), 1);
  // With the target weight on, the next signal names position 7, where the one before named 10.
  data.set_targetWeightOn(true);
  data.setOutOfTareRangeStatus(HMI::OutOfRangeInfo_E_Above);
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{5, 6, 30, 45}));
  EXPECT_EQ(positions.last(), (QVariantList{0, 7, true}));
  data.setOutOfZeroRangeStatus(HMI::OutOfRangeInfo_E_Within);
  data.setOutOfTareRangeStatus(HMI::OutOfRangeInfo_E_Within);
  // Both states had to return to Within before this check; the general icon is then switched off
  // at the position last used.
  EXPECT_EQ(positions.last(), (QVariantList{0, 7, false}));
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{30, 45}));
  data.setOutOfInitZeroRangeStatus(HMI::OutOfRangeInfo_E_Above);
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{2, 30, 45}));
}

TEST(WorkScreenDataIcons, TheStableAndNetIconsGoOutOnlyOnAChange) {
  Data data;
  QSignalSpy positions(&data, &Data::iconPositionChanged);
  QSignalSpy stable(&data, &Data::stableStateChanged);
  // The object starts out stable, so this call changes nothing and sends no icon. Icon 46 stands
  // for the unstable state and is switched on when the status turns false.
  data.setStableStatus(true);
  EXPECT_EQ(positions.count(), 0);
  data.setStableStatus(false);
  data.setNetStatus(true);
  EXPECT_EQ(stable.count(), 1);
  ASSERT_EQ(positions.count(), 2);
  EXPECT_EQ(positions.at(0), (QVariantList{46, 2, true}));
  EXPECT_EQ(positions.at(1), (QVariantList{47, 4, true}));
  EXPECT_EQ(data.getDisplayedIconList(), (QList<int>{30, 45, 46, 47}));
}

TEST(WorkScreenDataWeight, TheWeightTextFillsTenCellsFromTheRight) {
  Data data;
  QSignalSpy weights(&data, &Data::lastWeightChanged);
  data.setLastWeightValue(QStringLiteral("12.34"));
  EXPECT_EQ(data.getLastWeightValue(), QStringLiteral("12.34"));
  // The decimal point takes a cell of its own: "12.34" fills five cells and five blanks stand
  // before it.
  EXPECT_EQ(data.lastWeightValueList(), (QStringList{" ", " ", " ", " ", " ", "1", "2", ".", "3", "4"}));
  data.setLastWeightValue(QStringLiteral("12.34"));
  EXPECT_EQ(weights.count(), 1);
  // Eleven characters do not fit the ten cells. The text is stored all the same, while the cells
  // keep the last value that fitted.
  data.setLastWeightValue(QStringLiteral("12345678901"));
  EXPECT_EQ(data.getLastWeightValue(), QStringLiteral("12345678901"));
  EXPECT_EQ(data.lastWeightValueList(), (QStringList{" ", " ", " ", " ", " ", "1", "2", ".", "3", "4"}));
  // setLastWeightValue drops a text of blanks only, and the old value stays.
  // setLastWeightToUserText below takes the same blanks, and an empty text too.
  data.setLastWeightValue(QStringLiteral("   "));
  EXPECT_EQ(data.getLastWeightValue(), QStringLiteral("12345678901"));
  data.setLastWeightToUserText(QStringLiteral("   "));
  EXPECT_EQ(data.getLastWeightValue(), QStringLiteral("   "));
  EXPECT_EQ(data.lastWeightValueList(), QStringList(10, QStringLiteral(" ")));
  data.setLastWeightToUserText(QString());
  EXPECT_EQ(data.getLastWeightValue(), QString());
}

TEST(WorkScreenDataWeight, BackWeighingValuesKnowTheirDash) {
  Data data;
  QSignalSpy text(&data, &Data::backWeighingValuePanelLeftValueTextChanged);
  data.setBackWeighingLeftValue(QStringLiteral("---"));
  EXPECT_TRUE(data.backWeighingLeftValueIsDash());
  EXPECT_EQ(data.backWeighingLeftValueList().last(), QStringLiteral("-"));
  data.setBackWeighingLeftValue(QStringLiteral("1.5"));
  EXPECT_FALSE(data.backWeighingLeftValueIsDash());
  EXPECT_EQ(data.backWeighingValuePanelLeftValueText(), QStringLiteral("1.5"));
  EXPECT_EQ(text.count(), 0);  // stored without its signal
}

TEST(WorkScreenDataRanges, MinimumAndETextsLoseTheirTrailingZeros) {
  auto& doubles = GuiTest::Doubles();
  // Zeros go only behind a decimal point: "0.0200" becomes 0.02 and "1.000" becomes 1, while "10"
  // stays 10. The grams flag picks g or mg for e and d, but Min and Max stay in g. An empty
  // minimum drops out with its separator, and a balance that is not approved shows no Min and e at
  // all.
  const struct {
    const char* min;
    const char* e;
    bool grams;
    bool approved;
    const char* minAndE;
    const char* dAndMax;
  } cases[] = {
      {"0.0200", "0.0010", true, true, "Min 0.02 g | e=0.001 g", "d=0.0001 g | Max 220 g"},
      {"10", "10", false, true, "Min 10 g | e=10 mg", "d=0.0001 mg | Max 220 g"},
      {"1.000", "10.000", true, true, "Min 1 g | e=10 g", "d=0.0001 g | Max 220 g"},
      {"", "1.0", true, true, "e=1 g", "d=0.0001 g | Max 220 g"},
      {"0.0200", "0.0010", true, false, "", "d=0.0001 g | Max 220 g"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.min) + " " + c.e + (c.approved ? " approved" : ""));
    doubles.Reset();
    doubles.balance.script.approved = c.approved;
    // The fields are filled by position: min, max, d, e and the grams flag. Each case also needs a
    // fresh data object, since Initialize() builds the texts only once per object.
    doubles.balance.script.rangeTexts =
        GuiTest::RecordingBalanceAccess::Script::RangeTexts{c.min, "220", "0.0001", c.e, c.grams};
    Data data;
    data.Initialize();
    EXPECT_EQ(data.minAndE(), QString::fromUtf8(c.minAndE));
    EXPECT_EQ(data.dAndMax(), QString::fromUtf8(c.dAndMax));
  }
  doubles.Reset();
}

TEST(WorkScreenDataRanges, DAndMaxFollowTheRangeOfTheWeight) {
  auto& doubles = GuiTest::Doubles();
  doubles.Reset();
  doubles.balance.script.rangeTexts = GuiTest::RecordingBalanceAccess::Script::RangeTexts{"", "62", "0.00001", ""};
  Data data;
  data.Initialize();
  EXPECT_EQ(data.dAndMax(), QStringLiteral("d=0.00001 g | Max 62 g"));
  doubles.balance.script.rangeTexts->max = "220";
  doubles.balance.script.rangeTexts->d = "0.0001";
  data.Initialize();  // built once only
  EXPECT_EQ(data.dAndMax(), QStringLiteral("d=0.00001 g | Max 62 g"));
  // A change of range rebuilds the text from the balance's current values, although the second
  // Initialize() did not.
  data.updateRangeIndex(2);
  EXPECT_EQ(data.dAndMax(), QStringLiteral("d=0.0001 g | Max 220 g"));
  // Clearing the init status lifts the once-only guard, so the next Initialize() reads the new
  // maximum of 120.
  data.clearInitStatus();
  doubles.balance.script.rangeTexts->max = "120";
  data.Initialize();
  EXPECT_EQ(data.dAndMax(), QStringLiteral("d=0.0001 g | Max 120 g"));
  doubles.Reset();
}

TEST(WorkScreenDataTrack, DuringAProcedureWithAWeightRequestTheTrackGoesOutOnce) {
  Data data;
  QSignalSpy tracks(&data, &Data::weightTrackChanged);
  data.setTrackInformation(0.1, 0.2, 1, 2, 3);
  data.setTrackInformation(0.1, 0.2, 1, 2, 3);
  // Outside a procedure every track is passed on, even one equal to the last.
  EXPECT_EQ(tracks.count(), 2);
  data.setProcedureState(true);
  data.sendWeightRequestChanged(QStringLiteral("---------"), true);
  // With the procedure running and a weight requested, this first track goes out and uses up the
  // one allowed. The tracks with 0.5 and 0.6 are held back, so the last signal still carries 0.3.
  // The fifth argument is not part of the signal.
  data.setTrackInformation(0.3, 0.4, 2, 1, 0);
  data.setTrackInformation(0.5, 0.4, 2, 1, 0);
  data.setTrackInformation(0.6, 0.4, 2, 1, 0);
  ASSERT_EQ(tracks.count(), 3);
  EXPECT_EQ(tracks.last(), (QVariantList{0.3, 0.4, 2, 1}));
  // The procedure state given again arms one more track.
  data.setProcedureState(true);
  data.setTrackInformation(0.7, 0.4, 2, 1, 0);
  data.setTrackInformation(0.8, 0.4, 2, 1, 0);
  EXPECT_EQ(tracks.count(), 4);
  // Without the weight request every track goes out.
  data.sendWeightRequestChanged(QString(), false);
  // The procedure is still on here, so it is the end of the weight request alone that lets tracks
  // through again.
  data.setTrackInformation(0.9, 0.4, 2, 1, 0);
  EXPECT_EQ(tracks.count(), 5);
}

TEST(WorkScreenDataTrack, TheProcedureStateSignalsEachChange) {
  Data data;
  QSignalSpy changes(&data, &Data::procedureStateChanged);
  data.setProcedureState(false);
  EXPECT_EQ(changes.count(), 0);
  data.setProcedureState(true);
  data.setProcedureState(true);
  EXPECT_EQ(changes.count(), 1);
  data.setProcedureState(false);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_FALSE(data.getProcedureState());
}

TEST(WorkScreenDataWeighAid, TheTargetAndTolerancesAreCopiedInOneSignal) {
  Data data;
  QSignalSpy copied(&data, &Data::weighAidTargetToleranceChanged);
  // The braces zero the record, which gives the target its end: the memcpy below copies eight
  // characters without a terminator.
  BalanceBusiness::APP_TargetTolerancesInfo_ST record{};
  record.on = true;
  std::memcpy(record.target, "100.00 g", 8);
  std::memset(record.upper, '9', sizeof record.upper);  // a full field without its end
  data.setWeighAidTargetToleranceConfig(record);
  EXPECT_TRUE(data.targetWeightOn());
  EXPECT_EQ(data.targetWeight(), QStringLiteral("100.00 g"));
  EXPECT_TRUE(data.toleranceUpperOn());
  // The copy must stop at the field's size of 20, as no zero byte ends the text.
  EXPECT_EQ(data.toleranceUpper(), QString(20, QLatin1Char('9')));
  // Only the upper text was filled, so a tolerance counts as on when its text is not empty; the
  // zeroed lower text leaves it off.
  EXPECT_FALSE(data.toleranceLowOn());
  ASSERT_EQ(copied.count(), 1);
  EXPECT_TRUE(copied.last().at(0).toBool());
}

TEST(WorkScreenDataButtons, PressedAndReleasedLooks) {
  Data data;
  data.weighingActionCen3ButtonPressed();
  EXPECT_EQ(data.weighingActionButtonC3State(), HMI::GUI_QMLDefinitions_C::State_HI);
  data.weighingActionCen3ButtonReleased();
  EXPECT_EQ(data.weighingActionButtonC3State(), HMI::GUI_QMLDefinitions_C::State_AE);
  data.weighingActionRightButtonPressed();
  EXPECT_EQ(data.weighingActionButtonRState(), HMI::GUI_QMLDefinitions_C::State_HI);
  data.setActionCenterButton(2, QStringLiteral("i"), QStringLiteral("u"), QStringLiteral("b"), QStringLiteral("t"), 62);
  // There is no button 5, and the call must not spill into the others: button 2 keeps its text and
  // button 1 its key of 0.
  data.setActionCenterButton(5, QStringLiteral("i"), QStringLiteral("u"), QStringLiteral("b"), QStringLiteral("t"), 62);
  EXPECT_EQ(data.actionCenterButtonText2(), QStringLiteral("t"));
  EXPECT_EQ(data.actionCenterButtonKeyID2(), 62);
  EXPECT_EQ(data.actionCenterButtonKeyID1(), 0);
}

TEST(WorkScreenDataEntry, SynchronizeShowsTheRangeWarningAndSendsTheIconsAgain) {
  Data data;
  data.setStableStatus(false);
  data.setOutOfTareRangeStatus(HMI::OutOfRangeInfo_E_Below);
  // The spies are set up after the two status changes, which send icon positions themselves. The
  // five counted below thus come from synchronizeStatus() alone.
  QSignalSpy positions(&data, &Data::iconPositionChanged);
  QSignalSpy done(&data, &Data::synchronizeStatusDone);
  data.synchronizeStatus();
  EXPECT_EQ(data.coachingLayer(HMI::CoachingTextLayer_E_Procedure), QStringLiteral("Weight out of tare range"));
  EXPECT_EQ(positions.count(), 5);
  EXPECT_EQ(positions.at(0), (QVariantList{46, 2, true}));
  EXPECT_EQ(done.count(), 1);
  // The tare state goes back to Within first, so only the initial zero range is outside and its
  // warning replaces the tare text in the Procedure layer.
  data.setOutOfTareRangeStatus(HMI::OutOfRangeInfo_E_Within);
  data.setOutOfInitZeroRangeStatus(HMI::OutOfRangeInfo_E_Above);
  data.synchronizeStatus();
  EXPECT_EQ(data.coachingLayer(HMI::CoachingTextLayer_E_Procedure), QStringLiteral("Weight out of initial zero range"));
}

}  // namespace
