#include "YRKYDZTViewController.h"

#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "ShellArtwork.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKNewsDocument.h"
#include "YRKWebMarketResponseDataBase.h"
#include "YRKYDZTDetailViewController.h"

namespace yrk {

namespace YRKYDZTViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

constexpr int64_t kImageTag = 43241, kTitleTag = 34221, kTopicTag = 3211, kDateTag = 5211, kStarTag = 42121,
                  kArrowTag = 21112;
constexpr gfx::Color kTextColor = gfx::Color::fromRGB(136, 136, 136);

template <class T>
std::shared_ptr<T> tagged(ui::TableViewCell& cell, int64_t tag, const std::function<std::shared_ptr<T>()>& make) {
  for (const auto& sub : cell.contentView()->subviews())
    if (sub->tag() == tag)
      if (auto found = std::dynamic_pointer_cast<T>(sub)) return found;
  auto made = make();
  made->setTag(tag);
  cell.contentView()->addSubview(made);
  return made;
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame) { return ui::makeLabel(frame, gfx::Font::systemFont(14), kTextColor); }

double cellWidth(ui::TableViewCell& cell) {
  const double w = cell.bounds().width();
  return w > 0 ? w : ui::Screen::main().bounds().width();
}

}  // namespace YRKYDZTViewController_detail

namespace YDZD = YRKYDZTViewController_detail;

namespace YDZTCell {

std::shared_ptr<ui::ImageView> ydImageView(ui::TableViewCell& cell) {
  return YDZD::tagged<ui::ImageView>(cell, YDZD::kImageTag, [] {
    auto image = std::make_shared<ui::ImageView>(gfx::Rect{10, 10, 50, 50});
    image->setImage(gfx::Image::solidColor(gfx::Color::fromRGB(200, 200, 200), {1, 1}));
    return image;
  });
}

std::shared_ptr<ui::Label> ydLabelTitle(ui::TableViewCell& cell) {
  const double w = YDZD::cellWidth(cell);
  return YDZD::tagged<ui::Label>(cell, YDZD::kTitleTag, [w] { return YDZD::label({70, 10, w - 80, 17}); });
}

std::shared_ptr<ui::Label> ydLabelXgzt(ui::TableViewCell& cell) {
  return YDZD::tagged<ui::Label>(cell, YDZD::kTopicTag, [] { return YDZD::label({70, 50, 125, 17}); });
}

std::shared_ptr<ui::Label> ydLabelDate(ui::TableViewCell& cell) {
  const double w = YDZD::cellWidth(cell);
  return YDZD::tagged<ui::Label>(cell, YDZD::kDateTag, [w] { return YDZD::label({w - 50, 50, 40, 17}); });
}

std::shared_ptr<YRKThemeStarView> setStarLevel(ui::TableViewCell& cell, int64_t level) {
  auto stars = YDZD::tagged<YRKThemeStarView>(cell, YDZD::kStarTag,
                                              [] { return std::make_shared<YRKThemeStarView>(gfx::Rect{70, 30, 80, 17}); });
  stars->setRating(level);
  return stars;
}

void showArrow(ui::TableViewCell& cell) {
  const double w = YDZD::cellWidth(cell);
  YDZD::tagged<ui::ImageView>(cell, YDZD::kArrowTag, [w] {
    auto arrow = std::make_shared<ui::ImageView>(ShellArtwork::image("arrow_17x27"));
    arrow->setFrame({w - 30, 27, 12, 15});
    return arrow;
  });
}

}  // namespace YDZTCell

void YRKYDZTViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("异动主题");
  setShowNav(true);
  bindNavigationPage(this);
  if (newsServer_.empty()) newsServer_ = YRKNewsDocument::newsServer();
}

void YRKYDZTViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YDZD::CNI::setBackBtn(*this);
  YDZD::CNI::setSearchBtnItem(*this);
  YDZD::CNI::setRefreshBtnItem(*this);
  mainTableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  mainTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  mainTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  mainTableView_->setBackgroundColor(gfx::Color::clear());
  auto self = sharedAs<YRKYDZTViewController>();
  mainTableView_->setDataSource(self);
  mainTableView_->setTableDelegate(self);
  view()->addSubview(mainTableView_);
}

void YRKYDZTViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  if (ydItems_.count() == 0) refreshData(fnd::Value());
}

void YRKYDZTViewController::refreshData(const fnd::Value&) {
  std::weak_ptr<YRKYDZTViewController> weak = sharedAs<YRKYDZTViewController>();
  YRKNewsDocument::load(newsServer_ + kDocumentPath, [weak](YRKNewsDocument::Result result) {
    auto self = weak.lock();
    if (!self) return;
    const fnd::Value items = result.document["data"];
    if (result.loaded() && items.isArray()) self->ydItems_ = items;
    YDZD::CNI::endRefreshAnimation(*self);
    if (self->mainTableView_) self->mainTableView_->reloadData();
  });
}

void YRKYDZTViewController::handleRefreshBtnPressed(const Sender& sender) {
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  if (mainTableView_) mainTableView_->reloadData();
  YDZD::CNI::endRefreshAnimation(*this);
}

int64_t YRKYDZTViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(ydItems_.count());
}

ui::TableViewCellPtr YRKYDZTViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier("ydidf");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "ydidf");
    cell->setFrame({0, 0, ui::Screen::main().bounds().width(), kRowHeight});
    cell->setBackgroundColor(gfx::Color::clear());
    auto selected = std::make_shared<ui::View>();
    selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
    cell->setSelectedBackgroundView(selected);
    YDZTCell::showArrow(*cell);
  }
  const fnd::Value theme = ydItems_.at(static_cast<size_t>(indexPath.row));
  UIImageView_YRKURLCache::yrk_setImageWithURL(YDZTCell::ydImageView(*cell), theme.stringFor("imgurl"));
  YDZTCell::ydLabelDate(*cell)->setText(
      fnd::DateFormatter::format(fnd::Date::now(), "MM-dd", fnd::Locale::posix(), fnd::TimeZone::local()));
  YDZTCell::ydLabelTitle(*cell)->setText(theme.stringFor("title"));
  YDZTCell::ydLabelXgzt(*cell)->setText("相关主题：" + theme.stringFor("topical"));
  YDZTCell::setStarLevel(*cell, YRKWebMarketResponseDataBase::integerOf(theme["star"]));
  return cell;
}

void YRKYDZTViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  const fnd::Value theme = ydItems_.at(static_cast<size_t>(indexPath.row));
  auto detail = CMViewController::create<YRKYDZTDetailViewController>(theme.stringFor("url"),
                                                                       "相关主题：" + theme.stringFor("topical"));
  if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

}  // namespace yrk
