#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// Gives its rectangle a ratio of width to height, at the size that just covers its parent or just fits into it.
class AspectRatioFitter final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetRatio(float widthByHeight) { ratio = widthByHeight; }
    void Fit() const;

private:
    float ratio = 1;
    bool cover = true;
};

}  // namespace Vorlen::inline Engine
