// Draws through the market channel from the loopback lottery server: issues close and draw on
// the server's clock, the result list grows newest first, and a draw's prize tiers are filled
// once it has settled.
#include <gtest/gtest.h>

#include <atomic>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTDraws_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

std::atomic<int64_t> serverNow{1735689600 + 3 * 86400 + 12 * 3600};  // 2025-01-04 12:00 UTC

class DrawsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    lottery.install(json);
  }
  fnd::Value ask(uint32_t service, const fnd::Value& data) {
    const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(service), data);
    return net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
  }
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  LotteryServer lottery{LotteryServer::Options{[] { return serverNow.load(); }, "20261228"}};
};

TEST_F(DrawsTest, IssuesDrawOnTheClockAndSettleAPeriodLater) {
  auto list = ask(205, fnd::Value::dictionary({{"type", 2118}, {"pageNumber", 1}, {"pageSize", 10}}))[0]
                  .objectAs<YRKLTInterface204SubType1118>();
  ASSERT_TRUE(list && list->announcementList);
  EXPECT_EQ(list->className(), "YRKLTInterface205SubType2118");
  EXPECT_EQ(list->total, 3u) << "three evenings drawn by noon of the fourth day";
  auto newest = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(list->announcementList->front());
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->gameId, "2025003");
  EXPECT_EQ(newest->drawTime, "2025-01-03 21:30:00");
  EXPECT_EQ(newest->result.size(), std::string("01,02,03,04,05,06|07").size());

  // The evening's draw: a fourth issue, not settled yet.
  serverNow += 10 * 3600;
  list = ask(205, fnd::Value::dictionary({{"type", 2118}, {"pageSize", 10}}))[0].objectAs<YRKLTInterface204SubType1118>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->total, 4u);
  auto detail = ask(205, fnd::Value::dictionary({{"type", 2119}}))[0].objectAs<YRKLTInterface205SubType2119>();
  ASSERT_TRUE(detail && detail->detailInfo);
  EXPECT_EQ(detail->detailInfo->gameName, "双色球第2025004期");
  EXPECT_EQ(detail->detailInfo->winAmt[1], 0u) << "not settled";
  auto earlier =
      ask(205, fnd::Value::dictionary({{"type", 2119}, {"gameId", "2025003"}}))[0].objectAs<YRKLTInterface205SubType2119>();
  ASSERT_TRUE(earlier && earlier->detailInfo);
  EXPECT_GT(earlier->detailInfo->winAmt[1], 0u) << "settled a day after its draw";
  EXPECT_EQ(earlier->detailInfo->result, newest->result) << "the same issue draws the same numbers";

  auto unknown = ask(205, fnd::Value::dictionary({{"type", 9118}}))[0].objectAs<YRKLTSubInterfaceBase>();
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->error(), "1");
}

}  // namespace YRKLTDraws_test
}  // namespace yrk
