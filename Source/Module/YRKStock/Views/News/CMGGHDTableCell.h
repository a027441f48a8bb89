#pragma once
// CMGGHDTableCell: a row of the news module's interaction lists (the comments of an article): a
// user line, a rich-text body, a line of counters (replies, views, date, praise), an optional
// icon before the user line, an optional "更多" mark and an optional reply button. The owner sets
// the texts, then one of the five layouts; the cell only lays out, shows and reports a tap on
// its reply button (replyAtIndexPath with the row the owner gave it).
//
// Layouts (W the screen width; u the user text's height, word-wrapped; c the body's fitting
// height at W - 20; int() drops the fraction; g = W/2, h = (g + 60) x 0.35, k = (W - 60)/3,
// m = (W - 20)/4 in single precision):
//   setLabelFrameDefault                  user (10, 6, W-20, u<=40) in 13; body at u + 11;
//                                         counters at int(u + 10 + c): reply 10, scan 110,
//                                         date 210 (right), praise (20, y, (W/2 + 60) x 0.35)
//   setLabelFrameWithSubTitleWithFont f   user in f, body in f - 2, counters in f - 4, as above
//   setLabelFrameDefaultWithFont f        user in f - 3 (measured in f), body f - 2, counters
//                                         f - 4 at int(u + 5 + c): reply (g-50, y, h-5),
//                                         scan (g-65+h, y, h), date (g-100+2h, y, g+90-2h),
//                                         praise (20, y, h)
//   setLabelFrameWithSubTitleShowIcon i   user in the comment font size within 260, at 24 with
//                                         an icon, 10 without; body 6 under it; counters 3
//                                         under the body: praise 10, reply k+10, scan 2k+10,
//                                         date (3k - 15, y, 70); the icon at (10, user bottom
//                                         - 17, 14, 14)
//   setLabelFrameTractionHomeShowIcon i   user in 12 within 260 (W - 20 without an icon); body
//                                         5 under it; counters 3 under: praise 10, reply m+10,
//                                         scan 2m+10, date 3m+10 (each m wide); the icon at
//                                         (10, user bottom - 14, 14, 14)
// Without an icon the icon view keeps its state. The first two layouts set the alignments shown.
//
// The body finds the web addresses in its text ("http://", "https://" or "www." up to the first
// space, non-ASCII character or closing bracket, trailing punctuation left out), shows them in
// the label's link colour and reports a tap on one to the delegate handed over with
// setOHLabelDelegate (attributedLabelExKeywordClick with the address as dspContent and
// refContent).
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <functional>

#include "AttributedLabelEx.h"
#include "Graphics/AttributedString.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class CMGGHDTableCellDelegate {
 public:
  virtual ~CMGGHDTableCellDelegate() = default;
  // Empty when the delegate does not answer it.
  std::function<void(const ui::IndexPath& indexPath)> replyAtIndexPath;
};

class CMGGHDTableCell : public ui::TableViewCell {
  FND_CLASS(CMGGHDTableCell)

 public:
  static constexpr gfx::Color kLabelColor = gfx::Color::fromRGB(172, 172, 172);
  static constexpr gfx::Color kContentColor = gfx::Color::fromRGB(223, 223, 223);

  CMGGHDTableCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default, std::string reuseIdentifier = {});

  // ---- texts
  void setUserText(const std::string& text) { userLabel_->setText(text); }
  void setContentText(const gfx::AttributedString& text, const std::string& source = {});
  // The web addresses of a text, as the body finds them (UTF-16 locations).
  static std::vector<AttributedLabelExRecord> linksInText(const std::string& text, gfx::Color color);
  void setDateText(const std::string& text) { dateLabel_->setText(text); }
  void setScanText(const std::string& text) { scanLabel_->setText(text); }
  void setReplyText(const std::string& text) { replyLabel_->setText(text); }
  void setPraiseText(const std::string& text) { praiseLabel_->setText(text); }

  // ---- frames
  void setUserLabelFrame(const gfx::Rect& r) { userLabel_->setFrame(r); }
  void setContentLabelFrame(const gfx::Rect& r) { contentLabel_->setFrame(r); }
  void setDataLabelFrame(const gfx::Rect& r) { dateLabel_->setFrame(r); }
  void setScanLabelFrame(const gfx::Rect& r) { scanLabel_->setFrame(r); }
  void setReplyLabelFrame(const gfx::Rect& r) { replyLabel_->setFrame(r); }
  void setMoreLabelFrame(const gfx::Rect& r) { moreLabel_->setFrame(r); }

  // ---- the user line
  void setUsetLabelAligment(gfx::TextAlignment alignment) { userLabel_->setTextAlignment(alignment); }
  void setUsetLabelFont(const gfx::Font& font) { userLabel_->setFont(font); }
  void setUserLabelTextColor(gfx::Color color) { userLabel_->setTextColor(color); }
  void setTitleSize(double size) { userLabel_->setFont(gfx::Font::systemFont(size)); }

  // ---- colours and marks
  void recoverColor();
  void recoverColorEx();
  void setAllLabelGray();
  void showMoreLabel() { moreLabel_->setHidden(false); }
  void hiddenMoreLable() { moreLabel_->setHidden(true); }
  bool isCanReply() const { return isCanReply_; }
  void setIsCanReply(bool can);

  // ---- layouts
  void setLabelFrameDefault();
  void setLabelFrameWithSubTitleWithFont(double size);
  void setLabelFrameDefaultWithFont(double size);
  void setLabelFrameWithSubTitleShowIcon(const std::optional<gfx::Image>& icon);
  void setLabelFrameTractionHomeShowIcon(const std::optional<gfx::Image>& icon);

  // The reply button's tap (what the event layer calls).
  void replyTapped();

  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setIndexPath(const ui::IndexPath& indexPath) { indexPath_ = indexPath; }
  void setOHLabelDelegate(const std::shared_ptr<AttributedLabelExDelegate>& delegate) { contentLabel_->setDelegate(delegate); }
  std::shared_ptr<CMGGHDTableCellDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMGGHDTableCellDelegate>& delegate) { delegate_ = delegate; }

  const std::shared_ptr<ui::Label>& userLabel() const { return userLabel_; }
  const std::shared_ptr<AttributedLabelEx>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& praiseLabel() const { return praiseLabel_; }
  const std::shared_ptr<ui::Label>& scanLabel() const { return scanLabel_; }
  const std::shared_ptr<ui::Label>& replyLabel() const { return replyLabel_; }
  const std::shared_ptr<ui::Label>& moreLabel() const { return moreLabel_; }
  const std::shared_ptr<ui::ImageView>& iconView() const { return iconView_; }
  const std::shared_ptr<ui::Button>& replyBtn() const { return replyBtn_; }

  // The body's fitting height at the width W - 20.
  double contentHeight() const;

 private:
  double userHeight(const gfx::Font& font, double width, double limit = 0) const;
  void placeCounters(double y, const gfx::Rect& reply, const gfx::Rect& scan, const gfx::Rect& date, const gfx::Rect& praise);
  void setCounterFont(double size);
  void placeIcon(const std::optional<gfx::Image>& icon, double y);

  std::shared_ptr<ui::Label> userLabel_, dateLabel_, praiseLabel_, scanLabel_, replyLabel_, moreLabel_;
  std::shared_ptr<AttributedLabelEx> contentLabel_;
  std::shared_ptr<ui::ImageView> iconView_;
  std::shared_ptr<ui::Button> replyBtn_;
  bool isCanReply_ = false;
  ui::IndexPath indexPath_{0, 0};
  std::weak_ptr<CMGGHDTableCellDelegate> delegate_;
};

}  // namespace yrk
