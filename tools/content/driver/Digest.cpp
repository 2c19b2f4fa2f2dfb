/*
 * Hashes all bytes in one call and prints each byte of the hash as two digits, so 10 becomes "0a".
 */
#include "content/driver/Digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace sonarin::content {

std::string digest(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

} // namespace sonarin::content
