#pragma once
// The gallery: every page of the page table that has a path, each drawn by a run of
// this viewer of its own (so a page that crashes or hangs costs only its picture) after a
// page that left its title, with the texts it shows in texts/page-NNN.tsv, and an index
// page grouped by the pages' QML folders.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace Viewer {

// What the gallery and the key sweep take: <folder> [--jobs <n>] [--pages <n,n,...>]
// [--seeds <file>]... and, for the gallery, [--notes <file>]..., for the sweep,
// [--values <file>]...
struct BatchArguments {
  QString folder;
  int jobs = 4;
  QSet<int> only;
  QStringList seedFiles;
  QStringList noteFiles;
  QStringList valueFiles;
};
// argv[1] is the mode; false for bad arguments.
bool ParseBatchArguments(int argc, char* argv[], bool gallery, BatchArguments& out);

// "page<TAB>option<TAB>option...", '#' lines and blank lines aside; the first line of a page
// counts, so a file listed earlier wins.
bool ReadSeeds(const QString& file, QHash<int, QStringList>& seeds);
// Every file in turn; names on stderr the one that does not read.
bool ReadSeedFiles(const QStringList& files, QHash<int, QStringList>& seeds);

// belsora-page-viewer --gallery <folder> [--jobs <n>] [--pages <n,n,...>]; 0 when every
// page was drawn, 1 when some could not be (the index names them and why), 2 for bad
// arguments.
int RunGallery(int argc, char* argv[]);

}  // namespace Viewer
