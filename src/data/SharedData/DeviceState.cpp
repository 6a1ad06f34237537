/*
 * Lists the fields of three records about the device's player: agreement to the terms, menu
 * destinations tried and the source of the install. The keys are literals, so renaming a member
 * leaves them unchanged.
 */
#include "data/SharedData/DeviceState.h"

namespace Vorlen::inline Data {

void TermsOfServiceState::Describe(Fields& fields) {
    fields.Add("userAgreed", userAgreed);
}

void MainMenuTransitionsState::Describe(Fields& fields) {
    fields.Add("triedTransitions", triedTransitions);
}

void UserConversionData::Describe(Fields& fields) {
    fields.Add("isFirstLaunch", isFirstLaunch);
    fields.Add("status", status);
    fields.Add("source", source);
    fields.Add("cost", cost);
    fields.Add("campaign", campaign);
    fields.Add("cat1", cat1);
    fields.Add("cat2", cat2);
}

}  // namespace Vorlen::inline Data
