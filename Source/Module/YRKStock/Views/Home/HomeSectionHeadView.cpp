/*
 * Builds the header band of the home table and keeps its quotes, colours and hot strip current.
 * The constructor creates the permanent views, then layoutColumns places them and updateTheme
 * colours them, so both need the views to exist. Pushed and listed quotes go the same way: into a
 * column and, when there are lists, back into those. The hot strip is made at its first showing
 * and afterwards only shown or hidden. With a section type other than 0 the child views stay null,
 * so the public methods return early or test the pointer before using them.
 */
#include "HomeSectionHeadView.h"

#include <algorithm>

#include "CMDodEdarCarouselView.h"
#include "HomeDataHandler.h"
#include "HomeViewServices.h"
#include "HomeViewsTheme.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

namespace HomeSectionHeadView_detail {

constexpr double kTop = 60;
constexpr double kHandleWidth = 25;

double shorterSide() {
  const gfx::Size s = ui::Screen::main().bounds().size;
  return std::min(s.width, s.height);
}

}  // namespace HomeSectionHeadView_detail

HomeSectionHeadView::HomeSectionHeadView(const gfx::Rect& frame,
                                         const std::shared_ptr<HomeSectionHeadViewDelegate>& delegate,
                                         int32_t sectionType, std::shared_ptr<HomeStockLists> lists)
    : ui::View(frame), sectionType_(sectionType), lists_(lists ? std::move(lists) : sharedHomeStockLists()) {
  namespace d = HomeSectionHeadView_detail;
  setBackgroundColor(home::themeColor(20));
  // Registered before the section type is tested, so a header without children still follows the
  // theme with its background. The callback holds a bare this, which is why the destructor removes
  // the token.
  themeToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { updateTheme(); });
  if (sectionType_ != 0) return;
  const double w = ui::Screen::main().bounds().size.width;
  const double c = w / 3;
  // May be null when neither the argument nor the shared lists exist; the columns then start
  // without a stock.
  auto* l = lists_.get();
  shColView_ = std::make_shared<CMHomeStockColView>(gfx::Rect{0, 0, c - 5, d::kTop});
  shColView_->setIdentifier("home-index-sh");
  if (l) shColView_->setStock(l->szItem());
  cyColView_ = std::make_shared<CMHomeStockColView>(gfx::Rect{c, 0, c - 10, d::kTop});
  cyColView_->setIdentifier("home-index-cy");
  if (l) cyColView_->setStock(l->cyItem());
  addSubview(shColView_);
  addSubview(cyColView_);
  answerButton_ = shortcut("新闻", "home_news.png", "home-news");
  answerButton_->addTarget(
      [](ui::Control&, const ui::Event*) {
        HomeViewServices::record(1148);
        if (auto& open = HomeViewServices::shared().openNews) open();
      },
      ui::ControlEvents::TouchUpInside);
  capitalButton_ = shortcut("资金", "home_capital.png", "home-capital");
  capitalButton_->addTarget(
      [](ui::Control&, const ui::Event*) {
        HomeViewServices::record(1186);
        if (auto& open = HomeViewServices::shared().openCapital) open();
      },
      ui::ControlEvents::TouchUpInside);
  // Tag 1 is the picture that shortcut put into the button. The pointers are kept because
  // updateTheme sets a newly tinted picture at every theme change.
  answerIcon_ = std::dynamic_pointer_cast<ui::ImageView>(answerButton_->viewWithTag(1));
  capitalIcon_ = std::dynamic_pointer_cast<ui::ImageView>(capitalButton_->viewWithTag(1));
  for (int i = 0; i < 5; ++i) {
    auto line = std::make_shared<ui::ImageView>();
    hairlines_.push_back(line);
    addSubview(line);
  }
  hairlines_[3]->setFrame({0, d::kTop, w, 0.5});
  hairlines_[4]->setFrame({0, 95.5, w, 0.5});
  barView_ = std::make_shared<CMHomeBarView>(gfx::Rect{0, d::kTop, w, 36});
  barView_->setAdelegate(delegate);
  addSubview(barView_);
  // The bar covers y 60 to 96 and was added after the lines, so the bottom line at 95.5 would lie
  // hidden beneath it.
  bringSubviewToFront(hairlines_[4].get());
  layoutColumns(false);
  updateTheme();
}

HomeSectionHeadView::~HomeSectionHeadView() { fnd::NotificationCenter::defaultCenter().removeObserver(themeToken_); }

HomeStockLists* HomeSectionHeadView::lists() const { return lists_.get(); }

// Builds a button without a frame of its own, which layoutColumns sets later; the picture itself
// comes from updateTheme. The children refuse touches so that a tap on them reaches the button.
std::shared_ptr<ui::Button> HomeSectionHeadView::shortcut(const std::string& title, const std::string&,
                                                          const char* identifier) {
  const double c = ui::Screen::main().bounds().size.width / 3;
  const double b = (c + 10) / 2;
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setIdentifier(identifier);
  button->setBackgroundColor(gfx::Color::clear());
  // Centres the 25-point picture in a button of width b: at 375 points c is 125, b is 67.5 and x
  // is 33.75 - 12.5 = 21.25.
  auto image = std::make_shared<ui::ImageView>(gfx::Rect{(c + 10) / 4 - 12.5, 8, 25, 25});
  image->setTag(1);
  image->setUserInteractionEnabled(false);
  button->addSubview(image);
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, 33, b, 25});
  label->setText(title);
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setFont(gfx::Font::systemFont(14));
  label->setBackgroundColor(gfx::Color::clear());
  label->setTag(2);
  label->setUserInteractionEnabled(false);
  button->addSubview(label);
  addSubview(button);
  return button;
}

// Places columns, buttons and vertical lines in one of two layouts. At 375 points the wide one
// starts the buttons at 240 and ends them at 375; the narrow one starts them at 223 and ends them
// at 358, leaving 17 points free. The narrow layout measures the shorter screen side, so turning
// the screen does not stretch it.
void HomeSectionHeadView::layoutColumns(bool narrow) {
  namespace d = HomeSectionHeadView_detail;
  const double w = narrow ? d::shorterSide() : ui::Screen::main().bounds().size.width;
  const double c = w / 3;
  const double b = (c + 10) / 2;
  const double shWidth = narrow ? c - 13.5 : c - 5;
  const double cyX = narrow ? c - 13.5 : c;
  const double cyWidth = narrow ? c - 18.5 : c - 10;
  const double news = narrow ? 2 * w / 3 - 27 : 2 * w / 3 - 10;
  shColView_->setFrame({0, 0, shWidth, d::kTop});
  cyColView_->setFrame({cyX, 0, cyWidth, d::kTop});
  hairlines_[0]->setFrame({shWidth, 0, 0.5, d::kTop});
  hairlines_[1]->setFrame({news, 0, 0.5, d::kTop});
  answerButton_->setFrame({news, 0, b, d::kTop});
  hairlines_[2]->setFrame({news + b, 0, 0.5, d::kTop});
  capitalButton_->setFrame({news + b, 0, b, d::kTop});
  // The columns place their labels by their own size, so this has to follow the new frames.
  shColView_->resizeSubviews();
  cyColView_->resizeSubviews();
}

void HomeSectionHeadView::refreshHeaderViewDataWithData(
    const std::map<std::string, std::shared_ptr<ProductListItem>>& pushed) {
  if (sectionType_ != 0) return;
  auto* l = lists();
  struct Index {
    const char* code;
    CMHomeStockColView* column;
    bool sh;
  };
  // An index missing from the push, or pushed as null, keeps its column and its stored item.
  for (const Index& index : {Index{"SH000001", shColView_.get(), true}, Index{"SZ399006", cyColView_.get(), false}}) {
    auto it = pushed.find(index.code);
    if (it == pushed.end() || !it->second) continue;
    // The stored item is filled in place when there is one; otherwise a new item is made and, if
    // there are lists, stored in them.
    std::shared_ptr<YRKStockListItem> item = l ? (index.sh ? l->szItem() : l->cyItem()) : nullptr;
    if (!item) item = std::make_shared<YRKStockListItem>();
    HomeDataHandler::convertData2978To2955(it->second.get(), item.get());
    index.column->setStock(item);
    if (l) index.sh ? l->setSzItem(item) : l->setCyItem(item);
  }
}

void HomeSectionHeadView::refreshHeaderViewDataWithArray(const std::vector<std::shared_ptr<YRKStockListItem>>& items) {
  if (sectionType_ != 0) return;
  auto* l = lists();
  for (const auto& item : items) {
    if (!item) continue;
    // Whatever is not "SH000001" goes to the second column, so with several such items the last
    // one stays.
    if (item->code() == "SH000001") {
      shColView_->setStock(item);
      if (l) l->setSzItem(item);
    } else {
      cyColView_->setStock(item);
      if (l) l->setCyItem(item);
    }
  }
}

void HomeSectionHeadView::showHomeHotViewWithData(const std::shared_ptr<YRKWSHomeHotResp>& data) {
  namespace d = HomeSectionHeadView_detail;
  if (sectionType_ != 0) return;
  // Runs even when data is null: the strip is then shown with the items it already had.
  layoutColumns(true);
  if (!hotView_) {
    // The strip places itself against the right edge; of the frame it takes the y and height.
    hotView_ = std::make_shared<CMDodEdarCarouselView>(gfx::Rect{0, 0, 0, d::kTop}, d::kHandleWidth, 4);
    hotView_->setIdentifier("home-hot-strip");
    hotView_->setCountId(kHotCountId);
    // A tapped anchor opens its link (its room).
    hotView_->setItemClick([](const OwnerInfoPtr& owner) {
      if (!owner || owner->linkUrl().empty()) return;
      if (auto& open = HomeViewServices::shared().openLink) open(owner->linkUrl());
    });
    addSubview(hotView_);
  }
  hotView_->setHidden(false);
  if (data) hotView_->setItemDatas(data->ownerlist());
}

void HomeSectionHeadView::hideHomeHotView() {
  if (sectionType_ != 0) return;
  layoutColumns(false);
  if (hotView_) hotView_->setHidden(true);
}

void HomeSectionHeadView::showCarousel() {
  if (hotView_) hotView_->startCarousel();
}

void HomeSectionHeadView::endCarousel() {
  if (hotView_) hotView_->endCarousel();
}

void HomeSectionHeadView::setHeaderBarViewShow(bool show) {
  if (barView_) barView_->setAmountLabelTagShow(show);
}

void HomeSectionHeadView::updateTheme() {
  setBackgroundColor(home::themeColor(20));
  // Has to precede the lines below, since the icons, buttons and columns are null for other
  // section types.
  if (sectionType_ != 0) return;
  if (hotView_) hotView_->updateTheme();
  answerIcon_->setImage(home::tinted("home_news.png", home::themeColor(382)));
  capitalIcon_->setImage(home::tinted("home_capital.png", home::themeColor(382)));
  for (const auto& button : {answerButton_, capitalButton_})
    if (auto label = std::dynamic_pointer_cast<ui::Label>(button->viewWithTag(2)))
      label->setTextColor(home::themeColor(380));
  const gfx::Image line = UIImage_Util::imageWithColor(home::themeColor(381));
  for (const auto& h : hairlines_) h->setImage(line);
  shColView_->resizeSubviews();
  cyColView_->resizeSubviews();
}

}  // namespace yrk
