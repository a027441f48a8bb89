#pragma once
// Test support of the segment bars: a fresh red-point store installed for the menu red points
// (with menus marked unseen on request), and a recorder of control events in order.

#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/Control.h"
#include "YrkCommonRedPointManage+Menu.h"

namespace yrk::test {

class ScopedRedPointStore {
 public:
  ScopedRedPointStore() : store_(freshFolder()) { YrkCommonRedPointManage_Menu::setStore(&store_); }
  ~ScopedRedPointStore() { YrkCommonRedPointManage_Menu::setStore(nullptr); }
  ScopedRedPointStore(const ScopedRedPointStore&) = delete;
  ScopedRedPointStore& operator=(const ScopedRedPointStore&) = delete;

  // The menus become known and unseen.
  void markUnseen(std::initializer_list<int64_t> menus) {
    fnd::Value list = fnd::Value::array();
    for (int64_t menu : menus)
      list.append(fnd::Value::dictionary({{"type", menu}, {"vs", "v" + std::to_string(++version_)}}));
    ASSERT_TRUE(store_.updateData(fnd::Value::dictionary({{"vs", "c" + std::to_string(++version_)}}), list));
  }
  YrkCommonRedPointManage& store() { return store_; }

 private:
  static std::string freshFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::path(::testing::TempDir()) / ("redpoints_" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
  }

  YrkCommonRedPointManage store_;
  int version_ = 0;
};

// Records the control events a control sends, in order ("changed", "up", "down").
struct EventLog {
  std::vector<std::string> events;
  void attach(ui::Control& control) {
    control.addTarget([this](ui::Control&, const ui::Event*) { events.push_back("changed"); },
                      ui::ControlEvents::ValueChanged);
    control.addTarget([this](ui::Control&, const ui::Event*) { events.push_back("up"); },
                      ui::ControlEvents::TouchUpInside);
  }
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

}  // namespace yrk::test
