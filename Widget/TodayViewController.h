#pragma once
// TodayViewController: the widget's one page. It lists the three market indices in a header row
// and up to seven of the user's self-selected stocks under it (a "more" row when there are more),
// and opens the application on a tap.
//
// What it reads:
// - the self list the application shares in the app group's defaults (key "WidgetSelfStock":
//   dictionaries with "code" and "type", in list order); of the first ten entries, those with a
//   code the widget may send (widget_quote_request::isWidgetCode) and a type are asked for;
// - the quotes of the three indices and those stocks, in one GET to the quote service (the
//   setting's base address + "index.php?stockcode=..."), answered in request order.
//
// Loading never waits on the network: the rows of the last good answer (kept in the widget's own
// defaults under "LocalWidgetStock") show at once, the request runs off the main thread with a
// ten-second time-out, and its answer replaces the rows when it comes. An answer that is not
// JSON, has no "data" array or an empty one leaves the last good rows. The widget's host asks for
// an update (widgetPerformUpdateWithCompletionHandler) now and then; it reads the shared list
// again, asks again and reports whether what shows changed (NewData), stayed the same (NoData)
// or the request failed with nothing changed (Failed).
//
// A tap opens "yrktovra://params?WidgetType=<type>&WidgetCode=<code>" through the open-URL
// call the host gives: an index box with type "0" and the index's code, a stock row with the
// stock's type from the shared list ("1" when it has left the list), the "more" row with an empty
// type and the code "more". A tap on the header row that no index box takes does nothing.
//
// Everything runs on the main thread; the request's answer comes back on the main queue.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMWidgetHeadTableViewCell.h"
#include "CMWidgetNormalCell.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/TableView.h"
#include "UIKit/ViewController.h"
#include "WidgetQuoteRequest.h"

namespace yrk {

// The platform's update results, in its order.
enum class WidgetUpdateResult : int64_t { NewData = 0, NoData = 1, Failed = 2 };

class TodayViewController : public ui::ViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public CMWidgetNormalCellDelegate,
                            public CMWidgetHeadTableViewCellDelegate {
  FND_CLASS(TodayViewController)

 public:
  struct Options {
    // The app group's shared defaults (read only) and the widget's own defaults.
    fnd::UserDefaults* sharedDefaults = nullptr;
    fnd::UserDefaults* localDefaults = nullptr;
    // The quote service's base address.
    std::string quoteServer = widget_quote_request::kDefaultServer;
    widget_quote_request::Fetch fetch = widget_quote_request::httpFetch;
    double timeoutSeconds = widget_quote_request::kTimeoutSeconds;
    // Opens a URL in the application; calls back with whether it was opened.
    std::function<void(const std::string& url, std::function<void(bool)> done)> openURL;
    // Where the widget's log lines go ("open url result:1"); empty: nowhere.
    std::function<void(const std::string& line)> log;
  };

  // The app group's shared list, the local copy in the widget's own defaults, the application's
  // URL scheme.
  static constexpr char kAppGroup[] = "daver.ezudorUvadu";
  static constexpr char kSelfStockKey[] = "WidgetSelfStock";
  static constexpr char kLocalStockKey[] = "LocalWidgetStock";
  static constexpr char kUrlScheme[] = "yrktovra";
  static constexpr const char* kIndexCodes[3] = {"SH000001", "SZ399001", "SZ399006"};
  static constexpr size_t kMaxStoredRead = 10;
  static constexpr int64_t kMaxStockRows = 7;
  static constexpr double kMoreRowHeight = 40;

  static std::shared_ptr<TodayViewController> create(Options options);
  explicit TodayViewController(Options options);

  void viewDidLoad() override;

  // The host's calls.
  void widgetPerformUpdateWithCompletionHandler(std::function<void(WidgetUpdateResult)> completion);
  gfx::EdgeInsets widgetMarginInsetsForProposedMarginInsets(gfx::EdgeInsets proposed) const;
  gfx::Size preferredContentSize() const { return preferredContentSize_; }

  // Table data source and delegate.
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  int64_t categoryType() const { return categoryType_; }
  void setCategoryType(int64_t type) { categoryType_ = type; }
  const fnd::Value& selfStockDicArray() const { return selfStockDicArray_; }
  const fnd::Value& selfTypeDic() const { return selfTypeDic_; }
  const std::shared_ptr<ui::TableView>& mainTableView() const { return mainTableView_; }
  // The codes of the last request, in order.
  const std::vector<std::string>& requestCodes() const { return requestCodes_; }
  bool isRequesting() const { return requesting_; }
  // The URL a tap opens, as built for the last tap (empty before any).
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  // The URL into the application for a type and a code.
  static std::string applicationUrl(const std::string& type, const std::string& code);

 private:
  // Reads the shared list, shows the local copy when nothing shows yet and sends the request;
  // `done` gets what the answer changed.
  void load(std::function<void(WidgetUpdateResult)> done);
  void answered(uint64_t generation, std::optional<std::string> body, bool listChanged,
                std::function<void(WidgetUpdateResult)> done);
  void openApplication(const std::string& type, const std::string& code);
  void widgetHeadViewTapped(int64_t position);
  void typeChangeTapped();

  Options options_;
  std::shared_ptr<ui::TableView> mainTableView_;
  int64_t categoryType_ = 0;
  fnd::Value selfStockDicArray_ = fnd::Value::array();
  fnd::Value selfTypeDic_ = fnd::Value::dictionary();
  std::vector<std::string> requestCodes_;
  gfx::Size preferredContentSize_;
  uint64_t generation_ = 0;
  bool requesting_ = false;
  std::string lastOpenedUrl_;
  std::function<void(WidgetUpdateResult)> firstLoadDone_;
};

}  // namespace yrk
