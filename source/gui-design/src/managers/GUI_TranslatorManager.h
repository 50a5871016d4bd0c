#pragma once
// The program's translator ("TR"). Stands in until the language switching is built:
// Initialize is recorded and no translation file is loaded yet. GUI thread; a
// process-wide singleton, never destroyed.

#include <QObject>

class QQmlEngine;

namespace HMI {

class GUI_QtApplication_C;

class GUI_TranslatorManager_C : public QObject {
  Q_OBJECT

 public:
  static GUI_TranslatorManager_C* Instance();

  void Initialize(GUI_QtApplication_C& application, QQmlEngine* engine);

 private:
  GUI_TranslatorManager_C() = default;

  QQmlEngine* m_engine{nullptr};
};

}  // namespace HMI
