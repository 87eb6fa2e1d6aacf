/*
 * Frees the bitmap the object owns, together with the object.
 */
#include "render/ImageInformation.h"

#include <FreeImage.h>

ImageInformation::~ImageInformation() {
    if (m_pBitmap) FreeImage_Unload(m_pBitmap);
}
