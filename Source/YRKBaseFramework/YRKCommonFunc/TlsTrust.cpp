#include "TlsTrust.h"

#include <curl/curl.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>
#include <vector>

namespace yrk::TlsTrust {

namespace tls_trust_detail {

struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Cert = std::unique_ptr<X509, CertFree>;

struct Trusted {
  std::string pem;
  std::vector<Cert> certificates;
};

std::mutex mutex;
std::shared_ptr<const Trusted> trusted;

std::shared_ptr<const Trusted> current() {
  std::lock_guard lock(mutex);
  return trusted;
}

std::vector<Cert> parse(const std::string& pem) {
  std::vector<Cert> out;
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  if (!bio) return out;
  while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) out.emplace_back(cert);
  ERR_clear_error();  // the end of the text reads as an error
  BIO_free(bio);
  return out;
}

// libcurl's TLS set-up hook: the system's authorities are loaded already; these are added.
CURLcode addAuthorities(CURL*, void* sslContext, void* userData) {
  const auto* given = static_cast<const Trusted*>(userData);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  for (const Cert& cert : given->certificates) X509_STORE_add_cert(store, cert.get());
  ERR_clear_error();  // an authority the store holds already
  return CURLE_OK;
}

}  // namespace tls_trust_detail

bool trustAuthorities(const std::string& pem) {
  namespace d = tls_trust_detail;
  std::shared_ptr<const d::Trusted> next;
  if (!pem.empty()) {
    auto parsed = std::make_shared<d::Trusted>();
    parsed->certificates = d::parse(pem);
    if (parsed->certificates.empty()) return false;
    parsed->pem = pem;
    next = std::move(parsed);
  }
  std::lock_guard lock(d::mutex);
  d::trusted = std::move(next);
  return true;
}

std::string authorities() {
  auto trusted = tls_trust_detail::current();
  return trusted ? trusted->pem : std::string();
}

void applyTo(void* curlEasy) {
  namespace d = tls_trust_detail;
  auto trusted = d::current();
  if (!trusted) return;
  // The hook's data must outlive the transfer: an authority once trusted is kept for the run,
  // and never freed at exit, when a transfer of the URL session's thread may still be in its
  // handshake.
  static auto& keptMutex = *new std::mutex;
  static auto& kept = *new std::vector<std::shared_ptr<const d::Trusted>>;
  {
    std::lock_guard lock(keptMutex);
    if (kept.empty() || kept.back() != trusted) kept.push_back(trusted);
  }
  CURL* easy = static_cast<CURL*>(curlEasy);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &d::addAuthorities);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, const_cast<d::Trusted*>(trusted.get()));
}

}  // namespace yrk::TlsTrust
