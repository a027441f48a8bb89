#pragma once
// The F10 (company fundamentals) web pages of a security.
//
// CMWebViewLoadExtendObject: the F10 tab's block. One row of the page's table holds a web cell
// that shows `url` (set by the extension menu on every choice of the tab). The row starts at the
// screen height less 139 points; when the user starts dragging the page's table the block reads
// the document's height ("document.body.offsetHeight;") and takes it when it differs by more
// than 10 points. Asking for the row again does not reload the page; a pull-down does (and ends
// with onReceiveData to the page once the cell reports the load; a page that failed to load is
// loaded again the next time the row is asked for). A theme change returns to the
// first height and loads the page again in the new theme.
//
// F10ViewController: the full F10 page (isNew) or the older trader page of a stock in a web view
// under a title view (name and code) with a refresh button. F10IndexViewController: the same
// for indexes with the index page. Addresses are on the news web server (setting
// "NewsWebServer"):
//   F10       /wap/data/ipad/stock/<market>/<last two>/<code without market>/f10/f10.html
//   trader    /wap/news/stock/<market>/<code without market>/trader-index.html
//   index     /wap/html/1/spsc/<whole code in upper case>/1.html
// A code of fewer than three characters has no page (nothing is loaded). Characters other than
// letters and digits are percent-encoded, so a code cannot leave its path segment.
// Main thread.

#include <memory>
#include <string>

#include "CMWebLoadCell.h"
#include "CMextendBaseObject.h"
#include "StockMenuBaseExtend.h"
#include "UIKit/WebView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKCommonWebView;

class CMWebViewLoadExtendObject : public CMextendBaseObject, public YRKExtendUrlContent, public CMWebCellDelegate {
  FND_CLASS(CMWebViewLoadExtendObject)

 public:
  static constexpr char kCellIdentifier[] = "webloadcellidentifier";
  static constexpr char kHeightScript[] = "document.body.offsetHeight;";
  static double initialHeight();

  static std::shared_ptr<CMWebViewLoadExtendObject> initWithUrl(const std::string& url);
  ~CMWebViewLoadExtendObject() override;

  void setUrl(const std::string& url) override { url_ = url; }
  const std::string& url() const { return url_; }
  double height() const { return height_; }
  bool isPullRefresh() const { return isPullRefresh_; }
  std::shared_ptr<CMWebLoadCell> cell() const { return cell_.lock(); }

  int64_t numberOfRows(int64_t) override { return 1; }
  double heightForRowAtIndex(const ui::IndexPath&) override { return height_; }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void pullRefreshContent() override;
  void loadData() override;
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
  void onMemoryWarning() override;
  bool webCellNeedLoad() const { return true; }
  void loadWebData();
  void webCellLoadSuccess(CMWebLoadCell& cell, double height) override;
  void webCellLoadFailure(CMWebLoadCell& cell, double height) override;
  void vcMsgThemeChange();

 private:
  double height_ = 0;
  bool isPullRefresh_ = false;
  std::weak_ptr<CMWebLoadCell> cell_;
  std::string url_;
};

class F10ViewController : public YRKStockBaseViewController,
                          public CustomNavigationItemHandlers,
                          public ui::WebViewDelegate {
  FND_CLASS(F10ViewController)

 public:
  // The page as a registered class (CMViewController::create) with its values.
  static std::shared_ptr<F10ViewController> initWithCodeCodeNameIsNew(const std::string& code, const std::string& name,
                                                                      bool isNew);
  void setValues(const std::string& code, const std::string& name, bool isNew) {
    code_ = code;
    name_ = name;
    isNew_ = isNew;
  }

  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  virtual std::string F10URL() const;
  void handleRefreshBtnPressed(const Sender& sender) override;
  void segmentAction(int64_t tag);
  bool webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest&, ui::WebNavigationType) override {
    return true;
  }

  const std::string& code() const { return code_; }
  const std::string& name() const { return name_; }
  bool isNew() const { return isNew_; }
  const std::shared_ptr<YRKCommonWebView>& webView() const { return webView_; }
  // The address the page's web view was last asked to show.
  const std::string& loadedUrl() const { return loadedUrl_; }

 protected:
  static std::string newsServer();

 private:
  void load(const std::string& url);

  std::string code_, name_;
  bool isNew_ = true;
  std::shared_ptr<YRKCommonWebView> webView_;
  std::string loadedUrl_;
};

class F10IndexViewController : public F10ViewController {
  FND_CLASS(F10IndexViewController)

 public:
  static std::shared_ptr<F10IndexViewController> initWithCodeCodeName(const std::string& code, const std::string& name);
  std::string F10URL() const override;
};

// A path segment: letters and digits kept, every other byte %XX.
std::string F10PathSegment(const std::string& text);

void registerF10Pages(fnd::ClassRegistry& registry);

}  // namespace yrk
