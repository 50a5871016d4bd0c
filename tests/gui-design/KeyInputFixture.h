#pragma once
// What the tests of the application object's key filter share: the business fixture
// with the key beep on and the buzzer recorded, the access doubles in front of the
// business layer, and key events sent through the real filter.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "StateFixture.h"
#include "balance/utils/UTL_DataOwner.h"
#include "common/GUI_PageTable.h"
#include "common/GUI_QtApplication.h"
#include "common/GUI_StubPresenter.h"
#include "common/GUI_TextEntryPages.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

namespace GuiKeys {

using BalanceBusiness::SYS_PeripheralMngr_C;
using HMI::GUI_QtApplication_C;
using HMI::GUI_ScreenManager_C;
using Strings = std::vector<std::string>;
constexpr int kPower = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_Power;
constexpr int kLongPress = HMI::GUI_QMLDefinitions_C::QML_KeyEvent_E_LongPress_Power;

// The Qt key of a character as a keyboard sends it (a letter as its capital).
inline int KeyOf(char c) { return c == '`' ? int{Qt::Key_QuoteLeft} : int{QChar::fromLatin1(c).toUpper().unicode()}; }

inline GUI_QtApplication_C* Application() { return static_cast<GUI_QtApplication_C*>(QCoreApplication::instance()); }

inline size_t Count(const std::string& log, const std::string& text) {
  size_t n = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
  return n;
}

// An object events are sent to; it notes what reaches it past the filter.
class Target : public QObject {
 public:
  bool event(QEvent* event) override {
    seen.push_back(event->type());
    return QObject::event(event);
  }
  bool Saw(QEvent::Type type) const { return std::find(seen.begin(), seen.end(), type) != seen.end(); }
  std::vector<QEvent::Type> seen;
};

// The business fixture with the key beep on and the buzzer recorded, and the access
// doubles in front of the business layer.
class KeyInput : public BusinessTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    if (HasFatalFailure()) return;
    GuiTest::Doubles().Reset();
    auto sounds = std::make_unique<BalanceBusiness::BALTypes>();
    std::memset(sounds->bytes, 0, sizeof sounds->bytes);
    sounds->bytes[10] = 1;  // key beep
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(SYS_PeripheralMngr_C::kSettings, sounds.get()),
              1);
    SYS_PeripheralMngr_C::Instance()->Init();
    GuiTest::Flush();
    m_log.Clear();
  }
  void TearDown() override {
    manager->setCurrentScreen(0, nullptr);
    GuiTest::Flush();
    StateFixture::TearDown();
  }

  // Makes the page current as after its set-up (the splash gone after the first).
  void Show(int page) {
    manager->setCurrentScreen(page, new HMI::SCR_StubPresenter_C(page));
    manager->onQmlCompleted();
    GuiTest::Flush();
    ClearRecorded();
  }
  // True when the filter consumed the event.
  bool Key(QEvent::Type type, int key, const QString& text = {}, bool repeat = false) {
    target.seen.clear();
    QKeyEvent event(type, key, Qt::NoModifier, text, repeat, 1);
    QCoreApplication::sendEvent(&target, &event);
    return !target.Saw(type);
  }
  bool Press(int key, const QString& text = {}, bool repeat = false) {
    return Key(QEvent::KeyPress, key, text, repeat);
  }
  bool Release(int key, const QString& text = {}, bool repeat = false) {
    return Key(QEvent::KeyRelease, key, text, repeat);
  }
  // Where the calls of the stand-ins went.
  virtual Strings Recorded() { return m_log.Calls(); }
  virtual void ClearRecorded() { m_log.Clear(); }
  // What the keyboard data object and the current presenter were handed.
  Strings Typed() {
    Strings typed;
    for (const auto& call : Recorded()) {
      if (call.rfind("SCR_StubPresenter_C::alphaKeyHandle", 0) == 0 ||
          call.rfind("SCR_StubPresenter_C::inputBarKeyHandle", 0) == 0 ||
          call.rfind("SCR_StubPresenter_C::selectionKeyHandle", 0) == 0 ||
          call.rfind("SCR_StubPresenter_C::handleKeyEvent", 0) == 0 ||
          call.rfind("SCR_ContextualSettingDataHandler_C::", 0) == 0 || call.rfind("GetUncompleteResult", 0) == 0 ||
          call.rfind("GetSearchResult", 0) == 0 || call.rfind("StartByIndex", 0) == 0)
        typed.push_back(call.substr(call.find("::") == std::string::npos ? 0 : call.find("::") + 2));
    }
    return typed;
  }
  static std::vector<int> Keys(const QSignalSpy& spy) {
    std::vector<int> keys;
    for (const auto& arguments : spy) keys.push_back(arguments.at(0).toInt());
    return keys;
  }
  // Lets the timers that are due run.
  static void RunDueTimers() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // Holds the power key for about that long without letting anything run, then lets
  // the timers that have come due fire.
  void HoldPower(unsigned milliseconds) {
    EXPECT_TRUE(Press(Qt::Key_F10));
    QThread::msleep(milliseconds);
    RunDueTimers();
  }

  Target target;
  GUI_ScreenManager_C* manager = GUI_ScreenManager_C::Instance();
  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
};

}  // namespace GuiKeys
