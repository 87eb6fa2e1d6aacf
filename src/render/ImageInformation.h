#pragma once

struct FIBITMAP;

// One decoded image: the bitmap (owned), its size and an index.
class ImageInformation {
public:
    ImageInformation(FIBITMAP* bitmap, int index) : m_pBitmap(bitmap), m_iIndex(index) {}
    virtual ~ImageInformation();
    ImageInformation(const ImageInformation&) = delete;
    ImageInformation& operator=(const ImageInformation&) = delete;

    FIBITMAP* m_pBitmap;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iIndex;
};
