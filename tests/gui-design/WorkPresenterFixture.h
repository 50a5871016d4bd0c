#pragma once
// A work presenter that keeps every default of the base, on page 24 of the real screen
// manager with its QML root, against the access doubles and the sandbox's store.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/utils/UTL_DataOwner.h"
#include "common/GUI_PageProvider.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace GuiTest {

using Strings = std::vector<std::string>;

// Keeps the base's behaviour and tells when the screen manager drives it.
class TestWorkPresenter : public HMI::SCR_WorkPresenter_C {
 public:
  using SCR_WorkPresenter_C::SCR_WorkPresenter_C;
  void initializeData() override {
    BalanceBusiness::SYS_CallRecorder::Record("work initializeData");
    SCR_WorkPresenter_C::initializeData();
  }
  void setupScreen() override {
    BalanceBusiness::SYS_CallRecorder::Record("work setupScreen");
    SCR_WorkPresenter_C::setupScreen();
  }
  void synchronizeStatus() override {
    BalanceBusiness::SYS_CallRecorder::Record("work synchronizeStatus");
    SCR_WorkPresenter_C::synchronizeStatus();
  }
  // The application presenters rebuild their centre buttons here.
  void updateActionBarCenterButton() override {
    BalanceBusiness::SYS_CallRecorder::Record("work updateActionBarCenterButton");
  }
  // As from the start of the destructor on.
  void markDestructed() { m_bHaveBeenDestructed = true; }

  // The state the application presenters set, open to the tests.
  using SCR_WorkPresenter_C::m_captureStarted;
  using SCR_WorkPresenter_C::m_centerButtonKeyIds;
  using SCR_WorkPresenter_C::m_centerButtonStates;
  using SCR_WorkPresenter_C::m_isCancelCaptureOffered;
  using SCR_WorkPresenter_C::m_isPresetTareOn;
  using SCR_WorkPresenter_C::m_presetTareText;
  using SCR_WorkPresenter_C::m_procedureState;
  using SCR_WorkPresenter_C::m_rightIconType;
  using SCR_WorkPresenter_C::m_tareMode;
  using SCR_WorkPresenter_C::m_weightStatus;
};

// Every property of the data object, to see that nothing changed.
inline std::vector<QVariant> Snapshot(QObject* object) {
  std::vector<QVariant> values;
  const QMetaObject* meta = object->metaObject();
  for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
    values.push_back(meta->property(i).read(object));
  return values;
}

// One identification of an application screen's title: its label, value and flags.
struct Id {
  const char* label;
  const char* value;
  bool active{true};
  bool counter{false};  // automatic counter (sample) or time stamp (task)
  bool prompt{false};
  bool sample{true};  // a task identification of each sample
};

class WorkPresenter : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    doubles.Reset();
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest(
        [](int page) -> HMI::SCR_BasePresenter_C* { return page == 24 ? new TestWorkPresenter(24) : nullptr; });
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    ASSERT_TRUE(GuiTest::StartScreenManager(engine));
    // The switch is announced to the start-up page too; the tests show the work page.
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(
        BalanceBusiness::APP_TYPE_WEIGHING);
    DropPosted();
  }
  void TearDown() override {
    manager->showScreen(20, false);
    GuiTest::Flush();
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    GuiTest::Flush();
    BusinessFixture::TearDown();
  }
  // User management on in the store and nobody logged in: no right at all.
  static void NoRights() {
    UserManagement(true);
    HMI::GUI_UserManagement_C::Instance()->Init();
  }
  static void UserManagement(bool on) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60027, *value, length);  // defaults when new
    ASSERT_GT(length, 13u);
    value->bytes[13] = on ? 1 : 0;
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(60027, value.get()), 1);
  }
  // The automatic tare's state as the application model announces it.
  void AutoTare(int state) {
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_AutoTareStateChanged(
        static_cast<Utilities::ADP_AutoTareState_E>(state));
    DropPosted();
  }
  // What the models announce would go to the screen showing; the tests hand it on.
  static void DropPosted() { QCoreApplication::removePostedEvents(HMI::GUI_GuiManager_C::Instance()); }
  // A new presenter on page 24 (a page shown again keeps its presenter).
  HMI::SCR_WorkPresenter_C* Show() {
    if (manager->getCurrentScreenID() == 24) {
      manager->showScreen(20, false);
      GuiTest::Flush();
    }
    manager->showScreen(24, false);
    GuiTest::Flush();
    DropPosted();
    return dynamic_cast<HMI::SCR_WorkPresenter_C*>(manager->getCurrentScreenPresenter());
  }
  // A new presenter for the page, shown kept as the program shows a work page, so the
  // screens it opens come back to it.
  template <typename Presenter>
  Presenter* ShowKept(int page) {
    if (manager->getCurrentScreenID() == page) {
      manager->showScreen(20, false);
      GuiTest::Flush();
    }
    manager->showScreen(page, true);
    GuiTest::Flush();
    DropPosted();
    return dynamic_cast<Presenter*>(manager->getCurrentScreenPresenter());
  }
  // The page table's presenters (not the fixture's) for an application that runs, the
  // balance idle and single results publishable.
  void UseApplication(BalanceBusiness::APP_ApplicationType_E type) {
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(type);
    DropPosted();
    BalanceOperating(1);
    doubles.settings.publishIconShown = true;
    doubles.settings.singlePublish = true;
  }
  // The balance's operating state (above 1 a balance procedure runs), as the models hold it.
  static void BalanceOperating(int procedure) {
    BalanceBusiness::SYS_LoadCellState_ST state{};
    state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(procedure);
    auto* cells = HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
    cells->On_BalanceOperatingStateChanged(state);
    cells->On_LoadcellStateChanged(state);
    DropPosted();
  }
  // The next identifications the balance access hands out: tasks 1 to 3, then the
  // sample identification.
  void Identify(const std::vector<std::pair<int, Id>>& ids) {
    BalanceBusiness::APP_AppIdentificationsData_ST data{};
    for (const auto& [entry, id] : ids) {
      auto& e = data.entries[entry];
      std::snprintf(e.label, sizeof e.label, "%s", id.label);
      std::snprintf(e.value, sizeof e.value, "%s", id.value);
      e.active = id.active ? 1 : 0;
      e.timeStampDefault = id.counter ? 1 : 0;
      e.prompt = id.prompt ? 1 : 0;
      e.type = id.sample ? 1 : 0;
    }
    doubles.balance.script.nextIds = data;
  }
#ifdef BELSORA_TEST_ARTEFACTS
  // The window as it shows now, kept for review in the build tree's test artefacts.
  void Picture(const char* name) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    GuiTest::Flush();
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(BELSORA_TEST_ARTEFACTS)));
    EXPECT_TRUE(
        image.save((QString::fromUtf8(BELSORA_TEST_ARTEFACTS) + QStringLiteral("/%1.png")).arg(QLatin1String(name))));
  }
#endif
  void Key(HMI::SCR_WorkPresenter_C* presenter, HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
    presenter->handleQMLKeyPress(key);
    GuiTest::Flush();
  }

  GuiTest::Calls calls;
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  HMI::SCR_WorkScreenDataHandler_C* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
};

}  // namespace GuiTest
