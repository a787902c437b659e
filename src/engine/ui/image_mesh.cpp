/*
 * Builds pictures as flat lists of corners, four to a quad, each pairing a place in the widget
 * with a place in the sprite. The stretched, sliced and radial builders append to the mesh they
 * are given. The straight cut instead rewrites a mesh in place, so it has to run after the quads
 * are there, and it relies on the corner order that AddQuad gives them.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {
namespace {

// Goes from the low corner up, across and down again. CutToFill reads the corners at 0 and 2 of
// each quad as low and high, so this order must stay.
void AddQuad(ImageMesh& mesh, ImageCorner low, ImageCorner high) {
    mesh.push_back(low);
    mesh.push_back({{low.position.x, high.position.y}, {low.spritePoint.x, high.spritePoint.y}});
    mesh.push_back(high);
    mesh.push_back({{high.position.x, low.position.y}, {high.spritePoint.x, low.spritePoint.y}});
}

/// Where the ray from the centre of the unit square leaves it, at an angle clockwise from straight up.
Vec2 PointOnRim(float degrees) {
    const Vec2 direction{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
    // Dividing by twice the larger component makes that one exactly 0.5, which puts the point on a
    // side: 90 degrees gives (1, 0.5) and 45 degrees the corner (1, 1).
    return Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Top: return 0;
        case FillOrigin::Right: return 90;
        case FillOrigin::Bottom: return 180;
        case FillOrigin::Left: return 270;
    }
    return 0;
}

}  // namespace

void AddStretched(ImageMesh& mesh, const Rect& rect) {
    AddQuad(mesh, {rect.Min(), {0, 0}}, {rect.Max(), {1, 1}});
}

void AddSliced(ImageMesh& mesh, const Rect& rect, Vec2 spriteSize, const SpriteBorder& border, float borderScale) {
    float scale = borderScale;
    // Both axes share one scale, so the corners keep their proportions. Borders of 20 and 20 in a
    // rectangle 30 wide bring it down to 0.75: each side takes 15 and nothing is left for the
    // middle. The test for a sum above 0 avoids a division by zero.
    if (const float sides = border.left + border.right; sides > 0) scale = std::min(scale, rect.width / sides);
    if (const float ends = border.bottom + border.top; ends > 0) scale = std::min(scale, rect.height / ends);

    // The stops run diagonally, and the x of one with the y of another gives any crossing of the
    // grid. Only the widget's side is scaled; the sprite's side keeps the full border, so a
    // smaller border still shows all of its picture.
    const ImageCorner stops[] = {{rect.Min(), {0, 0}},
                                 {rect.Min() + Vec2{border.left, border.bottom} * scale,
                                  {border.left / spriteSize.x, border.bottom / spriteSize.y}},
                                 {rect.Max() - Vec2{border.right, border.top} * scale,
                                  {1 - border.right / spriteSize.x, 1 - border.top / spriteSize.y}},
                                 {rect.Max(), {1, 1}}};
    const auto crossing = [&](int column, int row) {
        return ImageCorner{{stops[column].position.x, stops[row].position.y},
                           {stops[column].spritePoint.x, stops[row].spritePoint.y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ImageCorner low = crossing(column, row);
            const ImageCorner high = crossing(column + 1, row + 1);
            // Leaves out patches with no area, as for a border of 0 or a middle that the borders
            // have used up.
            if (low.position.x < high.position.x && low.position.y < high.position.y) AddQuad(mesh, low, high);
        }
    }
}

void CutToFill(ImageMesh& mesh, const Rect& rect, bool vertical, bool fromEnd, float amount) {
    float Vec2::*const axis = vertical ? &Vec2::y : &Vec2::x;
    const float length = rect.Size().*axis * amount;
    // For a rectangle from 10 to 210 and an amount of 0.25, the part kept is 10 to 60, or 160 to
    // 210 when filling from the end.
    const float begin = fromEnd ? rect.Max().*axis - length : rect.Min().*axis;

    std::size_t kept = 0;
    for (std::size_t quad = 0; quad < mesh.size(); quad += 4) {
        // Copies, because the loop below writes over the mesh as it goes. Kept quads move forward
        // over dropped ones, and `kept` never passes the quad being read.
        const ImageCorner low = mesh[quad];
        const ImageCorner high = mesh[quad + 2];
        if (high.position.*axis <= begin || low.position.*axis >= begin + length) continue;
        for (std::size_t i = quad; i < quad + 4; ++i) {
            ImageCorner corner = mesh[i];
            corner.position.*axis = Clamp(corner.position.*axis, begin, begin + length);
            // The sprite point moves by the same share as the position, so the picture is cut off
            // rather than squeezed.
            const float share = InverseLerp(low.position.*axis, high.position.*axis, corner.position.*axis);
            corner.spritePoint.*axis = Lerp(low.spritePoint.*axis, high.spritePoint.*axis, share);
            mesh[kept++] = corner;
        }
    }
    mesh.resize(kept);
}

void AddRadial(ImageMesh& mesh, const Rect& rect, FillOrigin origin, bool clockwise, float amount) {
    const auto add = [&](Vec2 point) { mesh.push_back({rect.Min() + point * rect.Size(), point}); };
    const float sweep = 360 * amount;
    // A quad for each quarter: the centre, the middle of a side, the corner and the middle of the next side.
    for (float quarter = 0; quarter < sweep; quarter += 90) {
        add({0.5f, 0.5f});
        for (const float angle : {quarter, quarter + 45, quarter + 90}) {
            add(PointOnRim(StartAngle(origin) + std::min(angle, sweep) * (clockwise ? 1.0f : -1.0f)));
        }
    }
}

}  // namespace engine
