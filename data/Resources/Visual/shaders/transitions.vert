#version 150
// Ground overlays around buildings, from the transition texture. The cell's y is the image's
// bottom edge counted from the top of the atlas (the atlas sprite files' convention).
in vec2 vertex;
in vec2 position;
in vec3 cell;
in vec2 size;

uniform vec2 atlasSize;
uniform vec2 matrixValueMultiply;
uniform vec2 matrixValueAdd;

out vec2 uv;

void main() {
    vec2 world = position + vertex * abs(size);
    gl_Position = vec4(world * matrixValueMultiply + matrixValueAdd, 0.0, 1.0);
    uv = vec2((cell.x + vertex.x * size.x) / atlasSize.x,
              (atlasSize.y - cell.y + vertex.y * size.y) / atlasSize.y);
}
