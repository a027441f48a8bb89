/*
 * Shows the indicators in the stored order as a table that is permanently in editing mode, so rows
 * can be dragged, and opens an indicator's parameter page from the button in its row. loadUIData
 * copies the stored order into dataArray_, which the table callbacks read and a drag rearranges in
 * memory. Nothing is written during a drag; handleNaviBack stores the new order when the user goes
 * back.
 */
#include "YRKKLineSettingViewController.h"

#include <algorithm>

#include "KLineSettingIcons.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext+TecIndex.h"
#include "YRKKLineSpecSettingViewController.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace kline_setting_detail {

constexpr gfx::Color kLineColor = gfx::Color::fromRGB(239, 239, 244);
constexpr double kNavigationAndStatusHeight = 64;

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, gfx::Color color,
                                 gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(15), color, text, alignment);
}

ui::ViewPtr line(double y, double width) {
  auto v = std::make_shared<ui::View>(gfx::Rect{0, y, width, 1});
  v->setBackgroundColor(kLineColor);
  return v;
}

}  // namespace kline_setting_detail

namespace KLS = kline_setting_detail;

// The index in kNames is the type number the parameter page is opened with, so this sequence must
// not follow changes to the display order: "W&R" gives 6 and "MA" gives 9. A name not in the table
// keeps type 0, the same as "VOL".
KLineSettingData YRKKLineSettingViewController::rowForName(const std::string& name) {
  static const char* const kNames[] = {"VOL", "MACD", "KDJ", "RSI", "BIAS", "CCI", "W&R", "BOLL", "DMA", "MA"};
  KLineSettingData row{name, 0};
  for (int i = 0; i < 10; ++i)
    if (name == kNames[i]) row.type = i;
  return row;
}

// The longer text is for display. row.title stays "MA", since the title is what gets stored as the
// order.
std::string YRKKLineSettingViewController::rowText(const KLineSettingData& row) {
  return row.title == "MA" ? "MA(均线)" : row.title;
}

YRKKLineSettingViewController::~YRKKLineSettingViewController() {
  // The table is null if loadUIData never ran. Otherwise its parent view holds it as well, so it
  // is detached from the page that is going away.
  if (tableview_) {
    tableview_->setDataSource(nullptr);
    tableview_->setTableDelegate(nullptr);
  }
}

void YRKKLineSettingViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("参数设置");
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  view()->setBackgroundColor(theme ? theme->colorForBackgroundView() : gfx::Color::white());
}

void YRKKLineSettingViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  titleArray_ = {kSettingSection};
  dataArray_.clear();
  for (const auto& title : titleArray_) {
    auto& rows = dataArray_[title];
    if (title == kSettingSection)
      for (const auto& name : YRKAppContext_TecIndex::tecIndexArray()) rows.push_back(rowForName(name));
  }
  const gfx::Rect bounds = view()->bounds();
  tableview_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, 0, bounds.width(), bounds.height() - KLS::kNavigationAndStatusHeight}, ui::TableViewStyle::Plain);
  auto self = sharedAs<YRKKLineSettingViewController>();
  tableview_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableview_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  tableview_->setBackgroundColor(gfx::Color::clear());
  tableview_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  view()->addSubview(tableview_);
  // Editing mode makes the table offer its reorder grips. It stays on for as long as the page
  // exists.
  tableview_->setEditing(true, true);
}

// Returns a pointer into dataArray_, not a copy, so that moveRowAtIndexPath can reorder the list
// in place. Null stands for a section that is out of range or has no rows entry, and callers have
// to check for it.
std::vector<KLineSettingData>* YRKKLineSettingViewController::sectionRows(int64_t section) {
  if (section < 0 || size_t(section) >= titleArray_.size()) return nullptr;
  auto it = dataArray_.find(titleArray_[size_t(section)]);
  return it == dataArray_.end() ? nullptr : &it->second;
}

std::vector<KLineSettingData> YRKKLineSettingViewController::rows() const {
  auto it = dataArray_.find(kSettingSection);
  return it == dataArray_.end() ? std::vector<KLineSettingData>{} : it->second;
}

int64_t YRKKLineSettingViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  auto* rows = sectionRows(section);
  return rows ? int64_t(rows->size()) : 0;
}

void YRKKLineSettingViewController::moveRowAtIndexPath(ui::TableView&, const ui::IndexPath& from,
                                                       const ui::IndexPath& to) {
  // Rows move only within their section (the page has one).
  auto* rows = sectionRows(from.section);
  // A negative row becomes a huge number in the cast to size_t and is refused by the same
  // comparison.
  if (!rows || from.section != to.section || size_t(from.row) >= rows->size() || size_t(to.row) >= rows->size())
    return;
  // Copied before the erase, which destroys the element. The target index counts positions after
  // the removal: moving row 0 of A, B, C to row 2 erases to B, C and inserts at the end, giving B,
  // C, A. As to.row is below the old size, it is at most the size after the erase, so the insert
  // position is valid.
  KLineSettingData moved = (*rows)[size_t(from.row)];
  rows->erase(rows->begin() + from.row);
  rows->insert(rows->begin() + to.row, std::move(moved));
}

ui::ViewPtr YRKKLineSettingViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  const double w = view()->bounds().width();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, w, headerForRow_});
  header->setBackgroundColor(gfx::Color::white());
  header->addSubview(KLS::line(headerForRow_, w));
  // The captions split the width into a half and two quarters. At 375 points they span 15 to
  // 172.5, 187.5 to 281.25 and 281.25 to 360.
  header->addSubview(
      KLS::label({15, 0, w / 2 - 30, headerForRow_}, "指标名称", gfx::Color::gray(), gfx::TextAlignment::Left));
  header->addSubview(KLS::label({w / 2, 0, w / 4, headerForRow_}, "设置", gfx::Color::gray(), gfx::TextAlignment::Center));
  header->addSubview(
      KLS::label({w * 3 / 4, 0, w / 4 - 15, headerForRow_}, "按住拖动", gfx::Color::gray(), gfx::TextAlignment::Right));
  return header;
}

ui::TableViewCellPtr YRKKLineSettingViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // A new cell is built on each call and none is reused, so subviews from another row cannot pile
  // up in it.
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "CellDefault");
  cell->setBackgroundColor(gfx::Color::white());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::Default);
  cell->setAccessoryType(ui::TableViewCellAccessoryType::None);
  auto* rows = sectionRows(ip.section);
  if (!rows || size_t(ip.row) >= rows->size()) return cell;
  const KLineSettingData& row = (*rows)[size_t(ip.row)];
  const double w = view()->bounds().width();
  const auto& content = cell->contentView();
  content->addSubview(KLS::line(heightForRow_, w));
  content->addSubview(
      KLS::label({15, 0, w / 2 - 30, heightForRow_}, rowText(row), gfx::Color::black(), gfx::TextAlignment::Left));
  // The left edge lies 15 points before the middle of the header's second column: at a width of
  // 375 that middle is 234.4 and the button starts at 219.4.
  auto button = std::make_shared<ui::Button>(gfx::Rect{w / 2 + w / 8 - 15, 8, headerForRow_, headerForRow_});
  button->setBackgroundColor(gfx::Color::clear());
  button->setImage(KLineSettingIcons::settingImage());
  // The tag carries the type, not the row index, so the button still opens the right page after
  // its row has been dragged elsewhere.
  button->setTag(row.type);
  // A strong reference would form a cycle, from the page through its table, cell and button back
  // to the page, and keep it from being freed.
  std::weak_ptr<YRKKLineSettingViewController> weak = sharedAs<YRKKLineSettingViewController>();
  button->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        if (auto page = weak.lock()) page->settingButtonClick(int(sender.tag()));
      },
      ui::ControlEvents::TouchUpInside);
  content->addSubview(button);
  return cell;
}

void YRKKLineSettingViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // Takes the selection back at once, with animation, so no row stays highlighted.
  table.deselectRowAtIndexPath(ip, true);
}

void YRKKLineSettingViewController::settingButtonClick(int type) {
  auto nav = navigationController();
  // Without a navigation controller there is nowhere to push the page, and the tap does nothing.
  if (!nav) return;
  nav->pushViewController(CMViewController::create<YRKKLineSpecSettingViewController>(type), true);
}

void YRKKLineSettingViewController::handleNaviBack(const Sender& sender) {
  CustomNavigationItemHandlers::handleNaviBack(sender);
  // The order list keeps its length: each position takes the title of the row shown there.
  std::vector<std::string> names = YRKAppContext_TecIndex::tecIndexArray();
  const auto shown = rows();
  // Both bounds are needed because the stored list is read again here and may differ in length
  // from the rows shown. Names beyond the shown rows keep their stored place.
  for (size_t i = 0; i < shown.size() && i < names.size(); ++i) names[i] = shown[i].title;
  YRKAppContext_TecIndex::saveTecIndexArray(names);
}

}  // namespace yrk
