#pragma once
// YRKMessageCenterViewController: the older message page, "消息中心", two tabs on a dark
// background: "公共消息" (the public information, 3001/312) and "预警消息" (the price alerts that
// fired, 3001/302), each asked for through CMMessageDataCenter every time its tab is chosen and
// every time the page comes on screen (on the tab of segmentIndex, which the user's choice does
// not change). A reply replaces the tab's whole list; an empty list shows a picture with
// "您暂无公共消息" / "您暂无预警消息" instead of the table. An error reply ("313") changes nothing.
//
// Rows: a price alert shows "名称(代码)" over its tip, wrapped to the width; a public entry its
// text. A price alert opens the stock's minute chart (origin 4); a public entry whose address
// the platform can open pushes YRKPublicMessageViewController on it.
//
// YRKPublicMessageViewController: the in-app browser page "信息浏览" with a back button, on the
// address it was made with. Ready for tests: the accessors below. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMMessageDataCenter.h"
#include "CustomSegmentControl.h"
#include "SubTypeHistoryAlertDataItem.h"
#include "SubTypePulicInfoDataItem.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKCommonWebViewController.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class CMMessageCenterCell : public ui::TableViewCell {
  FND_CLASS(CMMessageCenterCell)

 public:
  CMMessageCenterCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
  void setTitleWithFrame(const gfx::Rect& frame, const std::string& text);
  void setSubTitleWithFrame(const gfx::Rect& frame, const std::string& text);
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& subTitleLabel() const { return subTitleLabel_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titleLabel_, subTitleLabel_;
  // The disclosure indicator: the platform's cells draw no accessory.
  std::shared_ptr<ui::Label> chevron_;
};

class YRKPublicMessageViewController : public YRKCommonWebViewController {
  FND_CLASS(YRKPublicMessageViewController)

 public:
  explicit YRKPublicMessageViewController(std::string url = {});
  void initExtendedData() override;
  const std::string& url() const { return url_; }

 private:
  std::string url_;
};

class YRKMessageCenterViewController : public YRKStockBaseViewController,
                                       public CustomNavigationItemHandlers,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public CMMessageDataCenterDelegate {
  FND_CLASS(YRKMessageCenterViewController)

 public:
  static constexpr double kTabsHeight = 35;

  YRKMessageCenterViewController() = default;
  ~YRKMessageCenterViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void _segmentControlAction(int64_t index);
  void didReceiveData(const fnd::Value& cache) override;
  double _getTitleLabelHeightWithString(const std::string& text);

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  int32_t segmentIndex() const { return segmentIndex_; }
  void setSegmentIndex(int32_t index) { segmentIndex_ = index; }
  int32_t currentType() const { return currentType_; }
  const std::vector<std::shared_ptr<SubTypePulicInfoDataItem>>& publicDataArray() const { return publicDataArray_; }
  void setPublicDataArray(std::vector<std::shared_ptr<SubTypePulicInfoDataItem>> a) { publicDataArray_ = std::move(a); }
  const std::vector<std::shared_ptr<SubTypeHistoryAlertDataItem>>& alertDataArray() const { return alertDataArray_; }
  void setAlertDataArray(std::vector<std::shared_ptr<SubTypeHistoryAlertDataItem>> a) { alertDataArray_ = std::move(a); }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<CustomSegmentControl>& segmentCtrl() const { return segmentCtrl_; }
  const std::shared_ptr<ui::View>& alertView() const { return alertView_; }
  const std::shared_ptr<ui::Label>& alertLabel() const { return alertLabel_; }
  const std::shared_ptr<CMMessageDataCenter>& messageDataCenter() const { return messageDataCenter_; }
  size_t answersTaken() const { return answersTaken_; }

 private:
  void _addSectionView();
  void _addAlertBGView();
  void showList(bool hasRows, const char* emptyText);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<CustomSegmentControl> segmentCtrl_;
  std::shared_ptr<ui::View> alertView_;
  std::shared_ptr<ui::Label> alertLabel_;
  std::shared_ptr<CMMessageDataCenter> messageDataCenter_;
  int32_t currentType_ = 1;
  int32_t segmentIndex_ = 0;
  std::vector<std::shared_ptr<SubTypePulicInfoDataItem>> publicDataArray_;
  std::vector<std::shared_ptr<SubTypeHistoryAlertDataItem>> alertDataArray_;
  size_t answersTaken_ = 0;
};

}  // namespace yrk
