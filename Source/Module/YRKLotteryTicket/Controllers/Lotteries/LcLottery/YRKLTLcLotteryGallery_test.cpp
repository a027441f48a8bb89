// Gallery pictures of the basketball pages: each play's list (both days open, and with the second
// day folded), the margin and mixed expand pages, the line-change view, the competition filter
// and the confirmation page with its pass-mode sheet up.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKLTLcLotteryFilterViewController.h"
#include "YRKLTLcLotteryTestSupport.h"
#include "YRKLTLcLotteryTransferViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTLcLotteryGallery_test {

using test::lcItem;

// Two days of four matches, NBA and CBA, the first of each day hot; the third match of the
// first day offers no handicap (its mixed row covers that play).
YRKLTLcLotteryGameModelPtr model(int32_t play) {
  std::vector<test::LcDay> days;
  const char* names[] = {"2026-12-30 周三", "2026-12-31 周四"};
  const char* lines[] = {"-3.5", "+5.5", "0", "-7.5"};
  const char* homes[] = {"湖人", "广东", "勇士", "辽宁"};
  const char* aways[] = {"凯尔特人", "北京", "热火", "上海"};
  for (int d = 0; d < 2; ++d) {
    test::LcDay day{static_cast<uint64_t>(20261230 + d), names[d], {}};
    for (int k = 0; k < 4; ++k) {
      // The id is the day number times ten plus the position, such as 202612301 for the first
      // match. With four matches a day, ids of different days can't meet.
      auto item = lcItem(static_cast<uint64_t>((20261230 + d) * 10 + k + 1), k + 1, k % 2 ? "CBA" : "NBA", lines[k]);
      item->orderNumberName = std::string(d ? "周四" : "周三") + "00" + std::to_string(k + 1);
      item->homeTeamName = homes[k];
      item->awayTeamName = aways[k];
      item->color = k % 2 ? "#E4393C" : "#1D428A";
      item->isHot = k == 0;
      // The hours run from 18 to 21, so the four deadlines of a day differ.
      item->endTime = std::string(d ? "2026-12-31 " : "2026-12-30 ") + std::to_string(18 + k) + ":50:00";
      // 0xd0 has the 0x10 bit but not 0x20, the bit of the handicap play. The odds for play 132
      // are emptied as well, so the item agrees with its bits.
      if (d == 0 && k == 2) {
        item->gameVsible = 0xd0;
        item->game132 = fnd::Value();
      }
      day.items.push_back(item);
    }
    days.push_back(day);
  }
  return test::lcGameModel(days, play);
}

template <class Page>
std::shared_ptr<Page> pageOver(const YRKLTLcLotteryGameModelPtr& m, int32_t play) {
  // The cache is shared by the whole process and is open only while the page is created, so the
  // model must be added between opening it and the create call. Closing it at once keeps this
  // model from reaching the next page.
  auto& cache = YRKLTLcLotteryDataCache::shareInstance();
  cache.openDataCache();
  cache.addGameModel(m, play);
  auto page = CMViewController::create<Page>();
  cache.closeDataCache();
  return page;
}

template <class Page>
quillon::gallery::PageBuilder list(int32_t play, std::vector<std::pair<YRKLTLcIndexPath, uint64_t>> chosen, bool foldSecond) {
  // Captures by value, because the builder runs after list has returned and its arguments are
  // gone. The model is made inside, so each picture starts from a fresh one.
  return [=] {
    auto m = model(play);
    // Choices and folding go into the model before the page exists, so its first fill already
    // shows them.
    for (const auto& [path, tag] : chosen) m->matchModelAtOrigIndexPath(path)->setChosen(tag, true);
    if (foldSecond) m->setSectionCollapse(1, true);
    auto page = pageOver<Page>(m, play);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    // Called by hand, since no window is there to make the page appear.
    page->viewWillAppear(false);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// The expand page of the first match, some options picked.
template <class Page>
quillon::gallery::PageBuilder expand(int32_t play, std::set<uint64_t> chosen, int64_t row = 0) {
  // Follows the same path as a tap on a row: the list page gets the expand message and brings up
  // the next page itself.
  return [=] {
    auto m = model(play);
    m->matchModelAtOrigIndexPath({0, row})->resetCathectic(chosen);
    auto page = pageOver<Page>(m, play);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    // Only the index path is set on this cell; it is never loaded or shown. A mixed cell also
    // serves for the margin page, as the message takes any kind of row.
    auto cell = std::make_shared<YRKLTLcHtLotteryCell>();
    cell->setModelIndexPath({0, row});
    page->expandWithLotteryCell(*cell);
    // Without a window the page comes in at once; the slide would have hidden the bar.
    nav->setNavigationBarHidden(true);
    // After the expand message the top controller is the page just brought in, which needs loading
    // of its own.
    if (auto top = nav->topViewController()) test::loadAsLotteryPage(*top);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

quillon::gallery::PageBuilder lineChanges() {
  return [] {
    auto m = model(132);
    auto page = pageOver<YRKLTLcRfsfLotteryViewController>(m, 132);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    page->viewWillAppear(false);
    auto match = m->matchModelAtOrigIndexPath({0, 0});
    auto history = std::make_shared<YRKLTLcLotteryConcedeChangeList>();
    std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> items;
    // The trend is the direction from the row before: -2.5 to -3.5 is -1, back to -2.5 is 1, and
    // the first row has nothing to compare with, so 0.
    const std::tuple<const char*, const char*, int8_t> rows[] = {
        {"-2.5", "12-29 11:00", 0}, {"-3.5", "12-29 15:30", -1}, {"-2.5", "12-30 09:00", 1}, {"-3.5", "12-30 10:30", -1}};
    for (const auto& [line, time, trend] : rows) {
      auto item = std::make_shared<YRKLTLcLotteryChangeListItem>();
      item->data = line;
      item->time = time;
      item->trend = trend;
      items.push_back(item);
    }
    history->setChangeList(items);
    // The history is on the match before the page is asked for it, so the view has its rows when
    // it opens.
    match->setConcedeList(history);
    auto cell = page->cellAt({0, 0});
    // Without a cell at that path the picture is just the list, with no line-change view.
    if (cell) page->concedeChangList(*cell);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

quillon::gallery::PageBuilder filter() {
  return [] {
    auto m = model(135);
    // Choosing one of the two competitions shows a selected and an unselected toggle side by side.
    // NBA has two matches a day, so the count reads 4.
    m->setFilterSet({"NBA"});
    auto page = CMViewController::create<YRKLTLcLotteryFilterViewController>();
    page->setGameModel(m);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// Three mixed matches with a banker and the pass-mode sheet up.
quillon::gallery::PageBuilder ticket(bool sheet) {
  return [sheet] {
    auto m = model(135);
    // The three matches are chosen before selectedMatchIndexPaths is read below, or the ticket
    // would get no paths. Tags from 4 up, such as 4, 8 and 14, put plays on the ticket that a
    // mixed list row has no option for.
    m->matchModelAtOrigIndexPath({0, 0})->resetCathectic({1, 3, 4});
    m->matchModelAtOrigIndexPath({0, 1})->resetCathectic({0, 8, 14});
    m->matchModelAtOrigIndexPath({1, 0})->resetCathectic({1});
    m->matchModelAtOrigIndexPath({0, 0})->setMark(true);
    auto page = CMViewController::create<YRKLTLcLotteryTransferViewController>();
    page->setSelectedIndexs(m->selectedMatchIndexPaths());
    page->setLotteryType(135);
    // Paths, play and model are all handed over before the page is loaded, so its view is built
    // from the finished choice.
    page->setGameModel(m);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    // The sheet goes up last, over a page that is already loaded.
    if (sheet) page->showPassModeView();
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// Each entry pairs a match's path with one tag, so the first match gets tags 1 and 9, and the 9
// brings out its summary row. The outer parentheses are needed: without them the preprocessor
// would split the template arguments and braces at their commas.
QUILLON_GALLERY_PAGE(Basketball, BasketballMixedBothDaysOpen, (list<YRKLTLcHtLotteryViewController>(135, {{{0, 0}, 1}, {{0, 0}, 9}, {{0, 1}, 2}}, false)));
QUILLON_GALLERY_PAGE(Basketball, BasketballMixedSecondDayFolded, (list<YRKLTLcHtLotteryViewController>(135, {{{0, 1}, 0}}, true)));
QUILLON_GALLERY_PAGE(Basketball, BasketballWinLoss, (list<YRKLTLcSfLotteryViewController>(131, {{{0, 0}, 1}, {{0, 1}, 0}}, false)));
// With no choices the picture shows the untouched rows of the open day above the folded one.
QUILLON_GALLERY_PAGE(Basketball, BasketballWinLossFolded, (list<YRKLTLcSfLotteryViewController>(131, {}, true)));
QUILLON_GALLERY_PAGE(Basketball, BasketballHandicap, (list<YRKLTLcRfsfLotteryViewController>(132, {{{0, 1}, 1}}, false)));
QUILLON_GALLERY_PAGE(Basketball, BasketballHandicapFolded, (list<YRKLTLcRfsfLotteryViewController>(132, {}, true)));
QUILLON_GALLERY_PAGE(Basketball, BasketballMargin, (list<YRKLTLcSfcLotteryViewController>(133, {{{0, 0}, 2}, {{0, 0}, 7}}, false)));
QUILLON_GALLERY_PAGE(Basketball, BasketballMarginFolded, (list<YRKLTLcSfcLotteryViewController>(133, {}, true)));
QUILLON_GALLERY_PAGE(Basketball, BasketballTotal, (list<YRKLTLcDxfLotteryViewController>(134, {{{0, 0}, 0}}, false)));
QUILLON_GALLERY_PAGE(Basketball, BasketballTotalFolded, (list<YRKLTLcDxfLotteryViewController>(134, {}, true)));
// The row argument is left at 0, so both expand pictures show the first match of the first day.
QUILLON_GALLERY_PAGE(Basketball, BasketballMarginExpand, (expand<YRKLTLcSfcLotteryViewController>(133, {2, 7})));
QUILLON_GALLERY_PAGE(Basketball, BasketballMixedExpand, (expand<YRKLTLcHtLotteryViewController>(135, {1, 4, 13})));
QUILLON_GALLERY_PAGE(Basketball, BasketballLineChanges, (lineChanges()));
QUILLON_GALLERY_PAGE(Basketball, BasketballFilter, (filter()));
QUILLON_GALLERY_PAGE(Basketball, BasketballTicket, (ticket(false)));
QUILLON_GALLERY_PAGE(Basketball, BasketballTicketPassModes, (ticket(true)));

}  // namespace YRKLTLcLotteryGallery_test
}  // namespace yrk
