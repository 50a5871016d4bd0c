#include "models/GUI_BusinessMessageDispatch.h"

#include <algorithm>
#include <limits>

#include "balance/system/time/SYS_NetworkTime.h"
#include "common/GUI_HandOver.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "system/SYS_Command.h"

namespace HMI {

namespace {
constexpr std::chrono::seconds kWarningPeriod{1800};
constexpr uint32_t kIntervalMs = 60000;
}  // namespace

GUI_BusinessMessageDispatch_C::GUI_BusinessMessageDispatch_C(Clock clock, NetworkTimeCheck check, Warning warning)
    : m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })),
      m_check(check ? std::move(check) : NetworkTimeCheck([](uint32_t& interval) {
        uint64_t wide = interval;
        BalanceBusiness::SYS_NetworkTime_C::Instance()->On_NTPStatusTriger(wide);
        interval = static_cast<uint32_t>(std::min<uint64_t>(wide, std::numeric_limits<uint32_t>::max()));
      })),
      m_warning(warning ? std::move(warning) : Warning([] {
        // Queued to the GUI thread: the presenter
        // may not exist yet, and made here it would belong to this thread, whose queue
        // nobody reads.
        GUI_RunOnGuiThread([] { SCR_MessagePresenter_C::Instance()->showSoftwareVersionWarningdScreen(); });
      })) {}

GUI_BusinessMessageDispatch_C::~GUI_BusinessMessageDispatch_C() { Stop(); }

void GUI_BusinessMessageDispatch_C::Stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  wait();
}

bool GUI_BusinessMessageDispatch_C::SlotConfirmed() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_slotConfirmed;
}

void GUI_BusinessMessageDispatch_C::run() {
  try {
    auto noted = m_clock();
    bool confirm = false;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      confirm = !m_slotConfirmed;
    }
    // The running system started well: the boot chooser keeps this slot. Done on the
    // first pass, before the business layer is up.
    if (confirm) {
      Utilities::SetActiveSlotAttempts(3);
      std::lock_guard<std::mutex> lock(m_mutex);
      m_slotConfirmed = true;
    }
    for (;;) {
      uint32_t interval = kIntervalMs;
      m_check(interval);
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(interval), [this] { return m_stop; })) return;
      }
      const auto now = m_clock();
      if (now - noted >= kWarningPeriod) {
        noted = now;
        m_warning();
      }
    }
  } catch (...) {
    // Nothing may leave a thread body; the dispatcher ends.
  }
}

}  // namespace HMI
