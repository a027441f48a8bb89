#pragma once
// YRKLTHeaderScrollView: a horizontally scrolling strip of text buttons, four to the view's
// width, over a background picture, with a highlight that slides under the chosen button and
// arrows that show when more buttons lie to the left or right. Callers set the pictures and the
// items (each with a name), then call initButtoms once; nothing is built without items or a
// background picture. A tap moves the highlight (0.3 s), sets currentIndex and tells the
// delegate; setButtonIndex chooses without telling it.
//
// Tags: the background picture 10000 (in the strip), the left arrow 10001, the right arrow
// 10002 (on the view, above the strip), button i tag i. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Image.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"

namespace ui {
class Button;
class ImageView;
}  // namespace ui

namespace yrk {

class YRKLTHeaderScrollView;

class YRKLTHeaderScrollViewDelegate {
 public:
  virtual ~YRKLTHeaderScrollViewDelegate() = default;
  virtual void headerScrollViewClicked(YRKLTHeaderScrollView& view) {}
};

class YRKLTHeaderScrollView : public ui::View {
  FND_CLASS(YRKLTHeaderScrollView)

 public:
  static constexpr int64_t kBackgroundTag = 10000;
  static constexpr int64_t kLeftArrowTag = 10001;
  static constexpr int64_t kRightArrowTag = 10002;

  explicit YRKLTHeaderScrollView(const gfx::Rect& frame = {});
  ~YRKLTHeaderScrollView() override;

  void initButtoms();
  void initButtomsWithButtonTitleFontSize(double fontSize);
  void showBtnAnimation(ui::View& view, const gfx::Rect& rect);
  void btnAction(ui::Button& button);
  void setButtonIndex(int64_t index);
  void scrollViewDidScroll();

  const std::shared_ptr<ui::ScrollView>& mScrollView() const { return mScrollView_; }
  int64_t currentIndex() const { return currentIndex_; }
  // The button titles, in order.
  const std::vector<std::string>& dataArray() const { return dataArray_; }
  void setDataArray(std::vector<std::string> names) { dataArray_ = std::move(names); }
  void setImgBg(const gfx::Image& image) { imgBg_ = image; }
  void setImgSep(const gfx::Image& image) { imgSep_ = image; }
  void setImgBtnHighlight(const gfx::Image& image) { imgBtnHighlight_ = image; }
  void setImgLeftArrow(const gfx::Image& image) { imgLeftArrow_ = image; }
  void setImgRightArrow(const gfx::Image& image) { imgRightArrow_ = image; }
  void setDelegate(const std::shared_ptr<YRKLTHeaderScrollViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::ImageView>& imgBtnHighlightView() const { return imgBtnHighlightView_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  double itemWidth() const { return bounds().width() / 4; }

 private:
  class StripDelegate;
  void build(double fontSize, double minimumFontSize);

  std::shared_ptr<ui::ScrollView> mScrollView_;
  std::shared_ptr<StripDelegate> stripDelegate_;
  int64_t currentIndex_ = 0;
  std::vector<std::string> dataArray_;
  gfx::Image imgBg_, imgSep_, imgBtnHighlight_, imgLeftArrow_, imgRightArrow_;
  std::weak_ptr<YRKLTHeaderScrollViewDelegate> delegate_;
  std::shared_ptr<ui::ImageView> imgBtnHighlightView_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
};

}  // namespace yrk
