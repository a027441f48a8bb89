// The my-comments row: which parts an item shows (quoted block, title, text, the stock or news
// source line), that the row height the page measures holds everything the cell places, the
// praised look, and the taps reported by area.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMineCommentCell.h"
#include "CommonFileFunc.h"
#include "Foundation/Reachability.h"
#include "DLUserManagementTestSupport.h"
#include "ReplyFloorCell.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "YRKAppContext.h"
#include "YRKURLCacheManager.h"

namespace yrk {
namespace CMMineCommentCell_test {

// Builds an item without a screen or network. The post id is made from the title and the text, so
// items with the same words share one praised state: "回复" with "同意" gives "p-回复同意", while an item
// with only "新的" gives "p-新的" and stays unpraised. An empty stock leaves stockDic unset, which is
// how a case asks for no stock line.
std::shared_ptr<YRKTransactionMineFloorItem> item(const std::string& title, const std::string& content,
                                                  fnd::Value reply, const std::string& stock,
                                                  const std::string& newsUrl = "") {
  auto it = std::make_shared<YRKTransactionMineFloorItem>();
  it->setOptionID("p-" + title + content);
  it->setUserIP("股友甲");
  it->setDate("6月25日 14:30");
  it->setPraise("3");
  it->setTitle(title);
  it->setContent(content);
  it->setReplyDic(std::move(reply));
  if (!stock.empty()) it->setStockDic(fnd::Value::dictionary({{stock, "平安银行"}}));
  it->setNewsUrl(newsUrl);
  return it;
}

// Only otime varies, since it decides whether a news item shows its quote. The other keys are
// filled every time, so a hidden block is never explained by an empty dictionary.
fnd::Value quote(const std::string& otime) {
  return fnd::Value::dictionary({{"ip", "股友乙"},
                                 {"title", "今天放量了"},
                                 {"content", "主力资金连续三天净流入，后市看好，大家怎么看这一波的走势呢？"},
                                 {"otime", otime},
                                 {"hot", true},
                                 {"id", "77"}});
}

// Writes down each report in the order it arrives, so one comparison checks both the kind and the
// sequence. Avatar taps leave no entry, because that callback keeps its empty default.
struct Taps : CMMineCommentCellDelegate {
  void commentCellStockClick(CMMineCommentCell&) override { taps.push_back("stock"); }
  void commentCellSubButtonClick(CMMineCommentCell&, ui::Button& b) override { taps.push_back("area " + std::to_string(b.tag())); }
  void commentCellPraiseButton(CMMineCommentCell&, ui::Button&) override { taps.push_back("praise"); }
  std::vector<std::string> taps;
};

class MineCommentCellTest : public ::testing::Test {
 protected:
  // The width is fixed at 375 because the cell lays itself out from the screen, and the tests
  // compare against that number. The praise file is removed before the context is made, so that a
  // context reading it finds no ids from an earlier run.
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
    context = std::make_shared<TransactionContext>();
    TransactionContext::setShared(context);
  }
  // A praise recorded by a test must not reach the next one, neither through the shared context
  // nor through the file.
  void TearDown() override {
    TransactionContext::setShared(nullptr);
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
  }
  // As a fixture member it is in place before SetUp runs. Being declared first, it is also
  // destroyed after the context.
  test::ScopedUserManagement user;
  std::shared_ptr<TransactionContext> context;
};

TEST_F(MineCommentCellTest, AnItemShowsItsPartsAndItsRowHoldsThem) {
  // The bottom edge of the date line: it starts at 16 plus the name's line height and is one line
  // of system 13 high.
  const double header = 16 + SystemFontLineHeight(15) + SystemFontLineHeight(13);
  struct Case {
    const char* what;
    std::shared_ptr<YRKTransactionMineFloorItem> item;
    bool quoted, title, content;
    std::string source;  // "" none
  };
  // The third case carries both a stock and a news address and expects "资讯", so the address wins
  // over the stock. The third and fourth differ in the quote's time, and only the timed quote
  // shows on a news item.
  const Case cases[] = {
      {"header only", item("", "", fnd::Value(), ""), false, false, false, ""},
      {"a reply with its post and stock", item("回复", "同意你的看法", quote("2016-06-25 14:00:00"), "SZ000001"), true, true,
       true, "平安银行（SZ000001）"},
      {"a news comment whose quote has no time", item("", "好消息", quote(""), "SZ000001", "http://127.0.0.1/n/1.json"),
       false, false, true, "资讯"},
      {"a news comment with a timed quote", item("", "好消息", quote("2016-06-25 14:00:00"), "", "http://127.0.0.1/n/2.json"),
       true, false, true, "资讯"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new cell for each case, so that a hidden flag left by the case before cannot make this one
    // pass. Reuse of one cell is checked in the next test.
    auto cell = std::make_shared<CMMineCommentCell>("commineidenti2");
    cell->setData(c.item);
    const double row = CMMineCommentCell::rowHeight(*c.item);
    EXPECT_EQ(!cell->subBgView()->isHidden(), c.quoted);
    EXPECT_EQ(!cell->titleLabel()->isHidden(), c.title);
    EXPECT_EQ(!cell->contentLabel()->isHidden(), c.content);
    EXPECT_EQ(!cell->stockBgView()->isHidden(), !c.source.empty());
    if (!c.source.empty()) {
      EXPECT_EQ(cell->stockButton()->currentTitle(), c.source);
      // The row may be taller than its parts but never shorter: a part ending below it would run
      // into the next row. Hence the comparisons with the row are upper limits, not equalities.
      EXPECT_LE(cell->stockBgView()->frame().maxY(), row);
    }
    EXPECT_FALSE(cell->nameLabel()->isHidden());
    EXPECT_LE(cell->sepLineView()->frame().maxY(), row) << "the row holds the separator";
    if (c.quoted) {
      EXPECT_LE(cell->subBgView()->frame().maxY(), row);
      // The quoted block holds its own button, so that the block is what the page lifts over the
      // comment bar when the person answers it.
      EXPECT_EQ(cell->subButton()->superview(), cell->subBgView());
      const gfx::Rect f = cell->subButton()->frame();
      EXPECT_EQ(f.x(), 0);
      EXPECT_EQ(f.y(), 0);
      EXPECT_EQ(f.width(), 375 - 55);
      // The heights are sums of measured text heights, so they are compared with a tiny tolerance
      // rather than exactly.
      EXPECT_NEAR(f.height(), cell->subBgView()->frame().height(), 1e-9);
    }
    // With no optional part the height has no measured text in it, so it can be checked exactly:
    // the header plus a fixed 15.
    if (std::string(c.what) == "header only") {
      EXPECT_DOUBLE_EQ(row, header + 15);
    }
  }
}

TEST_F(MineCommentCellTest, APraisedItemShowsTheHighlightAndItsButtonIsOffWhileTheAreasReportTheirTags) {
  auto it = item("回复", "同意", quote("2016-06-25 14:00:00"), "SZ000001");
  // The id is in the praised set before setData, the call after which the look is checked. Nothing
  // else tells the cell about the praise.
  context->addTransactPraiseWithOptionString(it->optionID());
  auto taps = std::make_shared<Taps>();
  auto cell = std::make_shared<CMMineCommentCell>("commineidenti2");
  // The cell holds its delegate weakly, so the local pointer has to live until the last tap is
  // sent.
  cell->setDelegate(taps);
  cell->setData(it);
  EXPECT_FALSE(cell->praiseButton()->isEnabled());
  EXPECT_TRUE(cell->praiseImageView()->image().sharesBitmapWith(
      TransactionArtwork::transaction("transaction_praiseHighlight.png")));

  // The same cell now takes an unpraised item. Both the icon and the enabled state must come back,
  // or a reused row would show the praise of the item before it.
  auto fresh = item("", "新的", fnd::Value(), "");
  cell->setData(fresh);
  EXPECT_TRUE(cell->praiseButton()->isEnabled());
  EXPECT_TRUE(cell->praiseImageView()->image().sharesBitmapWith(
      TransactionArtwork::transaction("transaction_praiseNormal.png")));

  // The first item returns because it has the quote and the stock that the taps below need. Its
  // praise button is disabled, so the last step calls the handler itself. The expected list
  // follows the order of these calls.
  cell->setData(it);
  cell->topButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  cell->subButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  cell->bottomButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  cell->stockButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  cell->praiseButtonClick();
  EXPECT_EQ(taps->taps, (std::vector<std::string>{"area 0", "area 3", "area 1", "stock", "praise"}));
}

// Avatars load on Wi-Fi, or on any network when the person has not asked for photos on Wi-Fi
// only; else the default picture shows.
TEST_F(MineCommentCellTest, AvatarsFollowTheNetworkAndThePhotoSetting) {
  // The setting belongs to a shared object, so its starting value is kept and put back at the end.
  // The checks are EXPECT ones, which do not leave the test, so a failed check still reaches that
  // clean-up.
  auto& app = YRKAppContext::sharedInstance();
  const bool startSetting = app.showUserPhotoInWiFi();
  ui::test::Driver driver;
  constexpr char kAvatar[] = "http://127.0.0.1/avatars/ann.png";
  const gfx::Image photo = gfx::Image::solidColor(gfx::Color::red(), {30, 30});
  // Kept in memory, so that a load shows it at once.
  YRKURLCacheManager::sharedInstance()._saveMemoryCache(photo, kAvatar);
  const gfx::Image fallback = TransactionArtwork::image("Home", "defaultAvator.png");
  struct Case {
    fnd::NetworkStatus network;
    bool wifiOnly;
    bool photoShown;
  };
  // The setting matters only away from Wi-Fi: the mobile network shows the photo with it off and
  // the default picture with it on.
  const Case cases[] = {
      {fnd::NetworkStatus::ReachableViaWiFi, true, true},
      {fnd::NetworkStatus::ReachableViaWWAN, true, false},
      {fnd::NetworkStatus::ReachableViaWWAN, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.network)) + (c.wifiOnly ? " wifi only" : " any network"));
    // The network and the setting must be in place before setData, which picks the picture from
    // them.
    fnd::Reachability::setStatusOverride(c.network);
    app.setShowUserPhotoInWiFi(c.wifiOnly);
    auto it = item("", "好", fnd::Value(), "");
    it->setImgUrl(kAvatar);
    auto cell = std::make_shared<CMMineCommentCell>("commineidenti2");
    cell->setData(it);
    driver.runUntilIdle();  // a picture kept in memory comes on the main queue
    // This compares the bitmaps themselves, not their looks. The two checks are opposites, so
    // exactly one of the two pictures has to be showing.
    EXPECT_EQ(cell->userPhotoImgView()->image().sharesBitmapWith(photo), c.photoShown);
    EXPECT_EQ(cell->userPhotoImgView()->image().sharesBitmapWith(fallback), !c.photoShown);
  }
  // The override, the setting and the cached photo all live outside the fixture, so they are
  // undone here for the tests that follow.
  fnd::Reachability::setStatusOverride(std::nullopt);
  app.setShowUserPhotoInWiFi(startSetting);
  YRKURLCacheManager::sharedInstance().cleanMemoryCache();
}

}  // namespace CMMineCommentCell_test
}  // namespace yrk
