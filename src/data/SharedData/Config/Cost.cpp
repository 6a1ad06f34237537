/*
 * Passes the resource and its amount to Fields.
 */
#include "data/SharedData/Config/Cost.h"

namespace Vorlen::inline Data {

void Cost::Describe(Fields& fields) {
    fields.Add("linkToResource", linkToResource);
    fields.Add("value", value);
}

}  // namespace Vorlen::inline Data
