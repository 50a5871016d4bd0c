#pragma once
// The program's one translator ("TR" in QML, which uses no member of it): maps a
// language to its translation file in the resources, loads it with the business layer's
// catalogue of the same language (printouts, reports and exports are built in the language
// in force), sets the application font for the language's script and has the QML engine
// re-evaluate every translated binding. Unknown languages and files that fail to load are
// logged and change nothing on screen. GUI thread only but for Instance(); a process-wide
// singleton, never destroyed.

#include <QObject>
#include <QTranslator>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "balance/publish/formatter/printer/PUB_PrinterFormatHistory.h"

class QQmlEngine;

namespace HMI {

class GUI_QtApplication_C;

class GUI_TranslatorManager_C : public QObject {
  Q_OBJECT

 public:
  static GUI_TranslatorManager_C* Instance();
  ~GUI_TranslatorManager_C() override;

  // Installs the translator, keeps the engine (not owned) and applies the language of
  // the logged-in user, else of the balance.
  void Initialize(GUI_QtApplication_C& application, QQmlEngine* engine);
  void setLanguage(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E language);
  // setLanguage, then the work screen's Brazilian flag for Portuguese.
  void updateLanguage(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E language);
  void retranslateUi();

 private:
  GUI_TranslatorManager_C();

  std::map<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E, std::string> m_languageFiles;
  // Printouts translate on their own threads: a catalogue is loaded into a fresh translator
  // and swapped in, never reloaded while installed.
  std::unique_ptr<QTranslator> m_translator;
  std::unique_ptr<QTranslator> m_businessTranslator;
  QQmlEngine* m_engine{nullptr};  // not owned

  static GUI_TranslatorManager_C* m_pInstance;
  static std::mutex m_mutex_Singleton;
};

}  // namespace HMI
