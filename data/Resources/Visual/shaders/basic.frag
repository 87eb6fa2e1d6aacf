#version 150
// Object sprites, with the tint pair of the construction tool and the map-filter overlays:
//   state 0            plain image
//   state 1            placement preview: value > 0 allowed (green), value < 0 refused (red)
//   state 2            walker-range highlight, value its strength
//   state 3            map-filter overlay: value 0..1 from red through yellow to green
in vec2 uv;
flat in int arrayIndex;
flat in float layer;
flat in float shaderValue;
flat in float state;

uniform float fTimeIn;
uniform sampler2DArray textureSampler0;
uniform sampler2DArray textureSampler1;
uniform sampler2DArray textureSampler2;
uniform sampler2DArray textureSampler3;
uniform sampler2DArray textureSampler4;
uniform sampler2DArray textureSampler5;
uniform sampler2DArray textureSampler6;
uniform sampler2DArray textureSampler7;
uniform sampler2DArray textureSampler8;
uniform sampler2DArray textureSampler9;
uniform sampler2DArray textureSampler10;
uniform sampler2DArray textureSampler11;
uniform sampler2DArray textureSampler12;
uniform sampler2DArray textureSampler13;
uniform sampler2DArray textureSampler14;
uniform sampler2DArray textureSampler15;
uniform sampler2DArray textureSampler16;
uniform sampler2DArray textureSampler17;
uniform sampler2DArray textureSampler18;
uniform sampler2D textureDot;

out vec4 outColor;

// GLSL 1.50 indexes sampler arrays only with constants: choose the array by hand.
vec4 sampleObject(int i, vec3 c) {
    if (i == 0) return texture(textureSampler0, c);
    if (i == 1) return texture(textureSampler1, c);
    if (i == 2) return texture(textureSampler2, c);
    if (i == 3) return texture(textureSampler3, c);
    if (i == 4) return texture(textureSampler4, c);
    if (i == 5) return texture(textureSampler5, c);
    if (i == 6) return texture(textureSampler6, c);
    if (i == 7) return texture(textureSampler7, c);
    if (i == 8) return texture(textureSampler8, c);
    if (i == 9) return texture(textureSampler9, c);
    if (i == 10) return texture(textureSampler10, c);
    if (i == 11) return texture(textureSampler11, c);
    if (i == 12) return texture(textureSampler12, c);
    if (i == 13) return texture(textureSampler13, c);
    if (i == 14) return texture(textureSampler14, c);
    if (i == 15) return texture(textureSampler15, c);
    if (i == 16) return texture(textureSampler16, c);
    if (i == 17) return texture(textureSampler17, c);
    if (i == 18) return texture(textureSampler18, c);
    return vec4(0.0);
}

void main() {
    if (arrayIndex < 0) discard;
    vec4 colour = sampleObject(arrayIndex, vec3(uv, layer));
    if (colour.a < 0.01) discard;
    float pulse = 0.5 + 0.5 * sin(fTimeIn * 4.0);
    if (state > 0.5 && state < 1.5) {
        vec3 tint = shaderValue >= 0.0 ? vec3(0.25, 1.0, 0.3) : vec3(1.0, 0.2, 0.15);
        colour.rgb = mix(colour.rgb, tint, 0.35 + 0.1 * pulse);
        colour.a *= 0.85;
    } else if (state > 1.5 && state < 2.5) {
        colour.rgb = mix(colour.rgb, vec3(0.35, 0.7, 1.0), clamp(shaderValue, 0.0, 1.0) * 0.5);
    } else if (state > 2.5) {
        float v = clamp(shaderValue, 0.0, 1.0);
        vec3 ramp = v < 0.5 ? mix(vec3(0.9, 0.15, 0.1), vec3(0.95, 0.85, 0.2), v * 2.0)
                            : mix(vec3(0.95, 0.85, 0.2), vec3(0.2, 0.85, 0.25), v * 2.0 - 1.0);
        vec2 dotSize = vec2(textureSize(textureDot, 0));
        float dots = texture(textureDot, gl_FragCoord.xy / dotSize).a;
        float shade = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
        colour.rgb = ramp * (0.55 + 0.45 * shade) * (0.85 + 0.15 * dots);
    }
    outColor = colour;
}
