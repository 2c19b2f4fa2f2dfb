#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>

namespace sonarin {

/// The frames of one large picture, by name.
using TexturePack = std::map<std::string, SpriteFrame>;

/// In the property list, each name is the key of a dictionary whose "frame" is "{{x,y},{width,height}}".
/// Frames are upright and untrimmed. The pack is empty when a file cannot be read.
TexturePack readTexturePack(const std::string& plist, const std::string& picture);

} // namespace sonarin
