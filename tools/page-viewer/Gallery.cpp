/*
 * Draws the chosen pages of the page table by starting this same program once a page, then writes
 * a list for tests and an HTML index for people. RunGallery gathers the table, seeds and notes
 * into one list of pages and draws a placeholder picture. Runner then fills in each page's picture
 * or failure from several processes at a time, and the pictures drawn are compared with the
 * placeholder. Runner's handlers hold references into the list, so it must not change size while
 * they run.
 */
#include "Gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Viewer {

namespace {

// Two minutes, for a page as for a placeholder; the message about it divides by 1000 and says "120
// s".
constexpr int kPageTimeoutMs = 120000;

struct Page {
  int number = 0;
  // Relative to the QML folder; its directory part is the page's group in the index.
  QString path;
  // Empty when the table names none; the viewer is then given --stub.
  QString presenter;
  QStringList seed;              // viewer options that set the page up (records, a series, a weight)
  QString standIn;               // why the page is still a stand-in; empty for a built page
  QString failure;               // why it could not be drawn; empty once drawn
  QString picture;               // file name inside the gallery folder
  QString texts;                 // the file of the texts it shows, inside the gallery folder
  QString note;                  // what a reviewer should know of the page (one no user reaches)
  bool placeholderLook = false;  // drawn like the placeholder page of a stand-in
};

constexpr char kPlaceholderPng[] = "placeholder.png";

// The placeholder page is one colour but for its three lines of text, which name the page
// and its presenter: a picture that matches it outside the band of those lines is the
// placeholder, whatever its text says.
bool LooksLikePlaceholder(const QImage& placeholder, const QImage& picture) {
  // Pictures of different sizes cannot be compared row by row and count as different.
  if (placeholder.size() != picture.size()) return false;
  // Both in one 32-bit format, so that equal colours are equal bytes for the memcmp below.
  const QImage a = placeholder.convertToFormat(QImage::Format_RGB32);
  const QImage b = picture.convertToFormat(QImage::Format_RGB32);
  // True for a row of a single colour, that is, one no text crosses.
  const auto plain = [&a](int y) {
    const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 1; x < a.width(); ++x)
      if (row[x] != row[0]) return false;
    return true;
  };
  // Start values for a placeholder with no text row: first stays at the height and last at -1, and
  // in a picture more than 31 rows high the band below then skips nothing.
  int first = a.height();
  int last = -1;
  for (int y = 0; y < a.height(); ++y) {
    if (plain(y)) continue;
    first = std::min(first, y);
    last = y;
  }
  // Other names have other ascenders and descenders.
  constexpr int kMargin = 16;
  int compared = 0;
  for (int y = 0; y < a.height(); ++y) {
    // With text in rows 200 to 260, rows 184 to 276 are left out.
    if (y >= first - kMargin && y <= last + kMargin) continue;
    ++compared;
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.width()) * sizeof(QRgb)) != 0)
      return false;
  }
  // If the band covered the whole picture, nothing was compared and there is no ground to call it
  // a match. Two empty pictures end here as well.
  return compared > 0;
}

// Page 7 gives "page-007.png". The zeros keep the files in page order up to 999; a longer number
// keeps all its digits.
QString PngName(int page) { return QStringLiteral("page-%1.png").arg(page, 3, 10, QLatin1Char('0')); }
// RunGallery makes the "texts" folder before the first viewer starts.
QString TextsName(int page) { return QStringLiteral("texts/page-%1.tsv").arg(page, 3, 10, QLatin1Char('0')); }

bool ReadBuilt(const QString& file, QSet<QString>& built) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  while (!f.atEnd()) {
    // What follows a '#' is a remark. Of the rest only the first word counts: "Foo bar # old"
    // gives "Foo".
    const QString line = QString::fromUtf8(f.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
    if (!line.isEmpty()) built.insert(line.section(QLatin1Char(' '), 0, 0));
  }
  return true;
}

// The rows with a path; the table's own checks are the generator's, which the build ran.
bool ReadTable(const QString& file, const QSet<QString>& built, const QString& qmlDir, QList<Page>& pages) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  (void)f.readLine();  // the header
  while (!f.atEnd()) {
    // Split at each comma without regard to quotes, so a cell cannot hold one.
    const QStringList cells = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
    if (cells.size() < 3) continue;
    bool ok = false;
    Page page;
    page.number = cells[0].toInt(&ok);
    page.path = cells[1];
    page.presenter = cells[2];
    // A row whose first cell is no number, or which has no path, is dropped without a message.
    if (!ok || page.path.isEmpty()) continue;
    // Both reasons can hold at once and are then joined: "presenter not built, placeholder QML
    // page".
    QStringList why;
    if (!page.presenter.isEmpty() && !built.contains(page.presenter)) why << QStringLiteral("presenter not built");
    if (!QFileInfo::exists(qmlDir + QLatin1Char('/') + page.path)) why << QStringLiteral("placeholder QML page");
    page.standIn = why.join(QStringLiteral(", "));
    pages.append(page);
  }
  return true;
}

// Also turns double quotes into entities, so the result can stand inside a quoted attribute, as
// the group's id does.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// "page<TAB>note", '#' lines and blank lines aside.
bool ReadNotes(const QString& file, QHash<int, QString>& notes) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  while (!f.atEnd()) {
    // Only the line end is removed: trimming would also take tabs, and tabs divide the line.
    const QString line = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    bool ok = false;
    const int page = line.section(QLatin1Char('\t'), 0, 0).toInt(&ok);
    // One line without a page number fails the whole file rather than losing a note unseen.
    if (!ok) return false;
    // All that follows the first tab is the note, further tabs included. A later line for the same
    // page replaces the earlier one, the opposite of ReadSeeds.
    notes.insert(page, line.section(QLatin1Char('\t'), 1));
  }
  return true;
}

// The viewer's own complaint, else the last line it wrote.
QString Reason(QProcess& run) {
  // Reading empties the process's buffer, so a second call for the same run would find nothing.
  const QStringList lines =
      QString::fromLocal8Bit(run.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Searched from the end, so the last complaint wins. The prefix is 20 characters long and
  // mid(21) also skips the blank: "belsora-page-viewer: no such page" becomes "no such page".
  for (qsizetype k = lines.size() - 1; k >= 0; --k)
    if (lines[k].startsWith(QStringLiteral("belsora-page-viewer:"))) return lines[k].mid(21).trimmed();
  // Searched from the top, since the sanitizer names the error first and its details follow.
  for (const QString& line : lines)
    if (line.contains(QStringLiteral("ERROR: AddressSanitizer")) || line.contains(QStringLiteral("runtime error:")))
      return line.trimmed();
  // Empty when the viewer wrote nothing; the callers then use words of their own.
  return lines.isEmpty() ? QString() : lines.last().trimmed();
}

// One line a page for tests: page, path, presenter, stand-in reason, failure, picture,
// whether it looks like the placeholder, its set-up and the file of its texts.
bool WriteList(const QString& folder, const QList<Page>& pages) {
  QFile f(folder + QStringLiteral("/pages.tsv"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&f);
  out << "page\tpath\tpresenter\tstand-in\tfailure\tpicture\tplaceholder\tseed\ttexts\n";
  for (const Page& page : pages) {
    // A tab in a failure or a seed would add a column, so it becomes a blank. A failed page has
    // its picture and texts columns empty, whatever names it holds.
    out << page.number << '\t' << page.path << '\t' << page.presenter << '\t' << page.standIn << '\t'
        << QString(page.failure).replace(QLatin1Char('\t'), QLatin1Char(' ')) << '\t'
        << (page.failure.isEmpty() ? page.picture : QString()) << '\t' << (page.placeholderLook ? 1 : 0) << '\t'
        << page.seed.join(QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' ')) << '\t'
        << (page.failure.isEmpty() ? page.texts : QString()) << '\n';
  }
  return out.status() == QTextStream::Ok && f.flush();
}

bool WriteIndex(const QString& folder, const QList<Page>& pages) {
  // The map sorts the groups by folder, while pages inside a group keep the table's order. The
  // pointers lead into the caller's list, which does not change here.
  QMap<QString, QList<const Page*>> groups;
  for (const Page& page : pages) {
    // QFileInfo gives "." for a file without a folder; such pages go under an empty name.
    const QString dir = QFileInfo(page.path).path();
    groups[dir == QStringLiteral(".") ? QString() : dir].append(&page);
  }
  int drawn = 0;
  int standIns = 0;
  for (const Page& page : pages) {
    drawn += page.failure.isEmpty() ? 1 : 0;
    standIns += page.standIn.isEmpty() ? 0 : 1;
  }
  QFile f(folder + QStringLiteral("/index.html"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream out(&f);
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>belsora pages</title>\n"
         "<style>body{font-family:sans-serif} table{border-collapse:collapse} td,th{border:1px solid #ccc;"
         "padding:4px;vertical-align:top} img{width:400px} .standin{background:#fff3cd} .failed{background:#f8d7da}"
         "</style></head><body>\n";
  out << "<h1>belsora pages</h1>\n<p>" << pages.size() << " pages, " << drawn << " drawn, " << pages.size() - drawn
      << " not drawn, " << standIns << " still stand-ins.</p>\n";
  out << "<h2>Not drawn</h2>\n<ul>\n";
  for (const Page& page : pages)
    if (!page.failure.isEmpty())
      out << "<li>Page " << page.number << " (" << Escaped(page.path) << "): " << Escaped(page.failure) << "</li>\n";
  out << "</ul>\n";
  for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
    out << "<h2 id=\"" << Escaped(group.key()) << "\">" << Escaped(group.key()) << "</h2>\n";
    out << "<table><tr><th>Page</th><th>QML</th><th>Presenter</th><th>Picture</th></tr>\n";
    for (const Page* page : group.value()) {
      const char* kind = !page->failure.isEmpty()   ? " class=\"failed\""
                         : !page->standIn.isEmpty() ? " class=\"standin\""
                                                    : "";
      out << "<tr" << kind << "><td>" << page->number << "</td><td>" << Escaped(page->path) << "</td><td>"
          << Escaped(page->presenter.isEmpty() ? QStringLiteral("(none: drawn with a bare presenter)")
                                               : page->presenter);
      if (!page->seed.isEmpty())
        out << "<br>set up with <code>" << Escaped(page->seed.join(QLatin1Char(' '))) << "</code>";
      if (!page->note.isEmpty()) out << "<br><b>note</b>: " << Escaped(page->note);
      if (!page->standIn.isEmpty()) out << "<br><b>stand-in</b>: " << Escaped(page->standIn);
      if (page->standIn.isEmpty() && page->placeholderLook) out << "<br><b>shows the placeholder page</b>";
      out << "</td><td>";
      if (page->failure.isEmpty())
        out << "<img src=\"" << page->picture << "\" alt=\"page " << page->number << "\">";
      else
        out << "not drawn: " << Escaped(page->failure);
      out << "</td></tr>\n";
    }
    out << "</table>\n";
  }
  out << "</body></html>\n";
  return out.status() == QTextStream::Ok && f.flush();
}

// Runs up to `jobs` viewers at a time, each with a sandbox root of its own.
class Runner {
 public:
  // The list is kept by reference, so it must outlive the runner.
  Runner(QList<Page>& pages, const QString& folder, int jobs) : m_pages(pages), m_folder(folder), m_jobs(jobs) {}

  // Fills the free places once; after that, each viewer that ends starts the next one. Must run
  // inside the event loop, as a quit() before exec() has no effect.
  void start() {
    for (int k = 0; k < m_jobs; ++k) next();
    if (m_running == 0) QCoreApplication::quit();
  }

 private:
  void next() {
    if (m_next >= m_pages.size()) return;
    // The finished handler below keeps this reference until the viewer has ended.
    Page& page = m_pages[m_next++];
    page.picture = PngName(page.number);
    const QString png = m_folder + QLatin1Char('/') + page.picture;
    // A picture left from an earlier gallery would pass for this run's if the viewer wrote none.
    // The same goes for the texts.
    QFile::remove(png);
    page.texts = TextsName(page.number);
    const QString texts = m_folder + QLatin1Char('/') + page.texts;
    QFile::remove(texts);
    // Shared with the finished handler, so the sandbox folder stays until the process object and
    // its connection are deleted.
    auto root = std::make_shared<QTemporaryDir>();
    auto* run = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BELSORA_ROOT"), root->path());
    run->setProcessEnvironment(environment);
    run->setProcessChannelMode(QProcess::SeparateChannels);
    // Discarded, as nobody reads it here; standard error is kept for Reason().
    run->setStandardOutputFile(QProcess::nullDevice());
    auto* timer = new QTimer(run);
    timer->setSingleShot(true);
    // Killing ends the process, so a time-out also arrives through finished, and the place is
    // freed in one spot only.
    QObject::connect(timer, &QTimer::timeout, run, [run] { run->kill(); });
    QObject::connect(run, &QProcess::finished, run,
                     [this, run, root, timer, &page, png, texts](int code, QProcess::ExitStatus status) {
                       // A single-shot timer is inactive once it has fired. That tells a time-out
                       // from a crash, since a killed viewer has the exit status of a crash too.
                       const bool timedOut = !timer->isActive();
                       timer->stop();
                       const QString said = Reason(*run);
                       // The first cause that holds is told, so the order matters: time-out,
                       // crash, exit code, then files that are empty or not there although the
                       // viewer ended with 0.
                       if (timedOut)
                         page.failure = QStringLiteral("no picture within %1 s").arg(kPageTimeoutMs / 1000);
                       else if (status != QProcess::NormalExit)
                         page.failure = QStringLiteral("the viewer crashed") +
                                        (said.isEmpty() ? QString() : QStringLiteral(": ") + said);
                       else if (code != 0)
                         page.failure = said.isEmpty() ? QStringLiteral("the viewer ended with %1").arg(code) : said;
                       else if (QImage(png).isNull())
                         page.failure = QStringLiteral("the picture is empty");
                       else if (!QFileInfo::exists(texts))
                         page.failure = QStringLiteral("no list of its texts");
                       std::fprintf(stderr, "page %d: %s\n", page.number,
                                    page.failure.isEmpty() ? "drawn" : page.failure.toLocal8Bit().constData());
                       // Deleted later, since this code runs inside a signal of the very object.
                       run->deleteLater();
                       // The place is freed before next() takes it again. If no page was left and
                       // no other viewer runs, the event loop ends.
                       --m_running;
                       next();
                       if (m_running == 0) QCoreApplication::quit();
                     });
    QObject::connect(run, &QProcess::errorOccurred, run, [run](QProcess::ProcessError error) {
      // Qt sends no finished for a process that did not start. Without this the page would hold
      // its place for good, and exec() would not return.
      if (error == QProcess::FailedToStart) emit run->finished(-1, QProcess::CrashExit);
    });
    // Counted and timed before start(): a failed start may report from within that call, and the
    // handler reads the timer and lowers the count.
    ++m_running;
    timer->start(kPageTimeoutMs);
    // Shown after a page that left its title, as a user comes to it.
    QStringList arguments{QString::number(page.number), png, QStringLiteral("--texts"), texts,
                          QStringLiteral("--another-pages-title")};
    // A page without a presenter in the table is drawn with a bare one: the screen manager
    // shows no page without.
    if (page.presenter.isEmpty()) arguments << QStringLiteral("--stub");
    arguments << page.seed;
    run->start(QCoreApplication::applicationFilePath(), arguments);
  }

  QList<Page>& m_pages;
  QString m_folder;
  int m_jobs = 1;
  // Index of the next page to start; it only moves forward, so each page is drawn once.
  qsizetype m_next = 0;
  int m_running = 0;
};

// The placeholder page as the stand-in of `page` would show it, drawn into `png`.
bool DrawPlaceholder(const Page& page, const QString& png) {
  // Removed on return, which is after the viewer has ended, as this function waits for it.
  QTemporaryDir root;
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("BELSORA_ROOT"), root.path());
  run.setProcessEnvironment(environment);
  run.setStandardOutputFile(QProcess::nullDevice());
  run.start(QCoreApplication::applicationFilePath(),
            {QString::number(page.number), png, QStringLiteral("--placeholder"), page.path,
             page.presenter.isEmpty() ? QString() : QStringLiteral("HMI::") + page.presenter});
  // Also false when the viewer did not start or took longer than the limit.
  if (run.waitForFinished(kPageTimeoutMs) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
    return true;
  // Ends a viewer that ran out of time; one that has ended by itself is not touched by it.
  run.kill();
  run.waitForFinished();
  std::fprintf(stderr, "belsora-page-viewer: the placeholder of page %d was not drawn: %s\n", page.number,
               Reason(run).toLocal8Bit().constData());
  return false;
}

}  // namespace

// "page<TAB>option<TAB>option...", '#' lines and blank lines aside; the first line of a page
// counts, so a file listed earlier wins.
bool ReadSeeds(const QString& file, QHash<int, QStringList>& seeds) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  while (!f.atEnd()) {
    const QString line = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    QStringList cells = line.split(QLatin1Char('\t'));
    bool ok = false;
    // takeFirst() leaves the options alone in the list: "12<TAB>--a<TAB>1" gives page 12 with
    // "--a" and "1".
    const int page = cells.takeFirst().toInt(&ok);
    if (!ok) return false;
    // A line with a page number alone stores an empty list, and that too keeps later lines for the
    // page out.
    if (!seeds.contains(page)) seeds.insert(page, cells);
  }
  return true;
}

// All files add to one hash in the order given. It stops at the first that fails, and what was
// read before stays in seeds.
bool ReadSeedFiles(const QStringList& files, QHash<int, QStringList>& seeds) {
  for (const QString& file : files) {
    if (!ReadSeeds(file, seeds)) {
      std::fprintf(stderr, "belsora-page-viewer: the seeds file %s does not read\n", file.toLocal8Bit().constData());
      return false;
    }
  }
  return true;
}

bool ParseBatchArguments(int argc, char* argv[], bool gallery, BatchArguments& out) {
  // The folder is the third entry, after the program and the mode.
  if (argc < 3) return false;
  out.folder = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    // An option that stands last, without its value, matches no branch and is refused. This holds
    // for the others too.
    if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) {
      out.jobs = QByteArray(argv[++i]).toInt();
      // Text that is no number reads as 0 and is refused with it.
      if (out.jobs < 1 || out.jobs > 64) return false;
    } else if (std::strcmp(argv[i], "--seeds") == 0 && i + 1 < argc) {
      out.seedFiles << QString::fromLocal8Bit(argv[++i]);
    } else if (gallery && std::strcmp(argv[i], "--notes") == 0 && i + 1 < argc) {
      // --notes is taken for the gallery only and --values only without it; in the wrong mode
      // either is refused like an unknown option.
      out.noteFiles << QString::fromLocal8Bit(argv[++i]);
    } else if (!gallery && std::strcmp(argv[i], "--values") == 0 && i + 1 < argc) {
      out.valueFiles << QString::fromLocal8Bit(argv[++i]);
    } else if (std::strcmp(argv[i], "--pages") == 0 && i + 1 < argc) {
      // "3,7" selects two pages; "3,,7" is refused, as an empty part is no number.
      for (const QByteArray& part : QByteArray(argv[++i]).split(',')) {
        bool ok = false;
        out.only.insert(part.toInt(&ok));
        if (!ok) return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

// Returns 2 for wrong arguments, 1 when something does not read, write or draw, and 0 when every
// chosen page was drawn.
int RunGallery(int argc, char* argv[]) {
  BatchArguments arguments;
  if (!ParseBatchArguments(argc, argv, true, arguments)) return 2;
  const QString& folder = arguments.folder;
  const int jobs = arguments.jobs;
  const QSet<int>& only = arguments.only;
  const QStringList& noteFiles = arguments.noteFiles;
  // Needed before the first viewer is started, for the program's own path and the event loop.
  QCoreApplication application(argc, argv);
  QSet<QString> built;
  QList<Page> pages;
  if (!ReadBuilt((QString::fromUtf8(BELSORA_PAGES_DIR) + QStringLiteral("/GUI_BuiltPresenters.txt")), built) ||
      !ReadTable((QString::fromUtf8(BELSORA_PAGES_DIR) + QStringLiteral("/GUI_PageTable.csv")), built,
                 QString::fromUtf8(BELSORA_QML_DIR), pages)) {
    std::fprintf(stderr, "belsora-page-viewer: the page table does not read\n");
    return 1;
  }
  QHash<int, QStringList> seeds;
  if (!ReadSeedFiles(arguments.seedFiles, seeds)) return 1;
  QHash<int, QString> notes;
  for (const QString& file : noteFiles) {
    if (!ReadNotes(file, notes)) {
      std::fprintf(stderr, "belsora-page-viewer: the notes file %s does not read\n", file.toLocal8Bit().constData());
      return 1;
    }
  }
  for (Page& page : pages) {
    // A page without an entry gets an empty list here and an empty note below.
    page.seed = seeds.value(page.number);
    page.note = notes.value(page.number);
  }
  if (!only.isEmpty()) {
    QList<Page> chosen;
    // The table's order is kept. A chosen number the table does not have is passed over, unless no
    // page remains at all.
    for (const Page& page : pages)
      if (only.contains(page.number)) chosen.append(page);
    pages = chosen;
  }
  if (!QDir().mkpath(folder + QStringLiteral("/texts"))) {
    std::fprintf(stderr, "belsora-page-viewer: cannot make %s\n", argv[2]);
    return 1;
  }
  // pages.first() below needs a page to be there.
  if (pages.isEmpty()) {
    std::fprintf(stderr, "belsora-page-viewer: no such page in the table\n");
    return 1;
  }
  // The placeholder picture first, as the first page's stand-in would show it.
  const QString placeholderPng = folder + QLatin1Char('/') + QLatin1String(kPlaceholderPng);
  // Without this picture there is nothing to compare the pages with, so the gallery ends before it
  // draws them.
  if (!DrawPlaceholder(pages.first(), placeholderPng)) return 1;
  const QImage placeholder(placeholderPng);
  Runner runner(pages, folder, jobs);
  // Posted, so that start() runs once exec() is under way and its quit() can take effect.
  QTimer::singleShot(0, &application, [&runner] { runner.start(); });
  QCoreApplication::exec();
  for (Page& page : pages) {
    if (!page.failure.isEmpty()) continue;
    const QImage picture(folder + QLatin1Char('/') + page.picture);
    // This first test leaves out the lines of text, so one placeholder serves for all pages.
    page.placeholderLook = LooksLikePlaceholder(placeholder, picture);
    // A built page that merely resembles it is compared with its own stand-in's picture.
    if (page.placeholderLook && page.standIn.isEmpty()) {
      const QString own = folder + QStringLiteral("/placeholder-%1.png").arg(page.number, 3, 10, QLatin1Char('0'));
      if (!DrawPlaceholder(page, own)) return 1;
      // This placeholder carries the page's own names, so now the whole picture has to be equal,
      // text included. A plain page of the same colour passes the first test but not this one.
      page.placeholderLook =
          QImage(own).convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32);
    }
  }
  // Written also when pages failed, since the list and the index are where the failures are shown.
  if (!WriteList(folder, pages) || !WriteIndex(folder, pages)) {
    std::fprintf(stderr, "belsora-page-viewer: cannot write the index\n");
    return 1;
  }
  // Looking like the placeholder is only marked in the index and does not change the exit code.
  for (const Page& page : pages)
    if (!page.failure.isEmpty()) return 1;
  return 0;
}

}  // namespace Viewer
