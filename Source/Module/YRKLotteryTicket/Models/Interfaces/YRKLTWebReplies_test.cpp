// The older web replies: the two list shapes read leniently, each class's entry kind, the home
// configuration's header and games, the body bound, and the download from the news web server's
// lists (paged by nextPage), which fetches nothing from another host.
#include "YRKLTWebReplies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "DLTestSupport.h"
#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "LotteryWebLists.h"
#include "NewsWebServer.h"
#include "YRKLTReplyClasses.h"

namespace yrk {
namespace YRKLTWebReplies_test {

// Copies the characters as they are, without a closing zero byte.
fnd::Bytes bytes(const std::string& text) { return fnd::Bytes(text.begin(), text.end()); }

// A list reply read from `json`, with the response dictionary it marked.
template <class T>
std::shared_ptr<T> parsed(const std::string& json, fnd::Value* rsp = nullptr) {
  // The reply writes its flag into `dict` although it receives it by const reference. The copy for
  // the caller is made after the parse, so it holds the flag.
  auto reply = std::make_shared<T>();
  fnd::Value dict = fnd::Value::dictionary();
  reply->parseFromData(bytes(json), dict);
  if (rsp) *rsp = dict;
  return reply;
}

TEST(LotteryWebLists, BothShapesKeepTheObjectsAndGiveNoneForNothing) {
  struct Case {
    const char* name;
    std::string json;
    size_t entries;  // 0: none
  };
  const std::string item = R"({"GameId":"2026150","GameName":"双色球","GameTypeId":2,"Result":"01,02,03,04,05,06|07"})";
  // The objects at the top level count, whatever stands between them. A top level that is itself
  // an object gives nothing, even though it would be a valid entry.
  const Case plain[] = {
      {"two objects and a number", "[" + item + ",7," + item + "]", 2},
      {"a text and a list only", R"(["a",[1]])", 0},
      {"an empty list", "[]", 0},
      {"an object at the top", item, 0},
      {"no JSON", "<html>", 0},
  };
  for (const Case& c : plain) {
    SCOPED_TRACE(c.name);
    fnd::Value rsp;
    auto reply = parsed<YRKLTAnnouncementHomePageInfo>(c.json, &rsp);
    // No list and an empty list both count as 0 here.
    EXPECT_EQ(reply->ltAnnouncementData ? reply->ltAnnouncementData->size() : 0, c.entries);
    // This holds for "<html>" too: the mark says that the reader ran, not that it understood the
    // page.
    EXPECT_EQ(rsp["responseFlag"].intValue(), 1) << "every list class marks its parse";
  }
  auto home = parsed<YRKLTAnnouncementHomePageInfo>("[" + item + "]");
  ASSERT_TRUE(home->ltAnnouncementData);
  const auto& first = *home->ltAnnouncementData->front();
  EXPECT_EQ(first.gameId, "2026150");
  EXPECT_EQ(first.gameTypeId, 2);
  EXPECT_EQ(first.result, "01,02,03,04,05,06|07");

  struct HeaderCase {
    const char* name;
    std::string json;
    size_t entries;
    std::string nextPage, vs;
  };
  // Only the first element of the top list is looked at: with 5 in front, the list in the second
  // element is not found. A vs sent as the number 7 comes back as the text "7".
  const HeaderCase withHeader[] = {
      {"header and list", R"([{"header":{"nextPage":"http://h/p2.json","vs":7},"list":[)" + item + ",3]}]", 1,
       "http://h/p2.json", "7"},
      {"an empty top level", "[]", 0, "", ""},
      {"no list: the header still counts", R"([{"header":{"nextPage":"n","vs":"v"}}])", 0, "n", "v"},
      {"no header", "[{\"list\":[" + item + "]}]", 1, "", ""},
      {"a first element that is no object", "[5,{\"list\":[" + item + "]}]", 0, "", ""},
      {"an object at the top", R"({"header":{"vs":"v"},"list":[]})", 0, "", ""},
  };
  for (const HeaderCase& c : withHeader) {
    SCOPED_TRACE(c.name);
    auto reply = parsed<YRKLTAnnouncementListInfo>(c.json);
    EXPECT_EQ(reply->ltAnnouncementList ? reply->ltAnnouncementList->size() : 0, c.entries);
    // Header and list are independent of each other: a page without a list still gives its next
    // address, and a page without a header still gives its entries.
    EXPECT_EQ(reply->nextPageUrl(), c.nextPage);
    EXPECT_EQ(reply->vs(), c.vs);
  }
}

TEST(LotteryWebLists, EachDetailClassMakesItsOwnEntries) {
  // One object with the keys of all the families, so the entry kind can come only from the class
  // that reads it and not from the data.
  const std::string json = R"([{"GameId":"2026150","GameName":"g","Result":"r","GlobalAmount":"9","WinCount1":3,)"
                           R"("WinCount8":4,"ZhiXuan":5,"WinCount":6,"Game14WinCount1":7}])";
  // Creates the reply from its class name and reports the class of its single entry. Failures come
  // back as texts, so a mismatch says in the test output which step went wrong.
  auto kindOf = [&](const std::string& cls) -> std::string {
    auto reply = fnd::ClassRegistry::shared().createAs<YRKLTSSQAnnouncementDetailInfo>(cls);
    if (!reply) return "no class";
    // There is no response dictionary to mark here; the list must be filled all the same.
    reply->parseFromData(bytes(json), fnd::Value());
    if (!reply->announcementDetailList || reply->announcementDetailList->size() != 1) return "no entry";
    return std::string(reply->announcementDetailList->front()->className());
  };
  // Has to run before the first kindOf, which looks the classes up in the shared registry.
  registerLotteryReplyClasses();
  struct Case {
    const char* cls;
    const char* entry;
  };
  const Case cases[] = {
      {"YRKLTSSQAnnouncementDetailInfo", "YRKLTSSQiuAnnouncementDetail"},
      {"YRKLTQXCAnnouncementDetailInfo", "YRKLTSSQiuAnnouncementDetail"},
      {"YRKLTDLTAnnouncementDetailInfo", "YRKLTDLTAnnouncementDetail"},
      {"YRKLTFC3DAnnouncementDetailInfo", "YRKLTFC3DAnnouncementDetail"},
      {"YRKLTPL3AnnouncementDetailInfo", "YRKLTFC3DAnnouncementDetail"},
      {"YRKLTPL5AnnouncementDetailInfo", "YRKLTP5AnnouncementDetail"},
      {"YRKLTFootballAnnouncementDetailInfo", "YRKLTSportsAnnouncementDetail"},
  };
  for (const Case& c : cases) EXPECT_EQ(kindOf(c.cls), c.entry) << c.cls;

  auto dlt = parsed<YRKLTDLTAnnouncementDetailInfo>(json);
  // The list is declared with the base entry, so the fields of this family are reached through a
  // cast.
  auto entry = std::dynamic_pointer_cast<YRKLTDLTAnnouncementDetail>(dlt->announcementDetailList->front());
  ASSERT_TRUE(entry);
  // The index is the number in the key: "WinCount1" goes to winCount[1].
  EXPECT_EQ(entry->winCount[1], 3u);
  EXPECT_EQ(entry->winCount8, 4u);
  EXPECT_EQ(entry->globalAmount, "9");

  // A class that reads a list without saying its entry is a programming error, named.
  YRKLTWebResponseDataDefine base;
  try {
    // The list needs an object in it, since the callback that throws is reached only for an object
    // element.
    base.parseLotteryListData(bytes("[{}]"));
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    // Caught by hand instead of with EXPECT_THROW so that the text can be compared, which names
    // the method to override.
    EXPECT_EQ(std::string(e.what()), "在YRKLTWebResponseDataDefine的子类中必须override:parseLotteryDetialInfo:方法");
  }
}

TEST(LotteryWebLists, ABodyOverTheBoundIsNotRead) {
  std::string big = "[";
  const std::string item = R"({"GameId":"1","Result":"123"},)";
  while (big.size() <= YRKLTWebResponseDataDefine::kMaxBodyBytes) big += item;
  // Turns the last comma into the closing bracket. The text stays just as long and is well-formed
  // JSON, so its size is the only reason left for refusing it.
  big.back() = ']';
  EXPECT_FALSE(parsed<YRKLTAnnouncementHomePageInfo>(big)->ltAnnouncementData);
  // Just inside the bound it is read.
  std::string fits = "[" + item;
  fits.back() = ']';
  EXPECT_TRUE(parsed<YRKLTAnnouncementHomePageInfo>(fits)->ltAnnouncementData);
}

TEST(LotteryHomeConfig, TheHeaderDecidesAndTheGamesGoByType) {
  struct Case {
    const char* name;
    std::string json;
    bool taken;
    std::string vs;
  };
  // `taken` says whether the header lets the data through; vs is expected separately because a
  // refused reply still sets it.
  const Case cases[] = {
      {"error 0 and no data: items of empty texts", R"({"header":{"vs":"3","error":0}})", true, "3"},
      {"no error at all", R"({"header":{"vs":"3"},"data":{}})", true, "3"},
      {"error as text 0", R"({"header":{"error":"0"},"data":{}})", true, ""},
      {"error 1", R"({"header":{"vs":"4","error":1},"data":{}})", false, "4"},
      // Cut to its low byte 256 would read as 0, a failure taken as success.
      {"error 256", R"({"header":{"vs":"5","error":256},"data":{}})", false, "5"},
      {"no header", R"({"data":{}})", false, ""},
      {"a list", "[]", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fnd::Value rsp;
    auto info = parsed<YRKLTHomeConfigInfo>(c.json, &rsp);
    EXPECT_EQ(info->vs(), c.vs);
    // A reply that was not taken leaves the flag out, which reads as 0.
    EXPECT_EQ(rsp["responseFlag"].intValue(), c.taken ? 1 : 0);
    // The four items go together: all null when refused, all present when taken, even where "data"
    // is missing and they hold only empty texts and zeros.
    for (const auto& item : {info->adInfoData, info->kuai3Info, info->shuangSeQiuInfo, info->zuCaiInfo}) {
      EXPECT_EQ(item != nullptr, c.taken);
      if (item) {
        EXPECT_EQ(item->title, "");
        EXPECT_EQ(item->type, 0);
      }
    }
    // None of these documents sends "tuiguang", so the value stays nil in the accepted cases as
    // well.
    EXPECT_TRUE(info->tuiguangInfo.isNil());
  }

  auto info = std::make_shared<YRKLTHomeConfigInfo>();
  // Calls the overload for parsed documents, where "guanggao" is a list. Types come both as
  // numbers and as texts, and a bare 4 stands among the advertisements to be skipped.
  info->parseFromData(fnd::json::parse(R"({"header":{"error":0},"data":{
      "guanggao":[{"Title":"a","Src":"s"},4,{"Title":"b"}],
      "games":[{"Type":2,"Title":"双色球"},{"Type":"4","Title":"大乐透"},{"Type":3,"Title":"七乐彩"},
               {"Type":"121","Home":"曼联","WinedCount":70000,"IsTonight":1},{"Type":205,"Title":"快3"}]}})"));
  ASSERT_EQ(info->adInfoDataArray.size(), 2u);
  EXPECT_EQ(info->adInfoDataArray[1]->title, "b");
  ASSERT_TRUE(info->shuangSeQiuInfo);
  EXPECT_EQ(info->shuangSeQiuInfo->title, "大乐透") << "the later of 2 and 4 wins; 3 is passed over";
  ASSERT_TRUE(info->zuCaiInfo);
  EXPECT_EQ(info->zuCaiInfo->homeTeam, "曼联");
  // 70000 needs more than 16 bits; cut to that width it would read as 4464.
  EXPECT_EQ(info->zuCaiInfo->winedCount, 70000u);
  EXPECT_TRUE(info->zuCaiInfo->isTonight);
  ASSERT_TRUE(info->kuai3Info);
  EXPECT_EQ(info->kuai3Info->type, 205);

  // Refilled, not appended; an error changes nothing but vs.
  info->parseFromData(fnd::json::parse(R"({"header":{"error":0},"data":{"guanggao":[{"Title":"c"}]}})"));
  // The same object has now been read twice, with two advertisements and then one. Appending would
  // have left three.
  ASSERT_EQ(info->adInfoDataArray.size(), 1u);
  info->parseFromData(fnd::json::parse(R"({"header":{"error":2,"vs":"9"},"data":{"guanggao":[]}})"));
  // The refused document brought an empty list. Clearing before the header check would have left 0
  // here.
  EXPECT_EQ(info->adInfoDataArray.size(), 1u);
  EXPECT_EQ(info->vs(), "9");
}

// ---- through the download layer, from the news web server ----

class Requester : public fnd::Object {
  FND_CLASS(Requester)

 public:
  // Keeps just the message body of each notification, in the order of arrival.
  void answer(const fnd::Notification& n) { heard.add(n.userInfo); }
  test::Recorder heard;
};

class LotteryWebDownloadTest : public ::testing::Test {
 protected:
  // Starts two servers of the same kind and configures only `news`, so `other` can show whether a
  // request went astray. The address is stored before a test runs because the host check reads the
  // setting on each call.
  void SetUp() override {
    registerLotteryReplyClasses();
    ASSERT_TRUE(news.start());
    ASSERT_TRUE(other.start());
    fnd::UserDefaults::standard().setString(news.base(), "NewsWebServer");
    // Answers are delivered by this tag, so a fresh one per test keeps late answers to another
    // requester out.
    requester->setObjectTag(fnd::uuidString());
    CMNetLayerNotificationCenter::defaultCenter().addObserver(
        requester, CMNotificationCenter::selector(&Requester::answer), requester->objectTag());
  }
  void TearDown() override {
    // The observer goes first, then the setting, so that later tests don't find the address of a
    // stopped server. The folder is removed once neither server uses it.
    CMNetLayerNotificationCenter::defaultCenter().removeObserver(requester.get());
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    news.stop();
    other.stop();
    std::filesystem::remove_all(folder);
  }
  // The reply object of the n-th answer (from 1).
  template <class T>
  std::shared_ptr<T> answered(size_t n) {
    // Counts all the answers of the test so far, not those of one class. Null means that fewer
    // than n arrived in time or that the reply is not a T.
    if (!requester->heard.waitForCount(n)) return nullptr;
    const fnd::Value msg = requester->heard.at(n - 1);
    EXPECT_EQ(msg["DataSource"].stringValue(), "WebYRKLottery");
    return std::dynamic_pointer_cast<T>(msg["RspData"]["RspMetaData"].object());
  }

  // The process id and test name keep runs side by side apart. It must stay declared above the two
  // servers, because members are initialised in that order and both take the folder's path.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("lottery-web-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  quillon::peers::NewsWebServer news{folder.string(), [](const std::string&) { return std::nullopt; }};
  quillon::peers::NewsWebServer other{folder.string(), [](const std::string&) { return std::nullopt; }};
  std::shared_ptr<Requester> requester = std::make_shared<Requester>();
};

TEST_F(LotteryWebDownloadTest, AGamesListIsReadPageByPageUntilTheLastHasNoNext) {
  using quillon::peers::LotteryWebLists;
  // The first address is built here; the later ones come from the replies themselves.
  std::string url = news.base() + LotteryWebLists::listPath(2, 1);
  std::vector<std::string> issues;
  for (int page = 1; page <= LotteryWebLists::kListPages; ++page) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(YRKLTWebReplies::download(requester, url, "YRKLTAnnouncementListInfo"));
    // One download per page, each awaited before the next, so the page number is also the number
    // of the answer.
    auto reply = answered<YRKLTAnnouncementListInfo>(static_cast<size_t>(page));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->ltAnnouncementList);
    EXPECT_EQ(reply->ltAnnouncementList->size(), static_cast<size_t>(LotteryWebLists::kPageSize));
    EXPECT_EQ(reply->vs(), LotteryWebLists::kVersion);
    for (const auto& item : *reply->ltAnnouncementList) {
      EXPECT_EQ(item->gameTypeId, 2);
      // Six numbers, a bar and one more make 20 characters; comparing lengths checks the form
      // without fixing the drawn numbers.
      EXPECT_EQ(item->result.size(), std::string("01,02,03,04,05,06|07").size()) << item->result;
      issues.push_back(item->gameId);
    }
    // The server's own link goes back into download(), so it has to pass the host check like any
    // other address.
    url = reply->nextPageUrl();
  }
  EXPECT_EQ(url, "") << "the last page names no next";
  ASSERT_EQ(issues.size(), 30u);
  // Issues run downwards by one, also from the last entry of a page to the first of the next, so
  // no page repeats or skips a draw.
  for (size_t i = 1; i < issues.size(); ++i) EXPECT_EQ(std::stoll(issues[i - 1]) - 1, std::stoll(issues[i]));

  ASSERT_TRUE(YRKLTWebReplies::download(requester, news.base() + LotteryWebLists::detailPath(4),
                                        "YRKLTDLTAnnouncementDetailInfo"));
  // The fourth answer, after three pages of the list; another number of pages would shift this and
  // the fifth below.
  auto detail = answered<YRKLTDLTAnnouncementDetailInfo>(4);
  ASSERT_TRUE(detail && detail->announcementDetailList);
  EXPECT_EQ(detail->announcementDetailList->size(), static_cast<size_t>(LotteryWebLists::kDetailDraws));
  auto first = std::dynamic_pointer_cast<YRKLTDLTAnnouncementDetail>(detail->announcementDetailList->front());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameName, "大乐透");
  // Five numbers with four commas take 14 characters, so the bar must stand at index 14.
  EXPECT_EQ(first->result.find('|'), std::string("01,02,03,04,05").size()) << first->result;
  EXPECT_GT(first->winCount8, 0u);

  ASSERT_TRUE(YRKLTWebReplies::download(requester, news.base() + LotteryWebLists::kHomeConfig, "YRKLTHomeConfigInfo"));
  auto home = answered<YRKLTHomeConfigInfo>(5);
  ASSERT_TRUE(home && home->kuai3Info && home->shuangSeQiuInfo && home->zuCaiInfo);
  EXPECT_EQ(home->kuai3Info->type, 205);
  EXPECT_EQ(home->zuCaiInfo->homeTeam, "曼联");
  EXPECT_TRUE(home->tuiguangInfo.isDictionary());
}

TEST_F(LotteryWebDownloadTest, NothingIsFetchedOffTheConfiguredHost) {
  using quillon::peers::LotteryWebLists;
  const std::string path = LotteryWebLists::listPath(2, 1);
  // Each address differs from the configured origin in its own way: another port, another scheme,
  // the configured address placed before an "@" where it is only user information while the real
  // host follows, a file, and nothing at all.
  for (const std::string& url : {other.base() + path, "https://127.0.0.1:" + std::to_string(news.port()) + path,
                                 "http://127.0.0.1:" + std::to_string(news.port()) + "@127.0.0.1:" +
                                     std::to_string(other.port()) + path,
                                 std::string("file:///etc/passwd"), std::string()}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(YRKLTWebReplies::descriptorFor(url, "YRKLTAnnouncementListInfo"));
    EXPECT_FALSE(YRKLTWebReplies::download(requester, url, "YRKLTAnnouncementListInfo"));
  }
  // The configured host itself is fetched: the answer also shows nothing else went out before it.
  ASSERT_TRUE(YRKLTWebReplies::download(requester, news.base() + path, "YRKLTAnnouncementListInfo"));
  ASSERT_TRUE(answered<YRKLTAnnouncementListInfo>(1));
  // The permitted download was sent last and is the only one answered.
  EXPECT_EQ(requester->heard.size(), 1u);
  EXPECT_TRUE(other.served().empty());
  // The servers' own records confirm it from the other side: one path at `news`, none at `other`.
  EXPECT_EQ(news.served(), std::vector<std::string>{path});
}

}  // namespace YRKLTWebReplies_test
}  // namespace yrk
