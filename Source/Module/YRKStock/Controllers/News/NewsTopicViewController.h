#pragma once
// NewsTopicViewController ("专题"): a news topic from one JSON document (MRDWebTopicResult) in a
// two-section table. Section 0 holds the topic's banner, its lead and its related stocks (each
// row only when there is something to show, in that order); section 1 the topic's news under
// the heading "专题动态".
//
// Opening: rediirectWithUrl... pushes a new page, animated, on the current navigation controller;
// the news lists open it for a topic entry (jump type 2, a "json" address), and a page jump of
// the class name takes {"url", "newsId", "shareContent", "newsTitle"}.
//
// Loading: once, when the view loads; nothing without an address. The progress indicator shows
// while the document comes; a reply replaces the model whole (TopicDataModel), the title becomes
// the topic's title when it has one, and the rows are counted again. A failed download, or a
// reply of another class, leaves the table as it was and says nothing.
//
// Rows: banner = the first picture's height scaled to the screen width; lead = its height in the
// system font 16 within the screen width (20 more when that is under the lead's character
// count / 20 x 20); stocks = 50 under 4 stocks, else ceil((n + 1) / 4) x 30 + 20; news rows 75
// (97 on large screens) with a separator at x 10. A news row's tap counts the item (its countId
// and id), then an item with a "json" address is marked read and opens its article (named
// "专题"), any other non-empty address opens in the in-app browser; the row is drawn again.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class DetailNewsDataItem;
class YRKHTTPDataRequest;

// A parsed topic.
class TopicDataModel {
 public:
  std::string title;
  std::string summary;
  std::vector<std::string> imgUrls;
  double fistImgHeight = 0;
  fnd::Value stocks = fnd::Value::array();
  std::vector<std::shared_ptr<DetailNewsDataItem>> dataList;
};

class NewsTopicViewController : public YRKStockBaseViewController,
                                public CustomNavigationItemHandlers,
                                public YRKJumpArgumentsReceiver,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
  FND_CLASS(NewsTopicViewController)

 public:
  static constexpr const char* kDefaultTitle = "专题";
  static constexpr const char* kSectionTitle = "专题动态";
  static constexpr const char* kSummaryFormat = "专题导语:    %@";
  static constexpr gfx::Color kSeparatorColor = gfx::Color::fromRGB(208, 213, 218);

  NewsTopicViewController() = default;

  static std::shared_ptr<NewsTopicViewController> rediirectWithUrl(const std::string& url);
  static std::shared_ptr<NewsTopicViewController> rediirectWithUrlNewsId(const std::string& url, const std::string& newsId);
  static std::shared_ptr<NewsTopicViewController> rediirectWithUrlNewsIdShareContent(const std::string& url,
                                                                                    const std::string& newsId,
                                                                                    const std::string& shareContent);
  static std::shared_ptr<NewsTopicViewController> rediirectWithUrlNewsIdShareContentNewsTitle(
      const std::string& url, const std::string& newsId, const std::string& shareContent, const std::string& newsTitle);

  void initExtendedData() override;
  void loadUIData() override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  void sendRequest();
  // A new model from a topic reply (only a MRDWebTopicResult); the screen width scales the banner.
  static std::optional<TopicDataModel> resetToppicDataWithData(const fnd::Value& reply, double screenWidth);
  void resetInexPath();
  double heigthOfBanner() const;
  double heightOfSummary() const;
  double heightOfRelateStockRow() const;

  const std::string& url() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& newsId() const { return newsId_; }
  const std::string& shareContent() const { return shareContent_; }
  const std::string& newsTitle() const { return newsTitle_; }
  const TopicDataModel& topicData() const { return topicData_; }
  void setTopicData(TopicDataModel data) { topicData_ = std::move(data); }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::optional<ui::IndexPath>& bannerIndexPath() const { return bannerIndexPath_; }
  const std::optional<ui::IndexPath>& summaryIndexPath() const { return summaryIndexPath_; }
  const std::optional<ui::IndexPath>& relateStockInexPath() const { return relateStockInexPath_; }
  int64_t numberOfFistSection() const { return numberOfFistSection_; }
  // Whether a topic document has answered (successfully or not) since the last sendRequest.
  bool isLoading() const { return loading_; }

  // ---- table
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  std::string url_, newsId_, shareContent_, newsTitle_ = kDefaultTitle;
  TopicDataModel topicData_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::optional<ui::IndexPath> bannerIndexPath_, summaryIndexPath_, relateStockInexPath_;
  int64_t numberOfFistSection_ = 0;
  bool loading_ = false;
};

}  // namespace yrk
