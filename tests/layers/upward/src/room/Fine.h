#pragma once
#include "ui/MainUI.h"
#include "engine/render/Sprite.h"
