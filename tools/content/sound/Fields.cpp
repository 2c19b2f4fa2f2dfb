/*
 * Splits a file into name and value pairs for a callback, and parses bounded numbers. A callback
 * may let parseNumber's error pass, since readFields catches it and adds the file and line.
 */
#include "content/sound/Fields.h"

#include "content/SourceError.h"
#include "content/Text.h"

#include <charconv>

namespace sonarin::content {

void readFields(Sources& sources, const Path& file,
                const std::function<void(const std::string& name, const std::string& value)>& take)
{
    for (const auto& [number, text] : sourceLines(sources.read(file))) {
        // The space before the hash is required, so a value such as "C# major" stays whole.
        const auto line = text.substr(0, text.find(" #"));
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            throw SourceError(file, number, "expected \"name: value\"");
        try {
            take(std::string(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1))));
        } catch (const std::runtime_error& error) {
            throw SourceError(file, number, error.what());
        }
    }
}

double parseNumber(std::string_view text)
{
    // An empty text passes the check of the end pointer, so the -1 that parsing leaves in place is
    // what makes it fail.
    double number = -1;
    if (std::from_chars(text.begin(), text.end(), number).ptr != text.end() || !(number >= 0 && number <= 1000))
        throw std::runtime_error(fmt::format("did not expect \"{}\"", text));
    return number;
}

} // namespace sonarin::content
