#pragma once
// The input checkers of the on-screen keyboards: each holds the text being edited and
// decides, key by key, whether the key is taken. The screens show the text the
// checker hands back and make the input blink on a refused key.
// GUI thread only, one keyboard screen at a time.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace HMI {

class SCR_KeyboardBase_C {
 public:
  explicit SCR_KeyboardBase_C(const QString& value = QString()) : m_currentValue(value) {}
  virtual ~SCR_KeyboardBase_C() = default;
  SCR_KeyboardBase_C(const SCR_KeyboardBase_C&) = delete;
  SCR_KeyboardBase_C& operator=(const SCR_KeyboardBase_C&) = delete;

  // True when the key was taken; shown receives the text to show.
  virtual bool AddOneCharacter(QChar key, QString& shown);
  // Removes the last character; the validity of what is left, false on an empty value.
  virtual bool DelOneCharacter(QString& shown);
  virtual void DelOneCharacterWithoutCheck(QString& shown);
  virtual void DelAllCharacters();
  virtual bool checkSyntaxValid(QString text) = 0;

  QString getCurrentValue() const { return m_currentValue; }
  void setCurrentValue(const QString& value) { m_currentValue = value; }

  // The text without its last character; a surrogate pair goes as one.
  static QString WithoutLastCharacter(const QString& text);

 protected:
  QString m_currentValue;
};

// One rule for the text, password and special-character keyboards. The stored texts
// are byte fields: the maximum counts the UTF-8 bytes, the minimum the characters.
class SCR_AlphaKeyboard_C : public SCR_KeyboardBase_C {
 public:
  SCR_AlphaKeyboard_C(uint16_t minLength, uint16_t maxLength, const QString& value = QString());

  bool AddOneCharacter(QChar key, QString& shown) override;
  bool checkSyntaxValid(QString text) override;

  uint16_t getMinLength() const { return m_minLength; }
  uint16_t getMaxLength() const { return m_maxLength; }

  // The UTF-8 bytes the text takes once stored; a high surrogate still waiting for its
  // partner counts as the four bytes of the pair.
  static int StoredBytes(const QString& text);
  // Characters, a surrogate pair as one.
  static int Characters(const QString& text);

 private:
  // Wide enough for the 800-byte fields of the identification default values.
  uint16_t m_minLength;
  uint16_t m_maxLength;
};

class SCR_PasswordAlphaKeyboard_C : public SCR_AlphaKeyboard_C {
 public:
  using SCR_AlphaKeyboard_C::SCR_AlphaKeyboard_C;
};

class SCR_SpecialAlphaKeyboard_C : public SCR_AlphaKeyboard_C {
 public:
  using SCR_AlphaKeyboard_C::SCR_AlphaKeyboard_C;
};

enum NumKeyBoardRangeType_E {
  NumKeyBoardRangeType_E_Symmetric = 0,
  NumKeyBoardRangeType_E_HalfSymmetric = 1,
  NumKeyBoardRangeType_E_Asymmetric = 2,
};

// Numbers between a lower and an upper limit given as texts ("." as decimal point, a
// leading "-" for a negative limit). Keys: the digits, "." and "~" (plus/minus).
class SCR_NumberKeyboard_C : public SCR_KeyboardBase_C {
 public:
  SCR_NumberKeyboard_C(const QString& lower, const QString& upper, const QString& value, int lengthMode,
                       NumKeyBoardRangeType_E rangeType);

  // A field that opens on a zero written out ("0.00", a value's default) takes its
  // first digit or point in its place, as a lone "0" takes a digit: "5" on "0.00" gives
  // "5". Only the first key: a zero typed by the user grows as typed.
  bool AddOneCharacter(QChar key, QString& shown) override;
  bool checkSyntaxValid(QString text) override;
  // Limits and value with trailing blanks removed; rebuilds the range information. The
  // value counts as the one the field opens on.
  void updateLowerUpperLimit(const QString& lower, const QString& upper, const QString& value);
  bool checkSyntaxOnly(const QString& text);
  bool checkSematicsOnly(const QString& text);

  int getMaxTotalLength() const { return m_maxTotalLength; }
  int getMaxIntegerDigits() const { return m_maxIntegerDigits; }
  int getMaxDecimalDigits() const { return m_maxDecimalDigits; }
  bool isIntegerOnly() const { return m_integerOnly; }
  int64_t getLowerFractionKey() const { return m_lowerFractionKey; }
  QString getLowerLimit() const { return m_lowerLimit; }
  QString getUpperLimit() const { return m_upperLimit; }

 private:
  void buildValueRangeInfo();
  bool checkSymmetric(const QString& text) const;
  bool checkIntergerSematicsForAsymmetricMode(const QString& text) const;
  bool checkDecimalSematicsForAsymmetricMode(const QString& text) const;

  QString m_lowerLimit;
  QString m_upperLimit;
  int m_lengthMode;
  NumKeyBoardRangeType_E m_rangeType;
  int m_maxTotalLength{0};
  int m_maxIntegerDigits{0};
  int m_maxDecimalDigits{0};
  bool m_integerOnly{false};
  int64_t m_lowerFractionKey{0};
  // The first character of the last non-empty text tested: after a lone "-" is
  // deleted, the empty text is refused once. Kept per checker, so one input's sign
  // does not spoil another's on the screens with several inputs.
  QChar m_lastFirstCharacter{u' '};
  // The zero the field opened on while it is still shown; empty once a key changed it.
  QString m_openingZero;
};

// The four segments of an IP address, each between the lower and the upper limit.
class SCR_IPKeyboard_C : public SCR_KeyboardBase_C {
 public:
  SCR_IPKeyboard_C(const QString& lower, const QString& upper, const QString& first, const QString& second,
                   const QString& third, const QString& fourth);

  bool AddOneCharacter(QChar key, QString& shown) override;
  bool DelOneCharacter(QString& shown) override;
  void DelOneCharacterWithoutCheck(QString& shown) override;
  void DelAllCharacters() override;
  bool checkSyntaxValid(QString text) override;
  void updateLowerUpperLimit(const QString& lower, const QString& upper, const QString& value);

  // 0 to 3; any other index is ignored.
  void setCurrentIPsegment(int index);
  int getCurrentIPsegment() const { return m_currentSegment; }
  // The text of a segment 0 to 3; empty for any other index.
  QString getIPsegment(int index) const;

 private:
  QString m_lowerLimit;
  QString m_upperLimit;
  std::array<QString, 4> m_segments;
  int m_currentSegment{0};
};

// The candidate a number key makes of a value; false (candidate untouched) for a key
// that is refused at once: a second "." or no number key at all. Shared by the number
// and IP checkers.
bool SCR_NumberKeyCandidate(const QString& value, QChar key, QString& candidate, bool& keyKnown);

}  // namespace HMI
