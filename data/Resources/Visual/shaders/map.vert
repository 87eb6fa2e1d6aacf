#version 150
// Terrain tiles. The cell's y is the tile's bottom edge minus the atlas height; images are
// stored bottom row first, so -y is the tile's bottom edge counted from the bottom.
in vec2 vertex;
in vec2 position;
in vec3 cell;
in vec2 size;

uniform vec2 atlasSize;
uniform vec2 matrixValueMultiply;
uniform vec2 matrixValueAdd;

out vec3 uv;

void main() {
    vec2 world = position + vertex * abs(size);
    gl_Position = vec4(world * matrixValueMultiply + matrixValueAdd, 0.0, 1.0);
    uv = vec3((cell.x + vertex.x * size.x) / atlasSize.x,
              (-cell.y + vertex.y * size.y) / atlasSize.y, cell.z);
}
