#pragma once

#include <string>
#include <vector>

namespace zelmo {

/// Tells the user something that they must acknowledge, such as a folder that cannot be written to. Where a
/// person can see the display it is a message box, which waits for its button; everywhere it is also logged
/// as a warning. It needs no running engine, and may be called before the window opens or after it is lost.
void ShowAlert(const std::string& title, const std::string& text);

/// The texts of the alerts that this process has shown, oldest first, for a run without a display to read.
std::vector<std::string> ShownAlerts();

} // namespace zelmo
