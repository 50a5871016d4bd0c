#pragma once
// The date picker: day, month and year columns in the order of the date format, with
// the calendar's month lengths (February has 29 days in years divisible by 4, which
// holds for every year of the range 1970 to 2037). A presenter owns one, hands it the
// picker keys and shows its column texts and separator through RegularScreenData.
// Invalid dates are refused silently.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_QMLDefinitions.h"
#include "screens/picker/SCR_GenericPicker.h"

namespace HMI {

class SCR_DatePicker_C {
 public:
  SCR_DatePicker_C() = default;

  void setYearRange(int from, int to) { m_year.setRange(from, to); }
  void setDateFormat(BalanceInterface::DateFormat_E format) { m_format = format; }
  BalanceInterface::DateFormat_E getDateFormat() const { return m_format; }
  uint8_t getDayValue() const { return static_cast<uint8_t>(m_day.getCurrentValue()); }
  uint8_t getMonthValue() const { return static_cast<uint8_t>(m_month.getCurrentValue()); }
  uint16_t getYearValue() const { return static_cast<uint16_t>(m_year.getCurrentValue()); }
  // Only a valid date is taken.
  void setDateValue(unsigned char day, unsigned char month, unsigned short year);
  static bool isDateValid(unsigned day, unsigned month, unsigned year);
  static int getMonthLength(int month, int year);

  void handlePickerChanged(GUI_QMLDefinitions_C::QML_PickerIndex_E column, GUI_QMLDefinitions_C::QML_PickerKey_E key);
  // The three column texts in the format's order; empty for a format outside 0 to 6.
  QStringList getPickerBarValue() const;
  // The separator icon's name; empty where the format has none.
  QString getDotIcon() const;
  // The month's abbreviation as the user's language writes it; empty for any other number.
  static QString getMonthAbbr(int month);

 private:
  enum class Column { Day, Month, Year, None };
  static int CarriedYear(int year, int step);
  Column columnAt(int index) const;
  void handleDayChanged(GUI_QMLDefinitions_C::QML_PickerKey_E key);
  void handleMonthChanged(GUI_QMLDefinitions_C::QML_PickerKey_E key);
  void handleYearChanged(GUI_QMLDefinitions_C::QML_PickerKey_E key);

  SCR_GenericPicker_C m_day{1, 31, true};
  SCR_GenericPicker_C m_month{1, 12, true};
  SCR_GenericPicker_C m_year{1970, 2037, true};
  BalanceInterface::DateFormat_E m_format{static_cast<BalanceInterface::DateFormat_E>(2)};
};

}  // namespace HMI
