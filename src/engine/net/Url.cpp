/*
 * Takes web addresses apart with libcurl's URL parser in order to check, compare, resolve or log
 * them. Checking, comparing and logging share one parse, whose null result means an unusable
 * address, while resolving and escaping call libcurl directly. Texts that libcurl allocates are
 * copied and freed in one helper.
 */
#include "engine/net/Url.h"

#include "engine/base/Handle.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>

namespace sonarin::net {
namespace {

using ParsedUrl = Handle<CURLU, curl_url_cleanup>;

/// Copies and frees a text that libcurl has made.
std::string take(char* text)
{
    const Handle<char, curl_free> owner(text);
    return text ? text : "";
}

// The scheme is tested first because libcurl parses others too. A NUL is refused because `c_str()`
// would hide whatever follows it from the parser.
ParsedUrl parseWebUrl(const std::string& url)
{
    const auto startsWith = [&](std::string_view prefix) {
        return curl_strnequal(url.c_str(), prefix.data(), prefix.size()) != 0;
    };
    if (!(startsWith("http://") || startsWith("https://")) || url.find('\0') != std::string::npos)
        return nullptr;
    ParsedUrl parsed(curl_url());
    return curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK ? std::move(parsed) : nullptr;
}

} // namespace

bool isWebUrl(const std::string& url)
{
    return parseWebUrl(url) != nullptr;
}

bool isSameServer(const std::string& url, const std::string& other)
{
    const ParsedUrl parsed[] = {parseWebUrl(url), parseWebUrl(other)};
    if (!parsed[0] || !parsed[1])
        return false;
    const auto part = [](const ParsedUrl& address, CURLUPart which) {
        char* text = nullptr;
        // An address without a port yields its scheme's default, so http with no port equals http
        // with port 80.
        curl_url_get(address.get(), which, &text, CURLU_DEFAULT_PORT);
        return take(text);
    };
    return std::ranges::all_of(std::array{CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}, [&](CURLUPart which) {
        return curl_strequal(part(parsed[0], which).c_str(), part(parsed[1], which).c_str()) != 0;
    });
}

std::string resolve(const std::string& url, const std::string& location)
{
    const ParsedUrl parsed(curl_url());
    char* text = nullptr;
    // Setting a second URL on the same handle resolves it against the first: from path /x/y,
    // location "z" leads to /x/z.
    if (location.empty() || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_set(parsed.get(), CURLUPART_URL, location.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return "";
    return take(text);
}

std::string escape(std::string_view segment)
{
    // libcurl takes a length of 0 to mean "measure with strlen", and a view need not end in NUL.
    return segment.empty() ? "" : take(curl_easy_escape(nullptr, segment.data(), static_cast<int>(segment.size())));
}

std::string loggable(const std::string& url)
{
    const ParsedUrl parsed = parseWebUrl(url);
    if (!parsed)
        return "an invalid address";
    // Setting a part to null removes it.
    for (const CURLUPart secret : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY})
        curl_url_set(parsed.get(), secret, nullptr, 0);
    char* text = nullptr;
    curl_url_get(parsed.get(), CURLUPART_URL, &text, 0);
    return take(text);
}

} // namespace sonarin::net
