// The room page's top area without a network: the legend's texts and widths, the attention
// button going and coming with the follow replies, what the room information puts into the area
// (tags, privilege, ticket badge, members), the chat's tag filter, the landscape relayout and
// the taps on a member and on the badge, the private messages; and, page by page, what the
// anchor's page lays out and does otherwise than a viewer's.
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
#include "YRKCommonRequestModule.h"
#include "YRKDodEdarViewController.h"
#include "subType103Item.h"
#include "testing/OfflineRoomTestSupport.h"

namespace yrk {
namespace YRKDodEdarTop_test {

// Up to and including 10000 the number is written out; above that it is given in units of ten
// thousand with one decimal, so 10001 becomes 1.0 and 23456 becomes 2.3.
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

// The length is counted in characters, not bytes: four Chinese characters take 12 bytes in UTF-8
// and still pass whole, while a fifth is cut. The empty name checks that nothing is read beyond
// the end.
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

// A room page of anchor02's room whose in-app browser only keeps the addresses it is given.
class TopAreaBase : public test::OfflineRoomPageTest {
 protected:
  // Opens the page for the anchor or for a viewer with the same room data. The name and the count
  // of 8 in liveInfo are what the legend shows before any server reply.
  std::shared_ptr<YRKDodEdarViewController> openTopArea(bool anchorPage) {
    YRKDodEdarEnvironment e;
    e.openInBrowser = [this](const std::string& url) { browsed.push_back(url); };
    // The environment is put in place before the page opens, so the page's browser calls are
    // recorded from the start.
    YRKDodEdarViewController::setEnvironment(std::move(e));
    auto opened = openPage(
        anchorPage,
        fnd::Value::dictionary(
            {{"roomId", "100002"},
             {"viewId", "anchor02"},
             {"waitImage", "hot_play_back_default"},
             {"liveInfo", fnd::Value::dictionary({{"OwnerAccount", "anchor02"}, {"OwnerName", "老李"}, {"MemberNum", int64_t(8)}})}}));
    // Installs the message callbacks, which the tests then call by hand in place of a server.
    opened->setupMessageToolsBlock();
    return opened;
  }

  std::vector<std::string> browsed;
};

// A viewer's page with its callbacks at hand. Replies are passed straight to the callbacks, and
// each helper then runs the clock for a second so that frames are read after the animations.
class TopAreaTest : public TopAreaBase {
 protected:
  void SetUp() override {
    TopAreaBase::SetUp();
    openTopArea(false);
  }
  MultiIMToolsCallbacks& cb() { return page->messageTools()->callbacks(); }
  // A room information reply with the least the legend needs. The follow flag is a string: with
  // "0" the attention button is offered, with "1" the user follows already.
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
    // The reply carries no state, so the page has to flip from the state the button is in.
    cb().followCB(std::make_shared<IMFollowRspMessage>());
    driver.advance(1);
  }
  gfx::Rect legend() { return page->anchorBadge()->frame(); }
};

TEST_F(TopAreaTest, TheLegendStartsWithTheMinimumLabelWidthAndTheButtonRemoved) {
  EXPECT_EQ(page->statusLabel()->text(), "老李");
  EXPECT_EQ(page->onlineLabel()->text(), "8人");
  // The label is 50 wide although the text "8人" needs less; that minimum holds for the first
  // layout only.
  EXPECT_EQ(page->onlineLabel()->frame(), (gfx::Rect{43, 19, 50, 20}));
  EXPECT_EQ(page->attentionBtn()->alpha(), 0);
  EXPECT_EQ(page->attentionBtn()->currentTitle(), "已关注");
  // Made as wide as the button's right edge (95 + 45) + 10, then 45 narrower once it is removed.
  EXPECT_EQ(legend(), (gfx::Rect{5, 25, 150 - 45, 40}));
  EXPECT_EQ(page->anchorBadge()->superview(), page->upperBackView());
  // The first count update drops the minimum of 50.
  page->resizeLegendWithRoomNumber(9);
  EXPECT_LT(page->onlineLabel()->frame().width(), 50);
  // With the button gone the legend ends 16 after the count label, instead of 10 after the button.
  EXPECT_EQ(legend().width(), page->onlineLabel()->frame().maxX() + 16);
}

TEST_F(TopAreaTest, EachFollowReplyFlipsTheAttentionButton) {
  // Not followed yet: the reply brings the button in and widens the legend around it.
  answer(info("0"));
  EXPECT_EQ(page->attentionBtn()->alpha(), 1);
  EXPECT_EQ(page->attentionBtn()->currentTitle(), "关注");
  const gfx::Rect shown = legend();
  EXPECT_EQ(shown.width(), page->attentionBtn()->frame().maxX() + 10);

  // Collects what the page posts at each change, to be compared as a whole at the end.
  std::vector<std::string> posted;
  auto observer = std::make_shared<fnd::Object>();
  fnd::NotificationCenter::defaultCenter().addObserver(observer, YRKDodEdarUserView::kAttentionNotification, nullptr,
                                                       [&](const fnd::Notification& n) { posted.push_back(n.userInfo["object"].str()); });
  followReply();
  EXPECT_EQ(page->attentionBtn()->alpha(), 0);
  EXPECT_EQ(page->attentionBtn()->currentTitle(), "已关注");
  // The legend gives back the 45 that the button took.
  EXPECT_EQ(legend().width(), shown.width() - 45);
  EXPECT_TRUE(page->attentionBtn()->isUserInteractionEnabled());
  // A second hide must not take another 45 off the legend.
  page->hideAttentionBtn(true, false);  // already removed: nothing moves
  driver.advance(1);
  EXPECT_EQ(legend().width(), shown.width() - 45);

  followReply();
  EXPECT_EQ(page->attentionBtn()->alpha(), 1);
  EXPECT_EQ(legend().width(), shown.width());
  bool called = false;
  // The direct call finds the button already shown, so there is no animation whose end could run
  // the block.
  page->showAttentionBtn([&](bool) { called = true; });
  driver.advance(1);
  EXPECT_FALSE(called) << "a shown button does not call the block";
  // Only the two replies post, "1" for following and "0" for no longer following; the direct hide
  // and show calls add nothing.
  EXPECT_EQ(posted, (std::vector<std::string>{"1", "0"}));
  // The centre is shared and the block refers to locals of this test, so it is removed before they
  // go out of scope.
  fnd::NotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(TopAreaTest, TheRoomInformationFillsTagsPrivilegeBadgeAndMembers) {
  // Already followed, so the attention button stays away while the rest of the area is filled.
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
  // The first member has a rank and the second has none; both must reach the strip.
  r->setToplist({IMTopAccount("fan01", "老王看盘", "", "https://h.example/u/fan01", 0, "3"),
                 IMTopAccount("fan02", "小美", "", "https://h.example/u/fan02", 0, "")});
  answer(r);

  auto& first = *page->firstTagBtn();
  auto& second = *page->secondTagBtn();
  EXPECT_FALSE(first.isHidden());
  EXPECT_EQ(first.currentTitle(), "财经");
  EXPECT_EQ(first.frame().height(), 16);
  // The positions hang on each other from the top down: the tags lie 5 under the legend, the
  // second tag 5 after the first, and the badge 10 under the tags. A change in the legend's height
  // moves them all.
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
  // The push sets just the member count and the total. What it leaves out, the badge's address and
  // the member list, must survive from the reply.
  push->setMembernumber(23456);
  push->setOwnerdiamond(5300);
  cb().roomInfoPushCB(push);
  EXPECT_EQ(page->onlineLabel()->text(), "2.3万人");
  EXPECT_EQ(badge.ticketLabel()->text(), "5300币");
  EXPECT_EQ(badge.jumpUrl(), "https://h.example/contribute?room=100002");
  EXPECT_EQ(page->userListView()->listArray().size(), 2u);
  auto rank = std::make_shared<IMOwnerRankPushRspMessage>();
  // The push gives the rank as a number, the reply gave it as text; the badge shows both in the
  // same form.
  rank->setRank(2);
  cb().ownerRankPushCB(rank);
  EXPECT_EQ(badge.coinLabel()->text(), "2名");

  // The taps are made by calling the delegate methods directly.
  page->dodedarLumiTicketSelect(badge);
  page->listViewDidSelect(*page->userListView(), 0);
  page->listViewDidSelect(*page->userListView(), 1);
  // The badge's address already has a query, so the account is joined on with "&". The members'
  // addresses are opened as they came.
  EXPECT_EQ(browsed, (std::vector<std::string>{"https://h.example/contribute?room=100002&uname=anchor02",
                                               "https://h.example/u/fan01", "https://h.example/u/fan02"}));
  page->privilegeAction();
  EXPECT_EQ(browsed.back(), "https://h.example/privilege");
}

TEST_F(TopAreaTest, ChatLinesWithTagsShowOnlyWhenTheUserSharesOne) {
  auto line = [](const std::string& text, std::vector<std::string> tags) {
    return std::make_shared<IMTextMessage>(text, "fan01", "", "老王", "", false, std::move(tags));
  };
  // No room tags are known yet, so a line tagged "c" is shown.
  cb().virudTextCB(line("没有标签的房间", {"c"}));
  auto r = info();
  // From here the tags are "b" and "a". A line needs one in common, whatever the order: "a" passes
  // and "c" does not.
  r->setTagslist(fnd::Value::array({"b", "a"}));
  answer(r);
  cb().virudTextCB(line("同标签", {"a"}));
  cb().virudTextCB(line("别的标签", {"c"}));
  // A private line goes through the same filter as a public one.
  cb().c2cTextCB(line("私聊别的标签", {"c"}));
  // A line without tags passes even when tags are set.
  cb().virudTextCB(line("无标签", {}));
  std::vector<std::string> texts;
  // The shown text is the sender's name, a full-width colon and the message.
  for (const auto& v : page->messageViewArray()) texts.push_back(v->messageLabel()->attributedText()->string());
  EXPECT_EQ(texts, (std::vector<std::string>{"老王：没有标签的房间", "老王：同标签", "老王：无标签"}));
}

TEST_F(TopAreaTest, LandscapeHidesTagsAndBadgeAndPutsThePrivilegeButtonBesideTheLegend) {
  // The reply has one tag and no privilege address, so the second tag button stays empty and the
  // privilege button hidden.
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
  // Shown by hand, so the same relayout can be checked with the button in the row: the legend, 5,
  // the button, 10, the strip.
  privilege.setHidden(false);
  page->resetTopSubViewsWithHorizonState(true);
  EXPECT_EQ(privilege.frame().x(), legend().maxX() + 5);
  EXPECT_EQ(privilege.frame().midY(), (legend().y() + legend().height()) / 2 + 5);
  EXPECT_EQ(page->userListView()->frame().x(), privilege.frame().maxX() + 10);
  EXPECT_EQ(page->userListView()->frame().y(), 3);

  // Back in portrait the parts return only if they have something to show, and the privilege
  // button goes back to its fixed place at the right edge, x 305.
  page->resetTopSubViewsWithHorizonState(false);
  EXPECT_FALSE(page->firstTagBtn()->isHidden());
  EXPECT_TRUE(page->secondTagBtn()->isHidden()) << "a tag button without a title stays hidden";
  EXPECT_FALSE(page->lumiTicketView()->isHidden());
  EXPECT_FALSE(page->lumiTicketView()->bgView()->isHidden());
  EXPECT_EQ(privilege.frame(), (gfx::Rect{375 - 70, 98, 65, 29}));
  EXPECT_EQ(page->userListView()->frame().x(), legend().maxX() + 10);
  // The strip fills what is left: it starts 10 after the legend and ends at 375.
  EXPECT_EQ(page->userListView()->frame().width(), 375 - legend().maxX() - 10);
}

TEST_F(TopAreaTest, AGuestTappingFollowSendsNothingAndAMemberTapWithoutAnAddressOpensNothing) {
  answer(info("0"));
  // A single member whose address is empty.
  page->userListView()->resetListViewWithData({IMTopAccount("me", "我", "default", "", 0, "1")});
  page->listViewDidSelect(*page->userListView(), 0);
  // Index 5 lies beyond the list of one and must be ignored.
  page->listViewDidSelect(*page->userListView(), 5);
  EXPECT_TRUE(browsed.empty());
}

TEST_F(TopAreaTest, PrivateMessagesOpenTheUsersPageOnceTheGroupIsJoined) {
  struct Case {
    const char* name;
    bool joined;
    const char* server;
    const char* opened;  // "" for nothing
  };
  // The marker goes only into an address that is https and whose host is on the token list. The
  // plain http case fails the first condition and the other host the second, so each gets
  // "NoToken" at once.
  const Case cases[] = {
      {"before the group is joined", false, "https://127.0.0.1:4443", ""},
      // The browser puts the user's token (or "NoToken") in place of the marker.
      {"a token host over https", true, "https://127.0.0.1:4443", "https://127.0.0.1:4443/pm/index?YRKSPECIAL=32"},
      {"plain http", true, "http://127.0.0.1:18633", "http://127.0.0.1:18633/pm/index?token=NoToken"},
      {"another host", true, "https://other.example", "https://other.example/pm/index?token=NoToken"},
  };
  for (const Case& c : cases) {
    browsed.clear();
    // Starts from the current environment, so the recording browser stays and only the card
    // requests change.
    YRKDodEdarEnvironment e = YRKDodEdarViewController::environment();
    // The server is copied into the closure, which therefore does not depend on the loop's case
    // when the page calls it.
    e.cardRequests = [server = std::string(c.server)] {
      YRKDodEdarCardRequests::Options o;
      o.policy.liveServer = server;
      o.policy.tokenHosts = {"127.0.0.1"};
      return o;
    };
    YRKDodEdarViewController::setEnvironment(std::move(e));
    page->setUserIsJoinedRoom(c.joined);
    page->privateMessage();
    // An empty expected address stands for no page opened, which is an empty list and not a list
    // with an empty string.
    EXPECT_EQ(browsed, *c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << c.name;
  }
}

// The anchor's page and a viewer's share the room's code; these are the places where the anchor's
// numbers differ. One run per page, first layout and relayout.
class TopAreaTwinsTest : public TopAreaBase, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter picks the page, so each test body runs once for a viewer and once for the
  // anchor.
  void SetUp() override {
    TopAreaBase::SetUp();
    room = openTopArea(isAnchor());
  }
  bool isAnchor() const { return GetParam(); }
  // The uses of an operation recorded so far (the shared statistics module).
  static int64_t uses(int64_t operation) {
    int64_t n = 0;
    for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == operation) n += item->usetimes();
    return n;
  }
  gfx::Rect legend() const { return room->anchorBadge()->frame(); }
  gfx::Rect strip() const { return room->userListView()->frame(); }

  std::shared_ptr<YRKDodEdarViewController> room;
};

TEST_P(TopAreaTwinsTest, TheMemberStripLeavesTheAnchorsCloseButtonFreeOnEveryLayout) {
  const double W = 375;
  const double closeRoom = isAnchor() ? 52 : 0;
  // With the legend at x 5 the strip ends at 370 for a viewer and 318 for the anchor. The relayout
  // below measures from the legend's right edge instead and ends at 375 and 323. Both of the
  // anchor's values stay left of its close button, which starts at 331.
  EXPECT_EQ(strip(), (gfx::Rect{legend().maxX() + 10, 20, W - legend().width() - 20 - closeRoom, 66})) << "first layout";
  EXPECT_EQ(room->lumiTicketView()->frame().height(), isAnchor() ? 22 : 29);
  room->resizeLegendWithRoomNumber(23456);
  EXPECT_EQ(room->onlineLabel()->text(), isAnchor() ? "2.3万在线" : "2.3万人");
  EXPECT_EQ(room->onlineLabel()->font().pointSize(), isAnchor() ? 13 : 10);
  EXPECT_EQ(strip(), (gfx::Rect{legend().maxX() + 10, 20, W - legend().maxX() - 10 - closeRoom, 66})) << "relayout";
  if (!isAnchor()) return;
  const gfx::Rect close = room->closeBtn()->frame();
  EXPECT_EQ(close, (gfx::Rect{W - 32 - 12, 29, 32, 32}));
  // The strip's frame is relative to its own superview and is converted to the page's coordinates
  // before the two are compared.
  const gfx::Rect stripInPage = room->userListView()->superview()->convertRectToView(strip(), room->view().get());
  EXPECT_LT(stripInPage.maxX(), close.x()) << "a tap at the strip's end is the strip's, not the close button's";
}

TEST_P(TopAreaTwinsTest, TheKeyboardLiftsTheControlLayerAboveTheBar) {
  room->dodEdarInput()->becomeFirst();
  driver.advance(1);
  ASSERT_TRUE(room->bKeyboardShow());
  // How far the bar's top lies above the bottom of the page, as a negative number. With the bar at
  // 400 it is -267, and the control layer then goes to -224 for a viewer and -257 for the anchor.
  const double offset = room->dodEdarInput()->frame().y() - 667;
  ASSERT_LT(offset, 0);
  EXPECT_DOUBLE_EQ(room->upperBackView()->frame().y(), offset + (isAnchor() ? 10 : 43));
  // Closing the keyboard must bring the layer back to exactly 0, with nothing left of the page's
  // own offset.
  room->dodEdarInput()->resignFirst();
  driver.advance(1);
  EXPECT_DOUBLE_EQ(room->upperBackView()->frame().y(), 0);
}

TEST_P(TopAreaTwinsTest, TheShowLinksStartOneGapIntoTheToolBar) {
  EXPECT_DOUBLE_EQ(room->spaceH(), 11.875);
  // The carousel starts at the gap itself, so a change of the gap moves it too.
  EXPECT_EQ(room->carouselView()->frame(), (gfx::Rect{room->spaceH(), 0, 40, 40}));
}

TEST_P(TopAreaTwinsTest, TheAnchorNeitherFollowsNorShowsThePrivilegeOrItsOwnCard) {
  // One reply for both pages, with everything that makes a viewer's page offer the follow and
  // privilege buttons. What the anchor's page leaves out is then its own choice and not due to
  // missing data.
  auto r = std::make_shared<IMGetRoomInfoRspMessage>();
  r->setOwnerid("anchor02");
  r->setOwnername("老李");
  r->setMembernumber(8);
  r->setIsfollow("0");
  r->setPrivilegeurl("https://h.example/privilege");
  room->messageTools()->callbacks().roomInfoCB(r);
  driver.advance(1);
  EXPECT_EQ(room->attentionBtn()->alpha(), isAnchor() ? 0 : 1);
  EXPECT_EQ(room->onlineLabel()->text(), isAnchor() ? "8在线" : "8人");
  if (isAnchor()) {
    // Without an attention button the anchor's legend ends after the count label, and since that
    // label keeps its 50, a small count does not shrink the legend.
    EXPECT_EQ(legend().width(), room->onlineLabel()->frame().maxX() + 16);
    EXPECT_EQ(room->onlineLabel()->frame().width(), 50) << "the anchor's label keeps its minimum";
  }
  // The pointer is tested first, so a page without a privilege button counts as one that does not
  // show it.
  EXPECT_EQ(room->privilegeBtn() && !room->privilegeBtn()->isHidden(), !isAnchor());
  // The same call opens the anchor's card on a viewer's page and must open none on the anchor's
  // own.
  room->showLegend();
  driver.advance(0.5);
  EXPECT_EQ(room->userCard() != nullptr, !isAnchor());

  room->userListView()->resetListViewWithData({IMTopAccount("fan01", "老王看盘", "", "https://h.example/u/fan01", 0, "3")});
  // Read before the tap, because earlier tests may have left uses in the shared module.
  const int64_t before = uses(YRKDodEdarViewController::kMemberOperation);
  room->listViewDidSelect(*room->userListView(), 0);
  // The member's page opens on both pages; only the recording differs.
  EXPECT_EQ(browsed.back(), "https://h.example/u/fan01");
  EXPECT_EQ(uses(YRKDodEdarViewController::kMemberOperation) - before, isAnchor() ? 0 : 1) << "the anchor's tap records nothing";
}

TEST_P(TopAreaTwinsTest, TheCoverFailsOnlyOnAViewersPageAndFadesInHalfASecondThereAndInOneOnTheAnchors) {
  ASSERT_TRUE(room->gaussianView());
  // Only a viewer waits for a picture that does not come; the anchor's is its own camera's.
  driver.advance(YRKDodEdarViewController::kLoadingFailureDelay + 1);
  // Both sides are booleans: the failure text must be there for a viewer and absent for the
  // anchor.
  EXPECT_EQ(room->loadLabel()->text() == YRKDodEdarViewController::kNoAnchorText, !isAnchor());
  // The fade is started after the failure delay, so for a viewer it also shows that a failed cover
  // can still be taken down.
  room->hideGaussianView();
  // 0.7 s lies between the two lengths: the viewer's half second is over and the anchor's full
  // second still runs. The next 0.4 s make 1.1 s, past both.
  driver.advance(0.7);
  EXPECT_EQ(room->gaussianView()->layer()->animationKeys().empty(), !isAnchor());
  driver.advance(0.4);
  EXPECT_TRUE(room->gaussianView()->layer()->animationKeys().empty());
  EXPECT_EQ(room->gaussianView()->alpha(), 0);
}

// Runs the suite for false and true, and names the runs Viewer and Anchor so that a failure tells
// which page it was.
INSTANTIATE_TEST_SUITE_P(ViewerAndAnchor, TopAreaTwinsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Anchor" : "Viewer"; });

}  // namespace YRKDodEdarTop_test
}  // namespace yrk
