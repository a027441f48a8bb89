// The stock page's parts: the comment topic's request text and reply record, the keyed flag, and
// the live-room carousel turning on the virtual clock.
#include <gtest/gtest.h>

#include "CMDodEdarCarouselView.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "UIKit/Button.h"
#include "UIKit/UITest.h"

#include "Foundation/Json.h"
#include "KeyedArchiver.h"
#include "TransactionDataHandler.h"
#include "YRKArchivedFlag.h"
#include "YRKMarketSubInter3004Parser.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace StockPageParts_test {

fnd::Bytes bytesOf(const std::string& s) { return fnd::Bytes(s.begin(), s.end()); }

TEST(TransactionDataHandler, TheCommentTopicCarriesTheCodeTextAndIdentity) {
  test::ScopedUserManagement user;
  user.logIn("u1", fnd::Value::dictionary({{kUikNickname, "昵称"}}));
  const fnd::Value items = fnd::json::parse(TransactionDataHandler::commentTopicText("SH600000", "a\"b"));
  ASSERT_EQ(items.count(), 1u);
  EXPECT_EQ(items[0]["header"].stringFor("service"), "113");
  EXPECT_EQ(items[0]["header"].stringFor("client"), "1");
  const fnd::Value data = items[0]["data"];
  EXPECT_EQ(data.stringFor("type"), "2");
  EXPECT_EQ(data.stringFor("stock"), "SH600000");
  EXPECT_EQ(data.stringFor("content"), "a\"b") << "the text is JSON-escaped, not spliced";
  EXPECT_EQ(data.stringFor("opid"), "");
  EXPECT_EQ(data.stringFor("user"), "u1");
  EXPECT_EQ(data.stringFor("nick"), "昵称");
  EXPECT_EQ(data.stringFor("token"), "0") << "no token reads 0";
}

TEST(TransactionDataHandler, TheReplyRecordReadsItsErrorNumberTolerantly) {
  registerWebMarketJsonClasses();
  registerStockPagePartsClasses();
  const struct {
    const char* data;
    int64_t errorNum;
    const char* errmsg;
  } cases[] = {{R"({"errorNum":0,"errmsg":""})", 0, ""},
               {R"({"errorNum":"2"})", 2, ""},
               {R"({"errorNum":"1","errmsg":"满了"})", 1, "满了"},
               {R"({"errorNum":"x1","errmsg":7})", -1, ""},
               {R"([])", -1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    const std::string text = std::string(R"([{"header":{"service":113,"type":2},"data":)") + c.data + "}]";
    const fnd::Value items = YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(bytesOf(text), 3005);
    ASSERT_EQ(items.count(), 1u);
    auto reply = items[0].objectAs<YRKInterface113SubType2>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->errorNum(), c.errorNum);
    EXPECT_EQ(reply->errmsg(), c.errmsg);
  }
}

TEST(YRKArchivedFlag, IsSetOnlyOnceStoredAsYes) {
  const std::string key = "stockPagePartsFlagTest";
  KeyedArchiver::removeArchiverFileWithKey(key);
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key, false));
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key));
  EXPECT_TRUE(YRKArchivedFlag::isSet(key));
  KeyedArchiver::removeArchiverFileWithKey(key);
}

OwnerInfoPtr owner(const std::string& name, int32_t periodMs = 0) {
  auto o = std::make_shared<OwnerInfo>();
  o->setOwnerName(name);
  o->setOwnerPeriod(periodMs);
  return o;
}

class CarouselTest : public ::testing::Test {
 protected:
  void advance(double seconds) { driver.advance(seconds); }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  const gfx::Rect frame{277, 0, 98, 70};
  std::shared_ptr<CMDodEdarCarouselView> view = std::make_shared<CMDodEdarCarouselView>(frame, 3);
};

TEST_F(CarouselTest, TurnsThroughAtMostItsMaximumAfterEachRoomsPeriodOfAtLeastThreeSeconds) {
  EXPECT_TRUE(view->isHidden()) << "no rooms yet";
  view->setItemDatas({owner("甲", 5000), owner("乙", 1000), owner("丙"), owner("丁")});
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(view->itemDatas().size(), 3u) << "at most three rooms";
  view->startCarousel();
  advance(4.9);
  EXPECT_EQ(view->currentIndex(), 0) << "the first room stays its own 5 s";
  advance(0.2);
  EXPECT_EQ(view->currentIndex(), 1);
  advance(2.7);
  EXPECT_EQ(view->currentIndex(), 1) << "a shorter period counts as 3 s";
  advance(0.4);
  EXPECT_EQ(view->currentIndex(), 2);
  advance(3.1);
  EXPECT_EQ(view->currentIndex(), 0) << "round again";

  // New rooms start again at the first one and keep turning.
  view->setItemDatas({owner("戊"), owner("己")});
  EXPECT_EQ(view->currentIndex(), 0);
  advance(3.1);
  EXPECT_EQ(view->currentIndex(), 1);
  view->endCarousel();
  advance(10);
  EXPECT_EQ(view->currentIndex(), 1) << "stopped";

  // One room does not turn.
  view->setItemDatas({owner("庚")});
  view->startCarousel();
  advance(10);
  EXPECT_EQ(view->currentIndex(), 0);
}

TEST_F(CarouselTest, HidingHoldsUntilAllowedAndTheStatusFoldsItToItsControl) {
  view->setItemDatas({owner("甲"), owner("乙")});
  view->hideView();
  EXPECT_TRUE(view->isHidden());
  view->setItemDatas({owner("丙"), owner("丁")});
  EXPECT_TRUE(view->isHidden()) << "new rooms do not show a held view";
  view->showViewIfAllow();
  EXPECT_FALSE(view->isHidden());

  view->startCarousel();
  view->setStatus(1);
  EXPECT_FALSE(view->isRunning());
  EXPECT_EQ(view->frame(), (gfx::Rect{375 - 25, 0, 25, 70})) << "against the right edge, the control's width";
  view->setStatus(0);
  EXPECT_TRUE(view->isRunning());
  EXPECT_EQ(view->frame(), frame);

  view->setStatus(2);
  view->setDefaultWithData();
  EXPECT_EQ(view->status(), 0);
  EXPECT_EQ(view->frame(), frame);
  EXPECT_TRUE(view->itemDatas().empty());
  EXPECT_TRUE(view->isHidden());
  EXPECT_FALSE(view->isRunning());
  view->showViewIfAllow();
  EXPECT_TRUE(view->isHidden()) << "nothing to show";
}

TEST_F(CarouselTest, ATapOnTheRoomHandsItOnAndTheControlFolds) {
  OwnerInfoPtr tapped;
  view->setItemClick([&](const OwnerInfoPtr& o) { tapped = o; });
  view->setItemDatas({owner("甲"), owner("乙")});
  view->layoutIfNeeded();
  std::shared_ptr<ui::Button> item, control;
  for (const auto& sub : view->subviews()) {
    if (sub->identifier() == "rb-item") item = std::dynamic_pointer_cast<ui::Button>(sub);
    if (sub->identifier() == "rb-control") control = std::dynamic_pointer_cast<ui::Button>(sub);
  }
  ASSERT_TRUE(item && control);
  item->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_TRUE(tapped);
  EXPECT_EQ(tapped->ownerName(), "甲");
  control->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(view->status(), 1);
  control->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(view->status(), 0);
}

}  // namespace StockPageParts_test
}  // namespace yrk
