#pragma once
// What the user-interface tests share: the application object of the program, made
// once per test program before any test runs (offscreen), a recorder of the calls
// the stand-ins report, and the screen manager started as the program starts it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "balance/system/core/SYS_CallRecorder.h"
#include "common/GUI_PageProvider.h"
#include "common/GUI_StubPresenter.h"
#include "main/GUI_Startup.h"
#include "managers/GUI_ScreenManager.h"
#include "time/SYS_RealTimeClock_I.h"

namespace GuiTest {

class Calls : public BalanceBusiness::SYS_CallRecorder_I {
 public:
  Calls() { BalanceBusiness::SYS_CallRecorder::Set(this); }
  ~Calls() override { BalanceBusiness::SYS_CallRecorder::Set(nullptr); }
  Calls(const Calls&) = delete;
  Calls& operator=(const Calls&) = delete;

  void Record(const std::string& call) override {
    std::function<void(const std::string&)> hook;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_calls.push_back(call);
      hook = m_hook;
    }
    if (hook) hook(call);
  }
  std::vector<std::string> All() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  // The calls that start with prefix, in order.
  std::vector<std::string> Starting(const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& call : All()) {
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }
  // The calls that start with one of the prefixes, in order.
  std::vector<std::string> StartingWithAny(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> found;
    for (const auto& call : All()) {
      for (const char* prefix : prefixes) {
        if (call.rfind(prefix, 0) == 0) {
          found.push_back(call);
          break;
        }
      }
    }
    return found;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }
  // Runs after each call is noted, on the calling thread; empty for none.
  void SetHook(std::function<void(const std::string&)> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hook = std::move(hook);
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
  std::function<void(const std::string&)> m_hook;
};

// Sleeps until something is due or `ms` (at most 10) has passed, then handles all that is
// due, as processEvents with a time limit does. That alone returns at once when nothing is
// due: a wait loop checking its condition between such calls kept a core busy.
inline void AwaitEvents(int ms) {
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(ms < 10 ? ms : 10);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

// Delivers everything posted so far, deferred deletions included.
inline void Flush() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Outside an event loop deferred deletions wait for an explicit request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The QML root loaded into the engine, the keyboards preloaded and the start-up page
// showing, as at program start.
inline testing::AssertionResult StartScreenManager(QQmlApplicationEngine& engine) {
  HMI::GUI_RegisterTypes();
  HMI::GUI_PrepareEngine(engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  auto* manager = HMI::GUI_ScreenManager_C::Instance();
  manager->Initialize(&engine);
  if (engine.rootObjects().size() != 1) return testing::AssertionFailure() << "the QML root did not load";
  if (!manager->wait(60000)) return testing::AssertionFailure() << "the keyboards were not preloaded";
  Flush();
  return testing::AssertionSuccess();
}

// While it lives, the page gets a recording stand-in presenter in place of its built
// one, for tests of the navigation and the key routing that watch what reaches a page.
class StubPage {
 public:
  explicit StubPage(int page) : StubPage({page}) {}
  // Several pages, so a test of the screen manager keeps its pages stand-ins whichever
  // of them get their presenters.
  StubPage(std::initializer_list<int> pages) {
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest(
        [stubbed = std::vector<int>(pages)](int shown) -> HMI::SCR_BasePresenter_C* {
          for (const int page : stubbed) {
            if (page == shown) return new HMI::SCR_StubPresenter_C(shown);
          }
          return nullptr;
        });
  }
  ~StubPage() { HMI::GUI_PageProvider_C::SetPresenterMakerForTest({}); }
  StubPage(const StubPage&) = delete;
  StubPage& operator=(const StubPage&) = delete;
};

// While it lives, the platform's clock starts at a moment and moves on a second at each
// reading: two readings of a case never fall in the same second, as on a balance whose
// clock passes a second's boundary between them.
class TickingClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  explicit TickingClock(std::time_t start) : m_next(start) { PlatformCore::SYS_RealTimeClock_I::SetClockSource(this); }
  ~TickingClock() override { PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr); }
  TickingClock(const TickingClock&) = delete;
  TickingClock& operator=(const TickingClock&) = delete;
  timespec Now() override { return {m_next.fetch_add(1), 0}; }

 private:
  std::atomic<std::time_t> m_next;
};

}  // namespace GuiTest
