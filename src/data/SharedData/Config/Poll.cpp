/*
 * Hands a poll and its four answer forms to Fields, each form through a Describe of its own.
 */
#include "data/SharedData/Config/Poll.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(Poll);

void Poll::YesNoCfg::Describe(Fields& fields) {
    fields.Add("textKey", textKey);
    fields.Add("image", image);
}

void Poll::LeftRightCfg::Describe(Fields& fields) {
    fields.Add("textKeyLeft", textKeyLeft);
    fields.Add("imageLeft", imageLeft);
    fields.Add("textKeyRight", textKeyRight);
    fields.Add("imageRight", imageRight);
}

void Poll::ScoreCfg::Describe(Fields& fields) {
    fields.Add("textKey", textKey);
    fields.Add("image", image);
    fields.Add("minScore", minScore);
    fields.Add("maxScore", maxScore);
}

void Poll::LinkCfg::Describe(Fields& fields) {
    fields.Add("textKey", textKey);
    fields.Add("link", link);
}

// All four forms are passed whatever the type is, so those the type does not select are described
// too. A new form needs a line here as well as its own Describe.
void Poll::Describe(Fields& fields) {
    fields.Add("linkToTriggerQuest", linkToTriggerQuest);
    fields.Add("headerKey", headerKey);
    fields.Add("type", type);
    fields.Add("yesNoCfg", yesNoCfg);
    fields.Add("leftRightCfg", leftRightCfg);
    fields.Add("scoreCfg", scoreCfg);
    fields.Add("linkCfg", linkCfg);
}

}  // namespace Vorlen::inline Data
