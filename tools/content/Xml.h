#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace sonarin::content {

void setAttribute(pugi::xml_node element, const char* name, std::string_view value);

/// The node and all below it, as XML.
std::string textOf(pugi::xml_node node);

} // namespace sonarin::content
