/*
 * Gives the same bytes to two parsers, ignoring their results.
 */
#include "fuzz/Fuzzer.h"
#include "services/ads/AdAnswers.h"

namespace sonarin::test {

void fuzz(std::string_view input)
{
    parseNativeAd(input);
    parseLocation(input);
}

} // namespace sonarin::test
