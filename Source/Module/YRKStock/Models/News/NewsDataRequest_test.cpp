// The news requester against the loopback news: the news web server over the fixture tree, the
// news services of the market channel and the push service's feeds. Channel kinds and their
// transports, paging, the first-page caches, the web channels, the favourites and their session.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AccountServiceTestSupport.h"
#include "DLError.h"
#include "DLUserManagementTestSupport.h"
#include "DetailNewsDataItem.h"
#include "HttpServer.h"
#include "IndividuationDetailNews.h"
#include "MRDWebNewsCollectionList.h"
#include "NewsDataRequest.h"
#include "NewsFixtureTree.h"
#include "NewStockData.h"
#include "NewsMenuEntity.h"
#include "NewsWebServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKSubInterTestSupport.h"
#include "testing/NewsLoopbackTestSupport.h"

namespace yrk {
namespace NewsDataRequest_test {

using namespace quillon::peers;
using fnd::Value;

// Menu indexes of the fixture's news menu.
enum Column { kHeadlines = 0, kSelfStock = 1, kExpress = 2, kFlash = 3, kFeed = 4, kFeed2 = 5, kSpecial = 6, kData = 7 };

// The callbacks' values sorted by outcome. Successes and failures sit in separate vectors and
// completions are only counted, so the relative order of the calls is not kept here; a test that
// needs the order has to write its own log.
struct Outcome {
  int completions = 0;
  std::vector<Value> successes;
  std::vector<Value> failures;
  // Completions are left out on purpose: a web channel ends without one, so a wait that counted
  // them could not be shared by the channel kinds.
  size_t calls() const { return successes.size() + failures.size(); }
};

// Runs a requester against the loopback servers. Member order matters: loop is built from
// net.peer, the references after it point into loop, and request comes last, so it would be
// destroyed before everything it talks to.
class NewsDataRequestTest : public ::testing::Test {
 protected:
  // The network has to be up before the news peers start on it. A failed ASSERT here makes gtest
  // skip the test body, so no test runs against a half-started loopback.
  void SetUp() override {
    ASSERT_TRUE(net.start());
    ASSERT_TRUE(loop.start());
  }
  // Drops the requester while the loopback servers and the user fixture are still alive, before
  // any member destructor runs.
  void TearDown() override { request.reset(); }

  Value menu() const { return loop.menu(); }
  NewsDataRequest::Services services() { return loop.services(); }
  // A second call imitates a program restart, since the new instance reads the archives the
  // previous one wrote. The old instance lives until the assignment, so restart tests reset
  // request first and never have two at once.
  std::shared_ptr<NewsDataRequest> make() {
    request = NewsDataRequest::create(services());
    return request;
  }

  using Call = std::function<void(NewsDataRequest::Callback, NewsDataRequest::Callback, NewsDataRequest::Callback)>;
  // Starts one request and returns a copy of what its callbacks delivered. `expected` counts
  // successes plus failures: 1 for an ordinary request, 2 where a failure precedes the request's
  // own answer, 0 where silence is expected, in which case the first wait ends at once.
  Outcome run(const Call& call, size_t expected = 1) {
    // Shared by the three callbacks, so one that arrives after run has returned still writes into
    // live memory; the returned copy no longer changes.
    auto out = std::make_shared<Outcome>();
    call([out](const Value& v) { out->successes.push_back(v); }, [out](const Value& v) { out->failures.push_back(v); },
         [out](const Value&) { ++out->completions; });
    // The result of the wait is not asserted. After a timeout the outcome simply holds fewer
    // calls, which the caller's size checks, or the throwing at(0), then report.
    test::waitUntil([&] { return out->calls() >= expected; }, 10);
    // A second, short wait lets queued work drain, so a surplus callback is still recorded and a
    // check for exactly one call means something.
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.2);
    return *out;
  }
  // The lambda may capture by reference because run invokes it before returning; only the Outcome
  // has to outlive the call.
  Outcome first(int64_t index) {
    return run([&](auto s, auto f, auto c) { request->requestNavigationNewsWithIndex(index, s, f, c); });
  }
  Outcome more(int64_t index) {
    return run([&](auto s, auto f, auto c) { request->requestNavigationMoreNewsWithIndex(index, s, f, c); });
  }

  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  test::NewsLoopback loop{net.peer};
  // Shortcuts into loop, not copies: clearing selfStocks or assigning browsed changes what the
  // services report, even to a requester that already exists.
  quillon::peers::SubInterfacePeerJson& json = loop.json;
  quillon::peers::NewsWebServer& web = loop.web;
  std::vector<std::string>& selfStocks = loop.selfStocks;
  std::vector<std::string>& browsed = loop.browsed;
  std::shared_ptr<NewsDataRequest> request;
};

// Each list kind fetches its first page over its transport, its next pages after it, and says
// when all are loaded.
TEST_F(NewsDataRequestTest, ListKindsPageThroughTheirTransports) {
  make();
  // Column is the position in the menu, kind the navigationtype found there, and pages how many
  // pages the peer serves for it; position and kind are unrelated numbers, as with column 4 and
  // kind 8.
  struct Case {
    Column column;
    int64_t kind;
    int pages;
  };
  for (const Case c : {Case{kHeadlines, 1, 3}, Case{kSelfStock, 2, 2}, Case{kExpress, 6, 2}, Case{kFeed, 8, 2},
                       Case{kFeed2, 9, 2}}) {
    SCOPED_TRACE(c.kind);
    const auto page1 = first(c.column);
    ASSERT_EQ(page1.successes.size(), 1u);
    EXPECT_TRUE(page1.failures.empty());
    EXPECT_EQ(page1.completions, 1) << "the completion comes first";
    // Fetched once and reused after the next pages, so the final count also shows that more()
    // extends this same list instead of putting a new one in its place.
    auto channel = request->channelAt(c.column);
    EXPECT_EQ(channel->count(), 10u);
    // Whatever the transport, the addresses lie on the test's news server.
    const std::string url = c.kind == 2 ? channel->newsYRKStockFromArryAtIndex(0)->url()
                                        : channel->newsDetailFromArryAtIndex(0)->url().stringValue();
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(url.rfind(web.base() + "/", 0), 0u) << url;
    EXPECT_FALSE(channel->isAllLoadWithNavigationIndex(c.kind));
    // Starts at 2 because first() has already loaded page 1. For kind 1 with three pages the body
    // runs twice, for the others once.
    for (int p = 2; p <= c.pages; ++p) {
      const auto next = more(c.column);
      ASSERT_EQ(next.successes.size(), 1u) << "page " << p;
      EXPECT_EQ(next.successes[0].count(), c.kind == 2 ? 5u : 10u);
    }
    // Kind 2 has a short last page, 10 + 5 = 15; kind 1 reaches 3 * 10 = 30 and the remaining
    // kinds 2 * 10 = 20.
    EXPECT_EQ(channel->count(), c.kind == 2 ? 15u : 10u * static_cast<size_t>(c.pages));
    EXPECT_TRUE(channel->isAllLoadWithNavigationIndex(c.kind)) << channel->header().description();
  }
  // What went over each transport.
  const auto served = web.served();
  EXPECT_NE(std::find(served.begin(), served.end(), "/wap/data/news/yw/page_3.json"), served.end());
  std::vector<std::string> pages, keys;
  // Kinds 2 and 6 both travel as 3005 requests, so the service number in each item's header tells
  // them apart.
  for (const Value& item : json.requestItems(3005)) {
    if (item["header"].stringFor("service") == "100") {
      pages.push_back(item["data"].stringFor("page"));
      EXPECT_EQ(item["data"].stringFor("stocks"), "SH600100,SZ000100,SH600200");
      EXPECT_EQ(item["data"].stringFor("type"), "0");
    }
    if (item["header"].stringFor("service") == "110") keys.push_back(item["data"].stringFor("key"));
  }
  // Comparing whole vectors proves the order as well as the number: one request per page, with the
  // second page taken from the first page's header.
  EXPECT_EQ(pages, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"1100002/1", "1100002/2"}));
  // The personalised records carry their corner tags and stocks.
  auto personal = request->channelAt(kFeed)->items().at(0).objectAs<IndividuationDetailNews>();
  ASSERT_TRUE(personal);
  EXPECT_TRUE(personal->isTop());
  EXPECT_EQ(request->channelAt(kHeadlines)->newsTodayHead().count(), 3u);
}

// A personalised column asked before the push connection opened is answered once it opens;
// with no connection its wait ends in a failure rather than in silence.
TEST_F(NewsDataRequestTest, FeedsWaitForThePushConnectionAndFailWithoutIt) {
  auto module = loop.makeModule();
  auto s = services();
  // The long wait of 30 keeps the timeout out of this half of the test, which is about the answer
  // arriving after the connection opens.
  s.feed = NewsDataRequest::pushModuleFeed(module, loop.center, 30);
  request = NewsDataRequest::create(s);
  const auto answered = run([&](auto success, auto failure, auto completion) {
    request->requestNavigationNewsWithIndex(kFeed, success, failure, completion);
    // Started only after the request was made, inside the same call, so the request is certain to
    // meet a closed connection and has to wait for it.
    module->startService();
  });
  ASSERT_EQ(answered.successes.size(), 1u);
  EXPECT_EQ(request->channelAt(kFeed)->count(), 10u);

  auto silent = loop.makeModule();  // never started
  // Leaves connectWait at its default, kFeedConnectWait, which the clock steps below are measured
  // against.
  s.feed = NewsDataRequest::pushModuleFeed(silent, loop.center);
  request = NewsDataRequest::create(s);
  const auto failed = run([&](auto success, auto failure, auto completion) {
    request->requestNavigationNewsWithIndex(kFeed2, success, failure, completion);
    // Moves the test clock instead of sleeping. With the default of 10 this advances 9 seconds,
    // and the step after the check adds the last one, which brings the wait to its limit.
    net.clock->clock().advanceStepwise(NewsDataRequest::kFeedConnectWait - 1);
    EXPECT_EQ(request->channelAt(kFeed2)->count(), 0u);
    net.clock->clock().advanceStepwise(1);
  });
  ASSERT_EQ(failed.failures.size(), 1u);
  auto error = failed.failures[0].objectAs<DLError>();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), NewsDataRequest::kFeedNotConnected);
  EXPECT_EQ(failed.completions, 1);
  EXPECT_EQ(request->channelAt(kFeed2)->count(), 0u);
}

TEST_F(NewsDataRequestTest, FirstPagesSurviveARestartAndSpareTheirRequests) {
  make();
  ASSERT_EQ(first(kHeadlines).successes.size(), 1u);
  ASSERT_EQ(first(kExpress).successes.size(), 1u);
  ASSERT_EQ(first(kSelfStock).successes.size(), 1u);
  // Grows the list in memory to 20 items. The archive must not follow, which is what the count of
  // 10 after the restart verifies.
  ASSERT_EQ(more(kHeadlines).successes.size(), 1u);
  EXPECT_FALSE(request->isNeedToUpdateByIndex(kHeadlines));
  EXPECT_TRUE(request->isNeedToUpdateByIndex(kSelfStock));
  // Released before make() so that everything seen afterwards can only have come from the
  // archives.
  request.reset();

  make();
  auto headlines = request->channelAt(kHeadlines);
  EXPECT_EQ(headlines->count(), 10u) << "the first page, not the pages after it";
  EXPECT_EQ(headlines->newsTodayHead().count(), 3u);
  auto item = headlines->newsDetailFromArryAtIndex(0);
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->title().stringValue().empty());
  EXPECT_EQ(request->channelAt(kExpress)->count(), 10u);
  // The self-stock records come back whole, with their stock and type.
  auto stockNews = request->channelAt(kSelfStock)->newsYRKStockFromArryAtIndex(0);
  ASSERT_TRUE(stockNews);
  EXPECT_FALSE(stockNews->title().empty());
  EXPECT_FALSE(stockNews->stockCode().empty());
  EXPECT_FALSE(stockNews->url().empty());
  EXPECT_TRUE(request->isNeedToUpdateByIndex(kSelfStock)) << "the self-stock news is always asked again";
  EXPECT_FALSE(request->isNeedToUpdateByIndex(kHeadlines));
  EXPECT_FALSE(request->isNeedToUpdateByIndex(kExpress));
  EXPECT_TRUE(request->isNeedToUpdateByIndex(kFeed));
}

// A feed's next page folds its header into the channel's; the kept first page keeps its own, so
// after a restart the channel pages on from its first page instead of calling itself complete.
TEST_F(NewsDataRequestTest, NextFeedPagesLeaveTheKeptFirstPageHeader) {
  make();
  ASSERT_EQ(first(kFeed).successes.size(), 1u);
  // A deep copy is needed because the next page changes the channel's header in place; a plain
  // Value would share that header and change along with it, making the later comparison worthless.
  const Value firstHeader = request->channelAt(kFeed)->header().copy();
  ASSERT_FALSE(request->channelAt(kFeed)->isAllLoadWithNavigationIndex(8)) << firstHeader.description();
  ASSERT_EQ(more(kFeed).successes.size(), 1u);
  ASSERT_TRUE(request->channelAt(kFeed)->isAllLoadWithNavigationIndex(8));
  EXPECT_EQ(request->newsCacheDataHeaderList().at(kFeed), firstHeader);
  ASSERT_EQ(first(kHeadlines).successes.size(), 1u);  // rewrites the archives
  request.reset();

  make();
  auto feed = request->channelAt(kFeed);
  EXPECT_EQ(feed->count(), 10u);
  EXPECT_FALSE(feed->isAllLoadWithNavigationIndex(8)) << feed->header().description();
  // The next-page value after the restart is the one from the first page's header, so paging
  // resumes at page 2.
  EXPECT_EQ(feed->getMoreDataUrlWithNavigationIndex(8), firstHeader["next"].stringValue());
}

TEST_F(NewsDataRequestTest, StartUpKeepsAtLeastSixSlots) {
  Value threeColumns = NewsFixtureTree::newsMenu();
  // Value containers are shared, not copied, on assignment. Removing entries from nodes therefore
  // shortens the menu inside threeColumns, which is what menuConfig hands out.
  Value nodes = threeColumns.at(0)["subnames"];
  while (nodes.count() > 3) nodes.removeAt(nodes.count() - 1);
  auto s = services();
  s.menuConfig = [threeColumns](const std::string&) { return threeColumns; };
  request = NewsDataRequest::create(s);
  EXPECT_EQ(request->menuDataList().size(), 3u);
  // The slots are the larger of six and the menu size: three columns still give six lists, and the
  // two caches are padded to match.
  EXPECT_EQ(request->channelCount(), 6u);
  EXPECT_EQ(request->newsCacheDataList().count(), 6u);
  EXPECT_EQ(request->newsCacheDataHeaderList().count(), 6u);
}

// The trade-news menu comes from "transIndex" with its own name key; an empty or broken entry
// leaves the menu as it was, and so does a broken news menu on reload.
TEST_F(NewsDataRequestTest, MenusReloadOnlyFromUsableConfigurations) {
  // Carries both "fname" and "name" with different texts, so the check on navigationname shows
  // which of the two keys the trade menu reads.
  Value trade = Value::array({Value::dictionary({{"id", 3}, {"fname", "交易资讯"}, {"name", "x"}, {"type", 4},
                                                 {"urlPath", "/wap/trade/news.html"}})});
  Value news = menu();
  auto s = services();
  // Captures by reference, so assigning trade and news further down changes what the same
  // requester reads on its next reload.
  s.menuConfig = [&](const std::string& key) { return key == "transIndex" ? trade : news; };
  request = NewsDataRequest::create(s);
  const size_t columns = request->menuDataList().size();
  ASSERT_GT(columns, 0u);
  request->requestTradeMenu();
  ASSERT_EQ(request->tradeNewsMenuArray().size(), 1u);
  EXPECT_EQ(request->tradeNewsMenuArray()[0]->navigationname().stringValue(), "交易资讯");
  EXPECT_EQ(request->tradeNewsMenuArray()[0]->navigationtype(), 4);
  EXPECT_EQ(request->tradeNewsMenuArray()[0]->linkurl().stringValue(), "/wap/trade/news.html");

  ASSERT_EQ(first(kHeadlines).successes.size(), 1u);
  trade = Value::array();
  // "subnames" is a text here where a list of columns belongs, which makes the entry unusable
  // although the outer array is not empty.
  news = Value::array({Value::dictionary({{"subnames", "broken"}})});
  request->requestTradeMenu();
  request->requestNavigationMenuWithSuccess();
  EXPECT_EQ(request->tradeNewsMenuArray().size(), 1u);
  EXPECT_EQ(request->menuDataList().size(), columns);
  EXPECT_EQ(request->channelAt(kHeadlines)->count(), 10u) << "a reload keeps the channel lists";
}

TEST_F(NewsDataRequestTest, MissingDataEndsWithItsFailureValues) {
  make();
  const auto beyond = first(40);
  ASSERT_EQ(beyond.failures.size(), 1u);
  EXPECT_EQ(beyond.failures[0].stringValue(), NewsDataRequest::kNoMenuData);
  // A negative index has to end in the same failure as one past the end, for next pages as well as
  // for first pages.
  EXPECT_EQ(more(-1).failures.at(0).stringValue(), NewsDataRequest::kNoMenuData);

  // No self stocks: the failure first, the request all the same; no next page.
  selfStocks.clear();
  // Counts are compared with this starting value, so the checks state how many requests each step
  // adds.
  const size_t before = json.requestItems(3005).size();
  // Waits for two calls: the no-data failure given at once, and the answer to the request that is
  // sent regardless.
  const auto empty = run([&](auto s, auto f, auto c) { request->requestNavigationNewsWithIndex(kSelfStock, s, f, c); }, 2);
  ASSERT_GE(empty.failures.size(), 1u);
  EXPECT_EQ(empty.failures[0].stringValue(), NewsDataRequest::kNoData);
  EXPECT_EQ(json.requestItems(3005).size(), before + 1);
  run([&](auto s, auto f, auto c) { request->requestNavigationMoreNewsWithIndex(kSelfStock, s, f, c); }, 0);
  EXPECT_EQ(json.requestItems(3005).size(), before + 1) << "no next page without self stocks";

  // A page beyond the feed's last answers the push module's error.
  ASSERT_EQ(first(kFeed).successes.size(), 1u);
  // Forces a next page of 9 where only 2 exist. The header is what decides the page asked for, so
  // the push service receives a page it cannot serve.
  request->channelAt(kFeed)->setHeader(Value::dictionary({{"next", 9}, {"totalpage", 2}, {"pre", 8}}));
  const auto refused = more(kFeed);
  ASSERT_EQ(refused.failures.size(), 1u);
  EXPECT_TRUE(refused.failures[0].objectAs<DLError>());
}

TEST_F(NewsDataRequestTest, WebChannelsHoldTheirAddressAndSendCodesOnlyToTrustedHosts) {
  test::ScopedDefault trusted("TokenHosts", Value::array({"news.quillon.test"}));
  browsed = {"SH600000", "SZ000001"};
  Value config = menu();
  // Writes through to config itself, because the nested Values refer to the same containers.
  const auto setLink = [&](int index, const std::string& link) {
    config.at(0)["subnames"].at(static_cast<size_t>(index)).set(Value("urlPath"), link);
  };
  setLink(kData, "https://news.quillon.test/hq.html?a=1");
  setLink(kSpecial, "");
  auto s = services();
  s.menuConfig = [&config](const std::string&) { return config; };
  request = NewsDataRequest::create(s);
  const auto data = first(kData);
  ASSERT_EQ(data.successes.size(), 1u);
  EXPECT_EQ(data.successes[0].stringValue(), NewsDataRequest::kWebView);
  // No transport is involved for a web channel, so there is nothing to complete and only success
  // is called.
  EXPECT_EQ(data.completions, 0);
  // The address already has a query, "?a=1", so the codes are joined with "&code="; without a
  // query they would follow "?code=".
  EXPECT_EQ(request->channelAt(kData)->items().at(0).stringValue(),
            "https://news.quillon.test/hq.html?a=1&code=SH600000,SZ000001");
  EXPECT_EQ(request->channelAt(kData)->requestUrl(), NewsDataRequest::kWebViewCover);
  EXPECT_EQ(first(kSpecial).failures.at(0).stringValue(), NewsDataRequest::kNoWebView);

  // The loopback page over plain http gets no codes.
  setLink(kData, web.base() + "/wap/html/news/hq.html");
  // The menu is read at start-up, so the changed link takes effect through a new requester.
  request = NewsDataRequest::create(s);
  first(kData);
  EXPECT_EQ(request->channelAt(kData)->items().at(0).stringValue(), web.base() + "/wap/html/news/hq.html");
}

TEST_F(NewsDataRequestTest, FavouritesTravelWithTheSessionTokenAndEscapedValues) {
  make();
  // Nobody logged in: nothing is sent.
  const auto anonymous = run([&](auto s, auto f, auto c) { request->colloectWithClickUrlWithTitle("t", "u", s, f, c); });
  EXPECT_EQ(anonymous.completions, 1);
  EXPECT_EQ(anonymous.failures.at(0).stringValue(), "error");
  // The peer saw no request at all, so the failure was decided locally before anything was sent.
  EXPECT_TRUE(web.served().empty());

  user.logIn("ann");
  user.user->saveServerToken("tok-ann");
  // Title and link contain characters with a meaning in a URL. Unescaped, "&y=2" would turn into a
  // parameter of its own and "#top" would cut the query short, so only escaped values arrive equal
  // to the originals.
  const std::string title = "两市&成交=万亿?";
  const std::string link = "http://127.0.0.1/a?x=1&y=2#top";
  const auto added = run([&](auto s, auto f, auto c) { request->colloectWithClickUrlWithTitle(title, link, s, f, c); });
  ASSERT_EQ(added.successes.size(), 1u) << (added.failures.empty() ? "" : added.failures[0].description());
  ASSERT_EQ(web.favourites("ann").size(), 1u);
  EXPECT_EQ(web.favourites("ann")[0].title, title);
  EXPECT_EQ(web.favourites("ann")[0].clickurl, link);

  const auto listed = run([&](auto s, auto f, auto c) { request->requestNewCollcetionWithPage("1", s, f, c); });
  ASSERT_EQ(listed.successes.size(), 1u);
  auto list = listed.successes[0].objectAs<MRDWebNewsCollectionList>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->resultsList().count(), 1u);

  const auto removed = run([&](auto s, auto f, auto c) { request->deleteNewColloectionWithTitle(title, link, s, f, c); });
  EXPECT_EQ(removed.successes.size(), 1u);
  EXPECT_TRUE(web.favourites("ann").empty());

  // A token the host does not know is refused.
  user.user->saveServerToken("tok-other");
  // Repeats the add that worked before with only the token changed, so the refusal can come from
  // nothing else.
  const auto refused = run([&](auto s, auto f, auto c) { request->colloectWithClickUrlWithTitle(title, link, s, f, c); });
  EXPECT_EQ(refused.failures.at(0).stringValue(), "error");
  EXPECT_TRUE(web.favourites("ann").empty());
}

// A change is taken only on an answer whose "Err" reads as the integer 0, a number or its text;
// anything else, an empty answer too, is refused - the completion always first.
TEST_F(NewsDataRequestTest, FavouriteChangesReadTheAnswersErrorNumber) {
  struct Case {
    std::string body;
    bool taken;
  };
  const Case cases[] = {{R"({"Err":0})", true},   {R"({"Err":"0"})", true},  {R"({"Err":1})", false},
                        {R"({"Err":"1"})", false}, {R"({"Msg":"ok"})", false}, {"{}", false},
                        {"", false},               {R"({"Err":"x"})", false}};
  std::string body;
  // The handler answers while the test thread swaps the body between cases, so both sides take
  // this lock. Body and lock are declared before host and therefore outlive it.
  std::mutex bodyLock;
  quillon::peers::HttpServer host([&](const quillon::peers::HttpRequest&) {
    quillon::peers::HttpResponse response;
    std::lock_guard lock(bodyLock);
    response.body.assign(body.begin(), body.end());
    return response;
  });
  ASSERT_TRUE(host.start());
  auto s = services();
  s.newsHost = host.baseUrl();
  request = NewsDataRequest::create(s);
  user.logIn("ann");
  user.user->saveServerToken("tok-ann");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    {
      std::lock_guard lock(bodyLock);
      body = c.body;
    }
    // Add and delete are run against every body, since both must judge the answer in the same way.
    for (bool add : {true, false}) {
      // A single flat log, because the order of the calls is under test: the completion must be
      // entry 0 and the verdict entry 1.
      auto out = std::make_shared<std::vector<std::string>>();
      const auto success = [out](const Value& v) { out->push_back("success:" + v.stringValue()); };
      const auto failure = [out](const Value& v) { out->push_back("failure:" + v.stringValue()); };
      const auto completion = [out](const Value&) { out->push_back("completion"); };
      if (add)
        request->colloectWithClickUrlWithTitle("t", "http://n/1", success, failure, completion);
      else
        request->deleteNewColloectionWithTitle("t", "http://n/1", success, failure, completion);
      ASSERT_TRUE(test::waitUntil([&] { return out->size() >= 2; }, 10));
      // The whole log is compared, so a verdict of the wrong kind or in the wrong place fails. A
      // success carries no text and reads "success:", while a refusal reads "failure:error".
      EXPECT_EQ(*out, (std::vector<std::string>{"completion", c.taken ? "success:" : "failure:error"}));
    }
  }
  host.stop();
}

TEST_F(NewsDataRequestTest, FunctionIdsAndTheReadListKeepOneEntryEach) {
  make();
  request->addNewsFuncId("12");
  request->addNewsFuncId("12");
  request->markRead("n1");
  request->markRead("n1");
  // An empty id must not enter the list, otherwise items without an id would all count as read.
  request->markRead("");
  EXPECT_EQ(request->funcIdList(), std::vector<std::string>{"12"});
  EXPECT_EQ(request->alreadReadNewsIdArray(), std::vector<std::string>{"n1"});
  request.reset();
  make();
  EXPECT_EQ(request->funcIdList(), std::vector<std::string>{"12"}) << "the function ids are kept";
  EXPECT_TRUE(request->alreadReadNewsIdArray().empty()) << "the read list is not";
}

// The paging decisions of a channel list.
TEST(NewsChannelList, PagingDecisionsFollowTheHeader) {
  struct Case {
    int64_t kind;
    Value header;
    std::string requestUrl;
    std::string more;
    bool allLoaded;
  };
  // For kind 1 the page number comes from the end of "pre", and the list is complete once that
  // number plus one reaches "totalpage": "a_3.json" gives 3 + 1 = 4, complete with 4 pages but not
  // with 5. Kinds 8 and 9 do the same with a plain number, a missing "pre" counting as 0, and a
  // total of 0 is not complete. Completeness and the next address are independent: kind 8 with pre
  // 2 of 3 is complete yet still returns "3".
  const Case cases[] = {
      {1, Value::dictionary({{"pre", "a_3.json"}, {"totalpage", 4}, {"next", "page_2.json"}}), "x/page_1.json",
       "x/page_2.json", true},
      {1, Value::dictionary({{"pre", "a_3.json"}, {"totalpage", 5}}), "", "", false},
      {1, Value::dictionary({{"pre", "a_b_7.json"}, {"totalpage", 1}, {"next", "page_2.json"}}), "page/page_1.json",
       "", true},
      {1, Value::dictionary({{"next", "other.json"}}), "x/page_1.json", "other.json", false},
      {2, Value::dictionary({{"next", ""}}), "", "", true},
      {2, Value::dictionary({{"next", "3"}}), "", "3", false},
      {6, Value::dictionary({{"key", "1100002/2"}, {"next", "1100002/2"}}), "", "1100002/2", true},
      {8, Value::dictionary({{"totalpage", 0}, {"pre", 0}}), "", "", false},
      {8, Value::dictionary({{"totalpage", 3}, {"pre", 2}, {"next", 3}}), "", "3", true},
      {9, Value::dictionary({{"totalpage", 1}}), "", "", true},
      {7, Value::dictionary({{"next", "n"}}), "", "n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header.description());
    // A new list for each row, so no header or address is carried over from the row before.
    NewsChannelList list;
    list.setHeader(c.header);
    list.setRequestUrl(c.requestUrl);
    EXPECT_EQ(list.getMoreDataUrlWithNavigationIndex(c.kind), c.more);
    EXPECT_EQ(list.isAllLoadWithNavigationIndex(c.kind), c.allLoaded);
  }
}

// Each typed getter answers element i only when it is of its kind: a menu entry, a new-stock
// record, a nested list; anything else, and an index past the end, gives nothing.
TEST(NewsChannelList, TypedGettersAnswerOnlyTheirOwnKind) {
  auto menu = std::make_shared<NewsMenuEntity>();
  auto stock = std::make_shared<NewStockData>();
  auto detail = std::make_shared<DetailNewsDataItem>();
  const Value nested = Value::array({"a", "b"});
  NewsChannelList list;
  // One element per kind, plus a detail item at 3 and a text at 4 that none of the three getters
  // under test may accept.
  list.setItems(Value::array({Value(menu), Value(stock), nested, Value(detail), "https://n.example/page"}));
  EXPECT_EQ(list.newsMenuFromArryAtIndex(0), menu);
  EXPECT_EQ(list.newsNewStockFromArryAtIndex(1), stock);
  EXPECT_EQ(list.arryFromArryAtIndex(2), nested);
  // Index 5 is one past the last of the five elements, so the loop covers the out-of-range answer
  // too. Each getter skips only the one index it is meant to accept.
  for (size_t i : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(i);
    if (i != 0) {
      EXPECT_EQ(list.newsMenuFromArryAtIndex(i), nullptr);
    }
    if (i != 1) {
      EXPECT_EQ(list.newsNewStockFromArryAtIndex(i), nullptr);
    }
    if (i != 2) {
      EXPECT_FALSE(list.arryFromArryAtIndex(i));
    }
  }
}

}  // namespace NewsDataRequest_test
}  // namespace yrk
