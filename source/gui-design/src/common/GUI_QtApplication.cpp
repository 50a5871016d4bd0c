#include "common/GUI_QtApplication.h"

#include "managers/GUI_GuiManager.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/common/GUI_QtApplication.cpp";
}

GUI_QtApplication_C::GUI_QtApplication_C(int& argc, char** argv) : QGuiApplication(argc, argv) {
  installEventFilter(this);
  GUI_GuiManager_C* manager = GUI_GuiManager_C::Instance();
  connect(this, SIGNAL(terminalBarKeyPressed(int)), manager, SLOT(handleTerminalBarKeyPressed(int)));
  connect(this, SIGNAL(qtApplicationKeyPressed()), manager, SLOT(handleQtApplicationKeyPressed()));
}

GUI_QtApplication_C::~GUI_QtApplication_C() { m_barcodeInput.clear(); }

void GUI_QtApplication_C::emit_TerminalBarKeyPressed(GUI_QMLDefinitions_C::QML_KeyEvent_E key) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "emit_TerminalBarKeyPressed, event: %d",
                               static_cast<int>(key));
  emit terminalBarKeyPressed(key);
}

// The front keys, the external keyboard and the barcode reader are handled here once
// their screens exist; until then every event passes on.
bool GUI_QtApplication_C::eventFilter(QObject* object, QEvent* event) {
  return QGuiApplication::eventFilter(object, event);
}

void GUI_QtApplication_C::timerEvent(QTimerEvent* event) { QGuiApplication::timerEvent(event); }

}  // namespace HMI
