/*
 * Keeps display values behind generated setters that signal only on a change, and shortens long
 * names for a list cell. The one-argument getAbbreviation supplies the font measurement; the
 * overload taking a width function holds the rule itself.
 */
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

#include <QFont>
#include <QFontMetrics>

namespace HMI {

namespace {

constexpr int kCellWidth = 220;
// Counted with the three dots: cutting stops once the result has 11 UTF-16 units or fewer, even if
// it is still too wide.
constexpr int kShortest = 11;

// Drops the last character, a surrogate pair as a whole.
void DropLast(QString& text) {
  int cut = 1;
  if (text.size() >= 2 && text.back().isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate()) cut = 2;
  text.chop(cut);
}

}  // namespace

SCR_ContextualSettingDataHandler_C* SCR_ContextualSettingDataHandler_C::Instance() {
  static auto* const instance = new SCR_ContextualSettingDataHandler_C;
  return instance;
}

SCR_ContextualSettingDataHandler_C::SCR_ContextualSettingDataHandler_C() {
  m_descLabelModel = QStringList{tr("Description 1"), tr("Description 2"), tr("Description 3")};
  // Built after the labels, because it copies them. The members are written directly, as nothing
  // can be connected to the signals yet.
  m_dataModel = QList<QStringList>{m_descLabelModel, m_descValueModel};
}

#define SCR_CSD_DEFINE(type, name, init)                                   \
  void SCR_ContextualSettingDataHandler_C::set_##name(const type& value) { \
    if (m_##name == value) return;                                         \
    m_##name = value;                                                      \
    emit name##Changed();                                                  \
  }
SCR_CONTEXT_SETTING_PROPERTIES(SCR_CSD_DEFINE)
#undef SCR_CSD_DEFINE

void SCR_ContextualSettingDataHandler_C::discardTaskIDTempData() {
  m_tempSampleIdValue.clear();
  m_tempTaskID1Value.clear();
  m_tempTaskID2Value.clear();
  m_tempTaskID3Value.clear();
}

QString SCR_ContextualSettingDataHandler_C::getAbbreviation(QString text) {
  QFont font(QStringLiteral("Noto Sans"));
  font.setPixelSize(23);
  const QFontMetrics metrics(font);
  return getAbbreviation(text, [&metrics](const QString& part) { return metrics.horizontalAdvance(part); });
}

// At 20 pixels a character, "ABCDEFGHIJKLMN(2)" measures 340. The suffix "(2)" is set aside and
// the base loses characters until "ABCDEFGH..." measures 220, which gives "ABCDEFGH...(2)".
QString SCR_ContextualSettingDataHandler_C::getAbbreviation(const QString& text,
                                                            const std::function<int(const QString&)>& width) {
  QString base = text;
  QString suffix;
  const qsizetype bracket = text.indexOf(QLatin1Char('('));
  if (bracket >= 0) {
    qsizetype length = 3;
    // If the last unit taken is the first half of a surrogate pair, the second half is taken too.
    if (bracket + length < text.size() && text.at(bracket + length - 1).isHighSurrogate()) ++length;
    suffix = text.mid(bracket, length);
    base = text.left(bracket);
  }
  if (width(text) <= kCellWidth) return text;
  QString result = base;
  while (width(result) > kCellWidth && result.size() > kShortest && !base.isEmpty()) {
    DropLast(base);
    result = base + QStringLiteral("...");
  }
  return result + suffix;
}

}  // namespace HMI
