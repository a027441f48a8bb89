// One scroll step of a large quote grid (5,000 rows, 40 columns, both header strips): the window
// is found by one pass over the origins and only the cells that came into view are placed,
// taken from the reuse pool. The cost is those few cells plus the one linear pass over the row
// origins, so ten times the rows adds only the longer pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CMGridView.h"
#include "Foundation/Clock.h"

namespace {

struct BigSource : yrk::CMGridViewDataSource {
  uint64_t rows;
  explicit BigSource(uint64_t r) : rows(r) {}
  yrk::CMGridViewCellPtr cell(yrk::CMGridView& grid, const std::string& id) {
    yrk::CMGridViewCellPtr c = grid.dequeueReusableCellWithIdentifier(id);
    return c ? c : std::make_shared<yrk::CMGridViewCell>(0, id);
  }
  uint64_t numberOfRowsInGridView(yrk::CMGridView&) override { return rows; }
  uint64_t numberOfColumnsInGridView(yrk::CMGridView&) override { return 40; }
  float cmGridViewHeightForRowAtIndex(yrk::CMGridView&, int64_t) override { return 44; }
  float cmGridViewWidthForColumnAtIndex(yrk::CMGridView&, int64_t) override { return 80; }
  yrk::CMGridViewCellPtr cmGridViewViewForCellAtGridLocationPath(yrk::CMGridView& g, const yrk::GridLocationPath&) override {
    return cell(g, "body");
  }
  std::optional<float> heightForFixedHeaderRowCellInGridView(yrk::CMGridView&) override { return 34; }
  yrk::CMGridViewCellPtr cmGridViewViewForFixedHeaderRowCellAtColumn(yrk::CMGridView& g, int64_t) override {
    return cell(g, "top");
  }
  std::optional<float> widthForFixedHeaderColumnCellInGridView(yrk::CMGridView&) override { return 100; }
  yrk::CMGridViewCellPtr cmGridViewViewForFixedHeaderColumnCellAtRow(yrk::CMGridView& g, int64_t) override {
    return cell(g, "left");
  }
};

void BM_GridScrollStep(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  auto source = std::make_shared<BigSource>(uint64_t(state.range(0)));
  auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
  auto grid = std::make_shared<yrk::CMGridView>(parent->bounds());
  parent->addSubview(grid);
  grid->setGridViewDataSource(source);
  const double maxY = grid->contentSize().height - grid->bounds().size.height;
  double y = 0;
  for (auto _ : state) {
    y += 22;  // half a row: every other step brings a new row into view
    if (y > maxY) y = 0;
    grid->setContentOffset({0, y});
    grid->refreshCellsFrame(false);
  }
  benchmark::DoNotOptimize(grid->onScreenCells().size());
}
BENCHMARK(BM_GridScrollStep)->Arg(500)->Arg(5000);

}  // namespace
