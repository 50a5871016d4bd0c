#pragma once
// The time picker: hour and minute columns in 24-hour form, or in 12-hour form with AM
// and PM for the time formats 1 and 3. A presenter owns one, hands it the picker keys
// and shows its texts through RegularScreenData. Invalid times are refused silently.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_QMLDefinitions.h"
#include "screens/picker/SCR_GenericPicker.h"

namespace HMI {

class SCR_TimePicker_C {
 public:
  SCR_TimePicker_C() = default;

  // Formats 1 and 3 are 12-hour ones (hours 1 to 12); the hour value is not converted.
  void setTimeFormat(BalanceInterface::TimeFormat_E format);
  BalanceInterface::TimeFormat_E getTimeFormat() const { return m_format; }
  // Hours 0 to 23, minutes 0 to 59 in 24-hour form, whatever the format.
  void setTimeValue(unsigned char hour, unsigned char minute);
  // The hour in 24-hour form.
  uint8_t getHourValue() const;
  uint8_t getMinuteValue() const { return static_cast<uint8_t>(m_minute.getCurrentValue()); }
  bool is12Hour() const { return m_is12Hour; }
  bool isAM() const { return m_isAM; }
  // "AM" or "PM" in 12-hour form, else empty.
  QString getAMPMText() const;

  void handlePickerChanged(GUI_QMLDefinitions_C::QML_PickerIndex_E column, GUI_QMLDefinitions_C::QML_PickerKey_E key);
  // The hour column as it holds it and the minute, two digits each.
  QStringList getPickerBarValue() const;
  QString getDotIcon() const;

 private:
  void stepHour(bool up);

  SCR_GenericPicker_C m_hour{0, 23, true};
  SCR_GenericPicker_C m_minute{0, 59, true};
  BalanceInterface::TimeFormat_E m_format{static_cast<BalanceInterface::TimeFormat_E>(0)};
  bool m_is12Hour{false};
  bool m_isAM{false};
};

}  // namespace HMI
