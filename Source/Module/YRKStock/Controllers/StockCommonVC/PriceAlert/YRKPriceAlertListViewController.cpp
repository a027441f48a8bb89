/*
 * Shows the stored price alerts in a table that ends with an add row, and brings the rows in line
 * with the server's replies. Data runs from the handler through takeDisplay into two parallel
 * arrays, titles and condition lines. The table methods read those arrays, so a change in the
 * handler shows after a takeDisplay and a reload. Requests leave through the data center and their
 * replies come back to didReceiveData. initExtendedData and loadUIData must both have run before
 * viewWillAppear, which uses the objects they create without checking them.
 */
#include "YRKPriceAlertListViewController.h"

#include <cmath>

#include "Foundation/ClassRegistry.h"
#include "MRDCommonInterface3001Subtype300.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "PriceAlertArtwork.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKPageJumpServices.h"

namespace yrk {

namespace YRKPriceAlertListViewController_detail {

constexpr const char* kAlertCellId = "pricealertlistcell";
constexpr const char* kAddCellId = "addpricealertcell";

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

YRKPriceAlertListViewController::SearchPageMaker& searchPageMaker() {
  // Allocated once and not deleted, so the reference stays valid even while other statics are
  // destroyed at exit. The function starts out empty, which makeSearchPage reads as "use the
  // default page".
  static auto* maker = new YRKPriceAlertListViewController::SearchPageMaker();
  return *maker;
}

}  // namespace YRKPriceAlertListViewController_detail

namespace PALD = YRKPriceAlertListViewController_detail;

// ---- CMPriceAlertListCell

CMPriceAlertListCell::CMPriceAlertListCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  // The title stretches with the cell. The condition labels get no resizing mask and are laid out
  // again for the current width in setSubTitleNum.
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{15, 3, bounds().width() - 10, 22.5});
  titleLabel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  titleLabel_->setTextColor(PALD::hex("3232322"));
  titleLabel_->setFont(gfx::Font::systemFont(15));
  titleLabel_->setTextAlignment(gfx::TextAlignment::Left);
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  contentView()->addSubview(titleLabel_);
}

void CMPriceAlertListCell::setSubTitleNum(size_t count) {
  subTitleNum_ = count;
  subViewArray_.clear();
  const double w = bounds().width();
  for (size_t i = 0; i < count; ++i) {
    const double x = i % 2 == 0 ? 15 : w / 2 - 10;
    auto label = std::make_shared<ui::Label>(gfx::Rect{x, 30 + 16 * double(i / 2), w / 2 - 10, 16});
    label->setTextColor(PALD::hex("979797"));
    label->setFont(gfx::Font::systemFont(14));
    label->setTextAlignment(gfx::TextAlignment::Left);
    label->setBackgroundColor(gfx::Color::clear());
    label->setTag(kFirstLineTag + int64_t(i));
    contentView()->addSubview(label);
    subViewArray_.push_back(label);
  }
}

void CMPriceAlertListCell::setTitleLabelText(const std::string& text) { titleLabel_->setText(text); }

void CMPriceAlertListCell::setSubTitleLabelText(const std::vector<std::string>& texts) {
  // Stops at the shorter of the texts and the labels made by setSubTitleNum, so surplus texts are
  // dropped and surplus labels stay blank.
  for (size_t i = 0; i < texts.size() && i < subTitleNum_; ++i)
    if (auto label = std::dynamic_pointer_cast<ui::Label>(viewWithTag(kFirstLineTag + int64_t(i))))
      label->setText(texts[i]);
}

void CMPriceAlertListCell::reloadCell() {
  // Takes the labels off the cell but leaves the array and the count as they are; the next
  // setSubTitleNum resets both. Labels left in place would show under the new ones and share their
  // tags, so a lookup by tag could find an old one.
  for (const auto& label : subViewArray_) label->removeFromSuperview();
}

// ---- CMAddPriceAlertCell

CMAddPriceAlertCell::CMAddPriceAlertCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  auto button = std::make_shared<ui::Button>(gfx::Rect{6, 0, 40, 40});
  button->setImage(PriceAlertArtwork::image("addalert.png"));
  // With touches off, a tap on the picture counts as a tap on the row and ends in
  // didSelectRowAtIndexPath.
  button->setUserInteractionEnabled(false);
  contentView()->addSubview(button);
  auto label = std::make_shared<ui::Label>(gfx::Rect{47, 5, 70, 30});
  label->setText("添加预警");
  label->setTextColor(PALD::hex("3232322"));
  label->setFont(gfx::Font::systemFont(14));
  label->setTextAlignment(gfx::TextAlignment::Left);
  contentView()->addSubview(label);
}

void CMAddPriceAlertCell::buttonClick() {
  // The delegate is held weakly, so once it is gone this does nothing.
  auto d = delegate_.lock();
  if (d && d->respondsToAddPriceAlertClick()) d->addPriceAlertClick();
}

// ---- YRKPriceAlertListViewController

void YRKPriceAlertListViewController::setSearchPageMaker(SearchPageMaker maker) {
  // Setting an empty function brings the default page back.
  PALD::searchPageMaker() = std::move(maker);
}

ui::ViewControllerPtr YRKPriceAlertListViewController::makeSearchPage() {
  if (PALD::searchPageMaker()) return PALD::searchPageMaker()();
  // Null when the registry gives no object or one that is not a view controller; the cast below
  // then fails too and the caller receives null.
  auto page = std::dynamic_pointer_cast<ui::ViewController>(fnd::ClassRegistry::shared().create("YRKkeyPadViewController"));
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page))
    receiver->applyJumpArguments(fnd::Value::dictionary({{"notAutoJumpSTK", true}, {"type", 1}}));
  return page;
}

YRKPriceAlertListViewController::~YRKPriceAlertListViewController() {
  // The data center and the table are shared objects that may outlive this page, so they are told
  // to drop it. Either is null if its setup step did not run.
  if (dataCenter_) dataCenter_->setDelegate(nullptr);
  if (tableView_) {
    tableView_->setDataSource(nullptr);
    tableView_->setTableDelegate(nullptr);
  }
}

void YRKPriceAlertListViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataCenter_ = CMPriceAlertDataCenter::create();
  dataCenter_->setDelegate(sharedAs<YRKPriceAlertListViewController>());
  dataHandler_ = std::make_shared<CMPriceAlertHandler>();
  // -1 stands for no row chosen for deletion yet.
  curDelIndex_ = -1;
  setTitle("股价预警");
}

void YRKPriceAlertListViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  rightBarButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 40, 40});
  rightBarButton_->setTitle("编辑");
  rightBarButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  rightBarButton_->setIdentifier("PriceAlertEdit");
  // The page owns the button and the button keeps this handler, so a strong pointer here would
  // form a cycle and the page would not be freed.
  std::weak_ptr<YRKPriceAlertListViewController> weak = sharedAs<YRKPriceAlertListViewController>();
  rightBarButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->editClick();
      },
      ui::ControlEvents::TouchUpInside);
  YRKStockBaseViewController_CustomNavigationItem::_addRightBtnItem(*this, rightBarButton_);

  tableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setBackgroundColor(PALD::hex("EBEBF1"));
  auto self = sharedAs<YRKPriceAlertListViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  // Leaves 60 points of empty space below the add row.
  tableView_->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{0, 0, view()->bounds().width(), 60}));
  tableView_->registerCellClass(PALD::kAlertCellId,
                                [] { return std::make_shared<CMPriceAlertListCell>(PALD::kAlertCellId); });
  tableView_->registerCellClass(PALD::kAddCellId, [] { return std::make_shared<CMAddPriceAlertCell>(PALD::kAddCellId); });
  view()->addSubview(tableView_);
}

// The list from the file goes on the screen before the request is sent, so there are rows to see
// while the server answers, and also when no answer comes.
void YRKPriceAlertListViewController::viewWillAppear(bool animated) {
  dataHandler_->loadPriceAlertDataFromLocal();
  takeDisplay(dataHandler_->getCurrentPriceAlertListArray());
  requestCurAlertList();
  YRKStockBaseViewController::viewWillAppear(animated);
  tableView_->reloadData();
}

// Both arrays are replaced together because row i takes its title from one and its lines from the
// other. The table must be reloaded afterwards, or its row count no longer matches the arrays.
void YRKPriceAlertListViewController::takeDisplay(const CMPriceAlertHandler::DisplayArrays& arrays) {
  titleDataArray_ = arrays.titles;
  contentDataArray_ = arrays.lines;
}

void YRKPriceAlertListViewController::requestCurAlertList() {
  takeDisplay(dataHandler_->getCurrentPriceAlertListArray());
  // The table is still null if this is called before loadUIData.
  if (tableView_) tableView_->reloadData();
  dataCenter_->requestCurrentPriceAlertList();
}

void YRKPriceAlertListViewController::requestDeleteAlertWithArray(const fnd::Value& alertIDs) {
  dataCenter_->requestDeletePriceAlertWithArray(alertIDs);
}

void YRKPriceAlertListViewController::didReceiveData(const fnd::Value& cache) {
  // A cache is checked for each kind of reply separately; a missing entry or one of another type
  // gives null and its block is skipped.
  if (auto list = cache["307"].objectAs<MRDCommonInterface3001Subtype307>()) {
    // A refused list carries no records: the stored alerts stay (on the screen and in the file).
    if (list->alertStatus() == 0) {
      takeDisplay(dataHandler_->getPriceAlertListArray(*list));
      dataHandler_->savePriceAlertDataToLocal();
    }
    // Taken over even from a refused list, whereas a delete reply passes its value on only when it
    // was accepted.
    YRKAppContext::sharedInstance().setSubExtend(list->subExtend());
  }
  if (auto deleted = cache["301"].objectAs<MRDCommonInterface3001Subtype301>(); deleted && deleted->alertStatus() == 0) {
    // The index is the row remembered by commitEditingStyle. The record has to leave the handler
    // before takeDisplay, or the deleted row would be copied back into the arrays.
    dataHandler_->deletePriceAlertDataWithIndex(curDelIndex_);
    takeDisplay(dataHandler_->getCurrentPriceAlertListArray());
    YRKAppContext::sharedInstance().setSubExtend(deleted->subExtend());
  }
  if (tableView_) tableView_->reloadData();
}

void YRKPriceAlertListViewController::editClick() {
  // The table's own state decides the direction, and the button title names what the next tap
  // does: "完成" ends editing, "编辑" starts it.
  const bool editing = !tableView_->isEditing();
  tableView_->setEditing(editing, true);
  rightBarButton_->setTitle(editing ? "完成" : "编辑");
}

int64_t YRKPriceAlertListViewController::numberOfSectionsInTableView(ui::TableView&) {
  // The add row has a section of its own after the alerts. With three alerts the sections hold 3
  // and 1 rows; with none, section 0 holds just the add row.
  return contentDataArray_.empty() ? 1 : 2;
}

int64_t YRKPriceAlertListViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (!contentDataArray_.empty() && section == 0) return int64_t(contentDataArray_.size());
  return 1;
}

// Tells alert rows from the add row for the height, cell, tap and edit methods, and guards their
// access to contentDataArray_. A negative row turns into a huge size_t and is refused as well.
bool YRKPriceAlertListViewController::isAlertRow(const ui::IndexPath& ip) const {
  return !contentDataArray_.empty() && ip.section == 0 && size_t(ip.row) < contentDataArray_.size();
}

double YRKPriceAlertListViewController::rowHeightForLines(size_t lines) {
  // Two conditions share a line of 16 points, and an odd one takes a line of its own: 3 conditions
  // give 38 + 16 * 2 = 70. The labels start at 30, so 8 points remain below the last line. It has
  // to change together with the layout in setSubTitleNum.
  return 38 + 16 * std::ceil(double(lines) / 2);
}

std::optional<double> YRKPriceAlertListViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                              const ui::IndexPath& ip) {
  if (!isAlertRow(ip)) return 41;
  return rowHeightForLines(contentDataArray_[size_t(ip.row)].size());
}

ui::ViewPtr YRKPriceAlertListViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 20});
  header->setBackgroundColor(gfx::Color::clear());
  return header;
}

ui::TableViewCellPtr YRKPriceAlertListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                            const ui::IndexPath& ip) {
  if (!isAlertRow(ip)) {
    auto cell = table.dequeueReusableCellWithIdentifier(PALD::kAddCellId);
    if (!cell) cell = std::make_shared<CMAddPriceAlertCell>(PALD::kAddCellId);
    cell->setBackgroundColor(gfx::Color::white());
    cell->setIdentifier("PriceAlertAddRow");
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<CMPriceAlertListCell>(table.dequeueReusableCellWithIdentifier(PALD::kAlertCellId));
  if (!cell) cell = std::make_shared<CMPriceAlertListCell>(PALD::kAlertCellId);
  cell->setBackgroundColor(gfx::Color::white());
  cell->contentView()->setBackgroundColor(gfx::Color::white());
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  const auto& lines = contentDataArray_[size_t(ip.row)];
  // The order of the next calls matters. The frame comes first because setSubTitleNum measures the
  // width, reloadCell removes the labels of the row shown before, and the texts come last because
  // they need the new labels.
  cell->setFrame({0, 0, table.bounds().width(), rowHeightForLines(lines.size())});
  cell->reloadCell();
  cell->setSubTitleNum(lines.size());
  cell->setTitleLabelText(size_t(ip.row) < titleDataArray_.size() ? titleDataArray_[size_t(ip.row)] : "");
  cell->setSubTitleLabelText(lines);
  return cell;
}

void YRKPriceAlertListViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  if (isAlertRow(ip)) {
    auto record = dataHandler_->getPriceAlertItemWithIndex(ip.row);
    auto nav = navigationController();
    // Without a stored record or a navigation controller the tap has no effect beyond the
    // deselection.
    if (!record || !nav) return;
    auto page = CMViewController::create<YRKNewPriceAlertSettingVC>();
    // The record is handed over before the push, so the page has it when it appears.
    page->setDataItem(record);
    UINavigationController_CustomNaviAnimation::pushViewController(*nav, page, 6);
    return;
  }
  auto search = makeSearchPage();
  if (!search) return;
  presentViewController(std::make_shared<ui::NavigationController>(search), true);
}

bool YRKPriceAlertListViewController::canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return isAlertRow(ip);
}

ui::TableViewCellEditingStyle YRKPriceAlertListViewController::editingStyleForRowAtIndexPath(ui::TableView&,
                                                                                          const ui::IndexPath& ip) {
  return isAlertRow(ip) ? ui::TableViewCellEditingStyle::Delete : ui::TableViewCellEditingStyle::None;
}

void YRKPriceAlertListViewController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                                         const ui::IndexPath& ip) {
  if (style != ui::TableViewCellEditingStyle::Delete || !isAlertRow(ip)) return;
  // Remembered before the request goes out, because didReceiveData uses it to find the row to
  // remove. The row stays on the screen until then, and if the handler has no ID for it nothing is
  // sent.
  curDelIndex_ = int32_t(ip.row);
  if (auto id = dataHandler_->getPriceAlertIDWithIndex(ip.row))
    requestDeleteAlertWithArray(fnd::Value::array({fnd::Value(*id)}));
}

}  // namespace yrk
