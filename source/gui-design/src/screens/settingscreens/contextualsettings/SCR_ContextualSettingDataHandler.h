#pragma once
// The display state of the contextual setting screens and of the applications' result
// screens ("ContextSettingData"): presenters write it, QML reads it. Every property has
// a set_ slot that stores and signals only on a change (texts exactly, lists element by
// element) and a change signal; its values persist across screens.
// GUI thread only; a process-wide singleton, never destroyed.

#include <QObject>
#include <functional>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingProperties.h"

#define SCR_CSD_PROPERTY(type, name, init) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##Changed)
#define SCR_CSD_READ(type, name, init) \
  type name() const { return m_##name; }
#define SCR_CSD_WRITE(type, name, init) void set_##name(const type& value);
#define SCR_CSD_SIGNAL(type, name, init) void name##Changed();
#define SCR_CSD_MEMBER(type, name, init) type m_##name = init;

namespace HMI {

class SCR_ContextualSettingDataHandler_C : public QObject {
  Q_OBJECT
  SCR_CONTEXT_SETTING_PROPERTIES(SCR_CSD_PROPERTY)

 public:
  static SCR_ContextualSettingDataHandler_C* Instance();

  SCR_CONTEXT_SETTING_PROPERTIES(SCR_CSD_READ)

  // Empties the four identification values being edited, without signals.
  void discardTaskIDTempData();
  // A name shortened to the width of a list cell, keeping a "(n)" suffix.
  static QString getAbbreviation(QString text);
  // The same rule with the text widths in pixels given by width.
  static QString getAbbreviation(const QString& text, const std::function<int(const QString&)>& width);

 public slots:
  SCR_CONTEXT_SETTING_PROPERTIES(SCR_CSD_WRITE)

 signals:
  SCR_CONTEXT_SETTING_PROPERTIES(SCR_CSD_SIGNAL)

 private:
  SCR_ContextualSettingDataHandler_C();

  SCR_CONTEXT_SETTING_PROPERTIES(SCR_CSD_MEMBER)
};

}  // namespace HMI
