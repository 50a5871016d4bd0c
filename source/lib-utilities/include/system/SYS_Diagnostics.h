#pragma once
// The fixed locations of the program's data under "/mnt/data" (all inside the
// sandbox root) and the start-up and diagnostic functions that go with them.
// The start-up order is SYS_DEBUG_Init, SYS_Qml_Cache_Init, SYS_Certificate_Init,
// SYS_CoreDump_Init, on the main thread before other threads start.

#include <cstdint>
#include <string>

namespace Utilities {

// getLogFilePath is declared with the logging (SYS_Debug.h).
std::string getCoreDumpFolderPath();
std::string getCertificateFolderPath();
std::string getCertificateTokensFolderPath();
// A shell pattern for all database files, for deleting them.
std::string getDBFilePath();
std::string getQmlCachePath();
// The folder of the user-interface test recorder's position file, with a final "/".
std::string getMonkeyTestXYPositionFilePath();

// The QML cache folder, created when missing; "./" when that fails.
std::string SYS_Qml_Cache_Init();
[[nodiscard]] bool SYS_Certificate_Init();
// Makes the core-dump folder through the command service and deletes a core dump of
// 600 MiB or more; true when the folder exists.
[[nodiscard]] bool SYS_CoreDump_Init();
// Hands the folders to the groups that use them; only sends command lines to the
// command service, which runs them as root.
void SYS_Dir_Permission_Init();
void deleteQmlCachePath();

void printCurrentStackTrace();
// Appends one line per call frame of the current thread (at most 200).
void getCurrentStackTrace(std::string& trace);

// The call track: texts by key. Not locked: use it from one thread or hold a lock.
void addCallTrack(uint32_t key, const std::string& text);
void removeCallTrack(uint32_t key);
void printAllCallTrack();

// Appends the date, "free -m" and the process's resident size to the memory record.
void print_ProcessMemoryInfo();
// Wall-clock milliseconds since the epoch.
uint64_t GetCurrentTimeMsec();

}  // namespace Utilities
