#pragma once
// A "BootMenu" caption at the top right that leads back to the boot menu;
// development builds put it into a scene.

#include "engine/core/Layer.h"

class BackBootMenuLayer : public engine::Layer {
public:
    static engine::RefPtr<BackBootMenuLayer> create();
    bool init() override;
};
