#pragma once
// A call the recording list container received, as one line: the function and its
// arguments joined with "|", text lists joined with ",".

#include <QStringList>
#include <string>

#include "ListItemRecordingContainer.h"

namespace GuiTest {

inline std::string Line(const RecordingContainer::Call& call) {
  QStringList parts{call.function};
  for (const QVariant& argument : call.arguments)
    parts << (argument.typeId() == QMetaType::QStringList ? argument.toStringList().join(QLatin1Char(','))
                                                          : argument.toString());
  return parts.join(QLatin1Char('|')).toStdString();
}

}  // namespace GuiTest
