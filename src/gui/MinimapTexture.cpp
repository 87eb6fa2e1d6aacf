/*
 * Copies a colour buffer into a CEGUI texture and shows it through a named image on the bottom
 * bar. The first picture, or one of another size, builds texture and image; release takes them
 * down.
 */
#include "gui/MinimapTexture.h"

#include "gui/GUIManager.h"

#include <CEGUI/CEGUI.h>

MinimapTexture::~MinimapTexture() { release(); }

void MinimapTexture::show(const std::vector<std::uint32_t>& texels, int2 size) {
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    // CEGUI reads size.x * size.y words straight from the pointer, so a buffer of any other length
    // is turned away.
    if (!system || size.x <= 0 || size.y <= 0 || texels.size() != std::size_t(size.x) * std::size_t(size.y)) return;
    const CEGUI::Sizef pixels(float(size.x), float(size.y));
    if (m_pTexture && m_iSize == size) {
        // In place: one sub-image update of the whole picture.
        m_pTexture->blitFromMemory(texels.data(), CEGUI::Rectf(CEGUI::Vector2f(0.f, 0.f), pixels));
        return;
    }
    // Frees the two fixed names, which could not be created a second time otherwise.
    release();
    CEGUI::Renderer* renderer = system->getRenderer();
    m_pTexture = &renderer->createTexture(TextureName, pixels);
    m_pTexture->loadFromMemory(texels.data(), pixels, CEGUI::Texture::PF_RGBA);
    m_iSize = size;
    auto& image = static_cast<CEGUI::BasicImage&>(CEGUI::ImageManager::getSingleton().create("BasicImage", ImageName));
    image.setTexture(m_pTexture);
    image.setArea(CEGUI::Rectf(CEGUI::Vector2f(0.f, 0.f), pixels));
    image.setAutoScaled(CEGUI::ASM_Both);
    m_pGUI->setWindowImage(Window, Child, ImageName);
}

void MinimapTexture::release() {
    if (!m_pTexture) return;
    // Cleared before CEGUI is looked up, so that after CEGUI's shutdown this object simply forgets
    // the texture.
    m_pTexture = nullptr;
    m_iSize = int2(0, 0);
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    if (!system) return;
    // The bar lets go of the image before it goes.
    m_pGUI->setWindowImage(Window, Child, "");
    // The image refers to the texture and therefore goes first.
    CEGUI::ImageManager& images = CEGUI::ImageManager::getSingleton();
    if (images.isDefined(ImageName)) images.destroy(ImageName);
    CEGUI::Renderer* renderer = system->getRenderer();
    if (renderer->isTextureDefined(TextureName)) renderer->destroyTexture(TextureName);
}
