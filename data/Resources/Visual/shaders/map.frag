#version 150
in vec3 uv;

uniform sampler2DArray textureSampler;

out vec4 outColor;

void main() {
    outColor = texture(textureSampler, uv);
}
