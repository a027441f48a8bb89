#pragma once
// CMTransactionRecommendCell ("recommendcell"): one recommended post of a stock bar: avatar,
// name with its marks (big-V, "L<level>", bar owner as label or image) and badge, the post time,
// the title (two lines at most) and two lines of the content, and for ordinary posts (no `url`)
// a strip of three buttons: comments (type 0), praises (type 1) and reads. The owner computes
// the row (rowHeight gives the rule); the cell's card ends where the rule ends.
//
// Fonts one point larger on "iPhone7,2"; colours are theme colours bound to the views. A praised
// post (its id among the praised ids) shows the highlighted praise image and colour 348.
// The avatar or name opens the author's link: `authorType` 2 in the in-app browser, as that
// web page's own (YRKProjectContext::openPageLinkWithWebViewController), 1 the page of the
// function number (TransactionRedirect). Every fill sets each view's visibility and frame
// anew. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CMButton.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKTransactionRecords.h"

namespace yrk {

// Where the community's cells send an author's function-number link: the page library installs
// the application's function redirection; without one the link does nothing.
namespace TransactionRedirect {
void setFuncIdHandler(std::function<void(int64_t)> handler);
void redirectWithFuncId(int64_t funcId);
}  // namespace TransactionRedirect

class CMTransactionRecommendCell;

class CMTransactionRecmdCellDelegate {
 public:
  virtual ~CMTransactionRecmdCellDelegate() = default;
  // type 0 the comment button, 1 the praise button.
  virtual void transactionRecmdCell(CMTransactionRecommendCell& cell, int32_t type) = 0;
};

class CMTransactionRecommendCell : public ui::TableViewCell {
  FND_CLASS(CMTransactionRecommendCell)

 public:
  static constexpr const char* kReuseId = "recommendcell";
  explicit CMTransactionRecommendCell(std::string reuseIdentifier = kReuseId);
  ~CMTransactionRecommendCell() override;

  // The row height of an item: (31 with the hot mark, else 8) + lh(14) + 13 + lh(10) + 5, the
  // title's height + 8, the content's + 13, and 6 (link items) or 36 (the strip); sizes one
  // point larger on "iPhone7,2"; `width` the screen width.
  static double rowHeight(const YRKTransactionRecommendItem& item, double width);

  void setIndex(int32_t index) { index_ = index; }
  int32_t index() const { return index_; }
  void setDelegate(std::weak_ptr<CMTransactionRecmdCellDelegate> d) { delegate_ = std::move(d); }
  // A null item leaves the cell as it is (and logs).
  void setData(const std::shared_ptr<fnd::Object>& item);
  const std::shared_ptr<YRKTransactionRecommendItem>& item() const { return item_; }
  std::string getTimeWithSpecialFormat(const std::string& time) const;

  void buttonClick(int32_t tag);
  void jumpButtonClick();
  void vcMsgThemeChange();

  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& userType() const { return userType_; }
  const std::shared_ptr<ui::Label>& levelLabel() const { return levelLabel_; }
  const std::shared_ptr<ui::Label>& postBarLabel() const { return postBarLabel_; }
  const std::shared_ptr<ui::ImageView>& postBarImgView() const { return postBarImgView_; }
  const std::shared_ptr<ui::ImageView>& vipImgView() const { return vipImgView_; }
  const std::shared_ptr<ui::ImageView>& userImgView() const { return userImgView_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Button>& nameSepLine() const { return nameSepLine_; }
  const std::shared_ptr<ui::Button>& nameTapButton() const { return nameTapBtn_; }
  const std::shared_ptr<ui::Button>& userPhotoButton() const { return userPhotoBtn_; }
  const std::shared_ptr<ui::ImageView>& stripLine() const { return sepLine_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<CMButton>& commentButton() const { return commentBtn_; }
  const std::shared_ptr<CMButton>& praiseButton() const { return praiseBtn_; }
  const std::shared_ptr<CMButton>& viewButton() const { return viewBtn_; }
  const std::shared_ptr<ui::Label>& viewLabel() const { return viewLabel_; }
  // The theme colour id the praise and comment titles show (341 or 348).
  uint64_t praiseColorId() const { return praiseColorId_; }
  uint64_t commentColorId() const { return commentColorId_; }

 private:
  std::shared_ptr<CMButton> stripButton(int32_t tag, const char* image);

  int32_t index_ = 0;
  std::weak_ptr<CMTransactionRecmdCellDelegate> delegate_;
  std::shared_ptr<YRKTransactionRecommendItem> item_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Button> userPhotoBtn_, nameSepLine_, nameTapBtn_;
  std::shared_ptr<ui::ImageView> userImgView_, vipImgView_, postBarImgView_, sepLine_, sepLine1_, sepLine2_;
  std::shared_ptr<ui::ImageView> hotBg_, hotIcon_;
  std::shared_ptr<ui::Label> nameLabel_, userType_, levelLabel_, postBarLabel_, dateLabel_, titleLabel_, contentLabel_,
      viewLabel_, hotLabel_;
  std::shared_ptr<CMButton> commentBtn_, praiseBtn_, viewBtn_;
  uint64_t praiseColorId_ = 341, commentColorId_ = 341;
  std::shared_ptr<fnd::Object> themeObserver_;
};

}  // namespace yrk
