#pragma once
// Two small views of the home family.
//
// CMLumenCoinView: a user card drawn over a background picture (the whole card): the portrait mark "wc_portrait.png"
// at (15, 21.5, 18 × 18), the user's nickname (the user name when there is none) in system font
// 20 of theme colour 12 at (49, 18, width − 59, 20), vertically centred, and the user's level as
// lit stars ("wc_brightstar.png" over "wc_darkstar.png", five in (58, 40, 56, 8)). The name and
// level are read from the user management each time the card is drawn.
//
// CMHomeHeaderView: an older home header on a background of RGB 29/32/39, with its own index data
// handler (requestStockViewsdata asks for the Shanghai index and hands the first item of a
// non-empty reply to refreshLeftStockViewData, which, like the other refresh operations, changes
// nothing on screen) and the host of advertisement slots: before a slot shows, the delegate is
// told (homeHeaderViewAdvertiseViewIsShow, true) and the slot lays itself out at the size its
// host gave it (size to fit); before it hides, the delegate is told with false. Previews are forbidden only
// while the delegate is a page that is not visible.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "UIKit/View.h"

namespace ui {
class ImageView;
class ViewController;
}  // namespace ui

namespace yrk {

class AdvertisementView;
class HomeDataHandler;
class StarLevelView;
class YRKStockListItem;

class CMLumenCoinView : public ui::View {
  FND_CLASS(CMLumenCoinView)

 public:
  static constexpr uint64_t kNameColorID = 12;

  // `controller` is not used.
  CMLumenCoinView(const gfx::Rect& frame, const std::shared_ptr<ui::ViewController>& controller,
                  const gfx::Image& backgroundImg);

  const std::shared_ptr<StarLevelView>& starView() const { return starView_; }
  const gfx::Image& backgroundImg() const { return backgroundImg_; }
  // The name the card shows.
  static std::string shownName();

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  void InitView(const gfx::Image& backgroundImg);

  gfx::Image backgroundImg_;
  std::shared_ptr<StarLevelView> starView_;
};

class CMHomeHeaderView;

class CMHomeHeaderViewDelegate {
 public:
  virtual ~CMHomeHeaderViewDelegate() = default;
  virtual void homeHeaderViewAdvertiseViewIsShow(CMHomeHeaderView& header, AdvertisementView& view, bool isShow) {}
};

class CMHomeHeaderView : public ui::View, public AdvertisementViewDelegate {
  FND_CLASS(CMHomeHeaderView)

 public:
  CMHomeHeaderView(const gfx::Rect& frame, std::weak_ptr<CMHomeHeaderViewDelegate> delegate);
  ~CMHomeHeaderView() override;

  const std::shared_ptr<HomeDataHandler>& dataHandler() const { return dataHandler_; }
  std::shared_ptr<CMHomeHeaderViewDelegate> delegate() const { return delegate_.lock(); }
  const fnd::Value& codeArray() const { return codeArray_; }
  const fnd::Value& ad101StockViewDic() const { return ad101StockViewDic_; }
  const fnd::Value& stockViewArray() const { return stockViewArray_; }
  const fnd::Value& lumenViewArray() const { return lumenViewArray_; }
  // The item last handed to refreshLeftStockViewData (for tests).
  const std::shared_ptr<YRKStockListItem>& leftItem() const { return leftItem_; }

  void requestStockViewsdata();
  void refreshLeftStockViewData(const std::shared_ptr<YRKStockListItem>& item);
  void refreshRightStockViewData(const std::shared_ptr<YRKStockListItem>& item) {}
  void refreshTopStocksData(const std::vector<std::shared_ptr<YRKStockListItem>>& items) {}
  void zipHeaderView(bool zip) {}

  void AdvertisementViewWillShow(AdvertisementView& view) override;
  void AdvertisementViewWillHide(AdvertisementView& view) override;
  bool AdvertisementViewIsForbidPreView(AdvertisementView& view) override;

 private:
  std::shared_ptr<HomeDataHandler> dataHandler_;
  std::weak_ptr<CMHomeHeaderViewDelegate> delegate_;
  fnd::Value codeArray_ = fnd::Value::array();
  fnd::Value ad101StockViewDic_ = fnd::Value::dictionary();
  fnd::Value stockViewArray_ = fnd::Value::array();
  fnd::Value lumenViewArray_ = fnd::Value::array();
  std::shared_ptr<YRKStockListItem> leftItem_;
};

}  // namespace yrk
