// The stock-bar block: where each kind of row sits on page 1 (a table of page shapes), paging
// against the loopback community until the last page (one request at a time, a tap on "更多..."),
// a list answer of another class counted as a failed page, votes and praise (once, own posts
// refused, the login prompt for a guest), a reply shown at once as a local post, hidden floors
// unfolded, the ask-a-tutor address and the local author names.

#include "CMTransactionExtendObject.h"

#include <gtest/gtest.h>

#include <map>

#include "CMLoadingStatusViews.h"
#include "CommonFileFunc.h"
#include "Foundation/Text.h"
#include "DLUserManagementTestSupport.h"
#include "MRDPackageData2960.h"
#include "SimExchangeSearch.h"
#include "StockExtendTestSupport.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "TransactionContext.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKPageJumpStandIns.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"
#include "YRKWebMarketJsonClasses.h"
#include "YRKWebSocketModule.h"

namespace yrk {
namespace CMTransactionExtendObject_test {

using quillon::peers::CommunityPeer;
using quillon::peers::SubInterfacePeer;
using quillon::peers::SubInterfacePeerJson;
using Block = CMTransactionExtendObject;

constexpr char kCode[] = "SH600000";
constexpr char kToken[] = "tok-ann";

std::shared_ptr<YRKStockModel> security(const std::string& code) {
  auto m = std::make_shared<YRKStockModel>();
  m->setCode(code);
  m->setName("浦发银行");
  m->setType(1);
  return m;
}

// The kind of each element: V vote, R recommendation, M link, A advertisement, P post, L a local
// post.
std::string kinds(const Block& block) {
  std::string out;
  for (const auto& v : block.listArray()) {
    if (v.isString())
      out += v.stringValue() == Block::kVoteMarker ? 'V' : v.stringValue() == Block::kRecommendMoreMarker ? 'M' : 'A';
    else if (auto post = v.objectAs<YRKTransactionFloorListItem>())
      out += post->optionID() == "-1" ? 'L' : 'P';
    else if (v.objectAs<YRKTransactionRecommendItem>())
      out += 'R';
    else
      out += '?';
  }
  return out;
}

fnd::Value floorJson(int i) {
  return fnd::Value::dictionary({{"id", std::to_string(100 + i)}, {"ip", "股友"}, {"content", "第" + std::to_string(i) + "楼"},
                                 {"otime", "2024-03-12 10:00:00"}, {"good", "0"}, {"mac", ""}, {"floor", "1"}});
}

fnd::Value pageReply(int hot, int like, int recent, const std::string& next) {
  fnd::Value h = fnd::Value::array(), l = fnd::Value::array(), r = fnd::Value::array();
  for (int i = 0; i < hot; ++i)
    h.append(fnd::Value::dictionary({{"id", "r" + std::to_string(i)}, {"title", "推荐"}, {"content", "内容"}, {"ip", "研究员"}}));
  for (int i = 0; i < like; ++i) l.append(floorJson(i));
  for (int i = 0; i < recent; ++i) r.append(floorJson(50 + i));
  auto reply = std::make_shared<YRKInterface113SubType0>();
  reply->parserFromData(fnd::Value::dictionary({{"hot", h}, {"like", l}, {"recent", r}}),
                        fnd::Value::dictionary({{"error", "0"}, {"prev", ""}, {"next", next}}));
  return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
}

TEST(StockBarRows, RowKindsOfFirstPages) {
  struct Case {
    int hot, like, recent;
    const char* kinds;
    const char* afterTopic;  // a topic written here goes in front of the first recent post
  };
  const Case cases[] = {
      {0, 0, 3, "VPPP", "VLPPP"},
      {0, 0, 4, "VPPPAP", "VLPPPAP"},
      {2, 1, 4, "VRRMPPPPAP", "VRRMPLPPPAP"},
      {0, 2, 4, "VPPPPPAP", "VPPLPPPAP"},
      {1, 0, 0, "VRM", "VRML"},
  };
  for (const Case& c : cases) {
    auto block = Block::initWithDelegate({});
    block->setCode(kCode);
    block->pageAnswered(pageReply(c.hot, c.like, c.recent, ""));
    EXPECT_EQ(kinds(*block), c.kinds) << c.hot << c.like << c.recent;
    EXPECT_EQ(block->numberOfRows(2), int64_t(block->listArray().size()) + 1);
    EXPECT_FALSE(block->canLoadMore());
    block->refreshFloorListAfterSubmitTopicWithString("新话题");
    EXPECT_EQ(kinds(*block), c.afterTopic) << c.hot << c.like << c.recent;
  }
  // A page without posts keeps one empty row and no vote row.
  auto empty = Block::initWithDelegate({});
  empty->pageAnswered(pageReply(0, 0, 0, ""));
  EXPECT_TRUE(empty->listArray().empty());
  EXPECT_EQ(empty->numberOfRows(2), 1);
}

class StockBarTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    quillon::peers::SimExchangeSearch::install(market, exchange, [this] { return at; });
    registerWebMarketJsonClasses();
    community.install(json);
    YRKAppContext::sharedInstance().setDeviceToken("device-ann");
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kBullishFile));
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    TransactionContext::sharedInstance().setCurrentPrice("10.00");
    YRKArchivedFlag::set(Block::kCommitSuccessKey, false);
    ui::ToastCenter::shared().clear();
    pageHost->setChartRowHeight(0);
    pageHost->setBlockSection(2);
  }
  void TearDown() override {
    if (block && block->inputView()) block->inputView()->textView()->resignFirstResponder();
    block.reset();
    ui::ToastCenter::shared().clear();
    TransactionContext::setShared(nullptr);
    StockExtendTest::TearDown();
  }
  void seed(int floors) {
    for (int i = 0; i < floors; ++i) community.addStockFloor(kCode, "第" + std::to_string(i + 1) + "条", "股友");
  }
  void logIn() {
    user.logIn("ann", fnd::Value::dictionary({{kUikNickname, "安"}}));
    user.user->saveServerToken(kToken);
  }
  void show() {
    block = Block::initWithDelegate({});
    block->setCode(kCode);
    block->setCodeName("浦发银行");
    block->setStockItem(security(kCode));
    pageHost->setExtendObject(block);
    block->loadData();
    ASSERT_TRUE(waitFor([&] { return block->responseType() != 0 || !block->listArray().empty(); }));
  }
  std::vector<fnd::Value> items(const std::string& service, const std::string& type) {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(3005))
      if (item.get("header").stringFor("service") == service && item.get("data").stringFor("type") == type)
        out.push_back(item.get("data"));
    return out;
  }
  std::string pagingText() {
    auto cell = block->tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, int64_t(block->listArray().size())});
    auto more = std::dynamic_pointer_cast<CMPullMoreCell>(cell);
    return more ? more->getMoreLabelText() : "?";
  }
  bool toastShown(const std::string& text) {
    for (const auto& t : ui::ToastCenter::shared().shownTexts())
      if (t == text) return true;
    for (const auto& t : ui::ToastCenter::shared().queuedTexts())
      if (t == text) return true;
    return false;
  }
  int64_t firstPost() const {
    for (size_t i = 0; i < block->listArray().size(); ++i)
      if (block->postAt(int64_t(i))) return int64_t(i);
    return -1;
  }

  test::ScopedUserManagement user;
  SubInterfacePeer subPeer{market};
  SubInterfacePeerJson json{subPeer};
  CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == kToken) return std::string("ann");
    return std::nullopt;
  }};
  std::shared_ptr<Block> block;
};

TEST_F(StockBarTest, PagesUntilTheLastPageOneRequestAtATime) {
  seed(25);
  show();
  EXPECT_EQ(kinds(*block), "VPPPAPPPPPPP");
  EXPECT_EQ(block->countPage(), 1);
  EXPECT_TRUE(block->canLoadMore());
  EXPECT_EQ(pagingText(), "更多...");
  EXPECT_EQ(items("113", "0").back().stringFor("page"), "1");

  // Overscroll twice while the page is on its way: one request.
  block->loadMoreData();
  block->loadMoreData();
  EXPECT_EQ(pagingText(), "正在加载");
  ASSERT_TRUE(waitFor([&] { return !block->pageLoading(); }));
  EXPECT_EQ(items("113", "0").size(), 2u);
  EXPECT_EQ(items("113", "0").back().stringFor("page"), "2");

  // A tap on the paging row loads the last page.
  block->tableViewDidSelectRowAtIndexPath(*pageHost->marketTableView(), {2, int64_t(block->listArray().size())});
  ASSERT_TRUE(waitFor([&] { return !block->pageLoading(); }));
  const std::string all = kinds(*block);
  EXPECT_EQ(std::count(all.begin(), all.end(), 'P'), 25);
  EXPECT_FALSE(block->canLoadMore());
  EXPECT_EQ(pagingText(), "全部加载完了!");
  block->loadMoreData();
  settle();
  EXPECT_EQ(items("113", "0").size(), 3u);
}

TEST_F(StockBarTest, AListAnswerOfAnotherClassIsAFailedPage) {
  seed(15);
  show();
  ASSERT_EQ(block->countPage(), 1);
  // The server answers the next list request with a reply of another kind.
  json.setItemHandler(3005, 113, 0, [](const fnd::Value&, const fnd::Value&) {
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(113, 3, fnd::Value::dictionary({{"error", "0"}})),
                                           fnd::Value::dictionary());
  });
  block->loadMoreData();
  ASSERT_TRUE(waitFor([&] { return !block->pageLoading(); }));
  EXPECT_EQ(block->countPage(), 1);
  EXPECT_EQ(block->responseType(), 2);
  EXPECT_TRUE(block->canLoadMore());
  EXPECT_EQ(pagingText(), "更多...");

  // The next overscroll asks for page 2 again, and gets it.
  community.install(json);
  block->loadMoreData();
  ASSERT_TRUE(waitFor([&] { return !block->pageLoading(); }));
  EXPECT_EQ(items("113", "0").back().stringFor("page"), "2");
  const std::string all = kinds(*block);
  EXPECT_EQ(std::count(all.begin(), all.end(), 'P'), 15);
}

TEST_F(StockBarTest, AFailedFirstPageShowsTheErrorRow) {
  json.setItemHandler(3005, 113, 0, [](const fnd::Value&, const fnd::Value&) {
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(114, 12, fnd::Value::dictionary({{"error", "0"}})),
                                           fnd::Value::dictionary());
  });
  show();
  EXPECT_EQ(block->responseType(), 2);
  EXPECT_EQ(block->countPage(), 0);
  auto cell = block->tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, 0});
  auto error = std::dynamic_pointer_cast<ErrorView>(cell->contentView()->viewWithTag(Block::kErrorViewTag));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->errorTextTip()->text(), "数据请求失败!请刷新");
  // The row fills the screen under the bars: screen height - 20 - 44 - 30, 35 points less.
  const double h = ui::Screen::main().bounds().height();
  EXPECT_EQ(error->frame(), gfx::Rect(0, 0, 375, h - 20 - 44 - 30));
  EXPECT_EQ(block->heightForRowAtIndex({2, 0}), h - 20 - 44 - 30 - 35);
}

TEST_F(StockBarTest, AVoteAPraiseAndAReplyShowAtOnce) {
  seed(3);
  logIn();
  show();
  ASSERT_TRUE(waitFor([&] { return block->bullishItem() != nullptr; }));
  EXPECT_EQ(block->bullishCellHeight(), 65);

  // Vote bullish: the record is made from the server's counts, then counted.
  auto& table = *pageHost->marketTableView();
  auto vote = std::dynamic_pointer_cast<BullishStockCell>(block->tableViewCellForRowAtIndex(table, {2, 0}));
  ASSERT_TRUE(vote);
  vote->report(1);
  EXPECT_FALSE(vote->voteEnabled());
  ASSERT_TRUE(waitFor([&] { return vote->voteEnabled(); }));
  EXPECT_EQ(community.bullish(kCode), 1);
  EXPECT_EQ(items("114", "13").back().stringFor("price"), "1000");
  auto record = TransactionContext::sharedInstance().stockBullishDataWithCode(kCode);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->bullish(), 1);
  EXPECT_EQ(record->bullishNum(), 1);
  EXPECT_EQ(block->bullishCellHeight(), 100);

  // Praise a post once; the second tap sends nothing.
  const int64_t at = firstPost();
  auto post = block->postAt(at);
  block->replyCellPraiseButton(nullptr, {at, 0});
  ASSERT_TRUE(waitFor([&] { return post->isPraised(); }));
  EXPECT_EQ(post->praise(), "1");
  EXPECT_TRUE(toastShown("点赞成功"));
  block->replyCellPraiseButton(nullptr, {at, 0});
  settle();
  EXPECT_TRUE(toastShown("已赞"));
  EXPECT_EQ(items("113", "3").size(), 1u);
  EXPECT_EQ(community.item(post->optionID())->praisedBy.size(), 1u);

  // Reply to the post: the reply input opens with its placeholder; sending puts a local post
  // with the replied post as its one floor in front of the first recent post.
  auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, std::weak_ptr<ReplyPopViewDelegate>());
  block->tapReplyPopViewReplyButtonWithFloorIndexPath(*pop, {at, 0});
  ASSERT_TRUE(block->inputView());
  EXPECT_EQ(block->inputView()->placeholdText(), "回复 " + post->userIP() + "：");
  ASSERT_TRUE(block->inputView()->textView()->isFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().type("说得好"));
  EXPECT_TRUE(block->inputView()->button()->isEnabled());
  block->inputView()->commentButtonClick();
  ASSERT_TRUE(waitFor([&] { return block->insertMineCommentNum() == 1; }));
  auto local = block->postAt(at);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->optionID(), "-1");
  EXPECT_EQ(local->content(), "说得好");
  EXPECT_EQ(local->userIP(), "安");
  ASSERT_EQ(local->floorsList().size(), 1u);
  EXPECT_EQ(local->floorsList()[0]->floorNum(), "1");
  EXPECT_EQ(items("113", "2").back().stringFor("opid"), post->optionID());
  EXPECT_EQ(community.children(post->optionID(), 2).size(), 1u);
  // The first reply of the installation shows the review notice half a second later.
  driver.advance(0.6);
  ASSERT_TRUE(block->lastAlert());
  EXPECT_EQ(block->lastAlert()->tag(), Block::kNoticeAlertTag);
  EXPECT_EQ(block->lastAlert()->message(),
            "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解");
  // Once seen, later replies only say "评论成功".
  block->lastAlert()->clickButton(0);
  settle();
  EXPECT_TRUE(YRKArchivedFlag::isSet(Block::kCommitSuccessKey));
  const auto notice = block->lastAlert();
  ASSERT_EQ(block->postAt(at + 1), post);
  block->tapReplyPopViewReplyButtonWithFloorIndexPath(*pop, {at + 1, 0});
  ASSERT_TRUE(ui::Keyboard::shared().type("再说一句"));
  block->inputView()->commentButtonClick();
  ASSERT_TRUE(waitFor([&] { return block->insertMineCommentNum() == 2; }));
  driver.advance(0.6);
  EXPECT_TRUE(toastShown("评论成功"));
  EXPECT_EQ(block->lastAlert(), notice);
  // Taps on the local post are ignored.
  block->replyCellPraiseButton(nullptr, {at, 0});
  settle();
  EXPECT_EQ(items("113", "3").size(), 1u);
}

// Tapping a post opens the bubble over it; "回复" opens the input; a touch outside closes it and
// keeps what was typed for the same post, while another post starts empty with its author.
TEST_F(StockBarTest, ATapOnAPostOpensTheReplyInputWithItsDraft) {
  seed(3);
  show();
  auto& table = *pageHost->marketTableView();
  table.reloadData();
  table.layoutIfNeeded();
  auto window = YRKProjectContext::sharedInstance().appWindow();
  ASSERT_TRUE(window);
  auto postCell = [&](int64_t row) {
    return std::dynamic_pointer_cast<ReplyFloorCell>(table.cellForRowAtIndexPath({2, row}));
  };
  // Taps the post of `row` and then "回复" in its bubble; answers the input.
  auto openInput = [&](int64_t row) -> std::shared_ptr<ReplyTextView> {
    auto cell = postCell(row);
    if (!cell) return nullptr;
    auto body = cell->buttomButton();
    EXPECT_TRUE(driver.tap(*body));
    auto overlay = window->viewWithTag(Block::kOverlayTag);
    if (!overlay) return nullptr;
    EXPECT_EQ(overlay->frame(), gfx::Rect(0, 64, 375, ui::Screen::main().bounds().height() - 64));
    std::shared_ptr<ReplyPopView> pop;
    for (const auto& v : overlay->subviews())
      if (auto p = std::dynamic_pointer_cast<ReplyPopView>(v)) pop = p;
    if (!pop) return nullptr;
    const gfx::Rect at = body->convertRectToView(body->bounds(), overlay.get());
    EXPECT_EQ(pop->frame(), gfx::Rect(at.x() + at.width() / 2 - 97, at.y() + at.height() / 2 - 48.5, 200, 54));
    EXPECT_TRUE(driver.tap(*pop->replyButton()));
    settle();
    return block->inputView();
  };
  const int64_t first = firstPost();
  ASSERT_GE(first, 0);
  auto input = openInput(first);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->placeholdText(), "回复 " + block->postAt(first)->userIP() + "：");
  ASSERT_TRUE(ui::Keyboard::shared().type("说到一半"));
  auto overlay = input->superview();
  ASSERT_TRUE(overlay);
  ASSERT_TRUE(driver.tapAt(*overlay, {20, 40}));
  settle();
  EXPECT_FALSE(window->viewWithTag(Block::kOverlayTag));

  input = openInput(first);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->textView()->text(), "说到一半");
  ASSERT_TRUE(driver.tapAt(*input->superview(), {20, 40}));
  settle();

  block->postAt(first + 1)->setUserIP("另一位");
  input = openInput(first + 1);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->textView()->text(), "");
  EXPECT_EQ(input->placeholdText(), "回复 另一位：");
}

// 0.3 second after the input opened, the list scrolls the tapped post to just above it.
TEST_F(StockBarTest, TheTappedPostSettlesAboveTheInput) {
  seed(20);
  show();
  auto& table = *pageHost->marketTableView();
  table.reloadData();
  table.layoutIfNeeded();
  // A post low in the list, under where the keyboard comes up.
  int64_t row = -1;
  for (int64_t r = 1; r < table.numberOfRowsInSection(2); ++r)
    if (block->postAt(r) && table.rectForRowAtIndexPath({2, r}).maxY() > 420 &&
        table.rectForRowAtIndexPath({2, r}).maxY() < 560) {
      row = r;
      break;
    }
  ASSERT_GE(row, 0);
  auto cell = std::dynamic_pointer_cast<ReplyFloorCell>(table.cellForRowAtIndexPath({2, row}));
  ASSERT_TRUE(cell);
  auto body = cell->buttomButton();
  ASSERT_TRUE(driver.tap(*body));
  auto overlay = YRKProjectContext::sharedInstance().appWindow()->viewWithTag(Block::kOverlayTag);
  ASSERT_TRUE(overlay);
  std::shared_ptr<ReplyPopView> pop;
  for (const auto& v : overlay->subviews())
    if (auto p = std::dynamic_pointer_cast<ReplyPopView>(v)) pop = p;
  ASSERT_TRUE(pop);
  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  auto input = block->inputView();
  ASSERT_TRUE(input);
  driver.advance(1);
  const double inputTop = input->convertRectToView(input->bounds(), &table).y();
  const double postBottom = body->convertRectToView(body->bounds(), &table).maxY();
  EXPECT_NEAR(postBottom, inputTop, 0.5);
}

// A reply growing to more lines lifts the list with the input, over the input's own 0.1 second.
TEST_F(StockBarTest, TheListFollowsTheGrowingInput) {
  seed(20);
  show();
  auto& table = *pageHost->marketTableView();
  table.reloadData();
  table.layoutIfNeeded();
  const int64_t at = firstPost();
  ASSERT_GE(at, 0);
  auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, std::weak_ptr<ReplyPopViewDelegate>());
  block->tapReplyPopViewReplyButtonWithFloorIndexPath(*pop, {at, 0});
  auto input = block->inputView();
  ASSERT_TRUE(input);
  driver.advance(1);
  const double offset = table.contentOffset().y, height = input->frame().height();
  ASSERT_TRUE(ui::Keyboard::shared().type("这一段回复写得很长很长，长到一行放不下，要换到第二行甚至第三行才能写完它"));
  const double grown = input->frame().height() - height;
  ASSERT_GT(grown, 0);
  driver.advance(0.11);
  EXPECT_DOUBLE_EQ(table.contentOffset().y, offset + grown);
  EXPECT_DOUBLE_EQ(table.layer()->presentation().bounds.y(), offset + grown);
}

// A refused reply: the server's message in an alert, "评论失败" without one or for an unknown
// answer, the login prompt for a guest; nothing is put into the list.
TEST_F(StockBarTest, ARefusedReplyTellsWhy) {
  struct Case {
    const char* error;
    const char* msg;
    const char* alert;  // the alert's message, or null
    bool toast, login;
  };
  const Case cases[] = {
      {"1", "内容含有敏感词", "内容含有敏感词", false, false},
      {"1", "", nullptr, true, false},
      {"2", "", nullptr, false, true},
      {"9", "", nullptr, true, false},
  };
  seed(3);
  logIn();
  show();
  const int64_t at = firstPost();
  ASSERT_GE(at, 0);
  const std::string before = kinds(*block);
  auto others = json.itemHandler(3005, 113, 0);
  const Case* now = nullptr;
  json.setItemHandler(3005, 113, 0, [&, others](const fnd::Value& head, const fnd::Value& data) {
    if (data.stringFor("type") != "2") return others(head, data);
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(113, 2, fnd::Value::dictionary({{"error", now->error}, {"msg", now->msg}})),
        fnd::Value::dictionary());
  });
  auto failedToasts = [] {
    auto all = ui::ToastCenter::shared().shownTexts();
    for (const auto& t : ui::ToastCenter::shared().queuedTexts()) all.push_back(t);
    return std::count(all.begin(), all.end(), std::string("评论失败"));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.error) + "/" + c.msg);
    now = &c;
    CMLogTentionView::removeOverlay();
    const auto toastsBefore = failedToasts();
    const auto alertBefore = block->lastAlert();
    auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, std::weak_ptr<ReplyPopViewDelegate>());
    block->tapReplyPopViewReplyButtonWithFloorIndexPath(*pop, {at, 0});
    ASSERT_TRUE(block->inputView());
    ASSERT_TRUE(ui::Keyboard::shared().type("一句话"));
    block->inputView()->commentButtonClick();
    EXPECT_EQ(TransactionContext::sharedInstance().lastUnCommitString(), "");
    ASSERT_TRUE(waitFor([&] {
      return failedToasts() != toastsBefore || block->lastAlert() != alertBefore || block->logtentionView()->overlay();
    }));
    settle();
    EXPECT_EQ(kinds(*block), before);
    if (c.alert) {
      ASSERT_NE(block->lastAlert(), alertBefore);
      EXPECT_EQ(block->lastAlert()->tag(), Block::kReplyAlertTag);
      EXPECT_EQ(block->lastAlert()->title(), "提示信息");
      EXPECT_EQ(block->lastAlert()->message(), c.alert);
    } else {
      EXPECT_EQ(block->lastAlert(), alertBefore);
    }
    EXPECT_EQ(failedToasts() - toastsBefore, c.toast ? 1 : 0);
    EXPECT_EQ(bool(block->logtentionView()->overlay()), c.login);
  }
  CMLogTentionView::removeOverlay();
}

// An accepted vote rebuilds the vote row alone, at its voted height: the posts under it keep
// their cells (a post pressed at that moment stays pressed) and move down by the new height.
TEST_F(StockBarTest, AVoteReloadsOnlyTheVoteRow) {
  seed(3);
  logIn();
  show();
  ASSERT_TRUE(waitFor([&] { return block->bullishItem() != nullptr; }));
  auto& table = *pageHost->marketTableView();
  table.reloadData();
  auto vote = std::dynamic_pointer_cast<BullishStockCell>(table.cellForRowAtIndexPath({2, 0}));
  ASSERT_TRUE(vote);
  EXPECT_EQ(table.rectForRowAtIndexPath({2, 0}).height(), 65);
  auto pressed = table.cellForRowAtIndexPath({2, 1});
  ASSERT_TRUE(pressed);
  pressed->setHighlighted(true);

  vote->buttonClick(1);
  ASSERT_TRUE(waitFor([&] { return community.bullish(kCode) == 1 && block->bullishCellHeight() == 100; }));
  settle();
  EXPECT_EQ(table.rectForRowAtIndexPath({2, 0}), (gfx::Rect{0, table.rectForRowAtIndexPath({2, 0}).y(), 375, 100}));
  EXPECT_EQ(table.rectForRowAtIndexPath({2, 1}).y(), table.rectForRowAtIndexPath({2, 0}).maxY());
  auto voted = std::dynamic_pointer_cast<BullishStockCell>(table.cellForRowAtIndexPath({2, 0}));
  ASSERT_TRUE(voted);
  EXPECT_TRUE(voted->voteEnabled());
  EXPECT_EQ(table.cellForRowAtIndexPath({2, 1}), pressed);
  EXPECT_TRUE(pressed->isHighlighted());
}

// The server's counts against the user's own record: the side the user voted for keeps its
// local count while the server lags by one; every other count follows the server.
TEST_F(StockBarTest, VoteCountsMeetTheUsersRecord) {
  struct Case {
    int32_t vote, bull, bear;           // the record before the load
    const char *lp, *sp;                // the server's counts
    int32_t wantBull, wantBear;
    double height;
  };
  const Case cases[] = {
      {1, 10, 3, "9", "5", 10, 5, 100},  {1, 10, 3, "8", "5", 8, 5, 100},   {1, 10, 3, "11", "3", 10, 3, 100},
      {-1, 3, 10, "5", "9", 5, 10, 100}, {-1, 3, 10, "5", "12", 5, 12, 100}, {0, 10, 3, "9", "5", 9, 5, 65},
  };
  seed(1);
  show();
  std::string lp, sp;
  // The requests of service 114 name their type in the data.
  auto others = json.itemHandler(3005, 114, 0);
  json.setItemHandler(3005, 114, 0, [&, others](const fnd::Value& head, const fnd::Value& data) {
    if (data.stringFor("type") != "12") return others(head, data);
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(114, 12, fnd::Value::dictionary({{"error", "0"}})),
                                           fnd::Value::dictionary({{"lp", lp}, {"sp", sp}}));
  });
  auto& context = TransactionContext::sharedInstance();
  for (const Case& c : cases) {
    auto record = context.stockBullishDataWithCode(kCode);
    if (!record) {
      auto item = std::make_shared<YRKBullishItem>();
      item->setCode(kCode);
      context.addStockBullishDataWithItem(item);
      record = context.stockBullishDataWithCode(kCode);
    }
    ASSERT_TRUE(record);
    record->setBullish(c.vote);
    record->setBullishNum(c.bull);
    record->setBearishNum(c.bear);
    lp = c.lp;
    sp = c.sp;
    int done = 0;
    block->loadBullishStockSuccessFailure([&] { done = 1; }, [&] { done = 2; });
    ASSERT_TRUE(waitFor([&] { return done != 0; }));
    ASSERT_EQ(done, 1);
    EXPECT_EQ(record->bullishNum(), c.wantBull) << c.vote << " " << c.lp;
    EXPECT_EQ(record->bearishNum(), c.wantBear) << c.vote << " " << c.sp;
    EXPECT_EQ(block->bullishItem()->bullishNum(), std::atoi(c.lp));
    EXPECT_EQ(block->bullishCellHeight(), c.height);
  }
}

TEST_F(StockBarTest, AGuestIsAskedToLogInAndOwnPostsAreRefused) {
  const std::string own = community.addStockFloor(kCode, "我自己的帖子", "", "device-ann");
  community.addReply(own, "别人的回复", "股友", "device-bob");
  show();
  auto& table = *pageHost->marketTableView();
  auto vote = std::dynamic_pointer_cast<BullishStockCell>(block->tableViewCellForRowAtIndex(table, {2, 0}));
  ASSERT_TRUE(vote);
  vote->report(2);
  ASSERT_TRUE(waitFor([&] { return vote->voteEnabled(); }));
  ASSERT_TRUE(block->logtentionView()->overlay());
  EXPECT_EQ(community.bearish(kCode), 0);
  auto record = TransactionContext::sharedInstance().stockBullishDataWithCode(kCode);
  EXPECT_TRUE(!record || record->bullish() == 0);
  CMLogTentionView::removeOverlay();

  const int64_t at = firstPost();
  auto post = block->postAt(at);
  ASSERT_TRUE(post);
  // The community names the author's device only to the author (this device).
  EXPECT_EQ(post->macString(), "device-ann");
  block->replyCellPraiseButton(nullptr, {at, 0});
  EXPECT_TRUE(toastShown("不可回复,点赞自己"));
  EXPECT_TRUE(items("113", "3").empty());

  // Another user's floor of the own post cannot be replied to either.
  ASSERT_EQ(post->floorsList().size(), 1u);
  EXPECT_NE(post->floorsList()[0]->macString(), "device-ann");
  ui::ToastCenter::shared().clear();
  auto box = std::make_shared<ui::View>(gfx::Rect{0, 300, 375, 40});
  pageHost->marketTableView()->addSubview(box);
  block->replyFloorsContentCell(box, {at, 1});
  EXPECT_TRUE(toastShown("不可回复,点赞自己"));
  if (auto window = YRKProjectContext::sharedInstance().appWindow()) {
    EXPECT_FALSE(window->viewWithTag(Block::kOverlayTag)) << "no reply pop view";
  }
}

TEST_F(StockBarTest, MyCommentsClearsTheReplyCountAndKeepsTheSeenVersion) {
  logIn();
  seed(3);
  auto& push = YRKWebSocketModule::sharedInstance();
  const std::string key = push.gbrp_keyForRpVer();
  push.setGbrp_count(12);
  push.setGbrp_ver("37");
  show();
  settle();
  auto header = pageHost->marketTableView()->headerViewForSection(2);
  ASSERT_TRUE(header);
  // The unseen replies sit on the button's top right corner, 5 points past its right edge.
  auto badge = std::dynamic_pointer_cast<ui::Label>(header->viewWithTag(Block::kBadgeTag));
  ASSERT_TRUE(badge);
  EXPECT_FALSE(badge->isHidden());
  EXPECT_EQ(badge->text(), "12");
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  EXPECT_EQ(badge->frame().maxX(), 375 - 165 + 70 + 5);
  EXPECT_EQ(badge->frame().y(), 5);
  EXPECT_GT(badge->frame().height(), 0);
  EXPECT_EQ(badge->frame().width(), badge->sizeThatFits({1000, 1000}).width + 6);
  EXPECT_EQ(badge->backgroundColor(), gfx::Color::red());
  // The security's rank in today's views, its digits in their own colour.
  ASSERT_TRUE(block->attentionData());
  auto rank = std::dynamic_pointer_cast<ui::Label>(header->viewWithTag(Block::kRankLabelTag));
  ASSERT_TRUE(rank);
  const std::string digits = std::to_string(block->attentionData()->sortAttention() + 1);
  const gfx::AttributedString text = rank->attributedText().value_or(gfx::AttributedString());
  EXPECT_EQ(text.string(), " 今日浏览排行第" + digits + "位");
  const size_t at = fnd::text::toUtf16(" 今日浏览排行第").size();
  EXPECT_EQ(text.attributesAt(at).foregroundColor, matrixThemeColor(332));
  EXPECT_EQ(text.attributesAt(0).foregroundColor, matrixThemeColor(331));
  auto mine = driver.find(ui::test::Query::withText("我的评论"));
  ASSERT_TRUE(mine);
  ASSERT_TRUE(driver.tap(*mine));
  settle();
  const int64_t count = push.gbrp_count();
  const auto stored = fnd::UserDefaults::standard().stringForKey(key);
  push.setGbrp_ver("");
  fnd::UserDefaults::standard().removeObjectForKey(key);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(stored, std::optional<std::string>("37"));
  EXPECT_TRUE(header->viewWithTag(Block::kBadgeTag)->isHidden());
}

// The header and the link row to the full recommendation list, at 375 points.
TEST_F(StockBarTest, HeaderAndLinkRowFrames) {
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  YRKWebSocketModule::sharedInstance().setGbrp_count(0);
  block = Block::initWithDelegate({});
  block->setCode(kCode);
  pageHost->setExtendObject(block);
  block->pageAnswered(pageReply(1, 1, 4, "2"));
  ASSERT_EQ(kinds(*block), "VRMPPPPAP");

  auto header = block->sectionHeaderView(2);
  ASSERT_EQ(header->frame(), gfx::Rect(0, 0, 375, 38));
  EXPECT_TRUE(header->viewWithTag(Block::kBadgeTag)->isHidden()) << "no unseen replies";
  // "我的评论" and "问导师", and left of them the pen and the four corners, framed alike.
  const std::map<std::string, gfx::Rect> frames = {{"我的评论", {210, 10, 70, 25}},
                                                   {"问导师", {290, 10, 70, 25}},
                                                   {Block::kWriteButtonId, {180, 10, 25, 25}},
                                                   {Block::kFullPageButtonId, {150, 10, 25, 25}}};
  int buttons = 0;
  for (const auto& v : header->subviews()) {
    auto b = std::dynamic_pointer_cast<ui::Button>(v);
    if (!b) continue;
    ++buttons;
    const std::string key = b->currentTitle().empty() ? b->identifier() : b->currentTitle();
    ASSERT_TRUE(frames.count(key)) << key;
    EXPECT_EQ(b->frame(), frames.at(key)) << key;
    EXPECT_EQ(b->layer()->borderColor(), matrixThemeColor(334)) << key;
    if (b->currentTitle().empty()) {
      EXPECT_FALSE(b->imageForState(ui::ControlState::Normal).isNull()) << key;
    }
    // Pressed: the backdrop's colour behind a white title.
    const gfx::Image pressed = b->backgroundImageForState(ui::ControlState::Highlighted);
    ASSERT_FALSE(pressed.isNull()) << b->currentTitle();
    const gfx::Color got = pressed.colorAt(0, 0), want = matrixThemeColor(333);
    EXPECT_NEAR(got.r, want.r, 0.01) << b->currentTitle();
    EXPECT_NEAR(got.g, want.g, 0.01) << b->currentTitle();
    EXPECT_NEAR(got.b, want.b, 0.01) << b->currentTitle();
  }
  EXPECT_EQ(buttons, 4);
  // The rank ends before the first picture button, its text whole within.
  auto rank = std::dynamic_pointer_cast<ui::Label>(header->viewWithTag(Block::kRankLabelTag));
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->frame(), gfx::Rect(10, 5, 136, 35));
  EXPECT_TRUE(rank->adjustsFontSizeToFitWidth());
  EXPECT_LE(rank->sizeThatFits({1000, 1000}).width, 136) << "\" 今日浏览排行第--位\" keeps its size";

  auto paging = std::dynamic_pointer_cast<CMPullMoreCell>(
      block->tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, int64_t(block->listArray().size())}));
  ASSERT_TRUE(paging);
  EXPECT_EQ(paging->moreLabel()->frame(), gfx::Rect(0, 10, 375, 20));
  EXPECT_EQ(block->heightForRowAtIndex({2, int64_t(block->listArray().size())}), 50);

  auto link = block->tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, 2});
  ASSERT_TRUE(link);
  EXPECT_EQ(block->heightForRowAtIndex({2, 2}), 43);
  EXPECT_EQ(link->reuseIdentifier(), "morerecommendcell");
  EXPECT_EQ(link->contentView()->viewWithTag(122)->frame(), gfx::Rect(5, 8, 365, 31));
  EXPECT_EQ(link->contentView()->viewWithTag(189)->frame(), gfx::Rect(15, 5, 355, 36));
  ASSERT_TRUE(link->selectedBackgroundView());
  EXPECT_EQ(link->selectedBackgroundView()->backgroundColor(), gfx::Color::clear());
  // The arrow: a 7 x 12 chevron centred at (W - 20, 23).
  auto arrow = link->contentView()->viewWithTag(322);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->frame(), gfx::Rect(351.5, 17, 7, 12));
  std::shared_ptr<ui::ShapeLayer> line;
  for (const auto& l : arrow->layer()->sublayers())
    if (auto shape = std::dynamic_pointer_cast<ui::ShapeLayer>(l)) line = shape;
  ASSERT_TRUE(line);
  EXPECT_EQ(line->strokeColor(), matrixThemeColor(339));
  EXPECT_EQ(line->lineWidth(), 1);
  gfx::Path chevron;
  chevron.moveTo({0, 0});
  chevron.lineTo({7, 6});
  chevron.lineTo({0, 12});
  EXPECT_EQ(line->path(), chevron);
}

// A theme change rebuilds the post texts with the new theme's colour, whichever of the block and
// the shared community state hears the notification first.
TEST_F(StockBarTest, AThemeChangeRecoloursThePosts) {
  block = Block::initWithDelegate({});
  block->setCode(kCode);
  pageHost->setExtendObject(block);
  // A community state made after the block hears the theme change after it.
  TransactionContext::setShared(std::make_shared<TransactionContext>());
  block->pageAnswered(pageReply(0, 0, 2, ""));
  auto post = block->postAt(1);
  ASSERT_TRUE(post);
  auto colourOf = [](const fnd::Value& text) {
    return TransactionAttributedText::unwrap(text).attributesAt(0).foregroundColor.value_or(gfx::Color::clear());
  };
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  const gfx::Color before = matrixThemeColor(337);
  themes.changeThemeWithIndex(start == 0 ? 1 : 0);
  const gfx::Color after = matrixThemeColor(337);
  const gfx::Color postColour = colourOf(post->contentMutableString());
  const gfx::Color floorColour =
      post->floorsList().empty() ? after : colourOf(post->floorsList()[0]->contentMutableString());
  themes.changeThemeWithIndex(start);
  ASSERT_NE(before, after);
  EXPECT_EQ(postColour, after);
  EXPECT_EQ(floorColour, after);
}

// The roads out of the stock bar, tapped: "我的评论", the link row, a recommendation row and a
// recommendation's comment button each push their page with the security.
TEST_F(StockBarTest, TheHeaderAndTheRecommendationRowsOpenTheirPages) {
  auto& registry = fnd::ClassRegistry::shared();
  registerPageJumpStandIn(registry, "YRKMineTransactionViewController", "我的评论", "");
  registerPageJumpStandIn(registry, "YRKTransactionRecmdListViewController", "热门推荐", "");
  registerPageJumpStandIn(registry, "YRKTransactionDetailViewController", "帖子详情", "");
  block = Block::initWithDelegate({});
  block->setCode(kCode);
  block->setCodeName("浦发银行");
  block->setStockItem(security(kCode));
  pageHost->setExtendObject(block);
  block->pageAnswered(pageReply(2, 0, 2, ""));
  ASSERT_EQ(kinds(*block), "VRRMPP");
  auto& table = *pageHost->marketTableView();
  table.reloadData();
  table.layoutIfNeeded();
  auto& nav = *shell->nav;
  auto top = [&] { return std::dynamic_pointer_cast<YRKPageJumpStandInPage>(nav.topViewController()); };
  auto back = [&] {
    nav.popViewController(false);
    driver.advance(1);
  };

  auto mine = driver.find(ui::test::Query::withText("我的评论"));
  ASSERT_TRUE(mine);
  ASSERT_TRUE(driver.tap(*mine));
  driver.advance(1);
  ASSERT_TRUE(top());
  EXPECT_EQ(top()->pageName(), "YRKMineTransactionViewController");
  back();

  auto link = table.cellForRowAtIndexPath({2, 3});
  ASSERT_TRUE(link);
  ASSERT_TRUE(driver.tap(*link));
  driver.advance(1);
  ASSERT_TRUE(top());
  EXPECT_EQ(top()->pageName(), "YRKTransactionRecmdListViewController");
  EXPECT_EQ(top()->arguments()["code"].stringValue(), kCode);
  EXPECT_EQ(top()->arguments()["codeName"].stringValue(), "浦发银行");
  back();

  auto row = std::dynamic_pointer_cast<CMTransactionRecommendCell>(table.cellForRowAtIndexPath({2, 2}));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tapAt(*row, {row->bounds().width() / 2, 20}));
  driver.advance(1);
  ASSERT_TRUE(top());
  EXPECT_EQ(top()->pageName(), "YRKTransactionDetailViewController");
  EXPECT_EQ(top()->arguments()["optionID"].stringValue(), block->recommendationAt(2)->optionID());
  EXPECT_EQ(top()->arguments()["name"].stringValue(), "浦发银行");
  EXPECT_EQ(top()->arguments()["code"].stringValue(), kCode);
  EXPECT_FALSE(top()->arguments()["needShowKeyboard"].boolValue());
  back();

  ASSERT_TRUE(driver.tap(*row->commentButton()));
  driver.advance(1);
  ASSERT_TRUE(top());
  EXPECT_EQ(top()->pageName(), "YRKTransactionDetailViewController");
  EXPECT_EQ(top()->arguments()["optionID"].stringValue(), block->recommendationAt(2)->optionID());
  EXPECT_TRUE(top()->arguments()["needShowKeyboard"].boolValue());
}

TEST_F(StockBarTest, HiddenFloorsUnfoldInPlace) {
  community.setStockRemarkLimit(3);
  const std::string floor = community.addStockFloor(kCode, "讨论", "股友");
  for (int i = 1; i <= 6; ++i) community.addReply(floor, "回复" + std::to_string(i), "股友");
  show();
  const int64_t at = firstPost();
  auto post = block->postAt(at);
  ASSERT_TRUE(post);
  ASSERT_TRUE(post->needShowHidden());
  ASSERT_EQ(post->floorsList().size(), 3u);
  const double folded = block->heightForRowAtIndex({2, at});
  auto cell = std::dynamic_pointer_cast<ReplyFloorCell>(block->tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, at}));
  ASSERT_TRUE(cell);
  block->replyExtendFloorCell(*cell, {at, 0});
  ASSERT_TRUE(waitFor([&] { return !post->needShowHidden(); }));
  ASSERT_EQ(post->floorsList().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(post->floorsList()[i]->floorIdx(), std::to_string(i + 1));
  EXPECT_EQ(post->floorsList()[5]->content(), "回复6");
  EXPECT_GT(block->heightForRowAtIndex({2, at}), folded);
}

TEST(StockBarAddresses, AskATutorOnlyOnTheSystemsHttpsHosts) {
  struct Case {
    const char* server;
    const char* expected;
  };
  const Case cases[] = {
      {"https://bar.test", "https://bar.test/message/multiask?from=mobile&stockname=%E6%B5%A6%E5%8F%91&stockcode=SH600000&YRKSPECIAL=285"},
      {"http://bar.test", ""},
      {"https://elsewhere.test", ""},
  };
  test::ScopedSetting hosts("TokenHosts", fnd::Value::array({"bar.test"}));
  for (const Case& c : cases) {
    test::ScopedSetting server("StockFriendsServer", fnd::Value(c.server));
    auto block = Block::initWithDelegate({});
    block->setCode(kCode);
    block->setCodeName("浦发");
    EXPECT_EQ(block->askTutorAddress(), c.expected) << c.server;
  }
}

TEST(StockBarAuthors, LocalPostsNameTheUser) {
  struct Case {
    const char* nick;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"小安", "ann", "小安"},
      {"一二三四五六", "ann", "一二三四五***"},
      {"", "ann", "ann"},
      {"", "annabelle", "annabe***"},
      {"", "", "云澄iPhone股友(abcd)"},
  };
  YRKAppContext::sharedInstance().setDeviceToken("token-abcd");
  for (const Case& c : cases) {
    test::ScopedUserManagement user;
    if (*c.name || *c.nick) user.logIn(c.name, fnd::Value::dictionary({{kUikNickname, c.nick}}));
    EXPECT_EQ(Block::getDefaulUserIP(), c.expected) << c.nick << "/" << c.name;
  }
}

}  // namespace CMTransactionExtendObject_test
}  // namespace yrk
