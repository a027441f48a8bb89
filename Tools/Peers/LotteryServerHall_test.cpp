// The lottery server's home services answered item by item: the buy hall on the server's clock
// (fast games inside and outside their hours, the marks set), the news lists and articles, the
// activation code and the fetched tickets.
#include <gtest/gtest.h>

#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerHall_test {

constexpr int64_t kJan1 = 1735689600;  // 2025-01-01 00:00 UTC

class LotteryHome : public ::testing::Test {
 protected:
  void SetUp() override { lottery.install(json); }
  fnd::Value ask(uint32_t service, fnd::Value data) {
    auto handler = json.itemHandler(3004, service, 0);
    EXPECT_TRUE(handler);
    return handler ? handler(fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "c1"}}), data)
                   : fnd::Value();
  }
  int64_t now = kJan1 + 12 * 3600 + 3;
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }}};
};

TEST_F(LotteryHome, TheBuyHallOnTheServersClock) {
  lottery.setHallPinned({204});
  lottery.setHallClosed({7, 205});
  fnd::Value hall = ask(209, fnd::Value::dictionary({{"type", 101}}))["data"];
  EXPECT_EQ(hall["sort"].count(), 15u);
  EXPECT_EQ(hall["quick3"]["DeadLine"].str(), "2025-01-01 12:10:00");
  EXPECT_EQ(hall["quick3"]["Phase"].str(), "25010119") << "the day's nineteenth issue, named by the selling hours";
  EXPECT_EQ(hall["quick3"]["IsClosed"].str(), "1");
  EXPECT_EQ(hall["jxsyxw"]["IsZDing"].str(), "1");
  EXPECT_EQ(hall["jxsyxw"]["Phase"].str(), "25010119") << "11-select-5's issues are named the same way";
  EXPECT_EQ(hall["qxc"]["IsClosed"].str(), "1");
  EXPECT_EQ(hall["ssq"]["DeadLine"].str(), "2025-01-01 21:00:00");
  EXPECT_EQ(hall["ssq"]["Surplus"].str(), "123456789");
  EXPECT_EQ(hall["jczq"]["Matchs"].count(), 1u);
  EXPECT_TRUE(hall["jczq"]["DeadLine"].isNil()) << "the sports games count nothing down";
  EXPECT_EQ(lottery.hallRequests(), 1);

  struct Case {
    int64_t at;
    const char* quick3, *ssq;
  } cases[] = {{8 * 3600, "2024-12-31 22:00:00", "2025-01-01 21:00:00"},
               {21 * 3600 + 60, "2025-01-01 21:10:00", "2025-01-02 21:00:00"},
               {23 * 3600, "2025-01-01 22:00:00", "2025-01-02 21:00:00"}};
  for (const auto& c : cases) {
    now = kJan1 + c.at;
    hall = ask(209, fnd::Value::dictionary({{"type", 101}}))["data"];
    EXPECT_EQ(hall["quick3"]["DeadLine"].str(), c.quick3) << c.at;
    EXPECT_EQ(hall["ssq"]["DeadLine"].str(), c.ssq) << c.at;
  }
}

// The red list's past weeks are the three before this one, reaching into the year before in the
// first week of a year; each of them, and this week, has its ten ranked users, any other week none.
TEST_F(LotteryHome, TheRedListsPastWeeksAreTheThreeBeforeThisOne) {
  struct Case {
    int64_t at;
    const char* weeks;
    int64_t first, last, current;
  } cases[] = {{kJan1 + 12 * 3600, "51,52,53", 51, 53, 1},
               {1749614400 /* 2025-06-11 04:00 UTC */, "21,22,23", 21, 23, 24},
               {1798776000 /* 2027-01-01 04:00 UTC */, "50,51,52", 50, 52, 1}};
  for (const auto& c : cases) {
    now = c.at;
    fnd::Value list = ask(209, fnd::Value::dictionary({{"type", 134}, {"index", 0}}))["data"];
    EXPECT_EQ(list["Weeks"].str(), c.weeks) << c.at;
    EXPECT_EQ(list["MomentWeek"].intValue(), c.current) << c.at;
    EXPECT_EQ(list["List"].count(), 10u) << c.at;
    for (const int64_t week : {c.first, c.last}) {
      list = ask(209, fnd::Value::dictionary({{"type", 134}, {"index", week}}))["data"];
      EXPECT_EQ(list["List"].count(), 10u) << c.at << " week " << week;
      EXPECT_EQ(list["List"][0]["MomentWeek"].intValue(), week);
    }
    list = ask(209, fnd::Value::dictionary({{"type", 134}, {"index", c.current + 10}}))["data"];
    EXPECT_EQ(list["List"].count(), 0u) << c.at << ": a week with no list";
  }
  // An index that is no whole number names no week.
  for (const fnd::Value& index : {fnd::Value(51.5), fnd::Value("51"), fnd::Value(-1)}) {
    const fnd::Value list = ask(209, fnd::Value::dictionary({{"type", 134}, {"index", index}}))["data"];
    EXPECT_EQ(list["List"].count(), 0u) << index.str();
  }
}

}  // namespace LotteryServerHall_test
}  // namespace quillon::peers
