// Gallery pictures of 3D (direct and group three with picks, lines of each play) and of
// 11-select-5 (any-five and front-three direct with picks and the running countdown, lines of
// several plays).
#include <gtest/gtest.h>

#include "UIKit/NavigationController.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTSharedState.h"
#include "YRKLTWelfareAndFastPages.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTWelfareAndFastPagesGallery_test {

using test::loadAsLotteryPage;

// An issue reply: `tables` missing tables of `rows` x `balls` counts each.
std::shared_ptr<YRKLTInterface204SubType1100> reply(int service, const char* deadline, const char* issue,
                                                    const fnd::Value& draw, std::vector<int> rows, int balls) {
  // The game name and id are both the issue number, so a page that reads either shows the same
  // issue.
  auto r = std::make_shared<YRKLTInterface204SubType1100>();
  // A fixed server time for both games: 11-select-5's deadline of 10:08:20 lies 500 seconds after
  // it, inside the hour beyond which that page stops its countdown.
  r->setServerTime("2026-12-29 10:00:00");
  r->setService(service);
  r->setOptType(100);
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  r->model->combinationBuyDeadline = deadline;
  r->model->gameName = issue;
  r->model->gameId = issue;
  r->drawInfoDic = draw;
  auto list = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>();
  // The table's position is its key, so {3, 1} with 10 balls makes key 0 with 30 counts and key 1
  // with 10.
  for (size_t key = 0; key < rows.size(); ++key) {
    fnd::Value values = fnd::Value::array();
    // Made-up counts of 0 to 18 that repeat from run to run: key 0 starts 0, 7, 14, 2 and key 1
    // starts 3, 10, 17, 5.
    for (int i = 0; i < rows[key] * balls; ++i) values.append(static_cast<int64_t>((i * 7 + key * 3) % 19));
    auto miss = std::make_shared<YRKLTNumericMissItem>();
    miss->key = static_cast<int64_t>(key);
    miss->value = values;
    list->push_back(miss);
  }
  r->missList = list;
  return r;
}

// A selection page in the play of menu entry `menu` with the balls (by index) of each row.
template <class Page>
quillon::gallery::PageBuilder selection(int menu, std::vector<std::vector<int>> picks,
                                        std::function<std::shared_ptr<YRKLTInterface204SubType1100>()> issue) {
  // Captured by value, since the builder runs after this function has returned and its arguments
  // are gone.
  return [=] {
    auto page = CMViewController::create<Page>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    loadAsLotteryPage(*page);
    // The play is chosen before the picks: each play keeps its own, so balls toggled earlier would
    // stay behind in the starting play.
    page->titleMenuClick(menu);
    for (size_t row = 0; row < picks.size(); ++row)
      for (int b : picks[row]) page->ballCell(static_cast<int>(row))->toggle(b);
    // The reply is handed over directly, with no server behind the picture.
    page->doResponseHomeRequest(*issue());
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

std::shared_ptr<YRKLTInterface204SubType1100> threeDIssue() {
  return reply(204, "2026-12-29 20:00:00", "2026363",
               fnd::Value::dictionary({{"GlobalSurplus", int64_t{0}}, {"Result", "382"}}), {3, 1}, 10);
}

// The previous issue ends in 06, so the previous-draw line begins "06期: ". The six tables hold 1 +
// 2 + 1 + 3 + 1 + 1 = 9 rows of 11 counts.
std::shared_ptr<YRKLTInterface204SubType1100> elevenFiveIssue() {
  return reply(206, "2026-12-29 10:08:20", "26122907",
               fnd::Value::dictionary({{"GameName", "26122906"}, {"Result", "03,07,01,11,05"}}), {1, 2, 1, 3, 1, 1}, 11);
}

template <class Page>
quillon::gallery::PageBuilder confirmation(std::vector<std::tuple<const char*, int, int>> lines) {
  return test::confirmationWithLines<Page>(std::move(lines), "26122907");
}

QUILLON_GALLERY_PAGE(DigitalTicket, ThreeDDirect,
                     (selection<YRKLTWelFareTickets3DViewController>(0, {{1, 2}, {3}, {4, 5}}, threeDIssue)));
QUILLON_GALLERY_PAGE(DigitalTicket, ThreeDGroupThree,
                     (selection<YRKLTWelFareTickets3DViewController>(1, {{1, 4, 7}}, threeDIssue)));
// Each line is numbers, notes, play. The notes are given, not counted here, so they must fit the
// numbers: 2 x 1 x 2 = 4, 2 x C(3, 2) = 6 and C(4, 3) = 4.
QUILLON_GALLERY_PAGE(DigitalTicket, ThreeDLines,
                     (confirmation<YRKLTWelFare3DIssueViewController>(
                         {{"1 2 | 3 | 4 5", 4, 1}, {"1 4 7", 6, 2}, {"1 2 3 4", 4, 3}})));
// Indexes, not numbers: this picks 01 03 05 07 09 10 11, which is C(7, 5) = 21 notes.
QUILLON_GALLERY_PAGE(DigitalTicket, ElevenFiveAnyFive,
                     (selection<YRKLTElevnSelectFiveViewController>(3, {{0, 2, 4, 6, 8, 9, 10}}, elevenFiveIssue)));
// No number stands in two rows, so the one-position rule removes none of the picks: 2 x 1 x 2 = 4
// notes.
QUILLON_GALLERY_PAGE(DigitalTicket, ElevenFiveFrontThree,
                     (selection<YRKLTElevnSelectFiveViewController>(9, {{0, 1}, {2}, {3, 10}}, elevenFiveIssue)));
QUILLON_GALLERY_PAGE(DigitalTicket, ElevenFiveLines,
                     (confirmation<YRKLTElevnSelectFiveIssueViewController>(
                         {{"01 04 07 09 11", 1, 4}, {"03 | 08", 1, 7}, {"01 02 03", 3, 12}, {"01 02 | 03 | 04 05", 4, 14}})));

}  // namespace YRKLTWelfareAndFastPagesGallery_test
}  // namespace yrk
