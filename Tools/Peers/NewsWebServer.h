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
// Paths are taken only below the folder (no "..", no hidden names); anything else, and a missing
// file, is 404. Files of other kinds are served with their type by extension (png, jpg, html,
// json, else octet-stream).
//
// handle() answers a request the way start() serves it (none: not a path of this server), so
// that another server can serve the news too. Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "HttpServer.h"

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
  std::vector<Favourite> favourites(const std::string& user) const;
  void addFavourite(const std::string& user, Favourite favourite);
  // Deletions answered {"Err": 2} and nothing removed (a server that keeps its favourites).
  void setRefuseDeletions(bool refuse) {
    std::lock_guard lock(mutex_);
    refuseDeletions_ = refuse;
  }
  // Paths served (documents and favourites), in order.
  std::vector<std::string> served() const;

 private:
  HttpResponse favouritesAnswer(const std::string& path, const std::string& query);

  std::string folder_;
  TokenCheck tokenCheck_;
  HttpServer http_;
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<Favourite>> favourites_;
  std::vector<std::string> served_;
  bool refuseDeletions_ = false;
};

}  // namespace quillon::peers
