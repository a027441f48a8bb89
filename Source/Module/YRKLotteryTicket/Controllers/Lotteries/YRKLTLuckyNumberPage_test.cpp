// The lucky-number wheel as a person uses it: the checks before a spin, the spin's lines for the
// chosen game and count, and the bet that only the chosen game's issue reply carries on.
#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/UITest.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTLuckyNUmberVC.h"
#include "YRKLTReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTLuckyNumberPage_test {

using Page = YRKLTLuckyNUmberVC;
using LN = YRKLTLuckyNumbers;

class LuckyNumberPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page = CMViewController::create<Page>();
    page->view()->setFrame({0, 0, 375, 603});
  }
  void spin() {
    page->btn1Action();
    driver.advance(2.5);
  }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<Page> page;
};

TEST_F(LuckyNumberPageTest, AFreshPageSpinsFiveDoubleColourBallLines) {
  EXPECT_EQ(page->lotteryId(), 2);
  EXPECT_EQ(page->servieceLuckyType(), 205);
  EXPECT_EQ(page->lotteryCount(), 5);
  spin();
  ASSERT_EQ(page->issueResultArray().size(), 5u);
  for (const auto& line : page->issueResultArray()) {
    EXPECT_EQ(line.buyType, 16);
    EXPECT_EQ(line.numbers.size(), std::string("03 07 15 21 28 33,09").size()) << line.numbers;
  }
  EXPECT_FALSE(page->animationIng());
  // Kinds are ignored while the results show.
  page->btnAction(LN::Phone);
  EXPECT_EQ(page->currentSelectedBtnTag(), LN::Constellation);
}

TEST_F(LuckyNumberPageTest, ChecksTheInputBeforeASpin) {
  page->getLotteryId(5);  // 排五
  EXPECT_EQ(page->lotteryId(), 6);
  EXPECT_EQ(page->servieceLuckyType(), 204);
  page->btnAction(LN::Phone);
  page->segmentAction(0);
  spin();
  EXPECT_EQ(page->lastAlert(), "请先输入您的手机号码！");
  EXPECT_TRUE(page->issueResultArray().empty());
  page->field(LN::PhoneField)->setText("18112345678");
  spin();
  EXPECT_EQ(page->lastAlert(), "请输入正确的手机号码！");
  page->field(LN::PhoneField)->setText("13912345678");
  spin();
  ASSERT_EQ(page->issueResultArray().size(), 1u);
  EXPECT_EQ(page->issueResultArray()[0].numbers.size(), std::string("1 | 2 | 3 | 4 | 5").size());

  // Typing: a year out of range is refused as it is typed.
  page->closeAction();
  page->btnAction(LN::Birthday);
  auto year = page->field(LN::Year);
  year->setText("189");
  EXPECT_FALSE(page->textFieldShouldChangeCharactersInRangeReplacementString(*year, {3, 0}, "9"));
  EXPECT_EQ(page->lastAlert(), "生日年份不合法！");
}

// The issue reply of a game under its service, with the current issue's identifier and number.
std::shared_ptr<YRKLTInterface204SubType1100> issueReply(int service, int game, const std::string& issue) {
  auto reply = std::make_shared<YRKLTInterface204SubType1100>();
  reply->setService(service);
  reply->setBsType(game);
  reply->setOptType(100);
  reply->model = std::make_shared<YRKLTNumericModelInfo>();
  reply->model->gameId = "G" + issue;
  reply->model->gameName = issue;
  return reply;
}

TEST_F(LuckyNumberPageTest, OnlyTheChosenGamesIssueReplyBets) {
  spin();
  page->tzAction();  // double colour ball waits for its issue
  page->getLotteryId(1);  // the user moves to big happy before the reply
  page->matchingSubInterResponseData(issueReply(205, 2, "2026150"));
  EXPECT_TRUE(page->handedTo().empty()) << "lines of one game never go to another's bet";

  page->closeAction();
  spin();
  page->tzAction();
  auto other = std::make_shared<YRKLTSubInterfaceBase>();  // no issue in it
  other->setService(205);
  other->setBsType(4);
  other->setOptType(100);
  page->matchingSubInterResponseData(other);
  EXPECT_TRUE(page->handedTo().empty());
  page->matchingSubInterResponseData(issueReply(205, 4, "2026151"));
  EXPECT_EQ(page->handedTo(), "YRKLTBigHappyBetlIssueVC");
  EXPECT_EQ(page->gameId(), "G2026151");
  EXPECT_EQ(page->gameName(), "2026151");
}

}  // namespace YRKLTLuckyNumberPage_test
}  // namespace yrk
