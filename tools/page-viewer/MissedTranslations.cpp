#include "MissedTranslations.h"

#include <QFile>
#include <QList>
#include <algorithm>

namespace Viewer {

namespace {

// A tab or line break in a text would break the line it is listed on.
QString Cell(QString text) {
  return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

}  // namespace

QString MissedTranslations::translate(const char* context, const char* source, const char* disambiguation,
                                      int n) const {
  (void)disambiguation;
  (void)n;
  if (source == nullptr) return {};
  const QString text = QString::fromUtf8(source);
  // Only what holds a word can be left untranslated.
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_missed.insert({QString::fromUtf8(context != nullptr ? context : ""), text});
  }
  return {};
}

void MissedTranslations::Report(long page) const {
  const QByteArray file = qgetenv("BELSORA_VIEWER_UNTRANSLATED");
  if (file.isEmpty()) return;
  QList<std::pair<QString, QString>> missed;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    missed = QList<std::pair<QString, QString>>(m_missed.begin(), m_missed.end());
  }
  std::sort(missed.begin(), missed.end());
  QByteArray lines;
  for (const auto& [context, text] : missed)
    lines += QStringLiteral("%1\t%2\t%3\n").arg(page).arg(Cell(context), Cell(text)).toUtf8();
  QFile out(QString::fromLocal8Bit(file));
  if (lines.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  // One write, so the pages the gallery draws at once do not mix their lines.
  (void)out.write(lines);
}

}  // namespace Viewer
