/*
 * Creates a P-256 key and a certificate signed with that same key, and stores both as PEM files
 * for later starts to reuse. OpenSSL reports failure through return values, which are turned into
 * one exception here, while owning pointers free its objects on each way out. Both files are
 * written after the certificate is complete and signed.
 */
#include "server/fronts/certificate.h"

#include "platform/errors.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <memory>

namespace tidelark::server {
namespace {

constexpr long SECONDS_PER_DAY = 24 * 60 * 60;
// Leap days are ignored: 7,300 days, or 630,720,000 seconds, which fits even a 32-bit long.
constexpr long LIFETIME_DAYS = 20 * 365;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void check(bool succeeded) {
    if (!succeeded) throw IoError("Cannot make the server's certificate");
}

void addExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    // The certificate is passed as both issuer and subject, since it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value), X509_EXTENSION_free);
    // X509_add_ext stores a copy, so the local extension is still ours to free; -1 appends it.
    check(extension && X509_add_ext(certificate, extension.get(), -1));
}

/// The host name is for clients on other machines, which fetch pictures over TLS even when they play without.
std::string namesOfThisMachine() {
    // The last entry is the prefix "IP:" followed by the IPv6 loopback "::1".
    std::string names = "DNS:localhost,IP:127.0.0.1,IP:::1";
    // Zero-filled and one byte longer than the size passed on, so the name stays terminated even
    // if it is truncated.
    char hostName[HOST_NAME_MAX + 1] = "";
    if (::gethostname(hostName, HOST_NAME_MAX) == 0 && hostName[0]) names.append(",DNS:").append(hostName);
    return names;
}

Owned<X509> makeCertificate(EVP_PKEY* key) {
    Owned<X509> owner(X509_new(), X509_free);
    auto* certificate = owner.get();
    check(certificate);
    // Points into the certificate, which owns it: adding an entry edits the subject in place, and
    // the same name then becomes the issuer.
    auto* name = X509_get_subject_name(certificate);
    const unsigned char commonName[] = "Tidelark local server";
    // Validity starts a day in the past, so a client whose clock runs some hours behind still
    // accepts it.
    check(X509_set_version(certificate, X509_VERSION_3) &&
          ASN1_INTEGER_set(X509_get_serialNumber(certificate), std::time(nullptr)) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -SECONDS_PER_DAY) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), LIFETIME_DAYS * SECONDS_PER_DAY) &&
          X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
    // Not an authority: trusting this certificate vouches for no other host.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_subject_alt_name, namesOfThisMachine().c_str());
    // Has to come last, because the signature covers the fields and extensions set above. Returns
    // the signature's size, or 0 on failure.
    check(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

template <class Write>
std::string toPem(Write write) {
    // BIO_vfree is used because BIO_free returns an int and does not fit the deleter's type.
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
    check(memory && write(memory.get()));
    char* bytes = nullptr;
    // `bytes` points into the BIO's own buffer; the string returned copies it before the BIO is
    // freed.
    const auto size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, std::size_t(size)};
}

} // namespace

CertificateFiles ensureCertificate(const Path& folder) {
    CertificateFiles files{folder / "certificate.pem", folder / "key.pem"};
    // One file alone is not enough: the key and certificate must match, so both are made anew.
    if (exists(files.certificate) && exists(files.key)) return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr);
    const auto certificate = makeCertificate(key.get());
    const auto writeKey = [&](BIO* out) {
        // No cipher is given, so the key is stored unencrypted and its file is limited to the
        // owner.
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    writeFileAtomically(files.key, toPem(writeKey), FileAccess::OwnerOnly);
    writeFileAtomically(files.certificate, toPem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
    return files;
}

} // namespace tidelark::server
