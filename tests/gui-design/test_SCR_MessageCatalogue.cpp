// The message catalogue against its golden fixtures (catalogue/*.json, written by
// catalogue/make_fixture.py from the catalogue document): every case raises one
// operation with its arguments against the access doubles, and every property of
// "NotifyScreenData" the message wrote, the levels shown and hidden, the business calls,
// the level's answer record and the presenter's kept values must be the fixture's. A
// property counts as written when its value after the message is the same whatever the
// data object held before: each case runs twice, over two different fillings.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "common/GUI_QMLDefinitions.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessageCatalogue.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"

namespace {

using HMI::SCR_MessagePresenter_C;
using HMI::SCR_NotificationDataHandler_C;

SCR_MessagePresenter_C& Presenter() { return *SCR_MessagePresenter_C::Instance(); }
SCR_NotificationDataHandler_C* Data() { return SCR_NotificationDataHandler_C::Instance(); }

BalanceBusiness::SYS_GeneralErrorCode_E Code(const QJsonValue& value) {
  return static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(value.toInteger());
}

QString Text(const QJsonValue& value) { return value.toString(); }

QStringList Texts(const QJsonValue& value) {
  QStringList texts;
  for (const QJsonValue& text : value.toArray()) texts << text.toString();
  return texts;
}

// --- the operations, by their fixture name -------------------------------------------------------

using Raise = std::function<void(const QJsonArray&)>;

const std::map<std::string, Raise>& Operations() {
  static const std::map<std::string, Raise> operations{
      // General and system errors.
      {"showGeneralErrorScreen",
       [](const QJsonArray& a) { Presenter().showGeneralErrorScreen(Code(a[0]), a[1].toInt(), a[2].toBool()); }},
      {"showRestartErrorScreen",
       [](const QJsonArray& a) { Presenter().showRestartErrorScreen(Code(a[0]), a[1].toInt(), a[2].toBool()); }},
      {"showSystemErrorCodeDetailScreen",
       [](const QJsonArray& a) { Presenter().showSystemErrorCodeDetailScreen(Code(a[0])); }},
      {"showSystemErrorCommonDetailScreen",
       [](const QJsonArray& a) {
         Presenter().showSystemErrorCommonDetailScreen(static_cast<unsigned>(a[0].toInteger()),
                                                       static_cast<unsigned>(a[1].toInteger()));
       }},
      {"showSystemErrorInterruptScreen",
       [](const QJsonArray& a) {
         Presenter().showSystemErrorInterruptScreen(static_cast<unsigned>(a[0].toInteger()),
                                                    static_cast<unsigned>(a[1].toInteger()), Code(a[2]));
       }},
      // Levelling and power saving.
      {"showLevelNotificationInfoMessageScreen",
       [](const QJsonArray& a) { Presenter().showLevelNotificationInfoMessageScreen(a[0].toInt()); }},
      {"showLevelNotificationWarningMessageScreen",
       [](const QJsonArray& a) { Presenter().showLevelNotificationWarningMessageScreen(a[0].toInt()); }},
      {"showLevelNotificationErrorMessageScreen",
       [](const QJsonArray& a) { Presenter().showLevelNotificationErrorMessageScreen(a[0].toInt()); }},
      {"showPowerSavingModeForbideByUnsaveDataScreen",
       [](const QJsonArray&) { Presenter().showPowerSavingModeForbideByUnsaveDataScreen(); }},
      {"showPowerSavingModeForbideByOngoingProcessScreen",
       [](const QJsonArray& a) {
         Presenter().showPowerSavingModeForbideByOngoingProcessScreen(
             static_cast<BalanceInterface::OngoingProcessType_E>(a[0].toInt()));
       }},
      {"showCheckStartPowerSavingModeScreen",
       [](const QJsonArray&) { Presenter().showCheckStartPowerSavingModeScreen(); }},
      {"showCheckStartPowerSavingModeFailedConfirmScreen",
       [](const QJsonArray&) { Presenter().showCheckStartPowerSavingModeFailedConfirmScreen(); }},
      // Weighing profiles and measurements.
      {"showWeighingProfileNotAppliedMessageScreen",
       [](const QJsonArray& a) {
         Presenter().showWeighingProfileNotAppliedMessageScreen(Texts(a[0]), a[1].toString().toULongLong(nullptr, 16));
       }},
      {"showDifferentialWeighingResetConfirm",
       [](const QJsonArray& a) {
         std::list<HMI::DifferentialWeighingSampleResetInfo_ST> samples;
         for (const QJsonValue& sample : a[0].toArray()) {
           const QJsonObject record = sample.toObject();
           samples.push_back(
               {static_cast<uint16_t>(record["number"].toInt()), record["id"].toString(), record["values"].toString()});
         }
         Presenter().showDifferentialWeighingResetConfirm(samples);
       }},
      {"showFormulationSeriesStopWarning", [](const QJsonArray&) { Presenter().showFormulationSeriesStopWarning(); }},
      {"showTotalingSeriesStopWarning", [](const QJsonArray&) { Presenter().showTotalingSeriesStopWarning(); }},
      {"showDifferentialWeighingStopMeasurementWarning",
       [](const QJsonArray&) { Presenter().showDifferentialWeighingStopMeasurementWarning(); }},
      {"showBackWeighingDeleteLastValueWarning",
       [](const QJsonArray& a) {
         Presenter().showBackWeighingDeleteLastValueWarning(a[0].toBool(), Text(a[1]), Text(a[2]), Text(a[3]));
       }},
      {"showDifferentialWeighingDeleteLastValueWarning",
       [](const QJsonArray& a) {
         Presenter().showDifferentialWeighingDeleteLastValueWarning(a[0].toBool(), Text(a[1]), Text(a[2]), Text(a[3]),
                                                                    static_cast<unsigned char>(a[4].toInt()));
       }},
      {"showDifferentialWeighingBackWeighingsCompletedScreen",
       [](const QJsonArray& a) {
         Presenter().showDifferentialWeighingBackWeighingsCompletedScreen(static_cast<unsigned char>(a[0].toInt()));
       }},
      {"showLevelingIncompleteAndExitMessageScreen",
       [](const QJsonArray&) { Presenter().showLevelingIncompleteAndExitMessageScreen(); }},
      {"showSettingsNotSavedMessageScreen", [](const QJsonArray&) { Presenter().showSettingsNotSavedMessageScreen(); }},
  };
  return operations;
}

using Lookup = std::function<QString(const QJsonArray&)>;

const std::map<std::string, Lookup>& Lookups() {
  static const std::map<std::string, Lookup> lookups{
      {"getTestAndAdjustmentName",
       [](const QJsonArray& a) {
         return SCR_MessagePresenter_C::getTestAndAdjustmentName(
             static_cast<BalanceBusiness::APP_ApplicationType_E>(a[0].toInt()));
       }},
      {"getApplicationName",
       [](const QJsonArray& a) {
         return SCR_MessagePresenter_C::getApplicationName(
             static_cast<BalanceBusiness::APP_ApplicationType_E>(a[0].toInt()));
       }},
      {"getOnGoingProcessName",
       [](const QJsonArray& a) {
         return SCR_MessagePresenter_C::getOnGoingProcessName(
             static_cast<BalanceInterface::OngoingProcessType_E>(a[0].toInt()));
       }},
  };
  return lookups;
}

// --- the fixtures ---------------------------------------------------------------------------------

struct Case {
  std::string file;
  int index;
  QJsonObject json;
  std::string Name() const {
    return file + " #" + std::to_string(index) + " " + json["operation"].toString().toStdString() + " " +
           QJsonDocument(json["arguments"].toArray()).toJson(QJsonDocument::Compact).toStdString();
  }
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    std::vector<Case> found;
    const QDir folder(QStringLiteral(BELSORA_CATALOGUE_FIXTURES));
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) continue;
      QJsonParseError error{};
      const QJsonArray all = QJsonDocument::fromJson(file.readAll(), &error).array();
      EXPECT_EQ(error.error, QJsonParseError::NoError)
          << name.toStdString() << ": " << error.errorString().toStdString();
      int index = 0;
      for (const QJsonValue& value : all) found.push_back({name.toStdString(), index++, value.toObject()});
    }
    return found;
  }();
  return cases;
}

// --- one run of a case ------------------------------------------------------------------------------

QJsonValue ToJson(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QList<bool>>()) {
    QJsonArray array;
    for (bool flag : value.value<QList<bool>>()) array.append(flag);
    return array;
  }
  return QJsonValue::fromVariant(value);
}

// Two fillings of the data object that differ in every property.
QVariant Filling(const QMetaProperty& property, int which) {
  const QString text = which == 0 ? QStringLiteral("\u2460") : QStringLiteral("\u2461");
  switch (property.metaType().id()) {
    case QMetaType::QString:
      return text;
    case QMetaType::Bool:
      return which == 1;
    case QMetaType::Int:
      return -100 - which;
    case QMetaType::QStringList:
      return QStringList{text};
    case QMetaType::QVariantList:
      return QVariantList{-100 - which};
    default:
      return QVariant::fromValue(QList<bool>{which == 1});
  }
}

struct Outcome {
  QJsonArray shown;
  QJsonArray calls;
  QJsonObject properties;  // every property's value afterwards
  QJsonValue level;
  QJsonValue answer;
  QJsonObject state;
};

Outcome RunOnce(const Case& c, int filling, GuiTest::Calls& calls) {
  auto& doubles = GuiTest::Doubles();
  doubles.Reset();
  const QJsonObject script = c.json["doubles"].toObject();
  doubles.settings.operatingMode = static_cast<uint32_t>(script["mode"].toInt());
  const QJsonObject errors = script["errors"].toObject();
  for (auto it = errors.begin(); it != errors.end(); ++it) {
    const QJsonArray detail = it.value().toArray();
    doubles.balance.script.errorDetails[it.key().toUInt()] = {static_cast<unsigned>(detail[0].toInteger()),
                                                              static_cast<unsigned>(detail[1].toInteger())};
  }
  if (script.contains("result")) {
    const QJsonObject result = script["result"].toObject();
    doubles.balance.script.resultSamples = static_cast<uint16_t>(result["samples"].toInt());
    doubles.balance.script.resultFinished = static_cast<uint16_t>(result["completed"].toInt());
    doubles.balance.script.resultSum = result["sum"].toString().toStdString();
  }

  Presenter().hideAll();
  Presenter().setSystemErrorVisible(false);
  Presenter().keepSystemError({}, 0, 0);
  Presenter().keepResetSampleNumbers({});
  const QMetaObject* meta = Data()->metaObject();
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
    (void)meta->property(i).write(Data(), Filling(meta->property(i), filling));

  QSignalSpy visible(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged);
  calls.Clear();
  Operations().at(c.json["operation"].toString().toStdString())(c.json["arguments"].toArray());

  Outcome outcome;
  for (const auto& signal : visible)
    outcome.shown.append(QString(signal.at(0).toBool() ? "+" : "-") + QString::number(signal.at(1).toInt()));
  for (const std::string& call : calls.All()) outcome.calls.append(QString::fromStdString(call));
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
    outcome.properties[meta->property(i).name()] = ToJson(meta->property(i).read(Data()));
  for (int level = HMI::kMsgLevelTop; level <= HMI::kMsgLevelBottom; ++level) {
    if (!Presenter().isLevelVisible(level)) continue;
    outcome.level = level;
    const HMI::MsgScreenActionInfo_ST& info = Presenter().actionInfo(level);
    outcome.answer = QJsonArray{info.cancelPage,
                                info.cancelPageKeep,
                                info.confirmAction,
                                info.confirmPage,
                                info.confirmParam,
                                info.confirmPageKeep,
                                static_cast<qint64>(info.applicationType),
                                info.publishLogicalType,
                                info.msgScreenSerialNumber};
    break;
  }
  QJsonArray samples;
  for (uint16_t number : Presenter().getResetSampleNumbers()) samples.append(number);
  outcome.state = QJsonObject{
      {"critical", Presenter().isCritrcalErrorMessageShow()},
      {"systemErrorVisible", Presenter().isSystemErrorVisible()},
      {"systemError", QJsonArray{static_cast<qint64>(Presenter().getSystemErrorCode()),
                                 static_cast<qint64>(Presenter().getSystemErrorSource()),
                                 static_cast<qint64>(Presenter().getSystemErrorEvent())}},
      {"resetSamples", samples},
  };
  Presenter().hideAll();
  return outcome;
}

// What the case did: the properties whose value did not depend on the filling.
QJsonObject Observed(const Case& c, GuiTest::Calls& calls) {
  const Outcome first = RunOnce(c, 0, calls);
  const Outcome second = RunOnce(c, 1, calls);
  QJsonObject written;
  for (auto it = first.properties.begin(); it != first.properties.end(); ++it) {
    if (second.properties[it.key()] == it.value()) written[it.key()] = it.value();
  }
  return QJsonObject{{"shown", first.shown},   {"calls", first.calls}, {"level", first.level},
                     {"answer", first.answer}, {"state", first.state}, {"properties", written}};
}

std::string Json(const QJsonValue& value) {
  if (value.isObject()) return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
  if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
  return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// Every way what a case did departs from what its fixture expects, one line each.
std::vector<std::string> Differences(const QJsonObject& expect, const QJsonObject& observed) {
  std::vector<std::string> found;
  for (const char* key : {"shown", "calls", "level", "answer", "state"}) {
    const QJsonValue want = expect[key].isUndefined() ? QJsonValue() : expect[key];
    if (want != observed[key])
      found.push_back(std::string(key) + ": expected " + Json(want) + ", got " + Json(observed[key]));
  }
  const QJsonObject want = expect["properties"].toObject();
  const QJsonObject got = observed["properties"].toObject();
  std::set<QString> names;
  for (auto it = want.begin(); it != want.end(); ++it) names.insert(it.key());
  for (auto it = got.begin(); it != got.end(); ++it) names.insert(it.key());
  for (const QString& name : names) {
    if (!want.contains(name))
      found.push_back(name.toStdString() + ": written as " + Json(got[name]) + ", the fixture writes nothing");
    else if (!got.contains(name))
      found.push_back(name.toStdString() + ": not written, the fixture writes " + Json(want[name]));
    else if (want[name] != got[name])
      found.push_back(name.toStdString() + ": expected " + Json(want[name]) + ", got " + Json(got[name]));
  }
  return found;
}

class MessageCatalogue : public testing::Test {
 public:
  void SetUp() override { (void)GuiTest::Doubles(); }
  void TearDown() override {
    Presenter().hideAll();
    GuiTest::Doubles().Reset();
  }

  GuiTest::Calls calls;
};

TEST_F(MessageCatalogue, EveryCaseWritesWhatTheFixtureSays) {
  ASSERT_FALSE(Cases().empty()) << "no fixture in " << BELSORA_CATALOGUE_FIXTURES;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.Name());
    const std::string operation = c.json["operation"].toString().toStdString();
    const QJsonObject expect = c.json["expect"].toObject();
    if (const auto lookup = Lookups().find(operation); lookup != Lookups().end()) {
      EXPECT_EQ(lookup->second(c.json["arguments"].toArray()), expect["result"].toString());
      continue;
    }
    ASSERT_TRUE(Operations().count(operation)) << "the test cannot raise " << operation;
    for (const std::string& difference : Differences(expect, Observed(c, calls))) ADD_FAILURE() << difference;
  }
}

TEST_F(MessageCatalogue, AChangedTextInTheFixtureIsReported) {
  const QString title = QStringLiteral("BottomLevelMessageContentTitleText");
  const auto first = std::find_if(Cases().begin(), Cases().end(), [&](const Case& c) {
    return c.json["expect"].toObject()["properties"].toObject().contains(title);
  });
  ASSERT_NE(first, Cases().end());
  const QJsonObject observed = Observed(*first, calls);
  QJsonObject expect = first->json["expect"].toObject();
  EXPECT_TRUE(Differences(expect, observed).empty());

  QJsonObject properties = expect["properties"].toObject();
  properties[title] = properties[title].toString() + QStringLiteral("!");
  expect["properties"] = properties;
  const auto differences = Differences(expect, observed);
  ASSERT_EQ(differences.size(), 1u);
  EXPECT_EQ(differences[0].rfind(title.toStdString() + ": expected", 0), 0u) << differences[0];
}

TEST_F(MessageCatalogue, EveryRowHasItsCasesAndEveryCaseItsRow) {
  std::set<std::string> raised;
  for (const Case& c : Cases()) raised.insert(c.json["operation"].toString().toStdString());
  for (const HMI::MessageRow& row : HMI::MessageCatalogue()) {
    EXPECT_TRUE(raised.count(row.operation)) << row.operation << " has no case in the fixtures";
    EXPECT_TRUE(Operations().count(row.operation)) << row.operation << " cannot be raised by the test";
  }
  for (const std::string& operation : raised) {
    EXPECT_TRUE(HMI::FindMessageRow(operation) != nullptr || Lookups().count(operation))
        << operation << " is in the fixtures but not in the catalogue";
  }
}

TEST_F(MessageCatalogue, SerialsAreUniqueBut153And18) {
  std::map<int, std::vector<std::string>> bySerial;
  for (const HMI::MessageRow& row : HMI::MessageCatalogue()) {
    // 0: a message without a serial of its own (the restart error).
    if (row.serial != 0) bySerial[row.serial].push_back(row.operation);
  }
  for (const auto& [serial, operations] : bySerial) {
    if (serial == 153 || serial == 18) continue;
    EXPECT_EQ(operations.size(), 1u) << "serial " << serial << " is shared by " << operations.front() << " and "
                                     << operations.back();
  }
  EXPECT_EQ(bySerial[153],
            (std::vector<std::string>{"showSystemErrorCodeDetailScreen", "showSystemErrorCommonDetailScreen",
                                      "showSystemErrorInterruptScreen"}));
  EXPECT_LE(bySerial[18].size(), 2u);
  EXPECT_EQ(bySerial[189], (std::vector<std::string>{"showSettingsNotSavedMessageScreen"}));
  for (const HMI::MessageRow& row : HMI::MessageCatalogue()) {
    EXPECT_GE(row.serial, 0) << row.operation;
    EXPECT_LE(row.serial, 231) << row.operation;
    EXPECT_EQ(HMI::FindMessageRow(row.operation), &row) << row.operation << " has two rows";
  }
}

TEST_F(MessageCatalogue, AnOperationOutsideTheCatalogueShowsNothing) {
  QSignalSpy visible(HMI::GUI_ScreenManager_C::Instance(), &HMI::GUI_ScreenManager_C::messageScreenVisibleChanged);
  testing::internal::CaptureStdout();
  Presenter().showCatalogueMessage("showNoSuchMessage", {1, 2});
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("message showNoSuchMessage is not in the catalogue"), std::string::npos) << log;
  EXPECT_EQ(visible.count(), 0);
  EXPECT_FALSE(Presenter().isVisible());
  EXPECT_EQ(calls.All(), std::vector<std::string>{"SCR_MessagePresenter_C::showNoSuchMessage 1 2"});
}

// --- what the fixtures cannot show: state across messages ----------------------------------------

TEST_F(MessageCatalogue, OnlyTheProfileTabsAreKeptAsTheProfileIndex) {
  const struct {
    unsigned char index;
    uint8_t kept;
  } steps[] = {{22, 22}, {20, 22}, {24, 22}, {21, 21}, {23, 23}, {0, 23}, {255, 23}};
  for (const auto& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.index));
    Presenter().setCurrentWeighingProfileIndex(step.index);
    EXPECT_EQ(Presenter().getCurrentWeighingProfileIndex(), step.kept);
  }
}

TEST_F(MessageCatalogue, ACriticalErrorFlagGoesWithItsLevelAndAModeOtherThan0LeavesIt) {
  auto& doubles = GuiTest::Doubles();
  doubles.settings.operatingMode = 0;
  Presenter().showGeneralErrorScreen(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(4), 4, true);
  EXPECT_TRUE(Presenter().isCritrcalErrorMessageShow());
  Presenter().showSystemErrorCodeDetailScreen(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(4));
  Presenter().hide();  // the detail on the top level
  EXPECT_TRUE(Presenter().isCritrcalErrorMessageShow());
  Presenter().hide();  // the error on the bottom level
  EXPECT_FALSE(Presenter().isCritrcalErrorMessageShow());

  doubles.settings.operatingMode = 1;
  Presenter().showRestartErrorScreen(static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(7), 4, true);
  EXPECT_TRUE(Presenter().isLevelVisible(HMI::kMsgLevelBottom));
  EXPECT_FALSE(Presenter().isCritrcalErrorMessageShow());
  EXPECT_EQ(Data()->BottomLevelMessageScreenActionBarTopType(),
            HMI::GUI_QMLDefinitions_C::QML_MsgActionBarTop_E_Cancel);
}

TEST_F(MessageCatalogue, BackWeighingsOutsideOneAndTwoAreLoggedAndShowNothing) {
  const struct {
    unsigned char index;
    const char* line;
  } cases[] = {{0, "backWeightIndex: 0 should be above 0."}, {3, "backWeightIndex: 3 is above max."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    testing::internal::CaptureStdout();
    Presenter().showDifferentialWeighingBackWeighingsCompletedScreen(c.index);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(std::string("FAIL SCR_MessageCatalogue.cpp")), std::string::npos) << log;
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    EXPECT_FALSE(Presenter().isVisible());
  }
}

}  // namespace
