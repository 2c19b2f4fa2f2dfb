#pragma once

#include <string>
#include <string_view>

namespace sonarin::content {

/// The SHA-256 of the bytes, in hexadecimal.
std::string digest(std::string_view bytes);

} // namespace sonarin::content
