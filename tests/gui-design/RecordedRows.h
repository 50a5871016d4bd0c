#pragma once
// The calls a recording list container received, as lines a test compares: the
// function and its arguments joined by "|", texts as they are, lists joined by ",".

#include <QLatin1String>
#include <QStringList>
#include <QVariant>
#include <string>
#include <vector>

#include "ListItemRecordingContainer.h"

namespace GuiTest {

inline std::string Line(const RecordingContainer::Call& call) {
  QStringList parts{call.function};
  for (const QVariant& argument : call.arguments)
    parts << (argument.typeId() == QMetaType::QStringList ? argument.toStringList().join(QLatin1Char(','))
                                                          : argument.toString());
  return parts.join(QLatin1Char('|')).toStdString();
}

inline std::vector<std::string> Lines(const RecordingContainer& container) {
  std::vector<std::string> lines;
  for (const auto& call : container.calls) lines.push_back(Line(call));
  return lines;
}

// The rows a build added: every call after the last destroyItems that adds one.
inline std::vector<std::string> Rows(const RecordingContainer& container) {
  std::vector<std::string> rows;
  for (const auto& call : container.calls) {
    if (call.function == QLatin1String("destroyItems")) rows.clear();
    if (call.function.startsWith(QLatin1String("create"))) rows.push_back(Line(call));
  }
  return rows;
}

}  // namespace GuiTest
