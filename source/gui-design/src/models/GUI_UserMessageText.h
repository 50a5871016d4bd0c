#pragma once
// The user message a host command sends, as the screens keep it.

#include <cstddef>
#include <string>

namespace HMI {

// The first 40 characters of a host's text as valid UTF-8: an invalid sequence counts
// as one replacement character, and no character is cut.
std::string GUI_KeepUserMessage(const char* text, size_t maxCharacters = 40);

}  // namespace HMI
