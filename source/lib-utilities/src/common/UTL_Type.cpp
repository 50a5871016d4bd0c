/*
 * Interprets type strings that describe a record's fields, and uses them to parse text into a
 * record, format a record as text, copy it between native and packed layout, or measure it. A
 * Walker reads the type string, works out both offsets of each basic field and hands the field to
 * a Visitor, which does the parsing, formatting or copying. The functions that touch data walk
 * twice, first without a visitor, so a type string with a syntax error is refused before any data
 * changes. Named types come from a constant table, and no state outlives a call.
 */
#include "common/UTL_Type.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstring>

#include "common/UTL_Base64.h"
#include "common/UTL_Format.h"
#include "common/UTL_Parse.h"

namespace {

// kForm: the text does not fit the fields, or a needed buffer is null. kRange: a value or text
// length is outside its bounds, or a number could not be formatted. kFaulty: the type string is
// wrong, or a quoted text is not closed. kEmpty: the type string is null or blank, or a type name
// is unknown. kNoLength: a text field has no length; it stays internal, since structural turns it
// into kFaulty and size into -2.
enum Code : int32_t { kOk = 0, kForm = 1, kRange = 2, kFaulty = 3, kEmpty = 4, kNoLength = 5 };

// Nesting of structures and named types; the system's deepest type strings use two.
constexpr int kMaxDepth = 16;
// Sizes are returned as int32_t, so a larger layout is refused as faulty.
constexpr uint64_t kMaxSize = INT32_MAX;
// The packed layout keeps the 32-bit board's 4 bytes for '*' on every machine.
constexpr size_t kPackedPointerSize = 4;
// Room for one formatted number (the longest forms are 32 characters) and its NUL.
constexpr uint32_t kNumberRoom = 33;

// Each entry is name=definition, and each name here stands for its own basic letter, so "Tl" means
// "l". "Ta" and "Ts" find their entry but end in kNoLength, as the definition has no length. The
// null entry ends the search in lookUp; kTableSize does not count it and has to change with the
// list.
const char* const kTable[] = {"c=c", "a=a", "s=s", "j=j", "k=k", "K=K", "i=i", "n=n", "l=l", "m=m", "u=u",  "v=v",
                              "w=w", "x=x", "y=y", "z=z", "f=f", "e=e", "g=g", "d=d", "E=E", "G=G", nullptr};
constexpr int32_t kTableSize = 22;

enum class Kind { Signed, Unsigned, Hex, Char, Float, Double, Text, Word, Pointer, Filler };

// One basic field. describe fills in the defaults of the letter, then readBounds narrows the
// bounds or sets the text sizes. Text keeps alignment 1, and its sizes stay 0 until the length is
// read.
struct Element {
  char letter{0};
  Kind kind{Kind::Filler};
  size_t nativeSize{0};
  size_t alignment{1};
  size_t packedSize{0};
  int64_t imax{0}, imin{0};        // integer and character bounds
  double dmax{0.0}, dmin{0.0};     // float bounds
  uint32_t length{0}, minimum{0};  // text bounds
};

// Running offsets during a walk, and the total sizes once it is done. alignment is the largest one
// met so far.
struct Frame {
  uint64_t native{0};
  uint64_t packed{0};
  size_t alignment{1};
};

// Receives the fields in layout order. Any code other than kOk ends the walk and becomes its
// result.
class Visitor {
 public:
  virtual ~Visitor() = default;
  virtual int32_t basic(const Element& element, size_t nativeOffset, size_t packedOffset) = 0;
  // After each field of a structure.
  virtual int32_t fieldEnd() { return kOk; }
};

bool isBlank(char c) { return c == ' '; }
void skipBlanks(const char*& p) {
  while (isBlank(*p)) ++p;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWordChar(char c) { return isLetterOrDigit(c) || c == '_' || c == '%' || c == '-' || c == '.' || c == '@'; }
// Rounds up to a multiple of alignment, which must be at least 1: 5 with alignment 4 gives 8, and
// 8 stays 8.
uint64_t alignUp(uint64_t offset, size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

// The basic letters: native type, size and default bounds.
bool describe(char letter, Element& e) {
  e.letter = letter;
  // Integers are aligned to their own size and take the same number of bytes in both layouts.
  auto integer = [&](Kind kind, size_t size, int64_t max, int64_t min) {
    e.kind = kind;
    e.nativeSize = e.alignment = e.packedSize = size;
    e.imax = max;
    e.imin = min;
  };
  switch (letter) {
    case 'c':
      integer(Kind::Char, 1, INT8_MAX, INT8_MIN);
      return true;
    case 'j':
      integer(Kind::Signed, 1, INT8_MAX, INT8_MIN);
      return true;
    case 'i':
      integer(Kind::Signed, 2, INT16_MAX, INT16_MIN);
      return true;
    case 'l':
      integer(Kind::Signed, 4, INT32_MAX, INT32_MIN);
      return true;
    // k and K are stored alike and differ only when formatted; the same holds for u, v, w against
    // x, y, z.
    case 'k':
    case 'K':
      integer(Kind::Unsigned, 1, UINT8_MAX, 0);
      return true;
    case 'n':
      integer(Kind::Unsigned, 2, UINT16_MAX, 0);
      return true;
    case 'm':
      integer(Kind::Unsigned, 4, UINT32_MAX, 0);
      return true;
    case 'u':
    case 'x':
      integer(Kind::Hex, 1, UINT8_MAX, 0);
      return true;
    case 'v':
    case 'y':
      integer(Kind::Hex, 2, UINT16_MAX, 0);
      return true;
    case 'w':
    case 'z':
      integer(Kind::Hex, 4, UINT32_MAX, 0);
      return true;
    case 'f':
    case 'e':
    case 'g':
      e.kind = Kind::Float;
      e.nativeSize = e.alignment = e.packedSize = sizeof(float);
      e.dmax = FLT_MAX;
      e.dmin = -FLT_MAX;
      return true;
    case 'd':
    case 'E':
    case 'G':
      e.kind = Kind::Double;
      e.nativeSize = e.alignment = e.packedSize = sizeof(double);
      e.dmax = DBL_MAX;
      e.dmin = -DBL_MAX;
      return true;
    case 'a':
      e.kind = Kind::Word;
      return true;
    case 's':
    case 't':
      e.kind = Kind::Text;
      return true;
    case '*':
      e.kind = Kind::Pointer;
      e.nativeSize = sizeof(void*);
      e.alignment = alignof(void*);
      e.packedSize = kPackedPointerSize;
      return true;
    case 'F':
      e.kind = Kind::Filler;
      return true;
    default:
      return false;
  }
}

// Tells a bound from whatever else may follow the letter. ".5" counts as a number, so "l 10.5"
// reads 10 and then fails on ".5" as a second integer.
bool startsNumber(const char* p) {
  if (*p == '+' || *p == '-') ++p;
  return isDigit(*p) || (*p == '.' && isDigit(p[1]));
}

bool readInteger(const char*& p, int64_t& value) {
  // std::from_chars takes a '-' but no leading '+'. A number outside int64_t is reported as an
  // error and fails.
  if (*p == '+') ++p;
  auto [end, error] = std::from_chars(p, p + std::strlen(p), value);
  if (error != std::errc{}) return false;
  p = end;
  return true;
}

bool readReal(const char*& p, double& value) {
  if (*p == '+') ++p;
  auto [end, error] = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
  if (error != std::errc{} || !(value >= -DBL_MAX && value <= DBL_MAX)) return false;
  p = end;
  return true;
}

// The optional maximum and minimum behind a letter; up to two numbers.
int32_t readBounds(const char*& p, Element& e) {
  const bool real = e.kind == Kind::Float || e.kind == Kind::Double;
  const bool text = e.kind == Kind::Text || e.kind == Kind::Word;
  int count = 0;
  int64_t integers[2] = {0, 0};
  double reals[2] = {0.0, 0.0};
  while (count < 2) {
    // q looks ahead, so p stays right behind the letter or the last number when no further number
    // follows.
    const char* q = p;
    skipBlanks(q);
    if (!startsNumber(q)) break;
    if (real ? !readReal(q, reals[count]) : !readInteger(q, integers[count])) return kFaulty;
    p = q;
    ++count;
  }
  if (e.kind == Kind::Pointer) return count == 0 ? kOk : kFaulty;
  if (e.kind == Kind::Filler) return kOk;  // the validation number of F is not used
  if (text) {
    if (count == 0) return kNoLength;
    // The length comes first, the minimum second: "s 10 2" accepts 2 to 10 characters. The length
    // limit is one below kMaxSize because 't' adds a byte.
    int64_t min = count == 2 ? integers[1] : 0;
    if (integers[0] < 0 || integers[0] > int64_t(kMaxSize) - 1 || min < 0 || min > integers[0]) return kFaulty;
    e.length = static_cast<uint32_t>(integers[0]);
    e.minimum = static_cast<uint32_t>(min);
    e.packedSize = e.length;
    // A full 's' field has no NUL. 't' has one more native byte for it, which the packed layout
    // leaves out.
    e.nativeSize = e.letter == 't' ? size_t(e.length) + 1 : e.length;
    return kOk;
  }
  if (real) {
    // Given bounds may narrow the range of the native type but not widen it. For Float this keeps
    // them within FLT_MAX, so a value that passed the range test in ParseVisitor can be cast to
    // float.
    const double limit = e.dmax;
    if (count >= 1) e.dmax = reals[0];
    if (count == 2) e.dmin = reals[1];
    if (e.dmax > limit || e.dmax < -limit || e.dmin > limit || e.dmin < -limit || e.dmin > e.dmax) return kFaulty;
    return kOk;
  }
  const int64_t max = e.imax, min = e.imin;
  // The maximum comes first: "l 100 -5" accepts -5 to 100, and "l 100" keeps INT32_MIN as its
  // minimum. "k 300" is refused, as a byte ends at 255.
  if (count >= 1) e.imax = integers[0];
  if (count == 2) e.imin = integers[1];
  if (e.imax > max || e.imin < min || e.imin > e.imax) return kFaulty;
  return kOk;
}

const char* lookUp(const char* name, size_t length) {
  for (const char* const* entry = kTable; *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    // Length and characters must both agree, so the beginning of a longer name does not match. The
    // result points into the constant table.
    if (size_t(equals - *entry) == length && std::strncmp(*entry, name, length) == 0) return equals + 1;
  }
  return nullptr;
}

// Walks a type string in layout order, calling the visitor (if any) for every basic
// field with its native and packed offsets. Without a visitor it checks the syntax
// and measures the layout.
class Walker {
 public:
  explicit Walker(Visitor* visitor, bool alignmentOnly = false) : m_visitor(visitor), m_alignmentOnly(alignmentOnly) {}

  // Accepts one element, with an optional ';' and blanks behind it. frame must come in fresh, and
  // its sizes count only when the result is kOk.
  int32_t run(const char* typeString, Frame& frame) {
    if (typeString == nullptr) return kEmpty;
    const char* p = typeString;
    skipBlanks(p);
    if (*p == '\0') return kEmpty;
    int32_t rc = element(p, frame, 0);
    if (rc != kOk) return rc;
    skipBlanks(p);
    if (*p == ';') ++p;
    skipBlanks(p);
    return *p == '\0' ? kOk : kFaulty;
  }

 private:
  int32_t element(const char*& p, Frame& frame, int depth) {
    // Bounds the recursion, which would also stop a table entry that named itself.
    if (depth > kMaxDepth) return kFaulty;
    skipBlanks(p);
    const char letter = *p;
    if (letter == '\0') return kFaulty;
    ++p;
    if (letter == 'S') return structure(p, frame, depth);
    if (letter == 'T') return named(p, frame, depth);
    Element e;
    if (!describe(letter, e)) return kFaulty;
    int32_t rc = readBounds(p, e);
    if (rc != kOk) return rc;
    frame.alignment = std::max(frame.alignment, e.alignment);
    // Only the native offset is aligned; packed fields follow one another without gaps. In
    // "S{k;l}" the l has native offset 4 and packed offset 1.
    frame.native = alignUp(frame.native, e.alignment);
    if (m_visitor != nullptr) {
      rc = m_visitor->basic(e, static_cast<size_t>(frame.native), static_cast<size_t>(frame.packed));
      if (rc != kOk) return rc;
    }
    frame.native += e.nativeSize;
    frame.packed += e.packedSize;
    // Tested after the visitor has run, so an oversized layout has to be refused by the earlier
    // walk without a visitor. Testing after each field also keeps the 64-bit sums far from
    // overflow.
    return frame.native > kMaxSize || frame.packed > kMaxSize ? kFaulty : kOk;
  }

  // In "S{k;S{k;l}}" the inner structure has alignment 4, so it starts at native offset 4 and its
  // l lies at 8. The native size is 12, the packed size 6.
  int32_t structure(const char*& p, Frame& frame, int depth) {
    if (*p != '{') return kFaulty;
    size_t alignment = 1;
    if (!m_alignmentOnly) {
      // The structure starts at its own alignment, known only after all its fields.
      Walker measure(nullptr, true);
      Frame scratch;
      const char* q = p;
      // Works on its own cursor and frame, so p and the real offsets stay put. An alignment-only
      // walker does not measure nested structures again; without that the work would double with
      // each level of nesting.
      int32_t rc = measure.structure(q, scratch, depth);
      if (rc != kOk) return rc;
      alignment = scratch.alignment;
    }
    ++p;
    Frame inner{alignUp(frame.native, alignment), frame.packed, 1};
    for (;;) {
      skipLabel(p);
      int32_t rc = element(p, inner, depth + 1);
      if (rc != kOk) return rc;
      if (m_visitor != nullptr && (rc = m_visitor->fieldEnd()) != kOk) return rc;
      skipBlanks(p);
      const bool separated = *p == ';';
      if (separated) {
        ++p;
        skipBlanks(p);
      }
      // The ';' is required between fields and optional before '}'. "S{}" fails, because element
      // runs before this test and finds no field.
      if (*p == '}') break;
      if (!separated) return kFaulty;
    }
    ++p;
    frame.alignment = std::max({frame.alignment, inner.alignment, alignment});
    // The end is padded to the structure's alignment, as in a C struct: "S{l;k}" has native size 8
    // and packed size 5.
    frame.native = alignUp(inner.native, std::max(inner.alignment, alignment));
    frame.packed = inner.packed;
    return frame.native > kMaxSize ? kFaulty : kOk;
  }

  // The name ends at a blank, '=', ';', '}' or the end of the string. Bounds cannot follow it: in
  // "Tl 10" the 10 is left over and the caller refuses it. The definition continues in the same
  // frame, so its fields lie in the record like directly written ones.
  int32_t named(const char*& p, Frame& frame, int depth) {
    const char* name = p;
    while (*p != '\0' && *p != '=' && *p != ';' && *p != '}' && !isBlank(*p)) ++p;
    const char* definition = lookUp(name, size_t(p - name));
    if (definition == nullptr) return kEmpty;
    const char* q = definition;
    int32_t rc = element(q, frame, depth + 1);
    if (rc != kOk) return rc;
    skipBlanks(q);
    return *q == '\0' ? kOk : kFaulty;
  }

  // A field may carry a label ending in '='; it is ignored.
  static void skipLabel(const char*& p) {
    skipBlanks(p);
    const char* q = p;
    while (isLetterOrDigit(*q) || *q == '_') ++q;
    // p moves only when '=' directly follows the name: in "count=l" the label is dropped, while a
    // plain "l" is left for element.
    if (q != p && *q == '=') p = q + 1;
  }

  Visitor* m_visitor;
  bool m_alignmentOnly;  // offsets are meaningless then
};

// --- parsing -----------------------------------------------------------------

class ParseVisitor : public Visitor {
 public:
  ParseVisitor(const char* text, unsigned char* record) : m_cursor(text), m_record(record) {}
  const char* cursor() const { return m_cursor; }

  // Reads one value from the text and stores it at the native offset. Each field is stored as soon
  // as it is read, so a failure leaves the earlier ones in the record.
  int32_t basic(const Element& e, size_t offset, size_t) override {
    unsigned char* field = m_record + offset;
    switch (e.kind) {
      case Kind::Signed: {
        int32_t value = 0;
        if (UTL_NAME(PARSE_Long)(&m_cursor, &value) != 1) return kForm;
        return storeInteger(e, value, field);
      }
      case Kind::Unsigned:
      case Kind::Hex: {
        uint32_t value = 0;
        int32_t ok =
            e.kind == Kind::Hex ? UTL_NAME(PARSE_Hex)(&m_cursor, &value) : UTL_NAME(PARSE_ULong)(&m_cursor, &value);
        if (ok != 1) return kForm;
        return storeInteger(e, value, field);
      }
      case Kind::Char: {
        skipBlanks(m_cursor);
        if (*m_cursor == '\0') return kForm;
        // Leading blanks were skipped, so a blank cannot be the value itself. The character counts
        // as signed: code 0xE9 is compared with the bounds as -23.
        const signed char value = static_cast<signed char>(*m_cursor++);
        return storeInteger(e, value, field);
      }
      case Kind::Float:
      case Kind::Double: {
        double value = 0.0;
        if (UTL_NAME(PARSE_Double)(&m_cursor, &value) != 1) return kForm;
        if (!(value >= e.dmin && value <= e.dmax)) return kRange;
        if (e.kind == Kind::Float) {
          const float single = static_cast<float>(value);
          std::memcpy(field, &single, sizeof single);
        } else {
          std::memcpy(field, &value, sizeof value);
        }
        return kOk;
      }
      case Kind::Text:
        return parseText(e, field);
      case Kind::Word:
        return parseWord(e, field);
      case Kind::Pointer: {
        // Takes all the remaining text, leading blanks included, and stores a pointer to it, not a
        // copy. The text must therefore outlive the use of the record, and a later field finds
        // nothing left to read.
        const char* rest = m_cursor;
        std::memcpy(field, &rest, sizeof rest);
        m_cursor += std::strlen(m_cursor);
        return kOk;
      }
      case Kind::Filler:
        return kFaulty;  // no validation hook exists for F
    }
    return kFaulty;
  }

  // Refuses a value that stops inside a word: "12abc" for 'l' leaves the cursor on 'a' and gives
  // kForm.
  int32_t fieldEnd() override { return *m_cursor == '\0' || isBlank(*m_cursor) ? kOk : kForm; }

 private:
  // int64_t lets signed and unsigned fields share one range test. The cast to the unsigned type of
  // the field's width keeps the bit pattern: -1 in two bytes is stored as 0xFFFF.
  static int32_t storeInteger(const Element& e, int64_t value, unsigned char* field) {
    if (value < e.imin || value > e.imax) return kRange;
    switch (e.nativeSize) {
      case 1: {
        const uint8_t v = static_cast<uint8_t>(value);
        std::memcpy(field, &v, 1);
        break;
      }
      case 2: {
        const uint16_t v = static_cast<uint16_t>(value);
        std::memcpy(field, &v, 2);
        break;
      }
      default: {
        const uint32_t v = static_cast<uint32_t>(value);
        std::memcpy(field, &v, 4);
        break;
      }
    }
    return kOk;
  }

  int32_t parseText(const Element& e, unsigned char* field) {
    skipBlanks(m_cursor);
    if (*m_cursor != '"') return kForm;
    ++m_cursor;
    uint32_t count = 0;
    for (;;) {
      char c = *m_cursor;
      if (c == '\0') return kFaulty;  // the text is not closed
      if (c == '"') break;
      // A backslash before a quote is the one escape; any other backslash is stored as it stands.
      if (c == '\\' && m_cursor[1] == '"') {
        c = '"';
        ++m_cursor;
      }
      // Tested before storing, so "s 3" takes abc and refuses a fourth character without writing
      // behind the field.
      if (count == e.length) return kRange;
      field[count++] = static_cast<unsigned char>(c);
      ++m_cursor;
    }
    ++m_cursor;
    if (count < e.minimum) return kRange;
    if (count < e.nativeSize) field[count] = '\0';
    return kOk;
  }

  // Characters beyond the length stay in the text: "abcd" for "a 3" stores abc, and the leftover d
  // then makes fieldEnd or the final check return kForm. With minimum 0 an empty word is accepted.
  int32_t parseWord(const Element& e, unsigned char* field) {
    skipBlanks(m_cursor);
    uint32_t count = 0;
    while (count < e.length && isWordChar(*m_cursor)) field[count++] = static_cast<unsigned char>(*m_cursor++);
    if (count < e.length) field[count] = '\0';
    return count < e.minimum ? kRange : kOk;
  }

  const char* m_cursor;
  unsigned char* m_record;
};

// --- formatting --------------------------------------------------------------

class FormatVisitor : public Visitor {
 public:
  FormatVisitor(char* output, const unsigned char* record) : m_out(output), m_record(record) {}
  char* position() const { return m_out; }

  // Puts a blank in front of every field except F, so "S{c;s 3}" holding x and abc gives a blank,
  // x, a blank and "abc" in quotes. No output capacity is known here: the caller's buffer must
  // hold the whole text. The bounds in the type string are not applied.
  int32_t basic(const Element& e, size_t offset, size_t) override {
    const unsigned char* field = m_record + offset;
    if (e.kind == Kind::Filler) return kOk;
    *m_out++ = ' ';
    uint32_t length = 0;
    switch (e.kind) {
      case Kind::Signed:
        length = UTL_NAME(FORMAT_Long)(m_out, static_cast<int32_t>(readSigned(field, e.nativeSize)), kNumberRoom);
        break;
      case Kind::Unsigned: {
        const uint32_t value = readUnsigned(field, e.nativeSize);
        // K puts a 0 in front of a value below 10, which takes one character more than the number
        // itself.
        if (e.letter == 'K' && value < 10) *m_out++ = '0';
        length = UTL_NAME(FORMAT_ULong)(m_out, value, kNumberRoom);
        break;
      }
      case Kind::Hex: {
        const bool prefix = e.letter == 'x' || e.letter == 'y' || e.letter == 'z';
        // Asks for two digits per byte of the field; x, y and z also ask for the prefix.
        length = UTL_NAME(FORMAT_Hex)(m_out, readUnsigned(field, e.nativeSize), kNumberRoom,
                                      static_cast<uint32_t>(2 * e.nativeSize), prefix);
        break;
      }
      case Kind::Char:
        *m_out = static_cast<char>(field[0]);
        length = 1;
        break;
      case Kind::Float: {
        float value;
        std::memcpy(&value, field, sizeof value);
        if (e.letter == 'f') length = UTL_NAME(FORMAT_DoubleToEFormat)(m_out, 7, kNumberRoom, value);
        if (e.letter == 'e') length = UTL_NAME(FORMAT_Float32ToEFormatKVEL)(m_out, kNumberRoom, value);
        if (e.letter == 'g') length = UTL_NAME(FORMAT_DoubleToGFormatKVEL)(m_out, 7, value);
        break;
      }
      case Kind::Double: {
        double value;
        std::memcpy(&value, field, sizeof value);
        if (e.letter == 'd') length = UTL_NAME(FORMAT_DoubleToEFormat)(m_out, 14, kNumberRoom, value);
        if (e.letter == 'E') length = UTL_NAME(FORMAT_Float64ToEFormatKVEL)(m_out, kNumberRoom, value);
        if (e.letter == 'G') length = UTL_NAME(FORMAT_DoubleToGFormatKVEL)(m_out, 16, value);
        break;
      }
      case Kind::Word:
        m_out += copyText(field, e.length);
        return kOk;
      case Kind::Text:
        *m_out++ = '"';
        m_out += copyText(field, e.length);
        *m_out++ = '"';
        return kOk;
      case Kind::Pointer:
        *m_out++ = '*';
        return kOk;
      case Kind::Filler:
        return kOk;
    }
    // A length of 0 counts as a failed conversion and stops the walk.
    if (length == 0) return kRange;
    m_out += length;
    return kOk;
  }

 private:
  // The bytes are copied out rather than read through a cast pointer, because record is a plain
  // byte pointer with no promised alignment.
  static int64_t readSigned(const unsigned char* field, size_t size) {
    if (size == 1) return static_cast<int8_t>(field[0]);
    if (size == 2) {
      int16_t v;
      std::memcpy(&v, field, 2);
      return v;
    }
    int32_t v;
    std::memcpy(&v, field, 4);
    return v;
  }
  static uint32_t readUnsigned(const unsigned char* field, size_t size) {
    if (size == 1) return field[0];
    if (size == 2) {
      uint16_t v;
      std::memcpy(&v, field, 2);
      return v;
    }
    uint32_t v;
    std::memcpy(&v, field, 4);
    return v;
  }
  // The characters up to the first NUL or max.
  size_t copyText(const unsigned char* field, uint32_t max) {
    // The search stays within max, since a completely filled field has no NUL.
    const void* nul = std::memchr(field, '\0', max);
    size_t length = nul != nullptr ? size_t(static_cast<const unsigned char*>(nul) - field) : max;
    std::memcpy(m_out, field, length);
    return length;
  }

  char* m_out;
  const unsigned char* m_record;
};

// --- packing -----------------------------------------------------------------

class PackVisitor : public Visitor {
 public:
  PackVisitor(unsigned char* packed, unsigned char* native, bool swap, bool toPacked, size_t nativeSize)
      : m_packed(packed), m_native(native), m_swap(swap), m_toPacked(toPacked), m_nativeSize(nativeSize) {}

  // Serves both directions: m_toPacked decides which side is written. Bounds are not checked here,
  // so values pass as they are.
  int32_t basic(const Element& e, size_t nativeOffset, size_t packedOffset) override {
    unsigned char* packed = m_packed + packedOffset;
    unsigned char* native = m_native + nativeOffset;
    switch (e.kind) {
      case Kind::Filler:
        return kOk;
      case Kind::Pointer:
        // A pointer means nothing outside this process: never stored.
        if (m_toPacked) {
          std::memset(packed, 0, kPackedPointerSize);
        } else {
          const char* none = nullptr;
          std::memcpy(native, &none, sizeof none);
        }
        return kOk;
      case Kind::Text:
      case Kind::Word:
        // All e.length bytes are copied, also those behind a NUL. When unpacking, the added NUL
        // may fall on the first byte of the next field; this works because fields are visited in
        // layout order and the next one is written afterwards.
        if (m_toPacked) {
          std::memcpy(packed, native, e.length);
        } else {
          std::memcpy(native, packed, e.length);
          // The NUL behind the field, but only inside the record: for a record that
          // ends with a text field that byte belongs to someone else.
          if (nativeOffset + e.length < m_nativeSize) native[e.length] = '\0';
        }
        return kOk;
      default: {
        // Both cursors start anew for each field: the offsets come from the Walker, and the
        // advance made by the copy is dropped.
        UTL_NAME(PACK_tCursor) packedCursor{packed, 0};
        UTL_NAME(PACK_tCursor) nativeCursor{native, 0};
        const uint16_t size = static_cast<uint16_t>(e.nativeSize);
        if (m_toPacked) {
          UTL_NAME(PACK_CopyOfSimpleType)(&packedCursor, &nativeCursor, m_swap, size);
        } else {
          UTL_NAME(PACK_CopyOfSimpleType)(&nativeCursor, &packedCursor, m_swap, size);
        }
        return kOk;
      }
    }
  }

 private:
  unsigned char* m_packed;
  unsigned char* m_native;
  bool m_swap;
  bool m_toPacked;
  size_t m_nativeSize;
};

int32_t structural(int32_t rc) { return rc == kNoLength ? kFaulty : rc; }

// The first walk also yields the native size that PackVisitor needs for its NUL test. Null buffers
// are tested after it, so a faulty type string is reported ahead of a null buffer.
int32_t pack(const char* typeString, unsigned char* packed, unsigned char* native, bool swap, bool toPacked) {
  Frame layout;
  int32_t rc = Walker(nullptr).run(typeString, layout);
  if (rc != kOk) return structural(rc);
  if (packed == nullptr || native == nullptr) return kForm;
  PackVisitor visitor(packed, native, swap, toPacked, static_cast<size_t>(layout.native));
  Frame frame;
  return structural(Walker(&visitor).run(typeString, frame));
}

// Negative codes keep errors apart from real sizes, of which 0 is one: "F" alone measures 0. For
// "S{k;l}" the result is 5 packed and 8 native.
int32_t size(const char* typeString, bool packed) {
  Frame frame;
  int32_t rc = Walker(nullptr).run(typeString, frame);
  if (rc == kNoLength) return -2;
  if (rc != kOk) return -1;
  return static_cast<int32_t>(packed ? frame.packed : frame.native);
}

}  // namespace

extern "C" {

// Nothing to prepare, as the table is constant.
void UTL_NAME(TYPE_Initialize)(void) {}

// A null text is read as the empty one. Blanks behind the last value are accepted; anything else
// gives kForm, although the record has been filled by then.
int32_t UTL_NAME(TYPE_ParseDefinition)(const char* text, const char* typeString, void* record) {
  Frame layout;
  int32_t rc = Walker(nullptr).run(typeString, layout);
  if (rc != kOk) return structural(rc);
  if (record == nullptr) return kForm;
  ParseVisitor visitor(text != nullptr ? text : "", static_cast<unsigned char*>(record));
  Frame frame;
  rc = structural(Walker(&visitor).run(typeString, frame));
  if (rc != kOk) return rc;
  const char* rest = visitor.cursor();
  skipBlanks(rest);
  return *rest == '\0' ? kOk : kForm;
}

int32_t UTL_NAME(TYPE_Parse)(const char* text, const char* typeName, void* record) {
  const char* definition = UTL_NAME(TYPE_Definition)(typeName);
  // TYPE_Definition returns the empty text, not null, for a null or unknown name, so it can be
  // read without a null test.
  if (*definition == '\0') return kEmpty;
  return UTL_NAME(TYPE_ParseDefinition)(text, definition, record);
}

// When a field fails during formatting, output is still terminated and holds the fields before it.
// The earlier returns leave output untouched.
int32_t UTL_NAME(TYPE_DefinitionToString)(char* output, const char* typeString, const void* record) {
  Frame layout;
  int32_t rc = Walker(nullptr).run(typeString, layout);
  if (rc != kOk) return structural(rc);
  if (output == nullptr || record == nullptr) return kForm;
  FormatVisitor visitor(output, static_cast<const unsigned char*>(record));
  Frame frame;
  rc = structural(Walker(&visitor).run(typeString, frame));
  *visitor.position() = '\0';
  return rc;
}

int32_t UTL_NAME(TYPE_ToString)(char* output, const char* typeName, const void* record) {
  const char* definition = UTL_NAME(TYPE_Definition)(typeName);
  if (*definition == '\0') return kEmpty;
  return UTL_NAME(TYPE_DefinitionToString)(output, definition, record);
}

const char* UTL_NAME(TYPE_Definition)(const char* typeName) {
  if (typeName == nullptr) return "";
  const char* definition = lookUp(typeName, std::strlen(typeName));
  return definition != nullptr ? definition : "";
}

int32_t UTL_NAME(TYPE_Pack)(const char* typeString, void* packed, const void* native, bool swap) {
  // The native side is only read when packing.
  return pack(typeString, static_cast<unsigned char*>(packed),
              const_cast<unsigned char*>(static_cast<const unsigned char*>(native)), swap, true);
}

int32_t UTL_NAME(TYPE_Unpack)(const char* typeString, const void* packed, void* native, bool swap) {
  // The packed side is only read when unpacking.
  return pack(typeString, const_cast<unsigned char*>(static_cast<const unsigned char*>(packed)),
              static_cast<unsigned char*>(native), swap, false);
}

int32_t UTL_NAME(TYPE_SizeOfPacked)(const char* typeString) { return size(typeString, true); }

int32_t UTL_NAME(TYPE_SizeOfUnpacked)(const char* typeString) { return size(typeString, false); }

// Returns 0 for an invalid type string and at least 1 otherwise.
int32_t UTL_NAME(TYPE_AlignmentOfUnpacked)(const char* typeString) {
  Frame frame;
  if (Walker(nullptr).run(typeString, frame) != kOk) return 0;
  return static_cast<int32_t>(frame.alignment);
}

// The table ends with a null entry, so a caller can stop there or use TYPE_GetTableSize.
const char* const* UTL_NAME(TYPE_GetTablePtr)(void) { return kTable; }

int32_t UTL_NAME(TYPE_GetTableSize)(void) { return kTableSize; }

}  // extern "C"
