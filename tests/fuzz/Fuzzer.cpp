/*
 * Hands libFuzzer's bytes to the fuzz function linked with it.
 */
#include "fuzz/Fuzzer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    sonarin::test::fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
