// The live data over the loopback live service: the configuration's split, fetch, archive and
// retries; the room pages chained by their next-page addresses; the grouping forms; and the
// checks every live address passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "DLMsgCenterModuleBase.h"
#include "LivePeer.h"
#include "YRKHpLiveList.h"
#include "YRKLiveFetch.h"
#include "YRKTovraDataSource.h"

namespace yrk {
namespace LiveData_test {

using fnd::Value;
using Strings = std::vector<std::string>;
using quillon::peers::LivePeer;

// Drives the configuration source, the room lists and the address checks against local LivePeer
// services, with a virtual clock so that retry waits cost no real time. Fetches answer through
// callbacks or a fetching flag, and the fixture's helpers turn the main run loop until that
// happens before a test reads the result. Options built by the fixture name the same archive and
// default copy, so a second source within a test stands for a restart. Parsing and grouping cases
// feed JSON straight to the types and need no service.
Strings names(const Value& entries) {
  Strings out;
  for (const Value& e : entries.items()) out.push_back(e["sName"].str());
  return out;
}

// The type decides which side of the split an entry falls on, and sName is what the tests read
// back to recognise it.
Value entry(int64_t type, const std::string& name) {
  return Value::dictionary({{"type", type}, {"sName", name}, {"countid", 1}, {"url", "http://127.0.0.1:18633/ilvb/list/hot"}});
}

// Entries of type 5 leave the list and the others keep their order. For a, r1, b, r2 the segments
// are a and b, and r2 replaces r1 as the red envelope.
TEST(LiveConfigSplit, EntriesByType) {
  struct Case {
    const char* what;
    Value topConfig;
    Strings segments;
    const char* redPacket;  // "" none
  } cases[] = {
      {"two red envelopes: the last", Value::array({entry(1, "a"), entry(5, "r1"), entry(6, "b"), entry(5, "r2")}),
       {"a", "b"}, "r2"},
      {"none", Value::array({entry(1, "a"), entry(2, "b")}), {"a", "b"}, ""},
      {"empty", Value::array(), {}, ""},
      {"not a list", Value("x"), {}, ""},
      {"entries that are no dictionaries", Value::array({Value(3), entry(1, "a")}), {"a"}, ""},
  };
  for (const auto& c : cases) {
    auto [segments, red] = YRKTovraDataSource::splitTopConfig(c.topConfig);
    EXPECT_EQ(names(segments), c.segments) << c.what;
    // Reading sName from an absent entry gives empty text, so "" in the table means that no red
    // envelope was found.
    EXPECT_EQ(red["sName"].str(), c.redPacket) << c.what;
  }
}

class LiveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer.start());
    folder = std::filesystem::path(fnd::Sandbox::root()) / "live-data-test";
    // The folder is shared by name between tests, so an archive left behind would take the place
    // of the default copy in the next one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // The restart test stops the peer itself, so this can be the second stop.
  void TearDown() override { peer.stop(); }

  // The token function reads the fixture's field when it is called, so a test may set the token
  // after building the policy, as the address test does.
  YRKLiveFetch::Policy policy() const {
    YRKLiveFetch::Policy p;
    p.liveServer = peer.base();
    p.token = [this] { return token; };
    return p;
  }
  // The default copy exists only if the test calls writeDefault first; otherwise the source starts
  // with neither archive nor default.
  YRKTovraDataSource::Options options() const {
    YRKTovraDataSource::Options o;
    o.policy = policy();
    o.archivePath = (folder / "kTovRaArcConfig").string();
    o.defaultCopyPath = (folder / "DefaultMenu.json").string();
    return o;
  }
  void writeDefault(const Value& document) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // source opens it.
    std::ofstream(folder / "DefaultMenu.json") << fnd::json::write(document);
  }
  // The condition already holds when nothing is being fetched, so this also fits after a step that
  // should start no fetch.
  void settle(YRKTovraDataSource& source) {
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !source.isFetching(); }, 10));
  }
  void connect() { fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer); }
  // Counted at the peer, so it includes any repeat the transport makes on its own.
  size_t fetches() const { return peer.requestCount(LivePeer::kConfigPath); }

  // The list the source answers for `url`, waited for.
  std::pair<YRKHpLiveListPtr, std::optional<YRKLiveError>> list(YRKTovraDataSource& source, const std::string& url) {
    // A separate flag is needed because a null list with an error is also an answer. The callback
    // writes to these locals by reference, so the wait below has to see it run before the function
    // returns.
    bool done = false;
    std::pair<YRKHpLiveListPtr, std::optional<YRKLiveError>> out;
    source.fetchVideoList(url, [&](YRKHpLiveListPtr l, std::optional<YRKLiveError> e) {
      out = {l, e};
      done = true;
    });
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return done; }, 10));
    return out;
  }
  std::pair<YRKHpLiveListPtr, std::optional<YRKLiveError>> more(const YRKHpLiveList& from) {
    bool done = false;
    std::pair<YRKHpLiveListPtr, std::optional<YRKLiveError>> out;
    // The policy goes in with each call, so the next address is checked against it and not against
    // anything kept in the page.
    from.loadMoreLiveWithblock(
        [&](YRKHpLiveListPtr l, std::optional<YRKLiveError> e) {
          out = {l, e};
          done = true;
        },
        policy());
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return done; }, 10));
    return out;
  }

  // As a member it is in place before a test body creates a source, so the retry wait follows
  // advanceStepwise.
  fnd::ScopedVirtualClock clock;
  LivePeer peer;
  std::filesystem::path folder;
  // Empty unless a test sets it, which stands for a user who is not logged in.
  std::optional<std::string> token;
};

TEST_F(LiveDataTest, DefaultCopyUntilAFetchThenTheArchiveAcrossARestart) {
  writeDefault(Value::dictionary({{"header", Value::dictionary({{"vs", "0"}})},
                                  {"data", Value::dictionary({{"topConfig", Value::array({entry(1, "默认")})}})}}));
  auto source = YRKTovraDataSource::create(options());
  EXPECT_EQ(source->headerVer(), "0");
  EXPECT_EQ(names(source->segAry()), Strings{"默认"});
  EXPECT_TRUE(source->redPacketCfg().isAbsent());
  EXPECT_EQ(fetches(), 0u) << "nothing before the market connects";

  peer.setConfigVersion("7");
  connect();
  settle(*source);
  EXPECT_EQ(source->headerVer(), "7");
  // The peer's document also holds a red envelope; it is missing here because the split moved it
  // to redPacketCfg.
  EXPECT_EQ(names(source->segAry()), (Strings{"热门", "新秀", "才艺", "话题", "夜场"}));
  EXPECT_EQ(source->redPacketCfg()["sName"].str(), "红包");
  EXPECT_FALSE(source->bNeedFetchConfig());
  // A second connect finds nothing left to fetch, so the count below stays at 1.
  connect();
  settle(*source);
  EXPECT_EQ(fetches(), 1u) << "a fetched document is not fetched again this run";

  // The next run starts from the archive, not the default copy.
  peer.stop();
  // With the peer stopped and the default copy still at "0", version "7" can only come from the
  // archive.
  auto next = YRKTovraDataSource::create(options());
  EXPECT_EQ(next->headerVer(), "7");
  EXPECT_EQ(next->redPacketCfg()["sName"].str(), "红包");
}

TEST_F(LiveDataTest, ARedEnvelopeEntryOutlivesADocumentWithout) {
  auto source = YRKTovraDataSource::create(options());
  connect();
  settle(*source);
  ASSERT_FALSE(source->redPacketCfg().isAbsent());
  peer.setConfig(Value::dictionary({{"header", Value::dictionary({{"vs", "8"}})},
                                    {"data", Value::dictionary({{"topConfig", Value::array({entry(1, "只有")})}})}}));
  // Called directly because another connect would do nothing after the successful fetch.
  source->fetchTovraConfig();
  settle(*source);
  EXPECT_EQ(names(source->segAry()), Strings{"只有"});
  // The segments are replaced while the earlier red envelope is kept, since version 8 brings none
  // of its own.
  EXPECT_EQ(source->redPacketCfg()["sName"].str(), "红包");
  peer.setConfig(Value::dictionary({{"header", Value::dictionary({{"vs", "9"}})}, {"data", Value::dictionary()}}));
  source->fetchTovraConfig();
  settle(*source);
  // An absent value could also count 0, so the type is checked first: the segments must be an
  // empty list, not missing.
  EXPECT_TRUE(source->segAry().isArray());
  EXPECT_EQ(source->segAry().count(), 0u) << "an empty \"data\" gives no segments";
}

TEST_F(LiveDataTest, FailedFetchesKeepTheDocumentAndRetryEverySixtySeconds) {
  writeDefault(Value::dictionary({{"header", Value::dictionary({{"vs", "0"}})}}));
  struct Case {
    const char* what;
    LivePeer::Fault fault;
  } cases[] = {{"broken JSON", LivePeer::Fault::BrokenJson},
               {"server error", LivePeer::Fault::ServerError},
               {"connection cut", LivePeer::Fault::CutConnection}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    peer.clearRequests();
    // The case before ended with a good fetch that was archived; left in place, its version "1"
    // would win over the default "0" expected below.
    std::filesystem::remove(folder / "kTovRaArcConfig");
    peer.setFault(LivePeer::kConfigPath, c.fault);
    auto source = YRKTovraDataSource::create(options());
    connect();
    settle(*source);
    // (The transport may try a cut connection once more itself: count from here.)
    const size_t failed = fetches();
    EXPECT_GE(failed, 1u);
    EXPECT_EQ(source->headerVer(), "0");
    EXPECT_TRUE(source->bNeedFetchConfig());
    // 59 seconds fall just short of the retry. The later step of 2 makes 61 and crosses it, and
    // the fault is cleared in between so that this one retry succeeds.
    clock->advanceStepwise(59);
    settle(*source);
    EXPECT_EQ(fetches(), failed) << "not before 60 seconds";
    peer.setFault(LivePeer::kConfigPath, LivePeer::Fault::None);
    clock->advanceStepwise(2);
    settle(*source);
    EXPECT_EQ(fetches(), failed + 1);
    EXPECT_EQ(source->headerVer(), "1");
    // Two more full periods pass, so a retry timer left running after the success would show up as
    // extra requests.
    clock->advanceStepwise(120);
    settle(*source);
    EXPECT_EQ(fetches(), failed + 1) << "no retries after a success";
  }
}

// The rooms add up as 20, 40 and 45. Each step returns a new list holding all rooms so far, and
// hasMoreLive turns false once the page brings no further address.
TEST_F(LiveDataTest, PagesChainToTheEndThenNoMorePage) {
  auto source = YRKTovraDataSource::create(options());
  auto [first, error] = list(*source, peer.base() + "/ilvb/list/hot?page=1");
  ASSERT_TRUE(first) << (error ? error->message : "");
  EXPECT_EQ(first->roomCount(), 20u);
  EXPECT_EQ(first->nextPageUrl(), peer.base() + "/ilvb/list/hot?page=2") << "a whole address";
  ASSERT_TRUE(first->hasMoreLive());
  auto [second, e2] = more(*first);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->roomCount(), 40u);
  // Index 20 is the first room of the second page, so later pages are appended behind the earlier
  // ones.
  EXPECT_EQ(second->roomList()[20]["RoomId"].str(), "100021") << "page order";
  EXPECT_EQ(first->roomCount(), 20u) << "the earlier list is left alone";
  auto [third, e3] = more(*second);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->roomCount(), 45u);
  EXPECT_FALSE(third->hasMoreLive());
  EXPECT_EQ(third->nextPageUrl(), "");

  // The last page answers at once, on this thread, without a download.
  const size_t before = peer.requests().size();
  bool answered = false;
  third->loadMoreLiveWithblock(
      [&](YRKHpLiveListPtr l, std::optional<YRKLiveError> e) {
        // Set before the assertions, because a failed ASSERT leaves only the callback and the test
        // body goes on to check this flag.
        answered = true;
        EXPECT_FALSE(l);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->domain, "NoMorePage");
        EXPECT_EQ(e->code, 1111);
      },
      policy());
  // The run loop is not turned between the call and this check, so the callback must have run
  // inside the call.
  EXPECT_TRUE(answered);
  EXPECT_EQ(peer.requests().size(), before);
}

TEST_F(LiveDataTest, PageShapes) {
  // An empty RoomList reads as absent, yet its next address still counts as more to load. Text in
  // place of Data becomes the error message, and an OutPut of the wrong type gives an empty page
  // without one.
  struct Case {
    const char* what;
    const char* reply;
    size_t rooms;
    bool hasRooms;
    bool more;
    const char* errorMsg;
  } cases[] = {
      {"empty room list", R"({"Data":{"OutPut":{"RoomList":[],"NextPageUrl":"/ilvb/list/hot?page=2"}}})", 0, false, true, ""},
      {"no next page", R"({"Data":{"OutPut":{"RoomList":[{"RoomId":"1"}]}}})", 1, true, false, ""},
      {"text Data", R"({"Data":"服务繁忙"})", 0, false, false, "服务繁忙"},
      {"OutPut not an object", R"({"Data":{"OutPut":[1]}})", 0, false, false, ""},
      {"a page pointing at itself", R"({"Data":{"OutPut":{"RoomList":[{}],"NextPageUrl":"/self"}}})", 1, true, false, ""},
  };
  for (const auto& c : cases) {
    // The second argument is the page's own address. A next address equal to it is treated as the
    // end, which keeps a page that names itself from being loaded for ever.
    auto page = std::make_shared<YRKHpLiveList>(fnd::json::parse(c.reply), "/self");
    EXPECT_EQ(page->roomCount(), c.rooms) << c.what;
    EXPECT_EQ(!page->roomList().isAbsent(), c.hasRooms) << c.what;
    EXPECT_EQ(page->hasMoreLive(), c.more) << c.what;
    EXPECT_EQ(page->errorMsg(), c.errorMsg) << c.what;
  }
  // A next page with no rooms keeps the earlier rooms and takes the new address.
  auto first = std::make_shared<YRKHpLiveList>(
      fnd::json::parse(R"({"Data":{"OutPut":{"RoomList":[{"RoomId":"a"}],"NextPageUrl":"/p2"}}})"));
  auto next = first->followedBy(fnd::json::parse(R"({"Data":{"OutPut":{"RoomList":[],"NextPageUrl":"/p3"}}})"));
  // One room plus none stays at one, while the page count still rises to 2.
  EXPECT_EQ(next->roomCount(), 1u);
  EXPECT_EQ(next->nextPageUrl(), "/p3");
  EXPECT_EQ(next->pageCount(), 2);
}

TEST_F(LiveDataTest, AddressesAreCheckedAndTheTokenGoesInTheHeaderOnly) {
  YRKLiveFetch::Policy p = policy();
  p.hosts = {"live.yrk.example"};
  p.tokenHosts = {"live.yrk.example"};
  token = "secret-token";
  // The YRKSPECIAL marker asks for the token and is cut from the query: a=1, marker, b=2 becomes
  // a=1 and b=2, and a query holding only the marker loses its question mark too. Over plain http
  // the marker is cut but no token is given. Hosts are compared whole, so a longer name that
  // starts with an allowed one is refused, as is an allowed name placed before an @, where it is
  // only the user part.
  struct Case {
    const char* url;
    const char* sent;  // "" refused
    bool withToken;
  } cases[] = {
      {"/ilvb/list/hot?page=1", "", false},  // filled in below with the peer's base
      {"https://live.yrk.example/ytgzlist?YRKSPECIAL=32", "https://live.yrk.example/ytgzlist", true},
      {"https://live.yrk.example/ytgzlist?a=1&YRKSPECIAL=32&b=2", "https://live.yrk.example/ytgzlist?a=1&b=2", true},
      {"http://live.yrk.example/ytgzlist?YRKSPECIAL=32", "http://live.yrk.example/ytgzlist", false},
      {"https://live.yrk.example/list?page=2", "https://live.yrk.example/list?page=2", false},
      {"https://evil.example/ytgzlist?YRKSPECIAL=32", "", false},
      {"https://live.yrk.example.evil.example/x", "", false},
      {"https://live.yrk.example@evil.example/x", "", false},
      {"ftp://live.yrk.example/x", "", false},
      {"file:///etc/passwd", "", false},
      {"javascript:alert(1)", "", false},
  };
  for (const auto& c : cases) {
    auto prepared = YRKLiveFetch::prepare(c.url, p);
    std::string expected = c.sent;
    // The peer's base is known only at run time, so the row for the bare path leaves its expected
    // address empty and gets it here; the other empty rows mean refusal.
    if (std::string(c.url).rfind("/ilvb", 0) == 0) expected = peer.base() + c.url;
    if (expected.empty()) {
      EXPECT_FALSE(prepared) << c.url;
      continue;
    }
    ASSERT_TRUE(prepared) << c.url;
    EXPECT_EQ(prepared->url, expected);
    EXPECT_EQ(prepared->token.has_value(), c.withToken) << c.url;
  }

  // Over the wire: the followed rooms over plain HTTP name no user, and a next page on an
  // outside host is never fetched.
  auto source = YRKTovraDataSource::create(options());
  auto [follow, e1] = list(*source, peer.base() + "/ytgzlist?YRKSPECIAL=32");
  ASSERT_TRUE(follow);
  // The peer's text reply still arrives as a list, with the text as its error message; the
  // YRKLiveError is for requests that fail or are refused.
  EXPECT_EQ(follow->errorMsg(), "请先登录");
  // The token field is still set at this point, so an empty one at the peer shows that it was held
  // back.
  EXPECT_EQ(peer.requests().back().token, "");
  EXPECT_EQ(peer.requests().back().query, "") << "the marker is not sent";
  auto outside = std::make_shared<YRKHpLiveList>(
      fnd::json::parse(R"({"Data":{"OutPut":{"RoomList":[{}],"NextPageUrl":"https://evil.example/p2"}}})"));
  auto [none, refused] = more(*outside);
  EXPECT_FALSE(none);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code, YRKLiveFetch::kRefusedAddress);
}

TEST_F(LiveDataTest, ListAddressesAreFetchedAsGivenAndAPathIsABadEntry) {
  // Host, port and path are the entry's own: a list on another service of an allowed host is
  // fetched there, not on the live server.
  LivePeer other;
  ASSERT_TRUE(other.start());
  // prepare on its own completes a path with the live server, as the address test shows, but a
  // list entry or next address that is only a path ends as kNotAnAddress. That differs from
  // kRefusedAddress, which is for a whole address on a host that is not allowed.
  struct Case {
    std::string what, url;
    LivePeer* answering;  // null: nothing is sent
    int64_t error;        // 0: a list
  };
  const Case cases[] = {
      {"the live server's list", peer.base() + "/ilvb/list/hot?page=1", &peer, 0},
      {"another port of the host", other.base() + "/ilvb/list/new?page=1", &other, 0},
      {"a path", "/ilvb/list/hot?page=1", nullptr, YRKLiveFetch::kNotAnAddress},
      {"a relative path", "ilvb/list/hot?page=1", nullptr, YRKLiveFetch::kNotAnAddress},
      {"an outside host", "https://evil.example/ilvb/list/hot?page=1", nullptr, YRKLiveFetch::kRefusedAddress},
  };
  auto source = YRKTovraDataSource::create(options());
  for (const Case& c : cases) {
    // Cleared on every turn, so the counts at the end of the loop belong to one case.
    peer.clearRequests();
    other.clearRequests();
    // As the configuration's entry, and as a page's next address.
    auto [first, error] = list(*source, c.url);
    // The page needs only one empty room and the address under test, and it is given no address of
    // its own.
    auto page = std::make_shared<YRKHpLiveList>(
        Value::dictionary({{"Data", Value::dictionary({{"OutPut", Value::dictionary({{"RoomList", Value::array({Value::dictionary()})},
                                                                                    {"NextPageUrl", c.url}})}})}}));
    auto [next, nextError] = more(*page);
    // Both routes, the entry and the next page, must end the same way, so they share one set of
    // checks.
    for (const auto& [got, e] : {std::pair{first, error}, std::pair{next, nextError}}) {
      if (c.error == 0) {
        EXPECT_TRUE(got && !e) << c.what;
      } else {
        EXPECT_FALSE(got) << c.what;
        ASSERT_TRUE(e) << c.what;
        EXPECT_EQ(e->code, c.error) << c.what;
      }
    }
    // An accepted address is requested twice, once by each route, and only at the service it
    // names; a rejected one reaches neither.
    EXPECT_EQ(peer.requests().size(), c.answering == &peer ? 2u : 0u) << c.what;
    EXPECT_EQ(other.requests().size(), c.answering == &other ? 2u : 0u) << c.what;
  }
  other.stop();
}

TEST(LiveGrouping, ByOwnerTypeAndByCategory) {
  YRKDodEdarList one(fnd::json::parse(
      R"({"Data":{"OutPut":{"RoomList":[{"RoomId":"1","OwnerTypeName":"财经"},{"RoomId":"2","OwnerTypeName":"财经"}]}}})"));
  EXPECT_EQ(one.subRoomWithType("才艺").count(), 2u) << "one type: the whole list for any type";
  YRKDodEdarList two(fnd::json::parse(R"({"Data":{"OutPut":{"RoomList":[
      {"RoomId":"1","OwnerTypeName":"财经"},{"RoomId":"2","OwnerTypeName":"才艺"},{"RoomId":"3"},
      {"RoomId":"4","OwnerTypeName":"财经"}]}}})"));
  // Types are listed in the order in which they first appear, and the room without one adds no
  // empty type.
  EXPECT_EQ(two.roomTypes(), (Strings{"财经", "才艺"}));
  EXPECT_EQ(two.subRoomWithType("财经").count(), 2u);
  // Rooms 1 and 4 share a type, so room 4 is second in its group although it is last in the list.
  EXPECT_EQ(two.subRoomWithType("财经")[1]["RoomId"].str(), "4");
  // The whole-list answer holds only for a single type; with two, an unknown type gives an absent
  // value.
  EXPECT_TRUE(two.subRoomWithType("访谈").isAbsent());
  EXPECT_EQ(two.roomList().count(), 4u) << "a room without a type stays in the list";
  EXPECT_EQ(YRKDodEdarList(fnd::json::parse(R"({"Data":"坏了"})")).errorMsg(), "坏了");
}

TEST_F(LiveDataTest, CategoryMapLoadsEachFirstPage) {
  const std::string b = peer.base();
  const Value reply = fnd::json::parse(R"({"Data":{"OutPut":{"TypeList":[
      {"TypeName":"热门","TypeUrl":")" + b + R"(/ilvb/list/hot"},
      {"TypeUrl":")" + b + R"(/ilvb/list/new"},
      {"TypeName":"外站","TypeUrl":"https://evil.example/list"},
      {"TypeName":"新秀","TypeUrl":")" + b + R"(/ilvb/list/new"}]}}})");
  std::shared_ptr<YRKHpLiveRoomMap> map;
  // The constructor loads the pages before it returns. The main thread is blocked in join
  // meanwhile, so loading must not depend on the main run loop, or this would hang.
  std::thread([&] { map = std::make_shared<YRKHpLiveRoomMap>(reply, policy()); }).join();
  // The entry without a TypeName is skipped, while the one on an outside host keeps its place in
  // the order.
  EXPECT_EQ(map->roomTypes(), (Strings{"热门", "外站", "新秀"}));
  EXPECT_EQ(map->subLiveForType("热门")->roomCount(), 20u);
  EXPECT_EQ(map->subLiveForType("新秀")->roomCount(), 12u);
  EXPECT_EQ(map->subLiveForType("外站")->roomCount(), 0u) << "a refused address gives an empty list";
  // An unknown type gives null, unlike a listed type whose page could not be loaded.
  EXPECT_FALSE(map->subLiveForType("才艺"));
  // Two entries name this path but only the one with a TypeName is requested, so a skipped entry
  // costs no download.
  EXPECT_EQ(peer.requestCount("/ilvb/list/new"), 1u);
}

}  // namespace LiveData_test
}  // namespace yrk
