/*
 * Draws the first advertisement of a slot and shows the view, or hides it when the slot has none.
 * Entering a superview and receiving a configuration both lead to the same set-up, which clears
 * the old content, draws through the delegate or a label, and then sends the visibility callbacks.
 */
#include "AdvertisementView.h"

#include <mutex>
#include <utility>

namespace yrk {

namespace AdvertisementView_detail {

std::mutex& makerGuard() {
  static auto* m = new std::mutex();
  return *m;
}

AdvertisementView::Maker& installedMaker() {
  static auto* maker = new AdvertisementView::Maker();
  return *maker;
}

}  // namespace AdvertisementView_detail

namespace AdD = AdvertisementView_detail;

AdvertisementView::AdvertisementView(const gfx::Rect& frame, AdvertisementConfig config)
    : ui::View(frame), config_(std::move(config)) {
  setBackgroundColor(gfx::Color::clear());
  itemView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, frame.width(), frame.height()});
  itemView_->setBackgroundColor(gfx::Color::clear());
  itemView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  addSubview(itemView_);
  // Stays hidden until set-up finds an advertisement to show.
  setHidden(true);
}

std::shared_ptr<AdvertisementView> AdvertisementView::viewWithFrame(const gfx::Rect& frame, const AdvertisementConfig& config) {
  // The maker is copied under the lock and run outside it, so a maker may itself call setMaker or
  // viewWithFrame without deadlock. If it returns null, the plain view is made.
  Maker maker;
  {
    std::lock_guard lock(AdD::makerGuard());
    maker = AdD::installedMaker();
  }
  if (maker)
    if (auto view = maker(frame, config)) return view;
  return std::make_shared<AdvertisementView>(frame, config);
}

void AdvertisementView::setMaker(Maker maker) {
  std::lock_guard lock(AdD::makerGuard());
  AdD::installedMaker() = std::move(maker);
}

void AdvertisementView::setConfig(AdvertisementConfig config) {
  config_ = std::move(config);
  setUp();
}

void AdvertisementView::didMoveToSuperview() {
  ui::View::didMoveToSuperview();
  // This is also called on removal, when there is no superview and nothing should be drawn or
  // announced.
  if (superview()) setUp();
}

void AdvertisementView::setUp() {
  for (const auto& child : itemView_->subviews()) child->removeFromSuperview();
  labels_.clear();
  if (config_.advertiementConfigData.dataList.empty()) {
    hideAdvertisement();
    return;
  }
  drawItem(0);
  showAdvertisment();
}

void AdvertisementView::drawItem(int64_t index) {
  // When the delegate draws the item itself, no label is made and labels() stays empty.
  if (auto d = delegate())
    if (d->AdvertisementView(*this, *itemView_, index)) return;
  const auto& items = config_.advertiementConfigData.dataList;
  if (index < 0 || size_t(index) >= items.size()) return;
  auto label = std::make_shared<ui::Label>(itemView_->bounds());
  label->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  label->setBackgroundColor(gfx::Color::clear());
  label->setFont(textFont_.value_or(gfx::Font::systemFont(kDefaultTextSize)));
  label->setNumberOfLines(0);
  label->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  label->setTextAlignment(textAlignment_);
  label->setTextColor(textColor_.value_or(kDefaultTextColor));
  label->setText(items[size_t(index)].text);
  itemView_->addSubview(label);
  labels_.push_back(std::move(label));
}

void AdvertisementView::showAdvertisment() {
  if (auto d = delegate()) d->AdvertisementViewWillShow(*this);
  setHidden(false);
  // The delegate is held weakly and looked up again, since it may have been replaced or released
  // during the first callback.
  if (auto d = delegate()) d->AdvertisementViewDidShow(*this);
}

void AdvertisementView::hideAdvertisement() {
  if (auto d = delegate()) d->AdvertisementViewWillHide(*this);
  setHidden(true);
}

void AdvertisementView::clickTextAdverWithIndex(int64_t index) {
  const auto& items = config_.advertiementConfigData.dataList;
  if (index < 0 || size_t(index) >= items.size()) return;
  // Counted even when the link is empty or no handler is set. With two advertisements, index 2 or
  // -1 has already returned uncounted.
  ++clickCount_;
  const std::string& callurl = items[size_t(index)].callurl;
  if (!callurl.empty() && openHandler_) openHandler_(callurl);
}

}  // namespace yrk
