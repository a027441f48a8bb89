// A project's printed tickets on the lottery server: football combinations with the odds of the
// time the order was paid, pools tickets single or multiple, pages with their next page, and
// who gets none (another user than the one logged in on the connection, whatever user the request
// names, of a secret ticket; a plan not yet full; the wrong game).
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "LotteryServerIssues.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerTickets_test {

constexpr int64_t kJan1Noon = 1735689600 + 12 * 3600;  // 2025-01-01 12:00 UTC, a Wednesday
constexpr char kBuyer[] = "7001";
constexpr char kOther[] = "7002";

class ProjectTickets : public ::testing::Test {
 protected:
  void SetUp() override {
    lottery.install(json);
    book().openAccount(kBuyer, "buyer", 5000, 0);
    book().openAccount(kOther, "other", 5000, 0);
  }
  LotteryAccountBook& book() { return lottery.accounts(); }
  // Asked on a connection where `viewer` is logged in ("": nobody).
  fnd::Value ask(uint32_t service, fnd::Value data, const std::string& viewer) {
    auto handler = json.connectionItemHandler(3004, service, 0);
    EXPECT_TRUE(handler);
    if (!handler) return fnd::Value();
    constexpr uint64_t kConnection = 7;
    lottery.setLogins([viewer](uint64_t connection) { return connection == kConnection ? viewer : std::string(); });
    return handler(fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "c1"}}), data, kConnection);
  }
  // The tickets as `viewer` sees them; `named` the user id the request carries (none: no "userid").
  fnd::Value tickets(uint32_t service, int64_t type, const std::string& project, const char* viewer, int64_t page = 1,
                     const char* size = "20", const char* named = nullptr) {
    fnd::Value data = fnd::Value::dictionary(
        {{"type", type}, {"projectid", std::stoll(project)}, {"pageNumber", std::to_string(page)}, {"pageSize", size}});
    if (named) data.set("userid", named);
    return ask(service, data, viewer);
  }
  // An order paid by the buyer; its project id.
  std::string pay(uint32_t service, uint32_t game, const std::string& issue, const fnd::Value& description, int64_t notes,
                  int64_t multiple, fnd::Value fields = fnd::Value::dictionary()) {
    const auto token = book().answer207(kBuyer, fnd::Value::dictionary({{"type", "114"}}));
    fnd::Value o = fnd::Value::dictionary({{"type", static_cast<int64_t>(game * 1000 + 102)}, {"gameTypeId", static_cast<int64_t>(game)},
                                           {"lotteryUserId", kBuyer}, {"buytoken", token.data["buytoken"]}, {"gameId", issue},
                                           {"isUserCoin", false}, {"multiple", multiple}, {"followCount", 1},
                                           {"quantity", notes}, {"totalAmount", notes * 2 * multiple},
                                           {"betDescription", fnd::json::write(description)}});
    for (const auto& [key, value] : fields.entries()) o.set(key, value);
    const auto paid = book().order(service, o);
    EXPECT_EQ(paid.error, "0") << paid.msg;
    return std::to_string(paid.data["projectid"].intValue());
  }
  static fnd::Value football(std::vector<std::pair<const char*, std::vector<const char*>>> legs, const char* mode) {
    fnd::Value bets = fnd::Value::array();
    for (const auto& [id, options] : legs) {
      fnd::Value list = fnd::Value::array();
      for (const char* o : options) list.append(std::string(o));
      bets.append(fnd::Value::dictionary({{"OrderNumber", id}, {"BetOption", list}, {"IsDan", false}}));
    }
    return fnd::Value::dictionary({{"__type", "JczqFushi"}, {"GgType", fnd::Value::array({std::string(mode)})}, {"Bet", bets}});
  }
  static fnd::Value pools(const std::vector<std::string>& picks) {
    fnd::Value bets = fnd::Value::array();
    for (const std::string& p : picks) {
      fnd::Value options = fnd::Value::array();
      for (char c : p) options.append(std::string(1, c));
      bets.append(fnd::Value::dictionary({{"BetOption", options}, {"isDan", false}}));
    }
    return fnd::Value::dictionary({{"type", "Zc14Fushi"}, {"Bet", bets}});
  }

  int64_t now = kJan1Noon;
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }, "20261228"}};
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
};

TEST_F(ProjectTickets, FootballCombinationsCarryTheOddsOfTheirTimeAndComeInPages) {
  const auto description = football({{"202501021", {"3", "1"}}, {"202501022", {"0"}}, {"202501023", {"3"}}}, "2-1");
  const std::string project = pay(200, 128, "", description, 5, 2);
  const auto fixture = lottery.sportsFixture("202501021", kJan1Noon);
  ASSERT_TRUE(fixture);
  now += 600;  // the odds move on; the tickets keep those the order was paid at

  const fnd::Value first = tickets(200, 128104, project, kBuyer, 1, "2");
  ASSERT_EQ(first["header"]["error"].stringValue(), "0") << first["header"]["msg"].stringValue();
  EXPECT_EQ(first["data"]["total"].intValue(), 3) << "three matches in twos";
  EXPECT_EQ(first["header"]["nextPage"].intValue(), 2);
  ASSERT_EQ(first["data"]["list"].count(), 2u);
  const fnd::Value ticket = first["data"]["list"][0];
  EXPECT_EQ(ticket["Pass"].str(), "2串1");
  EXPECT_EQ(ticket["Quantity"].intValue(), 2);
  EXPECT_EQ(ticket["Multiple"].intValue(), 2);
  const fnd::Value match = ticket["Matchs"][0];
  EXPECT_EQ(match["OrderNumberName"].str(), "周四001") << "the day after a Wednesday";
  EXPECT_EQ(match["GameType"].str(), "胜平负");
  EXPECT_EQ(fnd::json::write(match["BetOptions"]), R"(["3","1"])");
  char odds[16];
  std::snprintf(odds, sizeof odds, "%.2f", fixture->odds.at(128).at(0));
  EXPECT_EQ(match["Sps"][0].str(), odds);

  const fnd::Value last = tickets(200, 128104, project, kBuyer, 2, "2");
  EXPECT_EQ(last["data"]["list"].count(), 1u);
  EXPECT_EQ(last["header"]["nextPage"].intValue(), 2) << "the last page names itself";

  struct Refused {
    const char* what;
    uint32_t service;
    int64_t type;
    const char* viewer;
    const char* size;
    const char* named;
  } refused[] = {
      {"another user of a ticket bought alone", 200, 128104, kOther, "20", nullptr},
      {"another user naming the buyer", 200, 128104, kOther, "20", kBuyer},
      {"nobody logged in", 200, 128104, "", "20", nullptr},
      {"nobody logged in, naming the buyer", 200, 128104, "", "20", kBuyer},
      {"another game's type", 200, 121104, kBuyer, "20", nullptr},
      {"the pools service", 203, 101104, kBuyer, "20", nullptr},
      {"a page of no tickets", 200, 128104, kBuyer, "0", nullptr},
  };
  for (const auto& r : refused)
    EXPECT_EQ(tickets(r.service, r.type, project, r.viewer, 1, r.size, r.named)["header"]["error"].stringValue(), "1")
        << r.what;
}

TEST_F(ProjectTickets, PoolsBetsPrintSingleLinesOrOneMultipleTicket) {
  const std::string issue = LotteryServer_detail::poolIssueName(LotteryServer_detail::poolOnSale(now));
  std::vector<std::string> picks(14, "3");
  picks[0] = "31";
  picks[13] = "310";
  const std::string singles = pay(203, 101, issue, pools(picks), 6, 1);
  fnd::Value reply = tickets(203, 101104, singles, kBuyer);
  ASSERT_EQ(reply["header"]["error"].stringValue(), "0") << reply["header"]["msg"].stringValue();
  ASSERT_EQ(reply["data"]["total"].intValue(), 1);
  fnd::Value t = reply["data"]["list"][0];
  EXPECT_EQ(t["IsSingle"].intValue(), 1);
  EXPECT_EQ(t["Content"].str(), "33333333333333,33333333333331,33333333333330,13333333333333,13333333333331,13333333333330");

  picks[1] = "310";
  const std::string multiple = pay(203, 101, issue, pools(picks), 18, 3);
  reply = tickets(203, 101104, multiple, kBuyer);
  ASSERT_EQ(reply["data"]["total"].intValue(), 1);
  t = reply["data"]["list"][0];
  EXPECT_EQ(t["IsSingle"].intValue(), 0);
  EXPECT_EQ(t["Multiple"].intValue(), 3);
  EXPECT_EQ(t["Content"].str(), "31,310,3,3,3,3,3,3,3,3,3,3,3,310");
}

TEST_F(ProjectTickets, APlanPrintsOnceFullAndShowsItInItsTicketState) {
  const auto description = football({{"202501021", {"3"}}, {"202501022", {"0"}}}, "2-1");
  const std::string project =
      pay(200, 128, "", description, 1, 10,
          fnd::Value::dictionary({{"proejctBuyTypeId", 2}, {"projectAccessTypeId", 1}, {"commisionRate", "0"},
                                  {"firstBuyAmmount", "5"}, {"aInitFillAmount", "0"}}));
  auto state = [&] {
    return book().planDetail(fnd::Value::dictionary({{"type", 128101}, {"projectid", project}, {"userid", kOther}}), kOther)
        .data["ProjectInfo"];
  };
  EXPECT_EQ(state()["TCode"].str(), "1");
  EXPECT_EQ(state()["TName"].str(), "未出票");
  EXPECT_EQ(tickets(200, 128104, project, kOther)["header"]["msg"].stringValue(), "方案尚未出票");

  const auto token = book().answer207(kOther, fnd::Value::dictionary({{"type", "114"}}));
  const auto joined = book().join(fnd::Value::dictionary({{"type", "115"}, {"userid", kOther}, {"buytoken", token.data["buytoken"]},
                                                          {"projectid", project}, {"jointype", 1}, {"amount", 15}}));
  ASSERT_EQ(joined.error, "0") << joined.msg;
  EXPECT_EQ(state()["TCode"].str(), "4");
  EXPECT_EQ(state()["TName"].str(), "已出票");
  const fnd::Value reply = tickets(200, 128104, project, kOther);
  EXPECT_EQ(reply["header"]["error"].stringValue(), "0") << "a public plan's tickets, to anyone";
  EXPECT_EQ(reply["data"]["list"][0]["Multiple"].intValue(), 10);
}

// A plan's detail is the logged-in user's view of it: the shares listed as the caller's and a
// content shown to its organiser only follow the login on the connection, not the user the
// request names.
TEST_F(ProjectTickets, APlansDetailShowsTheSharesAndContentOfTheLoggedInUserOnly) {
  const auto description = football({{"202501021", {"3"}}, {"202501022", {"0"}}}, "2-1");
  const std::string project =
      pay(200, 128, "", description, 1, 10,
          fnd::Value::dictionary({{"proejctBuyTypeId", 2}, {"projectAccessTypeId", 2}, {"commisionRate", "0"},
                                  {"firstBuyAmmount", "5"}, {"aInitFillAmount", "0"}}));
  auto detail = [&](const char* loggedIn, const char* named) {
    return ask(208, fnd::Value::dictionary({{"type", int64_t{128101}}, {"projectid", project}, {"userid", named}}), loggedIn)["data"];
  };
  struct Case {
    const char* loggedIn;
    const char* named;
    size_t shares;
    bool visible;
  } cases[] = {
      {kBuyer, kBuyer, 1, true},
      {kOther, kBuyer, 0, false},  // naming the organiser shows nothing of theirs
      {"", kBuyer, 0, false},      // nor does it to nobody logged in
      {kBuyer, kOther, 1, true},   // the login decides, whoever is named
  };
  for (const auto& c : cases) {
    const fnd::Value d = detail(c.loggedIn, c.named);
    ASSERT_TRUE(d.isDictionary()) << c.loggedIn << " " << c.named;
    EXPECT_EQ(d["MyJoinInfo"].count(), c.shares) << c.loggedIn << " " << c.named;
    EXPECT_EQ(d["BetDescription"]["IsCanVisit"].intValue() != 0, c.visible) << c.loggedIn << " " << c.named;
    EXPECT_EQ(d["BetDescription"]["MatchBet"].count() > 0, c.visible) << c.loggedIn << " " << c.named;
  }
}

}  // namespace LotteryServerTickets_test
}  // namespace quillon::peers
