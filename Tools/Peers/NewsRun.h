#pragma once
// NewsRun: the news and community services of a local run (and of the end-to-end tests) on the
// loopback peers: the news file tree written into a folder of its own and served by the news web
// server (with the favourites), the news services and the stock community on the JSON
// sub-interface 3005, and the personalised news feeds on the push service. The community holds a
// few posts, floors and recommendations for each stock of the exchange.
//
// start() writes the tree dated today (UTC+8), starts the news web server and installs the
// handlers; stop() stops the server and removes the folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NewsWebServer.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerNews.h"

namespace quillon::peers {

class SubInterfacePeerJson;
class WebSocketServer;

class NewsRun {
 public:
  struct Services {
    std::function<std::optional<std::string>(const std::string& token)> tokenCheck;
    // The name of a stock code (the self-stock news).
    std::function<std::optional<std::string>(const std::string& code)> stockName;
    // Stocks the community starts with (code, name).
    std::vector<std::pair<std::string, std::string>> communityStocks;
    SubInterfacePeerJson* json = nullptr;
    WebSocketServer* push = nullptr;
  };

  explicit NewsRun(Services services);
  ~NewsRun();
  NewsRun(const NewsRun&) = delete;
  NewsRun& operator=(const NewsRun&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return web_ ? web_->port() : 0; }

  NewsWebServer& web() { return *web_; }
  CommunityPeer& community() { return community_; }
  NewsServicesPeer& news() { return *news_; }
  const std::string& folder() const { return folder_; }
  // Today's and yesterday's dates ("yyyy-MM-dd", UTC+8).
  static std::pair<std::string, std::string> days();

 private:
  Services services_;
  std::string folder_;
  std::unique_ptr<NewsWebServer> web_;
  std::unique_ptr<NewsServicesPeer> news_;
  CommunityPeer community_;
  bool installed_ = false;
};

}  // namespace quillon::peers
