#pragma once
// Test data of the right-column panels, shared by the test programs of the panels and of the
// right panels built on them: one trading day's figures of a stock around a previous close of 10.
// Header only, for test programs.

#include <memory>

#include "YRKDrawingModels.h"

namespace yrk::MinuteRightPanelsTestData {

template <class T = YRKDrawingStockDetailModel>
std::shared_ptr<T> dayDetail() {
  auto d = std::make_shared<T>();
  d->setPrecesion(2);
  d->setPrice(10.18f);
  d->setLastClose(10.0f);
  d->setOpen(9.96f);
  d->setHigh(10.32f);
  d->setLow(9.88f);
  d->setUpStopPrice(11.0f);
  d->setDownStopPrice(9.0f);
  d->setAverage(10.11f);
  d->setVolume(1834500);
  d->setCurVolume(320);
  d->setCirculationVolume(480000000);
  d->setTurnover(18562);
  d->setRatio(1.23f);
  d->setSell(912300);
  d->setBuy(922200);
  d->setTotal(52340);
  d->setCirculation(31200);
  return d;
}

}  // namespace yrk::MinuteRightPanelsTestData
