/*
 * Runs one blocking libcurl transfer for each address that passes the host check. The write
 * callback gathers the body in a sink on the caller's stack and stops the transfer once the bound
 * is passed. The result is then judged in order: too long, failed or not 2xx, and otherwise the
 * body is moved out to the caller. Handle and sink belong to a single call.
 */
#include "AdvertisementDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "CMLogMessage.h"
#include "Foundation/Url.h"
#include "TlsTrust.h"
#include "YRKAppContext.h"

namespace yrk {

namespace AdvertisementDownloader_detail {

std::string lowercase(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

struct Sink {
  fnd::Bytes body;
  size_t maxBytes = 0;
  bool tooLong = false;
};

// libcurl takes any return other than the number of bytes offered as a write error and aborts.
// With a bound of 10 and 8 bytes held, a chunk of 3 is refused (11 > 10), while a chunk of 2 fits
// exactly.
size_t append(char* data, size_t size, size_t count, void* userData) {
  auto* sink = static_cast<Sink*>(userData);
  const size_t n = size * count;
  if (sink->body.size() + n > sink->maxBytes) {
    sink->tooLong = true;
    return 0;  // stops the transfer
  }
  sink->body.insert(sink->body.end(), data, data + n);
  return n;
}

}  // namespace AdvertisementDownloader_detail

namespace AdD = AdvertisementDownloader_detail;

AdvertisementDownloader::AdvertisementDownloader() : AdvertisementDownloader(configuredHosts()) {}

AdvertisementDownloader::AdvertisementDownloader(std::vector<std::string> hosts, double timeout)
    : hosts_(std::move(hosts)), timeout_(timeout) {}

std::vector<std::string> AdvertisementDownloader::configuredHosts() {
  std::vector<std::string> hosts;
  for (const fnd::Value& host : YRKConfiguredSetting("AdvertHosts").items())
    if (host.isString() && !host.str().empty()) hosts.push_back(host.str());
  return hosts;
}

bool AdvertisementDownloader::isAllowed(std::string_view url, const std::vector<std::string>& hosts) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed) return false;
  const std::string scheme = AdD::lowercase(parsed->scheme());
  if ((scheme != "http" && scheme != "https") || !parsed->host() || parsed->host()->empty()) return false;
  // An address with a user part is refused even if its host is listed.
  if (parsed->user()) return false;
  const std::string host = AdD::lowercase(*parsed->host());
  // The whole host name must match, so a subdomain of a listed host is refused, and an empty list
  // refuses everything.
  return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& h) { return AdD::lowercase(h) == host; });
}

std::string AdvertisementDownloader::redacted(std::string_view url) {
  // find gives npos, the largest size_t, when a mark is absent, so the smaller value is the first
  // mark present; with neither, the whole text is kept.
  const size_t cut = std::min(url.find('?'), url.find('#'));
  return std::string(url.substr(0, std::min(cut, url.size())));
}

std::optional<fnd::Bytes> AdvertisementDownloader::fetch(const std::string& url, size_t maxBytes) const {
  if (!isAllowed(url, hosts_)) {
    CMLOG(CMLogLevelInfo, "advertisement download refused (not an allowed host): %@", redacted(url));
    return std::nullopt;
  }
  CURL* curl = curl_easy_init();
  if (!curl) return std::nullopt;
  AdD::Sink sink;
  sink.maxBytes = maxBytes;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AdD::append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // Keeps libcurl from using signals for time-outs, which does not suit fetches on several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Takes effect when the server announces the length; append enforces the bound when it does not.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout_ * 1000));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ * 1000));
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  TlsTrust::applyTo(curl);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // Tested before the general failure, because a stop by append comes back as a write error and
  // would be logged as such.
  if (sink.tooLong || rc == CURLE_FILESIZE_EXCEEDED) {
    CMLOG(CMLogLevelInfo, "advertisement download too large (over %@ bytes): %@", fnd::Value(uint64_t(maxBytes)),
          redacted(url));
    return std::nullopt;
  }
  if (rc != CURLE_OK || status < 200 || status >= 300) {
    CMLOG(CMLogLevelInfo, "advertisement download failed (%@, status %@): %@", fnd::Value(curl_easy_strerror(rc)),
          fnd::Value(int64_t(status)), redacted(url));
    return std::nullopt;
  }
  // A member of a local is not moved implicitly on return, so without std::move the body would be
  // copied.
  return std::move(sink.body);
}

}  // namespace yrk
