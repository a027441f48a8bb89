#pragma once
// A data-centre delegate for tests that hands every reply group to a market pages view, as the
// market tab does, and keeps the group keys in the order they came.

#include <memory>
#include <string>
#include <vector>

#include "YRKMarketListDataCenter.h"
#include "YrkMarketPagesView.h"

namespace yrk::test {

class PagesForward : public YRKMarketListDataCenterDelegate {
 public:
  void didReceiveData(const fnd::Value& records, const std::string& key) override {
    keys.push_back(key);
    if (auto view = pages.lock()) view->didReceiveData(records, key);
  }
  std::weak_ptr<YrkMarketPagesView> pages;
  std::vector<std::string> keys;
};

}  // namespace yrk::test
