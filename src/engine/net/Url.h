#pragma once

#include <string>
#include <string_view>

namespace sonarin::net {

/// True for a well-formed http or https address.
bool isWebUrl(const std::string& url);

/// True when both are web addresses of the same scheme, host and port, the default port standing for itself.
bool isSameServer(const std::string& url, const std::string& other);

/// Where a redirection from `url` to `location` leads, resolved as libcurl would; empty when it leads nowhere.
std::string resolve(const std::string& url, const std::string& location);

/// Percent-encodes text for use as one segment of a path, or as one value of a query.
std::string escape(std::string_view segment);

/// The address as a log may show it: without a user name, a password or a query.
std::string loggable(const std::string& url);

} // namespace sonarin::net
