#include "JsonWriter.h"
#include "room/Fine.h"
