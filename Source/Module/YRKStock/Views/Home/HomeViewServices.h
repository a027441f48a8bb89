#pragma once
// What the home views ask of the program: usage counts and the pages their buttons open. The
// home page's library installs them (views link no pages); an empty entry does nothing.

#include <cstdint>
#include <functional>
#include <string>

namespace yrk {

struct HomeViewServices {
  std::function<void(int64_t operation)> recordOperation;
  std::function<void(int64_t operation, const std::string& code)> recordOperationCode;
  // The self-stock edit page (sort bar "编辑").
  std::function<void()> openEdit;
  // The news of the self stocks (header "新闻") and the self-stock fund analysis (header "资金").
  std::function<void()> openNews;
  std::function<void()> openCapital;
  // The minute chart of (name, code, stock type) (index columns).
  std::function<void(const std::string& name, const std::string& code, int32_t stockType)> openMinute;

  // A live room's link (hot anchors) and the stock settings page.
  std::function<void(const std::string& url)> openLink;
  std::function<void()> openSettings;

  static HomeViewServices& shared();
  static void setShared(HomeViewServices services) { shared() = std::move(services); }
  static void record(int64_t operation) {
    if (auto& r = shared().recordOperation) r(operation);
  }
  static void recordWithCode(int64_t operation, const std::string& code) {
    if (auto& r = shared().recordOperationCode) r(operation, code);
  }
};

}  // namespace yrk
