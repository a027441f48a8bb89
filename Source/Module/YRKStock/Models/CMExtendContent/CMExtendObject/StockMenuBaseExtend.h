#pragma once
// StockMenuBaseExtend: the extension menu of one stock page and security. It makes the content
// block of a tab the first time the tab is chosen, keeps every block it made until it ends, and
// remembers the block of the chosen tab (selectSegmentObj) for the page's table to ask.
//
// setSelectSegmentType(tab) stores the number; a number outside 1 to 8 (9 is the "more" menu)
// changes nothing else. Otherwise the tab's block becomes the selection:
//   1  futures markets (5, 9 to 13): the product list; an A-share stock, a fund-like security or
//      any security of type 10: the large single block; a plate (market 8, type 0): the plate's
//      members; "SH000001", "SZ399001", "SZ399006": the capital overview; anything else: none
//   2  an A-share stock, fund-like security or type 10: the mixed news block; else none
//   3  the F10 web block (made once; its address is set again on every choice: getF10Url)
//   4  the stock-bar posts (indexes show the posts of "SH000001" as "上证指数"; on every choice the
//      block gets the security's current name)
//   5  news (type 0 for a fund-like security or a plate, else 2); 6 announcements (type 0)
//   7  the plate capital; 8 the dragon-tiger list
// Tabs 4 to 8 load (loadData) on every choice; tabs 1 and 2 refresh with their chart and tab 3
// loads its page when the table asks for its row. The page sets itself as delegate of the
// selection after every choice (setDelegate reaches every block made so far; it is not kept).
//
// Blocks of other features (product list, large single, mixed, web, news, stock bar) come from a
// StockMenuBlockFactory; the default one makes YRKExtendBlockStandIn blocks (tests use it). The
// application installs the stock page's own factory (installStockExtendBlocks: futures ticks,
// large orders, mixed news, F10, news and announcements, stock-bar posts). The plate and
// dragon-tiger blocks are made here.
//
// Groups: an A-share stock is YRKStockModel::isStock (market 1 or 2, type 1 or 16); a fund-like
// security is market 1 or 2 with type 2, 11, 27, 28 or 29.
//
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"

namespace yrk {

// A block that shows a web page (the F10 tab).
class YRKExtendUrlContent {
 public:
  virtual ~YRKExtendUrlContent() = default;
  virtual void setUrl(const std::string& url) = 0;
};

// A block that lists one kind of item (news 2, announcements 0).
class YRKExtendTypedContent {
 public:
  virtual ~YRKExtendTypedContent() = default;
  virtual void setType(int64_t type) = 0;
};

// The content kinds of the menu's slots.
enum class StockMenuBlockKind : int32_t {
  kProductList,
  kLargeSingle,
  kPlate,
  kCapitalFlow,
  kMixed,
  kWeb,
  kNews,
  kNotice,
  kStockBar,
  kDragonTiger,
  kIndex,  // the index block: no tab makes it; its owner places it with setIndexExtend
};

// Makes the blocks that other features build. Each operation returns a new block (null: none).
class StockMenuBlockFactory {
 public:
  virtual ~StockMenuBlockFactory() = default;
  virtual std::shared_ptr<CMextendBaseObject> productList(std::shared_ptr<YRKStockModel> model);
  virtual std::shared_ptr<CMextendBaseObject> largeSingle(const std::string& code);
  virtual std::shared_ptr<CMextendBaseObject> mixed(std::shared_ptr<YRKStockModel> model);
  // Should be a YRKExtendUrlContent.
  virtual std::shared_ptr<CMextendBaseObject> web(const std::string& url);
  // Should be a YRKExtendTypedContent (used for news and for announcements).
  virtual std::shared_ptr<CMextendBaseObject> news(const std::string& code);
  virtual std::shared_ptr<CMextendBaseObject> stockBar();

  // The factory new menus use (the default one until a feature installs another).
  static std::shared_ptr<StockMenuBlockFactory> shared();
  static void setShared(std::shared_ptr<StockMenuBlockFactory> factory);
};

// Stands in for a block of a feature not plugged in yet and records what the menu and the page
// asked of it. A block that takes the place of the chart (F10, news, announcements, stock bar)
// shows one row in the placeholder look (YRKPlaceholderPage) saying what will be there; a block
// under a chart shows no rows.
class YRKExtendBlockStandIn : public CMextendBaseObject, public YRKExtendUrlContent, public YRKExtendTypedContent {
  FND_CLASS(YRKExtendBlockStandIn)

 public:
  YRKExtendBlockStandIn(StockMenuBlockKind kind, std::string madeWith) : kind_(kind), madeWith_(std::move(madeWith)) {}
  StockMenuBlockKind kind() const { return kind_; }
  // The code, address or security it was made with.
  const std::string& madeWith() const { return madeWith_; }
  void setUrl(const std::string& url) override {
    url_ = url;
    ++urlSets_;
  }
  const std::string& url() const { return url_; }
  int urlSets() const { return urlSets_; }
  void setType(int64_t type) override { type_ = type; }
  int64_t type() const { return type_; }

  void loadData() override { ++loads_; }
  void refreshExtendContent() override { ++refreshes_; }
  void pullRefreshContent() override { ++pullRefreshes_; }
  void clearAllData() override { ++clears_; }
  int loads() const { return loads_; }
  int refreshes() const { return refreshes_; }
  int pullRefreshes() const { return pullRefreshes_; }
  int clears() const { return clears_; }

  static constexpr double kPlaceholderRowHeight = 240;
  // Whether the block shows the placeholder row (see above).
  bool showsPlaceholder() const;
  // The row lies in the tab's own section (2) of the page's table, under the tab row.
  int64_t numberOfRows(int64_t section) override { return showsPlaceholder() && section == 2 ? 1 : 0; }
  double heightForRowAtIndex(const ui::IndexPath&) override { return kPlaceholderRowHeight; }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  StockMenuBlockKind kind_;
  std::string madeWith_;
  std::string url_;
  int urlSets_ = 0;
  int64_t type_ = -1;
  int loads_ = 0, refreshes_ = 0, pullRefreshes_ = 0, clears_ = 0;
};

class StockMenuBaseExtend {
 public:
  static constexpr int64_t kPlateTab = 1;
  static constexpr int64_t kF10Tab = 3;
  static constexpr int64_t kStockBarTab = 4;
  static constexpr int64_t kPlateCapitalTab = 7;
  static constexpr int64_t kDragonTigerTab = 8;

  // `tabs`: the page configuration's segmentTypes (stored only). No block is made yet.
  StockMenuBaseExtend(std::shared_ptr<YRKStockModel> model, std::vector<int32_t> tabs,
                      std::shared_ptr<StockMenuBlockFactory> factory = StockMenuBlockFactory::shared());
  static std::unique_ptr<StockMenuBaseExtend> stockMenuBaseExtendWithStockItem(std::shared_ptr<YRKStockModel> model,
                                                                               std::vector<int32_t> tabs);

  void setSelectSegmentType(int64_t tab);
  int64_t selectSegmentType() const { return selectSegmentType_; }
  // The block of the chosen tab, or null.
  const std::shared_ptr<CMextendBaseObject>& selectSegmentObj() const { return selectSegmentObj_; }
  const std::shared_ptr<YRKStockModel>& model() const { return model_; }
  const std::vector<int32_t>& tabs() const { return tabs_; }
  // The block of a content kind, once made.
  std::shared_ptr<CMextendBaseObject> block(StockMenuBlockKind kind) const;

  // Fills the index slot (null empties it); the menu's delegate, memory warning and reset reach it.
  void setIndexExtend(std::shared_ptr<CMextendBaseObject> block) {
    slots_[StockMenuBlockKind::kIndex] = std::move(block);
  }

  // Every block made so far gets `delegate` (not kept by the menu).
  void setDelegate(const std::weak_ptr<YRKExtendContentDelegate>& delegate);
  // The static data arrived: a name (when there is one) becomes the security's name.
  void setStaticDataWithName(const std::optional<std::string>& name);
  // Memory warning: onMemoryWarning to every block.
  void cleanData();
  // clearAllData to every block.
  void resetExtendData();

  // The F10 page of the security on the news web server (configured, or setNewsServer's base).
  // Characters of the code other than letters and digits are percent-encoded.
  std::string getF10Url() const;
  // The news server's base address for the F10 page and the dragon-tiger list (empty: the
  // configured one).
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

 private:
  std::shared_ptr<CMextendBaseObject> blockForTab(int64_t tab);
  std::shared_ptr<CMextendBaseObject>& slot(StockMenuBlockKind kind) { return slots_[kind]; }

  std::shared_ptr<YRKStockModel> model_;
  std::vector<int32_t> tabs_;
  std::shared_ptr<StockMenuBlockFactory> factory_;
  int64_t selectSegmentType_ = 0;
  std::shared_ptr<CMextendBaseObject> selectSegmentObj_;
  std::map<StockMenuBlockKind, std::shared_ptr<CMextendBaseObject>> slots_;
  std::string newsServer_;
};

}  // namespace yrk
