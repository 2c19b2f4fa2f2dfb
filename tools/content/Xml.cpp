/*
 * Overwrites an attribute or appends it if the element lacks it, and prints nodes raw, without
 * adding indentation or line breaks.
 */
#include "content/Xml.h"

#include <sstream>

namespace sonarin::content {

void setAttribute(pugi::xml_node element, const char* name, std::string_view value)
{
    const auto attribute = element.attribute(name);
    auto target = attribute ? attribute : element.append_attribute(name);
    target.set_value(value.data(), value.size());
}

std::string textOf(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace sonarin::content
