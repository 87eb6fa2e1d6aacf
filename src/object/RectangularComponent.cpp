/*
 * Holds a building's image pieces, by name and with an optional piece for each of four directions,
 * places them on the map, gives them depths and lists them for drawing. placePiece is the shared
 * step: it yields the highest corner and the size of a piece's rectangle, from which updateDepths
 * and appendSprites both start. appendSprites leaves the depth as it is, so updateDepths has to
 * run after the object moves or the view turns.
 */
#include "object/RectangularComponent.h"

#include "object/Object.h"
#include "util/Coordinates.h"
#include "visual/RectangularPart.h"

#include <utility>

RectangularComponent::~RectangularComponent() {
    for (auto& entry : m_mPieces)
        for (RectangularPart* piece : entry.second) delete piece;
}

// The clones belong to the caller until setPieces hands them to a component.
RectangularComponent::Pieces RectangularComponent::copyFrom() const {
    Pieces copies;
    for (const auto& [name, pieces] : m_mPieces) {
        std::array<RectangularPart*, 4> copy{};
        for (size_t d = 0; d < 4; ++d) copy[d] = pieces[d] ? pieces[d]->clone() : nullptr;
        copies.emplace(name, copy);
    }
    return copies;
}

// Takes over the pointers after deleting the old pieces, so the given map must hold none of the
// pieces held now, and no second component may be given the same map.
void RectangularComponent::setPieces(const Pieces& pieces) {
    for (auto& entry : m_mPieces)
        for (RectangularPart* piece : entry.second) delete piece;
    m_mPieces = pieces;
}

RectangularComponent::Placement RectangularComponent::placePiece(const Object* object, const RectangularPart* piece) {
    const int d = object->getDirection();
    const int2 tile = object->getPosition(), fragment = object->getFragmentSize(), s = piece->m_iSize;
    if (object->getTypeName() != "Building_Townhall") {
        if (d < 0 || d > 3) return {int2(0, 0), s};
        // The piece's rectangle is given in the building's unturned layout, from the footprint's
        // lowest corner. It turns with the building a quarter at a time, the way the view turns
        // the map, so each piece keeps its place on the building whichever way it was built.
        int2 footprint = object->getSize(), p = piece->m_iRelativePosition, q = s;
        // The turning below starts from the unturned footprint, so for an odd direction the
        // object's size is swapped back first.
        if (d % 2 == 1) std::swap(footprint.x, footprint.y);
        for (int k = 0; k < d; ++k) {
            // Uses the footprint and size from before this quarter turn, so both swaps come after
            // it. With an unturned footprint of 3 by 2 and d = 1, a piece at (1, 0) of size (2, 1)
            // moves to (2 - 0 - 1, 1) = (1, 1) and becomes (1, 2).
            p = int2(footprint.y - p.y - q.y, p.x);
            std::swap(q.x, q.y);
            std::swap(footprint.x, footprint.y);
        }
        return {tile - object->getSize() + p + q, q};
    }
    if (d < 0 || d > 3) return {int2(0, 0), s};
    const int r = g_viewRotation;
    const int2 o = object->getFragmentOffsets()[size_t(d)][size_t(r)];
    const int2 b((o.x == 0 && (d == 0 || d == 2)) ? fragment.x : 0, (o.y == 0 && (d == 1 || d == 3)) ? fragment.y : 0);
    int2 t = piece->m_iRelativePosition;
    // Mirrors the offset for these pairs of direction and view: with s.x = 6 and fragment.x = 2, 1
    // becomes 3 and 3 becomes 1. It must precede the swap below, which makes the result the x
    // offset for odd directions.
    if (((d == 0 || d == 2) && (r == 1 || r == 2)) || ((d == 1 || d == 3) && (r == 2 || r == 3)))
        t.y = s.x - fragment.x - t.y;
    if (d == 1 || d == 3) std::swap(t.x, t.y);
    return {tile - b + t, s};
}

void RectangularComponent::updateDepths(Object* object) {
    const int2 v = directionToVector(g_viewRotation);
    const bool ghost = object->getShaderPair().y != 0.f;
    for (auto& entry : m_mPieces)
        for (RectangularPart* piece : entry.second) {
            if (!piece) continue;
            const auto [a, size] = placePiece(object, piece);
            // The middle of the rectangle measured along the view vector: with v = (1, 0), a =
            // (10, 4) and size (2, 2) it is 10 - 1 = 9. A ghost gets one fixed value wherever it
            // stands.
            const float depth = ghost ? 100000000.f
                                      : float(v.x) * (float(a.x) - float(size.x) * 0.5f) +
                                            float(v.y) * (float(a.y) - float(size.y) * 0.5f);
            piece->m_fPieceDepth = depth;
            piece->m_fDepth = depth;
        }
}

std::shared_ptr<std::vector<Sprite*>> RectangularComponent::getSprites(Object* object, bool useOverlay,
                                                                       Sprite* overlay) {
    auto sprites = std::make_shared<std::vector<Sprite*>>();
    appendSprites(object, useOverlay, overlay, *sprites);
    return sprites;
}

void RectangularComponent::appendSprites(Object* object, bool useOverlay, Sprite* overlay, std::vector<Sprite*>& list) {
    const int rd = object->getRotatedDirection();
    if (rd < 0 || rd > 3) return;
    // With useOverlay only pieces of level -1 are listed, otherwise only those of the object's
    // current level.
    const int level = useOverlay ? -1 : object->getLevel();
    for (auto& entry : m_mPieces) {
        // The rotated direction picks the image, while placePiece works from the object's own
        // direction.
        RectangularPart* p = entry.second[size_t(rd)];
        // A piece without an image for this view (hidden behind the rest of the building) draws nothing.
        if (!p || p->m_iLevel != level || p->m_vSize.x == 0.f) continue;
        const auto [anchor, size] = placePiece(object, p);
        p->m_vPosition = tileToScreen(anchor) - footprintScreenOffset(size) + p->m_vOffset;
        if (useOverlay && overlay) {
            p->m_fShaderValue = overlay->m_fShaderValue;
            p->m_fState = overlay->m_fState;
        } else {
            const float2 shader = object->getShaderPair();
            p->m_fShaderValue = shader.x;
            p->m_fState = shader.y;
        }
        // The list only borrows the piece, which lives until setPieces or the destructor deletes
        // it.
        list.push_back(p);
    }
}
