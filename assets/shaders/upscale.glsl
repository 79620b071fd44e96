// Enlarges the scene and smooths its edges in one pass. It finds the direction of the edge under each pixel and blends
// along it, never across, so that steps melt into a line while the line itself stays sharp.
VARYING vec2 vUv;

#ifdef VERTEX

void main() {
    vec2 corner = FullScreenCorner();
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}

#else

uniform sampler2D uPicture;
uniform vec4 uTexel;  // the size of a pixel of the scene, and of the screen
out vec4 oColor;

vec3 At(vec2 offset) {
    return textureLod(uPicture, vUv + offset * uTexel.xy, 0.0).rgb;
}

float Brightness(vec2 offset) {
    return dot(At(offset), vec3(0.3, 0.55, 0.15));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);

    // The nearer an edge runs to an axis, the longer its steps are, and the further the blend has to reach.
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    float reach = min(0.3 * contrast / (min(size.x, size.y) + 0.004), 1.4) * saturate(contrast * 16.0 - 0.3);
    along *= reach / (contrast + 1e-5);
    oColor = vec4(0.5 * (At(along) + At(-along)), 1.0);
}

#endif
