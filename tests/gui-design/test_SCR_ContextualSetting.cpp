// "ContextSettingData" and the contextual setting presenter base: the property rules
// and defaults, the abbreviation of names for a list cell, the colour tags and the
// settings area chosen by the running application.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QVariant>
#include <string>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "SnapshotFake.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace {

using HMI::SCR_ContextualSettingDataHandler_C;

SCR_ContextualSettingDataHandler_C* Data() { return SCR_ContextualSettingDataHandler_C::Instance(); }

// A value unlike every initial value, of the property's type.
QVariant Other(const QMetaProperty& property) {
  switch (property.metaType().id()) {
    case QMetaType::QString:
      return QStringLiteral("x");
    case QMetaType::Bool:
      return true;
    case QMetaType::Int:
      return 5;
    case QMetaType::QStringList:
      return QStringList{QStringLiteral("a")};
    default:
      break;
  }
  if (property.metaType() == QMetaType::fromType<QList<bool>>()) return QVariant::fromValue(QList<bool>{true});
  if (property.metaType() == QMetaType::fromType<QList<int>>()) return QVariant::fromValue(QList<int>{3});
  if (property.metaType() == QMetaType::fromType<QList<QStringList>>())
    return QVariant::fromValue(QList<QStringList>{{QStringLiteral("a")}});
  return {};
}

TEST(ContextSettingData, EveryPropertyWrittenTwiceSignalsOnce) {
  const QMetaObject* meta = Data()->metaObject();
  const int first = meta->propertyOffset();
  ASSERT_EQ(meta->propertyCount() - first, 113);
  EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 226);
  for (int index = first; index < meta->propertyCount(); ++index) {
    const QMetaProperty property = meta->property(index);
    SCOPED_TRACE(property.name());
    ASSERT_TRUE(property.hasNotifySignal());
    EXPECT_EQ(property.notifySignal().name(), QByteArray(property.name()) + "Changed");
    const QVariant value = Other(property);
    ASSERT_TRUE(value.isValid()) << property.typeName();
    const QVariant before = property.read(Data());
    ASSERT_NE(before, value);
    QSignalSpy spy(Data(), property.notifySignal());
    // Through the set_ slot, as QML writes.
    const QByteArray slot = "set_" + QByteArray(property.name());
    const int slotIndex = meta->indexOfMethod(slot + "(" + property.typeName() + ")");
    ASSERT_GE(slotIndex, 0) << slot.constData();
    EXPECT_TRUE(property.write(Data(), value));
    EXPECT_TRUE(property.write(Data(), QVariant(value)));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(property.read(Data()), value);
    // The program's one handler goes back as it was for the cases after this one.
    EXPECT_TRUE(property.write(Data(), before));
  }
}

TEST(ContextSettingData, AnEqualListCopySignalsNothingAndTextsCompareExactly) {
  const QString unitBefore = Data()->mainUnit();
  const QList<int> samplesBefore = Data()->resultResetSearchScreenSelectedSample();
  QSignalSpy labels(Data(), &SCR_ContextualSettingDataHandler_C::descLabelModelChanged);
  const QStringList copy = Data()->descLabelModel();
  Data()->set_descLabelModel(QStringList(copy));
  EXPECT_EQ(labels.count(), 0);
  QSignalSpy unit(Data(), &SCR_ContextualSettingDataHandler_C::mainUnitChanged);
  Data()->set_mainUnit(QStringLiteral("g"));
  Data()->set_mainUnit(QStringLiteral("G"));
  EXPECT_EQ(unit.count(), 2);
  QSignalSpy samples(Data(), &SCR_ContextualSettingDataHandler_C::resultResetSearchScreenSelectedSampleChanged);
  Data()->set_resultResetSearchScreenSelectedSample({1, 2});
  Data()->set_resultResetSearchScreenSelectedSample({1, 2});
  Data()->set_resultResetSearchScreenSelectedSample({1, 3});
  EXPECT_EQ(samples.count(), 2);
  Data()->set_mainUnit(unitBefore);
  Data()->set_resultResetSearchScreenSelectedSample(samplesBefore);
}

TEST(ContextSettingData, StartsFromItsDefaults) {
  const QStringList labels{QStringLiteral("Description 1"), QStringLiteral("Description 2"),
                           QStringLiteral("Description 3")};
  EXPECT_EQ(Data()->descLabelModel(), labels);
  EXPECT_EQ(Data()->descValueModel(), (QStringList{QString(), QString(), QString()}));
  EXPECT_EQ(Data()->descActiveModel(), (QList<bool>{false, false, false}));
  EXPECT_EQ(Data()->dataModel(), (QList<QStringList>{labels, {QString(), QString(), QString()}}));
  EXPECT_EQ(Data()->densityTemperature(), QStringLiteral("20.0"));
  EXPECT_EQ(Data()->densityCustomTemperature(), QStringLiteral("20.0"));
  EXPECT_EQ(Data()->densityCustomAuxiliaryLiquidDensity(), QStringLiteral("1.00000"));
  EXPECT_EQ(Data()->densityAuxiLiquidType(), 1);
  EXPECT_TRUE(Data()->descTypeModel().isEmpty());
  EXPECT_TRUE(Data()->mainUnit().isEmpty());
  EXPECT_FALSE(Data()->showReportTab());
  EXPECT_EQ(Data()->editDescriptionIndex(), 0);
  EXPECT_TRUE(Data()->resultResetSearchScreenSelectedSample().isEmpty());
}

TEST(ContextSettingData, DiscardingTheEditedIdentifiersSignalsNothing) {
  Data()->set_tempSampleIdValue(QStringLiteral("S1"));
  Data()->set_tempTaskID3Value(QStringLiteral("T3"));
  Data()->set_taskID1Value(QStringLiteral("kept"));
  QSignalSpy sample(Data(), &SCR_ContextualSettingDataHandler_C::tempSampleIdValueChanged);
  Data()->discardTaskIDTempData();
  EXPECT_TRUE(Data()->tempSampleIdValue().isEmpty());
  EXPECT_TRUE(Data()->tempTaskID3Value().isEmpty());
  EXPECT_EQ(Data()->taskID1Value(), QStringLiteral("kept"));
  EXPECT_EQ(sample.count(), 0);
}

int Width(const QString& text) {
  QFont font(QStringLiteral("Noto Sans"));
  font.setPixelSize(23);
  return QFontMetrics(font).horizontalAdvance(text);
}

TEST(ContextSettingData, AbbreviationsFitTheCellAndKeepTheSuffix) {
  ASSERT_EQ(QFontInfo([] {
              QFont font(QStringLiteral("Noto Sans"));
              font.setPixelSize(23);
              return font;
            }())
                .family(),
            QStringLiteral("Noto Sans"));
  const QString fits = QStringLiteral("Profile 1");
  EXPECT_EQ(SCR_ContextualSettingDataHandler_C::getAbbreviation(fits), fits);

  const QString longName = QStringLiteral("Weighing profile for the laboratory");
  ASSERT_GT(Width(longName), 220);
  const QString shortened = SCR_ContextualSettingDataHandler_C::getAbbreviation(longName);
  EXPECT_TRUE(shortened.endsWith(QStringLiteral("..."))) << shortened.toStdString();
  EXPECT_TRUE(longName.startsWith(shortened.chopped(3)));
  EXPECT_LE(Width(shortened), 220);
  EXPECT_GT(Width(shortened.chopped(3) + longName.at(shortened.size() - 3) + QStringLiteral("...")), 220);

  // The bracket and the two characters after it stay at the end; only the part before
  // it is shortened; a text without "(" never gets one.
  const QString numbered = longName + QStringLiteral("(2)");
  const QString withSuffix = SCR_ContextualSettingDataHandler_C::getAbbreviation(numbered);
  EXPECT_EQ(withSuffix, shortened + QStringLiteral("(2)"));
  EXPECT_FALSE(shortened.contains(QLatin1Char('(')));
  // A narrow base with a wide remainder keeps the base whole and the three suffix characters.
  const QString wideTail = QStringLiteral("Short(") + QString(40, QLatin1Char('W'));
  EXPECT_EQ(SCR_ContextualSettingDataHandler_C::getAbbreviation(wideTail), QStringLiteral("Short(WW"));

  // Wide characters: the shortening stops at 11 characters, still too wide.
  const QString wide(30, QChar(0xFDFD));
  ASSERT_GT(Width(QString(8, QChar(0xFDFD)) + QStringLiteral("...")), 220);
  const QString stopped = SCR_ContextualSettingDataHandler_C::getAbbreviation(wide);
  EXPECT_EQ(stopped, QString(8, QChar(0xFDFD)) + QStringLiteral("..."));

  // Characters outside the basic plane are never cut in half.
  QString emoji;
  for (int i = 0; i < 30; ++i) emoji += QString::fromUcs4(U"\U0001F600");
  ASSERT_GT(Width(emoji), 220);
  const QString cut = SCR_ContextualSettingDataHandler_C::getAbbreviation(emoji);
  ASSERT_TRUE(cut.endsWith(QStringLiteral("...")));
  const QString kept = cut.chopped(3);
  EXPECT_EQ(kept.size() % 2, 0);
  EXPECT_TRUE(kept.isEmpty() || kept.back().isLowSurrogate());
  EXPECT_EQ(kept.toUcs4().size() * 2, kept.size());
}

// The presenter base, with the access doubles and a fake application area.
class ContextualPresenter : public ::testing::Test {
 protected:
  void SetUp() override {
    doubles.Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
  }
  static void Running(uint32_t application) {
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(
        static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
    GuiTest::Flush();
  }

  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  GuiTest::FakeArea area;
};

TEST_F(ContextualPresenter, TheRunningApplicationChoosesTheSettingsArea) {
  const struct {
    uint32_t application;
    HMI::SettingsType_E type;
  } rows[] = {{32, HMI::SettingsType_E_Application},    {29, HMI::SettingsType_E_RoutineTest},
              {31, HMI::SettingsType_E_RoutineTest},    {40, HMI::SettingsType_E_AdjustmentTest},
              {41, HMI::SettingsType_E_AdjustmentTest}, {1, HMI::SettingsType_E_Application}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.application);
    Running(row.application);
    HMI::SCR_ContextualSettingPresenter_C presenter(84, 1, HMI::SettingsType_E_General);
    presenter.initSnapshotTypeWithApplication();
    EXPECT_EQ(presenter.settingsType(), row.type);
  }
  EXPECT_EQ(HMI::SCR_ContextualSettingPresenter_C(84).settingsType(), HMI::SettingsType_E_Application);
  EXPECT_EQ(HMI::SCR_ContextualSettingPresenter_C(84).screenLevel(), 0);
  EXPECT_EQ(HMI::SCR_ContextualSettingPresenter_C(84, 2).screenLevel(), 2);
}

TEST_F(ContextualPresenter, OpeningPublishesTheReportTabAndSelectsTheArea) {
  QSignalSpy spy(Data(), &SCR_ContextualSettingDataHandler_C::showReportTabChanged);
  doubles.settings.publishIconShown = true;
  HMI::SCR_ContextualSettingPresenter_C presenter(84, 1);
  presenter.initializeData();
  EXPECT_TRUE(Data()->showReportTab());
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(presenter.currentSnapshot(), GuiTest::FakeArea::At(1));
  presenter.initializeData();
  EXPECT_EQ(spy.count(), 1);
}

TEST(ContextualTags, EachColourHasItsTagAndAnyOtherTheWhiteOne) {
  using P = HMI::SCR_ContextualSettingPresenter_C;
  const char* const names[] = {"profile_tag_white_header", "profile_tag_yellow_header", "profile_tag_red_header",
                               "profile_tag_green_header", "profile_tag_blue_header",   "profile_tag_black_header",
                               "profile_tag_white_header", "profile_tag_white_header"};
  for (int colour = 0; colour < 8; ++colour) {
    const auto value = static_cast<BalanceBusiness::BAL_Tolerance_Profile_Color_E>(colour == 7 ? -1 : colour);
    EXPECT_EQ(P::getTagIconOnlyName(value).toStdString(), names[colour]) << colour;
  }
  EXPECT_TRUE(P::getTagIcon(static_cast<BalanceBusiness::BAL_Tolerance_Profile_Color_E>(2))
                  .endsWith(QStringLiteral("/profile_tag_red_header")));
}

}  // namespace
