#pragma once
// The gallery: every page of the page table that has a path, each drawn by a run of
// this viewer of its own (so a page that crashes or hangs costs only its picture), and
// an index page grouped by the pages' QML folders.

namespace Viewer {

// belsora-page-viewer --gallery <folder> [--jobs <n>] [--pages <n,n,...>]; 0 when every
// page was drawn, 1 when some could not be (the index names them and why), 2 for bad
// arguments.
int RunGallery(int argc, char* argv[]);

}  // namespace Viewer
