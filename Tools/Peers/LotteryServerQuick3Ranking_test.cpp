// Quick3's ranking and its reminder, asked item by item: the rows checked against the draw list
// the server itself publishes, and the reminder kept per account.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"
#include "SubInterfacePeerPush.h"

namespace quillon::peers {
namespace LotteryServerQuick3Ranking_test {

constexpr int64_t kJan1 = 1735689600;  // 2025-01-01 00:00 UTC

class Quick3Ranking : public ::testing::Test {
 protected:
  void SetUp() override {
    lottery.install(json);
    lottery.setLogins([this](uint64_t) { return loggedIn; });
  }
  // Asked on one market connection, where `loggedIn` is the lottery user logged in.
  fnd::Value ask(uint32_t service, fnd::Value data) {
    auto handler = json.connectionItemHandler(3004, service, 0);
    EXPECT_TRUE(handler);
    return handler ? handler(fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "c1"}}), data, 1)
                   : fnd::Value();
  }
  std::string loggedIn = "77";
  int64_t now = kJan1 + 40 * 86400 + 15 * 3600 + 125;
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }}};
};

// Whether a draw "abc" is hit by a ranking row, read from the row's name alone.
bool hits(const std::string& name, const std::string& draw) {
  auto tail = [&](size_t chars) { return name.substr(chars * 3); };  // the kind names are 2 or 3 CJK characters
  std::string sorted = draw;
  std::sort(sorted.begin(), sorted.end());
  const int sum = (draw[0] - '0') + (draw[1] - '0') + (draw[2] - '0');
  auto holds = [&](char c) { return std::count(draw.begin(), draw.end(), c); };
  if (name.rfind("和值", 0) == 0) return std::to_string(sum) == tail(2);
  if (name.rfind("豹子", 0) == 0) return draw == tail(2);
  if (name.rfind("对子", 0) == 0) return holds(tail(2)[0]) >= 2;
  if (name.rfind("顺子", 0) == 0 || name.rfind("三不同", 0) == 0)
    return sorted == (name.rfind("顺子", 0) == 0 ? tail(2) : tail(3));
  if (name.rfind("二不同", 0) == 0) return holds(tail(3)[0]) >= 1 && holds(tail(3)[1]) >= 1;
  ADD_FAILURE() << "unknown row " << name;
  return false;
}

TEST_F(Quick3Ranking, EightOverdueRowsAgreeWithTheDrawList) {
  const fnd::Value reply = ask(206, fnd::Value::dictionary({{"type", 205148}}));
  EXPECT_EQ(reply["header"]["error"].str(), "0");
  const fnd::Value rows = reply["data"];
  ASSERT_EQ(rows.count(), 8u);
  std::vector<int64_t> codes;
  std::set<std::string> names;
  for (size_t i = 0; i < rows.count(); ++i) {
    codes.push_back(rows[i]["Code"].intValue());
    names.insert(rows[i]["Name"].str());
  }
  EXPECT_EQ(codes, (std::vector<int64_t>{1, 1, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(names.size(), 8u);

  // The newest draws, newest first: Quick3 draws in its selling hours (09:10 to 22:00) only.
  const fnd::Value list = ask(206, fnd::Value::dictionary({{"type", 205118}, {"pageNumber", 1}, {"pageSize", 100}}))["data"]["list"];
  ASSERT_EQ(list.count(), 100u);
  for (size_t i = 0; i < list.count(); ++i) {
    const std::string clock = list[i]["DrawTime"].str().substr(11);
    EXPECT_TRUE(clock >= "09:10:00" && clock <= "22:00:00") << list[i]["DrawTime"].str();
  }
  const int64_t seen = static_cast<int64_t>(list.count());
  for (size_t i = 0; i < rows.count(); ++i) {
    const std::string name = rows[i]["Name"].str();
    const int64_t current = std::stoll(rows[i]["CurrentMiss"].str());
    SCOPED_TRACE(name);
    EXPECT_GE(std::stoll(rows[i]["MaxMiss"].str()), current);
    EXPECT_FALSE(rows[i]["AvgMiss"].str().empty());
    for (int64_t k = 0; k < std::min<int64_t>(current, seen); ++k) EXPECT_FALSE(hits(name, list[size_t(k)]["Result"].str()));
    if (current < seen) {
      EXPECT_TRUE(hits(name, list[size_t(current)]["Result"].str()));
    }
  }
  // Ten minutes on, a new draw: the ranking follows the clock.
  now += 600;
  const fnd::Value later = ask(206, fnd::Value::dictionary({{"type", 205148}}))["data"];
  const std::string newest = ask(206, fnd::Value::dictionary({{"type", 205118}, {"pageNumber", 1}, {"pageSize", 1}}))["data"]["list"][0]["Result"].str();
  for (size_t i = 0; i < later.count(); ++i) {
    if (hits(later[i]["Name"].str(), newest)) {
      EXPECT_EQ(later[i]["CurrentMiss"].str(), "0");
    }
  }
}

TEST_F(Quick3Ranking, TheReminderIsKeptPerAccount) {
  auto settings = [&](const char* account) {
    return ask(207, fnd::Value::dictionary({{"type", "139"}, {"chengcai_account_id", account}, {"platform", "26"}}));
  };
  EXPECT_EQ(settings("77")["data"]["remind_top_205"].intValue(), 0);
  EXPECT_FALSE(lottery.quick3Reminder("77"));

  fnd::Value on = ask(207, fnd::Value::dictionary({{"type", "111"}, {"chengcai_account_id", "77"}, {"remind_top_205", "1"}}));
  EXPECT_EQ(on["header"]["error"].str(), "0");
  EXPECT_EQ(settings("77")["data"]["remind_top_205"].intValue(), 1);
  EXPECT_EQ(lottery.quick3Reminder("77"), true);

  // Another user logged in there sees and changes only their own, whatever id the item names.
  loggedIn = "78";
  EXPECT_EQ(settings("78")["data"]["remind_top_205"].intValue(), 0);
  for (const char* named : {"77", ""}) {
    SCOPED_TRACE(named);
    fnd::Value other = ask(207, fnd::Value::dictionary({{"type", "111"}, {"chengcai_account_id", named}, {"remind_top_205", "0"}}));
    EXPECT_EQ(other["header"]["error"].str(), "1");
    EXPECT_EQ(other["header"]["msg"].str(), *named ? "彩票账户与登录用户不符" : "请先登录");
    EXPECT_EQ(settings("77")["header"]["error"].str(), "1") << "another's settings are not read either";
  }
  EXPECT_EQ(lottery.quick3Reminder("77"), true);
  EXPECT_EQ(lottery.quick3ReminderChanges(), 1);

  loggedIn = "77";
  ask(207, fnd::Value::dictionary({{"type", "111"}, {"chengcai_account_id", "77"}, {"remind_top_205", "0"}}));
  EXPECT_EQ(settings("77")["data"]["remind_top_205"].intValue(), 0);
  EXPECT_EQ(lottery.quick3ReminderChanges(), 2);

  loggedIn.clear();
  fnd::Value anonymous = ask(207, fnd::Value::dictionary({{"type", "111"}, {"chengcai_account_id", "77"}, {"remind_top_205", "1"}}));
  EXPECT_EQ(anonymous["header"]["error"].str(), "1");
  EXPECT_EQ(anonymous["header"]["msg"].str(), "请先登录");
  EXPECT_EQ(lottery.quick3ReminderChanges(), 2);
}

// As the launcher stacks them: the push service, installed after the lottery server, keeps only
// the web registration (207/110) and leaves the reminders to the lottery server.
TEST_F(Quick3Ranking, TheRemindersPassThePushService) {
  PushMessageService push;
  push.install(peer, &json);
  fnd::Value on = ask(207, fnd::Value::dictionary({{"type", "111"}, {"chengcai_account_id", "77"}, {"remind_top_205", "1"}}));
  EXPECT_EQ(on["header"]["error"].str(), "0");
  EXPECT_EQ(lottery.quick3Reminder("77"), true);
  EXPECT_EQ(ask(207, fnd::Value::dictionary({{"type", "139"}, {"chengcai_account_id", "77"}}))["data"]["remind_top_205"].intValue(), 1);
  EXPECT_EQ(ask(207, fnd::Value::dictionary({{"type", "110"}}))["header"]["type"].intValue(), 110);
}

}  // namespace LotteryServerQuick3Ranking_test
}  // namespace quillon::peers
