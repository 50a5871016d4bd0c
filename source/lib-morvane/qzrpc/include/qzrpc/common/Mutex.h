#pragma once
// The lock of the RPC library: a recursive mutex behind an interface, taken through
// a scoped Guard.

#include <memory>

namespace ovet::lib::common {

class MutexI {
 public:
  virtual ~MutexI() = default;
  // Blocks until held; throws std::system_error when the system lock fails.
  virtual void Lock() = 0;
  [[nodiscard]] virtual bool TryLock() = 0;
  virtual void Unlock() = 0;
};

// Recursive: the holding thread may lock again; each Lock needs its Unlock.
class Mutex : public MutexI {
 public:
  Mutex();
  ~Mutex() override;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void Lock() override;
  [[nodiscard]] bool TryLock() override;
  void Unlock() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class Guard {
 public:
  explicit Guard(MutexI& mutex);
  virtual ~Guard();
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::common
