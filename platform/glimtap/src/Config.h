#pragma once
// The soft keys' configuration: one screen rectangle and a table of key rectangles,
// read once from the module's own configuration file when tslib loads the module.
#include <array>
#include <cstdint>
#include <cstdio>

namespace Glimtap {

inline constexpr int kKeyTableSize = 32;

struct KeyDefinition {
  int32_t key_code{0};
  int32_t key_left{0};
  int32_t key_top{0};
  int32_t key_right{0};
  int32_t key_bottom{0};
  int32_t key_delay{0};   // ms a finger stays on the key before the press goes out; 0 = at once
  int32_t key_repeat{0};  // ms between auto-repeats while pressed; 0 = no repeat

  // Bounds excluded, compared as unsigned numbers (a negative coordinate is far off).
  [[nodiscard]] bool contains(int x, int y) const;
};

struct ScreenDefinition {
  int32_t screen_map_id{0};  // the screen is used only when this is 1
  int32_t screen_left{0};
  int32_t screen_top{0};
  int32_t screen_right{0};
  int32_t screen_bottom{0};
  int32_t screen_key_count{0};  // keys in use from the first; limited to 0..32 when read
  std::array<KeyDefinition, kKeyTableSize> keys{};

  // Bounds included.
  [[nodiscard]] bool contains(int x, int y) const;
};

// Reads the lines of an open configuration file into `screen`, which starts zeroed.
// An over-long line, or a value line in a 33rd or later key section, ends the reading.
void readConfig(std::FILE* file, ScreenDefinition& screen);

// Opens TSLIB_GLIMTAP_CONFFILE when set, else "/run/ovet/etc/ts_glimtap.conf" or
// "/etc/ts_glimtap.conf" below the sandbox root, and reads it. 0, or -1 after
// printing why the file could not be opened.
[[nodiscard]] int loadConfig(ScreenDefinition& screen);

}  // namespace Glimtap
