#pragma once
// OtherStockListView: the other products overview (market id 7). Titled sections whose rows hold
// three bordered category buttons each; a tap opens the list of that category or market, a
// special page or a web page, and records a usage statistic. It shows no quotes and sends no
// requests (updateMarketData only ends a pull-down); the market pages view asks the product
// category tree (2981) while the tree is empty and calls prepareTableViewData each time the page
// is chosen, so the sections follow the tree of that moment.
//
// Sections come from Config/MarketLeftMenu.plist: a dictionary whose keys, sorted ascending, order
// the sections; each value has "kTitle" and "kContent", the record {"kDetailData": titles, three
// to a row; "kDetalTag": one action tag per title; "kBadgeTag": one number per title, read in
// section 0 only, 3 showing a red dot}. Built instead of read:
//   "商品期货"  "常用商品" (tag 590), then the categories of "商品期货" and of "全球市场" (400, 401, ...)
//   "大宗电子"  the categories of "大宗电子" (3000, 3001, ...)
//   "资讯"      title only, no record
//
// Rows: (n + 2) / 3 for a record of n titles, none for a section without one; 49 high. Button i
// of a row sits at x = 92 i + (w - 276) / 4 × (i + 1), 92 × 32, vertically centred. A title whose
// record gives no tag is hidden (a damaged configuration never sends a tap with a made-up tag).
//
// Taps act only while the page that shows this view is on top of the current navigation
// controller (otherwise they are logged and dropped). By tag, in this order (title = the
// button's title, L = its list type in the list configuration, kind n = the router's page kind):
//   4000-4999 nothing            5000-5999 news "more" page (index tag - 5000)
//   6000-6008 the jump table     208-211 kind 5, QuoteType tag      200-206 kind 4, QuoteType L
//   400-589 kind 7, category dictionary of the title
//   600-602 operation 1204 / 1205 (600, 601); kind 6, QuoteType L (602: the four metal codes)
//   3000-3999 the product list of "大宗电子" entry tag - 3000 (nothing when it is gone)
//   700-704 kind 19, QuoteType tag   706 the configured web page "OtherProductsWebPage"
//   900-902 kind 9 with "type" 20559 / 20297 / 20298
//   other   bond L: kind 11 with QuoteType L and title; 590: operation 1286, kind 8 with title;
//           else kind 0 with QuoteType L and title
// After an action from 208-211 on, the tag's operation of the function id table is recorded.
// Jump table: 6000-6004 kinds 12-16 (operations 1238, 1145, 1239, 1240, 1241), 6005 the price
// alert list after the side menu shows its root, 6006 kind 17 (1242), 6007 kind 18 (1146), 6008
// the configured web page "OtherProductsToolWebPage" (1147). Web page addresses are settings
// (user defaults over Config/ServerConfig.plist); without one nothing opens.
//
// News pages, the price alert list and web pages are reached through Services (the application
// installs them). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "MarketSectionListView.h"
#include "UIBadge.h"
#include "UIKit/Button.h"
#include "UIKit/TableViewCell.h"
#include "YrkMarketPagesView.h"

namespace yrk {

// A bordered category button with an optional badge.
class ProductCategoryButton : public ui::View {
  FND_CLASS(ProductCategoryButton)

 public:
  explicit ProductCategoryButton(const gfx::Rect& frame);

  bool hasBadge() const { return badgeView_ != nullptr; }
  void addBadgeByType(int64_t type);
  void setBadgeShow(bool show);
  const std::shared_ptr<ui::Button>& pcBtn() const { return pcBtn_; }
  const std::shared_ptr<UIBadge>& badgeView() const { return badgeView_; }

 private:
  std::shared_ptr<ui::Button> pcBtn_;
  std::shared_ptr<UIBadge> badgeView_;
};

class OtherStockListViewCell;

class OtherStockListViewCellDelegate {
 public:
  virtual ~OtherStockListViewCellDelegate() = default;
  virtual void selectOtherStockListCell(OtherStockListViewCell& cell, ui::Button& button) = 0;
};

// A row of three category buttons (view tags 10000-10002).
class OtherStockListViewCell : public ui::TableViewCell {
  FND_CLASS(OtherStockListViewCell)

 public:
  static constexpr int64_t kFirstButtonTag = 10000;
  static constexpr double kButtonWidth = 92;
  static constexpr double kButtonHeight = 32;

  OtherStockListViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier);
  void layoutSubviews() override;
  void setDelegate(std::weak_ptr<OtherStockListViewCellDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<ProductCategoryButton> buttonView(int64_t index) const;
  void btnAction(ui::Button& button);

 private:
  std::weak_ptr<OtherStockListViewCellDelegate> delegate_;
};

class OtherStockListView : public MarketSectionListView,
                           public OtherStockListViewCellDelegate,
                           public YrkMarketPreparedOverview {
  FND_CLASS(OtherStockListView)

 public:
  static constexpr int64_t kMarketId = 7;

  struct Services {
    // The news "more" page of a news navigation index.
    std::function<void(int64_t newsNavigationIndex)> openNewsMore;
    // The side menu back to its root, then the price alert list.
    std::function<void()> showPriceAlertList;
    // An address in the in-app browser.
    std::function<void(const std::string& url)> openWebPage;
  };
  static void setServices(Services services);

  OtherStockListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner);
  void init() override;

  // Rebuilds titles and records from the configuration and the category tree, and reloads.
  void prepareTableViewData() override;
  // The configuration read (default: Config/MarketLeftMenu.plist of the bundle).
  void setMenuConfigPath(std::string path) { menuConfigPath_ = std::move(path); }
  // The section's record (absent when it has none).
  fnd::Value sectionRecord(int64_t section) const;

  bool isSectionHasMore(int64_t) const override { return false; }
  // Keeps the records when the owner frees memory.
  void cleanRecreatedData() override {}
  void selectOtherStockListCell(OtherStockListViewCell& cell, ui::Button& button) override;

  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {}

  // The product list of `market` (under `parent` when one is given) through the router.
  void doProductByMarketAndParent(const std::string& market, const std::string& parent);
  // Where the category tree is read (default: the shared request centre; the pages view's maker
  // gives its own).
  void setDataCenter(YRKMarketListDataCenter& center) { dataCenter_ = &center; }

 private:
  bool isOnTop() const;
  void dispatchTag(int64_t tag, const std::string& title);

  std::string menuConfigPath_;
  YRKMarketListDataCenter* dataCenter_;
  // Section records by section number in decimal.
  fnd::Value records_ = fnd::Value::dictionary();
};

}  // namespace yrk
