// One weight to the work screen: from the business thread's weight notifier through
// the weighing model's 1101 and the work presenter's update to WorkScreenData's weight
// signal, at 20 and 80 weights a second, and 80 once more without pacing (back to back,
// where an 1101 handled late reads the newest record and a repeated text raises no
// signal). Prints the latency (median, 99th percentile), the GUI thread's time per
// record and the posted against the handled 1101 events. The check-weighing rows run
// check weighing's screen with its tolerance display, the weights past the threshold,
// in tolerance (at and off target) and now and then above it.

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchSandbox.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/IMP_WeightNotifier.h"
#include "common/GUI_QtApplication.h"
#include "managers/GUI_GuiManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/workscreens/applications/checkweighing/SCR_CheckWeighingWorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Locale.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// On the GUI thread: each 1101 handed to the presenter, timed.
class Reader : public QObject {
 public:
  explicit Reader(HMI::SCR_WorkPresenter_C& presenter) : m_presenter(presenter) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != static_cast<QEvent::Type>(HMI::UpdateMessage_E_Weight)) return false;
    const auto before = Clock::now();
    m_presenter.handleCustomEvent(HMI::UpdateMessage_E_Weight);
    perRecord.push_back(Micros(Clock::now() - before));
    return false;
  }
  std::vector<double> perRecord;

 private:
  HMI::SCR_WorkPresenter_C& m_presenter;
};

void RunCase(int rate, bool paced, HMI::SCR_WorkPresenter_C& presenter, QCoreApplication& application,
             bool tolerance = false) {
  Reader reader(presenter);
  HMI::GUI_GuiManager_C::Instance()->installEventFilter(&reader);
  const int weights = rate * 3;
  std::vector<Clock::time_point> sent(static_cast<size_t>(weights));
  std::vector<double> latencies;
  latencies.reserve(sent.size());
  int index = -1;
  auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  const auto connection = QObject::connect(work, &HMI::SCR_WorkScreenDataHandler_C::lastWeightChanged, [&] {
    if (index >= 0) latencies.push_back(Micros(Clock::now() - sent[static_cast<size_t>(index)]));
  });
  std::thread business([&] {
    BalanceBusiness::APP_WeighingInfo_ST info{};
    info.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    std::snprintf(info.mainUnit, sizeof info.mainUnit, "%s", "g");
    info.mainDecimals = 2;
    info.displayFlag = 1;
    auto next = Clock::now();
    for (int i = 0; i < weights; ++i) {
      if (paced) {
        next += std::chrono::microseconds(1000000 / rate);
        std::this_thread::sleep_until(next);
      }
      std::snprintf(info.mainValue, sizeof info.mainValue, "%.2f", 100.0 + i * 0.01);
      if (tolerance) {
        info.toleranceDisplay = 1;
        info.toleranceData2 = i % 10 == 9 ? 3 : 2;  // above, else in tolerance
        info.toleranceData1 = i % 10 == 0 ? 2 : 1;  // at target, else off it
      }
      // The record's own number rides in its spare bytes, so the GUI side knows its send time.
      std::memcpy(info.furtherData + 4, &i, sizeof i);  // byte 0 is the Brevolt flag
      BalanceBusiness::APP_WeighingInfo_Seal(info);
      sent[static_cast<size_t>(i)] = Clock::now();
      BalanceInterface::IMP_WeightNotifier_C::Instance()->UpdateWeightInfo(info);
    }
    QMetaObject::invokeMethod(
        &application, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  });
  // Which record the presenter shows is read from the model just before its update.
  struct Indexer : QObject {
    int* index;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != static_cast<QEvent::Type>(HMI::UpdateMessage_E_Weight)) return false;
      const auto record = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->GetCurrentWeight();
      std::memcpy(index, record.furtherData + 4, sizeof *index);
      return false;
    }
  } indexer;
  indexer.index = &index;
  HMI::GUI_GuiManager_C::Instance()->installEventFilter(&indexer);  // runs before the reader
  application.exec();
  business.join();
  QCoreApplication::sendPostedEvents();
  HMI::GUI_GuiManager_C::Instance()->removeEventFilter(&indexer);
  HMI::GUI_GuiManager_C::Instance()->removeEventFilter(&reader);
  QObject::disconnect(connection);
  std::printf(
      "%s%3d weights/s%s: %4d posted, %4zu handled, %4zu weight signals; latency to the weight signal median %7.1f us, "
      "p99 %7.1f us; "
      "GUI thread per record median %7.1f us, p99 %7.1f us\n",
      tolerance ? "check weighing " : "", rate, paced ? "          " : " (unpaced)", weights, reader.perRecord.size(),
      latencies.size(), Percentile(latencies, 0.5), Percentile(latencies, 0.99), Percentile(reader.perRecord, 0.5),
      Percentile(reader.perRecord, 0.99));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = bench::MakeSandbox("bench-work-screen-weight");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  HMI::GUI_QtApplication_C application(argc, argv);
  Utilities::SYS_FixNumericLocale();
  HMI::GUI_ModelManager_C::Instance()->Initialize();
  {
    HMI::SCR_WorkPresenter_C presenter(24);
    presenter.initializeData();
    RunCase(20, true, presenter, application);
    RunCase(80, true, presenter, application);
    RunCase(80, false, presenter, application);
  }
  {
    HMI::SCR_CheckWeighingWorkPresenter_C presenter(26);
    presenter.initializeData();
    RunCase(20, true, presenter, application, true);
    RunCase(80, true, presenter, application, true);
  }
  if (!root.empty()) std::filesystem::remove_all(root);
  return 0;
}
