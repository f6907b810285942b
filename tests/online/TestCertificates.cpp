/*
 * Builds a small certificate chain with OpenSSL and writes it to a folder as PEM files. Make
 * creates a fresh P-256 key for each certificate and signs the first root before the server
 * certificate, because the server certificate takes its issuer name, key identifier and signature
 * from that root. The second root signs only itself. Failed key generation, extensions, signing
 * and file writing throw std::runtime_error, and unique_ptr frees the OpenSSL objects on each way
 * out.
 */
#include "online/TestCertificates.hpp"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace testsupport {

namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) throw std::runtime_error("cannot make a test key");
    return key;
}

// The value uses OpenSSL's configuration syntax. The context passes both certificates along,
// because "hash" is worked out from the subject's public key and "keyid" from the issuer's key
// identifier; both must be set before the call that needs them.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    // The context starts as uninitialised stack memory; this clears its configuration database
    // pointer, which no value here needs.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error(std::string("cannot make the certificate extension ") + value);
    // X509_add_ext stores a copy, so the extension made here still has to be freed. The -1 appends
    // it at the end.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`, signed by the issuer (itself when issuer is null).
Certificate NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Certificate certificate(X509_new(), X509_free);
    X509* cert = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, the version that may carry extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starts an hour in the past, so a small clock difference does not make the certificate "not
    // yet valid".
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    // A self-signed certificate is its own issuer, so its subject name must be set before this
    // point to be copied as the issuer name.
    X509* signer = issuer ? issuer : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        // A client that connects to an IP address matches this entry; the common name is no
        // substitute for it.
        AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert, signer, NID_authority_key_identifier, "keyid");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    if (X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()) == 0) throw std::runtime_error("cannot sign a test certificate");
    return certificate;
}

// The callback returns what the PEM writers return, 1 on success. The file is closed before that
// result is checked, so a failed write leaves no open handle.
template <typename Write>
void WriteFile(const std::filesystem::path& file, Write write) {
    FILE* out = std::fopen(file.c_str(), "w");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    const int written = write(out);
    std::fclose(out);
    if (written != 1) throw std::runtime_error("cannot write " + file.string());
}
}  // namespace

TestCertificates TestCertificates::Make(const std::filesystem::path& folder) {
    TestCertificates files{folder / "ca.pem", folder / "other-ca.pem", folder / "server.pem", folder / "server-key.pem"};
    const Key caKey = NewKey();
    const Certificate ca = NewCertificate(caKey.get(), "Cobblefield test CA", nullptr, nullptr, 1);
    const Key serverKey = NewKey();
    const Certificate server = NewCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2);
    const Key otherKey = NewKey();
    const Certificate other = NewCertificate(otherKey.get(), "Unrelated test CA", nullptr, nullptr, 3);
    WriteFile(files.caFile, [&](FILE* out) { return PEM_write_X509(out, ca.get()); });
    WriteFile(files.otherCaFile, [&](FILE* out) { return PEM_write_X509(out, other.get()); });
    WriteFile(files.serverCertificate, [&](FILE* out) { return PEM_write_X509(out, server.get()); });
    // The null cipher writes the key unencrypted, so a server can load it without a passphrase.
    WriteFile(files.serverKey,
              [&](FILE* out) { return PEM_write_PrivateKey(out, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    return files;
}

}  // namespace testsupport
