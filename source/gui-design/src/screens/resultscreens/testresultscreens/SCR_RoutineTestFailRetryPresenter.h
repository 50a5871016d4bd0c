#pragma once
// Pages 456 to 458: a routine test (sensitivity, repeatability, eccentricity) failed and a
// failed test blocks the balance. With retries left the page offers the retry (bottom
// key) and the block at once (centre key); with none the bottom key blocks. Blocking
// uses the reason the business layer stored in the block record. No other key leaves the
// page, Home among them: the retry or the blocked state that follows changes the screen.
// The retry state is read once, when the page is shown. GUI thread; owned by the screen
// manager.

#include <cstdint>

#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_RoutineTestFailRetryPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_RoutineTestFailRetryPresenter_C(int page);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void createGenericContentItems(QObject* container) override;

  uint32_t application() const { return m_application; }
  uint8_t retriesLeft() const { return m_retry.retriesLeft; }

 private:
  void blockBalance();

  uint32_t m_application{0};  // 29 to 31; 0 for a page of no test
  BalanceBusiness::CFG_TestRetry_ST m_retry{};
};

}  // namespace HMI
