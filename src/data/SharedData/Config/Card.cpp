/*
 * Reads an ability card from content, turning the template it names into a pointer to the ability
 * on that template's root.
 */
#include "data/SharedData/Config/Card.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

template <>
struct Vorlen::Codec<std::shared_ptr<const Vorlen::PlayerAbility>> {
    static void Read(std::shared_ptr<const PlayerAbility>& ability, const Json& json, ContentReader* content) {
        std::shared_ptr<const Template> whole;
        Codec<decltype(whole)>::Read(whole, json, content);
        // The pointer shares ownership of the whole template while pointing at its component, so
        // the template lives as long as the card holds it. A null template gives a null ability
        // and no failure.
        ability = {whole, whole ? whole->Root().GetComponent<PlayerAbility>() : nullptr};
        if (whole && !ability) json.Fail("the template's root is no ability");
    }
    static Json Write(const std::shared_ptr<const PlayerAbility>&) { return {}; }
};

namespace Vorlen::inline Data {

VORLEN_ASSET(Card);

void Card::Describe(Fields& fields) {
    // The member has an underscore because "template" is a C++ keyword; the field's name does
    // without it.
    fields.Add("template", template_);
    fields.Add("resourceAmount", resourceAmount);
    fields.Add("icon", icon);
}

}  // namespace Vorlen::inline Data
