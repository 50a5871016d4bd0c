#pragma once
// For programs whose fixture runs the whole program, which runs once per process: when
// more than one case is selected, each selected case runs in a child process of its own,
// one after the other, and the program fails when any of them fails. One selected case
// (as ctest runs them) runs in the process itself.
//
//   [[maybe_unused]] const bool kOneCaseEach = TestSupport::RunEachCaseInAProcessOfItsOwn();

#include <string>
#include <vector>

namespace TestSupport {

// Marks this program as one whose cases each need a process; true.
bool RunEachCaseInAProcessOfItsOwn();

// Called by the test main after GoogleTest took its flags, with the program's
// arguments as they were before: whether the cases ran in child processes, and if so
// the program's exit code in *code.
bool RanCasesInChildProcesses(const std::vector<std::string>& arguments, int* code);

// Whether this process was started to run one case of its parent's (by the above, or a
// journey's next phase): its filter must select that case.
bool IsCaseChild();
// The environment entry that marks such a process, for a parent that starts one itself.
const char* CaseChildEnvironment();

}  // namespace TestSupport
