/*
 * Queues printouts and sends them line by line to a printer from a worker thread. Init and
 * SendData add whole printouts under m_mutex; run waits for a printout and a connection id, and
 * Step copies the front printout into m_current and sends its lines, as converted text or, for CJK
 * on the RX-10, as a picture. A line leaves m_current once it is sent or given up, and the
 * printout leaves the queue with its last line. clearQueue raises m_generation, which tells the
 * worker that the printout in hand is void.
 */
#include "balance/publish/PUB_PrinterSend.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {

using PlatformCore::DEV_PRINTER_TYPE_RX10;
using PlatformCore::DEV_PRINTER_TYPE_RX30;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/PUB_PrinterSend";
// The pauses and the limit for an unreachable printer are in milliseconds.
constexpr int64_t kTextPauseType1 = 700;
constexpr int64_t kTextPause = 100;
constexpr int64_t kRowPause = 50;
constexpr int64_t kRetryPause = 1000;
constexpr int64_t kUnreachableAfter = 30000;
constexpr int kMaxFailedWrites = 3;
// The sum of the Qt flags 1 + 32 + 64 + 128 + 256, in the order named.
constexpr int kAlignment = 481;  // left, top, bottom, vertical centre, single line

// Null means the steady clock. The pointer is not owned, so a clock set here must outlive its use
// by the worker.
std::atomic<PUB_PrinterClock_I*> g_clock{nullptr};
std::mutex g_shownMutex;
std::function<bool()> g_shown;

bool PublishShown() {
  std::function<bool()> shown;
  {
    std::lock_guard<std::mutex> lock(g_shownMutex);
    // Copied under the lock and called outside it, so the function may itself call SetPublishShown
    // without a deadlock.
    shown = g_shown;
  }
  if (shown) return shown();
  return BalanceInterface::IMP_SettingAccess_C::Instance()->IsPublishIconShowInScreen();
}

// The fixed-font set-up the printouts measure their lines with.
QFont LineFont() {
  QFont font(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  font.setHintingPreference(QFont::PreferVerticalHinting);
  font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
  font.setPixelSize(12);
  // Without antialiasing no grey edges arise, which PackPixelRow would turn into black dots.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

int BoundingWidth(const QFont& font, const QString& text) {
  const QRect rect = QFontMetrics(font).boundingRect(text);
  // QRect's right edge is the last pixel inside, hence the + 1: left 1 and right 120 make a width
  // of 120.
  return rect.isEmpty() ? 0 : rect.right() - rect.left() + 1;
}

// The characters the RX-10 cannot print; sorted for the search.
constexpr std::array<char32_t, 50> kType1Stars = [] {
  std::array<char32_t, 50> set{0x0104, 0x1E9E, 0x010E, 0x0179, 0x017D, 0x0106, 0x0147, 0x0164, 0x016E, 0x0170,
                               0x00B9, 0x00B2, 0x00B3, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079, 0x2070,
                               0x2081, 0x2082, 0x2083, 0x2084, 0x2085, 0x2086, 0x2087, 0x2088, 0x2089, 0x2080,
                               0x207B, 0x207A, 0x208B, 0x208A, 0x207C, 0x208C, 0x207D, 0x207E, 0x208D, 0x208E,
                               0x2071, 0x207F, 0x2122, 0x2030, 0x221E, 0x00B1, 0x2090, 0x2091, 0x2092, 0x2093};
  // The binary search in specialCharacterConv needs ascending order. Sorting at compile time
  // leaves the list above free to be grouped by kind.
  std::sort(set.begin(), set.end());
  return set;
}();

// Lies above U+10FFFF, so no decoded character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// One code point from text at i (advanced); kInvalid for a byte that starts no valid
// sequence (overlong forms, surrogates and values above U+10FFFF included), which
// then stands alone.
char32_t Next(const std::string& text, size_t& i) {
  // The cast matters where char is signed, as bytes from 0x80 up would otherwise be negative. The
  // caller must ensure that i is below the text's size.
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  const uint8_t lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs this many bytes. C0 80 decodes to 0, which is below 0x80, and is
  // refused as overlong.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kInvalid;
  }
  // The text ends inside the sequence. Only the lead byte is consumed, here and in the failures
  // below, so the bytes after it are examined on their own.
  if (i + length > text.size()) {
    ++i;
    return kInvalid;
  }
  for (size_t k = 1; k < length; ++k) {
    const uint8_t next = byte(i + k);
    // For C3 41 the C3 alone is invalid and the 41 is still read as the letter A.
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kInvalid;
    }
    // Each following byte adds six bits: E2 82 AC starts with 2, grows to 130 and ends at 8364,
    // which is U+20AC.
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++i;
    return kInvalid;
  }
  i += length;
  return value;
}

// The reverse of Next for a valid code point: U+20AC becomes E2 82 AC again. kInvalid must not get
// here, so the caller sorts it out first.
void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One lookup, not a chain: 0x2092 becomes 0x2091 and is not mapped on to 0x2090.
char32_t ForType3(char32_t c) {
  switch (c) {
    case 0x20AC:
      return 0x209C;
    case 0x2091:
      return 0x2090;
    case 0x2092:
      return 0x2091;
    case 0x2093:
      return 0x2092;
    default:
      return c;
  }
}

}  // namespace

PUB_PrinterSend_C* PUB_PrinterSend_C::Instance() {
  static PUB_PrinterSend_C instance;
  return &instance;
}

void PUB_PrinterSend_C::SetClock(PUB_PrinterClock_I* clock) { g_clock.store(clock); }

void PUB_PrinterSend_C::SetPublishShown(std::function<bool()> shown) {
  std::lock_guard<std::mutex> lock(g_shownMutex);
  g_shown = std::move(shown);
}

// ---------------------------------------------------------------- queue

void PUB_PrinterSend_C::Init(PlatformCore::DEV_PrinterType_E type, PlatformCore::QZ_DEVICE_Type_E connection) {
  const unsigned pacing = type == DEV_PRINTER_TYPE_RX30 ? 100 : 600;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_printerType.store(type);
    m_connectionType.store(connection);
    m_pacing.store(pacing);
  }
  // Called without m_mutex, which StartSendTask takes itself. The interval counts only if the task
  // is not running yet.
  StartSendTask(pacing);
  if (!PublishShown()) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  // The title is a printout of one line, the form by which isOnlyHasPrintTitle recognises it.
  m_printouts.push_back(Printout{kTitle});
  m_wake.notify_all();
}

void PUB_PrinterSend_C::SendData(const std::vector<std::string>& lines) {
  // The lines are copied before the lock is taken, to hold it briefly. An empty vector still makes
  // an entry, which Step removes without sending.
  Printout printout(lines.begin(), lines.end());
  std::lock_guard<std::mutex> lock(m_mutex);
  m_printouts.push_back(std::move(printout));
  m_wake.notify_all();
}

void PUB_PrinterSend_C::setConnectionHandle(int id) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // An id of -1 keeps the worker waiting with its printouts queued; the notification lets it look
  // at the new id.
  m_connectionId.store(id);
  m_wake.notify_all();
}

bool PUB_PrinterSend_C::isQueueEmpty() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A printout being sent stays at the front of m_printouts until its last line has gone, so the
  // queue does not count as empty before that.
  return m_printouts.empty() && m_current.empty();
}

void PUB_PrinterSend_C::clearQueue() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_printouts.clear();
    m_current.clear();
    m_failedWrites = 0;
    // The worker sends without holding the lock. It compares this number with the one it started
    // from and so neither removes nor sends further lines of a cleared printout.
    ++m_generation;
    m_wake.notify_all();  // cuts a pause short
  }
}

bool PUB_PrinterSend_C::isOnlyHasPrintTitle() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_printouts.size() == 1 && m_printouts.front().size() == 1 && m_printouts.front().front() == kTitle;
}

bool PUB_PrinterSend_C::isConnected() {
  const auto device = PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(m_connectionId.load());
  if (!device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "device_pointer is null!");
    return false;
  }
  if (device->GetCurrentState() == PlatformCore::DEV_STATE_CONNECTED) return true;
  // Logs one in twenty such calls, so that a caller polling an absent printer does not flood the
  // log.
  if (m_notConnected.fetch_add(1) % 20 == 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "device is not connected!");
  return false;
}

void PUB_PrinterSend_C::SetDrained(std::function<void()> drained) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_drained = std::move(drained);
}

void PUB_PrinterSend_C::Drained() {
  std::function<void()> drained;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Called outside the lock, so the function may use the queue, for instance by SendData,
    // without a deadlock.
    drained = m_drained;
  }
  if (drained) drained();
}

void PUB_PrinterSend_C::StartSendTask(unsigned interval) {
  // Serialises starting and stopping. It is taken before m_mutex, here and in StopTask, and that
  // order must stay.
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  if (m_thread.IsStarted()) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared before the thread starts; after an earlier StopTask, run would otherwise return at
    // once.
    m_stop = false;
    m_loopInterval = interval;
  }
  PlatformCore::ThreadAttributes_ST attributes{};
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 1;  // the body blocks and paces itself
  if (!m_thread.Start(this, attributes))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "print send task not started");
}

void PUB_PrinterSend_C::StopTask() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set and notified under m_mutex, which is released before the thread's Stop so that the
    // worker can take it, leave its wait and see the flag.
    m_stop = true;
    m_wake.notify_all();
  }
  (void)m_thread.Stop();
}

// ---------------------------------------------------------------- worker

int64_t PUB_PrinterSend_C::Now() {
  if (PUB_PrinterClock_I* clock = g_clock.load()) return clock->NowMs();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Waits on the worker's behalf and returns true if sending may go on, false if the task was
// stopped or the queue cleared meanwhile.
bool PUB_PrinterSend_C::Pause(int64_t ms) {
  uint64_t generation = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stop) return false;
    generation = m_generation;
  }
  PUB_PrinterClock_I* clock = g_clock.load();
  // A replacement clock returns the time still to be waited for real; with 0 the wait is skipped,
  // but a stop or a clear is still noticed.
  const int64_t real = clock != nullptr ? clock->Pause(ms) : ms;
  std::unique_lock<std::mutex> lock(m_mutex);
  const auto cut = [&] { return m_stop || m_generation != generation; };
  // The condition keeps a notification from SendData or setConnectionHandle from ending the pause
  // early, and catches a clear that came before this lock was taken.
  if (real > 0) (void)m_wake.wait_for(lock, std::chrono::milliseconds(real), cut);
  return !cut();
}

int PUB_PrinterSend_C::run(void*) {
  unsigned interval = 0;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Both conditions are needed, in either order of arrival, and the calls that change them
    // notify m_wake.
    m_wake.wait(lock, [&] { return m_stop || (!m_printouts.empty() && m_connectionId.load() != -1); });
    if (m_stop) return 1;
    interval = m_loopInterval;
  }
  // Runs without the lock, so that printouts can be queued while one is being sent. The interval
  // then follows before the next printout.
  Step();
  (void)Pause(interval);
  return 0;
}

// Takes off the line just sent or given up. True means that it was the printout's last; false also
// covers a cleared queue, which Step notices at the top of its loop.
bool PUB_PrinterSend_C::RemoveLine(uint64_t generation) {
  bool over = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failedWrites = 0;
    // After a clear the front line may belong to a newer printout and must not be removed.
    if (m_generation != generation || m_current.empty()) return false;
    m_current.pop_front();
    if (!m_current.empty()) return false;
    // The printout leaves the queue together with its last line.
    if (!m_printouts.empty()) m_printouts.pop_front();
    over = true;
  }
  // Called after the lock is released, because Drained takes m_mutex itself.
  Drained();
  return over;
}

void PUB_PrinterSend_C::Step() {
  using PlatformCore::DEV_CommDeviceMngr_C;
  const int id = m_connectionId.load();
  uint64_t generation = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_printouts.empty() || id == -1) return;
    // A rest from an interrupted Step is taken up again: if the device vanished after 2 of 5
    // lines, m_current holds the other 3 and the third line comes next.
    if (m_current.empty()) m_current = m_printouts.front();
    generation = m_generation;
  }
  // Time of the last progress, renewed by each line sent, so the limit measures the silence and
  // not the length of the printout.
  int64_t t0 = Now();
  auto* devices = DEV_CommDeviceMngr_C::Instance();
  for (;;) {
    std::string line;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_stop || m_generation != generation || m_printouts.empty()) return;
      // Reached by a printout without lines, which has no last line for RemoveLine to act on.
      if (m_current.empty()) {
        m_printouts.pop_front();
        return;
      }
      // Only copied; the line stays in m_current, so a failed attempt repeats it.
      line = m_current.front();
    }
    const auto device = devices->GetDevicePointer(id);
    if (!device) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "device_pointer is null!");
      return;
    }
    if (device->GetCurrentState() != PlatformCore::DEV_STATE_CONNECTED) {
      if (!Pause(kRetryPause)) return;
      // A title waiting alone keeps restarting the time, so it does not by itself report the
      // printer as unreachable.
      if (isOnlyHasPrintTitle()) {
        t0 = Now();
      } else if (Now() - t0 > kUnreachableAfter) {
        BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
            static_cast<BalanceInterface::BalanceEvent_E>(kEventUnreachable));
        // The printout stays queued, and the next Step resumes it with a new time limit.
        return;
      }
      continue;
    }
    const PlatformCore::DEV_PrinterType_E type = m_printerType.load();
    // Null for other connection types or device classes, for which the language switch and the
    // flush are left out.
    auto* printer = m_connectionType.load() == PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER
                        ? dynamic_cast<PlatformCore::DEV_PrinterDevice_C*>(device.get())
                        : nullptr;
    // The picture path is for the RX-10 with a CJK language only; every other case goes out as
    // text.
    if (type != DEV_PRINTER_TYPE_RX10 || !PUB_PrinterFormatter_C::isCJKLanguage()) {
      // The pause comes before the send, so it also spaces repeated attempts. A stop or a clear
      // during it ends the Step before the line is written.
      if (!Pause(type == DEV_PRINTER_TYPE_RX10 ? kTextPauseType1 : kTextPause)) return;
      if (printer != nullptr) printer->SetCJKLanguage(false);
      std::string converted;
      specialCharacterConv(type, line, converted);
      if (devices->SendDataAndEOL(id, converted)) {
        if (printer != nullptr) devices->FlushAllBuffer(id);
        t0 = Now();
        if (RemoveLine(generation)) return;
        continue;
      }
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "printer send data fail.");
      // Other models repeat the line without counting the failures, paced by the pause above.
      if (type != DEV_PRINTER_TYPE_RX10) continue;
      // A line the model refuses in every attempt would hold up the printer for ever.
      bool drop = false;
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counts failures in a row, as RemoveLine sets the counter back: the first two repeat the
        // line, the third drops it. Under the lock because clearQueue resets it too.
        drop = ++m_failedWrites >= kMaxFailedWrites;
      }
      if (drop) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "printer line dropped after %d failed writes",
                          kMaxFailedWrites);
        // A dropped line is treated like a sent one, so dropping the last line also ends the
        // printout.
        if (RemoveLine(generation)) return;
      }
      continue;
    }
    if (printer != nullptr) printer->SetCJKLanguage(true);
    QImage image;
    generateImage(line, image);
    std::vector<std::string> rows;
    readImagePixels(image, rows);
    // A failure part-way sends the whole picture again from its first row on the next pass.
    if (sendPrintPicture(rows)) {
      if (printer != nullptr) devices->FlushAllBuffer(id);
      t0 = Now();
      (void)devices->SendEndOfLine(id);
      if (RemoveLine(generation)) return;
      continue;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "printer send data fail.");
    // Stopped or cleared while the rows went out: nothing more of this printout.
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // sendPrintPicture returns false for a cut pause as well as for a failed write; this check
      // tells them apart.
      if (m_stop || m_generation != generation) return;
    }
    if (!Pause(kTextPause)) return;
  }
}

// ---------------------------------------------------------------- raster

int PUB_PrinterSend_C::StretchFor(int width) { return width > kImageWidth ? 14400 / width - 2 : 0; }

int PUB_PrinterSend_C::TextWidth(const std::string& line, int stretch) {
  QFont font = LineFont();
  // Stretched as in generateImage, so the measured width matches the drawn one.
  if (stretch > 0) font.setStretch(stretch);
  return BoundingWidth(font, QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void PUB_PrinterSend_C::generateImage(const std::string& line, QImage& image) {
  image = QImage(kImageWidth, kImageHeight, QImage::Format_RGB32);
  // A new QImage has undefined contents, and leftovers would be printed as dots.
  image.fill(Qt::white);
  const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  QFont font = LineFont();
  // For a text wider than the image, 14400 / width is the percentage that brings it to 144 pixels,
  // and 2 are taken off as slack: a width of 200 gives 72 - 2 = 70, about 140 pixels. 0 leaves the
  // font as it is.
  const int stretch = StretchFor(BoundingWidth(font, text));
  if (stretch > 0) font.setStretch(stretch);
  // The painter ends with this function, so the drawing is complete before readImagePixels reads
  // the image.
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, kImageWidth, kImageHeight), kAlignment, text);
}

// Packs four pixels into one hex digit with the leftmost as the highest bit: black, white, white,
// black is 1001 and gives 9.
std::string PUB_PrinterSend_C::PackPixelRow(const uint32_t* pixels, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string row;
  row.reserve((count + 3) / 4);
  for (size_t x = 0; x < count; x += 4) {
    unsigned nibble = 0;
    for (size_t k = 0; k < 4; ++k) {
      nibble <<= 1;
      // The mask ignores the alpha byte, and each colour but pure white counts as a dot. Positions
      // past the end count as white, so 6 pixels give 2 digits with the last two bits 0.
      if (x + k < count && (pixels[x + k] & 0x00FFFFFFu) != 0x00FFFFFFu) nibble |= 1;
    }
    row += kDigits[nibble];
  }
  return row;
}

void PUB_PrinterSend_C::readImagePixels(const QImage& image, std::vector<std::string>& rows) {
  // PackPixelRow reads a scan line as 32-bit pixels, so another format has to be converted first.
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  rows.clear();
  rows.reserve(static_cast<size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y)
    rows.push_back(
        PackPixelRow(reinterpret_cast<const uint32_t*>(rgb.constScanLine(y)), static_cast<size_t>(rgb.width())));
}

bool PUB_PrinterSend_C::sendPrintPicture(const std::vector<std::string>& rows) {
  auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
  const int id = m_connectionId.load();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Each row is a command of its own. The letter g is no hex digit and so ends the \x1b escape;
    // a letter from a to f in its place would be taken into it.
    std::string text = "\x1bg" + rows[i] + "\r\n";
    if (i + 1 == rows.size() && rows.size() > 1) text += "\x1bg";
    if (!devices->SendData(id, text)) return false;
    // Paces the rows and lets a stop or a clear end the picture between two of them.
    if (!Pause(kRowPause)) return false;
  }
  return true;
}

void PUB_PrinterSend_C::specialCharacterConv(PlatformCore::DEV_PrinterType_E type, const std::string& line,
                                             std::string& result) {
  std::string out;
  out.reserve(line.size());
  const bool latin1Only = type == PlatformCore::DEV_PRINTER_TYPE_RX10;
  for (size_t i = 0; i < line.size();) {
    // Kept so that the original bytes can be copied after Next has moved i.
    const size_t start = i;
    const char32_t c = Next(line, i);
    // An ESC in an identification text would be a printer command.
    if (c < 0x20 || c == 0x7F) continue;
    if (latin1Only) {
      // The range test already catches all above U+00FF; the list decides for the superscripts 1,
      // 2 and 3 and the plus-minus sign. A cut-off sequence E2 82 gives two stars, one for each
      // byte.
      if (c == kInvalid || c > 0xFF || std::binary_search(kType1Stars.begin(), kType1Stars.end(), c)) {
        out += '*';
      } else {
        Append(out, c);
      }
      continue;
    }
    if (c == kInvalid) {
      out.append(line, start, i - start);  // other models get the bytes as they came
    } else if (type == PlatformCore::DEV_PRINTER_TYPE_RX30) {
      Append(out, ForType3(c));
    } else {
      out.append(line, start, i - start);
    }
  }
  // Assigned only at the end, so line and result may be the same string.
  result = std::move(out);
}

}  // namespace BalanceBusiness
