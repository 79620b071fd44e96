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
uniform vec4 uTexel;  // the size of a pixel of the scene
out vec4 oColor;

vec3 At(vec2 offset) {
    return texture(uPicture, vUv + offset * uTexel.xy).rgb;
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

// As long as the contrast is strong.
vec2 EdgeDirection() {
#if VARIANT == 1
    // Unfiltered reads cost half as much as filtered ones on a software rasteriser.
    ivec2 size = textureSize(uPicture, 0);
    ivec2 here = ivec2(vUv * vec2(size));
    ivec2 last = size - 1;
    float east = Brightness(texelFetch(uPicture, min(here + ivec2(1, 0), last), 0).rgb);
    float west = Brightness(texelFetch(uPicture, max(here - ivec2(1, 0), 0), 0).rgb);
    float north = Brightness(texelFetch(uPicture, min(here + ivec2(0, 1), last), 0).rgb);
    float south = Brightness(texelFetch(uPicture, max(here - ivec2(0, 1), 0), 0).rgb);
    return vec2(south - north, east - west);
#else
    // Pixels are shaded in squares of four. Each looks a little outwards, and they compare what they saw.
    vec2 outwards = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float brightness = Brightness(At(outwards * 0.4));
    return 2.0 * vec2(-dFdy(brightness), dFdx(brightness));
#endif
}

void main() {
    vec2 along = EdgeDirection();

    // The nearer an edge runs to an axis, the longer its steps are, and the further the blend has to reach.
    vec2 size = abs(along);
    float contrast = max(size.x, size.y) + 1e-5;
    float squareness = 1.0 - min(size.x, size.y) / contrast;
    float reach = VARIANT == 1 ? 0.4 + 0.7 * squareness * squareness * squareness : 0.55;
    along *= reach * saturate(contrast * 12.0 - 0.25) / contrast;
    oColor = vec4(0.5 * (At(along) + At(-along)), 1.0);
}

#endif
