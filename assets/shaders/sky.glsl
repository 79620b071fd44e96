// A gradient with a disc, behind everything else.
#define CLOUDS ((VARIANT & 1) != 0)
#define STARS ((VARIANT & 2) != 0)

VARYING vec3 vSight;

#ifdef VERTEX

void main() {
    vec2 corner = FullScreenCorner();
    vSight = uClipToSight * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

uniform sampler2D uNoise;
uniform vec4 uDisc;       // direction; w: radius in radians
uniform vec4 uDiscColor;  // w: brightness of the stars
uniform vec4 uClouds;     // colour; w: cover
out vec4 oColor;

// The sky is cut into cells, and a few of them hold a star.
float Star(vec3 sight) {
    vec2 place = sight.xz / (1.0 + abs(sight.y)) * 110.0;
    vec3 chance = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    vec2 offset = fract(place) - 0.2 - 0.6 * chance.xy;
    return saturate(1.0 - dot(offset, offset) * 36.0) * saturate(chance.z * 6.0 - 4.9);
}

void main() {
    vec3 sight = normalize(vSight);
    // Nothing but the gradient reaches the horizon, so that fogged land melts into it.
    float aboveHaze = saturate(sight.y * 9.0);
    vec3 color = SkyGradient(sight.y);
#if STARS
    color += Star(sight) * uDiscColor.w * aboveHaze;
#endif

    float fromDisc = distance(sight, uDisc.xyz);
    float glare = 0.75 * uDisc.w / (fromDisc + uDisc.w + 1e-4) * saturate(1.0 - fromDisc);
    float disc = saturate((uDisc.w - fromDisc) * 400.0);
    color += (1.0 - color) * uDiscColor.rgb * (max(disc, glare) * aboveHaze);

#if CLOUDS
    vec2 place = sight.xz / (abs(sight.y) + 0.22) * vec2(0.1, 0.16) + vec2(uEye.w / 900.0, 0.0);
    vec2 cloud = texture(uNoise, place).gb;
    float thickness = cloud.x - mix(0.72, 0.25, uClouds.w);
    vec3 shade = mix(uClouds.rgb, 0.5 * (uZenith.rgb + uHorizon.rgb), 0.55) * 0.92;
    vec3 lit = mix(shade, uClouds.rgb, saturate(cloud.y * 1.5 - thickness * 1.6));
    color = mix(color, lit + uDiscColor.rgb * glare * 0.5, smoothstep(0.0, 0.1, thickness) * aboveHaze * 0.92);
#endif
    oColor = vec4(color, 1.0);
}

#endif
