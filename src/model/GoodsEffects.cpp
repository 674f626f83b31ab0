/*
 * Turns the unlocked goods into percentage rates and applies them to big integers. Rates are
 * summed per effect and rounded, made into a multiplier, and applied as an integer fraction, so
 * the value itself never passes through floating point.
 */
#include "model/GoodsEffects.h"

#include <cmath>

namespace {

constexpr float kBoostRateBase = 200.0f;
constexpr float kDreamProductionRateBase = 200.0f;
constexpr float kDreamTapAppearRateBase = 5.0f;
constexpr int kScale = 1000;
constexpr int kBoostedScale = 1000000;

float effectMultiplier(GoodsEffect effect) {
    switch (effect) {
    // Boost gives 1 here because its rate enters only through withBoost; it would otherwise count
    // twice.
    case GameData::GoodsData::kEffectNone:
    case GameData::GoodsData::kEffectBoost:
        return 1.0f;
    case GameData::GoodsData::kEffectDreamProduction:
        // The base of 200 percent already contains the whole, so no 1 is added: without goods the
        // multiplier is 2.
        return getDreamProductionEffectRate() / 100.0f;
    default:
        return getGoodsEffectRate(effect) / 100.0f + 1.0f;
    }
}

} // namespace

float roundHalfAwayFromZero(float value, float scale) {
    // Rounds the magnitude and restores the sign: -0.125 at scale 100 gives -0.13, where flooring
    // the signed value would give -0.12.
    const float rounded = std::floor(std::fabs(value) * scale + 0.5f) / scale;
    return value < 0 ? -rounded : rounded;
}

float getGoodsEffectRate(GoodsEffect effect) {
    float sum = 0.0f;
    for (const auto& goods : getGameData().goodsData) {
        if (goods.isUnlock && goods.effect == effect) {
            sum += goods.effectValue;
        }
    }
    return roundHalfAwayFromZero(sum, 100.0f);
}

float getBoostEffectRate() { return getGoodsEffectRate(GameData::GoodsData::kEffectBoost) + kBoostRateBase; }

float getDreamProductionEffectRate() {
    return getGoodsEffectRate(GameData::GoodsData::kEffectDreamProduction) + kDreamProductionRateBase;
}

float getDreamTapAppearEffectRate() {
    return getGoodsEffectRate(GameData::GoodsData::kEffectDreamTapAppear) + kDreamTapAppearRateBase;
}

InfInt calcEffectedValue(const InfInt& value, GoodsEffect effect, bool withBoost) {
    float multiplier = effectMultiplier(effect);
    int scale = kScale;
    if (withBoost) {
        multiplier *= roundHalfAwayFromZero(getBoostEffectRate() / 100.0f, 100.0f);
        scale = kBoostedScale;
    }
    multiplier = roundHalfAwayFromZero(multiplier, 1000.0f);
    // The product stays in single precision: in double 1000 * 1.056f would
    // truncate to 1055.
    const int k = static_cast<int>(static_cast<float>(scale) * multiplier);
    // The divisor is built as InfInt because the boosted scale squared overflows a 32-bit int. A 5
    // percent discount on 2749 gives k = 950 and 2611, the fraction being dropped.
    return value * scale * k / (InfInt(scale) * scale);
}
