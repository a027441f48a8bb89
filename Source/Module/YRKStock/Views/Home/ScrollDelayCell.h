#pragma once
// ScrollDelayCell: the row of the self-selected stocks and of the recently browsed stocks on the
// home page: name and code on the left, the latest price in the middle and a coloured button on
// the right showing the change in percent (categoryType 0) or the volume (1). A tap on the
// button tells the delegate, which switches what every row shows. The row can show the pinned
// marker (a tinted background over the whole row) and the long-press hint ("请长按试试").
//
// Measures by device class (SystemInfoFunc::deviceName): "iPhone7,1" large (row 56, name 18,
// price 24, button 18 / 35 high), "iPhone7,2" medium (49, 17, 22, 18 / 34), others small
// (49, 16, 20, 17 / 34). Separator: the image view tagged 10000000 (theme colour 353).
// HomeMatrixCellView is the home page's subclass (reuse identifiers "SelfCell", "HistoryCell").
// Main thread only.

#include <memory>
#include <string>

#include "CMTableCells.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKStockListItem.h"

namespace yrk {

class ScrollDelayCell;

class ScrollDelayCellDelegate {
 public:
  virtual ~ScrollDelayCellDelegate() = default;
  virtual void scrollDelayCellClick(ScrollDelayCell& cell) = 0;
};

class ScrollDelayCell : public hasDetailLabelCell {
  FND_CLASS(ScrollDelayCell)

 public:
  static constexpr int64_t kSeparatorTag = 10000000;
  static constexpr int64_t kChangeButtonTag = 20000;
  static constexpr const char* kRemindText = "请长按试试";

  struct Measures {
    double rowHeight, nameFont, priceFont, buttonFont, buttonHeight, centreY, separatorY, nameY, codeY, lendingY;
  };
  // The measures of the device class of `deviceName`.
  static Measures measuresFor(const std::string& deviceName);

  explicit ScrollDelayCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                           std::string reuseIdentifier = {});
  ~ScrollDelayCell() override;

  void setData(std::shared_ptr<YRKStockListItem> item);
  void setChangeLabel(const YRKStockListItem& item);
  void showTopStock(bool show);
  void showRemindTag(bool show);
  void changeContent();
  std::string code() const;
  void vcMsgThemeChange();

  const std::shared_ptr<YRKStockListItem>& stockData() const { return stockData_; }
  int64_t categoryType() const { return categoryType_; }
  void setCategoryType(int64_t type) { categoryType_ = type; }
  int64_t fontsize() const { return fontsize_; }
  void setDelegate(const std::shared_ptr<ScrollDelayCellDelegate>& d) { delegate_ = d; }

  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<ui::Button>& percentChgLabel() const { return percentChgLabel_; }
  const std::shared_ptr<ui::ImageView>& percentChgView() const { return percentChgView_; }
  const std::shared_ptr<ui::ImageView>& topImgView() const { return topImgView_; }
  const std::shared_ptr<ui::Label>& remindLabel() const { return remindLabel_; }
  const std::shared_ptr<ui::ImageView>& imgView() const { return imgView_; }
  const std::shared_ptr<ui::ImageView>& separator() const { return separator_; }
  // The button's colour as last set.
  gfx::Color changeColor() const { return changeColor_; }

 private:
  void applyFonts();
  void applyLending();
  void layoutRow(double width);

  Measures m_;
  std::shared_ptr<ui::Label> priceLabel_;
  std::shared_ptr<ui::Button> percentChgLabel_;
  std::shared_ptr<ui::ImageView> percentChgView_;
  std::shared_ptr<ui::ImageView> topImgView_;
  std::shared_ptr<ui::Label> remindLabel_;
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::ImageView> separator_;
  std::shared_ptr<YRKStockListItem> stockData_;
  std::weak_ptr<ScrollDelayCellDelegate> delegate_;
  std::shared_ptr<fnd::Object> themeToken_;
  int64_t fontsize_ = 16;
  int64_t categoryType_ = 0;
  gfx::Color changeColor_ = gfx::Color::clear();
  gfx::Size changeBox_;
};

class HomeMatrixCellView : public ScrollDelayCell {
  FND_CLASS(HomeMatrixCellView)

 public:
  using ScrollDelayCell::ScrollDelayCell;
};

}  // namespace yrk
