#pragma once
// NewsNewStocksDetailViewController ("新股发行"): the detail of one newly issued stock as a list
// of labelled values. The labels (detail key -> label) come from the resource
// "newstockconfig.plist"; the values from the detail dictionary the opener hands over (a page
// jump of the class name takes {"newsStockDic": {...}}).
//
// Rows: each time the table counts them, the detail is reduced to the keys whose label and value
// (read as text) are both non-empty; the count is the smaller of the reduced detail's size and
// the number of labels. Row i (44 high, value-1 style "NewsStockDetailCell", background
// (238, 239, 239), no selection) shows the i-th key of the detail in its own order: the label on
// the left ((172, 172, 172), system 13), the value on the right (black, system 14), a 0.8-point
// line (219, 220, 220) at y 43.2. A tapped row is deselected at once.
//
// A memory warning that drops the off-screen view also drops both dictionaries and the table: a
// view built again shows no rows.
//
// CMNewsTableViewCell: a plain news row (title, summary, date, reply and browse counts, a hidden
// "更多" mark) with a setter for each label's frame and text; setAllLabelGray marks a read row,
// recoverColor restores the first colours.
//
// Main thread only.

#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class NewsNewStocksDetailViewController : public YRKStockBaseViewController,
                                          public CustomNavigationItemHandlers,
                                          public YRKJumpArgumentsReceiver,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate {
  FND_CLASS(NewsNewStocksDetailViewController)

 public:
  static constexpr const char* kTitle = "新股发行";
  static constexpr double kRowHeight = 44;

  NewsNewStocksDetailViewController() = default;
  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  // The labels of the resource file (an empty dictionary when it cannot be read).
  static fnd::Value readTitles();

  const fnd::Value& newsTitleDic() const { return newsTitleDic_; }
  void setNewsTitleDic(fnd::Value titles) { newsTitleDic_ = std::move(titles); }
  const fnd::Value& newsStockDic() const { return newsStockDic_; }
  void setNewsStockDic(fnd::Value detail) { newsStockDic_ = std::move(detail); }
  const std::shared_ptr<ui::TableView>& myTableView() const { return myTableView_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  fnd::Value newsTitleDic_ = fnd::Value::dictionary();
  fnd::Value newsStockDic_ = fnd::Value::dictionary();
  std::shared_ptr<ui::TableView> myTableView_;
};

class CMNewsTableViewCell : public ui::TableViewCell {
  FND_CLASS(CMNewsTableViewCell)

 public:
  static constexpr gfx::Color kSubColor = gfx::Color::fromRGB(143, 143, 143);  // (0.5607, 0.5607, 0.5607)

  CMNewsTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default, std::string reuseIdentifier = {});

  void setTitleLabelFrame(const gfx::Rect& r) { titleLabel_->setFrame(r); }
  void setContentLabelFrame(const gfx::Rect& r) { contentLabel_->setFrame(r); }
  void setDataLabelFrame(const gfx::Rect& r) { dateLabel_->setFrame(r); }
  void setMoreLabelFrame(const gfx::Rect& r) { moreLabel_->setFrame(r); }
  void setAnswerNumFrame(const gfx::Rect& r) { answerNum_->setFrame(r); }
  void setBroseNumFrame(const gfx::Rect& r) { broseNum_->setFrame(r); }
  void setTitleText(const std::string& t) { titleLabel_->setText(t); }
  void setContentText(const std::string& t) { contentLabel_->setText(t); }
  void setDateText(const std::string& t) { dateLabel_->setText(t); }
  void setAnswerNumStr(const std::string& t) { answerNum_->setText(t); }
  void setBroseNumStr(const std::string& t) { broseNum_->setText(t); }
  void showMoreLabel() { moreLabel_->setHidden(false); }
  void hiddenMoreLable() { moreLabel_->setHidden(true); }
  void setAllLabelGray();
  void recoverColor();

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& moreLabel() const { return moreLabel_; }
  const std::shared_ptr<ui::Label>& answerNum() const { return answerNum_; }
  const std::shared_ptr<ui::Label>& broseNum() const { return broseNum_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_, contentLabel_, dateLabel_, moreLabel_, answerNum_, broseNum_;
};

}  // namespace yrk
