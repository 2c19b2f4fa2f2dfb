/*
 * Cuts a picture into named frames by scanning the property list as alternating tags and texts.
 */
#include "services/TexturePack.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <cstdio>
#include <sstream>

namespace sonarin {

TexturePack readTexturePack(const std::string& plist, const std::string& picture)
{
    TexturePack pack;
    const auto texture = textures::load(picture);
    std::istringstream xml(files::read(plist).value_or(""));

    std::string tag, text, key, name;
    // After the key a.png, an opening dict tag makes that the name; a "frame" string of
    // "{{2,4},{64,32}}" then gives x 2, y 4, width 64 and height 32. Closing tags match no branch,
    // and without a texture the loop never starts.
    while (texture && std::getline(xml, tag, '>') && std::getline(xml, text, '<')) {
        Rect part;
        if (tag == "key")
            key = text;
        else if (tag == "dict")
            name = key;
        else if (tag == "string" && key == "frame" &&
                 std::sscanf(text.c_str(), "{{%lf,%lf}, {%lf,%lf}}", &part.x, &part.y, &part.width, &part.height) == 4)
            pack[name] = {texture, part};
    }
    return pack;
}

} // namespace sonarin
