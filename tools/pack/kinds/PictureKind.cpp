/*
 * Registers the asset kind `picture` during static initialisation; its maker reads a recipe from
 * JSON, paints it and returns PNG bytes.
 */
#include "pack/AssetKind.h"
#include "pack/picture/PictureRecipe.h"

namespace Vorlen::Pack {
namespace {

std::string MakePicture(const Json& source, ContentReader& content) {
    PictureRecipe recipe;
    Codec<PictureRecipe>::Read(recipe, source, &content);
    return recipe.Paint().ToPng();
}

const bool registeredPicture = RegisterAssetKind({"picture", ".png", &MakePicture});

}  // namespace
}  // namespace Vorlen::Pack
