// Gallery pages of the refresh controls and tables: the edge views of the refresh control in
// their states, the labelled, inset and horizontal table cells, and the accordion table with a
// row open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMScrollRefreshControl.h"
#include "CMTableCells.h"
#include "CMTableView.h"
#include "UIKit/Label.h"
#include "UIScrollView+RefreshControl.h"
#include "YRKLTSportsLotteryAccordionView.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace RefreshControlsGallery_test {

using quillon::gallery::themeColor;
namespace RC = UIScrollView_RefreshControl;

// Twelve names. makeList wraps round them with i % 12, so a longer list repeats them, while
// buildCells reads the first four directly.
const char* const kNames[] = {"浦发银行", "平安银行", "招商银行", "中国平安", "贵州茅台", "五粮液",
                              "万科A",    "格力电器", "美的集团", "宁德时代", "比亚迪",   "中信证券"};

// A list of plain rows for the edge views to stand beside.
std::shared_ptr<ui::ScrollView> makeList(const gfx::Rect& frame, int rows) {
  auto list = std::make_shared<ui::ScrollView>(frame);
  list->setBackgroundColor(themeColor(19));
  list->setClipsToBounds(true);
  for (int i = 0; i < rows; ++i) {
    auto row = std::make_shared<ui::Label>(gfx::Rect{12, 44.0 * i, frame.width() - 24, 44});
    row->setText(kNames[i % 12]);
    row->setFont(gfx::Font::systemFont(15));
    row->setTextColor(themeColor(12));
    list->addSubview(row);
  }
  // The content height is the sum of the 44-point rows. The eight rows of an edge panel give 352,
  // and the largest content offset follows from that and the height of the panel.
  list->setContentSize({frame.width(), 44.0 * rows});
  return list;
}

std::shared_ptr<ui::Label> caption(const gfx::Rect& frame, const std::string& text) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextColor(themeColor(15));
  label->setTextAlignment(gfx::TextAlignment::Center);
  return label;
}

// Four lists, each showing one edge of its refresh control in a state.
ui::ViewPtr buildEdges(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  // Two columns and two rows. The 30 taken from the width is three gaps of 10; the 70 taken from
  // the height is 30 above each row for its caption and 10 at the foot. In a 320-wide page w is
  // 145, the columns start at 10 and 165, and the right one ends at 310.
  const double w = (bounds.width() - 30) / 2, h = (bounds.height() - 70) / 2;
  struct Panel {
    const char* title;
    int64_t direction;
  };
  // The position in this array decides the state as well: the switch below runs on the same index,
  // so reordering the panels means reordering its cases.
  const Panel panels[] = {{"下拉 · 正在刷新", 1}, {"下拉 · 释放刷新", 1}, {"上拉 · 更多", 2}, {"上拉 · 没有了", 2}};
  for (int i = 0; i < 4; ++i) {
    const double x = 10 + (i % 2) * (w + 10), y = 30 + (i / 2) * (h + 30);
    page->addSubview(caption({x, y - 22, w, 18}, panels[i].title));
    auto list = makeList({x, y, w, h}, 8);
    page->addSubview(list);
    auto control = CMScrollRefreshControl::initWithScrollView(list, panels[i].direction, false);
    // The list keeps its control for as long as the page shows it.
    list->setAssociatedValue("galleryControl", fnd::Value(control));
    switch (i) {
      case 0: RC::startManualRefresh(*list); break;
      case 1: {
        auto header = control->refreshHeader();
        // The header passes through kNormal first, so that it enters kArmed from its resting
        // state.
        header->setState(CMScrollRefreshHeader::kNormal);
        header->setState(CMScrollRefreshHeader::kArmed);
        // A negative offset pulls the content down, which uncovers the 80 points above the first
        // row where the header sits.
        list->setContentOffset({0, -80});
        // The line tells the local time; the picture shows a fixed one in every time zone.
        if (auto line = std::dynamic_pointer_cast<ui::Label>(
                header->headerView()->viewWithTag(CMScrollRefreshControl::kLastUpdateLabelTag)))
          line->setText("最后更新 : 今天 09:30");
        break;
      }
      case 2:
        control->showFooterTapStrip();
        // The offset is read after the strip has been shown, so it reflects the extent the list
        // has by then, and the foot of the list comes into view.
        list->setContentOffset(list->maximumContentOffset());
        break;
      default:
        RC::setHitTheEnd(*list);
        // Goes 60 points past the furthest ordinary offset, so that what lies below the last row
        // is visible.
        list->setContentOffset({0, list->maximumContentOffset().y + 60});
        break;
    }
  }
  return page;
}

// Labelled stock rows, the inset cells of a grouped list, and a horizontal strip of periods.
ui::ViewPtr buildCells(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  const char* codes[] = {"600000", "000001", "600036", "601318"};
  const char* details[] = {"10.52  +1.25%", "12.08  -0.33%", "35.60  +2.10%", "48.31  +0.52%"};
  for (int i = 0; i < 4; ++i) {
    auto cell = std::make_shared<hasDetailLabelCell>();
    // Four rows of 56 from y = 10 end at 234, which leaves a gap before the group at 250.
    cell->setFrame({0, 10 + 56.0 * i, bounds.width(), 56});
    cell->setSubjectLabelFrame({14, 6, 150, 26});
    cell->mInfoMineSymbol()->setFrame({14, 32, 100, 20});
    cell->mInfoMineSymbol()->setText(codes[i]);
    cell->mInfoMineSymbol()->setFont(gfx::Font::systemFont(12));
    cell->mInfoMineSymbol()->setTextColor(themeColor(15));
    // The label ends 14 points from the right edge (150 - 136), which mirrors the 14-point margin
    // of the subject on the left.
    cell->setDetailLabelFrame({bounds.width() - 150, 16, 136, 24});
    cell->setLendingLabelFrame({120, 34, 14, 14});
    cell->setSubjectText(kNames[i]);
    // Called by hand because no theme switch happens while the page is built, and a theme change
    // is what gives this cell's subject its theme colour.
    cell->themeDidChange();
    cell->setDetailText(details[i]);
    cell->setDetailTextAlignment(gfx::TextAlignment::Right);
    cell->setDetailTextColor(themeColor(i % 2 ? 408 : 402));
    cell->setLendingTextColor(gfx::Color::white());
    cell->setLendingBGColor(gfx::Color::fromRGB(74, 144, 226));
    // Rows 1 and 3 hide the mark, so the page shows the cell both with and without it.
    cell->mLendingText()->setHidden(i % 2 == 1);
    page->addSubview(cell);
  }
  auto group = std::make_shared<ui::View>(gfx::Rect{0, 250, bounds.width(), 150});
  page->addSubview(group);
  const char* items[] = {"持仓盈亏", "当日成交", "历史委托"};
  for (int i = 0; i < 3; ++i) {
    auto cell = std::make_shared<hasDetailLabelVirudCell>();
    // The cell goes into the group before its frame is set, because the inset is worked out
    // against the superview.
    group->addSubview(cell);
    cell->setBackgroundColor(themeColor(205));
    // Rows are 43 tall on a step of 44, so one point of the page shows between them as a divider.
    cell->setFrame({0, 44.0 * i, bounds.width(), 43});
    cell->setSubjectLabelFrame({12, 8, 160, 26});
    cell->setSubjectText(items[i]);
    cell->setSubjectTextColor(themeColor(12));
    // The width is read back from the cell after setFrame, since the inset cell ends up narrower
    // than asked. On a 320-wide page it is 300, so the mark runs from 260 to 278 and stays inside.
    cell->setLendingLabelFrame({cell->frame().width() - 40, 13, 18, 18});
    cell->setLendingTextColor(gfx::Color::fromRGB(230, 80, 60));
  }
  page->addSubview(caption({0, 420, bounds.width(), 18}, "周期"));
  struct Periods : ui::TableViewDataSource {
    // Must match the eight entries of names below, which are indexed by row without a bounds
    // check.
    int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 8; }
    ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
      const char* names[] = {"分时", "五日", "日K", "周K", "月K", "1分", "5分", "15分"};
      auto cell = std::make_shared<HorizontalTableViewCell>();
      auto label = std::make_shared<ui::Label>(gfx::Rect{0, 0, 64, 44});
      label->setText(names[ip.row]);
      label->setTextAlignment(gfx::TextAlignment::Center);
      label->setTextColor(themeColor(12));
      cell->contentView()->addSubview(label);
      // Row 2 gets a different background from the rest, which makes it look like the chosen
      // period.
      cell->setBackgroundColor(themeColor(ip.row == 2 ? 205 : 19));
      return cell;
    }
  };
  // Static so that the data source outlives this function: the strip can ask it for cells long
  // after the page has been returned.
  static auto periods = std::make_shared<Periods>();
  auto strip = HorizontalTableView::initWithFrame({0, 444, bounds.width(), 44});
  // The row height is the width of one period here and equals the width of the label in each cell.
  // Eight of them make 512 points, so on a narrow page the strip runs past the right edge.
  strip->setRowHeight(64);
  strip->setDataSource(periods);
  page->addSubview(strip);
  strip->reloadData();
  return page;
}

// The accordion's lottery list with one match open.
class Matches : public SportsLotteryAccordionViewDataSource {
 public:
  int64_t numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) override { return 1; }
  // Nine model rows, one for each pair in teams. The open row is not counted here; the accordion
  // adds it and shows ten table rows.
  int64_t accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t) override { return 9; }
  // The content is picked by the model path, not the table path. With model row 2 open, table row
  // 3 is its detail and table row 4 is model row 3, so the table row would index the wrong match.
  std::shared_ptr<YRKLTSportsLotteryAccordionCell> accordionViewCellForRowAtIndexPathModelIndexPath(
      YRKLTSportsLotteryAccordionView& view, const ui::IndexPath&, const ui::IndexPath& mip) override {
    const char* teams[][2] = {{"北京国安", "上海申花"}, {"广州队", "山东泰山"}, {"浙江队", "成都蓉城"},
                              {"天津津门虎", "河南队"}, {"长春亚泰", "武汉三镇"}, {"深圳队", "大连人"},
                              {"青岛海牛", "梅州客家"}, {"沧州雄狮", "南通支云"}, {"上海海港", "北京国安"}};
    auto cell = std::make_shared<YRKLTSportsLotteryAccordionCell>();
    const double w = view.bounds().width();
    auto label = std::make_shared<ui::Label>(gfx::Rect{14, 0, w - 100, 56});
    // The literal zeros plus row + 1 give three digits, 001 to 009, which holds as long as there
    // are at most nine rows.
    label->setText(std::string("周") + "六00" + std::to_string(mip.row + 1) + "  " + teams[mip.row][0] + " VS " +
                   teams[mip.row][1]);
    label->setTextColor(themeColor(12));
    label->setFont(gfx::Font::systemFont(15));
    cell->contentView()->addSubview(label);
    auto open = std::make_shared<ui::Label>(gfx::Rect{w - 80, 14, 66, 28});
    // The same row number as in the setDefaultExpand call of buildAccordion; the two have to
    // change together or the wrong row reads as open.
    open->setText(mip.row == 2 ? "收起 ▲" : "展开 ▼");
    open->setTextColor(gfx::Color::fromRGB(230, 80, 60));
    open->setTextAlignment(gfx::TextAlignment::Center);
    cell->contentView()->addSubview(open);
    cell->setBackgroundColor(themeColor(19));
    return cell;
  }
  // The tag is ignored, so a row shows the same odds whichever tag it is opened with.
  std::shared_ptr<YRKLTSportsLotteryExpandCell> accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
      YRKLTSportsLotteryAccordionView& view, const ui::IndexPath&, const ui::IndexPath&, int64_t) override {
    auto cell = std::make_shared<YRKLTSportsLotteryExpandCell>();
    cell->setBackgroundColor(themeColor(205));
    const char* odds[] = {"主胜 1.85", "平 3.20", "客胜 4.10"};
    // Three boxes with two gaps and two margins of 10 each, hence the 40. At a width of 320 a box
    // is about 93.3 wide and the last one ends at 310.
    const double w = (view.bounds().width() - 40) / 3;
    for (int i = 0; i < 3; ++i) {
      // The box starts at 12 and is 36 tall, which leaves 12 below it in the 60-point expansion
      // row.
      auto box = std::make_shared<ui::Label>(gfx::Rect{10 + i * (w + 10), 12, w, 36});
      box->setText(odds[i]);
      box->setTextAlignment(gfx::TextAlignment::Center);
      box->setTextColor(i == 0 ? gfx::Color::white() : themeColor(12));
      box->setBackgroundColor(i == 0 ? gfx::Color::fromRGB(230, 80, 60) : themeColor(19));
      box->layer()->setBorderWidth(1);
      box->layer()->setBorderColor(gfx::Color::fromRGB(230, 80, 60));
      cell->contentView()->addSubview(box);
    }
    return cell;
  }
  int64_t accordionViewHeightForRowAtModelIndexPathIsRefresh(YRKLTSportsLotteryAccordionView&, const ui::IndexPath&,
                                                             bool) override {
    return 56;
  }
  int64_t accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(YRKLTSportsLotteryAccordionView&,
                                                                          const ui::IndexPath&, const ui::IndexPath&,
                                                                          int64_t) override {
    return 60;
  }
};

ui::ViewPtr buildAccordion(const gfx::Rect& bounds) {
  // The accordion holds its data source weakly. A local pointer would expire when this function
  // returns, and the table would then report no sections.
  static auto matches = std::make_shared<Matches>();
  auto accordion = YRKLTSportsLotteryAccordionView::initWithFrame(bounds);
  accordion->setDataSource(matches);
  // The open row is recorded before the reload, because recording does not touch the table; the
  // reload then counts and builds the expansion row with the others.
  accordion->setDefaultExpand({0, 2});
  // Overrides the None style that the accordion's constructor gives its table.
  accordion->tableView()->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
  accordion->tableView()->reloadData();
  return accordion;
}

QUILLON_GALLERY_PAGE(RefreshControl, Edges, quillon::gallery::galleryViewPage(buildEdges));
QUILLON_GALLERY_PAGE(TableCells, Cells, quillon::gallery::galleryViewPage(buildCells));
QUILLON_GALLERY_PAGE(AccordionTable, OpenRow, quillon::gallery::galleryViewPage(buildAccordion));

}  // namespace RefreshControlsGallery_test
}  // namespace yrk
