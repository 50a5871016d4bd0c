/*
 * Reads a profile text line by line and writes each value into the parameter manager's storage.
 * Each line goes through a chain: the ident is looked up to learn how many indices it takes, the
 * word count is checked against that, then the hex value is sized to the element and synchronised,
 * and last its validity is set. The first line that does not read ends the load, and the lines
 * before it stay taken in.
 */
#include "ModuleProfile.h"

#include <QFile>
#include <QList>
#include <cctype>

#include "weighing/WP_DataParameterMngr_C.h"

namespace Viewer {

namespace {

using Parameters = PlatformCore::WP_DataParameterMngr_C;

// The number of indices of a parameter the terminal holds; -1 for one it does not.
int Indices(uint16_t ident) {
  // Place and size are filled by the lookups and dropped here; what counts is which lookup
  // succeeds. Element 0 stands for the whole array, so a real index still has to be looked up on
  // its own.
  void* place = nullptr;
  uint32_t size = 0;
  // An array first: the first element of one array (41022) is a simple parameter too.
  if (Parameters::Get1DArrayParamInfo(ident, 0, &place, size)) return 1;
  if (Parameters::Get2DArrayParamInfo(ident, 0, 0, &place, size)) return 2;
  if (Parameters::GetSimpleParamInfo(ident, &place, size)) return 0;
  return -1;
}

// Decimal, 0 to 65535. The value is written even on failure, cut to 16 bits (65536 gives 0), so
// use it only when the result is true.
bool Number(const QByteArray& word, uint16_t& value) {
  bool ok = false;
  const uint number = word.toUInt(&ok);
  value = static_cast<uint16_t>(number);
  return ok && number <= 0xFFFF;
}

// Two digits make one byte, so an odd count is refused. The digits are checked first because
// fromHex skips characters that are not hex instead of failing.
bool Hex(const QByteArray& word, QByteArray& value) {
  if (word.size() % 2 != 0) return false;
  for (const char c : word)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  value = QByteArray::fromHex(word);
  return true;
}

// The line's parameter taken in; false and why when it does not read.
bool TakeLine(const QList<QByteArray>& words, QString& why) {
  uint16_t ident = 0;
  if (!Number(words[0], ident)) {
    why = QStringLiteral("no parameter ident");
    return false;
  }
  const int indices = Indices(ident);
  // An ident the terminal does not hold counts as read, and the rest of its line is not checked.
  if (indices < 0) return true;
  // Ident, indices and value make 2 + indices words, the validity one more: a one-dimensional
  // array takes 3 or 4.
  if (words.size() < 2 + indices || words.size() > 3 + indices) {
    why = QStringLiteral("parameter %1 wants %2 index(es), a value and an optional validity").arg(ident).arg(indices);
    return false;
  }
  uint16_t index[2] = {0, 0};
  for (int k = 0; k < indices; ++k) {
    if (!Number(words[1 + k], index[k])) {
      why = QStringLiteral("parameter %1: no index").arg(ident);
      return false;
    }
  }
  QByteArray value;
  if (!Hex(words[1 + indices], value)) {
    why = QStringLiteral("parameter %1: the value is no hex").arg(ident);
    return false;
  }
  void* place = nullptr;
  uint32_t size = 0;
  const bool held = indices == 0   ? Parameters::GetSimpleParamInfo(ident, &place, size)
                    : indices == 1 ? Parameters::Get1DArrayParamInfo(ident, index[0], &place, size)
                                   : Parameters::Get2DArrayParamInfo(ident, index[0], index[1], &place, size);
  if (!held || static_cast<uint32_t>(value.size()) > size) {
    why = QStringLiteral("parameter %1: no such element or a value too long").arg(ident);
    return false;
  }
  // Synchronising is handed a bare pointer without a length, so the buffer must cover the whole
  // element. With a size of 4, "0A0B" becomes 0A 0B 00 00.
  value.append(QByteArray(static_cast<qsizetype>(size) - value.size(), '\0'));
  if (indices == 0) (void)Parameters::SynchronizeSimpleParameter(ident, value.constData());
  if (indices == 1) (void)Parameters::Synchronize1DArrayParameter(ident, value.constData(), index[0]);
  if (indices == 2) (void)Parameters::Synchronize2DArrayParameter(ident, value.constData(), index[0], index[1]);
  const QByteArray valid = words.size() == 3 + indices ? words.last().toLower() : QByteArray("1");
  // Without a validity word the parameter is valid; a word other than these four, in upper or
  // lower case, makes it invalid.
  Parameters::SetParameterValid(ident, valid == "1" || valid == "true" || valid == "yes" || valid == "valid");
  return true;
}

}  // namespace

bool LoadModuleProfile(const QString& file, QString& error) {
  // The validity reads false until the manager exists.
  (void)Parameters::Instance();
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = file + QStringLiteral(": does not open");
    return false;
  }
  for (int line = 1; !f.atEnd(); ++line) {
    // Simplifying leaves single spaces and none at the ends, so the split yields no empty words
    // and a line that gets past the next check has at least its ident.
    const QByteArray text = f.readLine().split('#').first().simplified();
    if (text.isEmpty()) continue;
    QString why;
    if (!TakeLine(text.split(' '), why)) {
      error = QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(why);
      return false;
    }
  }
  return true;
}

}  // namespace Viewer
