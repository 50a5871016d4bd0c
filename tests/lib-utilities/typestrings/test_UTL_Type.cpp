/*
 * Tests the functions that are driven by a type string, a short text describing the fields of a
 * record. UTL_TYPE_ParseDefinition fills a native, aligned record from text and
 * UTL_TYPE_DefinitionToString writes it back as text, while UTL_TYPE_Pack and UTL_TYPE_Unpack move
 * it to and from a layout without gaps, with optional byte swapping. The size functions tell the
 * caller how large each buffer must be, and the tests allocate exactly that. Most tests walk a
 * table of type strings, with SCOPED_TRACE naming the failing row.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/UTL_Type.h"

namespace {

// A native record of exactly the size the type string asks for, on the heap, so
// that the address sanitizer sees any write behind it.
struct Record {
  explicit Record(const char* type, unsigned char fill = 0) {
    int32_t n = UTL_TYPE_SizeOfUnpacked(type);
    // A fatal ASSERT returns from its function and cannot be used in a constructor, so a faulty
    // type string is reported here and the record then gets size 0. Without that step a size of -1
    // would turn into an enormous size_t.
    EXPECT_GE(n, 0) << type;
    size = n < 0 ? 0 : static_cast<size_t>(n);
    bytes.reset(new unsigned char[size]);
    std::memset(bytes.get(), fill, size);
  }
  unsigned char* data() { return bytes.get(); }
  std::unique_ptr<unsigned char[]> bytes;
  size_t size{0};
};

// Formats into a buffer filled with '#', so the closing NUL has to come from the formatter itself.
// Formatted text has a space before each value, which is why the expected strings start with one.
std::string format(const char* type, const void* record) {
  std::vector<char> out(1024, '#');
  EXPECT_EQ(UTL_TYPE_DefinitionToString(out.data(), type, record), 0) << type;
  return out.data();
}

// Copies the value out with memcpy, because the record is a plain byte array and reading it
// through a cast pointer would break the aliasing rules.
template <typename T>
T at(const unsigned char* record, size_t offset) {
  T value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

// One round trip: text is parsed by type, and formatted is what comes back. The two can differ in
// more than the leading space, as "7" read by K comes back as " 07". Native and packed size differ
// where alignment adds padding: "S{m;n19}" takes 4 + 2 = 6 bytes packed and 8 natively.
struct Example {
  const char* type;
  const char* text;
  int32_t nativeSize;
  int32_t packedSize;
  const char* formatted;
};

// Type strings and values of the documented examples.
constexpr Example kExamples[] = {
    {"k3 1", "1", 1, 1, " 1"},
    {"k3 1", "3", 1, 1, " 3"},
    {"S{d;a6 1}", "12.5 ABC", 16, 14, " 1.25000000000000E1 ABC"},
    {"s14 0", "\"hello\"", 14, 14, " \"hello\""},
    {"S{k31 1; k12 1; n2037 2020}", "24 12 2024", 4, 4, " 24 12 2024"},
    {"n", "12", 2, 2, " 12"},
    {"K", "7", 1, 1, " 07"},
    {"x", "0A", 1, 1, " 0x0A"},
    {"s5", "\"ab\"", 5, 5, " \"ab\""},
    {"S{m;n19}", "7 19", 8, 6, " 7 19"},
    {"S{n;n}", "5 300", 4, 4, " 5 300"},
    {"n2037 2020", "2020", 2, 2, " 2020"},
    {"l26 -1", "-1", 4, 4, " -1"},
    {"S{k31 1; k12 1; n2099 1970}", "1 1 1970", 4, 4, " 1 1 1970"},
    {"s24", "\"a \\\"quoted\\\" word\"", 24, 24, " \"a \"quoted\" word\""},
    // Records that end with a text field, full length: no room for a NUL behind it.
    {"S{l;s4}", "7 \"abcd\"", 8, 8, " 7 \"abcd\""},
    {"s5", "\"abcde\"", 5, 5, " \"abcde\""},
    {"S{k;a3}", "9 xyz", 4, 4, " 9 xyz"},
};

}  // namespace

TEST(UtlType, ExamplesParseFormatPackAndUnpackWithTheirSizes) {
  for (const auto& row : kExamples) {
    SCOPED_TRACE(std::string(row.type) + " over " + row.text);
    EXPECT_EQ(UTL_TYPE_SizeOfUnpacked(row.type), row.nativeSize);
    EXPECT_EQ(UTL_TYPE_SizeOfPacked(row.type), row.packedSize);
    Record native(row.type);
    ASSERT_EQ(UTL_TYPE_ParseDefinition(row.text, row.type, native.data()), 0);
    EXPECT_EQ(format(row.type, native.data()), row.formatted);

    // Packing and unpacking with the same swap flag must cancel out, so both settings have to lead
    // back to the same text.
    for (bool swap : {false, true}) {
      std::unique_ptr<unsigned char[]> packed(new unsigned char[row.packedSize]);
      ASSERT_EQ(UTL_TYPE_Pack(row.type, packed.get(), native.data(), swap), 0);
      // The 0xAA fill exposes a field that Unpack leaves unwritten, which a zeroed record could
      // hide.
      Record back(row.type, 0xAA);
      ASSERT_EQ(UTL_TYPE_Unpack(row.type, packed.get(), back.data(), swap), 0);
      EXPECT_EQ(format(row.type, back.data()), row.formatted);
      std::unique_ptr<unsigned char[]> again(new unsigned char[row.packedSize]);
      ASSERT_EQ(UTL_TYPE_Pack(row.type, again.get(), back.data(), swap), 0);
      // The packed forms are compared, not the native records: one record began as zeros and the
      // other as 0xAA, so their padding may differ although the fields agree.
      EXPECT_EQ(std::memcmp(packed.get(), again.get(), row.packedSize), 0);
    }
  }
}

TEST(UtlType, StructureFieldsSitAtTheirAlignedOffsets) {
  Record r("S{d;a6 1}");
  ASSERT_EQ(UTL_TYPE_ParseDefinition("12.5 ABC", "S{d;a6 1}", r.data()), 0);
  // The double fills bytes 0 to 7 and the text starts at 8. The end at 14 is rounded up to 16, a
  // multiple of the double's alignment.
  EXPECT_EQ(at<double>(r.data(), 0), 12.5);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 8), "ABC");

  Record date("S{k31 1; k12 1; n2037 2020}");
  ASSERT_EQ(UTL_TYPE_ParseDefinition("24 12 2024", "S{k31 1; k12 1; n2037 2020}", date.data()), 0);
  EXPECT_EQ(date.data()[0], 24);
  EXPECT_EQ(date.data()[1], 12);
  EXPECT_EQ(at<uint16_t>(date.data(), 2), 2024);

  // A nested structure is aligned to its own largest field, and so is the whole.
  const char* nested = "S{k;S{k;d};n}";
  // The inner structure has alignment 8 and starts at 8, with its k there and its d at 16. It ends
  // at 24, where n follows, and the end at 26 is rounded up to 32. Packed, the fields take 1 + 1 +
  // 8 + 2 = 12 bytes.
  EXPECT_EQ(UTL_TYPE_SizeOfUnpacked(nested), 32);
  EXPECT_EQ(UTL_TYPE_SizeOfPacked(nested), 12);
  EXPECT_EQ(UTL_TYPE_AlignmentOfUnpacked(nested), 8);
  Record n(nested);
  ASSERT_EQ(UTL_TYPE_ParseDefinition("1 2 3.5 4", nested, n.data()), 0);
  EXPECT_EQ(n.data()[0], 1);
  EXPECT_EQ(n.data()[8], 2);
  EXPECT_EQ(at<double>(n.data(), 16), 3.5);
  EXPECT_EQ(at<uint16_t>(n.data(), 24), 4);
  EXPECT_EQ(UTL_TYPE_AlignmentOfUnpacked("S{m;n19}"), 4);
}

TEST(UtlType, EveryLetterHasItsSizeAndAlignment) {
  struct Row {
    const char* type;
    int32_t native, alignment, packed;
  } rows[] = {
      {"c", 1, 1, 1},
      {"j", 1, 1, 1},
      {"i", 2, 2, 2},
      {"l", 4, 4, 4},
      {"k", 1, 1, 1},
      {"K", 1, 1, 1},
      {"n", 2, 2, 2},
      {"m", 4, 4, 4},
      {"u", 1, 1, 1},
      {"v", 2, 2, 2},
      {"w", 4, 4, 4},
      {"x", 1, 1, 1},
      {"y", 2, 2, 2},
      {"z", 4, 4, 4},
      {"f", 4, 4, 4},
      {"e", 4, 4, 4},
      {"g", 4, 4, 4},
      {"d", 8, 8, 8},
      {"E", 8, 8, 8},
      {"G", 8, 8, 8},
      {"a6", 6, 1, 6},
      {"s6", 6, 1, 6},
      {"F", 0, 1, 0},
      // t keeps a byte for its NUL in the native layout only.
      {"t6", 7, 1, 6},
      // The pointer takes the machine's own size natively, the board's 4 bytes packed.
      {"*", int32_t(sizeof(void*)), int32_t(alignof(void*)), 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(UTL_TYPE_SizeOfUnpacked(row.type), row.native);
    EXPECT_EQ(UTL_TYPE_AlignmentOfUnpacked(row.type), row.alignment);
    EXPECT_EQ(UTL_TYPE_SizeOfPacked(row.type), row.packed);
  }
  // The size functions return -2 when a text field has no length, even one inside a structure, and
  // -1 for the other faults here, such as a limit of 300 on a one-byte k. The alignment function
  // reports a fault as 0, since 1 is the smallest real alignment.
  EXPECT_EQ(UTL_TYPE_SizeOfPacked("s"), -2);
  EXPECT_EQ(UTL_TYPE_SizeOfUnpacked("S{k;a}"), -2);
  EXPECT_EQ(UTL_TYPE_SizeOfPacked("k300"), -1);
  EXPECT_EQ(UTL_TYPE_SizeOfUnpacked(""), -1);
  EXPECT_EQ(UTL_TYPE_AlignmentOfUnpacked("S{k"), 0);
}

TEST(UtlType, ResultCodesForFaultyTextsAndTypeStrings) {
  const std::string fifteen = "\"" + std::string(15, 'x') + "\"";
  // The codes tell the faults apart: 1 for text that does not have the form the type asks for, 2
  // for a value or length outside the limits, 3 for a faulty type string and 4 for an empty type
  // string or an unknown name after T. Some cases are less obvious: 32768 for i gives 2 but
  // 2147483648 for l gives 1, and a quoted text that is never closed gives 3.
  struct Row {
    const char* type;
    const char* text;
    int32_t code;
  } rows[] = {
      {"k3 1", "0", 2},
      {"k3 1", "4", 2},
      {"k300", "1", 3},
      {"s14 0", "hello", 1},
      {"s14 0", fifteen.c_str(), 2},
      {"S{k31 1; k12 1; n2037 2020}", "24 12 2019", 2},
      {"S{k31 1; k12 1; n2037 2020}", "32 12 2024", 2},
      {"n", "12 x", 1},
      {"n", "", 1},
      {"n", "-1", 1},
      {"S{n;n}", "12x 5", 1},
      {"S{n;n}", "12", 1},
      {"s5 2", "\"a\"", 2},
      {"s5", "\"abc", 3},
      {"a3 2", "a", 2},
      {"a3", "abcd", 1},
      {"j", "128", 2},
      {"j", "-129", 2},
      {"i", "32768", 2},
      {"l", "2147483648", 1},
      {"k", "256", 2},
      {"u", "100", 2},
      {"v", "10000", 2},
      {"c90 65", "z", 2},
      {"f", "3.5e38", 2},
      {"f10 -10", "-11", 2},
      {"d", "x", 1},
      {"", "1", 4},
      {"   ", "1", 4},
      {"Tq", "1", 4},
      {"T", "1", 4},
      {"q", "1", 3},
      {"k5 6", "5", 3},
      {"j200", "1", 3},
      {"j-200", "1", 3},
      {"k3.5", "1", 3},
      {"k3 1 2", "1", 3},
      {"f4e38", "1", 3},
      {"s", "\"a\"", 3},
      {"a", "a", 3},
      {"s5 6", "\"a\"", 3},
      {"S{}", "1", 3},
      {"S{k", "1", 3},
      {"S{k;k", "1 2", 3},
      {"S{k k}", "1 2", 3},
      {"S{k}x", "1", 3},
      {"S(k)", "1", 3},
      {"*5", "x", 3},
      {"F5", "", 3},  // no validation hook exists for F
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.type) + " over " + row.text);
    // A fixed buffer instead of a Record, because many of these type strings have no valid size
    // and the Record constructor would report that as a failure.
    unsigned char record[64] = {};
    EXPECT_EQ(UTL_TYPE_ParseDefinition(row.text, row.type, record), row.code);
  }
  unsigned char record[8];
  // A null type string counts as an empty one and gives 4, whereas a null text or a null record
  // gives 1.
  EXPECT_EQ(UTL_TYPE_ParseDefinition("1", nullptr, record), 4);
  EXPECT_EQ(UTL_TYPE_ParseDefinition(nullptr, "n", record), 1);
  EXPECT_EQ(UTL_TYPE_ParseDefinition("1", "n", nullptr), 1);
  char out[64];
  // Formatting, packing and unpacking report a faulty type string with the same codes as parsing.
  EXPECT_EQ(UTL_TYPE_DefinitionToString(out, "s", record), 3);
  EXPECT_EQ(UTL_TYPE_Pack("", out, record, false), 4);
  EXPECT_EQ(UTL_TYPE_Unpack("S{k", out, record, false), 3);
}

TEST(UtlType, AcceptedSpellingsOfTypeStrings) {
  // The type string may carry spaces, a semicolon after the last field, a label such as "day="
  // before a field, or T and the name of a type in the table. Values are normalised on output: y
  // reads "1f" and writes 0x001F, while w accepts a 0x prefix but writes none. In quoted text a
  // backslash is dropped only before a quote, so the one before c stays.
  struct Row {
    const char* type;
    const char* text;
    const char* formatted;
  } rows[] = {
      {"S{k;}", "5", " 5"},
      {"k;", "5", " 5"},
      {"  S{ k ; k } ", "1 2", " 1 2"},
      {"S{day=k31 1; month=k12 1}", "3 4", " 3 4"},
      {"S{Tn;Td}", "7 0.5", " 7 5.00000000000000E-1"},
      {"Tk", "200", " 200"},
      {"k 3", "3", " 3"},
      {"n", "  12  ", " 12"},
      {"l", "-2147483648", " -2147483648"},
      {"m", "4294967295", " 4294967295"},
      {"w", "0xDEADbeef", " DEADBEEF"},
      {"z", "1f", " 0x0000001F"},
      {"y", "1f", " 0x001F"},
      {"v", "ABC", " 0ABC"},
      {"c90 65", "  A", " A"},
      {"a10", "  ab_%-.@9  ", " ab_%-.@9"},
      {"s10", "\"a\\\"b\\c\"", " \"a\"b\\c\""},
      {"S{s3;s3}", "\"\" \"x\"", " \"\" \"x\""},
      {"t3", "\"abc\"", " \"abc\""},
      {"f", "1.5", " 1.5000000E0"},
      {"e", "1.5", " 1.500000000E+00"},
      {"g", "1.5", " 1.5"},
      {"d", "-2.5", " -2.50000000000000E0"},
      {"E", "-1", " -1.00000000000000000E+000"},
      {"G", "2500000", " 2.50000000000000000E+006"},
      {"f1e38", "1048576", " 1.0485760E6"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.type) + " over " + row.text);
    Record r(row.type);
    ASSERT_EQ(UTL_TYPE_ParseDefinition(row.text, row.type, r.data()), 0);
    EXPECT_EQ(format(row.type, r.data()), row.formatted);
  }
}

TEST(UtlType, FormatsValuesPlacedByTheCaller) {
  unsigned char k = 7;
  EXPECT_EQ(format("K", &k), " 07");
  unsigned char x = 10;
  EXPECT_EQ(format("x", &x), " 0x0A");
  // The z bytes lie behind the NUL and must not show up in the output.
  char text[5] = {'a', 'b', 0, 'z', 'z'};
  EXPECT_EQ(format("s5", text), " \"ab\"");
  uint16_t pair[2] = {5, 300};
  EXPECT_EQ(format("S{n;n}", pair), " 5 300");
  // A text field without NUL stops at its maximum.
  char full[4] = {'w', 'x', 'y', 'z'};
  EXPECT_EQ(format("a4", full), " wxyz");
  // F has no size, so it adds nothing to the output, not even the leading space.
  EXPECT_EQ(format("F", full), "");
}

TEST(UtlType, UnpackingNeverWritesBehindTheRecord) {
  // The NUL behind a text field goes into the record where there is room for it
  // (here the padding of the structure) and nowhere else.
  const char* padded = "S{l;s6}";
  // The text occupies bytes 4 to 9 and the size is rounded up from 10 to 12, which leaves bytes 10
  // and 11 as padding.
  ASSERT_EQ(UTL_TYPE_SizeOfUnpacked(padded), 12);
  const unsigned char packed[10] = {1, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f'};
  Record r(padded, 0xAA);
  ASSERT_EQ(UTL_TYPE_Unpack(padded, packed, r.data(), false), 0);
  // The byte was 0xAA before, so the zero was written by Unpack.
  EXPECT_EQ(r.data()[10], 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(r.data() + 4), "abcdef");

  // In each of these the text ends on the last byte of the record, so a NUL behind it would land
  // outside the heap block. Only the address sanitizer can notice that; the expectation sees just
  // the result code.
  for (const char* type : {"S{l;s4}", "s4", "a4", "S{k;S{k;a2}}"}) {
    SCOPED_TRACE(type);
    Record exact(type, 0xAA);
    const unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(UTL_TYPE_Unpack(type, bytes, exact.data(), false), 0);
  }

  // t keeps its NUL inside its own field.
  const unsigned char abc[3] = {'a', 'b', 'c'};
  // The native field has 4 bytes for 3 packed ones, and the fourth takes the NUL.
  Record t("t3", 0xAA);
  ASSERT_EQ(UTL_TYPE_Unpack("t3", abc, t.data(), false), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(t.data()), "abc");
}

TEST(UtlType, SwapReversesEveryNumberButNoText) {
  const char* type = "S{n;l;d;s3;k}";
  Record r(type);
  // 258 is 0x0102 and 16909060 is 0x01020304, so each byte differs from its neighbours and the
  // order is visible in the packed form.
  ASSERT_EQ(UTL_TYPE_ParseDefinition("258 16909060 1 \"abc\" 9", type, r.data()), 0);
  ASSERT_EQ(UTL_TYPE_SizeOfPacked(type), 18);
  unsigned char plain[18], swapped[18];
  ASSERT_EQ(UTL_TYPE_Pack(type, plain, r.data(), false), 0);
  ASSERT_EQ(UTL_TYPE_Pack(type, swapped, r.data(), true), 0);
  // Little-endian host: the swapped form is big-endian.
  const unsigned char bigEndianHead[6] = {0x01, 0x02, 0x01, 0x02, 0x03, 0x04};
  EXPECT_EQ(std::memcmp(swapped, bigEndianHead, 6), 0);
  EXPECT_EQ(std::memcmp(plain, "\x02\x01\x04\x03\x02\x01", 6), 0);
  double one = 1.0;
  unsigned char oneBytes[8];
  std::memcpy(oneBytes, &one, 8);
  // The double follows n and l, at bytes 6 to 13 of the packed form. It is compared with the
  // host's own bytes in reverse.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(swapped[6 + i], oneBytes[7 - i]);
  // Text keeps its order even with swapping on, and a single byte such as the k at 17 has nothing
  // to swap.
  EXPECT_EQ(std::memcmp(swapped + 14, "abc", 3), 0);
  EXPECT_EQ(swapped[17], 9);
}

TEST(UtlType, PointerPointsIntoTheTextAndIsNeverPacked) {
  const char* type = "S{k;*}";
  const char* text = "5 rest of the line";
  Record r(type);
  // The pointer must be aligned to its own size, so the one-byte k in front of it also takes up a
  // full pointer width.
  ASSERT_EQ(r.size, 2 * sizeof(void*));
  ASSERT_EQ(UTL_TYPE_ParseDefinition(text, type, r.data()), 0);
  // The field receives the address right behind the "5", space included, and no copy of the text.
  // The text must therefore outlive the record.
  EXPECT_EQ(at<const char*>(r.data(), sizeof(void*)), text + 1);
  EXPECT_EQ(format(type, r.data()), " 5 *");

  ASSERT_EQ(UTL_TYPE_SizeOfPacked(type), 5);
  unsigned char packed[5];
  // Filling with 0xFF proves that Pack writes the four pointer bytes as zeros and does not skip
  // them.
  std::memset(packed, 0xFF, sizeof packed);
  ASSERT_EQ(UTL_TYPE_Pack(type, packed, r.data(), false), 0);
  const unsigned char expected[5] = {5, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(packed, expected, 5), 0);
  Record back(type, 0xAA);
  ASSERT_EQ(UTL_TYPE_Unpack(type, packed, back.data(), false), 0);
  // The pointer comes back as null, because an address has no meaning outside the process that
  // packed it.
  EXPECT_EQ(at<const char*>(back.data(), sizeof(void*)), nullptr);
}

TEST(UtlType, NamedTypes) {
  EXPECT_EQ(UTL_TYPE_GetTableSize(), 22);
  const char* const* table = UTL_TYPE_GetTablePtr();
  // Each entry has the form name=definition. Valid indices run from 0 to 21, and a null pointer
  // closes the table for callers that walk it without the size.
  EXPECT_STREQ(table[0], "c=c");
  EXPECT_STREQ(table[21], "G=G");
  EXPECT_EQ(table[22], nullptr);
  EXPECT_STREQ(UTL_TYPE_Definition("G"), "G");
  // Unknown and null names give an empty string, not a null pointer, so the result can be read
  // without a check.
  EXPECT_STREQ(UTL_TYPE_Definition("zz"), "");
  EXPECT_STREQ(UTL_TYPE_Definition(nullptr), "");

  unsigned char value = 0;
  // UTL_TYPE_Parse and UTL_TYPE_ToString take the name of a type in the table, and a name that is
  // not there gives 4.
  EXPECT_EQ(UTL_TYPE_Parse("200", "k", &value), 0);
  EXPECT_EQ(value, 200);
  EXPECT_EQ(UTL_TYPE_Parse("1", "zz", &value), 4);
  char out[40];
  EXPECT_EQ(UTL_TYPE_ToString(out, "K", &value), 0);
  // K pads to at least two digits, as with " 07", but does not cut off a longer number.
  EXPECT_STREQ(out, " 200");
  EXPECT_EQ(UTL_TYPE_ToString(out, "nope", &value), 4);
}

TEST(UtlType, DeepNestingIsRefusedNotRecursedWithoutEnd) {
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += "S{";
  deep += "k";
  // The braces are balanced, so the depth alone is what gets refused.
  for (int i = 0; i < 100; ++i) deep += "}";
  EXPECT_EQ(UTL_TYPE_SizeOfUnpacked(deep.c_str()), -1);
  EXPECT_EQ(UTL_TYPE_SizeOfUnpacked("S{S{S{k}}}"), 1);
  // Two fields of 2000000000 bytes add up to 4000000000, more than an int32_t can hold. The sum
  // must give an error and not wrap to a negative or small size.
  EXPECT_EQ(UTL_TYPE_SizeOfPacked("S{s2000000000;s2000000000}"), -1);
}
