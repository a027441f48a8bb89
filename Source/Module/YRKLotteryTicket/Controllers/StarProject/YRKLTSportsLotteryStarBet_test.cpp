// The star plan bet page: the plan's matches rebuilt with the plan's options, the optimised rows'
// notes and bonus range, the multiple's limits, the payment's order, closing while the field is
// edited, a page without a plan, the page on the lottery peer from its redirect name, and empty
// answers asked again at most four times in a row.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Text.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIViewController+HUD.h"
#include "YRKLTOptimizationReplies.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"
#include "YRKLTSportsLotteryStarViewController.h"
#include "YRKLTStarProjectViewController.h"

namespace yrk {
namespace YRKLTSportsLotteryStarBet_test {

using Page = YRKLTSportsLotteryStarViewController;
// The page tests take their clock from this value: the fixture hands it to LotteryPagePeerTest.
constexpr int64_t kNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC

// Takes the place of the real pay pages, so a test can see which order reached payment and under
// which service number. Both page makers return null, so no page comes from them; the order stays
// alive through the shared pointer kept in paid.
class RecordedPayments : public YRKLTPayPages {
 public:
  struct Paid {
    std::shared_ptr<YRKLTRequestOrderData> order;
    int64_t service;
  };
  std::vector<Paid> paid;
  std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>&, int64_t,
                                                        const std::shared_ptr<ui::ViewController>&) override {
    return nullptr;
  }
  std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t service,
                                                  const std::shared_ptr<ui::ViewController>&) override {
    paid.push_back({order, service});
    return nullptr;
  }
  void beginPay() override {}
};

// Gives n rising odds as texts, not numbers: odds(3) is "1.50", "1.75", "2.00". The page therefore
// has to parse them, and each position has its own value.
fnd::Value odds(size_t n) {
  fnd::Value list = fnd::Value::array();
  for (size_t i = 0; i < n; ++i) list.append(fnd::format("%.2f", 1.5 + 0.25 * static_cast<double>(i)));
  return list;
}

// Each option is a code and a play joined by '&', such as "3&128". The odds lists have the lengths
// the page expects (3, 3, 31, 8 and 9); passing another count for scores makes that one list
// unusable while the others stay valid.
std::shared_ptr<YRKLTStarProjectMatchItem> match(std::vector<std::string> options, size_t scores = 31) {
  auto m = std::make_shared<YRKLTStarProjectMatchItem>();
  m->gameMatchId = "201";
  m->orderNumberName = "周六001";
  m->homeTeamName = "北岸";
  m->awayTeamName = "南港";
  m->rqs = -1;
  m->spfSp = odds(3);
  m->rqspfSp = odds(3);
  m->bfsp = odds(scores);
  m->zjqSp = odds(8);
  m->bqcSp = odds(9);
  m->betOption = fnd::Value::array();
  for (const auto& o : options) m->betOption.append(o);
  return m;
}

// Flattens the choices of every play into one sorted list of tags, so the comparison does not
// depend on the order in which plays or options were added.
std::vector<int64_t> chosenTags(const YRKLTSportsLotteryEntity& e) {
  std::vector<int64_t> tags;
  for (const auto& [play, items] : e.cathectic->cathectic())
    for (const auto& item : items) tags.push_back(item->tag);
  std::sort(tags.begin(), tags.end());
  return tags;
}

// A tag is the play's base plus the option's position in its code table. "1&128" is position 1 of
// base 100 and gives 101; "0&121" is position 2 of base 110 and gives 112.
TEST(StarBetMatches, ThePlansOptionsBecomeTheMatchsChoices) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    size_t scores;
    std::vector<int64_t> tags;
    bool hasScores;
  } cases[] = {
      {"a win and a draw", {"3&128", "1&128"}, 31, {100, 101}, true},
      {"handicap loss, a score, goals and half/full", {"0&121", "10&122", "2&123", "33&124"}, 31, {112, 201, 302, 400}, true},
      {"30 score odds: no score items, its options ignored", {"10&122", "3&128"}, 30, {100}, false},
      {"codes outside the tables add nothing", {"7&128", "98&122", "x&123", "3"}, 31, {}, true},
  };
  for (const Case& c : cases) {
    YRKLTSportsStarProjectItem plan;
    plan.gameId = "127";
    plan.gameName = "竞彩足球";
    plan.matchs = std::make_shared<std::vector<std::shared_ptr<YRKLTStarProjectMatchItem>>>();
    plan.matchs->push_back(match(c.options, c.scores));
    const auto games = Page::starProjectToGames(plan);
    ASSERT_EQ(games.size(), 1u) << c.what;
    EXPECT_EQ(chosenTags(*games[0]), c.tags) << c.what;
    EXPECT_EQ(games[0]->scoreData.has_value(), c.hasScores) << c.what;
    EXPECT_EQ(games[0]->matches, "周六001");
    EXPECT_EQ(games[0]->concedePoints, -1);
    ASSERT_TRUE(games[0]->tieOdds);
    // The draw item exists with its tag whether or not the plan chose it, because the odds alone
    // create the items and the options then pick among them.
    EXPECT_EQ(games[0]->tieOdds->tag, 101);
  }
}

// Runs the page against the lottery peer with the pay pages replaced by the recorder. A test can
// drive it through real requests with open(id), or open it without a plan and hand it rows with
// deliver().
class StarBetPage : public test::LotteryPagePeerTest {
 protected:
  StarBetPage() : LotteryPagePeerTest(kNoon) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    // A fatal failure inside the base SetUp returns from that function alone, so it is checked
    // here before going on.
    if (HasFatalFailure()) return;
    YRKLotteryBaseViewController::setPayPages(payments);
  }
  void TearDown() override {
    // The pay pages are set on the class, not on one page, so they are taken away again before the
    // next test.
    YRKLotteryBaseViewController::setPayPages(nullptr);
    LotteryPagePeerTest::TearDown();
  }
  // Calls settle() before each look at the condition, so that work the page has queued can take
  // effect between two looks.
  bool until(const std::function<bool()>& done) {
    return test::waitUntil([&] {
      settle();
      return done();
    });
  }
  // A project id of 0 is not passed on, which leaves the page in its starting state without a
  // plan. The id has to be set before show(), since loading the view decides whether a request
  // goes out.
  std::shared_ptr<Page> open(int64_t projectId) {
    auto page = CMViewController::create<Page>();
    if (projectId) page->setProjectId(projectId);
    show(page);
    return page;
  }
  // Types `text` over the field's whole text as the keyboard would; `end` ends the editing.
  bool type(Page& page, const std::string& text, bool end = false) {
    ui::TextField& f = *page.timesField();
    // Old toasts go first, so that lastToast() afterwards reports what this edit caused, or an
    // empty text if it caused none.
    ui::ToastCenter::shared().clear();
    // The range covers the whole field in UTF-16 units. The text is set here only on approval;
    // after a refusal the field holds whatever the page left or wrote itself.
    const bool allowed =
        page.textFieldShouldChangeCharactersInRangeReplacementString(f, {0, fnd::text::utf16Length(f.text())}, text);
    if (allowed) f.setText(text);
    if (end) {
      page.textFieldShouldEndEditing(f);
      page.textFieldDidEndEditing(f);
    }
    return allowed;
  }
  // The newest toast is the last one queued; the one on screen counts only when nothing waits
  // behind it.
  std::string lastToast() const {
    const auto queued = ui::ToastCenter::shared().queuedTexts();
    return queued.empty() ? ui::ToastCenter::shared().currentText() : queued.back();
  }
  // A reply of rows (notes, bonus of one note).
  void deliver(Page& page, std::vector<std::pair<uint32_t, std::string>> rows) {
    // The reply goes straight to the page's handler, past the network. The item's multiple carries
    // the notes, matching how optimisedBet reads it.
    auto r = std::make_shared<YRKLTInterface208SubType113>();
    r->setError("0");
    r->list = std::make_shared<std::vector<std::shared_ptr<YRKLTCapitalOptimizationItem>>>();
    for (const auto& [notes, bonus] : rows) {
      auto item = std::make_shared<YRKLTCapitalOptimizationItem>();
      item->pass = "2串1";
      item->multiple = notes;
      item->quantity = 1;
      item->bonus = bonus;
      r->list->push_back(item);
    }
    // The handler only queues its changes on the main queue, so the counter is read beforehand and
    // awaited until it has grown.
    const uint64_t before = page.repliesApplied();
    page.matchingSubInterResponseData(r);
    EXPECT_TRUE(until([&] { return page.repliesApplied() > before; }));
  }
  std::shared_ptr<RecordedPayments> payments = std::make_shared<RecordedPayments>();
};

// Two notes of 1.5 make 3.00 and one note of 4.2 makes 4.20, so these are the ends of the range.
// The amount is 3 notes × 2 = 6, and the multiple 10 turns it into 60 and the range into
// 30.00~42.00.
TEST_F(StarBetPage, TheRowsGiveTheAmountAndTheBonusRangeAtTheMultiple) {
  auto page = open(0);
  EXPECT_EQ(page->bonusLabel()->text(), "奖金范围:0.00~0.00");
  EXPECT_EQ(page->actualCost()->text(), "");
  deliver(*page, {{2, "1.5"}, {1, "4.2"}});
  EXPECT_EQ(page->note(), 3);
  EXPECT_EQ(page->bonusLabel()->text(), "奖金范围:3.00~4.20");
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 6");
  EXPECT_TRUE(type(*page, "10", true));
  EXPECT_EQ(page->bonusLabel()->text(), "奖金范围:30.00~42.00");
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 60");
}

// At 50 notes a multiple of 20000 costs 50 × 20000 × 2 = 2000000, exactly the limit, and 20001
// goes past it. The cases run in order on one field, so each refused text leaves the 20000 taken
// by the first.
TEST_F(StarBetPage, TheMultipleKeepsWithinTimesAndAmount) {
  auto page = open(0);
  deliver(*page, {{20, "2"}, {30, "3"}});  // 50 notes
  ASSERT_EQ(page->note(), 50);
  struct Case {
    const char* text;
    bool taken;
    const char* toast;
    const char* field;  // what the field shows afterwards
  } cases[] = {
      {"20000", true, "", "20000"},
      {"20001", false, "土豪对不起,我们最多只能处理200万元", "20000"},
      {"200000", false, "最大允许10万倍", "20000"},  // 100000 would not fit the amount either
  };
  for (const Case& c : cases) {
    EXPECT_EQ(type(*page, c.text), c.taken) << c.text;
    EXPECT_EQ(lastToast(), c.toast) << c.text;
    EXPECT_EQ(page->timesField()->text(), c.field) << c.text;
  }
  // With 5 notes the largest multiple fits: a value past it shows 100000.
  deliver(*page, {{2, "2"}, {3, "3"}});
  // The new rows replace the old ones, so 5 notes count, not 55: 5 × 100000 × 2 = 1000000 fits.
  // The typed text is still refused, and the page writes the largest multiple itself.
  EXPECT_FALSE(type(*page, "200000"));
  EXPECT_EQ(lastToast(), "最大允许10万倍");
  EXPECT_EQ(page->timesField()->text(), "100000");
  // Zero and an empty field are caught when editing ends: the field is set to "1" first, and the
  // multiple is then read from it.
  for (const char* text : {"0", ""}) {
    type(*page, text, true);
    EXPECT_EQ(lastToast(), "倍数至少为1") << text;
    EXPECT_EQ(page->timesField()->text(), "1") << text;
    EXPECT_EQ(page->times(), 1) << text;
  }
}

// Five notes at the multiple 10 cost 5 × 10 × 2 = 100, the total the recorded order must carry.
TEST_F(StarBetPage, PayingHandsTheOptimisedOrderAtTheMultipleAndClosingKeepsNoEdit) {
  auto page = open(0);
  payments->paid.clear();
  page->payment();
  EXPECT_TRUE(payments->paid.empty()) << "no rows: nothing to pay";
  deliver(*page, {{2, "2"}, {3, "3"}});
  EXPECT_TRUE(type(*page, "10", true));
  page->payment();
  ASSERT_EQ(payments->paid.size(), 1u);
  EXPECT_EQ(payments->paid[0].service, 200);
  EXPECT_EQ(payments->paid[0].order->multiple, 10u);
  EXPECT_EQ(payments->paid[0].order->totalAmount, 100u);

  // Closing while the field holds an unchecked edit: neither checked nor kept.
  type(*page, "7");
  page->back();
  // The end-of-editing calls are made by hand after back(), as a keyboard closing late would make
  // them; the multiple must stay at 10 and not become 7.
  page->textFieldShouldEndEditing(*page->timesField());
  page->textFieldDidEndEditing(*page->timesField());
  EXPECT_EQ(page->times(), 10);
  EXPECT_EQ(lastToast(), "");
}

// Three pages are opened in turn: one without a plan, one whose plan yields no item, and one made
// from its registered name. Type 127113 is the optimisation request, 127 × 1000 + 113.
TEST_F(StarBetPage, WithoutAPlanNothingIsAskedAndTheRedirectOpensThePlanOnThePeer) {
  auto empty = open(0);
  // Several rounds of settling give a wrongly queued request the chance to appear before its
  // absence is checked.
  for (int i = 0; i < 5; ++i) settle();
  EXPECT_EQ(empty->requestsSent(), 0u);
  EXPECT_TRUE(requestsWhere([](int64_t type) { return type == 134; }).empty());

  // A plan the server does not sell: the page stays empty and asks for no optimisation.
  auto gone = open(999999);
  ASSERT_TRUE(until([&] { return gone->repliesApplied() > 0; }));
  EXPECT_TRUE(gone->selectedGames().empty());
  EXPECT_EQ(gone->bonusLabel()->text(), "奖金范围:0.00~0.00");
  EXPECT_TRUE(requestsWhere([](int64_t type) { return type == 127113; }).empty());

  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "8101"}}));
  auto& registry = fnd::ClassRegistry::shared();
  registerLotteryStarPages(registry);
  auto made = registry.createAs<ui::ViewController>("YRKLTSportsLotteryStarViewController");
  auto page = std::dynamic_pointer_cast<Page>(made);
  ASSERT_TRUE(page) << "the redirect name makes the real page";
  // The jump arguments have to arrive before show(), because the view's loading reads the project
  // id.
  page->applyJumpArguments(fnd::Value::dictionary({{"projectId", int64_t{1101}}}));
  show(page);
  ASSERT_TRUE(until([&] { return !page->detailItems().empty(); }));
  ASSERT_EQ(page->selectedGames().size(), 2u);
  EXPECT_EQ(chosenTags(*page->selectedGames()[0]), (std::vector<int64_t>{100, 101}));
  EXPECT_FALSE(page->titleButton()->currentTitle().empty());
  const auto asked = requestsWhere([](int64_t type) { return type == 127113; });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["data"]["ggfs"].stringValue(), "2-1");
  EXPECT_GT(page->note(), 0);
  // The multiple is still 1, so the amount is the note count times 2.
  EXPECT_EQ(page->actualCost()->text(), fnd::format("方案实际金额: %lld", static_cast<long long>(page->note() * 2)));
}

TEST_F(StarBetPage, EmptyAnswersAskForThePlanAgainAtMostFourTimesInARow) {
  // The server's next plan answers hold no reply item (an answer that parses to nothing).
  const auto served = json.itemHandler(kLotteryRequests, 200, 0);
  auto empties = std::make_shared<std::atomic<int>>(0);
  // Wraps the peer's own handler. The type is tested first, so optimisation requests do not use up
  // the count; with 4 set, the first four plan requests get nothing and the fifth is served
  // normally.
  json.setItemHandler(kLotteryRequests, 200, 0, [served, empties](const fnd::Value& header, const fnd::Value& data) {
    if (data["type"].intValue() == 134 && empties->fetch_sub(1) > 0) return fnd::Value();
    return served(header, data);
  });
  // Both cases end at five plan requests, the first and four repeats. With four empty answers the
  // fifth request loads the plan; with five, that last answer is empty too and the page gives up.
  struct Case {
    int emptyAnswers;
    size_t planRequests;  // the first and the ones sent again
    bool loaded;
  } cases[] = {{4, 5, true}, {5, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emptyAnswers);
    // The recorded requests add up over both cases, so each case compares against the count at its
    // start.
    const size_t before = requestsWhere([](int64_t type) { return type == 134; }).size();
    *empties = c.emptyAnswers;
    auto page = open(1101);
    ASSERT_TRUE(until([&] {
      // Not loaded: the last request sent again has had its (empty) answer, which resets the count.
      return c.loaded ? !page->detailItems().empty()
                      : page->requestsSent() == c.planRequests && page->requestCount() == 0 &&
                            !UIViewController_HUD::showing(*page);
    }));
    // A sixth request, if the page wrongly sent one, would show up during these extra rounds.
    for (int i = 0; i < 3; ++i) settle();
    EXPECT_EQ(requestsWhere([](int64_t type) { return type == 134; }).size() - before, c.planRequests);
    EXPECT_EQ(page->requestCount(), 0) << "the count starts again";
    EXPECT_FALSE(UIViewController_HUD::showing(*page));
    EXPECT_EQ(page->selectedGames().empty(), !c.loaded);
  }
  // Puts the peer's own handler back in place of the wrapper.
  json.setItemHandler(kLotteryRequests, 200, 0, served);
}

}  // namespace YRKLTSportsLotteryStarBet_test
}  // namespace yrk
