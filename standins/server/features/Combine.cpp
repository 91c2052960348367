// Combining two cards: the second is used up to improve the first.

#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kPrice = 50'000;
constexpr int kTopGrade = 5;

constexpr PlayerField kBaseBonuses[] = {PlayerField::BaseAttack, PlayerField::BaseDefense,
                                        PlayerField::BaseTechnique, PlayerField::BasePhysical};

/// Grades 1 and 2 combine together, 3 and 4 together, and 5 only with 5.
int BandOf(int grade) {
    return grade <= 2 ? 0 : grade <= 4 ? 1 : 2;
}

/// The chance in percent that the card rises a grade, by the grade of the card used up.
int GradeUpChance(int materialGrade) {
    return 10 + 10 * materialGrade;
}

/// The card rises a grade by chance, and then draws its base bonuses anew for that grade, keeping each that
/// was higher. Otherwise it keeps the higher of the two cards' base bonus in each group. Param is 1 when the
/// grade rose. The card comes first in the reply.
Answer Combine(Call& call) {
    const auto target = FindPlayer(call, call.clubId, call.Int("PlayerID"));
    if (!target)
        return Refusal::Combine_IsNotExistPlayer;
    const auto material = FindPlayer(call, call.clubId, call.Int("ConsumePlayerID"));
    if (!material)
        return Refusal::Combine_IsNotExistCombinePlayer;
    const int targetId = target->Int(PlayerField::ID);
    const int materialId = material->Int(PlayerField::ID);
    Require(targetId != materialId, "the card as its own material");
    const int grade = std::clamp(target->Int(PlayerField::Grade), 1, kTopGrade);
    const int materialGrade = std::clamp(material->Int(PlayerField::Grade), 1, kTopGrade);
    Require(BandOf(grade) == BandOf(materialGrade), "a material outside the card's grades");
    if (material->Int(PlayerField::Formation) != kReserveSlot || material->Int(PlayerField::Locking) != 0)
        return Refusal::Combine_IsNotReservePlayer;
    if (!Spend(call, call.clubId, ClubField::SP, kPrice))
        return Refusal::Combine_IsNotEnoughSP;
    RemovePlayer(call, call.clubId, materialId);

    const bool isGradeUp = grade < kTopGrade && call.random.Range(0, 100) < GradeUpChance(materialGrade);
    for (const PlayerField field : kBaseBonuses) {
        const int other = isGradeUp ? DrawBaseBonus(call, grade + 1) : material->Int(field);
        SetPlayerField(call, targetId, field, std::max(target->Int(field), other));
    }
    if (isGradeUp)
        SetPlayerField(call, targetId, PlayerField::Grade, grade + 1);

    return Answer().With(LoadPlayersWithFirst(call, call.clubId, targetId)).WithParam(isGradeUp ? 1 : 0);
}

} // namespace

Feature CombineFeature() {
    return {.calls = {{eKZPMessage::Combine, Combine}}};
}

} // namespace prxm2::server
