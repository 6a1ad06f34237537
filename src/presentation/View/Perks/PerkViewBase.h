#pragma once

#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

/// Answers the events of the perk above it with effects. It lives as long as its unit's shell.
class PerkViewBase : public Component {
public:
    void Init(UnitViewBattle& view) {
        unitView = &view;
        OnInit(view);
    }

protected:
    virtual void OnInit(UnitViewBattle& /*view*/) {}

    /// Logs an error and answers with null when there is none.
    template <class Perk>
    Perk* FindPerk(std::string_view viewName) const {
        Perk* found = GetComponentInParent<Perk>();
        if (!found) Log::Error("{0} can't find it's perk!", viewName);
        return found;
    }

    Handle<UnitViewBattle> unitView;
};

}  // namespace Vorlen::Presentation
