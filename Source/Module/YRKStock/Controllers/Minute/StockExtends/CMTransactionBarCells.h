#pragma once
// The row views of the stock-bar block that only it shows:
//
// The vote row (BullishStockCell) and the advertisement floor (AdvertiseFloorCell) are the
// community views of their own headers, included here for the block that hosts them.
//
// CMTransactionRecommendCell ("recommendcell"): a hot recommendation: title (16, bold look),
// content (15, "9c9c9c", at most two lines), the author and time line, and the praise (type 1)
// and comment (type 0) buttons, which report to the delegate with the cell's index.
//
// ReplyTextView: the one-line reply input (45 points): a text line and "发送" (enabled only for
// non-empty text). It reports the send, each edit and the end of editing to its delegate; the
// index path is the post or floor the reply is meant for.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "AdvertiseFloorCell.h"
#include "BullishStockCell.h"
#include "UIKit/Button.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"
#include "YRKTransactionRecords.h"

namespace yrk {

class CMTransactionRecommendCell;

class CMTransactionRecmdCellDelegate {
 public:
  virtual ~CMTransactionRecmdCellDelegate() = default;
  // type 1 praise, 0 comment.
  virtual void transactionRecmdCell(CMTransactionRecommendCell& cell, int32_t type) = 0;
};

class CMTransactionRecommendCell : public ui::TableViewCell {
  FND_CLASS(CMTransactionRecommendCell)

 public:
  explicit CMTransactionRecommendCell(std::string reuseIdentifier);

  void setIndex(int64_t index) { index_ = index; }
  int64_t index() const { return index_; }
  void setDelegate(std::weak_ptr<CMTransactionRecmdCellDelegate> d) { delegate_ = std::move(d); }
  // Lays the recommendation out in a row of `height`.
  void setData(const std::shared_ptr<YRKTransactionRecommendItem>& item, double height);
  const std::shared_ptr<YRKTransactionRecommendItem>& item() const { return item_; }

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Button>& praiseButton() const { return praiseButton_; }
  const std::shared_ptr<ui::Button>& commentButton() const { return commentButton_; }

 private:
  int64_t index_ = 0;
  std::weak_ptr<CMTransactionRecmdCellDelegate> delegate_;
  std::shared_ptr<YRKTransactionRecommendItem> item_;
  std::shared_ptr<ui::View> frameView_;
  std::shared_ptr<ui::Label> titleLabel_, contentLabel_, authorLabel_;
  std::shared_ptr<ui::Button> praiseButton_, commentButton_;
};

class ReplyTextView;

class ReplyTextViewDelegate {
 public:
  virtual ~ReplyTextViewDelegate() = default;
  virtual void replyViewSubmitComment(ReplyTextView& view, const std::string& text) = 0;
  virtual void replyViewHeightChanged(ReplyTextView& view, double delta) {}
  virtual void replyViewEndEditingText(ReplyTextView& view, const std::string& text) {}
  virtual void replyViewTextEditingText(ReplyTextView& view, const std::string& text) {}
};

class ReplyTextView : public ui::View, public ui::TextFieldDelegate {
  FND_CLASS(ReplyTextView)

 public:
  static constexpr double kHeight = 45;
  ReplyTextView(const gfx::Rect& frame, std::weak_ptr<ReplyTextViewDelegate> delegate);
  // Builds the parts (needs the shared pointer).
  void build();

  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setIndexPath(const ui::IndexPath& ip) { indexPath_ = ip; }
  void setText(const std::string& text);
  std::string text() const { return textField_ ? textField_->text() : std::string(); }
  void setPlaceholder(const std::string& text) { textField_->setPlaceholder(text); }
  std::string placeholder() const { return textField_->placeholder(); }
  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  const std::shared_ptr<ui::Button>& sendButton() const { return sendButton_; }
  // Types `text` as the person would (edit reports included).
  void typeText(const std::string& text);
  void send();

  void textFieldDidEndEditing(ui::TextField& field) override;
  bool textFieldShouldReturn(ui::TextField& field) override;

 private:
  void updateSend();

  ui::IndexPath indexPath_;
  std::weak_ptr<ReplyTextViewDelegate> delegate_;
  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<ui::Button> sendButton_;
};

}  // namespace yrk
