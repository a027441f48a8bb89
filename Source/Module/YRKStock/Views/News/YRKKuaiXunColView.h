#pragma once
// The news flash column: a page of the news browser that shows one channel as short flashes
// grouped by day, each opening in place to its whole text; the column is its own table's
// delegate and data source.
//
// Day key of a flash: its time's first five characters ("MM-dd") when the time has 11 or more,
// "today" otherwise. Sections: the day keys, newest day first (the fixed order chosen for the
// open key order), the "today" section's header not shown (height 0), the others a 20-point
// band with the key. Rows: a section's flashes, and one loading-more row after the last
// section's (36 high); a closed flash 86 high, the open one the height of its text
// (heightOfText: h + 45 when the text is taller than 56, else 86).
//
// A tap on a closed flash opens it (counting an opening: operation countId, code Id); a tap on
// the open one closes it; a flash closed either way is marked read (its text then drawn in the
// read colour). A tap on the loading-more row, or a drag past the end, loads the next page
// (unless all are loaded: "全部加载完了!").
//
// Comments: when the host gives an opener (setOpenComments), the open flash has a "评论" button
// under its text, at the right, in a band kCommentsBandHeight high added to the open row; the
// button hands the host the open flash's id and title (the thread's heading). Without an opener
// the open row is the text's height alone and has no button.
//
// Flash cell: the text "<time>  [<title>]<summary>" (time part: the six characters from the
// sixth of a long time, else the time itself) in Helvetica-Bold 16, the time in (58, 131, 215),
// the rest in the lists' text colour (NewsCellMetrics::textColor), or (121, 121, 121) once read.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMNewsTableViewCells.h"
#include "UIKit/TableView.h"
#include "YRKPageBrowseView.h"

namespace yrk {

class DetailNewsDataItem;
class NewsChannelList;

class CMNewsKuaiXunTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsKuaiXunTableViewCell)

 public:
  static constexpr double kClosedHeight = 86;
  static constexpr int64_t kSeparatorTag = 123556677;

  CMNewsKuaiXunTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                             std::string reuseIdentifier = {});
  void renderCellWithData(const fnd::Value& data) override;
  // The flash text of a record.
  static std::string flashText(const DetailNewsDataItem& item);
  double heightOfText(const fnd::Value& data) const;

  int64_t state() const { return state_; }
  void setState(int64_t state) { state_ = state; }
  double changeHeight() const { return changeHeight_; }
  const std::shared_ptr<ui::Label>& textOHLabel() const { return textOHLabel_; }

 private:
  std::shared_ptr<ui::Label> textOHLabel_;
  int64_t state_ = 0;
  double changeHeight_ = kClosedHeight;
};

class YRKKuaiXunColView : public YRKPageBrowseColView, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKKuaiXunColView)

 public:
  static std::shared_ptr<YRKKuaiXunColView> viewWithType(int64_t type, ui::TableViewStyle style);

  using CommentsOpener = std::function<void(const std::string& newsId, const std::string& title)>;
  static constexpr double kCommentsBandHeight = 34;
  static constexpr int64_t kCommentsButtonTag = 123556678;

  explicit YRKKuaiXunColView(const gfx::Rect& frame = {});

  int64_t index() const { return index_; }
  void setIndex(int64_t index) { index_ = index; }
  std::weak_ptr<fnd::Object> newsVC() const { return newsVC_; }
  void setNewsVC(std::weak_ptr<fnd::Object> page) { newsVC_ = std::move(page); }
  void setOpenComments(CommentsOpener opener) { openComments_ = std::move(opener); }

  // Groups the channel's flashes again and reloads (closing the open flash).
  void reloadData() override;
  static std::shared_ptr<NewsChannelList> navigationDataListByIndex(int64_t index);
  const std::vector<std::string>& dayKeys() const { return keys_; }
  const std::map<std::string, std::vector<std::shared_ptr<DetailNewsDataItem>>>& dataList() const { return dataList_; }
  ui::IndexPath selectIndexPath() const { return selectIndexPath_; }
  double heightOfOpenCell() const { return heightOfOpenCell_; }
  // Loads the next page when the loading-more row shows (a tap or a drag past the end).
  void loadMore();

  // ---- table ----
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) override;

 private:
  bool isLoadingRow(const ui::IndexPath& indexPath) const;
  std::shared_ptr<DetailNewsDataItem> itemAt(const ui::IndexPath& indexPath) const;
  bool allLoaded() const;
  void layoutCommentsButton(CMNewsKuaiXunTableViewCell& cell, bool open);

  int64_t index_ = 0;
  std::weak_ptr<fnd::Object> newsVC_;
  CommentsOpener openComments_;
  std::shared_ptr<NewsChannelList> dataArray_;
  std::vector<std::string> keys_;
  std::map<std::string, std::vector<std::shared_ptr<DetailNewsDataItem>>> dataList_;
  ui::IndexPath selectIndexPath_{-1, -1};
  double heightOfOpenCell_ = CMNewsKuaiXunTableViewCell::kClosedHeight;
};

}  // namespace yrk
