// The news web server over a written fixture tree: documents with the server's own address, the
// paths it refuses, and the favourites with their token check.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "NewsFixtureTree.h"
#include "NewsWebServer.h"

namespace quillon::peers {
namespace NewsWebServer_test {

std::pair<int, std::string> get(uint16_t port, const std::string& path) {
  LoopbackClient client;
  if (!client.connect(port)) return {0, ""};
  client.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n");
  std::string all;
  while (!client.ended()) {
    const fnd::Bytes some = client.receiveSome(10);
    if (some.empty()) break;
    all.append(some.begin(), some.end());
  }
  const size_t space = all.find(' ');
  const size_t bodyAt = all.find("\r\n\r\n");
  if (space == std::string::npos || bodyAt == std::string::npos) return {0, ""};
  return {std::stoi(all.substr(space + 1, 3)), all.substr(bodyAt + 4)};
}

class NewsWebServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(NewsFixtureTree("2025-01-02", "2025-01-01").write(folder.string()));
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    server.stop();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("news-web-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  NewsWebServer server{folder.string(), [](const std::string& token) -> std::optional<std::string> {
                         return token == "T1" ? std::optional<std::string>("ann") : std::nullopt;
                       }};
};

TEST_F(NewsWebServerTest, DocumentsNameTheServerAndPathsStayInsideTheTree) {
  const auto [status, body] = get(server.port(), "/wap/data/news/yw/page_1.json?t=1");
  ASSERT_EQ(status, 200);
  const fnd::Value page = fnd::json::parse(body);
  EXPECT_EQ(page.at(0)["data"].count(), 10u);
  EXPECT_EQ(page.at(0)["header"]["bigImgNews"].count(), 3u);
  const std::string picture = page.at(0)["data"].at(0).stringFor("img");
  EXPECT_EQ(picture.rfind(server.base() + "/wap/news/img/", 0), 0u) << picture;
  EXPECT_EQ(get(server.port(), picture.substr(server.base().size())).first, 200);
  for (const char* path : {"/../etc/passwd", "/wap/../../x", "/wap/.hidden", "/", "/no/such.json"})
    EXPECT_EQ(get(server.port(), path).first, 404) << path;
}

TEST_F(NewsWebServerTest, FavouritesNeedTheUsersTokenAndDecodeTheirValues) {
  const std::string add = "/user/news/collect?userid=ann&title=%E8%A6%81%E9%97%BB%26x&clickurl=http%3A%2F%2Fh%2Fa%3Fb%3D1&token=";
  EXPECT_EQ(fnd::json::parse(get(server.port(), add + "T2").second).intFor("Err"), 1);
  EXPECT_EQ(fnd::json::parse(get(server.port(), "/user/news/collect?userid=bob&title=t&clickurl=u&token=T1").second).intFor("Err"), 1)
      << "the token names another user";
  EXPECT_EQ(fnd::json::parse(get(server.port(), add + "T1").second).intFor("Err"), 0);
  ASSERT_EQ(server.favourites("ann").size(), 1u);
  EXPECT_EQ(server.favourites("ann")[0].title, "要闻&x");
  EXPECT_EQ(server.favourites("ann")[0].clickurl, "http://h/a?b=1");
  const fnd::Value list = fnd::json::parse(get(server.port(), "/user/news/favorite?userid=ann&page=1&token=T1").second);
  EXPECT_EQ(list["Data"]["RepDataFavoriteNews"].at(0)["news"].count(), 1u);
}

}  // namespace NewsWebServer_test
}  // namespace quillon::peers
