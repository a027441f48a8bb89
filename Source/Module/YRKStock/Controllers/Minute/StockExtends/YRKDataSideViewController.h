#pragma once
// The data side of a security: its recent special items (trading seats 1, margin trading 2, block
// trades 3, shareholder changes 4) from the news server's
// "/wap/data/ipad/stock/<market>/<last two>/<code without market>/f10/F10_Sjm.json?keytime=<key>",
// the key time being the local year, month, day, hour and minute rounded down to 5, without
// zero padding, so one answer serves five minutes.
//
// DataSideRows: the list's rows, shared by the block and the page: one row per item (its type's
// name then its title, the date under it), then a filler row taking the free screen height left;
// before any answer one blank row; with no items one no-data row ("暂时无数据!" before a failure,
// "数据请求失败!请刷新" after a failed or empty answer).
// CMDataSideExtendObject: the list as a content block. YRKDataBasicViewController: the page
// "数据面" (the more menu's entry): a loading indicator while it asks (each time it shows), the
// reload button "点击重新加载" after a failure. YRKDataSideDetailViewController: an item's detail
// (its "url" on the same server): for trading seats the seats with their buy and sell amounts,
// else a grid of the record's labelled figures.
// Main thread (the request objects answer on the main queue).

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AttributedLabelEx.h"
#include "CMLatticeScrollView.h"
#include "CMextendBaseObject.h"
#include "KLineFundamentalSideNewData.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKHTTPDataRequest.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

namespace DataSideList {
// "%d%d%d%d%d" of the local time, minutes rounded down to 5.
std::string keyTime(const std::tm& local);
std::string keyTimeNow();
// The list address of `code` on the server `base` (empty for a code shorter than 3).
std::string listUrl(const std::string& base, const std::string& code, const std::string& keyTime);
}  // namespace DataSideList

class KLineDataSideTableCell : public ui::TableViewCell {
  FND_CLASS(KLineDataSideTableCell)

 public:
  explicit KLineDataSideTableCell(std::string reuseIdentifier);
  // Shows the text with its leading key name as a keyword in theme colour 304; answers its
  // height at `width` (the label's own width, so that the date under it and the row's height
  // agree).
  double setKeyNameTextSource(const gfx::AttributedString& text, const std::string& keyName, double width);
  void setDateText(const std::string& text) { dateLabel_->setText(text); }
  void setkeyNameLabelFrame(const gfx::Rect& frame) { keyNameLabel_->setFrame(frame); }
  void setDateLabelFrame(const gfx::Rect& frame) { dateLabel_->setFrame(frame); }
  const std::shared_ptr<AttributedLabelEx>& keyNameLabel() const { return keyNameLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }

 private:
  std::shared_ptr<AttributedLabelEx> keyNameLabel_;
  std::shared_ptr<ui::Label> dateLabel_;
};

class DataSideRows {
 public:
  using Items = std::vector<std::shared_ptr<KLineFundamentalSideNewData>>;
  static constexpr int64_t kErrorViewTag = 1009;

  explicit DataSideRows(gfx::Color textColor) : textColor_(textColor) {}
  Items dataArray;
  int responseType = 0;
  double totalHeight = 0;

  // The items of a list answer (none for another class).
  static std::optional<Items> itemsOf(const fnd::Value& response);
  gfx::AttributedString getAttrStr(KLineFundamentalSideNewData& record) const;
  static double freeHeight();
  int64_t numberOfRows() const;
  double heightForRow(int64_t row);
  ui::TableViewCellPtr cellForRow(ui::TableView& table, int64_t row);
  // The item of a row (null for the filler and no-data rows).
  std::shared_ptr<KLineFundamentalSideNewData> itemAt(int64_t row) const;
  // Pushes the detail page of an item.
  static void openDetail(KLineFundamentalSideNewData& record, const std::string& code, const std::string& name);

 private:
  gfx::Color textColor_;
};

class CMDataSideExtendObject : public CMextendBaseObject {
  FND_CLASS(CMDataSideExtendObject)

 public:
  static std::shared_ptr<CMDataSideExtendObject> initWithCode(const std::string& code);
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

  void loadBasicSideDataSuccessFailure(std::function<void(const DataSideRows::Items&)> success,
                                       std::function<void(const std::string&)> failure);
  void resetExtendContentWithCode(const std::string& code) override;
  void loadData() override;
  int64_t numberOfSections() override { return 1; }
  int64_t numberOfRows(int64_t) override { return rows_.numberOfRows(); }
  double heightForRowAtIndex(const ui::IndexPath& ip) override { return rows_.heightForRow(ip.row); }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& ip) override {
    return rows_.cellForRow(table, ip.row);
  }
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  void clearAllData() override { httpDataRequest_->clearAllRequest(); }
  void onMemoryWarning() override;
  const DataSideRows& rows() const { return rows_; }

 private:
  DataSideRows rows_{gfx::Color::fromRGB(230, 230, 230)};
  std::shared_ptr<YRKHTTPDataRequest> httpDataRequest_;
  std::string newsServer_;
};

class YRKDataBasicViewController : public YRKStockBaseViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
  FND_CLASS(YRKDataBasicViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void requestData();
  // Takes a list answer (what a request's success does).
  void showAnswer(const fnd::Value& response);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return rows_->numberOfRows(); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    return rows_->cellForRow(table, ip.row);
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    return rows_->heightForRow(ip.row);
  }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& code() const { return code_; }
  void setCodeName(std::string name) { codeName_ = std::move(name); }
  const DataSideRows& rows() const { return *rows_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::Button>& refreshBtn() const { return refreshBtn_; }

 private:
  std::string code_, codeName_;
  std::unique_ptr<DataSideRows> rows_;
  std::shared_ptr<YRKHTTPDataRequest> httpDataRequest_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> refreshBtn_;
};

class YRKDataSideDetailViewController : public YRKStockBaseViewController,
                                        public CMLatticeScrollViewDelegate,
                                        public ui::ScrollViewDelegate {
  FND_CLASS(YRKDataSideDetailViewController)

 public:
  void loadUIData() override;
  void setCode(std::string code) { code_ = std::move(code); }
  void setCodeName(std::string name) { codeName_ = std::move(name); }
  void setData(std::shared_ptr<KLineFundamentalSideNewData> data) { data_ = std::move(data); }
  // Builds the grid of an answer's array (see the top of the file).
  void buildGrid(const fnd::Value& array);
  // The labels of a figures grid's keys for the item type.
  static std::string labelFor(int64_t type, const std::string& key);

  const std::vector<std::vector<std::string>>& dataColumnsArray() const { return dataColumnsArray_; }
  int64_t viewType() const { return viewType_; }
  const std::shared_ptr<CMLatticeScrollView>& latticeView() const { return lattice_; }
  // The line under the header, shown while the grid is scrolled down.
  const std::shared_ptr<ui::ImageView>& separatorView() const { return separator_; }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  int64_t latticeScrollViewRows(CMLatticeScrollView&) override { return int64_t(dataColumnsArray_.size()); }
  int64_t latticeScrollViewColumes(CMLatticeScrollView&) override {
    return dataColumnsArray_.empty() ? 0 : int64_t(dataColumnsArray_.front().size());
  }
  double latticeScrollViewCellLatticeScrollViewHeightWithRow(CMLatticeScrollView& view, int64_t row) override;
  double latticeScrollViewCellLatticeScrollViewColumnWithColumn(CMLatticeScrollView& view, int64_t column) override;
  std::string latticeScrollViewCellTitleForLatticeScrollViewWithRowAndColumn(CMLatticeScrollView& view, int64_t row,
                                                                            int64_t column) override;
  gfx::TextAlignment latticeScrollViewCellLatticeScrollViewContentAlignmentWithRowAndColumn(CMLatticeScrollView& view,
                                                                                           int64_t row,
                                                                                           int64_t column) override;
  gfx::Color latticeScrollViewCellTitleColorForLatticeScrollViewWithRowAndColumn(CMLatticeScrollView& view, int64_t row,
                                                                                int64_t column) override;

 private:
  std::string code_, codeName_;
  std::shared_ptr<KLineFundamentalSideNewData> data_;
  int64_t viewType_ = 0;
  std::vector<std::vector<std::string>> dataColumnsArray_;
  double rectScrollViewOriginY_ = 0;
  double latticeScrollViewHeight_ = 0;
  std::shared_ptr<CMLatticeScrollView> lattice_;
  std::shared_ptr<ui::ImageView> separator_;
  std::shared_ptr<YRKHTTPDataRequest> httpDataRequest_;
};

void registerDataSidePages(fnd::ClassRegistry& registry);

}  // namespace yrk
