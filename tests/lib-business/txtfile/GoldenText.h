#pragma once
// Golden files of the printouts and TXT files under the target's GOLDEN_DIR: a file's
// bytes, and a list of lines as a file holds them (each ended by one line feed).

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace GoldenText {

inline std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline std::string Golden(const std::string& name) { return Read(std::string(GOLDEN_DIR) + "/" + name); }
inline std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace GoldenText
