#pragma once

#include <string>

/// The system's web browser.
namespace sonarin::browser {

/// Opens an http or https address and records it in the journal; false for any other.
bool open(const std::string& url);

/// While this is off, addresses are only recorded.
void setEnabled(bool enabled);

} // namespace sonarin::browser
