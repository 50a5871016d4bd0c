#pragma once
// Reading and writing one Linux attribute file (sysfs) as text or as a decimal number.
// Paths are device paths ("/sys/class/..."); each function resolves them below the
// sandbox root itself, so callers never pass a resolved path. Stateless, any thread.
// error, when given, is set to 0 first and to errno on failure.

#include <string>

namespace PlatformCore::device {

bool SetStringValue(const std::string& path, const std::string& value, int* error = nullptr);
bool SetIntValue(const std::string& path, int value, int* error = nullptr);
// Reads at most 64 bytes; an empty file gives an empty text and true.
bool GetStringValue(const std::string& path, std::string& text, int* error = nullptr);
// Parses like std::stoi; no digits or a value out of range gives false, value unchanged.
bool GetIntValue(const std::string& path, int& value, int* error = nullptr);

}  // namespace PlatformCore::device
