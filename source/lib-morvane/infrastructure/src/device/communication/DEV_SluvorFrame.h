#pragma once
// The pass-through frames of the weighing module: "SLUVOR:" followed by uppercase
// hexadecimal text, two characters a byte. Pure functions, no state.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace PlatformCore {

inline constexpr std::string_view kSluvorMarker = "SLUVOR:";
inline constexpr size_t kSluvorFrameMax = 100;     // bytes
inline constexpr size_t kSluvorSequenceIndex = 9;  // byte 9 counts the frames

// Decodes the hexadecimal text (the part after the marker) into out: n characters
// give n / 2 bytes; a character other than 0-9 and A-F counts as 0. Empty when the
// frame would exceed kSluvorFrameMax bytes; nothing is written then.
[[nodiscard]] std::optional<size_t> DEV_DecodeSluvorFrame(std::string_view hex, uint8_t (&out)[kSluvorFrameMax]);

// The frame's sequence byte, when the frame is long enough to carry one.
[[nodiscard]] std::optional<uint8_t> DEV_SluvorFrameSequence(const uint8_t* frame, size_t length);

}  // namespace PlatformCore
