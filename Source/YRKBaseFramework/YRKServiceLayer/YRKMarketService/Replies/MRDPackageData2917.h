#pragma once
// MRDPackageData2917: the order queues of one security, the individual orders waiting at the
// best price on one side or on both.
//
// Body: wtqueryid (32-bit; sent back in the next 2917 request for the same security), queue
// count (8-bit), then the first queue: side (8-bit; not 0 = ask), price, order total (32-bit
// each), L1 (16-bit), L1 order volumes (32-bit each). With a queue count of exactly 2 the
// second queue follows with no count byte: side (8-bit), price, order total (32-bit each), L2
// (16-bit), L2 volumes (32-bit each).
//
// The first queue fills the *_sell properties and the second the *_buy ones whatever their
// sides; wttype2_buy is never filled. With one queue buyList is none and the *_buy figures 0.
// askQueue() and bidQueue() map the blocks to their sides.
//
// Fields missing at the end of the body read as 0 and the reply is still taken; each queue
// keeps the whole volumes the body holds.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <optional>
#include <vector>

namespace yrk {

class MRDPackageData2917 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2917)

  YRK_RECORD_PROPERTY(int32_t, wtqueryid, setWtqueryid)
  YRK_RECORD_PROPERTY(int32_t, wttype1_sell, setWttype1_sell)  // queue count
  YRK_RECORD_PROPERTY(int32_t, wttype2_sell, setWttype2_sell)  // side of the first queue
  YRK_RECORD_PROPERTY(int32_t, wtprice_sell, setWtprice_sell)
  YRK_RECORD_PROPERTY(int32_t, wtbuysells_sell, setWtbuysells_sell)
  YRK_RECORD_PROPERTY(std::vector<int32_t>, sellList, setSellList)
  YRK_RECORD_PROPERTY(int32_t, wttype1_buy, setWttype1_buy)  // side of the second queue
  YRK_RECORD_PROPERTY(int32_t, wttype2_buy, setWttype2_buy)
  YRK_RECORD_PROPERTY(int32_t, wtprice_buy, setWtprice_buy)
  YRK_RECORD_PROPERTY(int32_t, wtbuysells_buy, setWtbuysells_buy)
  YRK_RECORD_PROPERTY(std::optional<std::vector<int32_t>>, buyList, setBuyList)

 public:
  // One queue as a reader shows it.
  struct Queue {
    int32_t price = 0;
    int32_t orderTotal = 0;             // orders waiting, listed or not
    const std::vector<int32_t>* orders = nullptr;  // the listed order volumes (owned by the reply)
  };

  // The ask and bid queue of the answer: with one queue, the ask queue when its side is not 0,
  // else the bid queue; with two, the first queue is the bid queue when the second one's side
  // (wttype1_buy) is not 0, else the ask queue. None for a side the answer does not hold (and
  // for a queue count other than 1 or 2).
  std::optional<Queue> askQueue() const;
  std::optional<Queue> bidQueue() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  std::optional<Queue> queue(bool ask) const;
};

}  // namespace yrk
