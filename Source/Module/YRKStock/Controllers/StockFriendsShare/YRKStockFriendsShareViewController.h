#pragma once
// YRKStockFriendsShareViewController ("分享"): the composer of a share to the stock-friends
// circle. Opened by the class operations only, and only for a logged-in user (otherwise the
// login page opens instead and the share is dropped):
//   redirectNewsWithWebpageUrl(link, content)            type 0, a news item
//   redirectHotWithWebpageUrl(link, imageUrl, content)   type 2, a live-room item (turns with
//                                                        the device)
//   redirectStockWithCode(code, name, screenShot)        type 1, a stock with a screenshot;
//                                                        the comment starts as "¥name(code)¥"
// The page: the comment box (0, 0, W, 110, font 16), the preview of what is shared (the
// thumbnail and the text for types 0 and 2, the screenshot for type 1), the send button "发送".
// Sending (the bar's send item) posts through YRKStockFriendsShareHelper with the page's progress
// overlay up for the whole post (its time-out is the post's, not the overlay's 7 seconds): success pops
// the page with "分享成功", failure keeps it and its text with "分享失败,请重试". Leaving the page
// cancels a post in flight.
//
// A screenshot of 1024 bytes or less is no picture worth sending: the page keeps empty data in
// its place. The comment box has the keyboard's close bar. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace ui {
class ImageView;
class Label;
class TextView;
}  // namespace ui

namespace yrk {

class YRKStockFriendsShareHelper;

class YRKStockFriendsShareViewController : public YRKStockBaseViewController, public CustomNavigationItemHandlers {
  FND_CLASS(YRKStockFriendsShareViewController)

 public:
  enum Type : int64_t { kNews = 0, kStock = 1, kHot = 2 };
  static constexpr char kNewsThumbnailPath[] = "/wap/html/temp/cjyw.png";

  // Each answers the page it pushed (null when the login page opened instead).
  static std::shared_ptr<YRKStockFriendsShareViewController> redirectNewsWithWebpageUrl(const std::string& url,
                                                                                       const std::string& content);
  static std::shared_ptr<YRKStockFriendsShareViewController> redirectHotWithWebpageUrl(const std::string& url,
                                                                                      const std::string& imageUrl,
                                                                                      const std::string& content);
  static std::shared_ptr<YRKStockFriendsShareViewController> redirectStockWithCode(const std::string& code,
                                                                                  const std::string& name,
                                                                                  const fnd::Bytes& screenShot);
  // The page of a type with its values, not pushed (the class operations and the gallery).
  static std::shared_ptr<YRKStockFriendsShareViewController> makePage(int64_t type);

  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // The bar's send item.
  void handleSendBtnPressed(const Sender& sender) override;
  void handleSendBtnPressed();

  // The form of the page's type (without "version").
  fnd::Value shareParameters() const;
  static std::string newsThumbnailUrl();

  int64_t type() const { return type_; }
  void setType(int64_t type) { type_ = type; }
  const std::string& webpageUrl() const { return webpageUrl_; }
  void setWebpageUrl(std::string v) { webpageUrl_ = std::move(v); }
  const std::string& newsContent() const { return newsContent_; }
  void setNewsContent(std::string v) { newsContent_ = std::move(v); }
  const std::string& imageUrl() const { return imageUrl_; }
  void setImageUrl(std::string v) { imageUrl_ = std::move(v); }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(std::string v) { stockCode_ = std::move(v); }
  const std::string& holdString() const { return holdString_; }
  void setHoldString(std::string v) { holdString_ = std::move(v); }
  const fnd::Bytes& stockScreenShot() const { return stockScreenShot_; }
  void setStockScreenShot(fnd::Bytes v) { stockScreenShot_ = std::move(v); }
  const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
  const std::shared_ptr<YRKStockFriendsShareHelper>& helper() const { return helper_; }

 private:
  static std::shared_ptr<YRKStockFriendsShareViewController> open(std::shared_ptr<YRKStockFriendsShareViewController> page);

  int64_t type_ = kNews;
  std::string webpageUrl_, newsContent_, imageUrl_, stockCode_, holdString_;
  fnd::Bytes stockScreenShot_;
  std::shared_ptr<ui::TextView> textView_;
  std::shared_ptr<YRKStockFriendsShareHelper> helper_;
};

}  // namespace yrk
