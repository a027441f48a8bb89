/*
 * Builds a sort bar from passive labels, pictures and triangles with clear buttons laid over them.
 * A tap on a title or on cancel computes the next sort type, passes it to setHomeSortType, which
 * redraws the bar and stores it, and then reports it through tell. Calling setHomeSortType
 * directly changes the bar without informing the delegate. A theme change recolours the parts and
 * applies the stored type again.
 */
#include "CMHomeBarView.h"

#include "HomeViewServices.h"
#include "HomeViewsTheme.h"

namespace yrk {

namespace CMHomeBarView_detail {

gfx::Color hex(const char* text) { return gfx::Color::fromHex(text, gfx::Color::black()); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, gfx::TextAlignment align) {
  return ui::makeLabel(frame, gfx::Font::systemFont(14), gfx::Color::black(), text, align);
}

std::shared_ptr<CMTriangleView> triangle(const gfx::Rect& frame, bool pointsUp) {
  auto t = std::make_shared<CMTriangleView>(frame);
  // The view's "triangleUp" puts the base on top (pointing down).
  t->setTriangleUp(!pointsUp);
  t->setBackgroundColor(gfx::Color::clear());
  t->setFillColor(hex(CMHomeBarView::kGrey));
  return t;
}

// The handler looks up the bar through the button's superview when tapped, so the button must be a
// direct subview of the bar. It holds no reference to the bar and thus makes no ownership cycle.
std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const char* identifier,
                                   void (CMHomeBarView::*action)()) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setBackgroundColor(gfx::Color::clear());
  b->setIdentifier(identifier);
  b->addTarget(
      [action](ui::Control& sender, const ui::Event*) {
        if (auto bar = std::dynamic_pointer_cast<CMHomeBarView>(sender.superview())) ((*bar).*action)();
      },
      ui::ControlEvents::TouchUpInside);
  return b;
}

// Lights one of a pair of triangles (-1: neither) and colours the title.
void light(CMTriangleView& up, CMTriangleView& down, ui::Label& title, int which) {
  // 0 lights the upper triangle and 1 the lower. Below zero the title falls back to theme colour
  // 380, so an unsorted title needs this call again after a theme change.
  up.setFillColor(hex(which == 0 ? CMHomeBarView::kRising : CMHomeBarView::kGrey));
  down.setFillColor(hex(which == 1 ? CMHomeBarView::kRising : CMHomeBarView::kGrey));
  title.setTextColor(which < 0 ? home::themeColor(380) : hex(CMHomeBarView::kRising));
}

}  // namespace CMHomeBarView_detail

CMHomeBarView::CMHomeBarView(const gfx::Rect& frame) : ui::View(frame) {
  namespace d = CMHomeBarView_detail;
  const double w = frame.width();
  // The edit and cancel buttons cover the same left quarter, so just one group may be visible at a
  // time. setHomeSortType sees to that.
  editButton_ = d::button({0, 0, w / 4, 36}, "home-bar-edit", &CMHomeBarView::editTapped);
  editImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{9, 9, 19, 19});
  editLabel_ = d::label({33, 0, 40, 36}, "编辑", gfx::TextAlignment::Left);
  cancelSortButton_ = d::button({0, 0, w / 4, 36}, "home-bar-cancel", &CMHomeBarView::cancelSortTapped);
  cancelSortImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{5, 10, 15, 15});
  cancelSortLabel_ = d::label({23, 0, 80, 36}, "取消排序", gfx::TextAlignment::Left);
  cancelSortLabel_->setTextColor(d::hex(kRising));
  // A width of 320 gives 80 + 10 + 63 = 153, and 375 gives 93.75 + 10 + 90 = 193.75.
  const double p = w / 4 + 10 + (w <= 320 ? 63 : 90);
  newPriceButton_ = d::button({p, 0, 80, 36}, "home-bar-price", &CMHomeBarView::newPriceTapped);
  newPriceLabel_ = d::label({p, 0, 40, 36}, "最新", gfx::TextAlignment::Right);
  upNewPrice_ = d::triangle({p + 45, 13, 8.5, 4}, true);
  // The upper triangle spans y 13 to 17 and this one 19.5 to 23.5, which leaves a gap of 2.5
  // between them.
  downNewPrice_ = d::triangle({p + 45, 19.5, 8.5, 4}, false);
  zdButton_ = d::button({w - 100, 0, 100, 36}, "home-bar-change", &CMHomeBarView::zdTapped);
  zdLabel_ = d::label({w - 100, 0, 60, 36}, "涨幅", gfx::TextAlignment::Right);
  upZD_ = d::triangle({w - 35, 13, 8.5, 4}, true);
  downZD_ = d::triangle({w - 35, 19.5, 8.5, 4}, false);
  // Labels and pictures lie under their buttons' touches.
  for (const ui::ViewPtr& v :
       std::initializer_list<ui::ViewPtr>{editImageView_, editLabel_, cancelSortImageView_, cancelSortLabel_,
                                          newPriceLabel_, upNewPrice_, downNewPrice_, zdLabel_, upZD_, downZD_}) {
    v->setUserInteractionEnabled(false);
    addSubview(v);
  }
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{editButton_, cancelSortButton_, newPriceButton_, zdButton_})
    addSubview(v);
  updateTheme();
  cancelSortImageView_->setImage(home::tinted("home_cancelsort.png", CMHomeBarView_detail::hex(kRising)));
  // Needs all the views above to exist. It hides the cancel group and gives the titles their first
  // colours.
  setHomeSortType(0);
  // The callback holds a plain pointer to the bar, so the token must be kept and the observer
  // removed in the destructor.
  themeToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) {
        updateTheme();
        // The cancel-sort mark is the fixed blue until the first theme change, the theme's
        // colour 9 from then on.
        cancelSortImageView_->setImage(home::tinted("home_cancelsort.png", home::themeColor(9)));
        // updateTheme leaves the column titles alone. Applying the current type again gives
        // unsorted ones the new theme's colour.
        setHomeSortType(sortType_);
      });
}

CMHomeBarView::~CMHomeBarView() { fnd::NotificationCenter::defaultCenter().removeObserver(themeToken_); }

void CMHomeBarView::updateTheme() {
  editImageView_->setImage(home::tinted("home_edit.png", home::themeColor(380)));
  editLabel_->setTextColor(home::themeColor(380));
}

// The value is not range-checked: an unknown type such as 7 shows the cancel group with no
// triangle lit.
void CMHomeBarView::setHomeSortType(int32_t t) {
  namespace d = CMHomeBarView_detail;
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{editButton_, editImageView_, editLabel_})
    v->setHidden(t != 0);
  for (const ui::ViewPtr& v :
       std::initializer_list<ui::ViewPtr>{cancelSortButton_, cancelSortImageView_, cancelSortLabel_})
    v->setHidden(t == 0);
  // Descending types light the lower triangle and ascending ones the upper, so type 1 passes 1 and
  // type 2 passes 0.
  d::light(*upNewPrice_, *downNewPrice_, *newPriceLabel_, t == 1 ? 1 : t == 2 ? 0 : -1);
  // Change and volume share one column, so 3 and 5 look alike, as do 4 and 6.
  d::light(*upZD_, *downZD_, *zdLabel_, (t == 3 || t == 5) ? 1 : (t == 4 || t == 6) ? 0 : -1);
  sortType_ = t;
}

void CMHomeBarView::setAmountLabelTagShow(bool show) {
  // This affects the caption and the next tap only. A current type 3 stays until the title is
  // tapped, which then starts volume at 5.
  inShowAmount_ = show;
  zdLabel_->setText(show ? "成交量" : "涨幅");
}

void CMHomeBarView::tell() {
  // The delegate is held weakly, and once it is gone the report is dropped.
  if (auto d = adelegate_.lock()) d->homeBarViewHomeBarType(*this, sortType_);
}

void CMHomeBarView::newPriceTapped() {
  // The cycle is 0, 1, 2, 0. A type of the other column, such as 4, also leads to 1.
  setHomeSortType(sortType_ == 1 ? 2 : sortType_ == 2 ? 0 : 1);
  tell();
}

void CMHomeBarView::zdTapped() {
  const int32_t down = inShowAmount_ ? 5 : 3;
  // With volume shown the cycle is 5, 6, 0, otherwise 3, 4, 0.
  setHomeSortType(sortType_ == down ? down + 1 : sortType_ == down + 1 ? 0 : down);
  tell();
}

void CMHomeBarView::cancelSortTapped() {
  setHomeSortType(0);
  tell();
}

void CMHomeBarView::editTapped() {
  // The operation is recorded before the opener is looked up, so it counts even when none is set.
  HomeViewServices::record(1177);
  if (auto& open = HomeViewServices::shared().openEdit) open();
}

}  // namespace yrk
