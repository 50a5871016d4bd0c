/*
 * Turns a language id into two translation catalogues, one for the interface and one for the
 * business layer, and makes them the ones in force. A change runs through setLanguage: the id is
 * checked against a range and then a table, both catalogues are exchanged, the font is set, and
 * the QML engine re-evaluates its texts last. Initialize has to come first, because until it has
 * stored the engine the catalogues change but the QML texts are not refreshed. updateLanguage adds
 * the work screen's flag to the same path.
 */
#include "managers/GUI_TranslatorManager.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QThread>

#include "common/GUI_QtApplication.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {
namespace {

using BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kSrc = "./source/gui-design/src/managers/GUI_TranslatorManager.cpp";

// Highest id accepted. The range has gaps: 6 passes the range check and is then stopped by the
// lookup in the file table.
constexpr int32_t kLastLanguage = 21;
constexpr int32_t kPortuguese = 19;

// Ids 16, 17 and 18 add a family for their own script behind the common ones, so the common
// families keep precedence for the characters they cover.
const char* FontFamilies(int32_t language) {
  switch (language) {
    case 16:
      return "Noto Sans, Noto Sans Display, Noto Sans SC";
    case 17:
      return "Noto Sans, Noto Sans Display, Noto Sans JP";
    case 18:
      return "Noto Sans, Noto Sans Display, Noto Sans KR";
    default:
      return "Noto Sans, Noto Sans Display";
  }
}

// Loads a catalogue into a new translator and puts it in the place of the old one.
bool LoadInto(std::unique_ptr<QTranslator>& slot, const QString& file) {
  // Loading happens before anything is exchanged, so a failed load leaves the slot and the
  // installed translator as they were. The new one is installed before the old one is removed, so
  // there is no moment without a catalogue. The old one must be removed before the assignment to
  // the slot deletes it.
  auto fresh = std::make_unique<QTranslator>();
  if (!fresh->load(file)) return false;
  QCoreApplication::installTranslator(fresh.get());
  if (slot) QCoreApplication::removeTranslator(slot.get());
  slot = std::move(fresh);
  return true;
}

}  // namespace

GUI_TranslatorManager_C* GUI_TranslatorManager_C::m_pInstance = nullptr;
std::mutex GUI_TranslatorManager_C::m_mutex_Singleton;

GUI_TranslatorManager_C* GUI_TranslatorManager_C::Instance() {
  // A function-local static: created once, race-free, never destroyed.
  static GUI_TranslatorManager_C* const instance = [] {
    std::lock_guard<std::mutex> lock(m_mutex_Singleton);
    m_pInstance = new GUI_TranslatorManager_C;
    return m_pInstance;
  }();
  return instance;
}

GUI_TranslatorManager_C::GUI_TranslatorManager_C() {
  static constexpr struct {
    int32_t language;
    const char* ending;
  } kFiles[] = {{0, "en.qm"},  {1, "de.qm"},  {2, "fr.qm"},  {3, "es.qm"},  {4, "it.qm"},
                {5, "ru.qm"},  {8, "pl.qm"},  {10, "cs.qm"}, {11, "hu.qm"}, {14, "nl.qm"},
                {16, "zh.qm"}, {17, "ja.qm"}, {18, "ko.qm"}, {19, "pt.qm"}, {21, "tr.qm"}};
  // The endings are joined to a path prefix later: id 1 gives ":/belsora_de.qm" and
  // ":/business/belsora_de.qm".
  for (const auto& file : kFiles)
    m_languageFiles.emplace(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(file.language), file.ending);
}

GUI_TranslatorManager_C::~GUI_TranslatorManager_C() = default;

void GUI_TranslatorManager_C::Initialize(GUI_QtApplication_C& application, QQmlEngine* engine) {
  (void)application;  // the one application object; installTranslator is static
  // Must be stored before updateLanguage, whose last step in setLanguage refreshes the texts
  // through this pointer and skips a null one.
  m_engine = engine;
  updateLanguage(GUI_UserManagement_C::Instance()->getLanguage());
}

void GUI_TranslatorManager_C::setLanguage(SYS_MUTIL_LANGUAGE_TYPE_E language) {
  // The translator, the engine and the application font belong to the GUI thread.
  if (QCoreApplication::instance() == nullptr || QThread::currentThread() != QCoreApplication::instance()->thread()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "set language %u outside the GUI thread",
                      static_cast<unsigned>(language));
    return;
  }
  const int32_t value = static_cast<int32_t>(language);
  if (value < 0 || value > kLastLanguage) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "language id %u error", static_cast<unsigned>(value));
    return;
  }
  const auto entry = m_languageFiles.find(language);
  if (entry == m_languageFiles.end()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "get language file %u error", static_cast<unsigned>(value));
    return;
  }
  const std::string file = std::string(":/belsora") + "_" + entry->second;
  // Failure here ends the change with the previous language fully in force. Failure of the
  // business catalogue below does not: by then the interface catalogue is already exchanged, so
  // font and texts have to follow it.
  if (!LoadInto(m_translator, QString::fromStdString(file))) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Load language file %s error", file);
    return;
  }
  const std::string business = std::string(":/business/belsora") + "_" + entry->second;
  if (!LoadInto(m_businessTranslator, QString::fromStdString(business))) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Load language file %s error", business);
    // Printouts in the source texts rather than in the language before.
    if (m_businessTranslator) QCoreApplication::removeTranslator(m_businessTranslator.get());
    m_businessTranslator.reset();
  }
  // The two -1 values leave point size and weight at Qt's defaults; only the families depend on
  // the language.
  QGuiApplication::setFont(QFont(QString::fromLatin1(FontFamilies(value)), -1, -1, false));
  retranslateUi();
}

void GUI_TranslatorManager_C::updateLanguage(SYS_MUTIL_LANGUAGE_TYPE_E language) {
  setLanguage(language);
  // The flag is computed from the requested id: 19 sets it, another id clears it.
  SCR_WorkScreenDataHandler_C::Instance()->set_isPortugalBrazilIcon(static_cast<int32_t>(language) == kPortuguese);
}

void GUI_TranslatorManager_C::retranslateUi() {
  if (m_engine != nullptr) m_engine->retranslate();
}

}  // namespace HMI
