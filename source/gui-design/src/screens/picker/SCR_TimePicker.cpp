#include "screens/picker/SCR_TimePicker.h"

namespace HMI {

namespace {

QString TwoDigits(int value) {
  return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

bool TwelveHourFormat(int format) { return format == 1 || format == 3; }

}  // namespace

void SCR_TimePicker_C::setTimeFormat(BalanceInterface::TimeFormat_E format) {
  m_format = format;
  m_is12Hour = TwelveHourFormat(static_cast<int>(format));
  if (m_is12Hour)
    m_hour.setRange(1, 12);
  else
    m_hour.setRange(0, 23);
}

void SCR_TimePicker_C::setTimeValue(unsigned char hour, unsigned char minute) {
  if (minute >= 60 || hour > 23) return;
  int column = hour;
  if (m_is12Hour) {
    m_isAM = hour < 12;
    column = hour == 0 || hour == 12 ? 12 : hour % 12;
  }
  m_hour.setValue(column);
  m_minute.setValue(minute);
}

uint8_t SCR_TimePicker_C::getHourValue() const {
  const int column = m_hour.getCurrentValue();
  if (!m_is12Hour) return static_cast<uint8_t>(column);
  return static_cast<uint8_t>(m_isAM ? column % 12 : column % 12 + 12);
}

QString SCR_TimePicker_C::getAMPMText() const {
  if (!m_is12Hour) return {};
  return m_isAM ? QStringLiteral("AM") : QStringLiteral("PM");
}

void SCR_TimePicker_C::stepHour(bool up) {
  if (up) {
    m_hour.increment();
    if (m_is12Hour && m_hour.getCurrentValue() == 12) m_isAM = !m_isAM;
  } else {
    m_hour.decrement();
    if (m_is12Hour && m_hour.getCurrentValue() == 11) m_isAM = !m_isAM;
  }
}

void SCR_TimePicker_C::handlePickerChanged(GUI_QMLDefinitions_C::QML_PickerIndex_E column,
                                           GUI_QMLDefinitions_C::QML_PickerKey_E key) {
  const bool up = key == GUI_QMLDefinitions_C::QML_PickerKey_E_Increase;
  if (!up && key != GUI_QMLDefinitions_C::QML_PickerKey_E_Decrease) return;
  if (column == GUI_QMLDefinitions_C::QML_PickerIndex_E_1) {
    stepHour(up);
  } else if (column == GUI_QMLDefinitions_C::QML_PickerIndex_E_2) {
    const int before = m_minute.getCurrentValue();
    if (up)
      m_minute.increment();
    else
      m_minute.decrement();
    const int after = m_minute.getCurrentValue();
    if (before == 59 && after == 0) stepHour(true);
    if (before == 0 && after == 59) stepHour(false);
  }
}

QStringList SCR_TimePicker_C::getPickerBarValue() const {
  return {TwoDigits(m_hour.getCurrentValue()), TwoDigits(m_minute.getCurrentValue())};
}

QString SCR_TimePicker_C::getDotIcon() const {
  const int format = static_cast<int>(m_format);
  return format == 0 || format == 1 ? QStringLiteral("colon_input_bar") : QStringLiteral("dot_input_bar");
}

}  // namespace HMI
