/*
 * Measures the pixel width of a UTF-8 text, with Qt's font metrics when a GUI application exists
 * and with a fixed count per character otherwise.
 */
#include "balance/publish/formatter/printer/PUB_PrintTextMeasure.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QString>
#include <memory>

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/printer/PUB_PrintTextMeasure";

// The reference points to thread-local storage: use it on the calling thread only.
QFont& ThreadFont() {
  // Building the font looks it up in the font database; once per thread is enough.
  thread_local std::unique_ptr<QFont> font;
  if (!font) {
    font = std::make_unique<QFont>(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    font->setHintingPreference(QFont::PreferVerticalHinting);
    font->setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font->setPixelSize(12);
    font->setStyleStrategy(QFont::NoAntialias);
  }
  return *font;
}

// Counts UTF-16 units: two Latin letters and one ideograph give 6 + 6 + 12 = 24.
int Estimate(const QString& text) {
  int width = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool wide = (u >= 0x2E80 && u <= 0xFE4F) || u == 0xFF08 || u == 0xFF09 || u == 0xFF0C || u == 0xFF1A;
    width += wide ? 12 : 6;
  }
  return width;
}

}  // namespace

int PUB_QtTextMeasure_C::PixelWidth(const std::string& text) {
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // The cast also yields null for a plain QCoreApplication, which has no fonts to measure with.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return Estimate(qtext);
  const QFontMetrics metrics(ThreadFont());
  const QRect rect = metrics.boundingRect(qtext);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "send to print rec[%d,%d]", rect.width(),
                               rect.height());
  // QRect::right() is the last column inside the rectangle, hence the + 1: columns 0 to 9 are 10
  // pixels wide.
  return rect.right() - rect.left() + 1;
}

}  // namespace BalanceBusiness
