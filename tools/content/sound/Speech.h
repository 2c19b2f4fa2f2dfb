#pragma once

#include "content/sound/Audio.h"

#include <string>

namespace sonarin::content {

/// Says a few words in a bright voice, unhurried but within three seconds. `language` is "id" or "en".
Audio speak(const std::string& text, const std::string& language);

} // namespace sonarin::content
