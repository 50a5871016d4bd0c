#pragma once
// A page's content switch turned off, then the next page: the switch a person sees in the
// content title (or on a password keyboard) pressed by touch until it has read on and then
// off, another page shown over it and left again (the switched page's title bar is then as
// the page left it: the state is the page's own), and then the next page shown as any way
// on shows it, and its title bar checked: its tabs take presses, whatever the page before
// showed.

#include <functional>

class QQuickWindow;
class QString;

namespace Viewer {

// The exit codes of a run with --switch-then.
inline constexpr int kSwitchPassed = 0;
inline constexpr int kSwitchFault = 1;
inline constexpr int kNoSwitch = 3;

// In a viewer run with --switch-then <next>: presses the shown page's content switch off,
// shows a page over it and goes back, runs beforeNext (what the next page is shown on),
// shows page next and writes its picture to png. Says what it found on stderr ("page P:
// ...") and quits the application with one of the codes above: no switch to press (or
// none that answers) is kNoSwitch.
void SwitchOffThen(QQuickWindow& window, int page, int next, const QString& png, std::function<void()> beforeNext);

}  // namespace Viewer
