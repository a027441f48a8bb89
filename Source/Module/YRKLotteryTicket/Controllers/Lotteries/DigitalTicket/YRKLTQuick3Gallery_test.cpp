// Gallery pictures of Quick3: the table with chips on its sum, pair and three-different pages,
// the table slid down over the draws, the betting list, and the dice views.
#include <gtest/gtest.h>

#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDiceViews.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTQuick3Pages.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTQuick3Gallery_test {

using test::loadAsLotteryPage;

// A home reply on sale with made-up missing counts (eight entries).
std::shared_ptr<YRKLTInterface204SubType1100> home() {
  // The deadline lies 8 minutes 20 seconds, that is 500 seconds, after the server time. Service
  // 206, type 205 and reply type 100 are the values the pages test for in a home reply.
  auto r = std::make_shared<YRKLTInterface204SubType1100>();
  r->setServerTime("2026-12-29 10:00:00");
  r->setService(206);
  r->setBsType(205);
  r->setOptType(100);
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  r->model->combinationBuyDeadline = "2026-12-29 10:08:20";
  r->model->gameName = "26122961";
  r->model->gameId = "26122961";
  // The last draw is the issue just before the one on sale, 26122960 against 26122961.
  r->drawInfoDic = fnd::Value::dictionary({{"GameName", "26122960"}, {"Result", "356"}});
  auto list = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>();
  const int sizes[] = {16, 1, 6, 20, 1, 6, 30, 15};
  for (int key = 0; key < 8; ++key) {
    fnd::Value values = fnd::Value::array();
    // A fixed formula gives the same picture on each run, with values from 0 to 22: key 2 at i = 3
    // gives (21 + 6) % 23 = 4.
    for (int i = 0; i < sizes[key]; ++i) values.append(static_cast<int64_t>((i * 7 + key * 3) % 23));
    auto miss = std::make_shared<YRKLTNumericMissItem>();
    miss->key = static_cast<int16_t>(key);
    miss->value = values;
    list->push_back(miss);
  }
  r->missList = list;
  return r;
}

std::shared_ptr<YRKLTSubInterfaceBase> draws() {
  auto r = std::make_shared<YRKLTInterface204SubType1118>();
  r->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  const char* results[] = {"356", "112", "246", "555", "134", "226", "145", "366", "123", "456"};
  for (int i = 0; i < 10; ++i) {
    auto item = std::make_shared<YRKLTNumericAnnouncementItem>();
    // Counts down from the newest draw: the names run from 20261229060 to 20261229051, one for
    // each of the ten results.
    item->gameName = fnd::format("20261229%03d", 60 - i);
    item->result = results[i];
    r->announcementList->push_back(item);
  }
  return r;
}

// The bet page on `page` with chips (tag, chip type, count); slid down when `half`.
quillon::gallery::PageBuilder table(int page, std::vector<std::tuple<int, int, int>> stakes, bool half = false) {
  // Captures by value, because the builder runs after table() has returned and its arguments are
  // gone.
  return [=] {
    // The chip type is shared between pages, so it is set here to keep one picture from depending
    // on the one before.
    YRKLTQuick3Table::setSharedChipType(1);
    auto bet = CMViewController::create<YRKLTBetQuick3ViewController>();
    bet->setCurQuick3GamePageTypeVC(page);
    loadAsLotteryPage(*bet);
    // Loading the page sends its request and starts the timer; it is stopped so that the picture
    // holds still.
    bet->stopTimer();
    bet->updateHomeData(home());
    bet->updateHistoryListData(draws());
    bet->lotteryInformationHistoryView()->stopCountdown();
    auto panel = bet->betQuick3View();
    for (const auto& [tag, chip, count] : stakes) {
      // The tag must belong to the play page shown, as the button is used without a test for null.
      auto b = panel->buttonWithTag(tag);
      panel->jetonAction(chip);
      for (int i = 0; i < count; ++i) {
        // Touches land 9 points apart and 14 above the button's lower edge, so three chips sit at
        // 12, 21 and 30 points from its left.
        const gfx::Rect f = b->frame();
        panel->quick3ButtonTouchPoint(*b, {f.x() + 12 + 9 * i, f.y() + f.height() - 14});
        b->setStakedLook(true);
      }
    }
    panel->jetonAction(1);
    // Without animation the table is already in its slid position when the picture is taken.
    if (half) ui::View::performWithoutAnimation([&] { panel->scrollView(true); });
    return std::static_pointer_cast<ui::ViewController>(bet);
  };
}

quillon::gallery::PageBuilder lines() {
  return [] {
    auto list = CMViewController::create<YRKLTBettingListQuick3ViewController>();
    auto nav = std::make_shared<ui::NavigationController>(list);
    loadAsLotteryPage(*list);
    list->setGameId("26122961");
    list->setGameName("26122961");
    std::map<int, std::shared_ptr<YRKLTQuick3Note>> staked;
    // Each pick is play page, option index and the counts for the first two chip slots: {0, 7, 0,
    // 3} takes the eighth option of page 0 with chips {0, 3, 0, 0, 0}.
    const std::tuple<int, int, int32_t, int32_t> picks[] = {{0, 7, 0, 3}, {1, 5, 1, 0}, {2, 6, 2, 0}, {5, 3, 0, 1}};
    for (const auto& [page, index, twos, tens] : picks) {
      const auto option = YRKLTQuick3Table::optionsOf(page)[static_cast<size_t>(index)];
      auto note = YRKLTQuick3Table::noteOf(option, false);
      note->jetonArray = {twos, tens, 0, 0, 0};
      // Keyed by button tag, the form in which the bet page hands over its stakes.
      staked[option.tag] = note;
    }
    // The last argument is null because these are new lines and none in the list is being
    // replaced.
    list->creatIssueResultRow(0, staked, home(), nullptr);
    if (auto chase = list->buttonWithTag(1003)) chase->setTitle("智能追号");
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

quillon::gallery::PageBuilder dice() {
  return [] {
    auto page = std::make_shared<ui::ViewController>();
    auto& root = *page->view();
    root.setBackgroundColor(gfx::Color::fromRGB(12, 74, 40));
    root.addSubview(std::make_shared<CMBoBingView>(gfx::Rect{20, 80, 335, 140}, "356", 60, gfx::Image()));
    auto ex = std::make_shared<CMBoBingViewEx>(gfx::Rect{20, 260, 335, 100}, "124", 44, gfx::Image());
    root.addSubview(ex);
    auto small = std::make_shared<CMBoBingView>(gfx::Rect{80, 400, 215, 60}, "666", 30, gfx::Image());
    root.addSubview(small);
    return page;
  };
}

// {3107, 1, 3} touches button 3107 three times with chip type 1, all on play page 0.
QUILLON_GALLERY_PAGE(Quick3, Quick3SumsWithChips, (table(0, {{3107, 1, 3}, {3100, 0, 1}, {3111, 3, 1}})));
QUILLON_GALLERY_PAGE(Quick3, Quick3PairsWithChips, (table(1, {{3205, 1, 2}, {3230, 0, 1}})));
QUILLON_GALLERY_PAGE(Quick3, Quick3ThreeDifferent, (table(5, {{3500, 3, 1}, {3520, 1, 1}})));
QUILLON_GALLERY_PAGE(Quick3, Quick3TableSlidOverDraws, (table(2, {{3406, 1, 1}}, true)));
QUILLON_GALLERY_PAGE(Quick3, Quick3BettingList, (lines()));
QUILLON_GALLERY_PAGE(Quick3, Quick3Dice, (dice()));

}  // namespace YRKLTQuick3Gallery_test
}  // namespace yrk
