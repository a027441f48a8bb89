#pragma once
// TLS for the loopback peers:
//
// - LoopbackCertificates: a certificate authority made for one run (or one test) and a server
//   certificate it signed for 127.0.0.1 and localhost, all in memory (PEM). A client trusts the
//   peers of the run by adding `authorityPem` to its trust, nothing else.
// - LoopbackTlsContext: the server side of those certificates, shared by every TLS listener of
//   the run.
// - serveTls: runs a plain connection handler behind TLS: the handshake on the accepted socket,
//   then the handler gets one end of a socket pair whose bytes cross the TLS session, so every
//   handler written for plain sockets (HttpServer, raw answers) serves TLS unchanged.
//
// Keys are P-256; the certificates are valid from an hour before their making for 30 days.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quillon::peers {

struct LoopbackCertificates {
  std::string authorityPem;    // the authority's certificate: what clients trust
  std::string certificatePem;  // the server's certificate (127.0.0.1, localhost)
  std::string keyPem;          // the server's private key
  // Fresh certificates (a new authority each call); empty fields when OpenSSL fails.
  static LoopbackCertificates make();
  bool empty() const { return authorityPem.empty() || certificatePem.empty() || keyPem.empty(); }
};

class LoopbackTlsContext {
 public:
  // Null when the certificates cannot be loaded.
  static std::shared_ptr<LoopbackTlsContext> create(const LoopbackCertificates& certificates);
  ~LoopbackTlsContext();
  LoopbackTlsContext(const LoopbackTlsContext&) = delete;
  LoopbackTlsContext& operator=(const LoopbackTlsContext&) = delete;

  // OpenSSL's SSL_CTX.
  void* native() const { return ctx_; }

 private:
  LoopbackTlsContext() = default;
  void* ctx_ = nullptr;
};

// Serves the accepted socket `fd` through TLS: answers the handshake (a failed one ends the
// connection), then calls `plain` with the plain end of the session and returns once it has and
// the session is closed. Cutting `fd` (shutdown) ends both.
void serveTls(int fd, const LoopbackTlsContext& context, const std::function<void(int fd)>& plain);

}  // namespace quillon::peers
