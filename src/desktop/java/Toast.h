#pragma once

#include <string>

namespace sonarin::desktop {

/// Shows a notice near the foot of the window, in place of any earlier one. It takes no touches and goes by itself:
/// soon when `duration` is 0, and later for any other value.
void showToast(const std::string& text, int duration);

} // namespace sonarin::desktop
