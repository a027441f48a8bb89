#pragma once
// The row views of the stock-bar block, which live with the community views: the vote row
// (BullishStockCell, "lookmorecell"), the advertisement floor (AdvertiseFloorCell,
// "advertiseviewcell"), the hot recommendation rows (CMTransactionRecommendCell,
// "recommendcell") and the reply input over the keyboard (ReplyTextView). Gathered here for the
// block that hosts them.

#include "AdvertiseFloorCell.h"
#include "BullishStockCell.h"
#include "CMTransactionRecommendCell.h"
#include "ReplyTextView.h"
