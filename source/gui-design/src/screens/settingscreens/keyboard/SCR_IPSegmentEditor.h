#pragma once
// The four segments of an IPv4 address on the IP keyboard, as the address pages of the
// devices and of the network interfaces edit them: the cursor segment (KeyBoardData's
// sectionOFip is its master copy, read back at every key), the tab keys, the hint line
// under the input, the move to the next segment after three digits and back after a
// delete that empties one. It owns one IP checker at a time and publishes what it
// changes to KeyBoardData; the page saves the address and runs its own valueChanged
// when a key asks for it. GUI thread only.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace HMI {

class SCR_IPKeyboard_C;

class SCR_IPSegmentEditor_C {
 public:
  SCR_IPSegmentEditor_C(QString lower = QStringLiteral("0"), QString upper = QStringLiteral("255"));
  ~SCR_IPSegmentEditor_C();
  SCR_IPSegmentEditor_C(const SCR_IPSegmentEditor_C&) = delete;
  SCR_IPSegmentEditor_C& operator=(const SCR_IPSegmentEditor_C&) = delete;

  // The segments cleared, then the first four parts; the validation status and the hint
  // line from them ("0...255" while all are empty, or while fewer than minParts parts
  // were given). A new checker replaces the old one when replace is set or there is none.
  void load(const QStringList& parts, bool replace, int minParts = 4);
  // Publishes the four segments; the number keys switched on.
  void publish() const;

  // Writes sectionOFip and the tab keys' states for the segment (0 to 3).
  static void setCursor(int segment);
  static int cursor();

  enum class Result {
    Ignored,  // nothing to save: no checker, or a refused key
    Changed,  // the page saves and shows its save menu
  };
  // A digit or one of the tab keys.
  [[nodiscard]] Result numberKey(QChar key);
  // Del or FastDel (QML_InputBarKey_E); any other key is ignored.
  [[nodiscard]] Result inputBarKey(int key);

  bool hasChecker() const { return m_checker != nullptr; }
  QString segment(int index) const;
  // The segments as typed, joined with ".".
  QString address() const;
  // All four segments hold a digit.
  bool complete() const;
  bool anyFilled() const;
  QString rangeHint() const { return m_lower + QStringLiteral("...") + m_upper; }
  // The hint that blinks: the lower limit as three digits.
  QString blinkHint() const { return QStringLiteral("000...") + m_upper; }

 private:
  void publishSegment(int index) const;
  // After a key: the hint line from the cursor segment.
  void updateHint() const;
  void resetTitle() const;

  QString m_lower;
  QString m_upper;
  std::array<QString, 4> m_segments;
  std::unique_ptr<SCR_IPKeyboard_C> m_checker;
};

}  // namespace HMI
