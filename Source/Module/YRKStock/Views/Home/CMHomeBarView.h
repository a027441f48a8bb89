#pragma once
// CMHomeBarView: the 36-point sort bar of the home header: "编辑" (or "取消排序" while sorted) on
// the left, the column titles "最新" (latest price) and "涨幅" / "成交量" (change / volume) with a
// pair of triangles each that show the sort direction.
//
// Sort types: 0 unsorted; 1 / 2 price descending / ascending; 3 / 4 change; 5 / 6 volume. A tap
// on a title cycles its column descending -> ascending -> unsorted (starting the other column
// over) and tells the delegate; "取消排序" gives 0; "编辑" records operation 1177 and opens the
// edit page (HomeViewServices). Main thread only.

#include <cstdint>
#include <memory>

#include "DecorativeViews.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class CMHomeBarView;

class HomeBarViewDelegate {
 public:
  virtual ~HomeBarViewDelegate() = default;
  virtual void homeBarViewHomeBarType(CMHomeBarView& bar, int32_t type) = 0;
};

class CMHomeBarView : public ui::View {
  FND_CLASS(CMHomeBarView)

 public:
  static constexpr const char* kRising = "3e6ac5";
  static constexpr const char* kGrey = "ababab";

  explicit CMHomeBarView(const gfx::Rect& frame);
  ~CMHomeBarView() override;

  int32_t sortType() const { return sortType_; }
  void setHomeSortType(int32_t type);
  bool inShowAmount() const { return inShowAmount_; }
  void setAmountLabelTagShow(bool show);
  void setAdelegate(const std::shared_ptr<HomeBarViewDelegate>& d) { adelegate_ = d; }

  // The controls' actions.
  void newPriceTapped();
  void zdTapped();
  void cancelSortTapped();
  void editTapped();
  void updateTheme();

  const std::shared_ptr<ui::Label>& editLabel() const { return editLabel_; }
  const std::shared_ptr<ui::Label>& cancelSortLabel() const { return cancelSortLabel_; }
  const std::shared_ptr<ui::ImageView>& cancelSortImageView() const { return cancelSortImageView_; }
  const std::shared_ptr<ui::Label>& newPriceLabel() const { return newPriceLabel_; }
  const std::shared_ptr<ui::Label>& zdLabel() const { return zdLabel_; }
  const std::shared_ptr<ui::Button>& newPriceButton() const { return newPriceButton_; }
  const std::shared_ptr<CMTriangleView>& upNewPriceImageView() const { return upNewPrice_; }
  const std::shared_ptr<CMTriangleView>& downNewPriceImageView() const { return downNewPrice_; }
  const std::shared_ptr<CMTriangleView>& upZDImageView() const { return upZD_; }
  const std::shared_ptr<CMTriangleView>& downZDImageView() const { return downZD_; }

 private:
  void tell();

  int32_t sortType_ = 0;
  bool inShowAmount_ = false;
  std::weak_ptr<HomeBarViewDelegate> adelegate_;
  std::shared_ptr<ui::Button> editButton_, cancelSortButton_, newPriceButton_, zdButton_;
  std::shared_ptr<ui::ImageView> editImageView_, cancelSortImageView_;
  std::shared_ptr<ui::Label> editLabel_, cancelSortLabel_, newPriceLabel_, zdLabel_;
  std::shared_ptr<CMTriangleView> upNewPrice_, downNewPrice_, upZD_, downZD_;
  std::shared_ptr<fnd::Object> themeToken_;
};

}  // namespace yrk
