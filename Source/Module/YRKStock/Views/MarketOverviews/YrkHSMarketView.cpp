/*
 * Turns batches of quote records into the rows, totals and cells of the Shanghai-Shenzhen overview
 * table, and registers how the market overviews are built. updateMarketData sorts each record by
 * type and tag into the base's section rows or the three stock counts, then queues a reload; the
 * table methods read that state back when cells, headers and the footer are built. The section
 * numbers 0 to 4 tie the parts together: storing rows, drawing cells, the 'more' buttons and the
 * order of the loaded titles must agree on them. Statistics and news pages go through replaceable
 * callbacks that may be empty.
 */
#include "YrkHSMarketView.h"

#include <type_traits>

#include "CMMatrixCellView.h"
#include "OtherStockListView.h"
#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/PropertyList.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2984.h"
#include "UIKit/Screen.h"
#include "YRKQuoteListRoutes.h"
#include "YRKStockListItem+Tools.h"
#include "YrkHKUSAStockListView.h"

namespace yrk {

namespace YrkHSMarketView_detail {

constexpr uint64_t kNewsBorderID = 9;
constexpr uint64_t kFooterBackgroundID = 20;
constexpr uint64_t kFooterWordID = 12;
constexpr uint64_t kRiseID = 402;
constexpr uint64_t kFlatID = 412;
constexpr uint64_t kFallID = 408;
// Index rows and plate rows use different cell classes, so each has its own reuse identifier;
// sharing one would hand index cells to the plate branch.
constexpr char kIndexCell[] = "CellIndex";
constexpr char kPlateCell[] = "Cell0";
// Serves as button caption, as page title and as the value createNewsBtn compares with to choose
// the action.
constexpr char kNewsImportant[] = "要闻";
constexpr char kNewsKanPanBao[] = "zez";

// One instance for the whole process, created empty on first use. setServices replaces it as a
// whole, so a callback left out of the new set is gone, and callers test each one before calling
// it.
YrkHSMarketView::Services& services() {
  static YrkHSMarketView::Services services;
  return services;
}

void count(int64_t operationId) {
  if (services().addOperationItem) services().addOperationItem(operationId);
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

// A count below 1 (the exchange's "none") adds nothing.
int32_t counted(int32_t value) { return value < 1 ? 0 : value; }

// The reply's rows when `data` is the expected reply (or a plain array of rows).
template <typename Reply>
bool rowsOf(const fnd::Value& data, MarketSectionListView::Items& rows) {
  // On any other kind of data the caller's rows stay untouched and the caller skips the record, so
  // the section keeps what it showed before.
  if (!data.objectAs<Reply>() && !data.isArray()) return false;
  rows = MarketSectionListView::itemsOfValue(data);
  return true;
}

// Appends back to front: a list A, B, C with rows x, y, z becomes A, B, C, z, y, x.
void appendReversed(MarketSectionListView::Items& list, const MarketSectionListView::Items& rows) {
  list.insert(list.end(), rows.rbegin(), rows.rend());
}

// "上涨   12 家": the word in the word colour, the rest in the given colour.
gfx::AttributedString footerText(const char* word, int32_t number, uint64_t colorID) {
  const std::string text = std::string(word) + "   " + std::to_string(number) + " 家";
  gfx::TextAttributes rest;
  rest.font = gfx::Font::font("STHeitiSC-Light", 16);
  rest.foregroundColor = matrixThemeColor(colorID);
  gfx::AttributedString attributed(text, rest);
  gfx::TextAttributes head;
  head.foregroundColor = matrixThemeColor(kFooterWordID);
  attributed.addAttributes(head, {0, 2});
  return attributed;
}

}  // namespace YrkHSMarketView_detail

namespace D = YrkHSMarketView_detail;

// ---- overview ----

void YrkHSMarketView::setServices(Services services) { D::services() = std::move(services); }

// Six codes fill exactly two index lines of three, the same number of lines numberOfRowsInSection
// gives while no data has come.
YrkHSMarketView::YrkHSMarketView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
    : MarketSectionListView(frame, std::move(owner)),
      threeIndexList_{"SH000001", "SZ399001", "SZ399006", "IF0001", "IC0001", "IH0001"} {}

void YrkHSMarketView::init() {
  MarketSectionListView::init();
  loadHSSectionTitleList();
}

void YrkHSMarketView::loadHSSectionTitleList() {
  // Cleared before anything can fail, so a missing or malformed plist leaves no titles. The footer
  // then disappears too, because its section is derived from the title count.
  sectionTitleList().clear();
  const auto path = fnd::Bundle::main().pathForResource("HSStockListSectionTitle", "plist");
  if (!path) return;
  const fnd::Value root = fnd::plist::readFile(*path);
  if (!root.isDictionary()) return;
  const fnd::Value titles = root["hsMarketHeader"];
  if (!titles.isArray()) return;
  for (const auto& title : titles.items()) {
    // A title's position in the array is its section number, so the plist order must match the
    // section numbers used in updateMarketData and moreAction.
    if (title.isString()) sectionTitleList().push_back(title.stringValue());
  }
}

void YrkHSMarketView::updateMarketData(const fnd::Value& records) {
  // Runs before the emptiness check, so the base also hears of a delivery without records.
  MarketSectionListView::updateMarketData(records);
  if (!records.isArray() || records.items().empty()) return;
  // Holds the first half of a two-part section (tag 0 for plates, tag 5 for risers) until the
  // second half arrives. It lives for one call only, so both halves must come in the same batch
  // with the first half ahead of the second. A first half alone changes nothing on screen.
  Items running;
  bool countsMet = false;
  for (const auto& record : records.items()) {
    if (!record.isDictionary()) continue;
    const int64_t type = record.intFor("reqType");
    const int64_t tag = record.intFor("reqTag");
    const fnd::Value data = record["data"];
    Items rows;
    if (type == 2206) {
      auto counts = data.objectAs<MRDPackageData2206>();
      // The type check comes before the reset below, so a failed count reply doesn't wipe the
      // totals on show.
      if (!counts || (tag != 7 && tag != 8)) continue;
      // Resets once per batch, on the first usable count record. With 500 risers under tag 7 and
      // 700 under tag 8 the total is 1200; without the reset the next equal batch would show 2400,
      // and with a reset on every record only 700 would remain. A batch without counts keeps the
      // old totals.
      if (!countsMet) cleanUpDownCount();
      countsMet = true;
      totalRise_ += D::counted(counts->riseCount());
      totalFlat_ += D::counted(counts->unChangeCount());
      totalFall_ += D::counted(counts->fallCount());
    } else if (type == 2984) {
      if (!D::rowsOf<MRDPackageData2984>(data, rows)) continue;
      if (tag == 0) {
        running = std::move(rows);
      } else if (tag == 1) {
        D::appendReversed(running, rows);
        setMarketData(1, running);
      }
    } else if (type == 2955) {
      if (!D::rowsOf<MRDPackageData2955>(data, rows)) continue;
      switch (tag) {
        case 2: setMarketData(0, std::move(rows)); break;
        case 3: setMarketData(2, std::move(rows)); break;
        case 4: setMarketData(3, std::move(rows)); break;
        case 5: running = std::move(rows); break;
        case 6:
          D::appendReversed(running, rows);
          setMarketData(4, running);
          break;
        default: break;
      }
    }
  }
  // The reload runs later on the main queue, when the view may already be gone; the weak pointer
  // lets the block do nothing then instead of prolonging the view's life.
  std::weak_ptr<YrkHSMarketView> weak = sharedAs<YrkHSMarketView>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto view = weak.lock()) view->marketListView()->reloadData();
  });
}

// The button's tag is the section number. A known tag is first counted as an operation and then
// routed to its full list; other tags do neither.
void YrkHSMarketView::moreAction(ui::Button& button) {
  auto& router = YRKQuoteListRoutes::shared();
  switch (button.tag()) {
    case 0:
      D::count(1326);
      router.redirectToQuoteListByType(0, fnd::Value::dictionary({{"QuoteType", 101}, {"QuoteListTitle", "沪深市场"}}));
      break;
    case 1:
      D::count(1195);
      router.redirectToQuoteListByType(1, fnd::Value::dictionary({{"QuotePlateItem", 0}, {"QuoteSortField", 1}}));
      break;
    case 2: D::count(1197); router.redirectToQuoteListByType(15); break;
    case 3: D::count(1198); router.redirectToQuoteListByType(13); break;
    case 4: D::count(1196); router.redirectToQuoteListByType(22); break;
    default: break;
  }
}

void YrkHSMarketView::stockBoardClicked(CMStockBoard& board) {
  // The list handed over is the one stored when an index row was last built, so it matches the
  // boards being tapped rather than rows that have arrived but are not drawn yet.
  marketSectionListCode(*this, board.code(), stockDataArray_);
}

void YrkHSMarketView::newsImportantAction() {
  // The tap is counted even when no openNews callback is installed.
  D::count(1419);
  if (D::services().openNews) D::services().openNews(4, "/wap/data/news/txs/page_1.json", D::kNewsImportant);
}

void YrkHSMarketView::newsKanPanBaoAction() {
  D::count(1418);
  if (D::services().openNews) D::services().openNews(6, "/wap/style/kpb/index.html?YRKSPECIAL=32", D::kNewsKanPanBao);
}

// ---- table ----

int64_t YrkHSMarketView::numberOfRowsInSection(ui::TableView& table, int64_t section) {
  if (section != 0) return MarketSectionListView::numberOfRowsInSection(table, section);
  const Items* rows = marketDataInSection(0);
  if (!rows || rows->empty()) return 2;
  // Rounds up to full lines of three boards: 6 items give (6 + 2) / 3 = 2 rows, 7 give 3. Without
  // data the two rows above keep the space of the usual six boards.
  return (int64_t(rows->size()) + 2) / 3;
}

std::optional<double> YrkHSMarketView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  return indexPath.section == 0 ? kIndexRowHeight : kRowHeight;
}

ui::TableViewCellPtr YrkHSMarketView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const Items* rows = marketDataInSection(indexPath.section);
  const Items empty;
  // Binds to the stored rows without copying them, or to the local empty list when the section has
  // none, so the branches below need only a size check.
  const Items& items = rows ? *rows : empty;
  const double width = table.bounds().width();
  if (indexPath.section == 0) {
    auto cell = table.dequeueReusableCellWithIdentifier(D::kIndexCell);
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, D::kIndexCell);
      cell->setBackgroundColor(gfx::Color::clear());
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    cell->setFrame({0, 0, width, kIndexRowHeight});
    // A reused cell still carries the boards of its earlier use. They are found by tag and
    // removed, otherwise each reuse would stack another set on top.
    if (auto previous = cell->viewWithTag(kIndexContainerTag)) previous->removeFromSuperview();
    auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, width, kIndexRowHeight});
    container->setTag(kIndexContainerTag);
    // Every index row stores the section's whole list, not just its own three items, so it doesn't
    // matter which row was built last.
    stockDataArray_ = items;
    container->addSubview(std::make_shared<IndexBoardLineView>(container->frame(), items, indexPath,
                                                               sharedAs<CMStockBoardDelegate>()));
    cell->addSubview(container);
    return cell;
  }
  if (indexPath.section == 1) {
    auto cell = std::dynamic_pointer_cast<HSPlantListViewCell>(table.dequeueReusableCellWithIdentifier(D::kPlateCell));
    if (!cell) cell = std::make_shared<HSPlantListViewCell>(ui::TableViewCellStyle::Default, D::kPlateCell);
    cell->setFrame({0, 0, width, kRowHeight});
    if (indexPath.row >= 0 && size_t(indexPath.row) < items.size()) {
      setPlateTableCell(items, indexPath, *cell);
    } else {
      // Rows past the data need this explicit call, as a reused cell could otherwise go on showing
      // the plate it held before.
      cell->showNoPlate();
    }
    return cell;
  }
  // The base builds the stock row; only the value column is replaced here, with rise speed in
  // section 2 and net amount in section 3. Section 4 keeps the base's value, and placeholder rows
  // or null items return as the base made them.
  auto cell = MarketSectionListView::cellForRowAtIndexPath(table, indexPath);
  auto stockCell = std::dynamic_pointer_cast<CMStockListViewCell>(cell);
  if (!stockCell || indexPath.row < 0 || size_t(indexPath.row) >= items.size() || !items[size_t(indexPath.row)]) {
    return cell;
  }
  const auto& item = *items[size_t(indexPath.row)];
  if (indexPath.section == 2) {
    stockCell->setzfLabelStr(YRKStockListItemTools::getSpeedUpString(item) + "%");
    stockCell->setzfLabelClr(YRKStockListItemTools::getSpeedUpColor(item).color());
  } else if (indexPath.section == 3) {
    stockCell->setzfLabelStr(YRKStockListItemTools::getJEString(item, 0));
    stockCell->setzfLabelClr(YRKStockListItemTools::getJEColor(item, 0).color());
  }
  return cell;
}

std::optional<double> YrkHSMarketView::heightForFooterInSection(ui::TableView&, int64_t section) {
  // The size is converted to a signed number before subtracting. With five titles section 4 gets
  // the footer; with none the result is -1, which matches no section, where unsigned arithmetic
  // would wrap to a huge number.
  return section == int64_t(sectionTitleList().size()) - 1 ? kFooterHeight : 0.0;
}

ui::ViewPtr YrkHSMarketView::viewForFooterInSection(ui::TableView& table, int64_t section) {
  if (section != int64_t(sectionTitleList().size()) - 1) return nullptr;
  auto footer = std::make_shared<ui::View>(gfx::Rect{0, 0, table.bounds().width() - 20, kFooterHeight});
  footer->setBackgroundColor(matrixThemeColor(D::kFooterBackgroundID));
  // The three texts share the screen width, not the table's: on a screen 360 wide they start at 0,
  // 120 and 240.
  const double third = D::screenWidth() / 3;
  const struct {
    const char* word;
    int32_t number;
    uint64_t color;
  } parts[] = {{"上涨", totalRise_, D::kRiseID}, {"平盘", totalFlat_, D::kFlatID}, {"下跌", totalFall_, D::kFallID}};
  for (size_t i = 0; i < 3; ++i) {
    auto text = std::make_shared<YRKLTAttributedStringView>(gfx::Rect{third * double(i), 0, third, kFooterHeight});
    text->setLeftOffset(0, 0, true);
    text->setBackgroundColor(gfx::Color::clear());
    text->setAttributedString(D::footerText(parts[i].word, parts[i].number, parts[i].color));
    footer->addSubview(text);
  }
  return footer;
}

std::shared_ptr<ui::Button> YrkHSMarketView::createNewsBtn(const std::string& title) {
  const double W = D::screenWidth();
  const float b = float(W / 320 * 20);
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setBackgroundColor(gfx::Color::clear());
  // Height and offsets scale with a 320-wide layout while the width stays 60. At 320 the button is
  // 20 high, 5 from the top and 110 from the view's right edge; at 640 those become 40, 10 and
  // 220.
  button->setFrame({bounds().width() - W / 320 * 110, (W / 320 * 30 - double(b)) / 2, 60, double(b)});
  button->layer()->setBorderColor(matrixThemeColor(D::kNewsBorderID));
  button->layer()->setCornerRadius(3);
  button->layer()->setBorderWidth(1);
  auto label = std::make_shared<ui::Label>(button->bounds());
  label->setText(title);
  label->setTextColor(matrixThemeColor(D::kNewsBorderID));
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setBackgroundColor(gfx::Color::clear());
  label->setFont(gfx::Font::systemFont(matrixSizeForDevice(14, 13, 12)));
  button->addSubview(label);
  // The button ends up inside this view's headers, so a strong pointer in its handler could form a
  // cycle that keeps both alive.
  std::weak_ptr<YrkHSMarketView> weak = sharedAs<YrkHSMarketView>();
  // Decided once here, so the handler carries a flag instead of the title. Any title other than
  // kNewsImportant leads to newsKanPanBaoAction.
  const bool important = title == D::kNewsImportant;
  button->addTarget(
      [weak, important](ui::Control&, const ui::Event*) {
        auto view = weak.lock();
        if (!view) return;
        if (important) view->newsImportantAction();
        else view->newsKanPanBaoAction();
      },
      ui::ControlEvents::TouchUpInside);
  return button;
}

ui::ViewPtr YrkHSMarketView::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  // The base may return no header, and then no link is added. The link goes on top of whatever the
  // base already placed there.
  auto header = MarketSectionListView::viewForHeaderInSection(table, section);
  if (header && section == 0) header->addSubview(createNewsBtn(D::kNewsKanPanBao));
  if (header && section == 1) header->addSubview(createNewsBtn(D::kNewsImportant));
  return header;
}

// Must run before a pages view needs one of these overviews, since the maker table is where their
// market ids are tied to classes.
void registerMarketOverviews() {
  // The argument carries only a type: std::type_identity lets the lambda name T without
  // constructing a view. The inner lambda captures nothing and gives the view its owner as a weak
  // pointer.
  auto maker = [](auto tag) {
    using T = typename decltype(tag)::type;
    return [](int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) -> ui::ViewPtr {
      auto view = CMView::create<T>(frame, std::weak_ptr<fnd::Object>(owner));
      view->setDelegate(owner);
      return view;
    };
  };
  YrkMarketPagesView::setOverviewMaker(YrkHSMarketView::kMarketId, maker(std::type_identity<YrkHSMarketView>{}));
  YrkMarketPagesView::setOverviewMaker(YrkHKUSAStockListView::kMarketId,
                                       maker(std::type_identity<YrkHKUSAStockListView>{}));
  // Has its own maker because this view also needs the owner's data centre before it is handed
  // back, a step the shared maker doesn't have.
  YrkMarketPagesView::setOverviewMaker(
      OtherStockListView::kMarketId,
      [](int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) -> ui::ViewPtr {
        auto view = CMView::create<OtherStockListView>(frame, std::weak_ptr<fnd::Object>(owner));
        view->setDelegate(owner);
        // The tree its pages view asks for is the one it shows.
        view->setDataCenter(owner->dataCenter());
        return view;
      });
}

}  // namespace yrk
