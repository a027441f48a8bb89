#pragma once
#include "Low.h"
#include "Other.h"
