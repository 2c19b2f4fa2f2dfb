/*
 * Passes calls to whichever side is set, after noting them in the journal. The signature comes
 * from the types that the variants hold, the result's from `zero`, so `zero` must have the right
 * type before a call is made.
 */
#include "bridge/Java.h"

#include "engine/base/Journal.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace sonarin::java {
namespace {

std::unique_ptr<Side> currentSide;

const char* typeLetters(const Value& value)
{
    // In the order of Value's alternatives, since the index picks the letters: an int has index 2
    // and gives "I".
    constexpr std::array<const char*, std::variant_size_v<Value>> letters{"V", "Z", "I", "F", "Ljava/lang/String;"};
    return letters[value.index()];
}

std::string toText(const Value& value)
{
    return std::visit(
        []<typename T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::string();
            else
                return fmt::to_string(held);
        },
        value);
}

} // namespace

std::string Call::signature() const
{
    std::string letters;
    for (const Value& argument : arguments)
        letters += typeLetters(argument);
    return fmt::format("({}){}", letters, typeLetters(zero));
}

std::string Call::describe() const
{
    std::vector<std::string> texts(arguments.size());
    std::ranges::transform(arguments, texts.begin(), toText);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path stays.
    return fmt::format("{}.{}({})", classPath.substr(classPath.rfind('/') + 1), method, fmt::join(texts, ", "));
}

void setSide(std::unique_ptr<Side> side)
{
    currentSide = std::move(side);
}

Value invoke(const Call& call)
{
    journal::record(journal::Kind::java, call.describe());
    // With no side set, a call ends like one to a missing method.
    if (auto result = currentSide ? currentSide->invoke(call) : std::nullopt)
        return *std::move(result);
    log::error("Cannot find the Java method {}.{}{}", call.classPath, call.method, call.signature());
    return call.zero;
}

} // namespace sonarin::java
