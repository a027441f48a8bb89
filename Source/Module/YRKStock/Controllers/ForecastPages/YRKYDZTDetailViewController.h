#pragma once
// YRKYDZTDetailViewController ("异动主题"): one market theme in detail: its title (theme colour
// 12: white on the dark theme, readable on the light one), a star
// rating (display only), its summary, the topic line the theme list passes ("相关主题：..."),
// and its stocks, each a row with the name (RGB 225, 144, 3), the code and a short explanation
// (at least 80 points high, growing with the text). A tap on a stock opens its stock page
// (stock type 1).
//
// Document (a JSON object, or a list whose first element is that object), from the address the
// theme list passes: "header" {"title", "Summary", "star" (number or numeric text)} and "data"
// [{"sname", "scode", "summary"}].
//
// Loading: each time the page is about to show and on the refresh button (refreshData); an empty
// address loads nothing. The document is read off the main thread; the page is laid out from it
// on the main thread afterwards, the stock rows rebuilt from scratch. A failed download keeps
// the document read before (the page redraws from it; at first it stays empty); a body that is
// not a JSON object clears it (empty title, summary and panel).
// The document kept is written only on the main thread, and only by the newest load: a load
// started while another runs supersedes it, whose result is dropped when it arrives.
// Safety: the address must lie on the news server (scheme, host and port; YRKNewsDocument);
// any other address is refused with a log line and nothing is fetched.
//
// Made by the theme list page with the row's "url" and topic line, and pushed on its
// navigation controller. Ready for tests: bodyView(), titleLabel(), starView(), tf(),
// aboutZT(), panel(), stockRowButtons(). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextView.h"
#include "YRKNewsDocument.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

// Five stars, the first `rating` of them filled (display only).
class YRKThemeStarView : public ui::View {
  FND_CLASS(YRKThemeStarView)

 public:
  static constexpr int64_t kStars = 5;
  explicit YRKThemeStarView(const gfx::Rect& frame) : ui::View(frame) { setOpaque(false); }
  int64_t rating() const { return rating_; }
  void setRating(int64_t rating);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int64_t rating_ = 0;
};

class YRKYDZTDetailViewController : public YRKStockBaseViewController, public CustomNavigationItemHandlers {
  FND_CLASS(YRKYDZTDetailViewController)

 public:
  static constexpr double kMinRowHeight = 80;

  YRKYDZTDetailViewController(std::string url, std::string topic) : url_(std::move(url)), topic_(std::move(topic)) {}

  void initExtendedData() override;
  void loadUIData() override;
  void updateLayout() override;
  void viewWillAppear(bool animated) override;
  virtual void refreshData(const fnd::Value& sender);
  void handleRefreshBtnPressed(const Sender& sender) override;
  // One stock row, `width` wide (the body's width).
  std::shared_ptr<ui::View> _addPanelItemWithTitle(const std::string& name, const std::string& code,
                                                   const std::string& desc);

  // --- Fields
  const std::string& url() const { return url_; }
  const std::string& topic() const { return topic_; }
  const fnd::Value& item() const { return item_; }
  bool isLoading() const { return loading_; }
  // The news server (scheme and host; default the configured one).
  void setNewsServer(std::string server) { newsServer_ = std::move(server); }
  const std::shared_ptr<ui::ScrollView>& bodyView() const { return bodyView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return title_; }
  const std::shared_ptr<YRKThemeStarView>& starView() const { return starView_; }
  const std::shared_ptr<ui::TextView>& tf() const { return tf_; }
  const std::shared_ptr<ui::Label>& aboutZT() const { return aboutZT_; }
  const std::shared_ptr<ui::View>& panel() const { return panel_; }
  const std::vector<std::shared_ptr<ui::Button>>& stockRowButtons() const { return rowButtons_; }

 protected:
  // Fetches `url` and hands the outcome over on the main queue (tests and the gallery answer
  // here without a network).
  virtual void fetchDocument(const std::string& url, std::function<void(YRKNewsDocument::Result)> done);
  // Applies a load's outcome and lays the page out (main thread).
  void applyDocument(const YRKNewsDocument::Result& result);

 private:
  void layoutFromItem();
  void openStock(const std::string& name, const std::string& code);

  std::string url_;
  std::string topic_;
  fnd::Value item_;
  std::string newsServer_;
  uint64_t loadGeneration_ = 0;
  bool loading_ = false;
  std::shared_ptr<ui::ScrollView> bodyView_;
  std::shared_ptr<ui::Label> title_;
  std::shared_ptr<YRKThemeStarView> starView_;
  std::shared_ptr<ui::TextView> tf_;
  std::shared_ptr<ui::Label> aboutZT_;
  std::shared_ptr<ui::View> panel_;
  std::vector<std::shared_ptr<ui::Button>> rowButtons_;
};

}  // namespace yrk
