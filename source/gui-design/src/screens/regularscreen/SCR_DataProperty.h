#pragma once
// The change test of the QML data objects' setters: texts exactly, lists element by
// element, colours by their value, everything else by ==.

#include <QColor>
#include <QList>
#include <QThread>
#include <QVariant>
#include <cstring>

namespace HMI {

template <typename T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}

template <>
inline bool SameValue(const QColor& a, const QColor& b) {
  return a.isValid() == b.isValid() && a.rgba64() == b.rgba64();
}

// Lists of bool and int compare by their bytes.
template <>
inline bool SameValue(const QList<bool>& a, const QList<bool>& b) {
  return a.size() == b.size() && (a.isEmpty() || std::memcmp(a.constData(), b.constData(), a.size()) == 0);
}

template <>
inline bool SameValue(const QList<int>& a, const QList<int>& b) {
  return a.size() == b.size() &&
         (a.isEmpty() || std::memcmp(a.constData(), b.constData(), a.size() * sizeof(int)) == 0);
}

}  // namespace HMI

// The data objects are written on the GUI thread only; a write from elsewhere is a
// caller's fault that debug builds stop at.
#define SCR_ASSERT_OWN_THREAD() Q_ASSERT_X(thread() == QThread::currentThread(), Q_FUNC_INFO, "written off its thread")
