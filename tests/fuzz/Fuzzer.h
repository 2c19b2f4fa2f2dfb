#pragma once

#include <string_view>

namespace sonarin::test {

/// Each fuzzer defines this. It gives the bytes to a reader, and asserts what the rest of the app relies on.
void fuzz(std::string_view input);

} // namespace sonarin::test
