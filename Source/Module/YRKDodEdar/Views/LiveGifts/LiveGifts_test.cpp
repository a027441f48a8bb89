// The gift panel: grid counts and pages, selection, the send rules (plain, combo batches of one
// second, the red envelope), the balance bar, and its gallery pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "YRKGiftGivingView.h"
#include "YRKURLCacheManager.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LiveGifts_test {

// The defaults make an ordinary gift of type 1 at price 10 without a picture, so a test names just
// what matters to it.
YRKGiftModelPtr gift(int32_t id, bool combo, int32_t type = 1, int32_t price = 10, std::string picture = "") {
  auto g = std::make_shared<YRKGiftModel>();
  g->setGiftId(id);
  g->setGiftType(type);
  g->setAllowHit(combo);
  g->setPrice(price);
  g->setGiftName("礼物" + std::to_string(id));
  g->setGiftImgUrl(std::move(picture));
  return g;
}

// Ids run from 1 to n and the even ones are combo gifts. The tests below rely on this: 2 and 4
// batch, while 1, 3 and 5 are sent singly.
YRKGiftList gifts(int n) {
  YRKGiftList out;
  for (int i = 1; i <= n; ++i) out.push_back(gift(i, i % 2 == 0));
  return out;
}

// Rows are asked for by height alone, columns by width and device class. The two smallest cases
// hold the lower limit of one row and one column.
TEST(GiftGrid, CountsFromTheTwoCellSizes) {
  struct Case {
    double width, height;
    int32_t device;
    int64_t rows, columns;
  } cases[] = {
      {320, 145, 2, 2, 3},  // the small phone
      {375, 145, 3, 2, 4},
      {414, 145, 4, 2, 4},
      {80, 40, 3, 1, 1},   // too small for a cell: one of each
      {90, 90, 1, 1, 1},   // p 0, q 1 both ways
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YRKGiftGivingView::numberOfRows(c.height), c.rows) << c.width << "x" << c.height;
    EXPECT_EQ(YRKGiftGivingView::numberOfColumns(c.width, c.device), c.columns) << c.width << "x" << c.height;
  }
  // (p + q) / 2 rounds half away from zero: 3 and 4 give 4.
  EXPECT_EQ(YRKGiftGivingView::gridCount(280, 90, 70), 4);
}

// Stands in for the room page: it counts the questions, answers them with `allow`, and records
// purchases as pairs of gift id and count in the order they come.
class Recorder : public YRKGiftGivingDelegate {
 public:
  bool couldBuyGift() override {
    ++asked;
    return allow;
  }
  void buyGift(const std::shared_ptr<YRKGiftMsgModel>& m) override { bought.emplace_back(m->model()->giftId(), m->hitCount()); }
  void recharge() override { ++recharges; }
  bool allow = true;
  int asked = 0, recharges = 0;
  std::vector<std::pair<int32_t, int64_t>> bought;
};

using Bought = std::vector<std::pair<int32_t, int64_t>>;

// A panel of nine gifts along the bottom edge of a 320 x 568 window (353 + 215 = 568), on device
// class 2, driven by a virtual clock.
class GiftPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry is shared by the whole program, so it is emptied before and after each
    // test.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
    window->makeKeyAndVisible();
    panel = YRKGiftGivingView::create({0, 353, 320, 215}, gifts(9), 2);
    panel->setDelegate(recorder);
    window->addSubview(panel);
  }
  void TearDown() override {
    panel->removeFromSuperview();
    // Work still queued runs here, while the clock, the window and the recorder exist, instead of
    // reaching into the next test.
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }
  // Looks the item up anew at each call, because a rebuild replaces the item objects. Gives null
  // for an id that is not in the panel, and most callers dereference the result at once.
  std::shared_ptr<YRKGiftItemView> item(int32_t id) {
    for (const auto& i : panel->items())
      if (i->giftModel()->giftId() == id) return i;
    return nullptr;
  }
  // Calls the send action directly, without a tap on the button.
  void send() { panel->sendGift(); }

  // Declared first, so it is installed before the other members are built and outlives them on
  // destruction.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YRKGiftGivingView> panel;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

// Nine gifts at six a page make two pages, hence a content width of 2 x 320 = 640.
TEST_F(GiftPanelTest, ItemsFillPagesOfTheGridAndThePageControlShowsOnlyForMoreThanOne) {
  // 320 × 145 on class 2: 2 rows of 3, items 105.33 × 65.5.
  ASSERT_EQ(panel->items().size(), 9u);
  EXPECT_FALSE(panel->pageControl()->isHidden());
  EXPECT_EQ(panel->pageControl()->numberOfPages(), 2);
  EXPECT_EQ(panel->scrollView()->contentSize().width, 640);
  struct Where {
    int32_t id;
    double x, y;
  } places[] = {{1, 2, 12}, {3, 212, 12}, {4, 2, 81}, {6, 212, 81}, {7, 322, 12}, {9, 532, 12}};
  // Ids run along a row, then down, then to the next page: 4 opens the second row and 7 is the
  // first of page two, at 320 + 2. The tolerance allows for the fractional item width.
  for (const auto& p : places) {
    EXPECT_NEAR(item(p.id)->frame().x(), p.x, 1e-9) << p.id;
    EXPECT_NEAR(item(p.id)->frame().y(), p.y, 1e-9) << p.id;
  }
  // Six gifts fill exactly one page, the largest list for which the page control stays hidden.
  panel->resetWithGiftModes(gifts(6));
  EXPECT_TRUE(panel->pageControl()->isHidden());
  panel->scrollView()->setContentOffset({320, 0});
  // Pages count from zero: an offset of 320 at a page width of 320 is page 1.
  EXPECT_EQ(panel->currentPage(), 1);
}

// A batch closes one second after its first tap, not its last; the count-down on the button runs
// separately and restarts with the taps.
TEST_F(GiftPanelTest, ComboTapsWithinASecondBecomeOnePurchase) {
  driver.tap(*item(2));
  ASSERT_EQ(panel->selectedItem(), item(2));
  send();
  EXPECT_TRUE(panel->sendButton()->isTiming());
  EXPECT_FALSE(panel->comboLabel()->isHidden());
  // While timing, the button is a 105 square that ends 20 short of the panel's right and bottom
  // edges: 195 + 105 = 300 and 90 + 105 = 195.
  EXPECT_EQ(panel->sendButton()->frame(), (gfx::Rect{195, 90, 105, 105}));
  clock->advance(0.3);
  send();
  clock->advance(0.3);
  send();
  EXPECT_TRUE(recorder->bought.empty());
  // The taps came at 0, 0.3 and 0.6 s and it is now 1.05 s. Had the second run from the last tap,
  // the batch would still be open.
  driver.advance(0.45);
  EXPECT_EQ(recorder->bought, (Bought{{2, 3}}));
  // 1.2 s after the first tap: a batch of its own.
  driver.advance(0.15);
  send();
  // The new batch opened at 1.2 s and closes at 2.2 s with its single tap.
  driver.advance(1.0);
  EXPECT_EQ(recorder->bought, (Bought{{2, 3}, {2, 1}}));
  // Unlike a plain gift, a combo gift stays selected after its purchase.
  EXPECT_EQ(panel->selectedItem(), item(2));
  // The count-down ends itself 5 s after the last tap and the button is "发送" again.
  driver.advance(4.1);
  EXPECT_FALSE(panel->sendButton()->isTiming());
  EXPECT_EQ(panel->sendButton()->currentTitle(), "发送");
  EXPECT_EQ(panel->sendButton()->frame(), (gfx::Rect{232, 175, 88, 40}));
}

// Batches are kept by gift and do not depend on the count-down: neither a change of selection nor
// hiding the panel drops or merges them.
TEST_F(GiftPanelTest, TwoComboGiftsInOneSecondAreTwoBatchesAndAHideStillSendsThem) {
  driver.tap(*item(2));
  send();
  driver.tap(*item(4));  // the selection change ends the count-down
  EXPECT_FALSE(panel->sendButton()->isTiming());
  send();
  send();
  // Nothing has been bought yet; the batches stand in the order of their first taps, with one tap
  // on gift 2 and two on gift 4.
  EXPECT_EQ(panel->pendingBatches(), (Bought{{2, 1}, {4, 2}}));
  panel->hideGiftView();
  EXPECT_FALSE(panel->sendButton()->isTiming());
  EXPECT_FALSE(panel->isShowing());
  driver.advance(1.1);
  EXPECT_EQ(recorder->bought, (Bought{{2, 1}, {4, 2}}));
}

// The round runs twice with the same gift: if the first send had left it selected, the second tap
// would unselect it and the second purchase would be missing. The clock is never advanced, so the
// purchases are immediate.
TEST_F(GiftPanelTest, PlainGiftsGoAtOnceAndClearTheSelection) {
  for (int i = 0; i < 2; ++i) {
    driver.tap(*item(3));
    EXPECT_EQ(panel->sendButton()->backgroundColor(), YRKGiftGivingView::kSelectedColor);
    send();
    EXPECT_EQ(panel->selectedItem(), nullptr);
    EXPECT_FALSE(item(3)->selected());
    EXPECT_EQ(panel->sendButton()->backgroundColor(), YRKGiftGivingView::kIdleColor);
  }
  EXPECT_EQ(recorder->bought, (Bought{{3, 1}, {3, 1}}));
  EXPECT_FALSE(panel->sendButton()->isTiming());
}

TEST_F(GiftPanelTest, SelectionRules) {
  // Without a selection only the tip shows; the delegate is not asked.
  send();
  EXPECT_FALSE(panel->tipLabel()->isHidden());
  EXPECT_EQ(recorder->asked, 0);
  // Choosing a gift takes the tip away again.
  driver.tap(*item(1));
  EXPECT_TRUE(panel->tipLabel()->isHidden());
  // One gift at a time: selecting 5 releases 1.
  driver.tap(*item(5));
  EXPECT_FALSE(item(1)->selected());
  EXPECT_EQ(panel->selectedItem(), item(5));
  // The same item again unselects it and greys the button.
  driver.tap(*item(5));
  EXPECT_EQ(panel->selectedItem(), nullptr);
  EXPECT_EQ(panel->sendButton()->backgroundColor(), YRKGiftGivingView::kIdleColor);
  // A rebuild keeps the selected gift by id, or drops the selection.
  driver.tap(*item(5));
  // The list of seven still holds gift 5, so its new item takes over the selection; the list of
  // three does not, so the selection goes and the button turns grey.
  panel->resetWithGiftModes(gifts(7));
  EXPECT_TRUE(item(5)->selected());
  EXPECT_EQ(panel->selectedItem(), item(5));
  panel->resetWithGiftModes(gifts(3));
  EXPECT_EQ(panel->selectedItem(), nullptr);
  EXPECT_EQ(panel->sendButton()->backgroundColor(), YRKGiftGivingView::kIdleColor);
}

// The tap alone makes the purchase, with a count of 1 and no send, and leaves nothing selected.
TEST_F(GiftPanelTest, TheRedEnvelopeIsHandedOverAtOnceAndNeverSelected) {
  panel->resetWithGiftModes({gift(1, false), gift(9, false, YRKGiftModel::kRedEnvelope, 0)});
  driver.tap(*item(9));
  EXPECT_FALSE(item(9)->selected());
  EXPECT_EQ(panel->selectedItem(), nullptr);
  EXPECT_EQ(recorder->bought, (Bought{{9, 1}}));
}

TEST_F(GiftPanelTest, ARefusedPurchaseSendsNothingAndStartsNoCombo) {
  recorder->allow = false;
  driver.tap(*item(2));
  send();
  // Longer than the one-second batch, so a batch opened in spite of the refusal would show up in
  // the purchases.
  driver.advance(1.5);
  // The question was put once, by the send; tapping the item did not ask.
  EXPECT_EQ(recorder->asked, 1);
  EXPECT_TRUE(recorder->bought.empty());
  EXPECT_FALSE(panel->sendButton()->isTiming());
}

TEST_F(GiftPanelTest, BalanceWidensItsLabelAndMovesRecharge) {
  // Before a balance is set the bar shows dashes, which keeps an unknown balance apart from a
  // balance of 0.
  EXPECT_EQ(panel->balanceLabel()->attributedText()->string(), "余额：--光币");
  panel->setMoney(0);
  EXPECT_EQ(panel->balanceLabel()->attributedText()->string(), "余额：0光币");
  const double narrow = panel->rechargeButton()->frame().x();
  // The recharge button keeps a gap of 20 to the label's right edge, checked again below with the
  // wider amount.
  EXPECT_EQ(narrow, panel->balanceLabel()->frame().maxX() + 20);
  panel->setMoney(1234567);
  EXPECT_GT(panel->rechargeButton()->frame().x(), narrow);
  EXPECT_EQ(panel->rechargeButton()->frame().x(), panel->balanceLabel()->frame().maxX() + 20);
  panel->rechargeButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(recorder->recharges, 1);
}

// Item identity tells whether the grid was rebuilt. Holding the first item keeps it alive, so a
// new item cannot turn up at the same address and pass for it.
TEST_F(GiftPanelTest, AMoveKeepsTheGridAndAResizeRebuildsIt) {
  const auto first = panel->items().front();
  panel->setFrame({0, 100, 320, 215});
  EXPECT_EQ(panel->items().front(), first);
  panel->setFrame({0, 100, 414, 215});
  EXPECT_NE(panel->items().front(), first);
  // The send button follows the right edge: 414 - 88 = 326.
  EXPECT_EQ(panel->sendButton()->frame(), (gfx::Rect{326, 175, 88, 40}));
}

// --- Gallery

// Drawn gift pictures, put into the shared image cache under their addresses while the
// gallery pages render (there is no network in the gallery).
class ScopedGiftPictures {
 public:
  ScopedGiftPictures() {
    for (int i = 1; i <= 10; ++i) {
      gfx::Context c({72, 45}, 2);
      // Steps of 37 degrees give ten different hues; gift 10 wraps round, 370 % 360 = 10.
      c.setFillColor(gfx::Color::fromHSB(double(i * 37 % 360) / 360.0, 0.6, 0.95));
      c.fillEllipseInRect({18, 4, 37, 37});
      c.setFillColor(gfx::Color::fromRGB(255, 255, 255, 0.9));
      // The pale disc has the same centre as the coloured one, (36.5, 22.5).
      c.fillEllipseInRect({28, 14, 17, 17});
      // The cache key must be the very string the gifts carry as their picture address, so url()
      // serves both this and the page.
      YRKURLCacheManager::sharedYRKURLCacheManager()._saveMemoryCache(c.makeImage(), url(i));
    }
  }
  // Clears the shared cache so that the drawn pictures do not leak into later tests.
  ~ScopedGiftPictures() { YRKURLCacheManager::sharedYRKURLCacheManager().cleanMemoryCache(); }
  static std::string url(int i) { return "http://127.0.0.1:1/ilvb/gift/" + std::to_string(i) + ".png"; }
};

enum class Shown { Pages, Selection, Combo };

// Builds the panel along the bottom of a dark page. The three variants share the gift list and
// differ in the balance, the tapped item and whether a send follows.
quillon::gallery::PageBuilder panelPage(Shown shown) {
  return quillon::gallery::galleryViewPage([shown](const gfx::Rect& bounds) {
    auto host = std::make_shared<ui::View>(bounds);
    host->setBackgroundColor(gfx::Color::fromRGB(40, 44, 52));
    YRKGiftList list;
    // The three arrays run in parallel, with gift id i at index i - 1.
    const char* names[] = {"鲜花", "掌声", "棒棒糖", "比心", "香吻", "烟花", "跑车", "游艇", "红包", "金话筒"};
    const int types[] = {1, 1, 1, 2, 1, 3, 4, 5, 6, 1};
    const int prices[] = {1, 2, 5, 20, 10, 100, 500, 1000, 0, 50};
    for (int i = 1; i <= 10; ++i) {
      // Gifts 1, 2 and 5 are the combo gifts here, unlike in gifts().
      auto g = gift(i, i == 1 || i == 2 || i == 5, types[i - 1], prices[i - 1], ScopedGiftPictures::url(i));
      g->setGiftName(names[i - 1]);
      list.push_back(g);
    }
    auto panel = YRKGiftGivingView::create({0, bounds.height() - 215, bounds.width(), 215}, list, 3);
    panel->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.7));
    panel->setMoney(shown == Shown::Pages ? 0 : 1888);
    // Index 1 is gift 2, a combo gift, which the count-down needs; index 2 is gift 3, a plain one
    // that just shows as selected.
    if (shown != Shown::Pages) panel->items()[shown == Shown::Combo ? 1 : 2]->tapAction();
    if (shown == Shown::Combo) {
      struct Allow : YRKGiftGivingDelegate {
        bool couldBuyGift() override { return true; }
        void buyGift(const std::shared_ptr<YRKGiftMsgModel>&) override {}
        void recharge() override {}
      };
      // Static, so the delegate is still there after the builder returns and while the page is
      // being rendered.
      static auto allow = std::make_shared<Allow>();
      panel->setDelegate(allow);
      // Needs the selection made above and a delegate that agrees; it starts the count-down on the
      // send button.
      panel->sendGift();
    }
    host->addSubview(panel);
    return host;
  });
}

void showPanel(const char* name, Shown shown) {
  // Must live until showPage returns, because the panel takes its pictures from the cache while
  // the page is rendered.
  ScopedGiftPictures pictures;
  quillon::gallery::showPage(__FILE__, "LiveGifts", name, {375, 320}, panelPage(shown));
}

// Nothing is selected and the balance is 0, which shows the panel in its resting state.
TEST(Gallery_LiveGifts, PanelPages) { showPanel("PanelPages", Shown::Pages); }
TEST(Gallery_LiveGifts, PanelSelection) { showPanel("PanelSelection", Shown::Selection); }
// The count-down has run for the gallery's settling second: 20 − 4 = 16.
TEST(Gallery_LiveGifts, PanelCombo) { showPanel("PanelCombo", Shown::Combo); }

}  // namespace LiveGifts_test
}  // namespace yrk
