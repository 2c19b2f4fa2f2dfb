#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace sonarin {

enum class Align { start, centre, end };

/// A TrueType font, shared for as long as anybody holds it.
class Font {
public:
    /// Null when the file is not a usable font, which is logged.
    static std::shared_ptr<Font> load(const std::string& file);

    explicit Font(std::string bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// White text, its lines broken at `wrapWidth` pixels unless that is 0. None when there is nothing to show.
    std::optional<Image> render(const std::string& text, int pixelSize, int wrapWidth, Align align);

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

} // namespace sonarin
