#pragma once

#include <string>
#include <string_view>

namespace sonarin::net {

/// True for a well-formed http or https address.
bool isWebUrl(const std::string& url);

/// Percent-encodes text for use as one segment of a path, or as one value of a query.
std::string escape(std::string_view segment);

/// The address as a log may show it: without a user name, a password or a query.
std::string loggable(const std::string& url);

} // namespace sonarin::net
