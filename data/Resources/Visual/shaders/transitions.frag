#version 150
in vec2 uv;

uniform vec2 resolution;
uniform sampler2D textureSampler0;

out vec4 outColor;

void main() {
    vec4 colour = texture(textureSampler0, uv);
    // A faint screen-fixed grain keeps large overlays from looking flat.
    vec2 p = floor(gl_FragCoord.xy / max(resolution, vec2(1.0)) * 512.0);
    float grain = fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
    outColor = vec4(colour.rgb * (0.96 + 0.04 * grain), colour.a);
}
