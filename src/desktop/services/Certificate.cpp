/*
 * Makes a P-256 key and a self-signed certificate with OpenSSL, and writes out the public part as
 * PEM. Each step passes through `require`, so a failure throws, the handles free what was made,
 * and a finished object always holds a signed certificate.
 */
#include "desktop/services/Certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <cstdint>
#include <stdexcept>

namespace sonarin::desktop {
namespace {

constexpr long day = 24 * 60 * 60;

void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Cannot make a certificate for the local web services");
}

/// Browsers refuse a certificate whose issuer and serial number they have seen on another.
void setRandomSerial(X509* certificate)
{
    std::uint64_t serial = 0;
    // RAND_bytes may also fail with -1, which would count as true without the comparison.
    require(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);
    require(ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial));
}

void setNames(X509* certificate)
{
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* text = reinterpret_cast<const unsigned char*>("Sonarin local services");
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, text, -1, -1, 0));
    // The issuer is copied from the subject, so the subject must be filled in first.
    require(X509_set_issuer_name(certificate, name));

    const Handle<X509_EXTENSION, X509_EXTENSION_free> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    // OpenSSL adds a copy of the extension, so the handle still frees its own.
    require(address && X509_add_ext(certificate, address.get(), -1));
}

} // namespace

Certificate::Certificate() : key_(EVP_EC_gen("P-256")), x509_(X509_new())
{
    require(key_ && x509_ && X509_set_version(x509(), X509_VERSION_3));
    setRandomSerial(x509());
    setNames(x509());
    // Starting a day back keeps the certificate valid for a clock that is somewhat behind.
    require(X509_gmtime_adj(X509_getm_notBefore(x509()), -day));
    require(X509_gmtime_adj(X509_getm_notAfter(x509()), 365 * day));
    // Signing comes last because the signature covers all the fields set above.
    require(X509_set_pubkey(x509(), key()) && X509_sign(x509(), key(), EVP_sha256()));
}

std::string Certificate::pem() const
{
    const Handle<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    require(memory && PEM_write_bio_X509(memory.get(), x509()));
    char* text = nullptr;
    // The text belongs to the BIO and has no terminating null, so it is copied by length before
    // the handle frees it.
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

} // namespace sonarin::desktop
