#pragma once
#include <map>
#include <string>

// The numbering of the object images: the image at position c of the object texture list
// ("objecttextures.xml") has the texture number c, which the sprite records carry; the
// renderer puts it in object array c / pack at layer c mod pack. Loading the images is the
// renderer's (TextureManager); the numbers are plain data.
class TextureNumbers {
public:
    // Numbers the list of the mounted archives without reading any image: a game without
    // windows. A malformed list stops the program, as it does when the images load.
    void loadList(const std::string& fileName);

    void setTexturePack(int pack) { m_iTexturePack = pack; }
    void add(const std::string& fileName, int number) { m_mTextureNumbers.emplace(fileName, number); }

    int getTexturePack() const { return m_iTexturePack; }
    const std::map<std::string, int>& getTextureNumbers() const { return m_mTextureNumbers; }
    // The texture number of an object image, -1 when it is not in the list.
    int getTextureNumber(const std::string& fileName) const;

private:
    int m_iTexturePack = 0;
    std::map<std::string, int> m_mTextureNumbers;
};

// The numbers of the running game's object images; null before they are known.
extern const TextureNumbers* g_textureNumbers;
