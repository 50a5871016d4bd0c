/*
 * Lays out text for a printer line, keeps the settings of a printout and formats the lines common
 * to the printouts. Text arrives as UTF-8, is decoded to 16-bit characters, measured, filled with
 * spaces and encoded again before it joins the caller's list. Widths are counted in printer dots,
 * or in pixels for one printer model with certain languages. The report flags and application
 * settings live in one state object per thread, so UpdateReportConfigurationData has to run before
 * the functions that read them. History, identification and clock values are fetched at the moment
 * their line is formatted.
 */
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/PUB_PrinterSend.h"
#include "balance/publish/formatter/printer/PUB_PrintTextMeasure.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/printer/PUB_PrinterFormatter";
constexpr const char* kContext = "PUB_PrinterFormatter_C";
constexpr int32_t kPixelLine = 144;
// Width that one space is taken to have in the pixel layout. A line of 144 pixels therefore holds
// 48 spaces.
constexpr int32_t kPixelSpace = 3;
constexpr const char* kMissing = "---";

using Text = std::u16string;
using Lines = PUB_PrinterFormatter_C::Lines;

std::string Tr(const char* source) { return PUB_PrinterFormatter_C::Translate(kContext, source); }

// The text goes in the place of the format string, so callers pass fixed texts without a percent
// sign.
void Warn(int line, const char* text) { Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, text); }

// UTF-8 to UCS-2, up to the first NUL. A byte that starts no character, a cut or
// overlong sequence, a surrogate and a character beyond U+FFFF each become one "?".
Text Decode(const std::string& text) {
  // Read as unsigned, because a plain char may be signed and bytes from 0x80 up would then compare
  // as negative.
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = ::strnlen(text.data(), text.size());
  Text out;
  out.reserve(size);
  size_t i = 0;
  while (i < size) {
    const unsigned lead = bytes[i];
    // Plain ASCII is one byte and is taken over unchanged.
    if (lead < 0x80) {
      out.push_back(static_cast<char16_t>(lead));
      ++i;
      continue;
    }
    size_t length = 0;
    uint32_t code = 0;
    // Smallest character that needs the given number of bytes. A lower result is an overlong form:
    // E0 80 80 decodes to 0, below 0x800, and becomes "?".
    uint32_t least = 0;
    // C0 and C1 are left out because they could only start overlong forms. Together with the bytes
    // 80 to BF and those above F4 they take the last branch, one "?" for each byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      // Four-byte characters lie beyond 16 bits and end as "?" in any case. They are still parsed,
      // so that the whole sequence gives one "?" and not four.
      length = 4, code = lead & 0x07, least = 0x10000;
    } else {
      out.push_back(u'?');
      ++i;
      continue;
    }
    size_t k = 1;
    // Each following byte adds six bits. For E2 82 AC the code goes from 2 to 130 to 8364, which
    // is U+20AC.
    while (k < length && i + k < size && (bytes[i + k] & 0xC0) == 0x80) {
      code = (code << 6) | (bytes[i + k] & 0x3F);
      ++k;
    }
    // Skips only the bytes that belonged to the sequence. In E2 41 the first byte gives "?", and
    // the 41 is read again as the letter A.
    i += k;
    if (k < length || code < least || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out.push_back(u'?');
      continue;
    }
    out.push_back(static_cast<char16_t>(code));
  }
  return out;
}

// Counterpart of Decode. Three bytes per character are enough, and surrogate pairs need no
// handling, because Decode lets no surrogate through.
std::string Encode(const Text& text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// The one place that decides between the two widths, so measuring, wrapping and filling agree with
// each other.
int32_t Dots(char16_t c, const PUB_PrintFontInfo_ST& font) {
  return PUB_PrinterFormatter_C::isAsianChar(c) ? font.wideCharDots : font.charDots;
}

int32_t Dots(const Text& text, const PUB_PrintFontInfo_ST& font) {
  int32_t sum = 0;
  for (const char16_t c : text) sum += Dots(c, font);
  return sum;
}

// Narrow and ideographic spaces that fill a gap of d dots as closely as they can.
Text Filler(int32_t d, const PUB_PrintFontInfo_ST& font) {
  // Both widths serve as divisors below and must not be zero. A gap narrower than one narrow
  // space, or a negative one, gives an empty text.
  const int32_t n = font.charDots;
  const int32_t w = font.wideCharDots;
  int32_t narrow = 0;
  int32_t wide = 0;
  if (d < n) {
  } else if (d % n == 0) {
    narrow = d / n;
  } else if (d % w == 0) {
    wide = d / w;
  } else {
    // Starts from narrow spaces alone, which can leave a rest of less than one of them. The loop
    // then looks for a number of wide spaces whose remainder divides evenly: with widths of 12 and
    // 30, a gap of 66 dots becomes 3 narrow and 1 wide, 36 + 30.
    narrow = d / n;
    for (int32_t e = 1; e < d / w; ++e)
      if ((d - e * w) % n == 0) {
        wide = e;
        narrow = (d - e * w) / n;
        break;
      }
  }
  return Text(static_cast<size_t>(narrow), u' ') + Text(static_cast<size_t>(wide), u'\u3000');
}

// Wraps by width and not at words, and adds no padding. An empty text adds no line at all.
void FreeText(Lines& lines, const Text& text) {
  const PUB_PrintFontInfo_ST font = GetPrintFontInfo();
  int32_t sum = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    sum += Dots(text[i], font);
    if (sum >= font.lineDots) {
      lines.push_back(Encode(text.substr(start, i - start + 1)));
      start = i + 1;
      sum = 0;
    }
  }
  // The rest that did not fill a line. Text that ends exactly at a break leaves nothing here, so
  // no blank line follows.
  if (start < text.size()) lines.push_back(Encode(text.substr(start)));
}

// Left flush left and right flush right on one line of dots. A pair wider than the
// line puts the left part on lines of its own and the right part on the next line; a
// part wider than the line by itself is wrapped.
void PrintAligned(Lines& lines, const Text& left, const Text& right) {
  const PUB_PrintFontInfo_ST font = GetPrintFontInfo();
  const int32_t wl = Dots(left, font);
  const int32_t wr = Dots(right, font);
  // An exact fit stays on one line, with an empty filler between the parts.
  if (wl + wr <= font.lineDots) {
    lines.push_back(Encode(left + Filler(font.lineDots - wl - wr, font) + right));
    return;
  }
  // The parts no longer fit together, so the left one goes out first and the right one keeps its
  // right alignment on the line after it.
  if (!left.empty()) {
    if (wl > font.lineDots)
      FreeText(lines, left);
    else
      lines.push_back(Encode(left));
  }
  if (right.empty()) return;
  if (wr > font.lineDots)
    FreeText(lines, right);
  else
    lines.push_back(Encode(Filler(font.lineDots - wr, font) + right));
}

// Null selects the Qt measurer. The pointer is not owned, so the object behind it has to stay
// alive as long as it is installed.
std::atomic<PUB_PrintTextMeasure_I*> g_measure{nullptr};

// The measurers take UTF-8, so the decoded text is encoded once more for them.
int32_t Pixels(const Text& text) { return PUB_PrinterFormatter_C::GetStringLengthByPixel(Encode(text)); }

// Rounds down: 20 pixels give 6 spaces, 18 pixels wide, so the line falls short by up to two
// pixels and never runs over. Zero or a negative gap gives no space.
Text PixelSpaces(int32_t pixels) { return pixels > 0 ? Text(static_cast<size_t>(pixels / kPixelSpace), u' ') : Text(); }

void PixelAligned(Lines& lines, const Text& left, const Text& right) {
  // An empty side counts as 0 without asking the measurer.
  const int32_t pl = left.empty() ? 0 : Pixels(left);
  const int32_t pr = right.empty() ? 0 : Pixels(right);
  auto onlyRight = [&lines, &right, pr] {
    if (pr > kPixelLine)
      FreeText(lines, right);
    else
      lines.push_back(Encode(PixelSpaces(kPixelLine - pr) + right));
  };
  if (right.empty()) {
    if (pl > kPixelLine)
      FreeText(lines, left);
    else
      lines.push_back(Encode(left + PixelSpaces(kPixelLine - pl)));
    return;
  }
  // The parts share a line up to a sum of 143 pixels. From 144 on the left one is wrapped on lines
  // of its own and the right one follows.
  if (left.empty() || pl + pr > kPixelLine - 1) {
    if (!left.empty()) FreeText(lines, left);
    onlyRight();
    return;
  }
  // Measured again as one text, because the width of joined text need not equal the sum of its
  // parts. For 100 pixels the gap is 44 and takes 14 spaces.
  const int32_t joined = Pixels(left + right);
  lines.push_back(Encode(left + PixelSpaces(kPixelLine - joined) + right));
}

// Copies the bytes because a field may sit at an offset that is not aligned for its type. T must
// be trivially copyable, and the caller answers for sizeof(T) bytes being there.
template <typename T>
T Read(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

// Asks for the printer type at each call, so a changed printer takes effect with the next line.
// The two listed models replace the default width of the wide characters; the other values keep
// the defaults of the struct.
PUB_PrintFontInfo_ST GetPrintFontInfo() {
  PUB_PrintFontInfo_ST font;
  const PlatformCore::DEV_PrinterType_E type = PUB_PrinterSend_C::Instance()->GetPrinterType();
  if (type == PlatformCore::DEV_PRINTER_TYPE_RX10 || type == PlatformCore::DEV_PRINTER_TYPE_RX20)
    font.wideCharDots = 36;
  return font;
}

// Besides the large block, four full-width signs count as wide: both parentheses, the comma and
// the colon. The block includes U+3000, so the wide space that Filler inserts is measured as wide
// too.
bool PUB_PrinterFormatter_C::isAsianChar(uint16_t c) {
  return (c >= 0x2E80 && c <= 0xFE4F) || c == 0xFF08 || c == 0xFF09 || c == 0xFF0C || c == 0xFF1A;
}

int32_t PUB_PrinterFormatter_C::CalcDotsWidth(const uint16_t* text) {
  if (text == nullptr) return 0;
  const PUB_PrintFontInfo_ST font = GetPrintFontInfo();
  int32_t sum = 0;
  // Stops at the terminator or after kLineChars characters, so a buffer of one line may come
  // without a terminator, but longer text is measured only in part.
  for (unsigned i = 0; i < kLineChars && text[i] != 0; ++i) sum += Dots(static_cast<char16_t>(text[i]), font);
  return sum;
}

// The destination must have room for the source and its terminator, since no size is passed.
// Neither pointer may be null.
uint16_t* PUB_PrinterFormatter_C::UTL_UCS2strcpy(uint16_t* destination, const uint16_t* source) {
  size_t i = 0;
  for (; source[i] != 0; ++i) destination[i] = source[i];
  destination[i] = 0;
  return destination;
}

// Copies at most count characters and then writes the terminator, so the destination needs room
// for its present text, count more and one. It must already be terminated.
uint16_t* PUB_PrinterFormatter_C::UTL_UCS2strcat(uint16_t* destination, const uint16_t* source, int32_t count) {
  if (count <= 0) return destination;
  size_t end = 0;
  while (destination[end] != 0) ++end;
  for (int32_t i = 0; i < count && source[i] != 0; ++i) destination[end++] = source[i];
  destination[end] = 0;
  return destination;
}

// The caller provides room for count characters and the terminator. A count of 0 or less leaves
// the text as it was.
void PUB_PrinterFormatter_C::UTL_UCS2AppendChar(uint16_t* destination, uint16_t character, int32_t count) {
  size_t end = 0;
  while (destination[end] != 0) ++end;
  for (int32_t i = 0; i < count; ++i) destination[end++] = character;
  destination[end] = 0;
}

std::string PUB_PrinterFormatter_C::GetDegreeToken() {
  // The literal is split in two because a hex escape takes every hex digit that follows: written
  // in one piece, the C would become part of the escape.
  return std::string(
      "\x1D"
      "C");
}

std::string PUB_PrinterFormatter_C::addSpace(uint32_t total, uint32_t firstLength, uint32_t secondLength) {
  // The sum is made in 64 bits, so two large lengths cannot wrap. For a total of 24 and lengths of
  // 4 and 8 it gives 12 spaces; when the parts fill the total or exceed it, none.
  const uint64_t used = uint64_t{firstLength} + secondLength;
  return used < total ? std::string(static_cast<size_t>(total - used), ' ') : std::string();
}

std::string PUB_PrinterFormatter_C::UTF8FormatALineWithGivenCharacter(char character) {
  // A byte above 0x7F is no character on its own; it prints as "?".
  const char c = static_cast<unsigned char>(character) < 0x80 ? character : '?';
  const PUB_PrintFontInfo_ST font = GetPrintFontInfo();
  // The number of characters follows from the font's dots, whereas FormatDashLine uses the fixed
  // kLineChars.
  return std::string(static_cast<size_t>(font.lineDots / font.charDots), c);
}

std::string PUB_PrinterFormatter_C::FormatDashLine() { return std::string(kLineChars, '-'); }

std::string PUB_PrinterFormatter_C::FormatEmptyLine() { return UTF8FormatALineWithGivenCharacter(' '); }

bool PUB_PrinterFormatter_C::isCJKLanguage() {
  // Finds out which language applies: the user's own when record 60027 can be read and its byte 13
  // is set, otherwise the one stored in record 60023. Any operating mode other than 0 answers
  // false at once.
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (access->GetOperatingMode() != 0) return false;
  auto value = std::make_unique<BALTypes>();
  int32_t language = 0;
  if (access->GetUserSettingData(60027, *value) == 1 && value->bytes[13] != 0) {
    language = access->GetCurrentUserLanguage();
  } else {
    // Also reached when the first record could not be read. If this one fails as well, the
    // language is unknown and the answer is false.
    if (access->GetUserSettingData(60023, *value) != 1) return false;
    language = Read<int32_t>(value->bytes + 12);
  }
  return language == 16 || language == 17 || language == 18;
}

int32_t PUB_PrinterFormatter_C::GetStringLengthByPixel(const std::string& text) {
  // Loaded once into a local, so the test and the call use the same pointer even if SetTextMeasure
  // runs in between.
  PUB_PrintTextMeasure_I* measure = g_measure.load();
  if (measure != nullptr) return measure->PixelWidth(text);
  // One Qt measurer per thread, created when first needed and kept, so threads do not share it and
  // it is not rebuilt for every text.
  thread_local PUB_QtTextMeasure_C qt;
  return qt.PixelWidth(text);
}

// Null switches back to the Qt measurer. Ownership stays with the caller.
void PUB_PrinterFormatter_C::SetTextMeasure(PUB_PrintTextMeasure_I* measure) { g_measure.store(measure); }

// Chooses a layout for one pair of texts: by pixels for one printer with the languages of
// isCJKLanguage, otherwise by character count first and by dots inside PrintAligned. A value out
// of range or an empty pair gives a warning and no line.
void PUB_PrinterFormatter_C::FormatAlignedText(Lines& lines, std::string left, std::string right, unsigned short indent,
                                               unsigned short margin) {
  if (indent > kLineChars) {
    Warn(__LINE__, "left adjusted size is out of range.");
    return;
  }
  if (margin > kLineChars) {
    Warn(__LINE__, "right adjusted size is out of range.");
    return;
  }
  // Indent and margin become real spaces in the text, so they count in every width below. With an
  // indent, an empty left text is no longer empty.
  const Text l = Text(indent, u' ') + Decode(left);
  const Text r = Decode(right) + Text(margin, u' ');
  if (l.empty() && r.empty()) {
    Warn(__LINE__, "should not publish empty line using function FormatAlignedText.");
    return;
  }
  if (isCJKLanguage() && PUB_PrinterSend_C::Instance()->GetPrinterType() == PlatformCore::DEV_PRINTER_TYPE_RX10) {
    PixelAligned(lines, l, r);
    return;
  }
  // Two texts share a line only if their count is below kLineChars, which keeps at least one
  // column between them; an equal count already splits them. PrintAligned still checks the dots,
  // because wide characters take more room than the count shows.
  const size_t lc = l.size();
  const size_t rc = r.size();
  if (rc == 0) {
    if (lc > kLineChars)
      FreeText(lines, l);
    else
      PrintAligned(lines, l, Text());
  } else if (lc == 0) {
    if (rc > kLineChars)
      FreeText(lines, r);
    else
      PrintAligned(lines, Text(), r);
  } else if (lc + rc < kLineChars) {
    PrintAligned(lines, l, r);
  } else {
    // Too long for one line: the left text is wrapped first and the right one follows, aligned to
    // the right if it fits.
    FreeText(lines, l);
    if (rc > kLineChars)
      FreeText(lines, r);
    else
      PrintAligned(lines, Text(), r);
  }
}

// Differs from FormatAlignedText in two points: an empty pair prints a blank line without a
// warning, and the layout goes by dots alone, without the pixel branch.
void PUB_PrinterFormatter_C::UTF8PrintAlignedText(Lines& lines, const std::string& left, const std::string& right,
                                                  unsigned short indent, unsigned short margin) {
  if (indent > kLineChars || margin > kLineChars) {
    Warn(__LINE__,
         indent > kLineChars ? "left adjusted size is out of range." : "right adjusted size is out of range.");
    return;
  }
  const Text l = Text(indent, u' ') + Decode(left);
  const Text r = Decode(right) + Text(margin, u' ');
  if (l.empty() && r.empty()) {
    lines.push_back(FormatEmptyLine());
    return;
  }
  PrintAligned(lines, l, r);
}

void PUB_PrinterFormatter_C::UTF8FormatFreeText(Lines& lines, const std::string& text) {
  FreeText(lines, Decode(text));
}

void PUB_PrinterFormatter_C::FormatFreeText(Lines& lines, const std::string& text) {
  if (text.empty()) return;
  UTF8FormatFreeText(lines, text);
}

// ---- Report configuration and identification lines ----

PUB_PrinterFormatState_ST& PUB_PrinterFormatter_C::State() {
  // Allocated on a thread's first printout only: the records are 27 kB.
  thread_local std::unique_ptr<PUB_PrinterFormatState_ST> state;
  if (!state) {
    state = std::make_unique<PUB_PrinterFormatState_ST>();
    // The pointer refers to the buffer inside the same object. A copy of the state would still
    // point into the original, so callers work on the reference.
    state->m_generalSetting = state->m_appSettingData.bytes;
  }
  return *state;
}

// A field is the byte offset of its flag in the report record. An offset past the record reads as
// off.
bool PUB_PrinterFormatter_C::ReportFlag(PUB_ReportField_E field) {
  return field < sizeof(APP_ReportsContextualData_ST) && State().m_reportData.bytes[field] != 0;
}

// Qt gives back the source text when no translation is found, so the result is never empty for a
// non-empty source.
std::string PUB_PrinterFormatter_C::Translate(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toUtf8().toStdString();
}

// Makes a string of a fixed-size field that may fill its whole length without a terminator.
std::string PUB_PrinterFormatter_C::FieldText(const void* field, size_t size) {
  if (field == nullptr) return std::string();
  const char* text = static_cast<const char*>(field);
  size_t length = ::strnlen(text, size);
  // Drop a sequence that the field's end cut short.
  size_t lead = length;
  size_t continuation = 0;
  // Steps back over at most three continuation bytes to reach the byte that starts the last
  // character.
  while (lead > 0 && continuation < 3 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) {
    --lead;
    ++continuation;
  }
  if (lead > 0) {
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    // The first byte tells how long the character should be. For a field ending in E2 82 that is 3
    // while only 2 bytes are there, so both are dropped; a complete character is kept.
    const size_t expected = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (expected > continuation + 1) length = lead - 1;
  }
  return std::string(text, length);
}

// Entry point for each printout: it replaces the report record, then the settings of the running
// application. ReportFlag and the setting offsets used by the printouts rely on both.
void PUB_PrinterFormatter_C::UpdateReportConfigurationData() {
  State().m_reportData = UTL_DataOwner_C::Instance()->GetCurrentPrintParam();
  UpdateApplicationConfigData();
}

void PUB_PrinterFormatter_C::UpdateApplicationConfigData() {
  uint32_t type = 0;
  // Without a running application the records of this thread stay as they were, and only the
  // report record is new.
  if (!SYS_BusinessPorts::RunningApplication(type)) {
    Warn(__LINE__, "###No current application!!! ");
    return;
  }
  // Tells for one application type which store records belong to it.
  struct Row {
    uint32_t type;
    uint16_t settings;
    uint16_t ids;     // 0: not read
    uint16_t preset;  // 0: not read, 1: cleared
  };
  // Type 7, for example, reads 61109 and 61303 and has no preset record, while type 29 reads 61113
  // only and clears the first preset byte.
  static constexpr Row kRows[] = {
      {0, 61102, 61300, 61200},  {1, 61104, 61302, 61202}, {3, 61108, 61304, 0},      {4, 61107, 61305, 61204},
      {7, 61109, 61303, 0},      {9, 61112, 61308, 61207}, {11, 61100, 61301, 61201}, {19, 61103, 61307, 61206},
      {26, 61111, 61306, 61205}, {29, 61113, 0, 1},        {30, 61115, 0, 1},         {31, 61114, 0, 1},
      {40, 61117, 0, 1},         {41, 61116, 0, 1},
  };
  PUB_PrinterFormatState_ST& s = State();
  s.m_appType = type;
  // Cleared before the table lookup, so a type without a row also ends with zeroed settings.
  std::memset(s.m_appSettingData.bytes, 0, sizeof s.m_appSettingData.bytes);
  s.m_generalSetting = s.m_appSettingData.bytes;
  const Row* row = nullptr;
  for (const Row& r : kRows)
    if (r.type == type) row = &r;
  // A type without a row leaves the identification and preset records untouched.
  if (row == nullptr) return;
  UTL_DataOwner_C* store = UTL_DataOwner_C::Instance();
  uint32_t len = 0;
  // A refused read leaves the record zeroed, never the previous application's.
  (void)store->GetUserData(row->settings, s.m_appSettingData, len);
  if (row->ids != 0) (void)store->GetUserData(row->ids, s.m_idsSettingData, len);
  if (row->preset == 1)
    s.m_presetTareData.bytes[0] = 0;
  else if (row->preset != 0)
    (void)store->GetUserData(row->preset, s.m_presetTareData, len);
}

// A title entered in the report settings wins over the built-in one for every application. The
// report record must be loaded before this is asked.
std::string PUB_PrinterFormatter_C::GetAppliactionTitle(uint32_t type) {
  const std::string title =
      FieldText(State().m_reportData.bytes + PUB_REPORT_HEADER_TITLE, PUB_REPORT_HEADER_TITLE_LENGTH);
  if (!title.empty()) return title;
  switch (type) {
    case 0:
      return Tr("WEIGHING");
    case 1:
      return Tr("PIECE COUNTING");
    case 3:
      return Tr("FORMULATION");
    case 4:
      return Tr("DYNAMIC WEIGHING");
    case 7:
      return Tr("DENSITY");
    case 9:
      return Tr("DIFFERENTIAL WEIGHING");
    case 11:
      return Tr("CHECK WEIGHING");
    case 19:
      return Tr("TOTALING");
    case 26:
      return Tr("BACK-WEIGHING");
    case 29:
      return Tr("SENSITIVITY TEST RESULT");
    case 30:
      return Tr("REPEATAB. TEST RESULT");
    case 31:
      return Tr("ECCENTRICITY TEST RESULT");
    // Both types share one title.
    case 33:
    case 41:
      return Tr("INT. ADJUSTMENT RESULT");
    case 40:
      return Tr("EXT. ADJUSTMENT RESULT");
    default:
      return std::string();
  }
}

void PUB_PrinterFormatter_C::FormatAppliactionTitle(Lines& lines, uint32_t type) {
  // Added as it is, without wrapping or alignment. An unknown type without a title of its own
  // gives an empty line.
  lines.push_back(GetAppliactionTitle(type));
}

std::string PUB_PrinterFormatter_C::AdapterDetailClock(const Utilities::SYS_Clock_ST& clock,
                                                       const std::string& separator) {
  std::string date;
  std::string time;
  PUB_DateTimeFormat_C::FormatDateToString(date, clock.date);
  PUB_DateTimeFormat_C::FormatTimeToString(time, clock.time, true);
  return date + separator + time;
}

std::string PUB_PrinterFormatter_C::AdapterClockStr(const Utilities::SYS_Clock_ST& clock) {
  return AdapterDetailClock(clock, " - ");
}

void PUB_PrinterFormatter_C::FormatTimeAndDateStamp(Lines& lines, const Utilities::SYS_Clock_ST& clock) {
  FormatAlignedText(lines, "", AdapterClockStr(clock), 0, 0);
}

// Stamps the moment of formatting, whereas the overload above prints the time stored with a
// sample.
void PUB_PrinterFormatter_C::FormatTimeAndDateStamp(Lines& lines) {
  Utilities::SYS_Clock_ST clock{};
  (void)SYS_ClockSource_C::GetActualClock(clock);  // an unreadable clock stays zero
  FormatTimeAndDateStamp(lines, clock);
}

bool PUB_PrinterFormatter_C::FormatPrintoutUser(Lines& lines, uint32_t type) {
  // For type 33 no person is named, whoever is logged in. The return value is true in both cases.
  const std::string value = type == 33 ? Tr("System internal") : SYS_CurrentUser_C::GetCurrentUserName();
  FormatAlignedText(lines, Tr("User name"), FieldText(value.data(), value.size()), 0, 0);
  return true;
}

namespace {

constexpr size_t kIdentLength = 128;  // a 129-byte buffer with its terminator

// A failed read and an empty value look the same on paper, "---". The value is limited to 128
// bytes, and FieldText drops a character cut by that limit: one of three bytes that starts at
// offset 126 is left out whole.
void IdentLine(Lines& lines, const char* label, bool read, const std::string& value) {
  std::string text =
      read ? PUB_PrinterFormatter_C::FieldText(value.data(), std::min(value.size(), kIdentLength)) : std::string();
  if (text.empty()) text = kMissing;
  PUB_PrinterFormatter_C::FormatAlignedText(lines, Tr(label), text, 0, 0);
}

}  // namespace

void PUB_PrinterFormatter_C::FormatBalanceType(Lines& lines) {
  std::string text;
  const bool read = ADP_BalanceInfo_I::GetBalanceType(text);
  IdentLine(lines, "Type", read, text);
}

void PUB_PrinterFormatter_C::FormatBalanceID(Lines& lines) {
  std::string text;
  (void)ADP_BalanceInfo_I::GetBalanceId(text);  // the default ID counts too; only empty is missing
  IdentLine(lines, "Balance ID", true, text);
}

void PUB_PrinterFormatter_C::FormatSNR(Lines& lines) {
  std::string text;
  const bool read = ADP_BalanceInfo_I::GetSerialNumber(text);
  IdentLine(lines, "SNR", read, text);
}

void PUB_PrinterFormatter_C::FormatSoftwareVersion(Lines& lines) {
  std::string text;
  const bool read = ADP_BalanceInfo_I::GetSwVersion(text);
  IdentLine(lines, "SW", read, text);
}

void PUB_PrinterFormatter_C::FormatWeighingProfile(Lines& lines) {
  FormatAlignedText(lines, Tr("Weighing profile"), "", 0, 0);
  // The settings record starts with the index of the weighing profile. A zeroed record therefore
  // names the first profile.
  const auto index = Read<uint16_t>(State().m_appSettingData.bytes);
  auto entry = std::make_unique<BALArrayTypes>();
  uint32_t len = 0;
  std::string name;
  // An index outside the profile list is refused by the store.
  if (UTL_DataOwner_C::Instance()->GetUserDataByOffset(UTL_DataOwner_C::kProfiles, entry.get(), len, index, 1) == 1)
    name = FieldText(entry->bytes + 28, 89);
  // Reached with an empty name both when the store gave no entry and when the profile has no name.
  if (name.empty()) name = kMissing;
  FormatAlignedText(lines, "- " + Tr("Name"), name, 0, 0);
}

void PUB_PrinterFormatter_C::FormatAdjustmentDateTime(Lines& lines) {
  // Newest first, one record at a time: the newest adjustment carried out is usually
  // the first, and the whole history is 500 records of 18 kB.
  UTL_HistoryMngr_C* history = UTL_HistoryMngr_C::Instance();
  CFG_HistoryNumberData_ST info{};
  std::string value = kMissing;
  if (history->GetHistoryInfo(CFG_HISTORY_ADJUSTMENT, info) == 1) {
    auto record = std::make_unique<CFG_HistoryUnions_U>();
    // Records are numbered from 1, the newest first. A record that cannot be read ends the search,
    // and the line then shows "---".
    for (uint32_t n = 1; n <= info.count; ++n) {
      if (history->GetOneHistoryForSampleResult(*record, CFG_HISTORY_ADJUSTMENT, static_cast<uint16_t>(n)) != 1) break;
      const auto result = Read<uint32_t>(record->bytes + 120);
      // Only the results 0 and 1 count as an adjustment carried out. If the newest record holds 2
      // and the next one 1, the date of the second is printed.
      if (result == 0 || result == 1) {
        value = AdapterClockStr(Read<Utilities::SYS_Clock_ST>(record->bytes + 232));
        break;
      }
    }
  }
  FormatAlignedText(lines, Tr("Last adjustment"), value, 0, 0);
}

void PUB_PrinterFormatter_C::FormatLastRoutineTest(Lines& lines) {
  std::vector<CFG_HistoryUnions_U> list;
  if (UTL_HistoryMngr_C::Instance()->GetLatestHistory(list, CFG_HISTORY_ROUTINE_TEST) != 1 || list.empty()) {
    FormatAlignedText(lines, Tr("Last routine tests"), kMissing, 0, 0);
    return;
  }
  // The first element is used as the latest test. The offsets below belong to its record: the kind
  // of test at 0, the clock at 4, the result at 136.
  const CFG_HistoryUnions_U& record = list.front();
  FormatAlignedText(lines, Tr("Last routine tests"), "", 0, 0);
  FormatAlignedText(lines, "- " + Tr("Test"), "", 0, 0);
  const char* name = nullptr;
  switch (Read<uint32_t>(record.bytes)) {
    case 0:
      name = "SE";
      break;
    case 1:
      name = "EC";
      break;
    case 2:
      name = "RP";
      break;
    default:
      break;
  }
  // An unknown kind of test ends the block here, without result and date.
  if (name == nullptr) {
    FormatAlignedText(lines, Tr("Name"), kMissing, 0, 0);
    return;
  }
  // Indented by two spaces, so the values line up under the "- " heading above.
  FormatAlignedText(lines, Tr("Name"), Tr(name), 2, 0);
  std::string result;
  switch (Read<uint32_t>(record.bytes + 136)) {
    case 0:
    case 1:
      result = Tr("Passed");
      break;
    case 2:
    case 4:
      result = Tr("Failed");
      break;  // 4: a repetition measured out of level
    case 3:
      result = Tr("Cancelled");
      break;
    default:
      result = kMissing;
      break;
  }
  FormatAlignedText(lines, Tr("Result"), result, 2, 0);
  FormatAlignedText(lines, "", AdapterClockStr(Read<Utilities::SYS_Clock_ST>(record.bytes + 4)), 0, 0);
}

void PUB_PrinterFormatter_C::FormatSummary(Lines& lines, uint32_t adjustmentType, uint32_t adjustmentState) {
  lines.push_back(FormatDashLine());
  lines.push_back(Tr("SUMMARY"));
  lines.push_back(FormatDashLine());
  // Puts the label left and the value right within kLineChars. When both together reach that
  // length, addSpace returns nothing and they stand side by side without a gap.
  auto line = [&lines](const std::string& label, const std::string& value) {
    lines.push_back(
        label + addSpace(kLineChars, static_cast<uint32_t>(label.size()), static_cast<uint32_t>(value.size())) + value);
  };
  line(Tr("Type"), adjustmentType == 1 ? Tr("Internal") : adjustmentType == 2 ? Tr("Use external") : Tr("Default"));
  line(Tr("Status"), adjustmentState == 0 ? Tr("Passed") : Tr("Error"));
  line(Tr("Balance adjusted"), Tr("Yes"));
}

// Returns 0 when no Bluetooth device or service is configured, 1 when the connection is up and 2
// when something is configured but not connected. The result is therefore not a bool.
int PUB_PrinterFormatter_C::checkBluetoothPrinterConnected() {
  auto* devices = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
  std::vector<BalanceInterface::UI_DeviceAccess_I::Device> kinds;
  std::vector<CFG_ServiceType_E> services;
  devices->getDevicesServiceList(CFG_INTERFACE_BLUETOOTH, kinds, services);
  if (kinds.empty() && services.empty()) return 0;
  return devices->isBluetoothConnected() ? 1 : 2;
}

bool PUB_PrinterFormatter_C::checkRS232PrinterConnected() { return false; }

std::string PUB_PrinterFormatter_C::AdapterTestWeightWeightClass(int32_t weightClass) {
  // Names of the classes 1 to 17 in order, printed untranslated. Class 8 is at index 7, "ASTM000".
  // A new name has to go in at its class position, and the range check below must follow.
  static const char* const kFixed[] = {"E1",    "E2",      "F1",     "F2",    "M1",    "M2",
                                       "M3",    "ASTM000", "ASTM00", "ASTM0", "ASTM1", "ASTM2",
                                       "ASTM3", "ASTM4",   "ASTM5",  "ASTM6", "ASTM7"};
  if (weightClass == 0) return Tr("Own");
  if (weightClass >= 1 && weightClass <= 17) return kFixed[weightClass - 1];
  return std::string();
}

// States other than 0, 3 and 5 all read as "Canceled", including values that are not known here.
std::string PUB_PrinterFormatter_C::AdapteAdjustmentStatus(int32_t state) {
  switch (state) {
    case 0:
      return Tr("Passed");
    case 3:
      return Tr("Limit violation");
    case 5:
      return Tr("Error");
    default:
      return Tr("Canceled");
  }
}

// Takes the same codes as AdapteAdjustmentStatus but words 3 and 5 differently, so the two cannot
// replace each other.
std::string PUB_PrinterFormatter_C::AdapteAsFoundLeftResult(int32_t state) {
  switch (state) {
    case 0:
      return Tr("Passed");
    case 3:
      return Tr("Warning");
    case 5:
      return Tr("Failed");
    default:
      return Tr("Canceled");
  }
}

std::string PUB_PrinterFormatter_C::AdapterRoutineTestResult(int32_t result) {
  switch (result) {
    case 0:
      return Tr("OK");
    case 1:
      return Tr("Outs.warn.limits");
    case 2:
      return Tr("Failed");
    case 3:
      return Tr("Canceled");
    default:
      // An unknown result gives an empty text here and not "Canceled" as in the two functions
      // above.
      return std::string();
  }
}

std::string PUB_PrinterFormatter_C::getPreferDayString(int32_t day) {
  static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  // Days count from 1, so day 1 is "Monday" at index 0. Zero and anything above 7 mean no
  // preference.
  if (day >= 1 && day <= 7) return Tr(kDays[day - 1]);
  return Tr("No preference");
}

// Counts from zero: 1 is "Second". Zero shares the default with every unknown value and reads
// "First".
std::string PUB_PrinterFormatter_C::getDayOccurString(int32_t occurrence) {
  switch (occurrence) {
    case 1:
      return Tr("Second");
    case 2:
      return Tr("Third");
    case 3:
      return Tr("Fourth");
    default:
      return Tr("First");
  }
}

std::string PUB_PrinterFormatter_C::getFrequencyTypeString(int32_t frequency) {
  static const char* const kFrequencies[] = {"Weekly",    "Biweekly",     "Monthly", "Bimonthly",
                                             "Quarterly", "Twiceperyear", "Yearly"};
  // The table starts at 1 with "Weekly". Zero and values above 7 fall through to "Daily".
  if (frequency >= 1 && frequency <= 7) return Tr(kFrequencies[frequency - 1]);
  return Tr("Daily");
}

}  // namespace BalanceBusiness
