#pragma once
// The loopback news for tests of the news requester and the news pages: the fixture tree
// written into the test's own temp folder and served by the news web server (favourites for the
// session token "tok-ann" of user "ann"), the news services on a sub-interface peer of the
// caller's market server (stocks named as the simulated exchange names them), the push service
// with the personalised feeds, and a push module connected to it on first use. services() gives
// a requester of these (the menu's paths on the test's news server, archives in the temp folder,
// the given self and browsed stocks).
//
//   NewsLoopback loop{peer};                  // peer: the SubInterfacePeer of a market server
//   ASSERT_TRUE(loop.start());
//   auto request = NewsDataRequest::create(loop.services());
//
// For test programs (header only; uses GoogleTest). Everything is stopped and the folder removed
// when the object goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DLTestSupport.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "NewsDataRequest.h"
#include "NewsFixtureTree.h"
#include "NewsWebServer.h"
#include "SimExchange.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"
#include "SubInterfacePeerNews.h"
#include "WebSocketServer.h"
#include "YRKWebSocketModule.h"

namespace yrk::test {

class NewsLoopback {
 public:
  static constexpr const char* kAppId = "news-test";
  static constexpr const char* kKey = "news-signing-key";
  static constexpr const char* kKeyId = "k1";

  explicit NewsLoopback(quillon::peers::SubInterfacePeer& peer) : json(peer) {}
  NewsLoopback(const NewsLoopback&) = delete;
  NewsLoopback& operator=(const NewsLoopback&) = delete;
  ~NewsLoopback() { stop(); }

  bool start() {
    if (!tree.write(folder + "/site") || !web.start()) return false;
    news.setHost(web.base());
    news.install(json);
    push.setTokenSecret(kAppId, kKey, kKeyId);
    news.installFeeds(push);
    return push.start();
  }
  void stop() {
    module.reset();
    push.stop();
    web.stop();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The fixture's menu with the documents on the test's news server.
  fnd::Value menu() const {
    fnd::Value config = quillon::peers::NewsFixtureTree::newsMenu();
    for (fnd::Value node : config.at(0)["subnames"].items()) {
      const std::string path = node.stringFor("urlPath");
      if (!path.empty()) node.set(fnd::Value("urlPath"), web.base() + path);
    }
    return config;
  }

  NewsDataRequest::Services services() {
    NewsDataRequest::Services s;
    s.selfStockCodes = [this] { return selfStocks; };
    s.browsedStockCodes = [this] { return browsed; };
    s.menuConfig = [this](const std::string& key) { return key == "newsIndex" ? menu() : fnd::Value(); };
    s.archiveFolder = folder + "/archives";
    s.newsHost = web.base();
    s.feed = [this](bool second, int64_t page, NewsDataRequest::FeedAnswer answer) {
      auto callback = [answer](const fnd::Value& data, const DLErrorPtr& error) { answer(data, error); };
      if (second)
        feedModule().getNewNews2(page, callback);
      else
        feedModule().getNewNews(page, callback);
    };
    return s;
  }

  // A push module connected to the test's push service.
  YRKWebSocketModule& feedModule() {
    if (!module) {
      module = makeModule();
      module->startService();
      EXPECT_TRUE(waitUntil([&] { return push.openCount() > 0 && !push.commands().empty(); }, 10));
    }
    return *module;
  }
  // A push module of the test's push service, not started (it connects at startService()).
  std::shared_ptr<YRKWebSocketModule> makeModule() {
    YRKWebSocketSettings settings;
    settings.host = "127.0.0.1";
    settings.port = push.port();
    settings.appId = kAppId;
    settings.signingKey = kKey;
    settings.keyId = kKeyId;
    YRKWebSocketModule::Services s;
    s.channelNo = [] { return std::string("CH1"); };
    s.deviceToken = [] { return std::string("DEV1"); };
    return YRKWebSocketModule::create(s, settings, center, defaults);
  }

  std::string folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "news-" + fnd::uuidString());
  quillon::peers::NewsFixtureTree tree{"2025-01-01", "2024-12-31"};
  quillon::peers::NewsWebServer web{folder + "/site", [](const std::string& token) -> std::optional<std::string> {
                                      if (token == "tok-ann") return std::string("ann");
                                      return std::nullopt;
                                    }};
  quillon::peers::SubInterfacePeerJson json;
  quillon::peers::SimExchange exchange;  // names the stocks of the self-stock news
  quillon::peers::NewsServicesPeer news{tree, [this](const std::string& code) -> std::optional<std::string> {
                                          const auto* security = exchange.security(code);
                                          if (!security) return std::nullopt;
                                          return security->name;
                                        }};
  quillon::peers::WebSocketServer push;
  fnd::NotificationCenter center;
  fnd::UserDefaults defaults{"news-feed-" + fnd::uuidString()};
  std::shared_ptr<YRKWebSocketModule> module;
  std::vector<std::string> selfStocks{"SH600100", "SZ000100", "SH600200"};
  std::vector<std::string> browsed;
};

}  // namespace yrk::test
