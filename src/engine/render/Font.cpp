#include "engine/render/Font.h"

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace sonarin {
namespace {

constexpr std::uintmax_t maxFileSize = 32 << 20;

/// Some texts come from outside; more than this would not fit a window anyway.
constexpr std::size_t maxTextBytes = 500;

/// As much of the text as is allowed, ending between two UTF-8 characters.
std::string allowedPart(const std::string& text)
{
    std::size_t end = std::min(text.size(), maxTextBytes);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

int alignmentFlag(Align align)
{
    return align == Align::start    ? TTF_WRAPPED_ALIGN_LEFT
           : align == Align::centre ? TTF_WRAPPED_ALIGN_CENTER
                                    : TTF_WRAPPED_ALIGN_RIGHT;
}

} // namespace

struct Font::Face {
    std::string bytes;
    Handle<TTF_Font, TTF_CloseFont> font;
};

std::shared_ptr<Font> Font::load(const std::string& file)
{
    static std::map<std::string, std::weak_ptr<Font>> fonts;
    if (auto held = fonts[file].lock())
        return held;

    const auto bytes = files::size(file) <= maxFileSize ? files::read(file) : std::nullopt;
    auto font = std::make_shared<Font>(bytes.value_or(""));
    if (!font->face_->font) {
        log::error("The font {} is {}", file, files::exists(file) ? "damaged or too large" : "missing");
        return nullptr;
    }
    fonts[file] = font;
    return font;
}

Font::Font(std::string bytes) : face_(std::make_unique<Face>())
{
    TTF_Init(); // It counts its users.
    face_->bytes = std::move(bytes);
    if (SDL_RWops* stream = SDL_RWFromConstMem(face_->bytes.data(), static_cast<int>(face_->bytes.size())))
        face_->font.reset(TTF_OpenFontRW(stream, SDL_TRUE, 16));
    // Light hints and letters between whole pixels keep the font's spacing, which its own hints break inside words.
    if (face_->font)
        TTF_SetFontHinting(face_->font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Font::~Font()
{
    face_.reset();
    TTF_Quit();
}

std::optional<Image> Font::render(const std::string& text, int pixelSize, int wrapWidth, Align align)
{
    TTF_Font* font = face_->font.get();
    if (text.empty() || TTF_SetFontSize(font, pixelSize) != 0)
        return std::nullopt;
    TTF_SetFontWrappedAlign(font, alignmentFlag(align));
    const Handle<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Blended_Wrapped(font, allowedPart(text).c_str(), {255, 255, 255, 255}, wrapWidth));
    return surface ? Image::fromSurface(*surface) : std::nullopt;
}

} // namespace sonarin
