#include "Mid.h"
#include "zlib.h"
#include <Low.h>
