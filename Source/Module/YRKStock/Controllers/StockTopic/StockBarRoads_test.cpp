// The roads from the stock page's stock bar to its writing pages, tapped as a person does on the
// real stock page against the simulated exchange and the loopback community: the header's pen
// opens the new-topic page for the security with the bar as its delegate, and an accepted topic
// shows in the bar at once; the four corners open the bar on a page of its own with its comment
// bar, where the bar's header offers no way to itself.
#include "testing/StockPageTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CMTransactionExtendObject.h"
#include "DLUserManagementTestSupport.h"
#include "StockMenuBaseExtend.h"
#include "StockTopicPages.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "TransactionContext.h"
#include "UIKit/Keyboard.h"
#include "YRKArchivedFlag.h"
#include "YRKExtendContentViewController.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKStockExtendBlocks.h"
#include "YRKSubmitTopicViewController.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace StockBarRoads_test {

using Block = CMTransactionExtendObject;
constexpr char kToken[] = "tok-ann";

class StockBarRoadsTest : public test::StockPageTest {
 protected:
  void SetUp() override {
    previousFactory = StockMenuBlockFactory::shared();
    StockPageTest::SetUp();
    auto& registry = fnd::ClassRegistry::shared();
    installStockExtendBlocks(registry);
    registerStockTopicPages(registry);
    registerWebMarketJsonClasses();
    installSubInterfaceParser();
    community.install(json);
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    YRKArchivedFlag::set(Block::kCommitSuccessKey, false);
    ui::Keyboard::shared().reset();
    code = items[0]->code();
    name = items[0]->name();
    for (int i = 0; i < 6; ++i) community.addStockFloor(code, "第" + std::to_string(i + 1) + "条", "股友");
    open(0);
    auto page = container()->curTrend();
    const auto& tabs = page->trendConfig().segmentTypes;
    const auto it = std::find(tabs.begin(), tabs.end(), kSegmentStockBar);
    ASSERT_NE(it, tabs.end());
    auto& row = *page->segmentView();
    ASSERT_TRUE(driver.tapAt(row, row.segmentRegionAtIndex(int64_t(it - tabs.begin())).center()));
    ASSERT_TRUE(waitFor([&] {
      bar = std::dynamic_pointer_cast<Block>(page->selectSegmentObj());
      return bar && !bar->listArray().empty();
    }));
  }
  void TearDown() override {
    ui::Keyboard::shared().reset();
    CMLogTentionView::removeOverlay();
    YRKArchivedFlag::set(Block::kCommitSuccessKey, false);
    bar.reset();
    StockPageTest::TearDown();
    TransactionContext::setShared(nullptr);
    StockMenuBlockFactory::setShared(previousFactory);
  }
  bool waitFor(const std::function<bool()>& done) {
    return test::waitUntil([&] {
      driver.advance(0.1);
      return done();
    }, 30);
  }
  // A button of the bar's header on the stock page, tapped; the page it pushed.
  template <class Page>
  std::shared_ptr<Page> tapHeader(const char* identifier, double x) {
    auto button = driver.find(ui::test::Query::withIdentifier(identifier));
    EXPECT_TRUE(button) << identifier;
    if (!button) return nullptr;
    // At 375 points, left of "我的评论", the rank's label ending before the pictures.
    EXPECT_EQ(ui::Screen::main().bounds().width(), 375);
    EXPECT_EQ(button->frame(), gfx::Rect(x, 10, 25, 25)) << identifier;
    auto rank = button->superview() ? button->superview()->viewWithTag(Block::kRankLabelTag) : nullptr;
    EXPECT_TRUE(rank && rank->frame().maxX() <= 146) << identifier;
    // The header is made again whenever the bar's table reloads (a late answer): a touch that
    // began on the old header ends on the new one and taps nothing, so the finger tries again.
    std::shared_ptr<Page> pushed;
    for (int attempt = 0; attempt < 3 && !pushed; ++attempt) {
      if (attempt > 0) button = driver.find(ui::test::Query::withIdentifier(identifier));
      if (!button || !driver.tap(*button)) {
        driver.advance(0.5);
        continue;
      }
      for (int i = 0; i < 20 && !pushed; ++i) {
        driver.advance(0.1);
        pushed = std::dynamic_pointer_cast<Page>(shell->nav->topViewController());
      }
    }
    if (!pushed) {
      auto top = shell->nav->topViewController();
      ADD_FAILURE() << identifier << ": top " << (top ? std::string(top->className()) : "none");
    }
    driver.advance(1);  // the push's animation
    return pushed;
  }
  int shownPosts(const std::string& text) const {
    int n = 0;
    for (size_t i = 0; i < bar->listArray().size(); ++i)
      if (auto post = bar->postAt(int64_t(i)); post && post->content() == text) ++n;
    return n;
  }

  std::shared_ptr<StockMenuBlockFactory> previousFactory;
  test::ScopedUserManagement user;
  quillon::peers::SubInterfacePeer subPeer{market};
  quillon::peers::SubInterfacePeerJson json{subPeer};
  quillon::peers::CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == kToken) return std::string("ann");
    return std::nullopt;
  }};
  std::string code, name;
  std::shared_ptr<Block> bar;
};

TEST_F(StockBarRoadsTest, ThePenOpensTheTopicPageAndTheTopicShowsInTheBar) {
  user.logIn("ann", fnd::Value::dictionary({{kUikNickname, "安"}}));
  user.user->saveServerToken(kToken);
  auto page = tapHeader<YRKSubmitTopicViewController>(Block::kWriteButtonId, 180);
  ASSERT_TRUE(page) << "the pen pushes the topic page";
  EXPECT_EQ(page->code(), code);
  EXPECT_EQ(page->delegate().get(), static_cast<CommentSuccessDelegate*>(bar.get())) << "the bar is its delegate";
  ASSERT_TRUE(ui::Keyboard::shared().type("看好后市"));
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(waitFor([&] { return page->lastAlert() && page->lastAlert()->tag() == 13487; }));
  ASSERT_TRUE(driver.answerAlert("我知道了"));
  driver.advance(1.5);
  EXPECT_NE(shell->nav->topViewController(), page) << "the page closes after the notice";
  EXPECT_EQ(shownPosts("看好后市"), 1) << "the accepted topic shows once in the bar";
}

TEST_F(StockBarRoadsTest, TheFourCornersOpenTheBarOnAPageOfItsOwn) {
  auto page = tapHeader<YRKExtendContentViewController>(Block::kFullPageButtonId, 150);
  ASSERT_TRUE(page) << "the four corners push the extended content page";
  EXPECT_EQ(page->code(), code);
  EXPECT_EQ(page->name(), name);
  EXPECT_EQ(page->title(), name);
  ASSERT_TRUE(page->provider());
  auto own = std::dynamic_pointer_cast<Block>(page->provider()->child(CMExtendContentObject::kStockBar));
  ASSERT_TRUE(own) << "the page shows the security's stock bar";
  EXPECT_NE(own, bar);
  auto table = page->tableView();
  ASSERT_TRUE(waitFor([&] { return table->numberOfRowsInSection(0) > 3; }));
  EXPECT_TRUE(page->isInputShown()) << "with its comment bar";
  EXPECT_EQ(page->inputView()->frame().maxY(), table->frame().maxY());
  // Its header keeps the pen but has no way to the page it is on.
  table->layoutIfNeeded();
  auto header = table->headerViewForSection(0);
  ASSERT_TRUE(header);
  EXPECT_FALSE(ui::test::find(*header, ui::test::Query::withIdentifier(Block::kFullPageButtonId)));
  EXPECT_TRUE(ui::test::find(*header, ui::test::Query::withIdentifier(Block::kWriteButtonId)));
}

}  // namespace StockBarRoads_test
}  // namespace yrk
