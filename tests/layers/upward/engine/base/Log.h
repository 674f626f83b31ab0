#pragma once
#include <vector>
#include "model/GameData.h"
