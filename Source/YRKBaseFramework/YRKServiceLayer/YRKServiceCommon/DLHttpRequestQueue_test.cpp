// HTTPS through DLHttpRequestQueue against a loopback TLS server whose certificate (testdata/tls,
// a test certificate for 127.0.0.1) is trusted only where a request says so.

#include "DLHttpRequestQueue.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <atomic>
#include <memory>
#include <string>

#include "DLTestSupport.h"
#include "Foundation/FileSystem.h"
#include "HttpServer.h"
#include "TestSupport/SourcePath.h"

namespace yrk {
namespace DLHttpRequestQueue_test {

// Reads a file from testdata/tls beside this source. A missing file gives an empty string, which
// leaves the server without a certificate and makes its start fail.
std::string readText(const std::string& name) {
  const auto path = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "tls" / name;
  const auto bytes = fnd::fs::readFile(path.string());
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Answers every request over TLS with 200 and the request's body, or cuts the handshake.
class TlsEchoServer {
 public:
  TlsEchoServer() : ctx_(SSL_CTX_new(TLS_server_method())) {
    const std::string cert = readText("loopback-cert.pem");
    const std::string key = readText("loopback-key.pem");
    BIO* certBio = BIO_new_mem_buf(cert.data(), static_cast<int>(cert.size()));
    BIO* keyBio = BIO_new_mem_buf(key.data(), static_cast<int>(key.size()));
    X509* x509 = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* pkey = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    // The context takes its own references to the certificate and key, so both are freed below
    // whatever the outcome. A null from either PEM reader leaves ready_ false.
    ready_ = x509 && pkey && SSL_CTX_use_certificate(ctx_, x509) == 1 && SSL_CTX_use_PrivateKey(ctx_, pkey) == 1;
    X509_free(x509);
    EVP_PKEY_free(pkey);
    BIO_free(certBio);
    BIO_free(keyBio);
  }
  ~TlsEchoServer() {
    // The listener stops before the context is freed because serve creates its sessions from that
    // context.
    listener_.stop();
    SSL_CTX_free(ctx_);
  }
  bool start() { return ready_ && listener_.start(0, [this](int fd) { serve(fd); }); }
  uint16_t port() const { return listener_.port(); }
  size_t answered() const { return answered_.load(); }

 private:
  void serve(int fd) {
    SSL* ssl = SSL_new(ctx_);
    SSL_set_fd(ssl, fd);
    // A client that refuses the certificate makes the handshake fail here, so its connection is
    // neither answered nor counted.
    if (SSL_accept(ssl) == 1) {
      std::string request;
      char buffer[4096];
      // Total length of the request, unknown (npos) until the head has arrived. A head of 100
      // bytes with Content-Length 15 makes it 115, and reading goes on until that many bytes are
      // there.
      size_t need = std::string::npos;
      while (need == std::string::npos || request.size() < need) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
        const size_t end = request.find("\r\n\r\n");
        if (end != std::string::npos && need == std::string::npos) {
          const size_t length = request.find("Content-Length: ");
          need = end + 4 + (length == std::string::npos ? 0 : std::stoul(request.substr(length + 16)));
        }
      }
      // A connection that ended before its head was complete is echoed as an empty body.
      const std::string body = need == std::string::npos ? "" : request.substr(request.find("\r\n\r\n") + 4);
      const std::string answer =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
      SSL_shutdown(ssl);
      ++answered_;
    }
    SSL_free(ssl);
    ERR_clear_error();
  }

  SSL_CTX* ctx_;
  bool ready_ = false;
  quillon::peers::LoopbackListener listener_;
  std::atomic<size_t> answered_{0};
};

// Sends one request through a queue of its own and waits for the completion.
DLHttpRequestQueue::Response exchange(DLHttpRequestQueue::Request request) {
  DLHttpRequestQueue queue;
  // The result and flag are shared with the completion because it can run after this function has
  // returned: if the wait gives up, the queue's destructor cancels the request and its -999 answer
  // arrives later.
  auto done = std::make_shared<DLHttpRequestQueue::Response>();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  queue.send(std::move(request), [done, finished](const DLHttpRequestQueue::Response& r) {
    *done = r;
    // The flag is set after the response is copied, so whoever sees it true can read the whole
    // response.
    finished->store(true);
  });
  EXPECT_TRUE(test::waitUntil([finished] { return finished->load(); }));
  return *done;
}

TEST(DLHttpRequestQueueTls, PostsOverTlsOnlyToAVerifiedServer) {
  TlsEchoServer server;
  ASSERT_TRUE(server.start());
  const std::string trusted = readText("loopback-cert.pem");
  const std::string port = std::to_string(server.port());
  struct Case {
    const char* name;
    std::string url;
    bool trust;
    int64_t error;
  };
  const Case cases[] = {
      {"trusted certificate for the address", "https://127.0.0.1:" + port + "/kesb_req", true,
       DLHttpRequestQueue::kErrorNone},
      {"a certificate the system does not trust", "https://127.0.0.1:" + port + "/kesb_req", false,
       DLHttpRequestQueue::kErrorServerCertificateUntrusted},
      {"a certificate for another host", "https://localhost:" + port + "/kesb_req", true,
       DLHttpRequestQueue::kErrorServerCertificateUntrusted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DLHttpRequestQueue::Request request;
    request.url = c.url;
    request.headers = {{"Content-Type", "application/json"}};
    // These 15 bytes are what the server must echo, which checks that the body survives both
    // directions unchanged.
    const std::string body = R"({"REQUESTS":[]})";
    request.body.assign(body.begin(), body.end());
    if (c.trust) request.trustedCertificates = trusted;
    const DLHttpRequestQueue::Response response = exchange(std::move(request));
    EXPECT_EQ(response.errorCode, c.error);
    // The refused cases end in the handshake, before there is a status or body to compare.
    if (c.error == DLHttpRequestQueue::kErrorNone) {
      EXPECT_EQ(response.statusCode, 200);
      EXPECT_EQ(std::string(response.body.begin(), response.body.end()), body);
    }
  }
  // Only the verified exchange got as far as a request.
  EXPECT_EQ(server.answered(), 1u);
}

}  // namespace DLHttpRequestQueue_test
}  // namespace yrk
