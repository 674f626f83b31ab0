#include "JsonWriter.h"
#include "room/Fine.h"
#include "support/FakeHost.h"
