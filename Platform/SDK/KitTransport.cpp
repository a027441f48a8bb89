/*
 * Runs one blocking libcurl request per call on a global queue and posts the answer to the main
 * queue. GET and POST share one path, and the content type decides between them.
 */
#include "SDK/KitTransport.h"

#include <curl/curl.h>

#include <cctype>

#include "Foundation/Dispatch.h"
#include "Foundation/Url.h"

namespace sdk {

namespace KitTransport_detail {

// libcurl calls this once per piece of the body, so it appends. Returning anything other than the
// size received would abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace KitTransport_detail

void kitGet(const std::string& url, std::function<void(const KitAnswer& answer)> done) {
  kitPost(url, std::string(), std::string(), std::move(done));
}

void kitPost(const std::string& url, std::string body, const std::string& contentType,
             std::function<void(const KitAnswer& answer)> done) {
  fnd::DispatchQueue::globalQueue().async([url, body = std::move(body), contentType, done = std::move(done)] {
    KitAnswer answer;
    if (CURL* curl = curl_easy_init()) {
      curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
      curl_slist* headers = nullptr;
      // An empty content type means a GET, which is how kitGet gets here; a body passed without a
      // type is not sent.
      if (!contentType.empty()) {
        const std::string header = "Content-Type: " + contentType;
        headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // libcurl keeps this pointer without copying, so body, held by the block, must outlive the
        // transfer. The explicit size lets it contain NUL bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      }
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
      // Keeps libcurl from using signals for timeouts, which is needed off the main thread. The
      // "*" below bypasses any proxy set in the environment.
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
      curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &KitTransport_detail::collect);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
      // On failure status stays 0, though body may hold what came before the error.
      if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
      curl_easy_cleanup(curl);
      if (headers) curl_slist_free_all(headers);
    }
    fnd::DispatchQueue::mainQueue().async([done, answer] { done(answer); });
  });
}

std::string kitEscape(const std::string& text) { return fnd::percentEncodeKeeping(text, "-_.~"); }

std::string kitLower(std::string text) {
  // Only A to Z change, whatever the locale, so UTF-8 bytes pass through intact.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace sdk
