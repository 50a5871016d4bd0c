#pragma once
// System commands: restart, boot splash and command lines through the platform
// services, command lines in the program's own process, the deletion of the
// databases and logs, and the boot slot's start attempts. None of them throws a
// service failure; failures are log lines.
//
// Command lines are run by a shell. Compose them from fixed text and values the
// program makes itself; insert everything else (names, paths found on a medium,
// text from a host) with shell_quote.

#include <string>
#include <string_view>

namespace Utilities {

void Reboot();
void QuitPlymouth();
// On the calling thread: true when the service ran the line and it ended with exit
// status 0. On a new thread: true when the line was handed to it.
bool CmdProcess(const std::string& command, bool runInNewThread);
bool CmdProcess_Run_InCurThread(const std::string& command);
void CmdProcess_Run_InNewThread(const char* command);
void run_command(const std::string& command);
void delete_files_db();
void delete_files_log();
void SetActiveSlotAttempts(int attempts);

// The text as one shell word in single quotes: each ' inside becomes '\''.
std::string shell_quote(std::string_view text);

// The command line as it may be logged: the values of password=, passwd=, pass=,
// credentials= and cred= options, and the password part of user=name%password,
// are replaced by "***" up to the end of their shell word.
std::string mask_command_secrets(std::string_view commandLine);

}  // namespace Utilities
