#pragma once
// Test fixture of the pages that read news-server documents: the quote list page fixture
// (virtual clock, navigation shell, window, simulated exchange) plus the loopback news server
// (JsonHttpServer on port 0) configured as "NewsWebServer", and a page subclass helper that
// holds its fetches so a test decides when and in which order their answers land.
//
// For this library's test programs (header only; uses GoogleTest).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/UserDefaults.h"
#include "JsonHttpServer.h"
#include "YRKNewsDocument.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk::test {

class NewsServerPageTest : public QuoteListPageTest {
 protected:
  NewsServerPageTest() : QuoteListPageTest(0) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    ASSERT_TRUE(news.start(0));
    fnd::UserDefaults::standard().setString(newsServer(), "NewsWebServer");
  }
  void TearDown() override {
    QuoteListPageTest::TearDown();
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    news.stop();
  }
  std::string newsServer() const { return news.urlFor(""); }
  // Runs the main loop until `condition` holds and every queue is idle.
  bool settle(const std::function<bool()>& condition) {
    return waitUntil(condition, 30) && waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30) &&
           driver.runUntilIdle();
  }

  quillon::peers::JsonHttpServer news;
};

// The fetches a page made, held until the test answers them.
struct HeldFetches {
  struct Fetch {
    std::string url;
    std::function<void(YRKNewsDocument::Result)> done;
  };
  std::vector<Fetch> fetches;

  void add(const std::string& url, std::function<void(YRKNewsDocument::Result)> done) {
    fetches.push_back({url, std::move(done)});
  }
  // Answers fetch `i` with `body` parsed as the news server's body would be.
  void answer(size_t i, const std::string& body) { fetches.at(i).done(YRKNewsDocument::parse(body)); }
  void fail(size_t i) { fetches.at(i).done(YRKNewsDocument::Result{}); }
};

}  // namespace yrk::test
