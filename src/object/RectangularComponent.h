#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "util/int2.h"

class Object;
class RectangularPart;
class Sprite;

// The pieces of a large object, each its own sprite with its own footprint and depth, so
// walkers can be drawn between them. Owns its pieces.
class RectangularComponent {
public:
    using Pieces = std::map<std::string, std::array<RectangularPart*, 4>>;

    RectangularComponent() = default;
    ~RectangularComponent();
    RectangularComponent(const RectangularComponent&) = delete;
    RectangularComponent& operator=(const RectangularComponent&) = delete;

    // A clone of every piece, name by name.
    Pieces copyFrom() const;
    // Takes over the pieces.
    void setPieces(const Pieces& pieces);
    const Pieces& getPieces() const { return m_mPieces; }

    void updateDepths(Object* object);
    std::shared_ptr<std::vector<Sprite*>> getSprites(Object* object, bool useOverlay, Sprite* overlay);
    // As getSprites, appended to the list.
    void appendSprites(Object* object, bool useOverlay, Sprite* overlay, std::vector<Sprite*>& list);
    // Where a piece of the given direction's list stands, for the object's direction and
    // the current view rotation: the tile of its footprint's highest corner and its size.
    struct Placement {
        int2 anchor;
        int2 size;
    };
    static Placement placePiece(const Object* object, const RectangularPart* piece);

private:
    Pieces m_mPieces;
};
