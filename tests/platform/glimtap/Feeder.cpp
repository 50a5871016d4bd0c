// The raw module "feeder" of the glimtap tests: plays queued touch samples to the filter
// chain above it, through the same module interface the glimtap module uses.
#include "Feeder.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <mutex>
#include <optional>
#include <variant>

#include "TslibModule.h"

namespace {

using MtBatch = std::vector<std::vector<ts_sample_mt>>;
using SingleBatch = std::vector<ts_sample>;
using Answer = std::variant<MtBatch, SingleBatch, int>;

class Queue final : public GlimtapTest::Feeder {
 public:
  void reset() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.clear();
  }
  void queueMt(MtBatch samples) override { push(std::move(samples)); }
  void queueSingle(SingleBatch samples) override { push(std::move(samples)); }
  void queueResult(int result) override { push(result); }

  int readMt(ts_sample_mt** samples, int slots, int count) {
    const std::optional<Answer> answer = pop();
    if (!answer) return 0;
    if (const int* result = std::get_if<int>(&*answer)) return *result;
    const auto* batch = std::get_if<MtBatch>(&*answer);
    if (batch == nullptr) return -EINVAL;
    const int given = std::min(count, static_cast<int>(batch->size()));
    for (int i = 0; i < given; ++i) {
      const auto& records = (*batch)[static_cast<size_t>(i)];
      for (int j = 0; j < slots; ++j) {
        samples[i][j] = static_cast<size_t>(j) < records.size() ? records[static_cast<size_t>(j)] : ts_sample_mt{};
      }
    }
    return given;
  }

  int read(ts_sample* samples, int count) {
    const std::optional<Answer> answer = pop();
    if (!answer) return 0;
    if (const int* result = std::get_if<int>(&*answer)) return *result;
    const auto* batch = std::get_if<SingleBatch>(&*answer);
    if (batch == nullptr) return -EINVAL;
    const int given = std::min(count, static_cast<int>(batch->size()));
    std::copy_n(batch->begin(), given, samples);
    return given;
  }

 private:
  void push(Answer answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.push_back(std::move(answer));
  }
  std::optional<Answer> pop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_answers.empty()) return std::nullopt;
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
  }

  std::mutex m_mutex;
  std::deque<Answer> m_answers;
};

Queue& queue() {
  static Queue instance;
  return instance;
}

const tslib_ops kOperations = {
    [](tslib_module_info*, ts_sample* samples, int count) { return queue().read(samples, count); },
    [](tslib_module_info*, ts_sample_mt** samples, int slots, int count) {
      return queue().readMt(samples, slots, count);
    },
    [](tslib_module_info* info) {
      delete info;
      return 0;
    },
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) GlimtapTest::Feeder* glimtap_feeder() { return &queue(); }

__attribute__((visibility("default"))) tslib_module_info* feeder_mod_init(tsdev*, const char*) {
  auto* info = new tslib_module_info{};
  info->ops = &kOperations;
  return info;
}

__attribute__((visibility("default"))) tslib_module_init mod_init = feeder_mod_init;
}
