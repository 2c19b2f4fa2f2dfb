#include "content/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sonarin::content {

std::optional<std::string> readFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in || !is_regular_file(file))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    create_directories(absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> filesBelow(const Path& root, const Path& folder)
{
    std::vector<Path> files;
    if (is_directory(root / folder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(root));
    std::ranges::sort(files);
    return files;
}

} // namespace sonarin::content
