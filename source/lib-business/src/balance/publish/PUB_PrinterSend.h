#pragma once
// The printer sender: the queue of whole printouts and the worker that paces their
// lines to the strip printer's connection, with the character conversion each printer
// model needs and the raster output of East Asian lines on the smallest model.
//
// The printer proxy's worker feeds it, the user interface and publishing clear it,
// the printouts read the printer type. The lock guards both queues and is never held
// while the worker waits or writes. Every pause of the worker goes through one clock
// (tests replace it); a stop or a clear cuts a pause short, so stopping never waits
// for a pacing or retry delay. Raster lines draw with QPainter on the worker thread,
// which needs the program's QGuiApplication.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_PrinterDevice.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

class QImage;

namespace BalanceBusiness {

// Time and pauses of the printer sender.
class PUB_PrinterClock_I {
 public:
  virtual ~PUB_PrinterClock_I() = default;
  // Milliseconds on a steady clock.
  virtual int64_t NowMs() = 0;
  // A pause of ms begins; how many milliseconds the worker really waits (a test clock
  // records the pause and moves its own time instead).
  virtual int64_t Pause(int64_t ms) = 0;
};

class PUB_PrinterSend_C final : private PlatformCore::runnable {
 public:
  static constexpr const char* kTitle = "---- QUORBEL PRALDE ----";
  static constexpr int kImageWidth = 144;
  static constexpr int kImageHeight = 14;
  static constexpr uint32_t kEventUnreachable = 79;

  static PUB_PrinterSend_C* Instance();
  // nullptr: the steady clock and real pauses. Set while no worker runs.
  static void SetClock(PUB_PrinterClock_I* clock);
  // Whether the balance offers the publish function; empty: the setting access.
  static void SetPublishShown(std::function<bool()> shown);

  [[nodiscard]] PlatformCore::DEV_PrinterType_E GetPrinterType() const { return m_printerType.load(); }
  void SetPrinterType(PlatformCore::DEV_PrinterType_E type) { m_printerType.store(type); }

  // The types of a newly connected printer; starts the worker and, with the publish
  // function on, queues the title printout.
  void Init(PlatformCore::DEV_PrinterType_E type, PlatformCore::QZ_DEVICE_Type_E connection);
  void SendData(const std::vector<std::string>& lines);
  void setConnectionHandle(int id);
  [[nodiscard]] bool isQueueEmpty();
  void clearQueue();
  [[nodiscard]] bool isOnlyHasPrintTitle();
  [[nodiscard]] bool isConnected();
  void StartSendTask(unsigned interval);
  void StopTask();
  // Called without the lock whenever a printout is done (not on a clear: the clearer
  // knows).
  void SetDrained(std::function<void()> drained);

  // A text line converted for the printer model, in UTF-8. Control characters (C0 and
  // DEL) never reach a printer as text. Type 1 prints Latin-1 only: its special
  // characters, every character beyond Latin-1 and each invalid UTF-8 byte become "*".
  // Type 3 has its own codes for the euro sign and the subscripts e to x.
  static void specialCharacterConv(PlatformCore::DEV_PrinterType_E type, const std::string& line, std::string& result);
  // The line drawn black on white into 144 x 14 pixels, condensed when wider.
  static void generateImage(const std::string& line, QImage& image);
  // One string of hexadecimal digits per pixel row; a dark pixel is a 1 bit, the
  // leftmost of four the highest.
  static void readImagePixels(const QImage& image, std::vector<std::string>& rows);
  // One row of 32-bit RGB pixels (0xffRRGGBB) packed the same way.
  static std::string PackPixelRow(const uint32_t* pixels, size_t count);
  // The font stretch that fits a text of width pixels into the image; 0: as it is.
  static int StretchFor(int width);
  // The line's bounding width in the raster font at that stretch (0: unstretched).
  static int TextWidth(const std::string& line, int stretch);
  // Writes the rows as raster commands, 50 ms apart; false at the first failed row.
  [[nodiscard]] bool sendPrintPicture(const std::vector<std::string>& rows);

 private:
  PUB_PrinterSend_C() : runnable("Print send") {}
  int run(void*) override;
  void Step();
  // False when a stop or a clear cut it short.
  bool Pause(int64_t ms);
  int64_t Now();
  // Removes the first current line unless a clear came since generation was read;
  // true when the printout is over.
  bool RemoveLine(uint64_t generation);
  void Drained();

  using Printout = std::deque<std::string>;

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Printout> m_printouts;
  Printout m_current;
  uint64_t m_generation{0};  // counts clears
  bool m_stop{false};
  int m_failedWrites{0};

  std::atomic<PlatformCore::DEV_PrinterType_E> m_printerType{PlatformCore::DEV_PRINTER_TYPE_NONE};
  std::atomic<PlatformCore::QZ_DEVICE_Type_E> m_connectionType{PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER};
  std::atomic<unsigned> m_pacing{600};
  unsigned m_loopInterval{600};  // the running worker's
  std::atomic<int> m_connectionId{-1};
  std::atomic<unsigned> m_notConnected{0};
  std::function<void()> m_drained;  // under m_mutex

  std::mutex m_threadMutex;  // start against stop
  PlatformCore::COR_Thread_C m_thread;
};

}  // namespace BalanceBusiness
