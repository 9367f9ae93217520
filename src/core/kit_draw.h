#pragma once
#include <string_view>

#include "core/app.h"

// Picture drawing for the kit's widgets: a picture that is missing is skipped.
namespace kit {

// Draws picture `name` with its centre at (cx, cy), rotated by `rotation` degrees
// (counter-clockwise) around that centre. `box` > 0 scales it so its larger side is `box`
// units; otherwise it keeps its size times `scale`. Returns whether the picture exists.
bool drawCentred(App& app, Renderer& r, std::string_view name, float cx, float cy, float box, float rotation = 0,
                 Color tint = kWhite, float alpha = 1, float scale = 1);

// Draws picture `name` with its top left corner at (x, y).
bool drawTopLeft(App& app, Renderer& r, std::string_view name, float x, float y, Color tint = kWhite,
                 float alpha = 1);

}  // namespace kit
