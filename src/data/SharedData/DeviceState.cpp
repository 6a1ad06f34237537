#include "data/SharedData/DeviceState.h"

namespace Vorlen::inline Data {

void TermsOfServiceState::Describe(Fields& fields) {
    fields.Add("userAgreed", userAgreed);
}

void MainMenuTransitionsState::Describe(Fields& fields) {
    fields.Add("triedTransitions", triedTransitions);
}

}  // namespace Vorlen::inline Data
