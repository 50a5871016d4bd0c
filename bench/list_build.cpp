// Building a list screen's rows offscreen: the time to create 20, 100 and 500 rows of
// six mixed kinds through the list-item factory into a fresh container (each kind's
// component loads once per container, as on the device) and laid out, and the time of
// one value update of the last of 500 rows, which the container finds by scanning the
// rows from the first. Median of seven runs in milliseconds.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "main/GUI_Startup.h"
#include "screens/regularscreen/SCR_RegularBasePresenter.h"
#include "system/SYS_Locale.h"

namespace {

using Clock = std::chrono::steady_clock;
using State = HMI::GUI_QMLDefinitions_C::QML_ControlState_E;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts its own copy, so the caller's order stays. It needs at least one value; with seven runs it
// returns index 3, the fourth smallest, which is a time really measured.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Both overrides are empty, so the rows in a container come from fill alone.
class BenchPresenter : public HMI::SCR_RegularBasePresenter_C {
 public:
  BenchPresenter() : SCR_RegularBasePresenter_C(84) {}
  void initializeData() override {}
  void setupScreen() override {}

  void fill(QObject* c, int rows) {
    const auto a = State::State_AE;
    for (int i = 0; i < rows; ++i) {
      // The row number picks the kind, so kinds alternate instead of standing in blocks. With 20
      // rows, kinds 0 and 1 come four times and the other four three times.
      switch (i % 6) {
        case 0:
          createLabelValueNewItem(c, i, QStringLiteral("Readability"), QStringLiteral("0.001 g"), a);
          break;
        case 1:
          createLeftIconLabelValueRightIconNewItem(c, i, "printer_list", QStringLiteral("Printer"),
                                                   QStringLiteral("USB"), "arrow_right_list", a);
          break;
        case 2:
          // Only row 2, the first radio row, is created selected; rows 8, 14 and so on are not.
          createMainlineAndSublineRadioNewItem(c, i, QStringLiteral("Grams"), QStringLiteral("g"), i == 2, a);
          break;
        case 3:
          createLabelValueCheckboxControlNewItem(c, i, QStringLiteral("Sample ID"), QStringLiteral("S-1"), true, a);
          break;
        case 4:
          createPanelItemCenter(c, i, QStringLiteral("Net"), QStringLiteral("10.010 g"), false, a);
          break;
        default:
          createResultWithIDValueNewItem(c, i, "sample_visual", QStringLiteral("Sample"), QStringLiteral("ID S-3"),
                                         QStringLiteral("10.010 g"), "ok_status", a);
          break;
      }
    }
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Has to precede the application object, which picks its platform plugin while it is
  // constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // Stands after the application object because on Unix Qt's constructor takes the locale from the
  // environment and would override an earlier setting.
  Utilities::SYS_FixNumericLocale();
  HMI::GUI_RegisterTypes();
  QQmlEngine engine;
  HMI::GUI_PrepareEngine(engine, {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  QQuickWindow window;
  window.resize(640, 400);
  // Compiled once and shared by the builds, so loading the container's own type stays out of the
  // times.
  QQmlComponent type(&engine, QUrl(QStringLiteral("qrc:/regularscreen/components/ContentScrollContainer.qml")));
  if (!type.isReady()) {
    std::fprintf(stderr, "list_build: %s\n", qPrintable(type.errorString()));
    return 1;
  }
  BenchPresenter presenter;
  const auto build = [&](int rows, bool update) {
    // The pointer owns the container. setParentItem below sets only the visual parent, so the
    // container and its rows go when the lambda returns, and the next run starts with an empty
    // one.
    std::unique_ptr<QObject> object(type.create());
    auto* container = qobject_cast<QQuickItem*>(object.get());
    container->setParentItem(window.contentItem());
    container->setSize(QSizeF(640, 400));
    // The clock starts once the container exists and has its size: only the rows and their layout
    // count.
    const auto start = Clock::now();
    presenter.fill(container, rows);
    presenter.setScrollbarItemPosition(container, 0.0);  // lays the list out
    const double built = Millis(Clock::now() - start);
    double updated = 0;
    if (update) {
      const auto at = Clock::now();
      // Runs on the finished list, after built was taken. With 500 rows the index is 499, and 499
      // % 6 is 1, so the row is one with icons on both sides.
      presenter.updateListItemValueText(container, rows - 1, QStringLiteral("10.011 g"));
      updated = Millis(Clock::now() - at);
    }
    return std::pair{built, updated};
  };
  constexpr int kRuns = 7;
  for (const int rows : {20, 100, 500}) {
    std::vector<double> times;
    std::vector<double> updates;
    for (int run = 0; run < kRuns; ++run) {
      // For 20 and 100 rows the second figure stays 0 and is not printed.
      const auto [built, updated] = build(rows, rows == 500);
      times.push_back(built);
      updates.push_back(updated);
    }
    std::printf("%3d rows: built in %8.2f ms\n", rows, Median(times));
    if (rows == 500) std::printf("update of the last of 500 rows: %6.3f ms\n", Median(updates));
  }
  return 0;
}
