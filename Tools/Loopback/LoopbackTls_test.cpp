// HTTPS on the loopback server: a client that trusts the run's authority gets the answer; one
// that trusts another authority, or none, fails the handshake with a certificate error.
#include "LoopbackTls.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "HttpServer.h"

namespace LoopbackTls_test {

using namespace quillon::peers;

struct Exchange {
  bool handshake = false;
  long verifyResult = X509_V_OK;
  std::string answer;  // what the server sent back, up to the end of the stream
};

// One "GET /<path>" over TLS to 127.0.0.1:`port`, trusting only `authorityPem` (empty: nothing)
// and checking the certificate names 127.0.0.1.
Exchange get(uint16_t port, const std::string& authorityPem, const std::string& path) {
  Exchange out;
  SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
  SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
  if (!authorityPem.empty()) {
    BIO* bio = BIO_new_mem_buf(authorityPem.data(), static_cast<int>(authorityPem.size()));
    X509* ca = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), ca);
    X509_free(ca);
    BIO_free(bio);
  }
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  SSL* ssl = SSL_new(ctx);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), "127.0.0.1");
    SSL_set_fd(ssl, fd);
    out.handshake = SSL_connect(ssl) == 1;
    out.verifyResult = SSL_get_verify_result(ssl);
    if (out.handshake) {
      const std::string request = "GET /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
      SSL_write(ssl, request.data(), static_cast<int>(request.size()));
      char buffer[4096];
      for (int n; (n = SSL_read(ssl, buffer, sizeof buffer)) > 0;) out.answer.append(buffer, static_cast<size_t>(n));
    }
  }
  ERR_clear_error();
  SSL_free(ssl);
  ::close(fd);
  SSL_CTX_free(ctx);
  return out;
}

class LoopbackTlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { certificates_ = new LoopbackCertificates(LoopbackCertificates::make()); }
  static void TearDownTestSuite() { delete certificates_; }
  void SetUp() override {
    ASSERT_FALSE(certificates_->empty());
    auto tls = LoopbackTlsContext::create(*certificates_);
    ASSERT_TRUE(tls);
    server.useTls(tls);
    ASSERT_TRUE(server.start());
  }
  static LoopbackCertificates* certificates_;
  HttpServer server{[](const HttpRequest& r) {
    HttpResponse response;
    if (r.target == "/raw") {
      response.writeRaw = [](int fd) { writeAll(fd, fnd::Bytes{'H', 'T', 'T', 'P', '/', '1', '.', '0', ' ', '2', '0', '4', '\r', '\n', '\r', '\n'}); };
      return response;
    }
    response.body.assign(r.target.begin(), r.target.end());
    return response;
  }};
};
LoopbackCertificates* LoopbackTlsTest::certificates_ = nullptr;

TEST_F(LoopbackTlsTest, ServesHttpsToAClientThatTrustsTheRunsAuthority) {
  EXPECT_EQ(server.baseUrl(), "https://127.0.0.1:" + std::to_string(server.port()));
  Exchange page = get(server.port(), certificates_->authorityPem, "page?x=1");
  ASSERT_TRUE(page.handshake);
  EXPECT_EQ(page.verifyResult, X509_V_OK);
  EXPECT_EQ(page.answer, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n/page?x=1");
  // An answer the handler writes itself crosses the session as well.
  EXPECT_EQ(get(server.port(), certificates_->authorityPem, "raw").answer, "HTTP/1.0 204\r\n\r\n");
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(LoopbackTlsTest, RefusesAClientThatDoesNotTrustTheRunsAuthority) {
  const LoopbackCertificates otherRun = LoopbackCertificates::make();
  for (const std::string& trusted : {std::string(), otherRun.authorityPem, certificates_->certificatePem}) {
    SCOPED_TRACE(trusted.empty() ? "no authority" : trusted.substr(0, 80));
    const Exchange page = get(server.port(), trusted, "secret");
    EXPECT_FALSE(page.handshake);
    EXPECT_NE(page.verifyResult, X509_V_OK);
    EXPECT_EQ(page.answer, "");
  }
  EXPECT_EQ(server.requestCount(), 0u);
  // The refused handshakes left the server serving.
  EXPECT_TRUE(get(server.port(), certificates_->authorityPem, "after").handshake);
}

TEST_F(LoopbackTlsTest, StopEndsAnOpenSession) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(server.port());
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // A client that never says a word: stop must not wait for its handshake.
  server.stop();
  char byte;
  EXPECT_LE(::recv(fd, &byte, 1, 0), 0);
  ::close(fd);
}

}  // namespace LoopbackTls_test
