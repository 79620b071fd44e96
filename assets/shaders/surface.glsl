// Meshes. What changes slowly over a triangle is worked out at its corners.
#define SHADOWED ((VARIANT & 1) != 0)
#define SHEEN ((VARIANT & 2) != 0)
#define GRAIN ((VARIANT & 4) != 0)
#define HOLOGRAM ((VARIANT & 8) != 0)
#define LIQUID ((VARIANT & 16) != 0)
#if (VARIANT & 64) != 0
#define LAMPS 5
#elif (VARIANT & 32) != 0
#define LAMPS 2
#else
#define LAMPS 0
#endif

uniform vec4 uColor;
uniform vec4 uEmission;  // w: share of the fog
uniform vec4 uFinish;    // gloss, metal, rim, grain
uniform vec4 uMode;      // each 0 or 1: opaque, hides what is behind, unlit, two-sided

// The compiler drops those that a variant does not read.
VARYING vec4 vColor;
VARYING vec4 vLight;  // from sky and ground; w: how squarely the sun strikes
VARYING vec2 vFog;    // not yet clamped, so that it is right across large triangles; y: the share taken
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vShadow;
VARYING vec3 vGrain;  // place in the noise; z: strength, not yet clamped

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlow;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;

void main() {
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 normal = normalize(uNormalMatrix * aNormal);
    if (uMode.w * dot(normal, uEye.xyz - position) < 0.0) normal = -normal;
    gl_Position = uWorldToClip * vec4(position, 1.0);

    vec3 fill = mix(uGroundBounce.rgb, uSkyFill.rgb, 0.5 + 0.5 * normal.y);
    // A little more from the sun's side keeps shapes readable in the shade.
    float facing = dot(normal, uToSun.xyz);
    fill *= 1.0 + 0.18 * (facing - normal.y * uToSun.y);
    vLight = mix(vec4(fill, max(facing, 0.0)), vec4(1.0, 1.0, 1.0, 0.0), max(aGlow, uMode.z));

    vColor = aColor * uColor;
    vColor.a = max(vColor.a, uMode.x);
    vFog = vec2(uFogRamp.x * gl_Position.w + uFogRamp.y, uEmission.w);
    vPosition = position;
    vNormal = normal;
    vShadow = (uWorldToShadow * vec4(position + normal * uToSun.w * 1.2, 1.0)).xyz * 0.5 + 0.5;
    // One slanted projection serves floors and walls alike.
    vGrain = vec3(vec2(position.x + 0.4 * position.z, position.y * 1.3 + position.z) / 14.0, 2.0 - gl_Position.w / 32.0);
}

#else

uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uNoise;
#if LAMPS > 0
uniform vec4 uLampPlaces[LAMPS];  // w: 1 / range squared
uniform vec4 uLampLights[LAMPS];
uniform float uLampCount;  // those that reach this surface come first
#endif
out vec4 oColor;

float Sunlit() {
#if SHADOWED
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    float edge = saturate(max(fromMiddle.x, fromMiddle.y) * 12.0 - 5.0);
    return max(texture(uShadowMap, vShadow), edge);
#else
    return 1.0;
#endif
}

vec3 LampLight(vec3 normal) {
    vec3 light = vec3(0.0);
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        // The same for every pixel, so the rasteriser leaves the loop for all of them at once.
        if (float(i) >= uLampCount) break;
        vec3 toLamp = uLampPlaces[i].xyz - vPosition;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float reach = saturate(1.0 - squared * uLampPlaces[i].w);
        float facing = saturate(dot(normal, toLamp) * inversesqrt(squared) * 0.8 + 0.2);
        light += uLampLights[i].rgb * (reach * reach * facing);
    }
#endif
    return light;
}

// Close to pow(alignment, power), at a fraction of the cost.
float Highlight(float alignment, float power) {
    float lobe = saturate(1.0 - (1.0 - alignment) * power * 0.25);
    lobe *= lobe;
    return lobe * lobe;
}

vec3 WithSheen(vec3 color, vec3 normal, vec3 light, float sunlit) {
    float gloss = uFinish.x, metal = uFinish.y;
    vec3 toEye = normalize(uEye.xyz - vPosition);
    vec3 mirrored = reflect(-toEye, normal);
    float grazing = 1.0 - saturate(dot(normal, toEye));
    float edge = grazing * grazing * grazing;

    vec3 ground = sqrt(uGroundBounce.rgb) * 0.7;
    vec3 surroundings = mix(ground, SkyGradient(mirrored.y * 0.4), saturate(mirrored.y * 5.0 + 0.9));
    color = mix(color, vColor.rgb * (0.8 * surroundings + 0.4 * sqrt(light)), metal * 0.8);
    color = mix(color, surroundings, gloss * (0.04 + 0.4 * edge));

    float highlight = Highlight(dot(mirrored, uToSun.xyz), mix(5.0, 60.0, gloss * gloss));
    color += uSunLight.rgb * mix(vec3(0.7), vColor.rgb, metal * 0.6) * (highlight * max(gloss, metal * 0.6) * sunlit);
    return color + (0.3 + 0.5 * uHorizon.rgb) * (mix(grazing * grazing, edge, 0.5) * uFinish.z * (0.7 + 0.3 * normal.y));
}

vec4 Solid() {
    vec3 normal = normalize(vNormal);
    float sunlit = Sunlit();
    vec3 light = vLight.rgb + uSunLight.rgb * (vLight.w * sunlit) + LampLight(normal);
    vec3 color = vColor.rgb * sqrt(light);
#if GRAIN
    color *= 1.0 + (texture(uNoise, vGrain.xy).r - 0.5) * uFinish.w * saturate(vGrain.z);
#endif
#if SHEEN
    color = WithSheen(color, normal, light, sunlit);
#endif
    return vec4(color + uEmission.rgb, vColor.a);
}

vec4 Hologram() {
    float grazing = 1.0 - abs(dot(normalize(vNormal), normalize(uEye.xyz - vPosition)));
    // As wide on screen at any distance.
    float lines = abs(fract(gl_FragCoord.y / 5.0 - uEye.w * 2.0) - 0.5);
    float sweep = saturate(fract(vPosition.y * 0.8 - uEye.w * 0.5) * 5.0 - 4.0);
    float strength = 0.36 + 0.6 * grazing * grazing + 0.3 * lines + 0.15 * sweep;
    return vec4(vColor.rgb + uEmission.rgb + 0.4 * grazing * grazing, saturate(strength) * vColor.a);
}

vec4 Liquid() {
    // Two swells that cross each other.
    vec2 place = vec2(vPosition.x, vPosition.z + vPosition.y);
    float first = texture(uNoise, place / vec2(26.0, 18.0) + uEye.w * vec2(0.010, 0.015)).a;
    float second = texture(uNoise, place / vec2(17.0, 11.0) - uEye.w * vec2(0.020, 0.005)).a;
    float near = saturate(vGrain.z * 0.25 + 0.75);
    float swell = (first + second - 1.0) * near;

    float grazing = 1.0 - saturate(normalize(uEye.xyz - vPosition).y + swell * 0.3);
    float mirror = grazing * grazing * grazing * uFinish.x;
    vec3 light = sqrt(vLight.rgb + uSunLight.rgb * vLight.w);
    vec3 color = mix(vColor.rgb * light * (1.0 + swell * 0.5), SkyGradient(0.6 * (1.0 - grazing)), mirror * 0.7);
    color += light * (smoothstep(0.26, 0.32, swell) * 0.3 * uFinish.x);
    color += uEmission.rgb * (1.4 - 1.1 * smoothstep(-0.25, 0.22, swell));
    return vec4(color, mix(vColor.a, 1.0, mirror));
}

void main() {
#if HOLOGRAM
    vec4 color = Hologram();
#elif LIQUID
    vec4 color = Liquid();
#else
    vec4 color = Solid();
#endif
    float fog = saturate(vFog.x);
    fog *= (1.5 - 0.5 * fog) * vFog.y;
    oColor = vec4(mix(color.rgb, uHorizon.rgb * uMode.y, fog), uMode.y) * color.a;
}

#endif
