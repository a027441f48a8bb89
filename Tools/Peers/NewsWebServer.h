#pragma once
// NewsWebServer: the news web server of a local run and of the news tests. It serves, over HTTP
// GET, the files of a folder (the tree NewsFixtureTree writes), with "http://{{host}}" in JSON
// and HTML files replaced by its own address, and the news favourites of each user:
//
//   /user/news/favorite?userid=U&page=P&token=T      -> {"Data": {"RepDataFavoriteNews": [{"news":
//                                                      [{"title", "clickurl", "storetime"}],
//                                                      "header": {"page", "totalpage", "last",
//                                                      "next" (the following page, "" on the
//                                                      last)}}]}}
//   /user/news/collect?userid=U&title=T&clickurl=C&token=T        -> {"Err": 0}
//   /user/news/deletefavorite?userid=U&title=T&clickurl=C&token=T -> {"Err": 0}
// The token must be a session token of the user U (the account check), else {"Err": 1} and
// nothing changes; values are read percent-decoded. A page holds 10 favourites, newest first.
//
// PDF documents (pdfDocument(size): a readable PDF of kPdfPages pages of exactly `size` bytes,
// beginning with "%PDF-" and ending with "%%EOF\n", filled up with comment lines; a size below
// the document's own gives the document unfilled); any query is ignored:
//   /wap/pdf/report.pdf        kPdfSize bytes with Content-Length
//   /wap/pdf/nolength.pdf      kPdfSize bytes without Content-Length (the connection's end ends it)
//   /wap/pdf/slow.pdf          kSlowPdfSize bytes with Content-Length, kSlowChunk bytes every
//                              kSlowPause seconds; while setHoldSlow(true) it stops after the
//                              first chunk until released or the client goes
//   /wap/pdf/cut.pdf           announces kPdfSize, sends half and closes
//   /wap/pdf/cutnolength.pdf   no length, half of the document, closes
//   /wap/pdf/huge.pdf          announces 1 GiB, sends one chunk and closes
//
// The lottery help folder, /wap/data/lottery/czsm/<file>, and the activity rules page come from
// LotteryHelpPages (a file it has none of: 404 with an HTML page saying so). The lottery's older
// JSON lists (/wap/data/lottery/kjgg/..., /wap/data/lottery/home.json) come from LotteryWebLists,
// their addresses on this server's own address (a document it has none of: 404 "{}").
//
// Paths are taken only below the folder (no "..", no hidden names); anything else, and a missing
// file, is 404. Files of other kinds are served with their type by extension (png, jpg, html,
// json, else octet-stream).
//
// handle() answers a request the way start() serves it (none: not a path of this server), so
// that another server can serve the news too. Thread-safe.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "KeptRecords.h"

namespace quillon::peers {

class NewsWebServer {
 public:
  // The user a session token belongs to; none for an unknown token.
  using TokenCheck = std::function<std::optional<std::string>(const std::string& token)>;

  NewsWebServer(std::string folder, TokenCheck tokenCheck);
  ~NewsWebServer();
  NewsWebServer(const NewsWebServer&) = delete;
  NewsWebServer& operator=(const NewsWebServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return http_.port(); }
  std::string base() const;

  // The answer to `request` (`ownBase`: the address that stands for "{{host}}"; empty: the
  // request's Host header); none when the path is not this server's.
  std::optional<HttpResponse> handle(const HttpRequest& request, const std::string& ownBase = "");

  struct Favourite {
    std::string title;
    std::string clickurl;
    std::string storetime;
  };
  static constexpr size_t kPdfSize = 2048;
  static constexpr int kPdfPages = 3;
  static constexpr size_t kSlowPdfSize = 64 * 1024;
  static constexpr size_t kSlowChunk = 4096;
  static constexpr double kSlowPause = 0.1;
  static std::string pdfDocument(size_t size);
  void setHoldSlow(bool hold);

  std::vector<Favourite> favourites(const std::string& user) const;
  void addFavourite(const std::string& user, Favourite favourite);
  // Deletions answered {"Err": 2} and nothing removed (a server that keeps its favourites).
  void setRefuseDeletions(bool refuse) {
    std::lock_guard lock(mutex_);
    refuseDeletions_ = refuse;
  }
  // Paths served (documents and favourites), in order (the newest of them: KeptRecords).
  std::vector<std::string> served() const;

 private:
  HttpResponse favouritesAnswer(const std::string& path, const std::string& query);
  std::optional<HttpResponse> pdfAnswer(const std::string& path);
  // Waits while slow transfers are held; false when the server stops or the client went.
  bool waitWhileHeld(int fd);

  std::string folder_;
  TokenCheck tokenCheck_;
  HttpServer http_;
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Favourite>> favourites_;
  KeptRecords<std::string> served_;
  bool holdSlow_ = false;
  bool stopping_ = false;
  std::condition_variable held_;
  bool refuseDeletions_ = false;
};

}  // namespace quillon::peers
