#version 150
// Open water around the map. It scrolls with the camera at half the world's pace and drifts
// slowly with the game time.
in vec2 screen;
in vec2 cellOffset;

uniform float fTimeIn;
uniform sampler2D textureSampler;
uniform vec2 cameraPos;
uniform float cameraZoom;

out vec4 outColor;

void main() {
    vec2 texSize = vec2(textureSize(textureSampler, 0));
    // World pixels under this point, roughly: the camera units are screen-scaled by ~1.6.
    vec2 world = (screen * cameraZoom - cameraPos) * 0.6;
    vec2 drift = vec2(fTimeIn * 3.0, fTimeIn * 1.5);
    vec2 uv = (world * 0.5 + drift) / texSize + cellOffset;
    vec4 water = texture(textureSampler, uv);
    // A second, slower layer breaks up the repetition.
    vec4 swell = texture(textureSampler, uv * 0.37 + vec2(0.31, 0.17) - drift / texSize * 0.5);
    outColor = vec4(mix(water.rgb, swell.rgb, 0.35), 1.0);
}
