/*
 * Gives fontconfig a configuration that holds the two font files alone, and does so once per
 * process.
 */
#include "content/Typefaces.h"

#include "content/SourceError.h"
#include "engine/base/Handle.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace sonarin::content {
namespace {

constexpr std::array typefaces{SONARIN_TITLE_FONT, SONARIN_LYRIC_FONT};

Handle<FcConfig, FcConfigDestroy> installTypefaces()
{
    Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const char* file : typefaces)
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file)))
            throw SourceError({file}, "is not a font");
    FcConfigSetCurrent(config.get());
    return config;
}

} // namespace

void useTypefaces(Sources& sources)
{
    // Every call reads the fonts, although the first alone installs them; otherwise later jobs
    // would not be redone when a font changes.
    for (const char* file : typefaces)
        sources.read(file);
    static const auto installed = installTypefaces();
}

} // namespace sonarin::content
