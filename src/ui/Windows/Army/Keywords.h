#pragma once

#include "data/SharedData/Config/Unit.h"

/// The names of skills and perks as coloured links, for a text to carry.
namespace Vorlen::UI::UnitStatsHelper {

std::string GetSkillKeyword(const Unit::SkillConfig& skill);
std::string GetPerkKeyword(const Unit::PerkConfig& perk);
/// A colour that can't be seen stands for white.
std::string ConvertToKeyword(std::string_view keyword, std::string_view link, Color color);

}  // namespace Vorlen::UI::UnitStatsHelper
