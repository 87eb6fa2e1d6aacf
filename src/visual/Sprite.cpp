/*
 * Copying starts from a default Sprite, so even a derived object yields a plain Sprite.
 */
#include "visual/Sprite.h"

Sprite* Sprite::clone() const {
    Sprite* copy = new Sprite();
    copy->m_vPosition = m_vPosition;
    copy->m_vCell = m_vCell;
    copy->m_vSize = m_vSize;
    return copy;
}
