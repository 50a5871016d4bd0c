#include "common/GUI_KeyRecords.h"

#include <linux/input.h>

#include <QChar>
#include <cstring>
#include <iterator>

namespace HMI {

namespace {

// The characters of the keys of a US layout: unshifted, shifted.
struct CharacterKey {
  unsigned short code;
  char plain;
  char shifted;
};
constexpr CharacterKey kCharacterKeys[] = {
    {KEY_1, '1', '!'},          {KEY_2, '2', '@'},         {KEY_3, '3', '#'},           {KEY_4, '4', '$'},
    {KEY_5, '5', '%'},          {KEY_6, '6', '^'},         {KEY_7, '7', '&'},           {KEY_8, '8', '*'},
    {KEY_9, '9', '('},          {KEY_0, '0', ')'},         {KEY_MINUS, '-', '_'},       {KEY_EQUAL, '=', '+'},
    {KEY_Q, 'q', 'Q'},          {KEY_W, 'w', 'W'},         {KEY_E, 'e', 'E'},           {KEY_R, 'r', 'R'},
    {KEY_T, 't', 'T'},          {KEY_Y, 'y', 'Y'},         {KEY_U, 'u', 'U'},           {KEY_I, 'i', 'I'},
    {KEY_O, 'o', 'O'},          {KEY_P, 'p', 'P'},         {KEY_LEFTBRACE, '[', '{'},   {KEY_RIGHTBRACE, ']', '}'},
    {KEY_A, 'a', 'A'},          {KEY_S, 's', 'S'},         {KEY_D, 'd', 'D'},           {KEY_F, 'f', 'F'},
    {KEY_G, 'g', 'G'},          {KEY_H, 'h', 'H'},         {KEY_J, 'j', 'J'},           {KEY_K, 'k', 'K'},
    {KEY_L, 'l', 'L'},          {KEY_SEMICOLON, ';', ':'}, {KEY_APOSTROPHE, '\'', '"'}, {KEY_GRAVE, '`', '~'},
    {KEY_BACKSLASH, '\\', '|'}, {KEY_Z, 'z', 'Z'},         {KEY_X, 'x', 'X'},           {KEY_C, 'c', 'C'},
    {KEY_V, 'v', 'V'},          {KEY_B, 'b', 'B'},         {KEY_N, 'n', 'N'},           {KEY_M, 'm', 'M'},
    {KEY_COMMA, ',', '<'},      {KEY_DOT, '.', '>'},       {KEY_SLASH, '/', '?'},       {KEY_SPACE, ' ', ' '},
};

// The keys without a character of their own, with the text Qt gives them.
struct ControlKey {
  unsigned short code;
  int key;
  const char* text;
};
constexpr ControlKey kControlKeys[] = {
    {KEY_ENTER, Qt::Key_Return, "\r"},
    {KEY_KPENTER, Qt::Key_Enter, "\r"},
    {KEY_TAB, Qt::Key_Tab, "\t"},
    {KEY_BACKSPACE, Qt::Key_Backspace, "\b"},
};

}  // namespace

std::vector<GUI_Key_ST> GUI_KeyRecords_C::feed(const char* data, size_t size) {
  std::vector<GUI_Key_ST> keys;
  m_pending.append(data, size);
  size_t at = 0;
  for (; m_pending.size() - at >= sizeof(input_event); at += sizeof(input_event)) {
    input_event record{};
    std::memcpy(&record, m_pending.data() + at, sizeof record);
    // 0 a release, 1 a press, 2 the repeat of a key held.
    if (record.type != EV_KEY || record.value < 0 || record.value > 2) continue;
    const bool press = record.value != 0;
    if (record.code == KEY_LEFTSHIFT || record.code == KEY_RIGHTSHIFT) {
      (record.code == KEY_LEFTSHIFT ? m_leftShift : m_rightShift) = press;
      continue;
    }
    GUI_Key_ST key;
    key.press = press;
    key.autoRepeat = record.value == 2;
    key.shift = m_leftShift || m_rightShift;
    for (const CharacterKey& character : kCharacterKeys) {
      if (character.code != record.code) continue;
      const QChar typed = QLatin1Char(key.shift ? character.shifted : character.plain);
      key.key = typed.toUpper().unicode();  // the letters' keys are their capitals, as in Qt
      key.text = QString(typed);
    }
    for (const ControlKey& control : kControlKeys) {
      if (control.code != record.code) continue;
      key.key = control.key;
      key.text = QString::fromLatin1(control.text);
    }
    if (key.key != 0) keys.push_back(std::move(key));
  }
  m_pending.erase(0, at);
  return keys;
}

}  // namespace HMI
