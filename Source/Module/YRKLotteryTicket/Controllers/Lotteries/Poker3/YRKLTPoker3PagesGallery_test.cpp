// Gallery pictures of Poker3: the bet page on the pairs (two chosen) and on the straight flushes
// (a suit and the all item), the page slid down over its recent draws, the confirmation page's
// lines, and draws shown as cards on one line.
#include <gtest/gtest.h>

#include "YRKLTAnnouncementEntities.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTPoker3Pages.h"
#include "YRKLTUIUtil.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTPoker3PagesGallery_test {

// Builds by hand the home reply a server would send, so the pictures need no connection. With the
// clock at 10:07:55 and the deadline at 10:10:00, the issue on sale, 61, has 125 seconds left, and
// 60 is the last one drawn.
std::shared_ptr<YRKLTInterface204SubType1100> home() {
  auto r = std::make_shared<YRKLTInterface206SubType207100>();
  r->setServerTime("2026-12-29 10:07:55");
  r->setService(206);
  r->setOptType(100);
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  r->model->combinationBuyDeadline = "2026-12-29 10:10:00";
  r->model->gameName = "26122961";
  r->model->gameId = "26122961";
  r->drawInfoDic = fnd::Value::dictionary({{"GameName", "26122960"}, {"Result", "R,S,D|12,13,1"}});
  auto list = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>();
  // How many missing counts each key carries, in item order with the all item last where the play
  // has one: key 0 has thirteen triples and the all item, key 1 twelve straights and the all item,
  // key 2 four suits and the all item. Key 5, any-one, has thirteen ranks and no all item.
  const int counts[] = {14, 13, 5, 14, 5, 13};
  for (int key = 0; key < 6; ++key) {
    fnd::Value values = fnd::Value::array();
    // Fixed arithmetic keeps the picture the same on every run. No key repeats a number, as 7
    // shares no factor with 23 and there are fewer than 23 values; key 3 at i = 13 gives (91 + 9)
    // % 23 = 8.
    for (int i = 0; i < counts[key]; ++i) values.append(static_cast<int64_t>((i * 7 + key * 3) % 23));
    auto miss = std::make_shared<YRKLTNumericMissItem>();
    miss->key = static_cast<int16_t>(key);
    miss->value = values;
    list->push_back(miss);
  }
  r->missList = list;
  return r;
}

std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> draws() {
  // The first result equals the one in home(), so the strip and the top row of the recent draws
  // agree on issue 60.
  static const char* const results[] = {"R,S,D|12,13,1", "S,S,S|3,4,5", "D,R,P|7,7,9", "P,P,P|1,6,11", "S,R,D|7,9,7",
                                        "R,D,S|10,10,10", "S,R,P|4,5,6", "D,S,R|2,8,13", "R,R,R|5,9,12", "P,D,S|1,2,3"};
  std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> out;
  for (int i = 0; i < 10; ++i) {
    auto item = std::make_shared<YRKLTNumericAnnouncementItem>();
    // Newest first: i = 0 gives 20261229060 and i = 9 gives 20261229051.
    item->gameName = fnd::format("20261229%03d", 60 - i);
    item->result = results[i];
    out.push_back(item);
  }
  return out;
}

// The Poker3 page on `page` with the items `tags` chosen; slid down when asked.
quillon::gallery::PageBuilder betPage(int page, std::vector<int64_t> tags, bool slid = false) {
  // Captures by value, because the builder runs after betPage has returned and its parameters are
  // gone.
  return [=] {
    auto p = CMViewController::create<YRKLTPoker3ViewController>();
    // The setter only stores the number, so it comes before the page is loaded.
    p->setCurPoker3GamePageTypeVC(page);
    test::loadAsLotteryPage(*p);
    p->updateHomeData(home());
    // The strip's countdown stands still in the picture.
    p->lastPoker3ResultView()->stopTimer();
    p->updateHistoryListData(draws());
    // A tap toggles, so a tag listed twice would end up unchosen. Tags belong to the panel of the
    // current page and must exist there, as the item is used unchecked.
    for (int64_t t : tags) p->poker3BetView()->theCurPanel()->item(t)->buttonAction();
    if (slid) p->poker3BetView()->scrollView(true);
    return std::static_pointer_cast<ui::ViewController>(p);
  };
}

quillon::gallery::PageBuilder lines() {
  return [] {
    auto page = CMViewController::create<YRKLTPoker3IssueViewController>();
    // The returned navigation controller holds the page as its root.
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*page);
    page->setGameId("26122961");
    page->setGameName("26122961");
    // The store is shared across the process, so Poker3 lines left by another page are dropped
    // before this one is set up.
    YRKLTUserDataSave::sharingUserDataSave().removeAttribute("207");
    page->createInfoPage();
    auto node = [](int code, const char* number) {
      auto n = std::make_shared<YRKLTPoker3Node>();
      n->thePoker3GameType = code;
      n->betNumber = number;
      return n;
    };
    // Four ranks on any-three give one line of 4 notes, 8 yuan.
    page->createIssueResultRow(7, {{"3000", node(1012, "A")}, {"3004", node(1012, "5")}, {"3008", node(1012, "9")},
                                   {"3012", node(1012, "K")}},
                               nullptr);
    // A single suit and the all item have different play codes, so this call adds two lines, the
    // all item's on top.
    page->createIssueResultRow(2, {{"3000", node(1004, "黑桃")}, {"3004", node(1005, "同花顺包选")}}, nullptr);
    // Added last, so the straight heads the list of four lines.
    page->createIssueResultRow(1, {{"3011", node(1002, "QKA")}}, nullptr);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

ui::ViewPtr cards(const gfx::Rect& bounds) {
  auto box = std::make_shared<ui::View>(bounds);
  // One row for each look of a result, including a pair whose equal ranks are apart (7,9,7). The
  // last text is not a whole draw.
  static const char* const results[] = {"S,S,S|11,12,13", "S,R,S|5,5,9", "S,R,D|12,13,1", "R,D,P|7,9,7",
                                        "D,D,D|1,4,9", "P,R,S|6,6,6", "R,S,D|3,4,5", "S,R"};
  for (int i = 0; i < 8; ++i) {
    // Rows are 35 high and 40 apart; the eighth ends at 335.
    auto line = std::make_shared<YRKLTPoker3LotteryView>(gfx::Rect{65, 20.0 + 40 * i, 250, 35});
    line->loadPoker3Result(results[i]);
    box->addSubview(line);
  }
  return box;
}

// Items pictured as cards on the felt: a straight, a triple, a pair and a single big card.
ui::ViewPtr cardItems(const gfx::Rect& bounds) {
  auto box = YRKLTUIUtil::createImageView(bounds, YRKLTPoker3Pictures::imageNamed("poker3MainBG.png"));
  box->setUserInteractionEnabled(true);
  const struct {
    int kind, play;
    const char* number;
  } items[] = {{0, 1002, "12"}, {0, 1000, "7"}, {1, 1006, "10"}, {2, 1008, "1"}};
  for (int i = 0; i < 4; ++i) {
    // Two columns, filled row by row: i = 3 lands at x 188, y 120.
    auto item = std::make_shared<YRKLTPoker3ItemView>(gfx::Rect{10.0 + 178 * (i % 2), 20.0 + 100 * (i / 2), 170, 90},
                                                      items[i].kind, items[i].number, std::nullopt, 6400, i == 0,
                                                      items[i].play, 3000 + i);
    item->updateMissText(std::to_string(3 + 4 * i));
    // Chosen directly, since card items have no button of their own to tap.
    if (i == 1) item->selectItem(1);
    box->addSubview(item);
  }
  return box;
}

QUILLON_GALLERY_PAGE(Poker3, Poker3Pairs, (betPage(3, {3000, 3012})));
QUILLON_GALLERY_PAGE(Poker3, Poker3StraightFlush, (betPage(2, {3000, 3004})));
// Three ranks on any-three make a single note.
QUILLON_GALLERY_PAGE(Poker3, Poker3SlidDown, (betPage(7, {3000, 3004, 3008}, true)));
QUILLON_GALLERY_PAGE(Poker3, Poker3Lines, (lines()));
QUILLON_GALLERY_PAGE(Poker3, Poker3CardResults, (quillon::gallery::galleryViewPage(cards)));
QUILLON_GALLERY_PAGE(Poker3, Poker3CardItems, (quillon::gallery::galleryViewPage(cardItems)));

}  // namespace YRKLTPoker3PagesGallery_test
}  // namespace yrk
