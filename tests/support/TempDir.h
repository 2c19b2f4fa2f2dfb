#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace sonarin::test {

/// A new empty folder, removed with everything in it when the test is over.
class TempDir {
public:
    explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : path_(parent / "sonarin-XXXXXX")
    {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("Cannot create " + path_);
    }

    ~TempDir()
    {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }

    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

/// Puts every `TempDir` that is made while it lives, by this process or by one that it starts meanwhile, in a folder of
/// its own, removed with them when it goes: for a process that ends without undoing its fixture, as a death test's
/// child that ends by `_Exit`.
class TempDirsWithin {
public:
    TempDirsWithin() { setenv("TMPDIR", folder_.path().c_str(), 1); }

    ~TempDirsWithin()
    {
        if (before_)
            setenv("TMPDIR", before_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    TempDirsWithin(const TempDirsWithin&) = delete;
    TempDirsWithin& operator=(const TempDirsWithin&) = delete;

private:
    std::optional<std::string> before_ =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    TempDir folder_;
};

} // namespace sonarin::test
