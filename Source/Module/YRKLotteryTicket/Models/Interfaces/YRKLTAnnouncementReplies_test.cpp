// Draw announcement replies from 3004 bodies: each family's data shape (and the wrong shape read
// as absent), aliases parsing as their family, lenient numbers, numbers past their width read as
// invalid instead of wrapped, and details that read only their own keys.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTAnnouncementReplies_test {

// Runs one reply through the real parsing and returns it as T. T may be the family class while
// service and type name an alias, which is how the tests check that aliases inherit the family's
// parser.
template <class T>
std::shared_ptr<T> reply(uint32_t service, uint32_t type, const std::string& data, const std::string& header = "") {
  // The extra header text lands right after the type, so it has to bring its own leading comma:
  // ,"code":1 gives {"service":203,"type":104119,"code":1,"error":"0"}. The data text goes in
  // unquoted and must be valid JSON by itself.
  const std::string body = R"([{"header":{"service":)" + std::to_string(service) + R"(,"type":)" + std::to_string(type) +
                           header + R"(,"error":"0"},"data":)" + data + "}]";
  const fnd::Value list = test::parseLotteryReplies(body);
  return list[0].objectAs<T>();
}

TEST(DrawAnnouncements, ResultListsByFamilyAndShape) {
  auto sports = reply<YRKLTInterface200SubType121118>(
      202, 133118,
      R"([{"GameId":"g1","GameName":"周一","Matchs":[{"MatchId":"m1","HomeScore":"3","AwayScore":70000,"HomeHalfScore":-2}, "x"]},)"
      R"({"GameId":"g2","Matchs":["a","b"]}, 7])");
  ASSERT_TRUE(sports) << "an alias parses as its family";
  EXPECT_EQ(sports->className(), "YRKLTInterface202SubType133118");
  ASSERT_TRUE(sports->announcementList);
  // Three entries are sent, but the bare 7 is no object and is dropped.
  ASSERT_EQ(sports->announcementList->size(), 2u);
  // The list holds its entries as fnd::Object, so the cast also proves which entity class the
  // parser made.
  auto first = std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>((*sports->announcementList)[0]);
  ASSERT_TRUE(first && first->matchs);
  // The text "x" beside the match object is skipped without losing the match.
  ASSERT_EQ(first->matchs->size(), 1u);
  const auto& match = *(*first->matchs)[0];
  EXPECT_EQ(match.homeScore, 3) << "a number written as text counts";
  EXPECT_EQ(match.awayScore, 0) << "70000 does not fit 16 bits: invalid, not 4464";
  EXPECT_EQ(match.homeHalfScore, -2);
  EXPECT_FALSE(std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>((*sports->announcementList)[1])->matchs)
      << "matches of texts only are none";
  EXPECT_FALSE(reply<YRKLTInterface200SubType121118>(200, 121118, R"({"list":[]})")->announcementList)
      << "an object where a list belongs counts as absent";

  // The body spells one key "games" and the other "Matchs"; only the first equals the lower-case
  // key the parser asks for.
  auto day = reply<YRKLTInterface201SubType111118>(201, 114118,
                                                   R"({"games":[{"GameId":"1","GameStatusId":3}],"Matchs":[{}]})");
  ASSERT_TRUE(day && day->games);
  EXPECT_EQ((*day->games)[0]->gameStatusId, 3);
  EXPECT_FALSE(day->matchs) << "keys are matched exactly";

  auto pools = reply<YRKLTInterface203SubType101118>(203, 101118, R"({"total":25,"list":[]})");
  ASSERT_TRUE(pools);
  // The total is read from its own key and not counted from the entries, so it stands at 25
  // although the empty list gives no announcementList.
  EXPECT_EQ(pools->total, 25u);
  EXPECT_FALSE(pools->announcementList);

  // Each number only selects a pair of service and type: 2051 gives 204/5118, 2053 gives 205/3118
  // and 2062 gives 206/207118. The three must all parse as the 204/1118 family.
  for (uint32_t service_type : {2051U, 2053U, 2062U}) {
    const uint32_t service = service_type == 2051 ? 204 : service_type == 2053 ? 205 : 206;
    const uint32_t type = service_type == 2051 ? 5118 : service_type == 2053 ? 3118 : 207118;
    auto numeric = reply<YRKLTInterface204SubType1118>(
        service, type, R"({"total":"2","list":[{"GameId":"2025001","DrawTime":"2025-01-01 21:30:00","Result":"01,02|03"}]})");
    ASSERT_TRUE(numeric) << service << "/" << type;
    // Sent as the text "2" with a single entry in the list: the text is converted, and the total
    // need not match the list's length.
    EXPECT_EQ(numeric->total, 2u);
    ASSERT_TRUE(numeric->announcementList);
    auto item = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>((*numeric->announcementList)[0]);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->result, "01,02|03");
  }
  EXPECT_EQ(reply<YRKLTInterface204SubType1118>(204, 1118, R"({"total":-1,"list":[]})")->total, 0u)
      << "a negative count is invalid";
}

// A result-list entry (the older announcement lists fill theirs this way): the common fields,
// the game type, the test number, and the teams only when "Team" is an object.
TEST(DrawAnnouncements, ListEntriesTakeTheirTeamOnlyFromAnObject) {
  struct Case {
    const char* name;
    const char* team;  // the value of "Team", or nullptr for none
    bool hasTeam;
  };
  // Only the first two rows may give a team. The empty object shows that the kind of the value
  // decides, not whether it has any keys.
  const Case cases[] = {
      {"an object", R"({"HomeTeam":"主队","AwayTeam":"客队","HomeScore":"2","AwayScore":-1,"EndTime":"22:00"})", true},
      {"an empty object", "{}", true},
      {"a text", R"("主队 2:1 客队")", false},
      {"a list", R"([{"HomeTeam":"主队"}])", false},
      {"none", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The object is left open here so that "Team" can be added as a last key, or left out
    // altogether, before the closing brace.
    std::string text = R"({"GameId":"2025001","LotteryName":"双色球","GameName":"第2025001期","DrawTime":"2025-01-01 21:30:00",)"
                       R"("Result":"01,02|03","Url":"u","GameTypeId":"121","ResultPreview":"456")";
    if (c.team) text += std::string(R"(,"Team":)") + c.team;
    text += "}";
    YRKLTAnnouncementItem item;
    YRKLTInterfaceCommonFunc::getAnnouncementNormalInfo(item, fnd::json::parse(text));
    EXPECT_EQ(item.gameId, "2025001");
    EXPECT_EQ(item.lotteryName, "双色球");
    EXPECT_EQ(item.gameName, "第2025001期");
    EXPECT_EQ(item.url, "u") << "a list entry keeps its address";
    EXPECT_EQ(item.gameTypeId, 121) << "a number written as text counts";
    EXPECT_EQ(item.resultPreview, "456");
    // An assertion that ends the test, because the checks below follow the teamInfo pointer.
    ASSERT_EQ(static_cast<bool>(item.teamInfo), c.hasTeam);
    // The empty object does make a team, but it has no values to compare.
    if (c.hasTeam && std::string(c.team) != "{}") {
      EXPECT_EQ(item.teamInfo->homeTeam, "主队");
      EXPECT_EQ(item.teamInfo->awayTeam, "客队");
      EXPECT_EQ(item.teamInfo->homeScore, 2);
      EXPECT_EQ(item.teamInfo->awayScore, -1);
      EXPECT_EQ(item.teamInfo->endTime, "22:00");
    }
  }
  YRKLTAnnouncementItem none;
  // A default Value is no dictionary, so this covers a missing entry, as opposed to one whose keys
  // are missing.
  YRKLTInterfaceCommonFunc::getAnnouncementNormalInfo(none, fnd::Value());
  EXPECT_EQ(none.gameId, "") << "an absent entry reads as one without keys";
  EXPECT_FALSE(none.teamInfo);
}

TEST(DrawAnnouncements, DrawDetails) {
  // Type 3119 is an alias, read through the class of 205/2119.
  auto ssq = reply<YRKLTInterface205SubType2119>(
      205, 3119, R"({"GameId":"g","Url":"u","GameName":"2025001","GlobalSurplus":12345,"WinCount1":2,"WinAmt1":"5000000"})");
  ASSERT_TRUE(ssq && ssq->detailInfo);
  EXPECT_EQ(ssq->detailInfo->gameName, "2025001");
  // Sent as a number but kept as text; the amount below goes the other way, from the text
  // "5000000" to a number.
  EXPECT_EQ(ssq->detailInfo->globalSurplus, "12345");
  // The index is the digit in the key: "WinCount1" fills winCount[1], not winCount[0].
  EXPECT_EQ(ssq->detailInfo->winCount[1], 2u);
  EXPECT_EQ(ssq->detailInfo->winAmt[1], 5000000u);
  EXPECT_EQ(ssq->detailInfo->gameId, "") << "the double colour ball detail reads no game id";
  EXPECT_EQ(ssq->detailInfo->url, "");

  auto fc3d = reply<YRKLTInterface204SubType1119>(204, 5119, R"({"ZuSan":"12","ResultPreview":"123","ZhiXuanAmt":1040})");
  ASSERT_TRUE(fc3d && fc3d->detailInfo);
  EXPECT_EQ(fc3d->detailInfo->zuSan, 12u);
  EXPECT_EQ(fc3d->detailInfo->zhiXuanAmt, 1040u);
  EXPECT_EQ(fc3d->detailInfo->resultPreview, "123");

  auto dlt = reply<YRKLTInterface205SubType4119>(205, 4119, R"({"WinCount8":9,"WinAmt8":5,"WinAddCount1":1,"WinAmtAdd1":3})");
  ASSERT_TRUE(dlt && dlt->detailInfo);
  // The eighth rank has members of its own, apart from the winCount and winAmt arrays.
  EXPECT_EQ(dlt->detailInfo->winCount8, 9u);
  EXPECT_EQ(dlt->detailInfo->winAmt8, 5u);
  EXPECT_EQ(dlt->detailInfo->winAddCount[1], 1u);
  // A data part that is absent or no object still gives a detail: empty texts, numbers 0.
  for (const char* data : {"[1]", "null", "\"x\""}) {
    SCOPED_TRACE(data);
    auto p5 = reply<YRKLTInterface204SubType6119>(204, 6119, data);
    ASSERT_TRUE(p5 && p5->detailInfo);
    EXPECT_EQ(p5->detailInfo->globalAmount, "");
    EXPECT_EQ(p5->detailInfo->winCount, 0u);
    auto big = reply<YRKLTInterface205SubType4119>(205, 4119, data);
    ASSERT_TRUE(big && big->detailInfo);
    EXPECT_EQ(big->detailInfo->gameName, "");
    EXPECT_EQ(big->detailInfo->winCount8, 0u);
    EXPECT_EQ(big->detailInfo->winAmt[1], 0u);
    // The shared base class lets one loop check three detail types. A missing detailInfo stays
    // null through the cast and is caught by the assertion inside; each pointer keeps its detail
    // alive after the temporary reply is gone.
    for (auto detail : {std::static_pointer_cast<YRKLTAnnouncementBaseInfo>(reply<YRKLTInterface204SubType1119>(204, 1119, data)->detailInfo),
                        std::static_pointer_cast<YRKLTAnnouncementBaseInfo>(reply<YRKLTInterface204SubType7119>(204, 7119, data)->detailInfo),
                        std::static_pointer_cast<YRKLTAnnouncementBaseInfo>(reply<YRKLTInterface205SubType2119>(205, 2119, data)->detailInfo)}) {
      ASSERT_TRUE(detail);
      EXPECT_EQ(detail->result, "");
    }
  }

  // The last two members tell what retObj should be: a detail object, a list, or neither when both
  // are false.
  struct Case {
    const char* header;
    const char* data;
    const char* code;
    bool detail, list;
  };
  // Code 1 needs an object and code 2 a list. Row two sends the code as text, row three has the
  // right code with the wrong shape, row four a code without a meaning to the parser, and row five
  // no code, which leaves the data unread.
  const Case cases[] = {
      {R"(,"code":1)", R"({"Game9WinCount":4})", "1", true, false},
      {R"(,"code":"2")", R"([{"OrderNumber":"1","Score":"2:1"}])", "2", false, true},
      {R"(,"code":2)", R"({"a":1})", "2", false, false},
      {R"(,"code":3)", "[]", "3", false, false},
      {"", R"({"Game9WinCount":4})", "", false, false},
  };
  for (const Case& c : cases) {
    auto pools = reply<YRKLTInterface203SubType101119>(203, 104119, c.data, c.header);
    ASSERT_TRUE(pools) << c.header;
    // The code is kept even where the data does not fit it, so row three still expects "2".
    EXPECT_EQ(pools->code, c.code) << c.header;
    EXPECT_EQ(static_cast<bool>(pools->retObj.objectAs<YRKLTSportsAnnouncementDetail>()), c.detail) << c.header;
    EXPECT_EQ(pools->retObj.isArray(), c.list) << c.header;
  }
}

}  // namespace YRKLTAnnouncementReplies_test
}  // namespace yrk
