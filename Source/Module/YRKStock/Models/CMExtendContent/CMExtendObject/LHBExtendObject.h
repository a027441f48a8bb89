#pragma once
// LHBExtendObject: the dragon-tiger block ("龙虎榜" tab of the stock page's extension menu): the
// stocks the news server publishes for attention, each with its reason, joined with their live
// quotes. The block fills a whole tab: the rows the page passes are its own rows, under a
// 30-point column-title header (StockListHeader).
//
// The published list: the news server's "/wap/data/gold/jygz.json" (base address: setNewsServer,
// else the configured "NewsWebServer"), fetched on the global high-priority queue as UTF-8 JSON.
// Its top level is an object or an array whose first element is that object; the object's
// "data" is the array of entries: "stockcode" (sent as it stands) and "sszt" (the reason).
// Entries that are not objects or carry no text "stockcode" are left out. A document that is
// not JSON, has no "data" array, or is an empty array or neither object nor array clears the
// entries; a failed download keeps them. The entries change on the main queue only.
//
// loadData (each time the tab is chosen, and pullRefreshContent) fetches the list and then runs
// refreshStockList; refreshExtendContent (the page's periodic refresh) runs refreshStockList
// only: without entries nothing is sent; else interface 2955 for list type 107 with the entries'
// codes, field type 1024, fill type 1, tag 0, parsed. Its reply replaces the quotes, reloads the
// page's table and tells the page onReceiveData; a failure only tells onReceiveData. A loadData
// that ends with no entries tells onReceiveData at once (no reply would end a pull-down).
//
// Rows: one per quote, in reply order: name over code, change, 7-day change (texts and colours
// of the row's formatting operations) and the entry's reason in grey (128, 128, 128). The reason
// is the entry whose "stockcode" is the quote's code, else the entry at the same position; none:
// empty. A tap opens the row's stock on the stock page in minute mode (YRKTrendManager source 1)
// with the quotes held to page through.
// onMemoryWarning releases the quotes and the entries.
// Main thread (the download runs on a global queue and hands its result to the main queue).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockListItem.h"

namespace yrk {

// The tab's column titles: "名称代码", "涨幅", "5日涨幅", "关注原因" over 0.25, 0.15, 0.3 and 0.3
// of the width, with 1 x 20 separators (colour 209) at the left edges of columns 2 to 4;
// background 365, titles in 206, font 13. Follows "ThemeChangeNotification".
class StockListHeader : public ui::View {
  FND_CLASS(StockListHeader)

 public:
  static std::shared_ptr<StockListHeader> make(const gfx::Rect& frame);
  explicit StockListHeader(const gfx::Rect& frame);
  const std::vector<std::shared_ptr<ui::Label>>& labels() const { return labels_; }
  const std::vector<ui::ViewPtr>& imgViewArray() const { return imgViewArray_; }
  void recolour();

 private:
  std::vector<std::shared_ptr<ui::Label>> labels_;
  std::vector<ui::ViewPtr> imgViewArray_;
};

class LHBStockListCell : public ui::TableViewCell {
  FND_CLASS(LHBStockListCell)

 public:
  static constexpr char kIdentifier[] = "lhblistcell";
  static std::shared_ptr<LHBStockListCell> make();
  LHBStockListCell();

  // The row of `item` with the reason of `entry` (an entry dictionary, or absent).
  void setData(const YRKStockListItem& item, const fnd::Value& entry);
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& codeLabel() const { return codeLabel_; }
  const std::shared_ptr<ui::Label>& zfLabel() const { return zfLabel_; }
  const std::shared_ptr<ui::Label>& fiveZFLabel() const { return fiveZFLabel_; }
  const std::shared_ptr<ui::Label>& resonLabel() const { return resonLabel_; }
  void recolour();

 private:
  std::shared_ptr<ui::Label> nameLabel_, codeLabel_, zfLabel_, fiveZFLabel_, resonLabel_;
};

class LHBExtendObject : public CMextendBaseObject {
  FND_CLASS(LHBExtendObject)

 public:
  using Items = std::vector<std::shared_ptr<YRKStockListItem>>;
  static constexpr char kListPath[] = "/wap/data/gold/jygz.json";
  static constexpr uint16_t kListType = 107;
  static constexpr uint16_t kFieldType = 1024;

  // Made in a shared_ptr (the answers find the block through it).
  static std::shared_ptr<LHBExtendObject> initWithModel(std::shared_ptr<YRKStockModel> model);
  LHBExtendObject() = default;

  // The entries of a published document, or absent when it gives none (not JSON, no "data"
  // array, an empty array or neither object nor array).
  static std::optional<std::vector<fnd::Value>> entriesFromDocument(std::string_view text);

  // --- Data provider
  int64_t numberOfRows(int64_t /*section*/) override { return int64_t(listArray_.size()); }
  double heightForRowAtIndex(const ui::IndexPath&) override { return 49; }
  double heightForSectionView(int64_t) override { return 30; }
  ui::ViewPtr sectionHeaderView(int64_t section) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void loadData() override;
  void pullRefreshContent() override { loadData(); }
  void refreshExtendContent() override { refreshStockList(); }
  void onMemoryWarning() override;

  void refreshStockList();

  const std::vector<fnd::Value>& dicArray() const { return dicArray_; }
  const Items& listArray() const { return listArray_; }
  // The entry shown with quote row `row` (absent: none).
  fnd::Value entryForRow(size_t row) const;
  const std::string& newsServer() const { return newsServer_; }
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

 protected:
  // Replace the entries / the quotes as a document / a reply does.
  void setEntries(std::vector<fnd::Value> entries) { dicArray_ = std::move(entries); }
  void setQuotes(Items items) { listArray_ = std::move(items); }

 private:
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::vector<fnd::Value> dicArray_;
  Items listArray_;
  std::string newsServer_;
};

}  // namespace yrk
