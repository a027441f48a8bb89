// Gallery pictures of the basketball results page: a day of finished matches under the handicap
// play (brackets red and blue) and under the total-points play.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIViewController+HUD.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTBasketballTypeViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTBasketballTypeGallery_test {

using Page = YRKLTBasketballTypeViewController;

// The lines are kept as text, as a reply item carries them, and dayReply parses them with
// std::stod, so both must read as numbers. The handicap is added to the home side's margin.
struct Match {
  const char* competition;
  const char* away;
  const char* home;
  int16_t awayScore, homeScore;
  const char* handicap;
  const char* total;
};
// Each line ends in .5, so no match can tie with its line. The last row shows the handicap turning
// a result: the home side loses 93 to 99, and -6 + 6.5 = 0.5 still gives "主胜".
constexpr Match kMatches[] = {
    {"NBA", "湖人", "勇士", 102, 98, "-5.5", "205.5"},   {"NBA", "凯尔特人", "热火", 95, 110, "3.5", "198.5"},
    {"CBA", "广东", "辽宁", 120, 101, "-8.5", "215.5"},  {"CBA", "北京", "上海", 88, 91, "1.5", "180.5"},
    {"NBA", "热火", "湖人", 107, 111, "-2.5", "210.5"}, {"CBA", "辽宁", "北京", 99, 93, "6.5", "188.5"},
};

std::shared_ptr<YRKLTInterface200SubType121118> dayReply(int64_t play) {
  auto day = std::make_shared<YRKLTSportsAnnouncementInfo>();
  day->gameId = "20240312";
  day->gameName = "2024-03-12";
  day->matchs = std::make_shared<YRKLTMatchList>();
  for (const Match& m : kMatches) {
    auto item = std::make_shared<YRKLTSportsAnnouncementMatchItem>();
    item->competitionName = m.competition;
    item->awayTeamName = m.away;
    item->homeTeamName = m.home;
    item->awayScore = m.awayScore;
    item->homeScore = m.homeScore;
    const int margin = m.homeScore - m.awayScore;
    // Results are worked out from the scores so that they agree with the line shown: 102 + 98 =
    // 200 is under 205.5, hence "小". Plays other than 134 get handicap results.
    if (play == 134) {
      item->rqs = m.total;
      item->result = m.homeScore + m.awayScore > std::stod(m.total) ? "大" : "小";
    } else {
      item->rqs = m.handicap;
      item->result = margin + std::stod(m.handicap) > 0 ? "主胜" : "客胜";
    }
    day->matchs->push_back(item);
  }
  auto reply = std::make_shared<YRKLTInterface200SubType121118>();
  reply->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  reply->announcementList->push_back(day);
  return reply;
}

quillon::gallery::PageBuilder resultsPage(int32_t menuIndex) {
  return [menuIndex] {
    auto page = CMViewController::create<Page>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    // The play as the menu chooses it; the reply is given, not fetched.
    auto menu = TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray());
    // The play is chosen before the reply is handed over, because the outcome column is formatted
    // by the play current when a row's texts are made. menuIndex also indexes plays(), so titles
    // and plays must keep one order.
    page->titleMenuClick(*menu, menuIndex, page->titleArray()[static_cast<size_t>(menuIndex)]);
    page->matchingSubInterResponseData(dayReply(Page::plays()[static_cast<size_t>(menuIndex)].id));
    ui::test::Driver().runUntilIdle();
    UIViewController_HUD::hideHudDefault(*page);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(Basketball, BasketballResultsHandicap, (resultsPage(0)));
QUILLON_GALLERY_PAGE(Basketball, BasketballResultsTotal, (resultsPage(1)));

}  // namespace YRKLTBasketballTypeGallery_test
}  // namespace yrk
