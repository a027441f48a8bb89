// The room page's top area without a network: the legend's texts and widths, the attention
// button going and coming with the follow replies, what the room information puts into the area
// (tags, privilege, ticket badge, members), the chat's tag filter, the landscape relayout and
// the taps on a member and on the badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKDodEdarViewController.h"
#include "testing/OfflineRoomTestSupport.h"

namespace yrk {
namespace YRKDodEdarTop_test {

TEST(TopAreaTexts, AudienceCounts) {
  struct Case {
    int32_t number;
    const char* text;
  };
  for (const Case& c : {Case{0, "0人"}, Case{1280, "1280人"}, Case{10000, "10000人"}, Case{10001, "1.0万人"},
                        Case{23456, "2.3万人"}}) {
    EXPECT_EQ(YRKDodEdarViewController::audienceText(c.number), c.text) << c.number;
  }
}

TEST(TopAreaTexts, NamesOfFiveOrMoreCharactersKeepTheirFirstFour) {
  struct Case {
    const char* name;
    const char* shown;
  };
  for (const Case& c : {Case{"财经老李", "财经老李"}, Case{"财经老李说", "财经老李"}, Case{"anchor02", "anch"},
                        Case{"abcd", "abcd"}, Case{"", ""}}) {
    EXPECT_EQ(YRKDodEdarViewController::legendName(c.name), c.shown) << c.name;
  }
}

class TopAreaTest : public test::OfflineRoomPageTest {
 protected:
  void SetUp() override {
    test::OfflineRoomPageTest::SetUp();
    YRKDodEdarEnvironment e;
    e.openInBrowser = [this](const std::string& url) { browsed.push_back(url); };
    YRKDodEdarViewController::setEnvironment(std::move(e));
    openRoom(fnd::Value::dictionary(
        {{"roomId", "100002"},
         {"viewId", "anchor02"},
         {"liveInfo", fnd::Value::dictionary({{"OwnerAccount", "anchor02"}, {"OwnerName", "老李"}, {"MemberNum", int64_t(8)}})}}));
    page->setupMessageToolsBlock();
  }
  MultiIMToolsCallbacks& cb() { return page->messageTools()->callbacks(); }
  std::shared_ptr<IMGetRoomInfoRspMessage> info(const std::string& follow = "0") {
    auto r = std::make_shared<IMGetRoomInfoRspMessage>();
    r->setOwnerid("anchor02");
    r->setOwnername("老李");
    r->setMembernumber(8);
    r->setIsfollow(follow);
    return r;
  }
  // The room information as the room server answers it, then the animations to their end.
  void answer(const std::shared_ptr<IMGetRoomInfoRspMessage>& reply) {
    cb().roomInfoCB(reply);
    driver.advance(1);
  }
  void followReply() {
    cb().followCB(std::make_shared<IMFollowRspMessage>());
    driver.advance(1);
  }
  gfx::Rect legend() { return page->anchorBadge()->frame(); }

  std::vector<std::string> browsed;
};

TEST_F(TopAreaTest, TheLegendStartsWithTheMinimumLabelWidthAndTheButtonRemoved) {
  EXPECT_EQ(page->statusLabel()->text(), "老李");
  EXPECT_EQ(page->onlineLabel()->text(), "8人");
  EXPECT_EQ(page->onlineLabel()->frame(), (gfx::Rect{43, 19, 50, 20}));
  EXPECT_EQ(page->attentionBtn()->alpha(), 0);
  EXPECT_EQ(page->attentionBtn()->currentTitle(), "已关注");
  // Made as wide as the button's right edge (95 + 45) + 10, then 45 narrower once it is removed.
  EXPECT_EQ(legend(), (gfx::Rect{5, 25, 150 - 45, 40}));
  EXPECT_EQ(page->anchorBadge()->superview(), page->upperBackView());
  // The first count update drops the minimum of 50.
  page->resizeLegendWithRoomNumber(9);
  EXPECT_LT(page->onlineLabel()->frame().width(), 50);
  EXPECT_EQ(legend().width(), page->onlineLabel()->frame().maxX() + 16);
}

TEST_F(TopAreaTest, EachFollowReplyFlipsTheAttentionButton) {
  answer(info("0"));
  EXPECT_EQ(page->attentionBtn()->alpha(), 1);
  EXPECT_EQ(page->attentionBtn()->currentTitle(), "关注");
  const gfx::Rect shown = legend();
  EXPECT_EQ(shown.width(), page->attentionBtn()->frame().maxX() + 10);

  std::vector<std::string> posted;
  auto observer = std::make_shared<fnd::Object>();
  fnd::NotificationCenter::defaultCenter().addObserver(observer, YRKDodEdarUserView::kAttentionNotification, nullptr,
                                                       [&](const fnd::Notification& n) { posted.push_back(n.userInfo["object"].str()); });
  followReply();
  EXPECT_EQ(page->attentionBtn()->alpha(), 0);
  EXPECT_EQ(page->attentionBtn()->currentTitle(), "已关注");
  EXPECT_EQ(legend().width(), shown.width() - 45);
  EXPECT_TRUE(page->attentionBtn()->isUserInteractionEnabled());
  page->hideAttentionBtn(true, false);  // already removed: nothing moves
  driver.advance(1);
  EXPECT_EQ(legend().width(), shown.width() - 45);

  followReply();
  EXPECT_EQ(page->attentionBtn()->alpha(), 1);
  EXPECT_EQ(legend().width(), shown.width());
  bool called = false;
  page->showAttentionBtn([&](bool) { called = true; });
  driver.advance(1);
  EXPECT_FALSE(called) << "a shown button does not call the block";
  EXPECT_EQ(posted, (std::vector<std::string>{"1", "0"}));
  fnd::NotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(TopAreaTest, TheRoomInformationFillsTagsPrivilegeBadgeAndMembers) {
  auto r = info("1");
  IMOwnerTag a, b;
  a.setTag("财经");
  a.setColor("f36675");
  b.setTag("短线");
  b.setColor("ac91f0");
  r->setOwnertags({a, b});
  r->setPrivilegeurl("https://h.example/privilege");
  r->setPrivilegename("贵宾");
  r->setOwnerdiamond(5200);
  r->setOwnerdiamondurl("https://h.example/contribute?room=100002");
  r->setOwnerrank("3");
  r->setToplist({IMTopAccount("fan01", "老王看盘", "", "https://h.example/u/fan01", 0, "3"),
                 IMTopAccount("fan02", "小美", "", "https://h.example/u/fan02", 0, "")});
  answer(r);

  auto& first = *page->firstTagBtn();
  auto& second = *page->secondTagBtn();
  EXPECT_FALSE(first.isHidden());
  EXPECT_EQ(first.currentTitle(), "财经");
  EXPECT_EQ(first.frame().height(), 16);
  EXPECT_EQ(first.frame().origin, (gfx::Point{10, legend().maxY() + 5}));
  EXPECT_EQ(second.frame().x(), first.frame().maxX() + 5);
  EXPECT_FALSE(page->privilegeBtn()->isHidden());
  EXPECT_EQ(page->privilegeBtn()->currentTitle(), "贵宾");
  auto& badge = *page->lumiTicketView();
  EXPECT_EQ(badge.ticketLabel()->text(), "5200币");
  EXPECT_EQ(badge.coinLabel()->text(), "3名");
  EXPECT_EQ(badge.frame().y(), first.frame().maxY() + 10);
  EXPECT_EQ(page->userListView()->listArray().size(), 2u) << "nobody logged in: the room's list as it came";

  // A push keeps the badge's page and gives it the new total; an empty member list keeps the strip.
  auto push = std::make_shared<IMRoomInfoRspMessage>();
  push->setMembernumber(23456);
  push->setOwnerdiamond(5300);
  cb().roomInfoPushCB(push);
  EXPECT_EQ(page->onlineLabel()->text(), "2.3万人");
  EXPECT_EQ(badge.ticketLabel()->text(), "5300币");
  EXPECT_EQ(badge.jumpUrl(), "https://h.example/contribute?room=100002");
  EXPECT_EQ(page->userListView()->listArray().size(), 2u);
  auto rank = std::make_shared<IMOwnerRankPushRspMessage>();
  rank->setRank(2);
  cb().ownerRankPushCB(rank);
  EXPECT_EQ(badge.coinLabel()->text(), "2名");

  page->dodedarLumiTicketSelect(badge);
  page->listViewDidSelect(*page->userListView(), 0);
  page->listViewDidSelect(*page->userListView(), 1);
  EXPECT_EQ(browsed, (std::vector<std::string>{"https://h.example/contribute?room=100002&uname=anchor02",
                                               "https://h.example/u/fan01", "https://h.example/u/fan02"}));
  page->privilegeAction();
  EXPECT_EQ(browsed.back(), "https://h.example/privilege");
}

TEST_F(TopAreaTest, ChatLinesWithTagsShowOnlyWhenTheUserSharesOne) {
  auto line = [](const std::string& text, std::vector<std::string> tags) {
    return std::make_shared<IMTextMessage>(text, "fan01", "", "老王", "", false, std::move(tags));
  };
  cb().virudTextCB(line("没有标签的房间", {"c"}));
  auto r = info();
  r->setTagslist(fnd::Value::array({"b", "a"}));
  answer(r);
  cb().virudTextCB(line("同标签", {"a"}));
  cb().virudTextCB(line("别的标签", {"c"}));
  cb().c2cTextCB(line("私聊别的标签", {"c"}));
  cb().virudTextCB(line("无标签", {}));
  std::vector<std::string> texts;
  for (const auto& v : page->messageViewArray()) texts.push_back(v->messageLabel()->attributedText()->string());
  EXPECT_EQ(texts, (std::vector<std::string>{"老王：没有标签的房间", "老王：同标签", "老王：无标签"}));
}

TEST_F(TopAreaTest, LandscapeHidesTagsAndBadgeAndPutsThePrivilegeButtonBesideTheLegend) {
  auto r = info();
  IMOwnerTag a;
  a.setTag("财经");
  a.setColor("f36675");
  r->setOwnertags({a});
  answer(r);
  auto& privilege = *page->privilegeBtn();
  page->resetTopSubViewsWithHorizonState(true);
  EXPECT_TRUE(page->firstTagBtn()->isHidden());
  EXPECT_TRUE(page->lumiTicketView()->isHidden());
  EXPECT_TRUE(page->userListView()->ishorizon());
  EXPECT_EQ(page->userListView()->frame().x(), legend().maxX() + 10) << "the hidden privilege button is passed over";
  privilege.setHidden(false);
  page->resetTopSubViewsWithHorizonState(true);
  EXPECT_EQ(privilege.frame().x(), legend().maxX() + 5);
  EXPECT_EQ(privilege.frame().midY(), (legend().y() + legend().height()) / 2 + 5);
  EXPECT_EQ(page->userListView()->frame().x(), privilege.frame().maxX() + 10);
  EXPECT_EQ(page->userListView()->frame().y(), 3);

  page->resetTopSubViewsWithHorizonState(false);
  EXPECT_FALSE(page->firstTagBtn()->isHidden());
  EXPECT_TRUE(page->secondTagBtn()->isHidden()) << "a tag button without a title stays hidden";
  EXPECT_FALSE(page->lumiTicketView()->isHidden());
  EXPECT_FALSE(page->lumiTicketView()->bgView()->isHidden());
  EXPECT_EQ(privilege.frame(), (gfx::Rect{375 - 70, 98, 65, 29}));
  EXPECT_EQ(page->userListView()->frame().x(), legend().maxX() + 10);
  EXPECT_EQ(page->userListView()->frame().width(), 375 - legend().maxX() - 10);
}

TEST_F(TopAreaTest, AGuestTappingFollowSendsNothingAndAMemberTapWithoutAnAddressOpensNothing) {
  answer(info("0"));
  page->userListView()->resetListViewWithData({IMTopAccount("me", "我", "default", "", 0, "1")});
  page->listViewDidSelect(*page->userListView(), 0);
  page->listViewDidSelect(*page->userListView(), 5);
  EXPECT_TRUE(browsed.empty());
}

}  // namespace YRKDodEdarTop_test
}  // namespace yrk
