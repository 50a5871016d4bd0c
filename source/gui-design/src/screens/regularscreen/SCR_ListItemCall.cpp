#include "screens/regularscreen/SCR_ListItemCall.h"

#include <QThread>
#include <array>
#include <vector>

#include "managers/GUI_ScreenManager.h"

namespace HMI::ListItemCall {

namespace {

constexpr size_t kMaxValues = 10;

// The values as the meta-object call takes them; unused places stay empty.
struct Arguments {
  explicit Arguments(std::initializer_list<QVariant> values) : values(values) {
    size_t i = 0;
    for (const QVariant& value : this->values) {
      if (i == kMaxValues) break;
      generic[i++] = Q_ARG(QVariant, value);
    }
  }
  std::vector<QVariant> values;
  std::array<QGenericArgument, kMaxValues> generic{};
};

}  // namespace

void Invoke(QObject* container, const char* function, std::initializer_list<QVariant> values) {
  if (container == nullptr) return;
  const Arguments a(values);
  const auto& g = a.generic;
  (void)QMetaObject::invokeMethod(container, function, Qt::AutoConnection, g[0], g[1], g[2], g[3], g[4], g[5], g[6],
                                  g[7], g[8], g[9]);  // failures are in Qt's log
}

QVariant InvokeForResult(QObject* container, const char* function, std::initializer_list<QVariant> values) {
  // A queued call cannot answer, and a blocking one could wait on the GUI thread itself.
  if (container == nullptr || container->thread() != QThread::currentThread()) return {};
  QVariant result;
  const Arguments a(values);
  const auto& g = a.generic;
  if (!QMetaObject::invokeMethod(container, function, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), g[0], g[1],
                                 g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9]))
    return {};
  return result;
}

QVariant IconUrl(const char* name) {
  return GUI_ScreenManager_C::getIconImagePath(name != nullptr ? QString::fromUtf8(name) : QString());
}

QVariant VisualUrl(const char* name) {
  return GUI_ScreenManager_C::getVisualImagePath(name != nullptr ? QString::fromUtf8(name) : QString());
}

QVariant ImageText(const char* text) { return text != nullptr ? QString::fromUtf8(text) : QString(); }

}  // namespace HMI::ListItemCall
