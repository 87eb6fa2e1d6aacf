/*
 * Flattens sprites into the plain float records of the instance buffer. The three overloads differ
 * only in how their list holds the sprites and share one template, so record i comes from sprite
 * i.
 */
#include "render/SpriteInstance.h"

#include "visual/Sprite.h"

#include <type_traits>

SpriteInstance toInstance(const Sprite& s) {
    SpriteInstance r;
    r.position[0] = s.m_vPosition.x;
    r.position[1] = s.m_vPosition.y;
    r.cell[0] = s.m_vCell.x;
    r.cell[1] = s.m_vCell.y;
    r.cell[2] = s.m_vCell.z;
    r.size[0] = s.m_vSize.x;
    r.size[1] = s.m_vSize.y;
    r.depth = s.m_fDepth;
    r.fShaderValue = s.m_fShaderValue;
    r.fState = s.m_fState;
    return r;
}

template <class List>
static void packAll(const List& sprites, std::vector<SpriteInstance>& out) {
    out.clear();
    // Reserving up front limits the fill to one allocation, and a list reused between draws needs
    // none once it is large enough.
    if (out.capacity() < sprites.size()) out.reserve(sprites.size());
    for (const auto& s : sprites) {
        // Pointer entries are dereferenced untested, so none may be null.
        if constexpr (std::is_pointer_v<std::decay_t<decltype(s)>>) out.push_back(toInstance(*s));
        else out.push_back(toInstance(s));
    }
}

void packSpriteInstances(const std::vector<Sprite>& sprites, std::vector<SpriteInstance>& out) {
    packAll(sprites, out);
}

void packSpriteInstances(const std::vector<Sprite*>& sprites, std::vector<SpriteInstance>& out) {
    packAll(sprites, out);
}

void packSpriteInstances(const std::vector<const Sprite*>& sprites, std::vector<SpriteInstance>& out) {
    packAll(sprites, out);
}
