/*
 * Builds the gift panel, lays the gifts out as pages in a scroll view and turns taps into purchase
 * messages for the panel's delegate. A tapped item asks the panel through willSelectItem, toggles
 * itself and reports to didSelectItem, which keeps selectedItem_ in step; sendGift works from that
 * one selection. Plain gifts go out at once, while combo gifts gather in pending_ under a mutex
 * until a main-queue timer hands the batch on. The panel is also the delegate of its send button
 * and scroll view, so create() first gives it a shared owner and then calls buildChildren(), which
 * needs one.
 */
#include "YRKGiftGivingView.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIImage+Util.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"

namespace yrk {

namespace gift_giving_view_detail {

// Shared by the balance caption and by the recharge button's title, border and pressed fill, so a
// change here shows in all of them.
const gfx::Color kBlue = gfx::Color::fromRGB(7, 125, 243);
const gfx::Color kTipColor = gfx::Color::fromRGB(243, 103, 94);
const gfx::Color kPriceColor = gfx::Color::fromRGB(77, 118, 202);

// Colours by byte offset, so the text has to begin with the three-character caption; with another
// multi-byte prefix the cut could fall inside a character. A text shorter than nine bytes becomes
// all head and the white part stays empty.
gfx::AttributedString balanceText(const std::string& text) {
  gfx::TextAttributes head, rest;
  head.font = rest.font = gfx::Font::systemFont(15);
  head.foregroundColor = kBlue;
  rest.foregroundColor = gfx::Color::white();
  // "余额：" is three characters of three bytes each.
  const size_t split = std::min<size_t>(text.size(), 9);
  gfx::AttributedString out(text.substr(0, split), head);
  out.append(gfx::AttributedString(text.substr(split), rest));
  return out;
}

}  // namespace gift_giving_view_detail

namespace ggvd = gift_giving_view_detail;

const gfx::Color YRKGiftGivingView::kIdleColor = gfx::Color::fromRGB(184, 184, 184);
const gfx::Color YRKGiftGivingView::kSelectedColor = gfx::Color::fromRGB(88, 131, 219);

// ---------------------------------------------------------------- YRKGiftItemView

YRKGiftItemView::YRKGiftItemView(const gfx::Rect& frame, YRKGiftModelPtr model)
    : ui::View(frame), giftModel_(std::move(model)) {
  // An item without a model is still built: it gets id 0, price 0 and no picture request.
  setIdentifier("gift-item-" + std::to_string(giftModel_ ? giftModel_->giftId() : 0));
  picture_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, kPictureWidth, kPictureHeight});
  picture_->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(picture_);
  if (giftModel_ && !giftModel_->giftImgUrl().empty())
    UIImageView_YRKURLCache::yrk_setImageWithURL(picture_, giftModel_->giftImgUrl());
  // Starts at x = 62 and is 15 wide, so it hangs 5 points over the right edge of the 72-point
  // picture.
  marker_ = std::make_shared<ui::ImageView>(gfx::Rect{kPictureWidth - 10, 0, 15, 15});
  addSubview(marker_);
  price_ = std::make_shared<ui::Label>(gfx::Rect{0, frame.height() - 20, kPictureWidth, 20});
  price_->setText(fnd::format("%d 光币", giftModel_ ? giftModel_->price() : 0));
  price_->setFont(gfx::Font::systemFont(12));
  price_->setTextColor(ggvd::kPriceColor);
  price_->setTextAlignment(gfx::TextAlignment::Center);
  price_->setBackgroundColor(gfx::Color::clear());
  addSubview(price_);
  setSelected(false);
}

// Kept out of the constructor because sharedAs needs an existing shared owner. built_ makes a
// second call harmless: two recognisers would toggle the item twice per tap and leave it
// unchanged. The closure holds the item weakly, since the item itself holds the recogniser.
void YRKGiftItemView::buildChildren() {
  if (built_) return;
  built_ = true;
  std::weak_ptr<YRKGiftItemView> weak = sharedAs<YRKGiftItemView>();
  ui::addGestureRecognizer(*this, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapAction();
  }));
}

// Sets the state and the marker without telling the delegate, so the panel can call it from
// didSelectItem without being called back. The selected marker takes precedence over the combo
// marker, which returns on deselection.
void YRKGiftItemView::setSelected(bool selected) {
  selected_ = selected;
  if (selected_)
    marker_->setImage(LiveArtwork::image("gift_selected.png"));
  else if (giftModel_ && giftModel_->allowHit())
    marker_->setImage(LiveArtwork::image("gift_hit.png"));
  else
    marker_->setImage(gfx::Image());
}

// The veto comes before the toggle, so a refused item never changes its look. didSelectItem runs
// after the toggle and can read the new state from the item. Without a live delegate the tap does
// nothing.
void YRKGiftItemView::tapAction() {
  auto d = delegate_.lock();
  if (!d || !d->willSelectItem(*this)) return;
  setSelected(!selected_);
  d->didSelectItem(*this);
}

// ---------------------------------------------------------------- YRKGiftGivingView

int64_t YRKGiftGivingView::gridCount(double length, double a, double b) {
  const int64_t p = static_cast<int64_t>(length / a);
  const int64_t q = static_cast<int64_t>(length / b);
  if (p != 0) return static_cast<int64_t>(std::round(static_cast<float>(p + q) / 2.0f));
  return q != 0 ? q : 1;
}

int64_t YRKGiftGivingView::numberOfColumns(double gridWidth, int32_t deviceClass) {
  return gridCount(gridWidth - 2 * gridMargin(deviceClass), 90, 80);
}

// The constructor is private, which rules out make_shared, hence the plain new. buildChildren has
// to follow the shared_ptr, because it calls sharedAs on the view.
std::shared_ptr<YRKGiftGivingView> YRKGiftGivingView::create(const gfx::Rect& frame, YRKGiftList gifts,
                                                             std::optional<int32_t> deviceClass) {
  const int32_t device = deviceClass ? *deviceClass : YRKAppContext::sharedInstance().predictDeviceType();
  auto view = std::shared_ptr<YRKGiftGivingView>(new YRKGiftGivingView(frame, std::move(gifts), device));
  view->buildChildren();
  return view;
}

YRKGiftGivingView::YRKGiftGivingView(const gfx::Rect& frame, YRKGiftList gifts, int32_t deviceClass)
    : ui::View(frame), giftModels_(std::move(gifts)), deviceClass_(deviceClass) {
  setIdentifier("gift-panel");
}

YRKGiftGivingView::~YRKGiftGivingView() = default;

// Creates the subviews first and places them at the end, because placeBottomBar dereferences all
// of the bottom-bar controls. The button closures capture the panel weakly; a strong capture would
// form a cycle, as the panel owns the buttons.
void YRKGiftGivingView::buildChildren() {
  std::weak_ptr<YRKGiftGivingView> weak = sharedAs<YRKGiftGivingView>();
  tipLabel_ = std::make_shared<ui::Label>();
  tipLabel_->setIdentifier("gift-tip");
  tipLabel_->setText(kTipText);
  tipLabel_->setFont(gfx::Font::systemFont(14));
  tipLabel_->setTextColor(ggvd::kTipColor);
  tipLabel_->setTextAlignment(gfx::TextAlignment::Right);
  tipLabel_->setBackgroundColor(gfx::Color::clear());
  tipLabel_->setHidden(true);
  addSubview(tipLabel_);

  pageControl_ = std::make_shared<ui::PageControl>();
  pageControl_->setIdentifier("gift-pages");
  pageControl_->setHidden(true);
  addSubview(pageControl_);

  balanceLabel_ = std::make_shared<ui::Label>();
  balanceLabel_->setIdentifier("gift-balance");
  balanceLabel_->setBackgroundColor(gfx::Color::clear());
  balanceLabel_->setAttributedText(ggvd::balanceText("余额：--光币"));
  addSubview(balanceLabel_);

  rechargeButton_ = std::make_shared<ui::Button>();
  rechargeButton_->setIdentifier("gift-recharge");
  rechargeButton_->setTitle("充值");
  rechargeButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  rechargeButton_->setTitleColor(ggvd::kBlue);
  rechargeButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
  rechargeButton_->setBackgroundImage(UIImage_Util::imageWithColor(ggvd::kBlue), ui::ControlState::Highlighted);
  rechargeButton_->layer()->setBorderWidth(1);
  rechargeButton_->layer()->setBorderColor(ggvd::kBlue);
  rechargeButton_->layer()->setCornerRadius(5);
  rechargeButton_->setClipsToBounds(true);
  rechargeButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        auto self = weak.lock();
        if (auto d = self ? self->delegate_.lock() : nullptr) d->recharge();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(rechargeButton_);

  sendButton_ = std::make_shared<YRKTimingButton>();
  sendButton_->setIdentifier("gift-send");
  sendButton_->setTotalTime(kCountDownTime);
  sendButton_->setNumber(kCountDownNumber);
  sendButton_->setTitle(kSendTitle);
  sendButton_->titleLabel()->setFont(gfx::Font::systemFont(18));
  sendButton_->setTitleColor(gfx::Color::white());
  sendButton_->setBackgroundColor(kIdleColor);
  sendButton_->setDelegate(sharedAs<YRKGiftGivingView>());
  sendButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->sendGift();
      },
      ui::ControlEvents::TouchUpInside);
  // A child of the send button, so it moves with it. It occupies y 25 to 55 of the 105-point round
  // button, and startTiming insets the button's own title by 25 at the top to make room below it.
  comboLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 25, 105, 30});
  comboLabel_->setText(kComboTitle);
  comboLabel_->setFont(gfx::Font::systemFont(13));
  comboLabel_->setTextColor(gfx::Color::white());
  comboLabel_->setTextAlignment(gfx::TextAlignment::Center);
  comboLabel_->setBackgroundColor(gfx::Color::clear());
  comboLabel_->setHidden(true);
  sendButton_->addSubview(comboLabel_);
  addSubview(sendButton_);

  placeBottomBar();
  // With no gifts there is no scroll view yet; scrollView_ stays null until gifts arrive through
  // resetWithGiftModes.
  if (!giftModels_.empty()) setupWithGifts({0, 0, bounds().width(), bounds().height() - kBottomBarHeight});
}

// Relies on the balance text being set already, since the recharge button is placed from the
// fitted width: a balance 100 wide ends at 121 and puts the button at x = 141. The two send button
// frames repeat those in startTiming and endTiming and must be changed together with them.
void YRKGiftGivingView::placeBottomBar() {
  const double w = bounds().width(), h = bounds().height();
  tipLabel_->setFrame({w - 171, h - 70, 150, 30});
  pageControl_->setFrame({(w - 40) / 2, h - 70, 40, 15});
  const gfx::Size fitted = balanceLabel_->sizeThatFits({1000, 40});
  balanceLabel_->setFrame({21, h - 40, std::ceil(fitted.width), 40});
  rechargeButton_->setFrame({balanceLabel_->frame().maxX() + 20, h - 32.5, 60, 25});
  if (sendButton_->isTiming())
    sendButton_->setFrame({w - 125, h - 125, 105, 105});
  else
    sendButton_->setFrame({w - 88, h - 40, 88, 40});
}

void YRKGiftGivingView::setFrame(const gfx::Rect& frame) {
  const gfx::Size before = bounds().size;
  ui::View::setFrame(frame);
  // A pure move keeps the grid, its page and its items; a size change rebuilds them, because the
  // row and column counts depend on the size. The sendButton_ test covers a call made before
  // buildChildren.
  if (!sendButton_ || frame.size == before || giftModels_.empty()) return;
  placeBottomBar();
  setupWithGifts({0, 0, frame.width(), frame.height() - kBottomBarHeight});
}

void YRKGiftGivingView::resetWithGiftModes(YRKGiftList gifts) {
  giftModels_ = std::move(gifts);
  setupWithGifts({0, 0, bounds().width(), bounds().height() - kBottomBarHeight});
}

// Replaces the whole grid and returns to the first page. Old items lose their delegate first, so
// one that is still held elsewhere can no longer report taps to the panel.
void YRKGiftGivingView::setupWithGifts(const gfx::Rect& grid) {
  if (scrollView_) scrollView_->removeFromSuperview();
  for (auto& item : items_) item->setDelegate({});
  items_.clear();
  scrollView_ = std::make_shared<ui::ScrollView>(grid);
  scrollView_->setBackgroundColor(gfx::Color::clear());
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setDelegate(sharedAs<YRKGiftGivingView>());
  // Index 0 puts the grid behind the other subviews. The round send button reaches 125 points up
  // from the bottom, over the grid, and would otherwise be covered after a rebuild.
  insertSubviewAtIndex(scrollView_, 0);
  currentPage_ = 0;

  const double W = grid.width(), H = grid.height();
  const int64_t rows = numberOfRows(H), columns = numberOfColumns(W, deviceClass_);
  const int64_t perPage = rows * columns;
  const int64_t n = static_cast<int64_t>(giftModels_.size());
  // Rounds up: 17 gifts at 8 per page give (17 + 7) / 8 = 3 pages.
  const int64_t pages = perPage > 0 ? (n + perPage - 1) / perPage : 0;
  pageControl_->setNumberOfPages(pages);
  pageControl_->setCurrentPage(0);
  pageControl_->setHidden(n <= perPage);
  scrollView_->setContentSize({W * double(std::max<int64_t>(pages, 1)), H});

  const double m = gridMargin(deviceClass_);
  const double iw = (W - 2 * m) / double(columns), ih = (H - 14) / double(rows);
  // Only the model is remembered, as the old item view is being thrown away. selectedItem_ is
  // cleared before the loop so that the first equal gift takes the selection and a duplicate
  // further on does not.
  const YRKGiftModelPtr previous = selectedItem_ ? selectedItem_->giftModel() : nullptr;
  selectedItem_.reset();
  std::weak_ptr<YRKGiftItemViewDelegate> self = sharedAs<YRKGiftGivingView>();
  for (int64_t i = 0; i < n; ++i) {
    // perPage is a multiple of columns, so i % columns needs no page correction. With 2 rows of 4,
    // gift 13 lands on page 1, row 5 / 4 = 1, column 1.
    const int64_t page = i / perPage, row = (i % perPage) / columns, column = i % columns;
    const gfx::Rect frame{std::trunc(m + W * double(page) + iw * double(column)),
                          std::trunc(12 + double(row) * (ih + 4)), iw, ih};
    auto item = std::make_shared<YRKGiftItemView>(frame, giftModels_[size_t(i)]);
    item->setDelegate(self);
    item->buildChildren();
    if (previous && previous->isEqual(*item->giftModel()) && !selectedItem_) {
      item->setSelected(true);
      selectedItem_ = item;
    }
    items_.push_back(item);
    scrollView_->addSubview(item);
  }
  // Runs when the gift that was selected is missing from the new list: the send button must lose
  // its selected colour or its count-down.
  if (!selectedItem_ && previous) restyleSendButton();
}

void YRKGiftGivingView::setMoney(int32_t money) {
  money_ = money;
  balanceLabel_->setAttributedText(ggvd::balanceText(fnd::format("余额：%d光币", money)));
  // A new amount changes the label's width, so the label and the recharge button beside it are
  // placed again.
  placeBottomBar();
}

void YRKGiftGivingView::hideGiftView() {
  setAlpha(0);
  tipLabel_->setHidden(true);
  if (sendButton_->isTiming()) sendButton_->endTiming();
}

void YRKGiftGivingView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  const double width = scrollView.bounds().width();
  if (width <= 0) return;
  // Truncation means the page changes once the next one is fully reached: at a width of 320, an
  // offset of 319 is still page 0 and 320 is page 1.
  currentPage_ = static_cast<int64_t>(scrollView.contentOffset().x / width);
  pageControl_->setCurrentPage(currentPage_);
}

bool YRKGiftGivingView::willSelectItem(YRKGiftItemView& item) {
  if (item.giftModel() && item.giftModel()->giftType() == YRKGiftModel::kRedEnvelope) {
    // Returning false after the purchase stops tapAction before it toggles, so the current
    // selection survives a red envelope tap.
    if (auto d = delegate_.lock()) d->buyGift(std::make_shared<YRKGiftMsgModel>(item.giftModel(), 1));
    return false;
  }
  return true;
}

// Call it after selectedItem_ has been updated, as the colour is read from it. During a count-down
// the button is stopped instead, and the panel's endTiming picks the colour.
void YRKGiftGivingView::restyleSendButton() {
  if (sendButton_->isTiming())
    sendButton_->endTiming();
  else
    sendButton_->setBackgroundColor(selectedItem_ ? kSelectedColor : kIdleColor);
}

// The item has toggled already, so its state is compared with selectedItem_: a newly selected item
// replaces the old one, and deselecting the current item leaves none.
void YRKGiftGivingView::didSelectItem(YRKGiftItemView& item) {
  auto shared = item.sharedAs<YRKGiftItemView>();
  if (item.selected() && selectedItem_ != shared) {
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_ = shared;
    tipLabel_->setHidden(true);
    restyleSendButton();
  } else if (!item.selected() && selectedItem_ == shared) {
    selectedItem_.reset();
    restyleSendButton();
  }
}

void YRKGiftGivingView::sendGift() {
  if (!selectedItem_) {
    tipLabel_->setHidden(false);
    return;
  }
  auto d = delegate_.lock();
  if (!d || !d->couldBuyGift()) return;
  // The delegate may have changed the panel (a rebuild, a hide).
  if (!selectedItem_) return;
  const YRKGiftModelPtr gift = selectedItem_->giftModel();
  // Recorded for each accepted tap, including the combo taps that only raise the count of a
  // waiting batch.
  YRKCommonRequestModule::sharedInstance().addOperationItem(gift->countid());
  buildAndSendGiftMsg(gift);
  if (gift->allowHit()) {
    sendButton_->startTiming();
  } else {
    selectedItem_->setSelected(false);
    selectedItem_.reset();
    restyleSendButton();
  }
}

// Repeat taps find the waiting message and raise its count in place. Taps at 0, 0.3 and 0.6 s
// share one message, sent at 1.0 s with a count of 3; later taps do not push the timer back. The
// timer keeps the message alive but not the panel.
void YRKGiftGivingView::buildAndSendGiftMsg(const YRKGiftModelPtr& gift) {
  if (!gift->allowHit()) {
    if (auto d = delegate_.lock()) d->buyGift(std::make_shared<YRKGiftMsgModel>(gift, 1));
    return;
  }
  std::shared_ptr<YRKGiftMsgModel> fresh;
  {
    std::lock_guard lock(pendingMutex_);
    for (const auto& pending : pending_) {
      if (pending->model()->isEqual(*gift)) {
        pending->setHitCount(pending->hitCount() + 1);
        return;
      }
    }
    fresh = std::make_shared<YRKGiftMsgModel>(gift, 1);
    pending_.push_back(fresh);
  }
  std::weak_ptr<YRKGiftGivingView> weak = sharedAs<YRKGiftGivingView>();
  fnd::DispatchQueue::mainQueue().after(kComboDelay, [weak, fresh] {
    if (auto self = weak.lock()) self->sendHitMsg(fresh);
  });
}

// The batch leaves the pending list before the delegate hears of it, so that a delegate that
// calls back into the panel finds the lock free and starts a new batch.
void YRKGiftGivingView::sendHitMsg(const std::shared_ptr<YRKGiftMsgModel>& message) {
  {
    std::lock_guard lock(pendingMutex_);
    std::erase(pending_, message);
  }
  if (auto d = delegate_.lock()) d->buyGift(message);
}

// Returns copies made under the lock, so the caller's list does not change when a batch is counted
// up or sent.
std::vector<std::pair<int32_t, int64_t>> YRKGiftGivingView::pendingBatches() const {
  std::lock_guard lock(pendingMutex_);
  std::vector<std::pair<int32_t, int64_t>> out;
  for (const auto& m : pending_) out.emplace_back(m->model()->giftId(), m->hitCount());
  return out;
}

void YRKGiftGivingView::startTiming(YRKTimingButton& button) {
  // A button that is already counting keeps its round look, so nothing is restyled for it.
  if (button.isTiming()) return;
  const double w = bounds().width(), h = bounds().height();
  button.setFrame({w - 125, h - 125, 105, 105});
  button.setTitleEdgeInsets({25, 0, 0, 0});
  button.setBackgroundColor(gfx::Color::clear());
  button.setBackgroundImage(LiveArtwork::image("gift_send_normal.png"), ui::ControlState::Normal);
  button.setBackgroundImage(LiveArtwork::image("gift_send_highlighted.png"), ui::ControlState::Highlighted);
  comboLabel_->setHidden(false);
}

// Takes back what startTiming changed, and restores the title as well. The background comes from
// selectedItem_, so the selection has to be settled before the count-down is stopped.
void YRKGiftGivingView::endTiming(YRKTimingButton& button) {
  comboLabel_->setHidden(true);
  button.setTitleEdgeInsets({0, 0, 0, 0});
  const double w = bounds().width(), h = bounds().height();
  button.setFrame({w - 88, h - 40, 88, 40});
  button.setTitle(kSendTitle, ui::ControlState::Normal);
  button.setBackgroundImage(gfx::Image(), ui::ControlState::Normal);
  button.setBackgroundImage(gfx::Image(), ui::ControlState::Highlighted);
  button.setBackgroundColor(selectedItem_ ? kSelectedColor : kIdleColor);
}

}  // namespace yrk
