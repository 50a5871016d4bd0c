#pragma once
// The data of the preloaded pages ("PreloadScreenData"): what those pages show while no
// presenter is attached (the basic weighing profile of the weighing-configuration
// pages, the quick-settings texts) and a toggle with which presenters ask the preloaded
// pages to refresh: its value means nothing, its change signal is the request.
// GUI thread only; a process-wide singleton, never destroyed.

#include <QObject>
#include <QString>

#include "common/GUI_QMLDefinitions.h"
#include "screens/regularscreen/SCR_PreloadProperties.h"

#define SCR_PRELOAD_PROPERTY(type, name, init, signal) Q_PROPERTY(type name READ name WRITE set_##name NOTIFY signal)
#define SCR_PRELOAD_READ(type, name, init, signal) \
  type name() const { return m_##name; }
#define SCR_PRELOAD_WRITE(type, name, init, signal) void set_##name(const type& value);
#define SCR_PRELOAD_SIGNAL(type, name, init, signal) void signal();
#define SCR_PRELOAD_MEMBER(type, name, init, signal) type m_##name = init;

namespace HMI {

class SCR_PreloadDataHandler_C : public GUI_QMLDefinitions_C {
  Q_OBJECT
  SCR_PRELOAD_PROPERTIES(SCR_PRELOAD_PROPERTY)

 public:
  static SCR_PreloadDataHandler_C* Instance();
  void Initialize() {}
  SCR_PRELOAD_PROPERTIES(SCR_PRELOAD_READ)

 public slots:
  SCR_PRELOAD_PROPERTIES(SCR_PRELOAD_WRITE)

 signals:
  SCR_PRELOAD_PROPERTIES(SCR_PRELOAD_SIGNAL)

 private:
  SCR_PreloadDataHandler_C() = default;

  SCR_PRELOAD_PROPERTIES(SCR_PRELOAD_MEMBER)
};

}  // namespace HMI
