// Gallery pictures of the digit games: rank three in each play, rank five and seven star with
// picks and missing counts, and the rank three and seven star confirmation pages with lines.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTDigitGamePages.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTSharedState.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTDigitGamePagesGallery_test {

using test::loadAsLotteryPage;

// An issue reply of a digit game: positions x 10 counts (key 0) and the group plays' (key 1).
std::shared_ptr<YRKLTInterface204SubType1100> reply(int positions, const char* result, int64_t pool) {
  auto r = std::make_shared<YRKLTInterface204SubType1100>();
  r->setServerTime("2026-12-29 10:00:00");
  r->setService(204);
  r->setOptType(100);
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  r->model->combinationBuyDeadline = "2026-12-29 21:00:00";
  r->model->gameName = "2026363";
  r->model->gameId = "2026363";
  r->drawInfoDic = fnd::Value::dictionary({{"GlobalSurplus", pool}, {"Result", result}});
  auto list = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>();
  for (int64_t key : {0, 1}) {
    fnd::Value values = fnd::Value::array();
    // Key 0 gets ten counts for each position, so three positions make 30 values, while key 1 gets
    // ten whatever the number of positions. The formula keeps the counts between 0 and 18 and the
    // same from run to run: at i = 3 it gives 21 % 19 = 2 for key 0 and 22 % 19 = 3 for key 1.
    for (int i = 0; i < (key == 0 ? positions * 10 : 10); ++i) values.append(static_cast<int64_t>((i * 7 + key) % 19));
    auto miss = std::make_shared<YRKLTNumericMissItem>();
    miss->key = key;
    miss->value = values;
    list->push_back(miss);
  }
  r->missList = list;
  return r;
}

template <class Page>
quillon::gallery::PageBuilder selection(int play, std::vector<std::string> picks, int positions, const char* result,
                                        int64_t pool = 0) {
  // Captured by value, because the builder runs after this function has returned. The result is
  // copied as a pointer, so its text must outlive the builder, as the literals below do.
  return [=] {
    auto page = CMViewController::create<Page>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    loadAsLotteryPage(*page);
    // Plays count from 1 and menu rows from 0, so play 3 clicks row 2; play 1 needs no click. The
    // switch comes before the picks because a play keeps picks of its own.
    if (play > 1) page->titleMenuClick(play - 1);
    for (size_t row = 0; row < picks.size(); ++row)
      for (char d : picks[row]) page->ballCell(static_cast<int>(row))->toggle(d - '0');
    page->doResponseHomeRequest(*reply(positions, result, pool));
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

template <class Page>
quillon::gallery::PageBuilder confirmation(std::vector<std::tuple<const char*, int, int>> lines) {
  return test::confirmationWithLines<Page>(std::move(lines), "2026363");
}

// The call stands in parentheses of its own because the preprocessor does not group by angle
// brackets or braces: the commas between the picks would split the macro's arguments.
QUILLON_GALLERY_PAGE(DigitalTicket, RankThreeDirect,
                     (selection<YRKLTRankThreeViewController>(1, {"12", "3", "45"}, 3, "382")));
QUILLON_GALLERY_PAGE(DigitalTicket, RankThreeGroupThree,
                     (selection<YRKLTRankThreeViewController>(2, {"147"}, 3, "382")));
QUILLON_GALLERY_PAGE(DigitalTicket, RankThreeGroupSix,
                     (selection<YRKLTRankThreeViewController>(3, {"1479"}, 3, "382")));
QUILLON_GALLERY_PAGE(DigitalTicket, RankFive,
                     (selection<YRKLTRankFiveViewController>(1, {"0189", "2", "3", "4", "5"}, 5, "38265")));
QUILLON_GALLERY_PAGE(DigitalTicket, SevenStar,
                     (selection<YRKLTSevenStarTicketsViewConTroller>(1, {"12", "3", "4", "5", "6", "7", "89"}, 7,
                                                                     "3826519", 8'600'000)));
// Each tuple holds a line's text, its notes and its play. The direct line makes 2 x 1 x 2 = 4
// notes, group three with three digits 3 x 2 = 6, and group six with four digits 4, the ways to
// take three of four.
QUILLON_GALLERY_PAGE(DigitalTicket, RankThreeLines,
                     (confirmation<YRKLTRankThreeIssueViewController>(
                         {{"1 2 | 3 | 4 5", 4, 1}, {"1 4 7", 6, 2}, {"1 4 7 9", 4, 3}})));
QUILLON_GALLERY_PAGE(DigitalTicket, SevenStarLines,
                     (confirmation<YRKLTSevenStarIssueViewController>(
                         {{"1 | 2 | 3 | 4 | 5 | 6 | 7", 1, 1}, {"1 2 | 3 | 4 | 5 | 6 | 7 | 8 9", 4, 1}})));

}  // namespace YRKLTDigitGamePagesGallery_test
}  // namespace yrk
