#pragma once
// CMStockTitleView: a standalone title view of the stock family (no page of the application
// creates it): name ("Helvetica-Bold" 16, white) over code (system 12, grey 130,135,143) on the
// left with a flag and a 12 x 12 select arrow, price ("Helvetica-Bold" 20, 22 on the larger
// phones) over change and change percentage ("Helvetica-Bold" 14) on the right, both in the
// title quote colour (theme 1 above the previous close, 6 below, 415 equal or no price).
//
// Layout (resizeWithFrame, W x H): b = the width of "000000" in the code font, column c = b + 45,
// line d = (H - 2) / 2; name (0, 2, c, d); code (0, d, c, d); the select arrow at x = name width +
// 10 when the name is wider than b + 20, else b + 23, y 7; the flag 10 x 10 right of a six-digit
// code; price (c + 20, 2, width of "99999.99", d; as high as its font where that is more, about
// the same centre); change (width of "+100.00  +10.00%", d) at
// y d + 2 centred under the price.
//
// Taps: a transparent button over the left third calls the delegate's selectTitleView with the
// arrow; prevStock / nextStock call showPrevStock / showNextStock. A delegate that does not take
// them leaves the defaults, which do nothing. Flags: "Q" (showXGMBondFlag) blocks "R"
// (showRongFlag); switching "Q" off hides the flag and leaves "R" off until asked again.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKDrawingModels.h"

namespace yrk {

class CMStockTitleDelegate {
 public:
  virtual ~CMStockTitleDelegate() = default;
  virtual void showNextStock() {}
  virtual void showPrevStock() {}
  virtual void selectTitleView(const std::shared_ptr<ui::ImageView>& selectImg) {}
};

class CMStockTitleView : public ui::View {
  FND_CLASS(CMStockTitleView)

 public:
  static constexpr double kSelectTurnDuration = 0.2;

  explicit CMStockTitleView(const gfx::Rect& frame);

  void setFrame(const gfx::Rect& frame) override;
  void resizeWithFrame(const gfx::Rect& frame);
  void setTitleText(const std::optional<std::string>& name, const std::optional<std::string>& code);
  void showRongFlag(bool show);
  void showXGMBondFlag(bool show);
  void updateWithModelData(std::shared_ptr<YRKDrawingStockPriceInfoModel> model);
  void updateTheme();

  void selectButtonClick();
  void prevStock();
  void nextStock();
  // true: the arrow back upright; false: turned a further 45 degrees. Animated over 0.2 s.
  void rotateSelectImgIdentity(bool identity);

  std::shared_ptr<CMStockTitleDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMStockTitleDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<YRKDrawingStockPriceInfoModel>& modelData() const { return modelData_; }
  const std::shared_ptr<ui::Button>& selectBtn() const { return selectBtn_; }
  const std::shared_ptr<ui::ImageView>& selectImg() const { return selectImg_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& codeLabel() const { return codeLabel_; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<ui::Label>& changeLabel() const { return changeLabel_; }
  const std::shared_ptr<ui::Label>& flagLabel() const { return flagLabel_; }

  // The arrow picture: "morepopview_normal.png" of the market images at scale 2, drawn when the
  // resources have none.
  static gfx::Image selectImage();

 private:
  double selectImageX() const;
  // The horizontal gap between the code and price columns; always 0.
  static constexpr double kSpace = 0;

  std::shared_ptr<ui::Label> flagLabel_;
  std::shared_ptr<ui::Button> selectBtn_;
  std::shared_ptr<ui::ImageView> selectImg_;
  bool isXGMBond_ = false;
  std::shared_ptr<ui::Label> nameLabel_, codeLabel_, priceLabel_, changeLabel_;
  std::weak_ptr<CMStockTitleDelegate> delegate_;
  std::shared_ptr<YRKDrawingStockPriceInfoModel> modelData_;
};

}  // namespace yrk
