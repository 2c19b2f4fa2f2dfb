#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the app has done to the world outside its window, for the debug console and the tests. Any thread may use it.
namespace sonarin::journal {

enum class Kind {
    sound,   ///< The file of a sound that started.
    java,    ///< A call to the Java side, as in "FirebaseWrapper.logScreen(SceneLoading)".
    url,     ///< An address opened in the browser.
    message, ///< A message box.
    error,   ///< An error that was logged.
};

/// As the debug console names it.
std::string_view nameOf(Kind kind);

struct Entry {
    Kind kind;
    std::string text;
};

/// Only the latest entries are kept when nobody takes them.
void record(Kind kind, std::string text);

/// The entries since the last call, oldest first.
std::vector<Entry> take();

} // namespace sonarin::journal
