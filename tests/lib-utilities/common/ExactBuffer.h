#pragma once
// A heap buffer of exactly the requested size, so that the address sanitizer reports
// any byte written or read past it.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

namespace TestSupport {

template <typename T = char>
class ExactBuffer {
 public:
  explicit ExactBuffer(size_t size, T fill = T('#')) : data_(new T[size]), size_(size) {
    for (size_t i = 0; i < size; ++i) data_[i] = fill;
  }
  T* get() { return data_.get(); }
  size_t size() const { return size_; }
  // Contents up to the first NUL (the buffer must hold one).
  std::string text() const { return std::string(reinterpret_cast<const char*>(data_.get())); }
  bool untouched(T fill = T('#')) const {
    for (size_t i = 0; i < size_; ++i) {
      if (data_[i] != fill) return false;
    }
    return true;
  }

 private:
  std::unique_ptr<T[]> data_;
  size_t size_;
};

// A NUL-terminated copy of text on the heap with nothing behind its NUL.
inline std::unique_ptr<char[]> exactText(const std::string& text) {
  std::unique_ptr<char[]> copy(new char[text.size() + 1]);
  std::memcpy(copy.get(), text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace TestSupport
