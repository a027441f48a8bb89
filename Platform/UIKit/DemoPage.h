#pragma once
// A small demonstration application of the view layer: a navigation controller whose root page
// lists quotes (code, name, price, change: red when up, green when down, grey when flat, as the
// market pages colour them), a bar button "Alert" that asks whether to refresh, and a detail page
// pushed by a tap on a row. The tests drive it through ui::test, the benchmark renders it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "UIKit/TableView.h"
#include "UIKit/ViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace ui {
class NavigationController;
}

namespace ui::demo {

struct Quote {
  std::string code;
  std::string name;
  double price = 0;
  double change = 0;  // against the previous close
};

// `count` made-up quotes, the same every time.
std::vector<Quote> sampleQuotes(size_t count);
// "+1.23%" / "-0.50%" / "0.00%" of the previous close.
std::string changeText(const Quote& q);
gfx::Color changeColor(double change);

class QuoteListPage : public ViewController, public TableViewDataSource, public TableViewDelegate {
  FND_CLASS(QuoteListPage)

 public:
  explicit QuoteListPage(std::vector<Quote> quotes);

  const std::shared_ptr<TableView>& tableView() const { return table_; }
  const std::vector<Quote>& quotes() const { return quotes_; }
  // The title of the last button chosen in the refresh alert (empty before).
  const std::string& lastAlertAnswer() const { return lastAnswer_; }
  // Presents the refresh alert (what the bar button does).
  void showRefreshAlert();

  void loadView() override;
  void viewDidLoad() override;

  int64_t numberOfRowsInSection(TableView&, int64_t section) override;
  TableViewCellPtr cellForRowAtIndexPath(TableView&, const IndexPath&) override;
  void didSelectRowAtIndexPath(TableView&, const IndexPath&) override;

 private:
  std::vector<Quote> quotes_;
  std::shared_ptr<TableView> table_;
  std::string lastAnswer_;
};

class QuoteDetailPage : public ViewController {
  FND_CLASS(QuoteDetailPage)

 public:
  explicit QuoteDetailPage(Quote quote);
  const Quote& quote() const { return quote_; }
  void viewDidLoad() override;

 private:
  Quote quote_;
};

// The whole demo: a navigation controller with a QuoteListPage of `rows` quotes at its root.
std::shared_ptr<NavigationController> makeDemo(size_t rows = 20);

// Registers QuoteListPage, QuoteDetailPage and the row class QuoteCell by name.
void registerDemoPageClasses(fnd::ClassRegistry& registry);

}  // namespace ui::demo
