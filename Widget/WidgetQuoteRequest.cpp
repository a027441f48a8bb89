/*
 * Checks codes, builds the request address, fetches it with libcurl and picks the entries out of
 * the answer. httpFetch does the blocking transfer on a global queue and hands the outcome to the
 * main queue. addressFor does not call isWidgetCode, so checking the codes is up to the caller.
 * addressFor, entriesOf and httpFetch report failure as nullopt, with no reason given.
 */
#include "WidgetQuoteRequest.h"

#include <curl/curl.h>

#include <mutex>

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Url.h"

namespace yrk::widget_quote_request {

namespace widget_quote_request_detail {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

struct Body {
  std::string bytes;
  bool tooLarge = false;
};

// libcurl calls this for each piece received, and returning another count than the piece's size
// makes curl_easy_perform fail. The bound is tested before appending, so a body of exactly
// kMaxReplyBytes is kept and one more byte ends it.
size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t n = size * count;
  if (body->bytes.size() + n > kMaxReplyBytes) {
    body->tooLarge = true;
    return 0;  // ends the transfer
  }
  body->bytes.append(data, n);
  return n;
}

void initialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace widget_quote_request_detail

bool isWidgetCode(const std::string& code) {
  namespace d = widget_quote_request_detail;
  if (code.size() < 3 || code.size() > 10 || !d::isAsciiLetter(code[0]) || !d::isAsciiLetter(code[1])) return false;
  for (char c : code)
    if (!d::isAsciiLetter(c) && !d::isAsciiDigit(c)) return false;
  return true;
}

std::string escape(const std::string& text) {
  namespace d = widget_quote_request_detail;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    if (d::isAsciiLetter(c) || d::isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(c);
    } else {
      // Without the cast a byte such as 0xE4 would be negative where char is signed and index
      // outside kHex; with it the result is "%E4".
      const auto byte = static_cast<unsigned char>(c);
      out += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return out;
}

std::optional<std::string> addressFor(const std::string& base, const std::vector<std::string>& codes) {
  auto url = fnd::Url::parse(base);
  if (!url || !url->host() || (url->scheme() != "http" && url->scheme() != "https")) return std::nullopt;
  std::string address = base;
  if (address.empty() || address.back() != '/') address.push_back('/');
  address += "index.php?stockcode=";
  for (size_t i = 0; i < codes.size(); ++i) {
    // The commas between codes are written raw, whereas one inside a code becomes "%2C", so the
    // two stay distinct.
    if (i > 0) address.push_back(',');
    address += escape(codes[i]);
  }
  return address;
}

std::optional<fnd::Value> entriesOf(const std::string& body, size_t limit) {
  const fnd::Value json = fnd::json::parse(body);
  if (!json.isDictionary() || !json["data"].isArray()) return std::nullopt;
  fnd::Value entries = fnd::Value::array();
  for (const auto& item : json["data"].items()) {
    // The limit counts entries taken, not items seen: with limit 2, [7, {a}, {b}, {c}] gives a and
    // b.
    if (entries.count() >= limit) break;
    if (item.isDictionary()) entries.append(item);
  }
  return entries;
}

void httpFetch(const std::string& url, double timeoutSeconds, Done done) {
  namespace d = widget_quote_request_detail;
  d::initialiseCurl();
  fnd::DispatchQueue::globalQueue().async([url, timeoutSeconds, done = std::move(done)]() mutable {
    std::optional<std::string> result;
    if (CURL* curl = curl_easy_init()) {
      d::Body body;
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
      // Keeps libcurl from using signals for time-outs, which do not suit a transfer on a worker
      // thread.
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
      curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, d::collect);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
      long status = 0;
      if (curl_easy_perform(curl) == CURLE_OK && !body.tooLarge &&
          curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 && status < 300)
        result = std::move(body.bytes);
      curl_easy_cleanup(curl);
    }
    // Also reached when curl_easy_init gives null, so done still gets its nullopt.
    fnd::DispatchQueue::mainQueue().async([done = std::move(done), result = std::move(result)]() mutable {
      done(std::move(result));
    });
  });
}

}  // namespace yrk::widget_quote_request
