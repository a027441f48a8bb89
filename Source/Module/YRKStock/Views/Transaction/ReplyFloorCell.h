#pragma once
// ReplyFloorCell: one floor (a top-level reply under a post or a news item) in a table: the
// author line (avatar, name, title badge, level badge, bar mark, big-V mark, praise count and
// button), the time, the block of the earlier floors it quotes (FloorsContent: nested boxes,
// FloorsContentCell each, with the "展开隐藏楼层" expander when the server left floors out) and
// the reply text. The first floor of a hot or latest group carries the band "股友热评" or
// "最新评论". Taps go to the delegate; the cell sends nothing itself.
//
// All sizes are points against W, the main screen's width (not the cell's bounds); L(n) is
// SystemFontLineHeight(n). Style 0 takes theme colours; style 1 (the news comment floors page)
// a fixed light set. The row that fits a floor is
//   y0 + (L(13) + 4) + (L(11) + 13) + E' + Hc + 13
// with y0 13 (36 with a band), E' the block height + 13 (0 without a block) and Hc the text
// height at W - 55; floorRowHeight computes it from the record, as the hosts do before showing.
//
// Index paths the cell reports: section = the section given to setData, row 0 for the floor
// itself, the quoted floor's 1-based `floorIdx` for a quoted floor and 2 for the expander.
//
// Test entry points: the fields (userPhotoBtn, praiseButton, topButton, buttomButton,
// floorContent, ...) are readable, so a driver can tap them and a layout test read frames.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKTransactionRecords.h"

namespace yrk {

// The line height of the system font of that size.
double SystemFontLineHeight(int32_t size);

// The model-dependent sizes: body text 16 on "iPhone7,1" (else 15), names 15 and badges 13 on
// "iPhone7,2" (else 14 and 12). Read from the device at every call.
namespace FloorFonts {
int32_t bodySize();
int32_t nameSize();
int32_t badgeSize();
// Height of an attributed text laid out at `width` with unbounded height.
double textHeight(const gfx::AttributedString& text, double width);
// The record's display text (its contentMutableString), empty when none was built.
gfx::AttributedString displayText(const fnd::Value& contentMutableString);
}  // namespace FloorFonts

namespace UIView_FloorView {
// A 0.5 border bound to theme colour 345; style 1 then sets the fixed "a7b9c0" (a theme change
// brings back 345).
void addRectLineWithViewStyle(const std::shared_ptr<ui::View>& view, int32_t style);
}  // namespace UIView_FloorView

class FloorsContentCell;
class FloorsContent;
class ReplyFloorCell;

class FloorsContentCellDelegate {
 public:
  virtual ~FloorsContentCellDelegate() = default;
  // `style` 0 a floor box (index = its floorIdx), 1 the expander (index 0).
  virtual void tapOnFloorsContentCell(const std::shared_ptr<ui::View>& sender, int64_t index, int32_t style) {}
};

class FloorsContentDelegate {
 public:
  virtual ~FloorsContentDelegate() = default;
  virtual void floorsContentViewCell(const std::shared_ptr<ui::View>& box, int64_t index) {}
  virtual void extendFloorsContentViewWithIndex(int64_t index) {}
};

class ReplyFloorCellDelegate {
 public:
  virtual ~ReplyFloorCellDelegate() = default;
  // The floor's header or text was tapped (reply to this floor). Every host answers it.
  virtual void replyCell(const std::shared_ptr<ui::View>& sender, const ui::IndexPath& indexPath) = 0;
  virtual void replyCellPraiseButton(const std::shared_ptr<ui::Button>& button, const ui::IndexPath& indexPath) {}
  virtual void replyFloorsContentCell(const std::shared_ptr<ui::View>& box, const ui::IndexPath& indexPath) {}
  virtual void replyExtendFloorCell(ReplyFloorCell& cell, const ui::IndexPath& indexPath) {}
};

// One box of the nested block: a quoted floor (style 0) or the expander (style 1).
class FloorsContentCell : public ui::View {
  FND_CLASS(FloorsContentCell)

 public:
  // Builds the box at once; stores origin + 13 as its origin.
  FloorsContentCell(const gfx::Rect& frame, std::weak_ptr<FloorsContentCellDelegate> delegate,
                    std::shared_ptr<YRKTransactionFloorListItem> itemData, YRKTransactionFloorItemPtr itemFloorData,
                    double origin, int32_t floorsContentStyle, int32_t newStyle);
  ~FloorsContentCell() override;

  int32_t style() const { return style_; }
  double origin() const { return origin_; }
  int64_t totalFloor() const { return totalFloor_; }
  const YRKTransactionFloorItemPtr& itemFloorsData() const { return itemFloorsData_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Label>& floorIdxLabel() const { return floorIdxLabel_; }
  const std::shared_ptr<ui::Label>& levelLabel() const { return levelLabel_; }
  const std::shared_ptr<ui::Button>& bgButton() const { return bgButton_; }
  const std::shared_ptr<ui::Button>& expandButton() const { return expandButton_; }

 private:
  void build();
  void themeChanged();

  std::shared_ptr<ui::Label> titleLabel_, contentLabel_, floorIdxLabel_, levelLabel_, postBarLabel_, expandLabel_;
  std::shared_ptr<ui::ImageView> postBarImgView_;
  std::shared_ptr<ui::Button> bgButton_, expandButton_;
  int64_t totalFloor_ = 0;
  double origin_ = 0;
  int32_t style_ = 0;
  int32_t vStyle_ = 0;
  std::shared_ptr<YRKTransactionFloorListItem> itemData_;
  YRKTransactionFloorItemPtr itemFloorsData_;
  std::weak_ptr<FloorsContentCellDelegate> delegate_;
  std::shared_ptr<fnd::Object> themeObserver_;
};

// The nested block of quoted floors. Built with buildBoxes() right after it is made (the boxes
// take the block as their delegate); `make` does both.
class FloorsContent : public ui::View, public FloorsContentCellDelegate {
  FND_CLASS(FloorsContent)

 public:
  FloorsContent(const gfx::Rect& frame, std::weak_ptr<FloorsContentDelegate> delegate,
                std::shared_ptr<YRKTransactionFloorListItem> item, bool expand, int32_t newStyle = 0);
  ~FloorsContent() override;
  static std::shared_ptr<FloorsContent> make(const gfx::Rect& frame, std::weak_ptr<FloorsContentDelegate> delegate,
                                             std::shared_ptr<YRKTransactionFloorListItem> item, bool expand,
                                             int32_t newStyle = 0);

  bool needShowHidden() const { return needShowHidden_; }
  // The boxes in the order they were built (front-most first).
  const std::vector<std::shared_ptr<FloorsContentCell>>& boxes() const { return boxes_; }

  void tapOnFloorsContentCell(const std::shared_ptr<ui::View>& sender, int64_t index, int32_t style) override;

 private:
  void buildBoxes();

  bool needShowHidden_ = false;
  int32_t vStyle_ = 0;
  std::weak_ptr<FloorsContentDelegate> delegate_;
  std::shared_ptr<YRKTransactionFloorListItem> item_;
  std::vector<std::shared_ptr<FloorsContentCell>> boxes_;
  std::shared_ptr<fnd::Object> themeObserver_;
};

class ReplyFloorCell : public ui::TableViewCell, public FloorsContentDelegate {
  FND_CLASS(ReplyFloorCell)

 public:
  static constexpr int64_t kFloorContentTag = 1001;
  static constexpr const char* kHotBandText = "股友热评";
  static constexpr const char* kNewBandText = "最新评论";

  ReplyFloorCell(ui::TableViewCellStyle style, std::string reuseIdentifier, int32_t newStyle = 0);
  ~ReplyFloorCell() override;

  // Shows the floor; `section` is echoed in every callback.
  void setData(const std::shared_ptr<YRKTransactionFloorListItem>& item, int64_t section);

  // The fitting row height of a floor, computed from the record as setData lays it out.
  // `bandTop` is the top margin of band rows (36 here; the stock page reserves 39).
  static double floorRowHeight(const YRKTransactionFloorListItem& item, double bandTop = 36);
  // The height of the nested block for the record (0 when it has none).
  static double floorsBlockHeight(const YRKTransactionFloorListItem& item);

  void setDelegate(std::weak_ptr<ReplyFloorCellDelegate> d) { delegate_ = std::move(d); }
  const std::shared_ptr<YRKTransactionFloorListItem>& item() const { return item_; }
  int32_t vStyle() const { return vStyle_; }
  int64_t section() const { return section_; }
  const gfx::Image& praiseNImage() const { return praiseNImage_; }
  const gfx::Image& praiseHImage() const { return praiseHImage_; }

  // Parts (for layout tests and drivers).
  const std::shared_ptr<ui::ImageView>& userPhotoImgView() const { return userPhotoImgView_; }
  const std::shared_ptr<ui::Button>& userPhotoBtn() const { return userPhotoBtn_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& namCap() const { return namCap_; }
  const std::shared_ptr<ui::Label>& levelLabel() const { return levelLabel_; }
  const std::shared_ptr<ui::ImageView>& postBarImgView() const { return postBarImgView_; }
  const std::shared_ptr<ui::Label>& postBarLabel() const { return postBarLabel_; }
  const std::shared_ptr<ui::ImageView>& vipImgView() const { return vipImgView_; }
  const std::shared_ptr<ui::Label>& praiseLabel() const { return praiseLabel_; }
  const std::shared_ptr<ui::ImageView>& praiseImageView() const { return praiseImageView_; }
  const std::shared_ptr<ui::Button>& praiseButton() const { return praiseButton_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::Button>& topButton() const { return topButton_; }
  const std::shared_ptr<ui::Button>& buttomButton() const { return buttomButton_; }
  const std::shared_ptr<ui::View>& seperatorLine() const { return seperatorLine_; }
  const std::shared_ptr<ui::Label>& hotCommentTagLabel() const { return hotCommentTagLabel_; }
  const std::shared_ptr<ui::Label>& newCommentTagLabel() const { return newCommentTagLabel_; }
  const std::shared_ptr<ui::ImageView>& commentBGImageView() const { return commentBGImageView_; }
  std::shared_ptr<FloorsContent> floorContent() const { return floorContent_.lock(); }

  void floorsContentViewCell(const std::shared_ptr<ui::View>& box, int64_t index) override;
  void extendFloorsContentViewWithIndex(int64_t index) override;

 private:
  void build();
  void applyThemeColours();
  void tapUserPhotoImg();
  void tapReplyCell(const std::shared_ptr<ui::View>& sender);

  std::shared_ptr<ui::ImageView> userPhotoImgView_, vipImgView_, postBarImgView_, praiseImageView_,
      hotCommentTagImageView_, commentBGImageView_, transactionHotImageView_, transactionNewImageView_;
  std::shared_ptr<ui::Button> userPhotoBtn_, nameTagBtn_, buttomButton_, topButton_, praiseButton_;
  std::shared_ptr<ui::Label> titleLabel_, namCap_, levelLabel_, postBarLabel_, praiseLabel_, dateLabel_,
      contentLabel_, hotCommentTagLabel_, newCommentTagLabel_;
  std::shared_ptr<ui::View> seperatorLine_;
  std::weak_ptr<FloorsContent> floorContent_;
  int64_t section_ = 0;
  int32_t vStyle_ = 0;
  std::weak_ptr<ReplyFloorCellDelegate> delegate_;
  std::shared_ptr<YRKTransactionFloorListItem> item_;
  gfx::Image praiseNImage_, praiseHImage_;
  std::shared_ptr<fnd::Object> themeObserver_;
};

}  // namespace yrk
