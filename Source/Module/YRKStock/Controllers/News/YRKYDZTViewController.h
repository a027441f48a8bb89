#pragma once
// YRKYDZTViewController ("异动主题"): the day's unusual-movement themes from the news server's
// "/wap/data/topicnews/today.json" (a list whose first element holds "data", or that object
// itself): one 75-point row per theme with its picture, title, "相关主题：<topical>", a star
// rating and today's date ("MM-dd"). A tap opens the theme's detail page with its "url" and
// topic line. The document is read when the page appears without themes; the refresh button
// only redraws the themes it has. A failed read or a document without "data" keeps the list.
//
// YDZTCell: the row's subviews, made on first use and found again by tag (picture 43241, title
// 34221, topic 3211, date 5211, rating 42121, arrow 21112), so a reused row keeps one of each.
//
// Main thread only (the document is read on a global queue and applied on the main queue).

#include <functional>
#include <memory>
#include <string>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKThemeStarView;

namespace YDZTCell {
std::shared_ptr<ui::ImageView> ydImageView(ui::TableViewCell& cell);
std::shared_ptr<ui::Label> ydLabelTitle(ui::TableViewCell& cell);
std::shared_ptr<ui::Label> ydLabelXgzt(ui::TableViewCell& cell);
std::shared_ptr<ui::Label> ydLabelDate(ui::TableViewCell& cell);
std::shared_ptr<YRKThemeStarView> setStarLevel(ui::TableViewCell& cell, int64_t level);
void showArrow(ui::TableViewCell& cell);
}  // namespace YDZTCell

class YRKYDZTViewController : public YRKStockBaseViewController,
                              public CustomNavigationItemHandlers,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
  FND_CLASS(YRKYDZTViewController)

 public:
  static constexpr const char* kDocumentPath = "/wap/data/topicnews/today.json";
  static constexpr double kRowHeight = 75;

  YRKYDZTViewController() = default;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void refreshData(const fnd::Value& sender);
  void handleRefreshBtnPressed(const Sender& sender) override;

  const fnd::Value& ydItems() const { return ydItems_; }
  const std::shared_ptr<ui::TableView>& mainTableView() const { return mainTableView_; }
  // Where the document is read (default: the configured news server).
  void setNewsServer(std::string server) { newsServer_ = std::move(server); }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  fnd::Value ydItems_ = fnd::Value::array();
  std::shared_ptr<ui::TableView> mainTableView_;
  std::string newsServer_;
};

}  // namespace yrk
