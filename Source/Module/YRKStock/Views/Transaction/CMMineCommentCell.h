#pragma once
// CMMineCommentCell: one item of the user's own posts or of the replies to them: the author's
// avatar, name and date, the praise count with its icon and button, an optional quoted block
// (the post or comment the item answers, on "edf6f9" in an "a7b9c0" frame), the item's title and
// text, and the source line "来自：" name（code） for a stock, or "资讯" for a news item.
//
// Layout (W the screen width, L15 and L13 the system font's line heights, measured texts in
// system 15 within their width and at most 300 points, wrapping between characters):
//   header  name (45, 10), date at y L15 + 16; the header button (tag 0) covers it
//   praise  count (W - 80, 10, 50 x 20), icon (W - 27, 10), button (W - 35, 10, 35 x 35): the
//           highlighted icon and a disabled button once the item's post id is in the praised set
//   quoted  when replyDic has keys and either its "otime" is set or the item has no newsUrl:
//           author ("ip"), then "title" and "content" 10 apart; its button is tag 3
//   body    title (L15 high) and content (measured), 10 apart; the body button (tag 1) spans
//           from the quoted block to the separator
//   source  a news item: "资讯" directly under the body; else a stock of stockDic 10 under it
//   line    the separator 4.5 under the source line
// rowHeight gives the row height the my-comments page uses for the same item; it leaves room
// for everything setData places.
//
// Avatars load from imgUrl on Wi-Fi or when the user shows photos on any network; otherwise
// (and without an address) they show "defaultAvator.png". The taps go to the delegate, each
// only when the delegate answers it (the author's page through commentCellOpenAuthorLink, which
// the page opens in the in-app browser as that web page's own). Main thread.

#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKTransactionRecords.h"

namespace yrk {

class CMMineCommentCell;

class CMMineCommentCellDelegate {
 public:
  virtual ~CMMineCommentCellDelegate() = default;
  virtual void commentCellStockClick(CMMineCommentCell&) {}
  // `button`: tag 0 header, 3 quoted block, 1 body.
  virtual void commentCellSubButtonClick(CMMineCommentCell&, ui::Button&) {}
  virtual void commentCellPraiseButton(CMMineCommentCell&, ui::Button&) {}
  // The avatar was tapped on an item with an author page.
  virtual void commentCellOpenAuthorLink(CMMineCommentCell&, const std::string&) {}
};

class CMMineCommentCell : public ui::TableViewCell {
  FND_CLASS(CMMineCommentCell)

 public:
  static constexpr double kSourceHeight = 25;

  explicit CMMineCommentCell(std::string reuseIdentifier);

  void setDelegate(std::weak_ptr<CMMineCommentCellDelegate> d) { delegate_ = std::move(d); }
  const std::shared_ptr<YRKTransactionMineFloorItem>& item() const { return item_; }
  void setData(const std::shared_ptr<YRKTransactionMineFloorItem>& item);

  // Whether the item shows its quoted block.
  static bool showsQuote(const YRKTransactionMineFloorItem& item);
  // The height of a row for the item.
  static double rowHeight(const YRKTransactionMineFloorItem& item);
  // A text's height in system 15 within `width` (at most 300 points, wrapping between characters).
  static double measuredHeight(const std::string& text, double width);

  void tapUserPhotoImg();
  void praiseButtonClick();
  void subButtonClick(ui::Button& button);
  void stockButtonClick();

  const std::shared_ptr<ui::ImageView>& userPhotoImgView() const { return userPhotoImgView_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& praiseLabel() const { return praiseLabel_; }
  const std::shared_ptr<ui::Button>& praiseButton() const { return praiseButton_; }
  const std::shared_ptr<ui::ImageView>& praiseImageView() const { return praiseImageView_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Button>& topButton() const { return topButton_; }
  const ui::ViewPtr& subBgView() const { return subBgView_; }
  const std::shared_ptr<ui::Label>& subNameLabel() const { return subNameLabel_; }
  const std::shared_ptr<ui::Label>& subTitleLabel() const { return subTitleLabel_; }
  const std::shared_ptr<ui::Label>& subContentLabel() const { return subContentLabel_; }
  const std::shared_ptr<ui::Button>& subButton() const { return subButton_; }
  const std::shared_ptr<ui::Button>& bottomButton() const { return bottomButton_; }
  const ui::ViewPtr& stockBgView() const { return stockBgView_; }
  const std::shared_ptr<ui::Label>& stockTagLabel() const { return stockTagLabel_; }
  const std::shared_ptr<ui::Button>& stockButton() const { return stockButton_; }
  const ui::ViewPtr& sepLineView() const { return sepLineView_; }

 private:
  std::shared_ptr<ui::ImageView> userPhotoImgView_;
  std::shared_ptr<ui::Button> userPhotoBtn_;
  std::shared_ptr<ui::Label> nameLabel_, praiseLabel_;
  std::shared_ptr<ui::Button> praiseButton_;
  std::shared_ptr<ui::ImageView> praiseImageView_;
  std::shared_ptr<ui::Label> dateLabel_, titleLabel_, contentLabel_;
  std::shared_ptr<ui::Button> topButton_;
  ui::ViewPtr subBgView_;
  std::shared_ptr<ui::Label> subNameLabel_, subDateLabel_, subTitleLabel_, subContentLabel_;
  std::shared_ptr<ui::Button> subButton_, bottomButton_;
  ui::ViewPtr stockBgView_;
  std::shared_ptr<ui::Label> stockTagLabel_;
  std::shared_ptr<ui::Button> stockButton_;
  ui::ViewPtr sepLineView_;
  std::weak_ptr<CMMineCommentCellDelegate> delegate_;
  std::shared_ptr<YRKTransactionMineFloorItem> item_;
};

}  // namespace yrk
