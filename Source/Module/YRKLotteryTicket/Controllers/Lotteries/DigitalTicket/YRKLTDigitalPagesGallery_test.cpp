// Gallery pictures of the number games: each game's selection page in normal and banker play
// (picks, missing counts, the pool banner), the confirmation page with lines, and with its
// settings bar over the keyboard.
#include <gtest/gtest.h>

#include "Foundation/Dispatch.h"

#include "DigitalPagesTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTSharedState.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTDigitalPagesGallery_test {

using test::loadAsLotteryPage;

// Builds pictures of number-game pages from fixed data, with no server involved. A selection
// picture makes a page, picks balls through its cells and then feeds it a hand-made issue reply; a
// confirmation picture fills a page with ready-made lines whose note counts are given, not
// computed. Both builders return the navigation controller, which keeps the page alive after the
// local pointer is gone. The registrations at the end pair these builders with a game's page class
// and its numbers.
std::shared_ptr<YRKLTInterface204SubType1100> reply(int64_t pool, const char* result, size_t missCount) {
  auto r = std::make_shared<YRKLTInterface204SubType1100>();
  r->setServerTime("2026-12-29 10:00:00");
  r->setService(205);
  r->setOptType(100);
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  // Nine and a half hours after the server time above, so the countdown has time left and the
  // deadline alert stays away.
  r->model->combinationBuyDeadline = "2026-12-29 19:30:00";
  r->model->gameName = "2026150";
  r->model->gameId = "G2026150";
  r->drawInfoDic = fnd::Value::dictionary({{"GlobalSurplus", pool}, {"Result", result}});
  fnd::Value values = fnd::Value::array();
  // Repeatable counts from 0 to 22: the first five are 0, 7, 14, 21 and 5 (28 % 23).
  for (size_t i = 0; i < missCount; ++i) values.append(static_cast<int64_t>((i * 7) % 23));
  auto miss = std::make_shared<YRKLTNumericMissItem>();
  miss->value = values;
  r->missList = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>(1, miss);
  return r;
}

template <class Page>
quillon::gallery::PageBuilder selection(bool banker, std::vector<std::vector<int>> picks, int64_t pool,
                                        const char* result, size_t missCount) {
  // Captures by copy because the builder runs after this call has returned; the result pointer
  // stays valid only because callers pass string literals.
  return [=] {
    auto page = CMViewController::create<Page>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    loadAsLotteryPage(*page);
    // Entry 1 is banker play. It is chosen before any pick, since the current play decides which
    // rows and which selection the taps reach.
    if (banker) page->titleMenuClick(1);
    // Picks are written as printed on the balls, from 1, while cells count from 0: ball 33 toggles
    // index 32.
    for (size_t row = 0; row < picks.size(); ++row)
      for (int ball : picks[row]) page->ballCell(static_cast<int>(row))->toggle(ball - 1);
    page->doResponseHomeRequest(*reply(pool, result, missCount));
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

template <class Page>
quillon::gallery::PageBuilder confirmation(std::vector<std::tuple<const char*, int, int>> lines, bool settings,
                                           bool append) {
  return [=] {
    auto page = CMViewController::create<Page>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    loadAsLotteryPage(*page);
    page->setGameId("G2026150");
    page->setGameName("2026150");
    page->setAwardPool(1'200'000'000);
    // The lines shown are the picture's own, not lines saved by an earlier test.
    YRKLTUserDataSave::sharingUserDataSave().removeAttribute(std::to_string(page->lotterTypeId()));
    page->createInfoPage();
    // New lines go on top, so adding them last to first leaves the first listed line uppermost.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      page->creatIssueResultRowWith(std::get<0>(*it), -1, static_cast<uint64_t>(std::get<1>(*it)), std::get<2>(*it));
    if (append) page->onBtnClick(1005);
    page->getNotsAndMoneyMultiple();
    if (settings) {
      page->addIssueTextField()->setText("3");
      // Once the page is on screen: the multiple field edited, the page over the keyboard.
      std::weak_ptr<YRKTLDigitalTicketsIssueBaseVC> weak = page;
      // The weak pointer keeps the queued block from prolonging the page's life; if the page has
      // gone by then, nothing happens.
      fnd::DispatchQueue::mainQueue().async([weak] {
        auto p = weak.lock();
        if (!p) return;
        p->addTimesTextField()->becomeFirstResponder();
        p->onBtnClick(1006);
      });
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(DigitalTicket, DoubleColorBallNormal,
                     (selection<YRKLTDoubleColorBallViewConTroller>(false, {{3, 7, 12, 19, 25, 31, 33}, {8, 16}},
                                                                    1'200'000'000, "03 07 12 19 25 31|08", 49)));
// The pool of 80,000,000 is under the 100,000,000 from which the banner shows, unlike the
// normal-play picture's.
QUILLON_GALLERY_PAGE(DigitalTicket, DoubleColorBallBanker,
                     (selection<YRKLTDoubleColorBallViewConTroller>(true, {{5, 11}, {1, 9, 17, 22, 30}, {4}}, 80'000'000,
                                                                    "03 07 12 19 25 31|08", 49)));
QUILLON_GALLERY_PAGE(DigitalTicket, SevenHappyNormal,
                     (selection<YRKLTSeVenHappyLotteryViewController>(false, {{2, 5, 9, 14, 21, 26, 30, 11}}, 3'000'000,
                                                                      "02 05 09 14 21 26 30", 30)));
QUILLON_GALLERY_PAGE(DigitalTicket, BigHappyNormal,
                     (selection<YRKLTBigHappyBetViewController>(false, {{1, 5, 12, 20, 33, 35}, {3, 9, 11}}, 900'000'000,
                                                                "01 05 12 20 33|03 09", 47)));
// The empty third list leaves that row without picks yet holds its place, so 7, 8 and 9 land in
// the fourth row.
QUILLON_GALLERY_PAGE(DigitalTicket, BigHappyBanker,
                     (selection<YRKLTBigHappyBetViewController>(true, {{1, 2}, {3, 4, 5, 6}, {}, {7, 8, 9}}, 900'000'000,
                                                                "01 05 12 20 33|03 09", 47)));
// Notes must match the numbers by hand: 7 reds choose 6, times 2 blues, is 14; 2 bankers with 4 of
// 5 others is 5.
QUILLON_GALLERY_PAGE(DigitalTicket, DoubleColorBallLines,
                     (confirmation<YRKLTDoubleColorBallIssueVC>({{"03 07 12 19 25 31,08", 1, 16},
                                                                 {"01 02 03 04 05 06 07,01 02", 14, 16},
                                                                 {"05 11,01 09 17 22 30,04", 5, 17}},
                                                                false, false)));
QUILLON_GALLERY_PAGE(DigitalTicket, DoubleColorBallSettings,
                     (confirmation<YRKLTDoubleColorBallIssueVC>({{"03 07 12 19 25 31,08", 1, 16}}, true, false)));
QUILLON_GALLERY_PAGE(DigitalTicket, SevenHappyLines,
                     (confirmation<YRKLTSevenHappyBetIssueVC>({{"02 05 09 14 21 26 30", 1, 20},
                                                               {"03,01 07 12 18 22 29 30", 7, 21}},
                                                              false, false)));
// The doubled comma marks an empty third group. Notes there are 3 of 4 times 2 of 3, so 12.
QUILLON_GALLERY_PAGE(DigitalTicket, BigHappyLinesWithAppend,
                     (confirmation<YRKLTBigHappyBetlIssueVC>({{"01 02 03 04 05,11 12", 1, 18},
                                                              {"01 02 03 04 05 06,01 02 03", 18, 18},
                                                              {"01 02,03 04 05 06,,07 08 09", 12, 19}},
                                                             false, true)));

}  // namespace YRKLTDigitalPagesGallery_test
}  // namespace yrk
