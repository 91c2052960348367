#include "standins/server/https/Certificate.h"

#include <fcntl.h>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/base/DataError.h"
#include "standins/server/Calendar.h"

namespace prxm2::server {
namespace {

constexpr long kLifetime = 20L * 365 * kDay;

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

void Check(bool succeeded) {
    if (!succeeded)
        throw engine::DataError("could not make the server's certificate");
}

Owned<X509> SignItself(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), &X509_free);
    X509* const x509 = certificate.get();
    const Owned<X509_EXTENSION> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"),
        &X509_EXTENSION_free);
    const unsigned char subject[] = "PRXM2 local server";
    Check(key && x509 && hosts && X509_set_version(x509, X509_VERSION_3) &&
          ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
          X509_gmtime_adj(X509_getm_notBefore(x509), -kDay) &&
          X509_gmtime_adj(X509_getm_notAfter(x509), kLifetime) &&
          X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, subject, -1, -1, 0) &&
          X509_set_issuer_name(x509, X509_get_subject_name(x509)) && X509_set_pubkey(x509, key) &&
          X509_add_ext(x509, hosts.get(), -1) && X509_sign(x509, key, EVP_sha256()));
    return certificate;
}

/// Only its owner can read the file, and it appears whole or not at all.
void WritePrivately(const std::filesystem::path& path, const std::function<int(BIO*)>& write) {
    const std::string draft = path.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Check(descriptor >= 0);
    const Owned<BIO> file(BIO_new_fd(descriptor, BIO_CLOSE), &BIO_vfree);
    Check(file && write(file.get()) && std::rename(draft.c_str(), path.c_str()) == 0);
}

} // namespace

Certificate Certificate::In(const std::filesystem::path& folder) {
    const Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (exists(files.publicFile) && exists(files.keyFile))
        return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const Owned<X509> certificate = SignItself(key.get());
    WritePrivately(files.publicFile, [&](BIO* file) { return PEM_write_bio_X509(file, certificate.get()); });
    WritePrivately(files.keyFile, [&](BIO* file) {
        return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return files;
}

} // namespace prxm2::server
