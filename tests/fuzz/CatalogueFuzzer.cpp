/*
 * Parses arbitrary bytes as a catalogue and checks the names in whatever is accepted.
 */
#include "catalogue/Catalogue.h"
#include "fuzz/Fuzzer.h"

#include <cassert>
#include <filesystem>

namespace sonarin::test {
namespace {

bool staysInItsFolder(const std::string& name)
{
    // Exactly one level below /files passes: "a/b" leaves /files/a and "../x" leaves /, so both
    // fail.
    const std::filesystem::path file = "/files/" + name + "/marker";
    return name.find('\0') == std::string::npos &&
           (name.empty() || file.lexically_normal().parent_path().parent_path() == "/files");
}

} // namespace

void fuzz(std::string_view input)
{
    const auto catalogue = Catalogue::parse(input);
    // The two must agree on rejected input as well.
    assert(catalogue.has_value() == Catalogue::recognises(input));
    if (!catalogue)
        return;
    for (const Catalogue::Entry& entry : catalogue->entries)
        assert(staysInItsFolder(entry.song.codename) && staysInItsFolder(entry.song.path));
}

} // namespace sonarin::test
