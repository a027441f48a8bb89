#pragma once
// YRKPriceAlertListViewController: "股价预警", the device's current price alerts, one row per
// security with its conditions (two to a line), and a last row "添加预警". The page shows the
// stored list (CMPriceAlertHandler) at once and the server's current list when it arrives, and
// asks again on every appearance. A tap on an alert pushes its setting page; a tap on the add
// row presents the stock search page in its price-alert mode (in a navigation controller of its
// own); a swipe (or the edit button's editing mode) deletes an alert on the server, and the row
// goes once the server confirmed.
//
// Replies: a current list makes the store (and its file); a list the server refuses carries no
// records and leaves the stored list as it was. A confirmed delete removes its row from the
// store; a refused or failed one changes nothing.
//
// Opened with no argument by the page jumps 39 and 124, the decision page's and the other
// products' "股价提醒" tiles and the message pages. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMPriceAlertDataCenter.h"
#include "CMPriceAlertHandler.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class CMAddPriceAlertButtonClick {
 public:
  virtual ~CMAddPriceAlertButtonClick() = default;
  virtual bool respondsToAddPriceAlertClick() const { return true; }
  virtual void addPriceAlertClick() {}
};

// One alert: its title and its condition lines, two to a line (tags 808 + i).
class CMPriceAlertListCell : public ui::TableViewCell {
  FND_CLASS(CMPriceAlertListCell)

 public:
  static constexpr int64_t kFirstLineTag = 808;
  explicit CMPriceAlertListCell(const std::string& reuseIdentifier);

  void setSubTitleNum(size_t count);
  void setTitleLabelText(const std::string& text);
  void setSubTitleLabelText(const std::vector<std::string>& texts);
  void reloadCell();

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  size_t subTitleNum() const { return subTitleNum_; }
  const std::vector<std::shared_ptr<ui::Label>>& subViewArray() const { return subViewArray_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  size_t subTitleNum_ = 0;
  std::vector<std::shared_ptr<ui::Label>> subViewArray_;
};

// The add row: the plus picture (taking no touches) and "添加预警".
class CMAddPriceAlertCell : public ui::TableViewCell {
  FND_CLASS(CMAddPriceAlertCell)

 public:
  explicit CMAddPriceAlertCell(const std::string& reuseIdentifier);
  void buttonClick();
  void setDelegate(const std::shared_ptr<CMAddPriceAlertButtonClick>& d) { delegate_ = d; }
  std::shared_ptr<CMAddPriceAlertButtonClick> delegate() const { return delegate_.lock(); }

 private:
  std::weak_ptr<CMAddPriceAlertButtonClick> delegate_;
};

class YRKPriceAlertListViewController : public YRKStockBaseViewController,
                                        public CustomNavigationItemHandlers,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public CMPriceAlertDataCenterDelegate {
  FND_CLASS(YRKPriceAlertListViewController)

 public:
  // Makes the stock search page in its price-alert mode (the add row presents it). The default
  // makes the page registered as "YRKkeyPadViewController" and hands it {"notAutoJumpSTK": true,
  // "type": 1} when it takes jump arguments.
  using SearchPageMaker = std::function<ui::ViewControllerPtr()>;
  static void setSearchPageMaker(SearchPageMaker maker);
  static ui::ViewControllerPtr makeSearchPage();

  YRKPriceAlertListViewController() = default;
  ~YRKPriceAlertListViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void requestCurAlertList();
  void requestDeleteAlertWithArray(const fnd::Value& alertIDs);
  void didReceiveData(const fnd::Value& cache) override;
  void editClick();

  // --- Table
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 20; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::TableViewCellEditingStyle editingStyleForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath&) override;

  // --- For tests and the tour
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::Button>& rightBarButton() const { return rightBarButton_; }
  const std::shared_ptr<CMPriceAlertDataCenter>& dataCenter() const { return dataCenter_; }
  const std::shared_ptr<CMPriceAlertHandler>& dataHandler() const { return dataHandler_; }
  const std::vector<std::string>& titleDataArray() const { return titleDataArray_; }
  const std::vector<std::vector<std::string>>& contentDataArray() const { return contentDataArray_; }
  int32_t curDelIndex() const { return curDelIndex_; }
  // The height of an alert row of `lines` condition lines.
  static double rowHeightForLines(size_t lines);

 private:
  void takeDisplay(const CMPriceAlertHandler::DisplayArrays& arrays);
  bool isAlertRow(const ui::IndexPath& ip) const;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> rightBarButton_;
  std::shared_ptr<CMPriceAlertDataCenter> dataCenter_;
  std::shared_ptr<CMPriceAlertHandler> dataHandler_;
  int32_t curDelIndex_ = -1;
  std::vector<std::string> titleDataArray_;
  std::vector<std::vector<std::string>> contentDataArray_;
};

}  // namespace yrk
