#include "Config.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Paths.h"

namespace Glimtap {

namespace {

// The reading buffer holds 1024 bytes: a line of 1022 characters, its line feed and the
// terminating zero. A longer line ends the reading.
constexpr size_t kLineBuffer = 1024;
constexpr size_t kLongestLine = kLineBuffer - 2;

enum class LineRead { Line, End, TooLong };

LineRead nextLine(std::FILE* file, std::array<char, kLineBuffer>& line) {
  size_t length = 0;
  bool any = false;
  int c;
  while ((c = std::getc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (length == kLongestLine) return LineRead::TooLong;
    line[length++] = static_cast<char>(c);
  }
  if (!any) return LineRead::End;
  line[length] = '\0';
  return LineRead::Line;
}

// Decimal, white space before it skipped, text after it ignored, no number 0; values
// beyond the 32-bit fields are held at their limits.
int32_t parseValue(const char* text) {
  const long value = std::strtol(text, nullptr, 10);
  return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

void setScreenField(ScreenDefinition& screen, const char* name, int32_t value) {
  if (strcasecmp(name, "screen_left") == 0) {
    screen.screen_left = value;
  } else if (strcasecmp(name, "screen_top") == 0) {
    screen.screen_top = value;
  } else if (strcasecmp(name, "screen_right") == 0) {
    screen.screen_right = value;
  } else if (strcasecmp(name, "screen_bottom") == 0) {
    screen.screen_bottom = value;
  } else if (strcasecmp(name, "screen_key_count") == 0) {
    // The key table has 32 entries; a count outside it would lead the key scans past it.
    screen.screen_key_count = std::clamp<int32_t>(value, 0, kKeyTableSize);
  } else if (strcasecmp(name, "screen_map_id") == 0) {
    screen.screen_map_id = value;
  }
}

void setKeyField(KeyDefinition& key, const char* name, int32_t value) {
  if (strcasecmp(name, "key_code") == 0) {
    key.key_code = value;
  } else if (strcasecmp(name, "key_left") == 0) {
    key.key_left = value;
  } else if (strcasecmp(name, "key_top") == 0) {
    key.key_top = value;
  } else if (strcasecmp(name, "key_right") == 0) {
    key.key_right = value;
  } else if (strcasecmp(name, "key_bottom") == 0) {
    key.key_bottom = value;
  } else if (strcasecmp(name, "key_delay") == 0) {
    key.key_delay = value;
  } else if (strcasecmp(name, "key_repeat") == 0) {
    key.key_repeat = value;
  }
}

}  // namespace

bool KeyDefinition::contains(int x, int y) const {
  const auto ux = static_cast<uint32_t>(x);
  const auto uy = static_cast<uint32_t>(y);
  return static_cast<uint32_t>(key_left) < ux && ux < static_cast<uint32_t>(key_right) &&
         static_cast<uint32_t>(key_top) < uy && uy < static_cast<uint32_t>(key_bottom);
}

bool ScreenDefinition::contains(int x, int y) const {
  return screen_left <= x && x <= screen_right && screen_top <= y && y <= screen_bottom;
}

void readConfig(std::FILE* file, ScreenDefinition& screen) {
  enum class Section { None, Screen, Key };
  Section section = Section::None;
  int keyNumber = 0;  // 1..32 in a key section; 33 stands for any later one
  std::array<char, kLineBuffer> buffer{};
  for (;;) {
    if (nextLine(file, buffer) != LineRead::Line) return;
    char* line = buffer.data();
    // The section markers are looked for anywhere in the line, before comments are
    // recognised: a commented-out "[KEY_" still opens a key section.
    if (std::strstr(line, "[SCREEN_") != nullptr) {
      section = Section::Screen;
      keyNumber = 0;
      continue;
    }
    if (std::strstr(line, "[KEY_") != nullptr) {
      section = Section::Key;
      keyNumber = std::min(keyNumber + 1, kKeyTableSize + 1);
      continue;
    }
    char* equals = std::strchr(line, '=');
    if (equals == nullptr) continue;
    *equals = '\0';
    const char* name = line;
    if (name[0] == '#') continue;
    const int32_t value = parseValue(equals + 1);
    switch (section) {
      case Section::None:
        break;
      case Section::Screen:
        setScreenField(screen, name, value);
        break;
      case Section::Key:
        if (keyNumber > kKeyTableSize) return;
        setKeyField(screen.keys[static_cast<size_t>(keyNumber - 1)], name, value);
        break;
    }
  }
}

int loadConfig(ScreenDefinition& screen) {
  std::string path;
  std::FILE* file = nullptr;
  if (const char* chosen = std::getenv("TSLIB_GLIMTAP_CONFFILE")) {
    path = chosen;
    file = std::fopen(path.c_str(), "re");
  } else {
    path = rootPath("/run/ovet/etc/ts_glimtap.conf");
    file = std::fopen(path.c_str(), "re");
    if (file == nullptr) {
      path = rootPath("/etc/ts_glimtap.conf");
      file = std::fopen(path.c_str(), "re");
    }
  }
  if (file == nullptr) {
    std::fprintf(stderr, "Couldn't open tslib glimtap config file %s: %s\n", path.c_str(), std::strerror(errno));
    return -1;
  }
  readConfig(file, screen);
  std::fclose(file);
  return 0;
}

}  // namespace Glimtap
