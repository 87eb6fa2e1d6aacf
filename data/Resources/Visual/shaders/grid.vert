#version 150
// Grid lines in world pixels, through the same view transform as the sprites.
in vec2 coord2d;

uniform vec2 resolution;
uniform vec2 cameraPos;
uniform float cameraZoom;

void main() {
    vec2 scale = vec2((resolution.x + resolution.y) / resolution.x,
                      (resolution.x + resolution.y) / resolution.y);
    gl_Position = vec4((coord2d * scale + cameraPos) / cameraZoom, 0.0, 1.0);
}
