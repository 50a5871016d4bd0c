/*
 * Works as a filter in tslib's chain: it reads samples from the next module, turns touches on
 * configured key rectangles into key events, and hides or alters touch records before the caller
 * gets them. read and readMt pass each contact to processContact or endContact, which keep its
 * progress in a finger slot and ask for a pass when a key is pressed or let go. The pass normally
 * runs on the module's own thread, which the timer wakes too, so delays and repeats go on between
 * reads. Both threads work on the slots under m_mutex.
 */
#include "SoftKeys.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

namespace Glimtap {

namespace {

// tslib knows only its own header, so each callback first gets the object back through
// SoftKeys::from. The last one, fini, deletes the object, after which info must not be used.
const tslib_ops kOperations = {
    [](tslib_module_info* info, ts_sample* samples, int count) { return SoftKeys::from(info)->read(samples, count); },
    [](tslib_module_info* info, ts_sample_mt** samples, int slots, int count) {
      return SoftKeys::from(info)->readMt(samples, slots, count);
    },
    [](tslib_module_info* info) {
      delete SoftKeys::from(info);
      return 0;
    },
};

void removeRecord(ts_sample_mt& record) { record.valid = 0; }

}  // namespace

// The keyboard is built from *m_sink, so the class has to declare m_sink before m_keyboard.
SoftKeys::SoftKeys(std::unique_ptr<UinputSink> sink) : m_sink(std::move(sink)), m_keyboard(*m_sink) {
  m_header.info.ops = &kOperations;
  m_header.owner = this;
}

// The order matters: the keyboard is created from the screen the configuration selects, and the
// clock must exist before start, because the thread polls its descriptor straight away. On failure
// the unique_ptr destroys the half-built object, which the destructor copes with by checking for a
// thread and a wake-up descriptor.
std::unique_ptr<SoftKeys> SoftKeys::create(const char* params) {
  std::unique_ptr<SoftKeys> keys(new SoftKeys(makeUinputSink()));
  // The module takes no parameters: tslib refuses none with an empty table, but it
  // still has the last word on the line.
  static const tslib_vars kNoParameters[1] = {};
  if (tslib_parse_vars(keys->header(), kNoParameters, 0, params) != 0) return nullptr;
  if (const int result = loadConfig(keys->m_config); result != 0) {
    std::fprintf(stderr, "glimtap: key definitions conf not found %d\n", result);
    return nullptr;
  }
  if (keys->m_config.screen_map_id == 1) keys->m_screen = &keys->m_config;
  if (!keys->m_keyboard.create(keys->m_screen)) return nullptr;
  keys->m_clock = makeClock();
  if (keys->m_clock == nullptr || !keys->start()) return nullptr;
  return keys;
}

bool SoftKeys::start() {
  m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (m_wakeFd < 0) {
    std::fprintf(stderr, "glimtap: couldn't create wake-up event: %s\n", std::strerror(errno));
    return false;
  }
  // The thread starts with every signal blocked, so none of the host's lands on it.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  // A new thread inherits its creator's signal mask, so the mask is changed before the thread is
  // made and put back afterwards, whether or not that worked.
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  bool started = true;
  try {
    m_thread = std::thread([this] { run(); });
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "glimtap: couldn't start timer thread: %s\n", error.what());
    started = false;
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return started;
}

SoftKeys::~SoftKeys() {
  if (m_thread.joinable()) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Set before the wake-up is written, so the woken thread finds it. Without the write the
      // thread could sleep in poll for good and join would never return.
      m_stop = true;
    }
    const uint64_t one = 1;
    (void)::write(m_wakeFd, &one, sizeof one);  // cannot fail short of overflowing the counter
    m_thread.join();
  }
  // The thread is gone, so no expiry can be under way while the timer and the keyboard go.
  m_clock.reset();
  m_keyboard.destroy();
  if (m_wakeFd >= 0) ::close(m_wakeFd);
}

// Either descriptor leads to the same full pass, which works out from the slots and the clock what
// is due. A wake-up with nothing due therefore does no harm.
void SoftKeys::run() {
  pollfd waits[2] = {{m_wakeFd, POLLIN, 0}, {m_clock->fd(), POLLIN, 0}};
  for (;;) {
    if (::poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "glimtap: couldn't wait for the timer: %s\n", std::strerror(errno));
      std::lock_guard<std::mutex> lock(m_mutex);
      // Frees a reader waiting in runPass, which then does this pass and later ones itself.
      m_threadFailed = true;
      m_passDone.notify_all();
      return;
    }
    if (waits[0].revents & POLLIN) {
      uint64_t count = 0;
      (void)::read(m_wakeFd, &count, sizeof count);  // non-blocking; only the wake-up matters
    }
    if (waits[1].revents & POLLIN) m_clock->acknowledge();
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_stop) return;
      passLocked();
      m_busy = false;
    }
    m_passDone.notify_all();
    m_clock->settled();
  }
}

// Has the module's thread do a pass and waits for it, so key events caused by a sample are sent
// before the read returns. The caller must hold the lock; the wait gives it up meanwhile, or the
// thread could never start the pass.
void SoftKeys::runPass(std::unique_lock<std::mutex>& lock) {
  if (!m_threadFailed) {
    m_busy = true;
    const uint64_t one = 1;
    (void)::write(m_wakeFd, &one, sizeof one);  // cannot fail short of overflowing the counter
    // A pass started by the timer may also end this wait. That is enough, since it ran under the
    // mutex after the slot was changed; the wake-up still pending just causes one more pass.
    m_passDone.wait(lock, [this] { return !m_busy || m_threadFailed; });
    if (!m_busy) return;
  }
  passLocked();
  m_busy = false;
}

// Goes over the slots until a round sends no press or repeat, because each of those starts a new
// waiting time that the next round must take into account. The timer is then set to the shortest
// wait left. With key_delay 300, a time_mark of 1000 and a clock at 1120, 120 ms have gone by and
// the slot is due in 180.
void SoftKeys::passLocked() {
  std::optional<uint64_t> soonest;
  for (bool again = true; again;) {
    again = false;
    soonest.reset();
    std::optional<uint64_t> now;
    const auto clock = [&] {
      // Read at most once a round, so the slots of one round are measured against the same moment.
      if (!now) now = m_clock->nowMs();
      return *now;
    };
    const auto dueIn = [&](uint64_t ms) { soonest = soonest ? std::min(*soonest, ms) : ms; };
    for (FingerSlot& slot : m_slots) {
      if (!slot.pressed) {
        // A finger lifted before its delay ran out has sent no press, so no release goes out
        // either.
        if (slot.press_sent && slot.key != nullptr) m_keyboard.send(slot.key->key_code, 0, slot.event_time);
        slot.press_sent = false;
        slot.time_mark = 0;
        slot.key = nullptr;
        continue;
      }
      if (slot.key == nullptr) continue;
      // A negative delay or repeat counts as 0: compared with the elapsed time it would
      // make every pass send again and never end.
      const auto delay = static_cast<uint64_t>(std::max(slot.key->key_delay, 0));
      const auto repeat = static_cast<uint64_t>(std::max(slot.key->key_repeat, 0));
      if (!slot.press_sent) {
        // Zero means the delay has not begun; the first pass after the touch starts it.
        if (slot.time_mark == 0) slot.time_mark = clock();
        const uint64_t elapsed = clock() - slot.time_mark;
        if (delay == 0 || elapsed >= delay) {
          // From here on the mark counts towards the first repeat instead of the delay.
          slot.time_mark = clock();
          m_keyboard.send(slot.key->key_code, 1, slot.event_time);
          slot.press_sent = true;
          again = true;
        } else {
          dueIn(delay - elapsed);
        }
      } else if (repeat != 0) {
        const uint64_t elapsed = clock() - slot.time_mark;
        if (elapsed >= repeat) {
          m_keyboard.send(slot.key->key_code, 2, slot.event_time);
          // The mark moves to the present, not on by one interval, so a late pass sends no burst:
          // with key_repeat 100 and 350 ms gone, one repeat goes out and the next is due 100 ms
          // later.
          slot.time_mark = clock();
          again = true;
        } else {
          dueIn(repeat - elapsed);
        }
      }
    }
  }
  // Armed before the waiting reader goes on, so a read that returns leaves the timer set.
  if (!soonest) {
    m_clock->disarm();
  } else if (!m_clock->arm(*soonest)) {
    std::fprintf(stderr, "glimtap: delay cb handler -> couldn't set timer\n");
  }
}

// Where keys overlap, the first in the table wins. m_screen must not be null; the count was
// limited to the table's size when the configuration was read.
const KeyDefinition* SoftKeys::keyAt(int x, int y) const {
  for (int i = 0; i < m_screen->screen_key_count; ++i) {
    const KeyDefinition& key = m_screen->keys[static_cast<size_t>(i)];
    if (key.contains(x, y)) return &key;
  }
  return nullptr;
}

// The pass also clears slot.key, so callers that need the key afterwards must set it again.
void SoftKeys::release(FingerSlot& slot, const timeval& time, std::unique_lock<std::mutex>& lock) {
  slot.pressed = false;
  slot.event_time = time;
  runPass(lock);
}

// Moves one contact a step on and decides what the application sees of it: the record unchanged,
// marked as a start or an end, or hidden. The tracking id must not be negative, since -1 marks a
// free slot and would match one.
void SoftKeys::processContact(ts_sample_mt& record, int sampleSlot, std::unique_lock<std::mutex>& lock) {
  if (m_screen == nullptr) {
    std::perror("no glimtaps defined");
    return;
  }
  FingerSlot* slot = nullptr;
  for (FingerSlot& candidate : m_slots) {
    if (candidate.tracking_id == record.tracking_id) {
      slot = &candidate;
      break;
    }
  }
  if (slot == nullptr) {
    for (FingerSlot& candidate : m_slots) {
      if (candidate.tracking_id == -1) {
        slot = &candidate;
        break;
      }
    }
    if (slot == nullptr) {
      std::perror("no free finger");
      return;
    }
    *slot = FingerSlot{};
    slot->tracking_id = record.tracking_id;
    // Kept for endContact, whose records no longer carry the finger's tracking id.
    slot->sample_slot = sampleSlot;
  }
  const auto freeSlot = [slot] { slot->tracking_id = -1; };

  const bool touching = record.pressure > 0;
  switch (slot->state) {
    case State::None:
    case State::Lifted:
      if (!touching) {
        // No pressure on a contact that never began: there is nothing to end, so the slot goes
        // straight back.
        freeSlot();
        removeRecord(record);
        return;
      }
      slot->state = State::TouchDown;
      break;
    case State::TouchDown:
    case State::Touching:
      slot->state = touching ? State::Touching : State::Lifted;
      break;
    case State::CutOff:
      // The application was already told that this touch ended at the border, so the rest stays
      // hidden until the finger lifts.
      if (!touching) freeSlot();
      removeRecord(record);
      return;
  }

  // A contact the application already has keeps to the screen: reaching a key, it is cut
  // off at the border like any other that leaves, instead of pressing the key and leaving
  // the application with a touch that never ends.
  const KeyDefinition* key = slot->inside ? nullptr : keyAt(record.x, record.y);
  // Sliding from one key to another lets go of the old one first, in a pass of its own. That
  // leaves pressed false, so the code below sees a new touch and presses the new key.
  if (key != slot->key && slot->key != nullptr) {
    if (slot->pressed) release(*slot, record.tv, lock);
  }
  slot->key = key;

  if (key != nullptr) {
    // Further records of a finger resting on the key change nothing and need no pass; the timer
    // looks after its delay and repeats.
    if (touching != slot->pressed) {
      slot->pressed = touching;
      slot->event_time = record.tv;
      runPass(lock);
    }
    if (slot->state == State::Lifted) freeSlot();
    removeRecord(record);
    return;
  }

  if (slot->pressed) release(*slot, record.tv, lock);
  const ScreenDefinition& screen = *m_screen;
  if (screen.contains(record.x, record.y)) {
    if (slot->state == State::Lifted) {
      record.pen_down = 0;
      freeSlot();
    } else if (!slot->inside) {
      // The touch starts for the application here, even if the finger came down outside the screen
      // and slid in, so pen_down is set now.
      slot->inside = true;
      record.pen_down = 1;
    }
  } else if (!slot->inside) {
    if (slot->state == State::Lifted) freeSlot();
    removeRecord(record);
  } else {
    // The application gets a lift at the border: with screen_right at 799, an x of 812 becomes 799
    // and the pressure 0.
    record.x = std::max(screen.screen_left, std::min(record.x, screen.screen_right));
    record.y = std::max(screen.screen_top, std::min(record.y, screen.screen_bottom));
    record.pressure = 0;
    record.pen_down = 0;
    slot->state = State::CutOff;
  }
}

// Ends the contact last seen in this sample slot, letting go of its key if one is held. The record
// itself is passed on untouched.
void SoftKeys::endContact(const ts_sample_mt& record, int sampleSlot, std::unique_lock<std::mutex>& lock) {
  for (FingerSlot& slot : m_slots) {
    if (slot.tracking_id < 0 || slot.sample_slot != sampleSlot) continue;
    if (slot.key != nullptr && slot.pressed) release(slot, record.tv, lock);
    slot.tracking_id = -1;
    return;
  }
}

// Treats each sample as a multi-touch record with tracking id 0, so single-touch input uses the
// same contact handling with one finger slot.
int SoftKeys::read(ts_sample* samples, int count) {
  tslib_module_info* next = m_header.info.next;
  if (next == nullptr || next->ops->read == nullptr) return -ENOSYS;
  const int result = next->ops->read(next, samples, count);
  if (result < 0) return result;
  if (result == 0) {
    std::fprintf(stderr, "glimtap: couldn't read data\n");
    return 0;
  }
  // Taken only after the next module has returned: that call may wait long for a touch, and
  // holding the lock would stall delays and repeats.
  std::unique_lock<std::mutex> lock(m_mutex);
  for (int i = 0; i < std::min(result, count); ++i) {
    ts_sample& sample = samples[i];
    ts_sample_mt record{};
    record.x = sample.x;
    record.y = sample.y;
    record.pressure = sample.pressure;
    record.tv = sample.tv;
    record.tracking_id = 0;
    record.pen_down = sample.pressure > 0 ? 1 : 0;
    record.valid = TSLIB_MT_VALID;
    // Single-touch samples always pass on, with the values the contact's processing left.
    processContact(record, 0, lock);
    sample.x = record.x;
    sample.y = record.y;
    sample.pressure = record.pressure;
  }
  return result;
}

int SoftKeys::readMt(ts_sample_mt** samples, int slots, int count) {
  tslib_module_info* next = m_header.info.next;
  if (next == nullptr || next->ops->read_mt == nullptr) return -ENOSYS;
  const int result = next->ops->read_mt(next, samples, slots, count);
  if (result < 0) return result;
  if (result == 0) {
    std::fprintf(stderr, "glimtap: couldn't read data\n");
    return 0;
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  for (int i = 0; i < std::min(result, count); ++i) {
    for (int j = 0; j < slots; ++j) {
      ts_sample_mt& record = samples[i][j];
      if (!(record.valid & TSLIB_MT_VALID)) continue;
      if (record.tracking_id >= 0) {
        processContact(record, j, lock);
      } else {
        endContact(record, j, lock);
      }
    }
  }
  // Hidden records still count: they stay in the array with valid cleared, and the caller has to
  // skip them.
  return result;
}

}  // namespace Glimtap
