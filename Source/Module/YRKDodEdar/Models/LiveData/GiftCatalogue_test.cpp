// The gift catalogue: entries read from the file's mixed values, the refresh by version over the
// loopback live service (delegate, archive, prefetch) and the look-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "LivePeer.h"
#include "YRKDodEdarGiftsManager.h"

namespace yrk {
namespace GiftCatalogue_test {

using fnd::Value;
using quillon::peers::LivePeer;

// Checks the catalogue in two layers: entry parsing and message comparison on bare models, then a
// manager that downloads, stores and reports whole lists. The fixture points its managers at one
// local LivePeer and one archive path, so managers built one after another in a test act like
// successive runs over the same file. The delegate and the prefetch hook only record what they
// receive, and the tests compare those records after a refresh. A list or fault has to be set on
// the peer before the refresh that should meet it.
TEST(GiftCatalogueEntry, ValuesReadAsTheirLeadingInteger) {
  // Text is read up to the first character that does not fit: "  -7x" skips the blanks, takes the
  // sign and gives -7, and "12.5" gives 12. A missing key or a null gives 0. The combo flag needs
  // exactly 1, so 2 fails, and so does "true", which holds no leading integer.
  struct Case {
    const char* what;
    Value entry;
    int32_t id, price;
    bool combo;
  } cases[] = {
      {"isLink number 1", Value::dictionary({{"id", 4}, {"pCoin", 10}, {"isLink", 1}}), 4, 10, true},
      {"isLink text 1", Value::dictionary({{"id", "4"}, {"pCoin", "10"}, {"isLink", "1"}}), 4, 10, true},
      {"isLink 0", Value::dictionary({{"id", 4}, {"isLink", 0}}), 4, 0, false},
      {"isLink 2", Value::dictionary({{"id", 4}, {"isLink", 2}}), 4, 0, false},
      {"isLink text true", Value::dictionary({{"id", 4}, {"isLink", "true"}}), 4, 0, false},
      {"isLink empty", Value::dictionary({{"id", 4}, {"isLink", ""}}), 4, 0, false},
      {"isLink missing, id missing", Value::dictionary({{"pCoin", 3}}), 0, 3, false},
      {"pCoin 12.5", Value::dictionary({{"id", 1}, {"pCoin", 12.5}}), 1, 12, false},
      {"pCoin text 12.5", Value::dictionary({{"id", 1}, {"pCoin", "12.5"}}), 1, 12, false},
      {"leading blanks and sign", Value::dictionary({{"id", "  -7x"}, {"pCoin", " +8"}}), -7, 8, false},
      {"pCoin null", Value::dictionary({{"id", 2}, {"pCoin", Value::null()}}), 2, 0, false},
  };
  for (const auto& c : cases) {
    auto gift = YRKGiftModel::fromJson(c.entry);
    EXPECT_EQ(gift->giftId(), c.id) << c.what;
    EXPECT_EQ(gift->price(), c.price) << c.what;
    EXPECT_EQ(gift->allowHit(), c.combo) << c.what;
  }
}

// Two separate messages are equal only when the gift allows combos and both carry the same
// non-empty user id. The two combo gifts are separate objects with one id, so equality cannot rest
// on the gift pointer.
TEST(GiftCatalogueEntry, MessagesMergeOnlyForOneSenderOfOneComboGift) {
  auto combo = YRKGiftModel::fromJson(Value::dictionary({{"id", 1}, {"isLink", 1}}));
  auto comboAgain = YRKGiftModel::fromJson(Value::dictionary({{"id", 1}, {"isLink", 1}}));
  auto plain = YRKGiftModel::fromJson(Value::dictionary({{"id", 2}}));
  // The gift is taken by value, so moving it into the message leaves the caller's pointer usable
  // for the later calls.
  auto message = [](YRKGiftModelPtr gift, const char* user) {
    auto m = std::make_shared<YRKGiftMsgModel>(std::move(gift), 1);
    m->setUserId(user);
    return m;
  };
  EXPECT_TRUE(message(combo, "a")->isEqual(*message(comboAgain, "a")));
  EXPECT_FALSE(message(combo, "a")->isEqual(*message(combo, "b")));
  EXPECT_FALSE(message(plain, "a")->isEqual(*message(plain, "a")));
  EXPECT_FALSE(message(combo, "")->isEqual(*message(combo, "")));
  // Identity comes first: a message equals itself even with a plain gift and an empty sender, each
  // of which keeps two separate messages apart above.
  const auto self = message(plain, "");
  EXPECT_TRUE(self->isEqual(*self));
}

// Keeps one size per call, so the length of lists is the number of notifications and a
// notification with an empty list still shows, as 0.
class Delegate : public YRKGiftsManagerDelegate {
 public:
  void onFirstReceiveGiftData(const YRKGiftList& gifts) override { lists.push_back(gifts.size()); }
  std::vector<size_t> lists;
};

class GiftCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer.start());
    folder = std::filesystem::path(fnd::Sandbox::root()) / "gift-catalogue-test";
    // The folder name is fixed, so an archive left by an earlier test would otherwise be loaded by
    // this test's first manager.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { peer.stop(); }

  std::string archive() const { return (folder / YRKDodEdarGiftsManager::kArchiveName).string(); }
  // Each call builds a new manager over the same archive, delegate and prefetch record, which is
  // how a test restarts the app. The prefetch hook captures the fixture, so a manager must not
  // outlive it.
  std::unique_ptr<YRKDodEdarGiftsManager> manager() {
    YRKDodEdarGiftsManager::Options o;
    o.policy.liveServer = peer.base();
    o.archivePath = archive();
    o.prefetch = [this](const std::vector<std::string>& urls) { prefetches.push_back(urls); };
    auto m = std::make_unique<YRKDodEdarGiftsManager>(std::move(o));
    m->setDelegate(delegate);
    return m;
  }
  // The version sits under header.vs and the entries under data; data may be any value, which lets
  // a test serve something that is no list.
  static std::string list(const std::string& version, const Value& data) {
    return fnd::json::write(Value::dictionary({{"header", Value::dictionary({{"vs", version}})}, {"data", data}}));
  }
  // The second picture address, dUrl, stays empty, so only pUrl can add to a prefetch batch.
  static Value gift(int64_t id, const std::string& name, const std::string& picture = "") {
    return Value::dictionary({{"id", id}, {"pName", name}, {"pUrl", picture}, {"dUrl", ""}, {"isLink", 1}});
  }
  static std::vector<std::string> names(const YRKGiftList& gifts) {
    std::vector<std::string> out;
    for (const auto& g : gifts) out.push_back(g->giftName());
    return out;
  }

  LivePeer peer;
  std::filesystem::path folder;
  // Shared by all managers of a test, so its counts run on across a simulated restart.
  std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
  std::vector<std::vector<std::string>> prefetches;
};

TEST_F(GiftCatalogueTest, FirstRunTellsTheDelegateOnceAndTheArchiveServesTheNextManager) {
  auto first = manager();
  EXPECT_TRUE(first->giftModels().empty());
  first->requestRemoteGiftData();
  // requestRemoteGiftData works in the background, so the loop must turn until the refresh ends;
  // refreshNow, used elsewhere, has its result ready on return.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return !first->isRefreshing(); }, 10));
  const Value served = peer.giftDocument()["data"];
  ASSERT_EQ(first->giftModels().size(), served.count());
  EXPECT_EQ(delegate->lists, std::vector<size_t>{served.count()});
  ASSERT_EQ(prefetches.size(), 1u);
  // Every gift's picture, and the one animated picture of the list, in one batch.
  EXPECT_EQ(prefetches[0].size(), served.count() + 1);
  // The ids 2, 5 and 7 belong to the peer's built-in list, so changing that list means changing
  // these checks.
  EXPECT_EQ(first->modelWithGiftId(7)->giftType(), YRKGiftModel::kCar);
  EXPECT_TRUE(first->modelWithGiftId(2)->allowHit());  // "isLink": "1"

  auto second = manager();
  // No refresh has run on this manager yet, so the version, names and price can only come from the
  // archive.
  EXPECT_EQ(second->giftCache()->version(), LivePeer::kGiftListVersion);
  EXPECT_EQ(names(second->giftModels()), names(first->giftModels()));
  EXPECT_EQ(second->modelWithGiftId(5)->price(), 10);
  // The same version again: nothing rebuilt, prefetched or told.
  const auto kept = second->giftCache();
  second->refreshNow();
  // Compares the cache pointers, so a rebuilt cache with equal contents would fail too.
  EXPECT_EQ(second->giftCache(), kept);
  EXPECT_EQ(prefetches.size(), 1u);
  EXPECT_EQ(delegate->lists.size(), 1u);
}

TEST_F(GiftCatalogueTest, AnyOtherVersionReplacesTheListWithoutTellingTheDelegate) {
  peer.setGiftList(list("5", Value::array({gift(1, "a"), gift(2, "b")})));
  auto m = manager();
  m->refreshNow();
  // Versions are compared for difference, not order: "4" after "5" still replaces the list.
  peer.setGiftList(list("4", Value::array({gift(3, "lower")})));
  m->refreshNow();
  EXPECT_EQ(names(m->giftModels()), std::vector<std::string>{"lower"});
  EXPECT_EQ(delegate->lists, std::vector<size_t>{2});
  // A fresh manager reads "4", so the replacement reached the archive as well as memory.
  EXPECT_EQ(manager()->giftCache()->version(), "4");
}

TEST_F(GiftCatalogueTest, AnEmptyArchivedListCountsAsNone) {
  peer.setGiftList(list("1", Value::dictionary({{"not", "a list"}})));
  auto m = manager();
  m->refreshNow();
  // A document whose data is no list still yields a cache with its version and zero gifts, unlike
  // a failed download, which yields no cache.
  ASSERT_TRUE(m->giftCache());
  EXPECT_TRUE(m->giftModels().empty());
  peer.setGiftList(list("2", Value::array({gift(1, "a")})));
  auto next = manager();
  EXPECT_EQ(next->giftCache()->version(), "1");
  next->refreshNow();
  // The first manager reported 0 gifts. The next one starts from that empty archive, so its
  // one-gift list is again a first list and is reported too.
  EXPECT_EQ(delegate->lists, (std::vector<size_t>{0, 1}));
}

TEST_F(GiftCatalogueTest, FailuresChangeNothing) {
  peer.setGiftList(list("1", Value::array({gift(1, "kept")})));
  manager()->refreshNow();
  // Taken after the seeding refresh, so even a rewrite with the same contents could show up as a
  // newer time.
  const auto before = std::filesystem::last_write_time(archive());
  // Covers transport failures, a body cut off inside its array, and well-formed documents without
  // a version, which are rejected although they hold an entry.
  struct Case {
    const char* what;
    std::optional<std::string> body;
    LivePeer::Fault fault;
  } cases[] = {
      {"server error", std::nullopt, LivePeer::Fault::ServerError},
      {"connection cut", std::nullopt, LivePeer::Fault::CutConnection},
      {"broken body", std::string("{\"header\": {\"vs\": \"9\"}, \"data\": [1, "), LivePeer::Fault::None},
      {"no version", std::string("{\"header\": {}, \"data\": [{\"id\": 5}]}"), LivePeer::Fault::None},
      {"no header", std::string("{\"data\": [{\"id\": 5}]}"), LivePeer::Fault::None},
  };
  for (const auto& c : cases) {
    peer.setGiftList(c.body);
    // Set on every turn, so Fault::None also clears the fault of the case before.
    peer.setFault(LivePeer::kGiftListPath, c.fault);
    auto m = manager();
    m->refreshNow();
    // The manager is new in each case, so "kept" comes from the archive, and a case that damaged
    // the file would fail here.
    EXPECT_EQ(names(m->giftModels()), std::vector<std::string>{"kept"}) << c.what;
  }
  EXPECT_EQ(std::filesystem::last_write_time(archive()), before);
  EXPECT_EQ(delegate->lists.size(), 1u);
}

TEST_F(GiftCatalogueTest, LookUpTakesTheFirstOfTwoEqualIdsAndEmptyPicturesAreNotPrefetched) {
  peer.setGiftList(list("1", Value::array({gift(8, "first", "http://127.0.0.1:1/a.png"), gift(8, "second"),
                                          Value("not an entry"), gift(9, "third")})));
  auto m = manager();
  m->refreshNow();
  EXPECT_EQ(m->modelWithGiftId(8)->giftName(), "first");
  EXPECT_EQ(m->modelWithGiftId(10), nullptr);
  // Of four entries the text one is dropped and the repeated id 8 stays in the list: three gifts,
  // although the look-up reaches only the first 8.
  EXPECT_EQ(m->giftModels().size(), 3u);
  ASSERT_EQ(prefetches.size(), 1u);
  EXPECT_EQ(prefetches[0], std::vector<std::string>{"http://127.0.0.1:1/a.png"});
}

TEST_F(GiftCatalogueTest, NoNetworkOnFirstRunLeavesNoListAndNoFile) {
  peer.setFault(LivePeer::kGiftListPath, LivePeer::Fault::ServerError);
  auto m = manager();
  m->refreshNow();
  // There is no cache at all here, not an empty one, and the look-up must still answer null.
  EXPECT_FALSE(m->giftCache());
  EXPECT_EQ(m->modelWithGiftId(1), nullptr);
  // Without a file the next run still counts as a first run.
  EXPECT_FALSE(std::filesystem::exists(archive()));
  EXPECT_TRUE(delegate->lists.empty());
}

}  // namespace GiftCatalogue_test
}  // namespace yrk
