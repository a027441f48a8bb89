/*
 * Puts TLS in front of a handler that knows only plain sockets. make() creates an authority and a
 * server certificate signed by it, create() loads the certificate and its key into an OpenSSL
 * server context, and serveTls() does the handshake on an accepted socket. The handler then talks
 * to one end of a socket pair while a second thread pumps bytes between the other end and the TLS
 * session. From the handshake until that thread is joined, only the pump uses the session, so it
 * needs no lock.
 */
#include "LoopbackTls.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <thread>

#include "HttpServer.h"

namespace quillon::peers {

namespace loopback_tls_detail {

// 30 days, 2,592,000 seconds, counted from the moment the certificate is made.
constexpr long kValidSeconds = 30L * 24 * 3600;

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// OpenSSL parses `value` in its configuration syntax, looking to `issuer` for what depends on the
// signer. X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) return false;
  const bool added = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return added;
}

// A certificate for `commonName` with `key`, signed by `issuerKey` (`issuer` null: self-signed).
Cert makeCertificate(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, bool authority) {
  Cert cert(X509_new());
  if (!cert) return nullptr;
  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) return nullptr;
  // Clearing the top bit keeps the serial within 16 bytes: a first byte of 0xff becomes 0x7f,
  // where DER would otherwise need a leading zero byte to keep the number positive.
  serial[0] &= 0x7f;
  BIGNUM* serialNumber = BN_bin2bn(serial, sizeof serial, nullptr);
  const bool serialSet = serialNumber && BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(cert.get()));
  BN_free(serialNumber);
  if (!serialSet) return nullptr;
  // The field counts from zero: 2 means X.509 v3, the version that has extensions.
  X509_set_version(cert.get(), 2);
  // Starts an hour in the past, so a client whose clock runs a little behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidSeconds);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Quillon loopback"), -1,
                             -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  X509_set_pubkey(cert.get(), key);
  X509* signer = issuer ? issuer : cert.get();
  // The order matters: "hash" needs the public key set above, and "keyid" reads the signer's
  // subject key identifier, which for a self-signed certificate is the one added just before.
  bool ok = addExtension(cert.get(), signer, NID_subject_key_identifier, "hash") &&
            addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
  if (authority) {
    // pathlen:0 lets this authority sign server certificates but no further authorities.
    ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
         addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    // Clients that connect by address match it against the IP entry of the alternative names, not
    // against the common name.
    ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
         addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature") &&
         addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
         addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  }
  // Signing comes last because the signature covers all fields and extensions set before.
  if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) return nullptr;
  return cert;
}

// Collects what `write` puts into a memory BIO; the BIO owns that buffer, so it is copied before
// the free. A failed write gives an empty string.
template <typename Write>
std::string pem(Write write) {
  BIO* bio = BIO_new(BIO_s_mem());
  if (!bio) return {};
  std::string out;
  if (write(bio) == 1) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    if (size > 0) out.assign(data, static_cast<size_t>(size));
  }
  BIO_free(bio);
  return out;
}

// Blocks SIGPIPE on the calling thread while alive (a TLS write to a closed socket then fails
// with EPIPE instead of ending the process); a SIGPIPE raised meanwhile is taken before the
// mask is restored.
class NoSigpipe {
 public:
  NoSigpipe() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~NoSigpipe() {
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) {
      // A zero time-out takes the pending signal without ever waiting for one.
      const timespec none{0, 0};
      sigtimedwait(&pipe_, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  NoSigpipe(const NoSigpipe&) = delete;
  NoSigpipe& operator=(const NoSigpipe&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
};

bool sslWriteAll(SSL* ssl, const char* data, size_t size) {
  while (size > 0) {
    size_t written = 0;
    if (SSL_write_ex(ssl, data, size, &written) != 1) return false;
    data += written;
    size -= written;
  }
  return true;
}

// Moves bytes between the TLS session on `fd` and the plain socket `outer` until either side
// ends.
void pump(SSL* ssl, int fd, int outer) {
  char buffer[16384];
  for (;;) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {outer, POLLIN, 0}};
    // Bytes the session has already decrypted are invisible to poll, which could then sleep with
    // data at hand. When poll is skipped both revents stay 0, so that round reads the TLS side
    // only.
    if (SSL_pending(ssl) == 0 && ::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (SSL_pending(ssl) > 0 || fds[0].revents != 0) {
      size_t got = 0;
      if (SSL_read_ex(ssl, buffer, sizeof buffer, &got) == 1) {
        if (!writeAll(outer, reinterpret_cast<const uint8_t*>(buffer), got)) return;
      } else if (SSL_get_error(ssl, 0) != SSL_ERROR_WANT_READ) {
        return;  // the client closed, or the session broke
      }
    }
    // Tests for any event, not just POLLIN, so that a hang-up or error also reaches recv and ends
    // the pump.
    if (fds[1].revents != 0) {
      const ssize_t n = ::recv(outer, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // Queued bytes are delivered before the end of the stream, so the handler's whole answer
        // has been forwarded by now; the close notification tells the client that nothing was cut
        // off.
        SSL_shutdown(ssl);
        return;
      }
      if (!sslWriteAll(ssl, buffer, static_cast<size_t>(n))) return;
    }
  }
}

}  // namespace loopback_tls_detail

LoopbackCertificates LoopbackCertificates::make() {
  namespace d = loopback_tls_detail;
  d::Key authorityKey(EVP_EC_gen("P-256"));
  d::Key serverKey(EVP_EC_gen("P-256"));
  if (!authorityKey || !serverKey) return {};
  // No issuer and its own key as signer: the authority signs itself. Its key is not part of the
  // result and is freed on return.
  d::Cert authority = d::makeCertificate("Quillon loopback authority", authorityKey.get(), nullptr, authorityKey.get(), true);
  if (!authority) return {};
  d::Cert server = d::makeCertificate("127.0.0.1", serverKey.get(), authority.get(), authorityKey.get(), false);
  if (!server) return {};
  LoopbackCertificates out;
  out.authorityPem = d::pem([&](BIO* b) { return PEM_write_bio_X509(b, authority.get()); });
  out.certificatePem = d::pem([&](BIO* b) { return PEM_write_bio_X509(b, server.get()); });
  out.keyPem = d::pem([&](BIO* b) {
    return PEM_write_bio_PrivateKey(b, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  return out;
}

std::shared_ptr<LoopbackTlsContext> LoopbackTlsContext::create(const LoopbackCertificates& certificates) {
  namespace d = loopback_tls_detail;
  if (certificates.empty()) return nullptr;
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx) return nullptr;
  std::shared_ptr<LoopbackTlsContext> out(new LoopbackTlsContext());
  // Handed over at once, so that each early return below frees the context through the destructor.
  out->ctx_ = ctx;
  SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
  // These BIOs read the strings in place; the parsed certificate and key are objects of their own
  // and outlive them.
  BIO* certBio = BIO_new_mem_buf(certificates.certificatePem.data(), static_cast<int>(certificates.certificatePem.size()));
  BIO* keyBio = BIO_new_mem_buf(certificates.keyPem.data(), static_cast<int>(certificates.keyPem.size()));
  d::Cert cert(certBio ? PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr) : nullptr);
  d::Key key(keyBio ? PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr) : nullptr);
  BIO_free(certBio);
  BIO_free(keyBio);
  // The context takes its own references, so `cert` and `key` can let go at return; the last check
  // refuses a key that does not belong to the certificate.
  if (!cert || !key || SSL_CTX_use_certificate(ctx, cert.get()) != 1 || SSL_CTX_use_PrivateKey(ctx, key.get()) != 1 ||
      SSL_CTX_check_private_key(ctx) != 1)
    return nullptr;
  return out;
}

LoopbackTlsContext::~LoopbackTlsContext() { SSL_CTX_free(static_cast<SSL_CTX*>(ctx_)); }

// Blocks until `plain` has returned and the pump has ended. When the handshake fails `plain` is
// never called; `fd` is left open for the caller in every case.
void serveTls(int fd, const LoopbackTlsContext& context, const std::function<void(int fd)>& plain) {
  namespace d = loopback_tls_detail;
  d::NoSigpipe noSigpipe;
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context.native()));
  if (!ssl) return;
  // A record that is no data (a ticket, an alert) returns from the read, so the pump goes on
  // forwarding answers.
  SSL_clear_mode(ssl, SSL_MODE_AUTO_RETRY);
  SSL_set_fd(ssl, fd);
  if (SSL_accept(ssl) != 1) {
    // The error queue belongs to the thread, and leftovers could mislead a later SSL_get_error on
    // it.
    ERR_clear_error();
    SSL_free(ssl);
    return;
  }
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    SSL_free(ssl);
    return;
  }
  std::thread pumping([&] {
    // Signal masks are per thread, and the pump's TLS writes happen on this one.
    d::NoSigpipe threadNoSigpipe;
    // Once the pump ends, the shutdown after it gives a handler still reading its end of the
    // stream, so that `plain` can return.
    d::pump(ssl, fd, pair[1]);
    ::shutdown(pair[1], SHUT_RDWR);
  });
  plain(pair[0]);
  ::shutdown(pair[0], SHUT_RDWR);
  // The shutdown before this ends the pump's recv; without it the join could wait forever. Closing
  // the pair and freeing the session must wait for the join, as the pump uses them until then.
  pumping.join();
  ::close(pair[0]);
  ::close(pair[1]);
  ERR_clear_error();
  SSL_free(ssl);
}

}  // namespace quillon::peers
