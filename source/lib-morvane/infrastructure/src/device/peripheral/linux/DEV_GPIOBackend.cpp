#include "device/peripheral/linux/DEV_GPIOBackend.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
namespace fs = std::filesystem;

std::mutex g_backendMutex;
std::shared_ptr<DEV_GPIOBackend_I> g_installed;

class RecordingBackend final : public DEV_GPIOBackend_I {
 public:
  struct ChipState;
  struct LineState {
    ChipState* chip{nullptr};
    unsigned offset{0};
    enum { kFree, kInput, kOutput } use{kFree};
  };
  struct ChipState {
    std::string record;
    std::string input;
    std::array<LineState, 64> lines{};
  };

  Chip OpenChip(const std::string& name) override {
    if (name.empty()) return nullptr;
    const bool isPath = name.find('/') != std::string::npos;
    std::error_code ec;
    if (!fs::exists(Utilities::root_path(isPath ? name : "/dev/" + name), ec)) return nullptr;
    const std::string base = fs::path(name).filename().string();
    auto* chip = new ChipState;
    chip->record = Utilities::root_path("/run/gpio/" + base + ".log");
    chip->input = Utilities::root_path("/run/gpio/" + base + ".input");
    for (unsigned i = 0; i < chip->lines.size(); ++i) chip->lines[i] = LineState{chip, i, LineState::kFree};
    return chip;
  }
  void CloseChip(Chip chip) override { delete static_cast<ChipState*>(chip); }
  Line GetLine(Chip chip, unsigned offset) override {
    auto* state = static_cast<ChipState*>(chip);
    if (state == nullptr || offset >= state->lines.size()) return nullptr;
    return &state->lines[offset];
  }
  bool RequestInput(Line line, const char*) override { return Request(line, LineState::kInput); }
  bool RequestOutput(Line line, const char*, int) override { return Request(line, LineState::kOutput); }
  bool SetValue(Line line, int value) override {
    auto* state = static_cast<LineState*>(line);
    if (state == nullptr || state->use != LineState::kOutput) return false;
    std::lock_guard<std::mutex> lock(m_fileMutex);
    std::error_code ec;
    fs::create_directories(fs::path(state->chip->record).parent_path(), ec);
    std::ofstream out(state->chip->record, std::ios::app);
    out << state->offset << ' ' << (value ? 1 : 0) << '\n';
    out.flush();
    return static_cast<bool>(out);
  }
  int GetValue(Line line) override {
    auto* state = static_cast<LineState*>(line);
    if (state == nullptr || state->use != LineState::kInput) return -1;
    std::ifstream in(state->chip->input);
    int level = 0;
    std::string text;
    while (std::getline(in, text)) {
      std::istringstream fields(text);
      unsigned offset = 0;
      int value = 0;
      if (fields >> offset >> value && offset == state->offset) level = value ? 1 : 0;
    }
    return level;
  }
  void Release(Line line) override {
    if (auto* state = static_cast<LineState*>(line)) state->use = LineState::kFree;
  }

 private:
  static bool Request(Line line, decltype(LineState::use) use) {
    auto* state = static_cast<LineState*>(line);
    if (state == nullptr || state->use != LineState::kFree) return false;
    state->use = use;
    return true;
  }
  std::mutex m_fileMutex;  // drivers of several chips may share this backend
};
}  // namespace

std::shared_ptr<DEV_GPIOBackend_I> DEV_GPIOMakeRecordingBackend() { return std::make_shared<RecordingBackend>(); }

std::shared_ptr<DEV_GPIOBackend_I> DEV_GPIOCurrentBackend() {
  {
    std::lock_guard<std::mutex> lock(g_backendMutex);
    if (g_installed) return g_installed;
  }
  if (!Utilities::root_folder().empty()) return DEV_GPIOMakeRecordingBackend();
  return DEV_GPIOMakeLibgpiodBackend();
}

void DEV_GPIOInstallBackend(std::shared_ptr<DEV_GPIOBackend_I> backend) {
  std::lock_guard<std::mutex> lock(g_backendMutex);
  g_installed = std::move(backend);
}

}  // namespace PlatformCore::device
