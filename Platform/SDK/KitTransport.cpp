#include "SDK/KitTransport.h"

#include <curl/curl.h>

#include <cctype>

#include "Foundation/Dispatch.h"

namespace sdk {

namespace KitTransport_detail {

size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace KitTransport_detail

void kitGet(const std::string& url, std::function<void(const KitAnswer& answer)> done) {
  fnd::DispatchQueue::globalQueue().async([url, done = std::move(done)] {
    KitAnswer answer;
    if (CURL* curl = curl_easy_init()) {
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
      curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &KitTransport_detail::collect);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
      if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
      curl_easy_cleanup(curl);
    }
    fnd::DispatchQueue::mainQueue().async([done, answer] { done(answer); });
  });
}

std::string kitEscape(const std::string& text) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kDigits[c >> 4]);
      out.push_back(kDigits[c & 15]);
    }
  }
  return out;
}

}  // namespace sdk
