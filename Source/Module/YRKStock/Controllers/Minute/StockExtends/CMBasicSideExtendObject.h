#pragma once
// The fundamentals summary of a security as a content block: its F10 basic items from the news
// server's ".../<market>/<last two>/<code without market>/f10/F10_Jbm.json?keytime=<key>" (the
// five-minute key time of the data side), as numbered blocks: a text block ("1": the item's
// title is the text) or a two-column grid ("2": the title is a list of one-entry objects, label
// -> value, one grid line each). An item of another type takes no room.
//
// Rows: one per item, then a filler taking the free screen height the blocks leave; with no
// items one no-data row ("暂时无数据!" before any answer, "数据请求失败!请刷新" after a failed or
// empty answer; a reset for a new code keeps that state). A failed request keeps the items on
// show; an answer of another class changes nothing and calls no callback.
//
// CMBasicContentSideCell / CMBasicRectSideCell: the two block cells (dark RGB(32, 34, 37), the
// numbered title strip on top).
// Main thread (the request object answers on the main queue).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CMCellTitleView.h"
#include "CMRectBaseView.h"
#include "CMextendBaseObject.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKHTTPDataRequest.h"

namespace yrk {

class CMBasicContentSideCell : public ui::TableViewCell {
  FND_CLASS(CMBasicContentSideCell)

 public:
  explicit CMBasicContentSideCell(std::string reuseIdentifier);
  void setTitleViewWithTitleNum(const std::string& num, const std::string& title);
  void setContentLabelFrame(const gfx::Rect& frame) { contentLabel_->setFrame(frame); }
  void setContentLabelString(const std::string& text) { contentLabel_->setText(text); }
  const std::shared_ptr<CMCellTitleView>& cellTitleView() const { return cellTitleView_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }

 private:
  std::shared_ptr<CMCellTitleView> cellTitleView_;
  std::shared_ptr<ui::Label> contentLabel_;
};

class CMBasicRectSideCell : public ui::TableViewCell {
  FND_CLASS(CMBasicRectSideCell)

 public:
  explicit CMBasicRectSideCell(std::string reuseIdentifier);
  void setTitleViewWithTitleNum(const std::string& num, const std::string& title);
  void setRectBaseFrame(const gfx::Rect& frame) { rectBaseView_->setFrame(frame); }
  void setRectBaseViewWithRows(int32_t rows, int32_t columns, const fnd::Value& rowArray, const fnd::Value& widthArray);
  const std::shared_ptr<CMCellTitleView>& cellTitleView() const { return cellTitleView_; }
  const std::shared_ptr<CMRectBaseView>& rectBaseView() const { return rectBaseView_; }

 private:
  std::shared_ptr<CMCellTitleView> cellTitleView_;
  std::shared_ptr<CMRectBaseView> rectBaseView_;
};

class CMBasicSideExtendObject : public CMextendBaseObject {
  FND_CLASS(CMBasicSideExtendObject)

 public:
  static constexpr int64_t kErrorViewTag = 1009;
  using Success = std::function<void(const fnd::Value& answer)>;
  using Failure = std::function<void(const std::string& message)>;

  static std::shared_ptr<CMBasicSideExtendObject> initWithCode(const std::string& code);
  // The news server's base (empty: the configured "NewsWebServer").
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }
  // The address of the fundamentals document of `code` (empty for a code shorter than 3).
  static std::string documentUrl(const std::string& base, const std::string& code, const std::string& keyTime);

  void loadBasicSideDataSuccessFailure(Success success, Failure failure);
  // Takes an answer (what the request's success does).
  void answered(const fnd::Value& answer, const Success& success = {});

  void resetExtendContentWithCode(const std::string& code) override;
  void loadData() override;
  void clearAllData() override;
  void onMemoryWarning() override;
  int64_t numberOfRows(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;

  const fnd::Value& dataArray() const { return dataArray_; }
  int32_t responseType() const { return responseType_; }
  double totalHeight() const { return totalHeight_; }

 private:
  double blockHeight(size_t index) const;
  // The grid rows [label, value] of a grid item.
  static fnd::Value gridRows(const fnd::Value& title);

  fnd::Value dataArray_;
  std::shared_ptr<YRKHTTPDataRequest> httpDataRequest_;
  int32_t responseType_ = 0;
  double totalHeight_ = 0;
  std::string newsServer_;
};

}  // namespace yrk
