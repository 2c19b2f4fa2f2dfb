#pragma once

#include "engine/base/Handle.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace sonarin::desktop {

/// A new self-signed certificate for 127.0.0.1. Its private key never leaves memory.
class Certificate {
public:
    /// Throws std::runtime_error when it cannot be made.
    Certificate();

    /// The public part, for clients to trust.
    std::string pem() const;

    X509* x509() const { return x509_.get(); }
    EVP_PKEY* key() const { return key_.get(); }

private:
    Handle<EVP_PKEY, EVP_PKEY_free> key_;
    Handle<X509, X509_free> x509_;
};

} // namespace sonarin::desktop
