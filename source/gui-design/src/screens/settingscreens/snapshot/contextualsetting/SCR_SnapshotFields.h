#pragma once
// Field access of the contextual setting snapshots: a field read or written through an
// optional view (a missing view reads as zero and writes nothing), and texts in fixed
// fields, kept up to a width in bytes of UTF-8 and never cut inside a character.
// Private to the snapshot sources.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace HMI::SnapshotFields {

// How many bytes of text fit into width without ending inside a UTF-8 character.
inline size_t FitUtf8(const std::string& text, size_t width) {
  if (text.size() <= width) return text.size();
  size_t n = width;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

// The text of a field, which need not be terminated.
template <size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Clears the whole field, so that nothing of a longer old text stays, and keeps at most
// keep bytes of text.
template <size_t N>
void SetText(char (&field)[N], const std::string& text, size_t keep) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), FitUtf8(text, std::min(keep, N)));
}

// A stored switch kept in a bool field: any non-zero byte is on. The byte is read as a
// byte, since a stored record may hold values a bool cannot.
template <typename View>
bool GetSwitch(const View* view, bool View::*field) {
  if (view == nullptr) return false;
  unsigned char byte = 0;
  std::memcpy(&byte, &(view->*field), 1);
  return byte != 0;
}

template <typename View, typename Field>
Field Get(const View* view, Field View::*field) {
  return view != nullptr ? view->*field : Field{};
}

// False, writing nothing, without the view.
template <typename View, typename Field, typename Value>
bool Put(View* view, Field View::*field, Value value) {
  if (view == nullptr) return false;
  view->*field = static_cast<Field>(value);
  return true;
}

template <typename View, size_t N>
std::string GetText(const View* view, char (View::*field)[N]) {
  return view != nullptr ? Text(view->*field) : std::string();
}

template <typename View, size_t N>
bool PutText(View* view, char (View::*field)[N], const std::string& text, size_t keep) {
  if (view == nullptr) return false;
  SetText(view->*field, text, keep);
  return true;
}

}  // namespace HMI::SnapshotFields
