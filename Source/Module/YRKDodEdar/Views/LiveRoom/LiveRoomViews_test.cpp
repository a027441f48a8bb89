// The anchor's card and the room-ended view: the counters' format, the card's height by its
// tags, the follow button and its notification, which delegate call each button makes, and the
// room-ended view's layout on a short and a tall screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "YRKDodEdarExitView.h"
#include "YRKDodEdarUserView.h"

namespace yrk {
namespace LiveRoomViews_test {

TEST(DodEdarUserViewTest, CountersSwitchToTenThousandsAboveTenThousand) {
  struct Case {
    int64_t value;
    bool coins;
    const char* text;
  };
  for (const Case& c : {Case{0, false, "0"}, Case{10000, false, "10000"}, Case{10001, false, "1.00万"},
                        Case{234567, true, "23.46万光币"}, Case{500, true, "500光币"}}) {
    EXPECT_EQ(YRKDodEdarUserView::countText(c.value, c.coins), c.text) << c.value;
  }
}

// Builds the room half of the card's data. The first tag differs in text from the later ones, and
// `follow` is the state as the server sends it, "0" for not followed.
std::shared_ptr<IMGetRoomInfoRspMessage> roomWithTags(size_t tags, const std::string& follow = "0") {
  auto room = std::make_shared<IMGetRoomInfoRspMessage>();
  room->setOwnername("财经老李");
  room->setIsfollow(follow);
  std::vector<IMOwnerTag> list;
  for (size_t i = 0; i < tags; ++i) {
    IMOwnerTag t;
    t.setTag(i == 0 ? "财经" : "短线");
    t.setColor("#E94B35");
    list.push_back(t);
  }
  room->setOwnertags(list);
  return room;
}

// Portrait starts from 372, and with no tag or one it loses the 14 points kept for the second
// tag's band, giving 358. Landscape has its own height of 305, which a room without tags leaves
// alone.
TEST(DodEdarUserViewTest, APortraitCardWithFewerThanTwoTagsIsFourteenShorter) {
  struct Case {
    bool horizon;
    size_t tags;
    double height;
  };
  for (const Case& c : {Case{false, 0, 358}, Case{false, 1, 358}, Case{true, 0, 305}}) {
    auto card = YRKDodEdarUserView::initWithHorizon(c.horizon);
    // The height is settled by setData, not at creation, as the tags arrive with the room.
    card->setData(std::make_shared<IMGetOwnerInfoRspMessage>(), roomWithTags(c.tags));
    EXPECT_EQ(card->frame().height(), c.height) << c.horizon << " " << c.tags;
  }
  auto twoTags = YRKDodEdarUserView::initWithHorizon(false);
  twoTags->setData(std::make_shared<IMGetOwnerInfoRspMessage>(), roomWithTags(2));
  // A lower bound, not an exact height: the card may grow beyond 372 but must not lose the band.
  EXPECT_GE(twoTags->frame().height(), 372) << "two tags keep the 14 points for the band";
  // Landscape without tags keeps the name over the full width.
  auto card = YRKDodEdarUserView::initWithHorizon(true);
  // The owner may be null while the room is known; the card still has to lay out its name.
  card->setData(nullptr, roomWithTags(0));
  EXPECT_EQ(card->titleLabel()->frame().width(), YRKDodEdarUserView::kWidth);
}

// The portrait card of an anchor with two tags: the second tag's band lies between the name and
// the number block, the number block above the introduction, and every line shows its whole text.
TEST(DodEdarUserViewTest, ThePortraitBandOfTheSecondTagCoversNeitherTheNumberNorTheIntroduction) {
  auto owner = std::make_shared<IMGetOwnerInfoRspMessage>();
  owner->setYtaiid("8100001");
  owner->setIndentity("财经主播");
  auto card = YRKDodEdarUserView::initWithHorizon(false);
  card->setData(owner, roomWithTags(2));
  // Read after setData, because the tags and texts it receives decide where these parts lie.
  const gfx::Rect band = card->secondTag()->frame(), numbers = card->cerView()->frame(), intro = card->bgView()->frame();
  // Checked first, since the position of a hidden band would prove nothing about what the user
  // sees.
  EXPECT_FALSE(card->secondTag()->isHidden());
  EXPECT_GE(band.minY(), card->titleLabel()->frame().maxY());
  EXPECT_LE(band.maxY(), numbers.minY()) << "the band over the number";
  EXPECT_LE(numbers.maxY(), intro.minY()) << "the number block over the introduction";
  EXPECT_EQ(card->idLabel()->text(), "8100001");
  EXPECT_EQ(card->cerLabel()->text(), "财经主播");
  for (const auto& label : {card->secondTag(), card->idLabel(), card->cerLabel()}) {
    // The huge bound leaves the text free to take its natural size, so a frame smaller than the
    // answer would cut it off.
    const gfx::Size need = label->sizeThatFits({10000, 10000});
    EXPECT_GE(label->frame().height(), need.height) << label->text();
    EXPECT_GE(label->frame().width(), need.width) << label->text();
  }
}

// Keeps all five calls in one list, so a test can check their order as well as which button made
// which call.
struct RecordingDelegate : DodEdarUserViewDelegate {
  std::vector<std::string> calls;
  void reportUser(YRKDodEdarUserView&) override { calls.push_back("report"); }
  void attentionUser(YRKDodEdarUserView&) override { calls.push_back("follow"); }
  void unAttentionUser(YRKDodEdarUserView&) override { calls.push_back("unfollow"); }
  void sendPrivateMessage(YRKDodEdarUserView&) override { calls.push_back("message"); }
  void goUserHomePage(YRKDodEdarUserView&) override { calls.push_back("home"); }
};

TEST(DodEdarUserViewTest, TheFollowButtonFollowsTheStateAndTheNotification) {
  auto delegate = std::make_shared<RecordingDelegate>();
  auto card = YRKDodEdarUserView::initWithHorizon(false);
  card->setDelegate(delegate);
  // The "1" makes the room a followed one from the start, so the first tap on the button has to
  // ask for an unfollow.
  card->setData(nullptr, roomWithTags(1, "1"));
  auto follow = card->button(YRKDodEdarUserView::kFollowTag);
  EXPECT_EQ(follow->currentTitle(), "已关注");
  follow->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  // The new state travels in the "object" entry of the dictionary, while the sender is null. "0"
  // turns the button back to "关注", so the next tap must report "follow".
  fnd::NotificationCenter::defaultCenter().post(YRKDodEdarUserView::kAttentionNotification, nullptr,
                                                fnd::Value::dictionary({{"object", "0"}}));
  EXPECT_EQ(follow->currentTitle(), "关注");
  follow->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  card->button(YRKDodEdarUserView::kMessageTag)->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  card->button(YRKDodEdarUserView::kHomeTag)->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  // Called directly, not through a button as the calls before it.
  card->reportAction();
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"unfollow", "follow", "message", "home", "report"}));
}

TEST(DodEdarUserViewTest, TheVipMarkShowsOnlyForAMarkTheServerSent) {
  for (const auto& [isv, shown] : {std::pair<const char*, bool>{"", false}, {"0", false}, {"1", true}}) {
    // A new card for each case, so a mark shown for one owner can't carry over into the next.
    auto card = YRKDodEdarUserView::initWithHorizon(false);
    auto owner = std::make_shared<IMGetOwnerInfoRspMessage>();
    owner->setIsv(isv);
    card->setData(owner, roomWithTags(0));
    EXPECT_EQ(!card->vipView()->isHidden(), shown) << "isv \"" << isv << "\"";
  }
}

// At height 480 the home button's top is 480 - 80 - 88 - 10 = 302; the count would go to 257 but
// is capped at 218, and the title sits 70 higher at 148. At height 400 the button is at 222, so
// the count moves up to 177 and the title to 107.
TEST(DodEdarExitViewTest, TheCountAndTitleStayAboveTheButtonsOnShortScreens) {
  struct Case {
    double height, homeTop, countY, titleY;
  };
  auto room = std::make_shared<IMGetRoomInfoRspMessage>();
  room->setPvcount(321);
  for (const Case& c : {Case{480, 302, 218, 148}, Case{400, 222, 177, 107}}) {
    auto view = YRKDodEdarExitView::initWithFrame({0, 0, 320, c.height}, room);
    EXPECT_EQ(view->homeButton()->frame().y(), c.homeTop) << c.height;
    EXPECT_EQ(view->countLabel()->frame().y(), c.countY) << c.height;
    EXPECT_EQ(view->titleLabel()->frame().y(), c.titleY) << c.height;
  }
  auto view = YRKDodEdarExitView::initWithFrame({0, 0, 320, 480}, room);
  // An assertion that ends the test, because the next line dereferences the text.
  ASSERT_TRUE(view->countLabel()->attributedText());
  // The number and its tail are styled apart but must read as one string.
  EXPECT_EQ(view->countLabel()->attributedText()->string(), "321 人看过");
}

}  // namespace LiveRoomViews_test
}  // namespace yrk
