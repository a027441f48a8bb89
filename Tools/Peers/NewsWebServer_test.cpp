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
#include "SpeechKitFake.h"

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

TEST_F(NewsWebServerTest, FavouritePagesNameTheNextAndARefusingServerKeepsWhatItHas) {
  for (int i = 0; i < 12; ++i) server.addFavourite("ann", {"t" + std::to_string(i), "u" + std::to_string(i), "2025-01-02"});
  const auto header = [&](int page) {
    const fnd::Value list = fnd::json::parse(
        get(server.port(), "/user/news/favorite?userid=ann&page=" + std::to_string(page) + "&token=T1").second);
    return list["Data"]["RepDataFavoriteNews"].at(0)["header"];
  };
  EXPECT_EQ(header(1).stringFor("next"), "2");
  EXPECT_EQ(header(1).intFor("last"), 2);
  EXPECT_EQ(header(2).stringFor("next"), "") << "the last page names none";
  server.setRefuseDeletions(true);
  EXPECT_EQ(fnd::json::parse(get(server.port(), "/user/news/deletefavorite?userid=ann&title=t0&clickurl=u0&token=T1").second)
                .intFor("Err"),
            2);
  EXPECT_EQ(server.favourites("ann").size(), 12u);
  server.setRefuseDeletions(false);
  EXPECT_EQ(fnd::json::parse(get(server.port(), "/user/news/deletefavorite?userid=ann&title=t0&clickurl=u0&token=T1").second)
                .intFor("Err"),
            0);
  EXPECT_EQ(server.favourites("ann").size(), 11u);
}

// The speech kit's recognition service answers the utterance set for it, in the recognition
// format's parts, and refuses a request without an application id.
TEST(SpeechKitFake, AnswersTheUtteranceInResultParts) {
  SpeechKitFake fake;
  HttpServer http([&fake](const HttpRequest& r) {
    if (auto answer = fake.handle(r)) return *answer;
    HttpResponse missing;
    missing.status = 404;
    return missing;
  });
  ASSERT_TRUE(http.start());
  SpeechKitFake::Utterance u;
  u.parts = {{"上证", "指数"}, {"。"}};
  u.endOfSpeech = false;
  fake.setUtterance(u);
  const auto [status, body] = get(http.port(), "/speech/recognize?appid=a1&domain=iat&rate=16000");
  ASSERT_EQ(status, 200);
  const fnd::Value answer = fnd::json::parse(body);
  EXPECT_TRUE(answer["speech"].boolValue());
  EXPECT_FALSE(answer["endOfSpeech"].boolValue());
  ASSERT_EQ(answer["results"].count(), 2u);
  const fnd::Value part = fnd::json::parse(answer["results"].at(0).stringValue());
  EXPECT_EQ(part["ws"].at(1)["cw"].at(0).stringFor("w"), "指数");
  EXPECT_TRUE(fnd::json::parse(answer["results"].at(1).stringValue())["ls"].boolValue());
  EXPECT_EQ(get(http.port(), "/speech/recognize?appid=&domain=iat").first, 400);
  u.speech = false;
  fake.setUtterance(u);
  EXPECT_EQ(fnd::json::parse(get(http.port(), "/speech/recognize?appid=a1").second)["error"].intFor("code"), 10118);
  fake.setUnreachable(true);
  EXPECT_EQ(get(http.port(), "/speech/recognize?appid=a1").first, 503);
  http.stop();
}

}  // namespace NewsWebServer_test
}  // namespace quillon::peers
