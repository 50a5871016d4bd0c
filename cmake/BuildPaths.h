#pragma once
// The folders of this build, looked up when a program runs. Compile definitions that name a
// file of the clone or of its build tree call these (cmake/RelocatableDefinitions.cmake), so
// that no compile holds the clone's folder and the compiler cache serves a clone elsewhere.

namespace BelsoraBuild {

// The folder of the sources with `relative` below it ("" the folder itself); the text
// lives as long as the program.
const char* SourcePath(const char* relative);
// The same below the build tree.
const char* BinaryPath(const char* relative);

}  // namespace BelsoraBuild
