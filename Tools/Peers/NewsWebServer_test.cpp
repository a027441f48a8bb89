// The news web server over a written fixture tree: documents with the server's own address, the
// paths it refuses, the favourites with their token check, and the PDFs whole, without length,
// cut off and slow.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "LotteryHelpPages.h"
#include "LotteryWebLists.h"
#include "NewsFixtureTree.h"
#include "NewsWebServer.h"
#include "SpeechKitFake.h"

namespace quillon::peers {
namespace NewsWebServer_test {

// Returns the status and body of one GET, or {0, ""} when the connection fails or the answer has
// no complete head. The request asks for Connection: close, so the end of the connection marks the
// end of the answer and no length has to be parsed.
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
  // The status is the three characters after the first space: in "HTTP/1.1 404 ..." the space is
  // at 8, so the substring starts at 9 and gives 404.
  const size_t space = all.find(' ');
  const size_t bodyAt = all.find("\r\n\r\n");
  if (space == std::string::npos || bodyAt == std::string::npos) return {0, ""};
  return {std::stoi(all.substr(space + 1, 3)), all.substr(bodyAt + 4)};
}

class NewsWebServerTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, while TearDown still runs and
  // removes whatever was written.
  void SetUp() override {
    ASSERT_TRUE(NewsFixtureTree("2025-01-02", "2025-01-01").write(folder.string()));
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    server.stop();
    std::filesystem::remove_all(folder);
  }
  // The process id and the test's name keep runs side by side out of each other's folders. This
  // member must stay above server, whose initializer reads it: members are initialized in the
  // order they are declared.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("news-web-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // T1 is the one known token and belongs to ann; any other token has no user.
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
  // rfind with position 0 looks for the prefix at the start only, so 0 means that the address
  // begins with the server's own base.
  EXPECT_EQ(picture.rfind(server.base() + "/wap/news/img/", 0), 0u) << picture;
  // Cutting the base off leaves the path, so this also checks that the rewritten address leads to
  // a file that is served.
  EXPECT_EQ(get(server.port(), picture.substr(server.base().size())).first, 200);
  // The client sends these paths as written, so the ".." reaches the server unresolved. The list
  // covers steps out of the tree, a hidden name, the root and a missing file.
  for (const char* path : {"/../etc/passwd", "/wap/../../x", "/wap/.hidden", "/", "/no/such.json"})
    EXPECT_EQ(get(server.port(), path).first, 404) << path;
}

TEST_F(NewsWebServerTest, FavouritesNeedTheUsersTokenAndDecodeTheirValues) {
  // The title holds an encoded "&" and the clickurl an encoded "=", which come through only if the
  // query is split before its values are decoded. The token is left empty at the end so that each
  // request can append its own.
  const std::string add = "/user/news/collect?userid=ann&title=%E8%A6%81%E9%97%BB%26x&clickurl=http%3A%2F%2Fh%2Fa%3Fb%3D1&token=";
  EXPECT_EQ(fnd::json::parse(get(server.port(), add + "T2").second).intFor("Err"), 1);
  EXPECT_EQ(fnd::json::parse(get(server.port(), "/user/news/collect?userid=bob&title=t&clickurl=u&token=T1").second).intFor("Err"), 1)
      << "the token names another user";
  EXPECT_EQ(fnd::json::parse(get(server.port(), add + "T1").second).intFor("Err"), 0);
  // Exactly one entry shows that the same request with T2 stored nothing before this one
  // succeeded.
  ASSERT_EQ(server.favourites("ann").size(), 1u);
  EXPECT_EQ(server.favourites("ann")[0].title, "要闻&x");
  EXPECT_EQ(server.favourites("ann")[0].clickurl, "http://h/a?b=1");
  const fnd::Value list = fnd::json::parse(get(server.port(), "/user/news/favorite?userid=ann&page=1&token=T1").second);
  EXPECT_EQ(list["Data"]["RepDataFavoriteNews"].at(0)["news"].count(), 1u);
}

// The raw answer of one request (head and body), read to the end of the connection.
std::string raw(uint16_t port, const std::string& path) {
  LoopbackClient client;
  if (!client.connect(port)) return "";
  client.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  std::string all;
  while (!client.ended()) {
    const fnd::Bytes some = client.receiveSome(10);
    if (some.empty()) break;
    all.append(some.begin(), some.end());
  }
  return all;
}

// Each case compares the announced length with the bytes that really arrive, which differ for the
// documents cut off on purpose.
TEST_F(NewsWebServerTest, PdfsComeWholeWithOrWithoutLengthOrCutOff) {
  const std::string doc = NewsWebServer::pdfDocument(NewsWebServer::kPdfSize);
  ASSERT_EQ(doc.size(), NewsWebServer::kPdfSize);
  EXPECT_EQ(doc.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(doc.substr(doc.size() - 6), "%%EOF\n");
  struct Case {
    const char* path;
    const char* length;  // the Content-Length announced, "" for none
    size_t body;
  };
  // cut.pdf announces 2048 and sends 1024, while huge.pdf announces 1073741824 (1 GiB) and also
  // ends after 1024. The query on report.pdf must make no difference.
  const Case cases[] = {{"/wap/pdf/report.pdf?x=1", "2048", 2048},
                        {"/wap/pdf/nolength.pdf", "", 2048},
                        {"/wap/pdf/cut.pdf", "2048", 1024},
                        {"/wap/pdf/cutnolength.pdf", "", 1024},
                        {"/wap/pdf/huge.pdf", "1073741824", 1024}};
  for (const auto& c : cases) {
    const std::string answer = raw(server.port(), c.path);
    const size_t bodyAt = answer.find("\r\n\r\n");
    ASSERT_NE(bodyAt, std::string::npos) << c.path;
    const std::string head = answer.substr(0, bodyAt);
    EXPECT_EQ(head.rfind("HTTP/1.1 200", 0), 0u) << c.path;
    // An empty length means that the header must be missing altogether, not merely have another
    // value.
    if (*c.length)
      EXPECT_NE(head.find(std::string("Content-Length: ") + c.length), std::string::npos) << c.path;
    else
      EXPECT_EQ(head.find("Content-Length"), std::string::npos) << c.path;
    // The 4 is the blank line "\r\n\r\n" between head and body, which belongs to neither.
    EXPECT_EQ(answer.size() - bodyAt - 4, c.body) << c.path;
    // A cut body must be the beginning of the same document, so the whole one serves as the
    // reference for every case.
    EXPECT_EQ(answer.substr(bodyAt + 4), doc.substr(0, c.body)) << c.path;
  }
  EXPECT_EQ(get(server.port(), "/wap/pdf/other.pdf").first, 404);
}

TEST_F(NewsWebServerTest, ASlowPdfWaitsWhileHeldAndEndsWhenTheClientGoes) {
  // The hold is set before the request goes out, else the transfer could run past its first chunk.
  server.setHoldSlow(true);
  LoopbackClient client;
  ASSERT_TRUE(client.connect(server.port()));
  client.send("GET /wap/pdf/slow.pdf HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  std::string got;
  // Reads until the head and one whole chunk are there. The test for a missing head must come
  // first: only once the blank line is found does the subtraction give the size of the body.
  while (got.find("\r\n\r\n") == std::string::npos || got.size() - got.find("\r\n\r\n") - 4 < NewsWebServer::kSlowChunk) {
    const fnd::Bytes some = client.receiveSome(10);
    ASSERT_FALSE(some.empty());
    got.append(some.begin(), some.end());
  }
  EXPECT_EQ(got.size() - got.find("\r\n\r\n") - 4, NewsWebServer::kSlowChunk) << "held after the first chunk";
  // The client goes while the transfer is still held, and only then is the hold released for the
  // next one.
  client.close();
  server.setHoldSlow(false);
  // Released, a new transfer runs to the end.
  const std::string answer = raw(server.port(), "/wap/pdf/slow.pdf");
  // The document is 64 KiB in chunks of 4096 bytes, so 16 chunks paced 0.1 seconds apart: this
  // read takes more than a second.
  EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), NewsWebServer::pdfDocument(NewsWebServer::kSlowPdfSize));
}

TEST_F(NewsWebServerTest, FavouritePagesNameTheNextAndARefusingServerKeepsWhatItHas) {
  // Twelve favourites at 10 a page make two pages, so page 1 names "2" as the next and page 2
  // names none. They are added directly, without the token check of a request.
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
  // The refusal shows in the answer's code 2, and the count of 12 below shows that t0 is still
  // there. The same request succeeds once refusing is switched off and leaves 11.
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
  // The handler below holds a reference to fake, so fake is declared first and destroyed after the
  // server.
  SpeechKitFake fake;
  HttpServer http([&fake](const HttpRequest& r) {
    // A path the fake does not answer yields no value and becomes a 404 here.
    if (auto answer = fake.handle(r)) return *answer;
    HttpResponse missing;
    missing.status = 404;
    return missing;
  });
  ASSERT_TRUE(http.start());
  SpeechKitFake::Utterance u;
  // Two parts, the first of two words and the second of one, must come back as two results in this
  // order.
  u.parts = {{"上证", "指数"}, {"。"}};
  u.endOfSpeech = false;
  fake.setUtterance(u);
  const auto [status, body] = get(http.port(), "/speech/recognize?appid=a1&domain=iat&rate=16000");
  ASSERT_EQ(status, 200);
  const fnd::Value answer = fnd::json::parse(body);
  EXPECT_TRUE(answer["speech"].boolValue());
  EXPECT_FALSE(answer["endOfSpeech"].boolValue());
  ASSERT_EQ(answer["results"].count(), 2u);
  // Each result is a string that holds JSON of its own, so it is parsed a second time before its
  // words can be read.
  const fnd::Value part = fnd::json::parse(answer["results"].at(0).stringValue());
  EXPECT_EQ(part["ws"].at(1)["cw"].at(0).stringFor("w"), "指数");
  // The last part is marked by "ls", here the second of the two.
  EXPECT_TRUE(fnd::json::parse(answer["results"].at(1).stringValue())["ls"].boolValue());
  EXPECT_EQ(get(http.port(), "/speech/recognize?appid=&domain=iat").first, 400);
  // An utterance without speech is answered with an error object in the JSON rather than with
  // results.
  u.speech = false;
  fake.setUtterance(u);
  EXPECT_EQ(fnd::json::parse(get(http.port(), "/speech/recognize?appid=a1").second)["error"].intFor("code"), 10118);
  // Being unreachable goes before the utterance that is still set: the same request now gets 503.
  fake.setUnreachable(true);
  EXPECT_EQ(get(http.port(), "/speech/recognize?appid=a1").first, 503);
  http.stop();
}

TEST_F(NewsWebServerTest, LotteryHelpFilesHaveTheirTitlesAndAMissingOneIsAClear404) {
  const std::pair<const char*, const char*> pages[] = {
      {"ks.html", "快3玩法介绍"},   {"pks.html", "快乐扑克3介绍"}, {"znzh.html", "智能追号介绍"},
      {"hmdgxy.html", "用户合买代购协议介绍"}, {"bdgz.html", "榜单规则"}, {"index.html", "彩票帮助"},
  };
  for (const auto& [file, title] : pages) {
    SCOPED_TRACE(file);
    const auto [status, body] = get(server.port(), std::string(LotteryHelpPages::kFolder) + file);
    EXPECT_EQ(status, 200);
    EXPECT_NE(body.find(std::string("<title>") + title + "</title>"), std::string::npos) << body;
  }
  const auto [ruleStatus, rules] = get(server.port(), LotteryHelpPages::kActivityRules);
  EXPECT_EQ(ruleStatus, 200);
  EXPECT_NE(rules.find("<title>你送彩票我买单</title>"), std::string::npos);

  // A file that does not exist, a name with markup in it, and a path that steps from the help
  // folder to a news page that exists in the tree: all three must end in the same not-found page.
  for (const char* path : {"/wap/data/lottery/czsm/nope.html", "/wap/data/lottery/czsm/<b>x</b>.html",
                           "/wap/data/lottery/czsm/../news/yw/page_1.json"}) {
    SCOPED_TRACE(path);
    const auto [status, body] = get(server.port(), path);
    EXPECT_EQ(status, 404);
    EXPECT_NE(body.find("<title>页面不存在</title>"), std::string::npos) << body;
    EXPECT_EQ(body.find("<b>"), std::string::npos) << "the path is written as text";
  }
}

TEST_F(NewsWebServerTest, LotteryListsNameTheirNextPageOnThisServerAndOthersAre404) {
  const std::string self = "http://127.0.0.1:" + std::to_string(server.port());
  // Only the first path is built here; the later ones are taken from the answers, so the walk
  // fails if a page names a wrong successor.
  std::string path = LotteryWebLists::listPath(4, 1);
  for (int page = 1; page <= LotteryWebLists::kListPages; ++page) {
    SCOPED_TRACE(page);
    const auto [status, body] = get(server.port(), path);
    ASSERT_EQ(status, 200);
    const fnd::Value doc = fnd::json::parse(body);
    ASSERT_TRUE(doc.isArray() && doc.count() == 1) << body;
    EXPECT_EQ(doc.at(0)["list"].count(), static_cast<size_t>(LotteryWebLists::kPageSize));
    const std::string next = doc.at(0)["header"]["nextPage"].stringValue();
    // The last page must carry an empty next address, which ends the chain.
    if (page == LotteryWebLists::kListPages) {
      EXPECT_EQ(next, "");
    } else {
      EXPECT_EQ(next, self + LotteryWebLists::listPath(4, page + 1));
      // Removing the server's own address turns the absolute link into the path that get expects.
      path = next.substr(self.size());
    }
  }
  // The page numbers just outside the range (0 and one past the last), a list and a detail without
  // a document, and names that only resemble a list's: no page number, an extra ending, a negative
  // number, a step out of the folder.
  for (const std::string& missing :
       {LotteryWebLists::listPath(4, 0), LotteryWebLists::listPath(4, LotteryWebLists::kListPages + 1),
        LotteryWebLists::listPath(9, 1), LotteryWebLists::detailPath(204), std::string(LotteryWebLists::kFolder) + "list_4.json",
        std::string(LotteryWebLists::kFolder) + "list_4_1.json.bak", std::string(LotteryWebLists::kFolder) + "list_-4_1.json",
        std::string(LotteryWebLists::kFolder) + "../home.json"}) {
    SCOPED_TRACE(missing);
    EXPECT_EQ(get(server.port(), missing).first, 404);
  }
}

}  // namespace NewsWebServer_test
}  // namespace quillon::peers
