#pragma once
// Steps of the journeys with devices, shared by the programs that plug them: the stick's
// results and their CSV form, the export set to the stick by touch, a device added on the
// USB-RS232 converter by touch.

#include <QList>
#include <QString>
#include <QStringList>
#include <string>

#include "JourneyHarness.h"

namespace Journeys {

// The files in the results folder of the stick, newest last.
QStringList ResultFiles(const std::string& stick);

// A CSV file as the export writes it: the byte-order mark FF FE the new file was made
// with, then two-byte text, low byte first; rows ended by a carriage return alone; every
// cell followed by the delimiter.
struct Csv {
  QList<QStringList> rows;
  QString problem;  // empty when the file has that form
};
Csv ReadCsv(const QString& path, QChar delimiter);

// The export file page of the publishing settings, from the work page.
void OpenExportFile(Screen& screen);
// The export set to the stick with that file type, by touch from the work page and back;
// for csv with a field delimiter named, that delimiter chosen too.
void SetExportToTheStick(Screen& screen, const QString& fileType, const QString& delimiter = {});

// The Devices / Printers tab of the settings, from the work page.
void OpenDevicesTab(Screen& screen);
// The add-device flow from the Devices / Printers tab to the overview of a device on the
// USB-RS232 converter of the type chosen.
void AddOnTheConverter(Screen& screen, const QString& type);

}  // namespace Journeys
