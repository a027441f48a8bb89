#pragma once
// The cells of the post detail page:
//
// CMRecommendDetailCell ("recommenddetailcell"): the post: avatar, name with its marks (big-V,
// "L<level>", bar owner as label or image), the badge, the time, "赞" and "阅读" with their
// counts (orange "ff8208" when not 0, else grey "757575"), and the post body as HTML in a web
// view. When the page has been laid out the cell sizes the web view and its card to the page's
// content height and reports that height (recommendCellLoadComplete). setData applies an item
// only while needReload is set; the page clears it once the height is known, so later reloads
// keep the web content.
//
// Safety: the post's body comes from the community service, so it is reduced to the allow-list
// of NewsArticleHtml::sanitize (no script, handler, frame, form or style; only http(s) pictures)
// and the title is escaped; the web view is a plain one with no script bridge. A ".pdf" link
// opens in the in-app browser as that web page's own (like an author's link, it came from the
// service); every other link loads in the cell as a document would.
//
// CMRecommendCommentCell ("recommendcommentcell"): one comment; its author line starts at 43 on
// row 1, under the header "评论" and the post's comment count, else at 13. Its height is
// commentRowHeight: text height + lh(12) + lh(14) + 42, + 30 on row 1 (the page adds 5 on the
// last row). The local copy of a sent comment (id "-1") shows the user's own avatar.
//
// CMRecommendDefaultCell ("recommenddefaultcell"): "评论 0" and "快来抢沙发吧～" while there are no
// comments (row of 95 points).
//
// RecommendPostHtml::page(title, content): the post's document (see the .cpp for the rules).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/AttributedString.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/WebView.h"
#include "YRKTransactionRecords.h"

namespace yrk {

namespace RecommendPostHtml {
// The HTML page of a post: style rules (body 17 Helvetica "#0b0c0f", h3 18), the escaped title
// in an h3, the sanitised content in a span "word-break:break-all".
std::string page(const std::string& title, const std::string& content);
}  // namespace RecommendPostHtml

namespace RecommendCellMarks {
// Level, bar-owner label/image and big-V marks of an author line.
void apply(bool isBigV, int32_t barType, int32_t userLevel, ui::View& vip, ui::Label& level, ui::ImageView& barImage,
           ui::Label& barLabel);
// The avatar rule: imgUrl unless empty or photos are limited to Wi-Fi without Wi-Fi.
void loadAvatar(const std::shared_ptr<ui::ImageView>& view, const std::string& imgUrl, bool own = false);
}  // namespace RecommendCellMarks

class CMRecommendDetailCellDelegate {
 public:
  virtual ~CMRecommendDetailCellDelegate() = default;
  virtual void recommendCellLoadComplete(float height) = 0;
};

class CMRecommendDetailCell : public ui::TableViewCell, public ui::WebViewDelegate {
  FND_CLASS(CMRecommendDetailCell)

 public:
  static constexpr const char* kReuseId = "recommenddetailcell";
  explicit CMRecommendDetailCell(std::string reuseIdentifier = kReuseId);
  ~CMRecommendDetailCell() override;

  void setData(const std::shared_ptr<YRKTransactionRecommendDetailItem>& item);
  bool needReload() const { return needReload_; }
  void setNeedReload(bool on) { needReload_ = on; }
  float height() const { return height_; }
  void setDelegate(std::weak_ptr<CMRecommendDetailCellDelegate> d) { delegate_ = std::move(d); }
  const std::shared_ptr<YRKTransactionRecommendDetailItem>& item() const { return item_; }
  // The document last given to the web view.
  const std::string& html() const { return html_; }
  void tapUserPhotoImg();

  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  void webViewDidFinishLoad(ui::WebView& view) override;

  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  const std::shared_ptr<ui::ImageView>& bgView() const { return bgView_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& capLabel() const { return capLabel_; }
  const std::shared_ptr<ui::Label>& levelLabel() const { return levelLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& praiseLabel() const { return praiseLabel_; }
  const std::shared_ptr<ui::Label>& viewLabel() const { return viewLabel_; }
  const std::shared_ptr<ui::ImageView>& userImgView() const { return userImgView_; }

 private:
  bool needReload_ = true;
  float height_ = 0;
  std::weak_ptr<CMRecommendDetailCellDelegate> delegate_;
  std::shared_ptr<YRKTransactionRecommendDetailItem> item_;
  std::string html_;
  std::shared_ptr<ui::ImageView> bgView_, userImgView_, vipImgView_, postBarImgView_;
  std::shared_ptr<ui::Label> capLabel_, nameLabel_, levelLabel_, postBarLabel_, dateLabel_, praiseLabel_, viewLabel_;
  std::shared_ptr<ui::Button> userPhotoBtn_;
  std::shared_ptr<ui::WebView> webView_;
};

class CMRecommendCommentCell : public ui::TableViewCell {
  FND_CLASS(CMRecommendCommentCell)

 public:
  static constexpr const char* kReuseId = "recommendcommentcell";
  explicit CMRecommendCommentCell(std::string reuseIdentifier = kReuseId);

  void setData(const std::shared_ptr<YRKTransactionRecommendReplyItem>& item, int32_t commentNum, int32_t index);
  void setCommentTagHidden(bool hidden);
  // "今日 9:05" today, "6月25日 9:05" otherwise, "" without a time.
  static std::string getTimeWithSpecialFormat(const std::string& time);
  // The comment's text as the cell lays it out (17 on "iPhone7,1", else 16, black).
  static gfx::AttributedString contentText(const std::string& content);
  // The row that fits the comment: text height + lh(12) + lh(14) + 42, + 30 on row 1.
  static double commentRowHeight(const YRKTransactionRecommendReplyItem& item, int32_t row, double width);
  void tapUserPhotoImg();

  const std::shared_ptr<YRKTransactionRecommendReplyItem>& item() const { return item_; }
  const std::shared_ptr<ui::Label>& commentNumLabel() const { return commentNumLabel_; }
  const std::shared_ptr<ui::Label>& commentTag() const { return commentTag_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Label>& levelLabel() const { return levelLabel_; }
  const std::shared_ptr<ui::ImageView>& userImgView() const { return userImgView_; }
  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }

 private:
  std::shared_ptr<YRKTransactionRecommendReplyItem> item_;
  std::shared_ptr<ui::View> bgView_, sepImgView1_, sepImgView_, lSepView_, rSepView_, bSepView_;
  std::shared_ptr<ui::Label> commentTag_, commentNumLabel_, capLabe_, dateLabel_, titleLabel_, contentLabel_,
      levelLabel_, postBarLabel_;
  std::shared_ptr<ui::ImageView> userImgView_, vipImgView_, postBarImgView_;
  std::shared_ptr<ui::Button> userPhotoBtn_, nameTagBtn_;
};

class CMRecommendDefaultCell : public ui::TableViewCell {
  FND_CLASS(CMRecommendDefaultCell)

 public:
  static constexpr const char* kReuseId = "recommenddefaultcell";
  static constexpr double kHeight = 95;
  explicit CMRecommendDefaultCell(std::string reuseIdentifier = kReuseId);
};

}  // namespace yrk
