#include "screens/picker/SCR_GenericPicker.h"

namespace HMI {

void SCR_GenericPicker_C::setRange(int32_t minimum, int32_t maximum) {
  if (minimum >= maximum) return;
  m_minimum = minimum;
  m_maximum = maximum;
}

void SCR_GenericPicker_C::setValue(int32_t value) {
  if (value < m_minimum || value > m_maximum) return;
  m_value = value;
}

void SCR_GenericPicker_C::increment() {
  if (m_value < m_maximum)
    ++m_value;
  else if (m_wrap)
    m_value = m_minimum;
}

void SCR_GenericPicker_C::decrement() {
  if (m_value > m_minimum)
    --m_value;
  else if (m_wrap)
    m_value = m_maximum;
}

}  // namespace HMI
