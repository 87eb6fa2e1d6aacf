#version 150
// Every object sprite. The cell's third value is the image's texture number c: the image
// lies in object array c / TEXTURE_PACK at layer c mod TEXTURE_PACK. TEXTURE_PACK must equal
// the "texturePack" value of objecttextures.xml. A negative number (an image that is not
// registered) draws nothing.
const int TEXTURE_PACK = 8;

in vec2 vertex;
in vec2 position;
in vec3 cell;
in vec2 size;
in float fShaderValue;
in float fState;

uniform vec2 matrixValueMultiply;
uniform vec2 matrixValueAdd;
uniform vec2 atlasSize;

out vec2 uv;
flat out int arrayIndex;
flat out float layer;
flat out float shaderValue;
flat out float state;

void main() {
    vec2 world = position + vertex * abs(size);
    gl_Position = vec4(world * matrixValueMultiply + matrixValueAdd, 0.0, 1.0);
    uv = vec2((cell.x + vertex.x * size.x) / atlasSize.x,
              (atlasSize.y - cell.y + vertex.y * size.y) / atlasSize.y);
    int number = int(floor(cell.z + 0.5));
    arrayIndex = number < 0 ? -1 : number / TEXTURE_PACK;
    layer = float(number - (number / TEXTURE_PACK) * TEXTURE_PACK);
    shaderValue = fShaderValue;
    state = fState;
}
