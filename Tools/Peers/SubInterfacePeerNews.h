#pragma once
// NewsServicesPeer: the news services of the JSON sub-interface 3005 and the push service's news
// feeds, answered from a NewsFixtureTree.
//
//   3005 service 100 type 0   news of the codes in "stocks" (comma separated), five a stock,
//                             newest first, pages of 10 by "page" ("1" or empty the first);
//                             header "next" the following page, empty on the last. No codes:
//                             an empty list.
//   3005 service 101 type 1   the comments of a news item ("id", or "opid"), pages of 10: [{"id", "content",
//                             "ctime", "ip", "viewcount", "cmtcount"}], header "prev"/"next"
//   3005 service 101 type 3   a comment on a news item ("id" or "opid", "content"): error 0; an
//                             empty text, or any while comments are refused, error 1 with a
//                             message. Kept for the comment list.
//   3005 service 110 type 0   keys "1100002/N": a page of express news (header "key", "prev",
//                             "next", "bigImgNews"; data the entries). Other keys go to the
//                             handler installed before (the pull-down advertisements), or get
//                             an empty page.
//   push "/user/news/get" and "/user/news/getv2"   the personalised pages by "page" (payload
//                             "RepDataUserNews"); a page beyond the last answers an error.
// Every answer may be sent plainly, zipped ("iszip") or encrypted ("isSecret" under a key),
// as setEncoding says.
//
// Thread-safe: handlers run on the servers' threads.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "NewsFixtureTree.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {

class WebSocketServer;

class NewsServicesPeer {
 public:
  // The name of a stock code (none: the code itself stands for it).
  using StockName = std::function<std::optional<std::string>(const std::string& code)>;
  enum class Encoding { Plain, Zipped, Secret, SecretZipped };

  NewsServicesPeer(NewsFixtureTree tree, StockName stockName = {});
  NewsServicesPeer(const NewsServicesPeer&) = delete;
  NewsServicesPeer& operator=(const NewsServicesPeer&) = delete;

  // Installs the 3005 handlers on `json` (service 110 chained to the one already there).
  void install(SubInterfacePeerJson& json);
  // Installs the feed answers on the push service.
  void installFeeds(WebSocketServer& server);
  // How the 3005 answers travel; `key` for the secret ones.
  void setEncoding(Encoding encoding, std::string key = "");
  // The news web server's address ("http://127.0.0.1:port"), written for the fixture's host mark
  // in the addresses of every answer (articles, pages, pictures). Until set the mark stays.
  void setHost(std::string base);

  std::vector<std::string> comments(const std::string& newsId) const;
  // A comment already there (a local run's and the tests' threads), newest last.
  void addComment(const std::string& newsId, std::string text) {
    std::lock_guard lock(mutex_);
    comments_[newsId].push_back(std::move(text));
  }
  // Comments answered with error 1 and not kept.
  void setRefuseComments(bool refuse) {
    std::lock_guard lock(mutex_);
    refuseComments_ = refuse;
  }

 private:
  fnd::Value wrap(const fnd::Value& header, const fnd::Value& data) const;
  fnd::Value withHost(const fnd::Value& value) const;

  NewsFixtureTree tree_;
  StockName stockName_;
  mutable std::mutex mutex_;
  Encoding encoding_ = Encoding::Plain;
  std::string host_;
  std::string key_;
  std::map<std::string, std::vector<std::string>> comments_;
  bool refuseComments_ = false;
};

}  // namespace quillon::peers
