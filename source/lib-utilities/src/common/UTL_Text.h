#pragma once
// Text helpers: bounded C-string operations and alignment, UTF-8 / UCS-2 / 8-bit code
// page measuring and conversion, and (utilities build only) a few std::string helpers.
// Capacities include the terminating NUL (in characters for UCS-2 buffers). Stateless.

#include <cstdint>

#include "common/UTL_HelperBuild.h"

#ifndef BELSORA_RELIABILITY_BUILD
#include <string>
#include <vector>
#endif

UTL_EXPORTS_BEGIN
extern "C" {

// C strings. Align* need room for width characters and the NUL.
void UTL_NAME(String_AlignLeft)(char* text, uint32_t width);
void UTL_NAME(String_AlignRight)(char* text, uint32_t width);
void UTL_NAME(String_AlignCenter)(char* text, uint32_t width);
// mode 0 left, 1 right, anything else centre.
void UTL_NAME(String_Align)(char* text, uint32_t width, int32_t mode);
// Returns the destination's length (0 without destination or capacity).
uint32_t UTL_NAME(String_strncpymax)(char* destination, const char* source, uint32_t capacity);
char* UTL_NAME(String_strncatmax)(char* destination, const char* source, uint32_t capacity);
// Length written, or 0 with the empty text when the escaped copy does not fit.
uint32_t UTL_NAME(String_AddBackslashToQuotes)(char* destination, const char* source, uint32_t capacity);
const char* UTL_NAME(String_strcasestr)(const char* text, const char* pattern);
// strncpy when count < size (no NUL added for a longer source); otherwise null.
char* UTL_NAME(String_strncpy_s)(char* destination, uint32_t size, const char* source, uint32_t count);
char* UTL_NAME(String_to_lowercase)(char* text);

// 128 UCS-2 characters for the codes 0x80 to 0xFF.
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_ISO8859_1)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_ISO8859_2)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_ISO8859_5)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_ISO8859_15)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_CP1251)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_CP1252)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_CP0437)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_CP0852)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_CP0860)[128];
extern const uint16_t UTL_NAME(UNICODE_DefaultConversionTable_QZ_Latin_1)[128];

void UTL_NAME(UNICODE_Initialize)(void);
// Sequence length from the first byte; 0 for a byte that cannot start one.
uint32_t UTL_NAME(UNICODE_UTF8charlenBytes)(const char* text);
uint32_t UTL_NAME(UNICODE_UTF8strlenBytes)(const char* text);
// 0 when a first byte is invalid or the text ends inside a sequence.
uint32_t UTL_NAME(UNICODE_UTF8strlenChars)(const char* text);
uint32_t UTL_NAME(UNICODE_UCS2strlenBytes)(const uint16_t* text);
uint32_t UTL_NAME(UNICODE_UCS2strlenChars)(const uint16_t* text);
bool UTL_NAME(UNICODE_UTF8charIsValid)(const char* text);
bool UTL_NAME(UNICODE_UTF8stringIsValid)(const char* text);
// Copy / append whole characters only; the copies return the length, the appends the
// destination, like their String_ counterparts.
char* UTL_NAME(UNICODE_UTF8strncatmax)(char* destination, const char* source, uint32_t capacity);
uint32_t UTL_NAME(UNICODE_UTF8strncpymax)(char* destination, const char* source, uint32_t capacity);
uint16_t* UTL_NAME(UNICODE_UCS2strncatmax)(uint16_t* destination, const uint16_t* source, uint32_t capacity);
uint32_t UTL_NAME(UNICODE_UCS2strncpymax)(uint16_t* destination, const uint16_t* source, uint32_t capacity);

// Character conversions: 1 for an exact conversion, 0 when '?' stood in.
int32_t UTL_NAME(UNICODE_ConvertUCS2CharacterToEightbitCharacter)(char* output, uint16_t character,
                                                                  const uint16_t* table);
int32_t UTL_NAME(UNICODE_ConvertEightbitCharacterToUCS2Character)(uint16_t* output, char character,
                                                                  const uint16_t* table);
// Bytes written (1 to 3, no NUL), or 0 when they do not fit.
uint32_t UTL_NAME(UNICODE_ConvertUCS2CharacterToUTF8Character)(char* output, uint16_t character, uint32_t capacity);
int32_t UTL_NAME(UNICODE_ConvertUTF8CharacterToUCS2Character)(uint16_t* output, const char* text);
int32_t UTL_NAME(UNICODE_ConvertUTF8CharacterToEightbitCharacter)(char* output, const char* text,
                                                                  const uint16_t* table);
uint32_t UTL_NAME(UNICODE_ConvertEightbitCharacterToUTF8Character)(char* output, char character, uint32_t capacity,
                                                                   const uint16_t* table);

// String conversions: 1 when everything was converted exactly; 0 when the output was
// cut, a character was replaced by '?', or the capacity is 0. The output always ends
// with a NUL (capacity 0 aside).
int32_t UTL_NAME(UNICODE_ConvertUCS2StringToEightbitString)(char* destination, const uint16_t* source,
                                                            uint32_t capacity, const uint16_t* table);
int32_t UTL_NAME(UNICODE_ConvertEightbitStringToUCS2String)(uint16_t* destination, const char* source,
                                                            uint32_t capacity, const uint16_t* table);
int32_t UTL_NAME(UNICODE_ConvertUCS2StringToUTF8String)(char* destination, const uint16_t* source, uint32_t capacity);
int32_t UTL_NAME(UNICODE_ConvertUTF8StringToUCS2String)(uint16_t* destination, const char* source, uint32_t capacity);
int32_t UTL_NAME(UNICODE_ConvertUTF8StringToEightbitString)(char* destination, const char* source, uint32_t capacity,
                                                            const uint16_t* table);
// Unlike the others, 0 for an empty source.
int32_t UTL_NAME(UNICODE_ConvertEightbitStringToUTF8String)(char* destination, const char* source, uint32_t capacity,
                                                            const uint16_t* table);

}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
// Also reachable as Utilities::UTL_..., the spelling the rest of the code base uses.
namespace Utilities {
using ::UTL_String_AddBackslashToQuotes;
using ::UTL_String_Align;
using ::UTL_String_AlignCenter;
using ::UTL_String_AlignLeft;
using ::UTL_String_AlignRight;
using ::UTL_String_strcasestr;
using ::UTL_String_strncatmax;
using ::UTL_String_strncpy_s;
using ::UTL_String_strncpymax;
using ::UTL_String_to_lowercase;
using ::UTL_UNICODE_ConvertEightbitCharacterToUCS2Character;
using ::UTL_UNICODE_ConvertEightbitCharacterToUTF8Character;
using ::UTL_UNICODE_ConvertEightbitStringToUCS2String;
using ::UTL_UNICODE_ConvertEightbitStringToUTF8String;
using ::UTL_UNICODE_ConvertUCS2CharacterToEightbitCharacter;
using ::UTL_UNICODE_ConvertUCS2CharacterToUTF8Character;
using ::UTL_UNICODE_ConvertUCS2StringToEightbitString;
using ::UTL_UNICODE_ConvertUCS2StringToUTF8String;
using ::UTL_UNICODE_ConvertUTF8CharacterToEightbitCharacter;
using ::UTL_UNICODE_ConvertUTF8CharacterToUCS2Character;
using ::UTL_UNICODE_ConvertUTF8StringToEightbitString;
using ::UTL_UNICODE_ConvertUTF8StringToUCS2String;
using ::UTL_UNICODE_DefaultConversionTable_CP0437;
using ::UTL_UNICODE_DefaultConversionTable_CP0852;
using ::UTL_UNICODE_DefaultConversionTable_CP0860;
using ::UTL_UNICODE_DefaultConversionTable_CP1251;
using ::UTL_UNICODE_DefaultConversionTable_CP1252;
using ::UTL_UNICODE_DefaultConversionTable_ISO8859_1;
using ::UTL_UNICODE_DefaultConversionTable_ISO8859_15;
using ::UTL_UNICODE_DefaultConversionTable_ISO8859_2;
using ::UTL_UNICODE_DefaultConversionTable_ISO8859_5;
using ::UTL_UNICODE_DefaultConversionTable_QZ_Latin_1;
using ::UTL_UNICODE_Initialize;
using ::UTL_UNICODE_UCS2strlenBytes;
using ::UTL_UNICODE_UCS2strlenChars;
using ::UTL_UNICODE_UCS2strncatmax;
using ::UTL_UNICODE_UCS2strncpymax;
using ::UTL_UNICODE_UTF8charIsValid;
using ::UTL_UNICODE_UTF8charlenBytes;
using ::UTL_UNICODE_UTF8stringIsValid;
using ::UTL_UNICODE_UTF8strlenBytes;
using ::UTL_UNICODE_UTF8strlenChars;
using ::UTL_UNICODE_UTF8strncatmax;
using ::UTL_UNICODE_UTF8strncpymax;
}  // namespace Utilities
#endif

#ifndef BELSORA_RELIABILITY_BUILD

void trimLeft(std::string& text);
void trimRight(std::string& text);
// Appends the non-empty pieces between the delimiters.
void Stringsplit(const std::string& text, const std::string& delimiter, std::vector<std::string>& parts);
void Stringsplit_ByChar(const std::string& text, char delimiter, std::vector<std::string>& parts);

namespace Utilities {
// "0a ff " for the bytes 0A FF.
std::string hexArrayToString(const unsigned char* bytes, unsigned int count);
// Every line followed by lineEnd; the empty text (and a WARN line) when unreadable.
std::string getFileAllContents(const std::string& path, const std::string& lineEnd);
}  // namespace Utilities

#endif
