#include "screens/picker/SCR_DatePicker.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace HMI {

namespace {

using Key = GUI_QMLDefinitions_C::QML_PickerKey_E;

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2037;

constexpr std::array<const char*, 12> kMonthAbbreviations{
    QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Jan"), QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Feb"),
    QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Mar"), QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Apr"),
    QT_TRANSLATE_NOOP("SCR_DatePicker_C", "May"), QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Jun"),
    QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Jul"), QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Aug"),
    QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Sep"), QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Oct"),
    QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Nov"), QT_TRANSLATE_NOOP("SCR_DatePicker_C", "Dec")};

QString TwoDigits(int value) {
  return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

}  // namespace

bool SCR_DatePicker_C::isDateValid(unsigned day, unsigned month, unsigned year) {
  if (day == 0 || month == 0 || year < kFirstYear || year > kLastYear) return false;
  return day <= static_cast<unsigned>(getMonthLength(static_cast<int>(month), static_cast<int>(year)));
}

int SCR_DatePicker_C::getMonthLength(int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 2:
      // Every year divisible by 4 between 1970 and 2037 is a leap year.
      return year % 4 == 0 ? 29 : 28;
    default:
      return 30;
  }
}

void SCR_DatePicker_C::setDateValue(unsigned char day, unsigned char month, unsigned short year) {
  if (!isDateValid(day, month, year)) return;
  // The day column follows the month, so a valid day is never refused by the range a
  // shorter month left behind.
  m_day.setRange(1, getMonthLength(month, year));
  m_day.setValue(day);
  m_month.setValue(month);
  m_year.setValue(year);
}

QString SCR_DatePicker_C::getMonthAbbr(int month) {
  if (month < 1 || month > 12) return {};
  return QCoreApplication::translate("SCR_DatePicker_C", kMonthAbbreviations[static_cast<size_t>(month - 1)]);
}

SCR_DatePicker_C::Column SCR_DatePicker_C::columnAt(int index) const {
  static constexpr Column kDayMonthYear[] = {Column::Day, Column::Month, Column::Year};
  static constexpr Column kMonthDayYear[] = {Column::Month, Column::Day, Column::Year};
  static constexpr Column kYearMonthDay[] = {Column::Year, Column::Month, Column::Day};
  if (index < 0 || index > 2) return Column::None;
  switch (static_cast<int>(m_format)) {
    case 0:
    case 2:
      return kDayMonthYear[index];
    case 1:
    case 3:
      return kMonthDayYear[index];
    case 4:
    case 5:
    case 6:
      return kYearMonthDay[index];
    default:
      return Column::None;
  }
}

void SCR_DatePicker_C::handlePickerChanged(GUI_QMLDefinitions_C::QML_PickerIndex_E column, Key key) {
  switch (columnAt(static_cast<int>(column))) {
    case Column::Day:
      handleDayChanged(key);
      break;
    case Column::Month:
      handleMonthChanged(key);
      break;
    case Column::Year:
      handleYearChanged(key);
      break;
    case Column::None:
      break;
  }
}

// A year carried by a day or month step wraps over the whole calendar, not the
// column's range: a carried year outside the column then leaves it unchanged.
int SCR_DatePicker_C::CarriedYear(int year, int step) {
  year += step;
  if (year > kLastYear) return kFirstYear;
  if (year < kFirstYear) return kLastYear;
  return year;
}

void SCR_DatePicker_C::handleDayChanged(Key key) {
  int day = m_day.getCurrentValue();
  int month = m_month.getCurrentValue();
  int year = m_year.getCurrentValue();
  m_day.setRange(1, getMonthLength(month, year));
  if (key == GUI_QMLDefinitions_C::QML_PickerKey_E_Increase) {
    m_day.increment();
    day = m_day.getCurrentValue();
    if (day == 1) {
      m_month.increment();
      month = m_month.getCurrentValue();
      if (month == 1) year = CarriedYear(year, 1);
    }
  } else if (key == GUI_QMLDefinitions_C::QML_PickerKey_E_Decrease) {
    if (day == 1) {
      m_month.decrement();
      month = m_month.getCurrentValue();
      if (month == 12) year = CarriedYear(year, -1);
      day = getMonthLength(month, year);
      m_day.setRange(1, day);
    } else {
      m_day.decrement();
      day = m_day.getCurrentValue();
    }
  }
  setDateValue(static_cast<unsigned char>(day), static_cast<unsigned char>(month), static_cast<unsigned short>(year));
}

void SCR_DatePicker_C::handleMonthChanged(Key key) {
  int year = m_year.getCurrentValue();
  const int yearBefore = year;
  if (key == GUI_QMLDefinitions_C::QML_PickerKey_E_Increase) {
    m_month.increment();
    if (m_month.getCurrentValue() == 1) year = CarriedYear(year, 1);
  } else if (key == GUI_QMLDefinitions_C::QML_PickerKey_E_Decrease) {
    m_month.decrement();
    if (m_month.getCurrentValue() == 12) year = CarriedYear(year, -1);
  }
  const int month = m_month.getCurrentValue();
  // February is never at the turn of the year, so the year before the step is its year.
  const int length = getMonthLength(month, month == 2 ? yearBefore : year);
  const int day = std::min(m_day.getCurrentValue(), length);
  setDateValue(static_cast<unsigned char>(day), static_cast<unsigned char>(month), static_cast<unsigned short>(year));
}

void SCR_DatePicker_C::handleYearChanged(Key key) {
  if (key == GUI_QMLDefinitions_C::QML_PickerKey_E_Increase)
    m_year.increment();
  else if (key == GUI_QMLDefinitions_C::QML_PickerKey_E_Decrease)
    m_year.decrement();
  const int month = m_month.getCurrentValue();
  const int year = m_year.getCurrentValue();
  const int day = std::min(m_day.getCurrentValue(), getMonthLength(month, year));
  setDateValue(static_cast<unsigned char>(day), static_cast<unsigned char>(month), static_cast<unsigned short>(year));
}

QStringList SCR_DatePicker_C::getPickerBarValue() const {
  const int day = m_day.getCurrentValue();
  const int month = m_month.getCurrentValue();
  const QString year = QString::number(m_year.getCurrentValue());
  switch (static_cast<int>(m_format)) {
    case 0:
      return {QString::number(day), getMonthAbbr(month), year};
    case 1:
      return {getMonthAbbr(month), QString::number(day), year};
    case 2:
      return {TwoDigits(day), TwoDigits(month), year};
    case 3:
      return {TwoDigits(month), TwoDigits(day), year};
    case 4:
    case 5:
    case 6:
      return {year, TwoDigits(month), TwoDigits(day)};
    default:
      return {QString(), QString(), QString()};
  }
}

QString SCR_DatePicker_C::getDotIcon() const {
  switch (static_cast<int>(m_format)) {
    case 1:
    case 6:
      return {};
    case 3:
    case 5:
      return QStringLiteral("slash_input_bar");
    case 4:
      return QStringLiteral("dash_en_input_bar");
    default:
      return QStringLiteral("dot_input_bar");
  }
}

}  // namespace HMI
