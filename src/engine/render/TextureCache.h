#pragma once

#include <memory>
#include <string>

namespace sonarin {

class Texture;

/// Shares the textures of picture files for as long as anybody holds them. A file that was replaced is read anew.
namespace textures {

/// Null when the file is not a usable picture, which is logged once.
std::shared_ptr<Texture> load(const std::string& file);

/// Has a worker decode the picture, and keeps it ready for `load` for as long as the result is held.
std::shared_ptr<void> decodeAhead(const std::string& file);

} // namespace textures
} // namespace sonarin
