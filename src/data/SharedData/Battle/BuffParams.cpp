/*
 * Turns a content buff of one stat into a set of four stats, and does arithmetic on such sets. A
 * wrapper picks its absolute or percentage value, may scale it towards no change, and writes it
 * into a set that is otherwise neutral. The other three stats therefore change nothing when the
 * set is applied in its own operation.
 */
#include "data/SharedData/Battle/BuffParams.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace Vorlen::inline Data {

namespace {

BuffParams Combine(const BuffParams& a, const BuffParams& b, auto operation) {
    // The values are matched by position, so their order has to follow the field order in
    // BuffParams. The result reads as Absolute with a duration of 0, even when both operands are
    // percentage buffs.
    return {operation(a.damagePerShot, b.damagePerShot), operation(a.moveTicksPer2Cells, b.moveTicksPer2Cells),
            operation(a.armorPenetration, b.armorPenetration), operation(a.armor, b.armor)};
}

BuffParams BuffWithValue(const BuffWrapper& wrapper, int32_t value) {
    // The neutral start depends on the operation: a percentage armor buff of 1200 gives armor 1200
    // and 1000 for the other stats, while an absolute one of 5 gives armor 5 and 0 for the others.
    // It also sets buffOperation, which is not assigned below.
    BuffParams buff = wrapper.buffOperator == BuffOperation::Percentage ? BuffParams::one() : BuffParams::zero();
    switch (wrapper.targetStat) {
        case BuffEffect::Damage:
            buff.damagePerShot = value;
            break;
        case BuffEffect::ArmorPenetration:
            buff.armorPenetration = value;
            break;
        case BuffEffect::Armor:
            buff.armor = value;
            break;
        case BuffEffect::TicksToMove2Cells:
            buff.moveTicksPer2Cells = value;
            break;
    }
    // The wrapper has no start tick, so startTick stays 0 in the buff returned here.
    buff.duration = wrapper.duration;
    buff.overwriteExistingBuff = wrapper.overwriteExistingBuff;
    return buff;
}

}  // namespace

BuffParams BuffParams::one() {
    // After the four factors, the two zeros are startTick and duration.
    return {PercentagePrecision,      PercentagePrecision, PercentagePrecision, PercentagePrecision, 0, 0,
            BuffOperation::Percentage};
}

BuffParams BuffParams::operator+(const BuffParams& other) const {
    return Combine(*this, other, std::plus());
}

BuffParams BuffParams::operator-(const BuffParams& other) const {
    return Combine(*this, other, std::minus());
}

BuffParams BuffParams::operator*(const BuffParams& other) const {
    return Combine(*this, other, std::multiplies());
}

bool BuffParams::IsTheSameFor(const BuffParams& other) const {
    // The operation has to match as well, because the same number means different things: 1000 is
    // no change as a factor but a large amount to add.
    return damagePerShot == other.damagePerShot && moveTicksPer2Cells == other.moveTicksPer2Cells &&
           armorPenetration == other.armorPenetration && armor == other.armor && duration == other.duration &&
           buffOperation == other.buffOperation;
}

std::string BuffParams::ToString() const {
    return Format("BuffParams: \ndamagePerProjectile: {0} \nmoveSpeed: {1} \narmor: {2} \narmorPenetration: {3} \n",
                  damagePerShot, moveTicksPer2Cells, armor, armorPenetration);
}

int32_t BuffWrapper::GetValue() const {
    return buffOperator == BuffOperation::Percentage ? percentageValue : absoluteValue;
}

int32_t BuffWrapper::GetPartialValue(float fraction) const {
    // The fraction scales the distance from neutral, not the value itself. A percentage of 1500 at
    // 0.5 gives (1500 - 1000) * 0.5 + 1000 = 1250, and an absolute 40 at 0.25 gives 10. The
    // fraction is not clamped here, so 2 would turn that 1500 into 2000.
    const int32_t neutral = buffOperator == BuffOperation::Percentage ? BuffParams::PercentagePrecision : 0;
    return RoundToInt(static_cast<float>(GetValue() - neutral) * fraction + static_cast<float>(neutral));
}

BuffParams BuffWrapper::GetBuff() const {
    return BuffWithValue(*this, GetValue());
}

BuffParams BuffWrapper::GetPartialBuff(float fraction) const {
    // Clamping keeps the buff between no change and the whole value, whatever fraction comes in.
    return BuffWithValue(*this, GetPartialValue(Clamp01(fraction)));
}

void BuffParams::Describe(Fields& fields) {
    fields.Add("damagePerShot", damagePerShot);
    fields.Add("moveTicksPer2Cells", moveTicksPer2Cells);
    fields.Add("armorPenetration", armorPenetration);
    fields.Add("armor", armor);
    fields.Add("startTick", startTick);
    fields.Add("duration", duration);
    fields.Add("buffOperation", buffOperation);
    fields.Add("overwriteExistingBuff", overwriteExistingBuff);
}

void BuffWrapper::Describe(Fields& fields) {
    fields.Add("targetStat", targetStat);
    fields.Add("buffOperator", buffOperator);
    fields.Add("absoluteValue", absoluteValue);
    fields.Add("percentageValue", percentageValue);
    fields.Add("duration", duration);
    fields.Add("overwriteExistingBuff", overwriteExistingBuff);
}

}  // namespace Vorlen::inline Data
