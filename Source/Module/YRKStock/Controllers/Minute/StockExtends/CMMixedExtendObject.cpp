/*
 * Joins rows borrowed from a wrapped news block, a row leading to more news and an advertisement
 * into one section of the page's table. loadData asks the wrapped block for news, takeNews keeps
 * the first items and asks for a reload, and the table then calls back for counts, heights and
 * cells. All row arithmetic rests on the current length of newsListArray_, so the count, height,
 * cell and tap methods must be changed together. The advertisement follows a path of its own: its
 * view reports showing and hiding, which sets adv123Height_ and reloads the table. The wrapped
 * block is used without a null check, so objects have to come from the two init functions.
 */
#include "CMMixedExtendObject.h"

#include <algorithm>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "CMMatrixCellView.h"
#include "CMNewsExtendObject.h"
#include "ThemeAddition.h"
#include "UIImage+Util.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace CMMixedExtendObject_cpp {

double screenWidth() { return ui::Screen::main().bounds().width(); }

}  // namespace CMMixedExtendObject_cpp

namespace MXE = CMMixedExtendObject_cpp;

// ---- MixMoreViewCell

MixMoreViewCell::MixMoreViewCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  const double w = MXE::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(frame());
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  // Placed against the cell's height now and kept at its foot: the row is laid out 35 high later.
  auto line = std::make_shared<ui::ImageView>(gfx::Rect{0, frame().height() - 1, w, 0.5});
  line->setTag(kLineTag);
  line->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  line->setImage(UIImage_Util::imageWithColorSizeAlpha(matrixThemeColor(311), {w, 0.5}, 1));
  contentView()->addSubview(line);
  moreButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  moreButton_->setFrame({0, 0, w, CMMixedExtendObject::kMoreHeight});
  moreButton_->setTitle("更多资讯");
  moreButton_->titleLabel()->setFont(gfx::Font::systemFont(13));
  ThemeAddition::setThemeTitleColor(moreButton_, 12);
  moreButton_->setBackgroundColor(gfx::Color::clear());
  moreButton_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        // The block is held weakly because the table may keep this cell for reuse after the block
        // has gone; a tap then does nothing.
        if (auto d = adelegate_.lock()) d->moreCellClick(*this);
      },
      ui::ControlEvents::TouchUpInside);
  // Added after the line, the button lies over it; its clear background keeps the line visible.
  contentView()->addSubview(moreButton_);
}

// ---- CMMixedExtendObject

std::shared_ptr<CMMixedExtendObject> CMMixedExtendObject::initWithDelegateCode(
    std::weak_ptr<ExtendContentDelegate> delegate, const std::string& code) {
  auto block = std::make_shared<CMMixedExtendObject>();
  block->setCode(code);
  block->adelegate_ = std::move(delegate);
  block->newsObject_ = CMNewsExtendObject::initWithCode(code);
  block->newsObject_->setType(2);
  block->adConfig123_ = AdvertisementConfig::initWithPcode(kAdvertSlot);
  // A first height from the slot's configuration, so the row has its size before an advertisement
  // view exists.
  block->adv123Height_ = block->adConfig123_->getFitHeightWithWidth(MXE::screenWidth());
  return block;
}

std::shared_ptr<CMMixedExtendObject> CMMixedExtendObject::initWithStockItem(std::shared_ptr<YRKStockModel> model) {
  // A null model gives an empty code. The block and its wrapped news block both receive the model,
  // so that they describe the same security.
  auto block = initWithDelegateCode({}, model ? model->code() : std::string());
  block->setStockItem(model);
  block->newsObject_->setStockItem(model);
  return block;
}

void CMMixedExtendObject::setNewsServer(const std::string& base) { newsObject_->setNewsServer(base); }

int64_t CMMixedExtendObject::rowCount() const {
  return newsListArray_.empty() ? 1 : int64_t(newsListArray_.size()) + 2;
}

int64_t CMMixedExtendObject::numberOfRows(int64_t) {
  // Only a record of the last answer given to the table. The row tests call rowCount() afresh, so
  // they follow the list even when it has changed since.
  cellCount_ = rowCount();
  return cellCount_;
}

double CMMixedExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  const int64_t r = blockRow(indexPath);
  // Tested first, since without news the advertisement is block row 0 and the next line would give
  // it no height. With 3 items, rows 0 to 2 are news, 3 is the paging row and 4 the advertisement.
  if (isAdvertRow(r)) return adv123Height_;
  if (newsListArray_.empty() || r < 0) return 0;
  const int64_t n = int64_t(newsListArray_.size());
  if (r < n) return newsObject_->heightForRowAtIndex({indexPath.section, r});
  return kMoreHeight;
}

ui::TableViewCellPtr CMMixedExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  const int64_t r = blockRow(indexPath);
  if (isAdvertRow(r)) {
    auto cell = table.dequeueReusableCellWithIdentifier("adver");
    if (cell) return cell;
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "adver");
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(gfx::Color::clear());
    // The row can be 0 high while the view keeps its frame; without clipping the view would draw
    // over its neighbours.
    cell->setClipsToBounds(true);
    if (!adConfig123_) adConfig123_ = AdvertisementConfig::initWithPcode(kAdvertSlot);
    if (!ad123View_) {
      ad123View_ = AdvertisementView::viewWithFrame({0, 0, MXE::screenWidth(), adv123Height_}, adConfig123_);
      // sharedAs needs the block to be owned by a shared_ptr already, which is why the view is
      // created here and not during construction.
      ad123View_->setDelegate(std::static_pointer_cast<AdvertisementViewDelegate>(sharedAs<CMMixedExtendObject>()));
    }
    cell->contentView()->addSubview(ad123View_);
    return cell;
  }
  const int64_t n = int64_t(newsListArray_.size());
  // A plain cell for the rows that heightForRowAtIndex gives no height, such as the chart's row,
  // which is block row -1.
  if (n == 0 || r < 0) {
    auto cell = table.dequeueReusableCellWithIdentifier("customidentifier");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "customidentifier");
      cell->setBackgroundColor(gfx::Color::clear());
    }
    return cell;
  }
  // Reached only with the full ten items: with nine, row 10 is the advertisement and has been
  // returned above. A shorter list falls through to the paging row of the news block.
  if (r == int64_t(kShownNews)) {
    auto cell = std::dynamic_pointer_cast<MixMoreViewCell>(table.dequeueReusableCellWithIdentifier("morenewscell"));
    if (!cell) cell = std::make_shared<MixMoreViewCell>("morenewscell");
    cell->contentView()->setBackgroundColor(gfx::Color::clear());
    // Set on each use, as a reused cell may still point to another block.
    cell->setAdelegate(std::static_pointer_cast<MixMoreViewCellDelegate>(sharedAs<CMMixedExtendObject>()));
    return cell;
  }
  // The news block's own rows: its news rows, and its paging row at its list's end.
  return newsObject_->tableViewCellForRowAtIndex(table, {indexPath.section, std::min(r, n)});
}

void CMMixedExtendObject::tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const int64_t r = blockRow(indexPath);
  const int64_t n = int64_t(newsListArray_.size());
  // The advertisement has to be ruled out here, because its view handles its own touches and the
  // row opens no news.
  if (n == 0 || r < 0 || isAdvertRow(r)) return;
  if (r < n) {
    newsObject_->tableViewDidSelectRowAtIndexPath(table, {indexPath.section, r});
    return;
  }
  // Covers the paging row of a short list as well. The button of the full list reports through
  // moreCellClick and ends in the same call.
  if (r == n) openStockNews();
}

void CMMixedExtendObject::takeNews(const std::vector<std::shared_ptr<StockNewsData>>& items) {
  // Replaces the list and keeps at most ten: 25 items leave 10, 4 leave 4. An empty answer leaves
  // an empty list, and the page is still reloaded.
  newsListArray_.assign(items.begin(), items.begin() + std::ptrdiff_t(std::min(items.size(), kShownNews)));
  askReload();
}

void CMMixedExtendObject::loadData() {
  // A filled list is never refreshed from here; it has to be emptied first, by a reset,
  // clearAllData or a memory warning.
  if (!newsListArray_.empty()) return;
  // Weak, so that a pending request does not keep the block alive; an answer that comes after its
  // end is dropped.
  std::weak_ptr<CMMixedExtendObject> weak = sharedAs<CMMixedExtendObject>();
  newsObject_->setCode(code());
  // The failure handler is empty, so the list stays empty and the next refresh tries again.
  newsObject_->loadStockNewsListSuccessFailure(
      [weak](const std::vector<std::shared_ptr<StockNewsData>>& items) {
        if (auto self = weak.lock()) self->takeNews(items);
      },
      {});
}

void CMMixedExtendObject::clearAllData() {
  // No reload is asked for, so the table keeps its old rows on screen until it is next reloaded,
  // while the row methods already answer for an empty list.
  newsListArray_.clear();
  setNewsID(std::string());
}

void CMMixedExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  // The wrapped news block is kept, so the next loadData can fill the list again. adv123Height_
  // stays too, and the advertisement row keeps its size.
  newsListArray_.clear();
  adConfig123_.reset();
  ad123View_.reset();
}

void CMMixedExtendObject::moreCellClick(MixMoreViewCell&) { openStockNews(); }

void CMMixedExtendObject::openStockNews() {
  auto page = YRKPageJumpServices::shared().makePage(
      "YRKStockNewsViewController", fnd::Value::dictionary({{"code", code()}, {"type", int64_t(2)}}));
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // Both the page and a current navigation controller are needed; if either is missing the tap has
  // no effect.
  if (page && nav) nav->pushViewController(page, true);
}

void CMMixedExtendObject::redrawHost() {
  if (auto page = delegate())
    if (auto table = page->marketTableView()) table->reloadData();
}

void CMMixedExtendObject::AdvertisementViewDidShow(AdvertisementView& view) {
  // Set before the reload, because the table reads this value through heightForRowAtIndex. A view
  // without a configuration closes the row.
  adv123Height_ = view.config() ? view.config()->getFitHeightWithWidth(MXE::screenWidth()) : 0;
  redrawHost();
  gfx::Rect f = view.frame();
  // Only the height changes; the view keeps its position and width.
  f.size.height = adv123Height_;
  view.setFrame(f);
  view.sizeToFit();
}

void CMMixedExtendObject::AdvertisementViewDidHide(AdvertisementView&) {
  // The view is kept, so a later AdvertisementViewDidShow can open the row again.
  adv123Height_ = 0;
  redrawHost();
}

}  // namespace yrk
