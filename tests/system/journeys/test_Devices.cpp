// Devices a person plugs into the balance: a stick the results are exported to, a
// printer, a barcode reader, a second display and a foot switch, each added and used by
// touch.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <thread>

#include "DeviceSteps.h"
#include "JourneyHarness.h"

namespace {

using namespace Journeys;

// A TXT file's bytes.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A weight with d = 0.01 g as the balance writes it, without its unit.
QString Grams(double grams) { return QString::number(grams, 'f', 2); }

// The new file in the stick's results folder, once it holds something.
QString NewFile(const std::string& stick, const QStringList& before, const QString& extension) {
  QString found;
  for (const QString& name : ResultFiles(stick)) {
    const QString path = QString::fromStdString(stick) + QStringLiteral("/QUORBEL PRALDE/Results/") + name;
    if (!before.contains(name) && name.endsWith(extension) && QFileInfo(path).size() > 0) found = path;
  }
  return found;
}

// A sample of that weight published with the print key, once the work page shows it.
void Publish(const std::function<bool(double)>& load, Screen& screen, double grams) {
  EXPECT_TRUE(load(grams));
  EXPECT_TRUE(screen.WaitForText(Grams(grams)));
  EXPECT_TRUE(screen.Press(QStringLiteral("Publish")));
}

// A sample published into a new file; the file, once it holds something.
QString CaptureIntoANewFile(const std::function<bool(double)>& load, Screen& screen, const std::string& stick,
                            double grams, const QString& extension) {
  const QStringList before = ResultFiles(stick);
  Publish(load, screen, grams);
  QString found;
  const bool written = WaitUntil([&] { return !(found = NewFile(stick, before, extension)).isEmpty(); }, 30s);
  EXPECT_TRUE(written) << screen.Where(QStringLiteral("the exported file"))
                       << "; on the stick: " << ResultFiles(stick).join(QLatin1Char(',')).toStdString();
  // Published: the busy page has gone and the work page shows again.
  EXPECT_TRUE(screen.WaitForPage(24));
  EXPECT_TRUE(load(0));
  return found;
}

// The text poppler reads from a PDF file.
QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The lines of a PDF's text that hold something, their runs of blanks made one; a form
// feed between its pages.
QStringList PdfLines(const QString& path) {
  QStringList lines;
  for (QString line : PdfText(path).split(QLatin1Char('\n'))) {
    const bool pageEnd = line.startsWith(QLatin1Char('\f'));
    line = line.simplified();
    if (pageEnd) lines << QStringLiteral("\f");
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

std::string Joined(const QStringList& cells) { return cells.join(QLatin1Char('|')).toStdString(); }

// A text drawn on the screen holds the part (a sentence of a message's text).
bool ShowsPart(const Screen& screen, const QString& part) {
  const QStringList texts = screen.Texts();
  return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(part); });
}

}  // namespace

// Results exported to a stick as CSV, TXT and PDF, each set by touch on the export file
// page and read from the stick's folder after it was pulled, as the factory report layout
// of basic weighing (no header, balance, quality or application-settings item on) gives
// them.
TEST_F(Journey, ASamplePublishedToAStickAsCsvTxtAndPdf) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(Plug("stick").empty());
    const std::string stick = StickFolder();
    const auto load = [this](double grams) { return Load(grams); };

    SetExportToTheStick(screen, QStringLiteral("csv"));
    if (HasFatalFailure()) return;
    const QString csvFile = CaptureIntoANewFile(load, screen, stick, 100, QStringLiteral(".csv"));
    ASSERT_FALSE(csvFile.isEmpty());
    EXPECT_TRUE(QFileInfo(csvFile).fileName().contains(QStringLiteral("_Weighing_"))) << csvFile.toStdString();
    // The next sample goes into the same file, below the first.
    Publish(load, screen, 50);
    EXPECT_TRUE(WaitUntil([&] { return ReadCsv(csvFile, QLatin1Char('\t')).rows.size() == 3; }, 30s))
        << screen.Where(QStringLiteral("the second sample's row"));
    EXPECT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(Load(0));

    SetExportToTheStick(screen, QStringLiteral("txt"));
    if (HasFatalFailure()) return;
    const QString txtFile = CaptureIntoANewFile(load, screen, stick, 100, QStringLiteral(".txt"));
    ASSERT_FALSE(txtFile.isEmpty());

    SetExportToTheStick(screen, QStringLiteral("pdf"));
    if (HasFatalFailure()) return;
    const QString pdfFile = CaptureIntoANewFile(load, screen, stick, 100, QStringLiteral(".pdf"));
    ASSERT_FALSE(pdfFile.isEmpty());
    ASSERT_TRUE(Unplug("stick"));

    // The CSV file: the title row once, then a row per sample of the same cells, each
    // cell followed by the factory delimiter TAB: the identification columns, none of
    // them in use, then the weight's four columns, the unit apart from the value.
    const Csv csv = ReadCsv(csvFile, QLatin1Char('\t'));
    EXPECT_TRUE(csv.problem.isEmpty()) << csv.problem.toStdString();
    QStringList rows;
    for (const QStringList& row : csv.rows) rows << row.join(QLatin1Char('|'));
    const std::string ids = "N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|";
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(),
              "Description 1 label|Description 1 value|Description 2 label|Description 2 value|Description 3 label|"
              "Description 3 value|Sample ID label|Sample ID value|Net value|Net unit|Stable|Pretared\n" +
                  ids + "100.00|g|TRUE|FALSE\n" + ids + "50.00|g|TRUE|FALSE");

    // The TXT file: after the byte-order mark the new file was made with, the sample's
    // printout lines, each ended by a line feed alone: without a tare the net line only,
    // no label, the value right-aligned in the 24 characters of a line.
    EXPECT_EQ(ReadBytes(txtFile).toStdString(), "\xEF\xBB\xBF                100.00 g\n");

    // The PDF report as poppler reads it: one page, the maker's bar, the header with the
    // measurement's name (no title, date or user), the result block with the sample's
    // line (without a tare its weight is the gross weight), the footer's creation note
    // and the page number.
    QStringList pdf = PdfLines(pdfFile);
    static const QRegularExpression kStamp(QStringLiteral("^Document created: \\S+ - \\d\\d:\\d\\d:\\d\\d$"));
    for (QString& line : pdf)
      if (kStamp.match(line).hasMatch()) line = QStringLiteral("Document created: (the time)");
    EXPECT_EQ(Joined(pdf),
              "QUORBEL PRALDE|Weighing measurement|Result|Gross weight 100.00 g|Document created: (the time)|1/1|\f");
  });
}

// A laboratory whose spreadsheet reads ";": the field delimiter chosen by touch on its
// page below the export file page, and the exported CSV file's cells separated by it,
// with no TAB left between them.
TEST_F(Journey, ASemicolonChosenByTouchSeparatesTheCellsOfTheExportedCsv) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(Plug("stick").empty());
    const std::string stick = StickFolder();
    const auto load = [this](double grams) { return Load(grams); };

    SetExportToTheStick(screen, QStringLiteral("csv"), QStringLiteral(";"));
    if (HasFatalFailure()) return;
    const QString csvFile = CaptureIntoANewFile(load, screen, stick, 100, QStringLiteral(".csv"));
    ASSERT_FALSE(csvFile.isEmpty());
    ASSERT_TRUE(Unplug("stick"));

    const Csv csv = ReadCsv(csvFile, QLatin1Char(';'));
    EXPECT_TRUE(csv.problem.isEmpty()) << csv.problem.toStdString();
    QStringList rows;
    for (const QStringList& row : csv.rows) rows << row.join(QLatin1Char('|'));
    EXPECT_FALSE(rows.join(QString()).contains(QLatin1Char('\t'))) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(),
              "Description 1 label|Description 1 value|Description 2 label|Description 2 value|Description 3 label|"
              "Description 3 value|Sample ID label|Sample ID value|Net value|Net unit|Stable|Pretared\n"
              "N/A|N/A|N/A|N/A|N/A|N/A|N/A|N/A|100.00|g|TRUE|FALSE");
  });
}

namespace {

// What an RX-10 on a USB-RS232 converter is sent, as the printer device, its channel and
// the printout layout have it: the character-set selection when its channel opens (ESC C S, "3" for
// the ANSI set of the RX-10, CR LF), the title printout of a balance that offers
// publishing, each line ended by the entry's line end CR LF.
const std::string kRx10Opened = kRx10ChannelOpened + "---- QUORBEL PRALDE ----\r\n";
// The test page of the printer details.
const std::string kTestPage = "QUORBEL PRALDE\r\nTEST PRINT\r\n";
// A basic weighing sample of 100 g without a tare on the factory report layout (no header,
// identification, quality or footer item on): the net line alone, no label, the value
// right-aligned in the 24 characters of a line.
const std::string kSampleOf100g = "                100.00 g\r\n";

}  // namespace

// A printer added on the USB-RS232 converter by touch, then plugged: its test page from
// its details, then a sample printed with the print key; the bytes on its line are those
// the printer's model is to get.
TEST_F(Journey, APrinterAddedByTouchPrintsItsTestPageAndASample) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    AddOnTheConverter(screen, QStringLiteral("Printer"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen.WaitForPage(181));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("RX-10")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("9600 bps")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(172));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Printer")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("USB-RS232 converter")));

    const std::string node = Plug("printer", "RX-10");
    ASSERT_FALSE(node.empty());
    // It answers the model query and opens with the settings the pages stored.
    EXPECT_TRUE(WaitUntil([&] { return Received(node) == kRx10Opened; }, 60s)) << "[" << Received(node) << "]";
    ASSERT_TRUE(screen.Press(QStringLiteral("Printer")));
    ASSERT_TRUE(screen.WaitForPage(173));
    ASSERT_TRUE(screen.Press(QStringLiteral("centerButton1")));  // the test print
    EXPECT_TRUE(WaitUntil([&] { return Received(node) == kRx10Opened + kTestPage; }, 30s))
        << "[" << Received(node) << "]";
    EXPECT_FALSE(screen.Sees(QStringLiteral("Printout test failed")));

    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(Load(100));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("100.00")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Publish")));
    EXPECT_TRUE(WaitUntil([&] { return Received(node) == kRx10Opened + kTestPage + kSampleOf100g; }, 60s))
        << "[" << Received(node) << "]";
    EXPECT_FALSE(screen.Sees(QStringLiteral("Print problem")));
    ASSERT_TRUE(Load(0));
    ASSERT_TRUE(Unplug("printer"));
  });
}

// A barcode reader plugged in: listed with its model, and its scan, through the reader,
// fills the sample ID prompt before a capture and lands in the sample's export row.
TEST_F(Journey, ABarcodeReaderScansTheSampleIdIntoThePrompt) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(Plug("reader").empty());
    OpenDevicesTab(screen);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen.Press(QStringLiteral("Barcode reader")));
    ASSERT_TRUE(screen.WaitForPage(178));
    // The model as the device reports it, its underscores spaces.
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Barcode Reader")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("USB")));
    screen.Key(Qt::Key_Home);

    ASSERT_FALSE(Plug("stick").empty());
    const std::string stick = StickFolder();
    SetExportToTheStick(screen, QStringLiteral("csv"));
    if (HasFatalFailure()) return;
    // The sample ID asked for before every capture.
    ASSERT_TRUE(screen.Press(QStringLiteral("titleLeftButton")));
    ASSERT_TRUE(screen.WaitForPage(56));
    ASSERT_TRUE(screen.Press(QStringLiteral("tab2")));  // "ID format"
    ASSERT_TRUE(screen.Press(QStringLiteral("Sample ID")));
    ASSERT_TRUE(screen.WaitForPage(84));
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Input prompt")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Active")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(56));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(24));

    const QStringList before = ResultFiles(stick);
    ASSERT_TRUE(Load(100));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("100.00")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Publish")));
    ASSERT_TRUE(screen.WaitForPage(89));
    // The reader's keys: the code and its Enter, which confirms the prompt.
    ASSERT_TRUE(Scan("S-4711"));
    ASSERT_TRUE(screen.WaitForPage(24));
    QString file;
    ASSERT_TRUE(WaitUntil(
        [&] {
          for (const QString& name : ResultFiles(stick))
            if (!before.contains(name)) file = QString::fromStdString(stick) + "/QUORBEL PRALDE/Results/" + name;
          return !file.isEmpty() && ReadCsv(file, QLatin1Char('\t')).rows.size() == 2;
        },
        30s))
        << screen.Where(QStringLiteral("the sample's row"));
    const Csv csv = ReadCsv(file, QLatin1Char('\t'));
    ASSERT_EQ(csv.rows.size(), 2);
    const qsizetype label = csv.rows[0].indexOf(QStringLiteral("Sample ID label"));
    const qsizetype value = csv.rows[0].indexOf(QStringLiteral("Sample ID value"));
    ASSERT_GE(label, 0);
    ASSERT_GE(value, 0);
    EXPECT_EQ(csv.rows[1][label], QStringLiteral("Sample ID"));
    EXPECT_EQ(csv.rows[1][value], QStringLiteral("S-4711"));
    ASSERT_TRUE(Load(0));
  });
}

// A second display on the USB-RS232 converter, added by touch after the damage warning;
// the balance keeps it and lists it with its fixed line settings.
TEST_F(Journey, ASecondDisplayIsAddedOnTheConverter) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(Plug("display").empty());
    AddOnTheConverter(screen, QStringLiteral("Second display"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Possible device damage")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(181));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("Second display")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("9600 bps")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    ASSERT_TRUE(screen.WaitForPage(172));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Second display")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Second display")));
    ASSERT_TRUE(screen.WaitForPage(176));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("USB-RS232 converter")));
    EXPECT_TRUE(screen.Sees(QStringLiteral("Xon/Xoff")));
    ASSERT_TRUE(Unplug("display"));
  });
}

// A foot switch plugged in, switched on and set to tare on its details page; a step on
// it tares the load on the pan.
TEST_F(Journey, AFootSwitchTares) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(Plug("footswitch").empty());
    OpenDevicesTab(screen);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(screen.Press(QStringLiteral("Footswitch")));
    ASSERT_TRUE(screen.WaitForPage(174));
    const auto on = [&] { return screen.Property(QStringLiteral("titleSwitch"), "isOn").toBool(); };
    if (!on()) {
      ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
    }
    ASSERT_TRUE(WaitUntil(on, 10s));
    ASSERT_TRUE(screen.Press(QStringLiteral("Function")));
    ASSERT_TRUE(screen.WaitForPage(175));
    ASSERT_TRUE(screen.Press(QStringLiteral("Tare")));
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(174));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("Tare")));
    // Saved when something changed; a new balance's foot switch may be set so already.
    ASSERT_TRUE(screen.Press(screen.CanPress(QStringLiteral("Save")) ? QStringLiteral("Save") : QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(172));
    screen.Key(Qt::Key_Home);
    ASSERT_TRUE(screen.WaitForPage(24));
    ASSERT_TRUE(Load(100));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("100.00")));
    ASSERT_TRUE(PressFootSwitch());
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("0.00"))) << "tared";
    ASSERT_TRUE(Load(0));
  });
}

// The stick pulled while a sample's export is on its way (the work page says
// "Publishing..."): the export problem of the USB storage channel. A report cut off may
// stay on the stick, as on a real one, but only one that the problem told of: an export
// that ended without it left a whole report. An export can still be done before the
// pull is heard; the journey pulls again on the next sample until one is cut off.
TEST_F(Journey, AStickPulledDuringAnExportEndsInTheExportProblem) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(Plug("stick").empty());
    const std::string stick = StickFolder();
    SetExportToTheStick(screen, QStringLiteral("pdf"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Unplug("stick"));
    const QString problem = QStringLiteral("Export problem");
    bool shown = false;
    for (int attempt = 0; attempt < 8 && !shown && !HasFailure(); ++attempt) {
      ASSERT_FALSE(Plug("stick").empty());
      ASSERT_TRUE(WaitUntil([&] { return screen.CanPress(QStringLiteral("Publish")); }, 30s))
          << screen.Where(QStringLiteral("the print key with the stick back"));
      const QStringList before = ResultFiles(stick);
      ASSERT_TRUE(Load(100));
      ASSERT_TRUE(screen.WaitForText(QStringLiteral("100.00")));
      ASSERT_TRUE(screen.Press(QStringLiteral("Publish")));
      // Pulled as soon as the sample is on its way to the stick.
      const auto end = std::chrono::steady_clock::now() + 10s;
      while (!screen.Sees(QStringLiteral("Publishing...")) && std::chrono::steady_clock::now() < end) {
      }
      ASSERT_TRUE(Unplug("stick"));
      shown = WaitUntil([&] { return screen.Sees(problem); }, 5s);
      if (shown) {
        EXPECT_TRUE(screen.Sees(QStringLiteral("Retrying export, please wait...")));
        EXPECT_TRUE(ShowsPart(screen, QStringLiteral("Export file to USB storage is not possible.")))
            << screen.Where(QStringLiteral("the problem's text"));
        ASSERT_TRUE(screen.Press(QStringLiteral("Cancel")));
        EXPECT_TRUE(screen.WaitUntilGone(problem));
      }
      ASSERT_TRUE(Load(0));
      if (shown) continue;
      // Not told of a problem: what reached the stick is a whole report.
      for (const QString& name : ResultFiles(stick)) {
        if (before.contains(name)) continue;
        const QString text = PdfText(QString::fromStdString(stick) + QStringLiteral("/QUORBEL PRALDE/Results/") + name);
        EXPECT_TRUE(text.contains(QStringLiteral("100.00 g"))) << name.toStdString() << " is not a whole report";
      }
    }
    EXPECT_TRUE(shown) << "no pull came in time to cut an export off";
  });
}

namespace {

// The import and export menu from the work page.
void OpenImportExport(Screen& screen) {
  ASSERT_TRUE(screen.WaitForPage(24));
  ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Maintenance")));
  ASSERT_TRUE(screen.WaitForPage(362));
  ASSERT_TRUE(screen.Press(QStringLiteral("Import / Export")));
  ASSERT_TRUE(screen.WaitForPage(372));
}

}  // namespace

// The balance's settings exported to a plugged stick and imported back into it by touch:
// a setting changed after the export is the exported one again after the restart the
// import ends in, on the program the balance started again after it.
JOURNEY_STARTED_BY_THE_BALANCE(SettingsExportedToAStickAndImportedBack);
TEST_F(Journey, SettingsExportedToAStickAndImportedBack) {
  if (Phase() == 1) {
    EXPECT_TRUE(RunOnTheBalance(2));
    return;
  }
  if (Phase() == 2) {
    Run(
        [&](Screen& screen) {
          ASSERT_TRUE(screen.WaitForPage(24, 120s));
          ASSERT_FALSE(Plug("stick").empty());
          const std::string stick = StickFolder();
          SetExportToTheStick(screen, QStringLiteral("csv"));
          if (HasFatalFailure()) return;

          OpenImportExport(screen);
          if (HasFatalFailure()) return;
          ASSERT_TRUE(screen.Press(QStringLiteral("Export data and settings")));
          ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
          ASSERT_TRUE(screen.WaitForPage(373));
          for (const char* group : {"Balance settings", "User management", "Application settings", "Quality settings"})
            EXPECT_TRUE(screen.ScrollTo(QString::fromLatin1(group))) << group;
          ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
          ASSERT_TRUE(screen.WaitForPage(374));
          ASSERT_TRUE(screen.WaitForText(QStringLiteral("USB storage")));
          ASSERT_TRUE(screen.Press(QStringLiteral("Export")));
          ASSERT_TRUE(screen.WaitForPage(362));
          const QString exports = QString::fromStdString(stick) + QStringLiteral("/QUORBEL PRALDE/Export");
          QStringList files;
          ASSERT_TRUE(WaitUntil(
              [&] {
                files = QDir(exports).entryList({QStringLiteral("*.vke")}, QDir::Files);
                return files.size() == 1;
              },
              30s))
              << files.join(QLatin1Char(',')).toStdString();
          EXPECT_TRUE(files[0].startsWith(QStringLiteral("0123456789_"))) << files[0].toStdString();
          screen.Key(Qt::Key_Home);

          // Changed after the export: the import is to bring it back.
          SetExportToTheStick(screen, QStringLiteral("txt"));
          if (HasFatalFailure()) return;

          OpenImportExport(screen);
          if (HasFatalFailure()) return;
          ASSERT_TRUE(screen.Press(QStringLiteral("Import data and settings")));
          ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
          ASSERT_TRUE(screen.WaitForPage(376));
          ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
          ASSERT_TRUE(screen.WaitForPage(377));
          ASSERT_TRUE(screen.Press(files[0]));
          ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
          // The file is this balance's own: no compatibility question on the way.
          ASSERT_TRUE(screen.WaitForPage(378));
          EXPECT_FALSE(screen.Sees(QStringLiteral("Import problem")));
          ASSERT_TRUE(screen.Press(QStringLiteral("Import")));
          // The warning that the users may be replaced, confirmed.
          ASSERT_TRUE(WaitUntil([&] {
            return ShowsPart(
                screen,
                QStringLiteral("All users - including the current active user - could be replaced or removed."));
          })) << screen.Where(QStringLiteral("the warning before the import"));
          ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
          ASSERT_TRUE(screen.WaitForPage(380, 150s));
          ASSERT_TRUE(screen.WaitForText(QStringLiteral("Import of data and settings has been executed.")));
          ASSERT_TRUE(screen.Press(QStringLiteral("OK")));  // the restart
        },
        1);
    return;
  }
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    OpenExportFile(screen);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("csv"))) << "the exported file type";
    EXPECT_FALSE(screen.Sees(QStringLiteral("txt")));
  });
}
