#pragma once

#include <fstream>
#include <string>

namespace sonarin {

/// A figure that a file of /proc gives in kB, such as "VmHWM:" of /proc/PID/status, in megabytes.
inline double megabytesIn(const std::string& file, const std::string& field)
{
    std::ifstream figures(file);
    std::string word;
    while (figures >> word && word != field) {
    }
    figures >> word;
    return std::stod(word) * 1024 / 1e6;
}

} // namespace sonarin
