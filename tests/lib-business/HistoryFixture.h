/*
 * Puts the history manager into a known state around each test case: date, user name, operating
 * mode and record writer are set before Init runs. TearDown releases the manager first and only
 * then takes the writer and the clock away, with the base fixture framing both ends. Tests reach
 * the manager through History() and read single entries through Info().
 */
#pragma once
// The business fixture with the history manager started, a fixed clock and nobody
// logged in.

#include <cstring>
#include <string>

#include "BusinessFixture.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryMngr.h"

namespace BusinessTest {

// The arguments run year first while the date is filled day first: ClockOf(2026, 12, 17) gives
// {17, 12, 2026} at 12:00. Fields not set here stay zero.
inline Utilities::SYS_Clock_ST ClockOf(uint16_t year, uint8_t month, uint8_t day, uint8_t hour = 12,
                                       uint8_t minute = 0) {
  Utilities::SYS_Clock_ST clock{};
  clock.date = {day, month, year};
  clock.time.hour = hour;
  clock.time.minute = minute;
  return clock;
}

class HistoryFixture : public BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    BalanceBusiness::SYS_ClockSource_C::SetSource([] { return ClockOf(2026, 12, 17); });
    BalanceBusiness::SYS_CurrentUser_C::SetCurrentUserName("");
    BalanceBusiness::SYS_CurrentUser_C::SetOperatingMode(0);
    History()->SetRecordWriter({});
    History()->Init();
  }
  void TearDown() override {
    History()->Release();
    History()->SetRecordWriter({});
    BalanceBusiness::SYS_ClockSource_C::SetSource({});
    BalanceBusiness::SYS_CurrentUser_C::SetCurrentUserName("");
    BusinessFixture::TearDown();
  }
  static BalanceBusiness::UTL_HistoryMngr_C* History() { return BalanceBusiness::UTL_HistoryMngr_C::Instance(); }
  // The lookup's result is dropped. The record starts zeroed, so a lookup that writes nothing
  // yields zeros.
  static BalanceBusiness::CFG_HistoryNumberData_ST Info(uint32_t kind) {
    BalanceBusiness::CFG_HistoryNumberData_ST info{};
    (void)History()->GetHistoryInfo(kind, info);
    return info;
  }
};

}  // namespace BusinessTest
