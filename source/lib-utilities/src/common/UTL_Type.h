#pragma once
// Type strings: a small language that describes a typed parameter value or record
// ("k3 1", "n2037 2020", "S{d;a6 1}", "Tk"), and its interpreter. With one type string
// a host-command parameter text is parsed into a native record with range checks,
// a native record is written as reply text, and a record is converted between its
// native (aligned) layout and the packed layout of stored parameter blocks.
//
// Result codes: 0 success; 1 the text has not the expected form (also for a missing
// text or buffer); 2 a value or text length out of range; 3 a faulty type string;
// 4 an empty type string or an unknown type name. The size functions give -2 for a
// text type without its length and -1 for any other fault.
//
// The pointer type '*' has the machine's own pointer size and alignment in the native
// layout; the packed layout always has 4 zero bytes for it, never the pointer.
// The text type 't' has max + 1 bytes in the native layout (always room for its NUL)
// and max bytes packed. The letter F is refused when parsing.
// Stateless; any thread may call these functions.

#include <cstdint>

#include "common/UTL_HelperBuild.h"

UTL_EXPORTS_BEGIN
extern "C" {

void UTL_NAME(TYPE_Initialize)(void);

// Parses text into record, which must have UTL_TYPE_SizeOfUnpacked bytes.
// Non-blank text after the value gives 1.
[[nodiscard]] int32_t UTL_NAME(TYPE_ParseDefinition)(const char* text, const char* typeString, void* record);
[[nodiscard]] int32_t UTL_NAME(TYPE_Parse)(const char* text, const char* typeName, void* record);

// Writes every field of record as a blank and its text form, then a NUL. The caller
// provides the room: 33 bytes per number or character field, max + 3 per text
// field, and one for the NUL.
[[nodiscard]] int32_t UTL_NAME(TYPE_DefinitionToString)(char* output, const char* typeString, const void* record);
[[nodiscard]] int32_t UTL_NAME(TYPE_ToString)(char* output, const char* typeName, const void* record);

// The definition of a named type, or the empty text.
const char* UTL_NAME(TYPE_Definition)(const char* typeName);

// Native record to packed bytes and back; swap reverses the byte order of numbers.
// Unpacking ends a text field with a NUL in the byte behind it when that byte lies
// inside the native record; nothing is ever written outside it.
[[nodiscard]] int32_t UTL_NAME(TYPE_Pack)(const char* typeString, void* packed, const void* native, bool swap);
[[nodiscard]] int32_t UTL_NAME(TYPE_Unpack)(const char* typeString, const void* packed, void* native, bool swap);

int32_t UTL_NAME(TYPE_SizeOfPacked)(const char* typeString);
int32_t UTL_NAME(TYPE_SizeOfUnpacked)(const char* typeString);
// 0 for a faulty type string.
int32_t UTL_NAME(TYPE_AlignmentOfUnpacked)(const char* typeString);

// The named types, "name=definition" each, ended by a null entry.
const char* const* UTL_NAME(TYPE_GetTablePtr)(void);
int32_t UTL_NAME(TYPE_GetTableSize)(void);

}  // extern "C"
UTL_EXPORTS_END

#ifndef BELSORA_RELIABILITY_BUILD
// Also reachable as Utilities::UTL_..., the spelling the rest of the code base uses.
namespace Utilities {
using ::UTL_TYPE_AlignmentOfUnpacked;
using ::UTL_TYPE_Definition;
using ::UTL_TYPE_DefinitionToString;
using ::UTL_TYPE_GetTablePtr;
using ::UTL_TYPE_GetTableSize;
using ::UTL_TYPE_Initialize;
using ::UTL_TYPE_Pack;
using ::UTL_TYPE_Parse;
using ::UTL_TYPE_ParseDefinition;
using ::UTL_TYPE_SizeOfPacked;
using ::UTL_TYPE_SizeOfUnpacked;
using ::UTL_TYPE_ToString;
using ::UTL_TYPE_Unpack;
}  // namespace Utilities
#endif
