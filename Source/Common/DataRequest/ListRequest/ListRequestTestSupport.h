#pragma once
// Test fixtures shared by the paged-list tests: a window holding a list, a data source of plain
// rows, and drags through the ui::test driver on a virtual clock.

#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Register.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk::test {

// Sections of `rows` plain rows each, 44 points high.
struct PlainRows : ui::TableViewDataSource {
  std::vector<int64_t> rows;
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(rows.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t s) override { return rows[size_t(s)]; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath&) override {
    auto cell = t.dequeueReusableCellWithIdentifier("row");
    return cell ? cell : std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "row");
  }
};

class ListWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ui::registerUIKitClasses(); }
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 440});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  // Lets motion finish on the virtual clock.
  void settle() { clock->advanceStepwise(10); }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
};

}  // namespace yrk::test
