// Gallery pages of the draws: the history of a ball game (dates, red and blue areas), of 3D
// (spaced digits with the test number), of Quick3 (dice) and Poker3 (cards), filled from fixed
// draws.
#include <gtest/gtest.h>

#include <cstdio>

#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTTimesDetailViewController.h"
#include "YRKLTLuckyNUmberVC.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/UITest.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LotteryDrawsGallery_test {

// Registers gallery pages whose content is the same on every run. The history and detail pages get
// a hand-built reply passed straight to matchingSubInterResponseData, while the lucky-number pages
// are driven through their own actions. draws() wraps a result generator in a reply, newest draw
// first, and historyPage() binds a game id to such a generator. Each builder runs only when the
// gallery asks for its page, and it calls view() before it delivers data or triggers an action.
std::shared_ptr<YRKLTInterface204SubType1118> draws(int count, const std::function<std::string(int)>& result) {
  auto reply = std::make_shared<YRKLTInterface204SubType1118>();
  reply->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  for (int i = 0; i < count; ++i) {
    auto item = std::make_shared<YRKLTNumericAnnouncementItem>();
    char issue[16], time[32];
    std::snprintf(issue, sizeof issue, "2015%03d", 126 - i * 2);
    // The day counts down from 26, so at most 26 draws keep a real date; the 25 used here end on
    // 2015-10-02, with issue 2015078.
    std::snprintf(time, sizeof time, "2015-10-%02d 21:30:00", 26 - i);
    item->gameId = issue;
    item->gameName = issue;
    item->drawTime = time;
    item->result = result(i);
    reply->announcementList->push_back(item);
  }
  return reply;
}

// Returns a closure and builds nothing yet. The game id and the generator are captured by value,
// because the closure runs long after this call has returned.
quillon::gallery::PageBuilder historyPage(int32_t game, std::function<std::string(int)> result) {
  return [game, result] {
    auto page = CMViewController::create<YRKLTDigitalTicketHistoricalTendencyVC>();
    page->setLotteryId(game);
    page->view();
    page->matchingSubInterResponseData(draws(25, result));
    return std::static_pointer_cast<ui::ViewController>(page);
  };
}

// The six numbers before the bar come from ranges that do not overlap (1-5, 7-9, 12-15, 18-23,
// 25-27, 30-33), so they are ascending and distinct for every i from 0. The one after the bar
// stays within 1-16. For i = 3 the text is "04,07,15,21,25,33|06".
std::string ballDraw(int i) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d,%02d,%02d,%02d,%02d,%02d|%02d", 1 + i % 5, 7 + i % 3, 12 + i % 4, 18 + i % 6,
                25 + i % 3, 30 + i % 4, 1 + (i * 7) % 16);
  return buf;
}

// Each value is taken modulo 10, so it prints as exactly one digit and the groups need no
// separator: i = 3 gives "392|771".
std::string digitDraw(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d%d%d|%d%d%d", i % 10, (i * 3) % 10, (i * 7 + 1) % 10, (i + 4) % 10, (i * 9) % 10,
                (i * 2 + 5) % 10);
  return buf;
}

// Big happy's detail: the longest prize table, with append-bet tiers.
ui::ViewControllerPtr bigHappyDetail() {
  auto page = CMViewController::create<YRKLTTimesDetailViewController>();
  page->setCurrentGameTypeIdWithLotteryNameWithGameId(4, "大乐透", "2015126");
  auto nav = std::make_shared<ui::NavigationController>(page);
  page->view();
  auto reply = std::make_shared<YRKLTInterface205SubType4119>();
  reply->setError("0");
  auto d = std::make_shared<YRKLTDLTAnnouncementDetail>();
  d->gameName = "2015126";
  d->drawTime = "2015-10-26 20:30:00";
  d->result = "03,11,19,24,32|05,10";
  d->globalAmount = "212,345,678";
  d->globalSurplus = "3456789012.5";
  for (int i = 1; i <= 7; ++i) {
    // Tiers are indexed from 1 and element 0 is left alone. Counts grow with the tier, from 37 to
    // 1813, while the shifts below divide the amounts by 4 per tier: winAmt falls from 2,500,000
    // to 610 and winAmtAdd from 1,500,000 to 366.
    d->winCount[i] = static_cast<uint64_t>(i * i * 37);
    d->winAmt[i] = 10000000u >> (i * 2);
    d->winAddCount[i] = static_cast<uint64_t>(i * 11);
    d->winAmtAdd[i] = 6000000u >> (i * 2);
  }
  // The eighth tier has fields of its own outside the arrays, and no append-bet figures are set
  // for it.
  d->winCount8 = 812345;
  d->winAmt8 = 5;
  reply->detailInfo = d;
  page->matchingSubInterResponseData(reply);
  // The reply's message would take the loading indicator down.
  UIViewController_HUD::hideHudDefault(*page);
  return nav;
}

ui::ViewControllerPtr luckyPage(bool spun) {
  auto page = CMViewController::create<YRKLTLuckyNUmberVC>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  page->view();
  if (spun) {
    // The seed has to be set before the spin starts; otherwise the numbers shown could differ from
    // run to run.
    page->setRandomSeed(20151026);
    page->getLotteryId(1);  // big happy
    page->btn1Action();
    ui::test::Driver driver;  // the spin takes two seconds of the gallery's clock
    // Half a second more than the spin, so the page is returned with its results showing and not
    // in mid-turn.
    driver.advance(2.5);
  }
  return nav;
}

ui::ViewControllerPtr luckyBirthday() {
  auto page = CMViewController::create<YRKLTLuckyNUmberVC>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  page->view();
  // Birthday mode is chosen first, then its three fields are filled; no spin is started, so the
  // page shows the input state.
  page->btnAction(YRKLTLuckyNumbers::Birthday);
  page->field(YRKLTLuckyNumbers::Year)->setText("1990");
  page->field(YRKLTLuckyNumbers::Month)->setText("2");
  page->field(YRKLTLuckyNumbers::Day)->setText("28");
  return nav;
}

ui::ViewControllerPtr luckyGameMenu() {
  auto page = CMViewController::create<YRKLTLuckyNUmberVC>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  page->view();
  page->titleViewClick();
  return nav;
}

QUILLON_GALLERY_PAGE(LotteryDraws, LuckyWheel, [] { return luckyPage(false); });
QUILLON_GALLERY_PAGE(LotteryDraws, LuckyGameMenu, luckyGameMenu);
QUILLON_GALLERY_PAGE(LotteryDraws, LuckyBirthday, luckyBirthday);
QUILLON_GALLERY_PAGE(LotteryDraws, LuckyResults, [] { return luckyPage(true); });
// The only page here that names its own size.
QUILLON_GALLERY_PAGE_SIZED(LotteryDraws, DetailBigHappy, 375, 760, bigHappyDetail);
QUILLON_GALLERY_PAGE(LotteryDraws, HistoryDoubleColourBall, historyPage(2, ballDraw));
QUILLON_GALLERY_PAGE(LotteryDraws, History3D, historyPage(1, digitDraw));
// Three dice from 1 to 6, written as three digits without separators: i = 1 gives "266".
QUILLON_GALLERY_PAGE(LotteryDraws, HistoryQuick3, historyPage(205, [](int i) {
                       return std::to_string(1 + i % 6) + std::to_string(1 + (i * 5) % 6) + std::to_string(1 + (i * 2 + 3) % 6);
                     }));
QUILLON_GALLERY_PAGE(LotteryDraws, HistoryPoker3, historyPage(207, [](int i) {
                       static const char* const suits[] = {"S", "R", "P", "D"};
                       // Three suit letters, a bar, then three ranks from 1 to 13; i = 1 gives
                       // "R,S,D|2,3,6". The letters are wrapped in std::string to be passed for
                       // %@.
                       return fnd::format("%@,%@,%@|%d,%d,%d", std::string(suits[i % 4]), std::string(suits[(i / 2) % 4]),
                                          std::string(suits[(i * 3) % 4]), 1 + i % 13, 1 + (i + 1) % 13, 1 + (i * 5) % 13);
                     }));

}  // namespace LotteryDrawsGallery_test
}  // namespace yrk
