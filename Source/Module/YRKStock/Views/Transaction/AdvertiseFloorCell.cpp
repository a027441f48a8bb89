/*
 * Shows one advertisement slot inside a table row and keeps icon, title, close button and
 * separator in step with it. make builds the cell and then requests the advertisement, whose
 * callbacks lead to advertShown, advertHidden and advertTurned. The first two also report height
 * and visibility to the delegate. The cell keeps no shown flag of its own: the state lives in the
 * hidden flags of its parts. Closing runs through the advertisement's own button, so the cell
 * itself changes only when the hidden callback arrives.
 */
#include "AdvertiseFloorCell.h"

#include "ADDataSubItem2988.h"
#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "CMLogMessage.h"
#include "Graphics/Context.h"
#include "SystemInfoFunc.h"
#include "ThemeAddition.h"
#include "UIImage+Util.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace AdvertiseFloorCell_cpp {

// The promotion icon: a loudspeaker in an orange disc.
gfx::Image drawHome(const std::string& name) {
  // Draws this one icon only; for another name the result is an empty image.
  if (name != "transaction_generallize.png") return {};
  return UIImage_Util::roundStrokedArtwork({30, 30}, [](gfx::Context& ctx) {
    ctx.setFillColor(gfx::Color::fromRGBHex(0xF39800));
    ctx.fillEllipseInRect({1, 1, 28, 28});
    ctx.setFillColor(gfx::Color::white());
    ctx.beginPath();
    ctx.moveTo(8, 12);
    ctx.lineTo(12, 12);
    ctx.lineTo(18, 7.5);
    ctx.lineTo(18, 22.5);
    ctx.lineTo(12, 18);
    ctx.lineTo(8, 18);
    ctx.closePath();
    ctx.fillPath();
    ctx.setStrokeColor(gfx::Color::white());
    ctx.setLineWidth(1.6);
    ctx.beginPath();
    ctx.moveTo(21, 11.5);
    ctx.addCurve({22.5, 13.5}, {22.5, 16.5}, {21, 18.5});
    ctx.strokePath();
  });
}

}  // namespace AdvertiseFloorCell_cpp

namespace AFC = AdvertiseFloorCell_cpp;

// The request cannot move into the constructor: its callbacks need a weak pointer to the cell, and
// that exists only once make_shared has returned. A cell built directly through the constructor
// has no advertisement view.
std::shared_ptr<AdvertiseFloorCell> AdvertiseFloorCell::make(std::string reuseIdentifier,
                                                             std::weak_ptr<AdvertiseFloorCellDelegate> delegate) {
  auto cell = std::make_shared<AdvertiseFloorCell>(std::move(reuseIdentifier), std::move(delegate));
  cell->requestAdvert();
  return cell;
}

// Widths come from the screen, not from the cell's bounds, and are fixed here; only the selection
// background resizes with the cell.
AdvertiseFloorCell::AdvertiseFloorCell(std::string reuseIdentifier, std::weak_ptr<AdvertiseFloorCellDelegate> delegate)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)), delegate_(std::move(delegate)) {
  const double w = ui::Screen::main().bounds().width();
  auto selected = std::make_shared<ui::View>(bounds());
  selected->setBackgroundColor(gfx::Color::clear());
  selected->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  setSelectedBackgroundView(selected);
  setClipsToBounds(true);
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());

  photoView_ = std::make_shared<ui::ImageView>(gfx::Rect{10, 13, 30, 30});
  photoView_->setImage(UIImage_Util::shippedOrDrawnArtwork("Home", "transaction_generallize.png", AFC::drawHome));
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{45, 13, 200, 30});
  titleLabel_->setTextAlignment(gfx::TextAlignment::Left);
  titleLabel_->setFont(gfx::Font::systemFont(SystemInfoFunc::deviceName() == "iPhone7,2" ? 15 : 14));
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  ThemeAddition::setThemeTextColor(titleLabel_, 335);

  closeBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  closeBtn_->setFrame({w - 50, 13, 40, 20});
  closeBtn_->setTitle("关闭");
  ThemeAddition::setThemeTitleColor(closeBtn_, 364);
  closeBtn_->titleLabel()->setFont(gfx::Font::systemFont(11));
  closeBtn_->layer()->setCornerRadius(3);
  closeBtn_->layer()->setBorderWidth(0.5);
  ThemeAddition::setThemeBorderColor(closeBtn_->layer(), 364);
  // Stays hidden until advertShown finds a visible close button on the advertisement itself.
  closeBtn_->setHidden(true);
  closeBtn_->addTarget([this](ui::Control&, const ui::Event*) { closeBtnClick(); }, ui::ControlEvents::TouchUpInside);

  sepLineImgView_ = std::make_shared<ui::View>(gfx::Rect{10, 62, w - 20, 0.5});
  ThemeAddition::setThemeBackgroundColor(sepLineImgView_, 350);

  for (const auto& v : std::initializer_list<ui::ViewPtr>{photoView_, titleLabel_, closeBtn_, sepLineImgView_})
    contentView()->addSubview(v);
}

AdvertiseFloorCell::~AdvertiseFloorCell() = default;

// The early return makes a second call harmless: one cell holds one advertisement view and adds it
// once.
void AdvertiseFloorCell::requestAdvert() {
  if (adView_) return;
  const double w = ui::Screen::main().bounds().width();
  // The cell owns the advertisement view, which is given these callbacks. A strong pointer in them
  // could make the two keep each other alive, so they hold a weak one and do nothing once the cell
  // is gone.
  std::weak_ptr<AdvertiseFloorCell> weak = sharedAs<AdvertiseFloorCell>();
  adView_ = AdvertisementView::viewWithRect(
      {45, 53, w - 55, 47}, uint64_t(kSlot),
      [weak](AdvertisementView& view) {
        if (auto self = weak.lock()) self->advertShown(view);
      },
      [weak](AdvertisementView& view) {
        if (auto self = weak.lock()) self->advertHidden(view);
      });
  adView_->setCarouselHandle([weak](AdvertisementView& view, int64_t index) {
    if (auto self = weak.lock()) self->advertTurned(view, index);
  });
  contentView()->addSubview(adView_);
}

// Tells two cases apart: no value when there is no configuration or the index lies outside the
// list, so callers leave the title as it is; an empty string when the entry is not an
// ADDataSubItem2988, so callers clear it.
std::optional<std::string> AdvertiseFloorCell::titleAt(AdvertisementView& view, int64_t index) const {
  if (!view.config()) return std::nullopt;
  const fnd::Value list = view.config()->dataList();
  if (index < 0 || size_t(index) >= list.count()) return std::nullopt;
  auto adv = list[size_t(index)].objectAs<ADDataSubItem2988>();
  return adv ? adv->text() : std::string();
}

void AdvertiseFloorCell::showParts(bool on) {
  titleLabel_->setHidden(!on);
  sepLineImgView_->setHidden(!on);
  photoView_->setHidden(!on);
}

// On a 320-point screen the advertisement is 265 wide. With a fitting height of 47, and if
// sizeToFit leaves that frame alone, it spans y 53 to 100; the separator goes to 109 and the
// host's row of h + 63 is 110 high.
void AdvertiseFloorCell::advertShown(AdvertisementView& view) {
  const double h = view.config() ? view.config()->getFitHeightWithWidth(view.frame().width()) : 0;
  if (h <= 0) {
    // No picture to size the floor by: nothing worth a row.
    advertHidden(view);
    return;
  }
  // The cell's button mirrors the advertisement's: it shows only if that one exists and is visible
  // at this moment.
  closeBtn_->setHidden(!view.closeBtn() || view.closeBtn()->isHidden());
  gfx::Rect f = view.frame();
  f.size.height = h;
  view.setFrame(f);
  view.sizeToFit();
  gfx::Rect sep = sepLineImgView_->frame();
  // The host's row ends 10 under the advertisement and the cell clips: the line goes one point
  // above that foot, where the empty floor has it (62 of 63), not on it where nothing shows.
  sep.origin.y = view.frame().maxY() + 9;
  sepLineImgView_->setFrame(sep);
  // The delegate gets the advertisement's height alone, not the row's; the host adds the space for
  // the title and margins.
  if (auto d = delegate_.lock()) d->adverFloorCell(*this, h, true);
  // Starts with the first entry; advertTurned changes the title as the carousel moves.
  if (const auto title = titleAt(view, 0)) titleLabel_->setText(*title);
  showParts(true);
  CMLOG(CMLogLevelInfo, "advertise view show ");
}

// Reached from the hidden callback and also from advertShown when there is no usable height, so
// both cases end in the same report of 0 and false.
void AdvertiseFloorCell::advertHidden(AdvertisementView& view) {
  closeBtn_->setHidden(true);
  if (view.closeBtn()) view.closeBtn()->setHidden(true);
  if (auto d = delegate_.lock()) d->adverFloorCell(*this, 0, false);
  CMLOG(CMLogLevelInfo, "advertise view hidden ");
  showParts(false);
}

void AdvertiseFloorCell::advertTurned(AdvertisementView& view, int64_t index) {
  // An advertisement without a text clears the title: the one before would name the wrong one.
  if (const auto title = titleAt(view, index)) titleLabel_->setText(*title);
}

// Passes the tap on and hides nothing here. Without an advertisement view, or without a close
// button on it, the tap has no effect.
void AdvertiseFloorCell::closeBtnClick() {
  if (adView_ && adView_->closeBtn()) adView_->closeBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
}

}  // namespace yrk
