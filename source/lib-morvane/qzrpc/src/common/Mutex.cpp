#include "qzrpc/common/Mutex.h"

#include <mutex>

namespace ovet::lib::common {

struct Mutex::Impl {
  std::recursive_mutex mutex;
};

Mutex::Mutex() : impl_(std::make_unique<Impl>()) {}
Mutex::~Mutex() = default;

void Mutex::Lock() { impl_->mutex.lock(); }
bool Mutex::TryLock() { return impl_->mutex.try_lock(); }
void Mutex::Unlock() { impl_->mutex.unlock(); }

struct Guard::Impl {
  MutexI& mutex;
};

// The holder is allocated before the lock is taken, so a failed allocation leaves
// the mutex untouched.
Guard::Guard(MutexI& mutex) : impl_(std::make_unique<Impl>(Impl{mutex})) { impl_->mutex.Lock(); }
Guard::~Guard() { impl_->mutex.Unlock(); }

}  // namespace ovet::lib::common
