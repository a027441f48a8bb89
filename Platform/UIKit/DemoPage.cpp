/*
 * Builds a two-page quote browser on the view layer from generated data. The list page owns the
 * quotes and serves as its table's data source and delegate: the table asks it for cells, and a
 * tap recognizer turns touches into row selections, which push a detail page holding its own copy
 * of the quote. loadView has to run before viewDidLoad, since it creates the table that
 * viewDidLoad wires up. List rows and detail page format and colour through the same helpers, so a
 * change reads alike in both.
 */
#include "UIKit/DemoPage.h"

#include <cmath>
#include <cstdio>

#include "Foundation/ClassRegistry.h"
#include "Graphics/Font.h"
#include "UIKit/AlertController.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TapGestureRecognizer.h"

namespace ui::demo {

namespace {

// Goes both to the cell's constructor and to the dequeue call; the two must agree for a cell to be
// found again for reuse.
constexpr char kCellId[] = "quote";

// snprintf cuts the result at 31 characters plus the terminator. A negative value brings its own
// minus sign, so callers that show a sign add only the plus.
std::string fixed2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// A row: code over name on the left, price and change on the right.
class QuoteCell : public TableViewCell {
  FND_CLASS(QuoteCell)

 public:
  QuoteCell() : TableViewCell(TableViewCellStyle::Subtitle, kCellId) {
    price_ = std::make_shared<Label>();
    price_->setIdentifier("quote.price");
    price_->setTextAlignment(gfx::TextAlignment::Right);
    price_->setFont(gfx::Font::systemFont(16));
    change_ = std::make_shared<Label>();
    change_->setIdentifier("quote.change");
    change_->setTextAlignment(gfx::TextAlignment::Right);
    change_->setFont(gfx::Font::boldSystemFont(15));
    contentView()->addSubview(price_);
    contentView()->addSubview(change_);
  }

  // Sets every text and the colour on each call, because a reused cell still carries those of its
  // former row.
  void show(const Quote& q) {
    textLabel()->setText(q.code);
    detailTextLabel()->setText(q.name);
    price_->setText(fixed2(q.price));
    change_->setText(changeText(q));
    change_->setTextColor(changeColor(q.change));
  }

  void layoutSubviews() override {
    TableViewCell::layoutSubviews();
    gfx::Rect b = contentView()->bounds();
    // In a content view 375 wide the price spans 185 to 275 and the change 280 to 365, which
    // leaves a gap of 5 and a right margin of 10.
    price_->setFrame({b.width() - 190, 0, 90, b.height()});
    change_->setFrame({b.width() - 95, 0, 85, b.height()});
  }

 private:
  std::shared_ptr<Label> price_, change_;
};

}  // namespace

std::vector<Quote> sampleQuotes(size_t count) {
  static const char* const names[] = {"Harbor Bank", "North Steel", "Lumen Energy", "Pine Foods", "Crane Motors",
                                      "Delta Chips", "Sable Mining", "Orchid Pharma", "Vale Textiles", "Kite Air"};
  std::vector<Quote> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    Quote q;
    char code[32];
    // Padded to at least four digits: rows 0 and 1 become 600100 and 600107.
    std::snprintf(code, sizeof code, "60%04zu", 100 + i * 7);
    q.code = code;
    q.name = names[i % 10];
    q.price = 5 + double((i * 37) % 200) / 4.0;
    // Up, down and flat in turn, with different sizes.
    double step = double((i * 13) % 9 + 1) / 100.0;
    // Row 1 has price 5 + 37 / 4 = 14.25 and step 0.05, so its change is -0.05 * 14.25 / 10 =
    // -0.07125, rounded to -0.07 below.
    q.change = i % 3 == 0 ? step * q.price / 10 : i % 3 == 1 ? -step * q.price / 10 : 0;
    q.change = std::round(q.change * 100) / 100;
    out.push_back(q);
  }
  return out;
}

std::string changeText(const Quote& q) {
  // Price 11 with change 1 means a previous close of 10, hence +10.00%. A previous close of zero
  // or less gives 0 instead of a division.
  double prev = q.price - q.change;
  double pct = prev > 0 ? q.change / prev * 100 : 0;
  // Values this small would print as a signed zero, such as -0.00%.
  if (std::fabs(pct) < 0.005) return "0.00%";
  return (pct > 0 ? "+" : "") + fixed2(pct) + "%";
}

gfx::Color changeColor(double change) {
  if (change > 0) return gfx::Color::fromRGBHex(0xE0301E);
  if (change < 0) return gfx::Color::fromRGBHex(0x1E9E40);
  return gfx::Color::gray();
}

// --- QuoteListPage

QuoteListPage::QuoteListPage(std::vector<Quote> quotes) : quotes_(std::move(quotes)) { setTitle("Quotes"); }

void QuoteListPage::loadView() {
  auto root = std::make_shared<View>(Screen::main().bounds());
  root->setBackgroundColor(gfx::Color::white());
  table_ = std::make_shared<TableView>(root->bounds());
  table_->setIdentifier("quotes.table");
  table_->setRowHeight(56);
  table_->setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
  root->addSubview(table_);
  setView(root);
}

void QuoteListPage::viewDidLoad() {
  // shared_from_this needs a shared_ptr that already owns the page, so this could not be done in
  // the constructor.
  auto self = std::dynamic_pointer_cast<QuoteListPage>(shared_from_this());
  table_->setDataSource(self);
  table_->setTableDelegate(self);
  // Weak, so that the button's handler does not keep the page alive.
  std::weak_ptr<QuoteListPage> weak = self;
  navigationItem().setRightBarButtonItem(
      std::make_shared<BarButtonItem>("Alert", BarButtonItem::Style::Plain, [weak](BarButtonItem&) {
        if (auto page = weak.lock()) page->showRefreshAlert();
      }));
  // A tap on a row selects it (the table view itself does not turn touches into row taps).
  std::weak_ptr<TableView> weakTable = table_;
  auto tap = std::make_shared<TapGestureRecognizer>();
  tap->addTarget([weakTable](GestureRecognizer& g) {
    auto table = weakTable.lock();
    // Acts once per tap, on its end; a point that lies on no row gives no index path and selects
    // nothing.
    if (!table || g.state() != GestureRecognizerState::Ended) return;
    if (auto ip = table->indexPathForRowAtPoint(g.locationInView(table.get()))) table->tapRowAtIndexPath(*ip);
  });
  addGestureRecognizer(*table_, tap);
  table_->reloadData();
}

void QuoteListPage::showRefreshAlert() {
  auto alert = AlertController::make("Refresh quotes?", "Prices are fetched again from the server.",
                                     AlertController::Style::Alert);
  std::weak_ptr<QuoteListPage> weak = std::dynamic_pointer_cast<QuoteListPage>(shared_from_this());
  // Both buttons share this handler and are told apart by title; it records the answer and leaves
  // the quotes as they are.
  auto answer = [weak](AlertAction& action) {
    if (auto page = weak.lock()) page->lastAnswer_ = action.title();
  };
  alert->addAction(AlertAction::make("Cancel", AlertAction::Style::Cancel, answer));
  alert->addAction(AlertAction::make("Refresh", AlertAction::Style::Default, answer));
  presentViewController(alert, true);
}

int64_t QuoteListPage::numberOfRowsInSection(TableView&, int64_t section) {
  return section == 0 ? int64_t(quotes_.size()) : 0;
}

TableViewCellPtr QuoteListPage::cellForRowAtIndexPath(TableView& table, const IndexPath& ip) {
  // The cast gives null when nothing was dequeued or the cell is of another class; both cases end
  // in a new cell.
  auto cell = std::dynamic_pointer_cast<QuoteCell>(table.dequeueReusableCellWithIdentifier(kCellId));
  if (!cell) cell = std::make_shared<QuoteCell>();
  if (ip.row >= 0 && size_t(ip.row) < quotes_.size()) cell->show(quotes_[size_t(ip.row)]);
  return cell;
}

void QuoteListPage::didSelectRowAtIndexPath(TableView& table, const IndexPath& ip) {
  // Deselected before the range check and the push, so the row is not left selected behind the
  // detail page.
  table.deselectRowAtIndexPath(ip, false);
  if (ip.row < 0 || size_t(ip.row) >= quotes_.size()) return;
  if (auto nav = navigationController())
    nav->pushViewController(std::make_shared<QuoteDetailPage>(quotes_[size_t(ip.row)]), true);
}

// --- QuoteDetailPage

QuoteDetailPage::QuoteDetailPage(Quote quote) : quote_(std::move(quote)) { setTitle(quote_.code); }

void QuoteDetailPage::viewDidLoad() {
  auto& root = view();
  root->setBackgroundColor(gfx::Color::white());
  double w = root->bounds().width();
  auto add = [&](const std::string& id, const std::string& text, const gfx::Font& font, gfx::Color color, double y,
                 double h) {
    auto l = std::make_shared<Label>(gfx::Rect{20, y, w - 40, h});
    l->setIdentifier(id);
    l->setText(text);
    l->setFont(font);
    l->setTextColor(color);
    root->addSubview(l);
  };
  add("detail.name", quote_.name, gfx::Font::boldSystemFont(22), gfx::Color::black(), 90, 30);
  add("detail.price", fixed2(quote_.price), gfx::Font::boldSystemFont(40), changeColor(quote_.change), 130, 50);
  // For price 14.25 and change -0.07 the text is "-0.07  -0.49%", the percentage being taken from
  // the previous close of 14.32.
  add("detail.change", (quote_.change > 0 ? "+" : "") + fixed2(quote_.change) + "  " + changeText(quote_),
      gfx::Font::systemFont(18), changeColor(quote_.change), 185, 26);
}

std::shared_ptr<NavigationController> makeDemo(size_t rows) {
  return std::make_shared<NavigationController>(std::make_shared<QuoteListPage>(sampleQuotes(rows)));
}

// Has to live in this file, as QuoteCell is in the unnamed namespace and cannot be named
// elsewhere.
void registerDemoPageClasses(fnd::ClassRegistry& registry) {
  registry.add<QuoteListPage, ViewController>();
  registry.add<QuoteDetailPage, ViewController>();
  registry.add<QuoteCell, TableViewCell>();
}

}  // namespace ui::demo
