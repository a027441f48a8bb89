// The positions grid and the positions reply.
//
// Frame: a 375 x 667 window at scale 2 showing the trade grid of the positions header (ten
// columns, as the loopback gateway titles them) holding 1,000 records; each iteration is one
// frame while scrolling as a page arrives: 15 records replaced by new ones, the grid reloaded,
// the rows moved by a row and a half, the whole window drawn. The counter gives frames per
// second (goal: at least 120 on one core).
//
// Reply: an 11146 reply of 1,000 position records (the gateway's fields) parsed into records by
// the list reply class, beside copying its bytes (goal: at least 100 MB/s, so that a list of a
// thousand records is read within a frame). Counter "records": the records the parse gave.
//
// Figures of 2027-01-01 (g++ -O2, one pinned core of a loaded machine, 10 runs interleaved with
// the earlier reading built from the same sources; median [best]): the parse 85.6 [110] MB/s
// when each record was read from the cut list of field texts, one allocation per value;
// 141 [167] MB/s reading the records straight from the text after the head, each tag's key
// hashed once, the values made in an arena's blocks.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DLCoreDataCommon.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Graphics/Context.h"
#include "TradeAccountModels.h"
#include "TradeWire.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "WTGridView.h"
#include "YRKTradeResponseDataBase.h"

namespace wt_grid_view_bench {

namespace wire = quillon::tradegateway;

const std::vector<std::pair<std::string, std::string>> kColumns = {
    {"1037", "证券名称"}, {"1036", "证券代码"}, {"1040", "股份余额"}, {"1061", "可用股份"}, {"1062", "成本价"},
    {"1181", "当前价"},   {"1065", "最新市值"}, {"1064", "浮动盈亏"}, {"1019", "股东代码"}, {"1021", "账户类别"}};

wire::Fields positionFields(int i) {
  const std::string code = std::to_string(600000 + i);
  return {{"1019", "A123456789"}, {"1021", "3"}, {"1036", code}, {"1037", "证券" + std::to_string(i)},
          {"1040", "2000"}, {"1061", "1500"}, {"1062", "8.56"}, {"1181", "8.69"}, {"1065", "17380.00"},
          {"1064", i % 3 == 0 ? "-30.00" : "260.00"}};
}

fnd::Value record(int i, int generation) {
  fnd::Value r = fnd::Value::dictionary();
  for (const auto& [tag, value] : positionFields(i)) r.set(tag, value);
  r.set("1181", std::to_string(8 + generation % 100) + ".69");
  return r;
}

// A home of its own, with the positions header stored.
void prepareStore() {
  static bool done = false;
  if (done) return;
  done = true;
  std::string home = (std::filesystem::temp_directory_path() / ("quillon-grid-bench-" + std::to_string(getpid()))).string();
  fnd::fs::createDirectories(home);
  setenv("QUILLON_HOME", home.c_str(), 1);
  fnd::Sandbox::reset();
  yrk::registerTradeAccountClasses();
  fnd::Value columns = fnd::Value::array();
  for (const auto& [key, title] : kColumns) columns.append(fnd::Value(std::make_shared<yrk::TableHeaderInfo>(key, title)));
  yrk::DLCoreDataCommon::sharedDLCoreDataCommon().insertTradeTableHeader(fnd::Value::array(
      {fnd::Value::dictionary({{"requestType", "11147"}, {"headerData", fnd::Value::data(fnd::archivedData(columns))}})}));
}

void BM_PositionsGridFrameWhileAPageArrives(benchmark::State& state) {
  prepareStore();
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto grid = yrk::WTGridView::initWithFrame({0, 64, 375, 667 - 64 - 49}, "11147");
  window->addSubview(grid);
  fnd::Value records = fnd::Value::array();
  for (int i = 0; i < 1000; ++i) records.append(record(i, 0));
  grid->setResponseData(records);
  grid->setTotalCount(1000);
  grid->reloadData();
  fnd::RunLoop::main().runUntilIdle(5);
  gfx::Context ctx({375, 667}, 2);
  auto rows = grid->listView()->contentTable();
  const double maxOffset = 1000 * yrk::WTGridView::kRowHeight - rows->bounds().height();
  double y = 0;
  int generation = 0;
  for (auto _ : state) {
    ++generation;
    const int first = (generation * 15) % 990;
    for (int i = first; i < first + 15; ++i) records.replace(size_t(i), record(i, generation));
    grid->setResponseData(records);
    grid->reloadData();
    y += 60;
    if (y > maxOffset) y = 0;
    rows->setContentOffset({0, y});
    ui::renderView(*window, ctx);
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  window->removeFromSuperview();
  ui::WindowRegistry::shared().reset();
}
BENCHMARK(BM_PositionsGridFrameWhileAPageArrives)->Unit(benchmark::kMillisecond);

fnd::Bytes positionsReply() {
  std::vector<wire::Fields> all;
  for (int i = 0; i < 1000; ++i) all.push_back(positionFields(i));
  wire::Fields rest;
  wire::appendList(rest, all, all.size());
  const std::string text = wire::joinFields(wire::answerFields(11146, rest));
  return fnd::Bytes(text.begin(), text.end());
}

void BM_ParsePositionsReplyOf1000(benchmark::State& state) {
  const fnd::Bytes body = positionsReply();
  size_t records = 0;
  for (auto _ : state) {
    auto reply = std::make_shared<yrk::TRDPackageListData>();
    reply->parseErrorDictFromData(body, 29);
    reply->parseFromData(body, 29);
    records = reply->listData().count();
    benchmark::DoNotOptimize(records);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
  // What the last reply gave (1,000 when every record was read).
  state.counters["records"] = double(records);
}
BENCHMARK(BM_ParsePositionsReplyOf1000)->Unit(benchmark::kMicrosecond);

void BM_CopyPositionsReplyBytes(benchmark::State& state) {
  const fnd::Bytes body = positionsReply();
  for (auto _ : state) {
    fnd::Bytes copy = body;
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}
BENCHMARK(BM_CopyPositionsReplyBytes)->Unit(benchmark::kMicrosecond);

}  // namespace wt_grid_view_bench
