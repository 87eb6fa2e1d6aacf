#version 150
// The background covers the whole view: its single instance has position (0, 0) and size
// (1, 1), so the unit quad spans the screen.
in vec2 vertex;
in vec2 position;
in vec3 cell;
in vec2 size;

out vec2 screen;
out vec2 cellOffset;

void main() {
    screen = (position + vertex * size) * 2.0 - 1.0;
    cellOffset = cell.xy;
    gl_Position = vec4(screen, 0.0, 1.0);
}
