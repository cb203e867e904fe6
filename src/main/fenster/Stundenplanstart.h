#pragma once
// The timetable as the main window opens it: the normal modal window, or the desktop
// timetable with the main window hidden and the background alarm monitor running.
#include <functional>

namespace kalvora {

class TForm1;
class TForm24;

// Opens the timetable modally from the main window. The desktop timetable hides the main
// window and runs the background alarm monitor with its tray icon until it is closed; then
// the tray icon goes and the main window comes back. vorbereiten runs before it is shown.
void StundenplanZeigen(TForm1& hauptfenster, bool desktop,
                       const std::function<void(TForm24&)>& vorbereiten = {});

}  // namespace kalvora
