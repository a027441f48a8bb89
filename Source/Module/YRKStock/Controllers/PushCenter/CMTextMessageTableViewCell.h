#pragma once
// CMTextMessageTableViewCell: one message of the message list page as a speech bubble: the type
// icon and name on the left, the day above, the short time under the icon, and a white rounded
// bubble with the text; under the text a row "查看" when the message has a link, and a button
// row "查看分时" when it has a security. Price alerts also get "管理" (the price alert list) at
// the bubble's right end, level with the type name.
//
// Layout (W the cell's width, R = W - 15 the bubble's right edge, h the text's height in the
// system font 16 within W - 100): text (75, 65, W - 100, h); N = h, + 30 with a link, + 30 more
// with a security; bubble (65, 54, W - 80, N + 20); icon (10, 35, 35, 35); the tail at the
// bubble's left edge, level with its top. Link only: line (75, N + 41), "查看" (75, N + 42, 75,
// 30), chevron (R - 22, N + 51). Link and security: a separator (75, N + 12), "查看" (75, N + 13),
// a chevron of its own (R - 22, N + 22). Security: line (75, N + 42), "查看分时" (75, N + 42,
// bubble width - 10, 30), chevron (R - 22, N + 51, 12, 12). The page's row height is
// h + 30 per row + 80 (rowHeightFor), which leaves 6 points under the bubble.
//
// Taps: anywhere on the cell -> textCellDidTapped; touch-down on "查看分时" ->
// extendButtonDidClicked (when the delegate answers it); touch-down on "管理" pushes the price
// alert list on the current navigation controller (PushCenterServices). What a tap opens is the
// page's choice. Main thread.

#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class CMTextMessageTableViewCell;

class TextCellDelegate {
 public:
  virtual ~TextCellDelegate() = default;
  virtual void textCellDidTapped(CMTextMessageTableViewCell& cell, ui::GestureRecognizer& gesture) {}
  virtual bool respondsToExtendButtonDidClicked() const { return true; }
  virtual void extendButtonDidClicked(CMTextMessageTableViewCell& cell) {}
};

// The chevron at the right end of a row: (0, 0) -> (7, 6) -> (0, 12), "999999", width 1.
class CMMessageChevronView : public ui::View {
  FND_CLASS(CMMessageChevronView)

 public:
  explicit CMMessageChevronView(const gfx::Rect& frame);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
};

class CMTextMessageTableViewCell : public ui::TableViewCell {
  FND_CLASS(CMTextMessageTableViewCell)

 public:
  static constexpr double kTextWidthInset = 100;
  CMTextMessageTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  // The height of `text` in the system font 16 within `textWidth`.
  static double textHeight(const std::string& text, double textWidth);
  // The list page's row height for a message in a table `width` wide.
  static double rowHeightFor(const std::string& text, bool hasLink, bool hasSecurity, double width);

  void layoutSubviews() override;
  void tapRecognized(ui::GestureRecognizer& gesture);
  void extendUrlButtonClick();
  void priceAlertSettingButtonClick();

  const std::shared_ptr<ui::Label>& timestampLabel() const { return timestampLabel_; }
  const std::shared_ptr<ui::Label>& shortTimeLabel() const { return shortTimeLabel_; }
  const std::shared_ptr<ui::Label>& msgTypeLabel() const { return msgTypeLabel_; }
  const std::shared_ptr<ui::ImageView>& AvatarImageView() const { return avatarImageView_; }
  const std::shared_ptr<ui::View>& messageBackgroundView() const { return messageBackgroundView_; }
  const std::shared_ptr<ui::Label>& jumpLabel() const { return jumpLabel_; }
  const std::shared_ptr<ui::Button>& extendButton() const { return extendButton_; }
  const std::shared_ptr<ui::View>& extendButtonLine() const { return extendButtonLine_; }
  const std::shared_ptr<ui::View>& arrowImage() const { return arrowImage_; }
  const std::shared_ptr<ui::Button>& priceAlertSetting() const { return priceAlertSetting_; }
  // The link row's own separator and chevron (shown only with a security below it).
  const std::shared_ptr<ui::View>& linkSeparator() const { return linkSeparator_; }
  const std::shared_ptr<ui::View>& linkArrow() const { return linkArrow_; }
  const std::shared_ptr<ui::ImageView>& tailView() const { return tailView_; }

  const std::string& bubbletype() const { return bubbletype_; }
  void setBubbletype(std::string type) { bubbletype_ = std::move(type); }
  const std::string& thumbUrl() const { return thumbUrl_; }
  void setThumbUrl(std::string url) { thumbUrl_ = std::move(url); setNeedsLayout(); }
  const std::string& extendUrl() const { return extendUrl_; }
  void setExtendUrl(std::string url) { extendUrl_ = std::move(url); setNeedsLayout(); }
  std::shared_ptr<TextCellDelegate> CustomDelegate() const { return delegate_.lock(); }
  void setCustomDelegate(const std::shared_ptr<TextCellDelegate>& d) { delegate_ = d; }

 private:
  std::shared_ptr<ui::Label> timestampLabel_, shortTimeLabel_, msgTypeLabel_, jumpLabel_;
  std::shared_ptr<ui::ImageView> avatarImageView_, tailView_;
  std::shared_ptr<ui::View> messageBackgroundView_, extendButtonLine_, arrowImage_, linkSeparator_, linkArrow_;
  std::shared_ptr<ui::Button> extendButton_, priceAlertSetting_;
  std::string bubbletype_, thumbUrl_, extendUrl_;
  std::weak_ptr<TextCellDelegate> delegate_;
  bool tapInstalled_ = false;
};

}  // namespace yrk
