/*
 * Shows an OpenGL texture made by the caller through a chain of CEGUI objects: a texture wrapper
 * feeds an image, and the image fills a window added to the GUI root.
 */
#include "gui/VideoWindow.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/OpenGL/GL3Renderer.h>

namespace {
// CEGUI registers both objects by name, so a second VideoWindow cannot be built while one is
// alive.
const char* const kTexture = "VideoTexture";
const char* const kImage = "VideoImage";
} // namespace

VideoWindow::VideoWindow(unsigned int glTexture, int width, int height) {
    CEGUI::System& system = CEGUI::System::getSingleton();
    // The cast is unchecked: CEGUI must already be running on its OpenGL 3 renderer.
    auto& renderer = static_cast<CEGUI::OpenGL3Renderer&>(*system.getRenderer());
    const CEGUI::Sizef size{static_cast<float>(width), static_cast<float>(height)};
    CEGUI::Texture& texture = renderer.createTexture(kTexture, glTexture, size);
    auto& image = static_cast<CEGUI::BasicImage&>(CEGUI::ImageManager::getSingleton().create("BasicImage", kImage));
    image.setTexture(&texture);
    image.setArea(CEGUI::Rectf(0.f, 0.f, float(width), float(height)));
    image.setAutoScaled(CEGUI::ASM_Both);
    image.setNativeResolution(size);

    m_pWindow = CEGUI::WindowManager::getSingleton().createWindow("Generic/Image", "VideoWindow");
    system.getDefaultGUIContext().getRootWindow()->addChild(m_pWindow);
    // Each UDim is a share of the parent plus pixels, so 1 and 0 cover the root at any resolution,
    // whatever the film's size.
    m_pWindow->setArea(CEGUI::UDim(0.f, 0.f), CEGUI::UDim(0.f, 0.f), CEGUI::UDim(1.f, 0.f), CEGUI::UDim(1.f, 0.f));
    m_pWindow->setProperty("Image", kImage);
    m_pWindow->setAlwaysOnTop(true);
}

VideoWindow::~VideoWindow() {
    // Users go before what they use: the window draws the image, and the image points to the
    // texture.
    CEGUI::WindowManager::getSingleton().destroyWindow(m_pWindow);
    CEGUI::ImageManager::getSingleton().destroy(kImage);
    CEGUI::System::getSingleton().getRenderer()->destroyTexture(kTexture);
}

void VideoWindow::hide() { m_pWindow->hide(); }
