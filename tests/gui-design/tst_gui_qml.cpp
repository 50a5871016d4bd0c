// Qt Quick Test of the QML root: the program's types, layout singleton and context
// properties, the QML files at their resource paths. "MessageTest" raises messages
// through the real message presenter and counts the refreshes of the page below;
// "WorkTest" makes a stub presenter current that records the keys the screen manager
// hands it, and writes what only C++ writes into WorkScreenData; it also makes the
// agreement page's own presenter current.

#include <QList>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>

#include "balanceinterface/IMP_BalanceAccess.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/basescreen/SCR_BasePresenter.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryPresenterBase.h"
#include "screens/workscreens/eula/SCR_EulaWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Locale.h"

namespace {

// A page presenter that counts how often it is asked to refresh itself.
class CountingPresenter : public HMI::SCR_BasePresenter_C {
 public:
  explicit CountingPresenter(int page) : SCR_BasePresenter_C(page) {}
  void initializeData() override {}
  void setupScreen() override {}
  int updateSystemStateWhenVisible() override { return ++refreshes; }
  int refreshes{0};
};

// A work page's presenter that only records the keys it is handed.
class KeyRecordingPresenter : public HMI::SCR_BasePresenter_C {
 public:
  KeyRecordingPresenter(int page, QList<int>& keys) : SCR_BasePresenter_C(page), m_keys(keys) {}
  void initializeData() override {}
  void setupScreen() override {}
  void handleKeyEvent(QML_KeyEvent_E key) override { m_keys.append(static_cast<int>(key)); }

 private:
  QList<int>& m_keys;
};

// A list page's presenter that only records the tabs it is handed.
class TabRecordingPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  TabRecordingPresenter(int page, QList<int>& tabs) : SCR_RegularBasePresenter_C(page), m_tabs(tabs) {}
  void initializeData() override {}
  void setupScreen() override {}
  void handleTabItemClick(QML_KeyEvent_E tab) override { m_tabs.append(static_cast<int>(tab)); }

 private:
  QList<int>& m_tabs;
};

}  // namespace

class WorkTest : public QObject {
  Q_OBJECT

 public:
  // The screen manager owns the presenter from here on.
  Q_INVOKABLE void usePage(int page) {
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(page, new KeyRecordingPresenter(page, m_keys));
    m_keys.clear();
  }
  // A list page whose presenter records the tabs touched.
  Q_INVOKABLE void useTabPage(int page) {
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(page, new TabRecordingPresenter(page, m_tabs));
    m_tabs.clear();
  }
  Q_INVOKABLE QList<int> tabs() const { return m_tabs; }
  // The agreement page's own presenter with its bar, made the current one (the screen
  // manager owns it).
  Q_INVOKABLE QObject* useAgreementPage() {
    auto* presenter = new HMI::SCR_EulaWorkPresenter_C(4);
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(4, presenter);
    presenter->InitWorkActionBar();
    return presenter;
  }
  Q_INVOKABLE QList<int> keys() const { return m_keys; }
  Q_INVOKABLE void clearKeys() { m_keys.clear(); }
  Q_INVOKABLE void showUserMessage(const QString& text) {
    auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
    work->set_isUserMessageOn(true);
    work->setLastWeightToUserText(text);
  }
  Q_INVOKABLE void showWeight(const QString& text, const QString& unit) {
    auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
    work->set_isUserMessageOn(false);
    work->setLastWeightValue(text);
    work->setLastWeightUnit(unit);
  }
  // A publication started or ended, as the business layer reports it.
  Q_INVOKABLE void setPublishStatus(bool started) {
    HMI::SCR_RegularScreenDataHandler_C::Instance()->setPublishStatus(started);
  }
  // The result view's publication started or ended, as its presenter signals it.
  Q_INVOKABLE void setPublishSampleStatus(bool publishing) {
    emit HMI::SCR_WorkScreenDataHandler_C::Instance()->publishSampleStatusChanged(publishing);
  }
  // The buttons of the simple action bar shown.
  Q_INVOKABLE void setActionCenterLevel(int level) {
    HMI::SCR_WorkScreenDataHandler_C::Instance()->setActionCenterLevel(level);
  }
  // What a balance procedure asks the weight field to show, and its warning look.
  Q_INVOKABLE void requestWeight(const QString& text, bool inRange) {
    HMI::SCR_WorkScreenDataHandler_C::Instance()->sendWeightRequestChanged(text, inRange);
  }
  Q_INVOKABLE void showWarning(bool warning) { HMI::SCR_WorkScreenDataHandler_C::Instance()->sendShowWarning(warning); }
  // The value panel's weight status (WeightStates_E), as the live weight sets it.
  Q_INVOKABLE void setWeightStatus(int status) {
    HMI::SCR_WorkScreenDataHandler_C::Instance()->setValuePanelWeightStatus(status);
  }
  // The routine-test pages: a test runs.
  Q_INVOKABLE void setWorkflowStart(bool started) {
    HMI::SCR_WorkScreenDataHandler_C::Instance()->setIsWorkflowStart(started);
  }
  // The marks of the weight beside the value: net of a tare, still moving.
  Q_INVOKABLE void showMarks(bool net, bool stable) {
    auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
    work->setNetStatus(net);
    work->setStableStatus(stable);
  }

 private:
  QList<int> m_keys;
  QList<int> m_tabs;
};

class MessageTest : public QObject {
  Q_OBJECT

 public:
  // The presenter stays the current one of the screen manager for the whole run.
  Q_INVOKABLE void usePage(int page) {
    m_presenter = new CountingPresenter(page);
    HMI::GUI_ScreenManager_C::Instance()->setCurrentScreen(page, m_presenter);
  }
  Q_INVOKABLE int refreshes() const { return m_presenter != nullptr ? m_presenter->refreshes : -1; }

  // A middle-level message naming a user, as the catalogue writes one.
  Q_INVOKABLE void raiseUserMessage(const QString& userName, int bottomType) {
    auto* presenter = HMI::SCR_MessagePresenter_C::Instance();
    presenter->setTitleTopIcon(3, HMI::kMsgLevelMiddle);
    presenter->setContentText(QStringLiteral("User"), QStringLiteral("Logged in: ") + presenter->plainText(userName),
                              {}, {}, {}, HMI::kMsgLevelMiddle);
    HMI::MsgScreenActionBarInfo_ST bar{};
    HMI::MsgScreenActionInfo_ST info{};
    bar.topType = 1;
    bar.barType = 1;
    bar.bottomType = bottomType;
    info.msgScreenSerialNumber = 99;
    presenter->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
    presenter->show(HMI::kMsgLevelMiddle);
  }
  // The catalogue's message of an operation, with its arguments.
  Q_INVOKABLE void raise(const QString& operation, const QVariantList& arguments) {
    HMI::SCR_MessagePresenter_C::Instance()->showCatalogueMessage(operation.toStdString(), arguments);
  }
  Q_INVOKABLE bool isVisible() const { return HMI::SCR_MessagePresenter_C::Instance()->isVisible(); }
  Q_INVOKABLE void hideAll() { HMI::SCR_MessagePresenter_C::Instance()->hideAll(); }
  // From here on a balance reset is only counted, and reported as started.
  Q_INVOKABLE void countResets() {
    Resets() = 0;
    BalanceInterface::IMP_BalanceAccess_C::Instance()->SetResetHandler([] {
      ++Resets();
      return true;
    });
  }
  Q_INVOKABLE int resets() const { return Resets(); }
  Q_INVOKABLE bool serviceContactShown() const {
    return HMI::GUI_ScreenManager_C::Instance()->getServiceInfoScreenIsVisible();
  }
  Q_INVOKABLE void hideServiceContact() { HMI::GUI_ScreenManager_C::Instance()->hideServiceInfoScreen(); }

 private:
  // Outlives any handler that counts into it.
  static int& Resets() {
    static int resets = 0;
    return resets;
  }
  CountingPresenter* m_presenter{nullptr};
};

// The history pages: a stub presenter with the history presenters' properties, and
// publishing reported by the action bar, as the business layer reports it.
class HistoryTest : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* presenter READ presenter CONSTANT)

 public:
  QObject* presenter() { return &m_presenter; }
  Q_INVOKABLE void setPublishing(bool started) {
    HMI::SCR_RegularScreenDataHandler_C::Instance()->setPublishStatus(started);
  }

 private:
  HMI::SCR_HistoryPresenterBase_C m_presenter{98};
};

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() {
    Utilities::SYS_FixNumericLocale();
    HMI::GUI_RegisterTypes();
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    HMI::GUI_PrepareEngine(*engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
    engine->rootContext()->setContextProperty(QStringLiteral("MessageTest"), &m_messages);
    engine->rootContext()->setContextProperty(QStringLiteral("WorkTest"), &m_work);
    engine->rootContext()->setContextProperty(QStringLiteral("HistoryTest"), &m_history);
  }

 private:
  MessageTest m_messages;
  WorkTest m_work;
  HistoryTest m_history;
};

QUICK_TEST_MAIN_WITH_SETUP(gui_qml, Setup)

#include "tst_gui_qml.moc"
