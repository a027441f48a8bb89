#pragma once
// StockContentServer: the stock page's documents on the news web server, made up from the
// simulated exchange's securities (a code the exchange does not list is 404):
//
//   news lists, pages N = 1..3 ("/1.json" is the first), of a code path P = <market>/<last two
//   digits>/<code without market> (the fund path F = <last two>/<code without market>):
//     /wap/data/ipad/stock/P/list/N.json     news            /wap/data/ipad/stock/P/gsgg/N.json  announcements
//     /wap/data/ipad/stock/P/yjbg/N.json     research        /wap/data/ipad/sector/P/list/N.json plate news
//     /wap/data/ipad/fund/F/jjgg/N.json      fund notices
//   each a list whose first element is {"header": {"nextPage", "lastPage", "columns": [{"type",
//   "typeName"}]}, "data": [{"id", "otime" ("yyyy-MM-dd HH:mm:ss"), "source", "stockcode",
//   "stockname", "summary", "title", "type", "url"}]}; 10 items a page, newest first, one every
//   2 hours 20 minutes back from the hour before `now` (Beijing time), so none lies ahead. "nextPage" and "lastPage" are absolute addresses
//   on the serving host, in the spelling of the request (a repeated slash is kept), so the
//   client can compare them with the page it asked for; the last page names itself as next.
//   Page 99 of any list is a malformed document (not JSON), page 98 an empty list.
//   data side: /wap/data/ipad/stock/<market>/<last two>/<code without market>/f10/F10_Sjm.json
//   (any "keytime"): [{"header": {"type": {"1".."4": name}}, "data": [{"title", "url", "type",
//   "newsid", "newsDate"}]}], eight items of the four types over the last days; each "url" names
//   .../f10/sjm/<newsid>.json, the detail: trading seats (type 1) [{"header": {"yybmc", "mrje",
//   "mcje", "dw"}, "data": [{"newsid", "mindata": [{"yybmc", "mrje", "mcje"}]}]}], else
//   [{"data": [{"newsid", and the figures of the type}]}].
//   fundamentals: .../<code without market>/f10/F10_Jbm.json?keytime=<digits> (a missing or
//   non-digit "keytime" is 400): [{"header": {"columns": [{"key", "typ", "keyName"}]}, "data":
//   {key: {"title", "newsDate", "url"}}}], text blocks (typ "1", the title a text) and grids
//   (typ "2", the title a list of one-entry objects label -> value) from the security's figures.
//   concepts: .../<code without market>/f10/Cpbd_Gntc.json: [{"header": {"error": 0}, "data":
//   {"gntcYrkbk": "所属概念：<plate>", "gntcArray": [one paragraph a concept]}}] of the security's
//   plate; an unknown security is 404.
//   F10 pages (HTML): /wap/data/ipad/stock/<market>/<last two>/<code without market>/f10/f10.html,
//   /wap/data/ipad/fund/F/f10/f10.html, /wap/html/1/spsc/<CODE>/1.html (indexes) and
//   /wap/news/stock/<market>/<code without market>/trader-index.html.
//
// Repeated slashes in a path match as one. handle() answers what start() serves (none: not a
// path of this server), so that the local run's web server can serve these too. Thread-safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "SimExchange.h"

namespace quillon::peers {

class StockContentServer {
 public:
  using Now = std::function<int64_t()>;
  static constexpr int kPages = 3;
  static constexpr int kPageSize = 10;
  static constexpr int kMalformedPage = 99;
  static constexpr int kEmptyPage = 98;
  static constexpr size_t kRecorded = 4096;

  // Without `now` the documents are dated from the wall clock.
  explicit StockContentServer(std::shared_ptr<const SimExchange> exchange, Now now = {});
  ~StockContentServer();
  StockContentServer(const StockContentServer&) = delete;
  StockContentServer& operator=(const StockContentServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const;
  // "http://127.0.0.1:<port>".
  std::string base() const;
  // Requests answered whose path (repeated slashes as one) begins with `pathPrefix`.
  size_t requestCount(const std::string& pathPrefix) const;

  // `ownBase`: the scheme and host the answer's addresses name (empty: "http://" and the
  // request's Host).
  std::optional<HttpResponse> handle(const HttpRequest& request, const std::string& ownBase = "") const;

  // The title of item `index` (0 the newest) of page `page` of a list of `code`; `kind` is the
  // list's folder name ("list", "gsgg", "yjbg", "jjgg").
  std::string itemTitle(const std::string& code, const std::string& kind, int page, int index) const;

 private:
  std::optional<HttpResponse> newsList(const HttpRequest& request, const std::string& path, const std::string& self) const;
  std::optional<HttpResponse> f10Page(const std::string& target) const;
  std::optional<HttpResponse> dataSide(const std::vector<std::string>& parts, const std::string& self) const;
  std::optional<HttpResponse> fundamentals(const HttpRequest& request, const std::vector<std::string>& parts) const;
  HttpResponse concepts(const std::vector<std::string>& parts) const;

  std::shared_ptr<const SimExchange> exchange_;
  Now now_;
  std::unique_ptr<HttpServer> server_;
  mutable std::mutex lock_;
  mutable std::vector<std::string> paths_;
};

}  // namespace quillon::peers
