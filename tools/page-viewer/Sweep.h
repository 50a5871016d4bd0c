#pragma once
// The key sweep: every page of the page table, set up as the gallery sets it up, and on
// it each key of its action bar and title bar that a person can see and press, pressed
// once on a fresh page (a viewer run of its own), with what followed: a page or message
// shown, the store written, the business layer asked, or the value the key is meant to
// change (a property of the screens' data a values file names for it) changed; else the
// key was dropped, however the picture changed. Before each page shows, the title bar
// holds another page's tabs and icon, so a page that does not set its own shows them.

class QQmlApplicationEngine;
class QQuickWindow;
class QString;

namespace Viewer {

// belsora-page-viewer --sweep <folder> [--jobs <n>] [--pages <n,n,...>] [--seeds <file>]...
// [--values <file>]... (page or "*", key, property, why; a tab between each)
// [--as <file>] [--crawl <page,page,...>] [--rows]: as a user (the file's line of viewer
// options after every page's own), over the pages reached from the start pages (each page
// a handled press opened, each tab a handled tab showed), the lists' rows drawn as
// pressable pressed too (a row counts handled when it changed anything the screens
// hold); writes
// <folder>/sweep.tsv (one line a key, and a line a page for its title bar) and a
// picture of each page after a dropped key; 0 when every run ended, 1 when some did not
// (their lines say why), 2 for bad arguments.
int RunSweep(int argc, char* argv[]);

// The page below the swept page, kept on the stack: the balance menu (the general
// settings below the balance menu itself).
void ShowPageBelow(int page);
// The title bar and the content title as another page left them, for a page about to be
// shown: its tabs read "another page's tab", its title "another page's title".
void LeaveAnotherPagesTitleBar();

// In a viewer run with --sweep-press <key>: lists the keys of the shown page into the
// report (with --sweep-rows its lists' rows drawn as pressable too), presses the one given
// (0 the first, in reading order) and reports what followed; the picture after a dropped
// key goes to png. Quits the application when done.
void SweepPress(QQmlApplicationEngine& engine, QQuickWindow& window, int key, bool rows, const QString& report,
                const QString& png);

}  // namespace Viewer
