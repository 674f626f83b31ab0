#include "host/Dump.h"
#include "room/Fine.h"
#include "support/FakeHost.h"
