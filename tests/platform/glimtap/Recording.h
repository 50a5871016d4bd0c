#pragma once
// What the tests' variant of the glimtap module puts in place of the machine: a recorder
// of the uinput calls and a clock that only the test moves. The test opens the variant
// with dlopen before tslib does, so both reach the same module, and drives it through
// glimtap_recording(); only virtual functions cross, so nothing is linked between them.
#include <linux/input.h>
#include <linux/uinput.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GlimtapTest {

enum class CallKind { Open, Ioctl, Write, Close };

struct SinkCall {
  CallKind kind{CallKind::Open};
  int fd{-1};
  std::string path;  // open
  int flags{0};
  unsigned long request{0};  // ioctl
  unsigned long argument{0};
  size_t size{0};          // write: the bytes handed over
  input_event event{};     // write of sizeof(input_event) bytes
  std::string deviceName;  // write of a uinput_user_dev
  uint16_t busType{0};
  uint64_t atMs{0};  // the driven clock when the call was made
  bool afterClose{false};
};

class Recording {
 public:
  // Forgets the calls and failures, gives fd 7 again and sets the clock to its start.
  virtual void reset() = 0;
  virtual std::vector<SinkCall> calls() = 0;
  // The descriptor the next opens of the sink return.
  virtual void openGives(int fd) = 0;
  // A later call of `kind` (and of `request`, unless 0) fails with `error`: the first
  // such call after `skipping` others.
  virtual void failNext(CallKind kind, unsigned long request, int error, int skipping = 0) = 0;
  // Arming the timer fails while set.
  virtual void failArming(bool fail) = 0;

  [[nodiscard]] virtual uint64_t nowMs() = 0;
  // Moves the clock `ms` on. At each armed time on the way the timer fires and the
  // module's pass over it is awaited; false when a pass does not come within seconds.
  [[nodiscard]] virtual bool advance(uint64_t ms) = 0;
  // Milliseconds until the armed time, or nothing when the timer is not armed or gone.
  [[nodiscard]] virtual std::optional<uint64_t> armedIn() = 0;

 protected:
  ~Recording() = default;
};

inline constexpr uint64_t kClockStartMs = 50'000;

}  // namespace GlimtapTest

extern "C" GlimtapTest::Recording* glimtap_recording();
