// The offline book's costs a person waits for: a book of 500 holdings recomputed after a price
// refresh (goal: under 1 ms), and both files written and read back with 50 accounts of 100
// holdings each (goal: under 20 ms). Run with QUILLON_HOME pointing at a scratch folder: the book
// writes its files in the sandbox's Documents.

#include <benchmark/benchmark.h>

#include "CommonFileFunc.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "OfflineDataUtil.h"

namespace offline_data_util_bench {

using namespace yrk;

std::shared_ptr<OfflineDataItemElement> holding(int i) {
  auto e = std::make_shared<OfflineDataItemElement>();
  e->name = "证券" + std::to_string(i);
  e->code = "SH" + std::to_string(600000 + i);
  e->costPrice = "10.00";
  e->position = e->alivePosition = "1000";
  e->currentPrice = std::to_string(10.0 + (i % 50) * 0.01);
  e->lastClosePrice = "10.00";
  e->profitDValue = "0.00";
  return e;
}

OfflineItemPtr account(int a) {
  auto item = std::make_shared<OfflineDataItem>();
  item->securityName = "江岳证券";
  item->accountName = std::to_string(880000 + a);
  item->date = "01-04 10:30";
  item->totalAssert = "1000000.00";
  item->avaliblePrice = "50000.00";
  item->offlineType = "1";
  return item;
}

// A fresh book in the program's sandbox, its first-start removal already done.
std::shared_ptr<OfflineDataUtil> freshBook() {
  fnd::fs::createDirectories(CommonFileFunc::getDocumentFilePath(""));
  fnd::UserDefaults::standard().setBool(true, OfflineDataUtil::kFirstTimeRemoveKey);
  fnd::UserDefaults::standard().setBool(true, OfflineDataUtil::kEntranceTypeKey);  // no seeding from logins
  for (const char* name : {OfflineDataUtil::kAccountsFile, OfflineDataUtil::kManualBookFile})
    fnd::fs::remove(CommonFileFunc::getDocumentFilePath(name));
  return std::make_shared<OfflineDataUtil>();
}

void BM_OfflineBook500HoldingsPriceRefresh(benchmark::State& state) {
  auto book = freshBook();
  book->setToday([] { return std::string("2027-01-04"); });
  book->addOfflineAccount(account(1));
  OfflineElementList list;
  for (int i = 0; i < 500; ++i) list.push_back(holding(i));
  // What a refresh costs the main thread after the quotes came: the deal correction, the profit
  // arithmetic and the end of the turn's batch (the records copied and handed to the book's
  // writer, which writes the file on its own queue meanwhile, the newest copy first).
  auto record = book->accountInfoWithAccountName("880001", "江岳证券");
  for (auto _ : state) {
    for (const auto& e : list) e->currentPrice = "10.05";
    book->calculateTodayDealDValueWithAccountName("880001", "江岳证券");
    book->synchronousOfflinePositionList(list, "880001", "江岳证券");
    book->endChangeBatch();
    benchmark::DoNotOptimize(record->totalAssert);
  }
  book->flush();
  state.counters["holdings"] = 500;
}
BENCHMARK(BM_OfflineBook500HoldingsPriceRefresh)->Unit(benchmark::kMicrosecond);

void BM_OfflineBookFiles50Accounts100Holdings(benchmark::State& state) {
  auto book = freshBook();
  for (int a = 0; a < 50; ++a) {
    auto item = account(a);
    for (int i = 0; i < 100; ++i) item->listArray.push_back(holding(i));
    book->listArray().push_back(item);
  }
  // The write of the whole book (its end-of-turn copy, the XML and the atomic write) and the
  // read of it back, waited for.
  for (auto _ : state) {
    book->save();
    book->loadLocalData();
    benchmark::DoNotOptimize(book->listArray().size());
  }
  state.counters["accounts"] = 50;
}
BENCHMARK(BM_OfflineBookFiles50Accounts100Holdings)->Unit(benchmark::kMillisecond);

}  // namespace offline_data_util_bench
