// One weight through the weighing model: the business thread's cost of the weight
// notifier's call (the model copies the record and posts 1101) and the latency until
// the GUI thread's handler has the record, at 20 and 80 weights a second, with one
// observer (the model) and with six (five more that copy the record). Every record's
// checksum is verified on the GUI thread. Median and 99th percentile in microseconds.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "common/GUI_QtApplication.h"
#include "managers/GUI_GuiManager.h"
#include "models/GUI_ModelManager.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Locale.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measures a thread hand-over by running a paced producer thread against the Qt event loop on the
// main thread. Each record carries its own send time in furtherData, and an event filter on the
// GUI manager reads it back to get the latency. The cost samples belong to the producer until it
// is joined, and the latencies are touched on the GUI thread alone, so neither needs a lock. The
// application object and the model's initialisation must both precede the first case.
double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // The index is truncated and nothing is interpolated: with 60 samples, p 0.99 gives 0.99 * 59 =
  // 58.41, so element 58, the second largest, is returned.
  return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

class CopyingObserver final : public BalanceInterface::UI_WeightObserver_I {
 public:
  void On_WeightUpdate(const BalanceBusiness::APP_WeighingInfo_ST& info) override {
    std::memcpy(&m_copy, &info, sizeof m_copy);
  }

 private:
  BalanceBusiness::APP_WeighingInfo_ST m_copy{};
};

// On the GUI thread: the time each 1101 is handled and whether its record verifies.
class Handler : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != static_cast<QEvent::Type>(1101)) return false;
    // The record is fetched from the model and not from the event, so a late handler measures
    // whatever the model returns at that moment.
    const auto record = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->GetCurrentWeight();
    if (!BalanceBusiness::APP_WeighingInfo_Verify(record)) ++badChecksums;
    int64_t sent = 0;
    std::memcpy(&sent, record.furtherData, sizeof sent);
    latencies.push_back(Micros(Clock::now().time_since_epoch() - Clock::duration(sent)));
    // Returning false lets the event go on to the manager's own handling.
    return false;
  }
  std::vector<double> latencies;
  int badChecksums{0};
};

void RunCase(int rate, int observers, QCoreApplication& application) {
  std::vector<std::unique_ptr<CopyingObserver>> extra;
  // Counting starts at 1 because the model is the first observer: 6 adds five copies, 1 adds none.
  for (int i = 1; i < observers; ++i) {
    extra.push_back(std::make_unique<CopyingObserver>());
    BalanceInterface::IMP_WeightNotifier_C::Instance()->SubscribeWeightList(extra.back().get());
  }
  Handler handler;
  HMI::GUI_GuiManager_C::Instance()->installEventFilter(&handler);
  const int weights = rate * 3;
  std::vector<double> costs;
  costs.reserve(static_cast<size_t>(weights));
  std::thread business([&] {
    BalanceBusiness::APP_WeighingInfo_ST info{};
    std::snprintf(info.mainUnit, sizeof info.mainUnit, "%s", "g");
    auto next = Clock::now();
    for (int i = 0; i < weights; ++i) {
      // The deadline advances by a fixed step (50000 us at 20 a second, 12500 us at 80), so one
      // late wake-up does not shift the later ones.
      next += std::chrono::microseconds(1000000 / rate);
      std::this_thread::sleep_until(next);
      std::snprintf(info.mainValue, sizeof info.mainValue, "%.2f", 100.0 + i * 0.01);
      // The raw tick count is stored because the handler rebuilds a Clock::duration from it. It is
      // taken before the seal, so the latency includes sealing while the business cost does not.
      const int64_t sent = Clock::now().time_since_epoch().count();
      std::memcpy(info.furtherData, &sent, sizeof sent);
      BalanceBusiness::APP_WeighingInfo_Seal(info);
      const auto before = Clock::now();
      BalanceInterface::IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(info);
      costs.push_back(Micros(Clock::now() - before));
    }
    // Queued, so that exit runs inside the application's event loop and not on this thread.
    QMetaObject::invokeMethod(
        &application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  });
  application.exec();
  business.join();
  // Delivers what was still queued when the loop ended, while the filter is installed, so those
  // records are counted as handled too.
  QCoreApplication::sendPostedEvents();
  HMI::GUI_GuiManager_C::Instance()->removeEventFilter(&handler);
  // The notifier was given raw pointers, so each observer is taken out before extra destroys it.
  for (auto& observer : extra)
    BalanceInterface::IMP_WeightNotifier_C::Instance()->UnSubscribeWeightList(observer.get());
  std::printf(
      "%3d weights/s, %d observer%s: %4d sent, %4zu handled, %d bad checksums; business cost median %7.1f us, "
      "p99 %7.1f us; latency to the GUI handler median %7.1f us, p99 %7.1f us\n",
      rate, observers, observers == 1 ? " " : "s", weights, handler.latencies.size(), handler.badChecksums,
      Percentile(costs, 0.5), Percentile(costs, 0.99), Percentile(handler.latencies, 0.5),
      Percentile(handler.latencies, 0.99));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = bench::MakeSandbox("bench-gui-weight-model");
  // Qt picks its platform plugin while the application is constructed, so this has to be set
  // earlier.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  HMI::GUI_QtApplication_C application(argc, argv);
  // Comes after the application because Qt's constructor adopts the environment's locale on Unix,
  // which can change the decimal mark that printf writes.
  Utilities::SYS_FixNumericLocale();
  HMI::GUI_ModelManager_C::Instance()->Initialize();
  for (int rate : {20, 80}) {
    for (int observers : {1, 6}) RunCase(rate, observers, application);
  }
  if (!root.empty()) std::filesystem::remove_all(root);
  return 0;
}
