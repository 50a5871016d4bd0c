// UTF-8, UCS-2 and code-page converters on arbitrary text, with output buffers of
// exactly the capacity they are given: no read past the NUL, no write past the end,
// and every output ends with its NUL.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "common/UTL_Format.h"
#include "common/UTL_Text.h"

namespace {
// An abort is what the fuzzer records as a failing input. Unlike assert, this test stays active
// when NDEBUG is defined.
void check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte only sets the output capacity, 0 to 63: a byte of 200 gives 200 % 64 = 8.
  const uint32_t capacity = data[0] % 64;  // 0 included
  // The buffer holds the size - 1 text bytes plus the NUL and nothing more, so a read past the NUL
  // leaves the allocation. A one-byte input gives the empty text.
  std::unique_ptr<char[]> text(new char[size]);
  std::memcpy(text.get(), data + 1, size - 1);
  text[size - 1] = '\0';
  const char* source = text.get();

  (void)UTL_UNICODE_UTF8strlenChars(source);
  (void)UTL_UNICODE_UTF8stringIsValid(source);

  // With capacity 0 the buffers still get one element, but a converter may not write it, so it can
  // be uninitialised. That is why the strlen checks below run only for a capacity above 0.
  const uint32_t room = capacity == 0 ? 1 : capacity;
  std::unique_ptr<char[]> narrow(new char[room]);
  std::unique_ptr<uint16_t[]> wide(new uint16_t[room]);

  (void)UTL_UNICODE_UTF8strncpymax(narrow.get(), source, capacity);
  if (capacity > 0) check(std::strlen(narrow.get()) < capacity);

  (void)UTL_UNICODE_ConvertUTF8StringToUCS2String(wide.get(), source, capacity);
  if (capacity > 0) check(UTL_UNICODE_UCS2strlenChars(wide.get()) < capacity);

  // Back from UCS-2 to UTF-8 and to a code page.
  if (capacity > 0) {
    // One UCS-2 unit can need three UTF-8 bytes. At capacity 8, seven units may need 21 bytes, so
    // this conversion also has to cut its output to fit.
    std::unique_ptr<char[]> utf8(new char[capacity]);
    (void)UTL_UNICODE_ConvertUCS2StringToUTF8String(utf8.get(), wide.get(), capacity);
    check(std::strlen(utf8.get()) < capacity);
    (void)UTL_UNICODE_ConvertUCS2StringToEightbitString(utf8.get(), wide.get(), capacity,
                                                        UTL_UNICODE_DefaultConversionTable_CP1252);
  }

  (void)UTL_UNICODE_ConvertUTF8StringToEightbitString(narrow.get(), source, capacity,
                                                      UTL_UNICODE_DefaultConversionTable_ISO8859_2);
  (void)UTL_UNICODE_ConvertEightbitStringToUTF8String(narrow.get(), source, capacity,
                                                      UTL_UNICODE_DefaultConversionTable_CP0437);
  (void)UTL_UNICODE_ConvertEightbitStringToUCS2String(wide.get(), source, capacity,
                                                      UTL_UNICODE_DefaultConversionTable_ISO8859_5);

  std::string result;
  UTL_FORMAT_ConvertStringUTF8ToLatin9(result, source);
  check(result.size() < 40);
  UTL_FORMAT_ConvertStringLatin9ToUTF8(result, source, static_cast<uint32_t>(size - 1));
  check(result.size() <= 400);
  return 0;
}
