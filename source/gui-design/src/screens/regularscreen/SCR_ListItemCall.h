#pragma once
// How the list-item factory reaches a list container: a JavaScript function of the
// container called by name with its arguments as QVariants, and the conversions of icon,
// visual and image-text names.

#include <QObject>
#include <QString>
#include <QVariant>
#include <initializer_list>

namespace HMI::ListItemCall {

// The function with the values in order (at most ten), on the container's thread: at
// once from there, queued from any other. The result is not examined; Qt logs a
// function that does not exist.
void Invoke(QObject* container, const char* function, std::initializer_list<QVariant> values);
// The function's return value when called on the container's own thread; invalid from
// another thread or when it returns nothing.
QVariant InvokeForResult(QObject* container, const char* function, std::initializer_list<QVariant> values);

// "qrc:///icons/" plus the name; empty for an empty or missing name.
QVariant IconUrl(const char* name);
// "qrc:///visuals/" plus the name; empty for an empty or missing name.
QVariant VisualUrl(const char* name);
// The characters as UTF-8 text, unchanged; empty for a missing one.
QVariant ImageText(const char* text);

}  // namespace HMI::ListItemCall
