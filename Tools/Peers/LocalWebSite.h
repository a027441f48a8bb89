#pragma once
// LocalWebSite: the web server of a local run. It serves, over HTTP GET, the documents and pages
// the program fetches from its web hosts (the news web server, the live-video web server, the
// user centre and the others all name this one server):
//
//   - configurations: the left menu, the grouped function menu, the market tab's menu, the
//     product categories, the start captions;
//   - documents: trading rules, the dragon-tiger list, new stocks, plate introductions;
//   - pages of the in-app browser (HTML), the tools page of the decision page among them.
//
// Documents are kept per path (the query is ignored); a few families are made per request from
// the path (a plate's introduction by its code). What is written follows the documents' formats,
// with contents made up for the run: no outside address appears in them, pictures point at the
// image server given to the constructor.
//
// A path without a document is answered 404 and remembered (missing()), so a run shows what the
// program asked for that the site lacks. Tests may replace or add documents.
//
// Thread-safe: requests are served on the listener's connection threads.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"
#include "KeptRecords.h"

namespace quillon::peers {

class SimExchange;

class LocalWebSite {
 public:
  struct Document {
    std::string contentType;
    std::string body;
  };
  // Makes the document of a path under a prefix (the rest of the path after the prefix); none:
  // 404.
  using Maker = std::function<std::optional<Document>(const std::string& rest)>;

  // The information page and the outside stock-screening page (settings name them whole).
  static constexpr char kInfoPagePath[] = "/wap/info/index.html";
  static constexpr char kStockScreeningPath[] = "/pintoscreen/othtoscreen.html";
  // The research report page the market menu shows among the market pages (a web page).
  static constexpr char kReportPagePath[] = "/wap/market/report.html";
  // The adviser file server's notices (one JSON document per stock) and their pages.
  static constexpr char kAdviserPath[] = "/cdn/back_jptg/";
  static constexpr char kAdviserPagePath[] = "/wap/adviser/";

  // `imageBase`: "http://127.0.0.1:port" of the image server; the documents name securities of
  // `exchange` (none: documents without securities).
  explicit LocalWebSite(std::string imageBase = "", std::shared_ptr<const SimExchange> exchange = nullptr);
  ~LocalWebSite();
  LocalWebSite(const LocalWebSite&) = delete;
  LocalWebSite& operator=(const LocalWebSite&) = delete;

  // Serves HTTPS with `tls` (before start).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls) { http_.useTls(std::move(tls)); }
  bool start(uint16_t port);
  void stop();
  uint16_t port() const { return http_.port(); }
  // "http://127.0.0.1:<port>" ("https://" when serving TLS).
  std::string base() const;

  void setJson(const std::string& path, const fnd::Value& json);
  // The notice document {"data": {"time", "title", "urlPath", "code"}} for the path after
  // kAdviserPath; none for a malformed path or a code the exchange does not know.
  std::optional<fnd::Value> adviserNotice(const std::string& rest) const;
  void setPage(const std::string& path, std::string html);
  void setPrefix(const std::string& prefix, Maker maker);
  // Answers the GET requests no document or prefix took before they count as missing (the news
  // web server's tree and favourites); none: not its path either.
  using Fallback = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
  void setFallback(Fallback fallback);

  // Paths asked for that had no document, in order, each once (the newest of them, as
  // KeptRecords bounds them; one dropped from there is told again when asked for again).
  std::vector<std::string> missing() const;
  // Told each such path once, as it is asked for (on a connection thread).
  void setMissingObserver(std::function<void(const std::string& path)> observer);
  // Paths served (with or without a document), in order (the newest of them).
  std::vector<std::string> served() const;

  // The JSON documents of the site (path -> document), as start() installs them.
  std::map<std::string, fnd::Value> standardJson() const;

 private:
  HttpResponse handle(const HttpRequest& request);
  void install();

  std::string imageBase_;
  std::shared_ptr<const SimExchange> exchange_;
  HttpServer http_;
  mutable std::mutex mutex_;
  std::map<std::string, Document> documents_;
  std::vector<std::pair<std::string, Maker>> prefixes_;
  Fallback fallback_;
  KeptRecords<std::string> missing_;
  std::function<void(const std::string&)> missingObserver_;
  KeptRecords<std::string> served_;
};

}  // namespace quillon::peers
