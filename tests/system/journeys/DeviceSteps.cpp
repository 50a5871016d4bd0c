/*
 * Sets up the export to a USB stick and the devices on a converter through the settings pages, and
 * reads back the result files written. The screen steps are void functions built on ASSERT, so a
 * failure ends only the function it happens in. A caller must therefore look at HasFatalFailure
 * before going on. They start from the work page, page 24; SetExportToTheStick also returns there,
 * while the others stop inside the settings.
 */
#include "DeviceSteps.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "SettingsSteps.h"

namespace Journeys {

// Time sorts the newest first and Reversed turns that round, so the last name is the newest file.
// Names come without their folder, and a folder that does not exist gives an empty list.
QStringList ResultFiles(const std::string& stick) {
  QDir folder(QString::fromStdString(stick) + QStringLiteral("/QUORBEL PRALDE/Results"));
  return folder.entryList(QDir::Files, QDir::Time | QDir::Reversed);
}

// Checks the form and reads the rows in one go. A fault in the form does not stop the reading, and
// a later one overwrites an earlier one, so problem names the last found.
Csv ReadCsv(const QString& path, QChar delimiter) {
  Csv csv;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    csv.problem = QStringLiteral("cannot be read");
    return csv;
  }
  QByteArray bytes = file.readAll();
  if (!bytes.startsWith(QByteArray::fromHex("fffe"))) csv.problem = QStringLiteral("no byte-order mark");
  bytes.remove(0, 2);
  if (bytes.size() % 2 != 0) csv.problem = QStringLiteral("an odd number of bytes");
  // With the mark removed, the units are taken in the host's byte order, which suits these files
  // on a little-endian machine. An odd last byte is left out by the division.
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  if (text.contains(QLatin1Char('\n'))) csv.problem = QStringLiteral("a line feed");
  if (!text.endsWith(QLatin1Char('\r'))) csv.problem = QStringLiteral("no carriage return at its end");
  // Skipping empty parts drops the piece after the final carriage return, and blank rows with it.
  for (const QString& row : text.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
    if (!row.endsWith(delimiter)) csv.problem = QStringLiteral("a row whose last cell has no delimiter: ") + row;
    QStringList cells = row.split(delimiter);
    // With ";" as delimiter "a;b;" splits into "a", "b" and an empty piece, which goes here. A row
    // is not empty, so there is always a piece to remove.
    cells.removeLast();  // after the last delimiter
    csv.rows << cells;
  }
  return csv;
}

void OpenExportFile(Screen& screen) {
  ASSERT_TRUE(screen.WaitForPage(24));
  ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Settings")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Publishing")));
  ASSERT_TRUE(screen.WaitForPage(254));
  ASSERT_TRUE(screen.Press(QStringLiteral("Export file")));
  ASSERT_TRUE(screen.WaitForPage(260));
}

void SetExportToTheStick(Screen& screen, const QString& fileType, const QString& delimiter) {
  OpenExportFile(screen);
  if (testing::Test::HasFatalFailure()) return;
  // The stick is there: the page names it rather than "Not available".
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("USB storage")));
  const auto on = [&] { return screen.Property(QStringLiteral("titleSwitch"), "isOn").toBool(); };
  // The switch toggles, so pressing it when already on would turn the export off.
  if (!on()) {
    ASSERT_TRUE(screen.Press(QStringLiteral("titleSwitch")));
  }
  ASSERT_TRUE(WaitUntil(on, 10s)) << screen.Where(QStringLiteral("the export switched on"));
  ASSERT_TRUE(screen.Press(QStringLiteral("File type")));
  ASSERT_TRUE(screen.WaitForPage(262));
  ASSERT_TRUE(screen.Press(fileType));
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(260));
  ASSERT_TRUE(screen.WaitForText(fileType));
  // An empty delimiter leaves the setting as it is.
  if (!delimiter.isEmpty()) {
    ASSERT_TRUE(screen.Press(QStringLiteral("Field delimiter")));
    ASSERT_TRUE(screen.WaitForPage(263));
    ASSERT_TRUE(screen.Press(delimiter));
    // Only noted on failure; the steps go on, and the settings row below must still show the
    // delimiter.
    EXPECT_TRUE(WaitUntil([&] { return Marked(screen, delimiter); }, 5s))
        << screen.Where(QStringLiteral("the mark on ") + delimiter);
    ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
    ASSERT_TRUE(screen.WaitForPage(260));
    ASSERT_TRUE(WaitUntil([&] { return screen.TextBeside(QStringLiteral("Field delimiter")) == delimiter; }, 10s))
        << screen.Where(QStringLiteral("the delimiter chosen"));
  }
  ASSERT_TRUE(screen.Press(QStringLiteral("OK")));
  ASSERT_TRUE(screen.WaitForPage(254));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("USB storage")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
  ASSERT_TRUE(screen.WaitForPage(172));
  // Back to page 24, where the next step that opens the menu expects to start.
  screen.Key(Qt::Key_Home);
  ASSERT_TRUE(screen.WaitForPage(24));
}

void OpenDevicesTab(Screen& screen) {
  ASSERT_TRUE(screen.WaitForPage(24));
  ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Settings")));
  ASSERT_TRUE(screen.WaitForPage(172));
  ASSERT_TRUE(screen.Press(QStringLiteral("tab3")));  // "Devices / Printers", on two lines
}

// Ends with the last Next pressed and does not wait for what follows, so the caller has to check
// the page it leads to.
void AddOnTheConverter(Screen& screen, const QString& type) {
  OpenDevicesTab(screen);
  if (testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(screen.Press(QStringLiteral("centerButton2")));  // the "+" of the action bar
  ASSERT_TRUE(screen.WaitForPage(179));
  ASSERT_TRUE(screen.Press(QStringLiteral("USB-RS232 converter")));
  ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
  ASSERT_TRUE(screen.WaitForPage(180));
  ASSERT_TRUE(screen.Press(type));
  ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
}

}  // namespace Journeys
