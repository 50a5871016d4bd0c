#pragma once
// The texts a page asks the translator for that no catalogue of its language holds: such a
// text shows in English whatever the language (a context the catalogues lack, a text built
// at run time). Installed before the catalogues, so that it is asked last, only for what
// none of them had; it answers nothing itself.

#include <QSet>
#include <QString>
#include <QTranslator>
#include <mutex>
#include <utility>

namespace Viewer {

class MissedTranslations : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;
  bool isEmpty() const override { return false; }

  // One line each, page, context and text, appended to the file BELSORA_VIEWER_UNTRANSLATED
  // names (the gallery's pages share it).
  void Report(long page) const;

 private:
  mutable std::mutex m_mutex;  // the business layer's threads translate too
  mutable QSet<std::pair<QString, QString>> m_missed;
};

}  // namespace Viewer
