#pragma once
// WebPageServer: the loopback web server of the in-app browser and its web pages.
//
// - Pages: GET of a registered path answers its HTML ("text/html; charset=utf-8"). Built in:
//   "/bridge.html" (a page that calls the bridge: a 3005 request, the right-hand menu, the
//   theme switch and closeWebView), "/links.html" (command URLs with the marker
//   "yrk_browser_url" and special-flag links) and "/title.html" (a page with a title only).
//   While a page header is required (requirePageHeader), a page request without that header,
//   or whose value does not begin with the required prefix, is answered 403 and recorded as
//   refused: the web view's loads carry "headerfeild" = "yrktv-ios-<version>".
// - JSON: GET of a path given to setJson answers the compact JSON text; while a JSON header is
//   required (requireJsonHeader, the client's "httpyrk"), a request without it or with another
//   value is answered 403.
// - "/upload" (POST): a body of "application/octet-stream" that is a JPEG picture (starts
//   FF D8, ends FF D9) is kept and answered {"rs":1,"redirect":<uploadRedirect>}; anything else
//   {"rs":0}.
// - "/form" (POST): a "multipart/form-data; boundary=..." body is split into its parts (name,
//   file name, content type, bytes), kept, and answered with an HTML page whose title is
//   "表单已收到" and that lists the part names; a body that is not such a form is answered 400.
// - Anything else: 404.
//
// Thread-safe: requests are served on the listener's connection threads. Loopback only.

#include "HttpServer.h"
#include "KeptRecords.h"

#include "Foundation/Value.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

class WebPageServer {
 public:
  struct FormPart {
    std::string name;
    std::optional<std::string> fileName;
    std::string contentType;
    fnd::Bytes data;
  };
  struct Recorded {
    HttpRequest request;
    bool refused = false;
  };

  WebPageServer();
  ~WebPageServer();
  WebPageServer(const WebPageServer&) = delete;
  WebPageServer& operator=(const WebPageServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return http_.port(); }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string urlFor(std::string_view path) const;

  void setPage(const std::string& path, std::string html);
  void setJson(const std::string& path, const fnd::Value& json);
  void requirePageHeader(std::string name, std::string valuePrefix);
  void requireJsonHeader(std::string name, std::string value);
  void setUploadRedirect(std::string url);

  // The built-in pages (also for tests that serve them elsewhere).
  static std::string bridgePage();
  static std::string linksPage();

  // What it keeps of the requests, uploads and forms is the newest of them (KeptRecords' bounds).
  std::vector<Recorded> requests() const;
  std::vector<Recorded> requestsFor(std::string_view path) const;
  // The JPEG bodies taken by "/upload".
  std::vector<fnd::Bytes> uploads() const;
  // The forms taken by "/form", each as its parts in order.
  std::vector<std::vector<FormPart>> forms() const;

  // Splits a multipart body; none when the boundary never opens a part or the end is missing.
  static std::optional<std::vector<FormPart>> parseMultipart(const fnd::Bytes& body, const std::string& boundary);

 private:
  HttpResponse handle(const HttpRequest& request);

  HttpServer http_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> pages_;
  std::map<std::string, std::string> json_;
  std::string pageHeader_, pageHeaderPrefix_;
  std::string jsonHeader_, jsonHeaderValue_;
  std::string uploadRedirect_;
  KeptRecords<Recorded> requests_;
  KeptRecords<fnd::Bytes> uploads_;
  KeptRecords<std::vector<FormPart>> forms_;
};

}  // namespace quillon::peers
