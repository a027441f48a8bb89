/*
 * Draws the user card by hand and runs the older header's data request and slot callbacks. The
 * card keeps only its background picture and star control; name and level come from the shared
 * user manager in drawRect. The header passes slot events on to a delegate it holds weakly, so
 * each callback must cope with a delegate that is gone.
 */
#include "CMHomeSmallViews.h"

#include <algorithm>

#include "AdvertisementView.h"
#include "CMViewController.h"
#include "DLUserManagement.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "HomeDataHandler.h"
#include "HomeViewsTheme.h"
#include "MRDPackageData2955.h"
#include "StarLevelViews.h"

namespace yrk {

namespace CMHomeSmallViews_detail {

constexpr double kNameFontSize = 20;
constexpr uint64_t kStars = 5;

}  // namespace CMHomeSmallViews_detail

// ---------------------------------------------------------------- user card

CMLumenCoinView::CMLumenCoinView(const gfx::Rect& frame, const std::shared_ptr<ui::ViewController>& /*controller*/,
                                 const gfx::Image& backgroundImg)
    : ui::View(frame) {
  setClipsToBounds(true);
  setBackgroundColor(gfx::Color::clear());
  InitView(backgroundImg);
}

void CMLumenCoinView::InitView(const gfx::Image& backgroundImg) {
  // The ground picture is drawn under the portrait and the name (a picture view over the whole
  // card would cover them).
  backgroundImg_ = backgroundImg;
  // With 4 points of padding, five stars 8 points wide fill the width exactly: 5 × 8 + 4 × 4 = 56.
  starView_ = std::make_shared<StarLevelView>(gfx::Rect{58, 40, 56, 8});
  starView_->setFullStarImg(home::image("wc_brightstar.png"));
  starView_->setNoneStarImg(home::image("wc_darkstar.png"));
  starView_->setTotalVal(CMHomeSmallViews_detail::kStars);
  starView_->setPadding(4);
  starView_->setBackgroundColor(gfx::Color::clear());
  addSubview(starView_);
}

std::string CMLumenCoinView::shownName() {
  auto& users = DLUserManagement::sharedInstance();
  const auto nick = users.userNickName();
  // An empty nickname counts as none, so the card falls back to the user name instead of showing a
  // blank.
  return nick && !nick->empty() ? *nick : users.userName();
}

void CMLumenCoinView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace d = CMHomeSmallViews_detail;
  // Later drawing covers earlier drawing, so the background picture must come before the portrait
  // and the name.
  ui::View::drawRect(ctx, rect);
  if (!backgroundImg_.isNull()) ctx.drawImage(backgroundImg_, bounds());
  ctx.drawImage(home::image("wc_portrait.png"), {15, 21.5, 18, 18});
  const gfx::Font font = gfx::Font::systemFont(d::kNameFontSize);
  const std::string name = shownName();
  // A card 200 wide leaves 141 points for the name; the lower bound of 0 keeps a card narrower
  // than 59 from giving a negative width.
  const gfx::Rect box{49, 18, std::max(0.0, bounds().width() - 59), 20};
  // Centred on the box's middle, as a label centres a line taller than its box.
  const double h = gfx::measureText(name, font, {box.width(), 0}, gfx::LineBreakMode::TruncateTail, 1).height;
  // A text 24 high in the box of 20 starts at 18 + (20 − 24) / 2 = 16, two points above the box
  // and ending two below it.
  gfx::drawText(ctx, name, {box.x(), box.y() + (box.height() - h) / 2, box.width(), h}, font,
                home::themeColor(kNameColorID, gfx::Color::white()), gfx::TextAlignment::Left,
                gfx::LineBreakMode::TruncateTail, 1);
  // Nothing here listens for a login change, so a new name or level appears only at the next draw.
  starView_->setStarLevel(double(DLUserManagement::sharedInstance().userLevel()));
}

// ---------------------------------------------------------------- older header

CMHomeHeaderView::CMHomeHeaderView(const gfx::Rect& frame, std::weak_ptr<CMHomeHeaderViewDelegate> delegate)
    : ui::View(frame), dataHandler_(HomeDataHandler::create()), delegate_(std::move(delegate)) {
  setBackgroundColor(gfx::Color::fromRGB(29, 32, 39));
}

CMHomeHeaderView::~CMHomeHeaderView() = default;

void CMHomeHeaderView::requestStockViewsdata() {
  // The header must already be owned by a shared_ptr, so this can't be called from its
  // constructor. The weak capture keeps a pending request from holding the header alive.
  std::weak_ptr<CMHomeHeaderView> weak = std::static_pointer_cast<CMHomeHeaderView>(shared_from_this());
  dataHandler_->requestSZZZWithCallBack([weak](const std::shared_ptr<MRDPackageData2955>& reply) {
    auto self = weak.lock();
    // A null reply, like an empty list below, leaves the previous leftItem_ in place.
    if (!self || !reply) return;
    const auto rows = reply->rows();
    if (!rows.empty()) self->refreshLeftStockViewData(rows.front());
  });
}

void CMHomeHeaderView::refreshLeftStockViewData(const std::shared_ptr<YRKStockListItem>& item) { leftItem_ = item; }

void CMHomeHeaderView::AdvertisementViewWillShow(AdvertisementView& view) {
  // The delegate is told before the slot is sized, so a frame it sets in this call is the one
  // sizeToFit works from.
  if (auto d = delegate()) d->homeHeaderViewAdvertiseViewIsShow(*this, view, true);
  // The slot's layout pass at the size the host gave it (a slot keeps the size it is asked for).
  view.sizeToFit();
}

void CMHomeHeaderView::AdvertisementViewWillHide(AdvertisementView& view) {
  if (auto d = delegate()) d->homeHeaderViewAdvertiseViewIsShow(*this, view, false);
}

bool CMHomeHeaderView::AdvertisementViewIsForbidPreView(AdvertisementView&) {
  // The cast yields null both for an expired delegate and for one that is not a page; in either
  // case previews stay allowed.
  auto page = std::dynamic_pointer_cast<CMViewController>(delegate());
  return page && !page->isVisible();
}

}  // namespace yrk
