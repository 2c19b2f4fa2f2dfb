// Keeps a disk busy as a phone's other apps do: writes files of 1.5 GB into a folder, one at a time, and deletes each.
// Usage: sonarin_disk_writer FOLDER SECONDS. It ends after that time, or with the program that started it.

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t fileSize = 1'500'000'000;

/// The one that is being written, which an ending by signal removes too.
std::string file;

void removeTheFileAndEnd(int /*signal*/)
{
    unlink(file.c_str());
    _exit(1);
}

/// False when the disk refuses.
bool writeOneFile(const std::vector<char>& chunk, std::chrono::steady_clock::time_point deadline)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool written = descriptor >= 0;
    for (std::size_t size = 0; written && size < fileSize && std::chrono::steady_clock::now() < deadline;
         size += chunk.size())
        written = write(descriptor, chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
    if (!written)
        std::perror(file.c_str());
    close(descriptor);
    unlink(file.c_str());
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("Usage: sonarin_disk_writer FOLDER SECONDS\n", stderr);
        return 2;
    }
    file = std::string(argv[1]) + "/written";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(argv[2]));
    std::signal(SIGTERM, removeTheFileAndEnd);
    prctl(PR_SET_PDEATHSIG, SIGTERM);

    // Random bytes, which no layer below the file system can shrink.
    std::vector<char> chunk(1 << 20);
    std::independent_bits_engine<std::mt19937, 8, unsigned> bytes;
    for (char& byte : chunk)
        byte = static_cast<char>(bytes());
    while (std::chrono::steady_clock::now() < deadline)
        if (!writeOneFile(chunk, deadline))
            return 1;
    return 0;
}
