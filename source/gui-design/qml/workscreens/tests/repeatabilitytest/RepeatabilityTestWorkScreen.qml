import ".."

// The repeatability test's work screen: the routine-test screen as its presenter fills it.
RoutineTestWorkScreen {
}
